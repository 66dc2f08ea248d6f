#pragma once
// Program-wide counts, marks and shared state of the questionnaires area. The itineraries window
// fills the grado medio counts and marks while it is created at start-up (its loader lives beside
// these declarations); the FP, professions and catalogue windows read them. The tables themselves
// (Cuestiones, CuestionarioGM, EnunciadosGM, TitulosGM, FamiliasGM, AsignaturasGM) live in the data
// layer (datos.h).
#include "tablas.h"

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

// ---- Help balloons -------------------------------------------------------------------------
// The lines the itineraries and advice windows' balloons type, and how many are typed so far.
extern TablaFija<Corta<35>, 1, 8> LineasAyuda;
extern int ContLineaAyuda;
