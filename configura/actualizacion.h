#pragma once
// The update check against the maker's site and the preparation of the downloaded updater.
//
// The site publishes "ru/inicio", five lines of 8-bit text: the name of the settings file of the current
// school year, the current update number, the download mode ("T" for the whole program, "-" for the
// changes only), a stop notice or "-", and a free line. The data folder's "actualiza" holds the number
// of the installed update. The updater "actua" is published with an Ed25519 signature appended.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class Descargador;

// ---- State of the last check (program-wide) --------------------------------------------------
extern QString ClaveServidor;  // line 1 of "inicio": the settings file the server serves
extern QString NumeroServidor; // line 2: the server's update number; empty unless the last check read a good one
extern QString ModoDescarga;   // line 3, later the updater's mode: "T" or "-"
extern QString AvisoServidor;  // line 4: a stop notice, or "-" for none
extern bool ModoComprar;       // full-download mode
extern bool HayActualizacion;  // the last check found a newer update on the server

// Size caps of the two downloads.
constexpr qint64 TamanoMaximoInicio = 64 * 1024;
constexpr qint64 TamanoMaximoActualizador = 256LL * 1024 * 1024;
// Overall time limits of the two downloads, in milliseconds (besides the silence limit of the
// downloader): a server that keeps sending a trickle fails like a silent one. "inicio" has 60 s; the
// updater's grows with its size cap, at a slow line's 100 KB/s. Variables only so that tests can
// shorten them.
extern int PlazoTotalInicio;
extern int PlazoTotalActualizador;
// The slowest rate the updater's download may keep, in bytes per second: once the server announces the
// size, the download gets the time that size takes at this rate (plus one silence limit), within
// PlazoTotalActualizador; without an announced size, it must keep this average rate over the bytes
// received.
constexpr qint64 RitmoMinimoActualizador = 100 * 1000;
// The pause after each download, in milliseconds (events keep running meanwhile).
extern int PausaTrasDescarga;
// Waits that long while the application's events go on running.
void Esperar(int milisegundos);

// Texts of this part of the program.
QString TextoConectando();        // "... Conectando ..."
QString TextoFaltanFicheros();    // "Faltan ficheros. Vuelva a bajar el programa"
QString TextoLoSentimos();        // "Lo sentimos... \r", followed by the notice
QString TextoPulsarAntesComprar(); // asked to update while the full download is due
QString TextoDescargaNoValida();  // the downloaded updater failed its signature check
QString TextoSinDireccion();      // no update address is configured
// The maker's site as the settings hold it, when it is set but refused (not an https address); else
// the text above.
QString TextoSinDireccion(const QString &sitioLeido);
// The program folder, where the downloads go, cannot be written.
QString TextoCarpetaNoSeEscribe(const QString &carpeta);
QString TextoNoSeInicia();        // the updater could not be started
// An update number that is not one, with the file that holds it.
QString TextoNumeroNoValido(const QString &fichero, const QString &valor);

// ---- Files -------------------------------------------------------------------------------------
// The text without blanks and control characters (codes 0..32) at both ends.
QByteArray RecortarBlancos(const QByteArray &texto);
// The size in bytes of the file, 0 when there is none (or the path names a folder).
qint64 TamanoFichero(const QString &ruta);
// The first line of the file, trimmed, as an integer: 0 when the file cannot be opened, nothing when the
// line is not a decimal integer (an optional sign and digits, within 32 bits).
std::optional<qint64> LeerNumeroActualizacion(const QString &ruta);
// Reads "inicio": at most 5 lines of at most 256 bytes each (longer lines are cut), missing lines empty.
// Line 1 comes back trimmed; lines 2..4 are trimmed into NumeroServidor, ModoDescarga and AvisoServidor;
// line 5 as read, or empty when it trims to "-". When the file cannot be opened: the message
// "Faltan ficheros. Vuelva a bajar el programa" and nothing read.
std::optional<std::array<QString, 5>> LeerInicio(const QString &ruta);
// A server update number: 1 to 9 decimal digits.
bool NumeroServidorValido(const QString &numero);

// ---- The check ---------------------------------------------------------------------------------
enum class Veredicto {
    ProblemasInternet, // the check failed: the caller shows its message
    SinDireccion,      // no site configured: nothing was asked; the caller says so
    FaltanFicheros,    // "inicio" could not be opened (already told)
    NumeroNoValido,    // line 2 of "inicio" or "actualiza" holds no good number (already told)
    SinVeredicto,      // full download wanted: nothing to say
    NoEncontrado,      // the server serves another school year's settings file; ModoComprar is set
    HayCambios,        // HayActualizacion is set
    SinCambios,
    Cancelada, // the download was stopped (the window is closing): nothing to say
    CarpetaNoSeEscribe, // "inicio" cannot be written in the program folder: nothing was asked
};
struct Comprobacion {
    Veredicto veredicto = Veredicto::ProblemasInternet;
    bool terminar = false; // a stop notice was shown: the program ends after the check
};
// Everything the check does after "inicio" has been downloaded: reads it, shows a stop notice, deletes it
// (on every path) and decides. Line 3 other than "T" reads as "-"; a bad number is told, naming its file. `actualiza` is the data folder's "actualiza"; `ficheroClave` the local settings file name.
Comprobacion EvaluarInicio(const QString &inicio, const QString &actualiza, const QString &ficheroClave);
// The whole check but its display: forgets the last server number; with no site, asks nothing
// (SinDireccion); downloads `sitio` + "/ru/inicio" into
// `carpetaPrograma` + "inicio" (ending with "/"), runs `trasDescarga` (whatever the outcome), waits
// PausaTrasDescarga, then EvaluarInicio.
Comprobacion ComprobarServidor(Descargador &http, const QString &sitio, const QString &carpetaPrograma,
                               const QString &actualiza, const QString &ficheroClave,
                               const std::function<void()> &trasDescarga = {});

// ---- The updater -------------------------------------------------------------------------------
// The updater's arguments: the settings file name, the server's number, the mode and "C"; nothing when
// the number or the mode is not a good one (no good check before).
std::optional<QStringList> ArgumentosActualizador(const QString &ficheroClave, const QString &numero,
                                                  const QString &modo);
enum class Preparacion {
    Listo,             // signed by the trusted key: the file is now the bare program, executable by its owner
    ProblemasInternet, // missing or empty
    NoValido,          // no trusted key configured, or a bad signature: the file has been deleted
    Cancelada,         // the download was stopped (the window is closing)
    SinDireccion,      // no site configured: nothing was asked
    CarpetaNoSeEscribe, // "actua" cannot be written in the program folder: nothing was asked
};
// Checks the downloaded updater against the trusted key (the text of the ClaveActualizador setting).
Preparacion PrepararActualizador(const QString &ruta, const QString &claveConfiada);
// Downloads `sitio` + "/actua" into `carpetaPrograma` + "actua", runs `trasDescarga`, waits
// PausaTrasDescarga, then PrepararActualizador.
Preparacion BajarActualizadorFirmado(Descargador &http, const QString &sitio, const QString &carpetaPrograma,
                                     const QString &claveConfiada, const std::function<void()> &trasDescarga = {});
