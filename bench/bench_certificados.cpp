// The certificates window and the titles catalogue on the shipped data folder: opening each and
// showing its longest listing (the family with the most certificates; the family with the most
// catalogue entries), and printing that listing to PDF.
#include "soporte_bench.h"
#include "avisos.h"
#include "datos.h"
#include "fp/catalogo.h"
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
    // grupo and familia start at 1 and certificados at 0. If no family has a certificate, Abrir
    // still clicks the first group and the first family. Any family with at least one certificate
    // replaces these values.
    int grupo = 1, familia = 1, certificados = 0;
};

// Clicks each certificate group row, then hovers each family row and reads ListFPExpli's count.
// The click point for row r is (r - 1) * AltoElemento() + 1; with a height of 20, row 3 is y = 41.
// The strict > keeps the first family on ties, and the back click returns to the group list before
// the next group.
Mayor BuscarMayor()
{
    Mayor m;
    for (int g = 1; g <= NumGruposCert; ++g) {
        Certifica->ListSelFpMouseUp(1, (g - 1) * Certifica->ListSelFp->AltoElemento() + 1);
        for (int r = 1; r <= Certifica->ListTitFP->count(); ++r) {
            // Cleared before each hover, as Abrir also does, so every hover starts from the same
            // value whatever row was hovered before.
            FilaFamiliaHoverCert = 0;
            Certifica->ListTitFPMouseMove(1, (r - 1) * Certifica->ListTitFP->AltoElemento() + 1);
            if (Certifica->ListFPExpli->count() > m.certificados)
                m = {g, r, Certifica->ListFPExpli->count()};
        }
        Certifica->BotRetrocederFPClick();
    }
    return m;
}

// Replays BuscarMayor's clicks for one family, leaving the window one group and one family deep.
// Callers undo this with two BotRetrocederFPClick calls. processEvents lets pending layout and
// painting run inside the timed part.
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
        // A count different from the one BuscarMayor found marks the run as failed, but the loop
        // keeps going.
        if (Certifica->ListFPExpli->count() != m.certificados)
            st.SkipWithError("the family was not listed");
        // One step back for each level Abrir entered, so the next iteration starts again from the
        // group list.
        Certifica->BotRetrocederFPClick();
        Certifica->BotRetrocederFPClick();
    }
    st.counters["certificados"] = m.certificados;
}
BENCHMARK(BM_AbrirCertificadosYFamiliaMayor)->Unit(benchmark::kMillisecond);

void BM_ImprimirFamiliaMayorPdf(benchmark::State &st)
{
    // The PDF lives in this folder, which is removed when the benchmark returns.
    QTemporaryDir tmp;
    const Mayor m = BuscarMayor();
    // The family is listed once, outside the timed loop, so only the printing is measured.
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

// The catalogue family (1-based row) with the most entries in its five lists.
int FamiliaMayorCatalogo(int &entradas)
{
    int mejor = 1;
    entradas = 0;
    for (int f = 1; f <= FormCat->ListFam->count(); ++f) {
        FormCat->ListFam->SeleccionarSolo(f - 1);
        FormCat->ListFamClick();
        int n = 0;
        for (QListWidget *l : {FormCat->ListCat1, FormCat->ListCat2, FormCat->ListCat3, FormCat->ListCat4,
                               FormCat->ListCat5})
            n += l->count();
        if (n > entradas) {
            entradas = n;
            mejor = f;
        }
    }
    return mejor;
}

void BM_AbrirCatalogoYFamiliaMayor(benchmark::State &st)
{
    int entradas = 0;
    const int f = FamiliaMayorCatalogo(entradas);
    for (auto _ : st) {
        FormCat->show();
        FormCat->ListFam->SeleccionarSolo(f - 1);
        FormCat->ListFamClick();
        QApplication::processEvents();
        // Leaves the catalogue so that each iteration opens it again with show().
        FormCat->BotRetrocederMouseUp();
    }
    st.counters["entradas"] = entradas;
}
BENCHMARK(BM_AbrirCatalogoYFamiliaMayor)->Unit(benchmark::kMillisecond);

void BM_ImprimirCatalogoFamiliaMayorPdf(benchmark::State &st)
{
    QTemporaryDir tmp;
    int entradas = 0;
    const int f = FamiliaMayorCatalogo(entradas);
    // Selected once, before the timed loop, so each iteration times only the print.
    FormCat->ListFam->SeleccionarSolo(f - 1);
    FormCat->ListFamClick();
    for (auto _ : st) {
        Impresora::PrepararPrueba(true, tmp.filePath(QStringLiteral("cat.pdf")));
        FormCat->BotImprimirMouseUp();
    }
    Impresora::QuitarPrueba();
}
BENCHMARK(BM_ImprimirCatalogoFamiliaMayorPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    PlataformaBench();
    QApplication app(argc, argv);
    AvisosGrabados avisos;
    // Both windows must exist after the start; otherwise the program returns ArranqueFallido's
    // result before any benchmark runs.
    if (!IniciarEnCarpetaEnviada() || !Certifica || !FormCat)
        return ArranqueFallido();
    EjecutarBenchmarks(argc, argv);
    TerminarVentanas();
    return 0;
}
