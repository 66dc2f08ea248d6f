#pragma once
// The guide window: a step-by-step route through the program. The student says whether he or she
// is in ESO or in Bachillerato; the route's three steps appear as blinking arrows with short texts;
// clicking an arrow flies the helicopter to the step and reveals its buttons, and each button opens
// a window of the program set up for the student. While DesdeAsistente is set, the back controls
// of those windows return here; "Acabar" ends the guide and shows the main window again.
#include "comun/vistas.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <map>
#include <utility>

class Etiqueta;
class Imagen;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget *padre = nullptr);

    Imagen *Fondo;
    // Start panel: the choice ESO or Bachillerato.
    QFrame *PInicio;
    Imagen *TiledBitmap8;
    QFrame *Panel9;
    QLabel *Textoinicio;
    Etiqueta *Panel2, *Panel3;
    QPushButton *BotEso, *BotBachi;
    // The ESO route.
    QFrame *PanelEso;
    Etiqueta *L41;
    QFrame *p4;
    Imagen *TiledBitmap2;
    QLabel *LabelT1, *LabelT2, *LabelT3, *LabelCentro;
    QFrame *Panel1;
    QLabel *texto4;
    Imagen *Image2, *Image3, *Image4;
    Imagen *he;
    QPushButton *BDejar, *BGarantia, *BotDiversi, *BtGM, *Biti, *CatTit, *BcBachi, *BotProfe;
    QFrame *PanelDiversifi;
    QListWidget *ListBox1;
    QPushButton *BotCerrar;
    // The Bachillerato route.
    QFrame *PanelBachi;
    Etiqueta *Lb1;
    QFrame *Pb;
    Imagen *TiledBitmap1;
    QLabel *LabelT5, *LabelT6, *LabelT7, *LabelCentroB;
    QFrame *Panel5;
    QLabel *TextoBa;
    Imagen *Image6, *Image7, *Image8;
    Imagen *HeB;
    QPushButton *BotFP, *BotFP2, *BFpTitGsAsis, *BiCar, *CatTitB, *BitiB, *BConsejoAsis, *BotProfeB;
    QFrame *PanelFP2;
    QListWidget *ListFP2;
    QPushButton *BotCerrar2;
    // Leaving the guide.
    QPushButton *BotRetroAsis;
    // Animations.
    QTimer *TimerVuela, *TimerVuela2, *TimerComienzo, *TimerMueTexFleESO, *TimerMueTexFleBACHI,
        *TimerMueTexBotBACHI;

    // The text animation: the text step (1-3 while a route's step texts run, 6 while the start
    // text runs, 0 when idle), its tick counter and the top at which a moving text starts.
    int PasoTexto = 1;
    int ContTexto = 0;
    int TopInicioTexto = 0;
    // Left of the route's yellow text panel when the window was created.
    int IzquierdaPanel1 = 0;
    // The start text, composed each time the window becomes active.
    QString TextoComienzo;

    void FormCreate();
    void FormActivate();

    // The guide's views: the choice ESO or Bachillerato, then one of the two routes. Its lists
    // (diversification in the ESO route, the FP lists in the Bachillerato route) are a table of
    // their own: at most one shows, over the route.
    enum class Vista { Inicio, Eso, Bachi };
    Vistas<Vista> vistas;
    enum class Lista { Ninguna, Diversificacion, FP };
    Vistas<Lista> listas;
    // Inside a route, two tables of their own. Its start and its step texts: the yellow panel coming
    // in, its picture area, the moving text, the step labels one by one, and the labels alone once
    // the texts have ended; its arrows show in each of them (the arrow of the running text blinks).
    enum class Fase { Ninguna, Llegada, Area, Texto, Paso1, Paso2, Paso3, Hecha };
    Vistas<std::pair<Vista, Fase>> fases;
    // The helicopter once it has flown and the buttons of the steps it has reached, by the set of
    // them: HeliVolado and one bit a step (PasoAlcanzado).
    static constexpr int HeliVolado = 1;
    static int PasoAlcanzado(int paso) { return 2 << ((paso - 2) % 4); }
    Vistas<std::pair<Vista, int>> pasos;
    // Door 11 opens the guide: the windows its buttons open come back here (DesdeAsistente) until
    // "Acabar" leaves it.
    void Abrir();
    void TiledBitmap2Click();
    void TiledBitmap1Click();
    void L41Click();
    void Lb1Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image6Click();
    void Image7Click();
    void Image8Click();
    void BGarantiaClick();
    void BDejarClick();
    void BotDiversiClick();
    void BtGMClick();
    void BitiClick();
    void CatTitClick();
    void BcBachiClick();
    void BotProfeClick();
    void BotFPClick();
    void BotFP2Click();
    void BFpTitGsAsisClick();
    void BiCarClick();
    void BConsejoAsisClick();
    void BotCerrarClick();
    void BotCerrar2Click();
    void BotRetroAsisClick();
    void TimerVuelaTimer();
    void TimerVuela2Timer();
    void TimerComienzoTimer();
    void TimerMueTexFleESOTimer();
    void TimerMueTexFleBACHITimer();
    void TimerMueTexBotBACHITimer();
    // Stops the six timers.
    void PararTemporizadores();
    // Reveals the buttons of PasoAsistente.
    void MostrarBotonesPaso();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Disenar();
    // One tick of a route's step texts: arrows and labels in step order, its yellow panel and text.
    void MoverTextoRuta(Vista ruta, QTimer *timer, Imagen *const (&flechas)[3], QLabel *const (&etiquetas)[3],
                        QFrame *panel, QLabel *texto);
    // Places the helicopter of a route for the step's flight and starts the flight.
    void Volar(int paso, Imagen *helicoptero, QPoint inicio, QPoint movimiento, QTimer *timer);
    // One tick of a route's flight: 26 moves, then the step's buttons.
    void TickVuelo(Vista ruta, Imagen *helicoptero, QTimer *timer);
    // Chooses a route: its panel, its start afresh, the step buttons already reached on it.
    void EntrarEnRuta(Vista ruta);
    // The buttons that the helicopter reveals at a step.
    QList<QPushButton *> BotonesPaso(int paso) const;
    // Hides the guide before a window of the program is shown.
    void Salir();

    // The steps the helicopter has reached on each route, and whether it has flown there.
    std::map<Vista, int> alcanzados_;
    // Blink phase of the arrow of the running step text: off (hidden) or on.
    bool flechaApagada_ = false;
};

extern TForm5 *Form5;

// State of the guide (program-wide).
extern int PasoAsistente;        // step last chosen: 2-4 ESO arrows, 6-8 Bachillerato arrows, 9 start panel
extern bool EnInicioAsistente;   // true until a route is chosen
extern int DxVuelo, DyVuelo;     // the helicopter's move per tick
extern int TicksVuelo;           // ticks of the current flight
