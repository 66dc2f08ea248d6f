#include "animacion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

// ---- PasoAnimado ------------------------------------------------------------------------------------

PasoAnimado::PasoAnimado(std::initializer_list<Paso> pasos, QObject *padre) : QObject(padre), pasos_(pasos) {}

bool PasoAnimado::EnCurso() const
{
    return std::any_of(pasos_.begin(), pasos_.end(), [](const Paso &p) { return p.timer->isActive(); });
}

void PasoAnimado::Completar()
{
    // One tick may stop its timer and start the next one (a slide that ends by typing a phrase):
    // the first running timer in order ticks until none runs.
    for (int n = 0; n < MaxTics; ++n) {
        auto p = std::find_if(pasos_.begin(), pasos_.end(), [](const Paso &p) { return p.timer->isActive(); });
        if (p == pasos_.end())
            return;
        p->tic();
    }
    for (const Paso &p : pasos_)
        p.timer->stop();
}

void PasoAnimado::CompletarAlPulsarEn(QWidget *control, std::function<QRect()> zona)
{
    if (!control_)
        QCoreApplication::instance()->installEventFilter(this);
    control_ = control;
    zona_ = std::move(zona);
}

bool PasoAnimado::eventFilter(QObject *objeto, QEvent *evento)
{
    // The press is caught on its way to the window, before Qt picks the control under it: the
    // control picked is then the one at that place once the animation has ended.
    if (evento->type() != QEvent::MouseButtonPress || !control_ || !objeto->isWindowType() || !EnCurso())
        return false;
    QWidget *ventana = control_->window();
    QWidget *padre = control_->parentWidget();
    if (!padre || objeto != ventana->windowHandle())
        return false;
    const QPoint punto = static_cast<QMouseEvent *>(evento)->position().toPoint();
    const QRect zona = zona_();
    const QRect enVentana(padre->mapTo(ventana, zona.topLeft()), zona.size());
    if (enVentana.contains(punto))
        Completar();
    return false;
}

// ---- TemporizadoresEnPausa ------------------------------------------------------------------------

TemporizadoresEnPausa::TemporizadoresEnPausa(std::initializer_list<QTimer *> timers)
{
    for (QTimer *t : timers) {
        if (t && t->isActive()) {
            parados_.emplace_back(t);
            t->stop();
        }
    }
}

void TemporizadoresEnPausa::Reanudar()
{
    for (const QPointer<QTimer> &t : parados_)
        if (t)
            t->start();
    parados_.clear();
}

// ---- TrasPintar -----------------------------------------------------------------------------------

namespace {

// Watches the painting of one window: the first paint of the window or of any of its controls
// after it was made means the window is being painted whole (Qt paints every control of a
// window's update in one pass); the action runs right after that pass has reached the screen.
class EsperaDePintado : public QObject {
public:
    EsperaDePintado(QWidget *ventana, std::function<void()> accion)
        : QObject(ventana), ventana_(ventana), accion_(std::move(accion))
    {
        QCoreApplication::instance()->installEventFilter(this);
        ventana->update();
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::Paint || disparada_ || !objeto->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(objeto);
        if (w != ventana_ && !ventana_->isAncestorOf(w))
            return false;
        disparada_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this]() {
            std::function<void()> accion = std::move(accion_);
            deleteLater();
            setParent(nullptr);
            accion();
        });
        return false;
    }

private:
    QWidget *ventana_;
    std::function<void()> accion_;
    bool disparada_ = false;
};

EsperaDePintado *EsperaDe(const QWidget *ventana)
{
    for (QObject *o : ventana->children())
        if (auto *e = dynamic_cast<EsperaDePintado *>(o))
            return e;
    return nullptr;
}

} // namespace

void TrasPintar(QWidget *ventana, std::function<void()> accion)
{
    if (!ventana || EsperaDe(ventana))
        return;
    new EsperaDePintado(ventana, std::move(accion));
}

bool EsperaPintado(const QWidget *ventana) { return ventana && EsperaDe(ventana); }
