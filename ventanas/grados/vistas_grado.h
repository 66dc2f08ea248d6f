#pragma once
// State and helpers of the degrees window's views of a degree (its universities with cut-off
// marks, its double degrees, its profile, its requirements) and of the universities-by-community
// and double-degree lists.
//
// Lines of the views carry their drawing in their first character: "-" a heading, "<" an item
// drawn with a small icon (the "<" is not shown), anything else plain text.
#include "tablas.h"

#include <QString>

#include <cstdint>

class QTableWidget;
class QTextEdit;

// ---- Lists by community -------------------------------------------------------------------------
constexpr int MaxUniversidadesComunidad = 40;
constexpr int MaxNumeroLugar = 255;
// The "lugar" line (university) shown in each row of the community's list.
extern TablaFija<std::uint8_t, 1, MaxUniversidadesComunidad> LugarFila;
// Number of university rows of the community's list (0 when it shows the no-universities row).
extern int NumFilasLugar;
extern int UniversidadSel;  // the university whose degrees were listed last
// The degree shown in each row of the double-degrees list (0 for a branch heading).
extern TablaFija<std::int32_t, 1, 350> GradoFilaDobles;
// The degree shown in each row of the marks grid: row r is entry r + 1 (0 for other rows).
constexpr int MaxFilasNotas = 1500;
extern TablaFija<std::int32_t, 1, MaxFilasNotas> CodigoFila;

// ---- Views of a degree ------------------------------------------------------------------------------
extern int CodigoRejilla;      // the degree picked in the marks grid that the next view shows

// The requirements of degree `d` (none for 0) into Listado after line `i`: the cut-off comment,
// the branch, the subjects that weigh and the recommended ones, with the advice lines when
// `consejos`. Returns the last line written.
int LineasRequisitos(int d, int i, bool consejos);

// A cut-off mark in tenths written in 4 characters: right-aligned in 3 with a comma before the
// last digit (52 -> " 5,2", 105 -> "10,5"); 10, a university without a published mark, is "  - ".
QString TextoNota(int nota);
// The "carrenue" line under which university `universidad` offers degree `grado`; 0 when none.
int NombreLocal(int grado, int universidad);
// A university's item line of the universities view: "<", its name and the mark text, the name cut
// so that the whole line fits the 60 bytes of a list line.
QString LineaUniversidad(int universidad, int nota);
// Exactly n characters: cut, or filled with spaces.
QString AjustarCaracteres(const QString &texto, int n);
// The longest start of the text that fits in `bytes` bytes of UTF-8.
QString CortarBytes(const QString &texto, int bytes);
// A line of "otros" or of its text blocks that starts with "-" and a letter is a heading (shown in
// bold without the "-"); "- " starts an item of a list, shown as it stands.
bool EsCabeceraOtros(const QString &linea);
// An "otros" line as its row of the other-studies list shows it: a row of a page of the outside
// directory ("  1".."  3" in front) without its code, a heading without its "-"; any other line as it
// stands.
QString TextoFilaOtros(const QString &linea);
// Sets the text of a grid cell, creating the cell when needed.
void PonerCelda(QTableWidget *rejilla, int fila, int columna, const QString &texto);

// The three comments on the cut-off marks of a degree. Counted marks are those above 1,1; without
// any, no comment applies.
struct AnalisisNotas {
    int contadas = 0;
    double media = 0;          // in tenths
    bool baja = false;         // average below 6,0
    bool alta = false;         // average 6,0 or more
    bool algunasAltas = false; // below 6,0 but some marks above 6,0 and over 20 % above 5,0
};
AnalisisNotas AnalizarNotasCorte(int grado);

// The requirements of degree `d` (1..MaxGrados) as its requirements view lists them, up to the
// closing advice on the subjects, each line as a list line holds it; the titles catalogue shows
// these lines. None for another number.
QStringList RequisitosGrado(int d);

// Gives every occurrence of `palabra` from the selection start on (any case) the font at the
// selection start in bold red, moving the selection start past each one.
void ResaltarPalabra(QTextEdit *memo, const QString &palabra);

// The profile block of a degree in "grados.txt" (lines already read, Latin-1): the lines two below
// the first line holding "<<" + the code in 3 characters, up to the next line holding "<<", without
// the lines that begin with "<<", in UTF-8. Empty when the key or the end is missing.
QStringList BloquePerfil(const QList<QByteArray> &lineas, int codigo);
