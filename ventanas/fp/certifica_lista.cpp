/*
 * Implements the owner-drawn list: a delegate gives every row the list's fixed height and paints
 * it with the window's routine, or with FondoFila and TextoFila when none is set. Viewport moves
 * and releases become signals with client-area positions, and keys that change the current row
 * emit filaCambiadaConTeclado.
 */
#include "certifica_lista.h"

#include "comun/controles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

class DelegadoLista : public QStyledItemDelegate {
public:
    explicit DelegadoLista(ListaDibujada *l) : QStyledItemDelegate(l), l_(l) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const bool sel = o.state & QStyle::State_Selected;
        // The painter is saved and restored around the window's routine, so a pen, brush or font
        // it sets does not reach the next row.
        if (l_->DibujoFila()) {
            p->save();
            p->setFont(l_->font());
            l_->DibujoFila()(p, i.row(), o.rect, sel);
            p->restore();
            return;
        }
        FondoFila(p, l_, o.rect, sel);
        TextoFila(p, o.rect.left() + 2, o.rect.top() + 1, o.rect, i.data().toString());
    }
    // Only the height is taken from here: every row gets AltoElemento pixels.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {1, l_->AltoElemento()};
    }

private:
    ListaDibujada *l_;
};

} // namespace

ListaDibujada::ListaDibujada(QWidget *padre) : QListWidget(padre)
{
    setItemDelegate(new DelegadoLista(this));
    setUniformItemSizes(true);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tracking on the viewport too is what delivers moves with no button held to ratonMovido.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

void ListaDibujada::PonerAltoElemento(int alto)
{
    // At least 1, since FilaEnY divides by it; doItemsLayout makes the rows take the new height at
    // once.
    alto_ = std::max(1, alto);
    doItemsLayout();
}

int ListaDibujada::PrimeraVisible() const
{
    const QModelIndex i = indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : 0;
}

int ListaDibujada::FilaEnY(int y) const
{
    if (y < 0)
        return 0;
    // With rows 16 high, y = 40 and row 3 first shown: 40 / 16 = 2, + 3 + 1 gives row 6.
    return y / alto_ + PrimeraVisible() + 1;
}

void ListaDibujada::SeleccionarSolo(int fila)
{
    clearSelection();
    if (fila >= 0 && fila < count()) {
        setCurrentRow(fila);
        item(fila)->setSelected(true);
    }
}

bool ListaDibujada::viewportEvent(QEvent *e)
{
    if (e->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        emit ratonMovido(p.x(), p.y());
    } else if (e->type() == QEvent::MouseButtonRelease) {
        // The list handles the release first, so a click's current row and selection are in place
        // when ratonSoltado's handlers read them.
        const bool r = QListWidget::viewportEvent(e);
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        emit ratonSoltado(p.x(), p.y());
        return r;
    }
    return QListWidget::viewportEvent(e);
}

void ListaDibujada::keyPressEvent(QKeyEvent *e)
{
    const int antes = currentRow();
    QListWidget::keyPressEvent(e);
    // Keys that leave the row as it was, as at either end or on an empty list, emit nothing.
    if (currentRow() != antes && currentRow() >= 0)
        emit filaCambiadaConTeclado(currentRow());
}

void FondoFila(QPainter *p, const QWidget *lista, const QRect &r, bool seleccionado)
{
    const QPalette &pal = lista->palette();
    p->fillRect(r, seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    p->setPen(seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
}

void TextoFila(QPainter *p, int x, int y, const QRect &r, const QString &texto)
{
    p->drawText(QRect(x, y, std::max(0, r.right() - x + 1), r.height()),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
}

ListaDibujada *ListaDibujadaEn(QWidget *padre, int x, int y, int w, int h, int alto)
{
    auto *l = controles::Lista<ListaDibujada>(padre, x, y, w, h);
    l->PonerAltoElemento(alto);
    return l;
}
