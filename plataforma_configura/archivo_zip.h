#pragma once
// ZIP archives: writing one (Deflate level 9, UTF-8 names, Unix modes) after a stub program, and
// reading or unpacking one appended to a program.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>
#include <vector>

class ArchivoZip {
public:
    struct Entrada {
        QString origen; // file or folder on disk
        QString nombre; // name in the archive, "/" separated; a folder's name ends with "/"
        // The same two as the file system holds them, byte for byte (a name need not be UTF-8): when
        // set they are what is read and what the archive records; the texts above are for messages.
        QByteArray origenNativo = {};
        QByteArray nombreNativo = {};
    };
    enum class Fase { Inicio, Proceso, Fin };
    // Called while writing with the overall percentage (0..100, by bytes); returns true to cancel.
    using Progreso = std::function<bool(double porcentaje, Fase fase)>;

    // The entries of a folder tree under a prefix ("carpeta/"): every sub-folder and file, hidden
    // ones included, in a stable order, read as CopiaCarpeta::Recorrer reads the tree (a link to a file or
    // folder is followed; special files are left out). A tree that cannot be walked whole (an unreadable
    // folder, a broken or looping link) sets *error to the path and the reason; the list is then empty
    // and must not be used. *error is cleared on success.
    static std::vector<Entrada> EntradasDeCarpeta(const QString &carpeta, const QString &prefijo,
                                                  QString *error = nullptr);

    // Writes the archive to salida, replacing it; when stub is not empty the file starts with
    // a copy of the stub program and the archive follows it (offsets are those of the whole file).
    // Nothing is written when an entry's name would be refused by the unpacker (Rechazo), the entries
    // are more than it takes (MaximoEntradas, MaximoExtraido) or a file above UmbralProporcion would be
    // compressed beyond MaximoProporcion: *error then names the file. Once written,
    // the archive is listed and checked as the unpacker checks it before it counts as made.
    // On failure or cancel the output file is removed and false returned (reason in *error;
    // *cancelado set when the progress answered cancel).
    static bool Escribir(const QString &salida, const QString &stub, const std::vector<Entrada> &entradas,
                         const Progreso &progreso, QString *error = nullptr, bool *cancelado = nullptr);

    struct Miembro {
        QString nombre;        // for messages and checks: UTF-8 when the archive says so, else Latin-1
        QByteArray nombreNativo = {}; // as the archive records it: the name unpacked, byte for byte
        unsigned modo = 0;     // Unix st_mode when the archive records one, else 0
        bool carpeta = false;  // name ends with "/"
        quint64 tamano = 0;     // declared size once unpacked
        quint64 comprimido = 0; // declared size in the archive
    };
    // What a distribution copy may unpack. The real data folder and the program are about 240 entries
    // and 4 MB, stored at about a third of that; schools add a few PDFs. An archive beyond these limits
    // is damaged or hostile:
    // - at most MaximoEntradas entries (every entry costs a file or folder in the target);
    static constexpr quint64 MaximoEntradas = 10000;
    // - at most MaximoExtraido bytes once unpacked (the sum of the declared sizes);
    static constexpr quint64 MaximoExtraido = 512ull * 1024 * 1024;
    // - declared size / stored size at most MaximoProporcion, for every entry above UmbralProporcion and
    //   for the whole archive when its total is above UmbralProporcion (small files of zeros compress far
    //   better than any real data file; many of them add up);
    static constexpr quint64 MaximoProporcion = 200;
    static constexpr quint64 UmbralProporcion = 1024 * 1024;
    // - the stored data of two entries never overlap, and the central directory holds exactly the entries
    //   its end record counts, filling exactly the size it declares (Listar refuses it otherwise). No
    //   ZIP64 records: the copies this program makes never need them.
    // Why the declared sizes of an archive may not be unpacked (count, total or ratio beyond the limits
    // above); empty when they may.
    static QString RechazoTamano(const std::vector<Miembro> &miembros);
    // The entries of an archive (or of a program with one appended). False when there is none, or when
    // its structure is damaged or lies (see the limits above).
    static bool Listar(const QString &archivo, std::vector<Miembro> &miembros, QString *error = nullptr);
    // Why an entry may not be unpacked (absolute, "..", a backslash, a link or a device); empty when it may.
    static QString Rechazo(const Miembro &m);
    // Unpacks every entry into destino (which must exist). The whole archive is refused when any
    // entry is refused, when its sizes are beyond the limits, when a name is longer than the file
    // system of destino takes, or when it needs more room than destino has (each file counted in whole
    // blocks of that file system, each entry one block and one file more). A write that still fails
    // names its cause (no room, a name too long) and the entry.
    // Entries are unpacked into a temporary folder inside destino; each must yield exactly its
    // declared size and pass its CRC check, or nothing is moved. Before the first move every name is
    // checked against destino: a file where a folder would go (or the other way round), a link, a
    // special file, or a folder of destino that cannot be entered or written where something goes in,
    // refuses the whole archive and leaves destino as it was. Should a move still fail, the moves
    // already made are undone (replaced files come back). Folders are merged and files of the same
    // name replaced. Permission bits keep the owner's rwx, lose group and other write and never carry
    // set-id or sticky bits.
    static bool Extraer(const QString &archivo, const QString &destino, QString *error = nullptr);
};

// Test seam: the write Extraer writes unpacked data with (the system's write). A test puts in one that
// fails as a full disk does, and puts the system's back.
extern ssize_t (*ArchivoZipEscribir)(int fd, const void *datos, size_t tamano);
