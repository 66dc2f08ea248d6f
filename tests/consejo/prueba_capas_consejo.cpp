// The save-dialog layer and the one-decimal number helper that the questionnaire windows share.
#include "avisos.h"
#include "dialogo_guardar.h"
#include "soporte.h"
#include "texto.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {
// A file that cannot be opened reads as empty, so a check for a missing file fails on content.
QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(UnDecimalAncho4, AnchoSeparadorYRedondeo)
{
    // The figures do not depend on the program's locale.
    const QLocale antes;
    // A Spanish default locale would use a decimal comma; the expected figures use a dot and a
    // width of at least four. Values round to one decimal (7.25 gives " 7.3", 9.96 gives "10.0"),
    // and wider values such as 123.45 give "123.5" unpadded. The old default is restored
    // afterwards for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    struct Caso {
        double v;
        const char *texto;
    } casos[] = {{7.5, " 7.5"}, {10.0, "10.0"}, {0.0, " 0.0"}, {7.25, " 7.3"}, {5.00625, " 5.0"},
                 {0.1 / 12, " 0.0"}, {9.96, "10.0"}, {20.01, "20.0"}, {123.45, "123.5"}};
    for (const auto &c : casos)
        EXPECT_EQ(UnDecimalAncho4(c.v), QString::fromLatin1(c.texto)) << c.v;
    QLocale::setDefault(antes);
}

TEST(DialogoGuardar, NombrePropuestoSeguro)
{
    // Slashes, backslashes, control characters (tab, newline, DEL, U+0085) and a leading dot each
    // become '_'. In "../../etc/passwd" only the first dot changes, giving "_._.._etc_passwd";
    // empty stays empty.
    struct Caso {
        QString dado, seguro;
    } casos[] = {
        {QStringLiteral("Ana Pérez"), QStringLiteral("Ana Pérez")},
        {QStringLiteral("a/b\\c"), QStringLiteral("a_b_c")},
        {QStringLiteral(".oculto"), QStringLiteral("_oculto")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("_._.._etc_passwd")},
        {QStringLiteral("x\ty\nz") + QChar(0x7F) + QChar(0x85), QStringLiteral("x_y_z__")},
        {QString(), QString()},
    };
    for (const auto &c : casos)
        EXPECT_EQ(DialogoGuardar::NombreSeguro(c.dado), c.seguro) << c.dado.toStdString();
}

TEST(DialogoGuardar, SufijoPorDefecto)
{
    // The suffix is added only when the file name has none. A dot in a folder name does not count,
    // and neither does a name's leading dot, as "/t.d/.x" shows; an empty path, a cancel, stays
    // empty.
    EXPECT_EQ(DialogoGuardar::ConSufijo(QStringLiteral("/t/informe"), QStringLiteral("TXT")),
              QStringLiteral("/t/informe.TXT"));
    EXPECT_EQ(DialogoGuardar::ConSufijo(QStringLiteral("/t/informe.txt"), QStringLiteral("TXT")),
              QStringLiteral("/t/informe.txt"));
    EXPECT_EQ(DialogoGuardar::ConSufijo(QStringLiteral("/t.d/.x"), QStringLiteral("TXT")),
              QStringLiteral("/t.d/.x.TXT"));
    EXPECT_EQ(DialogoGuardar::ConSufijo(QString(), QStringLiteral("TXT")), QString());
}

TEST(DialogoGuardar, SeamRecordsAndAnswers)
{
    // While the recorder is alive, Elegir takes its answers from the list in order. It records
    // each request with the proposed name already made safe (".a/b" becomes "_a_b"), and an empty
    // answer, or none left, is a cancel.
    DialogoGuardarGrabado d;
    d.g.respuestas = {QStringLiteral("/tmp/uno"), QString()};
    EXPECT_EQ(DialogoGuardar::Elegir(QStringLiteral("TXT"), QStringLiteral("/docs"), QStringLiteral(".a/b")),
              QStringLiteral("/tmp/uno.TXT"));
    EXPECT_EQ(DialogoGuardar::Elegir(QStringLiteral("TXT"), QStringLiteral("/docs"), QStringLiteral("x")), QString())
        << "an empty answer is a cancel";
    EXPECT_EQ(DialogoGuardar::Elegir(QStringLiteral("TXT"), QStringLiteral("/docs"), QStringLiteral("y")), QString())
        << "no answer left is a cancel";
    ASSERT_EQ(d.g.peticiones.size(), 3);
    EXPECT_EQ(d.g.peticiones[0].sufijo, QStringLiteral("TXT"));
    EXPECT_EQ(d.g.peticiones[0].carpeta, QStringLiteral("/docs"));
    EXPECT_EQ(d.g.peticiones[0].nombre, QStringLiteral("_a_b"));
}

TEST(DialogoGuardar, LineasEnteras)
{
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    const QString ruta = dir.ruta(QStringLiteral("informe.TXT"));
    // Each line, empty ones included, ends with '\n', and the text is written as UTF-8.
    ASSERT_TRUE(DialogoGuardar::GrabarLineas(ruta, {QStringLiteral("uno"), QString(), QStringLiteral("Pérez")}));
    EXPECT_EQ(Leer(ruta), QByteArray("uno\n\nP\xC3\xA9rez\n"));
    // A second save replaces the file whole.
    ASSERT_TRUE(DialogoGuardar::GrabarLineas(ruta, {QStringLiteral("dos")}));
    EXPECT_EQ(Leer(ruta), QByteArray("dos\n"));
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    EXPECT_EQ(QDir(dir.ruta()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("informe.TXT")})
        << "no temporary file is left behind";
}

TEST(DialogoGuardar, FicheroQueNoSePuedeGrabar)
{
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    // The parent folders do not exist, so the save fails without creating them; one message
    // follows, made of the fixed text, '\r' and the path.
    const QString ruta = dir.ruta(QStringLiteral("no/existe/informe.TXT"));
    EXPECT_FALSE(DialogoGuardar::GrabarLineas(ruta, {QStringLiteral("uno")}));
    EXPECT_FALSE(QFileInfo::exists(ruta));
    ASSERT_EQ(avisos.mensajes().size(), 1);
    EXPECT_EQ(avisos.mensajes()[0], QStringLiteral("Lo siento. No puedo grabar.\r") + ruta);
}

TEST(DialogoGuardar, CarpetaProtegidaNoDejaNada)
{
    // Write protection does not stop root, so the check would prove nothing there.
    if (geteuid() == 0) {
        // Root writes into any folder: this test runs again, from a copy of this program, as an
        // unprivileged user.
        RepetirComoNadie(QStringLiteral("DialogoGuardar.CarpetaProtegidaNoDejaNada"), "a write-protected folder cannot be tested");
        return;
    }
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    const QString carpeta = dir.ruta(QStringLiteral("protegida"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString ruta = carpeta + QStringLiteral("/informe.TXT");
    // Read and search only: the file cannot be created inside.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(DialogoGuardar::GrabarLineas(ruta, {QStringLiteral("uno")}));
    // Write permission comes back before the listing, and so that the temporary folder can be
    // removed afterwards.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(avisos.mensajes().size(), 1);
}
