#include "traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {
std::unique_ptr<QTranslator> traductor;
}

QString CodigoIdiomaQt(int idioma)
{
    static const char *const codigos[] = {"es", "ca", "gl", "eu"};
    return QString::fromLatin1(idioma >= 0 && idioma <= 3 ? codigos[idioma] : codigos[0]);
}

QString CargarTraduccionesQt(int idioma, const QString &carpeta)
{
    if (traductor) {
        QCoreApplication::removeTranslator(traductor.get());
        traductor.reset();
    }
    const QString donde = carpeta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : carpeta;
    auto nuevo = std::make_unique<QTranslator>();
    for (const QString &codigo : {CodigoIdiomaQt(idioma), CodigoIdiomaQt(0)}) {
        // The base module's catalogue, or the whole catalogue where a language ships only that.
        for (const QString &nombre : {QStringLiteral("qtbase_"), QStringLiteral("qt_")}) {
            if (nuevo->load(nombre + codigo, donde)) {
                QCoreApplication::installTranslator(nuevo.get());
                traductor = std::move(nuevo);
                return codigo;
            }
        }
    }
    return QString();
}
