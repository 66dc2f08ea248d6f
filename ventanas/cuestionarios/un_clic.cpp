#include "un_clic.h"

#include <QAbstractButton>
#include <QEvent>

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

} // namespace

void SoloUnClic(QAbstractButton *boton) { boton->installEventFilter(new FiltroDobleClic(boton)); }
