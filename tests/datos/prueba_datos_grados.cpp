// The files the degrees window loads at its creation, read from the shipped data folder with the program's own
// readers, in every language: no reader message, no ErrorDatos, and the cross-references between the files
// resolve the way the windows use them.
#include "avisos.h"
#include "centro.h"
#include "datos.h"
#include "enteros.h"
#include "lectores.h"
#include "carpeta_enviada.h"
#include "soporte.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Contadores {
    int grados = 0, locales = 0, agrupaciones = 0, otros = 0, itinerarios = 0, titulosGS = 0, familiasGS = 0,
        requisitos = 0, actividades = 0, familias = 0, comunidades = 0, universidades = 0, webs = 0,
        grupos = 0;
    TablaCabeceras lineaFamiliaGS;
};

struct DatosGradosEnviados : CarpetaEnviada {

    // The per-language loads and the data-folder loads of the degrees window, in their order.
    void cargar(Contadores &c)
    {
        const QString l = CarpetaDatos + SubcarpetaIdioma;
        CargarLista(l + "carreran", NombresGrados, c.grados, AnchoLista);
        NumGrados = c.grados;
        CargarCarrerasNuevas(l + "carrenue", c.locales);
        CargarLista(l + "carreranb", NombresAgrupaciones, c.agrupaciones, AnchoLista);
        CargarLista(l + "otros", OtrosEstudios, c.otros, AnchoListaCorta);
        CargarLista(l + "itinerar", NombresItinerarios, c.itinerarios, AnchoLista);
        CargarLista(l + "fp", TitulosGS, c.titulosGS, AnchoListaFP);
        CargarCabeceras(l + "fp", FamiliasGS, c.familiasGS, AnchoListaFP, c.lineaFamiliaGS);
        CargarLista(l + "reqfp", RequisitosFP, c.requisitos, AnchoListaCorta);
        CargarAsignaturas(l + "asignafp", AsignaturasGS, c.titulosGS);
        CargarAsignaturasOtras(l + "asignaot", c.otros);
        CargarListaSimple(l + "activida", ListaActividades, c.actividades, AnchoLista);
        CargarListaSimple(l + "familias", ListaFamilias, c.familias, AnchoLista);

        CargarLista(CarpetaDatos + "comunida", Comunidades, c.comunidades, AnchoListaCorta);
        CargarLugares(CarpetaDatos + "lugar", c.universidades);
        CargarComuInt(CarpetaDatos + "comuint", c.webs);
        for (int g = 1; g <= 4; ++g) {
            int n = 0;
            CargarLista(CarpetaDatos + "lu" + QString::number(g), *Lugares[g], n, AnchoLista);
            NumLugares[g] = n;
        }
        CargarCuestionario(CarpetaDatos + "cuestiocua", CualidadesItinerario);
        CargarCuestionario(CarpetaDatos + "cuestioint", InteresesItinerario);
        CargarCuestionario(CarpetaDatos + "cuestioeso", PreguntasArea);
        CargarDatosCarreras(CarpetaDatos + "datcarnphp");
        CargarDatosGrados(CarpetaDatos + "datgradosphp");
        CargarDatosFPS(CarpetaDatos + "datfpsphp");
        CargarLugTit(CarpetaDatos + "datluggsphp", LugTitGS);
        CargarDobles(CarpetaDatos + "dobles", c.grupos);
    }
};

} // namespace

TEST_F(DatosGradosEnviados, SeCarganSinAvisosYSusReferenciasResuelven)
{
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        idioma(i);
        IniciarDatos(dir.ruta());
        ASSERT_FALSE(ErrorDatos);
        avisos.g.mensajes.clear();
        Contadores c;
        cargar(c);
        EXPECT_FALSE(ErrorDatos);
        EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join(" | ").toStdString();

        // degrees
        ASSERT_GE(c.grados, 180);
        ASSERT_LE(c.grados, 350);
        std::set<int> codigos;
        for (int d = 1; d <= c.grados; ++d) {
            EXPECT_GE(DatosGrados[d][1], 1);
            EXPECT_LE(DatosGrados[d][1], 5);
            EXPECT_LE(DatosGrados[d][2], c.agrupaciones);
            EXPECT_NE(DatosGrados[d][3], DatosGrados[d][4]) << d;
            EXPECT_TRUE(codigos.insert(DatosGrados[d][10]).second) << d;
            EXPECT_EQ(BuscarGrado(DatosGrados[d][10]), d);
            EXPECT_EQ(UnivGrado[d][0], NotasCorte[d][0]);
            EXPECT_EQ(UnivGrado[d][0], NombreEnUniv[d][0]);
            for (int k = 1; k <= UnivGrado[d][0]; ++k) {
                EXPECT_GE(UnivGrado[d][k], 1);
                EXPECT_LE(UnivGrado[d][k], c.universidades);
                EXPECT_LE(NombreEnUniv[d][k], c.locales);
            }
        }
        // one double-degree group per university, named alike, every member degree found
        EXPECT_EQ(c.grupos, c.universidades);
        for (int g = 1; g <= c.grupos; ++g) {
            EXPECT_EQ(GruposDobles.codigos[g], ComunidadLugar[g]) << g;
            for (int m = 1; m <= MiembrosDobles[g][0].primero; ++m) {
                EXPECT_GT(MiembrosDobles[g][m].primero, 0) << g;
                EXPECT_GT(MiembrosDobles[g][m].segundo, 0) << g;
            }
        }
        // FP grado superior: "-|" opens the second block after the 26 families; place tables name titles only
        std::set<int> cabeceras;
        for (int f = 1; f <= c.familiasGS; ++f)
            cabeceras.insert(c.lineaFamiliaGS[f]);
        EXPECT_EQ(FamiliasGS[27].str().substr(0, 1), "|");
        EXPECT_TRUE(TitulosGS[c.lineaFamiliaGS[c.familiasGS]].str().rfind("-!", 0) == 0);
        for (int g = 1; g <= 4; ++g)
            for (int r = 1; r <= NumLugares[g]; ++r)
                for (int k = 1; k <= LugTitGS[g][r][0]; ++k) {
                    int t = LugTitGS[g][r][k];
                    EXPECT_GE(t, 1);
                    EXPECT_LE(t, c.titulosGS);
                    EXPECT_EQ(cabeceras.count(t), 0u) << "header " << t << " in lu" << g << " line " << r;
                }
        // column 24: the family of every title, 0 for headers; the titles of the second block take the
        // family their statistics belong to: the arts titles "Artes y Artesanias" (5), the sports
        // titles after the last header (of the statistics list's end) "Actividades Fisicas y Deportivas" (1)
        const int barra = c.lineaFamiliaGS[27], deportes = c.lineaFamiliaGS[c.familiasGS];
        for (int t = 1; t <= c.titulosGS; ++t) {
            if (cabeceras.count(t))
                EXPECT_EQ(DatosTitulosGS[t][24], 0) << t;
            else if (t >= deportes)
                EXPECT_EQ(DatosTitulosGS[t][24], 1) << t;
            else if (t >= barra)
                EXPECT_EQ(DatosTitulosGS[t][24], 5) << t;
            else
                EXPECT_TRUE(DatosTitulosGS[t][24] >= 1 && DatosTitulosGS[t][24] <= 26) << t;
            for (int j = 5; j <= 17; ++j)
                EXPECT_LE(DatosTitulosGS[t][j], c.requisitos);
        }
        // family groups: three two-digit numbers on lines 30..38 and 40..48
        static const QRegularExpression seisCifras("^\\d{6}");
        for (int linea : {30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 46, 47, 48})
            EXPECT_TRUE(seisCifras.match(ListaFamilias[linea].q()).hasMatch()) << linea;
        // communities: the province lines of each community fill its province slots one to one
        for (int com = 1; com <= 19; ++com) {
            int primera = Comunidades[com].q().left(2).toInt();
            int siguiente = com < 19 ? Comunidades[com + 1].q().left(2).toInt() : 65;
            int provincias = 0;
            for (int j = 20; j <= c.comunidades; ++j)
                if (Comunidades[j].q().left(2).toInt() == com)
                    ++provincias;
            EXPECT_EQ(provincias, siguiente - primera) << com;
        }
        EXPECT_EQ(c.webs, 19);
        // questionnaire rows point into their lists
        for (int k = 14; k <= 19; ++k)
            for (int j = 1; j <= PreguntasArea[k][0]; ++j)
                EXPECT_LE(PreguntasArea[k][j], 35);
        LiberarDatos();
    }
}
