#pragma once
#include <vector>
// Program-wide tables and state of the degrees section. The degrees window fills them while it
// is created at start-up; the FP, itineraries, professions, advice and catalogue windows read them.
#include "enteros.h"
#include "tablas.h"

#include <QString>

#include <cstdint>

// ---- Degrees -------------------------------------------------------------------------------
// NombresGrados, NombresAgrupaciones, DatosGrados, UnivGrado, NotasCorte, NombreEnUniv,
// VariantesGrado and NumGrados live in the data layer (datos.h, enteros.h).
constexpr int MaxGrados = 350;
extern int NumAgrupaciones;
extern int NumNombresLocales;
// Branch of knowledge 1..5 of each degree (column 1 of DatosGrados).
extern TablaFija<std::int32_t, 1, MaxGrados> RamaGrado;
// Names of the five branches of knowledge.
extern TablaFija<Corta<60>, 1, 5> NombresRamas;
extern int NumGruposDobles;

// ---- Bachillerato subjects -----------------------------------------------------------------
constexpr int MaxMaterias = 100;
extern TablaFija<Corta<70>, 1, MaxMaterias> Materias;
extern int NumMaterias;

// ---- Professions and activities ------------------------------------------------------------
constexpr int MaxProfesiones = 250;
constexpr int MaxActividades = 30;
// The short phrases a profession may name (lines of "fracortas").
constexpr int MaxFrasesCortasProfesion = 120;
extern TablaFija<Corta<50>, 1, MaxProfesiones> NombresProfesiones;
extern TablaFija<Corta<4>, 1, MaxProfesiones> CodigoProfesion1, CodigoProfesion2;
extern int NumProfesiones;
// The two short-phrase numbers of each profession (columns 51-53 and 54-56 of "profesio"; 0 = none),
// read with the professions and used by the professions questionnaire.
extern TablaFija<std::int32_t, 1, MaxProfesiones> FraseProfesion1, FraseProfesion2;
extern TablaFija<Corta<4>, 1, MaxActividades> CodigosActividades;
extern int NumActividades;

// ---- Professional families and FP grado superior titles -------------------------------------
extern int NumFamilias;
struct GrupoFamilias {
    Corta<60> nombre;
    TablaFija<std::int32_t, 1, 3> familias;
};
constexpr int MaxGruposFamilias = 9;
extern TablaFija<GrupoFamilias, 1, MaxGruposFamilias> GruposFamilias;
extern int NumGruposFamilias;
extern int NumTitulosGS;
extern int NumFamiliasGS;
extern TablaCabeceras LineaFamiliaGS;
// Families 1..UltimaFamiliaGS form the first block of the title list; titles whose code is below
// InicioTitulosBarraGS belong to it. Both stay 0 when the list has no second block.
extern int UltimaFamiliaGS;
extern int InicioTitulosBarraGS;
extern int NumRequisitosFP;

// ---- Other lists ---------------------------------------------------------------------------
// NumItinerarios lives in the data layer (enteros.h).
extern int NumOtrosEstudios;
extern int NumLineasComunidades;
extern int NumNombresLugar;
extern int NumWebComunidad;

// ---- State shared by the degrees and FP windows ----------------------------------------------
// Which view of the degrees window shows is its view table's business (TForm1::vistas). These are
// what the windows share: a report being assembled (ModoImpresion), the FP grado superior map
// (ModoFPSuperior), the centres of a province listed (CentrosListados), the double degrees of the
// selected row going to the printer (ImprimirDobles) and a degree jumped to from a university's
// list (GradoDesdeRejilla, with CodigoRejilla).
extern bool ModoImpresion, ModoFPSuperior, CentrosListados, ImprimirDobles, GradoDesdeRejilla;
extern int GradoSel;
// Design tops of PanelSel, PanelSelTit and PanelCarSel, for the way back.
extern TablaFija<int, 1, 3> TopPanelSel;
// A clicked row stays highlighted and the pointer no longer moves the highlight.
extern bool SeleccionFija;

// ---- Readers and loading steps -------------------------------------------------------------
// "materiasp": one subject a line, 70 bytes each.
void CargarMaterias(const QString &ruta, TablaFija<Corta<70>, 1, MaxMaterias> &tabla, int &num);
// "profesio": fixed columns, into NombresProfesiones, CodigoProfesion1, CodigoProfesion2,
// FraseProfesion1 and FraseProfesion2. Every line is read with 22 spaces after it, so a short line
// has blank columns; a phrase number that is not a number reads 0.
void CargarProfesiones(const QString &ruta, int &num);
// The activity code of an "activida" line (its first four characters, UTF-8).
std::string_view CodigoDeActividad(std::string_view linea);

// The per-language lists of the degrees section, in their load order (subjects, degrees, local
// names, degree groups, other studies, itineraries, FP titles and headings, requirements, text
// blocks, activities, families, family groups, activity codes, professions).
void CargarListasIdioma();
// The nine family groups of "familias" lines primeraLinea .. primeraLinea + 8 into a level's copy
// (lines 30..38 for grado superior and grado medio, 40..48 for FP basica): the group's name from
// character 7, cut to AnchoLista characters and trimmed, and its three family numbers from the
// two-digit fields of characters 1-2, 3-4, 5-6. A field that is not a number counts 0 and the file
// is reported once.
void FormarGruposFamilias(int primeraLinea, TablaFija<GrupoFamilias, 1, MaxGruposFamilias> &destino);
// Splits each "activida" line into its code and its name.
void SepararActividades();
// After a clean per-language load: the block marks of the title list and the entries 0 that stand
// for "nothing selected".
void CompletarListasIdioma();
// The data-folder tables, in their load order, and RamaGrado. Files that must agree on a count are
// checked against each other here; false when that shows a per-language file ("carreran", "fp",
// "asignafp") to be damaged: like a missing per-language file, it ends the program.
bool CargarDatosCarpeta();

// ---- The place lists and the place x title tables ------------------------------------------------
// LineasLugTitGS/GM/Bas and CodigosDeTitulos live beside the place x title tables (enteros.h).
// Every title code of a level's tables (of the rows its place lists have), for ListaCortaParaItems.
std::vector<int> CodigosDeLasTablas(const TablasLugTit &tablas);
// The place lists and the three tables pair line by line (each table is the four lists' blocks one
// after the other): run once the three tables are read. A table whose count differs from the place
// lists' is damaged; when the three tables agree with each other, the place lists are.
void ComprobarLugaresYTablas();
