// The data folder the program ships with: the start-up loading finds everything, in every language,
// and the maps agree with their hit tables and the fixed star centres.
#include "avisos.h"
#include "centro.h"
#include "datos.h"
#include "enteros.h"
#include "carpeta_enviada.h"
#include "soporte.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>


// Each pass writes one of the four language values into the copy's settings record and then runs
// the whole start-up load, so every language is checked against the same copied data.
TEST_F(CarpetaEnviada, ArrancaSinAvisosEnLosCuatroIdiomas)
{
    for (int i = 0; i < 4; ++i) {
        idioma(i);
        // Messages from the previous language are dropped first, so any message printed belongs to
        // language i.
        avisos.g.mensajes.clear();
        IniciarDatos(dir.ruta());
        EXPECT_FALSE(ErrorDatos) << i;
        EXPECT_TRUE(avisos.mensajes().isEmpty()) << i << " " << avisos.mensajes().join(" | ").toStdString();
        EXPECT_FALSE(Centro.isEmpty());
        EXPECT_GT(NumTextosInforma, 0);
        EXPECT_GT(NumTextosMaterias, 0);
        // Every text with a variable has a text.
        int vacios = 0;
        // A text counts only when CapacidadTexto gives it room for a variable, and it fails when
        // nothing but whitespace is left after trimming.
        for (int n = PrimerTexto; n <= UltimoTexto; ++n)
            if (CapacidadTexto(n) > 0 && Texto[n].trimmed().isEmpty())
                ++vacios;
        EXPECT_EQ(vacios, 0) << "language " << i;
        // Released before the next pass, so the next IniciarDatos starts from no loaded data.
        LiberarDatos();
    }
}

TEST_F(CarpetaEnviada, LosFicherosDeIdiomaTienenLasMismasLineas)
{
    const QStringList idiomas = {"cas", "catVal", "galego", "euskera"};
    // File names come from the "cas" folder. Each must open under all four folders, and a missing
    // one stops the test at the assertion below.
    for (const QString &fichero : QDir(datos + "/cas").entryList(QDir::Files)) {
        int lineasCas = -1;
        for (const QString &l : idiomas) {
            QFile f(datos + "/" + l + "/" + fichero);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << (l + "/" + fichero).toStdString();
            // PDF files are only required to open; their lines are not counted.
            if (fichero.endsWith(".pdf"))
                continue;
            int n = f.readAll().count('\n');
            // "cas" is first in the list, so its count is the one the other three languages must
            // match.
            if (lineasCas < 0)
                lineasCas = n;
            EXPECT_EQ(n, lineasCas) << (l + "/" + fichero).toStdString();
        }
    }
}

TEST_F(CarpetaEnviada, MapasYEstrellasConcuerdan)
{
    IniciarDatos(dir.ruta());
    ASSERT_FALSE(ErrorDatos);
    // 714864 bytes is 281 columns × 636 rows × 4 bytes, the 636 rows being 196 + 220 + 220 for the
    // three maps checked below.
    EXPECT_EQ(QFileInfo(datos + "/puntos3").size(), 714864);
    EXPECT_EQ(BmpMapa->size(), QSize(281, 196));
    EXPECT_EQ(BmpMapaCat->size(), QSize(281, 220));
    EXPECT_EQ(BmpMapaMad->size(), QSize(281, 220));
    // Each of the 19 fixed star centres must land on a pixel that the Spain map gives to that same
    // community.
    for (int c = 1; c <= 19; ++c)
        EXPECT_EQ(ZonaMapa[EstrellaX[c]][EstrellaY[c]], c) << "community " << c;
    std::set<int> espana, cat, mad;
    for (int x = 1; x <= AnchoMapa; ++x) {
        for (int y = 1; y <= AltoMapa; ++y)
            espana.insert(ZonaMapa[x][y]);
        // The Catalonia and Madrid maps have the same width and height, so one inner loop walks
        // both.
        for (int y = 1; y <= AltoMapaCat; ++y) {
            cat.insert(ZonaMapaCat[x][y]);
            mad.insert(ZonaMapaMad[x][y]);
        }
    }
    // Every code from 1 up must appear at least once. The largest value in the ordered set must
    // not pass the count, while 0 may appear.
    for (int c = 1; c <= 19; ++c)
        EXPECT_TRUE(espana.count(c)) << c;
    for (int c = 1; c <= 41; ++c)
        EXPECT_TRUE(cat.count(c)) << c;
    for (int c = 1; c <= 28; ++c)
        EXPECT_TRUE(mad.count(c)) << c;
    EXPECT_LE(*espana.rbegin(), 19);
    EXPECT_LE(*cat.rbegin(), 41);
    EXPECT_LE(*mad.rbegin(), 28);
}

TEST_F(CarpetaEnviada, ComarcasYZonasSeLeenSinErrores)
{
    int n = 0;
    // n is shared: CargarComarcas sets it, then CargarComarcasM overwrites it.
    CargarComarcas(datos + "/comarcas", n, 20);
    EXPECT_GE(n, 41);
    CargarComarcasM(datos + "/comarcasm", n, 25);
    EXPECT_GE(n, 28);
    for (int z = 1; z <= 28; ++z)
        EXPECT_GT(ZonasMadrid.miembros[z][1], 0) << z;
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join(" | ").toStdString();
}
