#pragma once
// Qt's own dialogs (print, page setup, folder and file pickers, message box buttons) wholly in the
// interface language, from the system's Qt translations (Debian package qt6-translations-l10n).
#include <QLocale>
#include <QString>

// The language code of interface language `idioma` (0 Castilian, 1 Catalan/Valencian, 2 Galician,
// 3 Basque): "es", "ca", "gl", "eu"; "es" for any other value.
QString CodigoIdiomaQt(int idioma);
// The locale of interface language `idioma`, as spoken in Spain (Castilian for any other value).
QLocale LocaleIdioma(int idioma);

// Installs Qt's translations for `idioma`, replacing those installed before, with the Castilian ones
// behind them: what the language's catalogue lacks (Qt's Galician one is incomplete, and Qt has no
// Basque) is shown in Castilian rather than in English. `carpeta` is where the .qm files are (empty:
// Qt's own translations folder). Also makes the language's locale the application's default, so
// that dates, file types and names in Qt's dialogs follow it. Returns the code of the first
// catalogue of the chain that could be loaded (the language's own, else "es"); empty when none.
// In front of them goes the project's own small catalogue of the print dialog's strings that Qt's
// lack in the four languages ("Pages", the double-sided group, Galician's page set).
QString CargarTraduccionesQt(int idioma, const QString &carpeta = QString());
