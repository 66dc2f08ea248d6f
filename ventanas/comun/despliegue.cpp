#include "despliegue.h"
#include "estilo.h"

#include <QTimer>
#include <QWidget>

void DesplegarPanel(EstadoDespliegue &estado, QTimer *timerSlide, QWidget *panel, int modo)
{
    if (modo == 0) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    // An unrolling that starts again before the last one ended keeps the last one's target: the
    // panel's height is then only as far as that unrolling got.
    if (!timerSlide->isActive())
        estado.AltoPanelFinal = panel->height();
    estado.PasoPanel = 10;
    estado.AltoPanelActual = 0;
    // On a window that scrolls, the panel shows whole as it unrolls.
    MostrarControl(panel, estado.AltoPanelFinal);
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
