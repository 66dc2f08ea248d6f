/*
 * Writes ZIP archives from a folder's entries and safely unpacks them into a destination folder.
 * EntradasDeCarpeta turns a folder into a sorted list of source paths and archive names. Escribir
 * streams that list through minizip, optionally after a stub's bytes, and reports progress through
 * a callback that can cancel. Extraer runs Listar, then Rechazo on each member, then RechazoTamano
 * and a free-space check, before unpacking into a temporary folder under the destination.
 * Conflicto then decides whether Mover may put the result in place. Every failure goes through
 * Fallo, which fills the optional error text and returns false.
 */
#include "archivo_zip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// The high byte 3 marks the host as Unix. Listar trusts the upper 16 bits of external_fa as a file
// mode only when it sees that byte.
constexpr unsigned long HechoEnUnix = (3u << 8) | 20u; // "version made by": Unix, ZIP 2.0
// Listar decodes names as UTF-8 only when this flag is set, and as Latin-1 otherwise.
constexpr unsigned long NombresUtf8 = 1u << 11;          // general purpose flag: names in UTF-8
// Size of the buffer used for every read and write chunk, both when packing and when unpacking.
constexpr int Bloque = 64 * 1024;

// Returns false so that callers can write `return Fallo(...)`. A null `error` simply drops the
// message.
bool Fallo(QString *error, const QString &t)
{
    if (error)
        *error = t;
    return false;
}

// Local 8-bit filename encoding, as minizip and std::filesystem expect.
QByteArray Nativa(const QString &r) { return QFile::encodeName(r); }

// DOS dates cannot go before 1980, and tm_year counts from 1900. An mtime at 1970-01-01 therefore
// becomes 1980-01-01 00:00:00. dosDate is set to 0 so that minizip derives the date from tmz_date.
void FechaDos(std::time_t t, zip_fileinfo &zi)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    if (tm.tm_year < 80) {
        tm = std::tm{};
        tm.tm_year = 80;
        tm.tm_mday = 1;
    }
    zi.tmz_date.tm_sec = static_cast<uInt>(tm.tm_sec);
    zi.tmz_date.tm_min = static_cast<uInt>(tm.tm_min);
    zi.tmz_date.tm_hour = static_cast<uInt>(tm.tm_hour);
    zi.tmz_date.tm_mday = static_cast<uInt>(tm.tm_mday);
    zi.tmz_date.tm_mon = static_cast<uInt>(tm.tm_mon);
    zi.tmz_date.tm_year = static_cast<uInt>(tm.tm_year + 1900);
    zi.dosDate = 0;
}
} // namespace

// Returns folders and regular files under `carpeta`, named `prefijo` plus their '/'-separated
// relative path, with folders ending in '/'. For example, with prefijo "doc/", the folder img and
// the file img/a.png become "doc/img/" and "doc/img/a.png". Sorting keeps each parent ahead of its
// children. Any walk error yields an empty list and a message naming the last path reached.
std::vector<ArchivoZip::Entrada> ArchivoZip::EntradasDeCarpeta(const QString &carpeta, const QString &prefijo,
                                                                QString *error)
{
    if (error)
        error->clear();
    std::vector<Entrada> r;
    std::error_code ec;
    const fs::path base(Nativa(carpeta).toStdString());
    std::vector<fs::path> rutas;
    // Starts at base, so a failure to open the folder itself is reported against it.
    fs::path ultima = base;
    fs::recursive_directory_iterator it(base, fs::directory_options::none, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        ultima = it->path();
        // symlink_status reports links as links, so they are neither folder nor regular file and
        // are left out.
        const fs::file_status st = fs::symlink_status(it->path(), ec);
        if (ec)
            break;
        if (fs::is_directory(st) || fs::is_regular_file(st))
            rutas.push_back(it->path());
    }
    if (ec) {
        // The walk stops where it failed: what it left out would be silently missing from the copy.
        if (error)
            *error = QFile::decodeName(QByteArray::fromStdString(ultima.string())) + QStringLiteral(": ") +
                     QString::fromStdString(ec.message());
        return {};
    }
    std::sort(rutas.begin(), rutas.end());
    for (const fs::path &p : rutas) {
        QString rel = QFile::decodeName(QByteArray::fromStdString(fs::relative(p, base).generic_string()));
        bool dir = fs::is_directory(fs::symlink_status(p, ec));
        r.push_back({QFile::decodeName(QByteArray::fromStdString(p.string())), prefijo + rel + (dir ? QStringLiteral("/") : QString())});
    }
    return r;
}

// Returns true only when the whole archive was written and no progress call asked to stop. On
// failure or cancellation the output file is removed. A cancellation also sets *cancelado and
// reports "cancelado".
bool ArchivoZip::Escribir(const QString &salida, const QString &stub, const std::vector<Entrada> &entradas,
                          const Progreso &progreso, QString *error, bool *cancelado)
{
    if (cancelado)
        *cancelado = false;
    QFile::remove(salida);
    int modo = APPEND_STATUS_CREATE;
    if (!stub.isEmpty()) {
        QFile s(stub);
        QFile o(salida);
        if (!s.open(QIODevice::ReadOnly))
            return Fallo(error, stub + QStringLiteral(": no se puede leer"));
        // A short copy of the stub counts as a write failure, since the archive must follow all of
        // its bytes.
        if (!o.open(QIODevice::WriteOnly) || o.write(s.readAll()) != s.size()) {
            o.close();
            QFile::remove(salida);
            return Fallo(error, salida + QStringLiteral(": no se puede escribir"));
        }
        // CREATEAFTER makes minizip append the archive after the stub's bytes instead of creating
        // a fresh file.
        modo = APPEND_STATUS_CREATEAFTER;
    }
    const QByteArray nombreSalida = Nativa(salida);
    zipFile z = zipOpen64(nombreSalida.constData(), modo);
    if (!z) {
        QFile::remove(salida);
        return Fallo(error, salida + QStringLiteral(": no se puede escribir"));
    }

    // The total counts only regular files, measured before writing, so progress is by bytes. With
    // files of 100 and 300 bytes, the first file done gives 25%.
    quint64 total = 0, hecho = 0;
    for (const Entrada &e : entradas) {
        struct stat st {};
        if (::lstat(Nativa(e.origen).constData(), &st) == 0 && S_ISREG(st.st_mode))
            total += static_cast<quint64>(st.st_size);
    }
    // A total of 0 (only folders or empty files) reports 100 rather than dividing by zero.
    auto porcentaje = [&] { return total ? 100.0 * static_cast<double>(hecho) / static_cast<double>(total) : 100.0; };
    bool ok = true;
    QString motivo;
    bool cancelar = progreso && progreso(0.0, Fase::Inicio);
    QByteArray buffer(Bloque, '\0');
    for (const Entrada &e : entradas) {
        if (cancelar || !ok)
            break;
        struct stat st {};
        // An entry checked again here that has become a link, a special file or missing stops the
        // whole archive instead of being followed or skipped.
        if (::lstat(Nativa(e.origen).constData(), &st) != 0 || (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))) {
            ok = false;
            motivo = e.origen + QStringLiteral(": no se puede leer");
            break;
        }
        const bool dir = S_ISDIR(st.st_mode);
        QString nombre = e.nombre;
        if (dir && !nombre.endsWith(QLatin1Char('/')))
            nombre += QLatin1Char('/');
        zip_fileinfo zi{};
        FechaDos(st.st_mtime, zi);
        zi.internal_fa = 0;
        // The Unix mode goes in the upper 16 bits and the DOS folder attribute 0x10 in the lower
        // ones. A folder with mode 040755 gives 0x41ED0010.
        zi.external_fa = (static_cast<uLong>(st.st_mode & 0xFFFF) << 16) | (dir ? 0x10u : 0u);
        const QByteArray n = nombre.toUtf8();
        // Folders are stored uncompressed. Files are deflated at level 9 as raw deflate data
        // (negative window bits), which is what ZIP entries hold.
        if (zipOpenNewFileInZip4_64(z, n.constData(), &zi, nullptr, 0, nullptr, 0, nullptr, dir ? 0 : Z_DEFLATED,
                                    dir ? 0 : 9, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                    HechoEnUnix, NombresUtf8, 0) != ZIP_OK) {
            ok = false;
            motivo = salida + QStringLiteral(": no se puede escribir");
            break;
        }
        if (!dir) {
            QFile f(e.origen);
            // On failure the read loop does not run, but the entry is still closed below before
            // the outer loop stops.
            if (!f.open(QIODevice::ReadOnly)) {
                ok = false;
                motivo = e.origen + QStringLiteral(": no se puede leer");
            }
            while (ok && !cancelar) {
                qint64 leido = f.read(buffer.data(), Bloque);
                if (leido < 0) {
                    ok = false;
                    motivo = e.origen + QStringLiteral(": no se puede leer");
                    break;
                }
                if (leido == 0)
                    break;
                // leido is at most Bloque, so the unsigned cast keeps its value.
                if (zipWriteInFileInZip(z, buffer.constData(), static_cast<unsigned>(leido)) != ZIP_OK) {
                    ok = false;
                    motivo = salida + QStringLiteral(": no se puede escribir");
                    break;
                }
                hecho += static_cast<quint64>(leido);
                if (progreso)
                    cancelar = progreso(porcentaje(), Fase::Proceso);
            }
        }
        // The entry is closed even after an error so that minizip can finish. The `&& ok` keeps
        // the first failure's message.
        if (zipCloseFileInZip(z) != ZIP_OK && ok) {
            ok = false;
            motivo = salida + QStringLiteral(": no se puede escribir");
        }
    }
    // zipClose writes the central directory; without it the archive cannot be listed.
    if (zipClose(z, nullptr) != ZIP_OK && ok) {
        ok = false;
        motivo = salida + QStringLiteral(": no se puede escribir");
    }
    // The final callback can still cancel, which removes an archive that was written completely.
    if (ok && !cancelar && progreso)
        cancelar = progreso(100.0, Fase::Fin);
    if (cancelar || !ok) {
        QFile::remove(salida);
        if (cancelar) {
            if (cancelado)
                *cancelado = true;
            return Fallo(error, QStringLiteral("cancelado"));
        }
        return Fallo(error, motivo);
    }
    return true;
}

// Fills `miembros` from the central directory, in archive order. Extraer relies on that same order
// to pair each member with minizip's current file. Iteration that ends any way other than the end
// of the list reports a damaged archive.
bool ArchivoZip::Listar(const QString &archivo, std::vector<Miembro> &miembros, QString *error)
{
    miembros.clear();
    const QByteArray n = Nativa(archivo);
    unzFile u = unzOpen64(n.constData());
    if (!u)
        return Fallo(error, archivo + QStringLiteral(": no contiene ningún archivo ZIP"));
    int r = unzGoToFirstFile(u);
    while (r == UNZ_OK) {
        unz_file_info64 info{};
        char nombre[4096];
        if (unzGetCurrentFileInfo64(u, &info, nombre, sizeof nombre, nullptr, 0, nullptr, 0) != UNZ_OK) {
            unzClose(u);
            return Fallo(error, archivo + QStringLiteral(": archivo dañado"));
        }
        Miembro m;
        const QByteArray bruto(nombre, static_cast<qsizetype>(std::strlen(nombre)));
        // A name declared longer than the buffer, or one whose declared length differs from strlen
        // (for example "a\0b", declared as 3 bytes but measuring 1), gets the placeholder. Its
        // backslash makes Rechazo refuse it.
        if (info.size_filename >= sizeof nombre || static_cast<uLong>(bruto.size()) != info.size_filename)
            m.nombre = QStringLiteral("\\<nombre no válido>"); // too long or with a NUL: refused below
        else
            m.nombre = (info.flag & NombresUtf8) ? QString::fromUtf8(bruto) : QString::fromLatin1(bruto);
        // Only entries made on Unix carry a mode here. For others, modo keeps its initial value.
        if ((info.version >> 8) == 3)
            m.modo = static_cast<unsigned>(info.external_fa >> 16);
        m.carpeta = m.nombre.endsWith(QLatin1Char('/'));
        m.tamano = info.uncompressed_size;
        m.comprimido = info.compressed_size;
        miembros.push_back(m);
        r = unzGoToNextFile(u);
    }
    unzClose(u);
    if (r != UNZ_END_OF_LIST_OF_FILE)
        return Fallo(error, archivo + QStringLiteral(": archivo dañado"));
    return true;
}

// Returns why a member may not be unpacked, or an empty string. The checks cover an empty name, a
// leading '/' or a drive letter such as "C:/x", backslashes, control characters, any ".." part
// such as "../x", and links or special files. A modo of 0 gives no type, so the type checks are
// skipped.
QString ArchivoZip::Rechazo(const Miembro &m)
{
    const QString &n = m.nombre;
    if (n.isEmpty())
        return QStringLiteral("una entrada sin nombre");
    if (n.startsWith(QLatin1Char('/')) || (n.size() > 1 && n[1] == QLatin1Char(':')))
        return n + QStringLiteral(": ruta absoluta");
    if (n.contains(QLatin1Char('\\')))
        return n + QStringLiteral(": nombre no válido");
    for (QChar c : n)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return n + QStringLiteral(": nombre no válido");
    const QStringList partes = n.split(QLatin1Char('/'));
    for (const QString &p : partes)
        if (p == QLatin1String(".."))
            return n + QStringLiteral(": sale de la carpeta");
    if (m.modo != 0) {
        const unsigned tipo = m.modo & S_IFMT;
        if (tipo == S_IFLNK)
            return n + QStringLiteral(": es un enlace");
        // A type of 0 means the mode holds only permission bits, and such an entry is accepted as
        // ordinary.
        if (tipo != 0 && tipo != S_IFREG && tipo != S_IFDIR)
            return n + QStringLiteral(": es un dispositivo");
    }
    return QString();
}

// Works from declared sizes only. Testing m.tamano on its own first keeps total + m.tamano from
// wrapping around. For members above UmbralProporcion, a compressed size of 0 is treated as 1 in
// the ratio so that the division never fails.
QString ArchivoZip::RechazoTamano(const std::vector<Miembro> &miembros)
{
    quint64 total = 0;
    for (const Miembro &m : miembros) {
        if (m.tamano > MaximoExtraido || total + m.tamano > MaximoExtraido)
            return QStringLiteral("el archivo ocupa demasiado una vez extraído (más de %1 MB)")
                .arg(MaximoExtraido / (1024 * 1024));
        total += m.tamano;
        if (m.tamano > UmbralProporcion && m.tamano / std::max<quint64>(m.comprimido, 1) > MaximoProporcion)
            return m.nombre + QStringLiteral(": tamaño declarado imposible");
    }
    return QString();
}

namespace {
QString TextoRuta(const fs::path &p) { return QFile::decodeName(QByteArray::fromStdString(p.string())); }

// Why the unpacked tree `de` may not be moved into `a`: an existing name of another kind, a link or a
// special file in its way. Empty when every name fits.
QString Conflicto(const fs::path &de, const fs::path &a)
{
    std::error_code ec;
    for (fs::directory_iterator it(de, ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path destino = a / it->path().filename();
        // The destination is examined without following links. A missing destination is the normal
        // case, so its error is cleared.
        const fs::file_status st = fs::symlink_status(destino, ec);
        ec.clear();
        if (!fs::exists(st))
            continue;
        if (fs::is_symlink(st))
            return TextoRuta(destino) + QStringLiteral(": es un enlace");
        const bool esCarpeta = fs::is_directory(fs::symlink_status(it->path(), ec));
        if (esCarpeta && !fs::is_directory(st))
            return TextoRuta(destino) + QStringLiteral(": ya existe y no es una carpeta");
        if (!esCarpeta && fs::is_directory(st))
            return TextoRuta(destino) + QStringLiteral(": ya existe una carpeta con ese nombre");
        if (!esCarpeta && !fs::is_regular_file(st))
            return TextoRuta(destino) + QStringLiteral(": ya existe y no es un fichero");
        // Only a folder that already exists as a folder can hide conflicts deeper down; a new
        // folder is moved whole.
        if (esCarpeta) {
            QString r = Conflicto(it->path(), destino);
            if (!r.isEmpty())
                return r;
        }
    }
    if (ec)
        return TextoRuta(de) + QStringLiteral(": ") + QString::fromStdString(ec.message());
    return QString();
}

// Moves the unpacked tree into place, merging folders and replacing files.
bool Mover(const fs::path &de, const fs::path &a, QString *error)
{
    std::error_code ec;
    for (fs::directory_iterator it(de, ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path destino = a / it->path().filename();
        // An unpacked folder merges into an existing folder by recursion. Anything else at that
        // name is removed before the rename.
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            const fs::file_status st = fs::symlink_status(destino, ec);
            if (fs::is_directory(st)) {
                if (!Mover(it->path(), destino, error))
                    return false;
                continue;
            }
            if (fs::exists(st))
                fs::remove(destino, ec);
        } else if (fs::is_directory(fs::symlink_status(destino, ec))) {
            return Fallo(error, QFile::decodeName(QByteArray::fromStdString(destino.string())) +
                                    QStringLiteral(": ya existe una carpeta con ese nombre"));
        }
        // rename replaces an existing file at destino, which gives the replace-on-extract
        // behaviour.
        fs::rename(it->path(), destino, ec);
        if (ec)
            return Fallo(error, QFile::decodeName(QByteArray::fromStdString(destino.string())) + QStringLiteral(": ") +
                                    QString::fromStdString(ec.message()));
    }
    // True unless listing `de` itself failed.
    return !ec || Fallo(error, QString::fromStdString(ec.message()));
}
} // namespace

// Runs its checks in order: listing, names, sizes, destination existence and free space. Members
// are then unpacked into a temporary folder inside `destino`, which keeps the final renames on one
// filesystem. QTemporaryDir removes whatever is left there on return. If Conflicto objects,
// nothing reaches `destino`.
bool ArchivoZip::Extraer(const QString &archivo, const QString &destino, QString *error)
{
    std::vector<Miembro> miembros;
    if (!Listar(archivo, miembros, error))
        return false;
    if (miembros.empty())
        return Fallo(error, archivo + QStringLiteral(": el archivo está vacío"));
    for (const Miembro &m : miembros) {
        QString r = Rechazo(m);
        if (!r.isEmpty())
            return Fallo(error, r);
    }
    if (QString r = RechazoTamano(miembros); !r.isEmpty())
        return Fallo(error, archivo + QStringLiteral(": ") + r);
    if (!QDir(destino).exists())
        return Fallo(error, destino + QStringLiteral(": no existe la carpeta"));
    {
        quint64 total = 0;
        for (const Miembro &m : miembros)
            total += m.tamano;
        std::error_code ec;
        const fs::space_info espacio = fs::space(Nativa(destino).toStdString(), ec);
        // A 1 MiB margin is kept: members totalling 10 MiB need 11 MiB available.
        if (ec || espacio.available < total + 1024 * 1024)
            return Fallo(error, destino + QStringLiteral(": no hay espacio suficiente"));
    }
    QTemporaryDir temporal(destino + QStringLiteral("/.extraccion-XXXXXX"));
    if (!temporal.isValid())
        return Fallo(error, destino + QStringLiteral(": no se puede escribir"));
    const fs::path base(Nativa(temporal.path()).toStdString());

    const QByteArray n = Nativa(archivo);
    unzFile u = unzOpen64(n.constData());
    if (!u)
        return Fallo(error, archivo + QStringLiteral(": no contiene ningún archivo ZIP"));
    QByteArray buffer(Bloque, '\0');
    std::vector<std::pair<fs::path, unsigned>> carpetas;
    std::error_code ec;
    int r = unzGoToFirstFile(u);
    for (std::size_t i = 0; r == UNZ_OK && i < miembros.size(); ++i, r = unzGoToNextFile(u)) {
        const Miembro &m = miembros[i];
        // relative_path drops any root. Rechazo has already refused absolute names and "..".
        const fs::path ruta = base / fs::path(m.nombre.toUtf8().toStdString()).relative_path();
        if (m.carpeta) {
            fs::create_directories(ruta, ec);
            // Folder modes are applied after all files are written, so a read-only folder cannot
            // block its own contents.
            carpetas.emplace_back(ruta, m.modo & 07777u);
            if (ec)
                break;
            continue;
        }
        fs::create_directories(ruta.parent_path(), ec);
        // Forcing ec takes the generic "no se ha podido extraer" exit after the loop.
        if (ec || unzOpenCurrentFile(u) != UNZ_OK) {
            ec = std::make_error_code(std::errc::io_error);
            break;
        }
        QFile f(QFile::decodeName(QByteArray::fromStdString(ruta.string())));
        bool bien = f.open(QIODevice::WriteOnly);
        quint64 escritos = 0;
        while (bien) {
            int leido = unzReadCurrentFile(u, buffer.data(), Bloque);
            if (leido < 0)
                bien = false;
            if (leido <= 0)
                break;
            escritos += static_cast<quint64>(leido);
            // Writing stops once the data runs past the declared size, which the size and space
            // checks were based on.
            bien = escritos <= m.tamano && f.write(buffer.constData(), leido) == leido;
        }
        if (!f.flush())
            bien = false;
        f.close();
        // The CRC is checked on close only when the whole declared size was read: a stream that ends
        // early (damaged data, or a size that lies) shows in the count.
        if (unzCloseCurrentFile(u) != UNZ_OK || escritos != m.tamano)
            bien = false;
        if (!bien) {
            unzClose(u);
            return Fallo(error, archivo + QStringLiteral(": ") + m.nombre +
                                    QStringLiteral(": archivo dañado; no se ha copiado nada"));
        }
        // Group and other write bits and any special bits are dropped: 0777 becomes 0755 and 0600
        // stays 0600. A member with no permission bits gets 0644.
        const unsigned permisos = (m.modo & 0777u) ? (m.modo & 0755u) : 0644u;
        fs::permissions(ruta, static_cast<fs::perms>(permisos), fs::perm_options::replace, ec);
    }
    unzClose(u);
    if (ec)
        return Fallo(error, archivo + QStringLiteral(": no se ha podido extraer"));
    // Folders are handled in reverse of archive order, and 0700 keeps the owner able to enter and
    // write. A mode of 0555 becomes 0755.
    for (auto it = carpetas.rbegin(); it != carpetas.rend(); ++it)
        if (it->second & 0777u)
            fs::permissions(it->first, static_cast<fs::perms>((it->second & 0755u) | 0700u), fs::perm_options::replace, ec);
    // r is UNZ_OK when the loop stopped on the member count, and UNZ_END_OF_LIST_OF_FILE when the
    // archive ran out.
    if (r != UNZ_OK && r != UNZ_END_OF_LIST_OF_FILE)
        return Fallo(error, archivo + QStringLiteral(": archivo dañado"));
    const fs::path final(Nativa(destino).toStdString());
    // Every name is checked before anything is moved, so a conflict leaves the destination
    // untouched.
    if (QString c = Conflicto(base, final); !c.isEmpty())
        return Fallo(error, c + QStringLiteral("\nNo se ha copiado nada: elige otra carpeta."));
    return Mover(base, final, error);
}
