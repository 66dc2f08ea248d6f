/*
 * Loads the data files' text lines into fixed-size tables, converting Latin-1 bytes to UTF-8. Most
 * loaders go through RecorrerFichero, which hands over each line with its index; the list loaders
 * write the path into entry 0 and the line count into `num` only when the read succeeded, so a
 * failed read leaves both as they were. GuardarAjustada pads or cuts a line to a width in
 * characters. CargarBloques splits a file into fixed-length blocks for the subject tables, and
 * AsignaturasSinHuecos checks that same layout for gaps.
 */
#include "lectores.h"

#include "datos.h"
#include "fichero.h"
#include "texto.h"

#include <algorithm>
#include <cstring>
#include <vector>

TablaNombresLocales NombresLocalesGrado;

namespace {

// Stores a raw Latin-1 line as exactly `ancho` characters (its first `ancho` bytes, one character
// each, filled with spaces), converted to UTF-8 and cut to the entry's capacity at a whole character.
template <std::size_t Cap>
void GuardarAjustada(Corta<Cap> &destino, std::string_view cruda, int ancho)
{
    // A negative width counts as 0 and leaves the entry empty.
    const std::size_t caracteres = ancho > 0 ? static_cast<std::size_t>(ancho) : 0;
    const std::size_t tomados = std::min(cruda.size(), caracteres);
    // Plain ASCII is copied as it is; the first byte above 127 switches to conversion.
    std::size_t ascii = LongitudAscii(cruda.substr(0, tomados));
    std::size_t n = std::min(ascii, Cap);
    std::memcpy(destino.b, cruda.data(), n);
    std::size_t i = n;
    // Conversion goes on only when the whole ASCII prefix fit; a prefix cut by the capacity ends
    // the entry there.
    if (n == ascii) {
        for (; i < tomados; ++i) {
            const unsigned char b = static_cast<unsigned char>(cruda[i]);
            if (b < 128) {
                if (n + 1 > Cap)
                    break;
                destino.b[n++] = static_cast<char>(b);
            } else {
                if (n + 2 > Cap)
                    break;
                // A Latin-1 byte becomes two UTF-8 bytes: 0xF1 gives 0xC3 0xB1, so such lines take
                // more room than their width.
                destino.b[n++] = static_cast<char>(0xC0 | (b >> 6));
                destino.b[n++] = static_cast<char>(0x80 | (b & 0x3F));
            }
        }
    }
    // Padding only when every taken byte fit; a line cut by the capacity gets no spaces. Width 10
    // with a 6-byte line adds 4 spaces, capped at the room left.
    if (i == tomados && caracteres > tomados) {
        const std::size_t relleno = std::min(caracteres - tomados, Cap - n);
        std::memset(destino.b + n, ' ', relleno);
        n += relleno;
    }
    destino.n = static_cast<std::uint8_t>(n);
}

template <class Tabla>
void CargarListaAjustada(const QString &ruta, Tabla &tabla, int &num, int ancho)
{
    const int n = RecorrerFichero(ruta, Tabla::ultimo,
                                  [&](int i, std::string_view linea) { GuardarAjustada(tabla[i], linea, ancho); });
    if (n < 0)
        return;
    tabla[0] = ruta;
    num = n;
}

template <class Tabla>
void CargarListaSinRelleno(const QString &ruta, Tabla &tabla, int &num)
{
    constexpr std::size_t buffer = Tabla::Elemento::capacidad;
    std::string conv;
    const int n = RecorrerFichero(ruta, Tabla::ultimo, [&](int i, std::string_view linea) {
        // The raw line is cut to the entry's capacity in bytes before conversion.
        AnsiAUtf8(linea.substr(0, std::min(linea.size(), buffer)), conv);
        tabla[i] = conv;
    });
    if (n < 0)
        return;
    tabla[0] = ruta;
    num = n;
}

// Blocks of `porBloque` lines: the first line of each block is dropped, the rest fill the block.
template <class Tabla>
void CargarBloques(const QString &ruta, Tabla &tabla, int porBloque, int maxLineas)
{
    const QByteArray *contenido = LeerOAvisar(ruta);
    if (!contenido)
        return;
    RecorrerLineas lineas(*contenido);
    std::string_view linea;
    int k = 0;
    int bloque = 0;
    while (k < maxLineas && lineas.siguiente(linea)) {
        ++k;
        int posicion = (k - 1) % porBloque;
        if (posicion == 0) {
            ++bloque;
            // More blocks than the table holds stops the loading there.
            if (!Tabla::dentro(bloque))
                break;
            tabla[bloque].limpiar();
            continue;
        }
        GuardarAjustada(tabla[bloque][posicion], linea, AnchoLista);
    }
    // The table is overwritten whole: blocks the file does not reach are left empty, not as an
    // earlier file left them.
    for (int b = std::max(bloque + 1, Tabla::primero); b <= Tabla::ultimo; ++b)
        tabla[b].limpiar();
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
    const QByteArray *contenido = LeerOAvisar(ruta);
    if (!contenido)
        return;
    RecorrerLineas lineas(*contenido);
    std::string_view linea;
    int i = 0, j = 0;
    while (lineas.siguiente(linea)) {
        ++i;
        if (linea.empty() || linea[0] != '-')
            continue;
        // Headers past either table's end are skipped, though lines are still counted.
        if (j >= TablaCabeceras::ultimo || j >= TablaLineas::ultimo)
            continue;
        ++j;
        // Each header keeps its 1-based line number in the file; the leading '-' is left out of
        // the stored text.
        lineasCabecera[j] = i;
        GuardarAjustada(tabla[j], linea.substr(1), ancho);
    }
    num = j;
}

void CargarTexto100(const QString &ruta, TablaTextos100 &tabla, int &num, int ancho)
{
    std::string conv;
    // Width counted in bytes here, unlike GuardarAjustada's characters.
    const std::size_t bytes = ancho > 0 ? static_cast<std::size_t>(ancho) : 0;
    const int n = RecorrerFichero(ruta, TablaTextos100::ultimo, [&](int i, std::string_view linea) {
        AnsiAUtf8(linea, conv);
        // Width counted in bytes here, cut at a whole character.
        conv.resize(CorteUtf8(conv, bytes));
        if (conv.size() < bytes)
            conv.append(bytes - conv.size(), ' ');
        tabla[i] = conv;
    });
    if (n >= 0)
        num = n;
}

void CargarCarrerasNuevas(const QString &ruta, int &num)
{
    const int n = RecorrerFichero(ruta, TablaNombresLocales::ultimo, [](int i, std::string_view linea) {
        GuardarAjustada(NombresLocalesGrado[i], linea, AnchoLista);
    });
    if (n >= 0)
        num = n;
}

void CargarAsignaturas(const QString &ruta, TablaAsignaturas &tabla, int)
{
    // 26-line blocks, at most 5000 lines read.
    CargarBloques(ruta, tabla, 26, 5000);
}

bool AsignaturasSinHuecos(const QByteArray &contenido, const TablaLineas &titulos, int numTitulos)
{
    constexpr int porBloque = 26, finTrabajos = 5;
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    int k = 0;
    bool titulo = false, hueco = false;
    while (lineas.siguiente(linea)) {
        const int posicion = k++ % porBloque; // 0: the dropped line; 1..25: the block's lines
        if (posicion == 0) {
            const int b = k / porBloque + 1;
            // Only blocks with a title not starting with '-' are checked.
            titulo = b <= numTitulos && b <= TablaLineas::ultimo && !titulos[b].vista().starts_with('-');
            continue;
        }
        // The gap flag resets at positions 1 and 6, so the first five lines and the rest are
        // checked apart: a blank line followed by text in the same part fails.
        if (posicion == 1 || posicion == finTrabajos + 1)
            hueco = false;
        if (!titulo)
            continue;
        if (EsBlanco(linea))
            hueco = true;
        else if (hueco)
            return false;
    }
    return true;
}

void CargarAsignaturasOtras(const QString &ruta, int)
{
    // Nothing is loaded while AsignaturasOtros is null; blocks here are 51 lines, at most 2500
    // read.
    if (AsignaturasOtros)
        CargarBloques(ruta, *AsignaturasOtros, 51, 2500);
}
