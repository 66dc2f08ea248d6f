// Scoring of the ESO questionnaire: points and maxima, the overall index and the short test's
// bands with the second chance, the full test's indices, rankings, recommendations, advice and
// result lines, over the small folder of entorno_eso.h.
#include "entorno_eso.h"

#include "texto.h"

#include <cmath>
#include <vector>

using namespace eso;

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }
QString Regla() { return QString(56, QLatin1Char('_')); }
// An itinerar line as the window holds it: filled to 54 characters.
QString Lleno(const QString &s) { return s.leftJustified(54, QLatin1Char(' ')); }
QString Modalidad(int k) { return Lleno(QString::fromLatin1(Modalidades()[k - 1])).left(35); }
QString Consejo(int c) { return Lleno(QStringLiteral("Consejo %1").arg(c)); }

// Every question of the fixture as the grid would hold it, answers at 1, the test as given. Unless
// `intacto`, question 1 (area 1) was set by the student to its first answer, so that the test counts
// as answered without any point more.
void PrepararTest(bool corto, bool intacto = false)
{
    for (int q = 1; q <= Preguntas; ++q)
        Eso::Fijar(q, 2, 2, 1);
    RespuestaElegida[1] = !intacto;
    ModoCorto = corto;
    NumPreguntasMostradas = corto ? 35 : Preguntas;
}

} // namespace

class PuntosEso : public Eso {
protected:
    // A ranked line: the name's first 45 characters and the index.
    static QString Rango(int k, const char *indice) { return Nombre(k).left(45) + QLatin1String(indice); }
};

TEST(PuntosRespuestaEso, TablaDePuntosYMaximos)
{
    const struct {
        int w;
        double dos, a2, a3, a4, a5, maximo;
    } filas[] = {
        {2, 3, 1, 2, 3, 0, 3},       {3, 5, 1, 3, 5, 0, 5},       {4, 7, 2, 5, 7, 0, 7},
        {5, 10, 4, 7, 10, 0, 10},    {8, 20, 5, 10, 15, 20, 20},  {9, 30, 8, 16, 23, 30, 30},
        {0, 0, 0, 0, 0, 0, 7},       {1, 0, 0, 0, 0, 0, 7},       {6, 0, 0, 0, 0, 0, 7},
        {7, 0, 0, 0, 0, 0, 7},
    };
    for (const auto &f : filas) {
        SCOPED_TRACE(f.w);
        // Two answers: only the second scores.
        EXPECT_EQ(PuntosRespuesta(1, f.w, 2), 0.0);
        EXPECT_EQ(PuntosRespuesta(2, f.w, 2), f.dos);
        EXPECT_EQ(PuntosRespuesta(3, f.w, 2), 0.0);
        // Every other type follows one table, also for answers it cannot reach (type 3 or 4 at 5).
        for (int t : {0, 3, 4, 5, 6, 9}) {
            EXPECT_EQ(PuntosRespuesta(1, f.w, t), 0.0);
            EXPECT_EQ(PuntosRespuesta(2, f.w, t), f.a2);
            EXPECT_EQ(PuntosRespuesta(3, f.w, t), f.a3);
            EXPECT_EQ(PuntosRespuesta(4, f.w, t), f.a4);
            EXPECT_EQ(PuntosRespuesta(5, f.w, t), f.a5);
        }
        EXPECT_EQ(PuntosMaximos(f.w), f.maximo);
    }
}

TEST_F(PuntosEso, IndiceGlobalCubreLasPrimeras35EnAmbosTests)
{
    // All answers at 1: nothing scores.
    PrepararTest(true);
    CalcularIndiceGlobal();
    EXPECT_EQ(IndiceGlobal, 0.0);

    // Ten of the first 35 at their second answer (3 points of 3 each); answers after 35 never count.
    for (int q = 1; q <= 10; ++q)
        Respuestas[q] = 2;
    for (int q = 36; q <= Preguntas; ++q)
        Respuestas[q] = 2;
    const double esperado = 10.0 * 30.0 / (0.01 + 35 * 3.0);
    for (bool corto : {true, false}) {
        ModoCorto = corto;
        NumPreguntasMostradas = corto ? 35 : Preguntas;
        CalcularIndiceGlobal();
        EXPECT_DOUBLE_EQ(IndiceGlobal, esperado) << corto;
    }
    EXPECT_EQ(PuntosPregunta[40], 3.0) << "the full test scores every question it shows";

    // A question of class 9 at its best answer weighs more than the rest together.
    Fijar(1, 9, 5, 5);
    CalcularIndiceGlobal();
    EXPECT_DOUBLE_EQ(IndiceGlobal, 10.0 * (27.0 + 30.0) / (0.01 + 34 * 3.0 + 30.0));
}

TEST_F(PuntosEso, BandasDelTestCortoConYSinRepesca)
{
    const struct {
        double x;
        bool debil, repesca;
        QStringList m;
        QString cierre, consejo;
        bool repescaDespues, continua;
    } casos[] = {
        {10.0, true, true, {"T142", "T143", "", ""}, "   T125", "T201", true, true},
        {6.0001, false, true, {"T142", "T143", "", ""}, "   T125", "T201", true, true},
        {6.0, false, true, {"T144", "", "", ""}, "   T125", "T201", true, true},
        {6.0, true, true, {"T144", "T145", "", ""}, "   T125", "T201", true, true},
        {5.0, true, false, {"T144", "T145", "", ""}, "   T125", "T201", false, true},
        {4.9999, false, true, {"T146", "T147", "T148", "T149"}, "", "", false, false},
        {4.4, false, true, {"T146", "T147", "T148", "T149"}, "", "", false, false},
        {4.4, false, false, {"T150", "T151", "", ""}, "   T125", "T202", false, false},
        {4.3999, false, true, {"T150", "T151", "", ""}, "   T125", "T202", true, false},
        {0.0, false, true, {"T150", "T151", "", ""}, "   T125", "T202", true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << " debil " << c.debil << " repesca " << c.repesca);
        bool repesca = c.repesca;
        const MensajesCortos m = MensajesTestCorto(c.x, c.debil, repesca);
        EXPECT_EQ(QStringList({m.m[0], m.m[1], m.m[2], m.m[3]}), c.m);
        EXPECT_EQ(m.cierre, c.cierre);
        EXPECT_EQ(m.consejo, c.consejo);
        EXPECT_EQ(repesca, c.repescaDespues);
        EXPECT_EQ(m.puedeContinuar, c.continua);
    }
}

TEST_F(PuntosEso, TestCortoTreceLineasYSegundaOportunidadUnaVez)
{
    PrepararTest(true);
    CalcularIndiceGlobal();
    Repesca = true;
    const QString cabecera = Blancos(7) + Modalidad(1);
    ASSERT_EQ(CalcularResultadosCortos(), 13);
    // A result that sends the student towards FP has no Bachillerato heading.
    EXPECT_EQ(Resultado(13), (QStringList{"", "", "T124", "T150", "T151", "", "", "", "", "", "", "   T125",
                                          "T202"}));
    EXPECT_TRUE(Repesca) << "a failing index leaves the second chance";
    EXPECT_FALSE(PuedeContinuar);

    // An index of 4.4: the lenient texts once, then the failing ones.
    IndiceGlobal = 4.4;
    CalcularResultadosCortos();
    EXPECT_EQ(Resultado(13), (QStringList{"", "", "T124", "T146", "T147", "T148", "T149", "", "", "", "", "",
                                          ""}));
    EXPECT_FALSE(Repesca);
    CalcularResultadosCortos();
    EXPECT_EQ(Resultado(13).mid(3, 2), (QStringList{"T150", "T151"}));
    EXPECT_EQ(Resultado(13)[12], QStringLiteral("T202"));

    // 5..6 with a weak study-habit area (all at 1): the warning line; PuedeContinuar.
    IndiceGlobal = 5.5;
    CalcularResultadosCortos();
    EXPECT_TRUE(AreaDebil);
    EXPECT_EQ(Resultado(13).mid(3, 2), (QStringList{"T144", "T145"}));
    EXPECT_TRUE(PuedeContinuar);
    EXPECT_EQ(Resultado(13)[0], cabecera) << "the way on to the full test and its modalities";
    // Every study-habit question at its best: no weak area, no warning.
    for (int q = 14; q <= 25; ++q)
        Respuestas[q] = 2;
    CalcularIndiceGlobal();
    IndiceGlobal = 5.5;
    CalcularResultadosCortos();
    EXPECT_FALSE(AreaDebil);
    EXPECT_EQ(Resultado(13).mid(3, 2), (QStringList{"T144", ""}));
}

// A study-habit area is weak below 6; an index of exactly 6 (one class-3 question at its third
// answer: 3 points of 5) is not.
TEST_F(PuntosEso, HabitoDebilJustoEnElUmbral)
{
    PrepararTest(true);
    for (int q = 14; q <= 25; ++q)
        Respuestas[q] = 2;
    Area(14, {14});
    const struct {
        int respuesta;
        double indice;
        bool debil;
    } casos[] = {{2, 2.0, true}, {3, 6.0, false}, {4, 10.0, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.respuesta);
        Fijar(14, 3, 5, c.respuesta);
        CalcularIndiceGlobal();
        IndiceGlobal = 5.5;
        CalcularResultadosCortos();
        EXPECT_EQ(IndiceArea[14], c.indice);
        EXPECT_EQ(AreaDebil, c.debil);
        EXPECT_EQ(Resultado(13)[4], c.debil ? QStringLiteral("T145") : QString());
    }
}

TEST_F(PuntosEso, TestCortoAreaSinPreguntasDelPrimerBloqueNiNumerosFueraDelFichero)
{
    PrepararTest(true);
    for (int q = 14; q <= 25; ++q)
        Respuestas[q] = 2;
    // Area 14 only asks questions after the first block: it has no index and is not weak.
    Area(14, {36, 37});
    CalcularIndiceGlobal();
    CalcularResultadosCortos();
    EXPECT_FALSE(std::isnan(IndiceArea[14]));
    EXPECT_FALSE(AreaDebil);
    // Question 0 and a number above the file's questions count neither points nor maximum.
    Area(15, {16, 0, 200, 17});
    CalcularResultadosCortos();
    EXPECT_DOUBLE_EQ(IndiceArea[15], 10.0);
    EXPECT_FALSE(AreaDebil);
    Area(15, {0, 200});
    CalcularResultadosCortos();
    EXPECT_FALSE(AreaDebil);
    // A weak area is still found.
    Respuestas[18] = 1;
    CalcularIndiceGlobal();
    CalcularResultadosCortos();
    EXPECT_TRUE(AreaDebil);
    EXPECT_DOUBLE_EQ(IndiceArea[16], 5.0);
}

TEST_F(PuntosEso, TestCompletoLineasDelResultado)
{
    PrepararTest(false);
    // Area 3: both its questions; area 5: only its question after the first block.
    for (int q : {3, 38, 40})
        Respuestas[q] = 2;
    CalcularIndiceGlobal();
    CalcularResultadosCompletos();
    QStringList esperado = {
        Blancos(7) + Modalidad(1), "", "T124", "T146", "T147", "T152  0.3", Regla(), "", "T153",
        Blancos(6) + Modalidad(6), Blancos(6), Regla(), "", (Blancos(8) + Consejo(1)).left(60),
        "Consejo 4" + Blancos(9) + "Consejo 3", "  T240", Rango(3, " 9.9"), Rango(5, " 5.0"), Rango(1, " 0.0"),
        Rango(2, " 0.0"), Rango(4, " 0.0"), Rango(6, " 0.0"), "", "  T394", Rango(3, " 9.8"), Rango(5, " 9.8"),
        Regla(), "", Consejo(5), ""};
    for (int c = 6; c <= 18; ++c)
        esperado << Consejo(c);
    esperado << "" << Consejo(21) << "" << Consejo(22) << Consejo(23);
    EXPECT_EQ(NumLineasResultado, esperado.size());
    EXPECT_EQ(Resultado(NumLineasResultado), esperado);
    EXPECT_EQ(QList<int>({NegritasResultado[1], NegritasResultado[2], NegritasResultado[3], NegritasResultado[4]}),
              QList<int>({2, 11, 15, 30}));
    // Whole and rest indices of area 3 (sorted to the top) and OrdenAreas.
    EXPECT_DOUBLE_EQ(IndiceArea[1], 10.0 * 6.0 / 6.05);
    EXPECT_DOUBLE_EQ(IndiceAreaResto[1], 10.0 * 3.0 / 3.05);
    EXPECT_EQ(OrdenAreas[1], 3);
    EXPECT_EQ(OrdenAreas[2], 5);
    EXPECT_EQ(OrdenAreas[3], 1) << "equal indices keep the area order";
    EXPECT_EQ(OrdenAreas[13], 13);
    EXPECT_EQ(AreaRecomendada1, 3);
    EXPECT_EQ(AreaRecomendada2, 3);
    EXPECT_EQ(ModalidadArea1, 3);
    EXPECT_EQ(ModalidadArea2, 0);
}

// Nothing is ranked, recommended or advised unless a question of the ranked areas 1..13 was answered;
// a row the student set is an answer whatever its value. Both tests, over a table of answer sets.
TEST_F(PuntosEso, SinPreguntasDeAreasContestadasNoSeRecomiendaNada)
{
    const QStringList sinContestar{"", "", "T124", "T745", "T746"};
    const struct {
        const char *caso;
        std::vector<int> segunda;   // questions at their second answer
        std::vector<int> elegidas;  // questions the student set, at their first answer
        bool contestado;
    } casos[] = {
        {"untouched", {}, {}, false},
        {"only study habits", {14, 15}, {}, false},
        {"habits set to their first answer", {}, {14, 16, 18}, false},
        {"a question past the short test", {40}, {}, true},
        {"one area question at its first answer on purpose", {}, {3}, true},
        {"every first answer on purpose", {}, {}, true},
    };
    for (bool corto : {false, true}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(testing::Message() << c.caso << (corto ? " short" : " full"));
            PrepararTest(corto, true);
            for (int q : c.segunda)
                Respuestas[q] = 2;
            for (int q : c.elegidas)
                RespuestaElegida[q] = true;
            if (c.segunda.empty() && c.elegidas.empty() && c.contestado)
                for (int q = 1; q <= Preguntas; ++q)
                    RespuestaElegida[q] = true;
            // Question 40 lies past the short test's 35: there it is not an answer.
            const bool contestado = c.contestado && !(corto && c.segunda == std::vector<int>{40});
            ModalidadArea1 = ModalidadArea2 = AreaRecomendada1 = 7;
            Repesca = true;
            CalcularIndiceGlobal();
            int n = 0;
            if (corto) {
                n = CalcularResultadosCortos();
            } else {
                CalcularResultadosCompletos();
                n = NumLineasResultado;
            }
            EXPECT_EQ(CuestionarioSinContestar, !contestado);
            if (contestado) {
                if (corto) {
                    EXPECT_EQ(n, 13);
                    EXPECT_EQ(Resultado(n).mid(3, 2), (QStringList{"T150", "T151"})) << "an index of 0";
                } else {
                    EXPECT_EQ(Resultado(n)[9],
                              (Blancos(6) + QString::fromStdString(TextoModalidad(1, AreaRecomendada1))).left(60));
                    EXPECT_GE(AreaRecomendada1, 1);
                    EXPECT_EQ(NegritasResultado[2], 11);
                }
                continue;
            }
            EXPECT_EQ(Resultado(n), sinContestar);
            EXPECT_EQ(ModalidadArea1, 0);
            EXPECT_EQ(ModalidadArea2, 0);
            EXPECT_EQ(AreaRecomendada1, 0);
            EXPECT_EQ(AreaRecomendada2, 0);
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(NegritasResultado[k], 0) << k;
            EXPECT_FALSE(PuedeContinuar);
            EXPECT_FALSE(AreaDebil);
            EXPECT_TRUE(Repesca) << "the second chance is kept for an answered test";
        }
    }
}

// The weak-habit rule is one for both tests: below 6 is weak, exactly 6 is not. The full test's sums
// start at 0.05 and never reach 6 exactly, so its advice is checked on the indices themselves.
TEST_F(PuntosEso, ConsejosDeHabitosDebilesEnElUmbral)
{
    const struct {
        double indice;
        bool debil;
    } casos[] = {{0.0, true}, {5.99, true}, {std::nextafter(6.0, 0.0), true}, {6.0, false}, {6.01, false}, {10.0, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.indice);
        EXPECT_EQ(HabitoDebil(c.indice), c.debil);
        TablaFija<double, 1, NumAreasEso> indices;
        for (int k = 1; k <= NumAreasEso; ++k)
            indices[k] = 10.0;
        // Area 15 at the index: its three lines, or none and the two lines for no weak area.
        indices[15] = c.indice;
        const QStringList esperado = c.debil ? QStringList{Consejo(8), Consejo(9), Consejo(10)}
                                             : QStringList{Consejo(19), Consejo(20)};
        EXPECT_EQ(ConsejosHabitos(indices), esperado);
        // Two weak areas keep the area order.
        indices[19] = 1.0;
        const QStringList area19{Consejo(17), Consejo(18)};
        EXPECT_EQ(ConsejosHabitos(indices), c.debil ? esperado + area19 : area19);
    }
}

TEST_F(PuntosEso, TestCompletoConIndiceAprobadoYSinAreasDebiles)
{
    PrepararTest(false);
    for (int q = 1; q <= Preguntas; ++q)
        Respuestas[q] = 2;
    CalcularIndiceGlobal();
    CalcularResultadosCompletos();
    const QStringList l = Resultado(NumLineasResultado);
    EXPECT_EQ(l.mid(2, 4), (QStringList{"T124", "T142", "T143", "T152 10.0"}));
    // No weak study habit: the two lines that say so, then the closing lines.
    EXPECT_EQ(l.mid(30), (QStringList{Consejo(19), Consejo(20), "", Consejo(21), "", Consejo(22), Consejo(23)}));
    for (const QString &s : l)
        EXPECT_LE(s.toUtf8().size(), 60) << s.toStdString();
}

TEST_F(PuntosEso, OrdenAreasSigueSoloLaPrimeraClasificacion)
{
    PrepararTest(false);
    // Area 9: its first-block question at class 9 and best answer (whole 9.1, rest 0).
    Fijar(9, 9, 5, 5);
    // Area 4: only its question after the block, class 9 at best (whole 4.8, rest 10.0).
    Fijar(4, 9, 5, 1);
    Fijar(39, 9, 5, 5);
    CalcularIndiceGlobal();
    CalcularResultadosCompletos();
    EXPECT_EQ(OrdenAreas[1], 9);
    EXPECT_EQ(OrdenAreas[2], 4);
    EXPECT_EQ(OrdenAreas[3], 1);
    EXPECT_EQ(AreaRecomendada1, 9);
    EXPECT_EQ(AreaRecomendada2, 4) << "the head of the second ranking";
    EXPECT_TRUE((*Listado)[1].q().startsWith(Nombre(4).left(45)));
    EXPECT_TRUE((*Listado)[2].q().startsWith(Nombre(1).left(45))) << "ties keep the area order";
    const QStringList l = Resultado(NumLineasResultado);
    EXPECT_EQ(l[9], Blancos(6) + Modalidad(3));
    EXPECT_EQ(l[10], (Blancos(6) + QStringLiteral("T123 ") + Modalidad(7)).left(60));
    EXPECT_EQ(ModalidadArea2, 4);
}

TEST_F(PuntosEso, SegundaRecomendacion)
{
    Texto[123] = QStringLiteral("o también");
    const struct {
        int primera, segunda;
        QString texto;
        int modalidad2;
    } casos[] = {
        // Areas 1 and 10 already name two modalities.
        {1, 5, "", 0},
        {10, 2, "", 0},
        // The texts keep their fill spaces: area 5's text is not inside area 10's.
        {5, 10, "o también Ciencias Salud o " + Modalidad(3), 10},
        // The same text, and a first text inside the second.
        {5, 6, "", 0},
        {3, 1, "", 0},
        {2, 8, "o también " + Modalidad(3), 8},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.primera << " " << c.segunda);
        AreaRecomendada1 = c.primera;
        TextoModalidad(1, c.primera);
        EXPECT_EQ(ModalidadArea1, c.primera);
        EXPECT_EQ(QString::fromStdString(TextoModalidad(2, c.segunda)), c.texto);
        EXPECT_EQ(ModalidadArea2, c.modalidad2);
    }
    EXPECT_EQ(QString::fromStdString(TextoModalidad(1, 14)), QString());
}

// A second recommendation that names two modalities with the longer words of Basque shows whole:
// its indent gives way before its letters do.
TEST_F(PuntosEso, SegundaRecomendacionLargaEntera)
{
    PrepararTest(false);
    // Area 2 first by its whole index, area 10 first by the rest.
    Respuestas[2] = 2;
    Respuestas[45] = 2;
    Texto[123] = QStringLiteral("edo bestela");
    TextosModalidad[4] = std::string_view("Zientziak: Osasuna");
    TextosModalidad[3] = std::string_view("Zientziak: Teknologia");
    CalcularIndiceGlobal();
    CalcularResultadosCompletos();
    ASSERT_EQ(AreaRecomendada1, 2);
    ASSERT_EQ(AreaRecomendada2, 10);
    const QString linea = Resultado(NumLineasResultado)[10];
    EXPECT_EQ(linea.trimmed(), QStringLiteral("edo bestela Zientziak: Osasuna edo Zientziak: Teknologia"));
    EXPECT_LE(linea.toUtf8().size(), 60);
    EXPECT_TRUE(linea.startsWith(QStringLiteral("    e"))) << "four blanks left of six";
}

// Two modalities are joined with the language's word for "or", the first word of Texto123.
TEST_F(PuntosEso, DosModalidadesConLaPalabraDelIdioma)
{
    const struct {
        const char *texto123, *o;
    } casos[] = {{"o también", "o"}, {"o també", "o"}, {"ou tamén", "ou"}, {"edo bestela", "edo"}, {"", "o"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto123);
        Texto[123] = QString::fromUtf8(c.texto123);
        const QString o = QStringLiteral(" ") + QLatin1String(c.o) + QStringLiteral(" ");
        EXPECT_EQ(QString::fromStdString(TextoModalidad(1, 1)), QStringLiteral("Artes Plasticas") + o + Modalidad(6));
        EXPECT_EQ(QString::fromStdString(TextoModalidad(1, 10)), QStringLiteral("Ciencias Salud") + o + Modalidad(3));
    }
}

TEST_F(PuntosEso, LineaDeRangoConservaSuIndice)
{
    PrepararTest(false);
    // Area 7's name is long in bytes: its ranked line keeps the index within 60 bytes.
    Respuestas[7] = 2;
    Respuestas[42] = 2;
    CalcularIndiceGlobal();
    CalcularResultadosCompletos();
    ASSERT_EQ(OrdenAreas[1], 7);
    const QString linea = (*Listado2)[1].q();
    EXPECT_TRUE(linea.endsWith(QStringLiteral(" 9.9"))) << linea.toStdString();
    EXPECT_LE(linea.toUtf8().size(), 60);
    EXPECT_TRUE(linea.startsWith(QStringLiteral("Área 07 ñññ")));
    EXPECT_EQ(Resultado(NumLineasResultado)[16], linea);
    // Helper: width 4 with one decimal, ties away from zero.
    EXPECT_EQ(QString::fromStdString(LineaArea("abc", 2, 7.25)), QStringLiteral("ab 7.3"));
    EXPECT_EQ(QString::fromStdString(LineaArea("abc", 45, 10.0)), QStringLiteral("abc10.0"));
}

TEST_F(PuntosEso, TestCompletoNumerosFueraDelFicheroNoCuentan)
{
    PrepararTest(false);
    Respuestas[2] = 2;
    CalcularIndiceGlobal();
    CalcularResultadosCompletos();
    const double solo = IndiceArea[1];  // area 2 ranks first
    ASSERT_EQ(OrdenAreas[1], 2);
    Area(2, {2, 0, 200, 37});
    CalcularResultadosCompletos();
    EXPECT_DOUBLE_EQ(IndiceArea[1], solo);
}

TEST(IconoAreaEso, IconosDeLasTreceAreas)
{
    const int esperado[] = {9, 23, 20, 36, 16, 1, 31, 27, 12, 13, 29, 25, 2};
    for (int a = 1; a <= 13; ++a)
        EXPECT_EQ(IconoArea(a), esperado[a - 1]) << a;
    for (int a : {0, 14, 20, -1})
        EXPECT_EQ(IconoArea(a), -1) << a;
}
