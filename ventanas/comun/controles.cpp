/*
 * Each factory creates a control as a child of padre, gives it fixed geometry through Colocar, and
 * hides it only when asked. Both panels share Levantar's raised frame and "panel" property. Every
 * label and caption uses plain text, so markup characters are shown as written.
 */
#include "controles.h"

#include "boton_degradado.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace controles {

void Colocar(QWidget *c, int x, int y, int w, int h, bool visible)
{
    c->setGeometry(x, y, w, h);
    if (!visible)
        c->hide();
}

namespace {

void Levantar(QFrame *p)
{
    // This sets a dynamic property, which style-sheet selectors such as [panel="true"] can match.
    p->setProperty("panel", true);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
}

} // namespace

QFrame *Panel(QWidget *padre, int x, int y, int w, int h, bool visible)
{
    auto *p = new QFrame(padre);
    Levantar(p);
    Colocar(p, x, y, w, h, visible);
    return p;
}

QLabel *PanelConTexto(QWidget *padre, int x, int y, int w, int h, bool visible)
{
    auto *p = new QLabel(padre);
    Levantar(p);
    p->setAlignment(Qt::AlignCenter);
    p->setTextFormat(Qt::PlainText);
    Colocar(p, x, y, w, h, visible);
    return p;
}

QLabel *Rotulo(QWidget *padre, int x, int y, int w, int h, bool visible)
{
    auto *l = new QLabel(padre);
    l->setTextFormat(Qt::PlainText);
    Colocar(l, x, y, w, h, visible);
    return l;
}

QLabel *Rotulo(QWidget *padre, int x, int y)
{
    auto *l = new QLabel(padre);
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    return l;
}

QLabel *RotuloArriba(QWidget *padre, int x, int y, int w, int h, bool ajuste, bool visible)
{
    QLabel *l = Rotulo(padre, x, y, w, h, visible);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(ajuste);
    return l;
}

BotonDegradado *Boton(QWidget *padre, int x, int y, int w, int h, bool visible)
{
    auto *b = new BotonDegradado(padre);
    Colocar(b, x, y, w, h, visible);
    return b;
}

QPushButton *Pulsador(QWidget *padre, int x, int y, int w, int h, bool visible)
{
    auto *b = new QPushButton(padre);
    Colocar(b, x, y, w, h, visible);
    return b;
}

QTableWidget *Rejilla(QWidget *padre, int x, int y, int w, int h, int filas, int altoFila)
{
    // The grid always has two columns; only the row count and height vary.
    auto *g = new QTableWidget(filas, 2, padre);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lowering both minimum section sizes to 1 lets an altoFila below the style's own minimum take
    // effect.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(altoFila);
    g->horizontalHeader()->setMinimumSectionSize(1);
    // The grid is always created hidden, whatever the caller wants; its view shows it.
    Colocar(g, x, y, w, h, false);
    return g;
}

} // namespace controles
