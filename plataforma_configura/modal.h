#pragma once
// Showing a dialog window modally. Tests replace the modal loop: the dialog is left filled in
// and a prepared action answers it (types into it, presses its buttons) instead of a user.
#include <deque>
#include <functional>

#include <QStringList>

class QDialog;

class Modal {
public:
    // Runs the dialog modally; its result code (QDialog::Accepted, Rejected or a done() value).
    static int Ejecutar(QDialog &dialogo);

    // While a recorder is installed the dialog is not shown: its object name is recorded and
    // the next prepared action is run on it; the result is the action's answer
    // (QDialog::Rejected when no action is left).
    struct Grabadora {
        QStringList dialogos;
        std::deque<std::function<int(QDialog &)>> acciones;
    };
    static void Instalar(Grabadora *g);
};

class ModalGrabado {
public:
    ModalGrabado() { Modal::Instalar(&g); }
    ~ModalGrabado() { Modal::Instalar(nullptr); }
    Modal::Grabadora g;
};
