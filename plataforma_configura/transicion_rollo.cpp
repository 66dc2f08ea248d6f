/*
 * Animates a change over a zone of a widget. Preparar grabs the zone's current look, and the
 * caller then changes the widgets. Ejecutar grabs the new look and lays a CapaRollo over the zone;
 * the overlay paints the old picture, with the new one clipped to a growing rectangle. A
 * QVariantAnimation from 0 to 1 sizes that rectangle for the chosen direction. Terminar runs when
 * the animation finishes or when asked: it stops the animation and removes the overlay.
 */
#include "transicion_rollo.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

// The layer painted over the zone while the new look unrolls.
class CapaRollo : public QWidget {
public:
    CapaRollo(QWidget *padre, const QImage &antes, const QImage &despues)
        : QWidget(padre), antes_(antes), despues_(despues)
    {
        // Clicks pass through the overlay to the widgets under it while it unrolls.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QRect nueva;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, antes_);
        // Only the part inside nueva shows the new picture; while nueva is empty the overlay shows
        // the old one whole.
        p.setClipRect(nueva);
        p.drawImage(0, 0, despues_);
    }

private:
    QImage antes_, despues_;
};

TransicionRollo::TransicionRollo(Direccion d, int ms, QObject *padre) : QObject(padre), direccion_(d), ms_(ms) {}

TransicionRollo::~TransicionRollo()
{
    if (animacion_)
        animacion_->stop();
    // capa_ is a QPointer that turns null once the overlay is deleted, so this deletes only an
    // overlay that is still alive.
    delete capa_.data();
}

bool TransicionRollo::Preparar(QWidget *padre, const QRect &zona)
{
    // A running unroll is ended first. Its overlay is hidden at once, so the picture taken next is
    // of the widgets and not of the old overlay.
    Terminar();
    preparada_ = false;
    if (!padre || zona.isEmpty())
        return false;
    padre_ = padre;
    zona_ = zona;
    antes_ = padre->grab(zona).toImage();
    preparada_ = !antes_.isNull();
    return preparada_;
}

void TransicionRollo::Liberar()
{
    preparada_ = false;
    antes_ = QImage();
}

QRect TransicionRollo::ParteNueva() const
{
    // With no overlay, the whole zone counts as new, in zone coordinates.
    if (!capa_)
        return QRect(QPoint(0, 0), zona_.size());
    return capa_->nueva;
}

bool TransicionRollo::Ejecutar()
{
    if (!preparada_ || !padre_)
        return false;
    // The new look is grabbed before the overlay exists, so it holds the changed widgets
    // themselves.
    const QImage despues = padre_->grab(zona_).toImage();
    auto *capa = new CapaRollo(padre_, antes_, despues);
    capa->setGeometry(zona_);
    capa->nueva = QRect();
    capa->show();
    // Raised so that it covers the zone's other children.
    capa->raise();
    capa_ = capa;
    auto *a = new QVariantAnimation(this);
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    a->setDuration(ms_);
    const QSize t = zona_.size();
    connect(a, &QVariantAnimation::valueChanged, this, [this, t](const QVariant &v) {
        if (!capa_)
            return;
        const double f = v.toDouble();
        // Example: a 200×100 zone at f = 0.25 gives w = 50 and h = 25; Izquierda then shows the
        // new look in QRect(150, 0, 50, 100).
        const int w = static_cast<int>(std::nearbyint(t.width() * f));
        const int h = static_cast<int>(std::nearbyint(t.height() * f));
        switch (direccion_) {
        case Direccion::Derecha: capa_->nueva = QRect(0, 0, w, t.height()); break;
        case Direccion::Izquierda: capa_->nueva = QRect(t.width() - w, 0, w, t.height()); break;
        case Direccion::Abajo: capa_->nueva = QRect(0, 0, t.width(), h); break;
        case Direccion::Arriba: capa_->nueva = QRect(0, t.height() - h, t.width(), h); break;
        }
        capa_->update();
    });
    // At the end Terminar removes the overlay, and the widgets themselves show the new look.
    connect(a, &QVariantAnimation::finished, this, &TransicionRollo::Terminar);
    animacion_ = a;
    a->start();
    return true;
}

void TransicionRollo::Terminar()
{
    if (animacion_) {
        QVariantAnimation *a = animacion_;
        animacion_ = nullptr;
        // The pointer is cleared and the animation disconnected first, so no later signal from it
        // reaches the lambda or Terminar again.
        a->disconnect(this);
        a->stop();
        // deleteLater, because Terminar can be running inside this animation's own finished
        // signal.
        a->deleteLater();
    }
    if (capa_) {
        capa_->hide();
        // Hidden at once so the zone shows the real widgets immediately; the deletion waits for
        // the event loop.
        capa_->deleteLater();
        capa_ = nullptr;
    }
}
