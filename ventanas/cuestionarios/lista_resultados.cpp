/*
 * A list whose lines are all one fixed height and the viewport's width, drawn by the owner's
 * dibujarLinea when it is set. After the items are painted, the owner's dibujarEncima draws over
 * the viewport. Pointer moves report their height through ratonMovido, and leaving the viewport
 * calls ratonFuera. Any callback left unset is skipped.
 */
#include "lista_resultados.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class DelegadoLinea : public QStyledItemDelegate {
public:
    explicit DelegadoLinea(ListaResultados *l) : QStyledItemDelegate(l), l_(l) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        // With no owner callback, the line is drawn the standard way.
        if (!l_->dibujarLinea)
            return QStyledItemDelegate::paint(p, o, i);
        // Saving and restoring keeps the owner's pen, font or clip changes from reaching the next
        // line.
        p->save();
        l_->dibujarLinea(*p, i.row(), o.rect, o.state.testFlag(QStyle::State_Selected));
        p->restore();
    }
    // Every line spans the list's whole width; a longer text is cut at its edge.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(l_->viewport()->width(), ListaResultados::AltoLinea);
    }

private:
    ListaResultados *l_;
};

} // namespace

ListaResultados::ListaResultados(QWidget *padre) : QListWidget(padre)
{
    setItemDelegate(new DelegadoLinea(this));
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setMouseTracking(true);
    // Tracking on the viewport makes moves without a pressed button reach mouseMoveEvent.
    viewport()->setMouseTracking(true);
}

int ListaResultados::PrimeraVisible() const
{
    const QModelIndex i = indexAt(QPoint(1, 1));
    // The point (1, 1) falls in the top line, so an empty list gives 0.
    return i.isValid() ? i.row() : 0;
}

void ListaResultados::paintEvent(QPaintEvent *e)
{
    QListWidget::paintEvent(e);
    if (!dibujarEncima)
        return;
    // The items are painted on the viewport, so the decoration is too.
    QPainter p(viewport());
    dibujarEncima(p);
}

void ListaResultados::mouseMoveEvent(QMouseEvent *e)
{
    QListWidget::mouseMoveEvent(e);
    if (ratonMovido)
        ratonMovido(static_cast<int>(e->position().y()));
}

bool ListaResultados::viewportEvent(QEvent *e)
{
    if (e->type() == QEvent::Leave && ratonFuera)
        ratonFuera();
    return QListWidget::viewportEvent(e);
}

void ListaResultados::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    if (dibujarEncima)
        viewport()->update();
}
