#pragma once
// Checks of a window's view table against what its controls show.
#include "comun/vistas.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace vistas_prueba {

// A control named for a failure message: its object name, else its class and place.
inline QString Nombre(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    return QStringLiteral("%1@%2,%3").arg(QLatin1String(w->metaObject()->className())).arg(w->x()).arg(w->y());
}

// The controls of the table that disagree with view `v`: "+name" for one shown that does not belong
// to it, "-name" for one of it that is hidden. Empty when exactly view `v` shows and the table says
// that `v` is the current view ("not current" otherwise).
template <typename V>
QString Diferencias(const Vistas<V> &tabla, V v)
{
    QStringList r;
    if (!tabla.Es(v))
        r << QStringLiteral("not current");
    for (QWidget *w : tabla.Controles())
        if (!w->isHidden() != tabla.Pertenece(v, w))
            r << (w->isHidden() ? QStringLiteral("-") : QStringLiteral("+")) + Nombre(w);
    return r.join(u' ');
}

} // namespace vistas_prueba
