// Program start, the welcome window and the main window.
#include "avisos.h"
#include "boton_degradado.h"
#include "carpeta_prueba.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "cuestionarios/profe.h"
#include "cuestionarios/profe_datos.h"
#include "comun/form4.h"
#include "cuestionarios/formcon.h"
#include "datos.h"
#include "etiqueta.h"
#include "imagen.h"
#include "principal/arranque.h"
#include "principal/bienvenida.h"
#include "principal/creacion.h"
#include "principal/form5.h"
#include "principal/tform0.h"
#include "fp/catalogo.h"
#include "fp/certifica.h"
#include "fp/form8.h"
#include "fp/motor_fp.h"
#include "fp/certifica_lista.h"
#include "fp/estadisticas.h"
#include "fp/fini_pro.h"
#include "fp/motor_fp.h"
#include "grados/form1.h"
#include "grados/form_est_gra.h"
#include "datos_cuestionarios.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/flomce.h"
#include "soporte.h"
#include "vistas_prueba.h"

#include "fp/form3.h"
#include "fp/motor_fp.h"
#include "datos_cuestionarios.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <functional>

namespace {

// Returns an image of the given size filled with one colour, so any pixel of a frame shows which
// frame is on screen.
QImage Color(QSize tam, QColor c)
{
    QImage i(tam, QImage::Format_ARGB32_Premultiplied);
    i.fill(c);
    return i;
}

// The hue is i * 40 degrees at full saturation and value 200. For the eight walker frames, i =
// 0..7 gives hues 0 to 280, each one different. Converting through rgb() makes the colour a plain
// RGB QColor, so it compares equal to the colours that pixelColor reads back from images.
QColor ColorFrame(int i) { return QColor(QColor::fromHsv(i * 40, 255, 200).rgb()); }

// Whole start on a temporary data folder, without pauses; the windows are freed at the end.
class Programa : public ::testing::Test {
protected:
    // Writes the test data folder under dir, with options o, then runs the whole start on it. The
    // result goes into iniciado, which the tests then check.
    void Iniciar(const OpcionesCarpetaPrueba &o = {})
    {
        EscribirCarpetaPrueba(dir.ruta(QStringLiteral("prog")), o);
        // The false second argument is passed as given. The Programa comment says this start runs
        // without pauses.
        iniciado = IniciarVentanas(dir.ruta(QStringLiteral("prog")), false);
    }
    // The start up to the welcome window, whose windows the test then makes itself.
    void IniciarHastaBienvenida()
    {
        // Writes the default test folder, with no options.
        EscribirCarpetaPrueba(dir.ruta(QStringLiteral("prog")));
        // Clears any termination request left from before, so the data stage starts fresh.
        AnularTerminacion();
        IniciarDatos(dir.ruta(QStringLiteral("prog")));
        // An ASSERT inside a void helper only returns from the helper. Callers must check
        // HasFatalFailure themselves before going on.
        ASSERT_FALSE(ErrorDatos);
        // Only the welcome window is made here. The remaining windows are made by the test itself
        // through CrearVentanas.
        Bienvenida = new TBienvenida;
    }
    // The windows, the termination request and ErrorDatos are program-wide state, so each test
    // resets them for the next one.
    void TearDown() override
    {
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
    }
    // Temporary folder whose "prog" subfolder holds the data the start reads. It lives as long as
    // the fixture.
    CarpetaTemporal dir;
    // Collects the message boxes shown during a test. The tests count or compare them through
    // mensajes().
    AvisosGrabados avisos;
    // What IniciarVentanas returned. It stays false when the test never calls Iniciar.
    bool iniciado = false;
};

} // namespace

// Fixes the creation table: seventeen instance names in this exact order.
TEST(OrdenDeCreacion, VentanasYPausas)
{
    const char *orden[] = {"form0", "Form6",   "Estadisticas", "FormEstGra", "Form7",   "Form1",
                           "Form8", "FormCon", "Form2",        "Form5",      "Form3",   "Form4",
                           "FIniPro", "Certifica", "profe",    "FormCat",    "Flomce"};
    // The size is checked first, so the index loop below never reads past orden.
    ASSERT_EQ(OrdenCreacion.size(), std::size(orden));
    for (std::size_t i = 0; i < OrdenCreacion.size(); ++i) {
        EXPECT_STREQ(OrdenCreacion[i].instancia, orden[i]);
        // A step must have both a creation and a destruction function, or neither. Either one
        // alone would fail here, with the instance name in the message.
        EXPECT_EQ(OrdenCreacion[i].crear == nullptr, OrdenCreacion[i].destruir == nullptr) << orden[i];
    }
}

// Records every creation, bar move and pause that CrearVentanas reports, then checks how they
// interleave.
TEST_F(Programa, BarraDeProgresoYPausas)
{
    IniciarHastaBienvenida();
    // Stops the test if the helper's ASSERT on ErrorDatos failed.
    ASSERT_FALSE(HasFatalFailure());
    // The data stage alone leaves the bar at 5, before any window exists.
    EXPECT_EQ(Bienvenida->ProgressBar1->value(), 5);
    QStringList sucesos;
    QList<int> barraEnPausa;
    // The first callback runs at each pause and records the bar value at that moment. The second
    // receives every event text.
    CrearVentanas(
        Bienvenida, [&]() { barraEnPausa << Bienvenida->ProgressBar1->value(); },
        [&](const QString &s) { sucesos << s; });
    // Windows not yet part of the program have no creation line; the bar and pauses are kept.
    QStringList esperado;
    // Builds the expected creation lines: one "crear <instance>" for each table step with a
    // non-null crear, in table order.
    for (const PasoCreacion &p : OrdenCreacion)
        if (p.crear)
            esperado << QStringLiteral("crear ") + QLatin1String(p.instancia);
    // Takes out only the creation lines, so their order can be compared apart from the bar events.
    QStringList sinCrear = sucesos.filter(QStringLiteral("crear "));
    EXPECT_EQ(sinCrear, esperado);
    QStringList resto;
    // Whatever is not a creation line: the bar moves and the pauses, in the order they happened.
    for (const QString &s : sucesos)
        if (!s.startsWith(QStringLiteral("crear ")))
            resto << s;
    // The bar goes up by 10, from 10 to 100. There are three pauses: after 10, after 60 and after
    // 100.
    EXPECT_EQ(resto, (QStringList{"barra 10", "pausa", "barra 20", "barra 30", "barra 40", "barra 50", "barra 60",
                                  "pausa", "barra 70", "barra 80", "barra 90", "barra 100", "pausa"}));
    // Each pause sees the bar already moved, as shown by the values 10, 60 and 100.
    EXPECT_EQ(barraEnPausa, (QList<int>{10, 60, 100}));
    // form0 is created before the bar first moves.
    EXPECT_LT(sucesos.indexOf(QStringLiteral("crear form0")), sucesos.indexOf(QStringLiteral("barra 10")));
    // The search starts at index 3. That is past the first pause when the list opens with "crear
    // form0", "barra 10", "pausa". The match found is the next pause, which must come right after
    // Form4's creation.
    EXPECT_EQ(sucesos.indexOf(QStringLiteral("crear Form4")) + 1, sucesos.indexOf(QStringLiteral("pausa"), 3))
        << "after the shared prompt: a pause, then 70";
    // Both the first and a late window of the table are left in their globals.
    EXPECT_NE(form0, nullptr);
    EXPECT_NE(Form4, nullptr);
}

// With the welcome window on screen, each move of the bar is painted at once, before the next window
// is made and before each pause (nothing else gets to paint meanwhile).
TEST_F(Programa, LaBarraSePintaEnCadaPaso)
{
    // Same partial start as above. The welcome window then makes the remaining windows through
    // CrearVentanas.
    IniciarHastaBienvenida();
    ASSERT_FALSE(HasFatalFailure());
    // Shown and painted once, and the pending events are processed. The opening paint is then over
    // before the filter starts counting.
    Bienvenida->show();
    Bienvenida->repaint();
    QCoreApplication::processEvents();
    QList<int> pintados;
    // Event filter on the progress bar. It notes the bar's value at each paint.
    struct Filtro : QObject {
        QList<int> *pintados;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            // The style may paint the bar again for its own reasons (an animation frame): one entry
            // per value painted.
            const int v = static_cast<QProgressBar *>(o)->value();
            // Consecutive paints of the same value count once. For example, paints at 10, 10, 20
            // give the list 10, 20.
            if (e->type() == QEvent::Paint && (pintados->isEmpty() || pintados->last() != v))
                *pintados << v;
            // Returning false lets the bar's own paint go ahead.
            return false;
        }
    } filtro;
    // The filter writes into the test's list through this pointer.
    filtro.pintados = &pintados;
    Bienvenida->ProgressBar1->installEventFilter(&filtro);
    QList<int> pintadoEnPausa;
    // At each pause, records the last value painted, or -1 if nothing was painted yet.
    CrearVentanas(Bienvenida, [&]() { pintadoEnPausa << (pintados.isEmpty() ? -1 : pintados.last()); });
    Bienvenida->ProgressBar1->removeEventFilter(&filtro);
    // Every one of the ten bar values was painted, in order, with none skipped.
    EXPECT_EQ(pintados, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    // Each pause comes after the paint of the value set just before it.
    EXPECT_EQ(pintadoEnPausa, (QList<int>{10, 60, 100}));
}

// With no centre record in the data folder, the start fails before any window is made.
TEST_F(Programa, SinRegistroDelCentroNoHayVentanas)
{
    OpcionesCarpetaPrueba o;
    o.conCentro = false;
    Iniciar(o);
    EXPECT_FALSE(iniciado);
    // Exactly one message box explains the failure.
    EXPECT_EQ(avisos.mensajes().size(), 1) << "one message box";
    EXPECT_EQ(Bienvenida, nullptr);
    EXPECT_EQ(form0, nullptr);
    EXPECT_EQ(Form4, nullptr);
    // No top-level widget left behind by the failed start is visible.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

TEST_F(Programa, SinRotuloOImagenTerminaTrasElArranque)
{
    for (int caso = 0; caso < 2; ++caso) {
        // The first pass drops the caption file and the second drops the picture. Each pass uses
        // its own folder, written afresh.
        OpcionesCarpetaPrueba o;
        (caso == 0 ? o.conRotulo : o.conImagen) = false;
        CarpetaTemporal otra;
        EscribirCarpetaPrueba(otra.ruta(QStringLiteral("prog")), o);
        // The start reports failure without a message box of its own.
        EXPECT_FALSE(IniciarVentanas(otra.ruta(QStringLiteral("prog")), false)) << caso;
        EXPECT_TRUE(avisos.mensajes().isEmpty()) << "no message of its own";
        // Even so, creation runs through the whole table, as shown by the last instance existing.
        EXPECT_NE(Form4, nullptr) << "creation goes on to the end";
        // The walker's timer is never started after such a start.
        EXPECT_FALSE(form0->piloto->isActive());
        // Frees this pass's windows before the next pass starts again over the same globals.
        TerminarVentanas();
    }
}

// Checks the welcome window's geometry, texts, fonts and colours after a full start on the test
// folder.
TEST_F(Programa, BienvenidaYVentanaPrincipal)
{
    Iniciar();
    ASSERT_TRUE(iniciado);
    ASSERT_NE(Bienvenida, nullptr);
    EXPECT_TRUE(Bienvenida->isVisible());
    EXPECT_EQ(Bienvenida->ProgressBar1->value(), 100);
    // 660 by 625 pixels, with the picture placed at (80, 32) and 500 pixels square.
    EXPECT_EQ(Bienvenida->size(), QSize(660, 625));
    EXPECT_EQ(Bienvenida->windowTitle(), QStringLiteral("Rumbora"));
    EXPECT_EQ(Bienvenida->Label1->text(), QStringLiteral("Rumbora 2018/19"));
    EXPECT_EQ(Bienvenida->Label2->text(), QStringLiteral("IES Prueba"));
    EXPECT_EQ(Bienvenida->Label1->font().pixelSize(), 32);
    EXPECT_EQ(Bienvenida->Label1->ColorTexto(), ColoresTema.ColorGranate);
    EXPECT_EQ(Bienvenida->Label1->Fondo(), ColoresTema.ColorFondo);
    EXPECT_TRUE(Bienvenida->Label2->font().bold());
    EXPECT_EQ(Bienvenida->Label2->ColorTexto(), ColoresTema.ColorAzulMarino);
    EXPECT_EQ(ColorFondoDe(Bienvenida), ColoresTema.ColorFondo);
    EXPECT_TRUE(Bienvenida->Image1->TieneImagen());
    EXPECT_EQ(Bienvenida->Image1->geometry(), QRect(80, 32, 500, 500));

    // Showing the main window must hide the welcome window.
    form0->show();
    EXPECT_FALSE(Bienvenida->isVisible()) << "the main window closes the welcome window";
    EXPECT_TRUE(form0->isVisible());
}

namespace {

// Fixture for the main window. It runs a full start, then puts solid coloured frames in the
// window's two picture lists, so each frame can be recognised.
class VentanaPrincipal : public Programa {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running.
        Iniciar();
        ASSERT_TRUE(iniciado);
        f = form0;
        // Stand-in frames of distinct colours make each frame recognisable.
        f->ImageList1.Vaciar();
        // The eight walker frames use colours 0 to 7, each 56 by 168 pixels.
        for (int i = 0; i < 8; ++i)
            f->ImageList1.Anadir(Color({56, 168}, ColorFrame(i)));
        f->ImageListPuerta.Vaciar();
        // The five door frames use colours 10 to 14, at the same size.
        for (int i = 0; i < 5; ++i)
            f->ImageListPuerta.Anadir(Color({56, 168}, ColorFrame(i + 10)));
    }
    // Colour of the centre pixel of the picture a control shows. For a 56 by 168 frame, that is
    // (28, 84). With solid frames, it names the frame on screen.
    QColor Centro(const Imagen *img) const
    {
        return img->ImagenActual().pixelColor(img->ImagenActual().width() / 2, img->ImagenActual().height() / 2);
    }
    // The main window under test. It is the form0 left by the start.
    Tform0 *f = nullptr;
};

} // namespace

// Checks the main window's captions, hints, fonts, colours, timers and tile size right after the
// start.
TEST_F(VentanaPrincipal, CreacionTextosYColores)
{
    EXPECT_EQ(f->size(), QSize(1024, 768));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kaledia"));
    EXPECT_EQ(f->mosaico->geometry(), QRect(0, 0, 1024, 768));
    // Tiles are 173 by 305 pixels, as checked at the end of this test. The point (178, 310) is 5
    // pixels inside the tile that starts at (173, 305), so it gets the facade's colour only if the
    // section is tiled.
    EXPECT_EQ(f->mosaico->ImagenActual().pixelColor(173 + 5, 305 + 5), QColor(200, 170, 120))
        << "the facade section is tiled";
    // Captions that span lines join their Texto entries with "\n".
    const QString n = QStringLiteral("\n");
    // Pairs each label with the caption expected from the language file's entries.
    struct Caso {
        QLabel *l;
        QString caption;
    } casos[] = {
        {f->LabelCarreras, Texto[84]},
        {f->LabelCat, Texto[103]},
        {f->LabelFpS, Texto[513]},
        {f->LabelIti, Texto[21]},
        {f->LabelFPM, Texto[512]},
        {f->LabelFPip, Texto[263]},
        {f->LabelProfe, Texto[622] + " " + Texto[623]},
        {f->LabelCuesB, Texto[8] + n + Texto[9] + n + Texto[10] + n + Texto[11]},
        {f->LabelCuesE, Texto[8] + n + Texto[9] + n + Texto[10] + n + Texto[12]},
        {f->LabelAsistente, Texto[6]},
        {f->LabelConfig, Texto[121] + n + Texto[396]},
        {f->LabelDejar, Texto[587] + n + Texto[588]},
        {f->LabelCentro, QStringLiteral("IES Prueba  2018/19")},
        {f->LabelCentro1, QStringLiteral("IES Prueba  2018/19")},
        {f->LabelBocadillo1, Texto[264] + n + "Rumbora." + n + Texto[175] + " 2018/19."},
        {f->labelBocadillo2, Texto[16] + n + Texto[265] + n + Texto[266] + n + Texto[267]},
    };
    // The caption is also the failure message, so a failing case shows which text was expected.
    for (const auto &c : casos)
        EXPECT_EQ(c.l->text(), c.caption) << c.caption.toStdString();
    // In the test folder, entry 84 reads "T84". This shows the caption came from the file and not
    // from the form's design.
    EXPECT_EQ(f->LabelCarreras->text(), QStringLiteral("T84")) << "captions come from the language file";
    EXPECT_EQ(f->BotRetroce->text(), Texto[82]);

    // Hints join their Texto entries with "\r\n". The first door's hint also ends with one.
    const QString r = QStringLiteral("\r\n");
    struct Ayuda_ {
        QWidget *w;
        QString ayuda;
    } ayudas[] = {
        {f->LabelCarreras, Texto[306] + r + Texto[551] + r},
        {f->LabelCat, Texto[224]},
        {f->LabelFpS, Texto[318] + r + Texto[316] + r + Texto[317]},
        {f->LabelIti, Texto[179] + r + Texto[180]},
        {f->LabelFPM, Texto[113] + r + Texto[154] + r + Texto[155] + r + Texto[156] + r + Texto[157] + r +
                          Texto[158] + r + Texto[159]},
        {f->LabelFPip, Texto[263] + r + Texto[584]},
        {f->LabelProfe, Texto[641]},
        {f->LabelCuesB, Texto[305] + r + Texto[301] + r + Texto[302]},
        {f->LabelCuesE, Texto[305] + r + Texto[509] + " " + Texto[510]},
        {f->LabelDejar, Texto[580]},
        {f->ImageDejar, Texto[580]},
        {f->LabelAsistente, QString()},
        {f->LabelConfig, QString()},
    };
    // An empty expected string means the control has no hint at all.
    for (const auto &a : ayudas)
        EXPECT_EQ(Ayuda(a.w), a.ayuda) << a.ayuda.toStdString();
    // While the walker is moving, the first door's hint is off but the others are on.
    EXPECT_FALSE(AyudaActiva(f->LabelCarreras)) << "until the walker stops";
    EXPECT_TRUE(AyudaActiva(f->LabelFpS));

    // The door labels and the configuration label share a white background, a navy bold text and
    // the Arial family.
    for (Etiqueta *e : f->EtiquetasPuertasYConfig()) {
        EXPECT_EQ(e->Fondo(), QColor(Qt::white));
        EXPECT_EQ(e->ColorTexto(), ColoresTema.ColorAzulMarino);
        EXPECT_TRUE(e->font().bold());
        EXPECT_EQ(e->font().family(), QStringLiteral("Arial"));
    }
    EXPECT_EQ(f->LabelDejar->ColorTexto(), QColor(0, 0, 255));
    EXPECT_EQ(f->LabelCentro->ColorTexto(), ColoresTema.ColorAzulMarino);
    EXPECT_EQ(f->LabelCentro1->ColorTexto(), QColor(Qt::white));
    // The second centre label sits 2 pixels up and 2 pixels left of the first. It is white where
    // the first is navy.
    EXPECT_EQ(f->LabelCentro1->pos(), f->LabelCentro->pos() - QPoint(2, 2));
    EXPECT_EQ(ColorFondoDe(f->PanelConfig), ColoresTema.ColorResalte);
    // PuntosDeFuente gives the font size in points. The door labels use 10 points, while the
    // professions label and both bubble labels use 9.
    EXPECT_EQ(PuntosDeFuente(f->LabelCarreras->font()), 10);
    for (QLabel *l : {static_cast<QLabel *>(f->LabelProfe), static_cast<QLabel *>(f->LabelBocadillo1),
                      static_cast<QLabel *>(f->labelBocadillo2)})
        EXPECT_EQ(PuntosDeFuente(l->font()), 9);
    EXPECT_EQ(f->BotRetroce->height(), 30);
    EXPECT_TRUE(f->BotRetroce->font().bold());
    // Start colour of the back button's second gradient when the button is not pressed or hovered.
    EXPECT_EQ(f->BotRetroce->CuerpoDe(BotonDegradado::Estado::Normal).g2.inicio, QColor(0x61, 0xB0, 0xF1));
    EXPECT_EQ(f->LabelCarreras->width(), 83);
    EXPECT_EQ(f->LabelFPip->pos(), QPoint(920, 100));

    // The guide window, created later, sets the delay to 0; the main window's creation sets 30 s.
    EXPECT_EQ(RetardoAyudas(), 0);
    {
        // AjusteFuente is forced to a non-zero value before construction. This shows that the
        // constructor resets it.
        AjusteFuente = -2;  // as a high-dpi desktop once had it
        Tform0 otra;
        // Each new main window sets the hint delay to 30 seconds, whatever the earlier value was.
        EXPECT_EQ(RetardoAyudas(), 30000);
        EXPECT_EQ(AjusteFuente, 0) << "screen fonts are pixel sizes on every desktop";
    }
    // Puts back the 0 delay that the full start left, so later checks in this process see the same
    // state.
    PonerRetardoAyudas(0);
    EXPECT_FALSE(DesdeAsistente);
    EXPECT_TRUE(EntradaAnimadaGM);
    EXPECT_TRUE(f->PanelConfig->isHidden());
    EXPECT_TRUE(f->cas->isChecked());
    EXPECT_EQ(f->anda->geometry(), QRect(50, 235, 56, 168));
    // The walker's timer runs every 200 ms from creation. The door, zoom and text timers wait for
    // their events.
    EXPECT_TRUE(f->piloto->isActive());
    EXPECT_EQ(f->piloto->interval(), 200);
    EXPECT_EQ(f->TimerPuerta->interval(), 200);
    EXPECT_EQ(f->TimerZoom->interval(), 100);
    EXPECT_EQ(f->TimerTexto->interval(), 3000);
    EXPECT_FALSE(f->TimerPuerta->isActive() || f->TimerZoom->isActive() || f->TimerTexto->isActive());
    EXPECT_EQ(AnchoTesela, 173);
    EXPECT_EQ(AltoTesela, 305);
}

// A window built afresh keeps the pictures read with it, unlike f, whose lists SetUp replaced.
TEST_F(VentanaPrincipal, ListasDeImagenesDeLaVentana)
{
    // Built on the stack, so it is freed at the end of the test.
    Tform0 otra;  // with the pictures stored with the window
    struct Caso {
        const ListaImagenes &l;
        int cuenta;
        QSize tam;
    } casos[] = {{otra.ImageList1, 8, {56, 168}}, {otra.ImageListPuerta, 5, {56, 168}}, {otra.ImageListIconos, 44, {30, 30}}};
    // Checks each list's count, the size of every picture, and whether the picture has any
    // non-transparent pixel.
    for (const auto &c : casos) {
        ASSERT_EQ(c.l.Cuenta(), c.cuenta);
        for (int i = 0; i < c.cuenta; ++i) {
            QImage img = c.l.Imagen(i);
            EXPECT_EQ(img.size(), c.tam);
            // The scan stops at the first pixel with alpha above 0.
            bool algo = false;
            for (int y = 0; y < img.height() && !algo; ++y)
                for (int x = 0; x < img.width() && !algo; ++x)
                    algo = qAlpha(img.pixel(x, y)) > 0;
            // Among the 44 icons, numbers 6, 22 and 30 must be fully transparent. Every other
            // picture must draw something.
            const bool sinUso = c.cuenta == 44 && (i == 6 || i == 22 || i == 30);  // icons no list uses
            EXPECT_EQ(algo, !sinUso) << "picture " << i;
        }
    }
    // The bubble's picture is 195 by 140 pixels.
    EXPECT_TRUE(otra.Bocadillo1->TieneImagen());
    EXPECT_EQ(otra.Bocadillo1->ImagenActual().size(), QSize(195, 140));
}

// Drives the walker's timer by hand and checks its place and frame after given tick counts.
TEST_F(VentanaPrincipal, ElCaminante)
{
    // Ticks -> left edge, frame shown, timer still walking.
    struct Paso {
        // ticks is a running total. x and frame are the expected left edge and frame colour, and
        // andando tells whether the timer still runs.
        int ticks, x, frame;
        bool andando;
    } pasos[] = {{1, 58, 0, true},   {5, 90, 4, true},   {6, 98, 5, true},   {7, 106, 0, true},
                 {12, 146, 5, true}, {13, 154, 6, true}, {14, 162, 7, false}};
    // Ticks already given. Each row only adds the ticks still missing, so the rows build on each
    // other.
    int hechos = 0;
    for (const auto &p : pasos) {
        // The bubble must stay hidden on every tick before the walk ends.
        for (; hechos < p.ticks; ++hechos) {
            EXPECT_TRUE(f->Bocadillo1->isHidden()) << "no bubble while walking";
            f->pilotoTimer();
        }
        // Each tick moves the walker 8 pixels from x = 50. For example, tick 5 gives 50 + 5 * 8 =
        // 90 and tick 14 gives 162.
        EXPECT_EQ(f->anda->x(), p.x) << p.ticks;
        EXPECT_EQ(f->anda->y(), 235);
        // During the walk the frames cycle 0 to 5, so the frame at tick t is (t - 1) mod 6: tick 7
        // shows 0 and tick 12 shows 5. Ticks 13 and 14 then show frames 6 and 7, and tick 14 stops
        // the timer.
        EXPECT_EQ(Centro(f->anda), ColorFrame(p.frame)) << p.ticks;
        EXPECT_EQ(f->piloto->isActive(), p.andando) << p.ticks;
    }
    // At the end of the walk, the bubble appears with its first text, the text timer starts, and
    // the first two door hints come on.
    EXPECT_TRUE(f->TimerTexto->isActive());
    EXPECT_FALSE(f->Bocadillo1->isHidden());
    EXPECT_FALSE(f->LabelBocadillo1->isHidden());
    EXPECT_TRUE(f->labelBocadillo2->isHidden());
    EXPECT_TRUE(AyudaActiva(f->LabelCarreras));
    EXPECT_TRUE(AyudaActiva(f->LabelCat));
    // One text tick swaps in the second text and stops the text timer.
    f->TimerTextoTimer();
    EXPECT_TRUE(f->LabelBocadillo1->isHidden());
    EXPECT_FALSE(f->labelBocadillo2->isHidden());
    EXPECT_FALSE(f->TimerTexto->isActive());
}

// Checks that clicking a door in the middle of the walk ends the walk and gives back the first two
// doors' hints.
TEST_F(VentanaPrincipal, OtraPuertaDuranteElPaseoDevuelveLasAyudasDeLasDosPrimeras)
{
    // A door opened while the walker is still on its way ends the walk: the first two doors'
    // hints, quiet only during the walk, come on whichever door was clicked.
    struct Caso {
        // Pointer to the click handler of the door under test.
        void (Tform0::*clic)();
        int num;
    } casos[] = {{&Tform0::LabelFpSClick, 3}, {&Tform0::LabelProfeClick, 7}, {&Tform0::LabelAsistenteClick, 11}};
    for (const auto &c : casos) {
        // Turns off both hints, as they are during a walk, then restarts the walker and gives it
        // four ticks to be under way.
        MostrarAyuda(f->LabelCarreras, false);
        MostrarAyuda(f->LabelCat, false);
        f->piloto->start();
        for (int k = 0; k < 4; ++k)
            f->pilotoTimer();
        (f->*c.clic)();
        // The click stops the walker.
        EXPECT_FALSE(f->piloto->isActive());
        EXPECT_TRUE(AyudaActiva(f->LabelCarreras)) << c.num;
        EXPECT_TRUE(AyudaActiva(f->LabelCat)) << c.num;
        // The clicked door's own hint stays off until its opening ends.
        EXPECT_FALSE(AyudaActiva(f->EtiquetaPuerta(c.num))) << "the opening door is quiet until it is open";
        // Stops the opening started by the click, so the next case begins without a door timer
        // running.
        f->TimerPuerta->stop();
    }
    // Doors 1 and 2 themselves: on for the other one, off for the door being opened.
    MostrarAyuda(f->LabelCarreras, false);
    MostrarAyuda(f->LabelCat, false);
    // Clicking door 2 gives back door 1's hint but keeps its own off.
    f->LabelCatClick();
    EXPECT_TRUE(AyudaActiva(f->LabelCarreras));
    EXPECT_FALSE(AyudaActiva(f->LabelCat));
    f->TimerPuerta->stop();
}

// For each door: the click, the five door frames, the growing zoom, and the window the door opens.
TEST_F(VentanaPrincipal, PuertasFotogramasYZoom)
{
    struct Caso {
        void (Tform0::*clic)();
        int num;
        // Member pointer that every row leaves null.
        QLabel *Tform0::*etiqueta;
        // base is the y of the first door frame, columna the tile column of the door, and arriba
        // the top of its tile row. Doors 1 to 6 sit in the top row (base 170, top 0). Doors 7 to
        // 11 sit in the row below (base 510, top 305).
        int base, columna, arriba;
    } casos[] = {
        {&Tform0::LabelCarrerasClick, 1, nullptr, 170, 1, 0},
        {&Tform0::LabelCatClick, 2, nullptr, 170, 2, 0},
        {&Tform0::LabelFpSClick, 3, nullptr, 170, 3, 0},
        {&Tform0::LabelItiClick, 4, nullptr, 170, 4, 0},
        {&Tform0::LabelFPipClick, 6, nullptr, 170, 6, 0},
        {&Tform0::LabelProfeClick, 7, nullptr, 510, 2, 305},
        {&Tform0::LabelCuesBClick, 8, nullptr, 510, 3, 305},
        {&Tform0::LabelCuesEClick, 9, nullptr, 510, 4, 305},
        {&Tform0::LabelAsistenteClick, 11, nullptr, 510, 6, 305},
    };
    for (const auto &c : casos) {
        Etiqueta *e = f->EtiquetaPuerta(c.num);
        ASSERT_NE(e, nullptr);
        // Hiding and then showing the window clears the last door's zoom, so each case starts from
        // the bare facade.
        f->hide();
        f->show();  // a return to the main window clears the last zoom
        (f->*c.clic)();
        // NumPuerta holds the number of the door being opened.
        EXPECT_EQ(NumPuerta, c.num);
        EXPECT_FALSE(f->piloto->isActive());
        EXPECT_EQ(e->Fondo(), ColoresTema.ColorResalte);
        EXPECT_FALSE(AyudaActiva(e));
        EXPECT_TRUE(f->Bocadillo1->isHidden() && f->LabelBocadillo1->isHidden() && f->labelBocadillo2->isHidden());
        // The door frame is drawn 4 pixels right of the door's label.
        EXPECT_EQ(PuertaX, e->x() + 4);
        EXPECT_EQ(PuertaYBase, c.base);
        EXPECT_TRUE(f->TimerPuerta->isActive());
        // Each door tick raises the figure by 10 pixels and shows the next door frame. With k =
        // 0..4 the figure goes from base to base - 40, using frames 10 to 14.
        for (int k = 0; k < 5; ++k) {
            f->TimerPuertaTimer();
            EXPECT_EQ(f->anda->pos(), QPoint(PuertaX, c.base - 10 * k)) << c.num << " frame " << k;
            EXPECT_EQ(Centro(f->anda), ColorFrame(10 + k));
            EXPECT_EQ(PuertaY, c.base - 10 * k);
            // The figure is hidden on the fifth tick, when the door opens and the zoom takes over.
            EXPECT_EQ(f->anda->isHidden(), k == 4);
        }
        // The fifth tick ends the door timer, starts the zoom, and leaves ContPuerta at 5.
        EXPECT_FALSE(f->TimerPuerta->isActive());
        EXPECT_TRUE(f->TimerZoom->isActive());
        EXPECT_EQ(ContPuerta, 5);
        // Ten zoom ticks, each adding 10 to ContPuerta. The rectangle widens by half of ContPuerta
        // on each side and grows ContPuerta pixels downward.
        for (int paso = 1; paso <= 10; ++paso) {
            f->TimerZoomTimer();
            // For example, door 3 at step 1: cont = 15, h = 7. The rectangle then runs from (173 *
            // 2 - 7, 0) = (339, 0) to (173 * 3 + 7 - 1, 305 + 15 - 1) = (525, 319).
            const int cont = 5 + 10 * paso, h = cont / 2;
            EXPECT_EQ(ContPuerta, cont);
            const QRect esperado(QPoint(173 * (c.columna - 1) - h, c.arriba),
                                 QPoint(173 * c.columna + h - 1, c.arriba + 305 + cont - 1));
            EXPECT_EQ(f->RectanguloZoom(), esperado) << c.num << " step " << paso;
            // The stretched section and the open door over it.
            const QPoint dentro(std::max(0, esperado.left()) + 2, esperado.bottom() - 2);
            EXPECT_EQ(f->CapaZoom.ColorPixel(dentro.x(), dentro.y()), QColor(200, 170, 120));
            // The centre of the last door frame, colour 14, is drawn over the stretched section at
            // the figure's last place.
            EXPECT_EQ(f->CapaZoom.ColorPixel(PuertaX + 28, PuertaY + 84), ColorFrame(14));
            EXPECT_TRUE(f->TimerZoom->isActive());
        }
        // The eleventh zoom tick stops the zoom and opens the door's window.
        f->TimerZoomTimer();
        EXPECT_FALSE(f->TimerZoom->isActive());
        // The hint that the click turned off comes back here.
        EXPECT_TRUE(AyudaActiva(e)) << "the hint is back once the door is open";
        if (c.num == 1) {
            // The degrees door opens the degrees window on its menu and hides the main window.
            ASSERT_NE(Form1, nullptr);
            // Each branch below checks that the door's window is shown and the main window hidden,
            // then hides or leaves that window so the next door starts from the building.
            EXPECT_TRUE(Form1->isVisible());
            EXPECT_FALSE(Form1->PanelMenu->isHidden());
            EXPECT_FALSE(f->isVisible());
            Form1->hide();
        } else if (c.num == 8) {
            // The advice door opens the advice test on its menu and hides the main window.
            ASSERT_NE(FormCon, nullptr);
            EXPECT_TRUE(FormCon->isVisible());
            EXPECT_FALSE(FormCon->PanelMenuCon->isHidden());
            EXPECT_FALSE(f->isVisible());
            // The advice window's back entry itself shows the main window again.
            FormCon->MenuRetroConClick();
            EXPECT_FALSE(FormCon->isVisible());
            EXPECT_TRUE(f->isVisible()) << "its way back leads to the main window";
        } else if (c.num == 2) {
            // The catalogue door shows the titles catalogue and hides the main window.
            ASSERT_NE(FormCat, nullptr);
            EXPECT_TRUE(FormCat->isVisible());
            EXPECT_FALSE(f->isVisible());
            FormCat->hide();
        } else if (c.num == 4 || c.num == 9) {
            // Both itineraries doors open the itineraries window: door 4 with the LOMCE button,
            // door 9 with the questionnaire button, never both.
            ASSERT_NE(Form2, nullptr);
            EXPECT_TRUE(Form2->isVisible());
            EXPECT_FALSE(f->isVisible());
            // Doors 4 and 9 share one window. The button for the other door is hidden.
            EXPECT_EQ(Form2->BotLOMCE->isHidden(), c.num == 9);
            EXPECT_EQ(Form2->botCuestio->isHidden(), c.num == 4);
            EXPECT_EQ(Form2->degradeIti->geometry(), QRect(0, 0, 1024, 768));
            Form2->hide();
        } else if (c.num == 3) {
            // The grado superior door opens the FP window on its start menu with the big title.
            ASSERT_NE(Form8, nullptr);
            EXPECT_TRUE(Form8->isVisible());
            EXPECT_FALSE(Form8->PanelFP->isHidden());
            EXPECT_FALSE(Form8->LabelFP1->isHidden());
            EXPECT_FALSE(f->isVisible());
            Form8->hide();
        } else if (c.num == 11) {
            // The guide door opens the guide with DesdeAsistente set.
            ASSERT_NE(Form5, nullptr);
            EXPECT_TRUE(Form5->isVisible());
            // DesdeAsistente is cleared again so later cases and tests start with it false.
            EXPECT_TRUE(DesdeAsistente);
            EXPECT_FALSE(f->isVisible());
            Form5->hide();
            DesdeAsistente = false;
        } else if (c.num == 6) {
            // The FP basica door opens the FP basica window on its sector list, by title.
            ASSERT_NE(FIniPro, nullptr);
            EXPECT_TRUE(FIniPro->isVisible());
            EXPECT_FALSE(f->isVisible());
            // The FP basica window opens on its nine sector groups, by title, with its help
            // counter at 0.
            EXPECT_TRUE(ModoPorTitulo);
            EXPECT_FALSE(ModoPorLugar);
            EXPECT_EQ(ContAyuda, 0);
            for (QWidget *w : {static_cast<QWidget *>(FIniPro->ListSelFp), static_cast<QWidget *>(FIniPro->BotLug),
                               static_cast<QWidget *>(FIniPro->BotRetrocederFP)})
                EXPECT_TRUE(w->isVisibleTo(FIniPro));
            EXPECT_EQ(FIniPro->ListSelFp->count(), 9);
            FIniPro->hide();
        } else if (c.num == 7) {
            // The professions door starts the questionnaire on its introduction.
            ASSERT_NE(profe, nullptr);
            EXPECT_TRUE(profe->isVisible());
            // IndiceFrase = -1 means that no statement is on screen yet, only the introduction.
            EXPECT_EQ(IndiceFrase, -1);
            EXPECT_TRUE(profe->PanelFrase->isVisibleTo(profe));
            EXPECT_FALSE(f->isVisible());
            profe->hide();
        }
        // The door's highlight is not cleared by opening or leaving its window.
        EXPECT_EQ(e->Fondo(), ColoresTema.ColorResalte) << "the highlight stays";
    }
    // Hiding and showing again, as each door's window does on the way back, removes the last zoom.
    f->hide();  // as the door's window does
    f->show();
    EXPECT_EQ(f->CapaZoom.ColorPixel(500, 300).alpha(), 0) << "the zoom goes with the next showing";
}

// Checks that the pointer over a door or sign turns it red and that moving over the facade resets
// them all.
TEST_F(VentanaPrincipal, ColoresBajoElPuntero)
{
    // The mouse-move handlers are called directly, with no real pointer events.
    f->LabelFpSMouseMove();
    f->LabelConfigMouseMove();
    f->LabelDejarMouseMove();
    for (Etiqueta *e : {f->LabelFpS, f->LabelConfig, f->LabelDejar})
        EXPECT_EQ(e->ColorTexto(), ColoresTema.ColorRojo);
    EXPECT_EQ(f->LabelIti->ColorTexto(), ColoresTema.ColorAzulMarino);
    // Moving over the facade turns every door label and the configuration label back to navy.
    f->mosaicoMouseMove();
    for (Etiqueta *e : f->EtiquetasPuertasYConfig())
        EXPECT_EQ(e->ColorTexto(), ColoresTema.ColorAzulMarino);
    // The leave sign returns to its own colour, not to navy.
    EXPECT_EQ(f->LabelDejar->ColorTexto(), ColoresTema.ColorGranate2);
}

// Saves the language from the configuration panel and checks the settings file byte by byte.
TEST_F(VentanaPrincipal, PanelDeIdioma)
{
    // Settings file of the data folder. It must keep its 86 bytes on every save.
    const QString ruta = CarpetaDatos + QStringLiteral("opega92");
    auto leer = [&]() {
        QFile a(ruta);
        a.open(QIODevice::ReadOnly);
        return a.readAll();
    };
    // Kept for comparison: every save may change byte 58 and nothing else.
    const QByteArray antes = leer();
    ASSERT_EQ(antes.size(), 86);
    struct Caso {
        QRadioButton *Tform0::*boton;
        int idioma;
        bool aviso;
    } casos[] = {{&Tform0::cas, 0, false}, {&Tform0::gal, 2, true}, {&Tform0::gal, 2, false}, {&Tform0::eus, 3, true},
                 {&Tform0::cat, 1, true}};
    // Rows run in order, each starting from the language left by the row before. The reminder
    // appears only when the language changes: 0 after 0 gives none, 2 after 0 gives one, and 2
    // after 2 gives none again.
    for (const auto &c : casos) {
        // Clears the recorded messages, so each row sees only its own.
        avisos.g.mensajes.clear();
        f->LabelConfigClick();
        EXPECT_FALSE(f->PanelConfig->isHidden());
        (f->*c.boton)->setChecked(true);
        // Saving closes the panel, sets Idioma and writes the language number into byte 58.
        f->ButtonGrabarClick();
        EXPECT_TRUE(f->PanelConfig->isHidden());
        EXPECT_EQ(Idioma, c.idioma);
        const QByteArray despues = leer();
        ASSERT_EQ(despues.size(), 86);
        // Every byte other than 58 must match the file as it was before the first save.
        for (int i = 0; i < 86; ++i) {
            if (i != 58) {
                EXPECT_EQ(despues[i], antes[i]) << "byte " << i;
            }
        }
        EXPECT_EQ(static_cast<int>(despues[58]), c.idioma);
        EXPECT_EQ(avisos.mensajes(),
                  c.aviso ? QStringList{QStringLiteral("Recuerda que hay que reiniciar el Rumbora")} : QStringList{});
    }
    // A failed write: its own message, no reminder, the panel closes.
    FicherosSoloLectura = true;
    // With writes forced to fail, the only message is the failure one, and the panel still closes.
    avisos.g.mensajes.clear();
    f->LabelConfigClick();
    f->cas->setChecked(true);
    f->ButtonGrabarClick();
    // Reset right after the save, so later writes in this test and in TearDown go through.
    FicherosSoloLectura = false;
    EXPECT_EQ(avisos.mensajes(), QStringList{QStringLiteral("Lo siento. No puedo grabar.")});
    EXPECT_TRUE(f->PanelConfig->isHidden());
    // The failed save leaves the 1 written by the last table row, for Catalan.
    EXPECT_EQ(static_cast<int>(leer()[58]), 1);
    // The panel's way back closes the panel when it is open and also leaves it hidden when it is
    // already closed.
    f->ButtonRetroConfClick();
    EXPECT_TRUE(f->PanelConfig->isHidden());
}

// Checks that opening the panel checks the radio button of the language in use, not the one last
// clicked.
TEST_F(VentanaPrincipal, PanelDeIdiomaAbreEnElIdiomaEnUso)
{
    const QString ruta = CarpetaDatos + QStringLiteral("opega92");
    // Radio buttons in the order of the language numbers 0 to 3.
    QRadioButton *Tform0::*radios[] = {&Tform0::cas, &Tform0::cat, &Tform0::gal, &Tform0::eus};
    // Ends on 0, so the file is left as the first language.
    for (int idioma : {1, 2, 3, 0}) {
        Idioma = idioma;
        // A stale check on the first radio button, which the panel must replace on opening.
        f->cas->setChecked(true);  // as the last save left it
        f->LabelConfigClick();
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ((f->*radios[r])->isChecked(), r == idioma) << "language " << idioma << " radio " << r;
        // Saving without touching the radios keeps the language.
        avisos.g.mensajes.clear();
        // Saving with the preselected button writes the same number, so Idioma and byte 58 are
        // unchanged.
        f->ButtonGrabarClick();
        EXPECT_EQ(Idioma, idioma);
        QFile a(ruta);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        EXPECT_EQ(static_cast<int>(a.readAll().at(58)), idioma);
        EXPECT_TRUE(avisos.mensajes().isEmpty()) << "no reminder: the language did not change";
    }
}

// Every step of the walk, of a door's opening and of the language panel shows the controls of its
// view of the scene and of the panel table, and none of another view's.
TEST_F(VentanaPrincipal, CadaEntradaMuestraSusControles)
{
    using E = Tform0::Escena;
    using P = Tform0::Panel;
    // Each step has a label for the trace, an action, and the scene view and panel expected
    // afterwards.
    struct Caso {
        const char *entrada;
        std::function<void()> hacer;
        E escena;
        P panel;
    };
    // Ticks until the timer stops. The cap of 200 ticks ends the loop even if the timer never
    // stops.
    auto hasta = [](QTimer *t, const std::function<void()> &tick) {
        for (int i = 0; i < 200 && t->isActive(); ++i)
            tick();
    };
    // The steps run in order on one window, each starting from the state the one before left.
    const Caso casos[] = {
        {"created: the walker on its way", [] {}, E::Figura, P::Ninguno},
        {"the language panel over the walk", [this] { f->LabelConfigClick(); }, E::Figura, P::Idioma},
        {"the walker stops: its greeting", [&] { hasta(f->piloto, [this] { f->pilotoTimer(); }); }, E::Saludo,
         P::Idioma},
        {"the panel's way back", [this] { f->ButtonRetroConfClick(); }, E::Saludo, P::Ninguno},
        {"its advice", [this] { f->TimerTextoTimer(); }, E::Consejo, P::Ninguno},
        {"the panel again", [this] { f->LabelConfigClick(); }, E::Consejo, P::Idioma},
        {"the panel saved", [this] { f->ButtonGrabarClick(); }, E::Consejo, P::Ninguno},
        {"a door clicked: the bubble goes, the figure stays", [this] { f->LabelFpSClick(); }, E::Figura, P::Ninguno},
        {"the door's frame", [this] { f->TimerPuertaTimer(); }, E::Figura, P::Ninguno},
        {"the language panel during the opening", [this] { f->LabelConfigClick(); }, E::Figura, P::Idioma},
        {"the door open: its zoom alone", [&] { hasta(f->TimerPuerta, [this] { f->TimerPuertaTimer(); }); },
         E::Fachada, P::Idioma},
        {"the door's window; back on the building",
         [&] {
             // Runs the zoom out, so door 3's window, Form8, must be shown. It is then hidden and
             // the main window shown again.
             hasta(f->TimerZoom, [this] { f->TimerZoomTimer(); });
             ASSERT_TRUE(Form8->isVisible());
             Form8->hide();
             f->show();
         },
         E::Fachada, P::Ninguno},
        {"another door from the bare building", [this] { f->LabelCuesBClick(); }, E::Fachada, P::Ninguno},
        {"its frame", [this] { f->TimerPuertaTimer(); }, E::Figura, P::Ninguno},
        {"the certificates sign cuts the opening",
         [this] {
             f->LabelConfigClick();
             f->LabelDejarClick();
             Certifica->hide();
             f->show();
         },
         E::Fachada, P::Ninguno},
    };
    // After each step, the visible controls must match exactly those of the expected scene view
    // and panel.
    for (const Caso &c : casos) {
        // Puts the step's label on every failure reported inside it.
        SCOPED_TRACE(c.entrada);
        c.hacer();
        // Diferencias returns an empty string when the controls shown match the view. Anything
        // else lists the mismatches.
        EXPECT_EQ(vistas_prueba::Diferencias(f->escena, c.escena).toStdString(), "");
        EXPECT_EQ(vistas_prueba::Diferencias(f->paneles, c.panel).toStdString(), "");
    }
    // The saved panel kept the language already in use, so no reminder was shown.
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << "the panel saved the language in use";
}

// Presses Escape while a door opens, answers No, and checks that the opening is undone without
// leaving the program.
TEST_F(VentanaPrincipal, EscapeDuranteLaAperturaYNo)
{
    f->show();
    // 0 stops during the door frames, and 3 stops three steps into the zoom.
    for (int zoom : {0, 3}) {
        f->show();
        f->LabelFPMClick();
        for (int k = 0; k < 5; ++k)
            f->TimerPuertaTimer();
        for (int k = 0; k < zoom; ++k)
            f->TimerZoomTimer();
        if (zoom == 0) {
            // Cut during the door frames: the frame is on screen.
            f->TimerZoom->stop();
            // After five door ticks the zoom has already started. Stopping it, restarting the door
            // timer and showing the figure put the window back in the door frames.
            f->TimerPuerta->start();
            f->anda->show();
        }
        // Rectangle taken before Escape, to check afterwards that its area was cleared.
        const QRect r = f->RectanguloZoom();
        // The confirmation box is answered No as soon as it opens.
        AlAbrirseModal([&](QWidget *) { Form4->ShadowNo->click(); });
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Escape is sent to the back button. The window, not the button, must handle it.
        QApplication::sendEvent(f->BotRetroce, &k);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->TimerPuerta->isActive() || f->TimerZoom->isActive());
        EXPECT_TRUE(AyudaActiva(f->LabelFPM)) << zoom << ": the door's hint is back";
        EXPECT_TRUE(f->anda->isHidden()) << zoom;
        // The zoom layer is fully transparent inside the former rectangle and over the next door's
        // label.
        EXPECT_EQ(f->CapaZoom.ColorPixel(r.left() + 20, r.bottom() - 2).alpha(), 0) << zoom << ": the zoom is gone";
        EXPECT_EQ(f->CapaZoom.ColorPixel(f->LabelFPip->x() + 5, f->LabelFPip->y() + 5).alpha(), 0)
            << "the next door's label is not covered";
    }
}

// Leaves the main window three ways and answers the confirmation box No or Yes.
TEST_F(VentanaPrincipal, SalidaConEscapeYConRetroceder)
{
    f->show();
    struct Caso {
        const char *como;
        bool si;
    } casos[] = {{"escape", false}, {"boton", false}, {"cierre", false}, {"escape", true}};
    // The rows run in order. The three No rows leave the window shown for the next row, and the
    // last row answers Yes.
    for (const auto &c : casos) {
        f->show();
        f->piloto->start();
        f->TimerTexto->start();
        // The box is Form4, with the question read from Texto[49].
        AlAbrirseModal([&](QWidget *m) {
            EXPECT_EQ(m, Form4);
            EXPECT_EQ(Form4->LabelNombre->text(), Texto[49]);
            (c.si ? Form4->ShadowSi : Form4->ShadowNo)->click();
        });
        const std::string como = c.como;
        // Escape is sent to a control. A click on the back button, or closing the window, are the
        // other two ways.
        if (como == "escape") {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(f->BotRetroce, &k);  // keys of the controls reach the window first
        } else if (como == "boton") {
            f->BotRetroce->click();
        } else {
            f->close();
        }
        // No leaves the walker and the bubble going on; Yes stops every timer.
        EXPECT_EQ(f->piloto->isActive(), !c.si) << c.como;
        EXPECT_EQ(f->TimerTexto->isActive(), !c.si);
        EXPECT_EQ(f->isVisible(), !c.si) << c.como;
        // Only Yes asks the program to end. It also sets ErrorDatos, which TearDown clears.
        EXPECT_EQ(TerminacionPedida(), c.si);
        EXPECT_EQ(ErrorDatos, c.si);
    }
}

// Checks that a data error raised during creation leads to the question once the main window is
// shown.
TEST_F(VentanaPrincipal, ErrorDuranteLaCreacionPreguntaAlMostrarse)
{
    // Set before the window is shown, so the question comes from the showing.
    ErrorDatos = true;  // as a reader of a later window leaves it
    bool preguntado = false;
    AlAbrirseModal([&](QWidget *) {
        preguntado = true;
        Form4->ShadowNo->click();
    });
    f->show();
    // The question arrives through the event loop and not inside show(). The loop waits up to
    // about 50 times 20 ms for it.
    for (int i = 0; i < 50 && !preguntado; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(preguntado);
    EXPECT_TRUE(f->isVisible()) << "\"no\" keeps the program running";
    EXPECT_FALSE(TerminacionPedida());
}

// Opens the certificates window from the sign's label and from its picture, then comes back.
TEST_F(VentanaPrincipal, CartelDeCertificados)
{
    ASSERT_NE(Certifica, nullptr);
    for (bool porImagen : {false, true}) {
        // A non-zero help counter must be reset by the opening.
        ContAyuda = 7;
        f->show();
        Certifica->hide();
        // The same result is expected from the label click and from the picture's mouse-up.
        porImagen ? f->ImageDejarMouseUp() : f->LabelDejarClick();
        EXPECT_EQ(ContAyuda, 0) << porImagen;
        EXPECT_FALSE(f->isVisible()) << porImagen;
        EXPECT_TRUE(Certifica->isVisible()) << porImagen;
        EXPECT_TRUE(Certifica->TimerAyuda->isActive()) << "the help starts when the window is shown";
        // Its back control from the groups returns to the main window.
        Certifica->BotRetrocederFPClick();
        EXPECT_FALSE(Certifica->isVisible());
        EXPECT_TRUE(f->isVisible());
    }
}

// Checks that a screen under 700 pixels tall puts the window in a scrollable area and frees the
// fixed size.
TEST_F(VentanaPrincipal, PantallaBajaDesplaza)
{
    // The screen height is program-wide. It is saved so the test can put it back.
    const int alto = AltoPantalla;
    for (int a : {768, 699}) {
        AltoPantalla = a;
        Tform0 otra;
        // 768 pixels gives a fixed window, while 699 gives a scrollable one.
        EXPECT_EQ(VentanaDesplazable(&otra), a < 700) << a;
        EXPECT_EQ(otra.minimumSize() == otra.maximumSize(), a >= 700) << "fixed border only on a tall screen";
        EXPECT_EQ(otra.mosaico->geometry(), QRect(0, 0, 1024, 768)) << "the facade covers the whole client area";
    }
    // Restored after the loop. The checks inside are non-fatal, so this line always runs.
    AltoPantalla = alto;
}

// Builds a 600-pixel-tall scrolled window and checks that the door frames and the zoom follow the
// building and not the screen.
TEST_F(VentanaPrincipal, PantallaBajaDesplazadaPuertaEnSuSitio)
{
    // On a low screen scrolled down, the door frame and the zoom stay on the building.
    const int alto = AltoPantalla;
    AltoPantalla = 600;
    {
        Tform0 otra;
        // 1024 by 600 pixels is shorter than the 768-pixel client area, so a vertical scroll bar
        // appears.
        otra.resize(1024, 600);
        otra.show();
        QScrollBar *vertical = nullptr, *horizontal = nullptr;
        // Each scroll bar found goes into the variable of its orientation.
        for (auto *b : otra.findChildren<QScrollBar *>())
            (b->orientation() == Qt::Vertical ? vertical : horizontal) = b;
        ASSERT_TRUE(vertical && horizontal);
        ASSERT_TRUE(vertical->isVisible());
        // Scrolled 100 pixels down and fully right. d is the shift this scroll gives on screen.
        vertical->setValue(100);
        horizontal->setValue(horizontal->maximum());
        const QPoint d(-horizontal->value(), -100);
        // Places in the client area whatever the scroll; on the screen, moved by it.
        auto enVentana = [&](QWidget *w) { return w->mapTo(&otra, QPoint(0, 0)); };
        // Places inside the client area stay the same however the view is scrolled.
        ASSERT_EQ(otra.LabelCuesE->pos(), QPoint(568, 480));
        ASSERT_EQ(enVentana(otra.LabelCuesE), QPoint(568, 480) + d);
        otra.LabelCuesEClick();
        // The door frame starts 4 pixels right of the label, at 572, and at base 510 in the second
        // row.
        EXPECT_EQ(PuertaX, 568 + 4);
        for (int k = 0; k < 5; ++k) {
            otra.TimerPuertaTimer();
            // Each frame goes 10 pixels higher, ending at 470. On screen it appears shifted by d,
            // like its label.
            EXPECT_EQ(otra.anda->pos(), QPoint(572, 510 - 10 * k)) << "frame " << k << " beside its label";
            EXPECT_EQ(enVentana(otra.anda), QPoint(572, 510 - 10 * k) + d) << "frame " << k;
            EXPECT_EQ(PuertaY, 510 - 10 * k);
        }
        // One zoom tick draws the open door. Its centre, at (572 + 28, 470 + 84), must match the
        // centre of the window's own fifth door picture.
        otra.TimerZoomTimer();
        EXPECT_EQ(otra.CapaZoom.ColorPixel(572 + 28, 470 + 84), otra.ImageListPuerta.Imagen(4).pixelColor(28, 84))
            << "the open door is drawn on the building";
        otra.hide();
    }
    // Puts back the saved screen height.
    AltoPantalla = alto;
}

// Starts on the data folder that ships with the program and checks what each window loaded.
TEST_F(Programa, ArrancaSobreLaCarpetaEnviada)
{
    // The shipped data folder beside the built program.
    iniciado = IniciarVentanas(CarpetaBuild(), false);
    // The start must succeed without any message box. Any messages there were are printed on
    // failure.
    EXPECT_TRUE(iniciado);
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join(QStringLiteral(" | ")).toStdString();
    ASSERT_NE(form0, nullptr);
    EXPECT_FALSE(ErrorDatos);
    // Message boxes and every full window a student meets carry the program's title with the school,
    // never a class or program file name.
    const QString titulo = Texto[338] + QStringLiteral("  ") + Centro;
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("Rumbora"))) << titulo.toStdString();
    EXPECT_EQ(Avisos::Titulo(), titulo);
    // Each listed window carries the program's caption, two spaces, then the centre's name.
    for (QWidget *w : std::initializer_list<QWidget *>{Flomce, FormEstGra, Estadisticas, Form1, Form2, FormCon}) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), titulo) << w->metaObject()->className();
    }
    // Freeing the windows also resets the message box title.
    TerminarVentanas();
    EXPECT_NE(Avisos::Titulo(), titulo) << "freed with the windows";
    // A second start on the same folder must work after the windows were freed.
    iniciado = IniciarVentanas(CarpetaBuild(), false);
    ASSERT_NE(form0, nullptr);
    EXPECT_FALSE(form0->LabelCarreras->text().isEmpty());
    EXPECT_TRUE(form0->ImageDejar->TieneImagen());
    EXPECT_TRUE(form0->Imagefaraon->TieneImagen());
    // The tile size is read from the shipped facade picture.
    EXPECT_GT(AnchoTesela, 0);
    EXPECT_GT(AltoTesela, 0);
    // The advice test read its two lists.
    ASSERT_NE(FormCon, nullptr);
    // The advice window's two lists must be loaded.
    EXPECT_GE(NumCualidades, 80);
    EXPECT_GT(NumIntereses, 0);
    // The itineraries window is made, with the questionnaires and the grado medio tables loaded.
    ASSERT_NE(Form2, nullptr);
    // The itineraries window's loads.
    EXPECT_GT(NumCuestiones, 35);
    EXPECT_GT(NumCuestionarioGM, 0);
    EXPECT_GT(NumTitulosGM, 0);
    EXPECT_FALSE(Form2->LabelNom->text().isEmpty());
    // The certificates: nine groups, and families with certificates after them.
    ASSERT_NE(Certifica, nullptr);
    // Nine certificate groups, and one detail entry for each certificate.
    EXPECT_EQ(Certifica->ListSelFp->count(), 9);
    EXPECT_GT(NumCertificados, 26);
    EXPECT_EQ(NumDetallesCertificados, NumCertificados);
    // The grado superior window: the Barcelona-area list and the comarca and zone codes of the
    // rewritten place lists.
    ASSERT_NE(Form8, nullptr);
    EXPECT_GT(Form8->listBarcelona->count(), 4);
    // The place list entry at NumLugares[4] must have a comarca code.
    EXPECT_FALSE(CodigoComarcaLugar[NumLugares[4]].vacia());
    EXPECT_EQ(Form8->MenuFP1->text(), Texto[316]);
    // The advice test read its two lists.
    ASSERT_NE(FormCon, nullptr);
    EXPECT_GE(NumCualidades, 80);
    EXPECT_GT(NumIntereses, 0);

    // The catalogue: the 26 families and the 26 headers of its own load of "fpba".
    ASSERT_NE(FormCat, nullptr);
    // 26 families, whose count is also stored first in the catalogue's line table.
    EXPECT_EQ(FormCat->ListFam->count(), 26);
    EXPECT_EQ(LineaFamiliaCat[0], 26);
    // The charts window, created third, reads its titles, families and figures.
    ASSERT_NE(Estadisticas, nullptr);
    // The charts window's loads.
    EXPECT_GT(NumListaEstadFP, 100);
    EXPECT_EQ(NumLineasFamiEstad, 26);
    EXPECT_EQ(NumFamiEstad, 26);
    // The LOMCE window, created last, finds its step texts and captions.
    ASSERT_NE(Flomce, nullptr);
    EXPECT_FALSE(Flomce->LabelLOMCE->text().isEmpty());
    EXPECT_GT(Flomce->ListExplica->count(), 2);
    // The FP basica window: its loads, the nine sector groups, and door 6 opens it on them.
    ASSERT_NE(FIniPro, nullptr);
    // The FP basica window's loads.
    EXPECT_GT(NumTitulosBasica, 26);
    EXPECT_EQ(LineaFamiliaBas[0], 26);
    EXPECT_EQ(FIniPro->ListSelFp->count(), 9);
    EXPECT_FALSE(FIniPro->LabelFPIp1->text().isEmpty());
    // Opens door 6's window directly, with no clicks or timers.
    AbrirVentanaPuerta(6);
    EXPECT_TRUE(FIniPro->isVisible());
    EXPECT_FALSE(form0->isVisible());
    // Closing the window brings the main window back.
    FIniPro->close();
    EXPECT_FALSE(FIniPro->isVisible());
    EXPECT_TRUE(form0->isVisible()) << "a close request returns to the main window";

    // The professions window: its files read, and door 7 leads through the three phases to results.
    ASSERT_NE(profe, nullptr);
    // Both phrase lists of the professions questionnaire must be non-empty.
    EXPECT_GT(NumFrasesLargas, 0);
    EXPECT_GT(NumFrasesCortas, 0);
    AbrirVentanaPuerta(7);
    // Two yes answers start the questionnaire, then every long statement but the first is answered
    // no.
    profe->botSiClick();
    profe->botSiClick();
    for (int i = 1; i < NumFrasesLargas; ++i)
        profe->BotNoClick();
    profe->BotFraSigClick();
    // Picks the first entry of each group and moves on, until the final phase comes or the group
    // number leaves the range 1 to NumGrupos.
    while (!FaseFinal && GrupoActual >= 1 && GrupoActual <= NumGrupos) {
        ASSERT_GT(profe->ListSel->count(), 0) << "group " << GrupoActual;
        profe->ListSel->item(0)->setSelected(true);
        profe->BotFraSigClick();
    }
    ASSERT_TRUE(FaseFinal);
    // One more pick in the final phase produces the results lists.
    profe->ListSel->item(0)->setSelected(true);
    profe->BotFraSigClick();
    EXPECT_GT(profe->ListResulAct->count(), 1);
    EXPECT_GT(profe->ListResulProf->count(), 1);
    // The pointer is placed 2 pixels past AltoFilaProf in the professions list. The studies text
    // for the row there must not be empty.
    profe->ListResulProfMouseMove(AltoFilaProf + 2);
    EXPECT_FALSE(profe->ListTit->toPlainText().isEmpty()) << "the first profession leads to some study";
    profe->hide();

    // The grado medio window: door 5 shows its start menu; the by-title entry lists the nine
    // family groups of "familias"; the questionnaire opens on its eleven statements.
    ASSERT_NE(Form3, nullptr);
    // Opens door 5's window directly, on its start menu.
    AbrirVentanaPuerta(5);
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_FALSE(form0->isVisible());
    for (QWidget *b : std::initializer_list<QWidget *>{Form3->botTit2, Form3->botLug2, Form3->botSalir})
        EXPECT_FALSE(b->isHidden());
    // The by-title entry lists the nine family groups, each with a name.
    Form3->botTit2Click();
    EXPECT_EQ(Form3->ListPreFam->count(), 9);
    for (int g = 1; g <= 9; ++g)
        EXPECT_FALSE(GruposFamiliasGM[g].nombre.q().isEmpty()) << g;
    // Goes back from the list and then leaves the window, which brings the main window back.
    Form3->BotRetrocederFPClick();
    Form3->botSalirClick();
    EXPECT_TRUE(form0->isVisible());
    EXPECT_FALSE(Form3->isVisible());
    // Set before showing, so the window opens on the questionnaire with its eleven statements.
    ModoCuesGM = true;
    Form3->show();
    EXPECT_EQ(Form3->ListGM->count(), 11);
    // Leaves the questionnaire, so the window is closed before TearDown frees it.
    Form3->BotSalirCuesClick();
}
