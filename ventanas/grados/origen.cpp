#include "origen.h"

#include "comun/estilo.h"
#include "principal/tform0.h"

#include <QApplication>
#include <QWidget>

void MostrarVentanaOrigen()
{
    if (!DesdeAsistente) {
        if (form0)
            form0->show();
        return;
    }
    // The guide window is found by its instance name.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form5"))
            w->show();
}
