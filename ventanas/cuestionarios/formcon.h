#pragma once
// The advice test: the student ticks, in two check lists, the qualities and the interests that
// describe him or her; for each of the 12 study itineraries an index from 0 to about 10 says how
// well the ticks match the items the itinerary asks for. The window ranks the itineraries with an
// icon each, lists the degrees and FP grado superior titles of one on a double click, averages the
// two tests, and prints or saves a report with the three rankings and the studies of the three
// best itineraries. A balloon with the walking figure explains each step.
//
// Screens: menu (four buttons) -> a test (its menu button, its check list, VerResul) -> its
// ranking (grid, revisa, acabarCua) <-> the detail of an itinerary; menu -> the mean's ranking
// (grid, acabarCua, ImpResul, grabar) <-> the detail. acabarCua returns to the menu. Each screen is a
// view of the window's view table (`vistas`) and shows only its own controls; the menu puts the
// balloon of the step before away, and no screen keeps the grid's hover note.
//
// The window keeps its rankings, its row -> itinerary map, its mean lines and its detail lines in
// tables of its own: the degrees window's grids rewrite the shared ones, and a visit there between
// a ranking and its detail or report must not change what this window shows or prints.
#include "comun/origen.h"
#include "comun/vistas.h"
#include "tablas.h"

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <vector>

class PasoAnimado;
class BotonDegradado;
class Imagen;
class QFrame;
class QLabel;
class QPainter;
class QPushButton;
class QTableWidget;
class QTimer;

// ---- Tables of the advice test ---------------------------------------------------------------
constexpr int MaxItemsConsejo = 1100;
constexpr int MaxItinerariosConsejo = 12;
using MarcasConsejo = TablaFija<bool, 1, MaxItemsConsejo>;
using ResultadosConsejo = TablaFija<double, 1, MaxItinerariosConsejo>;
using LineasConsejo = TablaFija<Corta<60>, 1, MaxItinerariosConsejo>;
using FilasConsejo = TablaFija<std::int32_t, 1, MaxItinerariosConsejo>;

// Lines of "cualidad" and "interes" (Cualidades, Intereses live in the data layer).
extern int NumCualidades, NumIntereses;

// Which test is on screen; whether each check list was filled since the last restart.
extern bool ModoCualidades, ModoIntereses, CualidadesPreparadas, InteresesPreparadas;
// The ticks, copied when results are asked for.
extern MarcasConsejo MarcasCualidades, MarcasIntereses;
// The index of each itinerary for the last computed test, in itinerary order.
extern ResultadosConsejo ResultadoCualidades, ResultadoIntereses;
// The ranked result lines of each test and of the mean.
extern LineasConsejo LineasCualidades, LineasIntereses, LineasMedia;
// Forgets the ticks, indices and ranked lines of both tests and of the mean.
void OlvidarResultadosConsejo();
// The itinerary of each row of the last ranking shown.
extern FilasConsejo IndiceFilaConsejo;
// The last ranking shown stands on at least one tick (of its test, or of either test for the mean):
// only then are its first three itineraries the student's best, whose studies the report lists.
extern bool RankingConMarcas;
// The lines of the detail list (the studies of one itinerary).
extern QStringList LineasDetalleConsejo;
// The student's name last entered for this window's report; emptied at every showing.
extern QString NombreConsejo;
// The report is being built for saving, not printing.
extern bool GrabandoInforme;
// One-shot flags of the check lists: a click on the box itself; a key press.
extern bool ClicCasilla, TeclaLista;

// ---- Computation -------------------------------------------------------------------------------
// Weight of a quality: 2 for items 2, 5, 8, 9, 10, 11, 12, 36 and 80; 3 for 3, 6 and 7; else 0.
int PesosCualidad(int item);
// The chosen items of a test: every ticked item 1..n in increasing order; in the qualities test a
// ticked item also brings in the lower items of its graded scale that are not ticked, right after
// it (6 -> 5, 4; 5 -> 4; 3 -> 2, 1; 2 -> 1), so an item may come twice.
std::vector<int> ItemsElegidos(const MarcasConsejo &marcas, int n, bool cualidades);
// The index of one itinerary row ([0] = count n, [1..n] = items): 10 x points / (n + extra), with
// points starting at 0.01. 0.0 when n + extra is 0.
double IndiceItinerario(const TablaFija<std::uint8_t, 0, 50> &fila, const std::vector<int> &elegidos,
                        bool cualidades);
// A name and an index as one line of at most `ancho` + 7 bytes: the name cut or filled with blanks to
// `ancho` characters (fewer blanks when accented letters would need more than `ancho` + 3 bytes;
// the name itself is cut at a character boundary only beyond that), then the index in at least 4
// characters.
QString LineaIndice(const QString &nombre, int ancho, double indice);
// Splits a result line into its name part and its index (the last 4 characters or more).
void PartirLineaIndice(const QString &linea, QString &nombre, QString &indice);
// The index of every itinerary 1..NumItinerarios (at most 12) for a test, into `resultado`, and
// its result line into `lineas` (the name padded with 15 blanks, AnchoListaCorta - 2 characters).
void CalcularConsejo(const TablaCuestionario &filas, int n, const MarcasConsejo &marcas, bool cualidades,
                     ResultadosConsejo &resultado, LineasConsejo &lineas);
// Ranks the NumItinerarios lines by their values, highest first (on the values themselves, not on
// what one decimal shows); equal values keep their order. IndiceFilaConsejo gets the itinerary of
// each ranked line. The values are not changed.
void OrdenarConsejo(LineasConsejo &lineas, const ResultadosConsejo &valores);
// Some item 1..n is ticked.
bool HayMarcas(const MarcasConsejo &marcas, int n);
// The values a test's ranking is made on: its indexes, or all 0 (the itinerary order) when nothing
// of items 1..n is ticked.
ResultadosConsejo ValoresParaOrdenar(const ResultadosConsejo &resultado, const MarcasConsejo &marcas, int n);
// The icon of ImageListIconos for an itinerary 1..12, the icon of the same study area in the ESO
// questionnaire's results (IconoArea); -1 when it has none.
int IconoItinerario(int itinerario);

// A check list that says how each change came: a tick changed by a mouse click on the box, a key
// press, and the click that the list reports after a mouse click on a row or after every key press
// it handled (as a list box reports keyboard selection).
class ListaMarcas : public QListWidget {
    Q_OBJECT
public:
    explicit ListaMarcas(QWidget *padre = nullptr);
    bool Marcado(int fila) const;

signals:
    void clicCasilla();
    void teclaPulsada();
    void clicFila();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool soltando_ = false;
    bool clicado_ = false;
    bool casilla_ = false;
};

enum class VistaCon {
    Menu, TestCua, TestInt, RankingCua, RankingInt, DetalleCua, DetalleInt, Media, DetalleMedia,
    MediaGrabada  // the average's ranking once saved to a file: its list goes, its buttons stay
};

class TFormCon : public QWidget {
    Q_OBJECT
public:
    explicit TFormCon(QWidget *padre = nullptr);

    // ---- Frame -----------------------------------------------------------------------------
    Imagen *degradecon, *TilArr, *TilIzqC, *TilDerC;
    QLabel *labelCentro1, *labelCentro;

    // ---- Menu and balloon --------------------------------------------------------------------
    QFrame *PanelMenuCon;
    BotonDegradado *Menucua, *MenuGus, *MenuMedia, *MenuRetroCon;
    QFrame *payuda;
    QLabel *LabelAyu1, *LabelAyu2, *LabelAyu3, *LabelAyu4, *LabelAyu5, *LabelAyu6, *LabelAyu7, *LabelAyu8;
    Imagen *chica;

    // ---- Lists and results -------------------------------------------------------------------
    QFrame *PanelListCon;
    QLabel *PanelResCon;
    ListaMarcas *ListCua, *Listint;
    QTableWidget *ListResul;
    QListWidget *ListCarreras;
    QPushButton *VerResul, *revisa, *acabarCua, *ImpResul, *grabar;
    QLabel *LabelAviso;

    QTimer *TimerAyuda;
    // The balloon's typing (TimerAyuda): a new balloon first completes the one under way.
    PasoAnimado *GloboAyuda = nullptr;

    // The window's screens and the controls of each.
    Vistas<VistaCon> vistas;
    // Where the way out leads: set by the entry, cleared by every way out.
    Origen origen;

    // The entry: door 8 or the guide's qualities-and-interests button; shows the window at its top.
    void Abrir(Entrada entrada);

    // The eight balloon labels in order.
    QLabel *EtiquetaAyuda(int n) const;

    // ---- Handlers ----------------------------------------------------------------------------
    void FormCreate();
    void FormShow();
    // The question whether a new student starts again, asked once the window has been painted.
    void PreguntarEmpezarDeNuevo();
    bool FormCloseQuery();
    void FormClose();
    void MenucuaClick();
    void MenuGusClick();
    void MenuMediaClick();
    void MenuRetroConClick();
    void ListCuaClick();
    void ListCuaClickCheck();
    void ListCuaKeyDown();
    void ListintClick();
    void ListintClickCheck();
    void ListintKeyDown();
    void VerResulClick();
    void ListResulDrawCell(QPainter *p, int columna, int fila, const QRect &r);
    void ListResulClick();
    void ListResulMouseMove(int y);
    void PanelListConMouseMove();
    void degradeconMouseMove();
    void ListCarrerasClick();
    void revisaClick();
    void acabarCuaClick();
    void ImpResulClick();
    void grabarClick();
    void TimerAyudaTimer();

    // ---- Routines ----------------------------------------------------------------------------
    void MarcarBoton(BotonDegradado *boton);
    void SeleccionarAyudaConsejo(int codigo);
    void ReiniciarAyudaConsejo(int codigo);
    // Lines 0..50 of the report: the title with the name, the three rankings, lines 3, 19 and 35 bold.
    void RankingsInforme(const QString &nombre);
    // Builds the report in ImpLineas and, when printing, prints it. `abandono` is set when the name
    // prompt or the print dialog is refused.
    void InformeConsejo(bool &abandono);
    // Writes ImpLineas[1..NumImpLineas] to the file; false when it could not be written (reported).
    bool GrabarInforme(const QString &fichero);
    // The detail lines of an itinerary (the double click's list).
    static QStringList DetalleItinerario(int itinerario);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Disenar();
    void EmpezarTest(bool cualidades);
    void ClicLista(ListaMarcas *lista);
    void MostrarRanking(const LineasConsejo &lineas);
    // Shows view `v`; the menu also puts the balloon away.
    void MostrarVista(VistaCon v);
    // Shows or puts away the help balloon, which the window keeps track of (it is not a view's).
    void MostrarAyuda(bool mostrar);
    bool ayudaMostrada_ = false;
    // From the detail of an itinerary back to the ranking it came from; false when no detail is shown.
    bool CerrarDetalle();
    // Report lines of the studies of the three best itineraries, after line `i` (from line 0, the
    // title, when `i` is 0).
    void DetallesInforme(int &i);
};

extern TFormCon *FormCon;
