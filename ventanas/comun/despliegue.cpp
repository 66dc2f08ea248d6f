#include "despliegue.h"

#include <QTimer>
#include <QWidget>

void DesplegarPanel(EstadoDespliegue &estado, QTimer *timerSlide, QWidget *panel, int modo)
{
    if (modo == 0) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    estado.AltoPanelFinal = panel->height();
    estado.PasoPanel = 10;
    estado.AltoPanelActual = 0;
    timerSlide->setInterval(IntervaloSlide);
    timerSlide->start();
}

void TimerSlideTimer(EstadoDespliegue &estado, QTimer *timerSlide, QWidget *panelDetalle)
{
    panelDetalle->resize(panelDetalle->width(), estado.AltoPanelActual);
    if (estado.AltoPanelActual < estado.AltoPanelFinal) {
        estado.AltoPanelActual += estado.PasoPanel;
    } else {
        timerSlide->stop();
        estado.AltoPanelActual = 0;
    }
}
