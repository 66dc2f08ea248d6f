// The updater's signature check, and the signing tool that the maker uses.
#include "firma.h"
#include "servidor_https.h"
#include "soporte.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace {

// A fresh key of the given type (EVP_PKEY_ED25519, EVP_PKEY_ED448, EVP_PKEY_X25519).
std::shared_ptr<EVP_PKEY> NuevaClave(int tipo)
{
    // k stays null if the context or the key generation fails, so the returned shared_ptr is then
    // empty and the test's ASSERT on it stops the run; EVP_PKEY_free is its deleter.
    EVP_PKEY *k = nullptr;
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(tipo, nullptr);
    if (ctx && EVP_PKEY_keygen_init(ctx) == 1)
        EVP_PKEY_keygen(ctx, &k);
    EVP_PKEY_CTX_free(ctx);
    return std::shared_ptr<EVP_PKEY>(k, EVP_PKEY_free);
}

// The public key as the setting holds it.
QString Publica(EVP_PKEY *k)
{
    unsigned char *der = nullptr;
    // i2d_PUBKEY allocates the buffer itself when der is null and writes the SubjectPublicKeyInfo
    // DER encoding, returning its length; the bytes are copied before OPENSSL_free and turned into
    // base64, the text form the key setting holds.
    const int n = i2d_PUBKEY(k, &der);
    QByteArray b(reinterpret_cast<const char *>(der), n);
    OPENSSL_free(der);
    return QString::fromLatin1(b.toBase64());
}

QByteArray Firmar(EVP_PKEY *k, const QByteArray &datos)
{
    // 64 bytes is the Ed25519 signature size; EVP_DigestSign with no digest is the one-shot
    // signing Ed25519 uses, and largo comes back as the length actually written, which left()
    // keeps.
    QByteArray firma(64, '\0');
    size_t largo = 64;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, k);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(firma.data()), &largo,
                   reinterpret_cast<const unsigned char *>(datos.constData()), datos.size());
    EVP_MD_CTX_free(ctx);
    return firma.left(static_cast<qsizetype>(largo));
}

TEST(Firma, SignedFilesAndKeys)
{
    auto clave = NuevaClave(EVP_PKEY_ED25519);
    auto otra = NuevaClave(EVP_PKEY_ED25519);
    auto x25519 = NuevaClave(EVP_PKEY_X25519);
    ASSERT_TRUE(clave && otra && x25519);
    const QByteArray programa = "#!/bin/sh\necho actualizando\n";
    // A signed file is the program bytes with the raw signature appended, so the check must split
    // off the last TamanoFirma bytes; the ASSERT ties that constant to what Firmar produces.
    const QByteArray firmado = programa + Firmar(clave.get(), programa);
    ASSERT_EQ(firmado.size(), programa.size() + Firma::TamanoFirma);
    QByteArray cambiado = firmado;
    // Index 3 falls inside the program text, while firmaCambiada flips only the lowest bit of the
    // final signature byte; either change must make the check fail.
    cambiado[3] = 'X';
    QByteArray firmaCambiada = firmado;
    firmaCambiada[firmaCambiada.size() - 1] = static_cast<char>(firmaCambiada.back() ^ 1);
    // A genuine signature of the empty message, so a file holding nothing but it is expected to be
    // refused as NoValida.
    const QByteArray soloFirma = Firmar(clave.get(), QByteArray());
    const QString buena = Publica(clave.get());
    // Cutting the last DER byte or adding a trailing zero byte still gives valid base64, so these
    // cases reach the DER parsing and expect ClaveNoValida there.
    const QString derRecortado = QString::fromLatin1(QByteArray::fromBase64(buena.toLatin1()).chopped(1).toBase64());
    const QString derConCola = QString::fromLatin1((QByteArray::fromBase64(buena.toLatin1()) + '\0').toBase64());

    using R = Firma::Resultado;
    struct Caso {
        const char *nombre;
        QByteArray datos;
        QString clave;
        R esperado;
    };
    // An empty or blank key is SinClave while text that is not a usable Ed25519 key is
    // ClaveNoValida; blanks and a carriage return around a good key are accepted.
    const std::vector<Caso> casos = {
        {"signed by the trusted key", firmado, buena, R::Valida},
        {"key text with blanks around it", firmado, QStringLiteral("  ") + buena + QStringLiteral(" \r"), R::Valida},
        {"program changed", cambiado, buena, R::NoValida},
        {"signature changed", firmaCambiada, buena, R::NoValida},
        {"unsigned program", programa, buena, R::NoValida},
        {"signed by another key", programa + Firmar(otra.get(), programa), buena, R::NoValida},
        {"signature only, no program", soloFirma, buena, R::NoValida},
        {"empty file", QByteArray(), buena, R::NoValida},
        {"no key configured", firmado, QString(), R::SinClave},
        {"blank key", firmado, QStringLiteral("   "), R::SinClave},
        {"key text not base64", firmado, QStringLiteral("not a key!"), R::ClaveNoValida},
        {"key of another type", firmado, Publica(x25519.get()), R::ClaveNoValida},
        {"key cut short", firmado, derRecortado, R::ClaveNoValida},
        {"key with bytes after it", firmado, derConCola, R::ClaveNoValida},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Firma::Verificar(c.datos, c.clave), c.esperado);
    }
}

// The signing tool's output verifies with the key line it prints; the program part is unchanged.
TEST(Firma, SigningToolOutputVerifies)
{
    const MaterialTls *m = MaterialTls::Obtener();
    ASSERT_NE(m, nullptr) << MaterialTls::Error().toStdString();
    CarpetaTemporal carpeta;
    const QByteArray programa = "#!/bin/sh\necho \"$@\" > salida\n";
    const QString entrada = carpeta.escribir("programa", programa);
    const QString herramienta = QStringLiteral(RUMBORA_FUENTE "/herramientas/firma/firmar_actualizador.sh");

    QProcess p;
    p.start(herramienta, {m->clavePrivadaFirma, entrada, carpeta.ruta("actua")});
    ASSERT_TRUE(p.waitForFinished(EsperaProceso));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QByteArray linea = p.readAllStandardOutput().trimmed();
    ASSERT_TRUE(linea.startsWith("ClaveActualizador="));
    // 18 is the length of "ClaveActualizador=", so mid(18) leaves the base64 key, which must equal
    // the trusted key of the test material.
    const QString clave = QString::fromLatin1(linea.mid(18));
    EXPECT_EQ(clave, m->claveConfiada);

    QFile f(carpeta.ruta("actua"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray firmado = f.readAll();
    EXPECT_EQ(Firma::Verificar(firmado, clave), Firma::Resultado::Valida);
    // chopped drops the signature, leaving exactly the input program.
    EXPECT_EQ(firmado.chopped(Firma::TamanoFirma), programa);

    // A key that is not Ed25519 is refused, and nothing is written.
    EXPECT_FALSE(EjecutarOrden(herramienta, {m->carpeta + "servidor.key", entrada, carpeta.ruta("otra")}));
    // servidor.key is the TLS server key, not Ed25519, so the tool must fail before any output
    // file exists.
    EXPECT_FALSE(QFile::exists(carpeta.ruta("otra")));
}

} // namespace
