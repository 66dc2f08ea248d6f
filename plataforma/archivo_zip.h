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
    // A folder that cannot be walked (unreadable, vanished) sets *error to the path and the reason; the
    // list is then incomplete and must not be used. *error is cleared on success.
    static std::vector<Entrada> EntradasDeCarpeta(const QString &carpeta, const QString &prefijo,
                                                  QString *error = nullptr);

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
        quint64 tamano = 0;     // declared size once unpacked
        quint64 comprimido = 0; // declared size in the archive
    };
    // What a distribution copy may unpack: the data folder and the program are a few megabytes, so an
    // archive beyond these is damaged or hostile. The ratio applies to entries above its threshold only
    // (small files of zeros compress far better than any real data file).
    static constexpr quint64 MaximoExtraido = 512ull * 1024 * 1024; // sum of the declared sizes
    static constexpr quint64 MaximoProporcion = 200;                  // declared size / stored size
    static constexpr quint64 UmbralProporcion = 1024 * 1024;
    // Why the declared sizes of an archive may not be unpacked (total or ratio beyond the limits above);
    // empty when they may.
    static QString RechazoTamano(const std::vector<Miembro> &miembros);
    // The entries of an archive (or of a program with one appended). False when there is none.
    static bool Listar(const QString &archivo, std::vector<Miembro> &miembros, QString *error = nullptr);
    // Why an entry may not be unpacked (absolute, "..", a backslash, a link or a device); empty when it may.
    static QString Rechazo(const Miembro &m);
    // Unpacks every entry into destino (which must exist). The whole archive is refused when any
    // entry is refused, when its sizes are beyond the limits or beyond the free space of destino.
    // Entries are unpacked into a temporary folder inside destino; each must yield exactly its
    // declared size and pass its CRC check, or nothing is moved. Before the first move every name is
    // checked against destino: a file where a folder would go (or the other way round), a link or a
    // special file refuses the whole archive and leaves destino as it was. Folders are merged and files
    // of the same name replaced. Permission bits keep the owner's rwx, lose group and other write and
    // never carry set-id or sticky bits.
    static bool Extraer(const QString &archivo, const QString &destino, QString *error = nullptr);
};
