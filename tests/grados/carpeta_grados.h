#pragma once
// A small complete set of the files that the degrees window loads, written into a temporary
// folder. Every line names its file, so a test can tell which file filled which table.
#include "soporte.h"

#include <QByteArray>
#include <QMap>
#include <QString>

struct CarpetaGrados {
    // File name (relative to the data folder, e.g. "cas/carreran") -> content.
    QMap<QString, QByteArray> ficheros;

    CarpetaGrados();
    // Writes the files under dir/rumbora18_19/ and points CarpetaDatos and SubcarpetaIdioma at them.
    QString escribir(const CarpetaTemporal &dir) const;
};

// Allocates the shared tables that the degrees window fills (what the start-up loading does).
void CrearTablasGrados();
// Joins lines with CR LF.
QByteArray Lineas(std::initializer_list<QByteArray> l);
