// Qt's own dialogs in the interface language.
#include "dialogo_guardar.h"
#include "soporte.h"
#include "traducciones.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLocale>

TEST(TraduccionesQt, CadaIdiomaConElCastellanoDetras)
{
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(carpeta + QStringLiteral("/qtbase_es.qm")))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n, scripts/preparar.sh)";
    const QLocale antes;
    // Galician comes as Qt's whole but incomplete catalogue; Qt has no Basque. What a language's own
    // catalogue lacks comes from the Castilian one: the message box's buttons (which Qt's Galician
    // catalogue lacks), the file dialog's "Folder" (which its Catalan one lacks).
    const struct {
        int idioma;
        const char *codigo;
        const char *imprimir;  // the print dialog's own word
        const char *pdf;       // its "print to a PDF file", in the language's own catalogue where it has one
        const char *aceptar;   // a message box's button
        const char *carpeta;   // the file dialog's word for a folder
        QLocale::Language lengua;
    } casos[] = {
        {0, "es", "Imprimir", "Imprimir a archivo (PDF)", "Aceptar", "Carpeta", QLocale::Spanish},
        {1, "ca", "Imprimeix", "Imprimeix a un fitxer (PDF)", "D'acord", "Carpeta", QLocale::Catalan},
        {2, "gl", "Imprimir", "Imprimir nun ficheiro (PDF)", "Aceptar", "Cartafol", QLocale::Galician},
        {3, "es", "Imprimir", "Imprimir a archivo (PDF)", "Aceptar", "Carpeta", QLocale::Basque},
        {7, "es", "Imprimir", "Imprimir a archivo (PDF)", "Aceptar", "Carpeta", QLocale::Spanish},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idioma);
        EXPECT_EQ(CargarTraduccionesQt(c.idioma), QString::fromLatin1(c.codigo));
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QString::fromUtf8(c.imprimir));
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"), QString::fromUtf8(c.pdf));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QString::fromUtf8(c.aceptar));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.idioma == 1 ? "Cancel·la" : "Cancelar"));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Folder", "All other platforms"), QString::fromUtf8(c.carpeta));
        EXPECT_EQ(QLocale().language(), c.lengua);
        EXPECT_EQ(QLocale().territory(), QLocale::Spain);
    }
    // Without any catalogue nothing is installed, and Qt speaks English again; the locale still
    // follows the interface language.
    EXPECT_EQ(CargarTraduccionesQt(2, QStringLiteral("/nonexistent")), QString());
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("OK"));
    EXPECT_EQ(QLocale().language(), QLocale::Galician);
    QLocale::setDefault(antes);
}

// The save dialog's file list in Galician: a folder's type, a file's type and the dates in the
// interface language, not in English.
TEST(TraduccionesQt, ListaDelDialogoDeGuardarEnElIdioma)
{
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_gl.qm")))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n, scripts/preparar.sh)";
    const QLocale antes;
    CarpetaTemporal dir;
    QDir().mkpath(dir.ruta(QStringLiteral("cartas")));
    const QString txt = dir.escribir(QStringLiteral("notas.txt"), "ola\n");
    const QDateTime diciembre(QDate(2018, 12, 3), QTime(10, 30));
    {
        QFile f(txt);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(diciembre, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(CargarTraduccionesQt(2), QStringLiteral("gl"));
    QString tipoCarpeta, tipoTexto, fecha;
    AlAbrirseModal([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (!d)
            return;
        auto *proxy = d->proxyModel();
        auto *fs = proxy ? qobject_cast<QFileSystemModel *>(proxy->sourceModel()) : nullptr;
        if (fs) {
            // The model reads the folder in the background.
            QElapsedTimer t;
            t.start();
            while (fs->rowCount(fs->index(dir.ruta())) < 2 && t.elapsed() < EsperaProceso)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            auto celda = [&](const QString &ruta, int columna) {
                return proxy->mapFromSource(fs->index(ruta, columna)).data().toString();
            };
            tipoCarpeta = celda(dir.ruta(QStringLiteral("cartas")), 2);
            tipoTexto = celda(txt, 2);
            fecha = celda(txt, 3);
        }
        d->reject();
    });
    EXPECT_EQ(DialogoGuardar::Elegir(QStringLiteral("TXT"), dir.ruta(), QStringLiteral("informe")), QString());
    EXPECT_EQ(tipoCarpeta, QStringLiteral("Cartafol"));
    // A file's type is the shared MIME database's comment in the locale's language.
    if (QFileInfo::exists(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"))) {
        EXPECT_EQ(tipoTexto, QStringLiteral("documento de texto sinxelo"));
    }
    EXPECT_EQ(fecha, QLocale(QLocale::Galician, QLocale::Spain).toString(diciembre, QLocale::ShortFormat));
    EXPECT_FALSE(fecha.contains(QStringLiteral("Dec"))) << fecha.toStdString();
    CargarTraduccionesQt(0);
    QLocale::setDefault(antes);
}
