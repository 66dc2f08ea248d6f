/*
 * Shows the vocational training statistics in two charts: a single-bar chart of either the titles
 * list (how many place rows list each title) or the families (their studies share), and a
 * comparison chart of each family's studies and jobs shares. FormCreate reads the title list, the
 * family names and fami_estad.txt into global tables. labelEstad1Click, labelEstad3Click and
 * labelEstad4Click fill the chart tables, place the scroll bar and start an animation timer. Each
 * scroll change redraws the visible rows and records the selected row's bar in BarraAnimada, which
 * the timers then regrow step by step. The wheel, the back button and the observatory link
 * complete the window.
 */
#include "estadisticas.h"

#include "comun/controles.h"
#include "fp/form8.h"
#include "fp/motor_fp.h"
#include "grados/datos_grados.h"

#include "avisos.h"
#include "comun/iconos.h"
#include "comun/direcciones.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "fichero.h"
#include "imagen.h"
#include "texto.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <string_view>

TEstadisticas *Estadisticas = nullptr;

TablaEstad ListaEstadFP;
int NumListaEstadFP = 0;
// 1-based: line n of ListaEstadFP goes with FamiliaDeLineaEstad[n], the count of header lines up
// to and including it.
TablaFija<std::int32_t, 1, MaxLineasEstad> FamiliaDeLineaEstad;
TablaEstad FamiliasEstad, FamiEstad;
int NumLineasFamiliasEstad = 0, NumLineasFamiEstad = 0;
int NumFamiEstad = 0;

// The chart tables, rebuilt by each of the three entries: names, bar values (a count, or a share
// in tenths of a percent) and the families' percentage texts and values.
TablaEstad NombresGrafico;
TablaFija<std::int32_t, 1, MaxLineasEstad> ValorBarra;
TablaEstad PorcentajeTextoEstad;
TablaFija<double, 1, MaxLineasEstad> PorcentajeEstudios, PorcentajeTrabajo;
bool ModoFamiliasEstad = false, ModoComparativa = false, Grafico1Activo = false, Grafico2Activo = false;
// FilaSelEstad is the row picked out (0 for none); BarraSelEstad its slot in the visible chart,
// counted from 1 by ContBarras while drawing; LargoAnimado the animated bar's grown length in
// pixels.
int FilaSelEstad = 0, BarraSelEstad = 0, ContBarras = 0, LargoAnimado = 0;
int OrigenBarras = 450;
BarraDibujada BarraAnimada;

namespace {

// Colours of the charts ($00BBGGRR).
constexpr std::uint32_t ColorNombre = 0x00800000;    // navy
constexpr std::uint32_t ColorCabecera = 0x000000FF;  // red
constexpr std::uint32_t ColorEstudios = 0x00008000;  // green
constexpr std::uint32_t ColorTrabajo = 0x000000FF;   // red
constexpr std::uint32_t ColorCaja = 0x0000FFFF;      // yellow

// The x of the bars' left end in each chart; names are drawn right-aligned to it.
constexpr int OrigenTitulos = 450, OrigenFamilias = 350, OrigenComparativa = 400;
// Rows of the comparison chart that the paint box shows.
constexpr int FilasComparativa = 10;

const QString RutaObservatorio = QStringLiteral("/educa/incual/ice_obsProfesional.html");

// The line without the bytes up to the blank at either end.
std::string_view Recortar(std::string_view l)
{
    // Every byte at or below the blank counts, so tabs, carriage returns and other control bytes
    // go too.
    while (!l.empty() && static_cast<unsigned char>(l.front()) <= ' ')
        l.remove_prefix(1);
    while (!l.empty() && static_cast<unsigned char>(l.back()) <= ' ')
        l.remove_suffix(1);
    return l;
}

QString Utf8(std::string_view l)
{
    // The file bytes are ANSI text and pass through UTF-8 before becoming a QString.
    const std::string s = AnsiAUtf8(l);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Characters desde .. hasta (1-based, inclusive) of a text, without its blanks.
QString CampoSinBlancos(const QString &linea, int desde, int hasta)
{
    // mid stops at the line's end, so a short line gives a short or empty field; from "12.5 34.0",
    // 1..5 gives "12.5" and 6..10 "34.0".
    QString t = linea.mid(desde - 1, hasta - desde + 1);
    t.remove(QLatin1Char(' '));
    return t;
}

// The name of family f: characters 2 .. 1 + AnchoLista of its line.
QString NombreFamilia(int f) { return FamiliasEstad[f].mid(1, AnchoLista); }

// A value of a family row: the text converted when it is a number, else "problema decimales" and
// the value stays as it was.
void ConvertirPorcentaje(const QString &texto, double &valor)
{
    double x = 0;
    if (LeerPorcentajeEstad(texto, x))
        valor = x;
    else
        Avisos::Mensaje(QStringLiteral("problema decimales"));
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int Redondear(double x) { return static_cast<int>(std::nearbyint(x)); }

using controles::Rotulo;

// A hidden panel as large as the window, with no frame of its own.
QFrame *PanelLiso(QWidget *padre, int x, int y, int w, int h)
{
    QFrame *p = controles::Panel(padre, x, y, w, h, false);
    p->setFrameShape(QFrame::NoFrame);
    return p;
}

Imagen *CajaPintura(QWidget *padre, int x, int y, int w, int h)
{
    auto *c = new Imagen(padre);
    c->setProperty("cajaPintura", true);
    c->setGeometry(x, y, w, h);
    return c;
}

QScrollBar *BarraDesplazamiento(QWidget *padre, int x, int y, int h, int pagina)
{
    // Starts at the range 1..1; PonerPosicion sets each chart's real maximum before the chart is
    // drawn. The page step is the rows a view holds.
    auto *b = new QScrollBar(Qt::Vertical, padre);
    b->setGeometry(x, y, 17, h);
    b->setMinimum(1);
    b->setMaximum(1);
    b->setSingleStep(1);
    b->setPageStep(pagina);
    return b;
}

QWidget *Muestra(QWidget *padre, int x, int y, std::uint32_t color)
{
    auto *s = new QWidget(padre);
    s->setGeometry(x, y, 25, 14);
    // Without auto-fill the palette's Window colour would not be painted.
    s->setAutoFillBackground(true);
    QPalette p = s->palette();
    p.setColor(QPalette::Window, ColorDesdeBGR(color));
    s->setPalette(p);
    return s;
}

void DibujarIcono(Lienzo &c, int x, int y, int familia)
{
    const int icono = IconoFilaEstad(familia);
    IconosFamilias().Dibujar(c, x, y, icono);
}

// "Artes y Artesanías", whose icon stands for the arts.
constexpr int FamiliaArtes = 5;
constexpr int FamiliasProfesionales = 26;

} // namespace

// A title outside 1..NumListaEstadFP falls back to row 2: both 0 and NumListaEstadFP + 1 give 2.
int FilaTituloEstad(int titulo) { return titulo >= 1 && titulo <= NumListaEstadFP ? titulo : 2; }

int IconoFilaEstad(int familia)
{
    // Family numbers above 26 take the arts icon, 26 and below their own.
    return IconoFamilia(familia > FamiliasProfesionales ? FamiliaArtes : familia);
}

// ---- Readers ---------------------------------------------------------------------------------------

void LeerListaFamilias(const QString &ruta)
{
    // When LeerOAvisar gives no contents nothing is read and NumListaEstadFP keeps its value.
    const QByteArray *contenido = LeerOAvisar(ruta);
    if (!contenido)
        return;
    RecorrerLineas lineas(*contenido);
    std::string_view linea;
    int n = 0, familias = 0;
    while (lineas.siguiente(linea)) {
        const std::string_view l = Recortar(linea);
        // The list ends at the first blank line or a line beginning "-!"; nothing after it is
        // read.
        if (l.empty() || l.substr(0, 2) == "-!")
            break;
        // A file longer than MaxLineasEstad lines is reported and only its first MaxLineasEstad
        // lines are kept.
        if (n == MaxLineasEstad) {
            AvisarFaltaFichero(ruta);
            break;
        }
        QString texto = Utf8(l);
        // "-|" loses its bar and becomes a plain "-" header line, which the next test counts.
        if (texto.startsWith(QStringLiteral("-|")))
            texto.remove(1, 1);
        // Each header starts a new family: lines "-A", "x", "-B", "y" get 1, 1, 2, 2, and lines
        // before the first header 0.
        if (texto.startsWith(QLatin1Char('-')))
            ++familias;
        ++n;
        ListaEstadFP[n] = texto;
        FamiliaDeLineaEstad[n] = familias;
    }
    NumListaEstadFP = n;
}

// Same reading rules without headers: stops at the first blank line, keeps at most MaxLineasEstad
// lines, leaves num unchanged when nothing could be read.
void LeerLineasEstad(const QString &ruta, TablaEstad &tabla, int &num)
{
    const QByteArray *contenido = LeerOAvisar(ruta);
    if (!contenido)
        return;
    RecorrerLineas lineas(*contenido);
    std::string_view linea;
    int n = 0;
    while (lineas.siguiente(linea)) {
        const std::string_view l = Recortar(linea);
        if (l.empty())
            break;
        if (n == MaxLineasEstad) {
            AvisarFaltaFichero(ruta);
            break;
        }
        tabla[++n] = Utf8(l);
    }
    num = n;
}

bool LeerPorcentajeEstad(const QString &texto, double &valor)
{
    // The C locale fixes '.' as the decimal point whatever the system's; rejecting group
    // separators makes "1,000" fail instead of reading as 1000.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double x = c.toDouble(texto, &ok);
    // A share is 0..100: a larger number is no percentage (and would not fit a bar's length).
    if (!ok || !std::isfinite(x) || x < 0 || x > 100)
        return false;
    // valor is written only on success; a failed read leaves it as it was.
    valor = x;
    return true;
}

// ---- Window ----------------------------------------------------------------------------------------

TEstadisticas::TEstadisticas(QWidget *padre) : QWidget(padre)
{
    // Disenar builds the controls before FormCreate styles them, fills their texts and reads the
    // data.
    Disenar();
    FormCreate();
}

void TEstadisticas::Disenar()
{
    setObjectName(QStringLiteral("Estadisticas"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(AnchoVentana, AltoVentana);

    ButtonRetroEsta = new QPushButton(this);
    ButtonRetroEsta->setGeometry(16, 16, 89, 25);
    LabelEst1 = Rotulo(this, 128, 36);
    LabelEst1->resize(880, 20);

    // The single-bar chart: 15 rows of 30 pixels.
    PanelEst1 = PanelLiso(this, 0, 0, 832, 600);
    LabelEst2 = Rotulo(PanelEst1, 16, 12);
    LabelEst2->resize(800, 20);
    chart1 = CajaPintura(PanelEst1, 16, 40, 785, 500);
    ScrollBar1 = BarraDesplazamiento(PanelEst1, 805, 40, 500, FilasVisibles);
    LabelInfo2 = Rotulo(PanelEst1, 16, 560);
    LabelInfo2->setCursor(Qt::PointingHandCursor);

    // The comparison chart: rows of 50 pixels, the first ten inside the paint box.
    PanelEst2 = PanelLiso(this, 0, 0, 940, 624);
    Chart2 = CajaPintura(PanelEst2, 16, 16, 707, 520);
    ScrollBar2 = BarraDesplazamiento(PanelEst2, 727, 16, 520, FilasComparativa);
    Shape1 = Muestra(PanelEst2, 760, 40, ColorEstudios);
    LabelVerde = Rotulo(PanelEst2, 792, 38);
    Shape2 = Muestra(PanelEst2, 760, 70, ColorTrabajo);
    LabelRojo = Rotulo(PanelEst2, 792, 68);
    LabelExplica3 = Rotulo(PanelEst2, 16, 546);
    LabelExplica1 = Rotulo(PanelEst2, 16, 572);
    LabelExplica2 = Rotulo(PanelEst2, 16, 594);

    Timer1 = new QTimer(this);
    // Timer1 grows the single-bar chart's bar every 200 ms, Timer2 the comparison chart's every
    // 100 ms.
    Timer1->setInterval(200);
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);

    // Tracking delivers moves with no button held; the filter then takes the wheel over every
    // listed control and the link's moves and clicks.
    for (QWidget *w : std::initializer_list<QWidget *>{LabelInfo2, PanelEst1, PanelEst2})
        w->setMouseTracking(true);
    for (QObject *o : std::initializer_list<QObject *>{LabelInfo2, PanelEst1, PanelEst2, chart1, Chart2, ScrollBar1,
                                                       ScrollBar2})
        o->installEventFilter(this);

    connect(ButtonRetroEsta, &QPushButton::clicked, this, &TEstadisticas::ButtonRetroEstaClick);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TEstadisticas::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TEstadisticas::ScrollBar2Change);
    connect(Timer1, &QTimer::timeout, this, &TEstadisticas::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TEstadisticas::Timer2Timer);
}

void TEstadisticas::FormCreate()
{
    EstiloVentana(this);
    // Both panels are built at 0,0 and placed here; Vista::Ninguna shows neither until an entry
    // picks a view.
    PanelEst1->move(96, 72);
    PanelEst2->move(72, 72);
    vistas.Definir(Vista::Ninguna, {});
    vistas.Definir(Vista::Barras, {PanelEst1});
    vistas.Definir(Vista::Comparativa, {PanelEst2});
    vistas.Mostrar(Vista::Ninguna);
    PonerColorFondo(this, ColoresTema.ColorFondo);

    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);
    ButtonRetroEsta->setText(Texto[82]);
    LabelExplica3->setText(Texto[233]);
    LabelExplica1->setText(Texto[234] + QStringLiteral(" ") + Texto[235]);
    LabelExplica2->setText(Texto[236] + QStringLiteral(" ") + Texto[237]);
    LabelInfo2->setText(Texto[43]);
    LabelVerde->setText(Texto[400]);
    LabelRojo->setText(Texto[401]);

    EstiloPorClase e;
    e.etiquetas = EstiloClase(10);
    e.botones = EstiloClase::SoloNombre();
    e.cajasPintura = EstiloClase(10);
    e.paneles = EstiloClase::SoloNombre();
    e.paneles.fondo = ColoresTema.ColorResalte;
    RestilarPorClase(this, e);
    PonerFuentePuntos(LabelExplica1, 9);
    PonerFuentePuntos(LabelExplica2, 9);
    // Sized after the style and the 9-point fonts, so each label fits its text in its final font.
    for (QLabel *l : {LabelExplica1, LabelExplica2, LabelExplica3, LabelInfo2, LabelVerde, LabelRojo})
        l->adjustSize();

    for (Imagen *c : {chart1, Chart2}) {
        PonerColorFondo(c, ColoresTema.ColorResalte);
        // Each canvas is sized to its paint box and filled with the highlight colour.
        Lienzo &l = c->Canvas();
        l.Redimensionar(c->size(), ColoresTema.ColorResalte);
        l.PonerFuente(FuentePuntos(NombreFuente, 10));
        l.PonerPincel(ColoresTema.ColorResalte);
    }
    OrigenBarras = OrigenTitulos;
    ModoFamiliasEstad = false;

    // The title list and family names come from the language's folder; fami_estad.txt is one file
    // for every language.
    LeerListaFamilias(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("fp"));
    LeerLineasEstad(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("familias"), FamiliasEstad,
                    NumLineasFamiliasEstad);
    const QString famiEstad = CarpetaDatos + QStringLiteral("fami_estad.txt");
    LeerLineasEstad(famiEstad, FamiEstad, NumLineasFamiEstad);
    // 26 families are assumed whatever the file holds; the check below reports a file with fewer
    // lines.
    NumFamiEstad = 26;
    // "fami_estad.txt": a line for each of the 26 families, both of its percentages readable.
    if (!FicheroAvisado(famiEstad)) {
        bool correcto = NumLineasFamiEstad >= NumFamiEstad;
        for (int f = 1; f <= NumFamiEstad && correcto; ++f) {
            double x = 0;
            // Both fields of each of the first 26 lines must read as shares 0..100; the first
            // failure ends the loop.
            correcto = LeerPorcentajeEstad(CampoSinBlancos(FamiEstad[f], 1, 5), x) &&
                       LeerPorcentajeEstad(CampoSinBlancos(FamiEstad[f], 6, 10), x);
        }
        ComprobarFichero(famiEstad, correcto);
    }
}

void TEstadisticas::PonerPosicion(QScrollBar *barra, int maximo, int posicion)
{
    // With fewer rows than a view holds the maximum stays at the minimum 1.
    const QSignalBlocker bloqueo(barra);
    barra->setMinimum(1);
    barra->setMaximum(std::max(1, maximo));
    // Clamped into 1..maximum, so a position of -3 gives 1; with signals blocked no redraw
    // happens, and each caller calls the chart's Change routine itself.
    barra->setValue(std::clamp(posicion, 1, barra->maximum()));
}

// ---- The three charts ------------------------------------------------------------------------------

void TEstadisticas::labelEstad1Click()
{
    // A title of the grado superior list that the chart does not list (the sports titles after its
    // end) has no bar: the caption names it and says so, and no bar is picked out.
    const bool fuera = TituloSelGS > NumListaEstadFP && TituloSelGS <= NumTitulosGS && TituloSelGS <= TablaLineas::ultimo;
    // Row 0 matches no slot, since the scroll value starts at 1, so BarraSelEstad stays 0 and
    // BarraAnimada is not set.
    const int titulo = fuera ? 0 : FilaTituloEstad(TituloSelGS);
    ModoFamiliasEstad = false;
    ModoComparativa = false;
    OrigenBarras = OrigenTitulos;
    vistas.Mostrar(Vista::Barras);
    LabelEst1->setText(Texto[228]);
    LabelEst2->setText(Texto[325] + QStringLiteral(": ") +
                       (fuera ? QuitarBlancosDerecha((*TitulosGS)[TituloSelGS].q()) + QStringLiteral(" (") + Texto[225] +
                                    QLatin1Char(')')
                              : ListaEstadFP[titulo]));
    FilaSelEstad = titulo;
    BarraSelEstad = 0;

    // Every code in every place row of the four groups adds one to its title, so a bar's value is
    // how many place rows list that title.
    for (int i = 1; i <= MaxLineasEstad; ++i)
        ValorBarra[i] = 0;
    for (int g = 1; g <= 4; ++g)
        for (int r = 1; r <= NumLugares[g]; ++r) {
            const FilaLugTit &fila = LugTitGS[g][r];
            // fila[0] holds how many codes follow in fila[1..].
            for (int k = 1; k <= fila[0]; ++k) {
                const int codigo = fila[k];
                // Only codes of the list count.
                if (codigo >= 1 && codigo <= NumListaEstadFP)
                    ++ValorBarra[codigo];
            }
        }
    for (int i = 1; i <= MaxLineasEstad; ++i)
        NombresGrafico[i] = ListaEstadFP[i];

    // Timer2 stops before the redraw, so the comparison animation draws no more.
    Timer2->stop();
    // The selected row goes near the middle, half a view and one below the top; rows near the
    // start clamp to 1.
    PonerPosicion(ScrollBar1, NumListaEstadFP - FilasVisibles, fuera ? 1 : FilaSelEstad - (FilasVisibles / 2 + 1));
    ScrollBar1Change();
    // Growth starts from zero at the bar's left end; with no bar to animate Timer1 stays off.
    LargoAnimado = 0;
    if (fuera)
        Timer1->stop();
    else
        Timer1->start();
}

void TEstadisticas::labelEstad3Click()
{
    ModoFamiliasEstad = true;
    ModoComparativa = false;
    OrigenBarras = OrigenFamilias;
    vistas.Mostrar(Vista::Barras);
    LabelEst1->setText(Texto[231]);
    LabelEst2->setText(Texto[583] + QStringLiteral(": ") + NombreFamilia(FamiliaEstad));
    FilaSelEstad = FamiliaEstad;

    for (int f = 1; f <= NumFamiEstad; ++f) {
        NombresGrafico[f] = NombreFamilia(f);
        PorcentajeTextoEstad[f] = CampoSinBlancos(FamiEstad[f], 1, 5);
        double x = 0;
        if (LeerPorcentajeEstad(PorcentajeTextoEstad[f], x)) {
            PorcentajeEstudios[f] = x;
            // The bar holds the studies share in tenths: "45.3" gives 453. An unreadable field
            // keeps that family's earlier values.
            ValorBarra[f] = Redondear(x * 10);
        } else {
            Avisos::Mensaje(QStringLiteral("problema decimales"));
        }
    }

    Timer2->stop();
    // Eight rows before the selected family: family 12 starts the view at row 4.
    PonerPosicion(ScrollBar1, NumFamiEstad - FilasVisibles, FilaSelEstad - 8);
    ScrollBar1Change();
    LargoAnimado = 0;
    Timer1->start();
}

void TEstadisticas::labelEstad4Click()
{
    ModoFamiliasEstad = false;
    ModoComparativa = true;
    LabelEst1->setText(Texto[232]);
    OrigenBarras = OrigenComparativa;
    vistas.Mostrar(Vista::Comparativa);
    FilaSelEstad = FamiliaEstad;

    // ConvertirPorcentaje keeps the earlier value of a share it cannot read.
    for (int f = 1; f <= NumFamiEstad; ++f) {
        NombresGrafico[f] = NombreFamilia(f);
        PorcentajeTextoEstad[f] = CampoSinBlancos(FamiEstad[f], 1, 5);
        ConvertirPorcentaje(PorcentajeTextoEstad[f], PorcentajeEstudios[f]);
        ConvertirPorcentaje(CampoSinBlancos(FamiEstad[f], 6, 10), PorcentajeTrabajo[f]);
    }

    Timer1->stop();
    // The maximum lets the last ten rows fill the box: 26 families give 17, showing 17..26. Family
    // 12 starts the view at 7 and sits in its sixth row.
    PonerPosicion(ScrollBar2, NumFamiEstad - (FilasComparativa - 1), FilaSelEstad - 5);
    ScrollBar2Change();
    LargoAnimado = 0;
    Timer2->start();
}

// ---- Drawing ---------------------------------------------------------------------------------------

void TEstadisticas::ScrollBar1Change()
{
    // These flags tell FormMouseWheel which scroll bar the wheel moves.
    Grafico1Activo = true;
    Grafico2Activo = false;
    Lienzo &c = chart1->Canvas();
    // The whole canvas is cleared first, so rows scrolled away leave nothing behind.
    c.PonerPincel(ColorFondoDe(PanelEst1));
    c.RellenarRectangulo(0, 0, c.Ancho(), c.Alto());
    const int cuenta = ModoFamiliasEstad ? NumFamiEstad : NumListaEstadFP;
    ContBarras = 0;
    const int p = ScrollBar1->value();
    // p .. p + FilasVisibles is FilasVisibles + 1 slots; ContBarras numbers them from 1 and
    // DibujarBarra places its row by that number.
    for (int i = p; i <= p + FilasVisibles; ++i) {
        ++ContBarras;
        // Set only when the selected row falls in view.
        if (i == FilaSelEstad)
            BarraSelEstad = ContBarras;
        // Rows past the list stay empty.
        if (i > cuenta)
            continue;
        // The icon's family: the row's own number in the families chart, its header count in the
        // titles list.
        DibujarBarra(NombresGrafico[i], ValorBarra[i], ModoFamiliasEstad ? i : FamiliaDeLineaEstad[i]);
    }
    chart1->update();
}

void TEstadisticas::DibujarBarra(const QString &nombre, int v, int r)
{
    Lienzo &c = chart1->Canvas();
    const int k = ContBarras;
    const int o = OrigenBarras;
    // The families chart draws v + SumaBarra - 29 pixels; the titles chart (v + SumaBarra) / 3.4,
    // rounded.
    const int largo = ModoFamiliasEstad ? v + SumaBarra - 29 : Redondear((v + SumaBarra) / 3.4);
    const int e = o + largo;
    const int y = PasoFilas * k;
    const int b = y + AltoBarra;

    const int w = c.AnchoTexto(nombre);
    const bool cabecera = nombre.startsWith(QLatin1Char('-'));
    // In the titles chart only header lines ("-" first) get an icon and a red name; every family
    // row gets an icon.
    if (cabecera || ModoFamiliasEstad)
        DibujarIcono(c, o - w - 33, y - 10, r);
    c.SinPincel();
    c.PonerColorFuente(cabecera ? ColorCabecera : ColorNombre);
    // The name ends at the origin; the icon sits 33 pixels left of the name's start.
    c.Texto(o - w, y + 2, nombre);

    if (k == BarraSelEstad)
        BarraAnimada = {e, y, b, v, r};

    c.PonerPluma(Qt::black);
    c.PonerPincel(ColorEstudios);
    // The bar, a line at its mid height across the gap, then the yellow value box; "----" marks a
    // title no place row lists.
    c.Rectangulo(o + MargenBarra, y, e, b);
    c.Linea(e, y + AltoBarra / 2, e + HuecoCaja, y + AltoBarra / 2);
    c.PonerPincel(ColorCaja);
    c.Rectangulo(e + HuecoCaja, y, e + HuecoCaja + AnchoCaja, b);
    c.SinPincel();
    if (ModoFamiliasEstad)
        c.Texto(e + 18, y + 2, PorcentajeTextoEstad[r] + QStringLiteral("%"));
    else
        c.Texto(e + 21, y + 2, v == 0 ? QStringLiteral("----") : QString::number(v));
}

void TEstadisticas::ScrollBar2Change()
{
    Grafico2Activo = true;
    Grafico1Activo = false;
    Lienzo &c = Chart2->Canvas();
    c.PonerPincel(ColorFondoDe(PanelEst1));
    c.RellenarRectangulo(0, 0, c.Ancho(), c.Alto());
    ContBarras = 0;
    const int p = ScrollBar2->value();
    for (int i = p; i <= p + FilasVisibles; ++i) {
        ++ContBarras;
        if (i == FilaSelEstad)
            BarraSelEstad = ContBarras;
        // Rows past the families fall below the paint box; they are not drawn.
        if (i > NumFamiEstad)
            continue;
        // Both shares go in tenths of a percent, so 45.3 becomes 453 pixels of bar.
        DibujarParBarras(NombresGrafico[i], Redondear(PorcentajeEstudios[i] * 10), Redondear(PorcentajeTrabajo[i] * 10),
                         i);
    }
    Chart2->update();
}

void TEstadisticas::DibujarParBarras(const QString &nombre, int s, int j, int r)
{
    Lienzo &c = Chart2->Canvas();
    const int k = ContBarras;
    const int o = OrigenComparativa;
    // Each row's two bars sit 10 pixels above and below y: studies on top, jobs below.
    const int y = PasoFilasComparativa * k - 20;
    const int b = y + AltoBarra;
    const int x1 = o + s + 11;
    const int x2 = o + j + 11;
    // The jobs bar is the one recorded, so the comparison animation regrows the red bar.
    if (k == BarraSelEstad)
        BarraAnimada = {x2, y + 10, b + 10, j, r};
    // Rows after the tenth fall below the paint box; the top of the eleventh row's studies box
    // would show as a stray line on its last pixel row.
    if (k > FilasComparativa)
        return;

    const int w = c.AnchoTexto(nombre);
    DibujarIcono(c, o - w - 33, y - 10, r);
    c.SinPincel();
    c.PonerColorFuente(ColorNombre);
    c.Texto(o - w, y + 2, nombre);

    c.PonerPluma(Qt::black);
    c.PonerPincel(ColorEstudios);
    c.Rectangulo(o + MargenBarra, y - 10, x1, b - 10);
    c.PonerPincel(ColorTrabajo);
    c.Rectangulo(o + MargenBarra, y + 10, x2, b + 10);
    c.Linea(x1, y, x1 + HuecoCaja, y);
    c.Linea(x2, y + 20, x2 + HuecoCaja, y + 20);
    c.PonerPincel(ColorCaja);
    c.Rectangulo(x1 + HuecoCaja, y - 11, x1 + HuecoCaja + AnchoCaja, b - 11);
    c.Rectangulo(x2 + HuecoCaja, y + 11, x2 + HuecoCaja + AnchoCaja, b + 11);
    c.SinPincel();
    c.Texto(x1 + 18, y - 8, PorcentajeTextoEstad[r] + QStringLiteral("%"));
    // The jobs share is written from its tenths with one decimal: 53 gives "5.3%".
    c.Texto(x2 + 18, y + 12, QString::number(j / 10.0, 'f', 1).rightJustified(3) + QStringLiteral("%"));
}

void TEstadisticas::FormPaint()
{
    if (ModoComparativa)
        ScrollBar2Change();
    else
        ScrollBar1Change();
}

// ---- Animation -------------------------------------------------------------------------------------

void TEstadisticas::Timer1Timer() { CrecerBarra(Timer1, 20, false); }

void TEstadisticas::Timer2Timer() { CrecerBarra(Timer2, 10, true); }

void TEstadisticas::CrecerBarra(QTimer *timer, int exceso, bool comparativa)
{
    // Each tick redraws the whole chart, which paints the selected bar at full length, then erases
    // that bar and its box and paints it at the grown length.
    FormPaint();
    Imagen *caja = comparativa ? Chart2 : chart1;
    Lienzo &c = caja->Canvas();
    const int s0 = OrigenBarras + MargenBarra;
    const BarraDibujada a = BarraAnimada;

    c.PonerPincel(ColoresTema.ColorResalte);
    c.PonerPluma(ColoresTema.ColorResalte);
    // The comparison chart draws the jobs value box one pixel lower than its bar: the erased area
    // takes that row too, or the finished box's lower edge would hang under the growing bar.
    c.Rectangulo(s0, a.arriba, a.fin + HuecoCaja + AnchoCaja, a.abajo + (comparativa ? 1 : 0));

    // Each tick adds a tenth of the length from s0 to the end, at least 3 pixels: a 200-pixel bar
    // grows 20 per tick.
    LargoAnimado += std::max(a.fin - s0, 30) / 10;
    int x = s0 + LargoAnimado;
    // The bar may overshoot by up to exceso pixels before snapping back: with 200 pixels and
    // exceso 20, ticks 10 and 11 draw 200 and 220, tick 12 ends at 200 and stops.
    if (x > a.fin + exceso) {
        x = a.fin;
        timer->stop();
    }

    c.PonerPluma(Qt::black);
    c.PonerPincel(comparativa ? ColorTrabajo : ColorEstudios);
    c.Rectangulo(s0, a.arriba, x, a.abajo);
    c.Linea(x, a.arriba + AltoBarra / 2, x + HuecoCaja, a.arriba + AltoBarra / 2);
    c.PonerPincel(ColorCaja);
    c.Rectangulo(x + HuecoCaja, a.arriba, x + HuecoCaja + AnchoCaja, a.abajo);
    c.SinPincel();
    c.PonerColorFuente(ColorNombre);
    // The value follows the bar's end while it grows: the jobs share from tenths, the family's
    // percentage text or the title count.
    if (comparativa)
        c.Texto(x + 18, a.arriba + 2, QString::number(a.valor / 10.0, 'f', 1) + QStringLiteral("%"));
    else if (ModoFamiliasEstad)
        c.Texto(x + 18, a.arriba + 2, PorcentajeTextoEstad[a.fila] + QStringLiteral("%"));
    else
        c.Texto(x + 21, a.arriba + 2, QString::number(a.valor));
    caja->update();
}

// ---- Wheel, back button, link ------------------------------------------------------------------------

void TEstadisticas::FormMouseWheel(int delta)
{
    // The chart last drawn takes the wheel; before any chart is drawn the wheel does nothing.
    QScrollBar *barra = Grafico1Activo ? ScrollBar1 : Grafico2Activo ? ScrollBar2 : nullptr;
    if (barra)
        barra->setValue(barra->value() - delta / 120);
}

void TEstadisticas::wheelEvent(QWheelEvent *evento)
{
    FormMouseWheel(evento->angleDelta().y());
    evento->accept();
}

void TEstadisticas::ButtonRetroEstaClick()
{
    // The timers stop so no animation keeps drawing into the hidden window.
    Timer1->stop();
    Timer2->stop();
    hide();
    if (Form8)
        Form8->show();
}

void TEstadisticas::closeEvent(QCloseEvent *evento)
{
    // Closing acts as the back button: the window hides and Form8 shows.
    ButtonRetroEstaClick();
    evento->accept();
}

void TEstadisticas::LabelInfoClick()
{
    const QString direccion = DireccionEnSitio(QStringLiteral("PaginaObservatorio"), RutaObservatorio);
    // A page without an address, or one the desktop cannot open, is told in one message.
    AbrirPagina(direccion, LabelInfo2->text());
}

void TEstadisticas::LabelInfo2MouseMove()
{
    // The link is struck out while the pointer is over it; moves over the panels take it off.
    QFont f = LabelInfo2->font();
    f.setStrikeOut(true);
    LabelInfo2->setFont(f);
}

void TEstadisticas::PanelEst2MouseMove()
{
    QFont f = LabelInfo2->font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    LabelInfo2->setFont(f);
}

void TEstadisticas::Button1Click() {}

bool TEstadisticas::eventFilter(QObject *objeto, QEvent *evento)
{
    // The wheel over the charts and their panels moves the active chart, also when the window
    // itself scrolls on a low screen.
    if (evento->type() == QEvent::Wheel && objeto != LabelInfo2) {
        FormMouseWheel(static_cast<QWheelEvent *>(evento)->angleDelta().y());
        return true;
    }
    if (objeto == LabelInfo2) {
        if (evento->type() == QEvent::MouseMove) {
            LabelInfo2MouseMove();
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(evento);
            // Only a left-button release inside the label opens the page, so a press dragged off
            // it opens nothing.
            if (m->button() == Qt::LeftButton && LabelInfo2->rect().contains(m->position().toPoint()))
                LabelInfoClick();
            return true;
        }
    } else if ((objeto == PanelEst1 || objeto == PanelEst2) && evento->type() == QEvent::MouseMove) {
        // The link's panel clears the hover too, so the link does not stay struck out.
        PanelEst2MouseMove();
    }
    return QWidget::eventFilter(objeto, evento);
}
