/*
 * Builds the TLS material and the HTTPS server that the download tests talk to, and runs helper
 * commands. MaterialTls::Obtener drives the openssl command through EjecutarOrden to make every
 * key and certificate once per test program in one temporary folder, then loads them into Qt
 * objects. ServidorHttps takes one certificate and key, wraps each accepted connection in a
 * QSslSocket, and in Atender parses the request head, records it in peticiones and answers from
 * the rutas table. FirmarPrueba reuses the cached signing key to sign a program with the signing
 * script.
 */
#include "servidor_https.h"

#include "soporte.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <memory>

bool EjecutarOrden(const QString &programa, const QStringList &argumentos, QString *error, const QString &carpeta)
{
    // The directory is set before start(), because the openssl calls below pass bare file names
    // that must resolve inside the material folder.
    QProcess p;
    if (!carpeta.isEmpty())
        p.setWorkingDirectory(carpeta);
    p.start(programa, argumentos);
    const bool terminado = p.waitForFinished(EsperaProceso);
    // A command that runs past the wait is killed and reaped with a short second wait; terminado
    // stays false, so the call reports failure.
    if (!terminado)
        p.kill(), p.waitForFinished(5000);
    const bool bien = terminado && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // The message holds the command line, the command's error output and QProcess's error text; a
    // null `error` only skips building it.
    if (!bien && error)
        *error = programa + QLatin1Char(' ') + argumentos.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                 QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
    return bien;
}

namespace {
// Set only by Obtener when it fails, and read back through MaterialTls::Error.
QString errorMaterial;

// A file that cannot be opened reads as empty; Obtener relies on that to turn a missing file into
// a null certificate or key.
QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A key and certificate request, then a certificate from `ca` for `nombre` (as subject and DNS name).
bool Certificado(const QString &carpeta, const QString &base, const QString &ca, const QString &nombre,
                 int serie, QString *error)
{
    // The extension file is opened by its full path, while openssl, run inside `carpeta`, reads it
    // by its bare name.
    QFile ext(carpeta + base + QStringLiteral(".ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("subjectAltName=DNS:" + nombre.toLatin1() +
              "\nbasicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n");
    ext.close();
    // Two steps: `req` makes the P-256 key and the signing request, then `x509` signs the request
    // with `ca`.pem and `ca`.key. `ca` must therefore already exist, and the second step runs only
    // when the first succeeded.
    return EjecutarOrden(QStringLiteral("openssl"),
                    {QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                     QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                     QStringLiteral("-nodes"), QStringLiteral("-keyout"), base + QStringLiteral(".key"),
                     QStringLiteral("-out"), base + QStringLiteral(".csr"), QStringLiteral("-subj"),
                     QStringLiteral("/CN=") + nombre},
                    error, carpeta) &&
           EjecutarOrden(QStringLiteral("openssl"),
                    {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), base + QStringLiteral(".csr"),
                     QStringLiteral("-CA"), ca + QStringLiteral(".pem"), QStringLiteral("-CAkey"),
                     ca + QStringLiteral(".key"), QStringLiteral("-set_serial"), QString::number(serie),
                     QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                     base + QStringLiteral(".ext"), QStringLiteral("-out"), base + QStringLiteral(".pem")},
                    error, carpeta);
}

// A self-signed P-256 authority valid for two days; it writes `base`.key and `base`.pem, which
// Certificado later uses as the CA files.
bool Autoridad(const QString &carpeta, const QString &base, const QString &nombre, QString *error)
{
    return EjecutarOrden(QStringLiteral("openssl"),
                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                     QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                     QStringLiteral("-nodes"), QStringLiteral("-keyout"), base + QStringLiteral(".key"),
                     QStringLiteral("-out"), base + QStringLiteral(".pem"), QStringLiteral("-days"),
                     QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=") + nombre},
                    error, carpeta);
}
} // namespace

QString MaterialTls::Error() { return errorMaterial; }

const MaterialTls *MaterialTls::Obtener()
{
    // Function-local statics: the material is built at most once, and the temporary folder lives
    // with it until the program ends.
    static std::unique_ptr<MaterialTls> material;
    static bool intentado = false;
    // A failed attempt is never retried; later calls get nullptr again and Error() keeps the first
    // reason.
    if (intentado)
        return material.get();
    intentado = true;
    auto m = std::make_unique<MaterialTls>();
    m->dir_ = std::make_unique<QTemporaryDir>();
    const QString c = m->dir_->path() + QLatin1Char('/');
    m->carpeta = c;
    QString error;
    // The order matters: each authority is made before the certificates it signs. The && chain
    // stops at the first failing command, leaving its message in `error`. The serials 11, 12 and
    // 13 keep certificates from the same authority distinct.
    const bool bien =
        Autoridad(c, QStringLiteral("ca"), QStringLiteral("Autoridad de prueba"), &error) &&
        Autoridad(c, QStringLiteral("ca_desconocida"), QStringLiteral("Autoridad desconocida"), &error) &&
        Certificado(c, QStringLiteral("servidor"), QStringLiteral("ca"), QStringLiteral("localhost"), 11, &error) &&
        Certificado(c, QStringLiteral("otro"), QStringLiteral("ca"), QStringLiteral("otro.example"), 12, &error) &&
        Certificado(c, QStringLiteral("desconocido"), QStringLiteral("ca_desconocida"), QStringLiteral("localhost"),
                    13, &error) &&
        EjecutarOrden(QStringLiteral("openssl"),
                 {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                  QStringLiteral("-out"), QStringLiteral("firma.key")},
                 &error, c) &&
        EjecutarOrden(QStringLiteral("openssl"),
                 {QStringLiteral("pkey"), QStringLiteral("-in"), QStringLiteral("firma.key"), QStringLiteral("-pubout"),
                  QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"), QStringLiteral("firma.der")},
                 &error, c);
    // On failure `m`, and with it the temporary folder, is destroyed here.
    if (!bien) {
        errorMaterial = error;
        return nullptr;
    }
    m->autoridad = QSslCertificate(Leer(c + QStringLiteral("ca.pem")));
    m->servidor = QSslCertificate(Leer(c + QStringLiteral("servidor.pem")));
    m->otroHost = QSslCertificate(Leer(c + QStringLiteral("otro.pem")));
    m->servidorDesconocido = QSslCertificate(Leer(c + QStringLiteral("desconocido.pem")));
    m->claveServidor = QSslKey(Leer(c + QStringLiteral("servidor.key")), QSsl::Ec);
    m->claveOtroHost = QSslKey(Leer(c + QStringLiteral("otro.key")), QSsl::Ec);
    m->claveDesconocido = QSslKey(Leer(c + QStringLiteral("desconocido.key")), QSsl::Ec);
    m->clavePrivadaFirma = c + QStringLiteral("firma.key");
    // The Ed25519 public key is stored as its DER bytes in base64.
    m->claveConfiada = QString::fromLatin1(Leer(c + QStringLiteral("firma.der")).toBase64());
    // openssl can succeed yet leave unreadable output; any null certificate or key, or an empty
    // public key, counts as failure.
    if (m->autoridad.isNull() || m->servidor.isNull() || m->otroHost.isNull() || m->servidorDesconocido.isNull() ||
        m->claveServidor.isNull() || m->claveOtroHost.isNull() || m->claveDesconocido.isNull() ||
        m->claveConfiada.isEmpty()) {
        errorMaterial = QStringLiteral("the generated certificates or keys could not be read");
        return nullptr;
    }
    material = std::move(m);
    return material.get();
}

ServidorHttps::ServidorHttps(const QSslCertificate &certificado, const QSslKey &clave)
    : certificado_(certificado), clave_(clave)
{
}

// Port 0 lets the system pick a free port; Sitio reads it back through serverPort().
bool ServidorHttps::Empezar() { return listen(QHostAddress::LocalHost, 0); }

QString ServidorHttps::Sitio() const { return QStringLiteral("https://localhost:%1").arg(serverPort()); }

void ServidorHttps::incomingConnection(qintptr descriptor)
{
    // The socket is a child of the server, so any socket still open is deleted with the server.
    auto *s = new QSslSocket(this);
    if (!s->setSocketDescriptor(descriptor)) {
        delete s;
        return;
    }
    s->setLocalCertificate(certificado_);
    s->setPrivateKey(clave_);
    // The server asks for no client certificate.
    s->setPeerVerifyMode(QSslSocket::VerifyNone);
    // Each connection gets its own buffer, shared with the readyRead handler, so a request head
    // split over several reads is put back together.
    auto recibido = std::make_shared<QByteArray>();
    connect(s, &QSslSocket::readyRead, this, [this, s, recibido] { Atender(s, *recibido); });
    connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
    // Encryption starts only after the certificate and key are set.
    s->startServerEncryption();
}

void ServidorHttps::Atender(QSslSocket *s, QByteArray &recibido)
{
    // Nothing is parsed until the blank line after the headers has arrived; any request body is
    // never read.
    recibido += s->readAll();
    const qsizetype fin = recibido.indexOf("\r\n\r\n");
    if (fin < 0)
        return;
    // Lines are split on '\n', and trimming below removes each trailing '\r'.
    const QList<QByteArray> lineas = recibido.left(fin).split('\n');
    recibido.clear();
    PeticionRecibida p;
    const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
    p.metodo = primera.value(0);
    p.ruta = primera.value(1);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const qsizetype dos = lineas[i].indexOf(':');
        // A header is split at its first colon and its name lowercased. For example, "Host:
        // localhost:4433" becomes "host" → "localhost:4433". Lines with no colon, or with a colon
        // first, are skipped.
        if (dos > 0)
            p.cabeceras.insert(lineas[i].left(dos).trimmed().toLower(), lineas[i].mid(dos + 1).trimmed());
    }
    // The request is recorded before the answer is chosen, so a `callada` route still shows up in
    // peticiones.
    peticiones.push_back(p);

    // The lookup uses the exact request path, query string included.
    const auto it = rutas.constFind(p.ruta);
    RespuestaPrueba r;
    if (it != rutas.constEnd()) {
        r = *it;
    } else {
        r.estado = 404;
        r.cuerpo = "not found";
    }
    // A silent route writes nothing and leaves the connection open.
    if (r.callada)
        return;
    // Only 200 gets the reason "OK"; for example, 404 gives "HTTP/1.1 404 Other".
    QByteArray respuesta = "HTTP/1.1 " + QByteArray::number(r.estado) + (r.estado == 200 ? " OK" : " Other") + "\r\n";
    for (const QByteArray &c : r.cabeceras)
        respuesta += c + "\r\n";
    // Chunked mode replaces Content-Length. Otherwise the announced size wins when it is 0 or
    // more: a 3-byte body with longitudAnunciada 10 sends "Content-Length: 10".
    if (r.troceado)
        respuesta += "Transfer-Encoding: chunked\r\n";
    else if (!r.sinLongitud)
        respuesta += "Content-Length: " +
                     QByteArray::number(r.longitudAnunciada >= 0 ? r.longitudAnunciada : r.cuerpo.size()) + "\r\n";
    respuesta += "Connection: close\r\n\r\n";
    const bool troceado = r.troceado;
    // In chunked mode each piece gets a hexadecimal size line, so a 26-byte body is sent as
    // "1a\r\n…\r\n".
    auto trozo = [troceado](const QByteArray &b) {
        return troceado ? QByteArray::number(b.size(), 16) + "\r\n" + b + "\r\n" : b;
    };
    const QByteArray ultimo = troceado ? QByteArray("0\r\n\r\n") : QByteArray();
    // Dripping sends the head at once, then one byte per tick, each as its own chunk when chunked.
    // The timer is a child of the socket; once the copy of the body is empty it sends the
    // terminator and closes.
    if (r.goteoMs > 0) {
        s->write(respuesta);
        auto *reloj = new QTimer(s);
        auto resto = std::make_shared<QByteArray>(r.cuerpo);
        connect(reloj, &QTimer::timeout, s, [s, reloj, resto, trozo, ultimo] {
            if (resto->isEmpty()) {
                reloj->stop();
                s->write(ultimo);
                s->disconnectFromHost();
                return;
            }
            s->write(trozo(resto->left(1)));
            resto->remove(0, 1);
        });
        reloj->start(r.goteoMs);
        return;
    }
    // An empty body adds no data chunk, because a zero-size chunk would itself be the terminator.
    s->write(respuesta + (r.cuerpo.isEmpty() ? QByteArray() : trozo(r.cuerpo)) + ultimo);
    s->disconnectFromHost();
}

QByteArray FirmarPrueba(const QByteArray &programa)
{
    // Signing needs the shared material; without it the result is empty.
    const MaterialTls *m = MaterialTls::Obtener();
    if (!m)
        return QByteArray();
    QTemporaryDir dir;
    const QString entrada = dir.path() + QStringLiteral("/programa");
    const QString salida = dir.path() + QStringLiteral("/firmado");
    QFile f(entrada);
    // A short write also counts as failure.
    if (!f.open(QIODevice::WriteOnly) || f.write(programa) != programa.size())
        return QByteArray();
    f.close();
    // The script gets the private key path, the input file and the output file; its result is read
    // back from the output file.
    if (!EjecutarOrden(QStringLiteral(RUMBORA_FUENTE "/herramientas/firma/firmar_actualizador.sh"),
                  {m->clavePrivadaFirma, entrada, salida}))
        return QByteArray();
    return Leer(salida);
}
