/*
 * Supplies the drawing primitives that every picture builds on. dibujar runs a painting callback
 * on an enlarged transparent canvas and then shrinks the result. forma and trazo fill or stroke a
 * path with round joins, wrapped in save/restore so the caller's pen and brush survive. The path
 * builders return shapes in the callback's own unscaled coordinates. A caller builds paths, paints
 * them with forma or trazo inside a dibujar callback, and hands the image to guardar, which writes
 * a PNG or ends the process.
 */
#include "comun.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace iconos {

// Default outline colour for forma, so most shapes get the same ink without passing it.
const QColor kTinta(0x2f, 0x35, 0x42);

// Builds the colour by parsing the text as a Qt colour name; text Qt cannot parse gives an invalid
// QColor rather than an error.
QColor col(const char *hex) { return QColor(QString::fromLatin1(hex)); }

QImage dibujar(int ancho, int alto, const std::function<void(QPainter &)> &pintar,
               int escala) {
    // Every side is escala times larger, so a 30 x 30 icon at the default escala of 4 is painted
    // on 120 x 120 pixels.
    QImage grande(ancho * escala, alto * escala, QImage::Format_ARGB32_Premultiplied);
    // A fresh QImage holds undefined pixels, so the fill makes everything the callback leaves
    // untouched come out transparent.
    grande.fill(Qt::transparent);
    {
        // The painter lives in its own block so it is destroyed, and painting ends, before the
        // image is read by scaled below.
        QPainter p(&grande);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The callback works in final-size units: a point at (15, 15) lands at (60, 60) on a 4x
        // canvas.
        p.scale(escala, escala);
        pintar(p);
    }
    // The smooth reduction blends each escala x escala block into one pixel, which gives the
    // anti-aliased edges; IgnoreAspectRatio keeps the exact requested size.
    QImage final = grande.scaled(ancho, alto, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    return final.convertToFormat(QImage::Format_ARGB32);
}

void forma(QPainter &p, const QPainterPath &camino, const QColor &relleno,
           const QColor &linea, qreal grosor) {
    p.save();
    p.setBrush(relleno);
    // A width of zero or less turns the outline off, and the outline colour is then ignored.
    if (grosor > 0) {
        QPen pluma(linea, grosor);
        pluma.setJoinStyle(Qt::RoundJoin);
        pluma.setCapStyle(Qt::RoundCap);
        p.setPen(pluma);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawPath(camino);
    p.restore();
}

void trazo(QPainter &p, const QPainterPath &camino, const QColor &color, qreal grosor) {
    p.save();
    QPen pluma(color, grosor);
    pluma.setJoinStyle(Qt::RoundJoin);
    pluma.setCapStyle(Qt::RoundCap);
    p.setPen(pluma);
    p.setBrush(Qt::NoBrush);
    p.drawPath(camino);
    p.restore();
}

void linea(QPainter &p, QPointF a, QPointF b, const QColor &color, qreal grosor) {
    QPainterPath c;
    c.moveTo(a);
    c.lineTo(b);
    trazo(p, c, color, grosor);
}

QPainterPath poligono(std::initializer_list<QPointF> puntos) {
    QPainterPath c;
    bool primero = true;
    for (const QPointF &q : puntos) {
        if (primero) c.moveTo(q); else c.lineTo(q);
        primero = false;
    }
    // Closing joins the last point back to the first; an empty list gives an empty path.
    c.closeSubpath();
    return c;
}

QPainterPath rectangulo(qreal x, qreal y, qreal w, qreal h, qreal radio) {
    QPainterPath c;
    // The radius is in the same units as the rectangle, and a radius of 0 or less gives square
    // corners.
    if (radio > 0) c.addRoundedRect(QRectF(x, y, w, h), radio, radio);
    else c.addRect(QRectF(x, y, w, h));
    return c;
}

QPainterPath elipse(qreal cx, qreal cy, qreal rx, qreal ry) {
    QPainterPath c;
    c.addEllipse(QPointF(cx, cy), rx, ry);
    return c;
}

QPainterPath circulo(qreal cx, qreal cy, qreal r) { return elipse(cx, cy, r, r); }

QPainterPath corazon(qreal cx, qreal cy, qreal s) {
    QPainterPath c;
    // The heart is 2s wide and runs from cy - 0.9s at the lobe tops down to its tip at cy + s; it
    // starts and ends at the notch at cy - 0.25s.
    c.moveTo(cx, cy - 0.25 * s);
    c.cubicTo(cx - 0.1 * s, cy - 0.9 * s, cx - 1.0 * s, cy - 0.8 * s, cx - 1.0 * s, cy - 0.15 * s);
    c.cubicTo(cx - 1.0 * s, cy + 0.35 * s, cx - 0.4 * s, cy + 0.6 * s, cx, cy + s);
    c.cubicTo(cx + 0.4 * s, cy + 0.6 * s, cx + 1.0 * s, cy + 0.35 * s, cx + 1.0 * s, cy - 0.15 * s);
    c.cubicTo(cx + 1.0 * s, cy - 0.8 * s, cx + 0.1 * s, cy - 0.9 * s, cx, cy - 0.25 * s);
    c.closeSubpath();
    return c;
}

QPainterPath engranaje(qreal cx, qreal cy, qreal exterior, qreal interior, int dientes,
                       qreal agujero) {
    QPolygonF pol;
    // Angle taken by each tooth and its gap; with 9 teeth it is 40 degrees.
    const qreal paso = 2 * M_PI / dientes;
    for (int i = 0; i < dientes; ++i) {
        const qreal a = paso * i;
        // Each tooth is 60% of the step wide at the inner radius and 36% at the outer one, so it
        // tapers. With 9 teeth that is plus or minus 12 degrees at the base, 7.2 at the tip, and a
        // 16 degree gap between teeth.
        const qreal base = paso * 0.30, cima = paso * 0.18;
        pol << QPointF(cx + interior * std::cos(a - base), cy + interior * std::sin(a - base))
            << QPointF(cx + exterior * std::cos(a - cima), cy + exterior * std::sin(a - cima))
            << QPointF(cx + exterior * std::cos(a + cima), cy + exterior * std::sin(a + cima))
            << QPointF(cx + interior * std::cos(a + base), cy + interior * std::sin(a + base));
    }
    QPainterPath c;
    c.addPolygon(pol);
    c.closeSubpath();
    // A positive agujero punches a round hole through the centre, so the hole is really
    // transparent.
    if (agujero > 0) c = c.subtracted(circulo(cx, cy, agujero));
    return c;
}

QPainterPath estrella(qreal cx, qreal cy, qreal exterior, qreal interior, int puntas,
                      qreal giro) {
    QPolygonF pol;
    for (int i = 0; i < 2 * puntas; ++i) {
        // Points alternate between exterior and interior every pi / puntas radians. They start at
        // -pi/2, straight up because y grows downward, and giro rotates the whole star; with 5
        // points the step is 36 degrees.
        const qreal a = giro - M_PI / 2 + M_PI * i / puntas;
        const qreal r = (i % 2 == 0) ? exterior : interior;
        pol << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    QPainterPath c;
    c.addPolygon(pol);
    c.closeSubpath();
    return c;
}

void guardar(const QImage &imagen, const QString &ruta) {
    // Creates the target folder and any missing parents first, so writing into a new folder does
    // not fail.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QImageWriter escritor(ruta, "png");
    escritor.setCompression(100); // PNG: 0..100, 100 = smallest file
    // On failure it prints the path and Qt's reason, then ends the whole program with status 1.
    if (!escritor.write(imagen)) {
        std::fprintf(stderr, "no se puede escribir %s: %s\n", qPrintable(ruta),
                     qPrintable(escritor.errorString()));
        std::exit(1);
    }
}

} // namespace iconos
