// Opening the itineraries window from door 9 and showing the full questionnaire grid (every
// question of "cuestion") on the shipped data folder, offscreen. Target: under 50 ms.
#include "soporte_bench.h"
#include "avisos.h"
#include "datos_cuestionarios.h"
#include "cuestionarios/form2.h"
#include "datos.h"
#include "principal/arranque.h"
#include "principal/tform0.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidget>

namespace {

void BM_PuertaNueveYCuestionarioCompleto(benchmark::State &st)
{
    AvisosGrabados avisos;
    if (!IniciarEnCarpetaEnviada() || !avisos.mensajes().isEmpty()) {
        st.SkipWithError("the start on the shipped data folder failed");
        return;
    }
    for (auto _ : st) {
        AbrirVentanaPuerta(9);
        Form2->botCuestioClick();
        Form2->BotCuestio1Click();
        QApplication::processEvents();  // the window and its grid are laid out and painted
        benchmark::DoNotOptimize(Form2->Gcuestio->rowCount());
        st.PauseTiming();
        if (Form2->Gcuestio->rowCount() != NumCuestiones || NumCuestiones < 100)
            st.SkipWithError("the grid does not hold the full questionnaire");
        // Back to the building with no grid, as at the start of the run.
        Form2->acabarCuesClick();
        Form2->BitAcabarLogseClick();
        CuadriculaCreada = false;
        CuestionarioCerrado = false;
        QApplication::processEvents();
        st.ResumeTiming();
    }
    TerminarVentanas();
}
BENCHMARK(BM_PuertaNueveYCuestionarioCompleto)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    PlataformaBench();
    QApplication app(argc, argv);
    EjecutarBenchmarks(argc, argv);
    return 0;
}
