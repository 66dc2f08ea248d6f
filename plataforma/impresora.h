#pragma once
// The shared printer and its print dialog.
// Windows ask the dialog first and print only when it is accepted. Tests replace the dialog by a
// prepared answer and send the pages to a PDF file.
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

class Impresora {
public:
    // The one printer of the program (high resolution).
    static QPrinter &Printer();
    // Shows the print dialog; true when the user accepts it.
    static bool Dialogo(QWidget *padre = nullptr);

    // Test seam: while prepared, the dialog is not shown; it answers `aceptar` and, when accepted,
    // the printer writes to the PDF file `pdf`. Every dialog asked is counted.
    static void PrepararPrueba(bool aceptar, const QString &pdf = QString());
    // As above, but an accepted dialog sends the pages to the named printer queue.
    static void PrepararPruebaCola(bool aceptar, const QString &cola);
    static void QuitarPrueba();
    // Test seam: called while a prepared dialog is asked, as if it were open (until QuitarPrueba).
    static void AlPedirDialogo(std::function<void()> accion);
    static int DialogosPedidos();
};
