// The pictures of the LOMCE window (`ventanas/cuestionarios/imagenes/lomce_*.png`): the picture
// buttons of the pathway diagram, drawn as round badges with a white symbol like the branch icons,
// the arrows of the steps, the back and calendar buttons and the wall of the final evaluations.
// No words: numerals and symbols only, so the four languages share them.

#include "piezas.h"

#include <cmath>

namespace iconos {

namespace {

const QColor kBlanco(0xff, 0xff, 0xff);
const QColor kOro("#ffd54a");

// A badge of diameter `d` in its own d x d space.
void insignia(QPainter &p, qreal d, const QColor &color) {
    const qreal c = d / 2;
    forma(p, circulo(c, c, c - 1.3), color, kTinta, 1.1);
    forma(p, elipse(c, c * 0.6, c * 0.66, c * 0.35), QColor(255, 255, 255, 40), kTinta, 0);
}

// A digit 1..4 drawn with strokes in a 10 x 16 box whose top-left corner is (x, y), scaled.
void cifra(QPainter &p, int n, qreal x, qreal y, qreal escala, const QColor &color, qreal grosor) {
    p.save();
    p.translate(x, y);
    p.scale(escala, escala);
    QPainterPath c;
    switch (n) {
    case 1:
        c.moveTo(2.5, 3.5);
        c.lineTo(6, 1);
        c.lineTo(6, 15);
        c.moveTo(2.5, 15);
        c.lineTo(9.5, 15);
        break;
    case 2:
        c.moveTo(1.2, 4.5);
        c.cubicTo(1.2, 0.2, 9, 0.2, 9, 4.5);
        c.cubicTo(9, 8, 1.2, 10.5, 1, 15);
        c.lineTo(9.5, 15);
        break;
    case 3:
        c.moveTo(1.3, 3.5);
        c.cubicTo(2, 0, 9, 0, 8.8, 4);
        c.cubicTo(8.6, 6.6, 6.5, 7.6, 4, 7.6);
        c.moveTo(4, 7.6);
        c.cubicTo(7.5, 7.6, 9.5, 9.2, 9.5, 11.5);
        c.cubicTo(9.5, 16, 2, 16.3, 1, 12.3);
        break;
    default:
        c.moveTo(7.3, 15.5);
        c.lineTo(7.3, 1);
        c.lineTo(1, 10.8);
        c.lineTo(9.8, 10.8);
        break;
    }
    trazo(p, c, color, grosor / escala);
    p.restore();
}

// ---- ESO years, improvement programmes --------------------------------------------------------

QImage anoEso(int n) {
    return dibujar(36, 36, [n](QPainter &p) {
        insignia(p, 36, col("#2f80ed"));
        cifra(p, n, 12.2, 8.5, 1.2, kBlanco, 3.0);
    });
}

// Stairs going up and the school year in the corner.
QImage mejora(int ano) {
    return dibujar(32, 32, [ano](QPainter &p) {
        insignia(p, 32, col("#e08a1e"));
        forma(p, poligono({{6, 24}, {6, 20}, {11, 20}, {11, 16}, {16, 16}, {16, 12}, {21, 12}, {21, 24}}),
              kBlanco, kTinta, 0.8);
        linea(p, {9, 13.5}, {16, 7}, kOro, 1.8);
        forma(p, poligono({{17.5, 5.5}, {12.5, 6.6}, {16.4, 10.5}}), kOro, kTinta, 0.5);
        cifra(p, ano, 22, 13, 0.62, kBlanco, 1.9);
    });
}

// ---- FP básica -----------------------------------------------------------------------------

void fondoBasica(QPainter &p) { insignia(p, 28, col("#27ae60")); }

QImage basicaRequisitos() { // a clipboard with a tick
    return dibujar(28, 28, [](QPainter &p) {
        fondoBasica(p);
        forma(p, rectangulo(8, 6.5, 12, 15, 1.5), kBlanco, kTinta, 0.8);
        forma(p, rectangulo(11, 5, 6, 3, 1), col("#8a94a6"), kTinta, 0.6);
        QPainterPath v;
        v.moveTo(10.5, 14.5);
        v.lineTo(13.2, 17.5);
        v.lineTo(18, 10.5);
        trazo(p, v, col("#27ae60"), 2.0);
    });
}

QImage basicaModulos() { // three stacked blocks
    return dibujar(28, 28, [](QPainter &p) {
        fondoBasica(p);
        forma(p, rectangulo(6.5, 15, 7, 6, 0.8), kBlanco, kTinta, 0.8);
        forma(p, rectangulo(14.5, 15, 7, 6, 0.8), kOro, kTinta, 0.8);
        forma(p, rectangulo(10.5, 8.5, 7, 6, 0.8), col("#bfe0ff"), kTinta, 0.8);
    });
}

QImage basicaSalidas() { // a briefcase
    return dibujar(28, 28, [](QPainter &p) {
        fondoBasica(p);
        trazo(p, rectangulo(11, 6.5, 6, 4, 1.2), kBlanco, 1.6);
        forma(p, rectangulo(6, 9.5, 16, 11, 1.5), col("#8b5a2b"), kTinta, 0.8);
        linea(p, {6.5, 14}, {21.5, 14}, kTinta, 0.7);
        forma(p, rectangulo(12.5, 12.5, 3, 3, 0.5), kOro, kTinta, 0.5);
    });
}

QImage basicaDespues() { // a way that goes on: a step and an arrow forward
    return dibujar(28, 28, [](QPainter &p) {
        fondoBasica(p);
        forma(p, poligono({{6, 21}, {6, 16}, {12, 16}, {12, 21}}), kBlanco, kTinta, 0.7);
        forma(p, poligono({{13, 21}, {13, 11}, {19, 11}, {19, 21}}), kBlanco, kTinta, 0.7);
        linea(p, {8, 12}, {17, 5.5}, kOro, 1.6);
        forma(p, poligono({{20, 4}, {15, 4.6}, {18.3, 8.4}}), kOro, kTinta, 0.5);
    });
}

// ---- Arrows where the pathways cross -------------------------------------------------------------

// An arrow turned `giro` degrees clockwise from pointing up, on a pale badge.
QImage flecha(qreal giro) {
    return dibujar(30, 30, [giro](QPainter &p) {
        forma(p, circulo(15, 15, 13.5), col("#dbeafe"), col("#2f80ed"), 1.0);
        p.save();
        p.translate(15, 15);
        p.rotate(giro);
        forma(p, poligono({{0, -10}, {7.5, -1.5}, {3, -1.5}, {3, 9}, {-3, 9}, {-3, -1.5}, {-7.5, -1.5}}),
              col("#1f5fbf"), col("#123f80"), 0.8);
        p.restore();
    });
}

// ---- FP grado medio and grado superior, final evaluations ----------------------------------------

QImage gradoMedio() { // a spanner over a gear
    return dibujar(36, 36, [](QPainter &p) {
        insignia(p, 36, col("#16a085"));
        forma(p, engranaje(15, 20, 8.5, 6.2, 8, 2.8), kBlanco, kTinta, 0.7);
        p.save();
        p.translate(22, 14);
        p.rotate(45);
        forma(p, rectangulo(-1.6, -2, 3.2, 13, 1.2), col("#dfe6ee"), kTinta, 0.7);
        QPainterPath cabeza = circulo(0, -3.5, 4.2);
        cabeza = cabeza.subtracted(rectangulo(-1.5, -8.5, 3, 5));
        forma(p, cabeza, col("#dfe6ee"), kTinta, 0.7);
        p.restore();
    });
}

void diploma(QPainter &p, qreal x, qreal y) {
    forma(p, rectangulo(x, y, 20, 14, 1.5), col("#fffaf0"), kTinta, 0.8);
    linea(p, {x + 3, y + 4}, {x + 14, y + 4}, col("#8a94a6"), 0.9);
    linea(p, {x + 3, y + 7}, {x + 11, y + 7}, col("#8a94a6"), 0.9);
}

QImage tecnico() { // a diploma with a seal
    return dibujar(36, 36, [](QPainter &p) {
        insignia(p, 36, col("#16a085"));
        diploma(p, 8, 10);
        forma(p, circulo(24, 21.5, 3.4), col("#e74c3c"), kTinta, 0.7);
        forma(p, poligono({{22.4, 24}, {21.6, 29}, {24, 27.5}, {26.4, 29}, {25.6, 24}}), col("#e74c3c"), kTinta, 0.6);
    });
}

QImage gradoSuperior() { // a diploma with two stars
    return dibujar(36, 36, [](QPainter &p) {
        insignia(p, 36, col("#0e6655"));
        diploma(p, 8, 13);
        forma(p, estrella(12, 9, 4, 1.8, 5), kOro, kTinta, 0.6);
        forma(p, estrella(24, 9, 4, 1.8, 5), kOro, kTinta, 0.6);
    });
}

QImage evaluacion() { // an exam sheet with a tick and a pen
    return dibujar(30, 30, [](QPainter &p) {
        insignia(p, 30, col("#c0392b"));
        forma(p, rectangulo(8, 6, 12, 17, 1.2), kBlanco, kTinta, 0.8);
        for (int i = 0; i < 3; ++i)
            linea(p, {10, 10.0 + 3 * i}, {16, 10.0 + 3 * i}, col("#8a94a6"), 0.8);
        QPainterPath v;
        v.moveTo(10, 19);
        v.lineTo(12, 21);
        v.lineTo(15.5, 16.5);
        trazo(p, v, col("#c0392b"), 1.5);
        linea(p, {24, 8}, {17.5, 20}, kOro, 2.2);
    });
}

// ---- The six branches in three rows -----------------------------------------------------------------

// Branch symbols (0 arts, 1 humanities, 2 social sciences, 3 engineering, 4 health, 5 sciences),
// drawn in a 36 x 36 space.
void simboloRama(QPainter &p, int rama) {
    if (rama == 0) { // a palette, on the arts colour
        insignia(p, 36, col("#c2185b"));
        p.save();
        p.translate(4.5, 5);
        p.scale(0.92, 0.92);
        pintarIconoLista(p, 9);
        p.restore();
        return;
    }
    // The branch icons of the degrees window, in their 40 x 40 space.
    static const int icono[] = {0, 0, 1, 4, 2, 5};
    p.save();
    p.scale(0.9, 0.9);
    pintarIconoRama(p, icono[rama]);
    p.restore();
}

// The row's mark at the lower right: one dot for the 1st Bachillerato year, two for the 2nd, a
// mortarboard for the university.
void marcaFila(QPainter &p, int fila) {
    if (fila == 3) {
        forma(p, circulo(29, 29, 6.3), col("#2c3e70"), kTinta, 0.8);
        forma(p, poligono({{29, 25.2}, {34, 27.8}, {29, 30.4}, {24, 27.8}}), kBlanco, kTinta, 0.4);
        forma(p, rectangulo(26.3, 29.2, 5.4, 2.6, 0.6), kBlanco, kTinta, 0.4);
        return;
    }
    forma(p, rectangulo(fila == 1 ? 25.5 : 21, 25.5, fila == 1 ? 8 : 12.5, 8, 4), col("#2c3e70"), kTinta, 0.8);
    if (fila == 1) {
        forma(p, circulo(29.5, 29.5, 1.9), kBlanco, kTinta, 0);
    } else {
        forma(p, circulo(25.2, 29.5, 1.9), kBlanco, kTinta, 0);
        forma(p, circulo(29.5, 29.5, 1.9), kBlanco, kTinta, 0);
    }
}

QImage rama(int r, int fila) {
    return dibujar(36, 36, [r, fila](QPainter &p) {
        simboloRama(p, r);
        marcaFila(p, fila);
    });
}

// ---- Controls of the window -----------------------------------------------------------------------

// The big arrows of the steps: `derecha` points to the next step.
QImage flechaPaso(bool derecha) {
    return dibujar(54, 46, [derecha](QPainter &p) {
        if (!derecha) {
            p.translate(54, 0);
            p.scale(-1, 1);
        }
        forma(p, poligono({{4, 15}, {28, 15}, {28, 4}, {50, 23}, {28, 42}, {28, 31}, {4, 31}}), col("#2f80ed"),
              col("#123f80"), 1.4);
        forma(p, poligono({{7, 17.5}, {30.5, 17.5}, {30.5, 9.5}, {44, 21}, {7, 21}}), QColor(255, 255, 255, 70),
              kTinta, 0);
    });
}

QImage retroceder() {
    return dibujar(28, 28, [](QPainter &p) {
        p.scale(28.0 / 30.0, 28.0 / 30.0);
        pintarIconoLista(p, 43);
    });
}

QImage calendario() { // a wall calendar page
    return dibujar(32, 32, [](QPainter &p) {
        forma(p, rectangulo(4, 6, 24, 22, 2), kBlanco, kTinta, 1.0);
        forma(p, rectangulo(4, 6, 24, 7, 2), col("#e74c3c"), kTinta, 1.0);
        for (qreal x : {10.0, 22.0})
            forma(p, rectangulo(x - 1.2, 3, 2.4, 6, 1.2), col("#8a94a6"), kTinta, 0.7);
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 4; ++c)
                forma(p, rectangulo(7.5 + 5 * c, 15.5 + 4 * f, 3, 2.5, 0.5),
                      f == 1 && c == 2 ? col("#2f80ed") : col("#c9d2de"), kTinta, 0);
    });
}

// A wall of bricks, 18 pixels high: three courses, each laid half a brick from the one below.
QImage muro() {
    constexpr int ancho = 460, alto = 18, ladrillo = 16, hilada = 6;
    return dibujar(ancho, alto, [](QPainter &p) {
        forma(p, rectangulo(0, 0, ancho, alto), col("#d8cbb8"), kTinta, 0);
        const char *tonos[] = {"#b5523b", "#a8462f", "#bf5e45"};
        for (int f = 0; f < alto / hilada; ++f) {
            const qreal y = f * hilada;
            const qreal desplazado = (f % 2) * ladrillo / 2.0;
            for (int i = -1; i * ladrillo < ancho; ++i) {
                const qreal x = i * ladrillo + desplazado;
                forma(p, rectangulo(x + 0.6, y + 0.6, ladrillo - 1.2, hilada - 1.2, 0.6), col(tonos[(i + 3 * f + 3) % 3]),
                      kTinta, 0);
            }
        }
        trazo(p, rectangulo(0.4, 0.4, ancho - 0.8, alto - 0.8), col("#6d2a1c"), 0.8);
    }, 2);
}

} // namespace

QList<DibujoLomce> dibujosLomce() {
    QList<DibujoLomce> d;
    for (int n = 1; n <= 4; ++n)
        d.append({QString("lomce_eso%1").arg(n), anoEso(n)});
    d.append({"lomce_mejora2", mejora(2)});
    d.append({"lomce_mejora3", mejora(3)});
    d.append({"lomce_basica_requisitos", basicaRequisitos()});
    d.append({"lomce_basica_modulos", basicaModulos()});
    d.append({"lomce_basica_salidas", basicaSalidas()});
    d.append({"lomce_basica_despues", basicaDespues()});
    d.append({"lomce_flecha_arriba", flecha(0)});
    d.append({"lomce_flecha_arriba_der", flecha(45)});
    d.append({"lomce_flecha_der", flecha(90)});
    d.append({"lomce_grado_medio", gradoMedio()});
    d.append({"lomce_tecnico", tecnico()});
    d.append({"lomce_grado_superior", gradoSuperior()});
    d.append({"lomce_evaluacion", evaluacion()});
    const char *ramas[] = {"artes", "humanidades", "sociales", "ingenieria", "salud", "ciencias"};
    for (int r = 0; r < 6; ++r)
        for (int fila = 1; fila <= 3; ++fila)
            d.append({QString("lomce_%1%2").arg(ramas[r]).arg(fila), rama(r, fila)});
    d.append({"lomce_anterior", flechaPaso(false)});
    d.append({"lomce_siguiente", flechaPaso(true)});
    d.append({"lomce_retroceder", retroceder()});
    d.append({"lomce_calendario", calendario()});
    d.append({"lomce_muro", muro()});
    return d;
}

} // namespace iconos
