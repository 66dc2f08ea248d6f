#include "traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<QTranslator>> traductores;

// Qt's catalogue for one language: the base module's, or the whole catalogue where a language ships
// only that. Null when there is neither.
std::unique_ptr<QTranslator> Catalogo(const QString &codigo, const QString &donde)
{
    auto t = std::make_unique<QTranslator>();
    for (const QString &nombre : {QStringLiteral("qtbase_"), QStringLiteral("qt_")})
        if (t->load(nombre + codigo, donde))
            return t;
    return nullptr;
}
} // namespace

QString CodigoIdiomaQt(int idioma)
{
    static const char *const codigos[] = {"es", "ca", "gl", "eu"};
    return QString::fromLatin1(idioma >= 0 && idioma <= 3 ? codigos[idioma] : codigos[0]);
}

QLocale LocaleIdioma(int idioma)
{
    static const QLocale::Language lenguas[] = {QLocale::Spanish, QLocale::Catalan, QLocale::Galician,
                                                QLocale::Basque};
    return QLocale(lenguas[idioma >= 0 && idioma <= 3 ? idioma : 0], QLocale::Spain);
}

QString CargarTraduccionesQt(int idioma, const QString &carpeta)
{
    for (auto &t : traductores)
        QCoreApplication::removeTranslator(t.get());
    traductores.clear();
    QLocale::setDefault(LocaleIdioma(idioma));

    const QString donde = carpeta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : carpeta;
    const QString propio = CodigoIdiomaQt(idioma), castellano = CodigoIdiomaQt(0);
    QStringList cadena{propio};
    if (propio != castellano)
        cadena << castellano;
    // Qt looks in the catalogue installed last first: the language's own goes in after Castilian.
    QString cargado;
    for (qsizetype i = cadena.size() - 1; i >= 0; --i) {
        auto t = Catalogo(cadena[i], donde);
        if (!t)
            continue;
        QCoreApplication::installTranslator(t.get());
        traductores.push_back(std::move(t));
        cargado = cadena[i];
    }
    return cargado;
}
