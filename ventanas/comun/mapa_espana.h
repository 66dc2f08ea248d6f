#pragma once
// The map of Spain (281 x 196 pixels, communities 1..19) that the degrees window, the floating
// star map and the three FP browsers show. Every copy behaves alike: the pointer names the
// community under it in a small yellow label, a click selects that community for the view that
// owns the map, and the communities flagged in EstrellaOn pulse with a small star drawn on the
// picture itself (the stars stay on the picture until the map is drawn over it again).
//
// What changes from one copy to another is told by its ParametrosMapa; what a click lists is the
// owning view's business.
#include "tablas.h"

#include <QString>

#include <cstdint>
#include <functional>

class Imagen;
class Lienzo;
class QLabel;
class QObject;
class QWidget;

// ---- State shared by every map ------------------------------------------------------------------
// ComunidadMapa (the community under the pointer at the last move, 0 for none) and EstrellaOn (the
// communities whose star pulses) belong to the data layer.
extern int ComunidadSel;  // the community last clicked
// The current star radius, 0..3; one pair for all the star animations, both always equal.
extern int RadioEstrellaX, RadioEstrellaY;
// Row of the degrees window's marks grid where the universities of community c begin in the
// universities view of a degree; 0 when the community has none.
extern TablaFija<std::int32_t, 1, 19> FilaComunidad;

constexpr int PrimeraComunidad = 1;
constexpr int UltimaComunidad = 19;
constexpr int IntervaloEstrellas = 200;  // ms between two star ticks

// ---- Per-window parameters ------------------------------------------------------------------------
struct ParametrosMapa {
    // The hover label goes to (X, Y + etiquetaY) of its parent for a pointer at picture point (X, Y).
    int etiquetaY = 0;
    // True: the default cursor outside a community and the hand over one. False: the map keeps the
    // hand cursor it was given when the window was laid out.
    bool cursorSegunComunidad = true;
    // Characters of the community name the label shows; 0 for AnchoLista.
    int anchoNombre = 0;
    // Added to X: a map placed away from its parent's left edge keeps the label at the pointer.
    int etiquetaX = 0;
};
// The FP básica window (and the degrees window, which places the label at the pointer over its map
// wherever the map sits in its panel).
inline constexpr ParametrosMapa ParametrosMapaGrados{130, true};
// The floating star map.
inline constexpr ParametrosMapa ParametrosMapaEstrellas{0, false};
// The FP grado medio and grado superior windows.
inline constexpr ParametrosMapa ParametrosMapaFP{220, true};
// The same with the names cut to 45 characters: the FP grado medio window; and the degrees window's
// copy for the FP basica window.
inline constexpr ParametrosMapa ParametrosMapaFPMedio{220, true, 45};
inline constexpr ParametrosMapa ParametrosMapaFPBasica{130, true, 45};

// ---- The widget -----------------------------------------------------------------------------------
inline bool EsComunidad(int c) { return c >= PrimeraComunidad && c <= UltimaComunidad; }

// The name that the label shows for community c: its line of "comunida" from the third character
// on, at most `ancho` characters (0: AnchoLista), without trailing spaces; empty when c is not 1..19.
QString NombreComunidadMapa(int c, int ancho = 0);

// The look of a hover label: yellow, bold `familia` of `pixeles` pixels, raised border of 2 pixels,
// plain text, hidden. The pointer passes through it to the map beneath, so a label at the pointer
// takes no clicks or moves from the map.
void EstiloEtiquetaMapa(QLabel *etiqueta, int pixeles, const QString &familia = QStringLiteral("Times New Roman"));

// One pointer move at picture point (X, Y) over the map control `mapa` with its hover label.
// Points outside 1..281 x 1..196 change nothing. Otherwise the label shows (AnchoEtiquetaMapa
// wide) with the name of the community under the point, or empty over the sea and the borders,
// ComunidadMapa takes that community (0 for none) and the cursor follows the parameters.
void MoverSobreMapa(QWidget *mapa, QLabel *etiqueta, int X, int Y, const ParametrosMapa &parametros);

// One tick of a star animation drawn on `canvas` (the picture of a map control): the radius grows
// by one, every flagged community gets an ellipse of that radius around its star centre with the
// canvas's current pen and brush, then the pen becomes white and the brush the colour of the
// radius just drawn (1 yellow, 2 navy, 3 maroon), and radius 3 goes back to 0.
// So the next tick draws with the colours chosen here.
void PulsarEstrellas(Lienzo &canvas);

// Sends the image control's pointer moves to `mover` (picture coordinates) and its clicks to
// `pulsar`, for the life of `receptor`.
void ConectarMapa(Imagen *mapa, QObject *receptor, std::function<void(int, int)> mover, std::function<void()> pulsar);
