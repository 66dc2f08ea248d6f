// The studies-versus-jobs charts on small fixtures: the window's readers, the values of the family
// rows, the three charts (rows, scroll positions, geometry and value texts), the growing bar, the
// wheel, painting, the back button and the observatory link.
#include "soporte.h"

#include "abridor.h"
#include "avisos.h"
#include "comun/aplicacion.h"
#include "comun/direcciones.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "fichero.h"
#include "fp/estadisticas.h"
#include "fp/motor_fp.h"
#include "imagen.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

// Chart colours compared exactly against pixels. Verde fills the titles and families bars and the
// comparison's studies bars, Rojo the comparison's jobs bars and a header's name, Amarillo fills
// the value boxes, and Marino is the ink of names and values.
const QColor Verde(0, 128, 0), Rojo(255, 0, 0), Amarillo(255, 255, 0), Marino(0, 0, 128);

// Outlines, tick lines and one-pixel bars are drawn in pure black, so an exact match with
// Qt::black is enough.
bool Negro(const QColor &c) { return c == QColor(Qt::black); }

// Every line, the last included, gets a CRLF ending. An empty element therefore yields an empty
// line, which the readers take as the end of the list.
QByteArray Lineas(const std::vector<QByteArray> &l)
{
    QByteArray b;
    for (const QByteArray &x : l)
        b += x + "\r\n";
    return b;
}

// A "fami_estad.txt" line of two five-character fields.
QByteArray LineaEstad(const QByteArray &estudios, const QByteArray &trabajo)
{
    // leftJustified and rightJustified do not truncate, so a field longer than five characters
    // pushes the jobs field to the right. Example: ("12.5", "3.0") gives "12.5 " + "  3.0".
    return estudios.leftJustified(5, ' ') + trabajo.rightJustified(5, ' ');
}

// 26 families with studies f.0 % and jobs f / 2 %, except the lines given.
QByteArray FamiEstadPrueba(const std::map<int, QByteArray> &cambios = {})
{
    std::vector<QByteArray> l;
    // Default line for family f: f=4 gives studies "4.0" and jobs "2.0". f=19 gives jobs "9.5" and
    // f=12 gives jobs "6.0", values the comparison tests rely on.
    for (int f = 1; f <= 26; ++f) {
        auto c = cambios.find(f);
        // A replacement line is used as given, so a test can feed malformed or non-numeric fields.
        l.push_back(c != cambios.end() ? c->second
                                       : LineaEstad(QByteArray::number(f) + ".0", QByteArray::number(f / 2.0, 'f', 1)));
    }
    return Lineas(l);
}

QByteArray FamiliasPrueba()
{
    // One key character per family, 26 in all, prefixed to the name: family 26 becomes "QFamilia
    // 26".
    static const char claves[] = "123456789ABCDEFGHIJKLMNOPQ";
    std::vector<QByteArray> l;
    for (int f = 1; f <= 26; ++f)
        l.push_back(QByteArray(1, claves[f - 1]) + "Familia " + QByteArray::number(f));
    // The empty line ends the reading, so the "010203grupo" line after it must never be counted.
    // Creation expects 26 family lines.
    l.push_back("");
    l.push_back("010203grupo");
    return Lineas(l);
}

// "fp" of n lines: a header every fifth line ("-F<k>"), titles "t<i>", then the "-!" part.
QByteArray FpPrueba(int n)
{
    std::vector<QByteArray> l;
    // Header numbering: i=1 gives "-F1" and i=6 gives "-F2" (6/5+1). With n=60 there are 12
    // headers and 48 titles, 60 lines before the "-!" part.
    for (int i = 1; i <= n; ++i)
        l.push_back(i % 5 == 1 ? "-F" + QByteArray::number(i / 5 + 1) : "t" + QByteArray::number(i));
    // Lines after "-!" are not part of the titles list, so FpPrueba(60) still yields 60 entries.
    l.push_back("-!Deportivas");
    l.push_back("Vela");
    return Lineas(l);
}

// The same text drawn with the chart's font over `fondo` at (x, y) of the picture: true when every
// pixel of its box agrees.
bool TextoEn(const QImage &img, const QFont &fuente, int x, int y, const QString &texto, const QColor &tinta,
             const QColor &fondo)
{
    // Renders the expected text on a separate canvas exactly the size of its text box, prefilled
    // with `fondo`, and then compares that box pixel for pixel at (x, y) of the chart.
    Lienzo l;
    l.PonerFuente(fuente);
    const int w = l.AnchoTexto(texto), h = l.AltoTexto(texto);
    l.Redimensionar(QSize(w, h), fondo);
    // The font is set again after Redimensionar and before drawing, so the drawn text uses the
    // same font the box was measured with.
    l.PonerFuente(fuente);
    // No pen, so only the glyphs are drawn and the box outline comes from `fondo` alone.
    l.SinPincel();
    l.PonerColorFuente(tinta);
    l.Texto(0, 0, texto);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (img.pixelColor(x + i, y + j) != l.Imagen().pixelColor(i, j))
                return false;
    return true;
}

// Rightmost column of row y, from x0 on, of the colour.
int UltimaColumna(const QImage &img, int x0, int y, const QColor &c)
{
    // Stays -1 when the colour never appears in that row, which makes a failed comparison show
    // clearly.
    int u = -1;
    for (int x = x0; x < img.width(); ++x)
        if (img.pixelColor(x, y) == c)
            u = x;
    return u;
}

// All window state lives in globals, so SetUp resets everything the window reads. This keeps one
// test's data from leaking into the next.
struct Estad : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    std::unique_ptr<TEstadisticas> f;

    void SetUp() override
    {
        // Cleared before each test because the readers set it on damaged or missing files and
        // never clear it themselves.
        ErrorDatos = false;
        AnularTerminacion();
        // A screen height of 768 makes the window 1024x768, as Creacion checks.
        // RuedaEnPantallaBaja lowers it to get a scrollable window.
        AltoPantalla = 768;
        AnchoLista = 60;
        PonerColoresTema();
        // Each interface text becomes "T<n>", so labels can be checked against their text number.
        for (int n = PrimerTexto; n <= UltimoTexto; ++n)
            Texto[n] = QStringLiteral("T%1").arg(n);
        // Data files are looked up under this folder and the "cas/" language subfolder; Crear
        // writes the test files there.
        CarpetaDatos = dir.ruta() + QStringLiteral("/");
        SubcarpetaIdioma = QStringLiteral("cas/");
        // Four groups of 20 place rows. Fila fills these rows to give titles their counts of
        // places.
        for (int g = 1; g <= 4; ++g) {
            NumLugares[g] = 0;
            for (int r = 1; r <= 20; ++r)
                LugTitGS[g][r].limpiar();
        }
        // Per-line tables are cleared up to MaxLineasEstad, so values from a previous test cannot
        // pass for values read now.
        for (int i = 1; i <= MaxLineasEstad; ++i) {
            ListaEstadFP[i].clear();
            FamiliasEstad[i].clear();
            FamiEstad[i].clear();
            PorcentajeEstudios[i] = PorcentajeTrabajo[i] = 0;
            ValorBarra[i] = 0;
        }
        NumListaEstadFP = NumLineasFamiliasEstad = NumLineasFamiEstad = 0;
        BarraSelEstad = 0;
        TituloSelGS = 0;
        FamiliaEstad = 0;
    }
    void TearDown() override
    {
        // The global pointer is cleared before the window is destroyed, so nothing reaches the
        // window through it afterwards.
        Estadisticas = nullptr;
        f.reset();
    }
    void Escribir(const QString &nombre, const QByteArray &b) { dir.escribir(nombre, b); }
    // The three files must exist before construction, because the constructor reads them and
    // reports any missing one (see FicherosQueFaltan).
    void Crear(const QByteArray &fp = FpPrueba(60), const QByteArray &fami = FamiEstadPrueba())
    {
        Escribir(QStringLiteral("cas/fp"), fp);
        Escribir(QStringLiteral("cas/familias"), FamiliasPrueba());
        Escribir(QStringLiteral("fami_estad.txt"), fami);
        f = std::make_unique<TEstadisticas>();
        // The window is reachable through this global, as the code under test expects.
        Estadisticas = f.get();
    }
    static void Fila(int g, int r, std::initializer_list<int> codigos)
    {
        // Raises the group's count of places so row r falls inside it. A test can lower it
        // afterwards to put a row outside the count.
        NumLugares[g] = std::max(NumLugares[g], r);
        auto &fila = LugTitGS[g][r];
        fila.limpiar();
        // Index 0 holds the number of codes and 1..n hold the codes. Example: {2, 3, 2} gives
        // fila[0]=3, fila[1]=2, fila[2]=3, fila[3]=2.
        fila[0] = static_cast<int>(codigos.size());
        int k = 0;
        for (int c : codigos)
            fila[++k] = c;
    }
    const QImage &Grafico1() const { return f->chart1->ImagenActual(); }
    const QImage &Grafico2() const { return f->Chart2->ImagenActual(); }
    QFont Fuente() const { return f->chart1->Canvas().Fuente(); }
    // The charts are filled with the theme's highlight colour, so every "empty" pixel is compared
    // with it.
    QColor Fondo() const { return ColoresTema.ColorResalte; }
    // Ticks of a timer until it stops (at most `tope`); the number of ticks.
    int Animar(void (TEstadisticas::*tic)(), QTimer *t, int tope = 100)
    {
        int n = 0;
        // `tope` bounds the loop, so a timer that never stops cannot hang the test.
        while (t->isActive() && n < tope) {
            (f.get()->*tic)();
            ++n;
        }
        return n;
    }
};

// ---- Readers -----------------------------------------------------------------------------------------

TEST_F(Estad, LectorDeLaListaDeTitulos)
{
    // `familias` is the header number each kept line belongs to: 0 before any header, and it goes
    // up by one at each "-" line.
    struct Caso {
        const char *nombre;
        std::vector<QByteArray> lineas;
        std::vector<const char *> guardadas;
        std::vector<int> familias;
    } casos[] = {
        {"trimmed, -| loses its |, -! ends",
         {"  -Agraria \t", "Paisajismo", "-|Artes Pl\xE1sticas", " Gr\xE1" "fica  ", "-!Deportivas", "Vela"},
         {"-Agraria", "Paisajismo", "-Artes Plásticas", "Gráfica"},
         {1, 1, 2, 2}},
        {"an empty line ends", {"-A", "t1", "", "-B", "t2"}, {"-A", "t1"}, {1, 1}},
        {"a line of blanks ends", {"-A", "t1", "-B", "   ", "t2"}, {"-A", "t1", "-B"}, {1, 1, 2}},
        {"a title before any header", {"t0", "-A", "-B", "t1"}, {"t0", "-A", "-B", "t1"}, {0, 1, 2, 2}},
        {"to the end of the file", {"-A", "|x", "-|"}, {"-A", "|x", "-"}, {1, 1, 2}},
    };
    // The same "fp" file is rewritten for every case, so each reading sees only that case's lines.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = dir.escribir(QStringLiteral("fp"), Lineas(c.lineas));
        LeerListaFamilias(ruta);
        ASSERT_EQ(NumListaEstadFP, static_cast<int>(c.guardadas.size()));
        // Lists are 1-based, so entry i is compared with element i-1 of the expected vectors.
        for (int i = 1; i <= NumListaEstadFP; ++i) {
            EXPECT_EQ(ListaEstadFP[i], QString::fromUtf8(c.guardadas[i - 1])) << i;
            EXPECT_EQ(FamiliaDeLineaEstad[i], c.familias[i - 1]) << i;
        }
    }
    // None of these cases is an error: ending early on an empty line, a blank line or "-!" is not
    // reported.
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    EXPECT_FALSE(ErrorDatos);
}

TEST_F(Estad, LectoresDeDoscientasLineas)
{
    // 200 lines are kept; a longer file is reported once with the readers' message.
    struct Caso {
        int lineas;
        bool fin;  // a "-!" line after them
        int avisos;
    } casos[] = {{200, false, 0}, {200, true, 0}, {201, false, 1}, {250, true, 1}};
    // Cases of 200 and 250 lines, with and without a closing "-!" line, around the 200-line limit.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lineas);
        // Messages and ErrorDatos accumulate over calls, so both are reset for each case.
        avisos.g.mensajes.clear();
        ErrorDatos = false;
        std::vector<QByteArray> l;
        for (int i = 1; i <= c.lineas; ++i)
            l.push_back((i % 10 == 1 ? "-f" : "t") + QByteArray::number(i));
        if (c.fin)
            l.push_back("-!fin");
        const QString ruta = dir.escribir(QStringLiteral("largo"), Lineas(l));
        LeerListaFamilias(ruta);
        // Whatever the length, only the first 200 lines are kept.
        EXPECT_EQ(NumListaEstadFP, 200);
        EXPECT_EQ(ListaEstadFP[200], "t200");
        EXPECT_EQ(FamiliaDeLineaEstad[200], 20);
        int n = 0;
        TablaEstad tabla;
        LeerLineasEstad(ruta, tabla, n);
        EXPECT_EQ(n, 200);
        EXPECT_EQ(tabla[200], "t200");
        // "-!" ends only the titles list; both readers may find the file too long, and it is named once.
        const int largo = c.lineas + (c.fin ? 1 : 0) > 200 ? 1 : 0;
        ASSERT_EQ(avisos.mensajes().size(), c.avisos + largo > 0 ? 1 : 0);
        for (const QString &m : avisos.mensajes())
            EXPECT_EQ(m, TextoFaltanFicheros(ruta));
        EXPECT_EQ(ErrorDatos, c.avisos + largo > 0);
    }
}

TEST_F(Estad, LectorDeLineasParaEnLaLineaVacia)
{
    // n starts at 7 and slot 3 is preset, to show that the reader replaces the count and leaves
    // slots past it untouched.
    int n = 7;
    TablaEstad tabla;
    tabla[3] = QStringLiteral("antes");
    // Leading and trailing blanks are trimmed; the empty third line stops the reading before
    // "3Otra".
    LeerLineasEstad(dir.escribir(QStringLiteral("f"), Lineas({" 1Agraria ", "2Comercio", "", "3Otra"})), tabla, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(tabla[1], "1Agraria");
    EXPECT_EQ(tabla[2], "2Comercio");
    EXPECT_EQ(tabla[3], "antes") << "lines after the count stay as they were";
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(Estad, FicherosQueFaltan)
{
    // Each missing file is reported, the creation goes on with the next one.
    Escribir(QStringLiteral("cas/familias"), FamiliasPrueba());
    // A preset count shows that a missing "fp" file does not reset the list count.
    NumListaEstadFP = 5;
    f = std::make_unique<TEstadisticas>();
    // The order of the messages follows the reading order: first "cas/fp", then "fami_estad.txt".
    const QStringList esperados = {TextoFaltanFicheros(CarpetaDatos + QStringLiteral("cas/fp")),
                                   TextoFaltanFicheros(CarpetaDatos + QStringLiteral("fami_estad.txt"))};
    EXPECT_EQ(avisos.mensajes(), esperados);
    EXPECT_TRUE(ErrorDatos);
    EXPECT_EQ(NumListaEstadFP, 5) << "count left as it was";
    // The families file was written, so its 26 lines are read even though the other files are
    // missing.
    EXPECT_EQ(NumLineasFamiliasEstad, 26);
    EXPECT_EQ(NumFamiEstad, 26);
    EXPECT_EQ(f->LabelVerde->text(), "T400");
}

TEST(EstadPorcentajes, DecimalesConPunto)
{
    // `ok` says whether the text is accepted and `valor` is the value expected then.
    struct Caso {
        const char *texto;
        bool ok;
        double valor;
    } casos[] = {{"5.3", true, 5.3},  {"13.25", true, 13.25}, {"0", true, 0},     {"1,5", false, 0},
                 {"abc", false, 0},   {"", false, 0},         {"nan", false, 0},  {"inf", false, 0},
                 {"1.2.3", false, 0}, {"12.", true, 12},      {"100", true, 100}, {"100.5", false, 0},
                 {"-0.5", false, 0},  {"9e99", false, 0}};
    for (const Caso &c : casos) {
        // The -7 sentinel checks that a rejected text leaves the output untouched.
        double v = -7;
        EXPECT_EQ(LeerPorcentajeEstad(QString::fromLatin1(c.texto), v), c.ok) << c.texto;
        EXPECT_EQ(v, c.ok ? c.valor : -7) << c.texto;
    }
}

// ---- Creation ------------------------------------------------------------------------------------------

TEST_F(Estad, Creacion)
{
    // Default fixtures: 60 titles and 26 families, with no damaged line.
    Crear();
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    // The window title joins text 338 and Centro with two spaces.
    EXPECT_EQ(f->windowTitle(), Texto[338] + QStringLiteral("  ") + Centro) << "the title a student sees";
    EXPECT_EQ(f->size(), QSize(1024, 768));
    EXPECT_EQ(f->PanelEst1->pos(), QPoint(96, 72));
    EXPECT_EQ(f->PanelEst2->pos(), QPoint(72, 72));
    EXPECT_EQ(f->chart1->size(), QSize(785, 500));
    EXPECT_EQ(f->Chart2->size(), QSize(707, 520));
    EXPECT_EQ(Grafico1().size(), QSize(785, 500));
    // Before any chart is chosen, chart1's picture holds only its background.
    EXPECT_EQ(Grafico1().pixelColor(400, 300), Fondo()) << "chart1 filled with its background";
    EXPECT_EQ(f->ButtonRetroEsta->text(), "T82");
    EXPECT_EQ(f->LabelExplica3->text(), "T233");
    EXPECT_EQ(f->LabelExplica1->text(), "T234 T235");
    EXPECT_EQ(f->LabelExplica2->text(), "T236 T237");
    EXPECT_EQ(f->LabelInfo2->text(), "T43");
    EXPECT_EQ(f->LabelRojo->text(), "T401");
    EXPECT_EQ(PuntosDeFuente(f->LabelExplica1->font()), 9);
    EXPECT_EQ(PuntosDeFuente(f->LabelRojo->font()), 10);
    EXPECT_EQ(ColorFondoDe(f->PanelEst2), ColoresTema.ColorResalte);
    EXPECT_EQ(f->Timer1->interval(), 200);
    EXPECT_EQ(f->Timer2->interval(), 100);
    // Both timers stay idle until a chart is chosen.
    EXPECT_FALSE(f->Timer1->isActive() || f->Timer2->isActive());
    EXPECT_FALSE(ModoFamiliasEstad);
    EXPECT_EQ(NumListaEstadFP, 60);
    EXPECT_EQ(FamiliasEstad[26], "QFamilia 26");
    EXPECT_EQ(NumFamiEstad, 26);
    // The legend beside the comparison chart, inside its panel.
    for (QWidget *w : {static_cast<QWidget *>(f->LabelVerde), static_cast<QWidget *>(f->LabelRojo),
                       static_cast<QWidget *>(f->LabelExplica1)})
        EXPECT_TRUE(f->PanelEst2->rect().contains(w->geometry())) << w->geometry().x();
}

// ---- Values of the family rows -----------------------------------------------------------------------

TEST_F(Estad, ValoresDeLasFamilias)
{
    // Lengths round halves to even.
    Crear(FpPrueba(60), FamiEstadPrueba({{1, LineaEstad("2.25", "0.25")}, {2, LineaEstad("0.25", "2.25")},
                                         {3, LineaEstad(" 7.5", "0.0")}, {4, LineaEstad("x.5", "1.0")},
                                         {5, LineaEstad("3.0", "1,2")}}));
    // A family line without two readable percentages: the window's creation reports the file as damaged
    // (the user may still go on and open the charts).
    EXPECT_EQ(avisos.mensajes(), QStringList{TextoFaltanFicheros(CarpetaDatos + QStringLiteral("fami_estad.txt"))});
    // The damaged lines are reported once, at creation; the flag and messages are then cleared so
    // the chart messages can be counted on their own.
    EXPECT_TRUE(ErrorDatos);
    ErrorDatos = false;
    avisos.g.mensajes.clear();
    // Preset values for rows 4 and 5, whose lines hold "x.5" studies and "1,2" jobs, to show that
    // unreadable values keep what was there.
    ValorBarra[4] = 77;
    PorcentajeEstudios[4] = 7.7;
    PorcentajeTrabajo[5] = 9.9;
    FamiliaEstad = 1;
    // The families chart reads only the studies percentages and sets each bar to ten times the
    // value, rounded half to even. Example: 2.25 gives 22.5, which becomes 22; 0.25 gives 2.5,
    // which becomes 2; 7.5 gives 75.
    f->labelEstad3Click();
    EXPECT_EQ(ValorBarra[1], 22);
    EXPECT_EQ(ValorBarra[2], 2);
    EXPECT_EQ(ValorBarra[3], 75);
    EXPECT_EQ(PorcentajeTextoEstad[3], "7.5") << "characters 1-5 without blanks";
    EXPECT_EQ(ValorBarra[4], 77) << "a value that is not a number keeps the previous one";
    EXPECT_EQ(PorcentajeEstudios[4], 7.7);
    // Only row 4's studies value is unreadable here; row 5's "3.0" is read.
    EXPECT_EQ(avisos.mensajes(), QStringList{"problema decimales"});

    avisos.g.mensajes.clear();
    // The comparison chart reads both fields of each line, so both unreadable values are reported:
    // row 4's studies and row 5's jobs.
    f->labelEstad4Click();
    EXPECT_EQ(PorcentajeEstudios[1], 2.25);
    EXPECT_EQ(PorcentajeTrabajo[1], 0.25);
    EXPECT_EQ(PorcentajeTrabajo[5], 9.9) << "jobs value with a comma kept";
    EXPECT_EQ(PorcentajeEstudios[5], 3.0);
    EXPECT_EQ(avisos.mensajes(), QStringList({"problema decimales", "problema decimales"}))
        << "one message per value that is not a number";
}

// ---- Titles chart ------------------------------------------------------------------------------------

TEST_F(Estad, GraficoDeTitulosCuentaLosLugares)
{
    Crear();
    // Title 2 is counted twice in one row and title 3 once. Group 2 adds one more place for title
    // 3, so both reach 2.
    Fila(1, 1, {2, 3, 2});
    Fila(2, 4, {3});
    // Codes 61 and 250 lie above the 60-entry list, and 0 and -4 below it; only title 7 is
    // counted.
    Fila(3, 1, {7, 61, 250, 0, -4});
    Fila(4, 2, {2});
    NumLugares[4] = 1;  // row 2 of group 4 lies past the group's places
    TituloSelGS = 7;
    f->labelEstad1Click();
    EXPECT_EQ(ValorBarra[2], 2) << "a place past the group's count is not counted";
    EXPECT_EQ(ValorBarra[3], 2);
    EXPECT_EQ(ValorBarra[7], 1);
    EXPECT_EQ(ValorBarra[61], 0) << "a code above the list's count is not counted";
    EXPECT_EQ(ValorBarra[4], 0);
    EXPECT_FALSE(ModoFamiliasEstad || ModoComparativa);
    // The titles chart puts the end of each name at x 450; the families chart uses 350.
    EXPECT_EQ(OrigenBarras, 450);
    EXPECT_FALSE(f->PanelEst1->isHidden());
    EXPECT_TRUE(f->PanelEst2->isHidden());
    EXPECT_EQ(f->LabelEst1->text(), "T228");
    EXPECT_EQ(f->LabelEst2->text(), "T325: t7");
    EXPECT_EQ(FilaSelEstad, 7);
    // Opening a chart starts its growing-bar timer with the length at 0.
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(LargoAnimado, 0);
    EXPECT_TRUE(Grafico1Activo && !Grafico2Activo);
    EXPECT_EQ(NombresGrafico[6], "-F2");
}

TEST_F(Estad, TituloFueraDeLaListaMuestraElDosSinCambiarLaSeleccion)
{
    // The chart shows title 2 for a title it does not list; the grado superior window's title stays.
    Crear();
    // Titles outside 1..60 (61, 62, 0) are drawn as title 2; titles inside the list are drawn as
    // themselves.
    const struct {
        int titulo, fila;
    } casos[] = {{61, 2}, {62, 2}, {0, 2}, {60, 60}, {7, 7}, {1, 1}};
    for (const auto &c : casos) {
        TituloSelGS = c.titulo;
        f->labelEstad1Click();
        EXPECT_EQ(TituloSelGS, c.titulo);
        EXPECT_EQ(FilaSelEstad, c.fila) << c.titulo;
        EXPECT_EQ(f->LabelEst2->text(), QStringLiteral("T325: ") + ListaEstadFP[c.fila]) << c.titulo;
        // The scroll position plus the screen row minus one gives the list row, so the shown row
        // is the one actually drawn.
        EXPECT_EQ(f->ScrollBar1->value() + BarraSelEstad - 1, c.fila) << c.titulo;
    }
}

TEST(EstadIconos, CabecerasTrasLasVeintiseisFamiliasLlevanElDeArtes)
{
    // Drawn in chart order: family 26, then the artistic headings 27..29, which must not borrow the
    // icon drawn before them.
    const struct {
        // Each family's expected icon: families 27..29 get the same icon as family 5 and family
        // 30, not family 26's.
        int familia, icono;
    } casos[] = {{1, 31}, {5, 9}, {26, 42}, {27, 9}, {28, 9}, {29, 9}, {4, 32}, {30, 9}};
    for (const auto &c : casos)
        EXPECT_EQ(IconoFilaEstad(c.familia), c.icono) << c.familia;
}

TEST_F(Estad, LaFilaElegidaSeVeEnCadaExtremo)
{
    // Position = selected row - 8, within 1 .. count - 14; the selected row is among the 15 drawn.
    Crear();
    // With 60 rows and 15 on screen, the scroll maximum is 60-14=46. Example: title 30 gives
    // position 30-8=22 and screen row 30-22+1=9; title 55 gives 47, clamped to 46, so screen row
    // 10; title 60 gives screen row 15.
    struct Caso {
        int titulo, posicion, barra;
    } casos[] = {{2, 1, 2}, {9, 1, 9}, {10, 2, 9}, {30, 22, 9}, {54, 46, 9}, {55, 46, 10}, {60, 46, 15}};
    for (const Caso &c : casos) {
        TituloSelGS = c.titulo;
        f->labelEstad1Click();
        EXPECT_EQ(f->ScrollBar1->maximum(), 46);
        EXPECT_EQ(f->ScrollBar1->value(), c.posicion) << c.titulo;
        EXPECT_EQ(BarraSelEstad, c.barra) << c.titulo;
        // Rows are 30 pixels apart, so the growing bar's top is 30 times its screen row.
        EXPECT_EQ(BarraAnimada.arriba, 30 * c.barra) << c.titulo;
    }
    // The family chart: position family - 8 within 1 .. 12.
    for (const Caso &c : {Caso{1, 1, 1}, Caso{20, 12, 9}, Caso{26, 12, 15}}) {
        FamiliaEstad = c.titulo;
        f->labelEstad3Click();
        EXPECT_EQ(f->ScrollBar1->maximum(), 12);
        EXPECT_EQ(f->ScrollBar1->value(), c.posicion) << c.titulo;
        EXPECT_EQ(BarraSelEstad, c.barra) << c.titulo;
    }
}

TEST_F(Estad, ListaMasCortaQueUnaVista)
{
    // Rows of an earlier family chart must not show past the end of a short titles list.
    Crear(FpPrueba(6));
    // A family chart drawn first fills all 15 rows; the titles chart that follows must not leave
    // those rows below row 6.
    FamiliaEstad = 3;
    f->labelEstad3Click();
    TituloSelGS = 5;
    f->labelEstad1Click();
    // Six rows fit in one view, so the scroll bar has a single position.
    EXPECT_EQ(f->ScrollBar1->minimum(), 1);
    EXPECT_EQ(f->ScrollBar1->maximum(), 1);
    EXPECT_EQ(f->ScrollBar1->value(), 1);
    EXPECT_EQ(BarraSelEstad, 5);
    const QImage &img = Grafico1();
    EXPECT_TRUE(Negro(img.pixelColor(460, 30 * 6 + 5))) << "row 6 drawn";
    // Rows start at 30 times their number, so everything from y 200 down must be background.
    for (int y = 30 * 7 - 10; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(img.pixelColor(x, y), Fondo()) << "nothing past the list at " << x << "," << y;
}

TEST_F(Estad, FilasDelGraficoDeTitulos)
{
    // Row k: name ending at 450, green bar from 460 to 450 + round((v + 40) / 3.4), tick line,
    // yellow box and the value; a title taught nowhere gets a 2-pixel bar and "----".
    Crear();
    // Title 3 is placed in 40 rows and title 4 in one; title 2 is in none.
    for (int r = 1; r <= 40; ++r)
        Fila(1, r, {3});
    Fila(2, 1, {4});
    TituloSelGS = 3;
    f->labelEstad1Click();
    const QImage &img = Grafico1();
    struct Caso {
        int fila;  // row on screen (position 1)
        int valor;
        QString texto;
    } casos[] = {{3, 40, "40"}, {4, 1, "1"}, {2, 0, "----"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fila);
        // Value to bar end. Example: v=40 gives 80/3.4=23.5, rounded to 24, so the end is at 474.
        // v=1 gives 41/3.4, rounded to 12, so 462. v=0 also gives 462: the bar covers only x 460
        // and 461.
        const int y = 30 * c.fila, e = 450 + static_cast<int>(std::nearbyint((c.valor + 40) / 3.4));
        EXPECT_TRUE(Negro(img.pixelColor(460, y + 5)));
        EXPECT_TRUE(Negro(img.pixelColor(e - 1, y + 5))) << "the bar ends at " << e - 1;
        // A bar two pixels long is all outline, so the green fill is checked only on longer bars.
        if (e - 460 > 2) {
            EXPECT_EQ(img.pixelColor(e - 2, y + 5), Verde);
        }
        EXPECT_EQ(img.pixelColor(e, y + 5), Fondo());
        EXPECT_TRUE(Negro(img.pixelColor(e + 5, y + 10))) << "tick line";
        // The value box runs from e+15 to e+64 (50 pixels) and 20 pixels down from y+1. Its yellow
        // fill starts at e+17.
        EXPECT_TRUE(Negro(img.pixelColor(e + 15, y + 5))) << "box";
        EXPECT_TRUE(Negro(img.pixelColor(e + 64, y + 5)));
        EXPECT_EQ(img.pixelColor(e + 65, y + 5), Fondo());
        EXPECT_EQ(img.pixelColor(e + 17, y + 1), Amarillo);
        EXPECT_EQ(img.pixelColor(e + 17, y + 20), Fondo()) << "20 pixels high";
        // Titles-chart values are drawn at e+21; a title with no places shows "----" instead of 0.
        EXPECT_TRUE(TextoEn(img, Fuente(), e + 21, y + 2, c.texto, Marino, Amarillo));
        const QString nombre = QStringLiteral("t%1").arg(c.fila);
        const int w = f->chart1->Canvas().AnchoTexto(nombre);
        // Names are right-aligned so they end at x 450, the titles chart's origin.
        EXPECT_TRUE(TextoEn(img, Fuente(), 450 - w, y + 2, nombre, Marino, Fondo())) << "name ends at 450";
    }
    // The header row: its name in red.
    const int w = f->chart1->Canvas().AnchoTexto(QStringLiteral("-F1"));
    EXPECT_TRUE(TextoEn(img, Fuente(), 450 - w, 32, QStringLiteral("-F1"), Rojo, Fondo()));
}

// ---- Family and comparison charts ------------------------------------------------------------------

TEST_F(Estad, FilaDelGraficoDeFamilias)
{
    // Family 4 is given studies 12.5, so its bar is 125 pixels long.
    Crear(FpPrueba(60), FamiEstadPrueba({{4, LineaEstad("12.5", "3.0")}}));
    // Family 4 minus 8 clamps to position 1, so family 4 is on screen row 4, at y 120.
    FamiliaEstad = 4;
    f->labelEstad3Click();
    EXPECT_TRUE(ModoFamiliasEstad);
    EXPECT_EQ(OrigenBarras, 350);
    EXPECT_EQ(f->LabelEst1->text(), "T231");
    EXPECT_EQ(f->LabelEst2->text(), "T583: Familia 4");
    EXPECT_EQ(NombresGrafico[4], "Familia 4");
    // Family 4 in row 4: bar to 350 + 125 + 11, the file's text and "%".
    const QImage &img = Grafico1();
    // The bar end is 350 + 125 + 11 = 486, and its fill ends two pixels before it, at 484.
    const int y = 120, e = 350 + 125 + 11;
    EXPECT_EQ(UltimaColumna(img, 360, y + 5, Verde), e - 2);
    // The families chart draws the file's own text plus "%" at e+18, three pixels left of the
    // titles chart's value position.
    EXPECT_TRUE(TextoEn(img, Fuente(), e + 18, y + 2, QStringLiteral("12.5%"), Marino, Amarillo));
    const int w = f->chart1->Canvas().AnchoTexto(QStringLiteral("Familia 4"));
    EXPECT_TRUE(TextoEn(img, Fuente(), 350 - w, y + 2, QStringLiteral("Familia 4"), Marino, Fondo()));
}

TEST_F(Estad, GraficoComparativo)
{
    // Family 20 is given studies 2.25 and jobs 0.0 for the comparison.
    Crear(FpPrueba(60), FamiEstadPrueba({{20, LineaEstad("2.25", "0.0")}}));
    FamiliaEstad = 20;
    f->labelEstad4Click();
    EXPECT_TRUE(ModoComparativa);
    EXPECT_FALSE(ModoFamiliasEstad);
    EXPECT_TRUE(f->PanelEst1->isHidden());
    EXPECT_FALSE(f->PanelEst2->isHidden());
    EXPECT_EQ(f->LabelEst1->text(), "T232");
    // The comparison shows ten rows, so the maximum is 26-9=17. Family 20 sits at position 15 and
    // screen row 6 (20-15+1).
    EXPECT_EQ(f->ScrollBar2->maximum(), 17);
    EXPECT_EQ(f->ScrollBar2->value(), 15);
    EXPECT_EQ(BarraSelEstad, 6);
    EXPECT_TRUE(Grafico2Activo && !Grafico1Activo);
    EXPECT_TRUE(f->Timer2->isActive());
    const QImage &img = Grafico2();
    // Row 6: studies 2.25 -> 22 pixels (halves to even), jobs 0 -> a 1-pixel bar and "0.0%".
    const int y = 50 * 6 - 20;
    // Studies 2.25 gives 22 pixels (22.5 halves to even), so x1 is 433. Jobs 0 gives x2 = 411.
    const int x1 = 400 + 22 + 11, x2 = 400 + 0 + 11;
    EXPECT_EQ(UltimaColumna(img, 410, y - 5, Verde), x1 - 2);
    EXPECT_TRUE(Negro(img.pixelColor(410, y + 15)));
    // A zero value still draws a one-pixel black bar at x 410.
    EXPECT_EQ(img.pixelColor(411, y + 15), Fondo()) << "jobs bar one pixel wide";
    EXPECT_TRUE(TextoEn(img, Fuente(), x2 + 18, y + 12, QStringLiteral("0.0%"), Marino, Amarillo));
    EXPECT_TRUE(TextoEn(img, Fuente(), x1 + 18, y - 8, QStringLiteral("2.25%"), Marino, Amarillo));
    // The growing bar is the selected row's jobs bar: it ends at x2 and its top is at y+10.
    EXPECT_EQ(BarraAnimada.fin, x2);
    EXPECT_EQ(BarraAnimada.arriba, y + 10);
    EXPECT_EQ(BarraAnimada.valor, 0);
    // Row 5 (family 19): jobs 9.5 -> red bar to 400 + 95 + 11.
    EXPECT_EQ(UltimaColumna(img, 410, 50 * 5 - 20 + 15, Rojo), 400 + 95 + 11 - 2);
    EXPECT_TRUE(TextoEn(img, Fuente(), 400 + 95 + 11 + 18, 50 * 5 - 20 + 12, QStringLiteral("9.5%"), Marino, Amarillo));
}

TEST_F(Estad, ComparativoSoloDiezFilas)
{
    // The rows after the tenth leave no mark at the foot of the paint box.
    Crear();
    // Family 1 leaves the view at position 1, so families 11 and on would fall below the tenth row
    // if drawn.
    FamiliaEstad = 1;
    f->labelEstad4Click();
    const QImage &img = Grafico2();
    // Row 10's lowest mark is at y 50*10-20+30 = 510, so everything from y 511 down must be
    // background.
    for (int y = 50 * 10 - 20 + 31; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(img.pixelColor(x, y), Fondo()) << x << "," << y;
    // A selected row scrolled below the tenth still sets the growing bar's place.
    f->ScrollBar2->setValue(1);
    FilaSelEstad = 13;
    f->ScrollBar2Change();
    EXPECT_EQ(BarraSelEstad, 13);
    EXPECT_EQ(BarraAnimada.arriba, 50 * 13 - 20 + 10);
}

TEST_F(Estad, ComparativoAlFinalMuestraDiecisieteAVeintiseis)
{
    Crear();
    // The last family clamps the position to the maximum 17, which puts family 26 on screen row
    // 10.
    FamiliaEstad = 26;
    f->labelEstad4Click();
    EXPECT_EQ(f->ScrollBar2->value(), 17);
    EXPECT_EQ(BarraSelEstad, 10);
    const QImage &img = Grafico2();
    for (int k = 1; k <= 10; ++k) {
        // Screen row k shows family 16+k: 17 on row 1 and 26 on row 10.
        const QString nombre = QStringLiteral("Familia %1").arg(16 + k);
        const int w = f->Chart2->Canvas().AnchoTexto(nombre);
        EXPECT_TRUE(TextoEn(img, Fuente(), 400 - w, 50 * k - 20 + 2, nombre, Marino, Fondo())) << k;
    }
    // The tenth row's boxes end inside the paint box.
    EXPECT_TRUE(Negro(img.pixelColor(400 + 130 + 11 + 20, 50 * 10 - 20 + 11 + 19)));
}

// ---- Animation ---------------------------------------------------------------------------------------

TEST_F(Estad, LaBarraCreceSePasaYSeDetiene)
{
    // `exceso` is how far past its final end the bar may grow: 20 for the timer of the titles and
    // families charts, 10 for the comparison's.
    struct Caso {
        const char *nombre;
        void (TEstadisticas::*abrir)();
        void (TEstadisticas::*tic)();
        bool comparativa;
        int exceso;
    } casos[] = {{"titles", &TEstadisticas::labelEstad1Click, &TEstadisticas::Timer1Timer, false, 20},
                 {"families", &TEstadisticas::labelEstad3Click, &TEstadisticas::Timer1Timer, false, 20},
                 {"comparison", &TEstadisticas::labelEstad4Click, &TEstadisticas::Timer2Timer, true, 10}};
    Crear();
    // Title 12 gets 37 places, and family 12 keeps its defaults: studies 12.0 and jobs 6.0.
    for (int r = 1; r <= 37; ++r)
        Fila(1, r, {12});
    TituloSelGS = 12;
    FamiliaEstad = 12;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        (f.get()->*c.abrir)();
        QTimer *t = c.comparativa ? f->Timer2 : f->Timer1;
        const QImage &img = c.comparativa ? Grafico2() : Grafico1();
        const QColor color = c.comparativa ? Rojo : Verde;
        const BarraDibujada a = BarraAnimada;
        const int s0 = OrigenBarras + 10;
        // The step is a tenth of the bar's span, at least 3. Titles: 37 places give an end of
        // 460+13=473, so step 3. Families: an end of 481 from s0 360, so step 12. Comparison: an
        // end of 471 from s0 410, so step 6.
        const int paso = std::max(a.fin - s0, 30) / 10;
        int mayor = 0, n = 0;
        while (t->isActive() && n < 50) {
            (f.get()->*c.tic)();
            ++n;
            // While the timer runs, the bar ends at s0 + n·step. On the tick that stops it, the
            // bar is redrawn at its final end.
            const int x = t->isActive() ? s0 + n * paso : a.fin;
            EXPECT_EQ(LargoAnimado, n * paso);
            // The bar as drawn now ends at x (its outline's last column is x - 1).
            if (x - s0 > 2) {
                EXPECT_EQ(UltimaColumna(img, s0, a.arriba + 5, color), x - 2) << n;
            }
            EXPECT_TRUE(Negro(img.pixelColor(x + 15, a.arriba + 5))) << "box follows the bar " << n;
            mayor = std::max(mayor, x);
        }
        EXPECT_FALSE(t->isActive());
        EXPECT_GT(mayor, a.fin) << "the bar overshoots";
        EXPECT_LE(mayor, a.fin + c.exceso);
        // The tick count lets the bar reach past its end by up to `exceso`. Titles:
        // (473+20-460)/3+1 = 12 ticks; families: (481+20-360)/12+1 = 12; comparison:
        // (471+10-410)/6+1 = 12.
        EXPECT_EQ(n, (a.fin + c.exceso - s0) / paso + 1);
    }
}

TEST_F(Estad, ComparativoCreceSinRestosDeLaCajaFinal)
{
    // The jobs value box of the finished chart lies one pixel lower than its bar; while the bar
    // grows no piece of that box's outline stays under it.
    Crear();
    // Family 12 has jobs 6.0, so its growing bar ends at 471.
    FamiliaEstad = 12;
    f->labelEstad4Click();
    const BarraDibujada a = BarraAnimada;
    const int s0 = OrigenBarras + 10;
    const QImage &img = Grafico2();
    int n = 0;
    while (f->Timer2->isActive() && n < 50) {
        f->Timer2Timer();
        ++n;
        // The row `abajo` is checked across the bar, the box and past it on every tick, so no
        // piece of the final box may appear there early.
        for (int x = s0; x <= a.fin + 15 + 50; ++x)
            ASSERT_EQ(img.pixelColor(x, a.abajo), Fondo()) << "tick " << n << ", x " << x;
    }
    EXPECT_FALSE(f->Timer2->isActive());
    // The grown bar and its box are all there.
    EXPECT_EQ(UltimaColumna(img, s0, a.arriba + 5, Rojo), a.fin - 2);
    // After the last tick the finished jobs value "6.0%" is in its box.
    EXPECT_TRUE(TextoEn(img, Fuente(), a.fin + 18, a.arriba + 2, QStringLiteral("6.0%"), Marino, Amarillo));
}

TEST_F(Estad, AlAcabarLaAnimacionElGraficoQuedaIgual)
{
    Crear();
    // Title 8 is counted three times in one row.
    Fila(1, 1, {8, 8, 8});
    TituloSelGS = 8;
    f->labelEstad1Click();
    // The chart drawn when it opens is the finished one, so the growth must end at exactly the
    // same picture.
    const QImage antes = Grafico1().copy();
    Animar(&TEstadisticas::Timer1Timer, f->Timer1);
    EXPECT_EQ(Grafico1(), antes);
}

TEST_F(Estad, TituloSinLugaresEscribeCeroAlAnimar)
{
    Crear();
    // Title 9 is in no row, so its bar is the 2-pixel one ending at 462.
    TituloSelGS = 9;
    f->labelEstad1Click();
    const int y = BarraAnimada.arriba, e = BarraAnimada.fin;
    EXPECT_EQ(e, 462);
    EXPECT_TRUE(TextoEn(Grafico1(), Fuente(), e + 21, y + 2, QStringLiteral("----"), Marino, Amarillo));
    Animar(&TEstadisticas::Timer1Timer, f->Timer1);
    // Before the growth the value reads "----"; after the last tick the same box reads "0".
    EXPECT_TRUE(TextoEn(Grafico1(), Fuente(), e + 21, y + 2, QStringLiteral("0"), Marino, Amarillo));
    EXPECT_TRUE(Negro(Grafico1().pixelColor(461, y + 5)));
    EXPECT_EQ(Grafico1().pixelColor(462, y + 5), Fondo()) << "2-pixel bar at its end";
}

TEST_F(Estad, DesplazarMientrasCrece)
{
    // While the selected row stays in view the growing bar follows it; once it leaves the view the
    // growth goes on at the same screen row with the values of the row now drawn there.
    Crear();
    // Every third row holds title 30 and the others title 31, so title 30 gets 10 places. Title 48
    // gets 2.
    for (int r = 1; r <= 30; ++r)
        Fila(1, r, {r % 3 == 0 ? 30 : 31});
    Fila(2, 1, {48, 48});
    // Title 30 gives position 22 and screen row 9.
    TituloSelGS = 30;
    f->labelEstad1Click();
    ASSERT_EQ(BarraSelEstad, 9);
    f->Timer1Timer();
    f->Timer1Timer();
    // At position 23 title 30 moves up to screen row 8 (30-23+1), and the bar follows it.
    f->ScrollBar1->setValue(23);
    EXPECT_EQ(BarraSelEstad, 8);
    f->Timer1Timer();
    EXPECT_EQ(BarraAnimada.arriba, 30 * 8);
    EXPECT_EQ(BarraAnimada.valor, 10);
    const int largo = LargoAnimado;
    // At position 40 title 30 is out of view. The bar stays on screen row 8, which now holds title
    // 47 (40+8-1).
    f->ScrollBar1->setValue(40);
    EXPECT_EQ(BarraSelEstad, 8);
    f->Timer1Timer();
    EXPECT_GT(LargoAnimado, largo);
    EXPECT_EQ(BarraAnimada.arriba, 30 * 8);
    EXPECT_EQ(BarraAnimada.valor, ValorBarra[47]);
    EXPECT_EQ(BarraAnimada.fila, FamiliaDeLineaEstad[47]);
    // At position 41 screen row 8 holds title 48: 2 places, so the end is 450 + round(42/3.4) =
    // 462.
    f->ScrollBar1->setValue(41);
    f->Timer1Timer();
    EXPECT_EQ(BarraAnimada.valor, 2) << "title 48 now at that row";
    EXPECT_EQ(BarraAnimada.fin, 450 + static_cast<int>(std::nearbyint(42 / 3.4)));
}

TEST_F(Estad, OtroGraficoAMitadDeLaAnimacion)
{
    Crear();
    // The titles chart's bar is left half grown, then the comparison is opened over it.
    TituloSelGS = 3;
    f->labelEstad1Click();
    f->Timer1Timer();
    FamiliaEstad = 2;
    f->labelEstad4Click();
    EXPECT_FALSE(f->Timer1->isActive()) << "only the shown chart grows";
    EXPECT_TRUE(f->Timer2->isActive());
    // Changing charts restarts the growth from length 0.
    EXPECT_EQ(LargoAnimado, 0);
    f->labelEstad1Click();
    EXPECT_FALSE(f->Timer2->isActive());
    EXPECT_TRUE(f->Timer1->isActive());
}

// Each chart shows its own panel and never the other's, whichever chart came before; none shows
// before the first.
TEST_F(Estad, CadaGraficoMuestraSuPanel)
{
    using V = TEstadisticas::Vista;
    Crear();
    // Before any chart is chosen the view is Ninguna and both panels are hidden.
    EXPECT_TRUE(f->vistas.Es(V::Ninguna));
    EXPECT_TRUE(f->PanelEst1->isHidden() && f->PanelEst2->isHidden());
    TituloSelGS = 3;
    FamiliaEstad = 2;
    const struct {
        const char *grafico;
        void (TEstadisticas::*clic)();
        V vista;
        QFrame *TEstadisticas::*panel;
    } casos[] = {
        {"titles", &TEstadisticas::labelEstad1Click, V::Barras, &TEstadisticas::PanelEst1},
        {"comparison after titles", &TEstadisticas::labelEstad4Click, V::Comparativa, &TEstadisticas::PanelEst2},
        {"families after comparison", &TEstadisticas::labelEstad3Click, V::Barras, &TEstadisticas::PanelEst1},
        {"comparison after families", &TEstadisticas::labelEstad4Click, V::Comparativa, &TEstadisticas::PanelEst2},
        {"titles after comparison", &TEstadisticas::labelEstad1Click, V::Barras, &TEstadisticas::PanelEst1},
    };
    // The cases pass through every change of chart, including a chart after itself in the other
    // mode, and after each one only the right panel shows.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grafico);
        (f.get()->*c.clic)();
        EXPECT_TRUE(f->vistas.Es(c.vista));
        EXPECT_TRUE(f->vistas.Ajenos().empty());
        // The panel is taken through a member pointer, so each case names its panel without
        // repeating the window.
        QFrame *propio = f.get()->*c.panel;
        EXPECT_FALSE(propio->isHidden());
        EXPECT_TRUE((propio == f->PanelEst1 ? f->PanelEst2 : f->PanelEst1)->isHidden());
    }
}

// ---- Painting, wheel, back, link ---------------------------------------------------------------------

TEST_F(Estad, PintarNoDibujaNiArrancaTemporizadores)
{
    Crear();
    TituloSelGS = 20;
    f->labelEstad1Click();
    // After one tick the timer is stopped by hand, so painting is the only thing that could start
    // it again.
    f->Timer1Timer();
    f->Timer1->stop();
    f->show();
    const QImage antes = Grafico1().copy();
    const QPoint pos1 = f->ScrollBar1->pos();
    const int valor = f->ScrollBar1->value();
    f->repaint();
    f->chart1->repaint();
    // Two grabs in a row must be equal: painting draws nothing new on the chart.
    const QImage primera = f->grab().toImage();
    const QImage segunda = f->grab().toImage();
    EXPECT_EQ(primera, segunda);
    EXPECT_EQ(Grafico1(), antes);
    EXPECT_FALSE(f->Timer1->isActive() || f->Timer2->isActive());
    EXPECT_EQ(f->ScrollBar1->pos(), pos1);
    EXPECT_EQ(f->ScrollBar1->value(), valor);
    // The window shows the chart's canvas at the paint box's place.
    const QPoint o = f->chart1->mapTo(f.get(), QPoint(0, 0));
    // A pixel of the bar area on screen row 5, mapped from the paint box into the window, must
    // match the canvas.
    EXPECT_EQ(primera.pixelColor(o + QPoint(470, 30 * 5 + 5)), antes.pixelColor(470, 30 * 5 + 5));
    f->hide();
}

TEST_F(Estad, RuedaMueveElGraficoActivo)
{
    Crear();
    TituloSelGS = 30;
    f->labelEstad1Click();
    // Sends a wheel event with the given vertical delta at (5,5) of the widget; 120 is one notch.
    auto rueda = [&](QWidget *w, int delta) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    // Title 30 opens at position 22 (30-8).
    EXPECT_EQ(f->ScrollBar1->value(), 22);
    rueda(f.get(), -120);
    EXPECT_EQ(f->ScrollBar1->value(), 23);
    // A positive delta scrolls up: +240 is two notches, so from 23 back to 21.
    rueda(f->chart1, 240);
    EXPECT_EQ(f->ScrollBar1->value(), 21) << "from the paint box too, two rows";
    rueda(f->ScrollBar1, -120);
    EXPECT_EQ(f->ScrollBar1->value(), 22) << "one row a notch on the scroll bar too";
    // A half notch on its own moves nothing.
    rueda(f.get(), -60);
    EXPECT_EQ(f->ScrollBar1->value(), 22) << "half a notch moves nothing";
    // The drawing follows: row 1 is title 22.
    EXPECT_TRUE(TextoEn(Grafico1(), Fuente(), 450 - f->chart1->Canvas().AnchoTexto("t22"), 32, "t22", Marino, Fondo()));

    FamiliaEstad = 10;
    // Family 10 gives a comparison position of 5 (10-5), and the wheel now moves ScrollBar2 while
    // ScrollBar1 stays at 22.
    f->labelEstad4Click();
    EXPECT_EQ(f->ScrollBar2->value(), 5);
    rueda(f.get(), -120);
    EXPECT_EQ(f->ScrollBar2->value(), 6);
    EXPECT_EQ(f->ScrollBar1->value(), 22);
    // Thirty notches clamp at the comparison's maximum, 17.
    rueda(f.get(), -120 * 30);
    EXPECT_EQ(f->ScrollBar2->value(), 17);
}

TEST_F(Estad, RuedaEnPantallaBaja)
{
    // On a low screen the window scrolls, but the wheel over a chart still moves the chart.
    AltoPantalla = 600;
    Crear();
    EXPECT_TRUE(VentanaDesplazable(f.get()));
    f->resize(1024, 600);
    f->show();
    TituloSelGS = 30;
    f->labelEstad1Click();
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->chart1, &e);
    EXPECT_EQ(f->ScrollBar1->value(), 23);
    // The panel keeps its place: the event went to the chart, not to the window's scrolling.
    EXPECT_EQ(f->PanelEst1->pos(), QPoint(96, 72)) << "the window did not scroll";
    f->hide();
}

TEST_F(Estad, RetrocederParaLosTemporizadores)
{
    Crear();
    f->show();
    FamiliaEstad = 3;
    // The comparison is opened first and then the families chart, which starts Timer1. Timer2 is
    // restarted by hand so that both timers run.
    f->labelEstad4Click();
    f->labelEstad3Click();
    ASSERT_TRUE(f->Timer1->isActive());
    f->Timer2->start();
    f->ButtonRetroEstaClick();
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_FALSE(f->Timer2->isActive());
    EXPECT_FALSE(f->isVisible());
    // Button1Click is then called on the hidden window.
    f->Button1Click();
}

TEST_F(Estad, CierreComoRetroceder)
{
    // The close box, also while a bar grows, stops the animation and leaves the window.
    Crear();
    // The cases hold the timers' pointers, so the array is built after Crear.
    struct Caso {
        const char *nombre;
        void (TEstadisticas::*abrir)();
        QTimer *timer;
    } casos[] = {{"titles", &TEstadisticas::labelEstad1Click, f->Timer1},
                 {"families", &TEstadisticas::labelEstad3Click, f->Timer1},
                 {"comparison", &TEstadisticas::labelEstad4Click, f->Timer2}};
    TituloSelGS = 7;
    FamiliaEstad = 4;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        f->show();
        (f.get()->*c.abrir)();
        ASSERT_TRUE(c.timer->isActive());
        // close() returning true means the close was accepted, even with the bar growing.
        EXPECT_TRUE(f->close());
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(f->Timer1->isActive());
        EXPECT_FALSE(f->Timer2->isActive());
    }
}

TEST_F(Estad, EnlaceDelObservatorio)
{
    Crear();
    AbridorGrabado abridor;
    // A missing address, or a page the desktop does not open, is told in one message naming the link.
    struct Caso {
        QByteArray ajuste;
        bool abre;
        QString url;
        bool aviso;
    } casos[] = {{"", true, "", true},
                 {"http://www.ejemplo.es/", true, "http://www.ejemplo.es/educa/incual/ice_obsProfesional.html", false},
                 {"www.ejemplo.es", true, "https://www.ejemplo.es/educa/incual/ice_obsProfesional.html", false},
                 {"www.ejemplo.es", false, "https://www.ejemplo.es/educa/incual/ice_obsProfesional.html", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ajuste.toStdString() + (c.abre ? "" : " (not opened)"));
        abridor.g.urls.clear();
        abridor.g.resultados = {c.abre};
        avisos.g.mensajes.clear();
        // The settings file is rewritten before each click, so each case sees only its own
        // address.
        Escribir(QStringLiteral("direcciones"), "PaginaObservatorio=" + c.ajuste + "\r\n");
        QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        // The link opens on a mouse release over LabelInfo2.
        QApplication::sendEvent(f->LabelInfo2, &soltar);
        EXPECT_EQ(abridor.g.urls, c.url.isEmpty() ? QStringList() : QStringList{c.url});
        // The message names the link by its label text, "T43".
        EXPECT_EQ(avisos.mensajes(), c.aviso ? QStringList{TextoNoSePuedeAbrirPagina(QStringLiteral("T43"))} : QStringList());
    }

    // The struck-out hover, cleared over either panel.
    for (QWidget *panel : {static_cast<QWidget *>(f->PanelEst1), static_cast<QWidget *>(f->PanelEst2)}) {
        // Moving over the link strikes its text out; moving over either panel clears it again.
        QMouseEvent mover(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f->LabelInfo2, &mover);
        EXPECT_TRUE(f->LabelInfo2->font().strikeOut());
        QApplication::sendEvent(panel, &mover);
        EXPECT_FALSE(f->LabelInfo2->font().strikeOut());
    }
}

} // namespace
