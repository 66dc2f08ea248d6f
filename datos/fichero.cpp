#include "fichero.h"

#include "avisos.h"
#include "datos.h"

#include <QFile>

bool LeerFichero(const QString &ruta, QByteArray &contenido)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    contenido = f.readAll();
    return f.error() == QFileDevice::NoError;
}

QString TextoFaltanFicheros(const QString &ruta)
{
    return QStringLiteral("Faltan ficheros (") + ruta + QStringLiteral("). Vuelva a instalar el programa");
}

void AvisarFaltaFichero(const QString &ruta)
{
    Avisos::Mensaje(TextoFaltanFicheros(ruta));
    ErrorDatos = true;
}
