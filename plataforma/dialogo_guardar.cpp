#include "dialogo_guardar.h"

#include "avisos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSaveFile>

namespace {
DialogoGuardar::Grabadora *grabadora = nullptr;

// The file list of Qt's own dialog in the interface language. Qt names a folder's type under a
// context that its Castilian and Galician catalogues do not have (they keep the word under the file
// dialog's own context), and writes dates in the system's locale rather than the application's.
class TiposEnElIdioma : public QFileIconProvider {
public:
    QString type(const QFileInfo &info) const override
    {
        const QString tipo = QFileIconProvider::type(info);
        if (info.isDir() && tipo == QLatin1String("Folder"))
            return QCoreApplication::translate("QFileDialog", "Folder", "All other platforms");
        return tipo;
    }
};

class FechasEnElIdioma : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &indice, int rol) const override
    {
        // Column 3 of the file system model is the date of the last change.
        if (rol == Qt::DisplayRole && indice.column() == 3)
            if (const auto *m = qobject_cast<const QFileSystemModel *>(sourceModel()))
                return QLocale().toString(m->lastModified(mapToSource(indice)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, rol);
    }
};
} // namespace

void DialogoGuardar::Instalar(Grabadora *g) { grabadora = g; }

QString DialogoGuardar::NombreSeguro(const QString &nombre)
{
    QString r = nombre;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            r[i] = QLatin1Char('_');
    }
    if (r.startsWith(QLatin1Char('.')))
        r[0] = QLatin1Char('_');
    return r;
}

QString DialogoGuardar::ConSufijo(const QString &ruta, const QString &sufijo)
{
    if (ruta.isEmpty() || sufijo.isEmpty())
        return ruta;
    const QString nombre = QFileInfo(ruta).fileName();
    // A name with a dot after its first character already has a suffix ("informe.txt"); a hidden
    // name like ".x" does not.
    if (nombre.lastIndexOf(QLatin1Char('.')) > 0)
        return ruta;
    return ruta + QLatin1Char('.') + sufijo;
}

QString DialogoGuardar::Elegir(const QString &sufijo, const QString &carpeta, const QString &nombre, QWidget *padre)
{
    const QString propuesto = NombreSeguro(nombre);
    if (grabadora) {
        grabadora->peticiones.append({sufijo, carpeta, propuesto});
        if (grabadora->respuestas.empty())
            return QString();
        const QString r = grabadora->respuestas.front();
        grabadora->respuestas.pop_front();
        return ConSufijo(r, sufijo);
    }
    TiposEnElIdioma tipos;  // outlives the dialog, which only borrows it
    QFileDialog d(padre);
    d.setIconProvider(&tipos);
    d.setProxyModel(new FechasEnElIdioma(&d));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(sufijo);
    d.setDirectory(carpeta);
    if (!sufijo.isEmpty())
        d.setNameFilters({QStringLiteral("*.") + sufijo + QStringLiteral(" *.") + sufijo.toLower(),
                          QStringLiteral("*")});
    d.selectFile(propuesto);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return ConSufijo(d.selectedFiles().constFirst(), sufijo);
}

bool DialogoGuardar::Escribir(const QString &ruta, const QByteArray &contenido)
{
    if (ruta.isEmpty())
        return false;
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(contenido) != contenido.size()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

bool DialogoGuardar::GrabarLineas(const QString &ruta, const QStringList &lineas)
{
    QByteArray contenido;
    for (const QString &l : lineas) {
        contenido += l.toUtf8();
        contenido += '\n';
    }
    if (Escribir(ruta, contenido))
        return true;
    Avisos::Mensaje(QStringLiteral("Lo siento. No puedo grabar.\r") + QDir::toNativeSeparators(ruta));
    return false;
}
