// The ways through the views of the grado superior window: paths of clicks (forward steps, jumps
// such as a double-click on the grid, back presses) and what the window shows at the end of each:
// its view, the controls on the screen, the captions and the contents of the list or grid shown.
// Every step is taken on a control the student can see.
#include "ventanas_fp_prueba.h"

#include "avisos.h"
#include "boton_degradado.h"
#include "comun/mapa_espana.h"
#include "imagen.h"
#include "impresora.h"
#include "pantalla_pequena.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

using namespace fp_prueba;

namespace {

// Drives the grado superior window (TForm8) through named steps and checks where each path ends. A
// Paso pairs a readable name, used in failure traces, with an action on the window. Camino rows
// list a path with the view, captions, list or grid rows, visible controls and messages expected
// at its end. Each path runs on a window rebuilt by TearDown and SetUp, with a failing step
// stopping the test. The later tests check that one section or title leaves no font or mark on the
// next, and that the work panel's buttons fit a 600-pixel screen uncovered.
struct Paso {
    QString nombre;
    std::function<void(TForm8 &)> hacer;
};

// A click on row `fila` of a list the student sees, through the handler of its pointer release.
void Soltar(QListWidget *l, int fila, const std::function<void(int, int)> &f)
{
    // ASSERT_* may only be used in a function returning void, and a failure here returns from this
    // helper alone, which is why callers wrap steps in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(l->isVisible()) << "the list is not on the screen";
    ASSERT_LT(fila, l->count());
    // The middle of the row's rectangle as the list draws it, in viewport coordinates, so the
    // handler is given a point that falls on that row.
    const QPoint p = l->visualItemRect(l->item(fila)).center();
    f(p.x(), p.y());
}

// Clicks row r of ListPreFam, the list that shows the groups and, after a group is picked, that
// group's families.
Paso Grupo(int r)
{
    return {QStringLiteral("group %1").arg(r),
            [r](TForm8 &f) { Soltar(f.ListPreFam, r, [&f](int x, int y) { f.ListPreFamMouseUp(x, y); }); }};
}
// Families are shown in the same ListPreFam as the groups, so the click is Grupo's and only the
// name in the trace differs.
Paso Familia(int r)
{
    Paso p = Grupo(r);
    p.nombre = QStringLiteral("family row %1").arg(r);
    return p;
}
Paso Titulo(int r)
{
    return {QStringLiteral("title %1").arg(r),
            [r](TForm8 &f) { Soltar(f.ListTitFP, r, [&f](int x, int y) { f.ListTitFPMouseUp(x, y); }); }};
}
// The button is looked up through b when the step runs, not when it is built: the window is
// rebuilt for every path, so a pointer taken earlier would point into a destroyed window.
Paso Boton(const char *nombre, std::function<QAbstractButton *(TForm8 &)> b)
{
    return {QString::fromLatin1(nombre), [b](TForm8 &f) {
                QAbstractButton *w = b(f);
                ASSERT_TRUE(w->isVisible()) << "the button is not on the screen";
                w->click();
            }};
}
// Stringizes the member's name to name the step and builds an accessor lambda that reads that
// member from whichever window it is given.
#define BOTON(x) Boton(#x, [](TForm8 &f) -> QAbstractButton * { return f.x; })
// A single global step serves every path, because BOTON reads BotRetrocederFP from the current
// window only when the step runs.
const Paso Atras = BOTON(BotRetrocederFP);

// The window opened by the door or by the guide's button.
Paso Abrir(Entrada e)
{
    return {e == Entrada::Puerta ? QStringLiteral("door 3") : QStringLiteral("the guide"),
            [e](TForm8 &f) { f.Abrir(e); }};
}

// mapaClick is given no point, so the step first writes code c into cell [50][50] of ZonaMapa and
// then moves the pointer to (50,50); the click then acts on that spot. Example: Comunidad(1) leads
// to the provinces Almería and Cádiz.
Paso Comunidad(int c)
{
    return {QStringLiteral("community %1").arg(c), [c](TForm8 &f) {
                ASSERT_TRUE(f.mapa->isVisible()) << "the map is not on the screen";
                ZonaMapa[50][50] = static_cast<std::uint8_t>(c);
                f.mapaMouseMove(50, 50);
                f.mapaClick();
            }};
}
// Selects the row and then calls the click handler, which acts on the list's current row rather
// than on a pointer position.
Paso Lugar(int r)
{
    return {QStringLiteral("place %1").arg(r), [r](TForm8 &f) {
                ASSERT_TRUE(f.ListSelLugFP->isVisible());
                f.ListSelLugFP->setCurrentRow(r);
                f.ListSelLugFPClick();
            }};
}
// mapacClick takes the point itself, so no move is needed. In the table, Comarca(4) gives the
// Garrotxa listing and Comarca(37) opens the Barcelona area.
Paso Comarca(int k)
{
    return {QStringLiteral("comarca %1").arg(k), [k](TForm8 &f) {
                ASSERT_TRUE(f.mapac->isVisible());
                ZonaMapaCat[60][60] = static_cast<std::uint8_t>(k);
                f.mapacClick(60, 60);
            }};
}
// Same scheme on the Madrid map, through ZonaMapaMad at (60,60); in the table, Zona(2) leads to a
// listing captioned "Centro - Chamberí".
Paso Zona(int z)
{
    return {QStringLiteral("zone %1").arg(z), [z](TForm8 &f) {
                ASSERT_TRUE(f.mapam->isVisible());
                ZonaMapaMad[60][60] = static_cast<std::uint8_t>(z);
                f.mapamClick(60, 60);
            }};
}
// SetUp leaves a single row, Badalona, in listBarcelona, so row 0 is the only row that exists.
Paso AreaBarcelona(int r)
{
    return {QStringLiteral("Barcelona-area row %1").arg(r), [r](TForm8 &f) {
                ASSERT_TRUE(f.listBarcelona->isVisible());
                f.listBarcelona->setCurrentRow(r);
                f.listBarcelonaClick();
            }};
}
// A start menu entry: it sets the shipped province codes, so the fixture's are set again after it.
Paso ConCodigos(Paso p)
{
    // Only the action is captured, so the wrapped step keeps its name. The codes are restored
    // after the click; restoring them before it would be undone by the click. Menu1 and Menu2 are
    // built this way in both tables.
    return Paso{p.nombre, [h = p.hacer](TForm8 &f) {
                    h(f);
                    CodigosDeProvinciaFP();
                }};
}

// A path followed by more steps.
std::vector<Paso> Mas(std::vector<Paso> a, std::initializer_list<Paso> b)
{
    // a is taken by value, so base paths such as titulo and cadiz stay unchanged for the other
    // rows that extend them.
    a.insert(a.end(), b);
    return a;
}

Paso DobleClic(int r)
{
    // rejaDblClick reads the grid's current cell, which is why the cell is set first. Example:
    // after cadiz, row 1 is "Redes", so DobleClic(1) opens that title.
    return {QStringLiteral("double-click on grid row %1").arg(r), [r](TForm8 &f) {
                ASSERT_TRUE(f.reja->isVisible());
                f.reja->setCurrentCell(r, 0);
                f.rejaDblClick();
            }};
}
// Not a click: 200 more centres that teach title 2 make its report long.
const Paso MuchosCentros{QStringLiteral("(200 more centres of title 2)"), [](TForm8 &) {
                             for (int k = 0; k < 200; ++k) {
                                 // Pre-increment: the new places take the indices after the
                                 // current count. Example: with NumLugares[1] at 10, they take 11
                                 // to 210, and the count ends at 210.
                                 const int i = ++NumLugares[1];
                                 (*Lugares1)[i] = fp_prueba::Lugar('1', QStringLiteral("Zaragoza"), 17, QStringLiteral("IES %1").arg(k));
                                 // Marks each new place in LugTitGS as teaching title 2, which is
                                 // what makes title 2's report long.
                                 Fila(LugTitGS, 1, i, {2});
                             }
                         }};

// The grid's top row noted before a title is double-clicked in it, to compare once back.
int filaArriba = -1;
// Shared by AnotarArriba, DobleClicArriba and MismaFilaArriba, which must run in that order within
// one path; it stays -1 until AnotarArriba runs.
const Paso AnotarArriba{QStringLiteral("(the grid's top row noted)"), [](TForm8 &f) {
                            // rowAt(0) is the row at the top edge of the grid's viewport, which is
                            // the first row shown.
                            filaArriba = f.reja->rowAt(0);
                            // A top row of 0 would mean the listing is not scrolled, and the later
                            // comparison would then prove nothing about keeping the scroll
                            // position.
                            ASSERT_GT(filaArriba, 0) << "the listing is not scrolled";
                        }};
const Paso DobleClicArriba{QStringLiteral("double-click on the title under the top row"), [](TForm8 &f) {
                               // The row just under the top one, which is on the screen because
                               // filaArriba is the row at the top of the viewport.
                               f.reja->setCurrentCell(filaArriba + 1, 0);
                               f.rejaDblClick();
                           }};
const Paso MismaFilaArriba{QStringLiteral("(the same top row)"),
                           [](TForm8 &f) { EXPECT_EQ(f.reja->rowAt(0), filaArriba); }};
// Picks row count()-1, so the step does not depend on how many places the list holds.
const Paso UltimoLugar{QStringLiteral("the last place"), [](TForm8 &f) {
                           ASSERT_TRUE(f.ListSelLugFP->isVisible());
                           f.ListSelLugFP->setCurrentRow(f.ListSelLugFP->count() - 1);
                           f.ListSelLugFPClick();
                       }};

// What a path ends on.
enum class Contenido { Nada, Familias, Titulos, Lugares, Reja, Seccion };

// One expected outcome: nombre heads the trace, and vista is compared with the window's current
// view.
struct Camino {
    const char *nombre;
    std::vector<Paso> pasos;
    VistaFP vista;
    QString barra;                 // PanelSelTit's caption
    // An empty optional skips the check, while "" demands a blank caption; the table uses both.
    std::optional<QString> lugar;  // PanelCarSel's caption, when it matters
    Contenido contenido = Contenido::Nada;
    // Compared joined with '|', so order matters and blank rows count.
    QStringList filas = {};
    // Each name must be a key of Control, whose map lookup throws on an unknown name.
    QStringList visibles = {};     // controls that must be on the screen (by name)
    // Compared in full, so an empty list demands that no message was recorded.
    QStringList avisos = {};
};

QStringList Columna0(const QTableWidget *t)
{
    QStringList l;
    // A row with no item gives an empty string instead of being skipped, so trailing blank rows
    // such as the last of listaCadiz are compared too.
    for (int r = 0; r < t->rowCount(); ++r)
        l << (t->item(r, 0) ? t->item(r, 0)->text() : QString());
    return l;
}

struct CaminosFP8 : ::testing::Test, VentanasFP<> {
    AvisosGrabados avisos;
    void SetUp() override
    {
        // Global data is prepared before CrearVentanas and extended after it; the modes are all
        // turned off and the province count set to zero before the windows are built.
        PrepararEntornoFP();
        MapasYSeleccionVacios();
        ModoPorLugar = ModoPorTitulo = ModoLugarGS = ModoImpresion = false;
        NumProvincias = 0;
        CrearVentanas();
        ComarcasYZonas();
        // Names zones 1 and 2 and comarca 42 with code "5C", which the Madrid and Barcelona-area
        // paths expect in their captions.
        ZonasMadrid.nombres[1] = QStringLiteral("Centro");
        ZonasMadrid.nombres[2] = QStringLiteral("Chamberí");
        NombresComarcas.nombres[42] = QStringLiteral("Badalona");
        NombresComarcas.codigos[42] = std::string_view("5C");
        f8->listBarcelona->clear();
        f8->listBarcelona->addItem(QStringLiteral("Badalona"));
        // Runs after the Badalona names and codes are set, and before the Badalona row is added.
        RecodificarLugares();
        // Badalona teaches Redes (family "Informatica", group 2), Cadiz 2 too.
        Fila(LugTitGS, 4, linea::Badalona, {7});
        Impresora::PrepararPrueba(false);
        // isVisible is true only when a widget and all its ancestors are shown, so every
        // visibility check in these tests needs the window shown.
        f8->show();
    }
    void TearDown() override
    {
        // Also called by each loop before SetUp, so the previous path's windows and printer test
        // mode are removed, and the print flags are reset.
        LiberarVentanas();
        Impresora::QuitarPrueba();
        SeleccionImpresion = false;
        ModoImpresion = false;
    }
    QWidget *Control(const QString &nombre) const
    {
        const std::map<QString, QWidget *> c = {
            {"PanelFP", f8->PanelFP},
            {"LabelFP1", f8->LabelFP1},
            {"BotRetrocederFP", f8->BotRetrocederFP},
            {"PanelFpTit", f8->PanelFpTit},
            {"PanelEstrellas", f8->PanelEstrellas},
            {"reja", f8->reja},
            {"listBarcelona", f8->listBarcelona},
            {"BotCerrar", f8->BotCerrar},
            {"BotVolverImp", f8->BotVolverImp},
            {"BotAceptar", f8->BotAceptar},
            {"Labeltitulo", f8->Labeltitulo},
            {"BotImprimir", f8->BotImprimir},
            {"mapac", f8->mapac},
        };
        // An unknown name throws std::out_of_range, which gtest reports as a failure.
        return c.at(nombre);
    }
    QStringList Filas(Contenido c) const
    {
        switch (c) {
        case Contenido::Familias:
            // The qualifier reaches the global Filas helper, which this member function of the
            // same name would otherwise hide.
            return ::Filas(f8->ListPreFam);
        case Contenido::Titulos:
            return ::Filas(f8->ListTitFP);
        case Contenido::Lugares:
            return ::Filas(f8->ListSelLugFP);
        case Contenido::Reja:
            return Columna0(f8->reja);
        case Contenido::Seccion:
            return ::Filas(f8->listSelFP);
        case Contenido::Nada:
            break;
        }
        return {};
    }
};

QStringList Grupos()
{
    QStringList g;
    // The nine expected group rows, "Grupo 1" to "Grupo 9".
    for (int k = 1; k <= 9; ++k)
        g << QStringLiteral("Grupo %1").arg(k);
    return g;
}

TEST_F(CaminosFP8, CadaCaminoTerminaEnSuVista)
{
    // Built once and reused across paths, since BOTON reads each button from the current window
    // when the step runs.
    const Paso Menu1 = ConCodigos(BOTON(MenuFP1)), Menu2 = ConCodigos(BOTON(MenuFP2)), Donde = BOTON(MenuFpTit1),
               Requisitos = BOTON(MenuFpTit2), Informe = BOTON(MenuFpTit5), VolverLista = BOTON(MenuFpTit6),
               Estad = BOTON(MenuFPTitEst), Cerrar = BOTON(BotCerrar), Aceptar = BOTON(BotAceptar),
               VolverImp = BOTON(BotVolverImp), Todos = BOTON(botTodaFP);
    // Group row 0, family row 1, title row 0: the title Paisajismo.
    const std::vector<Paso> titulo = {Menu1, Grupo(0), Familia(1), Titulo(0)};
    // Community 1, province row 1 (Cádiz), locality row 0.
    const std::vector<Paso> cadiz = {Menu2, Comunidad(1), Lugar(1), Lugar(0)};
    // Community 9 (Catalonia), comarca 37 (the Barcelona area), then its single row, Badalona.
    const std::vector<Paso> badalona = {Menu2, Comunidad(9), Comarca(37), AreaBarcelona(0)};
    // Each listing starts with "-" and the centre's text, followed by the title "Redes" and a
    // blank row, as in listaCadiz and listaBadalona.
    const QString cad2 = "-" + Cuerpo(3, linea::Cadiz2), bad = "-" + Cuerpo(4, linea::Badalona);
    const QStringList listaCadiz = {cad2, "Redes", ""}, listaBadalona = {bad, "Redes", ""};
    using V = VistaFP;
    using C = Contenido;
    const Camino caminos[] = {
        {"the start menu", {}, V::Inicio, "", {}, C::Nada, {}, {"PanelFP", "LabelFP1"}},
        // Each entry opens on the start menu, the white title only by the door; leaving leaves
        // nothing of the window's views.
        {"left", {BOTON(MenuFP3)}, V::Fuera, "", {}, C::Nada},
        {"left, then the door", {BOTON(MenuFP3), Abrir(Entrada::Puerta)}, V::Inicio, "", {}, C::Nada, {},
         {"PanelFP", "LabelFP1"}},
        {"left, then the guide", {BOTON(MenuFP3), Abrir(Entrada::Guia)}, V::InicioGuia, "", {}, C::Nada, {},
         {"PanelFP"}},
        {"the guide, then back from the groups", {Abrir(Entrada::Guia), Menu1, Atras}, V::Inicio, "", {}, C::Nada,
         {}, {"PanelFP", "LabelFP1"}},
        {"the groups have a way back", {Menu1}, V::Grupos, Texto[595], {}, C::Familias, Grupos(), {"BotRetrocederFP"}},
        {"back from the groups", {Menu1, Atras}, V::Inicio, "", {}, C::Nada, {}, {"PanelFP"}},
        {"a group's families", {Menu1, Grupo(0)}, V::Familias, Texto[578], {}, C::Familias,
         {Texto[82], "Agraria", "Comercio", "Ultima"}, {"BotRetrocederFP"}},
        {"a family's titles", {Menu1, Grupo(0), Familia(1)}, V::FamiliaTitulos, Texto[578], {}, C::Titulos,
         {"Paisajismo", "Ganaderia"}, {"Labeltitulo"}},
        {"the back row heads the groups as groups", {Menu1, Grupo(0), Familia(1), Familia(0)}, V::Grupos,
         Texto[595], {}, C::Familias, Grupos()},
        {"a title", titulo, V::Titulo, "", "Paisajismo", C::Seccion, {}, {"PanelFpTit", "BotRetrocederFP"}},
        {"where it is taught, under its name", Mas(titulo, {Donde}), V::TituloMapa, Texto[317], "Paisajismo",
         C::Nada, {}, {"PanelEstrellas"}},
        {"a community that teaches it, named", Mas(titulo, {Donde, Comunidad(1)}), V::TituloCentros,
         Texto[323] + ": Andalucía", "Paisajismo", C::Reja,
         {"- Almería       ", Cuerpo(3, linea::Almeria1), Cuerpo(3, linea::Almeria2), Cuerpo(3, linea::Almeria2),
          QString(44, QLatin1Char(' '))}},
        {"back from the map to the sections", Mas(titulo, {Donde, Comunidad(1), Atras}), V::Titulo, "", "Paisajismo",
         C::Nada, {}, {"PanelFpTit"}},
        {"back from a title to the start menu", Mas(titulo, {Atras}), V::Inicio, "", {}, C::Nada, {}, {"PanelFP"}},
        {"a section after the statistics", Mas(titulo, {Estad, Requisitos}), V::Titulo, Texto[277], {}, C::Nada},
        {"the statistics after a section, under their own name", Mas(titulo, {Requisitos, Estad}), V::Estadisticas,
         Texto[227], "Paisajismo", C::Nada},
        {"by place: the map", {Menu2}, V::Mapa, "", {}, C::Nada, {}, {"PanelEstrellas", "BotRetrocederFP"}},
        {"a community's provinces, under the levels their listing shows", {Menu2, Comunidad(1)}, V::Provincias,
         Texto[392], {}, C::Lugares,
         {"Almería", "Cádiz"}},
        {"a province's localities", {Menu2, Comunidad(1), Lugar(1)}, V::Localidades, Texto[392], "Cádiz",
         C::Lugares, {"Cadiz            "}},
        {"a locality's centres", cadiz, V::Localidades, Texto[190] + " - " + Texto[392], "Cádiz", C::Reja,
         listaCadiz, {"BotImprimir"}},
        {"back from the localities: no place over the provinces", Mas(cadiz, {Atras}), V::Provincias, Texto[392],
         "", C::Lugares, {"Almería", "Cádiz"}},
        {"back from the provinces to the map", Mas(cadiz, {Atras, Atras}), V::Mapa, "", "", C::Nada},
        {"back from the map to the start menu", Mas(cadiz, {Atras, Atras, Atras}), V::Inicio, "", {}, C::Nada},
        {"a title from the grid", Mas(cadiz, {DobleClic(1)}), V::Titulo, "", "Redes", C::Nada, {}, {"PanelFpTit"}},
        {"back from a title of the grid to its listing", Mas(cadiz, {DobleClic(1), Atras}), V::Localidades,
         Texto[190] + " - " + Texto[392], "Cádiz", C::Reja, listaCadiz, {"BotImprimir"}},
        {"the listing is live again", Mas(cadiz, {DobleClic(1), Atras, Atras}), V::Provincias, Texto[392], "",
         C::Lugares, {"Almería", "Cádiz"}},
        {"the list of a title of the grid is its family's", Mas(cadiz, {DobleClic(1), VolverLista}),
         V::FamiliaTitulos, Texto[578], "", C::Familias, {Texto[82], "Informatica"}},
        {"and its titles", Mas(cadiz, {DobleClic(1), VolverLista}), V::FamiliaTitulos, Texto[578], "", C::Titulos,
         {"Redes"}},
        {"back from a title of a scrolled listing: the listing scrolled as it was",
         {MuchosCentros, Menu2, Comunidad(2), Lugar(0), UltimoLugar, AnotarArriba, DobleClicArriba, Atras,
          MismaFilaArriba},
         V::Localidades, Texto[190] + " - " + Texto[392], {}, C::Nada, {}, {"BotImprimir"}},
        {"Catalonia: the comarca map", {Menu2, Comunidad(9)}, V::Comarcas, Texto[392], {}, C::Nada, {}, {"mapac"}},
        {"a comarca's centres, named", {Menu2, Comunidad(9), Comarca(4)}, V::ComarcasListado,
         Texto[190] + " - " + Texto[392], "Garrotxa", C::Reja, {"-" + Cuerpo(4, linea::Girona), "Ganaderia", ""}},
        {"the Barcelona area", {Menu2, Comunidad(9), Comarca(37)}, V::Barcelona, Texto[392], {}, C::Nada, {},
         {"listBarcelona", "BotCerrar"}},
        {"a Barcelona-area comarca", badalona, V::BarcelonaListado, Texto[190] + " - " + Texto[392], "Badalona",
         C::Reja, listaBadalona},
        {"the Barcelona area closed", Mas(badalona, {Cerrar}), V::ComarcasListado, Texto[190] + " - " + Texto[392],
         "Badalona", C::Reja, listaBadalona},
        {"a title from the Barcelona area leaves the list", Mas(badalona, {DobleClic(1)}), V::Titulo, "", "Redes",
         C::Nada},
        {"its map has no Barcelona list over it", Mas(badalona, {DobleClic(1), Donde}), V::TituloMapa, Texto[317],
         "Redes", C::Nada, {"PanelEstrellas"}},
        {"back twice: the Barcelona-area listing", Mas(badalona, {DobleClic(1), Donde, Atras, Atras}),
         V::BarcelonaListado, Texto[190] + " - " + Texto[392], "Badalona", C::Reja, listaBadalona,
         {"listBarcelona", "BotCerrar"}},
        {"back from the Barcelona area to the map", Mas(badalona, {Atras}), V::Mapa, "", "", C::Nada},
        {"a Madrid zone, named", {Menu2, Comunidad(13), Zona(2)}, V::ZonasListado, Texto[190] + " - " + Texto[392],
         "Centro - Chamberí", C::Reja,
         {"-" + Cuerpo(2, linea::MadridA1), "Paisajismo", ""}},
        {"a new visit to Catalonia lists no comarca of the last",
         {Menu2, Comunidad(9), Comarca(4), Atras, Comunidad(9), Todos}, V::Comarcas, Texto[391], {}, C::Nada},
        {"a long report's picker", Mas(titulo, {MuchosCentros, Informe}), V::SelectorInforme,
         Texto[321] + ": " + Texto[558] + " " + Texto[559], "Paisajismo", C::Nada, {},
         {"PanelEstrellas", "BotVolverImp", "BotAceptar"}},
        {"nothing picked: nothing printed", Mas(titulo, {MuchosCentros, Informe, Aceptar}), V::SelectorInforme,
         Texto[321] + ": " + Texto[558] + " " + Texto[559], {}, C::Nada, {}, {}, {Texto[585]}},
        {"the picker's way back", Mas(titulo, {MuchosCentros, Requisitos, Informe, VolverImp}), V::Titulo, Texto[277],
         "Paisajismo", C::Nada, {}, {"PanelFpTit"}},
        {"a community picked, then the preview", Mas(titulo, {MuchosCentros, Informe, Comunidad(2), Aceptar}),
         V::Titulo, Texto[321], "Paisajismo", C::Nada, {}, {"PanelFpTit"}},
    };
    for (const Camino &c : caminos) {
        QStringList pasos;
        for (const Paso &p : c.pasos)
            pasos << p.nombre;
        // Names the path and its steps in every failure reported while this path is checked.
        SCOPED_TRACE(std::string(c.nombre) + ": " + pasos.join(", ").toStdString());
        // Every path from a fresh window.
        TearDown();
        SetUp();
        // Drops any messages recorded while the window was being built, so only those from the
        // steps are compared.
        avisos.g.mensajes.clear();
        for (const Paso &p : c.pasos) {
            // A fatal failure inside a step returns from the whole test body, so the remaining
            // paths are not run.
            ASSERT_NO_FATAL_FAILURE(p.hacer(*f8)) << p.nombre.toStdString();
            TituloDesdeRejilla = false;
        }
        // Cast to int so that gtest prints a mismatch as numbers.
        EXPECT_EQ(int(f8->vistas.Actual()), int(c.vista));
        // The view's controls on the screen, and no other control of the table.
        for (QWidget *w : f8->vistas.Controles())
            EXPECT_EQ(w->isVisible(), f8->vistas.Pertenece(c.vista, w))
                << w->metaObject()->className() << " at " << w->x() << "," << w->y();
        for (const QString &n : c.visibles)
            EXPECT_TRUE(Control(n)->isVisible()) << n.toStdString();
        // Compared as std::string, so gtest prints both texts on a mismatch.
        EXPECT_EQ(f8->PanelSelTit->text().toStdString(), c.barra.toStdString());
        if (c.lugar) {
            EXPECT_EQ(f8->PanelCarSel->text().toStdString(), c.lugar->toStdString());
        }
        if (c.contenido != Contenido::Nada) {
            EXPECT_EQ(Filas(c.contenido).join(u'|').toStdString(), c.filas.join(u'|').toStdString());
        }
        EXPECT_EQ(avisos.g.mensajes, c.avisos);
    }
}

} // namespace

namespace {

// What a title's sections leave behind: nothing of it shows with the next section or the next title.
TEST_F(CaminosFP8, NadaDeLaSeccionAnteriorQueda)
{
    auto fila = [](QListWidget *l, int r) { return l->visualItemRect(l->item(r)).center(); };
    // The same as Menu1 in the table: after the click, the fixture's province codes are set again.
    f8->MenuFP1->click();
    CodigosDeProvinciaFP();
    // Row 0 picks the group; row 1 of the same list then picks the family.
    for (int r : {0, 1}) {
        const QPoint p = fila(f8->ListPreFam, r);
        f8->ListPreFamMouseUp(p.x(), p.y());
    }
    QPoint p = fila(f8->ListTitFP, 0);
    f8->ListTitFPMouseUp(p.x(), p.y());
    f8->MenuFpTit2->click();
    // The list's font after a plain section, used as the reference for the following sections.
    const QFont seccion = f8->listSelFP->font();
    // Italics mark the section button that has been visited.
    EXPECT_TRUE(f8->MenuFpTit2->font().italic());
    // The report's preview in fixed pitch; the next section in the list's own font.
    f8->MenuFpTit5->click();
    // The preview must have rows, or a change of font could pass on an empty list.
    ASSERT_GT(f8->listSelFP->count(), 0);
    ASSERT_NE(f8->listSelFP->font(), seccion);
    f8->MenuFpTit3->click();
    EXPECT_EQ(f8->listSelFP->font(), seccion);
    // The statistics questions: the three that open a chart, not the blank fourth.
    f8->MenuFPTitEst->click();
    EXPECT_TRUE(f8->ButtonEstad1->isVisible());
    EXPECT_FALSE(f8->ButtonEstadTrabajo->isVisible());
    // Another title: no section button is marked as visited.
    f8->MenuFpTit6->click();
    p = fila(f8->ListTitFP, 1);
    f8->ListTitFPMouseUp(p.x(), p.y());
    // All seven section buttons of the new title must be neither in italics nor in a text colour
    // other than the start menu's.
    for (BotonDegradado *b : {f8->MenuFpTit1, f8->MenuFpTit2, f8->MenuFpTit3, f8->MenuFpTit4, f8->MenuFpTit5,
                              f8->MenuFpTit6, f8->MenuFPTitEst}) {
        EXPECT_FALSE(b->font().italic()) << b->text().toStdString();
        EXPECT_EQ(b->ColorTexto(), f8->MenuFP1->ColorTexto()) << b->text().toStdString();
    }
}

} // namespace

namespace {

// On a 600-pixel screen the window scrolls: a title's section menu shows whole without scrolling (a
// horizontal scroll bar may take the bottom of the screen).
TEST_F(CaminosFP8, ElMenuDeSeccionesSeVeEnSeiscientosPixeles)
{
    AbrirTituloGS(f8.get(), 2, false);
    ASSERT_TRUE(f8->PanelFpTit->isVisible());
    // A horizontal scroll bar may take the bottom of the screen, so its extent, as the style gives
    // it, is taken off the 600 pixels.
    const int visible = 600 - f8->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_LT(f8->PanelFpTit->geometry().bottom(), visible);
    // In the start menu's place, free while a title shows.
    EXPECT_FALSE(f8->PanelFP->isVisible());
    // The two panels overlap, so the title's panel uses the space that the hidden start menu
    // leaves free.
    EXPECT_TRUE(f8->PanelFpTit->geometry().intersects(f8->PanelFP->geometry()));
}

} // namespace

namespace {

using pantalla_pequena::EnVentana;

// The visible controls a control covers, but the window's background picture.
QStringList Tapados(const QWidget *c, const TForm8 &f) { return pantalla_pequena::Tapados(c, &f, {f.degradeini}); }

// On a 600-pixel screen the window scrolls, under a window manager's title bar and over its own
// horizontal scroll bar. In every view the work panel's buttons (the way back, and in the place views
// "Todos los niveles" and the admissions link) show without scrolling, and cover no other control.
TEST_F(CaminosFP8, LosBotonesDelPanelSeVenEnSeiscientosPixeles)
{
    // The last visible row of the window on the small screen, as the helper computes it; every
    // bottom edge below is compared with it.
    const int visible = pantalla_pequena::BordeVisible(f8.get());
    const Paso Menu1 = ConCodigos(BOTON(MenuFP1)), Menu2 = ConCodigos(BOTON(MenuFP2)), Donde = BOTON(MenuFpTit1),
               Requisitos = BOTON(MenuFpTit2), Informe = BOTON(MenuFpTit5), VolverLista = BOTON(MenuFpTit6),
               Estad = BOTON(MenuFPTitEst), Cerrar = BOTON(BotCerrar);
    const std::vector<Paso> titulo = {Menu1, Grupo(0), Familia(1), Titulo(0)};
    const std::vector<Paso> badalona = {Menu2, Comunidad(9), Comarca(37), AreaBarcelona(0)};
    using V = VistaFP;
    // A named constant, so that rows marked as place views read clearly in the table.
    const bool lugar = true;
    const struct {
        std::vector<Paso> pasos;
        VistaFP vista;
        bool deLugar = false;  // a place view: "Todos los niveles" and the link show
    } caminos[] = {
        {{Menu1}, V::Grupos},
        {{Menu1, Grupo(0)}, V::Familias},
        {{Menu1, Grupo(0), Familia(1)}, V::FamiliaTitulos},
        {titulo, V::Titulo},
        {Mas(titulo, {Requisitos}), V::Titulo},
        {Mas(titulo, {Informe}), V::Titulo},
        {Mas(titulo, {Estad}), V::Estadisticas},
        {Mas(titulo, {Donde}), V::TituloMapa},
        {Mas(titulo, {Donde, Comunidad(1)}), V::TituloCentros},
        {Mas(titulo, {VolverLista}), V::FamiliaTitulos},
        {{Menu2}, V::Mapa},
        {{Menu2, Comunidad(1)}, V::Provincias, lugar},
        {{Menu2, Comunidad(1), Lugar(1)}, V::Localidades, lugar},
        {{Menu2, Comunidad(1), Lugar(1), Lugar(0)}, V::Localidades, lugar},
        {{Menu2, Comunidad(1), Lugar(1), Lugar(0), DobleClic(1)}, V::Titulo},
        {{Menu2, Comunidad(9)}, V::Comarcas, lugar},
        {{Menu2, Comunidad(9), Comarca(4)}, V::ComarcasListado, lugar},
        {{Menu2, Comunidad(9), Comarca(37)}, V::Barcelona, lugar},
        {badalona, V::BarcelonaListado, lugar},
        {Mas(badalona, {Cerrar}), V::ComarcasListado, lugar},
        {{Menu2, Comunidad(13)}, V::Zonas, lugar},
        {{Menu2, Comunidad(13), Zona(2)}, V::ZonasListado, lugar},
    };
    // Collects the view reached by each path, so the final loop can check that every view with the
    // work panel was covered.
    std::set<VistaFP> vistas;
    for (const auto &c : caminos) {
        QStringList pasos;
        for (const Paso &p : c.pasos)
            pasos << p.nombre;
        SCOPED_TRACE(pasos.join(", ").toStdString());
        TearDown();
        SetUp();
        for (const Paso &p : c.pasos) {
            ASSERT_NO_FATAL_FAILURE(p.hacer(*f8)) << p.nombre.toStdString();
            TituloDesdeRejilla = false;
        }
        // ASSERT, not EXPECT: on a wrong view the checks that follow would be measuring another
        // layout.
        ASSERT_EQ(int(f8->vistas.Actual()), int(c.vista));
        vistas.insert(c.vista);
        std::vector<QWidget *> botones{f8->BotRetrocederFP};
        if (c.deLugar)
            botones.insert(botones.end(), {f8->botTodaFP, f8->BotInternetC});
        // The print button is checked only in the views that show it.
        if (f8->BotImprimir->isVisible())
            botones.push_back(f8->BotImprimir);
        for (QWidget *b : botones) {
            const QString nombre = static_cast<QAbstractButton *>(b)->text();
            EXPECT_TRUE(b->isVisible()) << nombre.toStdString();
            EXPECT_LT(EnVentana(b, f8.get()).bottom(), visible) << nombre.toStdString();
            // An empty joined string means the button covers no other visible control.
            EXPECT_EQ(Tapados(b, *f8).join(u'|').toStdString(), "") << nombre.toStdString();
        }
        // The statistics questions, whole.
        if (f8->PanelEstadistica->isVisible()) {
            EXPECT_LT(EnVentana(f8->PanelEstadistica, f8.get()).bottom(), visible);
            EXPECT_EQ(Tapados(f8->PanelEstadistica, *f8).join(u'|').toStdString(), "");
        }
        // A title's section menu too, to its last entry.
        if (f8->PanelFpTit->isVisible()) {
            // MenuFPTitEst is measured because it is the section menu's last entry; if it fits,
            // the entries above it fit too.
            EXPECT_LT(EnVentana(f8->MenuFPTitEst, f8.get()).bottom(), visible);
            EXPECT_EQ(Tapados(f8->PanelFpTit, *f8).join(u'|').toStdString(), "");
        }
    }
    // Every view with the work panel, each reached by a path.
    for (VistaFP v : {V::Grupos, V::Familias, V::FamiliaTitulos, V::Titulo, V::Estadisticas, V::TituloMapa,
                      V::TituloCentros, V::Mapa, V::Provincias, V::Localidades, V::Comarcas, V::ComarcasListado,
                      V::Barcelona, V::BarcelonaListado, V::Zonas, V::ZonasListado})
        EXPECT_TRUE(vistas.count(v)) << int(v);
}

} // namespace
