// The update check's files, its decision table, and the preparation of the signed updater.
#include "actualizacion.h"
#include "avisos.h"
#include "descargador.h"
#include "servidor_https.h"
#include "soporte.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Missing and unreadable files both read as empty bytes.
QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Resets the program-wide state of the check.
void Olvidar()
{
    // The check keeps its results in these program-wide variables, so each case clears them first;
    // otherwise it would see the previous case's values.
    ClaveServidor.clear();
    NumeroServidor.clear();
    ModoDescarga.clear();
    AvisoServidor.clear();
    ModoComprar = false;
    HayActualizacion = false;
    PausaTrasDescarga = 0;
}

TEST(Actualizacion, RecortarBlancos)
{
    // Leading and trailing blanks and control bytes are removed; inner spaces and 8-bit bytes
    // stay, as " \xe1 " keeping its middle byte shows.
    const std::vector<std::pair<QByteArray, QByteArray>> casos = {
        {"", ""},          {"   ", ""},     {"\t 7 \r", "7"},   {"a b", "a b"},
        {"\x01x\x1f", "x"}, {" \xe1 ", "\xe1"}, {"- ", "-"},
    };
    for (const auto &[entrada, salida] : casos)
        EXPECT_EQ(RecortarBlancos(entrada), salida) << entrada.toStdString();
}

TEST(Actualizacion, TamanoFichero)
{
    CarpetaTemporal c;
    c.escribir("cinco", "12345");
    c.escribir("vacio", "");
    QDir().mkpath(c.ruta("carpeta"));
    // A missing file and a folder both count as size 0, the same as an empty file.
    EXPECT_EQ(TamanoFichero(c.ruta("cinco")), 5);
    EXPECT_EQ(TamanoFichero(c.ruta("vacio")), 0);
    EXPECT_EQ(TamanoFichero(c.ruta("falta")), 0);
    EXPECT_EQ(TamanoFichero(c.ruta("carpeta")), 0);
}

TEST(Actualizacion, LeerNumeroActualizacion)
{
    CarpetaTemporal c;
    // Only the first line is read, after trimming. An optional sign and leading zeros are
    // accepted. A value above 2147483647, an inner space, trailing letters, an empty file or an
    // empty first line give no number.
    const std::vector<std::pair<QByteArray, std::optional<qint64>>> casos = {
        {"5\r\n", 5},
        {"  7  \r\nmore lines\r\n", 7},
        {"12", 12},
        {"+3", 3},
        {"-3", -3},
        {"0007\n", 7},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"12 34", std::nullopt},
        {"7a", std::nullopt},
        {"", std::nullopt},
        {"\r\n5", std::nullopt},
    };
    for (const auto &[contenido, esperado] : casos) {
        SCOPED_TRACE(contenido.toStdString());
        EXPECT_EQ(LeerNumeroActualizacion(c.escribir("actualiza", contenido)), esperado);
    }
    // A missing file is not a failure: it reads as 0, which is why an installation without
    // actualiza counts as update 0 in the decision table.
    EXPECT_EQ(LeerNumeroActualizacion(c.ruta("falta")), 0);
}

TEST(Actualizacion, LeerInicio)
{
    struct Caso {
        const char *nombre;
        QByteArray contenido;
        std::array<QString, 5> lineas;
    };
    // A 300-character first line is cut to 256 characters.
    const QByteArray larga(300, 'x');
    // Line ends may be CRLF, LF or CR. Lines are trimmed, and only five are read. Absent lines
    // read as empty, as does a fifth line holding only a dash. An 8-bit byte such as \xa1 is read
    // as its Latin-1 character.
    const std::vector<Caso> casos = {
        {"five lines", "opega92\r\n7\r\n-\r\n-\r\nfree text \r\n", {"opega92", "7", "-", "-", "free text "}},
        {"blanks and controls trimmed", " opega92 \t\r\n 12 \r\n T\r\n\x01-\x01\r\n", {"opega92", "12", "T", "-", ""}},
        {"LF and CR line ends", "opega92\n7\r-\n-", {"opega92", "7", "-", "-", ""}},
        {"missing lines read empty", "opega92\r\n7\r\n", {"opega92", "7", "", "", ""}},
        {"line 5 of a dash is empty", "a\r\n1\r\n-\r\n-\r\n - \r\n", {"a", "1", "-", "-", ""}},
        {"only five lines are read", "a\r\n1\r\n-\r\n-\r\ne\r\nsixth\r\n", {"a", "1", "-", "-", "e"}},
        {"long lines are cut", larga + "\r\n1\r\n-\r\nnotice", {QString(256, 'x'), "1", "-", "notice", ""}},
        {"8-bit text", "opega92\r\n1\r\n-\r\nCerrado por vacaciones de verano \xa1\r\n",
         {"opega92", "1", "-", QStringLiteral("Cerrado por vacaciones de verano ¡"), ""}},
    };
    CarpetaTemporal c;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Olvidar();
        AvisosGrabados a;
        const auto r = LeerInicio(c.escribir("inicio", caso.contenido));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(*r, caso.lineas);
        EXPECT_EQ(NumeroServidor, caso.lineas[1]);
        EXPECT_EQ(ModoDescarga, caso.lineas[2]);
        EXPECT_EQ(AvisoServidor, caso.lineas[3]);
        EXPECT_TRUE(a.mensajes().isEmpty());
    }

    // A file that cannot be opened: the message, and the earlier values stay.
    NumeroServidor = "3";
    ModoDescarga = "-";
    AvisoServidor = "-";
    AvisosGrabados a;
    EXPECT_FALSE(LeerInicio(c.ruta("falta")).has_value());
    EXPECT_EQ(a.mensajes(), QStringList{"Faltan ficheros. Vuelva a bajar el programa"});
    EXPECT_EQ(NumeroServidor, "3");
    EXPECT_EQ(AvisoServidor, "-");
}

// Every row of the decision table, and the failures that the check reports as Internet problems.
TEST(Actualizacion, DecisionTable)
{
    using V = Veredicto;
    // Each row gives the inicio and actualiza contents and ModoComprar before the check, then the
    // verdict, stop flag, globals and messages expected after it.
    struct Caso {
        const char *nombre;
        QByteArray inicio;           // empty: no file
        std::optional<QByteArray> actualiza; // nullopt: no file
        bool modoComprar;
        V veredicto;
        bool terminar;
        bool hayActualizacion;
        bool modoComprarDespues;
        QString numeroDespues;
        // The file and the value that the bad-number message names, split at the bar.
        const char *numeroMalo = nullptr; // "file|value" of the bad-number message
    };
    const std::vector<Caso> casos = {
        {"installed below server", "opega92\r\n7\r\n-\r\n-\r\n", "5\r\n", false, V::HayCambios, false, true, false, "7"},
        {"installed equal to server", "opega92\r\n7\r\n-\r\n-\r\n", "7\r\n", false, V::SinCambios, false, false, false, "7"},
        {"installed above server", "opega92\r\n7\r\n-\r\n-\r\n", "8", false, V::SinCambios, false, false, false, "7"},
        {"no actualiza counts as 0", "opega92\r\n1\r\n-\r\n-\r\n", std::nullopt, false, V::HayCambios, false, true, false, "1"},
        {"no actualiza, server 0", "opega92\r\n0\r\n-\r\n-\r\n", std::nullopt, false, V::SinCambios, false, false, false, "0"},
        {"full download wanted by the server", "opega92\r\n7\r\nT\r\n-\r\n", "5", false, V::SinVeredicto, false, false, false, "7"},
        {"full download mode set", "opega92\r\n7\r\n-\r\n-\r\n", "5", true, V::SinVeredicto, false, false, true, "7"},
        {"T and another settings file", "opega93\r\n7\r\nT\r\n-\r\n", "5", false, V::SinVeredicto, false, false, false, "7"},
        {"another settings file", "opega93\r\n7\r\n-\r\n-\r\n", "5", false, V::NoEncontrado, false, false, true, "7"},
        {"another settings file, bad actualiza not read", "opega93\r\n7\r\n-\r\n-\r\n", "x", false, V::NoEncontrado, false, false, true, "7"},
        {"stop notice, then the rows below", "opega92\r\n7\r\n-\r\nCerrado\r\n", "5", false, V::HayCambios, true, true, false, "7"},
        {"stop notice with T", "opega92\r\n7\r\nT\r\nCerrado\r\n", "5", false, V::SinVeredicto, true, false, false, "7"},
        {"missing notice line counts as a notice", "opega92\r\n7\r\n-\r\n", "7", false, V::SinCambios, true, false, false, "7"},
        {"empty inicio", "", "5", false, V::ProblemasInternet, false, false, false, ""},
        {"server number not a number", "opega92\r\nabc\r\n-\r\n-\r\n", "5", false, V::NumeroNoValido, false, false, false, "", "inicio|abc"},
        {"server number negative", "opega92\r\n-5\r\n-\r\n-\r\n", "5", false, V::NumeroNoValido, false, false, false, "", "inicio|-5"},
        {"server number of 11 digits", "opega92\r\n12345678901\r\n-\r\n-\r\n", "5", false, V::NumeroNoValido, false, false, false, "", "inicio|12345678901"},
        {"server number of 9 digits", "opega92\r\n123456789\r\n-\r\n-\r\n", "5", false, V::HayCambios, false, true, false, "123456789"},
        {"server number missing, with the notice", "opega92\r\n", "5", false, V::NumeroNoValido, true, false, false, "", "inicio|"},
        {"other mode reads as -", "opega92\r\n7\r\nX\r\n-\r\n", "5", false, V::HayCambios, false, true, false, "7"},
        {"empty mode reads as -", "opega92\r\n7\r\n\r\n-\r\n", "7", false, V::SinCambios, false, false, false, "7"},
        {"bad number in T mode", "opega92\r\nsiete\r\nT\r\n-\r\n", "5", false, V::NumeroNoValido, false, false, false, "", "inicio|siete"},
        {"installed number bad", "opega92\r\n7\r\n-\r\n-\r\n", "abc", false, V::NumeroNoValido, false, false, false, "7", "actualiza|abc"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        CarpetaTemporal carpeta;
        Olvidar();
        // HayActualizacion is set to true, so the rows that expect false show the check clearing
        // it rather than merely leaving it alone.
        HayActualizacion = true; // the check starts from a clean verdict
        ModoComprar = c.modoComprar;
        const QString inicio = carpeta.escribir("inicio", c.inicio);
        // Without a file only the path is passed, and the check treats it as update 0.
        const QString actualiza = c.actualiza ? carpeta.escribir("rumbora18_19/actualiza", *c.actualiza)
                                              : carpeta.ruta("rumbora18_19/actualiza");
        AvisosGrabados a;
        // opega92 is the settings name the installation expects; rows naming opega93 take the
        // NoEncontrado path.
        const Comprobacion r = EvaluarInicio(inicio, actualiza, "opega92");
        EXPECT_EQ(r.veredicto, c.veredicto);
        EXPECT_EQ(r.terminar, c.terminar);
        EXPECT_EQ(HayActualizacion, c.hayActualizacion);
        EXPECT_EQ(ModoComprar, c.modoComprarDespues);
        EXPECT_EQ(NumeroServidor, c.numeroDespues);
        QStringList mensajes;
        // The notice message uses AvisoServidor as the check left it; the bad-number message names
        // actualiza by its full path but inicio by its bare name.
        if (c.terminar)
            mensajes << QStringLiteral("Lo sentimos... \r") + AvisoServidor;
        if (c.numeroMalo) {
            const QStringList partes = QString::fromUtf8(c.numeroMalo).split(QLatin1Char('|'));
            mensajes << TextoNumeroNoValido(partes[0] == QLatin1String("actualiza") ? actualiza : partes[0], partes[1]);
        }
        EXPECT_EQ(a.mensajes(), mensajes);
        EXPECT_FALSE(QFileInfo::exists(inicio)) << "inicio is deleted on every path";
        if (c.actualiza) {
            EXPECT_EQ(Leer(actualiza), *c.actualiza) << "actualiza is never written";
        }
    }
}

TEST(Actualizacion, NoticeTextAndMissingInicio)
{
    CarpetaTemporal carpeta;
    Olvidar();
    AvisosGrabados a;
    // A missing inicio counts as a failed download: the verdict is ProblemasInternet, with no
    // message.
    const Comprobacion sinFichero = EvaluarInicio(carpeta.ruta("inicio"), carpeta.ruta("actualiza"), "opega92");
    EXPECT_EQ(sinFichero.veredicto, Veredicto::ProblemasInternet);
    EXPECT_TRUE(a.mensajes().isEmpty());

    // The notice is trimmed before it is placed after the fixed opening and a carriage return.
    const Comprobacion aviso = EvaluarInicio(
        carpeta.escribir("inicio", "opega92\r\n7\r\n-\r\n  Servidor en obras \r\n"), carpeta.ruta("actualiza"), "opega92");
    EXPECT_TRUE(aviso.terminar);
    EXPECT_EQ(a.mensajes(), QStringList{"Lo sentimos... \rServidor en obras"});
}

TEST(Actualizacion, UnreadableInicioStopsTheCheck)
{
    if (geteuid() == 0) {
        // Root reads every file: this test runs again, from a copy of this program, as an unprivileged user.
        RepetirComoNadie(QStringLiteral("Actualizacion.UnreadableInicioStopsTheCheck"), "an unreadable file cannot be tested");
        return;
    }
    CarpetaTemporal carpeta;
    Olvidar();
    NumeroServidor = "3";
    const QString inicio = carpeta.escribir("inicio", "opega92\r\n7\r\n-\r\n-\r\n");
    // The file is write-only, so it exists but cannot be opened for reading.
    QFile::setPermissions(inicio, QFileDevice::WriteOwner);
    AvisosGrabados a;
    const Comprobacion r = EvaluarInicio(inicio, carpeta.ruta("actualiza"), "opega92");
    // An unreadable inicio, unlike a missing one, gives FaltanFicheros, and the server number left
    // from before is cleared.
    EXPECT_EQ(r.veredicto, Veredicto::FaltanFicheros);
    EXPECT_FALSE(r.terminar);
    EXPECT_EQ(a.mensajes(), QStringList{"Faltan ficheros. Vuelva a bajar el programa"});
    EXPECT_TRUE(NumeroServidor.isEmpty());
}

TEST(Actualizacion, ArgumentosActualizador)
{
    const std::optional<QStringList> nada;
    // The number must be plain digits, nine at most (ten fail), and the mode exactly - or T, with
    // case and spaces counting. The list is the settings name, the number, the mode and C.
    const std::vector<std::tuple<QString, QString, std::optional<QStringList>>> casos = {
        {"7", "-", QStringList{"opega92", "7", "-", "C"}},
        {"123456789", "T", QStringList{"opega92", "123456789", "T", "C"}},
        {"", "T", nada},
        {"1234567890", "T", nada},
        {"7 8", "-", nada},
        {"-7", "-", nada},
        {"7", "", nada},
        {"7", "t", nada},
        {"7", "T C", nada},
    };
    for (const auto &[numero, modo, esperado] : casos) {
        SCOPED_TRACE((numero + "|" + modo).toStdString());
        EXPECT_EQ(ArgumentosActualizador("opega92", numero, modo), esperado);
    }
}

TEST(Actualizacion, PrepararActualizador)
{
    const MaterialTls *m = MaterialTls::Obtener();
    // Obtener returns null when the key material cannot be made, with the reason in Error.
    ASSERT_NE(m, nullptr) << MaterialTls::Error().toStdString();
    const QByteArray programa = "#!/bin/sh\necho \"$@\" > \"$0.args\"\n";
    const QByteArray firmado = FirmarPrueba(programa);
    // Signing adds 64 bytes to the program.
    ASSERT_EQ(firmado.size(), programa.size() + 64);
    QByteArray cambiado = firmado;
    // One changed byte is enough to make the signature stop matching.
    cambiado[12] = 'X';

    using P = Preparacion;
    struct Caso {
        const char *nombre;
        std::optional<QByteArray> fichero;
        QString clave;
        P esperado;
    };
    // Without a trusted key, even a signed file is rejected; an empty or missing file counts as a
    // failed download rather than an invalid one.
    const std::vector<Caso> casos = {
        {"signed", firmado, m->claveConfiada, P::Listo},
        {"unsigned", programa, m->claveConfiada, P::NoValido},
        {"tampered", cambiado, m->claveConfiada, P::NoValido},
        {"no trusted key configured", firmado, QString(), P::NoValido},
        {"empty", QByteArray(), m->claveConfiada, P::ProblemasInternet},
        {"missing", std::nullopt, m->claveConfiada, P::ProblemasInternet},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        CarpetaTemporal carpeta;
        const QString ruta = c.fichero ? carpeta.escribir("actua", *c.fichero) : carpeta.ruta("actua");
        EXPECT_EQ(PrepararActualizador(ruta, c.clave), c.esperado);
        // A ready updater holds only the program bytes, is executable and is not writable by group
        // or others; a rejected file is deleted.
        if (c.esperado == P::Listo) {
            EXPECT_EQ(Leer(ruta), programa);
            EXPECT_TRUE(QFileInfo(ruta).isExecutable());
            EXPECT_FALSE(QFileInfo(ruta).permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
        } else if (c.esperado == P::NoValido) {
            EXPECT_FALSE(QFileInfo::exists(ruta));
        }
    }
}

// The check and the updater download end to end against the local server.
class ActualizacionServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = MaterialTls::Obtener();
        ASSERT_NE(m, nullptr) << MaterialTls::Error().toStdString();
        // The test authorities make the downloader accept the local server's certificate; TearDown
        // removes them so later tests run without them.
        Descargador::AnadirAutoridadesPrueba({m->autoridad});
        servidor = std::make_unique<ServidorHttps>(m->servidor, m->claveServidor);
        ASSERT_TRUE(servidor->Empezar());
        // Olvidar runs here as well, since the check's results are program-wide.
        Olvidar();
    }
    void TearDown() override { Descargador::QuitarAutoridadesPrueba(); }
    const MaterialTls *m = nullptr;
    std::unique_ptr<ServidorHttps> servidor;
    CarpetaTemporal carpeta;
};

TEST_F(ActualizacionServidor, CheckDownloadsReadsAndDeletesInicio)
{
    // The server answers /ru/inicio with 7, and the installed actualiza holds 5, which is below
    // it.
    servidor->rutas["/ru/inicio"] = {200, "opega92\r\n7\r\n-\r\n-\r\n\r\n"};
    const QString actualiza = carpeta.escribir("rumbora18_19/actualiza", "5\r\n");
    Descargador d;
    int trasDescarga = 0;
    // The callback runs once after the download; inicio is read, then deleted.
    const Comprobacion r =
        ComprobarServidor(d, servidor->Sitio(), carpeta.ruta(), actualiza, "opega92", [&] { ++trasDescarga; });
    EXPECT_EQ(r.veredicto, Veredicto::HayCambios);
    EXPECT_EQ(trasDescarga, 1);
    EXPECT_EQ(NumeroServidor, "7");
    EXPECT_FALSE(QFileInfo::exists(carpeta.ruta("inicio")));
    // Only inicio is asked for: the check downloads nothing else.
    ASSERT_EQ(servidor->peticiones.size(), 1);
    EXPECT_EQ(servidor->peticiones[0].ruta, "/ru/inicio");
}

TEST_F(ActualizacionServidor, FailedCheckForgetsTheServerNumber)
{
    // With T the verdict is SinVeredicto, but the server number is still kept.
    servidor->rutas["/ru/inicio"] = {200, "opega92\r\n7\r\nT\r\n-\r\n"};
    Descargador d;
    EXPECT_EQ(ComprobarServidor(d, servidor->Sitio(), carpeta.ruta(), carpeta.ruta("actualiza"), "opega92").veredicto,
              Veredicto::SinVeredicto);
    EXPECT_EQ(NumeroServidor, "7");
    // With the route gone the download fails. The callback still runs once, and the earlier
    // check's number is cleared, so no updater arguments can be built from it.
    servidor->rutas.remove("/ru/inicio");
    int trasDescarga = 0;
    EXPECT_EQ(ComprobarServidor(d, servidor->Sitio(), carpeta.ruta(), carpeta.ruta("actualiza"), "opega92",
                                [&] { ++trasDescarga; })
                  .veredicto,
              Veredicto::ProblemasInternet);
    EXPECT_EQ(trasDescarga, 1);
    EXPECT_TRUE(NumeroServidor.isEmpty());
    EXPECT_FALSE(ArgumentosActualizador("opega92", NumeroServidor, "T").has_value());
    // No site configured: nothing is asked, and the check says so.
    const auto antes = servidor->peticiones.size();
    // An empty site gives SinDireccion before any request is made.
    EXPECT_EQ(ComprobarServidor(d, QString(), carpeta.ruta(), carpeta.ruta("actualiza"), "opega92").veredicto,
              Veredicto::SinDireccion);
    EXPECT_EQ(servidor->peticiones.size(), antes);
}

TEST_F(ActualizacionServidor, SignedUnsignedAndTamperedUpdaters)
{
    const QByteArray programa = "#!/bin/sh\necho \"$@\" > \"$0.args\"\n";
    const QByteArray firmado = FirmarPrueba(programa);
    ASSERT_FALSE(firmado.isEmpty());
    QByteArray cambiado = firmado;
    cambiado[20] = 'Z';
    // The downloaded actua is kept only when its signature checks, and each case fetches /actua
    // afresh.
    const std::vector<std::tuple<const char *, QByteArray, Preparacion>> casos = {
        {"signed", firmado, Preparacion::Listo},
        {"unsigned", programa, Preparacion::NoValido},
        {"tampered", cambiado, Preparacion::NoValido},
    };
    for (const auto &[nombre, cuerpo, esperado] : casos) {
        SCOPED_TRACE(nombre);
        servidor->rutas["/actua"] = {200, cuerpo};
        Descargador d;
        EXPECT_EQ(BajarActualizadorFirmado(d, servidor->Sitio(), carpeta.ruta(), m->claveConfiada), esperado);
        EXPECT_EQ(QFileInfo::exists(carpeta.ruta("actua")), esperado == Preparacion::Listo);
        EXPECT_EQ(servidor->peticiones.last().ruta, "/actua");
    }
    // A 404 counts as a failed download and leaves no file.
    servidor->rutas["/actua"] = {404, ""};
    Descargador d;
    EXPECT_EQ(BajarActualizadorFirmado(d, servidor->Sitio(), carpeta.ruta(), m->claveConfiada),
              Preparacion::ProblemasInternet);
    EXPECT_FALSE(QFileInfo::exists(carpeta.ruta("actua")));
}

// The updater's download gets the time its announced size takes at the slowest rate allowed, not the
// whole overall limit of the largest updater: a slow drip of a small one fails soon. Without an announced
// size (chunked) it must keep that rate over the bytes it has sent. Both drips last far longer than the
// limits (80 s), however busy the machine.
TEST_F(ActualizacionServidor, ASlowDripOfASmallUpdaterFailsInProportion)
{
    // The silence limit: far above the 40 ms between two drips, so that only the overall limit can end
    // them, however long a busy machine stalls the server between two bytes.
    constexpr int SilencioGoteo = 5000;
    struct Caso {
        const char *nombre;
        bool troceado;
        QString error;
    };
    // With an announced size, the expected limit is exact: the silence limit plus the time the
    // 2000 bytes take at RitmoMinimoActualizador, in ms (2000 * 1000 / rate). A chunked body has
    // no size to compute this from, so only the start of the message is checked.
    const Caso casos[] = {
        {"announced size", false,
         QStringLiteral("overall time limit of %1 ms").arg(SilencioGoteo + 2000 * 1000 / RitmoMinimoActualizador)},
        {"chunked", true, QStringLiteral("overall time limit of")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        RespuestaPrueba goteo{200, QByteArray(2000, 'x')};
        goteo.goteoMs = 40; // 80 s for the whole body
        goteo.troceado = c.troceado;
        servidor->rutas["/actua"] = goteo;
        Descargador d;
        // The silence limit is set to 5000 ms on this downloader.
        d.PonerPlazo(SilencioGoteo);
        EXPECT_EQ(BajarActualizadorFirmado(d, servidor->Sitio(), carpeta.ruta(), m->claveConfiada),
                  Preparacion::ProblemasInternet);
        // UltimoError names the limit that ended the download, so the case can tell the overall
        // limit from the silence limit.
        EXPECT_TRUE(d.UltimoError().contains(c.error)) << d.UltimoError().toStdString();
        // A failed download leaves no partial file behind.
        EXPECT_FALSE(QFileInfo::exists(carpeta.ruta("actua")));
    }
}

// A program folder where the downloads cannot be written is told as such, and the server is not asked.
TEST_F(ActualizacionServidor, AFolderThatCannotBeWrittenAsksNothing)
{
    servidor->rutas["/ru/inicio"] = {200, "opega92\r\n7\r\n-\r\n-\r\n"};
    servidor->rutas["/actua"] = {200, FirmarPrueba("#!/bin/sh\n")};
    // The folder does not exist, so nothing can be written into it; the path keeps the trailing
    // slash that carpeta() paths have.
    const QString sinCarpeta = carpeta.ruta("no-existe") + QLatin1Char('/');
    Descargador d;
    EXPECT_EQ(ComprobarServidor(d, servidor->Sitio(), sinCarpeta, carpeta.ruta("actualiza"), "opega92", {}).veredicto,
              Veredicto::CarpetaNoSeEscribe);
    EXPECT_EQ(BajarActualizadorFirmado(d, servidor->Sitio(), sinCarpeta, m->claveConfiada),
              Preparacion::CarpetaNoSeEscribe);
    // Both calls stop before contacting the server.
    EXPECT_TRUE(servidor->peticiones.isEmpty());
}

} // namespace
