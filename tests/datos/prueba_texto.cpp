/*
 * Tests the helpers that turn Latin-1 lines into UTF-8, trim and cut them into fixed fields, and
 * split and parse them, plus how TablaFija handles an index out of its bounds. Each test passes
 * short hand-written inputs, including empty strings, degenerate ranges and multi-byte characters
 * at a cut point. The final test depends on the build: without RUMBORA_INDICES_ESTRICTOS it checks
 * that an out-of-range index touches only a scratch entry, and with it that such an index ends the
 * program.
 */
#include "tablas.h"
#include "texto.h"

#include <gtest/gtest.h>

TEST(Texto, AnsiAUtf8ConvierteCadaByteAlto)
{
    // Each byte from 0x80 up becomes two UTF-8 bytes, for example 0xFF to C3 BF, while ASCII
    // passes through unchanged.
    struct Caso { std::string latin1, utf8; } casos[] = {
        {"", ""},
        {"abc", "abc"},
        {"\xE9", "\xC3\xA9"},
        {"Ca\xF1" "a", "Ca\xC3\xB1" "a"},
        {"\xFF\x80", "\xC3\xBF\xC2\x80"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(AnsiAUtf8(c.latin1), c.utf8) << c.latin1;
}

TEST(Texto, QuitarBlancosDerechaSoloEspacios)
{
    EXPECT_EQ(QuitarBlancosDerecha(std::string_view("hola  ")), "hola");
    // Only spaces are trimmed: a trailing tab stays.
    EXPECT_EQ(QuitarBlancosDerecha(std::string_view("hola\t")), "hola\t");
    EXPECT_EQ(QuitarBlancosDerecha(std::string_view("   ")), "");
    EXPECT_EQ(QuitarBlancosDerecha(std::string_view(" a b ")), " a b");
    EXPECT_EQ(QuitarBlancosDerecha(QStringLiteral("x  ")), QStringLiteral("x"));
}

TEST(Texto, CaracteresDesdeHastaSinSalirDelTexto)
{
    // A degenerate range comes from a width setting of 0 or less; it must give nothing, not the
    // rest of the line.
    struct Caso { int desde, hasta; const char *esperado; } casos[] = {
        {1, 3, "Cañ"}, {4, 6, "ada"}, {5, 99, "da"}, {6, 6, "a"}, {7, 9, ""},
        {3, 2, ""}, {3, 0, ""}, {0, 2, "Ca"}, {-5, 1, "C"},
    };
    // Positions count characters from 1, both ends included, and are clamped to the text: 5..99
    // gives the last two, and -5..1 gives the first.
    const QString t = QStringLiteral("Cañada");
    for (const auto &c : casos)
        EXPECT_EQ(Caracteres(t, c.desde, c.hasta), QString::fromUtf8(c.esperado)) << c.desde << ".." << c.hasta;
}

TEST(Texto, EspaciosYEsBlanco)
{
    EXPECT_EQ(Espacios(0), "");
    // Espacios(n) gives n - 1 characters, so 0 and 1 both give an empty string and 4 gives three;
    // the length is capped at 80.
    EXPECT_EQ(Espacios(1), "");
    EXPECT_EQ(Espacios(4, '-'), "---");
    EXPECT_EQ(Espacios(200).size(), 80u);
    EXPECT_TRUE(EsBlanco(std::string_view("")));
    EXPECT_TRUE(EsBlanco(std::string_view("   ")));
    EXPECT_FALSE(EsBlanco(std::string_view(" \t ")));
    EXPECT_FALSE(EsBlanco(QStringLiteral(" a")));
}

TEST(Texto, SepararCamposCuentaLosVacios)
{
    std::vector<std::string_view> c;
    // Four separators give five fields, including empty ones in the middle and at the end; an
    // empty input still gives one empty field.
    SepararCampos("1;2;;3;", ';', c);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0], "1");
    EXPECT_EQ(c[2], "");
    EXPECT_EQ(c[3], "3");
    EXPECT_EQ(c[4], "");
    SepararCampos("", ';', c);
    EXPECT_EQ(c.size(), 1u);
}

TEST(Texto, CorteUtf8NuncaPartiendoUnCaracter)
{
    // CorteUtf8 returns the longest byte length up to cap that does not end inside a character:
    // "€x" with cap 2 gives 0, since "€" takes three bytes.
    struct Caso { std::string texto; std::size_t cap, esperado; } casos[] = {
        {"abc", 5, 3},
        {"abcdef", 3, 3},
        {"ab\xC3\xA9", 3, 2},   // é would be split: cut before it
        {"ab\xC3\xA9", 4, 4},
        {"\xE2\x82\xAC" "x", 2, 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CorteUtf8(c.texto, c.cap), c.esperado) << c.texto << " " << c.cap;
    // Assigning to Corta<3> cuts the same way, leaving "ab".
    Corta<3> t;
    t = std::string_view("ab\xC3\xA9");
    EXPECT_EQ(t.str(), "ab");
}

TEST(Texto, LeerEnteroYColumnas)
{
    long long v = 0;
    // Leading spaces are accepted, but an empty or all-space string and trailing letters are
    // rejected.
    EXPECT_TRUE(LeerEntero(" 7", v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(LeerEntero("-3", v));
    EXPECT_EQ(v, -3);
    EXPECT_FALSE(LeerEntero("", v));
    EXPECT_FALSE(LeerEntero("  ", v));
    EXPECT_FALSE(LeerEntero("1a", v));
    // Columns count from 1, both ends included, and are clamped to the string's length.
    EXPECT_EQ(Columnas("abcdef", 3, 4), "cd");
    EXPECT_EQ(Columnas("abc", 3, 10), "c");
    EXPECT_EQ(Columnas("abc", 5, 10), "");
}

#ifndef RUMBORA_INDICES_ESTRICTOS
// The shipped build: an index outside the bounds never reaches memory outside the table.
TEST(Tablas, IndiceFueraNoEscribeFuera)
{
    // A table indexed 1 to 3: out-of-range writes land in one scratch entry, so reading 1 and 3
    // back shows no damage.
    TablaFija<int, 1, 3> t;
    t[1] = 1;
    t[3] = 3;
    t[0] = 99;
    t[4] = 99;
    t[-100000] = 99;
    EXPECT_EQ(t[1], 1);
    EXPECT_EQ(t[3], 3);
    const auto &c = t;
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[4], 0);
    // The scratch entry is cleared at every out-of-range access.
    EXPECT_EQ(t[7], 0);
}
#else
// The sanitizer build: an index outside the bounds ends the program, naming the index and bounds.
TEST(TablasDeathTest, IndiceFueraTerminaElPrograma)
{
    // The threadsafe style runs the death statement in a fresh run of the test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TablaFija<int, 1, 3> t;
    t[1] = 1;
    EXPECT_DEATH(t[0] = 99, "index 0 outside 1..3");
    EXPECT_DEATH(t[4] = 99, "index 4 outside 1..3");
    const auto &c = t;
    EXPECT_DEATH((void)c[-100000], "index -100000 outside 1..3");
    EXPECT_EQ(c[1], 1);
}
#endif
