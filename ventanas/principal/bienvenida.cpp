/*
 * Builds the welcome window shown while the other windows are being created: a stretched,
 * transparent picture, the program's name, the school's name and a progress bar that starts at 5.
 * The constructor places the controls at fixed spots, FormCreate applies the theme's colours and
 * font family, and the fixed-size window is then centred on the screen.
 */
#include "bienvenida.h"

#include "comun/estilo.h"
#include "datos.h"
#include "etiqueta.h"
#include "imagen.h"
#include "recursos.h"


TBienvenida *Bienvenida = nullptr;

void BarraProgreso::Mover(int valor)
{
    setValue(valor);
    // setValue repaints by itself when the bar's picture changes, and paintEvent records that
    // value, so the forced repaint only happens for a value still unpainted.
    if (pintado_ != value())
        repaint();
}

void BarraProgreso::paintEvent(QPaintEvent *e)
{
    QProgressBar::paintEvent(e);
    pintado_ = value();
}

TBienvenida::TBienvenida(QWidget *padre) : QWidget(padre, Qt::Window)
{
    IniciarRecursosPrincipal();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(660, 625);
    setWindowTitle(QStringLiteral("Rumbora"));

    Image1 = new Imagen(this);
    Image1->setGeometry(80, 32, 500, 500);
    Image1->PonerImagen(QImage(QStringLiteral(":/principal/imagenes/bienvenida.png")));
    Image1->PonerEstirar(true);
    Image1->PonerTransparente(true);

    Label1 = new Etiqueta(this);
    Label1->move(248, 44);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(FuentePixeles(QStringLiteral("Arial"), 32));
    Label1->PonerColorTexto(ColoresTema.ColorGranate);

    Label2 = new Etiqueta(this);
    Label2->setGeometry(72, 96, 520, 33);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(FuentePixeles(QStringLiteral("Arial"), 21, true));
    Label2->PonerColorTexto(ColoresTema.ColorAzulMarino);

    ProgressBar1 = new BarraProgreso(this);
    ProgressBar1->setGeometry(256, 544, 193, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(5);
    ProgressBar1->setTextVisible(false);

    FormCreate();
    CentrarEnPantalla(this);
}

void TBienvenida::FormCreate()
{
    PonerColorFondo(this, ColoresTema.ColorFondo);
    Label1->PonerFondo(ColoresTema.ColorFondo);
    for (Etiqueta *l : {Label1, Label2}) {
        QFont f = l->font();
        f.setFamily(NombreFuente);
        l->setFont(f);
    }
    Label1->setText(QStringLiteral("Rumbora 2018/19"));
    // The title's size follows its text, and its corner stays where the constructor put it.
    Label1->adjustSize();
    Label2->setText(Centro);
}
