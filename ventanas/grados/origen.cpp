#include "origen.h"

#include "comun/estilo.h"

#include <QApplication>
#include <QWidget>

namespace {
QWidget *VentanaLlamada(const QString &nombre)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre)
            return w;
    return nullptr;
}
} // namespace

void MostrarVentanaOrigen()
{
    QWidget *destino = VentanaLlamada(DesdeAsistente ? QStringLiteral("Form5") : QStringLiteral("form0"));
    if (destino)
        destino->show();
}
