/*
 * Keeps a picture in a premultiplied ARGB32 QImage that is made lazily. Redimensionar records only
 * a size, a background colour and the PintarOpaco drawings. Hacer turns that recipe into the image
 * when a reader or any other drawing call first needs pixels. Each drawing method calls Hacer,
 * then opens a QPainter on the image with the pen, brush, font and text colour kept by the Poner
 * and Sin methods.
 */
#include "lienzo.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

Lienzo::Lienzo(QSize tam, ColorLienzo fondo) { Redimensionar(tam, fondo); }

void Lienzo::Redimensionar(QSize tam, ColorLienzo fondo)
{
    img_ = QImage();
    pinturas_.clear();
    // Negative sides are clamped to zero, so QSize(-5, 10) becomes (0, 10), which is empty and
    // leaves no recipe.
    tamPendiente_ = tam.expandedTo(QSize(0, 0));
    fondoPendiente_ = fondo.c;
    // An empty size gives no picture, as an empty QImage is null.
    pendiente_ = !tamPendiente_.isEmpty();
}

void Lienzo::PonerImagen(const QImage &imagen)
{
    pendiente_ = false;
    pinturas_.clear();
    // Any waiting recipe and its drawings are dropped, and the picture is kept in the same
    // premultiplied format that Hacer makes.
    img_ = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Lienzo::PonerImagen(QImage &&imagen)
{
    pendiente_ = false;
    pinturas_.clear();
    img_ = std::move(imagen).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// This is const because the const readers Imagen and ColorPixel also make the picture; the members
// it changes are mutable.
void Lienzo::Hacer() const
{
    if (!pendiente_)
        return;
    pendiente_ = false;
    img_ = QImage(tamPendiente_, QImage::Format_ARGB32_Premultiplied);
    img_.fill(fondoPendiente_);
    if (!pinturas_.empty()) {
        QPainter p(&img_);
        for (const auto &pintura : pinturas_)
            pintura(p);
    }
    // Once applied, the recipe is gone, so Pintar and later calls use img_ itself.
    pinturas_.clear();
}

const QImage &Lienzo::Imagen() const
{
    Hacer();
    return img_;
}

QImage &Lienzo::Imagen()
{
    Hacer();
    return img_;
}

void Lienzo::PintarOpaco(std::function<void(QPainter &)> pintura)
{
    // While the picture waits, the drawing is queued and runs later in Hacer or Pintar; with no
    // picture at all it is dropped.
    if (pendiente_) {
        pinturas_.push_back(std::move(pintura));
        return;
    }
    if (img_.isNull())
        return;
    QPainter p(&img_);
    pintura(p);
}

void Lienzo::PonerPluma(ColorLienzo color, int ancho)
{
    // A width of 0 or less becomes 1.
    pluma_ = QPen(color.c, std::max(1, ancho));
    pluma_.setJoinStyle(Qt::MiterJoin);
    hayPluma_ = true;
}

void Lienzo::SinPluma() { hayPluma_ = false; }

void Lienzo::PonerPincel(ColorLienzo color)
{
    pincel_ = color.c;
    hayPincel_ = true;
}

void Lienzo::SinPincel() { hayPincel_ = false; }
void Lienzo::PonerFuente(const QFont &fuente) { fuente_ = fuente; }
void Lienzo::PonerColorFuente(ColorLienzo color) { colorFuente_ = color.c; }

void Lienzo::Rectangulo(int x1, int y1, int x2, int y2)
{
    Hacer();
    if (img_.isNull() || x2 <= x1 || y2 <= y1)
        return;
    QPainter p(&img_);
    if (hayPincel_)
        p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), pincel_);
    if (hayPluma_) {
        // The outline lies inside the rectangle whatever the pen width.
        int w = pluma_.width();
        // Pass k paints a one-pixel frame inset by k, so a width-3 pen gives three nested frames.
        // The loop stops when the frame would turn over: for x1 = 0 and x2 = 4, only k = 0 and 1
        // are drawn.
        for (int k = 0; k < w && x1 + k <= x2 - 1 - k && y1 + k <= y2 - 1 - k; ++k) {
            QRect r(QPoint(x1 + k, y1 + k), QPoint(x2 - 1 - k, y2 - 1 - k));
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), pluma_.color());
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), pluma_.color());
            p.fillRect(QRect(r.left(), r.top(), 1, r.height()), pluma_.color());
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), pluma_.color());
        }
    }
}

void Lienzo::RellenarRectangulo(int x1, int y1, int x2, int y2)
{
    Hacer();
    if (img_.isNull() || x2 <= x1 || y2 <= y1)
        return;
    QPainter p(&img_);
    // Without a brush, the rectangle is filled white rather than left alone.
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), hayPincel_ ? pincel_ : QColor(Qt::white));
}

void Lienzo::Elipse(int x1, int y1, int x2, int y2)
{
    Hacer();
    if (img_.isNull() || x2 <= x1 || y2 <= y1)
        return;
    QPainter p(&img_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(hayPluma_ ? pluma_ : QPen(Qt::NoPen));
    p.setBrush(hayPincel_ ? QBrush(pincel_) : QBrush(Qt::NoBrush));
    // With a one-pixel pen, drawEllipse covers its rectangle plus one column and row.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Lienzo::Linea(int x1, int y1, int x2, int y2)
{
    Hacer();
    if (img_.isNull() || !hayPluma_ || (x1 == x2 && y1 == y2))
        return;
    QPainter p(&img_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pluma_);
    // Stop one pixel short of the end point along the major axis.
    int dx = x2 - x1, dy = y2 - y1;
    // For (0, 0) to (4, 2): pasos = 4, the end becomes (3, 1.5), rounded to (3, 2). For (0, 0) to
    // (1, 0), the end rounds back to the start and only that point is drawn.
    int pasos = std::max(std::abs(dx), std::abs(dy));
    double fx = x1 + dx * double(pasos - 1) / pasos;
    double fy = y1 + dy * double(pasos - 1) / pasos;
    QPoint fin(int(std::lround(fx)), int(std::lround(fy)));
    if (fin == QPoint(x1, y1))
        p.drawPoint(x1, y1);
    else
        p.drawLine(QPoint(x1, y1), fin);
}

void Lienzo::Pixel(int x, int y, ColorLienzo color)
{
    Hacer();
    // Points outside the picture are ignored; ColorPixel gives an invalid QColor there.
    if (img_.valid(x, y))
        img_.setPixelColor(x, y, color.c);
}

QColor Lienzo::ColorPixel(int x, int y) const
{
    Hacer();
    return img_.valid(x, y) ? img_.pixelColor(x, y) : QColor();
}

void Lienzo::Texto(int x, int y, const QString &texto)
{
    Hacer();
    if (img_.isNull())
        return;
    QPainter p(&img_);
    p.setFont(fuente_);
    QFontMetrics fm(fuente_);
    if (hayPincel_)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(texto), fm.height()), pincel_);
    p.setPen(colorFuente_);
    p.drawText(QPoint(x, y + fm.ascent()), texto);
}

int Lienzo::AnchoTexto(const QString &texto) const { return QFontMetrics(fuente_).horizontalAdvance(texto); }
int Lienzo::AltoTexto(const QString &) const { return QFontMetrics(fuente_).height(); }

void Lienzo::Dibujar(int x, int y, const QImage &imagen)
{
    Hacer();
    if (img_.isNull() || imagen.isNull())
        return;
    QPainter p(&img_);
    p.drawImage(x, y, imagen);
}

void Lienzo::Estirar(int x1, int y1, int x2, int y2, const QImage &imagen)
{
    Hacer();
    if (img_.isNull() || imagen.isNull() || x2 <= x1 || y2 <= y1)
        return;
    QPainter p(&img_);
    p.drawImage(QRect(x1, y1, x2 - x1, y2 - y1), imagen);
}

void Lienzo::Pintar(QPainter &p, int x, int y) const
{
    const int alfa = fondoPendiente_.alpha();
    // Any other background alpha makes the image and draws it.
    if (pendiente_ && (alfa == 0 || alfa == 255)) {
        // The recipe straight onto the painter: a see-through blank adds nothing, an opaque one
        // covers its rectangle, and the opaque drawings go on top, inside the picture's size.
        const QRect r(QPoint(0, 0), tamPendiente_);
        p.save();
        p.translate(x, y);
        // The clip cuts drawings at the picture's edge as the image would. The recipe is not
        // consumed, so each paint replays it.
        p.setClipRect(r, Qt::IntersectClip);
        if (alfa == 255)
            p.fillRect(r, fondoPendiente_);
        for (const auto &pintura : pinturas_)
            pintura(p);
        p.restore();
        return;
    }
    Hacer();
    if (!img_.isNull())
        p.drawImage(x, y, img_);
}
