#include "instancia_unica.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

InstanciaUnica::InstanciaUnica(const QString &nombre)
{
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (carpeta.isEmpty())
        carpeta = QDir::tempPath();
    ruta_ = carpeta + QLatin1Char('/') + nombre + QStringLiteral(".lock");
    bloqueo_ = std::make_unique<QLockFile>(ruta_);
    // Only a lock of a process that has ended is stale, however old it is.
    bloqueo_->setStaleLockTime(0);
    conseguida_ = bloqueo_->tryLock(0);
}

InstanciaUnica::~InstanciaUnica()
{
    if (conseguida_)
        bloqueo_->unlock();
}
