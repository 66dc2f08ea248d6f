#pragma once
// The reports being built: their lines, their titles and their bold lines (impresion.h prints them).
#include "compartida.h"
#include "tablas.h"

#include <QString>

#include <cstdint>

// A report being built: line 0 is its title, lines 1..1500 the report.
using BufferImpresion = TablaFija<Corta<65>, 0, 1500>;
constexpr int MaxLineasImpresion = 1500;
extern Compartida<BufferImpresion> ImpLineas, ImpLineas2, ImpLineas3;
// The last line written of ImpLineas: NumImpLineas in the degrees, FP grado superior, FP básica,
// certificates and advice reports; ContImpLineas in the FP grado medio, itineraries and professions reports.
extern int NumImpLineas;
extern int ContImpLineas;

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
