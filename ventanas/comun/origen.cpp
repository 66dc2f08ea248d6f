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
    origen->show();
    origen->raise();
    return true;
}
