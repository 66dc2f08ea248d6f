// Start of the browser without the three one-second pauses: data layer, welcome window and every
// window of the creation order, then their freeing. On the shipped data folder when it is complete
// beside the build, otherwise on the small test folder.
#include "soporte_bench.h"
#include "avisos.h"
#include "carpeta_prueba.h"
#include "datos.h"
#include "principal/arranque.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
QString carpetaPrograma;

void BM_ArranqueSinPausas(benchmark::State &st)
{
    AvisosGrabados avisos;
    for (auto _ : st) {
        bool ok = IniciarVentanas(carpetaPrograma, false);
        TerminarVentanas();
        if (!ok || !avisos.mensajes().isEmpty()) {
            st.SkipWithError("the start failed");
            break;
        }
    }
}
BENCHMARK(BM_ArranqueSinPausas)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace

int main(int argc, char **argv)
{
    PlataformaBench();
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString enviada = CarpetaProgramaEnviada();
    const bool completa = QFileInfo::exists(enviada + QStringLiteral("/rumbora18_19/opega92")) &&
                          QFileInfo::exists(enviada + QStringLiteral("/rumbora18_19/cas/textos")) &&
                          QFileInfo::exists(enviada + QStringLiteral("/rumbora18_19/parte"));
    if (completa) {
        carpetaPrograma = enviada;
    } else {
        EscribirCarpetaPrueba(tmp.path());
        carpetaPrograma = tmp.path();
    }
    std::fprintf(stderr, "data folder: %s\n", qPrintable(carpetaPrograma + QStringLiteral("/rumbora18_19")));
    EjecutarBenchmarks(argc, argv);
    return 0;
}
