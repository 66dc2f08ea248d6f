#pragma once
// Tables, state and plain procedures of the professions questionnaire. The professions window
// (profe.h) fills the tables while it is created at start-up and runs the procedures from its
// handlers; nothing here touches a widget, so tests and benchmarks call them directly.
//
// The questionnaire: the student keeps one to three long phrases; the activity codes of those
// phrases lead, through the professions, to short phrases dealt into at most four groups; the
// picks of every group form the final list, from which one phrase is chosen. The activities are
// scored from the final list, and the professions of the chosen phrase are listed with the
// studies (degrees, FP titles, other studies) that lead to each.
#include "grados/datos_grados.h"
#include "tablas.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string_view>
#include <vector>

// ---- Phrase files ---------------------------------------------------------------------------
constexpr int MaxFrasesCortas = 120;
static_assert(MaxFrasesCortas == MaxFrasesCortasProfesion);
constexpr int MaxFrasesLargas = 20;
// The long phrases the window has icons for: the questionnaire is made of at least these.
constexpr int FrasesLargasConIcono = 15;
// "fracortas": codes in columns 1-4 and 6-9 (four spaces: no second code), phrase in 11-70.
extern TablaFija<Corta<4>, 1, MaxFrasesCortas> CodigoCorta1, CodigoCorta2;
extern TablaFija<Corta<120>, 1, MaxFrasesCortas> FrasesCortas;
extern int NumFrasesCortas;
// "fralargas": phrase in columns 1-115, up to four codes in 116-134 (positions 1, 6, 11, 16).
extern TablaFija<Corta<135>, 1, MaxFrasesLargas> FrasesLargas;
extern TablaFija<Corta<19>, 1, MaxFrasesLargas> CodigosLargas;
extern int NumFrasesLargas;
// "activida": the names of the activities (columns 6-65); the codes go to CodigosActividades.
extern TablaFija<Corta<120>, 1, MaxActividades> NombresActividad;

// Reads a phrase or activity file into its tables (mode 1 "fracortas", 2 "fralargas",
// 3 "activida"). Each line is extended with 22 spaces and converted to UTF-8 before its columns
// (in characters) are taken; line n is entry n. A missing file is reported and leaves the count 0;
// lines beyond the capacity (120, 20, 30) are left out and the file is reported.
void LeerFicheroProfe(const QString &ruta, int &num, int modo);
// The structure rule of "fralargas" (its content as read): a legible text of 15 .. 20 lines (one
// phrase for each of the window's icons, then at most five without), none longer than 134 bytes,
// each with its phrase in columns 1-115 and at least one activity code in 116-134. A file that lost
// its last lines, or one line, leaves an icon without its phrase; no phrase twice (a line doubled).
bool FrasesLargasCorrectas(const QByteArray &contenido);
// The structure rule of "fracortas" (its content as read): a legible text of 1 .. 120 lines, none
// longer than 70 bytes, each with its phrase in columns 11-70 (a line without one would be an empty
// row among the phrases).
bool FrasesCortasCorrectas(const QByteArray &contenido);
// Every profession a study names (DatosGrados columns 5-8, DatosTitulosGS 18-23, DatosTitulosGM 1-3)
// is a line of "profesio" (path `profesio`, NumProfesiones lines). When one is past its end, the
// file that is off is named: "profesio" when two tables name professions past its end or the
// numbers past it name each line up to the largest (it lost its last lines: ListaCortaParaItems),
// else the table holding the stray number.
void AvisarProfesionesFueraDeLista(const QString &profesio);
// "profesio" through the degrees window's reader, phrase numbers included.
void LeerProfesiones(const QString &ruta, int &num);

// ---- Studies of each profession ---------------------------------------------------------------
constexpr int MaxItemsEstudio = 50;
// Row p: [0] = count, [1..count] = items.
using FilaEstudios = TablaFija<std::int32_t, 0, MaxItemsEstudio>;
using TablaEstudiosProfesion = TablaFija<FilaEstudios, 1, MaxProfesiones>;
extern TablaEstudiosProfesion GradosPorProfesion, TitulosGSPorProfesion, TitulosGMPorProfesion, OtrosPorProfesion;
// Other-studies entries that are not lines of "otros": shown as Texto609 and Texto610.
constexpr int OtroOposiciones = 49;
constexpr int OtroAcademias = 50;
// Line of "otros" with the commercial pilot licence, where profession 79 (the airline pilot) leads.
constexpr int OtroPilotos = 23;
// Fills the four tables from DatosGrados (columns 5-8), DatosTitulosGS (18-23), DatosTitulosGM
// (1-3) and the fixed other-studies links. A profession number outside 1..250 is skipped and a row
// keeps at most 50 items.
void IndiceActividades();

// ---- Questionnaire state ------------------------------------------------------------------------
constexpr int MaxGrupos = 4;
constexpr int HuecosGrupo = 11;
constexpr int MaxCodigosElegidos = 35;
// -2 before the start, -1 the introduction, 0..NumFrasesLargas - 1 a phrase, then the closing text.
extern int IndiceFrase;
extern int AltoPanelFrase, TopPanelFrase;
extern TablaFija<int, 1, 3> LargasElegidas;
extern int NumLargasElegidas;
extern TablaFija<Corta<4>, 1, MaxCodigosElegidos> CodigosElegidos;
extern int NumCodigosElegidos;
extern TablaFija<int, 1, MaxFrasesCortas> FrasesCandidatas;
extern int NumFrasesCandidatas;
extern int FrasesPorGrupo;
extern int NumGrupos;
// 0 = long phrases, 1..NumGrupos = a group, NumGrupos + 1 = the final list.
extern int GrupoActual;
// Short-phrase numbers dealt to each group; 0 = empty slot.
extern TablaFija<TablaFija<int, 1, HuecosGrupo>, 1, MaxGrupos> GruposFrases;
// Per group: [0] = number of picks, [1..] = 1-based positions of the picks in the group's list.
extern TablaFija<TablaFija<int, 0, HuecosGrupo>, 1, MaxGrupos> ElegidasGrupo;
extern TablaFija<int, 1, MaxFrasesCortas> FrasesFinales;
extern int NumFrasesFinales;
extern bool FaseFinal;
extern bool EstudioPulsado;

// Icon of ImageListIconos for long phrase i (0-based); -1 when the phrase has none (after the 15th,
// FrasesLargasConIcono).
int IconoFraseLarga(int i);
// True when every short phrase has an activity code of the activities read and a second one or
// none; and when every long phrase has one to four activity codes.
bool CodigosFrasesCortas();
bool CodigosFrasesLargas();
// True when every profession's first code, and its second when it has one, is an activity read.
bool CodigosProfesiones();
bool FraseYaIncluida(int n, int cuenta);
bool CodigoYaIncluido(std::string_view codigo, int cuenta);
// The codes and candidates of the kept long phrases (0-based indexes in list order), then the
// groups: FrasesPorGrupo, NumGrupos and the dealing into GruposFrases. Empties ElegidasGrupo.
// A phrase number outside 1..NumFrasesCortas is never a candidate; candidates that do not fit the
// four groups of 11 slots are not dealt.
void ElegirCodigosYRepartir(const std::vector<int> &largas);
// The short phrases of group g, up to its first empty slot.
int FrasesDelGrupo(int g);
// The final list from the picks of every group.
void FormarListaFinal();

// ---- Scoring and results ------------------------------------------------------------------------
constexpr double PuntosCodigo1 = 1.0;
constexpr double ExtraCodigo1 = 1.5;
constexpr double PuntosCodigo2 = 0.5;
constexpr double ExtraCodigo2 = 0.75;
extern TablaFija<double, 1, MaxActividades> PuntosActividad;
struct ActividadPuntuada {
    double puntos = 0;
    Corta<120> nombre;
    int actividad = 0;
};
extern TablaFija<ActividadPuntuada, 1, MaxActividades> ActividadesOrdenadas;
extern int NumActividadesOrdenadas;
extern TablaFija<Corta<60>, 1, MaxProfesiones> ProfesionesResultado;
extern TablaFija<int, 1, MaxProfesiones> IndiceProfesionResultado;
extern int NumProfesionesResultado;
extern bool RellenarDetalle;
extern int UltimaFilaAct, UltimaFilaProf, AltoFilaAct, AltoFilaProf;
extern int ContAnimResultados;

// Scores every activity from the final list (item k of `frases` is a short-phrase number, and
// `elegida`[k] tells whether the student chose it) and fills ActividadesOrdenadas, best first.
void PuntuarActividades(const std::vector<int> &frases, const std::vector<bool> &elegida);
// Bubble sort of ActividadesOrdenadas[1..n], descending; equal scores keep their order.
void OrdenarActividades(int n);
bool ProfesionYaIncluida(std::string_view nombre, int cuenta);
// The professions whose first or second phrase is `frase`, into ProfesionesResultado and
// IndiceProfesionResultado; returns their count.
int ProfesionesDeFrase(int frase);
// The names of the professions of activity `a` (either code equal to its code), in profession order.
QStringList ProfesionesDeActividad(int a);
// The study lines of profession p: four blocks, each only when it has items, each headed by six
// spaces + its heading + ":". `conGuion` puts "- " before every item, as the report does.
QStringList LineasEstudios(int p, bool conGuion);
