#pragma once
// An image list: pictures of one size kept in order, drawn by index. A picture loaded from a file
// with CargarSerie is decoded when it is first asked for or drawn.
#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

class Lienzo;
class QPainter;

class ListaImagenes {
public:
    explicit ListaImagenes(QSize tam = QSize()) : tam_(tam) {}

    QSize Tam() const { return tam_; }
    int Cuenta() const { return static_cast<int>(imagenes_.size()); }
    // Adds a picture; one of another size is scaled to the list's size.
    void Anadir(const QImage &imagen);
    void Reemplazar(int i, const QImage &imagen);
    void Vaciar()
    {
        imagenes_.clear();
        rutas_.clear();
    }
    // Picture i; a transparent picture of the list's size when i is out of range.
    QImage Imagen(int i) const;
    void Dibujar(QPainter &p, int x, int y, int i) const;
    void Dibujar(Lienzo &l, int x, int y, int i) const;
    // Loads `n` pictures whose paths are `patron` with %1 replaced by 0 .. n-1, written with at
    // least `digitos` digits. A missing picture is kept as a transparent one. False when any is missing.
    bool CargarSerie(const QString &patron, int n, int digitos = 1);

private:
    QImage Ajustada(const QImage &imagen) const;
    // Picture i (0 <= i < Cuenta()), decoded first when it is still only a path.
    const QImage &Decodificada(int i) const;
    QSize tam_;
    mutable QVector<QImage> imagenes_;
    mutable QVector<QString> rutas_;  // per picture, its file while not yet decoded (else empty)
};
