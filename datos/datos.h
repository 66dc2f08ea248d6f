#pragma once
// The browser's data layer: start-up loading, the settings record, the interface texts,
// the program-wide settings and the shared tables and pictures.
#include "centro.h"
#include "compartida.h"
#include "tablas.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

// ---- State -------------------------------------------------------------------------------
extern bool ErrorDatos;
extern QString CarpetaPrograma;  // ends with "/"
extern QString CarpetaDatos;     // CarpetaPrograma + "rumbora18_19/"
extern QString SubcarpetaIdioma; // "cas/", "catVal/", "galego/", "euskera/" or empty

// ---- Settings record "opega92" -------------------------------------------------------------
constexpr int TamDatosCentro = centro::Tam;
constexpr int PosAnimacion = centro::PosAnimacion;
constexpr int PosIdioma = centro::PosIdioma;
using RegistroCentro = centro::Registro;

extern RegistroCentro DatosCentro;
extern QString Centro;
extern int Animacion;
extern int Idioma;
extern bool IdiomaNoCas;

// True when the file could be opened for reading and writing; otherwise binary files are
// opened read-only from then on.
bool ExisteFichero(const QString &ruta);
extern bool FicherosSoloLectura;
void LeerDatosCentro(const QString &ruta);
bool GrabarDatosCentro(const QString &ruta);
QString SubcarpetaDeIdioma(int idioma);

// ---- Program-wide settings -----------------------------------------------------------------
extern int AltoPantalla;
extern int LimiteAltoPantalla;
extern int AnchoLista;
extern int AnchoListaFP;
extern int AnchoListaLarga;
extern int AnchoListaCorta;
extern bool CentrarVentanas;
extern QString NombreFuente;
extern int AnchoEtiquetaMapa;
extern int ComunidadMapa;
extern int ContAyuda;

// Colours are given as $00BBGGRR values.
QColor ColorDesdeBGR(std::uint32_t bgr);
struct PaletaColores {
    QColor ColorFondo, ColorResalte, ColorResalte2, ColorResalte3, ColorAzulMarino, ColorRojo,
        ColorGranate, ColorGranate2, ColorVerde, ColorVerdeOscuro, ColorCoral, ColorAzul, ColorBlanco;
};
extern PaletaColores ColoresTema;
void PonerColoresTema();

// ---- Interface texts -----------------------------------------------------------------------
constexpr int PrimerTexto = 2;
constexpr int UltimoTexto = 749;
extern Compartida<TablaLineas75> TextosInterfaz;
// Texto[N] is the text of line N of "textos", cut to its capacity. Lines without a variable stay empty.
extern TablaFija<QString, PrimerTexto, UltimoTexto> Texto;
// Capacity in bytes of the variable of line N; 0 for a line without a variable.
int CapacidadTexto(int n);
// Gives the number of lines of the file (TablaLineas75::ultimo + 1 when it has more than the table
// holds; 0 when it cannot be read).
int CargarTextos(const QString &ruta, TablaLineas75 &tabla);
// Structure rules of the start-up files (the failure rule: fichero.h).
// "textos": a line for every interface text (up to UltimoTexto), no more than the table holds.
bool TextosCorrecto(int lineas);
// "opega92": a language byte 0..3. Any other value leaves the language folder empty, and the texts are
// then looked for in the data folder itself; without a "textos" there the settings record is damaged.
bool IdiomaCorrecto(const QString &carpetaDatos);
void AsignarTextos();

extern TablaTextos100 TextosInforma, TextosMaterias;
extern int NumTextosInforma, NumTextosMaterias;

// ---- Map stars and provinces ---------------------------------------------------------------
extern TablaFija<std::int32_t, 1, 19> EstrellaX, EstrellaY;
extern TablaFija<bool, 1, 19> EstrellaOn;
void PosicionesMapa();
extern TablaFija<Corta<2>, 1, 64> CodProvincia;
void PonerCodProvincia();

// ---- Shared tables -------------------------------------------------------------------------
extern Compartida<TablaLineas> NombresGrados, NombresAgrupaciones, TitulosGS, OtrosEstudios, Comunidades,
    Listado, Listado2, RequisitosFP, ListaActividades, WebLugar, WebComunidad, NombresLugar, TitulosGM,
    TitulosBasica, LineasCertificados, FamiliasGS, FamiliasGM, ListaFamilias, Cuestiones, Cualidades, Intereses,
    NombresItinerarios, LugaresBasica;
extern std::array<Compartida<TablaLineas>, 5> ListaAux;  // scratch tables
extern TablaFija<Compartida<TablaLineas> *, 1, 4> Lugares;
extern Compartida<TablaLineas> Lugares1, Lugares2, Lugares3, Lugares4;
extern Compartida<TablaLineas75> EnunciadosGM, CuestionarioGM, ListaAux75;
extern Compartida<TablaAsignaturas> AsignaturasGS, AsignaturasGM, AsignaturasBasica;
extern Compartida<TablaAsignaturasOtros> AsignaturasOtros;
extern Compartida<TablaCuestionario> CualidadesItinerario, InteresesItinerario, PreguntasArea;
extern Compartida<TablaBytesGrado> UnivGrado, NotasCorte;
extern Compartida<TablaLineas90> DetallesCertificados;

// ---- Shared pictures -----------------------------------------------------------------------
extern Compartida<QImage> BmpChica, BmpParte, BmpHeli, BmpMapa, BmpMapaCat, BmpMapaMad, BmpSuelo, BmpMarcoIzq,
    BmpMarcoDer, BmpMarcoAr, BmpImagen, BmpAyuda, BmpAnda, BmpPuerta;
// Loads a picture deciding the format from its content, kept as ARGB32 premultiplied (the canvases'
// format) unless `formatoLienzo` is false (a picture only printed keeps the format it was decoded in,
// which tells the printer whether it has any transparency); false when missing or not decodable.
bool CargarImagen(const QString &ruta, QImage &imagen, bool formatoLienzo = true);

// ---- Start and end -------------------------------------------------------------------------
// Runs the whole start-up loading. `carpetaPrograma` is the folder of the running program
// (with or without its final "/"); empty means the folder of the running executable.
void IniciarDatos(const QString &carpetaPrograma = QString());
void LiberarDatos();
// Hooks run by LiberarDatos for tables and pictures that windows own.
void RegistrarLiberacion(void (*funcion)());
