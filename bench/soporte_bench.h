#pragma once
// Start-up shared by the window benchmarks: the offscreen platform, the browser started on the
// shipped data folder beside the build, and the run of the benchmarks named on the command line.
#include "avisos.h"
#include "datos.h"
#include "enteros.h"
#include "principal/arranque.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdio>
#include <map>
#include <utility>

// Qt draws offscreen unless the environment chose a platform. Call it before making the application.
inline void PlataformaBench()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The program folder beside the build, which holds the shipped data folder "rumbora18_19".
inline QString CarpetaProgramaEnviada() { return QStringLiteral(RUMBORA_BUILD); }

// Starts the browser on the shipped data folder without the start-up pauses.
inline bool IniciarEnCarpetaEnviada() { return IniciarVentanas(CarpetaProgramaEnviada(), false); }

// Says that the browser did not start and gives the exit status of the run.
inline int ArranqueFallido()
{
    std::fprintf(stderr, "the browser did not start on the shipped data folder\n");
    return 1;
}

// Runs the benchmarks named on the command line.
inline void EjecutarBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// The heaviest FP listings: the province with most places (its group 1..4 and key letter) over the
// four place lists, and the title taught in most places of one level's place x title table
// (LugTitGS or LugTitGM). Ties go to the first in order; printed on stderr for the record.
struct MayoresFP {
    int grupo = 1;
    QChar clave;
    int titulo = 1;
};

inline MayoresFP BuscarMayoresFP(const TablasLugTit &lugTit)
{
    std::map<std::pair<int, char>, int> provincias;
    std::map<int, int> titulos;
    for (int g = 1; g <= 4; ++g)
        for (int i = 1; i <= NumLugares[g]; ++i) {
            ++provincias[{g, (**Lugares[g])[i].vista()[0]}];
            for (int k = 1; k <= lugTit[g][i][0] && k <= 25; ++k)
                ++titulos[lugTit[g][i][k]];
        }
    MayoresFP m;
    int mas = 0;
    for (auto &[p, n] : provincias)
        if (n > mas) {
            mas = n;
            m.grupo = p.first;
            m.clave = QLatin1Char(p.second);
        }
    mas = 0;
    for (auto &[t, n] : titulos)
        if (n > mas) {
            mas = n;
            m.titulo = t;
        }
    std::fprintf(stderr, "province %d%c, title %d\n", m.grupo, m.clave.toLatin1(), m.titulo);
    return m;
}
