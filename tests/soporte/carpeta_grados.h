#pragma once
// A small complete set of the files that the degrees window loads, written into a temporary
// folder. Every line names its file, so a test can tell which file filled which table.

#include <QByteArray>
#include <QMap>
#include <QString>

struct CarpetaGrados {
    // File name (relative to the data folder, e.g. "cas/carreran") -> content.
    QMap<QString, QByteArray> ficheros;

    CarpetaGrados();
    // Writes the files under carpeta/rumbora18_19/ and points CarpetaDatos and SubcarpetaIdioma at them.
    QString escribir(const QString &carpeta) const;
    // Writes the files into a data folder (path ending in "/"); the language files go into all
    // four language folders.
    void escribirEn(const QString &carpetaDatos) const;
};

// Allocates the shared tables that the degrees window fills (what the start-up loading does).
void CrearTablasGrados();
// Joins lines with CR LF.
QByteArray Lineas(std::initializer_list<QByteArray> l);
// A place x title table for the place lists of CarpetaGrados (19, 20, 15 and 10 centres): each
// block's first rows as given, the rest "0" (no title).
QByteArray TablaLugares(std::initializer_list<QByteArray> lu1, std::initializer_list<QByteArray> lu2,
                        std::initializer_list<QByteArray> lu3, std::initializer_list<QByteArray> lu4);
