#pragma once
// Report printing: the print buffers, the bold lines and the page layout over a grid in inches.
#include "compartida.h"
#include "tablas.h"

#include <QString>

class QImage;
class QPainter;
class QPrinter;

// A report being built: line 0 is its title, lines 1..1500 the report.
using BufferImpresion = TablaFija<Corta<65>, 0, 1500>;
constexpr int MaxLineasImpresion = 1500;
extern Compartida<BufferImpresion> ImpLineas, ImpLineas2, ImpLineas3;

// Appends a report line to ImpLineas (or to `b`) after line `i`, moving `i` on, while the buffer
// has room: past line 1500 nothing is added, `i` stays and the result is false.
bool AnadirLinea(int &i, const QString &linea);
bool AnadirLinea(BufferImpresion &b, int &i, const QString &linea);

// The report's title. Line 0 keeps its first 65 bytes like every line; the whole title is kept beside
// the buffer and is what the page header prints, as long as line 0 still holds its start (a line 0
// written directly afterwards is printed as it stands).
void PonerTituloInforme(BufferImpresion &b, const QString &titulo);
QString TituloInforme(const BufferImpresion &b);

// Lines printed in bold.
constexpr int MaxNegritas = 200;
extern TablaFija<std::int32_t, 1, MaxNegritas> NegritasImp;
extern int NumNegritas;
// Records a bold line; beyond 200 marks nothing more is recorded.
void AnotarNegrita(int linea);
bool EsNegrita(int linea);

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
