// The FP grado medio window on the shipped data folder (offscreen): opening it from door 5 and its
// longest place listing (the province with most centres, all levels on); the longest title report
// (the title taught in most places, all 19 communities picked) printed to PDF.
#include "soporte_bench.h"
#include "avisos.h"
#include "datos.h"
#include "enteros.h"
#include "fp/form3.h"
#include "fp/motor_fp.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "impresion.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "principal/tform0.h"
#include "texto.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>



namespace {
MayoresFP mayor;
QString pdf;

void BM_PuertaCincoYListadoMayor(benchmark::State &st)
{
    for (auto _ : st) {
        form0->show();
        AbrirVentanaPuerta(5);
        Form3->botLug2Click();
        TodoFPGM = true;
        CentrosListados = true;
        EsCataluna = EsMadrid = false;
        LocalidadSel = 1;
        ListarCentrosLugar(NivelGM, &LugTitGM[mayor.grupo], &LugTitGS[mayor.grupo], LugTitBas[mayor.grupo],
                           **Lugares[mayor.grupo], NumLugares[mayor.grupo], mayor.clave, false);
        QApplication::processEvents();
        st.PauseTiming();
        st.counters["filas"] = Form3->reja->rowCount();
        Form3->BotRetrocederFPClick();
        Form3->botSalirClick();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_PuertaCincoYListadoMayor)->Unit(benchmark::kMillisecond);

void BM_InformeTituloDiecinueveElegidasPdf(benchmark::State &st)
{
    Impresora::PrepararPrueba(true, pdf);
    for (auto _ : st) {
        Form3->botTit2Click();
        TituloSelGM = mayor.titulo;
        Form3->PanelCarSel->setText(QuitarBlancosDerecha((*TitulosGM)[mayor.titulo].q()));
        SeleccionImpresion = true;
        NumComunidadesImp = 19;
        for (int c = 1; c <= 19; ++c)
            ComunidadesImp[c] = c;
        Form3->BotImprimirClick();
        st.counters["lineas"] = ContImpLineas;
    }
    Impresora::QuitarPrueba();
}
BENCHMARK(BM_InformeTituloDiecinueveElegidasPdf)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    PlataformaBench();
    QApplication app(argc, argv);
    AvisosGrabados avisos;
    if (!IniciarEnCarpetaEnviada() || !Form3)
        return ArranqueFallido();
    pdf = QDir::temp().filePath(QStringLiteral("bench_fpmedio.pdf"));
    PonerCodProvincia();
    // The province with most centres and the grado medio title taught in most places.
    mayor = BuscarMayoresFP(LugTitGM);
    EjecutarBenchmarks(argc, argv);
    QFile::remove(pdf);
    return 0;
}
