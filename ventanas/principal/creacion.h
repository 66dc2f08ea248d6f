#pragma once
// The creation order of the browser's windows. It is a load order: each window reads its data
// files when it is created, and later windows use tables that earlier ones filled.
#include <QString>

#include <array>
#include <functional>

class TBienvenida;

struct PasoCreacion {
    const char *instancia;     // the window's global instance
    void (*crear)();           // null while the window is not part of the program yet
    void (*destruir)();
    bool pausaAntes;           // pause before moving the bar
    int barra;                 // progress bar value after this window (0: unchanged)
    bool pausaDespues;
};
extern const std::array<PasoCreacion, 17> OrdenCreacion;

// Creates the windows in their order, moving the welcome window's progress bar (when there is one)
// and calling `pausa` where the order pauses. `anotar` receives "crear <instance>",
// "barra <value>" and "pausa" as they happen.
void CrearVentanas(TBienvenida *bienvenida, const std::function<void()> &pausa,
                   const std::function<void(const QString &)> &anotar = {});
// Frees the windows, last created first.
void DestruirVentanas();
