#include "traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<QTranslator>> traductores;

// The print dialog's strings that Qt's catalogues lack in these languages (Castilian has no "Pages"
// nor the double-sided printing group, Galician falls back to Castilian for the page set and the
// PDF printer's type, Qt has no Basque), in Castilian, Catalan, Galician and Basque.
struct CadenaPropia {
    const char *contexto, *original;
    const char *idiomas[4];
};
constexpr CadenaPropia CadenasPropias[] = {
    {"QPrintSettingsOutput", "Pages", {"Páginas", "Pàgines", "Páxinas", "Orriak"}},
    {"QPrintSettingsOutput", "Page Set:", {"Set de páginas:", "Disposició de la pàgina:", "Conxunto de páxinas:", "Orri multzoa:"}},
    {"QPrintSettingsOutput", "Double Sided Printing",
     {"Impresión a doble cara", "Impressió a doble cara", "Impresión a dobre cara", "Bi aldeetatik inprimatzea"}},
    {"QPrintSettingsOutput", "Off", {"Desactivada", "Inactiva", "Desactivada", "Desaktibatuta"}},
    {"QPrintSettingsOutput", "Long side binding",
     {"Encuadernación por el lado largo", "Enquadernació per la vora llarga", "Encadernación polo lado longo",
      "Alde luzetik koadernatuta"}},
    {"QPrintSettingsOutput", "Short side binding",
     {"Encuadernación por el lado corto", "Enquadernació per la vora curta", "Encadernación polo lado curto",
      "Alde laburretik koadernatuta"}},
    {"QPrintDialog", "All Pages", {"Todas las páginas", "Totes les pàgines", "Todas as páxinas", "Orri guztiak"}},
    {"QPrintDialog", "Odd Pages", {"Páginas impares", "Pàgines senars", "Páxinas impares", "Orri bakoitiak"}},
    {"QPrintDialog", "Even Pages", {"Páginas pares", "Pàgines parells", "Páxinas pares", "Orri bikoitiak"}},
    {"QPrintDialog", "Write PDF file", {"Escribir archivo PDF", "Escriu a un fitxer PDF", "Escribir ficheiro PDF",
                                        "PDF fitxategia idatzi"}},
};

// The project's own small catalogue: installed after Qt's, so asked first; what it does not hold
// (an empty answer) Qt's catalogues answer.
class CatalogoPropio : public QTranslator {
public:
    explicit CatalogoPropio(int idioma) : idioma_(idioma >= 0 && idioma <= 3 ? idioma : 0) {}
    QString translate(const char *contexto, const char *original, const char *, int) const override
    {
        if (!contexto || !original)
            return QString();
        for (const CadenaPropia &c : CadenasPropias)
            if (qstrcmp(c.contexto, contexto) == 0 && qstrcmp(c.original, original) == 0)
                return QString::fromUtf8(c.idiomas[idioma_]);
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    int idioma_;
};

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
    auto catalogo = std::make_unique<CatalogoPropio>(idioma);
    QCoreApplication::installTranslator(catalogo.get());
    traductores.push_back(std::move(catalogo));
    return cargado;
}
