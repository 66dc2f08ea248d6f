// Installation on the computer and the self-extracting distribution copy, in a temporary home.
#include "arranque.h"
#include "archivo_zip.h"
#include "avisos.h"
#include "aviso.h"
#include "ayudas.h"
#include "carpetas.h"
#include "configura.h"
#include "icono_programa.h"
#include "install.h"
#include "lanzador.h"
#include "modal.h"
#include "ventana.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <vector>

namespace {

struct Instalacion : ::testing::Test {
    ProgramaPrueba p;
    HogarTemporal hogar;
    AvisosGrabados avisos;
    ModalGrabado modal;
    LanzadorGrabado lanzador;
    CarpetasGrabadas carpetas;
    QStringList textos; // what the message window showed, in order
    // Filled by the same action that fills textos, one entry per message dialog, so barras[i] is
    // the bar as it stood under textos[i].
    std::vector<int> barras; // the work progress bar meanwhile: its value, -1 when hidden

    // Fills the program before the windows are built, because CrearVentanas is given its folder; a
    // fatal assertion here stops the test before its body runs.
    void SetUp() override
    {
        p.Llenar("IES Sant Jordi", 1, 0);
        ASSERT_TRUE(CrearVentanas({}, p.carpeta()));
    }
    // Destroys the windows so that each test starts with new form1, FormVentana and FormAviso
    // objects.
    void TearDown() override { DestruirVentanas(); }

    // Queues the answer to one message dialog. The lambda returns respuesta as the dialog's
    // result: the tests pass 1 to go on and 2 to decline, as NoYCancelarNoHacenNada shows.
    void Texto(int respuesta)
    {
        // The action runs later, when the dialog opens inside a button handler, so it captures
        // respuesta by value.
        modal.g.acciones.push_back([this, respuesta](QDialog &d) {
            EXPECT_EQ(&d, FormVentana);
            // Reads l0 when Panel1 is shown and explica otherwise, so textos gets the text from
            // either layout of the message window.
            textos << (FormVentana->Panel1->isVisibleTo(FormVentana) ? FormVentana->l0->text()
                                                                      : FormVentana->explica->toPlainText());
            // Samples the bar at the moment the text is shown. For example, an installation gives
            // {-1, 100}: the bar is hidden under the choice and full under the final text.
            barras.push_back(form1->pbProgress->isVisibleTo(form1) ? form1->pbProgress->value() : -1);
            return respuesta;
        });
    }
    // The folder dialog: optionally types a folder or browses, then presses a button.
    void Carpeta(const QString &escribir, bool si, bool examinar = false)
    {
        // Captures by copy because the action runs inside botInstalarClick, after Carpeta has
        // returned and its parameters are gone.
        modal.g.acciones.push_back([=, this](QDialog &d) {
            EXPECT_EQ(&d, FormAviso);
            // Saved before anything is typed, so propuesta keeps the folder the dialog proposed.
            propuesta = FormAviso->EditFiche->text();
            // Browsing takes priority: with examinar set, escribir is ignored and the folder comes
            // from the answers queued on carpetas.
            if (examinar)
                FormAviso->ShadowExaminar->click();
            else if (!escribir.isNull())
                FormAviso->EditFiche->setText(escribir);
            if (si)
                FormAviso->BotSi->click();
            else
                FormAviso->BotNo->click();
            // Returns whatever result the button click left on the dialog, so Yes and No are
            // reported as the dialog itself set them.
            return FormAviso->result();
        });
    }
    // The edit's text when the latest folder dialog opened. Each Carpeta action overwrites it.
    QString propuesta;
    // "Instalar en Ordenador", answering yes to the choice, to the folder (typed, or the proposed one) and
    // to the final text.
    void Instalar(const QString &escribir = QString())
    {
        // Three answers, queued in the order the dialogs open: the choice, the folder (typed, or
        // the proposed one when escribir is null) and the final text.
        Texto(1);
        Carpeta(escribir, true);
        Texto(1);
        form1->botInstalarClick();
    }
    // The folder the dialog proposes by default, under the temporary home's Documents.
    QString Destino() const { return hogar.ruta(QStringLiteral("Documents/ProgramaRumbora18_19")); }
    QString Escritorio() const { return hogar.ruta(QStringLiteral("Desktop/RumboraWindows18_19.desktop")); }
    QString Menu() const { return hogar.ruta(QStringLiteral(".local/share/applications/RumboraWindows18_19.desktop")); }
    // The icon is expected inside Destino, beside the installed browser, and not in a system
    // folder.
    QString Icono() const { return Destino() + QStringLiteral("/RumboraWindows18_19.png"); }
};

TEST_F(Instalacion, InstalaEnMisDocumentosConAccesosYRegistro)
{
    // The record is read before any click, so the checks below compare against its untouched
    // bytes.
    const QByteArray registro = p.Registro();
    // These two clicks are the choices whose bytes are expected at PosIdioma and PosAnimacion in
    // the installed record.
    form1->eusClick();
    form1->noClick();
    Texto(1);
    Carpeta(QString(), true);
    Texto(1);
    form1->botInstalarClick();

    // Nothing was typed, so the dialog must have proposed Destino by itself.
    EXPECT_EQ(propuesta, Destino());
    EXPECT_EQ(FormAviso->windowTitle(), QStringLiteral("Instalación del Programa Rumbora"));
    // Exactly these three dialogs, in this order. A picker or an extra message would change the
    // list.
    EXPECT_EQ(modal.g.dialogos, (QStringList{QStringLiteral("FormVentana"), QStringLiteral("FormAviso"),
                                             QStringLiteral("FormVentana")}));
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0], QStringLiteral("Has elegido..."));
    EXPECT_EQ(textos[1], QStringLiteral("  Fin de la instalación.\n  Se ha creado un acceso directo en el escritorio\n"
                                        "  y en Inicio/Programas...\n  \n  Recuerda la carpeta...\n       ") +
                             Destino() + QStringLiteral("\n  \n  Y la aplicacción...\n       RumboraWindows18_19\n"));

    // The data folder and the browser, hidden files and execute bits included; the record
    // differs only in the two bytes chosen.
    auto instalado = Arbol(Destino() + QStringLiteral("/rumbora18_19"));
    // Arbol maps each relative path to its bytes, so the two trees can be compared file by file.
    auto origen = Arbol(p.datos());
    QByteArray esperado = registro;
    // The expected record is the original one with only these two bytes changed.
    esperado[centro::PosAnimacion] = 0;
    esperado[centro::PosIdioma] = 3;
    EXPECT_EQ(instalado.at(QStringLiteral("opega92")), esperado);
    EXPECT_EQ(p.Registro(), registro); // the configurator's own record is not written
    // The record is removed from both maps, so the rest of the tree must match the program's data
    // exactly.
    instalado.erase(QStringLiteral("opega92"));
    origen.erase(QStringLiteral("opega92"));
    EXPECT_EQ(instalado, origen);
    // The browser's expected value is its script bytes followed by +x, so a copy that lost its
    // execute bit would not match.
    EXPECT_EQ(Arbol(Destino()).at(QStringLiteral("RumboraWindows18_19")), QByteArray("#!/bin/sh\nexit 0\n+x"));

    // Two valid desktop entries that start the installed browser in its folder, shown with the
    // program's icon written beside it.
    const QString validador = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The test fails, rather than skips, when the validator is missing, so the entries are never
    // left unchecked.
    ASSERT_FALSE(validador.isEmpty()) << "desktop-file-validate (desktop-file-utils) is needed";
    for (const QString &acceso : {Escritorio(), Menu()}) {
        QFile f(acceso);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << acceso.toStdString();
        const QString texto = QString::fromUtf8(f.readAll());
        // Exec, Path and Icon must hold the absolute installed paths. A relative path or a path to
        // the program's own folder would fail these checks.
        EXPECT_TRUE(texto.contains(QStringLiteral("\nExec=") + Destino() + QStringLiteral("/RumboraWindows18_19\n")));
        EXPECT_TRUE(texto.contains(QStringLiteral("\nPath=") + Destino() + QStringLiteral("\n")));
        EXPECT_TRUE(texto.contains(QStringLiteral("\nIcon=") + Icono() + QStringLiteral("\n"))) << texto.toStdString();
        QByteArray salida;
        // Ejecutar gives the validator's exit status, and 0 means the entry is valid. Its output
        // is printed when the check fails.
        EXPECT_EQ(Ejecutar(validador, {acceso}, &salida), 0) << salida.toStdString();
    }
    const QImage icono(Icono());
    EXPECT_EQ(icono.size(), QSize(256, 256));
    // The icon is data, so it is written without an execute bit, unlike the browser.
    EXPECT_FALSE(QFileInfo(Icono()).isExecutable());
    // The bar stays full under the final text and is put away after it.
    EXPECT_EQ(barras, (std::vector<int>{-1, 100}));
    // After the final text the bar is hidden and reset to 0, ready for the next task.
    EXPECT_FALSE(form1->pbProgress->isVisibleTo(form1));
    EXPECT_EQ(form1->pbProgress->value(), 0);

    // A second installation into the same folder leaves one copy of each file.
    const auto primera = Arbol(Destino());
    Texto(1);
    Carpeta(QString(), true);
    Texto(1);
    form1->botInstalarClick();
    EXPECT_TRUE(textos.last().startsWith(QStringLiteral("  Fin de la instalación.")));
    // An identical tree means the second run neither duplicated nor renamed anything. Hidden files
    // are counted below, so a leftover temporary shortcut would show.
    EXPECT_EQ(Arbol(Destino()), primera);
    EXPECT_EQ(QDir(hogar.ruta(QStringLiteral("Desktop"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(Instalacion, NoYCancelarNoHacenNada)
{
    // Declining at the choice ends the first run after one dialog.
    Texto(2);
    form1->botInstalarClick();
    // The second run accepts the choice and then presses No in the folder dialog. That makes three
    // dialogs in all and creates nothing.
    Texto(1);
    Carpeta(QString(), false);
    form1->botInstalarClick();
    EXPECT_EQ(modal.g.dialogos.size(), 3);
    EXPECT_FALSE(QFileInfo::exists(Destino()));
    EXPECT_FALSE(QFileInfo::exists(Escritorio()));
}

TEST_F(Instalacion, ExaminarEligeOtraCarpeta)
{
    const QString otra = hogar.ruta(QStringLiteral("Otra carpeta"));
    QDir().mkpath(otra);
    // The answer the folder picker will give when Examinar is pressed.
    carpetas.g.respuestas.push_back(otra);
    Texto(1);
    Carpeta(QString(), true, true);
    Texto(1);
    form1->botInstalarClick();
    // The picker was opened exactly once, with this title.
    EXPECT_EQ(carpetas.g.titulos, QStringList{QStringLiteral("Seleciona el directorio donde instalar Rumbora")});
    EXPECT_TRUE(QFileInfo(otra + QStringLiteral("/rumbora18_19/opega92")).isFile());
    EXPECT_TRUE(QFileInfo(otra + QStringLiteral("/RumboraWindows18_19")).isExecutable());
    // A cancelled picker keeps what the edit held, and so does a path too long to be given back whole.
    Carpeta(QString(), false, true);
    // Called directly, PedirCarpetaInstalacion returns false when the folder dialog is closed with
    // No.
    EXPECT_FALSE(PedirCarpetaInstalacion());
    EXPECT_EQ(CarpetaDestino, Destino());
    // A last path component of 300 characters, so the whole path is longer than the picker can
    // hand back whole.
    const QString larga = otra + QLatin1Char('/') + QString(300, QLatin1Char('x'));
    carpetas.g.respuestas.push_back(larga);
    Carpeta(QString(), false, true);
    PedirCarpetaInstalacion();
    EXPECT_EQ(CarpetaDestino, Destino());
    // A normal answer does change CarpetaDestino even when the dialog is answered No. This shows
    // that the two checks above test the refusal of the picker's answer.
    carpetas.g.respuestas.push_back(otra);
    Carpeta(QString(), false, true);
    PedirCarpetaInstalacion();
    EXPECT_EQ(CarpetaDestino, otra);
}

TEST_F(Instalacion, UnaCarpetaEscritaConBarraFinalSeCreaYSeUsa)
{
    // One path with a trailing slash and one with doubled slashes. Neither folder exists
    // beforehand, so each must be created.
    for (const QString &escrita : {hogar.ruta(QStringLiteral("Nueva/")), hogar.ruta(QStringLiteral("/Otra//"))}) {
        SCOPED_TRACE(escrita.toStdString());
        // cleanPath gives the form expected in the message and on disk: it drops the trailing and
        // doubled slashes, so the second path becomes the home path plus /Otra.
        const QString carpeta = QDir::cleanPath(escrita);
        // textos is cleared in each round so that index 1 is this round's final text. barras is
        // not cleared, because it is not checked here.
        textos.clear();
        Instalar(escrita);
        ASSERT_EQ(textos.size(), 2);
        EXPECT_TRUE(textos[1].startsWith(QStringLiteral("  Fin de la instalación."))) << textos[1].toStdString();
        EXPECT_TRUE(textos[1].contains(QStringLiteral("Recuerda la carpeta...\n       ") + carpeta + QStringLiteral("\n")))
            << textos[1].toStdString();
        EXPECT_TRUE(QFileInfo(carpeta + QStringLiteral("/rumbora18_19/opega92")).isFile());
        EXPECT_TRUE(QFileInfo(carpeta + QStringLiteral("/RumboraWindows18_19")).isExecutable());
    }
}

TEST_F(Instalacion, LosFallosSeCuentanYDetienenLaInstalacion)
{
    struct Caso {
        const char *nombre;
        QString carpeta;
        // Runs just before its case is installed. Only the last case changes the program.
        std::function<void()> preparar;
        QString motivo;
    };
    // The case that deletes the browser comes last. Earlier in the list, it would make every later
    // case fail on the missing browser instead of on its own reason.
    const std::vector<Caso> casos = {
        {"parent missing", hogar.ruta(QStringLiteral("no/existe")), [] {}, QStringLiteral("No se ha podido crear la carpeta")},
        {"inside the data folder", p.datos() + QStringLiteral("/cas"), [] {},
         QStringLiteral("No se puede instalar en la carpeta del propio programa")},
        {"the program folder", p.carpeta(), [] {}, QStringLiteral("No se puede instalar en la carpeta del propio programa")},
        {"control character", hogar.ruta(QStringLiteral("a\tb")), [] {}, QStringLiteral("caracteres no válidos")},
        {"percent sign", hogar.ruta(QStringLiteral("100% Rumbora")), [] {}, QStringLiteral("caracteres no válidos")},
        {"relative", QStringLiteral("Rumbora"), [] {}, QStringLiteral("La carpeta no es válida")},
        {"browser missing", hogar.ruta(QStringLiteral("sinprograma")),
         [this] { QFile::remove(p.carpeta() + QStringLiteral("RumboraWindows18_19")); },
         QStringLiteral("No se ha podido copiar el programa RumboraWindows18_19")},
    };
    for (const Caso &c : casos) {
        c.preparar();
        textos.clear();
        Texto(1);
        Carpeta(c.carpeta, true);
        Texto(1);
        form1->botInstalarClick();
        // Two texts in each round: the choice and the final message, which must explain the
        // failure.
        ASSERT_EQ(textos.size(), 2) << c.nombre;
        EXPECT_TRUE(textos[1].startsWith(QStringLiteral("No he podido instalar"))) << c.nombre;
        EXPECT_TRUE(textos[1].contains(c.motivo)) << c.nombre << ": " << textos[1].toStdString();
        EXPECT_FALSE(textos[1].contains(QStringLiteral("Fin de la instalación"))) << c.nombre;
        EXPECT_FALSE(QFileInfo::exists(Escritorio())) << c.nombre;
        // Even after a failure the bar ends up hidden.
        EXPECT_FALSE(form1->pbProgress->isVisibleTo(form1));
        // A failed installation is not shown with a full bar under its text.
        EXPECT_NE(barras.back(), 100) << c.nombre;
    }
    // These paths were never created, so each refusal happened before anything was written.
    EXPECT_FALSE(QFileInfo::exists(p.datos() + QStringLiteral("/cas/rumbora18_19")));
    EXPECT_FALSE(QFileInfo::exists(hogar.ruta(QStringLiteral("a\tb"))));
    EXPECT_FALSE(QFileInfo::exists(hogar.ruta(QStringLiteral("100% Rumbora"))));
}

// Reinstalling over a folder with a sub-folder of another user's that this one cannot enter: the
// installation stops and says where and why (it used to end the program). Root makes that folder, then
// runs the test again as "nobody" on it.
TEST_F(Instalacion, ReinstalarSobreUnaCarpetaQueNoSeAbreLoDice)
{
    const char *const Variable = "RUMBORA_INSTALACION_CERRADA";
    // Run as root: this branch builds the folder and repeats the test under another user.
    // Everything is 0777 so that user can reach the data folder, but cas is 0700 and owned by
    // root, so it cannot be entered.
    if (::geteuid() == 0) {
        CarpetaTemporal raiz;
        const QString carpeta = raiz.ruta(QStringLiteral("Rumbora"));
        ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("/rumbora18_19/cas")));
        for (const QString &r : {raiz.ruta(), carpeta, carpeta + QStringLiteral("/rumbora18_19")})
            ASSERT_EQ(::chmod(QFile::encodeName(r).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(carpeta + QStringLiteral("/rumbora18_19/cas")).constData(), 0700), 0);
        // The child run has no other way to learn the folder's path, so it is passed in this
        // variable. The variable is removed again once the child has finished.
        qputenv(Variable, QFile::encodeName(carpeta));
        RepetirComoNadie(QStringLiteral("Instalacion.ReinstalarSobreUnaCarpetaQueNoSeAbreLoDice"),
                         "a folder another user owns cannot be tested");
        qunsetenv(Variable);
        return;
    }
    // In the child run the folder comes from the variable. Without the root run the variable is
    // empty, and the next assertion fails.
    const QString carpeta = QFile::decodeName(qgetenv(Variable));
    ASSERT_FALSE(carpeta.isEmpty()) << "run by root with the folder it makes";
    Instalar(carpeta);
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("No he podido instalar"))) << textos[1].toStdString();
    // The message names the folder it could not open, with its trailing slash, and the system's
    // error text.
    EXPECT_TRUE(textos[1].contains(carpeta + QStringLiteral("/rumbora18_19/cas/"))) << textos[1].toStdString();
    EXPECT_TRUE(textos[1].contains(QStringLiteral("Permission denied"))) << textos[1].toStdString();
    EXPECT_FALSE(form1->pbProgress->isVisibleTo(form1));
}

TEST_F(Instalacion, UnEnlaceEnElDestinoNoSeSigue)
{
    // A folder of the target's data tree, at its top or below it, is a link to another folder:
    // nothing may be written there, and the installation says which link it refused.
    for (const QString &rel : {QStringLiteral("rumbora18_19"), QStringLiteral("rumbora18_19/cas")}) {
        SCOPED_TRACE(rel.toStdString());
        // Clears the previous round's installation and desktop entry, so that each round starts
        // from an empty target.
        QDir(Destino()).removeRecursively();
        QFile::remove(Escritorio());
        textos.clear();
        CarpetaTemporal otra;
        const QString enlace = Destino() + QLatin1Char('/') + rel;
        // Creates the link's parent: Destino for the top-level link, or a real rumbora18_19 folder
        // inside Destino for the link at cas.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(enlace).path()));
        ASSERT_TRUE(QFile::link(otra.ruta(), enlace));
        Texto(1);
        Carpeta(QString(), true);
        Texto(1);
        form1->botInstalarClick();
        ASSERT_EQ(textos.size(), 2);
        EXPECT_TRUE(textos[1].startsWith(QStringLiteral("No he podido instalar"))) << textos[1].toStdString();
        EXPECT_TRUE(textos[1].contains(enlace + QStringLiteral(": es un enlace simbólico; no se sigue")))
            << textos[1].toStdString();
        // The folder the link points to stays empty, so not a single file went through the link.
        EXPECT_TRUE(QDir(otra.ruta()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        EXPECT_FALSE(QFileInfo::exists(Escritorio()));
    }
}

TEST_F(Instalacion, UnAccesoQueEsUnEnlaceSeReemplaza)
{
    // Links at both shortcut names and at the icon's point to a file of the user's: it keeps its
    // bytes and its mode.
    const QString victima = hogar.ruta(QStringLiteral("importante.txt"));
    {
        QFile f(victima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no tocar\n");
    }
    // Mode 0600 is set here so that the check further down can see that the install left the
    // file's mode alone.
    QFile::setPermissions(victima, QFile::ReadOwner | QFile::WriteOwner);
    // The menu folder and Destino must exist before the links can be made at the entry names and
    // at the icon's name.
    QDir().mkpath(QFileInfo(Menu()).path());
    QDir().mkpath(Destino());
    for (const QString &acceso : {Escritorio(), Menu(), Icono()})
        ASSERT_TRUE(QFile::link(victima, acceso));
    Texto(1);
    Carpeta(QString(), true);
    Texto(1);
    form1->botInstalarClick();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("  Fin de la instalación."))) << textos[1].toStdString();
    EXPECT_FALSE(textos[1].contains(QStringLiteral("No he podido crear el acceso directo")));
    QFile f(victima);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("no tocar\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(victima).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777u, 0600u);
    // Each link was replaced by a regular, executable desktop entry, rather than a file written
    // through the link.
    for (const QString &acceso : {Escritorio(), Menu()}) {
        const QFileInfo info(acceso);
        EXPECT_FALSE(info.isSymLink()) << acceso.toStdString();
        EXPECT_TRUE(info.isExecutable()) << acceso.toStdString();
        QFile a(acceso);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        EXPECT_TRUE(a.readAll().startsWith("[Desktop Entry]\n"));
    }
    EXPECT_FALSE(QFileInfo(Icono()).isSymLink());
    QFile i(Icono());
    ASSERT_TRUE(i.open(QIODevice::ReadOnly));
    // The icon holds exactly the PNG the program carries.
    EXPECT_EQ(i.readAll(), IconoPrograma::Png());
    // No temporary file is left beside the shortcuts.
    EXPECT_EQ(QDir(hogar.ruta(QStringLiteral("Desktop"))).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}

TEST_F(Instalacion, ElTextoFinalNombraSoloLosAccesosCreados)
{
    struct Caso {
        const char *nombre;
        std::function<void()> preparar;
        // The expected lines about the shortcuts, between the first line and the folder reminder.
        QString accesos; // the lines about the shortcuts
        bool aviso;      // a shortcut that could not be written is named
    };
    const QString escritorio = hogar.ruta(QStringLiteral("Desktop"));
    // A missing Desktop folder is not a failure, so no message is expected. A folder sitting at
    // the entry's name is a failure and is named in the text.
    const std::vector<Caso> casos = {
        {"no desktop folder: the menu entry only, nothing failed",
         [&] { QDir(escritorio).removeRecursively(); },
         QStringLiteral("  Se ha creado un acceso directo en Inicio/Programas...\n"), false},
        {"a folder where the desktop entry goes: named as not written",
         [&] { QDir().mkpath(Escritorio() + QStringLiteral("/ocupado")); },
         QStringLiteral("  Se ha creado un acceso directo en Inicio/Programas...\n"), true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        textos.clear();
        Instalar();
        ASSERT_EQ(textos.size(), 2);
        EXPECT_TRUE(textos[1].startsWith(QStringLiteral("  Fin de la instalación.\n") + c.accesos +
                                         QStringLiteral("  \n  Recuerda la carpeta...\n")))
            << textos[1].toStdString();
        EXPECT_FALSE(textos[1].contains(QStringLiteral("en el escritorio"))) << textos[1].toStdString();
        // True only in the second case, where the entry could not be written over the folder.
        EXPECT_EQ(textos[1].contains(QStringLiteral("No he podido crear el acceso directo en\n       ") + escritorio),
                  c.aviso)
            << textos[1].toStdString();
        EXPECT_TRUE(QFileInfo(Menu()).isFile());
        // Removes whatever is at the entry's name and recreates the Desktop folder, so the next
        // case starts from an empty desktop.
        QDir(Escritorio()).removeRecursively();
        QDir().mkpath(escritorio);
    }
}

TEST_F(Instalacion, SinIconoLosAccesosSeCreanSinEl)
{
    // A folder at the icon's name cannot be replaced: the installation goes on, the entries lack
    // only their Icon line.
    ASSERT_TRUE(QDir().mkpath(Icono() + QStringLiteral("/ocupado")));
    Texto(1);
    Carpeta(QString(), true);
    Texto(1);
    form1->botInstalarClick();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("  Fin de la instalación."))) << textos[1].toStdString();
    EXPECT_FALSE(textos[1].contains(QStringLiteral("No he podido")));
    for (const QString &acceso : {Escritorio(), Menu()}) {
        QFile f(acceso);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << acceso.toStdString();
        const QByteArray texto = f.readAll();
        EXPECT_TRUE(texto.contains("\nExec=")) << texto.toStdString();
        EXPECT_FALSE(texto.contains("Icon=")) << texto.toStdString();
    }
    // The folder at the icon's name is left where it was.
    EXPECT_TRUE(QFileInfo(Icono()).isDir());
    // The browser is the only file at the top of Destino, so no icon was written under another
    // name.
    EXPECT_EQ(QDir(Destino()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("RumboraWindows18_19")});
}

// ---- The distribution copy ---------------------------------------------------------------------------

struct CopiaInternet : Instalacion {
    // The folder each made copy is unpacked into.
    CarpetaTemporal extraida;
    // p.carpeta() ends with a slash here, since names are appended to it directly. The copy is
    // written into the program's own folder.
    QString Salida() const { return p.carpeta() + QStringLiteral("RumboraInternet"); }
    // The intermediate archive, which must not remain once the copy is made or has failed.
    QString Temporal() const { return p.carpeta() + QStringLiteral("rumbora.zip"); }
    // Makes the copy from the menu (answering its three texts), expects it made, and unpacks it into
    // `extraida`.
    void HacerYExtraer()
    {
        textos.clear();
        // The three texts are the introduction, the choice and the result.
        Texto(1);
        Texto(1);
        Texto(1);
        form1->BotInternetClick();
        ASSERT_EQ(textos.size(), 3);
        EXPECT_TRUE(textos[2].contains(QStringLiteral("RumboraInternet creado"))) << textos[2].toStdString();
        QByteArray salida;
        // Unpacks without questions into extraida. The assertion stops the calling test when
        // unpacking fails.
        ASSERT_EQ(Ejecutar(Salida(), {QStringLiteral("--destino"), extraida.ruta()}, &salida), 0) << salida.toStdString();
    }
};

TEST_F(CopiaInternet, CreaUnaCopiaQueSeExtraeIgual)
{
    const QByteArray registro = p.Registro();
    // Chooses the language whose byte is expected at PosIdioma further down.
    form1->galClick();
    Texto(1);
    Texto(1);
    Texto(1);
    form1->BotInternetClick();
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(textos[0], QStringLiteral("\n Versión completa del programa para entregar\n a los alumnos o para \"colgar\" en "
                                        "Internet.\n Así los alumnos lo pueden bajar\n y utilizar en sus casas."));
    EXPECT_EQ(textos[1], QStringLiteral("Has elegido..."));
    EXPECT_EQ(textos[2], QStringLiteral("       --   RumboraInternet creado   --\n\n Toma nota de la carpeta... \n") +
                             p.carpeta() + QStringLiteral("\n donde lo encontrarás.\n \nPulsa SI para continuar...\n"));
    EXPECT_TRUE(CopiaCreada);
    EXPECT_FALSE(QFileInfo::exists(Temporal()));
    ASSERT_TRUE(QFileInfo(Salida()).isExecutable());
    // The bar is hidden under the first two texts and full under the result.
    EXPECT_EQ(barras, (std::vector<int>{-1, -1, 100}));
    EXPECT_FALSE(form1->pbProgress->isVisibleTo(form1));
    EXPECT_EQ(form1->pbProgress->value(), 0);
    // The copy carries the choice: the configurator's own record was written first.
    QByteArray esperado = registro;
    esperado[centro::PosIdioma] = 2;
    EXPECT_EQ(p.Registro(), esperado);

    QByteArray salida;
    // unzip accepts the self-extracting file: -t checks every entry, and -Z1 lists one name per
    // line.
    EXPECT_EQ(Ejecutar(QStringLiteral("unzip"), {QStringLiteral("-t"), Salida()}, &salida), 0) << salida.toStdString();
    ASSERT_EQ(Ejecutar(QStringLiteral("unzip"), {QStringLiteral("-Z1"), Salida()}, &salida), 0);
    const QStringList nombres = QString::fromUtf8(salida).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The list covers a name with spaces, a hidden file, the extractor, a script and the browser
    // at the top level.
    for (const char *n : {"rumbora18_19/cas/textos", "rumbora18_19/pdf/Universidad de Prueba.pdf", "rumbora18_19/uti/RuInt",
                          "rumbora18_19/uti/ayuda.sh", "rumbora18_19/.oculto", "rumbora18_19/opega92", "RumboraWindows18_19"})
        EXPECT_TRUE(nombres.contains(QString::fromUtf8(n))) << n;

    // Unpacked non-interactively into another folder: the same tree as the program's.
    CarpetaTemporal otra;
    // The copy is unpacked a second time, into a new folder.
    ASSERT_EQ(Ejecutar(Salida(), {QStringLiteral("--destino"), otra.ruta()}, &salida), 0) << salida.toStdString();
    EXPECT_EQ(Arbol(otra.ruta(QStringLiteral("rumbora18_19"))), Arbol(p.datos()));
    EXPECT_EQ(Arbol(otra.ruta()).at(QStringLiteral("RumboraWindows18_19")), QByteArray("#!/bin/sh\nexit 0\n+x"));
    // Only these two entries appear at the top, so nothing else was unpacked beside them.
    QStringList arriba = QDir(otra.ruta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    arriba.sort();
    EXPECT_EQ(arriba, (QStringList{QStringLiteral("RumboraWindows18_19"), QStringLiteral("rumbora18_19")}));
}

TEST_F(CopiaInternet, SinElExtractorNoSeCreaNada)
{
    // Without the extractor the copy cannot be built. The message must name it.
    QFile::remove(p.datos() + QStringLiteral("/uti/RuInt"));
    Texto(1);
    Texto(1);
    Texto(1);
    form1->BotInternetClick();
    ASSERT_EQ(textos.size(), 3);
    EXPECT_TRUE(textos[2].startsWith(QStringLiteral("No he podido crear RumboraInternet")));
    EXPECT_TRUE(textos[2].contains(QStringLiteral("uti/RuInt")));
    EXPECT_FALSE(QFileInfo::exists(Salida()));
    EXPECT_FALSE(QFileInfo::exists(Temporal()));
    EXPECT_FALSE(CopiaCreada);
}

TEST_F(CopiaInternet, NoOCerrarLaVentanaNoDejanNada)
{
    Texto(1);
    // The first run is declined at the choice, after two texts.
    Texto(2);
    form1->BotInternetClick();
    EXPECT_EQ(textos.size(), 2);
    // Closing the window during the work cancels it at the next progress event.
    form1->Cancelar = true;
    Texto(1);
    Texto(1);
    form1->BotInternetClick();
    // The second run adds two texts (4 in all) and stops with no result message.
    EXPECT_EQ(textos.size(), 4); // no final message
    EXPECT_FALSE(QFileInfo::exists(Salida()));
    EXPECT_FALSE(QFileInfo::exists(Temporal()));
    EXPECT_FALSE(CopiaCreada);
}

// An unreadable language folder must fail both the distribution copy and the installation instead of
// leaving it out. Root reads every folder: then the test runs itself again as "nobody".
TEST_F(CopiaInternet, UnaCarpetaIlegibleHaceFallarLaCopia)
{
    if (::geteuid() == 0) {
        // root reads every folder, so the test can only fail as expected under another user.
        // Without setpriv it is skipped.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            GTEST_SKIP() << "running as root without setpriv";
        QByteArray salida;
        const int r = Ejecutar(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                         QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                                         QStringLiteral("--gtest_filter=CopiaInternet.UnaCarpetaIlegibleHaceFallarLaCopia")},
                               &salida, 120000);
        EXPECT_EQ(r, 0) << salida.toStdString();
        // Requiring one passed test makes a child run that skipped or matched no test count as a
        // failure.
        EXPECT_TRUE(salida.contains("[  PASSED  ] 1 test")) << salida.toStdString();
        return;
    }
    const QString ilegible = p.datos() + QStringLiteral("/cas");
    // No permissions at all on cas, so even its owner cannot list or enter it.
    ASSERT_TRUE(QFile::setPermissions(ilegible, QFileDevice::Permissions{}));
    // Gives the owner's permissions back when the scope ends, even if an assertion returns early,
    // so the temporary tree can be removed.
    struct Devolver {
        QString ruta;
        ~Devolver() { QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    } devolver{ilegible};
    Texto(1);
    Texto(1);
    Texto(1);
    form1->BotInternetClick();
    ASSERT_EQ(textos.size(), 3);
    EXPECT_TRUE(textos[2].startsWith(QStringLiteral("No he podido crear RumboraInternet\n\n  ") + ilegible))
        << textos[2].toStdString();
    EXPECT_FALSE(QFileInfo::exists(Salida()));
    EXPECT_FALSE(QFileInfo::exists(Temporal()));
    EXPECT_FALSE(CopiaCreada);

    // The same unreadable folder must also stop the installation, naming it.
    textos.clear();
    Texto(1);
    Carpeta(QString(), true);
    Texto(1);
    form1->botInstalarClick();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("No he podido instalar"))) << textos[1].toStdString();
    EXPECT_TRUE(textos[1].contains(ilegible)) << textos[1].toStdString();
    EXPECT_FALSE(QFileInfo::exists(Escritorio()));
}

TEST_F(CopiaInternet, ElExtractorRechazaUnArchivoQueSaleDeSuCarpeta)
{
    CarpetaTemporal dir;
    const QString programa = dir.ruta(QStringLiteral("Malicioso"));
    QByteArray salida;
    // A Python script builds the program from the stub, with an archive containing an entry that
    // leads out of the destination folder.
    ASSERT_EQ(Ejecutar(QStringLiteral(RUMBORA_PYTHON),
                       {QStringLiteral(RUMBORA_FUENTE "/tests/configura/archivos_hostiles.py"), RutaStub(), programa,
                        QStringLiteral("sale")},
                       &salida),
              0)
        << salida.toStdString();
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(dir.ruta(QStringLiteral("destino/dentro")));
    // The program exits with 1 and names the entry it refused.
    EXPECT_EQ(Ejecutar(programa, {QStringLiteral("--destino"), dir.ruta(QStringLiteral("destino/dentro"))}, &salida), 1);
    EXPECT_TRUE(salida.contains("../fuera-rumbora.txt")) << salida.toStdString();
    // Nothing was written outside the destination folder or inside it.
    EXPECT_FALSE(QFileInfo::exists(dir.ruta(QStringLiteral("destino/fuera-rumbora.txt"))));
    EXPECT_TRUE(QDir(dir.ruta(QStringLiteral("destino/dentro"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // The stub alone carries no archive.
    EXPECT_EQ(Ejecutar(RutaStub(), {QStringLiteral("--destino"), dir.ruta(QStringLiteral("destino/dentro"))}, &salida), 1);
}

// A school that keeps cas/ elsewhere behind a link gets it installed and packed, not silently left out.
TEST_F(CopiaInternet, UnaCarpetaEnlazadaSeInstalaYSeEmpaqueta)
{
    // The whole data tree is recorded before cas is moved away.
    const auto completo = Arbol(p.datos());
    CarpetaTemporal fuera;
    // cas is moved outside and replaced by a link with the same name.
    ASSERT_TRUE(QDir().rename(p.datos() + QStringLiteral("/cas"), fuera.ruta(QStringLiteral("cas"))));
    ASSERT_TRUE(QFile::link(fuera.ruta(QStringLiteral("cas")), p.datos() + QStringLiteral("/cas")));
    Instalar();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("  Fin de la instalación."))) << textos[1].toStdString();
    auto instalado = Arbol(Destino() + QStringLiteral("/rumbora18_19"));
    auto esperado = completo;
    instalado.erase(QStringLiteral("opega92"));
    esperado.erase(QStringLiteral("opega92"));
    // The linked folder was copied as real files, so the installed tree matches the tree recorded
    // before the move.
    EXPECT_EQ(instalado, esperado);

    // The copy made from the linked tree must unpack to the same files.
    HacerYExtraer();
    auto extraido = Arbol(extraida.ruta(QStringLiteral("rumbora18_19")));
    extraido.erase(QStringLiteral("opega92"));
    EXPECT_EQ(extraido, esperado);
}

// A name that the extractor refuses (a backslash, from a PDF a school added) refuses the copy, naming
// the file, before anything is written: no copy is told as made that nobody can unpack.
TEST_F(CopiaInternet, UnNombreQueElExtractorRechazaSeNombraYNoHayCopia)
{
    // The backslash is part of the file's name in this folder.
    const QString pdf = p.datos() + QStringLiteral("/pdf/Ponderacion\\UCM.pdf");
    // Opening for writing creates the file empty. Its contents do not matter.
    ASSERT_TRUE(QFile(pdf).open(QIODevice::WriteOnly));
    Texto(1);
    Texto(1);
    Texto(1);
    form1->BotInternetClick();
    ASSERT_EQ(textos.size(), 3);
    EXPECT_TRUE(textos[2].startsWith(QStringLiteral("No he podido crear RumboraInternet\n\n  ") + pdf + QStringLiteral(": ")))
        << textos[2].toStdString();
    EXPECT_FALSE(textos[2].contains(QStringLiteral("RumboraInternet creado")));
    EXPECT_FALSE(QFileInfo::exists(Salida()));
    EXPECT_FALSE(QFileInfo::exists(Temporal()));
    // Besides the file names, no temporary zip and no CopiaCreada flag remain.
    EXPECT_FALSE(CopiaCreada);
}

// A PDF a school saved with a Latin-1 name is installed, packed and unpacked under the same bytes.
TEST_F(CopiaInternet, UnNombreQueNoEsUtf8SeInstalaYSeEmpaqueta)
{
    const QByteArray nombre = "/pdf/Ponderaci\xf3n UCM.pdf";
    {
        // Written with POSIX calls, from the raw bytes of the path, because the name is not valid
        // UTF-8.
        const int fd = ::open((QFile::encodeName(p.datos()) + nombre).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "pdf", 3), 3);
        ::close(fd);
    }
    // Checks by bytes that the file exists with its 3 bytes of content.
    auto existe = [&](const QString &carpeta) {
        struct stat st {};
        return ::stat((QFile::encodeName(carpeta) + nombre).constData(), &st) == 0 && st.st_size == 3;
    };
    // Qt cannot remove names that are not UTF-8: they go by their bytes when the test ends.
    struct Borrar {
        std::vector<QByteArray> rutas;
        ~Borrar()
        {
            for (const QByteArray &r : rutas)
                ::unlink(r.constData());
        }
    } borrar{{QFile::encodeName(p.datos()) + nombre}};
    Instalar();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[1].startsWith(QStringLiteral("  Fin de la instalación."))) << textos[1].toStdString();
    EXPECT_TRUE(existe(Destino() + QStringLiteral("/rumbora18_19")));
    // Each copy is added to the list as soon as it exists, so the destructor removes all of them.
    borrar.rutas.push_back(QFile::encodeName(Destino() + QStringLiteral("/rumbora18_19")) + nombre);

    HacerYExtraer();
    EXPECT_TRUE(existe(extraida.ruta(QStringLiteral("rumbora18_19"))));
    borrar.rutas.push_back(QFile::encodeName(extraida.ruta(QStringLiteral("rumbora18_19"))) + nombre);
}

// A data file that compresses beyond what the extractor takes is named, before any work, with no bar
// left under the message.
TEST_F(CopiaInternet, UnFicheroQueSeComprimeDemasiadoSeNombraSinBarra)
{
    // 3 MiB of zero bytes, written as a PDF inside the data tree. escribir returns the full path
    // used in the expected message.
    const QString pdf = p.dir.escribir(QStringLiteral("rumbora18_19/pdf/Blanco.pdf"), QByteArray(3 * 1024 * 1024, '\0'));
    Texto(1);
    Texto(1);
    Texto(1);
    form1->BotInternetClick();
    ASSERT_EQ(textos.size(), 3);
    EXPECT_TRUE(textos[2].startsWith(QStringLiteral("No he podido crear RumboraInternet\n\n  ") + pdf +
                                     QStringLiteral(": se comprime demasiado")))
        << textos[2].toStdString();
    EXPECT_FALSE(textos[2].contains(QStringLiteral("rumbora.zip"))) << textos[2].toStdString();
    // The refusal comes before the work starts, so the bar was never shown.
    EXPECT_EQ(barras.back(), -1);
    EXPECT_FALSE(QFileInfo::exists(Salida()));
    EXPECT_FALSE(QFileInfo::exists(Temporal()));
}

// "Salir del programa" while the copy is being written stops it: nothing is finished or written after.
TEST_F(CopiaInternet, SalirDuranteLaCopiaLaDetiene)
{
    bool salido = false;
    // The first change of the bar presses "Salir del programa" once. salido keeps later changes
    // from pressing it again.
    QObject::connect(form1->pbProgress, &QProgressBar::valueChanged, form1, [&] {
        if (!salido) {
            salido = true;
            form1->BotsalClick();
        }
    });
    // Only two answers are queued, since nothing should be shown after the choice.
    Texto(1);
    Texto(1);
    form1->BotInternetClick();
    EXPECT_TRUE(salido);
    EXPECT_EQ(textos.size(), 2); // nothing told after the two questions
    EXPECT_FALSE(QFileInfo::exists(Salida()));
    EXPECT_FALSE(QFileInfo::exists(Temporal()));
    EXPECT_FALSE(CopiaCreada);
}
} // namespace
