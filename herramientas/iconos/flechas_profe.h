// The arrows of the professions window: back (`BotFraRet`) and next (`BotFraSig`).
#pragma once

#include <QImage>

namespace iconos {

QImage flechaProfe(bool adelante);  // 40 x 40

} // namespace iconos
