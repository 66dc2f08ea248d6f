// The FP engine: level records, place model and the two centre listings.
#include "fp/motor_fp.h"

#include "fp/ventana_fp.h"

#include "avisos.h"
#include "comun/estilo.h"
#include "datos_cuestionarios.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "texto.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include <algorithm>

// ---- Declarations of the levels ---------------------------------------------------------------------------
int NumTitulosBasica = 0;
// Entry 0 holds the header count and entries 1..26 hold header lines; LineaDeFamilia checks f
// against 0..26 before it reads this table for basica.
TablaFija<int, 0, 26> LineaFamiliaBas;
TablaFija<GrupoFamilias, 1, MaxGruposFamilias> GruposFamiliasGM, GruposFamiliasBas;
// Each level record points its tituloSel at one of these, and the value is a line number of that
// level's title table. TituloEnProvincia and both listings compare place rows against it.
int TituloSelGM = 0, TituloSelGS = 0, TituloSelBas = 0;
// The grado medio and basica records share ModoPorLugar through their modoPorLugar pointer, while
// grado superior has its own ModoLugarGS.
bool ModoPorTitulo = false, ModoPorLugar = false, ModoLugarGS = false;
// Basica uses ModoImpresionBas as both its modoImpresion and its imprimirLugares flag.
// ImprimiendoLugaresGM belongs to grado medio alone, and grado superior has no such flag.
bool ModoImpresionBas = false, ImprimiendoLugaresGM = false;
bool TodoFPGM = false, TodoFPGS = false, CambioTodoFPGM = false, CambioTodoFPGS = false;
bool TituloDesdeRejilla = false, TituloDesdeCuestionario = false;
bool ComunidadElegidaBas = false;
int ContParpadeo = 0;
int MarcaCabecera = 1001;
QString ProvinciaUnicaGM, ProvinciaUnicaBas;

// Holds the selected place line numbers at 1..count. FilasCentrosTitulo overwrites it for each
// province, and FilasCentrosLugar overwrites it with its selection. Both stop at MaxFilasLugar, so
// a line number of up to 1100 fits in 16 bits.
TablaFija<std::uint16_t, 1, MaxFilasLugar> FilasLugar;
bool RejaConTitulos = false;
// The locality step of ListarCentrosLugar records the province key and group it listed.
QString ClaveProvinciaSel, GrupoProvinciaSel, GrupoLugar;
// A 1-based index into the current locality list, where 0 means none is picked. A place report
// with none picked uses 1.
int LocalidadSel = 0;
// Chooses a locality field of 35 characters instead of 17 when FilasCentrosLugar cuts locality
// names.
bool NombreLocalidadLargo = false;
QString NombreLugarSel;
// These flags only take effect for grado medio and grado superior, because the routines ignore
// them for basica.
bool EsCataluna = false, EsMadrid = false;
int ComarcaSel = 0, ZonaSel = 0;
// ProvinciasComunidad writes these two values; the province numbers run from PrimeraProvincia
// upward.
int PrimeraProvincia = 0, NumProvincias = 0;
TablaFija<Corta<35>, 1, MaxNombresProvincias> NombresProvincias;
TablaFija<Corta<60>, 1, MaxLocalidades> NombresLocalidades;
TablaFija<std::int32_t, 1, MaxLocalidades> LineaLocalidad;
int NumLocalidades = 0;
// Each code is the line's key followed by its character 45. For example, a group-4 line starting
// "5" with "X" at character 45 gets "5X".
TablaFija<Corta<2>, 1, 1100> CodigoComarcaLugar, CodigoZonaLugar;

bool ListaGruposVisible = true;
int FilaPreFamGM = 0, FilaPreFamGS = 0, FilaPreFamBas = 0;
TablaFamiliaItem FamiliaItemGM, FamiliaItemGS, FamiliaItemBas;
QString NombreFamiliaSel;
int FilaSectorRaton = 0, FilaTituloRaton = 0;

// ---- The three records ------------------------------------------------------------------------------------
NivelFP NivelGM{Nivel::Medio, "TForm3", "Form3",
                &TitulosGM, &NumTitulosGM, &FamiliasGM, &LineaFamiliaGM, &NumFamiliasGM, &UltimaFamiliaGM,
                &GruposFamiliasGM, 30,
                &LugTitGM, &Lugares2, &AsignaturasGM,
                &TituloSelGM, &ContImpLineas, &ModoImpresion, &ImprimiendoLugaresGM, &TodoFPGM, &CambioTodoFPGM,
                &ModoPorLugar, &ProvinciaUnicaGM,
                {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"}, 8,
                false, false, false, 169, 301, 25, 390, true, true,
                &FilaPreFamGM, &FamiliaItemGM};
// Grado superior shares GruposFamilias with the degrees area and has neither a place-report flag
// nor a single-province name. Its positional flags give a "***" heading right after the name, no
// beep and a separator row of 60 spaces in both columns.
NivelFP NivelGS{Nivel::Superior, "TForm8", "Form8",
                &TitulosGS, &NumTitulosGS, &FamiliasGS, &LineaFamiliaGS, &NumFamiliasGS, &UltimaFamiliaGS,
                &GruposFamilias, 30,
                &LugTitGS, &Lugares2, &AsignaturasGS,
                &TituloSelGS, &NumImpLineas, &ModoImpresion, nullptr, &TodoFPGS, &CambioTodoFPGS,
                &ModoLugarGS, nullptr,
                {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"}, 8,
                true, false, true, 202, 301, 25, 392, true, true,
                &FilaPreFamGS, &FamiliaItemGS};
// Basica has no family tables, so LineaDeFamilia and NumFamiliasNivel fall back to
// LineaFamiliaBas. It has no all-FP toggle, so Alternar is false. Only the first 7 of its codes
// are compared, which leaves the empty eighth entry unused.
NivelFP NivelBasica{Nivel::Basica, "TFIniPro", "FIniPro",
                    &TitulosBasica, &NumTitulosBasica, nullptr, nullptr, nullptr, nullptr,
                    &GruposFamiliasBas, 40,
                    &LugTitBas, &LugaresBasica, &AsignaturasBasica,
                    &TituloSelBas, &NumImpLineas, &ModoImpresionBas, &ModoImpresionBas, nullptr, nullptr,
                    &ModoPorLugar, &ProvinciaUnicaBas,
                    {"1J", "2G", "3G", "3E", "41", "45", "4A", ""}, 7,
                    false, true, false, 115, 301, 15, 0, false, false,
                    &FilaPreFamBas, &FamiliaItemBas};

namespace {

std::string_view Car(std::string_view linea, int desde, int n) { return CaracteresDesde(linea, desde, n); }
QString QCar(std::string_view linea, int desde, int n)
{
    const std::string_view v = Car(linea, desde, n);
    return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

// An empty line gives '\0', so it never matches a province key.
char Primero(std::string_view v) { return v.empty() ? '\0' : v[0]; }

// Reads the number in the first two columns of a line and returns 0 when LeerEntero fails.
// Community and province matching compare against this value.
int NumeroDe(std::string_view v)
{
    long long n = 0;
    return LeerEntero(Columnas(v, 1, 2), n) ? static_cast<int>(n) : 0;
}

// Number of title codes of a place x title row that may be read.
int TitulosFila(const FilaLugTit &fila) { return std::clamp<int>(fila[0], 0, 25); }

// Replaces character `pos` of a line with a space; returns the character it had.
std::string Blanquear(Corta<60> &linea, int pos)
{
    const std::string_view v = linea.vista();
    // When the line has fewer than pos characters, the prefix covers all of it, and the line is
    // left unchanged with an empty result.
    const std::string_view antes = PrimerosCaracteres(v, static_cast<std::size_t>(pos - 1));
    if (antes.size() >= v.size())
        return {};
    // One character can span several bytes. Writing a single space in its place keeps every later
    // character position the same.
    const std::string_view caracter = PrimerosCaracteres(v.substr(antes.size()), 1);
    std::string r(caracter);
    std::string nueva(antes);
    nueva += ' ';
    nueva += v.substr(antes.size() + caracter.size());
    linea = nueva;
    return r;
}

// A '\0' key gives an empty string, so the code is then only the blanked character.
QString RelPrimero(char c) { return c ? QString(QLatin1Char(c)) : QString(); }

// The key whose place lines the recoding moves under another key of its group: Madrid-Norte "H"
// under Madrid-Capital "8" in group 2, Barcelona city "A" under Barcelona province "5" in group 4
// (for the comarca and zone codes; a province still lists the lines of its own key).
struct ClaveUnida {
    // grupo is the place group digit, clave is the key the recoding rewrites, and en is the key
    // written in its place.
    char grupo, clave, en;
};
// The recoding reads these by index: entry 0 in RecodificarZonas for group 2, and entry 1 in
// RecodificarComarcas for group 4.
constexpr ClaveUnida ClavesUnidas[] = {{'2', 'H', '8'}, {'4', 'A', '5'}};

// The province key that the recoding took from a line of the shared place lists of groups 2 and 4
// (index = line number; 0 for a line it left alone).
std::string ClavesAntesDeRecodificar[5];

// The heading of province p (1..numProv) of a title listing: its own name (each province lists the
// centres of its own key).
QString CabeceraProvincia(int p)
{
    // p counts within the province set held in NombresProvincias. The caller must pass the numProv
    // and primeraProv of the same community, so that the names here match the CodProvincia keys.
    return QStringLiteral("- ") + NombresProvincias[p].q() + QString(7, QLatin1Char(' '));
}

} // namespace

// A line now starting with the joined key, in the very list object Lugares[g] points to, gives
// back the key recorded for it. For example, a group-2 line that read "H..." now reads "8..." and
// returns 'H'. Any other list or line returns its current first character.
char ClaveProvinciaLinea(const TablaLineas &lista, int i)
{
    const char actual = Primero(lista[i].vista());
    for (const ClaveUnida &u : ClavesUnidas) {
        const int g = u.grupo - '0';
        const std::string &claves = ClavesAntesDeRecodificar[g];
        // The list is compared by address, not by content. Before any recoding the recorded string
        // is empty, so the size test fails and the current key is used.
        if (actual == u.en && Lugares[g] && &lista == &**Lugares[g] && i >= 1 && i < static_cast<int>(claves.size()) &&
            claves[static_cast<std::size_t>(i)])
            return claves[static_cast<std::size_t>(i)];
    }
    return actual;
}

// For basica, an f outside 0..26 gives 0; the other levels read their own header table.
int LineaDeFamilia(const NivelFP &n, int f)
{
    if (n.nivel == Nivel::Basica)
        return f >= 0 && f <= 26 ? LineaFamiliaBas[f] : 0;
    return (*n.lineaFamilia)[f];
}

// Basica keeps its header count in entry 0 of LineaFamiliaBas.
int NumFamiliasNivel(const NivelFP &n) { return n.nivel == Nivel::Basica ? LineaFamiliaBas[0] : *n.numFamilias; }

QString LineaTitulo(const NivelFP &n, int t) { return (**n.titulos)[t].q(); }

// Only the first numCodigosLargos entries are compared, so basica's empty eighth code never
// matches.
bool EsCodigoLargo(const NivelFP &n, const QString &codigo)
{
    for (int i = 0; i < n.numCodigosLargos; ++i)
        if (codigo == QLatin1String(n.codigosLargos[static_cast<std::size_t>(i)]))
            return true;
    return false;
}

// ---- Place model ------------------------------------------------------------------------------------------

void ProvinciasComunidad(int c)
{
    // The count is reset first, so a number that is not a community leaves an empty set with
    // PrimeraProvincia 0.
    NumProvincias = 0;
    if (!EsComunidad(c)) {
        PrimeraProvincia = 0;
        return;
    }
    // The community's own line carries the number of its first province.
    PrimeraProvincia = NumeroDe((*Comunidades)[c].vista());
    // The count is raised before writing, so entries start at 1. Listado2 gets the name cut to
    // AnchoLista - 5 characters and NombresProvincias gets AnchoLista characters.
    auto anotar = [](std::string_view linea) {
        ++NumProvincias;
        (*Listado2)[NumProvincias] = Car(linea, 3, AnchoLista - 5);
        NombresProvincias[NumProvincias] = Car(linea, 3, AnchoLista);
    };
    for (int l = 20; l <= NumLineasComunidades && l <= TablaLineas::ultimo; ++l) {
        const std::string_view linea = (*Comunidades)[l].vista();
        if (NumeroDe(linea) != c)
            continue;
        // The set stops at 100 provinces, and any further matching lines are ignored.
        if (NumProvincias >= MaxNombresProvincias)
            break;
        anotar(linea);
    }
    // A community with no matching province line lists its own line as its one province.
    if (NumProvincias == 0)
        anotar((*Comunidades)[c].vista());
}

void RecodificarLugares()
{
    RecodificarComarcas();
    RecodificarZonas();
}

// The record of old keys is rebuilt on every run. A second run on an already recoded list finds no
// "A" lines and would record no old keys, so each half must run once per list.
void RecodificarComarcas()
{
    // Group 4: key "A" joins key "5"; from the first "5" line on, character 45 is the comarca.
    TablaLineas &g4 = *Lugares[4];
    // The count is capped at the table's last line, and the max() below keeps a negative count
    // from sizing the record.
    const int n4 = std::min(NumLugares[4], TablaLineas::ultimo);
    // All 1100 codes are cleared first, so lines outside the coded range end with empty codes.
    for (int i = 1; i <= 1100; ++i)
        CodigoComarcaLugar[i].vaciar();
    // The record is sized n4 + 1 so that index i is line i, and entry 0 is unused.
    ClavesAntesDeRecodificar[4].assign(static_cast<std::size_t>(std::max(n4, 0)) + 1, '\0');
    for (int i = 1; i <= n4; ++i) {
        std::string l = g4[i].str();
        if (Primero(l) == ClavesUnidas[1].clave) {
            ClavesAntesDeRecodificar[4][static_cast<std::size_t>(i)] = ClavesUnidas[1].clave;
            l[0] = ClavesUnidas[1].en;
            g4[i] = l;
        }
    }
    // The search runs after the rewrite, so the first "5" line may be a former "A" line.
    int f = 0;
    for (int i = 1; i <= n4 && !f; ++i)
        if (Primero(g4[i].vista()) == '5')
            f = i;
    // Every line from f to the end gets a code, whatever its key. Because each code starts with
    // its own key, codes from different keys cannot collide.
    if (f)
        for (int i = f; i <= n4; ++i) {
            const char clave = Primero(g4[i].vista());
            CodigoComarcaLugar[i] = RelPrimero(clave).toStdString() + Blanquear(g4[i], 45);
        }
}

void RecodificarZonas()
{
    // Group 2: key "H" joins key "8"; from the first "8" line to the line before the first "D",
    // character 45 is the Madrid zone.
    TablaLineas &g2 = *Lugares[2];
    const int n2 = std::min(NumLugares[2], TablaLineas::ultimo);
    for (int i = 1; i <= 1100; ++i)
        CodigoZonaLugar[i].vaciar();
    ClavesAntesDeRecodificar[2].assign(static_cast<std::size_t>(std::max(n2, 0)) + 1, '\0');
    for (int i = 1; i <= n2; ++i) {
        std::string l = g2[i].str();
        if (Primero(l) == ClavesUnidas[0].clave) {
            ClavesAntesDeRecodificar[2][static_cast<std::size_t>(i)] = ClavesUnidas[0].clave;
            l[0] = ClavesUnidas[0].en;
            g2[i] = l;
        }
    }
    // The zone range runs from the first "8" line up to the line before the first "D" line. With
    // either line missing, or "D" coming before "8", no zone codes are set.
    int ini = 0, fin = 0;
    for (int i = 1; i <= n2; ++i) {
        const char c = Primero(g2[i].vista());
        if (!ini && c == '8')
            ini = i;
        if (!fin && c == 'D')
            fin = i;
    }
    if (ini && fin)
        for (int i = ini; i < fin; ++i) {
            const char clave = Primero(g2[i].vista());
            CodigoZonaLugar[i] = RelPrimero(clave).toStdString() + Blanquear(g2[i], 45);
        }
}

// Scans the place lines whose current first character is the key, and returns true at the first
// row that lists the level's selected title. Because it reads the current key, recoded lines count
// under their new key here.
bool TituloEnProvincia(const NivelFP &n, QChar clave, const TablaLugTit &tabla, int num, const TablaLineas &lista)
{
    const char c = clave.toLatin1();
    const int titulo = *n.tituloSel;
    num = std::min(num, TablaLugTit::ultimo);
    for (int i = 1; i <= num; ++i) {
        if (Primero(lista[i].vista()) != c)
            continue;
        const FilaLugTit &fila = tabla[i];
        const int k = TitulosFila(fila);
        for (int j = 1; j <= k; ++j)
            if (fila[j] == titulo)
                return true;
    }
    return false;
}

// The community's provinces run from its own number up to, but not including, the next community's
// number, while the last community gets one province. For example, numbers 5 and 8 test provinces
// 5, 6 and 7.
bool ComunidadOfreceTitulo(const NivelFP &n, int comunidad)
{
    if (!EsComunidad(comunidad))
        return false;
    const int primera = NumeroDe((*Comunidades)[comunidad].vista());
    const int siguiente = comunidad < UltimaComunidad ? NumeroDe((*Comunidades)[comunidad + 1].vista()) : primera + 1;
    for (int p = std::max(primera, 1); p < siguiente && p <= 64; ++p) {
        const std::string_view cod = CodProvincia[p].vista();
        if (cod.size() < 2)
            continue;
        // A province code is a group digit followed by a key. Codes shorter than two characters,
        // or with a group outside 1..4, are skipped.
        const int g = cod[0] - '0';
        if (g < 1 || g > 4)
            continue;
        if (TituloEnProvincia(n, QLatin1Char(cod[1]), (*n.lugTit)[g], NumLugares[g], *Lugares[g]))
            return true;
    }
    return false;
}

int FamiliaEstad = 5;

int FamiliaEstadDeTitulo(int t)
{
    // The title's row in DatosTitulosGS is read at index 24, and any value outside 1..26 gives
    // family 5.
    const int f = DatosTitulosGS[t][24];
    return f >= 1 && f <= 26 ? f : 5;
}

QString CabeceraComunidad(const NivelFP &n, int comunidad)
{
    // Every letter is upper-cased, accented ones too: an upper-cased name with a small "í" in it
    // reads as a misprint. The levels differ only in the closing.
    const QString nombre = QCar((*Comunidades)[comunidad].vista(), 3, 30).toUpper();
    return QStringLiteral("***  ") + nombre + (n.cabeceraTodasLetras ? QStringLiteral("***") : QStringLiteral("  ***"));
}

// ---- ListarCentrosTitulo --------------------------------------------------------------------------------

std::vector<FilaReja> FilasCentrosTitulo(const NivelFP &n, const TablaLugTit &tabla, const TablaLineas &lista,
                                         int num, int numProv, int primeraProv)
{
    // For each province, this collects its place lines, adds a heading when there are several
    // provinces, and adds one row per line that lists the selected title. A province that yields
    // no rows has its heading rolled back.
    std::vector<FilaReja> filas;
    const int titulo = *n.tituloSel;
    num = std::min(num, TablaLugTit::ultimo);
    // Rows beyond MaxListado are dropped, including headings and separator rows.
    auto anadir = [&filas](const QString &c1, const QString &c2) {
        if (static_cast<int>(filas.size()) >= MaxListado)
            return;
        filas.push_back({c1, c2, 0});
    };
    for (int p = 1; p <= numProv; ++p) {
        const std::string_view cod = CodProvincia[primeraProv + p - 1].vista();
        const char clave = cod.size() >= 2 ? cod[1] : '\0';
        int m = 0;
        for (int i = 1; i <= num; ++i)
            if (clave && ClaveProvinciaLinea(lista, i) == clave && m < MaxFilasLugar)
                FilasLugar[++m] = static_cast<std::uint16_t>(i);
        // The size before the heading is kept so that an empty province can remove its heading.
        const std::size_t conCabecera = filas.size();
        if (numProv > 1)
            anadir(CabeceraProvincia(p), QString());
        const std::size_t s = filas.size();
        for (int j = 1; j <= m; ++j) {
            const int i = FilasLugar[j];
            const FilaLugTit &fila = tabla[i];
            const int k = TitulosFila(fila);
            for (int t = 1; t <= k; ++t)
                if (fila[t] == titulo)
                    anadir(QCar(lista[i].vista(), 2, 44), QCar(lista[i].vista(), 46, 9));
        }
        if (filas.size() == s) {
            filas.resize(conCabecera);
        } else {
            // A province with rows closes with a separator row of 60 spaces, with 60 more in the
            // second column only for grado superior.
            anadir(QString(60, QLatin1Char(' ')), n.separadorConEspacios ? QString(60, QLatin1Char(' ')) : QString());
        }
    }
    for (std::size_t k = 0; k < filas.size(); ++k) {
        (*Listado)[static_cast<int>(k) + 1] = filas[k].c1;
        (*ImpLineas2)[static_cast<int>(k) + 1] = filas[k].c2;
    }
    return filas;
}

void ListarCentrosTitulo(const NivelFP &n, const TablaLugTit &tabla, const TablaLineas &lista, int num,
                         int numProv, int primeraProv)
{
    const std::vector<FilaReja> filas = FilasCentrosTitulo(n, tabla, lista, num, numProv, primeraProv);
    const int r = static_cast<int>(filas.size());
    if (*n.modoImpresion) {
        // A report: the community's centres are appended; a community without any adds nothing, and
        // the screen is left to the report's preview or community picker.
        if (r > 0) {
            // AnadirLinea advances the level's report counter through this reference. Each row is
            // written as its two columns joined.
            int &i = *n.contadorInforme;
            AnadirLinea(i, CabeceraComunidad(n, ComunidadSel));
            AnadirLinea(i, QString());
            for (const FilaReja &f : filas)
                AnadirLinea(i, f.c1 + f.c2);
        }
        return;
    }
    // Before the window registers itself in the record, nothing is shown.
    TVentanaFP *v = n.ventana;
    if (!v)
        return;
    // The caption names the community whose centres are listed.
    v->PanelSelTit->setText(Texto[323] + QStringLiteral(": ") + NombreComunidadMapa(ComunidadSel, AnchoLista));
    v->CambiarVista(TVentanaFP::ConListado(v->vistas.Actual(VistaFP::TituloMapa)));
    v->VaciarReja();
    // Row 0 is blanked so the no-centres case starts from an empty first row.
    PonerCelda(v->reja, 0, 0, QString());
    PonerCelda(v->reja, 0, 1, QString());
    if (r <= 0) {
        if (n.pitidoSinCentros)
            Avisos::Pitido();
        PonerCelda(v->reja, 0, 0, Texto[292]);
        (*Listado)[1] = Texto[292];
        if (n.nivel != Nivel::Superior && n.listaOculta) {
            n.listaOculta->addItem(Texto[292]);
            n.listaOculta->unsetCursor();
        }
        return;
    }
    v->reja->scrollToTop();
    v->reja->setRowCount(r);
    v->reja->clearSelection();
    v->reja->setCurrentCell(-1, -1);
    // The panel is collapsed while the grid is filled and expanded again once it is filled.
    DesplegarPanel(v->Despliegue, v->TimerSlide, n.panel, 0);
    for (int k = 1; k <= r; ++k) {
        // The first column is read back from Listado, cut to 44 characters.
        PonerCelda(v->reja, k - 1, 0, QCar((*Listado)[k].vista(), 1, 44));
        PonerCelda(v->reja, k - 1, 1, (*ImpLineas2)[k].q());
    }
    v->UnirCeldasSinSegunda();
    DesplegarPanel(v->Despliegue, v->TimerSlide, n.panel, 1);
    v->TrasListarCentrosTitulo(r);
}

// ---- ListarCentrosLugar ---------------------------------------------------------------------------------

QString NombreLugarListado(const NivelFP &n)
{
    // Only grado medio and grado superior name a comarca or a Madrid zone; basica always uses the
    // picked place name.
    const bool mapas = n.nivel != Nivel::Basica;
    if (mapas && EsMadrid) {
        const QString zona = NombreZonaMadrid(ZonaSel);
        return zona.isEmpty() ? QStringLiteral("Madrid") : zona;
    }
    if (mapas && EsCataluna)
        return QuitarBlancosDerecha(NombresComarcas.nombres[ComarcaSel].q());
    return QuitarBlancosDerecha(NombreLugarSel);
}

namespace {

// A missing grado medio or grado superior table falls back to a static default-built table. Basica
// uses its own table.
const TablaLugTit &TablaPropia(const NivelFP &n, const TablaLugTit *gm, const TablaLugTit *gs, const TablaLugTit &bas)
{
    static const TablaLugTit vacia{};
    switch (n.nivel) {
    case Nivel::Medio:
        return gm ? *gm : vacia;
    case Nivel::Superior:
        return gs ? *gs : vacia;
    case Nivel::Basica:
        break;
    }
    return bas;
}

// The result is false for a level with no toggle, which is basica.
bool Alternar(const NivelFP &n) { return n.todoFP && *n.todoFP; }

QString CodigoComarcaSel() { return NombresComarcas.codigos[ComarcaSel].q(); }
QString CodigoZonaSel()
{
    // A zone without a line in "comarcasm" (a damaged file, already reported) has no code.
    const int primera = ZonaSel >= 1 && ZonaSel <= 28 ? ZonasMadrid.miembros[ZonaSel][1] : 0;
    if (primera < 1)
        return {};
    return ZonasMadrid.codigos[primera].q();
}

} // namespace

// This selects place lines by comarca code, Madrid zone code or province key. A province also
// yields a locality list. The listing rows are then built with their numbering continuing from
// inicio.
ListadoLugar FilasCentrosLugar(const NivelFP &n, const TablaLugTit *tablaGM, const TablaLugTit *tablaGS,
                               const TablaLugTit &tablaBas, const TablaLineas &lista, int num, QChar clave,
                               int inicio)
{
    ListadoLugar res;
    const TablaLugTit &propia = TablaPropia(n, tablaGM, tablaGS, tablaBas);
    const bool mapas = n.nivel != Nivel::Basica;
    const bool cataluna = mapas && EsCataluna, madrid = mapas && EsMadrid;
    const bool provincia = !cataluna && !madrid;
    num = std::min(num, TablaLineas::ultimo);

    // Selection.
    if (cataluna) {
        const QString cod = CodigoComarcaSel();
        // The index is also capped at 1100, the size of the code tables. An empty selected code
        // selects nothing.
        for (int i = 1; i <= num && i <= 1100; ++i)
            if (!cod.isEmpty() && CodigoComarcaLugar[i].q() == cod)
                res.lineas.push_back(i);
    } else if (madrid) {
        const QString cod = CodigoZonaSel();
        for (int i = 1; i <= num && i <= 1100; ++i)
            if (!cod.isEmpty() && CodigoZonaLugar[i].q() == cod)
                res.lineas.push_back(i);
    } else {
        const char c = clave.toLatin1();
        // With the all-FP toggle set, every line of the key is selected; otherwise only lines that
        // list at least one title of the level.
        const bool todas = n.nivel != Nivel::Basica && Alternar(n);
        for (int i = 1; i <= num; ++i)
            if (ClaveProvinciaLinea(lista, i) == c && (todas || TitulosFila(propia[i]) > 0))
                res.lineas.push_back(i);
        const int ancho = NombreLocalidadLargo ? 35 : 17;
        for (int i : res.lineas) {
            // The locality ends where its field does or at the first two spaces in it: a centre's name
            // that starts inside the field is not part of it.
            QString loc = QCar(lista[i].vista(), 2, ancho);
            const qsizetype fin = loc.indexOf(QStringLiteral("  "));
            if (fin >= 0)
                loc = loc.left(fin).leftJustified(ancho, QLatin1Char(' '), true);
            // Only back-to-back repeats are merged, so a locality appears once only when its lines
            // are contiguous. Each entry keeps its first line.
            if (!res.localidades.isEmpty() && res.localidades.back() == loc)
                continue;
            if (res.localidades.size() >= MaxLocalidades)
                break;
            res.localidades << loc;
            res.lineaLocalidad.push_back(i);
        }
    }
    for (int k = 1; k <= static_cast<int>(res.lineas.size()) && k <= MaxFilasLugar; ++k)
        FilasLugar[k] = static_cast<std::uint16_t>(res.lineas[static_cast<std::size_t>(k) - 1]);

    // Listing rows.
    const int primeraLineaLocalidad =
        provincia && LocalidadSel >= 1 && LocalidadSel <= static_cast<int>(res.lineaLocalidad.size())
            ? res.lineaLocalidad[static_cast<std::size_t>(LocalidadSel) - 1]
            : 0;
    res.titulosPorNivel = Alternar(n);
    int r = inicio;
    auto anadir = [&res, &r](const QString &c1, const QString &c2 = QString(), int codigo = 0) {
        res.filas.push_back({c1, c2, codigo});
        ++r;
    };
    // Title codes outside 1..numTit are skipped. A positive width cuts the title line, while
    // basica keeps it whole. conCodigo stores the code so that CodigoFila can map a grid row to
    // its title.
    auto titulos = [&anadir](const FilaLugTit &fila, const TablaLineas &tit, int numTit, const QString &prefijo,
                             int ancho, bool conCodigo) {
        const int k = TitulosFila(fila);
        for (int j = 1; j <= k; ++j) {
            const int t = fila[j];
            if (t < 1 || t > numTit)
                continue;
            const std::string_view linea = tit[t].vista();
            const QString texto = ancho > 0 ? QCar(linea, 1, ancho) : QString::fromUtf8(linea.data(), static_cast<qsizetype>(linea.size()));
            anadir(prefijo + texto, QString(), conCodigo ? t : 0);
        }
    };
    for (int i : res.lineas) {
        // Set before the place row is added, r is the 0-based grid row of that place row. For
        // example, with inicio 0 and two rows already built, superior is 2.
        if (provincia && i == primeraLineaLocalidad)
            res.superior = r;
        const std::string_view linea = lista[i].vista();
        anadir(QStringLiteral("-") + QCar(linea, 2, 44), QCar(linea, 46, 9));
        // The mark follows the last non-title row. If no rows come after it, that row is dropped
        // again at the check below.
        int marca = r;
        if (n.nivel == Nivel::Basica) {
            titulos(tablaBas[i], *TitulosBasica, NumTitulosBasica, QString(), 0, false);
        } else if (!res.titulosPorNivel) {
            titulos(propia[i], **n.titulos, *n.numTitulos, QString(), AnchoListaFP, true);
        } else {
            if (tablaGS)
                titulos((*tablaGS)[i], *TitulosGS, NumTitulosGS, QStringLiteral("GS "), AnchoListaFP, false);
            if (r > marca) {
                marca = r;
                anadir(QStringLiteral(" -----"));
            }
            if (tablaGM)
                titulos((*tablaGM)[i], *TitulosGM, NumTitulosGM, QStringLiteral("GM "), AnchoListaFP, false);
            if (r > marca) {
                marca = r;
                anadir(QStringLiteral(" -----"));
            }
            titulos(tablaBas[i], *TitulosBasica, NumTitulosBasica, Texto[263] + QLatin1Char(' '), 0, false);
        }
        // When nothing was added after the mark, the last row added is removed; in the
        // single-level listing this is a place row with no titles.
        if (r == marca) {
            res.filas.pop_back();
            --r;
        } else {
            // A place block closes with a blank row, which is 60 spaces for basica and empty for
            // the other levels.
            anadir(n.nivel == Nivel::Basica ? QString(60, QLatin1Char(' ')) : QString());
        }
    }
    // The report buffer ends at line 1500.
    const int cabe = std::max(0, MaxLineasImpresion - inicio);
    // The rows are trimmed so that inicio plus their count stays within MaxLineasImpresion. For
    // example, an inicio of 1490 against 1500 keeps 10 rows.
    if (static_cast<int>(res.filas.size()) > cabe)
        res.filas.resize(static_cast<std::size_t>(cabe));
    // The top row is kept within the rows that remain.
    res.superior = std::min(res.superior, inicio + static_cast<int>(res.filas.size()));
    return res;
}

void ListarCentrosLugar(const NivelFP &n, const TablaLugTit *tablaGM, const TablaLugTit *tablaGS,
                        const TablaLugTit &tablaBas, const TablaLineas &lista, int num, QChar clave, bool imprimir)
{
    TVentanaFP *v = n.ventana;
    const bool mapas = n.nivel != Nivel::Basica;
    const bool cataluna = mapas && EsCataluna, madrid = mapas && EsMadrid;
    const bool provincia = !cataluna && !madrid;
    const bool cambio = n.cambioTodoFP && *n.cambioTodoFP;

    // The first call for a province, or the first call after the toggle changes, only builds and
    // shows the locality list and then returns. The next call lists the centres.
    if (provincia && (!CentrosListados || cambio)) {
        // Locality step.
        const ListadoLugar l = FilasCentrosLugar(n, tablaGM, tablaGS, tablaBas, lista, num, clave, 0);
        ClaveProvinciaSel = QString(clave);
        GrupoProvinciaSel = GrupoLugar;
        NumLocalidades = 0;
        for (int k = 0; k < l.localidades.size(); ++k) {
            ++NumLocalidades;
            NombresLocalidades[NumLocalidades] = l.localidades[k];
            LineaLocalidad[NumLocalidades] = l.lineaLocalidad[static_cast<std::size_t>(k)];
        }
        // The picked list item names the place only on the first step. A one-province community
        // uses the level's single-province name instead.
        if (!CentrosListados) {
            if (v && v->ListSelLugFP->currentItem())
                NombreLugarSel = v->ListSelLugFP->currentItem()->text();
            if (n.provinciaUnica && NumProvincias == 1)
                NombreLugarSel = *n.provinciaUnica;
        }
        if (v) {
            v->CambiarVista(VistaFP::Localidades);
            v->PanelCarSel->setText(QuitarBlancosDerecha(NombreLugarSel));
            v->ListSelLugFP->clear();
            v->ListSelLugFP->addItems(l.localidades);
        }
        CentrosListados = true;
        if (n.cambioTodoFP)
            *n.cambioTodoFP = false;
        return;
    }

    // Listing step.
    CodigoFila.limpiar();
    int inicio = 0;
    if (imprimir) {
        // A report appends its rows after the level's counter, which is clamped to the buffer.
        inicio = std::clamp(*n.contadorInforme, 0, MaxLineasImpresion);
        if (LocalidadSel == 0)
            LocalidadSel = 1;
    }
    const ListadoLugar l = FilasCentrosLugar(n, tablaGM, tablaGS, tablaBas, lista, num, clave, inicio);
    int r = inicio;
    // Rows go to lines inicio + 1 onward of ImpLineas, ImpLineas2 and CodigoFila.
    for (const FilaReja &f : l.filas) {
        ++r;
        (*ImpLineas)[r] = f.c1;
        (*ImpLineas2)[r] = f.c2;
        CodigoFila[r] = f.codigo;
    }
    if (madrid && n.nivel == Nivel::Medio)
        NombreLugarSel = QStringLiteral("Madrid");
    // The caption says whether the listing shows all levels (Texto 391) or only this level's
    // titles.
    if (!l.lineas.empty() && n.nivel != Nivel::Basica) {
        RejaConTitulos = true;
        if (v)
            v->PanelSelTit->setText(Texto[190] + QStringLiteral(" - ") +
                                    Texto[l.titulosPorNivel ? 391 : n.textoTodoFPApagado]);
    }
    // The report counter moves to the last row written.
    if (imprimir)
        *n.contadorInforme = r;
    if (!v)
        return;

    v->PanelCarSel->setText(NombreLugarListado(n));
    v->CambiarVista(TVentanaFP::ConListado(v->vistas.Actual(VistaFP::Localidades)));
    if (n.nivel != Nivel::Basica && !DesdeAsistente)
        v->reja->setFocus();

    v->reja->clearSpans();
    v->reja->clearContents();
    v->reja->setRowCount(r);
    v->reja->clearSelection();
    v->reja->setCurrentCell(-1, -1);
    DesplegarPanel(v->Despliegue, v->TimerSlide, n.panel, 0);
    for (int k = 1; k <= r; ++k) {
        PonerCelda(v->reja, k - 1, 0, (*ImpLineas)[k].q());
        PonerCelda(v->reja, k - 1, 1, (*ImpLineas2)[k].q());
    }
    v->UnirCeldasSinSegunda();
    DesplegarPanel(v->Despliegue, v->TimerSlide, n.panel, 1);
    // The grid's top row: the first centre of the picked locality.
    v->reja->doItemsLayout();
    // The grid scrolls to superior only while it is a row of the grid; otherwise it scrolls to the
    // top.
    if (l.superior < r && r > 0)
        v->reja->scrollToItem(v->reja->item(l.superior, 0), QAbstractItemView::PositionAtTop);
    else
        v->reja->scrollToTop();
}

void UnirColumnasInforme(int lineas)
{
    for (int i = 1; i <= lineas && i <= MaxLineasImpresion; ++i) {
        const QString segunda = (*ImpLineas2)[i].q();
        // A row whose second column is blank or spaces only is left untouched.
        if (!segunda.trimmed().isEmpty())
            (*ImpLineas)[i] = QCar((*ImpLineas)[i].vista(), 1, 44) + segunda;
    }
}
