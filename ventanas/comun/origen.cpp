#include "comun/origen.h"

#include "comun/estilo.h"

namespace {
QWidget *(*principal_)() = nullptr;
QWidget *(*guia_)() = nullptr;
} // namespace

QWidget *VentanaPrincipal() { return principal_ ? principal_() : nullptr; }
QWidget *VentanaGuia() { return guia_ ? guia_() : nullptr; }
void RegistrarVentanaPrincipal(QWidget *(*principal)()) { principal_ = principal; }
void RegistrarVentanaGuia(QWidget *(*guia)()) { guia_ = guia; }

QWidget *VentanaOrigen(QWidget *otra)
{
    if (DesdeAsistente && VentanaGuia())
        return VentanaGuia();
    return otra ? otra : VentanaPrincipal();
}

bool MostrarVentana(QWidget *ventana)
{
    if (!ventana)
        return false;
    // A window being shown comes up on top; one already on the screen is brought forward.
    if (ventana->isVisible())
        ventana->raise();
    else
        ventana->show();
    return true;
}

bool MostrarVentanaOrigen(QWidget *otra) { return MostrarVentana(VentanaOrigen(otra)); }
