/*
 * Runs the program. IniciarVentanas loads the shared data, shows the welcome window and creates
 * every window behind it. Arranque then shows the main window and enters the event loop.
 * TerminarVentanas frees the windows and then the data, and runs even when the start failed.
 */
#include "arranque.h"

#include "avisos.h"

#include "bienvenida.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "creacion.h"
#include "datos.h"
#include "tform0.h"
#include "traducciones.h"

#include <QApplication>
#include <QThread>

bool IniciarVentanas(const QString &carpetaPrograma, bool conPausas)
{
    AnularTerminacion();
    PrepararAplicacion();
    IniciarDatos(carpetaPrograma);
    if (ErrorDatos)
        return false;
    CargarTraduccionesQt(Idioma);
    // Message boxes carry the title the windows show in the task bar.
    Avisos::PonerTitulo(Texto[338] + QStringLiteral("  ") + Centro);

    Bienvenida = new TBienvenida;
    PonerColorFondo(Bienvenida, ColoresTema.ColorFondo);
    Bienvenida->show();
    Bienvenida->repaint();
    QCoreApplication::processEvents();

    auto pausa = [conPausas]() {
        // The pause blocks the thread: no timer of the windows already created may tick yet.
        if (conPausas)
            QThread::msleep(1000);
    };
    CrearVentanas(Bienvenida, pausa);
    return !TerminacionPedida();
}

void TerminarVentanas()
{
    DestruirVentanas();
    Avisos::PonerTitulo(QString());
    delete Bienvenida;
    Bienvenida = nullptr;
    LiberarDatos();
}

int Arranque(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RumboraWindows18_19"));
    // Windows hide themselves to open others (the guide hides itself and then shows form0), so a
    // moment with no visible window must not end the event loop.
    app.setQuitOnLastWindowClosed(false);
    int r = 0;
    if (IniciarVentanas(QString(), true)) {
        form0->show();
        r = app.exec();
    }
    TerminarVentanas();
    return r;
}
