#pragma once
// The save dialog through which reports are saved as text files, and the writing of those files.
// - Elegir shows the dialog in a start folder, proposing a file name made safe (NombreSeguro); a
//   name typed without a suffix gets the default suffix. The user still chooses freely.
// - A file is written whole or not at all (QSaveFile): a failure leaves no partial file and no
//   change to a file that was already there.
// Tests install a recorder that answers the dialog with a prepared path or a cancel.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

class QWidget;

class DialogoGuardar {
public:
    // Shows the save dialog. `sufijo` is the default suffix without its dot ("TXT"), `carpeta` the
    // folder it opens in, `nombre` the proposed file name. The chosen path, or empty when cancelled.
    static QString Elegir(const QString &sufijo, const QString &carpeta, const QString &nombre,
                          QWidget *padre = nullptr);
    // A proposed name that stays inside the chosen folder: "/", "\", control characters and a
    // leading "." become "_".
    static QString NombreSeguro(const QString &nombre);
    // The path with ".sufijo" added when its file name has no suffix.
    static QString ConSufijo(const QString &ruta, const QString &sufijo);
    // Writes the bytes whole or not at all; false when the file could not be written.
    static bool Escribir(const QString &ruta, const QByteArray &contenido);
    // Writes the lines in UTF-8, each ended by "\n". A file that cannot be written is reported in a
    // message box ("Lo siento. No puedo grabar." and the path) and false is returned.
    static bool GrabarLineas(const QString &ruta, const QStringList &lineas);

    // Test seam: while a recorder is installed no dialog is shown; every request is recorded and
    // answered with the next prepared path (an empty path, or none left, is a cancel). The default
    // suffix is added to an answer as the dialog would.
    struct Peticion {
        QString sufijo, carpeta, nombre;
    };
    struct Grabadora {
        QList<Peticion> peticiones;
        std::deque<QString> respuestas;
    };
    static void Instalar(Grabadora *g);
};

// Installs a recorder for the life of a scope.
class DialogoGuardarGrabado {
public:
    DialogoGuardarGrabado() { DialogoGuardar::Instalar(&g); }
    ~DialogoGuardarGrabado() { DialogoGuardar::Instalar(nullptr); }
    DialogoGuardar::Grabadora g;
};
