/*
 * Shows the statistics window: three bar charts drawn on chart1's canvas, plus web links and
 * buttons that open documents. Each chart button builds a Grafico of fixed figures and passes it
 * to DibujarTabla. DibujarTabla fills the shared bar tables, sorts the five branch bars, and then
 * calls DibujarGrafico once per row, with FilaGrafico and ExtraBarra as the drawing state. The
 * Modo flags record the last chart drawn, so showEvent redraws it through FormPaint. `vistas`
 * shows only that chart's document buttons, and an event filter turns the link labels' moves and
 * releases into hover underlines and page opening.
 */
#include "form_est_gra.h"

#include "grados/documentos.h"
#include "grados/form1.h"

#include "abridor.h"
#include "comun/controles.h"
#include "comun/direcciones.h"
#include "comun/estilo.h"
#include "datos.h"
#include "imagen.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>
#include <utility>
#include <vector>

TFormEstGra *FormEstGra = nullptr;

namespace {

// Colours of the charts ($00BBGGRR).
constexpr std::uint32_t ColorCabecera = 0x00800000;  // navy
constexpr std::uint32_t ColorNombre = 0x00000000;    // black
constexpr std::uint32_t ColorCifra = 0x000000FF;     // red
constexpr std::uint32_t ColorBarra = 0x00008000;     // green
constexpr std::uint32_t ColorCaja = 0x0000FFFF;      // yellow

// The branch names of the five series slots: slot s holds Texto[RamaSlot[s]], with id s.
constexpr int RamaSlot[6] = {0, 517, 518, 515, 519, 516};
// Must match the sizes of Grafico::valores and Grafico::cajas.
constexpr int NumRamas = 5;

// Documents of the data folder's "pdf/est/" folder (and of the maker's /materiales/est/).
const QString CarpetaEstadisticas = QStringLiteral("pdf/est/");
const QString RutaWebEstadisticas = QStringLiteral("/materiales/est/");

using controles::Pulsador;
using controles::Rotulo;

// Bold, italic and strike-out are cleared as well, so hovering leaves underline as the label's
// only emphasis.
void PonerSubrayado(QLabel *l, bool subrayado)
{
    QFont f = l->font();
    f.setBold(false);
    f.setItalic(false);
    f.setStrikeOut(false);
    f.setUnderline(subrayado);
    l->setFont(f);
}

// The heading of the employment chart's population rows ("INE - 2014 - Edad: 25 a 34").
constexpr int TextoCabeceraPoblacion = 742;

} // namespace

// One row of a chart below its branch rows: a heading (id RamaCabecera) or a bar. Its name is
// Texto[texto] + sufijo, or the literal alone when texto is 0.
struct TFormEstGra::Fila {
    // `valor` is the bar's length in percentage points, `caja` is the text of its yellow box, and
    // `id` is RamaCabecera for a heading or a branch id, which picks the icon through
    // PosicionRama.
    int texto;
    const char *sufijo;
    double valor;
    const char *caja;
    int id;
};

struct TFormEstGra::Grafico {
    // Points at one of the three Modo flags. DibujarTabla compares addresses to know which chart
    // this is.
    bool *modo;
    TFormEstGra::Vista vista;  // its document buttons
    QString cabecera;  // row 1
    double valores[NumRamas];
    const char *cajas[NumRamas];
    std::vector<Fila> filas;  // rows 7 on
    // Pixels added to the end of every bar of the chart. It is 20 for the enrolment chart and 0
    // for the others.
    int extraBarra;
    QString titulo, explicacion;
};

// Maps a branch id to an icon index of Form1's branch image list. For example, id 3 gives icon 0
// and id 1 gives icon 1. Any other id, such as 0 or the 7 of the employment rows, gives 6.
int PosicionRama(int id)
{
    switch (id) {
    case 1: return 1;
    case 2: return 4;
    case 3: return 0;
    case 4: return 2;
    case 5: return 5;
    case 6: return 3;
    default: return 6;
    }
}

// A bubble sort into falling order that swaps all four tables together, so each name, box and
// branch id stays with its value. The strict comparison never swaps equal values, so ties keep
// slot order: 46.6, 18.5, 10.1, 18.5, 6.3 becomes 46.6, 18.5 (slot 2), 18.5 (slot 4), 10.1, 6.3.
void OrdenarBarras(TablaFija<QString, 1, MaxBarras> &nombres, TablaFija<double, 1, MaxBarras> &valores,
                   TablaFija<QString, 1, MaxBarras> &cajas, int n, TablaFija<std::int32_t, 1, MaxBarras> &ramas)
{
    n = std::min(n, MaxBarras);
    for (int i = 1; i <= n - 1; ++i)
        for (int j = n; j >= i + 1; --j)
            if (valores[j - 1] < valores[j]) {
                std::swap(nombres[j - 1], nombres[j]);
                std::swap(valores[j - 1], valores[j]);
                std::swap(cajas[j - 1], cajas[j]);
                std::swap(ramas[j - 1], ramas[j]);
            }
}

// The "PaginasEstadisticas" address is split on whitespace, and n counts from 1. An n outside the
// list gives an empty string.
QString PaginaEstadisticas(int n)
{
    const QStringList paginas =
        Direccion(QStringLiteral("PaginasEstadisticas")).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return n >= 1 && n <= paginas.size() ? paginas[n - 1] : QString();
}

TFormEstGra::TFormEstGra(QWidget *padre) : QWidget(padre)
{
    Disenar();
    FormCreate();
}

// The window flags keep the minimise and close boxes but leave out maximise. Mouse tracking lets
// moves with no button pressed reach mouseMoveEvent, which clears the link's underline.
void TFormEstGra::Disenar()
{
    setObjectName(QStringLiteral("FormEstGra"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(AnchoVentana, AltoVentana);
    setMouseTracking(true);

    ButtonRetroEsta = Pulsador(this, 16, 16, 83, 25);
    ButtonMatricula = Pulsador(this, 160, 16, 121, 25);
    ButtonDific = Pulsador(this, 328, 16, 193, 25);
    ButtonTrabajo = Pulsador(this, 560, 16, 145, 25);
    LabelWeb = Rotulo(this, 770, 20);
    LabelWeb->setCursor(Qt::PointingHandCursor);
    LabelWeb->setMouseTracking(true);

    PanelEst1 = new QFrame(this);
    PanelEst1->setProperty("panel", true);
    PanelEst1->setGeometry(0, 0, 867, 648);
    PanelEst1->hide();
    // The pointer over the panel belongs to the panel, not to the window behind it.
    PanelEst1->setAttribute(Qt::WA_NoMousePropagation);
    chart1 = new Imagen(PanelEst1);
    chart1->setGeometry(78, 94, 741, 498);
    chart1->setProperty("cajaPintura", true);
    LabelEst1 = Rotulo(PanelEst1, 162, 10);
    LabelEst2 = Rotulo(PanelEst1, 162, 35);
    LabelEst2->resize(493, 64);
    LabelEst2->setWordWrap(true);
    LabelEst2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelWeb2 = Rotulo(PanelEst1, 491, 608);
    LabelWeb2->setCursor(Qt::PointingHandCursor);
    LabelWeb2->setMouseTracking(true);
    // The document buttons overlap in position, which works because each view shows the buttons of
    // one chart only.
    ButtonMas1 = Pulsador(PanelEst1, 755, 262, 112, 25, false);
    ButtonMas21 = Pulsador(PanelEst1, 763, 272, 89, 25, false);
    ButtonMas31 = Pulsador(PanelEst1, 763, 288, 89, 25, false);
    ButtonMas2 = Pulsador(PanelEst1, 755, 296, 89, 25, false);
    ButtonMas22 = Pulsador(PanelEst1, 763, 312, 89, 25, false);
    // As wide as ButtonMas1 above it, so that "Mobility" shows whole in every language.
    ButtonMas3 = Pulsador(PanelEst1, 755, 336, 112, 25, false);
    // Created last, so that it lies over the panel.
    ButtonMas32 = Pulsador(this, 824, 528, 89, 25, false);

    // The filter handles hover and click on both link labels and the pointer leaving the panel.
    for (QWidget *w : std::initializer_list<QWidget *>{LabelWeb, LabelWeb2, PanelEst1})
        w->installEventFilter(this);

    connect(ButtonRetroEsta, &QPushButton::clicked, this, &TFormEstGra::ButtonRetroEstaClick);
    connect(ButtonMatricula, &QPushButton::clicked, this, &TFormEstGra::ButtonMatriculaClick);
    connect(ButtonDific, &QPushButton::clicked, this, &TFormEstGra::ButtonDificClick);
    connect(ButtonTrabajo, &QPushButton::clicked, this, &TFormEstGra::ButtonTrabajoClick);
    connect(ButtonMas1, &QPushButton::clicked, this, &TFormEstGra::ButtonMas1Click);
    connect(ButtonMas2, &QPushButton::clicked, this, &TFormEstGra::ButtonMas2Click);
    connect(ButtonMas3, &QPushButton::clicked, this, &TFormEstGra::ButtonMas3Click);
    connect(ButtonMas21, &QPushButton::clicked, this, &TFormEstGra::ButtonMas21Click);
    connect(ButtonMas22, &QPushButton::clicked, this, &TFormEstGra::ButtonMas22Click);
    connect(ButtonMas31, &QPushButton::clicked, this, &TFormEstGra::ButtonMas31Click);
    connect(ButtonMas32, &QPushButton::clicked, this, &TFormEstGra::ButtonMas32Click);
}

void TFormEstGra::FormCreate()
{
    // 1. House style.
    EstiloVentana(this);
    EstiloPorClase e;
    e.etiquetas = EstiloClase(10);
    e.botones = EstiloClase(10);
    e.rejillas = EstiloClase(10);
    e.rejillas.fondo = ColoresTema.ColorResalte;
    e.paneles = EstiloClase::SoloNombre();
    e.paneles.fondo = ColoresTema.ColorResalte;
    e.cajasPintura = EstiloClase(10);
    RestilarPorClase(this, e);

    // 2. The panel, the flags, the colours and the chart's font.
    PanelEst1->move(96, 72);
    // The panel sits below the row of chart buttons.
    PanelEst1->show();
    // With no flag set, the first showing draws no chart and keeps the opening texts.
    ModoMatricula = ModoDific = ModoTrabajo = false;
    PonerColorFondo(this, ColoresTema.ColorFondo);
    PonerColorFondo(chart1, ColoresTema.ColorResalte);
    Lienzo &c = chart1->Canvas();
    // The font is set on the canvas once here, and DibujarGrafico's text widths depend on it.
    c.Redimensionar(chart1->size(), ColoresTema.ColorResalte);
    c.PonerFuente(FuentePuntos(NombreFuente, 10));

    // 3. Captions.
    ButtonRetroEsta->setText(Texto[82]);
    ButtonMatricula->setText(Texto[406]);
    ButtonDific->setText(Texto[651]);
    ButtonTrabajo->setText(Texto[404]);
    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);
    LabelWeb->setText(Texto[173]);
    LabelWeb->adjustSize();
    PonerAyuda(LabelWeb, Texto[174]);
    LabelWeb2->setText(Texto[43]);
    LabelWeb2->adjustSize();
    ButtonMas1->setText(Texto[603]);
    ButtonMas2->setText(Texto[604]);
    ButtonMas3->setText(Texto[605]);
    ButtonMas21->setText(Texto[407]);
    ButtonMas22->setText(Texto[346]);
    ButtonMas31->setText(Texto[407]);
    ButtonMas32->setText(Texto[407]);

    // 4. Opening texts.
    LabelEst1->move(LabelEst1->x(), 10);
    PonerFuentePuntos(LabelEst1, 12, true);
    LabelEst1->setText(Texto[408]);
    LabelEst1->adjustSize();
    LabelEst1->show();
    LabelEst2->move(LabelEst2->x(), 35);
    LabelEst2->setText(QStringLiteral("\n") + Texto[409] + QStringLiteral(". ") + Texto[175] + QStringLiteral(" ") +
                       QStringLiteral("2016-17"));
    LabelEst2->show();

    // 5. No chart yet: no document buttons.
    vistas.Definir(Vista::Inicio, {});
    vistas.Definir(Vista::Matricula, {ButtonMas1, ButtonMas2, ButtonMas3});
    vistas.Definir(Vista::Dific, {ButtonMas21, ButtonMas22});
    vistas.Definir(Vista::Trabajo, {ButtonMas31, ButtonMas32});
    vistas.Mostrar(Vista::Inicio);
}

// ---- Charts ----------------------------------------------------------------------------------

void TFormEstGra::DibujarTabla(const Grafico &g)
{
    // 1. The branch rows in slot order.
    for (int s = 1; s <= NumRamas; ++s) {
        // OrdenarBarras reorders these shared tables in place, so they are refilled from RamaSlot
        // and the Grafico on every draw.
        NombresBarras[s] = Texto[RamaSlot[s]];
        ValoresBarras[s] = g.valores[s - 1];
        EtiquetasBarras[s] = QString::fromUtf8(g.cajas[s - 1]);
    }
    // 2. The chart's flag.
    ModoMatricula = g.modo == &ModoMatricula;
    ModoDific = g.modo == &ModoDific;
    ModoTrabajo = g.modo == &ModoTrabajo;
    // 3. Texts and document buttons.
    LabelEst1->move(LabelEst1->x(), 10);
    LabelEst1->setText(g.titulo);
    LabelEst1->adjustSize();
    LabelEst2->move(LabelEst2->x(), 35);
    LabelEst2->setText(g.explicacion);
    vistas.Mostrar(g.vista);
    // 4.
    ExtraBarra = g.extraBarra;
    // 5. A clean chart.
    Lienzo &c = chart1->Canvas();
    // Filling with the panel's colour wipes the previous chart before anything new is drawn.
    c.PonerPincel(ColorFondoDe(PanelEst1));
    c.RellenarRectangulo(0, 0, c.Ancho(), c.Alto());
    // 6. The heading.
    FilaGrafico = 1;
    // The heading takes row 1. FilaGrafico is raised before each later row, so it always holds the
    // row being drawn.
    DibujarGrafico(g.cabecera, QString(), RamaCabecera, 0);
    // 7-8. The branches, largest first.
    for (int s = 1; s <= NumRamas; ++s)
        RamasBarras[s] = s;
    // The ids start as slot numbers, so after sorting each bar still carries its slot's id, and
    // DibujarGrafico uses it to pick the icon.
    OrdenarBarras(NombresBarras, ValoresBarras, EtiquetasBarras, NumRamas, RamasBarras);
    for (int s = 1; s <= NumRamas; ++s) {
        ++FilaGrafico;
        DibujarGrafico(NombresBarras[s], EtiquetasBarras[s], RamasBarras[s], ValoresBarras[s]);
    }
    // 9. The rows below them, in their order.
    for (const Fila &f : g.filas) {
        ++FilaGrafico;
        const QString nombre = (f.texto > 0 ? Texto[f.texto] : QString()) + QString::fromUtf8(f.sufijo);
        DibujarGrafico(nombre, QString::fromUtf8(f.caja), f.id, f.valor);
    }
    chart1->update();
}

void TFormEstGra::DibujarGrafico(const QString &nombre, const QString &caja, int id, double valor)
{
    Lienzo &c = chart1->Canvas();
    // Row n starts PasoFilasGrafico*(n-1) pixels below PrimeraFilaGrafico.
    const int y = PrimeraFilaGrafico + PasoFilasGrafico * (FilaGrafico - 1);
    const int v = static_cast<int>(std::nearbyint(valor));
    // Each percentage point adds 2 pixels to the bar, after rounding. For example, 46.6 rounds to
    // 47 and ends the bar at FinNombresGrafico + 20 + 94 in the enrolment chart.
    const int e = FinNombresGrafico + ExtraBarra + 2 * v;
    const int w = c.AnchoTexto(nombre);
    c.SinPincel();
    // A heading row gets only its text, right-aligned to FinNombresGrafico, with no icon and no
    // bar.
    if (id == RamaCabecera) {
        c.PonerColorFuente(ColorCabecera);
        c.Texto(FinNombresGrafico - w, y + 2, nombre);
        chart1->update();
        return;
    }
    c.PonerColorFuente(ColorNombre);
    if (Form1)
        Form1->ImageListRamas.Dibujar(c, FinNombresGrafico - w - 42, y - 10, PosicionRama(id));
    c.Texto(FinNombresGrafico - w, y + 2, nombre);
    c.PonerColorFuente(ColorCifra);
    c.PonerPincel(ColorBarra);
    // The bar is followed by a tick of LargoMarca at mid-height, then the yellow box whose text
    // starts 18 pixels past the bar's end.
    c.Rectangulo(InicioBarras, y, e, y + AltoBarra);
    c.Linea(e, y + AltoBarra / 2, e + LargoMarca, y + AltoBarra / 2);
    c.PonerPincel(ColorCaja);
    c.Rectangulo(e + LargoMarca, y, e + LargoMarca + AnchoCajaValor, y + AltoBarra);
    c.Texto(e + 18, y + 2, caja);
    chart1->update();
}

void TFormEstGra::ButtonMatriculaClick()
{
    // Values and box texts are given in slot order, and DibujarTabla sorts them. Below the
    // branches come a heading and two bars, and this is the only chart with a non-zero extraBarra.
    Grafico g{&ModoMatricula,
              Vista::Matricula,
              Texto[375] + QStringLiteral("..."),
              {46.6, 18.5, 10.1, 18.5, 6.3},
              {"46,6%", "18,5%", "10,1%", "18,5%", "6,3%"},
              {
                  {421, "", 0, "", RamaCabecera},
                  {402, "", 86.0, "86%", 0},
                  {403, "", 14.0, "14%", 0},
              },
              20,
              Texto[418] + QStringLiteral("   ") + QStringLiteral("2016-17"),
              Texto[419] + QStringLiteral(" ") + Texto[517] + QStringLiteral("\n") + Texto[420] + QStringLiteral(" ") +
                  QStringLiteral("86%"),
              };
    DibujarTabla(g);
}

void TFormEstGra::ButtonDificClick()
{
    // A bar row may come before the heading, because the extra rows keep the order they are
    // written in.
    Grafico g{&ModoDific,
              Vista::Dific,
              Texto[375],
              {79.3, 67.2, 76.5, 83.4, 72.2},
              {"79.30%", "67.20%", "76.50%", "83.40%", "72.20%"},
              {
                  {426, "", 77.2, "77.20%", 0},
                  {421, "", 0, "", RamaCabecera},
                  {402, "", 76.0, "76.00%", 0},
                  {403, "", 85.8, "85.80%", 0},
              },
              0,
              Texto[422],
              Texto[423] + QStringLiteral("\n") + Texto[424] + QStringLiteral("\n") + Texto[425] + QStringLiteral(" ") +
                  QStringLiteral("77.20%"),
              };
    DibujarTabla(g);
}

void TFormEstGra::ButtonTrabajoClick()
{
    // Rows with id 7 get icon 6 from PosicionRama's default. The last row is a heading with
    // nothing drawn after it.
    Grafico g{&ModoTrabajo,
              Vista::Trabajo,
              Texto[375] + QStringLiteral(" - 2014"),
              {63.8, 67.2, 48.8, 71.4, 63.7},
              {"63,80%", "67,20%", "48,80%", "71,40%", "63,70%"},
              {
                  {431, " 2014", 64.4, "64,4%", 0},
                  {488, "", 0, "", RamaCabecera},
                  {432, "", 46.3, "46,30%", 7},
                  {433, "", 34.3, "34,30%", 7},
                  {434, "", 25.9, "25,90%", 7},
                  {435, "", 19.4, "19,40%", 7},
                  {489, "", 26.8, "26,80%", 7},
                  {TextoCabeceraPoblacion, "", 0, "", RamaCabecera},
              },
              0,
              Texto[427] + QStringLiteral(" ") + QStringLiteral("2010"),
              Texto[428] + QStringLiteral("\n") + Texto[429] + QStringLiteral(" ") + QStringLiteral("43,4%") +
                  QStringLiteral("\n") + Texto[430] + QStringLiteral(" ") + QStringLiteral("64,4%"),
              };
    DibujarTabla(g);
}

void TFormEstGra::FormPaint()
{
    // Redraws the chart of the flag left by DibujarTabla, and draws nothing when no chart has been
    // drawn yet.
    if (ModoMatricula)
        ButtonMatriculaClick();
    else if (ModoDific)
        ButtonDificClick();
    else if (ModoTrabajo)
        ButtonTrabajoClick();
}

// ---- Ways back -------------------------------------------------------------------------------

void TFormEstGra::ButtonRetroEstaClick()
{
    // Returning to the main window hides the document buttons but keeps the flag, so the same
    // chart is drawn again on the next showing.
    hide();
    if (Form1)
        Form1->show();
    vistas.Mostrar(Vista::Inicio);
}

void TFormEstGra::FormClose()
{
    // Leaves the same way as the back button, which it ends by calling.
    hide();
    if (Form1)
        Form1->show();
    ButtonRetroEstaClick();
}

void TFormEstGra::showEvent(QShowEvent *evento)
{
    // The base handler runs first, then the last chart is redrawn.
    QWidget::showEvent(evento);
    FormPaint();
}

void TFormEstGra::closeEvent(QCloseEvent *evento)
{
    // Ignoring the event keeps the window alive for its next opening.
    evento->ignore();
    FormClose();
}

// ---- Links and documents ---------------------------------------------------------------------

void TFormEstGra::LabelWebClick()
{
    // Opens the first statistics address, passing the label's own text along with it.
    AbrirPagina(PaginaEstadisticas(1), LabelWeb->text());
}

// The underline appears on hover and is cleared by any move over the window or by the pointer
// leaving the panel.
void TFormEstGra::LabelWebMouseMove() { PonerSubrayado(LabelWeb, true); }
void TFormEstGra::FormMouseMove() { PonerSubrayado(LabelWeb, false); }
void TFormEstGra::PanelEst1MouseLeave() { PonerSubrayado(LabelWeb, false); }

void TFormEstGra::mouseMoveEvent(QMouseEvent *evento)
{
    // Fires only for moves over the window itself, because the panel blocks propagation from its
    // children.
    FormMouseMove();
    QWidget::mouseMoveEvent(evento);
}

bool TFormEstGra::eventFilter(QObject *objeto, QEvent *evento)
{
    // Both labels behave alike: a move underlines LabelWeb, even over LabelWeb2, and both open the
    // first statistics address. The events are consumed so the labels do nothing else with them.
    if (objeto == LabelWeb || objeto == LabelWeb2) {
        if (evento->type() == QEvent::MouseMove) {
            LabelWebMouseMove();
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(evento);
            // A press dragged off the label before release is dropped, so only a release inside
            // the label opens the page.
            if (m->button() == Qt::LeftButton && static_cast<QWidget *>(objeto)->rect().contains(m->position().toPoint()))
                LabelWebClick();
            return true;
        }
    } else if (objeto == PanelEst1 && evento->type() == QEvent::Leave) {
        PanelEst1MouseLeave();
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFormEstGra::ButtonMas1Click()
{
    // Each document button opens a file of the data folder's "pdf/est/" folder, passing the same
    // web path.
    AbrirDocumentoDatos(CarpetaEstadisticas, QStringLiteral("Precios_Grado_Master.pdf"), RutaWebEstadisticas);
}

void TFormEstGra::ButtonMas2Click()
{
    AbrirDocumentoDatos(CarpetaEstadisticas, QStringLiteral("NotaMedia.pdf"), RutaWebEstadisticas);
}

void TFormEstGra::ButtonMas3Click()
{
    AbrirDocumentoDatos(CarpetaEstadisticas, QStringLiteral("Movilidad_2015.pdf"), RutaWebEstadisticas);
}

void TFormEstGra::ButtonMas21Click()
{
    AbrirDocumentoDatos(CarpetaEstadisticas, QStringLiteral("Tasa_Rendimiento.pdf"), RutaWebEstadisticas);
}

void TFormEstGra::ButtonMas22Click()
{
    AbrirDocumentoDatos(CarpetaEstadisticas, QStringLiteral("Becas.pdf"), RutaWebEstadisticas);
}

void TFormEstGra::ButtonMas31Click()
{
    AbrirDocumentoDatos(CarpetaEstadisticas, QStringLiteral("insercionLaboral.pdf"), RutaWebEstadisticas);
}

void TFormEstGra::ButtonMas32Click()
{
    // Opens the second statistics address, with the button's caption as its text.
    AbrirPagina(PaginaEstadisticas(2), ButtonMas32->text());
}
