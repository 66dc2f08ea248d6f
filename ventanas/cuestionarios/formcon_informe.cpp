// The advice test's report: the three rankings (qualities, interests, mean) and the studies of the
// three best itineraries of the last ranking shown, printed in one column and then, when the student
// wants, in three columns; or saved as a text file without the student's name.
#include "formcon.h"

#include "datos_cuestionarios.h"

#include "grados/datos_grados.h"
#include "grados/vistas_grado.h"

#include "avisos.h"
#include "carpetas.h"
#include "comun/form4.h"
#include "datos.h"
#include "dialogo_guardar.h"
#include "enteros.h"
#include "impresion.h"
#include "impresora.h"
#include "texto.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTableWidget>

#include <algorithm>

namespace {

QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

QString SinBlancos(const Corta<60> &c) { return QuitarBlancosDerecha(c.q()); }

// Sets line `i` of the report.
void Linea(int i, const QString &texto) { (*ImpLineas)[i] = texto; }

// The file of the report's second print job when the printer writes to a file: beside the first,
// with "-2" before its extension ("Ana.pdf" -> "Ana-2.pdf"), or "-3", "-4"... when that name is
// taken by a file, a folder or a link: the second part never replaces anything. Empty when no free
// name is left.
QString FicheroSegundoTrabajo(const QString &fichero)
{
    const QFileInfo f(fichero);
    const QString sufijo = f.suffix().isEmpty() ? QString() : QStringLiteral(".") + f.suffix();
    const QString base = f.path() + QStringLiteral("/") + f.completeBaseName() + QStringLiteral("-");
    for (int n = 2; n <= 999; ++n) {
        const QString nombre = base + QString::number(n) + sufijo;
        const QFileInfo candidato(nombre);
        if (!candidato.exists() && !candidato.isSymLink())
            return nombre;
    }
    return QString();
}

// The second part printed to `fichero`, or reported when it cannot be written there.
void ImprimirSegundoTrabajo(const QString &fichero, int lineas)
{
    QPrinter &impresora = Impresora::Printer();
    const QString primero = impresora.outputFileName();
    if (!fichero.isEmpty()) {
        impresora.setOutputFileName(fichero);
        const bool empezado = ImprimirTresColumnas(*ImpLineas, lineas, false);
        impresora.setOutputFileName(primero);
        // A part the printer could not begin has been reported by the printing layer already.
        if (!empezado)
            return;
    }
    const QFileInfo escrito(fichero);
    if (fichero.isEmpty() || !escrito.isFile() || escrito.size() == 0) {
        const QFileInfo f(primero);
        const QString nombre = fichero.isEmpty() ? f.path() + QStringLiteral("/") + f.completeBaseName() + QStringLiteral("-2")
                                                 : fichero;
        Avisos::Mensaje(QStringLiteral("Lo siento. No puedo grabar.\r") + QDir::toNativeSeparators(nombre));
        return;
    }
    // The student chose the first file's name only: the second's is told.
    Avisos::Mensaje(QStringLiteral("La segunda parte del informe está en el fichero\r") + QDir::toNativeSeparators(fichero));
}

} // namespace

void TFormCon::DetallesInforme(int &i)
{
    // Nothing ticked behind the last ranking: it names no best itinerary, and the report has no
    // studies part.
    if (!RankingConMarcas)
        return;
    // A new report (i = 0) takes the heading as its title, line 0.
    if (i == 0)
        Linea(0, Texto[340]);
    else
        AnadirLinea(i, Texto[340]);
    AnadirLinea(i, QString());
    const int grados = std::clamp(NumGrados, 0, MaxGrados);
    const int titulos = std::clamp(NumTitulosGS, 0, 200);
    NumNegritas = 0;
    for (int r = 1; r <= 3; ++r) {
        const int t = IndiceFilaConsejo[r];
        if (t < 1 || t > MaxItinerariosConsejo)
            continue;
        AnadirLinea(i, SinBlancos(NombresItinerarios[t]));
        AnotarNegrita(i);
        AnadirLinea(i, QString());
        AnadirLinea(i, Texto[327]);
        for (int d = 1; d <= grados; ++d)
            if (DatosGrados[d][3] == t || DatosGrados[d][4] == t)
                AnadirLinea(i, QStringLiteral(" ") + SinBlancos(NombresGrados[d]));
        const QStringList cabecera = t == AreaUniversitaria ? NotaAreaUniversitaria(Texto[326])
                                                            : QStringList{QString(), Texto[326]};
        for (const QString &l : cabecera)
            AnadirLinea(i, l);
        for (int g = 1; g <= titulos; ++g) {
            bool tiene = false;
            for (int j = 1; j <= 4; ++j)
                tiene = tiene || DatosTitulosGS[g][j] == t;
            if (tiene)
                AnadirLinea(i, QStringLiteral(" ") + SinBlancos(TitulosGS[g]));
        }
        AnadirLinea(i, QString());
        AnadirLinea(i, QString(29, QLatin1Char('_')));
        AnadirLinea(i, QString());
    }
}

void TFormCon::RankingsInforme(const QString &nombre)
{
    NumNegritas = 0;
    const int n = std::clamp(NumItinerarios, 0, MaxItinerariosConsejo);
    Linea(0, Texto[284] + nombre);
    Linea(1, Texto[596] + QStringLiteral(" ") + Texto[597]);
    Linea(2, QString());
    Linea(3, Blancos(26) + Texto[279]);
    Linea(4, QString());
    for (int r = 1; r <= 12; ++r)
        Linea(4 + r, r <= n ? Blancos(5) + LineasCualidades[r].q() : QString());
    Linea(17, QString());
    Linea(18, QString());
    Linea(19, Blancos(26) + Texto[280]);
    Linea(20, QString());
    for (int r = 1; r <= 12; ++r)
        Linea(20 + r, r <= n ? Blancos(5) + LineasIntereses[r].q() : QString());
    Linea(33, QString());
    Linea(34, QString());
    Linea(35, Blancos(11) + Texto[285]);
    Linea(36, QString());
    for (int r = 1; r <= 12; ++r)
        Linea(36 + r, r <= n ? Blancos(5) + LineasMedia[r].q() : QString());
    Linea(49, QString());
    Linea(50, Blancos(44) + Texto[598]);
    for (int l : {3, 19, 35})
        AnotarNegrita(l);
    NumImpLineas = 50;
}

void TFormCon::InformeConsejo(bool &abandono)
{
    abandono = false;
    // 1. The name, asked every time with the last one given.
    if (!PedirNombreAlumno(NombreConsejo, abandono))
        return;

    // 2. The three rankings.
    RankingsInforme(NombreConsejo);
    int i = 50;
    NumImpLineas = i;

    // 3. Printed, the rankings make their own pages and the studies start a new report.
    if (!GrabandoInforme) {
        // The balloon tells what to do in the print dialog while it is open; a cancelled dialog
        // puts back the balloon that was there.
        QStringList antes;
        for (int n = 1; n <= 8; ++n)
            antes << LineasAyuda[n].q();
        const bool conAyuda = ayudaMostrada_;
        ReiniciarAyudaConsejo(17);
        if (!Impresora::Dialogo(this)) {
            for (int n = 1; n <= 8; ++n)
                LineasAyuda[n] = antes[n - 1];
            ReiniciarAyudaConsejo(0);
            MostrarAyuda(conAyuda);
            abandono = true;
            return;
        }
        ImprimirTexto(*ImpLineas, 50, true, 12);
        i = 0;
    }

    // 4. The studies of the three best itineraries.
    DetallesInforme(i);
    NumImpLineas = i;

    // 5.
    if (!GrabandoInforme && RankingConMarcas && Avisos::Pregunta(Texto[274] + QStringLiteral(" ??"))) {
        // A second job after the same print dialog: printed to a file, it gets a free name of its own
        // beside the first, so that it replaces neither the rankings just printed nor anything else;
        // the next dialog offers the first file again.
        const QString fichero = Impresora::Printer().outputFileName();
        if (fichero.isEmpty())
            ImprimirTresColumnas(*ImpLineas, i, false);
        else
            ImprimirSegundoTrabajo(FicheroSegundoTrabajo(fichero), i);
    }
}

bool TFormCon::GrabarInforme(const QString &fichero)
{
    QStringList lineas;
    const int n = std::clamp(NumImpLineas, 0, MaxLineasImpresion);
    for (int l = 1; l <= n; ++l)
        lineas << (*ImpLineas)[l].q();
    return DialogoGuardar::GrabarLineas(fichero, lineas);
}

void TFormCon::ImpResulClick()
{
    GrabandoInforme = false;
    bool abandono = false;
    InformeConsejo(abandono);
}

void TFormCon::grabarClick()
{
    GrabandoInforme = true;
    bool abandono = false;
    InformeConsejo(abandono);
    if (abandono)
        return;
    const QString fichero =
        DialogoGuardar::Elegir(QStringLiteral("TXT"), Carpetas::Documentos(), NombreConsejo, this);
    // Only a written file is announced: a cancelled dialog says nothing, and a file that could not
    // be written has been reported by the save layer.
    if (fichero.isEmpty() || !GrabarInforme(fichero))
        return;
    if (vistas.Es(VistaCon::Media))
        MostrarVista(VistaCon::MediaGrabada);
    ReiniciarAyudaConsejo(19);
}
