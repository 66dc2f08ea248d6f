#include "abridor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
Abridor::Grabadora *grabadora = nullptr;

bool Respuesta()
{
    if (grabadora->resultados.empty())
        return true;
    bool r = grabadora->resultados.front();
    grabadora->resultados.pop_front();
    return r;
}
} // namespace

void Abridor::Instalar(Grabadora *g) { grabadora = g; }

bool Abridor::AbrirUrl(const QString &direccion)
{
    QUrl url(direccion.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return false;
    if (grabadora) {
        grabadora->urls.append(url.toString(QUrl::FullyEncoded));
        return Respuesta();
    }
    return QDesktopServices::openUrl(url);
}

bool Abridor::AbrirDocumento(const QString &ruta)
{
    QFileInfo fi(ruta);
    if (ruta.isEmpty() || !fi.exists())
        return false;
    if (grabadora) {
        grabadora->documentos.append(fi.absoluteFilePath());
        return Respuesta();
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
}
