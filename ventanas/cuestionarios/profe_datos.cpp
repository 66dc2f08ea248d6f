/*
 * Loads and checks the professions questionnaire's fixed-column text tables, builds per-profession
 * indexes of studies, and holds the plain procedures the questionnaire window calls. The phases
 * share state through the global tables below. ElegirCodigosYRepartir turns the kept long phrases
 * into activity codes, candidate short phrases and groups. The window records picks in
 * ElegidasGrupo, FormarListaFinal flattens them into FrasesFinales, and PuntuarActividades scores
 * and orders the activities. ProfesionesDeFrase, ProfesionesDeActividad and LineasEstudios then
 * read those results together with the index that IndiceActividades builds once the study tables
 * are loaded.
 */
#include "profe_datos.h"

#include "datos_cuestionarios.h"

#include "datos.h"
#include "enteros.h"
#include "fichero.h"
#include "texto.h"

#include <algorithm>
#include <string>

// Per short phrase, its first activity code (columns 1-4) and its second code (columns 6-9), which
// may be four blanks.
TablaFija<Corta<4>, 1, MaxFrasesCortas> CodigoCorta1, CodigoCorta2;
TablaFija<Corta<120>, 1, MaxFrasesCortas> FrasesCortas;
int NumFrasesCortas = 0;
// Long phrase texts (columns 1-115) and their code field (columns 116-134): up to four 4-character
// codes, each followed by a one-character gap.
TablaFija<Corta<135>, 1, MaxFrasesLargas> FrasesLargas;
TablaFija<Corta<19>, 1, MaxFrasesLargas> CodigosLargas;
int NumFrasesLargas = 0;
TablaFija<Corta<120>, 1, MaxActividades> NombresActividad;

// Per profession, slot 0 counts the entries and slots 1.. hold indices into the grades, higher
// titles, middle titles and other studies.
TablaEstudiosProfesion GradosPorProfesion, TitulosGSPorProfesion, TitulosGMPorProfesion, OtrosPorProfesion;

int IndiceFrase = -2;
int AltoPanelFrase = 0, TopPanelFrase = 0;
// At most three kept long phrases, stored as the numbers passed to ElegirCodigosYRepartir.
TablaFija<int, 1, 3> LargasElegidas;
int NumLargasElegidas = 0;
TablaFija<Corta<4>, 1, MaxCodigosElegidos> CodigosElegidos;
int NumCodigosElegidos = 0;
TablaFija<int, 1, MaxFrasesCortas> FrasesCandidatas;
int NumFrasesCandidatas = 0;
int FrasesPorGrupo = 4;
int NumGrupos = 1;
int GrupoActual = 0;
// GruposFrases[g][pos] holds a short phrase number, with 0 for an empty slot; ElegidasGrupo[g][0]
// counts the picks and [1..] hold slot positions within group g.
TablaFija<TablaFija<int, 1, HuecosGrupo>, 1, MaxGrupos> GruposFrases;
TablaFija<TablaFija<int, 0, HuecosGrupo>, 1, MaxGrupos> ElegidasGrupo;
TablaFija<int, 1, MaxFrasesCortas> FrasesFinales;
int NumFrasesFinales = 0;
bool FaseFinal = false;
bool EstudioPulsado = false;

// Scores are indexed by activity number; ActividadesOrdenadas keeps only the activities that
// scored, best first.
TablaFija<double, 1, MaxActividades> PuntosActividad;
TablaFija<ActividadPuntuada, 1, MaxActividades> ActividadesOrdenadas;
int NumActividadesOrdenadas = 0;
TablaFija<Corta<60>, 1, MaxProfesiones> ProfesionesResultado;
TablaFija<int, 1, MaxProfesiones> IndiceProfesionResultado;
int NumProfesionesResultado = 0;
bool RellenarDetalle = false;
int UltimaFilaAct = 1, UltimaFilaProf = 1, AltoFilaAct = 19, AltoFilaProf = 19;
int ContAnimResultados = 0;

namespace {

// Four blanks mark an absent code in the fixed-width code columns.
constexpr std::string_view SinCodigo = "    ";

// Characters desde .. desde + n - 1 (1-based) of a UTF-8 text, empty beyond its end.
std::string_view Caracteres(std::string_view texto, int desde, int n)
{
    // Skips the byte length of the first desde-1 characters, so a multibyte letter counts as one
    // column; for example, desde 6 and n 4 give characters 6..9.
    const std::string_view resto = texto.substr(PrimerosCaracteres(texto, static_cast<std::size_t>(desde - 1)).size());
    return PrimerosCaracteres(resto, static_cast<std::size_t>(n));
}

void AnadirItem(FilaEstudios &fila, int item)
{
    // Slot 0 is the count; items past MaxItemsEstudio are dropped, so fila[1..count] stays inside
    // the row.
    if (fila[0] >= MaxItemsEstudio)
        return;
    fila[++fila[0]] = item;
}

void AnadirAProfesion(TablaEstudiosProfesion &tabla, int profesion, int item)
{
    // Profession numbers read from a data file that fall outside the table are ignored, not
    // written.
    if (profesion < 1 || profesion > MaxProfesiones)
        return;
    AnadirItem(tabla[profesion], item);
}

QString SinBlancos(const QString &s) { return QuitarBlancosDerecha(s); }

} // namespace

// Mode 1 reads short phrases, mode 2 long phrases, and any other value activities; num receives
// the number of lines stored.
void LeerFicheroProfe(const QString &ruta, int &num, int modo)
{
    // num is zeroed first, so a failed read leaves the caller with an empty table.
    num = 0;
    // Read into the shared buffer, where the window's rule for the file finds it.
    const QByteArray *leido = LeerOAvisar(ruta);
    if (!leido)
        return;
    const QByteArray &contenido = *leido;
    const int capacidad = modo == 1 ? MaxFrasesCortas : modo == 2 ? MaxFrasesLargas : MaxActividades;
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    std::string relleno;
    std::string utf8;
    int n = 0;
    bool exceso = false;
    while (lineas.siguiente(linea)) {
        // At capacity, reading stops; the lines already stored are still counted, and the file is
        // reported afterwards.
        if (n == capacidad) {
            exceso = true;
            break;
        }
        ++n;
        relleno.assign(linea);
        // The padding makes a line that ends early yield blanks rather than a short field, so a
        // long phrase with one code still gives a 19-character code field whose unused codes equal
        // SinCodigo.
        relleno.append(22, ' ');
        AnsiAUtf8(relleno, utf8);
        switch (modo) {
        case 1:
            CodigoCorta1[n] = Caracteres(utf8, 1, 4);
            CodigoCorta2[n] = Caracteres(utf8, 6, 4);
            FrasesCortas[n] = Caracteres(utf8, 11, 60);
            break;
        case 2:
            FrasesLargas[n] = Caracteres(utf8, 1, 115);
            CodigosLargas[n] = Caracteres(utf8, 116, 19);
            break;
        default:
            NombresActividad[n] = Caracteres(utf8, 6, 60);
            // The activity code is taken from the whole converted line by CodigoDeActividad, not
            // from a fixed column here.
            CodigosActividades[n] = CodigoDeActividad(utf8);
            break;
        }
    }
    num = n;
    if (exceso)
        AvisarFaltaFichero(ruta);
}

// A long phrase line must be over 115 bytes and at most 134, with non-blank text in the first 115
// and a non-blank code field after them, and no line may repeat; the codes themselves are checked
// by CodigosFrasesLargas.
bool FrasesLargasCorrectas(const QByteArray &contenido)
{
    if (!LineasLegibles(contenido, FrasesLargasConIcono, MaxFrasesLargas) || !LineasNoMasLargas(contenido, 134))
        return false;
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    while (lineas.siguiente(linea))
        if (linea.size() <= 115 || EsBlanco(linea.substr(0, 115)) || EsBlanco(linea.substr(115)))
            return false;
    return SinLineasRepetidas(contenido);
}

bool FrasesCortasCorrectas(const QByteArray &contenido)
{
    // Only the phrase text in columns 11-70 is required here; the codes are checked by
    // CodigosFrasesCortas, which needs the activities loaded.
    if (!LineasLegibles(contenido, 1, MaxFrasesCortas) || !LineasNoMasLargas(contenido, 70))
        return false;
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    while (lineas.siguiente(linea))
        if (EsBlanco(Columnas(linea, 11, 70)))
            return false;
    return true;
}

// Decides whether the profession list or a study table is damaged by comparing the profession
// numbers in the three study tables with NumProfesiones.
void AvisarProfesionesFueraDeLista(const QString &profesio)
{
    const QString datGrados = CarpetaDatos + QStringLiteral("datgradosphp");
    const QString datFPS = CarpetaDatos + QStringLiteral("datfpsphp");
    const QString datFPM = CarpetaDatos + QStringLiteral("datfpmphp");
    // Each table's profession numbers, as IndiceActividades reads them (a table already reported
    // has nothing sound to tell).
    auto columnas = [](const QString &ruta, int filas, int desde, int hasta, auto valor) {
        std::vector<int> v;
        if (FicheroAvisado(ruta))
            return v;
        for (int f = 1; f <= filas; ++f)
            for (int c = desde; c <= hasta; ++c)
                if (const int p = valor(f, c); p > 0)
                    v.push_back(p);
        return v;
    };
    const std::pair<QString, std::vector<int>> tablas[] = {
        {datGrados, columnas(datGrados, std::min(NumGrados, MaxGrados), 5, 8, [](int f, int c) { return DatosGrados[f][c]; })},
        {datFPS, columnas(datFPS, std::min(NumTitulosGS, 200), 18, 23, [](int f, int c) { return DatosTitulosGS[f][c]; })},
        {datFPM, columnas(datFPM, std::min(NumTitulosGM, 200), 1, 3, [](int f, int c) { return DatosTitulosGM[f][c]; })},
    };
    auto fuera = [](const std::vector<int> &items) {
        return std::any_of(items.begin(), items.end(), [](int p) { return p > NumProfesiones; });
    };
    std::vector<int> todas;
    int tablasFuera = 0;
    for (const auto &t : tablas) {
        todas.insert(todas.end(), t.second.begin(), t.second.end());
        // The bool adds 1 for each table naming a profession past the list.
        tablasFuera += fuera(t.second);
    }
    if (tablasFuera == 0)
        return;
    // Two tables agreeing on professions past the list, or the numbers past it naming each line
    // up to the largest: the list lost its last lines.
    if (tablasFuera >= 2 || ListaCortaParaItems(todas, NumProfesiones)) {
        AvisarFicheroDanado(profesio);
        return;
    }
    // In this branch exactly one table is past the list, and only that table is reported.
    for (const auto &[ruta, items] : tablas)
        if (fuera(items))
            AvisarFicheroDanado(ruta);
}

void LeerProfesiones(const QString &ruta, int &num)
{
    num = 0;
    CargarProfesiones(ruta, num);
}

// Inverts the study tables: each grade (columns 5-8), higher title (18-23) and middle title (1-3)
// is appended to every profession it names. The counts are reset first, so calling it again does
// not duplicate entries.
void IndiceActividades()
{
    for (TablaEstudiosProfesion *t : {&GradosPorProfesion, &TitulosGSPorProfesion, &TitulosGMPorProfesion, &OtrosPorProfesion})
        for (int p = 1; p <= MaxProfesiones; ++p)
            (*t)[p][0] = 0;
    for (int g = 1; g <= NumGrados && g <= MaxGrados; ++g)
        for (int c = 5; c <= 8; ++c)
            if (DatosGrados[g][c] > 0)
                AnadirAProfesion(GradosPorProfesion, DatosGrados[g][c], g);
    for (int t = 1; t <= NumTitulosGS && t <= 200; ++t)
        for (int c = 18; c <= 23; ++c)
            if (DatosTitulosGS[t][c] > 0)
                AnadirAProfesion(TitulosGSPorProfesion, DatosTitulosGS[t][c], t);
    for (int t = 1; t <= NumTitulosGM && t <= 200; ++t)
        for (int c = 1; c <= 3; ++c)
            if (DatosTitulosGM[t][c] > 0)
                AnadirAProfesion(TitulosGMPorProfesion, DatosTitulosGM[t][c], t);
    const struct {
        int profesion, otro;
    } fijos[] = {{32, 7}, {33, 6}, {35, 5}, {35, 8}, {36, 6}, {36, 9}, {52, OtroOposiciones}, {53, OtroAcademias},
                 {79, OtroPilotos}};
    for (const auto &f : fijos)
        AnadirAProfesion(OtrosPorProfesion, f.profesion, f.otro);
}

namespace {
bool EsActividad(std::string_view codigo)
{
    for (int a = 1; a <= NumActividades && a <= MaxActividades; ++a)
        if (CodigosActividades[a].vista() == codigo)
            return true;
    return false;
}
} // namespace

namespace {
// Entries 1..n of two code columns: the first an activity, the second blank or an activity.
template <class Tabla1, class Tabla2>
bool DosColumnasDeActividades(const Tabla1 &primera, const Tabla2 &segunda, int n)
{
    // Tabla1::dentro keeps i inside the first table's range even when n is larger.
    for (int i = 1; i <= n && Tabla1::dentro(i); ++i) {
        const std::string_view segundo = segunda[i].vista();
        if (!EsActividad(primera[i].vista()) || !(EsBlanco(segundo) || EsActividad(segundo)))
            return false;
    }
    return true;
}
} // namespace

bool CodigosFrasesCortas() { return DosColumnasDeActividades(CodigoCorta1, CodigoCorta2, NumFrasesCortas); }

bool CodigosProfesiones() { return DosColumnasDeActividades(CodigoProfesion1, CodigoProfesion2, NumProfesiones); }

bool CodigosFrasesLargas()
{
    // A long phrase passes only if it has at least one non-blank code and every non-blank code, at
    // offsets 0, 5, 10 and 15, is a known activity.
    for (int f = 1; f <= NumFrasesLargas && f <= MaxFrasesLargas; ++f) {
        const std::string codigos = CodigosLargas[f].str() + std::string(19, ' ');
        int n = 0;
        for (std::size_t p : {0, 5, 10, 15}) {
            const std::string_view c = std::string_view(codigos).substr(p, 4);
            if (EsBlanco(c))
                continue;
            if (!EsActividad(c))
                return false;
            ++n;
        }
        if (n == 0)
            return false;
    }
    return true;
}

int IconoFraseLarga(int i)
{
    static const int iconos[FrasesLargasConIcono] = {2, 20, 9, 17, 16, 14, 1, 18, 15, 3, 0, 5, 11, 29, 12};
    // i is 0-based; phrases past the first FrasesLargasConIcono get -1.
    return i >= 0 && i < FrasesLargasConIcono ? iconos[i] : -1;
}

bool FraseYaIncluida(int n, int cuenta)
{
    for (int k = 1; k <= cuenta; ++k)
        if (FrasesCandidatas[k] == n)
            return true;
    return false;
}

bool CodigoYaIncluido(std::string_view codigo, int cuenta)
{
    for (int k = 1; k <= cuenta; ++k)
        if (CodigosElegidos[k].vista() == codigo)
            return true;
    return false;
}

// largas holds 0-based long phrase indices, hence CodigosLargas[j + 1]. Codes are gathered from
// all of them, but only the first three are kept in LargasElegidas.
void ElegirCodigosYRepartir(const std::vector<int> &largas)
{
    for (int g = 1; g <= MaxGrupos; ++g) {
        ElegidasGrupo[g].limpiar();
        GruposFrases[g].limpiar();
    }
    // Codes of the kept long phrases, each once.
    NumLargasElegidas = 0;
    NumCodigosElegidos = 0;
    for (int j : largas) {
        if (NumLargasElegidas < 3)
            LargasElegidas[++NumLargasElegidas] = j;
        // A phrase number past the long phrases' codes (a damaged table) brings no codes.
        const std::string codigos =
            (CodigosLargas.dentro(j + 1) ? CodigosLargas[j + 1].str() : std::string()) + std::string(19, ' ');
        for (int pos : {1, 6, 11, 16}) {
            const std::string_view c = Caracteres(codigos, pos, 4);
            // Blank and repeated codes are skipped, and codes stop once MaxCodigosElegidos are
            // held.
            if (c == SinCodigo || CodigoYaIncluido(c, NumCodigosElegidos) || NumCodigosElegidos >= MaxCodigosElegidos)
                continue;
            CodigosElegidos[++NumCodigosElegidos] = c;
        }
    }
    // Candidates in four passes: first phrase by first code, second phrase by first code, then
    // both by second code.
    NumFrasesCandidatas = 0;
    auto anadir = [](int n) {
        // Phrase numbers that are 0, out of range or already present are dropped, so a profession
        // with no phrase adds nothing.
        if (n < 1 || n > NumFrasesCortas || FraseYaIncluida(n, NumFrasesCandidatas) ||
            NumFrasesCandidatas >= MaxFrasesCortas)
            return;
        FrasesCandidatas[++NumFrasesCandidatas] = n;
    };
    // Pass 1 matches first codes to first phrases, pass 2 first codes to second phrases, pass 3
    // second codes to first phrases, and pass 4 second codes to second phrases.
    for (int pasada = 1; pasada <= 4; ++pasada) {
        const auto &codigoProf = pasada <= 2 ? CodigoProfesion1 : CodigoProfesion2;
        const auto &frase = pasada % 2 == 1 ? FraseProfesion1 : FraseProfesion2;
        for (int p = 1; p <= NumProfesiones && p <= MaxProfesiones; ++p)
            for (int c = 1; c <= NumCodigosElegidos; ++c)
                if (codigoProf[p].vista() == CodigosElegidos[c].vista())
                    anadir(frase[p]);
    }
    // Groups.
    const int m = NumFrasesCandidatas;
    FrasesPorGrupo = 4;
    // Candidates are dealt round-robin. For example, 10 candidates make 3 groups: group 1 gets
    // candidates 1, 4, 7 and 10, group 2 gets 2, 5 and 8, and group 3 gets 3, 6 and 9.
    NumGrupos = m / 4 + (m % 4 > 0 ? 1 : 0);
    // Past MaxGrupos the group count is fixed and the slots per group widen to ceil(m/4), capped
    // at HuecosGrupo; dealing stops when the slots run out.
    if (NumGrupos > MaxGrupos) {
        NumGrupos = MaxGrupos;
        FrasesPorGrupo = std::min(m / 4 + (m % 4 > 0 ? 1 : 0), HuecosGrupo);
    }
    int k = 0;
    for (int pos = 1; pos <= FrasesPorGrupo && k < m; ++pos)
        for (int g = 1; g <= NumGrupos && k < m; ++g)
            GruposFrases[g][pos] = FrasesCandidatas[++k];
}

int FrasesDelGrupo(int g)
{
    int n = 0;
    // Counts leading non-zero slots; this works because the dealing fills slots from position 1
    // without gaps and the groups were cleared first.
    while (n < HuecosGrupo && GruposFrases[g][n + 1] != 0)
        ++n;
    return n;
}

void FormarListaFinal()
{
    NumFrasesFinales = 0;
    // The final list follows group order, then the stored pick order within each group; a pick
    // pointing at an empty slot is left out.
    for (int g = 1; g <= NumGrupos && g <= MaxGrupos; ++g)
        for (int k = 1; k <= ElegidasGrupo[g][0]; ++k) {
            const int n = GruposFrases[g][ElegidasGrupo[g][k]];
            if (n != 0 && NumFrasesFinales < MaxFrasesCortas)
                FrasesFinales[++NumFrasesFinales] = n;
        }
}

void PuntuarActividades(const std::vector<int> &frases, const std::vector<bool> &elegida)
{
    for (int a = 1; a <= MaxActividades; ++a)
        PuntosActividad[a] = 0;
    const int na = std::min(NumActividades, MaxActividades);
    // For each final phrase, a match on the first code adds PuntosCodigo1 (plus ExtraCodigo1 if
    // that phrase is marked in elegida), and a match on the second code adds PuntosCodigo2 (plus
    // ExtraCodigo2).
    for (int a = 1; a <= na; ++a) {
        const std::string_view c = CodigosActividades[a].vista();
        for (std::size_t k = 0; k < frases.size(); ++k) {
            const int n = frases[k];
            const bool sel = k < elegida.size() && elegida[k];
            if (CodigoCorta1[n].vista() == c) {
                if (sel)
                    PuntosActividad[a] += ExtraCodigo1;
                PuntosActividad[a] += PuntosCodigo1;
            }
            // A blank second code never scores.
            if (CodigoCorta2[n].vista() != SinCodigo && CodigoCorta2[n].vista() == c) {
                PuntosActividad[a] += PuntosCodigo2;
                if (sel)
                    PuntosActividad[a] += ExtraCodigo2;
            }
        }
    }
    NumActividadesOrdenadas = 0;
    // Only activities with a positive score enter the ordered list.
    for (int a = 1; a <= na; ++a)
        if (PuntosActividad[a] > 0) {
            ActividadPuntuada &e = ActividadesOrdenadas[++NumActividadesOrdenadas];
            e.puntos = PuntosActividad[a];
            e.nombre = NombresActividad[a];
            e.actividad = a;
        }
    OrdenarActividades(NumActividadesOrdenadas);
}

void OrdenarActividades(int n)
{
    // Bubble sort, descending by points; since it swaps only on strictly lower points, ties keep
    // activity-number order.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = n; j >= i + 1; --j)
            if (ActividadesOrdenadas[j - 1].puntos < ActividadesOrdenadas[j].puntos)
                std::swap(ActividadesOrdenadas[j - 1], ActividadesOrdenadas[j]);
}

bool ProfesionYaIncluida(std::string_view nombre, int cuenta)
{
    for (int k = 1; k <= cuenta; ++k)
        if (ProfesionesResultado[k].vista() == nombre)
            return true;
    return false;
}

// Fills ProfesionesResultado with the professions that name this phrase as their first or second
// phrase. Names are deduplicated, keeping the first profession index, and frase <= 0 yields none.
int ProfesionesDeFrase(int frase)
{
    NumProfesionesResultado = 0;
    if (frase <= 0)
        return 0;
    for (int p = 1; p <= NumProfesiones && p <= MaxProfesiones; ++p) {
        if (FraseProfesion1[p] != frase && FraseProfesion2[p] != frase)
            continue;
        const Corta<60> nombre = NombresProfesiones[p].vista();
        if (ProfesionYaIncluida(nombre.vista(), NumProfesionesResultado))
            continue;
        ++NumProfesionesResultado;
        ProfesionesResultado[NumProfesionesResultado] = nombre;
        IndiceProfesionResultado[NumProfesionesResultado] = p;
    }
    return NumProfesionesResultado;
}

QStringList ProfesionesDeActividad(int a)
{
    QStringList l;
    if (a < 1 || a > MaxActividades)
        return l;
    const std::string_view c = CodigosActividades[a].vista();
    // Unlike ProfesionesDeFrase, names are not deduplicated; trailing blanks are removed.
    for (int p = 1; p <= NumProfesiones && p <= MaxProfesiones; ++p)
        if (CodigoProfesion1[p].vista() == c || CodigoProfesion2[p].vista() == c)
            l << SinBlancos(NombresProfesiones[p].q());
    return l;
}

// Builds four blocks (grades, higher titles, middle titles, other studies), each an indented
// heading from Texto followed by its items; an empty block produces no heading.
QStringList LineasEstudios(int p, bool conGuion)
{
    QStringList l;
    if (p < 1 || p > MaxProfesiones)
        return l;
    const QString guion = conGuion ? QStringLiteral("- ") : QString();
    const QString sangria(6, QLatin1Char(' '));
    auto bloque = [&](const FilaEstudios &fila, int titulo, auto &&nombre) {
        const int n = std::min<int>(fila[0], MaxItemsEstudio);
        if (n <= 0)
            return;
        l << sangria + Texto[titulo] + QStringLiteral(":");
        for (int k = 1; k <= n; ++k)
            l << guion + SinBlancos(nombre(fila[k]));
    };
    bloque(GradosPorProfesion[p], 627, [](int g) { return NombresGrados[g].q(); });
    bloque(TitulosGSPorProfesion[p], 47, [](int t) { return TitulosGS[t].q(); });
    bloque(TitulosGMPorProfesion[p], 113, [](int t) { return TitulosGM[t].q(); });
    // The two special other-study codes map to fixed texts; other values index OtrosEstudios.
    bloque(OtrosPorProfesion[p], 628, [](int e) {
        if (e == OtroOposiciones)
            return Texto[609];
        if (e == OtroAcademias)
            return Texto[610];
        return OtrosEstudios[e].q();
    });
    return l;
}
