#pragma once
// A small FP world for the tests of the FP engine and windows, held in memory:
// - 19 communities: Andalucia (community 1) with the provinces "3A" Almeria and "3B" Cadiz, Aragon
//   (2) with the one plain province "11", community 3 with the one long-name province "1J",
//   Catalonia (9) with "45" and "4A", Madrid (13) with "2H" and "2D"; the other communities have a
//   province of group digit 9 (no places).
// - Group 1: two towns that share their first 17 characters, in the plain province "1" and in the
//   long-name province "J"; a locality that comes back; an accented locality.
// - Group 2: lines before the first "8", Madrid lines "8" with zone characters, "H" lines, then "D".
// - Group 3: the Andalucia provinces, a centre that lists a title twice, one without titles.
// - Group 4: lines "4" before the first "5", key "A" lines, then "5" lines with comarca characters.
// - Titles of the three levels with family headers, and place x title rows for each level.
#include "entorno_grados.h"

#include "datos_cuestionarios.h"
#include "fp/motor_fp.h"
#include "lectores.h"
#include "texto.h"

#include <QStringList>

#include <vector>

namespace fp_prueba {

// A place line: key, locality and centre over characters 2..44, the comarca or zone character at 45,
// the second field at 46..54, spaces to 60 characters.
inline QString Lugar(char clave, const QString &localidad, int anchoLocalidad, const QString &centro,
                     QChar marca = QLatin1Char(' '), const QString &segundo = QStringLiteral("Publico"))
{
    QString cuerpo = (localidad + QString(anchoLocalidad, QLatin1Char(' '))).left(anchoLocalidad) + centro;
    cuerpo = (cuerpo + QString(43, QLatin1Char(' '))).left(43);
    const QString s = (segundo + QString(9, QLatin1Char(' '))).left(9);
    return (QString(QLatin1Char(clave)) + cuerpo + marca + s + QString(6, QLatin1Char(' '))).left(60);
}

// Fills a title list the way the header reader does: lines as given, headers ("-" lines) named
// without their "-" and numbered in order.
inline void Titulos(Compartida<TablaLineas> &tabla, int &num, const QStringList &lineas,
                    Compartida<TablaLineas> *familias, TablaCabeceras *lineaFamilia, int *numFamilias)
{
    num = 0;
    int f = 0;
    for (const QString &l : lineas) {
        (*tabla)[++num] = l;
        if (l.startsWith(QLatin1Char('-'))) {
            ++f;
            if (familias)
                (**familias)[f] = l.mid(1);
            if (lineaFamilia)
                (*lineaFamilia)[f] = num;
        }
    }
    if (numFamilias)
        *numFamilias = f;
}

inline void Fila(TablasLugTit &t, int g, int r, std::initializer_list<int> codigos)
{
    auto &fila = t[g][r];
    fila.limpiar();
    fila[0] = static_cast<int>(codigos.size());
    int k = 0;
    for (int c : codigos)
        fila[++k] = c;
}

inline void Lista(int g, const QStringList &lineas)
{
    NumLugares[g] = 0;
    for (const QString &l : lineas)
        (**Lugares[g])[++NumLugares[g]] = l;
}

// Line numbers of the fixture's place lists, for the tests.
namespace linea {
// Group 1.
constexpr int VillaSerena1 = 1, VillaVera1 = 2, Pueblo1 = 3, VillaSerena1b = 4, Avila1 = 5, SinTitulos1 = 6;
constexpr int VillaSerenaJ = 7, VillaVeraJ = 8;
// Group 3.
constexpr int Almeria1 = 1, Almeria2 = 2, Cadiz1 = 3, Cadiz2 = 4;
// Group 4.
constexpr int Lleida = 1, Vic = 2, Girona = 3, Manresa = 4, Badalona = 5;
// Group 2.
constexpr int Huesca = 1, MadridA1 = 2, MadridA2 = 3, MadridB = 4, Alcala = 5, Getafe = 6, Avila2 = 7;
} // namespace linea

// The fixture's province codes (the windows' start steps set the shipped ones with PonerCodProvincia).
inline void CodigosDeProvinciaFP()
{
    for (int p = 1; p <= 64; ++p)
        CodProvincia[p] = std::string_view("90");
    const char *codigos[][2] = {{"1", "3A"}, {"2", "3B"}, {"3", "11"}, {"4", "1J"}, {"10", "45"}, {"11", "4A"},
                                {"15", "2H"}, {"16", "2D"}};
    for (auto &c : codigos)
        CodProvincia[QString::fromLatin1(c[0]).toInt()] = std::string_view(c[1]);
}

// No place under any point of the three maps, and no community picked for a report.
inline void MapasYSeleccionVacios()
{
    for (int x = 1; x <= AnchoMapa; ++x) {
        for (int y = 1; y <= AltoMapa; ++y)
            ZonaMapa[x][y] = 0;
        for (int y = 1; y <= AltoMapaCat; ++y)
            ZonaMapaCat[x][y] = ZonaMapaMad[x][y] = 0;
    }
    SeleccionImpresion = false;
    for (int c = 1; c <= 19; ++c) {
        ComunidadMarcadaImp[c] = false;
        ComunidadesImp[c] = 0;
    }
}

inline void PrepararEntornoFP()
{
    PrepararEntornoGrados();
    for (auto *t : {&TitulosGM, &TitulosBasica, &FamiliasGM, &LugaresBasica})
        t->crear();
    ImpLineas2.crear();
    ImpLineas3.crear();
    AsignaturasGM.crear();
    AsignaturasBasica.crear();
    BmpMapaCat.crear();
    BmpMapaMad.crear();
    for (int g = 1; g <= 4; ++g) {
        for (int r = 1; r <= 1100; ++r) {
            LugTitGM[g][r].limpiar();
            LugTitGS[g][r].limpiar();
            LugTitBas[g][r].limpiar();
        }
        NumLugares[g] = 0;
    }

    // Communities and provinces.
    PonerCodProvincia();
    const int primeras[19] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22};
    const char *nombres[19] = {"Andalucía", "Aragón", "Uniprovincia", "Cuatro", "Cinco", "Seis", "Siete", "Ocho",
                               "Cataluña", "Diez", "Once", "Doce", "Madrid", "Catorce", "Quince", "Dieciseis",
                               "Diecisiete", "Dieciocho", "Diecinueve"};
    for (int c = 1; c <= 19; ++c)
        (*Comunidades)[c] = QStringLiteral("%1%2").arg(primeras[c - 1], 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(nombres[c - 1]));
    const char *provincias[] = {"01Almería", "01Cádiz", "03Provincia larga", "09Barcelona", "09Girona",
                                "13Madrid-Capital", "13Madrid-Sur"};
    NumLineasComunidades = 19;
    for (const char *p : provincias)
        (*Comunidades)[++NumLineasComunidades] = QString::fromUtf8(p);
    CodigosDeProvinciaFP();

    // Titles: grado superior (fp), grado medio (fp2), basica (fpba).
    Titulos(TitulosGS, NumTitulosGS,
            {"-Agraria", "Paisajismo", "Ganaderia", "-Comercio", "Marketing", "-Informatica", "Redes",
             "-|Artes Plasticas", "Grafica", "-!Ultima", "Deportes"},
            &FamiliasGS, &LineaFamiliaGS, &NumFamiliasGS);
    UltimaFamiliaGS = 3;
    Titulos(TitulosGM, NumTitulosGM,
            {"-Agraria", "Jardineria", "-Comercio", "Actividades comerciales", "-Vacia", "-Informatica",
             "Sistemas microinformaticos", "-|Artes", "Serigrafia", "-|Ceramica", "Alfareria", "-!Deportes",
             "Futbol", "Baloncesto"},
            &FamiliasGM, &LineaFamiliaGM, &NumFamiliasGM);
    UltimaFamiliaGM = 4;
    Titulos(TitulosBasica, NumTitulosBasica,
            {"-Agraria", "Agrojardineria", "-Comercio", "Servicios comerciales", "-Informatica",
             "Informatica de oficina", "Informatica y comunicaciones"},
            nullptr, nullptr, nullptr);
    LineaFamiliaBas[0] = 3;
    LineaFamiliaBas[1] = 1;
    LineaFamiliaBas[2] = 3;
    LineaFamiliaBas[3] = 5;

    // Place lists.
    using namespace linea;
    Lista(1, {Lugar('1', QStringLiteral("Villanueva de la Serena"), 17, QStringLiteral("IES Uno")),
              Lugar('1', QStringLiteral("Villanueva de la Vera"), 17, QStringLiteral("IES Dos")),
              Lugar('1', QStringLiteral("Pueblo"), 17, QStringLiteral("IES Tres")),
              Lugar('1', QStringLiteral("Villanueva de la Serena"), 17, QStringLiteral("IES Cuatro")),
              Lugar('1', QStringLiteral("Ávila"), 17, QStringLiteral("IES Cinco"), QLatin1Char(' '), QStringLiteral("Público")),
              Lugar('1', QStringLiteral("Sintitulos"), 17, QStringLiteral("IES Seis")),
              Lugar('J', QStringLiteral("Villanueva de la Serena"), 35, QStringLiteral("IES J1")),
              Lugar('J', QStringLiteral("Villanueva de la Vera"), 35, QStringLiteral("IES J2"))});
    Lista(3, {Lugar('A', QStringLiteral("Almeria"), 17, QStringLiteral("IES Alm1")),
              Lugar('A', QStringLiteral("Almeria"), 17, QStringLiteral("IES Alm2")),
              Lugar('B', QStringLiteral("Cadiz"), 17, QStringLiteral("IES Cad1")),
              Lugar('B', QStringLiteral("Cadiz"), 17, QStringLiteral("IES Cad2"))});
    Lista(4, {Lugar('4', QStringLiteral("Lleida"), 17, QStringLiteral("Institut Lleida"), QLatin1Char('Z')),
              Lugar('5', QStringLiteral("Vic"), 17, QStringLiteral("Institut Vic"), QLatin1Char('A')),
              Lugar('A', QStringLiteral("Girona"), 17, QStringLiteral("Institut Girona"), QLatin1Char('B')),
              Lugar('5', QStringLiteral("Manresa"), 17, QStringLiteral("Institut Manresa"), QLatin1Char('A')),
              Lugar('A', QStringLiteral("Badalona"), 17, QStringLiteral("Institut Badalona"), QLatin1Char('C'))});
    Lista(2, {Lugar('E', QStringLiteral("Huesca"), 17, QStringLiteral("IES Huesca"), QLatin1Char('Q')),
              Lugar('8', QStringLiteral("Madrid"), 17, QStringLiteral("IES Madrid A1"), QLatin1Char('A')),
              Lugar('8', QStringLiteral("Madrid"), 17, QStringLiteral("IES Madrid A2"), QLatin1Char('A')),
              Lugar('H', QStringLiteral("Madrid"), 17, QStringLiteral("IES Madrid B"), QLatin1Char('B')),
              Lugar('8', QStringLiteral("Alcala"), 17, QStringLiteral("IES Alcala"), QLatin1Char('C')),
              Lugar('D', QStringLiteral("Getafe"), 17, QStringLiteral("IES Getafe"), QLatin1Char('A')),
              Lugar('D', QStringLiteral("Avila"), 17, QStringLiteral("IES Avila2"), QLatin1Char(' '))});
    for (int i = 1; i <= NumLugares[2]; ++i)
        (*LugaresBasica)[i] = (*Lugares2)[i];

    // Place x title rows. Grado superior title 2 (Paisajismo), grado medio 2 (Jardineria), basica 2.
    Fila(LugTitGS, 3, Almeria1, {2, 5});
    Fila(LugTitGS, 3, Almeria2, {2, 2});
    Fila(LugTitGS, 3, Cadiz2, {7});
    Fila(LugTitGM, 3, Almeria1, {2});
    Fila(LugTitBas, 3, Cadiz1, {2});
    Fila(LugTitGS, 1, VillaSerena1, {2});
    Fila(LugTitGS, 1, VillaVera1, {5});
    Fila(LugTitGS, 1, Pueblo1, {3});
    Fila(LugTitGS, 1, VillaSerena1b, {2});
    Fila(LugTitGS, 1, Avila1, {5});
    Fila(LugTitGM, 1, VillaSerena1, {4});
    Fila(LugTitBas, 1, Pueblo1, {4});
    Fila(LugTitGM, 1, Avila1, {2});
    Fila(LugTitGS, 1, VillaSerenaJ, {2});
    Fila(LugTitGS, 1, VillaVeraJ, {2});
    Fila(LugTitGS, 4, Vic, {2});
    Fila(LugTitGS, 4, Manresa, {5});
    Fila(LugTitGS, 4, Girona, {3});
    Fila(LugTitGS, 4, Lleida, {2});
    Fila(LugTitGS, 2, MadridA1, {2});
    Fila(LugTitGS, 2, MadridB, {3});
    Fila(LugTitGS, 2, Getafe, {2});
    Fila(LugTitBas, 2, MadridA2, {6});

    // Family groups: group 1 "01 02 03"-like, group 2 with a zero first, group 6 ...
    NumGruposFamilias = 9;
    for (auto *grupos : {&GruposFamilias, &GruposFamiliasGM, &GruposFamiliasBas})
        for (int g = 1; g <= 9; ++g) {
            (*grupos)[g].nombre = QStringLiteral("Grupo %1").arg(g);
            for (int k = 1; k <= 3; ++k)
                (*grupos)[g].familias[k] = 0;
        }
    GruposFamilias[1].familias[1] = 1;
    GruposFamilias[1].familias[2] = 2;
    GruposFamilias[2].familias[1] = 3;
    GruposFamilias[6].familias[1] = 2;
    GruposFamiliasGM[1].familias[1] = 1;
    GruposFamiliasGM[2].familias[1] = 3;
    GruposFamiliasGM[2].familias[2] = 2;
    GruposFamiliasGM[2].familias[3] = 4;
    GruposFamiliasGM[6].familias[1] = 4;
    // The grado medio window forms its copy from "familias" 30..38 when it is made.
    ListaFamilias.crear();
    for (int g = 1; g <= 9; ++g) {
        const auto &f = GruposFamiliasGM[g].familias;
        (*ListaFamilias)[29 + g] = QStringLiteral("%1%2%3")
                                       .arg(f[1], 2, 10, QLatin1Char('0'))
                                       .arg(f[2], 2, 10, QLatin1Char('0'))
                                       .arg(f[3], 2, 10, QLatin1Char('0')) +
                                   GruposFamiliasGM[g].nombre.q();
    }
    GruposFamiliasBas[1].familias[1] = 1;
    GruposFamiliasBas[1].familias[2] = 3;
    GruposFamiliasBas[2].familias[1] = 2;

    TituloSelGM = TituloSelGS = TituloSelBas = 0;
    CentrosListados = false;
    EsCataluna = EsMadrid = false;
    ComarcaSel = ZonaSel = 0;
    LocalidadSel = 0;
    TodoFPGM = TodoFPGS = CambioTodoFPGM = CambioTodoFPGS = false;
    ModoImpresion = ModoImpresionBas = ImprimiendoLugaresGM = false;
    TituloDesdeRejilla = TituloDesdeCuestionario = false;
    ContParpadeo = 0;
    NumImpLineas = ContImpLineas = 0;
    ListaGruposVisible = true;
    ModoCuesGM = false;
    NumNegritas = 0;
    SeleccionFija = false;
    MarcaCabecera = 1001;
    NombresComarcas = TablaComarcas{};
    ZonasMadrid = TablaZonasMadrid{};
}

// The comarca and zone tables of the fixture: comarca 3 "Osona" of code "5A", comarca 4 "Garrotxa"
// "5B"; zone 2 with member lines 1 ("8A") and 2, zone 5 with member line 3 ("8B").
inline void ComarcasYZonas()
{
    NombresComarcas.nombres[3] = QStringLiteral("Osona");
    NombresComarcas.codigos[3] = std::string_view("5A");
    NombresComarcas.nombres[4] = QStringLiteral("Garrotxa");
    NombresComarcas.codigos[4] = std::string_view("5B");
    NombresComarcas.num = 41;
    ZonasMadrid.codigos[1] = std::string_view("8A");
    ZonasMadrid.codigos[2] = std::string_view("8A");
    ZonasMadrid.codigos[3] = std::string_view("8B");
    ZonasMadrid.miembros[2][1] = 1;
    ZonasMadrid.miembros[2][2] = 2;
    ZonasMadrid.miembros[5][1] = 3;
}

// Characters 2..45 of place line i of group g.
inline QString Cuerpo(int g, int i)
{
    const std::string_view v = CaracteresDesde((**Lugares[g])[i].vista(), 2, 44);
    return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

inline QStringList Columna(const std::vector<FilaReja> &filas, int c)
{
    QStringList l;
    for (const FilaReja &f : filas)
        l << (c == 0 ? f.c1 : f.c2);
    return l;
}

} // namespace fp_prueba
