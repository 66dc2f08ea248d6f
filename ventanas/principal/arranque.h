#pragma once
// Program start: data loading, the welcome window, the windows in their creation order, the
// event loop, and the end.
#include <QString>

int Arranque(int argc, char **argv);

// The start after the application object exists: the data layer (from `carpetaPrograma`, empty
// for the folder of the running program), the welcome window and every window, pausing 1 s
// three times when `conPausas`. False when the program must end without entering the event loop
// (then no window, or windows that are to be freed, exist).
bool IniciarVentanas(const QString &carpetaPrograma, bool conPausas);
// Frees the windows and then the shared data; called once the event loop has returned.
void TerminarVentanas();
