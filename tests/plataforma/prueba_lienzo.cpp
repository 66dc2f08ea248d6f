// The canvas's drawing rules and the gradient button's parts.
#include "boton_degradado.h"
#include "etiqueta.h"
#include "imagen.h"
#include "lienzo.h"
#include "lista_imagenes.h"
#include "soporte.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <functional>
#include <vector>

namespace {

// Bounding box of the pixels that differ from the background.
QRect Cubierto(const Lienzo &l, QColor fondo)
{
    // Starts as a null rectangle; uniting a null QRect with another gives the other, so the first
    // differing pixel seeds the box, and a canvas that is all background gives back a null
    // rectangle.
    QRect r;
    for (int y = 0; y < l.Alto(); ++y)
        for (int x = 0; x < l.Ancho(); ++x)
            if (l.ColorPixel(x, y) != fondo)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

} // namespace

// Integer colours are read with the lowest byte as red and the third as blue, so 0x00C0ECFD gives
// red 0xFD, green 0xEC and blue 0xC0; Qt's global colours and QColor values pass through
// unchanged.
TEST(Lienzo, ColoresBGR)
{
    struct Caso {
        ColorLienzo c;
        QColor esperado;
    } casos[] = {
        {0x000000FF, QColor(255, 0, 0)},       // $000000FF is red
        {0x00FF0000, QColor(0, 0, 255)},       // $00FF0000 is blue
        {0x00C0ECFD, QColor(0xFD, 0xEC, 0xC0)},
        {Qt::green, QColor(Qt::green)},
        {QColor(1, 2, 3), QColor(1, 2, 3)},
    };
    // The rows share one assertion, so the expected colour's name goes into the failure message to
    // tell which row failed.
    for (const auto &c : casos)
        EXPECT_EQ(c.c.c, c.esperado) << c.esperado.name().toStdString();
}

// Each shape in the table leaves out its right column and bottom row: the rectangle from (2,3) to
// (12,8) covers x 2 to 11 and y 3 to 7, the fill from (0,0) to (5,5) covers 5 by 5 pixels, and a
// line stops one pixel before its end point.
TEST(Lienzo, FigurasSinUltimoPixel)
{
    struct Caso {
        const char *figura;
        int x1, y1, x2, y2;
        QRect esperado;
    } casos[] = {
        {"rectangulo", 2, 3, 12, 8, QRect(QPoint(2, 3), QPoint(11, 7))},
        {"relleno", 0, 0, 5, 5, QRect(0, 0, 5, 5)},
        {"elipse", 4, 4, 20, 14, QRect(QPoint(4, 4), QPoint(19, 13))},
        {"linea horizontal", 1, 10, 9, 10, QRect(QPoint(1, 10), QPoint(8, 10))},
        {"linea vertical", 3, 2, 3, 12, QRect(QPoint(3, 2), QPoint(3, 11))},
    };
    for (const auto &c : casos) {
        // A fresh white canvas per row, so Cubierto measures this shape alone.
        Lienzo l(QSize(30, 30), Qt::white);
        // Pen and brush both differ from white, so outline and inside alike count toward the
        // covered box.
        l.PonerPluma(Qt::black);
        l.PonerPincel(0x000000FF);
        // Copied into std::string so the comparisons below compare text; comparing two const char
        // pointers would compare addresses.
        std::string f = c.figura;
        // The last branch serves both line rows.
        if (f == "rectangulo")
            l.Rectangulo(c.x1, c.y1, c.x2, c.y2);
        else if (f == "relleno")
            l.RellenarRectangulo(c.x1, c.y1, c.x2, c.y2);
        else if (f == "elipse")
            l.Elipse(c.x1, c.y1, c.x2, c.y2);
        else
            l.Linea(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Cubierto(l, Qt::white), c.esperado) << c.figura;
    }
}

// Pen 0x00FF0000 is blue and brush 0x0000FF00 green; the rectangle from (0,0) to (6,6) has its
// outline on rows and columns 0 and 5, green inside from 1 to 4, and (6,6) untouched.
TEST(Lienzo, RectanguloContornoYRelleno)
{
    Lienzo l(QSize(10, 10), Qt::white);
    l.PonerPluma(0x00FF0000);
    l.PonerPincel(0x0000FF00);
    l.Rectangulo(0, 0, 6, 6);
    EXPECT_EQ(l.ColorPixel(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(l.ColorPixel(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(l.ColorPixel(3, 3), QColor(0, 255, 0));
    EXPECT_EQ(l.ColorPixel(6, 6), QColor(Qt::white));
    // With the brush off, the second rectangle from (2,2) to (8,8) draws only its outline on 2 and
    // 7, so (4,4) keeps the green of the first fill.
    l.SinPincel();
    l.PonerPluma(Qt::black);
    l.Rectangulo(2, 2, 8, 8);
    EXPECT_EQ(l.ColorPixel(4, 4), QColor(0, 255, 0)) << "without a brush the inside is kept";
}

// Texto takes its y as the top of the text box: the ink of "Hg" must start between 20 and 28 and
// end within the text height, rather than rise above the given point as it would from a baseline.
TEST(Lienzo, TextoColocadoPorArriba)
{
    Lienzo l(QSize(200, 60), Qt::white);
    // A named family at a pixel size of 20 makes the ink height known in pixels; "Hg" has a
    // capital and a descender, so the ink spans the line.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(20);
    l.PonerFuente(f);
    l.PonerColorFuente(Qt::black);
    // No brush, so only the glyphs differ from white; with a brush the whole line box is filled,
    // as the second canvas shows.
    l.SinPincel();
    l.Texto(10, 20, QStringLiteral("Hg"));
    QRect r = Cubierto(l, Qt::white);
    ASSERT_FALSE(r.isNull());
    EXPECT_GE(r.top(), 20);
    EXPECT_LE(r.top(), 20 + 8) << "the ink starts near the given top";
    EXPECT_LE(r.bottom(), 20 + l.AltoTexto(QStringLiteral("Hg")));
    EXPECT_GE(r.left(), 10);

    // With a brush the whole line box gets the brush colour.
    Lienzo m(QSize(200, 60), Qt::white);
    m.PonerFuente(f);
    // Blue and green bytes 0xFF with red 0; the box is filled from exactly (5,5), while (4,5) just
    // left of it stays white.
    m.PonerPincel(0x00FFFF00);  // cyan
    m.Texto(5, 5, QStringLiteral("a"));
    EXPECT_EQ(m.ColorPixel(5, 5), QColor(0, 255, 255));
    EXPECT_EQ(m.ColorPixel(4, 5), QColor(Qt::white));
}

// Dibujar copies the 4 by 4 picture at its own size to (3,3); Estirar fits it to the box from
// (2,2) to (12,7), which like the shapes leaves out its end column and row, giving x 2 to 11 and y
// 2 to 6.
TEST(Lienzo, DibujarYEstirar)
{
    QImage roja(4, 4, QImage::Format_RGB32);
    roja.fill(Qt::red);
    Lienzo l(QSize(20, 20), Qt::white);
    l.Dibujar(3, 3, roja);
    EXPECT_EQ(Cubierto(l, Qt::white), QRect(3, 3, 4, 4));
    Lienzo m(QSize(20, 20), Qt::white);
    m.Estirar(2, 2, 12, 7, roja);
    EXPECT_EQ(Cubierto(m, Qt::white), QRect(QPoint(2, 2), QPoint(11, 6)));
}

// A blank canvas and its opaque drawings wait as a recipe: painted onto a widget's painter they give
// the pixels the made picture gives, inside the picture's size only, and the picture is made, with
// the recipe in it, as soon as it is read or drawn on.
TEST(Lienzo, RecetaPintadaComoElDibujoHecho)
{
    // A 3 by 2 tile marked yellow at its top left, so yellow pixels show where each copy landed,
    // for example at (0,0) and (3,2).
    QImage tesela(3, 2, QImage::Format_RGB32);
    tesela.fill(Qt::darkGreen);
    tesela.setPixelColor(0, 0, Qt::yellow);
    // Tiles start at x 0, 3, 6, 9, 12 and y 0, 2, 4, 6, 8; the last column and row reach past the
    // 13 by 9 picture, so the tiling covers it whole and is clipped at the edges.
    const auto teselas = [tesela](QPainter &p) {
        for (int y = 0; y < 9; y += 2)
            for (int x = 0; x < 13; x += 3)
                p.drawImage(x, y, tesela);
    };
    // A solid band drawn after the tiles, so the case with both checks that drawings keep their
    // order.
    const auto banda = [](QPainter &p) { p.fillRect(QRect(2, 1, 5, 3), QColor(10, 20, 30)); };
    struct Caso {
        const char *nombre;
        QColor fondo;
        std::vector<std::function<void(QPainter &)>> pinturas;
        bool pintaReceta;  // painted without making the picture
    } casos[] = {
        {"opaque blank", QColor(Qt::blue), {}, true},
        {"see-through blank", QColor(Qt::transparent), {}, true},
        {"tiles on a blank", QColor(Qt::black), {teselas}, true},
        {"two drawings in order", QColor(Qt::white), {teselas, banda}, true},
        {"see-through blank with a drawing", QColor(Qt::transparent), {banda}, true},
        {"half see-through blank", QColor(255, 0, 0, 128), {banda}, false},
    };
    for (const Caso &c : casos) {
        // Built empty, then given its size and background, the way a recipe starts.
        Lienzo receta;
        receta.Redimensionar(QSize(13, 9), c.fondo);
        for (const auto &pintura : c.pinturas)
            receta.PintarOpaco(pintura);
        // After the blank and the opaque drawings nothing is made yet, but the size is already
        // known.
        ASSERT_TRUE(receta.Pendiente()) << c.nombre;
        EXPECT_EQ(receta.Tam(), QSize(13, 9)) << c.nombre;

        // A widget's surface with its own pattern under and around the picture.
        QImage superficie(20, 14, QImage::Format_RGB32), esperada;
        // Each pixel gets its own colour (red up to 228, green up to 221), so any pixel the recipe
        // paints outside its 13 by 9 box at (4,3), or blends differently, shows in the comparison.
        for (int y = 0; y < superficie.height(); ++y)
            for (int x = 0; x < superficie.width(); ++x)
                superficie.setPixelColor(x, y, QColor(x * 12, y * 17, 90));
        esperada = superficie;
        // A copy taken before painting; reading its picture below makes it the reference the
        // recipe's painting must match.
        Lienzo hecho = receta;
        {
            QPainter p(&superficie);
            receta.Pintar(p, 4, 3);
        }
        // Only the half see-through background expects Pintar to make the picture; the other cases
        // paint from the recipe and stay pending.
        EXPECT_EQ(receta.Pendiente(), c.pintaReceta) << c.nombre;
        const QImage &imagen = hecho.Imagen();
        EXPECT_FALSE(hecho.Pendiente()) << c.nombre;
        ASSERT_EQ(imagen.size(), QSize(13, 9)) << c.nombre;
        {
            // The reference draws the made picture at the same place with the painter's default
            // blending, so for a see-through blank the surface pattern shows through in both.
            QPainter p(&esperada);
            p.drawImage(4, 3, imagen);
        }
        EXPECT_EQ(superficie, esperada) << c.nombre;
    }

    // Reading or drawing makes the picture with the recipe under the new drawing.
    Lienzo l;
    l.Redimensionar(QSize(13, 9), Qt::white);
    l.PintarOpaco(teselas);
    // Drawing one pixel makes the picture first, so the tiles lie under the red pixel: (0,0) keeps
    // the tile's yellow, and (11,7), at offset (2,1) in the tile placed at (9,6), keeps dark
    // green.
    l.Pixel(1, 0, Qt::red);
    EXPECT_FALSE(l.Pendiente());
    EXPECT_EQ(l.ColorPixel(0, 0), QColor(Qt::yellow));
    EXPECT_EQ(l.ColorPixel(1, 0), QColor(Qt::red));
    EXPECT_EQ(l.ColorPixel(11, 7), QColor(Qt::darkGreen));
    Lienzo m;
    m.Redimensionar(QSize(13, 9), Qt::white);
    m.PintarOpaco(teselas);
    // Reading alone makes the picture; (3,2) is a tile's top left, hence yellow.
    EXPECT_EQ(m.ColorPixel(3, 2), QColor(Qt::yellow));
    EXPECT_FALSE(m.Pendiente());
    // A new blank drops the old recipe; an empty size gives no picture.
    m.Redimensionar(QSize(4, 4), Qt::blue);
    EXPECT_EQ(m.ColorPixel(0, 0), QColor(Qt::blue));
    // A width of zero leaves no picture at all.
    m.Redimensionar(QSize(0, 4), Qt::blue);
    EXPECT_TRUE(m.Nulo());
}

// A series of picture files: each in its place, scaled to the list's size; a missing or unreadable
// one is a see-through picture and makes the load report false.
TEST(ListaImagenes, SerieConHuecos)
{
    // Files go in a temporary folder: p0 and p3 are pictures, p2 holds text that is no picture,
    // and p1 does not exist.
    CarpetaTemporal dir;
    // The red picture is opaque and twice the list size, so it must be scaled; the blue one is
    // half transparent and already 4 by 4.
    QImage roja(8, 8, QImage::Format_RGB32), azul(4, 4, QImage::Format_ARGB32);
    roja.fill(Qt::red);
    azul.fill(QColor(0, 0, 255, 128));
    ASSERT_TRUE(roja.save(dir.ruta(QStringLiteral("p0.png"))));
    ASSERT_TRUE(azul.save(dir.ruta(QStringLiteral("p3.png"))));
    dir.escribir(QStringLiteral("p2.png"), "no es un dibujo");
    ListaImagenes l(QSize(4, 4));
    // Each of the 4 indices replaces %1 in the pattern; two files fail, so the load reports false,
    // yet all 4 slots are filled.
    EXPECT_FALSE(l.CargarSerie(dir.ruta(QStringLiteral("p%1.png")), 4));
    ASSERT_EQ(l.Cuenta(), 4);
    // The expected pictures repeat the list's handling, converted to premultiplied ARGB and
    // smoothly scaled to 4 by 4; the null entries mark the failed slots.
    const QImage esperadas[] = {
        roja.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(4, 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
        QImage(), QImage(),
        azul.convertToFormat(QImage::Format_ARGB32_Premultiplied),
    };
    for (int i = 0; i < 4; ++i) {
        const QImage img = l.Imagen(i);
        EXPECT_EQ(img.size(), QSize(4, 4)) << i;
        EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied) << i;
        // Failed slots are checked only for full transparency at (1,1).
        if (esperadas[i].isNull())
            EXPECT_EQ(img.pixelColor(1, 1).alpha(), 0) << i << ": missing";
        else
            EXPECT_EQ(img, esperadas[i]) << i;
    }
    // Drawn from the list as from the picture.
    ListaImagenes m(QSize(4, 4));
    // Only p0 is loaded, and it exists, so this load reports true.
    EXPECT_TRUE(m.CargarSerie(dir.ruta(QStringLiteral("p%1.png")), 1));
    Lienzo lienzo(QSize(6, 6), Qt::white);
    // Drawn at (1,1), so canvas pixel (2,2) is the picture's (1,1) and (0,0) stays white.
    m.Dibujar(lienzo, 1, 1, 0);
    EXPECT_EQ(lienzo.ColorPixel(2, 2), esperadas[0].pixelColor(1, 1));
    EXPECT_EQ(lienzo.ColorPixel(0, 0), QColor(Qt::white));
}

// Each state has its own body; at the sampled point on the left middle, the normal and hover
// bodies show their second colour pair and the pressed body, whose last value is 100, shows its
// first pair.
TEST(BotonDegradado, CuerpoSegunEstado)
{
    BotonDegradado b(QStringLiteral("Retroceder"));
    b.resize(120, 30);
    const BotonDegradado::Cuerpo normal{{Qt::red, Qt::red}, {Qt::blue, Qt::blue}, 0};
    const BotonDegradado::Cuerpo encima{{Qt::red, Qt::red}, {Qt::green, Qt::green}, 0};
    const BotonDegradado::Cuerpo pulsado{{Qt::yellow, Qt::yellow}, {Qt::blue, Qt::blue}, 100};
    b.PonerCuerpo(BotonDegradado::Estado::Normal, normal);
    b.PonerCuerpo(BotonDegradado::Estado::Encima, encima);
    b.PonerCuerpo(BotonDegradado::Estado::Pulsado, pulsado);
    // A transparent shadow leaves the sampled colour to the body alone.
    b.PonerSombra(Qt::transparent, QPoint(1, 1), 1);
    auto centro = [&]() { return b.grab().toImage().pixelColor(5, 15); };

    EXPECT_EQ(b.EstadoActual(), BotonDegradado::Estado::Normal);
    EXPECT_EQ(centro(), QColor(Qt::blue));
    // Entering puts the button in the hover state; being down outranks hover, and after release
    // and leaving it is back to normal.
    QEnterEvent entrar(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&b, &entrar);
    EXPECT_EQ(b.EstadoActual(), BotonDegradado::Estado::Encima);
    EXPECT_EQ(centro(), QColor(Qt::green));
    b.setDown(true);
    EXPECT_EQ(b.EstadoActual(), BotonDegradado::Estado::Pulsado);
    EXPECT_EQ(centro(), QColor(Qt::yellow));
    b.setDown(false);
    QEvent salir(QEvent::Leave);
    QApplication::sendEvent(&b, &salir);
    EXPECT_EQ(b.EstadoActual(), BotonDegradado::Estado::Normal);
}

// The button sits on a white-filled parent and the parent is grabbed, so (0,0), left out by the
// radius-4 corner, shows white while the centre is black; the lightness bounds allow for smoothed
// edges.
TEST(BotonDegradado, EsquinasRedondeadas)
{
    QWidget fondo;
    BotonDegradado b(&fondo);
    b.resize(60, 30);
    const BotonDegradado::Cuerpo negro{{Qt::black, Qt::black}, {Qt::black, Qt::black}, 0};
    for (auto e : {BotonDegradado::Estado::Normal, BotonDegradado::Estado::Encima, BotonDegradado::Estado::Pulsado})
        b.PonerCuerpo(e, negro);
    b.PonerRadio(4, 4);
    fondo.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::white);
    fondo.setPalette(pal);
    fondo.resize(60, 30);
    QImage img = fondo.grab().toImage();
    EXPECT_GT(img.pixelColor(0, 0).lightness(), 200) << "the corner is outside the body";
    EXPECT_LT(img.pixelColor(30, 15).lightness(), 60);
}

// With the arrow part on, a press at x 90 of the 100-pixel button emits flechaPulsada and no
// click, while x 20 clicks; with it off, x 90 clicks too.
TEST(BotonDegradado, PulsacionesCuerpoYFlecha)
{
    BotonDegradado b(QStringLiteral("Grados"));
    b.resize(100, 30);
    b.PonerFlecha(true, 20);
    QSignalSpy clics(&b, &QAbstractButton::clicked);
    QSignalSpy flecha(&b, &BotonDegradado::flechaPulsada);
    // A full click: press with the left button held, then release at the same point with no button
    // held.
    auto pulsar = [&](QPoint p) {
        QMouseEvent d(QEvent::MouseButtonPress, p, b.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&b, &d);
        QMouseEvent u(QEvent::MouseButtonRelease, p, b.mapToGlobal(p), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(&b, &u);
    };
    pulsar(QPoint(20, 15));
    EXPECT_EQ(clics.count(), 1);
    EXPECT_EQ(flecha.count(), 0);
    pulsar(QPoint(90, 15));
    EXPECT_EQ(clics.count(), 1);
    EXPECT_EQ(flecha.count(), 1);
    b.PonerFlecha(false);
    pulsar(QPoint(90, 15));
    EXPECT_EQ(clics.count(), 2) << "without the arrow part the whole button clicks";
    EXPECT_EQ(flecha.count(), 1);
}

TEST(BotonDegradado, TextoLargoEnDosLineasSinCortar)
{
    // A caption wider than the button goes on two lines instead of losing its ends.
    BotonDegradado b(QString::fromUtf8("M\xC3\xA1s informaci\xC3\xB3n en Internet"));
    b.resize(117, 33);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    b.setFont(f);
    const BotonDegradado::Cuerpo blanco{{Qt::white, Qt::white}, {Qt::white, Qt::white}, 0};
    for (auto e : {BotonDegradado::Estado::Normal, BotonDegradado::Estado::Encima, BotonDegradado::Estado::Pulsado})
        b.PonerCuerpo(e, blanco);
    b.PonerSombra(Qt::transparent, QPoint(1, 1), 1);
    b.PonerColorTexto(Qt::black);
    // The caption must be wider than the button at this font, or the two-line checks would prove
    // nothing.
    ASSERT_GT(QFontMetrics(f).horizontalAdvance(b.text()), b.width()) << "the caption must not fit on one line";
    const QImage img = b.grab().toImage();
    // True if any pixel in the inclusive box is dark, that is, ink on the white body.
    auto tinta = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (img.pixelColor(x, y).lightness() < 60)
                    return true;
        return false;
    };
    // Strips 4 pixels wide at each side must stay free of ink, while the upper and lower halves
    // each hold ink: two lines, neither cut at the sides.
    EXPECT_FALSE(tinta(1, 4, 1, 31)) << "no text cut at the left edge";
    EXPECT_FALSE(tinta(112, 115, 1, 31)) << "no text cut at the right edge";
    EXPECT_TRUE(tinta(5, 111, 1, 15)) << "first line";
    EXPECT_TRUE(tinta(5, 111, 17, 31)) << "second line";
}

// A press and release inside gives one pulsada; a press released at (80,80), outside both widgets,
// gives none; one move over the picture gives one ratonMovido.
TEST(Controles, ImagenYEtiquetaAvisanPulsacion)
{
    Imagen img;
    img.resize(40, 40);
    Etiqueta et(QStringLiteral("Puerta"));
    et.resize(40, 20);
    QSignalSpy pImg(&img, &Imagen::pulsada), pEt(&et, &Etiqueta::pulsada), mov(&img, &Imagen::ratonMovido);
    // Cast so the braced list has one element type.
    for (QWidget *w : {static_cast<QWidget *>(&img), static_cast<QWidget *>(&et)}) {
        QMouseEvent d(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(w, &d);
        QMouseEvent u(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(w, &u);
        // Released outside: no click.
        QApplication::sendEvent(w, &d);
        QMouseEvent fuera(QEvent::MouseButtonRelease, QPointF(80, 80), QPointF(80, 80), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(w, &fuera);
    }
    QMouseEvent m(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&img, &m);
    EXPECT_EQ(pImg.count(), 1);
    EXPECT_EQ(pEt.count(), 1);
    EXPECT_EQ(mov.count(), 1);
    // Plain text, so a caption is shown as written and not read as markup.
    EXPECT_EQ(et.textFormat(), Qt::PlainText);
}

// A 2 by 1 picture, red then blue: drawn at its size it covers only the top-left two pixels;
// stretched to 20 by 10 the left half turns red and the right half blue.
TEST(Controles, ImagenEstiradaYTransparente)
{
    QImage dos(2, 1, QImage::Format_RGB32);
    dos.setPixelColor(0, 0, Qt::red);
    dos.setPixelColor(1, 0, Qt::blue);
    QWidget fondo;
    fondo.resize(20, 10);
    fondo.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::white);
    fondo.setPalette(pal);
    Imagen img(&fondo);
    img.resize(20, 10);
    img.PonerImagen(dos);
    QImage sinEstirar = fondo.grab().toImage();
    EXPECT_EQ(sinEstirar.pixelColor(1, 0), QColor(Qt::blue));
    EXPECT_EQ(sinEstirar.pixelColor(15, 5), QColor(Qt::white));
    img.PonerEstirar(true);
    QImage estirada = fondo.grab().toImage();
    EXPECT_EQ(estirada.pixelColor(15, 5), QColor(Qt::blue));
    EXPECT_EQ(estirada.pixelColor(3, 5), QColor(Qt::red));
    img.PonerTransparente(true);  // bottom-left pixel (red) becomes see-through
    QImage transp = fondo.grab().toImage();
    EXPECT_EQ(transp.pixelColor(3, 5), QColor(Qt::white));
    EXPECT_EQ(transp.pixelColor(15, 5), QColor(Qt::blue));
}
