#pragma once
// Entries of windows that a window of a neighbouring folder opens.
//
// The window folders are built one upon another (comun <- grados <- fp, cuestionarios <- principal),
// and a window never includes the header of a window beside or above it. Where one window opens
// another across that line, the opened window registers its entry here when it is made, and the
// opener asks for it by name. Today: the itineraries window sends the student to the grado medio
// window's interest questionnaire.
#include <functional>

class QWidget;

enum class Destino {
    CuestionarioGM,  // the FP grado medio window, opened on its interest questionnaire
};

// Registers the entry of a destination, made by window `dueno`; `desde` is the window the student
// comes from. The window forgets it when it goes (an entry of a newer window of the same kind stays).
void RegistrarEntrada(Destino destino, const QWidget *dueno, std::function<void(QWidget *desde)> abrir);
void OlvidarEntrada(Destino destino, const QWidget *dueno);
// Whether a window has registered the destination.
bool HayEntrada(Destino destino);
// Opens the destination from `desde`; false, and nothing done, while no window has registered it.
bool AbrirEntrada(Destino destino, QWidget *desde);
