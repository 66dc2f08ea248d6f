#include "fichero.h"

#include "avisos.h"
#include "datos.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool LeerFichero(const QString &ruta, QByteArray &contenido)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    const int fd = ::open(nombre.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The buffer keeps its capacity between files when the caller reuses it.
    contenido.resize(static_cast<qsizetype>(st.st_size));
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

QByteArray &BufferLectura()
{
    static QByteArray buffer;
    return buffer;
}

const QByteArray *LeerOAvisar(const QString &ruta)
{
    QByteArray &b = BufferLectura();
    if (!LeerFichero(ruta, b)) {
        AvisarFaltaFichero(ruta);
        return nullptr;
    }
    return &b;
}

QString TextoFaltanFicheros(const QString &ruta)
{
    return QStringLiteral("Faltan ficheros (") + ruta + QStringLiteral("). Vuelva a instalar el programa");
}

void AvisarFaltaFichero(const QString &ruta)
{
    Avisos::Mensaje(TextoFaltanFicheros(ruta));
    ErrorDatos = true;
}
