/*
 * Draws the label's text itself, twice: first in the shadow colour, shifted desplazamiento_ pixels
 * right and down, then in color_ over the contents rectangle, both with the label's alignment and
 * word wrap.
 */
#include "etiqueta_sombreada.h"

#include <QPainter>

EtiquetaSombreada::EtiquetaSombreada(QWidget *padre) : QLabel(padre)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
}

void EtiquetaSombreada::setColor(const QColor &c)
{
    color_ = c;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
    update();
}

void EtiquetaSombreada::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    const QRect r = contentsRect();
    // Alignment and word wrap are passed on as drawText flags, so the painted text lays out as the
    // label's settings ask.
    const int banderas = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    p.setPen(sombra_);
    p.drawText(r.translated(desplazamiento_, desplazamiento_), banderas, text());
    p.setPen(color_);
    p.drawText(r, banderas, text());
}
