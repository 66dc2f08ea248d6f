// Shared drawing helpers of the pictures generator.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <functional>
#include <initializer_list>

namespace iconos {

// Colour from "#rrggbb" or "#aarrggbb".
QColor col(const char *hex);

// Outline colour shared by every picture, so that they all look of one hand.
extern const QColor kTinta;

// Draws at `escala` times the final size on a transparent canvas, then reduces
// with area averaging: clean anti-aliased edges, same bytes on every run.
QImage dibujar(int ancho, int alto, const std::function<void(QPainter &)> &pintar,
               int escala = 4);

// Fill a path and stroke its outline (width 0 = no outline).
void forma(QPainter &p, const QPainterPath &camino, const QColor &relleno,
           const QColor &linea = kTinta, qreal grosor = 1.0);

// Stroke only (round caps and joins).
void trazo(QPainter &p, const QPainterPath &camino, const QColor &linea, qreal grosor);
void linea(QPainter &p, QPointF a, QPointF b, const QColor &color, qreal grosor);

QPainterPath poligono(std::initializer_list<QPointF> puntos);
QPainterPath rectangulo(qreal x, qreal y, qreal w, qreal h, qreal radio = 0);
QPainterPath elipse(qreal cx, qreal cy, qreal rx, qreal ry);
QPainterPath circulo(qreal cx, qreal cy, qreal r);
QPainterPath corazon(qreal cx, qreal cy, qreal s);
QPainterPath engranaje(qreal cx, qreal cy, qreal exterior, qreal interior, int dientes,
                       qreal agujero);
QPainterPath estrella(qreal cx, qreal cy, qreal exterior, qreal interior, int puntas,
                      qreal giro = 0);

// Writes a PNG; stops the program with a message when it cannot.
void guardar(const QImage &imagen, const QString &ruta);

} // namespace iconos
