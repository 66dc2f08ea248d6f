/*
 * Returns the user's standard folders, falling back to the home folder when the system names none,
 * and shows the folder picker. While a recorder is installed through Instalar, the picker records
 * titles and returns prepared answers instead.
 */
#include "carpetas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
Carpetas::Grabadora *grabadora = nullptr;

QString SinBarraFinal(QString r)
{
    // Stops at one character so "/" stays "/"; "/home/u//" becomes "/home/u".
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}
} // namespace

void Carpetas::Instalar(Grabadora *g) { grabadora = g; }

QString Carpetas::Documentos()
{
    QString r = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (r.isEmpty() || !QFileInfo(r).isDir())
        r = QDir::homePath();
    return SinBarraFinal(r);
}

QString Carpetas::Escritorio()
{
    QString r = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return SinBarraFinal(r.isEmpty() ? QDir::homePath() : r);
}

QString Carpetas::Aplicaciones()
{
    QString r = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    // The fallback path is only built, never checked or created.
    return SinBarraFinal(r.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share/applications") : r);
}

QString Carpetas::Programa()
{
    // Without an application object the program's folder cannot be asked for, so the current
    // folder stands in.
    QString d = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (!d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    return d;
}

QString Carpetas::ElegirCarpeta(const QString &titulo)
{
    if (grabadora) {
        grabadora->titulos.append(titulo);
        if (grabadora->respuestas.empty())
            return QString();
        QString r = grabadora->respuestas.front();
        grabadora->respuestas.pop_front();
        return r;
    }
    // DontResolveSymlinks returns the path as chosen, with links left unresolved.
    return QFileDialog::getExistingDirectory(nullptr, titulo, QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}
