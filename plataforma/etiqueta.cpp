/*
 * Implements a plain-text label that emits ratonMovido for every pointer move over it, with or
 * without a button held because mouse tracking is on, and emits pulsada for a left click.
 */
#include "etiqueta.h"

#include <QMouseEvent>

Etiqueta::Etiqueta(QWidget *padre) : QLabel(padre)
{
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
}

Etiqueta::Etiqueta(const QString &texto, QWidget *padre) : Etiqueta(padre) { setText(texto); }

void Etiqueta::PonerFondo(const QColor &color)
{
    fondo_ = color;
    QPalette pal = palette();
    if (color.isValid())
        pal.setColor(QPalette::Window, color);
    setPalette(pal);
    // Filling is on only for a valid colour; an invalid one leaves the palette's old Window colour
    // in place but unpainted.
    setAutoFillBackground(color.isValid());
}

void Etiqueta::PonerColorTexto(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QColor Etiqueta::ColorTexto() const { return palette().color(QPalette::WindowText); }

void Etiqueta::mouseMoveEvent(QMouseEvent *e)
{
    emit ratonMovido(e);
    QLabel::mouseMoveEvent(e);
}

void Etiqueta::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        pulsando_ = true;
    QLabel::mousePressEvent(e);
}

void Etiqueta::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    // The left press must have started on this label and be released inside its rectangle, so
    // dragging off before releasing cancels the click.
    if (e->button() == Qt::LeftButton && pulsando_) {
        pulsando_ = false;
        if (rect().contains(e->position().toPoint()))
            emit pulsada();
    }
}
