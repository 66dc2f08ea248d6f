// Helper of the damaged-folder tests: starts the browser's data layer and windows on a program
// folder (argument 1), as the program does before its event loop, and prints every message it
// would have shown ("aviso:" lines) and whether the program goes on ("sigue:1") or ends ("sigue:0").
#include "principal/arranque.h"
#include "avisos.h"
#include "datos.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    if (argc < 2)
        return 2;
    AvisosGrabados avisos;
    const bool sigue = IniciarVentanas(QString::fromLocal8Bit(argv[1]), false);
    for (const QString &m : avisos.mensajes())
        std::printf("aviso:%s\n", m.toUtf8().constData());
    std::printf("sigue:%d\nerror:%d\n", sigue ? 1 : 0, ErrorDatos ? 1 : 0);
    std::fflush(stdout);
    TerminarVentanas();
    return 0;
}
