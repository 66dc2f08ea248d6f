#pragma once
// Drawing helpers shared by the windows.
#include <QColor>
#include <QImage>
#include <QRect>

class Imagen;
class Lienzo;
class QPainter;

// Tiles the picture over the whole image control, from its top-left corner: columns at
// x = 0, w, 2w ... and rows at y = 0, h, 2h ... while inside; the last ones are clipped.
// The control's canvas is made the control's size first.
void PintarMosaico(Imagen *control, const QImage &dibujo);
void PintarMosaico(Lienzo &lienzo, const QImage &dibujo);

// Vertical gradient over the rectangle (right and bottom edges excluded): line y gets, in each of
// red, green and blue, inicio + round((y - top) * (fin - inicio) / (bottom - top)).
void Degradado(Lienzo &lienzo, const QRect &r, const QColor &inicio, const QColor &fin);
void Degradado(QPainter &p, const QRect &r, const QColor &inicio, const QColor &fin);
