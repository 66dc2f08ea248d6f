/*
 * Writes the PNG returned by IconoPrograma::Png through CopiaCarpeta::EscribirFichero. An empty
 * PNG fails before anything is written, and the reason names the resource.
 */
#include "icono_fichero.h"

#include "copia_carpeta.h"
#include "icono_programa.h"

bool IconoFichero::Escribir(const QString &ruta, QString *error)
{
    const QByteArray png = IconoPrograma::Png();
    if (png.isEmpty()) {
        if (error)
            *error = IconoPrograma::Recurso() + QStringLiteral(": no se puede leer");
        return false;
    }
    // Mode 0644: the owner reads and writes, the group and others only read.
    return CopiaCarpeta::EscribirFichero(png, ruta,
                                         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ReadOther,
                                         error);
}
