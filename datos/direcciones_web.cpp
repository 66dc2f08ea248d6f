/*
 * Reads one "Name=value" setting from a small text file, and accepts an address only when it
 * parses as https with a host and nothing beyond a path.
 */
#include "direcciones_web.h"

#include "fichero_normal.h"

#include <QUrl>

namespace {
// More than any settings file holds: the rest of a larger file is not read.
constexpr qint64 MaxBytesDirecciones = 256 * 1024;
} // namespace

QString LeerDireccion(const QString &ruta, const QString &nombre)
{
    QByteArray contenido;
    if (!LeerFicheroNormal(ruta, contenido, MaxBytesDirecciones))
        return QString();
    // Matching is case-sensitive at the start of a trimmed line, so "Name = x" is not found; the
    // first matching line wins.
    const QByteArray clave = nombre.toLatin1() + '=';
    for (const QByteArray &l : contenido.split('\n')) {
        const QByteArray linea = l.left(4096).trimmed();
        if (linea.startsWith(clave))
            return QString::fromLatin1(linea.mid(clave.size())).trimmed();
    }
    return QString();
}

QString SitioSeguro(const QString &direccion)
{
    QString d = direccion.trimmed();
    while (d.endsWith(QLatin1Char('/')))
        d.chop(1);
    if (d.isEmpty())
        return QString();
    const QUrl url(d, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !url.userInfo().isEmpty())
        return QString();
    return d;
}
