#include "archivo_zip.h"

#include "copia_carpeta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUtf8StringView>

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr unsigned long HechoEnUnix = (3u << 8) | 20u; // "version made by": Unix, ZIP 2.0
constexpr unsigned long NombresUtf8 = 1u << 11;          // general purpose flag: names in UTF-8
constexpr int Bloque = 64 * 1024;

bool Fallo(QString *error, const QString &t)
{
    if (error)
        *error = t;
    return false;
}

QByteArray Nativa(const QString &r) { return QFile::encodeName(r); }
// Where an entry is read on disk, and its name in the archive, byte for byte.
QByteArray Origen(const ArchivoZip::Entrada &e) { return e.origenNativo.isEmpty() ? Nativa(e.origen) : e.origenNativo; }
QByteArray NombreArchivo(const ArchivoZip::Entrada &e)
{
    return e.nombreNativo.isEmpty() ? e.nombre.toUtf8() : e.nombreNativo;
}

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

std::vector<ArchivoZip::Entrada> ArchivoZip::EntradasDeCarpeta(const QString &carpeta, const QString &prefijo,
                                                                QString *error)
{
    if (error)
        error->clear();
    std::vector<CopiaCarpeta::Elemento> elementos;
    if (!CopiaCarpeta::Recorrer(carpeta, elementos, error))
        return {};
    std::vector<Entrada> r;
    r.reserve(elementos.size());
    for (const CopiaCarpeta::Elemento &e : elementos) {
        const QByteArray fin = e.carpeta ? QByteArrayLiteral("/") : QByteArray();
        r.push_back({e.ruta, prefijo + e.relativa + QString::fromLatin1(fin), e.rutaNativa,
                     prefijo.toUtf8() + e.relativaNativa + fin});
    }
    return r;
}

namespace {
// The size of the file's contents compressed as Escribir compresses them (Deflate 9, raw); -1 when it
// cannot be read.
qint64 TamanoComprimido(const QByteArray &ruta)
{
    QFile f(QFile::decodeName(ruta));
    const int fd = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        return -1;
    QByteArray entrada(Bloque, '\0'), salida(Bloque, '\0');
    qint64 total = 0;
    int r = Z_OK;
    bool fin = false;
    while (r != Z_STREAM_END) {
        if (z.avail_in == 0 && !fin) {
            const qint64 leido = f.read(entrada.data(), Bloque);
            if (leido < 0) {
                deflateEnd(&z);
                return -1;
            }
            fin = leido == 0;
            z.next_in = reinterpret_cast<Bytef *>(entrada.data());
            z.avail_in = static_cast<uInt>(leido);
        }
        z.next_out = reinterpret_cast<Bytef *>(salida.data());
        z.avail_out = Bloque;
        r = deflate(&z, fin ? Z_FINISH : Z_NO_FLUSH);
        if (r == Z_STREAM_ERROR) {
            deflateEnd(&z);
            return -1;
        }
        total += Bloque - static_cast<qint64>(z.avail_out);
    }
    deflateEnd(&z);
    return total;
}

// Why the unpacker would refuse what the entries hold (a name, their count or total size); empty when
// it would take them. Checked before anything is written.
QString RechazoEntradas(const std::vector<ArchivoZip::Entrada> &entradas)
{
    if (entradas.size() > ArchivoZip::MaximoEntradas)
        return QStringLiteral("demasiados ficheros para una copia (más de %1)").arg(ArchivoZip::MaximoEntradas);
    quint64 total = 0;
    for (const ArchivoZip::Entrada &e : entradas) {
        ArchivoZip::Miembro m;
        m.nombre = e.nombre;
        QString r = ArchivoZip::Rechazo(m);
        if (!r.isEmpty()) {
            // The unpacker's reason follows the archive name; the user needs the file's own.
            const int dosPuntos = r.lastIndexOf(QStringLiteral(": "));
            r = dosPuntos < 0 ? r : r.mid(dosPuntos + 2);
            return e.origen + QStringLiteral(": ") + r +
                   QStringLiteral(" en una copia (el extractor no lo admite); cámbiale el nombre o quítalo");
        }
        struct stat st {};
        if (::stat(Origen(e).constData(), &st) == 0 && S_ISREG(st.st_mode))
            total += static_cast<quint64>(st.st_size);
    }
    if (total > ArchivoZip::MaximoExtraido)
        return QStringLiteral("la copia ocuparía demasiado una vez extraída (más de %1 MB)")
            .arg(ArchivoZip::MaximoExtraido / (1024 * 1024));
    // A large file that compresses beyond the ratio the unpacker takes: found by compressing it as the
    // archive will (same level and parameters, so the same size), before anything is written.
    for (const ArchivoZip::Entrada &e : entradas) {
        struct stat st {};
        if (::stat(Origen(e).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            static_cast<quint64>(st.st_size) <= ArchivoZip::UmbralProporcion)
            continue;
        const qint64 comprimido = TamanoComprimido(Origen(e));
        if (comprimido < 0)
            return e.origen + QStringLiteral(": no se puede leer");
        if (static_cast<quint64>(st.st_size) / std::max<quint64>(static_cast<quint64>(comprimido), 1) >
            ArchivoZip::MaximoProporcion)
            return e.origen + QStringLiteral(": se comprime demasiado para una copia (el extractor lo tomaría por "
                                             "un archivo dañado); cámbialo o quítalo");
    }
    return QString();
}
} // namespace

bool ArchivoZip::Escribir(const QString &salida, const QString &stub, const std::vector<Entrada> &entradas,
                          const Progreso &progreso, QString *error, bool *cancelado)
{
    if (cancelado)
        *cancelado = false;
    QFile::remove(salida);
    if (QString r = RechazoEntradas(entradas); !r.isEmpty())
        return Fallo(error, r);
    int modo = APPEND_STATUS_CREATE;
    if (!stub.isEmpty()) {
        QFile s(stub);
        QFile o(salida);
        if (!s.open(QIODevice::ReadOnly))
            return Fallo(error, stub + QStringLiteral(": no se puede leer"));
        if (!o.open(QIODevice::WriteOnly) || o.write(s.readAll()) != s.size()) {
            o.close();
            QFile::remove(salida);
            return Fallo(error, salida + QStringLiteral(": no se puede escribir"));
        }
        modo = APPEND_STATUS_CREATEAFTER;
    }
    const QByteArray nombreSalida = Nativa(salida);
    zipFile z = zipOpen64(nombreSalida.constData(), modo);
    if (!z) {
        QFile::remove(salida);
        return Fallo(error, salida + QStringLiteral(": no se puede escribir"));
    }

    quint64 total = 0, hecho = 0;
    for (const Entrada &e : entradas) {
        struct stat st {};
        if (::stat(Origen(e).constData(), &st) == 0 && S_ISREG(st.st_mode))
            total += static_cast<quint64>(st.st_size);
    }
    auto porcentaje = [&] { return total ? 100.0 * static_cast<double>(hecho) / static_cast<double>(total) : 100.0; };
    bool ok = true;
    QString motivo;
    bool cancelar = progreso && progreso(0.0, Fase::Inicio);
    QByteArray buffer(Bloque, '\0');
    for (const Entrada &e : entradas) {
        if (cancelar || !ok)
            break;
        struct stat st {};
        if (::stat(Origen(e).constData(), &st) != 0 || (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))) {
            ok = false;
            motivo = e.origen + QStringLiteral(": no se puede leer");
            break;
        }
        const bool dir = S_ISDIR(st.st_mode);
        QByteArray n = NombreArchivo(e);
        if (dir && !n.endsWith('/'))
            n += '/';
        zip_fileinfo zi{};
        FechaDos(st.st_mtime, zi);
        zi.internal_fa = 0;
        zi.external_fa = (static_cast<uLong>(st.st_mode & 0xFFFF) << 16) | (dir ? 0x10u : 0u);
        // A name that is not UTF-8 (a file named in another encoding) is recorded as its bytes, without
        // the UTF-8 flag, and unpacked as the same bytes.
        const unsigned long marcas = QUtf8StringView(n).isValidUtf8() ? NombresUtf8 : 0;
        if (zipOpenNewFileInZip4_64(z, n.constData(), &zi, nullptr, 0, nullptr, 0, nullptr, dir ? 0 : Z_DEFLATED,
                                    dir ? 0 : 9, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                    HechoEnUnix, marcas, 0) != ZIP_OK) {
            ok = false;
            motivo = salida + QStringLiteral(": no se puede escribir");
            break;
        }
        if (!dir) {
            QFile f(e.origen);
            const int fd = ::open(Origen(e).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
                if (fd >= 0 && !f.isOpen())
                    ::close(fd);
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
        if (zipCloseFileInZip(z) != ZIP_OK && ok) {
            ok = false;
            motivo = salida + QStringLiteral(": no se puede escribir");
        }
    }
    if (zipClose(z, nullptr) != ZIP_OK && ok) {
        ok = false;
        motivo = salida + QStringLiteral(": no se puede escribir");
    }
    if (ok && !cancelar) {
        // What the unpacker will check, checked now: a copy is made only when it can be unpacked.
        std::vector<Miembro> miembros;
        QString r;
        if (!Listar(salida, miembros, &r))
            motivo = r;
        else if (miembros.size() != entradas.size())
            motivo = salida + QStringLiteral(": archivo dañado");
        else if (r = RechazoTamano(miembros); !r.isEmpty())
            // Many small files that compress too well together: the files are the cause, not the copy.
            motivo = QStringLiteral("la carpeta de datos se comprime demasiado para una copia (") + r +
                     QStringLiteral("); el extractor la tomaría por un archivo dañado");
        ok = motivo.isEmpty();
    }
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

namespace {
quint32 Le16(const char *p) { return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8; }
quint32 Le32(const char *p) { return Le16(p) | Le16(p + 2) << 16; }
quint64 Le64(const char *p) { return quint64(Le32(p)) | quint64(Le32(p + 4)) << 32; }

QString Danado(const QString &motivo) { return QStringLiteral("archivo dañado (") + motivo + QLatin1Char(')'); }

// The offset of the last `firma` in the archive's tail (where a ZIP reader looks for its end records),
// or -1.
qint64 BuscarAtras(const QByteArray &cola, qint64 inicioCola, const char *firma)
{
    const qsizetype i = cola.lastIndexOf(QByteArray::fromRawData(firma, 4));
    return i < 0 ? -1 : inicioCola + i;
}

// Checks that the archive's directory tells the truth before anything is read by it: one end record of
// one disk, no ZIP64 records, a central directory made of exactly the entries the end record counts and
// filling exactly the size it declares, and entries whose stored data lie before the directory without
// overlapping one another. Empty when it does; else why not.
QString RevisarEstructura(QFile &f)
{
    const qint64 largo = f.size();
    constexpr qint64 Busqueda = 0xFFFF + 22; // the longest comment and the end record
    const qint64 inicioCola = std::max<qint64>(0, largo - Busqueda);
    if (!f.seek(inicioCola))
        return Danado(QStringLiteral("no se puede leer"));
    const QByteArray cola = f.read(largo - inicioCola);
    const qint64 fin = BuscarAtras(cola, inicioCola, "PK\x05\x06");
    if (fin < 0 || fin + 22 > largo)
        return Danado(QStringLiteral("sin registro final"));
    // A ZIP64 locator that the reader takes (one disk, pointing at a ZIP64 end record) makes it read other
    // records than these.
    if (const qint64 z64 = BuscarAtras(cola, inicioCola, "PK\x06\x07"); z64 >= 0 && z64 + 20 <= largo) {
        const char *l = cola.constData() + (z64 - inicioCola);
        char firma[4];
        const quint64 registro = Le64(l + 8);
        if (Le32(l + 4) == 0 && Le32(l + 16) == 1 && registro < static_cast<quint64>(largo) &&
            f.seek(static_cast<qint64>(registro)) && f.read(firma, 4) == 4 && Le32(firma) == 0x06064b50u)
            return Danado(QStringLiteral("registros ZIP64"));
    }
    const char *e = cola.constData() + (fin - inicioCola);
    const quint32 disco = Le16(e + 4), discoDirectorio = Le16(e + 6);
    const quint32 entradasDisco = Le16(e + 8), entradas = Le16(e + 10);
    const quint64 tamDirectorio = Le32(e + 12), desplDirectorio = Le32(e + 16);
    if (disco != 0 || discoDirectorio != 0 || entradasDisco != entradas)
        return Danado(QStringLiteral("archivo de varios discos"));
    if (entradas == 0xFFFF || tamDirectorio == 0xFFFFFFFFu || desplDirectorio == 0xFFFFFFFFu)
        return Danado(QStringLiteral("registros ZIP64"));
    if (entradas > ArchivoZip::MaximoEntradas)
        return QStringLiteral("demasiadas entradas (más de %1)").arg(ArchivoZip::MaximoEntradas);
    // Every entry of the directory is a short record and a name: far below this for MaximoEntradas of them.
    if (tamDirectorio > 16u * 1024 * 1024)
        return Danado(QStringLiteral("directorio demasiado grande"));
    if (desplDirectorio + tamDirectorio > static_cast<quint64>(fin))
        return Danado(QStringLiteral("el directorio no cabe antes del registro final"));
    // Bytes before the archive (the program it is appended to) shift every offset it records.
    const qint64 base = fin - static_cast<qint64>(desplDirectorio + tamDirectorio);
    const qint64 inicioDirectorio = base + static_cast<qint64>(desplDirectorio);
    if (!f.seek(inicioDirectorio))
        return Danado(QStringLiteral("no se puede leer"));
    const QByteArray directorio = f.read(static_cast<qint64>(tamDirectorio));
    if (directorio.size() != static_cast<qsizetype>(tamDirectorio))
        return Danado(QStringLiteral("directorio incompleto"));

    std::vector<std::pair<qint64, qint64>> tramos; // stored data of each entry: [local header, end of data)
    qsizetype pos = 0;
    while (pos < directorio.size()) {
        const char *c = directorio.constData() + pos;
        if (directorio.size() - pos < 46 || Le32(c) != 0x02014b50u)
            return Danado(QStringLiteral("directorio no válido"));
        if (tramos.size() >= entradas)
            return Danado(QStringLiteral("el directorio tiene más entradas de las %1 que declara").arg(entradas));
        const quint64 comprimido = Le32(c + 20), tamano = Le32(c + 24), local = Le32(c + 42);
        if (comprimido == 0xFFFFFFFFu || tamano == 0xFFFFFFFFu || local == 0xFFFFFFFFu || Le16(c + 34) == 0xFFFF)
            return Danado(QStringLiteral("registros ZIP64"));
        pos += 46 + static_cast<qsizetype>(Le16(c + 28) + Le16(c + 30) + Le16(c + 32));
        if (pos > directorio.size())
            return Danado(QStringLiteral("directorio no válido"));
        char cabecera[30];
        const qint64 inicio = base + static_cast<qint64>(local);
        if (!f.seek(inicio) || f.read(cabecera, 30) != 30 || Le32(cabecera) != 0x04034b50u)
            return Danado(QStringLiteral("una entrada no está donde dice el directorio"));
        const qint64 finDatos = inicio + 30 + Le16(cabecera + 26) + Le16(cabecera + 28) + static_cast<qint64>(comprimido);
        if (finDatos > inicioDirectorio)
            return Danado(QStringLiteral("una entrada se sale de sus datos"));
        tramos.emplace_back(inicio, finDatos);
    }
    if (tramos.size() != entradas)
        return Danado(QStringLiteral("el directorio tiene %1 entradas y declara %2").arg(tramos.size()).arg(entradas));
    std::sort(tramos.begin(), tramos.end());
    for (std::size_t i = 1; i < tramos.size(); ++i)
        if (tramos[i].first < tramos[i - 1].second)
            return Danado(QStringLiteral("entradas que comparten sus datos"));
    return QString();
}
} // namespace

bool ArchivoZip::Listar(const QString &archivo, std::vector<Miembro> &miembros, QString *error)
{
    miembros.clear();
    const QByteArray n = Nativa(archivo);
    unzFile u = unzOpen64(n.constData());
    if (!u)
        return Fallo(error, archivo + QStringLiteral(": no contiene ningún archivo ZIP"));
    {
        QFile f(archivo);
        const QString motivo = f.open(QIODevice::ReadOnly) ? RevisarEstructura(f) : QStringLiteral("no se puede leer");
        if (!motivo.isEmpty()) {
            unzClose(u);
            return Fallo(error, archivo + QStringLiteral(": ") + motivo);
        }
    }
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
        if (info.size_filename >= sizeof nombre || static_cast<uLong>(bruto.size()) != info.size_filename)
            m.nombre = QStringLiteral("\\<nombre no válido>"); // too long or with a NUL: refused below
        else
            m.nombre = (info.flag & NombresUtf8) && QUtf8StringView(bruto).isValidUtf8() ? QString::fromUtf8(bruto)
                                                                                        : QString::fromLatin1(bruto);
        m.nombreNativo = bruto;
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
        if (tipo != 0 && tipo != S_IFREG && tipo != S_IFDIR)
            return n + QStringLiteral(": es un dispositivo");
    }
    return QString();
}

QString ArchivoZip::RechazoTamano(const std::vector<Miembro> &miembros)
{
    if (miembros.size() > MaximoEntradas)
        return QStringLiteral("demasiadas entradas (más de %1)").arg(MaximoEntradas);
    quint64 total = 0, comprimido = 0;
    for (const Miembro &m : miembros) {
        if (m.tamano > MaximoExtraido || total + m.tamano > MaximoExtraido)
            return QStringLiteral("el archivo ocupa demasiado una vez extraído (más de %1 MB)")
                .arg(MaximoExtraido / (1024 * 1024));
        total += m.tamano;
        comprimido += m.comprimido;
        if (m.tamano > UmbralProporcion && m.tamano / std::max<quint64>(m.comprimido, 1) > MaximoProporcion)
            return m.nombre + QStringLiteral(": tamaño declarado imposible");
    }
    // Many entries each below the threshold add up to the same bomb.
    if (total > UmbralProporcion && total / std::max<quint64>(comprimido, 1) > MaximoProporcion)
        return QStringLiteral("tamaño declarado imposible (%1 MB en %2 KB)").arg(total / (1024 * 1024)).arg(comprimido / 1024);
    return QString();
}

namespace {
QString TextoRuta(const fs::path &p) { return QFile::decodeName(QByteArray::fromStdString(p.string())); }

// Why the unpacked tree `de` may not be moved into `a`: an existing name of another kind, a link or a
// special file in its way, or a folder of the target that something goes into and that cannot be
// entered or written. Empty when every name fits.
QString Conflicto(const fs::path &de, const fs::path &a)
{
    std::error_code ec;
    bool algo = false;
    for (fs::directory_iterator it(de, ec), fin; !ec && it != fin; it.increment(ec)) {
        algo = true;
        const fs::path destino = a / it->path().filename();
        const fs::file_status st = fs::symlink_status(destino, ec);
        if (ec && ec != std::errc::no_such_file_or_directory)
            return TextoRuta(destino) + QStringLiteral(": ") + QString::fromStdString(ec.message());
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
        if (esCarpeta) {
            QString r = Conflicto(it->path(), destino);
            if (!r.isEmpty())
                return r;
        }
    }
    if (ec)
        return TextoRuta(de) + QStringLiteral(": ") + QString::fromStdString(ec.message());
    // Names are added to or replaced in `a`: it must be writable and enterable by this process.
    if (algo && ::faccessat(AT_FDCWD, a.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return TextoRuta(a) + QStringLiteral(": no se puede escribir en la carpeta");
    return QString();
}

struct Movimiento {
    fs::path de, a;
};

// Moves the unpacked tree into place, merging folders and replacing files; every rename made is
// recorded in `hechos` (a replaced file is first moved aside into `apartados`), so that it can be undone.
bool Mover(const fs::path &de, const fs::path &a, const fs::path &apartados, std::vector<Movimiento> &hechos,
           QString *error)
{
    std::error_code ec;
    std::vector<fs::path> nombres;
    for (fs::directory_iterator it(de, ec), fin; !ec && it != fin; it.increment(ec))
        nombres.push_back(it->path().filename());
    if (ec)
        return Fallo(error, TextoRuta(de) + QStringLiteral(": ") + QString::fromStdString(ec.message()));
    std::sort(nombres.begin(), nombres.end()); // a fixed order, whatever the folder's
    auto motivo = [&](const fs::path &p) {
        return Fallo(error, TextoRuta(p) + QStringLiteral(": ") + QString::fromStdString(ec.message()));
    };
    for (const fs::path &nombre : nombres) {
        const fs::path origen = de / nombre, destino = a / nombre;
        const fs::file_status hay = fs::symlink_status(destino, ec);
        if (ec && ec != std::errc::no_such_file_or_directory)
            return motivo(destino);
        ec.clear();
        const bool esCarpeta = fs::is_directory(fs::symlink_status(origen, ec));
        if (esCarpeta && fs::is_directory(hay)) {
            if (!Mover(origen, destino, apartados, hechos, error))
                return false;
            continue;
        }
        if (fs::is_directory(hay))
            return Fallo(error, TextoRuta(destino) + QStringLiteral(": ya existe una carpeta con ese nombre"));
        if (fs::exists(hay)) {
            const fs::path aparte = apartados / std::to_string(hechos.size());
            fs::rename(destino, aparte, ec);
            if (ec)
                return motivo(destino);
            hechos.push_back({destino, aparte});
        }
        fs::rename(origen, destino, ec);
        if (ec)
            return motivo(destino);
        hechos.push_back({origen, destino});
    }
    return true;
}

// Puts back what Mover did, last move first.
void Deshacer(const std::vector<Movimiento> &hechos)
{
    std::error_code ec;
    for (auto it = hechos.rbegin(); it != hechos.rend(); ++it)
        fs::rename(it->a, it->de, ec);
}
} // namespace

namespace {
// Why the entries do not fit in `destino`: a name part longer than its file system takes, or more room
// or files than it has left. The room an entry takes is counted as the file system counts it: its data
// in whole blocks, and one block more for its own record (a folder, an inode, a directory entry).
QString RechazoSitio(const std::vector<ArchivoZip::Miembro> &miembros, const QByteArray &destino)
{
    const long maxNombre = ::pathconf(destino.constData(), _PC_NAME_MAX);
    for (const ArchivoZip::Miembro &m : miembros)
        for (const QByteArray &parte : m.nombreNativo.split('/'))
            if (maxNombre > 0 && parte.size() > maxNombre)
                return m.nombre + QStringLiteral(": nombre demasiado largo para la carpeta de destino");
    struct statvfs vfs {};
    if (::statvfs(destino.constData(), &vfs) != 0)
        return QFile::decodeName(destino) + QStringLiteral(": no se puede escribir");
    const quint64 bloque = std::max<quint64>(vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize, 512);
    quint64 necesario = 1024 * 1024; // the temporary folder and a margin
    for (const ArchivoZip::Miembro &m : miembros)
        necesario += (m.tamano + bloque - 1) / bloque * bloque + bloque;
    const quint64 libre = static_cast<quint64>(vfs.f_bavail) * bloque;
    // f_files is 0 where the file system has no fixed number of files.
    const bool sinFicheros = vfs.f_files != 0 && static_cast<quint64>(vfs.f_favail) < miembros.size() + 16;
    if (libre < necesario || sinFicheros)
        return QFile::decodeName(destino) + QStringLiteral(": no hay espacio suficiente (hacen falta %1 KB)")
            .arg(necesario / 1024);
    return QString();
}

// The cause of a failed write, as the user can mend it.
QString CausaEscritura(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("no hay espacio suficiente en la carpeta de destino");
    case ENAMETOOLONG:
        return QStringLiteral("nombre demasiado largo para la carpeta de destino");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("no se puede escribir en la carpeta de destino");
    default:
        return QStringLiteral("no se puede escribir (") + QString::fromLocal8Bit(std::strerror(err)) + QLatin1Char(')');
    }
}
} // namespace

// Test seam: the system's write, or a replacement that fails as a full disk would.
ssize_t (*ArchivoZipEscribir)(int, const void *, size_t) = ::write;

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
    if (QString r = RechazoSitio(miembros, Nativa(destino)); !r.isEmpty())
        return Fallo(error, r);
    QTemporaryDir temporal(destino + QStringLiteral("/.extraccion-XXXXXX"));
    if (!temporal.isValid())
        return Fallo(error, destino + QStringLiteral(": no se puede escribir"));
    // The unpacked tree, and beside it the files of destino that it replaces until the moves are done.
    const fs::path base = fs::path(Nativa(temporal.path()).toStdString()) / "contenido";
    const fs::path apartados = fs::path(Nativa(temporal.path()).toStdString()) / "apartados";
    {
        std::error_code ec;
        if (!fs::create_directory(base, ec) || !fs::create_directory(apartados, ec))
            return Fallo(error, destino + QStringLiteral(": ") + CausaEscritura(ec.value()));
    }
    const QString noCopiado = QStringLiteral("; no se ha copiado nada");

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
        const fs::path ruta = base / fs::path(m.nombreNativo.toStdString()).relative_path();
        // A folder or file that cannot be made is the target's fault, not the archive's: say why.
        auto noSeEscribe = [&](int err) {
            unzClose(u);
            return Fallo(error, m.nombre + QStringLiteral(": ") + CausaEscritura(err) + noCopiado);
        };
        if (m.carpeta) {
            fs::create_directories(ruta, ec);
            carpetas.emplace_back(ruta, m.modo & 07777u);
            if (ec)
                return noSeEscribe(ec.value());
            continue;
        }
        fs::create_directories(ruta.parent_path(), ec);
        if (ec)
            return noSeEscribe(ec.value());
        if (unzOpenCurrentFile(u) != UNZ_OK) {
            ec = std::make_error_code(std::errc::io_error);
            break;
        }
        const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            const int err = errno;
            unzCloseCurrentFile(u);
            return noSeEscribe(err);
        }
        bool bien = true;
        int errEscritura = 0;
        quint64 escritos = 0;
        while (bien) {
            int leido = unzReadCurrentFile(u, buffer.data(), Bloque);
            if (leido < 0)
                bien = false;
            if (leido <= 0)
                break;
            escritos += static_cast<quint64>(leido);
            bien = escritos <= m.tamano;
            for (int hecho = 0; bien && hecho < leido;) {
                const ssize_t n = ArchivoZipEscribir(fd, buffer.constData() + hecho, static_cast<size_t>(leido - hecho));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    errEscritura = n < 0 ? errno : ENOSPC;
                    bien = false;
                } else {
                    hecho += static_cast<int>(n);
                }
            }
        }
        if (::close(fd) != 0 && bien) {
            errEscritura = errno;
            bien = false;
        }
        if (errEscritura != 0) {
            unzCloseCurrentFile(u);
            return noSeEscribe(errEscritura);
        }
        // The CRC is checked on close only when the whole declared size was read: a stream that ends
        // early (damaged data, or a size that lies) shows in the count.
        if (unzCloseCurrentFile(u) != UNZ_OK || escritos != m.tamano)
            bien = false;
        if (!bien) {
            unzClose(u);
            return Fallo(error, archivo + QStringLiteral(": ") + m.nombre +
                                    QStringLiteral(": archivo dañado; no se ha copiado nada"));
        }
        const unsigned permisos = (m.modo & 0777u) ? (m.modo & 0755u) : 0644u;
        fs::permissions(ruta, static_cast<fs::perms>(permisos), fs::perm_options::replace, ec);
    }
    unzClose(u);
    if (ec)
        return Fallo(error, archivo + QStringLiteral(": no se ha podido extraer"));
    for (auto it = carpetas.rbegin(); it != carpetas.rend(); ++it)
        if (it->second & 0777u)
            fs::permissions(it->first, static_cast<fs::perms>((it->second & 0755u) | 0700u), fs::perm_options::replace, ec);
    if (r != UNZ_OK && r != UNZ_END_OF_LIST_OF_FILE)
        return Fallo(error, archivo + QStringLiteral(": archivo dañado"));
    const fs::path final(Nativa(destino).toStdString());
    if (QString c = Conflicto(base, final); !c.isEmpty())
        return Fallo(error, c + QStringLiteral("\nNo se ha copiado nada: elige otra carpeta."));
    std::vector<Movimiento> hechos;
    if (!Mover(base, final, apartados, hechos, error)) {
        Deshacer(hechos);
        if (error)
            *error += QStringLiteral("\nNo se ha copiado nada: elige otra carpeta.");
        return false;
    }
    return true;
}
