#pragma once
// What the three FP windows share: the controls that carry the same name and kind in all three
// (TVentanaFP), and those that grado medio and grado superior share with their comarca and Madrid
// maps and the report's community picker (TVentanaFPMapas). A role that two windows name
// differently (PanelSelec / PanelSel, ListTit / ListTitFP, listSelFP / Listsel) stays in each
// window under its own name and reaches the engine through the window's NivelFP record.
#include "comun/controles.h"
#include "comun/despliegue.h"
#include "comun/origen.h"
#include "comun/vistas.h"

#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

class BotonDegradado;
class Imagen;
class QFrame;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QTableWidget;
class QTimer;
struct NivelFP;

// The views of the FP windows, one list for the three levels (a window declares those it has).
enum class VistaFP {
    Fuera,             // nothing of the window's views: the window left, or grado medio's animated
                       // entry before its by-title button comes in
    Inicio,            // the start menu
    InicioLlegada,     // grado medio's animated entry from the guide: the by-title button sliding in alone
    InicioGuia,        // the start menu as the guide's entry shows it (grado medio: once the by-title
                       // button has slid in, that button and the way out; grado superior: without its
                       // white title)
    Grupos,            // the family groups (basica: the sector groups)
    Familias,          // the families of a group
    FamiliaTitulos,    // the families of a group and the titles of the family picked
    Titulo,            // a chosen title: its sections and the section shown
    Estadisticas,      // a chosen title with the statistics questions (grado superior)
    TituloMapa,        // the map with the stars of the communities that teach the title
    TituloCentros,     // the same map with the centres of one of them
    SelectorInforme,   // the map on which the communities of a long report are picked
    Mapa,              // by place: the map of Spain
    Provincias,        // the provinces of a community
    Localidades,       // the localities of a province with the grid of centres
    Comarcas,          // Catalonia: the comarca map
    ComarcasListado,   // the comarca map with a comarca's centres
    Barcelona,         // the comarca map with the Barcelona-area list open
    BarcelonaListado,  // the same with the centres of a comarca
    Zonas,             // Madrid: the zone map
    ZonasListado,      // the zone map with a zone's centres
    Cuestionario,      // grado medio's interest questionnaire: its statements (step 1)
    CuestionarioActividades,  // the activities of the chosen statements, as a checklist (step 2)
    CuestionarioResultados,   // the titles for the checked activities (step 3)
    CuestionarioReduccion,    // a title picked in the results: the map with its stars while the result
                              // list shrinks out of the work panel's way
    CuestionarioReduccionCentros,  // the same with the centres of a community clicked meanwhile
    CuestionarioTitulo,   // a title picked in the questionnaire's results, on the map with its stars
    CuestionarioCentros,  // the same with the centres of a community
};
// One of the questionnaire's steps (statements, activities, titles), where its hint balloon shows.
bool EsPasoDeCuestionario(VistaFP v);
// Any view of the questionnaire, its steps and the titles picked in it (they have their own arrows).
bool EsVistaDeCuestionario(VistaFP v);

// A place view that may be left for a title by a double-click on its grid.
bool EsVistaDeLugar(VistaFP v);
// The controls `a` and `b` together, for a view made of another view's controls and its own.
inline std::vector<QWidget *> ConControles(std::vector<QWidget *> a, std::initializer_list<QWidget *> b)
{
    a.insert(a.end(), b);
    return a;
}

class TVentanaFP : public QWidget {
    Q_OBJECT
public:
    TVentanaFP(NivelFP &nivel, QWidget *padre = nullptr);
    ~TVentanaFP() override;

    NivelFP &Nivel() const { return nivel_; }

    // ---- Controls of the three windows ---------------------------------------------------------------
    Imagen *TilArr, *TilIzq, *TilDer;
    QLabel *PanelSelTit, *PanelCarSel;
    QTableWidget *reja;
    QListWidget *ListPreFam;
    QLabel *Labeltitulo;
    QListWidget *ListSelLugFP;
    Imagen *mapa;
    QLabel *PanelMapa;
    BotonDegradado *BotImprimir, *BotRetrocederFP;
    QTimer *TimerParpadeo, *TimerEstrellas, *TimerSlide;
    EstadoDespliegue Despliegue;

    // ---- Engine handlers common to the three -----------------------------------------------------------
    void TimerParpadeoTimer();
    void TimerSlideTimer();
    void TimerEstrellasTimer();
    // Draws the plain map picture over the stars.
    void DibujarMapaLimpio();
    // Group or family picked (x, y inside the list).
    virtual void ListPreFamMouseUp(int x, int y) = 0;
    void ListPreFamDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    // ---- Map views and place navigation -----------------------------------------------------------------
    void mapaMouseMove(int X, int Y);
    virtual void mapaClick() = 0;
    // A province or locality picked in ListSelLugFP (or, with nothing picked, only the level's buttons).
    void ListSelLugFPClick();
    // The bar and the all-levels toggle say which levels a place's listing shows (grado medio and
    // grado superior).
    void RotulosTodoFP();
    void ListSelLugFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void rejaDrawCell(QPainter *p, int fila, int columna, const QRect &r, bool seleccionado);
    virtual void BotRetrocederFPClick() = 0;
    // The pointer over the window background (or the grado medio grid): the map label goes.
    void OcultarEtiquetaMapa();
    // The grid reduced to one empty row.
    void VaciarReja();
    // A row whose second column is empty (a title of a place listing, a province heading) takes the
    // width of both columns, so that its text is not cut at the first.
    void UnirCeldasSinSegunda();
    // The province list of the community again (back from its localities).
    void VolverAProvincias();
    // The map click's by-place step: the one-province shortcut or the province list.
    void MostrarProvincias(bool atajo);
    // The opening of the map click of the three windows: the community under the pointer becomes the
    // one selected, with its provinces and their place group (`grupo`, 0 for none). False when the
    // click ends there (no community under it, or a community picked for a report).
    bool ElegirComunidadMapa(int &grupo);

    // Runs after a title's centres are shown on screen (grado medio adds them to its questionnaire's report).
    virtual void TrasListarCentrosTitulo(int filas) { Q_UNUSED(filas); }

    // ---- Views ---------------------------------------------------------------------------------------------
    // The window's views with their controls, declared by the window where it lays them out (its
    // constructor). The engine's shared steps (listings, place clicks, the picker) go through it.
    Vistas<VistaFP> vistas;
    // Where the way out of the window leads: set by the window's entry (`Abrir`), cleared by every
    // way out.
    Origen origen;
    // Goes to view `v` as a step forward: the back stack remembers the view left. The hover label goes.
    void IrAVista(VistaFP v);
    // Shows view `v` in place of the current one, as the same step of the way (the back stack is kept).
    void CambiarVista(VistaFP v);
    // Back to the view the student came from; false when there is none.
    bool VolverVista();
    // Starts afresh at view `v` (a way back to the top of the window).
    void ReiniciarVistas(VistaFP v);
    // The view that shows the centres of the place of view `v` (a map or list with its grid).
    static VistaFP ConListado(VistaFP v);

protected:
    // The map click's picking of a report community; true when it took the click.
    virtual bool PulsarParaInforme(int c) { Q_UNUSED(c); return false; }
    // Controls made by every window at its design places.
    void CrearControlesComunes();
    // Hooks the common controls' delegates and timers; called by the window once all its controls exist.
    void ConectarComunes();
    NivelFP &nivel_;
};

class TVentanaFPMapas : public TVentanaFP {
    Q_OBJECT
public:
    using TVentanaFP::TVentanaFP;

    QFrame *PanelEstrellas;
    Imagen *mapac, *mapam;
    QListWidget *listBarcelona;
    QPushButton *BotCerrar;
    QListWidget *listSelFP;
    QFrame *PanelImp;
    QLabel *LabelSelCom1, *LabelSelCom2;
    QListWidget *ListImp;
    // BotVolverImp: the picker's own way back (the work panel's back button is under the picker).
    QPushButton *BotAceptar, *BotVolverImp;

    void mapacMouseMove(int X, int Y);
    void mapamMouseMove(int X, int Y);
    // Clicks on the comarca and zone maps at picture point (X, Y).
    void mapacClick(int X, int Y);
    void mapamClick(int X, int Y);
    void listBarcelonaClick();
    void BotCerrarClick();
    void ListImpClick(int x, int y);
    void BotAceptarClick();
    void rejaDblClick();

    // The communities part of a title report of grado medio or grado superior: the centres of the
    // level's selected title in the 19 communities, or in those picked on the map in their order,
    // appended after line `lineas`. A report of more than 150 lines over all 19 communities is not
    // finished: the picker is shown with its picks cleared, SeleccionImpresion is set and the result
    // is false. A report from the student's picks always goes on, even when all 19 are picked.
    bool InformeComunidadesTitulo(int &lineas);
    // The preview of report lines 1..lineas in listSelFP in fixed pitch, a bold mark for each
    // community heading ("***"), the list back at its designed height `alto`; the pick is over.
    void VistaPreviaInforme(int lineas, int alto);

protected:
    bool PulsarParaInforme(int c) override;
    // The start menu again, with nothing of the views under it left running: no stars, blink, grid,
    // captions or place mode.
    void VolverAlInicio();
    // Back from a title reached by a double-click on a place listing to that listing as it was left;
    // false when the title was not reached that way.
    bool VolverAlListado();
    // The window's part of a title reached from the grid, and its title report handler.
    virtual void TituloDesdeReja() = 0;
    virtual void RepetirInformeTitulo() = 0;
    // The back button out of the community picker: the pick ends without a report (the picker goes,
    // the work panel comes back, map clicks list centres again). False when no pick was in progress.
    bool DejarSeleccionInforme();
    // The bar's caption before the pick, given back when the pick ends.
    QString CaptionAntesDeElegir;
    // The place listing a grid double-click leaves for a title, kept to come back to: the grid, the
    // place list, the captions and the place state.
    struct ListadoGuardado {
        bool hay = false;
        VistaFP vista = VistaFP::Mapa;
        std::vector<std::pair<QString, QString>> filas;
        std::vector<int> codigos;
        QStringList lugares;
        int lugarElegido = -1;
        int filaArriba = 0, lugarArriba = 0;  // the scroll of the grid and of the place list
        QString titulo, lugar;
        bool centrosListados = false, modoLugar = false, todoFP = false, cataluna = false, madrid = false;
        int comunidad = 0, comarca = 0, zona = 0, localidad = 0;
        QString clave, grupo, nombreLugar;
    } listadoGuardado;
    void GuardarListado();
    // The listing kept by the last double-click back on the screen, in its view; false when none is kept.
    bool RestaurarListado();
    // The report's community picker PanelImp (hidden) at (x, y), `alto` pixels high, with its captions,
    // list and button.
    void CrearSelectorComunidades(int x, int y, int alto = 460);
    // The place views of the window: `lugar` the controls of every place view, `listado` those that a
    // place's listing adds (its grid and buttons).
    void DefinirVistasDeLugar(const std::vector<QWidget *> &lugar, std::initializer_list<QWidget *> listado);
    void ConectarMapas();
};

#include <functional>
class QAbstractItemView;
class QRect;
// An owner-drawn list: every row `alto` pixels high, drawn by `dibujo` (painter, row, rectangle, selected).
void PonerDelegado(QListWidget *l, int alto, std::function<void(QPainter *, int, const QRect &, bool)> dibujo);
// The list scrolls sideways as far as its widest row needs: the row's text drawn `margen` pixels from
// its left edge, in the list's font; never less than `minimo` (0: no sideways scroll unless a row needs it).
void AnchoParaFilas(QListWidget *l, int margen, int minimo = 0);
// Writes a row's text from (x, y), top-aligned on one line, cut at the row's right edge.
void Escribir(QPainter *p, int x, int y, const QRect &r, const QString &texto);
// Fills a row with the list's colours (highlight while selected) and sets the pen for its text.
void RellenarFila(QPainter *p, const QWidget *w, const QRect &r, bool seleccionado);
// Sends the pointer's release (x, y inside the view) or moves over a list to a handler.
void AlSoltarRaton(QAbstractItemView *v, std::function<void(int, int)> f);
void AlMoverRaton(QAbstractItemView *v, std::function<void(int, int)> f);
void AlMoverSobre(QWidget *w, std::function<void(int, int)> f);

// Helpers to make controls at their design places.
namespace controles_fp {
using controles::Panel;
using controles::PanelConTexto;
using controles::Boton;
using controles::Rotulo;
using controles::Lista;
// A grid of one row of 18 pixels scrolled by rows, its two columns col0 and col1 pixels wide.
QTableWidget *Rejilla(QWidget *padre, int x, int y, int w, int h, int col0, int col1);
Imagen *Dibujo(QWidget *padre, int x, int y, int w, int h, bool visible = true);
QTimer *Temporizador(QObject *padre, int ms);
} // namespace controles_fp
