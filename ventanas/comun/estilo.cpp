#include "estilo.h"
#include "fuentes.h"
#include "icono_programa.h"

#include "boton_degradado.h"
#include "datos.h"
#include "dibujo.h"
#include "imagen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionSlider>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

#include <cmath>
#include <vector>

int AjusteFuente = 0;
bool DesdeAsistente = false;

namespace {

int retardoAyudas = 700;

// Application style that takes the hint delay from RetardoAyudas() and draws the scroll bars in
// the house colours.
class EstiloRumbora : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto *barra = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !barra)
            return;
        // Over the base style's groove and handle; its arrows stay.
        const QRect canal = subControlRect(control, barra, SC_ScrollBarGroove, widget);
        painter->save();
        painter->fillRect(canal, ColorCanalScroll());
        painter->setPen(ColorCanalScroll().darker(115));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(canal.adjusted(0, 0, -1, -1));
        if (barra->maximum > barra->minimum && (barra->state & State_Enabled)) {
            const QRect asa = subControlRect(control, barra, SC_ScrollBarSlider, widget).adjusted(1, 1, -1, -1);
            const bool activa = (barra->activeSubControls & SC_ScrollBarSlider) &&
                                (barra->state & (State_MouseOver | State_Sunken));
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(ColorDesdeBGR(0x00C87511).darker(120));
            painter->setBrush(activa ? ColorAsaScrollActiva() : ColorAsaScroll());
            painter->drawRoundedRect(QRectF(asa).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
        painter->restore();
    }
    void polish(QWidget *widget) override
    {
        QProxyStyle::polish(widget);
        if (auto *vista = qobject_cast<QAbstractItemView *>(widget))
            ListaArribaAlVaciar(vista);
    }
    using QProxyStyle::polish;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return retardoAyudas;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QPointer<QStyle> estiloAplicacion;

void InstalarEstilo()
{
    if (!qApp || (estiloAplicacion && QApplication::style() == estiloAplicacion))
        return;
    auto *e = new EstiloRumbora(QStringLiteral("Fusion"));
    QApplication::setStyle(e);
    estiloAplicacion = e;
}

// Pixels that one click on a scroll bar's arrow moves the client area.
constexpr int PasoDesplazamiento = 8;

// The client area of a window that scrolls: one surface, 1024 x 768 less the vertical bar's width,
// that holds every control of the window. The bars move it as a whole, so a control's place (its
// pos(), geometry(), what a window sets with move()) is always its place in the client area.
class Superficie : public QWidget {
public:
    explicit Superficie(QWidget *ventana) : QWidget(ventana)
    {
        setObjectName(QStringLiteral("areaCliente"));
        setProperty("sinEstilo", true);
    }
};

// Scroll bars of a window that is smaller than its client area. The window's controls live on the
// client area (Superficie); a control made later with the window as its parent is moved onto it
// before it shows, at the same client-area place.
class Desplazador : public QObject {
public:
    explicit Desplazador(QWidget *v) : QObject(v), v_(v)
    {
        area_ = new Superficie(v);
        area_->setGeometry(0, 0, AnchoVentana, AltoVentana);
        h_ = new QScrollBar(Qt::Horizontal, v);
        w_ = new QScrollBar(Qt::Vertical, v);
        for (QScrollBar *b : {h_, w_}) {
            b->setProperty("sinEstilo", true);
            b->setSingleStep(PasoDesplazamiento);
            b->hide();
        }
        area_->resize(AnchoVentana - Grosor(), AltoVentana);
        Recoger();
        area_->lower();
        connect(h_, &QScrollBar::valueChanged, this, [this] { Mover(); });
        connect(w_, &QScrollBar::valueChanged, this, [this] { Mover(); });
        v->installEventFilter(this);
    }
    QWidget *Area() const { return area_; }
    QPoint Desplazamiento() const { return {h_->value(), w_->value()}; }
    // Scrolls so that the client area's point `p` is at the window's top left, as far as the bars go.
    void IrA(QPoint p)
    {
        Recoger();
        Colocar();
        h_->setValue(p.x());
        w_->setValue(p.y());
    }
    // The part of the client area that the window shows.
    QRect Visible() const
    {
        return QRect(Desplazamiento(), QSize(v_->width() - (w_->isVisibleTo(v_) ? w_->width() : 0),
                                              v_->height() - (h_->isVisibleTo(v_) ? h_->height() : 0)));
    }
    int Grosor() const { return h_->sizeHint().height(); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != v_)
            return false;
        switch (e->type()) {
        case QEvent::Show:
            Recoger();
            if (!ajustada_) {
                ajustada_ = true;
                AjustarAlAncho(area_);
            }
            Colocar();
            break;
        case QEvent::Resize:
            Colocar();
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            // A control is still being made when it is added: it moves onto the client area once
            // it is whole (it is polished before it first shows, and events are handled before
            // anything is painted).
            if (auto *w = qobject_cast<QWidget *>(static_cast<QChildEvent *>(e)->child()); w && Ajeno(w)) {
                if (e->type() == QEvent::ChildPolished)
                    Recoger();
                else if (!recogidaPendiente_) {
                    recogidaPendiente_ = true;
                    QMetaObject::invokeMethod(this, [this] { Recoger(); }, Qt::QueuedConnection);
                }
            }
            break;
        case QEvent::Wheel: {
            // The wheel over the window (over a control that does not use it) scrolls it up and
            // down, or sideways when only the horizontal bar is there.
            QScrollBar *b = w_->isVisible() ? w_ : h_->isVisible() ? h_ : nullptr;
            if (b) {
                QCoreApplication::sendEvent(b, e);
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // A child of the window that belongs on the client area.
    bool Ajeno(const QWidget *w) const { return w != area_ && w != h_ && w != w_ && !w->isWindow(); }
    // Moves every control that was made with the window as its parent onto the client area, at the
    // same place, in the same order (the later above), hidden or shown as it was.
    void Recoger()
    {
        recogidaPendiente_ = false;
        const QObjectList hijos = v_->children();
        // A control lowered under the client area (a background made late) goes under the others.
        const qsizetype debajo = hijos.indexOf(area_);
        std::vector<QWidget *> bajados;
        for (qsizetype i = 0; i < hijos.size(); ++i) {
            auto *w = qobject_cast<QWidget *>(hijos[i]);
            if (!w || !Ajeno(w))
                continue;
            const bool oculto = w->isHidden();
            const QRect sitio = w->geometry();
            w->setParent(area_);
            w->setGeometry(sitio);
            if (i < debajo)
                bajados.push_back(w);
            if (!oculto)
                w->show();
        }
        for (auto b = bajados.rbegin(); b != bajados.rend(); ++b)
            (*b)->lower();
    }
    // The window's layout, made for 1024 pixels, within the client area beside the vertical bar: a
    // control that reaches past it moves left by as much (the right-hand frame strip, a sign at the
    // edge); a background or panel as wide as the window stays and is cut there, and the controls
    // on such a panel are brought in alike. Done once, when the window first shows, with its layout
    // complete.
    void AjustarAlAncho(QWidget *padre)
    {
        const int ancho = area_->width();
        const QObjectList hijos = padre->children();
        for (QObject *o : hijos) {
            auto *c = qobject_cast<QWidget *>(o);
            if (!c || c->isWindow())
                continue;
            const QRect r = c->geometry();
            if (r.x() <= 0 && r.right() >= AnchoVentana - 1)
                AjustarAlAncho(c);
            else if (r.right() >= ancho)
                c->move(std::max(0, r.x() - (r.right() - ancho + 1)), r.y());
        }
    }
    void Mover() { area_->move(-h_->value(), -w_->value()); }
    void Colocar()
    {
        const int grosor = Grosor();
        const int anchoContenido = area_->width();
        int ancho = v_->width(), alto = v_->height();
        bool hayH = ancho < anchoContenido, hayV = alto < AltoVentana;
        // A bar takes room from the other direction.
        if (hayH && !hayV)
            hayV = alto - grosor < AltoVentana;
        if (hayV && !hayH)
            hayH = ancho - grosor < anchoContenido;
        const int visAncho = ancho - (hayV ? grosor : 0), visAlto = alto - (hayH ? grosor : 0);
        h_->blockSignals(true);
        w_->blockSignals(true);
        // When the window grows, the client area slides back into the new range.
        h_->setRange(0, hayH ? anchoContenido - visAncho : 0);
        h_->setPageStep(std::max(1, visAncho));
        w_->setRange(0, hayV ? AltoVentana - visAlto : 0);
        w_->setPageStep(std::max(1, visAlto));
        h_->blockSignals(false);
        w_->blockSignals(false);
        Mover();
        h_->setGeometry(0, alto - grosor, visAncho, grosor);
        w_->setGeometry(ancho - grosor, 0, grosor, visAlto);
        h_->setVisible(hayH);
        w_->setVisible(hayV);
        h_->raise();
        w_->raise();
    }
    QWidget *v_;
    QWidget *area_;
    QScrollBar *h_, *w_;
    bool recogidaPendiente_ = false;
    bool ajustada_ = false;
};

Desplazador *DesplazadorDe(const QWidget *ventana)
{
    // The object of that name is always the window's Desplazador (EstiloVentana).
    return ventana ? static_cast<Desplazador *>(ventana->findChild<QObject *>(QStringLiteral("desplazadorVentana"),
                                                                              Qt::FindDirectChildrenOnly))
                   : nullptr;
}

void Aplicar(QWidget *w, const EstiloClase &e)
{
    if (!e.restilar)
        return;
    QFont f = w->font();
    f.setFamily(NombreFuente);
    if (e.puntos > 0) {
        f.setPixelSize(PixelesDePuntos(e.puntos));
        f.setBold(e.negrita);
    } else if (e.negrita) {
        f.setBold(true);
    }
    w->setFont(f);
    if (e.mano)
        w->setCursor(Qt::PointingHandCursor);
    if (e.colorTexto.isValid())
        PonerColorTexto(w, e.colorTexto);
    if (e.fondo.isValid()) {
        if (auto *vista = qobject_cast<QAbstractScrollArea *>(w)) {
            QPalette pal = vista->palette();
            pal.setColor(QPalette::Base, e.fondo);
            vista->setPalette(pal);
        } else {
            PonerColorFondo(w, e.fondo);
        }
    }
    if (e.anchoScroll > 0) {
        if (auto *vista = qobject_cast<QAbstractItemView *>(w)) {
            vista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            vista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
            vista->setProperty("anchoScroll", e.anchoScroll);
        }
    }
}

} // namespace

void PrepararAplicacion()
{
    SustituirFuentes();
    InstalarEstilo();
    QApplication::setWindowIcon(IconoPrograma::Icono());
}

int PixelesDePuntos(int puntos) { return static_cast<int>(std::nearbyint(puntos * 96.0 / 72.0)); }

int PuntosDeFuente(const QFont &f)
{
    if (f.pixelSize() > 0)
        return static_cast<int>(std::nearbyint(f.pixelSize() * 72.0 / 96.0));
    return static_cast<int>(std::nearbyint(f.pointSizeF()));
}

QFont FuentePuntos(const QString &nombre, int puntos, bool negrita)
{
    return FuentePixeles(nombre, PixelesDePuntos(puntos), negrita);
}

QFont FuentePixeles(const QString &nombre, int pixeles, bool negrita)
{
    QFont f(nombre);
    f.setPixelSize(std::max(1, pixeles));
    f.setBold(negrita);
    return f;
}

void PonerFuentePuntos(QWidget *w, int puntos, bool negrita) { w->setFont(FuentePuntos(NombreFuente, puntos, negrita)); }
void PonerFuentePixeles(QWidget *w, int pixeles, bool negrita)
{
    w->setFont(FuentePixeles(NombreFuente, pixeles, negrita));
}

void PonerColorFondo(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void PonerColorTexto(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
    if (auto *b = qobject_cast<BotonDegradado *>(w))
        b->PonerColorTexto(c);
}

QColor ColorCanalScroll() { return ColorDesdeBGR(0x00F4EEE6); }
QColor ColorAsaScroll() { return ColorDesdeBGR(0x00F1B061); }
QColor ColorAsaScrollActiva() { return ColorDesdeBGR(0x00C87511); }

QColor ColorFondoDe(const QWidget *w) { return w->palette().color(QPalette::Window); }
QColor ColorTextoDe(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

void CentrarEnPantalla(QWidget *ventana)
{
    QScreen *s = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    QRect zona = s->availableGeometry();
    QSize tam = ventana->size();
    ventana->move(zona.x() + std::max(0, (zona.width() - tam.width()) / 2),
                  zona.y() + std::max(0, (zona.height() - tam.height()) / 2));
}

void EstiloVentana(QWidget *ventana, bool siempreCentrada)
{
    ventana->move(0, 0);
    if (AltoPantalla < LimiteAltoPantalla) {
        ventana->setProperty("desplazable", true);
        ventana->setMinimumSize(160, 120);
        ventana->setMaximumSize(AnchoVentana, AltoVentana);
        QSize cabe(AnchoVentana, AltoVentana);
        if (QScreen *s = QGuiApplication::primaryScreen())
            cabe = cabe.boundedTo(s->availableGeometry().size());
        cabe = cabe.boundedTo(QSize(AnchoVentana, std::max(120, AltoPantalla)));
        ventana->resize(cabe);
        if (!DesplazadorDe(ventana)) {
            auto *d = new Desplazador(ventana);
            d->setObjectName(QStringLiteral("desplazadorVentana"));
        }
    } else {
        ventana->setProperty("desplazable", false);
        ventana->setFixedSize(AnchoVentana, AltoVentana);
    }
    if (CentrarVentanas || siempreCentrada)
        CentrarEnPantalla(ventana);
}

bool VentanaDesplazable(const QWidget *ventana) { return ventana->property("desplazable").toBool(); }

void VentanaAlPrincipio(QWidget *ventana)
{
    if (Desplazador *d = DesplazadorDe(ventana))
        d->IrA(QPoint(0, 0));
}

QWidget *AreaCliente(QWidget *ventana)
{
    Desplazador *d = DesplazadorDe(ventana);
    return d ? d->Area() : ventana;
}

QPoint DesplazamientoVentana(const QWidget *ventana)
{
    const Desplazador *d = DesplazadorDe(ventana);
    return d ? d->Desplazamiento() : QPoint(0, 0);
}

QRect ZonaVisible(QWidget *ventana)
{
    Desplazador *d = DesplazadorDe(ventana);
    if (!d)
        return QRect(QPoint(0, 0), ventana->size());
    d->IrA(d->Desplazamiento());  // bars laid out for the window's present size
    return d->Visible();
}

void MostrarZona(QWidget *ventana, const QRect &zona)
{
    Desplazador *d = DesplazadorDe(ventana);
    if (!d || zona.isEmpty())
        return;
    d->IrA(d->Desplazamiento());  // bars laid out for the window's present size
    const QRect vista = d->Visible();
    // Along each direction: as little as brings the zone in, its start first when it does not fit.
    auto eje = [](int inicio, int fin, int vistaInicio, int vistaLargo) {
        if (fin - inicio + 1 > vistaLargo || inicio < vistaInicio)
            return inicio;
        if (fin > vistaInicio + vistaLargo - 1)
            return fin - vistaLargo + 1;
        return vistaInicio;
    };
    d->IrA(QPoint(eje(zona.left(), zona.right(), vista.x(), vista.width()),
                  eje(zona.top(), zona.bottom(), vista.y(), vista.height())));
}

void MostrarControl(QWidget *control, int alto)
{
    if (!control)
        return;
    QWidget *ventana = control->window();
    QWidget *area = AreaCliente(ventana);
    if (area == ventana || !area->isAncestorOf(control))
        return;
    const QSize tam(control->width(), alto >= 0 ? alto : control->height());
    MostrarZona(ventana, QRect(control->mapTo(area, QPoint(0, 0)), tam));
}

void MostrarAlPrincipio(QWidget *ventana)
{
    if (!ventana)
        return;
    VentanaAlPrincipio(ventana);
    ventana->show();
}

namespace {
// A mark the windows set on a control as a dynamic property (setProperty("panel", true)): looked up
// among the control's dynamic properties only, without a search of its class's declared ones.
QVariant Marca(const QObject *o, const char *nombre)
{
    return o->dynamicPropertyNames().contains(nombre) ? o->property(nombre) : QVariant();
}

// Moves `barra` back to its start whenever `modelo` is emptied. The bar is the connections' context:
// a view being destroyed loses its bars before its model, whose own clearing then reaches nothing.
void BarraAlPrincipioAlVaciar(QAbstractItemModel *modelo, QScrollBar *barra)
{
    auto principio = [barra] { barra->setValue(barra->minimum()); };
    QObject::connect(modelo, &QAbstractItemModel::modelReset, barra, principio);
    QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, barra,
                     [modelo, principio](const QModelIndex &padre, int, int) {
                         if (!padre.isValid() && modelo->rowCount() == 0)
                             principio();
                     });
}
} // namespace

void ListaArribaAlVaciar(QAbstractItemView *vista)
{
    QAbstractItemModel *modelo = vista ? vista->model() : nullptr;
    if (!modelo || Marca(vista, "arribaAlVaciar").value<QObject *>() == modelo)
        return;
    vista->setProperty("arribaAlVaciar", QVariant::fromValue<QObject *>(modelo));
    // The bars move as soon as the old contents are gone, before the new ones are laid out: the new
    // contents are then laid out from the top, and a row made current later scrolls itself into view.
    BarraAlPrincipioAlVaciar(modelo, vista->verticalScrollBar());
    BarraAlPrincipioAlVaciar(modelo, vista->horizontalScrollBar());
}

int AnchoJuntoABarra(QWidget *ventana) { return AreaCliente(ventana)->width(); }

void FilaActualALaVista(QAbstractItemView *vista)
{
    if (!vista || !vista->selectionModel())
        return;
    QObject::connect(vista->selectionModel(), &QItemSelectionModel::currentChanged, vista,
                     [vista](const QModelIndex &actual) {
                         QWidget *ventana = vista->window();
                         QWidget *area = AreaCliente(ventana);
                         if (!actual.isValid() || area == ventana || !area->isAncestorOf(vista))
                             return;
                         // The list first brings the row into its own view, then the window shows
                         // that part of the list.
                         vista->scrollTo(actual);
                         const QRect fila = vista->visualRect(actual) & vista->viewport()->rect();
                         if (fila.isEmpty())
                             return;
                         MostrarZona(ventana, QRect(vista->viewport()->mapTo(area, fila.topLeft()), fila.size()));
                     });
}

void RestilarPorClase(QWidget *ventana, const EstiloPorClase &e)
{
    const auto hijos = ventana->findChildren<QWidget *>();
    for (QWidget *w : hijos) {
        if (auto *vista = qobject_cast<QAbstractItemView *>(w))
            ListaArribaAlVaciar(vista);
        if (Marca(w, "sinEstilo").toBool())
            continue;
        if (auto *b = qobject_cast<BotonDegradado *>(w)) {
            EstiloBotonDegradado(b, e.altoBotonesDegradado);
            continue;
        }
        if (Marca(w, "cajaPintura").toBool())
            Aplicar(w, e.cajasPintura);
        else if (Marca(w, "panel").toBool())
            Aplicar(w, e.paneles);
        else if (qobject_cast<QLabel *>(w))
            Aplicar(w, e.etiquetas);
        else if (qobject_cast<QPushButton *>(w))
            Aplicar(w, e.botones);
        else if (qobject_cast<QToolButton *>(w))
            Aplicar(w, e.botonesBit);
        else if (qobject_cast<QListView *>(w))
            Aplicar(w, Marca(w, "listaMarcas").toBool() ? e.listasMarcas : e.listas);
        else if (qobject_cast<QTableView *>(w))
            Aplicar(w, e.rejillas);
        else if (qobject_cast<QTreeView *>(w))
            Aplicar(w, e.arboles);
        else if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
            Aplicar(w, e.memos);
        else if (qstrcmp(w->metaObject()->className(), "QFrame") == 0)
            Aplicar(w, e.paneles);
    }
}

void EstiloBotonDegradado(BotonDegradado *b, int alto)
{
    using C = BotonDegradado::Cuerpo;
    const QColor claro = ColorDesdeBGR(0x00EFE6D2), medio = ColorDesdeBGR(0x00F1B061),
                 oscuro = ColorDesdeBGR(0x00C87511);
    b->PonerCuerpo(BotonDegradado::Estado::Pulsado, C{{claro, medio}, {claro, medio}, 100});
    b->PonerCuerpo(BotonDegradado::Estado::Encima, C{{oscuro, claro}, {oscuro, claro}, 0});
    b->PonerCuerpo(BotonDegradado::Estado::Normal, C{{medio, claro}, {medio, claro}, 0});
    b->PonerRadio(4, 4);
    b->PonerSombra(ColorDesdeBGR(0x00C8C8C8), QPoint(1, 1), 1);
    QFont f = FuentePuntos(QStringLiteral("Arial"), 8, b->font().bold());
    b->setFont(f);
    b->setCursor(Qt::PointingHandCursor);
    if (alto > 0)
        b->resize(b->width(), alto);
}

void PonerRetardoAyudas(int ms)
{
    InstalarEstilo();
    retardoAyudas = std::max(0, ms);
}

int RetardoAyudas()
{
    return qApp ? QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) : retardoAyudas;
}

namespace {
void ActualizarAyuda(QWidget *w)
{
    const QString t = w->property("ayuda").toString();
    const bool activa = !w->property("ayudaApagada").toBool();
    if (!activa || t.isEmpty()) {
        w->setToolTip(QString());
        return;
    }
    QString plano = t;
    plano.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plano.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (plano.endsWith(QLatin1Char('\n')))
        plano.chop(1);
    // A hint breaks its lines only where its text does and keeps its blanks, as it is written.
    w->setToolTip(QStringLiteral("<p style=\"white-space:pre\">") +
                  plano.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("</p>"));
}
} // namespace

void PonerAyuda(QWidget *w, const QString &texto)
{
    w->setProperty("ayuda", texto);
    ActualizarAyuda(w);
}

QString Ayuda(const QWidget *w) { return w->property("ayuda").toString(); }

void MostrarAyuda(QWidget *w, bool mostrar)
{
    w->setProperty("ayudaApagada", !mostrar);
    ActualizarAyuda(w);
}

bool AyudaActiva(const QWidget *w) { return !w->property("ayudaApagada").toBool(); }
