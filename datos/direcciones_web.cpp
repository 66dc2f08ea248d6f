#include "direcciones_web.h"

#include <QFile>
#include <QUrl>

QString LeerDireccion(const QString &ruta, const QString &nombre)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray clave = nombre.toLatin1() + '=';
    while (!f.atEnd()) {
        QByteArray linea = f.readLine(4096).trimmed();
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
