#include "soporte.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

CarpetaTemporal::CarpetaTemporal() { dir_.setAutoRemove(true); }

QString CarpetaTemporal::ruta(const QString &nombre) const
{
    return nombre.isEmpty() ? dir_.path() + QLatin1Char('/') : dir_.path() + QLatin1Char('/') + nombre;
}

QString CarpetaTemporal::escribir(const QString &nombre, const QByteArray &bytes) const
{
    QString r = ruta(nombre);
    QDir().mkpath(QFileInfo(r).path());
    QFile f(r);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return r;
}

QString CarpetaTemporal::escribirLatin1(const QString &nombre, const QString &texto) const
{
    return escribir(nombre, texto.toLatin1());
}

QString RutaFixture(const QString &nombre) { return QStringLiteral(RUMBORA_FIXTURES "/") + nombre; }
QString CarpetaDatosFuente() { return QStringLiteral(RUMBORA_DATOS_FUENTE); }
QString CarpetaBuild() { return QStringLiteral(RUMBORA_BUILD); }

bool CopiarArbol(const QString &origen, const QString &destino)
{
    QDir o(origen);
    if (!o.exists())
        return false;
    QDir().mkpath(destino);
    QDirIterator it(origen, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QFileInfo fi = it.fileInfo();
        QString rel = o.relativeFilePath(fi.filePath());
        QString dst = destino + QLatin1Char('/') + rel;
        if (fi.isDir()) {
            QDir().mkpath(dst);
        } else {
            QDir().mkpath(QFileInfo(dst).path());
            QFile::remove(dst);
            if (!QFile::copy(fi.filePath(), dst))
                return false;
            QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
    return true;
}

#include <QApplication>
#include <QTimer>

namespace {
void IntentarModal(std::function<void(QWidget *)> accion, int intentos)
{
    if (QWidget *m = QApplication::activeModalWidget()) {
        accion(m);
        return;
    }
    if (intentos > 200)
        return;
    QTimer::singleShot(10, [accion, intentos]() { IntentarModal(accion, intentos + 1); });
}
} // namespace

void AlAbrirseModal(std::function<void(QWidget *)> accion)
{
    QTimer::singleShot(0, [accion]() { IntentarModal(accion, 0); });
}
