#pragma once
// Where the back control of a window leads: the guide window while the student goes through the
// program from it (DesdeAsistente), else the main window (or, for a window that only opens from
// another one, that window: `otra`). Every back control goes through here.
class QWidget;

// The window the back control leads to (without a guide window, the other one); null when it does not
// exist (yet).
QWidget *VentanaOrigen(QWidget *otra = nullptr);
// Shows that window and brings it forward. False, and nothing shown, when it does not exist: the
// caller then keeps its own window on the screen.
bool MostrarVentanaOrigen(QWidget *otra = nullptr);
