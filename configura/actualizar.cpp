// The configurator window's part of the update check and of the updater download: the buttons of the
// menu and of the two update panels, the labels, the messages and the progress display.
#include "actualizacion.h"
#include "arranque.h"
#include "avisos.h"
#include "configura.h"
#include "descargador.h"
#include "install.h"
#include "lanzador.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {
// Labels break lines at "\n"; the messages are written with "\r".
QString TextoEtiqueta(QString t)
{
    // Every carriage return becomes a line feed, so "A\rB" shows as two lines; the string is taken
    // by value and only the copy changes.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
} // namespace

// ModoComprar is cleared before the check so that BotActualizar_2 later downloads the updater
// instead of sending the user to the purchase panel.
void Tform1::BotActualizar_1Click()
{
    ModoComprar = false;
    MostrarPanelAbajo(PanelActualiza);
    ComprobarActualizacion();
}

void Tform1::BotComprar_1Click()
{
    ModoComprar = true;
    MostrarPanelAbajo(PanelComprar);
    ComprobarActualizacion();
    // This runs after the check because ComprobarActualizacion puts the "connecting" text in
    // LabelCompra; set earlier, the purchase message would be overwritten.
    LabelCompra->setText(TextoEtiqueta(MensajeComprar));
}

void Tform1::BotActualizar_2Click()
{
    // Nothing happens unless HayActualizacion is set.
    if (!HayActualizacion)
        return;
    // While the purchase panel's mode is on, the user gets a message instead of a download.
    if (ModoComprar) {
        Avisos::Mensaje(TextoPulsarAntesComprar());
        return;
    }
    ModoComprar = false;
    BajarActualizador();
}

void Tform1::BotComprar_2Click()
{
    // Setting ModoComprar makes BajarActualizador put "T" in ModoDescarga.
    ModoComprar = true;
    BajarActualizador();
}

void Tform1::ButtonRetroActualizaClick() { OcultarPanelArriba(PanelActualiza); }
void Tform1::ButtonRetroComprarClick() { OcultarPanelArriba(PanelComprar); }

// While a download runs the buttons that start work are off; closing the window still cancels it.
void Tform1::BotonesActivos(bool activos)
{
    // The same ten buttons are switched both ways, so each call with true undoes a call with
    // false.
    for (QPushButton *b : {BotEjeRu, botInstalar, BotInternet, ButtonSubirRumbora, BotActualizar_1, BotComprar_1,
                           ButWebRu, BotCon, BotActualizar_2, BotComprar_2})
        b->setEnabled(activos);
}

void Tform1::PedirFin()
{
    TerminarPrograma = true;
    hide();
    // The application is set not to quit when its last window closes, so hiding alone would not
    // end the run; quit makes the event loop return.
    QApplication::quit();
}

void Tform1::ComprobarActualizacion()
{
    LabelActualiza->setText(TextoConectando());
    LabelCompra->setText(TextoConectando());
    // The buttons stay off for the whole check and come back at the end whatever the verdict.
    BotonesActivos(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Once the download is over, whatever is told next is told over the panel as it stands.
    const Comprobacion c = ComprobarServidor(*HTTP, SitioFabricante, CarpetaPrograma,
                                             CarpetaDatosConfigura() + QStringLiteral("/actualiza"), FicheroClave,
                                             [this] {
                                                 QApplication::restoreOverrideCursor();
                                                 AcabarTransiciones();
                                             });
    // Three verdicts are told in a message box and three in LabelActualiza; the other four leave
    // the label at the "connecting" text.
    switch (c.veredicto) {
    case Veredicto::ProblemasInternet:
        Avisos::Mensaje(MensajeProblemasInternet);
        break;
    case Veredicto::CarpetaNoSeEscribe:
        Avisos::Mensaje(TextoCarpetaNoSeEscribe(CarpetaPrograma));
        break;
    case Veredicto::SinDireccion:
        Avisos::Mensaje(TextoSinDireccion(SitioFabricanteLeido));
        break;
    case Veredicto::NoEncontrado:
        LabelActualiza->setText(TextoEtiqueta(MensajeNoEncontrado));
        break;
    case Veredicto::HayCambios:
        LabelActualiza->setText(TextoEtiqueta(MensajeHayCambios));
        break;
    case Veredicto::SinCambios:
        LabelActualiza->setText(TextoEtiqueta(MensajeSinCambios));
        break;
    case Veredicto::FaltanFicheros:
    case Veredicto::NumeroNoValido:
    case Veredicto::SinVeredicto:
    case Veredicto::Cancelada:
        break;
    }
    BotonesActivos(true);
    // The buttons are switched on again first, and only then does the run end when the check asks
    // for it.
    if (c.terminar)
        PedirFin();
}

void Tform1::BajarActualizador()
{
    // The comparison binds before "||", which binds before "?:". With "-" and no purchase the mode
    // stays "-"; once it is "T" it stays "T", even for a later plain update.
    ModoDescarga = ModoDescarga == QLatin1String("T") || ModoComprar ? QStringLiteral("T") : QStringLiteral("-");
    AcabarTransiciones();
    if (SitioFabricante.trimmed().isEmpty()) {
        Avisos::Mensaje(TextoSinDireccion(SitioFabricanteLeido));
        return;
    }
    // The updater's arguments are worked out before anything is downloaded; when there are none,
    // the internet message is shown and nothing is fetched.
    const std::optional<QStringList> argumentos = ArgumentosActualizador(FicheroClave, NumeroServidor, ModoDescarga);
    if (!argumentos) {
        Avisos::Mensaje(MensajeProblemasInternet);
        return;
    }
    lblSize->show();
    PanelProgress->show();
    BotonesActivos(false);
    const QString clave =
        LeerDireccion(CarpetaDatosConfigura() + QStringLiteral("/direcciones"), QStringLiteral("ClaveActualizador"));
    const Preparacion r = BajarActualizadorFirmado(*HTTP, SitioFabricante, CarpetaPrograma, clave);
    BotonesActivos(true);
    switch (r) {
    case Preparacion::ProblemasInternet:
        Avisos::Mensaje(MensajeProblemasInternet);
        return;
    case Preparacion::NoValido:
        Avisos::Mensaje(TextoDescargaNoValida());
        return;
    case Preparacion::CarpetaNoSeEscribe:
        Avisos::Mensaje(TextoCarpetaNoSeEscribe(CarpetaPrograma));
        return;
    case Preparacion::SinDireccion:
        Avisos::Mensaje(TextoSinDireccion(SitioFabricanteLeido));
        return;
    // A cancelled download returns without any message.
    case Preparacion::Cancelada:
        return;
    case Preparacion::Listo:
        break;
    }
    // The updater starts this program again when it has finished: the lock goes once it has started.
    // When it cannot start, the configurator stays, with its lock, and the updater does not stay.
    const QString actua = QFileInfo(CarpetaPrograma + QStringLiteral("actua")).absoluteFilePath();
    if (!Lanzador::Iniciar(actua, *argumentos)) {
        QFile::remove(actua);
        Avisos::Mensaje(TextoNoSeInicia());
        return;
    }
    SoltarInstanciaUnica();
    PedirFin();
}

void Tform1::HTTPWorkBegin(qint64 total)
{
    // Sizes are counted in thousands of bytes: a total of 2,500,000 gives 2500, and an unknown
    // total of -1 gives 0.
    MaximoDescarga = static_cast<int>(std::max<qint64>(total / 1000, 0));
    // With an unknown size the range is 0..1, so the bar never gets an empty range.
    ProgressBar1->setRange(0, std::max(MaximoDescarga, 1));
    ProgressBar1->setValue(0);
    if (total > 0)
        lblSize->setText(QStringLiteral("Transfiriendo: ") + QString::number(total / 1000));
}

void Tform1::HTTPWork(qint64 recibidos)
{
    const qint64 kb = recibidos / 1000;
    // A known size shows "1200 de 2500 KB." and moves the bar; an unknown size only shows "1200
    // KB.".
    if (MaximoDescarga > 0) {
        lblSize->setText(QString::number(kb) + QStringLiteral(" de ") + QString::number(MaximoDescarga) +
                         QStringLiteral(" KB."));
        ProgressBar1->setValue(static_cast<int>(kb));
    } else {
        lblSize->setText(QString::number(kb) + QStringLiteral(" KB."));
    }
}

void Tform1::HTTPWorkEnd()
{
    // The label and the bar are left empty for the next download.
    lblSize->clear();
    ProgressBar1->setValue(0);
}
