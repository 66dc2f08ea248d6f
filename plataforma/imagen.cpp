/*
 * Implements the picture widget: each change goes into the Lienzo and requests a repaint, and
 * paintEvent draws either the canvas's pending recipe or its image, masked and stretched as set.
 * Mouse handlers pass each event on as a signal and emit pulsada for a left click.
 */
#include "imagen.h"

#include <QMouseEvent>
#include <QPainter>

Imagen::Imagen(QWidget *padre) : QWidget(padre)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void Imagen::PonerImagen(const QImage &imagen)
{
    lienzo_.PonerImagen(imagen);
    update();
}

void Imagen::PonerImagen(QImage &&imagen)
{
    lienzo_.PonerImagen(std::move(imagen));
    update();
}

void Imagen::Vaciar()
{
    lienzo_.PonerImagen(QImage());
    update();
}

Lienzo &Imagen::Canvas()
{
    // The canvas is made only once the widget has a non-empty size; before that the returned
    // canvas stays null.
    if (lienzo_.Nulo() && width() > 0 && height() > 0)
        lienzo_.Redimensionar(size());
    return lienzo_;
}

void Imagen::PonerEstirar(bool e)
{
    estirar_ = e;
    update();
}

void Imagen::PonerTransparente(bool t)
{
    transparente_ = t;
    update();
}

void Imagen::paintEvent(QPaintEvent *)
{
    if (lienzo_.Nulo())
        return;
    QPainter p(this);
    // The recipe is painted directly only when no mask or stretch applies; both of those work on
    // the image from Imagen().
    if (lienzo_.Pendiente() && !transparente_ && !estirar_) {
        lienzo_.Pintar(p);
        return;
    }
    const QImage &img = lienzo_.Imagen();
    const QImage *mostrar = &img;
    if (transparente_ && img.height() > 0) {
        // Pictures loaded without transparency: the bottom-left pixel's colour is the see-through one.
        // The masked copy is made once per picture (a drawing on the picture changes its key).
        const QRgb fondo = img.pixel(0, img.height() - 1);
        // Only a fully opaque key colour is masked; otherwise the picture is drawn as it is.
        if (qAlpha(fondo) == 255) {
            // The masked copy is rebuilt when the picture's cacheKey differs from the stored one,
            // as after a new picture or a drawing on it.
            if (claveMascara_ != img.cacheKey() || conMascara_.isNull()) {
                conMascara_ = img.convertToFormat(QImage::Format_ARGB32);
                for (int y = 0; y < conMascara_.height(); ++y) {
                    auto *l = reinterpret_cast<QRgb *>(conMascara_.scanLine(y));
                    for (int x = 0; x < conMascara_.width(); ++x)
                        if (l[x] == fondo)
                            l[x] = qRgba(0, 0, 0, 0);
                }
                claveMascara_ = img.cacheKey();
            }
            mostrar = &conMascara_;
        }
    }
    if (estirar_)
        p.drawImage(rect(), *mostrar);
    else
        p.drawImage(0, 0, *mostrar);
}

void Imagen::mouseMoveEvent(QMouseEvent *e)
{
    emit ratonMovido(e);
    QWidget::mouseMoveEvent(e);
}

void Imagen::mousePressEvent(QMouseEvent *e)
{
    // Every button is reported through ratonPulsado, but only a left press can later become
    // pulsada.
    if (e->button() == Qt::LeftButton)
        pulsando_ = true;
    emit ratonPulsado(e);
}

void Imagen::mouseReleaseEvent(QMouseEvent *e)
{
    emit ratonSoltado(e);
    if (e->button() == Qt::LeftButton && pulsando_) {
        pulsando_ = false;
        if (rect().contains(e->position().toPoint()))
            emit pulsada();
    }
}
