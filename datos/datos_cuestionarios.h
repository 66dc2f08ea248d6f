#pragma once
// Program-wide counts, marks and shared state of the questionnaires area. The itineraries window
// runs the loaders below while it is created at start-up; the FP, professions and catalogue windows
// read the grado medio counts and marks they fill. They live in the data layer because windows of
// two folders share them. The tables themselves
// (Cuestiones, CuestionarioGM, EnunciadosGM, TitulosGM, FamiliasGM, AsignaturasGM) live in the data
// layer (datos.h).
#include "tablas.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// ---- ESO questionnaire ---------------------------------------------------------------------
extern int NumCuestiones;

// ---- Grado medio questionnaire and titles --------------------------------------------------
extern int NumCuestionarioGM;
extern int NumTitulosGM;
extern int NumFamiliasGM;
// Line of each family header in TitulosGM; entry NumFamiliasGM + 1 closes the last family.
extern TablaCabeceras LineaFamiliaGM;
// Families 1..UltimaFamiliaGM come before the "-|" header; titles from InicioTitulosBarraGM and
// from InicioTitulosExclamGM start the "|" and "!" blocks. All stay 0 when the block is absent.
extern int UltimaFamiliaGM;
extern int InicioTitulosBarraGM;
extern int InicioTitulosExclamGM;
// The FP grado medio window opens on its questionnaire; set by the itineraries window.
extern bool ModoCuesGM;
// The grado medio questionnaire: its 11 statements, and the two digits that open each activity
// item (CuestionarioGM[i], i = 1..NumCuestionarioGM); a character that is not a digit counts 0.
constexpr int MaxItemsGM = 100;
extern TablaFija<std::int32_t, 1, MaxItemsGM> CodigoGM1, CodigoGM2;

// ---- Help balloons -------------------------------------------------------------------------
// The lines the itineraries and advice windows' balloons type, and how many are typed so far.
extern TablaFija<Corta<35>, 1, 8> LineasAyuda;
extern int ContLineaAyuda;

// ---- Texts of the ESO questionnaire's results ("itinerar") ---------------------------------
// Lines 21..27: the heading of the result list and the six Bachillerato modality names.
extern TablaFija<Corta<35>, 1, 7> TextosModalidad;
// Lines 30..59: advice texts and headings of the result list.
constexpr int MaxConsejos = 30;
extern TablaFija<Corta<80>, 1, MaxConsejos> ConsejosItinerar;

// ---- State of the ESO questionnaire (itineraries window) -----------------------------------
constexpr int MaxPreguntas = 1100;
constexpr int PreguntasBloqueCorto = 35;
extern int NumPreguntasMostradas;   // 35 in the short test, NumCuestiones in the full test
extern int PreguntasBloque;         // the first block: 35
extern bool ModoCorto;              // the current test is the short test
extern bool PuedeContinuar;         // the last overall index was at least 5
extern bool CuadriculaCreada;       // the grid was filled for the current test
extern bool CuestionarioCerrado;    // a test was closed: the next start asks whether to restart
extern bool ResultadosVisibles;     // the result list is shown instead of the grid
extern bool CuestionarioIniciado;   // a test was started; the report is built only while set
extern bool Repesca;                // the lenient message of the short test is still available
// Current answer (1..5), answer type and weight class of each question.
extern TablaFija<std::int32_t, 1, MaxPreguntas> Respuestas, TipoPregunta, PesoPregunta;
// The student set the answer of the question (clicked or pressed Enter on its row), whatever value
// it holds now: a first answer chosen on purpose is an answer. Cleared when the row is filled.
extern TablaFija<bool, 1, MaxPreguntas> RespuestaElegida;
// Label and stars of each answer value of the answer type last prepared.
extern TablaFija<Corta<12>, 1, 5> EtiquetasRespuesta;
extern TablaFija<Corta<5>, 1, 5> EstrellasRespuesta;
// The shown text of each question, the lines of the result list and of the area detail: tables
// of their own, so that building a detail never overwrites results printed afterwards.
extern TablaLineas TextosPregunta, LineasResultado, LineasDetalle;
extern int NumLineasDetalle;
// Area numbers in ranked order, and the areas of the two modality recommendations (0 = none).
extern TablaFija<std::int32_t, 1, 30> OrdenAreas;
extern int ModalidadArea1, ModalidadArea2;

// ---- Answers -------------------------------------------------------------------------------
// Cycles Respuestas[q] for answer type t: type 2 through 1, 2; types 3 and 4 through 1..4; type 5
// through 1..5; any other type leaves it. A question that cycles is marked RespuestaElegida.
void CambiarRespuesta(int q, int t);
// The student answered question q: he set its row, or it holds an answer other than the first.
bool PreguntaContestada(int q);
// Fills EtiquetasRespuesta and EstrellasRespuesta for answer type t (other types leave them).
void PonerEtiquetasRespuesta(int t);
// The value of a digit character; 0 for any other character.
int ValorDigito(char c);

// ---- Area 11 ---------------------------------------------------------------------------------
// The itinerary studied mostly at university (area 11) says, after its degrees: an empty line and
// where else to look (Texto387..389); another empty line, then `cabecera` when its grado superior
// titles follow (the titles' heading, so that they do not read as those other studies), and that
// its cycles are few (Texto386).
constexpr int AreaUniversitaria = 11;
QStringList NotaAreaUniversitaria(const QString &cabecera);

// ---- Loading -------------------------------------------------------------------------------
// The per-language files of the questionnaires, in their load order ("cuestion", "cuesgm",
// "itinerar", "fp2" twice, "asignagm") and every value derived from them. The reload of "itinerar"
// replaces the entries of NombresItinerarios and leaves NumItinerarios at 12.
void CargarListasCuestionarios();
// The grado medio place x title tables ("datluggmphp") and per-title figures ("datfpmphp").
void CargarTablasGM();
