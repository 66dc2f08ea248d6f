#pragma once
// Unrolling of a window's detail panel: shown with height 0, it grows by PasoPanel pixels at every
// tick of the window's TimerSlide (30 ms) up to the first multiple of the step that is not below
// the height it had when the unrolling started. Each window that has the slider keeps one state.
class QTimer;
class QWidget;

struct EstadoDespliegue {
    int AltoPanelFinal = 0;   // target height
    int AltoPanelActual = 0;  // height given at the next tick
    int PasoPanel = 10;
};

constexpr int IntervaloSlide = 30;

// modo 0: the panel is hidden (the timer is left as it is); modo 1: the panel is shown and the
// unrolling starts from height 0 towards its current height, or towards the target of an
// unrolling that is still under way; a window that scrolls brings the whole unrolled panel into view.
void DesplegarPanel(EstadoDespliegue &estado, QTimer *timerSlide, QWidget *panel, int modo);
// One tick: the window's detail panel gets the current height, then the height grows, or the
// timer stops once the target is reached.
void TimerSlideTimer(EstadoDespliegue &estado, QTimer *timerSlide, QWidget *panelDetalle);
