/*
 * Builds and wires the controls shared by the FP windows. Factory helpers make the grid, image and
 * timers, delegates send item painting to the window's drawing methods, and event filters pass
 * mouse positions to callbacks. Each TVentanaFP registers itself in the NivelFP it is given, and
 * clears that record when destroyed while still registered. CrearControlesComunes has to run
 * before ConectarComunes, which connects the timers, lists, grid and map it created. Each view
 * change goes through vistas, and each hides the map panel first.
 */
#include "fp/ventana_fp.h"

#include "fp/motor_fp.h"

#include "boton_degradado.h"
#include "comun/dibujo.h"
#include "datos.h"
#include "comun/mapa_espana.h"
#include "imagen.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

namespace controles_fp {

QTableWidget *Rejilla(QWidget *padre, int x, int y, int w, int h, int col0, int col1)
{
    // The grid gets no grid lines and scrolls whole rows. Only the first two column widths are set
    // here.
    QTableWidget *g = controles::Rejilla(padre, x, y, w, h, 1, 18);
    g->setShowGrid(false);
    g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    g->setColumnWidth(0, col0);
    g->setColumnWidth(1, col1);
    return g;
}

Imagen *Dibujo(QWidget *padre, int x, int y, int w, int h, bool visible)
{
    auto *i = new Imagen(padre);
    i->setGeometry(x, y, w, h);
    i->setVisible(visible);
    return i;
}

QTimer *Temporizador(QObject *padre, int ms)
{
    auto *t = new QTimer(padre);
    // Intervals under 16 ms are raised to 16, so 0 gives 16. The timer is created stopped.
    t->setInterval(std::max(ms, 16));
    return t;
}

} // namespace controles_fp

namespace {

// A list row drawn by one of the window's drawing handlers, with a fixed row height. The list paints
// each row across its whole width; what the row asks for is only the list's scroll width (the
// "anchoScroll" property, none by default), so the list scrolls sideways only when that is wider
// than the list, never because a vertical bar took some of its width.
class DelegadoFilas : public QStyledItemDelegate {
public:
    using Dibujo = std::function<void(QPainter *, int, const QRect &, bool)>;
    DelegadoFilas(QObject *padre, int alto, Dibujo d) : QStyledItemDelegate(padre), alto_(alto), d_(std::move(d)) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        p->save();
        p->setFont(o.font);
        // o.rect spans the whole row. The handler also receives whether the row is selected.
        d_(p, i.row(), o.rect, o.state & QStyle::State_Selected);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &) const override
    {
        const QWidget *lista = o.widget ? o.widget : qobject_cast<const QWidget *>(parent());
        // Width is the list's "anchoScroll" property, or 0 without it, raised to at least 1.
        // Height is the fixed row height.
        return QSize(std::max(1, lista ? lista->property("anchoScroll").toInt() : 0), alto_);
    }

private:
    int alto_;
    Dibujo d_;
};

class FiltroRaton : public QObject {
public:
    FiltroRaton(QObject *padre, QEvent::Type tipo, std::function<void(int, int)> f)
        : QObject(padre), tipo_(tipo), f_(std::move(f))
    {
    }
    // Calls the callback with the position of each event of the chosen type. It returns false, so
    // the event still gets its normal handling.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == tipo_) {
            const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
            f_(p.x(), p.y());
        }
        return false;
    }

private:
    QEvent::Type tipo_;
    std::function<void(int, int)> f_;
};

// Column 0 of the grid, drawn by the window's rejaDrawCell; the separator " -----" keeps the grid's
// own drawing in grado medio and grado superior.
class DelegadoCelda : public QStyledItemDelegate {
public:
    explicit DelegadoCelda(TVentanaFP *v) : QStyledItemDelegate(v), v_(v) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const QString texto = i.data().toString();
        // Checks the third to fifth characters, where " -----" has dashes.
        if (v_->Nivel().nivel != Nivel::Basica && texto.mid(2, 3) == QLatin1String("---")) {
            QStyledItemDelegate::paint(p, o, i);
            return;
        }
        p->save();
        p->setFont(o.font);
        v_->rejaDrawCell(p, i.row(), i.column(), o.rect, o.state & QStyle::State_Selected);
        p->restore();
    }

private:
    TVentanaFP *v_;
};

} // namespace

// The filter sits on the widget itself. Mouse tracking makes it get moves even with no button
// held.
void AlMoverSobre(QWidget *w, std::function<void(int, int)> f)
{
    w->setMouseTracking(true);
    w->installEventFilter(new FiltroRaton(w, QEvent::MouseMove, std::move(f)));
}

void AlSoltarRaton(QAbstractItemView *v, std::function<void(int, int)> f)
{
    // Item views receive mouse events on their viewport, so x and y are viewport coordinates.
    v->viewport()->installEventFilter(new FiltroRaton(v, QEvent::MouseButtonRelease, std::move(f)));
}

void AlMoverRaton(QAbstractItemView *v, std::function<void(int, int)> f)
{
    v->setMouseTracking(true);
    // Tracking is set on both the view and its viewport, so moves reach the viewport without a
    // button held.
    v->viewport()->setMouseTracking(true);
    v->viewport()->installEventFilter(new FiltroRaton(v, QEvent::MouseMove, std::move(f)));
}

void PonerDelegado(QListWidget *l, int alto, std::function<void(QPainter *, int, const QRect &, bool)> d)
{
    l->setItemDelegate(new DelegadoFilas(l, alto, std::move(d)));
    // Uniform sizes match the delegate, which gives every row the same height.
    l->setUniformItemSizes(true);
}

// Sets the scroll width to the widest row text plus margen plus 4, and never less than minimo.
// Widest 200 with margen 40 gives 244; an empty list gives minimo.
void AnchoParaFilas(QListWidget *l, int margen, int minimo)
{
    const QFontMetrics fm(l->font());
    int ancho = 0;
    for (int i = 0; i < l->count(); ++i)
        ancho = std::max(ancho, fm.horizontalAdvance(l->item(i)->text()));
    l->setProperty("anchoScroll", std::max(minimo, ancho > 0 ? ancho + margen + 4 : 0));
    // Relayout makes the list ask the delegate for its row size again.
    l->doItemsLayout();
}

void Escribir(QPainter *p, int x, int y, const QRect &r, const QString &texto)
{
    // The text box runs from x to the row's right edge, clipped to zero width. Text stays on one
    // line at the top left.
    p->drawText(QRect(x, y, std::max(0, r.right() - x + 1), r.height()),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
}

void RellenarFila(QPainter *p, const QWidget *w, const QRect &r, bool seleccionado)
{
    const QPalette &pal = w->palette();
    p->fillRect(r, seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    // The pen is set here for the text drawn after the fill, and follows the selection state.
    p->setPen(seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
}

// Registers the window in its level record, which the navigation functions reach through
// NivelFP::ventana.
TVentanaFP::TVentanaFP(NivelFP &nivel, QWidget *padre) : QWidget(padre), nivel_(nivel) { nivel_.ventana = this; }

TVentanaFP::~TVentanaFP()
{
    // Pointers are only cleared while this window is still the registered one, so a window that
    // has replaced it stays linked.
    if (nivel_.ventana == this) {
        nivel_.ventana = nullptr;
        nivel_.panel = nullptr;
        nivel_.listaOculta = nullptr;
        nivel_.listaTitulos = nullptr;
        nivel_.botonTodoFP = nullptr;
    }
}

void TVentanaFP::CrearControlesComunes()
{
    using namespace controles_fp;
    CrearMarco(this, TilArr, TilIzq, TilDer);
    PanelSelTit = PanelConTexto(this, 0, 0, 10, 10, false);
    PanelCarSel = PanelConTexto(this, 0, 0, 10, 10, false);
    reja = Rejilla(this, 0, 0, 10, 10, 10, 10);
    ListPreFam = Lista(this, 0, 0, 10, 10, false);
    Labeltitulo = Rotulo(this, 0, 0, 10, 10, false);
    ListSelLugFP = Lista(this, 0, 0, 10, 10, false);
    ListSelLugFP->setCursor(Qt::PointingHandCursor);
    mapa = Dibujo(this, 0, 0, 281, 196);
    PanelMapa = PanelConTexto(this, 0, 0, 114, 16, false);
    BotImprimir = Boton(this, 0, 0, 10, 10, false);
    BotRetrocederFP = Boton(this, 0, 0, 10, 10, false);
    // The 200 ms blink interval, with Parpadeo's nine ticks, gives about 1.8 s of blinking.
    TimerParpadeo = Temporizador(this, 200);
    TimerEstrellas = Temporizador(this, IntervaloEstrellas);
    TimerSlide = Temporizador(this, IntervaloSlide);
}

void TVentanaFP::ConectarComunes()
{
    connect(TimerParpadeo, &QTimer::timeout, this, &TVentanaFP::TimerParpadeoTimer);
    connect(TimerSlide, &QTimer::timeout, this, &TVentanaFP::TimerSlideTimer);
    connect(TimerEstrellas, &QTimer::timeout, this, &TVentanaFP::TimerEstrellasTimer);
    // Family rows are 30 px high and place rows 20 px.
    PonerDelegado(ListPreFam, 30, [this](QPainter *p, int i, const QRect &r, bool s) { ListPreFamDrawItem(p, i, r, s); });
    AlSoltarRaton(ListPreFam, [this](int x, int y) { ListPreFamMouseUp(x, y); });
    PonerDelegado(ListSelLugFP, 20, [this](QPainter *p, int i, const QRect &r, bool s) { ListSelLugFPDrawItem(p, i, r, s); });
    // This turns off the uniform row sizes that PonerDelegado has just set for this list.
    ListSelLugFP->setUniformItemSizes(false);
    connect(ListSelLugFP, &QListWidget::itemClicked, this, [this] { ListSelLugFPClick(); });
    // Only column 0 of the grid is custom drawn.
    reja->setItemDelegateForColumn(0, new DelegadoCelda(this));
    ConectarMapa(
        mapa, this, [this](int x, int y) { mapaMouseMove(x, y); }, [this] { mapaClick(); });
    mapa->setMouseTracking(true);
    PanelMapa->setProperty("sinEstilo", true);
}

// ---- Views ---------------------------------------------------------------------------------------------

bool EsVistaDeLugar(VistaFP v)
{
    switch (v) {
    case VistaFP::Provincias:
    case VistaFP::Localidades:
    case VistaFP::Comarcas:
    case VistaFP::ComarcasListado:
    case VistaFP::Barcelona:
    case VistaFP::BarcelonaListado:
    case VistaFP::Zonas:
    case VistaFP::ZonasListado:
        return true;
    default:
        return false;
    }
}

bool EsPasoDeCuestionario(VistaFP v)
{
    return v == VistaFP::Cuestionario || v == VistaFP::CuestionarioActividades || v == VistaFP::CuestionarioResultados;
}

bool EsVistaDeCuestionario(VistaFP v)
{
    switch (v) {
    case VistaFP::CuestionarioReduccion:
    case VistaFP::CuestionarioReduccionCentros:
    case VistaFP::CuestionarioTitulo:
    case VistaFP::CuestionarioCentros:
        return true;
    default:
        return EsPasoDeCuestionario(v);
    }
}

// Maps a place or map view to the view that adds its listing. Views without such a counterpart
// come back unchanged.
VistaFP TVentanaFP::ConListado(VistaFP v)
{
    switch (v) {
    case VistaFP::Provincias:
        return VistaFP::Localidades;
    case VistaFP::Comarcas:
        return VistaFP::ComarcasListado;
    case VistaFP::Barcelona:
        return VistaFP::BarcelonaListado;
    case VistaFP::Zonas:
        return VistaFP::ZonasListado;
    case VistaFP::TituloMapa:
        return VistaFP::TituloCentros;
    case VistaFP::CuestionarioTitulo:
        return VistaFP::CuestionarioCentros;
    case VistaFP::CuestionarioReduccion:
        return VistaFP::CuestionarioReduccionCentros;
    default:
        return v;
    }
}

void TVentanaFP::IrAVista(VistaFP v)
{
    PanelMapa->hide();
    vistas.Entrar(v);
}

void TVentanaFP::CambiarVista(VistaFP v)
{
    PanelMapa->hide();
    vistas.Mostrar(v);
}

bool TVentanaFP::VolverVista()
{
    PanelMapa->hide();
    return vistas.Volver();
}

void TVentanaFP::ReiniciarVistas(VistaFP v)
{
    PanelMapa->hide();
    vistas.Reiniciar(v);
}

void TVentanaFP::TimerParpadeoTimer() { Parpadeo(nivel_); }

void TVentanaFP::TimerSlideTimer() { ::TimerSlideTimer(Despliegue, TimerSlide, nivel_.panel); }

void TVentanaFP::TimerEstrellasTimer()
{
    // The stars are drawn on the map's canvas, so the widget has to be repainted to show them.
    PulsarEstrellas(mapa->Canvas());
    mapa->update();
}

void TVentanaFP::DibujarMapaLimpio()
{
    mapa->Canvas().Dibujar(0, 0, *BmpMapa);
    mapa->update();
}

void TVentanaFP::ListPreFamDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    RellenarFila(p, ListPreFam, r, seleccionado);
    // A missing item is drawn with empty text.
    const QListWidgetItem *i = ListPreFam->item(indice);
    DibujarFilaFamilia(nivel_, p, indice, r, i ? i->text() : QString());
}
