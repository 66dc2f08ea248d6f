#pragma once
// Text helpers shared by the readers and the windows.
#include <QString>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Latin-1 to UTF-8: bytes above 127 become two bytes, the rest stay.
std::string AnsiAUtf8(std::string_view texto);
void AnsiAUtf8(std::string_view texto, std::string &salida);
// The text without its trailing spaces (code 32 only).
std::string QuitarBlancosDerecha(std::string_view texto);
QString QuitarBlancosDerecha(const QString &texto);
// Characters desde..hasta (1-based, inclusive) of a text, from its first when desde < 1; empty past
// its end or for an empty range.
QString Caracteres(const QString &texto, int desde, int hasta);
// n - 1 copies of c, at most 80; empty when n <= 1.
std::string Espacios(int n, char c = ' ');
// True when the text is empty or only spaces.
bool EsBlanco(std::string_view texto);
bool EsBlanco(const QString &texto);
// Splits the line at every separator; fields = separators + 1; empty fields count.
void SepararCampos(std::string_view linea, char separador, std::vector<std::string_view> &campos);

// Length of the leading run of bytes below 128.
inline std::size_t LongitudAscii(std::string_view t)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i + 8 <= n) {
        std::uint64_t w;
        std::memcpy(&w, t.data() + i, 8);
        if (w & 0x8080808080808080ull)
            break;
        i += 8;
    }
    while (i < n && static_cast<unsigned char>(t[i]) < 128)
        ++i;
    return i;
}
// Reads the decimal integer of t[a..b) (spaces, tabs and a final CR around it allowed, an optional sign).
inline bool EnteroEnRango(const char *a, const char *b, long long &valor)
{
    while (a < b && (*a == ' ' || *a == '\t'))
        ++a;
    while (b > a && (b[-1] == ' ' || b[-1] == '\t' || b[-1] == '\r'))
        --b;
    if (a == b)
        return false;
    bool negativo = false;
    if (*a == '+' || *a == '-') {
        negativo = *a == '-';
        ++a;
        if (a == b)
            return false;
    }
    if (b - a > 18)
        return false;
    long long v = 0;
    for (; a < b; ++a) {
        const unsigned d = static_cast<unsigned>(*a - '0');
        if (d > 9)
            return false;
        v = v * 10 + d;
    }
    valor = negativo ? -v : v;
    return true;
}

// Number of UTF-8 characters of a text.
std::size_t CaracteresUtf8(std::string_view texto);
// The first n characters of a UTF-8 text.
std::string_view PrimerosCaracteres(std::string_view texto, std::size_t n);
// Characters desde .. desde + n - 1 (1-based) of a UTF-8 text; shorter or empty past its end.
std::string_view CaracteresDesde(std::string_view texto, int desde, int n);
// The text filled with spaces or cut to exactly `ancho` characters.
std::string AjustarAncho(std::string_view utf8, int ancho);
// Characters desde..hasta (1-based, inclusive) of a raw 8-bit line; empty beyond its end.
std::string_view Columnas(std::string_view linea, int desde, int hasta);
// Reads a decimal integer (spaces around it allowed); false when the text is not one.
bool LeerEntero(std::string_view texto, long long &valor);

// A number with one decimal right-aligned in at least 4 characters, "." as separator, whatever the
// locale (7.5 -> " 7.5", 10.0 -> "10.0"). An exact tie rounds away from zero (7.25 -> " 7.3"), as
// every window's one-decimal numbers do.
QString UnDecimalAncho4(double valor);
