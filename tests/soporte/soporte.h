#pragma once
// Helpers shared by the tests: temporary folders and Latin-1 fixture files.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

// How long a test waits for a program it starts (a helper, a tool, a copy of itself): a limit that
// only a hang reaches, however busy the machine is.
constexpr int EsperaProceso = 10 * 60 * 1000;

// A temporary folder that is removed with the object.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    QString ruta(const QString &nombre = QString()) const;
    // Writes bytes to a file of the folder (sub-folders are created) and returns its path.
    QString escribir(const QString &nombre, const QByteArray &bytes) const;
    // Writes a UTF-8 text as Latin-1.
    QString escribirLatin1(const QString &nombre, const QString &texto) const;

private:
    QTemporaryDir dir_;
};

QString CarpetaDatosFuente();
QString CarpetaBuild();
// Copies a folder tree.
bool CopiarArbol(const QString &origen, const QString &destino);
// Copies the shipped data folder into "<programa>/rumbora18_19", as the installed program has it.
bool CopiarCarpetaEnviada(const QString &programa);
// Runs the test `filtro` of this program again as the unprivileged user "nobody" (root reads and
// writes any file), from a copy in a temporary folder open to everyone, and expects it to pass there
// and not to be skipped. Skips the calling test when runuser is missing: `sinRunuser` says what
// cannot be tested then. The caller returns after it.
void RepetirComoNadie(const QString &filtro, const std::string &sinRunuser);
// Writes the language byte of the settings record "<programa>/rumbora18_19/opega92" in place.
bool EscribirIdiomaCentro(const QString &programa, int idioma);

// Builds a small but complete data folder "rumbora18_19/" under `carpetaPrograma`: the settings record
// (school name `nombre`, language `idioma`), the language texts of every language folder (line N of
// "textos" reads "T<N>"), "informa_l", "materias_l", every start-up picture (small images) and an
// empty "puntos3" of the right size. Returns the data folder's path (ending in "/").
QString CrearCarpetaDatosMinima(const QString &carpetaPrograma, const QByteArray &nombreLatin1 = "IES Prueba",
                                int idioma = 0);
// An 86-byte settings record with the name stored encoded.
QByteArray RegistroCentroPrueba(const QByteArray &nombreLatin1, int idioma, int animacion = 1);
#include <functional>
class QWidget;
// Runs `accion` on the next modal window once it is open (inside its own event loop), so a test
// can answer a dialog that a handler shows with exec(). Gives up only when none opens for as long
// as a hang (EsperaProceso).
void AlAbrirseModal(std::function<void(QWidget *)> accion);
