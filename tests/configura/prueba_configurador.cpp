// The configurator's window: start-up from the settings record, the configuration panel and its
// writes, the hover help and its gates, the start of the browser, the links and the messages.
#include "abridor.h"
#include "arranque.h"
#include "avisos.h"
#include "aviso.h"
#include "ayudas.h"
#include "carpetas.h"
#include "configura.h"
#include "install.h"
#include "lanzador.h"
#include "modal.h"
#include "etiqueta_sombreada.h"
#include "transicion_rollo.h"
#include "ventana.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QStyle>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace {
// Reference colours compared by exact RGB: maroon marks the chosen option and the help text, navy
// the options left unchosen, and pure red the help's warning line.
const QColor Granate(128, 0, 0);
const QColor AzulMarino(0, 0, 128);
const QColor Rojo(255, 0, 0);

// The WindowText role of the widget's own palette is the colour its text is drawn in, so the tests
// check the palette each handler set without rendering anything.
QColor ColorTexto(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

// The lines of the help text, with the colour and boldness of each.
struct LineaAyuda {
    QString texto;
    QColor color;
    bool negrita;
};
// One entry per block of the document, that is, per paragraph of the help, in order, so an index
// into the result is a line number of the help as shown.
std::vector<LineaAyuda> LineasAyuda(const QTextEdit *e)
{
    std::vector<LineaAyuda> r;
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
        // A block with text takes the format of its first fragment, because the colour and weight
        // live on the characters. An empty block has no fragment and keeps the block's own
        // character format.
        QTextCharFormat f = b.charFormat();
        if (b.begin() != b.end())
            f = b.begin().fragment().charFormat();
        // Any weight from QFont::Bold upward counts as bold, so a heavier weight still passes as
        // negrita.
        r.push_back({b.text(), f.foreground().color(), f.fontWeight() >= QFont::Bold});
    }
    return r;
}

// The recording members collect what the window sends to warnings, modal dialogs, the launcher and
// the opener, and each test reads that back through their g member or mensajes().
struct Configurador : ::testing::Test {
    ProgramaPrueba p;
    HogarTemporal hogar;
    AvisosGrabados avisos;
    ModalGrabado modal;
    LanzadorGrabado lanzador;
    AbridorGrabado abridor;
    CarpetasGrabadas carpetas;
    // Makes TearDown destroy the windows exactly once. Tests that destroy them inside a loop reset
    // it to false themselves.
    bool creado = false;

    // The flag is set before creation, so a start-up that returns false still gets its windows
    // destroyed. SinElFondoElProgramaTermina reads form1 after such a failure.
    bool Crear(const QStringList &argumentos = {})
    {
        creado = true;
        return CrearVentanas(argumentos, p.carpeta());
    }
    void TearDown() override
    {
        if (creado)
            DestruirVentanas();
    }
    // Answers the next modal window with "Si" (1) or "No" (2), keeping what it showed.
    QStringList vistos;
    // Each call queues one action, and the modal recorder answers successive dialogs with the
    // queued actions in order. The returned int becomes that dialog's result.
    void Responder(int respuesta)
    {
        modal.g.acciones.push_back([this, respuesta](QDialog &d) {
            // Only FormVentana is recorded. When Panel1 shows, or the rich text is hidden, its
            // four labels are joined with '|', as in "Has elegido...|- Animación SI|-
            // Català/Valencià|¡El alumno podrá cambiarlo después!". Otherwise the plain text of
            // explica is recorded.
            if (&d == FormVentana)
                vistos << (FormVentana->Panel1->isVisible() || !FormVentana->explica->isVisibleTo(FormVentana)
                               ? FormVentana->l0->text() + QLatin1Char('|') + FormVentana->l1->text() + QLatin1Char('|') +
                                     FormVentana->l2->text() + QLatin1Char('|') + FormVentana->l3->text()
                               : FormVentana->explica->toPlainText());
            return respuesta;
        });
    }
};

TEST_F(Configurador, ArrancaConElIdiomaYLaAnimacionDelRegistro)
{
    // The second argument is the record's animation and the third its language, as the assertions
    // below show: 0 leaves animation off and 2 selects Galego.
    p.Llenar("IES Ribeira do Mi\xf1o", 0, 2);
    // The manufacturer site is given with a trailing slash, which start-up strips: SitioFabricante
    // is read back without it. The RegistroTitulos key beside it must not disturb that reading.
    p.dir.escribir(QStringLiteral("rumbora18_19/direcciones"),
                   "RegistroTitulos=https://otro.es\r\nSitioFabricante=https://www.ejemplo.es/\r\n");
    ASSERT_TRUE(Crear());
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    EXPECT_FALSE(form1->TerminarPrograma);
    EXPECT_EQ(form1->LabelCentro->text(), QStringLiteral("IES Ribeira do Miño"));
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("Asistente de instalación de ProgramaRumbora18_19"));
    // Fixed layout. The window is 1024 x 768, and BitBtn3 sits 3 pixels in from the configuration
    // panel's right edge and 2 pixels from its top.
    EXPECT_EQ(form1->size(), QSize(1024, 768));
    EXPECT_EQ(form1->PanelInicio->geometry(), QRect(160, 144, 700, 462));
    EXPECT_EQ(form1->panelConfigu->geometry(), QRect(160, 172, 700, 490));
    EXPECT_EQ(form1->PanelActualiza->pos(), QPoint(480, 184));
    EXPECT_EQ(form1->BitBtn3->geometry().right(), form1->panelConfigu->width() - 3);
    EXPECT_EQ(form1->BitBtn3->y(), 2);
    // isVisibleTo(form1) judges visibility relative to the window, so these checks hold although
    // the window is never shown.
    EXPECT_FALSE(form1->panelConfigu->isVisibleTo(form1));
    EXPECT_FALSE(form1->pbProgress->isVisibleTo(form1));

    // Language 2: Galego chosen and maroon, the others navy.
    EXPECT_EQ(Idioma, 2);
    EXPECT_TRUE(form1->gal->isChecked());
    EXPECT_FALSE(form1->cas->isChecked() || form1->cat->isChecked() || form1->eus->isChecked());
    EXPECT_EQ(ColorTexto(form1->gal), Granate);
    for (QRadioButton *r : {form1->cas, form1->cat, form1->eus})
        EXPECT_EQ(ColorTexto(r), AzulMarino) << r->text().toStdString();
    EXPECT_EQ(form1->LabelIdioma->text(), QStringLiteral("Galego"));
    // Animation 0: "NO" chosen, maroon at 9 points, "SI" navy at 6.
    EXPECT_FALSE(Animacion);
    EXPECT_TRUE(form1->no->isChecked());
    EXPECT_FALSE(form1->si->isChecked());
    EXPECT_EQ(ColorTexto(form1->no), Granate);
    // Pixel sizes are derived from points through PuntosAPixeles. The chosen option grows to 9
    // points and the other shrinks to 6, on top of the colour change.
    EXPECT_EQ(form1->no->font().pixelSize(), PuntosAPixeles(9));
    EXPECT_EQ(ColorTexto(form1->si), AzulMarino);
    EXPECT_EQ(form1->si->font().pixelSize(), PuntosAPixeles(6));
    EXPECT_EQ(form1->LabelAnima->text(), QStringLiteral("Animación NO"));

    EXPECT_EQ(SitioFabricante, QStringLiteral("https://www.ejemplo.es"));
    EXPECT_EQ(form1->ButWebRu->text(), SitioFabricante);
    // The school-year label shares LabelRu1's tooltip, and that tooltip stays 10000 ms.
    EXPECT_EQ(form1->LabelRu3->text(), QStringLiteral("2018/19"));
    EXPECT_EQ(form1->LabelRu3->toolTip(), form1->LabelRu1->toolTip());
    EXPECT_EQ(form1->LabelRu1->toolTipDuration(), 10000);
    // The background is the tiled picture: its marked corner pixel repeats every 8 x 6 pixels.
    EXPECT_EQ(form1->ImageTodo->lienzo.pixelColor(0, 0), QColor(250, 0, 0));
    EXPECT_EQ(form1->ImageTodo->lienzo.pixelColor(8 * 100, 6 * 100), QColor(250, 0, 0));
    EXPECT_EQ(form1->ImageTodo->lienzo.pixelColor(8 * 100 + 1, 6 * 100), QColor(10, 120, 40));
    EXPECT_FALSE(CopiaCreada);
    // Start-up also builds the message window FormVentana, titled "Rumbora".
    EXPECT_EQ(FormVentana->windowTitle(), QStringLiteral("Rumbora"));
}

// The download progress strip at the foot of the menu stays on screen after a download: it must
// leave the menu's own controls uncovered.
TEST_F(Configurador, LaBarraDeDescargaNoTapaElMenu)
{
    p.Llenar("IES", 1, 0);
    ASSERT_TRUE(Crear());
    // The strip begins 30 pixels from PanelInicio's left edge and 30 pixels above its bottom, and
    // spans 700 pixels.
    const QRect franja = form1->PanelProgress->geometry();
    EXPECT_EQ(form1->PanelProgress->parentWidget(), form1->PanelInicio);
    EXPECT_EQ(franja.topLeft(), QPoint(30, form1->PanelInicio->height() - 30));
    EXPECT_EQ(franja.width(), 700);
    QWidget *menu[] = {form1->ImageAyuda, form1->LabelIdioma, form1->LabelAnima, form1->pbProgress, form1->explica,
                       form1->BotEjeRu,   form1->botInstalar, form1->BotInternet, form1->ButtonSubirRumbora,
                       form1->BotActualizar_1, form1->BotComprar_1, form1->ButWebRu, form1->BotCon, form1->Botsal};
    for (QWidget *w : menu) {
        // Every control must be a child of PanelInicio for its geometry to share the strip's
        // coordinates. The ASSERT stops the loop instead of comparing rectangles measured from
        // different origins.
        ASSERT_EQ(w->parentWidget(), form1->PanelInicio) << w->objectName().toStdString();
        EXPECT_FALSE(franja.intersects(w->geometry())) << w->objectName().toStdString();
    }
    // Nor does the help icon, moved by one pixel under the pointer.
    form1->ImageAyudaMouseMove();
    EXPECT_FALSE(franja.intersects(form1->ImageAyuda->geometry()));
}

// The update panels open over the menu's right half: the menu buttons stay whole beside them, the
// hover help is hidden whole under them, the help icon and the work progress stay in sight; texts
// stand out from the panels; every caption fits its button.
TEST_F(Configurador, LosPanelesDeActualizacionSobreElMenu)
{
    p.Llenar("IES", 1, 0);
    ASSERT_TRUE(Crear());
    // Buttons nested in PanelInicio are mapped to form1 coordinates so they can be compared with
    // the panels' geometry, which is taken as the window's.
    auto enVentana = [](QWidget *w) { return QRect(w->mapTo(form1, QPoint(0, 0)), w->size()); };
    QPushButton *botones[] = {form1->BotEjeRu, form1->botInstalar, form1->BotInternet, form1->ButtonSubirRumbora,
                              form1->BotActualizar_1, form1->BotComprar_1, form1->ButWebRu, form1->BotCon,
                              form1->Botsal};
    for (QFrame *panel : {form1->PanelActualiza, form1->PanelComprar}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        const QRect zona = panel->geometry();
        for (QPushButton *b : botones)
            EXPECT_FALSE(zona.intersects(enVentana(b))) << b->objectName().toStdString();
        // The hover title and the help text must lie wholly inside each panel. Intersecting is not
        // enough: no part of them may peek out.
        for (QWidget *w : {static_cast<QWidget *>(form1->labelEle), static_cast<QWidget *>(form1->explica)})
            EXPECT_TRUE(zona.contains(enVentana(w))) << w->metaObject()->className();
        for (QWidget *w : {static_cast<QWidget *>(form1->ImageAyuda), static_cast<QWidget *>(form1->pbProgress)})
            EXPECT_FALSE(zona.intersects(enVentana(w))) << w->objectName().toStdString();
    }
    // Texts written on the panels' green are white.
    for (QLabel *l : {form1->LabelIdioma, form1->LabelAnima, form1->LabelcambioIdioma, form1->LabelActualiza,
                      form1->LabelCompra, form1->lblSize})
        EXPECT_EQ(ColorTexto(l), QColor(Qt::white)) << l->objectName().toStdString();
    // The caption and a margin on each side.
    for (QPushButton *b : form1->findChildren<QPushButton *>())
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 12, b->width()) << b->text().toStdString();
}

// Every label, button and rich text of the window is written in Verdana; buttons and rich texts show
// the hand cursor.
TEST_F(Configurador, FuentesYCursoresDeLaVentana)
{
    p.Llenar("IES", 1, 0);
    ASSERT_TRUE(Crear());
    // Families are compared as std::string so a failure prints the names readably.
    const std::string verdana = "Verdana";
    for (QLabel *l : form1->findChildren<QLabel *>())
        EXPECT_EQ(l->font().family().toStdString(), verdana) << l->text().toStdString();
    for (QPushButton *b : form1->findChildren<QPushButton *>()) {
        EXPECT_EQ(b->font().family().toStdString(), verdana) << b->text().toStdString();
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->text().toStdString();
    }
    EXPECT_EQ(form1->explica->font().family().toStdString(), verdana);
    // The cursor of a QTextEdit is read from its viewport, the widget the pointer actually moves
    // over.
    EXPECT_EQ(form1->explica->viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Configurador, ElArgumentoASoloEnMayuscula)
{
    // Only "A" as the sole argument brings the update message. Lowercase "a", no arguments, or "A"
    // after "B" bring none.
    struct Caso {
        QStringList argumentos;
        bool aviso;
    } casos[] = {{{QStringLiteral("A")}, true}, {{QStringLiteral("a")}, false}, {{}, false},
                 {{QStringLiteral("B"), QStringLiteral("A")}, false}};
    p.Llenar("IES", 1, 0);
    for (const Caso &c : casos) {
        // Recorded messages are cleared and the windows rebuilt for each case, so every case sees
        // only its own start-up.
        avisos.g.mensajes.clear();
        ASSERT_TRUE(Crear(c.argumentos));
        EXPECT_EQ(avisos.mensajes(), c.aviso ? QStringList{QStringLiteral("Programa Rumbora actualizado")} : QStringList{})
            << c.argumentos.join(' ').toStdString();
        DestruirVentanas();
        creado = false;
    }
}

TEST_F(Configurador, SinRegistroArrancaVacioYNoLoEscribe)
{
    // The record would give language 3, but its file is removed before start-up. The program still
    // starts, warns of missing files, and falls back to an empty centre, animation off and
    // Castilian.
    p.Llenar("IES", 1, 3);
    QFile::remove(p.opega());
    ASSERT_TRUE(Crear());
    EXPECT_EQ(avisos.mensajes(), QStringList{QStringLiteral("El programa no funcionará correctamente. Faltan ficheros.")});
    EXPECT_EQ(form1->LabelCentro->text(), QString());
    EXPECT_EQ(form1->LabelAnima->text(), QStringLiteral("Animación NO"));
    EXPECT_TRUE(form1->cas->isChecked());
    EXPECT_EQ(form1->LabelIdioma->text(), QStringLiteral("Castellano"));

    // "OK" writes nothing: an empty record must never replace a school's settings.
    Responder(1);
    form1->ButtonGrabarClick();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("no grabado")});
    EXPECT_FALSE(QFileInfo::exists(p.opega()));
}

TEST_F(Configurador, SinElFondoElProgramaTermina)
{
    p.Llenar("IES", 1, 0);
    // Without the background file "parte", CrearVentanas returns false and sets TerminarPrograma,
    // with the same warning as a missing record.
    QFile::remove(p.datos() + QStringLiteral("/parte"));
    EXPECT_FALSE(Crear());
    EXPECT_TRUE(form1->TerminarPrograma);
    EXPECT_EQ(avisos.mensajes(), QStringList{QStringLiteral("El programa no funcionará correctamente. Faltan ficheros.")});
}

TEST_F(Configurador, OkCambiaSoloLosBytesDeIdiomaYAnimacion)
{
    p.Llenar("IES Txantxiku", 1, 0);
    // The snapshot is taken before the window opens. The file is then rewritten with byte 70
    // changed, so a save that kept only the bytes read at start-up would lose the 'Z'.
    const QByteArray antes = p.Registro();
    ASSERT_TRUE(Crear());
    form1->BotConClick();
    EXPECT_TRUE(form1->panelConfigu->isVisibleTo(form1));
    // Meanwhile the browser changes a byte of its own: the write keeps it.
    QByteArray antesOk = antes;
    antesOk[70] = 'Z';
    {
        QFile f(p.opega());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antesOk);
    }
    form1->eusClick();
    EXPECT_EQ(form1->LabelIdioma->text(), QStringLiteral("Euskera"));
    EXPECT_EQ(ColorTexto(form1->eus), Granate);
    EXPECT_EQ(ColorTexto(form1->cas), AzulMarino);
    form1->ButtonGrabarClick();
    // Success is seen as no modal dialog at all, since a failed save shows the "no grabado"
    // window.
    EXPECT_TRUE(modal.g.dialogos.isEmpty()); // no "no grabado"
    EXPECT_FALSE(form1->panelConfigu->isVisibleTo(form1));
    QByteArray esperado = antesOk;
    // The radio order cas, cat, gal, eus gives the indices 0 to 3, so Euskera writes 3 into the
    // language byte.
    esperado[centro::PosIdioma] = 3;
    EXPECT_EQ(p.Registro(), esperado);

    // Animation off as well: bytes 52 and 58, nothing else.
    form1->noClick();
    EXPECT_EQ(form1->LabelAnima->text(), QStringLiteral("Animación NO"));
    form1->ButtonGrabarClick();
    // The first save's language byte 3 stays in the expected record. The second save changes only
    // the animation byte, from 1 to 0.
    esperado[centro::PosAnimacion] = 0;
    EXPECT_EQ(p.Registro(), esperado);
}

TEST_F(Configurador, UnIdiomaFueraDeRangoNoEligeNadaYSeConserva)
{
    // Language 7 is outside 0 to 3. No radio is checked and the label keeps the generic "Idioma".
    p.Llenar("IES", 1, 7);
    const QByteArray antes = p.Registro();
    ASSERT_TRUE(Crear());
    for (QRadioButton *r : {form1->cas, form1->cat, form1->gal, form1->eus})
        EXPECT_FALSE(r->isChecked()) << r->text().toStdString();
    EXPECT_EQ(form1->LabelIdioma->text(), QStringLiteral("Idioma"));
    form1->ButtonGrabarClick();
    // Saving with no language chosen leaves the record byte for byte as it was, so the
    // out-of-range 7 survives.
    EXPECT_EQ(p.Registro(), antes);
}

TEST(RegistroProtegido, SeLeePeroNoSeGraba)
{
    // Root ignores file permissions: the program then runs as an unprivileged user.
    const bool root = ::geteuid() == 0;
    // runuser is searched for only in /usr/sbin and /sbin, not in PATH.
    const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"),
                                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (root && runuser.isEmpty())
        GTEST_SKIP() << "running as root without runuser: a write-protected file cannot be tested";
    ProgramaPrueba p;
    p.Llenar("IES Protegido", 1, 0);
    // The program runs in a separate process, the copied helper. It prints what it saw as
    // "key:value" lines, checked below.
    const QString ayudante = p.dir.ruta(QStringLiteral("ayudante"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(RUMBORA_AYUDANTE_REGISTRO), ayudante));
    const auto lectura = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto paso = lectura | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // Folders and the helper get read and execute for everyone, so the user nobody can reach them.
    // The record and the background file become read-only.
    for (const QString &r : {p.dir.ruta(), p.datos(), ayudante})
        QFile::setPermissions(r, paso);
    for (const QString &r : {p.opega(), p.datos() + QStringLiteral("/parte")})
        QFile::setPermissions(r, lectura);
    // The data folder is writable for everyone, so only the file's own protection stops the write.
    QFile::setPermissions(p.datos(), paso | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    const QByteArray antes = p.Registro();
    QByteArray salida;
    // Root runs the helper as nobody through runuser; any other user runs it directly. Ejecutar
    // returns the exit code and fills salida with the output.
    const int r = root ? Ejecutar(runuser, {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), ayudante,
                                            p.carpeta()},
                                  &salida)
                       : Ejecutar(ayudante, {p.carpeta()}, &salida);
    ASSERT_EQ(r, 0) << salida.toStdString();
    EXPECT_TRUE(salida.contains("soloLectura:1\n")) << salida.toStdString();
    EXPECT_TRUE(salida.contains("centro:IES Protegido\n")) << salida.toStdString();
    EXPECT_TRUE(salida.contains("ventana:no grabado\n")) << salida.toStdString();
    EXPECT_EQ(p.Registro(), antes);
    // The data folder goes back to owner-only writing once the checks are done.
    QFile::setPermissions(p.datos(), paso | QFile::WriteOwner);
}

TEST_F(Configurador, EjecutarElRumboraPasaAnimacionEIdioma)
{
    // Each case pairs the animation flag and the radio index with the launch arguments: "S" or
    // "N", then the index as a digit.
    struct Caso {
        int animacion, idioma;
        QStringList argumentos;
    } casos[] = {{1, 1, {QStringLiteral("S"), QStringLiteral("1")}},
                 {0, 0, {QStringLiteral("N"), QStringLiteral("0")}},
                 {1, 3, {QStringLiteral("S"), QStringLiteral("3")}}};
    p.Llenar("IES", 0, 0);
    ASSERT_TRUE(Crear());
    for (const Caso &c : casos) {
        lanzador.g.llamadas.clear();
        if (c.animacion)
            form1->siClick();
        else
            form1->noClick();
        // click() on a radio goes through its signal to the handler, while siClick and noClick are
        // called directly. Both paths must leave the same choice.
        QRadioButton *r[] = {form1->cas, form1->cat, form1->gal, form1->eus};
        r[c.idioma]->click();
        form1->BotEjeRu->click();
        // Exactly one launch per click. Each case clears the calls first so the count is its own.
        ASSERT_EQ(lanzador.g.llamadas.size(), 1u);
        // The browser is the program folder's path with "RumboraWindows18_19" appended directly.
        EXPECT_EQ(lanzador.g.llamadas[0].programa, p.carpeta() + QStringLiteral("RumboraWindows18_19"));
        EXPECT_EQ(lanzador.g.llamadas[0].argumentos, c.argumentos);
    }
    // A browser that cannot start is not reported.
    lanzador.g.resultados.push_back(false);
    form1->BotEjeRuClick();
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    EXPECT_TRUE(modal.g.dialogos.isEmpty());
}

TEST_F(Configurador, EnlacesDelFabricante)
{
    p.Llenar("IES", 1, 0);
    p.dir.escribir(QStringLiteral("rumbora18_19/direcciones"), "SitioFabricante=https://www.ejemplo.es\r\n");
    ASSERT_TRUE(Crear());
    form1->ButWebRuClick();
    form1->ImageAyudaClick();
    // Both links are built on the site without a trailing slash, in click order: the form first,
    // then the tutor.
    EXPECT_EQ(abridor.g.urls, (QStringList{QStringLiteral("https://www.ejemplo.es/ru/formulario.htm"),
                                           QStringLiteral("https://www.ejemplo.es/ru/tutor")}));
    form1->BotPonderarClick();
    // The weighting button opens the local file "pdf" in the data folder as a document, not as a
    // URL.
    EXPECT_EQ(abridor.g.documentos, QStringList{p.datos() + QStringLiteral("/pdf")});
    form1->ButtonSubirRumboraClick();
    EXPECT_EQ(avisos.mensajes(),
              QStringList{QStringLiteral("¡ POR MOTIVOS DE SEGURIDAD - NO ES POSIBLE SUBIR EL RUMBORA AL BLOG !")});
}

TEST_F(Configurador, SinSitioSeguroLosEnlacesNoHacenNada)
{
    struct Caso {
        QByteArray linea;
    } casos[] = {{"SitioFabricante=\r\n"}, {"SitioFabricante=http://www.ejemplo.es\r\n"},
                 {"SitioFabricante=ftp://x.es\r\n"}, {""}};
    p.Llenar("IES", 1, 0);
    for (const Caso &c : casos) {
        // The addresses file is removed before each case so the previous case's file cannot leak
        // into the next.
        QFile::remove(p.datos() + QStringLiteral("/direcciones"));
        if (!c.linea.isEmpty())
            p.dir.escribir(QStringLiteral("rumbora18_19/direcciones"), c.linea);
        ASSERT_TRUE(Crear());
        // A rejected site leaves the button caption empty, and neither link opens a URL.
        EXPECT_EQ(form1->ButWebRu->text(), QString()) << c.linea.toStdString();
        form1->ButWebRu->click();
        form1->ImageAyudaClick();
        EXPECT_TRUE(abridor.g.urls.isEmpty()) << c.linea.toStdString();
        DestruirVentanas();
        creado = false;
    }
}

TEST_F(Configurador, LaAyudaSeEscribeUnaVezPorVisitaSegunSuPuerta)
{
    p.Llenar("IES", 1, 0);
    ASSERT_TRUE(Crear());
    // A real pointer move over the button reaches the help.
    QMouseEvent mover(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(form1->botInstalar, &mover);
    EXPECT_EQ(form1->labelEle->text(), QStringLiteral("Instalar en Ordenador"));
    const QString instalar = form1->explica->toPlainText();
    EXPECT_TRUE(instalar.startsWith(QStringLiteral("Pincha aquí para...\n\n - Instalar el Rumbora ...")));

    // Straight onto the next button of gate B: the first text stays.
    form1->BotonMouseMove(form1->BotInternet);
    EXPECT_EQ(form1->explica->toPlainText(), instalar);
    EXPECT_EQ(form1->labelEle->text(), QStringLiteral("Instalar en Ordenador"));
    // A button of gate A still answers.
    form1->BotonMouseMove(form1->BotEjeRu);
    EXPECT_EQ(form1->labelEle->text(), QStringLiteral("Ejecutar el Rumbora"));

    // Over the background: both gates open and the help is cleared.
    form1->ImageTodoMouseMove();
    EXPECT_EQ(form1->explica->toPlainText(), QString());
    EXPECT_EQ(form1->labelEle->text(), QString());
    form1->BotonMouseMove(form1->BotInternet);
    EXPECT_EQ(form1->labelEle->text(), QStringLiteral("Internet - Hacer copias"));
    const auto lineas = LineasAyuda(form1->explica);
    // With no copy made, the Internet help has 11 lines. The warning on the tenth line is red and
    // bold, while the line two above it is maroon and not bold.
    ASSERT_EQ(lineas.size(), 11u);
    EXPECT_EQ(lineas[0].texto, QStringLiteral("Pincha aquí para..."));
    EXPECT_EQ(lineas[0].color, Granate);
    EXPECT_EQ(lineas[3].texto, QStringLiteral(" - o para \"colgarla\" en Internet."));
    EXPECT_EQ(lineas[9].texto, QStringLiteral("   ¡¡ Todavía no ha sido creado !!"));
    EXPECT_EQ(lineas[9].color, Rojo);
    EXPECT_TRUE(lineas[9].negrita);
    EXPECT_FALSE(lineas[7].negrita);
    EXPECT_EQ(lineas[7].color, Granate);

    // The menu panel opens the gates without clearing; the help icon clears and moves by one pixel.
    form1->PanelInicioMouseMove();
    EXPECT_EQ(form1->labelEle->text(), QStringLiteral("Internet - Hacer copias"));
    // The help icon shifts by (1, 1) under the pointer, and the next pass over the menu panel puts
    // it back.
    const QPoint pos = form1->ImageAyuda->pos();
    form1->ImageAyudaMouseMove();
    EXPECT_EQ(form1->ImageAyuda->pos(), pos + QPoint(1, 1));
    EXPECT_EQ(form1->explica->toPlainText(), QString());
    form1->PanelInicioMouseMove();
    EXPECT_EQ(form1->ImageAyuda->pos(), pos);
    // "Salir del programa" opens the gates and clears too.
    form1->BotonMouseMove(form1->ButWebRu);
    EXPECT_EQ(form1->labelEle->text(), QString());
    EXPECT_TRUE(form1->explica->toPlainText().contains(QStringLiteral(" Acceso Centros docentes")));
    form1->BotonMouseMove(form1->Botsal);
    EXPECT_EQ(form1->explica->toPlainText(), QString());
    EXPECT_TRUE(form1->PuertaA && form1->PuertaB);
}

TEST_F(Configurador, LasLineasDeAyudaConSusColoresYNegritas)
{
    p.Llenar("IES", 1, 0);
    ASSERT_TRUE(Crear());
    // Passing over the background first opens the gates and clears the help, so each button writes
    // its help afresh.
    auto ayuda = [](QPushButton *b) {
        form1->ImageTodoMouseMove();
        form1->BotonMouseMove(b);
        return LineasAyuda(form1->explica);
    };
    auto ejecutar = ayuda(form1->BotEjeRu);
    ASSERT_EQ(ejecutar.size(), 6u);
    EXPECT_EQ(ejecutar[0].color, QColor(Qt::black));
    EXPECT_EQ(ejecutar[2].texto, QStringLiteral(" ... Acceder al programa Rumbora."));
    EXPECT_EQ(ejecutar[2].color, Granate);
    // The help is drawn at 10 points.
    EXPECT_EQ(form1->explica->font().pixelSize(), PuntosAPixeles(10));

    // The configuration help tells about the language only when it is not Castilian.
    EXPECT_EQ(ayuda(form1->BotCon).size(), 9u);
    form1->catClick();
    auto con = ayuda(form1->BotCon);
    ASSERT_EQ(con.size(), 12u);
    EXPECT_EQ(con[4].texto, QStringLiteral("  El cambio de idioma sólo afecta al Rumbora. "));

    auto actualizar = ayuda(form1->BotActualizar_1);
    ASSERT_EQ(actualizar.size(), 9u);
    EXPECT_FALSE(actualizar[0].negrita);
    EXPECT_EQ(actualizar[0].color, QColor(Qt::black));
    EXPECT_TRUE(actualizar[1].negrita);
    EXPECT_EQ(actualizar[1].color, Granate);
    EXPECT_FALSE(actualizar[3].negrita);

    // The site is set directly, and the purchase help copies it, indented, into its tenth line.
    SitioFabricante = QStringLiteral("https://www.ejemplo.es");
    auto comprar = ayuda(form1->BotComprar_1);
    ASSERT_EQ(comprar.size(), 11u);
    EXPECT_TRUE(comprar[6].negrita);
    EXPECT_EQ(comprar[6].texto, QStringLiteral(" Importante ..."));
    EXPECT_FALSE(comprar[7].negrita);
    EXPECT_EQ(comprar[9].texto, QStringLiteral("          https://www.ejemplo.es"));

    auto subir = ayuda(form1->ButtonSubirRumbora);
    ASSERT_EQ(subir.size(), 13u);
    EXPECT_EQ(subir[0].color, Granate);
    EXPECT_EQ(subir[4].texto, QStringLiteral(" Google lo calificó como posible \"malware\""));

    // With a copy made, the Internet help has no warning.
    CopiaCreada = true;
    EXPECT_EQ(ayuda(form1->BotInternet).size(), 8u);
}

TEST_F(Configurador, ElPanelDeConfiguracionSeEnrollaYDesenrolla)
{
    p.Llenar("IES", 1, 0);
    ASSERT_TRUE(Crear());
    form1->BotCon->click();
    EXPECT_TRUE(form1->panelConfigu->isVisibleTo(form1));
    ASSERT_TRUE(form1->rollo->EnMarcha());
    // At 250 ms the new part is 175 of the panel's 700 pixels, a quarter, growing from the left.
    // Setting 1000 ms ends the run.
    form1->rollo->Animacion()->setCurrentTime(250);
    EXPECT_EQ(form1->rollo->ParteNueva(), QRect(0, 0, 175, 490));
    form1->rollo->Animacion()->setCurrentTime(1000);
    EXPECT_FALSE(form1->rollo->EnMarcha());

    form1->ButRetroConf->click();
    EXPECT_FALSE(form1->panelConfigu->isVisibleTo(form1));
    ASSERT_TRUE(form1->rollo2->EnMarcha());
    form1->rollo2->Animacion()->setCurrentTime(500);
    // Rolling up, at 500 ms the new part is the right half: x 350, width 350.
    EXPECT_EQ(form1->rollo2->ParteNueva(), QRect(350, 0, 350, 490));

    // The panel is shown or hidden at once, and only then does the matching animation, Abajo or
    // Arriba, run.
    form1->MostrarPanelAbajo(form1->PanelActualiza);
    EXPECT_TRUE(form1->PanelActualiza->isVisibleTo(form1));
    EXPECT_TRUE(form1->Abajo->EnMarcha());
    form1->OcultarPanelArriba(form1->PanelActualiza);
    EXPECT_FALSE(form1->PanelActualiza->isVisibleTo(form1));
    EXPECT_TRUE(form1->Arriba->EnMarcha());
}

TEST_F(Configurador, ConfirmarEleccionMuestraLoElegido)
{
    // The record gives animation on and language 1, Catalan. The first dialog is answered "Si", so
    // the call returns true.
    p.Llenar("IES", 1, 1);
    ASSERT_TRUE(Crear());
    Responder(1);
    EXPECT_TRUE(ConfirmarEleccion());
    Responder(2);
    form1->noClick();
    // Language 9 has no name, so that line of the dialog stays empty. The "No" answer makes
    // ConfirmarEleccion return false.
    Idioma = 9;
    EXPECT_FALSE(ConfirmarEleccion());
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Has elegido...|- Animación SI|- Català/Valencià|¡El alumno podrá cambiarlo después!"),
                                   QStringLiteral("Has elegido...|- Animación NO||¡El alumno podrá cambiarlo después!")}));
    EXPECT_TRUE(FormVentana->BotNo->isVisibleTo(FormVentana));
    // "Si" and "No" side by side in the middle of the window; "Si" alone in the middle.
    const int medio = FormVentana->width() / 2;
    EXPECT_LT(FormVentana->BotSi->geometry().right(), medio);
    EXPECT_GT(FormVentana->BotNo->x(), medio);
    // right() is x + width - 1, hence the -1. For example, with a middle at 200, BotSi's right
    // edge at 189 and BotNo at 210, each gap is 10.
    EXPECT_EQ(FormVentana->BotNo->x() - medio, medio - FormVentana->BotSi->geometry().right() - 1);
    Responder(1);
    // A carriage return in the text becomes a line break. The false argument shows "Si" alone,
    // centred within one pixel.
    EXPECT_TRUE(VentanaTexto(QStringLiteral("uno\rdos"), false));
    EXPECT_EQ(vistos.last(), QStringLiteral("uno\ndos"));
    EXPECT_FALSE(FormVentana->BotNo->isVisibleTo(FormVentana));
    EXPECT_LE(std::abs(FormVentana->BotSi->geometry().center().x() - medio), 1);
    // Closing the window without "Si" is not a yes.
    EXPECT_FALSE(VentanaTexto(QStringLiteral("x"), true));
}

TEST_F(Configurador, SalirYCerrar)
{
    p.Llenar("IES", 1, 0);
    ASSERT_TRUE(Crear());
    EXPECT_FALSE(form1->Cancelar);
    form1->show();
    form1->close();
    // Closing the window sets Cancelar. A progress report still moves the bar to the given value,
    // and the callback answers true.
    EXPECT_TRUE(form1->Cancelar);
    EXPECT_TRUE(form1->ArchiverOverallProgress(50, ArchivoZip::Fase::Proceso));
    EXPECT_EQ(form1->pbProgress->value(), 50);
}

TEST_F(Configurador, CopiaCreadaSegunLaFechaDeLaActualizacion)
{
    p.Llenar("IES", 1, 0);
    const QString copia = p.dir.escribir(QStringLiteral("RumboraInternet"), "x");
    const QString actualiza = p.dir.escribir(QStringLiteral("rumbora18_19/actualiza"), "5\r\n");
    struct Caso {
        int segundosCopia;
        bool creada;
    } casos[] = {{-100, false}, {0, true}, {100, true}};
    // Times lie a day in the past. A copy 100 seconds older than the update file is not counted;
    // the same moment or newer is.
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    for (const Caso &c : casos) {
        QFile fa(actualiza), fc(copia);
        // setFileTime needs an open file, hence the ReadWrite opens, which also leave the contents
        // as they are.
        ASSERT_TRUE(fa.open(QIODevice::ReadWrite) && fc.open(QIODevice::ReadWrite));
        fa.setFileTime(base, QFileDevice::FileModificationTime);
        fc.setFileTime(base.addSecs(c.segundosCopia), QFileDevice::FileModificationTime);
        fa.close();
        fc.close();
        ASSERT_TRUE(Crear());
        EXPECT_EQ(CopiaCreada, c.creada) << c.segundosCopia;
        DestruirVentanas();
        creado = false;
    }
    // Without the update file, an existing copy counts as made.
    QFile::remove(actualiza);
    ASSERT_TRUE(Crear());
    EXPECT_TRUE(CopiaCreada);
}
// The work buttons switched off during a download look off: the skin's colours hold for enabled buttons
// only, a disabled one is drawn paler with grey text.
TEST_F(Configurador, UnBotonApagadoSeVeApagado)
{
    // The style and palette are saved because AplicarPiel changes them for the whole application.
    // They are restored at the end so later tests see the old look.
    const QString estiloAntes = QApplication::style()->name();
    const QPalette paletaAntes = QApplication::palette();
    AplicarPiel();
    p.Llenar("IES", 1, 0);
    ASSERT_TRUE(Crear());
    QPushButton *b = form1->BotActualizar_1;
    const QImage encendido = b->grab().toImage();
    b->setEnabled(false);
    const QImage apagado = b->grab().toImage();
    b->setEnabled(true);
    // The grabbed images must differ, so a disabled button is actually drawn differently, not only
    // given different palette entries.
    EXPECT_NE(encendido, apagado);
    const QPalette &pal = b->palette();
    EXPECT_NE(pal.color(QPalette::Disabled, QPalette::ButtonText), pal.color(QPalette::Active, QPalette::ButtonText));
    EXPECT_NE(pal.color(QPalette::Disabled, QPalette::Button), pal.color(QPalette::Active, QPalette::Button));
    QApplication::setStyle(estiloAntes);
    QApplication::setPalette(paletaAntes);
}

} // namespace
