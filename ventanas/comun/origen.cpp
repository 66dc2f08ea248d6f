#include "comun/origen.h"

#include "comun/estilo.h"
#include "principal/form5.h"
#include "principal/tform0.h"

void MostrarVentanaOrigen()
{
    QWidget *origen = DesdeAsistente ? static_cast<QWidget *>(Form5) : static_cast<QWidget *>(form0);
    if (origen)
        origen->show();
}
