#pragma once
// Readers of the list files of the data folder: each fills one fixed table.
// A file that cannot be opened is reported ("Faltan ficheros (...)"), sets ErrorDatos and leaves
// the table and its count as they were. Lines beyond a table's capacity are ignored.
#include "tablas.h"

#include <QString>

void CargarLista(const QString &ruta, TablaLineas &tabla, int &num, int ancho);
void CargarLista75(const QString &ruta, TablaLineas75 &tabla, int &num, int ancho);
void CargarListaSimple(const QString &ruta, TablaLineas &tabla, int &num, int ancho);
void CargarLista90(const QString &ruta, TablaLineas90 &tabla, int &num, int ancho);
void CargarCabeceras(const QString &ruta, TablaLineas &tabla, int &num, int ancho, TablaCabeceras &lineas);
void CargarTexto100(const QString &ruta, TablaTextos100 &tabla, int &num, int ancho);
void CargarCarrerasNuevas(const QString &ruta, int &num);
void CargarAsignaturas(const QString &ruta, TablaAsignaturas &tabla, int esperados);
void CargarAsignaturasOtras(const QString &ruta, int numero);
// The rule of a subjects file read by CargarAsignaturas ("asignafp", "asignagm", "asignaba"; its
// content as read), against its title list: in the block of each title (a line of `titulos` that is
// not a heading, "-"), lines 1..5 (what the title prepares for) and 6..25 (its modules) each end in
// blank padding but hold no blank line between two written ones, which would show as an empty row
// inside the list. A heading's block may hold anything, and a section may be all blank.
bool AsignaturasSinHuecos(const QByteArray &contenido, const TablaLineas &titulos, int numTitulos);

// The lines of "carrenue": local names under which a university offers a degree.
extern TablaNombresLocales NombresLocalesGrado;
