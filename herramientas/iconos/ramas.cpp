// The 40 x 40 icons of the branch list of the degrees window (`ImageListRamas`):
// round badges with a white symbol. The list shows icon 0 for arts and
// humanities, 5 sciences, 1 health sciences, 4 social and legal sciences,
// 2 engineering and architecture and 3 all degrees; icon 6 is a spare.

#include "piezas.h"

#include <cmath>

namespace iconos {

namespace {

// Opaque white for the symbols drawn over each badge.
const QColor kBlanco(0xff, 0xff, 0xff);

// Draws the badge every symbol starts with: a disc of radius 18.5 centred at (20, 20), leaving
// about a pixel inside the 40 x 40 picture once the 1.2 outline is added, and a translucent
// highlight on its upper half. Symbols are painted after it, so they sit on top.
void insignia(QPainter &p, const char *color) {
    forma(p, circulo(20, 20, 18.5), col(color), kTinta, 1.2);
    QColor brillo(255, 255, 255, 40);
    forma(p, elipse(20, 12, 13, 7), brillo, kTinta, 0);
}

// Each page is a closed path that mirrors the other about x = 20; the right page is tinted
// slightly so the spine shows.
void artes(QPainter &p) { // an open book and a quill
    insignia(p, "#8e44ad");
    QPainterPath izq;
    izq.moveTo(20, 15);
    izq.cubicTo(16, 12, 11, 12, 8, 13);
    izq.lineTo(8, 29);
    izq.cubicTo(11, 28, 16, 28, 20, 31);
    izq.closeSubpath();
    QPainterPath der;
    der.moveTo(20, 15);
    der.cubicTo(24, 12, 29, 12, 32, 13);
    der.lineTo(32, 29);
    der.cubicTo(29, 28, 24, 28, 20, 31);
    der.closeSubpath();
    forma(p, izq, kBlanco);
    forma(p, der, col("#f3ecff"));
    // Three ruled lines on the left page, 3.3 apart (y 17.5, 20.8, 24.1), each rising a little to
    // the right.
    for (int i = 0; i < 3; ++i)
        linea(p, {10.5, 17.5 + i * 3.3}, {17, 18.2 + i * 3.3}, col("#a58bc9"), 0.9);
    QPainterPath pluma;
    pluma.moveTo(23, 27);
    pluma.cubicTo(24, 18, 28, 10, 34, 6.5);
    pluma.cubicTo(33, 13, 29, 21, 23, 27);
    pluma.closeSubpath();
    forma(p, pluma, col("#ffd54a"), kTinta, 0.9);
}

void ciencias(QPainter &p) { // an atom
    insignia(p, "#2f80ed");
    // Each orbit is drawn between `save` and `restore`, so the rotations of 0, 60 and 120 degrees
    // do not add up. Translating first makes the badge centre the pivot.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(20, 20);
        p.rotate(60.0 * i);
        trazo(p, elipse(0, 0, 13, 5.3), kBlanco, 1.8);
        p.restore();
    }
    forma(p, circulo(20, 20, 3.3), col("#ffd54a"), kTinta, 0.8);
}

void salud(QPainter &p) { // a cross with a heartbeat line
    insignia(p, "#16a39a");
    // Twelve corners give a cross with arms 8 wide that spans 8 to 32 on both axes.
    forma(p, poligono({{16, 8}, {24, 8}, {24, 16}, {32, 16}, {32, 24}, {24, 24}, {24, 32}, {16, 32},
                       {16, 24}, {8, 24}, {8, 16}, {16, 16}}),
          kBlanco, kTinta, 0.9);
    QPainterPath pulso;
    pulso.moveTo(9, 20.5);
    pulso.lineTo(15, 20.5);
    pulso.lineTo(17, 15.5);
    pulso.lineTo(20, 25.5);
    pulso.lineTo(23, 17.5);
    pulso.lineTo(24.5, 20.5);
    pulso.lineTo(31, 20.5);
    // The heartbeat is stroked and not filled, so only the red line crosses the white cross.
    trazo(p, pulso, col("#e74c3c"), 1.7);
}

void sociales(QPainter &p) { // scales of justice
    insignia(p, "#e08a1e");
    linea(p, {20, 31}, {20, 10}, kBlanco, 2.2);
    linea(p, {9, 13}, {31, 13}, kBlanco, 2.2);
    forma(p, rectangulo(14, 30, 12, 2.6, 1.2), kBlanco, kTinta, 0);
    forma(p, circulo(20, 9.5, 2), kBlanco, kTinta, 0);
    // One pan at each end of the beam. It hangs from two strings that reach x ± 4 at y 21. The
    // pan's curve has its control point at y 26.5, so its lowest point is at 0.25·21 + 0.5·26.5 +
    // 0.25·21 = 23.75.
    for (qreal x : {11.0, 29.0}) {
        linea(p, {x, 13}, {x - 4, 21}, kBlanco, 0.9);
        linea(p, {x, 13}, {x + 4, 21}, kBlanco, 0.9);
        QPainterPath plato;
        plato.moveTo(x - 5, 21);
        plato.lineTo(x + 5, 21);
        plato.quadTo(x, 26.5, x - 5, 21);
        plato.closeSubpath();
        forma(p, plato, kBlanco, kTinta, 0);
    }
}

void ingenieria(QPainter &p) { // a gear and a set square
    insignia(p, "#546e8a");
    forma(p, engranaje(17, 22, 11, 8, 8, 3.6), kBlanco, kTinta, 0.8);
    QPainterPath escuadra = poligono({{22, 7.5}, {33, 21}, {22, 21}});
    // Subtracting the inner triangle leaves the set square as a hollow frame.
    escuadra = escuadra.subtracted(poligono({{24.5, 14}, {28.5, 19}, {24.5, 19}}));
    forma(p, escuadra, col("#ffd54a"), kTinta, 0.9);
}

void todas(QPainter &p) { // a mortarboard
    insignia(p, "#2c3e70");
    forma(p, poligono({{12, 20}, {28, 20}, {28, 27}, {12, 27}}), col("#e9eef7"), kTinta, 0.9);
    QPainterPath fondo;
    fondo.moveTo(12, 26);
    fondo.quadTo(20, 30.5, 28, 26);
    fondo.lineTo(28, 27);
    forma(p, fondo, col("#e9eef7"), kTinta, 0);
    // The board is drawn after the cap so it covers the cap's top edge. The tassel then runs from
    // its centre to (31, 19.5), drops to y 26 and ends in a knob.
    forma(p, poligono({{20, 9}, {35, 16}, {20, 23}, {5, 16}}), kBlanco, kTinta, 0.9);
    linea(p, {20, 16}, {31, 19.5}, col("#ffd54a"), 1.2);
    linea(p, {31, 19.5}, {31, 26}, col("#ffd54a"), 1.2);
    forma(p, circulo(31, 27, 1.6), col("#ffd54a"), kTinta, 0.5);
}

void universidad(QPainter &p) { // a university building
    insignia(p, "#a33b3b");
    forma(p, poligono({{8, 15}, {20, 8}, {32, 15}}), kBlanco, kTinta, 0.8);
    forma(p, rectangulo(9, 15, 22, 2.2), kBlanco, kTinta, 0);
    // Four columns 5.5 apart under the lintel, standing on the base drawn next.
    for (qreal x : {10.5, 16.0, 21.5, 27.0})
        forma(p, rectangulo(x, 18, 2.6, 9), kBlanco, kTinta, 0);
    forma(p, rectangulo(8, 27.5, 24, 2.6), kBlanco, kTinta, 0);
}

} // namespace

// Wraps `pintarIconoRama` in its own 40 x 40 picture. Other pictures can call `pintarIconoRama`
// directly on their own painter.
QImage iconoRama(int n) {
    return dibujar(40, 40, [n](QPainter &p) { pintarIconoRama(p, n); });
}

// 0 draws arts, 1 social sciences, 2 health, 3 the mortarboard, 4 engineering and 5 sciences. Any
// other n, including 6 or a negative value, draws the university building.
void pintarIconoRama(QPainter &p, int n) {
    switch (n) {
    case 0: artes(p); break;
    case 1: sociales(p); break;
    case 2: salud(p); break;
    case 3: todas(p); break;
    case 4: ingenieria(p); break;
    case 5: ciencias(p); break;
    default: universidad(p); break;
    }
}

} // namespace iconos

// --- the small 16 x 16 list icons of the degrees window (`ImageList1`) --------
// 0 selected top node, 1 degree, 2 selected level-1 node, 3 bullet, 4 heading,
// 5 place. Other windows draw icon 3 as the bullet of their lists.

namespace iconos {

namespace {

// The back with its tab is always drawn first. An open folder then adds a slanted front, and a
// closed one a flat rectangle.
void carpeta(QPainter &p, bool abierta) {
    forma(p, poligono({{1, 3}, {6, 3}, {7.5, 4.5}, {15, 4.5}, {15, 13.5}, {1, 13.5}}), col("#e0a526"),
          kTinta, 0.9);
    if (abierta)
        forma(p, poligono({{3.5, 7}, {15.5, 7}, {13, 13.5}, {1, 13.5}}), col("#ffd866"), kTinta, 0.9);
    else
        forma(p, rectangulo(1, 6.5, 14, 7), col("#ffcf40"), kTinta, 0.9);
}

// When `elegido` is set, a gold disc goes behind the card. The card carries two grey text lines
// and a red seal with ribbon tails.
void titulo(QPainter &p, bool elegido) {
    if (elegido) forma(p, circulo(8, 8, 7.6), col("#ffe27a"), col("#f4b400"), 0.8);
    forma(p, rectangulo(2, 4, 12, 8, 1.5), col("#fffaf0"), kTinta, 0.9);
    linea(p, {4.5, 6.5}, {11.5, 6.5}, col("#8a94a6"), 0.8);
    linea(p, {4.5, 8.5}, {9, 8.5}, col("#8a94a6"), 0.8);
    forma(p, circulo(11, 10.5, 2.2), col("#e74c3c"), kTinta, 0.7);
    forma(p, poligono({{10, 12}, {9.5, 15}, {11, 14}, {12.5, 15}, {12, 12}}), col("#e74c3c"), kTinta, 0.6);
}

} // namespace

// 0 and 4 are the open and closed folders, 1 and 2 the plain and highlighted card, and 3 the
// bullet. Any other n draws the map pin.
QImage iconoPequeno(int n) {
    return dibujar(16, 16, [n](QPainter &p) {
        switch (n) {
        case 0: carpeta(p, true); break;
        case 1: titulo(p, false); break;
        case 2: titulo(p, true); break;
        case 3:
            // The small light disc is offset up and to the left of the bullet's centre as a
            // highlight.
            forma(p, circulo(8, 8, 4.2), col("#2f80ed"), kTinta, 0.9);
            forma(p, circulo(6.8, 6.8, 1.3), col("#bfe0ff"), kTinta, 0);
            break;
        case 4: carpeta(p, false); break;
        default: {
            QPainterPath pin;
            pin.moveTo(8, 15);
            // Four cubics trace the pin: the tip at (8, 15), the head 3.5 to 12.5 wide and topped
            // at y 1. A white hole sits at (8, 6).
            pin.cubicTo(5.5, 11.5, 3.5, 9, 3.5, 6);
            pin.cubicTo(3.5, 3, 5.5, 1, 8, 1);
            pin.cubicTo(10.5, 1, 12.5, 3, 12.5, 6);
            pin.cubicTo(12.5, 9, 10.5, 11.5, 8, 15);
            pin.closeSubpath();
            forma(p, pin, col("#e53935"), kTinta, 0.9);
            forma(p, circulo(8, 6, 1.8), QColor(255, 255, 255), kTinta, 0);
            break;
        }
        }
    });
}

} // namespace iconos
