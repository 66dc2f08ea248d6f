#include "creacion.h"

#include "bienvenida.h"
#include "comun/form4.h"
#include "cuestionarios/flomce.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/formcon.h"
#include "cuestionarios/profe.h"
#include "form5.h"
#include "fp/catalogo.h"
#include "fp/certifica.h"
#include "fp/estadisticas.h"
#include "fp/form3.h"
#include "fp/fini_pro.h"
#include "fp/form8.h"
#include "grados/form1.h"
#include "grados/form7.h"
#include "grados/form_corte.h"
#include "grados/form_est_gra.h"
#include "tform0.h"

namespace {
template <class T, T *&Instancia>
void Crear()
{
    Instancia = new T;
}

template <class T, T *&Instancia>
void Destruir()
{
    delete Instancia;
    Instancia = nullptr;
}

// The FP basica window styles itself and loads its data after it is made.
void CrearFIniPro()
{
    FIniPro = new TFIniPro;
    FIniPro->FormCreate();
}
} // namespace

// One line a window. A window that joins the program fills in its creator and destroyer.
const std::array<PasoCreacion, 17> OrdenCreacion = {{
    {"form0", &Crear<Tform0, form0>, &Destruir<Tform0, form0>, false, 10, true},  // main window
    {"Form6", &Crear<TForm6, Form6>, &Destruir<TForm6, Form6>, false, 0, false},  // cut-off marks and weighting
    {"Estadisticas", &Crear<TEstadisticas, Estadisticas>, &Destruir<TEstadisticas, Estadisticas>, false, 0, false},  // studies-versus-jobs charts
    {"FormEstGra", &Crear<TFormEstGra, FormEstGra>, &Destruir<TFormEstGra, FormEstGra>, false, 0, false},  // university statistics
    {"Form7", &Crear<TForm7, Form7>, &Destruir<TForm7, Form7>, false, 20, false},  // floating star map
    {"Form1", &Crear<TForm1, Form1>, &Destruir<TForm1, Form1>, false, 0, false},  // university degrees
    {"Form8", &Crear<TForm8, Form8>, &Destruir<TForm8, Form8>, false, 30, false},  // FP grado superior
    {"FormCon", &Crear<TFormCon, FormCon>, &Destruir<TFormCon, FormCon>, false, 0, false},  // advice test
    {"Form2", &Crear<TForm2, Form2>, &Destruir<TForm2, Form2>, false, 40, false},  // itineraries
    {"Form5", &Crear<TForm5, Form5>, &Destruir<TForm5, Form5>, false, 50, false},  // guide
    {"Form3", &Crear<TForm3, Form3>, &Destruir<TForm3, Form3>, false, 60, false},  // FP grado medio
    {"Form4", &Crear<TForm4, Form4>, &Destruir<TForm4, Form4>, true, 70, false},  // shared prompt
    {"FIniPro", &CrearFIniPro, &Destruir<TFIniPro, FIniPro>, false, 80, false},  // FP básica
    {"Certifica", &Crear<TCertifica, Certifica>, &Destruir<TCertifica, Certifica>, false, 90, false},  // professional certificates
    {"profe", &Crear<Tprofe, profe>, &Destruir<Tprofe, profe>, false, 100, false},  // professions questionnaire
    {"FormCat", &Crear<TFormCat, FormCat>, &Destruir<TFormCat, FormCat>, false, 0, false},  // titles catalogue
    {"Flomce", &Crear<TFlomce, Flomce>, &Destruir<TFlomce, Flomce>, false, 0, true},  // LOMCE pathway diagram
}};

void CrearVentanas(TBienvenida *bienvenida, const std::function<void()> &pausa,
                   const std::function<void(const QString &)> &anotar)
{
    auto nota = [&](const QString &s) {
        if (anotar)
            anotar(s);
    };
    auto hacerPausa = [&]() {
        nota(QStringLiteral("pausa"));
        if (pausa)
            pausa();
    };
    for (const PasoCreacion &p : OrdenCreacion) {
        if (p.crear) {
            p.crear();
            nota(QStringLiteral("crear ") + QLatin1String(p.instancia));
        }
        if (p.pausaAntes)
            hacerPausa();
        if (p.barra > 0) {
            nota(QStringLiteral("barra ") + QString::number(p.barra));
            if (bienvenida) {
                bienvenida->ProgressBar1->Mover(p.barra);
            }
        }
        if (p.pausaDespues)
            hacerPausa();
    }
}

void DestruirVentanas()
{
    for (auto p = OrdenCreacion.rbegin(); p != OrdenCreacion.rend(); ++p)
        if (p->destruir)
            p->destruir();
}
