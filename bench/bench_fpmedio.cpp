// The FP grado medio window on the shipped data folder (offscreen): opening it from door 5 and its
// longest place listing (the province with most centres, all levels on); the longest title report
// (the title taught in most places, all 19 communities picked) printed to PDF.
#include "avisos.h"
#include "datos.h"
#include "enteros.h"
#include "fp/form3.h"
#include "fp/motor_fp.h"
#include "grados/mapa_espana.h"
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

#include <cstdio>
#include <map>


namespace {
int grupoMayor = 1;
QChar claveMayor;
int tituloMayor = 1;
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
        ListarCentrosLugar(NivelGM, &LugTitGM[grupoMayor], &LugTitGS[grupoMayor], LugTitBas[grupoMayor],
                           **Lugares[grupoMayor], NumLugares[grupoMayor], claveMayor, false);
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
        TituloSelGM = tituloMayor;
        Form3->PanelCarSel->setText(QuitarBlancosDerecha((*TitulosGM)[tituloMayor].q()));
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AvisosGrabados avisos;
    if (!IniciarVentanas(QStringLiteral(RUMBORA_BUILD), false) || !Form3) {
        std::fprintf(stderr, "the start failed\n");
        return 1;
    }
    pdf = QDir::temp().filePath(QStringLiteral("bench_fpmedio.pdf"));
    PonerCodProvincia();
    // The province with most centres and the grado medio title taught in most places.
    std::map<std::pair<int, char>, int> provincias;
    std::map<int, int> titulos;
    for (int g = 1; g <= 4; ++g)
        for (int i = 1; i <= NumLugares[g]; ++i) {
            ++provincias[{g, (**Lugares[g])[i].vista()[0]}];
            for (int k = 1; k <= LugTitGM[g][i][0] && k <= 25; ++k)
                ++titulos[LugTitGM[g][i][k]];
        }
    int mas = 0;
    for (auto &[p, n] : provincias)
        if (n > mas) {
            mas = n;
            grupoMayor = p.first;
            claveMayor = QLatin1Char(p.second);
        }
    mas = 0;
    for (auto &[t, n] : titulos)
        if (n > mas) {
            mas = n;
            tituloMayor = t;
        }
    std::fprintf(stderr, "province %d%c, title %d\n", grupoMayor, claveMayor.toLatin1(), tituloMayor);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(pdf);
    return 0;
}
