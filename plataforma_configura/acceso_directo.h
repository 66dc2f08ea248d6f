#pragma once
// Shortcuts: a desktop entry file ("name.desktop") that starts a program.
#include <QString>
#include <QStringList>

class AccesoDirecto {
public:
    // Writes carpeta + "/" + nombre (a ".desktop" file, replaced whole or not at all) that starts
    // destino with the arguments in the working folder carpetaTrabajo, shown with the picture file
    // icono (none when empty). The entry is named after the file name without its ".desktop".
    // Paths must be absolute and free of control characters. False (with the reason in *error)
    // when refused or not written.
    static bool Crear(const QString &destino, const QStringList &argumentos, const QString &carpetaTrabajo,
                      const QString &carpeta, const QString &nombre, const QString &icono = QString(),
                      QString *error = nullptr);

    // Escaping of the Desktop Entry format, exposed for tests.
    static QString EscaparValor(const QString &valor);     // a string value (\\ \n \t \r, leading \s)
    static QString CitarArgumento(const QString &argumento); // one argument of the Exec key
    static bool TieneControles(const QString &texto);
};
