#pragma once
// The FP basica window: the basica instance of the FP engine (NivelBasica), with its sector groups,
// the three sections of a chosen title, the by-place entry and its report.
#include "fp/ventana_fp.h"

#include <QStringList>

class QCloseEvent;

class TFIniPro : public TVentanaFP {
    Q_OBJECT
public:
    explicit TFIniPro(QWidget *padre = nullptr);

    QLabel *LabelFPIp1, *LabelAno;
    Imagen *degradeMapa2;
    QLabel *PanelSelTit0;
    QListWidget *ListSelFp;
    BotonDegradado *BotLug, *BotRequisitos, *BotAsig, *BotTra;
    QFrame *PanelSel;
    QListWidget *Listsel, *ListTitFP, *ListFPExpli;
    QFrame *PanelAyuda;

    // ---- Title browsing ----------------------------------------------------------------------------------
    void ListSelFpMouseUp(int x, int y);
    void ListSelFpMouseMove(int x, int y);
    void ListPreFamMouseUp(int x, int y) override;
    void ListTitFPMouseMove(int x, int y);
    void ListTitFPMouseUp(int x, int y);
    void ListSelFpDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void ListTitFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void ListselDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    // The by-place entry, also run by a sector group without families.
    virtual void BotLugClick();

    // ---- Creation, sections of the chosen title, report, close (fipro.cpp) ------------------------------
    // Styles the window and loads the basica tables; run once by the window's creation step.
    void FormCreate();
    void BotRequisitosClick();
    void botAsigClick();
    void BotTraClick();
    void BotImprimirClick();
    // The close request: one step back, then the window gives way to the main window (when the step
    // has not already left it). The close goes ahead.
    void FormCloseQuery();
    // The entry: door 6 (which also starts the shared help step counter again) or the guide's FP
    // básica button. The sector list of a fresh opening, with nothing left over from the previous
    // visit, at the window's top.
    void Abrir(Entrada entrada);
    // The fresh opening that the entry sets.
    void PrepararApertura();

    // ---- Map views, place navigation, back button ----------------------------------------------------
    void mapaClick() override;
    void BotRetrocederFPClick() override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Disenar();
    void DefinirVistas();
    void ConectarBotones();
    // One step back; true when the step left the window (the guide or the main window shows).
    bool PasoAtras();
    // The by-place view entered by a sector group without families, and the sector list's highlight
    // (row, -1 for none) and fixed selection before that click.
    bool SectorDeLugar = false;
    int SectorAntesDeLugar = -1;
    bool SeleccionFijaAntesDeLugar = false;
    // The captions of the map by place as its entry shows them, with no hover label left.
    void MostrarMapaPorLugar();
    // Lines of a section on screen (Listsel) or appended to the report.
    void MostrarSeccion(const QString &titulo, const QStringList &lineas, bool alPrincipio);
};

// The basica tables of the window's creation, in their order: "datlugbasphp", "fpba", "asignaba",
// the sector groups ("familias" lines 40..48), the family headers, and "lu2" into LugaresBasica.
void CargarDatosBasica();
// Column 45 of LugaresBasica blanked from the first line of key "8" to the line before the first line
// of key "D" (nothing when either is missing).
void BlanquearZonasBasica();
// The lines of TextosInforma whose first two characters are `codigo`, each from its third character
// cut to AnchoLista characters.
QStringList LineasInforma(const char *codigo);

extern TFIniPro *FIniPro;
