// The two arrow buttons of the professions window, drawn like the list icons: a flat
// shape with the shared ink outline on a round light badge. Next points right in
// green, back points left in orange, so the two never look alike at a glance.

#include "flechas_profe.h"

#include "comun.h"

namespace iconos {

QImage flechaProfe(bool adelante) {
    return dibujar(40, 40, [adelante](QPainter &p) {
        forma(p, circulo(20, 20, 18), col("#fff7e0"), kTinta, 1.2);
        // The arrow pointing right; mirrored for back.
        if (!adelante) {
            p.translate(40, 0);
            p.scale(-1, 1);
        }
        forma(p, poligono({{8, 16}, {20, 16}, {20, 9}, {32, 20}, {20, 31}, {20, 24}, {8, 24}}),
              adelante ? col("#3fae49") : col("#f08a24"), kTinta, 1.3);
        linea(p, {10, 18}, {21, 18}, col("#ffffff"), 1.0);
    });
}

} // namespace iconos
