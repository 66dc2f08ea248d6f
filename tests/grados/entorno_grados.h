#pragma once
// The program-wide state a degrees-window test starts from: no error, no ending requested, the list
// widths, a 768-pixel screen, a sample school, the degrees window's shared tables, a print buffer,
// a plain blue map picture, the colour palette and interface texts that read "T<N>".
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "impresion.h"
#include "carpeta_grados.h"

#include <QColor>
#include <QImage>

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
