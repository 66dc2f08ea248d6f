#include "comun/origen.h"

#include "comun/estilo.h"
#include "principal/form5.h"
#include "principal/tform0.h"

QWidget *VentanaOrigen(QWidget *otra)
{
    if (DesdeAsistente && Form5)
        return Form5;
    return otra ? otra : static_cast<QWidget *>(form0);
}

bool MostrarVentanaOrigen(QWidget *otra)
{
    QWidget *origen = VentanaOrigen(otra);
    if (!origen)
        return false;
    // A window being shown comes up on top; one already on the screen is brought forward.
    if (origen->isVisible())
        origen->raise();
    else
        origen->show();
    return true;
}
