// The itineraries window's results: the switch between the answer grid and the result list, the
// list's drawing with its icons and frame, the hover notice, the area detail, and the results and
// detail reports, printed or saved as a text file. The scoring itself is in puntos_eso.h.
#include "form2.h"

#include "datos_cuestionarios.h"
#include "cuestionarios/lista_resultados.h"
#include "cuestionarios/puntos_eso.h"

#include "carpetas.h"
#include "comun/iconos.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos.h"
#include "dialogo_guardar.h"
#include "enteros.h"
#include "grados/datos_grados.h"
#include "impresion.h"
#include "impresora.h"
#include "texto.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

const QColor Granate = QColor(0x80, 0x00, 0x00);  // $00000080

// Sizes of the result list's font for each test.
constexpr int PuntosListaCorta = 13, PuntosListaCompleta = 11;

// The rows that a full test's results react to: the six ranked areas (report lines N + 2 .. N + 7,
// N = the third bold line).
int FilaRankingAlta() { return NegritasResultado[3]; }

// Appends a detail line while the table has room.
void AnadirDetalle(int &i, const QString &linea)
{
    if (i < TablaLineas::ultimo)
        LineasDetalle[++i] = linea;
}

} // namespace

void TForm2::LlenarResultados(int n, int puntos)
{
    ListresCues->setFont(FuentePuntos(QStringLiteral("Courier New"), AjusteFuente + puntos));
    ListresCues->clear();
    for (int i = 1; i <= n; ++i)
        ListresCues->addItem(LineasResultado[i].q());
    ListresCues->scrollToTop();
}

void TForm2::BotResCuesClick()
{
    // 1. Back to the grid, the start of the test's way (from the results or the detail over them).
    if (ResultadosVisibles) {
        EmpezarEn(VistaIti::Cuestionario);
        BotResCues->setText(Texto[45]);
        ResultadosVisibles = false;
        return;
    }

    // 2. The results.
    ResultadosVisibles = true;
    BotResCues->setText(Texto[328]);
    ImpResul->setText(Texto[273]);
    CalcularIndiceGlobal();

    if (ModoCorto) {
        // 3. The short test: its messages and the arrow beside AcabarCues; nothing to print or save.
        // With nothing answered of the ranked areas, only what says so and no arrow.
        const int n = CalcularResultadosCortos();
        if (CuestionarioSinContestar) {
            IrA(VistaIti::SinContestar);
        } else {
            BotContinuar->move(AcabarCues->x() + AcabarCues->width() + 10, AcabarCues->y() - 4);
            IrA(VistaIti::ResultadosCortos);
            BotContinuar->raise();
        }
        LlenarResultados(n, PuntosListaCorta);
        return;
    }

    // 4. The full test: its ranking, printing and saving, and the balloon that tells of them; with no
    // question of the ranked areas answered, only what says so.
    CalcularResultadosCompletos();
    if (CuestionarioSinContestar) {
        IrA(VistaIti::SinContestar);
    } else {
        ReiniciarAyuda(32);
        IrA(VistaIti::ResultadosCompletos);
    }
    LlenarResultados(NumLineasResultado, PuntosListaCompleta);
}

// ---- The result list ----------------------------------------------------------------------------

void TForm2::ListresCuesDrawItem(QPainter &p, int indice, const QRect &r, bool seleccionado)
{
    const QPalette pal = ListresCues->palette();
    p.fillRect(r, seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    const QListWidgetItem *item = ListresCues->item(indice);
    const QString texto = item ? item->text() : QString();
    p.setFont(ListresCues->font());
    if (texto.startsWith(QLatin1String("  ")))
        p.setPen(Granate);
    else
        p.setPen(seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    p.drawText(r.left() + 24, r.top() + 2 + QFontMetrics(p.font()).ascent(), texto);

    if (!ConAreas())
        return;
    // After a full test: the first recommendation's icon, the six ranked areas' icons and the icon of
    // the best line of the second ranking.
    auto icono = [&](int area, int x0, int x1) {
        const int i = IconoArea(area);
        if (i >= 0)
            p.drawImage(QRect(x0, r.top(), x1 - x0, r.height()), IconosFamilias().Imagen(i));
    };
    const int n3 = NegritasResultado[3];
    if (indice == NegritasResultado[2] - 2)
        icono(ModalidadArea1, 50, 75);
    if (indice >= n3 + 1 && indice <= n3 + 6)
        icono(OrdenAreas[indice - n3], 0, 20);
    if (indice == NegritasResultado[4] - 6) {
        if (ModalidadArea2 == 0)
            ModalidadArea2 = ModalidadArea1;
        icono(ModalidadArea2, 0, 20);
    }
}

void TForm2::DibujarMarcoResultados(QPainter &p)
{
    if (ListresCues->count() == 0 || static_cast<ListaResultados *>(ListresCues)->PrimeraVisible() != 0)
        return;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Granate, 3));
    p.setBrush(Qt::NoBrush);
    const int ancho = ListresCues->width() - 22;
    p.drawRoundedRect(QRectF(1.5, 21.5, ancho - 3, 120 - 3), 15, 15);
}

void TForm2::ListresCuesMouseMove(int y)
{
    if (!ConAreas()) {
        LabelAviso->hide();
        return;
    }
    const int h = ListaResultados::AltoLinea;
    const int t = static_cast<ListaResultados *>(ListresCues)->PrimeraVisible();
    const int n = FilaRankingAlta();
    if (y >= h * (n + 1 - t) && y <= h * (n + 7 - t)) {
        // Just below the pointer, at the left of the list's text.
        const QPoint p = ListresCues->viewport()->mapTo(PanelItiner, QPoint(24, y));
        LabelAviso->move(p.x(), p.y() + 17);
        LabelAviso->show();
        LabelAviso->raise();
    } else {
        LabelAviso->hide();
    }
}

void TForm2::ListresCuesClick()
{
    if (!ConAreas())
        return;
    const int r = ListresCues->currentRow() + 1;
    const int n = FilaRankingAlta();
    if (r < n + 2 || r > n + 7)
        return;
    const int a = OrdenAreas[r - n - 1];
    int i = 0;
    AnadirDetalle(i, QStringLiteral("   ") + (*NombresItinerarios)[a].q());
    if (a != 11 && a != 12) {
        AnadirDetalle(i, QString());
        AnadirDetalle(i, QStringLiteral("- ") + Texto[80]);
        const int titulos = std::clamp(NumTitulosGS, 0, 200);
        for (int t = 1; t <= titulos; ++t)
            for (int c = 1; c <= 4; ++c)
                if (DatosTitulosGS[t][c] == a)
                    AnadirDetalle(i, QString::fromStdString(std::string(
                                         PrimerosCaracteres((*TitulosGS)[t].vista(), std::max(0, AnchoLista)))));
    }
    if (a != 13) {
        AnadirDetalle(i, QString());
        AnadirDetalle(i, QStringLiteral("- ") + Texto[84] + QStringLiteral(" ") + Texto[46]);
        const int grados = std::clamp(NumGrados, 0, MaxGrados);
        for (int g = 1; g <= grados; ++g)
            if (DatosGrados[g][3] == a || DatosGrados[g][4] == a)
                AnadirDetalle(i, (*NombresGrados)[g].q());
        if (a == AreaUniversitaria)
            for (const QString &l : NotaAreaUniversitaria(QString()))
                AnadirDetalle(i, l);
    }
    NumLineasDetalle = i;
    IrA(VistaIti::Detalle);
    PanelCar->raise();
    ListCar->clear();
    for (int k = 1; k <= NumLineasDetalle; ++k)
        ListCar->addItem(LineasDetalle[k].q());
}

// ---- Printing and saving ------------------------------------------------------------------------

bool TForm2::PrepararImpresion(int &n)
{
    n = 0;
    if (!CuestionarioIniciado)
        return false;
    NumNegritas = 0;
    (*ImpLineas)[0] = NombreAlumno;
    (*ImpLineas)[1] = QString();
    const int lineas = std::clamp(NumLineasResultado, 0, MaxLineasImpresion - 1);
    for (int i = 1; i <= lineas; ++i)
        (*ImpLineas)[i + 1] = LineasResultado[i].vista();
    n = lineas + 1;
    for (int k = 1; k <= 4; ++k)
        AnotarNegrita(NegritasResultado[k]);
    return true;
}

void TForm2::ImpResulClick()
{
    if (!PedirNombreAlumno(PeticionNombre::UnaVez))
        return;
    int n = 0;
    if (!PrepararImpresion(n))
        return;
    if (Impresora::Dialogo(this))
        ImprimirTexto(*ImpLineas, n, true, 12);
}

void TForm2::grabarClick()
{
    if (!PedirNombreAlumno(PeticionNombre::UnaVez))
        return;
    const QString fichero = DialogoGuardar::Elegir(QStringLiteral("TXT"), Carpetas::Documentos(), NombreAlumno, this);
    if (fichero.isEmpty())
        return;
    int n = 0;
    if (!PrepararImpresion(n))
        return;
    // The detail panel's list carries the lines; it is not shown.
    if (vistas.Es(VistaIti::Detalle))
        VolverAtras();
    ListCar->clear();
    QStringList lineas;
    for (int i = 0; i <= n; ++i) {
        lineas << (*ImpLineas)[i].q();
        ListCar->addItem(lineas.constLast());
    }
    if (DialogoGuardar::GrabarLineas(fichero, lineas))
        ReiniciarAyuda(20);
}

void TForm2::BotImpTitMouseUp()
{
    if (NumLineasDetalle < 1)
        return;
    NumNegritas = 0;
    (*ImpLineas)[0] = LineasDetalle[1].vista();
    (*ImpLineas)[1] = QString(13, QLatin1Char(' ')) + Texto[190];
    const int n = std::min(NumLineasDetalle, MaxLineasImpresion);
    for (int i = 2; i <= n; ++i)
        (*ImpLineas)[i] = LineasDetalle[i].vista();
    if (Impresora::Dialogo(this))
        ImprimirTexto(*ImpLineas, n, true, 10);
}
