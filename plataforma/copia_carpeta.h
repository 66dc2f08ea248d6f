#pragma once
// Copying a folder tree file by file.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

class CopiaCarpeta {
public:
    // Copies the contents of the folder origen into the folder destino (created when missing),
    // merging with what is there and replacing files of the same name. Each file is written under
    // a temporary name and then renamed into place; permission bits are kept; hidden files are
    // copied; symbolic links and special files are not followed nor copied. A destino equal to or
    // inside origen is refused. False (with the failing path in *error) at the first failure.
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
