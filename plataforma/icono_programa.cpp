#include "icono_programa.h"

#include "copia_carpeta.h"

#include <QFile>

// Resources compiled into a static library must be registered by hand.
static void IniciarRecursoIcono() { Q_INIT_RESOURCE(icono); }

namespace {
const QString kRecurso = QStringLiteral(":/plataforma/imagenes/rumbora.png");

void Iniciar()
{
    static const bool hecho = [] {
        IniciarRecursoIcono();
        return true;
    }();
    (void)hecho;
}
} // namespace

QByteArray IconoPrograma::Png()
{
    Iniciar();
    QFile f(kRecurso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QIcon IconoPrograma::Icono()
{
    Iniciar();
    return QIcon(kRecurso);
}

bool IconoPrograma::Escribir(const QString &ruta, QString *error)
{
    const QByteArray png = Png();
    if (png.isEmpty()) {
        if (error)
            *error = kRecurso + QStringLiteral(": no se puede leer");
        return false;
    }
    return CopiaCarpeta::EscribirFichero(png, ruta,
                                         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ReadOther,
                                         error);
}
