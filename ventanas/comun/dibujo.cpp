#include "dibujo.h"

#include "datos.h"
#include "estilo.h"
#include "imagen.h"
#include "lienzo.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace {
// Every pixel of the picture is opaque.
bool Opaca(const QImage &dibujo)
{
    if (!dibujo.hasAlphaChannel())
        return true;
    const QImage a = dibujo.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y) {
        const auto *linea = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (qAlpha(linea[x]) != 255)
                return false;
    }
    return true;
}
} // namespace

namespace {
// An icon that knows only its file and its picture's size until it is first drawn or asked for a
// pixmap; then the file is read into an ordinary icon that answers from there on. Its sizes are
// those of an icon holding the one picture.
class MotorIconoDiferido : public QIconEngine {
public:
    MotorIconoDiferido(const QString &ruta, QSize tam) : ruta_(ruta), tam_(tam) {}

    QIconEngine *clone() const override { return new MotorIconoDiferido(*this); }
    QString key() const override { return QStringLiteral("IconoDiferido"); }
    bool isNull() override { return false; }

    // The picture's size, scaled down to fit `tam` keeping its proportions when larger.
    QSize actualSize(const QSize &tam, QIcon::Mode, QIcon::State) override
    {
        QSize real = tam_;
        if (real.width() > tam.width() || real.height() > tam.height())
            real.scale(tam, Qt::KeepAspectRatio);
        return real;
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        return Hecho().availableSizes(modo, estado);
    }
    QPixmap pixmap(const QSize &tam, QIcon::Mode modo, QIcon::State estado) override
    {
        return Hecho().pixmap(tam, 1.0, modo, estado);
    }
    QPixmap scaledPixmap(const QSize &tam, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return Hecho().pixmap(tam / escala, escala, modo, estado);
    }
    // The pixmap of the rectangle's size stretched over it, as an icon of pictures paints.
    void paint(QPainter *p, const QRect &r, QIcon::Mode modo, QIcon::State estado) override
    {
        const qreal escala = p->device() ? p->device()->devicePixelRatio() : qApp->devicePixelRatio();
        p->drawPixmap(r, Hecho().pixmap(r.size(), escala, modo, estado));
    }

private:
    const QIcon &Hecho()
    {
        if (hecho_.isNull())
            hecho_.addFile(ruta_, tam_);
        return hecho_;
    }

    QString ruta_;
    QSize tam_;
    QIcon hecho_;
};
} // namespace

QIcon IconoDiferido(const QString &ruta)
{
    const QSize tam = QImageReader(ruta).size();
    if (!tam.isValid() || tam.isEmpty())
        return QIcon();
    return QIcon(new MotorIconoDiferido(ruta, tam));
}

void PintarMosaico(Lienzo &lienzo, const QImage &dibujo)
{
    const int w = dibujo.width(), h = dibujo.height();
    if (w <= 0 || h <= 0 || lienzo.Nulo())
        return;
    const QSize tam = lienzo.Tam();
    auto teselas = [dibujo, tam, w, h](QPainter &p) {
        for (int y = 0; y < tam.height(); y += h)
            for (int x = 0; x < tam.width(); x += w)
                p.drawImage(x, y, dibujo);
    };
    if (!Opaca(dibujo)) {
        QPainter p(&lienzo.Imagen());
        teselas(p);
        return;
    }
    // An opaque picture covers the whole canvas, whatever was on it: the tiles wait on a blank
    // canvas until the picture is read or painted.
    lienzo.Redimensionar(tam, Qt::black);
    lienzo.PintarOpaco(teselas);
}

void PintarMosaico(Imagen *control, const QImage &dibujo)
{
    Lienzo &l = control->Canvas();
    if (l.Tam() != control->size())
        l.Redimensionar(control->size(), Qt::black);
    PintarMosaico(l, dibujo);
    control->update();
}

void CrearMarco(QWidget *padre, Imagen *&arriba, Imagen *&izquierda, Imagen *&derecha)
{
    constexpr int alto = 33, ancho = 16;
    arriba = new Imagen(padre);
    arriba->setGeometry(0, 0, AnchoVentana, alto);
    izquierda = new Imagen(padre);
    izquierda->setGeometry(0, alto, ancho, AltoVentana - alto);
    derecha = new Imagen(padre);
    derecha->setGeometry(AnchoVentana - ancho, alto, ancho, AltoVentana - alto);
}

void AjustarMarco(Imagen *arriba, Imagen *izquierda, Imagen *derecha)
{
    arriba->setGeometry(0, 0, AnchoVentana, 33);
    izquierda->setGeometry(0, izquierda->y(), izquierda->width(), AltoVentana);
    derecha->setGeometry(AnchoVentana - derecha->width(), derecha->y(), derecha->width(), AltoVentana);
}

void PintarMarco(Imagen *arriba, Imagen *izquierda, const QImage &dibujoIzquierda, Imagen *derecha,
                 const QImage &dibujoDerecha)
{
    arriba->PonerImagen(*BmpMarcoAr);
    PintarMosaico(izquierda, dibujoIzquierda);
    PintarMosaico(derecha, dibujoDerecha);
}

namespace {
template <class Linea>
void Recorrer(const QRect &r, const QColor &inicio, const QColor &fin, Linea linea)
{
    const int top = r.top(), bottom = r.top() + r.height();
    const int alto = bottom - top;
    if (alto <= 0)
        return;
    for (int y = top; y < bottom; ++y) {
        const int i = y - top;
        auto canal = [&](int a, int b) {
            return static_cast<int>(a + std::nearbyint(double(i) * (b - a) / alto));
        };
        linea(y, QColor(canal(inicio.red(), fin.red()), canal(inicio.green(), fin.green()),
                        canal(inicio.blue(), fin.blue())));
    }
}
} // namespace

void Degradado(Lienzo &lienzo, const QRect &r, const QColor &inicio, const QColor &fin)
{
    if (lienzo.Nulo())
        return;
    if (inicio.alpha() == 255 && fin.alpha() == 255) {
        // Opaque lines: they may wait with a canvas that is still a recipe.
        lienzo.PintarOpaco([r, inicio, fin](QPainter &p) { Degradado(p, r, inicio, fin); });
        return;
    }
    QPainter p(&lienzo.Imagen());
    Degradado(p, r, inicio, fin);
}

void Degradado(QPainter &p, const QRect &r, const QColor &inicio, const QColor &fin)
{
    Recorrer(r, inicio, fin, [&](int y, const QColor &c) {
        p.fillRect(QRect(r.left(), y, r.width(), 1), c);
    });
}
