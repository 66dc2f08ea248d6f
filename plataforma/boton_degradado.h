#pragma once
// The gradient button of the browser's windows: a rounded body filled with two vertical
// gradients (the first covering the top part of the body, the second the rest), with one body
// for each state (normal, pointer over it, pressed), a centred text with a blurred shadow and an
// optional drop-down arrow part at the right edge with its own click signal.
#include <QAbstractButton>
#include <QColor>
#include <QPoint>

class BotonDegradado : public QAbstractButton {
    Q_OBJECT
public:
    struct Gradiente {
        QColor inicio, fin;  // top and bottom colours
    };
    struct Cuerpo {
        Gradiente g1, g2;
        int porcentajeG1 = 0;  // share of the height covered by g1, 0..100, from the top
    };
    enum class Estado { Normal, Encima, Pulsado };

    explicit BotonDegradado(QWidget *padre = nullptr);
    explicit BotonDegradado(const QString &texto, QWidget *padre = nullptr);

    void PonerCuerpo(Estado estado, const Cuerpo &cuerpo);
    const Cuerpo &CuerpoDe(Estado estado) const;
    void PonerRadio(int rx, int ry);
    int RadioX() const { return radioX_; }
    int RadioY() const { return radioY_; }
    void PonerSombra(const QColor &color, QPoint desplazamiento, int radioDifuminado);
    QColor ColorSombra() const { return colorSombra_; }
    QPoint DesplazamientoSombra() const { return despSombra_; }
    int RadioSombra() const { return radioSombra_; }
    void PonerColorTexto(const QColor &c);
    QColor ColorTexto() const { return colorTexto_; }

    // The drop-down arrow part: `ancho` pixels at the right edge. A click there emits
    // flechaPulsada() instead of clicked().
    void PonerFlecha(bool conFlecha, int ancho = 16);
    bool TieneFlecha() const { return flecha_; }
    int AnchoFlecha() const { return anchoFlecha_; }

    // The body being shown.
    Estado EstadoActual() const;

    QSize sizeHint() const override;

signals:
    void flechaPulsada();

protected:
    void paintEvent(QPaintEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool EnFlecha(const QPoint &p) const;
    Cuerpo cuerpos_[3];
    int radioX_ = 4, radioY_ = 4;
    QColor colorSombra_{200, 200, 200};
    QPoint despSombra_{1, 1};
    int radioSombra_ = 1;
    QColor colorTexto_{Qt::black};
    bool flecha_ = false;
    int anchoFlecha_ = 16;
    bool encima_ = false;
    bool pulsandoFlecha_ = false;
};
