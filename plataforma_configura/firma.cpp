/*
 * Verifies the appended Ed25519 signature. LeerClave turns the configured base64 text into an
 * OpenSSL key, accepting only a whole SubjectPublicKeyInfo of an Ed25519 key. Verificar splits the
 * file into the bytes before the last 64 and those 64, and checks them with EVP_DigestVerify. The
 * unique_ptr deleters free the key and the context on every return path.
 */
#include "firma.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace Firma {

namespace {
struct BorrarClave {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct BorrarContexto {
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};
using Clave = std::unique_ptr<EVP_PKEY, BorrarClave>;
using Contexto = std::unique_ptr<EVP_MD_CTX, BorrarContexto>;

Clave LeerClave(const QString &texto)
{
    const auto base64 = QByteArray::fromBase64Encoding(texto.trimmed().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray &der = base64.decoded;
    // Any character outside base64 aborts the decoding, so a damaged key text gives no key rather
    // than a shorter one.
    if (!base64 || der.isEmpty())
        return nullptr;
    const auto *inicio = reinterpret_cast<const unsigned char *>(der.constData());
    const unsigned char *p = inicio;
    Clave clave(d2i_PUBKEY(nullptr, &p, der.size()));
    // The whole text must be the key, and the key an Ed25519 one.
    if (!clave || p != inicio + der.size() ||
        EVP_PKEY_get_id(clave.get()) != EVP_PKEY_ED25519)
        return nullptr;
    return clave;
}
} // namespace

Resultado Verificar(const QByteArray &firmado, const QString &claveConfiada)
{
    if (claveConfiada.trimmed().isEmpty())
        return Resultado::SinClave;
    Clave clave = LeerClave(claveConfiada);
    if (!clave)
        return Resultado::ClaveNoValida;
    // A file of 64 bytes or fewer has no program bytes in front of a signature; a 64-byte file is
    // refused here.
    if (firmado.size() <= TamanoFirma)
        return Resultado::NoValida;
    const auto *datos = reinterpret_cast<const unsigned char *>(firmado.constData());
    const size_t largo = static_cast<size_t>(firmado.size() - TamanoFirma);
    Contexto ctx(EVP_MD_CTX_new());
    // Ed25519 signs the message in one pass, so no digest is named and the verification is a
    // single EVP_DigestVerify call.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, clave.get()) != 1)
        return Resultado::NoValida;
    // Only 1 means a match; both a mismatch and an error end as NoValida.
    const int r = EVP_DigestVerify(ctx.get(), datos + largo, TamanoFirma, datos, largo);
    return r == 1 ? Resultado::Valida : Resultado::NoValida;
}

} // namespace Firma
