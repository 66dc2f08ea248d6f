// The ESO questionnaire's results on the shipped data folder, offscreen: the full test's results of a
// complete questionnaire (computation, list filled, laid out and painted; target under 50 ms) and the
// results report printed to a PDF file (target under 1 s).
#include "soporte_bench.h"
#include "avisos.h"
#include "comun/form4.h"
#include "datos_cuestionarios.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/puntos_eso.h"
#include "datos.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "principal/tform0.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

namespace {

// The window on the full test with every question answered.
bool PrepararTestCompleto()
{
    AvisosGrabados avisos;
    if (!IniciarEnCarpetaEnviada() || !avisos.mensajes().isEmpty())
        return false;
    AbrirVentanaPuerta(9);
    Form2->BotCuestio1Click();
    for (int q = 1; q <= NumCuestiones; ++q)
        Respuestas[q] = 1 + (q * 7 + q / 7) % 4;
    QApplication::processEvents();
    return NumCuestiones >= 100;
}

void BM_ResultadosTestCompleto(benchmark::State &st)
{
    if (!PrepararTestCompleto()) {
        st.SkipWithError("the start on the shipped data folder failed");
        return;
    }
    for (auto _ : st) {
        Form2->BotResCuesClick();
        QApplication::processEvents();  // the list is laid out and painted
        benchmark::DoNotOptimize(Form2->ListresCues->count());
        st.PauseTiming();
        if (Form2->ListresCues->count() != NumLineasResultado || NumLineasResultado < 35)
            st.SkipWithError("the result list does not hold the results");
        Form2->BotResCuesClick();  // back to the grid
        QApplication::processEvents();
        st.ResumeTiming();
    }
    TerminarVentanas();
}
BENCHMARK(BM_ResultadosTestCompleto)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_InformeResultadosPdf(benchmark::State &st)
{
    if (!PrepararTestCompleto()) {
        st.SkipWithError("the start on the shipped data folder failed");
        return;
    }
    Form2->BotResCuesClick();
    NombreAlumno = QStringLiteral("María Núñez");
    const QString pdf = QDir::temp().filePath(QStringLiteral("bench_esopuntos.pdf"));
    for (auto _ : st) {
        Impresora::PrepararPrueba(true, pdf);
        Form2->ImpResulClick();
        st.PauseTiming();
        Impresora::QuitarPrueba();
        if (QFileInfo(pdf).size() < 1000)
            st.SkipWithError("no report was printed");
        st.ResumeTiming();
    }
    QFile::remove(pdf);
    NombreAlumno.clear();
    TerminarVentanas();
}
BENCHMARK(BM_InformeResultadosPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    PlataformaBench();
    QApplication app(argc, argv);
    EjecutarBenchmarks(argc, argv);
    return 0;
}
