#include "dialogo_guardar.h"

#include "avisos.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace {
DialogoGuardar::Grabadora *grabadora = nullptr;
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
    QFileDialog d(padre);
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
