#include "puntos_eso.h"

#include "datos_cuestionarios.h"

#include "datos.h"
#include "texto.h"

#include <algorithm>

TablaFija<double, 1, MaxPreguntasEso> PuntosPregunta;
double IndiceGlobal = 0.0;
TablaFija<double, 1, NumAreasEso> IndiceArea, IndiceAreaResto;
bool AreaDebil = false;
int AreaRecomendada1 = 0, AreaRecomendada2 = 0;
int NumLineasResultado = 0;
TablaFija<std::int32_t, 1, 4> NegritasResultado;
bool CuestionarioSinContestar = false;

namespace {

// Points by weight class: a two-answer question's second answer, then answers 2..5 of any other type.
struct FilaPuntos {
    int peso;
    double dos, a2, a3, a4, a5;
};
constexpr FilaPuntos TablaPuntos[] = {
    {2, 3, 1, 2, 3, 0},      {3, 5, 1, 3, 5, 0},       {4, 7, 2, 5, 7, 0},
    {5, 10, 4, 7, 10, 0},    {8, 20, 5, 10, 15, 20},   {9, 30, 8, 16, 23, 30},
};

struct FilaMaximo {
    int peso;
    double maximo;
};
constexpr FilaMaximo TablaMaximos[] = {{2, 3}, {3, 5}, {4, 7}, {5, 10}, {8, 20}, {9, 30}};
constexpr double MaximoOtraClase = 7;

// The two lines of a full test with no answer changed.
constexpr int TextoSinContestar1 = 745, TextoSinContestar2 = 746;

// The first recommendation's text, against which the second one is compared.
std::string PrimeraRecomendacion;

std::string Modalidad(int k) { return std::string(TextosModalidad[k].vista()); }
std::string SinBlancos(std::string_view s) { return QuitarBlancosDerecha(s); }

// Number of question numbers in an area's row.
int PreguntasDeArea(int k) { return std::min<int>((*PreguntasArea)[k][0], 50); }

// A question that the current test counts.
bool Cuenta(int q) { return PreguntaExiste(q) && q <= std::min(NumPreguntasMostradas, MaxPreguntasEso); }

void Linea(int &i, const QString &texto) { LineasResultado[++i] = texto; }
void Linea(int &i, const std::string &texto) { LineasResultado[++i] = std::string_view(texto); }
void Linea(int &i, std::string_view texto) { LineasResultado[++i] = texto; }

std::string Blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// No question of the ranked areas that the current test counts was answered: whatever the study-habit
// questions say, there is nothing to rank or recommend.
bool SinContestar()
{
    for (int k = 1; k <= NumAreasOrdenadas; ++k)
        for (int j = 1; j <= PreguntasDeArea(k); ++j) {
            const int q = (*PreguntasArea)[k][j];
            if (Cuenta(q) && PreguntaContestada(q))
                return false;
        }
    return true;
}

// The lines of a test with nothing to rank: "Resultado:" and the two lines that say so.
int LineasSinContestar()
{
    AreaRecomendada1 = AreaRecomendada2 = 0;
    ModalidadArea1 = ModalidadArea2 = 0;
    for (int k = 1; k <= 4; ++k)
        NegritasResultado[k] = 0;
    int i = 0;
    Linea(i, QString());
    Linea(i, QString());
    Linea(i, Texto[124]);
    Linea(i, Texto[TextoSinContestar1]);
    Linea(i, Texto[TextoSinContestar2]);
    NumLineasResultado = i;
    return i;
}

// The language's word for "or": the first word of Texto123 ("o también", "ou tamén", "edo bestela").
std::string PalabraO()
{
    const QString t = Texto[123].trimmed();
    const QString palabra = t.section(QLatin1Char(' '), 0, 0);
    return palabra.isEmpty() ? std::string("o") : palabra.toStdString();
}

} // namespace

double PuntosRespuesta(int a, int w, int t)
{
    for (const FilaPuntos &f : TablaPuntos) {
        if (f.peso != w)
            continue;
        if (t == 2)
            return a == 2 ? f.dos : 0.0;
        switch (a) {
        case 2: return f.a2;
        case 3: return f.a3;
        case 4: return f.a4;
        case 5: return f.a5;
        default: return 0.0;
        }
    }
    return 0.0;
}

double PuntosMaximos(int w)
{
    for (const FilaMaximo &f : TablaMaximos)
        if (f.peso == w)
            return f.maximo;
    return MaximoOtraClase;
}

bool PreguntaExiste(int q) { return q >= 1 && q <= std::min(NumCuestiones, MaxPreguntasEso); }

void CalcularIndiceGlobal()
{
    const int n = std::clamp(NumPreguntasMostradas, 0, MaxPreguntasEso);
    for (int q = 1; q <= n; ++q)
        PuntosPregunta[q] = PuntosRespuesta(Respuestas[q], PesoPregunta[q], TipoPregunta[q]);
    double puntos = 0.0, maximos = 0.0;
    for (int q = 1; q <= PreguntasIndiceGlobal; ++q) {
        if (!Cuenta(q))
            continue;
        puntos += PuntosPregunta[q];
        maximos += PuntosMaximos(PesoPregunta[q]);
    }
    IndiceGlobal = FactorIndice * puntos / (MaxInicialGlobal + maximos);
}

MensajesCortos MensajesTestCorto(double x, bool areaDebil, bool &repesca)
{
    MensajesCortos r;
    r.cierre = QStringLiteral("   ") + Texto[125];
    if (x > UmbralAlto) {
        r.m[0] = Texto[142];
        r.m[1] = Texto[143];
        r.consejo = Texto[201];
    } else if (x >= UmbralAprobado) {
        r.m[0] = Texto[144];
        if (areaDebil)
            r.m[1] = Texto[145];
        r.consejo = Texto[201];
    } else if (static_cast<long double>(x) >= UmbralRepesca && repesca) {
        for (int i = 0; i < 4; ++i)
            r.m[i] = Texto[146 + i];
        r.cierre.clear();
        repesca = false;
    } else {
        r.m[0] = Texto[150];
        r.m[1] = Texto[151];
        r.consejo = Texto[202];
    }
    r.puedeContinuar = x >= UmbralAprobado;
    return r;
}

bool HabitoDebil(double indice) { return indice < UmbralAlto; }

int CalcularResultadosCortos()
{
    // 0. Nothing answered of the ranked areas: no band, no way on, and the lenient message kept.
    CuestionarioSinContestar = SinContestar();
    if (CuestionarioSinContestar) {
        AreaDebil = false;
        PuedeContinuar = false;
        return LineasSinContestar();
    }

    // 1. The study-habit areas over the questions shown. An area none of whose questions is shown
    // has no index and is not weak.
    AreaDebil = false;
    for (int k = PrimeraAreaHabitos; k <= NumAreasEso; ++k) {
        double puntos = 0.0, maximos = 0.0;
        for (int j = 1; j <= PreguntasDeArea(k); ++j) {
            const int q = (*PreguntasArea)[k][j];
            if (!Cuenta(q))
                continue;
            puntos += PuntosPregunta[q];
            maximos += PuntosMaximos(PesoPregunta[q]);
        }
        if (k > UltimaAreaHabitos)
            continue;
        const bool conIndice = maximos > 0.0;
        IndiceArea[k] = conIndice ? FactorIndice * puntos / maximos : 0.0;
        if (conIndice && HabitoDebil(IndiceArea[k]))
            AreaDebil = true;
    }

    // 2. The messages by band.
    const MensajesCortos m = MensajesTestCorto(IndiceGlobal, AreaDebil, Repesca);
    PuedeContinuar = m.puedeContinuar;

    // 3. The 13 lines.
    int i = 0;
    Linea(i, m.puedeContinuar ? Blancos(7) + Modalidad(1) : std::string());
    Linea(i, QString());
    Linea(i, Texto[124]);
    for (const QString &s : m.m)
        Linea(i, s);
    for (int k = 0; k < 4; ++k)
        Linea(i, QString());
    Linea(i, m.cierre);
    Linea(i, m.consejo);
    return i;
}

QStringList ConsejosHabitos(const TablaFija<double, 1, NumAreasEso> &indices)
{
    struct Consejos {
        int area, primero, ultimo;
    };
    static constexpr Consejos consejos[] = {{14, 6, 7},   {15, 8, 10},  {16, 11, 12},
                                            {17, 13, 14}, {18, 15, 16}, {19, 17, 18}};
    QStringList l;
    for (const Consejos &c : consejos) {
        if (!HabitoDebil(indices[c.area]))
            continue;
        for (int k = c.primero; k <= c.ultimo; ++k)
            l << ConsejosItinerar[k].q();
    }
    if (l.isEmpty())
        l << ConsejosItinerar[19].q() << ConsejosItinerar[20].q();
    return l;
}

std::string LineaArea(std::string_view nombre, int caracteres, double indice)
{
    const std::string numero = UnDecimalAncho4(indice).toStdString();
    std::string_view parte = PrimerosCaracteres(nombre, static_cast<std::size_t>(std::max(0, caracteres)));
    const std::size_t sitio = AnchoLineaResultado > static_cast<int>(numero.size())
                                  ? static_cast<std::size_t>(AnchoLineaResultado) - numero.size()
                                  : 0;
    parte = parte.substr(0, CorteUtf8(parte, sitio));
    return std::string(parte) + numero;
}

void OrdenarResultados(TablaLineas &lineas, TablaFija<double, 1, NumAreasEso> &valores, int n, bool &yaOrdenado)
{
    const bool moverAreas = !yaOrdenado;
    if (moverAreas)
        for (int k = 1; k <= n; ++k)
            OrdenAreas[k] = k;
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = n; j >= i + 1; --j) {
            if (valores[j - 1] < valores[j]) {
                std::swap(valores[j - 1], valores[j]);
                std::swap(lineas[j - 1], lineas[j]);
                if (moverAreas)
                    std::swap(OrdenAreas[j - 1], OrdenAreas[j]);
            }
        }
    }
    yaOrdenado = true;
}

std::string TextoModalidad(int n, int area)
{
    std::string t;
    switch (area) {
    case 1: t = SinBlancos(Modalidad(7)) + " " + PalabraO() + " " + Modalidad(6); break;
    case 2: t = Modalidad(2); break;
    case 3: t = Modalidad(6); break;
    case 4: t = Modalidad(7); break;
    case 5:
    case 6:
    case 7: t = Modalidad(4); break;
    case 8:
    case 9: t = Modalidad(3); break;
    case 10: t = SinBlancos(Modalidad(4)) + " " + PalabraO() + " " + Modalidad(3); break;
    case 11:
    case 12:
    case 13: t = Modalidad(5); break;
    default: break;
    }
    if (n == 1) {
        ModalidadArea1 = area;
        PrimeraRecomendacion = t;
        return t;
    }
    ModalidadArea2 = 0;
    if (AreaRecomendada1 == 1 || AreaRecomendada1 == 10)
        return {};
    if (PrimeraRecomendacion.find(t) != std::string::npos || t.find(PrimeraRecomendacion) != std::string::npos)
        return {};
    ModalidadArea2 = area;
    return Texto[123].toStdString() + " " + t;
}

int IconoArea(int area)
{
    // Arts: palette; humanities and languages: open book; music and performing arts: notes; image and
    // sound: camera; health: cross; life sciences and environment: sprout; sport: football;
    // engineering and industry: factory; computing and telecommunications: screen; experimental
    // sciences and maths: atom; social and legal sciences: scales; economy and business: chart and
    // coin; administration, trade and services: document and pen.
    static constexpr int iconos[NumAreasOrdenadas] = {9, 23, 20, 36, 16, 1, 31, 27, 12, 13, 29, 25, 2};
    return area >= 1 && area <= NumAreasOrdenadas ? iconos[area - 1] : -1;
}

void CalcularResultadosCompletos()
{
    // 1. A test with no question of the ranked areas answered has nothing to rank.
    CuestionarioSinContestar = SinContestar();
    if (CuestionarioSinContestar) {
        LineasSinContestar();
        return;
    }

    // 2. Whole and rest indices of every area.
    for (int k = 1; k <= NumAreasEso; ++k) {
        double puntos = 0.0, maximos = MaxInicialArea, puntosResto = 0.0, maximosResto = MaxInicialArea;
        for (int j = 1; j <= PreguntasDeArea(k); ++j) {
            const int q = (*PreguntasArea)[k][j];
            if (!Cuenta(q))
                continue;
            puntos += PuntosPregunta[q];
            maximos += PuntosMaximos(PesoPregunta[q]);
            if (q > PreguntasIndiceGlobal) {
                puntosResto += PuntosPregunta[q];
                maximosResto += PuntosMaximos(PesoPregunta[q]);
            }
        }
        IndiceArea[k] = FactorIndice * puntos / maximos;
        IndiceAreaResto[k] = FactorIndice * puntosResto / maximosResto;
    }

    // 3. The two rankings' lines.
    const int caracteres = AnchoLista - 15;
    for (int k = 1; k <= NumAreasOrdenadas; ++k) {
        const std::string_view nombre = (*NombresItinerarios)[k].vista();
        (*Listado2)[k] = LineaArea(nombre, caracteres, IndiceArea[k]);
        (*Listado)[k] = LineaArea(nombre, caracteres, IndiceAreaResto[k]);
    }

    // 4. The first ranking sets OrdenAreas; the second leaves it.
    bool yaOrdenado = false;
    OrdenarResultados(*Listado2, IndiceArea, NumAreasOrdenadas, yaOrdenado);
    OrdenarResultados(*Listado, IndiceAreaResto, NumAreasOrdenadas, yaOrdenado);

    // 5. The two recommended areas.
    AreaRecomendada1 = OrdenAreas[1];
    AreaRecomendada2 = 0;
    const std::string_view cabeza = PrimerosCaracteres((*Listado)[1].vista(), 20);
    for (int k = 1; k <= NumAreasOrdenadas; ++k)
        if (PrimerosCaracteres((*NombresItinerarios)[k].vista(), 20) == cabeza)
            AreaRecomendada2 = k;

    // 6. The lines.
    const double x = IndiceGlobal;
    const std::string regla(56, '_');
    int i = 0;
    Linea(i, Blancos(7) + Modalidad(1));
    NegritasResultado[1] = i + 1;
    Linea(i, QString());
    Linea(i, Texto[124]);
    Linea(i, x >= UmbralAprobado ? Texto[142] : Texto[146]);
    Linea(i, x >= UmbralAprobado ? Texto[143] : Texto[147]);
    Linea(i, Texto[152] + QStringLiteral(" ") + UnDecimalAncho4(x));
    Linea(i, regla);
    Linea(i, QString());
    Linea(i, Texto[153]);
    Linea(i, Blancos(6) + TextoModalidad(1, AreaRecomendada1));
    NegritasResultado[2] = i + 1;
    // The second recommendation names two modalities joined by the language's longer words ("edo
    // bestela ... edo ..."): it gives up blanks of its indent rather than letters at its end.
    const std::string segunda = TextoModalidad(2, AreaRecomendada2);
    const int sitio = AnchoLineaResultado - static_cast<int>(SinBlancos(segunda).size());
    Linea(i, Blancos(std::clamp(sitio, 0, 6)) + segunda);
    Linea(i, regla);
    Linea(i, QString());
    Linea(i, Blancos(8) + std::string(ConsejosItinerar[1].vista()));
    NegritasResultado[3] = i + 1;
    Linea(i, SinBlancos(ConsejosItinerar[4].vista()) + Blancos(9) + SinBlancos(ConsejosItinerar[3].vista()));
    Linea(i, QStringLiteral("  ") + Texto[240]);
    for (int k = 1; k <= 6; ++k)
        Linea(i, (*Listado2)[k].vista());
    Linea(i, QString());
    Linea(i, QStringLiteral("  ") + Texto[394]);
    for (int k = 1; k <= 2; ++k)
        Linea(i, (*Listado)[k].vista());
    Linea(i, regla);
    Linea(i, QString());
    Linea(i, ConsejosItinerar[5].vista());
    NegritasResultado[4] = i + 1;
    Linea(i, QString());

    // Advice of every weak study-habit area, in area order.
    for (const QString &l : ConsejosHabitos(IndiceArea))
        Linea(i, l);
    Linea(i, QString());
    Linea(i, ConsejosItinerar[21].vista());
    Linea(i, QString());
    Linea(i, ConsejosItinerar[22].vista());
    Linea(i, ConsejosItinerar[23].vista());
    NumLineasResultado = i;
}
