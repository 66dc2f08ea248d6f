/*
 * Keeps pictures of one size in two parallel vectors: the picture and, while it is still
 * undecoded, its file path. Anadir and Reemplazar store pictures through Ajustada. CargarSerie
 * checks each file and stores only its path beside a null picture. Decodificada, reached through
 * Imagen and both Dibujar, reads that file once and forgets the path.
 */
#include "lista_imagenes.h"

#include "lienzo.h"

#include <QImageReader>
#include <QPainter>

namespace {
// A see-through picture of the list's size (1 x 1 for a list without one).
QImage Transparente(QSize tam)
{
    QImage vacia(tam.isValid() ? tam : QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    vacia.fill(Qt::transparent);
    return vacia;
}
} // namespace

QImage ListaImagenes::Ajustada(const QImage &imagen) const
{
    QImage a = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Without a valid list size, a picture keeps its own size. Otherwise it is scaled ignoring the
    // aspect ratio, so a 32 x 16 picture is squeezed into 16 x 16.
    if (tam_.isValid() && a.size() != tam_)
        a = a.scaled(tam_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return a;
}

void ListaImagenes::Anadir(const QImage &imagen)
{
    imagenes_.push_back(Ajustada(imagen));
    rutas_.push_back(QString());
}

void ListaImagenes::Reemplazar(int i, const QImage &imagen)
{
    if (i >= 0 && i < Cuenta()) {
        imagenes_[i] = Ajustada(imagen);
        rutas_[i].clear();
    }
}

const QImage &ListaImagenes::Decodificada(int i) const
{
    if (!rutas_[i].isEmpty()) {
        const QImage img(rutas_[i]);
        // A file that fails to decode becomes transparent, and the path is cleared either way, so
        // each file is read at most once.
        imagenes_[i] = img.isNull() ? Transparente(tam_) : Ajustada(img);
        rutas_[i].clear();
    }
    return imagenes_[i];
}

QImage ListaImagenes::Imagen(int i) const
{
    if (i >= 0 && i < Cuenta())
        return Decodificada(i);
    return Transparente(tam_);
}

void ListaImagenes::Dibujar(QPainter &p, int x, int y, int i) const
{
    if (i >= 0 && i < Cuenta())
        p.drawImage(x, y, Decodificada(i));
}

void ListaImagenes::Dibujar(Lienzo &l, int x, int y, int i) const
{
    if (i >= 0 && i < Cuenta())
        l.Dibujar(x, y, Decodificada(i));
}

bool ListaImagenes::CargarSerie(const QString &patron, int n, int digitos)
{
    bool todas = true;
    for (int i = 0; i < n; ++i) {
        // With patron "img%1.png", i = 7 and digitos = 3, the path is "img007.png".
        const QString ruta = patron.arg(i, digitos, 10, QLatin1Char('0'));
        // Only the picture's header is read now: whether it is there and can be read.
        if (!QImageReader(ruta).canRead()) {
            todas = false;
            Anadir(Transparente(tam_));
            continue;
        }
        imagenes_.push_back(QImage());
        rutas_.push_back(ruta);
    }
    return todas;
}
