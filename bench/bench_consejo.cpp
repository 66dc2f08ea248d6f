// The advice test on the shipped data folder, offscreen: opening it from door 8, ticking every
// quality and showing the ranking; the whole report (one column, then three columns) to PDF.
// With RUMBORA_PDF_CONSEJO set to a folder, the two printed layouts are left there as
// "una_columna.pdf" and "tres_columnas.pdf".
#include "informe.h"
#include "soporte_bench.h"
#include "avisos.h"
#include "comun/form4.h"
#include "cuestionarios/formcon.h"
#include "datos.h"
#include "grados/vistas_grado.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "principal/tform0.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Messages and questions are recorded and answered for the whole run.
Avisos::Grabadora avisos;

void AbrirYPuntuarCualidades()
{
    AbrirVentanaPuerta(8);
    FormCon->MenucuaClick();
    for (int i = 0; i < FormCon->ListCua->count(); ++i)
        FormCon->ListCua->item(i)->setCheckState(Qt::Checked);
    FormCon->VerResulClick();
}

void VolverAlEdificio()
{
    FormCon->acabarCuaClick();
    FormCon->MenuRetroConClick();
    CualidadesPreparadas = InteresesPreparadas = false;
}

void BM_PuertaOchoYRankingDeCualidades(benchmark::State &st)
{
    for (auto _ : st) {
        AbrirYPuntuarCualidades();
        st.PauseTiming();
        VolverAlEdificio();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_PuertaOchoYRankingDeCualidades)->Unit(benchmark::kMillisecond);

// Answers the name prompt as soon as it opens.
void ResponderNombre()
{
    QTimer::singleShot(0, [] {
        Form4->EditNombre->setText(QStringLiteral("Ana"));
        Form4->ShadowSiClick();
    });
}

void PrepararMedia()
{
    AbrirYPuntuarCualidades();
    FormCon->acabarCuaClick();
    FormCon->MenuGusClick();
    for (int i = 0; i < FormCon->Listint->count(); i += 3)
        FormCon->Listint->item(i)->setCheckState(Qt::Checked);
    FormCon->VerResulClick();
    FormCon->acabarCuaClick();
    FormCon->MenuMediaClick();
}

void Imprimir(const QString &pdf, bool tresColumnas)
{
    Impresora::PrepararPrueba(true, pdf);
    avisos.respuestas = {tresColumnas};
    ResponderNombre();
    FormCon->ImpResulClick();
}

void BM_InformeCompletoAPdf(benchmark::State &st)
{
    QTemporaryDir dir;
    PrepararMedia();
    const QString pdf = dir.filePath(QStringLiteral("informe.pdf"));
    for (auto _ : st) {
        Imprimir(pdf, true);
        if (NumImpLineas < 75 || QFile(pdf).size() == 0) {
            st.SkipWithError("the report was not printed in three columns");
            break;
        }
    }
    VolverAlEdificio();
    Impresora::QuitarPrueba();
}
BENCHMARK(BM_InformeCompletoAPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    PlataformaBench();
    QApplication app(argc, argv);
    Avisos::Instalar(&avisos);
    if (!IniciarEnCarpetaEnviada() || !avisos.mensajes.isEmpty())
        return ArranqueFallido();
    form0->show();
    EjecutarBenchmarks(argc, argv);
    const QString salida = qEnvironmentVariable("RUMBORA_PDF_CONSEJO");
    if (!salida.isEmpty()) {
        PrepararMedia();
        Imprimir(salida + QStringLiteral("/una_columna.pdf"), false);
        Imprimir(salida + QStringLiteral("/tres_columnas.pdf"), true);
        Impresora::QuitarPrueba();
    }
    TerminarVentanas();
    Avisos::Instalar(nullptr);
    return 0;
}
