// The certificates window on the shipped data folder: opening it and showing the family with the
// most certificates, and printing that family's list to PDF.
#include "avisos.h"
#include "datos.h"
#include "fp/certifica.h"
#include "fp/certifica_lista.h"
#include "impresora.h"
#include "principal/arranque.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

// Group row and family row (1-based) of the family with the most certificates.
struct Mayor {
    int grupo = 1, familia = 1, certificados = 0;
};

Mayor BuscarMayor()
{
    Mayor m;
    for (int g = 1; g <= NumGruposCert; ++g) {
        Certifica->ListSelFpMouseUp(1, (g - 1) * Certifica->ListSelFp->AltoElemento() + 1);
        for (int r = 1; r <= Certifica->ListTitFP->count(); ++r) {
            FilaFamiliaHoverCert = 0;
            Certifica->ListTitFPMouseMove(1, (r - 1) * Certifica->ListTitFP->AltoElemento() + 1);
            if (Certifica->ListFPExpli->count() > m.certificados)
                m = {g, r, Certifica->ListFPExpli->count()};
        }
        Certifica->BotRetrocederFPClick();
    }
    return m;
}

void Abrir(const Mayor &m)
{
    Certifica->show();
    Certifica->ListSelFpMouseUp(1, (m.grupo - 1) * Certifica->ListSelFp->AltoElemento() + 1);
    FilaFamiliaHoverCert = 0;
    Certifica->ListTitFPMouseMove(1, (m.familia - 1) * Certifica->ListTitFP->AltoElemento() + 1);
    QApplication::processEvents();
}

void BM_AbrirCertificadosYFamiliaMayor(benchmark::State &st)
{
    const Mayor m = BuscarMayor();
    for (auto _ : st) {
        Abrir(m);
        if (Certifica->ListFPExpli->count() != m.certificados)
            st.SkipWithError("the family was not listed");
        Certifica->BotRetrocederFPClick();
        Certifica->BotRetrocederFPClick();
    }
    st.counters["certificados"] = m.certificados;
}
BENCHMARK(BM_AbrirCertificadosYFamiliaMayor)->Unit(benchmark::kMillisecond);

void BM_ImprimirFamiliaMayorPdf(benchmark::State &st)
{
    QTemporaryDir tmp;
    const Mayor m = BuscarMayor();
    Abrir(m);
    for (auto _ : st) {
        Impresora::PrepararPrueba(true, tmp.filePath(QStringLiteral("cert.pdf")));
        Certifica->BotImprimirClick();
    }
    Impresora::QuitarPrueba();
    Certifica->BotRetrocederFPClick();
    Certifica->BotRetrocederFPClick();
}
BENCHMARK(BM_ImprimirFamiliaMayorPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AvisosGrabados avisos;
    if (!IniciarVentanas(QStringLiteral(RUMBORA_BUILD), false) || !Certifica) {
        std::fprintf(stderr, "the browser did not start on the shipped data folder\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TerminarVentanas();
    return 0;
}
