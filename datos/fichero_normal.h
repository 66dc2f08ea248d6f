#pragma once
// Reading a file of the data folder without ever blocking: only a regular file is read. A folder,
// a FIFO, a device or a socket under a data file's name is not a data file: it reads as missing
// (opening a FIFO with no writer would otherwise wait for good).
#include <QByteArray>
#include <QString>

// True when the path names a regular file (symbolic links followed).
bool EsFicheroNormal(const QString &ruta);
// Reads the whole file, or its first `maximo` bytes when `maximo` is not negative. False when the
// path is not a regular file or cannot be read.
bool LeerFicheroNormal(const QString &ruta, QByteArray &contenido, qint64 maximo = -1);
