#pragma once
// The settings record "opega92", shared by the browser and the configurator: 86 bytes,
// the school's name (length byte + 50 bytes, stored encoded), animation byte 52, language byte 58.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace centro {

constexpr int Tam = 86;
constexpr int PosNombre = 1;
constexpr int MaxNombre = 50;
constexpr int PosAnimacion = 52;
constexpr int PosIdioma = 58;
using Registro = std::array<std::uint8_t, Tam>;

// Reads the first record of the file. False when it cannot be opened or is shorter than a record.
bool Leer(const QString &ruta, Registro &r);
// Re-reads the file and replaces only the byte at `posicion` with `valor`, writing a temporary
// file in the same folder and renaming it over the old one. When the file cannot be re-read,
// `respaldo` is written whole (with the byte replaced). False when the file cannot be written.
// The browser and the configurator may write at the same time: the read, change and rename run under
// an advisory lock file beside the record (`ruta` + ".lock") and a lock on the record itself, each
// waited for a short while; a lock that cannot be taken is a failed write. In a folder this user may not
// write, no lock file can be made: the lock on the record serves alone and the record's 86 bytes are
// written over the old ones in place, without truncating the file, so that a reader never finds it
// short; the write fails only when the record itself cannot be written.
bool CambiarByte(const QString &ruta, int posicion, std::uint8_t valor, const Registro &respaldo);
// The same for several bytes at once, in one replacement of the file.
bool CambiarBytes(const QString &ruta, std::initializer_list<std::pair<int, std::uint8_t>> cambios,
                  const Registro &respaldo);
// How long a writer waits for the lock, in milliseconds.
constexpr int EsperaBloqueo = 2000;
// The stored name bytes (Latin-1, encoded) of a record.
QByteArray NombreGuardado(const Registro &r);
// The school's name to show: decoded, trimmed of every character below 33 at both ends, in UTF-8.
QString NombreVisible(const Registro &r);

} // namespace centro

// The fixed letter substitution between the stored and the shown school name (its own inverse).
QByteArray TraducirLetras(const QByteArray &texto);
char TraducirLetra(char c);
