#include "fichero.h"

#include "avisos.h"
#include "datos.h"
#include "fichero_normal.h"

bool LeerFichero(const QString &ruta, QByteArray &contenido)
{
    return LeerFicheroNormal(ruta, contenido);
}

QByteArray &BufferLectura()
{
    static QByteArray buffer;
    return buffer;
}

const QByteArray *LeerOAvisar(const QString &ruta)
{
    QByteArray &b = BufferLectura();
    if (!LeerFichero(ruta, b)) {
        AvisarFaltaFichero(ruta);
        return nullptr;
    }
    return &b;
}

QString TextoFaltanFicheros(const QString &ruta)
{
    return QStringLiteral("Faltan ficheros (") + ruta + QStringLiteral("). Vuelva a instalar el programa");
}

namespace {
// The file named by the last report.
QString &UltimoAvisado()
{
    static QString ruta;
    return ruta;
}
} // namespace

void AvisarFaltaFichero(const QString &ruta)
{
    Avisos::Mensaje(TextoFaltanFicheros(ruta));
    ErrorDatos = true;
    UltimoAvisado() = ruta;
}

bool FicheroAvisado(const QString &ruta) { return ErrorDatos && UltimoAvisado() == ruta; }

void AvisarFicheroDanado(const QString &ruta)
{
    if (!FicheroAvisado(ruta))
        AvisarFaltaFichero(ruta);
}

bool ComprobarFichero(const QString &ruta, bool correcto)
{
    if (!correcto)
        AvisarFicheroDanado(ruta);
    return correcto;
}

bool TextoLegible(std::string_view texto)
{
    for (const char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 32 && b != '\t' && b != '\r' && b != '\n') || b == 127)
            return false;
    }
    return true;
}
