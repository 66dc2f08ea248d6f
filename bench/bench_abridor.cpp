// Click to feedback of the outside links and documents: a stand-in for the desktop's opener
// ("xdg-open", first on the PATH) that fails at once, as one that finds no browser does at the end.
// ClicAPunteroOcupado: from the call to the busy pointer shown (the call returns with it set).
// ClicAMensaje: from the call to the failure handed to the window (its message), the opener's own
// time included.
#include "abridor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString Direccion = QStringLiteral("https://www.example.org/grados");

void EsperarFin(bool &fin)
{
    while (!fin || Abridor::AperturasEnCurso() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void ClicAPunteroOcupado(benchmark::State &estado)
{
    for (auto _ : estado) {
        bool fin = false;
        const bool abierto = Abridor::AbrirUrl(Direccion, [&fin]() { fin = true; });
        const QCursor *c = QGuiApplication::overrideCursor();
        if (!abierto || !c || c->shape() != Qt::BusyCursor) {
            estado.SkipWithError("no busy pointer after the click");
            break;
        }
        estado.PauseTiming();
        EsperarFin(fin);
        estado.ResumeTiming();
    }
}
BENCHMARK(ClicAPunteroOcupado)->Unit(benchmark::kMillisecond);

void ClicAMensaje(benchmark::State &estado)
{
    for (auto _ : estado) {
        bool fin = false;
        if (!Abridor::AbrirUrl(Direccion, [&fin]() { fin = true; })) {
            estado.SkipWithError("the opener did not start");
            break;
        }
        EsperarFin(fin);
    }
}
BENCHMARK(ClicAMensaje)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString abridor = dir.filePath(QStringLiteral("xdg-open"));
    QFile f(abridor);
    if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\nexit 3\n") < 0) {
        std::fprintf(stderr, "the stand-in opener could not be written\n");
        return 1;
    }
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", dir.path().toUtf8() + ':' + qgetenv("PATH"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
