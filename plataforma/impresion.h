#pragma once
// Report printing: the page layout over a grid in inches, and the reports of informe.h printed with it.
#include "informe.h"

#include <QString>

class QImage;
class QPainter;
class QPrinter;

// ---- Page layout -----------------------------------------------------------------------------
extern int ImpAnchoPagina, ImpAltoPagina, ImpPuntosX, ImpPuntosY;
extern double ImpEscalaX, ImpEscalaY;
extern int ImpColumnas, ImpFilas, ImpPosX, ImpPosY;

// The canvas of the document being printed (valid between the start and the end of a report).
QPainter *LienzoImpresion();

void IniciaImpresion(int columnas, int filas, double escala);
void ImpPulgadasAPixels(double x, double y, int &px, int &py);
void ImpMueveA(double x, double y);
void ImpVeACelda(int columna, int fila);
void ImpRectangulo(double x1, double y1, double x2, double y2);
void ImpElipse(double x1, double y1, double x2, double y2);
void ImpEscribe(const QString &texto);
void ImpEscribeCentrado(const QString &texto);
void ImpEscribeDerecha(const QString &texto);
void ImpDibujaImagen(const QImage &imagen, double x, double y, double w, double h);

// ---- Reports ---------------------------------------------------------------------------------
constexpr const char *TituloTrabajoImpresion = "el Rumbora";
// Lines n + 1.. of the buffer are emptied first; empty lines at the end of the report are not printed
// (they never open a page). False, after the house message "Lo siento. No puedo imprimir." (with the
// file's path when printing to a file), when the printer could not begin the document.
// ImprimirTexto keeps a heading (a bold line, or a run of them) on the page of the first line under it.
bool ImprimirTexto(BufferImpresion &b, int n, bool fija, int tamano);
bool ImprimirTresColumnas(BufferImpresion &b, int n, bool fija);
void CabeceraImpresion(const QString &centro, const QString &titulo);
void CabeceraImpresionPagina(const QString &centro, const QString &titulo, int pagina);
