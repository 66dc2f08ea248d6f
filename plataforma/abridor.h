#pragma once
// Opening a web address or a local document (or folder) with the desktop's opener.
//
// The opener is the program "xdg-open" found on the PATH, started with the address or the path as
// its one argument and never through a shell. It runs on its own: the call returns as soon as it has
// started, and the window goes on. Only its exit status tells whether there was a program to open
// what it was given (0: opened; 3: no browser or viewer for it; any other failure alike): when it
// fails, `alFallar` runs later, on the GUI thread, so that the caller can tell the user. Without
// "xdg-open" on the PATH the platform's own opener is asked and answers at once.
//
// The opener may take seconds to find out that nothing can open a page (it probes one browser after
// another). Meanwhile the opening is under way: the pointer shows the busy shape from the click on,
// and a further call for the same address or document joins it (nothing new is started and its
// failure is told once), so that a burst of clicks on one link gives one answer. An opening stops
// being under way when the opener ends (the failure is then told at once) or after `EsperaMaxima`
// milliseconds, since an opener may stay until the browser it started is closed.
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class Abridor {
public:
    using AlFallar = std::function<void()>;
    // Only http and https addresses are opened. False when the address is refused or the opener could
    // not be started; `alFallar` then does not run.
    static bool AbrirUrl(const QString &direccion, AlFallar alFallar = {});
    // A local file or folder; it must exist. False when missing or the opener could not be started.
    static bool AbrirDocumento(const QString &ruta, AlFallar alFallar = {});

    static constexpr int EsperaMaxima = 5000;
    // The openings under way, and whether one is for `objetivo` (the encoded address or the
    // absolute path given to the opener).
    static int AperturasEnCurso();
    static bool EnCurso(const QString &objetivo);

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
