#pragma once
// Controls made at their design places, shared by the windows that lay out the same kinds.
class QFrame;
class QLabel;
class QWidget;

namespace controles {

// A raised panel, hidden unless `visible`.
QFrame *Panel(QWidget *padre, int x, int y, int w, int h, bool visible = false);
// A raised panel that shows a centred plain-text caption; hidden.
QLabel *PanelConTexto(QWidget *padre, int x, int y, int w, int h);
// A plain-text label.
QLabel *Rotulo(QWidget *padre, int x, int y, int w, int h);

} // namespace controles
