#pragma once
// Opening a web address or a local document (or folder) with the desktop's opener.
#include <QString>
#include <QStringList>

#include <deque>

class Abridor {
public:
    // Only http and https addresses are opened. False when the address is refused or not opened.
    static bool AbrirUrl(const QString &direccion);
    // A local file or folder; it must exist. False when missing or not opened.
    static bool AbrirDocumento(const QString &ruta);

    // Test seam: while a recorder is installed nothing is opened; the calls that pass the
    // checks above are recorded and answered with the next prepared result (true when none is left).
    struct Grabadora {
        QStringList urls;
        QStringList documentos;
        std::deque<bool> resultados;
    };
    static void Instalar(Grabadora *g);
};

class AbridorGrabado {
public:
    AbridorGrabado() { Abridor::Instalar(&g); }
    ~AbridorGrabado() { Abridor::Instalar(nullptr); }
    Abridor::Grabadora g;
};
