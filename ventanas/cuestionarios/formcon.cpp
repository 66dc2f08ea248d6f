/*
 * The advice window of two checklists, one of qualities and one of interests. Their ticks are
 * scored against each itinerary's row of items, and the itineraries are ranked in a two-column
 * grid with icons; a third screen ranks the mean of both tests. A menu button runs EmpezarTest,
 * which fills its list on the first start only. VerResulClick copies the ticks into the global
 * marks and scores them with CalcularConsejo. It then sorts with OrdenarConsejo, which also
 * records each grid row's itinerary in IndiceFilaConsejo, and MostrarRanking splits the lines into
 * the grid. A double click on a row opens the itinerary's studies; the marks, results and lines
 * stay in globals until the student chooses to start again.
 */
#include "formcon.h"

#include "datos_cuestionarios.h"
#include "cuestionarios/puntos_eso.h"
#include "cuestionarios/un_clic.h"
#include "grados/datos_grados.h"
#include "comun/iconos.h"
#include "comun/origen.h"

#include "boton_degradado.h"
#include "comun/controles.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "comun/animacion.h"
#include "comun/form4.h"
#include "datos.h"
#include "enteros.h"
#include "fichero.h"
#include "imagen.h"
#include "lectores.h"
#include "texto.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

TFormCon *FormCon = nullptr;

// Item counts loaded by FormCreate. The Modo flags tell which test the current screens belong to.
// The Preparadas flags say a list has been filled, so a later visit keeps its ticks and the mean
// screen may open.
int NumCualidades = 0, NumIntereses = 0;
bool ModoCualidades = false, ModoIntereses = false, CualidadesPreparadas = false, InteresesPreparadas = false;
MarcasConsejo MarcasCualidades, MarcasIntereses;
ResultadosConsejo ResultadoCualidades, ResultadoIntereses;
LineasConsejo LineasCualidades, LineasIntereses, LineasMedia;

// Empties the marks, results and lines of both tests and of the mean, and clears RankingConMarcas;
// PreguntarEmpezarDeNuevo calls it when a new student starts.
void OlvidarResultadosConsejo()
{
    MarcasCualidades.limpiar();
    MarcasIntereses.limpiar();
    RankingConMarcas = false;
    ResultadoCualidades.limpiar();
    ResultadoIntereses.limpiar();
    LineasCualidades.limpiar();
    LineasIntereses.limpiar();
    LineasMedia.limpiar();
}
// IndiceFilaConsejo maps each grid row (1-based) to the itinerary it shows. OrdenarConsejo sets
// it, the cell drawing reads it for the icon and ListResulClick reads it for the detail.
// RankingConMarcas records whether the last ranking had any tick behind it.
FilasConsejo IndiceFilaConsejo;
bool RankingConMarcas = false;
QStringList LineasDetalleConsejo;
QString NombreConsejo;
bool GrabandoInforme = false;
// One-shot flags set by a list's box-click and key signals. ClicLista consumes them, so the row
// click that follows the same action does not toggle the tick a second time.
bool ClicCasilla = false, TeclaLista = false;

// ---- Computation -------------------------------------------------------------------------------

int PesosCualidad(int item)
{
    // Extra weight of a qualities item when it matches a row entry. Item 3 adds 1 + 3 to the
    // points and 3 to the divisor; an unlisted item adds only 1.
    switch (item) {
    case 2: case 5: case 8: case 9: case 10: case 11: case 12: case 36: case 80:
        return 2;
    case 3: case 6: case 7:
        return 3;
    default:
        return 0;
    }
}

std::vector<int> ItemsElegidos(const MarcasConsejo &marcas, int n, bool cualidades)
{
    // n is clamped to the marks table. Only in the qualities test does a ticked item also count
    // lower items that are not ticked themselves: ticking only 3 yields {3, 2, 1}, and ticking 6
    // adds 5 and 4. An item past n is always added.
    n = std::clamp(n, 0, MaxItemsConsejo);
    std::vector<int> elegidos;
    auto anadirSiNoMarcado = [&](int k) {
        if (k <= n ? !marcas[k] : true)
            elegidos.push_back(k);
    };
    for (int k = 1; k <= n; ++k) {
        if (!marcas[k])
            continue;
        elegidos.push_back(k);
        if (!cualidades)
            continue;
        switch (k) {
        case 6:
            anadirSiNoMarcado(5);
            anadirSiNoMarcado(4);
            break;
        case 5:
            anadirSiNoMarcado(4);
            break;
        case 3:
            anadirSiNoMarcado(2);
            anadirSiNoMarcado(1);
            break;
        case 2:
            anadirSiNoMarcado(1);
            break;
        default:
            break;
        }
    }
    return elegidos;
}

// fila[0] is the row's entry count (capped at 50), and entries 1..n are item codes. Each chosen
// item adds 1 for each entry equal to it, plus its weight for qualities, which also grows the
// divisor. With 10 entries and 3 interest matches, 10 × 3.01 / 10 = 3.01. With qualities items 3
// and 4 matching, 10 × (0.01 + 4 + 1) / 13 ≈ 3.85.
double IndiceItinerario(const TablaFija<std::uint8_t, 0, 50> &fila, const std::vector<int> &elegidos,
                        bool cualidades)
{
    const int n = std::min<int>(fila[0], 50);
    double puntos = 0.01;
    int extra = 0;
    for (int c : elegidos) {
        for (int e = 1; e <= n; ++e) {
            if (fila[e] != c)
                continue;
            puntos += 1;
            if (cualidades) {
                const int w = PesosCualidad(c);
                puntos += w;
                extra += w;
            }
        }
    }
    // A row with no entries and no weighted match has nothing to divide by: it matches nothing.
    if (n + extra == 0)
        return 0.0;
    return 10.0 * puntos / (n + extra);
}

// The width is clamped to 0..56, and the limit is that width plus 3 UTF-8 bytes. At width 56, a
// name with five two-byte letters is 61 bytes, so two trailing blanks go and it fits in 59. Past
// that, the bytes are cut by CorteUtf8 and the name is rebuilt from the length it returns. The
// four-character index follows.
QString LineaIndice(const QString &nombre, int ancho, double indice)
{
    ancho = std::clamp(ancho, 0, 56);
    // The name in exactly `ancho` characters, so that the indexes line up in fixed pitch; the blanks
    // that fill it give way first when accented letters would push the index past 60 bytes.
    QString parte = nombre.left(ancho).leftJustified(ancho, QLatin1Char(' '));
    const int maxBytes = ancho + 3;
    while (parte.toUtf8().size() > maxBytes && parte.endsWith(QLatin1Char(' ')))
        parte.chop(1);
    if (parte.toUtf8().size() > maxBytes) {
        const QByteArray u = parte.toUtf8();
        parte = QString::fromUtf8(u.constData(), static_cast<qsizetype>(CorteUtf8(
                                                     std::string_view(u.constData(), static_cast<std::size_t>(u.size())),
                                                     static_cast<std::size_t>(maxBytes))));
    }
    return parte + UnDecimalAncho4(indice);
}

// "Arte    7.5" has a last run of 3, so the field takes 4: index " 7.5", name "Arte   ". An empty
// line gives two empty parts; a line without blanks is all index and has an empty name.
void PartirLineaIndice(const QString &linea, QString &nombre, QString &indice)
{
    // The index is the last run of non-blanks, in a field of at least 4 characters.
    qsizetype inicio = linea.size();
    while (inicio > 0 && linea.at(inicio - 1) != QLatin1Char(' '))
        --inicio;
    const qsizetype ancho = std::min(linea.size(), std::max<qsizetype>(4, linea.size() - inicio));
    nombre = linea.left(linea.size() - ancho);
    indice = linea.right(ancho);
}

// Scores every itinerary up to the clamped count. The 15 padding blanks let LineaIndice's cut
// still fill the width AnchoListaCorta - 2 when a name is short.
void CalcularConsejo(const TablaCuestionario &filas, int n, const MarcasConsejo &marcas, bool cualidades,
                     ResultadosConsejo &resultado, LineasConsejo &lineas)
{
    const std::vector<int> elegidos = ItemsElegidos(marcas, n, cualidades);
    const int itinerarios = std::clamp(NumItinerarios, 0, MaxItinerariosConsejo);
    for (int i = 1; i <= itinerarios; ++i) {
        resultado[i] = IndiceItinerario(filas[i], elegidos, cualidades);
        const QString nombre = NombresItinerarios[i].q() + QString(15, QLatin1Char(' '));
        lineas[i] = LineaIndice(nombre, AnchoListaCorta - 2, resultado[i]);
    }
}

// A descending bubble sort on a copy of the values. Each swap moves the line and the row's
// itinerary number together, so IndiceFilaConsejo[r] always names the itinerary on line r. Rows
// past n get 0. Values {2.0, 5.0, 2.0} give the order 2, 1, 3.
void OrdenarConsejo(LineasConsejo &lineas, const ResultadosConsejo &valores)
{
    const int n = std::clamp(NumItinerarios, 0, MaxItinerariosConsejo);
    // On the indexes themselves, not on what one decimal shows: 0.637 ranks above 0.635. The sort
    // is stable (a swap only when the later value is strictly higher), so equal values keep the
    // itinerary order.
    ResultadosConsejo v;
    for (int i = 1; i <= n; ++i)
        v[i] = valores[i];
    for (int i = 1; i <= MaxItinerariosConsejo; ++i)
        IndiceFilaConsejo[i] = i <= n ? i : 0;
    // Each pass walks up from the end and carries the highest value left to position p.
    for (int p = 1; p <= n - 1; ++p) {
        for (int q = n; q >= p + 1; --q) {
            if (v[q - 1] < v[q]) {
                std::swap(v[q - 1], v[q]);
                std::swap(lineas[q - 1], lineas[q]);
                std::swap(IndiceFilaConsejo[q - 1], IndiceFilaConsejo[q]);
            }
        }
    }
}

bool HayMarcas(const MarcasConsejo &marcas, int n)
{
    n = std::clamp(n, 0, MaxItemsConsejo);
    for (int k = 1; k <= n; ++k)
        if (marcas[k])
            return true;
    return false;
}

ResultadosConsejo ValoresParaOrdenar(const ResultadosConsejo &resultado, const MarcasConsejo &marcas, int n)
{
    if (HayMarcas(marcas, n))
        return resultado;
    // Nothing ticked: every index is only the starting 0.01 over the row's length, which says
    // nothing of the student; the itineraries stay in their order.
    return ResultadosConsejo{};
}

// Only itineraries 1..12 have an icon; 0 (a row with no itinerary) and any other value draw none.
int IconoItinerario(int itinerario)
{
    if (itinerario < 1 || itinerario > 12)
        return -1;
    return IconoArea(itinerario);
}

// ---- The check lists ---------------------------------------------------------------------------

ListaMarcas::ListaMarcas(QWidget *padre) : QListWidget(padre)
{
    // A change of tick counts as a box click only while a mouse release is being handled. Ticks
    // set by code, in ClicLista or EmpezarTest, emit no clicCasilla.
    setProperty("listaMarcas", true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemChanged, this, [this] {
        if (soltando_) {
            casilla_ = true;
            emit clicCasilla();
        }
    });
    connect(this, &QListWidget::clicked, this, [this] { clicado_ = true; });
}

bool ListaMarcas::Marcado(int fila) const
{
    const QListWidgetItem *i = item(fila);
    return i && i->checkState() == Qt::Checked;
}

void ListaMarcas::mouseReleaseEvent(QMouseEvent *e)
{
    // A tick changed while the list handles the release is a click on the box itself; the click
    // is reported once the list is done with it (also the second click of a double click on the
    // box, so that its flag is never left for a later click).
    soltando_ = true;
    clicado_ = false;
    casilla_ = false;
    QListWidget::mouseReleaseEvent(e);
    soltando_ = false;
    // clicFila goes out after any clicCasilla of the same release, so the form's ClicCasilla flag
    // is already set when ClicLista runs.
    if (clicado_ || casilla_) {
        clicado_ = casilla_ = false;
        emit clicFila();
    }
}

// teclaPulsada goes before the list handles the key and clicFila after it. The TeclaLista flag
// thus makes the row click of a key a no-op in ClicLista.
void ListaMarcas::keyPressEvent(QKeyEvent *e)
{
    emit teclaPulsada();
    QListWidget::keyPressEvent(e);
    emit clicFila();
}

// ---- The window --------------------------------------------------------------------------------

namespace {

using controles::Rotulo;

// Every cell of the ranking grid is painted by the form's ListResulDrawCell with the cell's
// rectangle; the style's own painting, selection included, is never drawn.
class DelegadoResultados : public QStyledItemDelegate {
public:
    explicit DelegadoResultados(TFormCon *f) : QStyledItemDelegate(f), f_(f) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        f_->ListResulDrawCell(p, i.column(), i.row(), o.rect);
    }

private:
    TFormCon *f_;
};

using controles::Pulsador;

// Menu buttons are 240 × 30 and sit 50 pixels apart in the menu panel.
BotonDegradado *BotonMenu(QWidget *padre, int x, int y)
{
    return controles::Boton(padre, x, y, 240, 30);
}

// The lists and grid are FilasRejilla × AltoFila + 4 = 388 pixels high.
constexpr int FilasRejilla = 12;
constexpr int AltoFila = 32;
// Line width in characters for the detail when AnchoLista is not positive.
constexpr int AnchoCaracteresPorDefecto = 60;

QString Blancos(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }

// Exactly `ancho` characters: filled with blanks or cut.
QString Ancho(const QString &t, int ancho) { return t.leftJustified(std::max(0, ancho), QLatin1Char(' '), true); }

// Clamped counts so that the table loops never pass the tables' bounds.
int Grados() { return std::clamp(NumGrados, 0, MaxGrados); }
int TitulosSuperiores() { return std::clamp(NumTitulosGS, 0, 200); }

// A grado belongs to itinerary t when its column 3 or column 4 names t.
bool GradoDeItinerario(int d, int t) { return DatosGrados[d][3] == t || DatosGrados[d][4] == t; }

} // namespace

// Disenar must run first: FormCreate styles and captions the widgets it builds.
TFormCon::TFormCon(QWidget *padre) : QWidget(padre)
{
    Disenar();
    FormCreate();
}

// Gives nullptr outside 1..8. Every caller here passes 1..8; TimerAyudaTimer's count is checked
// before use.
QLabel *TFormCon::EtiquetaAyuda(int n) const
{
    QLabel *const etiquetas[8] = {LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4,
                                  LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8};
    return n >= 1 && n <= 8 ? etiquetas[n - 1] : nullptr;
}

void TFormCon::Disenar()
{
    setObjectName(QStringLiteral("FormCon"));
    resize(AnchoVentana, AltoVentana);

    degradecon = new Imagen(this);
    degradecon->setGeometry(0, 0, AnchoVentana, AltoVentana);
    degradecon->setMouseTracking(true);
    CrearMarco(this, TilArr, TilIzqC, TilDerC);
    // The white label lies 2 pixels below and to the right of the navy one: its shadow. Both sit
    // between the top strip and the lists' panel, so that a long school name is never cut by it.
    labelCentro1 = Rotulo(this, 42, 36, 900, 24);
    labelCentro = Rotulo(this, 40, 34, 900, 24);

    PanelMenuCon = new QFrame(this);
    PanelMenuCon->setFrameShape(QFrame::Panel);
    PanelMenuCon->setFrameShadow(QFrame::Raised);
    PanelMenuCon->setAutoFillBackground(true);
    PanelMenuCon->setGeometry(40, 100, 300, 220);
    Menucua = BotonMenu(PanelMenuCon, 30, 20);
    MenuGus = BotonMenu(PanelMenuCon, 30, 70);
    MenuMedia = BotonMenu(PanelMenuCon, 30, 120);
    MenuRetroCon = BotonMenu(PanelMenuCon, 30, 170);

    payuda = new QFrame(this);
    payuda->setFrameShape(QFrame::Panel);
    payuda->setFrameShadow(QFrame::Sunken);
    payuda->setAutoFillBackground(true);
    payuda->setGeometry(40, 340, 320, 396);
    QLabel **etiquetas[8] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4,
                             &LabelAyu5, &LabelAyu6, &LabelAyu7, &LabelAyu8};
    for (int n = 0; n < 8; ++n)
        *etiquetas[n] = Rotulo(payuda, 12, 10 + 25 * n, 300, 24);
    chica = new Imagen(payuda);
    chica->setGeometry(132, 216, 56, 168);
    payuda->hide();

    PanelListCon = new QFrame(this);
    PanelListCon->setAutoFillBackground(true);
    // The lists are as high as the result grid and the buttons sit right under them, so that they
    // show with them on a 600-pixel screen under a title bar and over the window's scroll bar.
    PanelListCon->setGeometry(380, 60, 612, 488);
    PanelListCon->setMouseTracking(true);
    PanelResCon = Rotulo(PanelListCon, 10, 8, 592, 32);
    PanelResCon->setFrameShape(QFrame::Panel);
    PanelResCon->setFrameShadow(QFrame::Raised);
    PanelResCon->setAlignment(Qt::AlignCenter);
    PanelResCon->setAutoFillBackground(true);
    PanelResCon->hide();
    ListCua = new ListaMarcas(PanelListCon);
    // The two checklists, the grid and the detail list share one place; the current view decides
    // which one shows.
    ListCua->setGeometry(10, 48, 592, FilasRejilla * AltoFila + 4);
    ListCua->hide();
    Listint = new ListaMarcas(PanelListCon);
    Listint->setGeometry(10, 48, 592, FilasRejilla * AltoFila + 4);
    Listint->hide();
    // The grid starts with 12 rows, but MostrarRanking sets the count to the number of
    // itineraries. Its columns of 360 and 60 fit in its width of 424.
    ListResul = new QTableWidget(FilasRejilla, 2, PanelListCon);
    ListResul->setGeometry(10, 48, 424, FilasRejilla * AltoFila + 4);
    ListResul->horizontalHeader()->hide();
    ListResul->verticalHeader()->hide();
    ListResul->horizontalHeader()->setMinimumSectionSize(1);
    ListResul->verticalHeader()->setMinimumSectionSize(1);
    ListResul->verticalHeader()->setDefaultSectionSize(AltoFila);
    ListResul->setColumnWidth(0, 360);
    ListResul->setColumnWidth(1, 60);
    ListResul->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListResul->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListResul->setSelectionMode(QAbstractItemView::SingleSelection);
    ListResul->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListResul->setWordWrap(false);
    ListResul->setItemDelegate(new DelegadoResultados(this));
    ListResul->setMouseTracking(true);
    ListResul->viewport()->setMouseTracking(true);
    ListResul->hide();
    ListCarreras = new QListWidget(PanelListCon);
    ListCarreras->setGeometry(10, 48, 592, FilasRejilla * AltoFila + 4);
    ListCarreras->hide();
    // VerResul, revisa and ImpResul lie on the same spot. No view lists two of them, so only one
    // ever shows.
    VerResul = Pulsador(PanelListCon, 10, 444, 190, 34, false);
    revisa = Pulsador(PanelListCon, 10, 444, 190, 34, false);
    ImpResul = Pulsador(PanelListCon, 10, 444, 190, 34, false);
    grabar = Pulsador(PanelListCon, 211, 444, 190, 34, false);
    acabarCua = Pulsador(PanelListCon, 412, 444, 190, 34, false);

    // The hover notice keeps this x. ListResulMouseMove sets its y, and it lets mouse events
    // through so it never takes the grid's moves or clicks.
    LabelAviso = Rotulo(this, PanelListCon->x() + 160, 0, 260, 22);
    LabelAviso->setAlignment(Qt::AlignCenter);
    LabelAviso->setFrameShape(QFrame::Box);
    LabelAviso->setAutoFillBackground(true);
    LabelAviso->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelAviso->hide();

    TimerAyuda = new QTimer(this);
    TimerAyuda->setInterval(200);

    // These three widgets feed eventFilter their mouse moves, which place or hide the notice.
    for (QWidget *w : std::initializer_list<QWidget *>{degradecon, PanelListCon, ListResul->viewport()})
        w->installEventFilter(this);
    // The results and back-to-the-list buttons share one place.
    SoloUnClic(VerResul);
    SoloUnClic(revisa);

    connect(Menucua, &QAbstractButton::clicked, this, &TFormCon::MenucuaClick);
    connect(MenuGus, &QAbstractButton::clicked, this, &TFormCon::MenuGusClick);
    connect(MenuMedia, &QAbstractButton::clicked, this, &TFormCon::MenuMediaClick);
    connect(MenuRetroCon, &QAbstractButton::clicked, this, &TFormCon::MenuRetroConClick);
    connect(ListCua, &ListaMarcas::clicCasilla, this, &TFormCon::ListCuaClickCheck);
    connect(ListCua, &ListaMarcas::teclaPulsada, this, &TFormCon::ListCuaKeyDown);
    connect(ListCua, &ListaMarcas::clicFila, this, &TFormCon::ListCuaClick);
    connect(Listint, &ListaMarcas::clicCasilla, this, &TFormCon::ListintClickCheck);
    connect(Listint, &ListaMarcas::teclaPulsada, this, &TFormCon::ListintKeyDown);
    connect(Listint, &ListaMarcas::clicFila, this, &TFormCon::ListintClick);
    connect(VerResul, &QPushButton::clicked, this, &TFormCon::VerResulClick);
    connect(revisa, &QPushButton::clicked, this, &TFormCon::revisaClick);
    connect(acabarCua, &QPushButton::clicked, this, &TFormCon::acabarCuaClick);
    connect(ImpResul, &QPushButton::clicked, this, &TFormCon::ImpResulClick);
    connect(grabar, &QPushButton::clicked, this, &TFormCon::grabarClick);
    // Only a double click opens a row's detail; it first makes column 0 of that row current, which
    // ListResulClick reads.
    connect(ListResul, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) {
        ListResul->setCurrentCell(fila, 0);
        ListResulClick();
    });
    connect(ListCarreras, &QListWidget::clicked, this, &TFormCon::ListCarrerasClick);
    connect(TimerAyuda, &QTimer::timeout, this, &TFormCon::TimerAyudaTimer);
    GloboAyuda = new PasoAnimado({{TimerAyuda, [this]() { TimerAyudaTimer(); }}}, this);

    // The screens. The check lists, grid, detail and buttons lie on PanelListCon, which every screen
    // shows; the menu panel stays with the menu button of the screen's test.
    const auto pantalla = [this](BotonDegradado *boton, std::initializer_list<QWidget *> otros) {
        std::vector<QWidget *> c{PanelMenuCon, boton};
        c.insert(c.end(), otros);
        return c;
    };
    // The menu shows the four buttons. Every other screen keeps only its own test's button beside
    // the lists' panel.
    vistas.Definir(VistaCon::Menu, {PanelMenuCon, Menucua, MenuGus, MenuMedia, MenuRetroCon});
    vistas.Definir(VistaCon::TestCua, pantalla(Menucua, {ListCua, VerResul}));
    vistas.Definir(VistaCon::TestInt, pantalla(MenuGus, {Listint, VerResul}));
    vistas.Definir(VistaCon::RankingCua, pantalla(Menucua, {PanelResCon, ListResul, revisa, acabarCua}));
    vistas.Definir(VistaCon::RankingInt, pantalla(MenuGus, {PanelResCon, ListResul, revisa, acabarCua}));
    vistas.Definir(VistaCon::DetalleCua, pantalla(Menucua, {PanelResCon, ListCarreras, revisa, acabarCua}));
    vistas.Definir(VistaCon::DetalleInt, pantalla(MenuGus, {PanelResCon, ListCarreras, revisa, acabarCua}));
    vistas.Definir(VistaCon::Media, pantalla(MenuMedia, {PanelResCon, ListResul, acabarCua, ImpResul, grabar}));
    vistas.Definir(VistaCon::DetalleMedia,
                   pantalla(MenuMedia, {PanelResCon, ListCarreras, acabarCua, ImpResul, grabar}));
    vistas.Definir(VistaCon::MediaGrabada, pantalla(MenuMedia, {PanelResCon, acabarCua, ImpResul, grabar}));
    // The window starts at the menu.
    vistas.Mostrar(VistaCon::Menu);
}

// Each change of screen first hides the hover notice; the balloon is hidden only on the way to the
// menu.
void TFormCon::MostrarVista(VistaCon v)
{
    LabelAviso->hide();
    if (v == VistaCon::Menu)
        MostrarAyuda(false);
    vistas.Mostrar(v);
}

void TFormCon::MostrarAyuda(bool mostrar)
{
    ayudaMostrada_ = mostrar;
    payuda->setVisible(mostrar);
}

void TFormCon::FormCreate()
{
    // House style.
    EstiloVentana(this);
    PintarMosaico(degradecon, *BmpSuelo);
    PintarMarco(TilArr, TilIzqC, *BmpMarcoIzq, TilDerC, *BmpMarcoDer);
    // Font sizes per control class, with a hand cursor on the buttons.
    EstiloPorClase e;
    e.etiquetas = EstiloClase(10);
    e.botones = EstiloClase(10);
    e.botones.mano = true;
    e.listas = EstiloClase(11);
    e.listasMarcas = EstiloClase(11);
    e.rejillas = EstiloClase(11);
    e.altoBotonesDegradado = 30;
    RestilarPorClase(this, e);

    // The two lists of the tests.
    // Each a legible list of distinct items, none blank (a blank line would be a row with a tick box
    // and no text), with a line for every item the rows of its table ("cuestiocua", "cuestioint")
    // name (datos/fichero.h); when an item is past the list, the file that is off is named
    // (AvisarItemsFueraDeLista).
    const auto cargar = [](const char *nombre, const char *tabla, Compartida<TablaLineas> &lista, int &num,
                           const TablaCuestionario &filas) {
        const QString ruta = CarpetaDatos + SubcarpetaIdioma + QLatin1String(nombre);
        const QString rutaTabla = CarpetaDatos + QLatin1String(tabla);
        // Loads the items at width AnchoListaFP. Items past the list are checked only when neither
        // file was warned of before and the list passes the distinct-items check.
        CargarLista(ruta, lista, num, AnchoListaFP);
        if (!FicheroAvisado(ruta) && ComprobarFichero(ruta, ListaDistinta(BufferLectura(), 1, MaxItemsConsejo)) &&
            !FicheroAvisado(rutaTabla))
            AvisarItemsFueraDeLista(rutaTabla, ItemsCuestionario(filas), ruta, num);
    };
    cargar("cualidad", "cuestiocua", Cualidades, NumCualidades, *CualidadesItinerario);
    cargar("interes", "cuestioint", Intereses, NumIntereses, *InteresesItinerario);
    NombreConsejo.clear();

    // Captions.
    Menucua->setText(Texto[301]);
    MenuGus->setText(Texto[302]);
    MenuMedia->setText(Texto[303]);
    MenuRetroCon->setText(Texto[82]);
    acabarCua->setText(Texto[511]);
    revisa->setText(Texto[328]);
    VerResul->setText(Texto[287]);
    ImpResul->setText(Texto[36]);
    // The grid opens an itinerary's studies on a double click, and its note says so.
    LabelAviso->setText(Texto[747]);
    LabelAviso->adjustSize();
    // The notice is 16 pixels wider than its text and 22 high.
    LabelAviso->resize(LabelAviso->width() + 16, 22);
    // The results and revise buttons start hidden.
    revisa->hide();
    VerResul->hide();
    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);

    // Colours.
    PonerColorFondo(this, ColoresTema.ColorFondo);
    for (QWidget *w : std::initializer_list<QWidget *>{PanelListCon, payuda})
        PonerColorFondo(w, ColoresTema.ColorFondo);
    // The grid and both checklists paint their rows on the window's background colour.
    for (QAbstractItemView *v : std::initializer_list<QAbstractItemView *>{ListResul, ListCua, Listint}) {
        QPalette pal = v->palette();
        pal.setColor(QPalette::Base, ColoresTema.ColorFondo);
        v->setPalette(pal);
    }
    {
        QPalette pal = ListCarreras->palette();
        pal.setColor(QPalette::Base, ColoresTema.ColorResalte3);
        ListCarreras->setPalette(pal);
    }
    PonerColorFondo(PanelMenuCon, ColoresTema.ColorResalte);
    PonerColorFondo(PanelResCon, ColoresTema.ColorVerde);
    PonerColorFondo(LabelAviso, ColoresTema.ColorResalte);
    // The panel's text colour reaches its lists, heading and buttons.
    {
        QPalette pal = PanelListCon->palette();
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(r, ColoresTema.ColorGranate);
        PanelListCon->setPalette(pal);
    }

    // The school's line, navy over its white shadow.
    const QString centro = QuitarBlancosDerecha(Centro) + QStringLiteral(" - ") + QStringLiteral("2018/19");
    // Both labels get the same text and size, so the shadow matches the navy line letter for
    // letter.
    for (QLabel *l : {labelCentro, labelCentro1}) {
        PonerFuentePuntos(l, 15);
        l->setText(centro);
    }
    PonerColorTexto(labelCentro, ColoresTema.ColorAzulMarino);
    PonerColorTexto(labelCentro1, ColorDesdeBGR(0x00FFFFFF));
    // The detail list scrolls sideways over 360 pixels.
    ListCarreras->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListCarreras->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    ListCarreras->setProperty("anchoScroll", 360);
}

// Only shows that the program asks for, not the window system's own, run FormShow.
void TFormCon::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// Clears the student's name. If either test was already filled, the start-again question is asked
// after the first paint.
void TFormCon::FormShow()
{
    NombreConsejo.clear();
    if (!CualidadesPreparadas && !InteresesPreparadas)
        return;
    // Asked over the window once it shows, not over what was on the screen before it.
    TrasPintar(this, [this]() {
        // The window may have been hidden before the deferred call runs; no question is then
        // asked.
        if (isVisible())
            PreguntarEmpezarDeNuevo();
    });
}

// A no keeps everything, ticks included. A yes undoes the buttons' marks and returns to the menu.
// It also clears the Preparadas flags, so the next start refills its list unticked, and forgets
// all results.
void TFormCon::PreguntarEmpezarDeNuevo()
{
    if (!CualidadesPreparadas && !InteresesPreparadas)
        return;
    if (!Preguntar(Texto[329]))
        return;
    for (BotonDegradado *b : {Menucua, MenuGus, MenuMedia}) {
        b->PonerColorTexto(Qt::black);
        QFont f = b->font();
        f.setItalic(false);
        b->setFont(f);
    }
    // A new student starts at the menu, with nothing of the last one's screens.
    MostrarVista(VistaCon::Menu);
    CualidadesPreparadas = false;
    InteresesPreparadas = false;
    // Starting again also forgets the last student's results: a mean or a report of the new
    // student never shows them.
    OlvidarResultadosConsejo();
}

// Closing is allowed only when PreguntarSalida, given the balloon's timer, returns true.
bool TFormCon::FormCloseQuery()
{
    return PreguntarSalida(this, {TimerAyuda});
}

void TFormCon::FormClose() { hide(); }

// A refused close leaves the window open; an accepted one only hides it.
void TFormCon::closeEvent(QCloseEvent *e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

// Moves over the grid's viewport place the notice; moves over the panel or the background, and
// leaving the viewport, hide it. Every event still goes on to the base filter.
bool TFormCon::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseMove) {
        if (objeto == ListResul->viewport())
            ListResulMouseMove(static_cast<QMouseEvent *>(evento)->position().toPoint().y());
        else if (objeto == PanelListCon)
            PanelListConMouseMove();
        else if (objeto == degradecon)
            degradeconMouseMove();
    } else if (evento->type() == QEvent::Leave && objeto == ListResul->viewport()) {
        LabelAviso->hide();
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- Menu --------------------------------------------------------------------------------------

void TFormCon::MarcarBoton(BotonDegradado *boton)
{
    boton->PonerColorTexto(ColorDesdeBGR(0x00800080));
    QFont f = boton->font();
    f.setItalic(true);
    boton->setFont(f);
}

// The marks, balloon, mode and screen are set on every start. The list is built only when it was
// not yet filled, so coming back keeps the ticks. Items are checkable and start unticked.
void TFormCon::EmpezarTest(bool cualidades)
{
    BotonDegradado *boton = cualidades ? Menucua : MenuGus;
    ListaMarcas *lista = cualidades ? ListCua : Listint;
    MarcarBoton(boton);
    ReiniciarAyudaConsejo(cualidades ? 4 : 5);
    ModoCualidades = cualidades;
    ModoIntereses = !cualidades;
    MostrarVista(cualidades ? VistaCon::TestCua : VistaCon::TestInt);
    lista->setFocus();
    bool &preparada = cualidades ? CualidadesPreparadas : InteresesPreparadas;
    if (preparada)
        return;
    const TablaLineas &items = cualidades ? *Cualidades : *Intereses;
    const int n = std::clamp(cualidades ? NumCualidades : NumIntereses, 0, MaxItemsConsejo);
    lista->clear();
    for (int k = 1; k <= n; ++k) {
        auto *item = new QListWidgetItem(items[k].q(), lista);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    preparada = true;
}

void TFormCon::MenucuaClick() { EmpezarTest(true); }
void TFormCon::MenuGusClick() { EmpezarTest(false); }

// ---- Ticking -----------------------------------------------------------------------------------

void TFormCon::ClicLista(ListaMarcas *lista)
{
    if (TeclaLista) {
        TeclaLista = false;
        return;
    }
    if (ClicCasilla) {
        ClicCasilla = false;
        return;
    }
    QListWidgetItem *item = lista->currentItem();
    if (!item)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TFormCon::ListCuaClick() { ClicLista(ListCua); }
void TFormCon::ListCuaClickCheck() { ClicCasilla = true; }
void TFormCon::ListCuaKeyDown() { TeclaLista = true; }
void TFormCon::ListintClick() { ClicLista(Listint); }
void TFormCon::ListintClickCheck() { ClicCasilla = true; }
void TFormCon::ListintKeyDown() { TeclaLista = true; }

// ---- Results -----------------------------------------------------------------------------------

void TFormCon::MostrarRanking(const LineasConsejo &lineas)
{
    const int n = std::clamp(NumItinerarios, 0, MaxItinerariosConsejo);
    ListResul->clearContents();
    ListResul->setRowCount(n);
    for (int r = 1; r <= n; ++r) {
        QString nombre, indice;
        PartirLineaIndice(lineas[r].q(), nombre, indice);
        ListResul->setItem(r - 1, 0, new QTableWidgetItem(nombre));
        ListResul->setItem(r - 1, 1, new QTableWidgetItem(indice));
    }
    ListResul->scrollToTop();
}

// The ticks are read from the list (row k - 1 is item k) into the global marks. Then the
// itineraries are scored and sorted, with all-zero order values when nothing is ticked. Last come
// the record of whether any tick lay behind the ranking, the heading and the grid.
void TFormCon::VerResulClick()
{
    MostrarVista(ModoCualidades ? VistaCon::RankingCua : VistaCon::RankingInt);
    ReiniciarAyudaConsejo(6);
    const bool cualidades = ModoCualidades;
    ListaMarcas *lista = cualidades ? ListCua : Listint;
    MarcasConsejo &marcas = cualidades ? MarcasCualidades : MarcasIntereses;
    const int n = std::clamp(cualidades ? NumCualidades : NumIntereses, 0, MaxItemsConsejo);
    for (int k = 1; k <= n; ++k)
        marcas[k] = lista->Marcado(k - 1);
    LineasConsejo &lineas = cualidades ? LineasCualidades : LineasIntereses;
    ResultadosConsejo &resultado = cualidades ? ResultadoCualidades : ResultadoIntereses;
    CalcularConsejo(cualidades ? *CualidadesItinerario : *InteresesItinerario, n, marcas, cualidades, resultado,
                    lineas);
    OrdenarConsejo(lineas, ValoresParaOrdenar(resultado, marcas, n));
    RankingConMarcas = HayMarcas(marcas, n);
    PanelResCon->setText(Texto[286] + QStringLiteral("    ") + (cualidades ? Texto[279] : Texto[280]));
    MostrarRanking(lineas);
}

// The name is indented 35 pixels for the icon drawn at the cell's top left. The icon is taken from
// the row's itinerary; a row with none, or an itinerary outside 1..12, has no icon. Text sits 6
// pixels below the top plus the font's ascent.
void TFormCon::ListResulDrawCell(QPainter *p, int columna, int fila, const QRect &r)
{
    const QTableWidgetItem *item = ListResul->item(fila, columna);
    const QString texto = item ? item->text() : QString();
    p->save();
    p->fillRect(r, ListResul->palette().color(QPalette::Base));
    p->setFont(ListResul->font());
    p->setPen(ListResul->palette().color(QPalette::Text));
    const QFontMetrics fm(p->font());
    if (columna == 0) {
        p->drawText(r.left() + 35, r.top() + 6 + fm.ascent(), texto);
        const int icono = IconoItinerario(IndiceFilaConsejo[fila + 1]);
        if (icono >= 0)
            IconosFamilias().Dibujar(*p, r.left(), r.top(), icono);
    } else {
        p->drawText(r.left() + 5, r.top() + 6 + fm.ascent(), texto);
    }
    p->restore();
}

// In order: the itinerary's name, a blank line, the grados heading and every grado of the
// itinerary. For the university area the note built on the titles heading follows, else an empty
// line and that heading. Then come the higher titles, once for each of their four columns that
// names t, each cut to the line width.
QStringList TFormCon::DetalleItinerario(int t)
{
    QStringList l;
    const int ancho = AnchoLista > 0 ? AnchoLista : AnchoCaracteresPorDefecto;
    l << NombresItinerarios[t].q();
    l << Blancos(ancho);
    l << Ancho(Texto[327] + Blancos(12), ancho);
    for (int d = 1; d <= Grados(); ++d)
        if (GradoDeItinerario(d, t))
            l << NombresGrados[d].q();
    const QString cabecera = Ancho(Texto[326] + Blancos(12), ancho);
    if (t == AreaUniversitaria)
        l << NotaAreaUniversitaria(cabecera);
    else
        l << QString() << cabecera;
    for (int g = 1; g <= TitulosSuperiores(); ++g)
        for (int j = 1; j <= 4; ++j)
            if (t != 0 && DatosTitulosGS[g][j] == t)
                l << TitulosGS[g].q().left(ancho);
    return l;
}

// Rows outside the grid, or holding no itinerary (0 past the itinerary count), open nothing. The
// detail screen follows the current one: Media gives DetalleMedia, RankingInt gives DetalleInt,
// any other gives DetalleCua.
void TFormCon::ListResulClick()
{
    const int fila = ListResul->currentRow();
    if (fila < 0 || fila >= ListResul->rowCount() || fila >= MaxItinerariosConsejo)
        return;
    const int t = IndiceFilaConsejo[fila + 1];
    if (t < 1 || t > MaxItinerariosConsejo)
        return;
    LineasDetalleConsejo = DetalleItinerario(t);
    ListCarreras->clear();
    ListCarreras->addItems(LineasDetalleConsejo);
    ListCarreras->scrollToTop();
    const VistaCon v = vistas.Actual(VistaCon::Menu);
    MostrarVista(v == VistaCon::Media         ? VistaCon::DetalleMedia
                 : v == VistaCon::RankingInt ? VistaCon::DetalleInt
                                             : VistaCon::DetalleCua);
}

// Returns to the ranking the detail came from. False when no detail shows, which lets
// acabarCuaClick go on to the menu.
bool TFormCon::CerrarDetalle()
{
    const VistaCon v = vistas.Actual(VistaCon::Menu);
    if (v != VistaCon::DetalleCua && v != VistaCon::DetalleInt && v != VistaCon::DetalleMedia)
        return false;
    MostrarVista(v == VistaCon::DetalleMedia ? VistaCon::Media
                 : v == VistaCon::DetalleInt ? VistaCon::RankingInt
                                             : VistaCon::RankingCua);
    return true;
}

// The grid lies 48 pixels into a panel at y = 60. A pointer at viewport y = 10 is at window y 118,
// and the notice goes to 138, always 20 pixels below it.
void TFormCon::ListResulMouseMove(int y)
{
    LabelAviso->move(LabelAviso->x(), ListResul->y() + y + 80);
    LabelAviso->show();
    LabelAviso->raise();
}

void TFormCon::PanelListConMouseMove() { LabelAviso->hide(); }
void TFormCon::degradeconMouseMove() { LabelAviso->hide(); }

void TFormCon::ListCarrerasClick() { CerrarDetalle(); }

// Back to the test's checklist with its ticks as they were left.
void TFormCon::revisaClick()
{
    MostrarVista(ModoCualidades ? VistaCon::TestCua : VistaCon::TestInt);
    (ModoCualidades ? ListCua : Listint)->setFocus();
}

// Both lists must have been filled, or only balloon 18 shows. The shown index is the plain mean:
// 4.0 and 2.0 give 3.0. The order uses ValoresParaOrdenar, so a test with no ticks adds 0: with
// those values and no interest ticked, the order value is 2.0.
void TFormCon::MenuMediaClick()
{
    if (!CualidadesPreparadas || !InteresesPreparadas) {
        ReiniciarAyudaConsejo(18);
        return;
    }
    MarcarBoton(MenuMedia);
    MostrarVista(VistaCon::Media);
    grabar->setText(Texto[330]);
    ResultadosConsejo media, orden;
    const ResultadosConsejo cualidades = ValoresParaOrdenar(ResultadoCualidades, MarcasCualidades, NumCualidades);
    const ResultadosConsejo intereses = ValoresParaOrdenar(ResultadoIntereses, MarcasIntereses, NumIntereses);
    const int n = std::clamp(NumItinerarios, 0, MaxItinerariosConsejo);
    for (int i = 1; i <= n; ++i) {
        media[i] = (ResultadoCualidades[i] + ResultadoIntereses[i]) * 0.5;
        orden[i] = (cualidades[i] + intereses[i]) * 0.5;
        LineasMedia[i] = LineaIndice(NombresItinerarios[i].q(), AnchoListaCorta - 2, media[i]);
    }
    // Ranked as each test is: a test with nothing ticked leaves the order to the other.
    OrdenarConsejo(LineasMedia, orden);
    RankingConMarcas = HayMarcas(MarcasCualidades, NumCualidades) || HayMarcas(MarcasIntereses, NumIntereses);
    ReiniciarAyudaConsejo(8);
    PanelResCon->setText(Texto[288]);
    MostrarRanking(LineasMedia);
}

// A detail is closed first; only from a ranking or the mean does this lead to the menu.
void TFormCon::acabarCuaClick()
{
    if (CerrarDetalle())
        return;
    MostrarVista(VistaCon::Menu);
}

// On the way back to the guide, its window is read from origen before Volver, this window is
// hidden first, and the guide is raised after Volver.
void TFormCon::MenuRetroConClick()
{
    MostrarAyuda(false);
    if (origen.DesdeGuia()) {
        QWidget *guia = origen.Ventana();
        hide();
        origen.Volver();
        guia->raise();
    } else {
        origen.Volver();
        hide();
    }
}

// The way out is set from the entry before the window is shown at its top.
void TFormCon::Abrir(Entrada entrada)
{
    origen.Fijar(VentanaDeEntrada(entrada));
    MostrarAlPrincipio(this);
}

// ---- Balloon -----------------------------------------------------------------------------------

void TFormCon::SeleccionarAyudaConsejo(int codigo)
{
    QStringList l;
    switch (codigo) {
    case 4:
    case 5:
        l << Texto[codigo == 4 ? 355 : 356];
        for (int t = 357; t <= 363; ++t)
            l << Texto[t];
        break;
    case 6:
        for (int t = 364; t <= 371; ++t)
            l << Texto[t];
        break;
    case 8:
        for (int t = 378; t <= 384; ++t)
            l << Texto[t];
        l << QString();
        break;
    case 17:
        l << QString();
        for (int t = 410; t <= 413; ++t)
            l << Texto[t];
        l << QString() << QString() << QString();
        break;
    case 18:
        l << QString() << QString();
        for (int t = 415; t <= 417; ++t)
            l << Texto[t];
        l << QString() << QString() << QString();
        break;
    case 19:
        for (int t = 22; t <= 28; ++t)
            l << Texto[t];
        l << QString();
        break;
    default:
        return;
    }
    for (int n = 1; n <= 8; ++n)
        LineasAyuda[n] = l.value(n - 1);
}

// Finishes any typing under way, then empties the eight labels in black at size AjusteFuente + 10.
// Next it loads the lines, starts the timer and shows the balloon. Label 8 ends at 208, so the
// area brought into view is 218 pixels high instead of 396, leaving out most of the picture.
void TFormCon::ReiniciarAyudaConsejo(int codigo)
{
    GloboAyuda->Completar();
    for (int n = 1; n <= 8; ++n) {
        QLabel *l = EtiquetaAyuda(n);
        l->setText(QString());
        PonerColorTexto(l, Qt::black);
        PonerFuentePuntos(l, AjusteFuente + 10);
    }
    SeleccionarAyudaConsejo(codigo);
    TimerAyuda->start();
    MostrarAyuda(true);
    // On a window that scrolls, the balloon's lines come into view (the walker under them may stay
    // below the screen's edge).
    MostrarZona(this, payuda->geometry().adjusted(0, 0, 0, EtiquetaAyuda(8)->geometry().bottom() + 10 - payuda->height()));
}

void TFormCon::TimerAyudaTimer()
{
    ++ContAyuda;
    if (ContAyuda > 8) {
        TimerAyuda->stop();
        ContAyuda = 0;
        return;
    }
    if (ContAyuda < 1)
        return;
    EtiquetaAyuda(ContAyuda)->setText(LineasAyuda[ContAyuda].q());
    // The walker's frame on the window's colour.
    QImage cuadro(FigurasAndando().Tam(), QImage::Format_ARGB32_Premultiplied);
    cuadro.fill(ColoresTema.ColorFondo);
    QPainter p(&cuadro);
    FigurasAndando().Dibujar(p, 0, 0, ContAyuda - 1);
    p.end();
    *BmpAyuda = cuadro;
    chica->PonerImagen(*BmpAyuda);
}
