// The FP basica window on the shipped data folder: opening it from door 6 with its longest listings
// (the province with the most basica centres; the title taught in the most places, with the
// community listing the most of them), and its longest reports printed to PDF.
#include "soporte_bench.h"
#include "avisos.h"
#include "datos.h"
#include "enteros.h"
#include "fp/fini_pro.h"
#include "fp/motor_fp.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "principal/tform0.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

// Declared at global scope so the calls inside the unnamed namespace use this function.
void AbrirVentanaPuerta(int numPuerta);

namespace {

struct Lugar {
    // All fields start at 0, so any listing with at least one row beats the starting value.
    int comunidad = 0, provincia = 0, filas = 0;  // provincia: 0-based row of the place list
};
struct Titulo {
    int sector = 0, familia = 0, fila = 0, comunidad = 0, filas = 0;  // 0-based list rows
};

// Shows the main window and opens door 6; every search and every timed iteration starts from this
// state.
void Abrir()
{
    form0->show();
    AbrirVentanaPuerta(6);
}

// By place: community c, its province row p, then its first locality.
int ListarLugar(int c, int p)
{
    FIniPro->BotLugClick();
    ComunidadMapa = c;
    FIniPro->mapaClick();
    // Picks province row p only when the map click has not already listed centres; a p past the
    // list gives 0. Either way, row 0 of the place list is then clicked and the grid's row count
    // is returned.
    if (!CentrosListados) {
        if (p >= FIniPro->ListSelLugFP->count())
            return 0;
        FIniPro->ListSelLugFP->setCurrentRow(p);
        FIniPro->ListSelLugFPClick();
    }
    if (FIniPro->ListSelLugFP->count() == 0)
        return 0;
    FIniPro->ListSelLugFP->setCurrentRow(0);
    FIniPro->ListSelLugFPClick();
    return FIniPro->reja->rowCount();
}

Lugar LugarMayor()
{
    Lugar m;
    for (int c = 1; c <= 19; ++c) {
        // NumProvincias, set by this call, is read once into n as the bound of the province loop.
        ProvinciasComunidad(c);
        const int n = NumProvincias;
        for (int p = 0; p < n; ++p) {
            // Reopened before each try, so every listing starts from the door; a community with 3
            // provinces costs 3 opens.
            Abrir();
            const int filas = ListarLugar(c, p);
            if (filas > m.filas)
                m = {c, p, filas};
        }
    }
    return m;
}

// Clicks sector, family and title in that order, because each click fills the next list. The click
// points follow the code's steps plus 5; family 2, for example, is clicked at y = 33 * 2 + 5 = 71.
void ElegirTitulo(const Titulo &t)
{
    FIniPro->ListSelFpMouseUp(5, 27 * t.sector + 5);
    FIniPro->ListPreFamMouseUp(5, 33 * t.familia + 5);
    FIniPro->ListTitFPMouseUp(5, 22 * t.fila + 5);
}

Titulo TituloMayor()
{
    Titulo m;
    int lugaresMax = -1;
    Abrir();
    for (int s = 0; s < 8; ++s) {
        FIniPro->ListSelFpMouseUp(5, 27 * s + 5);
        const int familias = FIniPro->ListPreFam->count();
        for (int f = 0; f < familias; ++f) {
            FIniPro->ListPreFamMouseUp(5, 33 * f + 5);
            for (int r = 0; r < FIniPro->ListTitFP->count(); ++r) {
                // The title's line is the family's first line from LineaDeFamilia plus the row
                // plus 1; row 0 is line + 1.
                const int t = LineaDeFamilia(NivelBasica, FamiliaItemBas[FilaPreFamBas]) + r + 1;
                int lugares = 0;
                for (int g = 1; g <= 4; ++g)
                    for (int i = 1; i <= NumLugares[g]; ++i)
                        for (int k = 1; k <= LugTitBas[g][i][0] && k <= 25; ++k)
                            lugares += LugTitBas[g][i][k] == t;
                // lugaresMax starts at -1, so the first title is always taken even if it is taught
                // nowhere; ties keep the earliest.
                if (lugares > lugaresMax) {
                    lugaresMax = lugares;
                    m = {s, f, r, 0, 0};
                }
            }
        }
    }
    // The community that lists the most of its centres.
    Abrir();
    ElegirTitulo(m);
    // Only communities with EstrellaOn set are clicked. comunidad stays 0 unless some community
    // lists more than 0 rows.
    for (int c = 1; c <= 19; ++c) {
        if (!EstrellaOn[c])
            continue;
        ComunidadMapa = c;
        FIniPro->mapaClick();
        if (FIniPro->reja->rowCount() > m.filas) {
            m.comunidad = c;
            m.filas = FIniPro->reja->rowCount();
        }
    }
    return m;
}

void BM_PuertaYProvinciaMayor(benchmark::State &st)
{
    const Lugar m = LugarMayor();
    for (auto _ : st) {
        Abrir();
        // A row count other than the one found by LugarMayor marks the run as failed, but the loop
        // keeps going.
        if (ListarLugar(m.comunidad, m.provincia) != m.filas)
            st.SkipWithError("the province was not listed");
        QApplication::processEvents();
    }
    st.counters["filas"] = m.filas;
}
BENCHMARK(BM_PuertaYProvinciaMayor)->Unit(benchmark::kMillisecond);

void BM_PuertaYTituloMayor(benchmark::State &st)
{
    const Titulo m = TituloMayor();
    for (auto _ : st) {
        Abrir();
        ElegirTitulo(m);
        ComunidadMapa = m.comunidad;
        FIniPro->mapaClick();
        if (FIniPro->reja->rowCount() != m.filas)
            st.SkipWithError("the title's centres were not listed");
        QApplication::processEvents();
    }
    st.counters["filas"] = m.filas;
}
BENCHMARK(BM_PuertaYTituloMayor)->Unit(benchmark::kMillisecond);

void BM_InformeLugarMayorPdf(benchmark::State &st)
{
    QTemporaryDir tmp;
    const Lugar m = LugarMayor();
    Abrir();
    // Listed once, outside the timed loop, so each iteration times only the print.
    ListarLugar(m.comunidad, m.provincia);
    for (auto _ : st) {
        Impresora::PrepararPrueba(true, tmp.filePath(QStringLiteral("lugar.pdf")));
        FIniPro->BotImprimirClick();
    }
    Impresora::QuitarPrueba();
    st.counters["lineas"] = NumImpLineas;
}
BENCHMARK(BM_InformeLugarMayorPdf)->Unit(benchmark::kMillisecond);

void BM_InformeTituloMayorPdf(benchmark::State &st)
{
    QTemporaryDir tmp;
    const Titulo m = TituloMayor();
    Abrir();
    ElegirTitulo(m);
    ComunidadMapa = m.comunidad;
    FIniPro->mapaClick();
    for (auto _ : st) {
        Impresora::PrepararPrueba(true, tmp.filePath(QStringLiteral("titulo.pdf")));
        FIniPro->BotImprimirClick();
        // The preview replaced the grid: list the centres again for the next report.
        FIniPro->mapaClick();
    }
    Impresora::QuitarPrueba();
    st.counters["lineas"] = NumImpLineas;
}
BENCHMARK(BM_InformeTituloMayorPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    PlataformaBench();
    QApplication app(argc, argv);
    AvisosGrabados avisos;
    // The FP basica window must exist after the start, or the program returns ArranqueFallido's
    // result.
    if (!IniciarEnCarpetaEnviada() || !FIniPro)
        return ArranqueFallido();
    EjecutarBenchmarks(argc, argv);
    TerminarVentanas();
    return 0;
}
