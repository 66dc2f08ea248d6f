#pragma once
// The engine of the three FP browsers (grado medio TForm3, grado superior TForm8, FP basica
// TFIniPro). Each routine is written once and reads its level from a NivelFP record: the level's
// tables, counters and flags, and the controls of its window (registered by the window when it is
// made, cleared when it goes).
//
// - The place model: four place groups of centre lines (Lugares "lu1".."lu4"), province keys,
//   the Catalonia comarca and Madrid zone codes (RecodificarLugares), the province set of a
//   community, the test whether a province or a community teaches the level's selected title.
// - The two centre listings of the grid `reja`, each split into a part that builds the rows and a
//   part that shows them or appends them to the report being built.
// - Title browsing: family groups, families, titles, the star test, the blink of the title's name,
//   and the drawing of the group, family, title and section rows.
//
// Positions in a line ("character 45", "46..54") count characters of the stored UTF-8 text.
#include "comun/despliegue.h"
#include "datos.h"
#include "enteros.h"
#include "grados/datos_grados.h"
#include "comun/mapa_espana.h"
#include "impresion.h"
#include "informe.h"
#include "tablas.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class BotonDegradado;
class Imagen;
class QFrame;
class QLabel;
class QListWidget;
class QPainter;
class QRect;
class QTableWidget;
class QTimer;
class QWidget;
class TVentanaFP;

// ---- Declarations of the FP levels that the data layer does not hold -------------------------------
extern int NumTitulosBasica;
// Entry 0: number of family headers of TitulosBasica ("-" lines); entry f: the line of header f.
extern TablaFija<int, 0, 26> LineaFamiliaBas;
// The family-group copies of grado medio ("familias" 30..38) and basica (40..48); grado superior's
// is GruposFamilias of the degrees area.
extern TablaFija<GrupoFamilias, 1, MaxGruposFamilias> GruposFamiliasGM, GruposFamiliasBas;

extern int TituloSelGM, TituloSelGS, TituloSelBas;
extern bool ModoPorTitulo, ModoPorLugar, ModoLugarGS;
extern bool ModoImpresionBas, ImprimiendoLugaresGM;
extern bool TodoFPGM, TodoFPGS, CambioTodoFPGM, CambioTodoFPGS;
extern bool TituloDesdeRejilla, TituloDesdeCuestionario;
extern bool ComunidadElegidaBas;
// Ticks of the running blink, shared by the three blink timers.
extern int ContParpadeo;
// Section-list drawing marker: 1001 no header rows; 100 header rows possible; otherwise the row of
// the last header drawn.
extern int MarcaCabecera;
extern QString ProvinciaUnicaGM, ProvinciaUnicaBas;

// ---- Listing work state (one window at a time) -----------------------------------------------------
constexpr int MaxFilasLugar = 1100;
constexpr int MaxLocalidades = 200;
constexpr int MaxNombresProvincias = 100;
constexpr int MaxListado = 1100;
extern TablaFija<std::uint16_t, 1, MaxFilasLugar> FilasLugar;
extern bool RejaConTitulos;
extern QString ClaveProvinciaSel, GrupoProvinciaSel, GrupoLugar;
extern int LocalidadSel;
extern bool NombreLocalidadLargo;
extern QString NombreLugarSel;
extern bool EsCataluna, EsMadrid;
extern int ComarcaSel, ZonaSel;
// The province set of the community last asked for.
extern int PrimeraProvincia, NumProvincias;
extern TablaFija<Corta<35>, 1, MaxNombresProvincias> NombresProvincias;
// Locality names of the province being listed and the first place line of each.
extern TablaFija<Corta<60>, 1, MaxLocalidades> NombresLocalidades;
extern TablaFija<std::int32_t, 1, MaxLocalidades> LineaLocalidad;
extern int NumLocalidades;
// Comarca code of each group-4 line and Madrid zone code of each group-2 line (empty when none).
extern TablaFija<Corta<2>, 1, 1100> CodigoComarcaLugar, CodigoZonaLugar;

// ---- Map views and the report's community picker (grado medio, grado superior) --------------------------
// The report handler waits for the communities of the report to be picked on the map.
extern bool SeleccionImpresion;
extern TablaFija<int, 1, 19> ComunidadesImp;       // in pick order
extern TablaFija<bool, 1, 19> ComunidadMarcadaImp;
extern int NumComunidadesImp;
// Basica: the grid shows the centres of a title.
extern bool ListadoTituloBas;

// ---- Browsing state -----------------------------------------------------------------------------------
extern bool ListaGruposVisible;  // grado medio and grado superior
extern int FilaPreFamGM, FilaPreFamGS, FilaPreFamBas;
using TablaFamiliaItem = TablaFija<std::int32_t, 1, 1100>;
extern TablaFamiliaItem FamiliaItemGM, FamiliaItemGS, FamiliaItemBas;
extern QString NombreFamiliaSel;
extern int FilaSectorRaton, FilaTituloRaton;

// ---- The level record -----------------------------------------------------------------------------------
enum class Nivel { Medio, Superior, Basica };

struct NivelFP {
    Nivel nivel;
    const char *clase;      // "TForm3", "TForm8", "TFIniPro"
    const char *instancia;  // "Form3", "Form8", "FIniPro"

    // Titles (a title's code is its line number) and family headers.
    Compartida<TablaLineas> *titulos;
    int *numTitulos;
    Compartida<TablaLineas> *familias;  // FamiliasGM, FamiliasGS; none in basica
    TablaCabeceras *lineaFamilia;       // LineaFamiliaGM, LineaFamiliaGS; none in basica
    int *numFamilias;                   // NumFamiliasGM, NumFamiliasGS; basica: LineaFamiliaBas[0]
    int *ultimaFamilia;                 // last plain family (before the "|" headers); none in basica
    TablaFija<GrupoFamilias, 1, MaxGruposFamilias> *grupos;
    int primeraLineaGrupos;             // 30, 30, 40

    TablasLugTit *lugTit;
    Compartida<TablaLineas> *lugares2;  // place list of group 2 for the listings
    Compartida<TablaAsignaturas> *asignaturas;

    int *tituloSel;
    int *contadorInforme;     // ContImpLineas, NumImpLineas, NumImpLineas
    bool *modoImpresion;      // report flag read by ListarCentrosTitulo
    bool *imprimirLugares;    // report flag passed by the place click (none: always false)
    bool *todoFP;             // all-FP toggle (none in basica)
    bool *cambioTodoFP;
    bool *modoPorLugar;       // ModoPorLugar, ModoLugarGS, ModoPorLugar
    QString *provinciaUnica;  // none in grado superior

    // Differences stated inside the routines.
    std::array<const char *, 8> codigosLargos;  // long-name province codes
    int numCodigosLargos;
    bool cabeceraTodasLetras;   // community heading closes with "***" right after the name (else "  ***")
    bool pitidoSinCentros;      // basica beeps on the no-centre row
    bool separadorConEspacios;  // second column of the separator row: 60 spaces (else empty)
    int altoListaFamilias;      // 169, 202, 115
    int altoListaAmplia;        // 301
    int separacionEtiqueta;     // label over the title list: 25, 25, 15 pixels
    int textoTodoFPApagado;     // PanelSelTit with the toggle clear: Texto390, Texto392
    bool filaAtras;             // back row (Texto82) in the family list
    bool familiasExtra;         // groups 1 and 6 show extra families

    int *filaPreFam;
    TablaFamiliaItem *familiaItem;

    // The window's controls (set by the window).
    TVentanaFP *ventana = nullptr;
    QFrame *panel = nullptr;             // PanelSelec, PanelSel, PanelSel
    QListWidget *listaOculta = nullptr;  // listSelFP, listSelFP, Listsel
    QListWidget *listaTitulos = nullptr; // ListTit, ListTitFP, ListTitFP
    BotonDegradado *botonTodoFP = nullptr;
    const ParametrosMapa *parametrosMapa = nullptr;
};
extern NivelFP NivelGM, NivelGS, NivelBasica;

// Line of family header f of the level (basica: LineaFamiliaBas); 0 outside the headers.
int LineaDeFamilia(const NivelFP &n, int f);
int NumFamiliasNivel(const NivelFP &n);
// The level's title line t as text (with its trailing spaces).
QString LineaTitulo(const NivelFP &n, int t);
// True when group digit + key is one of the level's long-name province codes.
bool EsCodigoLargo(const NivelFP &n, const QString &codigo);

// ---- Place model ----------------------------------------------------------------------------------------
// The provinces of community c (1..19): PrimeraProvincia, NumProvincias, Listado2 and
// NombresProvincias 1..NumProvincias (at most 100).
void ProvinciasComunidad(int c);
// Rewrites place groups 4 and 2 and builds CodigoComarcaLugar and CodigoZonaLugar. Run once per
// run by the grado superior window's creation.
void RecodificarLugares();
// Its two halves: group 4 and the comarca codes (after "comarcas" is read), group 2 and the Madrid
// zone codes (after "comarcasm").
void RecodificarComarcas();
void RecodificarZonas();
// The province key of place line i of `lista`: for the shared lists of groups 2 and 4, the key the
// line had before the recoding (a Madrid-Norte or Barcelona city centre stays in its own province).
char ClaveProvinciaLinea(const TablaLineas &lista, int i);
bool TituloEnProvincia(const NivelFP &n, QChar clave, const TablaLugTit &tabla, int num, const TablaLineas &lista);
bool ComunidadOfreceTitulo(const NivelFP &n, int comunidad);
// The family the studies-versus-jobs charts show, set by the grado superior window's statistics
// buttons: column 24 of the title's DatosTitulosGS line, or 5 when it is not a family 1..26.
extern int FamiliaEstad;
int FamiliaEstadDeTitulo(int t);
// The community heading of a title report.
QString CabeceraComunidad(const NivelFP &n, int comunidad);

// The place group digit (1..4) of the first province of the community last asked for; 0 when none.
int GrupoPrimeraProvincia();
// Picks community c for the report (once); the picked names are listed in `lista`.
void ElegirComunidadInforme(int c, QListWidget *lista);
// Removes the 0-based entry `fila` of the picked communities; nothing for a row that is not there.
void QuitarComunidadInforme(int fila, QListWidget *lista);
// The caption of Madrid zone z: the names of its member lines joined by " - ".
QString NombreZonaMadrid(int z);

// ---- Listings -------------------------------------------------------------------------------------------
struct FilaReja {
    QString c1, c2;
    int codigo = 0;  // title code shown in the row (place listings), else 0
};

// ListarCentrosTitulo, building part: the rows (also stored in Listado 1..R and ImpLineas2 1..R).
std::vector<FilaReja> FilasCentrosTitulo(const NivelFP &n, const TablaLugTit &tabla, const TablaLineas &lista,
                                         int num, int numProv, int primeraProv);
void ListarCentrosTitulo(const NivelFP &n, const TablaLugTit &tabla, const TablaLineas &lista, int num,
                         int numProv, int primeraProv);

struct ListadoLugar {
    std::vector<int> lineas;        // selected place lines (FilasLugar), in order
    QStringList localidades;        // locality list (province only)
    std::vector<int> lineaLocalidad;
    std::vector<FilaReja> filas;    // rows from the counter on
    int superior = 0;               // top row
    bool titulosPorNivel = false;   // toggle set: all levels
};
// ListarCentrosLugar, building part: the selection, the localities and the rows of the listing step
// (R starts at `inicio`, the rows are those after it).
ListadoLugar FilasCentrosLugar(const NivelFP &n, const TablaLugTit *tablaGM, const TablaLugTit *tablaGS,
                               const TablaLugTit &tablaBas, const TablaLineas &lista, int num, QChar clave,
                               int inicio);
// The place a place listing shows, as its caption and its report name it: the comarca, the Madrid
// zone (its places' names; "Madrid" for a zone without names), or the province or locality picked.
QString NombreLugarListado(const NivelFP &n);
void ListarCentrosLugar(const NivelFP &n, const TablaLugTit *tablaGM, const TablaLugTit *tablaGS,
                        const TablaLugTit &tablaBas, const TablaLineas &lista, int num, QChar clave, bool imprimir);

// A place report's lines 1..lineas: a place row (one with a second column in ImpLineas2) becomes its
// first 44 characters followed by that column; a title row, which has none, stays whole.
void UnirColumnasInforme(int lineas);

// ---- Title browsing -------------------------------------------------------------------------------------
// The icon of a professional family 1..26; any other number gives the icon last returned (1 first).
int IconoFamilia(int familia);
int IconoGrupo(int fila);
int IconoSector(int fila);
constexpr int IconoAtras = 43;

// The group list of grado medio and grado superior: groups 1..NumGruposFamilias.
void LlenarGrupos(const NivelFP &n);
// Steps 1, 2 and 3: a group, a family, the back row. `fila` is 0-based; a row below the last does nothing.
void ElegirGrupo(const NivelFP &n, int fila);
// A family picked at 0-based row `fila` of ListPreFam: its titles in the title list. Basica also
// shows and empties the title explanation `explicacion`.
void ElegirFamilia(const NivelFP &n, int fila, QListWidget *explicacion = nullptr);
void VolverAGrupos(const NivelFP &n);
// The group and family lists laid out for title t (reached from elsewhere than the lists): its
// group's families, its family's titles, its row selected. False when no group lists its family.
bool SituarTitulo(const NivelFP &n, int t);
// Basica steps 4 to 7.
// Returns false when the group has no first family (the window then opens its by-place view).
bool ElegirSector(const NivelFP &n, int fila);
void MoverSobreSectores(QListWidget *sectores, int y);
// Pointer at height y over the title list: highlights the row and explains it in `explicacion`.
void MoverSobreTitulos(const NivelFP &n, QListWidget *explicacion, int y);
// The code of the title picked at 0-based row `fila` of the title list (or CodigoRejilla when
// TituloDesdeRejilla); 0 when the row is not a title row.
int TituloElegido(const NivelFP &n, int fila);
// Step 11: EstrellaOn of the 19 communities for the level's selected title.
void PruebaEstrellas(const NivelFP &n);
// Step 13: one blink tick.
void Parpadeo(const NivelFP &n);

// ---- Row drawing ----------------------------------------------------------------------------------------
void DibujarFilaFamilia(const NivelFP &n, QPainter *p, int fila, const QRect &r, const QString &texto);
void DibujarFilaSector(QPainter *p, int fila, const QRect &r, const QString &texto);
void DibujarFilaTitulo(QPainter *p, const QRect &r, const QString &texto);
void DibujarFilaSeccion(const NivelFP &n, QPainter *p, int fila, const QRect &r, const QString &texto,
                        const QColor &fondo, const QColor &tinta);
