// The professions questionnaire's readers, study index, grouping and scoring, on small fixtures
// and in memory.
#include "entorno_profe.h"

#include "cuestionarios/puntos_eso.h"

#include <vector>

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct LectoresProfe : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    void SetUp() override
    {
        PrepararEntornoProfe(dir);
        LeerFicheroProfe(CarpetaDatos + "cas/fracortas", NumFrasesCortas, 1);
        LeerFicheroProfe(CarpetaDatos + "cas/fralargas", NumFrasesLargas, 2);
        LeerFicheroProfe(CarpetaDatos + "cas/activida", NumActividades, 3);
        LeerProfesiones(CarpetaDatos + "cas/profesio", NumProfesiones);
    }
};

} // namespace

TEST_F(LectoresProfe, ColumnasDeLasCuatroFicheros)
{
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    EXPECT_EQ(NumFrasesCortas, 6);
    EXPECT_EQ(CodigoCorta1[2].q(), "ADMI");
    EXPECT_EQ(CodigoCorta2[2].q(), "ARTE");
    EXPECT_EQ(CodigoCorta2[1].q(), "    ") << "a blank second code is four spaces";
    // A short line has the 22 spaces after it and no more.
    EXPECT_EQ(FrasesCortas[5].q(), QStringLiteral("Arreglar m\u00e1quinas") + QString(22, ' '));

    EXPECT_EQ(NumFrasesLargas, FrasesLargasConIcono);
    // An accented letter before the codes: columns are characters, so the codes stay at 116.
    EXPECT_EQ(FrasesLargas[3].q().trimmed(), QStringLiteral("Oficina t\u00e9cnica"));
    EXPECT_EQ(CodigosLargas[3].q(), (QStringLiteral("ADMI TECN") + QString(10, ' ')));
    EXPECT_EQ(CodigosLargas[2].q().left(9), QStringLiteral("ARTE SANI"));

    EXPECT_EQ(NumActividades, 4);
    EXPECT_EQ(CodigosActividades[4].q(), "TECN");
    EXPECT_EQ(NombresActividad[1].q().trimmed(), QStringLiteral("Administraci\u00f3n y oficina"));

    EXPECT_EQ(NumProfesiones, 53);
    EXPECT_EQ(NombresProfesiones[2].q().trimmed(), QStringLiteral("Dise\u00f1ador/a"));
    EXPECT_EQ(CodigoProfesion2[2].q(), "ADMI");
    const struct {
        int p, f1, f2;
    } frases[] = {{1, 1, 2}, {2, 3, 2}, {4, 5, 0}, {5, 1, 0} /* "ab" is not a number */, {7, 0, 0}, {52, 1, 0}};
    for (const auto &c : frases) {
        EXPECT_EQ(FraseProfesion1[c.p], c.f1) << c.p;
        EXPECT_EQ(FraseProfesion2[c.p], c.f2) << c.p;
    }
}

TEST_F(LectoresProfe, FicheroQueFaltaYLineasDeMas)
{
    LeerFicheroProfe(CarpetaDatos + "cas/nada", NumFrasesCortas, 1);
    EXPECT_EQ(NumFrasesCortas, 0);
    EXPECT_TRUE(ErrorDatos);
    ASSERT_EQ(avisos.mensajes().size(), 1);
    EXPECT_TRUE(avisos.mensajes()[0].contains("cas/nada"));

    // 21 long phrases: the twentieth is the last kept and the file is reported.
    ErrorDatos = false;
    QByteArray b;
    for (int i = 1; i <= 21; ++i)
        b += LineaLarga("Frase " + QByteArray::number(i), "ADMI") + "\r\n";
    LeerFicheroProfe(dir.escribir("rumbora18_19/cas/largas21", b), NumFrasesLargas, 2);
    EXPECT_EQ(NumFrasesLargas, 20);
    EXPECT_EQ(FrasesLargas[20].q().trimmed(), "Frase 20");
    EXPECT_EQ(avisos.mensajes().size(), 2);
}

// "fralargas" holds a phrase, with its codes, for every icon of the window: a file that lost its
// last lines or one line, or a phrase without its text or codes, is damaged; up to 20 phrases are not.
TEST_F(LectoresProfe, ReglaDeFralargas)
{
    QFile fichero(CarpetaDatos + "cas/fralargas");
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray escrito = fichero.readAll();
    QList<QByteArray> l = escrito.split('\n');
    l.removeLast();
    ASSERT_EQ(l.size(), FrasesLargasConIcono);
    auto unir = [](const QList<QByteArray> &lineas) { return lineas.join('\n') + '\n'; };
    auto cambiada = [&](int i, const QByteArray &linea) {
        QList<QByteArray> c = l;
        c[i] = linea + "\r";
        return unir(c);
    };
    QList<QByteArray> sinUna = l;
    sinUna.removeAt(6);
    QList<QByteArray> mas = l;
    for (int j = 16; j <= 21; ++j)
        mas << LineaLarga("Frase " + QByteArray::number(j), "ADMI") + "\r";
    const struct {
        const char *que;
        QByteArray texto;
        bool correcto;
    } casos[] = {
        {"as written", escrito, true},
        {"no line end after the last", escrito.chopped(2), true},
        {"the last line lost", unir(l.mid(0, 14)), false},
        {"a line in the middle lost", unir(sinUna), false},
        {"half", unir(l.mid(0, 7)), false},
        {"empty", QByteArray(), false},
        {"20 phrases, five without an icon", unir(mas.mid(0, 20)), true},
        {"21 phrases", unir(mas), false},
        {"a phrase without its text", cambiada(2, LineaLarga("", "ADMI")), false},
        {"a phrase without codes", cambiada(2, QByteArray("Oficina").leftJustified(134, ' ')), false},
        {"a phrase cut before its codes", cambiada(2, "Oficina"), false},
        {"a line of 135 bytes", cambiada(2, LineaLarga("Oficina", "ADMI ARTE SANI TECN ")), false},
        {"a control character", cambiada(2, LineaLarga("Ofi\x01" "cina", "ADMI")), false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FrasesLargasCorrectas(c.texto), c.correcto) << c.que;
}

TEST_F(LectoresProfe, LasDosLecturasDeActividadesYProfesionesCoinciden)
{
    // The degrees window's reading of "activida" (list, then split) against this window's.
    ListaActividades.crear();
    int n = 0;
    CargarListaSimple(CarpetaDatos + "cas/activida", *ListaActividades, NumActividades, AnchoLista);
    SepararActividades();
    TablaFija<Corta<4>, 1, MaxActividades> codigos = CodigosActividades;
    LeerFicheroProfe(CarpetaDatos + "cas/activida", n, 3);
    EXPECT_EQ(n, NumActividades);
    for (int a = 1; a <= n; ++a) {
        EXPECT_EQ(codigos[a].q(), CodigosActividades[a].q());
        EXPECT_EQ((*ListaActividades)[a].q().trimmed(), NombresActividad[a].q().trimmed());
    }
}

TEST_F(LectoresProfe, IndiceDeEstudiosPorProfesion)
{
    // Professions beyond the tables (a file holding one is damaged, so they are set here) are skipped.
    DatosGrados[2][8] = 300;
    DatosTitulosGM[3][1] = 300;
    IndiceActividades();
    auto fila = [](const FilaEstudios &f) {
        QList<int> l;
        for (int k = 1; k <= f[0]; ++k)
            l << f[k];
        return l;
    };
    EXPECT_EQ(fila(GradosPorProfesion[1]), (QList<int>{1, 2}));
    EXPECT_EQ(fila(GradosPorProfesion[52]), (QList<int>{1}));
    EXPECT_EQ(fila(TitulosGSPorProfesion[1]), (QList<int>{1}));
    EXPECT_EQ(fila(TitulosGMPorProfesion[1]), (QList<int>{2}));
    EXPECT_EQ(fila(TitulosGMPorProfesion[52]), (QList<int>{2}));
    const struct {
        int p;
        QList<int> otros;
    } fijos[] = {{32, {7}}, {33, {6}}, {35, {5, 8}}, {36, {6, 9}}, {52, {49}}, {53, {50}}, {79, {23}}, {1, {}}, {34, {}}};
    for (const auto &c : fijos)
        EXPECT_EQ(fila(OtrosPorProfesion[c.p]), c.otros) << c.p;

    // A row stops at 50 items; a second indexing starts from empty rows.
    NumGrados = 60;
    for (int g = 1; g <= 60; ++g) {
        for (int c = 5; c <= 8; ++c)
            DatosGrados[g][c] = 0;
        DatosGrados[g][5] = 3;
    }
    IndiceActividades();
    EXPECT_EQ(GradosPorProfesion[3][0], 50);
    EXPECT_EQ(GradosPorProfesion[3][50], 50);
    EXPECT_EQ(GradosPorProfesion[1][0], 0);
}

namespace {

// In memory: `m` professions with code "AAAA" and phrase numbers 1..m; one long phrase "AAAA".
void Candidatos(int m)
{
    NumFrasesCortas = 120;
    NumFrasesLargas = 1;
    CodigosLargas[1] = std::string_view("AAAA");
    NumProfesiones = m;
    for (int p = 1; p <= m; ++p) {
        CodigoProfesion1[p] = std::string_view("AAAA");
        CodigoProfesion2[p] = std::string_view("    ");
        FraseProfesion1[p] = p;
        FraseProfesion2[p] = 0;
    }
}

QList<int> Grupo(int g)
{
    QList<int> l;
    for (int k = 1; k <= HuecosGrupo; ++k)
        l << GruposFrases[g][k];
    while (!l.isEmpty() && l.last() == 0)
        l.removeLast();
    return l;
}

} // namespace

TEST(GruposDeFrases, CuantosGruposHuecosYReparto)
{
    const struct {
        int m, grupos, porGrupo;
        QList<int> g1, g4;
    } casos[] = {
        {0, 0, 4, {}, {}},
        {3, 1, 4, {1, 2, 3}, {}},
        {4, 1, 4, {1, 2, 3, 4}, {}},
        {5, 2, 4, {1, 3, 5}, {}},
        {13, 4, 4, {1, 5, 9, 13}, {4, 8, 12}},
        {16, 4, 4, {1, 5, 9, 13}, {4, 8, 12, 16}},
        {17, 4, 5, {1, 5, 9, 13, 17}, {4, 8, 12, 16}},
        {20, 4, 5, {1, 5, 9, 13, 17}, {4, 8, 12, 16, 20}},
        {44, 4, 11, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41}, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}},
        // The 45th candidate has no slot: it is not dealt.
        {45, 4, 11, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41}, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.m);
        Candidatos(c.m);
        ElegirCodigosYRepartir({0});
        EXPECT_EQ(NumFrasesCandidatas, c.m);
        EXPECT_EQ(NumGrupos, c.grupos);
        EXPECT_EQ(FrasesPorGrupo, c.porGrupo);
        EXPECT_EQ(Grupo(1), c.g1);
        EXPECT_EQ(Grupo(4), c.g4);
        if (c.m == 13) {
            EXPECT_EQ(Grupo(2), (QList<int>{2, 6, 10}));
            EXPECT_EQ(Grupo(3), (QList<int>{3, 7, 11}));
        }
        if (c.m == 5) {
            EXPECT_EQ(Grupo(2), (QList<int>{2, 4}));
        }
    }
}

TEST(GruposDeFrases, CodigosUnaVezYOrdenDeLasCuatroPasadas)
{
    NumFrasesCortas = 120;
    NumFrasesLargas = 3;
    CodigosLargas[1] = std::string_view("AAAA");
    CodigosLargas[2] = std::string_view("BBBB AAAA");
    CodigosLargas[3] = std::string_view("AAAA      BBBB");
    NumProfesiones = 3;
    // p1: first code B, second A; p2: first code A; p3: first code A, phrase numbers beyond the list.
    const struct {
        const char *c1, *c2;
        int f1, f2;
    } p[] = {{"BBBB", "AAAA", 10, 11}, {"AAAA", "    ", 20, 21}, {"AAAA", "    ", 121, 0}};
    for (int i = 0; i < 3; ++i) {
        CodigoProfesion1[i + 1] = std::string_view(p[i].c1);
        CodigoProfesion2[i + 1] = std::string_view(p[i].c2);
        FraseProfesion1[i + 1] = p[i].f1;
        FraseProfesion2[i + 1] = p[i].f2;
    }
    auto candidatas = [] {
        QList<int> l;
        for (int k = 1; k <= NumFrasesCandidatas; ++k)
            l << FrasesCandidatas[k];
        return l;
    };
    ElegirCodigosYRepartir({0});
    EXPECT_EQ(NumCodigosElegidos, 1);
    EXPECT_EQ(candidatas(), (QList<int>{20, 21, 10, 11})) << "pass 1, 2 by first codes, then 3, 4 by second";
    // Codes repeated across the kept phrases count once, in the order met: A, then B.
    ElegirCodigosYRepartir({0, 1, 2});
    EXPECT_EQ(NumCodigosElegidos, 2);
    EXPECT_EQ(CodigosElegidos[1].q(), "AAAA");
    EXPECT_EQ(CodigosElegidos[2].q(), "BBBB");
    EXPECT_EQ(NumLargasElegidas, 3);
    EXPECT_EQ(candidatas(), (QList<int>{10, 20, 11, 21}));
}

namespace {

void Actividades(std::initializer_list<const char *> codigos)
{
    NumActividades = 0;
    for (const char *c : codigos) {
        ++NumActividades;
        CodigosActividades[NumActividades] = std::string_view(c);
        NombresActividad[NumActividades] = std::string("Actividad ") + c;
    }
}

void FraseCorta(int n, const char *c1, const char *c2)
{
    CodigoCorta1[n] = std::string_view(c1);
    CodigoCorta2[n] = std::string_view(c2);
}

} // namespace

TEST(Puntuacion, PrimerosYSegundosCodigosYEmpates)
{
    Actividades({"BBBB", "AAAA", "CCCC"});
    FraseCorta(1, "AAAA", "    ");
    FraseCorta(2, "AAAA", "    ");
    FraseCorta(3, "BBBB", "    ");
    // A, A, B with the second phrase chosen: A = 1.0 + 2.5, B = 1.0.
    PuntuarActividades({1, 2, 3}, {false, true, false});
    EXPECT_DOUBLE_EQ(PuntosActividad[2], 3.5);
    EXPECT_DOUBLE_EQ(PuntosActividad[1], 1.0);
    EXPECT_DOUBLE_EQ(PuntosActividad[3], 0.0);
    ASSERT_EQ(NumActividadesOrdenadas, 2);
    EXPECT_EQ(ActividadesOrdenadas[1].actividad, 2);
    EXPECT_EQ(ActividadesOrdenadas[1].nombre.q(), "Actividad AAAA");
    EXPECT_EQ(ActividadesOrdenadas[2].actividad, 1);

    // Second codes: 0.5, and 0.75 more when chosen; a blank second code never scores.
    FraseCorta(4, "CCCC", "BBBB");
    FraseCorta(5, "CCCC", "    ");
    PuntuarActividades({4}, {false});
    EXPECT_DOUBLE_EQ(PuntosActividad[1], 0.5);
    PuntuarActividades({4}, {true});
    EXPECT_DOUBLE_EQ(PuntosActividad[1], 1.25);
    EXPECT_DOUBLE_EQ(PuntosActividad[3], 2.5);

    // Equal scores keep the activity order.
    FraseCorta(6, "AAAA", "    ");
    FraseCorta(7, "CCCC", "    ");
    FraseCorta(8, "BBBB", "    ");
    PuntuarActividades({7, 6, 8}, {false, false, false});
    ASSERT_EQ(NumActividadesOrdenadas, 3);
    EXPECT_EQ(ActividadesOrdenadas[1].actividad, 1);
    EXPECT_EQ(ActividadesOrdenadas[2].actividad, 2);
    EXPECT_EQ(ActividadesOrdenadas[3].actividad, 3);

    // A code blank in the activity list does not match a blank second code.
    Actividades({"    "});
    PuntuarActividades({5}, {true});
    EXPECT_EQ(NumActividadesOrdenadas, 0);
}

TEST(Puntuacion, IconosDeLasFrasesLargas)
{
    // Phrase 14 (protecting others, the laws) shows the scales of the social and legal sciences,
    // not the atom that the advice test shows for the experimental sciences.
    const int esperados[] = {2, 20, 9, 17, 16, 14, 1, 18, 15, 3, 0, 5, 11, 29, 12};
    EXPECT_EQ(IconoFraseLarga(13), IconoArea(11));
    EXPECT_NE(IconoFraseLarga(13), IconoArea(10));
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(IconoFraseLarga(i), esperados[i]);
    for (int i : {-1, 15, 19})
        EXPECT_EQ(IconoFraseLarga(i), -1) << "no icon of its own";
}
