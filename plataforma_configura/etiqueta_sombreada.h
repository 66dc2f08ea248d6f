#pragma once
// A label whose text carries a soft shadow below and to the right.
#include <QColor>
#include <QLabel>

class EtiquetaSombreada : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaSombreada(QWidget *padre = nullptr);
    void setColor(const QColor &c);          // colour of the text
    QColor color() const { return color_; }
    void setColorSombra(const QColor &c) { sombra_ = c; update(); }
    void setDesplazamiento(int d) { desplazamiento_ = d; update(); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor color_ = Qt::black;
    QColor sombra_ = QColor(128, 128, 128, 160);
    int desplazamiento_ = 2;
};
