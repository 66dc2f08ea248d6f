// The welcome picture (500 x 500): a round view of the roads that leave school
// (university, vocational training, work) with a signpost, a student and a
// compass rose. The top band stays clear: the welcome window writes the
// program's title and the school's name over it.

#include "piezas.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace iconos {

namespace {

const QColor kBlanco(0xff, 0xff, 0xff);
// These are the centre and radius of the round view. It spans x 62..438 and y 114..490. With the
// ring at kR + 9, its top sits at y 105, which leaves the band above clear.
constexpr qreal kCx = 250, kCy = 302, kR = 188;

// Three ellipses and a bar are united into one path, so the cloud gets one outline with no inner
// seams. s scales every size: at 0.7 the main lobe is 15.4 by 9.1.
void nube(QPainter &p, qreal x, qreal y, qreal s) {
    QPainterPath n = elipse(x, y, 22 * s, 13 * s);
    n = n.united(elipse(x - 20 * s, y + 5 * s, 15 * s, 10 * s));
    n = n.united(elipse(x + 21 * s, y + 5 * s, 16 * s, 10 * s));
    n = n.united(rectangulo(x - 20 * s, y + 3 * s, 41 * s, 12 * s));
    forma(p, n, kBlanco, kTinta, 0);
}

// The four columns start at x - 20 and are 11.3 apart, so the last one covers x + 13.9..x + 18.9,
// inside the 48-wide beam. The pediment's peak is 48 above the base.
void universidad(QPainter &p, qreal x, qreal y) { // base centre
    forma(p, poligono({{x - 26, y - 34}, {x, y - 48}, {x + 26, y - 34}}), col("#f3e7cc"), kTinta, 1.2);
    forma(p, rectangulo(x - 24, y - 34, 48, 5), col("#e3d3b4"), kTinta, 1.0);
    for (int i = 0; i < 4; ++i)
        forma(p, rectangulo(x - 20 + i * 11.3, y - 29, 5, 24), col("#fbf5e8"), kTinta, 1.0);
    forma(p, rectangulo(x - 27, y - 5, 54, 5), col("#e3d3b4"), kTinta, 1.0);
}

// The chimney runs from y - 52 to y - 22, with two puffs above it at 58 and 64 over the base. The
// roof polygon rises in two teeth that go up to y - 36.
void taller(QPainter &p, qreal x, qreal y) {
    forma(p, rectangulo(x + 12, y - 52, 8, 30), col("#b0524a"), kTinta, 1.0);
    forma(p, poligono({{x - 28, y}, {x - 28, y - 26}, {x - 14, y - 36}, {x - 14, y - 26}, {x, y - 36},
                       {x, y - 26}, {x + 28, y - 26}, {x + 28, y}}),
          col("#e0795f"), kTinta, 1.2);
    forma(p, engranaje(x - 12, y - 13, 8, 6, 8, 2.6), col("#ffd54a"), kTinta, 0.9);
    forma(p, rectangulo(x + 6, y - 18, 14, 18), col("#5b6576"), kTinta, 1.0);
    forma(p, circulo(x + 20, y - 58, 5), col("#eef1f5"), kTinta, 0.8);
    forma(p, circulo(x + 27, y - 64, 4), col("#eef1f5"), kTinta, 0.8);
}

// The middle tower gets 5 rows by 3 columns of windows, starting at y - 57 and 11 apart, so the
// last row starts at y - 13. The left tower gets 3 by 2.
void oficinas(QPainter &p, qreal x, qreal y) {
    forma(p, rectangulo(x - 26, y - 44, 20, 44), col("#6c8ebf"), kTinta, 1.1);
    forma(p, rectangulo(x - 4, y - 62, 22, 62), col("#4f74ad"), kTinta, 1.1);
    forma(p, rectangulo(x + 18, y - 32, 14, 32), col("#8aa9d6"), kTinta, 1.1);
    for (int f = 0; f < 5; ++f)
        for (int c = 0; c < 3; ++c)
            forma(p, rectangulo(x - 1 + c * 6.3, y - 57 + f * 11, 3.6, 6), col("#fff2b3"), kTinta, 0);
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 2; ++c)
            forma(p, rectangulo(x - 22 + c * 8, y - 38 + f * 11, 4, 6), col("#fff2b3"), kTinta, 0);
}

} // namespace

void flechaCamino(QPainter &p, qreal x, qreal y, qreal largo, bool derecha, qreal giro,
                 const QColor &color, int simbolo) {
    // The origin is moved to (x, y) and then rotated by giro degrees. The restore at the end keeps
    // this transform from reaching later drawing.
    p.save();
    p.translate(x, y);
    p.rotate(giro);
    // s mirrors the arrow on x. For largo 82 pointing left, the tip is at -82 and the shoulders at
    // -66, and the symbol centre cx is -36.9.
    const qreal s = derecha ? 1 : -1;
    QPainterPath f = poligono({{0, -13}, {s * (largo - 16), -13}, {s * largo, 0}, {s * (largo - 16), 13}, {0, 13}});
    forma(p, f, color, kTinta, 1.6);
    linea(p, {s * 8, -7.5}, {s * (largo - 20), -7.5}, color.lighter(125), 1.4);
    const qreal cx = s * (largo * 0.45);
    // 0 and 1 pick their own symbols; any other value draws the briefcase.
    switch (simbolo) {
    case 0: // mortarboard
        forma(p, poligono({{cx, -8}, {cx + 11, -3}, {cx, 2}, {cx - 11, -3}}), kBlanco, kTinta, 0.9);
        forma(p, rectangulo(cx - 6, -1, 12, 7, 1), kBlanco, kTinta, 0.9);
        break;
    case 1: // gear
        forma(p, engranaje(cx, 0, 9, 6.8, 8, 2.8), kBlanco, kTinta, 0.9);
        break;
    default: // briefcase
        trazo(p, rectangulo(cx - 4, -9, 8, 5, 1.5), kBlanco, 2.0);
        forma(p, rectangulo(cx - 10, -5, 20, 13, 2.2), kBlanco, kTinta, 0.9);
        linea(p, {cx - 10, 0.5}, {cx + 10, 0.5}, kTinta, 0.8);
        break;
    }
    p.restore();
}

void rosaVientos(QPainter &p, qreal x, qreal y, qreal r) {
    forma(p, circulo(x, y, r), col("#fffaf0"), kTinta, 1.6);
    trazo(p, circulo(x, y, r - 6), col("#c9b68f"), 1.0);
    for (int i = 0; i < 8; ++i) {
        // The eight points are 45 degrees apart, starting straight up at -pi/2. Even i gives the
        // long points (r - 4, so 40 for r = 44) and odd i gives 55 % of that (22). Each point is
        // two triangles from the centre, with half-width 6, in a light and a dark shade. Only i ==
        // 0 is red.
        const qreal a = i * M_PI / 4 - M_PI / 2;
        const qreal largo = (i % 2 == 0) ? r - 4 : (r - 4) * 0.55;
        const QPointF punta(x + largo * std::cos(a), y + largo * std::sin(a));
        const QPointF izq(x + 6 * std::cos(a - M_PI / 2), y + 6 * std::sin(a - M_PI / 2));
        const QPointF der(x + 6 * std::cos(a + M_PI / 2), y + 6 * std::sin(a + M_PI / 2));
        const QColor claro = (i == 0) ? col("#e74c3c") : col("#2c3e70");
        const QColor oscuro = (i == 0) ? col("#b03a2e") : col("#8aa0c8");
        forma(p, poligono({{x, y}, izq, punta}), claro, kTinta, 1.0);
        forma(p, poligono({{x, y}, punta, der}), oscuro, kTinta, 1.0);
    }
    forma(p, circulo(x, y, 4), col("#ffd54a"), kTinta, 1.0);
}

QImage bienvenida() {
    return dibujar(500, 500, [](QPainter &p) {
        // The clip set below limits everything up to the restore to this circle. The outline and
        // the compass rose come after it: the rose at (92, 432), radius 44, lies about 205 from
        // the centre, so it straddles the rim of radius 188.
        const QPainterPath ventana = circulo(kCx, kCy, kR);
        // soft shadow and white ring
        forma(p, circulo(kCx + 5, kCy + 6, kR + 9), QColor(0, 0, 0, 40), kTinta, 0);
        forma(p, circulo(kCx, kCy, kR + 9), kBlanco, kTinta, 2.0);

        p.save();
        p.setClipPath(ventana);
        // The gradient runs from the circle's top (114) to y 322, and the lightest colour
        // continues below. Filling the whole canvas is harmless because the clip keeps it inside
        // the circle.
        QLinearGradient cielo(0, kCy - kR, 0, kCy + 20);
        cielo.setColorAt(0, col("#8fd0ff"));
        cielo.setColorAt(1, col("#e6f6ff"));
        p.fillRect(QRectF(0, 0, 500, 500), cielo);
        // The halo is centred on the sun with radius 60 and fades to transparent. The 140-pixel
        // square covers 70 on each side.
        QRadialGradient halo(QPointF(340, 190), 60);
        halo.setColorAt(0, QColor(255, 240, 160, 200));
        halo.setColorAt(1, QColor(255, 240, 160, 0));
        p.fillRect(QRectF(270, 120, 140, 140), halo);
        forma(p, circulo(340, 190, 24), col("#ffd54a"), col("#f4b400"), 2.0);
        nube(p, 160, 175, 1.0);
        nube(p, 400, 240, 0.7);

        // hills far and near
        QPainterPath lejos;
        // Both hills reach down to y 500 and their sides to x 40..470, so the clip, not the path,
        // cuts them to the circle.
        lejos.moveTo(40, 300);
        lejos.cubicTo(110, 240, 170, 250, 230, 285);
        lejos.cubicTo(290, 250, 380, 230, 470, 290);
        lejos.lineTo(470, 500);
        lejos.lineTo(40, 500);
        lejos.closeSubpath();
        forma(p, lejos, col("#a8dc7a"), kTinta, 1.4);
        universidad(p, 130, 268);
        taller(p, 255, 290);
        oficinas(p, 385, 268);
        QPainterPath cerca;
        cerca.moveTo(40, 330);
        cerca.cubicTo(150, 300, 330, 305, 470, 335);
        cerca.lineTo(470, 500);
        cerca.lineTo(40, 500);
        cerca.closeSubpath();
        forma(p, cerca, col("#7cc14f"), kTinta, 1.4);

        // the road forks into three
        QPainterPath camino;
        // The road is one closed outline. The left edge climbs from (200, 500) to the fork near
        // (248, 345). The branches end at (132..140, 268), (252..260, 291) and (378..386,
        // 268..270), under the three buildings placed at 130, 255 and 385. The right edge then
        // runs back down to (320, 500).
        camino.moveTo(200, 500);
        camino.cubicTo(230, 420, 240, 380, 248, 345);
        camino.cubicTo(210, 325, 160, 300, 132, 270);
        camino.lineTo(140, 268);
        camino.cubicTo(175, 295, 225, 318, 252, 330);
        camino.cubicTo(254, 315, 254, 300, 252, 291);
        camino.lineTo(260, 291);
        camino.cubicTo(262, 300, 262, 315, 260, 330);
        camino.cubicTo(290, 315, 340, 292, 378, 268);
        camino.lineTo(386, 270);
        camino.cubicTo(345, 300, 300, 330, 266, 348);
        camino.cubicTo(274, 390, 285, 440, 320, 500);
        camino.closeSubpath();
        forma(p, camino, col("#f3d9a4"), kTinta, 1.4);
        QPen trazos(col("#d9b878"), 2.0, Qt::DashLine);
        // The dashed pen is kept between save and restore so it does not carry into the later
        // drawing.
        p.save();
        p.setPen(trazos);
        QPainterPath centro;
        centro.moveTo(260, 500);
        centro.cubicTo(258, 440, 257, 390, 257, 348);
        p.drawPath(centro);
        p.restore();

        // bushes
        for (const QPointF &b : {QPointF(95, 360), QPointF(412, 372), QPointF(365, 430)}) {
            forma(p, circulo(b.x() - 10, b.y(), 13), col("#4fa83a"), kTinta, 1.2);
            forma(p, circulo(b.x() + 8, b.y() - 4, 15), col("#5cb845"), kTinta, 1.2);
        }

        // signpost
        forma(p, rectangulo(153, 300, 12, 190, 2), col("#9c6430"), kTinta, 1.6);
        // The post spans x 153..165. The left-pointing arrow starts at its left edge and the two
        // right-pointing ones at its right edge, with symbols 0, 1 and 2 in that order.
        flechaCamino(p, 153, 322, 82, false, 8, col("#2f80ed"), 0);
        flechaCamino(p, 165, 360, 92, true, -6, col("#e67e22"), 1);
        flechaCamino(p, 165, 398, 90, true, 4, col("#2fa58f"), 2);
        forma(p, elipse(159, 490, 24, 6), col("#5e9e3c"), kTinta, 0);

        // the student looking at the roads
        alumnoDeFrente(p, 322, 462, 0.86);
        // This removes the circular clip.
        p.restore();

        trazo(p, ventana, kTinta, 2.4);
        rosaVientos(p, 92, 432, 44);
    });
}

} // namespace iconos
