/*
 * Builds and runs the main window: a tiled picture of the building with door labels, a walking
 * figure with a speech bubble, a certificates sign and a language panel. The constructor makes and
 * wires the controls, then FormCreate loads the data folder's pictures, texts, colours and sizes,
 * and ends the program if a picture is missing. The piloto timer walks the figure in, and
 * TimerTexto later swaps its greeting for advice. A door click runs TimerPuerta (the door frame
 * rising) and then TimerZoom (a facade section stretched on a layer over every control) before the
 * door's window opens. The file-level globals carry the opening's step and position between timer
 * ticks and RectanguloZoom.
 */
#include "tform0.h"

#include "avisos.h"
#include "bienvenida.h"
#include "boton_degradado.h"
#include "comun/origen.h"
#include "fp/form3.h"
#include "comun/aplicacion.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos.h"
#include "etiqueta.h"
#include "imagen.h"
#include "recursos.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

// Read through the registration lambda each time it is called, so it yields whatever window this
// holds at that moment, not the null it starts with.
Tform0 *form0 = nullptr;
// The windows below this folder reach this one through its registration (comun/origen.h).
static const bool registradaform0 = (RegistrarVentanaPrincipal([]() -> QWidget * { return form0; }), true);

int NumPuerta = 0;
int PuertaX = 0, PuertaYBase = 0, PuertaY = 0;
int ContPuerta = 0;
int FotogramaPuerta = 0;
int PasoPuerta = 10;
int AndaX = 50, AndaY = 235;
int AltoTesela = 0, AnchoTesela = 0;

namespace {

// Captions swap it for "\n" before display, while hints are passed on with it unchanged.
const QString CRLF = QStringLiteral("\r\n");

// The layer over every control where the zoom of an opening door is drawn.
class CapaDibujo : public QWidget {
public:
    // Holds a reference and paints whatever the Lienzo contains when a paint happens, so a change
    // to CapaZoom shows only after update() on this widget.
    CapaDibujo(QWidget *padre, const Lienzo &l) : QWidget(padre), l_(l)
    {
        // Clicks and moves pass through to the labels beneath, although the layer covers the whole
        // window.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // No background is filled, so the areas the Lienzo leaves transparent show the controls
        // below.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        l_.Pintar(p);
    }

private:
    // Not owned: the Lienzo belongs to the window that creates this layer.
    const Lienzo &l_;
};

// The parent owns the label, as with every control made in this file.
Etiqueta *NuevaEtiqueta(QWidget *padre, int x, int y)
{
    auto *e = new Etiqueta(padre);
    e->move(x, y);
    return e;
}

} // namespace

// Sibling controls are stacked in creation order, so the facade (mosaico), made first, lies
// beneath everything made after it.
Tform0::Tform0(QWidget *padre) : QWidget(padre, Qt::Window)
{
    IniciarRecursosPrincipal();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Kaledia"));
    // The same 1038 x 726 size is given to the facade and the zoom layer; FormCreate later resizes
    // both to AnchoVentana x AltoVentana.
    resize(1038, 726);

    mosaico = new Imagen(this);
    mosaico->setGeometry(0, 0, 1038, 726);

    LabelCarreras = NuevaEtiqueta(this, 48, 100);
    LabelCat = NuevaEtiqueta(this, 218, 90);
    LabelFpS = NuevaEtiqueta(this, 395, 100);
    LabelIti = NuevaEtiqueta(this, 568, 100);
    LabelFPM = NuevaEtiqueta(this, 744, 100);
    LabelFPip = NuevaEtiqueta(this, 920, 100);
    // The top row keeps an 83-pixel width and wraps; its height is fixed only after FormCreate has
    // set the fonts.
    for (Etiqueta *e : {LabelCarreras, LabelCat, LabelFpS, LabelIti, LabelFPM, LabelFPip}) {
        e->resize(83, e->height());
        e->setWordWrap(true);
        e->setAlignment(Qt::AlignCenter);
    }
    LabelProfe = NuevaEtiqueta(this, 218, 500);
    LabelCuesB = NuevaEtiqueta(this, 395, 480);
    LabelCuesE = NuevaEtiqueta(this, 568, 480);
    LabelAsistente = NuevaEtiqueta(this, 920, 500);
    LabelConfig = NuevaEtiqueta(this, 744, 490);
    for (Etiqueta *e : {LabelProfe, LabelCuesB, LabelCuesE, LabelAsistente, LabelConfig})
        e->setAlignment(Qt::AlignCenter);

    ImageDejar = new Imagen(this);
    ImageDejar->move(894, 312);
    LabelDejar = NuevaEtiqueta(this, 910, 316);

    BotRetroce = new BotonDegradado(this);
    BotRetroce->setGeometry(544, 312, 145, 33);

    Imagefaraon = new Imagen(this);
    Imagefaraon->move(40, 524);

    // The white name lies 2 pixels up and left of the navy one, which is drawn over it.
    LabelCentro1 = NuevaEtiqueta(this, 108, 638);
    LabelCentro = NuevaEtiqueta(this, 110, 640);
    for (Etiqueta *e : {LabelCentro1, LabelCentro}) {
        e->resize(800, 40);
        e->setAlignment(Qt::AlignCenter);
    }

    anda = new Imagen(this);
    anda->setGeometry(8, 240, 56, 90);

    Bocadillo1 = new Imagen(this);
    Bocadillo1->setGeometry(240, 176, 195, 140);
    Bocadillo1->PonerImagen(QImage(QStringLiteral(":/principal/imagenes/bocadillo.png")));
    LabelBocadillo1 = NuevaEtiqueta(this, 248, 200);
    // Both bubble texts lie at the same place; the Saludo and Consejo scenes each show only one of
    // them.
    labelBocadillo2 = NuevaEtiqueta(this, 248, 200);
    for (Etiqueta *e : {LabelBocadillo1, labelBocadillo2}) {
        e->resize(177, e->height());
        e->setWordWrap(true);
        e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    PanelConfig = new QFrame(this);
    PanelConfig->setProperty("panel", true);
    PanelConfig->setGeometry(448, 184, 344, 296);
    PanelConfig->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelCofiIdioma = new QFrame(PanelConfig);
    PanelCofiIdioma->setProperty("panel", true);
    PanelCofiIdioma->setGeometry(16, 16, 162, 145);
    PanelCofiIdioma->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label11 = new QLabel(QStringLiteral("Idioma"), PanelCofiIdioma);
    Label11->setTextFormat(Qt::PlainText);
    Label11->move(10, 6);
    cas = new QRadioButton(QStringLiteral("Castellano"), PanelCofiIdioma);
    cat = new QRadioButton(QStringLiteral("Catal./Valenc."), PanelCofiIdioma);
    gal = new QRadioButton(QStringLiteral("Galego"), PanelCofiIdioma);
    eus = new QRadioButton(QStringLiteral("Euskera"), PanelCofiIdioma);
    // The four radio buttons are stacked 27 pixels apart: at y 32, 59, 86 and 113.
    int y = 32;
    for (QRadioButton *r : {cas, cat, gal, eus}) {
        r->setGeometry(14, y, 140, 24);
        y += 27;
    }
    // Because the buttons share one parent they are mutually exclusive; LabelConfigClick re-checks
    // the one that matches Idioma.
    cas->setChecked(true);
    ButtonGrabar = new QPushButton(QStringLiteral("Grabar cambios"), PanelConfig);
    ButtonGrabar->setGeometry(192, 40, 136, 32);
    ButtonRetroConf = new QPushButton(QStringLiteral("Retroceder"), PanelConfig);
    ButtonRetroConf->setGeometry(192, 96, 136, 32);
    Label12 = new QLabel(QStringLiteral("Habrá que reinciar el programa para que los cambios...."), PanelConfig);
    Label12->setTextFormat(Qt::PlainText);
    Label12->setWordWrap(true);
    Label12->setGeometry(16, 180, 312, 60);

    // Each scene names the widgets it shows; anda is in three of the four, so Fachada is the only
    // scene without the figure.
    escena.Definir(Escena::Figura, {anda});
    escena.Definir(Escena::Saludo, {anda, Bocadillo1, LabelBocadillo1});
    escena.Definir(Escena::Consejo, {anda, Bocadillo1, labelBocadillo2});
    escena.Definir(Escena::Fachada, {});
    escena.Mostrar(Escena::Figura);
    paneles.Definir(Panel::Ninguno, {});
    paneles.Definir(Panel::Idioma, {PanelConfig});
    paneles.Mostrar(Panel::Ninguno);

    RecargarIconos(ImageList1);
    // Five door frames are loaded; the zoom draws index 4, the open door.
    ImageListPuerta.CargarSerie(QStringLiteral(":/principal/imagenes/puerta%1.png"), 5);
    RecargarIconos(ImageListIconos);

    // Each timer is made stopped and owned by the window; its tick calls the given member.
    auto temporizador = [this](int ms, void (Tform0::*manejador)()) {
        auto *t = new QTimer(this);
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, manejador);
        return t;
    };
    // Openings rise at 200 ms a frame, the zoom grows every 100 ms, the walker steps every 200 ms,
    // and the advice replaces the greeting 3 s after it appears.
    TimerPuerta = temporizador(200, &Tform0::TimerPuertaTimer);
    TimerZoom = temporizador(100, &Tform0::TimerZoomTimer);
    piloto = temporizador(200, &Tform0::pilotoTimer);
    TimerTexto = temporizador(3000, &Tform0::TimerTextoTimer);

    // Made after every label, so it starts above them; FormCreate raises it again.
    capa_ = new CapaDibujo(this, CapaZoom);
    capa_->setGeometry(0, 0, 1038, 726);

    struct Conexion {
        Etiqueta *e;
        void (Tform0::*clic)();
        void (Tform0::*mover)();
    } conexiones[] = {
        {LabelCarreras, &Tform0::LabelCarrerasClick, &Tform0::LabelCarrerasMouseMove},
        {LabelCat, &Tform0::LabelCatClick, &Tform0::LabelCatMouseMove},
        {LabelFpS, &Tform0::LabelFpSClick, &Tform0::LabelFpSMouseMove},
        {LabelIti, &Tform0::LabelItiClick, &Tform0::LabelItiMouseMove},
        {LabelFPM, &Tform0::LabelFPMClick, &Tform0::LabelFPMMouseMove},
        {LabelFPip, &Tform0::LabelFPipClick, &Tform0::LabelFPipMouseMove},
        {LabelProfe, &Tform0::LabelProfeClick, &Tform0::LabelProfeMouseMove},
        {LabelCuesB, &Tform0::LabelCuesBClick, &Tform0::LabelCuesBMouseMove},
        {LabelCuesE, &Tform0::LabelCuesEClick, &Tform0::LabelCuesEMouseMove},
        {LabelAsistente, &Tform0::LabelAsistenteClick, &Tform0::LabelAsistenteMouseMove},
        {LabelConfig, &Tform0::LabelConfigClick, &Tform0::LabelConfigMouseMove},
        {LabelDejar, &Tform0::LabelDejarClick, &Tform0::LabelDejarMouseMove},
    };
    // Each label in the table sends its click and its pointer movement to its own handler.
    for (const auto &c : conexiones) {
        connect(c.e, &Etiqueta::pulsada, this, c.clic);
        connect(c.e, &Etiqueta::ratonMovido, this, c.mover);
    }
    connect(mosaico, &Imagen::ratonMovido, this, &Tform0::mosaicoMouseMove);
    connect(ImageDejar, &Imagen::ratonSoltado, this, &Tform0::ImageDejarMouseUp);
    connect(BotRetroce, &QAbstractButton::clicked, this, &Tform0::BotRetroceClick);
    connect(ButtonGrabar, &QPushButton::clicked, this, &Tform0::ButtonGrabarClick);
    connect(ButtonRetroConf, &QPushButton::clicked, this, &Tform0::ButtonRetroConfClick);

    // Key preview: the window sees the keys of its controls first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    // Runs last, because it uses every control, list and timer made above.
    FormCreate();
}

QList<Etiqueta *> Tform0::EtiquetasPuertas() const
{
    // The order is the door order: index n - 1 is door n for doors 1 to 9, and LabelAsistente is
    // door 11.
    return {LabelCarreras, LabelCat, LabelFpS, LabelIti, LabelFPM, LabelFPip,
            LabelProfe, LabelCuesB, LabelCuesE, LabelAsistente};
}

QList<Etiqueta *> Tform0::EtiquetasPuertasYConfig() const
{
    QList<Etiqueta *> l = EtiquetasPuertas();
    l << LabelConfig;
    return l;
}

Etiqueta *Tform0::EtiquetaPuerta(int n) const
{
    // For example, n = 8 gives index 7, LabelCuesB; door 10 and out-of-range numbers return null.
    if (n >= 1 && n <= 9)
        return EtiquetasPuertas()[n - 1];
    return n == 11 ? LabelAsistente : nullptr;
}

void Tform0::FormCreate()
{
    // 1. Size, place, colour.
    EstiloVentana(this, true);
    // Cleared here, set by either failed picture load and read by FormShow when the window is
    // first shown.
    ErrorDatos = false;
    PonerColorFondo(this, Qt::black);

    // 2. The sign and the picture of the data folder.
    QImage rotulo;
    // The sign's picture takes its natural size, so ImageDejar's width and height come from the
    // file.
    if (CargarImagen(CarpetaDatos + QStringLiteral("rotulon.bmp"), rotulo)) {
        ImageDejar->PonerImagen(rotulo);
        ImageDejar->resize(rotulo.size());
    } else {
        ErrorDatos = true;
    }
    if (CargarImagen(CarpetaDatos + QStringLiteral("imagen"), *BmpImagen)) {
        Imagefaraon->PonerImagen(*BmpImagen);
        Imagefaraon->resize(BmpImagen->size());
    } else {
        ErrorDatos = true;
    }

    // 3. Frame buffers and the size of a facade section.
    *BmpPuerta = QImage(ImageListPuerta.Tam(), QImage::Format_ARGB32_Premultiplied);
    *BmpAnda = QImage(ImageList1.Tam(), QImage::Format_ARGB32_Premultiplied);
    // The zoom's rectangle is measured in these section sizes; they are read before the error
    // check.
    AltoTesela = BmpParte->height();
    AnchoTesela = BmpParte->width();

    // 4. Without them the program ends once start-up is over.
    if (ErrorDatos) {
        // The steps below are skipped, and FormShow then closes the window because ErrorDatos is
        // set.
        TerminarAplicacion();
        return;
    }

    // 5. Animation state and the facade.
    ContPuerta = 0;
    FotogramaPuerta = 0;
    PasoPuerta = 10;
    AndaX = 50;
    AndaY = 235;
    // The whole client area, also when a low screen shows only part of it.
    const QRect cliente(0, 0, AnchoVentana, AltoVentana);
    mosaico->setGeometry(cliente);
    PintarMosaico(mosaico, *BmpParte);
    capa_->setGeometry(cliente);
    // A fully transparent canvas of the client size, so nothing covers the controls until an
    // opening draws.
    CapaZoom.Redimensionar(cliente.size(), Qt::transparent);

    // 6. Captions and hints.
    struct Texto_ {
        Etiqueta *e;
        QString caption, ayuda;
    };
    const Texto_ textos[] = {
        {LabelCarreras, Texto[84], Texto[306] + CRLF + Texto[551] + CRLF},
        {LabelCat, Texto[103], Texto[224]},
        {LabelFpS, Texto[513], Texto[318] + CRLF + Texto[316] + CRLF + Texto[317]},
        {LabelIti, Texto[21], Texto[179] + CRLF + Texto[180]},
        {LabelFPM, Texto[512],
         Texto[113] + CRLF + Texto[154] + CRLF + Texto[155] + CRLF + Texto[156] + CRLF + Texto[157] + CRLF +
             Texto[158] + CRLF + Texto[159]},
        {LabelFPip, Texto[263], Texto[263] + CRLF + Texto[584]},
        {LabelProfe, Texto[622] + QStringLiteral(" ") + Texto[623], Texto[641]},
        {LabelCuesB, Texto[8] + CRLF + Texto[9] + CRLF + Texto[10] + CRLF + Texto[11],
         Texto[305] + CRLF + Texto[301] + CRLF + Texto[302]},
        {LabelCuesE, Texto[8] + CRLF + Texto[9] + CRLF + Texto[10] + CRLF + Texto[12],
         Texto[305] + CRLF + Texto[509] + QStringLiteral(" ") + Texto[510]},
        {LabelAsistente, Texto[6], QString()},
        {LabelConfig, Texto[121] + CRLF + Texto[396], QString()},
        {LabelDejar, Texto[587] + CRLF + Texto[588], Texto[580]},
        {LabelCentro, Centro + QStringLiteral("  ") + QStringLiteral("2018/19"), QString()},
        {LabelCentro1, Centro + QStringLiteral("  ") + QStringLiteral("2018/19"), QString()},
        {LabelBocadillo1,
         Texto[264] + CRLF + QStringLiteral("Rumbora.") + CRLF + Texto[175] + QStringLiteral(" ") +
             QStringLiteral("2018/19") + QStringLiteral("."),
         QString()},
        {labelBocadillo2, Texto[16] + CRLF + Texto[265] + CRLF + Texto[266] + CRLF + Texto[267], QString()},
    };
    // An empty hint leaves the control without a hint, as for LabelAsistente, LabelConfig and the
    // bubble texts.
    for (const auto &t : textos) {
        QString c = t.caption;
        c.replace(CRLF, QStringLiteral("\n"));
        t.e->setText(c);
        if (!t.ayuda.isEmpty())
            PonerAyuda(t.e, t.ayuda);
    }
    // The sign's picture gives the same hint as LabelDejar.
    PonerAyuda(ImageDejar, Texto[580]);
    BotRetroce->setText(Texto[82]);
    // The first two doors tell their hints once the walker has stopped.
    MostrarAyuda(LabelCarreras, false);
    MostrarAyuda(LabelCat, false);

    // 7. Colours.
    for (Etiqueta *e : EtiquetasPuertasYConfig()) {
        e->PonerFondo(ColoresTema.ColorBlanco);
        e->PonerColorTexto(ColoresTema.ColorAzulMarino);
    }
    // The sign's label starts with this colour; once the pointer crosses the facade it takes
    // ColorGranate2 instead.
    LabelDejar->PonerColorTexto(ColorDesdeBGR(0x00FF0000));
    LabelCentro->PonerColorTexto(ColoresTema.ColorAzulMarino);
    LabelCentro1->PonerColorTexto(ColoresTema.ColorBlanco);
    for (Etiqueta *e : {LabelCentro, LabelCentro1})
        e->setFont(FuentePuntos(QStringLiteral("Arial"), 15));
    PonerColorFondo(PanelConfig, ColoresTema.ColorResalte);

    // 8. Restyling by class, then the single controls.
    EstiloPorClase estilo;
    estilo.etiquetas = EstiloClase(10, true);
    estilo.botones = EstiloClase::SoloNombre();
    estilo.altoBotonesDegradado = 30;
    // Class styling sets fonts, so the single font changes and the sizing below must follow it or
    // they would be overwritten or measured with the wrong font.
    RestilarPorClase(this, estilo);
    for (Etiqueta *e : {LabelProfe, LabelBocadillo1, labelBocadillo2}) {
        QFont f = e->font();
        f.setPixelSize(PixelesDePuntos(9));
        e->setFont(f);
    }
    {
        QFont f = BotRetroce->font();
        f.setBold(true);
        BotRetroce->setFont(f);
    }
    // Labels take the height of their text (the top row keeps its width and wraps).
    for (Etiqueta *e : {LabelCarreras, LabelCat, LabelFpS, LabelIti, LabelFPM, LabelFPip, LabelBocadillo1,
                        labelBocadillo2})
        e->resize(e->width(), e->heightForWidth(e->width()));
    // These labels have no fixed width and simply fit their text.
    for (Etiqueta *e : {LabelProfe, LabelCuesB, LabelCuesE, LabelAsistente, LabelConfig, LabelDejar})
        e->adjustSize();

    // 9. Program-wide settings.
    // Screen fonts are fixed pixel sizes whatever the desktop's dpi: no later window shrinks them.
    AjusteFuente = 0;
    DesdeAsistente = false;
    EntradaAnimadaGM = true;
    PonerRetardoAyudas(30000);

    // 10. The walker.
    anda->setGeometry(QRect(QPoint(AndaX, AndaY) + Desplazamiento(), ImageList1.Tam()));
    anda->raise();
    // Raised in this order, the zoom layer ends on top of all, then the language panel, then the
    // bubble and its texts over the walker.
    for (QWidget *w : {static_cast<QWidget *>(Bocadillo1), static_cast<QWidget *>(LabelBocadillo1),
                       static_cast<QWidget *>(labelBocadillo2), static_cast<QWidget *>(PanelConfig), capa_})
        w->raise();
    // Starts the walk on every creation, including one that has just asked the program to end.
    piloto->start();
}

void Tform0::FormShow()
{
    // Deferred with a zero-delay timer so the close happens after this show event has returned.
    if (ErrorDatos)
        QTimer::singleShot(0, this, [this]() { close(); });
    if (Bienvenida)
        Bienvenida->close();
    // The zoom of the last opening goes with this showing.
    BorrarZoom();
}

// Returns whether the window may close; the answer comes from PreguntarSalida.
bool Tform0::FormCloseQuery()
{
    // A door opening under way is given up when the student stays (he asked to leave rather than go
    // in); the walker and the bubble go on as they were.
    const bool abriendo = TimerPuerta->isActive() || TimerZoom->isActive();
    // Stopped before asking, so an opening cannot reach its window while the question is open.
    TimerPuerta->stop();
    TimerZoom->stop();
    const bool cerrar = PreguntarSalida(this, {piloto, TimerTexto});
    // Without this, a stopped opening would leave its frame and half-drawn zoom in place.
    if (!cerrar && abriendo)
        DejarApertura();
    return cerrar;
}

void Tform0::FormClose()
{
    // The main window closing ends the program; it is freed with the others after the event loop.
    TerminarAplicacion();
}

void Tform0::FormKeyDown(int tecla)
{
    // 27 is the Escape key code; closing passes through closeEvent and so through the exit
    // question.
    if (tecla == 27)
        close();
}

void Tform0::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Only shows requested by the program run FormShow; a window-system show, such as restoring
    // from a minimised state, does not clear the zoom or close the welcome window again.
    if (!e->spontaneous())
        FormShow();
}

void Tform0::closeEvent(QCloseEvent *e)
{
    // A refused close is ignored, so the window stays open and unchanged.
    if (FormCloseQuery()) {
        FormClose();
        e->accept();
    } else {
        e->ignore();
    }
}

void Tform0::keyPressEvent(QKeyEvent *e)
{
    // Escape while the window itself has focus; every other key goes on to the base handler.
    if (e->key() == Qt::Key_Escape) {
        FormKeyDown(27);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Tform0::eventFilter(QObject *o, QEvent *e)
{
    // Catches Escape on any descendant control before the control sees it; the window's own keys
    // are left to keyPressEvent, so Escape is not handled twice.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape &&
        o != this && isAncestorOf(qobject_cast<QWidget *>(o))) {
        FormKeyDown(27);
        // The key is consumed, so the focused control never receives it.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// ---- The walker and its bubble ------------------------------------------------------------------

void Tform0::pilotoTimer()
{
    *BmpAnda = ImageList1.Imagen(FotogramaPuerta);
    // The frame is copied into BmpAnda first, then shown, so the buffer holds the frame on screen.
    anda->PonerImagen(*BmpAnda);
    // Each tick moves the walker 8 pixels right. Starting at x 50, after six ticks it is at 98,
    // still under 120, so frames 0 to 5 repeat; after twelve it is at 146, frames 6 and 7 follow,
    // and it stops at 162 after fourteen ticks.
    anda->move(anda->x() + 8, anda->y());
    ++FotogramaPuerta;
    // Compared in client coordinates, so a scrolled window loops the walker the same number of
    // times.
    if (FotogramaPuerta == 6 && anda->x() - Desplazamiento().x() < 120)
        FotogramaPuerta = 0;
    // The walk is over: the first two doors' hints come back and the greeting opens, to be
    // replaced by the advice 3 s later.
    if (FotogramaPuerta == 8) {
        piloto->stop();
        TimerTexto->start();
        MostrarAyuda(LabelCarreras, true);
        MostrarAyuda(LabelCat, true);
        escena.Mostrar(Escena::Saludo);
    }
}

void Tform0::TimerTextoTimer()
{
    escena.Mostrar(Escena::Consejo);
    // Stopping makes the 3-second timer fire once per greeting.
    TimerTexto->stop();
}

// ---- Doors --------------------------------------------------------------------------------------

void Tform0::LabelCarrerasClick()
{
    // NumPuerta is set before AbrePuerta, which reads it for the frame's height and the zoom reads
    // it later.
    NumPuerta = 1;
    AbrePuerta(LabelCarreras);
}

void Tform0::LabelCatClick()
{
    NumPuerta = 2;
    AbrePuerta(LabelCat);
}

// Door numbers follow the label order, except LabelAsistente, which is door 11.
void Tform0::LabelFpSClick() { NumPuerta = 3; AbrePuerta(LabelFpS); }
void Tform0::LabelItiClick() { NumPuerta = 4; AbrePuerta(LabelIti); }
void Tform0::LabelFPMClick() { NumPuerta = 5; AbrePuerta(LabelFPM); }
void Tform0::LabelFPipClick() { NumPuerta = 6; AbrePuerta(LabelFPip); }
void Tform0::LabelProfeClick() { NumPuerta = 7; AbrePuerta(LabelProfe); }
void Tform0::LabelCuesBClick() { NumPuerta = 8; AbrePuerta(LabelCuesB); }
void Tform0::LabelCuesEClick() { NumPuerta = 9; AbrePuerta(LabelCuesE); }
void Tform0::LabelAsistenteClick() { NumPuerta = 11; AbrePuerta(LabelAsistente); }

void Tform0::DejarApertura()
{
    // An opening cut short: its frame and zoom go, the door's hint comes back.
    TimerPuerta->stop();
    // Both timers are stopped even when no door has been opened yet, and then nothing else
    // changes.
    TimerZoom->stop();
    if (!puertaAbierta_)
        return;
    // Hides the figure, which holds the door frame during an opening, and the bubble.
    escena.Mostrar(Escena::Fachada);
    MostrarAyuda(puertaAbierta_, true);
    BorrarZoom();
}

// Prepares the frame's position and the counters, then lets TimerPuertaTimer draw the opening.
void Tform0::AbrePuerta(Etiqueta *etiqueta)
{
    // A click during another opening starts this one afresh: one opening at a time.
    if (TimerPuerta->isActive() || TimerZoom->isActive())
        DejarApertura();
    // The walk ends for good: piloto is started only in FormCreate.
    piloto->stop();
    // The first two doors keep their hints quiet only while the walker is on its way; an opening
    // ends the walk for good, whichever door it is.
    MostrarAyuda(LabelCarreras, true);
    MostrarAyuda(LabelCat, true);
    // The clicked label is highlighted; nothing in this file sets its background back to white.
    etiqueta->PonerFondo(ColoresTema.ColorResalte);
    TimerTexto->stop();
    // The bubble goes; the figure stays where it is until the door's frame takes its place.
    if (!escena.Es(Escena::Fachada))
        escena.Mostrar(Escena::Figura);
    MostrarAyuda(etiqueta, false);
    puertaAbierta_ = etiqueta;
    // The frame sits 4 pixels right of the label, in client coordinates.
    PuertaX = etiqueta->x() - Desplazamiento().x() + 4;
    // Doors 1 to 6 form the top row with the frame's bottom at 170; doors 7 and above form the
    // lower row at 510.
    PuertaYBase = NumPuerta < 7 ? 170 : 510;
    ContPuerta = 0;
    FotogramaPuerta = 0;
    TimerPuerta->start();
}

void Tform0::TimerPuertaTimer()
{
    escena.Mostrar(Escena::Figura);
    // The frame rises PasoPuerta pixels per tick: for door 1 it sits at y 170, 160, 150, 140 and
    // 130 over the five frames.
    anda->move(QPoint(PuertaX, PuertaYBase - PasoPuerta * ContPuerta) + Desplazamiento());
    *BmpPuerta = ImageListPuerta.Imagen(FotogramaPuerta);
    anda->PonerImagen(*BmpPuerta);
    // Kept in client coordinates for the zoom, which draws the open door where the last frame
    // stood: 130 for door 1.
    PuertaY = anda->y() - Desplazamiento().y();
    ++ContPuerta;
    ++FotogramaPuerta;
    // After frame 4 ContPuerta is 5; the zoom goes on from that count, and the figure is hidden
    // because the layer draws the door from now on.
    if (FotogramaPuerta == 5) {
        TimerPuerta->stop();
        TimerZoom->start();
        escena.Mostrar(Escena::Fachada);
    }
}

QPoint Tform0::Desplazamiento() const
{
    // The facade covers the client area from its origin, wherever the scroll bars have moved it.
    return mosaico->pos();
}

QRect Tform0::RectanguloZoom() const
{
    // The column of the facade section: doors 1 to 6 are columns 1 to 6, and doors 7, 8, 9 and 11
    // are columns 2, 3, 4 and 6 of the row 305 pixels down.
    const int c = NumPuerta < 7 ? NumPuerta : NumPuerta - 5;
    const int t = NumPuerta < 7 ? 0 : 305;
    // The rectangle grows by ContPuerta / 2 on each side and by ContPuerta at the bottom. For door
    // 8 at count 15: left 2 x AnchoTesela - 7, right 3 x AnchoTesela + 7, top 305, bottom 305 +
    // AltoTesela + 15.
    const int h = ContPuerta / 2;
    const int izq = AnchoTesela * (c - 1) - h, der = AnchoTesela * c + h;
    const int arriba = t, abajo = t + AltoTesela + ContPuerta;
    return QRect(izq, arriba, der - izq, abajo - arriba);
}

void Tform0::TimerZoomTimer()
{
    // Starting from 5, the count goes 15, 25, ... 105: ten zoom steps, then the next tick ends the
    // zoom.
    if (ContPuerta < 100) {
        ContPuerta += 10;
        const QRect r = RectanguloZoom();
        // The facade section is stretched into the rectangle and the open door is drawn over it at
        // the frame's last place; the layer shows the result after update().
        CapaZoom.Estirar(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), *BmpParte);
        CapaZoom.Dibujar(PuertaX, PuertaY, ImageListPuerta.Imagen(4));
        capa_->update();
        return;
    }
    // The last zoom stays drawn over the window until FormShow clears it.
    TimerZoom->stop();
    if (puertaAbierta_)
        MostrarAyuda(puertaAbierta_, true);
    // The student leaves the building: the language panel does not wait for the return.
    paneles.Mostrar(Panel::Ninguno);
    // Opens the window of the door the zoom was for; the main window's state is not touched
    // further here.
    AbrirVentanaPuerta(NumPuerta);
}

void Tform0::BorrarZoom()
{
    // Replaces the canvas with a transparent one of the program's window size, erasing every zoom
    // drawn on it.
    CapaZoom.Redimensionar(QSize(AnchoVentana, AltoVentana), Qt::transparent);
    capa_->update();
}

void Tform0::LabelDejarClick()
{
    // The sign leaves the building at once: an opening under way does not open its window too.
    if (TimerPuerta->isActive() || TimerZoom->isActive())
        DejarApertura();
    paneles.Mostrar(Panel::Ninguno);
    ContAyuda = 0;
    AbrirCertificados();
}

// The sign's picture behaves like its label, on release rather than press.
void Tform0::ImageDejarMouseUp() { LabelDejarClick(); }

// ---- Pointer colours ----------------------------------------------------------------------------

void Tform0::Colorear(Etiqueta *etiqueta) { etiqueta->PonerColorTexto(ColoresTema.ColorRojo); }
// Labels only turn red here; mosaicoMouseMove sets them back when the pointer crosses the facade.
void Tform0::LabelCarrerasMouseMove() { Colorear(LabelCarreras); }
void Tform0::LabelCatMouseMove() { Colorear(LabelCat); }
void Tform0::LabelFpSMouseMove() { Colorear(LabelFpS); }
void Tform0::LabelItiMouseMove() { Colorear(LabelIti); }
void Tform0::LabelFPMMouseMove() { Colorear(LabelFPM); }
void Tform0::LabelFPipMouseMove() { Colorear(LabelFPip); }
void Tform0::LabelProfeMouseMove() { Colorear(LabelProfe); }
void Tform0::LabelCuesBMouseMove() { Colorear(LabelCuesB); }
void Tform0::LabelCuesEMouseMove() { Colorear(LabelCuesE); }
void Tform0::LabelAsistenteMouseMove() { Colorear(LabelAsistente); }
void Tform0::LabelConfigMouseMove() { Colorear(LabelConfig); }
void Tform0::LabelDejarMouseMove() { Colorear(LabelDejar); }

void Tform0::mosaicoMouseMove()
{
    // Each door label and LabelConfig go back to navy, since the pointer is no longer over any of
    // them.
    for (Etiqueta *e : EtiquetasPuertasYConfig())
        e->PonerColorTexto(ColoresTema.ColorAzulMarino);
    LabelDejar->PonerColorTexto(ColoresTema.ColorGranate2);
}

// ---- Language panel -----------------------------------------------------------------------------

void Tform0::LabelConfigClick()
{
    // The panel opens on the language in use, so saving without a choice keeps it.
    QRadioButton *radios[] = {cas, cat, gal, eus};
    // An Idioma outside 0 to 3 checks Castellano.
    radios[Idioma >= 0 && Idioma <= 3 ? Idioma : 0]->setChecked(true);
    paneles.Mostrar(Panel::Idioma);
    PanelConfig->raise();
}

void Tform0::ButtonRetroConfClick() { paneles.Mostrar(Panel::Ninguno); }

void Tform0::ButtonGrabarClick()
{
    const int anterior = Idioma;
    // If no button is checked, Idioma keeps its value and is saved as it was.
    if (cas->isChecked())
        Idioma = 0;
    else if (cat->isChecked())
        Idioma = 1;
    else if (gal->isChecked())
        Idioma = 2;
    else if (eus->isChecked())
        Idioma = 3;
    // Idioma is set before saving, so the record gets the new language; on failure it goes back to
    // the old one.
    if (!GrabarDatosCentro(CarpetaDatos + QStringLiteral("opega92")))
        Idioma = anterior;  // not saved: the panel opens again on the language the record keeps
    else if (Idioma != anterior)
        Avisos::Mensaje(QStringLiteral("Recuerda que hay que reiniciar el Rumbora"));
    // The panel closes whether or not the save worked.
    paneles.Mostrar(Panel::Ninguno);
}

// ---- Leaving ------------------------------------------------------------------------------------

void Tform0::BotRetroceClick() { close(); }
