#pragma once
// Helpers shared by the tests: temporary folders and Latin-1 fixture files.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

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

QString RutaFixture(const QString &nombre);
QString CarpetaDatosFuente();
QString CarpetaBuild();
// Copies a folder tree.
bool CopiarArbol(const QString &origen, const QString &destino);

#include <functional>
class QWidget;
// Runs `accion` on the next modal window once it is open (inside its own event loop), so a test
// can answer a dialog that a handler shows with exec(). Gives up after about two seconds.
void AlAbrirseModal(std::function<void(QWidget *)> accion);
