#include "centro.h"

#include "fichero_normal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QElapsedTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Pairs of Latin-1 characters swapped between the stored and the shown name.
constexpr unsigned char Pares[][2] = {
    {'a', 'o'}, {'e', 'i'}, {'A', 'O'}, {'E', 'I'}, {'s', 'l'},
    {'S', 'L'}, {'n', 'r'}, {'N', 'R'}, {0xE1, 0xF3}, {0xE9, 0xED},
};
} // namespace

char TraducirLetra(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    for (const auto &p : Pares) {
        if (u == p[0])
            return static_cast<char>(p[1]);
        if (u == p[1])
            return static_cast<char>(p[0]);
    }
    return c;
}

QByteArray TraducirLetras(const QByteArray &texto)
{
    QByteArray r = texto;
    for (char &c : r)
        c = TraducirLetra(c);
    return r;
}

namespace {
// An exclusive lock on the record file (flock), held until the object goes. It is taken on the file the
// path names while it is held: a writer that replaced the file meanwhile makes it try again on the new one.
class BloqueoRegistro {
public:
    BloqueoRegistro() = default;
    BloqueoRegistro(const BloqueoRegistro &) = delete;
    BloqueoRegistro &operator=(const BloqueoRegistro &) = delete;
    ~BloqueoRegistro() { Soltar(); }

    bool Tomar(const QString &ruta, int espera)
    {
        const QByteArray nombre = QFile::encodeName(ruta);
        QElapsedTimer reloj;
        reloj.start();
        for (;;) {
            Soltar();
            fd_ = ::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            struct stat abierto {};
            if (fd_ < 0 || ::fstat(fd_, &abierto) != 0 || !S_ISREG(abierto.st_mode))
                return false;
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                struct stat ahora {};
                if (::stat(nombre.constData(), &ahora) == 0 && ahora.st_dev == abierto.st_dev &&
                    ahora.st_ino == abierto.st_ino)
                    return true;
                continue; // replaced while waiting: lock the new file
            }
            if (errno != EWOULDBLOCK || reloj.elapsed() >= espera)
                return false;
            ::usleep(5000);
        }
    }

private:
    void Soltar()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};
} // namespace

namespace centro {

namespace {
// Writes the record over the first bytes of the file, never truncating it: a reader at any moment
// finds a whole record (each byte old or new), and what follows the record stays. Flushed to the disk
// before it counts as written.
bool EscribirEnSuSitio(const QString &ruta, const Registro &r)
{
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st {};
    bool bien = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    std::size_t hecho = 0;
    while (bien && hecho < r.size()) {
        const ssize_t n = ::pwrite(fd, r.data() + hecho, r.size() - hecho, static_cast<off_t>(hecho));
        if (n < 0 && errno == EINTR)
            continue;
        bien = n > 0;
        if (bien)
            hecho += static_cast<std::size_t>(n);
    }
    bien = bien && ::fsync(fd) == 0;
    return ::close(fd) == 0 && bien;
}
} // namespace

bool Leer(const QString &ruta, Registro &r)
{
    QByteArray b;
    if (!LeerFicheroNormal(ruta, b, Tam))
        return false;
    if (b.size() < Tam)
        return false;
    for (int i = 0; i < Tam; ++i)
        r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(b[i]);
    return true;
}

bool CambiarByte(const QString &ruta, int posicion, std::uint8_t valor, const Registro &respaldo)
{
    return CambiarBytes(ruta, {{posicion, valor}}, respaldo);
}

bool CambiarBytes(const QString &ruta, std::initializer_list<std::pair<int, std::uint8_t>> cambios,
                  const Registro &respaldo)
{
    for (const auto &c : cambios)
        if (c.first < 0 || c.first >= Tam)
            return false;
    // Held from the read to the rename: another writer's byte is never undone.
    QLockFile bloqueo(ruta + QStringLiteral(".lock"));
    bloqueo.setStaleLockTime(30000);
    const bool conFichero = bloqueo.tryLock(EsperaBloqueo);
    // A folder this user may not write (installed by another user, with the record left writable) takes
    // no lock file: the lock on the record then serves alone, and the record is written in place.
    if (!conFichero && (bloqueo.error() != QLockFile::PermissionError || QFileInfo(QFileInfo(ruta).path()).isWritable()))
        return false;
    // Every writer also locks the record itself, so that one that writes it in place and one that replaces
    // it exclude each other. A record that does not exist yet has nothing to lock: the lock file covers it.
    BloqueoRegistro registro;
    if (!registro.Tomar(ruta, EsperaBloqueo) && !(conFichero && !QFileInfo::exists(ruta)))
        return false;
    Registro r = respaldo;
    QByteArray resto;
    {
        // Bytes of the file after the record are carried unchanged.
        QByteArray b;
        if (LeerFicheroNormal(ruta, b)) {
            if (b.size() >= Tam) {
                for (int i = 0; i < Tam; ++i)
                    r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(b[i]);
                resto = b.mid(Tam);
            }
        }
    }
    for (const auto &c : cambios)
        r[static_cast<std::size_t>(c.first)] = c.second;
    // A write-protected file or folder must fail even when the folder itself is writable.
    QFileInfo info(ruta);
    if (info.exists() && !info.isWritable())
        return false;
    if (!conFichero)
        return EscribirEnSuSitio(ruta, r);
    QSaveFile s(ruta);
    if (!s.open(QIODevice::WriteOnly))
        return false;
    QByteArray b(reinterpret_cast<const char *>(r.data()), Tam);
    b += resto;
    if (s.write(b) != b.size())
        return false;
    return s.commit();
}

QByteArray NombreGuardado(const Registro &r)
{
    int n = r[PosNombre];
    if (n > MaxNombre)
        n = MaxNombre;
    return QByteArray(reinterpret_cast<const char *>(r.data()) + PosNombre + 1, n);
}

QString NombreVisible(const Registro &r)
{
    QByteArray t = TraducirLetras(NombreGuardado(r));
    qsizetype a = 0, b = t.size();
    while (a < b && static_cast<unsigned char>(t[a]) < 33)
        ++a;
    while (b > a && static_cast<unsigned char>(t[b - 1]) < 33)
        --b;
    return QString::fromLatin1(t.constData() + a, b - a);
}

} // namespace centro
