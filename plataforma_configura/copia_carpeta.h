#pragma once
// Copying a folder tree file by file.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <vector>

class CopiaCarpeta {
public:
    // One folder or file of a tree, as a copy reads it.
    struct Elemento {
        QString ruta;     // where it is read: a link is replaced by the file or folder it points at
        QString relativa; // its path under the tree's folder, "/" separated
        bool carpeta = false;
        // The same two paths byte for byte as the file system holds them (a name need not be UTF-8):
        // what a copy reads and writes; the texts above are for messages.
        QByteArray rutaNativa = {};
        QByteArray relativaNativa = {};
    };
    // Walks the folder origen (itself given through a link or not): every sub-folder and regular file,
    // hidden ones included, each folder before its contents, by name within a folder. A link is followed
    // for reading, as the browser reads through it, when it points at a file or a folder. A link that
    // points at nothing, at a special file or back at a folder it lies in, and a folder that cannot be
    // read, fail the walk with the path and the reason in *error: nothing is ever left out silently.
    // Special files (FIFOs, sockets, devices) are not data and are left out.
    static bool Recorrer(const QString &origen, std::vector<Elemento> &elementos, QString *error = nullptr);
    // Copies the contents of the folder origen into the folder destino (created when missing),
    // merging with what is there and replacing files of the same name. Each file is written under
    // a temporary name and then renamed into place; permission bits are kept; hidden files are
    // copied; the tree is read as Recorrer reads it (links in it followed), and the target is never
    // entered through a link. A destino equal to or inside origen, or inside a folder that a link of
    // origen points at, is refused. False (with the failing path and the reason in *error) at the first
    // failure; no filesystem error ever escapes as an exception.
    static bool Copiar(const QString &origen, const QString &destino, QString *error = nullptr);
    // True when ruta is carpeta itself or lies inside it (both resolved; ruta need not exist).
    static bool DentroDe(const QString &ruta, const QString &carpeta);
    // Copies one file the same way (temporary name, rename, permission bits kept).
    static bool CopiarFichero(const QString &origen, const QString &destino, QString *error = nullptr);
    // Writes datos as the file destino: under a fresh temporary name beside it (never an existing
    // file), flushed to the disk, given the permission bits, then renamed over destino, so that a
    // link at destino is replaced and never written through. False (with the reason in *error).
    static bool EscribirFichero(const QByteArray &datos, const QString &destino, QFileDevice::Permissions permisos,
                                QString *error = nullptr);
};
