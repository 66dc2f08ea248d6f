// The FP grado medio window's own part on the fixture of entorno_medio.h: entries, the by-title
// slide-in, sections, the all-levels toggle, the reports and the close request.
#include "entorno_medio.h"

#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "pantalla_pequena.h"
#include "impresion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTableWidget>

#include <functional>
#include <map>

using namespace fp_prueba;
using namespace medio_prueba;

namespace {

using Medio = VentanaMedio;

QList<QWidget *> Menu(TForm3 *f) { return {f->botTit2, f->botLug2, f->botSalir}; }

TEST_F(Medio, Creacion)
{
    EXPECT_EQ(f->LabelFP->text(), Texto[512]);
    EXPECT_EQ(f->LabelFPGM->text(), QStringLiteral("IES Prueba  2018/19"));
    EXPECT_EQ(f->windowTitle(), Texto[338] + "  IES Prueba");
    EXPECT_EQ(f->AlturaListaSelGM, f->listSelFP->height());
    EXPECT_EQ(f->PanelSelec->pos(), QPoint(408, 96));
    EXPECT_EQ(f->PanelEstrellas->pos(), QPoint(72, 150));
    // The family groups come from "familias" 30..38.
    EXPECT_EQ(GruposFamiliasGM[2].familias[1], 3);
    EXPECT_EQ(GruposFamiliasGM[2].nombre.q(), QStringLiteral("Grupo 2"));
    EXPECT_FALSE(f->BitFleGMde->icon().isNull());
    EXPECT_FALSE(f->BitFleGMiz->icon().isNull());
    EXPECT_FALSE(f->heli->isActive());
    EXPECT_FALSE(f->piloto->isActive());
    EXPECT_FALSE(f->TimerVuela->isActive());
}

TEST_F(Medio, Entradas)
{
    struct Caso {
        bool cuestionario, animada;
        bool menu, lista;
    } casos[] = {
        {false, false, true, false},
        {false, true, false, false},
        {true, false, false, true},
        {true, true, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.cuestionario << c.animada);
        f->hide();
        ModoCuesGM = c.cuestionario;
        EntradaAnimadaGM = c.animada;
        f->show();
        for (QWidget *b : Menu(f.get()))
            EXPECT_EQ(!b->isHidden(), c.menu);
        EXPECT_EQ(!f->ListGM->isHidden(), c.lista);
        EXPECT_EQ(EntradaAnimadaGM, c.animada && c.cuestionario) << "the animated entry is used up";
        EXPECT_FALSE(f->degradeMapa2->isHidden());
        if (c.cuestionario)
            f->BotSalirCuesClick();
    }
}

TEST_F(Medio, DeslizamientoDelBotonPorTitulo)
{
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        f->hide();
        EntradaAnimadaGM = true;
        f->heli->start();
        f->show();
        for (int t = 1; t <= 35; ++t) {
            f->heliTimer();
            if (t == 5) {
                EXPECT_EQ(f->botTit2->pos(), QPoint(75 - 300, 150));
                EXPECT_TRUE(f->botSalir->isHidden());
            }
        }
        EXPECT_TRUE(f->heli->isActive());
        f->heliTimer();
        EXPECT_FALSE(f->heli->isActive());
        EXPECT_EQ(f->botTit2->pos(), QPoint(240, 130));
        EXPECT_FALSE(f->botTit2->isHidden());
        EXPECT_TRUE(f->botLug2->isHidden());
        // Once the slide is over the student has a way out of the window.
        EXPECT_FALSE(f->botSalir->isHidden());
    }
}

TEST_F(Medio, ActivarSinMostrarNoDevuelveElMenu)
{
    // Coming back from a dialog or another program activates the window without showing it.
    f->show();
    f->botTit2Click();
    QEvent activar(QEvent::WindowActivate);
    QApplication::sendEvent(f.get(), &activar);
    for (QWidget *b : Menu(f.get()))
        EXPECT_TRUE(b->isHidden());
    // The refused exit question: timers stopped while it is open and going on after it, the listing
    // stays, the menu does not come back.
    f->TimerEstrellas->start();
    f->heli->start();
    bool parados = false;
    AlAbrirseModal([&](QWidget *) {
        parados = !f->TimerEstrellas->isActive() && !f->heli->isActive();
        Form4->ShadowNo->click();
    });
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(parados);
    EXPECT_TRUE(f->TimerEstrellas->isActive() && f->heli->isActive());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->ListPreFam->isHidden());
    for (QWidget *b : Menu(f.get()))
        EXPECT_TRUE(b->isHidden());
}

TEST_F(Medio, PorTituloYPorLugar)
{
    f->show();
    f->botTit2Click();
    EXPECT_TRUE(ModoPorTitulo);
    EXPECT_FALSE(ModoPorLugar);
    EXPECT_EQ(f->PanelSelTit->text(), Texto[595]);
    EXPECT_EQ(Filas(f->ListPreFam).size(), 9);
    EXPECT_TRUE(f->listSelFP->isHidden());
    f->BotRetrocederFPClick();
    for (QWidget *b : Menu(f.get()))
        EXPECT_FALSE(b->isHidden());
    TodoFPGM = true;
    f->botLug2Click();
    EXPECT_TRUE(ModoPorLugar);
    EXPECT_FALSE(TodoFPGM);
    EXPECT_TRUE(RejaConTitulos);
    EXPECT_FALSE(f->PanelEstrellas->isHidden());
    EXPECT_EQ(f->PanelSelTit->text(), Texto[190] + " - " + Texto[390]);
    EXPECT_EQ(f->reja->rowCount(), 1);
}

// Back from a title's view to the titles of its family: the family view as the title step found it,
// not the caption of the section last shown.
TEST_F(Medio, AtrasALosTitulosDeLaFamilia)
{
    f->show();
    f->botTit2Click();
    QPoint p = Punto(f->ListPreFam, 1);
    f->ListPreFamMouseUp(p.x(), p.y());
    p = Punto(f->ListPreFam, 2);
    f->ListPreFamMouseUp(p.x(), p.y());
    ASSERT_GT(f->ListTit->count(), 0);
    const QString etiqueta = f->Labeltitulo->text();
    const QString caption = f->PanelSelTit->text();
    EXPECT_EQ(caption, Texto[578]);
    p = Punto(f->ListTit, 0);
    f->ListTitMouseUp(p.x(), p.y());
    ASSERT_TRUE(f->PanelEstrellas->isVisible());
    f->botAsigClick();
    ASSERT_EQ(f->PanelSelTit->text(), Texto[312]);
    f->BotRetrocederFP->click();
    EXPECT_TRUE(f->ListTit->isVisible());
    EXPECT_TRUE(f->ListPreFam->isVisible());
    EXPECT_EQ(f->PanelSelTit->text(), caption);
    EXPECT_TRUE(f->Labeltitulo->isVisible());
    EXPECT_EQ(f->Labeltitulo->text(), etiqueta);
    EXPECT_FALSE(f->PanelCarSel->isVisible());
    EXPECT_FALSE(f->listSelFP->isVisible());
    // Another title of the family from there.
    p = Punto(f->ListTit, 0);
    f->ListTitMouseUp(p.x(), p.y());
    EXPECT_TRUE(f->PanelCarSel->isVisible());
    EXPECT_TRUE(f->PanelEstrellas->isVisible());
}

// ---- Paths of clicks and back presses -------------------------------------------------------------------

struct Caminos : VentanaMedio {
    std::vector<std::pair<QString, QWidget *>> Controles() const
    {
        return {{"botTit2", f->botTit2},         {"botLug2", f->botLug2},
                {"botSalir", f->botSalir},       {"PanelSelec", f->PanelSelec},
                {"PanelSelTit", f->PanelSelTit}, {"PanelCarSel", f->PanelCarSel},
                {"reja", f->reja},               {"listSelFP", f->listSelFP},
                {"ListPreFam", f->ListPreFam},   {"ListTit", f->ListTit},
                {"Labeltitulo", f->Labeltitulo}, {"botRequisitos", f->botRequisitos},
                {"BotPuesto", f->BotPuesto},     {"botAsig", f->botAsig},
                {"BotImprimir", f->BotImprimir}, {"BotTodoFP", f->BotTodoFP},
                {"BotRetrocederFP", f->BotRetrocederFP}, {"PanelEstrellas", f->PanelEstrellas},
                {"mapac", f->mapac},             {"mapam", f->mapam},
                {"listBarcelona", f->listBarcelona}, {"BotCerrar", f->BotCerrar},
                {"ListSelLugFP", f->ListSelLugFP}, {"PanelMapa", f->PanelMapa},
                {"PanelImp", f->PanelImp},       {"ListGM", f->ListGM},
                {"ListGM2", f->ListGM2},         {"BitFleGMde", f->BitFleGMde},
                {"BitFleGMiz", f->BitFleGMiz},   {"BotSalirCues", f->BotSalirCues},
                {"BotImprimirCuesGM", f->BotImprimirCuesGM}, {"LabAyuGM", f->LabAyuGM},
                {"HeliPeque", f->HeliPeque},     {"ListPeque", f->ListPeque},
                {"LabelPeque", f->LabelPeque}};
    }
    // The controls the student sees (a control inside a hidden panel is not seen).
    QStringList Visibles() const
    {
        QStringList r;
        for (const auto &[nombre, w] : Controles())
            if (w->isVisibleTo(f.get()))
                r << nombre;
        r.sort();
        return r;
    }
    void Atras() { f->BotRetrocederFP->click(); }
    // The guide's animated entry, `ticks` ticks of its slide on.
    void EntradaGuia(int ticks)
    {
        f->hide();
        EntradaAnimadaGM = true;
        f->show();
        for (int k = 0; k < ticks; ++k)
            f->heliTimer();
    }
    // The questionnaire opened, then taken `pasos` steps on: the first statement's activities, then
    // the titles of the first activity.
    void Cuestionario(int pasos = 0)
    {
        f->hide();
        ModoCuesGM = true;
        f->show();
        if (pasos >= 1) {
            ClicGM(0);
            f->BitFleGMdeClick();
        }
        if (pasos >= 2) {
            Marcar(0);
            f->BitFleGMdeClick();
        }
    }
    // The first title of the results picked, its list shrunk.
    void CuestionarioTitulo()
    {
        Cuestionario(2);
        ClicGM(0);
        for (int k = 0; k < 100 && f->TimerReduce->isActive(); ++k)
            f->TimerReduceTimer();
    }
    // ... and its centres in Andalusia.
    void CuestionarioCentros()
    {
        CuestionarioTitulo();
        ProvinciasDePrueba();
        Comunidad(1);
    }
    QStringList listado;
    void Comunidad(int c)
    {
        ComunidadMapa = c;
        f->mapaClick();
    }
    void Lugar(int fila)
    {
        f->ListSelLugFP->setCurrentRow(fila);
        f->ListSelLugFPClick();
    }
    void EnLista(QListWidget *l, int fila, void (TForm3::*clic)(int, int))
    {
        const QPoint p = Punto(l, fila);
        (f.get()->*clic)(p.x(), p.y());
    }
    static QStringList Columna0(const QTableWidget *t)
    {
        QStringList r;
        for (int i = 0; i < t->rowCount(); ++i)
            r << (t->item(i, 0) ? QuitarBlancosDerecha(t->item(i, 0)->text()) : QString());
        return r;
    }
};

TEST_F(Caminos, LoQueQuedaEnPantalla)
{
    RecodificarLugares();
    const QStringList titulo = {"PanelSelec", "PanelSelTit", "PanelCarSel", "listSelFP", "PanelEstrellas", "botRequisitos",
                                "BotPuesto", "botAsig", "BotImprimir", "BotRetrocederFP"};
    const QStringList mapaPorLugar = {"PanelEstrellas", "PanelSelec", "PanelSelTit", "PanelCarSel", "reja",
                                      "BotRetrocederFP"};
    struct Camino {
        const char *nombre;
        std::function<void(Caminos &)> pasos;
        QStringList vista;
        QString selTit, carSel;
        QStringList lugares;  // the place list, when the view shows it
        bool textos = true;   // whether the caption bars are checked (the questionnaire's steps keep
                              // what the window showed before)
    } caminos[] = {
        // The guide's animated entry: nothing of the start menu until the by-title button comes in,
        // then that button alone while it slides.
        {"the guide's entry before the by-title button comes in", [](Caminos &t) { t.EntradaGuia(0); }, {}, {}, {},
         {}, false},
        {"the guide's entry while the by-title button slides in", [](Caminos &t) { t.EntradaGuia(10); }, {"botTit2"},
         {}, {}, {}, false},
        {"the guide's entry once the by-title button has slid in", [](Caminos &t) { t.EntradaGuia(36); },
         {"botTit2", "botSalir"}, QString(), QString(), {}},
        // "Titulos" pressed while it slides in: back in the start menu, and at the next entry by the
        // door, it is at its place, not where the slide stopped.
        {"the guide's entry, the by-title button pressed while sliding in, back, then the door",
         [](Caminos &t) {
             t.EntradaGuia(20);
             ASSERT_NE(t.f->botTit2->pos(), QPoint(240, 130));
             t.f->botTit2->click();
             t.Atras();
             EXPECT_EQ(t.f->botTit2->pos(), QPoint(240, 130));
             t.f->hide();
             EntradaAnimadaGM = false;
             t.f->show();
             EXPECT_EQ(t.f->botTit2->pos(), QPoint(240, 130));
         },
         {"botTit2", "botLug2", "botSalir"}, QString(), QString(), {}},
        // Back from the provinces to the map: the map as the by-place entry shows it, its bar included.
        {"by place, Andalucia, back",
         [](Caminos &t) {
             t.f->botLug2Click();
             t.ProvinciasDePrueba();
             t.Comunidad(1);
             t.Atras();
         },
         mapaPorLugar, Texto[190] + " - " + Texto[390], QString(), {}},
        // ... and the next community (with one province, straight to its localities) under its bar.
        {"by place, Andalucia, back, Aragon",
         [](Caminos &t) {
             t.f->botLug2Click();
             t.ProvinciasDePrueba();
             t.Comunidad(1);
             t.Atras();
             t.Comunidad(2);
         },
         {"PanelSelec", "PanelSelTit", "PanelCarSel", "reja", "ListSelLugFP", "BotImprimir", "BotTodoFP",
          "BotRetrocederFP"},
         Texto[390], "Aragón", {"Villanueva de la", "Ávila"}},
        // Back from a title's centres to the titles of its family.
        {"by title, a title, a community, back",
         [](Caminos &t) {
             t.f->botTit2Click();
             t.EnLista(t.f->ListPreFam, 0, &TForm3::ListPreFamMouseUp);
             t.EnLista(t.f->ListPreFam, 1, &TForm3::ListPreFamMouseUp);
             t.EnLista(t.f->ListTit, 0, &TForm3::ListTitMouseUp);
             t.ProvinciasDePrueba();
             t.Comunidad(1);
             t.Atras();
         },
         {"PanelSelec", "PanelSelTit", "ListPreFam", "ListTit", "Labeltitulo", "BotRetrocederFP"}, Texto[578], QString(),
         {}},
        // A title double-clicked in a place listing: its view, and back to that listing as it was.
        {"by place, Aragon, a locality, a title from the grid",
         [](Caminos &t) {
             t.f->botLug2Click();
             t.ProvinciasDePrueba();
             t.Comunidad(2);
             t.Lugar(1);
             t.f->reja->setCurrentCell(1, 0);
             t.f->rejaDblClick();
         },
         titulo, QString(), "Actividades comerciales", {}},
        {"by place, Aragon, a locality, a title from the grid, back",
         [](Caminos &t) {
             t.f->botLug2Click();
             t.ProvinciasDePrueba();
             t.Comunidad(2);
             t.Lugar(1);
             t.listado = Columna0(t.f->reja);
             t.f->reja->setCurrentCell(1, 0);
             t.f->rejaDblClick();
             t.f->botAsigClick();
             t.Atras();
             EXPECT_EQ(Columna0(t.f->reja), t.listado);
             EXPECT_TRUE(ModoPorLugar);
             EXPECT_FALSE(ModoPorTitulo);
         },
         {"PanelSelec", "PanelSelTit", "PanelCarSel", "reja", "ListSelLugFP", "BotImprimir", "BotTodoFP",
          "BotRetrocederFP"},
         Texto[190] + " - " + Texto[390], "Aragón", {"Villanueva de la", "Ávila"}},
        // Barcelones clicked on the comarca map over a comarca's listing: its area list opens, and no
        // place is listed, named or printable until an area is picked (no area of an earlier visit marked).
        {"by place, Catalonia, a comarca, Barcelones",
         [](Caminos &t) {
             t.f->botLug2Click();
             t.ProvinciasDePrueba();
             t.Comunidad(9);
             ZonaMapaCat[60][60] = 4;
             t.f->mapacClick(60, 60);
             ASSERT_EQ(t.f->PanelCarSel->text(), QStringLiteral("Garrotxa"));
             t.f->listBarcelona->addItem(QStringLiteral("Badalona"));
             t.f->listBarcelona->setCurrentRow(0);
             ZonaMapaCat[60][60] = 37;
             t.f->mapacClick(60, 60);
             EXPECT_EQ(Columna0(t.f->reja), QStringList{QString()});
             EXPECT_TRUE(t.f->listBarcelona->selectedItems().isEmpty());
             EXPECT_EQ(t.f->listBarcelona->currentRow(), -1);
         },
         {"PanelSelec", "PanelSelTit", "PanelCarSel", "reja", "mapac", "listBarcelona", "BotCerrar", "BotRetrocederFP"},
         Texto[390], QString(), {}},
        // ... and a province's listing: back to it, then to the provinces, then to the map.
        {"by place, Andalucia, Almeria, a locality, a title from the grid, back twice",
         [](Caminos &t) {
             t.f->botLug2Click();
             t.ProvinciasDePrueba();
             t.Comunidad(1);
             t.Lugar(0);
             t.Lugar(0);
             ASSERT_GT(t.f->reja->rowCount(), 1);
             t.f->reja->setCurrentCell(1, 0);
             t.f->rejaDblClick();
             ASSERT_EQ(TituloSelGM, 2);
             t.Atras();
             EXPECT_EQ(t.f->PanelCarSel->text(), QStringLiteral("Almería"));
             EXPECT_GT(t.f->reja->rowCount(), 1);
             t.Atras();
         },
         {"PanelSelec", "PanelSelTit", "PanelCarSel", "reja", "ListSelLugFP", "BotRetrocederFP"}, Texto[390], QString(),
         {"Almería", "Cádiz"}},
        // The interest questionnaire, step by step: each step shows its list, its arrows, the way out
        // and the hint; nothing of another step stays.
        {"questionnaire, the statements", [](Caminos &t) { t.Cuestionario(); },
         {"ListGM", "BitFleGMde", "BotSalirCues", "LabAyuGM", "HeliPeque"}, {}, {}, {}, false},
        {"questionnaire, the activities", [](Caminos &t) { t.Cuestionario(1); },
         {"ListGM2", "BitFleGMiz", "BitFleGMde", "BotSalirCues", "LabAyuGM", "HeliPeque"}, {}, {}, {}, false},
        {"questionnaire, the titles", [](Caminos &t) { t.Cuestionario(2); },
         {"ListGM", "BitFleGMiz", "BotSalirCues", "LabAyuGM", "HeliPeque"}, {}, {}, {}, false},
        // A title picked: its map while the result list shrinks, the work panel and the small copy of
        // the results after it; the hint goes.
        {"questionnaire, a title while the list shrinks",
         [](Caminos &t) {
             t.Cuestionario(2);
             t.ClicGM(0);
             t.f->TimerReduceTimer();
         },
         {"ListGM", "PanelEstrellas", "BitFleGMiz", "BotSalirCues"}, {}, {}, {}, false},
        {"questionnaire, a title", [](Caminos &t) { t.CuestionarioTitulo(); },
         {"PanelSelec", "PanelSelTit", "PanelCarSel", "listSelFP", "PanelEstrellas", "ListPeque", "LabelPeque",
          "BitFleGMiz", "BotSalirCues"},
         QString(), "Jardineria", {}},
        {"questionnaire, a title, a community", [](Caminos &t) { t.CuestionarioCentros(); },
         {"PanelSelec", "PanelSelTit", "PanelCarSel", "reja", "PanelEstrellas", "ListPeque", "LabelPeque",
          "BitFleGMiz", "BotSalirCues", "BotImprimirCuesGM"},
         Texto[323] + ": Andalucía", "Jardineria", {}},
        // A community clicked while the list shrinks: its centres show at once, beside the shrinking list.
        {"questionnaire, a title, a community while the list shrinks",
         [](Caminos &t) {
             t.Cuestionario(2);
             t.ClicGM(0);
             t.f->TimerReduceTimer();
             t.ProvinciasDePrueba();
             t.Comunidad(1);
         },
         {"ListGM", "PanelSelec", "PanelSelTit", "PanelCarSel", "reja", "PanelEstrellas", "BitFleGMiz",
          "BotSalirCues", "BotImprimirCuesGM"},
         Texto[323] + ": Andalucía", "Jardineria", {}},
        // The arrow back from a title: the titles again, with the hint; and on back to the statements.
        {"questionnaire, a title, a community, back",
         [](Caminos &t) {
             t.CuestionarioCentros();
             t.f->BitFleGMizClick();
         },
         {"ListGM", "BitFleGMiz", "BotSalirCues", "LabAyuGM", "HeliPeque"}, {}, {}, {}, false},
        {"questionnaire, a title, back to the activities",
         [](Caminos &t) {
             t.CuestionarioTitulo();
             t.f->BitFleGMizClick();
             t.f->BitFleGMizClick();
         },
         {"ListGM2", "BitFleGMiz", "BitFleGMde", "BotSalirCues", "LabAyuGM", "HeliPeque"}, {}, {}, {}, false},
        {"questionnaire, the activities, back to the statements",
         [](Caminos &t) {
             t.Cuestionario(1);
             t.f->BitFleGMizClick();
         },
         {"ListGM", "BitFleGMde", "BotSalirCues", "LabAyuGM", "HeliPeque"}, {}, {}, {}, false},
        // The eleventh statement leaves for the search by place.
        {"questionnaire, the eleventh statement",
         [](Caminos &t) {
             t.Cuestionario();
             t.ClicGM(10);
             t.f->BitFleGMdeClick();
         },
         mapaPorLugar, Texto[190] + " - " + Texto[390], QString(), {}},
        // Out of the questionnaire: nothing of it is left, and the next entry by the door shows the
        // start menu alone.
        {"questionnaire, a title, a community, out, then the door",
         [](Caminos &t) {
             t.CuestionarioCentros();
             t.f->BotSalirCuesClick();
             EXPECT_FALSE(t.f->isVisible());
             EXPECT_TRUE(t.f->vistas.Ajenos().empty());
             t.f->show();
         },
         {"botTit2", "botLug2", "botSalir"}, {}, {}, {}, false},
    };
    for (const Camino &c : caminos) {
        SCOPED_TRACE(c.nombre);
        f->hide();
        EntradaAnimadaGM = false;
        ModoCuesGM = false;
        f->show();
        c.pasos(*this);
        QStringList vista = c.vista;
        vista.sort();
        EXPECT_EQ(Visibles(), vista);
        EXPECT_TRUE(f->vistas.Ajenos().empty()) << "a control shown outside the current view";
        if (c.textos) {
            EXPECT_EQ(f->PanelSelTit->text(), c.selTit);
            EXPECT_EQ(f->PanelCarSel->text(), c.carSel);
        }
        if (!c.lugares.isEmpty()) {
            QStringList lugares;
            for (const QString &l : Filas(f->ListSelLugFP))
                lugares << QuitarBlancosDerecha(l);
            EXPECT_EQ(lugares, c.lugares);
        }
        // Out to the start menu for the next path.
        if (ModoCuesGM)
            f->BotSalirCuesClick();
        for (int k = 0; k < 8 && f->isVisible() && f->botTit2->isHidden(); ++k)
            f->BotRetrocederFPClick();
        f->TimerParpadeo->stop();
        f->TimerReduce->stop();
        f->heli->stop();
        ContParpadeo = 0;
    }
}

TEST_F(Medio, BandasDeRequisitos)
{
    const char *lineas[] = {"13trece uno", "22veintidos", "13trece dos", "23veintitres", "99otra"};
    NumTextosInforma = 5;
    for (int i = 0; i < 5; ++i)
        TextosInforma[i + 1] = std::string_view(lineas[i]);
    struct Caso {
        int t;
        QStringList filas;
    } casos[] = {
        {7, {"trece uno", "trece dos"}},
        {8, {"veintidos"}},
        {11, {"veintidos"}},
        {12, {"veintitres"}},
    };
    f->show();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.t);
        TituloSelGM = c.t;
        f->BotRequisitosClick();
        EXPECT_EQ(Filas(f->listSelFP), c.filas);
        EXPECT_EQ(MarcaCabecera, 1001);
        EXPECT_TRUE(f->PanelSelTit->text().isEmpty());
    }
}

TEST_F(Medio, PuestosYAsignaturas)
{
    f->show();
    TituloSelGM = 2;
    auto &bloque = (*AsignaturasGM)[2];
    for (int k = 1; k <= 25; ++k)
        bloque[k] = QStringLiteral("L%1").arg(k);
    f->BotPuestoClick();
    EXPECT_EQ(Filas(f->listSelFP), QStringList({"L1", "L2", "L3", "L4", "L5"}));
    EXPECT_EQ(f->PanelSelTit->text(), Texto[199]);
    // Line 7 not blank: an empty line before it.
    f->botAsigClick();
    QStringList l = Filas(f->listSelFP);
    ASSERT_EQ(l.size(), 21);
    EXPECT_EQ(l.mid(0, 3), QStringList({"L6", "", "L7"}));
    EXPECT_EQ(MarcaCabecera, 100);
    EXPECT_EQ(f->PanelSelTit->text(), Texto[312]);
    // Line 7 blank: none.
    bloque[7] = QStringLiteral("   ");
    f->botAsigClick();
    EXPECT_EQ(Filas(f->listSelFP).size(), 20);

    // In a report: no inserted line, and at most eleven trailing blank lines go.
    struct Caso {
        int ultimaLlena;  // last non-blank line of the block (6..25)
        int quitadas;
    } casos[] = {{25, 0}, {24, 1}, {14, 11}, {10, 11}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ultimaLlena);
        for (int k = 6; k <= 25; ++k)
            bloque[k] = k <= c.ultimaLlena ? QStringLiteral("L%1").arg(k) : QString();
        ImprimiendoLugaresGM = true;
        ContImpLineas = 0;
        f->botAsigClick();
        ImprimiendoLugaresGM = false;
        EXPECT_EQ(ContImpLineas, 2 + 20 - c.quitadas);
        EXPECT_EQ((*ImpLineas)[2].q(), "** " + Texto[312] + " **");
        EXPECT_EQ(NegritasImp[3], 2);
        EXPECT_EQ((*ImpLineas)[3].q(), QStringLiteral("L6"));
        EXPECT_EQ((*ImpLineas)[4].q(), QStringLiteral("L7"));
    }
}

TEST_F(Medio, TodosLosNivelesEnProvinciaYComarca)
{
    RecodificarLugares();
    f->show();
    f->botLug2Click();
    ProvinciasDePrueba();
    // A province: the locality list again, the grid empty.
    ComunidadMapa = 2;
    f->mapaClick();
    const int antes = f->ListSelLugFP->count();
    f->BotTodoFPClick();
    EXPECT_TRUE(TodoFPGM);
    EXPECT_GE(f->ListSelLugFP->count(), antes);
    EXPECT_EQ(f->reja->rowCount(), 1);
    f->BotTodoFPClick();
    EXPECT_FALSE(TodoFPGM);
    EXPECT_EQ(f->ListSelLugFP->count(), antes);
    // A comarca is listed again at once, with the other levels.
    Fila(LugTitGM, 4, linea::Girona, {4});
    EsCataluna = true;
    ComarcaSel = 4;
    f->ListSelLugFPClick();
    const int solo = f->reja->rowCount();
    f->BotTodoFPClick();
    EXPECT_GT(f->reja->rowCount(), solo);
}

// ---- Reports ----------------------------------------------------------------------------------------------

struct Informes : VentanaMedio {
    QString pdf;
    void SetUp() override
    {
        VentanaMedio::SetUp();
        pdf = QDir::temp().filePath(QStringLiteral("rumbora_gm_%1.pdf").arg(QCoreApplication::applicationPid()));
        for (int k = 1; k <= 25; ++k)
            (*AsignaturasGM)[2][k] = QStringLiteral("L%1").arg(k);
        NumTextosInforma = 1;
        TextosInforma[1] = std::string_view("13requisito");
        f->show();
    }
    void TearDown() override
    {
        QFile::remove(pdf);
        VentanaMedio::TearDown();
    }
    // k more Almeria centres that teach title 2.
    static void MasCentros(int k)
    {
        const int base = 4;
        NumLugares[3] = base;
        for (int i = 1; i <= k; ++i) {
            (**Lugares[3])[base + i] = Lugar('A', QStringLiteral("Almeria"), 17, QStringLiteral("IES Extra %1").arg(i));
            Fila(LugTitGM, 3, base + i, {2});
        }
        NumLugares[3] = base + k;
    }
    void PorTitulo()
    {
        f->botTit2Click();
        ProvinciasDePrueba();
        // Title 2 chosen (as from a listing's grid): its view with the map.
        CodigoRejilla = 2;
        TituloDesdeRejilla = true;
        f->ListTitMouseUp(0, 0);
        ASSERT_EQ(TituloSelGM, 2);
        f->PanelCarSel->setText(QStringLiteral("Jardineria"));
    }
};

// The controls shown now that the community picker covers (frames and background aside).
QStringList BajoElSelector(TVentanaFPMapas *v, std::initializer_list<QWidget *> fondo)
{
    QStringList r;
    const QRect zona = v->PanelImp->geometry();
    for (QObject *o : v->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w == v->PanelImp || !w->isVisibleTo(v) || std::find(fondo.begin(), fondo.end(), w) != fondo.end())
            continue;
        if (w->geometry().intersects(zona))
            r << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()) +
                     QStringLiteral(" at %1,%2").arg(w->x()).arg(w->y());
    }
    return r;
}

// The community picker of a long report: nothing of the title's view under it, the title's view
// back with the preview or with the back button.
TEST_F(Informes, ElSelectorNoTapaNadaYAtrasLoCierra)
{
    PorTitulo();
    Impresora::PrepararPrueba(false);
    f->BotImprimirClick();
    MasCentros(160);
    f->botAsigClick();
    for (bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar);
        f->BotImprimirClick();
        ASSERT_TRUE(f->PanelImp->isVisible());
        ASSERT_TRUE(SeleccionImpresion);
        EXPECT_EQ(BajoElSelector(f.get(), {f->degradeMapa2, f->TilArr, f->TilIzq, f->TilDer}), QStringList());
        // The title bar is under the picker: the picker names the title it picks for.
        EXPECT_TRUE(f->LabelSelCom1->isVisible());
        EXPECT_TRUE(f->LabelSelCom1->text().startsWith(QuitarBlancosDerecha((*TitulosGM)[2].q()) + QLatin1Char('\n')))
            << f->LabelSelCom1->text().toStdString();
        // The title's section and print buttons wait while the communities are picked: a section
        // would bring the work panel back under the picker.
        const QList<QWidget *> botones = {f->botRequisitos, f->BotPuesto, f->botAsig, f->BotImprimir};
        for (QWidget *b : botones)
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        // On a 600-pixel screen the window scrolls: the picker shows whole without scrolling.
        EXPECT_LT(f->PanelImp->geometry().bottom(), 600 - f->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        ComunidadMapa = 1;
        f->mapaClick();
        EXPECT_EQ(f->ListImp->count(), 1);
        EXPECT_EQ(BajoElSelector(f.get(), {f->degradeMapa2, f->TilArr, f->TilIzq, f->TilDer}), QStringList());
        // The report asked for again meanwhile waits for the pick.
        const int pedidos = Impresora::DialogosPedidos();
        f->BotImprimirClick();
        EXPECT_TRUE(f->PanelImp->isVisible());
        EXPECT_TRUE(SeleccionImpresion);
        EXPECT_EQ(f->ListImp->count(), 1);
        EXPECT_EQ(Impresora::DialogosPedidos(), pedidos);
        if (aceptar) {
            f->BotAceptar->click();
            EXPECT_TRUE(f->PanelSelec->isVisible());
            EXPECT_TRUE(f->listSelFP->isVisible());
            EXPECT_EQ(f->listSelFP->count(), ContImpLineas);
            // The preview is under no section's caption (the subjects were shown before).
            EXPECT_EQ(f->PanelSelTit->text(), QString());
        } else {
            // Back ends the pick (below): the work panel comes back with the title's view.
            f->BotRetrocederFP->click();
            EXPECT_FALSE(f->PanelImp->isVisible());
            EXPECT_TRUE(f->PanelSelec->isVisible());
        }
        for (QWidget *b : botones)
            EXPECT_FALSE(b->isHidden());
    }
}

// The report's preview is drawn the same whichever section the student looked at before printing.
TEST_F(Informes, LaVistaPreviaNoDependeDeLaSeccionAnterior)
{
    PorTitulo();
    (*AsignaturasGM)[2][8] = QStringLiteral("-modulo con guion");
    TextosInforma[2] = std::string_view("13-requisito con guion");
    NumTextosInforma = 2;
    Impresora::PrepararPrueba(false);
    QImage vistas[2];
    int k = 0;
    for (auto seccion : {&TForm3::BotRequisitosClick, &TForm3::botAsigClick}) {
        (f.get()->*seccion)();
        f->BotImprimirClick();
        ASSERT_GT(f->listSelFP->count(), 5);
        // The rows as the list draws them, top to bottom.
        const int n = f->listSelFP->count();
        QImage img(400, 18 * n, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        for (int r = 0; r < n; ++r)
            f->listSelFPDrawItem(&p, r, QRect(0, 18 * r, 400, 18), false);
        vistas[k++] = img;
    }
    EXPECT_TRUE(vistas[0] == vistas[1]);
}

TEST_F(Informes, PorTituloCortoLargoYSeleccion)
{
    PorTitulo();
    Impresora::PrepararPrueba(false);
    f->BotImprimirClick();
    const int base = ContImpLineas;
    ASSERT_LT(base, 150);
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    EXPECT_EQ((*ImpLineas)[0].q(), "Jardineria (" + Texto[113] + ")");
    EXPECT_EQ((*ImpLineas)[1].q(), "** " + Texto[29] + " **");
    // Bold entries 1..3 are the headings; the community headings follow from entry 4.
    EXPECT_EQ(NegritasImp[1], 1);
    int comunidades = 0;
    for (int i = 1; i <= ContImpLineas; ++i)
        if ((*ImpLineas)[i].q().startsWith("***")) {
            ++comunidades;
            EXPECT_EQ(NegritasImp[3 + comunidades], i);
        }
    EXPECT_EQ(comunidades, 2);
    EXPECT_EQ(NumNegritas, 3 + comunidades);
    EXPECT_EQ(f->listSelFP->count(), ContImpLineas);
    EXPECT_EQ(f->listSelFP->height(), f->AlturaListaSelGM);
    EXPECT_EQ(f->listSelFP->font().family(), QFont(QStringLiteral("Courier New")).family());
    EXPECT_FALSE(ModoImpresion);
    EXPECT_FALSE(ImprimiendoLugaresGM);

    // Exactly 150 lines: straight to the preview; 151: the picker.
    struct Caso {
        int lineas;
        bool selector;
    } casos[] = {{150, false}, {151, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lineas);
        MasCentros(c.lineas - base);
        SeleccionImpresion = false;
        f->PanelImp->hide();
        const int dialogos = Impresora::DialogosPedidos();
        f->BotImprimirClick();
        EXPECT_EQ(Impresora::DialogosPedidos(), dialogos + (c.selector ? 0 : 1));
        EXPECT_EQ(!f->PanelImp->isHidden(), c.selector);
        EXPECT_EQ(SeleccionImpresion, c.selector);
        EXPECT_EQ(ModoImpresion, c.selector) << "the report waits for the pick";
        if (!c.selector) {
            EXPECT_EQ(ContImpLineas, c.lineas);
        }
    }
    // The pick: Aragon, then Andalucia, in that order; nothing else.
    for (int c : {2, 1, 2}) {
        ComunidadMapa = c;
        f->mapaClick();
    }
    EXPECT_EQ(f->ListImp->count(), 2);
    f->BotAceptarClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 3);
    EXPECT_FALSE(SeleccionImpresion);
    QList<int> cabeceras;
    for (int i = 1; i <= ContImpLineas; ++i)
        if ((*ImpLineas)[i].q().startsWith("***"))
            cabeceras << i;
    ASSERT_EQ(cabeceras.size(), 2);
    EXPECT_TRUE((*ImpLineas)[cabeceras[0]].q().contains(QStringLiteral("ARAG")));
    EXPECT_GT(ContImpLineas, 150) << "a pick is printed whatever its length";
}

// The title's name blinks in its caption for a moment after the pick; a report asked for then
// is headed by the name all the same.
TEST_F(Informes, PorTituloConElNombreApagadoPorElParpadeo)
{
    PorTitulo();
    ContParpadeo = 0;
    f->TimerParpadeoTimer();
    f->TimerParpadeoTimer();
    ASSERT_TRUE(f->PanelCarSel->text().isEmpty());
    Impresora::PrepararPrueba(false);
    f->BotImprimirClick();
    EXPECT_EQ((*ImpLineas)[0].q(), "Jardineria (" + Texto[113] + ")");
    ContParpadeo = 0;
}

// Back from the community picker ends the pick: the panel goes and a community clicked on the map
// lists the title's centres on screen again.
TEST_F(Informes, AtrasDesdeElSelectorTerminaLaEleccion)
{
    PorTitulo();
    Impresora::PrepararPrueba(false);
    MasCentros(200);
    f->BotImprimirClick();
    ASSERT_TRUE(SeleccionImpresion);
    ASSERT_FALSE(f->PanelImp->isHidden());
    f->BotRetrocederFPClick();
    EXPECT_TRUE(f->PanelImp->isHidden());
    EXPECT_FALSE(SeleccionImpresion);
    EXPECT_FALSE(ModoImpresion);
    EXPECT_FALSE(ImprimiendoLugaresGM);
    f->PanelEstrellas->show();
    ComunidadMapa = 1;
    f->mapaClick();
    EXPECT_EQ(f->ListImp->count(), 0);
    EXPECT_GT(f->reja->rowCount(), 1) << "the community's centres, not a pick";
}

TEST_F(Informes, LasDiecinueveElegidasVanALaVistaPrevia)
{
    PorTitulo();
    Impresora::PrepararPrueba(true, pdf);
    MasCentros(200);
    f->BotImprimirClick();
    ASSERT_TRUE(SeleccionImpresion);
    const int largo = ContImpLineas;
    for (int c = 1; c <= 19; ++c) {
        ComunidadMapa = c;
        f->mapaClick();
    }
    f->BotAceptarClick();
    EXPECT_FALSE(SeleccionImpresion);
    EXPECT_TRUE(f->PanelImp->isHidden());
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    EXPECT_EQ(ContImpLineas, largo);
    const QString texto = TextoPdf(pdf);
    for (const QString &s : {QStringLiteral("Jardineria"), QStringLiteral("requisito"), QStringLiteral("IES Extra 200"),
                             QStringLiteral("IES Cinco")})
        EXPECT_TRUE(texto.contains(s)) << s.toStdString();
}

TEST_F(Informes, PorLugar)
{
    RecodificarLugares();
    Fila(LugTitGM, 4, linea::Girona, {4});
    Fila(LugTitGM, 2, linea::MadridA1, {2});
    f->botLug2Click();
    ProvinciasDePrueba();
    Impresora::PrepararPrueba(true, pdf);
    // A province with no row picked: nothing.
    EsCataluna = EsMadrid = false;
    f->ListSelLugFP->clear();
    f->BotImprimirClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 0);
    EXPECT_EQ(ContImpLineas, 0);
    EXPECT_FALSE(ModoImpresion);
    EXPECT_FALSE(ImprimiendoLugaresGM);
    // A province's localities shown, none picked yet: the province's report (its whole listing).
    ComunidadMapa = 1;
    f->mapaClick();
    f->ListSelLugFP->setCurrentRow(0);
    f->ListSelLugFPClick();
    ASSERT_TRUE(CentrosListados);
    ASSERT_EQ(f->ListSelLugFP->currentRow(), -1);
    ASSERT_TRUE(f->BotImprimir->isVisible());
    f->BotImprimirClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    EXPECT_EQ((*ImpLineas)[0].q(), Texto[289] + ": " + QStringLiteral("Almería") + " - " + Texto[113]);
    EXPECT_TRUE(TextoPdf(pdf).contains(QStringLiteral("IES Alm1")));
    EXPECT_FALSE(ImprimiendoLugaresGM);
    Impresora::PrepararPrueba(true, pdf);
    // A comarca and a Madrid zone print without a row of the list, named as their listing names them.
    struct Caso {
        bool cataluna;
        int lugar;
        QString nombre, centro, titulo;
    } casos[] = {
        {true, 4, "Garrotxa", "Institut Girona", "Actividades comerciales"},
        {false, 2, "Centro - Chamberí", "IES Madrid A1", "Jardineria con un nombre de titulo largo de verdad"},
    };
    ZonasMadrid.nombres[1] = QStringLiteral("Centro");
    ZonasMadrid.nombres[2] = QStringLiteral("Chamberí");
    // A title longer than the place column prints whole.
    (*TitulosGM)[2] = QStringLiteral("Jardineria con un nombre de titulo largo de verdad");
    int dialogos = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        EsCataluna = c.cataluna;
        EsMadrid = !c.cataluna;
        (c.cataluna ? ComarcaSel : ZonaSel) = c.lugar;
        NumNegritas = 9;
        f->BotImprimirClick();
        EXPECT_EQ(Impresora::DialogosPedidos(), ++dialogos);
        EXPECT_EQ((*ImpLineas)[0].q(), Texto[289] + ": " + c.nombre + " - " + Texto[113]);
        EXPECT_EQ(NumNegritas, 0);
        QString todo;
        for (int i = 1; i <= ContImpLineas; ++i)
            todo += (*ImpLineas)[i].q() + "\n";
        EXPECT_TRUE(todo.contains(c.centro)) << todo.toStdString();
        EXPECT_TRUE(todo.contains(c.titulo)) << todo.toStdString();
        EXPECT_TRUE(TextoPdf(pdf).contains(c.centro));
        EXPECT_FALSE(ImprimiendoLugaresGM);
    }
}

} // namespace

namespace {

// On a 600-pixel screen the window scrolls, under a window manager's title bar and over its own
// horizontal scroll bar. In every view the way on and the way back (the section, print and back
// buttons, the questionnaire's arrows and its "Salir") show without scrolling, and cover no other
// control.
TEST_F(Caminos, LosBotonesSeVenEnSeiscientosPixeles)
{
    RecodificarLugares();
    using V = VistaFP;
    const std::function<void(Caminos &)> porTitulo = [](Caminos &t) {
        t.f->botTit2Click();
        t.EnLista(t.f->ListPreFam, 0, &TForm3::ListPreFamMouseUp);
        t.EnLista(t.f->ListPreFam, 1, &TForm3::ListPreFamMouseUp);
        t.EnLista(t.f->ListTit, 0, &TForm3::ListTitMouseUp);
        t.ProvinciasDePrueba();
    };
    const std::function<void(Caminos &)> resultados = [](Caminos &t) {
        t.f->hide();
        ModoCuesGM = true;
        t.f->show();
        t.ClicGM(0);
        t.f->BitFleGMdeClick();
        t.Marcar(0);
        t.f->BitFleGMdeClick();
    };
    const std::function<void(Caminos &)> tituloElegido = [&](Caminos &t) {
        resultados(t);
        t.ClicGM(0);
        for (int k = 0; k < 100 && t.f->TimerReduce->isActive(); ++k)
            t.f->TimerReduceTimer();
    };
    struct Camino {
        const char *nombre;
        std::function<void(Caminos &)> pasos;
        VistaFP vista;
        QStringList botones;  // the way on and back that the view must show
    };
    const std::vector<Camino> caminos = {
        {"start", [](Caminos &) {}, V::Inicio, {"botTit2", "botLug2", "botSalir"}},
        {"by title", [](Caminos &t) { t.f->botTit2Click(); }, V::Grupos, {"BotRetrocederFP"}},
        {"by title, a group",
         [](Caminos &t) {
             t.f->botTit2Click();
             t.EnLista(t.f->ListPreFam, 0, &TForm3::ListPreFamMouseUp);
         },
         V::Familias, {"BotRetrocederFP"}},
        {"by title, a family",
         [](Caminos &t) {
             t.f->botTit2Click();
             t.EnLista(t.f->ListPreFam, 0, &TForm3::ListPreFamMouseUp);
             t.EnLista(t.f->ListPreFam, 1, &TForm3::ListPreFamMouseUp);
         },
         V::FamiliaTitulos, {"BotRetrocederFP"}},
        {"by title, a title", porTitulo, V::TituloMapa,
         {"botRequisitos", "BotPuesto", "botAsig", "BotImprimir", "BotRetrocederFP"}},
        {"by title, a title, a community",
         [&](Caminos &t) {
             porTitulo(t);
             t.Comunidad(1);
         },
         V::TituloCentros, {"botRequisitos", "BotPuesto", "botAsig", "BotImprimir", "BotRetrocederFP"}},
        {"by place", [](Caminos &t) { t.f->botLug2Click(); }, V::Mapa, {"BotRetrocederFP"}},
        {"by place, Andalucia",
         [](Caminos &t) {
             t.f->botLug2Click();
             t.ProvinciasDePrueba();
             t.Comunidad(1);
         },
         V::Provincias, {"BotRetrocederFP"}},
        {"by place, Aragon",
         [](Caminos &t) {
             t.f->botLug2Click();
             t.ProvinciasDePrueba();
             t.Comunidad(2);
         },
         V::Localidades, {"BotImprimir", "BotTodoFP", "BotRetrocederFP"}},
        {"questionnaire", [](Caminos &t) {
             t.f->hide();
             ModoCuesGM = true;
             t.f->show();
         },
         V::Cuestionario, {"BitFleGMde", "BotSalirCues"}},
        {"questionnaire, the activities",
         [](Caminos &t) {
             t.f->hide();
             ModoCuesGM = true;
             t.f->show();
             t.ClicGM(0);
             t.f->BitFleGMdeClick();
         },
         V::CuestionarioActividades, {"BitFleGMiz", "BitFleGMde", "BotSalirCues"}},
        {"questionnaire, the titles", resultados, V::CuestionarioResultados, {"BitFleGMiz", "BotSalirCues"}},
        {"questionnaire, a title, shrunk", tituloElegido, V::CuestionarioTitulo,
         {"BitFleGMiz", "BotSalirCues", "ListPeque"}},
        {"questionnaire, a title, a community",
         [&](Caminos &t) {
             tituloElegido(t);
             t.ProvinciasDePrueba();
             t.Comunidad(2);
         },
         V::CuestionarioCentros, {"BitFleGMiz", "BotSalirCues", "BotImprimirCuesGM", "ListPeque"}},
    };
    const int visible = pantalla_pequena::BordeVisible(f.get());
    // Those of them a view may show (the small result list is the questionnaire's way on).
    const QStringList todos = {"botTit2", "botLug2", "botSalir", "botRequisitos", "BotPuesto", "botAsig",
                               "BotImprimir", "BotTodoFP", "BotRetrocederFP", "BotCerrar", "BitFleGMiz",
                               "BitFleGMde", "BotSalirCues", "BotImprimirCuesGM", "ListPeque"};
    for (const Camino &c : caminos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        RecodificarLugares();
        f->show();
        c.pasos(*this);
        ASSERT_EQ(int(f->vistas.Actual()), int(c.vista));
        std::map<QString, QWidget *> control;
        for (const auto &[nombre, w] : Controles())
            control[nombre] = w;
        for (const QString &b : c.botones)
            EXPECT_TRUE(control.at(b)->isVisible()) << b.toStdString();
        for (const QString &nombre : todos) {
            QWidget *b = control.at(nombre);
            if (!b->isVisible())
                continue;
            EXPECT_LT(pantalla_pequena::EnVentana(b, f.get()).bottom(), visible) << nombre.toStdString();
            EXPECT_EQ(pantalla_pequena::Tapados(b, f.get(), {f->degradeMapa2}).join(u'|').toStdString(), "")
                << nombre.toStdString();
        }
        f->TimerParpadeo->stop();
        ContParpadeo = 0;
    }
}

} // namespace
