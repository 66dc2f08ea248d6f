// The HTTPS downloader against a local server with real TLS: what is kept, what is refused, what is sent.
#include "descargador.h"
#include "servidor_https.h"
#include "soporte.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray Cuerpo(qint64 n)
{
    QByteArray b(n, '\0');
    for (qint64 i = 0; i < n; ++i)
        b[i] = static_cast<char>('a' + i % 26);
    return b;
}

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DescargadorPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        material = MaterialTls::Obtener();
        ASSERT_NE(material, nullptr) << MaterialTls::Error().toStdString();
        Descargador::AnadirAutoridadesPrueba({material->autoridad});
    }
    void TearDown() override { Descargador::QuitarAutoridadesPrueba(); }

    // A server with the given certificate, started.
    std::unique_ptr<ServidorHttps> Servidor(const QSslCertificate &c, const QSslKey &k)
    {
        auto s = std::make_unique<ServidorHttps>(c, k);
        EXPECT_TRUE(s->Empezar());
        return s;
    }
    std::unique_ptr<ServidorHttps> Servidor() { return Servidor(material->servidor, material->claveServidor); }

    const MaterialTls *material = nullptr;
    CarpetaTemporal carpeta;
};

struct Eventos {
    QList<qint64> comienzos, avances;
    int finales = 0;
    void Escuchar(Descargador &d)
    {
        QObject::connect(&d, &Descargador::Comienzo, [this](qint64 t) { comienzos << t; });
        QObject::connect(&d, &Descargador::Avance, [this](qint64 n) { avances << n; });
        QObject::connect(&d, &Descargador::Final, [this] { ++finales; });
    }
};

TEST_F(DescargadorPrueba, CompleteBodyIsKeptWithNoCacheHeadersAndProgress)
{
    auto s = Servidor();
    const QByteArray cuerpo = Cuerpo(300 * 1000 + 17);
    s->rutas["/ru/inicio"] = {200, cuerpo};
    Descargador d;
    Eventos ev;
    ev.Escuchar(d);
    const QString fichero = carpeta.ruta("inicio");
    ASSERT_EQ(d.Bajar(s->Sitio() + "/ru/inicio", fichero, 1024 * 1024), Descargador::Resultado::Completa)
        << d.UltimoError().toStdString();
    EXPECT_EQ(Leer(fichero), cuerpo);
    EXPECT_TRUE(d.UltimoError().isEmpty());

    ASSERT_EQ(s->peticiones.size(), 1);
    const PeticionRecibida &p = s->peticiones[0];
    EXPECT_EQ(p.metodo, "GET");
    EXPECT_EQ(p.ruta, "/ru/inicio");
    EXPECT_EQ(p.cabeceras.value("pragma"), "no-cache");
    EXPECT_EQ(p.cabeceras.value("cache-control"), "no-cache");

    EXPECT_EQ(ev.comienzos, QList<qint64>{cuerpo.size()});
    ASSERT_FALSE(ev.avances.isEmpty());
    EXPECT_EQ(ev.avances.last(), cuerpo.size());
    EXPECT_TRUE(std::is_sorted(ev.avances.begin(), ev.avances.end()));
    EXPECT_EQ(ev.finales, 1);
}

TEST_F(DescargadorPrueba, BodyWithoutAnnouncedSizeStartsWithTotalZero)
{
    auto s = Servidor();
    RespuestaPrueba r{200, "opega92\r\n7\r\n-\r\n-\r\n"};
    r.sinLongitud = true;
    s->rutas["/ru/inicio"] = r;
    Descargador d;
    Eventos ev;
    ev.Escuchar(d);
    const QString fichero = carpeta.ruta("inicio");
    ASSERT_EQ(d.Bajar(s->Sitio() + "/ru/inicio", fichero, 64 * 1024), Descargador::Resultado::Completa)
        << d.UltimoError().toStdString();
    EXPECT_EQ(Leer(fichero), r.cuerpo);
    EXPECT_EQ(ev.comienzos, QList<qint64>{0});
    EXPECT_EQ(ev.finales, 1);
}

// Every failure leaves no file behind, not even an older one of the same name.
TEST_F(DescargadorPrueba, FailuresKeepNoFile)
{
    struct Caso {
        const char *nombre;
        RespuestaPrueba respuesta;
        qint64 tope;
        QString error;
    };
    RespuestaPrueba redirige{301, "moved"};
    redirige.cabeceras = {"Location: /ru/otro"};
    RespuestaPrueba sinLongitudGrande{200, Cuerpo(70 * 1024)};
    sinLongitudGrande.sinLongitud = true;
    RespuestaPrueba cortada{200, Cuerpo(1000)};
    cortada.longitudAnunciada = 5000;
    RespuestaPrueba callada;
    callada.callada = true;
    RespuestaPrueba goteo{200, Cuerpo(1000)};
    goteo.goteoMs = 40; // never silent for long, never done in time
    const std::vector<Caso> casos = {
        {"redirect not followed", redirige, 64 * 1024, "HTTP status 301"},
        {"404", {404, "not here"}, 64 * 1024, "HTTP status 404"},
        {"500", {500, "broken"}, 64 * 1024, "HTTP status 500"},
        {"204 is not 200", {204, ""}, 64 * 1024, "HTTP status 204"},
        {"announced size above the cap", {200, Cuerpo(64 * 1024 + 1)}, 64 * 1024, "announced size 65537 above the cap"},
        {"unannounced body above the cap", sinLongitudGrande, 64 * 1024, "body above the cap"},
        {"body shorter than announced", cortada, 64 * 1024, "closed"},
        {"silent server", callada, 64 * 1024, "cancel"},
        {"slow drip past the overall limit", goteo, 64 * 1024, "overall time limit of 600 ms"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        auto s = Servidor();
        s->rutas["/ru/inicio"] = c.respuesta;
        s->rutas["/ru/otro"] = {200, "redirected body"};
        const QString fichero = carpeta.escribir("inicio", "an older file");
        Descargador d;
        d.PonerPlazo(c.respuesta.callada ? 700 : 10 * 60 * 1000);
        EXPECT_EQ(d.Bajar(s->Sitio() + "/ru/inicio", fichero, c.tope, c.respuesta.goteoMs ? 600 : 0),
                  Descargador::Resultado::Fallo);
        EXPECT_FALSE(d.UltimoError().isEmpty());
        EXPECT_TRUE(d.UltimoError().contains(c.error)) << d.UltimoError().toStdString();
        EXPECT_FALSE(QFileInfo::exists(fichero));
        EXPECT_EQ(s->peticiones.size(), 1); // nothing followed
        EXPECT_EQ(QDir(carpeta.ruta()).entryList(QDir::Files), QStringList()); // no temporary file left either
    }
}

// The server's certificate must name the host and come from a trusted authority.
TEST_F(DescargadorPrueba, UntrustedCertificatesFail)
{
    struct Caso {
        const char *nombre;
        QSslCertificate certificado;
        QSslKey clave;
        bool conAutoridadPrueba;
    };
    const std::vector<Caso> casos = {
        {"certificate for another host", material->otroHost, material->claveOtroHost, true},
        {"unknown authority", material->servidorDesconocido, material->claveDesconocido, true},
        {"only the system's authorities", material->servidor, material->claveServidor, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        if (!c.conAutoridadPrueba)
            Descargador::QuitarAutoridadesPrueba();
        auto s = Servidor(c.certificado, c.clave);
        s->rutas["/actua"] = {200, "#!/bin/sh\n"};
        const QString fichero = carpeta.ruta("actua");
        Descargador d;
        d.PonerPlazo(10 * 60 * 1000);
        EXPECT_EQ(d.Bajar(s->Sitio() + "/actua", fichero, 1024), Descargador::Resultado::Fallo);
        EXPECT_TRUE(d.UltimoError().contains("TLS") || d.UltimoError().contains("SSL"))
            << d.UltimoError().toStdString();
        EXPECT_FALSE(QFileInfo::exists(fichero));
        EXPECT_TRUE(s->peticiones.isEmpty()); // no request is sent over an unverified connection
        Descargador::AnadirAutoridadesPrueba({material->autoridad});
    }
}

// Lets the events run for a while (a connection attempt reaches the listener meanwhile).
void Dejar(int ms)
{
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Any other address is refused before connecting: a plain listener that counts every connection, with
// or without TLS, never sees one.
TEST_F(DescargadorPrueba, OnlyHttpsAddressesAreFetched)
{
    QTcpServer escucha;
    ASSERT_TRUE(escucha.listen(QHostAddress::LocalHost));
    int conexiones = 0;
    QObject::connect(&escucha, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = escucha.nextPendingConnection()) {
            ++conexiones;
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nConnection: close\r\n\r\nx");
            s->disconnectFromHost();
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    const QString puerto = QString::number(escucha.serverPort());
    for (const QString &url : {QStringLiteral("http://127.0.0.1:") + puerto + QStringLiteral("/ru/inicio"),
                               QStringLiteral("HTTP://localhost:") + puerto + QStringLiteral("/ru/inicio"),
                               QStringLiteral("ftp://localhost:") + puerto + QStringLiteral("/ru/inicio"),
                               QStringLiteral("//localhost:") + puerto + QStringLiteral("/ru/inicio"),
                               QStringLiteral("/ru/inicio"), QString()}) {
        SCOPED_TRACE(url.toStdString());
        const QString fichero = carpeta.escribir("inicio", "older");
        Descargador d;
        d.PonerPlazo(2000);
        EXPECT_EQ(d.Bajar(url, fichero, 1024), Descargador::Resultado::Fallo);
        EXPECT_TRUE(d.UltimoError().startsWith(QStringLiteral("not an https address"))) << d.UltimoError().toStdString();
        EXPECT_FALSE(QFileInfo::exists(fichero));
        Dejar(100);
        EXPECT_EQ(conexiones, 0);
    }
    // The listener does count: an https address to it connects (and fails, as it speaks no TLS).
    Descargador d;
    d.PonerPlazo(2000);
    EXPECT_EQ(d.Bajar(QStringLiteral("https://localhost:") + puerto + QStringLiteral("/ru/inicio"),
                      carpeta.ruta("inicio"), 1024),
              Descargador::Resultado::Fallo);
    Dejar(100);
    EXPECT_GE(conexiones, 1);
}

// A server that announces its size gets the time that size takes at the slowest rate allowed (plus one
// silence limit), within the overall limit; one that announces none (chunked) must keep that average rate
// over the bytes it has sent; a server that keeps the rate gets its whole body. The drips run far longer
// than any limit here (40 s), so a busy machine only makes them slower: the failures do not depend on its
// speed, and the cases that must complete get a silence limit only a hang reaches.
TEST_F(DescargadorPrueba, TheOverallLimitFollowsTheRate)
{
    struct Caso {
        const char *nombre;
        bool troceado;
        int goteoMs;
        int plazo; // silence limit
        int plazoTotal;
        qint64 ritmo;
        Descargador::Resultado esperado;
        QString error;
    };
    constexpr int SinPrisa = 10 * 60 * 1000;
    const std::vector<Caso> casos = {
        // 1000 bytes dripped over 40 s: at 1000 bytes/s they are due within 500 + 1000 ms.
        {"slow drip, small size", false, 40, 500, SinPrisa, 1000, Descargador::Resultado::Fallo,
         "overall time limit of 1500 ms"},
        // At 1 byte/s they would be due in 1000 s: the overall limit bounds it.
        {"bounded by the overall limit", false, 40, 500, 800, 1, Descargador::Resultado::Fallo,
         "overall time limit of 800 ms"},
        // No size: a byte every 40 ms is far below 1000 bytes/s; the limit grows a millisecond a byte.
        {"chunked drip below the rate", true, 40, 500, SinPrisa, 1000, Descargador::Resultado::Fallo,
         "overall time limit of"},
        {"the rate kept", false, 0, SinPrisa, SinPrisa, 1000, Descargador::Resultado::Completa, QString()},
        {"the rate kept, chunked", true, 0, SinPrisa, SinPrisa, 1000, Descargador::Resultado::Completa, QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        auto s = Servidor();
        RespuestaPrueba r{200, Cuerpo(1000)};
        r.goteoMs = c.goteoMs;
        r.troceado = c.troceado;
        s->rutas["/actua"] = r;
        const QString fichero = carpeta.ruta("actua");
        Descargador d;
        d.PonerPlazo(c.plazo);
        EXPECT_EQ(d.Bajar(s->Sitio() + "/actua", fichero, 1 << 20, c.plazoTotal, c.ritmo), c.esperado);
        EXPECT_TRUE(d.UltimoError().contains(c.error)) << d.UltimoError().toStdString();
        EXPECT_EQ(QFileInfo::exists(fichero), c.esperado == Descargador::Resultado::Completa);
        if (c.esperado == Descargador::Resultado::Completa)
            EXPECT_EQ(Leer(fichero), r.cuerpo);
    }
}

TEST_F(DescargadorPrueba, CancelStopsTheTransferAndKeepsNoFile)
{
    auto s = Servidor();
    s->rutas["/actua"] = {200, Cuerpo(2 * 1000 * 1000)};
    Descargador d;
    int avances = 0;
    QObject::connect(&d, &Descargador::Avance, [&] {
        if (++avances == 1)
            d.Cancelar();
    });
    const QString fichero = carpeta.ruta("actua");
    EXPECT_EQ(d.Bajar(s->Sitio() + "/actua", fichero, 4 * 1000 * 1000), Descargador::Resultado::Cancelada);
    EXPECT_FALSE(QFileInfo::exists(fichero));
    EXPECT_FALSE(d.Ocupado());
    // The same downloader works again afterwards.
    s->rutas["/actua"] = {200, "again"};
    EXPECT_EQ(d.Bajar(s->Sitio() + "/actua", fichero, 1024), Descargador::Resultado::Completa);
    EXPECT_EQ(Leer(fichero), "again");
}

TEST_F(DescargadorPrueba, ASecondDownloadWhileOneRunsFails)
{
    auto s = Servidor();
    s->rutas["/actua"] = {200, Cuerpo(500 * 1000)};
    s->rutas["/ru/inicio"] = {200, "x"};
    Descargador d;
    Descargador::Resultado segunda = Descargador::Resultado::Completa;
    bool hecho = false;
    QObject::connect(&d, &Descargador::Avance, [&] {
        if (!hecho) {
            hecho = true;
            segunda = d.Bajar(s->Sitio() + "/ru/inicio", carpeta.ruta("inicio"), 1024);
        }
    });
    EXPECT_EQ(d.Bajar(s->Sitio() + "/actua", carpeta.ruta("actua"), 1000 * 1000), Descargador::Resultado::Completa);
    EXPECT_EQ(segunda, Descargador::Resultado::Fallo);
    EXPECT_FALSE(QFileInfo::exists(carpeta.ruta("inicio")));
    EXPECT_EQ(Leer(carpeta.ruta("actua")).size(), 500 * 1000);
}

} // namespace
