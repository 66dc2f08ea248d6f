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
    // Also when the opener ends without a viewer (or a browser) for it.
    auto decir = [nombre] { Avisos::Mensaje(TextoNoSePuedeAbrirDocumento(nombre)); };
    if (Abridor::AbrirDocumento(CarpetaDatos + carpeta + nombre, decir))
        return;
    const QString sitio = SitioFabricante();
    if (!sitio.isEmpty() &&
        Abridor::AbrirUrl(sitio + rutaWeb + QString::fromLatin1(QUrl::toPercentEncoding(nombre)), decir))
        return;
    decir();
}
