/*
 * Serves the program's icon from a compiled-in resource, registering that resource before any
 * accessor reads it.
 */
#include "icono_programa.h"

#include <QFile>

// Resources compiled into a static library must be registered by hand.
static void IniciarRecursoIcono() { Q_INIT_RESOURCE(icono); }

namespace {
const QString kRecurso = QStringLiteral(":/plataforma/imagenes/rumbora.png");

void Iniciar()
{
    // A function-local static is initialised once, even with concurrent callers, so registration
    // happens a single time.
    static const bool hecho = [] {
        IniciarRecursoIcono();
        return true;
    }();
    (void)hecho;
}
} // namespace

QByteArray IconoPrograma::Png()
{
    Iniciar();
    QFile f(kRecurso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QIcon IconoPrograma::Icono()
{
    Iniciar();
    return QIcon(kRecurso);
}

QString IconoPrograma::Recurso() { return kRecurso; }
