#pragma once
// Start-up shared by the window benchmarks: the offscreen platform, the browser started on the
// shipped data folder beside the build, and the run of the benchmarks named on the command line.
#include "avisos.h"
#include "principal/arranque.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include <cstdio>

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
