#pragma once
// The user's special folders and the folder picker.
#include <QString>
#include <QStringList>

#include <deque>

class Carpetas {
public:
    // The Documents folder when it exists, else the home folder. Never created. No trailing "/".
    static QString Documentos();
    // The desktop folder (not created; may not exist). The home folder when the system names none.
    static QString Escritorio();
    // The folder of the user's application menu entries (~/.local/share/applications). Not created.
    static QString Aplicaciones();
    // The folder of the running program, with a trailing "/".
    static QString Programa();

    // The desktop's folder picker; the chosen folder, or empty when cancelled.
    static QString ElegirCarpeta(const QString &titulo);

    // Test seam for the picker: while a recorder is installed no dialog is shown; the titles
    // are recorded and the next prepared answer is returned (empty when none is left).
    struct Grabadora {
        QStringList titulos;
        std::deque<QString> respuestas;
    };
    static void Instalar(Grabadora *g);
};

class CarpetasGrabadas {
public:
    CarpetasGrabadas() { Carpetas::Instalar(&g); }
    ~CarpetasGrabadas() { Carpetas::Instalar(nullptr); }
    Carpetas::Grabadora g;
};
