#include "flomce.h"

#include "cuestionarios/form2.h"

#include "comun/controles.h"
#include "comun/iconos.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "datos.h"
#include "grados/form1.h"
#include "imagen.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <cmath>

TFlomce *Flomce = nullptr;

int PasoActual = 0;
int UltimoPaso = 9;
int ContParpadeoLomce = 0;
int ContFlecha = 0;
TablaFija<QString, 1, 50> TextosBoton;
QString TextoContinuar;
QString TituloMaterias;

namespace {

constexpr auto I = FuenteExplicacion::Informa;
constexpr auto M = FuenteExplicacion::Materias;

// The six branch columns of the Bachillerato and the university: arts, humanities, social
// sciences, engineering, health, sciences; each column's buttons sit one above the other on its
// red line. The lines cross the wall of the final evaluation and the top of the Bachillerato box:
// the columns start right of the captions there ("Evaluación final", "Bachillerato", "Artes"), so
// that no line runs through a caption in any language.
constexpr int ColumnaRama(int c) { return 124 + 58 * c; }
constexpr int XRama(int c) { return ColumnaRama(c) - 18; }
constexpr int YUniversidad = 66, YBach2 = 226, YBach1 = 296;

// Picture and layout sizes of the diagram.
constexpr int AnchoPaneliti = 632;
// Room between the left side's list and the diagram.
constexpr int SeparacionDiagrama = 8;
constexpr int RojoLinea = 0x000000FF;  // $000000FF

} // namespace

// One line per diagram button, in the window's component order.
const std::array<BotonLomce, 40> BotonesLomce = {{
    {"BitESO1", &TFlomce::BitESO1, M, 1, 0, 358, 623, 36, 36, "lomce_eso1"},
    {"BitESO2", &TFlomce::BitESO2, M, 2, 0, 358, 563, 36, 36, "lomce_eso2"},
    {"BitESO3", &TFlomce::BitESO3, M, 3, 30, 358, 503, 36, 36, "lomce_eso3"},
    {"BitESO4", &TFlomce::BitESO4, M, 4, 30, 358, 438, 36, 36, "lomce_eso4"},
    {"BitMej1", &TFlomce::BitMej1, I, 5, 0, 62, 565, 32, 32, "lomce_mejora2"},
    {"BitMej2", &TFlomce::BitMej2, I, 6, 0, 62, 505, 32, 32, "lomce_mejora3"},
    {"BitBas1", &TFlomce::BitBas1, I, 8, 0, 430, 500, 30, 30, "lomce_flecha_arriba_der"},
    {"BitBas2", &TFlomce::BitBas2, I, 8, 0, 500, 457, 28, 28, "lomce_basica_requisitos"},
    {"BitBas3", &TFlomce::BitBas3, I, 9, 0, 536, 457, 28, 28, "lomce_basica_modulos"},
    {"BitBas4", &TFlomce::BitBas4, I, 10, 0, 500, 399, 28, 28, "lomce_basica_salidas"},
    {"BitBas5", &TFlomce::BitBas5, I, 11, 0, 536, 399, 28, 28, "lomce_basica_despues"},
    {"BitFleESO1", &TFlomce::BitFleESO1, I, 12, 0, 166, 392, 30, 30, "lomce_flecha_arriba"},
    {"BitFleESO2", &TFlomce::BitFleESO2, I, 13, 0, 428, 392, 30, 30, "lomce_flecha_arriba_der"},
    {"BitFleDejar", &TFlomce::BitFleDejar, I, 14, 0, 430, 566, 30, 30, "lomce_flecha_der"},
    {"BitGM1", &TFlomce::BitGM1, I, 15, 0, 530, 296, 36, 36, "lomce_grado_medio"},
    {"BitGM2", &TFlomce::BitGM2, I, 16, 0, 530, 226, 36, 36, "lomce_tecnico"},
    {"BitFleFP", &TFlomce::BitFleFP, I, 18, 0, 441, 196, 30, 30, "lomce_flecha_arriba"},
    {"BitFleGM", &TFlomce::BitFleGM, I, 18, 0, 532, 150, 30, 30, "lomce_flecha_arriba"},
    {"BitEva1", &TFlomce::BitEva1, I, 19, 0, 250, 392, 30, 30, "lomce_evaluacion"},
    {"BitEva2", &TFlomce::BitEva2, I, 20, 0, 196, 158, 30, 30, "lomce_evaluacion"},
    {"BitFleSel", &TFlomce::BitFleSel, I, 21, 0, 312, 158, 30, 30, "lomce_flecha_arriba"},
    {"BitSal1", &TFlomce::BitSal1, M, 14, 10, XRama(4), YBach1, 36, 36, "lomce_salud1"},
    {"BitCie1", &TFlomce::BitCie1, M, 14, 10, XRama(5), YBach1, 36, 36, "lomce_ciencias1"},
    {"BitSoc1", &TFlomce::BitSoc1, M, 13, 10, XRama(2), YBach1, 36, 36, "lomce_sociales1"},
    {"BitArt1", &TFlomce::BitArt1, M, 11, 10, XRama(0), YBach1, 36, 36, "lomce_artes1"},
    {"BitIng1", &TFlomce::BitIng1, M, 14, 10, XRama(3), YBach1, 36, 36, "lomce_ingenieria1"},
    {"BitHu1", &TFlomce::BitHu1, M, 12, 10, XRama(1), YBach1, 36, 36, "lomce_humanidades1"},
    {"BitArt2", &TFlomce::BitArt2, M, 21, 20, XRama(0), YBach2, 36, 36, "lomce_artes2"},
    {"BitHu2", &TFlomce::BitHu2, M, 22, 20, XRama(1), YBach2, 36, 36, "lomce_humanidades2"},
    {"BitSoc2", &TFlomce::BitSoc2, M, 23, 20, XRama(2), YBach2, 36, 36, "lomce_sociales2"},
    {"BitIng2", &TFlomce::BitIng2, M, 24, 20, XRama(3), YBach2, 36, 36, "lomce_ingenieria2"},
    {"BitSal2", &TFlomce::BitSal2, M, 24, 20, XRama(4), YBach2, 36, 36, "lomce_salud2"},
    {"BitCie2", &TFlomce::BitCie2, M, 24, 20, XRama(5), YBach2, 36, 36, "lomce_ciencias2"},
    {"BitGS", &TFlomce::BitGS, I, 34, 0, 518, 62, 36, 36, "lomce_grado_superior"},
    {"BitArt3", &TFlomce::BitArt3, I, 41, 0, XRama(0), YUniversidad, 36, 36, "lomce_artes3"},
    {"BitHu3", &TFlomce::BitHu3, I, 42, 0, XRama(1), YUniversidad, 36, 36, "lomce_humanidades3"},
    {"BitSoc3", &TFlomce::BitSoc3, I, 43, 0, XRama(2), YUniversidad, 36, 36, "lomce_sociales3"},
    {"BitIng3", &TFlomce::BitIng3, I, 44, 0, XRama(3), YUniversidad, 36, 36, "lomce_ingenieria3"},
    {"BitSal3", &TFlomce::BitSal3, I, 45, 0, XRama(4), YUniversidad, 36, 36, "lomce_salud3"},
    {"BitCie3", &TFlomce::BitCie3, I, 46, 0, XRama(5), YUniversidad, 36, 36, "lomce_ciencias3"},
}};

QStringList FilasCodigo(const TablaTextos100 &tabla, int cuenta, int codigo)
{
    const QString clave = QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char(' '));
    const int ancho = std::max(0, AnchoLista);
    QStringList filas;
    const int n = std::min(cuenta, TablaTextos100::ultimo);
    for (int i = 1; i <= n; ++i) {
        const QString linea = tabla[i].q();
        if (linea.size() >= 2 && linea.left(2) == clave)
            filas << linea.mid(2).left(ancho);
    }
    return filas;
}

QString LineaPosicional(const TablaTextos100 &tabla, int cuenta, int n)
{
    if (n < 1 || n > cuenta)
        return {};
    return tabla[n].q().mid(3).trimmed();
}

namespace {

using controles::Rotulo;

QString Imagenes(const char *nombre)
{
    return QStringLiteral(":/cuestionarios/imagenes/") + QLatin1String(nombre) + QStringLiteral(".png");
}

QToolButton *BotonDibujo(QWidget *padre, int x, int y, int w, int h, const QIcon &dibujo)
{
    auto *b = new QToolButton(padre);
    b->setGeometry(x, y, w, h);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setIcon(dibujo);
    b->setIconSize(QSize(w - 2, h - 2));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QToolButton *BotonConTexto(QWidget *padre, int x, int y, int w, int h, const char *dibujo, int lado)
{
    auto *b = new QToolButton(padre);
    b->setGeometry(x, y, w, h);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIcon(IconoDiferido(Imagenes(dibujo)));
    b->setIconSize(QSize(lado, lado));
    return b;
}

// A box of a stage: the window paints its gradient.
class CajaLomce : public QWidget {
public:
    CajaLomce(TFlomce *ventana, QWidget *padre) : QWidget(padre), ventana_(ventana)
    {
        setProperty("cajaPintura", true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        ventana_->PaintBoxPaint(this, p);
    }

private:
    TFlomce *ventana_;
};

// A thin red line of the diagram.
QWidget *Linea(QWidget *padre, int x, int y, int w, int h)
{
    auto *s = new QWidget(padre);
    s->setGeometry(x, y, w, h);
    s->setAutoFillBackground(true);
    QPalette pal = s->palette();
    pal.setColor(QPalette::Window, ColorDesdeBGR(RojoLinea));
    s->setPalette(pal);
    s->hide();
    return s;
}

class DelegadoLista : public QStyledItemDelegate {
public:
    DelegadoLista(TFlomce *f, QListWidget *lista, int alto) : QStyledItemDelegate(lista), f_(f), lista_(lista), alto_(alto) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        f_->ListExplicaDrawItem(lista_, p, i.row(), o.rect, o.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(std::max(1, lista_->property("anchoScroll").toInt()), alto_);
    }

private:
    TFlomce *f_;
    QListWidget *lista_;
    int alto_;
};

class DelegadoRejilla : public QStyledItemDelegate {
public:
    explicit DelegadoRejilla(TFlomce *f) : QStyledItemDelegate(f), f_(f) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        f_->gridDrawCell(p, i.row(), i.column(), o.rect, o.state & QStyle::State_Selected);
    }

private:
    TFlomce *f_;
};

// A list of one selectable line at a time, its rows of one height.
QListWidget *ListaLomce(QWidget *padre, int x, int y, int w, int h)
{
    QListWidget *l = controles::Lista(padre, x, y, w, h);
    l->setUniformItemSizes(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

// "2º" and "1º" one above the other, `separacion` pixels apart, in one label's font.
QString NumeralesFilas(const QFont &fuente, int separacion)
{
    const int alto = std::max(1, QFontMetrics(fuente).lineSpacing());
    const int saltos = std::max(1, static_cast<int>(std::lround(static_cast<double>(separacion) / alto)));
    return QStringLiteral("2º") + QString(saltos, QLatin1Char('\n')) + QStringLiteral("1º");
}

} // namespace

static void IniciarRecursosLomce() { Q_INIT_RESOURCE(flomce); }

TFlomce::TFlomce(QWidget *padre) : QWidget(padre)
{
    IniciarRecursosLomce();
    Disenar();
    FormCreate();
}

void TFlomce::Disenar()
{
    setObjectName(QStringLiteral("Flomce"));
    resize(AnchoVentana, AltoVentana);

    // Left side.
    degradeIti = new Imagen(this);
    degradeIti->setGeometry(0, 0, AnchoVentana, AltoVentana);
    LabelLOMCE = Rotulo(this, 16, 14, 368, 26);
    // The explanation, the arrows' hint, and the way back beside the arrows under them: all of it
    // shows on a 600-pixel screen under a title bar and over the window's scroll bar.
    ListExplica = ListaLomce(this, 12, 50, 372, 424);
    ListExplica->setItemDelegate(new DelegadoLista(this, ListExplica, 20));
    BitFleIz = BotonDibujo(this, 206, 506, 56, 48, IconoDiferido(Imagenes("lomce_anterior")));
    BitFleDe = BotonDibujo(this, 296, 506, 56, 48, IconoDiferido(Imagenes("lomce_siguiente")));
    LabelFle = Rotulo(this, 12, 480, 372, 20);
    LabelFle->setAlignment(Qt::AlignCenter);
    BitRetro = BotonConTexto(this, 12, 508, 170, 44, "lomce_retroceder", 28);

    DisenarDiagrama();

    TimerPar = new QTimer(this);
    TimerPar->setInterval(500);
    Timerfle = new QTimer(this);
    Timerfle->setInterval(300);
    TimerSlide = new QTimer(this);
    TimerSlide->setInterval(IntervaloSlide);

    connect(TimerPar, &QTimer::timeout, this, &TFlomce::TimerParTimer);
    connect(Timerfle, &QTimer::timeout, this, &TFlomce::TimerfleTimer);
    connect(TimerSlide, &QTimer::timeout, this, &TFlomce::TimerSlideTimer);
    connect(BitFleDe, &QToolButton::clicked, this, &TFlomce::BitFleDeClick);
    connect(BitFleIz, &QToolButton::clicked, this, &TFlomce::BitFleIzClick);
    connect(BitRetro, &QToolButton::clicked, this, &TFlomce::BitRetroClick);
    connect(BitImplanta, &QToolButton::clicked, this, &TFlomce::BitImplantaClick);
    connect(BotCerrar, &QPushButton::clicked, this, &TFlomce::BotCerrarClick);
    for (const BotonLomce &b : BotonesLomce) {
        QToolButton *boton = this->*b.miembro;
        connect(boton, &QToolButton::clicked, this, [this, boton] { BitFleESO1Click(boton); });
    }
}

// The pathway diagram, read from the bottom up: the four ESO years (the academic and applied
// options of 4th year, the improvement programmes beside 2nd and 3rd, FP básica on the right),
// the ESO final evaluation's wall, the Bachillerato with its six branch columns beside FP grado
// medio, the Bachillerato final evaluation's wall, the university beside FP grado superior, and
// the world of work.
void TFlomce::DisenarDiagrama()
{
    Paneliti = new QFrame(this);
    Paneliti->setProperty("panel", true);
    Paneliti->setGeometry(AnchoVentana - AnchoPaneliti, 0, AnchoPaneliti, AltoVentana);
    QWidget *d = Paneliti;

    // The boxes of the stages, at the back.
    const QRect cajas[15] = {
        {},
        {110, 616, 290, 50},  // 1 1st ESO
        {110, 556, 290, 50},  // 2 2nd ESO
        {110, 496, 290, 50},  // 3 3rd ESO
        {110, 426, 142, 60},  // 4 4th ESO, academic
        {258, 426, 142, 60},  // 5 4th ESO, applied
        {10, 556, 94, 50},    // 6 improvement programme in 2nd
        {10, 496, 94, 50},    // 7 improvement programme in 3rd
        {470, 436, 152, 52},  // 8 FP básica, 1st year
        {470, 378, 152, 52},  // 9 FP básica, 2nd year
        {474, 190, 148, 180}, // 10 FP grado medio
        {10, 190, 430, 180},  // 11 Bachillerato
        {450, 10, 172, 130},  // 12 FP grado superior
        {10, 10, 430, 130},   // 13 university
        {470, 556, 152, 110}, // 14 world of work
    };
    for (int i = 1; i <= 14; ++i) {
        PaintBox[i] = new CajaLomce(this, d);
        PaintBox[i]->setGeometry(cajas[i]);
    }

    // The red lines: one per branch column, from the 1st Bachillerato year to the university, and
    // the connectors of FP grado medio and of the Bachillerato to FP grado superior.
    for (int c = 0; c < 6; ++c)
        Shape[c + 1] = Linea(d, ColumnaRama(c) - 1, YUniversidad + 18, 3, YBach1 - YUniversidad);
    Shape[7] = Linea(d, 546, 140, 3, 50);
    Shape[8] = Linea(d, 455, 140, 3, 140);

    // The walls of the final evaluations.
    ImageMuro1 = new Imagen(d);
    ImageMuro1->setGeometry(10, 398, 450, 18);
    ImageMuro2 = new Imagen(d);
    ImageMuro2->setGeometry(10, 164, 430, 18);

    // Labels.
    Label5 = Rotulo(d, 116, 633, 24, 16);
    Label8 = Rotulo(d, 142, 633, 80, 16);
    Label6 = Rotulo(d, 116, 573, 24, 16);
    Label9 = Rotulo(d, 142, 573, 80, 16);
    Label7 = Rotulo(d, 116, 513, 24, 16);
    Label10 = Rotulo(d, 142, 513, 80, 16);
    Label25 = Rotulo(d, 116, 448, 24, 16);
    LabelEnsAca = Rotulo(d, 140, 448, 110, 16);
    LabelEnsApli = Rotulo(d, 264, 448, 92, 16);
    LabelMej1 = Rotulo(d, 14, 573, 48, 16);
    LabelMej2 = Rotulo(d, 14, 513, 48, 16);
    Label26 = Rotulo(d, 474, 381, 22, 80);
    Label26->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelFPB2 = Rotulo(d, 496, 381, 124, 16);
    LabelFPB1 = Rotulo(d, 496, 439, 124, 16);
    LabelEva1 = Rotulo(d, 14, 378, 150, 18);
    LabelBach2 = Rotulo(d, 14, 192, 300, 16);
    // The arts column's caption at the column's top, beside its line.
    LabelBach1 = Rotulo(d, ColumnaRama(0) - 6 - 70, 210, 70, 15);
    LabelBach1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelBach3 = Rotulo(d, 14, 236, 24, 100);
    LabelBach3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelFPGM = Rotulo(d, 478, 194, 142, 16);
    LabelEva2 = Rotulo(d, 14, 145, 150, 18);
    Label29 = Rotulo(d, 14, 8, 250, 16);
    // The branch names take two rows, one column out of two on each, so that long names fit.
    for (int c = 0; c < 6; ++c) {
        LabelIti[c + 1] = Rotulo(d, ColumnaRama(c) - 64, c % 2 == 0 ? 28 : 46, 128, 18);
        LabelIti[c + 1]->setAlignment(Qt::AlignCenter);
    }
    LabelFPGS = Rotulo(d, 456, 14, 164, 16);
    Label30 = Rotulo(d, 472, 602, 148, 18);
    Label30->setAlignment(Qt::AlignCenter);

    // The 40 diagram buttons in their order, then the calendar button. Buttons with the same picture
    // share its icon.
    QHash<QString, QIcon> iconos;
    for (const BotonLomce &b : BotonesLomce) {
        const QString ruta = Imagenes(b.dibujo);
        auto icono = iconos.find(ruta);
        if (icono == iconos.end())
            icono = iconos.insert(ruta, IconoDiferido(ruta));
        QToolButton *boton = BotonDibujo(d, b.x, b.y, b.ancho, b.alto, *icono);
        boton->setObjectName(QLatin1String(b.nombre));
        this->*b.miembro = boton;
    }
    BitImplanta = BotonConTexto(d, 10, 688, 260, 46, "lomce_calendario", 32);

    // The explanation panel, over the diagram, high enough for its close button to show on a
    // 600-pixel screen.
    PanelEx = new QFrame(d);
    PanelEx->setProperty("panel", true);
    PanelEx->setFrameShape(QFrame::Panel);
    PanelEx->setFrameShadow(QFrame::Raised);
    PanelEx->setGeometry(192, 30, 430, 520);
    ListBit = ListaLomce(PanelEx, 6, 6, 418, 470);
    ListBit->setItemDelegate(new DelegadoLista(this, ListBit, 18));
    grid = new QTableWidget(13, 2, PanelEx);
    grid->setGeometry(6, 6, 418, 240);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setColumnWidth(0, 74);
    grid->setColumnWidth(1, 340);
    grid->setItemDelegate(new DelegadoRejilla(this));
    BotCerrar = new QPushButton(PanelEx);
    BotCerrar->setGeometry(314, 484, 110, 30);
    explicacion.Definir(Explicacion::Ninguna, {});
    explicacion.Definir(Explicacion::Lista, {PanelEx, ListBit});
    explicacion.Definir(Explicacion::Calendario, {PanelEx, grid});
    explicacion.Mostrar(Explicacion::Ninguna);

    elementos_[1] = {LabelEnsAca, LabelEnsApli, BitESO3, BitESO4, BitESO2};
    elementos_[2] = {LabelMej1, LabelMej2, BitESO1, BitMej1, BitMej2};
    elementos_[3] = {LabelFPB1, LabelFPB2, BitBas2, BitBas3, BitBas4, BitBas5};
    elementos_[4] = {LabelEva1, ImageMuro1, BitFleESO1, BitFleESO2};
    elementos_[5] = {LabelFPGM, LabelFPGS, Shape[7], Shape[8], BitGM1, BitGM2};
    elementos_[6] = {LabelBach1, LabelBach2, LabelBach3, Shape[1], Shape[2], Shape[3], Shape[4], Shape[5], Shape[6]};
    elementos_[7] = {LabelEva2, ImageMuro2, BitFleFP, BitFleSel};
    elementos_[8] = {LabelIti[1], LabelIti[2], LabelIti[3], LabelIti[4], LabelIti[5], LabelIti[6]};

    // The diagram's views. From the start: the walls with their captions and the FP captions. Each
    // step adds its elements (step 1 the ESO arrows too, which blink again in step 4); step 9 adds
    // the diagram buttons no step reveals.
    std::vector<QWidget *> vista = {LabelEva1, ImageMuro1, LabelFPGM, LabelFPGS, LabelEva2, ImageMuro2};
    diagrama.Definir(0, vista);
    for (int paso = 1; paso <= 8; ++paso) {
        vista.insert(vista.end(), elementos_[paso].begin(), elementos_[paso].end());
        if (paso == 1)
            vista.insert(vista.end(), {BitFleESO1, BitFleESO2});
        diagrama.Definir(paso, vista);
    }
    for (const BotonLomce &b : BotonesLomce)
        vista.push_back(this->*b.miembro);
    diagrama.Definir(9, vista);
}

void TFlomce::FormCreate()
{
    // House style.
    EstiloVentana(this);
    degradeIti->setGeometry(0, 0, AnchoVentana, AltoVentana);
    if (BmpSuelo && !BmpSuelo->isNull())
        PintarMosaico(degradeIti, *BmpSuelo);
    // The diagram at the right edge; on a low screen, beside the vertical scroll bar, with the left
    // side narrower by as much.
    const int ancho = AnchoJuntoABarra(this);
    Paneliti->setGeometry(ancho - Paneliti->width(), 0, Paneliti->width(), AltoVentana);
    for (QWidget *w : std::initializer_list<QWidget *>{ListExplica, LabelLOMCE, LabelFle})
        w->resize(std::min(w->width(), Paneliti->x() - SeparacionDiagrama - w->x()), w->height());
    PanelEx->move(192, 30);
    EstiloPorClase e;
    e.etiquetas = EstiloClase(9, true);
    e.etiquetas.colorTexto = Qt::black;
    e.botones = EstiloClase(10);
    e.botones.mano = true;
    e.botonesBit = EstiloClase(10);
    e.botonesBit.mano = true;
    e.paneles = EstiloClase::SoloNombre();
    e.paneles.fondo = ColoresTema.ColorResalte;
    e.listas = EstiloClase(10);
    e.listas.anchoScroll = 300;
    e.listas.fondo = ColoresTema.ColorFondo;
    e.rejillas = EstiloClase(9);
    e.rejillas.fondo = ColoresTema.ColorFondo;
    RestilarPorClase(this, e);
    PonerColorFondo(this, ColoresTema.ColorFondo);

    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);

    // The start state.
    PasoActual = 0;
    UltimoPaso = 9;
    ContParpadeoLomce = 0;
    diagrama.Mostrar(0);
    BitFleIz->setEnabled(false);
    PonerFuentePuntos(LabelLOMCE, 12, true);
    PonerColorTexto(LabelLOMCE, ColorDesdeBGR(0x00000080));
    PonerFuentePuntos(LabelFle, 10, true);
    PonerColorTexto(LabelFle, ColorDesdeBGR(0x00000080));
    ListExplica->setProperty("anchoScroll", 200);

    // Texts of the reference file: the button hints and the captions.
    auto linea = [](int n) { return LineaPosicional(TextosInforma, NumTextosInforma, n); };
    for (int i = 1; i <= 50; ++i)
        TextosBoton[i] = i <= 40 ? linea(i) : QString();
    BitImplanta->setText(linea(41));
    LabelLOMCE->setText(linea(42));
    LabelFle->setText(linea(43));
    TextoContinuar = linea(44);
    TituloMaterias = linea(45);
    Label30->setText(linea(46));
    LabelBach2->setText(linea(47));
    LabelEva1->setText(linea(48));
    LabelEva2->setText(linea(48));
    LabelEnsAca->setText(linea(49));
    LabelEnsApli->setText(linea(50));
    LabelMej1->setText(linea(51));
    LabelMej2->setText(linea(52));
    LabelFPB1->setText(linea(53));
    LabelFPB2->setText(linea(53));

    // Interface texts.
    BitRetro->setText(Texto[82]);
    BotCerrar->setText(Texto[13]);
    LabelIti[1]->setText(Texto[92]);
    LabelIti[2]->setText(Texto[97]);
    LabelIti[3]->setText(Texto[100]);
    LabelIti[4]->setText(Texto[104]);
    LabelIti[5]->setText(Texto[105]);
    LabelIti[6]->setText(Texto[99]);
    LabelFPGS->setText(Texto[47]);
    LabelFPGM->setText(Texto[113]);
    Label29->setText(Texto[88]);
    LabelBach1->setText(Texto[92]);
    for (QLabel *l : {Label8, Label9, Label10})
        l->setText(Texto[2]);

    // The labels that name no text: the years.
    Label5->setText(QStringLiteral("1º"));
    Label6->setText(QStringLiteral("2º"));
    Label7->setText(QStringLiteral("3º"));
    Label25->setText(QStringLiteral("4º"));
    Label26->setText(NumeralesFilas(Label26->font(), LabelFPB1->y() - LabelFPB2->y()));
    LabelBach3->setText(NumeralesFilas(LabelBach3->font(), YBach1 - YBach2));

    // The walls.
    const QImage muro(Imagenes("lomce_muro"));
    for (Imagen *m : {ImageMuro1, ImageMuro2})
        if (!muro.isNull())
            m->PonerImagen(muro.copy(0, 0, m->width(), m->height()));

    TimerPar->start();
    Timerfle->start();
    MostrarPasoLomce(50);
}

void TFlomce::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormActivate();
}

// Shown again, the window is where the student left it: the explanation of its current step, with
// the invitation to go on only while the next arrow can.
void TFlomce::FormActivate() { MostrarPasoLomce(50 + PasoActual); }

void TFlomce::closeEvent(QCloseEvent *e)
{
    e->ignore();
    BitRetroClick();
}

// Back to the itineraries window, which opened this one.
void TFlomce::BitRetroClick()
{
    if (!Form2)
        return;
    hide();
    Form2->show();
}

// ---- Steps -------------------------------------------------------------------------------------------

void TFlomce::MostrarPasoLomce(int codigo)
{
    ListExplica->clear();
    ListExplica->addItems(FilasCodigo(TextosInforma, NumTextosInforma, codigo));
    ListExplica->addItem(QString());
    if (PasoActual != UltimoPaso)
        ListExplica->addItem(QString(7, QLatin1Char(' ')) + TextoContinuar);
}

void TFlomce::BitFleDeClick()
{
    if (PasoActual >= UltimoPaso)
        return;
    AcabarParpadeo();
    ++PasoActual;
    Timerfle->stop();
    ayudaFlechaVisible_ = true;
    LabelFle->show();
    BitFleIz->setEnabled(PasoActual > 0);
    BitFleDe->setEnabled(PasoActual != UltimoPaso);
    PasoLomce(PasoActual);
}

void TFlomce::BitFleIzClick()
{
    if (PasoActual <= 0)
        return;
    AcabarParpadeo();
    --PasoActual;
    BitFleIz->setEnabled(PasoActual > 0);
    BitFleDe->setEnabled(PasoActual != UltimoPaso);
    PasoLomce(PasoActual);
}

void TFlomce::PasoLomce(int paso)
{
    MostrarPasoLomce(50 + paso);
    // Steps 6 to 9 show what they reveal at once, steps 1 to 5 by the end of their blinking (the
    // blinking is that of the current step, which a closed explanation leaves under the whole diagram).
    const int revelado = std::max(diagrama.Actual(), paso);
    antesParpadeo_ = paso >= 6 ? revelado : diagrama.Actual();
    diagrama.Mostrar(revelado);
    parpadeoEncendido_ = false;
    if (PasoActual >= 1 && PasoActual <= 5)
        for (QWidget *w : diagrama.Controles())
            if (!diagrama.Pertenece(antesParpadeo_, w))
                w->hide();
    if (paso == 9) {
        // The diagram buttons get their hints in their order, the others none.
        for (int i = 0; i < static_cast<int>(BotonesLomce.size()); ++i)
            PonerAyuda(this->*BotonesLomce[i].miembro, TextosBoton[i + 1]);
        for (QToolButton *b : {BitImplanta, BitFleDe, BitFleIz, BitRetro})
            PonerAyuda(b, QString());
    }
    ContParpadeoLomce = 0;
    TimerPar->start();
}

// A step left while its elements still blink: they end shown, as its blinking would have left
// them, instead of staying hidden at whatever tick the student moved on.
void TFlomce::AcabarParpadeo()
{
    if (TimerPar->isActive() && PasoActual >= 1 && PasoActual <= 5)
        ParpadeoFinal();
}

void TFlomce::ParpadeoFinal() { diagrama.Mostrar(diagrama.Actual()); }

void TFlomce::TimerParTimer()
{
    if (PasoActual >= 1 && PasoActual <= 5) {
        parpadeoEncendido_ = !parpadeoEncendido_;
        for (QWidget *w : elementos_[PasoActual])
            w->setVisible(diagrama.Pertenece(antesParpadeo_, w) != parpadeoEncendido_);
        if (ContParpadeoLomce > 4) {
            ParpadeoFinal();
            TimerPar->stop();
        }
    }
    ++ContParpadeoLomce;
}

void TFlomce::TimerfleTimer()
{
    ++ContFlecha;
    ayudaFlechaVisible_ = !ayudaFlechaVisible_;
    if (ContFlecha > 20) {
        Timerfle->stop();
        ayudaFlechaVisible_ = true;
    }
    LabelFle->setVisible(ayudaFlechaVisible_);
}

// ---- Explanations ------------------------------------------------------------------------------------

void TFlomce::DesplegarPanel(QWidget *panel, int modo) { ::DesplegarPanel(Despliegue, TimerSlide, panel, modo); }

void TFlomce::TimerSlideTimer() { ::TimerSlideTimer(Despliegue, TimerSlide, PanelEx); }

void TFlomce::ExplicarInforma(int codigo)
{
    ListBit->clear();
    ListBit->addItems(FilasCodigo(TextosInforma, NumTextosInforma, codigo));
}

void TFlomce::ExplicarMaterias(int codigo1, int codigo2)
{
    QStringList filas = FilasCodigo(TextosMaterias, NumTextosMaterias, codigo1);
    if (codigo2 > 0) {
        filas << QString();
        filas << FilasCodigo(TextosMaterias, NumTextosMaterias, codigo2);
    }
    ListBit->clear();
    ListBit->addItem(QLatin1Char(' ') + TituloMaterias);
    ListBit->addItems(filas);
}

void TFlomce::BitFleESO1Click(QToolButton *boton)
{
    const BotonLomce *b = nullptr;
    for (const BotonLomce &c : BotonesLomce)
        if (this->*c.miembro == boton)
            b = &c;
    if (!b)
        return;
    DesplegarPanel(PanelEx, 0);
    explicacion.Mostrar(Explicacion::Lista);
    if (b->fuente == FuenteExplicacion::Informa)
        ExplicarInforma(b->codigo1);
    else
        ExplicarMaterias(b->codigo1, b->codigo2);
    DesplegarPanel(PanelEx, 1);
    // The unrolling starts from nothing: the panel does not show whole before the first tick.
    PanelEx->resize(PanelEx->width(), Despliegue.AltoPanelActual);
}

void TFlomce::BitImplantaClick()
{
    explicacion.Mostrar(Explicacion::Calendario);
    MostrarControl(PanelEx);
    grid->clearContents();
    grid->setRowCount(13);
    const int n = std::min(NumTextosInforma, TablaTextos100::ultimo);
    for (int i = 1; i <= n; ++i) {
        const QString linea = TextosInforma[i].q();
        bool ok = false;
        const int codigo = linea.left(2).toInt(&ok);
        if (!ok || codigo < 70 || codigo > 95)
            continue;
        auto *celda = new QTableWidgetItem(linea.mid(2).left(std::max(0, AnchoLista)));
        grid->setItem((codigo - 70) / 2, (codigo - 70) % 2, celda);
    }
}

void TFlomce::BotCerrarClick()
{
    explicacion.Mostrar(Explicacion::Ninguna);
    TimerPar->stop();
    PasoLomce(UltimoPaso);
}

// ---- Painting ----------------------------------------------------------------------------------------

void TFlomce::ListExplicaDrawItem(QListWidget *lista, QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    const QListWidgetItem *item = lista->item(indice);
    const QString texto = item ? item->text() : QString();
    const QPalette &pal = lista->palette();
    p->save();
    p->setFont(lista->font());
    p->fillRect(r, seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    QColor tinta = seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
    if (texto.startsWith(QStringLiteral("  ")))
        tinta = ColorDesdeBGR(RojoLinea);
    p->setPen(tinta);
    const auto escribir = [&](int x, const QString &t) {
        p->drawText(QRect(x, r.top(), std::max(0, r.right() - x + 1), r.height()),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
    };
    if (texto.startsWith(QLatin1Char('-'))) {
        IconosLista().Dibujar(*p, r.left() + 2, r.top(), 3);
        escribir(r.left() + 20, texto.mid(1).left(std::max(0, AnchoLista)));
    } else {
        escribir(r.left(), texto);
    }
    p->restore();
}

void TFlomce::gridDrawCell(QPainter *p, int fila, int columna, const QRect &r, bool)
{
    const QTableWidgetItem *celda = grid->item(fila, columna);
    const QString texto = celda ? celda->text() : QString();
    p->save();
    p->fillRect(r, grid->palette().color(QPalette::Base));
    QFont f = grid->font();
    f.setBold(columna == 0);
    p->setFont(f);
    p->setPen(texto.startsWith(QLatin1Char(' ')) ? ColorDesdeBGR(RojoLinea) : grid->palette().color(QPalette::Text));
    p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
    p->restore();
}

void TFlomce::PaintBoxPaint(QWidget *caja, QPainter &p)
{
    Degradado(p, caja->rect(), ColorDesdeBGR(0x00FFFFFF), ColorDesdeBGR(0x00008000));
}
