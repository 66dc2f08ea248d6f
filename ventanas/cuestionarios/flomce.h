#pragma once
// The LOMCE window: the pathways of the school system under the LOMCE law, drawn as a diagram in
// the panel Paneliti and revealed in ten steps (0..9) with the two arrows; the list ListExplica
// beside it explains the step. Each of the 40 picture buttons of the diagram opens an explanation
// in the unrolling panel PanelEx, and BitImplanta shows there the calendar in which the law took
// effect. Every text comes from the reference texts "informa_l" and "materias_l" (TextosInforma,
// TextosMaterias) and the interface texts.
//
// The 40 diagram buttons are one table (BotonesLomce): its order is the order in which they are
// made, the order of their hints (line i of TextosInforma for button i) and where each one's
// explanation is written.
#include "comun/despliegue.h"
#include "comun/vistas.h"
#include "tablas.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>

class Imagen;
class QFrame;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;

// ---- Program-wide state of the diagram ---------------------------------------------------------
extern int PasoActual;         // the step shown, 0..9
extern int UltimoPaso;         // 9
extern int ContParpadeoLomce;  // ticks of TimerPar since the last step change
extern int ContFlecha;         // ticks of Timerfle since the program started (never reset)
// Hints of the diagram buttons: entry i (1..40) is line i of TextosInforma from its 4th character,
// trimmed; entries 41..50 stay empty.
extern TablaFija<QString, 1, 50> TextosBoton;
extern QString TextoContinuar;  // line 44 of TextosInforma
extern QString TituloMaterias;  // line 45 of TextosInforma

class TFlomce;

// Where a diagram button's explanation comes from.
enum class FuenteExplicacion { Informa, Materias };

struct BotonLomce {
    const char *nombre;
    QToolButton *TFlomce::*miembro;
    FuenteExplicacion fuente;
    int codigo1;
    int codigo2;  // Materias only: a second code after an empty row (0: none)
    int x, y, ancho, alto;  // place in Paneliti
    const char *dibujo;     // picture (file name under the window's pictures)
};
extern const std::array<BotonLomce, 40> BotonesLomce;

// The rows of a reference text whose first two characters are the code (written as two characters,
// " 5", "50"), each from its 3rd character, cut to AnchoLista characters.
QStringList FilasCodigo(const TablaTextos100 &tabla, int cuenta, int codigo);
// Line n of a reference text from its 4th character, trimmed (the positional lines 1..53).
QString LineaPosicional(const TablaTextos100 &tabla, int cuenta, int n);

class TFlomce : public QWidget {
    Q_OBJECT
public:
    explicit TFlomce(QWidget *padre = nullptr);

    // ---- Left side ---------------------------------------------------------------------------
    Imagen *degradeIti;
    QLabel *LabelLOMCE, *LabelFle;
    QToolButton *BitFleIz, *BitFleDe, *BitRetro;
    QListWidget *ListExplica;

    // ---- The diagram -------------------------------------------------------------------------
    QFrame *Paneliti;
    std::array<QWidget *, 15> PaintBox{};  // PaintBox[1..14], the boxes of the stages
    std::array<QWidget *, 9> Shape{};      // Shape[1..8], the red lines
    Imagen *ImageMuro1, *ImageMuro2;
    QLabel *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label25, *Label26, *Label29, *Label30,
        *LabelEnsAca, *LabelEnsApli, *LabelMej1, *LabelMej2, *LabelFPB1, *LabelFPB2, *LabelEva1, *LabelEva2,
        *LabelFPGM, *LabelFPGS, *LabelBach1, *LabelBach2, *LabelBach3;
    std::array<QLabel *, 7> LabelIti{};  // LabelIti[1..6], the university branches
    QToolButton *BitESO1, *BitESO2, *BitESO3, *BitESO4, *BitMej1, *BitMej2, *BitBas1, *BitBas2, *BitBas3,
        *BitBas4, *BitBas5, *BitFleESO1, *BitFleESO2, *BitFleDejar, *BitGM1, *BitGM2, *BitFleFP, *BitFleGM,
        *BitEva1, *BitEva2, *BitFleSel, *BitSal1, *BitCie1, *BitSoc1, *BitArt1, *BitIng1, *BitHu1, *BitArt2,
        *BitHu2, *BitSoc2, *BitIng2, *BitSal2, *BitCie2, *BitGS, *BitArt3, *BitHu3, *BitSoc3, *BitIng3, *BitSal3,
        *BitCie3;
    QToolButton *BitImplanta;

    // ---- The explanation panel ---------------------------------------------------------------
    QFrame *PanelEx;
    QListWidget *ListBit;
    QTableWidget *grid;
    QPushButton *BotCerrar;

    QTimer *TimerPar, *Timerfle, *TimerSlide;
    EstadoDespliegue Despliegue;

    // ---- Views -------------------------------------------------------------------------------
    // The diagram as revealed so far: view s (0..9) holds what steps 0..s have shown (going back
    // hides nothing); view 9 is the whole diagram. The current view is the furthest step revealed.
    Vistas<int> diagrama;
    // The explanation panel: closed, with a diagram button's explanation, or with the calendar.
    enum class Explicacion { Ninguna, Lista, Calendario };
    Vistas<Explicacion> explicacion;

    // ---- Handlers ----------------------------------------------------------------------------
    void FormCreate();
    void FormActivate();
    void BitRetroClick();
    void BitFleDeClick();
    void BitFleIzClick();
    void TimerParTimer();
    void TimerfleTimer();
    // The handler of the 40 diagram buttons: the explanation of `boton`.
    void BitFleESO1Click(QToolButton *boton);
    void BitImplantaClick();
    void BotCerrarClick();
    void ListExplicaDrawItem(QListWidget *lista, QPainter *p, int indice, const QRect &r, bool seleccionado);
    void gridDrawCell(QPainter *p, int fila, int columna, const QRect &r, bool seleccionada);
    void PaintBoxPaint(QWidget *caja, QPainter &p);
    void TimerSlideTimer();

    // ---- Operations --------------------------------------------------------------------------
    void MostrarPasoLomce(int codigo);
    void PasoLomce(int paso);
    void ExplicarInforma(int codigo);
    void ExplicarMaterias(int codigo1, int codigo2);
    void DesplegarPanel(QWidget *panel, int modo);

    // The elements that step s (1..8) reveals: steps 1..5 make them blink, 6..8 show them.
    const QList<QWidget *> &ElementosPaso(int paso) const { return elementos_[paso]; }

protected:
    void showEvent(QShowEvent *e) override;
    // The close box goes back as the back button does.
    void closeEvent(QCloseEvent *e) override;

private:
    void Disenar();
    void DisenarDiagrama();
    void ParpadeoFinal();
    void AcabarParpadeo();
    std::array<QList<QWidget *>, 10> elementos_;
    // The view of the diagram when the current step's blinking began: the step's elements blink
    // turned over from how it showed them, and what else the step reveals waits for the end.
    int antesParpadeo_ = 0;
    bool parpadeoEncendido_ = false;  // blink phase: the elements are turned over
    bool ayudaFlechaVisible_ = true;  // blink phase of the arrows' hint (LabelFle)
};

extern TFlomce *Flomce;
