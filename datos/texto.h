#pragma once
// Text helpers shared by the readers and the windows.
#include <QString>

#include <string>
#include <string_view>
#include <vector>

// Latin-1 to UTF-8: bytes above 127 become two bytes, the rest stay.
std::string AnsiAUtf8(std::string_view texto);
void AnsiAUtf8(std::string_view texto, std::string &salida);
// The text without its trailing spaces (code 32 only).
std::string QuitarBlancosDerecha(std::string_view texto);
QString QuitarBlancosDerecha(const QString &texto);
// n - 1 copies of c, at most 80; empty when n <= 1.
std::string Espacios(int n, char c = ' ');
// True when the text is empty or only spaces.
bool EsBlanco(std::string_view texto);
bool EsBlanco(const QString &texto);
// Splits the line at every separator; fields = separators + 1; empty fields count.
void SepararCampos(std::string_view linea, char separador, std::vector<std::string_view> &campos);

// Number of UTF-8 characters of a text.
std::size_t CaracteresUtf8(std::string_view texto);
// The first n characters of a UTF-8 text.
std::string_view PrimerosCaracteres(std::string_view texto, std::size_t n);
// The text filled with spaces or cut to exactly `ancho` characters.
std::string AjustarAncho(std::string_view utf8, int ancho);
// Characters desde..hasta (1-based, inclusive) of a raw 8-bit line; empty beyond its end.
std::string_view Columnas(std::string_view linea, int desde, int hasta);
// Reads a decimal integer (spaces around it allowed); false when the text is not one.
bool LeerEntero(std::string_view texto, long long &valor);
