// The LOMCE window on the shipped data folder, offscreen: opening it (creation and first showing),
// stepping through the ten steps to the whole diagram and showing the calendar, with the painting
// that follows.
#include "soporte_bench.h"
#include "avisos.h"
#include "cuestionarios/flomce.h"
#include "datos.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidget>

#include <memory>

namespace {

void BM_LomcePasosYCalendario(benchmark::State &st)
{
    for (auto _ : st) {
        auto f = std::make_unique<TFlomce>();
        Flomce = f.get();
        f->show();
        QApplication::processEvents();
        for (int p = 1; p <= 9; ++p)
            f->BitFleDeClick();
        f->BitImplantaClick();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f->grid->item(12, 1));
        f->hide();
        Flomce = nullptr;
    }
}
BENCHMARK(BM_LomcePasosYCalendario)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    PlataformaBench();
    QApplication app(argc, argv);
    AvisosGrabados avisos;
    IniciarDatos(CarpetaProgramaEnviada());
    if (ErrorDatos || NumTextosInforma == 0) {
        std::fprintf(stderr, "the shipped data folder beside the build could not be read\n");
        return 1;
    }
    EjecutarBenchmarks(argc, argv);
    return 0;
}
