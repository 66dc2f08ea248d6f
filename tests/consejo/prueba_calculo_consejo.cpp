// The advice test's computation: the chosen items, the index of an itinerary, the result lines and
// the ranking.
#include "cuestionarios/formcon.h"
#include "datos.h"
#include "grados/datos_grados.h"
#include "texto.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable QStrings in failure messages.
void PrintTo(const QString &s, std::ostream *os);

#include <initializer_list>
#include <vector>

namespace {

MarcasConsejo Marcas(std::initializer_list<int> marcadas)
{
    MarcasConsejo m;
    for (int k : marcadas)
        m[k] = true;
    return m;
}

TablaFija<std::uint8_t, 0, 50> Fila(std::initializer_list<int> items)
{
    TablaFija<std::uint8_t, 0, 50> f;
    int n = 0;
    for (int k : items)
        f[++n] = static_cast<std::uint8_t>(k);
    f[0] = static_cast<std::uint8_t>(n);
    return f;
}

} // namespace

TEST(CalculoConsejo, ItemsElegidos)
{
    struct Caso {
        std::initializer_list<int> marcadas;
        bool cualidades;
        std::vector<int> elegidos;
    } casos[] = {
        {{6, 3}, true, {3, 2, 1, 6, 5, 4}},
        {{6, 5}, true, {5, 4, 6, 4}},  // 4 is brought in by both
        {{2}, true, {2, 1}},
        {{1, 2, 3}, true, {1, 2, 3}},
        {{3, 5, 40}, true, {3, 2, 1, 5, 4, 40}},
        {{6, 3}, false, {3, 6}},  // the interests bring in nothing
        {{}, true, {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ItemsElegidos(Marcas(c.marcadas), 80, c.cualidades), c.elegidos)
            << "case with " << c.marcadas.size() << " ticks, qualities " << c.cualidades;
    // Ticks beyond the list's length are not items.
    EXPECT_EQ(ItemsElegidos(Marcas({2, 9}), 5, true), (std::vector<int>{2, 1}));
}

TEST(CalculoConsejo, PesosCualidad)
{
    for (int k = 1; k <= 90; ++k) {
        const bool dos = k == 2 || k == 5 || (k >= 8 && k <= 12) || k == 36 || k == 80;
        const bool tres = k == 3 || k == 6 || k == 7;
        EXPECT_EQ(PesosCualidad(k), dos ? 2 : tres ? 3 : 0) << k;
    }
}

TEST(CalculoConsejo, IndiceDeUnItinerario)
{
    // A row listing quality 6 twice with 6 ticked: 0.01 + 2 x (1 + 3) points over 10 + 6.
    const auto fila = Fila({6, 6, 20, 21, 22, 23, 24, 25, 26, 27});
    const std::vector<int> seis = ItemsElegidos(Marcas({6}), 80, true);
    EXPECT_DOUBLE_EQ(IndiceItinerario(fila, seis, true), 10 * 8.01 / 16);
    EXPECT_EQ(LineaIndice(QStringLiteral("x"), 3, IndiceItinerario(fila, seis, true)), QStringLiteral("x   5.0"));
    // The same items as interests: no weights, no implied items.
    EXPECT_DOUBLE_EQ(IndiceItinerario(fila, ItemsElegidos(Marcas({6}), 80, false), false), 10 * 2.01 / 10);
    // Nothing ticked.
    EXPECT_DOUBLE_EQ(IndiceItinerario(fila, {}, true), 10 * 0.01 / 10);
    // A row with no entries matches nothing, in either test.
    EXPECT_EQ(IndiceItinerario(Fila({}), seis, true), 0.0);
    EXPECT_EQ(IndiceItinerario(Fila({}), {1, 2}, false), 0.0);
}

namespace {

struct Ranking : ::testing::Test {
    void SetUp() override
    {
        NombresItinerarios.crear();
        CualidadesItinerario.crear();
        NumItinerarios = 12;
        AnchoListaCorta = 55;
        for (int i = 1; i <= 12; ++i)
            NombresItinerarios[i] = QStringLiteral("Itinerario %1").arg(i).leftJustified(60);
        CualidadesItinerario->limpiar();
    }
    void TearDown() override { NombresItinerarios.liberar(); CualidadesItinerario.liberar(); }
    void PonerFila(int i, std::initializer_list<int> items) { (*CualidadesItinerario)[i] = Fila(items); }
    std::vector<int> Orden() const
    {
        std::vector<int> r;
        for (int i = 1; i <= 12; ++i)
            r.push_back(IndiceFilaConsejo[i]);
        return r;
    }
};

} // namespace

TEST_F(Ranking, SinMarcasQuedaEnOrdenDeItinerarios)
{
    // Rows of different lengths: every index reads 0.0 and the ranking keeps the itinerary order.
    for (int i = 1; i <= 12; ++i) {
        std::vector<int> items(static_cast<std::size_t>(i + 3), 40 + i);
        auto &f = (*CualidadesItinerario)[i];
        f[0] = static_cast<std::uint8_t>(items.size());
        for (std::size_t e = 0; e < items.size(); ++e)
            f[static_cast<int>(e) + 1] = static_cast<std::uint8_t>(items[e]);
    }
    ResultadosConsejo r;
    LineasConsejo l;
    CalcularConsejo(*CualidadesItinerario, 80, MarcasConsejo{}, true, r, l);
    OrdenarConsejo(l, r);
    EXPECT_EQ(Orden(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (int i = 1; i <= 12; ++i) {
        EXPECT_GT(r[i], 0.0);
        EXPECT_TRUE(l[i].q().endsWith(QStringLiteral(" 0.0"))) << l[i].str();
        EXPECT_EQ(l[i].q(), (QStringLiteral("Itinerario %1").arg(i).leftJustified(53)) + QStringLiteral(" 0.0"));
    }
}

TEST_F(Ranking, MayorPrimeroYEmpatesEnSuOrden)
{
    // Itineraries 3 and 7 match both ticks (equal), 2 and 9 one of two, 5 has an empty row.
    PonerFila(3, {40, 41});
    PonerFila(7, {41, 40});
    PonerFila(2, {40, 50});
    PonerFila(9, {50, 41});
    for (int i : {1, 4, 6, 8, 10, 11, 12})
        PonerFila(i, {70, 71, 72});
    ResultadosConsejo r;
    LineasConsejo l;
    CalcularConsejo(*CualidadesItinerario, 80, Marcas({40, 41}), true, r, l);
    const ResultadosConsejo antes = r;
    OrdenarConsejo(l, r);
    // The rows that match nothing (0.033...) keep their order; the empty row (0.0) comes last.
    EXPECT_EQ(Orden(), (std::vector<int>{3, 7, 2, 9, 1, 4, 6, 8, 10, 11, 12, 5}));
    EXPECT_EQ(r[5], 0.0) << "the empty row";
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(r[i], antes[i]) << "the caller's values stay in itinerary order";
    EXPECT_DOUBLE_EQ(r[3], 10 * 2.01 / 2);
    EXPECT_EQ(l[1].q(), QStringLiteral("Itinerario 3").leftJustified(53) + UnDecimalAncho4(r[3]));
    EXPECT_EQ(l[3].q(), QStringLiteral("Itinerario 2").leftJustified(53) + UnDecimalAncho4(r[2]));
}

TEST_F(Ranking, SobreLosValoresYEstable)
{
    // Values given directly, in itinerary order; the ranking expected, worked out by hand.
    struct Caso {
        const char *que;
        std::vector<double> valores;
        std::vector<int> orden;
    } casos[] = {
        // Both show 0.6: the higher real value goes first.
        {"0.635 before 0.637", {0.635, 0.637, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"0.637 before 0.635", {0.637, 0.635, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        // All equal: the itinerary order.
        {"all equal", std::vector<double>(12, 4.2), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        // Equal values anywhere keep their relative order.
        {"ties", {1, 5, 1, 5, 2, 0, 5, 2, 0, 1, 0, 9}, {12, 2, 4, 7, 5, 8, 1, 3, 10, 6, 9, 11}},
    };
    for (const auto &c : casos) {
        ResultadosConsejo v;
        LineasConsejo l;
        for (int i = 1; i <= 12; ++i) {
            v[i] = c.valores[static_cast<std::size_t>(i - 1)];
            l[i] = QStringLiteral("linea %1").arg(i);
        }
        OrdenarConsejo(l, v);
        EXPECT_EQ(Orden(), c.orden) << c.que;
        for (int r = 1; r <= 12; ++r)
            EXPECT_EQ(l[r].q(), QStringLiteral("linea %1").arg(IndiceFilaConsejo[r])) << c.que << " row " << r;
        EXPECT_EQ(v[1], c.valores[0]) << "the caller's values are not changed";
    }
}

TEST_F(Ranking, SinMarcasElOrdenDeLosItinerarios)
{
    // Rows of different lengths: with nothing ticked the indexes differ only by the starting 0.01
    // over each row's length, and the ranking keeps the itinerary order; one tick ranks on the indexes.
    for (int i = 1; i <= 12; ++i) {
        auto &f = (*CualidadesItinerario)[i];
        f[0] = static_cast<std::uint8_t>(13 - i);  // row 12 is the shortest: the highest bare index
        for (int e = 1; e <= 13 - i; ++e)
            f[e] = static_cast<std::uint8_t>(40 + e);
    }
    ResultadosConsejo r;
    LineasConsejo l;
    const MarcasConsejo nada;
    CalcularConsejo(*CualidadesItinerario, 80, nada, true, r, l);
    ASSERT_GT(r[12], r[1]);
    OrdenarConsejo(l, ValoresParaOrdenar(r, nada, 80));
    EXPECT_EQ(Orden(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Item 41 is in every row: 1.01 over the row's length, the shortest row first.
    const MarcasConsejo una = Marcas({41});
    CalcularConsejo(*CualidadesItinerario, 80, una, true, r, l);
    OrdenarConsejo(l, ValoresParaOrdenar(r, una, 80));
    EXPECT_EQ(Orden(), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // A tick beyond the list's length is not an item.
    EXPECT_EQ(ValoresParaOrdenar(r, Marcas({81}), 80)[12], 0.0);
}

TEST_F(Ranking, NombreConTildesNoMueveElIndice)
{
    // The name part keeps 53 characters, so the indexes line up in fixed pitch.
    NombresItinerarios[1] = QStringLiteral("Ciencias de la salud y educación física");
    // A name of 53 characters with five accented letters: blanks cannot give way, the name is cut
    // at a character boundary so that the index stays whole within 60 bytes.
    NombresItinerarios[2] = QString(48, QLatin1Char('a')) + QStringLiteral("ááááá");
    ResultadosConsejo r;
    LineasConsejo l;
    PonerFila(1, {40});
    PonerFila(2, {40});
    CalcularConsejo(*CualidadesItinerario, 80, Marcas({40}), false, r, l);
    EXPECT_EQ(l[1].q(), QStringLiteral("Ciencias de la salud y educación física").leftJustified(53) + QStringLiteral("10.1"));
    const QByteArray u = l[2].q().toUtf8();
    EXPECT_LE(u.size(), 60);
    EXPECT_TRUE(u.endsWith("10.1"));
    EXPECT_EQ(l[2].q().left(48), QString(48, QLatin1Char('a')));
    struct Caso {
        QString linea, nombre, indice;
    } casos[] = {
        {QStringLiteral("Diseño   7.5"), QStringLiteral("Diseño  "), QStringLiteral(" 7.5")},
        {QStringLiteral("Diseño 10.0"), QStringLiteral("Diseño "), QStringLiteral("10.0")},
        {QStringLiteral("x 123.5"), QStringLiteral("x "), QStringLiteral("123.5")},
        {QStringLiteral("7.5"), QString(), QStringLiteral("7.5")},
    };
    for (const auto &c : casos) {
        QString nombre, indice;
        PartirLineaIndice(c.linea, nombre, indice);
        EXPECT_EQ(nombre, c.nombre) << c.linea.toStdString();
        EXPECT_EQ(indice, c.indice) << c.linea.toStdString();
    }
    EXPECT_EQ(LineaIndice(QStringLiteral("Diseño"), 5, 7.5), QStringLiteral("Diseñ 7.5"));
    EXPECT_EQ(LineaIndice(QStringLiteral("Diseño"), 8, 7.5), QStringLiteral("Diseño   7.5"));
}

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
