#pragma once
// A small HTTPS server on 127.0.0.1 for the download tests, and the certificates and signing key it needs,
// made at test time with the openssl command in a temporary folder.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

// Certificates of one test run: an authority that the tests trust, a server certificate for "localhost" and
// one for another host (both from that authority), a second authority that nobody trusts with its own
// "localhost" certificate, and an Ed25519 signing key.
class MaterialTls {
public:
    // Made once per test program; nullptr (and the reason in Error()) when openssl failed.
    static const MaterialTls *Obtener();
    static QString Error();

    QSslCertificate autoridad;
    QSslCertificate servidor, otroHost, servidorDesconocido;
    QSslKey claveServidor, claveOtroHost, claveDesconocido;
    QString clavePrivadaFirma; // path of the Ed25519 private key (PEM)
    QString claveConfiada;     // its public key as the ClaveActualizador setting holds it
    QString carpeta;           // where the files are

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// What the server answers on one path.
struct RespuestaPrueba {
    RespuestaPrueba() = default;
    RespuestaPrueba(int e, const QByteArray &c) : estado(e), cuerpo(c) {}
    int estado = 200;
    QByteArray cuerpo;
    QList<QByteArray> cabeceras;  // extra "Name: value" lines
    bool sinLongitud = false;     // no Content-Length: the body ends when the connection closes
    qint64 longitudAnunciada = -1; // announce this size instead of the real one
    bool callada = false;         // accept the request and never answer
    int goteoMs = 0;              // above 0: the body is sent one byte every goteoMs milliseconds
    bool troceado = false;        // "Transfer-Encoding: chunked", one chunk per piece sent (no length)
};

struct PeticionRecibida {
    QByteArray metodo, ruta;
    QMap<QByteArray, QByteArray> cabeceras; // names in lower case
};

class ServidorHttps : public QTcpServer {
    Q_OBJECT
public:
    ServidorHttps(const QSslCertificate &certificado, const QSslKey &clave);
    // Listens on 127.0.0.1 at a free port; false when it cannot.
    bool Empezar();
    // "https://localhost:<port>".
    QString Sitio() const;

    QMap<QByteArray, RespuestaPrueba> rutas; // path -> answer; other paths get 404
    QList<PeticionRecibida> peticiones;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void Atender(class QSslSocket *s, QByteArray &recibido);
    QSslCertificate certificado_;
    QSslKey clave_;
};

// Runs a command (no shell); true when it ended with status 0 within 30 s. Its error output goes to `error`.
bool EjecutarOrden(const QString &programa, const QStringList &argumentos, QString *error = nullptr,
              const QString &carpeta = QString());

// The program followed by its signature with the test signing key, made by the maker's signing tool;
// empty when that failed.
QByteArray FirmarPrueba(const QByteArray &programa);
