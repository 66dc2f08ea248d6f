#include "controles.h"

#include <QFrame>
#include <QLabel>

namespace controles {

QFrame *Panel(QWidget *padre, int x, int y, int w, int h, bool visible)
{
    auto *p = new QFrame(padre);
    p->setProperty("panel", true);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setGeometry(x, y, w, h);
    p->setVisible(visible);
    return p;
}

QLabel *PanelConTexto(QWidget *padre, int x, int y, int w, int h)
{
    auto *p = new QLabel(padre);
    p->setProperty("panel", true);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAlignment(Qt::AlignCenter);
    p->setTextFormat(Qt::PlainText);
    p->setGeometry(x, y, w, h);
    p->hide();
    return p;
}

QLabel *Rotulo(QWidget *padre, int x, int y, int w, int h)
{
    auto *l = new QLabel(padre);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(x, y, w, h);
    return l;
}

} // namespace controles
