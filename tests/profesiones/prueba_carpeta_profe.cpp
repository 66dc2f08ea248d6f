// The shipped data folder, in its four languages, holds what the professions window relies on.
#include "entorno_profe.h"

#include "fichero.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Runs once for each language subfolder of the shipped data folder, so every check below holds for
// each language. SetUp resets ErrorDatos and creates ListaActividades so that no earlier test's
// state leaks in.
struct CarpetaProfe : ::testing::TestWithParam<const char *> {
    AvisosGrabados avisos;
    void SetUp() override
    {
        ErrorDatos = false;
        AnchoLista = 60;
        ListaActividades.crear();
        CarpetaDatos = CarpetaDatosFuente() + QStringLiteral("/");
        SubcarpetaIdioma = QLatin1String(GetParam());
    }
    // Plain concatenation, so CarpetaDatos and each parameter must end in "/", as they do here.
    QString Ruta(const char *nombre) const { return CarpetaDatos + SubcarpetaIdioma + QLatin1String(nombre); }
};

} // namespace

TEST_P(CarpetaProfe, FrasesCodigosYProfesionesEncajan)
{
    // The degrees window's reading of "activida" first, then this window's.
    CargarListaSimple(Ruta("activida"), *ListaActividades, NumActividades, AnchoLista);
    SepararActividades();
    const int actividadesGrados = NumActividades;
    // The degrees window's results are copied here because the later readings at 236 and 237
    // overwrite the same globals that they are compared against.
    const TablaFija<Corta<4>, 1, MaxActividades> codigosGrados = CodigosActividades;
    int profesionesGrados = 0;
    CargarProfesiones(Ruta("profesio"), profesionesGrados);
    const auto nombresGrados = NombresProfesiones;

    LeerFicheroProfe(Ruta("fracortas"), NumFrasesCortas, 1);
    LeerFicheroProfe(Ruta("fralargas"), NumFrasesLargas, 2);
    EXPECT_TRUE(FrasesLargasCorrectas(BufferLectura()));
    LeerFicheroProfe(Ruta("activida"), NumActividades, 3);
    LeerProfesiones(Ruta("profesio"), NumProfesiones);
    ASSERT_FALSE(ErrorDatos) << avisos.mensajes().join('\n').toStdString();
    // Any warning fails the test, even one that leaves ErrorDatos unset.
    EXPECT_TRUE(avisos.mensajes().isEmpty());

    // Both readings agree.
    ASSERT_EQ(NumActividades, actividadesGrados);
    for (int a = 1; a <= NumActividades; ++a) {
        EXPECT_EQ(CodigosActividades[a].q(), codigosGrados[a].q()) << a;
        EXPECT_EQ((*ListaActividades)[a].q().trimmed(), NombresActividad[a].q().trimmed()) << a;
    }
    ASSERT_EQ(NumProfesiones, profesionesGrados);
    for (int p = 1; p <= NumProfesiones; ++p)
        EXPECT_EQ(NombresProfesiones[p].q(), nombresGrados[p].q()) << p;

    // Capacities: the long phrases all have icons.
    EXPECT_GE(NumFrasesCortas, 1);
    EXPECT_LE(NumFrasesCortas, MaxFrasesCortas);
    EXPECT_GE(NumFrasesLargas, 1);
    // 15 is the number of phrases with an icon: IconoFraseLarga gives icons for indices 0 to 14
    // only.
    EXPECT_LE(NumFrasesLargas, 15);
    EXPECT_LE(NumActividades, MaxActividades);
    EXPECT_LE(NumProfesiones, MaxProfesiones);

    // Every code of the phrase files is an activity code.
    std::set<std::string> actividades;
    for (int a = 1; a <= NumActividades; ++a)
        actividades.insert(CodigosActividades[a].str());
    for (int n = 1; n <= NumFrasesCortas; ++n) {
        EXPECT_TRUE(actividades.count(CodigoCorta1[n].str())) << "short phrase " << n;
        EXPECT_TRUE(CodigoCorta2[n].str() == "    " || actividades.count(CodigoCorta2[n].str())) << "short phrase " << n;
    }
    for (int j = 1; j <= NumFrasesLargas; ++j) {
        // Codes sit in four 4-character slots at 0, 5, 10 and 15. The 19 spaces keep every substr
        // in range: "ADMI" alone gives slots "ADMI", then three blank ones.
        const std::string c = CodigosLargas[j].str() + std::string(19, ' ');
        for (int pos : {0, 5, 10, 15}) {
            const std::string codigo = c.substr(pos, 4);
            EXPECT_TRUE(codigo == "    " || actividades.count(codigo)) << "long phrase " << j << " " << codigo;
        }
    }
    // Phrase numbers of the professions point into "fracortas".
    for (int p = 1; p <= NumProfesiones; ++p) {
        // Zero means the profession has no phrase, so only the upper bound is checked.
        EXPECT_LE(FraseProfesion1[p], NumFrasesCortas) << p;
        EXPECT_LE(FraseProfesion2[p], NumFrasesCortas) << p;
    }

    // Every choice of one to three long phrases finds between 1 and 44 candidates.
    const int n = NumFrasesLargas;
    int mayor = 0;
    // With b starting at a and c at b, equal indices collapse, so every set of one to three
    // distinct phrases is tried. For example, (2,2,5) and (2,5,5) both give {2,5}.
    for (int a = 0; a < n; ++a)
        for (int b = a; b < n; ++b)
            for (int c = b; c < n; ++c) {
                std::vector<int> elegidas{a};
                if (b != a)
                    elegidas.push_back(b);
                if (c != b)
                    elegidas.push_back(c);
                ElegirCodigosYRepartir(elegidas);
                EXPECT_GE(NumFrasesCandidatas, 1) << a << " " << b << " " << c;
                EXPECT_LE(NumFrasesCandidatas, 44) << a << " " << b << " " << c;
                mayor = std::max(mayor, NumFrasesCandidatas);
            }
    // Five or more candidates are split over at least two groups, as the 5-candidate case in the
    // grouping test shows.
    EXPECT_GT(mayor, 4) << "some choice needs more than one group";
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CarpetaProfe, ::testing::Values("cas/", "catVal/", "galego/", "euskera/"));
