// Qt's own dialogs in the interface language.
#include "traducciones.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

TEST(TraduccionesQt, CadaIdiomaOElCastellano)
{
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(carpeta + QStringLiteral("/qtbase_es.qm")))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n, scripts/preparar.sh)";
    // Galician comes as Qt's whole catalogue; Qt has no Basque, so Castilian stands in.
    const struct {
        int idioma;
        const char *codigo;
        const char *imprimir;  // the print dialog's own word
    } casos[] = {{0, "es", "Imprimir"}, {1, "ca", "Imprimeix"}, {2, "gl", "Imprimir"}, {3, "es", "Imprimir"},
                 {7, "es", "Imprimir"}};
    for (const auto &c : casos) {
        EXPECT_EQ(CargarTraduccionesQt(c.idioma), QString::fromLatin1(c.codigo)) << c.idioma;
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QString::fromLatin1(c.imprimir)) << c.idioma;
    }
    // Without any catalogue nothing is installed, and Qt speaks English again.
    EXPECT_EQ(CargarTraduccionesQt(0, QStringLiteral("/nonexistent")), QString());
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
}
