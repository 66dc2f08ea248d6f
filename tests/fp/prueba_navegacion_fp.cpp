// Title browsing of the three FP windows on the small fixture: groups, families, titles, stars,
// the blink, the basica hovers and a few drawn rows.
#include "ventanas_fp_prueba.h"

#include "avisos.h"
#include "boton_degradado.h"
#include "fp/fini_pro.h"
#include "fp/form3.h"
#include "fp/form8.h"
#include "grados/vistas_grado.h"
#include "imagen.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace fp_prueba;

namespace {

// The basica window with its by-place entry counted instead of run.
class FIniProPrueba : public TFIniPro {
public:
    int porLugar = 0;
    void BotLugClick() override { ++porLugar; }
};

struct Navegacion : ::testing::Test, VentanasFP<TForm3, TForm8, FIniProPrueba> {
    AvisosGrabados avisos;
    void SetUp() override
    {
        PrepararEntornoFP();
        CrearVentanas();
        for (QListWidget *l : {f3->ListPreFam, f8->ListPreFam, fb->ListPreFam, fb->ListSelFp})
            l->show();
    }
    void TearDown() override { LiberarVentanas(); }
    // A release over row `fila` of a list (or below its rows when fila is past the last).
    static QPoint Punto(QListWidget *l, int fila)
    {
        if (fila < l->count())
            return l->visualItemRect(l->item(fila)).center();
        return QPoint(5, l->height() - 2);
    }
    void ClicFamilias(TVentanaFP *v, int fila)
    {
        const QPoint p = Punto(v->ListPreFam, fila);
        v->ListPreFamMouseUp(p.x(), p.y());
    }
};

TEST_F(Navegacion, GruposUnoYSeisConFamiliasExtra)
{
    struct Caso {
        TVentanaFP *v;
        int grupo;
        QStringList filas;
        QList<int> items;
        int alto;
    };
    const Caso casos[] = {
        // Group 1: its families and the last family header from its second character.
        {f8.get(), 1, {Texto[82], "Agraria", "Comercio", "Ultima"}, {1, 2, 5}, 301},
        // Group 6: the headers after the plain families, except the last one.
        {f8.get(), 6, {Texto[82], "Comercio", "Artes Plasticas"}, {2, 4}, 301},
        {f8.get(), 2, {Texto[82], "Informatica"}, {3}, 202},
        {f3.get(), 6, {Texto[82], "Informatica", "Artes", "Ceramica"}, {4, 5, 6}, 301},
        {f3.get(), 2, {Texto[82], "Vacia", "Comercio", "Informatica"}, {3, 2, 4}, 169},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.v->Nivel().clase << " group " << c.grupo);
        VolverAGrupos(c.v->Nivel());
        ASSERT_EQ(c.v->ListPreFam->count(), 9);
        EXPECT_EQ(c.v->ListPreFam->height(), 301);
        ClicFamilias(c.v, c.grupo - 1);
        EXPECT_FALSE(ListaGruposVisible);
        EXPECT_EQ(Filas(c.v->ListPreFam), c.filas);
        for (int k = 0; k < c.items.size(); ++k)
            EXPECT_EQ((*c.v->Nivel().familiaItem)[k + 1], c.items[k]);
        EXPECT_EQ(c.v->ListPreFam->height(), c.alto);
        EXPECT_EQ(*c.v->Nivel().filaPreFam, c.grupo);
        EXPECT_EQ(c.v->PanelSelTit->text(), Texto[578]);
    }
    EXPECT_TRUE(f8->PanelFP->isHidden());
}

TEST_F(Navegacion, FamiliasYTitulos)
{
    struct Caso {
        TVentanaFP *v;
        int grupo, fila;
        QStringList titulos;
        QString etiqueta;
    };
    const QString mas = " - " + Texto[307] + "...";
    const Caso casos[] = {
        {f8.get(), 1, 1, {"Paisajismo", "Ganaderia"}, "Agraria" + mas},
        // The last family lists every line up to the end of the title list.
        {f8.get(), 1, 3, {"Deportes"}, "Ultima" + mas},
        // An empty family: the label says so and the list is empty.
        {f3.get(), 2, 1, {}, "Vacia - " + Texto[292]},
        {f3.get(), 2, 3, {"Sistemas microinformaticos"}, "Informatica" + mas},
        {f3.get(), 6, 3, {"Alfareria"}, "Ceramica" + mas},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.v->Nivel().clase << " " << c.grupo << "/" << c.fila);
        VolverAGrupos(c.v->Nivel());
        ClicFamilias(c.v, c.grupo - 1);
        ClicFamilias(c.v, c.fila);
        QListWidget *t = c.v->Nivel().listaTitulos;
        EXPECT_EQ(Filas(t), c.titulos);
        EXPECT_FALSE(t->isHidden());
        EXPECT_FALSE(c.v->Labeltitulo->isHidden());
        EXPECT_EQ(c.v->Labeltitulo->text(), c.etiqueta);
        EXPECT_EQ(c.v->Labeltitulo->y(), t->y() - 25);
        EXPECT_EQ(c.v->Labeltitulo->x(), t->x());
        // The family list stays: a second family can be picked at once.
        EXPECT_FALSE(ListaGruposVisible);
    }
    // The back row returns to the groups.
    ClicFamilias(f8.get(), 0);
    EXPECT_TRUE(ListaGruposVisible);
    EXPECT_EQ(f8->ListPreFam->count(), 9);
    EXPECT_TRUE(f8->ListTitFP->isHidden());
    EXPECT_FALSE(f8->BotRetrocederFP->isHidden());
}

TEST_F(Navegacion, FamiliaItemSigueLasFilas)
{
    // "00 02 03": the first row is family 2, not family 0.
    GruposFamilias[7].familias[1] = 0;
    GruposFamilias[7].familias[2] = 2;
    GruposFamilias[7].familias[3] = 3;
    VolverAGrupos(NivelGS);
    ClicFamilias(f8.get(), 6);
    EXPECT_EQ(Filas(f8->ListPreFam), QStringList({Texto[82], "Comercio", "Informatica"}));
    ClicFamilias(f8.get(), 1);
    EXPECT_EQ(Filas(f8->ListTitFP), QStringList{"Marketing"});
}

TEST_F(Navegacion, ClicDebajoDeLasFilasNoHaceNada)
{
    for (TVentanaFP *v : std::initializer_list<TVentanaFP *>{f3.get(), f8.get()}) {
        VolverAGrupos(v->Nivel());
        v->ListPreFam->resize(v->ListPreFam->width(), 400);
        ClicFamilias(v, 99);
        EXPECT_TRUE(ListaGruposVisible);
        ClicFamilias(v, 1);
        const QStringList antes = Filas(v->ListPreFam);
        v->ListPreFam->resize(v->ListPreFam->width(), 400);
        ClicFamilias(v, 99);
        EXPECT_EQ(Filas(v->ListPreFam), antes);
        EXPECT_TRUE(v->Nivel().listaTitulos->count() == 0);
    }
    const int antes = TituloSelGS;
    f8->ListTitFP->addItem(QStringLiteral("Paisajismo"));
    f8->ListTitFPMouseUp(5, f8->ListTitFP->height() - 2);
    EXPECT_EQ(TituloSelGS, antes);
    EXPECT_TRUE(f8->PanelFpTit->isHidden());
    fb->ListSelFp->clear();
    fb->ListSelFp->addItem(QStringLiteral("Sector"));
    fb->ListSelFpMouseUp(5, fb->ListSelFp->height() - 2);
    EXPECT_EQ(fb->porLugar, 0);
    EXPECT_FALSE(SeleccionFija);
}

TEST_F(Navegacion, TituloDesdeLaRejillaYLuegoDesdeLasListas)
{
    VolverAGrupos(NivelGS);
    ClicFamilias(f8.get(), 0);
    ClicFamilias(f8.get(), 2);  // Comercio
    TituloDesdeRejilla = true;
    CodigoRejilla = 9;
    f8->ListTitFP->setCurrentRow(-1);
    f8->ElegirTitulo();
    EXPECT_EQ(TituloSelGS, 9);
    EXPECT_FALSE(TituloDesdeRejilla);
    EXPECT_EQ(f8->PanelCarSel->text(), QStringLiteral("Grafica"));
    EXPECT_FALSE(f8->PanelFpTit->isHidden());
    EXPECT_EQ(f8->MenuFpTit4->text(), Texto[298] + " " + Texto[46]);
    EXPECT_TRUE(f8->TimerParpadeo->isActive());

    f8->ListTitFP->show();
    const QPoint p = Punto(f8->ListTitFP, 0);
    f8->ListTitFPMouseUp(p.x(), p.y());
    EXPECT_EQ(TituloSelGS, 5);  // Marketing, from the family's lines

    // Grado medio: the same rule through ListTitMouseUp.
    VolverAGrupos(NivelGM);
    ClicFamilias(f3.get(), 1);
    ClicFamilias(f3.get(), 3);  // Informatica
    TituloDesdeRejilla = true;
    CodigoRejilla = 4;
    f3->ListTitMouseUp(0, 0);
    EXPECT_EQ(TituloSelGM, 4);
    EXPECT_FALSE(f3->BotPuesto->isHidden());
    EXPECT_TRUE(f3->ListTit->isHidden());
    EXPECT_EQ(f3->PanelCarSel->text(), QStringLiteral("Actividades comerciales"));
    f3->ListTit->show();
    const QPoint q = Punto(f3->ListTit, 0);
    f3->ListTitMouseUp(q.x(), q.y());
    EXPECT_EQ(TituloSelGM, 7);
}

TEST_F(Navegacion, EstrellasDelTitulo)
{
    for (int c = 1; c <= 19; ++c)
        EstrellaOn[c] = true;
    VolverAGrupos(NivelGS);
    ClicFamilias(f8.get(), 0);
    ClicFamilias(f8.get(), 1);  // Agraria
    const QPoint p = Punto(f8->ListTitFP, 0);
    f8->ListTitFPMouseUp(p.x(), p.y());
    ASSERT_EQ(TituloSelGS, 2);
    f8->MenuFpTit1Click();
    for (int c = 1; c <= 19; ++c)
        EXPECT_EQ(EstrellaOn[c], c == 1 || c == 2 || c == 3 || c == 9 || c == 13) << c;
    EXPECT_TRUE(f8->TimerEstrellas->isActive());
    EXPECT_FALSE(f8->PanelEstrellas->isHidden());
    EXPECT_TRUE(f8->PanelFpTit->isHidden());

    // Basica: the title step itself places the stars.
    fb->ListSelFp->addItems({"S1", "S2"});
    fb->ListSelFpMouseUp(Punto(fb->ListSelFp, 1).x(), Punto(fb->ListSelFp, 1).y());  // group 2: Comercio
    ASSERT_EQ(Filas(fb->ListPreFam), QStringList{"Comercio"});
    fb->ListPreFamMouseUp(Punto(fb->ListPreFam, 0).x(), Punto(fb->ListPreFam, 0).y());
    ASSERT_EQ(Filas(fb->ListTitFP), QStringList{"Servicios comerciales"});
    fb->ListTitFPMouseUp(Punto(fb->ListTitFP, 0).x(), Punto(fb->ListTitFP, 0).y());
    EXPECT_EQ(TituloSelBas, 4);
    for (int c = 1; c <= 19; ++c)
        EXPECT_EQ(EstrellaOn[c], c == 2) << c;
    EXPECT_FALSE(fb->mapa->isHidden());
    EXPECT_TRUE(fb->ListSelFp->isHidden());
    EXPECT_TRUE(ModoPorTitulo);
    EXPECT_FALSE(ModoPorLugar);
}

TEST_F(Navegacion, ParpadeoDeNueveTics)
{
    TituloSelGS = 5;
    f8->TimerParpadeo->start();
    QStringList vistos;
    for (int t = 1; t <= 9; ++t) {
        f8->TimerParpadeoTimer();
        vistos << f8->PanelCarSel->text();
    }
    EXPECT_EQ(vistos, QStringList({"Marketing", "", "Marketing", "", "Marketing", "", "Marketing", "", "Marketing"}));
    EXPECT_FALSE(f8->TimerParpadeo->isActive());
    EXPECT_EQ(ContParpadeo, 0);
    // A blink started while another runs goes on from the count.
    ContParpadeo = 5;
    f8->TimerParpadeo->start();
    int tics = 0;
    while (f8->TimerParpadeo->isActive() && tics < 20) {
        f8->TimerParpadeoTimer();
        ++tics;
    }
    EXPECT_EQ(tics, 4);
    EXPECT_EQ(f8->PanelCarSel->text(), QStringLiteral("Marketing"));
}

TEST_F(Navegacion, BasicaSectoresYExplicacion)
{
    for (int k = 1; k <= 25; ++k)
        (*AsignaturasBasica)[6][k] = QStringLiteral("linea %1").arg(k);
    fb->ListSelFp->addItems({"S1", "S2", "S3"});
    // Hover: the row under the pointer is highlighted until a click fixes it.
    SeleccionFija = false;
    FilaSectorRaton = 0;
    fb->ListSelFpMouseMove(5, Punto(fb->ListSelFp, 2).y());
    EXPECT_EQ(FilaSectorRaton, 3);
    EXPECT_TRUE(fb->ListSelFp->item(2)->isSelected());
    fb->ListSelFpMouseMove(5, Punto(fb->ListSelFp, 1).y());
    EXPECT_FALSE(fb->ListSelFp->item(2)->isSelected());
    EXPECT_TRUE(fb->ListSelFp->item(1)->isSelected());

    fb->ListSelFpMouseUp(5, Punto(fb->ListSelFp, 0).y());
    EXPECT_TRUE(SeleccionFija);
    EXPECT_EQ(Filas(fb->ListPreFam), QStringList({"Agraria", "Informatica"}));
    EXPECT_EQ(fb->ListPreFam->height(), 115);
    fb->ListSelFpMouseMove(5, Punto(fb->ListSelFp, 2).y());
    EXPECT_EQ(FilaSectorRaton, 2);  // fixed

    fb->ListPreFamMouseUp(5, Punto(fb->ListPreFam, 1).y());
    EXPECT_EQ(Filas(fb->ListTitFP), QStringList({"Informatica de oficina", "Informatica y comunicaciones"}));
    EXPECT_EQ(fb->Labeltitulo->text(), QString(26, QLatin1Char(' ')) + Texto[307] + "...");
    EXPECT_EQ(fb->Labeltitulo->y(), fb->ListTitFP->y() - 15);

    fb->ListTitFPMouseMove(5, Punto(fb->ListTitFP, 0).y());
    EXPECT_EQ(FilaTituloRaton, 1);
    EXPECT_EQ(Filas(fb->ListFPExpli),
              QStringList({"    " + Texto[271], "linea 1", "linea 2", "linea 3", "linea 4", "linea 5"}));
    EXPECT_EQ(fb->ListFPExpli->y(), fb->ListTitFP->y() + fb->ListTitFP->height() + 10);

    // A sector group without a first family opens the by-place view.
    fb->ListSelFpMouseUp(5, Punto(fb->ListSelFp, 2).y());
    EXPECT_EQ(fb->porLugar, 1);
}

TEST_F(Navegacion, IconosDeFamilia)
{
    EXPECT_EQ(IconoFamilia(1), 31);
    EXPECT_EQ(IconoFamilia(0), 31);   // outside 1..26: the icon last returned
    EXPECT_EQ(IconoFamilia(10), 0);
    EXPECT_EQ(IconoFamilia(27), 0);
    EXPECT_EQ(IconoFamilia(26), 42);
    EXPECT_EQ(IconoFamilia(-3), 42);
    EXPECT_EQ(IconoGrupo(2), 35);
    EXPECT_EQ(IconoGrupo(9), 1);
    EXPECT_EQ(IconoSector(8), 10);
    EXPECT_EQ(IconoSector(-1), 1);
}

// How many pixels of a picture have roughly the colour c.
int Pixeles(const QImage &img, const QColor &c, const QRect &zona)
{
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < 30 && std::abs(p.green() - c.green()) < 30 && std::abs(p.blue() - c.blue()) < 30)
                ++n;
        }
    return n;
}

TEST_F(Navegacion, FilasDibujadas)
{
    // Grado medio: a header row gets the highlight brush while headers are possible.
    f3->listSelFP->show();
    f3->listSelFP->resize(300, 100);
    // On white, so that the highlight is told apart from the window's cream list colour.
    QPalette blanco = f3->listSelFP->palette();
    blanco.setColor(QPalette::Base, Qt::white);
    f3->listSelFP->setPalette(blanco);
    f3->listSelFP->addItems({"Primera", "-Cabecera", "Texto"});
    MarcaCabecera = 100;
    QImage img = f3->listSelFP->grab().toImage();
    const QRect r1 = f3->listSelFP->visualItemRect(f3->listSelFP->item(1));
    const QColor resalte = ColoresTema.ColorResalte3;
    EXPECT_GT(Pixeles(img, resalte, QRect(r1.right() - 20, r1.top() + 2, 15, 10)), 100);
    const QRect r0 = f3->listSelFP->visualItemRect(f3->listSelFP->item(0));
    EXPECT_EQ(Pixeles(img, resalte, QRect(r0.right() - 20, r0.top() + 2, 15, 10)), 0);
    EXPECT_EQ(MarcaCabecera, 1);
    // Without header rows no row is highlighted.
    MarcaCabecera = 1001;
    img = f3->listSelFP->grab().toImage();
    EXPECT_EQ(Pixeles(img, resalte, QRect(r1.right() - 20, r1.top() + 2, 15, 10)), 0);

    // Basica: a row that begins with a space is written in blue.
    fb->Listsel->show();
    fb->Listsel->resize(300, 100);
    fb->Listsel->addItems({" Azul azul azul", "Negro negro negro"});
    img = fb->Listsel->grab().toImage();
    const QRect a = fb->Listsel->visualItemRect(fb->Listsel->item(0));
    const QRect b = fb->Listsel->visualItemRect(fb->Listsel->item(1));
    EXPECT_GT(Pixeles(img, QColor(0, 0, 255), a), 10);
    EXPECT_EQ(Pixeles(img, QColor(0, 0, 255), b), 0);
}

} // namespace
