#pragma once
// The welcome window shown while the windows are being created: a picture, the program's name,
// the school's name and a progress bar.
#include <QWidget>

class Etiqueta;
class Imagen;
class QProgressBar;

class TBienvenida : public QWidget {
    Q_OBJECT
public:
    explicit TBienvenida(QWidget *padre = nullptr);

    Imagen *Image1;
    Etiqueta *Label1;
    Etiqueta *Label2;
    QProgressBar *ProgressBar1;

    void FormCreate();
};

extern TBienvenida *Bienvenida;
