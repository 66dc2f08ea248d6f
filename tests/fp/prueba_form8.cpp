// The FP grado superior window on the small fixture: creation, sections, reports, toggle, link.
#include "entorno_fp.h"

#include "abridor.h"
#include "avisos.h"
#include "boton_degradado.h"
#include "enteros.h"
#include "comun/form4.h"
#include "fp/form8.h"
#include "imagen.h"
#include "impresora.h"
#include "soporte.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace fp_prueba;

namespace {

// The fixture's comarcas (3 "Osona" 5A, 4 "Garrotxa" 5B, the rest unused) and the Barcelona-area
// entries (Badalona, Santa Coloma and unused ones, as many as the shipped file has), and its Madrid
// zones (2: lines 1 and 2 of code 8A; 5: line 3 of code 8B).
QByteArray FicheroComarcas()
{
    QByteArray b;
    for (int c = 1; c <= 41; ++c) {
        const QByteArray codigo = c == 3 ? "5A" : c == 4 ? "5B" : "5X";
        const QByteArray nombre = c == 3 ? "Osona" : c == 4 ? "Garrotxa" : "Comarca " + QByteArray::number(c);
        b += codigo + QByteArray::number(c).rightJustified(2, '0') + nombre + "\r\n";
    }
    b += "5CBadalona\r\n5DSanta Coloma\r\n";
    for (int k = 44; k <= LineasComarcas; ++k)
        b += "5YArea " + QByteArray::number(k) + "\r\n";
    return b;
}

struct VentanaFP8 : ::testing::Test {
    AvisosGrabados avisos;
    AbridorGrabado abridor;
    CarpetaTemporal dir;
    std::unique_ptr<TForm8> f;
    void SetUp() override
    {
        PrepararEntornoFP();
        CarpetaDatos = dir.ruta(QStringLiteral("rumbora18_19/"));
        dir.escribir(QStringLiteral("rumbora18_19/comarcas"), FicheroComarcas());
        // Zones 2 and 5 first; then two lines for each other zone of the map, and a third for the
        // first few, as many lines as the shipped file has.
        QByteArray zonas = "8A02Centro\r\n8A02Chamberi\r\n8B05Norte\r\n";
        int lineas = 3;
        for (const char *parte : {"", " bis", " ter"})
            for (int z = 1; z <= 28 && lineas < LineasZonasMadrid; ++z)
                if (z != 2 && z != 5) {
                    zonas += "8Z" + QByteArray::number(z).rightJustified(2, '0') + "Zona " + QByteArray::number(z) + parte + "\r\n";
                    ++lineas;
                }
        dir.escribir(QStringLiteral("rumbora18_19/comarcasm"), zonas);
    }
    void Crear()
    {
        f = std::make_unique<TForm8>();
        Form8 = f.get();
    }
    void TearDown() override
    {
        Form8 = nullptr;
        f.reset();
        Impresora::QuitarPrueba();
        SeleccionImpresion = false;
    }
    // A report line's text.
    static QString L(int i) { return (*ImpLineas)[i].q(); }
};

// ---- Creation ------------------------------------------------------------------------------------------

TEST_F(VentanaFP8, CreacionRecodificaLosLugaresUnaVez)
{
    Crear();
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
    EXPECT_EQ(Filas(f->listBarcelona).mid(0, 3), QStringList({"Badalona", "Santa Coloma", "Area 44"}));
    EXPECT_EQ(f->listBarcelona->count(), LineasComarcas - 41);
    EXPECT_EQ(CodigoComarcaLugar[linea::Girona].q(), QStringLiteral("5B"));
    EXPECT_EQ(CodigoZonaLugar[linea::MadridB].q(), QStringLiteral("8B"));
    EXPECT_EQ((*Lugares4)[linea::Girona].q()[0], QLatin1Char('5'));
    EXPECT_EQ(ZonasMadrid.miembros[2][2], 2);
    EXPECT_EQ(f->MenuFP1->text(), Texto[316]);
    EXPECT_EQ(f->LabelFP0->text(), Texto[513]);
    EXPECT_EQ(f->labelCentro->text(), QStringLiteral("IES Prueba - 2018/19"));
    EXPECT_EQ(f->AlturaListaSel, f->listSelFP->height());
    EXPECT_FALSE(ModoFPSuperior);
}

TEST_F(VentanaFP8, SinComarcasUnAvisoYLaVentanaSigue)
{
    QFile::remove(CarpetaDatos + QStringLiteral("comarcas"));
    Crear();
    EXPECT_EQ(avisos.mensajes(),
              QStringList{"Faltan ficheros (" + CarpetaDatos + "comarcas). Vuelva a instalar el programa"});
    EXPECT_TRUE(ErrorDatos);
    EXPECT_EQ(f->listBarcelona->count(), 0);
    f->MenuFP1Click();
    EXPECT_EQ(f->ListPreFam->count(), 9);
    EXPECT_FALSE(f->PanelSel->isHidden());
    EXPECT_TRUE(f->PanelFP->isHidden());
}

// ---- Start menu and leaving ------------------------------------------------------------------------------

TEST_F(VentanaFP8, MenuDeInicio)
{
    Crear();
    f->MenuFP2Click();
    EXPECT_TRUE(ModoLugarGS);
    EXPECT_TRUE(ModoFPSuperior);
    EXPECT_TRUE(RejaConTitulos);
    EXPECT_FALSE(f->PanelEstrellas->isHidden());
    EXPECT_FALSE(f->BotRetrocederFP->isHidden());
    EXPECT_TRUE(f->PanelFP->isHidden());
    f->BotRetrocederFPClick();
    EXPECT_FALSE(f->PanelFP->isHidden());
    EXPECT_FALSE(ModoLugarGS);
    f->MenuFP1Click();
    EXPECT_TRUE(ListaGruposVisible);
    EXPECT_FALSE(f->ListPreFam->isHidden());
    EXPECT_EQ(f->PanelSelTit->text(), Texto[595]);
    EXPECT_FALSE(RejaConTitulos);
}

// Back from the groups or from a chosen title's section menu to the start menu: the menu shows
// alone, without the emptied work panel and caption bars of the view left.
TEST_F(VentanaFP8, AtrasAlMenuDeInicioSinElPanelDeTrabajo)
{
    Crear();
    f->show();
    auto fila = [](QListWidget *l, int r) { return l->visualItemRect(l->item(r)).center(); };
    for (bool conTitulo : {false, true}) {
        SCOPED_TRACE(conTitulo);
        f->PanelFP->show();
        f->MenuFP1Click();
        QPoint p = fila(f->ListPreFam, 0);
        f->ListPreFamMouseUp(p.x(), p.y());
        p = fila(f->ListPreFam, 1);
        f->ListPreFamMouseUp(p.x(), p.y());
        ASSERT_GT(f->ListTitFP->count(), 0);
        if (conTitulo) {
            p = fila(f->ListTitFP, 0);
            f->ListTitFPMouseUp(p.x(), p.y());
            ASSERT_TRUE(f->PanelFpTit->isVisible());
        } else {
            // The back row: the groups again.
            p = fila(f->ListPreFam, 0);
            f->ListPreFamMouseUp(p.x(), p.y());
            ASSERT_TRUE(ListaGruposVisible);
        }
        ASSERT_TRUE(f->BotRetrocederFP->isVisible());
        f->BotRetrocederFP->click();
        EXPECT_TRUE(f->PanelFP->isVisible());
        for (QWidget *w : {static_cast<QWidget *>(f->PanelSel), static_cast<QWidget *>(f->PanelSelTit),
                           static_cast<QWidget *>(f->PanelCarSel), static_cast<QWidget *>(f->PanelFpTit),
                           static_cast<QWidget *>(f->BotRetrocederFP)})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        // The start menu's entries work from there.
        f->MenuFP1Click();
        EXPECT_TRUE(f->PanelSel->isVisible());
        EXPECT_TRUE(f->ListPreFam->isVisible());
        EXPECT_EQ(f->PanelSelTit->text(), Texto[595]);
        f->BotRetrocederFP->click();
    }
}

TEST_F(VentanaFP8, PreguntaDeSalidaParaDosTemporizadores)
{
    Crear();
    if (!Form4)
        Form4 = new TForm4;
    f->TimerParpadeo->start();
    f->TimerEstrellas->start();
    // The unrolling must not finish by itself while the question is open.
    f->TimerSlide->start(3600 * 1000);
    bool parados = false;
    AlAbrirseModal([&](QWidget *) {
        parados = !f->TimerParpadeo->isActive() && !f->TimerEstrellas->isActive();
        Form4->ShadowNo->click();
    });
    EXPECT_FALSE(f->FormCloseQuery());
    EXPECT_TRUE(parados) << "stopped while the question is open";
    EXPECT_TRUE(f->TimerParpadeo->isActive() && f->TimerEstrellas->isActive()) << "going on after No";
    EXPECT_TRUE(f->TimerSlide->isActive());
    EXPECT_FALSE(ErrorDatos);
}

// ---- Sections ---------------------------------------------------------------------------------------------

TEST_F(VentanaFP8, SeccionesDelTitulo)
{
    Crear();
    for (int r = 1; r <= 3; ++r)
        (*RequisitosFP)[r] = QStringLiteral("Requisito %1").arg(r);
    NumRequisitosFP = 3;
    InicioTitulosBarraGS = 8;
    auto requisitos = [](int t, std::initializer_list<int> v) {
        for (int j = 5; j <= 17; ++j)
            DatosTitulosGS[t][j] = 0;
        int j = 5;
        for (int x : v)
            DatosTitulosGS[t][j++] = x;
    };
    auto bloque = [](int t, std::function<QString(int)> linea) {
        for (int k = 1; k <= 25; ++k)
            (*AsignaturasGS)[t][k] = linea(k);
    };
    const QString lomce = "      **  " + Texto[438] + " LOMCE **";
    QStringList bloque25;
    for (int k = 1; k <= 25; ++k)
        bloque25 << QStringLiteral("L%1").arg(k);
    struct Caso {
        const char *nombre;
        std::function<void()> preparar;
        int titulo, seccion;
        QStringList filas;
        int caption;
    };
    const Caso casos[] = {
        {"requirements all 0, not below the bar", [&] { requisitos(9, {}); }, 9, 2, {}, 277},
        {"below the bar without 18 lines", [&] {
             requisitos(2, {1, 0, 3, 99});
             NumTextosInforma = 0;
         }, 2, 2,
         {"Requisito 1", "Requisito 3", "", lomce}, 277},
        {"the 18 lines of TextosInforma",
         [&] {
             requisitos(2, {2});
             TextosInforma[1] = std::string_view("18Primera");
             TextosInforma[2] = std::string_view("17Otra");
             TextosInforma[3] = std::string_view("18Segunda");
             NumTextosInforma = 3;
         },
         2, 2, {"Requisito 2", "", lomce, " Primera", " Segunda"}, 277},
        {"block line 5 blank: no separator",
         [&] { bloque(5, [](int k) { return k == 5 ? QString() : QStringLiteral("L%1").arg(k); }); }, 5, 3,
         QStringList{"     " + Texto[271]} + bloque25.mid(0, 4) + QStringList{""} + bloque25.mid(5), 312},
        {"block line 5 written: a separator",
         [&] { bloque(5, [](int k) { return QStringLiteral("L%1").arg(k); }); }, 5, 3,
         QStringList{"     " + Texto[271]} + bloque25.mid(0, 5) + QStringList{""} + bloque25.mid(5), 312},
        {"25 blank lines keep 14", [&] { bloque(5, [](int) { return QString(); }); }, 5, 3,
         QStringList{"     " + Texto[271]} + QStringList(13, QString()), 312},
        {"section 4", [] {}, 5, 4, {Texto[711], Texto[712], Texto[713], Texto[714], Texto[715]}, 717},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        TituloSelGS = c.titulo;
        f->MostrarSeccionTitulo(*RequisitosFP, false, c.seccion);
        EXPECT_EQ(Filas(f->listSelFP), c.filas);
        EXPECT_EQ(f->PanelSelTit->text(), Texto[c.caption]);
        EXPECT_FALSE(f->listSelFP->isHidden());
        EXPECT_TRUE(f->reja->isHidden());
    }
    // Section 1 builds nothing: the section menu gives way to the back button.
    f->PanelFpTit->show();
    f->listSelFP->clear();
    f->MostrarSeccionTitulo(*RequisitosFP, false, 1);
    EXPECT_TRUE(f->PanelFpTit->isHidden());
    EXPECT_FALSE(f->BotRetrocederFP->isHidden());
    EXPECT_EQ(f->listSelFP->count(), 0);
    // In print mode the lines go to the report.
    NumImpLineas = 7;
    f->MostrarSeccionTitulo(*RequisitosFP, true, 4);
    EXPECT_EQ(NumImpLineas, 12);
    EXPECT_EQ(L(8), Texto[711]);
}

// ---- The title report --------------------------------------------------------------------------------------

struct InformeFP8 : VentanaFP8 {
    int extra = 0;
    void SetUp() override
    {
        VentanaFP8::SetUp();
        Crear();
        PrepararEntornoFP();  // the place lists as the fixture lays them out
        TituloSelGS = 2;
        Impresora::PrepararPrueba(false);
    }
    // Centres of community 2 (province "11") that teach title 2, added at the end of group 1.
    void Centros(int n)
    {
        for (int k = 0; k < n; ++k) {
            const int i = ++NumLugares[1];
            (*Lugares1)[i] = Lugar('1', QStringLiteral("Zaragoza"), 17, QStringLiteral("IES %1").arg(++extra));
            Fila(LugTitGS, 1, i, {2});
        }
    }
    int Lineas()
    {
        Impresora::PrepararPrueba(false);
        SeleccionImpresion = false;
        f->MenuFpTit5Click();
        return NumImpLineas;
    }
};

TEST_F(InformeFP8, CientoCincuentaLineasVanALaVistaPrevia)
{
    const int base = Lineas();
    ASSERT_LT(base, 150);
    Centros(150 - base);
    const int pedidos = Impresora::DialogosPedidos();
    f->MenuFpTit5Click();  // the dialog refused: the preview and its bold marks stay
    EXPECT_EQ(NumImpLineas, 150);
    EXPECT_EQ(Impresora::DialogosPedidos(), pedidos + 1);
    EXPECT_TRUE(f->PanelImp->isHidden());
    EXPECT_EQ(f->listSelFP->count(), 150);
    EXPECT_FALSE(SeleccionImpresion);
    EXPECT_FALSE(ModoImpresion);
    // The title line, the headings in bold 1 to 4, then the community headings.
    EXPECT_EQ(L(0), QStringLiteral("Paisajismo (") + Texto[47] + ")");
    EXPECT_EQ(L(1), "- " + Texto[277]);
    EXPECT_EQ(NegritasImp[1], 1);
    EXPECT_EQ(L(NegritasImp[2]), "- " + Texto[312]);
    EXPECT_EQ(L(NegritasImp[3]), "- " + Texto[717]);
    EXPECT_EQ(L(NegritasImp[4]), "-" + Texto[317].toUpper());
    EXPECT_EQ(L(NegritasImp[4] - 2), "      " + QString(24, QLatin1Char('_')));
    EXPECT_EQ(NumNegritas, 4 + 5);  // the five communities with centres
    EXPECT_EQ(L(NegritasImp[5]), QStringLiteral("***  ANDALUCÍA***"));
    // Accepted: the three-column pages.
    CarpetaTemporal pdf;
    Impresora::PrepararPrueba(true, pdf.ruta("informe.pdf"));
    f->MenuFpTit5Click();
    const QString texto = TextoPdf(pdf.ruta("informe.pdf"));
    EXPECT_TRUE(texto.contains(QStringLiteral("ANDALUCÍA"))) << texto.left(500).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("IES 1")));
}

// The preview in fixed pitch: its longest line (Basque, a section line of 60 characters) can be read whole,
// the list scrolling sideways to its end; the next section shows without that scroll.
TEST_F(InformeFP8, LaLineaMasLargaDeLaVistaPreviaSeLeeEntera)
{
    const QString antes = Texto[711];
    Texto[711] = QStringLiteral("Goi-mailako teknikari tituluarekin probarik gabe sartzen da.");
    f->show();
    f->MenuFP1Click();
    CodigoRejilla = 2;
    TituloDesdeRejilla = true;
    f->ElegirTitulo();
    Lineas();
    Texto[711] = antes;
    QListWidget *l = f->listSelFP;
    ASSERT_TRUE(l->isVisible());
    QString larga;
    for (int i = 0; i < l->count(); ++i)
        if (QuitarBlancosDerecha(l->item(i)->text()).size() > larga.size())
            larga = QuitarBlancosDerecha(l->item(i)->text());
    ASSERT_TRUE(larga.endsWith(QStringLiteral("da."))) << larga.toStdString();
    QCoreApplication::processEvents();
    const int fin = 20 + QFontMetrics(l->font()).horizontalAdvance(larga);
    EXPECT_GT(fin, l->viewport()->width()) << "the line is longer than the list";
    EXPECT_LE(fin, l->viewport()->width() + l->horizontalScrollBar()->maximum());
    f->MenuFpTit2Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(l->horizontalScrollBar()->maximum(), 0);
}

TEST_F(InformeFP8, TituloLargoEnteroEnLaCabecera)
{
    // A long title and its level make more than the 65 bytes of a report line.
    const QString nivel = Texto[47];
    Texto[47] = QStringLiteral("FP Grado Superior");
    (*TitulosGS)[2] = QString::fromUtf8("Diseño y Edición de Publicaciones Impresas y Multimedia");
    CarpetaTemporal pdf;
    Impresora::PrepararPrueba(true, pdf.ruta("informe.pdf"));
    f->MenuFpTit5Click();
    Texto[47] = nivel;
    EXPECT_EQ(L(0), QString::fromUtf8("Diseño y Edición de Publicaciones Impresas y Multimedia (FP Gra"));
    const QString texto = TextoPdf(pdf.ruta("informe.pdf"));
    for (const char *palabra : {"Multimedia", "\\(FP", "Grado", "Superior\\)"})
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QLatin1String(palabra)))))
            << palabra << "\n" << texto.left(600).toStdString();
}

TEST_F(InformeFP8, CientoCincuentaYUnaAbrenElSelector)
{
    Centros(151 - Lineas());
    const int pedidos = Impresora::DialogosPedidos();
    ComunidadMarcadaImp[4] = true;
    f->ListImp->addItem(QStringLiteral("vieja"));
    f->MenuFpTit5Click();
    EXPECT_EQ(NumImpLineas, 151);
    EXPECT_EQ(Impresora::DialogosPedidos(), pedidos);
    EXPECT_FALSE(f->PanelImp->isHidden());
    EXPECT_FALSE(f->PanelEstrellas->isHidden());
    EXPECT_TRUE(f->PanelFpTit->isHidden());
    EXPECT_TRUE(SeleccionImpresion);
    EXPECT_FALSE(ComunidadMarcadaImp[4]);
    EXPECT_EQ(f->ListImp->count(), 0);

    // Three communities picked on the map print only those, in pick order, long as they are.
    Centros(200);
    for (int c : {13, 1, 2}) {
        ComunidadMapa = c;
        f->mapaClick();
    }
    f->BotAceptarClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), pedidos + 1);
    EXPECT_GT(NumImpLineas, 150);
    QStringList cabeceras;
    for (int i = 1; i <= NumImpLineas; ++i)
        if (L(i).startsWith(QLatin1String("***")))
            cabeceras << L(i);
    EXPECT_EQ(cabeceras, QStringList({"***  MADRID***", "***  ANDALUCÍA***", "***  ARAGÓN***"}));
    EXPECT_FALSE(SeleccionImpresion);
}

// While the communities are picked the work panel gives the picker its room; it comes back with the
// preview.
TEST_F(InformeFP8, ElSelectorNoTapaElPanelDeTrabajo)
{
    f->show();
    Centros(200);
    f->MenuFpTit3Click();
    f->MenuFpTit5Click();
    ASSERT_TRUE(f->PanelImp->isVisible());
    QStringList tapados;
    for (QObject *o : f->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w != f->PanelImp && w->isVisible() && w->geometry().intersects(f->PanelImp->geometry()) &&
            w != f->degradeini && w != f->TilArr && w != f->TilIzq && w != f->TilDer)
            tapados << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" at %1,%2").arg(w->x()).arg(w->y());
    }
    EXPECT_EQ(tapados, QStringList());
    // On a 600-pixel screen the window scrolls: the picker and its button show without scrolling
    // (a horizontal scroll bar takes the bottom of the screen).
    const int visible = 600 - f->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_LT(f->PanelImp->geometry().bottom(), visible);
    ComunidadMapa = 1;
    f->mapaClick();
    f->BotAceptar->click();
    EXPECT_TRUE(f->PanelSel->isVisible());
    EXPECT_TRUE(f->listSelFP->isVisible());
    EXPECT_EQ(f->listSelFP->count(), NumImpLineas);
}

TEST_F(InformeFP8, LasDiecinueveElegidasSeImprimen)
{
    Centros(200);
    f->MenuFpTit5Click();
    ASSERT_TRUE(SeleccionImpresion);
    for (int c = 19; c >= 1; --c) {
        ComunidadMapa = c;
        f->mapaClick();
    }
    const int pedidos = Impresora::DialogosPedidos();
    f->BotAceptarClick();
    EXPECT_EQ(NumComunidadesImp, 19);
    EXPECT_EQ(Impresora::DialogosPedidos(), pedidos + 1) << "the student's own choice of all 19 prints";
    EXPECT_TRUE(f->PanelImp->isHidden());
    EXPECT_FALSE(SeleccionImpresion);
}

// Back from the community picker ends the pick: the panel goes and the map lists centres again.
TEST_F(InformeFP8, AtrasDesdeElSelectorTerminaLaEleccion)
{
    Centros(200);
    f->MenuFpTit5Click();
    ASSERT_TRUE(SeleccionImpresion);
    ASSERT_FALSE(f->PanelImp->isHidden());
    f->BotRetrocederFPClick();
    EXPECT_TRUE(f->PanelImp->isHidden());
    EXPECT_FALSE(SeleccionImpresion);
    EXPECT_FALSE(ModoImpresion);
    f->MenuFpTit1Click();
    ComunidadMapa = 2;
    f->mapaClick();
    EXPECT_EQ(f->ListImp->count(), 0);
    EXPECT_GT(f->reja->rowCount(), 1) << "the community's centres, not a pick";
}

// ---- The place report ----------------------------------------------------------------------------------------

TEST_F(VentanaFP8, InformeDeUnLugar)
{
    Crear();
    PrepararEntornoFP();
    ComarcasYZonas();
    RecodificarLugares();
    Impresora::PrepararPrueba(false);
    // Nothing selected: nothing happens.
    const int pedidos = Impresora::DialogosPedidos();
    (*ImpLineas)[0] = QStringLiteral("antes");
    f->BotImprimirClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), pedidos);
    EXPECT_EQ(L(0), QStringLiteral("antes"));

    // A comarca: its name in the title. A title longer than the place column prints whole.
    const QString largo = QStringLiteral("Paisajismo y Medio Rural, un nombre de titulo largo");
    (*TitulosGS)[2] = largo;
    EsCataluna = true;
    ComarcaSel = 3;
    f->BotImprimirClick();
    EXPECT_EQ(L(0), Texto[289] + ": Osona");
    EXPECT_EQ(NumImpLineas, 6);
    EXPECT_EQ(L(1), ("-" + Cuerpo(4, linea::Vic)).left(44) + "Publico  ");
    EXPECT_EQ(QuitarBlancosDerecha(L(2)), largo);
    EXPECT_EQ(NegritasImp[1], 1);
    EXPECT_EQ(NegritasImp[2], 4);
    EXPECT_EQ(NumNegritas, 2);

    // A Madrid zone after a province listing elsewhere: the zone's lines under the zone's name.
    EsCataluna = false;
    GrupoLugar = QStringLiteral("1");
    f->ListSelLugFP->addItem(QStringLiteral("Aragón"));
    f->ListSelLugFP->setCurrentRow(0);
    ListarCentrosLugar(NivelGS, &LugTitGM[1], &LugTitGS[1], LugTitBas[1], *Lugares1, NumLugares[1], QLatin1Char('1'),
                       false);
    ASSERT_EQ(GrupoProvinciaSel, QStringLiteral("1"));
    EsMadrid = true;
    ZonaSel = 2;
    ZonasMadrid.nombres[1] = QStringLiteral("Centro");
    ZonasMadrid.nombres[2] = QStringLiteral("Chamberí");
    f->BotImprimirClick();
    EXPECT_EQ(L(0), Texto[289] + QStringLiteral(": Centro - Chamberí"));
    ASSERT_EQ(NumImpLineas, 3);
    EXPECT_EQ(L(1), ("-" + Cuerpo(2, linea::MadridA1)).left(44) + "Publico  ");
    EsMadrid = false;
}

// ---- The all-levels toggle and the admissions link ---------------------------------------------------------

TEST_F(VentanaFP8, TodosLosNiveles)
{
    Crear();
    PrepararEntornoFP();
    ComarcasYZonas();
    RecodificarLugares();
    ModoLugarGS = true;
    f->PanelEstrellas->show();
    ZonaMapa[20][20] = 2;
    f->mapaMouseMove(20, 20);
    f->mapaClick();
    f->ListSelLugFP->setCurrentRow(0);
    f->ListSelLugFPClick();
    ASSERT_EQ(f->ListSelLugFP->count(), 4);
    f->ListSelLugFP->setCurrentRow(1);
    f->ListSelLugFPClick();
    ASSERT_GT(f->reja->rowCount(), 1);
    // A province: the locality list is rebuilt with the new filter, the grid stays empty.
    f->botTodaFPMouseUp();
    EXPECT_TRUE(TodoFPGS);
    EXPECT_EQ(f->ListSelLugFP->count(), 5);
    EXPECT_EQ(f->reja->rowCount(), 1);
    EXPECT_TRUE(f->reja->item(0, 0) == nullptr || f->reja->item(0, 0)->text().isEmpty());
    EXPECT_EQ(f->botTodaFP->text(), Texto[392]);
    // A comarca is listed again at once.
    EsCataluna = true;
    ComarcaSel = 3;
    CentrosListados = false;
    f->botTodaFPMouseUp();
    EXPECT_FALSE(TodoFPGS);
    f->botTodaFPMouseUp();
    EXPECT_TRUE(TodoFPGS);
    EXPECT_EQ(f->reja->item(1, 0)->text(), QStringLiteral("GS Paisajismo"));
    // A title row has no second column: it takes the width of both, its name whole; a place row
    // keeps its second field.
    for (int r = 0; r < f->reja->rowCount(); ++r) {
        const QString c0 = f->reja->item(r, 0) ? f->reja->item(r, 0)->text() : QString();
        SCOPED_TRACE(c0.toStdString());
        if (c0.startsWith(QLatin1String("GS ")) || c0.startsWith(QLatin1String("GM ")))
            EXPECT_EQ(f->reja->columnSpan(r, 0), 2);
        else if (c0.startsWith(QLatin1Char('-')))
            EXPECT_EQ(f->reja->columnSpan(r, 0), 1);
    }
    // Emptied, the grid keeps no joined cell.
    f->VaciarReja();
    EXPECT_EQ(f->reja->columnSpan(0, 0), 1);
    EsCataluna = false;
}

// Back to the map clears the all-levels toggle: the button's caption offers all levels again when the
// next community shows it.
TEST_F(VentanaFP8, TodosLosNivelesDeVueltaAlMapa)
{
    Crear();
    PrepararEntornoFP();
    ComarcasYZonas();
    RecodificarLugares();
    f->show();
    f->MenuFP2Click();
    ZonaMapa[20][20] = 2;
    f->mapaMouseMove(20, 20);
    f->mapaClick();
    f->ListSelLugFP->setCurrentRow(0);
    f->ListSelLugFPClick();
    f->botTodaFPMouseUp();
    ASSERT_TRUE(TodoFPGS);
    ASSERT_EQ(f->botTodaFP->text(), Texto[392]);
    f->BotRetrocederFPClick();  // the provinces
    f->BotRetrocederFPClick();  // the map
    ASSERT_FALSE(f->PanelEstrellas->isHidden());
    EXPECT_FALSE(TodoFPGS);
    for (int c : {2, 9}) {
        SCOPED_TRACE(c);
        ZonaMapa[20][20] = static_cast<std::uint8_t>(c);
        f->mapaMouseMove(20, 20);
        f->mapaClick();
        EXPECT_TRUE(f->botTodaFP->isVisible());
        EXPECT_EQ(f->botTodaFP->text(), Texto[391]);
        f->BotRetrocederFPClick();
    }
    f->BotRetrocederFPClick();  // the start menu
    EXPECT_FALSE(ModoLugarGS);
}

TEST_F(VentanaFP8, EnlaceDeAdmision)
{
    Crear();
    WebComunidad.crear();
    struct Caso {
        int comunidad;
        const char *texto;
        const char *abierta;  // nullptr: nothing opens
    };
    const Caso casos[] = {
        {1, "www.juntadeandalucia.es/educacion", "http://www.juntadeandalucia.es/educacion"},
        {2, "", nullptr},
        {3, "www.educa aragon.es", nullptr},
        {4, "www.educa.es\nmal", nullptr},
        {0, "www.cero.es", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        abridor.g.urls.clear();
        ComunidadSel = c.comunidad;
        (*WebComunidad)[c.comunidad] = std::string_view(c.texto);
        f->BotInternetCMouseUp();
        EXPECT_EQ(abridor.g.urls, c.abierta ? QStringList{QString::fromLatin1(c.abierta)} : QStringList());
    }
}

TEST_F(VentanaFP8, FamiliaDeLasEstadisticas)
{
    Crear();
    struct Caso {
        int columna, familia;
    } casos[] = {{7, 7}, {26, 26}, {0, 5}, {27, 5}, {-1, 5}};
    for (const Caso &c : casos) {
        DatosTitulosGS[2][24] = c.columna;
        TituloSelGS = 2;
        FamiliaEstad = 0;
        f->ButtonEstad2Click();
        EXPECT_EQ(FamiliaEstad, c.familia) << c.columna;
        FamiliaEstad = 0;
        f->ButtonEstad3Click();
        EXPECT_EQ(FamiliaEstad, c.familia) << c.columna;
    }
    f->MenuFPTitEstClick();
    EXPECT_FALSE(f->PanelEstadistica->isHidden());
    f->MenuFpTit2Click();
    EXPECT_TRUE(f->PanelEstadistica->isHidden());
    EXPECT_TRUE(f->MenuFpTit2->font().italic());
}

} // namespace
