#pragma once
// The three FP windows on the small FP world of entorno_fp.h, made as the program's windows
// (Form3, Form8, FIniPro) and freed again; the window classes may be a test's subclasses.
#include "entorno_fp.h"

#include "fp/fini_pro.h"
#include "fp/form3.h"
#include "fp/form8.h"

#include <memory>

namespace fp_prueba {

template <class F3 = TForm3, class F8 = TForm8, class FB = TFIniPro>
struct VentanasFP {
    std::unique_ptr<F3> f3;
    std::unique_ptr<F8> f8;
    std::unique_ptr<FB> fb;

    void CrearVentanas()
    {
        f3 = std::make_unique<F3>();
        Form3 = f3.get();
        f8 = std::make_unique<F8>();
        Form8 = f8.get();
        fb = std::make_unique<FB>();
        FIniPro = fb.get();
        // The grado superior window rewrote the place lists at its creation: the fixture again.
        PrepararEntornoFP();
    }
    void LiberarVentanas()
    {
        Form3 = nullptr;
        Form8 = nullptr;
        FIniPro = nullptr;
        f3.reset();
        f8.reset();
        fb.reset();
    }
};

// Grado superior: title t chosen (as from the grid) and, with `mapa`, its section "where it is taught".
inline void AbrirTituloGS(TForm8 *f, int t, bool mapa)
{
    CodigoRejilla = t;
    TituloDesdeRejilla = true;
    f->ElegirTitulo();
    if (mapa)
        f->MenuFpTit1Click();
}

// Grado medio: title t chosen (as from the grid), its map with the stars shown.
inline void AbrirTituloGM(TForm3 *f, int t)
{
    CodigoRejilla = t;
    TituloDesdeRejilla = true;
    f->ListTitMouseUp(0, 0);
}

} // namespace fp_prueba
