// The configurator window's update check and updater download against a local HTTPS server with real TLS
// and real signatures: the verdicts, the messages, the progress display and the start of the updater.
#include "actualizacion.h"
#include "arranque.h"
#include "avisos.h"
#include "ayudas.h"
#include "configura.h"
#include "descargador.h"
#include "install.h"
#include "instancia_unica.h"
#include "lanzador.h"
#include "modal.h"
#include "servidor_https.h"
#include "transicion_rollo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The updater of the tests: writes its arguments, one a line, beside itself.
const QByteArray Actualizador = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/argumentos\"\n";

// Turns each \r of a message into \n, since the labels show messages with \n line breaks; "A\rB"
// becomes "A\nB", so a label's text can be compared with the message it shows.
QString Etiqueta(const QString &mensaje)
{
    QString t = mensaje;
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Returns the whole file, or an empty array when it cannot be opened, so a file that is missing
// simply compares unequal to any expected non-empty content.
QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh program folder, temporary home, recorded notices and modal, and an HTTPS
// server built from the shared TLS material; the windows are built only when a test calls Crear,
// after it has written its files.
struct VentanaActualizar : ::testing::Test {
    ProgramaPrueba p;
    HogarTemporal hogar;
    AvisosGrabados avisos;
    ModalGrabado modal;
    // Shared TLS material, fetched in SetUp; null stops the test with the reason the material
    // could not be made.
    const MaterialTls *m = nullptr;
    std::unique_ptr<ServidorHttps> servidor;
    // Set by Crear only after the windows were built, so Cerrar destroys them once and never when
    // building failed.
    bool creado = false;
    // The global overall limits as they were before the test, put back in TearDown because some
    // tests shorten them.
    const int plazoInicio = PlazoTotalInicio, plazoActualizador = PlazoTotalActualizador;

    void SetUp() override
    {
        // The test authority is added to the downloader before any window exists, so that the
        // server's certificate is accepted; cases with other certificates rely on it being the
        // only test authority added.
        m = MaterialTls::Obtener();
        ASSERT_NE(m, nullptr) << MaterialTls::Error().toStdString();
        Descargador::AnadirAutoridadesPrueba({m->autoridad});
        servidor = std::make_unique<ServidorHttps>(m->servidor, m->claveServidor);
        ASSERT_TRUE(servidor->Empezar());
        p.Llenar("IES Prueba", 1, 0);
        // These globals are set by a check; clearing them makes each test start as if no check had
        // run, so for instance HayActualizacion from an earlier test cannot let the download
        // button act.
        ClaveServidor.clear();
        NumeroServidor.clear();
        ModoDescarga.clear();
        AvisoServidor.clear();
        ModoComprar = false;
        HayActualizacion = false;
        PausaTrasDescarga = 0;
    }
    void TearDown() override
    {
        // The windows go before the test authorities and the single-instance lock, and the limits
        // a test shortened are restored for the next one.
        Cerrar();
        Descargador::QuitarAutoridadesPrueba();
        SoltarInstanciaUnica();
        PlazoTotalInicio = plazoInicio;
        PlazoTotalActualizador = plazoActualizador;
    }
    // The window, with the maker's site on the test server and the test key trusted (or `clave`).
    void Crear(const std::optional<QString> &clave = std::nullopt, const QString &sitio = QString())
    {
        // Destroys any earlier window first, so a loop calling Crear per case gets a new window
        // that reads the direcciones file just written.
        Cerrar();
        // An empty sitio means the running server's own site; anything else, even a single space,
        // is written as given, which is how unusable addresses reach the window.
        QByteArray d = "SitioFabricante=" + (sitio.isEmpty() ? servidor->Sitio() : sitio).toLatin1() + "\r\n";
        // With no value the test's trusted key is written; an empty QString writes an empty key,
        // which the signature test expects to reject every updater.
        d += "ClaveActualizador=" + clave.value_or(m->claveConfiada).toLatin1() + "\r\n";
        p.dir.escribir(QStringLiteral("rumbora18_19/direcciones"), d);
        // ASSERT in this void helper returns only from Crear, leaving creado false so Cerrar does
        // not destroy windows that were never made.
        ASSERT_TRUE(CrearVentanas({}, p.carpeta()));
        creado = true;
        form1->HTTP->PonerPlazo(10 * 60 * 1000); // a limit only a hang reaches
    }
    void Cerrar()
    {
        if (creado)
            DestruirVentanas();
        creado = false;
    }
    // Serves this body with status 200; the tests write it as CRLF lines: an identifier, the
    // server's update number, a mode and a notice.
    void Inicio(const QByteArray &contenido) { servidor->rutas["/ru/inicio"] = {200, contenido}; }
    void Actua(const QByteArray &cuerpo) { servidor->rutas["/actua"] = {200, cuerpo}; }
    // Counts every recorded request for one path, repeats included, so a test can prove that a
    // path was asked a given number of times or never.
    int Peticiones(const QByteArray &ruta) const
    {
        int n = 0;
        for (const PeticionRecibida &pr : servidor->peticiones)
            n += pr.ruta == ruta;
        return n;
    }
    // True only when all five menu buttons are enabled; a single disabled one makes it false,
    // which is how a switched-off menu is detected.
    bool MenuActivo() const
    {
        return form1->BotActualizar_1->isEnabled() && form1->BotComprar_1->isEnabled() &&
               form1->BotEjeRu->isEnabled() && form1->BotActualizar_2->isEnabled() && form1->BotComprar_2->isEnabled();
    }
};

TEST_F(VentanaActualizar, ChangesOnTheServerAndUpdateDuringTheYear)
{
    // Installed number 5 against the server's 7 must give a pending update.
    p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "5\r\n");
    // The empty line after the fourth shows that extra lines do no harm.
    Inicio("opega92\r\n7\r\n-\r\n-\r\n\r\n");
    Actua(FirmarPrueba(Actualizador));
    Crear();
    LanzadorGrabado lanzador;

    form1->BotActualizar_1Click();
    EXPECT_TRUE(form1->PanelActualiza->isVisibleTo(form1));
    EXPECT_EQ(form1->LabelActualiza->text(), Etiqueta(MensajeHayCambios));
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    EXPECT_TRUE(HayActualizacion);
    // The check's reply is not kept as a file in the program folder.
    EXPECT_FALSE(QFileInfo::exists(p.carpeta() + "inicio"));
    EXPECT_TRUE(MenuActivo());
    // The program is set to end only once the updater has started.
    EXPECT_FALSE(form1->TerminarPrograma);

    // The second button downloads /actua and hands it to the recorded launcher instead of running
    // it.
    form1->BotActualizar_2Click();
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join("|").toStdString();
    ASSERT_EQ(lanzador.g.llamadas.size(), 1u);
    EXPECT_EQ(lanzador.g.llamadas[0].programa, p.carpeta() + "actua");
    EXPECT_TRUE(QFileInfo(lanzador.g.llamadas[0].programa).isAbsolute());
    // The arguments are the first three lines of inicio followed by "C"; the path is absolute, so
    // the start does not depend on the working folder.
    EXPECT_EQ(lanzador.g.llamadas[0].argumentos, (QStringList{"opega92", "7", "-", "C"}));
    // The file kept on disk is the bare script: the 64 signature bytes are not written with it.
    EXPECT_EQ(Leer(p.carpeta() + "actua"), Actualizador);
    EXPECT_TRUE(form1->PanelProgress->isVisibleTo(form1));
    EXPECT_TRUE(form1->TerminarPrograma);

    // Exactly two requests, the check and the download, and each asks caches not to answer from a
    // stored copy.
    ASSERT_EQ(servidor->peticiones.size(), 2);
    EXPECT_EQ(servidor->peticiones[0].ruta, "/ru/inicio");
    EXPECT_EQ(servidor->peticiones[1].ruta, "/actua");
    for (const PeticionRecibida &pr : servidor->peticiones) {
        EXPECT_EQ(pr.cabeceras.value("pragma"), "no-cache");
        EXPECT_EQ(pr.cabeceras.value("cache-control"), "no-cache");
    }
}

TEST_F(VentanaActualizar, NoChangesThenBuyDownloadsEverything)
{
    // Equal numbers on both sides: no changes, so updating must neither download nor warn.
    p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "7\r\n");
    Inicio("opega92\r\n7\r\n-\r\n-\r\n");
    Actua(FirmarPrueba(Actualizador));
    Crear();
    LanzadorGrabado lanzador;

    form1->BotActualizar_1Click();
    EXPECT_EQ(form1->LabelActualiza->text(), Etiqueta(MensajeSinCambios));
    form1->BotActualizar_2Click();
    EXPECT_TRUE(lanzador.g.llamadas.empty());
    EXPECT_EQ(Peticiones("/actua"), 0);
    EXPECT_TRUE(avisos.mensajes().isEmpty());

    // Buying downloads the updater anyway, passing "T" where an update passes "-".
    form1->BotComprar_2Click();
    ASSERT_EQ(lanzador.g.llamadas.size(), 1u);
    EXPECT_EQ(lanzador.g.llamadas[0].argumentos, (QStringList{"opega92", "7", "T", "C"}));
}

TEST_F(VentanaActualizar, NoInstalledNumberCountsAsZero)
{
    // No actualiza file is written, so the installed number counts as 0 and the server's 1 is
    // newer.
    Inicio("opega92\r\n1\r\n-\r\n-\r\n");
    Crear();
    form1->BotActualizar_1Click();
    EXPECT_EQ(form1->LabelActualiza->text(), Etiqueta(MensajeHayCambios));
}

TEST_F(VentanaActualizar, FullDownloadModeGivesNoVerdictAndBuyStartsWithT)
{
    p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "5\r\n");
    // A "T" on the third line gives no verdict: both labels keep the connecting text and updating
    // asks for nothing.
    Inicio("opega92\r\n7\r\nT\r\n-\r\n");
    Actua(FirmarPrueba(Actualizador));
    Crear();
    LanzadorGrabado lanzador;

    form1->BotActualizar_1Click();
    EXPECT_EQ(form1->LabelActualiza->text(), "... Conectando ...");
    EXPECT_EQ(form1->LabelCompra->text(), "... Conectando ...");
    form1->BotActualizar_2Click();
    EXPECT_EQ(Peticiones("/actua"), 0);

    // The buy button's first stage asks for inicio a second time and shows the buy message, but
    // starts nothing until the second stage.
    form1->BotComprar_1Click();
    EXPECT_TRUE(form1->PanelComprar->isVisibleTo(form1));
    EXPECT_EQ(form1->LabelCompra->text(), Etiqueta(MensajeComprar));
    EXPECT_EQ(Peticiones("/ru/inicio"), 2);
    EXPECT_TRUE(lanzador.g.llamadas.empty());

    form1->BotComprar_2Click();
    ASSERT_EQ(lanzador.g.llamadas.size(), 1u);
    EXPECT_EQ(lanzador.g.llamadas[0].argumentos, (QStringList{"opega92", "7", "T", "C"}));
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(VentanaActualizar, AnotherSchoolYearAsksForTheFullDownload)
{
    p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "5\r\n");
    // A first line other than the one used elsewhere gives the not-found message and sets
    // ModoComprar, after which updating downloads nothing.
    Inicio("opega93\r\n7\r\n-\r\n-\r\n");
    Crear();
    form1->BotActualizar_1Click();
    EXPECT_EQ(form1->LabelActualiza->text(), Etiqueta(MensajeNoEncontrado));
    EXPECT_TRUE(ModoComprar);
    form1->BotActualizar_2Click();
    EXPECT_EQ(Peticiones("/actua"), 0);
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(VentanaActualizar, StopNoticeEndsTheProgramAfterTheCheck)
{
    p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "5\r\n");
    // A fourth line other than "-" is shown once, after "Lo sentimos... \r"; the check still gives
    // its verdict, and the program is then set to end.
    Inicio("opega92\r\n7\r\n-\r\nServicio cerrado hasta septiembre\r\n");
    Crear();
    // Shown first, so that not being visible afterwards proves the window was hidden.
    form1->show();
    form1->BotActualizar_1Click();
    EXPECT_EQ(avisos.mensajes(), QStringList{"Lo sentimos... \rServicio cerrado hasta septiembre"});
    EXPECT_EQ(form1->LabelActualiza->text(), Etiqueta(MensajeHayCambios)); // the check went on
    EXPECT_TRUE(form1->TerminarPrograma);
    EXPECT_FALSE(form1->isVisible());
}

// Every failure of the connection is the same message; the labels keep "... Conectando ...", and "Comprar"
// afterwards has no server number to pass on.
TEST_F(VentanaActualizar, ConnectionFailures)
{
    struct Caso {
        const char *nombre;
        QSslCertificate certificado;
        QSslKey clave;
        RespuestaPrueba inicio;
    };
    // The good reply, also served at /ru/inicio2, so that a followed redirect would show up there
    // as a request.
    RespuestaPrueba bien{200, "opega92\r\n7\r\n-\r\n-\r\n"};
    RespuestaPrueba redirige{301, ""};
    redirige.cabeceras = {"Location: /ru/inicio2"};
    // The connection is accepted but never answered, so only the silence limit ends it.
    RespuestaPrueba callada;
    callada.callada = true;
    // Never silent for the 700 ms silence limit, never done within the overall limit.
    RespuestaPrueba goteo{200, "opega92\r\n7\r\n-\r\n-\r\n" + QByteArray(1000, ' ')};
    goteo.goteoMs = 40;
    // Each case changes only the certificate or the reply to inicio, and all must end with the
    // same single message and the same state.
    const std::vector<Caso> casos = {
        {"certificate for another host", m->otroHost, m->claveOtroHost, bien},
        {"unknown authority", m->servidorDesconocido, m->claveDesconocido, bien},
        {"301", m->servidor, m->claveServidor, redirige},
        {"404", m->servidor, m->claveServidor, {404, "no"}},
        {"oversize", m->servidor, m->claveServidor, {200, "opega92\r\n7\r\n-\r\n-\r\n" + QByteArray(64 * 1024, 'x')}},
        {"silent server", m->servidor, m->claveServidor, callada},
        {"slow drip", m->servidor, m->claveServidor, goteo},
        {"empty inicio", m->servidor, m->claveServidor, {200, ""}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new server for each case, because its certificate and key are given when it is built;
        // Crear then writes this server's site.
        servidor = std::make_unique<ServidorHttps>(c.certificado, c.clave);
        ASSERT_TRUE(servidor->Empezar());
        servidor->rutas["/ru/inicio"] = c.inicio;
        servidor->rutas["/ru/inicio2"] = bien;
        Actua(FirmarPrueba(Actualizador));
        Crear();
        // Set after Crear, which installs a limit only a hang reaches.
        form1->HTTP->PonerPlazo(700);
        // Only the drip case gets the short overall limit, so every other case fails for its own
        // reason and not because of this one.
        PlazoTotalInicio = c.inicio.goteoMs > 0 ? 600 : plazoInicio;
        LanzadorGrabado lanzador;
        AvisosGrabados a;
        form1->BotActualizar_1Click();
        EXPECT_EQ(a.mensajes(), QStringList{MensajeProblemasInternet});
        EXPECT_EQ(form1->LabelActualiza->text(), "... Conectando ...");
        EXPECT_FALSE(HayActualizacion);
        EXPECT_TRUE(MenuActivo());
        // The 301 is not followed.
        EXPECT_EQ(Peticiones("/ru/inicio2"), 0);

        // After a failed check, buying has no server number to pass on: it fails with the same
        // message again and downloads nothing.
        form1->BotComprar_2Click();
        EXPECT_EQ(a.mensajes(), (QStringList{MensajeProblemasInternet, MensajeProblemasInternet}));
        EXPECT_EQ(Peticiones("/actua"), 0);
        EXPECT_TRUE(lanzador.g.llamadas.empty());
        EXPECT_FALSE(form1->TerminarPrograma);
    }
}

// No site, or one that is not https: nothing is asked, and the message says which.
TEST_F(VentanaActualizar, NoSiteConfigured)
{
    struct Caso {
        const char *sitio;
        QString mensaje;
    };
    const Caso casos[] = {
        {" ", TextoSinDireccion()}, // set empty, as shipped
        {"-", QStringLiteral("La dirección de actualización \"-\" no se usa: tiene que empezar por https://\rNo se "
                             "puede buscar la actualización.")},
        {"http://www.example.org", QStringLiteral("La dirección de actualización \"http://www.example.org\" no se "
                                                  "usa: tiene que empezar por https://\rNo se puede buscar la "
                                                  "actualización.")},
        {"https://www.example.org/?a=1", QStringLiteral("La dirección de actualización \"https://www.example.org/?a=1\" "
                                                        "no se usa: no es una dirección válida\rNo se puede buscar la "
                                                        "actualización.")},
    };
    // A reply is ready, yet it must never be asked for.
    Inicio("opega92\r\n7\r\n-\r\n-\r\n");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sitio);
        // Every address in the list is rejected, which leaves SitioFabricante empty.
        Crear(std::nullopt, QString::fromLatin1(c.sitio));
        EXPECT_TRUE(SitioFabricante.isEmpty());
        AvisosGrabados a;
        // Both buttons give the same message, one each, and neither disables the menu.
        form1->BotActualizar_1Click();
        EXPECT_EQ(a.mensajes(), QStringList{c.mensaje});
        EXPECT_TRUE(MenuActivo());
        form1->BotComprar_2Click();
        EXPECT_EQ(a.mensajes(), (QStringList{c.mensaje, c.mensaje}));
        EXPECT_TRUE(servidor->peticiones.isEmpty());
        EXPECT_FALSE(form1->TerminarPrograma);
    }
}

// An updater that trickles in past the overall limit fails as a time-out does: nothing is kept or started.
TEST_F(VentanaActualizar, ASlowDripUpdaterFails)
{
    p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "5\r\n");
    Inicio("opega92\r\n7\r\n-\r\n-\r\n");
    // The real signed updater, sent in pieces 40 ms apart.
    RespuestaPrueba goteo{200, FirmarPrueba(Actualizador)};
    goteo.goteoMs = 40;
    servidor->rutas["/actua"] = goteo;
    Crear();
    // The pieces never leave the 700 ms silence limit idle, so only the 600 ms overall limit can
    // end the download.
    form1->HTTP->PonerPlazo(700);
    PlazoTotalActualizador = 600;
    LanzadorGrabado lanzador;
    form1->BotActualizar_1Click();
    ASSERT_TRUE(HayActualizacion);
    form1->BotActualizar_2Click();
    EXPECT_EQ(avisos.mensajes(), QStringList{MensajeProblemasInternet});
    EXPECT_TRUE(lanzador.g.llamadas.empty());
    // The partial download is not left on disk.
    EXPECT_FALSE(QFileInfo::exists(p.carpeta() + "actua"));
    EXPECT_FALSE(form1->TerminarPrograma);
    EXPECT_TRUE(MenuActivo());
}

// A bad update number is told as such, naming its file, not as a network problem.
TEST_F(VentanaActualizar, BadNumbersAreNamed)
{
    // An installed number that is not a number is reported with the full path of its file under
    // the data folder.
    p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "abc\r\n");
    Inicio("opega92\r\n7\r\n\r\n-\r\n"); // an empty line 3 reads as "-"
    Crear();
    form1->BotActualizar_1Click();
    const QString actualiza = p.datos() + QStringLiteral("/actualiza");
    EXPECT_EQ(avisos.mensajes(), QStringList{TextoNumeroNoValido(actualiza, "abc")});
    EXPECT_TRUE(avisos.mensajes()[0].contains(actualiza));
    EXPECT_EQ(form1->LabelActualiza->text(), "... Conectando ...");
    // After the file is corrected, the same window checks normally again: the failed check left
    // nothing stuck.
    p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "5\r\n");
    form1->BotActualizar_1Click();
    EXPECT_EQ(form1->LabelActualiza->text(), Etiqueta(MensajeHayCambios));
    // An 11-digit server number is rejected under the name "inicio", and the pending update found
    // by the previous check is dropped.
    Inicio("opega92\r\n12345678901\r\n-\r\n-\r\n");
    form1->BotActualizar_1Click();
    ASSERT_EQ(avisos.mensajes().size(), 2);
    EXPECT_EQ(avisos.mensajes()[1], TextoNumeroNoValido("inicio", "12345678901"));
    EXPECT_FALSE(HayActualizacion);
    EXPECT_FALSE(QFileInfo::exists(p.carpeta() + "inicio"));
}

// The message box never opens over a roll transition still running.
TEST_F(VentanaActualizar, NoMessageOverARunningTransition)
{
    // An empty reply fails as a network problem, as in the connection cases.
    Inicio("");
    Crear();
    // Starts true, so that if the notice never opens, the later expectation fails as well.
    bool enMarcha = true;
    QString etiqueta;
    // Runs at the moment the notice opens, recording whether the transition of Abajo is still
    // running and what the label says then.
    avisos.g.alMostrar = [&] {
        enMarcha = form1->Abajo->EnMarcha();
        etiqueta = form1->LabelActualiza->text();
    };
    form1->BotActualizar_1Click();
    EXPECT_EQ(avisos.mensajes(), QStringList{MensajeProblemasInternet});
    EXPECT_FALSE(enMarcha);
    EXPECT_EQ(etiqueta, "... Conectando ...");
    EXPECT_FALSE(QFileInfo::exists(p.carpeta() + "inicio")) << "an empty reply leaves no file";
}

// An updater that cannot start: the configurator says so, stays open with its lock, and keeps no updater.
TEST_F(VentanaActualizar, AnUpdaterThatCannotStart)
{
    p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "5\r\n");
    Inicio("opega92\r\n7\r\n-\r\n-\r\n");
    Actua(FirmarPrueba(Actualizador));
    Crear();
    // The lock is taken here so the test can see whether the configurator keeps it.
    ASSERT_TRUE(ComprobarInstanciaUnica());
    LanzadorGrabado lanzador;
    // The recorded launcher reports failure for its first call.
    lanzador.g.resultados.push_back(false);
    form1->BotActualizar_1Click();
    form1->BotActualizar_2Click();
    ASSERT_EQ(lanzador.g.llamadas.size(), 1u);
    EXPECT_EQ(avisos.mensajes(), QStringList{TextoNoSeInicia()});
    EXPECT_FALSE(form1->TerminarPrograma);
    // An updater that did not start is deleted, so no stale updater is left behind.
    EXPECT_FALSE(QFileInfo::exists(p.carpeta() + "actua"));
    // A second InstanciaUnica cannot get the lock, so the configurator still holds it.
    EXPECT_FALSE(InstanciaUnica(QStringLiteral("ConfiguraRumbora")).Conseguida()) << "lock kept";
    EXPECT_TRUE(MenuActivo());
}

// A signed updater is started (for real: it writes its arguments), after the single-instance lock has been
// given up; an unsigned or tampered one, or any one without a trusted key, is deleted and never run.
TEST_F(VentanaActualizar, OnlyASignedUpdaterIsStarted)
{
    const QByteArray firmado = FirmarPrueba(Actualizador);
    // The signature adds exactly 64 bytes to the script.
    ASSERT_EQ(firmado.size(), Actualizador.size() + 64);
    QByteArray cambiado = firmado;
    // One byte of the script is changed, the "p" of printf, so the signature no longer matches the
    // content.
    cambiado[cambiado.indexOf("printf")] = 'q';
    struct Caso {
        const char *nombre;
        QByteArray actua;
        std::optional<QString> clave;
        bool arranca;
    };
    const std::vector<Caso> casos = {
        {"signed", firmado, std::nullopt, true},
        {"unsigned", Actualizador, std::nullopt, false},
        {"tampered", cambiado, std::nullopt, false},
        {"no trusted key configured", firmado, QString(), false},
        {"another key trusted", firmado, QStringLiteral("MCowBQYDK2VwAyEAbBMJx5xrXl/hL38iQXqj2aL5IjaQBNJm8895TNPc9zQ="), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Removes the output of an earlier case, so an old file cannot pass for a new start.
        QFile::remove(p.carpeta() + "argumentos");
        p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "5\r\n");
        Inicio("opega92\r\n7\r\n-\r\n-\r\n");
        Actua(c.actua);
        Crear(c.clave);
        // The lock is taken for each case and released at the end of the loop, so the next case
        // can take it again.
        ASSERT_TRUE(ComprobarInstanciaUnica());
        AvisosGrabados a;
        form1->BotActualizar_1Click();
        ASSERT_EQ(form1->LabelActualiza->text(), Etiqueta(MensajeHayCambios));
        form1->BotActualizar_2Click();

        const QString argumentos = p.carpeta() + "argumentos";
        QElapsedTimer reloj;
        reloj.start();
        // A real start may take up to EsperaProceso; a case that must not start is given 500 ms,
        // enough to catch a wrong start.
        while (!QFileInfo::exists(argumentos) && reloj.elapsed() < (c.arranca ? EsperaProceso : 500))
            QThread::msleep(20);
        QThread::msleep(100); // the script's output is complete
        if (c.arranca) {
            EXPECT_TRUE(a.mensajes().isEmpty()) << a.mensajes().join("|").toStdString();
            // The script writes one argument per line, the same four as a recorded launch.
            EXPECT_EQ(Leer(argumentos), "opega92\n7\n-\nC\n");
            EXPECT_TRUE(form1->TerminarPrograma);
            // A new lock can be taken, so the configurator released its lock before starting the
            // updater.
            EXPECT_TRUE(InstanciaUnica(QStringLiteral("ConfiguraRumbora")).Conseguida()) << "lock given up";
        } else {
            EXPECT_EQ(a.mensajes(), QStringList{TextoDescargaNoValida()});
            EXPECT_FALSE(QFileInfo::exists(argumentos));
            EXPECT_FALSE(QFileInfo::exists(p.carpeta() + "actua"));
            EXPECT_FALSE(form1->TerminarPrograma);
            EXPECT_FALSE(InstanciaUnica(QStringLiteral("ConfiguraRumbora")).Conseguida()) << "lock kept";
        }
        SoltarInstanciaUnica();
    }
}

TEST_F(VentanaActualizar, ProgressDisplay)
{
    Crear();
    struct Paso {
        const char *evento;
        qint64 valor;
        QString texto;
        int maximo, posicion;
    };
    // Kilobytes are bytes divided by 1000, rounded down: 300017 gives a maximum of 300, 150500
    // gives 150 and 999 gives 0. The end step clears the text and position but keeps the maximum;
    // a begin with 0 means an unknown size, and then only the received amount is shown, "2 KB.".
    const std::vector<Paso> pasos = {
        {"begin", 300017, "Transfiriendo: 300", 300, 0},
        {"work", 999, "0 de 300 KB.", 300, 0},
        {"work", 150500, "150 de 300 KB.", 300, 150},
        {"work", 300017, "300 de 300 KB.", 300, 300},
        {"end", 0, "", 300, 0},
        {"begin", 0, "", 0, 0},
        {"work", 2500, "2 KB.", 0, 0},
        {"end", 0, "", 0, 0},
    };
    for (const Paso &s : pasos) {
        SCOPED_TRACE(std::string(s.evento) + " " + std::to_string(s.valor));
        // Sends each step to the handler named by its event.
        if (std::string(s.evento) == "begin")
            form1->HTTPWorkBegin(s.valor);
        else if (std::string(s.evento) == "work")
            form1->HTTPWork(s.valor);
        else
            form1->HTTPWorkEnd();
        EXPECT_EQ(form1->lblSize->text(), s.texto);
        EXPECT_EQ(form1->MaximoDescarga, s.maximo);
        // An unknown size leaves an empty bar: never the busy indicator of a 0..0 bar, which would go
        // on moving on the panel after the download has ended.
        EXPECT_EQ(form1->ProgressBar1->maximum(), std::max(s.maximo, 1));
        EXPECT_EQ(form1->ProgressBar1->value(), s.posicion);
    }
}

// During the updater download the progress panel shows, the menu is off, and closing the window cancels.
TEST_F(VentanaActualizar, DuringTheDownloadAndClosingTheWindow)
{
    // The script is padded past 600 KB so that progress is reported while the download is still
    // running.
    QByteArray grande = Actualizador;
    while (grande.size() < 600 * 1000)
        grande += "# relleno del programa de prueba\n";
    Inicio("opega92\r\n7\r\n-\r\n-\r\n");
    Actua(FirmarPrueba(grande));
    Crear();
    LanzadorGrabado lanzador;
    form1->BotActualizar_1Click();
    ASSERT_TRUE(HayActualizacion);

    QStringList textos;
    bool menuDuranteDescarga = true, panelVisible = false;
    bool cerrar = false;
    // Samples the label, the menu and the panel on each Avance, and, once cerrar is set, closes
    // the window from inside the download.
    QObject::connect(form1->HTTP, &Descargador::Avance, form1, [&] {
        textos << form1->lblSize->text();
        menuDuranteDescarga = menuDuranteDescarga && MenuActivo();
        panelVisible = form1->PanelProgress->isVisibleTo(form1);
        if (cerrar)
            form1->close();
    });
    form1->BotActualizar_2Click();
    // The total includes the 64 signature bytes, divided by 1000 and rounded down, as in the
    // progress display.
    const QString total = QString::number((grande.size() + 64) / 1000);
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_EQ(textos.last(), total + " de " + total + " KB.");
    EXPECT_FALSE(menuDuranteDescarga);
    EXPECT_TRUE(panelVisible);
    // The label is emptied once the download has ended.
    EXPECT_EQ(form1->lblSize->text(), "");
    EXPECT_EQ(lanzador.g.llamadas.size(), 1u);

    // Again, closing the window on the first piece.
    form1->TerminarPrograma = false;
    HayActualizacion = true;
    ModoComprar = false;
    cerrar = true;
    form1->show();
    form1->BotActualizar_2Click();
    // Closing the window during the download cancels it: no message, no second start, no file
    // kept, and the program is not set to end.
    EXPECT_TRUE(form1->Cancelar);
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    EXPECT_EQ(lanzador.g.llamadas.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(p.carpeta() + "actua"));
    EXPECT_FALSE(form1->TerminarPrograma);
}

TEST_F(VentanaActualizar, BackButtonsAndUpdateAfterAFailedBuy)
{
    p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "5\r\n");
    Inicio("opega92\r\n7\r\n-\r\n-\r\n");
    Crear();
    form1->BotActualizar_1Click();
    ASSERT_TRUE(form1->PanelActualiza->isVisibleTo(form1));
    // The back button hides the update panel.
    form1->ButtonRetroActualizaClick();
    EXPECT_FALSE(form1->PanelActualiza->isVisibleTo(form1));

    // "Comprar" fails (no updater on the server): the full download stays due, and updating asks for it.
    form1->BotComprar_2Click();
    // /actua is not served here, so the buy fails as a network problem.
    EXPECT_EQ(avisos.mensajes(), QStringList{MensajeProblemasInternet});
    // After a failed buy the full download is still due, so updating refuses with the buy-first
    // message; the single /actua request is the buy's.
    form1->BotActualizar_2Click();
    EXPECT_EQ(avisos.mensajes(),
              (QStringList{MensajeProblemasInternet,
                           "Lo siento pero hay que pulsar antes en Comprar... \rpara volver a bajar el programa Rumbora completo. "}));
    EXPECT_EQ(Peticiones("/actua"), 1);

    // The buy panel opens on the first stage, and its back button hides it.
    form1->BotComprar_1Click();
    EXPECT_TRUE(form1->PanelComprar->isVisibleTo(form1));
    form1->ButtonRetroComprarClick();
    EXPECT_FALSE(form1->PanelComprar->isVisibleTo(form1));
}

} // namespace
