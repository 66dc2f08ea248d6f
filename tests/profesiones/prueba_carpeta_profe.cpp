// The shipped data folder, in its four languages, holds what the professions window relies on.
#include "entorno_profe.h"

#include "fp/motor_fp.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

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
    QString Ruta(const char *nombre) const { return CarpetaDatos + SubcarpetaIdioma + QLatin1String(nombre); }
};

} // namespace

TEST_P(CarpetaProfe, FrasesCodigosYProfesionesEncajan)
{
    // The degrees window's reading of "activida" first, then this window's.
    CargarListaSimple(Ruta("activida"), *ListaActividades, NumActividades, AnchoLista);
    SepararActividades();
    const int actividadesGrados = NumActividades;
    const TablaFija<Corta<4>, 1, MaxActividades> codigosGrados = CodigosActividades;
    int profesionesGrados = 0;
    CargarProfesiones(Ruta("profesio"), profesionesGrados);
    const auto nombresGrados = NombresProfesiones;

    LeerFicheroProfe(Ruta("fracortas"), NumFrasesCortas, 1);
    LeerFicheroProfe(Ruta("fralargas"), NumFrasesLargas, 2);
    LeerFicheroProfe(Ruta("activida"), NumActividades, 3);
    LeerProfesiones(Ruta("profesio"), NumProfesiones);
    ASSERT_FALSE(ErrorDatos) << avisos.mensajes().join('\n').toStdString();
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
        const std::string c = CodigosLargas[j].str() + std::string(19, ' ');
        for (int pos : {0, 5, 10, 15}) {
            const std::string codigo = c.substr(pos, 4);
            EXPECT_TRUE(codigo == "    " || actividades.count(codigo)) << "long phrase " << j << " " << codigo;
        }
    }
    // Phrase numbers of the professions point into "fracortas".
    for (int p = 1; p <= NumProfesiones; ++p) {
        EXPECT_LE(FraseProfesion1[p], NumFrasesCortas) << p;
        EXPECT_LE(FraseProfesion2[p], NumFrasesCortas) << p;
    }

    // Every choice of one to three long phrases finds between 1 and 44 candidates.
    const int n = NumFrasesLargas;
    int mayor = 0;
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
    EXPECT_GT(mayor, 4) << "some choice needs more than one group";
}

// Each long phrase shows the picture of its field, found by its first activity code: the icon of
// the professional family of that field where there is one (the FP windows show it beside the
// family), else the list's picture of that field.
TEST_P(CarpetaProfe, CadaFraseLargaConElIconoDeSuCampo)
{
    LeerFicheroProfe(Ruta("fralargas"), NumFrasesLargas, 2);
    ASSERT_FALSE(ErrorDatos) << avisos.mensajes().join('\n').toStdString();
    ASSERT_EQ(NumFrasesLargas, 15);
    // Families by their line in "familias"; other pictures by their index in ImageListIconos.
    const auto familia = [](int f) { return IconoFamilia(f); };
    const std::map<std::string, int> iconos = {
        {"ADMI", familia(2)},   // Administración y Gestión
        {"ARTE", familia(5)},   // Artes y Artesanías
        {"DEPO", familia(1)},   // Actividades Físicas y Deportivas
        {"SANI", familia(21)},  // Sanidad
        {"EDUC", familia(23)},  // Servicios Socioculturales y a la Comunidad
        {"MEDI", familia(3)},   // Agraria
        {"COME", familia(6)},   // Comercio y Marketing
        {"INGE", familia(10)},  // Fabricación Mecánica
        {"INFO", familia(16)},  // Informática y Comunicaciones
        {"ALIM", familia(11)},  // Hostelería y Turismo: the kitchen
        {"TURI", 15},           // travel: the aeroplane
        {"SEGU", 29},           // justice and the law: the scales
        {"SOCI", 5},            // helping people: the heart over a hand
        {"MUSI", 20},           // music and the stage: the notes
        {"COMU", 17},           // media: the newspaper
    };
    std::set<int> usados;
    for (int j = 1; j <= NumFrasesLargas; ++j) {
        const std::string codigo = CodigosLargas[j].str().substr(0, 4);
        const auto i = iconos.find(codigo);
        ASSERT_NE(i, iconos.end()) << "long phrase " << j << " " << codigo;
        EXPECT_EQ(IconoFraseLarga(j - 1), i->second) << "long phrase " << j << " " << codigo;
        usados.insert(IconoFraseLarga(j - 1));
    }
    EXPECT_EQ(usados.size(), 15u) << "no two phrases share a picture";
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CarpetaProfe, ::testing::Values("cas/", "catVal/", "galego/", "euskera/"));
