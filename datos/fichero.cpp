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

int ContarLineas(const QByteArray &contenido)
{
    RecorrerLineas lineas(contenido);
    std::string_view l;
    int n = 0;
    while (lineas.siguiente(l))
        ++n;
    return n;
}

bool LineasLegibles(const QByteArray &contenido, int minimo, int maximo)
{
    const int n = ContarLineas(contenido);
    return n >= minimo && n <= maximo && TextoLegible(std::string_view(contenido.constData(), contenido.size()));
}

bool ListaConCabeceras(const QByteArray &contenido, int maximo)
{
    return contenido.startsWith('-') && LineasLegibles(contenido, 1, maximo);
}

bool CuentasDeAcuerdo(const QString &primero, int a, const QString &segundo, int b, const QString &tercero, int c)
{
    if (a == b && b == c)
        return false;
    if (b == c) {
        AvisarFicheroDanado(primero);
        return true;
    }
    if (a != b)
        AvisarFicheroDanado(segundo);
    if (a != c)
        AvisarFicheroDanado(tercero);
    return false;
}
