// The ESO questionnaire's results on the shipped data folder in the four languages: the rules the
// results rely on hold, a full test gives whole lines and recommendations within 60 bytes, every
// ranked area opens a detail, and the results print.
#include "entorno_eso.h"

#include "comun/estilo.h"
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
    ASSERT_TRUE(CopiarArbol(CarpetaDatosFuente(), prog + QStringLiteral("/rumbora18_19")));
    const char *carpetas[] = {"cas/", "catVal/", "galego/", "euskera/"};
    for (int idioma = 0; idioma < 4; ++idioma) {
        SCOPED_TRACE(idioma);
        QFile f(prog + QStringLiteral("/rumbora18_19/opega92"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(centro::PosIdioma);
        f.write(QByteArray(1, char(idioma)));
        f.close();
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
                if (k >= 14)
                    EXPECT_LE(q, 35) << k;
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
                EXPECT_LE(6 + QuitarBlancosDerecha(TextoModalidad(2, b)).size(), 60u) << a << " " << b;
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
    ASSERT_TRUE(CopiarArbol(CarpetaDatosFuente(), prog + QStringLiteral("/rumbora18_19")));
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
