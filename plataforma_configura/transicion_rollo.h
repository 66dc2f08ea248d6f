#pragma once
// A roll transition: over a zone of a widget, the new look is unrolled over the old one from one
// side to the other (1000 ms by default). Prepare before changing what the zone shows, run after.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVariantAnimation>

class QWidget;
class CapaRollo;

class TransicionRollo : public QObject {
    Q_OBJECT
public:
    enum class Direccion { Derecha, Izquierda, Abajo, Arriba };
    explicit TransicionRollo(Direccion d, int ms = 1000, QObject *padre = nullptr);
    ~TransicionRollo() override;

    Direccion direccion() const { return direccion_; }
    int duracion() const { return ms_; }
    // Takes a picture of the zone (in padre's coordinates) as it is now.
    bool Preparar(QWidget *padre, const QRect &zona);
    bool Preparada() const { return preparada_; }
    // Takes the new look and starts unrolling it over the old picture. False when not prepared.
    bool Ejecutar();
    // Forgets the preparation (a running unroll goes on to its end).
    void Liberar();

    // The running animation (null when none): tests set its current time instead of waiting.
    QVariantAnimation *Animacion() const { return animacion_; }
    // The part of the zone (in zone coordinates) that already shows the new look.
    QRect ParteNueva() const;
    bool EnMarcha() const { return animacion_ != nullptr; }
    // Ends a running unroll at once: the zone shows what it shows now (nothing when none runs).
    void Terminar();

private:
    Direccion direccion_;
    int ms_;
    bool preparada_ = false;
    QPointer<QWidget> padre_;
    QRect zona_;
    QImage antes_;
    QPointer<CapaRollo> capa_;
    QPointer<QVariantAnimation> animacion_;
};
