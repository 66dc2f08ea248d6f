#include "recursos.h"

#include <QtGlobal>

// Resources compiled into a static library must be registered by hand.
static void IniciarQrc() { Q_INIT_RESOURCE(principal); }

void IniciarRecursosPrincipal()
{
    static bool hecho = false;
    if (!hecho) {
        IniciarQrc();
        hecho = true;
    }
}
