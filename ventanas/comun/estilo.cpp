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

// Pixels that one click on a scroll bar's arrow moves the window's controls.
constexpr int PasoDesplazamiento = 8;

// Scroll bars of a window that is smaller than its 1024 x 768 client area: they move every
// control of the window, as a window with automatic scrolling does.
class Desplazador : public QObject {
public:
    explicit Desplazador(QWidget *v) : QObject(v), v_(v)
    {
        h_ = new QScrollBar(Qt::Horizontal, v);
        w_ = new QScrollBar(Qt::Vertical, v);
        for (QScrollBar *b : {h_, w_}) {
            b->setProperty("sinEstilo", true);
            b->setSingleStep(PasoDesplazamiento);
            b->hide();
        }
        connect(h_, &QScrollBar::valueChanged, this, [this](int x) { Mover(x - x_, 0); });
        connect(w_, &QScrollBar::valueChanged, this, [this](int y) { Mover(0, y - y_); });
        v->installEventFilter(this);
    }
    void AlPrincipio()
    {
        if (x_ == 0 && y_ == 0)
            return;
        Desplazar(x_, y_);
        x_ = y_ = 0;
        Colocar();
    }
    // The client area is `ancho` wide (1024 unless the window makes room for the vertical bar).
    void PonerAnchoContenido(int ancho)
    {
        anchoContenido_ = ancho;
        Colocar();
    }
    int Grosor() const { return h_->sizeHint().height(); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == v_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
            Colocar();
        // The wheel over the window (over a control that does not use it) scrolls it up and down,
        // or sideways when only the horizontal bar is there.
        if (o == v_ && e->type() == QEvent::Wheel) {
            QScrollBar *b = w_->isVisible() ? w_ : h_->isVisible() ? h_ : nullptr;
            if (b) {
                QCoreApplication::sendEvent(b, e);
                return true;
            }
        }
        return false;
    }

private:
    // Moves the window's contents by (dx, dy). QWidget::scroll does nothing to a hidden window, so
    // there the controls are moved one by one, as scroll would move them.
    void Desplazar(int dx, int dy)
    {
        if (v_->isVisible()) {
            v_->scroll(dx, dy);
            return;
        }
        for (QObject *o : v_->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow())
                w->move(w->pos() + QPoint(dx, dy));
    }
    void Mover(int dx, int dy)
    {
        x_ += dx;
        y_ += dy;
        Desplazar(-dx, -dy);
        Colocar();
    }
    void Colocar()
    {
        const int grosor = h_->sizeHint().height();
        int ancho = v_->width(), alto = v_->height();
        bool hayH = ancho < anchoContenido_, hayV = alto < AltoVentana;
        // A bar takes room from the other direction.
        if (hayH && !hayV)
            hayV = alto - grosor < AltoVentana;
        if (hayV && !hayH)
            hayH = ancho - grosor < anchoContenido_;
        const int visAncho = ancho - (hayV ? grosor : 0), visAlto = alto - (hayH ? grosor : 0);
        h_->blockSignals(true);
        w_->blockSignals(true);
        h_->setRange(0, hayH ? anchoContenido_ - visAncho : 0);
        h_->setPageStep(std::max(1, visAncho));
        w_->setRange(0, hayV ? AltoVentana - visAlto : 0);
        w_->setPageStep(std::max(1, visAlto));
        h_->blockSignals(false);
        w_->blockSignals(false);
        // When the window grows, the content slides back into the new range.
        const int nx = std::min(x_, h_->maximum()), ny = std::min(y_, w_->maximum());
        if (nx != x_ || ny != y_) {
            Desplazar(x_ - nx, y_ - ny);
            x_ = nx;
            y_ = ny;
        }
        h_->setValue(x_);
        w_->setValue(y_);
        h_->setGeometry(0, alto - grosor, visAncho, grosor);
        w_->setGeometry(ancho - grosor, 0, grosor, visAlto);
        h_->setVisible(hayH);
        w_->setVisible(hayV);
        h_->raise();
        w_->raise();
    }
    QWidget *v_;
    QScrollBar *h_, *w_;
    int x_ = 0, y_ = 0;
    int anchoContenido_ = AnchoVentana;
};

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
        if (!ventana->findChild<QObject *>(QStringLiteral("desplazadorVentana"), Qt::FindDirectChildrenOnly)) {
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
    if (!ventana)
        return;
    // The object of that name is always the window's Desplazador (EstiloVentana).
    if (QObject *d = ventana->findChild<QObject *>(QStringLiteral("desplazadorVentana"), Qt::FindDirectChildrenOnly))
        static_cast<Desplazador *>(d)->AlPrincipio();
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

int AnchoJuntoABarra(QWidget *ventana)
{
    auto *d = static_cast<Desplazador *>(
        ventana->findChild<QObject *>(QStringLiteral("desplazadorVentana"), Qt::FindDirectChildrenOnly));
    if (!VentanaDesplazable(ventana) || !d)
        return AnchoVentana;
    const int ancho = AnchoVentana - d->Grosor();
    d->PonerAnchoContenido(ancho);
    return ancho;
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
