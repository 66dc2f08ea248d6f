// Pictures of the questionnaires' windows.

#include "piezas.h"

namespace iconos {

// The forward arrow of the button that goes on after the short test: a broad arrow pointing right,
// in the blue of the list icons' outlines with a lighter top half, over a soft shadow.
QImage flechaContinuar() {
    return dibujar(48, 32, [](QPainter &p) {
        auto flecha = [](qreal dx, qreal dy) {
            return poligono({{4 + dx, 11 + dy}, {27 + dx, 11 + dy}, {27 + dx, 3.5 + dy}, {44 + dx, 16 + dy},
                             {27 + dx, 28.5 + dy}, {27 + dx, 21 + dy}, {4 + dx, 21 + dy}});
        };
        forma(p, flecha(1.5, 1.5), QColor(0, 0, 0, 60), QColor(0, 0, 0, 0), 0);
        forma(p, flecha(0, 0), col("#2d7be0"), kTinta, 1.2);
        // light on the upper half
        forma(p, poligono({{5.5, 12.5}, {28.5, 12.5}, {28.5, 6.5}, {41.5, 16}, {5.5, 16}}), col("#7fb6f5"),
              kTinta, 0);
    });
}

} // namespace iconos
