// The LOMCE window over small reference texts: creation, the ten steps and their blinking, the
// step texts, the 40 explanations, the calendar, closing the panel, the unrolling and the hints.
#include "ventana_lomce_prueba.h"
#include "pantalla_pequena.h"
#include "vistas_prueba.h"

#include <QCoreApplication>
#include <functional>
#include <QFrame>
#include <QRegularExpression>
#include <QScrollBar>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

// Google Test cases drive the LOMCE window by calling its click and timer slots directly, with no
// event loop, and check widget visibility, list rows, the calendar grid, timer states and pixels
// grabbed from painted widgets. Each fixture test prepares the shared environment from the
// reference texts built by Informa and Materias, creates the window in SetUp and destroys it in
// TearDown. Much state lives in namespace-level variables shared across windows and tests, such as
// PasoActual, ContFlecha, ContParpadeoLomce, AltoPantalla, the text tables and Flomce. Tests that
// build a second window or change the screen height therefore reset or restore some of these
// themselves. PrintTo lets Google Test print a QString in a failure message as quoted text.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

using namespace lomce_prueba;

namespace {

// Right-aligns a code to two characters with a blank, as the texts write codes: 5 gives " 5", 34
// gives "34".
QString Dos(int c) { return QStringLiteral("%1").arg(c, 2, 10, QLatin1Char(' ')); }

// The reference texts of the tests: the positional lines, the step texts 50..59, one line per
// explanation code (code 8 has a second line further down), the calendar codes 70..95 with a
// repeated 72 and a 89 that starts with a blank.
QStringList Informa()
{
    QStringList l = LineasPosicionales();
    // Each step code gets two lines, for example "50  Paso 0" with two blanks after the code and
    // "50Texto del paso 0", which TextosPaso expects as the list's first two rows.
    for (int p = 50; p <= 59; ++p)
        l << QStringLiteral("%1  Paso %2").arg(p).arg(p - 50) << QStringLiteral("%1Texto del paso %2").arg(p).arg(p - 50);
    // Code 5's first line comes before its "Informa 5" line, so FilasDeLaListaDeUnPaso sees both
    // rows in file order.
    l << QStringLiteral(" 5-Con icono");
    // Codes 7 and 17 are left out: no case of LasCuarentaExplicaciones reads them, and code 7
    // serves as a code without lines.
    for (int c : {5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 34, 41, 42, 43, 44, 45, 46})
        l << Dos(c) + QStringLiteral("Informa %1").arg(c);
    // There are 26 codes, 70 to 95, which ElCalendario expects in 13 rows of 2 columns; code 89
    // becomes "89 Celda 89".
    for (int c = 70; c <= 95; ++c)
        l << QStringLiteral("%1%2Celda %3").arg(c).arg(c == 89 ? QStringLiteral(" ") : QString()).arg(c);
    // These lines come after the calendar codes, so code 8 shows that a later line adds a row and
    // code 72 shows that a later line overwrites a cell.
    l << QStringLiteral(" 8segunda 8") << QStringLiteral("72Otra 72");
    return l;
}

// Builds one subject line per code, right-aligned by Dos. Code 30 has a second line, which
// LasCuarentaExplicaciones expects after "Materias 30".
QStringList Materias()
{
    QStringList l;
    for (int c : {1, 2, 3, 4, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 30})
        l << Dos(c) + QStringLiteral("Materias %1").arg(c);
    l << QStringLiteral("30otra 30");
    return l;
}

// Each test gets a fresh window built over Informa and Materias; f owns it until TearDown passes
// it to DestruirVentanaLomce.
struct Lomce : ::testing::Test {
    std::unique_ptr<TFlomce> f;
    void SetUp() override
    {
        PrepararEntornoLomce(Informa(), Materias());
        CrearVentanaLomce(f);
    }
    void TearDown() override { DestruirVentanaLomce(f); }

    // Looks up a diagram button by object name among f's descendants and returns null when none
    // matches, which LasCuarentaExplicaciones asserts against.
    QToolButton *Boton(const char *nombre) const { return f->findChild<QToolButton *>(QLatin1String(nombre)); }
    // Calls the blink timer's slot n times directly, so tests step the blinking without waiting
    // 500 ms per tick.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            f->TimerParTimer();
    }
    // Clicks next until PasoActual reaches paso and lets each step blink six ticks, the count
    // after which step 1's blinking ends. It does nothing when PasoActual is already at or past
    // paso, so it never moves back.
    void AlPaso(int paso)
    {
        while (PasoActual < paso) {
            f->BitFleDeClick();
            Ticks(6);
        }
    }
    // The step texts the list shows: the rows of the code, the empty row and the continue row.
    QStringList TextosPaso(int codigo, bool continuar) const
    {
        // For code 53 this gives Fila("  Paso 3"), Fila("Texto del paso 3") and an empty row. The
        // "       Continuar" row, with seven blanks, follows unless continuar is false, as at step
        // 9.
        QStringList r{Fila(QStringLiteral("  Paso %1").arg(codigo - 50)), Fila(QStringLiteral("Texto del paso %1").arg(codigo - 50)),
                      QString()};
        if (continuar)
            r << QStringLiteral("       Continuar");
        return r;
    }
};

// ---- Creation ---------------------------------------------------------------------------------------

TEST_F(Lomce, CreacionTextosYEstadoInicial)
{
    // The title a student sees in the task bar, as the other windows'.
    EXPECT_EQ(f->windowTitle(), Texto[338] + QStringLiteral("  ") + Centro);
    // Makes sure the title check above compares real text rather than an empty entry.
    EXPECT_FALSE(Texto[338].isEmpty());
    EXPECT_EQ(PasoActual, 0);
    EXPECT_EQ(UltimoPaso, 9);
    EXPECT_FALSE(f->BitFleIz->isEnabled());
    EXPECT_TRUE(f->BitFleDe->isEnabled());
    EXPECT_TRUE(f->TimerPar->isActive());
    EXPECT_TRUE(f->Timerfle->isActive());
    EXPECT_FALSE(f->TimerSlide->isActive());
    // The periods are in milliseconds: 500 for the blinking, 300 for the arrow hint and 30 for the
    // panel unrolling.
    EXPECT_EQ(f->TimerPar->interval(), 500);
    EXPECT_EQ(f->Timerfle->interval(), 300);
    EXPECT_EQ(f->TimerSlide->interval(), 30);

    EXPECT_EQ(TextosBoton[1], QStringLiteral("Ayuda 1"));
    EXPECT_EQ(TextosBoton[40], QStringLiteral("Ayuda 40"));
    // There is one hint text per diagram button, 1 to 40; entry 41 stays empty.
    EXPECT_TRUE(TextosBoton[41].isEmpty());
    EXPECT_EQ(TextoContinuar, QStringLiteral("Continuar"));
    EXPECT_EQ(TituloMaterias, QStringLiteral("Materias del curso"));
    const struct {
        QWidget *w;
        const char *texto;
    } captions[] = {
        {f->BitImplanta, "Calendario"}, {f->LabelLOMCE, "Titulo LOMCE"}, {f->LabelFle, "Pulsa la flecha"},
        {f->Label30, "Mundo laboral"},  {f->LabelBach2, "Bachillerato"}, {f->LabelEva1, "Evaluacion"},
        {f->LabelEva2, "Evaluacion"},   {f->LabelEnsAca, "Academicas"},  {f->LabelEnsApli, "Aplicadas"},
        {f->LabelMej1, "Mejora 2"},     {f->LabelMej2, "Mejora 3"},      {f->LabelFPB1, "FP Basica"},
        {f->LabelFPB2, "FP Basica"},    {f->BitRetro, "T82"},            {f->BotCerrar, "T13"},
        {f->LabelIti[1], "T92"},        {f->LabelIti[2], "T97"},         {f->LabelIti[3], "T100"},
        {f->LabelIti[4], "T104"},       {f->LabelIti[5], "T105"},        {f->LabelIti[6], "T99"},
        {f->LabelFPGS, "T47"},          {f->LabelFPGM, "T113"},          {f->Label29, "T88"},
        {f->LabelBach1, "T92"},         {f->Label8, "T2"},               {f->Label9, "T2"},
        {f->Label10, "T2"},
    };
    for (const auto &c : captions) {
        // Reads the caption from a label or else from any button; a widget of neither kind yields
        // an empty string and fails the check.
        const QString t = qobject_cast<QLabel *>(c.w) ? qobject_cast<QLabel *>(c.w)->text()
                          : qobject_cast<QAbstractButton *>(c.w) ? qobject_cast<QAbstractButton *>(c.w)->text()
                                                                 : QString();
        EXPECT_EQ(t, QString::fromLatin1(c.texto)) << c.w->objectName().toStdString();
    }
    // The labels without a text of their own carry numerals only.
    for (QLabel *l : {f->Label5, f->Label6, f->Label7, f->Label25, f->Label26, f->LabelBach3})
        EXPECT_FALSE(l->text().contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << l->text().toStdString();

    // The list starts on step 0's text, code 50, with the continue row.
    EXPECT_EQ(Filas(f->ListExplica), TextosPaso(50, true));

    // At design: the boxes, the stage names, the walls and the calendar button show; the buttons,
    // lines and the labels of the steps wait for their step; the panel is hidden.
    for (int i = 1; i <= 14; ++i)
        EXPECT_TRUE(Visible(f->PaintBox[i])) << i;
    for (QWidget *w : std::initializer_list<QWidget *>{f->ImageMuro1, f->ImageMuro2, f->BitImplanta, f->LabelEva1,
                                                       f->LabelFPGM, f->Label29, f->Label30})
        EXPECT_TRUE(Visible(w)) << w->objectName().toStdString();
    // BotonesLomce holds pointers to members; f.get()->*b.miembro reaches that button in this
    // window.
    for (const BotonLomce &b : BotonesLomce)
        EXPECT_FALSE(Visible(f.get()->*b.miembro)) << b.nombre;
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(Visible(f->Shape[i])) << i;
    EXPECT_FALSE(Visible(f->PanelEx));
    // The hidden panel already stands at the place where it opens.
    EXPECT_EQ(f->PanelEx->pos(), QPoint(192, 30));
    // 1023 is the last pixel column of a 1024-pixel-wide screen.
    EXPECT_EQ(f->Paneliti->geometry().right(), 1023) << "the diagram's panel keeps to the right edge";
}

// On a screen 600 pixels high and 1024 wide the window scrolls up and down only: the diagram keeps
// clear of the vertical bar, the list clear of the diagram, and no horizontal bar shows.
TEST(LomceBaja, ElDiagramaCabeJuntoALaBarra)
{
    PrepararEntornoLomce(Informa(), Materias());
    // Set before CrearVentanaLomce so the window is built for a 600-pixel screen. The reset to 768
    // at the end keeps this from reaching later tests.
    AltoPantalla = 600;
    std::unique_ptr<TFlomce> f;
    CrearVentanaLomce(f);
    ASSERT_TRUE(VentanaDesplazable(f.get()));
    f->resize(1024, 600);
    f->show();
    QScrollBar *vertical = nullptr, *horizontal = nullptr;
    // Sorts the window's own scroll bars by orientation; the conditional chooses which pointer
    // receives the bar.
    for (QScrollBar *b : f->findChildren<QScrollBar *>(Qt::FindDirectChildrenOnly))
        (b->orientation() == Qt::Vertical ? vertical : horizontal) = b;
    ASSERT_TRUE(vertical && horizontal);
    EXPECT_FALSE(vertical->isHidden());
    EXPECT_TRUE(horizontal->isHidden());
    // A hidden horizontal bar with a range of 0 means the content fits the width.
    EXPECT_EQ(horizontal->maximum(), 0);
    for (int i = 1; i <= 14; ++i)
        EXPECT_LE(f->PaintBox[i]->mapTo(f.get(), QPoint(f->PaintBox[i]->width(), 0)).x(), vertical->x()) << i;
    EXPECT_LE(f->Paneliti->geometry().right(), vertical->x() - 1);
    EXPECT_LT(f->ListExplica->geometry().right(), f->Paneliti->x());
    // 340 is the smallest width the test accepts for the explanation list beside the diagram.
    EXPECT_GT(f->ListExplica->width(), 340);
    DestruirVentanaLomce(f);
    AltoPantalla = 768;
}

// Scrolled down to the lower diagram, a click on the calendar or on a lower button opens the panel at
// its own place beside the diagram, as at the top, and brings it into view whole.
TEST(LomceBaja, ElPanelSeAbreEnSuSitioYALaVistaConLaVentanaDesplazada)
{
    PrepararEntornoLomce(Informa(), Materias());
    AltoPantalla = 600;
    std::unique_ptr<TFlomce> f;
    CrearVentanaLomce(f);
    ASSERT_TRUE(VentanaDesplazable(f.get()));
    f->show();
    // Its place on the diagram's panel, in the client area.
    const QRect abierto(f->PanelEx->mapTo(AreaCliente(f.get()), QPoint(0, 0)), f->PanelEx->size());
    const struct {
        const char *nombre;
        std::function<void()> clic;
    } casos[] = {
        {"the calendar", [&] { f->BitImplantaClick(); }},
        {"a lower button, unrolled", [&] {
             (f.get()->*BotonesLomce.back().miembro)->click();
             for (int i = 0; i < 1000 && f->TimerSlide->isActive(); ++i)
                 f->TimerSlideTimer();
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The test expects the panel's place recorded at the top and the one recorded scrolled
        // down to match, to equal its place before any click, and the panel to show whole.
        const auto r = pantalla_pequena::LugaresArribaYAbajo(f.get(), c.clic, {f->PanelEx});
        EXPECT_EQ(r.arriba, r.abajo);
        EXPECT_EQ(r.abajo.front(), abierto);
        EXPECT_TRUE(r.aLaVista.front()) << "the whole panel shows";
        // Closes the panel so the next case opens it from the closed state.
        f->BotCerrarClick();
    }
    DestruirVentanaLomce(f);
    AltoPantalla = 768;
}

// ---- Steps ------------------------------------------------------------------------------------------

TEST_F(Lomce, FlechasRecorrenLosDiezPasos)
{
    f->BitFleIzClick();
    EXPECT_EQ(PasoActual, 0);
    EXPECT_EQ(Filas(f->ListExplica), TextosPaso(50, true)) << "previous at step 0 changes nothing";

    for (int paso = 1; paso <= 9; ++paso) {
        f->BitFleDeClick();
        EXPECT_EQ(PasoActual, paso);
        EXPECT_TRUE(f->BitFleIz->isEnabled());
        // Next turns off only on reaching step 9, and the list drops its continue row there.
        EXPECT_EQ(f->BitFleDe->isEnabled(), paso != 9);
        EXPECT_EQ(Filas(f->ListExplica), TextosPaso(50 + paso, paso != 9)) << paso;
    }
    f->BitFleDeClick();
    EXPECT_EQ(PasoActual, 9) << "next at the last step changes nothing";

    for (int paso = 8; paso >= 0; --paso) {
        f->BitFleIzClick();
        EXPECT_EQ(PasoActual, paso);
        // Previous turns off only back at step 0, and next stays on once step 9 is left.
        EXPECT_EQ(f->BitFleIz->isEnabled(), paso > 0);
        EXPECT_TRUE(f->BitFleDe->isEnabled());
        EXPECT_EQ(Filas(f->ListExplica), TextosPaso(50 + paso, true)) << paso;
    }
}

TEST_F(Lomce, CadaPasoMuestraSusElementosYVolverNoLosOculta)
{
    // The list is indexed by step: entry 0 is empty, so porPaso[p] holds what step p reveals.
    // BitFleESO1 and BitFleESO2 appear under both step 1 and step 4.
    const QList<QList<QWidget *>> porPaso = {
        {},
        {f->LabelEnsAca, f->LabelEnsApli, f->BitESO3, f->BitESO4, f->BitESO2, f->BitFleESO1, f->BitFleESO2},
        {f->LabelMej1, f->LabelMej2, f->BitESO1, f->BitMej1, f->BitMej2},
        {f->LabelFPB1, f->LabelFPB2, f->BitBas2, f->BitBas3, f->BitBas4, f->BitBas5},
        {f->LabelEva1, f->ImageMuro1, f->BitFleESO1, f->BitFleESO2},
        {f->LabelFPGM, f->LabelFPGS, f->Shape[7], f->Shape[8], f->BitGM1, f->BitGM2},
        {f->LabelBach1, f->LabelBach2, f->LabelBach3, f->Shape[1], f->Shape[2], f->Shape[3], f->Shape[4], f->Shape[5],
         f->Shape[6]},
        {f->LabelEva2, f->ImageMuro2, f->BitFleFP, f->BitFleSel},
        {f->LabelIti[1], f->LabelIti[2], f->LabelIti[3], f->LabelIti[4], f->LabelIti[5], f->LabelIti[6]},
    };
    // Shown only by the whole diagram of step 9.
    const QList<QWidget *> alFinal = {f->BitBas1, f->BitFleDejar, f->BitFleGM, f->BitEva1, f->BitEva2, f->BitGS,
                                      f->BitArt1, f->BitHu2, f->BitCie3};
    for (int paso = 1; paso <= 8; ++paso) {
        AlPaso(paso);
        // Every element revealed at this step or earlier must show, so reaching a step never hides
        // an earlier step's elements.
        for (int p = 1; p <= paso; ++p)
            for (QWidget *w : porPaso[p])
                EXPECT_TRUE(Visible(w)) << "step " << paso << ": " << w->objectName().toStdString() << " of step " << p;
        // Step 8's itinerary labels must stay hidden until step 8 itself.
        if (paso < 8) {
            for (QWidget *w : porPaso[8])
                EXPECT_FALSE(Visible(w)) << "step " << paso;
        }
        for (QWidget *w : alFinal)
            EXPECT_FALSE(Visible(w)) << "step " << paso << ": " << w->objectName().toStdString();
    }
    AlPaso(9);
    for (QWidget *w : alFinal)
        EXPECT_TRUE(Visible(w)) << w->objectName().toStdString();

    // Going back hides nothing.
    while (PasoActual > 0) {
        f->BitFleIzClick();
        Ticks(6);
    }
    for (const BotonLomce &b : BotonesLomce)
        EXPECT_TRUE(Visible(f.get()->*b.miembro)) << b.nombre;
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(Visible(f->Shape[i])) << i;
}

// Every way through the steps and the explanation panel leaves the diagram on the view of the
// furthest step revealed and the panel on its view, each showing its controls and no other's; while a
// step blinks, what shows of it belongs to that view.
TEST_F(Lomce, CadaEntradaMuestraSusControles)
{
    using X = TFlomce::Explicacion;
    // Each case records an action, the diagram and panel views expected after it, and the widgets
    // that must then show.
    struct Caso {
        const char *entrada;
        std::function<void()> hacer;
        int diagrama;
        X explicacion;
        QList<QWidget *> visibles;
    };
    auto adelante = [this] {
        f->BitFleDeClick();
        Ticks(6);
    };
    auto atras = [this] {
        f->BitFleIzClick();
        Ticks(6);
    };
    // The cases run in order on the same window, each starting from the state the previous one
    // left. For example, closing the panel at step 2 switches the diagram to view 9, and going
    // back to step 1 keeps view 9.
    const Caso casos[] = {
        {"created", [] {}, 0, X::Ninguna, {f->LabelEva1, f->ImageMuro1, f->LabelFPGM, f->BitImplanta}},
        {"step 1", adelante, 1, X::Ninguna, {f->BitESO3, f->LabelEnsAca, f->BitFleESO1}},
        {"step 2", adelante, 2, X::Ninguna, {f->BitMej1, f->LabelMej2}},
        {"a diagram button's explanation", [this] { f->BitMej1->click(); }, 2, X::Lista, {f->PanelEx, f->ListBit}},
        {"the calendar", [this] { f->BitImplantaClick(); }, 2, X::Calendario, {f->PanelEx, f->grid}},
        {"the panel closed: the whole diagram", [this] { f->BotCerrarClick(); }, 9, X::Ninguna,
         {f->BitGS, f->BitCie3, f->LabelIti[6], f->BitImplanta}},
        {"back to step 1", atras, 9, X::Ninguna, {f->BitGS}},
        {"the explanation again", [this] { f->BitFleESO1->click(); }, 9, X::Lista, {f->ListBit}},
        {"and closed", [this] { f->BotCerrarClick(); }, 9, X::Ninguna, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.entrada);
        c.hacer();
        // The test expects Diferencias to return an empty string, that is, no mismatch with the
        // expected view.
        EXPECT_EQ(vistas_prueba::Diferencias(f->diagrama, c.diagrama).toStdString(), "");
        EXPECT_EQ(vistas_prueba::Diferencias(f->explicacion, c.explicacion).toStdString(), "");
        for (QWidget *w : c.visibles)
            EXPECT_TRUE(Visible(w)) << vistas_prueba::Nombre(w).toStdString();
    }

    // A new window, through the ten steps: at every blink tick nothing outside the step's view shows.
    std::unique_ptr<TFlomce> otra;
    // PasoActual is shared and the cases above left it past 0, so it is reset for the new window
    // to start at step 0.
    PasoActual = 0;
    CrearVentanaLomce(otra);
    for (int paso = 1; paso <= 9; ++paso) {
        SCOPED_TRACE(paso);
        otra->BitFleDeClick();
        // Seven ticks with a check before each cover the whole blinking and one tick past it; the
        // view after the last tick is checked after the loop.
        for (int tick = 0; tick <= 6; ++tick) {
            EXPECT_TRUE(otra->diagrama.Es(paso));
            EXPECT_TRUE(otra->diagrama.Ajenos().empty()) << "tick " << tick;
            otra->TimerParTimer();
        }
        EXPECT_EQ(vistas_prueba::Diferencias(otra->diagrama, paso).toStdString(), "");
    }
    // Points Flomce back at the fixture's window; otra is destroyed when the test ends, while f
    // stays for TearDown.
    Flomce = f.get();
}

TEST_F(Lomce, ElPaso1ParpadeaSeisVecesYAcabaConLasFlechasDeLaESO)
{
    f->BitFleDeClick();
    EXPECT_TRUE(f->TimerPar->isActive());
    // Just after the click no tick has been counted.
    EXPECT_EQ(ContParpadeoLomce, 0);
    const QList<QWidget *> parpadean = {f->LabelEnsAca, f->LabelEnsApli, f->BitESO3, f->BitESO4, f->BitESO2};
    for (int tick = 1; tick <= 6; ++tick) {
        f->TimerParTimer();
        // Hidden at design, each tick turns them over: shown after odd ticks, hidden after even
        // ones, until the sixth tick leaves them shown.
        const bool visto = tick % 2 == 1 || tick == 6;
        for (QWidget *w : parpadean)
            EXPECT_EQ(Visible(w), visto) << "tick " << tick << ": " << w->objectName().toStdString();
        // The ESO arrows show only once the blinking has ended.
        EXPECT_EQ(Visible(f->BitFleESO1), tick == 6) << tick;
        EXPECT_EQ(Visible(f->BitFleESO2), tick == 6) << tick;
        EXPECT_EQ(f->TimerPar->isActive(), tick < 6) << tick;
    }
    EXPECT_EQ(ContParpadeoLomce, 6);
}

TEST_F(Lomce, UnPasoDejadoAMitadDeParpadeoQuedaVisible)
{
    // Two ticks leave the step-1 elements hidden; the student moves on (or back) at once.
    for (int via = 0; via < 2; ++via) {
        std::unique_ptr<TFlomce> otra;
        // Resets the shared step so otra starts at step 0.
        PasoActual = 0;
        CrearVentanaLomce(otra);
        otra->BitFleDeClick();
        otra->TimerParTimer();
        otra->TimerParTimer();
        // After an even tick the step-1 elements are hidden, so leaving now checks that they are
        // shown again.
        ASSERT_FALSE(Visible(otra->BitESO3));
        if (via == 0)
            otra->BitFleDeClick();
        else
            otra->BitFleIzClick();
        // Both next and previous must leave step 1's elements and the two ESO arrows shown.
        for (QWidget *w : otra->ElementosPaso(1) + QList<QWidget *>{otra->BitFleESO1, otra->BitFleESO2})
            EXPECT_TRUE(Visible(w)) << via << " " << w->objectName().toStdString();
    }
    // Points Flomce back at f before otra is destroyed at the end of the test.
    Flomce = f.get();
}

TEST_F(Lomce, DelPaso6AlFinalElParpadeoSoloCuenta)
{
    AlPaso(5);
    // One click from step 5 lands on step 6 with no ticks run yet.
    f->BitFleDeClick();
    const QList<QWidget *> paso6 = f->ElementosPaso(6);
    for (QWidget *w : paso6)
        EXPECT_TRUE(Visible(w)) << "shown at once";
    // The step-5 elements stay as they are while the timer goes on counting.
    Ticks(9);
    // The count reaches 9, past the six ticks that end step 1's blinking, and the timer stays on:
    // from step 6 on, a tick only counts.
    EXPECT_EQ(ContParpadeoLomce, 9);
    EXPECT_TRUE(f->TimerPar->isActive());
    for (QWidget *w : paso6 + f->ElementosPaso(5))
        EXPECT_TRUE(Visible(w)) << w->objectName().toStdString();
}

TEST_F(Lomce, LaAyudaDeLaFlechaParpadea21TicksYLaFlechaLaPara)
{
    // The label is hidden after odd ticks and shown after even ones.
    for (int tick = 1; tick <= 20; ++tick) {
        f->TimerfleTimer();
        EXPECT_EQ(Visible(f->LabelFle), tick % 2 == 0) << tick;
    }
    EXPECT_TRUE(f->Timerfle->isActive());
    // The 21st tick stops the hint's timer and leaves the label shown.
    f->TimerfleTimer();
    EXPECT_EQ(ContFlecha, 21);
    EXPECT_FALSE(f->Timerfle->isActive());
    EXPECT_TRUE(Visible(f->LabelFle));

    // A second window of the same run keeps counting from where the first one stopped.
    std::unique_ptr<TFlomce> otra;
    // ContFlecha is not reset when a window is created, so otra's first tick makes it 22, and
    // otra's hint timer is off afterwards.
    CrearVentanaLomce(otra);
    otra->TimerfleTimer();
    EXPECT_EQ(ContFlecha, 22);
    EXPECT_FALSE(otra->Timerfle->isActive());
    Flomce = f.get();
}

TEST_F(Lomce, LaFlechaSiguientePasaLaAyudaDeLaFlecha)
{
    // One tick hides the label.
    f->TimerfleTimer();
    ASSERT_FALSE(Visible(f->LabelFle));
    // Pressing next stops the hint's timer and shows the label, whatever phase the blinking is in.
    f->BitFleDeClick();
    EXPECT_FALSE(f->Timerfle->isActive());
    EXPECT_TRUE(Visible(f->LabelFle));
}

TEST_F(Lomce, FilasDeLaListaDeUnPaso)
{
    const struct {
        int codigo;
        int paso;
        QStringList filas;
    } casos[] = {
        // A one-digit code is written with a leading blank.
        {5, 0, {Fila(QStringLiteral("-Con icono")), Fila(QStringLiteral("Informa 5")), QString(),
                QStringLiteral("       Continuar")}},
        // Every line of the code, in file order.
        {8, 3, {Fila(QStringLiteral("Informa 8")), Fila(QStringLiteral("segunda 8")), QString(),
                QStringLiteral("       Continuar")}},
        // A code without lines: only the two extra rows; at the last step no continue row.
        {7, 4, {QString(), QStringLiteral("       Continuar")}},
        {7, 9, {QString()}},
    };
    for (const auto &c : casos) {
        // Whether the continue row appears depends on the shared PasoActual, so the test sets it
        // before each call.
        PasoActual = c.paso;
        f->MostrarPasoLomce(c.codigo);
        EXPECT_EQ(Filas(f->ListExplica), c.filas) << c.codigo << " at step " << c.paso;
    }
}

TEST_F(Lomce, LasLineasSeCortanAlAnchoDeLasListas)
{
    // Lists cut their lines at 12 characters in this test.
    AnchoLista = 12;
    // Stores code 66's line in the slot after the last text and raises the count so that the line
    // is read.
    TextosInforma[NumTextosInforma + 1] = Guardada(QStringLiteral("66ñandúñandúñandú"));
    ++NumTextosInforma;
    f->MostrarPasoLomce(66);
    ASSERT_GE(f->ListExplica->count(), 1);
    // The line has 15 characters, of which the first 12 stay. The cut counts characters, not the
    // two-byte UTF-8 forms of ñ and ú.
    EXPECT_EQ(f->ListExplica->item(0)->text(), QStringLiteral("ñandúñandúña"));
}

// ---- Explanations -----------------------------------------------------------------------------------

TEST_F(Lomce, LasCuarentaExplicaciones)
{
    const QString titulo = QStringLiteral(" Materias del curso");
    // Gives an Informa code's rows: code 5 starts with its "-Con icono" line and code 8 ends with
    // its second line.
    auto informa = [](int c) {
        QStringList r{Fila(QStringLiteral("Informa %1").arg(c))};
        if (c == 8)
            r << Fila(QStringLiteral("segunda 8"));
        if (c == 5)
            r.prepend(Fila(QStringLiteral("-Con icono")));
        return r;
    };
    // Gives a subjects explanation's rows: the title, the first code's row, then for a second code
    // a blank row and its rows. For example, materias(3, 30) gives the title, "Materias 3", a
    // blank, "Materias 30" and "otra 30".
    auto materias = [&](int c1, int c2) {
        QStringList r{titulo, Fila(QStringLiteral("Materias %1").arg(c1))};
        if (c2 > 0) {
            r << QString() << Fila(QStringLiteral("Materias %1").arg(c2));
            if (c2 == 30)
                r << Fila(QStringLiteral("otra 30"));
        }
        return r;
    };
    const struct {
        const char *boton;
        QStringList filas;
    } casos[] = {
        {"BitESO1", materias(1, 0)},       {"BitESO2", materias(2, 0)},      {"BitESO3", materias(3, 30)},
        {"BitESO4", materias(4, 30)},      {"BitMej1", informa(5)},          {"BitMej2", informa(6)},
        {"BitBas1", informa(8)},           {"BitBas2", informa(8)},          {"BitBas3", informa(9)},
        {"BitBas4", informa(10)},          {"BitBas5", informa(11)},         {"BitFleESO1", informa(12)},
        {"BitFleESO2", informa(13)},       {"BitFleDejar", informa(14)},     {"BitGM1", informa(15)},
        {"BitGM2", informa(16)},           {"BitFleFP", informa(18)},        {"BitFleGM", informa(18)},
        {"BitEva1", informa(19)},          {"BitEva2", informa(20)},         {"BitFleSel", informa(21)},
        {"BitSal1", materias(14, 10)},     {"BitCie1", materias(14, 10)},    {"BitSoc1", materias(13, 10)},
        {"BitArt1", materias(11, 10)},     {"BitIng1", materias(14, 10)},    {"BitHu1", materias(12, 10)},
        {"BitArt2", materias(21, 20)},     {"BitHu2", materias(22, 20)},     {"BitSoc2", materias(23, 20)},
        {"BitIng2", materias(24, 20)},     {"BitSal2", materias(24, 20)},    {"BitCie2", materias(24, 20)},
        {"BitGS", informa(34)},            {"BitArt3", informa(41)},         {"BitHu3", informa(42)},
        {"BitSoc3", informa(43)},          {"BitIng3", informa(44)},         {"BitSal3", informa(45)},
        {"BitCie3", informa(46)},
    };
    // Requires one case per entry of BotonesLomce, so a button added without a case fails here.
    ASSERT_EQ(std::size(casos), BotonesLomce.size());
    for (const auto &c : casos) {
        QToolButton *b = Boton(c.boton);
        ASSERT_NE(b, nullptr) << c.boton;
        // Opens the calendar first so each click must replace the calendar with its own
        // explanation.
        f->BitImplantaClick();  // the calendar before: the explanation takes its place
        b->click();
        EXPECT_EQ(Filas(f->ListBit), c.filas) << c.boton;
        EXPECT_TRUE(Visible(f->PanelEx)) << c.boton;
        EXPECT_TRUE(Visible(f->ListBit)) << c.boton;
        EXPECT_FALSE(Visible(f->grid)) << c.boton;
        EXPECT_TRUE(f->TimerSlide->isActive()) << c.boton;
        EXPECT_EQ(f->PanelEx->height(), 0) << c.boton << ": the panel unrolls from nothing";
        // Runs the unrolling to its end so the next case starts with no unrolling in progress.
        while (f->TimerSlide->isActive())
            f->TimerSlideTimer();
    }
}

TEST_F(Lomce, UnaExplicacionSinLineasQuedaVacia)
{
    // Keeps only the positional lines and no subject lines, so no code has any text.
    PonerTextos(TextosInforma, NumTextosInforma, LineasPosicionales());
    PonerTextos(TextosMaterias, NumTextosMaterias, {});
    f->BitMej1->click();
    EXPECT_TRUE(Filas(f->ListBit).isEmpty());
    f->BitESO3->click();
    // A subjects explanation still shows its title and the blank row, even with no code rows.
    EXPECT_EQ(Filas(f->ListBit), (QStringList{QStringLiteral(" Materias del curso"), QString()}));
}

TEST_F(Lomce, ElPanelSeDespliegaYUnSegundoClicLlegaAlAltoEntero)
{
    // The design height, read before any click, is the height every unrolling ends at.
    const int alto = f->PanelEx->height();
    ASSERT_EQ(alto % 10, 0);
    f->BitESO1->click();
    // Each tick sets the height before adding 10: tick 1 gives 0 and tick 10 gives 90.
    for (int tick = 1; tick <= 10; ++tick) {
        f->TimerSlideTimer();
        EXPECT_EQ(f->PanelEx->height(), 10 * (tick - 1)) << tick;
    }
    // A second button half-way: the unrolling starts again towards the whole height.
    f->BitGS->click();
    EXPECT_EQ(Filas(f->ListBit), QStringList{Fila(QStringLiteral("Informa 34"))});
    int ticks = 0;
    // The cap of 1000 ticks keeps the loop finite.
    while (f->TimerSlide->isActive() && ticks < 1000) {
        f->TimerSlideTimer();
        ++ticks;
    }
    EXPECT_EQ(f->PanelEx->height(), alto);
    // With alto at 300, the heights 0, 10, ..., 300 take 31 ticks.
    EXPECT_EQ(ticks, alto / 10 + 1) << "from height 0 in steps of 10";

    // The next explanation unrolls to the same height again.
    f->BitESO2->click();
    while (f->TimerSlide->isActive())
        f->TimerSlideTimer();
    EXPECT_EQ(f->PanelEx->height(), alto);
}

// ---- Calendar ---------------------------------------------------------------------------------------

TEST_F(Lomce, ElCalendario)
{
    // An explanation is opened first so the calendar must take its place.
    f->BitESO1->click();
    f->BitImplantaClick();
    EXPECT_TRUE(Visible(f->PanelEx));
    EXPECT_TRUE(Visible(f->grid));
    EXPECT_FALSE(Visible(f->ListBit));
    // The 26 codes are laid out two per row.
    ASSERT_EQ(f->grid->rowCount(), 13);
    ASSERT_EQ(f->grid->columnCount(), 2);
    auto celda = [&](int fila, int columna) {
        const QTableWidgetItem *i = f->grid->item(fila, columna);
        return i ? i->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(celda(0, 0), Fila(QStringLiteral("Celda 70")));
    EXPECT_EQ(celda(0, 1), Fila(QStringLiteral("Celda 71")));
    EXPECT_EQ(celda(1, 0), Fila(QStringLiteral("Otra 72"))) << "a later line of a code overwrites";
    // Code 89 is 19 past 70, so it lands in row 9, column 1, and its leading blank stays in the
    // text.
    EXPECT_EQ(celda(9, 1), Fila(QStringLiteral(" Celda 89")));
    EXPECT_EQ(celda(12, 1), Fila(QStringLiteral("Celda 95")));
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_NE(celda(r, c), QStringLiteral("<none>")) << r << "," << c;
}

TEST_F(Lomce, ElCalendarioPintaNegritaLaPrimeraColumnaYRojasLasCeldasConBlanco)
{
    // Only three calendar codes are set. Codes 70 and 71 fill row 0 with the same text in both
    // columns, and code 73, which starts with a blank, goes to row 1, column 1.
    PonerTextos(TextosInforma, NumTextosInforma,
                LineasPosicionales() + QStringList{QStringLiteral("70MMMM"), QStringLiteral("71MMMM"),
                                                   QStringLiteral("73 MMMM")});
    // The window is shown and its events processed so the grid is laid out and painted before the
    // grab.
    f->show();
    f->BitImplantaClick();
    QCoreApplication::processEvents();
    const QImage g = f->grid->grab().toImage();
    // Counts, in the first 60 pixels of a cell, either the red pixels or the dark ones with
    // lightness under 110.
    auto tinta = [&](int fila, int columna, bool rojo) {
        const QRect r = f->grid->visualItemRect(f->grid->item(fila, columna));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + 60; ++x) {
                const QColor c = g.pixelColor(x, y);
                if (rojo ? (c.red() > 180 && c.green() < 90 && c.blue() < 90) : c.lightness() < 110)
                    ++n;
            }
        return n;
    };
    // Row 0 holds the same text in both columns; column 0 having at least 10% more dark pixels
    // stands for bold.
    EXPECT_GT(tinta(0, 0, false), tinta(0, 1, false) * 11 / 10) << "column 0 is bold";
    EXPECT_GT(tinta(1, 1, true), 10) << "a cell that starts with a blank is red";
    EXPECT_EQ(tinta(0, 1, true), 0);
    EXPECT_EQ(tinta(0, 0, true), 0);
    f->hide();
}

// ---- Closing the panel ------------------------------------------------------------------------------

TEST_F(Lomce, CerrarElPanelEnElPaso2MuestraTodoYLasFlechasSiguenDesdeEl2)
{
    AlPaso(2);
    f->BitMej1->click();
    // Closing the panel at step 2 shows the whole diagram but keeps the step.
    f->BotCerrarClick();
    EXPECT_FALSE(Visible(f->PanelEx));
    EXPECT_TRUE(Visible(f->BitImplanta));
    EXPECT_EQ(PasoActual, 2);
    // The list shows the last step's text, code 59, yet keeps the continue row because PasoActual
    // is still 2.
    EXPECT_EQ(Filas(f->ListExplica), TextosPaso(59, true));
    for (const BotonLomce &b : BotonesLomce)
        EXPECT_TRUE(Visible(f.get()->*b.miembro)) << b.nombre;
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(Visible(f->Shape[i])) << i;
    for (QLabel *l : f->findChildren<QLabel *>())
        EXPECT_TRUE(Visible(l)) << l->objectName().toStdString() << " " << l->text().toStdString();
    // The step's blinking runs again and ends with everything shown.
    Ticks(6);
    for (const BotonLomce &b : BotonesLomce)
        EXPECT_TRUE(Visible(f.get()->*b.miembro)) << b.nombre;

    // Next goes on from step 2, not from 9; the two previous clicks then reach step 1.
    f->BitFleDeClick();
    EXPECT_EQ(PasoActual, 3);
    EXPECT_EQ(Filas(f->ListExplica), TextosPaso(53, true));
    f->BitFleIzClick();
    f->BitFleIzClick();
    EXPECT_EQ(PasoActual, 1);
}

// ---- Hints, showing and leaving ---------------------------------------------------------------------

TEST_F(Lomce, LasAyudasDelPaso9SiguenElOrdenDeLosBotones)
{
    AlPaso(8);
    // Up to step 8 no diagram button has a hint.
    for (const BotonLomce &b : BotonesLomce)
        EXPECT_TRUE(Ayuda(f.get()->*b.miembro).isEmpty()) << b.nombre;
    f->BitFleDeClick();
    // The diagram buttons are the first picture buttons of the diagram, in the order of their hints.
    const auto botones = f->Paneliti->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
    // At least one other tool button follows the 40 diagram buttons among Paneliti's direct
    // children.
    ASSERT_GE(botones.size(), 41);
    for (int i = 0; i < 40; ++i) {
        // The child order must match BotonesLomce, and button i carries "Ayuda i+1".
        EXPECT_EQ(botones[i], f.get()->*BotonesLomce[i].miembro) << i;
        EXPECT_EQ(Ayuda(botones[i]), QStringLiteral("Ayuda %1").arg(i + 1)) << BotonesLomce[i].nombre;
    }
    EXPECT_EQ(Ayuda(f->BitESO3), QStringLiteral("Ayuda 3"));
    EXPECT_EQ(Ayuda(f->BitCie3), QStringLiteral("Ayuda 40"));
    // The calendar, the arrows and the back button have no hint.
    for (QToolButton *b : {f->BitImplanta, f->BitFleDe, f->BitFleIz, f->BitRetro})
        EXPECT_TRUE(Ayuda(b).isEmpty());
}

// Shown again, the window keeps its step and explains that step: at the last one, where the next
// arrow is off, nothing invites the student to press it.
TEST_F(Lomce, AlMostrarseExplicaElPasoEnQueSeDejo)
{
    f->show();
    EXPECT_EQ(Filas(f->ListExplica), TextosPaso(50, true));
    f->hide();
    // Steps taken while the window is hidden are kept when it is shown again.
    AlPaso(3);
    f->show();
    EXPECT_EQ(PasoActual, 3);
    EXPECT_EQ(Filas(f->ListExplica), TextosPaso(53, true));
    f->BitFleDeClick();
    EXPECT_EQ(PasoActual, 4);
    EXPECT_EQ(Filas(f->ListExplica), TextosPaso(54, true));
    f->hide();
    // At step 9 the list has no continue row.
    AlPaso(9);
    f->show();
    EXPECT_FALSE(f->BitFleDe->isEnabled());
    EXPECT_EQ(Filas(f->ListExplica), TextosPaso(59, false));
    f->hide();
}

// ---- Painting ---------------------------------------------------------------------------------------

TEST_F(Lomce, LasFilasConDosBlancosSonRojasYLasCajasVanDeBlancoAVerde)
{
    f->show();
    QCoreApplication::processEvents();
    // Grabs the viewport because visualItemRect gives item rectangles in viewport coordinates.
    const QImage lista = f->ListExplica->viewport()->grab().toImage();
    auto rojas = [&](int fila) {
        const QRect r = f->ListExplica->visualItemRect(f->ListExplica->item(fila));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = lista.pixelColor(x, y);
                n += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        return n;
    };
    // Row 0, "  Paso 0", and row 3, "       Continuar", both begin with two blanks and are red;
    // row 1 is not.
    EXPECT_GT(rojas(0), 10) << "a heading row";
    EXPECT_EQ(rojas(1), 0);
    EXPECT_GT(rojas(3), 10) << "the continue row";

    // Box 11's top pixel must be white and its bottom pixel close to (0, 128, 0).
    QWidget *caja = f->PaintBox[11];
    const QImage c = caja->grab().toImage();
    EXPECT_EQ(c.pixelColor(caja->width() / 2, 0), QColor(255, 255, 255));
    const QColor abajo = c.pixelColor(caja->width() / 2, caja->height() - 1);
    EXPECT_LT(abajo.red(), 10);
    EXPECT_NEAR(abajo.green(), 128, 3);
    EXPECT_LT(abajo.blue(), 10);
    f->hide();
}

} // namespace

namespace {

// On a 600-pixel screen the window scrolls, under a window manager's title bar and over its own
// horizontal scroll bar. At every step, and with an explanation or the calendar open, the arrows,
// the way back and the panel's close button show without scrolling; the arrows and the way back
// cover no other control (the panel opens over the diagram).
TEST_F(Lomce, LasFlechasRetrocederYCerrarSeVenEnSeiscientosPixeles)
{
    f->show();
    // visible is the bound each checked control's bottom, in window coordinates, must stay under.
    const int visible = pantalla_pequena::BordeVisible(f.get());
    auto comprobar = [&](const char *que) {
        SCOPED_TRACE(que);
        for (QWidget *b : std::initializer_list<QWidget *>{f->BitFleIz, f->BitFleDe, f->BitRetro, f->BotCerrar}) {
            // Hidden controls are skipped.
            if (!b->isVisible())
                continue;
            EXPECT_LT(pantalla_pequena::EnVentana(b, f.get()).bottom(), visible) << b->metaObject()->className();
            if (b != f->BotCerrar) {
                // The test expects no control covering b, with degradeIti left out of the check.
                EXPECT_EQ(pantalla_pequena::Tapados(b, f.get(), {f->degradeIti}).join(u'|').toStdString(), "");
            }
        }
    };
    EXPECT_TRUE(f->BitRetro->isVisible());
    EXPECT_TRUE(f->BitFleDe->isVisible());
    for (int paso = 0; paso <= 9; ++paso) {
        AlPaso(paso);
        // The constData pointer lives to the end of the full expression, which covers the call.
        comprobar(QStringLiteral("step %1").arg(paso).toUtf8().constData());
    }
    f->BitESO1->click();
    while (f->TimerSlide->isActive())
        f->TimerSlideTimer();
    ASSERT_TRUE(f->BotCerrar->isVisible());
    comprobar("an explanation");
    // Closes the explanation before opening the calendar, so the close button is checked in each
    // panel view.
    f->BotCerrar->click();
    f->BitImplantaClick();
    ASSERT_TRUE(f->BotCerrar->isVisible());
    comprobar("the calendar");
}

} // namespace
