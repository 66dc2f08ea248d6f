// The university statistics window: its three charts drawn row by row, the chart that comes back
// when the window is shown again, its links and documents; and how the degrees window opens it and
// the cut-off and weighting window.
#include "carpeta_grados.h"
#include "entorno_grados.h"
#include "soporte.h"
#include "comun/direcciones.h"

#include "carpeta_prueba.h"

#include "abridor.h"
#include "avisos.h"
#include "boton_degradado.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "grados/form_corte.h"
#include "grados/form_est_gra.h"
#include "imagen.h"
#include "impresion.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Marks a heading row; every bar value is positive, so a bar can never be taken for a heading.
constexpr double Cabecera = -1;

// Rows of a chart from the top: Cabecera for a heading, else the bar's value.
struct FilasEsperadas {
    void (TFormEstGra::*clic)();
    // Extra pixels added to every bar's length; the enrolment chart uses 20.
    int extra;
    std::vector<double> filas;
};

// Enrolment: a heading, five branch bars, a second heading and two more bars.
const FilasEsperadas Matricula{&TFormEstGra::ButtonMatriculaClick, 20,
                               {Cabecera, 46.6, 18.5, 18.5, 10.1, 6.3, Cabecera, 86.0, 14.0}};
const FilasEsperadas Exito{&TFormEstGra::ButtonDificClick, 0,
                           {Cabecera, 83.4, 79.3, 76.5, 72.2, 67.2, 77.2, Cabecera, 76.0, 85.8}};
// Employment ends with a heading as its 14th row.
const FilasEsperadas Empleo{&TFormEstGra::ButtonTrabajoClick, 0,
                            {Cabecera, 71.4, 67.2, 63.8, 63.7, 48.8, 64.4, Cabecera, 46.3, 34.3, 25.9, 19.4, 26.8,
                             Cabecera}};

// Top of row r in the chart image: rows are 35 pixels apart starting at y 10, so row 14 is at 465.
int TopeFila(int r) { return 10 + 35 * (r - 1); }
// Right end of a bar: 340, plus the extra, plus two pixels per unit of the rounded value.
// nearbyint rounds halves to even in the default mode, so 18.5 becomes 18 and the bar ends at 340
// + 20 + 36 = 396.
int FinBarra(double v, int extra) { return 340 + extra + 2 * static_cast<int>(std::nearbyint(v)); }

// Near black, allowing some tolerance on each channel.
bool Negro(const QColor &c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; }

// Whether some pixel of the rectangle satisfies the test.
template <class F>
bool Alguno(const QImage &img, QRect r, F prueba)
{
    // Scans row by row. img.valid keeps a rectangle that runs off the image from being read
    // outside it.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.valid(x, y) && prueba(img.pixelColor(x, y)))
                return true;
    return false;
}

// Rightmost column of the rectangle with a pixel other than the background; -1 when none.
int UltimaTinta(const QImage &img, QRect r, const QColor &fondo)
{
    // Scans columns from the right and stops at the first one holding a pixel other than the
    // background.
    for (int x = r.right(); x >= r.left(); --x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (img.pixelColor(x, y) != fondo)
                return x;
    return -1;
}

void PonerTextos()
{
    for (int n = PrimerTexto; n <= UltimoTexto; ++n)
        Texto[n] = QStringLiteral("T%1").arg(n);
}

// A fresh statistics window for each test, with the global FormEstGra pointing to it until
// TearDown.
struct VentanaEstadisticas : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    std::unique_ptr<TFormEstGra> f;

    void SetUp() override
    {
        AltoPantalla = 768;
        PonerColoresTema();
        PonerTextos();
        // The direcciones file with the links, and the pdf folder, are read from here.
        CarpetaDatos = dir.ruta() + QStringLiteral("/");
        f = std::make_unique<TFormEstGra>();
        FormEstGra = f.get();
    }
    void TearDown() override
    {
        FormEstGra = nullptr;
        f.reset();
    }
    const QImage &Grafico() const { return f->chart1->ImagenActual(); }
    // The chart is painted on the panel's highlight colour, not on the window background.
    QColor Fondo() const { return ColoresTema.ColorResalte; }
    QStringList Visibles() const
    {
        QStringList l;
        // The fixed order of these buttons sets the order of the texts that the tests compare.
        for (QPushButton *b : {f->ButtonMas1, f->ButtonMas21, f->ButtonMas31, f->ButtonMas2, f->ButtonMas22,
                               f->ButtonMas3, f->ButtonMas32})
            if (!b->isHidden())
                l << b->text();
        return l;
    }
    // Checks every row of the chart as drawn.
    void ComprobarFilas(const FilasEsperadas &g)
    {
        const QImage &img = Grafico();
        const QColor verde(0, 128, 0), amarillo(255, 255, 0);
        const int n = static_cast<int>(g.filas.size());
        for (int r = 1; r <= n; ++r) {
            const double v = g.filas[static_cast<std::size_t>(r - 1)];
            const int y = TopeFila(r);
            SCOPED_TRACE(::testing::Message() << "row " << r);
            // The name ends at x 340.
            const int fin = UltimaTinta(img, QRect(0, y + 2, 341, 16), Fondo());
            EXPECT_LE(fin, 340);
            EXPECT_GE(fin, 330);
            // A heading has navy text ending near x 340 and no bar at x 352.
            if (v == Cabecera) {
                EXPECT_EQ(img.pixelColor(352, y + 5), Fondo()) << "a heading has no bar";
                EXPECT_TRUE(Alguno(img, QRect(300, y + 2, 41, 16),
                                   [](const QColor &c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; }))
                    << "navy text";
                continue;
            }
            const int e = FinBarra(v, g.extra);
            // The green fill starts by x 352 and runs to two pixels before the end. The black
            // outline is at e - 1 and the background begins at e.
            EXPECT_EQ(img.pixelColor(352, y + 5), verde);
            EXPECT_EQ(img.pixelColor(e - 2, y + 5), verde);
            EXPECT_TRUE(Negro(img.pixelColor(e - 1, y + 5))) << "the bar's outline ends at " << e - 1;
            EXPECT_EQ(img.pixelColor(e, y + 5), Fondo());
            // Past the bar, a black line at y + 10, absent at y + 5, leads to the value box, whose
            // outline spans e + 15 to e + 74.
            EXPECT_TRUE(Negro(img.pixelColor(e + 5, y + 10))) << "tick line";
            EXPECT_EQ(img.pixelColor(e + 5, y + 5), Fondo());
            EXPECT_TRUE(Negro(img.pixelColor(e + 15, y + 10))) << "value box";
            EXPECT_TRUE(Negro(img.pixelColor(e + 74, y + 10)));
            EXPECT_EQ(img.pixelColor(e + 75, y + 10), Fondo());
            // The box is filled yellow just inside its top edge and holds the value in red.
            EXPECT_EQ(img.pixelColor(e + 16, y + 1), amarillo);
            EXPECT_TRUE(Alguno(img, QRect(e + 18, y + 2, 50, 16),
                               [](const QColor &c) { return c.red() > 150 && c.green() < 120 && c.blue() < 80; }))
                << "red value text";
            EXPECT_EQ(img.pixelColor(e + 16, y + 20), Fondo()) << "bars are 20 pixels high";
        }
        // Nothing below the last row.
        EXPECT_FALSE(Alguno(img, QRect(0, TopeFila(n) + 30, img.width(), img.height() - TopeFila(n) - 30),
                            [this](const QColor &c) { return c != Fondo(); }));
    }
};

} // namespace

// ---- Helpers ---------------------------------------------------------------------------------------

TEST(EstadisticasGrados, IconoDeCadaRama)
{
    // Branches 1 to 6 map to their own icons; any other value, 0 and negatives included, gets icon
    // 6.
    const int casos[][2] = {{1, 1}, {2, 4}, {3, 0}, {4, 2}, {5, 5}, {6, 3}, {0, 6}, {7, 6}, {-1, 6}, {8, 6}};
    for (const auto &c : casos)
        EXPECT_EQ(PosicionRama(c[0]), c[1]) << c[0];
}

TEST(EstadisticasGrados, OrdenDeLasBarras)
{
    const struct {
        std::vector<double> valores;
        std::vector<int> orden;  // the original rows, in their new places
    } casos[] = {
        {{46.6, 18.5, 10.1, 18.5, 6.3}, {1, 2, 4, 3, 5}},
        {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
        {{7, 7, 7}, {1, 2, 3}},
        {{3, 9, 3, 9}, {2, 4, 1, 3}},
        {{5}, {1}},
    };
    // Values are sorted in descending order, and ties keep their original order. For {3, 9, 3, 9}
    // that puts rows 2 and 4 first, then rows 1 and 3. Names, boxes and branches move with their
    // values.
    for (const auto &c : casos) {
        TablaFija<QString, 1, MaxBarras> nombres, cajas;
        TablaFija<double, 1, MaxBarras> valores;
        TablaFija<std::int32_t, 1, MaxBarras> ramas;
        const int n = static_cast<int>(c.valores.size());
        for (int i = 1; i <= n; ++i) {
            nombres[i] = QStringLiteral("n%1").arg(i);
            cajas[i] = QStringLiteral("c%1").arg(i);
            valores[i] = c.valores[static_cast<std::size_t>(i - 1)];
            ramas[i] = 10 + i;
        }
        // A large value just past n must stay in place, which shows the sort never looks beyond
        // row n.
        nombres[n + 1] = QStringLiteral("fuera");
        valores[n + 1] = 1000;
        OrdenarBarras(nombres, valores, cajas, n, ramas);
        for (int i = 1; i <= n; ++i) {
            const int o = c.orden[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(nombres[i], QStringLiteral("n%1").arg(o)) << i;
            EXPECT_EQ(cajas[i], QStringLiteral("c%1").arg(o)) << i;
            EXPECT_EQ(valores[i], c.valores[static_cast<std::size_t>(o - 1)]) << i;
            EXPECT_EQ(ramas[i], 10 + o) << i;
        }
        EXPECT_EQ(nombres[n + 1], "fuera") << "rows beyond n stay";
    }
}

// ---- Creation ----------------------------------------------------------------------------------------

TEST_F(VentanaEstadisticas, Creacion)
{
    // The title a student sees in the task bar, as the other windows'.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("T338  ") + Centro);
    EXPECT_EQ(f->size(), QSize(1024, 768));
    // The window can be minimised but not maximised.
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowMinimizeButtonHint);
    // No chart is chosen at creation.
    EXPECT_FALSE(f->ModoMatricula || f->ModoDific || f->ModoTrabajo);
    EXPECT_FALSE(f->PanelEst1->isHidden());
    EXPECT_EQ(f->PanelEst1->geometry(), QRect(96, 72, 867, 648));
    EXPECT_EQ(f->chart1->geometry(), QRect(78, 94, 741, 498));
    const struct {
        QWidget *w;
        QPoint p;
    } lugares[] = {{f->ButtonRetroEsta, {16, 16}}, {f->ButtonMatricula, {160, 16}}, {f->ButtonDific, {328, 16}},
                   {f->ButtonTrabajo, {560, 16}},  {f->LabelWeb, {770, 20}},       {f->ButtonMas32, {824, 528}},
                   {f->LabelWeb2, {491, 608}},     {f->ButtonMas1, {755, 262}},    {f->ButtonMas21, {763, 272}},
                   {f->ButtonMas31, {763, 288}},   {f->ButtonMas2, {755, 296}},    {f->ButtonMas22, {763, 312}},
                   {f->ButtonMas3, {755, 336}},    {f->LabelEst1, {162, 10}},      {f->LabelEst2, {162, 35}}};
    for (const auto &l : lugares)
        EXPECT_EQ(l.w->pos(), l.p) << l.w->metaObject()->className();
    EXPECT_EQ(f->LabelEst2->size(), QSize(493, 64));
    EXPECT_TRUE(f->LabelEst2->wordWrap());
    const struct {
        QString actual, esperado;
    } textos[] = {
        {f->ButtonRetroEsta->text(), "T82"},
        {f->ButtonMatricula->text(), "T406"},
        {f->ButtonDific->text(), "T651"},
        {f->ButtonTrabajo->text(), "T404"},
        {f->LabelWeb->text(), "T173"},
        {Ayuda(f->LabelWeb), "T174"},
        {f->LabelWeb2->text(), "T43"},
        {f->ButtonMas1->text(), "T603"},
        {f->ButtonMas2->text(), "T604"},
        {f->ButtonMas3->text(), "T605"},
        {f->ButtonMas21->text(), "T407"},
        {f->ButtonMas22->text(), "T346"},
        {f->ButtonMas31->text(), "T407"},
        {f->ButtonMas32->text(), "T407"},
        {f->LabelEst1->text(), "T408"},
        {f->LabelEst2->text(), "\nT409. T175 2016-17"},
    };
    for (const auto &t : textos)
        EXPECT_EQ(t.actual, t.esperado);
    EXPECT_EQ(f->LabelEst1->font().pixelSize(), PixelesDePuntos(12));
    EXPECT_TRUE(f->LabelEst1->font().bold());
    EXPECT_EQ(f->LabelEst2->font().pixelSize(), PixelesDePuntos(10));
    EXPECT_FALSE(f->LabelWeb->font().bold());
    EXPECT_FALSE(f->LabelWeb->font().underline());
    EXPECT_EQ(f->LabelWeb->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(f->LabelWeb2->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(f->ButtonMatricula->font().pixelSize(), PixelesDePuntos(10));
    EXPECT_EQ(ColorFondoDe(f.get()), ColoresTema.ColorFondo);
    EXPECT_EQ(ColorFondoDe(f->PanelEst1), ColoresTema.ColorResalte);
    EXPECT_EQ(f->chart1->Canvas().Fuente().pixelSize(), PixelesDePuntos(10));
    EXPECT_EQ(f->chart1->Canvas().Fuente().family(), QFont(NombreFuente).family());
    // No "more" button shows before a chart is chosen.
    EXPECT_TRUE(Visibles().isEmpty());
    // An empty chart area until a chart is chosen, also once the window shows.
    f->show();
    EXPECT_TRUE(Visibles().isEmpty());
    EXPECT_EQ(Grafico().size(), QSize(741, 498));
    // Every pixel of the chart is the panel colour.
    EXPECT_FALSE(Alguno(Grafico(), Grafico().rect(), [this](const QColor &c) { return c != Fondo(); }));
    EXPECT_EQ(f->LabelEst1->text(), "T408");
}

TEST_F(VentanaEstadisticas, PantallaBajaDesplazaLasVentanas)
{
    // The fixture's window, built for a 768-pixel screen, does not scroll.
    EXPECT_FALSE(VentanaDesplazable(f.get()));
    AltoPantalla = 600;
    // Windows built after the height drops to 600 scroll and fit the screen.
    TFormEstGra estadisticas;
    TForm6 corte;
    EXPECT_TRUE(VentanaDesplazable(&estadisticas));
    EXPECT_TRUE(VentanaDesplazable(&corte));
    EXPECT_LE(estadisticas.height(), 600);
    EXPECT_LE(corte.height(), 600);
}

// ---- Charts ------------------------------------------------------------------------------------------

TEST_F(VentanaEstadisticas, TresGraficos)
{
    // The enrolment branches come out as 1, 2, 4, 3, 5, the order OrdenarBarras gives for 46.6,
    // 18.5, 10.1, 18.5, 6.3. Each chart formats its value boxes its own way: a comma with one
    // decimal, a dot with two, or a comma with two.
    const struct {
        const FilasEsperadas *filas;
        bool TFormEstGra::*modo;
        QString titulo, explicacion;
        QStringList botones;
        QStringList nombres, cajas;
        std::vector<int> ramas;
    } casos[] = {
        {&Matricula, &TFormEstGra::ModoMatricula, "T418   2016-17", "T419 T517\nT420 86%", {"T603", "T604", "T605"},
         {"T517", "T518", "T519", "T515", "T516"}, {"46,6%", "18,5%", "18,5%", "10,1%", "6,3%"}, {1, 2, 4, 3, 5}},
        {&Exito, &TFormEstGra::ModoDific, "T422", "T423\nT424\nT425 77.20%", {"T407", "T346"},
         {"T519", "T517", "T515", "T516", "T518"}, {"83.40%", "79.30%", "76.50%", "72.20%", "67.20%"}, {4, 1, 3, 5, 2}},
        {&Empleo, &TFormEstGra::ModoTrabajo, "T427 2010", "T428\nT429 43,4%\nT430 64,4%", {"T407", "T407"},
         {"T519", "T518", "T517", "T516", "T515"}, {"71,40%", "67,20%", "63,80%", "63,70%", "48,80%"}, {4, 2, 1, 5, 3}},
    };
    // For each case: draw the chart, check that only its own mode flag is set, then check the
    // labels, the visible buttons, the bar offset, the row count and the sorted branch rows, and
    // finally the drawing row by row.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.titulo.toStdString());
        (f.get()->*(c.filas->clic))();
        // Its own flag alone.
        for (bool TFormEstGra::*m : {&TFormEstGra::ModoMatricula, &TFormEstGra::ModoDific, &TFormEstGra::ModoTrabajo})
            EXPECT_EQ(f.get()->*m, m == c.modo);
        EXPECT_EQ(f->LabelEst1->text(), c.titulo);
        EXPECT_EQ(f->LabelEst2->text(), c.explicacion);
        EXPECT_EQ(f->LabelEst1->pos(), QPoint(162, 10));
        EXPECT_EQ(f->LabelEst2->pos(), QPoint(162, 35));
        EXPECT_EQ(Visibles(), c.botones);
        EXPECT_EQ(f->ExtraBarra, c.filas->extra);
        // FilaGrafico ends at the chart's number of rows.
        EXPECT_EQ(f->FilaGrafico, static_cast<int>(c.filas->filas.size()));
        // The branch rows as sorted: largest first, equal values in slot order.
        for (int s = 1; s <= 5; ++s) {
            EXPECT_EQ(f->NombresBarras[s], c.nombres[s - 1]) << s;
            EXPECT_EQ(f->EtiquetasBarras[s], c.cajas[s - 1]) << s;
            EXPECT_EQ(f->RamasBarras[s], c.ramas[static_cast<std::size_t>(s - 1)]) << s;
        }
        ComprobarFilas(*c.filas);
    }
}

TEST_F(VentanaEstadisticas, FinesDeBarraDeEjemplo)
{
    // The two 18,5 rows of the enrolment chart end at 340 + 20 + 36; the success row of 76,5 at 340 + 152.
    f->ButtonMatriculaClick();
    for (int r : {3, 4}) {
        EXPECT_TRUE(Negro(Grafico().pixelColor(395, TopeFila(r) + 5))) << r;
        EXPECT_EQ(Grafico().pixelColor(396, TopeFila(r) + 5), Fondo()) << r;
    }
    f->ButtonDificClick();
    // 76.5 rounds to 76, so the success bar's outline is at x 491.
    EXPECT_TRUE(Negro(Grafico().pixelColor(491, TopeFila(4) + 5)));
    EXPECT_EQ(Grafico().pixelColor(492, TopeFila(4) + 5), Fondo());
    // The employment chart's last heading, at y 465, lies inside the chart.
    f->ButtonTrabajoClick();
    EXPECT_EQ(TopeFila(14), 465);
    EXPECT_TRUE(Alguno(Grafico(), QRect(200, 467, 141, 16), [this](const QColor &c) { return c != Fondo(); }));
}

TEST_F(VentanaEstadisticas, UnGraficoBorraElAnterior)
{
    // Employment draws 14 rows and enrolment only 9, so ComprobarFilas also shows that the rows
    // below 9 were wiped.
    f->ButtonTrabajoClick();
    f->ButtonMatriculaClick();
    ComprobarFilas(Matricula);
}

TEST_F(VentanaEstadisticas, ElUltimoGraficoVuelveAlMostrarse)
{
    f->show();
    f->ButtonTrabajoClick();
    // Going back hides the window and its buttons but keeps the mode flag.
    f->ButtonRetroEstaClick();
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(Visibles().isEmpty());
    EXPECT_TRUE(f->ModoTrabajo) << "the flag stays while the window is hidden";
    // Wipe the chart and the texts: the next entry draws them again.
    f->chart1->Canvas().PonerPincel(Fondo());
    f->chart1->Canvas().RellenarRectangulo(0, 0, 741, 498);
    f->LabelEst1->setText(QString());
    // Showing the window again draws the chart of the mode flag still set.
    f->show();
    EXPECT_EQ(Visibles(), (QStringList{"T407", "T407"}));
    EXPECT_FALSE(f->ButtonMas31->isHidden());
    EXPECT_FALSE(f->ButtonMas32->isHidden());
    EXPECT_EQ(f->LabelEst1->text(), "T427 2010");
    ComprobarFilas(Empleo);
    // FormPaint tests the flags in their order and does nothing without one.
    f->ModoMatricula = true;
    // With two flags set, enrolment wins and the employment flag is cleared.
    f->FormPaint();
    EXPECT_EQ(f->LabelEst1->text(), "T418   2016-17");
    EXPECT_FALSE(f->ModoTrabajo);
    f->ModoMatricula = false;
    f->LabelEst1->setText(QStringLiteral("x"));
    f->FormPaint();
    // With no flag set, FormPaint leaves the label with the text put there by hand.
    EXPECT_EQ(f->LabelEst1->text(), "x");
}

// ---- Links and documents ------------------------------------------------------------------------------

TEST_F(VentanaEstadisticas, PaginasDelMinisterio)
{
    // Each case writes one line. The addresses are split at blanks: the first goes to LabelWeb and
    // the second to ButtonMas32.
    const struct {
        const char *valor;
        QStringList primera, segunda;
    } casos[] = {
        {"https://uno.example/datos  https://dos.example/indicadores", {"https://uno.example/datos"},
         {"https://dos.example/indicadores"}},
        {"https://uno.example/datos", {"https://uno.example/datos"}, {}},
        {"", {}, {}},
    };
    for (const auto &c : casos) {
        dir.escribir(QStringLiteral("direcciones"), QByteArray("PaginasEstadisticas=") + c.valor + "\r\n");
        AbridorGrabado abridor;
        avisos.g.mensajes.clear();
        f->LabelWebClick();
        EXPECT_EQ(abridor.g.urls, c.primera) << c.valor;
        abridor.g.urls.clear();
        f->ButtonMas32Click();
        EXPECT_EQ(abridor.g.urls, c.segunda) << c.valor;
        EXPECT_TRUE(abridor.g.documentos.isEmpty());
        // A page without its address is told, naming the link.
        QStringList esperados;
        if (c.primera.isEmpty())
            esperados << TextoNoSePuedeAbrirPagina(f->LabelWeb->text());
        if (c.segunda.isEmpty())
            esperados << TextoNoSePuedeAbrirPagina(f->ButtonMas32->text());
        EXPECT_EQ(avisos.mensajes(), esperados) << c.valor;
    }
    // An address whose opener fails is told too.
    dir.escribir(QStringLiteral("direcciones"), "PaginasEstadisticas=https://uno.example/a https://dos.example/b\r\n");
    {
        AbridorGrabado abridor;
        // The opener reports one failure, which also gives a warning.
        abridor.g.resultados = {false};
        avisos.g.mensajes.clear();
        f->LabelWebClick();
        EXPECT_EQ(avisos.mensajes(), QStringList{TextoNoSePuedeAbrirPagina(f->LabelWeb->text())});
    }
    // A click on either label opens the first page.
    dir.escribir(QStringLiteral("direcciones"), "PaginasEstadisticas=https://uno.example/a https://dos.example/b\r\n");
    AbridorGrabado abridor;
    for (QLabel *l : {f->LabelWeb, f->LabelWeb2}) {
        // Real press and release events on each label; both labels open the first page.
        QMouseEvent pulsar(QEvent::MouseButtonPress, QPointF(3, 3), l->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(3, 3), l->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(l, &pulsar);
        QApplication::sendEvent(l, &soltar);
    }
    EXPECT_EQ(abridor.g.urls, (QStringList{"https://uno.example/a", "https://uno.example/a"}));
}

TEST_F(VentanaEstadisticas, DocumentosDeLosGraficos)
{
    // Documents are looked for under pdf/est in the data folder, then on the site under
    // materiales/est.
    dir.escribir(QStringLiteral("direcciones"), "SitioFabricante=https://rumbora.example\r\n");
    const struct {
        QPushButton *boton;
        const char *documento;
    } casos[] = {
        {f->ButtonMas1, "Precios_Grado_Master.pdf"}, {f->ButtonMas2, "NotaMedia.pdf"},
        {f->ButtonMas3, "Movilidad_2015.pdf"},       {f->ButtonMas21, "Tasa_Rendimiento.pdf"},
        {f->ButtonMas22, "Becas.pdf"},               {f->ButtonMas31, "insercionLaboral.pdf"},
    };
    for (const auto &c : casos) {
        const QString local = dir.escribir(QStringLiteral("pdf/est/") + QLatin1String(c.documento), "%PDF-1.4\n");
        const QString web = QStringLiteral("https://rumbora.example/materiales/est/") + QLatin1String(c.documento);
        // Opened locally; when the opener fails, from the web site.
        for (bool abre : {true, false}) {
            AbridorGrabado abridor;
            abridor.g.resultados = {abre};
            c.boton->click();
            EXPECT_EQ(abridor.g.documentos, QStringList{local}) << c.documento;
            EXPECT_EQ(abridor.g.urls, abre ? QStringList{} : QStringList{web}) << c.documento;
        }
        // Missing from the data folder: the web copy.
        QFile::remove(local);
        AbridorGrabado abridor;
        c.boton->click();
        EXPECT_TRUE(abridor.g.documentos.isEmpty());
        EXPECT_EQ(abridor.g.urls, QStringList{web});
    }
}

TEST_F(VentanaEstadisticas, SubrayadoDelEnlace)
{
    // Sends the widget a mouse move with no button held.
    auto mover = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    // Hovering underlines the link without making it bold.
    f->LabelWebMouseMove();
    EXPECT_TRUE(f->LabelWeb->font().underline());
    EXPECT_FALSE(f->LabelWeb->font().bold());
    f->FormMouseMove();
    EXPECT_FALSE(f->LabelWeb->font().underline());
    // The pointer over the second label underlines the first one only.
    mover(f->LabelWeb2);
    EXPECT_TRUE(f->LabelWeb->font().underline());
    EXPECT_FALSE(f->LabelWeb2->font().underline());
    mover(f.get());
    EXPECT_FALSE(f->LabelWeb->font().underline());
    mover(f->LabelWeb);
    EXPECT_TRUE(f->LabelWeb->font().underline());
    QEvent salir(QEvent::Leave);
    // Leaving the panel clears the underline.
    QApplication::sendEvent(f->PanelEst1, &salir);
    EXPECT_FALSE(f->LabelWeb->font().underline());
    // The font size is unchanged through the hover changes.
    EXPECT_EQ(f->LabelWeb->font().pixelSize(), PixelesDePuntos(10));
}

// ---- From the degrees window ---------------------------------------------------------------------------

namespace {

// The degrees window with the statistics window and the cut-off window, over the small data set.
struct DesdeGrados : ::testing::Test {
    CarpetaTemporal dir;
    CarpetaGrados carpeta;
    AvisosGrabados avisos;
    std::unique_ptr<TForm6> f6;
    std::unique_ptr<TFormEstGra> fe;
    std::unique_ptr<TForm1> f;

    // The cut-off and statistics windows are created before the degrees window, each with its
    // global set. ErrorDatos is checked only once all three exist, so a load failure during setup
    // stops the test and shows the warnings.
    void SetUp() override
    {
        PrepararEntornoGrados();
        carpeta.escribir(dir.ruta());
        f6 = std::make_unique<TForm6>();
        Form6 = f6.get();
        fe = std::make_unique<TFormEstGra>();
        FormEstGra = fe.get();
        f = std::make_unique<TForm1>();
        Form1 = f.get();
        ASSERT_FALSE(ErrorDatos) << avisos.mensajes().join('\n').toStdString();
    }
    // The globals are cleared, in reverse order, before each window is destroyed, and the chosen
    // degree is set back to 0.
    void TearDown() override
    {
        Form1 = nullptr;
        f.reset();
        FormEstGra = nullptr;
        fe.reset();
        Form6 = nullptr;
        f6.reset();
        GradoSel = 0;
    }
};

} // namespace

TEST_F(DesdeGrados, EstadisticasYVuelta)
{
    f->show();
    f->BotMenuInfoButtonClick();  // the statistics are chosen from the information drop-down
    ASSERT_FALSE(f->PanelMenu2->isHidden());
    f->ButEstadisticas->click();
    // Opening the statistics hides the degrees window.
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(fe->isVisible());
    fe->ButtonRetroEstaClick();
    EXPECT_TRUE(fe->isHidden());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->PanelMenu2->isHidden()) << "the drop-down is closed on the way back";
    // The close box goes back the same way.
    f->ButEstadisticasClick();
    fe->ButtonMatriculaClick();
    fe->close();
    EXPECT_TRUE(fe->isHidden());
    EXPECT_TRUE(f->isVisible());
    // Closing the window also hides its "more" buttons.
    EXPECT_TRUE(fe->ButtonMas1->isHidden());
}

TEST_F(DesdeGrados, IconosDeLasRamas)
{
    // Each icon of the degrees window's branch list painted in its own colour.
    auto color = [](int i) { return QColor(QColor::fromHsv(i * 50, 255, 220).rgb()); };
    // Seven solid icons in distinct hues, so a sampled pixel tells which icon was drawn.
    for (int i = 0; i < 7; ++i) {
        QImage icono(40, 40, QImage::Format_ARGB32);
        icono.fill(color(i));
        f->ImageListRamas.Reemplazar(i, icono);
    }
    const struct {
        void (TFormEstGra::*clic)();
        std::vector<int> iconos;  // rows 1.., -1 for a heading
    } casos[] = {
        {&TFormEstGra::ButtonMatriculaClick, {-1, 1, 4, 2, 0, 5, -1, 6, 6}},
        {&TFormEstGra::ButtonTrabajoClick, {-1, 2, 4, 1, 5, 0, 6, -1, 6, 6, 6, 6, 6, -1}},
    };
    // The enrolment rows 2 to 6 hold branches 1, 2, 4, 3, 5, which PosicionRama maps to icons 1,
    // 4, 2, 0, 5. The rows under the second heading get icon 6.
    for (const auto &c : casos) {
        (fe.get()->*c.clic)();
        const QImage &img = fe->chart1->ImagenActual();
        Lienzo &lienzo = fe->chart1->Canvas();
        for (int r = 1; r <= static_cast<int>(c.iconos.size()); ++r) {
            const int i = c.iconos[static_cast<std::size_t>(r - 1)];
            const int y = TopeFila(r);
            // The row's name, as the series or the row table gave it.
            const int w = r >= 2 && r <= 6 ? lienzo.AnchoTexto(fe->NombresBarras[r - 1]) : -1;
            if (i < 0 || w < 0) {
                if (i >= 0) {
                    // A row below the branches: its icon sits left of its name somewhere in 100..300.
                    EXPECT_TRUE(Alguno(img, QRect(100, y + 8, 200, 4), [&](const QColor &p) { return p == color(i); }))
                        << r;
                }
                continue;
            }
            // The name ends at x 340, so it starts at 340 - w. The icon sits 42 pixels left of
            // that and is sampled 20 pixels in.
            EXPECT_EQ(img.pixelColor(340 - w - 42 + 20, y + 10), color(i)) << "row " << r;
        }
    }
}

TEST_F(DesdeGrados, CorteYPonderacionSobreLaVentanaDeGrados)
{
    // The one weighting document, written in the data folder that the environment set.
    EscribirFicheroPrueba(CarpetaDatos + QStringLiteral("pdf/Universidad de Oviedo.pdf"), "%PDF-1.4\n");
    f->show();
    f->BotMenuGradosClick();
    // The cut-off window opens with its cut-off panel, over the degrees window.
    f->BotCorteMouseUp();
    EXPECT_TRUE(f6->isVisible());
    EXPECT_FALSE(f6->PanelCorte->isHidden());
    EXPECT_TRUE(f6->PanelPonderacion->isHidden());
    EXPECT_TRUE(f->isVisible()) << "the degrees window stays open beneath";
    f6->BotCerrar3Click();
    EXPECT_TRUE(f6->isHidden());

    f->BotPondeMouseUp();
    EXPECT_TRUE(f6->isVisible());
    EXPECT_FALSE(f6->PanelPonderacion->isHidden());
    EXPECT_TRUE(f6->PanelCorte->isHidden());
    // Only that document is listed.
    ASSERT_EQ(f6->ListUnis->count(), 1);
    EXPECT_EQ(f6->ListUnis->item(0)->text(), "Universidad de Oviedo.pdf");

    // On the small data set: degree 1 has the marks 5,2 and 7,0 and one university without a mark,
    // degree 2 the mark 6,0, degree 3 none.
    f->BotCorteMouseUp();
    f6->Buttoncorte6Click();
    // At 6,0 degrees 1 and 2 are listed. Degree 1 reaches with its 7,0, out of two marks, and
    // degree 2 with exactly 6,0.
    ASSERT_EQ(f6->L->rowCount(), 2);
    EXPECT_EQ(f6->L->item(0, 1)->text(), " 1  ( 2)");
    EXPECT_EQ(f6->L->item(1, 1)->text(), " 1  ( 1)");
    f6->L->setCurrentCell(0, 0);
    f6->LClick();
    ASSERT_EQ(f6->listCalc->rowCount(), 1);
    // That 7,0 belongs to place 1.
    EXPECT_EQ(f6->listCalc->item(0, 0)->text(), NombresLugar[1].q());
    EXPECT_EQ(f6->listCalc->item(0, 1)->text(), " 7,0");
}
