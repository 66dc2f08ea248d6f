/*
 * Downloads one https address into a file synchronously: Bajar runs its own event loop until the
 * reply ends, reporting progress through Comienzo, Avance and Final. respuesta_ marks a running
 * download, so Bajar refuses a second one and Cancelar and the destructor abort it. Data goes
 * through a QSaveFile, so the file appears only after a complete, checked transfer. The status,
 * the announced and the received size, a time limit that grows with the bytes expected and TLS
 * verification each decide whether the download counts as complete.
 */
#include "descargador.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {
// The system's authorities followed by a test's own ones; empty while no test has added any.
QList<QSslCertificate> &AutoridadesPrueba()
{
    static QList<QSslCertificate> lista;
    return lista;
}
} // namespace

void Descargador::AnadirAutoridadesPrueba(const QList<QSslCertificate> &autoridades)
{
    // The first addition copies the system's authorities, so a test's own ones are added to them
    // rather than replacing them.
    if (AutoridadesPrueba().isEmpty())
        AutoridadesPrueba() = QSslConfiguration::systemCaCertificates();
    AutoridadesPrueba() += autoridades;
}

void Descargador::QuitarAutoridadesPrueba() { AutoridadesPrueba().clear(); }

Descargador::Descargador(QObject *padre) : QObject(padre), red_(new QNetworkAccessManager(this))
{
    red_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

Descargador::~Descargador()
{
    if (respuesta_)
        respuesta_->abort();
}

void Descargador::Cancelar()
{
    if (!respuesta_)
        return;
    // Set before the abort, so that Bajar reports Cancelada rather than a network error.
    cancelada_ = true;
    respuesta_->abort();
}

Descargador::Resultado Descargador::Bajar(const QString &url, const QString &fichero, qint64 tamanoMaximo,
                                          int plazoTotal, qint64 ritmoMinimo)
{
    if (respuesta_) {
        error_ = QStringLiteral("a download is already running");
        return Resultado::Fallo;
    }
    error_.clear();
    cancelada_ = false;

    // The older file goes first: after a failure no stale copy is left to be taken for a new one.
    QFileInfo anterior(fichero);
    // isSymLink also catches a link that points at nothing, for which exists() is false.
    if (anterior.exists() || anterior.isSymLink())
        QFile::remove(fichero);

    const QUrl direccion(url, QUrl::StrictMode);
    if (!direccion.isValid() || direccion.scheme() != QLatin1String("https") || direccion.host().isEmpty()) {
        error_ = QStringLiteral("not an https address: ") + url;
        return Resultado::Fallo;
    }
    QSaveFile salida(fichero);
    if (!salida.open(QIODevice::WriteOnly)) {
        error_ = QStringLiteral("cannot write ") + fichero + QStringLiteral(": ") + salida.errorString();
        return Resultado::NoSeEscribe;
    }

    QNetworkRequest peticion(direccion);
    peticion.setRawHeader("Pragma", "no-cache");
    peticion.setRawHeader("Cache-Control", "no-cache");
    // The body as the server stores it: its size is the announced one and the cap counts real bytes.
    peticion.setRawHeader("Accept-Encoding", "identity");
    // Redirects are not followed: a 3xx answer reaches comenzar with a status other than 200 and
    // is refused.
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    peticion.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    peticion.setTransferTimeout(plazo_);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::SecureProtocols);
    if (!AutoridadesPrueba().isEmpty())
        tls.setCaCertificates(AutoridadesPrueba());
    peticion.setSslConfiguration(tls);

    QNetworkReply *r = red_->get(peticion);
    respuesta_ = r;
    bool comenzada = false;
    bool rechazada = false;
    qint64 total = 0;
    qint64 recibidos = 0;
    QElapsedTimer reloj;
    reloj.start();
    QTimer limite;
    limite.setSingleShot(true);
    qint64 plazoAplicado = plazoTotal;
    // The time the announced size takes at the slowest rate allowed, within the overall limit; without an
    // announced size, the time the bytes received so far take, so that the limit moves on only as fast
    // as the bytes come.
    auto ajustarLimite = [&] {
        if (ritmoMinimo <= 0)
            return;
        // ritmoMinimo is in bytes per second: with 10,000,000 bytes announced and 100,000 bytes/s
        // the limit is plazo_ plus 100,000 ms, then capped at plazoTotal when that is set.
        const qint64 proporcional = plazo_ + (total > 0 ? total : recibidos) * 1000 / ritmoMinimo;
        plazoAplicado = plazoTotal > 0 ? std::min<qint64>(plazoTotal, proporcional) : proporcional;
        limite.start(static_cast<int>(std::max<qint64>(0, plazoAplicado - reloj.elapsed())));
    };

    auto rechazar = [&](const QString &motivo) {
        if (rechazada)
            return;
        rechazada = true;
        error_ = motivo;
        // Stopped once the reply's own signal has returned: Qt does not expect an abort from inside it.
        QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    auto comenzar = [&] {
        if (comenzada || rechazada)
            return;
        const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (estado != 200) {
            rechazar(QStringLiteral("HTTP status %1").arg(estado));
            return;
        }
        const QVariant largo = r->header(QNetworkRequest::ContentLengthHeader);
        total = largo.isValid() ? largo.toLongLong() : 0;
        // total 0 means no size was announced; the cap is then enforced on the bytes as they come
        // in recibir.
        if (total < 0 || total > tamanoMaximo) {
            rechazar(QStringLiteral("announced size %1 above the cap %2").arg(total).arg(tamanoMaximo));
            return;
        }
        comenzada = true;
        ajustarLimite();
        emit Comienzo(total);
    };
    auto recibir = [&] {
        comenzar();
        if (rechazada || cancelada_)
            return;
        const QByteArray trozo = r->readAll();
        if (trozo.isEmpty())
            return;
        recibidos += trozo.size();
        if (recibidos > tamanoMaximo) {
            rechazar(QStringLiteral("body above the cap %1").arg(tamanoMaximo));
            return;
        }
        if (total <= 0)
            ajustarLimite();
        if (salida.write(trozo) != trozo.size()) {
            rechazar(QStringLiteral("cannot write ") + fichero + QStringLiteral(": ") + salida.errorString());
            return;
        }
        emit Avance(recibidos);
    };

    QEventLoop bucle;
    connect(r, &QNetworkReply::metaDataChanged, &bucle, comenzar);
    connect(r, &QNetworkReply::readyRead, &bucle, recibir);
    // The errors are only recorded and never ignored, so the reply fails; this text is kept over
    // errorString because error_ is filled later only when empty.
    connect(r, &QNetworkReply::sslErrors, &bucle, [&](const QList<QSslError> &errores) {
        QStringList textos;
        for (const QSslError &e : errores)
            textos << e.errorString();
        error_ = QStringLiteral("TLS: ") + textos.join(QStringLiteral("; "));
    });
    connect(r, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    connect(&limite, &QTimer::timeout, &bucle, [&] {
        rechazar(QStringLiteral("overall time limit of %1 ms reached").arg(plazoAplicado));
    });
    // Before the answer arrives, only the overall limit runs; ajustarLimite replaces it once the
    // size is known.
    if (plazoTotal > 0 && !limite.isActive())
        limite.start(static_cast<int>(std::max<qint64>(0, plazoTotal - reloj.elapsed())));
    if (!r->isFinished())
        bucle.exec();
    limite.stop();
    // The loop also ends when the application is asked to quit: the download then stops here.
    if (!r->isFinished()) {
        cancelada_ = true;
        r->abort();
    }
    // Reads what arrived after the last readyRead; recibir also runs comenzar, for a reply that
    // finished before its metadata was handled.
    if (!rechazada && !cancelada_ && r->error() == QNetworkReply::NoError)
        recibir();
    if (!r->isFinished())
        r->abort();

    Resultado resultado = Resultado::Completa;
    if (cancelada_) {
        resultado = Resultado::Cancelada;
        error_ = QStringLiteral("cancelled");
    } else if (rechazada) {
        resultado = Resultado::Fallo;
    } else if (r->error() != QNetworkReply::NoError) {
        resultado = Resultado::Fallo;
        if (error_.isEmpty())
            error_ = r->errorString();
    } else if (!comenzada) {
        resultado = Resultado::Fallo;
        error_ = QStringLiteral("no answer");
    } else if (total > 0 && recibidos != total) {
        resultado = Resultado::Fallo;
        error_ = QStringLiteral("body of %1 bytes where %2 were announced").arg(recibidos).arg(total);
    }
    if (resultado == Resultado::Completa && !salida.commit()) {
        resultado = Resultado::Fallo;
        error_ = QStringLiteral("cannot write ") + fichero + QStringLiteral(": ") + salida.errorString();
    }
    if (resultado != Resultado::Completa) {
        // Discards the partial data, so no file appears under fichero; the older file was removed
        // at the start.
        salida.cancelWriting();
    } else {
        error_.clear();
    }
    if (comenzada)
        emit Final();

    // The lambdas hold references to this call's locals, so no signal of r may reach them after
    // the return.
    r->disconnect(&bucle);
    respuesta_ = nullptr;
    r->deleteLater();
    return resultado;
}
