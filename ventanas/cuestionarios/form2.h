#pragma once
// The itineraries window: the menu of the ESO questionnaire (full test, short test, grado medio
// questionnaire), the LOMCE button, the three-column answer grid and the help balloon that types
// short instructions. Its creation also loads the grado medio tables that the FP grado medio,
// professions and catalogue windows read (datos_cuestionarios.h).
//
// Who changes what: the openers (main window doors 4 and 9, the guide) set which menu buttons are
// visible before or after showing the window; everything else is this window's business. Leaving the
// window keeps its state for the rest of the run.
#include "comun/origen.h"
#include "comun/vistas.h"

#include <QWidget>

class PasoAnimado;
class BotonDegradado;
class Imagen;
class QFrame;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;

// The views of the window. The menu panel's own buttons are the openers' business and belong to no
// view; the frame, the school year and the centre's name show in every view.
enum class VistaIti {
    Menu,                 // the menu
    SubMenu,              // the menu with the three tests beside it
    Cuestionario,         // the answer grid, the menu with its questionnaire button off, the balloon
    ResultadosCortos,     // the short test's messages and the arrow on
    ResultadosCompletos,  // the full test's ranking, printing and saving
    SinContestar,         // a test with no question of the ranked areas answered: it says so, offers nothing
    Detalle,              // the full test's results with an area's detail over them
};

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget *padre = nullptr);

    // ---- Frame and background ----------------------------------------------------------------
    Imagen *TilArr, *TilIzq, *TilDer;
    QFrame *PanelItiner;
    Imagen *degradeIti;
    QLabel *LabelAno, *LabelNom;
    // The help balloon: its eight lines come before the picture among its controls.
    QFrame *payuda;
    QLabel *LabelAyu1, *LabelAyu2, *LabelAyu3, *LabelAyu4, *LabelAyu5, *LabelAyu6, *LabelAyu7, *LabelAyu8;
    Imagen *chica;
    QLabel *LabelAviso;

    // ---- Menu and sub-menu -------------------------------------------------------------------
    QFrame *PanelMenu;
    BotonDegradado *botCuestio, *BotLOMCE, *BitAcabarLogse;
    QFrame *PanelMenu2;
    BotonDegradado *BotCuestio1, *BotCuestio2, *BotCuestio3;

    // ---- Questionnaire -----------------------------------------------------------------------
    QFrame *PanelCuestio;
    // Header = grid row 0; grid row q (question q) is table row q - 1.
    QTableWidget *Gcuestio;
    QListWidget *ListresCues;
    QPushButton *BotResCues, *AcabarCues, *ImpResul, *grabar;
    QToolButton *BotContinuar;

    // ---- Area detail -------------------------------------------------------------------------
    QFrame *PanelCar;
    QListWidget *ListCar;
    QPushButton *BotCerrar, *BotImpTit;

    QTimer *TimerAyuda;
    // The balloon's typing (TimerAyuda): a new balloon first completes the one under way.
    PasoAnimado *GloboAyuda = nullptr;

    // What each view shows; the window shows a view only through it, and goes back through it.
    Vistas<VistaIti> vistas;

    // ---- Handlers ----------------------------------------------------------------------------
    void FormCreate();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();
    void FormKeyDown(int tecla);
    void FormClick();
    void botCuestioClick();
    void BotCuestio1Click();
    void BotCuestio2Click();
    void BotCuestio3Click();
    void BotLOMCEClick();
    void BitAcabarLogseClick();
    void GcuestioClick();
    void GcuestioKeyPress(char tecla);
    void acabarCuesClick();
    void BotContinuarClick();
    void degradeItiMouseMove();
    void ListCarClick();
    void BotCerrarMouseUp();
    void TimerAyudaTimer();
    // Results, area detail, printing and saving (form2_resultados.cpp).
    void BotResCuesClick();
    void ListresCuesDrawItem(QPainter &p, int indice, const QRect &r, bool seleccionado);
    void ListresCuesMouseMove(int y);
    void ListresCuesClick();
    void ImpResulClick();
    void grabarClick();
    void BotImpTitMouseUp();
    // Called by the guide right after it shows this window.
    void BotItinerariosClick();

    // The ways into the window: door 4 (the menu with the LOMCE diagram), door 9 (the menu with the
    // questionnaires), the guide's itineraries buttons (the menu as the last visit left it) and the
    // guide's Bachillerato button (the questionnaires added to it).
    enum class Entrada { PuertaLomce, PuertaCuestionario, GuiaItinerarios, GuiaBachillerato };
    // Sets the menu and the way out for the entry and shows the window at its top.
    void Abrir(Entrada entrada);
    // Which buttons the menu shows: the questionnaires, the LOMCE diagram, the way out. A test under
    // way leaves only the (disabled) questionnaires button.
    struct Menu {
        bool cuestionario = true, lomce = true, acabar = true;
    };
    const Menu &MenuActual() const { return menu_; }
    // Shows the buttons of `m` and lays the menu out: the shown buttons together, the panel ending
    // under the last one, the sub-menu beside the questionnaires button.
    void PonerMenu(const Menu &m);
    // Where the way out leads: set by the entry, cleared by every way out.
    Origen origen;

    // ---- Routines ----------------------------------------------------------------------------
    // Window placement, colours, the per-language loads and the captions.
    void CargarDatosCuestionarios();
    // Back to the menu; the grid and its answers stay.
    void CerrarCuestionario();
    void SeleccionarAyuda(int codigo);
    void ReiniciarAyuda(int codigo);
    // Prepares the grid for the test just chosen (asks whether to restart a closed one).
    void MostrarCuestionario();
    // The balloon emptied, the one under way completed first.
    void VaciarAyuda();
    // Builds the results report in ImpLineas (the student's name as its title, an empty line, the
    // result lines) with its bold lines; n is its last line. False, n = 0, while no test is started.
    bool PrepararImpresion(int &n);
    // The balloon's controls in their order (eight labels, then the picture).
    QList<QWidget *> ControlesAyuda() const;
    // Rows of the grid that hold a question of the current grid.
    int FilasLlenas() const { return filasLlenas_; }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Disenar();
    // MostrarCuestionario from its balloon on, once any restart question is answered.
    void SeguirCuestionario();
    void DefinirVistas();
    // Changes of view: a fresh start at `v` (the way back forgotten), a step to `v` that can be gone
    // back from, and that step back. The hover notice belongs to no view and goes with each change.
    void EmpezarEn(VistaIti v);
    void IrA(VistaIti v);
    void VolverAtras();
    // The view shows the ranked areas of a full test (the hover notice and the detail react to them).
    bool ConAreas() const;
    void LlenarFila(int q);

    // Shows where the student came from (the guide or the main window) and hides this window.
    void VolverAlOrigen();
    // Fills the result list with the result lines 1..n in its fixed-pitch font of size AjusteFuente + puntos.
    void LlenarResultados(int n, int puntos);
    // The rounded frame over the first lines while the list shows its first line at the top.
    void DibujarMarcoResultados(QPainter &p);
    int filasLlenas_ = 0;
    Menu menu_;
};

extern TForm2 *Form2;
