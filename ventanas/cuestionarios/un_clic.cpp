#include "un_clic.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace {

class FiltroDobleClic : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The second click of a double click: a press (when the button was already under the
        // pointer) and then the double-click event, which a button would take as a press too. The
        // button lets go, so that the release that follows does not click.
        if (e->type() == QEvent::MouseButtonDblClick) {
            if (auto *b = qobject_cast<QAbstractButton *>(o))
                b->setDown(false);
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

class FiltroDobleClicAjeno : public QObject {
public:
    // `comoPulsacion`: the view's own double click is taken as one more press.
    FiltroDobleClicAjeno(QObject *padre, bool comoPulsacion) : QObject(padre), comoPulsacion_(comoPulsacion) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            pulsada_ = static_cast<qint64>(static_cast<QMouseEvent *>(e)->timestamp());
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            const qint64 t = static_cast<qint64>(static_cast<QMouseEvent *>(e)->timestamp());
            const bool propio =
                pulsada_ >= 0 && t - pulsada_ <= QGuiApplication::styleHints()->mouseDoubleClickInterval();
            pulsada_ = -1;
            if (!propio)
                return true;
            if (comoPulsacion_) {
                const auto *d = static_cast<QMouseEvent *>(e);
                QMouseEvent pulsacion(QEvent::MouseButtonPress, d->position(), d->scenePosition(), d->globalPosition(),
                                      d->button(), d->buttons(), d->modifiers(), d->pointingDevice());
                pulsacion.setTimestamp(d->timestamp());
                QCoreApplication::sendEvent(o, &pulsacion);
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool comoPulsacion_;
    qint64 pulsada_ = -1;  // time of the view's last press; -1 for none
};

} // namespace

void SoloUnClic(QAbstractButton *boton) { boton->installEventFilter(new FiltroDobleClic(boton)); }

void SinDobleClicAjeno(QAbstractItemView *vista)
{
    vista->viewport()->installEventFilter(new FiltroDobleClicAjeno(vista, false));
}

void CadaPulsacionUnClic(QAbstractItemView *vista)
{
    vista->viewport()->installEventFilter(new FiltroDobleClicAjeno(vista, true));
}
