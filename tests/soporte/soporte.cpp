/*
 * Test helpers that make and fill temporary folders, copy the shipped data tree into a program
 * folder, rerun one test of this executable as the user "nobody", build a minimal data folder, and
 * answer modal dialogs from a timer. CarpetaTemporal owns a QTemporaryDir, and all of its writes
 * go through ruta. CopiarCarpetaEnviada and CrearCarpetaDatosMinima both fill
 * "<programa>/rumbora18_19". EscribirIdiomaCentro then patches the settings record there in place.
 * AlAbrirseModal only schedules a timer, so it is called before the code that opens the dialog
 * with exec(), and its polling runs inside that dialog's event loop.
 */
#include "soporte.h"

#include <QDir>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

CarpetaTemporal::CarpetaTemporal() { dir_.setAutoRemove(true); }

QString CarpetaTemporal::ruta(const QString &nombre) const
{
    // With an empty name the result ends in "/", so callers can append to it or pass it as a
    // directory such as TMPDIR.
    return nombre.isEmpty() ? dir_.path() + QLatin1Char('/') : dir_.path() + QLatin1Char('/') + nombre;
}

QString CarpetaTemporal::escribir(const QString &nombre, const QByteArray &bytes) const
{
    QString r = ruta(nombre);
    // mkpath creates any sub-folders the name contains, e.g. "a/b/c.txt" creates "a/b". A failed
    // open writes nothing yet still returns the path.
    QDir().mkpath(QFileInfo(r).path());
    QFile f(r);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return r;
}

QString CarpetaTemporal::escribirLatin1(const QString &nombre, const QString &texto) const
{
    // Qt turns characters outside Latin-1 into '?'.
    return escribir(nombre, texto.toLatin1());
}

// Both paths come from compile-time macros set by the build.
QString CarpetaDatosFuente() { return QStringLiteral(RUMBORA_DATOS_FUENTE); }
QString CarpetaBuild() { return QStringLiteral(RUMBORA_BUILD); }

bool CopiarArbol(const QString &origen, const QString &destino)
{
    QDir o(origen);
    if (!o.exists())
        return false;
    QDir().mkpath(destino);
    // Hidden entries are included, "." and ".." are skipped, and sub-folders are walked, so every
    // entry gets a path relative to origen.
    QDirIterator it(origen, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QFileInfo fi = it.fileInfo();
        QString rel = o.relativeFilePath(fi.filePath());
        QString dst = destino + QLatin1Char('/') + rel;
        if (fi.isDir()) {
            QDir().mkpath(dst);
        } else {
            QDir().mkpath(QFileInfo(dst).path());
            // QFile::copy fails when the destination exists, so removing it first lets a copy
            // overwrite an earlier tree.
            QFile::remove(dst);
            if (!QFile::copy(fi.filePath(), dst))
                return false;
            // Copies become owner-writable even when the source was read-only, so a test can later
            // open them ReadWrite as EscribirIdiomaCentro does.
            QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
    return true;
}

void RepetirComoNadie(const QString &filtro, const std::string &sinRunuser)
{
    const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"),
                                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (runuser.isEmpty())
        GTEST_SKIP() << "running as root without runuser: " << sinRunuser;
    CarpetaTemporal carpeta;
    const QString copia = carpeta.ruta(QStringLiteral("prueba"));
    // The executable is copied into the folder that is opened to everyone below, so "nobody" can
    // run it.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copia));
    const auto todos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                       QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                       QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The folder gets every permission because it is also the child's TMPDIR. The copy may be read
    // and run by all but written only by its owner.
    ASSERT_TRUE(QFile::setPermissions(carpeta.ruta(), todos));
    ASSERT_TRUE(QFile::setPermissions(copia, todos & ~(QFileDevice::WriteGroup | QFileDevice::WriteOther)));
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("TMPDIR"), carpeta.ruta());
    // The offscreen platform lets the rerun test make widgets without a display.
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(runuser, {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), copia,
                      QStringLiteral("--gtest_filter=") + filtro});
    ASSERT_TRUE(p.waitForFinished(EsperaProceso));
    const QByteArray salida = p.readAll();
    EXPECT_EQ(p.exitCode(), 0) << salida.toStdString();
    // Both checks match gtest's summary: exactly one test must pass, so a filter that matches none
    // or several fails. The inner run must also not skip itself.
    EXPECT_TRUE(salida.contains("[  PASSED  ] 1 test.")) << salida.toStdString();
    EXPECT_FALSE(salida.contains("SKIPPED")) << salida.toStdString();
}

bool CopiarCarpetaEnviada(const QString &programa)
{
    return CopiarArbol(CarpetaDatosFuente(), programa + QStringLiteral("/rumbora18_19"));
}

#include "centro.h"

#include <QImage>

bool EscribirIdiomaCentro(const QString &programa, int idioma)
{
    QFile f(programa + QStringLiteral("/rumbora18_19/opega92"));
    // Only the byte at PosIdioma changes, and only the low 8 bits of idioma are kept. The result
    // is true only when that one byte was written.
    if (!f.open(QIODevice::ReadWrite) || !f.seek(centro::PosIdioma))
        return false;
    return f.write(QByteArray(1, static_cast<char>(idioma))) == 1;
}

QByteArray RegistroCentroPrueba(const QByteArray &nombreLatin1, int idioma, int animacion)
{
    // The record is zero-filled to centro::Tam bytes. The name is stored as a length byte at
    // PosNombre followed by the encoded bytes. The name is cut to MaxNombre before encoding, and
    // the length is taken after it.
    QByteArray r(centro::Tam, '\0');
    QByteArray n = TraducirLetras(nombreLatin1.left(centro::MaxNombre));
    r[centro::PosNombre] = static_cast<char>(n.size());
    for (int i = 0; i < n.size(); ++i)
        r[centro::PosNombre + 1 + i] = n[i];
    r[centro::PosAnimacion] = static_cast<char>(animacion);
    r[centro::PosIdioma] = static_cast<char>(idioma);
    return r;
}

QString CrearCarpetaDatosMinima(const QString &carpetaPrograma, const QByteArray &nombreLatin1, int idioma)
{
    // Both "prog" and "prog/" give "prog/rumbora18_19/".
    QString datos = carpetaPrograma;
    if (!datos.endsWith('/'))
        datos += '/';
    datos += QStringLiteral("rumbora18_19/");
    QDir().mkpath(datos);
    auto escribir = [&](const QString &nombre, const QByteArray &b) {
        QString r = datos + nombre;
        QDir().mkpath(QFileInfo(r).path());
        QFile f(r);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(b);
    };
    escribir(QStringLiteral("opega92"), RegistroCentroPrueba(nombreLatin1, idioma));
    QByteArray textos;
    // Lines run from "T1\r\n" to "T749\r\n".
    for (int n = 1; n <= 749; ++n)
        textos += "T" + QByteArray::number(n) + "\r\n";
    for (const char *l : {"cas/", "catVal/", "galego/", "euskera/"}) {
        escribir(QString::fromLatin1(l) + "textos", textos);
        escribir(QString::fromLatin1(l) + "informa_l", "01Informaci\xF3n\r\n");
        escribir(QString::fromLatin1(l) + "materias_l", "01Materias\r\n");
    }
    // Every picture is saved as BMP because the format is passed explicitly, even for names
    // without ".bmp".
    struct Imagen { const char *nombre; int w, h; } imagenes[] = {
        {"chica.bmp", 20, 40}, {"parte", 171, 320}, {"heli.bmp", 30, 20}, {"mapa", 281, 196},
        {"mapac", 281, 220}, {"mapam", 281, 220}, {"suelo", 32, 32}, {"marco", 16, 64}, {"marcoar", 1024, 33},
        {"imagen", 40, 40}, {"rotulon.bmp", 100, 40},
    };
    for (const auto &i : imagenes) {
        QImage img(i.w, i.h, QImage::Format_RGB32);
        img.fill(QColor(200, 180, 120));
        img.save(datos + QString::fromLatin1(i.nombre), "BMP");
    }
    // 281 × 636 × 4 = 714,864 zero bytes.
    escribir(QStringLiteral("puntos3"), QByteArray(281 * 636 * 4, '\0'));
    return datos;
}

#include <QApplication>
#include <QTimer>

namespace {
// The check runs every 10 ms and stops after EsperaProceso/10 tries: 600,000 / 10 = 60,000 tries
// of 10 ms, which is the same 600 s as EsperaProceso.
void IntentarModal(std::function<void(QWidget *)> accion, int intentos)
{
    if (QWidget *m = QApplication::activeModalWidget()) {
        accion(m);
        return;
    }
    if (intentos > EsperaProceso / 10) // a modal window that never opens: a hang
        return;
    // Each retry captures its own copy of accion and the next count.
    QTimer::singleShot(10, [accion, intentos]() { IntentarModal(accion, intentos + 1); });
}
} // namespace

void AlAbrirseModal(std::function<void(QWidget *)> accion)
{
    // The zero-delay timer defers the first look until an event loop runs.
    QTimer::singleShot(0, [accion]() { IntentarModal(accion, 0); });
}
