#pragma once
// A window on a 1024 x 600 screen: its client area scrolls as a whole, under a window manager's
// title bar (and, narrower than the screen, over its own horizontal scroll bar), so a control shows
// without scrolling only when its bottom, in the window's own coordinates, is above BordeVisible().
// Window coordinates are client-area coordinates less the scroll (DesplazamientoVentana): at the
// window's top the two agree. Shared by the tests that check the way on and back of each window
// there.
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include "comun/estilo.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace pantalla_pequena {

// The bottom, in window coordinates, above which a control shows on a 600-pixel screen.
inline int BordeVisible(const QWidget *ventana)
{
    constexpr int BarraDeTitulo = 30;
    return 600 - BarraDeTitulo - ventana->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// A control's place in the window's own coordinates.
inline QRect EnVentana(const QWidget *w, const QWidget *ventana)
{
    return QRect(w->mapTo(ventana, QPoint(0, 0)), w->size());
}

// The part of a control that shows: its place cut to those of the panels holding it.
inline QRect VistoEnVentana(const QWidget *w, const QWidget *ventana)
{
    QRect r = EnVentana(w, ventana);
    const QWidget *area = AreaCliente(const_cast<QWidget *>(ventana));
    for (const QWidget *p = w->parentWidget(); p && p != ventana && p != area; p = p->parentWidget())
        r &= EnVentana(p, ventana);
    return r;
}

// The visible controls a control's rectangle covers: not its own panels nor its own parts, nor the
// window's background pictures (`fondos`).
inline QStringList Tapados(const QWidget *c, const QWidget *ventana, std::initializer_list<const QWidget *> fondos)
{
    QStringList r;
    const QRect zona = EnVentana(c, ventana);
    // The controls live on the client area (the window itself when it does not scroll).
    const QWidget *area = AreaCliente(const_cast<QWidget *>(ventana));
    for (const QWidget *w : area->findChildren<QWidget *>()) {
        if (w == c || !w->isVisible() || w->isAncestorOf(c) || c->isAncestorOf(w))
            continue;
        if (std::find(fondos.begin(), fondos.end(), w) != fondos.end())
            continue;
        // The parts of a list or grid (viewport, scroll bars) are covered when the list is.
        if (w->parentWidget() && w->parentWidget() != area && !w->parentWidget()->inherits("QFrame"))
            continue;
        if (zona.intersects(VistoEnVentana(w, ventana)))
            r << QStringLiteral("%1 '%2' at %3,%4")
                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                     .arg(EnVentana(w, ventana).x())
                     .arg(EnVentana(w, ventana).y());
    }
    return r;
}

// A scrolling window's own bar of that direction (a direct child of the window).
inline QScrollBar *BarraVentana(QWidget *ventana, Qt::Orientation o)
{
    for (auto *b : ventana->findChildren<QScrollBar *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->orientation() == o)
            return b;
    return nullptr;
}

// A window that scrolls, 1024 x 570 as under a title bar on a 600-pixel screen, scrolled to the
// bottom of its client area, or back at its top.
inline void VentanaBajaDesplazada(QWidget *ventana, bool alFinal)
{
    ventana->resize(1024, 570);
    if (alFinal)
        MostrarZona(ventana, QRect(0, 767, 1, 1));
    else
        VentanaAlPrincipio(ventana);
}

// What a step leaves where, whatever the scroll: `paso` runs once with the window at its top and once
// scrolled to its bottom; the client-area places of `controles` after each run, and whether each
// control then shows whole in the window.
struct Lugares {
    std::vector<QRect> arriba, abajo;
    std::vector<bool> aLaVista;
};
template <class Paso>
Lugares LugaresArribaYAbajo(QWidget *ventana, Paso paso, std::initializer_list<QWidget *> controles)
{
    Lugares r;
    QWidget *area = AreaCliente(ventana);
    auto lugar = [&](QWidget *c) { return QRect(c->mapTo(area, QPoint(0, 0)), c->size()); };
    for (bool alFinal : {false, true}) {
        VentanaBajaDesplazada(ventana, alFinal);
        paso();
        for (QWidget *c : controles) {
            (alFinal ? r.abajo : r.arriba).push_back(lugar(c));
            if (alFinal)
                r.aLaVista.push_back(ZonaVisible(ventana).contains(lugar(c)));
        }
    }
    return r;
}

} // namespace pantalla_pequena
