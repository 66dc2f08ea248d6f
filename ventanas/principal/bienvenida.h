#pragma once
// The welcome window shown while the windows are being created: a picture, the program's name,
// the school's name and a progress bar.
#include <QProgressBar>
#include <QWidget>

class Etiqueta;
class Imagen;

// The start-up progress bar. Mover shows the new value at once, painted a single time: QProgressBar
// repaints by itself a move that changes its picture, and Mover paints only when it did not.
class BarraProgreso : public QProgressBar {
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;
    void Mover(int valor);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int pintado_ = -1;  // the value last painted
};

class TBienvenida : public QWidget {
    Q_OBJECT
public:
    explicit TBienvenida(QWidget *padre = nullptr);

    Imagen *Image1;
    Etiqueta *Label1;
    Etiqueta *Label2;
    BarraProgreso *ProgressBar1;

    void FormCreate();
};

extern TBienvenida *Bienvenida;
