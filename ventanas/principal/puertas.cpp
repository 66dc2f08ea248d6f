// What each door of the main window and the certificates sign open.
//
// A door's window is opened through its own entry (`Abrir`), which sets what it needs and where its
// way out leads; the main window hides before or after:
//   1 degrees (Form1): Form1->Abrir(door) opens it on its menu; hide the main window after.
//   2 titles catalogue (FormCat); hide after.
//   3 FP grado superior (Form8): its start menu with its caption; hide after.
//   4 itineraries (Form2): hide the main window first; the menu with the LOMCE diagram.
//   5 FP grado medio (Form3): hide first; no animated entry.
//   6 FP básica (FIniPro): hide first; the sectors afresh, ContAyuda := 0.
//   7 professions (profe): the long phrases afresh; hide after.
//   8 advice test (FormCon); hide after.
//   9 itineraries (Form2): hide first; the menu with the questionnaires.
//  11 guide (Form5): hide first; Form5->Abrir() (the guide becomes the way back of the windows it opens).
// The certificates sign: hide the main window; the certificates window.
// Every window opened here starts at its top on a screen where it scrolls (MostrarAlPrincipio).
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

void AbrirVentanaPuerta(int numPuerta)
{
    switch (numPuerta) {
    case 1:
        Form1->Abrir(TForm1::Entrada::Puerta);
        form0->hide();
        break;
    case 2:
        FormCat->Abrir(Entrada::Puerta);
        form0->hide();
        break;
    case 3:
        Form8->Abrir(Entrada::Puerta);
        form0->hide();
        break;
    case 4:
        form0->hide();
        Form2->Abrir(TForm2::Entrada::PuertaLomce);
        break;
    case 5:
        form0->hide();
        Form3->Abrir(EntradaGM::Puerta);
        break;
    case 6:
        form0->hide();
        FIniPro->Abrir(Entrada::Puerta);
        break;
    case 7:
        profe->Abrir(Entrada::Puerta);
        form0->hide();
        break;
    case 8:
        FormCon->Abrir(Entrada::Puerta);
        form0->hide();
        break;
    case 9:
        form0->hide();
        Form2->Abrir(TForm2::Entrada::PuertaCuestionario);
        break;
    case 11:
        form0->hide();
        Form5->Abrir();
        break;
    default:
        break;
    }
}

void AbrirCertificados()
{
    form0->hide();
    Certifica->Abrir(Entrada::Puerta);
}
