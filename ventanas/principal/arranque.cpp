#include "arranque.h"

#include "datos.h"

#include <QApplication>

int Arranque(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RumboraWindows18_19"));
    app.setQuitOnLastWindowClosed(false);
    IniciarDatos();
    if (ErrorDatos)
        return 0;
    LiberarDatos();
    return 0;
}
