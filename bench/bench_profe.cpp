// The professions questionnaire on the shipped data folder, offscreen: door 7 opening the window
// and the whole questionnaire up to the results, for the three long phrases that give the most
// candidate short phrases with two picks in every group; then that report printed to PDF.
#include "soporte_bench.h"
#include "avisos.h"
#include "comun/form4.h"
#include "cuestionarios/profe.h"
#include "cuestionarios/profe_datos.h"
#include "datos.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "principal/tform0.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>

#include <vector>


namespace {

std::vector<int> MayorEleccion;

// The choice of one to three long phrases with the most candidates.
void BuscarMayorEleccion()
{
    int mayor = -1;
    const int n = NumFrasesLargas;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c) {
                ElegirCodigosYRepartir({a, b, c});
                if (NumFrasesCandidatas > mayor) {
                    mayor = NumFrasesCandidatas;
                    MayorEleccion = {a, b, c};
                }
            }
    std::fprintf(stderr, "largest final list: long phrases %d %d %d, %d candidates\n", MayorEleccion[0] + 1,
                 MayorEleccion[1] + 1, MayorEleccion[2] + 1, mayor);
}

void Cuestionario()
{
    AbrirVentanaPuerta(7);
    profe->botSiClick();
    for (int i = 0; i < NumFrasesLargas; ++i) {
        const bool si = std::find(MayorEleccion.begin(), MayorEleccion.end(), i) != MayorEleccion.end();
        si ? profe->botSiClick() : profe->BotNoClick();
    }
    profe->BotFraSigClick();
    while (!FaseFinal && GrupoActual >= 1 && GrupoActual <= NumGrupos) {
        for (int r = 0; r < 2 && r < profe->ListSel->count(); ++r)
            profe->ListSel->item(r)->setSelected(true);
        profe->BotFraSigClick();
    }
    profe->ListSel->item(profe->ListSel->count() - 1)->setSelected(true);
    profe->BotFraSigClick();
}

void BM_PuertaSieteHastaResultados(benchmark::State &st)
{
    for (auto _ : st) {
        Cuestionario();
        if (profe->ListResulProf->count() < 2) {
            st.SkipWithError("no profession in the results");
            break;
        }
        profe->hide();
        form0->show();
    }
}
BENCHMARK(BM_PuertaSieteHastaResultados)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_InformeAPdf(benchmark::State &st)
{
    QTemporaryDir tmp;
    Cuestionario();
    NombreAlumno = QStringLiteral("Alumna de prueba");
    const QString pdf = tmp.filePath(QStringLiteral("profesiones.pdf"));
    for (auto _ : st) {
        Impresora::PrepararPrueba(true, pdf);
        profe->BotImpClick();
    }
    st.counters["lineas"] = profe->ContImpLineas;
    Impresora::QuitarPrueba();
}
BENCHMARK(BM_InformeAPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    PlataformaBench();
    QApplication app(argc, argv);
    AvisosGrabados avisos;
    if (!IniciarEnCarpetaEnviada() || !avisos.mensajes().isEmpty())
        return ArranqueFallido();
    BuscarMayorEleccion();
    EjecutarBenchmarks(argc, argv);
    TerminarVentanas();
    return 0;
}
