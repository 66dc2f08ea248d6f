// The degrees window's other studies, master's degrees page and new-degrees explainer, and the
// detail panel's degree and arts reports.
#include "ventana_grados_prueba.h"
#include "comun/direcciones.h"
#include "pantalla_pequena.h"

#include <QScrollBar>
#include <deque>
#include <functional>
#include <QSet>

// Readable QStrings in failure messages.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// ---- Other studies --------------------------------------------------------------------------------------

TEST_F(OtrosEstudios_, MenuDeOtrosEstudios)
{
    // Starting from the double-degrees view shows that opening the other studies through Menu()
    // replaces that view: the checks expect the Otros view with none of the double-degrees,
    // browser or plastic-arts modes left on, and the main menu hidden.
    f->vistas.Mostrar(TForm1::Vista::DoblesGrado);
    Menu();
    EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Otros));
    EXPECT_FALSE(f->EnDobles() || f->EnNavegador() || f->EnPlasticas());
    EXPECT_TRUE(f->PanelMenu->isHidden());
    for (QWidget *w : {static_cast<QWidget *>(f->ListSel), static_cast<QWidget *>(f->PanelSel),
                       static_cast<QWidget *>(f->PanelSelTit), static_cast<QWidget *>(f->ListComunidad),
                       static_cast<QWidget *>(f->BotRetroceder)})
        EXPECT_TRUE(Visible(w));
    // Nine rows come from the loaded items; row 0 is a heading, so it is bold while the plain item
    // in row 1 is not.
    ASSERT_EQ(f->ListComunidad->count(), 9);
    // A heading shows in bold without its "-".
    EXPECT_EQ(f->ListComunidad->item(0)->text(), QStringLiteral("Deportivas"));
    EXPECT_TRUE(f->ListComunidad->item(0)->font().bold());
    EXPECT_FALSE(f->ListComunidad->item(1)->font().bold());
    EXPECT_EQ(f->ListComunidad->item(8)->text(), QStringLiteral("Escuelas de Idiomas"));

    // A second opening lists the items once.
    f->BotMenuDeporClick();
    // Reopening refills the same list; if it were not emptied first, the count would double to 18.
    EXPECT_EQ(f->ListComunidad->count(), 9);
}

TEST_F(OtrosEstudios_, FilasDeLasPaginasSinSuCodigo)
{
    // The code of a directory page ("  1".."  3") is the file's, never shown; the other rows, text
    // rows with three blanks included, show their line as it stands.
    Menu();
    // Each case pairs a row of ListComunidad with the text it must show: rows 4 to 6 are directory
    // pages whose leading code is dropped, row 3 keeps its three leading blanks, and row 0 is a
    // heading shown without its "-".
    const struct {
        int fila;
        const char *mostrado;
    } casos[] = {{4, "Cursos superiores"}, {5, "Cursos de formacion"}, {6, "Centros no reglados"},
                 {3, "   Consulta a tu orientador"}, {0, "Deportivas"}, {1, "Tecnico Deportivo"}};
    for (const auto &c : casos)
        EXPECT_EQ(f->ListComunidad->item(c.fila)->text(), QString::fromLatin1(c.mostrado)) << c.fila;
    // Only two blanks followed by a digit from 1 to 3 are stripped: "  4" is no page code, " 1"
    // has one blank too few, "- Una cosa" is an item because a blank follows the dash, and a lone
    // "-" stays as it is.
    EXPECT_EQ(TextoFilaOtros(QStringLiteral("  4Otra cosa")), QStringLiteral("  4Otra cosa")) << "not a page code";
    EXPECT_EQ(TextoFilaOtros(QStringLiteral(" 1Uno")), QStringLiteral(" 1Uno"));
    EXPECT_EQ(TextoFilaOtros(QStringLiteral("- Una cosa")), QStringLiteral("- Una cosa")) << "an item, not a heading";
    EXPECT_EQ(TextoFilaOtros(QStringLiteral("-")), QStringLiteral("-"));
    // The rows still open their pages.
    Direcciones("DirectorioEstudios=directorio.example/\r\n");
    Clic(5);
    EXPECT_EQ(abridor.g.urls, QStringList{"http://directorio.example/cursos-formacion/"});
}

TEST_F(OtrosEstudios_, ClicEnCadaClaseDeFila)
{
    Direcciones("SitioFabricante=https://fabricante.example\r\nDirectorioEstudios=directorio.example/\r\n");
    Menu();
    // Block numbers are the row index plus one: block 2 belongs to row 1 and block 9 to row 8, the
    // two block rows in the cases.
    Bloque(2, {"-Que es", "Texto del bloque", "- un punto"});
    Bloque(9, {"Idiomas en la escuela"});
    // Row 3 is a text row that opens nothing and shows no block; rows 4 to 6 each open a directory
    // page; rows 1 and 8 show their block.
    const struct {
        int fila;
        const char *url;  // nullptr: no page opened
        bool bloque;      // the item's block is shown
    } casos[] = {
        {3, nullptr, false},
        {4, "http://directorio.example/cursos-superiores/", false},
        {5, "http://directorio.example/cursos-formacion/", false},
        {6, "http://directorio.example/centros/centros-estudios-no-reglados/", false},
        {1, nullptr, true},
        {8, nullptr, true},
    };
    for (const auto &c : casos) {
        // Each case starts with no URLs, no selected item, an empty text list and the print button
        // shown, so the checks see only what this click did, including the click hiding the print
        // button for rows without a block.
        abridor.g.urls.clear();
        GradoSel = 0;
        f->ListSel->clear();
        f->BotImprimir->show();
        Clic(c.fila);
        EXPECT_EQ(abridor.g.urls, c.url ? QStringList{QString::fromLatin1(c.url)} : QStringList{}) << c.fila;
        EXPECT_EQ(Visible(f->BotImprimir), c.bloque) << c.fila;
        // GradoSel holds the item number, one more than the row: clicking row 8 selects item 9,
        // while rows without a block leave it at 0.
        EXPECT_EQ(GradoSel, c.bloque ? c.fila + 1 : 0) << c.fila;
        if (c.bloque) {
            EXPECT_EQ(f->PanelSelTit->text(), f->ListComunidad->item(c.fila)->text().trimmed());
        }
    }
    // The last case clicked row 8, so the list still holds block 9's only line, padded by Relleno.
    EXPECT_EQ(Filas(f->ListSel), QStringList{Relleno("Idiomas en la escuela")});
    // Block 2 shows three kinds of line: "-Que es" is a heading, shown bold without its mark;
    // "Texto del bloque" is plain; "- un punto" keeps its dash because a blank follows it.
    Clic(1);
    const QStringList filas = Filas(f->ListSel);
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[0].trimmed(), QStringLiteral("Que es")) << "a heading without its mark";
    EXPECT_TRUE(f->ListSel->item(0)->font().bold());
    EXPECT_EQ(filas[1], Relleno("Texto del bloque"));
    EXPECT_FALSE(f->ListSel->item(1)->font().bold());
    EXPECT_EQ(filas[2], Relleno("- un punto"));
    EXPECT_TRUE(abridor.g.documentos.isEmpty());

    // Without the directory's address its rows open nothing, and say so.
    Direcciones("SitioFabricante=https://fabricante.example\r\n");
    // Only the directory address is gone now; the click on row 4 opens nothing and gives one
    // message naming the row.
    abridor.g.urls.clear();
    avisos.g.mensajes.clear();
    Clic(4);
    EXPECT_TRUE(abridor.g.urls.isEmpty());
    EXPECT_EQ(avisos.mensajes(), QStringList{TextoNoSePuedeAbrirPagina(QStringLiteral("Cursos superiores"))});
}

TEST_F(OtrosEstudios_, EnlaceQueNoSeAbreSeDiceEnUnMensaje)
{
    Menu();
    // Each case gives the address settings, the answers the recording opener returns in turn
    // (false meaning the browser did not open), the click, and the name the message must carry.
    const struct {
        const char *caso;
        const char *direcciones;
        std::deque<bool> respuestas;
        std::function<void()> clic;
        std::function<QString()> que;  // what the message names; empty: no message
    } casos[] = {
        {"Selectividad without the maker's site", "", {}, [this] { f->botinfo2Click(); },
         [this] { return f->botinfo2->text(); }},
        {"grants without the maker's site", "", {}, [this] { f->botinfo3Click(); },
         [this] { return f->botinfo3->text(); }},
        {"grants, no browser", "SitioFabricante=https://fabricante.example\r\n", {false},
         [this] { f->botinfo3Click(); }, [this] { return f->botinfo3->text(); }},
        {"Selectividad opened", "SitioFabricante=https://fabricante.example\r\n", {true},
         [this] { f->botinfo2Click(); }, [] { return QString(); }},
        {"titles registry without its address", "", {}, [this] { f->LabelMaster2MouseUp(); },
         [] { return QStringLiteral("T173"); }},
        {"titles registry opened", "RegistroTitulos=https://registro.example\r\n", {}, [this] { f->LabelMaster2MouseUp(); },
         [] { return QString(); }},
        {"directory, no browser", "DirectorioEstudios=https://directorio.example\r\n", {false}, [this] { Clic(5); },
         [] { return QStringLiteral("Cursos de formacion"); }},
    };
    for (const auto &c : casos) {
        // Setting the addresses in every case lets an empty string drop whatever the previous case
        // had set.
        Direcciones(c.direcciones);
        abridor.g.resultados = c.respuestas;
        avisos.g.mensajes.clear();
        c.clic();
        const QString que = c.que();
        // A failed open gives exactly one message built by TextoNoSePuedeAbrirPagina from the
        // name; a successful one gives none.
        EXPECT_EQ(avisos.mensajes(), que.isEmpty() ? QStringList{} : QStringList{TextoNoSePuedeAbrirPagina(que)})
            << c.caso;
    }
}

TEST(TextoNoSePuedeAbrir, EnLosCuatroIdiomas)
{
    // Idioma is global, so it is saved here and restored after the loop for the tests that follow.
    const int idioma = Idioma;
    QSet<QString> paginas, documentos;
    for (int i = 0; i < 4; ++i) {
        Idioma = i;
        const QString p = TextoNoSePuedeAbrirPagina(QStringLiteral("  Becas  ")),
                      d = TextoNoSePuedeAbrirDocumento(QStringLiteral("Becas.pdf"));
        // The page name was padded with blanks on both sides; the message holds it trimmed between
        // « and ».
        EXPECT_TRUE(p.contains(QStringLiteral("\u00abBecas\u00bb"))) << i;
        EXPECT_TRUE(d.contains(QStringLiteral("\u00abBecas.pdf\u00bb"))) << i;
        EXPECT_TRUE(p.contains(QLatin1Char('\r')) && d.contains(QLatin1Char('\r'))) << "two lines";
        paginas << p;
        documentos << d;
    }
    Idioma = idioma;
    // The set keeps only distinct texts, so a size of four shows no two languages share a wording.
    EXPECT_EQ(paginas.size(), 4) << "one wording per language";
    EXPECT_EQ(documentos.size(), 4);
}

TEST_F(OtrosEstudios_, TerceraFilaAbreElDocumentoDeDeportes)
{
    // The site ends in a slash, and the expected URL has a single slash before "materiales", so
    // the join does not double it.
    Direcciones("SitioFabricante=https://fabricante.example/\r\n");
    Menu();
    const QString web = QStringLiteral("https://fabricante.example/materiales/est/DeportesCentros.pdf");
    // The local copy is looked for under CarpetaDatos in pdf/est; the file written below under
    // rumbora18_19/pdf/est lands there.
    const QString local = CarpetaDatos + QStringLiteral("pdf/est/DeportesCentros.pdf");

    // No local document: the maker's copy.
    Clic(2);
    EXPECT_TRUE(abridor.g.documentos.isEmpty());
    EXPECT_EQ(abridor.g.urls, QStringList{web});

    // The local document, once, whatever the row says.
    OtrosEstudios[3] = QStringLiteral("  1otra cosa");
    // Row 2's text is changed and the menu reopened; the row still opens the sports document, so
    // the document goes with the row's place, not its text.
    f->BotMenuDeporClick();
    dir.escribir("rumbora18_19/pdf/est/DeportesCentros.pdf", "%PDF-1.4\n");
    abridor.g.urls.clear();
    Clic(2);
    // With the local file present it alone is opened; the web copy is not tried.
    EXPECT_EQ(abridor.g.documentos, QStringList{local});
    EXPECT_TRUE(abridor.g.urls.isEmpty());

    // The local opener fails: the web copy; a failure of both is told in one message.
    abridor.g.documentos.clear();
    // Two false answers: the first for the local document, the second for the web copy that is
    // then tried.
    abridor.g.resultados = {false, false};
    Clic(2);
    EXPECT_EQ(abridor.g.documentos, QStringList{local});
    EXPECT_EQ(abridor.g.urls, QStringList{web});
    EXPECT_EQ(avisos.mensajes(), QStringList{TextoNoSePuedeAbrirDocumento(QStringLiteral("DeportesCentros.pdf"))});
    // A document row shows no block, so the print button stays hidden.
    EXPECT_FALSE(Visible(f->BotImprimir));
}

TEST_F(OtrosEstudios_, FinDelBloqueEnDosLineasEnBlanco)
{
    Menu();
    QStringList cincuenta;
    for (int k = 1; k <= 50; ++k)
        cincuenta << QStringLiteral("linea %1").arg(k);
    QStringList conHuecos = cincuenta;
    for (int k : {5, 10, 20})
        conHuecos[k - 1] = QString();
    // The text stops before the first pair of blank lines, and a line of spaces counts as blank:
    // "a", "b", "", "", "c" shows two lines, and a block that starts with two blanks shows none.
    const struct {
        const char *nombre;
        QStringList bloque;
        int mostradas;
    } casos[] = {
        {"un hueco entre parrafos", {"a", "", "b", "", "c"}, 5},
        {"dos huecos terminan", {"a", "b", "", "", "c"}, 2},
        {"hueco de espacios", {"a", "               x", "", "   ", "c"}, 2},
        {"empieza en blanco", {"", "", "c"}, 0},
        {"sin doble hueco", conHuecos, 50},
        {"bloque lleno", cincuenta, 50},
    };
    for (const auto &c : casos) {
        Bloque(2, c.bloque);
        Clic(1);
        const QStringList filas = Filas(f->ListSel);
        EXPECT_EQ(filas.size(), c.mostradas) << c.nombre;
        // Rows are padded, so both sides are trimmed before comparing.
        for (int k = 0; k < filas.size() && k < c.bloque.size(); ++k)
            EXPECT_EQ(filas[k].trimmed(), c.bloque[k].trimmed()) << c.nombre << " " << k;
    }
    // An item beyond the blocks of the file shows no text.
    OtrosEstudios[++NumOtrosEstudios] = QStringLiteral("Sin bloque");
    // The loop index and the counter start equal and grow together, so the loop stops with
    // NumOtrosEstudios at 52, whatever lower count the list had.
    for (int i = NumOtrosEstudios; i < 52; ++i)
        OtrosEstudios[++NumOtrosEstudios] = QStringLiteral("Sin bloque");
    f->BotMenuDeporClick();
    // Row 51 selects item 52, beyond the blocks the file holds, so the text list stays empty.
    Clic(51);
    EXPECT_EQ(GradoSel, 52);
    EXPECT_TRUE(Filas(f->ListSel).isEmpty());
}

TEST_F(OtrosEstudios_, ImprimirUnEstudio)
{
    Menu();
    // The two blank lines after "Desde los 16" end the block, so "no se imprime" is neither shown
    // nor printed.
    Bloque(9, {"-Escuelas", "Idiomas para todos", "", "-Acceso", "Desde los 16", "", "", "no se imprime"});
    Clic(8);
    const QString pdf = dir.ruta("otros.pdf");
    Impresora::PrepararPrueba(false);
    f->BotImprimirClick();
    EXPECT_EQ(Negritas(), (QList<int>{1, 4}));
    Impresora::PrepararPrueba(true, pdf);
    f->BotImprimirClick();
    // Headings print bold without their "-".
    EXPECT_EQ(Informe(5), (QStringList{QStringLiteral("T290: Escuelas de Idiomas"), Relleno("Escuelas", 59),
                                       Relleno("Idiomas para todos"), Relleno(""), Relleno("Acceso", 59),
                                       Relleno("Desde los 16")}));
    // The PDF carries the title and the last shown line, but not the line past the double blank.
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains("T290: Escuelas de Idiomas")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Desde los 16"));
    EXPECT_FALSE(texto.contains("no se imprime"));
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);

    // Cancelled: nothing printed.
    QFile::remove(pdf);
    // A cancelled print with a PDF path writes no file; the earlier file was removed first so the
    // check means something.
    Impresora::PrepararPrueba(false, pdf);
    f->BotImprimirClick();
    EXPECT_FALSE(QFile::exists(pdf));
}

// ---- Master's degrees ------------------------------------------------------------------------------------

TEST_F(OtrosEstudios_, PaginaDeMasteres)
{
    // The page is written in Latin-1 bytes with CRLF line ends; the check below expects it as
    // Unicode text with plain line breaks, the lines otherwise unchanged, their "-" marks
    // included.
    dir.escribir("rumbora18_19/cas/master.txt", "-M\xC1STERES\r\nUn m\xE1ster dura\r\n\r\n-Acceso\r\nCon un grado\r\n");
    f->PanelMenu->show();
    f->PanelMenu2->show();
    // The printer is set to cancel; opening the page itself must ask for no print dialog.
    Impresora::PrepararPrueba(false);
    f->BotMasterClick();
    EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Master));
    EXPECT_TRUE(f->PanelMenu->isHidden());
    EXPECT_TRUE(f->PanelMenu2->isHidden());
    for (QWidget *w : {static_cast<QWidget *>(f->PanelSel), static_cast<QWidget *>(f->LabelMaster),
                       static_cast<QWidget *>(f->LabelMaster2), static_cast<QWidget *>(f->PanelSelTit),
                       static_cast<QWidget *>(f->RichSalidas), static_cast<QWidget *>(f->BotRetroceder),
                       static_cast<QWidget *>(f->BotImprimir)})
        EXPECT_TRUE(Visible(w));
    EXPECT_EQ(f->PanelSelTit->text(), QStringLiteral("T551"));
    EXPECT_TRUE(f->LabelMaster2->toolTip().contains(QStringLiteral("Clic~Clic - T174")));
    // The text sits 5 pixels below the bottom edge of the registry label.
    EXPECT_EQ(f->RichSalidas->y(), f->LabelMaster2->y() + f->LabelMaster2->height() + 5);
    EXPECT_EQ(f->RichSalidas->toPlainText(),
              QString::fromUtf8("-M\xC3\x81STERES\nUn m\xC3\xA1ster dura\n\n-Acceso\nCon un grado"));
    // The cursor is at the start, so the page opens at the top of its text.
    EXPECT_EQ(f->RichSalidas->textCursor().position(), 0);
    EXPECT_EQ(Impresora::DialogosPedidos(), 0);

    // The print button prints the page.
    f->BotImprimirClick();
    EXPECT_EQ(Negritas(), (QList<int>{1, 4}));
    const QString pdf = dir.ruta("master.pdf");
    Impresora::PrepararPrueba(true, pdf);
    f->BotImprimirClick();
    // Printing ends with print mode off and five lines recorded, one for each line of the file.
    EXPECT_FALSE(ModoImpresion);
    EXPECT_EQ(NumImpLineas, 5);
    EXPECT_EQ(Informe(5), (QStringList{QStringLiteral("T551"), QString::fromUtf8("-M\xC3\x81STERES"),
                                       QString::fromUtf8("Un m\xC3\xA1ster dura"), QString(), QStringLiteral("-Acceso"),
                                       QStringLiteral("Con un grado")}));
    EXPECT_TRUE(TextoPdf(pdf).contains("Con un grado"));

    // The way back closes the page.
    f->BotRetrocederClick();
    // BotRetroceder leaves the master's page, hides its text and shows the menu again.
    EXPECT_FALSE(f->vistas.Es(TForm1::Vista::Master));
    EXPECT_FALSE(Visible(f->RichSalidas));
    EXPECT_TRUE(Visible(f->PanelMenu));
}

TEST_F(OtrosEstudios_, PaginaDeMasteresSinFichero)
{
    // With no master.txt the text stays empty and one message is shown, but ErrorDatos stays
    // false.
    f->BotMasterClick();
    EXPECT_TRUE(f->RichSalidas->toPlainText().isEmpty());
    EXPECT_EQ(avisos.mensajes().size(), 1);
    EXPECT_FALSE(ErrorDatos);
}

TEST_F(OtrosEstudios_, EnlaceAlRegistroDeTitulos)
{
    const struct {
        QByteArray ajuste;
        const char *url;
    } casos[] = {
        {"RegistroTitulos=registro.example\r\n", "http://registro.example/ListadoTitulos/"},
        {"RegistroTitulos=https://registro.example/\r\n", "https://registro.example/ListadoTitulos/"},
        // An address that names a page, as the label shows it, opens that page.
        {"RegistroTitulos=https://registro.example/ruct/home\r\n", "https://registro.example/ruct/home"},
        {"RegistroTitulos=\r\n", nullptr},
    };
    for (const auto &c : casos) {
        Direcciones(c.ajuste);
        abridor.g.urls.clear();
        f->LabelMaster2MouseUp();
        EXPECT_EQ(abridor.g.urls, c.url ? QStringList{QString::fromLatin1(c.url)} : QStringList{}) << c.ajuste.data();
    }
}

// ---- New-degrees explainer ---------------------------------------------------------------------------------

namespace {

// Ticks the step timer until it stops, then the phrase timer until it stops.
int Paso(TForm1 *f)
{
    // ticks counts both loops together, so the second cap of 10000 is a total; the caps end the
    // loops if a timer never stops.
    int ticks = 0;
    while (f->Timergrado->isActive() && ticks < 5000) {
        f->TimergradoTimer();
        ++ticks;
    }
    // The phrase timer is run only once the step timer has stopped, since a step starts its phrase
    // at its end.
    while (f->Timerfrase->isActive() && ticks < 10000) {
        f->TimerfraseTimer();
        ++ticks;
    }
    return ticks;
}

} // namespace

TEST_F(OtrosEstudios_, ExplicacionAbre)
{
    f->PanelMenu2->show();
    f->botinfo1Click();
    EXPECT_TRUE(Visible(f->PanelGradosT));
    // The explainer panel covers the whole 1024 by 768 area, and its image has the panel's size.
    EXPECT_EQ(f->PanelGradosT->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(f->ImageGrados->size(), f->PanelGradosT->size());
    const QImage fondo = f->ImageGrados->ImagenActual();
    EXPECT_EQ(fondo.pixelColor(5, 0), QColor(255, 255, 255));
    // The background runs from white at the top row to a green of 128 - 128 / height at the bottom
    // row; for a 768-pixel image the integer division gives 0, so the green is 128.
    EXPECT_EQ(fondo.pixelColor(5, fondo.height() - 1).green(), 128 - 128 / fondo.height());
    EXPECT_TRUE(f->PanelMenu2->isHidden());
    EXPECT_TRUE(f->BotAvanza->isEnabled());
    const struct {
        QLabel *l;
        // Labels with two keys show them joined by one blank.
        const char *texto;
    } rotulos[] = {{f->LabelG6, "T466"},       {f->LabelG4, "T552"},       {f->LabelG9, "T485"},
                   {f->LabelG5, "T550"},       {f->LabelG7, "T666 T665"},  {f->LabelG10, "T550"},
                   {f->LabelG1, "T522"},       {f->LabelG2, "T670 T664"},  {f->LabelG3, "T667 T665"},
                   {f->LabelG8, "T551"},       {f->LabelG11, "T668 T664"}, {f->LabelG12, "T669 T665"},
                   {f->LabelG0, "T502"},       {f->LabelGT, "T671"},       {f->LabelGTexto, "T539"}};
    for (const auto &r : rotulos)
        EXPECT_EQ(r.l->text(), QString::fromLatin1(r.texto));
    EXPECT_EQ(f->BotAcabarG->text(), QStringLiteral("T222"));
    EXPECT_EQ(PasoGrado, 0);
    EXPECT_TRUE(f->Timergrado->isActive());
}

TEST_F(OtrosEstudios_, ExplicacionEnPantallaBajaSeAlcanzaDesplazando)
{
    // EnPantallaBaja makes the screen low, and the window must then scroll.
    EnPantallaBaja();
    ASSERT_TRUE(VentanaDesplazable(f.get()));
    f->show();
    f->botinfo1Click();
    ASSERT_LE(f->height(), 600);
    // On the low screen the panel keeps its full size and scrolls with the window instead of
    // shrinking.
    EXPECT_EQ(f->PanelGradosT->size(), QSize(1024, 768)) << "the panel scrolls with the window";
    QScrollBar *barra = nullptr;
    // The window's own visible vertical bar is looked for among its direct children; if several
    // match, the last one found is used.
    for (QScrollBar *b : f->findChildren<QScrollBar *>())
        if (b->parent() == f.get() && b->orientation() == Qt::Vertical && b->isVisible())
            barra = b;
    ASSERT_NE(barra, nullptr);
    barra->setValue(barra->maximum());
    // Below the horizontal bar, if any, the scrolled view shows the foot of the panel.
    int altoVisto = f->height();
    for (QScrollBar *b : f->findChildren<QScrollBar *>())
        if (b->parent() == f.get() && b->orientation() == Qt::Horizontal && b->isVisible())
            altoVisto = b->y();
    for (QWidget *w : {static_cast<QWidget *>(f->BotAvanza), static_cast<QWidget *>(f->BotAcabarG),
                       static_cast<QWidget *>(f->LabelGTexto)}) {
        // Each bottom control lies inside the panel, and after scrolling to the end its top and
        // bottom fall within the visible height.
        EXPECT_TRUE(f->PanelGradosT->rect().contains(w->geometry())) << "not cut off by the panel";
        const int arriba = w->mapTo(f.get(), QPoint(0, 0)).y();
        EXPECT_GE(arriba, 0);
        EXPECT_LE(arriba + w->height(), altoVisto) << "reachable once scrolled down";
    }
    f->hide();
}

// On a low screen the explainer shows whole from the window's top, wherever the student had
// scrolled: the diagram, the typed phrase at its full width and both buttons, clear of each other;
// after "Acabar" the degrees window is back at its top.
TEST_F(OtrosEstudios_, ExplicacionEnPantallaBajaSeVeEnteraYAcabarVuelveArriba)
{
    EnPantallaBaja();
    ASSERT_TRUE(VentanaDesplazable(f.get()));
    f->show();
    // The window is scrolled before the explainer opens, so the checks show the opening brings the
    // view back to the top.
    pantalla_pequena::VentanaBajaDesplazada(f.get(), true);
    f->botinfo1Click();
    // A rectangle in client-area coordinates with a given width, so the phrase label can be
    // measured at its full typed width of 602 while its own width is still growing.
    auto enArea = [&](QWidget *w, int ancho) {
        return QRect(w->mapTo(AreaCliente(f.get()), QPoint(0, 0)), QSize(ancho, w->height()));
    };
    const QRect frase = enArea(f->LabelGTexto, 602);
    const QRect visto = ZonaVisible(f.get());
    EXPECT_EQ(visto.topLeft(), QPoint(0, 0));
    for (QWidget *w : {static_cast<QWidget *>(f->PanelGrado), static_cast<QWidget *>(f->BotAvanza),
                       static_cast<QWidget *>(f->BotAcabarG)}) {
        EXPECT_TRUE(visto.contains(enArea(w, w->width()))) << w->metaObject()->className();
        // The diagram and each button lie in view and clear of the phrase at its full width.
        EXPECT_FALSE(enArea(w, w->width()).intersects(frase)) << w->metaObject()->className();
    }
    EXPECT_TRUE(visto.contains(frase)) << "the phrase typed to its full width";
    EXPECT_FALSE(enArea(f->BotAvanza, f->BotAvanza->width()).intersects(enArea(f->BotAcabarG, f->BotAcabarG->width())));
    // Scrolled once more, BotAcabarG must bring the window back to its top.
    pantalla_pequena::VentanaBajaDesplazada(f.get(), true);
    f->BotAcabarGClick();
    EXPECT_EQ(DesplazamientoVentana(f.get()), QPoint(0, 0));
    f->hide();
}

TEST_F(OtrosEstudios_, PasosDeLaExplicacion)
{
    f->botinfo1Click();
    QFrame *const paneles[] = {f->PanelMueve1, f->panelmueve2, f->Panelmueve3, f->Panelmueve4,
                               f->Panelmueve5, f->Panelmueve6, f->Panelmueve7};
    QList<int> anchos;
    for (QFrame *p : paneles)
        anchos << p->width();

    // A step without slide types at once: one tick moves PanelMueve1 one pixel.
    const QRect antes = f->PanelMueve1->geometry();
    f->TimergradoTimer();
    EXPECT_FALSE(f->Timergrado->isActive());
    EXPECT_TRUE(f->Timerfrase->isActive());
    EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("T539"));
    EXPECT_EQ(f->LabelGTexto->width(), 0);
    EXPECT_EQ(f->PanelMueve1->geometry(), antes.adjusted(1, 0, 0, 0));
    // The phrase grows two pixels a tick and stops at the first width above 600.
    int ticks = 0;
    while (f->Timerfrase->isActive() && ticks < 1000) {
        f->TimerfraseTimer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 301);
    EXPECT_EQ(f->LabelGTexto->width(), 602);

    // Steps 1 and 2 type at once too; step 3 slides PanelMueve1 away first.
    const struct {
        int paso;
        const char *frase;
        QFrame *panel;
        int d;  // pixels per tick
    } pasos[] = {{1, "T540", f->PanelMueve1, 1}, {2, "T541 T542", f->PanelMueve1, 1},
                 {3, "T543", f->PanelMueve1, 1}, {4, "T544", f->Panelmueve3, 1},
                 {5, "T545", f->Panelmueve4, 1}, {6, "T546", f->Panelmueve5, 1},
                 {7, "T547", f->Panelmueve6, 3}, {8, "T548 T549", f->Panelmueve7, 1}};
    for (const auto &p : pasos) {
        f->BotAvanzaClick();
        EXPECT_EQ(PasoGrado, p.paso);
        EXPECT_TRUE(f->Timergrado->isActive());
        // For a sliding step one tick moves the panel's left edge right by d and narrows it by d;
        // the step timer runs on and the phrase is not yet shown.
        if (p.paso >= 3) {
            const QRect g = p.panel->geometry();
            f->TimergradoTimer();
            EXPECT_EQ(p.panel->geometry(), QRect(g.x() + p.d, g.y(), g.width() - p.d, g.height())) << p.paso;
            EXPECT_TRUE(f->Timergrado->isActive()) << p.paso;
            EXPECT_NE(f->LabelGTexto->text(), QString::fromLatin1(p.frase)) << p.paso;
        }
        Paso(f.get());
        if (p.paso >= 3) {
            // A slide ends only when its panel is narrowed to nothing.
            EXPECT_EQ(p.panel->width(), 0) << p.paso;
        }
        EXPECT_EQ(f->LabelGTexto->text(), QString::fromLatin1(p.frase)) << p.paso;
        EXPECT_EQ(f->LabelGTexto->width(), 602) << p.paso;
    }
    // After step 8 the button is still enabled; one more click and tick end the explainer,
    // disabling it, stopping the step timer and leaving every panel at width 0.
    EXPECT_TRUE(f->BotAvanza->isEnabled());
    f->BotAvanzaClick();
    f->TimergradoTimer();
    EXPECT_FALSE(f->BotAvanza->isEnabled());
    EXPECT_FALSE(f->Timergrado->isActive());
    for (QFrame *p : paneles)
        EXPECT_EQ(p->width(), 0);

    // A further click does nothing.
    f->BotAvanzaClick();
    // Once ended, a further click and tick leave the last phrase in place.
    f->TimergradoTimer();
    EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("T548 T549"));

    // End; a second run types the phrases at once, the diagram staying uncovered.
    f->BotAcabarGClick();
    // BotAcabarG hides the explainer and enables the step button again for the next run.
    EXPECT_FALSE(Visible(f->PanelGradosT));
    EXPECT_TRUE(f->BotAvanza->isEnabled());
    f->botinfo1Click();
    // The second run jumps to step 5; its panel is already gone, so one tick ends the step and
    // types the phrase with no slide.
    PasoGrado = 5;
    f->TimergradoTimer();
    EXPECT_FALSE(f->Timergrado->isActive());
    EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("T545"));
    EXPECT_EQ(f->Panelmueve4->width(), 0);
}

TEST_F(OtrosEstudios_, AvanzarDuranteUnDeslizamientoOUnaFraseAcabaElPaso)
{
    f->botinfo1Click();
    // During the typing of a phrase (also once it looks whole, the reveal running on to its full
    // width), ">>" shows it whole and goes on to the next step.
    for (int tics : {1, 200}) {
        SCOPED_TRACE(tics);
        f->botinfo1Click();
        f->TimergradoTimer();
        for (int t = 0; t < tics; ++t)
            f->TimerfraseTimer();
        ASSERT_TRUE(f->Timerfrase->isActive());
        // The click stops the reveal, gives the phrase its full 602 width, moves to step 1 and
        // starts its timer; step 1 has no slide, so the next tick types its phrase at once.
        f->BotAvanzaClick();
        EXPECT_FALSE(f->Timerfrase->isActive());
        EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("T539"));
        EXPECT_EQ(f->LabelGTexto->width(), 602);
        EXPECT_EQ(PasoGrado, 1);
        EXPECT_TRUE(f->Timergrado->isActive());
        f->TimergradoTimer();
        EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("T540"));
    }

    // During a slide, ">>" uncovers the step's part of the diagram, shows its phrase whole and goes on
    // to the next step.
    PasoGrado = 3;
    // Step 3 slides PanelMueve1; two ticks leave it partly narrowed.
    f->Timergrado->start();
    f->TimergradoTimer();
    f->TimergradoTimer();
    ASSERT_GT(f->PanelMueve1->width(), 0);
    f->BotAvanzaClick();
    EXPECT_EQ(f->PanelMueve1->width(), 0);
    EXPECT_EQ(f->LabelGTexto->text(), QStringLiteral("T543"));
    EXPECT_EQ(f->LabelGTexto->width(), 602);
    EXPECT_EQ(PasoGrado, 4);
    EXPECT_TRUE(f->Timergrado->isActive());
}

TEST_F(OtrosEstudios_, UnAlumnoConPrisaVeCadaFraseEntera)
{
    // ">>" pressed every 2.5 s (about 156 ticks of 16 ms): every phrase of the explainer is shown
    // whole before the next one, and the explainer ends on the last phrase, whole.
    f->botinfo1Click();
    const QStringList frases = {"T539", "T540", "T541 T542", "T543", "T544", "T545", "T546", "T547", "T548 T549"};
    QStringList vistas;
    // At most 40 presses; the loop stops as soon as the step button is disabled.
    for (int pulsacion = 0; pulsacion < 40 && f->BotAvanza->isEnabled(); ++pulsacion) {
        // Each press comes after 156 ticks of whichever timers are running.
        for (int t = 0; t < 156; ++t) {
            if (f->Timergrado->isActive())
                f->TimergradoTimer();
            if (f->Timerfrase->isActive())
                f->TimerfraseTimer();
        }
        // A phrase counts as seen when its label is wider than 600 and it differs from the last
        // one seen; checking before and after the press also catches a phrase that the press
        // itself completes.
        if (f->LabelGTexto->width() > 600 && (vistas.isEmpty() || vistas.last() != f->LabelGTexto->text()))
            vistas << f->LabelGTexto->text();
        f->BotAvanzaClick();
        if (f->LabelGTexto->width() > 600 && (vistas.isEmpty() || vistas.last() != f->LabelGTexto->text()))
            vistas << f->LabelGTexto->text();
    }
    // Ten more step ticks let the last press end the explainer.
    for (int t = 0; t < 10; ++t)
        f->TimergradoTimer();
    EXPECT_EQ(vistas, frases);
    EXPECT_FALSE(f->BotAvanza->isEnabled());
    EXPECT_EQ(f->LabelGTexto->text(), frases.last());
    EXPECT_GT(f->LabelGTexto->width(), 600) << "not greyed out mid-sentence";
    for (QFrame *p : {f->PanelMueve1, f->panelmueve2, f->Panelmueve3, f->Panelmueve4, f->Panelmueve5,
                      f->Panelmueve6, f->Panelmueve7})
        EXPECT_EQ(p->width(), 0);
}

TEST_F(OtrosEstudios_, LaCajaDeLosGradosLargosYElDoctoradoTienenRotulo)
{
    // Every part of the diagram that a step uncovers says what it is.
    f->botinfo1Click();
    EXPECT_EQ(f->LabelGLargos->text(), QStringLiteral("5-6 T664, 300-360 T665"));
    EXPECT_EQ(f->LabelGDoctorado->text(), QStringLiteral("T733"));
    // Each caption lies under the panel that a step removes, so that it shows with its step.
    EXPECT_TRUE(f->Panelmueve7->geometry().contains(f->LabelGLargos->geometry()));
    EXPECT_TRUE(f->Panelmueve5->geometry().contains(f->LabelGDoctorado->geometry()));
    EXPECT_TRUE(f->Panelmueve5->geometry().contains(f->ImageG8->geometry()));
}

// ---- Controls wired to their handlers ----------------------------------------------------------------------

TEST_F(OtrosEstudios_, ControlesConectados)
{
    Direcciones("RegistroTitulos=registro.example\r\n");
    // These calls go through the buttons' click signals, so they test the connections as well as
    // the handlers.
    f->BotMenuDepor->click();
    EXPECT_TRUE(f->EnOtros());
    // The print button without a selected row prints nothing.
    Impresora::PrepararPrueba(false);
    f->BotImprimir->click();
    EXPECT_EQ(Impresora::DialogosPedidos(), 0);
    f->BotRetroceder->click();
    EXPECT_FALSE(f->EnOtros());

    f->BotMaster->click();
    EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Master));
    // A left-button release at (3, 3) is sent to the label, which opens the registry on release.
    QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(f->LabelMaster2, &soltar);
    EXPECT_EQ(abridor.g.urls, QStringList{QStringLiteral("http://registro.example/ListadoTitulos/")});

    f->botinfo1->click();
    EXPECT_TRUE(Visible(f->PanelGradosT));
    f->BotAvanza->click();  // the first phrase shown whole, then on to the second
    EXPECT_EQ(PasoGrado, 1);
    f->BotAcabarG->click();
    EXPECT_FALSE(Visible(f->PanelGradosT));

    // With no degree selected, the detail's print button leaves the marks grid hidden.
    GradoSel = 0;
    f->detalle.Mostrar(TForm1::Detalle::Notas);  // a degree's universities
    f->BotImprimirN->click();
    EXPECT_FALSE(Visible(f->GridNotas));
}
