/*
 * Reads data files whole and checks them before loaders use them: LeerOAvisar reads through
 * LeerFicheroNormal, then rejects a file saved wholly as UTF-8 or holding a UTF-8 line. Every
 * report goes through AvisarUnaVez, whose set of named paths and the ErrorDatos flag are shared by
 * all reporters, so a file is named at most once while ErrorDatos stays set. The remaining
 * functions are structure rules over the bytes read, built on RecorrerLineas, which loaders
 * combine and pass to ComprobarFichero.
 */
#include "fichero.h"

#include "avisos.h"
#include "datos.h"
#include "fichero_normal.h"
#include "texto.h"

#include <QSet>

#include <algorithm>
#include <unordered_set>

namespace {
void AvisarUnaVez(const QString &ruta, const QString &texto);
} // namespace

bool LeerFichero(const QString &ruta, QByteArray &contenido)
{
    return LeerFicheroNormal(ruta, contenido);
}

QByteArray &BufferLectura()
{
    // One buffer for every reader: each LeerOAvisar(ruta) call overwrites the bytes the previous
    // call returned, so a caller must be done with them before the next read.
    static QByteArray buffer;
    return buffer;
}

bool LeerOAvisar(const QString &ruta, QByteArray &contenido)
{
    if (!LeerFichero(ruta, contenido)) {
        AvisarFaltaFichero(ruta);
        return false;
    }
    const std::string_view texto(contenido.constData(), static_cast<std::size_t>(contenido.size()));
    // The whole-file test comes first; only a file that is not UTF-8 as a whole is searched line
    // by line, so the line message is given only for a mixed file.
    if (Utf8ConAcentos(texto)) {
        AvisarFicheroDanado(ruta);
        return false;
    }
    if (const int linea = PrimeraLineaUtf8(texto)) {
        AvisarUnaVez(ruta, TextoLineaUtf8(ruta, linea));
        return false;
    }
    return true;
}

const QByteArray *LeerOAvisar(const QString &ruta)
{
    QByteArray &b = BufferLectura();
    return LeerOAvisar(ruta, b) ? &b : nullptr;
}

bool Utf8ConAcentos(std::string_view texto)
{
    bool acentos = false;
    // Unsigned bytes, so the comparisons with 0x80 and above hold.
    const auto *p = reinterpret_cast<const unsigned char *>(texto.data());
    const auto *fin = p + texto.size();
    while (p < fin) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // The length of a well-formed UTF-8 sequence and the range of its second byte.
        int n = 0;
        unsigned char bajo = 0x80, alto = 0xBF;
        // Example: Latin-1 "ña" is F1 61; F1 gives n = 4, and the second byte 61 is below 0x80, so
        // the text is not UTF-8. UTF-8 "ñ" is C3 B1: n = 2, B1 lies in 80..BF, and it counts.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            // E0 needs a second byte of at least A0 and F0 one of at least 90 (no overlong forms);
            // ED stops at 9F (no surrogates) and F4 at 8F (nothing past U+10FFFF).
            if (c == 0xE0)
                bajo = 0xA0;
            else if (c == 0xED)
                alto = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            if (c == 0xF0)
                bajo = 0x90;
            else if (c == 0xF4)
                alto = 0x8F;
        } else {
            // Any other lead byte (80..C1, F5..FF) makes the whole text not UTF-8, whatever
            // sequences came before.
            return false;
        }
        // fin - p < n keeps a sequence cut off by the end of the text from being read past the
        // end.
        if (fin - p < n || p[1] < bajo || p[1] > alto)
            return false;
        for (int k = 2; k < n; ++k)
            if ((p[k] & 0xC0) != 0x80)
                return false;
        acentos = true;
        p += n;
    }
    // A text of ASCII only gives false: there is nothing to misread.
    return acentos;
}

int PrimeraLineaUtf8(std::string_view texto)
{
    if (!TextoLegible(texto))
        return 0;
    RecorrerLineas lineas(texto);
    std::string_view l;
    int n = 0;
    while (lineas.siguiente(l)) {
        // Lines are numbered from 1, as RecorrerLineas splits them.
        ++n;
        if (Utf8ConAcentos(l))
            return n;
    }
    return 0;
}

QString TextoFaltanFicheros(const QString &ruta)
{
    return QStringLiteral("Faltan ficheros (") + ruta + QStringLiteral("). Vuelva a instalar el programa");
}

QString TextoLineaUtf8(const QString &ruta, int linea)
{
    return TextoFaltanFicheros(ruta) + QStringLiteral("\r(línea %1: texto guardado como UTF-8)").arg(linea);
}

namespace {
// The files reported since ErrorDatos was last clear (a start of the program, in practice).
QSet<QString> &Avisados()
{
    static QSet<QString> rutas;
    return rutas;
}

// Sets ErrorDatos and shows `texto` unless the file has been named already. Several windows read
// some files again: a file is named once however many readers meet it.
void AvisarUnaVez(const QString &ruta, const QString &texto)
{
    // The first report after ErrorDatos has been cleared starts the set afresh.
    if (!ErrorDatos)
        Avisados().clear();
    ErrorDatos = true;
    // A repeat still leaves ErrorDatos set; only the message is skipped.
    if (Avisados().contains(ruta))
        return;
    Avisados().insert(ruta);
    Avisos::Mensaje(texto);
}

} // namespace

void AvisarFaltaFichero(const QString &ruta) { AvisarUnaVez(ruta, TextoFaltanFicheros(ruta)); }

bool FicheroAvisado(const QString &ruta) { return ErrorDatos && Avisados().contains(ruta); }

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
        // Bytes of 128 and above pass, as Latin-1 letters; DEL and the controls other than tab, CR
        // and LF do not.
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

bool NingunaLineaEnBlanco(const QByteArray &contenido)
{
    RecorrerLineas lineas(contenido);
    std::string_view l;
    while (lineas.siguiente(l))
        if (EsBlanco(l))
            return false;
    return true;
}

bool ListaSinHuecos(const QByteArray &contenido, int minimo, int maximo, int ancho)
{
    return LineasLegibles(contenido, minimo, maximo) && LineasNoMasLargas(contenido, ancho) &&
           NingunaLineaEnBlanco(contenido);
}

bool SinLineasRepetidas(const QByteArray &contenido)
{
    std::unordered_set<std::string_view> vistas;
    RecorrerLineas lineas(contenido);
    std::string_view l;
    while (lineas.siguiente(l))
        if (!EsBlanco(l) && !vistas.insert(l).second)
            return false;
    return true;
}

bool ListaDistinta(const QByteArray &contenido, int minimo, int maximo)
{
    return LineasLegibles(contenido, minimo, maximo) && NingunaLineaEnBlanco(contenido) &&
           SinLineasRepetidas(contenido);
}

bool ListaConCabeceras(const QByteArray &contenido, int maximo)
{
    // Empty content fails here, as it has no first byte.
    return contenido.startsWith('-') && LineasLegibles(contenido, 1, maximo);
}

bool CuentasDeAcuerdo(const QString &primero, int a, const QString &segundo, int b, const QString &tercero, int c)
{
    // Example: counts 5, 7, 7 report the first file and give true; 5, 5, 7 report the third; 5, 6,
    // 7 report the second and the third.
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

bool LineasNoMasLargas(const QByteArray &contenido, int maximo)
{
    RecorrerLineas lineas(contenido);
    std::string_view l;
    while (lineas.siguiente(l))
        if (l.size() > static_cast<std::size_t>(maximo))
            return false;
    return true;
}

bool ListaCortaParaItems(const std::vector<int> &items, int lineas)
{
    int mayor = 0;
    for (int v : items)
        mayor = std::max(mayor, v);
    if (mayor <= lineas)
        return false;
    // Example: 10 lines and items {3, 11, 12}: slots 1 and 2 are both named, so the list lost
    // lines (true). Items {3, 15}: slots 1..4 are empty, so the table is off (false). A negative
    // count counts as 0.
    std::vector<bool> nombrado(static_cast<std::size_t>(mayor - std::max(lineas, 0)) + 1, false);
    for (int v : items)
        if (v > lineas)
            nombrado[static_cast<std::size_t>(v - std::max(lineas, 0))] = true;
    for (std::size_t k = 1; k < nombrado.size(); ++k)
        if (!nombrado[k])
            return false;
    return true;
}

void AvisarItemsFueraDeLista(const QString &tabla, const std::vector<int> &items, const QString &lista, int lineas)
{
    int mayor = 0;
    for (int v : items)
        mayor = std::max(mayor, v);
    // With no item past the list, nothing is reported.
    if (mayor <= lineas)
        return;
    AvisarFicheroDanado(ListaCortaParaItems(items, lineas) ? lista : tabla);
}
