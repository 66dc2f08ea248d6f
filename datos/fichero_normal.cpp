#include "fichero_normal.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool EsFicheroNormal(const QString &ruta)
{
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool LeerFicheroNormal(const QString &ruta, QByteArray &contenido, qint64 maximo)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    // The type is checked before opening, and the opening never waits: a FIFO put in place between
    // the two is caught by the second check.
    struct stat st {};
    if (::stat(nombre.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int fd = ::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    qint64 tam = static_cast<qint64>(st.st_size);
    if (maximo >= 0 && tam > maximo)
        tam = maximo;
    // The buffer keeps its capacity between files when the caller reuses it.
    contenido.resize(static_cast<qsizetype>(tam));
    qsizetype leidos = 0;
    while (leidos < contenido.size()) {
        const ssize_t n = ::read(fd, contenido.data() + leidos, static_cast<std::size_t>(contenido.size() - leidos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        leidos += n;
    }
    ::close(fd);
    contenido.resize(leidos);
    return true;
}
