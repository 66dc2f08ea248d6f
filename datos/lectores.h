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

// The lines of "carrenue": local names under which a university offers a degree.
extern TablaNombresLocales NombresLocalesGrado;
