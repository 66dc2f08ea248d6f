#pragma once
#include "comun/origen.h"  // MostrarVentanaOrigen now lives with the helpers every area shares.
