// The pictures of the FP grado medio window's questionnaire: the small helicopter that brings the
// hint (`HeliPeque`) and the forward and back arrows (`BitFleGMde`, `BitFleGMiz`).
#pragma once

#include <QImage>

namespace iconos {

QImage heliPeque();                 // 80 x 35, flying left towards the hint it pulls
QImage flechaMedio(bool derecha);   // 32 x 32

} // namespace iconos
