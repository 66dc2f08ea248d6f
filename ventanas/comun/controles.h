#pragma once
// Controls made at their design places: one factory per kind of control for every window.
//
// Every control is made visible unless the call says `visible = false`, as a Qt child is. A control
// that belongs to one of a window's views is shown and hidden by the window's view table anyway;
// `false` is for a control that waits, outside any view, for something to show it.
#include <QListWidget>

class BotonDegradado;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace controles {

// Places `c` at (x, y, w, h) and hides it unless `visible`.
void Colocar(QWidget *c, int x, int y, int w, int h, bool visible);

// A raised panel.
QFrame *Panel(QWidget *padre, int x, int y, int w, int h, bool visible = true);
// A raised panel that shows a centred plain-text caption.
QLabel *PanelConTexto(QWidget *padre, int x, int y, int w, int h, bool visible = true);
// A plain-text label.
QLabel *Rotulo(QWidget *padre, int x, int y, int w, int h, bool visible = true);
// A plain-text label placed at (x, y) that takes its size from its text later.
QLabel *Rotulo(QWidget *padre, int x, int y);
// A plain-text label that starts at its top left corner, its lines wrapped if `ajuste`.
QLabel *RotuloArriba(QWidget *padre, int x, int y, int w, int h, bool ajuste = false, bool visible = true);
// The program's gradient button.
BotonDegradado *Boton(QWidget *padre, int x, int y, int w, int h, bool visible = true);
// A plain push button.
QPushButton *Pulsador(QWidget *padre, int x, int y, int w, int h, bool visible = true);
// A list of lines, of the list class L.
template <class L = QListWidget>
L *Lista(QWidget *padre, int x, int y, int w, int h, bool visible = true)
{
    auto *l = new L(padre);
    Colocar(l, x, y, w, h, visible);
    return l;
}
// A two-column grid of `filas` rows of `altoFila` pixels with no headers, read only, one row
// selected at a time; hidden until its view shows it.
QTableWidget *Rejilla(QWidget *padre, int x, int y, int w, int h, int filas, int altoFila);

} // namespace controles
