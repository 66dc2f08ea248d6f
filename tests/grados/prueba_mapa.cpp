// The map of Spain widget (hover label, hit test, cursor, pulsing stars) and the floating star map.
#include "grados/form7.h"
#include "comun/mapa_espana.h"

#include "datos.h"
#include "enteros.h"
#include "imagen.h"
#include "lienzo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <memory>

namespace {

// Expected colours of the star pixels, pens and brushes.
const QColor Blanco(255, 255, 255), Amarillo(255, 255, 0), Azul(0, 0, 128), Granate(128, 0, 0);
// Fill colours: sea for the star map picture, land for the test canvases.
const QColor ColorMar(40, 90, 200), ColorTierra(200, 180, 120);

// A map whose hit table has community 7 in the left half of row 1..100, community 19 in the
// bottom-right corner pixel, community 25 (not a community) at (10, 150) and the sea elsewhere.
class MapaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is emptied so that only entries 7 and 19 hold names; every other code, 25
        // included, gives no name.
        Comunidades.crear();
        (*Comunidades) = TablaLineas{};
        // Entry 7 carries code "04": the label follows the table index, not this code, and
        // trailing spaces are dropped.
        Comunidades[7] = std::string("04Castilla y Le\xC3\xB3n        ");
        Comunidades[19] = std::string("19Melilla");
        // The hit table runs from 1 to AnchoMapa and AltoMapa, and every cell is zeroed before the
        // regions are set.
        for (int x = 1; x <= AnchoMapa; ++x)
            for (int y = 1; y <= AltoMapa; ++y)
                ZonaMapa[x][y] = 0;
        for (int x = 1; x <= 140; ++x)
            for (int y = 1; y <= 100; ++y)
                ZonaMapa[x][y] = 7;
        ZonaMapa[AnchoMapa][AltoMapa] = 19;
        ZonaMapa[10][150] = 25;
        // Starts at 1, a value none of the moves below produces, so a value left unchanged would
        // show.
        ComunidadMapa = 1;
        // The label is expected at this width after each move, not at the 60 given by its
        // geometry.
        AnchoEtiquetaMapa = 115;
        // Wide enough that no name used here is cut.
        AnchoLista = 60;

        padre = std::make_unique<QWidget>();
        padre->resize(600, 600);
        mapa = new Imagen(padre.get());
        // The map sits 130 pixels down in the parent, so the label lands 130 pixels below the
        // pointer's map y.
        mapa->setGeometry(0, 130, AnchoMapa, AltoMapa);
        etiqueta = new QLabel(padre.get());
        etiqueta->setGeometry(0, 0, 60, 22);
        EstiloEtiquetaMapa(etiqueta, 12);
    }

    // The parent owns the map and the label, so its deletion at the end of each test removes both.
    std::unique_ptr<QWidget> padre;
    Imagen *mapa = nullptr;
    QLabel *etiqueta = nullptr;
};

} // namespace

TEST_F(MapaPrueba, EtiquetaYCursorAlMoverElPuntero)
{
    struct Caso {
        int x, y;
        int comunidad;      // ComunidadMapa afterwards
        const char *texto;  // label caption
        Qt::CursorShape cursor;
    } casos[] = {
        {1, 1, 7, "Castilla y Le\xC3\xB3n", Qt::PointingHandCursor},      // first pixel
        {140, 100, 7, "Castilla y Le\xC3\xB3n", Qt::PointingHandCursor},  // last pixel of the community
        {141, 100, 0, "", Qt::ArrowCursor},                                  // sea
        {AnchoMapa, AltoMapa, 19, "Melilla", Qt::PointingHandCursor},       // bottom-right corner
        {10, 150, 25, "", Qt::ArrowCursor},                                  // a code that is no community
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        // Hidden first, so each case checks that the move shows the label again.
        etiqueta->hide();
        MoverSobreMapa(mapa, etiqueta, c.x, c.y, ParametrosMapaGrados);
        // Code 25 is stored though it names no community; the label text and cursor then match the
        // sea's.
        EXPECT_EQ(ComunidadMapa, c.comunidad);
        EXPECT_FALSE(etiqueta->isHidden()) << "the label shows, empty over the sea";
        EXPECT_EQ(etiqueta->text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(etiqueta->width(), 115);
        // Worked: pointer (140, 100) puts the label at (140, 230).
        EXPECT_EQ(etiqueta->pos(), QPoint(c.x, c.y + 130));
        EXPECT_EQ(mapa->cursor().shape(), c.cursor);
    }
}

TEST_F(MapaPrueba, FueraDelDibujoNadaCambia)
{
    // A first move gives ComunidadMapa 7 so the off-picture moves can be seen to leave it alone.
    MoverSobreMapa(mapa, etiqueta, 5, 5, ParametrosMapaGrados);
    ASSERT_EQ(ComunidadMapa, 7);
    const QPoint antes = etiqueta->pos();
    // Column 0, row 0 and one past the width or height lie outside the table, which starts at 1.
    const QPoint fuera[] = {{0, 5}, {AnchoMapa + 1, 5}, {5, 0}, {5, AltoMapa + 1}, {-3, -3}};
    for (QPoint p : fuera) {
        SCOPED_TRACE(testing::Message() << "(" << p.x() << ", " << p.y() << ")");
        MoverSobreMapa(mapa, etiqueta, p.x(), p.y(), ParametrosMapaGrados);
        EXPECT_EQ(ComunidadMapa, 7);
        EXPECT_EQ(etiqueta->pos(), antes);
        EXPECT_EQ(etiqueta->text(), QString::fromUtf8("Castilla y Le\xC3\xB3n"));
    }
    // A label hidden by its window stays hidden while the pointer is off the picture.
    etiqueta->hide();
    MoverSobreMapa(mapa, etiqueta, 0, 0, ParametrosMapaGrados);
    EXPECT_TRUE(etiqueta->isHidden());
}

TEST_F(MapaPrueba, ParametrosDeCadaVentana)
{
    // The star map keeps its hand cursor over the sea and puts the label at the pointer itself.
    mapa->setCursor(Qt::PointingHandCursor);
    // (200, 150) is sea in the hit table.
    MoverSobreMapa(mapa, etiqueta, 200, 150, ParametrosMapaEstrellas);
    EXPECT_EQ(ComunidadMapa, 0);
    EXPECT_EQ(mapa->cursor().shape(), Qt::PointingHandCursor);
    // The star parameters add no offset to the label.
    EXPECT_EQ(etiqueta->pos(), QPoint(200, 150));
    // The FP grado medio and superior windows put it 220 pixels lower.
    MoverSobreMapa(mapa, etiqueta, 20, 30, ParametrosMapaFP);
    // Worked: y 30 plus 220 gives 250.
    EXPECT_EQ(etiqueta->pos(), QPoint(20, 250));
    EXPECT_EQ(mapa->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MapaPrueba, NombreDeLaComunidad)
{
    // From the third character on, cut to AnchoLista characters, without trailing spaces.
    Comunidades[3] = std::string("03Illes Balears  ");
    EXPECT_EQ(NombreComunidadMapa(3), QStringLiteral("Illes Balears"));
    // With AnchoLista 5, "Illes Balears" becomes "Illes" and entry 7 becomes "Casti".
    AnchoLista = 5;
    EXPECT_EQ(NombreComunidadMapa(3), QStringLiteral("Illes"));
    EXPECT_EQ(NombreComunidadMapa(7), QStringLiteral("Casti"));
    AnchoLista = 60;
    // Entries 0 and 20 were left empty by SetUp, so both give an empty name.
    EXPECT_EQ(NombreComunidadMapa(0), QString());
    EXPECT_EQ(NombreComunidadMapa(20), QString());
}

TEST_F(MapaPrueba, EtiquetaAmarillaEnNegrita)
{
    // The style leaves the label hidden until a move shows it.
    EXPECT_TRUE(etiqueta->isHidden());
    EXPECT_EQ(etiqueta->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_TRUE(etiqueta->autoFillBackground());
    EXPECT_TRUE(etiqueta->font().bold());
    EXPECT_EQ(etiqueta->font().pixelSize(), 12);
    EXPECT_EQ(etiqueta->lineWidth(), 2);
    // Plain text, so a name is never read as rich text.
    EXPECT_EQ(etiqueta->textFormat(), Qt::PlainText);
}

// ---- Pulsing stars ----------------------------------------------------------------------------------

namespace {

// Fixture: stars 1 to 19 off with centres at x = 10 + 12c, y = 40 (star 4 at 58, star 10 at 130),
// the shared radius at 0 and a canvas filled with land.
class EstrellasPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        RadioEstrellaX = RadioEstrellaY = 0;
        for (int c = 1; c <= 19; ++c) {
            EstrellaOn[c] = false;
            EstrellaX[c] = 10 + 12 * c;
            EstrellaY[c] = 40;
        }
        canvas.Redimensionar(QSize(AnchoMapa, AltoMapa), ColorTierra);
    }
    // Flags and radius are globals, so they are reset for whatever test runs next.
    void TearDown() override
    {
        for (int c = 1; c <= 19; ++c)
            EstrellaOn[c] = false;
        RadioEstrellaX = RadioEstrellaY = 0;
    }
    Lienzo canvas;
};

} // namespace

TEST_F(EstrellasPrueba, ColoresYRadioTicATic)
{
    EstrellaOn[4] = true;  // centre (58, 40)
    canvas.PonerPluma(QColor(Qt::black));
    canvas.PonerPincel(QColor(Qt::green));
    // After each tick: the radius left, and the pen and brush that the next tick will draw with.
    struct Paso {
        int radio;
        QColor pincel;
    } pasos[] = {
        {1, Amarillo}, {2, Azul}, {0, Granate}, {1, Amarillo}, {2, Azul}, {0, Granate}, {1, Amarillo},
    };
    // Worked: the first tick draws radius 1 with black and green, then leaves radius 1, a white
    // pen and a yellow brush; the radius then goes 2, 0 and the brush navy, maroon, and round
    // again.
    int tic = 0;
    for (const Paso &p : pasos) {
        ++tic;
        SCOPED_TRACE(testing::Message() << "tick " << tic);
        PulsarEstrellas(canvas);
        EXPECT_EQ(RadioEstrellaX, p.radio);
        EXPECT_EQ(RadioEstrellaY, p.radio);
        EXPECT_EQ(canvas.ColorPluma(), Blanco);
        EXPECT_EQ(canvas.ColorPincel(), p.pincel);
    }
}

TEST_F(EstrellasPrueba, PixelesDeLaEstrellaEnElDibujo)
{
    EstrellaOn[4] = true;   // centre (58, 40)
    EstrellaOn[10] = true;  // centre (130, 40)
    canvas.PonerPluma(QColor(Qt::black));
    canvas.PonerPincel(QColor(Qt::green));
    const int x = 58, y = 40;

    PulsarEstrellas(canvas);  // radius 1 with the canvas's first pen and brush
    PulsarEstrellas(canvas);  // radius 2, white outline, yellow inside
    // The second tick draws radius 2 with the white pen and yellow brush left by the first.
    EXPECT_EQ(canvas.ColorPixel(x, y), Amarillo);
    EXPECT_EQ(canvas.ColorPixel(x - 1, y - 1), Amarillo);
    EXPECT_EQ(canvas.ColorPixel(x - 2, y), Blanco);
    // Worked: at radius 2 the box spans x 56 to 59 and y 38 to 41, so x 60 and y 42 keep the land
    // colour.
    EXPECT_EQ(canvas.ColorPixel(x + 2, y), ColorTierra) << "the box leaves out its last column";
    EXPECT_EQ(canvas.ColorPixel(x, y + 2), ColorTierra) << "the box leaves out its last row";
    EXPECT_EQ(canvas.ColorPixel(x - 3, y), ColorTierra);

    PulsarEstrellas(canvas);  // radius 3: a navy disc with a white outline
    // This third tick draws at radius 3 though it leaves RadioEstrellaX at 0.
    EXPECT_EQ(canvas.ColorPixel(x, y), Azul);
    EXPECT_EQ(canvas.ColorPixel(x - 2, y), Azul);
    EXPECT_EQ(canvas.ColorPixel(x - 3, y), Blanco);
    EXPECT_EQ(canvas.ColorPixel(x + 3, y), ColorTierra);
    EXPECT_EQ(canvas.ColorPixel(x - 4, y), ColorTierra);
    // The other flagged star got the same drawing; an unflagged centre is untouched.
    EXPECT_EQ(canvas.ColorPixel(130, 40), Azul);
    EXPECT_EQ(canvas.ColorPixel(130 - 3, 40), Blanco);
    // Star 5, centre x 70, was not flagged.
    EXPECT_EQ(canvas.ColorPixel(10 + 12 * 5, 40), ColorTierra);

    PulsarEstrellas(canvas);  // radius 1 (white outline only at that size): the disc stays navy around it
    EXPECT_EQ(canvas.ColorPixel(x, y), Blanco);
    EXPECT_EQ(canvas.ColorPixel(x - 2, y), Azul) << "nothing erases the picture between ticks";
    EXPECT_EQ(canvas.ColorPixel(x - 3, y), Blanco);
    PulsarEstrellas(canvas);  // radius 2 in yellow
    EXPECT_EQ(canvas.ColorPixel(x, y), Amarillo);
    PulsarEstrellas(canvas);  // radius 3 in navy again
    EXPECT_EQ(canvas.ColorPixel(x, y), Azul);
}

TEST_F(EstrellasPrueba, SinComunidadesMarcadasNoSeDibujaNada)
{
    // Copy of the land-filled picture before any tick.
    const QImage antes = canvas.Imagen();
    for (int i = 0; i < 6; ++i)
        PulsarEstrellas(canvas);
    EXPECT_EQ(canvas.Imagen(), antes);
    // Six ticks are two full turns of 1, 2, 0.
    EXPECT_EQ(RadioEstrellaX, 0) << "the radius goes round all the same";
}

TEST_F(EstrellasPrueba, DosAnimacionesCompartenElRadio)
{
    EstrellaOn[1] = true;
    Lienzo otro(QSize(AnchoMapa, AltoMapa), ColorTierra);
    // Worked: the three ticks take the shared radius to 1, then 2, then 0.
    PulsarEstrellas(canvas);
    PulsarEstrellas(otro);
    EXPECT_EQ(RadioEstrellaX, 2) << "two running animations advance the radius twice a period";
    PulsarEstrellas(canvas);
    EXPECT_EQ(RadioEstrellaX, 0);
    // Each canvas keeps its own pen and brush: the second one drew radius 2 with its first colours.
    EXPECT_EQ(otro.ColorPincel(), Azul);
    EXPECT_EQ(canvas.ColorPincel(), Granate);
}

// ---- The floating star map -----------------------------------------------------------------------------

namespace {

// Adds a sea-coloured map picture, community 3 named for every pixel with x above 200 and the sea
// elsewhere, and a star window reachable through the global Form7.
class Form7Prueba : public EstrellasPrueba {
protected:
    void SetUp() override
    {
        EstrellasPrueba::SetUp();
        BmpMapa.crear();
        QImage dibujo(AnchoMapa, AltoMapa, QImage::Format_RGB32);
        dibujo.fill(ColorMar);
        *BmpMapa = dibujo;
        Comunidades.crear();
        Comunidades[3] = std::string("03Illes Balears");
        for (int x = 1; x <= AnchoMapa; ++x)
            for (int y = 1; y <= AltoMapa; ++y)
                ZonaMapa[x][y] = x > 200 ? 3 : 0;
        ventana = std::make_unique<TForm7>();
        Form7 = ventana.get();
    }
    void TearDown() override
    {
        // The global is cleared before the window is destroyed so it never points at a deleted
        // window.
        Form7 = nullptr;
        ventana.reset();
        EstrellasPrueba::TearDown();
    }
    std::unique_ptr<TForm7> ventana;
};

} // namespace

TEST_F(Form7Prueba, SituacionYTamano)
{
    EXPECT_EQ(ventana->pos(), QPoint(723, 0));
    EXPECT_EQ(ventana->size(), QSize(271, 176));
    // The picture is shifted 15 pixels left and 8 up.
    EXPECT_EQ(ventana->MapaEstrellas->geometry(), QRect(-15, -8, AnchoMapa, AltoMapa));
    EXPECT_EQ(ventana->MapaEstrellas->ImagenActual().pixelColor(0, 0), ColorMar);
    EXPECT_EQ(ventana->MapaEstrellas->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(ventana->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(ventana->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(ventana->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral(" "));
    // The timer ticks every 200 ms but runs only while the map is shown.
    EXPECT_EQ(ventana->TimerEstrellas->interval(), 200);
    EXPECT_FALSE(ventana->TimerEstrellas->isActive());
    EXPECT_EQ(ventana->PanelMapa->font().pixelSize(), 10);
    EXPECT_TRUE(ventana->isHidden());
}

TEST_F(Form7Prueba, EtiquetaSinOcultarseYCursorDeMano)
{
    // At the pointer; near the window's eastern edge, moved left so that the name shows whole.
    ventana->MapaEstrellasMouseMove(210, 20);
    EXPECT_EQ(ventana->PanelMapa->text(), QStringLiteral("Illes Balears"));
    // x 210 is near the right edge of the 271-wide window, so the label moves left until its right
    // edge meets the window's.
    EXPECT_EQ(ventana->PanelMapa->pos(), QPoint(ventana->width() - ventana->PanelMapa->width(), 20));
    ventana->MapaEstrellasMouseMove(250, 20);
    EXPECT_EQ(ventana->PanelMapa->geometry().right(), ventana->rect().right());
    EXPECT_EQ(ventana->PanelMapa->y(), 20);
    // Far from the edge the label sits at the pointer.
    ventana->MapaEstrellasMouseMove(100, 30);
    EXPECT_EQ(ventana->PanelMapa->pos(), QPoint(100, 30));
    ventana->MapaEstrellasMouseMove(20, 20);  // sea
    EXPECT_FALSE(ventana->PanelMapa->isHidden());
    // Over the sea the label stays visible with no text, and the hand cursor is kept.
    EXPECT_EQ(ventana->PanelMapa->text(), QString());
    EXPECT_EQ(ventana->MapaEstrellas->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Form7Prueba, ElNombreSeBorraAlSalirDelMapaYAlMostrarlo)
{
    ventana->MapaEstrellasMouseMove(250, 20);
    ASSERT_EQ(ventana->PanelMapa->text(), QStringLiteral("Illes Balears"));
    QEvent salir(QEvent::Leave);
    // A Leave event on the picture empties and hides the label.
    QCoreApplication::sendEvent(ventana->MapaEstrellas, &salir);
    EXPECT_EQ(ventana->PanelMapa->text(), QString());
    EXPECT_TRUE(ventana->PanelMapa->isHidden()) << "no empty box left on the map";
    ventana->MapaEstrellasMouseMove(250, 20);
    EXPECT_FALSE(ventana->PanelMapa->isHidden()) << "back on the map, the name shows again";

    ventana->MapaEstrellasMouseMove(250, 20);
    OcultarMapaEstrellas();
    // Hiding and showing again clears a name left from an earlier move.
    MostrarMapaEstrellas();
    EXPECT_EQ(ventana->PanelMapa->text(), QString()) << "a later view starts without the old name";
    OcultarMapaEstrellas();
}

TEST_F(Form7Prueba, MostrarBorraLasEstrellasYOcultarParaElTimer)
{
    EstrellaOn[3] = true;  // centre (46, 40)
    MostrarMapaEstrellas();
    EXPECT_FALSE(ventana->isHidden());
    EXPECT_TRUE(ventana->TimerEstrellas->isActive());
    // Three ticks reach radius 3, so a navy disc covers the centre.
    for (int i = 0; i < 3; ++i)
        ventana->TimerEstrellasTimer();
    EXPECT_NE(ventana->MapaEstrellas->ImagenActual().pixelColor(46, 40), ColorMar);

    // A new view draws the plain map over the stars of the previous one.
    EstrellaOn[3] = false;
    MostrarMapaEstrellas();
    // Showing again redraws from BmpMapa, so no star of the previous view remains; the widget
    // holds its picture as premultiplied ARGB32.
    EXPECT_EQ(ventana->MapaEstrellas->ImagenActual(), BmpMapa->convertToFormat(QImage::Format_ARGB32_Premultiplied));

    OcultarMapaEstrellas();
    EXPECT_TRUE(ventana->isHidden());
    EXPECT_FALSE(ventana->TimerEstrellas->isActive());
}

TEST_F(Form7Prueba, LaCajaDeCerrarSoloOculta)
{
    MostrarMapaEstrellas();
    // Closing only hides the window; the timer keeps running.
    ventana->close();
    EXPECT_TRUE(ventana->isHidden());
    EXPECT_TRUE(ventana->TimerEstrellas->isActive()) << "the stars go on in the hidden picture";
    EstrellaOn[3] = true;
    for (int i = 0; i < 3; ++i)
        ventana->TimerEstrellasTimer();
    // The third tick draws navy at community 3's centre even while the window is hidden.
    EXPECT_EQ(ventana->MapaEstrellas->ImagenActual().pixelColor(46, 40), Azul);
}

TEST_F(Form7Prueba, ElPunteroYElClicLleganALosManejadores)
{
    // Cleared so that the click's effect can be seen.
    ComunidadSel = 0;
    Imagen *m = ventana->MapaEstrellas;
    const QPointF p(250, 30);
    // Events are sent to the picture itself, so its own handlers must pass them on to the window's
    // mouse-move and click code.
    QMouseEvent mover(QEvent::MouseMove, p, m->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m, &mover);
    EXPECT_EQ(ventana->PanelMapa->text(), QStringLiteral("Illes Balears"));
    EXPECT_EQ(ComunidadMapa, 3);
    QMouseEvent pulsar(QEvent::MouseButtonPress, p, m->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent soltar(QEvent::MouseButtonRelease, p, m->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m, &pulsar);
    QApplication::sendEvent(m, &soltar);
    // A click on community 3's area selects it.
    EXPECT_EQ(ComunidadSel, 3);
}
