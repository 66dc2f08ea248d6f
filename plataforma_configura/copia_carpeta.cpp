/*
 * Copies folder trees and single files, and lists a tree for other readers, through
 * std::filesystem with error codes so that no filesystem exception escapes. Paths go from QString
 * to the file system's own bytes with Qt's file name encoding, and the walk keeps those bytes so
 * that names that are not UTF-8 survive. Recorrer lists the tree sorted by name, following links
 * and refusing loops; Copiar checks that the target cannot lie inside what it reads, then creates
 * folders in walk order and writes each file under a temporary name that is renamed into place.
 * Every failure returns false through Fallo with the path and the reason.
 */
#include "copia_carpeta.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <algorithm>

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Converts through Qt's file name encoding, so the path holds the bytes the file system stores;
// Texto goes back the same way for messages.
fs::path Ruta(const QString &r) { return fs::path(QFile::encodeName(r).toStdString()); }
QString Texto(const fs::path &p) { return QFile::decodeName(QByteArray::fromStdString(p.string())); }

// Returns false so that callers can write return Fallo(...) in one step; error may be null.
bool Fallo(QString *error, const QString &texto)
{
    if (error)
        *error = texto;
    return false;
}

bool CopiarUno(const fs::path &o, const fs::path &d, QString *error)
{
    std::error_code ec;
    // A short temporary name of its own, beside the target: a target name that is already as long as
    // the file system takes could not be made longer.
    fs::path tmp = d.parent_path() / (".rumbora-copia-" + std::to_string(::getpid()));
    // Clears anything left under the temporary name, so the copy starts from nothing.
    fs::remove(tmp, ec);
    if (!fs::copy_file(o, tmp, fs::copy_options::overwrite_existing, ec))
        return Fallo(error, Texto(d) + QStringLiteral(": ") + QString::fromStdString(ec.message()));
    // status follows a link, so the bits are those of the file actually read; the mask keeps only
    // permission bits.
    const fs::file_status st = fs::status(o, ec);
    if (!ec)
        fs::permissions(tmp, st.permissions() & fs::perms::mask, fs::perm_options::replace, ec);
    if (!ec)
        fs::rename(tmp, d, ec);
    // Whichever step failed, the temporary file is removed so that no half copy stays beside the
    // target.
    if (ec) {
        std::error_code ec2;
        fs::remove(tmp, ec2);
        return Fallo(error, Texto(d) + QStringLiteral(": ") + QString::fromStdString(ec.message()));
    }
    return true;
}
} // namespace

namespace {
bool DentroDeRuta(const fs::path &ruta, const fs::path &carpeta)
{
    std::error_code ec;
    fs::path r = fs::absolute(ruta, ec);
    if (!ec)
        r = fs::weakly_canonical(r, ec);
    if (ec)
        return false;
    fs::path c = fs::absolute(carpeta, ec);
    if (!ec)
        c = fs::weakly_canonical(c, ec);
    if (ec)
        return false;
    // Compares resolved paths component by component: ruta /a/b/c is inside carpeta /a/b, while
    // /a/bc is not, since "bc" differs from "b"; ruta /a/b itself counts as inside.
    auto ir = r.begin();
    for (auto ic = c.begin(); ic != c.end(); ++ic, ++ir) {
        if (ic->empty())
            continue; // a trailing separator
        if (ir == r.end() || *ir != *ic)
            return false;
    }
    return true;
}
} // namespace

bool CopiaCarpeta::DentroDe(const QString &ruta, const QString &carpeta)
{
    return DentroDeRuta(Ruta(ruta), Ruta(carpeta));
}

bool CopiaCarpeta::CopiarFichero(const QString &origen, const QString &destino, QString *error)
{
    std::error_code ec;
    fs::path o = Ruta(origen);
    if (!fs::is_regular_file(fs::symlink_status(o, ec)))
        return Fallo(error, origen + QStringLiteral(": no existe"));
    // Catches the source given again as the target, directly or through a link, which would copy
    // the file onto itself.
    if (DentroDe(destino, origen))
        return Fallo(error, destino + QStringLiteral(": es el mismo fichero"));
    return CopiarUno(o, Ruta(destino), error);
}

bool CopiaCarpeta::EscribirFichero(const QByteArray &datos, const QString &destino, QFileDevice::Permissions permisos,
                                   QString *error)
{
    const QFileInfo info(destino);
    // A fresh unique name in the target's folder, so the rename stays on one file system and never
    // opens an existing file.
    QTemporaryFile f(info.path() + QStringLiteral("/.rumbora-XXXXXX"));
    if (!f.open())
        return Fallo(error, destino + QStringLiteral(": ") + f.errorString());
    // fsync before the rename puts the data on disk before the name points at it.
    if (f.write(datos) != datos.size() || !f.flush() || ::fsync(f.handle()) != 0 || !f.setPermissions(permisos))
        return Fallo(error, destino + QStringLiteral(": ") + f.errorString());
    f.close();
    if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(destino).constData()) != 0)
        return Fallo(error, destino + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    // After the rename the temporary name no longer exists; on every earlier failure the
    // destructor still removes the temporary file.
    f.setAutoRemove(false);
    return true;
}

namespace {
QString Motivo(const fs::path &p, const std::error_code &ec)
{
    return Texto(p) + QStringLiteral(": ") + QString::fromStdString(ec.message());
}

// Walks the folder `real` (a resolved path) whose tree path is `relNativa`. `abiertas` holds the resolved
// folders being walked, from the top down: a link back to one of them would never end.
bool RecorrerCarpeta(const fs::path &real, const QByteArray &relNativa, std::vector<fs::path> &abiertas,
                     std::vector<CopiaCarpeta::Elemento> &elementos, QString *error)
{
    std::error_code ec;
    std::vector<fs::path> nombres;
    // Names are gathered first and sorted, so the order does not depend on how the folder lists
    // them; an error while reading stops the walk.
    fs::directory_iterator it(real, ec), fin;
    for (; !ec && it != fin; it.increment(ec))
        nombres.push_back(it->path().filename());
    if (ec)
        return Fallo(error, Motivo(real, ec));
    std::sort(nombres.begin(), nombres.end());
    for (const fs::path &nombre : nombres) {
        fs::path ruta = real / nombre;
        const QByteArray relativaNativa = (relNativa.isEmpty() ? QByteArray() : relNativa + '/') +
                                          QByteArray::fromStdString(nombre.string());
        const QString relativa = QFile::decodeName(relativaNativa);
        fs::file_status st = fs::symlink_status(ruta, ec);
        if (ec)
            return Fallo(error, Motivo(ruta, ec));
        if (fs::is_symlink(st)) {
            const fs::path enlace = ruta;
            st = fs::status(enlace, ec);
            if (ec || !fs::exists(st))
                return Fallo(error, Texto(enlace) + QStringLiteral(": es un enlace a algo que no existe"));
            if (!fs::is_directory(st) && !fs::is_regular_file(st))
                return Fallo(error, Texto(enlace) + QStringLiteral(": es un enlace a algo que no es un fichero ni una carpeta"));
            // Resolved, so that Elemento.ruta is what is read and the loop check compares resolved
            // folders; a link to a folder that is not above it is walked, and its contents are
            // listed again under the link's name.
            ruta = fs::canonical(enlace, ec);
            if (ec)
                return Fallo(error, Motivo(enlace, ec));
            if (fs::is_directory(st) && std::find(abiertas.begin(), abiertas.end(), ruta) != abiertas.end())
                return Fallo(error, Texto(enlace) + QStringLiteral(": es un enlace a una carpeta que lo contiene"));
        }
        const QByteArray rutaNativa = QByteArray::fromStdString(ruta.string());
        if (fs::is_directory(st)) {
            elementos.push_back({Texto(ruta), relativa, true, rutaNativa, relativaNativa});
            // Pushed only while its subtree is walked, so abiertas always holds exactly the chain
            // from the top to the current folder.
            abiertas.push_back(ruta);
            const bool ok = RecorrerCarpeta(ruta, relativaNativa, abiertas, elementos, error);
            abiertas.pop_back();
            if (!ok)
                return false;
        } else if (fs::is_regular_file(st)) {
            elementos.push_back({Texto(ruta), relativa, false, rutaNativa, relativaNativa});
        }
        // Special files are not data: the browser never reads them either.
    }
    return true;
}
} // namespace

bool CopiaCarpeta::Recorrer(const QString &origen, std::vector<Elemento> &elementos, QString *error)
{
    elementos.clear();
    std::error_code ec;
    // Resolved first, so origen may itself be a link; the top folder starts abiertas, so a link
    // back to it is caught.
    const fs::path o = fs::canonical(Ruta(origen), ec);
    if (ec || !fs::is_directory(fs::status(o, ec)))
        return Fallo(error, origen + QStringLiteral(": no es una carpeta"));
    std::vector<fs::path> abiertas{o};
    if (RecorrerCarpeta(o, QByteArray(), abiertas, elementos, error))
        return true;
    // A failed walk leaves no partial list behind.
    elementos.clear();
    return false;
}

bool CopiaCarpeta::Copiar(const QString &origen, const QString &destino, QString *error)
{
    std::error_code ec;
    if (DentroDe(destino, origen))
        return Fallo(error, destino + QStringLiteral(": está dentro de ") + origen);
    std::vector<Elemento> elementos;
    if (!Recorrer(origen, elementos, error))
        return false;
    // A folder reached through a link must not hold the copy either: it would copy into what it reads.
    for (const Elemento &e : elementos)
        if (e.carpeta && DentroDeRuta(Ruta(destino), e.rutaNativa.toStdString()))
            return Fallo(error, destino + QStringLiteral(": está dentro de ") + e.ruta);
    const fs::path d = Ruta(destino);
    // The target tree is never entered through a link: it could put the copy anywhere.
    fs::file_status hay = fs::symlink_status(d, ec);
    // Checked before create_directories, which would otherwise follow a link at destino.
    if (fs::is_symlink(hay))
        return Fallo(error, destino + QStringLiteral(": es un enlace simbólico; no se sigue"));
    fs::create_directories(d, ec);
    if (ec || !fs::is_directory(fs::symlink_status(d, ec)))
        return Fallo(error, destino + QStringLiteral(": no se puede crear"));

    for (const Elemento &e : elementos) {
        const fs::path fuente = e.rutaNativa.toStdString();
        // Built from the native bytes, so the target name matches the source name exactly.
        const fs::path objetivo = d / fs::path(e.relativaNativa.toStdString());
        hay = fs::symlink_status(objetivo, ec);
        if (ec && ec != std::errc::no_such_file_or_directory)
            return Fallo(error, Motivo(objetivo, ec));
        if (e.carpeta) {
            if (fs::is_symlink(hay))
                return Fallo(error, Texto(objetivo) + QStringLiteral(": es un enlace simbólico; no se sigue"));
            if (!fs::is_directory(hay) && !fs::create_directory(objetivo, ec))
                return Fallo(error, Texto(objetivo) + QStringLiteral(": no se puede crear") +
                                        (ec ? QStringLiteral(" (") + QString::fromStdString(ec.message()) + QLatin1Char(')')
                                            : QString()));
            const fs::file_status st = fs::status(fuente, ec);
            if (ec)
                return Fallo(error, Motivo(fuente, ec));
            // The copy's own folders stay writable by their owner, or a later copy could not refresh them.
            fs::permissions(objetivo, st.permissions() | fs::perms::owner_all, fs::perm_options::replace, ec);
            if (ec && ec != std::errc::operation_not_permitted)
                return Fallo(error, Motivo(objetivo, ec));
        } else if (!CopiarUno(fuente, objetivo, error)) {
            // A link in place of a file is replaced by the rename, never written through.
            return false;
        }
    }
    return true;
}
