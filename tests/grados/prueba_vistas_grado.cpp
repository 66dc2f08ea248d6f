// The degrees window's place views (universities by community, double degrees by degree), the
// views of a selected degree, the star map's click and their printing.
#include "carpeta_grados.h"
#include "entorno_grados.h"
#include "pantalla_pequena.h"
#include "soporte.h"

#include "avisos.h"
#include "abridor.h"
#include "boton_degradado.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "fuentes.h"
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "grados/form7.h"
#include "grados/form_corte.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "impresion.h"
#include "impresora.h"
#include "imagen.h"
#include "lectores.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Readable QStrings in failure messages.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The degrees window and the star map over a small world: communities 1 (Andalucía), 2, 18 and 19;
// universities 1..4; degrees 1..20 whose names say their number.
struct VistasGrado : ::testing::Test {
    CarpetaTemporal dir;
    CarpetaGrados carpeta;
    AvisosGrabados avisos;
    // The star map window; f is the degrees window. Both are made by CrearVentanasGrados and
    // destroyed in TearDown.
    std::unique_ptr<TForm7> f7;
    std::unique_ptr<TForm1> f;

    void SetUp() override
    {
        // The environment is prepared and the data folder written before the windows are created,
        // which loads that data; a load error fails the test and shows the recorded messages.
        PrepararEntornoGrados();
        carpeta.escribir(dir.ruta());
        CrearVentanasGrados(f7, f);
        ASSERT_FALSE(ErrorDatos) << avisos.mensajes().join('\n').toStdString();
        // Mundo then overwrites the loaded tables with the small world the tests count on.
        Mundo();
    }
    void TearDown() override
    {
        DestruirVentanasGrados(f7, f);
        // The test printer a case set up is removed, so the next test starts without it.
        Impresora::QuitarPrueba();
    }

    void Mundo()
    {
        // Each community's text is its two-digit code and then its name, padded to 55: community 2
        // reads "02Comunidad 2". The views show the name without the code.
        for (int c = 1; c <= 19; ++c)
            Comunidades[c] = Relleno(QStringLiteral("%1Comunidad %2").arg(c, 2, 10, QLatin1Char('0')).arg(c), 55);
        Comunidades[1] = Relleno(QStringLiteral("01Andaluc\u00eda"), 55);
        NumGrados = 20;
        for (int d = 1; d <= 20; ++d) {
            NombresGrados[d] = Relleno(QStringLiteral("Grado %1").arg(d));
            // Degrees cycle through branches 1 to 5: degree 7 is of branch 2, degree 16 of branch
            // 1.
            RamaGrado[d] = 1 + (d - 1) % 5;
            DatosGrados[d][1] = RamaGrado[d];
            for (int k = 10; k <= 14; ++k)
                DatosGrados[d][k] = 0;
            // Column 10 holds the degree's profile key, 100 plus its number: degree 5's block in
            // grados.txt starts at "<<105".
            DatosGrados[d][10] = 100 + d;
            // The counts in slot 0 start at zero, so a degree offers no university until Ofrece
            // adds one.
            UnivGrado[d][0] = 0;
            NotasCorte[d][0] = 0;
        }
        NumNombresLugar = 4;
        const char *nombres[] = {"", "Universidad de Granada", "Universidad de Oviedo", "Universidad de Melilla",
                                 "Universidad de Sevilla"};
        // Granada and Sevilla are in community 1, Oviedo in 2 and Melilla in 19; index 0 is
        // unused.
        const int comunidades[] = {0, 1, 2, 19, 1};
        for (int u = 1; u <= 4; ++u) {
            NombresLugar[u] = Relleno(QString::fromLatin1(nombres[u]), 35);
            ComunidadLugar[u] = comunidades[u];
            WebLugar[u] = QStringLiteral("lugar%1.es").arg(u);
        }
        NumGruposDobles = 0;
        // Group g stands for university g: its name is that university's trimmed name and its code
        // that university's community, so Doble(2, ...) adds pairs taught at Oviedo.
        for (int g = 1; g <= 4; ++g) {
            MiembrosDobles[g][0].primero = 0;
            GruposDobles.nombres[g] = NombresLugar[g].q().trimmed();
            GruposDobles.codigos[g] = comunidades[g];
        }
    }
    // Degree d offered at university u with mark m (in tenths).
    void Ofrece(int d, int u, int m, int nombreLocal = 0)
    {
        // Slot 0 of both arrays holds the count, kept equal, and the new entry goes at the next
        // index. Marks are tenths: 55 shows as 5,5, and 10 as no mark.
        const int k = ++UnivGrado[d][0];
        NotasCorte[d][0] = static_cast<std::uint8_t>(k);
        UnivGrado[d][k] = static_cast<std::uint8_t>(u);
        NotasCorte[d][k] = static_cast<std::uint8_t>(m);
        // nombreLocal picks an entry of NombresLocalesGrado; with 0 the grid shows the degree's
        // own name.
        NombreEnUniv[d][k] = static_cast<std::uint8_t>(nombreLocal);
    }
    void Doble(int g, int primero, int segundo, const char *nota)
    {
        // The group count only grows, so filling a lower group keeps the higher ones; the group's
        // pair count sits in slot 0's primero.
        NumGruposDobles = std::max(NumGruposDobles, g);
        const int j = ++MiembrosDobles[g][0].primero;
        MiembrosDobles[g][j].primero = primero;
        MiembrosDobles[g][j].segundo = segundo;
        MiembrosDobles[g][j].texto = std::string(nota);
    }
    // The map of the degrees window: a click on community c.
    void ClicMapa(int c)
    {
        // Row 5 of the zone map is filled with c across the whole width, so the move to (10, 5)
        // lands in community c before the click.
        for (int x = 1; x <= AnchoMapa; ++x)
            ZonaMapa[x][5] = static_cast<std::uint8_t>(c);
        f->mapaMouseMove(10, 5);
        f->mapaClick();
    }
    void ClicFila(QListWidget *l, int fila)
    {
        // The row is set first because the handler reads the list's current row.
        l->setCurrentRow(fila);
        f->ListComunidadClick();
    }
};

} // namespace

// ---- Helpers ------------------------------------------------------------------------------------------

TEST(TextosVistas, NotaDeCorte)
{
    // Marks take four characters with a decimal comma: 55 gives " 5,5", 125 "12,5", and the byte's
    // maximum 255 "25,5". Only 10 means no mark; 11 is a real 1,1.
    const struct {
        int nota;
        const char *texto;
    } casos[] = {{10, "  - "}, {55, " 5,5"}, {52, " 5,2"}, {125, "12,5"}, {105, "10,5"}, {11, " 1,1"}, {255, "25,5"}};
    for (const auto &c : casos)
        EXPECT_EQ(TextoNota(c.nota), QString::fromLatin1(c.texto)) << c.nota;
}

TEST(TextosVistas, AnalisisDeLasNotas)
{
    // No fixture runs in this test, so both tables get crear before they are written.
    UnivGrado.crear();
    NotasCorte.crear();
    // Each case lists degree 1's marks, with how many are counted and whether the low or the high
    // remark applies; 1,2 is counted while 1,1 is not, and marks all below 6,0 give the low
    // remark.
    const struct {
        std::vector<int> notas;
        int contadas;
        bool baja, alta;
    } casos[] = {
        {{}, 0, false, false},
        {{10, 11}, 0, false, false},      // no mark and 1,1 are not counted
        {{60, 60, 10}, 2, false, true},   // 6,0 is already high
        {{59, 55, 58, 12}, 4, true, false},
    };
    for (const auto &c : casos) {
        NotasCorte[1][0] = static_cast<std::uint8_t>(c.notas.size());
        for (std::size_t i = 0; i < c.notas.size(); ++i)
            NotasCorte[1][static_cast<int>(i) + 1] = static_cast<std::uint8_t>(c.notas[i]);
        const AnalisisNotas a = AnalizarNotasCorte(1);
        SCOPED_TRACE(testing::Message() << "marks " << c.notas.size() << ", first " << (c.notas.empty() ? 0 : c.notas[0]));
        EXPECT_EQ(a.contadas, c.contadas);
        EXPECT_EQ(a.baja, c.baja);
        EXPECT_EQ(a.alta, c.alta);
    }
    // The third comment needs more than 20 % of the marks above 5,0.
    NotasCorte[1][0] = 5;
    const int una[] = {40, 40, 40, 40, 61};
    for (int i = 0; i < 5; ++i)
        NotasCorte[1][i + 1] = static_cast<std::uint8_t>(una[i]);
    EXPECT_FALSE(AnalizarNotasCorte(1).algunasAltas) << "1 of 5 is exactly 20 %";
    NotasCorte[1][4] = 51;
    EXPECT_TRUE(AnalizarNotasCorte(1).algunasAltas);
    NotasCorte[1][5] = 60;  // above 5,0 twice but none above 6,0
    EXPECT_FALSE(AnalizarNotasCorte(1).algunasAltas);
}

TEST(TextosVistas, BloqueDelPerfil)
{
    const QList<QByteArray> fichero = {
        "<<  1 Grado uno",      // 0
        "(subtitle)",           // 1
        "Grado uno",            // 2: block of code 1 starts here
        "Salidas",              // 3
        "texto de otra <<  2",  // 4: the key of code 2 inside other text
        "(subtitle)",           // 5
        "Grado dos",            // 6
        "<<x no es clave",      // 7: ends block 2
        "<< 12 Grado doce",     // 8
        "-",                    // 9
        "Grado doce \xE9",      // 10
        "<<fin",                // 11
        "<<  1 otra vez",       // 12: a later line with the key of code 1
        "-",                    // 13
        "Grado uno repetido",   // 14
        "<<  3 Grado tres",     // 15
        "-",                    // 16
        "Grado tres sin final", // 17
    };
    EXPECT_EQ(BloquePerfil(fichero, 1), (QStringList{"Grado uno", "Salidas"})) << "the first line with the key wins";
    EXPECT_EQ(BloquePerfil(fichero, 2), (QStringList{"Grado dos"}));
    // The file's bytes are Latin-1, so byte E9 comes out as é.
    EXPECT_EQ(BloquePerfil(fichero, 12), (QStringList{QString::fromUtf8("Grado doce \xC3\xA9")}));
    EXPECT_TRUE(BloquePerfil(fichero, 3).isEmpty()) << "the last block needs a line with << after it";
    EXPECT_TRUE(BloquePerfil(fichero, 7).isEmpty()) << "no key";
}

// ---- Map of the degrees window ----------------------------------------------------------------------

TEST_F(VistasGrado, MapaListaLasUniversidadesDeLaComunidad)
{
    // Opening the universities view shows the star panel and gives the text list a hand cursor.
    f->BotMenuUniClick();
    EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Mapa));
    EXPECT_TRUE(Visible(f->PanelEstrellas));
    EXPECT_EQ(f->ListSel->cursor().shape(), Qt::PointingHandCursor);

    struct Caso {
        int clic;
        int sel;
        QStringList filas;
    } casos[] = {
        {1, 1, {Relleno("Universidad de Granada", 35), Relleno("Universidad de Sevilla", 35)}},
        {2, 2, {Relleno("Universidad de Oviedo", 35)}},
        {19, 1, {Relleno("Universidad de Granada", 35), Relleno("Universidad de Sevilla", 35)}},  // as 1
        {18, 1, {Relleno("Universidad de Granada", 35), Relleno("Universidad de Sevilla", 35)}},
        {7, 7, {"T292"}},
    };
    // Communities 18 and 19 select Andalucía's code 1 and list its universities, in university
    // order; community 7, with none, lists the single row "T292".
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.clic);
        // The view is reopened and the list hidden in each round, so every click must show the
        // list again and hide the star panel.
        f->BotMenuUniClick();
        f->ListComunidad->hide();
        ClicMapa(c.clic);
        EXPECT_EQ(ComunidadSel, c.sel);
        EXPECT_EQ(Filas(f->ListComunidad), c.filas);
        EXPECT_TRUE(Visible(f->ListComunidad));
        EXPECT_FALSE(Visible(f->PanelEstrellas));
        EXPECT_TRUE(f->PanelMapa->isHidden());
    }
    // The way back shows the map again.
    f->BotRetrocederClick();
    EXPECT_TRUE(Visible(f->PanelEstrellas));
    EXPECT_FALSE(Visible(f->ListComunidad));
}

TEST_F(VistasGrado, ClicEnElMarONoEnLaVistaNoLista)
{
    f->BotMenuUniClick();
    // A click on code 0, outside every community, lists nothing and leaves the star panel shown.
    ClicMapa(0);
    EXPECT_EQ(f->ListComunidad->count(), 0);
    EXPECT_TRUE(Visible(f->PanelEstrellas));
    // With the grado superior browser's own place views open, the click only selects.
    ModoFPSuperior = true;
    ClicMapa(2);
    EXPECT_EQ(ComunidadSel, 2);
    EXPECT_EQ(f->ListComunidad->count(), 0);
}

TEST_F(VistasGrado, EtiquetaDelMapaDeGrados)
{
    for (int x = 1; x <= AnchoMapa; ++x)
        ZonaMapa[x][40] = 2;
    // The pointer at (30, 40) lies in community 2; the label shows the name without its "02" code
    // or padding, at the pointer's place in the window.
    f->mapaMouseMove(30, 40);
    EXPECT_EQ(f->PanelMapa->text(), QStringLiteral("Comunidad 2"));
    EXPECT_EQ(f->PanelMapa->pos(), f->mapa->pos() + QPoint(30, 40)) << "at the pointer";
    EXPECT_TRUE(f->PanelMapa->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks reach the map";
    EXPECT_EQ(f->PanelMapa->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(f->PanelMapa->font().pixelSize(), 12);
    EXPECT_EQ(f->mapa->cursor().shape(), Qt::PointingHandCursor);
    // The background hides it again.
    f->degradeiniMouseMove();
    EXPECT_TRUE(f->PanelMapa->isHidden());
}

// ---- Degrees of a university --------------------------------------------------------------------------

TEST_F(VistasGrado, QuinceGradosEnOrdenDieciseisPorRamas)
{
    // Fifteen degrees at Oviedo, with marks 5,1 to 6,5, fill the grid in degree order with no
    // headings.
    for (int d = 1; d <= 15; ++d)
        Ofrece(d, 2, 50 + d);
    f->BotMenuUniClick();
    ClicMapa(2);
    ClicFila(f->ListComunidad, 0);
    ASSERT_EQ(f->GridNotas->rowCount(), 15);
    const QStringList col0 = Columna(f->GridNotas, 0), col1 = Columna(f->GridNotas, 1);
    for (int d = 1; d <= 15; ++d) {
        // The name column is "<" and the name padded to 51; the mark column is a blank and the
        // mark's text. CodigoFila, 1-based by row, gives each row's degree.
        EXPECT_EQ(col0[d - 1], QStringLiteral("<") + Relleno(QStringLiteral("Grado %1").arg(d), 51)) << d;
        EXPECT_EQ(col1[d - 1], QStringLiteral(" ") + TextoNota(50 + d));
        EXPECT_EQ(CodigoFila[d], d);
    }
    EXPECT_EQ(UniversidadSel, 2);
    EXPECT_EQ(f->PanelSelTit->text(), Relleno("Universidad de Oviedo", 35));
    EXPECT_TRUE(Visible(f->BotIntUni));
    EXPECT_TRUE(Visible(f->BotImprimir));

    // One more: grouped by branch (degree d is of branch 1 + (d - 1) % 5), in number order inside each.
    Ofrece(16, 2, 70);
    ClicFila(f->ListComunidad, 0);
    const QStringList g0 = Columna(f->GridNotas, 0);
    // Sixteen degrees make 21 rows: five branch headings and the degrees.
    ASSERT_EQ(g0.size(), 16 + 5);
    QStringList esperado;
    QList<int> codigos;
    for (int b = 1; b <= 5; ++b) {
        // Headings use keys T515 to T519; the degrees of branch b are b, b + 5, b + 10 and b + 15
        // up to 16, so branch 1 lists 1, 6, 11 and 16.
        esperado << QStringLiteral("-   T%1     ").arg(514 + b).left(52);
        codigos << 0;
        for (int d = b; d <= 16; d += 5) {
            esperado << QStringLiteral("<") + Relleno(QStringLiteral("Grado %1").arg(d), 51);
            codigos << d;
        }
    }
    // Grid cells may be shorter than the expected text, so each is compared with the expected
    // text's prefix of the cell's own length; heading rows carry code 0.
    for (int r = 0; r < g0.size(); ++r) {
        EXPECT_EQ(g0[r], esperado[r].left(g0[r].size())) << r;
        EXPECT_TRUE(esperado[r].startsWith(g0[r].trimmed())) << r;
        EXPECT_EQ(CodigoFila[r + 1], codigos[r]) << r;
    }
}

TEST_F(VistasGrado, RamaSinGradosNoTieneCabecera)
{
    // 16 degrees of branches 1 and 2 only.
    for (int d = 1; d <= 16; ++d) {
        RamaGrado[d] = d <= 8 ? 1 : 2;
        Ofrece(d, 2, 60);
    }
    f->BotMenuUniClick();
    ClicMapa(2);
    ClicFila(f->ListComunidad, 0);
    const QStringList col0 = Columna(f->GridNotas, 0);
    // With headings only for branches 1 and 2 there are 18 rows, and branch 2's heading comes
    // after branch 1's heading and eight degrees, at row 9.
    ASSERT_EQ(col0.size(), 18);
    EXPECT_TRUE(col0[0].startsWith("-   T515"));
    EXPECT_TRUE(col0[9].startsWith("-   T516"));
}

TEST_F(VistasGrado, NombreEnLaUniversidadYDoblesDeLaUniversidad)
{
    // A local name longer than the column, with accented letters taking two UTF-8 bytes each.
    NombresLocalesGrado[2] = std::string(Relleno(QString::fromUtf8("Grado en Ingenier\xC3\xAD" "a de Tecnolog\xC3\xAD" "as "
                                                                   "Industriales y Mec\xC3\xA1nica del Autom\xC3\xB3vil"))
                                             .toUtf8()
                                             .constData());
    // Degree 3 has no mark and uses local name 2; degree 4 has mark 12,5; group 2 pairs them at
    // Oviedo.
    Ofrece(3, 2, 10, 2);
    Ofrece(4, 2, 125);
    Doble(2, 3, 4, "ABCD");
    f->BotMenuUniClick();
    ClicMapa(2);
    ClicFila(f->ListComunidad, 0);
    const QStringList col0 = Columna(f->GridNotas, 0), col1 = Columna(f->GridNotas, 1);
    // Two degree rows, then an empty row and the double-degrees heading, then the pair's first
    // degree, its second with " + ", and a "-----" separator: seven rows.
    ASSERT_EQ(col0.size(), 2 + 2 + 3);
    // The local name, cut to 52 characters; the mark stays at the end of the line.
    const QString local = NombresLocalesGrado[2].q();
    EXPECT_EQ(col0[0], QStringLiteral("<") + local.left(51).left(col0[0].size() - 1));
    EXPECT_EQ(col1[0], QStringLiteral("   - "));
    EXPECT_EQ(col1[1], QStringLiteral(" 12,5"));
    EXPECT_EQ(col0[2], QString());
    EXPECT_EQ(col0[3], QStringLiteral("-                T242     ").left(col0[3].size()));
    // The first degree's row: its name cut to 52 characters, and further so that the note fits 60 bytes.
    EXPECT_EQ(col0[4], local.left(col0[4].size()));
    EXPECT_GE(col0[4].size(), 48);
    EXPECT_LE((col0[4] + QStringLiteral("ABCD")).toUtf8().size(), 60);
    EXPECT_EQ(col1[4], QStringLiteral(" ABCD"));
    EXPECT_EQ(col0[5], QStringLiteral(" + ") + Relleno("Grado 4", 48));
    EXPECT_EQ(col0[6].trimmed(), QStringLiteral("-----"));
    // The double-degrees rows, 3 to 7 counting from 1, carry no degree; rows 1 and 2 give degrees
    // 3 and 4.
    for (int r = 3; r <= 7; ++r)
        EXPECT_EQ(CodigoFila[r], 0) << r;
    EXPECT_EQ(CodigoFila[1], 3);
    EXPECT_EQ(CodigoFila[2], 4);
}

TEST_F(VistasGrado, FilaSinUniversidadesNoHaceNada)
{
    Ofrece(1, 1, 60);
    f->BotMenuUniClick();
    ClicMapa(1);
    ClicFila(f->ListComunidad, 0);  // Granada
    ASSERT_EQ(f->GridNotas->rowCount(), 1);
    f->BotRetrocederClick();
    // Community 5 has no university: the list shows only "T292", and Granada's title and grid are
    // cleared.
    ClicMapa(5);
    ASSERT_EQ(Filas(f->ListComunidad), QStringList{"T292"});
    EXPECT_EQ(f->PanelSelTit->text(), QString()) << "another community: the last university goes";
    EXPECT_EQ(f->GridNotas->rowCount(), 0);
    // Clicking the "T292" row selects no university, fills no grid and keeps the web button
    // hidden; BotImprimir then asks for no dialog.
    ClicFila(f->ListComunidad, 0);
    EXPECT_EQ(UniversidadSel, 0) << "the previous university is not listed again";
    EXPECT_EQ(f->GridNotas->rowCount(), 0);
    EXPECT_TRUE(f->BotIntUni->isHidden());
    // Nor printed.
    Impresora::PrepararPrueba(false);
    f->BotImprimirClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 0);
}

TEST_F(VistasGrado, WebDeLaUniversidad)
{
    AbridorGrabado abridor;
    f->BotMenuUniClick();
    ClicMapa(2);
    ClicFila(f->ListComunidad, 0);
    f->BotIntUniMouseUp();
    EXPECT_EQ(abridor.g.urls, QStringList{"http://www.lugar2.es"});
}

TEST_F(VistasGrado, SaltoDeLaRejillaAlGrado)
{
    Ofrece(3, 2, 80);
    Ofrece(3, 1, 90);
    Ofrece(4, 2, 70);
    f->BotMenuUniClick();
    ClicMapa(2);
    ClicFila(f->ListComunidad, 0);
    // Row 1, counting from 0, is degree 4 in Oviedo's grid; the double-click opens its marks in
    // the degree browser, titled with the unpadded name, the last row holding Oviedo's 7,0.
    f->GridNotas->setCurrentCell(1, 0);
    f->GridNotasDblClick();
    EXPECT_EQ(GradoSel, 4);
    EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Ramas));
    EXPECT_TRUE(f->detalle.Es(TForm1::Detalle::Notas));
    EXPECT_TRUE(Visible(f->BotReq));
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("Grado 4"));
    EXPECT_EQ(Columna(f->GridNotas, 1).last(), QStringLiteral(" ") + TextoNota(70));

    // A row without a degree does nothing.
    GradoDesdeRejilla = false;
    // The view is set back by hand and row 1's code cleared to 0, so the double-click on a row
    // without a degree must leave GradoSel at 9.
    f->vistas.Mostrar(TForm1::Vista::Universidad);
    CodigoFila[1] = 0;
    f->GridNotas->setCurrentCell(0, 0);
    GradoSel = 9;
    f->GridNotasDblClick();
    EXPECT_EQ(GradoSel, 9);
}

// ---- Universities view of a degree --------------------------------------------------------------------

TEST_F(VistasGrado, UniversidadesDelGradoConNotasYEstrellas)
{
    // Degree 5 at four universities, added out of community order; Melilla's 10 means no mark.
    Ofrece(5, 2, 52);   // Oviedo
    Ofrece(5, 3, 10);   // Melilla (19)
    Ofrece(5, 1, 105);  // Granada (1)
    Ofrece(5, 4, 55);   // Sevilla (1)
    GradoSel = 5;
    f->BotUniClick();
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("Grado 5"));
    EXPECT_TRUE(Visible(f->GridNotas));
    const QStringList col0 = Columna(f->GridNotas, 0), col1 = Columna(f->GridNotas, 1);
    ASSERT_EQ(col1.size(), 9);
    // Communities come in code order, each heading followed by its universities. A heading is "- "
    // and the name without its code, padded to 51 characters ("- Andalucía" and 40 blanks); row 1
    // holds "Not." over the marks.
    const QStringList esperado0 = {
        QStringLiteral("-") + QString(17, ' ') + QStringLiteral("T593"), QString(),
        QStringLiteral("- Andaluc\u00eda") + QString(53 - 9 - 4, ' '),
        QStringLiteral("<") + Relleno("Universidad de Granada", 35), QStringLiteral("<") + Relleno("Universidad de Sevilla", 35),
        QStringLiteral("- Comunidad 2") + QString(53 - 11 - 4, ' '), QStringLiteral("<") + Relleno("Universidad de Oviedo", 35),
        QStringLiteral("- Comunidad 19") + QString(53 - 12 - 4, ' '), QStringLiteral("<") + Relleno("Universidad de Melilla", 35),
    };
    EXPECT_EQ(col0, esperado0);
    EXPECT_EQ(col1[1], QStringLiteral("Not."));
    EXPECT_EQ(col1[3], QStringLiteral(" 10,5"));
    EXPECT_EQ(col1[4], QStringLiteral("  5,5"));
    EXPECT_EQ(col1[6], QStringLiteral("  5,2"));
    EXPECT_EQ(col1[8], QStringLiteral("   - "));
    // Stars are on only for the three communities offering the degree, and FilaComunidad gives
    // each one's heading row counting from 0: Andalucía 2, community 2 row 5, community 19 row 7;
    // the rest 0.
    for (int c = 1; c <= 19; ++c) {
        const bool con = c == 1 || c == 2 || c == 19;
        EXPECT_EQ(EstrellaOn[c], con) << c;
        EXPECT_EQ(FilaComunidad[c], c == 1 ? 2 : c == 2 ? 5 : c == 19 ? 7 : 0) << c;
    }
    EXPECT_FALSE(f7->isHidden());
    EXPECT_TRUE(f7->TimerEstrellas->isActive());
    // Listado keeps the same lines from index 1: the heading, then "Not.".
    EXPECT_EQ(Listado[1].q(), esperado0[0]);
    EXPECT_EQ(Listado[2].q(), QStringLiteral("Not."));

    // The star map's click scrolls the grid to the community; one without universities does nothing.
    for (int x = 1; x <= AnchoMapa; ++x)
        ZonaMapa[x][50] = 19;
    // The extra rows and the shown, sized panel give the grid room to scroll community 19's
    // heading to the top.
    f->GridNotas->setRowCount(200);  // room to scroll
    f->show();
    f->PanelSel->show();
    f->PanelSel->resize(492, 505);
    f7->MapaEstrellasMouseMove(5, 50);
    f7->MapaEstrellasClick();
    // The star map keeps code 19, and the grid's top row becomes its heading, row 7.
    EXPECT_EQ(ComunidadSel, 19) << "no mapping to 1 on the star map";
    EXPECT_EQ(f->GridNotas->rowAt(0), 7);
    // A click on community 6, which has no university, leaves the grid where it was.
    for (int x = 1; x <= AnchoMapa; ++x)
        ZonaMapa[x][50] = 6;
    f7->MapaEstrellasMouseMove(5, 50);
    f7->MapaEstrellasClick();
    EXPECT_EQ(f->GridNotas->rowAt(0), 7);
}

TEST_F(VistasGrado, MapaDeEstrellasSigueLaVentanaDesplazadaSinTaparBotones)
{
    // On a 600-pixel screen the degrees window scrolls; the star map goes with the page, so it never
    // stands over the degree's buttons, and it comes back to its place when the page does.
    const int alto = AltoPantalla;
    // The windows are rebuilt while AltoPantalla is 600 and the value restored at once, so only
    // these windows are built for a low screen.
    DestruirVentanasGrados(f7, f);
    AltoPantalla = 600;
    CrearVentanasGrados(f7, f);
    AltoPantalla = alto;
    Ofrece(5, 2, 52);
    f->show();
    // Into the degrees browser, as a student reaches a degree (its panel below the menu's place).
    f->BotMenuGradosClick();
    GradoSel = 5;
    QScrollBar *vertical = nullptr;
    // The window's vertical scroll bar is looked for among its direct children only.
    for (auto *b : f->findChildren<QScrollBar *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->orientation() == Qt::Vertical)
            vertical = b;
    ASSERT_TRUE(vertical && vertical->isVisible());
    f->BotUniClick();
    ASSERT_FALSE(f7->isHidden());
    // The map's place on the unscrolled page; its window position is this place minus the scroll
    // offset.
    const QPoint base(723, 0);
    // The map stands where the page puts it: its base place moved by the scroll (the click may have
    // scrolled the page to show what it opened).
    auto sitio = [&] { return base - DesplazamientoVentana(f.get()); };
    EXPECT_EQ(f7->pos(), sitio());
    const std::vector<QWidget *> botones = {f->BotUni, f->BotReq, f->BotSal, f->BotDoblesCar, f->BotCorte,
                                            f->BotPonde, f->BotIntUni, f->BotImprimirN, f->BotImprimir};
    QWidget *area = AreaCliente(f.get());
    // At each scroll value the map moves with the page, its top at minus the scroll, and none of
    // the shown degree buttons crosses its area mapped back into client coordinates.
    for (int desplazado : {60, 120, vertical->maximum(), 0}) {
        vertical->setValue(desplazado);
        EXPECT_EQ(f7->pos(), sitio()) << desplazado;
        EXPECT_EQ(f7->pos().y(), base.y() - desplazado);
        // In the client area the map covers none of the degree's buttons.
        const QRect mapa(f7->pos() + DesplazamientoVentana(f.get()), f7->frameGeometry().size());
        for (QWidget *b : botones) {
            // A button the window does not show cannot be covered, so it is skipped.
            if (!b->isVisibleTo(f.get()))
                continue;
            const QRect boton(b->mapTo(area, QPoint(0, 0)), b->size());
            EXPECT_FALSE(boton.intersects(mapa))
                << "button " << (std::find(botones.begin(), botones.end(), b) - botones.begin()) << " at " << desplazado;
        }
    }
    // Shown again while the page is scrolled: at the page's place at once.
    vertical->setValue(90);
    // Hidden and shown again at scroll 90, the map goes straight to the scrolled place.
    OcultarMapaEstrellas();
    f->BotUniClick();
    EXPECT_EQ(f7->pos(), sitio());
    EXPECT_EQ(f7->pos().y(), base.y() - DesplazamientoVentana(f.get()).y());
    f->hide();
}

// On a 1024 x 600 screen the way back and print of the map, community and double-degree views show
// without scrolling, over no other control.
TEST_F(VistasGrado, RetrocederEImprimirSeVenEnSeiscientosPixeles)
{
    // The window made as on a 600-pixel screen, where it scrolls; the world again after the loading.
    const int alto = AltoPantalla;
    DestruirVentanasGrados(f7, f);
    AltoPantalla = 600;
    CrearVentanasGrados(f7, f);
    AltoPantalla = alto;
    // Rebuilding the windows loaded the data again, so the small world is set up once more.
    Mundo();
    Ofrece(3, 2, 80);
    Ofrece(4, 2, 10);
    Doble(2, 3, 4, "ABCD");
    struct Vista {
        const char *nombre;
        std::function<void()> camino;
        std::vector<QWidget *> botones;
    };
    // Each view is reached as a student would reach it, with the buttons that must show: the map
    // only the back button, a university and a degree's double degrees the print button as well.
    const Vista vistas[] = {
        {"universities' map", [&] { f->BotMenuUniClick(); }, {f->BotRetroceder}},
        {"a community's university",
         [&] {
             f->BotMenuUniClick();
             ClicMapa(2);
             ClicFila(f->ListComunidad, 0);
         },
         {f->BotRetroceder, f->BotImprimir}},
        {"a degree's double degrees",
         [&] {
             f->BotMenuDoblesClick();
             const QStringList filas = Filas(f->ListComunidad);
             // The double-degrees list is searched for "Grado 3", a degree of group 2's pair, and
             // that row is clicked.
             ClicFila(f->ListComunidad, static_cast<int>(filas.indexOf(QStringLiteral("Grado 3"))));
         },
         {f->BotRetroceder, f->BotImprimir}},
    };
    f->show();
    for (const Vista &v : vistas) {
        SCOPED_TRACE(v.nombre);
        v.camino();
        for (QWidget *b : v.botones) {
            SCOPED_TRACE(b == f->BotImprimir ? "print" : "back");
            ASSERT_TRUE(b->isVisible());
            // Each button ends above the window's visible edge, and Tapados finds no control over
            // it besides the background degradeini.
            EXPECT_LT(pantalla_pequena::EnVentana(b, f.get()).bottom(), pantalla_pequena::BordeVisible(f.get()));
            EXPECT_EQ(pantalla_pequena::Tapados(b, f.get(), {f->degradeini}).join(u'|').toStdString(), "");
        }
        // Back to the menu, the way the student came: each back step shows the window's top.
        for (int n = 0; n < 3 && !f->PanelMenu->isVisible(); ++n) {
            f->BotRetrocederClick();
            EXPECT_EQ(DesplazamientoVentana(f.get()), QPoint(0, 0)) << "back step " << n;
        }
        ASSERT_TRUE(f->PanelMenu->isVisible());
    }
    f->hide();
}

TEST_F(VistasGrado, UniversidadConNombreLargoConservaSuNota)
{
    // A long university name in UTF-8, with many letters taking two bytes.
    NombresLugar[1] = std::string("Universit\xC3\xA0 Polit\xC3\xA8" "cnica de Catalu\xC3\xB1" "a \xC3\xA0\xC3\xA8\xC3\xAC\xC3\xB2\xC3\xB9\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA");
    Ofrece(1, 1, 87);
    GradoSel = 1;
    f->BotUniClick();
    const QStringList col1 = Columna(f->GridNotas, 1);
    // The mark keeps its place at the end of the grid row and of the stored line; Listado holds
    // the heading at 1, "Not." at 2, the community at 3 and the university at 4.
    EXPECT_EQ(col1.last(), QStringLiteral("  8,7"));
    EXPECT_TRUE(Listado[4].q().endsWith(QStringLiteral(" 8,7"))) << "the stored line keeps it too";
    EXPECT_TRUE(Listado[4].q().startsWith(QString::fromUtf8("<Universit\xC3\xA0 Polit")));
}

TEST_F(VistasGrado, GradoCeroDejaLaVistaVacia)
{
    MostrarMapaEstrellas();
    f->ListSel->addItem("x");
    // Degree 0 empties the text list, hides the grid and the star map, stops the map's timer and
    // shows "T48" as the title.
    GradoSel = 0;
    f->BotUniClick();
    EXPECT_EQ(f->ListSel->count(), 0);
    EXPECT_FALSE(Visible(f->GridNotas));
    EXPECT_TRUE(f7->isHidden());
    EXPECT_FALSE(f7->TimerEstrellas->isActive());
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("T48"));
}

TEST_F(VistasGrado, UniversidadesEnModoImpresion)
{
    Ofrece(2, 2, 60);
    NumImpLineas = 3;
    NumNegritas = 0;
    ModoImpresion = true;
    GradoSel = 2;
    f->BotUniClick();
    EXPECT_EQ(Listado[4].q(), QString());
    EXPECT_EQ(Listado[5].q(), QStringLiteral("-") + QString(17, ' ') + QStringLiteral("T593"));
    EXPECT_EQ(Listado[6].q(), QStringLiteral("Not."));
    EXPECT_TRUE(Listado[8].q().startsWith(QStringLiteral("<Universidad de Oviedo")));
    EXPECT_EQ(NumImpLineas, 8);
    EXPECT_TRUE(EsNegrita(5));
    EXPECT_EQ(f->GridNotas->rowCount(), 1) << "the grid is not filled while printing";
}

// ---- Double degrees -----------------------------------------------------------------------------------

TEST_F(VistasGrado, DoblesDelGrado)
{
    // Degree 7 pairs with 8 and with itself at Oviedo, group 2, and is the second degree of 3 + 7
    // at Sevilla, group 4; 9 + 10 does not include it and is left out.
    Doble(2, 7, 8, "AB  ");
    Doble(2, 7, 7, "SELF");
    Doble(2, 9, 10, "XXXX");
    Doble(4, 3, 7, "CDEF");
    GradoSel = 7;
    f->BotDoblesCarMouseUp();
    EXPECT_TRUE(f->EnDobles());
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("T242"));
    const QStringList col0 = Columna(f->GridNotas, 0), col1 = Columna(f->GridNotas, 1);
    // In the listing of all communities each pair gives one line naming the other degree, the self
    // pair too; the mark column carries each pair's note after a blank.
    const QStringList esperado = {
        QStringLiteral("- Grado 7"), QStringLiteral("     T593..."), QString(),
        QStringLiteral("- Universidad de Oviedo"), QStringLiteral("+ ") + Relleno("Grado 8", 45),
        QStringLiteral("+ ") + Relleno("Grado 7", 45),  // a pair of the degree with itself: one pair, one line
        QStringLiteral("- Universidad de Sevilla"), QStringLiteral("+ ") + Relleno("Grado 3", 45),
    };
    ASSERT_EQ(col0, esperado);
    EXPECT_EQ(col1[4], QStringLiteral(" AB  "));
    EXPECT_EQ(col1[5], QStringLiteral(" SELF"));
    EXPECT_EQ(col1[7], QStringLiteral(" CDEF"));
    // Stars light only for community 1, Sevilla's, and 2, Oviedo's.
    for (int c = 1; c <= 19; ++c)
        EXPECT_EQ(EstrellaOn[c], c == 1 || c == 2) << c;
    EXPECT_FALSE(f7->isHidden());

    // The star map lists the double degrees at the clicked community only, 19 as itself.
    Doble(3, 12, 7, "MEL1");
    Doble(3, 7, 7, "SELF");
    for (int x = 1; x <= AnchoMapa; ++x)
        ZonaMapa[x][60] = 19;
    f7->MapaEstrellasMouseMove(5, 60);
    f7->MapaEstrellasClick();
    EXPECT_EQ(Columna(f->GridNotas, 0),
              (QStringList{"     T242 de...", "- Grado 7", "     T593...", "- Universidad de Melilla",
                           QStringLiteral("+ ") + Relleno("Grado 12", 45), QStringLiteral("+ ") + Relleno("Grado 7", 45),
                           QStringLiteral("+ ") + Relleno("Grado 7", 45)}))
        << "a pair of the degree with itself gives two lines";
    EXPECT_EQ(Columna(f->GridNotas, 1)[4], QStringLiteral(" MEL1"));
    EXPECT_EQ(Columna(f->GridNotas, 1)[6], QStringLiteral(" SELF"));
    EXPECT_FALSE(Visible(f->ListSel));

    // A community without any: the three heading rows only.
    for (int x = 1; x <= AnchoMapa; ++x)
        ZonaMapa[x][60] = 5;
    f7->MapaEstrellasMouseMove(5, 60);
    f7->MapaEstrellasClick();
    EXPECT_EQ(f->GridNotas->rowCount(), 3);
}

TEST_F(VistasGrado, GradoSinDobles)
{
    Doble(2, 7, 8, "AB  ");
    GradoSel = 9;
    f->BotDoblesCarMouseUp();
    // Degree 9 has no pair: the grid shows the headings and the single row "     T393", and no
    // star is lit.
    EXPECT_EQ(Columna(f->GridNotas, 0), (QStringList{"     T242 de...", "- Grado 9", "", "     T393"}));
    for (int c = 1; c <= 19; ++c)
        EXPECT_FALSE(EstrellaOn[c]) << c;
    EXPECT_FALSE(f7->isHidden()) << "the plain map shows all the same";
    // Out of range: nothing.
    f->detalle.Mostrar(TForm1::Detalle::Notas);
    GradoSel = 0;
    f->BotDoblesCarMouseUp();
    EXPECT_FALSE(f->EnDobles());
}

TEST_F(VistasGrado, ListaDeDoblesPorRamaYSusDobles)
{
    // The degrees in pairs are 3, 7 and 8, of branches 3, 2 and 3; every branch heading shows,
    // even those with no degree, unlike the university grid.
    Doble(2, 7, 8, "AB  ");
    Doble(2, 7, 7, "SELF");
    Doble(4, 3, 7, "CDEF");
    f->BotMenuDoblesClick();
    EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Dobles));
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("T242"));
    // Degrees 3, 7 and 8: branches 3, 2 and 3.
    EXPECT_EQ(Filas(f->ListComunidad),
              (QStringList{"- T515", "- T516", "Grado 7", "- T517", "Grado 3", "Grado 8", "- T518", "- T519"}));
    // GradoFilaDobles counts rows from 1: row 3 is Grado 7 and row 5 Grado 3.
    EXPECT_EQ(GradoFilaDobles[3], 7);
    EXPECT_EQ(GradoFilaDobles[5], 3);

    // Grado 7's pairs go to the second list by university: a heading indented eight blanks, a line
    // per pair as "Grado 7. + other", the self pair twice, and an empty line between universities.
    ClicFila(f->ListComunidad, 2);  // Grado 7
    EXPECT_EQ(Filas(f->listSel2),
              (QStringList{"        Universidad de Oviedo", " Grado 7. + Grado 8", " Grado 7. + Grado 7",
                           " Grado 7. + Grado 7", "", "        Universidad de Sevilla", " Grado 7. + Grado 3"}));
    EXPECT_TRUE(Visible(f->listSel2));
    EXPECT_EQ(f->listSel2->font().pixelSize(), PixelesDePuntos(9));
    EXPECT_TRUE(Visible(f->BotImprimir));

    // A branch heading has no pairs, so the second list is emptied.
    ClicFila(f->ListComunidad, 0);  // a branch heading
    EXPECT_EQ(f->listSel2->count(), 0);
}

TEST_F(VistasGrado, ImprimirDoblesDeUnGrado)
{
    SustituirFuentes();
    Doble(2, 7, 8, "AB  ");
    f->BotMenuDoblesClick();
    const QString pdf = dir.ruta("dobles.pdf");
    Impresora::PrepararPrueba(true, pdf);
    // With no row selected nothing is printed: no dialog is asked for and no file written.
    f->BotImprimirClick();  // nothing selected
    EXPECT_EQ(Impresora::DialogosPedidos(), 0);
    EXPECT_FALSE(QFile::exists(pdf));

    // Row 2 is Grado 7; printing asks for one dialog, ends with ImprimirDobles off and writes
    // Grado 7's pairs to the PDF, without filling the second list.
    f->ListComunidad->setCurrentRow(2);
    f->BotImprimirClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    EXPECT_FALSE(ImprimirDobles);
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("T242: Grado 7")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Universidad de Oviedo"));
    EXPECT_TRUE(texto.contains("Grado 7. + Grado 8"));
    EXPECT_EQ(f->listSel2->count(), 0) << "printing does not show the list";
}

TEST_F(VistasGrado, ImprimirUniversidad)
{
    SustituirFuentes();
    Ofrece(3, 2, 80);
    Ofrece(4, 2, 10);
    Doble(2, 3, 4, "ABCD");
    f->BotMenuUniClick();
    ClicMapa(2);
    const QString pdf = dir.ruta("universidad.pdf");
    Impresora::PrepararPrueba(true, pdf);
    // The community's universities are listed but none is selected, so nothing is printed.
    f->BotImprimirClick();  // no university row selected
    EXPECT_EQ(Impresora::DialogosPedidos(), 0);

    ClicFila(f->ListComunidad, 0);
    f->BotImprimirClick();
    ASSERT_EQ(Impresora::DialogosPedidos(), 1);
    EXPECT_EQ((*ImpLineas)[0].q(), QStringLiteral("T289: Universidad de Oviedo"));
    EXPECT_EQ((*ImpLineas)[1].q(), QStringLiteral("    T48") + QString(24, ' ') + QStringLiteral("T296"));
    EXPECT_EQ((*ImpLineas)[2].q(), QStringLiteral("<") + Relleno("Grado 3", 49) + QStringLiteral("  8,0"));
    EXPECT_EQ(NumNegritas, 0) << "the print routine clears the bold lines";
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("T289: Universidad de Oviedo")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("<Grado 3")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("8,0"));
    // The university's double degrees print too, with their note and heading.
    EXPECT_TRUE(texto.contains("ABCD"));
    EXPECT_TRUE(texto.contains("T242"));
}

TEST_F(VistasGrado, NegritasDeLaImpresionDeUniversidad)
{
    // Sixteen degrees make a grid grouped by branch, and the pair adds the double-degrees part.
    for (int d = 1; d <= 16; ++d)
        Ofrece(d, 2, 60);
    Doble(2, 3, 4, "ABCD");
    f->BotMenuUniClick();
    ClicMapa(2);
    ClicFila(f->ListComunidad, 0);
    Impresora::PrepararPrueba(false);
    // The print is cancelled, so the bold marks set while the report was built remain for the
    // check.
    f->BotImprimirClick();
    // Nothing printed: the bold marks are still there. Headings, "-" lines and the separator rows.
    QList<int> negritas;
    for (int i = 1; i <= NumNegritas; ++i)
        negritas << NegritasImp[i];
    QList<int> esperado{1};
    for (int n = 2; n <= 1 + f->GridNotas->rowCount(); ++n) {
        const QString l = (*ImpLineas)[n].q();
        if (l.startsWith('-') || l.startsWith("   "))
            esperado << n;
    }
    EXPECT_EQ(negritas, esperado);
    // 5 branch headings, and for the double degrees the empty row (blanks), the heading and the separator.
    EXPECT_EQ(esperado.size(), 1 + 5 + 3);
}

// ---- Profile -------------------------------------------------------------------------------------------

TEST_F(VistasGrado, PerfilConTitulosResaltados)
{
    // The language folder's grados.txt is read as Latin-1; degree 5's block follows "<<105" after
    // one skipped line and ends before "<<106".
    dir.escribir("rumbora18_19/cas/grados.txt",
                 "<<105 Grado 5\r\n\r\nGrado en <b>Cinco</b>\r\nSalidas Profesionales: muchas\r\n"
                 "perfil del alumno y m\xE1s salidas\r\n<<106\r\n");
    GradoSel = 5;
    MostrarMapaEstrellas();
    f->BotSalClick();
    // Showing the profile hides the star map and stops its timer.
    EXPECT_TRUE(f7->isHidden());
    EXPECT_FALSE(f7->TimerEstrellas->isActive());
    EXPECT_TRUE(Visible(f->RichSalidas));
    EXPECT_FALSE(Visible(f->GridNotas));
    // The tags stay in the text as written; they are not read as markup.
    EXPECT_EQ(f->RichSalidas->toPlainText(),
              QString::fromUtf8("Grado en <b>Cinco</b>\nSalidas Profesionales: muchas\nperfil del alumno y m\xC3\xA1s salidas"));
    QTextDocument *doc = f->RichSalidas->document();
    // A cursor's format is that of the character before it, so the cursor goes one past the
    // character asked about.
    auto formato = [&](int pos) {
        QTextCursor c(doc);
        c.setPosition(pos + 1);
        return c.charFormat();
    };
    const QString texto = f->RichSalidas->toPlainText();
    const QColor rojo(255, 0, 0);
    // The first line, red and bold.
    EXPECT_EQ(formato(0).foreground().color(), rojo);
    EXPECT_EQ(formato(0).fontWeight(), QFont::Bold);
    // "Salidas Profesionales" and, whatever the case, "perfil del alumno", "salidas".
    for (const QString &palabra : {QStringLiteral("Salidas Profesionales"), QStringLiteral("perfil del alumno"),
                                   QStringLiteral("salidas")}) {
        const int p = static_cast<int>(texto.indexOf(palabra));
        ASSERT_GE(p, 0);
        EXPECT_EQ(formato(p).foreground().color(), rojo) << palabra.toStdString();
        EXPECT_EQ(formato(p + static_cast<int>(palabra.size()) - 1).fontWeight(), QFont::Bold) << palabra.toStdString();
    }
    const int muchas = static_cast<int>(texto.indexOf("muchas"));
    EXPECT_NE(formato(muchas).foreground().color(), rojo);
    EXPECT_NE(formato(muchas).fontWeight(), QFont::Bold);
    EXPECT_EQ(f->RichSalidas->textCursor().position(), 0);
}

TEST_F(VistasGrado, PerfilSinBloqueOSinFichero)
{
    dir.escribir("rumbora18_19/cas/grados.txt", "<<106 otro\r\n\r\nTexto\r\n<<107\r\n");
    GradoSel = 5;
    f->BotSalClick();
    // A file without degree 5's block gives a blank profile of 101 blocks and no message.
    EXPECT_TRUE(f->RichSalidas->toPlainText().trimmed().isEmpty());
    EXPECT_EQ(f->RichSalidas->document()->blockCount(), 101);
    EXPECT_TRUE(avisos.mensajes().isEmpty());

    // The data folder's file serves when the language folder has none.
    QFile::remove(dir.ruta("rumbora18_19/cas/grados.txt"));
    // With no file in the language folder, the data folder's grados.txt is read; there the block
    // ends at a bare "<<".
    dir.escribir("rumbora18_19/grados.txt", "<<105\r\n\r\nCom\xFAn\r\n<<\r\n");
    f->BotSalClick();
    EXPECT_EQ(f->RichSalidas->toPlainText(), QStringLiteral("Com\u00fan"));

    QFile::remove(dir.ruta("rumbora18_19/grados.txt"));
    // With neither file, one message about missing files is shown and the profile is again 101
    // blank blocks.
    f->BotSalClick();
    ASSERT_EQ(avisos.mensajes().size(), 1);
    EXPECT_TRUE(avisos.mensajes()[0].startsWith("Faltan ficheros ("));
    EXPECT_EQ(f->RichSalidas->document()->blockCount(), 101);
}

// ---- Requirements -------------------------------------------------------------------------------------

TEST_F(VistasGrado, RequisitosYConsejos)
{
    Materias[3] = std::string("Matem\xC3\xA1ticas");
    Materias[21] = std::string("F\xC3\xADsica");
    Materias[11] = std::string("Qu\xC3\xADmica");
    Materias[19] = std::string("Dibujo");
    Materias[5] = std::string("Biolog\xC3\xAD" "a");
    // Degree 2: branch 2, recommends subjects 5 and 21.
    DatosGrados[2][11] = 5;
    // Columns 11 and 12 recommend subjects 5 and 21, which show as Biología and Física;
    // Matemáticas, Química and Dibujo follow "T727".
    DatosGrados[2][12] = 21;
    // Marks 7,0 and 7,6 give the row "T721 7.3", the mean of the two, written with a point.
    Ofrece(2, 1, 70);
    Ofrece(2, 2, 76);
    GradoSel = 2;
    f->BotReqClick();
    const QStringList esperado = {
        "-     T277", "", "T674", "T721 7.3", "", "T723", "T724", "T516", "", "-  T725", "T726",
        QString::fromUtf8("<  Biolog\xC3\xAD" "a"), QString::fromUtf8("<  F\xC3\xADsica"), "", "T727",
        QString::fromUtf8("<  Matem\xC3\xA1ticas"), QString::fromUtf8("<  Qu\xC3\xADmica"), "<  Dibujo", "", "T730",
        "T731", "T732", "", "- T717", "T711", "T712", "T713", "T714", "T715",
    };
    EXPECT_EQ(Filas(f->ListSel), esperado);
    EXPECT_TRUE(Visible(f->ListSel));
    EXPECT_FALSE(Visible(f->GridNotas));
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("Grado 2"));
}

TEST_F(VistasGrado, RequisitosAsignatura50YRamaUno)
{
    // Subject 50 in column 11 gives the fixed remark "    T55" instead of subject rows, so subject
    // 5 in column 12 is not listed; with marks 5,5 and 6,4 rows 3 and 4 read T720 and T722.
    DatosGrados[1][11] = 50;  // the fixed remark hides the later columns
    DatosGrados[1][12] = 5;
    Ofrece(1, 1, 55);
    Ofrece(1, 2, 64);
    GradoSel = 1;
    f->BotReqClick();
    const QStringList filas = Filas(f->ListSel);
    EXPECT_EQ(filas.mid(3, 2), (QStringList{"T720", "T722"}));
    EXPECT_EQ(filas.mid(10, 6), (QStringList{"-  T725", "T726", "    T55", "", "T727", "<  T728"}));
}

TEST_F(VistasGrado, RequisitosParaElCatalogoYParaImprimir)
{
    // The catalogue's part: the lines up to the closing advice, without touching the window.
    GradoSel = 4;
    f->ListSel->addItem("previo");
    // RequisitosGrado returns the lines up to "T730" without touching ListSel: degree 4 has no
    // marks and its branch recommends five subjects, 19 lines in all; degree 0 gives none.
    const QStringList catalogo = RequisitosGrado(4);
    EXPECT_EQ(catalogo.size(), 19);  // no marks; branch 4 recommends five subjects
    EXPECT_EQ(catalogo.value(0), QStringLiteral("-     T277"));
    EXPECT_EQ(catalogo.last(), QStringLiteral("T730"));
    EXPECT_EQ(Filas(f->ListSel), QStringList{"previo"}) << "the window's list is not touched";
    EXPECT_TRUE(RequisitosGrado(0).isEmpty());
    const int NumLineasCatalogo = int(catalogo.size());

    // Print mode: after the report's lines and an empty one, heading in bold.
    ModoImpresion = true;
    NumImpLineas = 10;
    NumNegritas = 0;
    f->BotReqClick();
    EXPECT_EQ(Listado[11].q(), QString());
    EXPECT_EQ(Listado[12].q(), QStringLiteral("-     T277"));
    EXPECT_TRUE(EsNegrita(12));
    EXPECT_EQ(Listado[NumImpLineas].q(), QStringLiteral("T715"));
    EXPECT_EQ(NumImpLineas, 11 + NumLineasCatalogo + 9);
}

// ---- Drawing ---------------------------------------------------------------------------------------------

TEST_F(VistasGrado, DibujoDeCabecerasYElementos)
{
    QImage img(300, 20, QImage::Format_ARGB32);
    // pintar clears the image to black before the handler draws, so any pixel that is not black
    // was drawn.
    auto pintar = [&](const std::function<void(QPainter *)> &dibujar) {
        img.fill(Qt::black);
        QPainter p(&img);
        dibujar(&p);
    };
    auto tiene = [&](const QColor &c) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == c)
                    return true;
        return false;
    };
    // A heading row of ListComunidad: coral band with white text.
    f->ListComunidad->clear();
    f->ListComunidad->addItems({"- T515", "Grado 1"});
    // A heading row is filled to its far corner with the theme's coral and written in white.
    pintar([&](QPainter *p) { f->ListComunidadDrawItem(p, 0, QRect(0, 0, 300, 20), false); });
    EXPECT_EQ(img.pixelColor(299, 19), ColoresTema.ColorCoral);
    EXPECT_TRUE(tiene(Qt::white));
    // A heading cell of the grid: navy-red text.
    f->GridNotas->setRowCount(2);
    PonerCelda(f->GridNotas, 0, 0, "- Andalucía");
    PonerCelda(f->GridNotas, 1, 0, "<Granada");
    // A grid heading cell is filled with the grid's base colour and written in the colour
    // ColorDesdeBGR gives for 0x00000080.
    pintar([&](QPainter *p) { f->GridNotasDrawCell(p, 0, 0, QRect(0, 0, 300, 20), false); });
    EXPECT_TRUE(tiene(ColorDesdeBGR(0x00000080)));
    EXPECT_EQ(img.pixelColor(299, 19), f->GridNotas->palette().color(QPalette::Base)) << "the cell is filled";
    // An item cell: the icon at the left, no text there.
    pintar([&](QPainter *p) { f->GridNotasDrawCell(p, 1, 0, QRect(0, 0, 300, 20), false); });
    // An item cell draws icon 3 at x = 2 over the base colour; the pixel at (10, 8) is compared
    // with the same icon drawn on a plain reference image.
    QImage icono = f->ImageList1.Imagen(3);
    EXPECT_EQ(img.pixelColor(2 + 8, 8).rgb(), [&] {
        QImage fondo(300, 20, QImage::Format_ARGB32);
        fondo.fill(f->GridNotas->palette().color(QPalette::Base));
        QPainter q(&fondo);
        q.drawImage(2, 0, icono);
        return fondo.pixelColor(10, 8).rgb();
    }());
}

TEST_F(VistasGrado, FilasDeComunidadSegunElModo)
{
    // Which icon a row of ListComunidad gets, and where its text starts, by the window's mode.
    const QColor fondo = f->ListComunidad->palette().color(QPalette::Base);
    QImage img(300, 20, QImage::Format_ARGB32);
    // conIcono compares the box where the icon would stand, from x = 2, with that icon drawn over
    // the list's base colour.
    auto conIcono = [&](int icono) {
        QImage esperado(img.size(), QImage::Format_ARGB32);
        esperado.fill(fondo);
        {
            QPainter q(&esperado);
            q.drawImage(2, 0, f->ImageList1.Imagen(icono));
        }
        const QSize t = f->ImageList1.Imagen(icono).size();
        for (int y = 0; y < std::min(t.height(), img.height()); ++y)
            for (int x = 2; x < 2 + t.width(); ++x)
                if (img.pixelColor(x, y) != esperado.pixelColor(x, y))
                    return false;
        return true;
    };
    // tinta tells whether any pixel between columns x0 and x1 differs from the list's base colour.
    auto tinta = [&](int x0, int x1) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = x0; x <= x1; ++x)
                if (img.pixelColor(x, y) != fondo)
                    return true;
        return false;
    };
    // Rows of the universities and branch views take icon 5, rows of double degrees and other
    // studies icon 3; an other-studies row with three leading blanks and a plastic-arts speciality
    // take none.
    const struct {
        TForm1::Vista vista;
        const char *fila;
        int icono;  // 0: none, text at the left edge; otherwise the text at left + 20
    } casos[] = {
        {TForm1::Vista::Universidades, "Universidad de Oviedo", 5},
        {TForm1::Vista::Ramas, "Universidad de Oviedo", 5},
        {TForm1::Vista::Dobles, "Grado 7", 3},
        {TForm1::Vista::Otros, "Deportes", 3},
        {TForm1::Vista::Otros, "   Deportes", 0},
        {TForm1::Vista::PlasticasEspecialidades, "Escuela", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.vista) << " '" << c.fila << "'");
        f->vistas.Mostrar(c.vista);
        f->ListComunidad->clear();
        f->ListComunidad->addItem(QString::fromUtf8(c.fila));
        img.fill(Qt::black);
        {
            QPainter p(&img);
            f->ListComunidadDrawItem(&p, 0, QRect(0, 0, 300, 20), false);
        }
        // Whatever the row shows, it is first cleared to the list's base colour.
        EXPECT_EQ(img.pixelColor(299, 19), fondo) << "the row is cleared with the list's colour";
        if (c.icono != 0) {
            EXPECT_TRUE(conIcono(c.icono));
            // With an icon, columns 0 and 1 stay blank and ink shows from column 20 on; without
            // one, ink shows within the first 20 columns.
            EXPECT_FALSE(tinta(0, 1)) << "the icon starts at left + 2";
            EXPECT_TRUE(tinta(20, 299));
        } else {
            EXPECT_FALSE(conIcono(3));
            EXPECT_FALSE(conIcono(5));
            EXPECT_TRUE(tinta(0, 19)) << "the text starts at the left edge";
        }
    }
}

// ---- The star map and the window's other ways ------------------------------------------------------------

TEST_F(VistasGrado, MapaDeEstrellasSegunLaNavegacion)
{
    Ofrece(6, 2, 60);
    f->BotMenuGradosClick();
    GradoSel = 6;
    f->BotUniClick();
    ASSERT_FALSE(f7->isHidden());
    // One level up keeps it; leaving the degree browser from its branch list hides it and stops the stars.
    f->BotRetrocederClick();
    EXPECT_FALSE(f7->isHidden());
    f->BotMenuGradosClick();
    f->BotUniClick();
    ASSERT_TRUE(f->vistas.Es(TForm1::Vista::Ramas));
    f->ButtonRetroNClick();
    EXPECT_TRUE(f7->isHidden());
    EXPECT_FALSE(f7->TimerEstrellas->isActive());
    // The cut-off and weighting buttons hide it too, and leave the double-degree mode.
    f->BotMenuGradosClick();
    f->BotDoblesCarMouseUp();
    ASSERT_TRUE(f->EnDobles());
    // The cut-off button leaves double-degrees mode and hides the map and the grid; the weighting
    // button hides the map as well.
    f->BotCorteMouseUp();
    EXPECT_FALSE(f->EnDobles());
    EXPECT_TRUE(f7->isHidden());
    EXPECT_FALSE(Visible(f->GridNotas));
    f->BotUniClick();
    f->BotPondeMouseUp();
    EXPECT_TRUE(f7->isHidden());
}

TEST_F(VistasGrado, CadaVistaDelMenuVaciaLoQueNoRellena)
{
    Ofrece(6, 2, 60);
    const struct {
        const char *vista;
        void (TForm1::*clic)();
        QString titulo;
    } casos[] = {
        {"universities", &TForm1::BotMenuUniClick, QString()},
        {"other studies", &TForm1::BotMenuDeporClick, QString()},
        {"double degrees", &TForm1::BotMenuDoblesClick, QStringLiteral("T242")},
        {"master's degrees", &TForm1::BotMasterClick, QStringLiteral("T551")},
        {"degree list", &TForm1::BotMenuGradosClick, QString()},
    };
    for (const auto &c : casos) {
        // A degree's universities on screen, then back to the menu.
        f->BotMenuGradosClick();
        GradoSel = 6;
        f->BotUniClick();
        for (QWidget *w : {static_cast<QWidget *>(f->BotUni), static_cast<QWidget *>(f->BotCorte)})
            w->show();
        ASSERT_GT(f->GridNotas->rowCount(), 0);
        ASSERT_FALSE(f7->isHidden());
        // Switching to the menu directly skips the back steps, so the opened view's handler itself
        // must clear what the degree left.
        f->vistas.Mostrar(TForm1::Vista::Menu);
        (f.get()->*c.clic)();
        EXPECT_EQ(f->PanelSelTit->text(), c.titulo) << c.vista;
        EXPECT_EQ(f->GridNotas->rowCount(), 0) << c.vista;
        EXPECT_FALSE(Visible(f->GridNotas)) << c.vista;
        EXPECT_TRUE(f7->isHidden()) << c.vista << ": no star map of the last degree";
        EXPECT_FALSE(Visible(f->BotUni) || Visible(f->BotCorte)) << c.vista << ": no buttons of the last degree";
        f->BotRetrocederClick();
    }
}

TEST_F(VistasGrado, VolverAlMenuNoDejaNadaDeLaVista)
{
    // Each view the menu opens, with a stray control of a degree's view left on, then back: the menu
    // alone is left, whatever the view had on the screen.
    Ofrece(6, 2, 60);
    const struct {
        const char *vista;
        std::function<void()> entrar;
    } casos[] = {
        {"master's degrees", [&] { f->BotMasterClick(); }},
        {"other studies", [&] { f->BotMenuDeporClick(); }},
        {"double degrees", [&] { f->BotMenuDoblesClick(); }},
        {"universities", [&] { f->BotMenuUniClick(); }},
        {"plastic arts' places", [&] {
             f->BotArtesPlasClick();
             f->BotArtesEspClick();
             f->BotArtesLugClick();
         }},
        {"music", [&] { f->BotMusicaClick(); }},
    };
    for (const auto &c : casos) {
        f->show();
        // Each round starts from the information menu, opens a view, shows three controls of a
        // degree's view by hand, then steps back until the menu shows, three times at most.
        f->BotMenuInfoButtonClick();
        c.entrar();
        for (QWidget *w : {static_cast<QWidget *>(f->BotDoblesCar), static_cast<QWidget *>(f->GridNotas),
                           static_cast<QWidget *>(f->BotImprimir)})
            w->show();
        for (int k = 0; k < 3 && !Visible(f->PanelMenu); ++k)
            f->BotRetrocederClick();
        EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Menu)) << c.vista;
        // Ajenos() must come back empty; on failure the message names its first widget.
        EXPECT_TRUE(f->vistas.Ajenos().empty()) << c.vista << ": " << f->vistas.Ajenos().front()->objectName().toStdString();
        EXPECT_TRUE(Visible(f->PanelMenu)) << c.vista;
        EXPECT_EQ(f->PanelSelTit->text(), QString()) << c.vista;
        EXPECT_TRUE(f7->isHidden()) << c.vista;
        f->hide();
    }
}

TEST_F(VistasGrado, VolverDeLaVentanaDeCorteMuestraElGrado)
{
    TForm6 corte;
    // Form6 points at this test's cut-off window and is cleared at the end, since the window goes
    // with the test.
    Form6 = &corte;
    Ofrece(6, 2, 60);
    f->BotMenuGradosClick();
    GradoSel = 6;
    f->BotUniClick();
    const QString titulo = f->PanelSelTit->text();
    for (QWidget *w : {static_cast<QWidget *>(f->BotUni), static_cast<QWidget *>(f->BotCorte)})
        w->show();
    const struct {
        const char *desde;
        void (TForm1::*vista)();
        void (TForm1::*boton)();
        void (TForm6::*cerrar)();
        bool rellena;
    } casos[] = {
        {"double degrees, cut-off", &TForm1::BotDoblesCarMouseUp, &TForm1::BotCorteMouseUp, &TForm6::BotCerrar3Click, true},
        {"universities, weighting", &TForm1::BotUniClick, &TForm1::BotPondeMouseUp, &TForm6::Botcerrar4Click, true},
        {"profile, cut-off", &TForm1::BotSalClick, &TForm1::BotCorteMouseUp, &TForm6::BotCerrar3Click, false},
    };
    // Each case opens a view, then the button that hides the star map and opens the cut-off
    // window, then closes it: from a grid view the degree's title, grid and star map come back,
    // while from the profile the profile stays.
    for (const auto &c : casos) {
        (f.get()->*c.vista)();
        (f.get()->*c.boton)();
        ASSERT_TRUE(f7->isHidden());
        (corte.*c.cerrar)();
        EXPECT_TRUE(corte.isHidden());
        if (c.rellena) {
            EXPECT_EQ(f->PanelSelTit->text(), titulo) << c.desde;
            EXPECT_TRUE(Visible(f->GridNotas)) << c.desde;
            EXPECT_GT(f->GridNotas->rowCount(), 0) << c.desde;
            EXPECT_FALSE(f7->isHidden()) << c.desde << ": the star map is back";
        } else {
            EXPECT_TRUE(Visible(f->RichSalidas)) << c.desde << ": the profile stays";
            EXPECT_FALSE(Visible(f->GridNotas));
        }
    }
    Form6 = nullptr;
}

TEST_F(VistasGrado, ElTituloDelGradoNoQuedaBajoElMapaDeEstrellas)
{
    Ofrece(6, 2, 60);
    f->show();
    const int entero = f->PanelSelTit->contentsRect().width();
    auto visto = [this]() {
        const QRect r = f->PanelSelTit->contentsRect();
        return QRect(f->PanelSelTit->mapToGlobal(r.topLeft()), r.size());
    };
    for (bool arriba : {false, true}) {
        f->BotMenuGradosClick();  // the detail column moves down in the degree browser
        if (arriba)
            f->BotRetrocederClick();  // and back up with the star map still shown
        GradoSel = 6;
        f->BotUniClick();
        ASSERT_TRUE(f7->isVisible());
        // The map overlaps the caption's panel, but the caption's content area is kept clear of
        // it, at least 200 pixels wide and word-wrapped.
        ASSERT_TRUE(QRect(f->PanelSelTit->mapToGlobal(QPoint(0, 0)), f->PanelSelTit->size())
                        .intersects(f7->frameGeometry()))
            << "the star map lies over the caption's panel";
        EXPECT_FALSE(visto().intersects(f7->frameGeometry())) << arriba;
        EXPECT_GE(visto().width(), 200) << arriba;
        EXPECT_TRUE(f->PanelSelTit->wordWrap());
    }
    f->BotCorteMouseUp();  // hides the star map
    // Once BotCorte has hidden the map, the content width is the full one again.
    EXPECT_EQ(f->PanelSelTit->contentsRect().width(), entero)
        << "the whole panel once the map is gone";
    f->hide();
}

TEST_F(VistasGrado, LineasWebDeLasArtes)
{
    AbridorGrabado abridor;
    // Row 0 is a padded web line, row 1 plain text, row 2 an address behind "-".
    f->ListSel->addItems({"  http://www.escuela.es  ", "Escuela de Arte", "-  http://no.es"});
    const struct {
        bool artes;
        int fila;
        QStringList urls;
    } casos[] = {
        {false, 0, {}},
        {true, 1, {}},
        {true, 2, {}},
        {true, 0, {"http://www.escuela.es"}},
    };
    // Only in the music view does a double-click open a web line, trimmed; in the other studies
    // nothing opens, nor do the plain and "-" rows in music.
    for (const auto &c : casos) {
        abridor.g.urls.clear();
        f->vistas.Mostrar(c.artes ? TForm1::Vista::Musica : TForm1::Vista::Otros);
        f->ListSel->setCurrentRow(c.fila);
        f->ListSelDblClick();
        EXPECT_EQ(abridor.g.urls, c.urls) << c.artes << " " << c.fila;
    }
    // Hints show exactly while the list has the hand cursor.
    f->ListSel->setCursor(Qt::PointingHandCursor);
    f->ListSelMouseMove();
    EXPECT_TRUE(AyudaActiva(f->ListSel));
    f->ListSel->setCursor(Qt::ArrowCursor);
    f->ListSelMouseMove();
    EXPECT_FALSE(AyudaActiva(f->ListSel));
}
