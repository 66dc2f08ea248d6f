#pragma once
// Where the back control of a window leads: the guide window while the student goes through the
// program from it (DesdeAsistente), else the main window.
void MostrarVentanaOrigen();
