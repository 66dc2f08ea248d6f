#include "lista_imagenes.h"

#include "lienzo.h"

#include <QPainter>

QImage ListaImagenes::Ajustada(const QImage &imagen) const
{
    QImage a = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (tam_.isValid() && a.size() != tam_)
        a = a.scaled(tam_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return a;
}

void ListaImagenes::Anadir(const QImage &imagen) { imagenes_.push_back(Ajustada(imagen)); }

void ListaImagenes::Reemplazar(int i, const QImage &imagen)
{
    if (i >= 0 && i < Cuenta())
        imagenes_[i] = Ajustada(imagen);
}

QImage ListaImagenes::Imagen(int i) const
{
    if (i >= 0 && i < Cuenta())
        return imagenes_[i];
    QImage vacia(tam_.isValid() ? tam_ : QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    vacia.fill(Qt::transparent);
    return vacia;
}

void ListaImagenes::Dibujar(QPainter &p, int x, int y, int i) const
{
    if (i >= 0 && i < Cuenta())
        p.drawImage(x, y, imagenes_[i]);
}

void ListaImagenes::Dibujar(Lienzo &l, int x, int y, int i) const
{
    if (i >= 0 && i < Cuenta())
        l.Dibujar(x, y, imagenes_[i]);
}

bool ListaImagenes::CargarSerie(const QString &patron, int n, int digitos)
{
    bool todas = true;
    for (int i = 0; i < n; ++i) {
        QImage img(patron.arg(i, digitos, 10, QLatin1Char('0')));
        if (img.isNull()) {
            todas = false;
            img = QImage(tam_.isValid() ? tam_ : QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
        }
        Anadir(img);
    }
    return todas;
}
