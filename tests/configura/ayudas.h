#pragma once
// Fixtures of the configurator tests: a program folder with a small data folder, a user's home
// with its XDG folders, and the contents of a folder tree.
#include "centro.h"
#include "soporte.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

// A program folder: the browser (a small script), the data folder with a settings record, the
// background picture, a hidden file, an executable, an empty folder and the self-extractor stub.
struct ProgramaPrueba {
    CarpetaTemporal dir;
    QString carpeta() const { return dir.ruta(); } // ends with "/"
    QString datos() const { return dir.ruta(QStringLiteral("rumbora18_19")); }
    QString opega() const { return dir.ruta(QStringLiteral("rumbora18_19/opega92")); }
    // Builds everything; the record holds the name, animation and language given.
    void Llenar(const QByteArray &nombreLatin1, int animacion, int idioma, bool conStub = true);
    QByteArray Registro() const;
};

// A settings record whose reserved bytes are not zero, so that a write that loses them shows.
QByteArray RegistroPrueba(const QByteArray &nombreLatin1, int animacion, int idioma);

// HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR pointing into a temporary folder
// (with Documents and Desktop folders), restored afterwards.
class HogarTemporal {
public:
    HogarTemporal();
    ~HogarTemporal();
    QString ruta(const QString &rel = QString()) const { return dir_.ruta(rel); }

private:
    CarpetaTemporal dir_;
    std::map<QByteArray, QByteArray> antes_;
};

// The tree under a folder: relative path -> "dir" or the file's bytes, with "+x" when executable.
std::map<QString, QByteArray> Arbol(const QString &carpeta);

// Runs a program and waits; its exit code (-1 when it could not run) and its output.
int Ejecutar(const QString &programa, const QStringList &argumentos, QByteArray *salida = nullptr,
             int msEspera = EsperaProceso);
QString RutaStub();
