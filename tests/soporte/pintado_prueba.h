#pragma once
// Waiting, in a test, for what a window does once it has been painted (a question it asks as it
// opens): the window is shown when hidden and the event loop runs until the action has run.
#include "comun/animacion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

// True when no action waits for `ventana`'s painting any more. The limit is one only a hang reaches.
inline bool EsperarTrasPintar(QWidget *ventana)
{
    if (EsperaPintado(ventana) && !ventana->isVisible())
        ventana->show();
    QElapsedTimer t;
    t.start();
    while (EsperaPintado(ventana) && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !EsperaPintado(ventana);
}
