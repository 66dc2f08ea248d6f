// Generator of the pictures of the data folder, all drawn in one illustrated style (flat warm colours, soft
// shadows, rounded shapes, no text so that the pictures serve every interface language):
//   "parte"       174 x 340  one storey of the school facade with one door; tiled over the main window, six
//                            sections across 1024 pixels (door openings at x 50..105, y 170..337 of the tile)
//   "suelo"        64 x 64   background tile of the full-size windows
//   "marco"        14 x 64   tile of the left and right frame strips
//   "marcoar"    1024 x 33   top frame strip
//   "chica.bmp"   192 x 416  tall logo of the print headers: a student girl on her way
//   "heli.bmp"     64 x 36   the guide's small helicopter, flying to the right
//   "rotulon.bmp" 128 x 46   sign board of the main window; its two text lines are written over it from 16, 4
//   "imagen"       96 x 150  the school's owl in front of the facade, bottom left of the main window
//
// Usage: generar_dibujos <repository root> [folder for PNG previews and window mock-ups]

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The palette shared by all pictures.
const QColor kAzulMarino("#1f4e79");
const QColor kAzulOscuro("#173a5a");
const QColor kTurquesa("#2a9d8f");
const QColor kTurquesaOscuro("#1f7169");
const QColor kNaranja("#f4a261");
const QColor kAmarillo("#f9c74f");
const QColor kCoral("#e76f51");
const QColor kCrema("#fff4df");
const QColor kPiedra("#fbeedd");
const QColor kPiedraSombra("#dcc3a3");
const QColor kMadera("#9c6b43");
const QColor kMaderaClara("#c99766");
const QColor kPiel("#f6cfac");
const QColor kPelo("#6b3e26");
const QColor kCristalClaro("#bfe6f7");
const QColor kCristal("#6fb3dc");
const QColor kVerde("#6bbf59");
const QColor kVerdeOscuro("#3f8f3a");

constexpr int kAnchoParte = 174;
constexpr int kAltoParte = 340;
// Door opening inside the facade section (the main window's door frames are drawn over it).
const QRect kPuerta(50, 170, 56, 168);
// The small figure "imagen": its size and its place in the main window.
constexpr int kAnchoImagen = 96;
constexpr int kAltoImagen = 150;
const QPoint kSitioImagen(40, 524);

[[noreturn]] void fallar(const QString &mensaje) {
    std::fprintf(stderr, "generar_dibujos: %s\n", qPrintable(mensaje));
    std::exit(1);
}

QImage lienzo(int ancho, int alto, QColor fondo) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(fondo);
    return img;
}

void preparar(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QLinearGradient vertical(double y0, double y1, QColor a, QColor b) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient horizontal(double x0, double x1, QColor a, QColor b) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QColor conAlfa(QColor c, int alfa) {
    c.setAlpha(alfa);
    return c;
}

// --- Facade section -------------------------------------------------------------------------------------

// A window: white frame, sky glass with a soft reflection, a cross of mullions and a stone sill.
void ventana(QPainter &p, QRectF r) {
    p.setPen(Qt::NoPen);
    p.setBrush(conAlfa(Qt::black, 28));
    p.drawRect(r.translated(2, 2));
    p.setBrush(QColor("#fdfcf8"));
    p.drawRect(r);
    const QRectF cristal = r.adjusted(4, 4, -4, -4);
    p.setBrush(vertical(cristal.top(), cristal.bottom(), kCristalClaro, kCristal));
    p.drawRect(cristal);
    // Reflection: a pale diagonal band.
    QPainterPath brillo;
    brillo.moveTo(cristal.left(), cristal.top() + cristal.height() * 0.55);
    brillo.lineTo(cristal.left() + cristal.width() * 0.75, cristal.top());
    brillo.lineTo(cristal.left() + cristal.width(), cristal.top());
    brillo.lineTo(cristal.left(), cristal.top() + cristal.height() * 0.85);
    brillo.closeSubpath();
    p.setBrush(conAlfa(Qt::white, 70));
    p.drawPath(brillo.intersected([&] { QPainterPath c; c.addRect(cristal); return c; }()));
    p.setBrush(QColor("#fdfcf8"));
    p.drawRect(QRectF(cristal.center().x() - 1.5, cristal.top(), 3, cristal.height()));
    p.drawRect(QRectF(cristal.left(), cristal.top() + cristal.height() * 0.38 - 1.5, cristal.width(), 3));
    // Sill.
    const QRectF repisa(r.left() - 4, r.bottom(), r.width() + 8, 5);
    p.setBrush(conAlfa(Qt::black, 30));
    p.drawRect(repisa.translated(0, 2));
    p.setBrush(kPiedra);
    p.drawRect(repisa);
    p.setBrush(kPiedraSombra);
    p.drawRect(QRectF(repisa.left(), repisa.bottom() - 1, repisa.width(), 1));
    // Lintel.
    const QRectF dintel(r.left() - 2, r.top() - 5, r.width() + 4, 5);
    p.setBrush(kPiedra);
    p.drawRect(dintel);
}

void flores(QPainter &p, QRectF jardinera) {
    p.setPen(Qt::NoPen);
    const QColor colores[] = {kCoral, kAmarillo, QColor("#f28db2"), kCoral, QColor("#f28db2"), kAmarillo};
    for (int i = 0; i < 6; ++i) {
        const double x = jardinera.left() + 3 + i * (jardinera.width() - 6) / 5.0;
        const double y = jardinera.top() - 3 - (i % 2) * 2;
        p.setBrush(kVerdeOscuro);
        p.drawEllipse(QPointF(x + 1.5, y + 2.5), 2.6, 1.6);
        p.setBrush(colores[i]);
        p.drawEllipse(QPointF(x, y), 2.3, 2.3);
        p.setBrush(QColor("#fff3b0"));
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }
    p.setBrush(kMadera);
    p.drawRoundedRect(jardinera, 1.5, 1.5);
    p.setBrush(kMaderaClara);
    p.drawRect(QRectF(jardinera.left(), jardinera.top(), jardinera.width(), 1.5));
}

void planta(QPainter &p, QPointF base) {
    p.setPen(Qt::NoPen);
    // Leaves: a few rounded leaves fanning out.
    const double angulos[] = {-62, -35, -12, 10, 32, 58, -80, 80};
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(base + QPointF(0, -20));
        p.rotate(angulos[i]);
        p.setBrush(i % 2 ? kVerde : kVerdeOscuro);
        const double largo = i >= 6 ? 16 : 24 + (i % 3) * 3;
        p.drawEllipse(QRectF(-4, -largo, 8, largo));
        p.restore();
    }
    // Pot.
    QPainterPath maceta;
    maceta.moveTo(base + QPointF(-11, -22));
    maceta.lineTo(base + QPointF(11, -22));
    maceta.lineTo(base + QPointF(8, 0));
    maceta.lineTo(base + QPointF(-8, 0));
    maceta.closeSubpath();
    p.setBrush(QColor("#d9734e"));
    p.drawPath(maceta);
    p.setBrush(QColor("#b95a3a"));
    p.drawRect(QRectF(base.x() - 12, base.y() - 24, 24, 5));
}

QImage dibujarParte() {
    QImage img = lienzo(kAnchoParte, kAltoParte, QColor("#f3d2aa"));
    QPainter p(&img);
    preparar(p);
    p.setPen(Qt::NoPen);
    const double W = kAnchoParte, H = kAltoParte;
    // Wall with a soft light from above.
    p.setBrush(vertical(0, H, QColor("#f7dcb8"), QColor("#efc79c")));
    p.drawRect(QRectF(0, 0, W, H));
    // Faint stucco courses.
    p.setBrush(conAlfa(QColor("#d9a877"), 40));
    for (double y = 40; y < 318; y += 28) p.drawRect(QRectF(0, y, W, 1));
    // Pilasters at both edges: half of one on each side, whole where two sections meet.
    for (double x : {0.0, W - 8}) {
        p.setBrush(horizontal(x, x + 8, QColor("#eab98b"), QColor("#e2ad7e")));
        p.drawRect(QRectF(x, 0, 8, H));
    }
    p.setBrush(conAlfa(QColor("#b98558"), 110));
    p.drawRect(QRectF(8, 0, 1, H));
    p.drawRect(QRectF(W - 9, 0, 1, H));
    // Cornice at the top of the storey and its shadow.
    p.setBrush(vertical(0, 12, QColor("#fffaf0"), kPiedra));
    p.drawRect(QRectF(0, 0, W, 12));
    p.setBrush(kPiedraSombra);
    p.drawRect(QRectF(0, 11, W, 1.5));
    p.setBrush(vertical(12.5, 20, conAlfa(QColor("#7a4a25"), 55), conAlfa(QColor("#7a4a25"), 0)));
    p.drawRect(QRectF(0, 12.5, W, 8));
    // Windows.
    ventana(p, QRectF(15, 36, 24, 86));
    ventana(p, QRectF(127, 36, 32, 86));
    ventana(p, QRectF(127, 196, 32, 92));
    flores(p, QRectF(124, 130, 38, 6));
    // Plinth (the base of the storey).
    p.setBrush(vertical(322, H, QColor("#d2ab86"), QColor("#b88f6b")));
    p.drawRect(QRectF(0, 322, W, H - 322));
    p.setBrush(QColor("#e6c7a3"));
    p.drawRect(QRectF(0, 322, W, 1.5));
    // Door: stone surround with a keystone, a turquoise leaf with a glazed upper panel, a step.
    const QRectF hueco(kPuerta);
    p.setBrush(conAlfa(Qt::black, 35));
    p.drawRect(QRectF(hueco.left() - 8, hueco.top() - 16, hueco.width() + 16 + 3, hueco.height() + 16).translated(2, 0));
    p.setBrush(kPiedra);
    p.drawRect(QRectF(hueco.left() - 8, hueco.top() - 10, hueco.width() + 16, hueco.height() + 10));
    p.setBrush(vertical(hueco.top() - 18, hueco.top(), QColor("#fffaf0"), kPiedra));
    p.drawRect(QRectF(hueco.left() - 12, hueco.top() - 18, hueco.width() + 24, 9));
    QPainterPath clave;
    clave.moveTo(hueco.center().x() - 7, hueco.top() - 20);
    clave.lineTo(hueco.center().x() + 7, hueco.top() - 20);
    clave.lineTo(hueco.center().x() + 5, hueco.top() - 2);
    clave.lineTo(hueco.center().x() - 5, hueco.top() - 2);
    clave.closeSubpath();
    p.setBrush(QColor("#f3dcbd"));
    p.setPen(QPen(kPiedraSombra, 1));
    p.drawPath(clave);
    p.setPen(Qt::NoPen);
    p.setBrush(kPiedraSombra);
    p.drawRect(QRectF(hueco.left() - 1, hueco.top() - 1, hueco.width() + 2, 1));
    p.setBrush(vertical(hueco.top(), hueco.bottom(), kTurquesa, kTurquesaOscuro));
    p.drawRect(hueco);
    const QRectF cristal(hueco.left() + 7, hueco.top() + 8, hueco.width() - 14, 56);
    p.setBrush(kTurquesaOscuro);
    p.drawRect(cristal.adjusted(-2, -2, 2, 2));
    p.setBrush(vertical(cristal.top(), cristal.bottom(), kCristalClaro, kCristal));
    p.drawRect(cristal);
    p.setBrush(conAlfa(Qt::white, 70));
    QPainterPath brillo;
    brillo.moveTo(cristal.left(), cristal.top() + 30);
    brillo.lineTo(cristal.left() + 26, cristal.top());
    brillo.lineTo(cristal.left() + 36, cristal.top());
    brillo.lineTo(cristal.left(), cristal.top() + 44);
    brillo.closeSubpath();
    p.drawPath(brillo);
    p.setBrush(kTurquesaOscuro);
    p.drawRect(QRectF(cristal.center().x() - 1, cristal.top(), 2, cristal.height()));
    for (double y : {hueco.top() + 76, hueco.top() + 118}) {
        const QRectF panel(hueco.left() + 7, y, hueco.width() - 14, 36);
        p.setBrush(conAlfa(Qt::black, 40));
        p.drawRect(panel);
        p.setBrush(QColor("#33a396"));
        p.drawRect(panel.adjusted(1.5, 1.5, 0, 0));
    }
    p.setBrush(QColor("#f2c14e"));
    p.drawEllipse(QPointF(hueco.right() - 9, hueco.top() + 98), 2.6, 2.6);
    p.setBrush(QColor("#fff1b8"));
    p.drawEllipse(QPointF(hueco.right() - 9.6, hueco.top() + 97.4), 0.9, 0.9);
    // Step in front of the door.
    p.setBrush(QColor("#e9d6bd"));
    p.drawRect(QRectF(hueco.left() - 10, H - 5, hueco.width() + 20, 5));
    p.setBrush(QColor("#c9ad8c"));
    p.drawRect(QRectF(hueco.left() - 10, H - 1, hueco.width() + 20, 1));
    // A plant beside the door.
    planta(p, QPointF(27, 322));
    return img;
}

// --- Frames and background ------------------------------------------------------------------------------

QImage dibujarSuelo() {
    // Soft floor tiles: two close shades of a pale blue with fine joints and a small diamond at each corner.
    QImage img = lienzo(64, 64, QColor("#e7f0f7"));
    QPainter p(&img);
    preparar(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#e1ebf4"));
    p.drawRect(QRectF(32, 0, 32, 32));
    p.drawRect(QRectF(0, 32, 32, 32));
    p.setBrush(QColor("#d9e5f0"));
    for (double v : {0.0, 32.0}) {
        p.drawRect(QRectF(v, 0, 1, 64));
        p.drawRect(QRectF(0, v, 64, 1));
    }
    p.setBrush(QColor("#cadbea"));
    for (double x : {0.0, 32.0, 64.0})
        for (double y : {0.0, 32.0, 64.0}) {
            QPolygonF rombo({QPointF(x, y - 3), QPointF(x + 3, y), QPointF(x, y + 3), QPointF(x - 3, y)});
            p.drawPolygon(rombo);
        }
    return img;
}

QImage dibujarMarco() {
    // Side strip: a navy band with light edges and a small golden stud every 32 pixels (the tile is 64 high).
    QImage img = lienzo(14, 64, kAzulMarino);
    QPainter p(&img);
    preparar(p);
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, 0, 14, 0);
    g.setColorAt(0, kAzulOscuro);
    g.setColorAt(0.5, QColor("#2a6396"));
    g.setColorAt(1, kAzulOscuro);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, 14, 64));
    p.setBrush(conAlfa(Qt::white, 60));
    p.drawRect(QRectF(2, 0, 1, 64));
    p.drawRect(QRectF(11, 0, 1, 64));
    for (double y : {16.0, 48.0}) {
        p.setBrush(kNaranja);
        p.drawEllipse(QPointF(7, y), 2.4, 2.4);
        p.setBrush(kAmarillo);
        p.drawEllipse(QPointF(6.5, y - 0.5), 1.1, 1.1);
    }
    return img;
}

QImage dibujarMarcoAr() {
    // Top strip: navy with a faint row of course arrows, a light line on top and a warm stripe at the bottom.
    QImage img = lienzo(1024, 33, kAzulMarino);
    QPainter p(&img);
    preparar(p);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, 28, QColor("#2a6396"), kAzulOscuro));
    p.drawRect(QRectF(0, 0, 1024, 28));
    p.setBrush(conAlfa(Qt::white, 70));
    p.drawRect(QRectF(0, 0, 1024, 1));
    p.setPen(QPen(conAlfa(Qt::white, 34), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 1024 / 32; ++i) {
        const double x = 10 + i * 32;
        QPolygonF flecha({QPointF(x, 8), QPointF(x + 6, 14), QPointF(x, 20)});
        p.drawPolyline(flecha);
        p.drawPolyline(flecha.translated(7, 0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kNaranja);
    p.drawRect(QRectF(0, 28, 1024, 3));
    p.setBrush(kAmarillo);
    p.drawRect(QRectF(0, 31, 1024, 1));
    p.setBrush(kAzulOscuro);
    p.drawRect(QRectF(0, 32, 1024, 1));
    return img;
}

// --- Logo, helicopter, sign, figure ---------------------------------------------------------------------

QImage dibujarChica() {
    // A student girl walking with her backpack, pointing the way; a compass star above her hand.
    // Drawn at twice the design size: print headers stretch it onto paper at printer resolution.
    QImage img = lienzo(192, 416, Qt::white);
    QPainter p(&img);
    preparar(p);
    p.scale(2, 2);
    p.setPen(Qt::NoPen);
    // Ground shadow.
    p.setBrush(QColor("#e6eef5"));
    p.drawEllipse(QPointF(48, 199), 30, 5);
    // Legs and shoes.
    p.setPen(QPen(kAzulMarino, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(43, 142), QPointF(36, 190));
    p.drawLine(QPointF(53, 142), QPointF(60, 188));
    p.setPen(Qt::NoPen);
    p.setBrush(kCoral);
    p.drawRoundedRect(QRectF(27, 188, 15, 7), 3.5, 3.5);
    p.drawRoundedRect(QRectF(56, 186, 15, 7), 3.5, 3.5);
    // Backpack behind the body.
    p.setBrush(QColor("#e58a3f"));
    p.drawRoundedRect(QRectF(22, 82, 20, 42), 6, 6);
    p.setBrush(kNaranja);
    p.drawRoundedRect(QRectF(24, 100, 14, 14), 3, 3);
    // Body: turquoise sweater.
    QPainterPath cuerpo;
    cuerpo.moveTo(36, 82);
    cuerpo.cubicTo(36, 76, 60, 76, 60, 82);
    cuerpo.lineTo(63, 146);
    cuerpo.lineTo(33, 146);
    cuerpo.closeSubpath();
    p.setBrush(vertical(76, 146, QColor("#37b3a3"), kTurquesa));
    p.drawPath(cuerpo);
    p.setBrush(kTurquesaOscuro);
    p.drawRect(QRectF(33, 138, 30, 8));
    // Strap of the backpack.
    p.setPen(QPen(QColor("#c86f2c"), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 80), QPointF(44, 118));
    // Arms: one raised to the front, pointing; one down.
    p.setPen(QPen(QColor("#37b3a3"), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(56, 86), QPointF(72, 64));
    p.drawLine(QPointF(40, 88), QPointF(34, 118));
    p.setPen(Qt::NoPen);
    p.setBrush(kPiel);
    p.drawEllipse(QPointF(75, 60), 4.5, 4.5);
    p.drawEllipse(QPointF(33, 122), 4, 4);
    // Head, hair with a ponytail, face.
    p.setBrush(kPelo);
    QPainterPath coleta;
    coleta.moveTo(34, 44);
    coleta.cubicTo(18, 46, 20, 66, 26, 74);
    coleta.cubicTo(28, 62, 32, 56, 38, 52);
    coleta.closeSubpath();
    p.drawPath(coleta);
    p.setBrush(kPiel);
    p.drawRect(QRectF(44, 64, 8, 10));
    p.drawEllipse(QPointF(50, 48), 15, 16);
    p.setBrush(kPelo);
    QPainterPath pelo;
    pelo.moveTo(35, 50);
    pelo.cubicTo(33, 26, 66, 24, 65, 44);
    pelo.cubicTo(58, 38, 48, 36, 42, 40);
    pelo.cubicTo(40, 44, 38, 48, 35, 50);
    p.drawPath(pelo);
    p.setBrush(kCoral);
    p.drawEllipse(QPointF(35, 42), 3.5, 3.5);  // hair band
    p.setBrush(kAzulOscuro);
    p.drawEllipse(QPointF(51, 49), 1.7, 2.1);
    p.drawEllipse(QPointF(60, 49), 1.7, 2.1);
    p.setBrush(QColor(240, 130, 120, 120));
    p.drawEllipse(QPointF(47, 55), 3, 2);
    p.drawEllipse(QPointF(62, 55), 2.5, 2);
    p.setPen(QPen(QColor("#a0503a"), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(51, 52, 8, 6), 200 * 16, 140 * 16);
    // Compass star above the hand.
    p.setPen(Qt::NoPen);
    const QPointF c(80, 24);
    QPolygonF estrella;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 - M_PI / 2;
        const double r = i % 2 ? 4.0 : 13.0;
        estrella << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setBrush(kAmarillo);
    p.drawPolygon(estrella);
    p.setBrush(kNaranja);
    QPolygonF norte({c + QPointF(0, -13), c + QPointF(3.2, -3.2), c + QPointF(-3.2, -3.2)});
    p.drawPolygon(norte);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 2, 2);
    return img;
}

QImage dibujarHeli() {
    // Facing right (it flies to the right); drawn on the colour of the guide's route panels.
    QImage img = lienzo(64, 36, QColor(241, 217, 192));
    QPainter p(&img);
    preparar(p);
    p.setPen(Qt::NoPen);
    // Tail boom and tail rotor.
    p.setBrush(QColor("#e58a3f"));
    QPainterPath cola;
    cola.moveTo(26, 15);
    cola.lineTo(6, 13);
    cola.lineTo(6, 17);
    cola.lineTo(26, 22);
    cola.closeSubpath();
    p.drawPath(cola);
    p.setBrush(kAzulMarino);
    p.drawRoundedRect(QRectF(3, 8, 3, 14), 1.5, 1.5);
    p.setBrush(conAlfa(kAzulMarino, 90));
    p.drawEllipse(QPointF(4.5, 15), 3.5, 8);
    // Skids.
    p.setPen(QPen(kAzulMarino, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 32), QPointF(54, 32));
    p.drawLine(QPointF(30, 27), QPointF(28, 32));
    p.drawLine(QPointF(46, 27), QPointF(48, 32));
    p.drawArc(QRectF(50, 28, 8, 8), 0, 90 * 16);
    // Cabin.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(8, 30, kAmarillo, QColor("#f0a83a")));
    p.drawEllipse(QRectF(20, 8, 38, 22));
    // Cockpit window at the front.
    QPainterPath cabina;
    cabina.moveTo(42, 11);
    cabina.cubicTo(52, 11, 57, 16, 57, 20);
    cabina.lineTo(42, 20);
    cabina.closeSubpath();
    p.setBrush(vertical(10, 20, kCristalClaro, kCristal));
    p.drawPath(cabina);
    p.setBrush(conAlfa(Qt::white, 110));
    p.drawEllipse(QPointF(48, 13.5), 3, 1.3);
    p.setBrush(kCoral);
    p.drawRect(QRectF(24, 21, 16, 2.5));
    // Mast and main rotor.
    p.setBrush(kAzulMarino);
    p.drawRect(QRectF(37, 4, 3, 5));
    p.drawRoundedRect(QRectF(13, 2.5, 50, 2.5), 1.2, 1.2);
    p.drawEllipse(QPointF(38.5, 4), 2.5, 2.5);
    return img;
}

QImage dibujarRotulon() {
    // A cream board in a wooden frame, hung with two screws; the text is the window's own label.
    QImage img = lienzo(128, 46, kMadera);
    QPainter p(&img);
    preparar(p);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(0, 46, kMaderaClara, kMadera));
    p.drawRect(QRectF(0, 0, 128, 46));
    p.setBrush(QColor("#7c5132"));
    p.drawRect(QRectF(0, 45, 128, 1));
    p.drawRect(QRectF(127, 0, 1, 46));
    p.setBrush(conAlfa(Qt::white, 70));
    p.drawRect(QRectF(0, 0, 128, 1));
    const QRectF tabla(4, 3, 120, 40);
    p.setBrush(conAlfa(Qt::black, 45));
    p.drawRect(tabla.translated(1, 1));
    p.setBrush(vertical(tabla.top(), tabla.bottom(), QColor("#fffaf0"), QColor("#fdebc8")));
    p.drawRect(tabla);
    // A green ribbon down the left edge, the sign's colour mark.
    p.setBrush(kVerde);
    p.drawRect(QRectF(tabla.left(), tabla.top(), 5, tabla.height()));
    p.setBrush(kVerdeOscuro);
    p.drawRect(QRectF(tabla.left() + 5, tabla.top(), 1, tabla.height()));
    for (double x : {10.0, 118.0}) {
        p.setBrush(QColor("#8a8f96"));
        p.drawEllipse(QPointF(x, 1.8), 1.4, 1.4);
    }
    return img;
}

QImage dibujarImagen(const QImage &parte) {
    // The school's owl with its graduation cap, sitting on a pile of books in front of the first door of the
    // lower storey. The background is the facade itself at the picture's place in the main window (40, 524),
    // so the owl stands on the building without a box around it.
    QImage img = lienzo(kAnchoImagen, kAltoImagen, Qt::white);
    QPainter p(&img);
    preparar(p);
    p.drawImage(QPoint(-(kSitioImagen.x() % kAnchoParte), -(kSitioImagen.y() % kAltoParte)), parte);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 30, 60));
    p.drawEllipse(QPointF(kAnchoImagen / 2.0, kAltoImagen - 6), 40, 5);
    p.translate(kAnchoImagen / 2.0 - 52 * 1.6, kAltoImagen - 6 - 98 * 1.6);
    p.scale(1.6, 1.6);
    // Books.
    p.setBrush(kCoral);
    p.drawRoundedRect(QRectF(24, 88, 56, 10), 2, 2);
    p.setBrush(kTurquesa);
    p.drawRoundedRect(QRectF(28, 79, 50, 10), 2, 2);
    p.setBrush(kCrema);
    p.drawRect(QRectF(74, 90, 5, 6));
    p.drawRect(QRectF(73, 81, 4, 6));
    // Owl body, belly and wings.
    p.setBrush(QColor("#b7773f"));
    p.drawEllipse(QRectF(30, 36, 44, 46));
    p.setBrush(QColor("#f1d3a6"));
    p.drawEllipse(QRectF(40, 52, 24, 28));
    p.setBrush(QColor("#9a5f2e"));
    p.drawEllipse(QRectF(26, 50, 12, 26));
    p.drawEllipse(QRectF(66, 50, 12, 26));
    // Eyes and beak.
    for (double x : {43.0, 61.0}) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 50), 8, 8);
        p.setBrush(kAzulOscuro);
        p.drawEllipse(QPointF(x + 1, 51), 3.6, 3.6);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 2, 49.6), 1.2, 1.2);
    }
    p.setBrush(kNaranja);
    QPolygonF pico({QPointF(49, 57), QPointF(55, 57), QPointF(52, 63)});
    p.drawPolygon(pico);
    // Feet.
    p.setBrush(kNaranja);
    for (double x : {44.0, 58.0}) p.drawEllipse(QPointF(x, 80), 4, 2.2);
    // Graduation cap with its tassel.
    p.setBrush(kAzulOscuro);
    QPolygonF birrete({QPointF(52, 22), QPointF(76, 30), QPointF(52, 38), QPointF(28, 30)});
    p.drawPolygon(birrete);
    p.drawRect(QRectF(40, 32, 24, 7));
    p.setPen(QPen(kAmarillo, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 30), QPointF(70, 34));
    p.drawLine(QPointF(70, 34), QPointF(70, 42));
    p.setPen(Qt::NoPen);
    p.setBrush(kAmarillo);
    p.drawEllipse(QPointF(70, 43), 2, 2);
    return img;
}

// --- Output ---------------------------------------------------------------------------------------------

void guardar(const QImage &img, const QString &ruta, const char *formato) {
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, formato) || !f.commit()) fallar("cannot write " + ruta);
}

// Window mock-ups for looking at the pictures in place (not shipped).
void muestras(const QString &carpeta, const QImage &parte, const QImage &suelo, const QImage &marco,
              const QImage &marcoAr, const QImage &rotulon, const QImage &imagen, const QImage &heli) {
    QImage principal = lienzo(1024, 768, Qt::black);
    {
        QPainter p(&principal);
        for (int y = 0; y < 768; y += parte.height())
            for (int x = 0; x < 1024; x += parte.width()) p.drawImage(x, y, parte);
        // Door labels (83 wide, white, navy text) and the places where the door frames are drawn.
        struct Etiqueta {
            int x, y, alto, fila;
        };
        const Etiqueta etiquetas[] = {{48, 100, 17, 0},  {218, 90, 34, 0},  {395, 100, 17, 0}, {568, 100, 17, 0},
                                      {744, 100, 17, 0}, {920, 100, 17, 0}, {218, 500, 17, 1}, {395, 480, 66, 1},
                                      {568, 480, 66, 1}, {920, 500, 17, 1}, {744, 490, 34, -1}};
        QFont letra("Liberation Sans");
        letra.setPixelSize(13);
        letra.setBold(true);
        p.setFont(letra);
        for (const Etiqueta &e : etiquetas) {
            p.fillRect(QRect(e.x, e.y, 83, e.alto), Qt::white);
            p.setPen(kAzulMarino);
            p.drawText(QRect(e.x, e.y, 83, e.alto), Qt::AlignCenter, "Puerta");
            if (e.fila >= 0) {
                p.setPen(QPen(Qt::red, 1, Qt::DashLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRect(e.x + 4, e.fila == 0 ? 170 : 510, 56 - 1, 168 - 1));
            }
        }
        p.drawImage(894, 312, rotulon);
        p.setPen(QColor(0, 0, 255));
        p.drawText(QRect(910, 316, 110, 40), Qt::AlignLeft | Qt::AlignTop, "Certificados de\nprofesionalidad");
        p.drawImage(40, 524, imagen);
        p.fillRect(QRect(544, 312, 145, 33), QColor("#d8e6f2"));
        p.setPen(kAzulMarino);
        p.drawText(QRect(544, 312, 145, 33), Qt::AlignCenter, "Salir");
        QFont grande("Liberation Sans");
        grande.setPixelSize(20);
        p.setFont(grande);
        p.setPen(Qt::white);
        p.drawText(QRect(108, 638, 800, 40), Qt::AlignCenter, "IES Juan Sebastián Elcano  2018/19");
        p.setPen(kAzulMarino);
        p.drawText(QRect(110, 640, 800, 40), Qt::AlignCenter, "IES Juan Sebastián Elcano  2018/19");
    }
    guardar(principal, carpeta + "/ventana_principal.png", "PNG");

    QImage ventanaTipo = lienzo(1024, 768, Qt::black);
    {
        QPainter p(&ventanaTipo);
        for (int y = 0; y < 768; y += suelo.height())
            for (int x = 0; x < 1024; x += suelo.width()) p.drawImage(x, y, suelo);
        for (int y = 0; y < 768; y += marco.height()) {
            p.drawImage(0, y, marco);
            p.drawImage(1024 - marco.width(), y, marco);
        }
        p.drawImage(0, 0, marcoAr);
        p.fillRect(QRect(120, 120, 360, 420), QColor(255, 239, 206));
        p.fillRect(QRect(540, 120, 360, 180), QColor(253, 236, 192));
        p.fillRect(QRect(540, 330, 409, 345), QColor(241, 217, 192));
        p.drawImage(600, 400, heli);
        QFont letra("Liberation Sans");
        letra.setPixelSize(13);
        letra.setBold(true);
        p.setFont(letra);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRect(130, 90, 400, 20), "Lista de titulaciones");
    }
    guardar(ventanaTipo, carpeta + "/ventana_tipo.png", "PNG");
}

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: generar_dibujos <repository root> [preview folder]\n");
        return 2;
    }
    const QString salida = QString::fromLocal8Bit(argv[1]) + "/rumbora18_19/";
    const QImage parte = dibujarParte(), suelo = dibujarSuelo(), marco = dibujarMarco(), marcoAr = dibujarMarcoAr();
    const QImage chica = dibujarChica(), heli = dibujarHeli(), rotulon = dibujarRotulon(), imagen = dibujarImagen(parte);
    const struct {
        const char *nombre;
        const QImage &img;
    } dibujos[] = {{"parte", parte},         {"suelo", suelo},     {"marco", marco},
                   {"marcoar", marcoAr},     {"chica.bmp", chica}, {"heli.bmp", heli},
                   {"rotulon.bmp", rotulon}, {"imagen", imagen}};
    for (const auto &d : dibujos) guardar(d.img, salida + d.nombre, "BMP");
    if (argc == 3) {
        const QString carpeta = QString::fromLocal8Bit(argv[2]);
        for (const auto &d : dibujos) guardar(d.img, carpeta + "/" + QString(d.nombre).remove(".bmp") + ".png", "PNG");
        muestras(carpeta, parte, suelo, marco, marcoAr, rotulon, imagen, heli);
    }
    return 0;
}
