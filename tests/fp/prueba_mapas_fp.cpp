// Map views, place navigation and the back button of the three FP windows on the small fixture.
#include "ventanas_fp_prueba.h"

#include "avisos.h"
#include "boton_degradado.h"
#include "fp/fini_pro.h"
#include "fp/form3.h"
#include "fp/form8.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "imagen.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace fp_prueba;

namespace {

// The windows with the report handlers of their own Parts counted instead of run.
class Form3Prueba : public TForm3 {
public:
    int informes = 0;
    void BotImprimirClick() override { ++informes; }
};
class Form8Prueba : public TForm8 {
public:
    int informes = 0;
    void MenuFpTit5Click() override { ++informes; }
};

struct Mapas : ::testing::Test, VentanasFP<Form3Prueba, Form8Prueba> {
    AvisosGrabados avisos;
    void SetUp() override
    {
        PrepararEntornoFP();
        ComarcasYZonas();
        MapasYSeleccionVacios();
        ModoPorLugar = ModoPorTitulo = ModoLugarGS = false;
        NumProvincias = 0;
        CrearVentanas();
        ComarcasYZonas();
    }
    void TearDown() override { LiberarVentanas(); }
    // A click on community c of the map of Spain, the pointer having rested on it.
    static void Comunidad(TVentanaFP *v, int c)
    {
        ZonaMapa[50][50] = static_cast<std::uint8_t>(c);
        v->mapaMouseMove(50, 50);
        v->mapaClick();
    }
    static void Elegir(TVentanaFP *v, int fila)
    {
        v->ListSelLugFP->setCurrentRow(fila);
        v->ListSelLugFPClick();
    }
    static QStringList Columna0(const QTableWidget *t)
    {
        QStringList l;
        for (int r = 0; r < t->rowCount(); ++r)
            l << (t->item(r, 0) ? t->item(r, 0)->text() : QString());
        return l;
    }
};

// ---- Hovers -------------------------------------------------------------------------------------------------

TEST_F(Mapas, HoverDeCataluna)
{
    NombresComarcas.nombres[41] = QStringLiteral("Val d'Aran");
    ZonaMapaCat[281][220] = 41;
    ZonaMapaCat[281][196] = 3;
    ZonaMapaCat[10][10] = 42;
    ZonaMapaCat[1][1] = 41;
    struct Caso {
        int x, y;
        bool visible;
        QString texto;
        Qt::CursorShape cursor;
    };
    const Caso casos[] = {
        {0, 5, false, {}, Qt::PointingHandCursor},     // outside: nothing changes
        {282, 5, false, {}, Qt::PointingHandCursor},
        {5, 221, false, {}, Qt::PointingHandCursor},
        {281, 196, true, "Osona", Qt::PointingHandCursor},
        {281, 220, true, "Val d'Aran", Qt::PointingHandCursor},
        {1, 1, true, "Val d'Aran", Qt::PointingHandCursor},
        {10, 10, true, "", Qt::ArrowCursor},           // 42: not a comarca of the map
        {100, 100, true, "", Qt::ArrowCursor},         // sea
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        f3->PanelMapa->hide();
        f3->mapac->setCursor(Qt::PointingHandCursor);
        f3->mapacMouseMove(c.x, c.y);
        EXPECT_EQ(!f3->PanelMapa->isHidden(), c.visible);
        if (c.visible) {
            EXPECT_EQ(f3->PanelMapa->text(), c.texto);
            EXPECT_EQ(f3->PanelMapa->pos(), QPoint(c.x, c.y + 220));
            EXPECT_EQ(f3->PanelMapa->width(), AnchoEtiquetaMapa);
        }
        EXPECT_EQ(f3->mapac->cursor().shape(), c.cursor);
    }
}

TEST_F(Mapas, HoverDeMadrid)
{
    ZonasMadrid.nombres[1] = QStringLiteral("Centro");
    ZonasMadrid.nombres[2] = QStringLiteral("Chamberí");
    ZonasMadrid.nombres[3] = QStringLiteral("Norte");
    ZonasMadrid.nombres[4] = QStringLiteral("Tetuán");
    ZonasMadrid.miembros[7][1] = 2;
    ZonasMadrid.miembros[7][2] = 3;
    ZonasMadrid.miembros[7][3] = 4;
    ZonaMapaMad[10][10] = 5;   // one member
    ZonaMapaMad[20][20] = 2;   // two
    ZonaMapaMad[30][30] = 7;   // three
    ZonaMapaMad[40][40] = 28;  // no member lines
    ZonaMapaMad[50][50] = 29;
    f8->PanelMapa->resize(115, 17);
    struct Caso {
        int x, y;
        QString texto;
        int ancho;
    };
    const Caso casos[] = {
        {60, 60, "", 115},  // sea before any zone: the width stays
        {10, 10, "Norte", 250},
        {20, 20, "Centro - Chamberí", 250},
        {30, 30, "Chamberí - Norte - Tetuán", 250},
        {40, 40, "", 250},
        {50, 50, "", 250},  // 29 is no zone; the width it had stays
        {60, 60, "", 250},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        f8->mapamMouseMove(c.x, c.y);
        EXPECT_EQ(f8->PanelMapa->text(), c.texto);
        EXPECT_EQ(f8->PanelMapa->width(), c.ancho);
        const bool zona = c.x >= 10 && c.x <= 40;  // a zone code, with or without member lines
        EXPECT_EQ(f8->mapam->cursor().shape(), zona ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

TEST_F(Mapas, HoverDeEspanaPorNivel)
{
    (*Comunidades)[1] = QStringLiteral("01") + QString(50, QLatin1Char('x')) + QStringLiteral("yyyyyyyyyy");
    ZonaMapa[281][196] = 1;
    f3->mapaMouseMove(281, 196);
    EXPECT_EQ(f3->PanelMapa->text(), QString(45, QLatin1Char('x')));
    EXPECT_EQ(f3->PanelMapa->pos(), QPoint(281, 196 + 220));
    fb->mapaMouseMove(281, 196);
    EXPECT_EQ(fb->PanelMapa->text(), QString(45, QLatin1Char('x')));
    EXPECT_EQ(fb->PanelMapa->pos(), QPoint(281, 196 + 130));
    f8->mapaMouseMove(281, 196);
    EXPECT_EQ(f8->PanelMapa->text(), QString(50, QLatin1Char('x')) + "yyyyyyyy");  // the line holds 60 bytes
    // The label's own font per level.
    EXPECT_EQ(f3->PanelMapa->font().pixelSize(), 11);
    EXPECT_EQ(PuntosDeFuente(f8->PanelMapa->font()), 8);  // the window's own size over the map's
    EXPECT_EQ(fb->PanelMapa->font().pixelSize(), 15);
}

// ---- Clicks on the comarca and zone maps --------------------------------------------------------------------

TEST_F(Mapas, ClicEnCatalunaSegunElPuntoDelClic)
{
    RecodificarLugares();
    ModoLugarGS = true;
    f8->PanelEstrellas->show();
    Comunidad(f8.get(), 9);
    EXPECT_FALSE(f8->mapac->isHidden());
    EXPECT_TRUE(f8->ListSelLugFP->isHidden());
    EXPECT_TRUE(EsCataluna);
    EXPECT_EQ(ComunidadMapa, 9);
    // A click at the same point without a move: the sea of the Catalonia map, never comarca 9.
    NombresComarcas.codigos[9] = std::string_view("5A");
    f8->mapacClick(50, 50);
    EXPECT_EQ(ComarcaSel, 0);
    EXPECT_EQ(f8->reja->rowCount(), 1);
    // A comarca under the click.
    ZonaMapaCat[50][50] = 4;
    f8->mapacClick(50, 50);
    EXPECT_EQ(ComarcaSel, 4);
    EXPECT_EQ(Columna0(f8->reja), QStringList({"-" + Cuerpo(4, linea::Girona), "Ganaderia", ""}));
    EXPECT_EQ(f8->PanelCarSel->text(), QStringLiteral("Garrotxa"));
}

TEST_F(Mapas, ClicEnMadridSegunElPuntoDelClic)
{
    RecodificarLugares();
    ModoPorLugar = true;
    f3->PanelEstrellas->show();
    Comunidad(f3.get(), 13);
    EXPECT_FALSE(f3->mapam->isHidden());
    EXPECT_TRUE(EsMadrid);
    f3->mapamClick(50, 50);  // sea of the Madrid map: not zone 13
    EXPECT_EQ(ZonaSel, 0);
    ZonaMapaMad[50][50] = 2;
    f3->mapamClick(50, 50);
    EXPECT_EQ(ZonaSel, 2);
    EXPECT_EQ(f3->reja->rowCount(), 0);  // zone 2's centres teach no grado medio title
    EXPECT_EQ(f3->PanelCarSel->text(), QStringLiteral("Madrid"));
    TodoFPGM = true;
    f3->mapamClick(50, 50);
    EXPECT_EQ(f3->reja->rowCount(), 8);
}

TEST_F(Mapas, AreaDeBarcelona)
{
    RecodificarLugares();
    for (int k = 42; k <= 47; ++k) {
        NombresComarcas.nombres[k] = QStringLiteral("Area %1").arg(k);
        NombresComarcas.codigos[k] = std::string_view("5C");
        f3->listBarcelona->addItem(NombresComarcas.nombres[k].q());
    }
    ModoPorLugar = true;
    Comunidad(f3.get(), 9);
    ZonaMapaCat[60][60] = 37;
    f3->mapacClick(60, 60);
    EXPECT_FALSE(f3->listBarcelona->isHidden());
    EXPECT_FALSE(f3->BotCerrar->isHidden());
    // No place is listed until an area is picked; the fifth entry picks none.
    EXPECT_EQ(ComarcaSel, 0);
    f3->listBarcelona->setCurrentRow(4);  // the fifth entry
    f3->listBarcelonaClick();
    EXPECT_EQ(ComarcaSel, 0);
    f3->listBarcelona->setCurrentRow(0);
    f3->listBarcelonaClick();
    EXPECT_EQ(ComarcaSel, 42);
    EXPECT_EQ(ComunidadMapa, 42);
    TodoFPGM = true;
    Fila(LugTitGS, 4, linea::Badalona, {3});
    f3->listBarcelonaClick();
    EXPECT_EQ(Columna0(f3->reja), QStringList({"-" + Cuerpo(4, linea::Badalona), "GS Ganaderia", " -----", " -----", ""}));
    f3->BotCerrarClick();
    EXPECT_TRUE(f3->listBarcelona->isHidden());
    EXPECT_TRUE(f3->BotCerrar->isHidden());
}

// ---- Forward paths and the back button -------------------------------------------------------------------------

TEST_F(Mapas, GradoMedioPorLugarIdaYVuelta)
{
    // As the by-place button leaves the window.
    for (QWidget *w : std::initializer_list<QWidget *>{f3->botTit2, f3->botLug2, f3->botSalir})
        w->hide();
    ModoPorLugar = true;
    f3->PanelEstrellas->show();
    Comunidad(f3.get(), 1);
    EXPECT_EQ(Filas(f3->ListSelLugFP), QStringList({"Almería", "Cádiz"}));
    EXPECT_FALSE(f3->ListSelLugFP->isHidden());
    EXPECT_TRUE(f3->PanelEstrellas->isHidden());
    Elegir(f3.get(), 0);
    EXPECT_TRUE(CentrosListados);
    EXPECT_EQ(f3->ListSelLugFP->count(), 1);
    EXPECT_EQ(f3->PanelCarSel->text(), QStringLiteral("Almería"));
    EXPECT_EQ(f3->PanelSelTit->text(), Texto[390]);
    EXPECT_EQ(f3->BotTodoFP->text(), Texto[391]);
    Elegir(f3.get(), 0);
    EXPECT_EQ(f3->reja->rowCount(), 3);

    struct Paso {
        const char *caso;
        bool listaVisible, mapaVisible, menuVisible, atrasVisible;
        int filasLista;
    };
    const Paso pasos[] = {
        {"1: provinces again", true, false, false, true, 2},
        {"3: the map", false, true, false, true, 2},
        {"4: the start menu", false, false, true, false, 2},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.caso);
        f3->BotRetrocederFPClick();
        EXPECT_FALSE(CentrosListados);
        EXPECT_EQ(!f3->ListSelLugFP->isHidden(), p.listaVisible);
        EXPECT_EQ(!f3->PanelEstrellas->isHidden(), p.mapaVisible);
        EXPECT_EQ(!f3->botLug2->isHidden(), p.menuVisible);
        EXPECT_EQ(!f3->BotRetrocederFP->isHidden(), p.atrasVisible);
        EXPECT_EQ(f3->ListSelLugFP->count(), p.filasLista);
        EXPECT_LE(f3->reja->rowCount(), 1);
    }
}

TEST_F(Mapas, UnaSolaProvinciaPorNivel)
{
    // Grado medio and basica go straight to the localities; one press returns to the map.
    ModoPorLugar = true;
    f3->PanelEstrellas->show();
    Comunidad(f3.get(), 2);
    EXPECT_TRUE(CentrosListados);
    EXPECT_EQ(ProvinciaUnicaGM, QStringLiteral("Aragón"));
    EXPECT_EQ(f3->PanelCarSel->text(), QStringLiteral("Aragón"));
    EXPECT_EQ(f3->ListSelLugFP->count(), 2);
    f3->BotRetrocederFPClick();
    EXPECT_FALSE(CentrosListados);
    EXPECT_FALSE(f3->PanelEstrellas->isHidden());
    EXPECT_TRUE(f3->ListSelLugFP->isHidden());

    fb->mapa->show();
    Comunidad(fb.get(), 2);
    EXPECT_TRUE(CentrosListados);
    EXPECT_EQ(Filas(fb->ListSelLugFP).size(), 1);  // Pueblo: the only basica centre
    EXPECT_TRUE(fb->mapa->isHidden());
    fb->BotRetrocederFPClick();
    EXPECT_FALSE(fb->mapa->isHidden());
    fb->show();
    fb->BotRetrocederFPClick();  // from the map: back to the sectors it was entered from
    EXPECT_FALSE(fb->isHidden());
    EXPECT_FALSE(fb->ListSelFp->isHidden());
    EXPECT_TRUE(fb->mapa->isHidden());

    // Grado superior shows a one-entry province list first.
    ModoLugarGS = true;
    f8->PanelEstrellas->show();
    Comunidad(f8.get(), 2);
    EXPECT_FALSE(CentrosListados);
    EXPECT_EQ(Filas(f8->ListSelLugFP), QStringList{"Aragón"});
    EXPECT_FALSE(f8->botTodaFP->isHidden());
    Elegir(f8.get(), 0);
    EXPECT_TRUE(CentrosListados);
    EXPECT_EQ(f8->ListSelLugFP->count(), 4);
    f8->BotRetrocederFPClick();
    EXPECT_EQ(Filas(f8->ListSelLugFP), QStringList{"Aragón"});
    f8->BotRetrocederFPClick();
    EXPECT_FALSE(f8->PanelEstrellas->isHidden());
    EXPECT_TRUE(f8->botTodaFP->isHidden());
    f8->BotRetrocederFPClick();
    EXPECT_FALSE(f8->PanelFP->isHidden());
    EXPECT_FALSE(ModoLugarGS);
    EXPECT_TRUE(f8->BotRetrocederFP->isHidden());
}

TEST_F(Mapas, PorTituloIdaYVuelta)
{
    // Grado medio: the centres of the title in the clicked community, the map stays.
    const auto codigos = CodProvincia;
    f3->botTit2Click();
    CodProvincia = codigos;  // the fixture's provinces, not the real ones the entry sets
    ElegirGrupo(NivelGM, 0);
    ElegirFamilia(NivelGM, 1);
    const QPoint p = f3->ListTit->visualItemRect(f3->ListTit->item(0)).center();
    f3->ListTitMouseUp(p.x(), p.y());
    ASSERT_EQ(TituloSelGM, 2);
    Comunidad(f3.get(), 1);
    EXPECT_EQ(f3->reja->rowCount(), 3);
    EXPECT_FALSE(f3->PanelEstrellas->isHidden());
    f3->TimerEstrellas->start();
    f3->BotRetrocederFPClick();  // 5: the titles of the family
    EXPECT_FALSE(f3->ListTit->isHidden());
    EXPECT_FALSE(f3->ListPreFam->isHidden());
    EXPECT_TRUE(f3->PanelEstrellas->isHidden());
    EXPECT_FALSE(f3->TimerEstrellas->isActive());
    EXPECT_FALSE(ListaGruposVisible);
    f3->BotRetrocederFPClick();  // 6: the start menu
    EXPECT_TRUE(f3->ListPreFam->isHidden());
    EXPECT_EQ(f3->ListPreFam->height(), 301);
    EXPECT_FALSE(f3->botTit2->isHidden());

    // Grado superior: back from the map to the section menu, then to the start menu.
    AbrirTituloGS(f8.get(), 2, true);
    Comunidad(f8.get(), 1);
    EXPECT_EQ(f8->reja->rowCount(), 5);
    EXPECT_EQ(f8->PanelSelTit->text(), Texto[323] + QStringLiteral(": Andalucía"));
    f8->BotRetrocederFPClick();
    EXPECT_FALSE(f8->PanelFpTit->isHidden());
    EXPECT_TRUE(f8->PanelEstrellas->isHidden());
    EXPECT_TRUE(f8->reja->isHidden());
    f8->BotRetrocederFPClick();
    EXPECT_FALSE(f8->PanelFP->isHidden());
    EXPECT_TRUE(f8->PanelFpTit->isHidden());

    // Basica: title chosen, then back to its family, then out of the window.
    fb->show();
    fb->ListSelFp->addItem(QStringLiteral("S1"));
    fb->ListSelFp->show();
    fb->ListSelFpMouseUp(5, fb->ListSelFp->visualItemRect(fb->ListSelFp->item(0)).center().y());
    fb->ListPreFamMouseUp(5, fb->ListPreFam->visualItemRect(fb->ListPreFam->item(0)).center().y());
    fb->ListTitFPMouseUp(5, fb->ListTitFP->visualItemRect(fb->ListTitFP->item(0)).center().y());
    ASSERT_EQ(TituloSelBas, 2);
    Comunidad(fb.get(), 1);
    EXPECT_TRUE(ComunidadElegidaBas);
    EXPECT_EQ(fb->reja->rowCount(), 3);
    fb->BotRetrocederFPClick();
    EXPECT_FALSE(fb->ListSelFp->isHidden());
    EXPECT_TRUE(fb->mapa->isHidden());
    EXPECT_EQ(fb->reja->rowCount(), 0);
    fb->BotRetrocederFPClick();
    EXPECT_TRUE(fb->isHidden());
    EXPECT_TRUE(fb->ListSelFp->isHidden());
}

// Basica by place in Catalonia, once the recoding has moved the Barcelona-city lines ("A") under the
// province's key ("5"): each province lists the centres of its own key, under its own name.
TEST_F(Mapas, BasicaCadaProvinciaConSusCentros)
{
    RecodificarLugares();
    (*Comunidades)[9] = QStringLiteral("34Cataluña");
    (*Comunidades)[10] = QStringLiteral("36Diez");
    CodProvincia[34] = std::string_view("45");
    CodProvincia[35] = std::string_view("4A");
    Fila(LugTitBas, 4, linea::Vic, {2});
    Fila(LugTitBas, 4, linea::Girona, {4});
    Fila(LugTitBas, 4, linea::Manresa, {2});
    Fila(LugTitBas, 4, linea::Badalona, {4});
    const struct {
        int fila;
        QString clave;
        std::vector<int> lineas;
    } casos[] = {{0, "5", {linea::Vic, linea::Manresa}}, {1, "A", {linea::Girona, linea::Badalona}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fila);
        ModoPorLugar = true;
        CentrosListados = false;
        fb->mapa->show();
        Comunidad(fb.get(), 9);
        ASSERT_EQ(Filas(fb->ListSelLugFP), QStringList({"Barcelona", "Girona"}));
        Elegir(fb.get(), c.fila);
        EXPECT_EQ(ClaveProvinciaSel, c.clave);
        // Codes "45" and "4A" compare localities on 35 characters.
        QStringList localidades, rejilla;
        for (int l : c.lineas) {
            localidades << Cuerpo(4, l).left(35).left(Cuerpo(4, l).indexOf(QStringLiteral("  "))).leftJustified(35);
            rejilla << "-" + Cuerpo(4, l) << (l == linea::Vic || l == linea::Manresa ? "Agrojardineria" : "Servicios comerciales")
                    << QString(60, QLatin1Char(' '));
        }
        EXPECT_EQ(Filas(fb->ListSelLugFP), localidades);
        Elegir(fb.get(), 0);
        EXPECT_EQ(Columna0(fb->reja), rejilla);
    }
}

// ---- The report's community picker -----------------------------------------------------------------------------

TEST_F(Mapas, ComunidadesDelInforme)
{
    // Grado medio: picked after a long report of its title.
    AbrirTituloGM(f3.get(), 2);
    ModoImpresion = true;
    ContImpLineas = 151;
    ASSERT_FALSE(f3->InformeComunidadesTitulo(ContImpLineas));
    ModoImpresion = false;
    f3->VaciarReja();
    for (int c : {5, 5, 2})
        Comunidad(f3.get(), c);
    EXPECT_EQ(Filas(f3->ListImp), QStringList({"Cinco", "Aragón"}));
    EXPECT_EQ(ComunidadesImp[1], 5);
    EXPECT_EQ(ComunidadesImp[2], 2);
    EXPECT_EQ(f3->reja->rowCount(), 1);  // nothing is listed while picking
    // Removing the first lets it be picked again, after the other.
    const QPoint p = f3->ListImp->visualItemRect(f3->ListImp->item(0)).center();
    f3->ListImpClick(p.x(), p.y());
    EXPECT_EQ(Filas(f3->ListImp), QStringList{"Aragón"});
    EXPECT_FALSE(ComunidadMarcadaImp[5]);
    EXPECT_EQ(ComunidadesImp[1], 2);
    Comunidad(f3.get(), 5);
    EXPECT_EQ(ComunidadesImp[2], 5);
    // A click below the entries removes nothing.
    f3->ListImpClick(5, f3->ListImp->height() - 3);
    EXPECT_EQ(f3->ListImp->count(), 2);
    f3->BotAceptarClick();
    EXPECT_EQ(NumComunidadesImp, 2);
    EXPECT_EQ(f3->ListImp->count(), 0);
    EXPECT_TRUE(f3->PanelImp->isHidden());
    EXPECT_EQ(f3->informes, 1);

    // Grado superior: picked after a long report of its title.
    AbrirTituloGS(f8.get(), 2, false);
    SeleccionImpresion = false;
    ModoImpresion = true;
    NumImpLineas = 151;
    ASSERT_FALSE(f8->InformeComunidadesTitulo(NumImpLineas));
    ModoImpresion = false;
    Comunidad(f8.get(), 3);
    f8->BotAceptarClick();
    EXPECT_EQ(f8->informes, 1);
    EXPECT_FALSE(f8->PanelFpTit->isHidden());
    EXPECT_TRUE(f8->PanelEstrellas->isHidden());
}

// ---- Double-click on the grid -----------------------------------------------------------------------------------

TEST_F(Mapas, DobleClicEnLaRejilla)
{
    ModoLugarGS = true;
    f8->PanelEstrellas->show();
    Comunidad(f8.get(), 2);
    Elegir(f8.get(), 0);
    Elegir(f8.get(), 0);
    ASSERT_EQ(f8->reja->rowCount(), 15);
    struct Caso {
        int fila;
        int titulo;  // 0: nothing happens
    };
    const Caso casos[] = {{-1, 0}, {0, 0}, {2, 0}, {1, 2}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fila);
        TituloSelGS = 0;
        f8->reja->setCurrentCell(c.fila, 0);
        f8->rejaDblClick();
        EXPECT_EQ(TituloSelGS, c.titulo);
    }
    EXPECT_FALSE(ModoLugarGS);
    EXPECT_FALSE(TituloDesdeRejilla);
    EXPECT_FALSE(RejaConTitulos);
    EXPECT_FALSE(f8->PanelFpTit->isHidden());
    EXPECT_TRUE(f8->reja->isHidden());
    EXPECT_EQ(f8->PanelCarSel->text(), QStringLiteral("Paisajismo"));

    // Grado medio with all levels on: the title rows carry no code.
    ModoPorLugar = true;
    TodoFPGM = true;
    f3->PanelEstrellas->show();
    Comunidad(f3.get(), 2);
    Elegir(f3.get(), 0);
    ASSERT_GT(f3->reja->rowCount(), 2);
    f3->reja->setCurrentCell(1, 0);
    TituloSelGM = 0;
    f3->rejaDblClick();
    EXPECT_EQ(TituloSelGM, 0);
    // Toggle off: a title row switches the window to that title.
    TodoFPGM = false;
    CambioTodoFPGM = true;
    Elegir(f3.get(), 0);
    Elegir(f3.get(), 0);
    f3->reja->setCurrentCell(1, 0);
    f3->rejaDblClick();
    EXPECT_EQ(TituloSelGM, 4);
    EXPECT_TRUE(ModoPorTitulo);
    EXPECT_FALSE(ModoPorLugar);
    EXPECT_FALSE(CentrosListados);
    EXPECT_FALSE(f3->PanelEstrellas->isHidden());
}

// ---- Drawing -------------------------------------------------------------------------------------------------

TEST_F(Mapas, CeldasDibujadas)
{
    f8->reja->show();
    f8->reja->resize(400, 100);
    f8->reja->setRowCount(3);
    PonerCelda(f8->reja, 0, 0, QStringLiteral("-Pueblo IES"));
    PonerCelda(f8->reja, 1, 0, QStringLiteral("Titulo"));
    PonerCelda(f8->reja, 2, 0, QStringLiteral(" -----"));
    const QImage img = f8->reja->grab().toImage();
    const QColor granate(0x80, 0, 0);
    auto color = [&](int fila, int x) { return img.pixelColor(x, f8->reja->rowViewportPosition(fila) + 9); };
    EXPECT_EQ(color(0, 300), granate);  // a place row: maroon band
    EXPECT_NE(color(1, 300), granate);
    EXPECT_NE(color(2, 300), granate);
}

} // namespace
