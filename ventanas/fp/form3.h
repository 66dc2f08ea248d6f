#pragma once
// The FP grado medio window: the grado medio instance of the FP engine (NivelGM), with its start
// menu, title sections, all-levels toggle, report and interest questionnaire.
#include "fp/ventana_fp.h"

class QListWidget;
class QToolButton;

class TForm3 : public TVentanaFPMapas {
    Q_OBJECT
public:
    explicit TForm3(QWidget *padre = nullptr);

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
    virtual void BotImprimirClick() {}

protected:
    void TituloDesdeReja() override;
    void RepetirInformeTitulo() override { BotImprimirClick(); }

private:
    void Disenar();
};

extern TForm3 *Form3;
