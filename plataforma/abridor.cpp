#include "abridor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
Abridor::Grabadora *grabadora = nullptr;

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
                         if ((estado != QProcess::NormalExit || codigo != 0) && alFallar)
                             alFallar();
                     });
    proceso->start();
    // Only the start is waited for (a fork and an exec), never the opener's work.
    if (!proceso->waitForStarted()) {
        delete proceso;
        return false;
    }
    return true;
}
} // namespace

void Abridor::Instalar(Grabadora *g) { grabadora = g; }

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
