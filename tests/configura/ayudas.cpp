/*
 * Builds and reads the files the configurator tests work on. RegistroPrueba makes a settings
 * record whose reserved bytes are marked. ProgramaPrueba::Llenar writes that record with the rest
 * of a program folder, and Registro reads it back for comparison. HogarTemporal changes
 * process-wide environment variables for its own lifetime, Arbol snapshots a folder tree as a
 * sorted map, and Ejecutar runs a child program with a time limit.
 */
#include "ayudas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

QByteArray RegistroPrueba(const QByteArray &nombreLatin1, int animacion, int idioma)
{
    // Every byte starts non-zero, in a pattern that repeats every 40 bytes; the name, animation
    // and language are then written over their own positions.
    QByteArray r(centro::Tam, '\0');
    for (int i = 0; i < centro::Tam; ++i)
        r[i] = static_cast<char>(0x30 + i % 40); // reserved bytes with visible values
    const QByteArray guardado = TraducirLetras(nombreLatin1);
    // The name is stored as a length byte at PosNombre, followed by the bytes TraducirLetras
    // returns.
    r[centro::PosNombre] = static_cast<char>(guardado.size());
    for (int i = 0; i < guardado.size(); ++i)
        r[centro::PosNombre + 1 + i] = guardado[i];
    r[centro::PosAnimacion] = static_cast<char>(animacion);
    r[centro::PosIdioma] = static_cast<char>(idioma);
    return r;
}

QString RutaStub() { return CarpetaBuild() + QStringLiteral("/rumbora18_19/uti/RuInt"); }

void ProgramaPrueba::Llenar(const QByteArray &nombreLatin1, int animacion, int idioma, bool conStub)
{
    dir.escribir(QStringLiteral("RumboraWindows18_19"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(dir.ruta(QStringLiteral("RumboraWindows18_19")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    dir.escribir(QStringLiteral("rumbora18_19/opega92"), RegistroPrueba(nombreLatin1, animacion, idioma));
    // The picture is an 8 by 6 green BMP with one red pixel; the data folder is made first because
    // QImage::save creates no folders.
    QImage parte(8, 6, QImage::Format_RGB32);
    parte.fill(QColor(10, 120, 40));
    parte.setPixelColor(0, 0, QColor(250, 0, 0));
    QDir().mkpath(datos());
    parte.save(datos() + QStringLiteral("/parte"), "BMP");
    dir.escribir(QStringLiteral("rumbora18_19/cas/textos"), "Hola\r\nAdi\xf3s\r\n");
    dir.escribir(QStringLiteral("rumbora18_19/euskera/textos"), "Kaixo\r\n");
    dir.escribir(QStringLiteral("rumbora18_19/pdf/Universidad de Prueba.pdf"), "%PDF-1.4\n%fin\n");
    dir.escribir(QStringLiteral("rumbora18_19/.oculto"), "oculto\n");
    // ayuda.sh runs for owner and group only (750), a second permission set beside the browser
    // script's 755.
    dir.escribir(QStringLiteral("rumbora18_19/uti/ayuda.sh"), "#!/bin/sh\necho ayuda\n");
    QFile::setPermissions(dir.ruta(QStringLiteral("rumbora18_19/uti/ayuda.sh")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    QDir().mkpath(dir.ruta(QStringLiteral("rumbora18_19/vacia")));
    // The self-extractor stub is copied from the build folder only when conStub is set, and the
    // copy gets 755.
    if (conStub) {
        QFile::copy(RutaStub(), dir.ruta(QStringLiteral("rumbora18_19/uti/RuInt")));
        QFile::setPermissions(dir.ruta(QStringLiteral("rumbora18_19/uti/RuInt")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
}

QByteArray ProgramaPrueba::Registro() const
{
    QFile f(opega());
    // A missing or unreadable record reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

HogarTemporal::HogarTemporal()
{
    // All four variables are saved before any of them is changed.
    const QByteArray vars[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
    for (const QByteArray &v : vars)
        antes_[v] = qgetenv(v.constData());
    QDir().mkpath(ruta(QStringLiteral("Documents")));
    QDir().mkpath(ruta(QStringLiteral("Desktop")));
    QDir().mkpath(ruta(QStringLiteral(".config")));
    QDir().mkpath(ruta(QStringLiteral("run")));
    // The runtime folder is owner-only (0700), the mode a runtime folder is expected to have.
    QFile::setPermissions(ruta(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(QDir(ruta()).absolutePath()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ruta(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(ruta(QStringLiteral(".local/share"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ruta(QStringLiteral("run"))));
}

HogarTemporal::~HogarTemporal()
{
    // A value saved as empty is unset here, so a variable that was set but empty before ends up
    // unset.
    for (const auto &[v, valor] : antes_) {
        if (valor.isEmpty())
            qunsetenv(v.constData());
        else
            qputenv(v.constData(), valor);
    }
}

std::map<QString, QByteArray> Arbol(const QString &carpeta)
{
    std::map<QString, QByteArray> r;
    QDir base(carpeta);
    QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString rel = base.relativeFilePath(fi.filePath());
        // Links are tested first because isDir follows them; without FollowSymlinks, the iterator
        // does not descend into linked folders either.
        if (fi.isSymLink()) {
            r[rel] = "link";
        } else if (fi.isDir()) {
            r[rel] = "dir";
        } else {
            QFile f(fi.filePath());
            // A file that cannot be opened is recorded as a fixed marker instead of its bytes;
            // only the owner's execute bit adds "+x".
            QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se lee>");
            if (fi.permissions() & QFile::ExeOwner)
                b += "+x";
            r[rel] = b;
        }
    }
    return r;
}

int Ejecutar(const QString &programa, const QStringList &argumentos, QByteArray *salida, int msEspera)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForStarted(msEspera))
        return -1;
    // Input is closed at once, so a program that reads standard input, such as ayudante_instancia,
    // sees its end and returns.
    p.closeWriteChannel();
    // msEspera bounds the start and the finish separately; a program still running is killed,
    // waited for, and reported as -1.
    if (!p.waitForFinished(msEspera)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (salida)
        *salida = p.readAll();
    // A crash also gives -1, after salida has been filled with the merged stdout and stderr.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
