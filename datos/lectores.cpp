#include "lectores.h"

#include "datos.h"
#include "fichero.h"
#include "texto.h"

#include <vector>

TablaNombresLocales NombresLocalesGrado;

namespace {

// Converts a raw line and makes it exactly `ancho` characters: the first `ancho` bytes of the
// Latin-1 line (one character each), filled with spaces.
void LineaAjustada(std::string_view cruda, int ancho, std::string &salida)
{
    if (ancho < 0)
        ancho = 0;
    std::string_view corte = cruda.substr(0, std::min<std::size_t>(cruda.size(), static_cast<std::size_t>(ancho)));
    AnsiAUtf8(corte, salida);
    if (corte.size() < static_cast<std::size_t>(ancho))
        salida.append(static_cast<std::size_t>(ancho) - corte.size(), ' ');
}

template <class Tabla>
void CargarListaAjustada(const QString &ruta, Tabla &tabla, int &num, int ancho)
{
    QByteArray contenido;
    if (!LeerFichero(ruta, contenido)) {
        AvisarFaltaFichero(ruta);
        return;
    }
    tabla[0] = ruta;
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    std::string conv;
    int i = 0;
    while (i < Tabla::ultimo && lineas.siguiente(linea)) {
        ++i;
        LineaAjustada(linea, ancho, conv);
        tabla[i] = conv;
    }
    num = i;
}

template <class Tabla>
void CargarListaSinRelleno(const QString &ruta, Tabla &tabla, int &num)
{
    QByteArray contenido;
    if (!LeerFichero(ruta, contenido)) {
        AvisarFaltaFichero(ruta);
        return;
    }
    constexpr std::size_t buffer = Tabla::Elemento::capacidad;
    tabla[0] = ruta;
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    std::string conv;
    int i = 0;
    while (i < Tabla::ultimo && lineas.siguiente(linea)) {
        ++i;
        AnsiAUtf8(linea.substr(0, std::min(linea.size(), buffer)), conv);
        tabla[i] = conv;
    }
    num = i;
}

// Blocks of `porBloque` lines: the first line of each block is dropped, the rest fill the block.
template <class Tabla>
void CargarBloques(const QString &ruta, Tabla &tabla, int porBloque, int maxLineas)
{
    QByteArray contenido;
    if (!LeerFichero(ruta, contenido)) {
        AvisarFaltaFichero(ruta);
        return;
    }
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    std::string conv;
    int k = 0;
    int bloque = 0;
    while (k < maxLineas && lineas.siguiente(linea)) {
        ++k;
        int posicion = (k - 1) % porBloque;
        if (posicion == 0) {
            ++bloque;
            if (!Tabla::dentro(bloque))
                break;
            tabla[bloque].limpiar();
            continue;
        }
        LineaAjustada(linea, AnchoLista, conv);
        tabla[bloque][posicion] = conv;
    }
}

} // namespace

void CargarLista(const QString &ruta, TablaLineas &tabla, int &num, int ancho)
{
    CargarListaAjustada(ruta, tabla, num, ancho);
}

void CargarLista75(const QString &ruta, TablaLineas75 &tabla, int &num, int ancho)
{
    CargarListaAjustada(ruta, tabla, num, ancho);
}

void CargarListaSimple(const QString &ruta, TablaLineas &tabla, int &num, int)
{
    CargarListaSinRelleno(ruta, tabla, num);
}

void CargarLista90(const QString &ruta, TablaLineas90 &tabla, int &num, int)
{
    CargarListaSinRelleno(ruta, tabla, num);
}

void CargarCabeceras(const QString &ruta, TablaLineas &tabla, int &num, int ancho, TablaCabeceras &lineasCabecera)
{
    QByteArray contenido;
    if (!LeerFichero(ruta, contenido)) {
        AvisarFaltaFichero(ruta);
        return;
    }
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    std::string conv;
    int i = 0, j = 0;
    while (lineas.siguiente(linea)) {
        ++i;
        if (linea.empty() || linea[0] != '-')
            continue;
        if (j >= TablaCabeceras::ultimo || j >= TablaLineas::ultimo)
            continue;
        ++j;
        lineasCabecera[j] = i;
        LineaAjustada(linea.substr(1), ancho, conv);
        tabla[j] = conv;
    }
    num = j;
}

void CargarTexto100(const QString &ruta, TablaTextos100 &tabla, int &num, int ancho)
{
    QByteArray contenido;
    if (!LeerFichero(ruta, contenido)) {
        AvisarFaltaFichero(ruta);
        return;
    }
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    std::string conv;
    int i = 0;
    const std::size_t bytes = ancho > 0 ? static_cast<std::size_t>(ancho) : 0;
    while (i < TablaTextos100::ultimo && lineas.siguiente(linea)) {
        ++i;
        AnsiAUtf8(linea, conv);
        // Width counted in bytes here, cut at a whole character.
        conv.resize(CorteUtf8(conv, bytes));
        if (conv.size() < bytes)
            conv.append(bytes - conv.size(), ' ');
        tabla[i] = conv;
    }
    num = i;
}

void CargarCarrerasNuevas(const QString &ruta, int &num)
{
    QByteArray contenido;
    if (!LeerFichero(ruta, contenido)) {
        AvisarFaltaFichero(ruta);
        return;
    }
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    std::string conv;
    int i = 0;
    while (i < TablaNombresLocales::ultimo && lineas.siguiente(linea)) {
        ++i;
        LineaAjustada(linea, AnchoLista, conv);
        NombresLocalesGrado[i] = conv;
    }
    num = i;
}

void CargarAsignaturas(const QString &ruta, TablaAsignaturas &tabla, int)
{
    CargarBloques(ruta, tabla, 26, 5000);
}

void CargarAsignaturasOtras(const QString &ruta, int)
{
    if (AsignaturasOtros)
        CargarBloques(ruta, *AsignaturasOtros, 51, 2500);
}
