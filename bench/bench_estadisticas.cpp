// The studies-versus-jobs charts on the shipped data folder (offscreen): the titles chart opened for
// the title taught at the most places (counting over the four grado superior tables, drawing, and
// the bar's animation to its end), and the comparison chart likewise.
#include "avisos.h"
#include "datos.h"
#include "fp/estadisticas.h"
#include "fp/motor_fp.h"
#include "principal/arranque.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Opens the titles chart once and stops its animation at once. It then scans
// ValorBarra[1..NumListaEstadFP] for the largest value. The strict > keeps the lowest index on
// ties, and the result is 1 when the list is empty.
int TituloMayor()
{
    Estadisticas->labelEstad1Click();
    Estadisticas->Timer1->stop();
    int mejor = 1;
    for (int t = 1; t <= NumListaEstadFP; ++t)
        if (ValorBarra[t] > ValorBarra[mejor])
            mejor = t;
    return mejor;
}

void BM_GraficoDeTitulosHastaElFinDeLaAnimacion(benchmark::State &st)
{
    const int t = TituloMayor();
    Estadisticas->show();
    int tics = 0;
    for (auto _ : st) {
        // Set again before every click so each iteration draws the same title.
        TituloSelGS = t;
        Estadisticas->labelEstad1Click();
        tics = 0;
        // The timer's handler is called directly until the timer stops, so the whole animation is
        // timed without waiting on the clock. tics keeps the count from the last iteration.
        while (Estadisticas->Timer1->isActive()) {
            Estadisticas->Timer1Timer();
            ++tics;
        }
        QApplication::processEvents();
    }
    st.counters["lugares"] = ValorBarra[t];
    st.counters["tics"] = tics;
    Estadisticas->ButtonRetroEstaClick();
}
BENCHMARK(BM_GraficoDeTitulosHastaElFinDeLaAnimacion)->Unit(benchmark::kMillisecond);

void BM_GraficoComparativoHastaElFinDeLaAnimacion(benchmark::State &st)
{
    Estadisticas->show();
    FamiliaEstad = 21;
    for (auto _ : st) {
        Estadisticas->labelEstad4Click();
        // The same manual ticking as the titles chart, applied to the comparison chart's timer.
        while (Estadisticas->Timer2->isActive())
            Estadisticas->Timer2Timer();
        QApplication::processEvents();
    }
    Estadisticas->ButtonRetroEstaClick();
}
BENCHMARK(BM_GraficoComparativoHastaElFinDeLaAnimacion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AvisosGrabados avisos;
    // Starts on RUMBORA_BUILD directly and also requires the chart window to exist; either failure
    // ends the run with 1.
    if (!IniciarVentanas(QStringLiteral(RUMBORA_BUILD), false) || !Estadisticas) {
        std::fprintf(stderr, "the browser did not start on the shipped data folder\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TerminarVentanas();
    return 0;
}
