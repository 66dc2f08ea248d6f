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
#include <QListWidget>
#include <QProcess>
#include <QStringList>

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

// The texts of a list's rows.
inline QStringList Filas(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// The text of a PDF file, laid out as on its pages.
inline QString TextoPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
