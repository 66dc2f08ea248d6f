// The cut-off and weighting window: listing of high cut-off marks by threshold, the universities
// of a listed degree, the list of weighting documents and how they open.
#include "carpeta_grados.h"
#include "lecturas_prueba.h"
#include "soporte.h"
#include "avisos.h"
#include "comun/direcciones.h"

#include "abridor.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "grados/datos_grados.h"
#include "grados/form_corte.h"
#include "imagen.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One university that offers a degree, with its cut-off mark.
struct Oferta {
    int universidad;
    int nota;  // tenths; 10 = no published mark
};

// The window over a small world of degrees 1..NumGrados ("Grado <n>") and universities 1..4.
struct VentanaCorte : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    // Owns the window; the global Form6 points to it only while the test runs.
    std::unique_ptr<TForm6> f;

    void SetUp() override
    {
        // A 768-pixel screen lets the window take its full 1024 by 768 size, as Creacion checks.
        AltoPantalla = 768;
        CrearTablasGrados();
        PonerColoresTema();
        // Each text is its own number after a "T", so a label's content shows which text entries
        // built it.
        for (int n = PrimerTexto; n <= UltimoTexto; ++n)
            Texto[n] = QStringLiteral("T%1").arg(n);
        // The window reads its pdf folder and the direcciones file under CarpetaDatos, so the
        // tests write them in the temporary folder.
        CarpetaDatos = dir.ruta() + QStringLiteral("/");
        NumNombresLugar = 4;
        // Index 0 is empty, so universities are numbered from 1 like the tables.
        const char *nombres[] = {"", "Universidad de Granada", "Universidad de Oviedo", "Universidad de C\u00e1diz",
                                 "Universitat de Val\u00e8ncia"};
        for (int u = 1; u <= 4; ++u)
            NombresLugar[u] = Relleno(QString::fromUtf8(nombres[u]), 35);
        // 1: a mark under every threshold and one that reaches 6; 2: no university with a mark;
        // 3: marks around 8 and 10; 4: exactly 6.
        Mundo({{{1, 52}, {2, 10}, {3, 70}}, {{1, 10}, {2, 10}}, {{1, 80}, {2, 79}, {3, 100}, {4, 123}}, {{4, 60}}});
        f = std::make_unique<TForm6>();
        // Handlers that reach the window through the global Form6 find this one.
        Form6 = f.get();
    }
    void TearDown() override
    {
        // The global is cleared before the window is destroyed, so it never points to a freed
        // window.
        Form6 = nullptr;
        f.reset();
    }
    // Rebuilds the degree tables from the list. Entry 0 of UnivGrado and of NotasCorte holds the
    // number of offers, and entries 1 onwards hold each university and mark in order. Values are
    // stored as uint8_t, so marks and counts must stay under 256.
    void Mundo(const std::vector<std::vector<Oferta>> &grados)
    {
        NumGrados = static_cast<int>(grados.size());
        for (int d = 1; d <= NumGrados; ++d) {
            NombresGrados[d] = Relleno(QStringLiteral("Grado %1").arg(d));
            const auto &o = grados[static_cast<std::size_t>(d - 1)];
            UnivGrado[d][0] = NotasCorte[d][0] = static_cast<std::uint8_t>(o.size());
            for (std::size_t k = 1; k <= o.size(); ++k) {
                UnivGrado[d][static_cast<int>(k)] = static_cast<std::uint8_t>(o[k - 1].universidad);
                NotasCorte[d][static_cast<int>(k)] = static_cast<std::uint8_t>(o[k - 1].nota);
            }
        }
    }
};

} // namespace

// Shows the count that reaches the threshold and the count with a mark, each right-aligned in two
// places. A wider number takes the room it needs, as 100 does.
TEST(TextosCorte, CuentaDeUniversidades)
{
    const struct {
        int alcanzan, conNota;
        const char *texto;
    } casos[] = {{3, 12, " 3  (12)"}, {1, 1, " 1  ( 1)"}, {12, 12, "12  (12)"}, {100, 100, "100  (100)"}};
    for (const auto &c : casos)
        EXPECT_EQ(TextoCuentaCorte(c.alcanzan, c.conNota), QString::fromLatin1(c.texto)) << c.texto;
}

TEST_F(VentanaCorte, Creacion)
{
    EXPECT_EQ(f->windowTitle(), "Rumbora");
    EXPECT_EQ(f->size(), QSize(1024, 768));
    const struct {
        QString actual, esperado;
    } textos[] = {
        {f->LabelUnis->text(), "T678 T239"},
        {f->LabelPondera1->text(), "T689"},
        {f->Buttoncorte6->text(), "T690"},
        {f->Buttoncorte7->text(), "T691"},
        {f->ButtonCorte8->text(), "T692"},
        {f->LabelTotal->text(), "T693"},
        {f->LabelCorte2->text(), "T694"},
        {f->LabelCorte1->text(), "T695"},
        {f->LabelCorteSelecti->text(), "T696  2018/19"},
        {f->BotCerrar3->text(), "T13"},
        {f->Botcerrar4->text(), "T13"},
    };
    for (const auto &t : textos)
        EXPECT_EQ(t.actual, t.esperado);
    // Both panels and both pictures fill the window; the grids wait for a listing.
    for (QWidget *w : std::initializer_list<QWidget *>{f->PanelCorte, f->PanelPonderacion, f->Imagecorte,
                                                       f->ImagePonderacion})
        EXPECT_EQ(w->geometry(), QRect(0, 0, 1024, 768)) << w->objectName().toStdString();
    // Both grids stay hidden until a listing fills them.
    EXPECT_TRUE(f->L->isHidden());
    EXPECT_TRUE(f->listCalc->isHidden());
    EXPECT_EQ(f->L->columnWidth(0), 340);
    EXPECT_EQ(f->L->columnWidth(1), 80);
    // Gradient from white at the top to dark green at the bottom.
    for (Imagen *i : {f->Imagecorte, f->ImagePonderacion}) {
        const QImage &img = i->ImagenActual();
        ASSERT_EQ(img.size(), QSize(1024, 768));
        EXPECT_EQ(img.pixelColor(500, 0), QColor(255, 255, 255));
        const QColor abajo = img.pixelColor(500, 767);
        EXPECT_LE(abajo.red(), 1);
        EXPECT_NEAR(abajo.green(), 128, 1);
        EXPECT_LE(abajo.blue(), 1);
    }
    // House style: labels and buttons 10 points, buttons with the hand, the list on the background colour.
    EXPECT_EQ(f->LabelCorte1->font().pixelSize(), PixelesDePuntos(10));
    EXPECT_FALSE(f->LabelCorte1->font().bold());
    EXPECT_EQ(f->Buttoncorte6->font().pixelSize(), PixelesDePuntos(10));
    EXPECT_EQ(f->Buttoncorte6->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(f->ListUnis->palette().color(QPalette::Base), ColoresTema.ColorFondo);
}

// Thresholds are in tenths. At 60, degree 1 has two marks (10 counts as none) and only its 70
// reaches, giving " 1  ( 2)". Degree 2 has no mark and is left out. Degree 4, at exactly 60, is
// listed, so the comparison is greater or equal. At 80, the 79 of degree 3 drops out.
TEST_F(VentanaCorte, ListadoPorUmbral)
{
    const struct {
        int umbral;
        QStringList nombres, cuentas;
        std::vector<std::vector<Oferta>> universidades;
    } casos[] = {
        {60,
         {"Grado 1", "Grado 3", "Grado 4"},
         {" 1  ( 2)", " 4  ( 4)", " 1  ( 1)"},
         {{{3, 70}}, {{1, 80}, {2, 79}, {3, 100}, {4, 123}}, {{4, 60}}}},
        {80, {"Grado 3"}, {" 3  ( 4)"}, {{{1, 80}, {3, 100}, {4, 123}}}},
        {100, {"Grado 3"}, {" 2  ( 4)"}, {{{3, 100}, {4, 123}}}},
        {124, {}, {}, {}},
    };
    for (const auto &c : casos) {
        f->ListarNotasCorte(c.umbral);
        EXPECT_FALSE(f->L->isHidden());
        QStringList nombres;
        for (const QString &n : c.nombres)
            nombres << Relleno(n);
        EXPECT_EQ(Columna(f->L, 0), nombres) << c.umbral;
        EXPECT_EQ(Columna(f->L, 1), c.cuentas) << c.umbral;
        // Row r of UnivCorteAlto and NotaCorteAlta holds only the universities of listed row r
        // that reach the threshold, with their count in entry 0.
        for (std::size_t r = 1; r <= c.universidades.size(); ++r) {
            const auto &u = c.universidades[r - 1];
            const int fila = static_cast<int>(r);
            // ASSERT stops the check of this row when the count is wrong, before indexing past it.
            ASSERT_EQ(UnivCorteAlto[fila][0], static_cast<int>(u.size())) << c.umbral << " row " << r;
            EXPECT_EQ(NotaCorteAlta[fila][0], static_cast<int>(u.size()));
            for (std::size_t k = 1; k <= u.size(); ++k) {
                EXPECT_EQ(UnivCorteAlto[fila][static_cast<int>(k)], u[k - 1].universidad) << c.umbral << " " << r;
                EXPECT_EQ(NotaCorteAlta[fila][static_cast<int>(k)], u[k - 1].nota) << c.umbral << " " << r;
            }
        }
    }
}

TEST_F(VentanaCorte, BotonesDeUmbral)
{
    const struct {
        QPushButton *boton;
        // A pointer to the handler, so one table drives all three buttons.
        void (TForm6::*clic)();
        int filas;
    } casos[] = {
        {f->Buttoncorte6, &TForm6::Buttoncorte6Click, 3},  // 6,0 and more
        {f->Buttoncorte7, &TForm6::Buttoncorte7Click, 1},  // 8,0 and more
        {f->ButtonCorte8, &TForm6::ButtonCorte8Click, 1},  // 10,0 and more
    };
    for (const auto &c : casos) {
        // A degree shown from the previous listing goes away.
        f->LabelCorte3->setText(QStringLiteral("antes"));
        f->listCalc->setRowCount(4);
        (f.get()->*c.clic)();
        // The caption above the list repeats the clicked button's text.
        EXPECT_EQ(f->LabelMasde->text(), c.boton->text());
        EXPECT_EQ(f->LabelCorte3->text(), QString());
        EXPECT_EQ(f->listCalc->rowCount(), 0);
        EXPECT_EQ(f->L->rowCount(), c.filas) << c.boton->text().toStdString();
    }
    // The real buttons run the same handlers.
    f->Buttoncorte6->click();
    EXPECT_EQ(f->L->rowCount(), 3);
    EXPECT_EQ(f->LabelMasde->text(), "T690");
    f->ButtonCorte8->click();
    // At 10,0 only degree 3 is listed: 100 and 123 reach the threshold, out of its four marks.
    EXPECT_EQ(Columna(f->L, 1), QStringList{" 2  ( 4)"});
}

TEST_F(VentanaCorte, UmbralQueNingunGradoAlcanzaVaciaLaLista)
{
    f->Buttoncorte6Click();
    ASSERT_EQ(f->L->rowCount(), 3);
    // The new world has only the marks 52 and 79, both under 100.
    Mundo({{{1, 52}}, {{2, 79}}});
    f->ButtonCorte8Click();
    EXPECT_EQ(f->L->rowCount(), 0);
    // The grid stays shown with no rows rather than being hidden.
    EXPECT_FALSE(f->L->isHidden());
    // A click then lists nothing.
    f->LClick();
    EXPECT_TRUE(f->listCalc->isHidden());
    EXPECT_EQ(f->LabelCorte3->text(), QString());
}

// After the 6,0 listing the rows are degrees 1, 3 and 4, so table row 1 is degree 3.
TEST_F(VentanaCorte, UniversidadesDeUnGrado)
{
    f->Buttoncorte6Click();
    const struct {
        int fila;
        QString grado;
        QStringList universidades, notas;
    } casos[] = {
        {1, "Grado 3", {"Universidad de Granada", "Universidad de Oviedo", "Universidad de C\u00e1diz",
                        "Universitat de Val\u00e8ncia"}, {" 8,0", " 7,9", "10,0", "12,3"}},
        {0, "Grado 1", {"Universidad de C\u00e1diz"}, {" 7,0"}},
        {2, "Grado 4", {"Universitat de Val\u00e8ncia"}, {" 6,0"}},
    };
    // Marks are shown as tenths with a comma, padded to four characters: 80 becomes " 8,0" and 123
    // becomes "12,3". Only universities that reach the threshold appear, so degree 1 shows just
    // the one with 70.
    for (const auto &c : casos) {
        // The current cell's row is the one that LClick lists.
        f->L->setCurrentCell(c.fila, 0);
        f->LClick();
        EXPECT_EQ(f->LabelCorte3->text(), Relleno(c.grado));
        EXPECT_FALSE(f->listCalc->isHidden());
        QStringList nombres;
        for (const QString &n : c.universidades)
            nombres << Relleno(n, 35);
        EXPECT_EQ(Columna(f->listCalc, 0), nombres) << c.fila;
        EXPECT_EQ(Columna(f->listCalc, 1), c.notas) << c.fila;
        EXPECT_EQ(f->listCalc->columnWidth(0), 300);
        EXPECT_EQ(f->listCalc->columnWidth(1), 40);
    }
    // A click on the universities grid lists the degree of L's current row again.
    f->L->setCurrentCell(2, 0);
    f->LClick();
    emit f->listCalc->cellClicked(0, 0);
    EXPECT_EQ(f->LabelCorte3->text(), Relleno("Grado 4"));
    EXPECT_EQ(Columna(f->listCalc, 1), QStringList{" 6,0"});
    // And a click on L itself.
    f->L->setCurrentCell(0, 0);
    emit f->L->cellClicked(0, 0);
    EXPECT_EQ(f->LabelCorte3->text(), Relleno("Grado 1"));
}

TEST_F(VentanaCorte, CapacidadesDeLasTablas)
{
    // 350 degrees that all reach the threshold: 300 rows. A degree offered at 100 universities that
    // all reach it: its count says 100, the second grid shows the first 80.
    std::vector<std::vector<Oferta>> grados(350, std::vector<Oferta>{{1, 90}});
    grados[0].clear();
    for (int u = 1; u <= 100; ++u)
        grados[0].push_back({1 + u % 4, 61 + u});
    Mundo(grados);
    f->Buttoncorte6Click();
    // L keeps 300 rows, so its last row is degree 300.
    ASSERT_EQ(f->L->rowCount(), 300);
    EXPECT_EQ(f->L->item(0, 1)->text(), "100  (100)");
    EXPECT_EQ(f->L->item(299, 0)->text(), Relleno("Grado 300"));
    f->L->setCurrentCell(0, 0);
    f->LClick();
    ASSERT_EQ(f->listCalc->rowCount(), 80);
    // Row 80 comes from u = 80, whose mark 61 + 80 = 141 shows as "14,1".
    EXPECT_EQ(f->listCalc->item(79, 1)->text(), "14,1");
}

TEST_F(VentanaCorte, PanelesYCierre)
{
    f->show();
    // MostrarCorte shows the cut-off panel and hides the weighting one; MostrarPonderacion does
    // the reverse.
    f->MostrarCorte();
    EXPECT_FALSE(f->PanelCorte->isHidden());
    EXPECT_TRUE(f->PanelPonderacion->isHidden());
    // The close button hides both the window and the panel it was on.
    f->BotCerrar3Click();
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(f->PanelCorte->isHidden());

    f->show();
    f->MostrarPonderacion();
    EXPECT_FALSE(f->PanelPonderacion->isHidden());
    EXPECT_TRUE(f->PanelCorte->isHidden());
    f->Botcerrar4->click();
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(f->PanelPonderacion->isHidden());

    // The close box hides the window; it stays alive.
    f->show();
    f->MostrarCorte();
    // close() only hides the window; showing it again brings back the cut-off panel shown before.
    f->close();
    EXPECT_TRUE(f->isHidden());
    f->show();
    EXPECT_FALSE(f->PanelCorte->isHidden());
}

TEST_F(VentanaCorte, ListaDeDocumentosDePonderacion)
{
    const QString pdf = dir.ruta(QStringLiteral("pdf"));
    // Only files whose names end in .pdf, in any case, are listed. The text file, the file named
    // pdf, the .pdfa file and the folder ending .PDF are all left out.
    for (const char *n : {"c.Pdf", "A.PDF", "b.pdf", "notas.txt", "pdf", "x.pdfa", "Universidad de C\u00e1diz.pdf"})
        dir.escribir(QStringLiteral("pdf/") + QString::fromUtf8(n), "%PDF-1.4\n");
    QDir().mkpath(pdf + QStringLiteral("/carpeta.PDF"));
    // An entry from before, which the new listing must drop.
    f->ListUnis->addItem(QStringLiteral("de antes"));
    f->MostrarPonderacion();
    // The order ignores case: A, b, c, then U. A case-sensitive order would put U before b.
    EXPECT_EQ(Filas(f->ListUnis),
              (QStringList{"A.PDF", "b.pdf", "c.Pdf", QString::fromUtf8("Universidad de C\u00e1diz.pdf")}));

    // A folder without documents, or no folder at all: an empty list.
    QDir(pdf).removeRecursively();
    f->MostrarPonderacion();
    EXPECT_EQ(f->ListUnis->count(), 0);
    QDir().mkpath(pdf);
    dir.escribir(QStringLiteral("pdf/leeme.txt"), "x");
    // ListarPDF takes the folder path with its trailing slash.
    f->ListarPDF(pdf + QStringLiteral("/"));
    EXPECT_EQ(f->ListUnis->count(), 0);
}

TEST_F(VentanaCorte, AbrirUnDocumento)
{
    const QString nombre = QString::fromUtf8("Universidad de C\u00e1diz.pdf");
    const QString local = dir.escribir(QStringLiteral("pdf/") + nombre, "%PDF-1.4\n");
    dir.escribir(QStringLiteral("pdf/Otra.pdf"), "%PDF-1.4\n");
    const QString web = QStringLiteral("https://rumbora.example/materiales/Ponderacion/Universidad%20de%20C%C3%A1diz.pdf");
    const struct {
        const char *sitio;
        bool borrar;               // the document went away after the list was made
        std::deque<bool> respuestas;
        QStringList documentos, urls;
        bool aviso;  // neither opened: one message names the document
    } casos[] = {
        {"https://rumbora.example/", false, {true}, {local}, {}, false},
        {"https://rumbora.example", false, {false}, {local}, {web}, false},
        {"https://rumbora.example", true, {}, {}, {web}, false},
        {"https://rumbora.example", false, {false, false}, {local}, {web}, true},
        {"", false, {false}, {local}, {}, true},
        {"http://inseguro.example", false, {false}, {local}, {}, true},
    };
    // Each case gives the site read from direcciones, the opener's queued answers, and what the
    // opener was asked to open. The local copy is tried first. When that fails, or the file is
    // gone, the web copy is tried under the site, with or without its trailing slash and with the
    // name percent-encoded. An empty site, or one not on https, gets no web attempt, and a failure
    // with nothing left to try gives one warning.
    for (const auto &c : casos) {
        dir.escribir(QStringLiteral("direcciones"), QByteArray("SitioFabricante=") + c.sitio + "\r\n");
        // The deletion case removes the local copy, so it is written again before the list is
        // made.
        if (!QFileInfo::exists(local))
            dir.escribir(QStringLiteral("pdf/") + nombre, "%PDF-1.4\n");
        f->MostrarPonderacion();
        // The list holds Otra.pdf and the chosen document; row 1 is the chosen one, since O sorts
        // before U.
        ASSERT_EQ(f->ListUnis->count(), 2);
        if (c.borrar)
            QFile::remove(local);
        AbridorGrabado abridor;
        // The answers the recorder gives to successive open requests, in order.
        abridor.g.resultados = c.respuestas;
        f->ListUnis->setCurrentRow(1);
        ASSERT_EQ(f->ListUnis->currentItem()->text(), nombre);
        avisos.g.mensajes.clear();
        f->ListUnisDblClick();
        EXPECT_EQ(abridor.g.documentos, c.documentos) << c.sitio;
        EXPECT_EQ(abridor.g.urls, c.urls) << c.sitio;
        EXPECT_EQ(avisos.mensajes(),
                  c.aviso ? QStringList{TextoNoSePuedeAbrirDocumento(nombre)} : QStringList{})
            << c.sitio;
    }
    // Nothing selected: nothing opens.
    AbridorGrabado abridor;
    // With no current row, the handler returns without calling the opener.
    f->ListUnis->setCurrentRow(-1);
    f->ListUnisDblClick();
    EXPECT_TRUE(abridor.g.documentos.isEmpty());
    EXPECT_TRUE(abridor.g.urls.isEmpty());
    // The list's double-click runs the handler.
    f->ListUnis->setCurrentRow(0);
    emit f->ListUnis->itemDoubleClicked(f->ListUnis->item(0));
    EXPECT_EQ(abridor.g.documentos.size(), 1);
}
