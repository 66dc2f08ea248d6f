#include "direcciones.h"

#include "datos.h"
#include "fichero.h"

QString Direccion(const QString &nombre)
{
    QByteArray contenido;
    if (!LeerFichero(CarpetaDatos + QStringLiteral("direcciones"), contenido))
        return QString();
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    const QByteArray clave = nombre.toLatin1() + '=';
    while (lineas.siguiente(linea)) {
        QByteArray l = QByteArray(linea.data(), static_cast<qsizetype>(linea.size())).trimmed();
        if (l.startsWith(clave))
            return QString::fromLatin1(l.mid(clave.size())).trimmed();
    }
    return QString();
}

QString SitioFabricante()
{
    QString s = Direccion(QStringLiteral("SitioFabricante"));
    if (!s.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QString();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}
