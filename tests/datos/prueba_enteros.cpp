/*
 * Unit tests for the data readers that turn small text or binary files into the global integer and
 * fixed-width tables. Each test writes a file into a temporary folder, runs one reader and checks
 * the tables it fills, the count it returns through a reference, and the messages caught by
 * AvisosGrabados. Several readers size their blocks from globals such as NumLugares and NumGrados,
 * so tests set these by hand before calling. The fixture clears ErrorDatos and creates the tables
 * the readers fill before each test, because a reader sets ErrorDatos and never clears it.
 */
#include "avisos.h"
#include "datos.h"
#include "enteros.h"
#include "soporte.h"

#include <gtest/gtest.h>

namespace {
struct Enteros : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    void SetUp() override
    {
        ErrorDatos = false;
        UnivGrado.crear();
        NotasCorte.crear();
        NombresLugar.crear();
        WebLugar.crear();
        WebComunidad.crear();
    }
};
} // namespace

TEST_F(Enteros, LugTitPorBloquesDeLugares)
{
    NumLugares[1] = 1;
    NumLugares[2] = 2;
    NumLugares[3] = 0;
    NumLugares[4] = 1;
    // Each line holds a count and then that many titles. For example "3;12;40;7" becomes [2][2] =
    // {3, 12, 40, 7}, and "0" leaves [2][1] with count 0.
    QString ruta = dir.escribir("datluggsphp", "1;5\r\n0\r\n3;12;40;7\r\n2;1;2\r\n");
    CargarLugTit(ruta, LugTitGS);
    EXPECT_EQ(LugTitGS[1][1][0], 1);
    EXPECT_EQ(LugTitGS[1][1][1], 5);
    EXPECT_EQ(LugTitGS[2][1][0], 0);
    EXPECT_EQ(LugTitGS[2][2][0], 3);
    EXPECT_EQ(LugTitGS[2][2][1], 12);
    EXPECT_EQ(LugTitGS[2][2][2], 40);
    EXPECT_EQ(LugTitGS[2][2][3], 7);
    EXPECT_EQ(LugTitGS[4][1][2], 2);
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(Enteros, LineasMalFormadasSeSaltanYSeAvisaUnaVez)
{
    NumLugares[1] = 3;
    NumLugares[2] = NumLugares[3] = NumLugares[4] = 0;
    // a count above 25, a field that is not a number, and a count with fewer fields
    QByteArray linea26 = "26";
    for (int i = 1; i <= 26; ++i)
        linea26 += ";" + QByteArray::number(i);
    QString ruta = dir.escribir("d", linea26 + "\n2;x;4\n3;1\n");
    CargarLugTit(ruta, LugTitGM);
    EXPECT_EQ(LugTitGM[1][1][0], 25);
    EXPECT_EQ(LugTitGM[1][1][25], 25);
    EXPECT_EQ(LugTitGM[1][2][2], 4);
    EXPECT_EQ(LugTitGM[1][3][1], 1);
    EXPECT_EQ(avisos.mensajes().size(), 1);
    EXPECT_TRUE(ErrorDatos);
}

TEST_F(Enteros, DatosFijos)
{
    QByteArray l;
    // Each line holds 24 values, so title 2 gets 1..24 and column 25 stays 0.
    for (int j = 1; j <= 24; ++j)
        l += QByteArray::number(j) + (j < 24 ? ";" : "");
    CargarDatosFPS(dir.escribir("datfpsphp", l + "\n" + l + "\n"));
    EXPECT_EQ(DatosTitulosGS[2][24], 24);
    EXPECT_EQ(DatosTitulosGS[2][25], 0);
    // Column 10 holds the degree code, the value BuscarGrado searches.
    CargarDatosGrados(dir.escribir("dg", "1;2;3;4;5;6;7;8;9;42;11;12;13;14\n"));
    EXPECT_EQ(DatosGrados[1][10], 42);
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(Enteros, CarrerasYVariantes)
{
    NumGrados = 2;
    // The file holds three blocks of NumGrados lines each. From the local-name line "4;5;0;5;7",
    // VariantesGrado keeps 5 and 7: the 0 and the repeated 5 are dropped, giving count 2. Degree
    // 2's "1;0" gives none.
    QString ruta = dir.escribir("datcarnphp",
                                "4;1;2;3;4\n1;9\n"      // universities
                                "4;52;10;60;70\n1;55\n" // marks
                                "4;5;0;5;7\n1;0\n");    // local names
    CargarDatosCarreras(ruta);
    EXPECT_EQ(UnivGrado[1][0], 4);
    EXPECT_EQ(UnivGrado[2][1], 9);
    EXPECT_EQ(NotasCorte[1][1], 52);
    EXPECT_EQ(VariantesGrado[1][0], 2);
    EXPECT_EQ(VariantesGrado[1][1], 5);
    EXPECT_EQ(VariantesGrado[1][2], 7);
    EXPECT_EQ(VariantesGrado[2][0], 0);
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(Enteros, ValorMayorQue255EnTablaDeBytesSeSalta)
{
    NumGrados = 1;
    // 300 does not fit a byte table, so position 1 stays 0 while 4 still lands in position 2, with
    // one message.
    CargarDatosCarreras(dir.escribir("d", "2;300;4\n2;1;1\n2;0;0\n"));
    EXPECT_EQ(UnivGrado[1][1], 0);
    EXPECT_EQ(UnivGrado[1][2], 4);
    EXPECT_EQ(avisos.mensajes().size(), 1);
}

// Items that are not positive are not stored: their position stays 0 (a stored -1 would read back
// as the byte 255, an item that no list has).
TEST_F(Enteros, CuestionarioNoGuardaCerosNiNegativos)
{
    TablaCuestionario t;
    // The count 6 is stored at position 0. Of the six items, 0, -1 and -200 leave their positions
    // at 0, so the largest item is 9.
    CargarCuestionario(dir.escribir("cuestioint", "6;3;0;9;-1;2;-200\n"), t);
    EXPECT_EQ(t[1][0], 6);
    EXPECT_EQ(t[1][1], 3);
    EXPECT_EQ(t[1][2], 0);
    EXPECT_EQ(t[1][3], 9);
    EXPECT_EQ(t[1][4], 0);
    EXPECT_EQ(t[1][5], 2);
    EXPECT_EQ(t[1][6], 0);
    EXPECT_EQ(MayorItemCuestionario(t), 9);
}

TEST_F(Enteros, EstaEnListaYBuscarGrado)
{
    TablaFija<std::int32_t, 0, 15> l;
    l[1] = 4;
    l[2] = 8;
    // Only the first n entries are searched: 8 sits at position 2, so n = 1 misses it. BuscarGrado
    // returns the degree whose column 10 matches, or 0 when none does.
    EXPECT_TRUE(EstaEnLista(8, l, 2));
    EXPECT_FALSE(EstaEnLista(8, l, 1));
    NumGrados = 2;
    DatosGrados[1][10] = 7;
    DatosGrados[2][10] = 42;
    EXPECT_EQ(BuscarGrado(42), 2);
    EXPECT_EQ(BuscarGrado(43), 0);
}

TEST_F(Enteros, Comarcas)
{
    QByteArray b;
    for (int l = 1; l <= 41; ++l) {
        QByteArray num = QByteArray::number(42 - l).rightJustified(2, ' ');
        b += "5" + QByteArray(1, char('A' + (l % 26))) + num + "Comarca " + QByteArray::number(l) + "\n";
    }
    b += "5aBarcelona sub\n";
    int n = 0;
    CargarComarcas(dir.escribir("comarcas", b), n, 20);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(NombresComarcas.NumeroComarcaLinea[1], 41);
    EXPECT_EQ(NombresComarcas.nombres[41].q().trimmed(), "Comarca 1");
    EXPECT_EQ(NombresComarcas.nombres[42].q().trimmed(), "Barcelona sub");
    EXPECT_EQ(NombresComarcas.codigos[42].str(), "5a");
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(Enteros, ComarcasCortasOConNumeroMalo)
{
    QByteArray b;
    for (int l = 1; l <= 30; ++l)
        b += "5A" + QByteArray::number(l).rightJustified(2, ' ') + "X\n";
    int n = 7;
    CargarComarcas(dir.escribir("c", b), n, 20);
    EXPECT_EQ(avisos.mensajes(), QStringList{"mal 31"});
    EXPECT_EQ(n, 7);

    avisos.g.mensajes.clear();
    QByteArray c;
    for (int l = 1; l <= 41; ++l)
        c += "5A" + QByteArray(l == 3 ? "99" : QByteArray::number(l).rightJustified(2, ' ')) + "X\n";
    CargarComarcas(dir.escribir("c2", c), n, 20);
    EXPECT_EQ(avisos.mensajes(), QStringList{"mal 3"});
    EXPECT_EQ(n, 41);
}

TEST_F(Enteros, ZonasDeMadridConMiembros)
{
    int n = 0;
    CargarComarcasM(dir.escribir("comarcasm", "8A 1Centro\n8B 2Norte\n8C 1Centro bis\nxx??mal\n"), n, 25);
    EXPECT_EQ(avisos.mensajes(), QStringList{"mal 4"});
    avisos.g.mensajes.clear();
    CargarComarcasM(dir.escribir("comarcasm2", "8A 1Centro\n8B 2Norte\n8C 1Centro bis\n"), n, 25);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ZonasMadrid.miembros[1][1], 1);
    EXPECT_EQ(ZonasMadrid.miembros[1][2], 3);
    EXPECT_EQ(ZonasMadrid.miembros[2][1], 2);
    EXPECT_EQ(ZonasMadrid.codigos[3].str(), "8C");
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(Enteros, LugaresYComuInt)
{
    // The line is a two-digit community, a 35-character name and then the web, with trailing
    // spaces trimmed from the web.
    QByteArray l = "09" + QByteArray("Universitat de Barcelona").leftJustified(35, ' ') + "ub.edu   \n";
    int n = 0;
    CargarLugares(dir.escribir("lugar", l), n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ComunidadLugar[1], 9);
    EXPECT_EQ(NombresLugar[1].q().trimmed(), "Universitat de Barcelona");
    EXPECT_EQ(WebLugar[1].str(), "ub.edu");
    CargarComuInt(dir.escribir("comuint", QByteArray("Andalucia     juntadeandalucia.es  \n")), n);
    EXPECT_EQ(WebComunidad[1].str(), "juntadeandalucia.es");
}

TEST_F(Enteros, Dobles)
{
    NumGrados = 2;
    DatosGrados[1][10] = 7;
    DatosGrados[2][10] = 42;
    // The second member line's codes 7 and 42 resolve through BuscarGrado to degrees 1 and 2, with
    // text "ABCD". The "xx" line still counts as member 2, and the test expects its text as " -
    // ". Only groups 09 and 99 are kept.
    QByteArray f = "   7 42     \n"          // member before any group: skipped, reported
                   "00Ignorado\n"
                   "-1Ignorado\n"
                   "09Universitat X\n"
                   "      7 42ABCD\n"
                   "      7 xx    \n"
                   "99Otra\n";
    int n = 0;
    CargarDobles(dir.escribir("dobles", f), n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(GruposDobles.codigos[1], 9);
    EXPECT_EQ(GruposDobles.nombres[1].q().trimmed(), "Universitat X");
    EXPECT_EQ(MiembrosDobles[1][0].primero, 2);
    EXPECT_EQ(MiembrosDobles[1][1].primero, 1);
    EXPECT_EQ(MiembrosDobles[1][1].segundo, 2);
    EXPECT_EQ(MiembrosDobles[1][1].texto.str(), "ABCD");
    EXPECT_EQ(MiembrosDobles[1][2].texto.str(), " -  ");
    EXPECT_EQ(GruposDobles.codigos[2], 99);
    // one for the bad code, one for the member outside a group
    EXPECT_EQ(avisos.mensajes(), QStringList({"ERROR en fichero de dobles", "ERROR en fichero de dobles"}));
}

TEST_F(Enteros, PuntosYSuReparto)
{
    QByteArray b(BytesPuntos, '\0');
    auto poner = [&](int x, int k, std::int32_t v) {
        // Cells are stored column by column as 32-bit values: ((x − 1) × AltoPuntos + (k − 1)) ×
        // 4. Rows 1–196 are the Spain map, 197–416 Catalonia, and 417–636 Madrid, so (10, 197) is
        // ZonaMapaCat[10][1] and (20, 636) is ZonaMapaMad[20][220].
        std::size_t o = (static_cast<std::size_t>(x - 1) * AltoPuntos + static_cast<std::size_t>(k - 1)) * 4;
        std::memcpy(b.data() + o, &v, 4);
    };
    poner(1, 1, 5);
    poner(281, 196, 19);
    poner(10, 197, 41);
    poner(10, 416, 3);
    poner(20, 417, 28);
    poner(20, 636, 300); // not a region code
    // A 1000-byte file is shorter than BytesPuntos, so it is not loaded.
    EXPECT_FALSE(CargarPuntos(dir.escribir("corto", b.left(1000))));
    ASSERT_TRUE(CargarPuntos(dir.escribir("puntos3", b)));
    // 300 is not a code from 0 to 255, so the split reports failure. The other cells are still
    // placed, and that cell reads 0.
    EXPECT_FALSE(SepararPuntos());
    EXPECT_EQ(ZonaMapa[1][1], 5);
    EXPECT_EQ(ZonaMapa[281][196], 19);
    EXPECT_EQ(ZonaMapaCat[10][1], 41);
    EXPECT_EQ(ZonaMapaCat[10][220], 3);
    EXPECT_EQ(ZonaMapaMad[20][1], 28);
    EXPECT_EQ(ZonaMapaMad[20][220], 0);
    // Every value a hit code 0..255: the split is sound. A negative value is not one either.
    for (std::int32_t malo : {0, -1}) {
        poner(20, 636, malo);
        ASSERT_TRUE(CargarPuntos(dir.escribir("puntos3", b)));
        EXPECT_EQ(SepararPuntos(), malo == 0) << malo;
    }
    poner(20, 636, 255);
    ASSERT_TRUE(CargarPuntos(dir.escribir("puntos3", b)));
    EXPECT_TRUE(SepararPuntos());
    EXPECT_EQ(ZonaMapaMad[20][220], 255);
}

TEST_F(Enteros, LeerLineasNoDejaLineasDelFicheroAnterior)
{
    // Ten short lines, then three long ones: the second text does not fit where the first was.
    QByteArray corto;
    for (int i = 1; i <= 10; ++i)
        corto += QByteArray::number(i) + "\n";
    QByteArray largo;
    for (int i = 1; i <= 3; ++i)
        largo += QByteArray(5000, char('0' + i)) + "\r\n";
    int n = 0;
    LeerLineas(dir.escribir("corto", corto), n);
    ASSERT_EQ(n, 10);
    EXPECT_EQ(LineasFichero[10], "10");
    LeerLineas(dir.escribir("largo", largo), n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(LineasFichero[3], std::string(5000, '3'));
    for (int i = 4; i <= 10; ++i)
        EXPECT_TRUE(LineasFichero[i].empty()) << i;
    // A file that cannot be read leaves no line of an earlier one either.
    LeerLineas(dir.ruta("falta"), n);
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(LineasFichero[1].empty());
    EXPECT_EQ(avisos.mensajes().size(), 1);
}

TEST_F(Enteros, ZonasDeMadridDeMasSeAvisanPorSuLinea)
{
    auto lineas = [](std::initializer_list<std::pair<int, int>> tramos) {
        // Each pair: a zone number and how many lines of it follow.
        QByteArray b;
        for (auto [zona, veces] : tramos)
            for (int i = 0; i < veces; ++i)
                b += "8A" + QByteArray::number(zona).rightJustified(2, ' ') + "Zona\n";
        return b;
    };
    QByteArray tresPorZona;
    for (int z = 1; z <= 28; ++z)
        tresPorZona += lineas({{z, 3}});
    struct Caso {
        const char *nombre;
        QByteArray texto;
        int num;
        QStringList mensajes;
    } casos[] = {
        {"lleno", tresPorZona + lineas({{30, 16}}), 100, {}},
        // zone 30 has no members: line 101 is the first that does not fit
        {"ciento_una", tresPorZona + lineas({{30, 17}}), 100, {"mal 101"}},
        {"cuarta_de_una_zona", lineas({{1, 4}, {2, 2}}), 6, {"mal 4"}},
        {"las_dos_cosas", lineas({{1, 4}, {30, 97}}), 100, {"mal 4"}},
    };
    for (auto &c : casos) {
        avisos.g.mensajes.clear();
        int n = 0;
        CargarComarcasM(dir.escribir(c.nombre, c.texto), n, 25);
        EXPECT_EQ(n, c.num) << c.nombre;
        EXPECT_EQ(avisos.mensajes(), c.mensajes) << c.nombre;
        EXPECT_EQ(ZonasMadrid.miembros[1][3], 3) << c.nombre;
    }
}

TEST_F(Enteros, FinalesDeLineaEnFicherosDeNumerosYDeColumnas)
{
    struct Caso {
        const char *nombre, *fin;
        bool finalUltima;
    } casos[] = {{"lf", "\n", true}, {"crlf", "\r\n", true}, {"sin_final", "\r\n", false}};
    auto unir = [](const Caso &c, QList<QByteArray> lineas) {
        QByteArray b = lineas.join(c.fin);
        return c.finalUltima ? b + c.fin : b;
    };
    for (const auto &c : casos) {
        // -1 is set first, so reading 1 proves the last line was read in this pass.
        DatosTitulosGM[2][7] = -1;
        CargarDatosFPM(dir.escribir(QString(c.nombre) + "_fpm", unir(c, {"1;2;3;4;5;6;7", "7;6;5;4;3;2;1"})));
        EXPECT_EQ(DatosTitulosGM[1][7], 7) << c.nombre;
        EXPECT_EQ(DatosTitulosGM[2][7], 1) << c.nombre;
        int n = 0;
        CargarComarcasM(dir.escribir(QString(c.nombre) + "_m", unir(c, {"8A 1Centro", "8B 2Norte"})), n, 25);
        EXPECT_EQ(n, 2) << c.nombre;
        EXPECT_EQ(ZonasMadrid.nombres[2].str(), "Norte") << c.nombre;
        // The trailing spaces after "b.es" are trimmed from the web.
        CargarComuInt(dir.escribir(QString(c.nombre) + "_ci", unir(c, {"Andalucia     a.es", "Aragon        b.es  "})), n);
        EXPECT_EQ(n, 2) << c.nombre;
        EXPECT_EQ(WebComunidad[2].str(), "b.es") << c.nombre;
    }
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(Enteros, CuentasEnElBordeDeLaCapacidad)
{
    auto repetir = [](int veces, const std::function<QByteArray(int)> &linea) {
        QByteArray b;
        for (int i = 1; i <= veces; ++i)
            b += linea(i) + "\n";
        return b;
    };
    // ";" lines: 4400 are read, the 4401st is not.
    for (int lineas : {4400, 4401}) {
        int n = 0;
        LeerLineas(dir.escribir("l" + QString::number(lineas), repetir(lineas, [](int i) { return QByteArray::number(i); })), n);
        EXPECT_EQ(n, 4400);
        EXPECT_EQ(LineasFichero[4400], "4400");
    }
    // "comarcas": 41 comarcas and sub-zones up to line 60; line 61 is reported.
    auto comarca = [](int l) {
        return l <= 41 ? "5A" + QByteArray::number(l).rightJustified(2, ' ') + "Comarca" : "5a" + QByteArray("Zona ") + QByteArray::number(l);
    };
    for (int lineas : {60, 61}) {
        avisos.g.mensajes.clear();
        int n = 0;
        CargarComarcas(dir.escribir("c" + QString::number(lineas), repetir(lineas, comarca)), n, 20);
        EXPECT_EQ(n, 60);
        EXPECT_EQ(NombresComarcas.nombres[60].q().trimmed(), "Zona 60");
        EXPECT_EQ(avisos.mensajes(), lineas == 60 ? QStringList{} : QStringList{"mal 61"});
    }
    // "dobles": 200 groups of 50 members; a group or member more is reported and skipped.
    NumGrados = 1;
    DatosGrados[1][10] = 7;
    auto grupo = [](int miembros) {
        QByteArray b = "01Grupo\n";
        for (int m = 1; m <= miembros; ++m)
            b += "      7  7    \n";
        return b;
    };
    struct CasoDobles {
        int grupos, miembros;
        bool aviso;
    } dobles[] = {{200, 50, false}, {201, 1, true}, {1, 51, true}};
    for (const auto &c : dobles) {
        avisos.g.mensajes.clear();
        QByteArray b;
        for (int g = 1; g <= c.grupos; ++g)
            b += grupo(c.miembros);
        int n = 0;
        CargarDobles(dir.escribir(QString("dobles_%1_%2").arg(c.grupos).arg(c.miembros), b), n);
        EXPECT_EQ(n, std::min(c.grupos, 200)) << c.grupos;
        // MiembrosDobles[n] is the last group kept. Its member count is capped at 50, and each
        // member's code 7 resolves to degree 1.
        EXPECT_EQ(MiembrosDobles[n][0].primero, std::min(c.miembros, 50)) << c.grupos;
        EXPECT_EQ(MiembrosDobles[n][std::min(c.miembros, 50)].primero, 1) << c.grupos;
        EXPECT_EQ(avisos.mensajes().size(), c.aviso ? 1 : 0) << c.grupos << " " << c.miembros;
    }
    // Questionnaire rows: 20 are read; a 21st is reported.
    for (int filas : {20, 21}) {
        avisos.g.mensajes.clear();
        ErrorDatos = false;
        TablaCuestionario t;
        // Row i is "1;i", so row 20 holds item 20. ErrorDatos is cleared first and set only by the
        // 21st row.
        CargarCuestionario(dir.escribir("q" + QString::number(filas), repetir(filas, [](int i) { return "1;" + QByteArray::number(i); })), t);
        EXPECT_EQ(t[20][1], 20);
        EXPECT_EQ(ErrorDatos, filas == 21);
    }
}
