// The ESO questionnaire's results on the shipped data folder in the four languages: the rules the
// results rely on hold, a full test gives whole lines and recommendations within 60 bytes, every
// ranked area opens a detail, and the results print.
#include "entorno_eso.h"

#include "comun/estilo.h"
#include "cuestionarios/formcon.h"
#include "fp/motor_fp.h"
#include "texto.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// Lines of a Latin-1 data file.
QStringList LineasLatin1(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

} // namespace

TEST(EsoEnviada, CuatroIdiomas)
{
    AvisosGrabados avisos;
    CarpetaTemporal dir;
    const QString prog = dir.ruta(QStringLiteral("prog"));
    ASSERT_TRUE(CopiarCarpetaEnviada(prog));
    const char *carpetas[] = {"cas/", "catVal/", "galego/", "euskera/"};
    for (int idioma = 0; idioma < 4; ++idioma) {
        SCOPED_TRACE(idioma);
        ASSERT_TRUE(EscribirIdiomaCentro(prog, idioma));
        ASSERT_TRUE(IniciarVentanas(prog, false));
        ASSERT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        TForm2 *v = Form2;
        ASSERT_NE(v, nullptr);

        // The thirteen ranked areas differ in their first 20 characters.
        QSet<QString> cabezas;
        for (int k = 1; k <= 13; ++k)
            cabezas.insert((*NombresItinerarios)[k].q().left(20));
        EXPECT_EQ(cabezas.size(), 13);
        // The study-habit areas ask questions of the first block; every number is a question.
        for (int k = 1; k <= 19; ++k) {
            const int n = (*PreguntasArea)[k][0];
            EXPECT_GT(n, 0) << k;
            for (int j = 1; j <= n; ++j) {
                const int q = (*PreguntasArea)[k][j];
                EXPECT_TRUE(q >= 1 && q <= NumCuestiones) << k << " " << q;
                if (k >= 14) {
                    EXPECT_LE(q, 35) << k;
                }
            }
        }
        // The heading and modality names fit their 35 bytes; the advice lines the width read.
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(QuitarBlancosDerecha(TextosModalidad[k].q()), QuitarBlancosDerecha((*NombresItinerarios)[20 + k].q()))
                << k;
        const QStringList itinerar =
            LineasLatin1(prog + QStringLiteral("/rumbora18_19/") + QLatin1String(carpetas[idioma]) + QStringLiteral("itinerar"));
        ASSERT_GE(itinerar.size(), 52);
        for (int l = 30; l <= 59 && l <= itinerar.size(); ++l)
            EXPECT_LE(itinerar[l - 1].size(), 54) << l;
        // Every recommendation, first or second, fits its line whole.
        for (int a = 1; a <= 13; ++a) {
            AreaRecomendada1 = a;
            const std::string primera = TextoModalidad(1, a);
            EXPECT_LE(6 + QuitarBlancosDerecha(primera).size(), 60u) << a;
            for (int b = 1; b <= 13; ++b) {
                TextoModalidad(1, a);
                EXPECT_LE(QuitarBlancosDerecha(TextoModalidad(2, b)).size(), 60u) << a << " " << b;
            }
        }

        // A full test with a spread of answers.
        v->show();
        v->BotCuestio1Click();
        for (int q = 1; q <= NumCuestiones; ++q)
            Respuestas[q] = 1 + (q * 7 + q / 7) % 4;
        v->BotResCuesClick();
        ASSERT_GT(NumLineasResultado, 35);
        for (int i = 1; i <= NumLineasResultado; ++i)
            EXPECT_LE(LineasResultado[i].size(), 60u) << i;
        // The ranked lines end with their index.
        for (int i = 17; i <= 22; ++i)
            EXPECT_TRUE(QRegularExpression(QStringLiteral("[ 1]\\d\\.\\d$")).match(LineasResultado[i].q()).hasMatch())
                << LineasResultado[i].str();
        EXPECT_GE(AreaRecomendada2, 1);
        // Every ranked area opens a detail with its headings.
        for (int fila = 16; fila <= 21; ++fila) {
            v->ListresCues->setCurrentRow(fila);
            v->ListresCuesClick();
            EXPECT_FALSE(v->PanelCar->isHidden());
            EXPECT_GE(NumLineasDetalle, 3) << fila;
        }
        TerminarVentanas();
        AnularTerminacion();
    }
}

TEST(EsoEnviada, InformeImpresoEnCastellano)
{
    AvisosGrabados avisos;
    CarpetaTemporal dir;
    const QString prog = dir.ruta(QStringLiteral("prog"));
    ASSERT_TRUE(CopiarCarpetaEnviada(prog));
    ASSERT_TRUE(IniciarVentanas(prog, false));
    TForm2 *v = Form2;
    v->show();
    v->BotCuestio1Click();
    for (int q = 1; q <= NumCuestiones; ++q)
        Respuestas[q] = 1 + (q * 5) % 4;
    v->BotResCuesClick();
    NombreAlumno = QStringLiteral("María Núñez");
    const QString pdf = qEnvironmentVariable("RUMBORA_PDF_ESO", dir.ruta(QStringLiteral("eso.pdf")));
    Impresora::PrepararPrueba(true, pdf);
    v->ImpResulClick();
    Impresora::QuitarPrueba();
    const QString texto = eso::TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("María Núñez")));
    EXPECT_TRUE(texto.contains(QuitarBlancosDerecha(LineasResultado[NumLineasResultado].q())));
    EXPECT_TRUE(eso::FuentesPdf(pdf).contains(QStringLiteral("Bold")));
    NombreAlumno.clear();
    TerminarVentanas();
    AnularTerminacion();
}

// The icon beside a study area shows that area's field: where a professional family of the same
// field exists, the area shows the family's icon (the FP windows and the catalogue show it beside the
// family); the advice test shows the same icon for the same itinerary; no two areas share an icon.
TEST(EsoEnviada, CadaAreaConElIconoDeSuCampo)
{
    const QString cas = CarpetaDatosFuente() + QStringLiteral("/cas/");
    const QStringList areas = LineasLatin1(cas + QStringLiteral("itinerar"));
    const QStringList familias = LineasLatin1(cas + QStringLiteral("familias"));
    ASSERT_GE(areas.size(), 13);
    ASSERT_GE(familias.size(), 26);
    const auto area = [&](const QString &comienzo) {
        for (int k = 1; k <= 13; ++k)
            if (areas[k - 1].startsWith(comienzo))
                return k;
        return 0;
    };
    // Family k is line k: its code character, then the name.
    const auto familia = [&](const QString &nombre) {
        for (int k = 1; k <= 26; ++k)
            if (familias[k - 1].mid(1) == nombre)
                return k;
        return 0;
    };
    const struct {
        const char *area, *familia;
    } campos[] = {
        {"Arte, dise", "Artes y Artesanías"},
        {"Imagen, sonido", "Imagen y Sonido"},
        {"Ciencias de la salud", "Sanidad"},
        {"Ciencias de la vida", "Agraria"},
        {"Actividad física", "Actividades Físicas y Deportivas"},
        {"Informática", "Informática y Comunicaciones"},
        {"Administración", "Administración y Gestión"},
    };
    for (const auto &c : campos) {
        const int a = area(QString::fromUtf8(c.area));
        const int f = familia(QString::fromUtf8(c.familia));
        ASSERT_GT(a, 0) << c.area;
        ASSERT_GT(f, 0) << c.familia;
        EXPECT_EQ(IconoArea(a), IconoFamilia(f)) << c.area;
    }
    QSet<int> iconos;
    for (int a = 1; a <= 13; ++a) {
        iconos.insert(IconoArea(a));
        if (a <= 12) {
            EXPECT_EQ(IconoItinerario(a), IconoArea(a)) << a;
        }
    }
    EXPECT_EQ(iconos.size(), 13);
}
