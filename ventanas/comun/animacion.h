#pragma once
// How the windows' animations meet what the student does meanwhile. Three rules, the same in every
// window:
// - A press that moves on first completes the animation under way and then acts (`PasoAnimado`), so
//   that nothing the student presses is lost or applied to the wrong item.
// - A close request answered No leaves the window as it was: the timers stopped for the question
//   go on (`TemporizadoresEnPausa`).
// - A question a window asks as it opens (or as a view changes) is asked once the window has been
//   painted (`TrasPintar`), over what it shows then.
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <initializer_list>
#include <vector>

class QTimer;
class QWidget;

// An animation driven by one or more window timers, each with its tick handler.
class PasoAnimado : public QObject {
public:
    struct Paso {
        QTimer *timer;
        std::function<void()> tic;
    };
    PasoAnimado(std::initializer_list<Paso> pasos, QObject *padre);

    // One of its timers runs.
    bool EnCurso() const;
    // Brings it to its end at once: the ticks of the running timers run, in the order given, until
    // every timer has stopped. A timer that never stops on its own is stopped after a bound of ticks.
    void Completar();
    // Mouse presses on the window inside `zona()` (the place where `control` ends, in its parent's
    // coordinates) while the animation runs complete it before they reach a control: a button that
    // the animation brings into place gets the press where it will stand.
    void CompletarAlPulsarEn(QWidget *control, std::function<QRect()> zona);

    // The bound of ticks of one completion.
    static constexpr int MaxTics = 10000;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::vector<Paso> pasos_;
    QPointer<QWidget> control_;
    std::function<QRect()> zona_;
};

// The running timers among `timers`, stopped while a question is asked; `Reanudar` starts exactly
// those again when the answer keeps the window as it was.
class TemporizadoresEnPausa {
public:
    explicit TemporizadoresEnPausa(std::initializer_list<QTimer *> timers);
    void Reanudar();
    const std::vector<QPointer<QTimer>> &Parados() const { return parados_; }

private:
    std::vector<QPointer<QTimer>> parados_;
};

// Runs `accion` once, as soon as `ventana` has been painted after this call (or, when it is hidden,
// after it has been shown and painted), outside the painting. While one is waiting for a window,
// a second request for it is dropped: the first one asks.
void TrasPintar(QWidget *ventana, std::function<void()> accion);
// True while an action waits for `ventana`'s painting.
bool EsperaPintado(const QWidget *ventana);
