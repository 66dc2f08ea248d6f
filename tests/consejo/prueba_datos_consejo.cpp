// The shipped data folder holds what the advice test relies on, in the four languages.
#include "datos.h"
#include "enteros.h"
#include "lectores.h"
#include "soporte.h"

#include <gtest/gtest.h>

// Each of the four language folders is checked in turn: the qualities list, the interests list,
// and the twelve itinerary rows of both questionnaires, whose entries must name items inside their
// list.
TEST(DatosConsejo, CualidadesInteresesYFilasDeItinerarios)
{
    const QString carpeta = CarpetaDatosFuente() + QStringLiteral("/");
    ASSERT_FALSE(carpeta.isEmpty());
    // The error flag is saved before any load, so the final check fails if any load below raised
    // it.
    const bool error = ErrorDatos;
    auto filas = std::make_unique<TablaCuestionario>();
    auto lista = std::make_unique<TablaLineas>();
    for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"}) {
        SCOPED_TRACE(idioma);
        int cualidades = 0, intereses = 0;
        // The load fills cualidades with the number of items read, and that count then bounds the
        // qualities questionnaire's entries.
        CargarLista(carpeta + QLatin1String(idioma) + QStringLiteral("cualidad"), *lista, cualidades, 60);
        // The qualities reach item 80; items 1-3 and 4-6 are two graded scales, from low to high.
        EXPECT_GE(cualidades, 80);
        // The text before the first colon is the scale's common part; items 2 and 3 must repeat
        // item 1's, and items 5 and 6 must repeat item 4's.
        const QString base1 = (*lista)[1].q().section(QLatin1Char(':'), 0, 0);
        const QString base4 = (*lista)[4].q().section(QLatin1Char(':'), 0, 0);
        for (int k = 2; k <= 3; ++k)
            EXPECT_EQ((*lista)[k].q().section(QLatin1Char(':'), 0, 0), base1) << k;
        for (int k = 5; k <= 6; ++k)
            EXPECT_EQ((*lista)[k].q().section(QLatin1Char(':'), 0, 0), base4) << k;
        // The same list object is reused, so the qualities' lines are replaced and only their
        // count survives in cualidades.
        CargarLista(carpeta + QLatin1String(idioma) + QStringLiteral("interes"), *lista, intereses, 60);
        EXPECT_GT(intereses, 0);
        struct Fichero {
            const char *nombre;
            int items;
        } ficheros[] = {{"cuestiocua", cualidades}, {"cuestioint", intereses}};
        for (const auto &f : ficheros) {
            // The table is emptied before each load so no row of the previous questionnaire is
            // left behind.
            filas->limpiar();
            CargarCuestionario(carpeta + QLatin1String(f.nombre), *filas);
            for (int i = 1; i <= 12; ++i) {
                // Column 0 of a row holds how many item numbers follow in columns 1..n.
                const int n = (*filas)[i][0];
                EXPECT_GT(n, 0) << f.nombre << " row " << i;
                for (int e = 1; e <= n; ++e) {
                    EXPECT_GE((*filas)[i][e], 1) << f.nombre << " row " << i;
                    // With 80 qualities, for example, an entry of 0 or 81 fails here.
                    EXPECT_LE((*filas)[i][e], f.items) << f.nombre << " row " << i;
                }
            }
        }
    }
    EXPECT_EQ(ErrorDatos, error) << "every file was there";
}
