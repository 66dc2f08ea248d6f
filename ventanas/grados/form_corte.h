#pragma once
// The cut-off and weighting window, opened over the degrees window by the detail buttons of a
// degree. Two panels fill it over a gradient from white to dark green:
// - PanelCorte: the degrees whose cut-off mark reaches a threshold at one university at least (grid
//   L: the degree, how many universities reach it and, in brackets, how many publish a mark); a
//   click on a degree lists those universities with their marks (grid listCalc).
// - PanelPonderacion: the PDF documents of the data folder's "pdf" folder, one per university, with
//   the weighting of Bachillerato subjects; a double-click opens one.
#include "comun/vistas.h"
#include "tablas.h"

#include <QWidget>

#include <cstdint>

class Imagen;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// Rows of grid L and universities per row: for row r (1-based), entry 0 is the number h of
// universities at or above the threshold and entries 1..h their university numbers and marks
// (in tenths).
constexpr int MaxFilasCorte = 300;
constexpr int MaxUnivCorte = 80;
using FilaCorte = TablaFija<std::int32_t, 0, MaxUnivCorte>;
extern TablaFija<FilaCorte, 1, MaxFilasCorte> UnivCorteAlto, NotaCorteAlta;

// The marks of the threshold buttons, in tenths.
constexpr int UmbralCorte6 = 60, UmbralCorte7 = 80, UmbralCorte8 = 100;

class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget *padre = nullptr);

    // ---- Cut-off marks ---------------------------------------------------------------------
    QFrame *PanelCorte;
    Imagen *Imagecorte;
    QLabel *LabelCorteSelecti, *LabelCorte1, *LabelCorte2, *LabelCorte3, *LabelTotal, *LabelMasde;
    QPushButton *Buttoncorte6, *Buttoncorte7, *ButtonCorte8, *BotCerrar3;
    QTableWidget *L, *listCalc;

    // ---- Weighting of subjects ---------------------------------------------------------------
    QFrame *PanelPonderacion;
    Imagen *ImagePonderacion;
    QLabel *LabelUnis, *LabelPondera1;
    QListWidget *ListUnis;
    QPushButton *Botcerrar4;

    void FormCreate();
    // The window's views: the cut-off panel (empty, with the degrees that reach a threshold, with
    // the universities of one of them) and the weighting panel; none once a close button left.
    enum class Vista { Ninguna, Corte, CorteGrados, CorteUniversidades, Ponderacion };
    Vistas<Vista> vistas;
    void MostrarCorte();
    void MostrarPonderacion();
    void Buttoncorte6Click();
    void Buttoncorte7Click();
    void ButtonCorte8Click();
    // Lists in L the degrees with a university at or above the threshold (a mark in tenths).
    void ListarNotasCorte(int umbral);
    // A click on either grid: the universities of L's current row into listCalc.
    void LClick();
    // The names of the PDF files of the folder into ListUnis, sorted.
    void ListarPDF(const QString &carpeta);
    void ListUnisDblClick();
    void BotCerrar3Click();
    void Botcerrar4Click();

protected:
    // The close box only hides the window.
    void closeEvent(QCloseEvent *evento) override;

private:
    void Disenar();
    void BotonUmbral(QPushButton *boton, int umbral);
    // Hides the window; the degrees window beneath shows its degree again.
    void Cerrar();
    // The cut-off panel as the student left it, for its next opening.
    Vista corte_ = Vista::Corte;
};

extern TForm6 *Form6;

// A university count of grid L: the number of universities that reach the threshold and, in
// brackets, the number that publish a mark, each in 2 characters (3 of 12: " 3  (12)").
QString TextoCuentaCorte(int alcanzan, int conNota);
