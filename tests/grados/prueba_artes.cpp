// The degrees window's artistic education views: opening a branch, its general text, its
// specialties and its places (plastic-arts centres by community and by specialty), their rows in
// print mode, and the shipped arts files.
#include "carpeta_grados.h"
#include "entorno_grados.h"
#include "soporte.h"

#include "avisos.h"
#include "boton_degradado.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "grados/artes.h"
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "grados/form7.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "impresion.h"
#include "lectores.h"
#include "texto.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// Readable QStrings in failure messages.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Rows without their trailing blanks (list lines are stored padded).
QStringList SinBlancos(const QStringList &l)
{
    QStringList r;
    for (const QString &s : l)
        r << QuitarBlancosDerecha(s);
    return r;
}

// Reads every item's text in row order, so an empty widget gives an empty list, which the tests
// compare with QStringList().
QStringList FilasSinBlancos(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return SinBlancos(r);
}

// Both ends are included: Impresas(14, 14) gives exactly one row of the print buffer.
QStringList Impresas(int desde, int hasta)
{
    QStringList r;
    for (int i = desde; i <= hasta; ++i)
        r << (*ImpLineas)[i].q();
    return SinBlancos(r);
}

// A plastic-arts centre line: 1-2 community, 3-24 name, 25-33 telephone, 35-44 codes.
QByteArray CentroPlas(const QByteArray &comunidad, const QByteArray &nombre, const QByteArray &tel,
                      const QByteArray &codigos)
{
    // leftJustified pads without cutting, so each field keeps its columns only while it fits its
    // width. With "01", "Escuela A", "911111111" and "0001020304", the codes start at character 35
    // and read in pairs as 00, 01, 02, 03 and 04, which the map test expects as Especialidad 0 to
    // 4.
    return comunidad.leftJustified(2, ' ') + nombre.leftJustified(22, ' ') + tel.leftJustified(9, ' ') + " " + codigos;
}

// A drama centre line: 1-25 name (with its "-"), 26-34 telephone, 41-47 codes.
QByteArray CentroDrama(const QByteArray &nombre, const QByteArray &tel, const QByteArray &codigos)
{
    // The six blanks fill characters 35-40, so the codes start at 41. With "12a4", the digits 1
    // and 2 pick legends Interpretación and Dirección, and the letter ends the codes before the 4.
    return ("-" + nombre).leftJustified(25, ' ') + tel.leftJustified(9, ' ') + "      " + codigos;
}

QByteArray Plasticas()
{
    // Two presentation lines come before the "f1" marker. With the 17 specialty lines and the 12
    // centre and address lines added below, the file has 32 lines, the count the branch test
    // expects.
    QByteArray b = Lineas({"Artes pl\xE1sticas", "Presentaci\xF3n 2", "f1"});
    // k from 0 to 16 gives the 17 lines "00Especialidad 0" to "16Especialidad 16", the count and
    // two-digit prefixes the shipped-files test also requires after f1.
    for (int k = 0; k <= 16; ++k)
        b += QByteArray::number(k).rightJustified(2, '0') + "Especialidad " + QByteArray::number(k) + "\r\n";
    // The lines alternate centre and address. Each case is a rule the later tests check: "05"
    // padded with blanks gives one code, "0505" gives specialty 5 twice, "ab" is no community, and
    // in "05xx07" the non-numeric pair is skipped.
    b += Lineas({
        CentroPlas("01", "Escuela A", "911111111", "0001020304"),
        "Calle A, Sevilla",
        CentroPlas("01", "Escuela B", "922222222", "05        "),
        // An address that holds digits where a centre has its codes is not a centre.
        "Calle de la escuela B, con un nombre largo 05 06",
        // No telephone: the rows show no "Tel." label.
        CentroPlas("01", "Escuela B2", "", "0506"),
        "Calle B2",
        CentroPlas("02", "Escuela C", "944444444", "0505"),
        "Calle C",
        CentroPlas("ab", "Escuela rota", "955555555", "05"),
        "Calle rota",
        CentroPlas("03", "Escuela D", "966666666", "05xx07"),
        "Calle D",
    });
    return b;
}

QByteArray Musica()
{
    return Lineas({"M\xFAsica", "f1", "Especialidades de m\xFAsica", "- Composici\xF3n", "f2",
                   "01Conservatorio A, Sevilla http://www.a.es", "02http://www.b.es", "Sin comunidad http://www.x.es",
                   "03Sin web", "99Comunidad fuera de la tabla http://www.z.es"});
}

QByteArray Danza()
{
    // The place lines after "f2" are listed as they stand, with no community code read from them.
    return Lineas({"Danza", "f1", "Especialidades de danza", "f2", "Andaluc\xED" "a - CSD - M\xE1laga",
                   "Madrid - CSD - Madrid"});
}

QByteArray Dramatico()
{
    return Lineas({"Arte dram\xE1tico", "f1", "Especialidades de drama", "f2", "Centros:", "* (Arte Dram\xE1tico)",
                   "1Interpretaci\xF3n", "2Direcci\xF3n", "3Escenograf\xED" "a", "4Cuatro", "5Cinco", "6Seis", "7Siete",
                   CentroDrama("Escuela Uno", "910000000", "12a4"), "http://www.uno.es", "otra l\xEDnea",
                   CentroDrama("Escuela Dos", "", "7"), "http://www.dos.es"});
}

// Each test starts from a fresh temporary folder holding the complete set, with the four arts
// files replaced by the fixtures above. The windows are made, and the information button has been
// clicked.
struct Artes : ::testing::Test {
    CarpetaTemporal dir;
    CarpetaGrados carpeta;
    // Records the warnings raised while the test runs. The missing-file test requires at least
    // one, and SetUp prints them if loading failed.
    AvisosGrabados avisos;
    std::unique_ptr<TForm7> f7;
    std::unique_ptr<TForm1> f;

    void SetUp() override
    {
        // Must run first: it builds the shared tables and texts that the window and the files rely
        // on.
        PrepararEntornoGrados();
        // Sets CarpetaDatos and SubcarpetaIdioma, which Escribir builds its paths from, so it has
        // to come before the four Escribir calls.
        carpeta.escribir(dir.ruta());
        Escribir("artesplas", Plasticas());
        Escribir("musica", Musica());
        Escribir("danza", Danza());
        Escribir("dramatico", Dramatico());
        // The windows are made only after every file exists, so any load they do at creation finds
        // the test data.
        CrearVentanasGrados(f7, f);
        // A data error at start-up stops the test here and prints every warning, one per line.
        ASSERT_FALSE(ErrorDatos) << avisos.mensajes().join('\n').toStdString();
        // Community c reads like "03Comunidad 3", padded to 55. The screens show "- Comunidad 3"
        // and the title "Comunidad 3", so the two-digit code is not shown.
        for (int c = 1; c <= 19; ++c)
            Comunidades[c] = Relleno(QStringLiteral("%1Comunidad %2").arg(c, 2, 10, QLatin1Char('0')).arg(c), 55);
        // Clears any report rows counted by an earlier test, so print-mode tests count from a
        // known start.
        NumImpLineas = 0;
        f->botinformacionClick();
    }
    void TearDown() override
    {
        DestruirVentanasGrados(f7, f);
    }

    void Escribir(const char *nombre, const QByteArray &contenido)
    {
        // The same folder that carpeta.escribir pointed the program at, so the branches read these
        // contents.
        QFile fichero(CarpetaDatos + SubcarpetaIdioma + QString::fromLatin1(nombre));
        // A fatal assertion in a helper returns only from the helper, so the test goes on with the
        // file that was there before.
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(contenido);
    }
    // A click on community c of the map.
    void ClicMapa(int c)
    {
        // Fills row 5 across the whole map width with c, so the pointer position given below falls
        // on community c whatever x it uses.
        for (int x = 1; x <= AnchoMapa; ++x)
            ZonaMapa[x][5] = static_cast<std::uint8_t>(c);
        // The move comes first: it makes community c the one under the pointer, and the click then
        // acts on it. The print test shows this by setting ComunidadMapa directly before
        // mapaClick.
        f->mapaMouseMove(10, 5);
        f->mapaClick();
    }
    void ClicEspecialidad(int fila)
    {
        // Choosing the row does not run the click handler here, so the test calls it right after.
        f->ListComunidad->setCurrentRow(fila);
        f->ListComunidadClick();
    }
};

// ---- Opening a branch ----------------------------------------------------------------------------

TEST_F(Artes, CadaBotonAbreSuRamaConSuPresentacion)
{
    // For each branch: its button handler, the view it must show, the global line counter it
    // fills, the expected line count, the index in Texto of its title, and the rows before its
    // "f1" marker.
    struct Caso {
        void (TForm1::*abrir)();
        TForm1::Vista vista;
        int *num;
        int lineas;
        int titulo;
        QStringList presentacion;
    };
    // 32, 10, 6 and 18 are the line counts of the four fixture files. Since Texto[n] reads "T<n>",
    // the title panel must show, for example, "T529" for plastic arts.
    const Caso casos[] = {
        {&TForm1::BotArtesPlasClick, TForm1::Vista::Plasticas, &NumArtesPlas, 32,
         529, {QStringLiteral("Artes pl\u00e1sticas"), QStringLiteral("Presentaci\u00f3n 2")}},
        {&TForm1::BotMusicaClick, TForm1::Vista::Musica, &NumMusica, 10, 530, {QStringLiteral("M\u00fasica")}},
        {&TForm1::BotDanzaClick, TForm1::Vista::Danza, &NumDanza, 6, 531, {QStringLiteral("Danza")}},
        {&TForm1::BotDramaticoClick, TForm1::Vista::Dramatico, &NumDramatico, 18, 532,
         {QStringLiteral("Arte dram\u00e1tico")}},
    };
    for (const Caso &c : casos) {
        // Labels any failure with the title number, so a failure names the branch case that caused
        // it.
        SCOPED_TRACE(c.titulo);
        // Another branch was open: its view goes.
        f->vistas.Mostrar(c.vista == TForm1::Vista::Musica ? TForm1::Vista::Danza : TForm1::Vista::Musica);
        // A non-empty title, so the check below shows that opening a branch empties it.
        f->PanelSelTit->setText(QStringLiteral("antes"));
        (f.get()->*c.abrir)();
        EXPECT_TRUE(f->EnArtes());
        EXPECT_TRUE(f->vistas.Es(c.vista));
        EXPECT_TRUE(f->vistas.Ajenos().empty());
        EXPECT_TRUE(f->detalle.Ajenos().empty());
        EXPECT_EQ(*c.num, c.lineas);
        // The count is kept in the branch's own global and also reported by NumLineasArtes; both
        // must agree.
        EXPECT_EQ(NumLineasArtes(), c.lineas);
        EXPECT_EQ(f->PanelCarSel->text(), Texto[c.titulo]);
        EXPECT_EQ(f->PanelSelTit->text(), QString());
        EXPECT_EQ(FilasSinBlancos(f->ListSel), c.presentacion);
        // The class name in the message tells which kind of control was left hidden.
        for (QWidget *w : std::initializer_list<QWidget *>{f->PanelSel, f->PanelSelTit, f->ListSel, f->BotRetroceder,
                                                           f->BotImprimirN, f->BotArtesEsp, f->BotArtesLug,
                                                           f->BotArtesTit, f->PanelCarSel})
            EXPECT_TRUE(Visible(w)) << w->metaObject()->className();
        EXPECT_FALSE(Visible(f->PanelMenu));
        EXPECT_FALSE(Visible(f->PanelMenu4));
    }
}

TEST_F(Artes, ArtesPlasticasDejaLosOtrosModosDeLaVentana)
{
    // Leaves the window in higher vocational mode and showing the double-degree view, so the click
    // must clear both.
    ModoFPSuperior = true;
    f->vistas.Mostrar(TForm1::Vista::DoblesGrado);
    UltimaEspecialidad = 3;
    f->BotArtesPlasClick();
    EXPECT_FALSE(ModoFPSuperior || f->EnOtros() || f->EnNavegador() || f->EnDobles());
    // 16 is the highest specialty code in the fixture (00 to 16), so opening the branch sets
    // UltimaEspecialidad to the last specialty it loaded.
    EXPECT_EQ(UltimaEspecialidad, 16);
}

TEST_F(Artes, SinMarcaF1TodoElFicheroEsLaPresentacion)
{
    // The file is rewritten after SetUp, and the click shows its new lines, so the branch rereads
    // its file on each button click.
    Escribir("danza", Lineas({"Uno", "Dos", "f2", "Tres"}));
    f->BotDanzaClick();
    // With no "f1", even the "f2" line counts as presentation.
    EXPECT_EQ(FilasSinBlancos(f->ListSel), (QStringList{"Uno", "Dos", "f2", "Tres"}));
    // Neither specialties nor places without their marker.
    f->BotArtesEspClick();
    EXPECT_EQ(FilasSinBlancos(f->ListSel), QStringList());
}

TEST_F(Artes, UnFicheroQueFaltaDejaLaRamaVaciaYAvisa)
{
    // Music loads first, so a branch already loaded is open when dance's file goes missing.
    f->BotMusicaClick();
    ASSERT_GT(NumMusica, 0);
    QFile::remove(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("danza"));
    f->BotDanzaClick();
    EXPECT_EQ(NumDanza, 0);
    EXPECT_EQ(f->ListSel->count(), 0);
    EXPECT_FALSE(avisos.mensajes().isEmpty());
    f->BotArtesLugClick();
    EXPECT_EQ(f->ListSel->count(), 0);
    // Clears the data error that the missing file may have raised, so it does not reach the next
    // test.
    ErrorDatos = false;
}

// ---- General text and specialties ------------------------------------------------------------------

TEST_F(Artes, TextoGeneralYEspecialidadesDeMusicaDanzaYDrama)
{
    struct Caso {
        void (TForm1::*abrir)();
        QStringList especialidades;
    };
    const Caso casos[] = {
        {&TForm1::BotMusicaClick, {QStringLiteral("Especialidades de m\u00fasica"), QStringLiteral("- Composici\u00f3n")}},
        {&TForm1::BotDanzaClick, {QStringLiteral("Especialidades de danza")}},
        {&TForm1::BotDramaticoClick, {QStringLiteral("Especialidades de drama")}},
    };
    for (const Caso &c : casos) {
        (f.get()->*c.abrir)();
        // Saved so that the general-text button can be shown to restore these exact rows.
        const QStringList presentacion = FilasSinBlancos(f->ListSel);
        // Set before each click so that the forbidden cursor afterwards proves the handler set it;
        // these text rows are not clickable.
        f->ListSel->setCursor(Qt::PointingHandCursor);
        f->BotArtesEspClick();
        EXPECT_EQ(FilasSinBlancos(f->ListSel), c.especialidades);
        EXPECT_EQ(f->ListSel->cursor().shape(), Qt::ForbiddenCursor);
        EXPECT_FALSE(Visible(f->ListComunidad));
        f->ListSel->setCursor(Qt::PointingHandCursor);
        f->BotArtesTitClick();
        EXPECT_EQ(FilasSinBlancos(f->ListSel), presentacion);
        EXPECT_EQ(f->ListSel->cursor().shape(), Qt::ForbiddenCursor);
    }
}

TEST_F(Artes, EspecialidadesDeArtesPlasticasEnLaListaDeComunidades)
{
    f->BotArtesPlasClick();
    f->BotArtesEspClick();
    ASSERT_TRUE(Visible(f->ListComunidad));
    const QStringList filas = FilasSinBlancos(f->ListComunidad);
    // One row per specialty, codes 00 to 16. The rows are shown without the code, so
    // "05Especialidad 5" appears as "Especialidad 5".
    ASSERT_EQ(filas.size(), 17);
    EXPECT_EQ(filas.first(), QStringLiteral("Especialidad 0"));
    EXPECT_EQ(filas.last(), QStringLiteral("Especialidad 16"));
    // LeyendaArtes is indexed by specialty code and stored padded, hence the trim.
    EXPECT_EQ(LeyendaArtes[5].q().trimmed(), QStringLiteral("Especialidad 5"));
    // The general text stays in ListSel.
    EXPECT_EQ(FilasSinBlancos(f->ListSel).first(), QStringLiteral("Artes pl\u00e1sticas"));
}

// ---- Plastic arts: centres by specialty ---------------------------------------------------------------

TEST_F(Artes, CentrosDeUnaEspecialidadConSusComunidades)
{
    f->BotArtesPlasClick();
    f->BotArtesEspClick();
    // Rows follow the codes from 00, so row 5 is code 05, and GradoSel takes that code.
    ClicEspecialidad(5);
    EXPECT_EQ(GradoSel, 5);
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("Especialidad 5"));
    // B and B2 share their community's heading; C gives the specialty twice; the centre whose
    // community is not a number and the address holding "05 06" are no centres.
    EXPECT_EQ(FilasSinBlancos(f->ListSel), (QStringList{
                                     "- Comunidad 1",
                                     "   Escuela B  -  Tel. 922222222",
                                     "     Calle de la escuela B, con un nombre largo 05 06",
                                     "",
                                     "   Escuela B2",
                                     "     Calle B2",
                                     "",
                                     "- Comunidad 2",
                                     "   Escuela C  -  Tel. 944444444",
                                     "     Calle C",
                                     "",
                                     "   Escuela C  -  Tel. 944444444",
                                     "     Calle C",
                                     "",
                                     "- Comunidad 3",
                                     "   Escuela D  -  Tel. 966666666",
                                     "     Calle D",
                                     "",
                                 }));
    EXPECT_EQ(f->ListSel->cursor().shape(), Qt::PointingHandCursor);
    // Listado2 holds the shown rows counted from 1: row 1 is the community heading, so row 2 is
    // Escuela B.
    EXPECT_EQ(QuitarBlancosDerecha((*Listado2)[2].q()), QStringLiteral("   Escuela B  -  Tel. 922222222"));
    EXPECT_TRUE(f->TimerSlide->isActive());  // the panel unrolls again
}

TEST_F(Artes, DosClicsRapidosDejanElPanelEntero)
{
    f->BotArtesPlasClick();
    f->BotArtesEspClick();
    // The unrolled height, used as the target the panel must return to.
    const int alto = f->PanelSel->height();
    ASSERT_GT(alto, 100);
    ClicEspecialidad(5);
    // Runs the slide only part way, so the next click lands while the panel is still short.
    for (int k = 0; k < 12; ++k)  // about 350 ms of unrolling
        f->TimerSlideTimer();
    ASSERT_LT(f->PanelSel->height(), alto);
    ClicEspecialidad(7);
    // Runs the slide until it stops, capped at 200 ticks so a timer that never stops cannot hang
    // the test.
    for (int k = 0; k < 200 && f->TimerSlide->isActive(); ++k)
        f->TimerSlideTimer();
    EXPECT_FALSE(f->TimerSlide->isActive());
    EXPECT_GE(f->PanelSel->height(), alto) << "the second click keeps the first one's target";
    // The panel may end slightly above the first target, but by less than 10 pixels.
    EXPECT_LT(f->PanelSel->height(), alto + 10);
}

TEST_F(Artes, UnaEspecialidadSinCentrosSoloVaciaLaLista)
{
    f->BotArtesPlasClick();
    f->BotArtesEspClick();
    // Specialty 7 has one centre (Escuela D), so the list has rows before the next click.
    ClicEspecialidad(7);
    ASSERT_GT(f->ListSel->count(), 0);
    // Set before the click so the test can show the handler leaves the cursor as it was.
    f->ListSel->setCursor(Qt::ForbiddenCursor);
    // No fixture centre carries code 16, so the list is emptied.
    ClicEspecialidad(16);
    EXPECT_EQ(GradoSel, 16);
    EXPECT_EQ(f->ListSel->count(), 0);
    EXPECT_EQ(f->ListSel->cursor().shape(), Qt::ForbiddenCursor);
}

// ---- Plastic arts: the map ------------------------------------------------------------------------------

TEST_F(Artes, LugaresDeArtesPlasticasMuestranElMapa)
{
    f->BotArtesPlasClick();
    f->BotArtesEspClick();
    ClicEspecialidad(5);
    ASSERT_GT(f->ListSel->count(), 0);
    f->BotArtesLugClick();
    // Nothing of the specialty seen before: no centres, no title, until a community is chosen.
    EXPECT_EQ(f->ListSel->count(), 0);
    EXPECT_EQ(f->PanelSelTit->text(), QString());
    EXPECT_TRUE(Visible(f->PanelEstrellas));
    EXPECT_FALSE(Visible(f->ListComunidad));
    EXPECT_FALSE(Visible(f->PanelMenu));
    // Forbidden until a community is chosen, since the empty list has nothing to click.
    EXPECT_EQ(f->ListSel->cursor().shape(), Qt::ForbiddenCursor);
}

TEST_F(Artes, ClicEnElMapaListaLosCentrosDeLaComunidad)
{
    f->BotArtesPlasClick();
    f->BotArtesLugClick();
    // Community 1 holds Escuela A, B and B2. Escuela B's "05" followed by blanks gives a single
    // specialty, and B2, with no telephone, has a heading without "Tel.".
    ClicMapa(1);
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("Comunidad 1"));
    // Five codes give five rows; a single code followed by blanks gives one.
    EXPECT_EQ(FilasSinBlancos(f->ListSel), (QStringList{
                                     "-  Escuela A  -  Tel. 911111111",
                                     "Especialidad 0",
                                     "Especialidad 1",
                                     "Especialidad 2",
                                     "Especialidad 3",
                                     "Especialidad 4",
                                     "     Calle A, Sevilla",
                                     "",
                                     "-  Escuela B  -  Tel. 922222222",
                                     "Especialidad 5",
                                     "     Calle de la escuela B, con un nombre largo 05 06",
                                     "",
                                     "-  Escuela B2",
                                     "Especialidad 5",
                                     "Especialidad 6",
                                     "     Calle B2",
                                     "",
                                 }));
    EXPECT_EQ(f->ListSel->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Visible(f->PanelEstrellas));

    // A code field that is not a number is ignored; a community without centres lists nothing.
    ClicMapa(3);
    EXPECT_EQ(FilasSinBlancos(f->ListSel), (QStringList{"-  Escuela D  -  Tel. 966666666", "Especialidad 5", "Especialidad 7",
                                              "     Calle D", ""}));
    // No fixture centre lies in community 9, yet its name still becomes the title.
    ClicMapa(9);
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("Comunidad 9"));
    EXPECT_EQ(f->ListSel->count(), 0);
}

TEST_F(Artes, CeutaYMelillaListanLaComunidad1)
{
    f->BotArtesPlasClick();
    f->BotArtesLugClick();
    // 19 is the last community code the fixture defines, and a click there selects community 1 and
    // lists its centres.
    ClicMapa(19);
    EXPECT_EQ(ComunidadSel, 1);
    EXPECT_EQ(FilasSinBlancos(f->ListSel).first(), QStringLiteral("-  Escuela A  -  Tel. 911111111"));
}

TEST_F(Artes, ElMapaDeLasUniversidadesNoListaCentrosDeArte)
{
    // After the universities menu, a map click keeps the community list and adds no arts centres.
    f->BotMenuUniClick();
    ClicMapa(2);
    EXPECT_TRUE(Visible(f->ListComunidad));
    EXPECT_EQ(f->ListSel->count(), 0);
}

// ---- Music, dance and drama places ---------------------------------------------------------------------

TEST_F(Artes, LugaresDeMusicaDanzaYDrama)
{
    struct Caso {
        void (TForm1::*abrir)();
        QStringList filas;
    };
    const Caso casos[] = {
        // A web address at character 3 or earlier, no address, and no community give no more rows.
        {&TForm1::BotMusicaClick,
         {"- Comunidad 1", "  Conservatorio A, Sevilla", "http://www.a.es", "- Comunidad 2", "- Comunidad 3"}},
        {&TForm1::BotDanzaClick,
         {QStringLiteral("Andaluc\u00eda - CSD - M\u00e1laga"), QStringLiteral("Madrid - CSD - Madrid")}},
        // Codes "12a4": the letter ends them; a blank telephone gives no "Tel." row.
        {&TForm1::BotDramaticoClick,
         {QStringLiteral("-Escuela Uno              (Arte Dram\u00e1tico)"), QStringLiteral("   Interpretaci\u00f3n"),
          QStringLiteral("   Direcci\u00f3n"), "Tel. 910000000", "http://www.uno.es", "",
          QStringLiteral("-Escuela Dos              (Arte Dram\u00e1tico)"), "   Siete",
          "http://www.dos.es", ""}},
    };
    for (const Caso &c : casos) {
        (f.get()->*c.abrir)();
        // Each branch lists its places from the lines after its "f2" marker.
        f->BotArtesLugClick();
        EXPECT_EQ(FilasSinBlancos(f->ListSel), c.filas);
        EXPECT_EQ(f->ListSel->cursor().shape(), Qt::PointingHandCursor);
        // Listado2 is counted from 1, so its first row matches the first shown row.
        EXPECT_EQ(QuitarBlancosDerecha((*Listado2)[1].q()), c.filas.first());
    }
}

// ---- Print mode ---------------------------------------------------------------------------------------------

TEST_F(Artes, LosLugaresDeDramaSeAnadenAlInforme)
{
    f->BotDramaticoClick();
    const QStringList pantalla = FilasSinBlancos(f->ListSel);
    // Four rows are already in the report, so the drama places must start at row 5.
    NumImpLineas = 4;
    ModoImpresion = true;
    f->BotArtesLugClick();
    // All 10 drama place rows are added after the existing four, so the last one, the closing
    // blank row, is row 14.
    ASSERT_EQ(NumImpLineas, 4 + 10);
    EXPECT_EQ(Impresas(5, 7), (QStringList{QStringLiteral("-Escuela Uno              (Arte Dram\u00e1tico)"),
                                           QStringLiteral("   Interpretaci\u00f3n"), QStringLiteral("   Direcci\u00f3n")}));
    EXPECT_EQ(Impresas(14, 14), QStringList{""});
    // In print mode the rows go only to the report; the screen keeps the presentation.
    EXPECT_EQ(FilasSinBlancos(f->ListSel), pantalla);  // nothing shown
}

TEST_F(Artes, ImprimirLosCentrosDeArtesPlasticasCubreTodasLasComunidades)
{
    f->BotArtesPlasClick();
    f->BotArtesLugClick();
    ClicMapa(3);
    const QStringList pantalla = FilasSinBlancos(f->ListSel);
    NumImpLineas = 2;
    ModoImpresion = true;
    // Community 9 has no centres, yet the report lists every community, so print mode ignores the
    // community clicked.
    ComunidadMapa = 9;
    f->mapaClick();
    EXPECT_EQ(f->PanelSelTit->text(), QString());
    // Rows start at 3 because two were already counted. In print the headings lose their "-" and
    // the blank rows between centres are left out, and Escuela C still lists specialty 5 twice.
    EXPECT_EQ(Impresas(3, NumImpLineas), (QStringList{
                                             "- Comunidad 1",
                                             "  Escuela A  -  Tel. 911111111",
                                             "Especialidad 0",
                                             "Especialidad 1",
                                             "Especialidad 2",
                                             "Especialidad 3",
                                             "Especialidad 4",
                                             "     Calle A, Sevilla",
                                             "  Escuela B  -  Tel. 922222222",
                                             "Especialidad 5",
                                             "     Calle de la escuela B, con un nombre largo 05 06",
                                             "  Escuela B2",
                                             "Especialidad 5",
                                             "Especialidad 6",
                                             "     Calle B2",
                                             "- Comunidad 2",
                                             "  Escuela C  -  Tel. 944444444",
                                             "Especialidad 5",
                                             "Especialidad 5",
                                             "     Calle C",
                                             "- Comunidad 3",
                                             "  Escuela D  -  Tel. 966666666",
                                             "Especialidad 5",
                                             "Especialidad 7",
                                             "     Calle D",
                                         }));
    EXPECT_EQ(FilasSinBlancos(f->ListSel), pantalla);
}

TEST_F(Artes, ElInformeNoPasaDeSuCapacidad)
{
    f->BotDanzaClick();
    // Leaves room for exactly one more row, while dance has two place rows.
    NumImpLineas = MaxLineasImpresion - 1;
    (*ImpLineas)[MaxLineasImpresion] = QStringLiteral("antes");
    ModoImpresion = true;
    f->BotArtesLugClick();
    EXPECT_EQ(NumImpLineas, MaxLineasImpresion);
    // Only the first place row fits; the count stops at MaxLineasImpresion, so the second row is
    // not added.
    EXPECT_EQ(QuitarBlancosDerecha((*ImpLineas)[MaxLineasImpresion].q()), QStringLiteral("Andaluc\u00eda - CSD - M\u00e1laga"));
}

// ---- The way back ----------------------------------------------------------------------------------------------

TEST_F(Artes, RetrocederDesdeElMapaVuelveAlMenu)
{
    f->BotArtesPlasClick();
    f->BotArtesEspClick();
    // Visits specialties and then places, so going back from the map must skip both and reach the
    // menu.
    f->BotArtesLugClick();
    ClicMapa(1);
    f->BotRetrocederClick();
    EXPECT_FALSE(f->EnArtes() || f->EnPlasticas());
    EXPECT_TRUE(Visible(f->PanelMenu));
    for (QWidget *w : std::initializer_list<QWidget *>{f->PanelEstrellas, f->ListComunidad, f->PanelSel,
                                                       f->BotArtesLug, f->BotImprimirN, f->BotRetroceder})
        EXPECT_FALSE(Visible(w));
}

// ---- The shipped files ---------------------------------------------------------------------------------------------

TEST(ArtesDatos, LosFicherosDeArtesTienenSusSecciones)
{
    AvisosGrabados avisos;
    // This test runs without the fixture, so it creates Listado and sets the widths that the
    // loading and listing use itself.
    Listado.crear();
    AnchoListaLarga = 90;
    AnchoLista = 60;
    for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"}) {
        const QString carpeta = CarpetaDatosFuente() + QStringLiteral("/") + QString::fromLatin1(idioma);
        SCOPED_TRACE(idioma);
        int num = 0;
        CargarLista(carpeta + QStringLiteral("artesplas"), *Listado, num, AnchoListaLarga);
        // A marker index above 1 means at least one presentation line comes before "f1".
        const int f1 = LineaMarcaArtes("f1", num);
        ASSERT_GT(f1, 1);
        for (int k = 0; k <= 16; ++k)
            EXPECT_EQ((*Listado)[f1 + 1 + k].q().left(2), QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
        // The 17 specialty lines end at f1 + 17, so the lines after them must be an even number of
        // centre and address lines.
        ASSERT_EQ((num - (f1 + 17)) % 2, 0) << "centre lines come in pairs";
        for (int c = 1; c <= 19; ++c) {
            // Every centre of a community lists with its address and at least one specialty.
            const QStringList filas = FilasCentrosPlasticas(c, num);
            for (int i = 0; i < filas.size(); ++i) {
                if (!filas[i].startsWith(QStringLiteral("-  ")))
                    continue;
                ASSERT_LT(i + 2, filas.size());
                // A heading followed straight by an address row (five blanks) would be a centre
                // with no specialty.
                EXPECT_FALSE(filas[i + 1].startsWith(QStringLiteral("     "))) << filas[i].toStdString();
            }
        }
        int centros = 0;
        // Centre lines sit at every other index from f1 + 18, each with a community code from 01
        // to 19 and an address line that does not start with a digit.
        for (int i = f1 + 18; i < num; i += 2) {
            const QString linea = (*Listado)[i].q();
            bool ok = false;
            const int c = linea.left(2).toInt(&ok);
            EXPECT_TRUE(ok && c >= 1 && c <= 19) << linea.toStdString();
            EXPECT_FALSE((*Listado)[i + 1].q().at(0).isDigit()) << (*Listado)[i + 1].q().toStdString();
            ++centros;
        }
        // count(QString()) counts empty rows; the print listing of all centres must have none.
        EXPECT_EQ(FilasCentrosPlasticasImpresion(num).count(QString()), 0);
        EXPECT_GT(centros, 0);

        for (const char *fichero : {"musica", "danza", "dramatico"}) {
            num = 0;
            CargarLista(carpeta + QString::fromLatin1(fichero), *Listado, num, AnchoListaLarga);
            const int m1 = LineaMarcaArtes("f1", num), m2 = LineaMarcaArtes("f2", num);
            EXPECT_GT(m1, 1) << fichero;
            // Each file needs at least one line between its "f1" and "f2" markers.
            EXPECT_GT(m2, m1 + 1) << fichero;
        }
        num = 0;
        CargarLista(carpeta + QStringLiteral("musica"), *Listado, num, AnchoListaLarga);
        const QStringList musica = FilasLugaresMusica(num);
        // Every place gives its heading, its description and its web address.
        EXPECT_EQ(musica.size(), 3 * (num - LineaMarcaArtes("f2", num)));
        num = 0;
        CargarLista(carpeta + QStringLiteral("dramatico"), *Listado, num, AnchoListaLarga);
        const QStringList drama = FilasLugaresDramatico(num);
        EXPECT_GT(drama.size(), 0);
        // The seven drama legends must all be filled once the drama places are listed.
        for (int k = 1; k <= 7; ++k)
            EXPECT_FALSE(LeyendaArtes[k].q().trimmed().isEmpty()) << k;
    }
    // Loading all four language folders must raise no warning.
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
}

} // namespace
