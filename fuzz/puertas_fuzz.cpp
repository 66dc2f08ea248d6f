/*
 * Runs the real windows for fuzzing over a private copy of the shipped data folder. Programa makes
 * that copy once per process in a scratch program folder. ProbarPuertas swaps one copied file for
 * the input, starts the windows, lets the caller walk them, ends them and writes the file back.
 * IniciarUnaVez starts the windows a single time for harnesses that keep them open, and RutaCopia
 * names a file of the copy. The exit handlers release the windows and the application object
 * before Qt's font caches go.
 */
#include "puertas_fuzz.h"

#include "soporte_fuzz.h"

#include "datos.h"
#include "principal/arranque.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <cstdlib>

namespace {

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString &ruta, const char *datos, qint64 tam)
{
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(datos, tam);
}

// The program folder holding the copy of the shipped data folder, made once per process.
const QString &Programa()
{
    static const QString programa = [] {
        const QString p = PrepararFuzz() + QStringLiteral("programa/");
        const QString origen = QStringLiteral(RUMBORA_DATOS_FUENTE "/");
        const QString destino = p + QStringLiteral("rumbora18_19/");
        QDirIterator it(origen, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString r = it.next();
            const QString d = destino + QDir(origen).relativeFilePath(r);
            QDir().mkpath(QFileInfo(d).path());
            QFile::copy(r, d);
        }
        return p;
    }();
    return programa;
}

} // namespace

int ProbarPuertas(const char *const *ficheros, std::size_t num, const std::uint8_t *datos, std::size_t tam,
                  void (*recorrer)(void (*)(const char *)))
{
    // Programa is called before the empty-input return, so the copy exists even when the first
    // input is empty.
    const QString &programa = Programa();
    if (tam == 0 || num == 0)
        return 0;
    // The first byte picks the file, modulo num, and the remaining bytes become its content. The
    // original is read first so that it can be written back afterwards.
    const QString ruta = programa + QStringLiteral("rumbora18_19/") + QLatin1String(ficheros[datos[0] % num]);
    const QByteArray original = Leer(ruta);
    Escribir(ruta, reinterpret_cast<const char *>(datos + 1), static_cast<qint64>(tam - 1));

    // The walk runs only when the windows start, but TerminarVentanas runs in both cases.
    if (IniciarVentanas(programa, false))
        recorrer(nullptr);
    TerminarVentanas();

    Escribir(ruta, original.constData(), original.size());
    OlvidarAvisos();
    ErrorDatos = false;
    return 0;
}

bool IniciarUnaVez()
{
    static const bool iniciado = [] {
        // The result is cached: a failed start or a data error makes every later call return false
        // without retrying.
        const bool sigue = IniciarVentanas(Programa(), false) && !ErrorDatos;
        // The windows, then the application object, before Qt's font caches go (see soporte_fuzz.h).
        std::atexit([] {
            TerminarVentanas();
            LiberarAplicacionFuzz();
        });
        return sigue;
    }();
    return iniciado;
}

QString RutaCopia(const char *fichero) { return Programa() + QStringLiteral("rumbora18_19/") + QLatin1String(fichero); }

void CalentarPuertas()
{
    // Starting and ending the windows once before the first input does the one-time setup;
    // warnings and the error flag are then cleared.
    IniciarVentanas(Programa(), false);
    TerminarVentanas();
    OlvidarAvisos();
    ErrorDatos = false;
    // The application object goes before Qt's font caches (see soporte_fuzz.h).
    std::atexit(&LiberarAplicacionFuzz);
}
