/*
 * Keeps one high-resolution QPrinter, made on first use and shared by every caller, and the print
 * dialog, which tests can replace. Dialogo counts each request. While a test is prepared, it runs
 * the test's action, points an accepted printer at the prepared PDF file or queue, and returns the
 * prepared answer without showing QPrintDialog. QuitarPrueba restores the real dialog but leaves
 * the count.
 */
#include "impresora.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace {
std::unique_ptr<QPrinter> impresora;
bool enPrueba = false;
bool respuestaPrueba = false;
QString pdfPrueba;
QString colaPrueba;
int pedidos = 0;
std::function<void()> accionPrueba;
} // namespace

QPrinter &Impresora::Printer()
{
    if (!impresora)
        impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *impresora;
}

bool Impresora::Dialogo(QWidget *padre)
{
    ++pedidos;
    QPrinter &p = Printer();
    if (enPrueba) {
        if (accionPrueba)
            accionPrueba();
        if (respuestaPrueba && !pdfPrueba.isEmpty()) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdfPrueba);
        } else if (respuestaPrueba && !colaPrueba.isEmpty()) {
            // The file name is emptied first, since a printer with an output file name prints to
            // that file instead of the named queue.
            p.setOutputFileName(QString());
            p.setOutputFormat(QPrinter::NativeFormat);
            p.setPrinterName(colaPrueba);
        }
        return respuestaPrueba;
    }
    QPrintDialog d(&p, padre);
    return d.exec() == QDialog::Accepted;
}

void Impresora::PrepararPrueba(bool aceptar, const QString &pdf)
{
    enPrueba = true;
    respuestaPrueba = aceptar;
    pdfPrueba = pdf;
    colaPrueba.clear();
    pedidos = 0;
}

void Impresora::PrepararPruebaCola(bool aceptar, const QString &cola)
{
    PrepararPrueba(aceptar);
    colaPrueba = cola;
}

void Impresora::AlPedirDialogo(std::function<void()> accion) { accionPrueba = std::move(accion); }

void Impresora::QuitarPrueba()
{
    accionPrueba = nullptr;
    enPrueba = false;
    pdfPrueba.clear();
    colaPrueba.clear();
}

int Impresora::DialogosPedidos() { return pedidos; }
