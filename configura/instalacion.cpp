// Installation on the computer and the self-extracting distribution copy.
#include "install.h"

#include "acceso_directo.h"
#include "archivo_zip.h"
#include "avisos.h"
#include "aviso.h"
#include "carpetas.h"
#include "configura.h"
#include "copia_carpeta.h"
#include "icono_fichero.h"
#include "ventana.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

#include <filesystem>
#include <system_error>

namespace {
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

QString NoInstalado(const QString &motivo)
{
    return QStringLiteral("No he podido instalar\r\r  ") + motivo;
}

// Why a folder may not receive the installation; empty when it may.
QString CarpetaNoValida(const QString &carpeta)
{
    if (carpeta.isEmpty() || !QDir::isAbsolutePath(carpeta))
        return QStringLiteral("La carpeta no es válida: ") + carpeta;
    // A "%" would reach the shortcut's Exec line, which desktops read as a field code and refuse.
    if (AccesoDirecto::TieneControles(carpeta) || carpeta.contains(QLatin1Char('%')))
        return QStringLiteral("El nombre de la carpeta tiene caracteres no válidos.");
    const bool esLaDelPrograma =
        CopiaCarpeta::DentroDe(carpeta, CarpetaPrograma) && CopiaCarpeta::DentroDe(CarpetaPrograma, carpeta);
    if (esLaDelPrograma || CopiaCarpeta::DentroDe(carpeta, CarpetaDatosConfigura()))
        return QStringLiteral("No se puede instalar en la carpeta del propio programa:\r  ") + carpeta;
    return QString();
}
} // namespace

void Tform1::AvanzarProgreso(int paso)
{
    pbProgress->setValue(std::min(100, pbProgress->value() + paso));
}

// Copies the folder origen into the folder destino (as destino + "/" + its name).
bool Tform1::CopiarCarpeta(const QString &origen, const QString &destino, QString *error)
{
    QString o = origen.trimmed(), d = destino.trimmed();
    while (o.size() > 1 && o.endsWith(QLatin1Char('/')))
        o.chop(1);
    while (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    pbProgress->show();
    AvanzarProgreso(40);
    const bool ok = CopiaCarpeta::Copiar(o, d + QLatin1Char('/') + QFileInfo(o).fileName(), error);
    AvanzarProgreso(40);
    return ok;
}

void Tform1::botInstalarClick()
{
    if (!ConfirmarEleccion())
        return;
    if (!PedirCarpetaInstalacion())
        return;
    // A typed folder may end in "/" or repeat one: the folder it names is the one created by the dialog.
    const QString destino = QDir::cleanPath(CarpetaDestino.trimmed());
    // The final text is read with the bar still showing how far the work went.
    auto terminar = [this](const QString &texto) {
        VentanaTexto(texto, false);
        pbProgress->setValue(0);
        pbProgress->hide();
    };
    // A failed installation is not shown as a full bar: the bar goes before its text.
    auto fallar = [&](const QString &motivo) {
        pbProgress->setValue(0);
        pbProgress->hide();
        terminar(NoInstalado(motivo));
    };

    QString motivo = CarpetaNoValida(destino);
    if (!motivo.isEmpty()) {
        fallar(motivo);
        return;
    }
    if (!QFileInfo(destino).isDir()) {
        fallar(QStringLiteral("No se ha podido crear la carpeta:\r  ") + destino);
        return;
    }
    {
        CursorEspera espera;
        const QString datosDestino = destino + QStringLiteral("/rumbora18_19");
        if (!QFileInfo(datosDestino).isDir() && !QDir(destino).mkdir(QStringLiteral("rumbora18_19")))
            motivo = QStringLiteral("No se ha podido crear la carpeta:\r  ") + datosDestino;
        QString error;
        if (motivo.isEmpty() && !CopiarCarpeta(CarpetaDatosConfigura(), destino + QLatin1Char('/'), &error))
            motivo = QStringLiteral("No se ha podido copiar la carpeta de datos:\r  ") + error;
        AvanzarProgreso(40);
        if (motivo.isEmpty() &&
            !CopiaCarpeta::CopiarFichero(CarpetaPrograma + ProgramaPrincipal,
                                         destino + QLatin1Char('/') + ProgramaPrincipal, &error))
            motivo = QStringLiteral("No se ha podido copiar el programa ") + ProgramaPrincipal + QStringLiteral(":\r  ") + error;
        AvanzarProgreso(40);
    }
    if (!motivo.isEmpty()) {
        fallar(motivo);
        return;
    }

    QString avisos;
    bool enEscritorio = false, enMenu = false;
    {
        CursorEspera espera;
        const QString programa = destino + QLatin1Char('/') + ProgramaPrincipal;
        // The program's icon beside it, for the shortcuts; without it they only lack their picture.
        QString icono = programa + QStringLiteral(".png");
        if (!IconoFichero::Escribir(icono))
            icono.clear();
        // The desktop is not created (a user without one gets the menu entry only); the menu folder
        // belongs to every user's data folder and is.
        auto crear = [&](const QString &carpeta, bool &hecho) {
            QString error;
            hecho = CrearAccesoDirecto(programa, {}, destino, carpeta, NombreAcceso, icono, &error);
            if (!hecho)
                avisos += QStringLiteral("  ¡ No he podido crear el acceso directo en\r       ") + carpeta +
                          QStringLiteral(" !\r");
        };
        const QString escritorio = CarpetaEspecial(CarpetaShell::Escritorio, false);
        if (QFileInfo(escritorio).isDir())
            crear(escritorio, enEscritorio);
        crear(CarpetaEspecial(CarpetaShell::Programas, true), enMenu);
        GrabarDatosCentro(destino + QStringLiteral("/rumbora18_19"));
    }
    // Only the shortcuts that were made are named.
    QString accesos;
    if (enEscritorio && enMenu)
        accesos = QStringLiteral("  Se ha creado un acceso directo en el escritorio\r  y en Inicio/Programas...\r");
    else if (enEscritorio)
        accesos = QStringLiteral("  Se ha creado un acceso directo en el escritorio...\r");
    else if (enMenu)
        accesos = QStringLiteral("  Se ha creado un acceso directo en Inicio/Programas...\r");
    QString texto = QStringLiteral("  Fin de la instalación.\r") + accesos +
                    QStringLiteral("  \r  Recuerda la carpeta...\r       ") +
                    destino + QStringLiteral("\r") + QStringLiteral("  ") + QStringLiteral("\r") +
                    QStringLiteral("  Y la aplicacción...") + QStringLiteral("\r") + QStringLiteral("       ") +
                    ProgramaPrincipal + QStringLiteral("\r");
    if (!avisos.isEmpty())
        texto += QStringLiteral("  \r") + avisos;
    terminar(texto);
}

bool Tform1::ArchiverOverallProgress(double porcentaje, ArchivoZip::Fase)
{
    pbProgress->show();
    pbProgress->setValue(std::clamp(static_cast<int>(porcentaje), 0, 100));
    QCoreApplication::processEvents();
    return Cancelar;
}

void Tform1::BotInternetClick()
{
    // The archive work lets window messages run: a second click meanwhile is ignored.
    static bool enMarcha = false;
    if (enMarcha)
        return;
    enMarcha = true;
    struct Fin {
        ~Fin() { enMarcha = false; }
    } fin;
    VentanaTexto(QStringLiteral("\r Versión completa del programa para entregar\r a los alumnos o para \"colgar\" en "
                                "Internet.\r Así los alumnos lo pueden bajar\r y utilizar en sus casas."),
                 false);
    if (!ConfirmarEleccion())
        return;

    const QString datos = CarpetaDatosConfigura();
    const QString stub = datos + QStringLiteral("/uti/RuInt");
    const QString temporal = CarpetaPrograma + QStringLiteral("rumbora.zip");
    const QString salida = CarpetaPrograma + QStringLiteral("RumboraInternet");
    const QString programa = CarpetaPrograma + ProgramaPrincipal;
    QString motivo;
    bool cancelado = false;
    {
        CursorEspera espera;
        GrabarDatosCentro(datos);
        if (!QFileInfo(stub).isFile()) {
            motivo = QStringLiteral("Falta el programa que extrae la copia:\r  ") + stub;
        } else if (!QFileInfo(programa).isFile()) {
            motivo = QStringLiteral("Falta el programa ") + programa;
        } else {
            QString error;
            std::vector<ArchivoZip::Entrada> entradas =
                ArchivoZip::EntradasDeCarpeta(datos, QStringLiteral("rumbora18_19/"), &error);
            entradas.insert(entradas.begin(), {datos, QStringLiteral("rumbora18_19/")});
            entradas.push_back({programa, ProgramaPrincipal});
            // The stub and the archive are written together under the temporary name, then renamed.
            if (!error.isEmpty()) {
                motivo = error;
            } else if (!ArchivoZip::Escribir(
                    temporal, stub, entradas,
                    [this](double p, ArchivoZip::Fase f) { return ArchiverOverallProgress(p, f); }, &error,
                    &cancelado)) {
                motivo = error;
            } else {
                QFile::setPermissions(temporal, QFile::permissions(temporal) | QFileDevice::ExeOwner |
                                                    QFileDevice::ExeGroup | QFileDevice::ExeOther);
                std::error_code ec;
                std::filesystem::rename(QFile::encodeName(temporal).toStdString(),
                                        QFile::encodeName(salida).toStdString(), ec);
                if (ec)
                    motivo = salida + QStringLiteral(": ") + QString::fromStdString(ec.message());
            }
        }
        if (QFileInfo::exists(temporal))
            QFile::remove(temporal);
    }
    // The final text is read with the bar still showing how far the work went.
    struct Barra {
        QProgressBar *b;
        ~Barra()
        {
            b->setValue(0);
            b->hide();
        }
    } barra{pbProgress};
    if (cancelado)
        return;
    if (!motivo.isEmpty()) {
        // No copy was made: no bar is left saying how far it went.
        pbProgress->setValue(0);
        pbProgress->hide();
        VentanaTexto(QStringLiteral("No he podido crear RumboraInternet\r\r  ") + motivo, false);
        return;
    }
    VentanaTexto(QStringLiteral("       --   RumboraInternet creado   --\r\r Toma nota de la carpeta... \r") +
                     CarpetaPrograma + QStringLiteral("\r") + QStringLiteral(" donde lo encontrarás.") +
                     QStringLiteral("\r") + QStringLiteral(" ") + QStringLiteral("\r") +
                     QStringLiteral("Pulsa SI para continuar...") + QStringLiteral("\r"),
                 false);
    CopiaCreada = true;
}
