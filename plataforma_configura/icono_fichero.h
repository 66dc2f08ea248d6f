#pragma once
// The programs' icon written as a file: the installation puts it beside the installed browser for
// the shortcuts' "Icon=" line.
#include <QString>

class IconoFichero {
public:
    // Writes the icon's PNG as the file ruta (replaced whole, a link there replaced and never
    // written through). False (with the reason in *error) when not written.
    static bool Escribir(const QString &ruta, QString *error = nullptr);
};
