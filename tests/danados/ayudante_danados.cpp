// Helper of the damaged-folder tests: starts the browser's data layer and windows on a program
// folder (argument 1), as the program does before its event loop, and prints every message it
// would have shown ("aviso:" lines) and whether the program goes on ("sigue:1") or ends ("sigue:0").
// With a second argument "fp" or "cuestionarios", a program that goes on is then walked through
// the doors of those windows as a user who answered "no" to the exit question ("puerta:" lines
// name each window opened, "recorrido:1" ends a walk that finished).
#include "principal/arranque.h"
#include "avisos.h"
#include "datos.h"
#include "recorrido_puertas.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    if (argc < 2)
        return 2;
    AvisosGrabados avisos;
    const bool sigue = IniciarVentanas(QString::fromLocal8Bit(argv[1]), false);
    const bool error = ErrorDatos;
    if (sigue && argc > 2) {
        auto anotar = [](const char *v) {
            std::printf("puerta:%s\n", v);
            std::fflush(stdout);
        };
        if (std::strcmp(argv[2], "fp") == 0)
            RecorrerPuertasFP(anotar);
        else if (std::strcmp(argv[2], "cuestionarios") == 0)
            RecorrerPuertasCuestionarios(anotar);
        std::printf("recorrido:1\n");
    }
    for (const QString &m : avisos.mensajes())
        std::printf("aviso:%s\n", m.toUtf8().constData());
    std::printf("sigue:%d\nerror:%d\n", sigue ? 1 : 0, error ? 1 : 0);
    std::fflush(stdout);
    TerminarVentanas();
    return 0;
}
