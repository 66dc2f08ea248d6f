#pragma once
// The LOMCE window over small reference texts: the state a test starts from, the reference lines
// stored as the start-up reader stores them, and one helper pair that makes and frees the window.
#include "lecturas_prueba.h"
#include "soporte.h"

#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "cuestionarios/flomce.h"
#include "datos.h"

#include "imagen.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QStringList>

#include <memory>

// Readable QStrings in failure messages.
void PrintTo(const QString &s, std::ostream *os);

namespace lomce_prueba {

// A reference line as the start-up reader keeps it: filled with spaces to 60 bytes.
inline QString Guardada(const QString &linea) { return (linea + QString(60, QLatin1Char(' '))).left(60); }

// A list row as the window shows it: the line from its 3rd character, cut to 60 characters.
inline QString Fila(const QString &texto) { return Guardada(QStringLiteral("xx") + texto).mid(2); }

inline void PonerTextos(TablaTextos100 &tabla, int &cuenta, const QStringList &lineas)
{
    tabla.limpiar();
    cuenta = 0;
    for (const QString &l : lineas)
        tabla[++cuenta] = Guardada(l);
}

// The positional lines 1..53 of "informa_l": "00 Ayuda <i>" for the 40 hints, then the captions.
inline QStringList LineasPosicionales()
{
    QStringList l;
    for (int i = 1; i <= 40; ++i)
        l << QStringLiteral("00 Ayuda %1").arg(i);
    l << QStringLiteral("00 Calendario") << QStringLiteral("00 Titulo LOMCE") << QStringLiteral("00 Pulsa la flecha")
      << QStringLiteral("00 Continuar  ") << QStringLiteral("00   Materias del curso ")
      << QStringLiteral("00 Mundo laboral") << QStringLiteral("00 Bachillerato") << QStringLiteral("00 Evaluacion")
      << QStringLiteral("00 Academicas") << QStringLiteral("00 Aplicadas") << QStringLiteral("00 Mejora 2")
      << QStringLiteral("00 Mejora 3") << QStringLiteral("00 FP Basica");
    return l;
}

// The state every test starts from: no error, 60-character lists, a 768-pixel screen, the palette,
// interface texts that read "T<N>", the step counters at rest and the given reference texts.
inline void PrepararEntornoLomce(const QStringList &informa, const QStringList &materias)
{
    ErrorDatos = false;
    AnularTerminacion();
    AnchoLista = 60;
    AltoPantalla = 768;
    DesdeAsistente = false;
    PonerColoresTema();
    for (int n = PrimerTexto; n <= UltimoTexto; ++n)
        Texto[n] = QStringLiteral("T%1").arg(n);
    PonerTextos(TextosInforma, NumTextosInforma, informa);
    PonerTextos(TextosMaterias, NumTextosMaterias, materias);
    ContFlecha = 0;
}

inline void CrearVentanaLomce(std::unique_ptr<TFlomce> &f)
{
    f = std::make_unique<TFlomce>();
    Flomce = f.get();
}

inline void DestruirVentanaLomce(std::unique_ptr<TFlomce> &f)
{
    Flomce = nullptr;
    f.reset();
    PasoActual = 0;
    ContParpadeoLomce = 0;
    ContFlecha = 0;
}

// A control's own visible flag, whether or not its window is on screen.
inline bool Visible(const QWidget *w) { return !w->isHidden(); }

} // namespace lomce_prueba
