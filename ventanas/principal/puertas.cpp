// What each door of the main window and the certificates sign open.
//
// A door's window is shown after its opening animation, with what it needs set first; the main
// window hides before or after showing it:
//   1 degrees (Form1): Form1->Abrir(door) opens it on its menu; hide the main window after.
//   2 titles catalogue (FormCat): show; hide after.
//   3 FP grado superior (Form8): LabelFP1 and PanelFP of Form8 visible; show; hide after.
//   4 itineraries (Form2): hide the main window first; show; then BotLOMCE visible, botCuestio hidden.
//   5 FP grado medio (Form3): EntradaAnimadaGM := false; stop Form3's heli timer; hide first; show.
//   6 FP básica (FIniPro): ModoPorTitulo := 1, ModoPorLugar := 0, ContAyuda := 0; ListSelFp,
//     BotLug and BotRetrocederFP of FIniPro visible; hide first; show.
//   7 professions (profe): run profe->BotCuestioClick(); show; hide after.
//   8 advice test (FormCon): show; hide after.
//   9 itineraries (Form2): hide first; show; then BotLOMCE hidden, botCuestio visible, degradeIti
//     aligned to the whole client area.
//  11 guide (Form5): hide first; Form5->Abrir() (the guide becomes the way back of the windows it opens).
// The certificates sign: hide the main window; show Certifica.
// Every window opened here starts at its top on a screen where it scrolls (MostrarAlPrincipio).
// Until a door's window is part of the program, its door plays the animation and stays.
#include "tform0.h"

#include "boton_degradado.h"
#include "comun/estilo.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/formcon.h"
#include "cuestionarios/profe.h"
#include "imagen.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include "form5.h"
#include "fp/catalogo.h"
#include "fp/certifica.h"
#include "datos.h"
#include "fp/fini_pro.h"
#include "fp/form3.h"
#include "fp/form8.h"
#include "grados/form1.h"

bool AbrirVentanaPuerta(int numPuerta)
{
    switch (numPuerta) {
    case 1:
        Form1->Abrir(TForm1::Entrada::Puerta);
        form0->hide();
        return true;
    case 2:
        if (!FormCat)
            return false;
        MostrarAlPrincipio(FormCat);
        form0->hide();
        return true;
    case 3:
        if (!Form8)
            return false;
        Form8->LabelFP1->show();
        Form8->PanelFP->show();
        MostrarAlPrincipio(Form8);
        form0->hide();
        return true;
    case 4:
        form0->hide();
        MostrarAlPrincipio(Form2);
        Form2->BotLOMCE->show();
        Form2->botCuestio->hide();
        return true;
    case 5:
        if (!Form3)
            return false;
        EntradaAnimadaGM = false;
        Form3->heli->stop();
        form0->hide();
        MostrarAlPrincipio(Form3);
        return true;
    case 6:
        if (!FIniPro)
            return false;
        FIniPro->PrepararApertura();
        ContAyuda = 0;
        form0->hide();
        MostrarAlPrincipio(FIniPro);
        return true;
    case 7:
        if (!profe)
            return false;
        profe->BotCuestioClick();
        MostrarAlPrincipio(profe);
        form0->hide();
        return true;
    case 8:
        MostrarAlPrincipio(FormCon);
        form0->hide();
        return true;
    case 9:
        form0->hide();
        MostrarAlPrincipio(Form2);
        Form2->BotLOMCE->hide();
        Form2->botCuestio->show();
        Form2->degradeIti->setGeometry(0, 0, Form2->PanelItiner->width(), Form2->PanelItiner->height());
        return true;
    case 11:
        form0->hide();
        Form5->Abrir();
        return true;
    default:
        return false;
    }
}

bool AbrirCertificados()
{
    if (!Certifica)
        return false;
    form0->hide();
    MostrarAlPrincipio(Certifica);
    return true;
}
