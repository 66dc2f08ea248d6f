// The titles catalogue: the five lists of a family, the notes of families 1 and 5, the detail
// panel of each level, the print and the ways out.
#include "lecturas_prueba.h"
#include "avisos.h"
#include "carpeta_prueba.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "datos_cuestionarios.h"
#include "datos.h"
#include "enteros.h"
#include "fp/catalogo.h"
#include "fp/certifica.h"
#include "fp/certifica_lista.h"
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "grados/vistas_grado.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "principal/bienvenida.h"
#include "principal/form5.h"
#include "principal/tform0.h"
#include "pantalla_pequena.h"
#include "soporte.h"
#include "texto.h"

#include <gtest/gtest.h>

#include <array>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

// Only declared here; the definition in the animations test makes GoogleTest print QString values
// as quoted text.
void PrintTo(const QString &s, std::ostream *os);

namespace {

// Visible relative to its own top-level window. It answers for the catalogue's controls even while
// the catalogue window itself has not been shown, as in most tests here.
bool Mostrado(const QWidget *w) { return w->isVisibleTo(w->window()); }

// "fpba": headers of families 1..n, family f with f titles "Básico f.k".
QByteArray FpBasica(int familias)
{
    QByteArray b;
    for (int f = 1; f <= familias; ++f) {
        b += "-Familia " + QByteArray::number(f) + "\r\n";
        // Family f gets f % 3 + 1 titles: two for family 1, one for family 3, three for family 5,
        // three for family 26. FpBasica(26) makes 26 header lines plus 53 title lines, 79 in all,
        // each ended by CR LF.
        for (int k = 1; k <= f % 3 + 1; ++k)
            b += "B\xE1sico " + QByteArray::number(f) + "." + QByteArray::number(k) + "\r\n";
    }
    return b;
}

// The whole program on the small test folder, with the catalogue's source tables filled here.
class Catalogo : public ::testing::Test {
protected:
    // Each test starts from the 26-family fpba. Tests that need another one stop the windows and
    // call Arrancar again.
    void SetUp() override { Arrancar(FpBasica(26)); }
    void Arrancar(const QByteArray &fpba)
    {
        // The test folder is written first, and fpba and asignaba are then overwritten in all four
        // language folders, so every language reads the same catalogue sources.
        const QString prog = dir.ruta(QStringLiteral("prog"));
        EscribirCarpetaPrueba(prog);
        // "asignaba" keeps its block of 26 lines a line of "fpba".
        QByteArray asignaba;
        // For FpBasica(26), its 79 lines give 26 × 79 = 2054 lines of asignaba.
        for (int l = 0; l < 26 * fpba.count('\n'); ++l)
            asignaba += "Asignatura\r\n";
        for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"}) {
            const QString carpeta = prog + QStringLiteral("/rumbora18_19/") + QLatin1String(idioma);
            EscribirFicheroPrueba(carpeta + QStringLiteral("fpba"), fpba);
            EscribirFicheroPrueba(carpeta + QStringLiteral("asignaba"), asignaba);
        }
        ASSERT_TRUE(IniciarVentanas(prog, false));
        // Every test reaches the catalogue through f, so the start must have created FormCat.
        ASSERT_NE(FormCat, nullptr);
        f = FormCat;
        // A welcome window left by the start is hidden so it does not stand over the catalogue in
        // the tests that show it.
        if (Bienvenida)
            Bienvenida->hide();
        // The tables are filled after the start, so these values replace whatever the start loaded
        // into them.
        Tablas();
    }
    void TearDown() override
    {
        // The flags and the printer's test mode are shared by every test in the process, so each
        // one is reset here.
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
        GradoDesdeRejilla = false;
        Impresora::QuitarPrueba();
    }
    // Degrees 1..4 of families 3, 5, 3, 0; grado superior lines 2..4 of families 1, 3, 1 (line 1 a
    // header); grado medio lines 2..5 of families 5, 1, 5, 3.
    void Tablas()
    {
        // With these families, family 3 owns degrees 1 and 3, family 5 owns degree 2, and degree 4
        // has family 0.
        const int gradosFam[] = {3, 5, 3, 0};
        NumGrados = 4;
        for (int d = 1; d <= 4; ++d) {
            (*NombresGrados)[d] = Relleno(QStringLiteral("  Grado %1").arg(d));
            DatosGrados[d][9] = gradosFam[d - 1];
            RamaGrado[d] = d;
        }
        NumTitulosGS = 4;
        (*TitulosGS)[1] = Relleno(QStringLiteral("-Cabecera GS"));
        // Grado superior title 1 is a header of family 0. Titles 2 and 4 fall in family 1 and
        // title 3 in family 3, which gives the Superior lists the list tests expect.
        const int gsFam[] = {0, 1, 3, 1};
        for (int t = 2; t <= 4; ++t)
            (*TitulosGS)[t] = Relleno(QStringLiteral("Superior %1").arg(t));
        for (int t = 1; t <= 4; ++t) {
            DatosTitulosGS[t][24] = gsFam[t - 1];
            // Every other column of the grado superior rows is cleared, so no requirement shows
            // unless a test sets one, as the detail test does with columns 5 and 9.
            for (int j = 1; j <= 25; ++j)
                if (j != 24)
                    DatosTitulosGS[t][j] = 0;
        }
        NumTitulosGM = 5;
        (*TitulosGM)[1] = Relleno(QStringLiteral("-Cabecera GM"));
        // Grado medio titles 2 and 4 go to family 5, title 3 to family 1 and title 5 to family 3.
        const int gmFam[] = {0, 5, 1, 5, 3};
        for (int t = 2; t <= 5; ++t)
            (*TitulosGM)[t] = Relleno(QStringLiteral("Medio %1").arg(t));
        for (int t = 1; t <= 5; ++t)
            DatosTitulosGM[t][4] = gmFam[t - 1];
        // Block starts for the informa lines. No grado superior title lies before 0. Grado medio
        // title 2 lies before 3, titles 3 and 4 lie from 3 on, and title 5 lies from 5 on.
        InicioTitulosBarraGS = 0;
        InicioTitulosBarraGM = 3;
        InicioTitulosExclamGM = 5;
        for (int t = 1; t <= 5; ++t)
            for (int l = 1; l <= 25; ++l) {
                (*AsignaturasGS)[t][l] = Relleno(QStringLiteral("GS %1 l%2").arg(t).arg(l));
                (*AsignaturasGM)[t][l] = Relleno(QStringLiteral("GM %1 l%2").arg(t).arg(l));
            }
        // Each informa line starts with a two-character code, padded with a space for 8. The
        // detail tests expect the 18 lines in the LOMCE block, the 13, 22 and 23 lines for the
        // three grado medio cases, and the two 8 lines for básica.
        const char *informa[] = {"18Lomce uno", "13Medio antiguo", "22Medio barra", "23Medio exclam", " 8Basica uno",
                                 " 8Basica dos", "18Lomce dos"};
        NumTextosInforma = 0;
        // Filled from index 1, which leaves NumTextosInforma at 7.
        for (const char *l : informa)
            TextosInforma[++NumTextosInforma] = QString::fromLatin1(l);
        for (int v = 1; v <= 5; ++v)
            (*RequisitosFP)[v] = Relleno(QStringLiteral("Requisito %1").arg(v));
    }
    // Clicks row r (1-based) of a list.
    static int Y(const ListaDibujada *l, int r) { return (r - 1) * l->AltoElemento() + l->AltoElemento() / 2; }
    void Familia(int n)
    {
        // Selects only row n - 1 and then calls the click handler directly, as a click would.
        // Families count from 1 and rows from 0.
        f->ListFam->SeleccionarSolo(n - 1);
        f->ListFamClick();
    }
    // The detail panel's lines as Filas reads them from ListSel.
    QStringList Detalle() const { return Filas(f->ListSel); }

    CarpetaTemporal dir;
    AvisosGrabados avisos;
    TFormCat *f = nullptr;
};

} // namespace

TEST(CodigosDeFamilia, LetrasYDescripciones)
{
    // Family letters are expected to count from 10 at A, so H is 17 and Q is 26. R, digits, lower
    // case and space all give 0.
    const std::pair<QChar, int> codigos[] = {{'A', 10}, {'Q', 26}, {'H', 17}, {'R', 0}, {'1', 0}, {'a', 0}, {' ', 0}};
    for (const auto &[c, n] : codigos)
        EXPECT_EQ(CodigoFamilia(c), n) << c.toLatin1();

    // Thirty characters is the boundary. A 30-character word alone, or one followed by " y", gives
    // lines split at the space. With one more character and no space, no lines are expected at
    // all, and "a " before 30 characters also gives none.
    const QString treinta(30, QLatin1Char('x'));
    const struct {
        QString texto;
        QStringList lineas;
    } casos[] = {
        {treinta, {treinta}},
        {treinta + QStringLiteral(" y"), {treinta, QStringLiteral("y")}},
        {treinta + QStringLiteral("z"), {}},
        {QStringLiteral("a ") + treinta, {}},
        {QStringLiteral("corta"), {QStringLiteral("corta")}},
        {treinta + QStringLiteral("ab cd ef"), {treinta + QStringLiteral("ab"), QStringLiteral("cd ef")}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(LineasDescripcionCat(c.texto), c.lineas) << c.texto.toStdString();
}

TEST_F(Catalogo, CreacionYEstadoInicial)
{
    // Building the catalogue from the test folder must raise no warning.
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('|').toStdString();
    ASSERT_EQ(f->ListFam->count(), 26);
    EXPECT_EQ(f->ListFam->currentRow(), 0);
    EXPECT_EQ(f->ListFam->AltoElemento(), 30);
    EXPECT_EQ(LineaFamiliaCat[0], 26);
    EXPECT_EQ(LineaFamiliaCat[1], 1);
    EXPECT_EQ(LineaFamiliaCat[2], 4) << "family 1 has two titles";
    for (ListaDibujada *l : {f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5})
        EXPECT_EQ(l->count(), 0) << "empty until a family is clicked";
    EXPECT_EQ(f->BotRetroceder->text(), QStringLiteral("Retroceder"));
    EXPECT_EQ(f->BotImprimir->text(), QStringLiteral("Imprimir"));
    EXPECT_EQ(f->LabelAyu0->text(), QStringLiteral("T578 T442"));
    // The detail panel starts 10 pixels to the right of the family list.
    EXPECT_EQ(f->PanListSel->x(), f->ListFam->x() + f->ListFam->width() + 10);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("T338  IES Prueba"));

    // Shown: the highlighted family shows its lists, and they are what the report prints.
    f->show();
    EXPECT_EQ(f->ListFam->currentRow(), 0);
    // Showing the window alone fills family 1's lists, with no click, because row 0 is already
    // current.
    EXPECT_EQ(Filas(f->ListCat2), QStringList({"Superior 2", "Superior 4", "T181"}));
    EXPECT_EQ(Filas(f->ListCat4), QStringList({"Básico 1.1", "Básico 1.2"}));
    // InformeCatalogo returns the index of the report's last line. Lines are read here from 1, and
    // each title prints after " -".
    const int lineas = f->InformeCatalogo();
    QStringList informe;
    for (int i = 1; i <= lineas; ++i)
        informe << (*ImpLineas)[i].q();
    EXPECT_TRUE(informe.contains(QStringLiteral(" -Superior 2"))) << informe.join('|').toStdString();
    // The hint slides from 300 to 100 and the timer stops.
    EXPECT_EQ(f->LabelAyu0->x(), 300);
    EXPECT_TRUE(f->TimerAyu->isActive());
    // Fifty ticks move the hint 200 pixels, from 300 to 100, while the timer stays on. The 51st
    // tick, with nothing left to move, stops it.
    for (int i = 0; i < 50; ++i)
        f->TimerAyuTimer();
    EXPECT_EQ(f->LabelAyu0->x(), 100);
    EXPECT_TRUE(f->TimerAyu->isActive());
    f->TimerAyuTimer();
    EXPECT_FALSE(f->TimerAyu->isActive());
}

TEST_F(Catalogo, ListasDeUnaFamilia)
{
    // Besides each list's rows, a case gives the source indices kept for the grado superior and
    // grado medio rows; a note's entry is expected to carry index 1.
    struct Caso {
        int familia;
        QStringList grados, gs, gm, basica, certificados;
        QList<int> indiceGS, indiceGM;
    } casos[] = {
        // Family 1: its notes after its two grado superior titles and its one grado medio title.
        {1, {}, {"Superior 2", "Superior 4", "T181"}, {"Medio 3", "T182"}, {"Básico 1.1", "Básico 1.2"},
         {"Certificado 1"}, {2, 4, 1}, {3, 1}},
        // Family 3: two degrees, one title of each FP level.
        {3, {"Grado 1", "Grado 3"}, {"Superior 3"}, {"Medio 5"}, {"Básico 3.1"}, {}, {3}, {5}},
        // Family 5: no grado superior title, the note alone; two grado medio titles.
        {5, {"Grado 2"}, {"T176"}, {"Medio 2", "Medio 4", "T177"}, {"Básico 5.1", "Básico 5.2", "Básico 5.3"}, {}, {1},
         {2, 4, 1}},
        // Family 26, the last: its básica titles run to the end of the file.
        {26, {}, {}, {}, {"Básico 26.1", "Básico 26.2", "Básico 26.3"}, {}, {}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.familia);
        // The panel is shown before each click, so every case proves that the family click hides
        // it.
        f->PanListSel->show();
        Familia(c.familia);
        EXPECT_FALSE(Mostrado(f->PanListSel)) << "a family click hides the panel";
        EXPECT_EQ(NumFamiliaCat, c.familia);
        EXPECT_EQ(Filas(f->ListCat1), c.grados);
        EXPECT_EQ(Filas(f->ListCat2), c.gs);
        EXPECT_EQ(Filas(f->ListCat3), c.gm);
        EXPECT_EQ(Filas(f->ListCat4), c.basica);
        EXPECT_EQ(Filas(f->ListCat5), c.certificados);
        // The indices are 1-based: IndiceGSCat[1] belongs to the list's first row.
        for (int k = 0; k < c.indiceGS.size(); ++k)
            EXPECT_EQ(IndiceGSCat[k + 1], c.indiceGS[k]) << k;
        for (int k = 0; k < c.indiceGM.size(); ++k)
            EXPECT_EQ(IndiceGMCat[k + 1], c.indiceGM[k]) << k;
        // The first entry of a list with entries from its source is selected; a note alone is not.
        const int notas = c.familia == 1 || c.familia == 5 ? 1 : 0;
        // A list's first row is current only when the list has a row from its source. Family 5's
        // grado superior list holds just the note T176: 1 - 1 = 0 rows, so its current row is -1.
        for (ListaDibujada *l : {f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5}) {
            const bool conNota = l == f->ListCat2 || l == f->ListCat3;
            EXPECT_EQ(l->currentRow(), l->count() - (conNota ? notas : 0) > 0 ? 0 : -1);
        }
    }
    // Family 26 is the last one clicked in the loop. Its first básica title sits on the line after
    // its header, and its letter code is Q.
    EXPECT_EQ(IndiceBasCat[1], LineaFamiliaCat[26] + 1);
    EXPECT_EQ(FamiliaCat, QStringLiteral("Q"));
}

TEST_F(Catalogo, NotasInertesYTitulosTrasEllas)
{
    Familia(1);
    // The note at position 3 does nothing; the real title at position 2 shows its own block.
    f->ListCat2MouseUp(5, Y(f->ListCat2, 3));
    EXPECT_FALSE(Mostrado(f->PanListSel));
    f->ListCat2MouseUp(5, Y(f->ListCat2, 2));
    ASSERT_TRUE(Mostrado(f->PanListSel));
    EXPECT_EQ(Detalle().last().trimmed(), QStringLiteral("GS 4 l5")) << "the second title, not the note";
    // The note clicked with the title's detail shown: the title stays highlighted beside its detail.
    const QStringList detalle = Detalle();
    f->ListCat2MouseUp(5, Y(f->ListCat2, 3));
    EXPECT_EQ(f->ListCat2->currentRow(), 1);
    EXPECT_EQ(f->ListCat2->selectedItems().size(), 1);
    EXPECT_TRUE(Mostrado(f->PanListSel));
    EXPECT_EQ(Detalle(), detalle);
    // After closing, row 2 of the grado medio list is family 1's note T182, so no panel opens.
    f->botcerrarClick();
    f->ListCat3MouseUp(5, Y(f->ListCat3, 2));
    EXPECT_FALSE(Mostrado(f->PanListSel));
    Familia(5);
    // Family 5's grado superior list holds only the note T176.
    f->ListCat2MouseUp(5, Y(f->ListCat2, 1));
    EXPECT_FALSE(Mostrado(f->PanListSel)) << "a note alone in its list";
}

TEST_F(Catalogo, RecorridosDejanCadaVistaConSusControles)
{
    // Steps: "f<n>" a family clicked, "s<k>" the first entry of list k clicked (2 grado superior,
    // 3 grado medio), "x" the panel's close button, "o" a click on the background.
    const QList<QWidget *> familia = {f->LabelAyu0, f->LabelFami, f->ListFam,  f->Label1,   f->ListCat1,
                                      f->Label2,    f->ListCat2,  f->Label3,   f->ListCat3, f->Label4,
                                      f->ListCat4,  f->Label5,    f->ListCat5, f->BotRetroceder, f->BotImprimir};
    struct Caso {
        QStringList pasos;
        VistaCat vista;
        QStringList superior, medio;
        QString ultimaDelDetalle;
    } casos[] = {
        {{"f3"}, VistaCat::Familia, {"Superior 3"}, {"Medio 5"}, {}},
        {{"f3", "s2"}, VistaCat::Detalle, {"Superior 3"}, {"Medio 5"}, "GS 3 l5"},
        {{"f3", "s3"}, VistaCat::Detalle, {"Superior 3"}, {"Medio 5"}, "GM 5 l5"},
        {{"f3", "s2", "x"}, VistaCat::Familia, {"Superior 3"}, {"Medio 5"}, {}},
        {{"f3", "s2", "o"}, VistaCat::Familia, {"Superior 3"}, {"Medio 5"}, {}},
        {{"f3", "s2", "f1"}, VistaCat::Familia, {"Superior 2", "Superior 4", "T181"}, {"Medio 3", "T182"}, {}},
        {{"f1", "s2", "s3"}, VistaCat::Detalle, {"Superior 2", "Superior 4", "T181"}, {"Medio 3", "T182"}, "GM 3 l5"},
    };
    f->show();
    // The cases run one after another on the same shown window. Each starts with a family click,
    // which hides any panel the case before left open.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pasos.join(' ').toStdString());
        for (const QString &p : c.pasos) {
            // For x and o the number is 0 and unused; for f and s it is the family or the list.
            const int n = p.mid(1).toInt();
            switch (p[0].toLatin1()) {
            case 'f': Familia(n); break;
            // Any s step other than 2 clicks the first row of the grado medio list.
            case 's': (n == 2 ? f->ListCat2MouseUp(5, Y(f->ListCat2, 1)) : f->ListCat3MouseUp(5, Y(f->ListCat3, 1))); break;
            case 'x': f->botcerrar->click(); break;
            case 'o': f->degradeMapa2Click(); break;
            }
        }
        EXPECT_EQ(f->vistas.Actual(), c.vista);
        for (QWidget *w : familia)
            EXPECT_TRUE(Mostrado(w)) << w->objectName().toStdString() << " stays in every view";
        EXPECT_EQ(Mostrado(f->PanListSel), c.vista == VistaCat::Detalle);
        EXPECT_TRUE(f->vistas.Ajenos().empty());
        EXPECT_EQ(Filas(f->ListCat2), c.superior);
        EXPECT_EQ(Filas(f->ListCat3), c.medio);
        if (!c.ultimaDelDetalle.isEmpty()) {
            EXPECT_EQ(Detalle().last().trimmed(), c.ultimaDelDetalle);
        }
        // On a 600-pixel screen (the window scrolls under a title bar and over its own scroll bar)
        // the way back, the print button and the detail's close button show without scrolling, over
        // no other control (the detail panel opens over the lists).
        for (QWidget *b : {static_cast<QWidget *>(f->BotRetroceder), static_cast<QWidget *>(f->BotImprimir),
                           static_cast<QWidget *>(f->botcerrar)}) {
            if (!Mostrado(b))
                continue;
            EXPECT_LT(pantalla_pequena::EnVentana(b, f).bottom(), pantalla_pequena::BordeVisible(f));
            if (b != f->botcerrar) {
                // degradeMapa2, the control the o step clicks, is the one control allowed to lie
                // under these buttons.
                EXPECT_EQ(pantalla_pequena::Tapados(b, f, {f->degradeMapa2}).join(u'|').toStdString(), "");
            }
        }
    }
    // A grado medio entry's detail opens above its list, leaving the list and its caption in view.
    Familia(3);
    // Family 3's single grado medio title is Medio 5.
    f->ListCat3MouseUp(5, Y(f->ListCat3, 1));
    ASSERT_TRUE(Mostrado(f->PanListSel));
    EXPECT_FALSE(f->PanListSel->geometry().intersects(f->Label3->geometry()));
    EXPECT_FALSE(f->PanListSel->geometry().intersects(f->ListCat3->geometry()));
}

// On a low screen a family's five lists, the certificates the last, show at once from the window's
// top, each under its caption and clear of the next.
TEST_F(Catalogo, EnPantallaBajaLasCincoListasSeVenSinDesplazar)
{
    if (!VentanaDesplazable(f))
        GTEST_SKIP() << "the screen is " << AltoPantalla << " pixels high: no window scrolls";
    f->show();
    pantalla_pequena::VentanaBajaDesplazada(f, false);
    Familia(1);
    // Every list and caption must fit this rectangle from the window's top-left: AnchoJuntoABarra
    // wide and BordeVisible high.
    const QRect visto(QPoint(0, 0), QSize(AnchoJuntoABarra(f), pantalla_pequena::BordeVisible(f)));
    const std::array<QLabel *, 5> rotulos{f->Label1, f->Label2, f->Label3, f->Label4, f->Label5};
    const std::array<ListaDibujada *, 5> listas{f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5};
    for (std::size_t k = 0; k < listas.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_TRUE(Mostrado(listas[k]));
        EXPECT_TRUE(visto.contains(listas[k]->geometry()));
        EXPECT_TRUE(visto.contains(rotulos[k]->geometry()));
        // QRect's bottom is y + height - 1, so bottom + 1 is the first row below the caption: no
        // gap and no overlap.
        EXPECT_EQ(rotulos[k]->geometry().bottom() + 1, listas[k]->y()) << "the caption right over its list";
        EXPECT_GE(listas[k]->height(), 5 * listas[k]->AltoElemento()) << "five rows at least";
        if (k + 1 < listas.size()) {
            // Each list ends above the next list's caption.
            EXPECT_LT(listas[k]->geometry().bottom(), rotulos[k + 1]->y());
        }
    }
}

TEST_F(Catalogo, ClicSinFilaBajoElPunteroNoHaceNada)
{
    // Family 3 has two degrees, one grado superior title and no certificate. Row 3 of list 1, row
    // 2 of list 2 and row 1 of list 5 therefore lie below every row.
    Familia(3);
    f->ListCat1MouseUp(5, Y(f->ListCat1, 3));
    f->ListCat2MouseUp(5, Y(f->ListCat2, 2));
    f->ListCat5MouseUp(5, Y(f->ListCat5, 1));
    EXPECT_FALSE(Mostrado(f->PanListSel));
    // With no current row, the family click keeps family 3 and its lists.
    f->ListFam->setCurrentRow(-1);
    f->ListFamClick();
    EXPECT_EQ(NumFamiliaCat, 3) << "no family selected: nothing changes";
    EXPECT_EQ(Filas(f->ListCat1), (QStringList{"Grado 1", "Grado 3"}));
}

TEST_F(Catalogo, DetalleDeGradoSuperiorYMedio)
{
    // The values 2 and 4 put in title 3's columns 5 and 9 come back as the detail's Requisito 2
    // and Requisito 4 lines.
    DatosTitulosGS[3][5] = 2;
    DatosTitulosGS[3][9] = 4;
    Familia(3);
    f->ListCat2MouseUp(5, Y(f->ListCat2, 1));
    // A heading, the two requirements, two empty lines, a second heading, and then the five lines
    // of title 3's subject block.
    const QStringList gs = {" T277", Relleno("Requisito 2"), Relleno("Requisito 4"), "", "", " T271",
                            Relleno("GS 3 l1"), Relleno("GS 3 l2"), Relleno("GS 3 l3"), Relleno("GS 3 l4"),
                            Relleno("GS 3 l5")};
    EXPECT_EQ(Detalle(), gs);
    EXPECT_EQ(f->PanListSel->y(), f->ListCat2->y() + f->ListCat2->height()) << "below the list";

    // Before the "|" block: the LOMCE lines.
    InicioTitulosBarraGS = 4;
    // With InicioTitulosBarraGS at 4, title 3 now lies before the block start. The detail gains a
    // LOMCE heading followed by the two lines whose informa code is 18.
    f->ListCat2MouseUp(5, Y(f->ListCat2, 1));
    EXPECT_EQ(Detalle().mid(3, 4), (QStringList{"", "      **  T438 LOMCE **", "Lomce uno", "Lomce dos"}));

    // Grado medio: the informa code by block.
    struct Caso {
        int familia, fila;
        QString informa;
        bool bloque;
    } casos[] = {{5, 1, "Medio antiguo", false}, {5, 2, "Medio barra", false}, {3, 1, "Medio exclam", true},
                 {1, 1, "Medio barra", true}};
    // Families 5, 5, 3 and 1 at rows 1, 2, 1 and 1 are grado medio titles 2, 4, 5 and 3. Title 2
    // lies before block start 3, titles 4 and 3 from 3, and title 5 from 5.
    for (const auto &c : casos) {
        // The trace reads family × 10 + row; for example, 52 is family 5's second row.
        SCOPED_TRACE(c.familia * 10 + c.fila);
        Familia(c.familia);
        f->ListCat3MouseUp(5, Y(f->ListCat3, c.fila));
        const QStringList d = Detalle();
        ASSERT_GE(d.size(), 3);
        EXPECT_EQ(d[0], QStringLiteral(" T277"));
        EXPECT_EQ(d[1], c.informa);
        EXPECT_EQ(d[2], QString());
        EXPECT_EQ(d.size(), c.bloque ? 9 : 3) << "family 5 shows no T271 and no block";
        if (c.bloque) {
            EXPECT_EQ(d[3], QStringLiteral(" T271"));
        }
    }
}

TEST_F(Catalogo, DetalleDeBasicaSaltaLineasEnBlanco)
{
    Familia(3);
    // IndiceBasCat[1] is the source line of family 3's first básica title, and it picks the row of
    // AsignaturasBasica that the detail reads.
    const int c = IndiceBasCat[1];
    (*AsignaturasBasica)[c][1] = Relleno(QStringLiteral("Prepara para uno"));
    (*AsignaturasBasica)[c][2] = Relleno(QString());
    (*AsignaturasBasica)[c][3] = Relleno(QStringLiteral("     cinco blancos"));
    (*AsignaturasBasica)[c][4] = QString();  // never loaded
    (*AsignaturasBasica)[c][5] = Relleno(QStringLiteral("    cuatro blancos"));
    f->ListCat4MouseUp(5, Y(f->ListCat4, 1));
    // Of the five subject lines, the detail keeps the first and the fifth with one empty line
    // between them. The line starting with five spaces does not appear.
    EXPECT_EQ(Detalle(), (QStringList{" T277", "Basica uno", "Basica dos", "", " T271", Relleno("Prepara para uno"),
                                      "", Relleno("    cuatro blancos")}));
    EXPECT_EQ(f->PanListSel->y(), f->Label4->y() - f->PanListSel->height() - 2) << "above the list and its caption";
}

TEST_F(Catalogo, DetalleDeCertificado)
{
    const QString treinta = QStringLiteral("Montar y reparar instalaciones");  // 30 characters
    ASSERT_EQ(treinta.size(), 30);
    struct Caso {
        QString detalles;
        QStringList esperado;
    } casos[] = {
        {"E2C350 " + treinta, {"Graduado ESO   Requisito 2   Certificado   ", "350", treinta}},
        {"0  120 " + treinta + " de agua", {"Sin requisitos   ", "120", treinta, "de agua"}},
        {"X  120 " + treinta + "s", {"", "120"}},
    };
    // The test folder's legend: "0Sin requisitos", then "2Requisito 2" .. "9Requisito 9".
    LeyendaCertificados[5] = QStringLiteral("EGraduado ESO");
    LeyendaCertificados[6] = QStringLiteral("CCertificado");
    // Each string has three code characters, three digits and a space before the description:
    // E2C350 gives codes E, 2 and C and the number 350. The X case pairs a code that is not in the
    // legend with a 31-character word. It expects an empty requirements line and no description
    // lines, like the 31-character case of LineasDescripcionCat.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.detalles.toStdString());
        (*DetallesCertificados)[2] = c.detalles;
        Familia(1);
        f->ListCat5MouseUp(5, Y(f->ListCat5, 1));
        // Family 1's only certificate must come from entry 2 of DetallesCertificados, the entry
        // each case overwrites.
        ASSERT_EQ(IndiceCertCat[1], 2);
        // Heading, requirements, heading, number and heading, followed by the description lines.
        QStringList esperado = {" T29", c.esperado[0], " T582", c.esperado[1], " T271"};
        esperado << c.esperado.mid(2);
        EXPECT_EQ(Detalle(), esperado);
        EXPECT_EQ(f->PanListSel->y(), f->Label5->y() - f->PanListSel->height() - 2);
    }
}

TEST_F(Catalogo, DetalleDeGradoDesdeLaVentanaDeGrados)
{
    ASSERT_NE(Form1, nullptr);
    // RamaGrado from Tablas puts degree 3 in branch 3. Two branches are named so that the detail
    // can show it names only degree 3's branch.
    NombresRamas[3] = QStringLiteral("Rama tres");
    NombresRamas[1] = QStringLiteral("Rama uno");
    Familia(3);
    // A degree jumped to in the degrees window is kept there, not shown here; nothing of the degrees
    // window's state changes.
    GradoDesdeRejilla = true;
    CodigoRejilla = 1;
    GradoSel = 7;
    f->ListCat1MouseUp(5, Y(f->ListCat1, 2));
    EXPECT_TRUE(GradoDesdeRejilla);
    EXPECT_EQ(GradoSel, 7);
    ASSERT_TRUE(Mostrado(f->PanListSel));
    // The lines of the degrees window's requirements view, up to its closing advice.
    GradoSel = 3;
    GradoDesdeRejilla = false;
    // The degrees window's own requirements listing for degree 3 fills Listado. That listing, up
    // to the line Texto[731], is what the catalogue's detail must match.
    Form1->BotReqClick();
    QStringList esperado;
    for (int l = 1; Listado[l].q() != Texto[731]; ++l)
        esperado << Listado[l].q();
    EXPECT_EQ(Detalle(), esperado);
    EXPECT_EQ(Detalle(), RequisitosGrado(3));
    EXPECT_EQ(Detalle().value(0), QStringLiteral("-     T277"));
    EXPECT_TRUE(Detalle().contains(QStringLiteral("Rama tres")));
    EXPECT_FALSE(Detalle().contains(QStringLiteral("Rama uno")));
    EXPECT_EQ(Detalle().last(), QStringLiteral("T730"));
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(f->PanListSel->y(), f->ListCat1->y() + f->ListCat1->height());

    f->botcerrarClick();
    EXPECT_FALSE(Mostrado(f->PanListSel));
    // A background click also closes a detail opened from the degrees list.
    f->ListCat1MouseUp(5, Y(f->ListCat1, 1));
    f->degradeMapa2Click();
    EXPECT_FALSE(Mostrado(f->PanListSel));
}

TEST_F(Catalogo, BasicaDeUnaFamiliaSinCabecera)
{
    // The fixture's windows are stopped and rebuilt from a 25-family fpba, so family 26 has no
    // header line.
    TerminarVentanas();
    Arrancar(FpBasica(25));
    EXPECT_EQ(LineaFamiliaCat[0], 25);
    Familia(26);
    EXPECT_EQ(f->ListCat4->count(), 0) << "no header for family 26";
    Familia(25);
    EXPECT_EQ(Filas(f->ListCat4), (QStringList{"Básico 25.1", "Básico 25.2"})) << "the last header runs to the end";
}

TEST_F(Catalogo, InformeDeLaFamiliaLeidoDelPdf)
{
    Familia(3);
    // The first print, prepared with false, is checked only through ImpLineas and the bold lines.
    // The second, prepared with true and a path, is checked through the PDF's text.
    Impresora::PrepararPrueba(false);
    // NumNegritas starts at 9, so reading exactly four bold lines shows the print set the count
    // itself.
    NumNegritas = 9;
    f->BotImprimirMouseUp();
    const int n = f->InformeCatalogo();
    QStringList informe;
    // Report entry 0 holds the title, so this loop starts at 0.
    for (int i = 0; i <= n; ++i)
        informe << (*ImpLineas)[i].q();
    // Family 3 has no certificates: that list and its caption are left out.
    EXPECT_EQ(informe, (QStringList{"T103: familias 3", "", "T299", " -Grado 1", " -Grado 3", "", "T47", " -Superior 3",
                                    "", "T113", " -Medio 5", "", "T263", " -Básico 3.1"}));
    QList<int> negritas;
    for (int i = 1; i <= NumNegritas; ++i)
        negritas << NegritasImp[i];
    // Counted from entry 0, bold entries 2, 6, 9 and 12 are the four captions of the expected
    // report.
    EXPECT_EQ(negritas, (QList<int>{2, 6, 9, 12}));

    const QString pdf = dir.ruta(QStringLiteral("cat.pdf"));
    Impresora::PrepararPrueba(true, pdf);
    f->BotImprimirMouseUp();
    QProcess p;
    // With "-" as the output, pdftotext -layout writes the text to standard output. That output is
    // read once the process ends or EsperaProceso milliseconds pass.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(EsperaProceso);
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *t : {"T103: familias 3", "T299", "-Grado 3", "-Básico 3.1", "IES Prueba"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("T580")));
}

TEST_F(Catalogo, FamiliaElegidaConLasTeclas)
{
    // A family made current with the keys shows its lists, and its report names it.
    const auto estado = [this] {
        // The state is the report followed by each list's rows, with a "|" before each list.
        QStringList e = Informe(f->InformeCatalogo());
        for (ListaDibujada *l : {f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5})
            e << QStringLiteral("|") << Filas(l);
        return e;
    };
    struct Caso {
        Qt::Key tecla;
        int familia;
    } casos[] = {{Qt::Key_Down, 4}, {Qt::Key_Up, 2}, {Qt::Key_End, 26}, {Qt::Key_Home, 1}};
    // Each case first records the target family's state by clicking it. It then returns to family
    // 3 with a detail open, so the key must move from row 2 and also close the panel.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.familia);
        Familia(c.familia);
        const QStringList esperado = estado();
        Familia(3);
        f->ListCat1MouseUp(5, Y(f->ListCat1, 1));
        ASSERT_TRUE(Mostrado(f->PanListSel));
        QKeyEvent tecla(QEvent::KeyPress, c.tecla, Qt::NoModifier);
        // The key goes straight to the family list; no click handler is called.
        QApplication::sendEvent(f->ListFam, &tecla);
        EXPECT_EQ(f->ListFam->currentRow(), c.familia - 1);
        EXPECT_EQ(NumFamiliaCat, c.familia);
        EXPECT_FALSE(Mostrado(f->PanListSel)) << "the panel of the family left";
        EXPECT_EQ(estado(), esperado);
    }
}

TEST_F(Catalogo, ArrastreQueAcabaFueraDeLasFilas)
{
    // Pressed on a family and dragged off the list: the family left highlighted is the one shown
    // and printed.
    f->show();
    Familia(3);
    QWidget *v = f->ListFam->viewport();
    // Mouse events go to the viewport, the widget that receives them in a Qt item view, at x = 20
    // and the given y.
    const auto raton = [v](QEvent::Type tipo, int y, Qt::MouseButtons botones) {
        QMouseEvent e(tipo, QPointF(20, y), v->mapToGlobal(QPointF(20, y)), Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    };
    // Pressed on row 5, moved to row 2, then released 10 pixels above the first row, where no row
    // lies.
    raton(QEvent::MouseButtonPress, Y(f->ListFam, 5), Qt::LeftButton);
    raton(QEvent::MouseMove, Y(f->ListFam, 2), Qt::LeftButton);
    raton(QEvent::MouseButtonRelease, -10, Qt::NoButton);
    ASSERT_EQ(f->ListFam->currentRow(), 1) << "the drag moved the highlight";
    EXPECT_EQ(NumFamiliaCat, 2);
    EXPECT_EQ(Informe(f->InformeCatalogo()).value(0), QStringLiteral("T103: familias 2"));
    // Clicking family 2 directly must give the same básica list that the drag left.
    const QStringList basica = Filas(f->ListCat4);
    Familia(2);
    EXPECT_EQ(Filas(f->ListCat4), basica);
}

TEST_F(Catalogo, RetrocederYCierre)
{
    struct Caso {
        bool asistente, cierre;
        bool guia;
    } casos[] = {{false, false, false}, {true, false, true}, {false, true, false}, {true, true, true}};
    for (const auto &c : casos) {
        // The trace reads asistente × 10 + cierre; for example, 11 is a close with DesdeAsistente
        // set.
        SCOPED_TRACE(c.asistente * 10 + c.cierre);
        // Every top-level window is hidden first, so the checks see only what the way out showed.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        DesdeAsistente = c.asistente;
        f->show();
        if (c.cierre)
            EXPECT_TRUE(f->close());
        else
            f->BotRetrocederMouseUp();
        EXPECT_FALSE(f->isVisible());
        // Both the button and the close lead to the guide when DesdeAsistente is set, and to the
        // main window otherwise.
        EXPECT_EQ(Form5->isVisible(), c.guia);
        EXPECT_EQ(form0->isVisible(), !c.guia);
    }
}

TEST_F(Catalogo, ListasLlenasHastaSeiscientasEntradas)
{
    // Family 3 with 700 básica titles and every one of the 350 degrees.
    QByteArray fpba = "-Familia 1\r\n-Familia 2\r\n-Familia 3\r\n";
    for (int k = 1; k <= 700; ++k)
        fpba += "Titulo " + QByteArray::number(k) + "\r\n";
    fpba += "-Familia 4\r\n";
    TerminarVentanas();
    // With 704 fpba lines, asignaba holds 26 × 704 lines.
    Arrancar(fpba);
    // Set after the start: 350 degrees, every one in family 3, still under the cap.
    NumGrados = 350;
    for (int d = 1; d <= 350; ++d) {
        (*NombresGrados)[d] = Relleno(QStringLiteral("Grado %1").arg(d));
        DatosGrados[d][9] = 3;
    }
    Familia(3);
    EXPECT_EQ(f->ListCat1->count(), 350);
    ASSERT_EQ(f->ListCat4->count(), MaxEntradasCat);
    EXPECT_EQ(IndiceBasCat[MaxEntradasCat], 3 + MaxEntradasCat);
    EXPECT_EQ(f->ListCat4->item(MaxEntradasCat - 1)->text(), QStringLiteral("Titulo 600"));
    // The list is scrolled so that the last row is on screen before its centre is clicked.
    f->ListCat4->scrollToBottom();
    const QRect r = f->ListCat4->visualItemRect(f->ListCat4->item(MaxEntradasCat - 1));
    f->ListCat4MouseUp(5, r.center().y());
    EXPECT_TRUE(Mostrado(f->PanListSel)) << "the last entry opens its panel";
    const int n = f->InformeCatalogo();
    // Four lists print, since family 3 has no certificates. Each adds a blank line and its caption
    // to its entries: 352 + 3 + 3 + 602 = 960 lines with 600 básica entries.
    EXPECT_EQ(n, (2 + 350) + (2 + 1) + (2 + 1) + (2 + MaxEntradasCat)) << "degrees, grado superior, grado medio, básica";
    EXPECT_EQ((*ImpLineas)[n].q(), QStringLiteral(" -Titulo 600"));
}
