#include "form5.h"

#include "boton_degradado.h"
#include "comun/origen.h"
#include "comun/controles.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/formcon.h"
#include "cuestionarios/profe.h"
#include "datos.h"
#include "etiqueta.h"
#include "fp/catalogo.h"
#include "fp/certifica.h"
#include "fp/form3.h"
#include "fp/fini_pro.h"
#include "fp/form8.h"
#include "grados/form1.h"
#include "imagen.h"
#include "texto.h"
#include "tform0.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>

TForm5 *Form5 = nullptr;
// The windows below this folder reach this one through its registration (comun/origen.h).
static const bool registradaForm5 = (RegistrarVentanaGuia([]() -> QWidget * { return Form5; }), true);

int PasoAsistente = 9;
bool EnInicioAsistente = true;
int DxVuelo = 0, DyVuelo = 0;
int TicksVuelo = 0;

namespace {

// Scroll of the moving texts, pixels a tick.
constexpr int PasoScroll = 2;
// Size of a step label and of the yellow text panels.
constexpr QSize TamPaso(161, 57);
// Size of the step arrows.
constexpr QSize TamFlecha(48, 40);

using controles::Panel;
using controles::Pulsador;
using controles::Rotulo;

// A step label: hidden, word-wrapped, its text centred.
QLabel *EtiquetaPaso(QWidget *padre, int x, int y)
{
    QLabel *l = Rotulo(padre, x, y, 100, 40, false);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    return l;
}

// The blinking arrow of a step: a thick arrow pointing right, towards the step's buttons.
QImage DibujoFlecha()
{
    constexpr int escala = 4;
    QImage grande(TamFlecha * escala, QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::transparent);
    {
        QPainter p(&grande);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(escala, escala);
        QPainterPath camino;
        camino.moveTo(3, 13);
        camino.lineTo(25, 13);
        camino.lineTo(25, 3);
        camino.lineTo(45, 20);
        camino.lineTo(25, 37);
        camino.lineTo(25, 27);
        camino.lineTo(3, 27);
        camino.closeSubpath();
        QLinearGradient g(0, 3, 0, 37);
        g.setColorAt(0, QColor(255, 150, 60));
        g.setColorAt(1, QColor(215, 50, 20));
        p.setPen(QPen(QColor(120, 30, 10), 1.5));
        p.setBrush(g);
        p.drawPath(camino);
    }
    return grande.scaled(TamFlecha, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Imagen *Flecha(QWidget *padre, int x, int y, const QImage &dibujo)
{
    auto *i = new Imagen(padre);
    i->setGeometry(QRect(QPoint(x, y), TamFlecha));
    i->PonerImagen(dibujo);
    i->setCursor(Qt::PointingHandCursor);
    return i;
}

QString Lineas(std::initializer_list<QString> partes, const QString &separador = QStringLiteral("\n"))
{
    QStringList l;
    for (const QString &p : partes)
        l << p;
    return l.join(separador);
}

QString Textos(int desde, int hasta, const QString &separador = QStringLiteral("\r\n"))
{
    QStringList l;
    for (int n = desde; n <= hasta; ++n)
        l << Texto[n];
    return l.join(separador);
}

// A moving text takes the height of its text.
void PonerTextoMovil(QLabel *l, const QString &texto)
{
    l->setText(texto);
    l->resize(l->width(), l->heightForWidth(l->width()));
}

// The lines of TextosInforma with the two-character code, from their third character on, cut to
// AnchoLista - 2 characters, appended to Listado2 after its first n lines.
int AnadirTextosInforma(const char *codigo, int n)
{
    for (int i = 1; i <= NumTextosInforma && n < TablaLineas::ultimo; ++i) {
        const std::string_view linea = TextosInforma[i].vista();
        if (linea.size() < 2 || linea.substr(0, 2) != codigo)
            continue;
        const QString resto = QString::fromUtf8(linea.data() + 2, static_cast<qsizetype>(linea.size() - 2));
        Listado2[++n] = resto.left(std::max(0, AnchoLista - 2));
    }
    return n;
}

// The items without the blanks that pad them to the file's width; the list wraps them.
void LlenarLista(QListWidget *lista, int n)
{
    lista->clear();
    for (int i = 1; i <= n; ++i)
        lista->addItem(QuitarBlancosDerecha(Listado2[i].q()));
}

// A list panel: the list above, its close button in the strip below it.
void ColocarLista(QFrame *panel, QListWidget *lista, QPushButton *cerrar)
{
    const int abajo = panel->height() - cerrar->height() - 4;
    lista->setGeometry(0, 0, panel->width(), abajo);
    cerrar->move(panel->width() - cerrar->width() - 4, abajo);
    cerrar->raise();
}

// The grado medio to grado superior button's caption.
constexpr int TextoDeMedioASuperior = 743;

// The label's bold font of `pixeles` pixels, smaller by a pixel at a time (to 10) until its text fits
// inside its frame on one line.
void AjustarFuenteAlAncho(QLabel *l, int pixeles)
{
    const int ancho = l->contentsRect().width() - 4;
    QFont f = l->font();
    for (int p = pixeles; p >= 10; --p) {
        f.setPixelSize(p);
        if (QFontMetrics(f).horizontalAdvance(l->text()) <= ancho)
            break;
    }
    l->setFont(f);
}

} // namespace

TForm5::TForm5(QWidget *padre) : QWidget(padre, Qt::Window | Qt::FramelessWindowHint)
{
    Disenar();
    FormCreate();
}

// The controls at their design places.
void TForm5::Disenar()
{
    setObjectName(QStringLiteral("Form5"));
    resize(AnchoVentana, 740);

    Fondo = new Imagen(this);
    Fondo->setGeometry(0, 0, AnchoVentana, AltoVentana);

    const QImage flecha = DibujoFlecha();

    // Start panel.
    PInicio = Panel(this, 200, 152, 425, 481, true);
    TiledBitmap8 = new Imagen(PInicio);
    TiledBitmap8->setGeometry(0, 0, 425, 481);
    Panel9 = Panel(PInicio, 24, 24, 377, 250, true);
    Textoinicio = Rotulo(Panel9, 8, 57, 361, 40);
    Textoinicio->setWordWrap(true);
    Textoinicio->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel2 = new Etiqueta(QStringLiteral("ESO"), PInicio);
    Panel2->setGeometry(40, 300, 160, 80);
    Panel3 = new Etiqueta(QStringLiteral("BACHILL."), PInicio);
    Panel3->setGeometry(225, 300, 160, 80);
    for (Etiqueta *e : {Panel2, Panel3}) {
        e->setProperty("panel", true);
        e->setFrameShape(QFrame::Panel);
        e->setFrameShadow(QFrame::Raised);
        e->setAlignment(Qt::AlignCenter);
        e->setFont(FuentePixeles(QStringLiteral("Arial"), 24, true));
        e->setCursor(Qt::PointingHandCursor);
    }
    BotEso = Pulsador(PInicio, 40, 420, 160, 33);
    BotBachi = Pulsador(PInicio, 225, 420, 160, 33);

    // The two routes share one layout: the picture area at the left with the step labels, the
    // arrows at its right edge, the step buttons in a column to the right of the arrows.
    struct Ruta {
        QFrame *&panel;
        Etiqueta *&titulo;
        QFrame *&area;
        Imagen *&mosaico;
        QLabel *&etArriba, *&etMedio, *&etAbajo, *&aviso;
        QFrame *&amarillo;
        QLabel *&movil;
        Imagen *&flArriba, *&flMedio, *&flAbajo;
        Imagen *&heli;
        int xPanel, yPanel;
    };
    Ruta rutas[] = {
        {PanelEso, L41, p4, TiledBitmap2, LabelT3, LabelT2, LabelT1, LabelCentro, Panel1, texto4, Image2, Image3,
         Image4, he, 72, 8},
        {PanelBachi, Lb1, Pb, TiledBitmap1, LabelT7, LabelT6, LabelT5, LabelCentroB, Panel5, TextoBa, Image6,
         Image7, Image8, HeB, 240, 136},
    };
    for (Ruta &r : rutas) {
        r.panel = Panel(this, r.xPanel, r.yPanel, 705, 513, false);
        r.titulo = new Etiqueta(r.panel);
        r.titulo->setGeometry(8, 6, 330, 22);
        r.area = new QFrame(r.panel);
        r.area->setGeometry(0, 32, 409, 345);
        r.mosaico = new Imagen(r.area);
        r.mosaico->setGeometry(0, 0, 409, 345);
        // The step labels and their arrows leave the right part of the route free for the list
        // panels that open there (from x 360).
        r.etArriba = EtiquetaPaso(r.area, 136, 0);
        r.etMedio = EtiquetaPaso(r.area, 136, 110);
        r.etAbajo = EtiquetaPaso(r.area, 136, 280);
        r.aviso = Rotulo(r.area, 8, 200, 160, 40);
        r.aviso->setWordWrap(true);
        r.aviso->setAlignment(Qt::AlignCenter);
        r.amarillo = Panel(r.area, 358, 200, TamPaso.width(), TamPaso.height(), false);
        r.movil = Rotulo(r.amarillo, 4, TamPaso.height(), TamPaso.width() - 8, 40, false);
        r.movil->setWordWrap(true);
        r.movil->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        r.flArriba = Flecha(r.panel, 304, 36, flecha);
        r.flMedio = Flecha(r.panel, 304, 150, flecha);
        r.flAbajo = Flecha(r.panel, 304, 320, flecha);
        r.heli = new Imagen(r.panel);
    }

    constexpr int xBoton = 440, anchoBoton = 250, altoBoton = 28;
    auto boton = [&](QWidget *padre, int y) { return Pulsador(padre, xBoton, y, anchoBoton, altoBoton, false); };
    BGarantia = boton(PanelEso, 74);
    BDejar = boton(PanelEso, 106);
    BotDiversi = boton(PanelEso, 138);
    BtGM = boton(PanelEso, 246);
    Biti = boton(PanelEso, 278);
    CatTit = boton(PanelEso, 310);
    BcBachi = boton(PanelEso, 446);
    BotProfe = boton(PanelEso, 478);
    BotFP = boton(PanelBachi, 88);
    BotFP2 = boton(PanelBachi, 120);
    BFpTitGsAsis = boton(PanelBachi, 244);
    BiCar = boton(PanelBachi, 276);
    CatTitB = boton(PanelBachi, 308);
    BitiB = boton(PanelBachi, 340);
    BConsejoAsis = boton(PanelBachi, 414);
    BotProfeB = boton(PanelBachi, 446);

    // The list panels lie over the step buttons.
    PanelDiversifi = Panel(PanelEso, 410, 0, 280, 200, false);
    ListBox1 = new QListWidget(PanelDiversifi);
    BotCerrar = Pulsador(PanelDiversifi, 208, 174, 68, 22);
    PanelFP2 = Panel(PanelBachi, 360, 0, 300, 190, false);
    ListFP2 = new QListWidget(PanelFP2);
    BotCerrar2 = Pulsador(PanelFP2, 228, 164, 68, 22);
    for (QListWidget *l : {ListBox1, ListFP2}) {
        l->setGeometry(0, 0, 280, 200);
        // Long items wrap to the panel's width: no sideways scrolling under the close button.
        l->setWordWrap(true);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setResizeMode(QListView::Adjust);
        l->setTextElideMode(Qt::ElideNone);
    }

    // The way back sits at the left of the routes, level with their bottom (placed in FormCreate).
    BotRetroAsis = Pulsador(this, 8, 0, 145, 33);

    auto temporizador = [this](int ms, void (TForm5::*manejador)()) {
        auto *t = new QTimer(this);
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, manejador);
        return t;
    };
    TimerVuela = temporizador(100, &TForm5::TimerVuelaTimer);
    TimerVuela2 = temporizador(100, &TForm5::TimerVuela2Timer);
    TimerComienzo = temporizador(50, &TForm5::TimerComienzoTimer);
    TimerMueTexFleESO = temporizador(100, &TForm5::TimerMueTexFleESOTimer);
    TimerMueTexFleBACHI = temporizador(100, &TForm5::TimerMueTexFleBACHITimer);
    TimerMueTexBotBACHI = temporizador(70, &TForm5::TimerMueTexBotBACHITimer);

    connect(TiledBitmap2, &Imagen::pulsada, this, &TForm5::TiledBitmap2Click);
    connect(Panel2, &Etiqueta::pulsada, this, &TForm5::TiledBitmap2Click);
    connect(BotEso, &QPushButton::clicked, this, &TForm5::TiledBitmap2Click);
    connect(L41, &Etiqueta::pulsada, this, &TForm5::L41Click);
    connect(TiledBitmap1, &Imagen::pulsada, this, &TForm5::TiledBitmap1Click);
    connect(Panel3, &Etiqueta::pulsada, this, &TForm5::TiledBitmap1Click);
    connect(BotBachi, &QPushButton::clicked, this, &TForm5::TiledBitmap1Click);
    connect(Lb1, &Etiqueta::pulsada, this, &TForm5::Lb1Click);
    const std::pair<Imagen *, void (TForm5::*)()> flechas[] = {
        {Image2, &TForm5::Image2Click}, {Image3, &TForm5::Image3Click}, {Image4, &TForm5::Image4Click},
        {Image6, &TForm5::Image6Click}, {Image7, &TForm5::Image7Click}, {Image8, &TForm5::Image8Click},
    };
    for (const auto &[i, m] : flechas)
        connect(i, &Imagen::pulsada, this, m);
    const std::pair<QPushButton *, void (TForm5::*)()> botones[] = {
        {BGarantia, &TForm5::BGarantiaClick},
        {BDejar, &TForm5::BDejarClick},
        {BotDiversi, &TForm5::BotDiversiClick},
        {BtGM, &TForm5::BtGMClick},
        {Biti, &TForm5::BitiClick},
        {BitiB, &TForm5::BitiClick},
        {CatTit, &TForm5::CatTitClick},
        {CatTitB, &TForm5::CatTitClick},
        {BcBachi, &TForm5::BcBachiClick},
        {BotProfe, &TForm5::BotProfeClick},
        {BotProfeB, &TForm5::BotProfeClick},
        {BotFP, &TForm5::BotFPClick},
        {BotFP2, &TForm5::BotFP2Click},
        {BFpTitGsAsis, &TForm5::BFpTitGsAsisClick},
        {BiCar, &TForm5::BiCarClick},
        {BConsejoAsis, &TForm5::BConsejoAsisClick},
        {BotCerrar, &TForm5::BotCerrarClick},
        {BotCerrar2, &TForm5::BotCerrar2Click},
        {BotRetroAsis, &TForm5::BotRetroAsisClick},
    };
    for (const auto &[b, m] : botones)
        connect(b, &QPushButton::clicked, this, m);
}

void TForm5::FormCreate()
{
    // House style: full size, the floor picture over the whole client area.
    EstiloVentana(this);
    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);
    Fondo->setGeometry(0, 0, AnchoVentana, AltoVentana);
    PintarMosaico(Fondo, *BmpSuelo);

    // Colours.
    PonerColorFondo(this, ColoresTema.ColorResalte);
    for (QWidget *w : {PInicio, PanelEso, PanelBachi})
        PonerColorFondo(w, ColorDesdeBGR(0x00C0D9F1));
    for (QWidget *w : std::initializer_list<QWidget *>{LabelT1, LabelT2, LabelT3, LabelT5, LabelT6, LabelT7, Panel1,
                                                       Panel5, Panel9, Panel2, Panel3, LabelCentro, LabelCentroB})
        PonerColorFondo(w, ColorDesdeBGR(0x009DFFFF));

    // Places: the panels centred across, and down in the part of the window a 600-pixel screen shows
    // (under a title bar and over the scroll bar), so ESO / Bachillerato and every step button show
    // whole there; the way back at the left of the routes, level with their bottom.
    constexpr int AltoPantallaPequena = 600 - 30 - 16;
    for (QFrame *p : {PInicio, PanelEso, PanelBachi})
        p->move((AnchoVentana - p->width()) / 2, (AltoPantallaPequena - p->height()) / 2);
    BotRetroAsis->move(BotRetroAsis->x(), PanelEso->geometry().bottom() + 1 - BotRetroAsis->height());
    for (QLabel *l : {LabelT1, LabelT2, LabelT3, LabelT5, LabelT6, LabelT7})
        l->resize(Panel1->size());

    // Pictures.
    for (Imagen *h : {he, HeB}) {
        h->PonerImagen(*BmpHeli);
        h->resize(BmpHeli->size());
        h->PonerTransparente(true);
    }
    PintarMosaico(TiledBitmap8, *BmpParte);
    PintarMosaico(TiledBitmap2, *BmpParte);
    PintarMosaico(TiledBitmap1, *BmpParte);
    PonerRetardoAyudas(0);

    // Captions and hints.
    L41->setText(Texto[601]);
    Lb1->setText(Texto[602]);
    BotEso->setText(Texto[12]);
    BotBachi->setText(Texto[33]);
    LabelCentro->setText(Texto[493]);
    LabelCentroB->setText(Texto[493]);
    BotRetroAsis->setText(Texto[82]);
    BGarantia->setText(Texto[263]);
    BDejar->setText(Texto[587] + QStringLiteral(" ") + Texto[588]);
    BotDiversi->setText(Texto[555]);
    BtGM->setText(Texto[113]);
    Biti->setText(Texto[21]);
    BitiB->setText(Texto[21]);
    for (QPushButton *b : {CatTit, CatTitB}) {
        b->setText(Texto[103]);
        PonerAyuda(b, Texto[224]);
    }
    BcBachi->setText(Texto[600]);
    for (QPushButton *b : {BotProfe, BotProfeB}) {
        b->setText(Texto[623]);
        PonerAyuda(b, Texto[641]);
    }
    BiCar->setText(Texto[46]);
    BFpTitGsAsis->setText(Texto[47]);
    BConsejoAsis->setText(Texto[52]);
    // The way from FP to university and from grado medio to grado superior, in the language's words.
    BotFP->setText(Texto[320]);
    PonerAyuda(BotFP, Texto[320]);
    BotFP2->setText(Texto[TextoDeMedioASuperior]);
    // The start tiles: the language's names of the two stages, as large as the tile lets them be.
    Panel2->setText(Texto[12]);
    Panel3->setText(Texto[33]);
    for (Etiqueta *e : {Panel2, Panel3})
        AjustarFuenteAlAncho(e, 24);
    BotCerrar->setText(Texto[13]);
    BotCerrar2->setText(Texto[13]);
    const QString crlf = QStringLiteral("\r\n");
    PonerAyuda(Image2, Lineas({BDejar->text(), BGarantia->text(), BotDiversi->text()}, crlf));
    PonerAyuda(Image3, Lineas({Texto[21], Texto[113], CatTit->text()}, crlf));
    PonerAyuda(Image7, Lineas({BiCar->text(), BFpTitGsAsis->text(), BitiB->text(), CatTitB->text()}, crlf));
    PonerAyuda(Image8, BConsejoAsis->text());

    // Restyling by class.
    EstiloPorClase estilo;
    estilo.etiquetas = EstiloClase(10);
    estilo.botones = EstiloClase(10);
    estilo.botones.mano = true;
    estilo.listas = EstiloClase(10);
    RestilarPorClase(this, estilo);

    // The views with their controls.
    vistas.Definir(Vista::Inicio, {PInicio});
    vistas.Definir(Vista::Eso, {PanelEso});
    vistas.Definir(Vista::Bachi, {PanelBachi});
    vistas.Mostrar(Vista::Inicio);
    listas.Definir(Lista::Ninguna, {});
    listas.Definir(Lista::Diversificacion, {PanelDiversifi});
    listas.Definir(Lista::FP, {PanelFP2});
    listas.Mostrar(Lista::Ninguna);
    // Each route's start and step texts, each adding to the last; its helicopter and step buttons by
    // every set of steps reached.
    struct Ruta {
        Vista ruta;
        QFrame *area, *amarillo;
        QLabel *texto;
        QLabel *etiquetas[3];
        Imagen *flechas[3];
        Imagen *heli;
        int primerPaso;
    };
    const Ruta rutas[] = {
        {Vista::Eso, p4, Panel1, texto4, {LabelT1, LabelT2, LabelT3}, {Image2, Image3, Image4}, he, 2},
        {Vista::Bachi, Pb, Panel5, TextoBa, {LabelT5, LabelT6, LabelT7}, {Image6, Image7, Image8}, HeB, 6},
    };
    for (const Ruta &r : rutas) {
        std::vector<QWidget *> v(std::begin(r.flechas), std::end(r.flechas));
        const auto definir = [&](Fase fase, std::initializer_list<QWidget *> mas) {
            v.insert(v.end(), mas);
            fases.Definir({r.ruta, fase}, v);
        };
        definir(Fase::Llegada, {r.amarillo});
        definir(Fase::Area, {r.area});
        definir(Fase::Texto, {r.texto});
        definir(Fase::Paso1, {r.etiquetas[0]});
        definir(Fase::Paso2, {r.etiquetas[1]});
        definir(Fase::Paso3, {r.etiquetas[2]});
        fases.Definir({r.ruta, Fase::Hecha}, {r.flechas[0], r.flechas[1], r.flechas[2], r.area, r.etiquetas[0],
                                              r.etiquetas[1], r.etiquetas[2]});
        for (int alcanzados = 0; alcanzados < 16; ++alcanzados) {
            std::vector<QWidget *> controles;
            if (alcanzados & HeliVolado)
                controles.push_back(r.heli);
            for (int paso = r.primerPaso; paso < r.primerPaso + 3; ++paso)
                if (alcanzados & PasoAlcanzado(paso))
                    for (QPushButton *b : BotonesPaso(paso))
                        controles.push_back(b);
            pasos.Definir({r.ruta, alcanzados}, controles);
        }
    }
    fases.Mostrar({Vista::Inicio, Fase::Ninguna});
    pasos.Mostrar({Vista::Inicio, 0});

    // State of the guide and of its text animation.
    EnInicioAsistente = true;
    PasoAsistente = 9;
    TicksVuelo = 0;
    PasoTexto = 1;
    ContTexto = 0;
    TopInicioTexto = Panel1->height();
    IzquierdaPanel1 = Panel1->x();
    PanelDiversifi->raise();
    PanelFP2->raise();
}

void TForm5::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Only when the window is shown: coming back from another program or from a dialog leaves an
    // open list as it was.
    if (!e->spontaneous())
        FormActivate();
}

void TForm5::closeEvent(QCloseEvent *e)
{
    // The window has no close box: it is left through "Acabar" or one of its buttons, so that
    // the program always keeps a window on the screen.
    e->ignore();
}

void TForm5::FormActivate()
{
    LabelT1->setText(Lineas({Texto[498], Texto[499]}));
    LabelT5->setText(Lineas({Texto[498], Texto[499]}));
    LabelT2->setText(Texto[492]);
    LabelT6->setText(Texto[492]);
    LabelT3->setText(Lineas({Texto[485], Texto[486]}));
    LabelT7->setText(Texto[484]);
    PonerAyuda(Image6, Texto[484]);
    TextoComienzo = Lineas({Texto[457], QString(), Texto[458], Texto[459], Texto[460], QString(), Texto[461],
                            Texto[462], Texto[463], Texto[464], Texto[465]});
    PonerAyuda(Image4, Textos(466, 471));
    PonerAyuda(BFpTitGsAsis, Textos(472, 475));
    PonerAyuda(BiCar, Textos(476, 479));
    PonerAyuda(BtGM, Textos(494, 497));
    PonerAyuda(Biti, Textos(504, 508));
    PonerAyuda(BitiB, Textos(504, 508));
    PonerAyuda(BcBachi, Textos(509, 510));
    PonerAyuda(BConsejoAsis, Texto[557]);
    listas.Mostrar(Lista::Ninguna);
    if (EnInicioAsistente) {
        vistas.Mostrar(Vista::Inicio);
        PasoAsistente = 9;
        PasoTexto = 6;
        TimerMueTexBotBACHI->start();
    }
}

void TForm5::PararTemporizadores()
{
    for (QTimer *t : {TimerVuela, TimerVuela2, TimerComienzo, TimerMueTexFleESO, TimerMueTexFleBACHI,
                      TimerMueTexBotBACHI})
        t->stop();
}

// ---- The start text ---------------------------------------------------------------------------

void TForm5::TimerMueTexBotBACHITimer()
{
    if (PasoTexto != 6) {
        TimerMueTexBotBACHI->stop();
        PasoTexto = 0;
        return;
    }
    PonerTextoMovil(Textoinicio, TextoComienzo);
    ++ContTexto;
    Textoinicio->move(Textoinicio->x(), Textoinicio->y() - PasoScroll);
    if (Textoinicio->y() <= 0) {
        ContTexto = 0;
        if (std::abs(Textoinicio->y()) >= Textoinicio->height())
            Textoinicio->move(Textoinicio->x(), TopInicioTexto);
    }
}

// ---- Choosing a route ---------------------------------------------------------------------------

void TForm5::TiledBitmap2Click() { L41Click(); }
void TForm5::TiledBitmap1Click() { Lb1Click(); }

void TForm5::L41Click() { EntrarEnRuta(Vista::Eso); }
void TForm5::Lb1Click() { EntrarEnRuta(Vista::Bachi); }

void TForm5::EntrarEnRuta(Vista ruta)
{
    vistas.Mostrar(ruta);
    fases.Mostrar({ruta, Fase::Llegada});
    pasos.Mostrar({ruta, alcanzados_[ruta]});
    PararTemporizadores();
    EnInicioAsistente = false;
    TimerComienzo->start();
}

void TForm5::TimerComienzoTimer()
{
    // The route just chosen.
    const Vista ruta = vistas.Es(Vista::Bachi) ? Vista::Bachi : Vista::Eso;
    const bool eso = ruta == Vista::Eso;
    QFrame *amarillo = eso ? Panel1 : Panel5;
    fases.Mostrar({ruta, Fase::Area});
    if (amarillo->x() >= IzquierdaPanel1) {
        amarillo->move(amarillo->x() - 2 * PasoScroll, amarillo->y());
        return;
    }
    TimerComienzo->stop();
    fases.Mostrar({ruta, Fase::Texto});
    flechaApagada_ = false;
    PasoTexto = 1;
    (eso ? TimerMueTexFleESO : TimerMueTexFleBACHI)->start();
}

// ---- The step texts of a route ------------------------------------------------------------------

void TForm5::MoverTextoRuta(Vista ruta, QTimer *timer, Imagen *const (&flechas)[3], QLabel *const (&etiquetas)[3],
                            QFrame *panel, QLabel *texto)
{
    if (PasoTexto < 1 || PasoTexto > 3) {
        timer->stop();
        PasoTexto = 0;
        fases.Mostrar({ruta, Fase::Hecha});
        return;
    }
    const int k = PasoTexto - 1;
    if (PasoTexto == 1)
        PonerTextoMovil(texto, etiquetas[0]->text());
    ++ContTexto;
    if (ContTexto > 5)
        texto->move(texto->x(), texto->y() - PasoScroll);
    if (ContTexto % 3 == 0)
        flechaApagada_ = !flechaApagada_;
    if (texto->y() < 0) {
        // The step's arrow is left shown.
        flechaApagada_ = false;
        ContTexto = 0;
        texto->move(texto->x(), TopInicioTexto);
        ++PasoTexto;
        if (PasoTexto <= 3)
            PonerTextoMovil(texto, etiquetas[PasoTexto - 1]->text());
    }
    panel->move(etiquetas[k]->pos());
    constexpr Fase porPaso[3] = {Fase::Paso1, Fase::Paso2, Fase::Paso3};
    fases.Mostrar({ruta, porPaso[k]});
    if (flechaApagada_)
        flechas[k]->hide();
}

void TForm5::TimerMueTexFleESOTimer()
{
    Imagen *const flechas[3] = {Image4, Image3, Image2};
    QLabel *const etiquetas[3] = {LabelT1, LabelT2, LabelT3};
    MoverTextoRuta(Vista::Eso, TimerMueTexFleESO, flechas, etiquetas, Panel1, texto4);
}

void TForm5::TimerMueTexFleBACHITimer()
{
    Imagen *const flechas[3] = {Image8, Image7, Image6};
    QLabel *const etiquetas[3] = {LabelT5, LabelT6, LabelT7};
    MoverTextoRuta(Vista::Bachi, TimerMueTexFleBACHI, flechas, etiquetas, Panel5, TextoBa);
}

// ---- Arrows and the helicopter ------------------------------------------------------------------

void TForm5::Volar(int paso, Imagen *helicoptero, QPoint inicio, QPoint movimiento, QTimer *timer)
{
    PararTemporizadores();
    PasoAsistente = paso;
    helicoptero->move(inicio);
    DxVuelo = movimiento.x();
    DyVuelo = movimiento.y();
    (timer == TimerVuela ? TimerMueTexFleESO : TimerMueTexFleBACHI)->stop();
    timer->start();
    // The arrows stop blinking: the route's view shows them all.
    flechaApagada_ = false;
    fases.Mostrar(fases.Actual());
}

void TForm5::Image2Click()
{
    Volar(2, he, {p4->width(), p4->y()}, {4, 0}, TimerVuela);
}

void TForm5::Image3Click()
{
    Volar(3, he, {p4->width(), p4->y() + p4->height() / 2}, {4, 0}, TimerVuela);
}

void TForm5::Image4Click()
{
    Volar(4, he, {p4->width(), p4->y() + p4->height() - 25}, {4, 2}, TimerVuela);
}

void TForm5::Image6Click()
{
    Volar(6, HeB, {Pb->width(), Image6->y() + 10}, {4, 0}, TimerVuela2);
}

void TForm5::Image7Click()
{
    Volar(7, HeB, {Pb->width(), Image7->y()}, {4, 2}, TimerVuela2);
}

void TForm5::Image8Click()
{
    Volar(8, HeB, {Pb->width(), Image8->y()}, {4, 2}, TimerVuela2);
}

void TForm5::TickVuelo(Vista ruta, Imagen *helicoptero, QTimer *timer)
{
    ++TicksVuelo;
    alcanzados_[ruta] |= HeliVolado;
    pasos.Mostrar({ruta, alcanzados_[ruta]});
    helicoptero->move(helicoptero->x() + DxVuelo, helicoptero->y() + DyVuelo);
    if (TicksVuelo > 25) {
        timer->stop();
        MostrarBotonesPaso();
        TicksVuelo = 0;
    }
}

void TForm5::TimerVuelaTimer() { TickVuelo(Vista::Eso, he, TimerVuela); }
void TForm5::TimerVuela2Timer() { TickVuelo(Vista::Bachi, HeB, TimerVuela2); }

QList<QPushButton *> TForm5::BotonesPaso(int paso) const
{
    switch (paso) {
    case 2:
        return {BGarantia, BDejar, BotDiversi};
    case 3:
        return {BtGM, Biti, CatTit};
    case 4:
        return {BcBachi, BotProfe};
    case 6:
        return {BotFP, BotFP2};
    case 7:
        return {BFpTitGsAsis, BiCar, CatTitB, BitiB};
    case 8:
        return {BConsejoAsis, BotProfeB};
    default:
        return {};
    }
}

void TForm5::MostrarBotonesPaso()
{
    if (BotonesPaso(PasoAsistente).isEmpty())
        return;
    const Vista ruta = PasoAsistente >= 6 ? Vista::Bachi : Vista::Eso;
    alcanzados_[ruta] |= PasoAlcanzado(PasoAsistente);
    pasos.Mostrar({ruta, alcanzados_[ruta]});
}

// ---- Buttons that open windows ------------------------------------------------------------------
// Each stops the animations, hides the guide (DesdeAsistente stays set) and opens its window through
// the window's entry for the guide (`Abrir`), which sets what the window needs and leads its way out
// back here:
//   BGarantia     FP básica (FIniPro): the sectors afresh.
//   BDejar        certificates (Certifica).
//   BtGM          FP grado medio (Form3): the animated entry, not the questionnaire.
//   Biti, BitiB   itineraries (Form2), its menu as the last opening left it.
//   CatTit(B)     titles catalogue (FormCat).
//   BcBachi       itineraries (Form2) with its questionnaires button.
//   BotProfe(B)   professions (profe): the long phrases afresh.
//   BFpTitGsAsis  FP grado superior (Form8): its start menu.
//   BiCar         degrees (Form1), through Form1->Abrir(guide).
//   BConsejoAsis  advice test (FormCon).
// The window opens at its top on a screen where it scrolls (MostrarAlPrincipio).

void TForm5::Salir() { hide(); }

void TForm5::BGarantiaClick()
{
    PararTemporizadores();
    Salir();
    FIniPro->Abrir(Entrada::Guia);
}
void TForm5::BDejarClick()
{
    PararTemporizadores();
    Salir();
    Certifica->Abrir(Entrada::Guia);
}
void TForm5::BtGMClick()
{
    PararTemporizadores();
    Salir();
    Form3->Abrir(EntradaGM::Guia);
}
void TForm5::CatTitClick()
{
    PararTemporizadores();
    Salir();
    FormCat->Abrir(Entrada::Guia);
}
void TForm5::BotProfeClick()
{
    PararTemporizadores();
    Salir();
    profe->Abrir(Entrada::Guia);
}
void TForm5::BFpTitGsAsisClick()
{
    PararTemporizadores();
    Salir();
    Form8->Abrir(Entrada::Guia);
}

void TForm5::BitiClick()
{
    PararTemporizadores();
    Salir();
    Form2->Abrir(TForm2::Entrada::GuiaItinerarios);
}

void TForm5::BcBachiClick()
{
    PararTemporizadores();
    Salir();
    Form2->Abrir(TForm2::Entrada::GuiaBachillerato);
}

void TForm5::BiCarClick()
{
    PararTemporizadores();
    Salir();
    Form1->Abrir(TForm1::Entrada::Asistente);
}

void TForm5::BConsejoAsisClick()
{
    PararTemporizadores();
    Salir();
    FormCon->Abrir(Entrada::Guia);
}

// ---- Lists inside the guide ---------------------------------------------------------------------

void TForm5::BotDiversiClick()
{
    const int n = AnadirTextosInforma(" 5", 0);
    PanelDiversifi->setGeometry(410, 0, 280, 200);
    listas.Mostrar(Lista::Diversificacion);
    PanelDiversifi->raise();
    ColocarLista(PanelDiversifi, ListBox1, BotCerrar);
    // Filled afresh each time: a second click does not repeat the lines.
    LlenarLista(ListBox1, n);
}

namespace {
void ColocarPanelFP2(TForm5 *f, int x, int alto)
{
    f->PanelFP2->setGeometry(x, 0, f->PanelFP2->width(), alto);
    ColocarLista(f->PanelFP2, f->ListFP2, f->BotCerrar2);
    f->listas.Mostrar(TForm5::Lista::FP);
    f->PanelFP2->raise();
}
} // namespace

void TForm5::BotFPClick()
{
    int n = 0;
    for (int t = 711; t <= 715; ++t)
        Listado2[++n] = Texto[t];
    ColocarPanelFP2(this, 360, 190);
    LlenarLista(ListFP2, n);
}

void TForm5::BotFP2Click()
{
    int n = 0;
    for (int t = 480; t <= 483; ++t)
        Listado2[++n] = Texto[t];
    n = AnadirTextosInforma("17", n);
    ColocarPanelFP2(this, 400, 240);
    LlenarLista(ListFP2, n);
}

void TForm5::BotCerrarClick() { listas.Mostrar(Lista::Ninguna); }
void TForm5::BotCerrar2Click() { listas.Mostrar(Lista::Ninguna); }

// ---- Leaving the guide --------------------------------------------------------------------------

void TForm5::Abrir()
{
    DesdeAsistente = true;
    MostrarAlPrincipio(this);
}

void TForm5::BotRetroAsisClick()
{
    DesdeAsistente = false;
    PararTemporizadores();
    hide();
    if (form0)
        form0->show();
}
