#pragma once
// A label that reports clicks and the pointer moving over it. Text is plain text.
#include <QLabel>

class Etiqueta : public QLabel {
    Q_OBJECT
public:
    explicit Etiqueta(QWidget *padre = nullptr);
    explicit Etiqueta(const QString &texto, QWidget *padre = nullptr);

    // Background colour (an invalid colour leaves the label see-through) and text colour.
    void PonerFondo(const QColor &color);
    QColor Fondo() const { return fondo_; }
    void PonerColorTexto(const QColor &color);
    QColor ColorTexto() const;

signals:
    void pulsada();
    void ratonMovido(QMouseEvent *e);

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QColor fondo_;
    bool pulsando_ = false;
};
