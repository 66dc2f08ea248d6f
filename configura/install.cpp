/*
 * Builds and runs the installer's main window: a fixed 1024 x 768 widget with a tiled background
 * picture, a menu panel of buttons, a configuration panel for language and animation, and two
 * update panels that open over the menu. The Tform1 constructor creates every widget in
 * CrearComponentes and only then calls Iniciar, which reads the settings record, loads the
 * pictures and applies fonts, colours and hints to those widgets. Pointer moves reach eventFilter,
 * which writes per-button help into explica through the Ayuda line builder. Two flags, PuertaA and
 * PuertaB, let each help text be written once until the pointer crosses the background, the bare
 * menu panel, the help icon or the exit button. Panels appear and disappear through
 * TransicionRollo roll transitions, the Descargador signals go to the HTTPWork handlers, and
 * quitting sets Cancelar and cancels the download before the application ends.
 */
#include "install.h"

#include "abridor.h"
#include "avisos.h"
#include "aviso.h"
#include "carpetas.h"
#include "configura.h"
#include "descargador.h"
#include "etiqueta_sombreada.h"
#include "lanzador.h"
#include "transicion_rollo.h"
#include "ventana.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>

// Global pointer to the live window: set by the constructor, and cleared by the destructor only
// while it still points at that same instance.
Tform1 *form1 = nullptr;

namespace {
const QColor Granate(128, 0, 0);
const QColor AzulMarino(0, 0, 128);
const QColor Rojo(255, 0, 0);
const QColor ColorPaneles(76, 117, 57);
const QColor ColorAyuda(234, 236, 164);
// Hint display time in milliseconds (10 s), used both by PonerHint and by the hint copied onto
// LabelRu3.
constexpr int DuracionAyuda = 10000;

// The hint texts use '\r' as their line separator, so each one becomes '\n' before conversion.
// WhiteSpacePre keeps the leading and repeated spaces that some hints use for alignment; for
// example "A\rB" shows as two lines.
QString Hint(QString t)
{
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Qt::convertFromPlainText(t, Qt::WhiteSpacePre);
}

void PonerHint(QWidget *w, const QString &t)
{
    w->setToolTip(Hint(t));
    w->setToolTipDuration(DuracionAyuda);
}

// Shaded labels keep their own text colour, so they skip the palette. Other widgets get both
// WindowText (for labels) and ButtonText (for push and radio buttons), so one call serves either
// kind.
void PonerColor(QWidget *w, const QColor &c)
{
    if (auto *e = qobject_cast<EtiquetaSombreada *>(w)) {
        e->setColor(c);
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// Sets a pixel size derived from a point size. AnimacionElegida uses it to enlarge the chosen
// option and shrink the other one.
void PonerTamano(QWidget *w, int puntos)
{
    QFont f = w->font();
    f.setPixelSize(PuntosAPixeles(puntos));
    w->setFont(f);
}

// Without auto-fill a child widget does not paint its Window role, so the colour set here would
// not show.
void PonerFondo(QWidget *w, const QColor &c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// Returns false, leaving imagen as it was, when the path is not a regular file or the data does
// not decode. The format is read from the content, so the extension-less data files "imagen" and
// "parte" still load.
bool CargarBmp(const QString &ruta, QImage &imagen)
{
    if (!QFileInfo(ruta).isFile())
        return false;
    QImageReader lector(ruta);
    lector.setDecideFormatFromContent(true);
    QImage i = lector.read();
    if (i.isNull())
        return false;
    imagen = i;
    return true;
}

// Writes the hover help: lines added one by one, with the colour and boldness of the text added
// from then on switched between lines.
class Ayuda {
public:
    // Clears the editor and resets the format to black, normal weight, so each hover starts from
    // an empty help text.
    explicit Ayuda(QTextEdit *e) : e_(e)
    {
        e_->clear();
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(PuntosAPixeles(10));
        e_->setFont(f);
        e_->document()->setDefaultFont(f);
        formato_.setForeground(QColor(Qt::black));
        formato_.setFontWeight(QFont::Normal);
    }
    // The first line goes into the editor's existing empty block and every later line opens a new
    // block. The format is also set on the block, so an empty line keeps the current size.
    // Returning *this lets calls chain, as in a("x")("y"); an empty QString gives a blank line.
    Ayuda &operator()(const QString &linea)
    {
        QTextCursor c(e_->document());
        c.movePosition(QTextCursor::End);
        if (!primera_)
            c.insertBlock();
        c.setBlockCharFormat(formato_);
        c.setCharFormat(formato_);
        c.insertText(linea, formato_);
        primera_ = false;
        return *this;
    }
    // granate, rojo and negrita change only the format of the lines added after them, never the
    // text already written.
    Ayuda &granate() { formato_.setForeground(Granate); return *this; }
    Ayuda &rojo() { formato_.setForeground(Rojo); return *this; }
    Ayuda &negrita(bool n) { formato_.setFontWeight(n ? QFont::Bold : QFont::Normal); return *this; }

private:
    QTextEdit *e_;
    QTextCharFormat formato_;
    // True until the first line is written, so the help never starts with an empty block.
    bool primera_ = true;
};

// Shows the wait cursor for as long as the object lives and restores the previous cursor in the
// destructor, including on an early return.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};
} // namespace

// ---- ImagenFija ---------------------------------------------------------------------------------

void ImagenFija::Redimensionar(int ancho, int alto)
{
    // Makes a new white canvas and copies the old one onto it at the top left; the copy is cropped
    // if the new size is smaller. The widget is then resized to the canvas and repainted.
    QImage n(ancho, alto, QImage::Format_RGB32);
    n.fill(Qt::white);
    if (!lienzo.isNull()) {
        QPainter p(&n);
        p.drawImage(0, 0, lienzo);
    }
    lienzo = n;
    resize(ancho, alto);
    update();
}

void ImagenFija::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, lienzo);
}

// Only the left button emits pulsada; the event still goes on to QWidget afterwards.
void ImagenFija::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit pulsada();
    QWidget::mousePressEvent(e);
}

// Tiles the bitmap from the top left in steps of its own size, clipping the tiles at the right and
// bottom edges. For example, a 300-pixel-wide tile on the 1024-pixel canvas lands at x = 0, 300,
// 600 and 900, and the last tile shows only 124 pixels. The null check on the bitmap also keeps
// both steps above zero, and a canvas that has not been sized yet leaves the function with nothing
// done.
void RellenarFondo(ImagenFija *imagen, const QImage &bitmap)
{
    if (!imagen || bitmap.isNull() || imagen->lienzo.isNull())
        return;
    QPainter p(&imagen->lienzo);
    const int w = bitmap.width(), h = bitmap.height();
    for (int y = 0; y < imagen->lienzo.height(); y += h)
        for (int x = 0; x < imagen->lienzo.width(); x += w)
            p.drawImage(x, y, bitmap);
    p.end();
    imagen->update();
}

// ---- Creation -----------------------------------------------------------------------------------

Tform1::Tform1(const QStringList &argumentos, const QString &carpetaPrograma) : QWidget(nullptr)
{
    form1 = this;
    setObjectName(QStringLiteral("form1"));
    // CrearComponentes must run first, because Iniciar reads and styles the widgets it creates.
    CrearComponentes();
    Iniciar(argumentos, carpetaPrograma);
}

Tform1::~Tform1()
{
    // A second instance being destroyed must not clear the pointer to a window that is still
    // alive.
    if (form1 == this)
        form1 = nullptr;
}

void Tform1::CrearComponentes()
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    PonerFondo(this, Qt::white);

    ImageTodo = new ImagenFija(this);
    ImageTodo->setObjectName(QStringLiteral("ImageTodo"));

    LabelRu1 = new EtiquetaSombreada(this);
    LabelRu1->setGeometry(170, 28, 420, 90);
    LabelRu1->setText(QStringLiteral("Rumbora"));
    LabelRu3 = new EtiquetaSombreada(this);
    LabelRu3->setGeometry(600, 56, 260, 60);
    LabelRu3->setDesplazamiento(2);

    Imagei = new ImagenFija(this);
    // Bottom left corner with a 12-pixel margin: y = 768 - 12 - 110 = 646. Iniciar re-sizes and
    // re-places it to the loaded picture's size.
    Imagei->setGeometry(12, 768 - 12 - 110, 110, 110);

    // The menu panel.
    PanelInicio = new QFrame(this);
    PanelInicio->setObjectName(QStringLiteral("PanelInicio"));
    PanelInicio->setGeometry(160, 144, 700, 462);
    PanelInicio->setFrameShape(QFrame::Panel);
    PanelInicio->setFrameShadow(QFrame::Raised);

    LabelCentro = new EtiquetaSombreada(PanelInicio);
    LabelCentro->setGeometry(10, 8, 680, 34);
    LabelCentro->setAlignment(Qt::AlignCenter);
    labelEle = new EtiquetaSombreada(PanelInicio);
    labelEle->setGeometry(340, 50, 340, 28);
    labelEle->setColor(Qt::white);
    labelEle->setColorSombra(QColor(0, 0, 0, 140));

    explica = new QTextEdit(PanelInicio);
    explica->setObjectName(QStringLiteral("explica"));
    explica->setGeometry(340, 84, 340, 300);
    explica->setReadOnly(true);
    explica->setAcceptRichText(false);

    // The foot of the menu (from its height - 30 down) belongs to the download progress strip:
    // the language, the animation, the work progress and the help icon stay above it.
    pbProgress = new QProgressBar(PanelInicio);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setGeometry(340, 400, 296, 18);
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);
    pbProgress->hide();

    LabelIdioma = new QLabel(QStringLiteral("Idioma"), PanelInicio);
    LabelIdioma->setObjectName(QStringLiteral("LabelIdioma"));
    LabelIdioma->setGeometry(72, 402, 140, 24);
    LabelAnima = new QLabel(PanelInicio);
    LabelAnima->setObjectName(QStringLiteral("LabelAnima"));
    LabelAnima->setGeometry(212, 402, 124, 24);
    for (QLabel *l : {LabelIdioma, LabelAnima}) {
        l->setTextFormat(Qt::PlainText);
        PonerColor(l, Qt::white);
    }

    // The help icon is drawn once onto its own canvas, so Redimensionar must come first to give
    // the canvas its 30 x 30 size. The panel-green fill makes the corners around the yellow disc
    // blend into the menu.
    ImageAyuda = new ImagenFija(PanelInicio);
    ImageAyuda->setObjectName(QStringLiteral("ImageAyuda"));
    ImageAyuda->setGeometry(650, 394, 30, 30);
    ImageAyuda->Redimensionar(30, 30);
    {
        QPainter p(&ImageAyuda->lienzo);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(ImageAyuda->lienzo.rect(), ColorPaneles);
        p.setBrush(QColor(255, 214, 64));
        p.setPen(QPen(AzulMarino, 2));
        p.drawEllipse(QRectF(2, 2, 26, 26));
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(18);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 30, 30), Qt::AlignCenter, QStringLiteral("?"));
    }
    ImageAyuda->setCursor(Qt::PointingHandCursor);
    PonerHint(ImageAyuda, QStringLiteral("¡ Ayuda en Internet !"));

    // Holds the address of each member pointer, so the loop below can fill in every button field.
    struct Boton {
        QPushButton **b;
        const char *nombre;
        QString texto;
    };
    const Boton botones[] = {
        {&BotEjeRu, "BotEjeRu", QStringLiteral("Ejecutar el Rumbora")},
        {&botInstalar, "botInstalar", QStringLiteral("Instalar en Ordenador")},
        {&BotInternet, "BotInternet", QStringLiteral("Internet - Hacer copias")},
        {&ButtonSubirRumbora, "ButtonSubirRumbora", QStringLiteral("Subir el Rumbora al blog")},
        {&BotActualizar_1, "BotActualizar_1", QStringLiteral("Actualizar el Rumbora")},
        {&BotComprar_1, "BotComprar_1", QStringLiteral("Comprar el Rumbora")},
        {&ButWebRu, "ButWebRu", QString()},
        {&BotCon, "BotCon", QStringLiteral("Idioma, animación, ponderación")},
        {&Botsal, "Botsal", QStringLiteral("Salir del programa")},
    };
    // Buttons are stacked from y = 52 every 39 pixels (32 tall plus a 7-pixel gap). The ninth
    // starts at 52 + 8 * 39 = 364 and ends at 396, just above the language and animation captions
    // at 402.
    int y = 52;
    for (const Boton &b : botones) {
        auto *boton = new QPushButton(b.texto, PanelInicio);
        boton->setObjectName(QString::fromLatin1(b.nombre));
        // Narrower than the gap to the update panels, which open over the menu's right half.
        boton->setGeometry(72, y, 248, 32);
        // Mouse tracking delivers moves without a pressed button, and the filter sends them to
        // BotonMouseMove for the hover help.
        boton->setMouseTracking(true);
        boton->installEventFilter(this);
        *b.b = boton;
        y += 39;
    }
    // ButWebRu is created without text; Iniciar later gives it the site address.
    for (QPushButton *b : {ButtonSubirRumbora, BotActualizar_1, BotComprar_1, ButWebRu})
        PonerHint(b, QStringLiteral("¡¡  Hace falta conexión a Internet  !!"));

    PanelProgress = new QFrame(PanelInicio);
    PanelProgress->setObjectName(QStringLiteral("PanelProgress"));
    // The strip sits at the panel's foot: 462 - 30 = 432.
    PanelProgress->setGeometry(30, 462 - 30, 700, 28);
    lblSize = new QLabel(PanelProgress);
    lblSize->setGeometry(4, 4, 200, 20);
    lblSize->setTextFormat(Qt::PlainText);
    ProgressBar1 = new QProgressBar(PanelProgress);
    ProgressBar1->setGeometry(210, 5, 420, 18);
    ProgressBar1->setTextVisible(false);
    PanelProgress->hide();

    // The configuration panel.
    panelConfigu = new QFrame(this);
    panelConfigu->setObjectName(QStringLiteral("panelConfigu"));
    panelConfigu->setGeometry(160, 172, 700, 490);
    panelConfigu->setFrameShape(QFrame::Panel);
    panelConfigu->setFrameShadow(QFrame::Raised);
    LabelcambioIdioma = new QLabel(panelConfigu);
    LabelcambioIdioma->setTextFormat(Qt::PlainText);
    LabelcambioIdioma->setGeometry(20, 34, 660, 50);
    LabelcambioIdioma->setWordWrap(true);
    PonerColor(LabelcambioIdioma, Qt::white);
    BitBtn3 = new QPushButton(QStringLiteral("X"), panelConfigu);
    // Only the size is set here; Iniciar moves it into the panel's top right corner once the panel
    // width is known.
    BitBtn3->resize(26, 26);

    PanelIdiomas = new QFrame(panelConfigu);
    PanelIdiomas->setGeometry(40, 110, 300, 200);
    PanelIdiomas->setFrameShape(QFrame::StyledPanel);
    PonerFondo(PanelIdiomas, QColor(226, 240, 214));
    auto *tituloIdioma = new QLabel(QStringLiteral("Idioma del programa Rumbora"), PanelIdiomas);
    tituloIdioma->setGeometry(16, 8, 270, 24);
    PonerColor(tituloIdioma, AzulMarino);
    auto radio = [](const QString &t, QWidget *padre, int x, int yy) {
        auto *r = new QRadioButton(t, padre);
        r->setGeometry(x, yy, 240, 30);
        return r;
    };
    cas = radio(QStringLiteral("Castellano"), PanelIdiomas, 30, 44);
    cat = radio(QStringLiteral("Català/Valencià"), PanelIdiomas, 30, 80);
    gal = radio(QStringLiteral("Galego"), PanelIdiomas, 30, 116);
    eus = radio(QStringLiteral("Euskera"), PanelIdiomas, 30, 152);
    // Groups the four language options so that checking one unchecks the others. The SI/NO pair
    // instead relies on radio buttons being auto-exclusive within their shared parent.
    auto *grupoIdioma = new QButtonGroup(this);
    for (QRadioButton *r : {cas, cat, gal, eus}) {
        grupoIdioma->addButton(r);
        PonerColor(r, AzulMarino);
    }

    PanelCofigu2 = new QFrame(panelConfigu);
    PanelCofigu2->setGeometry(360, 110, 300, 200);
    PanelCofigu2->setFrameShape(QFrame::StyledPanel);
    PonerFondo(PanelCofigu2, QColor(226, 240, 214));
    LabelAnimacion = new QLabel(QStringLiteral("Animación al empezar el Rumbora"), PanelCofigu2);
    LabelAnimacion->setGeometry(16, 8, 270, 24);
    si = radio(QStringLiteral("SI"), PanelCofigu2, 50, 80);
    // Overrides the 240 x 30 size that the lambda gave.
    si->setGeometry(50, 80, 90, 40);
    no = radio(QStringLiteral("NO"), PanelCofigu2, 170, 80);
    no->setGeometry(170, 80, 90, 40);

    BotPonderar = new QPushButton(QStringLiteral("Ponderación Materias por Universidad"), panelConfigu);
    BotPonderar->setGeometry(40, 340, 300, 40);
    ButtonGrabar = new QPushButton(QStringLiteral("OK"), panelConfigu);
    ButtonGrabar->setGeometry(360, 340, 140, 40);
    ButRetroConf = new QPushButton(QStringLiteral("Retroceder"), panelConfigu);
    ButRetroConf->setGeometry(520, 340, 140, 40);
    panelConfigu->hide();

    // The update panels; their contents belong to the update check.
    PanelActualiza = new QFrame(this);
    PanelActualiza->setObjectName(QStringLiteral("PanelActualiza"));
    // Tall enough to cover the hover help that they open over.
    PanelActualiza->setGeometry(160 + 320, 144 + 40, 360, 350);
    PanelActualiza->setFrameShape(QFrame::Panel);
    LabelActualiza = new QLabel(PanelActualiza);
    LabelActualiza->setTextFormat(Qt::PlainText);
    LabelActualiza->setWordWrap(true);
    LabelActualiza->setGeometry(16, 16, 328, 250);
    PanelActualiza->hide();
    PanelComprar = new QFrame(this);
    PanelComprar->setObjectName(QStringLiteral("PanelComprar"));
    PanelComprar->setGeometry(160 + 320, 144 + 40, 360, 350);
    PanelComprar->setFrameShape(QFrame::Panel);
    LabelCompra = new QLabel(PanelComprar);
    LabelCompra->setTextFormat(Qt::PlainText);
    LabelCompra->setWordWrap(true);
    LabelCompra->setGeometry(16, 16, 328, 250);
    PanelComprar->hide();
    // Texts on the panels' green are white, as the menu's own captions.
    for (QLabel *l : {LabelActualiza, LabelCompra, lblSize})
        PonerColor(l, Qt::white);
    BotActualizar_2 = new QPushButton(QStringLiteral("Actualizar - durante el curso"), PanelActualiza);
    BotActualizar_2->setObjectName(QStringLiteral("BotActualizar_2"));
    BotActualizar_2->setGeometry(10, 286, 236, 44);
    ButtonRetroActualiza = new QPushButton(QStringLiteral("Retroceder"), PanelActualiza);
    ButtonRetroActualiza->setObjectName(QStringLiteral("ButtonRetroActualiza"));
    ButtonRetroActualiza->setGeometry(252, 286, 98, 44);
    BotComprar_2 = new QPushButton(QStringLiteral("Comprar"), PanelComprar);
    BotComprar_2->setObjectName(QStringLiteral("BotComprar_2"));
    BotComprar_2->setGeometry(10, 286, 236, 44);
    ButtonRetroComprar = new QPushButton(QStringLiteral("Retroceder"), PanelComprar);
    ButtonRetroComprar->setObjectName(QStringLiteral("ButtonRetroComprar"));
    ButtonRetroComprar->setGeometry(252, 286, 98, 44);

    // Download progress is reported through these three signals to the HTTPWork handlers.
    HTTP = new Descargador(this);
    connect(HTTP, &Descargador::Comienzo, this, &Tform1::HTTPWorkBegin);
    connect(HTTP, &Descargador::Avance, this, &Tform1::HTTPWork);
    connect(HTTP, &Descargador::Final, this, &Tform1::HTTPWorkEnd);

    // Each direction has its own transition object: rollo shows the configuration panel and rollo2
    // hides it, while Abajo and Arriba are used by MostrarPanelAbajo and OcultarPanelArriba.
    rollo = new TransicionRollo(TransicionRollo::Direccion::Derecha, 1000, this);
    rollo2 = new TransicionRollo(TransicionRollo::Direccion::Izquierda, 1000, this);
    Abajo = new TransicionRollo(TransicionRollo::Direccion::Abajo, 1000, this);
    Arriba = new TransicionRollo(TransicionRollo::Direccion::Arriba, 1000, this);

    // Pointer moves that open the hover gates.
    for (QWidget *w : {static_cast<QWidget *>(ImageTodo), static_cast<QWidget *>(PanelInicio),
                       static_cast<QWidget *>(ImageAyuda)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    connect(BotEjeRu, &QPushButton::clicked, this, &Tform1::BotEjeRuClick);
    connect(botInstalar, &QPushButton::clicked, this, &Tform1::botInstalarClick);
    connect(BotInternet, &QPushButton::clicked, this, &Tform1::BotInternetClick);
    connect(ButtonSubirRumbora, &QPushButton::clicked, this, &Tform1::ButtonSubirRumboraClick);
    connect(BotActualizar_1, &QPushButton::clicked, this, &Tform1::BotActualizar_1Click);
    connect(BotComprar_1, &QPushButton::clicked, this, &Tform1::BotComprar_1Click);
    connect(ButWebRu, &QPushButton::clicked, this, &Tform1::ButWebRuClick);
    connect(BotCon, &QPushButton::clicked, this, &Tform1::BotConClick);
    connect(Botsal, &QPushButton::clicked, this, &Tform1::BotsalClick);
    connect(ImageAyuda, &ImagenFija::pulsada, this, &Tform1::ImageAyudaClick);
    connect(cas, &QRadioButton::clicked, this, &Tform1::casClick);
    connect(cat, &QRadioButton::clicked, this, &Tform1::catClick);
    connect(gal, &QRadioButton::clicked, this, &Tform1::galClick);
    connect(eus, &QRadioButton::clicked, this, &Tform1::eusClick);
    connect(si, &QRadioButton::clicked, this, &Tform1::siClick);
    connect(no, &QRadioButton::clicked, this, &Tform1::noClick);
    connect(BotPonderar, &QPushButton::clicked, this, &Tform1::BotPonderarClick);
    connect(ButtonGrabar, &QPushButton::clicked, this, &Tform1::ButtonGrabarClick);
    connect(ButRetroConf, &QPushButton::clicked, this, &Tform1::ButRetroConfClick);
    connect(BitBtn3, &QPushButton::clicked, this, &Tform1::BitBtn3Click);
    connect(BotActualizar_2, &QPushButton::clicked, this, &Tform1::BotActualizar_2Click);
    connect(ButtonRetroActualiza, &QPushButton::clicked, this, &Tform1::ButtonRetroActualizaClick);
    connect(BotComprar_2, &QPushButton::clicked, this, &Tform1::BotComprar_2Click);
    connect(ButtonRetroComprar, &QPushButton::clicked, this, &Tform1::ButtonRetroComprarClick);
}

void Tform1::Iniciar(const QStringList &argumentos, const QString &carpetaPrograma)
{
    // 1. Started again by the updater.
    if (!argumentos.isEmpty() && argumentos.first() == QLatin1String("A"))
        Avisos::Mensaje(QStringLiteral("Programa Rumbora actualizado"));

    // 2. Every file is addressed from the program's folder.
    CarpetaPrograma = carpetaPrograma.isEmpty() ? Carpetas::Programa() : carpetaPrograma;
    // The trailing slash lets later code append a file name directly.
    if (!CarpetaPrograma.endsWith(QLatin1Char('/')))
        CarpetaPrograma += QLatin1Char('/');
    // Data file paths below are built from this folder with its '/'. BotPonderarClick and
    // ButtonGrabarClick call CarpetaDatosConfigura() themselves.
    const QString datos = CarpetaDatosConfigura() + QLatin1Char('/');

    // 4. A fixed 1024 x 768 window at the top left corner.
    setFixedSize(1024, 768);
    move(0, 0);
    // The background canvas covers the full window, and lower() keeps it beneath every panel.
    ImageTodo->setGeometry(0, 0, 1024, 768);
    ImageTodo->Redimensionar(1024, 768);
    ImageTodo->lower();

    // 5-7. The settings record.
    FicheroClave = QStringLiteral("opega92");
    FicherosSoloLectura = false;
    ComprobarEscritura(datos + FicheroClave);
    Cancelar = false;
    // Default only; step 12 replaces it with the value from the record read on the next line.
    Animacion = true;
    LeerDatosCentro(datos + FicheroClave);

    // 8-9.
    CarpetaDocumentos = CarpetaMisDocumentos();
    if (!CarpetaDocumentos.endsWith(QLatin1Char('/')))
        CarpetaDocumentos += QLatin1Char('/');
    NombreAcceso = QStringLiteral("RumboraWindows18_19.desktop");
    ProgramaPrincipal = QStringLiteral("RumboraWindows18_19");

    // 10-11. Captions, messages, hints.
    setWindowTitle(QStringLiteral("Asistente de instalación de ProgramaRumbora18_19"));
    LabelcambioIdioma->setText(QStringLiteral("                             ¡¡ Novedad este curso !! \n"
                                              "¡ Ya se puede cambiar el idioma y la animación desde el programa Rumbora !"));
    MensajeProblemasInternet = QStringLiteral("¡ Problemas con Internet !\rPrueba en otro momento\rO en otro ordenador");
    MensajeNoEncontrado = QStringLiteral("¡ Este curso hay un programa Rumbora nuevo !\r"
                                         "Los datos de este programa son de otro curso.\r"
                                         "Pulsa en Comprar... para volver a bajar\r"
                                         "el programa Rumbora completo.");
    MensajeHayCambios = QStringLiteral("¡ Ha habido alguna modificación en el Rumbora !\rPulsa pues en el botón....");
    MensajeSinCambios = QStringLiteral("¡No ha habido modificaciones en el Rumbora!\rNo hace falta Actualizar.");
    MensajeComprar = QStringLiteral("¡ Programa Rumbora completo !\r"
                                    "Pulsa en Comprar para bajar el programa\r"
                                    "de este curso, o para volver a bajarlo\r"
                                    "si ya lo has comprado.");
    PonerHint(LabelCentro, QStringLiteral("No se puede cambiar el nombre del Centro.\rSi hay algún error nos lo comunicáis...\r"));
    PonerHint(LabelRu1, QStringLiteral("Los datos y la información\rson los del curso 2018/19"));
    PonerHint(PanelCofigu2, QStringLiteral("  Animación NO : impedirá la animación  \r  del principio del programa.           "));
    PonerHint(BotPonderar, QStringLiteral(" En la selectividad... \r Examen específico: para subir Nota.\r Pincha para abrir la carpeta donde están\r los PDFs de cada Universidad.\r Si falta alguno, lo puedes incluir."));
    SitioFabricanteLeido = LeerDireccion(datos + QStringLiteral("direcciones"), QStringLiteral("SitioFabricante"));
    // The value read is kept as it was, and the value passed through SitioSeguro is what the web
    // buttons use. If it is empty, ButWebRuClick and ImageAyudaClick open nothing.
    SitioFabricante = SitioSeguro(SitioFabricanteLeido);
    ButWebRu->setText(SitioFabricante);

    // 12. Animation.
    Animacion = DatosCentro[centro::PosAnimacion] != 0;
    if (Animacion) {
        si->setChecked(true);
        siClick();
    } else {
        no->setChecked(true);
        noClick();
    }
    // 13.
    Idioma = DatosCentro[centro::PosIdioma];

    // 14. Panels.
    PosicionAyuda = ImageAyuda->pos();
    // Top right corner with a 2-pixel margin: 700 - 26 - 2 = 672.
    BitBtn3->move(panelConfigu->width() - BitBtn3->width() - 2, 2);
    for (QWidget *w : {static_cast<QWidget *>(PanelProgress), static_cast<QWidget *>(PanelInicio),
                       static_cast<QWidget *>(PanelActualiza), static_cast<QWidget *>(panelConfigu),
                       static_cast<QWidget *>(PanelComprar)})
        PonerFondo(w, ColorPaneles);
    LabelCentro->setColor(AzulMarino);
    PonerColor(LabelAnimacion, AzulMarino);

    // 15. Hints show at once (the style), stay 10 s, on a pale yellow.
    QPalette pt = QToolTip::palette();
    pt.setColor(QPalette::ToolTipBase, ColorAyuda);
    pt.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(pt);

    // 16. Fonts and cursors.
    const QString fuente = QStringLiteral("Verdana");
    auto ponerFuente = [&](QWidget *w, int puntos, bool negrita) {
        QFont f(fuente);
        f.setPixelSize(PuntosAPixeles(puntos));
        f.setBold(negrita);
        w->setFont(f);
    };
    // Every label first gets 10 normal; the specific sizes and bold settings below override it.
    for (QLabel *l : findChildren<QLabel *>())
        ponerFuente(l, 10, false);
    ponerFuente(LabelRu1, 54, true);
    ponerFuente(LabelRu3, 30, true);
    ponerFuente(LabelCentro, 16, true);
    ponerFuente(labelEle, 12, true);
    // Of these labels, only LabelcambioIdioma, LabelIdioma and LabelAnima are bold.
    for (QLabel *l : {LabelIdioma, LabelAnima, LabelAnimacion, LabelActualiza, LabelCompra, lblSize, LabelcambioIdioma})
        ponerFuente(l, 10, l == LabelcambioIdioma || l == LabelIdioma || l == LabelAnima);
    // findChildren searches recursively, so buttons on every panel are included.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        ponerFuente(b, 10, true);
        b->setCursor(Qt::PointingHandCursor);
    }
    for (QRadioButton *r : {cas, cat, gal, eus}) {
        ponerFuente(r, 10, true);
        r->setCursor(Qt::PointingHandCursor);
    }
    ponerFuente(explica, 10, false);
    explica->viewport()->setCursor(Qt::PointingHandCursor);
    // The animation buttons keep the sizes their click handlers give.
    for (QRadioButton *r : {si, no}) {
        QFont f = r->font();
        f.setFamily(fuente);
        f.setBold(true);
        r->setFont(f);
        r->setCursor(Qt::PointingHandCursor);
    }

    // 17-18.
    LabelCentro->setText(centro::NombreVisible(DatosCentro));
    LabelActualiza->clear();
    labelEle->clear();

    // 19. Language.
    switch (Idioma) {
    // Here too setChecked does not emit clicked, so each case calls its handler to colour the
    // options and set LabelIdioma.
    case 0: cas->setChecked(true); casClick(); break;
    case 1: cat->setChecked(true); catClick(); break;
    case 2: gal->setChecked(true); galClick(); break;
    case 3: eus->setChecked(true); eusClick(); break;
    default: break;
    }

    // 20-21. Pictures.
    BmpImagen = QImage();
    CargarBmp(datos + QStringLiteral("imagen"), BmpImagen);
    // The background tile is required. Without it, Iniciar sets TerminarPrograma and returns,
    // which also skips the background tiling, the copy check and step 23.
    if (!CargarBmp(datos + QStringLiteral("parte"), BmpParte)) {
        Avisos::Mensaje(QStringLiteral("El programa no funcionará correctamente. Faltan ficheros."));
        TerminarPrograma = true;
        return;
    }
    if (!BmpImagen.isNull()) {
        Imagei->Redimensionar(BmpImagen.width(), BmpImagen.height());
        // Keeps the picture's bottom 12 pixels above the window's bottom: a 90-pixel-tall picture
        // goes to y = 666.
        Imagei->move(12, 768 - 12 - BmpImagen.height());
        QPainter p(&Imagei->lienzo);
        p.drawImage(0, 0, BmpImagen);
    }
    RellenarFondo(ImageTodo, BmpParte);

    // 22. A distribution copy newer than the last update.
    const QFileInfo copia(CarpetaPrograma + QStringLiteral("RumboraInternet"));
    const QFileInfo actualiza(datos + QStringLiteral("actualiza"));
    // A missing "actualiza" file counts as time zero, so any existing copy counts as created.
    const QDateTime tiempoActualiza =
        actualiza.exists() ? actualiza.lastModified() : QDateTime::fromSecsSinceEpoch(0);
    // Read by the hover help of BotInternet, which adds a red warning when it is false.
    CopiaCreada = copia.isFile() && copia.lastModified() >= tiempoActualiza;

    // 23.
    LabelRu1->setColor(AzulMarino);
    LabelRu3->setColor(AzulMarino);
    LabelRu3->setText(QStringLiteral("2018/19"));
    // Reuses the hint text already set on LabelRu1.
    LabelRu3->setToolTip(LabelRu1->toolTip());
    LabelRu3->setToolTipDuration(DuracionAyuda);
}

// ---- Menu ---------------------------------------------------------------------------------------

void Tform1::BotEjeRuClick()
{
    CursorEspera espera;
    // For example, animation off with Galego chosen gives the arguments {"N", "2"}.
    const QStringList argumentos{Animacion ? QStringLiteral("S") : QStringLiteral("N"), QString::number(Idioma)};
    // A missing browser fails silently.
    Lanzador::Iniciar(CarpetaPrograma + ProgramaPrincipal, argumentos);
}

void Tform1::ButtonSubirRumboraClick()
{
    Avisos::Mensaje(QStringLiteral("¡ POR MOTIVOS DE SEGURIDAD - NO ES POSIBLE SUBIR EL RUMBORA AL BLOG !"));
}

void Tform1::ButWebRuClick()
{
    // The form path is appended to the site address.
    if (!SitioFabricante.isEmpty())
        Abridor::AbrirUrl(SitioFabricante + QStringLiteral("/ru/formulario.htm"));
}

void Tform1::ImageAyudaClick()
{
    if (!SitioFabricante.isEmpty())
        Abridor::AbrirUrl(SitioFabricante + QStringLiteral("/ru/tutor"));
}

void Tform1::BotConClick() { MostrarPanelRollo(panelConfigu); }

void Tform1::BotsalClick()
{
    // Work under way (a distribution copy, a download) stops here: nothing is finished after the window
    // has gone.
    Cancelar = true;
    // Cancelar is set before the download is cancelled and the application is asked to quit.
    HTTP->Cancelar();
    hide();
    QApplication::quit();
}

void Tform1::closeEvent(QCloseEvent *e)
{
    // Closing the window from its frame does the same as the exit button.
    Cancelar = true;
    HTTP->Cancelar();
    e->accept();
    QApplication::quit();
}

// ---- Hover help ---------------------------------------------------------------------------------

bool Tform1::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only mouse moves are handled. The result of the base filter is always returned, so the
    // watched widgets still receive their events.
    if (evento->type() == QEvent::MouseMove) {
        if (objeto == ImageTodo)
            ImageTodoMouseMove();
        else if (objeto == PanelInicio) {
            // Only over the panel itself: moves over its children reach it too when they ignore them.
            const auto *m = static_cast<QMouseEvent *>(evento);
            // childAt uses panel coordinates, which matches the event's position because the event
            // belongs to the panel.
            if (!PanelInicio->childAt(m->position().toPoint()))
                PanelInicioMouseMove();
        }
        else if (objeto == ImageAyuda)
            ImageAyudaMouseMove();
        else if (auto *b = qobject_cast<QPushButton *>(objeto))
            BotonMouseMove(b);
    }
    return QWidget::eventFilter(objeto, evento);
}

// The background opens both gates and clears the help text and title.
void Tform1::ImageTodoMouseMove()
{
    PuertaA = PuertaB = true;
    explica->clear();
    labelEle->clear();
}

// The bare panel reopens the gates and puts the help icon back, but keeps the current help text.
// Because the gaps between buttons belong to the panel, moving from one button to the next reopens
// the gates on the way.
void Tform1::PanelInicioMouseMove()
{
    PuertaA = PuertaB = true;
    ImageAyuda->move(PosicionAyuda);
}

void Tform1::ImageAyudaMouseMove()
{
    PuertaA = PuertaB = true;
    explica->clear();
    labelEle->clear();
    // A one-pixel nudge down and right serves as hover feedback; PanelInicioMouseMove undoes it.
    ImageAyuda->move(PosicionAyuda + QPoint(1, 1));
}

void Tform1::BotonMouseMove(QPushButton *boton)
{
    // The exit button has no help: it clears the text and reopens both gates.
    if (boton == Botsal) {
        PuertaA = PuertaB = true;
        explica->clear();
        labelEle->clear();
        return;
    }
    // Gate A serves BotEjeRu and BotCon, and gate B serves every other button. A closed gate means
    // the help is already shown, so nothing is rewritten while the pointer moves over the button.
    const bool deA = boton == BotEjeRu || boton == BotCon;
    bool &puerta = deA ? PuertaA : PuertaB;
    if (!puerta)
        return;
    puerta = false;
    // The web button's caption is the site address, so it shows no title.
    labelEle->setText(boton == ButWebRu ? QString() : boton->text());
    Ayuda a(explica);
    const QString pincha = QStringLiteral("Pincha aquí para...");
    if (boton == BotEjeRu) {
        // granate() comes after the first two lines, so "Pincha aquí para..." stays black and the
        // rest is maroon.
        a(pincha)(QString()).granate()(QStringLiteral(" ... Acceder al programa Rumbora."))(QString())(
            QStringLiteral(" Se puede ejecutar directamente"))(QStringLiteral(" sin tener que instalarlo."));
    } else if (boton == BotCon) {
        a(pincha)(QString()).granate()(QStringLiteral("  - Configurar el Rumbora."));
        // The language note is added only when a language other than 0 is chosen.
        if (Idioma > 0)
            a(QString())(QStringLiteral("  El cambio de idioma sólo afecta al Rumbora. "))(
                QStringLiteral("  No a este programa, que no está traducido"));
        a(QString())(QStringLiteral("  - Para utilizar antes de..."))(QStringLiteral("  Instalar, hacer copias, etc."))(
            QString())(QStringLiteral("  Aunque el alummno podrá cambiarlo"))(
            QStringLiteral("  después, dentro del programa Rumbora."));
    } else if (boton == botInstalar) {
        a(pincha)(QString()).granate()(QStringLiteral(" - Instalar el Rumbora ..."))(
            QStringLiteral(" en los ordenadores del Centro,"))(QStringLiteral(" con el idioma y animación elegidos."));
    } else if (boton == BotInternet) {
        // Here granate() comes first, so every line is maroon.
        a.granate()(pincha)(QStringLiteral(" - Entregar a los alumnos una copia"))(QStringLiteral(" del programa."))(
            QStringLiteral(" - o para \"colgarla\" en Internet."))(QStringLiteral(" Se creará el archivo: RumboraInternet"))(
            QStringLiteral(" Y luego podrás subirlo a la web de tu "))(
            QStringLiteral(" Centro, pero no al blog de orientación,"))(QStringLiteral(" por problemas de seguridad."));
        // The warning is red and bold while no distribution copy newer than the last update
        // exists.
        if (!CopiaCreada)
            a.rojo().negrita(true)(QString())(QStringLiteral("   ¡¡ Todavía no ha sido creado !!"))(
                QStringLiteral("   ¡ Pincha en el botón para crearlo !"));
    } else if (boton == BotActualizar_1) {
        // Bold is switched off again after the two title lines.
        a(pincha).granate().negrita(true)(QStringLiteral(" - Actualizar el Rumbora "))(QStringLiteral(" durante el curso..."))
            .negrita(false)(QString())(QStringLiteral("  Bajaremos de Internet los archivos"))(
                QStringLiteral("  necesarios para su actualización."))(QString())(
                QStringLiteral("  ¡Pincha! y te dirá si ha habido"))(QStringLiteral("  modificaciones"));
    } else if (boton == BotComprar_1) {
        a.granate()(pincha)(QStringLiteral("-Comprar el programa de este curso."))(
            QStringLiteral(" Encontrarás un PDF con la factura."))(QStringLiteral("-O volver a bajar el programa, si ya"))(
            QStringLiteral("lo has comprado este curso."))(QString())
            .negrita(true)(QStringLiteral(" Importante ..."))
            .negrita(false)(QStringLiteral("Si tienes problemas con la red del centro... "))(
                QStringLiteral(" Aconsejamos hacerlo desde nuestra web "))(QString(10, QLatin1Char(' ')) + SitioFabricante)(
                QStringLiteral(" Resultará más fácil... "));
    } else if (boton == ButWebRu) {
        a.granate()(pincha)(QStringLiteral(" Ir a nuestra web... al apartado: "))
            .negrita(true)(QStringLiteral(" Acceso Centros docentes"))
            .negrita(false)(QStringLiteral("   Donde podrás..."))(QStringLiteral("  "))(
                QStringLiteral(" - Bajar o volver a bajar el Rumbora."))(QStringLiteral(" - Imprimir la factura del programa.  "))(
                QStringLiteral(" - Crear el Blog o volverlo a crear."))(QStringLiteral(" - Conocer el enlace del RumboraLine. "))(
                QStringLiteral(" - ... etc ..."));
    } else if (boton == ButtonSubirRumbora) {
        a.granate()(QStringLiteral("                ¡ NOTA !"))(QStringLiteral(" Hemos tenido problemas de seguridad en"))(
            QStringLiteral(" la web provocados por el archivo creado:"))(QStringLiteral(" RumboraInternet."))(
            QStringLiteral(" Google lo calificó como posible \"malware\""))(QStringLiteral(" ¡ no porque tuviera virus ! "))(
            QStringLiteral(" y nos hemos visto obligados a eliminarlo "))(QStringLiteral(" de todos los blogs."))(QString())(
            QStringLiteral(" En su lugar los alumnos pueden utilizar"))(QStringLiteral(" el Rumboraline que ofrece los mismos "))(
            QStringLiteral(" contenidos que el Rumbora."))(QStringLiteral("     ¡Lo sentimos!"));
    }
}

// ---- Configuration panel ------------------------------------------------------------------------

void Tform1::IdiomaElegido(int idioma, QRadioButton *boton)
{
    // Also checks the button, so the method works both from a click and from Iniciar. The chosen
    // language is shown in maroon and the others in navy, and its caption is copied to the menu.
    Idioma = idioma;
    boton->setChecked(true);
    for (QRadioButton *r : {cas, cat, gal, eus})
        PonerColor(r, r == boton ? Granate : AzulMarino);
    LabelIdioma->setText(boton->text());
}

void Tform1::casClick() { IdiomaElegido(0, cas); }
void Tform1::catClick() { IdiomaElegido(1, cat); }
void Tform1::galClick() { IdiomaElegido(2, gal); }
void Tform1::eusClick() { IdiomaElegido(3, eus); }

// The chosen option is shown in maroon at size 9 and the other in navy at size 6, and the menu
// caption is updated.
void Tform1::AnimacionElegida(bool conAnimacion)
{
    Animacion = conAnimacion;
    QRadioButton *elegido = conAnimacion ? si : no;
    QRadioButton *otro = conAnimacion ? no : si;
    elegido->setChecked(true);
    PonerColor(elegido, Granate);
    PonerTamano(elegido, 9);
    PonerColor(otro, AzulMarino);
    PonerTamano(otro, 6);
    LabelAnima->setText(conAnimacion ? QStringLiteral("Animación SI") : QStringLiteral("Animación NO"));
}

void Tform1::siClick() { AnimacionElegida(true); }
void Tform1::noClick() { AnimacionElegida(false); }

// Opens the data folder's "pdf" subfolder.
void Tform1::BotPonderarClick() { Abridor::AbrirDocumento(CarpetaDatosConfigura() + QStringLiteral("/pdf")); }

void Tform1::ButtonGrabarClick()
{
    // Saves the settings and then closes the panel the same way the X button does.
    GrabarDatosCentro(CarpetaDatosConfigura());
    BitBtn3Click();
}

// The back button and the X button close the panel the same way.
void Tform1::ButRetroConfClick() { OcultarPanelRollo(panelConfigu); }
void Tform1::BitBtn3Click() { OcultarPanelRollo(panelConfigu); }

// ---- Roll transitions ---------------------------------------------------------------------------

void Tform1::Transicion(TransicionRollo *t, QWidget *panel, bool mostrar)
{
    // Preparar receives the parent and the panel's area before the visibility changes. A shown
    // panel is raised above its siblings such as the menu, Ejecutar runs only when Preparar
    // succeeded, and Liberar is called in every case.
    QWidget *padre = panel->parentWidget();
    const QRect zona = panel->geometry();
    t->Preparar(padre, zona);
    panel->setVisible(mostrar);
    if (mostrar)
        panel->raise();
    if (t->Preparada())
        t->Ejecutar();
    t->Liberar();
}

void Tform1::MostrarPanelAbajo(QWidget *panel) { Transicion(Abajo, panel, true); }
void Tform1::AcabarTransiciones()
{
    // Calls Terminar on all four transition objects.
    for (TransicionRollo *t : {rollo, rollo2, Abajo, Arriba})
        t->Terminar();
}
void Tform1::OcultarPanelArriba(QWidget *panel) { Transicion(Arriba, panel, false); }
void Tform1::MostrarPanelRollo(QWidget *panel) { Transicion(rollo, panel, true); }
void Tform1::OcultarPanelRollo(QWidget *panel) { Transicion(rollo2, panel, false); }
