#pragma once
// The FP grado superior window: the grado superior instance of the FP engine (NivelGS), with its
// start menu, the section menu of a chosen title, the statistics questions and its reports.
#include "fp/ventana_fp.h"

#include "tablas.h"

#include <QColor>
#include <QFont>

class TForm8 : public TVentanaFPMapas {
    Q_OBJECT
public:
    explicit TForm8(QWidget *padre = nullptr);

    // ---- Creation and leaving ------------------------------------------------------------------------
    // The designed height of listSelFP, restored after a report preview.
    int AlturaListaSel = 0;
    void FormCreate();
    // The entry: door 3 (the start menu with its caption) or the guide's grado superior button (the
    // start menu). Shows the window at its top.
    void Abrir(Entrada entrada);
    bool FormCloseQuery();
    void FormClose();
    void menuFP3Click();
    void MenuFP1Click();
    void MenuFP2Click();

    // ---- Sections of the chosen title ----------------------------------------------------------------
    // Builds section 1..4 of TituloSelGS in Listado and shows it in listSelFP, or appends it to the
    // report when `imprimir`.
    void MostrarSeccionTitulo(const TablaLineas &fuente, bool imprimir, int seccion);
    // Listado lines 1..n appended to the report after NumImpLineas.
    void AnadirImpresion(int n);
    void MenuFpTit2Click();
    void MenuFpTit3Click();
    void MenuFpTit4Click();
    void MenuFpTit6Click();
    void MenuFPTitEstClick();
    void ButtonEstad1Click();
    void ButtonEstad2Click();
    void ButtonEstad3Click();
    void ButtonEstadTrabajoClick() {}

    // ---- Place view and reports ------------------------------------------------------------------------
    void BotImprimirClick();
    void botTodaFPMouseUp();
    void BotInternetCMouseUp();

    QLabel *LabelFP0, *LabelFP1, *labelCentro, *labelCentro1;
    Imagen *degradeini;

    // ---- Start menu and section menu -----------------------------------------------------------------
    QFrame *PanelFP;
    BotonDegradado *MenuFP1, *MenuFP2, *MenuFP3;
    QFrame *PanelFpTit;
    BotonDegradado *MenuFpTit1, *MenuFpTit2, *MenuFpTit3, *MenuFpTit4, *MenuFpTit5, *MenuFpTit6, *MenuFPTitEst;
    QFrame *PanelEstadistica;
    QPushButton *ButtonEstad1, *ButtonEstad2, *ButtonEstad3, *ButtonEstadTrabajo;

    // ---- Work panel ------------------------------------------------------------------------------------
    QFrame *PanelSel;
    QListWidget *ListTitFP;
    BotonDegradado *botTodaFP, *BotInternetC;

    // ---- Title browsing ----------------------------------------------------------------------------------
    void ListPreFamMouseUp(int x, int y) override;
    void ListTitFPMouseUp(int x, int y);
    // The title step: the selected row of ListTitFP, or CodigoRejilla when TituloDesdeRejilla.
    void ElegirTitulo();
    // Where the title is taught: the map with the stars of its communities.
    void MenuFpTit1Click();
    void ResaltarBotonMenu(BotonDegradado *boton);
    void ListTitFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void listSelFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);

    // ---- Map views, place navigation, back button ----------------------------------------------------
    void mapaClick() override;
    void BotRetrocederFPClick() override;
    // The report of the chosen title; run again by the community picker.
    virtual void MenuFpTit5Click();

protected:
    void closeEvent(QCloseEvent *evento) override;
    void TituloDesdeReja() override;
    void RepetirInformeTitulo() override;

private:
    void Disenar();
    void DefinirVistas();
    // False while the title shown was reached from a place listing (the lists show another family).
    bool ListasDelTitulo = true;
    // The section list's font and the section menu's caption colour, as the window's style set them.
    QFont FuenteListaSel;
    QColor ColorTextoMenu;
};

extern TForm8 *Form8;
