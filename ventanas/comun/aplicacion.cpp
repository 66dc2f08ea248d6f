/*
 * Keeps a file-wide flag recording a requested end alongside Qt's quit, and stops the timers of
 * every top-level window and of all their descendants.
 */
#include "aplicacion.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
bool terminacionPedida = false;
}

void TerminarAplicacion()
{
    terminacionPedida = true;
    QCoreApplication::quit();
}

bool TerminacionPedida() { return terminacionPedida; }
void AnularTerminacion() { terminacionPedida = false; }

void PararTemporizadores()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        for (QTimer *t : w->findChildren<QTimer *>())
            t->stop();
}
