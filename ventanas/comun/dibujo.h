#pragma once
// Drawing helpers shared by the windows.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRect>

class Imagen;
class Lienzo;
class QPainter;
class QWidget;

// The icon of a picture file (a resource), decoded when it is first painted: only the file's header
// is read now, for the picture's size. A missing or unreadable file gives a null icon.
QIcon IconoDiferido(const QString &ruta);

// Tiles the picture over the whole image control, from its top-left corner: columns at
// x = 0, w, 2w ... and rows at y = 0, h, 2h ... while inside; the last ones are clipped.
// The control's canvas is made the control's size first.
void PintarMosaico(Imagen *control, const QImage &dibujo);
void PintarMosaico(Lienzo &lienzo, const QImage &dibujo);

// Vertical gradient over the rectangle (right and bottom edges excluded): line y gets, in each of
// red, green and blue, inicio + round((y - top) * (fin - inicio) / (bottom - top)).
void Degradado(Lienzo &lienzo, const QRect &r, const QColor &inicio, const QColor &fin);
void Degradado(QPainter &p, const QRect &r, const QColor &inicio, const QColor &fin);

// The frame of a full-screen window: the top strip at (0, 0), 1024 x 33, and the two side strips,
// 16 x 735, below it at the left (x 0) and right (x 1008) edges, made on `padre` in that order.
void CrearMarco(QWidget *padre, Imagen *&arriba, Imagen *&izquierda, Imagen *&derecha);
// The house style's frame sizes: the top strip 1024 x 33 at (0, 0); the side strips 768 high, the left
// one at x 0 and the right one at 1024 minus its width, both keeping their top.
void AjustarMarco(Imagen *arriba, Imagen *izquierda, Imagen *derecha);
// The frame pictures: the top strip shows BmpMarcoAr; each side strip is tiled with the picture given
// for it (the windows name the two copies of "marco", BmpMarcoIzq and BmpMarcoDer, each its own way).
void PintarMarco(Imagen *arriba, Imagen *izquierda, const QImage &dibujoIzquierda, Imagen *derecha,
                 const QImage &dibujoDerecha);
