#include "dibujo.h"

#include "datos.h"
#include "estilo.h"
#include "imagen.h"
#include "lienzo.h"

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

QIcon IconoDiferido(const QString &ruta)
{
    const QSize tam = QImageReader(ruta).size();
    QIcon icono;
    if (tam.isValid())
        icono.addFile(ruta, tam);
    return icono;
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
