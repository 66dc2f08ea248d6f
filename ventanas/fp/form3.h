#pragma once
// The FP grado medio window: the grado medio instance of the FP engine (NivelGM), with its start
// menu, title sections, all-levels toggle, report and interest questionnaire.
#include "datos_cuestionarios.h"
#include "fp/ventana_fp.h"
#include "tablas.h"

#include <QPointer>

#include <cstdint>

class QCloseEvent;
class QListWidget;
class QShowEvent;
class QToolButton;

// ---- The interest questionnaire's state (program-wide) -------------------------------------------------
extern bool FaseActividadesGM, FaseTitulosGM, TituloCuesVisible;
// Chosen statements as code digits (1..9, 0 for the tenth).
extern TablaFija<std::uint8_t, 1, 10> EnunciadosElegidos;
extern int NumEnunciadosElegidos;
// Activity (line of CuestionarioGM) of each checklist row; two rows an activity at most.
constexpr int MaxFilasActividad = 2 * MaxItemsGM;
extern TablaFija<std::int32_t, 1, MaxFilasActividad> ActividadFila;
extern TablaFija<bool, 0, 1100> MarcaFilaGM;
extern bool TeclaGM2, ClicCasillaGM2;
extern int PasoReduce;
// The report's length at the end of its statements part (kept by step 1 to 2).
extern int FinEnunciadosGM;
// The centres blocks in the report since step 3 began: each one's "Título elegido" heading is a bold
// entry, from entry 4 on.
extern int BloquesCentrosGM;

// The icon of ImageListIconos for statement row 0..11.
int IconoFamiliaCues(int fila);
// The codes of the requirement lines of grado medio title t ("13", "22", "23").
QString CodigoRequisitosGM(int t);

// The ways into the window: door 5, the guide's grado medio button (with the animated entry), and
// the itineraries window's grado medio questionnaire.
enum class EntradaGM { Puerta, Guia, Itinerarios };

// Whether the window plays its animated entry (the start menu hidden, the by-title button sliding in)
// when it is next shown.
extern bool EntradaAnimadaGM;

class TForm3 : public TVentanaFPMapas {
    Q_OBJECT
public:
    explicit TForm3(QWidget *padre = nullptr);
    ~TForm3() override;

    // ---- Creation, entries, start menu, leaving ------------------------------------------------------------
    void FormCreate();
    // The entry: sets the window up for the way it is opened, its way out, and shows it. From the
    // itineraries window (`itinerarios`) it opens on the questionnaire over that window; the way out
    // returns there (or to the guide while the student goes through the program from it).
    void Abrir(EntradaGM entrada, QWidget *itinerarios = nullptr);
    // Runs when the window is shown (not when it gets the focus back from a dialog or another program).
    void FormActivate();
    void heliTimer();
    void botTit2Click();
    void botLug2Click();
    void botSalirClick();
    // Stops the window's timers, then the exit question; true when the program is to end.
    bool FormCloseQuery();
    void FormClose();
    void FormMouseMove();

    // ---- A title's sections, all levels, the report -------------------------------------------------------
    void BotRequisitosClick();
    void BotPuestoClick();
    void botAsigClick();
    void BotTodoFPClick();

    // ---- Interest questionnaire ---------------------------------------------------------------------------
    void AbrirCuestionario();
    void TimerAyuTimer();
    void ListGMMouseUp(int x, int y);
    void BitFleGMdeClick();
    void BitFleGMizClick();
    void ListGM2KeyDown();
    void ListGM2ClickCheck();
    void ListGM2Click();
    void TimerReduceTimer();
    void ListPequeClick(int x, int y);
    void ListGMDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void ListPequeDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void BotImprimirCuesGMClick();
    void BotSalirCuesClick();

    // Button slide state and the designed height of listSelFP.
    int TicksHeli = 0, FaseHeli = 1, DesvioHeli = 0;
    // Where the by-title button's slide ends: its place in the start menu.
    static constexpr int XBotTit2 = 240, YBotTit2 = 130;
    int AlturaListaSelGM = 0;

    // ---- Start menu, titles, frame -----------------------------------------------------------------
    BotonDegradado *botTit2, *botLug2, *botSalir;
    QLabel *LabelFP, *LabelFP1, *LabelFPGM, *LabelFPGM1;
    Imagen *degradeMapa2;

    // ---- Work panel ------------------------------------------------------------------------------------
    QFrame *PanelSelec;
    QListWidget *ListTit;
    BotonDegradado *botRequisitos, *BotPuesto, *botAsig, *BotTodoFP;

    // ---- Interest questionnaire ------------------------------------------------------------------------
    QListWidget *ListGM, *ListGM2, *ListPeque;
    QToolButton *BitFleGMde, *BitFleGMiz;
    BotonDegradado *BotSalirCues, *BotImprimirCuesGM;
    QLabel *LabAyuGM, *LabelPeque;
    Imagen *HeliPeque;

    QTimer *heli, *TimerAyu, *TimerReduce, *piloto, *TimerVuela;

    // ---- Title browsing ----------------------------------------------------------------------------------
    void ListPreFamMouseUp(int x, int y) override;
    void BotRetroFamiClick();
    // A title picked in ListTit at (x, y); TituloDesdeRejilla and TituloDesdeCuestionario are honoured.
    void ListTitMouseUp(int x, int y);
    void ListTitDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void listSelFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void TrasListarCentrosTitulo(int filas) override;

    // ---- Map views, place navigation, back button ----------------------------------------------------
    void mapaClick() override;
    void BotRetrocederFPClick() override;
    // The report of the chosen title or place (the window's own Part); run again by the picker.
    virtual void BotImprimirClick();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void TituloDesdeReja() override;
    void RepetirInformeTitulo() override { BotImprimirClick(); }

private:
    void Disenar();
    void DefinirVistas();
    void Conectar();
    void ConectarCuestionario();
    // Shows a section's lines in listSelFP (caption, header marker) or appends them to the report.
    void MostrarSeccion(const QStringList &lineas, const QString &titulo, int marca);
    // The map of Spain by place as the by-place entry shows it: the caption bar of the levels, an empty
    // grid, the all-levels toggle off.
    void MostrarMapaPorLugar();
    // The by-title button at its place in the start menu, its slide over (a slide cut short by a
    // press leaves it wherever it was).
    void BotonPorTituloEnSuSitio();
    void RellenarEnunciados();
    void SeleccionarDesdeMarcas();
    void MostrarTituloCuestionario(int fila);
    void ParaReduccion();
    // The itineraries window that opened the questionnaire; it goes with this window.
    QPointer<QWidget> itinerarios_;
};

extern TForm3 *Form3;
