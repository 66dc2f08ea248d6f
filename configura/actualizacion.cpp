/*
 * Checks the maker's site for a newer update and prepares the downloaded updater.
 * ComprobarServidor downloads "inicio" into the program folder, pauses, and hands it to
 * EvaluarInicio. EvaluarInicio reads it through LeerInicio, which fills NumeroServidor,
 * ModoDescarga and AvisoServidor, deletes it, and compares the server number with the installed
 * one read from "actualiza" to set HayActualizacion or ModoComprar. BajarActualizadorFirmado
 * downloads "actua", and PrepararActualizador checks the signature appended to it and rewrites it
 * without that signature as an owner-executable file. ArgumentosActualizador validates the number
 * and mode left in the globals by a check before they reach the updater.
 */
#include "actualizacion.h"

#include "avisos.h"
#include "descargador.h"
#include "firma.h"

#include "fichero_normal.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <charconv>
#include <limits>

QString ClaveServidor;
QString NumeroServidor;
QString ModoDescarga;
QString AvisoServidor;
bool ModoComprar = false;
bool HayActualizacion = false;
int PausaTrasDescarga = 1000;
int PlazoTotalInicio = 60 * 1000;
// Worked out: 256 MiB is 268,435,456 bytes, and dividing by 100 gives 2,684,354 ms at 100 bytes
// per ms (100 KB/s). Adding the 60,000 ms base gives 2,744,354 ms, about 46 minutes.
int PlazoTotalActualizador = 60 * 1000 + static_cast<int>(TamanoMaximoActualizador / 100);

QString TextoConectando() { return QStringLiteral("... Conectando ..."); }
QString TextoFaltanFicheros() { return QStringLiteral("Faltan ficheros. Vuelva a bajar el programa"); }
QString TextoLoSentimos() { return QStringLiteral("Lo sentimos... \r"); }
QString TextoPulsarAntesComprar()
{
    return QStringLiteral("Lo siento pero hay que pulsar antes en Comprar... \r"
                          "para volver a bajar el programa Rumbora completo. ");
}
QString TextoDescargaNoValida()
{
    return QStringLiteral("¡ La descarga no es válida !\r"
                          "El programa de actualización no se ha ejecutado.");
}

QString TextoSinDireccion()
{
    return QStringLiteral("No hay ninguna dirección de actualización configurada.\r"
                          "No se puede buscar la actualización.");
}
QString TextoSinDireccion(const QString &sitioLeido)
{
    const QString d = sitioLeido.trimmed();
    if (d.isEmpty())
        return TextoSinDireccion();
    const bool https = d.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    return QStringLiteral("La dirección de actualización \"") + d + QStringLiteral("\" no se usa: ") +
           (https ? QStringLiteral("no es una dirección válida") : QStringLiteral("tiene que empezar por https://")) +
           QStringLiteral("\rNo se puede buscar la actualización.");
}
QString TextoCarpetaNoSeEscribe(const QString &carpeta)
{
    return QStringLiteral("No se puede escribir en la carpeta del programa:\r") + carpeta +
           QStringLiteral("\rNo se puede buscar la actualización.");
}
QString TextoNoSeInicia()
{
    return QStringLiteral("No se ha podido iniciar el programa de actualización.\r"
                          "El Rumbora no se ha actualizado.");
}
QString TextoNumeroNoValido(const QString &fichero, const QString &valor)
{
    return QStringLiteral("El número de actualización de \"") + fichero + QStringLiteral("\" no es válido: \"") +
           valor + QStringLiteral("\"");
}

// A local event loop ends on a single-shot timer, so events keep being handled while waiting. Zero
// or a negative wait returns without entering the loop.
void Esperar(int milisegundos)
{
    if (milisegundos <= 0)
        return;
    QEventLoop bucle;
    QTimer::singleShot(milisegundos, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// Bytes are compared as unsigned so that bytes 128..255 are not taken as blanks, as they would be
// through a signed char below 33. For example " 12\r\n" gives "12".
QByteArray RecortarBlancos(const QByteArray &texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && static_cast<unsigned char>(texto[inicio]) <= 32)
        ++inicio;
    while (fin > inicio && static_cast<unsigned char>(texto[fin - 1]) <= 32)
        --fin;
    return texto.mid(inicio, fin - inicio);
}

qint64 TamanoFichero(const QString &ruta)
{
    const QFileInfo info(ruta);
    return info.isFile() ? info.size() : 0;
}

namespace {
// Matches the five lines of "inicio".
constexpr int MaxLineas = 5;
constexpr int MaxBytesLinea = 256;
// Enough for every line these files may hold, even with long runs of line ends; only a regular
// file is read (a FIFO under the name would otherwise block the configurator).
constexpr qint64 MaxBytesLeidos = 64 * 1024;

// Up to `cuantas` lines of the file (CR LF, LF or CR ends a line), each cut to MaxBytesLinea bytes.
QList<QByteArray> LeerLineas(QIODevice &f, int cuantas)
{
    QList<QByteArray> lineas;
    QByteArray actual;
    // Set after a CR so that an LF right after it is swallowed: "a\r\nb" gives two lines, "a\r\rb"
    // three with an empty middle one.
    bool tras_cr = false;
    char c;
    while (lineas.size() < cuantas && f.getChar(&c)) {
        if (tras_cr) {
            tras_cr = false;
            if (c == '\n')
                continue;
        }
        if (c == '\r' || c == '\n') {
            lineas.push_back(actual);
            actual.clear();
            tras_cr = c == '\r';
            continue;
        }
        // Bytes past the cap are dropped but reading goes on to the line end, so the next line
        // still starts in the right place.
        if (actual.size() < MaxBytesLinea)
            actual.push_back(c);
    }
    // A last line without a line end is kept only when it holds bytes; empty lines made by line
    // ends are kept.
    if (lineas.size() < cuantas && !actual.isEmpty())
        lineas.push_back(actual);
    return lineas;
}

std::optional<qint64> EnteroDecimal(const QByteArray &texto)
{
    QByteArray t = texto;
    // from_chars accepts '-' but not '+', so a leading '+' is dropped first; "+" alone then
    // becomes empty and is refused.
    if (t.startsWith('+'))
        t.remove(0, 1);
    if (t.isEmpty())
        return std::nullopt;
    long long valor = 0;
    const char *fin = t.constData() + t.size();
    const auto r = std::from_chars(t.constData(), fin, valor, 10);
    // The whole text must be consumed and fit 32 bits: "42" gives 42, "42x" and "3000000000" give
    // nothing.
    if (r.ec != std::errc() || r.ptr != fin || valor < std::numeric_limits<qint32>::min() ||
        valor > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return valor;
}
} // namespace

std::optional<qint64> LeerNumeroActualizacion(const QString &ruta)
{
    QByteArray contenido;
    QBuffer f(&contenido);
    // A file that cannot be read counts as installed update 0, so any server number above 0 reads
    // as newer.
    if (!LeerFicheroNormal(ruta, contenido, MaxBytesLeidos) || !f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lineas = LeerLineas(f, 1);
    return EnteroDecimal(RecortarBlancos(lineas.value(0)));
}

std::optional<std::array<QString, 5>> LeerInicio(const QString &ruta)
{
    QByteArray contenido;
    QBuffer f(&contenido);
    if (!LeerFicheroNormal(ruta, contenido, MaxBytesLeidos) || !f.open(QIODevice::ReadOnly)) {
        Avisos::Mensaje(TextoFaltanFicheros());
        return std::nullopt;
    }
    const QList<QByteArray> lineas = LeerLineas(f, MaxLineas);
    std::array<QString, 5> r;
    for (int i = 0; i < 4; ++i)
        r[i] = QString::fromLatin1(RecortarBlancos(lineas.value(i)));
    r[4] = RecortarBlancos(lineas.value(4)) == "-" ? QString() : QString::fromLatin1(lineas.value(4));
    // The globals change only once the file has been read; on failure they keep their earlier
    // values.
    NumeroServidor = r[1];
    ModoDescarga = r[2];
    AvisoServidor = r[3];
    return r;
}

bool NumeroServidorValido(const QString &numero)
{
    if (numero.isEmpty() || numero.size() > 9)
        return false;
    for (QChar c : numero)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

Comprobacion EvaluarInicio(const QString &inicio, const QString &actualiza, const QString &ficheroClave)
{
    Comprobacion c;
    HayActualizacion = false;
    // The downloaded file goes whatever the outcome: nothing stale is left in the program folder.
    struct Borrar {
        QString ruta;
        // The destructor removes the file on every return below, the early ones included.
        ~Borrar() { QFile::remove(ruta); }
    } borrar{inicio};
    // A missing or empty "inicio" keeps the default verdict ProblemasInternet.
    if (TamanoFichero(inicio) == 0) {
        NumeroServidor.clear();
        return c;
    }
    const auto lineas = LeerInicio(inicio);
    if (!lineas) {
        NumeroServidor.clear();
        c.veredicto = Veredicto::FaltanFicheros;
        return c;
    }
    ClaveServidor = (*lineas)[0];
    // The stop notice is shown but the check still goes on; terminar tells the caller to end
    // afterwards.
    if (AvisoServidor != QLatin1String("-")) {
        Avisos::Mensaje(TextoLoSentimos() + AvisoServidor);
        c.terminar = true;
    }
    QFile::remove(inicio);
    // Only a good number may ever reach the updater; line 3 is "T" or counts as "-".
    if (!NumeroServidorValido(NumeroServidor)) {
        Avisos::Mensaje(TextoNumeroNoValido(QStringLiteral("inicio"), NumeroServidor));
        NumeroServidor.clear();
        c.veredicto = Veredicto::NumeroNoValido;
        return c;
    }
    // Any mode other than "T" becomes "-", the only two modes ArgumentosActualizador accepts.
    if (ModoDescarga != QLatin1String("T"))
        ModoDescarga = QStringLiteral("-");
    // With a full download due, no number comparison is made.
    if (ModoDescarga == QLatin1String("T") || ModoComprar) {
        c.veredicto = Veredicto::SinVeredicto;
        return c;
    }
    // Another settings file name on the server sets ModoComprar, which later checks meet at the
    // test above and stop at SinVeredicto.
    if (ClaveServidor != ficheroClave) {
        ModoComprar = true;
        c.veredicto = Veredicto::NoEncontrado;
        return c;
    }
    const std::optional<qint64> instalado = LeerNumeroActualizacion(actualiza);
    if (!instalado) {
        // The file is read again only to quote its first line in the message.
        QByteArray primera;
        {
            QByteArray contenido;
            QBuffer f(&contenido);
            if (LeerFicheroNormal(actualiza, contenido, MaxBytesLeidos) && f.open(QIODevice::ReadOnly))
                primera = RecortarBlancos(LeerLineas(f, 1).value(0));
        }
        Avisos::Mensaje(TextoNumeroNoValido(actualiza, QString::fromLatin1(primera)));
        c.veredicto = Veredicto::NumeroNoValido;
        return c;
    }
    // NumeroServidor has at most 9 digits here, so toLongLong cannot overflow. Installed 41 with
    // server "42" gives HayCambios; installed 42 gives SinCambios.
    HayActualizacion = *instalado < NumeroServidor.toLongLong();
    c.veredicto = HayActualizacion ? Veredicto::HayCambios : Veredicto::SinCambios;
    return c;
}

Comprobacion ComprobarServidor(Descargador &http, const QString &sitio, const QString &carpetaPrograma,
                               const QString &actualiza, const QString &ficheroClave,
                               const std::function<void()> &trasDescarga)
{
    // Cleared first so that a check that fails leaves no number for ArgumentosActualizador.
    NumeroServidor.clear();
    HayActualizacion = false;
    if (sitio.trimmed().isEmpty()) {
        // The callback runs on this path too, matching the header's "whatever the outcome".
        if (trasDescarga)
            trasDescarga();
        return {Veredicto::SinDireccion, false};
    }
    const QString inicio = carpetaPrograma + QStringLiteral("inicio");
    const Descargador::Resultado r =
        http.Bajar(sitio + QStringLiteral("/ru/inicio"), inicio, TamanoMaximoInicio, PlazoTotalInicio);
    if (trasDescarga)
        trasDescarga();
    // A partial or failed "inicio" is removed before the verdict is chosen.
    if (r != Descargador::Resultado::Completa)
        QFile::remove(inicio);
    // Cancelled and unwritable outcomes get their own verdicts; every other incomplete result
    // counts as an Internet problem.
    if (r == Descargador::Resultado::Cancelada)
        return {Veredicto::Cancelada, false};
    if (r == Descargador::Resultado::NoSeEscribe)
        return {Veredicto::CarpetaNoSeEscribe, false};
    if (r != Descargador::Resultado::Completa)
        return {Veredicto::ProblemasInternet, false};
    Esperar(PausaTrasDescarga);
    return EvaluarInicio(inicio, actualiza, ficheroClave);
}

std::optional<QStringList> ArgumentosActualizador(const QString &ficheroClave, const QString &numero,
                                                  const QString &modo)
{
    if (!NumeroServidorValido(numero) || (modo != QLatin1String("T") && modo != QLatin1String("-")))
        return std::nullopt;
    // The fourth argument is always "C".
    return QStringList{ficheroClave, numero, modo, QStringLiteral("C")};
}

Preparacion PrepararActualizador(const QString &ruta, const QString &claveConfiada)
{
    if (TamanoFichero(ruta) == 0)
        return Preparacion::ProblemasInternet;
    QByteArray firmado;
    {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            return Preparacion::ProblemasInternet;
        // The whole signed file is read into memory for the check.
        firmado = f.readAll();
    }
    if (Firma::Verificar(firmado, claveConfiada) != Firma::Resultado::Valida) {
        QFile::remove(ruta);
        return Preparacion::NoValido;
    }
    // The program is started as it was signed, without the signature after it.
    const qint64 largo = firmado.size() - Firma::TamanoFirma;
    // QSaveFile replaces the file only on commit, so a failed write leaves no half-written program
    // under the name; the owner-only read, write and execute permissions are set before that
    // commit.
    QSaveFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(firmado.constData(), largo) != largo ||
        !salida.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
        !salida.commit()) {
        QFile::remove(ruta);
        return Preparacion::ProblemasInternet;
    }
    return Preparacion::Listo;
}

Preparacion BajarActualizadorFirmado(Descargador &http, const QString &sitio, const QString &carpetaPrograma,
                                     const QString &claveConfiada, const std::function<void()> &trasDescarga)
{
    const QString ruta = carpetaPrograma + QStringLiteral("actua");
    if (sitio.trimmed().isEmpty()) {
        if (trasDescarga)
            trasDescarga();
        return Preparacion::SinDireccion;
    }
    // Besides the overall time limit, the downloader gets the minimum rate, so a slow trickle
    // fails too.
    const Descargador::Resultado r =
        http.Bajar(sitio + QStringLiteral("/actua"), ruta, TamanoMaximoActualizador, PlazoTotalActualizador,
                   RitmoMinimoActualizador);
    if (trasDescarga)
        trasDescarga();
    if (r == Descargador::Resultado::Cancelada)
        return Preparacion::Cancelada;
    if (r == Descargador::Resultado::NoSeEscribe)
        return Preparacion::CarpetaNoSeEscribe;
    if (r != Descargador::Resultado::Completa)
        return Preparacion::ProblemasInternet;
    Esperar(PausaTrasDescarga);
    return PrepararActualizador(ruta, claveConfiada);
}
