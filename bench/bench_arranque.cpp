// Start of the browser without the three one-second pauses: data layer, welcome window and every
// window of the creation order, then their freeing. On the shipped data folder when it is complete
// beside the build, otherwise on the small test folder. The memory after one start is measured
// first, in a process that has started nothing before: the peak resident memory of the process
// (pico_MB), the resident memory and the heap in use once the start sequence is over (rss_MB,
// heap_MB), and what the start added to each (rss_arranque_MB, heap_arranque_MB).
#include "soporte_bench.h"
#include "avisos.h"
#include "carpeta_prueba.h"
#include "datos.h"
#include "principal/arranque.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace {
QString carpetaPrograma;

// A line "Nombre:   1234 kB" of /proc/self/status, in megabytes (0 when missing).
double MemoriaProceso(const char *nombre)
{
    double mb = 0;
    if (std::FILE *f = std::fopen("/proc/self/status", "r")) {
        char linea[256];
        const size_t n = std::strlen(nombre);
        while (std::fgets(linea, sizeof linea, f))
            if (std::strncmp(linea, nombre, n) == 0 && linea[n] == ':') {
                mb = std::strtod(linea + n + 1, nullptr) / 1024.0;
                break;
            }
        std::fclose(f);
    }
    return mb;
}

double HeapEnUso() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

void BM_MemoriaTrasArranque(benchmark::State &st)
{
    AvisosGrabados avisos;
    for (auto _ : st) {
        const double rssAntes = MemoriaProceso("VmRSS"), heapAntes = HeapEnUso();
        const bool ok = IniciarVentanas(carpetaPrograma, false);
        const double rss = MemoriaProceso("VmRSS"), heap = HeapEnUso();
        st.counters["pico_MB"] = MemoriaProceso("VmHWM");
        st.counters["rss_MB"] = rss;
        st.counters["heap_MB"] = heap;
        st.counters["rss_arranque_MB"] = rss - rssAntes;
        st.counters["heap_arranque_MB"] = heap - heapAntes;
        TerminarVentanas();
        if (!ok || !avisos.mensajes().isEmpty()) {
            st.SkipWithError("the start failed");
            break;
        }
    }
}
// Registered first, so that it runs in a process that has started nothing yet.
BENCHMARK(BM_MemoriaTrasArranque)->Unit(benchmark::kMillisecond)->Iterations(1);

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
