// The pictures the generator makes.
#pragma once

#include "comun.h"

#include <QList>

namespace iconos {

constexpr int kIconosLista = 44;   // entries of `ImageListIconos`
constexpr int kIconosRamas = 7;    // entries of `ImageListRamas`
constexpr int kIconosPequenos = 6; // entries of the degrees window's `ImageList1`
constexpr int kFotogramasAnda = 8; // walker: 0-5 walking, 6-7 stopping
constexpr int kFotogramasPuerta = 5;

QImage iconoLista(int n);       // 30 x 30
QImage iconoRama(int n);        // 40 x 40
QImage iconoPequeno(int n);     // 16 x 16
QImage fotogramaAnda(int n);    // 56 x 168
QImage fotogramaPuerta(int n);  // 56 x 168
QImage bocadillo();             // 195 x 140
QImage bienvenida();            // 500 x 500
QImage flechaContinuar();       // 48 x 32
QImage iconoPrograma();         // 256 x 256

// The list and branch icons drawn on a painter in their own 30 x 30 and 40 x 40 spaces, for
// pictures that reuse their symbols.
void pintarIconoLista(QPainter &p, int n);
void pintarIconoRama(QPainter &p, int n);

// The pictures of the LOMCE window: file name (without ".png") and picture.
struct DibujoLomce {
    QString nombre;
    QImage imagen;
};
QList<DibujoLomce> dibujosLomce();

// The student seen from the front, waving; feet at `suelo`, used by the walker's
// last frame and by the welcome picture.
void alumnoDeFrente(QPainter &p, qreal centroX, qreal suelo, qreal escala);

// The welcome picture's signpost board (26 high, `largo` long from its post side at (x, y), turned
// by `giro` degrees) with a white symbol: 0 mortarboard, 1 gear, 2 briefcase; and its compass rose.
void flechaCamino(QPainter &p, qreal x, qreal y, qreal largo, bool derecha, qreal giro,
                  const QColor &color, int simbolo);
void rosaVientos(QPainter &p, qreal x, qreal y, qreal r);

} // namespace iconos
