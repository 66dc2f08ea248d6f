/*
 * Map behaviour shared by every map copy. MoverSobreMapa looks up ZonaMapa to name the hovered
 * community in the label. PulsarEstrellas advances the one star radius that all maps share.
 * ConectarMapa wires an image control's signals to the owning view. ComunidadSel, the radius pair
 * and FilaComunidad are program-wide state.
 */
#include "mapa_espana.h"

#include "datos.h"
#include "enteros.h"
#include "imagen.h"
#include "lienzo.h"
#include "texto.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

int ComunidadSel = 0;
int RadioEstrellaX = 0;
int RadioEstrellaY = 0;
TablaFija<std::int32_t, 1, 19> FilaComunidad;

QString NombreComunidadMapa(int c, int ancho)
{
    if (!EsComunidad(c))
        return {};
    const QString linea = Comunidades[c].q();
    // The first two characters of the line are skipped. With ancho 45, at most 45 characters after
    // them remain, trailing blanks removed.
    return QuitarBlancosDerecha(linea.mid(2, ancho > 0 ? ancho : AnchoLista));
}

void EstiloEtiquetaMapa(QLabel *etiqueta, int pixeles, const QString &familia)
{
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setFrameShape(QFrame::Panel);
    etiqueta->setFrameShadow(QFrame::Raised);
    etiqueta->setLineWidth(2);
    etiqueta->setAlignment(Qt::AlignCenter);
    QFont f(familia);
    f.setPixelSize(pixeles);
    f.setBold(true);
    etiqueta->setFont(f);
    etiqueta->setAutoFillBackground(true);
    QPalette pal = etiqueta->palette();
    pal.setColor(QPalette::Window, QColor(Qt::yellow));
    pal.setColor(QPalette::WindowText, QColor(Qt::black));
    etiqueta->setPalette(pal);
    // A style sheet left by the house style would hide the palette's colour.
    etiqueta->setStyleSheet(QString());
    etiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);
    etiqueta->hide();
}

void MoverSobreMapa(QWidget *mapa, QLabel *etiqueta, int X, int Y, const ParametrosMapa &parametros)
{
    // These bounds keep ZonaMapa[X][Y] inside the table.
    if (X < 1 || X > AnchoMapa || Y < 1 || Y > AltoMapa)
        return;
    etiqueta->setVisible(true);
    etiqueta->resize(AnchoEtiquetaMapa, etiqueta->height());
    ComunidadMapa = ZonaMapa[X][Y];
    etiqueta->move(X + parametros.etiquetaX, Y + parametros.etiquetaY);
    etiqueta->raise();
    // Over a non-community point the label stays visible but empty.
    if (!EsComunidad(ComunidadMapa)) {
        etiqueta->setText(QString());
        if (parametros.cursorSegunComunidad)
            mapa->setCursor(Qt::ArrowCursor);
    } else {
        etiqueta->setText(NombreComunidadMapa(ComunidadMapa, parametros.anchoNombre));
        if (parametros.cursorSegunComunidad)
            mapa->setCursor(Qt::PointingHandCursor);
    }
}

void PulsarEstrellas(Lienzo &canvas)
{
    // The radius grows before drawing, so each cycle draws radii 1, 2, 3 with the brush set on the
    // previous tick. From the second cycle on, radius 1 is maroon, 2 yellow and 3 navy.
    RadioEstrellaX += 1;
    RadioEstrellaY += 1;
    for (int c = PrimeraComunidad; c <= UltimaComunidad; ++c) {
        if (!EstrellaOn[c])
            continue;
        canvas.Elipse(EstrellaX[c] - RadioEstrellaX, EstrellaY[c] - RadioEstrellaY, EstrellaX[c] + RadioEstrellaX,
                      EstrellaY[c] + RadioEstrellaY);
    }
    canvas.PonerPluma(0x00FFFFFFu);
    switch (RadioEstrellaX) {
    case 1:
        canvas.PonerPincel(0x0000FFFFu);  // yellow
        break;
    case 2:
        canvas.PonerPincel(0x00800000u);  // navy
        break;
    case 3:
        canvas.PonerPincel(0x00000080u);  // maroon
        break;
    default:
        break;
    }
    // After radius 3 the pair returns to 0, so the next tick draws radius 1 again.
    if (RadioEstrellaX >= 3) {
        RadioEstrellaX = 0;
        RadioEstrellaY = 0;
    }
}

void ConectarMapa(Imagen *mapa, QObject *receptor, std::function<void(int, int)> mover, std::function<void()> pulsar)
{
    // The event's floating position is rounded to a whole picture point before reaching mover.
    QObject::connect(mapa, &Imagen::ratonMovido, receptor, [mover = std::move(mover)](QMouseEvent *e) {
        const QPoint p = e->position().toPoint();
        mover(p.x(), p.y());
    });
    QObject::connect(mapa, &Imagen::pulsada, receptor, std::move(pulsar));
}
