#pragma once
// An image control: a widget that shows a picture, kept on a persistent canvas that can be drawn on.
// - PonerImagen loads a picture; Estirar stretches it over the control, otherwise it sits at the top-left.
// - Transparente leaves out the pixels of the colour of the picture's bottom-left pixel (for pictures
//   without an alpha channel).
// - Drawing: Canvas() gives the canvas, made the size of the control when it has none yet; call update()
//   after drawing. A canvas that is still a recipe (lienzo.h) is painted from it until it is read
//   or drawn on otherwise.
// - Signals for a click and for the pointer moving over, pressed on or released on the control.
#include "lienzo.h"

#include <QWidget>

class Imagen : public QWidget {
    Q_OBJECT
public:
    explicit Imagen(QWidget *padre = nullptr);

    void PonerImagen(const QImage &imagen);
    void PonerImagen(QImage &&imagen);
    const QImage &ImagenActual() const { return lienzo_.Imagen(); }
    bool TieneImagen() const { return !lienzo_.Nulo(); }
    // The picture is still a recipe, painted from it (lienzo.h).
    bool ImagenPendiente() const { return lienzo_.Pendiente(); }
    void Vaciar();
    Lienzo &Canvas();
    void PonerEstirar(bool e);
    bool Estirar() const { return estirar_; }
    void PonerTransparente(bool t);
    bool Transparente() const { return transparente_; }

signals:
    void pulsada();
    void ratonMovido(QMouseEvent *e);
    void ratonPulsado(QMouseEvent *e);
    void ratonSoltado(QMouseEvent *e);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    Lienzo lienzo_;
    bool estirar_ = false;
    bool transparente_ = false;
    bool pulsando_ = false;
    QImage conMascara_;        // the picture with its see-through colour masked, when transparent
    qint64 claveMascara_ = 0;  // cacheKey of the picture it was made from
};
