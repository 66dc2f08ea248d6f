// Readers against a plain buffered read of the same bytes, at full capacity.
#include "avisos.h"
#include "datos.h"
#include "enteros.h"
#include "impresion.h"
#include "impresora.h"
#include "fuentes.h"
#include "lectores.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {
QTemporaryDir *dir = nullptr;

QString Fichero(const char *nombre, const QByteArray &contenido)
{
    QString r = dir->path() + "/" + nombre;
    QFile f(r);
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.write(contenido);
    return r;
}

QString Lista1100()
{
    QByteArray b;
    for (int i = 0; i < 1100; ++i)
        b += QByteArray("Centro de formaci\xF3n profesional n\xFAmero ") + QByteArray::number(i) + "\r\n";
    return Fichero("lista", b);
}

QString PuntoYComa4400()
{
    QByteArray b;
    for (int i = 0; i < 4400; ++i) {
        b += "25";
        for (int j = 0; j < 25; ++j)
            b += ";" + QByteArray::number((i + j) % 190 + 1);
        b += "\r\n";
    }
    return Fichero("datlug", b);
}

QString Puntos()
{
    QByteArray b(BytesPuntos, '\0');
    for (int i = 0; i < BytesPuntos; i += 4)
        b[i] = static_cast<char>((i / 4) % 20);
    return Fichero("puntos3", b);
}

void LecturaPlana(benchmark::State &st, const QString &ruta)
{
    std::vector<char> buf(1 << 16);
    for (auto _ : st) {
        std::FILE *f = std::fopen(QFile::encodeName(ruta).constData(), "rb");
        std::size_t total = 0, n;
        while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0)
            total += n;
        std::fclose(f);
        benchmark::DoNotOptimize(total);
    }
}

void BM_PlanaLista(benchmark::State &st) { LecturaPlana(st, Lista1100()); }
void BM_CargarLista(benchmark::State &st)
{
    QString r = Lista1100();
    static TablaLineas t;
    int n = 0;
    for (auto _ : st) {
        CargarLista(r, t, n, 60);
        benchmark::DoNotOptimize(n);
    }
}
void BM_PlanaPuntoYComa(benchmark::State &st) { LecturaPlana(st, PuntoYComa4400()); }
void BM_CargarLugTit(benchmark::State &st)
{
    QString r = PuntoYComa4400();
    NumLugares[1] = NumLugares[2] = NumLugares[3] = NumLugares[4] = 1100;
    for (auto _ : st)
        CargarLugTit(r, LugTitGS);
}
void BM_PlanaPuntos(benchmark::State &st) { LecturaPlana(st, Puntos()); }
void BM_CargarPuntos(benchmark::State &st)
{
    QString r = Puntos();
    for (auto _ : st) {
        CargarPuntos(r);
        SepararPuntos();
    }
}
// A 1500-line three-column report printed to a PDF file.
void BM_Informe1500(benchmark::State &st, bool fija)
{
    ImpLineas.crear();
    (*ImpLineas)[0] = std::string_view("Centros que imparten el título");
    for (int i = 1; i <= 1500; ++i)
        (*ImpLineas)[i] = QString("Centro de formación número %1").arg(i);
    const QString pdf = dir->path() + "/informe.pdf";
    for (auto _ : st) {
        Impresora::PrepararPrueba(true, pdf);
        Impresora::Dialogo();
        ImprimirTresColumnas(*ImpLineas, 1500, fija);
    }
    Impresora::QuitarPrueba();
}
} // namespace

BENCHMARK_CAPTURE(BM_Informe1500, fija, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Informe1500, proporcional, false)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanaLista);
BENCHMARK(BM_CargarLista);
BENCHMARK(BM_PlanaPuntoYComa);
BENCHMARK(BM_CargarLugTit);
BENCHMARK(BM_PlanaPuntos);
BENCHMARK(BM_CargarPuntos);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    SustituirFuentes();
    QTemporaryDir d;
    dir = &d;
    Avisos::Grabadora g;
    Avisos::Instalar(&g);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
