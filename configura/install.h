#pragma once
// The configurator's main window: the menu, its hover help, the configuration panel, the start of
// the browser, the installation and the distribution copy.
#include "archivo_zip.h"

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QWidget>

class Descargador;
class EtiquetaSombreada;
class QButtonGroup;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;
class TransicionRollo;

// A picture with its own canvas, painted as it stands.
class ImagenFija : public QWidget {
    Q_OBJECT
public:
    explicit ImagenFija(QWidget *padre = nullptr) : QWidget(padre) {}
    QImage lienzo;
    void Redimensionar(int ancho, int alto);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

signals:
    void pulsada();
};

class Tform1 : public QWidget {
    Q_OBJECT
public:
    // Runs the start-up sequence. `carpetaPrograma` empty: the folder of the running program.
    explicit Tform1(const QStringList &argumentos, const QString &carpetaPrograma = QString());
    ~Tform1() override;

    // Set when the start-up found the program unable to run ("parte" missing): the program ends.
    bool TerminarPrograma = false;
    bool Cancelar = false;

    ImagenFija *ImageTodo;
    EtiquetaSombreada *LabelRu1, *LabelRu3;
    ImagenFija *Imagei;
    QFrame *PanelInicio;
    EtiquetaSombreada *LabelCentro, *labelEle;
    QTextEdit *explica;
    QLabel *LabelIdioma, *LabelAnima;
    ImagenFija *ImageAyuda;
    QPushButton *BotEjeRu, *botInstalar, *BotInternet, *ButtonSubirRumbora, *BotActualizar_1, *BotComprar_1, *ButWebRu,
        *BotCon, *Botsal;
    QProgressBar *pbProgress;
    QFrame *PanelProgress;
    QLabel *lblSize;
    QProgressBar *ProgressBar1;
    // The download bar's maximum in KB, 0 when the size is not known. The bar itself never goes
    // below a maximum of 1, so that an unknown size shows an empty bar, not a busy one.
    int MaximoDescarga = 0;

    QFrame *panelConfigu;
    QLabel *LabelcambioIdioma;
    QFrame *PanelIdiomas;
    QRadioButton *cas, *cat, *gal, *eus;
    QFrame *PanelCofigu2;
    QLabel *LabelAnimacion;
    QRadioButton *si, *no;
    QPushButton *BotPonderar, *ButtonGrabar, *ButRetroConf, *BitBtn3;

    QFrame *PanelActualiza, *PanelComprar;
    QLabel *LabelActualiza, *LabelCompra;
    QPushButton *BotActualizar_2, *ButtonRetroActualiza, *BotComprar_2, *ButtonRetroComprar;
    // The downloads of the update check and of the updater.
    Descargador *HTTP;

    TransicionRollo *rollo, *rollo2, *Abajo, *Arriba;

    QImage BmpImagen, BmpParte;
    QPoint PosicionAyuda;
    bool PuertaA = true, PuertaB = true;

    // Menu.
    void BotEjeRuClick();
    void botInstalarClick();
    void BotInternetClick();
    void ButtonSubirRumboraClick();
    void BotActualizar_1Click();
    void BotComprar_1Click();
    void ButWebRuClick();
    void BotConClick();
    void BotsalClick();
    void ImageAyudaClick();
    // Hover help.
    void BotonMouseMove(QPushButton *boton);
    void ImageTodoMouseMove();
    void PanelInicioMouseMove();
    void ImageAyudaMouseMove();
    // Configuration panel.
    void casClick();
    void catClick();
    void galClick();
    void eusClick();
    void siClick();
    void noClick();
    void BotPonderarClick();
    void ButtonGrabarClick();
    void ButRetroConfClick();
    void BitBtn3Click();
    // Update panels.
    void BotActualizar_2Click();
    void BotComprar_2Click();
    void ButtonRetroActualizaClick();
    void ButtonRetroComprarClick();
    // The update check and the updater download.
    void ComprobarActualizacion();
    void BajarActualizador();
    // Progress of a download: total and bytes so far.
    void HTTPWorkBegin(qint64 total);
    void HTTPWork(qint64 recibidos);
    void HTTPWorkEnd();
    // Progress of the archive work; returns the cancel answer.
    bool ArchiverOverallProgress(double porcentaje, ArchivoZip::Fase fase);

    void MostrarPanelAbajo(QWidget *panel);
    // Ends every running roll transition: a message box must never open over a frozen frame.
    void AcabarTransiciones();
    void OcultarPanelArriba(QWidget *panel);
    void MostrarPanelRollo(QWidget *panel);
    void OcultarPanelRollo(QWidget *panel);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void CrearComponentes();
    void Iniciar(const QStringList &argumentos, const QString &carpetaPrograma);
    void IdiomaElegido(int idioma, QRadioButton *boton);
    void AnimacionElegida(bool si);
    void Transicion(TransicionRollo *t, QWidget *panel, bool mostrar);
    bool CopiarCarpeta(const QString &origen, const QString &destino, QString *error);
    void AvanzarProgreso(int paso);
    void BotonesActivos(bool activos);
    void PedirFin();
};
extern Tform1 *form1;

// Tiles the bitmap over the picture's canvas from its top left corner.
void RellenarFondo(ImagenFija *imagen, const QImage &bitmap);
