#pragma once
// A persistent drawing surface: a picture that keeps what is drawn on it until it is drawn over,
// with the drawing rules the windows are laid out for:
// - text is placed by the top-left corner of its line, and drawn over the brush colour unless the
//   brush is off;
// - rectangles, ellipses and lines leave out their last column and row (a rectangle (x1, y1, x2, y2)
//   covers x1 .. x2-1 and y1 .. y2-1; a line ends one pixel before its end point);
// - colours may be given as $00BBGGRR values (0x00BBGGRR), as QColor or as Qt::GlobalColor.
// Widgets that own a Lienzo paint its picture in their paintEvent (see Pintar).
//
// A new blank picture (Redimensionar) and what PintarOpaco draws on it are kept as a recipe until
// the picture is read or drawn on otherwise: until then the canvas takes no memory and Pintar paints
// the recipe straight onto the widget, with the same pixels the made picture would give.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// A colour for the canvas. An integer is read as $00BBGGRR.
struct ColorLienzo {
    QColor c;
    ColorLienzo(const QColor &q) : c(q) {}
    ColorLienzo(Qt::GlobalColor g) : c(g) {}
    ColorLienzo(std::uint32_t bgr)
        : c(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF))
    {
    }
    ColorLienzo(int bgr) : ColorLienzo(static_cast<std::uint32_t>(bgr)) {}
    operator QColor() const { return c; }
};

class Lienzo {
public:
    Lienzo() = default;
    explicit Lienzo(QSize tam, ColorLienzo fondo = Qt::white);

    // A new blank picture of the size, filled with the colour (made when first read or drawn on).
    void Redimensionar(QSize tam, ColorLienzo fondo = Qt::white);
    // Replaces the picture (the drawing state stays). A picture handed over is converted in place.
    void PonerImagen(const QImage &imagen);
    void PonerImagen(QImage &&imagen);
    int Ancho() const { return Tam().width(); }
    int Alto() const { return Tam().height(); }
    QSize Tam() const { return pendiente_ ? tamPendiente_ : img_.size(); }
    // No picture at all (neither made nor waiting to be made).
    bool Nulo() const { return !pendiente_ && img_.isNull(); }
    // The picture is still a recipe: a blank picture and what PintarOpaco drew on it.
    bool Pendiente() const { return pendiente_; }
    // The picture, made first when it is still a recipe.
    const QImage &Imagen() const;
    QImage &Imagen();

    // Draws with `pintura` on the picture. The drawing must give the same pixels whatever lies
    // under it and on any painting device (opaque colours and opaque pictures, no antialiasing):
    // then it may wait, with the blank picture, until the picture is read or painted.
    void PintarOpaco(std::function<void(QPainter &)> pintura);

    // Drawing state.
    void PonerPluma(ColorLienzo color, int ancho = 1);
    void SinPluma();
    void PonerPincel(ColorLienzo color);
    void SinPincel();  // shapes are not filled and text has no background
    void PonerFuente(const QFont &fuente);
    void PonerColorFuente(ColorLienzo color);
    const QFont &Fuente() const { return fuente_; }
    QColor ColorPluma() const { return pluma_.color(); }
    QColor ColorPincel() const { return pincel_; }
    bool HayPincel() const { return hayPincel_; }

    // Drawing.
    void Rectangulo(int x1, int y1, int x2, int y2);          // outline with the pen, inside with the brush
    void RellenarRectangulo(int x1, int y1, int x2, int y2);  // brush only
    void Elipse(int x1, int y1, int x2, int y2);
    void Linea(int x1, int y1, int x2, int y2);
    void Pixel(int x, int y, ColorLienzo color);
    QColor ColorPixel(int x, int y) const;
    void Texto(int x, int y, const QString &texto);
    int AnchoTexto(const QString &texto) const;
    int AltoTexto(const QString &texto) const;
    void Dibujar(int x, int y, const QImage &imagen);
    // Stretches the picture into the rectangle x1 .. x2-1, y1 .. y2-1.
    void Estirar(int x1, int y1, int x2, int y2, const QImage &imagen);

    // Paints the picture with its top-left corner at (x, y) of a widget's painter.
    void Pintar(QPainter &p, int x = 0, int y = 0) const;

private:
    // Makes the picture from its recipe.
    void Hacer() const;

    mutable QImage img_;
    mutable bool pendiente_ = false;
    QSize tamPendiente_;
    QColor fondoPendiente_;
    mutable std::vector<std::function<void(QPainter &)>> pinturas_;
    QPen pluma_{QColor(Qt::black), 1};
    bool hayPluma_ = true;
    QColor pincel_{Qt::white};
    bool hayPincel_ = true;
    QFont fuente_;
    QColor colorFuente_{Qt::black};
};
