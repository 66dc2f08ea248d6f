#pragma once
// Where the way out of a window leads.
//
// A window is opened through its own entry (`Abrir`), which names the door, guide button or window
// it comes from; the entry sets the window's origin (`Origen::Fijar`) and every way out of the
// window (back, close box, Escape, "Salir") goes there and clears it (`Origen::Volver`). A window
// shown without an entry goes, as every back control did before, to the guide window while the
// student goes through the program from it (DesdeAsistente), else to the main window (or, for a
// window that only opens from another one, that window: `otra`).
//
// The main window and the guide belong to the building's area, above every other window folder: it
// registers them here when it makes them, so that the windows below reach them without including it.
#include <QPointer>
#include <QWidget>

// The main window and the guide window as registered; null while they do not exist.
QWidget *VentanaPrincipal();
QWidget *VentanaGuia();
void RegistrarVentanaPrincipal(QWidget *(*principal)());
void RegistrarVentanaGuia(QWidget *(*guia)());

// The window the back control leads to (without a guide window, the other one); null when it does not
// exist (yet).
QWidget *VentanaOrigen(QWidget *otra = nullptr);
// Shows that window and brings it forward. False, and nothing shown, when it does not exist: the
// caller then keeps its own window on the screen.
bool MostrarVentanaOrigen(QWidget *otra = nullptr);
// Shows `ventana` and brings it forward; false for none.
bool MostrarVentana(QWidget *ventana);

// The two ways into most windows: a door of the building (or its certificates sign) and a button of
// the guide. A window with other ways in names them in its own entry.
enum class Entrada { Puerta, Guia };
// The window an entry comes from: the main window for a door, the guide window for a guide button.
inline QWidget *VentanaDeEntrada(Entrada e) { return e == Entrada::Guia ? VentanaGuia() : VentanaPrincipal(); }

// Where one window was opened from.
class Origen {
public:
    // Set by the window's entry: the window it comes from (the main window for a door, the guide
    // window for a guide button).
    void Fijar(QWidget *ventana)
    {
        ventana_ = ventana;
        fijado_ = true;
    }
    // The window a way out leads to: the one the entry set, else as VentanaOrigen(otra).
    QWidget *Ventana(QWidget *otra = nullptr) const { return fijado_ ? ventana_.data() : VentanaOrigen(otra); }
    bool Fijado() const { return fijado_; }
    // Whether a way out leads to the guide window (the window was opened from it).
    bool DesdeGuia() const
    {
        QWidget *v = Ventana();
        return v && v == VentanaGuia();
    }
    // Shows the window a way out leads to (as MostrarVentanaOrigen) and forgets the origin.
    bool Volver(QWidget *otra = nullptr)
    {
        QWidget *destino = Ventana(otra);
        Olvidar();
        return MostrarVentana(destino);
    }
    void Olvidar()
    {
        ventana_ = nullptr;
        fijado_ = false;
    }

private:
    QPointer<QWidget> ventana_;
    bool fijado_ = false;
};
