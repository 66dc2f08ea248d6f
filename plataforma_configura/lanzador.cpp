/*
 * Starts programs detached. While a test has installed a Grabadora through the file-level pointer,
 * each call is recorded instead and answered with the next queued result.
 */
#include "lanzador.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {
Lanzador::Grabadora *grabadora = nullptr;
}

void Lanzador::Instalar(Grabadora *g) { grabadora = g; }

bool Lanzador::Iniciar(const QString &programa, const QStringList &argumentos)
{
    if (grabadora) {
        grabadora->llamadas.push_back({programa, argumentos});
        if (grabadora->resultados.empty())
            return true;
        bool r = grabadora->resultados.front();
        grabadora->resultados.pop_front();
        return r;
    }
    // Relative paths are refused before the file is even looked up.
    if (!QDir::isAbsolutePath(programa))
        return false;
    QFileInfo fi(programa);
    if (!fi.isFile() || !fi.isExecutable())
        return false;
    // The program's own folder becomes its working directory.
    return QProcess::startDetached(programa, argumentos, fi.absolutePath());
}
