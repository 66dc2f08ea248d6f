/*
 * Defines the configurator's shared state and the helpers that work on it. At start the settings
 * record is read into DatosCentro, and DatosCentroLeidos records whether that worked.
 * GrabarDatosCentro later writes only the animation and language bytes back, and only when that
 * first read succeeded. The rest are small lookups: folders, shortcuts, language names and a
 * point-to-pixel size.
 */
#include "configura.h"

#include "ventana.h"

#include "acceso_directo.h"
#include "avisos.h"
#include "carpetas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <cmath>

QString CarpetaPrograma;
QString FicheroClave = QStringLiteral("opega92");
QString ProgramaPrincipal = QStringLiteral("RumboraWindows18_19");
QString NombreAcceso = QStringLiteral("RumboraWindows18_19.desktop");
QString CarpetaDocumentos;
centro::Registro DatosCentro{};
bool DatosCentroLeidos = false;
bool FicherosSoloLectura = false;
bool Animacion = true;
int Idioma = 0;
bool CopiaCreada = false;
QString SitioFabricante;
QString SitioFabricanteLeido;
QString MensajeProblemasInternet, MensajeNoEncontrado, MensajeHayCambios, MensajeSinCambios, MensajeComprar;

QString CarpetaDatosConfigura() { return CarpetaPrograma + QStringLiteral("rumbora18_19"); }

// The size is rounded to the nearest pixel: 9 points gives exactly 12, and 10 points gives 13.33,
// which rounds to 13.
int PuntosAPixeles(int puntos) { return static_cast<int>(std::nearbyint(puntos * 96.0 / 72.0)); }

void ComprobarEscritura(const QString &ruta)
{
    QFile f(ruta);
    // ExistingOnly makes a missing file fail as well, so it is also treated as read-only; the flag
    // is only ever set here, never cleared.
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        FicherosSoloLectura = true;
}

void LeerDatosCentro(const QString &ruta)
{
    centro::Registro r{};
    DatosCentroLeidos = centro::Leer(ruta, r);
    if (!DatosCentroLeidos) {
        QApplication::beep();
        Avisos::Mensaje(QStringLiteral("El programa no funcionará correctamente. Faltan ficheros."));
        // A record that cannot be read is zero-filled, so no bytes from a partial read are kept.
        r.fill(0);
    }
    DatosCentro = r;
}

bool GrabarDatosCentro(const QString &carpeta)
{
    const auto anim = static_cast<std::uint8_t>(Animacion ? 1 : 0);
    const auto idioma = static_cast<std::uint8_t>(Idioma);
    // The choices go into the in-memory record before the read check, so it holds them even when
    // nothing is written.
    DatosCentro[centro::PosAnimacion] = anim;
    DatosCentro[centro::PosIdioma] = idioma;
    // A record that could not be read holds no school name: it must never replace the file.
    bool ok = DatosCentroLeidos;
    if (ok) {
        const QString ruta = carpeta + QLatin1Char('/') + FicheroClave;
        ok = centro::CambiarBytes(ruta, {{centro::PosAnimacion, anim}, {centro::PosIdioma, idioma}}, DatosCentro);
    }
    if (!ok) {
        QApplication::beep();
        VentanaTexto(QStringLiteral("no grabado"), false);
    }
    return ok;
}

QString CarpetaMisDocumentos() { return Carpetas::Documentos(); }

QString CarpetaEspecial(CarpetaShell carpeta, bool crear)
{
    // Any value other than Escritorio gives the applications folder; mkpath also creates the
    // missing parents.
    const QString r = carpeta == CarpetaShell::Escritorio ? Carpetas::Escritorio() : Carpetas::Aplicaciones();
    if (crear)
        QDir().mkpath(r);
    return r;
}

bool CrearAccesoDirecto(const QString &destino, const QStringList &argumentos, const QString &carpetaTrabajo,
                        const QString &carpeta, const QString &nombre, const QString &icono, QString *error)
{
    return AccesoDirecto::Crear(destino, argumentos, carpetaTrabajo, carpeta, nombre, icono, error);
}

QString NombreIdioma(int idioma)
{
    switch (idioma) {
    case 0: return QStringLiteral("Castellano");
    case 1: return QStringLiteral("Català/Valencià");
    case 2: return QStringLiteral("Galego");
    case 3: return QStringLiteral("Euskera");
    default: return QString();
    }
}

bool ConfirmarEleccion()
{
    const QString idioma = NombreIdioma(Idioma);
    // A language outside 0..3 gives an empty second line; the call passes true for conNo, and its
    // result is returned unchanged.
    return VentanaLineas(QStringLiteral("Has elegido..."),
                         {Animacion ? QStringLiteral("- Animación SI") : QStringLiteral("- Animación NO"),
                          idioma.isEmpty() ? QString() : QStringLiteral("- ") + idioma,
                          QStringLiteral("¡El alumno podrá cambiarlo después!")},
                         true);
}
