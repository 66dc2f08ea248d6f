// The small helicopter of the grado medio questionnaire, a sibling of the data folder's "heli.bmp"
// (yellow cabin, orange tail, navy rotor and skids) on a transparent ground; it flies to the left,
// pulling the hint that slides in from the right. The two step arrows are drawn like the list
// icons and the itineraries window's forward arrow: blue, with the shared ink outline.

#include "medio.h"

#include "comun.h"

namespace iconos {

QImage heliPeque() {
    return dibujar(80, 35, [](QPainter &p) {
        // Drawn facing right, then mirrored: it flies to the left.
        p.translate(80, 0);
        p.scale(-1, 1);
        const QColor marino = col("#1f3f6e");
        // Tail boom and tail rotor.
        forma(p, poligono({{34, 14}, {9, 12}, {9, 17}, {34, 22}}), col("#e58a3f"), kTinta, 0.8);
        forma(p, rectangulo(4, 6, 4, 16, 2), marino, kTinta, 0);
        forma(p, elipse(6, 14, 4.5, 9), QColor(31, 63, 110, 70), kTinta, 0);
        // Skids.
        linea(p, {30, 32}, {66, 32}, marino, 2);
        linea(p, {37, 27}, {35, 32}, marino, 2);
        linea(p, {57, 27}, {59, 32}, marino, 2);
        linea(p, {66, 32}, {70, 28}, marino, 2);
        // Cabin and its window at the front.
        forma(p, elipse(50, 18.5, 22, 11), col("#f6c445"), kTinta, 1.0);
        forma(p, poligono({{56, 10}, {66, 12}, {71, 19}, {58, 19}}), col("#9ed0f5"), kTinta, 0.8);
        forma(p, rectangulo(36, 19, 16, 3, 1.5), col("#e2603a"), kTinta, 0);
        // Rotor mast and blades.
        forma(p, rectangulo(48, 3, 4, 5, 1), marino, kTinta, 0);
        forma(p, rectangulo(24, 1.5, 52, 3, 1.5), marino, kTinta, 0);
    });
}

QImage flechaMedio(bool derecha) {
    return dibujar(32, 32, [derecha](QPainter &p) {
        if (!derecha) {
            p.translate(32, 0);
            p.scale(-1, 1);
        }
        auto flecha = [](qreal dx, qreal dy) {
            return poligono({{3 + dx, 11 + dy}, {16 + dx, 11 + dy}, {16 + dx, 4 + dy}, {29 + dx, 16 + dy},
                             {16 + dx, 28 + dy}, {16 + dx, 21 + dy}, {3 + dx, 21 + dy}});
        };
        forma(p, flecha(1.2, 1.2), QColor(0, 0, 0, 60), QColor(0, 0, 0, 0), 0);
        forma(p, flecha(0, 0), col("#2d7be0"), kTinta, 1.2);
        // Light on the upper half.
        forma(p, poligono({{4.5, 12.5}, {17.5, 12.5}, {17.5, 7.5}, {26.5, 16}, {4.5, 16}}), col("#7fb6f5"), kTinta, 0);
    });
}

} // namespace iconos
