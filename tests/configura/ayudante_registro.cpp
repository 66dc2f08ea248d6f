// Helper of the write-protected record test (run as an unprivileged user when the tests run as
// root): starts the configurator's window on a program folder, presses "OK" and prints what it saw.
#include "arranque.h"
#include "avisos.h"
#include "configura.h"
#include "etiqueta_sombreada.h"
#include "install.h"
#include "modal.h"
#include "ventana.h"

#include <QApplication>
#include <QTextEdit>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    AvisosGrabados avisos;
    ModalGrabado modal;
    modal.g.acciones.push_back([](QDialog &) {
        std::printf("ventana:%s\n", FormVentana->explica->toPlainText().toUtf8().constData());
        return 1;
    });
    if (!CrearVentanas({}, QString::fromLocal8Bit(argv[1])))
        return 3;
    std::printf("soloLectura:%d\n", FicherosSoloLectura ? 1 : 0);
    std::printf("centro:%s\n", form1->LabelCentro->text().toUtf8().constData());
    form1->eusClick();
    form1->ButtonGrabarClick();
    for (const QString &m : avisos.mensajes())
        std::printf("mensaje:%s\n", m.toUtf8().constData());
    DestruirVentanas();
    return 0;
}
