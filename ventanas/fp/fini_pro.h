#pragma once
// The FP basica window: the basica instance of the FP engine (NivelBasica), with its sector groups,
// the three sections of a chosen title, the by-place entry and its report.
#include "fp/ventana_fp.h"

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
    virtual void BotLugClick() {}

    // ---- Map views, place navigation, back button ----------------------------------------------------
    void mapaClick() override;
    void BotRetrocederFPClick() override;

private:
    void Disenar();
};

extern TFIniPro *FIniPro;
