#include "abridor.h"

#include <QDesktopServices>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {
Abridor::Grabadora *grabadora = nullptr;

// The openings under way, each with its target and its opener; the busy pointer shows while there
// is one.
struct Apertura {
    QString objetivo;
    const QProcess *proceso;
};
std::vector<Apertura> enCurso;

void Empezada(const QString &objetivo, const QProcess *proceso)
{
    if (enCurso.empty())
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    enCurso.push_back({objetivo, proceso});
}

void Acabada(const QProcess *proceso)
{
    const auto a = std::find_if(enCurso.begin(), enCurso.end(), [proceso](const Apertura &a) { return a.proceso == proceso; });
    if (a == enCurso.end())
        return;
    enCurso.erase(a);
    if (enCurso.empty())
        QGuiApplication::restoreOverrideCursor();
}

bool Respuesta()
{
    if (grabadora->resultados.empty())
        return true;
    bool r = grabadora->resultados.front();
    grabadora->resultados.pop_front();
    return r;
}

// Hands `objetivo` (an encoded address or an absolute path) to the desktop's opener. The process has
// no parent and deletes itself once it has ended: an opener that waits for the browser it started
// outlives the program rather than being killed with it.
bool Abrir(const QUrl &url, const QString &objetivo, Abridor::AlFallar alFallar)
{
    // A click on a link whose opening is under way joins it.
    if (Abridor::EnCurso(objetivo))
        return true;
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (programa.isEmpty())
        return QDesktopServices::openUrl(url);
    auto *proceso = new QProcess;
    proceso->setProgram(programa);
    proceso->setArguments({objetivo});
    // Nothing is read from it: its output goes nowhere, so that it never waits on a full pipe.
    proceso->setStandardInputFile(QProcess::nullDevice());
    proceso->setStandardOutputFile(QProcess::nullDevice());
    proceso->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(proceso, &QProcess::finished, proceso,
                     [proceso, alFallar = std::move(alFallar)](int codigo, QProcess::ExitStatus estado) {
                         proceso->deleteLater();
                         Acabada(proceso);
                         if ((estado != QProcess::NormalExit || codigo != 0) && alFallar)
                             alFallar();
                     });
    proceso->start();
    // Only the start is waited for (a fork and an exec), never the opener's work.
    if (!proceso->waitForStarted()) {
        delete proceso;
        return false;
    }
    Empezada(objetivo, proceso);
    QTimer::singleShot(Abridor::EsperaMaxima, proceso, [proceso]() { Acabada(proceso); });
    return true;
}
} // namespace

void Abridor::Instalar(Grabadora *g) { grabadora = g; }

int Abridor::AperturasEnCurso() { return static_cast<int>(enCurso.size()); }

bool Abridor::EnCurso(const QString &objetivo)
{
    return std::any_of(enCurso.begin(), enCurso.end(), [&](const Apertura &a) { return a.objetivo == objetivo; });
}

bool Abridor::AbrirUrl(const QString &direccion, AlFallar alFallar)
{
    QUrl url(direccion.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return false;
    const QString codificada = url.toString(QUrl::FullyEncoded);
    if (grabadora) {
        grabadora->urls.append(codificada);
        return Respuesta();
    }
    return Abrir(url, codificada, std::move(alFallar));
}

bool Abridor::AbrirDocumento(const QString &ruta, AlFallar alFallar)
{
    QFileInfo fi(ruta);
    if (ruta.isEmpty() || !fi.exists())
        return false;
    const QString absoluta = fi.absoluteFilePath();
    if (grabadora) {
        grabadora->documentos.append(absoluta);
        return Respuesta();
    }
    return Abrir(QUrl::fromLocalFile(absoluta), absoluta, std::move(alFallar));
}
