#pragma once
// HTTPS downloads into a file, for the configurator's update check and updater download.
//
// Only https addresses are fetched. The server's certificate and host name are always verified by the
// system's OpenSSL through Qt Network against the system's certificate authorities; nothing here can
// switch that off. Every request asks for a fresh copy ("Pragma: no-cache", "Cache-Control: no-cache"),
// takes HTTP 200 only and follows no redirect. A server that stays silent longer than the time-out, or a
// body larger than the size cap, fails the download. The target file is written whole or not at all:
// an older file of that name is removed first, and the new one appears only when the body is complete.
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

class Descargador : public QObject {
    Q_OBJECT
public:
    enum class Resultado {
        Completa,  // the file holds the whole body
        Fallo,     // no connection, TLS or HTTP error, time-out, size cap, not an https address
        Cancelada, // Cancelar() or the end of the application stopped it
        NoSeEscribe, // the target file cannot be written: nothing was asked of the server
    };

    explicit Descargador(QObject *padre = nullptr);
    ~Descargador() override;

    // Downloads `url` into `fichero`. The caller waits for the answer while the application's events go on
    // running (the window repaints and can be closed). A download already running makes this fail at once.
    // `plazoTotal` (milliseconds, 0 for none) bounds the whole download, however steadily the server
    // trickles: past it the download fails as a time-out does. With `ritmoMinimo` (bytes per second) above
    // 0, a server that announces its size gets only the time that size takes at that rate plus one
    // silence limit (Plazo()), counted from the start and never beyond `plazoTotal`: a small body
    // dripped slowly fails in proportion to its size. A server that announces no size must keep that
    // average rate over the bytes it has sent: at any moment, one silence limit plus the time the bytes
    // received so far take at that rate, or the download fails.
    Resultado Bajar(const QString &url, const QString &fichero, qint64 tamanoMaximo, int plazoTotal = 0,
                    qint64 ritmoMinimo = 0);
    // Stops the running download (its file is not kept).
    void Cancelar();
    bool Ocupado() const { return respuesta_ != nullptr; }

    // The longest silence of the server, in milliseconds, before the download fails (30 s at first).
    void PonerPlazo(int milisegundos) { plazo_ = milisegundos; }
    int Plazo() const { return plazo_; }
    // Why the last download failed, in English, for logs and tests; empty after a complete one.
    QString UltimoError() const { return error_; }

    // Test seam: certificate authorities trusted besides the system's (a test's own authority for its
    // local server). They only add trust; verification itself stays on.
    static void AnadirAutoridadesPrueba(const QList<QSslCertificate> &autoridades);
    static void QuitarAutoridadesPrueba();

signals:
    // The server answered 200; `total` is the announced size in bytes, 0 when unknown.
    void Comienzo(qint64 total);
    // Bytes of the body received so far.
    void Avance(qint64 recibidos);
    // The transfer that Comienzo announced has ended (complete or not).
    void Final();

private:
    QNetworkAccessManager *red_;
    QNetworkReply *respuesta_ = nullptr;
    int plazo_ = 30000;
    QString error_;
    bool cancelada_ = false;
};
