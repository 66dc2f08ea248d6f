/*
 * Sets up, once per process, what every fuzz target needs. PrepararFuzz's static initializer
 * selects the offscreen platform before creating the QApplication, registers LiberarAplicacionFuzz
 * to run at exit, installs the recorder and creates the temporary folder, whose path it returns
 * with a trailing slash. EscribirEntrada builds on that folder, and OlvidarAvisos empties the
 * recorder's two lists.
 */
#include "soporte_fuzz.h"

#include "avisos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
Avisos::Grabadora &Grabadora()
{
    static Avisos::Grabadora g;
    return g;
}
QApplication *&Aplicacion()
{
    static QApplication *app = nullptr;
    return app;
}
} // namespace

void LiberarAplicacionFuzz()
{
    // Resetting to null after the delete makes a second call delete a null pointer, which does
    // nothing.
    delete Aplicacion();
    Aplicacion() = nullptr;
}

const QString &PrepararFuzz()
{
    static const QString carpeta = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nombre[] = "fuzz";
        static char *argv[] = {nombre, nullptr};
        Aplicacion() = new QApplication(argc, argv);
        std::atexit(&LiberarAplicacionFuzz);
        Avisos::Instalar(&Grabadora());
        static QTemporaryDir dir;
        return dir.path() + QLatin1Char('/');
    }();
    return carpeta;
}

QString EscribirEntrada(const QString &nombre, const std::uint8_t *datos, std::size_t tam)
{
    const QString ruta = PrepararFuzz() + nombre;
    QFile f(ruta);
    // If the file cannot be opened, nothing is written, but the path is still returned.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char *>(datos), static_cast<qint64>(tam));
    return ruta;
}

void OlvidarAvisos()
{
    Grabadora().mensajes.clear();
    Grabadora().preguntas.clear();
}
