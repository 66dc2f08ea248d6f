#pragma once
// The views of a window with several views, and the way back between them.
//
// A window declares each of its views once, where it lays out its controls: which controls belong
// to the view (`Definir`). Showing a view (`Mostrar`) shows exactly those controls and hides every
// other control that the table knows of, so nothing of an earlier view is left on the screen. The
// current view is kept here (`Actual`): the window never reads a control's visibility back as state.
//
// `Entrar` goes to a view and remembers the view the student came from, jumps included; `Volver`
// returns there. A window still does, around these calls, the clean-up that only it knows (timers,
// captions, selections). Controls that no view names are left alone (the window's frame, its title).
//
// A control may belong to several views. A control deleted meanwhile is skipped.
//
// A view reached by a back step (`Volver`) or by starting afresh (`Reiniciar`) shows its top: a
// window that scrolls on a low screen goes back to its top left corner.

#include "estilo.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

template <typename V>
class Vistas
{
public:
    // Sets the controls of view `v` (replacing what it had).
    void Definir(V v, std::initializer_list<QWidget*> controles) { Definir(v, std::vector<QWidget*>(controles)); }
    void Definir(V v, const std::vector<QWidget*>& controles)
    {
        auto& lista = vistas_[v];
        lista.clear();
        for (QWidget* c : controles) Anadir(v, c);
    }

    // Adds one control to view `v` (a control made after the views were defined).
    void Anadir(V v, QWidget* control)
    {
        if (!control) return;
        auto& lista = vistas_[v];
        if (std::find(lista.begin(), lista.end(), control) == lista.end()) lista.emplace_back(control);
        if (std::find(todos_.begin(), todos_.end(), control) == todos_.end()) todos_.emplace_back(control);
    }

    // Shows view `v`: its controls visible, every other control of the table hidden. The back stack is
    // not touched.
    void Mostrar(V v)
    {
        actual_ = v;
        const auto it = vistas_.find(v);
        auto propio = [&](QWidget* c) {
            return it != vistas_.end() && std::find(it->second.begin(), it->second.end(), c) != it->second.end();
        };
        // Hide first, then show: a control shared with the new view never blinks off.
        for (const auto& c : todos_)
            if (c && !propio(c)) c->hide();
        if (it != vistas_.end())
            for (const auto& c : it->second)
                if (c) c->show();
    }

    // Goes to view `v`, remembering the current one for `Volver`. Entering the current view again
    // remembers nothing.
    void Entrar(V v)
    {
        if (actual_ && *actual_ != v) pila_.push_back(*actual_);
        Mostrar(v);
    }

    // Returns to the view the student came from. False (and nothing changes) when there is none.
    bool Volver()
    {
        if (pila_.empty()) return false;
        const V v = pila_.back();
        pila_.pop_back();
        Mostrar(v);
        AlPrincipio();
        return true;
    }

    // Starts afresh at view `v`: the back stack is forgotten.
    void Reiniciar(V v)
    {
        pila_.clear();
        Mostrar(v);
        AlPrincipio();
    }

    // Forgets the back stack only (the current view stays).
    void OlvidarCamino() { pila_.clear(); }

    // The view shown last; `porDefecto` when none has been shown yet.
    V Actual(V porDefecto = V{}) const { return actual_.value_or(porDefecto); }
    bool HayActual() const { return actual_.has_value(); }
    bool Es(V v) const { return actual_ && *actual_ == v; }

    // The view `Volver` would return to, if any.
    std::optional<V> Anterior() const
    {
        if (pila_.empty()) return std::nullopt;
        return pila_.back();
    }
    int Profundidad() const { return int(pila_.size()); }

    // Whether `control` belongs to view `v`, and whether the table knows it at all.
    bool Pertenece(V v, const QWidget* control) const
    {
        const auto it = vistas_.find(v);
        if (it == vistas_.end()) return false;
        return std::any_of(it->second.begin(), it->second.end(), [&](const auto& c) { return c == control; });
    }
    bool Conoce(const QWidget* control) const
    {
        return std::any_of(todos_.begin(), todos_.end(), [&](const auto& c) { return c == control; });
    }

    // Every control of the table, for checks that each visible one belongs to the current view.
    std::vector<QWidget*> Controles() const
    {
        std::vector<QWidget*> r;
        for (const auto& c : todos_)
            if (c) r.push_back(c);
        return r;
    }
    // The controls of the table that are shown (not hidden themselves) but do not belong to the current
    // view: empty whenever the window keeps the rule.
    std::vector<QWidget*> Ajenos() const
    {
        std::vector<QWidget*> r;
        for (const auto& c : todos_)
            if (c && !c->isHidden() && !(actual_ && Pertenece(*actual_, c))) r.push_back(c);
        return r;
    }

private:
    // The window of the table's controls at its top.
    void AlPrincipio() const
    {
        for (const auto& c : todos_)
            if (c) {
                VentanaAlPrincipio(c->window());
                return;
            }
    }

    std::map<V, std::vector<QPointer<QWidget>>> vistas_;
    std::vector<QPointer<QWidget>> todos_;
    std::optional<V> actual_;
    std::vector<V> pila_;
};
