/*
 * Runs a dialog with exec(). While a Grabadora is installed, the dialog's object name is recorded
 * instead and the next queued action answers it; that action is moved out and popped before it
 * runs.
 */
#include "modal.h"

#include <QDialog>

namespace {
Modal::Grabadora *grabadora = nullptr;
}

void Modal::Instalar(Grabadora *g) { grabadora = g; }

int Modal::Ejecutar(QDialog &dialogo)
{
    if (grabadora) {
        grabadora->dialogos.append(dialogo.objectName());
        if (grabadora->acciones.empty())
            return QDialog::Rejected;
        auto accion = std::move(grabadora->acciones.front());
        grabadora->acciones.pop_front();
        return accion(dialogo);
    }
    return dialogo.exec();
}
