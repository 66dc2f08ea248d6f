#pragma once
// Scoring of the ESO questionnaire of the itineraries window: the points of an answer, the overall
// index over the first block of questions, the short test's messages, the full test's area indices
// with their two rankings, the Bachillerato modality recommendations, the study-habit advice and
// the lines of the result list. No widget code: the window (form2_resultados.cpp) shows, prints and
// saves what these routines leave in LineasResultado.
//
// Who changes what: only CalcularResultadosCortos / CalcularResultadosCompletos write the result
// lines, their count NumLineasResultado and the four bold marks NegritasResultado. Other windows'
// reports rewrite the shared print counters and NegritasImp; the results keep their own, so a report
// printed in between changes neither what these results print or save nor where the list draws
// its icons and reacts to the pointer.
#include "tablas.h"

#include <QString>
#include <QStringList>

#include <string>

// ---- Constants ---------------------------------------------------------------------------------
constexpr int PreguntasIndiceGlobal = 35;  // the overall index covers questions 1..35 in both tests
constexpr double MaxInicialGlobal = 0.01;
constexpr double MaxInicialArea = 0.05;
constexpr double FactorIndice = 10.0;
constexpr double UmbralAlto = 6.0;
constexpr double UmbralAprobado = 5.0;
constexpr long double UmbralRepesca = 4.4L;
constexpr int NumAreasOrdenadas = 13;  // areas 1..13 are ranked and have a modality
constexpr int NumAreasEso = 20;
constexpr int PrimeraAreaHabitos = 14, UltimaAreaHabitos = 19;
// Width of a result line in bytes, and of a report line.
constexpr int AnchoLineaResultado = 60;

// ---- Points ------------------------------------------------------------------------------------
// Points of answer a to a question of weight class w and answer type t (answer 1 is always 0).
double PuntosRespuesta(int a, int w, int t);
// Maximum points of a question of weight class w.
double PuntosMaximos(int w);
// A question number of an area row that names a question of the file (1..NumCuestiones); any
// other number counts 0 points and 0 maximum.
bool PreguntaExiste(int q);

// ---- State of one computation --------------------------------------------------------------------
constexpr int MaxPreguntasEso = 1100;
extern TablaFija<double, 1, MaxPreguntasEso> PuntosPregunta;
extern double IndiceGlobal;
extern TablaFija<double, 1, NumAreasEso> IndiceArea, IndiceAreaResto;
extern bool AreaDebil;
extern int AreaRecomendada1, AreaRecomendada2;
// The number of result lines and the report lines (result line + 1) printed bold.
extern int NumLineasResultado;
extern TablaFija<std::int32_t, 1, 4> NegritasResultado;
// The last test (short or full) had no question of the ranked areas 1..13 answered (PreguntaContestada),
// whatever the study-habit questions hold: its result lines say that the test was not answered, and
// rank, recommend and advise nothing.
extern bool CuestionarioSinContestar;

// ---- Steps ---------------------------------------------------------------------------------------
// PuntosPregunta for the questions of the current test, then IndiceGlobal over questions 1..35.
void CalcularIndiceGlobal();

// The short test's message lines by overall index; may clear `repesca` (the lenient message is
// given once).
struct MensajesCortos {
    QString m[4];
    QString cierre, consejo;
    bool puedeContinuar = false;
};
MensajesCortos MensajesTestCorto(double x, bool areaDebil, bool &repesca);

// A study-habit area (14..19) with this index is weak and gets its advice; the same rule in both tests.
bool HabitoDebil(double indice);
// The advice lines of the full test for the study-habit indices: those of every weak area in area
// order, or the two lines for no weak area.
QStringList ConsejosHabitos(const TablaFija<double, 1, NumAreasEso> &indices);

// The short test: the study-habit areas' indices over the questions shown, AreaDebil, the message
// band (clears Repesca when the lenient message is given, sets PuedeContinuar) and the 13 result
// lines in LineasResultado. The Bachillerato heading of line 1 shows only when the student may go on
// to the full test; a result that sends him towards FP leaves line 1 empty. Returns how many lines
// were written (13). With CuestionarioSinContestar, only the lines that say so (5), PuedeContinuar
// cleared and Repesca kept.
int CalcularResultadosCortos();

// The full test: every area's whole and rest indices, the two rankings (Listado2 by IndiceArea,
// Listado by IndiceAreaResto), OrdenAreas, the two recommendations and the result lines with their
// bold marks. Sets NumLineasResultado. With no question of the ranked areas answered (CuestionarioSinContestar)
// the lines are only "Resultado:" and the two lines that say the test was not answered, with no bold
// line, and no area is recommended.
void CalcularResultadosCompletos();

// Sorts n area lines and their values in descending order (bubble sort; equal values keep their
// order). While `yaOrdenado` is false on entry, OrdenAreas is reset to 1..n and follows the sort.
// At the end `yaOrdenado` is true.
void OrdenarResultados(TablaLineas &lineas, TablaFija<double, 1, NumAreasEso> &valores, int n, bool &yaOrdenado);

// The text of the first (n = 1) or second (n = 2) modality recommendation for an area; records
// ModalidadArea1 / ModalidadArea2. The texts keep the modality names' fill spaces.
std::string TextoModalidad(int n, int area);

// The icon of an area 1..13 in the main window's image list ImageListIconos; -1 for any other.
// Each area shows the picture of its own field (the palette for the arts, the cross for health...),
// the same picture as the professional family of that field where there is one; the advice test's
// itineraries 1..12 are these areas and show the same icons.
int IconoArea(int area);

// A ranked line: the first `caracteres` characters of an area name followed by its index written
// with width 4 and one decimal; the name is cut so that name and index fit in 60 bytes.
std::string LineaArea(std::string_view nombre, int caracteres, double indice);
