#pragma once
// The configurator's program-wide state and its shared operations: the settings record, the
// message and question window helpers, the user's folders.
#include "direcciones_web.h"
#include "centro.h"

#include <QString>
#include <QStringList>

#include <array>

// ---- State -------------------------------------------------------------------------------
extern QString CarpetaPrograma;   // folder of the running program, ends with "/"
extern QString FicheroClave;      // "opega92"
extern QString ProgramaPrincipal; // "RumboraWindows18_19"
extern QString NombreAcceso;      // "RumboraWindows18_19.desktop"
extern QString CarpetaDocumentos; // the user's Documents folder, ends with "/"
extern centro::Registro DatosCentro;
extern bool DatosCentroLeidos;    // false when "opega92" could not be read at start: nothing is written then
extern bool FicherosSoloLectura;  // set by ComprobarEscritura
extern bool Animacion;
extern int Idioma;
extern bool CopiaCreada;
extern QString SitioFabricante;   // the maker's site (https), without a final "/"; empty when not set
extern QString SitioFabricanteLeido; // the maker's site as the settings file holds it (refused or not)
extern QString MensajeProblemasInternet, MensajeNoEncontrado, MensajeHayCambios, MensajeSinCambios, MensajeComprar;

// The data folder: CarpetaPrograma + "rumbora18_19".
QString CarpetaDatosConfigura();

// ---- Settings record -----------------------------------------------------------------------
// Probes the file for reading and writing; when that fails, FicherosSoloLectura is set.
void ComprobarEscritura(const QString &ruta);
// Reads the record into DatosCentro; when it cannot be read: beep, the message, an all-zero record.
void LeerDatosCentro(const QString &ruta);
// Writes Animacion (byte 52) and Idioma (byte 58) into carpeta + "/" + FicheroClave: the file is
// re-read, only those two bytes change, and it is replaced atomically, in one replacement under the
// record's lock. When it cannot be written (the lock not taken included), or the record could not be
// read at start: beep and "no grabado". True when written.
bool GrabarDatosCentro(const QString &carpeta);

// ---- Folders and settings -------------------------------------------------------------------
// The user's Documents folder (the home folder when there is none), without a final "/".
QString CarpetaMisDocumentos();

// The user's special folders used by the installation; created when `crear` is set.
enum class CarpetaShell { Escritorio, Programas };
QString CarpetaEspecial(CarpetaShell carpeta, bool crear);
// A shortcut (desktop entry) carpeta + "/" + nombre that starts destino in carpetaTrabajo, shown
// with the picture file icono (none when empty).
bool CrearAccesoDirecto(const QString &destino, const QStringList &argumentos, const QString &carpetaTrabajo,
                        const QString &carpeta, const QString &nombre, const QString &icono = QString(),
                        QString *error = nullptr);

// ---- Message and question window ------------------------------------------------------------
bool VentanaLineas(const QString &titulo, const std::array<QString, 3> &lineas, bool conNo);
bool VentanaTexto(const QString &texto, bool conNo);
bool ConfirmarEleccion();
// The caption of a language number ("Castellano"...), empty outside 0..3.
QString NombreIdioma(int idioma);

// Size of a font given in points, in pixels at 96 dots per inch.
int PuntosAPixeles(int puntos);
