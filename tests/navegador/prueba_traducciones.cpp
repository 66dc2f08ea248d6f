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
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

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

// The print dialog's "Pages", its double-sided group and its page set, which Qt's catalogues lack,
// come from the program's own catalogue in each language; the rest stays Qt's.
TEST(TraduccionesQt, DialogoDeImprimirSinIngles)
{
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm")))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n, scripts/preparar.sh)";
    const QLocale antes;
    const struct {
        int idioma;
        const char *paginas, *dobleCara, *conjunto, *todas, *imprimirTodo;
    } casos[] = {
        {0, "Páginas", "Impresión a doble cara", "Set de páginas:", "Todas las páginas", "Imprimir todo"},
        {1, "Pàgines", "Impressió a doble cara", "Disposició de la pàgina:", "Totes les pàgines", "Imprimeix tot"},
        {2, "Páxinas", "Impresión a dobre cara", "Conxunto de páxinas:", "Todas as páxinas", "Imprimir todas"},
        {3, "Orriak", "Bi aldeetatik inprimatzea", "Orri multzoa:", "Orri guztiak", "Imprimir todo"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idioma);
        CargarTraduccionesQt(c.idioma);
        QPrinter impresora;
        impresora.setOutputFileName(QDir::tempPath() + QStringLiteral("/rumbora_traducciones.pdf"));
        QPrintDialog dialogo(&impresora);
        const auto texto = [&dialogo](const char *nombre) -> QString {
            for (QWidget *w : dialogo.findChildren<QWidget *>(QString::fromLatin1(nombre))) {
                if (auto *b = qobject_cast<QRadioButton *>(w))
                    return b->text();
                if (auto *g = qobject_cast<QGroupBox *>(w))
                    return g->title();
                if (auto *l = qobject_cast<QLabel *>(w))
                    return l->text();
                if (auto *cb = qobject_cast<QComboBox *>(w))
                    return cb->count() > 0 ? cb->itemText(0) : QString();
            }
            return QStringLiteral("<missing>");
        };
        EXPECT_EQ(texto("pagesRadioButton"), QString::fromUtf8(c.paginas));
        EXPECT_EQ(texto("duplex"), QString::fromUtf8(c.dobleCara));
        EXPECT_EQ(texto("pageSetLabel"), QString::fromUtf8(c.conjunto));
        EXPECT_EQ(texto("pageSetCombo"), QString::fromUtf8(c.todas));
        // Qt's own catalogue still answers what it has.
        EXPECT_EQ(texto("printAll"), QString::fromUtf8(c.imprimirTodo));
    }
    CargarTraduccionesQt(0);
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
