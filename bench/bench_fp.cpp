// The slowest FP listings on the shipped data folder (offscreen): the province with most centres
// listed with all levels on, and the title taught in most places over the 19 communities into a
// report. The FP tables come from the start of the browser; the basica ones from the data layer's
// readers.
#include "soporte_bench.h"
#include "avisos.h"
#include "datos.h"
#include "enteros.h"
#include "fp/form8.h"
#include "fp/motor_fp.h"
#include "grados/datos_grados.h"
#include "lectores.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "principal/creacion.h"
#include "principal/tform0.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTableWidget>
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"


namespace {
TForm8 *ventana = nullptr;
MayoresFP mayor;

void BM_ListarProvinciaTodosLosNiveles(benchmark::State &st)
{
    TodoFPGS = true;
    CentrosListados = true;
    EsCataluna = EsMadrid = false;
    LocalidadSel = 1;
    for (auto _ : st) {
        ListarCentrosLugar(NivelGS, &LugTitGM[mayor.grupo], &LugTitGS[mayor.grupo], LugTitBas[mayor.grupo],
                           **Lugares[mayor.grupo], NumLugares[mayor.grupo], mayor.clave, false);
    }
    st.counters["filas"] = ventana->reja->rowCount();
}
BENCHMARK(BM_ListarProvinciaTodosLosNiveles)->Unit(benchmark::kMillisecond);

void BM_InformeTituloDiecinueveComunidades(benchmark::State &st)
{
    TituloSelGS = mayor.titulo;
    ModoImpresion = true;
    for (auto _ : st) {
        NumImpLineas = 0;
        for (int c = 1; c <= 19; ++c) {
            ComunidadSel = c;
            ProvinciasComunidad(c);
            const int g = CodProvincia[PrimeraProvincia].vista()[0] - '0';
            ListarCentrosTitulo(NivelGS, LugTitGS[g], **Lugares[g], NumLugares[g], NumProvincias, PrimeraProvincia);
        }
    }
    ModoImpresion = false;
    st.counters["lineas"] = NumImpLineas;
}
BENCHMARK(BM_InformeTituloDiecinueveComunidades)->Unit(benchmark::kMillisecond);

// Door 3 opens the grado superior window, the student goes by place and lists the province with
// most centres with all levels on.
void BM_PuertaTresYListadoMayor(benchmark::State &st)
{
    int filas = 0;
    for (auto _ : st) {
        AbrirVentanaPuerta(3);
        ventana->MenuFP2Click();
        TodoFPGS = true;
        CentrosListados = true;
        EsCataluna = EsMadrid = false;
        LocalidadSel = 1;
        ClaveProvinciaSel = QString(mayor.clave);
        GrupoProvinciaSel = QString::number(mayor.grupo);
        ventana->ListSelLugFP->clear();
        ventana->ListSelLugFP->addItem(QStringLiteral("localidad"));
        ventana->ListSelLugFP->setCurrentRow(0);
        ventana->ListSelLugFPClick();
        filas = ventana->reja->rowCount();
        ventana->hide();
        ventana->BotRetrocederFPClick();
        ventana->BotRetrocederFPClick();
    }
    st.counters["filas"] = filas;
}
BENCHMARK(BM_PuertaTresYListadoMayor)->Unit(benchmark::kMillisecond);

// The longest title report (the title taught in most places) over the 19 communities picked on
// the map, printed to PDF.
void BM_InformeTituloPdf(benchmark::State &st)
{
    QTemporaryDir dir;
    Impresora::PrepararPrueba(true, dir.path() + QStringLiteral("/informe.pdf"));
    TituloSelGS = mayor.titulo;
    for (auto _ : st) {
        SeleccionImpresion = true;
        NumComunidadesImp = 19;
        for (int c = 1; c <= 19; ++c)
            ComunidadesImp[c] = c;
        ventana->MenuFpTit5Click();
    }
    st.counters["lineas"] = NumImpLineas;
    Impresora::QuitarPrueba();
}
BENCHMARK(BM_InformeTituloPdf)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    PlataformaBench();
    QApplication app(argc, argv);
    AvisosGrabados avisos;
    if (!IniciarEnCarpetaEnviada())
        return ArranqueFallido();
    TitulosBasica.crear();
    CargarLista(CarpetaDatos + SubcarpetaIdioma + "fpba", *TitulosBasica, NumTitulosBasica, AnchoListaFP);
    CargarLugTit(CarpetaDatos + "datlugbasphp", LugTitBas);
    PonerCodProvincia();
    ventana = Form8;
    // The province with most centres and the grado superior title taught in most places.
    mayor = BuscarMayoresFP(LugTitGS);
    EjecutarBenchmarks(argc, argv);
    ventana = nullptr;
    return 0;
}
