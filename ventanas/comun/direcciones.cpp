/*
 * Builds the outside web addresses and opens them, and words the messages shown when a page or
 * document cannot be opened. Each address is looked up by name in the data folder's "direcciones"
 * file, and DireccionEnSitio and SitioFabricante both start from Direccion. Each message picks one
 * of four translations by Idioma and puts the page's name into its %1. AbrirPagina opens an
 * address and shows the page message when the address is empty or the opener fails.
 */
#include "direcciones.h"

#include "abridor.h"
#include "avisos.h"
#include "datos.h"
#include "direcciones_web.h"

QString Direccion(const QString &nombre)
{
    return LeerDireccion(CarpetaDatos + QStringLiteral("direcciones"), nombre);
}

QString DireccionEnSitio(const QString &nombre, const QString &ruta)
{
    QString base = Direccion(nombre);
    if (base.isEmpty())
        return {};
    // Every trailing "/" is removed, so a site ending in "//" and a ruta starting with "/" still
    // join with a single slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.contains(QStringLiteral("://")))
        base.prepend(QStringLiteral("https://"));
    return base + ruta;
}

QString SitioFabricante() { return SitioSeguro(Direccion(QStringLiteral("SitioFabricante"))); }

namespace {

// One text per interface language (Castilian, Catalan/Valencian, Galician, Basque).
QString SegunIdioma(const char *const (&textos)[4], const QString &que)
{
    // An Idioma outside 0..3 falls back to the first text.
    const int i = Idioma >= 0 && Idioma <= 3 ? Idioma : 0;
    // simplified() turns the name's line breaks and runs of blanks into single spaces before it
    // goes into %1.
    return QString::fromUtf8(textos[i]).arg(que.simplified());
}

} // namespace

QString TextoNoSePuedeAbrirPagina(const QString &que)
{
    static const char *const textos[4] = {
        "Lo siento. No puedo abrir la página «%1».\rQuizá falte un navegador en este ordenador o su dirección no esté configurada.",
        "Ho sento. No puc obrir la pàgina «%1».\rPotser falta un navegador en aquest ordinador o la seva adreça no està configurada.",
        "Síntoo. Non podo abrir a páxina «%1».\rQuizais falte un navegador neste ordenador ou o seu enderezo non estea configurado.",
        "Sentitzen dut. Ezin dut «%1» orria ireki.\rAgian ez dago nabigatzailerik ordenagailu honetan, edo haren helbidea ez dago konfiguratuta.",
    };
    return SegunIdioma(textos, que);
}

QString TextoNoSePuedeAbrirDocumento(const QString &que)
{
    static const char *const textos[4] = {
        "Lo siento. No puedo abrir el documento «%1».\rQuizá falte un visor de PDF en este ordenador.",
        "Ho sento. No puc obrir el document «%1».\rPotser falta un visor de PDF en aquest ordinador.",
        "Síntoo. Non podo abrir o documento «%1».\rQuizais falte un visor de PDF neste ordenador.",
        "Sentitzen dut. Ezin dut «%1» dokumentua ireki.\rAgian ez dago PDF ikustailerik ordenagailu honetan.",
    };
    return SegunIdioma(textos, que);
}

bool AbrirPagina(const QString &direccion, const QString &que)
{
    // A blank caption names the page by its address instead.
    const QString nombre = que.trimmed().isEmpty() ? direccion : que;
    // The lambda holds its own copy of the name, so the opener may call it after this function has
    // returned.
    auto decir = [nombre] { Avisos::Mensaje(TextoNoSePuedeAbrirPagina(nombre)); };
    if (!direccion.isEmpty() && Abridor::AbrirUrl(direccion, decir))
        return true;
    decir();
    return false;
}
