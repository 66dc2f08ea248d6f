// The FP engine on the shipped data folder, in the four languages: the rules the listings rely on,
// and the community test agreeing with the title listing for every title of every level.
#include "avisos.h"
#include "comun/aplicacion.h"
#include "datos_cuestionarios.h"
#include "datos.h"
#include "enteros.h"
#include "fp/form8.h"
#include "fp/motor_fp.h"
#include "grados/datos_grados.h"
#include "lectores.h"
#include "principal/arranque.h"
#include "soporte.h"
#include "texto.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

// The basica tables, read with the data layer's readers as the basica window's creation will.
void CargarBasica()
{
    TitulosBasica.crear();
    LugaresBasica.crear();
    AsignaturasBasica.crear();
    CargarLista(CarpetaDatos + SubcarpetaIdioma + "fpba", *TitulosBasica, NumTitulosBasica, AnchoListaFP);
    CargarAsignaturas(CarpetaDatos + SubcarpetaIdioma + "asignaba", *AsignaturasBasica, NumTitulosBasica);
    int n = 0;
    CargarLista(CarpetaDatos + "lu2", *LugaresBasica, n, AnchoLista);
    CargarLugTit(CarpetaDatos + "datlugbasphp", LugTitBas);
    LineaFamiliaBas[0] = 0;
    for (int t = 1; t <= NumTitulosBasica; ++t)
        if ((*TitulosBasica)[t].vista().substr(0, 1) == "-" && LineaFamiliaBas[0] < 26)
            LineaFamiliaBas[++LineaFamiliaBas[0]] = t;
    FormarGruposFamilias(30, GruposFamiliasGM);
    FormarGruposFamilias(40, GruposFamiliasBas);
}

// Headings of the places that the recoding moved under another key, met in the title listings.
std::map<std::string, int> CabecerasPropias;

// Every title of a level: the community test says yes exactly where the title listing has rows.
void ComprobarNivel(const NivelFP &n, int &conCentros)
{
    const bool modo = ModoImpresion;
    ModoImpresion = false;
    for (int t = 1; t <= *n.numTitulos; ++t) {
        if ((**n.titulos)[t].vista().substr(0, 1) == "-")
            continue;
        *n.tituloSel = t;
        for (int c = 1; c <= 19; ++c) {
            ProvinciasComunidad(c);
            ASSERT_GE(NumProvincias, 1) << c;
            const std::string_view cod = CodProvincia[PrimeraProvincia].vista();
            const int g = cod[0] - '0';
            ASSERT_TRUE(g >= 1 && g <= 4) << c;
            const TablaLineas &lista = g == 2 ? **n.lugares2 : **Lugares[g];
            const auto filas = FilasCentrosTitulo(n, (*n.lugTit)[g], lista, NumLugares[g], NumProvincias,
                                                  PrimeraProvincia);
            // A heading names one province, whose centres stand under it: the places the recoding
            // moved under another key (Madrid-Norte, Barcelona city) keep their own headings.
            for (const FilaReja &f : filas) {
                if (!f.c1.startsWith(QLatin1String("- ")))
                    continue;
                EXPECT_FALSE(f.c1.contains(QLatin1String(" / "))) << f.c1.toStdString();
                for (const char *propio : {"Madrid-Norte", "Barcelona (ciutat)"})
                    if (f.c1.contains(QLatin1String(propio)))
                        ++CabecerasPropias[propio];
            }
            const bool ofrece = ComunidadOfreceTitulo(n, c);
            EXPECT_EQ(ofrece, !filas.empty()) << n.clase << " title " << t << " community " << c;
            conCentros += ofrece;
        }
    }
    ModoImpresion = modo;
}

TEST(FPEnviada, CuatroIdiomas)
{
    AvisosGrabados avisos;
    CarpetaTemporal dir;
    const QString prog = dir.ruta(QStringLiteral("prog"));
    ASSERT_TRUE(CopiarCarpetaEnviada(prog));
    for (int idioma = 0; idioma < 4; ++idioma) {
        SCOPED_TRACE(idioma);
        ASSERT_TRUE(EscribirIdiomaCentro(prog, idioma));
        ASSERT_TRUE(IniciarVentanas(prog, false));
        CargarBasica();
        PonerCodProvincia();
        ASSERT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();

        // "familias" group lines write their zeros last.
        for (auto *grupos : {&GruposFamilias, &GruposFamiliasGM, &GruposFamiliasBas})
            for (int g = 1; g <= 9; ++g)
                for (int k = 1; k < 3; ++k)
                    EXPECT_FALSE((*grupos)[g].familias[k] == 0 && (*grupos)[g].familias[k + 1] != 0) << g;
        // The icon of a family group (a basica sector group) pictures the group: it is the icon of one
        // of its families; the basica group without families (the centres by place) shows the map pin.
        for (const NivelFP *n : {&NivelGS, &NivelGM, &NivelBasica})
            for (int g = 1; g <= 9; ++g) {
                const auto &f = (*n->grupos)[g].familias;
                const int icono = n == &NivelBasica ? IconoSector(g - 1) : IconoGrupo(g - 1);
                if (f[1] == 0) {
                    EXPECT_EQ(icono, 10) << n->clase << " group " << g;
                    continue;
                }
                std::set<int> suyos;
                for (int k = 1; k <= 3; ++k)
                    if (f[k] > 0)
                        suyos.insert(IconoFamilia(f[k]));
                EXPECT_EQ(suyos.count(icono), 1u) << n->clase << " group " << g << " icon " << icono;
            }
        // "fpba" has the 26 family headers.
        EXPECT_EQ(LineaFamiliaBas[0], 26);
        // Place lines keep columns 46..54 and the lines of one locality are adjacent.
        for (int g = 1; g <= 4; ++g) {
            std::set<std::string> vistas;
            std::string anterior;
            for (int i = 1; i <= NumLugares[g]; ++i) {
                const std::string_view l = (**Lugares[g])[i].vista();
                EXPECT_GE(CaracteresUtf8(l), 54u) << g << "/" << i;
                const std::string loc = std::string(l.substr(0, 1)) + std::string(CaracteresDesde(l, 2, 35));
                if (loc != anterior) {
                    EXPECT_TRUE(vistas.insert(loc).second) << "locality comes back: " << g << "/" << i;
                    anterior = loc;
                }
            }
        }

        int conCentros = 0;
        CabecerasPropias.clear();
        ComprobarNivel(NivelGS, conCentros);
        ComprobarNivel(NivelGM, conCentros);
        ComprobarNivel(NivelBasica, conCentros);
        EXPECT_GT(conCentros, 100);
        EXPECT_GT(CabecerasPropias["Madrid-Norte"], 0);
        EXPECT_GT(CabecerasPropias["Barcelona (ciutat)"], 0);

        // The place lists were rewritten once, by the grado superior window's creation: every
        // comarca and zone code names a comarca or zone.
        ASSERT_NE(Form8, nullptr);
        EXPECT_EQ(Form8->listBarcelona->count(), NombresComarcas.num - 41);
        // The statistics questions are read whole on their buttons: each needs no more room than it has.
        {
            const struct {
                QPushButton *boton;
                int texto;
            } preguntas[] = {{Form8->ButtonEstad1, 228}, {Form8->ButtonEstad2, 231}, {Form8->ButtonEstad3, 232}};
            for (const auto &p : preguntas) {
                EXPECT_EQ(p.boton->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), Texto[p.texto]);
                EXPECT_LE(p.boton->sizeHint().width(), p.boton->width()) << p.texto;
                EXPECT_LE(p.boton->sizeHint().height(), p.boton->height()) << p.texto;
            }
        }
        std::set<QString> comarcas, zonas;
        for (int c = 1; c <= 60; ++c)
            comarcas.insert(NombresComarcas.codigos[c].q());
        for (int l = 1; l <= 100; ++l)
            zonas.insert(ZonasMadrid.codigos[l].q());
        int conComarca = 0, conZona = 0;
        for (int i = 1; i <= NumLugares[4]; ++i)
            if (!CodigoComarcaLugar[i].vacia()) {
                ++conComarca;
                EXPECT_EQ(comarcas.count(CodigoComarcaLugar[i].q()), 1u) << i;
            }
        for (int i = 1; i <= NumLugares[2]; ++i)
            if (!CodigoZonaLugar[i].vacia()) {
                ++conZona;
                EXPECT_EQ(zonas.count(CodigoZonaLugar[i].q()), 1u) << i;
            }
        EXPECT_GT(conComarca, 0);
        EXPECT_GT(conZona, 0);
        // Comarca 37 is the Barcelona area and the fifth entry after the 41 comarcas a separator;
        // every Madrid zone has two or three member lines.
        EXPECT_TRUE(NombresComarcas.nombres[37].q().startsWith(QStringLiteral("Barcelon")));
        EXPECT_TRUE(NombresComarcas.nombres[46].q().contains(QStringLiteral("---")));
        for (int z = 1; z <= 28; ++z) {
            int miembros = 0;
            for (int k = 1; k <= 3; ++k)
                miembros += ZonasMadrid.miembros[z][k] > 0;
            EXPECT_TRUE(miembros == 2 || miembros == 3) << "zone " << z;
            EXPECT_FALSE(NombreZonaMadrid(z).isEmpty()) << "zone " << z;
        }

        // By place through the grado superior window: every community's provinces, the first
        // province's localities and the listing of its first locality; every comarca and zone.
        {
            TForm8 &f8 = *Form8;
            ModoLugarGS = true;
            TodoFPGS = false;
            SeleccionImpresion = false;
            int conFilas = 0;
            for (int c = 1; c <= 19; ++c) {
                SCOPED_TRACE(c);
                ComunidadMapa = c;
                f8.mapaClick();
                if (c == 9 || c == 13)
                    continue;
                ASSERT_EQ(f8.ListSelLugFP->count(), NumProvincias);
                f8.ListSelLugFP->setCurrentRow(0);
                f8.ListSelLugFPClick();
                EXPECT_TRUE(CentrosListados);
                if (f8.ListSelLugFP->count() > 0) {
                    f8.ListSelLugFP->setCurrentRow(0);
                    f8.ListSelLugFPClick();
                    conFilas += f8.reja->rowCount();
                }
            }
            EXPECT_GT(conFilas, 50);
            int comarcasConCentros = 0, zonasConCentros = 0;
            EsCataluna = true;
            EsMadrid = false;
            for (ComarcaSel = 1; ComarcaSel <= 60; ++ComarcaSel) {
                f8.ListSelLugFPClick();
                comarcasConCentros += f8.reja->rowCount() > 0;
            }
            EsCataluna = false;
            EsMadrid = true;
            for (ZonaSel = 1; ZonaSel <= 28; ++ZonaSel) {
                f8.ListSelLugFPClick();
                zonasConCentros += f8.reja->rowCount() > 0;
            }
            EsMadrid = false;
            EXPECT_GT(comarcasConCentros, 5);
            EXPECT_GT(zonasConCentros, 5);
        }
        EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        TerminarVentanas();
        AnularTerminacion();
    }
}

} // namespace
