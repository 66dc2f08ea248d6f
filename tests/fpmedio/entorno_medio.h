/*
 * Builds the shared fixture for the grado medio window tests. CuestionarioDePrueba fills the
 * questionnaire globals. VentanaMedio's SetUp resets the mode, print and community state, keeps a
 * copy of the province codes, then creates Form4 and Form3 and publishes both through their
 * globals. TearDown clears those globals before it destroys the windows. Helpers turn row numbers
 * into release points and read back checks, selections and report lines.
 */
#pragma once
// The grado medio window on the small FP fixture, with a questionnaire of eleven statements and
// five activities:
//   activity 1 "10..." (statement 1 only)      -> titles 2
//   activity 2 "12..." (statements 1 and 2)    -> titles 2 and 4
//   activity 3 "20..." (statement 2)           -> title 7
//   activity 4 "01..." (statement 10, then 1)  -> title 9
//   activity 5 "30..." (statement 3)           -> title 11
#include "entorno_fp.h"

#include "avisos.h"
#include "boton_degradado.h"
#include "comun/form4.h"
#include "fp/form3.h"
#include "imagen.h"
#include "impresora.h"
#include "principal/tform0.h"
#include "soporte.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace medio_prueba {

inline void CuestionarioDePrueba()
{
    EnunciadosGM.crear();
    CuestionarioGM.crear();
    Listado2.crear();
    for (int s = 1; s <= 10; ++s)
        (*EnunciadosGM)[s] = QStringLiteral("Enunciado %1").arg(s);
    (*EnunciadosGM)[11] = QStringLiteral("Por lugares");
    const char *actividades[] = {"10Actividad uno", "12Actividad dos", "20Actividad tres", "01Actividad cuatro",
                                 "30Actividad cinco"};
    NumCuestionarioGM = 5;
    for (int a = 1; a <= 5; ++a) {
        (*CuestionarioGM)[a] = QString::fromLatin1(actividades[a - 1]);
        // The two leading characters are digits, and subtracting '0' gives their values:
        // "12Actividad dos" gives CodigoGM1 = 1 and CodigoGM2 = 2.
        CodigoGM1[a] = actividades[a - 1][0] - '0';
        CodigoGM2[a] = actividades[a - 1][1] - '0';
    }
    // Rows 1 to 200, columns 1 to 7 are cleared, so only the five titles linked below carry
    // activities.
    for (int t = 1; t <= 200; ++t)
        for (int c = 1; c <= 7; ++c)
            DatosTitulosGM[t][c] = 0;
    // Activity numbers go into consecutive columns from 5 on: enlazar(2, {1, 2}) sets [2][5] = 1
    // and [2][6] = 2.
    auto enlazar = [](int t, std::initializer_list<int> acts) {
        int c = 5;
        for (int a : acts)
            DatosTitulosGM[t][c++] = a;
    };
    enlazar(2, {1, 2});
    enlazar(4, {2});
    enlazar(7, {3});
    enlazar(9, {4});
    enlazar(11, {5});
    InicioTitulosBarraGM = 8;
    InicioTitulosExclamGM = 12;
}

using namespace fp_prueba;

struct VentanaMedio : ::testing::Test {
    AvisosGrabados avisos;
    std::unique_ptr<TForm4> f4;
    std::unique_ptr<TForm3> f;
    TablaFija<Corta<2>, 1, 64> codigos;
    // The fixture's province codes again, after a view has set the real ones (PonerCodProvincia).
    void ProvinciasDePrueba() { CodProvincia = codigos; }
    void SetUp() override
    {
        PrepararEntornoFP();
        ComarcasYZonas();
        CuestionarioDePrueba();
        ImpLineas3.crear();
        NombreAlumno.clear();
        ModoPorLugar = ModoPorTitulo = false;
        SeleccionImpresion = false;
        for (int c = 1; c <= 19; ++c) {
            ComunidadMarcadaImp[c] = false;
            ComunidadesImp[c] = 0;
        }
        EntradaAnimadaGM = false;
        // The copy is taken before the windows exist, so ProvinciasDePrueba can restore these
        // codes after a view replaces them.
        codigos = CodProvincia;
        f4 = std::make_unique<TForm4>();
        Form4 = f4.get();
        f = std::make_unique<TForm3>();
        Form3 = f.get();
    }
    void TearDown() override
    {
        Impresora::QuitarPrueba();
        // The globals are cleared before the windows are destroyed, so they never point at a
        // destroyed window.
        Form3 = nullptr;
        Form4 = nullptr;
        f.reset();
        f4.reset();
        ModoCuesGM = false;
    }
    // A release over row `fila` of a list (or below its rows when fila is past the last).
    static QPoint Punto(QListWidget *l, int fila)
    {
        // A row past the count maps to x = 5, two pixels above the list's bottom edge.
        if (fila < l->count())
            return l->visualItemRect(l->item(fila)).center();
        return QPoint(5, l->height() - 2);
    }
    void ClicGM(int fila)
    {
        // Passes the same point that a release over that row would carry.
        const QPoint p = Punto(f->ListGM, fila);
        f->ListGMMouseUp(p.x(), p.y());
    }
    void AbrirCuestionario()
    {
        ModoCuesGM = true;
        f->show();
    }
    void Marcar(int fila, bool marcado = true)
    {
        // The check is set directly and the row made current. ClicCasillaGM2 is then cleared, so
        // the next real click starts from a clear flag.
        f->ListGM2->item(fila)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
        f->ListGM2->setCurrentRow(fila);
        ClicCasillaGM2 = false;
    }
    static QStringList Marcadas(const QListWidget *l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked)
                r << l->item(i)->text();
        return r;
    }
    static QList<int> Seleccionadas(const QListWidget *l)
    {
        QList<int> r;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->isSelected())
                r << i;
        return r;
    }
    static QStringList Informe3()
    {
        QStringList l;
        // Starts at entry 1, so entry 0 is left out of the returned list.
        for (int i = 1; i <= ContImpLineas; ++i)
            l << (*ImpLineas3)[i].q();
        return l;
    }
};

} // namespace medio_prueba
