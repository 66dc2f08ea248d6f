// The FP engine on the small fixture: place model, the two listings, the level records.
#include "ventanas_fp_prueba.h"
#include <set>

#include "avisos.h"
#include "fp/fini_pro.h"
#include "fp/form8.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QScrollBar>
#include "comun/mapa_espana.h"

#include <gtest/gtest.h>

using namespace fp_prueba;

namespace {


struct Motor : ::testing::Test {
    void SetUp() override { PrepararEntornoFP(); }
};

// ---- Level records --------------------------------------------------------------------------------------

TEST_F(Motor, RegistrosDeNivel)
{
    EXPECT_EQ(NivelGM.altoListaFamilias, 169);
    EXPECT_EQ(NivelGS.altoListaFamilias, 202);
    EXPECT_EQ(NivelBasica.altoListaFamilias, 115);
    // The wide list height is the same for the three levels; only the family list height and the
    // label gap differ per level.
    for (const NivelFP *n : {&NivelGM, &NivelGS, &NivelBasica})
        EXPECT_EQ(n->altoListaAmplia, 301);
    EXPECT_EQ(NivelGM.separacionEtiqueta, 25);
    EXPECT_EQ(NivelBasica.separacionEtiqueta, 15);
    // Long-name codes: eight, seven in basica without "2H".
    EXPECT_TRUE(EsCodigoLargo(NivelGM, QStringLiteral("2H")));
    EXPECT_TRUE(EsCodigoLargo(NivelGS, QStringLiteral("4A")));
    EXPECT_FALSE(EsCodigoLargo(NivelBasica, QStringLiteral("2H")));
    EXPECT_TRUE(EsCodigoLargo(NivelBasica, QStringLiteral("1J")));
    // An empty code is not a long-name code.
    EXPECT_FALSE(EsCodigoLargo(NivelBasica, QString()));
    EXPECT_FALSE(EsCodigoLargo(NivelGS, QStringLiteral("11")));
    // Each NivelFP record points at its own level's globals, so shared engine code reads and
    // writes the right title, report counter, print mode and place mode through the record and not
    // by name.
    EXPECT_EQ(NivelGM.tituloSel, &TituloSelGM);
    EXPECT_EQ(NivelGM.contadorInforme, &ContImpLineas);
    EXPECT_EQ(NivelGS.contadorInforme, &NumImpLineas);
    EXPECT_EQ(NivelBasica.modoImpresion, &ModoImpresionBas);
    // Grado superior's record has no imprimirLugares entry.
    EXPECT_EQ(NivelGS.imprimirLugares, nullptr);
    EXPECT_EQ(NivelBasica.lugares2, &LugaresBasica);
    EXPECT_EQ(NivelGS.modoPorLugar, &ModoLugarGS);
}

// ---- RecodificarLugares -----------------------------------------------------------------------------------

TEST_F(Motor, RecodificarLugaresEnElFixture)
{
    // After recoding, group 4 lines from the first "5" on and group 2 lines from the first "8" on
    // carry the mark's key, a blank character 45, and a code made of the key plus the old
    // character 45. Lines outside those runs keep their key and character 45, and their code stays
    // empty.
    RecodificarLugares();
    struct Caso {
        int g, i;
        char clave;
        const char *codigo;
        QChar c45;
    };
    const Caso casos[] = {
        {4, linea::Lleida, '4', "", QLatin1Char('Z')},   // before the first "5": untouched
        {4, linea::Vic, '5', "5A", QLatin1Char(' ')},
        {4, linea::Girona, '5', "5B", QLatin1Char(' ')}, // "A" joins "5"
        {4, linea::Badalona, '5', "5C", QLatin1Char(' ')},
        {2, linea::Huesca, 'E', "", QLatin1Char('Q')},   // before the first "8"
        {2, linea::MadridA1, '8', "8A", QLatin1Char(' ')},
        {2, linea::MadridB, '8', "8B", QLatin1Char(' ')}, // "H" joins "8"
        {2, linea::Alcala, '8', "8C", QLatin1Char(' ')},
        {2, linea::Getafe, 'D', "", QLatin1Char('A')},   // from the first "D" on: untouched
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.g << "/" << c.i);
        // Index 44 is character 45 of the line, counted from 1.
        const QString l = (**Lugares[c.g])[c.i].q();
        EXPECT_EQ(l[0], QLatin1Char(c.clave));
        EXPECT_EQ(l[44], c.c45);
        // Group 4 writes comarca codes and group 2 writes zone codes, both indexed by the place
        // line's number.
        const auto &codigos = c.g == 4 ? CodigoComarcaLugar : CodigoZonaLugar;
        EXPECT_EQ(codigos[c.i].q(), QString::fromLatin1(c.codigo));
    }
}

// The recoding on hand-built lists, to pin down the edge cases that the fixture does not reach.
TEST_F(Motor, RecodificarLugaresSinMarcas)
{
    struct Caso {
        const char *nombre;
        QStringList g4, g2;
        QStringList codigos4, codigos2;
    };
    const QString x = QStringLiteral("x");
    // L builds a one-line place with key c and locality "Pueblo" cut to 17 characters. Its last
    // argument m is the character that the recoding appends to the new key, so L('A','K') becomes
    // code "5K".
    auto L = [](char c, char m) { return Lugar(c, QStringLiteral("Pueblo"), 17, QStringLiteral("IES"), QLatin1Char(m)); };
    // Together the cases show three rules. Group 2 gets zone codes only when a "D" line comes
    // after the "8" or "H" lines; with no "D", or with the "D" first, every zone code stays empty.
    // An "H" line before the first "8" still gets code "8A". An "A" line in group 4 gets key "5"
    // even when no "5" line precedes it.
    const Caso casos[] = {
        {"sin 5 ni 8", {L('4', 'A'), L('6', 'B')}, {L('E', 'A'), L('D', 'B')}, {"", ""}, {"", ""}},
        {"sin D", {L('5', 'A')}, {L('8', 'A'), L('9', 'B')}, {"5A"}, {"", ""}},
        {"D antes del primer 8", {L('A', 'K')}, {L('D', 'A'), L('8', 'B'), L('8', 'C')}, {"5K"}, {"", "", ""}},
        {"H antes del primer 8", {L('5', ' ')}, {L('H', 'A'), L('8', 'B'), L('D', 'C')}, {"5 "}, {"8A", "8B", ""}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Lista(4, c.g4);
        Lista(2, c.g2);
        RecodificarLugares();
        // Codes are numbered from 1, one per line of the list, so the expected list's element i-1
        // belongs to line i.
        for (int i = 1; i <= c.codigos4.size(); ++i)
            EXPECT_EQ(CodigoComarcaLugar[i].q(), c.codigos4[i - 1]) << i;
        for (int i = 1; i <= c.codigos2.size(); ++i)
            EXPECT_EQ(CodigoZonaLugar[i].q(), c.codigos2[i - 1]) << i;
    }
}

// ---- Provinces and communities ----------------------------------------------------------------------------

TEST_F(Motor, ProvinciasDeUnaComunidad)
{
    // Community 1 spans provinces 1 and 2. PrimeraProvincia gives the first index and
    // NumProvincias the count, and the names are copied from 1 upward.
    ProvinciasComunidad(1);
    EXPECT_EQ(PrimeraProvincia, 1);
    ASSERT_EQ(NumProvincias, 2);
    EXPECT_EQ(NombresProvincias[1].q(), QStringLiteral("Almería"));
    EXPECT_EQ(NombresProvincias[2].q(), QStringLiteral("Cádiz"));
    // Listado2 is filled at the same indices as NombresProvincias, for the on-screen list.
    EXPECT_EQ((*Listado2)[2].q(), QStringLiteral("Cádiz"));
    // A community without province lines is its own only province.
    ProvinciasComunidad(2);
    // Community 2 owns no province entry, so the next index, 3, is reported as its first, and its
    // own name is used.
    EXPECT_EQ(PrimeraProvincia, 3);
    ASSERT_EQ(NumProvincias, 1);
    EXPECT_EQ(NombresProvincias[1].q(), QStringLiteral("Aragón"));
    // Names are cut to AnchoLista characters for NombresProvincias (stored in 35 bytes) and
    // AnchoLista - 5 for Listado2.
    AnchoLista = 12;
    (*Comunidades)[20] = QStringLiteral("01Almería y su comarca");
    ProvinciasComunidad(1);
    EXPECT_EQ(NombresProvincias[1].q(), QStringLiteral("Almería y su"));
    EXPECT_EQ((*Listado2)[1].q(), QStringLiteral("Almería"));
    // Community 0 yields no province, and the count is reset to 0.
    ProvinciasComunidad(0);
    EXPECT_EQ(NumProvincias, 0);
}

// ComunidadOfreceTitulo reads the title through the level's tituloSel pointer, so that title must
// be set before the call. Every community from 1 to 19 is checked against the expected set.
TEST_F(Motor, ComunidadOfreceTituloEnLas19)
{
    struct Caso {
        const NivelFP *nivel;
        int titulo;
        std::set<int> comunidades;
    };
    const Caso casos[] = {
        {&NivelGS, 2, {1, 2, 3, 9, 13}},
        {&NivelGS, 5, {1, 2, 9}},
        {&NivelGS, 11, {}},
        {&NivelGM, 2, {1, 2}},
        {&NivelBasica, 2, {1}},
    };
    for (const Caso &c : casos) {
        *c.nivel->tituloSel = c.titulo;
        for (int comunidad = 1; comunidad <= 19; ++comunidad)
            EXPECT_EQ(ComunidadOfreceTitulo(*c.nivel, comunidad), c.comunidades.count(comunidad) == 1)
                << c.nivel->clase << " title " << c.titulo << " community " << comunidad;
    }
    // Communities outside 1..19 never offer a title.
    EXPECT_FALSE(ComunidadOfreceTitulo(NivelGS, 0));
    EXPECT_FALSE(ComunidadOfreceTitulo(NivelGS, 20));
}

TEST_F(Motor, CabeceraDeComunidad)
{
    // Every letter of the name is upper-cased, accented ones included, at the three levels;
    // only the closing differs.
    struct Caso {
        const NivelFP *nivel;
        int comunidad;
        const char *cabecera;
    } casos[] = {
        {&NivelGM, 1, "***  ANDALUCÍA  ***"},     {&NivelGM, 2, "***  ARAGÓN  ***"},
        {&NivelBasica, 1, "***  ANDALUCÍA  ***"}, {&NivelBasica, 2, "***  ARAGÓN  ***"},
        {&NivelGS, 1, "***  ANDALUCÍA***"},       {&NivelGS, 2, "***  ARAGÓN***"},
    };
    // The header upper-cases by character and not by byte, which is why Í and Ó come through as
    // capitals.
    for (const Caso &c : casos)
        EXPECT_EQ(CabeceraComunidad(*c.nivel, c.comunidad), QString::fromUtf8(c.cabecera))
            << c.nivel->clase << " community " << c.comunidad;
}

// ---- ListarCentrosTitulo ------------------------------------------------------------------------------------

TEST_F(Motor, CentrosDeUnTituloPorNivel)
{
    // The separator row is 60 spaces. A province heading is "- ", the name, and 7 trailing spaces.
    const QString sep(60, QLatin1Char(' '));
    const QString almeria = QStringLiteral("- Almería") + QString(7, QLatin1Char(' '));
    const QString cadiz = QStringLiteral("- Cádiz") + QString(7, QLatin1Char(' '));
    struct Caso {
        const NivelFP *nivel;
        int titulo, comunidad, grupo;
        QStringList c1, c2;
        bool recodificar = false;  // group 4's Barcelona-city lines ("A") moved under the province's key "5"
    };
    const Caso casos[] = {
        // Two provinces: Cadiz has no centre and loses its heading; a centre that lists the title
        // twice is listed twice; grado superior's separator has 60 spaces in both columns.
        {&NivelGS, 2, 1, 3,
         {almeria, Cuerpo(3, linea::Almeria1), Cuerpo(3, linea::Almeria2), Cuerpo(3, linea::Almeria2), sep},
         {"", "Publico  ", "Publico  ", "Publico  ", sep}},
        {&NivelGM, 2, 1, 3, {almeria, Cuerpo(3, linea::Almeria1), sep}, {"", "Publico  ", ""}},
        {&NivelBasica, 2, 1, 3, {cadiz, Cuerpo(3, linea::Cadiz1), sep}, {"", "Publico  ", ""}},
        // One province: no heading rows.
        {&NivelGS, 2, 2, 1, {Cuerpo(1, linea::VillaSerena1), Cuerpo(1, linea::VillaSerena1b), sep},
         {"Publico  ", "Publico  ", sep}},
        {&NivelGS, 11, 1, 3, {}, {}},
        // Catalonia: Girona's line under its own key; once the recoding has moved it under
        // Barcelona's key, still under its own province's heading, which names no other place.
        {&NivelGS, 3, 9, 4, {"- Girona" + QString(7, QLatin1Char(' ')), Cuerpo(4, linea::Girona), sep},
         {"", "Publico  ", sep}},
        // (the recoding blanks the comarca character 45)
        {&NivelGS, 3, 9, 4,
         {"- Girona" + QString(7, QLatin1Char(' ')), Cuerpo(4, linea::Girona).left(43) + ' ', sep},
         {"", "Publico  ", sep}, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.nivel->clase << " " << c.titulo << " " << c.comunidad);
        // RecodificarComarcas rewrites the shared place lines, so it runs only for the last case,
        // after the cases that need the original keys.
        if (c.recodificar)
            RecodificarComarcas();
        *c.nivel->tituloSel = c.titulo;
        ProvinciasComunidad(c.comunidad);
        const auto filas = FilasCentrosTitulo(*c.nivel, (*c.nivel->lugTit)[c.grupo], **Lugares[c.grupo],
                                              NumLugares[c.grupo], NumProvincias, PrimeraProvincia);
        EXPECT_EQ(Columna(filas, 0), c.c1);
        EXPECT_EQ(Columna(filas, 1), c.c2);
        // Besides returning the rows, FilasCentrosTitulo writes column 0 into Listado and column 1
        // into ImpLineas2 from index 1, one row per index.
        for (int k = 1; k <= static_cast<int>(filas.size()); ++k) {
            EXPECT_EQ((*Listado)[k].q(), filas[static_cast<std::size_t>(k) - 1].c1);
            EXPECT_EQ((*ImpLineas2)[k].q(), filas[static_cast<std::size_t>(k) - 1].c2);
        }
    }
}

TEST_F(Motor, CentrosDeUnTituloAlInforme)
{
    ModoImpresion = true;
    NumImpLineas = 5;
    TituloSelGS = 2;
    ComunidadSel = 1;
    ProvinciasComunidad(1);
    ListarCentrosTitulo(NivelGS, LugTitGS[3], *Lugares3, NumLugares[3], NumProvincias, PrimeraProvincia);
    EXPECT_EQ(NumImpLineas, 12);
    EXPECT_EQ((*ImpLineas)[6].q(), QStringLiteral("***  ANDALUCÍA***"));
    EXPECT_EQ((*ImpLineas)[7].q(), QString());
    EXPECT_EQ((*ImpLineas)[9].q(), Cuerpo(3, linea::Almeria1) + QStringLiteral("Publico  "));
    // A community without centres adds nothing.
    TituloSelGS = 11;
    ListarCentrosTitulo(NivelGS, LugTitGS[3], *Lugares3, NumLugares[3], NumProvincias, PrimeraProvincia);
    EXPECT_EQ(NumImpLineas, 12);
    // The report buffer ends at line 1500.
    TituloSelGS = 2;
    // From 1497 only three lines fit: the header at 1498, the blank at 1499 and the Almería
    // heading at 1500. The centres and the separator are dropped, and the counter stops at 1500.
    NumImpLineas = 1497;
    ListarCentrosTitulo(NivelGS, LugTitGS[3], *Lugares3, NumLugares[3], NumProvincias, PrimeraProvincia);
    EXPECT_EQ(NumImpLineas, 1500);
    EXPECT_EQ((*ImpLineas)[1498].q(), QStringLiteral("***  ANDALUCÍA***"));
    EXPECT_EQ((*ImpLineas)[1500].q(), QStringLiteral("- Almería       "));
}

// ---- ListarCentrosLugar ------------------------------------------------------------------------------------

TEST_F(Motor, LocalidadesSeFundenSoloConSusVecinas)
{
    // NombreLocalidadLargo picks 35-character localities instead of 17. Adjacent lines whose cut
    // locality is equal merge into one entry, while the same locality reappearing after another is
    // listed again.
    struct Caso {
        const NivelFP *nivel;
        char clave;
        bool largo;
        QStringList localidades;
    };
    // L pads t with spaces to n characters, then cuts it to n.
    auto L = [](const char *t, int n) { return (QString::fromUtf8(t) + QString(n, QLatin1Char(' '))).left(n); };
    const Caso casos[] = {
        // 17 characters: the two Villanuevas merge; the one that comes back is listed again; the
        // place without titles is left out.
        {&NivelGS, '1', false,
         {L("Villanueva de la ", 17), L("Pueblo", 17), L("Villanueva de la ", 17), L("Ávila", 17)}},
        {&NivelGS, 'J', true, {L("Villanueva de la Serena", 35), L("Villanueva de la Vera", 35)}},
        {&NivelGS, 'J', false, {L("Villanueva de la ", 17)}},
        {&NivelBasica, '1', false, {L("Pueblo", 17)}},
        {&NivelGM, '1', false, {L("Villanueva de la ", 17), L("Ávila", 17)}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.nivel->clase << " " << c.clave);
        NombreLocalidadLargo = c.largo;
        const ListadoLugar l = FilasCentrosLugar(*c.nivel, &LugTitGM[1], &LugTitGS[1], LugTitBas[1], *Lugares1,
                                                 NumLugares[1], QLatin1Char(c.clave), 0);
        EXPECT_EQ(l.localidades, c.localidades);
    }
    // A 35-character province whose lines hold a shorter locality followed by the centre's name: the
    // locality ends at its two spaces, and the centres of one locality merge.
    for (const auto &[localidad, centro] : {std::pair{"Zaragoza-Centro", "Escuela de Arte de Zaragoza"},
                                            std::pair{"Zaragoza-Centro", "IES Goya"},
                                            std::pair{"Sevilla-Sur", "Centro FP Sevilla"}}) {
        // The new lines are appended after the fixture's group 1 lines. The pre-increment both
        // grows NumLugares[1] and gives the new line's index. Each line then gets grado superior
        // title 2, so none is dropped for lacking titles.
        const int i = ++NumLugares[1];
        (*Lugares1)[i] = Lugar('K', QString::fromUtf8(localidad), 17, QString::fromUtf8(centro));
        Fila(LugTitGS, 1, i, {2});
    }
    // NombreLocalidadLargo is a global read by FilasCentrosLugar, so it is set only around this
    // call.
    NombreLocalidadLargo = true;
    const ListadoLugar l = FilasCentrosLugar(NivelGS, &LugTitGM[1], &LugTitGS[1], LugTitBas[1], *Lugares1, NumLugares[1],
                                             QLatin1Char('K'), 0);
    NombreLocalidadLargo = false;
    EXPECT_EQ(l.localidades, QStringList({L("Zaragoza-Centro", 35), L("Sevilla-Sur", 35)}));
}

TEST_F(Motor, FilasDeUnaProvinciaConLaLocalidadArriba)
{
    // Locality 2 is Pueblo, whose centre is the third place line. With three grid rows per centre
    // (place, title, blank), its place row is row 6, which becomes the value of superior.
    LocalidadSel = 2;  // Pueblo
    const ListadoLugar l = FilasCentrosLugar(NivelGS, &LugTitGM[1], &LugTitGS[1], LugTitBas[1], *Lugares1,
                                             NumLugares[1], QLatin1Char('1'), 0);
    const QStringList esperadas = {
        "-" + Cuerpo(1, 1), "Paisajismo", "", "-" + Cuerpo(1, 2), "Marketing", "", "-" + Cuerpo(1, 3), "Ganaderia", "",
        "-" + Cuerpo(1, 4), "Paisajismo", "", "-" + Cuerpo(1, 5), "Marketing", ""};
    EXPECT_EQ(Columna(l.filas, 0), esperadas);
    EXPECT_EQ(l.superior, 6);
    // A title row carries the title's code (2 for Marketing, 3 for Ganaderia); place rows carry 0.
    EXPECT_EQ(l.filas[1].codigo, 2);
    EXPECT_EQ(l.filas[7].codigo, 3);
    EXPECT_EQ(l.filas[0].codigo, 0);
    // Characters, not bytes: the accented line keeps its second field.
    EXPECT_EQ(l.filas[12].c2, QStringLiteral("Público  "));
    EXPECT_EQ(l.filas[12].c1.size(), 45);
    EXPECT_TRUE(l.filas[12].c1.startsWith(QStringLiteral("-Ávila")));
}

TEST_F(Motor, FilasDeTodosLosNivelesConDobleSeparador)
{
    // With every level on, each place lists its grado superior, grado medio and basica titles as
    // blocks prefixed by level, with " -----" rows separating them. No row carries a title code,
    // so a double click on the grid cannot pick a title from such a listing.
    TodoFPGS = true;
    const ListadoLugar l = FilasCentrosLugar(NivelGS, &LugTitGM[1], &LugTitGS[1], LugTitBas[1], *Lugares1,
                                             NumLugares[1], QLatin1Char('1'), 0);
    const QString b = Texto[263] + QStringLiteral(" ");
    const QStringList esperadas = {
        "-" + Cuerpo(1, 1), "GS Paisajismo", " -----", "GM Actividades comerciales", " -----", "",
        "-" + Cuerpo(1, 2), "GS Marketing", " -----", " -----", "",
        "-" + Cuerpo(1, 3), "GS Ganaderia", " -----", " -----", b + "Servicios comerciales", "",
        "-" + Cuerpo(1, 4), "GS Paisajismo", " -----", " -----", "",
        "-" + Cuerpo(1, 5), "GS Marketing", " -----", "GM Jardineria", " -----", ""};
    EXPECT_EQ(Columna(l.filas, 0), esperadas);
    for (const FilaReja &f : l.filas)
        EXPECT_EQ(f.codigo, 0);
    // The place without titles at any level is dropped.
    EXPECT_EQ(l.lineas.size(), 6u);
}

TEST_F(Motor, FilasDeBasica)
{
    // Basica passes no grado medio or grado superior tables; only its own table is read. Its blank
    // row is 60 spaces, where grado superior's is empty.
    const ListadoLugar l = FilasCentrosLugar(NivelBasica, nullptr, nullptr, LugTitBas[1], *Lugares1, NumLugares[1],
                                             QLatin1Char('1'), 0);
    EXPECT_EQ(Columna(l.filas, 0),
              QStringList({"-" + Cuerpo(1, 3), "Servicios comerciales", QString(60, QLatin1Char(' '))}));
}

// With EsCataluna or EsMadrid set, the rows come from the selected comarca or zone, the '?' key
// plays no part, and no locality list is built.
TEST_F(Motor, FilasDeComarcaYZona)
{
    ComarcasYZonas();
    RecodificarLugares();
    struct Caso {
        bool cataluna;
        int sel;
        int grupo;
        QStringList c1;
    };
    const Caso casos[] = {
        {true, 3, 4, {"-" + Cuerpo(4, linea::Vic), "Paisajismo", "", "-" + Cuerpo(4, linea::Manresa), "Marketing", ""}},
        {true, 4, 4, {"-" + Cuerpo(4, linea::Girona), "Ganaderia", ""}},
        {true, 7, 4, {}},  // a comarca without a code
        {false, 2, 2, {"-" + Cuerpo(2, linea::MadridA1), "Paisajismo", ""}},
        {false, 5, 2, {"-" + Cuerpo(2, linea::MadridB), "Ganaderia", ""}},
        {false, 9, 2, {}},  // a zone without member lines
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.cataluna << " " << c.sel);
        EsCataluna = c.cataluna;
        EsMadrid = !c.cataluna;
        // Both selections get the same number, so one assignment serves the two maps.
        ComarcaSel = ZonaSel = c.sel;
        const ListadoLugar l = FilasCentrosLugar(NivelGS, &LugTitGM[c.grupo], &LugTitGS[c.grupo], LugTitBas[c.grupo],
                                                 **Lugares[c.grupo], NumLugares[c.grupo], QLatin1Char('?'), 0);
        EXPECT_EQ(Columna(l.filas, 0), c.c1);
        EXPECT_TRUE(l.localidades.isEmpty());
    }
}

// ---- The routines with their windows ---------------------------------------------------------------------

struct MotorVentanas : ::testing::Test {
    // Records the beeps given, counted in avisos.g.pitidos.
    AvisosGrabados avisos;
    std::unique_ptr<TForm8> f8;
    std::unique_ptr<TFIniPro> fb;
    void SetUp() override
    {
        PrepararEntornoFP();
        // The engine reaches the windows through the Form8 and FIniPro globals, so they are set as
        // soon as each window exists. TearDown clears them before destroying the windows.
        f8 = std::make_unique<TForm8>();
        Form8 = f8.get();
        fb = std::make_unique<TFIniPro>();
        FIniPro = fb.get();
        // The grado superior window rewrote the place lists at its creation: the fixture again.
        PrepararEntornoFP();
    }
    void TearDown() override
    {
        Form8 = nullptr;
        FIniPro = nullptr;
        f8.reset();
        fb.reset();
    }
};

TEST_F(MotorVentanas, SinCentrosUnaFilaYElPitidoDeBasica)
{
    // Title 11 has no centre in community 1. The grid then holds a single row with Texto[292] and
    // is shown.
    AbrirTituloGS(f8.get(), 11, true);
    ComunidadSel = 1;
    ProvinciasComunidad(1);
    ListarCentrosTitulo(NivelGS, LugTitGS[3], *Lugares3, NumLugares[3], NumProvincias, PrimeraProvincia);
    ASSERT_EQ(f8->reja->rowCount(), 1);
    EXPECT_EQ(f8->reja->item(0, 0)->text(), Texto[292]);
    EXPECT_FALSE(f8->reja->isHidden());
    // The caption names the community.
    EXPECT_EQ(f8->PanelSelTit->text(), Texto[323] + QStringLiteral(": Andalucía"));
    EXPECT_EQ(f8->listSelFP->count(), 0);
    EXPECT_EQ(avisos.g.pitidos, 0);

    // Basica reacts to the same empty result with one beep, and also puts the text into Listsel
    // and into Listado[1].
    TituloSelBas = 6;
    ListarCentrosTitulo(NivelBasica, LugTitBas[3], *LugaresBasica, NumLugares[3], NumProvincias, PrimeraProvincia);
    EXPECT_EQ(fb->reja->item(0, 0)->text(), Texto[292]);
    EXPECT_EQ(Filas(fb->Listsel), QStringList{Texto[292]});
    EXPECT_EQ(avisos.g.pitidos, 1);
    EXPECT_EQ((*Listado)[1].q(), Texto[292]);
}

// A report goes over every community: one without centres adds nothing to the report and leaves the
// screen as it was (no grid saying there is none, no beep, no line in the hidden list).
TEST_F(MotorVentanas, SinCentrosEnUnInformeNadaCambiaEnPantalla)
{
    // In print mode, for both levels, a community without centres leaves the report counter at 7.
    // The grid stays hidden, the hidden list keeps its line, and the caption is not touched.
    for (const NivelFP *n : {&NivelGS, &NivelBasica}) {
        SCOPED_TRACE(n->clase);
        TVentanaFP *v = n->ventana;
        QListWidget *oculta = n->listaOculta;
        v->reja->hide();
        oculta->clear();
        oculta->addItem(QStringLiteral("vista previa"));
        oculta->show();
        v->PanelSelTit->setText(QStringLiteral("antes"));
        *n->tituloSel = n == &NivelGS ? 11 : 6;
        ProvinciasComunidad(1);
        *n->modoImpresion = true;
        *n->contadorInforme = 7;
        ListarCentrosTitulo(*n, (*n->lugTit)[3], n == &NivelGS ? *Lugares3 : *LugaresBasica, NumLugares[3],
                            NumProvincias, PrimeraProvincia);
        *n->modoImpresion = false;
        EXPECT_EQ(*n->contadorInforme, 7);
        EXPECT_TRUE(v->reja->isHidden());
        EXPECT_FALSE(oculta->isHidden());
        EXPECT_EQ(Filas(oculta), QStringList{"vista previa"});
        EXPECT_EQ(v->PanelSelTit->text(), QStringLiteral("antes"));
    }
    EXPECT_EQ(avisos.g.pitidos, 0);
}

TEST_F(MotorVentanas, CentrosDeUnTituloEnLaRejilla)
{
    // MenuFpTit2 shows listSelFP. The later listing must hide it again, show the grid and leave no
    // current row selected.
    AbrirTituloGS(f8.get(), 2, false);
    f8->MenuFpTit2Click();
    ASSERT_FALSE(f8->listSelFP->isHidden());
    f8->MenuFpTit1Click();
    ProvinciasComunidad(1);
    ListarCentrosTitulo(NivelGS, LugTitGS[3], *Lugares3, NumLugares[3], NumProvincias, PrimeraProvincia);
    ASSERT_EQ(f8->reja->rowCount(), 5);
    EXPECT_TRUE(f8->listSelFP->isHidden());
    EXPECT_FALSE(f8->reja->isHidden());
    EXPECT_EQ(f8->reja->item(1, 0)->text(), Cuerpo(3, linea::Almeria1));
    EXPECT_EQ(f8->reja->item(1, 1)->text(), QStringLiteral("Publico  "));
    EXPECT_EQ(f8->reja->currentRow(), -1);
    // The panel unrolls again from height 0.
    EXPECT_FALSE(f8->PanelSel->isHidden());
    EXPECT_TRUE(f8->TimerSlide->isActive());
    // 431 is the height the slide animation grows to. One timer tick leaves the panel at height 0.
    EXPECT_EQ(f8->Despliegue.AltoPanelFinal, 431);
    f8->TimerSlideTimer();
    EXPECT_EQ(f8->PanelSel->height(), 0);
}

TEST_F(MotorVentanas, ProvinciaPrimeroLocalidadesLuegoCentros)
{
    // First call, with no locality chosen: the province's localities fill ListSelLugFP,
    // CentrosListados turns true, and the province key and group are recorded.
    GrupoLugar = QStringLiteral("1");
    f8->reja->resize(480, 90);  // five rows in view
    f8->ListSelLugFP->addItem(QStringLiteral("Aragón"));
    f8->ListSelLugFP->setCurrentRow(0);
    ListarCentrosLugar(NivelGS, &LugTitGM[1], &LugTitGS[1], LugTitBas[1], *Lugares1, NumLugares[1], QLatin1Char('1'),
                       false);
    EXPECT_TRUE(CentrosListados);
    EXPECT_EQ(f8->ListSelLugFP->count(), 4);
    EXPECT_EQ(f8->PanelCarSel->text(), QStringLiteral("Aragón"));
    EXPECT_EQ(ClaveProvinciaSel, QStringLiteral("1"));
    EXPECT_EQ(GrupoProvinciaSel, QStringLiteral("1"));

    // A locality: every centre of the province, scrolled to the locality.
    for (int i = 1; i <= 1500; ++i)
        CodigoFila[i] = 99;
    LocalidadSel = 3;
    ListarCentrosLugar(NivelGS, &LugTitGM[1], &LugTitGS[1], LugTitBas[1], *Lugares1, NumLugares[1], QLatin1Char('1'),
                       false);
    ASSERT_EQ(f8->reja->rowCount(), 15);
    EXPECT_EQ(f8->reja->item(9, 0)->text(), "-" + Cuerpo(1, 4));
    EXPECT_EQ(f8->reja->verticalScrollBar()->value(), 9) << f8->reja->verticalScrollBar()->maximum();
    EXPECT_EQ(CodigoFila[2], 2);
    EXPECT_EQ(CodigoFila[16], 0);  // every stale code is cleared
    EXPECT_EQ(CodigoFila[1500], 0);
    EXPECT_TRUE(RejaConTitulos);
    EXPECT_EQ(f8->PanelSelTit->text(), Texto[190] + " - " + Texto[392]);
    EXPECT_EQ(f8->PanelCarSel->text(), QStringLiteral("Aragón"));

    // The toggle changed while the localities are shown: the locality list is rebuilt with the new
    // filter and the grid is left alone.
    TodoFPGS = true;
    CambioTodoFPGS = true;
    f8->reja->setRowCount(0);
    ListarCentrosLugar(NivelGS, &LugTitGM[1], &LugTitGS[1], LugTitBas[1], *Lugares1, NumLugares[1], QLatin1Char('1'),
                       false);
    EXPECT_EQ(f8->ListSelLugFP->count(), 5);
    EXPECT_EQ(f8->reja->rowCount(), 0);
    EXPECT_FALSE(CambioTodoFPGS);
}

TEST_F(MotorVentanas, LugaresAlInformeDesdeElContador)
{
    CentrosListados = true;
    NumImpLineas = 10;
    LocalidadSel = 0;
    ListarCentrosLugar(NivelGS, &LugTitGM[1], &LugTitGS[1], LugTitBas[1], *Lugares1, NumLugares[1], QLatin1Char('1'),
                       true);
    EXPECT_EQ(NumImpLineas, 25);
    EXPECT_EQ(LocalidadSel, 1);
    EXPECT_EQ((*ImpLineas)[11].q(), "-" + Cuerpo(1, 1));
    EXPECT_EQ((*ImpLineas2)[11].q(), QStringLiteral("Publico  "));
    EXPECT_EQ(CodigoFila[12], 2);
    // At the end of the buffer nothing more is added.
    NumImpLineas = 1495;
    ListarCentrosLugar(NivelGS, &LugTitGM[1], &LugTitGS[1], LugTitBas[1], *Lugares1, NumLugares[1], QLatin1Char('1'),
                       true);
    EXPECT_EQ(NumImpLineas, 1500);
}

TEST_F(MotorVentanas, ComarcaSinPasoDeLocalidades)
{
    ComarcasYZonas();
    RecodificarLugares();
    EsCataluna = true;
    ComarcaSel = 3;
    // A comarca skips the locality step. CentrosListados stays false and the grid holds at once
    // the two Osona centres, three rows each, with the comarca's name as caption.
    ListarCentrosLugar(NivelGS, &LugTitGM[4], &LugTitGS[4], LugTitBas[4], *Lugares4, NumLugares[4], QLatin1Char('5'),
                       false);
    EXPECT_FALSE(CentrosListados);
    EXPECT_EQ(f8->reja->rowCount(), 6);
    EXPECT_EQ(f8->PanelCarSel->text(), QStringLiteral("Osona"));
    EsCataluna = false;
    EsMadrid = true;
    ZonaSel = 2;
    // A Madrid zone also lists its centres directly, but the caption is "Madrid" and not the
    // zone's name.
    ListarCentrosLugar(NivelGS, &LugTitGM[2], &LugTitGS[2], LugTitBas[2], *Lugares2, NumLugares[2], QLatin1Char('8'),
                       false);
    EXPECT_EQ(f8->reja->rowCount(), 3);
    EXPECT_EQ(f8->PanelCarSel->text(), QStringLiteral("Madrid"));
}

} // namespace
