/*
 * Paints a QAbstractButton with a rounded two-gradient body picked by state, a shadowed centred
 * text and an optional arrow strip at the right edge. The enter, leave and mouse events set hover
 * and press flags, EstadoActual turns them into a state, and paintEvent draws that state's body.
 * Presses on the arrow strip never reach the base class, and hitButton excludes the strip, so they
 * raise flechaPulsada and never clicked(). Every setter stores its value and calls update().
 */
#include "boton_degradado.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

// A blurred copy of the text's shape in the shadow colour (box blur of the given radius).
QImage SombraTexto(const QSize &tam, const QFont &fuente, const QString &texto, const QRect &caja,
                   const QColor &color, int radio)
{
    // The text is drawn sharp into a transparent image the size of the button, in the shadow
    // colour and with the same flags as the real text, so the shadow lines up with it.
    QImage mascara(tam, QImage::Format_ARGB32_Premultiplied);
    mascara.fill(Qt::transparent);
    {
        QPainter p(&mascara);
        p.setFont(fuente);
        p.setPen(color);
        p.drawText(caja, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, texto);
    }
    if (radio <= 0)
        return mascara;
    const int w = tam.width(), h = tam.height();
    QImage borrosa(tam, QImage::Format_ARGB32_Premultiplied);
    // Each output pixel averages a lado×lado square, 9 pixels for radio 1. Pixels outside the
    // image are skipped but still counted in n, so the shadow fades toward the edges.
    const int lado = 2 * radio + 1;
    const int n = lado * lado;
    for (int y = 0; y < h; ++y) {
        auto *dst = reinterpret_cast<QRgb *>(borrosa.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int dy = -radio; dy <= radio; ++dy) {
                int yy = y + dy;
                if (yy < 0 || yy >= h)
                    continue;
                const auto *src = reinterpret_cast<const QRgb *>(mascara.constScanLine(yy));
                for (int dx = -radio; dx <= radio; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= w)
                        continue;
                    QRgb c = src[xx];
                    a += qAlpha(c);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            // Dividing premultiplied sums by n keeps each colour no larger than its alpha, so the
            // result stays valid premultiplied ARGB; the whole blur is rebuilt on every paint.
            dst[x] = qRgba(r / n, g / n, b / n, a / n);
        }
    }
    return borrosa;
}

} // namespace

BotonDegradado::BotonDegradado(QWidget *padre) : QAbstractButton(padre)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // Every state starts with the same light grey body and porcentajeG1 0, so only g2 shows until
    // PonerCuerpo changes it.
    const Gradiente claro{QColor(240, 240, 240), QColor(210, 210, 210)};
    for (auto &c : cuerpos_)
        c = Cuerpo{claro, claro, 0};
}

BotonDegradado::BotonDegradado(const QString &texto, QWidget *padre) : BotonDegradado(padre) { setText(texto); }

void BotonDegradado::PonerCuerpo(Estado estado, const Cuerpo &cuerpo)
{
    cuerpos_[static_cast<int>(estado)] = cuerpo;
    update();
}

const BotonDegradado::Cuerpo &BotonDegradado::CuerpoDe(Estado estado) const
{
    return cuerpos_[static_cast<int>(estado)];
}

void BotonDegradado::PonerRadio(int rx, int ry)
{
    radioX_ = rx;
    radioY_ = ry;
    update();
}

void BotonDegradado::PonerSombra(const QColor &color, QPoint desplazamiento, int radioDifuminado)
{
    colorSombra_ = color;
    despSombra_ = desplazamiento;
    radioSombra_ = radioDifuminado;
    update();
}

void BotonDegradado::PonerColorTexto(const QColor &c)
{
    colorTexto_ = c;
    update();
}

void BotonDegradado::PonerFlecha(bool conFlecha, int ancho)
{
    flecha_ = conFlecha;
    anchoFlecha_ = ancho;
    update();
}

BotonDegradado::Estado BotonDegradado::EstadoActual() const
{
    // Pressed wins over hover; a press on the arrow strip shows the pressed body although isDown()
    // stays false.
    if (isDown() || pulsandoFlecha_)
        return Estado::Pulsado;
    if (encima_ && isEnabled())
        return Estado::Encima;
    return Estado::Normal;
}

QSize BotonDegradado::sizeHint() const
{
    QFontMetrics fm(font());
    // 16 pixels of horizontal padding plus the arrow width and 10 of vertical: text 60 wide and 14
    // high with a 16-pixel arrow gives 92×24.
    return {fm.horizontalAdvance(text()) + 16 + (flecha_ ? anchoFlecha_ : 0), fm.height() + 10};
}

bool BotonDegradado::EnFlecha(const QPoint &p) const
{
    return flecha_ && rect().contains(p) && p.x() >= width() - anchoFlecha_;
}

bool BotonDegradado::hitButton(const QPoint &pos) const
{
    // Without this exclusion the base class would treat a press on the arrow as a press of the
    // button.
    return rect().contains(pos) && !EnFlecha(pos);
}

void BotonDegradado::enterEvent(QEnterEvent *e)
{
    encima_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void BotonDegradado::leaveEvent(QEvent *e)
{
    encima_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void BotonDegradado::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && EnFlecha(e->position().toPoint())) {
        pulsandoFlecha_ = true;
        update();
        e->accept();
        return;
    }
    QAbstractButton::mousePressEvent(e);
}

void BotonDegradado::mouseReleaseEvent(QMouseEvent *e)
{
    if (pulsandoFlecha_ && e->button() == Qt::LeftButton) {
        pulsandoFlecha_ = false;
        update();
        e->accept();
        // Releasing off the strip cancels, as with a normal button: only a release still on the
        // arrow emits the signal.
        if (EnFlecha(e->position().toPoint()))
            emit flechaPulsada();
        return;
    }
    QAbstractButton::mouseReleaseEvent(e);
}

void BotonDegradado::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A half-pixel inset puts the 1-pixel border on pixel centres, inside the widget.
    const QRectF caja = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath forma;
    forma.addRoundedRect(caja, radioX_, radioY_);

    const Cuerpo &c = CuerpoDe(EstadoActual());
    const int h = height();
    // The share is clamped to 0..100 and rounded: height 24 at 40 gives h1 10, so g1 fills rows
    // 0..9 and g2 rows 10..23.
    const int h1 = static_cast<int>(std::nearbyint(h * std::clamp(c.porcentajeG1, 0, 100) / 100.0));
    p.save();
    // Both fills are clipped to the rounded shape; restore drops the clip before the border is
    // drawn.
    p.setClipPath(forma);
    if (h1 > 0) {
        QLinearGradient g(0, 0, 0, h1);
        g.setColorAt(0, c.g1.inicio);
        g.setColorAt(1, c.g1.fin);
        p.fillRect(QRect(0, 0, width(), h1), g);
    }
    if (h1 < h) {
        QLinearGradient g(0, h1, 0, h);
        g.setColorAt(0, c.g2.inicio);
        g.setColorAt(1, c.g2.fin);
        p.fillRect(QRect(0, h1, width(), h - h1), g);
    }
    p.restore();
    p.setPen(QPen(QColor(110, 130, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forma);

    QRect zonaTexto = rect();
    if (flecha_) {
        zonaTexto.setRight(width() - anchoFlecha_ - 1);
        const int x = width() - anchoFlecha_;
        p.drawLine(QPointF(x + 0.5, 4), QPointF(x + 0.5, h - 4));
        const double cx = x + anchoFlecha_ / 2.0, cy = h / 2.0;
        QPainterPath flecha;
        flecha.moveTo(cx - 4, cy - 2);
        flecha.lineTo(cx + 4, cy - 2);
        flecha.lineTo(cx, cy + 3);
        flecha.closeSubpath();
        p.fillPath(flecha, isEnabled() ? colorTexto_ : QColor(Qt::gray));
    }

    p.setRenderHint(QPainter::Antialiasing, false);
    // The shadow is drawn only for a valid, not fully transparent colour, offset by despSombra_
    // and before the text so it lies beneath it.
    if (colorSombra_.isValid() && colorSombra_.alpha() > 0) {
        QImage sombra = SombraTexto(size(), font(), text(), zonaTexto, colorSombra_, radioSombra_);
        p.drawImage(despSombra_, sombra);
    }
    p.setFont(font());
    p.setPen(isEnabled() ? colorTexto_ : QColor(Qt::gray));
    p.drawText(zonaTexto, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
}
