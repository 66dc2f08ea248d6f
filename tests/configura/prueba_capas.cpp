// The platform layers of the configurator: desktop entries, folder copies, ZIP archives, roll
// transitions, shadowed labels, program starts, openers and the single-instance lock.
#include "abridor.h"
#include "acceso_directo.h"
#include "archivo_zip.h"
#include "ayudas.h"
#include "copia_carpeta.h"
#include "etiqueta_sombreada.h"
#include "icono_fichero.h"
#include "icono_programa.h"
#include "instancia_unica.h"
#include "lanzador.h"
#include "transicion_rollo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ---- Desktop entries ---------------------------------------------------------------------------

TEST(AccesoDirecto, EscapaArgumentosYValores)
{
    // Each case pairs a path with the exact text CitarArgumento must return. A plain path passes
    // through unchanged. A path with a space, double quote, dollar, backtick, backslash or
    // apostrophe, or an empty one, is wrapped in double quotes, with the quote, dollar, backtick
    // and backslash each escaped by a backslash. A percent sign is doubled and adds no quotes. For
    // example, /x/a"b becomes "/x/a\"b" with the outer quotes.
    struct Caso {
        const char *argumento, *citado;
    } casos[] = {
        {"/opt/rumbora/RumboraWindows18_19", "/opt/rumbora/RumboraWindows18_19"},
        {"/home/ana/Mis cosas/Rumbora", "\"/home/ana/Mis cosas/Rumbora\""},
        {"/x/a\"b", "\"/x/a\\\"b\""},
        {"/x/$HOME`id`", "\"/x/\\$HOME\\`id\\`\""},
        {"/x/a\\b", "\"/x/a\\\\b\""},
        {"/x/100%", "/x/100%%"},
        {"/x/it's", "\"/x/it's\""},
        {"", "\"\""},
    };
    // Streaming the raw argument after the check names the failing case in the output.
    for (const Caso &c : casos)
        EXPECT_EQ(AccesoDirecto::CitarArgumento(QString::fromUtf8(c.argumento)), QString::fromUtf8(c.citado))
            << c.argumento;
    // EscaparValor doubles a backslash and turns a tab into \t. A space becomes \s only at the
    // start of the value; the inner space in " a b" stays as it is.
    EXPECT_EQ(AccesoDirecto::EscaparValor(QStringLiteral("a\\b")), QStringLiteral("a\\\\b"));
    EXPECT_EQ(AccesoDirecto::EscaparValor(QStringLiteral(" a b")), QStringLiteral("\\sa b"));
    EXPECT_EQ(AccesoDirecto::EscaparValor(QStringLiteral("a\tb")), QStringLiteral("a\\tb"));
}

// Crear writes a desktop entry for a program inside a folder whose name carries every awkward
// character at once. The test checks the text, the owner's execute bit and desktop-file-validate's
// verdict. It then checks that control characters and relative paths are refused without a file
// left behind.
TEST(AccesoDirecto, EscribeUnaEntradaValidaYRechazaControles)
{
    CarpetaTemporal dir;
    // Quotes, dollar, percent, a non-ASCII letter and a backslash in one name, so each quoting and
    // escaping rule applies in the same entry.
    const QString raro = dir.ruta(QStringLiteral("Mis \"cosas\" $HOME 100% ñ\\x"));
    ASSERT_TRUE(QDir().mkpath(raro));
    const QString icono = raro + QStringLiteral("/RumboraWindows18_19.png");
    QString error;
    // The program's picture is written into that folder so that the Icon line points at a real
    // file.
    ASSERT_TRUE(IconoFichero::Escribir(icono, &error)) << error.toStdString();
    // As called here, the arguments are the program, its arguments, the working folder (Path=),
    // the folder that receives the entry, the entry's file name, the picture and the error text.
    ASSERT_TRUE(AccesoDirecto::Crear(raro + QStringLiteral("/RumboraWindows18_19"), {}, raro, dir.ruta(),
                                     QStringLiteral("RumboraWindows18_19.desktop"), icono, &error))
        << error.toStdString();
    const QString fichero = dir.ruta(QStringLiteral("RumboraWindows18_19.desktop"));
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Name=RumboraWindows18_19\n")));
    // In the Path and Icon values the test expects only the backslash to be doubled; the quotes,
    // dollar and percent must appear as they are in the folder name.
    QString rutaEscapada = raro;
    rutaEscapada.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    EXPECT_TRUE(texto.contains(QStringLiteral("Path=") + rutaEscapada + QStringLiteral("\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("\nIcon=") + rutaEscapada + QStringLiteral("/RumboraWindows18_19.png\n")))
        << texto.toStdString();
    // The entry must be executable by its owner.
    EXPECT_TRUE(QFileInfo(fichero).permissions() & QFile::ExeOwner);
    const QString validador = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // A missing validator fails the test rather than skipping it, so the format check is never
    // silently dropped.
    ASSERT_FALSE(validador.isEmpty()) << "desktop-file-validate (desktop-file-utils) is needed";
    QByteArray salida;
    EXPECT_EQ(Ejecutar(validador, {fichero}, &salida), 0) << salida.toStdString();
    // An exit status of 0 alone would let warnings through, so the validator must also print
    // nothing at all.
    EXPECT_TRUE(salida.trimmed().isEmpty()) << salida.toStdString();
    // Without a picture the entry has no Icon line.
    ASSERT_TRUE(AccesoDirecto::Crear(raro + QStringLiteral("/P"), {}, raro, dir.ruta(), QStringLiteral("sin.desktop")));
    // The second entry was written with no picture argument.
    QFile sin(dir.ruta(QStringLiteral("sin.desktop")));
    ASSERT_TRUE(sin.open(QIODevice::ReadOnly));
    EXPECT_FALSE(sin.readAll().contains("Icon="));

    // There are three bad locations: a folder with a newline, one with an escape character, and a
    // relative path. Each is tried first as the program's folder and then as the picture's folder,
    // while the other arguments stay good.
    for (const QString &malo : {dir.ruta(QStringLiteral("a\nb")), dir.ruta(QStringLiteral("a\x1b")), QStringLiteral("relativa")}) {
        EXPECT_FALSE(AccesoDirecto::Crear(malo + QStringLiteral("/P"), {}, malo, dir.ruta(), QStringLiteral("x.desktop")));
        EXPECT_FALSE(AccesoDirecto::Crear(raro + QStringLiteral("/P"), {}, raro, dir.ruta(), QStringLiteral("x.desktop"),
                                          malo + QStringLiteral("/i.png")));
        // A refused call must leave no x.desktop behind, not even a partial one.
        EXPECT_FALSE(QFileInfo::exists(dir.ruta(QStringLiteral("x.desktop"))));
    }
    // A target folder that does not exist is a failure, reported through the error text.
    EXPECT_FALSE(AccesoDirecto::Crear(raro + QStringLiteral("/P"), {}, raro, dir.ruta(QStringLiteral("no-existe")),
                                      QStringLiteral("x.desktop"), QString(), &error));
}

// The programs' icon: a square picture, transparent outside its drawing, that decodes as it is
// written, and whose writing replaces a link at its name instead of writing through it.
TEST(IconoPrograma, SeDescodificaYSeEscribeSinSeguirEnlaces)
{
    // The embedded PNG must decode as a 256 by 256 picture with an alpha channel, and QIcon must
    // render it at 48 pixels.
    QImage imagen;
    ASSERT_TRUE(imagen.loadFromData(IconoPrograma::Png(), "PNG"));
    EXPECT_EQ(imagen.size(), QSize(256, 256));
    EXPECT_TRUE(imagen.hasAlphaChannel());
    // The corner pixel is fully transparent and the centre fully opaque, which shows the drawing
    // sits on a clear background.
    EXPECT_EQ(qAlpha(imagen.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(imagen.pixel(128, 128)), 255);
    EXPECT_FALSE(IconoPrograma::Icono().pixmap(48, 48).isNull());

    CarpetaTemporal dir;
    // The victim file has mode 0600 and known content; icono.png is then made a symbolic link to
    // it.
    const QString victima = dir.escribir(QStringLiteral("importante.txt"), "no tocar\n");
    QFile::setPermissions(victima, QFile::ReadOwner | QFile::WriteOwner);
    const QString icono = dir.ruta(QStringLiteral("icono.png"));
    ASSERT_TRUE(QFile::link(victima, icono));
    QString error;
    // Writing the icon through the link's name must replace the link with a regular file holding
    // exactly the PNG bytes.
    ASSERT_TRUE(IconoFichero::Escribir(icono, &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo(icono).isSymLink());
    QFile f(icono);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), IconoPrograma::Png());
    QFile v(victima);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    // The file the link pointed at keeps its content.
    EXPECT_EQ(v.readAll(), QByteArray("no tocar\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(victima).constData(), &st), 0);
    // It also keeps its mode, so nothing was written or changed through the link.
    EXPECT_EQ(st.st_mode & 07777u, 0600u);
    // Only the victim and the new icon remain; a temporary file from the write would make the
    // count three.
    EXPECT_EQ(QDir(dir.ruta()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2); // no temporary left

    // A folder in its place: refused, and nothing is left beside it.
    const QString carpeta = dir.ruta(QStringLiteral("ocupado.png"));
    // Writing ocupado.png/dentro makes ocupado.png a folder with a file inside.
    dir.escribir(QStringLiteral("ocupado.png/dentro"), "x");
    EXPECT_FALSE(IconoFichero::Escribir(carpeta, &error));
    // The error starts with the path that was refused.
    EXPECT_TRUE(error.startsWith(carpeta)) << error.toStdString();
    // The folder is not counted by QDir::Files, so two files still means no temporary file was
    // left beside it.
    EXPECT_EQ(QDir(dir.ruta()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// ---- Folder copies -----------------------------------------------------------------------------

struct Copias : ::testing::Test {
    // p is a program tree filled before each test, and destino is an empty temporary folder that
    // receives the copies.
    ProgramaPrueba p;
    CarpetaTemporal destino;
    void SetUp() override { p.Llenar("IES", 1, 0, false); }
};

// A copy must reproduce the tree exactly, as Arbol sees it, and a second copy over the first must
// replace what changed.
TEST_F(Copias, CopiaElArbolConOcultosYPermisos)
{
    QString error;
    const auto origen = Arbol(p.datos());
    ASSERT_TRUE(CopiaCarpeta::Copiar(p.datos(), destino.ruta(QStringLiteral("copia")), &error)) << error.toStdString();
    EXPECT_EQ(Arbol(destino.ruta(QStringLiteral("copia"))), origen);
    // These checks show the compared tree really holds an executable file (marked with a "+x"
    // suffix), a hidden file and an empty folder (marked "dir"). An equal copy therefore proves
    // that execute bits, hidden names and empty folders are carried over.
    EXPECT_EQ(origen.at(QStringLiteral("uti/ayuda.sh")).right(2), QByteArray("+x"));
    EXPECT_EQ(origen.count(QStringLiteral(".oculto")), 1u);
    EXPECT_EQ(origen.at(QStringLiteral("vacia")), QByteArray("dir"));

    // A second copy over the first replaces files and leaves nothing else behind.
    QFile::remove(destino.ruta(QStringLiteral("copia/cas/textos")));
    destino.escribir(QStringLiteral("copia/cas/textos"), "viejo");
    ASSERT_TRUE(CopiaCarpeta::Copiar(p.datos(), destino.ruta(QStringLiteral("copia")), &error));
    EXPECT_EQ(Arbol(destino.ruta(QStringLiteral("copia"))), origen);
}

// A school may keep a language folder or a file of the data folder as a link: the browser reads through
// it, so the installation and the distribution copy carry what it points at. A link that cannot be read
// that way fails both with the link's path, never leaving a silent gap.
TEST_F(Copias, LosEnlacesSeSiguenOLaCopiaFallaDiciendoPorQue)
{
    // The expected tree is taken before any link exists. A copy equal to it therefore shows that
    // the links were followed to the same content.
    const auto completo = Arbol(p.datos());
    CarpetaTemporal fuera;
    // The links are made with symlink(2) so their target text is stored exactly as given, relative
    // ones included; the lambda returns true on success.
    auto enlazar = [](const QString &a, const QString &enlace) {
        return ::symlink(QFile::encodeName(a).constData(), QFile::encodeName(enlace).constData()) == 0;
    };
    // cas/ and opega92 live elsewhere, reached through links; a special file is not data and is left out.
    ASSERT_TRUE(QDir().rename(p.datos() + QStringLiteral("/cas"), fuera.ruta(QStringLiteral("cas"))));
    ASSERT_TRUE(enlazar(fuera.ruta(QStringLiteral("cas")), p.datos() + QStringLiteral("/cas")));
    ASSERT_TRUE(QFile::rename(p.opega(), fuera.ruta(QStringLiteral("opega92"))));
    // A relative link, read from the folder that holds it (both temporary folders are siblings).
    ASSERT_TRUE(enlazar(QStringLiteral("../../") + QDir(fuera.ruta()).dirName() + QStringLiteral("/opega92"), p.opega()));
    // The named pipe is created after completo was taken. An equal copy and a listing without
    // "tubo" show that a special file is left out rather than refused.
    ASSERT_EQ(::mkfifo(QFile::encodeName(p.datos() + QStringLiteral("/tubo")).constData(), 0600), 0);
    QString error;
    ASSERT_TRUE(CopiaCarpeta::Copiar(p.datos(), destino.ruta(QStringLiteral("copia")), &error)) << error.toStdString();
    EXPECT_EQ(Arbol(destino.ruta(QStringLiteral("copia"))), completo);
    QStringList nombres;
    // The archive listing reads through the same links and must report no error.
    for (const ArchivoZip::Entrada &e : ArchivoZip::EntradasDeCarpeta(p.datos(), QStringLiteral("rumbora18_19/"), &error))
        nombres << e.nombre;
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(nombres.contains(QStringLiteral("rumbora18_19/cas/")));
    EXPECT_TRUE(nombres.contains(QStringLiteral("rumbora18_19/cas/textos")));
    EXPECT_TRUE(nombres.contains(QStringLiteral("rumbora18_19/opega92")));
    EXPECT_FALSE(nombres.contains(QStringLiteral("rumbora18_19/tubo")));

    // Each case adds one bad link, checks that both the copy and the archive listing fail with the
    // expected reason, then removes the link.
    struct Caso {
        const char *nombre;
        QString enlace, a; // a link at `enlace` pointing at `a`
        const char *motivo;
    };
    // This pipe lives outside the data folder and is used as a link target.
    const QString tubo = fuera.ruta(QStringLiteral("tubo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    // The four cases are a dangling link, a link to a pipe, a link that points back at the data
    // folder, and a link to "." in uti. The third link is placed in the moved cas folder, which
    // the data folder reaches through its own link, so the loop is only found by following links.
    const std::vector<Caso> casos = {
        {"broken", p.datos() + QStringLiteral("/lu1"), fuera.ruta(QStringLiteral("no-existe")), "no existe"},
        {"to a special file", p.datos() + QStringLiteral("/lu2"), tubo, "no es un fichero ni una carpeta"},
        {"back to the data folder", fuera.ruta(QStringLiteral("cas/todo")), p.datos(), "una carpeta que lo contiene"},
        {"back to its own folder", p.datos() + QStringLiteral("/uti/aqui"), QStringLiteral("."), "una carpeta que lo contiene"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(enlazar(c.a, c.enlace));
        // The target is emptied before each case, so a partial copy left by the previous case
        // cannot change the result.
        QDir(destino.ruta(QStringLiteral("otra"))).removeRecursively();
        EXPECT_FALSE(CopiaCarpeta::Copiar(p.datos(), destino.ruta(QStringLiteral("otra")), &error));
        // The error must give both the reason and the link's own file name.
        EXPECT_TRUE(error.contains(c.motivo)) << error.toStdString();
        EXPECT_TRUE(error.contains(QFileInfo(c.enlace).fileName())) << error.toStdString();
        // The archive listing must fail the same way, with an empty list and the same reason.
        EXPECT_TRUE(ArchivoZip::EntradasDeCarpeta(p.datos(), QStringLiteral("rumbora18_19/"), &error).empty());
        EXPECT_TRUE(error.contains(c.motivo)) << error.toStdString();
        // The link is removed so that the next case sees only its own bad link.
        QFile::remove(c.enlace);
    }
    // A link to a folder that holds the target would copy the copy into itself.
    ASSERT_TRUE(enlazar(destino.ruta(), p.datos() + QStringLiteral("/arriba")));
    EXPECT_FALSE(CopiaCarpeta::Copiar(p.datos(), destino.ruta(QStringLiteral("dentro")), &error));
    // A refused copy must not create the target folder at all.
    EXPECT_FALSE(QFileInfo::exists(destino.ruta(QStringLiteral("dentro"))));
}

// Nothing of the filesystem escapes as an exception: reinstalling over a tree with a sub-folder of
// another user's that this one cannot enter is a failed copy with its reason. Root makes that tree, then
// runs the test again as "nobody" on it.
TEST_F(Copias, UnaCarpetaDelDestinoQueNoSeAbreEsUnFallo)
{
    // The environment variable carries the path of the tree from the root run to the run as
    // "nobody".
    const char *const Variable = "RUMBORA_COPIA_CERRADA";
    // Run as root, the test builds the tree. The temporary root is 0755 so another user can pass
    // through it, copia is 0777 so that user can write there, and cas is 0700 and owned by root so
    // that user cannot enter it.
    if (::geteuid() == 0) {
        CarpetaTemporal raiz;
        const QString copia = raiz.ruta(QStringLiteral("copia"));
        ASSERT_TRUE(QDir().mkpath(copia + QStringLiteral("/cas")));
        ASSERT_EQ(::chmod(QFile::encodeName(raiz.ruta()).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(copia).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(copia + QStringLiteral("/cas")).constData(), 0700), 0);
        qputenv(Variable, QFile::encodeName(copia));
        RepetirComoNadie(QStringLiteral("Copias.UnaCarpetaDelDestinoQueNoSeAbreEsUnFallo"),
                         "a folder another user owns cannot be tested");
        // The variable is removed once the second run is over, so that no later test sees it.
        qunsetenv(Variable);
        return;
    }
    // Not run as root, the test reads the tree's path; an empty value means the root branch did
    // not launch this run.
    const QString copia = QFile::decodeName(qgetenv(Variable));
    ASSERT_FALSE(copia.isEmpty()) << "run by root with the tree it makes";
    QString error;
    EXPECT_FALSE(CopiaCarpeta::Copiar(p.datos(), copia, &error));
    // The error must name an entry inside the closed cas folder and carry the system's text for
    // EACCES.
    EXPECT_TRUE(error.startsWith(copia + QStringLiteral("/cas/"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("Permission denied"))) << error.toStdString();
}

// A copy onto the source, or into a folder inside it, must fail without creating that folder. A
// source that does not exist must fail too.
TEST_F(Copias, RechazaCopiarDentroDeSiMisma)
{
    QString error;
    EXPECT_FALSE(CopiaCarpeta::Copiar(p.datos(), p.datos(), &error));
    EXPECT_FALSE(CopiaCarpeta::Copiar(p.datos(), p.datos() + QStringLiteral("/cas/dentro"), &error));
    EXPECT_FALSE(QFileInfo::exists(p.datos() + QStringLiteral("/cas/dentro")));
    EXPECT_FALSE(CopiaCarpeta::Copiar(p.datos() + QStringLiteral("/no-existe"), destino.ruta(QStringLiteral("x")), &error));
    // DentroDe is true for the folder itself and anything below it, with or without a trailing
    // slash. "/a/bc" is not inside "/a/b", so a match must end at a separator. "/a/b/../c" is not
    // inside either, so ".." is resolved rather than compared as text.
    struct Caso {
        QString ruta, carpeta;
        bool dentro;
    } casos[] = {
        {QStringLiteral("/a/b"), QStringLiteral("/a/b"), true},
        {QStringLiteral("/a/b/c"), QStringLiteral("/a/b"), true},
        {QStringLiteral("/a/b/"), QStringLiteral("/a/b"), true},
        {QStringLiteral("/a/bc"), QStringLiteral("/a/b"), false},
        {QStringLiteral("/a"), QStringLiteral("/a/b"), false},
        {QStringLiteral("/a/b/../c"), QStringLiteral("/a/b"), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CopiaCarpeta::DentroDe(c.ruta, c.carpeta), c.dentro) << c.ruta.toStdString();
}

// ---- ZIP archives ------------------------------------------------------------------------------

// Writes an archive entry by entry with the given Unix modes (to craft archives the program never writes).
void ZipCrudo(const QString &ruta, const std::vector<std::tuple<QByteArray, unsigned, QByteArray>> &entradas)
{
    // ZipCrudo creates a new archive. An ASSERT in this void helper only returns from the helper,
    // so the caller goes on with whatever was written.
    zipFile z = zipOpen64(QFile::encodeName(ruta).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(z, nullptr);
    for (const auto &[nombre, modo, contenido] : entradas) {
        zip_fileinfo zi{};
        zi.tmz_date.tm_year = 2018;
        zi.tmz_date.tm_mday = 1;
        // The Unix mode goes in the high 16 bits of the external attributes, where Unix readers of
        // ZIP files look for it.
        zi.external_fa = static_cast<uLong>(modo) << 16;
        // The "version made by" field (3 << 8) | 20 marks the entry as written on a Unix host at
        // version 2.0, and flag bit 11 marks the name as UTF-8. The data is raw deflate (negative
        // window bits) at level 9.
        ASSERT_EQ(zipOpenNewFileInZip4_64(z, nombre.constData(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 0,
                                          -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, (3u << 8) | 20u,
                                          1u << 11, 0),
                  ZIP_OK);
        // The results of the write and the close are not checked; a bad entry surfaces when the
        // archive is read back.
        zipWriteInFileInZip(z, contenido.constData(), static_cast<unsigned>(contenido.size()));
        zipCloseFileInZip(z);
    }
    zipClose(z, nullptr);
}

// Rechazo returns an empty text for an entry it accepts, or a text ending in the reason for
// refusing it.
TEST(ArchivoZip, RechazaEntradasPeligrosas)
{
    // Each refused one for its own reason: a rule that lets one through to the next shows.
    struct Caso {
        QString nombre;
        unsigned modo;
        const char *motivo; // empty when the entry is taken
    } casos[] = {
        {QStringLiteral("rumbora18_19/cas/textos"), S_IFREG | 0644, ""},
        {QStringLiteral("rumbora18_19/"), S_IFDIR | 0755, ""},
        {QStringLiteral("RumboraWindows18_19"), 0, ""},
        {QStringLiteral("a..b/c"), S_IFREG | 0644, ""},
        {QStringLiteral("/etc/passwd"), S_IFREG | 0644, ": ruta absoluta"},
        {QStringLiteral("../fuera"), S_IFREG | 0644, ": sale de la carpeta"},
        {QStringLiteral("a/../../fuera"), S_IFREG | 0644, ": sale de la carpeta"},
        {QStringLiteral(".."), S_IFDIR | 0755, ": sale de la carpeta"},
        {QStringLiteral("a\\..\\b"), S_IFREG | 0644, ": nombre no válido"},
        {QStringLiteral("C:/x"), S_IFREG | 0644, ": ruta absoluta"},
        {QStringLiteral("a\nb"), S_IFREG | 0644, ": nombre no válido"},
        {QStringLiteral("enlace"), S_IFLNK | 0777, "enlace: es un enlace"},
        {QStringLiteral("disco"), S_IFBLK | 0600, "disco: es un dispositivo"},
        {QStringLiteral("tty"), S_IFCHR | 0600, "tty: es un dispositivo"},
        {QStringLiteral("tubo"), S_IFIFO | 0600, "tubo: es un dispositivo"},
        {QString(), 0, "una entrada sin nombre"},
    };
    for (const Caso &c : casos) {
        ArchivoZip::Miembro m;
        m.nombre = c.nombre;
        m.modo = c.modo;
        const QString r = ArchivoZip::Rechazo(m);
        // An empty motivo means the entry must be accepted. Otherwise the refusal must end with
        // the motivo: "enlace: es un enlace" shows that the entry's name comes before the reason.
        // "a..b/c" and the mode 0 entry are accepted, so only a whole ".." component counts, and a
        // missing mode is taken as a plain file.
        if (*c.motivo == 0)
            EXPECT_TRUE(r.isEmpty()) << c.nombre.toStdString() << ": " << r.toStdString();
        else
            EXPECT_TRUE(r.endsWith(QString::fromUtf8(c.motivo))) << c.nombre.toStdString() << ": " << r.toStdString();
    }
}

// An archive is written after a 5000-byte stub and must report its progress in order. It must stay
// readable by unzip, list every entry and unpack to an identical tree, including over an earlier
// unpacking.
TEST(ArchivoZip, EscribeDetrasDeUnProgramaYLoDevuelveIgual)
{
    ProgramaPrueba p;
    p.Llenar("IES", 1, 0, false);
    CarpetaTemporal salida;
    const QString stub = salida.escribir(QStringLiteral("stub"), QByteArray(5000, 'S'));
    auto entradas = ArchivoZip::EntradasDeCarpeta(p.datos(), QStringLiteral("rumbora18_19/"));
    // Each entry pairs a source path with its name in the archive. The program file goes at the
    // top level, beside the rumbora18_19/ folder.
    entradas.push_back({p.carpeta() + QStringLiteral("RumboraWindows18_19"), QStringLiteral("RumboraWindows18_19")});
    std::vector<std::pair<double, ArchivoZip::Fase>> avances;
    const QString archivo = salida.ruta(QStringLiteral("copia"));
    QString error;
    ASSERT_TRUE(ArchivoZip::Escribir(
        archivo, stub, entradas,
        [&](double pc, ArchivoZip::Fase f) {
            avances.emplace_back(pc, f);
            return false;
        },
        &error))
        << error.toStdString();
    // There are at least three reports: Inicio comes first, exactly (100, Fin) comes last, and the
    // percentages never go down.
    ASSERT_GE(avances.size(), 3u);
    EXPECT_EQ(avances.front().second, ArchivoZip::Fase::Inicio);
    EXPECT_EQ(avances.back(), std::make_pair(100.0, ArchivoZip::Fase::Fin));
    for (std::size_t i = 1; i < avances.size(); ++i)
        EXPECT_LE(avances[i - 1].first, avances[i].first);

    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The stub's 5000 bytes come back unchanged at the start of the file.
    EXPECT_EQ(f.read(5000), QByteArray(5000, 'S'));
    f.close();
    // The whole file is a valid archive for other tools too.
    QByteArray salidaUnzip;
    // unzip -t accepts the file even with the stub in front of the archive.
    EXPECT_EQ(Ejecutar(QStringLiteral("unzip"), {QStringLiteral("-t"), archivo}, &salidaUnzip), 0) << salidaUnzip.toStdString();

    std::vector<ArchivoZip::Miembro> miembros;
    ASSERT_TRUE(ArchivoZip::Listar(archivo, miembros));
    QStringList nombres;
    for (const auto &m : miembros)
        nombres << m.nombre;
    EXPECT_TRUE(nombres.contains(QStringLiteral("rumbora18_19/uti/ayuda.sh")));
    EXPECT_TRUE(nombres.contains(QStringLiteral("rumbora18_19/.oculto")));
    EXPECT_TRUE(nombres.contains(QStringLiteral("rumbora18_19/pdf/Universidad de Prueba.pdf")));
    EXPECT_TRUE(nombres.contains(QStringLiteral("rumbora18_19/vacia/")));

    CarpetaTemporal destino;
    ASSERT_TRUE(ArchivoZip::Extraer(archivo, destino.ruta(), &error)) << error.toStdString();
    EXPECT_EQ(Arbol(destino.ruta(QStringLiteral("rumbora18_19"))), Arbol(p.datos()));
    // The program's execute bit survives the round trip.
    EXPECT_TRUE(QFileInfo(destino.ruta(QStringLiteral("RumboraWindows18_19"))).permissions() & QFile::ExeOwner);
    // No temporary folder is left in the target.
    EXPECT_EQ(QDir(destino.ruta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);

    // Unpacking again over the first copy replaces the files.
    QFile::remove(destino.ruta(QStringLiteral("rumbora18_19/cas/textos")));
    // The unpacked textos is replaced by a fresh file with other content, so a second unpacking
    // must overwrite it.
    destino.escribir(QStringLiteral("rumbora18_19/cas/textos"), "cambiado");
    ASSERT_TRUE(ArchivoZip::Extraer(archivo, destino.ruta(), &error)) << error.toStdString();
    EXPECT_EQ(Arbol(destino.ruta(QStringLiteral("rumbora18_19"))), Arbol(p.datos()));
}

// The limits leave room for the real data folder: its copy is written and passes every check of the
// extractor, with room for the PDFs a school adds.
TEST(ArchivoZip, LaCarpetaEnviadaCabeEnLosLimites)
{
    QString error;
    // The real data folder is used, so the limits are checked against what is actually
    // distributed.
    auto entradas = ArchivoZip::EntradasDeCarpeta(CarpetaDatosFuente(), QStringLiteral("rumbora18_19/"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_GT(entradas.size(), 100u);
    // Ten times the number of entries must still be below MaximoEntradas, which leaves room for
    // the school's additions.
    EXPECT_LT(entradas.size() * 10, ArchivoZip::MaximoEntradas);
    CarpetaTemporal salida;
    const QString archivo = salida.ruta(QStringLiteral("copia.zip"));
    ASSERT_TRUE(ArchivoZip::Escribir(archivo, QString(), entradas, nullptr, &error)) << error.toStdString();
    std::vector<ArchivoZip::Miembro> miembros;
    ASSERT_TRUE(ArchivoZip::Listar(archivo, miembros, &error)) << error.toStdString();
    // The uncompressed and compressed sizes of every member are summed.
    quint64 total = 0, comprimido = 0;
    for (const auto &m : miembros) {
        total += m.tamano;
        comprimido += m.comprimido;
    }
    // Ten times the unpacked size must fit MaximoExtraido. The ratio is an integer division: for
    // example, a total of 40 MB over 10 MB compressed gives 4, so 40 must be below
    // MaximoProporcion.
    EXPECT_LT(total * 10, ArchivoZip::MaximoExtraido);
    EXPECT_LT(total / comprimido * 10, ArchivoZip::MaximoProporcion);
}

// The callback asks to cancel on its second call. The writing must stop right there, set
// cancelado, return false and delete the half-written archive.
TEST(ArchivoZip, CancelarBorraLaSalida)
{
    ProgramaPrueba p;
    p.Llenar("IES", 1, 0, false);
    CarpetaTemporal salida;
    const QString archivo = salida.ruta(QStringLiteral("copia.zip"));
    int llamadas = 0;
    bool cancelado = false;
    // The error text is null here; the last argument receives whether the writing was cancelled.
    EXPECT_FALSE(ArchivoZip::Escribir(
        archivo, QString(), ArchivoZip::EntradasDeCarpeta(p.datos(), QStringLiteral("r/")),
        [&](double, ArchivoZip::Fase) { return ++llamadas >= 2; }, nullptr, &cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(llamadas, 2);
    EXPECT_FALSE(QFileInfo::exists(archivo));
}

// Each archive puts a good entry before and after the bad one. Extraer must fail with exactly the
// bad entry's name and reason. The target must stay empty, so the first good entry is not kept
// either, and nothing may appear outside it.
TEST(ArchivoZip, UnaEntradaPeligrosaRechazaTodoElArchivo)
{
    struct Caso {
        const char *nombre;
        std::tuple<QByteArray, unsigned, QByteArray> mala;
        const char *motivo;
    } casos[] = {
        {"sube", {"../fuera.txt", S_IFREG | 0644, "x"}, "../fuera.txt: sale de la carpeta"},
        {"absoluta", {"/tmp/rumbora-absoluta.txt", S_IFREG | 0644, "x"}, "/tmp/rumbora-absoluta.txt: ruta absoluta"},
        {"enlace", {"enlace", S_IFLNK | 0777, "/etc/passwd"}, "enlace: es un enlace"},
        {"dispositivo", {"disco", S_IFBLK | 0600, ""}, "disco: es un dispositivo"},
    };
    for (const Caso &c : casos) {
        CarpetaTemporal dir;
        QDir().mkpath(dir.ruta(QStringLiteral("destino")));
        const QString archivo = dir.ruta(QStringLiteral("a.zip"));
        ZipCrudo(archivo, {{"buena.txt", S_IFREG | 0644, "bien"}, c.mala, {"otra.txt", S_IFREG | 0644, "bien"}});
        QString error;
        EXPECT_FALSE(ArchivoZip::Extraer(archivo, dir.ruta(QStringLiteral("destino")), &error)) << c.nombre;
        EXPECT_EQ(error, QString::fromUtf8(c.motivo)) << c.nombre;
        EXPECT_TRUE(QDir(dir.ruta(QStringLiteral("destino"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << c.nombre;
        EXPECT_FALSE(QFileInfo::exists(dir.ruta(QStringLiteral("fuera.txt")))) << c.nombre;
    }
    // The absolute entry must not have been written at its absolute path.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/rumbora-absoluta.txt")));

    CarpetaTemporal dir;
    // A file of 3000 'P' bytes has no archive in it, and Extraer must fail on it.
    const QString noZip = dir.escribir(QStringLiteral("programa"), QByteArray(3000, 'P'));
    QString error;
    EXPECT_FALSE(ArchivoZip::Extraer(noZip, dir.ruta(), &error));
}

// Every name and content of a tree, byte for byte as the file system holds them (a name need not be
// UTF-8), with each folder's and file's permission bits.
std::map<std::string, std::string> ArbolNativo(const QString &carpeta)
{
    namespace fs = std::filesystem;
    // ArbolNativo maps each relative path to its permission bits, printed as a decimal number,
    // then a colon, then either the file's bytes or "dir". Any entry that is not a regular file,
    // links included since lstat is used, counts as "dir".
    std::map<std::string, std::string> r;
    const fs::path raiz = QFile::encodeName(carpeta).toStdString();
    std::error_code ec;
    // The walk uses std::filesystem, which handles names as bytes, so a name that is not UTF-8 is
    // neither decoded nor lost. An error ends the walk quietly.
    for (fs::recursive_directory_iterator it(raiz, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), raiz, ec).string();
        struct stat st {};
        ::lstat(it->path().c_str(), &st);
        std::string valor = std::to_string(st.st_mode & 07777) + ":";
        if (S_ISREG(st.st_mode)) {
            QFile f(QFile::decodeName(QByteArray::fromStdString(it->path().string())));
            // The file is opened by its raw bytes and the descriptor handed to QFile, so Qt never
            // has to decode the name. AutoCloseHandle makes QFile close the descriptor.
            const int fd = ::open(it->path().c_str(), O_RDONLY);
            if (fd >= 0 && f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
                valor += f.readAll().toStdString();
        } else {
            valor += "dir";
        }
        r[rel] = valor;
    }
    return r;
}

// Names as a school's files may have them (saved in Latin-1, the longest one a file system takes)
// go through the copy, the archive and the unpacking byte for byte.
TEST(NombresDeFichero, SeConservanByteAByteEnCopiaArchivoYExtraccion)
{
    // 251 letters plus ".pdf" make 255 bytes, the longest name common Linux file systems take.
    const std::string largo = std::string(251, 'n') + ".pdf";
    const char *const nombres[] = {
        "Ponderaci\xf3n UCM.pdf",         // Latin-1: not UTF-8
        "Ponderaci\xc3\xb3n UPV.pdf",     // UTF-8
        "Espa\xf1" "a/Le\xf3n.pdf",       // a Latin-1 folder and file
        "\xe9\xe8/\xff",
        largo.c_str(),                    // 255 bytes
    };
    CarpetaTemporal dir;
    // Qt cannot remove names that are not UTF-8: they go by their bytes when the test ends.
    struct Vaciar {
        std::string ruta;
        ~Vaciar()
        {
            std::error_code ec;
            for (std::filesystem::directory_iterator it(ruta, ec), fin; !ec && it != fin; it.increment(ec))
                std::filesystem::remove_all(it->path(), ec);
        }
    } vaciar{QFile::encodeName(dir.ruta()).toStdString()};
    const QString origen = dir.ruta(QStringLiteral("origen"));
    for (const char *n : nombres) {
        // The path is built as bytes, so each name reaches the file system unchanged.
        const QByteArray ruta = QFile::encodeName(origen) + '/' + QByteArray(n);
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(ruta.toStdString()).parent_path(), ec);
        const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0) << n;
        // Each file holds its own name as content, so two files mixed up in a copy show up as
        // different content.
        ASSERT_EQ(::write(fd, n, std::strlen(n)), static_cast<ssize_t>(std::strlen(n)));
        ::close(fd);
    }
    const auto esperado = ArbolNativo(origen);
    // The five files plus the two folders created by the names that contain a slash make seven
    // entries.
    ASSERT_EQ(esperado.size(), std::size(nombres) + 2); // and the two folders

    QString error;
    ASSERT_TRUE(CopiaCarpeta::Copiar(origen, dir.ruta(QStringLiteral("copia")), &error)) << error.toStdString();
    // The copy must match the source in names, bytes and modes.
    EXPECT_EQ(ArbolNativo(dir.ruta(QStringLiteral("copia"))), esperado);

    const QString archivo = dir.ruta(QStringLiteral("copia.zip"));
    // The entries are prefixed "pdf/", so unpacking puts the tree at destino/pdf.
    const auto entradas = ArchivoZip::EntradasDeCarpeta(origen, QStringLiteral("pdf/"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_TRUE(ArchivoZip::Escribir(archivo, QString(), entradas, {}, &error)) << error.toStdString();
    const QString destino = dir.ruta(QStringLiteral("destino"));
    ASSERT_TRUE(QDir().mkpath(destino));
    ASSERT_TRUE(ArchivoZip::Extraer(archivo, destino, &error)) << error.toStdString();
    EXPECT_EQ(ArbolNativo(destino + QStringLiteral("/pdf")), esperado);
}

// A copied folder stays writable by its owner, whatever the original's mode, so that a later copy can
// refresh it (the modes are compared, which root's access to everything does not hide).
TEST_F(Copias, UnaCarpetaDeSoloLecturaSeCopiaEscribiblePorSuDueno)
{
    // A folder with mode 0555 and a file inside is added to the data tree.
    const QString cerrada = p.datos() + QStringLiteral("/cerrada");
    ASSERT_TRUE(QDir().mkpath(cerrada));
    p.dir.escribir(QStringLiteral("rumbora18_19/cerrada/dentro"), "x");
    ASSERT_EQ(::chmod(QFile::encodeName(cerrada).constData(), 0555), 0);
    QString error;
    const bool copiado = CopiaCarpeta::Copiar(p.datos(), destino.ruta(QStringLiteral("copia")), &error);
    ::chmod(QFile::encodeName(cerrada).constData(), 0755);
    ASSERT_TRUE(copiado) << error.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(destino.ruta(QStringLiteral("copia/cerrada"))).constData(), &st), 0);
    // The copy is 0755, not 0555, so its owner can write into it later.
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    // And a second copy over it goes through.
    ASSERT_TRUE(CopiaCarpeta::Copiar(p.datos(), destino.ruta(QStringLiteral("copia")), &error)) << error.toStdString();
}

// A large data file that compresses beyond what the unpacker takes is refused before anything is
// written, naming the file (not the archive being made).
TEST(ArchivoZip, UnFicheroQueSeComprimeDemasiadoSeRechazaAntesDeEscribir)
{
    ProgramaPrueba p;
    p.Llenar("IES", 1, 0, false);
    // 3 MiB of zero bytes compresses far past the ratio the unpacker accepts.
    const QString blanco = p.dir.escribir(QStringLiteral("rumbora18_19/pdf/Blanco.pdf"), QByteArray(3 * 1024 * 1024, '\0'));
    CarpetaTemporal salida;
    const QString archivo = salida.ruta(QStringLiteral("rumbora.zip"));
    int llamadas = 0;
    QString error;
    EXPECT_FALSE(ArchivoZip::Escribir(archivo, QString(), ArchivoZip::EntradasDeCarpeta(p.datos(), QStringLiteral("r/")),
                                      [&](double, ArchivoZip::Fase) { return ++llamadas < 0; }, &error));
    // Zero calls means the file was refused before any writing began.
    EXPECT_EQ(llamadas, 0);
    // The error must start with the data file's path and must not name the archive being made.
    EXPECT_TRUE(error.startsWith(blanco + QStringLiteral(": se comprime demasiado"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("rumbora.zip"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(archivo));
    // A large file of real variety passes.
    QByteArray variado(3 * 1024 * 1024, '\0');
    quint32 x = 1;
    for (char &c : variado)
        c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    p.dir.escribir(QStringLiteral("rumbora18_19/pdf/Blanco.pdf"), variado);
    EXPECT_TRUE(ArchivoZip::Escribir(archivo, QString(), ArchivoZip::EntradasDeCarpeta(p.datos(), QStringLiteral("r/")),
                                     {}, &error))
        << error.toStdString();
}

// A write that fails while unpacking (the disk filled meanwhile) names that cause and the entry, not
// a damaged archive, and leaves the target as it was.
ssize_t EscrituraSinSitio(int, const void *, size_t)
{
    // EscrituraSinSitio stands in for write(2) by setting errno to ENOSPC, as a full disk would,
    // and reporting failure.
    errno = ENOSPC;
    return -1;
}

TEST(ArchivoZip, UnaEscrituraQueFallaDiceLaCausa)
{
    ProgramaPrueba p;
    p.Llenar("IES", 1, 0, false);
    CarpetaTemporal dir;
    const QString archivo = dir.ruta(QStringLiteral("copia.zip"));
    QString error;
    ASSERT_TRUE(ArchivoZip::Escribir(archivo, QString(), ArchivoZip::EntradasDeCarpeta(p.datos(), QStringLiteral("r/")),
                                     {}, &error))
        << error.toStdString();
    const QString destino = dir.ruta(QStringLiteral("destino"));
    ASSERT_TRUE(QDir().mkpath(destino));
    // ArchivoZipEscribir is the write function the unpacker calls. It is set back to ::write right
    // after Extraer and before any check, so a failing check cannot leave it replaced for later
    // tests.
    ArchivoZipEscribir = EscrituraSinSitio;
    const bool extraido = ArchivoZip::Extraer(archivo, destino, &error);
    ArchivoZipEscribir = ::write;
    EXPECT_FALSE(extraido);
    // The error must give the cause, lack of space, and say that nothing was copied.
    EXPECT_TRUE(error.contains(QStringLiteral(": no hay espacio suficiente en la carpeta de destino; no se ha copiado nada")))
        << error.toStdString();
    // It must not blame a damaged archive.
    EXPECT_FALSE(error.contains(QStringLiteral("dañado"))) << error.toStdString();
    // The target folder stays empty.
    EXPECT_TRUE(QDir(destino).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// ---- Roll transitions and shadowed labels --------------------------------------------------------

TEST(TransicionRollo, DesenrollaEnSuDireccionYTermina)
{
    // The panel is 100 by 40. Halfway through, the new part covers half the panel in the direction
    // of the roll: Derecha reveals the left half (0, 0, 50, 40), Izquierda the right half from x =
    // 50, Abajo the top 20 rows, and Arriba the bottom 20 from y = 20. The rectangles are relative
    // to the panel, not to its parent.
    struct Caso {
        TransicionRollo::Direccion d;
        QRect mitad;
    } casos[] = {
        {TransicionRollo::Direccion::Derecha, QRect(0, 0, 50, 40)},
        {TransicionRollo::Direccion::Izquierda, QRect(50, 0, 50, 40)},
        {TransicionRollo::Direccion::Abajo, QRect(0, 0, 100, 20)},
        {TransicionRollo::Direccion::Arriba, QRect(0, 20, 100, 20)},
    };
    for (const Caso &c : casos) {
        QWidget padre;
        padre.resize(300, 200);
        QWidget panel(&padre);
        panel.setGeometry(20, 30, 100, 40);
        // The panel is hidden while Preparar takes the area and shown before Ejecutar, the order
        // the test follows.
        panel.hide();
        TransicionRollo t(c.d);
        EXPECT_EQ(t.duracion(), 1000);
        // Ejecutar before Preparar must fail.
        EXPECT_FALSE(t.Ejecutar()); // not prepared
        ASSERT_TRUE(t.Preparar(&padre, panel.geometry()));
        panel.show();
        ASSERT_TRUE(t.Ejecutar());
        t.Liberar();
        ASSERT_TRUE(t.EnMarcha());
        // Setting the animation's time directly moves it on without an event loop.
        t.Animacion()->setCurrentTime(500);
        EXPECT_EQ(t.ParteNueva(), c.mitad);
        t.Animacion()->setCurrentTime(1000);
        // At 1000 ms the transition has ended and the panel is left visible in its parent.
        EXPECT_FALSE(t.EnMarcha());
        EXPECT_TRUE(panel.isVisibleTo(&padre));
    }
}

TEST(EtiquetaSombreada, PintaSombraYTexto)
{
    // The label is drawn into an image, which must hold pixels of exactly the text colour and
    // exactly the shadow colour, so both were painted.
    EtiquetaSombreada e;
    e.resize(80, 40);
    QFont f;
    f.setPixelSize(30);
    f.setBold(true);
    e.setFont(f);
    e.setText(QStringLiteral("I"));
    e.setColor(QColor(0, 0, 128));
    e.setColorSombra(QColor(200, 0, 0));
    e.setDesplazamiento(3);
    // The pixels are compared for exact colours, so blended edge pixels do not count.
    const QImage img = e.grab().toImage();
    bool texto = false, sombra = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            texto |= c == QColor(0, 0, 128);
            sombra |= c == QColor(200, 0, 0);
        }
    EXPECT_TRUE(texto);
    EXPECT_TRUE(sombra);
    // color() returns the text colour set above.
    EXPECT_EQ(e.color(), QColor(0, 0, 128));
}

// ---- Program starts and openers ----------------------------------------------------------------

TEST(Lanzador, SoloProgramasEjecutablesPorRutaAbsoluta)
{
    CarpetaTemporal dir;
    const QString marca = dir.ruta(QStringLiteral("marca"));
    // The script writes its first two arguments, joined by "|", into marca beside itself.
    const QString guion = dir.escribir(QStringLiteral("prog"), "#!/bin/sh\necho \"$1|$2\" > \"$(dirname \"$0\")/marca\"\n");
    QFile::setPermissions(guion, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A missing path, a bare name and a file without execute permission must each be refused.
    EXPECT_FALSE(Lanzador::Iniciar(dir.ruta(QStringLiteral("no-existe")), {}));
    EXPECT_FALSE(Lanzador::Iniciar(QStringLiteral("prog"), {}));
    const QString noEjecutable = dir.escribir(QStringLiteral("datos"), "x");
    EXPECT_FALSE(Lanzador::Iniciar(noEjecutable, {}));
    // An argument with a semicolon must reach the program as one literal argument, with no shell
    // reading it.
    ASSERT_TRUE(Lanzador::Iniciar(guion, {QStringLiteral("S"), QStringLiteral("1; rm -rf x")}));
    // The test waits up to 100 times 50 ms, five seconds, for the started program to write marca.
    for (int i = 0; i < 100 && !QFileInfo::exists(marca); ++i)
        ::usleep(50000);
    QFile f(marca);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("S|1; rm -rf x\n"));

    // While g lives, the test expects each Iniciar call to be recorded with its arguments and to
    // return the next queued result. Here the queued false is returned even though /x/y does not
    // exist.
    LanzadorGrabado g;
    g.g.resultados.push_back(false);
    EXPECT_FALSE(Lanzador::Iniciar(QStringLiteral("/x/y"), {QStringLiteral("N")}));
    ASSERT_EQ(g.g.llamadas.size(), 1u);
    EXPECT_EQ(g.g.llamadas[0].argumentos, QStringList{QStringLiteral("N")});
}

TEST(Abridor, SoloDireccionesWebYDocumentosQueExisten)
{
    // g records the addresses and documents handed to the system opener.
    AbridorGrabado g;
    CarpetaTemporal dir;
    struct Caso {
        QString url;
        bool abre;
    } casos[] = {
        {QStringLiteral("https://www.ejemplo.es/ru/tutor"), true},
        {QStringLiteral("http://www.ejemplo.es/"), true},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("https://"), false},
        {QString(), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Abridor::AbrirUrl(c.url), c.abre) << c.url.toStdString();
    // Only the two accepted addresses reach the recorder.
    EXPECT_EQ(g.g.urls.size(), 2);
    // An existing path, here a folder, is opened; a missing PDF is refused, so only one document
    // is recorded.
    EXPECT_TRUE(Abridor::AbrirDocumento(dir.ruta()));
    EXPECT_FALSE(Abridor::AbrirDocumento(dir.ruta(QStringLiteral("no-existe.pdf"))));
    EXPECT_EQ(g.g.documentos.size(), 1);
}

// ---- Single instance -----------------------------------------------------------------------------

TEST(InstanciaUnica, UnSegundoBloqueoFallaHastaQueElPrimeroSeSuelta)
{
    // hogar gives the test its own home folder, and the lock's path is expected to lie under its
    // run folder.
    HogarTemporal hogar;
    // The first lock is held through a unique_ptr, so reset can release it in the middle of the
    // test.
    auto primera = std::make_unique<InstanciaUnica>(QStringLiteral("PruebaRumbora"));
    ASSERT_TRUE(primera->Conseguida());
    EXPECT_TRUE(primera->Ruta().startsWith(hogar.ruta(QStringLiteral("run"))));
    InstanciaUnica segunda(QStringLiteral("PruebaRumbora"));
    // A second lock with the same name fails while the first one is held.
    EXPECT_FALSE(segunda.Conseguida());
    primera.reset();
    InstanciaUnica tercera(QStringLiteral("PruebaRumbora"));
    // Once the first lock is destroyed, a new lock with the same name succeeds.
    EXPECT_TRUE(tercera.Conseguida());
}

} // namespace
