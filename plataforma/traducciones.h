#pragma once
// Qt's own dialogs (print, page setup, folder picker) in the interface language, from the
// system's Qt translations (Debian package qt6-translations-l10n).
#include <QString>

// The language code of interface language `idioma` (0 Castilian, 1 Catalan/Valencian, 2 Galician,
// 3 Basque): "es", "ca", "gl", "eu"; "es" for any other value.
QString CodigoIdiomaQt(int idioma);

// Installs Qt's translations for `idioma`, replacing those installed before; the Castilian ones
// when Qt has none for that language. `carpeta` is where the .qm files are (empty: Qt's own
// translations folder). Returns the code of the language loaded, empty when none could be.
QString CargarTraduccionesQt(int idioma, const QString &carpeta = QString());
