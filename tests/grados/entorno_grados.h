#pragma once
// The program-wide state a degrees-window test starts from: no error, no ending requested, the list
// widths, a 768-pixel screen, a sample school, the degrees window's shared tables, a print buffer,
// a plain blue map picture, the colour palette and interface texts that read "T<N>".
#include "lecturas_prueba.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "impresion.h"
#include "carpeta_grados.h"
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "grados/form7.h"
#include "grados/vistas_grado.h"

#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QStringList>
#include <QWidget>

#include <memory>

// A control's own visible flag (shown or hidden), whether or not its window is on screen.
inline bool Visible(const QWidget *w) { return !w->isHidden(); }

inline void PrepararEntornoGrados()
{
    ErrorDatos = false;
    AnularTerminacion();
    AnchoLista = AnchoListaFP = 60;
    AnchoListaCorta = 55;
    AnchoListaLarga = 90;
    AltoPantalla = 768;
    Centro = QStringLiteral("IES Prueba");
    DesdeAsistente = false;
    CrearTablasGrados();
    ImpLineas.crear();
    BmpMapa.crear();
    QImage dibujo(AnchoMapa, AltoMapa, QImage::Format_RGB32);
    dibujo.fill(QColor(40, 90, 200));
    *BmpMapa = dibujo;
    PonerColoresTema();
    for (int n = PrimerTexto; n <= UltimoTexto; ++n)
        Texto[n] = QStringLiteral("T%1").arg(n);
}

// The star map and the degrees window, made as their global instances `Form7` and `Form1`.
inline void CrearVentanasGrados(std::unique_ptr<TForm7> &f7, std::unique_ptr<TForm1> &f)
{
    f7 = std::make_unique<TForm7>();
    Form7 = f7.get();
    f = std::make_unique<TForm1>();
    Form1 = f.get();
}

// Frees them in reverse order and clears the view flags and selection a test leaves behind.
inline void DestruirVentanasGrados(std::unique_ptr<TForm7> &f7, std::unique_ptr<TForm1> &f)
{
    Form1 = nullptr;
    f.reset();
    Form7 = nullptr;
    f7.reset();
    ModoImpresion = ModoFPSuperior = GradoDesdeRejilla = ImprimirDobles = false;
    GradoSel = 0;
}
