#include "documentos.h"

#include "abridor.h"
#include "avisos.h"
#include "comun/direcciones.h"
#include "datos.h"

#include <QUrl>

void AbrirDocumentoDatos(const QString &carpeta, const QString &nombre, const QString &rutaWeb)
{
    if (nombre.isEmpty())
        return;
    if (Abridor::AbrirDocumento(CarpetaDatos + carpeta + nombre))
        return;
    const QString sitio = SitioFabricante();
    if (!sitio.isEmpty() && Abridor::AbrirUrl(sitio + rutaWeb + QString::fromLatin1(QUrl::toPercentEncoding(nombre))))
        return;
    Avisos::Mensaje(TextoNoSePuedeAbrirDocumento(nombre));
}
