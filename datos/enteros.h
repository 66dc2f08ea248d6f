#pragma once
// Integer tables, fixed-column files and the map hit tables.
#include "tablas.h"

#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

constexpr int MaxLineasFichero = 4400;

// Raw lines of the last ";" file read.
extern TablaFija<std::string_view, 1, MaxLineasFichero> LineasFichero;

// Place x title tables of the three FP levels, one per place list "lu1".."lu4".
using TablasLugTit = TablaFija<TablaLugTit, 1, 4>;
extern TablasLugTit LugTitGS, LugTitGM, LugTitBas;

extern TablaFija<TablaFija<std::int32_t, 1, 25>, 1, 200> DatosTitulosGS;
extern TablaFija<TablaFija<std::int32_t, 1, 7>, 1, 200> DatosTitulosGM;
extern TablaFija<TablaFija<std::int32_t, 1, 14>, 1, 350> DatosGrados;
extern TablaBytesGrado NombreEnUniv;
extern TablaFija<TablaFija<std::int32_t, 0, 15>, 1, 350> VariantesGrado;

struct TablaComarcas {
    TablaFija<Corta<120>, 1, 60> nombres;
    TablaFija<Corta<2>, 1, 60> codigos;
    TablaFija<std::int32_t, 1, 60> NumeroComarcaLinea;
    int num = 0;
};
extern TablaComarcas NombresComarcas;
// The lines of "comarcas", fixed by the maps' geography: the 41 comarcas of the Catalonia map, then
// the Barcelona-area list: the four other municipalities of the Barcelonès, the heading of Barcelona
// (the list's fifth entry, which does nothing) and the city's ten districts.
constexpr int LineasComarcas = 41 + 4 + 1 + 10;

struct TablaZonasMadrid {
    TablaFija<Corta<120>, 0, 100> nombres;
    TablaFija<Corta<2>, 1, 100> codigos;
    TablaFija<std::int32_t, 1, 100> grupo;
    // Members of each zone: line numbers of the file, at most three.
    TablaFija<TablaFija<std::int32_t, 1, 3>, 1, 28> miembros;
    int num = 0;
};
extern TablaZonasMadrid ZonasMadrid;
// The lines of "comarcasm": the members of the 28 zones of the Madrid map (one to three each, named
// together in the map's label over the zone).
constexpr int LineasZonasMadrid = 58;

extern TablaFija<std::int32_t, 1, 1100> ComunidadLugar;

struct GrupoDobles {
    TablaFija<Corta<40>, 0, 200> nombres;
    TablaFija<std::int32_t, 1, 1100> codigos;
};
struct MiembroDoble {
    std::int32_t primero = 0;
    std::int32_t segundo = 0;
    Corta<8> texto;
    std::int32_t libre = 0;
};
extern GrupoDobles GruposDobles;
// [g][0].primero holds the member count of group g.
extern TablaFija<TablaFija<MiembroDoble, 0, 50>, 1, 200> MiembrosDobles;

constexpr int AnchoMapa = 281;
constexpr int AltoPuntos = 636;
constexpr int AltoMapa = 196;
constexpr int AltoMapaCat = 220;
constexpr int BytesPuntos = AnchoMapa * AltoPuntos * 4; // 714 864

extern TablaFija<TablaFija<std::int32_t, 1, AltoPuntos>, 1, AnchoMapa> PuntosMapa;
extern TablaFija<TablaFija<std::uint8_t, 1, AltoMapa>, 1, AnchoMapa> ZonaMapa;
extern TablaFija<TablaFija<std::uint8_t, 1, AltoMapaCat>, 1, AnchoMapa> ZonaMapaCat, ZonaMapaMad;

// Number of degrees ("carreran") and of places per place list; set by the degrees window's loading.
extern int NumGrados;
extern TablaFija<int, 1, 4> NumLugares;

void LeerLineas(const QString &ruta, int &num);
// Lines of the last ";" file read (0 when it could not be read; at most MaxLineasFichero).
int LineasLeidas();
// Reads one level's place x title tables: four blocks of NumLugares[1..4] lines. The file's line
// count (-1 when it could not be read): whether it pairs with the place lists is the caller's
// check, once the three levels' tables are read (see the FP básica window's loading).
int CargarLugTit(const QString &ruta, TablasLugTit &tablas);
// The per-title figures of grado superior and grado medio; a value outside its column's range
// (itineraries 0..20, requirement lines, professions 0..250, families 0..26, questionnaire items
// 0..100) is a bad value: it reads as 0 and the file is reported once.
constexpr int MaxProfesionesTabla = 250;
constexpr int MaxItemsCuestionarioGM = 100;
void CargarDatosFPS(const QString &ruta);
void CargarDatosFPM(const QString &ruta);
void CargarDatosGrados(const QString &ruta);
void CargarDatosCarreras(const QString &ruta);
bool EstaEnLista(int valor, const TablaFija<std::int32_t, 0, 15> &lista, int n);
void CargarCuestionario(const QString &ruta, TablaCuestionario &tabla);
// The largest item number that the rows of a questionnaire table name (0 when none): the list file
// of those items must have that many lines.
int MayorItemCuestionario(const TablaCuestionario &tabla);
// The items the rows name (their positive values), for AvisarItemsFueraDeLista.
std::vector<int> ItemsCuestionario(const TablaCuestionario &tabla);
void CargarComarcas(const QString &ruta, int &num, int ancho);
void CargarComarcasM(const QString &ruta, int &num, int ancho);
void CargarLugares(const QString &ruta, int &num);
void CargarComuInt(const QString &ruta, int &num);
int BuscarGrado(int codigo);
void CargarDobles(const QString &ruta, int &num);
// Reads "puntos3"; false (and nothing stored) when it is missing or shorter than its size.
bool CargarPuntos(const QString &ruta);
// Splits PuntosMapa into the three hit tables. A value that is not a hit code 0..255 reads as 0 and
// makes the result false.
bool SepararPuntos();

// Line counts of the three levels' place x title tables as read (-1: not read), set by their loaders.
extern int LineasLugTitGS, LineasLugTitGM, LineasLugTitBas;
// True when every title code of a level's tables is a title (not a heading) of its title list.
bool CodigosDeTitulos(const TablasLugTit &tablas, const TablaLineas &titulos, int numTitulos);
// The number of study itineraries (12 once "itinerar" is read).
extern int NumItinerarios;
