#pragma once
// The FP grado superior window: the grado superior instance of the FP engine (NivelGS), with its
// start menu, the section menu of a chosen title, the statistics questions and its reports.
#include "fp/ventana_fp.h"

class TForm8 : public TVentanaFPMapas {
    Q_OBJECT
public:
    explicit TForm8(QWidget *padre = nullptr);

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
    // The report of the chosen title (the window's own Part); run again by the picker.
    virtual void MenuFpTit5Click() {}

protected:
    void TituloDesdeReja() override;
    void RepetirInformeTitulo() override;

private:
    void Disenar();
};

extern TForm8 *Form8;
