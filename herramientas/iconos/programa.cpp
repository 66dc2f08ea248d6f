// The programs' icon (256 x 256): the welcome picture's signpost on a rounded tile of sky and
// hill, its three boards pointing to university, vocational training and work, and the compass
// rose at the lower left. Bold shapes and few of them, so that it still reads at 48 and 32 pixels
// on a desktop or in a menu. Transparent outside the tile.

#include "piezas.h"

#include <QLinearGradient>

namespace iconos {

QImage iconoPrograma() {
    return dibujar(256, 256, [](QPainter &p) {
        p.scale(2, 2); // drawn in a 128 x 128 space: the welcome picture's boards keep their size
        const QPainterPath azulejo = rectangulo(6, 5, 116, 116, 24);
        // soft shadow under the tile
        forma(p, rectangulo(8, 8, 116, 116, 24), QColor(0, 0, 0, 50), kTinta, 0);

        p.save();
        p.setClipPath(azulejo);
        QLinearGradient cielo(0, 5, 0, 100);
        cielo.setColorAt(0, col("#6fc0fb"));
        cielo.setColorAt(1, col("#e6f6ff"));
        p.fillRect(QRectF(0, 0, 128, 128), cielo);
        forma(p, circulo(100, 27, 11), col("#ffd54a"), col("#f4b400"), 1.6);
        QPainterPath colina;
        colina.moveTo(0, 100);
        colina.cubicTo(40, 86, 90, 88, 128, 98);
        colina.lineTo(128, 128);
        colina.lineTo(0, 128);
        colina.closeSubpath();
        forma(p, colina, col("#7cc14f"), kTinta, 1.4);
        // the post and its boards
        forma(p, rectangulo(59, 14, 10, 112, 2), col("#9c6430"), kTinta, 1.6);
        forma(p, elipse(64, 14.5, 5, 2), col("#7a4a22"), kTinta, 0);
        flechaCamino(p, 59, 34, 50, false, 6, col("#2f80ed"), 0);
        flechaCamino(p, 69, 62, 50, true, -5, col("#e67e22"), 1);
        flechaCamino(p, 69, 92, 48, true, 4, col("#2fa58f"), 2);
        p.restore();

        trazo(p, azulejo, kTinta, 2.4);
        rosaVientos(p, 31, 94, 21);
    });
}

} // namespace iconos
