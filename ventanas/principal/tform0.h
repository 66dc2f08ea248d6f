#pragma once
// The main window: the picture of the school building whose doors lead to the other windows,
// the walking figure with its speech bubble, the certificates sign and the language panel.
#include "comun/iconos.h"
#include "comun/vistas.h"
#include "lista_imagenes.h"
#include "lienzo.h"

#include <QRect>
#include <QWidget>

class BotonDegradado;
class Etiqueta;
class Imagen;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

class Tform0 : public QWidget {
    Q_OBJECT
public:
    explicit Tform0(QWidget *padre = nullptr);

    // Facade and doors.
    Imagen *mosaico;
    Etiqueta *LabelCarreras, *LabelCat, *LabelFpS, *LabelIti, *LabelFPM, *LabelFPip;  // doors 1-6
    Etiqueta *LabelProfe, *LabelCuesB, *LabelCuesE, *LabelAsistente;                   // doors 7, 8, 9, 11
    Etiqueta *LabelConfig;
    Imagen *ImageDejar;
    Etiqueta *LabelDejar;
    BotonDegradado *BotRetroce;
    Imagen *Imagefaraon;
    Etiqueta *LabelCentro, *LabelCentro1;
    Imagen *anda;
    Imagen *Bocadillo1;
    Etiqueta *LabelBocadillo1, *labelBocadillo2;
    // Language panel.
    QFrame *PanelConfig;
    QFrame *PanelCofiIdioma;
    QLabel *Label11;
    QRadioButton *cas, *cat, *gal, *eus;
    QPushButton *ButtonGrabar;
    QPushButton *ButtonRetroConf;
    QLabel *Label12;
    // Image lists: walker frames and the icons that other windows draw too (shared, comun/iconos.h),
    // door frames (0 closed .. 4 open).
    ListaImagenes &ImageList1 = FigurasAndando();
    ListaImagenes ImageListPuerta{QSize(56, 168)};
    ListaImagenes &ImageListIconos = IconosFamilias();
    // Timers.
    QTimer *TimerPuerta, *TimerZoom, *piloto, *TimerTexto;
    // What the opening zoom draws over the window until its next showing.
    Lienzo CapaZoom;

    // What shows over the facade: the figure alone (the walker, then the frame of an opening door),
    // the figure with its bubble's greeting or with its advice, or nothing. The language panel is a
    // table of its own: it opens over any of them.
    enum class Escena { Figura, Saludo, Consejo, Fachada };
    Vistas<Escena> escena;
    enum class Panel { Ninguno, Idioma };
    Vistas<Panel> paneles;

    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void FormKeyDown(int tecla);

    void LabelCarrerasClick();
    void LabelCatClick();
    void LabelFpSClick();
    void LabelItiClick();
    void LabelFPMClick();
    void LabelFPipClick();
    void LabelProfeClick();
    void LabelCuesBClick();
    void LabelCuesEClick();
    void LabelAsistenteClick();
    void LabelDejarClick();
    void ImageDejarMouseUp();
    // The pointer over a door label, LabelConfig or LabelDejar turns its text red.
    void LabelCarrerasMouseMove();
    void LabelCatMouseMove();
    void LabelFpSMouseMove();
    void LabelItiMouseMove();
    void LabelFPMMouseMove();
    void LabelFPipMouseMove();
    void LabelProfeMouseMove();
    void LabelCuesBMouseMove();
    void LabelCuesEMouseMove();
    void LabelAsistenteMouseMove();
    void LabelConfigMouseMove();
    void LabelDejarMouseMove();
    void mosaicoMouseMove();
    void LabelConfigClick();
    void ButtonRetroConfClick();
    void ButtonGrabarClick();
    void BotRetroceClick();
    void TimerPuertaTimer();
    void TimerZoomTimer();
    void pilotoTimer();
    void TimerTextoTimer();

    // Starts the opening of a door.
    void AbrePuerta(Etiqueta *etiqueta);
    // The door labels in door order (doors 1-9 and 11).
    QList<Etiqueta *> EtiquetasPuertas() const;
    // The same and LabelConfig.
    QList<Etiqueta *> EtiquetasPuertasYConfig() const;
    // The label of door n (1-9, 11), or null.
    Etiqueta *EtiquetaPuerta(int n) const;
    // The rectangle the zoom stretches the facade section into at the current step
    // (left, top, right, bottom; right and bottom excluded).
    QRect RectanguloZoom() const;
    // Where the client area's origin is now: (0, 0), or moved by the scroll bars of a low screen.
    // Positions of the opening and the walker are client-area positions; controls sit at them plus this.
    QPoint Desplazamiento() const;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Colorear(Etiqueta *etiqueta);
    // Clears what the last opening drew over the window.
    void BorrarZoom();
    // Stops an opening under way and shows the building as before it.
    void DejarApertura();
    Etiqueta *puertaAbierta_ = nullptr;
    QWidget *capa_ = nullptr;
};

extern Tform0 *form0;

// State of the main window.
extern int NumPuerta;                          // the door being opened: 1..9 or 11
extern int PuertaX, PuertaYBase, PuertaY;      // where the door frame is drawn
extern int ContPuerta;                         // step of the opening (frames, then zoom growth)
extern int FotogramaPuerta;                    // frame of the walker or of the door
extern int PasoPuerta;                         // rise of the door frame per frame, pixels
extern int AndaX, AndaY;                       // the walker's start
extern int AltoTesela, AnchoTesela;            // size of one facade section (BmpParte)

// Shows the window behind door n (1-9, 11) with what must be set around it (puertas.cpp); any other
// number opens nothing.
void AbrirVentanaPuerta(int numPuerta);
// The certificates sign: the certificates window in place of the main window.
void AbrirCertificados();
