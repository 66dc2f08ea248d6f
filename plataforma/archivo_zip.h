#pragma once
// ZIP archives: writing one (Deflate level 9, UTF-8 names, Unix modes) after a stub program, and
// reading or unpacking one appended to a program.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ArchivoZip {
public:
    struct Entrada {
        QString origen; // file or folder on disk
        QString nombre; // name in the archive, "/" separated; a folder's name ends with "/"
    };
    enum class Fase { Inicio, Proceso, Fin };
    // Called while writing with the overall percentage (0..100, by bytes); returns true to cancel.
    using Progreso = std::function<bool(double porcentaje, Fase fase)>;

    // The entries of a folder tree under a prefix ("carpeta/"): every sub-folder and file, hidden
    // ones included, in a stable order; links and special files are left out (never followed).
    static std::vector<Entrada> EntradasDeCarpeta(const QString &carpeta, const QString &prefijo);

    // Writes the archive to salida, replacing it; when stub is not empty the file starts with
    // a copy of the stub program and the archive follows it (offsets are those of the whole file).
    // On failure or cancel the output file is removed and false returned (reason in *error;
    // *cancelado set when the progress answered cancel).
    static bool Escribir(const QString &salida, const QString &stub, const std::vector<Entrada> &entradas,
                         const Progreso &progreso, QString *error = nullptr, bool *cancelado = nullptr);

    struct Miembro {
        QString nombre;
        unsigned modo = 0;     // Unix st_mode when the archive records one, else 0
        bool carpeta = false;  // name ends with "/"
        quint64 tamano = 0;
    };
    // The entries of an archive (or of a program with one appended). False when there is none.
    static bool Listar(const QString &archivo, std::vector<Miembro> &miembros, QString *error = nullptr);
    // Why an entry may not be unpacked (absolute, "..", a backslash, a link or a device); empty when it may.
    static QString Rechazo(const Miembro &m);
    // Unpacks every entry into destino (which must exist). The whole archive is refused when any
    // entry is refused. Entries are unpacked into a temporary folder inside destino and then
    // moved into place; permission bits (execute bits included) are restored.
    static bool Extraer(const QString &archivo, const QString &destino, QString *error = nullptr);
};
