/*
 * Implements the text helpers declared in texto.h. UTF-8 positions are found by counting bytes
 * that are not continuation bytes (10xxxxxx). PrimerosCaracteres is the base that CaracteresDesde
 * and AjustarAncho build on. Columnas and the QString helpers count raw bytes or QChars instead of
 * characters.
 */
#include "texto.h"

#include <charconv>

void AnsiAUtf8(std::string_view texto, std::string &salida)
{
    salida.clear();
    // Each input byte gives at most two output bytes, so reserving twice the input size keeps the
    // loop free of reallocations.
    salida.reserve(texto.size() * 2);
    for (unsigned char b : texto) {
        if (b < 128) {
            salida.push_back(static_cast<char>(b));
        } else {
            // A byte from 128 to 255 becomes a lead byte 110000xx holding its top two bits, then
            // 10xxxxxx holding its low six. For example, 0xE9 gives 0xC3 then 0xA9.
            salida.push_back(static_cast<char>(0xC0 | (b >> 6)));
            salida.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
}

std::string AnsiAUtf8(std::string_view texto)
{
    std::string s;
    AnsiAUtf8(texto, s);
    return s;
}

std::string QuitarBlancosDerecha(std::string_view texto)
{
    std::size_t n = texto.size();
    while (n > 0 && texto[n - 1] == ' ')
        --n;
    return std::string(texto.substr(0, n));
}

QString QuitarBlancosDerecha(const QString &texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == QLatin1Char(' '))
        --n;
    return texto.left(n);
}

QString Caracteres(const QString &texto, int desde, int hasta)
{
    // QString::mid clips a range that runs past the end. For example, ("abcdef", 0, 3) becomes
    // desde 1 and returns "abc", and ("abc", 2, 9) returns "bc".
    if (desde < 1)
        desde = 1;
    if (desde > texto.size() || hasta < desde)
        return {};
    return texto.mid(desde - 1, hasta - desde + 1);
}

std::string Espacios(int n, char c)
{
    // The count is n - 1, not n. For example, Espacios(5) gives 4 characters, and any n above 81
    // gives 80.
    if (n <= 1)
        return {};
    int k = n - 1;
    if (k > 80)
        k = 80;
    return std::string(static_cast<std::size_t>(k), c);
}

bool EsBlanco(std::string_view texto)
{
    for (char c : texto)
        if (c != ' ')
            return false;
    return true;
}

bool EsBlanco(const QString &texto)
{
    for (QChar c : texto)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

void SepararCampos(std::string_view linea, char separador, std::vector<std::string_view> &campos)
{
    campos.clear();
    std::size_t inicio = 0;
    // Each separator closes a field, and what follows the last one is the final field even when
    // empty. For example, "a;;b;" gives "a", "", "b", "". The fields are views into linea and live
    // only as long as its storage.
    for (;;) {
        std::size_t p = linea.find(separador, inicio);
        if (p == std::string_view::npos) {
            campos.push_back(linea.substr(inicio));
            return;
        }
        campos.push_back(linea.substr(inicio, p - inicio));
        inicio = p + 1;
    }
}

std::size_t CaracteresUtf8(std::string_view texto)
{
    std::size_t n = 0;
    for (unsigned char b : texto)
        if ((b & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string_view PrimerosCaracteres(std::string_view texto, std::size_t n)
{
    std::size_t i = 0, vistos = 0;
    while (i < texto.size()) {
        // The loop stops at the lead byte of character n + 1, so every continuation byte of the
        // nth character stays in the prefix. For example, "añb" with n = 2 stops at 'b', byte 3.
        if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) {
            if (vistos == n)
                break;
            ++vistos;
        }
        ++i;
    }
    return texto.substr(0, i);
}

std::string AjustarAncho(std::string_view utf8, int ancho)
{
    if (ancho <= 0)
        return {};
    std::string_view corte = PrimerosCaracteres(utf8, static_cast<std::size_t>(ancho));
    std::string s(corte);
    // The padding counts characters, not bytes. For example, "año" at width 5 becomes 4 bytes plus
    // 2 spaces.
    std::size_t n = CaracteresUtf8(corte);
    if (n < static_cast<std::size_t>(ancho))
        s.append(static_cast<std::size_t>(ancho) - n, ' ');
    return s;
}

std::string_view CaracteresDesde(std::string_view texto, int desde, int n)
{
    if (desde < 1)
        desde = 1;
    // The first desde - 1 characters are skipped by the byte length of that prefix. A negative n
    // takes nothing.
    std::string_view resto = texto.substr(PrimerosCaracteres(texto, static_cast<std::size_t>(desde - 1)).size());
    return PrimerosCaracteres(resto, static_cast<std::size_t>(n < 0 ? 0 : n));
}

std::string_view Columnas(std::string_view linea, int desde, int hasta)
{
    if (desde < 1)
        desde = 1;
    // Positions are bytes here, not UTF-8 characters; substr trims a hasta beyond the line's end.
    if (hasta < desde || static_cast<std::size_t>(desde) > linea.size())
        return {};
    std::size_t d = static_cast<std::size_t>(desde - 1);
    std::size_t n = static_cast<std::size_t>(hasta - desde + 1);
    return linea.substr(d, n);
}

bool LeerEntero(std::string_view texto, long long &valor)
{
    // On failure valor keeps its previous value, since EnteroEnRango assigns it only on success.
    return EnteroEnRango(texto.data(), texto.data() + texto.size(), valor);
}

QString UnDecimalAncho4(double valor)
{
    return QString::number(valor, 'f', 1).rightJustified(4, QLatin1Char(' '));
}
