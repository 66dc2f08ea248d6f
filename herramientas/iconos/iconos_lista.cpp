// The 30 x 30 list icons of the main window's image list `ImageListIconos`.
// Other windows draw them beside professional families, FP groups, questionnaire
// statements, certificate groups, study areas and long phrases.

#include "piezas.h"

#include <cmath>

namespace iconos {

namespace {

// Pure white for page, cloud and highlight fills in the icons below.
const QColor kBlanco(0xff, 0xff, 0xff);

void engranajeMetal(QPainter &p) {
    // A 9-tooth gear with a 4.2 hole. The lighter 7.2 disc fills over that hole, so the hole shows
    // only as the ring stroked at 4.2 on the next line.
    forma(p, engranaje(15, 15, 13.5, 10.5, 9, 4.2), col("#9aa7b8"));
    forma(p, circulo(15, 15, 7.2), col("#b8c3d1"), kTinta, 0);
    trazo(p, circulo(15, 15, 4.2), kTinta, 1.0);
}

void brote(QPainter &p) {
    // The sun is drawn first so the leaves can overlap it.
    forma(p, circulo(23, 7, 4), col("#ffd54a"), col("#e0a800"), 0.8);
    QPainterPath tallo;
    tallo.moveTo(15, 24);
    tallo.cubicTo(15, 18, 14.5, 15, 15, 11);
    trazo(p, tallo, col("#3c8c2f"), 1.8);
    QPainterPath hojaI;
    hojaI.moveTo(14.8, 15.5);
    hojaI.cubicTo(10, 16, 5.5, 13, 4.5, 8);
    hojaI.cubicTo(9.5, 7.5, 13.5, 10, 14.8, 15.5);
    forma(p, hojaI, col("#6cc24a"));
    QPainterPath hojaD;
    hojaD.moveTo(15.2, 12.5);
    hojaD.cubicTo(16, 8, 19.5, 5.5, 24, 6.5);
    hojaD.cubicTo(23.5, 11, 20, 13.5, 15.2, 12.5);
    forma(p, hojaD, col("#8bd65e"));
    QPainterPath tierra;
    // A mound from (2, 28) to (28, 28) closed by a straight base. It is drawn last, so it covers
    // the stem's foot.
    tierra.moveTo(2, 28);
    tierra.cubicTo(5, 21.5, 25, 21.5, 28, 28);
    tierra.closeSubpath();
    forma(p, tierra, col("#a86b3c"));
}

void documento(QPainter &p) {
    // The page polygon leaves its top-right corner cut, and the next triangle fills that cut as
    // the folded flap.
    forma(p, poligono({{6, 2.5}, {19, 2.5}, {24, 7.5}, {24, 27.5}, {6, 27.5}}), kBlanco);
    forma(p, poligono({{19, 2.5}, {19, 7.5}, {24, 7.5}}), col("#d8dee9"));
    // Four text lines; the last one, at y 21.5, stops at 15 to read as a short final line.
    for (qreal y : {11.0, 14.5, 18.0, 21.5})
        linea(p, {9.5, y}, {y > 20 ? 15.0 : 20.5, y}, col("#8a94a6"), 1.1);
    // pen
    QPainterPath pluma = poligono({{27.5, 12}, {29.2, 13.7}, {19.5, 23.4}, {17.2, 24.5}, {17.8, 21.7}});
    forma(p, pluma, col("#2d7be0"));
}

void carrito(QPainter &p) {
    // The stub of the handle; the asa path below starts at its end point (5.5, 5).
    linea(p, {1.5, 5}, {5.5, 5}, kTinta, 1.6);
    forma(p, poligono({{5.5, 8}, {27.5, 8}, {24.5, 19}, {8.5, 19}}), col("#ff8a3d"));
    linea(p, {12, 8.5}, {13, 18.5}, col("#c85a12"), 1.0);
    linea(p, {19, 8.5}, {18.5, 18.5}, col("#c85a12"), 1.0);
    QPainterPath asa;
    asa.moveTo(5.5, 5);
    asa.lineTo(9.5, 22.5);
    asa.lineTo(25, 22.5);
    trazo(p, asa, kTinta, 1.5);
    forma(p, circulo(11, 26, 2.2), col("#4a5568"));
    forma(p, circulo(23, 26, 2.2), col("#4a5568"));
}

void chip(QPainter &p) {
    // Four pins per side at 9.5, 13.2, 16.9 and 20.6. They are drawn before the body, which spans
    // 6.5 to 23.5 and so covers their inner 0.5.
    for (int i = 0; i < 4; ++i) {
        const qreal t = 9.5 + i * 3.7;
        linea(p, {t, 3}, {t, 7}, col("#9aa7b8"), 1.6);
        linea(p, {t, 23}, {t, 27}, col("#9aa7b8"), 1.6);
        linea(p, {3, t}, {7, t}, col("#9aa7b8"), 1.6);
        linea(p, {23, t}, {27, t}, col("#9aa7b8"), 1.6);
    }
    forma(p, rectangulo(6.5, 6.5, 17, 17, 2), col("#37474f"));
    // The bolt uses its fill colour as its outline too, so it gets no ink edge.
    forma(p, poligono({{16.5, 9}, {11, 16}, {14.5, 16}, {13, 21}, {19, 13.8}, {15.5, 13.8}}),
          col("#4fd1ff"), col("#4fd1ff"), 0.4);
}

void ayudar(QPainter &p) {
    // With size 7 at (16, 9.5), the heart spans x 9 to 23 and its tip reaches y 16.5, just above
    // the hand.
    forma(p, corazon(16, 9.5, 7), col("#ef4b5c"));
    // an open hand, palm up, seen from the side: cuff, palm, fingers, thumb
    forma(p, rectangulo(1.5, 18.5, 4.5, 8.5, 1), col("#2f80ed"));
    QPainterPath mano;
    mano.moveTo(6, 18.5);
    mano.lineTo(12, 19.5);
    mano.quadTo(15, 17, 17, 19.5);
    mano.lineTo(26.5, 18.5);
    mano.quadTo(29, 19.5, 27, 21.5);
    mano.lineTo(20, 22.5);
    mano.lineTo(25.5, 23);
    mano.quadTo(27.5, 24.5, 25.5, 26);
    mano.lineTo(13, 27);
    mano.quadTo(9, 27.2, 6, 26.5);
    mano.closeSubpath();
    forma(p, mano, col("#f2c29b"));
    QPainterPath pulgar;
    pulgar.moveTo(11, 19.5);
    pulgar.quadTo(10.5, 15, 13.5, 14.5);
    pulgar.quadTo(15.5, 15, 15.5, 18.5);
    // The thumb is drawn after the palm so it overlaps the palm's top edge.
    forma(p, pulgar, col("#f2c29b"));
    linea(p, {19, 24.6}, {24.5, 24.4}, col("#c98f66"), 0.8);
}

void mineria(QPainter &p) {
    forma(p, poligono({{3, 27.5}, {6, 19}, {11, 16.5}, {15, 19.5}, {19, 17.5}, {25, 21}, {27.5, 27.5}}),
          col("#8d8f99"));
    // The nugget sits on the rock and gets its own darker outline instead of the shared ink.
    forma(p, poligono({{9.5, 21.5}, {12.5, 20.5}, {13.5, 23.5}, {10.5, 24.5}}), col("#ffcc33"),
          col("#b8860b"), 0.7);
    // pickaxe
    linea(p, {7, 16}, {21, 4}, col("#8b5a2b"), 2.4);
    QPainterPath cabeza;
    cabeza.moveTo(12, 2);
    cabeza.quadTo(21, 1, 27.5, 10.5);
    cabeza.quadTo(21, 5.5, 14.5, 5.2);
    cabeza.closeSubpath();
    // The pick head is drawn after the handle so it covers the handle's upper end at (21, 4).
    forma(p, cabeza, col("#b8c3d1"));
}

void coche(QPainter &p) {
    QPainterPath cuerpo;
    cuerpo.moveTo(2, 21);
    cuerpo.lineTo(2, 16.5);
    cuerpo.quadTo(2.5, 14, 6, 13.5);
    cuerpo.lineTo(9, 8.5);
    cuerpo.quadTo(10, 7.5, 12, 7.5);
    cuerpo.lineTo(20, 7.5);
    cuerpo.quadTo(21.5, 7.5, 22.5, 8.8);
    cuerpo.lineTo(25.5, 13.5);
    cuerpo.quadTo(28, 14, 28, 17);
    cuerpo.lineTo(28, 21);
    cuerpo.closeSubpath();
    forma(p, cuerpo, col("#e74c3c"));
    // The two window panes are drawn with a thinner 0.8 outline over the body.
    forma(p, poligono({{8.2, 13.5}, {10.6, 9.5}, {15, 9.5}, {15, 13.5}}), col("#bfe9ff"), kTinta, 0.8);
    forma(p, poligono({{16.5, 13.5}, {16.5, 9.5}, {20.4, 9.5}, {23, 13.5}}), col("#bfe9ff"), kTinta, 0.8);
    forma(p, rectangulo(25.5, 15.5, 2.5, 1.8), col("#ffe066"), kTinta, 0.5);
    // Wheels are drawn last and straddle the body's bottom edge at y 21.
    for (qreal x : {8.5, 21.5}) {
        forma(p, circulo(x, 21.5, 3.6), col("#34495e"));
        forma(p, circulo(x, 21.5, 1.5), col("#c8d0da"), kTinta, 0);
    }
}

void paleta(QPainter &p) {
    QPainterPath pal = elipse(14, 16, 12.5, 10.5);
    // The thumb hole is subtracted from the path, so it is really transparent rather than painted
    // over.
    pal = pal.subtracted(circulo(18, 22, 2.6));
    forma(p, pal, col("#f3d19c"));
    const char *tintas[] = {"#e74c3c", "#f1c40f", "#2ecc71", "#3498db", "#9b59b6"};
    const QPointF sitios[] = {{7, 15}, {10, 9.5}, {16, 8}, {21.5, 11}, {8.5, 21}};
    // tintas[i] and sitios[i] are paired by index; both arrays hold exactly five entries to match
    // the loop bound.
    for (int i = 0; i < 5; ++i)
        forma(p, circulo(sitios[i].x(), sitios[i].y(), 2.3), col(tintas[i]), kTinta, 0.6);
    // brush
    linea(p, {28.5, 1.5}, {19, 15}, col("#8b5a2b"), 2.0);
    forma(p, poligono({{19.8, 13.2}, {17.4, 11.8}, {14.5, 17.8}, {16.2, 18.2}}), col("#2d3142"),
          kTinta, 0.5);
}

void chinchetaMapa(QPainter &p) {
    forma(p, poligono({{2, 10}, {10, 7}, {20, 10}, {28, 7}, {28, 26}, {20, 29}, {10, 26}, {2, 29}}),
          col("#bfe3a5"));
    forma(p, poligono({{10, 7}, {20, 10}, {20, 29}, {10, 26}}), col("#a5d38a"), kTinta, 0);
    // The outline is stroked again because the middle panel, filled without an outline, covered
    // the inner half of the first outline along its top and bottom edges.
    trazo(p, poligono({{2, 10}, {10, 7}, {20, 10}, {28, 7}, {28, 26}, {20, 29}, {10, 26}, {2, 29}}),
          kTinta, 1.0);
    linea(p, {10, 7}, {10, 26}, kTinta, 0.7);
    linea(p, {20, 10}, {20, 29}, kTinta, 0.7);
    QPainterPath ruta;
    ruta.moveTo(4, 25);
    ruta.cubicTo(9, 20, 12, 24, 15, 19);
    // A raw dashed QPen is set because trazo only strokes solid lines.
    QPen pluma(col("#7a6a53"), 1.0, Qt::DashLine);
    p.save();
    p.setPen(pluma);
    p.setBrush(Qt::NoBrush);
    p.drawPath(ruta);
    p.restore();
    QPainterPath pin;
    // The teardrop's tip at (16.5, 19.5) is where the dashed route ends.
    pin.moveTo(16.5, 19.5);
    pin.cubicTo(13, 15, 10.5, 12, 10.5, 8.5);
    pin.cubicTo(10.5, 5, 13.2, 2, 16.5, 2);
    pin.cubicTo(19.8, 2, 22.5, 5, 22.5, 8.5);
    pin.cubicTo(22.5, 12, 20, 15, 16.5, 19.5);
    pin.closeSubpath();
    forma(p, pin, col("#e53935"));
    forma(p, circulo(16.5, 8.3, 2.4), kBlanco, kTinta, 0);
}

void montana(QPainter &p) {
    forma(p, poligono({{1.5, 27.5}, {11, 10}, {15, 16}, {19, 8.5}, {28.5, 27.5}}), col("#7f8fa6"));
    // The snow cap shares the peak vertex at (19, 8.5) so it sits exactly on the summit.
    forma(p, poligono({{16.6, 13}, {19, 8.5}, {21.6, 13.5}, {20, 12.5}, {18.5, 14}}), kBlanco,
          kTinta, 0.6);
    forma(p, poligono({{1.5, 27.5}, {7, 21}, {12, 24}, {17, 20.5}, {23, 23}, {28.5, 27.5}}),
          col("#6cc24a"));
    // The flagpole rises from the same peak.
    linea(p, {19, 8.5}, {19, 1.5}, kTinta, 1.0);
    forma(p, poligono({{19, 1.5}, {25.5, 3.3}, {19, 5.2}}), col("#e53935"), kTinta, 0.6);
}

void ordenador(QPainter &p) {
    forma(p, rectangulo(2.5, 3.5, 25, 17, 1.8), col("#3a4252"));
    // Screen and content blocks have no outline, so only the monitor frame carries ink.
    forma(p, rectangulo(4.5, 5.5, 21, 13), col("#4aa3ff"), kTinta, 0);
    forma(p, rectangulo(6, 7, 9, 4), col("#9fd3ff"), kTinta, 0);
    forma(p, rectangulo(6, 12.5, 13, 1.4), col("#d6ecff"), kTinta, 0);
    forma(p, rectangulo(6, 15, 9, 1.4), col("#d6ecff"), kTinta, 0);
    forma(p, poligono({{12.5, 20.5}, {17.5, 20.5}, {18.5, 24.5}, {11.5, 24.5}}), col("#8a94a6"));
    forma(p, rectangulo(7.5, 24.5, 15, 2.8, 1.2), col("#b8c3d1"));
}

void atomo(QPainter &p) {
    // Each ellipse is rotated about the centre by 0, 60 and 120 degrees. save/restore undoes each
    // rotation so the rotations do not add up.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(15, 15);
        p.rotate(60.0 * i);
        trazo(p, elipse(0, 0, 13, 5.2), col("#2f80ed"), 1.5);
        p.restore();
    }
    forma(p, circulo(15, 15, 3.2), col("#e74c3c"));
    // The electron sits at x 28, the right end of the unrotated ellipse (15 + 13).
    forma(p, circulo(28, 15, 1.6), col("#f1c40f"), kTinta, 0.5);
}

void persona(QPainter &p, qreal x, qreal suelo, qreal alto, const QColor &ropa,
             const QColor &pelo) {
    // Everything scales with alto. For alto 21 on ground 27.5: r = 3.57, head centre y = 10.07,
    // shoulders at y = 14.48, so a small gap separates head and body.
    const qreal r = alto * 0.17;
    const qreal cabezaY = suelo - alto + r;
    QPainterPath cuerpo;
    cuerpo.moveTo(x - alto * 0.27, suelo);
    cuerpo.lineTo(x - alto * 0.27, suelo - alto * 0.38);
    cuerpo.quadTo(x - alto * 0.27, suelo - alto * 0.62, x, suelo - alto * 0.62);
    cuerpo.quadTo(x + alto * 0.27, suelo - alto * 0.62, x + alto * 0.27, suelo - alto * 0.38);
    cuerpo.lineTo(x + alto * 0.27, suelo);
    cuerpo.closeSubpath();
    forma(p, cuerpo, ropa);
    forma(p, circulo(x, cabezaY, r), col("#f2c29b"));
    QPainterPath cabello;
    cabello.moveTo(x - r, cabezaY);
    // Starting at the left point (180 degrees) and sweeping -180 traces the top half of the head
    // clockwise; the quad then closes the hair with a curved hairline.
    cabello.arcTo(QRectF(x - r, cabezaY - r, 2 * r, 2 * r), 180, -180);
    cabello.quadTo(x, cabezaY - r * 0.35, x - r, cabezaY);
    forma(p, cabello, pelo, kTinta, 0.8);
}

void gente(QPainter &p) {
    persona(p, 8, 27.5, 21, col("#3aa57a"), col("#5b3a29"));
    persona(p, 22, 27.5, 21, col("#f39c12"), col("#2b2b2b"));
    // The shorter figure is painted last so it stands in front of the other two.
    persona(p, 15, 27.5, 15, col("#8e6cd8"), col("#b5651d"));
}

void avion(QPainter &p) {
    p.save();
    p.translate(15, 15);
    // The plane is drawn level around the origin and then turned 40 degrees upward about the
    // icon's centre.
    p.rotate(-40);
    QPainterPath fuselaje;
    fuselaje.moveTo(-13, 0);
    fuselaje.cubicTo(-13, -2.2, -10, -2.4, -6, -2.4);
    fuselaje.lineTo(9, -2.4);
    fuselaje.cubicTo(12, -2.4, 14, -1.2, 14, 0);
    fuselaje.cubicTo(14, 1.2, 12, 2.4, 9, 2.4);
    fuselaje.lineTo(-6, 2.4);
    fuselaje.cubicTo(-10, 2.4, -13, 2.2, -13, 0);
    fuselaje.closeSubpath();
    QPainterPath alas = poligono({{2, -2}, {-4, -13}, {-7, -13}, {-3, -2}, {-3, 2}, {-7, 13}, {-4, 13}, {2, 2}});
    QPainterPath cola = poligono({{-9, -2}, {-12.5, -7}, {-14, -7}, {-12.5, 0}, {-14, 7}, {-12.5, 7}, {-9, 2}});
    // Wings and tail are joined into one outline and drawn before the fuselage, which covers their
    // roots.
    forma(p, alas.united(cola), col("#2f80ed"));
    forma(p, fuselaje, col("#f4f7fb"));
    forma(p, elipse(10.5, 0, 1.6, 1.3), col("#4aa3ff"), kTinta, 0);
    p.restore();
}

void sanidad(QPainter &p) {
    forma(p, rectangulo(2.5, 2.5, 25, 25, 6), col("#16a39a"));
    // A plus sign as one 12-point polygon, so it has a single clean outline.
    forma(p, poligono({{11.5, 6.5}, {18.5, 6.5}, {18.5, 11.5}, {23.5, 11.5}, {23.5, 18.5}, {18.5, 18.5},
                       {18.5, 23.5}, {11.5, 23.5}, {11.5, 18.5}, {6.5, 18.5}, {6.5, 11.5}, {11.5, 11.5}}),
          kBlanco, kTinta, 0.8);
}

void periodico(QPainter &p) {
    forma(p, rectangulo(5, 4, 22, 23, 1), col("#f4f1ea"));
    forma(p, rectangulo(2.5, 9, 4.5, 18, 1.5), col("#dcd6c8"));
    // The masthead and picture blocks sit on the page; the text lines are plain strokes with no
    // ink edge.
    forma(p, rectangulo(8, 6.5, 16, 3.6), col("#3a4252"), kTinta, 0);
    forma(p, rectangulo(8, 12, 7, 6), col("#f08a5d"), kTinta, 0.6);
    for (qreal y : {12.5, 15.0, 17.5})
        linea(p, {17, y}, {24, y}, col("#8a94a6"), 1.0);
    for (qreal y : {20.5, 23.0})
        linea(p, {8, y}, {24, y}, col("#8a94a6"), 1.0);
}

void gorroCocina(QPainter &p) {
    // Three circles and a rectangle are joined so the puffy hat top gets a single outline.
    QPainterPath nube = circulo(9, 12, 6);
    nube = nube.united(circulo(21, 12, 6));
    nube = nube.united(circulo(15, 9, 7));
    nube = nube.united(rectangulo(8, 12, 14, 8));
    forma(p, nube, kBlanco);
    QPainterPath pliegue;
    pliegue.moveTo(12, 10);
    pliegue.quadTo(13, 14, 12.5, 18);
    trazo(p, pliegue, col("#c8d0da"), 0.9);
    QPainterPath pliegue2;
    pliegue2.moveTo(18, 10);
    pliegue2.quadTo(17, 14, 17.5, 18);
    trazo(p, pliegue2, col("#c8d0da"), 0.9);
    // The band is drawn after the folds so it covers their lower ends at y 18.
    forma(p, rectangulo(7.5, 19.5, 15, 7, 1.2), kBlanco);
    for (qreal x : {11.5, 15.0, 18.5})
        linea(p, {x, 21}, {x, 25.5}, col("#c8d0da"), 1.0);
}

void pan(QPainter &p) {
    QPainterPath barra;
    barra.moveTo(3, 21);
    barra.cubicTo(2, 13, 9, 8.5, 15, 8.5);
    barra.cubicTo(21, 8.5, 28, 13, 27, 21);
    barra.cubicTo(24, 24, 6, 24, 3, 21);
    barra.closeSubpath();
    forma(p, barra, col("#e0a24a"));
    // Three diagonal scoring cuts centred at x 9.5, 15 and 20.5.
    for (qreal x : {9.5, 15.0, 20.5}) {
        QPainterPath corte;
        corte.moveTo(x - 2.2, 17.5);
        corte.quadTo(x, 14, x + 2.2, 11.8);
        trazo(p, corte, col("#a8661c"), 1.4);
    }
    // ear of wheat
    linea(p, {26, 28.5}, {22, 16}, col("#c8a13a"), 1.0);
    // Three pairs of grains step 3.2 down and 1 right along the stalk. The right grain of each
    // pair sits 0.5 higher.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 17.5 + i * 3.2, x = 22.5 + i * 1.0;
        forma(p, elipse(x - 1.3, y, 1.1, 1.7), col("#f2cf5b"), col("#b8860b"), 0.5);
        forma(p, elipse(x + 1.3, y - 0.5, 1.1, 1.7), col("#f2cf5b"), col("#b8860b"), 0.5);
    }
}

void notas(QPainter &p) {
    // The beam's left end starts where the left stem stands, at x 11.5, so both notes hang from
    // it.
    QPainterPath barra = poligono({{11, 6}, {26, 3}, {26, 6.5}, {11, 9.5}});
    forma(p, barra, col("#8e44ad"));
    linea(p, {11.5, 7}, {11.5, 22}, col("#8e44ad"), 1.8);
    linea(p, {25.5, 4}, {25.5, 19}, col("#8e44ad"), 1.8);
    forma(p, elipse(8.3, 22.5, 3.8, 2.9), col("#8e44ad"));
    forma(p, elipse(22.3, 19.5, 3.8, 2.9), col("#8e44ad"));
}

void matraz(QPainter &p) {
    QPainterPath vaso;
    vaso.moveTo(11.5, 3);
    vaso.lineTo(18.5, 3);
    vaso.lineTo(18.5, 11);
    vaso.lineTo(26.5, 24.5);
    vaso.quadTo(27.5, 27.5, 24.5, 27.5);
    vaso.lineTo(5.5, 27.5);
    vaso.quadTo(2.5, 27.5, 3.5, 24.5);
    vaso.lineTo(11.5, 11);
    vaso.closeSubpath();
    // The liquid is the flask clipped to y 17 and below, so it follows the sloping sides.
    QPainterPath liquido = vaso.intersected(rectangulo(0, 17, 30, 13));
    forma(p, vaso, col("#eaf6ff"), kTinta, 0);
    forma(p, liquido, col("#4cd37a"), kTinta, 0);
    // The outline is stroked after both fills, which were drawn without one, so neither fill hides
    // it.
    trazo(p, vaso, kTinta, 1.1);
    linea(p, {10, 3}, {20, 3}, kTinta, 1.6);
    forma(p, circulo(12.5, 21.5, 1.4), col("#c8f7d9"), kTinta, 0);
    // Bubbles are drawn over the liquid; the one above it, at y 13.5, is the only one with an
    // outline.
    forma(p, circulo(17.5, 23.5, 1.0), col("#c8f7d9"), kTinta, 0);
    forma(p, circulo(15.5, 13.5, 1.1), col("#bde4c8"), kTinta, 0.5);
}

void libro(QPainter &p) {
    QPainterPath tapa;
    tapa.moveTo(1.5, 8);
    tapa.lineTo(1.5, 25);
    tapa.lineTo(13.5, 25);
    tapa.quadTo(15, 27, 16.5, 25);
    tapa.lineTo(28.5, 25);
    tapa.lineTo(28.5, 8);
    tapa.closeSubpath();
    // The cover is drawn first and shows as a rim around and below the open pages.
    forma(p, tapa, col("#2f6fd0"));
    QPainterPath izq;
    izq.moveTo(15, 8);
    izq.cubicTo(11, 5, 6, 5, 3, 6);
    izq.lineTo(3, 23.5);
    izq.cubicTo(6, 22.5, 11, 22.5, 15, 25);
    izq.closeSubpath();
    QPainterPath der;
    der.moveTo(15, 8);
    der.cubicTo(19, 5, 24, 5, 27, 6);
    der.lineTo(27, 23.5);
    der.cubicTo(24, 22.5, 19, 22.5, 15, 25);
    der.closeSubpath();
    forma(p, izq, kBlanco);
    forma(p, der, col("#f7f3e8"));
    // The text lines on the two pages tilt in opposite directions, each dipping 0.8 toward the
    // spine.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 10.5 + i * 3.2;
        linea(p, {5.5, y}, {12.5, y + 0.8}, col("#8a94a6"), 0.9);
        linea(p, {17.5, y + 0.8}, {24.5, y}, col("#8a94a6"), 0.9);
    }
}

void templo(QPainter &p) {
    forma(p, poligono({{2.5, 10}, {15, 3}, {27.5, 10}}), col("#e9d8b4"));
    forma(p, rectangulo(3.5, 10, 23, 2.8), col("#d9c49a"));
    for (qreal x : {5.5, 11.6, 17.7, 23.8})
        forma(p, rectangulo(x - 0.2, 12.8, 2.6, 10.4), col("#f3e7cc"), kTinta, 0.8);
    forma(p, rectangulo(3.5, 23.2, 23, 2.4), col("#d9c49a"));
    forma(p, rectangulo(1.5, 25.6, 27, 2.4), col("#c8b186"));
}

void economia(QPainter &p) {
    linea(p, {2.5, 27.5}, {27.5, 27.5}, kTinta, 1.2);
    forma(p, rectangulo(4, 18, 5, 9.5), col("#7ed37a"));
    forma(p, rectangulo(11, 13, 5, 14.5), col("#44b860"));
    forma(p, rectangulo(18, 7, 5, 20.5), col("#2a9348"));
    QPainterPath flecha;
    flecha.moveTo(3, 14);
    flecha.lineTo(10, 8.5);
    flecha.lineTo(14, 10.5);
    flecha.lineTo(21.5, 3.5);
    trazo(p, flecha, col("#e67e22"), 1.6);
    // The arrowhead uses its own colour as outline, matching the stroked line it caps.
    forma(p, poligono({{23.8, 1.5}, {23.2, 6.3}, {19.3, 2.6}}), col("#e67e22"), col("#e67e22"), 0.5);
    forma(p, circulo(24, 21, 5), col("#ffd54a"), col("#b8860b"), 1.0);
    // euro sign
    QPainterPath euro;
    // The arc starts at 50 degrees and runs 260, leaving a 100 degree gap on the right side of the
    // letter.
    euro.arcMoveTo(QRectF(21.2, 18, 5.6, 6), 50);
    euro.arcTo(QRectF(21.2, 18, 5.6, 6), 50, 260);
    trazo(p, euro, col("#9a6b00"), 0.9);
    linea(p, {20.8, 20.3}, {24.3, 20.3}, col("#9a6b00"), 0.8);
    linea(p, {20.8, 21.8}, {24.3, 21.8}, col("#9a6b00"), 0.8);
}

void antena(QPainter &p) {
    const QColor acero = col("#7f8fa6");
    QPainterPath torre = poligono({{15, 9}, {21.5, 28}, {8.5, 28}});
    trazo(p, torre, kTinta, 2.4);
    trazo(p, torre, acero, 1.2);
    const qreal niveles[] = {14.5, 20.5, 28};
    qreal arribaY = 9;
    for (qreal y : niveles) { // cross bracing between levels
        // The tower's half-width grows in a straight line from 0 at y 9 to 6.5 at y 28. For y 14.5
        // it is 5.5 / 19 x 6.5 ~ 1.88.
        const qreal a0 = (arribaY - 9) / 19 * 6.5, a1 = (y - 9) / 19 * 6.5;
        linea(p, {15 - a0, arribaY}, {15 + a1, y}, acero, 0.9);
        linea(p, {15 + a0, arribaY}, {15 - a1, y}, acero, 0.9);
        // Each pass draws an X between the previous level and this one, plus a crossbar. arribaY
        // then carries this level into the next pass; the first pass starts at the apex with width
        // 0.
        linea(p, {15 - a1, y}, {15 + a1, y}, acero, 1.0);
        arribaY = y;
    }
    linea(p, {15, 9}, {15, 4.5}, kTinta, 1.2);
    forma(p, circulo(15, 4.5, 2.1), col("#e74c3c"));
    for (int i = 1; i <= 2; ++i) {
        // Two wave rings of radius 6.8 and 10.4 around the beacon. The right arc runs from 40 to
        // -40 degrees and the left from 140 to 220.
        const qreal r = 3.2 + 3.6 * i;
        const QRectF caja(15 - r, 4.5 - r, 2 * r, 2 * r);
        QPainterPath onda;
        onda.arcMoveTo(caja, 40);
        onda.arcTo(caja, 40, -80);
        trazo(p, onda, col("#2f80ed"), 1.5);
        QPainterPath otra;
        otra.arcMoveTo(caja, 140);
        otra.arcTo(caja, 140, 80);
        trazo(p, otra, col("#2f80ed"), 1.5);
    }
}

void fabrica(QPainter &p) {
    forma(p, circulo(25.5, 4.5, 2.3), col("#d5dbe3"), kTinta, 0.6);
    forma(p, circulo(22.5, 7.5, 1.7), col("#d5dbe3"), kTinta, 0.6);
    forma(p, rectangulo(19, 8, 4, 19), col("#b0524a"));
    // The roof polygon rises twice from 10 to 14 to form the two saw-tooth sheds.
    forma(p, poligono({{2, 27.5}, {2, 14}, {8, 10}, {8, 14}, {14, 10}, {14, 14}, {19, 14}, {19, 27.5}}),
          col("#e0795f"));
    forma(p, rectangulo(19, 14, 9, 13.5), col("#c95f4a"));
    for (qreal x : {4.5, 10.0})
        forma(p, rectangulo(x, 17, 3.5, 3.5), col("#ffe08a"), kTinta, 0.7);
    forma(p, rectangulo(14, 20, 3.5, 7.5), col("#5b6576"), kTinta, 0.7);
    forma(p, rectangulo(21.5, 17, 4, 3.5), col("#ffe08a"), kTinta, 0.7);
}

void grua(QPainter &p) {
    // building under construction
    forma(p, rectangulo(14, 15, 13, 12.5), col("#e0795f"));
    // Three rows of two window ledges, 3.5 apart vertically and 6.5 apart horizontally.
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 2; ++c)
            linea(p, {15.5 + c * 6.5, 18.5 + f * 3.5}, {19.5 + c * 6.5, 18.5 + f * 3.5},
                  col("#a8483a"), 0.9);
    // crane
    linea(p, {6, 27.5}, {6, 5}, col("#f4b400"), 2.6);
    linea(p, {2, 5}, {27, 5}, col("#f4b400"), 2.2);
    forma(p, rectangulo(1.5, 4, 3, 4), col("#5b6576"), kTinta, 0.6);
    linea(p, {6, 2}, {2.5, 5}, kTinta, 0.7);
    linea(p, {6, 2}, {20, 5}, kTinta, 0.7);
    // The mast's outline is a thin triangle stroked over the yellow mast to suggest lattice
    // bracing.
    trazo(p, poligono({{4.7, 27.5}, {6, 5}, {7.3, 27.5}}), kTinta, 0.8);
    linea(p, {21, 5}, {21, 10}, kTinta, 0.8);
    forma(p, rectangulo(18.5, 10, 5, 3), col("#7f8fa6"), kTinta, 0.7);
    linea(p, {2, 27.8}, {28, 27.8}, kTinta, 1.0);
}

void balanza(QPainter &p) {
    const QColor oro = col("#f0b429");
    forma(p, rectangulo(9, 25, 12, 2.8, 1), oro);
    // Each bar is double-stroked, a wide ink line under a narrower gold one, giving an outlined
    // rod.
    linea(p, {15, 25}, {15, 5}, kTinta, 2.4);
    linea(p, {15, 25}, {15, 5}, oro, 1.2);
    linea(p, {4, 8}, {26, 8}, kTinta, 2.4);
    linea(p, {4, 8}, {26, 8}, oro, 1.2);
    forma(p, circulo(15, 4.5, 1.9), oro);
    // Each pan hangs from two cords that spread 4 units to each side, with its bowl below at y 16
    // to 22.
    for (qreal x : {5.5, 24.5}) {
        linea(p, {x, 8}, {x - 4, 16}, kTinta, 0.8);
        linea(p, {x, 8}, {x + 4, 16}, kTinta, 0.8);
        QPainterPath plato;
        plato.moveTo(x - 5, 16);
        plato.lineTo(x + 5, 16);
        plato.quadTo(x, 22, x - 5, 16);
        plato.closeSubpath();
        forma(p, plato, oro);
    }
}

void balon(QPainter &p) {
    forma(p, circulo(15, 15, 12.8), kBlanco, kTinta, 1.2);
        QPolygonF pent;
    // The central pentagon has radius 4.8 with its first vertex straight up.
    for (int i = 0; i < 5; ++i) {
        const qreal a = -M_PI / 2 + 2 * M_PI * i / 5;
        pent << QPointF(15 + 4.8 * std::cos(a), 15 + 4.8 * std::sin(a));
    }
    QPainterPath pc;
    pc.addPolygon(pent);
    pc.closeSubpath();
    forma(p, pc, kTinta, kTinta, 0.5);
    p.save();
    // Clipping to the ball cuts the outer patches where they cross the rim. The rim is stroked
    // again after restore because the clip also trimmed the first outline.
    p.setClipPath(circulo(15, 15, 12.8));
    for (int i = 0; i < 5; ++i) {
        const qreal a = -M_PI / 2 + 2 * M_PI * i / 5;
        const QPointF v(15 + 4.8 * std::cos(a), 15 + 4.8 * std::sin(a));
        const QPointF w(15 + 10.5 * std::cos(a), 15 + 10.5 * std::sin(a));
        linea(p, v, w, kTinta, 1.0);
        // outer patch, cut by the ball's edge
        QPolygonF trozo;
        for (int k = 0; k < 5; ++k) {
            // Each outer patch is centred 4.2 beyond the spoke end w with radius 4.0, its first
            // vertex pointing back toward the ball's centre.
            const qreal b = a + M_PI + 2 * M_PI * k / 5;
            trozo << QPointF(w.x() + 4.2 * std::cos(a) + 4.0 * std::cos(b),
                             w.y() + 4.2 * std::sin(a) + 4.0 * std::sin(b));
        }
        QPainterPath t;
        t.addPolygon(trozo);
        t.closeSubpath();
        forma(p, t, kTinta, kTinta, 0.5);
    }
    p.restore();
    trazo(p, circulo(15, 15, 12.8), kTinta, 1.2);
}

void impresora(QPainter &p) {
    forma(p, rectangulo(8, 2.5, 14, 9), kBlanco);
    forma(p, rectangulo(2.5, 10, 25, 11, 2.5), col("#7f8fa6"));
    forma(p, rectangulo(2.5, 10, 25, 3.5, 1.5), col("#97a6bd"), kTinta, 0);
    forma(p, circulo(23.5, 15.5, 1.2), col("#4cd37a"), kTinta, 0.4);
    forma(p, rectangulo(7, 17.5, 16, 10.5), kBlanco);
    forma(p, rectangulo(9, 20, 4, 5), col("#00b3e6"), kTinta, 0);
    forma(p, rectangulo(13, 20, 4, 5), col("#e6007e"), kTinta, 0);
    forma(p, rectangulo(17, 20, 4, 5), col("#ffe600"), kTinta, 0);
    // One outline is stroked around the three ink blocks, which were filled without edges.
    trazo(p, rectangulo(9, 20, 12, 5), kTinta, 0.6);
}

void rayo(QPainter &p) {
    // The sun disc uses its own darker yellow outline, while the bolt keeps the shared ink.
    forma(p, circulo(15, 15, 13.5), col("#ffe27a"), col("#f4b400"), 1.0);
    forma(p, poligono({{17.5, 3}, {7.5, 16.5}, {14, 16.5}, {11.5, 27}, {22.5, 12.5}, {16, 12.5}}),
          col("#ffb300"), kTinta, 1.1);
}

void energiaAgua(QPainter &p) {
    QPainterPath loma;
    loma.moveTo(2, 28.5);
    loma.quadTo(10, 22.5, 19, 28.5);
    loma.closeSubpath();
    forma(p, loma, col("#6cc24a"));
    linea(p, {12, 11}, {12, 26}, kTinta, 3.0);
    linea(p, {12, 11}, {12, 26}, col("#d5dde8"), 1.6);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(12, 10);
        // Three blades at -20, 100 and 220 degrees around the hub at (12, 10).
        p.rotate(-20 + 120.0 * i);
        QPainterPath pala;
        pala.moveTo(0, -1);
        pala.cubicTo(3, -2, 8, -1.5, 10, 0);
        pala.cubicTo(8, 1.2, 3, 1.4, 0, 1);
        pala.closeSubpath();
        forma(p, pala, col("#dde5ef"), kTinta, 0.9);
        p.restore();
    }
    // The hub is drawn after the blades so it covers their roots.
    forma(p, circulo(12, 10, 1.7), col("#b8c3d1"), kTinta, 0.7);
    QPainterPath gota;
    gota.moveTo(23, 14);
    gota.cubicTo(24.5, 17.5, 28, 20.5, 28, 23.5);
    gota.cubicTo(28, 26.5, 25.7, 28.5, 23, 28.5);
    gota.cubicTo(20.3, 28.5, 18, 26.5, 18, 23.5);
    gota.cubicTo(18, 20.5, 21.5, 17.5, 23, 14);
    gota.closeSubpath();
    forma(p, gota, col("#2f9df4"));
    forma(p, elipse(21.3, 23.8, 0.9, 1.6), col("#bfe3ff"), kTinta, 0);
}

void herramientas(QPainter &p) {
    // screwdriver
    p.save();
    p.translate(15, 15);
    p.rotate(45);
    // The screwdriver is tilted 45 degrees and the spanner -45 degrees about the same centre, so
    // the two cross in an X.
    forma(p, rectangulo(-2.6, 2, 5.2, 11, 2), col("#e74c3c"));
    forma(p, rectangulo(-0.9, -12, 1.8, 14.5), col("#b8c3d1"), kTinta, 0.8);
    p.restore();
    // spanner
    p.save();
    p.translate(15, 15);
    p.rotate(-45);
    // The spanner is a bar with two round heads. A slot is cut from the top head to form the jaw,
    // and a hole from the bottom one.
    QPainterPath llave = rectangulo(-1.9, -8, 3.8, 16, 1);
    llave = llave.united(circulo(0, -9.5, 4.3));
    llave = llave.united(circulo(0, 9.5, 3.6));
    llave = llave.subtracted(rectangulo(-1.6, -15, 3.2, 6.5));
    llave = llave.subtracted(circulo(0, 9.5, 1.6));
    forma(p, llave, col("#9aa7b8"));
    p.restore();
}

void camara(QPainter &p) {
    forma(p, rectangulo(9, 5, 9, 4, 1), col("#3a4252"));
    forma(p, rectangulo(2, 8, 26, 18, 3), col("#4a5568"));
    forma(p, rectangulo(2, 8, 26, 4, 2), col("#5d6b82"), kTinta, 0);
    // The lens rings are drawn from large to small so each lies over the previous one.
    forma(p, circulo(15, 17, 7), col("#2b2f3a"));
    forma(p, circulo(15, 17, 4.6), col("#2f80ed"), kTinta, 0.8);
    forma(p, circulo(13.5, 15.5, 1.3), col("#bfe3ff"), kTinta, 0);
    forma(p, rectangulo(22, 10.5, 3.5, 2.2), col("#ffe08a"), kTinta, 0.5);
    forma(p, circulo(6, 12, 1.1), col("#e74c3c"), kTinta, 0);
}

void peluqueria(QPainter &p) {
    // comb behind
    p.save();
    p.translate(19, 10);
    p.rotate(-35);
    QPainterPath peine = rectangulo(-9.5, -3.2, 19, 3.6, 1);
    // Eight teeth at a 2.4 spacing are joined to the comb's back so it has one outline.
    for (int i = 0; i < 8; ++i) peine = peine.united(rectangulo(-8.6 + i * 2.4, -0.5, 1.2, 4.8));
    forma(p, peine, col("#8e6cd8"), kTinta, 0.8);
    p.restore();
    // open scissors: blades up to the right, rings down to the left
    const QColor hoja = col("#d5dbe3"), mango = col("#e74c3c");
    const QPointF eje(14, 17);
    // Both blades start near the pivot at (14, 17) and are drawn before the handles, which then
    // run from the pivot to the rings.
    forma(p, poligono({{13, 16}, {26.5, 12.5}, {27, 14}, {15, 18.5}}), hoja, kTinta, 0.9);
    forma(p, poligono({{13, 18}, {22, 27}, {21, 28}, {12.5, 19.5}}), hoja, kTinta, 0.9);
    linea(p, eje, {8.2, 14}, mango, 2.6);
    linea(p, eje, {11, 23}, mango, 2.6);
    // Each ring is a circle minus a smaller circle, so its centre is really transparent.
    forma(p, circulo(6, 12.5, 3.6).subtracted(circulo(6, 12.5, 1.8)), mango, kTinta, 0.9);
    forma(p, circulo(9.5, 25.5, 3.6).subtracted(circulo(9.5, 25.5, 1.8)), mango, kTinta, 0.9);
    forma(p, circulo(eje.x(), eje.y(), 1.3), col("#7f8fa6"), kTinta, 0.6);
}

void silla(QPainter &p) {
    const QColor madera = col("#c68642"), oscura = col("#9c6430");
    // The darker parts are drawn first and read as the far side; the lighter front pieces overlap
    // them.
    forma(p, rectangulo(7, 3, 3, 24, 1), oscura);      // back leg and back post
    forma(p, rectangulo(20, 15, 3, 12.5, 1), oscura);  // front leg
    forma(p, rectangulo(7, 5, 10, 3, 1), madera);       // back rails
    forma(p, rectangulo(7, 9.5, 10, 2.5, 1), madera);
    forma(p, rectangulo(16, 3, 3, 12, 1), madera);      // front back post
    forma(p, poligono({{5.5, 14}, {25.5, 14}, {24, 17.5}, {5.5, 17.5}}), madera);
    forma(p, rectangulo(16, 17, 3, 10.5, 1), madera);   // middle leg
    linea(p, {10, 22}, {20, 22}, oscura, 1.6);
    linea(p, {8, 15.6}, {22, 15.6}, oscura, 0.6);
}

void pez(QPainter &p) {
    QPainterPath cuerpo;
    cuerpo.moveTo(26, 12);
    cuerpo.cubicTo(22, 5, 12, 5, 8, 12);
    cuerpo.lineTo(3, 7.5);
    cuerpo.lineTo(4, 12);
    cuerpo.lineTo(3, 16.5);
    cuerpo.lineTo(8, 12);
    cuerpo.cubicTo(12, 19, 22, 19, 26, 12);
    cuerpo.closeSubpath();
    forma(p, cuerpo, col("#ff9f43"));
    QPainterPath aleta;
    aleta.moveTo(15, 7);
    aleta.quadTo(17, 3, 20, 4.5);
    aleta.lineTo(19.5, 7.3);
    forma(p, aleta, col("#f76b1c"), kTinta, 0.8);
    forma(p, circulo(21.5, 11, 1.3), kTinta, kTinta, 0);
    QPainterPath branquia;
    branquia.moveTo(18, 9);
    branquia.quadTo(16.5, 12, 18, 15);
    trazo(p, branquia, col("#c0561a"), 0.8);
    for (int k = 0; k < 2; ++k) {
        QPainterPath ola;
        const qreal y = 21 + k * 4;
        ola.moveTo(2, y);
        for (int i = 0; i < 4; ++i)
            ola.quadTo(4.5 + i * 6.5, y - 2.5, 7 + i * 6.5, y),
            ola.quadTo(8.5 + i * 6.5, y + 2, 9 + i * 6.5, y);
        trazo(p, ola, col("#2f80ed"), 1.6);
    }
}

void escudoHoja(QPainter &p) {
    QPainterPath escudo;
    escudo.moveTo(15, 2);
    escudo.cubicTo(19, 4.5, 23, 5, 26.5, 5);
    escudo.cubicTo(26.5, 16, 23, 23, 15, 28);
    escudo.cubicTo(7, 23, 3.5, 16, 3.5, 5);
    escudo.cubicTo(7, 5, 11, 4.5, 15, 2);
    escudo.closeSubpath();
    // The shield outline is symmetric about x 15, meeting at the top point (15, 2) and the bottom
    // tip (15, 28).
    forma(p, escudo, col("#2f80ed"));
    QPainterPath hoja;
    hoja.moveTo(10, 21);
    hoja.cubicTo(8, 14, 13, 8.5, 21, 8.5);
    hoja.cubicTo(21.5, 16.5, 17, 21, 10, 21);
    hoja.closeSubpath();
    forma(p, hoja, col("#7ed957"), kTinta, 0.9);
    QPainterPath nervio;
    nervio.moveTo(9, 22.5);
    nervio.quadTo(13, 15, 19, 11);
    trazo(p, nervio, col("#3c8c2f"), 1.0);
}

void camiseta(QPainter &p) {
    QPainterPath c = poligono({{10, 3.5}, {2, 8}, {5, 14}, {8, 12.5}, {8, 27}, {22, 27}, {22, 12.5},
                               {25, 14}, {28, 8}, {20, 3.5}});
    // The neck opening is subtracted, so it is transparent rather than painted.
    forma(p, c.subtracted(elipse(15, 3.5, 5, 3.3)), col("#e84393"));
    // The dashed stitching uses a raw QPen because trazo strokes only solid lines.
    QPen puntos(col("#ffd1e8"), 0.9, Qt::DashLine);
    p.save();
    p.setPen(puntos);
    p.drawLine(QPointF(9.5, 24.5), QPointF(20.5, 24.5));
    p.drawLine(QPointF(15, 8.5), QPointF(15, 22.5));
    p.restore();
}

void jarron(QPainter &p) {
    QPainterPath v;
    v.moveTo(11, 2.5);
    v.lineTo(19, 2.5);
    v.lineTo(18, 6.5);
    v.cubicTo(27, 10, 27, 21, 20, 26);
    v.lineTo(21, 28);
    v.lineTo(9, 28);
    v.lineTo(10, 26);
    v.cubicTo(3, 21, 3, 10, 12, 6.5);
    v.closeSubpath();
    forma(p, v, col("#d2693c"));
    // The band is the vase clipped to y 13 to 17.5. Five triangles are then drawn on it, and the
    // vase outline is stroked last over both.
    QPainterPath banda = v.intersected(rectangulo(0, 13, 30, 4.5));
    forma(p, banda, col("#f4d7a8"), kTinta, 0);
    for (int i = 0; i < 5; ++i)
        forma(p, poligono({{7 + i * 4.0, 17.3}, {9 + i * 4.0, 13.2}, {11 + i * 4.0, 17.3}}),
              col("#2f4858"), kTinta, 0);
    trazo(p, v, kTinta, 1.0);
    forma(p, elipse(11, 11, 1, 2.2), col("#e98a5e"), kTinta, 0);
}

void volver(QPainter &p) {
    forma(p, circulo(15, 15, 13.5), col("#dbeafe"), col("#2f80ed"), 1.0);
    QPainterPath arco;
    arco.moveTo(11, 10);
    arco.lineTo(17, 10);
    arco.cubicTo(21.5, 10, 23.5, 13, 23.5, 16);
    arco.cubicTo(23.5, 19.5, 21, 22, 17, 22);
    arco.lineTo(12, 22);
    // The stroke stops at x 11 on the top line, where the arrowhead polygon takes over.
    trazo(p, arco, col("#1f5fbf"), 3.0);
    forma(p, poligono({{5, 10}, {12.5, 4.5}, {12.5, 15.5}}), col("#1f5fbf"), col("#1f5fbf"), 1.0);
}

} // namespace

QImage iconoLista(int n) {
    // The painting is done by pintarIconoLista, which can also be called with a painter the caller
    // already has.
    return dibujar(30, 30, [n](QPainter &p) { pintarIconoLista(p, n); });
}

void pintarIconoLista(QPainter &p, int n) {
    // Indexes with no case draw nothing and give a fully transparent 30 x 30 image. That covers 6,
    // 22 and 30, and also any value below 0 or above 43.
    switch (n) {
    case 0: engranajeMetal(p); break;
    case 1: brote(p); break;
    case 2: documento(p); break;
    case 3: carrito(p); break;
    case 4: chip(p); break;
    case 5: ayudar(p); break;
    case 7: mineria(p); break;
    case 8: coche(p); break;
    case 9: paleta(p); break;
    case 10: chinchetaMapa(p); break;
    case 11: montana(p); break;
    case 12: ordenador(p); break;
    case 13: atomo(p); break;
    case 14: gente(p); break;
    case 15: avion(p); break;
    case 16: sanidad(p); break;
    case 17: periodico(p); break;
    case 18: gorroCocina(p); break;
    case 19: pan(p); break;
    case 20: notas(p); break;
    case 21: matraz(p); break;
    case 23: libro(p); break;
    case 24: templo(p); break;
    case 25: economia(p); break;
    case 26: antena(p); break;
    case 27: fabrica(p); break;
    case 28: grua(p); break;
    case 29: balanza(p); break;
    case 31: balon(p); break;
    case 32: impresora(p); break;
    case 33: rayo(p); break;
    case 34: energiaAgua(p); break;
    case 35: herramientas(p); break;
    case 36: camara(p); break;
    case 37: peluqueria(p); break;
    case 38: silla(p); break;
    case 39: pez(p); break;
    case 40: escudoHoja(p); break;
    case 41: camiseta(p); break;
    case 42: jarron(p); break;
    case 43: volver(p); break;
    default: break; // 6, 22 and 30 are never shown: left empty
    }
}

} // namespace iconos
