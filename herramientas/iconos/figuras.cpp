// The main window's moving pictures: the student who walks in front of the
// building (`ImageList1`, 8 frames), the door that opens (`ImageListPuerta`,
// 5 frames) and the speech bubble. All 56 x 168 frames have a transparent
// background so that the facade shows around them.

#include "piezas.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace iconos {

namespace {

// Each Sombra colour paints the far-side limb or a shaded part, so the far limbs read as behind
// the near ones.
const QColor kPiel = col("#f2c29b");
const QColor kPielSombra = col("#d9a47c");
const QColor kPelo = col("#5a3520");
const QColor kCamisa = col("#2fa58f");
const QColor kCamisaSombra = col("#23806f");
const QColor kVaquero = col("#3b5b92");
const QColor kVaqueroSombra = col("#2c4670");
const QColor kZapato = col("#2b2b33");
const QColor kMochila = col("#f4b400");
const QColor kMochilaSombra = col("#c98f00");

// Height of the ground line in the 168-tall frame; the lowest point of the shoes is placed exactly
// on it.
constexpr qreal kSuelo = 164.5;
constexpr qreal kMuslo = 37, kEspinilla = 36;
constexpr qreal kBrazo = 27, kAntebrazo = 24;

// Converts degrees to radians for std::sin and std::cos.
qreal rad(qreal grados) { return grados * M_PI / 180.0; }

struct Pierna {
    qreal muslo;   // thigh angle from the vertical, degrees, positive = forward
    qreal rodilla; // knee bend, degrees
};

// The angle is measured from straight down, with positive values swinging toward +x, forward for a
// student walking right. For example punto(o, 37, 0) is o + (0, 37) and punto(o, 37, 90) is o +
// (37, 0).
QPointF punto(QPointF origen, qreal largo, qreal grados) {
    return origen + QPointF(largo * std::sin(rad(grados)), largo * std::cos(rad(grados)));
}

// Lowest point of a leg below the hip (ankle plus the shoe).
qreal bajadaPierna(const Pierna &g) {
    // The shin angle is the thigh angle minus the knee bend: a thigh at 13 with a knee at 24 gives
    // a shin at -11, so the foot trails behind the knee.
    const qreal angEspinilla = g.muslo - g.rodilla;
    // The vertical drop from hip to ankle is the sum of both segments' cosines. A straight leg
    // gives 37 + 36 = 73.
    const qreal tobillo = kMuslo * std::cos(rad(g.muslo)) + kEspinilla * std::cos(rad(angEspinilla));
    // Uses the same 0.6 factor as the rotate in dibujarPierna, so the computed lowest point
    // matches the shoe that is drawn.
    const qreal giro = -angEspinilla * 0.6;
    // the toe (10 forward, 3.5 down) or the heel (-4, 3.5) after the shoe turns
    const qreal punta = 8.5 * std::sin(rad(giro)) + 3.5 * std::cos(rad(giro));
    const qreal talon = -3.5 * std::sin(rad(giro)) + 3.5 * std::cos(rad(giro));
    // y grows downward, so the larger of toe and heel is the lower one. A straight leg adds 3.5,
    // for 76.5 in all.
    return tobillo + std::max(punta, talon);
}

void dibujarPierna(QPainter &p, QPointF cadera, const Pierna &g, const QColor &tela,
                   const QColor &zapato) {
    const QPointF rodilla = punto(cadera, kMuslo, g.muslo);
    const qreal angEspinilla = g.muslo - g.rodilla;
    const QPointF tobillo = punto(rodilla, kEspinilla, angEspinilla);
    QPainterPath pierna;
    pierna.moveTo(cadera);
    pierna.lineTo(rodilla);
    pierna.lineTo(tobillo);
    // A wider ink stroke under a narrower cloth stroke leaves a 1-unit outline on each side of the
    // limb.
    trazo(p, pierna, kTinta, 10.8);
    trazo(p, pierna, tela, 8.8);
    p.save();
    p.translate(tobillo);
    // This rotation must stay equal to giro in bajadaPierna, or the feet will float above or sink
    // below kSuelo.
    p.rotate(-angEspinilla * 0.6);
    QPainterPath zapatilla;
    zapatilla.moveTo(-3.5, -3);
    zapatilla.lineTo(5, -3);
    zapatilla.quadTo(8.5, -2, 8.5, 2);
    zapatilla.lineTo(8.5, 3.5);
    zapatilla.lineTo(-3.5, 3.5);
    zapatilla.closeSubpath();
    forma(p, zapatilla, zapato, kTinta, 1.0);
    // Light stripe along the sole.
    linea(p, {-3, 2.6}, {8, 2.6}, col("#f4f4f4"), 1.4);
    p.restore();
}

void dibujarBrazo(QPainter &p, QPointF hombro, qreal angulo, qreal codo, const QColor &manga,
                  const QColor &piel) {
    // c is the elbow; the forearm turns a further codo degrees from the upper arm's angle.
    const QPointF c = punto(hombro, kBrazo, angulo);
    const QPointF mano = punto(c, kAntebrazo, angulo + codo);
    QPainterPath superior;
    superior.moveTo(hombro);
    // The sleeve covers the first 55% of the upper arm while the skin starts at 50%. The overlap
    // hides the seam, and the sleeve is stroked after the skin so it sits on top.
    superior.lineTo(punto(hombro, kBrazo * 0.55, angulo));
    QPainterPath inferior;
    inferior.moveTo(punto(hombro, kBrazo * 0.5, angulo));
    inferior.lineTo(c);
    inferior.lineTo(mano);
    trazo(p, inferior, kTinta, 7.6);
    trazo(p, inferior, piel, 5.6);
    trazo(p, superior, kTinta, 10.0);
    trazo(p, superior, manga, 8.0);
    forma(p, circulo(mano.x(), mano.y(), 3.4), piel, kTinta, 1.0);
}

void cabezaDePerfil(QPainter &p, qreal cx, qreal cy) {
    const qreal r = 11;
    // The neck is drawn before the face so the face's outline crosses over its top.
    forma(p, rectangulo(cx - 5, cy + 7, 7, 9), kPiel, kTinta, 1.0);
    QPainterPath cara = circulo(cx, cy, r);
    QPainterPath nariz;
    nariz.moveTo(cx + 9.5, cy - 3);
    nariz.quadTo(cx + 14, cy + 2, cx + 10, cy + 3.5);
    // The nose is joined into the face so both share one continuous outline.
    cara = cara.united(nariz);
    forma(p, cara, kPiel, kTinta, 1.0);
    QPainterPath pelo = circulo(cx - 0.5, cy - 0.8, r + 1.4);
    QPainterPath zona = rectangulo(cx - 20, cy - 20, 40, 15.5);
    zona = zona.united(rectangulo(cx - 20, cy - 20, 15.5, 27));
    // Keeps the hair only on the band above cy - 4.5 and on the strip left of cx - 4.5, that is
    // the crown and the back of the head, so the face stays uncovered.
    pelo = pelo.intersected(zona);
    // A fringe wedge hanging over the forehead toward the front.
    pelo = pelo.united(poligono({{cx + 10.5, cy - 4.5}, {cx + 3, cy - 2}, {cx - 2, cy - 5.5}, {cx + 4, cy - 10}}));
    forma(p, pelo, kPelo, kTinta, 1.0);
    forma(p, elipse(cx - 2.5, cy + 1.5, 2.3, 3.2), kPielSombra, kTinta, 0.8);
    forma(p, elipse(cx + 6, cy - 0.5, 1.3, 1.7), kTinta, kTinta, 0);
    QPainterPath boca;
    boca.moveTo(cx + 5, cy + 6);
    boca.quadTo(cx + 7.5, cy + 7.2, cx + 9, cy + 5.5);
    trazo(p, boca, col("#8a3b2e"), 1.0);
}

// The student seen from the side, walking to the right.
void alumnoDePerfil(QPainter &p, const Pierna &cerca, const Pierna &lejos, qreal brazoCerca,
                    qreal brazoLejos) {
    const qreal caderaX = 30.5;
    // The hip height is chosen so that whichever foot hangs lower touches kSuelo. Two straight
    // legs drop 76.5, which puts the hip at 88.
    const qreal caderaY = kSuelo - std::max(bajadaPierna(cerca), bajadaPierna(lejos));
    const QPointF cadera(caderaX, caderaY);
    // The shoulder sits 49 units above the hip and slightly forward, matching the leaning body
    // outline below.
    const QPointF hombro(caderaX + 2.5, caderaY - 49);

    // The elbow bends 8 degrees plus 0.3 per degree of forward swing, and a backward swing keeps
    // 8. A swing of 15 gives 12.5.
    auto codo = [](qreal a) { return 8 + std::max(0.0, a) * 0.3; };
    // Painting order sets depth: far arm, far leg, near leg, body, backpack, head, then near arm,
    // each later part covering the earlier ones.
    dibujarBrazo(p, hombro + QPointF(-1.5, 0), brazoLejos, codo(brazoLejos), kCamisaSombra,
                 kPielSombra);
    // The far leg is shifted 1.5 left so it peeks out behind the near leg.
    dibujarPierna(p, cadera + QPointF(-1.5, 0), lejos, kVaqueroSombra, col("#1d1d24"));
    dibujarPierna(p, cadera, cerca, kVaquero, kZapato);

    // body: a slightly leaning shirt down to the hips
    QPainterPath cuerpo;
    cuerpo.moveTo(caderaX - 9, caderaY + 4);
    cuerpo.lineTo(caderaX - 8, caderaY - 42);
    cuerpo.quadTo(caderaX - 6, caderaY - 53, caderaX + 3, caderaY - 53);
    cuerpo.quadTo(caderaX + 11, caderaY - 52, caderaX + 11, caderaY - 40);
    cuerpo.lineTo(caderaX + 9, caderaY + 4);
    cuerpo.closeSubpath();
    forma(p, cuerpo, kCamisa, kTinta, 1.1);
    linea(p, {caderaX - 8.6, caderaY - 1}, {caderaX + 9.4, caderaY - 1}, kVaqueroSombra, 1.2);

    // backpack
    forma(p, rectangulo(caderaX - 18, caderaY - 46, 11, 32, 4), kMochila, kTinta, 1.1);
    // The side pocket overlaps the backpack's lower half and sticks out 1 unit behind it.
    forma(p, rectangulo(caderaX - 19, caderaY - 30, 5, 12, 2), kMochilaSombra, kTinta, 0.9);
    QPainterPath correa;
    correa.moveTo(caderaX - 7, caderaY - 46);
    correa.quadTo(caderaX + 2, caderaY - 52, caderaX + 7, caderaY - 44);
    correa.lineTo(caderaX + 6, caderaY - 30);
    trazo(p, correa, kMochilaSombra, 2.2);

    cabezaDePerfil(p, caderaX + 5.5, caderaY - 68);
    dibujarBrazo(p, hombro, brazoCerca, codo(brazoCerca), kCamisa, kPiel);
}

} // namespace

// The origin is moved to the feet's centre on the ground line, so every coordinate below is
// negative upward and escala grows the figure around that point.
void alumnoDeFrente(QPainter &p, qreal centroX, qreal suelo, qreal escala) {
    p.save();
    p.translate(centroX, suelo);
    p.scale(escala, escala);
    // legs and shoes
    for (int lado : {-1, 1}) {
        // The two legs run from -10 to -1 and from 1 to 10, leaving a 2-unit gap between them.
        forma(p, rectangulo(lado > 0 ? 1 : -10, -80, 9, 75, 2), kVaquero, kTinta, 1.1);
        forma(p, elipse(lado * 6.5, -3.8, 7, 3.9), kZapato, kTinta, 1.0);
        linea(p, {lado * 6.5 - 5.5, -1.4}, {lado * 6.5 + 5.5, -1.4}, col("#f4f4f4"), 1.2);
    }
    // left arm hanging
    QPainterPath brazo;
    brazo.moveTo(-12, -122);
    brazo.quadTo(-17, -104, -17.5, -84);
    // Skin is stroked first and the sleeve stroke goes over its upper end, the same layering as
    // dibujarBrazo.
    trazo(p, brazo, kTinta, 7.6);
    trazo(p, brazo, kPiel, 5.6);
    QPainterPath manga;
    manga.moveTo(-12, -122);
    manga.quadTo(-15, -113, -15.5, -108);
    trazo(p, manga, kTinta, 10);
    trazo(p, manga, kCamisa, 8);
    forma(p, circulo(-17.5, -82, 3.5), kPiel, kTinta, 1.0);
    // right arm waving
    QPainterPath saludo;
    saludo.moveTo(12, -122);
    saludo.lineTo(21, -134);
    saludo.lineTo(23, -152);
    trazo(p, saludo, kTinta, 7.6);
    trazo(p, saludo, kPiel, 5.6);
    QPainterPath manga2;
    manga2.moveTo(12, -122);
    manga2.lineTo(17, -128.5);
    trazo(p, manga2, kTinta, 10);
    trazo(p, manga2, kCamisa, 8);
    forma(p, elipse(23.2, -155, 3.6, 4.2), kPiel, kTinta, 1.0);
    // body
    QPainterPath cuerpo;
    cuerpo.moveTo(-11, -72);
    cuerpo.lineTo(-12.5, -118);
    cuerpo.quadTo(-13, -128, -4, -129);
    cuerpo.lineTo(4, -129);
    cuerpo.quadTo(13, -128, 12.5, -118);
    cuerpo.lineTo(11, -72);
    cuerpo.closeSubpath();
    forma(p, cuerpo, kCamisa, kTinta, 1.1);
    linea(p, {-10.8, -76}, {10.8, -76}, kVaqueroSombra, 1.2);
    // backpack straps
    for (int lado : {-1, 1}) {
        QPainterPath correa;
        // Straps start at the shoulder line of the body outline and are double-stroked like the
        // limbs.
        correa.moveTo(lado * 7, -128.5);
        correa.quadTo(lado * 8.5, -112, lado * 9.5, -98);
        trazo(p, correa, kTinta, 4.2);
        trazo(p, correa, kMochila, 2.6);
    }
    // neck and head
    forma(p, rectangulo(-3.5, -139, 7, 11), kPiel, kTinta, 1.0);
    forma(p, elipse(-11.2, -146, 2.2, 3), kPielSombra, kTinta, 0.8);
    forma(p, elipse(11.2, -146, 2.2, 3), kPielSombra, kTinta, 0.8);
    // The ears are drawn before the face so the face covers their inner halves.
    forma(p, elipse(0, -147, 11.3, 12), kPiel, kTinta, 1.0);
    QPainterPath pelo;
    pelo.moveTo(-12, -145);
    pelo.cubicTo(-13.5, -156, -7, -161, 0, -160.5);
    pelo.cubicTo(7, -161, 13.5, -156, 12, -145);
    pelo.quadTo(10, -151, 4, -152);
    pelo.quadTo(-2, -150, -7, -153);
    pelo.quadTo(-10, -150, -12, -145);
    pelo.closeSubpath();
    forma(p, pelo, kPelo, kTinta, 1.0);
    forma(p, elipse(-4.2, -146, 1.3, 1.8), kTinta, kTinta, 0);
    forma(p, elipse(4.2, -146, 1.3, 1.8), kTinta, kTinta, 0);
    forma(p, elipse(-7, -141.5, 2, 1.3), col("#f4a3a3"), kTinta, 0);
    forma(p, elipse(7, -141.5, 2, 1.3), col("#f4a3a3"), kTinta, 0);
    QPainterPath boca;
    boca.moveTo(-3.5, -140.5);
    boca.quadTo(0, -137, 3.5, -140.5);
    trazo(p, boca, col("#8a3b2e"), 1.1);
    p.restore();
}

QImage fotogramaAnda(int n) {
    return dibujar(56, 168, [n](QPainter &p) {
        // Frame 7 switches to the front view of the student, scaled 1:1 on the same ground line.
        if (n == 7) {
            alumnoDeFrente(p, 27, kSuelo, 1.0);
            return;
        }
        Pierna cerca{0, 0}, lejos{0, 0};
        qreal brazoCerca = 0, brazoLejos = 0;
        // Frames 0 to 5 make one full stride with the phase stepping 60 degrees. Legs swing
        // opposite each other and each knee bends only while its cosine term is positive. For n =
        // 0: near {0, 24}, far {0, 0}. For n = 1: sin 60 = 0.866, so near {11.3, 12}, far {-11.3,
        // 0}. Each arm swings against the leg on its own side.
        if (n < 6) {
            const qreal fase = 2 * M_PI * n / 6.0;
            cerca = {13 * std::sin(fase), 24 * std::max(0.0, std::cos(fase))};
            lejos = {-13 * std::sin(fase), 24 * std::max(0.0, -std::cos(fase))};
            brazoCerca = -15 * std::sin(fase);
            brazoLejos = 15 * std::sin(fase);
        } else { // stopping: feet together, arms by the side
            cerca = {4, 4};
            lejos = {-3, 2};
            brazoCerca = -4;
            brazoLejos = 3;
        }
        alumnoDePerfil(p, cerca, lejos, brazoCerca, brazoLejos);
    });
}

// --- the door ---------------------------------------------------------------

// The door of the facade's doorway (56 x 168, the whole opening): a turquoise leaf with a glazed upper
// half and two panels below, turning inward about its left hinge to show the lit hall. Frame 0 is the
// closed door exactly as the facade tile draws it.
QImage fotogramaPuerta(int n) {
    // Opening angle in degrees for each frame; n outside the range is clamped to the first or last
    // frame.
    static const qreal angulos[kFotogramasPuerta] = {0, 38, 62, 78, 88};
    const qreal grados = angulos[std::clamp(n, 0, kFotogramasPuerta - 1)];
    return dibujar(56, 168, [grados](QPainter &p) {
        const qreal c = std::cos(rad(grados)), s = std::sin(rad(grados));
        // A point of the closed leaf seen after turning: narrower, its free edge a little shorter.
        auto girado = [c, s](QPointF pt) {
            // u runs from 0 at the hinge to 1 at the free edge. x shrinks by the cosine, and y is
            // pulled toward mid-height 84 by up to 16% times the sine. At 88 degrees the free edge
            // sits at x ~ 1.95 and its top at y ~ 13.4.
            const qreal u = pt.x() / 56.0;
            return QPointF(pt.x() * c, 84 + (pt.y() - 84) * (1 - 0.16 * s * u));
        };
        // Only the four corners are moved and then joined with straight edges, so every rectangle
        // on the leaf stays a four-sided shape.
        auto cuadro = [&](QRectF r) {
            return poligono({girado(r.topLeft()), girado(r.topRight()), girado(r.bottomRight()),
                             girado(r.bottomLeft())});
        };
        // the lit hall behind the door
        QRadialGradient luz(QPointF(28, 84), 80);
        luz.setColorAt(0, col("#fff8d6"));
        luz.setColorAt(1, col("#f3c267"));
        // The lit hall is painted first and shows wherever the turned leaf no longer covers the
        // opening.
        p.fillRect(QRectF(0, 0, 56, 168), luz);
        forma(p, poligono({{0, 168}, {12, 142}, {44, 142}, {56, 168}}), col("#c98b4b"), kTinta, 0);
        linea(p, {12, 142}, {44, 142}, col("#a86b3c"), 1.0);
        // the leaf
        QLinearGradient madera(QPointF(0, 0), QPointF(0, 168));
        // The leaf darkens as it turns: 0 degrees gives darker(100), which leaves it unchanged,
        // and 88 gives 100 + int(35.2) = 135.
        const int sombra = 100 + int(grados * 0.4);
        madera.setColorAt(0, col("#2a9d8f").darker(sombra));
        madera.setColorAt(1, col("#1f7169").darker(sombra));
        QPainterPath hoja = cuadro(QRectF(0, 0, 56, 168));
        p.save();
        p.setPen(QPen(kTinta, 1.0));
        p.setBrush(madera);
        p.drawPath(hoja);
        p.restore();
        // glazed upper half: two panes
        for (QRectF r : {QRectF(8, 10, 18, 58), QRectF(30, 10, 18, 58)}) {
            QLinearGradient vidrio(r.topLeft(), r.bottomRight());
            vidrio.setColorAt(0, col("#d8f1f5").darker(100 + int(grados * 0.3)));
            vidrio.setColorAt(1, col("#7fbcd0").darker(100 + int(grados * 0.3)));
            p.save();
            p.setPen(QPen(col("#fbeedd"), 1.6));
            p.setBrush(vidrio);
            p.drawPath(cuadro(r));
            p.restore();
        }
        // two sunken panels below
        const QColor panel = col("#1f7169").darker(112 + int(grados * 0.3));
        forma(p, cuadro(QRectF(8, 82, 40, 34)), panel, kTinta, 0.6);
        forma(p, cuadro(QRectF(8, 124, 40, 34)), panel, kTinta, 0.6);
        // The knob is hidden once the leaf is nearly edge-on, which among the listed angles means
        // only the last frame at 88.
        if (grados < 85)
            forma(p, circulo(girado(QPointF(49, 96)).x(), girado(QPointF(49, 96)).y(), 2.4), col("#f2c94c"),
                  kTinta, 0.8);
        // The edge band is 3 x sine wide, so it is absent when closed and near 3 units at 88
        // degrees.
        if (grados > 0) { // the thickness of the leaf along its free edge
            const QPointF a = girado(QPointF(56, 0)), b = girado(QPointF(56, 168));
            forma(p, poligono({a, {a.x() + 3 * s, a.y() + 1}, {b.x() + 3 * s, b.y() - 1}, b}),
                  col("#1f7169").darker(150), kTinta, 0.8);
        }
    });
}

QImage bocadillo() {
    return dibujar(195, 140, [](QPainter &p) {
        // The tail is joined into the rounded box so the bubble has a single outline. The shadow
        // copy is drawn first, shifted by 2.5, with no outline.
        QPainterPath globo = rectangulo(3, 3, 188, 110, 26);
        QPainterPath cola;
        cola.moveTo(30, 105);
        cola.quadTo(24, 124, 6, 136);
        cola.quadTo(36, 130, 58, 108);
        cola.closeSubpath();
        globo = globo.united(cola);
        p.save();
        p.translate(2.5, 2.5);
        forma(p, globo, QColor(0, 0, 0, 45), kTinta, 0);
        p.restore();
        forma(p, globo, col("#ffffff"), kTinta, 2.2);
    });
}

} // namespace iconos
