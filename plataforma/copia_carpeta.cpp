/*
 * Copies a file, writes bytes to a file and copies a folder tree; each file lands through a
 * temporary name and a rename, so the target never holds a half-written file. DentroDe compares
 * resolved paths component by component and stops both copy functions from writing into their own
 * source. The folder copy never follows links and never enters the target through one, and reports
 * the failing path in *error.
 */
#include "copia_carpeta.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
fs::path Ruta(const QString &r) { return fs::path(QFile::encodeName(r).toStdString()); }
QString Texto(const fs::path &p) { return QFile::decodeName(QByteArray::fromStdString(p.string())); }

bool Fallo(QString *error, const QString &texto)
{
    if (error)
        *error = texto;
    return false;
}

bool CopiarUno(const fs::path &o, const fs::path &d, QString *error)
{
    std::error_code ec;
    fs::path tmp = d;
    // The temporary sits beside the target with the process id, as in "a.txt.copia-1234", so the
    // rename stays on one file system; a leftover of that name is removed first.
    tmp += ".copia-" + std::to_string(::getpid());
    fs::remove(tmp, ec);
    if (!fs::copy_file(o, tmp, fs::copy_options::overwrite_existing, ec))
        return Fallo(error, Texto(d) + QStringLiteral(": ") + QString::fromStdString(ec.message()));
    // The source's permission bits are applied to the temporary before the rename puts it in
    // place.
    fs::permissions(tmp, fs::status(o).permissions() & fs::perms::mask, fs::perm_options::replace, ec);
    fs::rename(tmp, d, ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(tmp, ec2);
        return Fallo(error, Texto(d) + QStringLiteral(": ") + QString::fromStdString(ec.message()));
    }
    return true;
}
} // namespace

bool CopiaCarpeta::DentroDe(const QString &ruta, const QString &carpeta)
{
    std::error_code ec;
    // weakly_canonical resolves links and ".." in the existing part, so a target reached through a
    // link into the source is still caught; any error counts as not inside.
    fs::path r = fs::weakly_canonical(fs::absolute(Ruta(ruta)), ec);
    if (ec)
        return false;
    fs::path c = fs::weakly_canonical(fs::absolute(Ruta(carpeta)), ec);
    if (ec)
        return false;
    // Each non-empty component of carpeta must match the same position in ruta: /a/b/c is inside
    // /a/b, /a/bc is not, and a path is inside itself.
    auto ir = r.begin();
    for (auto ic = c.begin(); ic != c.end(); ++ic, ++ir) {
        if (ic->empty())
            continue; // a trailing separator
        if (ir == r.end() || *ir != *ic)
            return false;
    }
    return true;
}

bool CopiaCarpeta::CopiarFichero(const QString &origen, const QString &destino, QString *error)
{
    std::error_code ec;
    fs::path o = Ruta(origen);
    if (!fs::is_regular_file(fs::symlink_status(o, ec)))
        return Fallo(error, origen + QStringLiteral(": no existe"));
    if (DentroDe(destino, origen))
        return Fallo(error, destino + QStringLiteral(": es el mismo fichero"));
    return CopiarUno(o, Ruta(destino), error);
}

bool CopiaCarpeta::EscribirFichero(const QByteArray &datos, const QString &destino, QFileDevice::Permissions permisos,
                                   QString *error)
{
    const QFileInfo info(destino);
    // A hidden temporary in the target's own folder keeps the rename on one file system;
    // QTemporaryFile removes it on every early return.
    QTemporaryFile f(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral("-XXXXXX"));
    if (!f.open())
        return Fallo(error, destino + QStringLiteral(": ") + f.errorString());
    // The sync happens before the rename, so the new name never points at unsynced data; any
    // failure leaves the target as it was.
    if (f.write(datos) != datos.size() || !f.flush() || ::fsync(f.handle()) != 0 || !f.setPermissions(permisos))
        return Fallo(error, destino + QStringLiteral(": ") + f.errorString());
    f.close();
    if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(destino).constData()) != 0)
        return Fallo(error, destino + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    f.setAutoRemove(false);
    return true;
}

bool CopiaCarpeta::Copiar(const QString &origen, const QString &destino, QString *error)
{
    std::error_code ec;
    fs::path o = Ruta(origen);
    if (!fs::is_directory(fs::symlink_status(o, ec)))
        return Fallo(error, origen + QStringLiteral(": no es una carpeta"));
    if (DentroDe(destino, origen))
        return Fallo(error, destino + QStringLiteral(": está dentro de ") + origen);
    fs::path d = Ruta(destino);
    // The target tree is never entered through a link: it could put the copy anywhere.
    if (fs::is_symlink(fs::symlink_status(d, ec)))
        return Fallo(error, destino + QStringLiteral(": es un enlace simbólico; no se sigue"));
    // Accepts an existing folder too; the recheck refuses anything at d that is not a real folder.
    fs::create_directories(d, ec);
    if (ec || !fs::is_directory(fs::symlink_status(d, ec)))
        return Fallo(error, destino + QStringLiteral(": no se puede crear"));

    fs::recursive_directory_iterator it(o, fs::directory_options::none, ec);
    if (ec)
        return Fallo(error, origen + QStringLiteral(": ") + QString::fromStdString(ec.message()));
    fs::path ultima = o;
    // increment(ec) ends the loop on a read error instead of throwing; ultima keeps the path
    // reached, for the message.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path fuente = it->path();
        ultima = fuente;
        // Mirrors the source under d: o/x/y.txt becomes d/x/y.txt.
        const fs::path objetivo = d / fs::relative(fuente, o);
        const fs::file_status st = fs::symlink_status(fuente, ec);
        if (ec)
            break;
        const fs::file_status hay = fs::symlink_status(objetivo);
        if (fs::is_directory(st)) {
            if (fs::is_symlink(hay))
                return Fallo(error, Texto(objetivo) + QStringLiteral(": es un enlace simbólico; no se sigue"));
            if (!fs::is_directory(hay) && !fs::create_directory(objetivo, ec))
                return Fallo(error, Texto(objetivo) + QStringLiteral(": no se puede crear"));
            // Owner rwx is added so the copy can fill the folder; a failure to set the bits is
            // ignored.
            fs::permissions(objetivo, st.permissions() | fs::perms::owner_all, fs::perm_options::replace, ec);
            ec.clear();
        } else if (fs::is_regular_file(st)) {
            // A link in place of a file is replaced by the rename, never written through.
            if (!CopiarUno(fuente, objetivo, error))
                return false;
        }
        // Links and special files are neither followed nor copied.
    }
    // A folder that could not be read would otherwise leave the copy short without a word.
    if (ec)
        return Fallo(error, Texto(ultima) + QStringLiteral(": ") + QString::fromStdString(ec.message()));
    return true;
}
