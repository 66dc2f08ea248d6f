/*
 * Fixture for the degrees-window tests. It writes the small degree folder into a temporary
 * directory, creates the degrees windows over it and gives every community a name. After each test
 * it destroys the windows and takes the test printer off. Helpers rebuild the windows for a short
 * screen, load a fixed "otros" menu, fill one block of other-subject lines and click a community
 * row.
 */
#pragma once
// The degrees window over the small degree fixture, for the tests of its text views and reports.
#include "lecturas_prueba.h"
#include "carpeta_grados.h"
#include "entorno_grados.h"
#include "soporte.h"

#include "abridor.h"
#include "avisos.h"
#include "boton_degradado.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "grados/form7.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTableWidget>
#include <QTextEdit>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// Readable QStrings in failure messages.
void PrintTo(const QString &s, std::ostream *os);

namespace {

struct OtrosEstudios_ : ::testing::Test {
    CarpetaTemporal dir;
    CarpetaGrados carpeta;
    AvisosGrabados avisos;
    AbridorGrabado abridor;
    std::unique_ptr<TForm7> f7;
    std::unique_ptr<TForm1> f;

    void SetUp() override
    {
        PrepararEntornoGrados();
        carpeta.escribir(dir.ruta());
        CrearVentanasGrados(f7, f);
        // Window creation must not raise ErrorDatos; if it does, SetUp fails and shows the
        // recorded warnings.
        ASSERT_FALSE(ErrorDatos) << avisos.mensajes().join('\n').toStdString();
        // Each name starts with a two-digit, zero-padded number: c = 7 gives "07Comunidad 7",
        // which Relleno takes with width 55.
        for (int c = 1; c <= 19; ++c)
            Comunidades[c] = Relleno(QStringLiteral("%1Comunidad %2").arg(c, 2, 10, QLatin1Char('0')).arg(c), 55);
    }
    void TearDown() override
    {
        DestruirVentanasGrados(f7, f);
        Impresora::QuitarPrueba();
    }
    void Direcciones(const QByteArray &texto) { dir.escribir("rumbora18_19/direcciones", texto); }
    // The degrees window made again as on a screen 600 pixels high, where it scrolls.
    void EnPantallaBaja()
    {
        const int alto = AltoPantalla;
        AltoPantalla = 600;
        DestruirVentanasGrados(f7, f);
        CrearVentanasGrados(f7, f);
        // The saved height is restored once the windows are rebuilt, so only this rebuild sees
        // 600.
        AltoPantalla = alto;
    }
    // The "otros" menu of the tests.
    void Menu()
    {
        const char *items[] = {"-Deportivas", "Tecnico Deportivo", "Centros deportivos", "   Consulta a tu orientador",
                               "  1Cursos superiores", "  2Cursos de formacion", "  3Centros no reglados",
                               "-Idiomas", "Escuelas de Idiomas"};
        // The count is raised before each store, so the nine items fill entries 1 to 9 and the
        // count ends at 9.
        NumOtrosEstudios = 0;
        for (const char *i : items)
            OtrosEstudios[++NumOtrosEstudios] = QString::fromLatin1(i);
        f->BotMenuDeporClick();
    }
    void Bloque(int b, const QStringList &lineas)
    {
        // Entries past the given lines are cleared: three lines leave entries 4 to 60 empty.
        for (int k = 1; k <= 60; ++k)
            (*AsignaturasOtros)[b][k] = k <= lineas.size() ? Relleno(lineas[k - 1]) : QString();
    }
    void Clic(int fila)
    {
        // The row is set before the handler runs, so the handler acts on that row.
        f->ListComunidad->setCurrentRow(fila);
        f->ListComunidadClick();
    }
};

} // namespace
