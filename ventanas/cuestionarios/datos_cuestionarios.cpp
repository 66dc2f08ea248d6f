/*
 * Storage for the questionnaire area's shared counts, marks and help lines; every counter starts
 * at zero.
 */
#include "datos_cuestionarios.h"

int NumCuestiones = 0;

int NumCuestionarioGM = 0;
int NumTitulosGM = 0;
int NumFamiliasGM = 0;
TablaCabeceras LineaFamiliaGM;
int UltimaFamiliaGM = 0;
int InicioTitulosBarraGM = 0;
int InicioTitulosExclamGM = 0;
bool ModoCuesGM = false;

TablaFija<Corta<35>, 1, 8> LineasAyuda;
int ContLineaAyuda = 0;
