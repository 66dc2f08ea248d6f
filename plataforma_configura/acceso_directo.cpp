/*
 * Writes a desktop launcher in the Desktop Entry format. Crear rejects relative paths, control
 * characters and bad names, then builds the Exec line from the target and the arguments quoted by
 * CitarArgumento. It escapes every value with EscaparValor and writes the text through
 * CopiaCarpeta::EscribirFichero with owner-executable permissions. Each failure returns false and,
 * when error is given, leaves a short message in it.
 */
#include "acceso_directo.h"

#include "copia_carpeta.h"

#include <QDir>
#include <QFileDevice>

// Characters below 0x20 and DEL are refused, since a newline inside a value would break the
// entry's one-key-per-line layout.
bool AccesoDirecto::TieneControles(const QString &texto)
{
    for (QChar c : texto)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

QString AccesoDirecto::EscaparValor(const QString &valor)
{
    QString r;
    r.reserve(valor.size() + 8);
    bool inicio = true;
    for (QChar c : valor) {
        // Only leading spaces become \s, so "  a b" is written as "\s\sa b".
        if (inicio && c == QLatin1Char(' ')) {
            r += QStringLiteral("\\s");
            continue;
        }
        inicio = false;
        switch (c.unicode()) {
        // Exec gets two layers of escaping: an argument a\b is quoted to "a\\b" by CitarArgumento,
        // and each of those backslashes is doubled again here.
        case '\\': r += QStringLiteral("\\\\"); break;
        case '\n': r += QStringLiteral("\\n"); break;
        case '\t': r += QStringLiteral("\\t"); break;
        case '\r': r += QStringLiteral("\\r"); break;
        default: r += c;
        }
    }
    return r;
}

QString AccesoDirecto::CitarArgumento(const QString &argumento)
{
    static const QString reservados = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is written as two quotes; any reserved character also forces quoting.
    bool citar = argumento.isEmpty();
    for (QChar c : argumento)
        if (reservados.contains(c))
            citar = true;
    QString r;
    for (QChar c : argumento) {
        // A percent sign is doubled whether quoted or not, since Exec reads %-sequences as field
        // codes.
        if (c == QLatin1Char('%')) {
            r += QStringLiteral("%%");
            continue;
        }
        if (citar && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')))
            r += QLatin1Char('\\');
        r += c;
    }
    return citar ? QLatin1Char('"') + r + QLatin1Char('"') : r;
}

bool AccesoDirecto::Crear(const QString &destino, const QStringList &argumentos, const QString &carpetaTrabajo,
                          const QString &carpeta, const QString &nombre, const QString &icono, QString *error)
{
    auto fallo = [error](const QString &e) {
        if (error)
            *error = e;
        return false;
    };
    if (!QDir::isAbsolutePath(destino) || !QDir::isAbsolutePath(carpetaTrabajo) ||
        (!icono.isEmpty() && !QDir::isAbsolutePath(icono)))
        return fallo(QStringLiteral("ruta no absoluta"));
    // The name must be non-empty and contain no slash, so the file lands directly inside carpeta.
    if (TieneControles(destino) || TieneControles(carpetaTrabajo) || TieneControles(icono) || TieneControles(nombre) ||
        nombre.contains(QLatin1Char('/')) || nombre.isEmpty())
        return fallo(QStringLiteral("nombre no válido"));
    for (const QString &a : argumentos)
        if (TieneControles(a))
            return fallo(QStringLiteral("argumento no válido"));

    QString titulo = nombre;
    // A name of "Juego.desktop" gives Name=Juego, while the file keeps the full name.
    if (titulo.endsWith(QLatin1String(".desktop")))
        titulo.chop(8);
    QString exec = CitarArgumento(destino);
    for (const QString &a : argumentos)
        exec += QLatin1Char(' ') + CitarArgumento(a);

    QString texto = QStringLiteral("[Desktop Entry]\n");
    texto += QStringLiteral("Type=Application\n");
    texto += QStringLiteral("Name=") + EscaparValor(titulo) + QLatin1Char('\n');
    texto += QStringLiteral("Exec=") + EscaparValor(exec) + QLatin1Char('\n');
    texto += QStringLiteral("Path=") + EscaparValor(carpetaTrabajo) + QLatin1Char('\n');
    if (!icono.isEmpty())
        texto += QStringLiteral("Icon=") + EscaparValor(icono) + QLatin1Char('\n');
    texto += QStringLiteral("Terminal=false\n");

    // The folder is not created; a missing one is an error that names it.
    if (!QDir(carpeta).exists())
        return fallo(QStringLiteral("no existe la carpeta ") + carpeta);
    // Written under a fresh temporary name and renamed over the old entry: a link at the entry's name
    // is replaced, never written through (nor its target made executable). Desktops start only
    // launchers marked executable by their owner.
    return CopiaCarpeta::EscribirFichero(texto.toUtf8(), carpeta + QLatin1Char('/') + nombre,
                                         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::ExeOther,
                                         error);
}
