#pragma once
// The house style that every full-screen window applies in its creation handler, and the
// program-wide window state that goes with it.
//
// Typical creation handler of a full-size window:
//     EstiloVentana(this);                       // 1024 x 768, centred, scrolls on small screens
//     AjustarMarco(TilArr, TilIzq, TilDer);     // if it has frames (dibujo.h), then PintarMarco
//     ... captions, hints ...
//     EstiloPorClase e;  e.etiquetas = {10};  e.botones = {10}; e.botones.mano = true; ...
//     RestilarPorClase(this, e);                 // also gives every BotonDegradado the house look
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QAbstractItemView;
class QWidget;
class BotonDegradado;
class Imagen;

// ---- Program-wide window state ---------------------------------------------------------------
// Font-size correction, kept 0 by the main window: screen fonts are pixel sizes whatever the
// desktop's dots per inch.
extern int AjusteFuente;
// Set while the student goes through the windows from the guide; back controls then return there.
extern bool DesdeAsistente;

// ---- Start of the application -----------------------------------------------------------------
// Font substitutions (Arial -> Liberation Sans, ...) and the application style that carries the
// hint delay. Called once when the application starts; safe to call again.
void PrepararAplicacion();

// ---- Fonts ------------------------------------------------------------------------------------
// Font sizes in points are shown at 96 dots per inch whatever the desktop says.
int PixelesDePuntos(int puntos);
QFont FuentePuntos(const QString &nombre, int puntos, bool negrita = false);
QFont FuentePixeles(const QString &nombre, int pixeles, bool negrita = false);
void PonerFuentePuntos(QWidget *w, int puntos, bool negrita = false);  // NombreFuente
void PonerFuentePixeles(QWidget *w, int pixeles, bool negrita = false); // NombreFuente
// Size in points of a font set with FuentePuntos / PonerFuentePuntos.
int PuntosDeFuente(const QFont &f);

// ---- Colours ----------------------------------------------------------------------------------
void PonerColorFondo(QWidget *w, const QColor &c);  // background, filled
void PonerColorTexto(QWidget *w, const QColor &c);
QColor ColorFondoDe(const QWidget *w);
QColor ColorTextoDe(const QWidget *w);
// Every scroll bar of the program, drawn by the application style: a light groove and a handle in
// the blue of the gradient buttons (darker under the pointer or pressed), so the handle always
// stands out from its groove and from the list beside it.
QColor ColorCanalScroll();
QColor ColorAsaScroll();
QColor ColorAsaScrollActiva();

// ---- Window size and place --------------------------------------------------------------------
constexpr int AnchoVentana = 1024;
constexpr int AltoVentana = 768;
// House style steps 1 and 2: client area 1024 x 768 at (0, 0), centred on the screen when
// CentrarVentanas is set (or `siempreCentrada`); when AltoPantalla < LimiteAltoPantalla the window
// becomes sizeable, fits the screen and scrolls its client area with scroll bars.
//
// A window that scrolls keeps its controls on one surface, its client area (AreaCliente), which the
// bars move as a whole: a control's place in code (move, setGeometry, x(), y(), mapTo the client
// area) is its place in the client area whatever the scroll. Every control of the window moves onto
// that surface when the house style is applied, and so does a control made later with the window
// as its parent, before it first shows. The client area leaves room for the vertical bar
// (AnchoJuntoABarra), so a window as wide as the screen has no horizontal bar: when the window
// first shows, a control laid out past that width moves left by as much (a background or panel as
// wide as the window is cut there instead, its own controls brought in alike).
void EstiloVentana(QWidget *ventana, bool siempreCentrada = false);
void CentrarEnPantalla(QWidget *ventana);
// True when the window got the sizeable, scrolling form.
bool VentanaDesplazable(const QWidget *ventana);
// The surface that holds the window's controls: the client area of a scrolling window, else the
// window itself.
QWidget *AreaCliente(QWidget *ventana);
// The client-area point shown at the window's top left corner ((0, 0) for a window that does not
// scroll).
QPoint DesplazamientoVentana(const QWidget *ventana);
// The part of the client area that the window shows.
QRect ZonaVisible(QWidget *ventana);
// A scrolling window back at its top left corner (nothing happens to one that does not scroll).
void VentanaAlPrincipio(QWidget *ventana);
// Shows a window as it opens from a door of the main window or from the guide: at its top, wherever
// it was left the last time. (Coming back to a window from one it opened keeps its place: that is a
// plain show.)
void MostrarAlPrincipio(QWidget *ventana);
// Scrolls a window as little as brings `zona` (client-area coordinates) into view; of a zone larger
// than the view, its top left corner. What a click opens (a panel, an explanation, a balloon) is
// shown through here.
void MostrarZona(QWidget *ventana, const QRect &zona);
// The same for a control of the window, `alto` high (its present height when negative): a panel
// that unrolls is shown at the height it unrolls to.
void MostrarControl(QWidget *control, int alto = -1);
// The width of the client area: 1024 for a window that does not scroll, 1024 less the vertical
// bar's thickness for one that does, so that a screen 1024 wide shows it whole beside the bar with
// no horizontal bar. The window places its controls within it.
int AnchoJuntoABarra(QWidget *ventana);
// On a window that scrolls, the current row of a list or grid stays in view as it moves (the
// student going through it with the keys): the window follows it.
void FilaActualALaVista(QAbstractItemView *vista);

// Step 3, the frame strips: CrearMarco, AjustarMarco and PintarMarco in dibujo.h.

// ---- Restyling by class (step 4) ----------------------------------------------------------------
struct EstiloClase {
    bool restilar = false;   // false: the class is left as it is
    int puntos = 0;          // 0: size not changed (font name only)
    bool negrita = false;
    bool mano = false;       // hand-point cursor
    QColor colorTexto;       // invalid: unchanged
    QColor fondo;            // invalid: unchanged
    int anchoScroll = 0;     // horizontal scroll width of lists (0: none)
    EstiloClase() = default;
    EstiloClase(int puntos_, bool negrita_ = false) : restilar(true), puntos(puntos_), negrita(negrita_) {}
    static EstiloClase SoloNombre() { EstiloClase e; e.restilar = true; return e; }
};
// The classes of controls: QLabel (labels), QPushButton (buttons), QToolButton (bit buttons),
// QListView/QListWidget (list boxes; a list with the dynamic property "listaMarcas" set is a check
// list), QTableView/QTableWidget (string grids), a widget with the dynamic property "panel" set or a
// plain QFrame (panels), QTreeView (tree views), QPlainTextEdit/QTextEdit (memos), a widget with the
// dynamic property "cajaPintura" set (paint boxes). BotonDegradado gets the house look (step 5).
struct EstiloPorClase {
    EstiloClase etiquetas, botones, botonesBit, listas, listasMarcas, rejillas, paneles, arboles, memos,
        cajasPintura;
    int altoBotonesDegradado = 0;  // 0: designed height kept
};
void RestilarPorClase(QWidget *ventana, const EstiloPorClase &estilo);

// Every list and grid of a window that RestilarPorClase walks, and every one the application style
// polishes, opens at its top each time it is emptied and filled again (its contents reset, or its
// last row removed): what was scrolled into view for the previous contents does not carry over. A
// row made current afterwards still scrolls into view. Safe to call again.
void ListaArribaAlVaciar(QAbstractItemView *vista);

// Step 5: the look of every gradient button; `alto` > 0 sets its height.
void EstiloBotonDegradado(BotonDegradado *b, int alto = 0);

// ---- Hints ------------------------------------------------------------------------------------
// Time the pointer must rest before a hint shows, for the whole application.
void PonerRetardoAyudas(int ms);
int RetardoAyudas();
// A control's hint (plain text, "\r\n" or "\n" break lines) and whether hints are switched on
// for it (on unless switched off).
void PonerAyuda(QWidget *w, const QString &texto);
QString Ayuda(const QWidget *w);
void MostrarAyuda(QWidget *w, bool mostrar);
bool AyudaActiva(const QWidget *w);
