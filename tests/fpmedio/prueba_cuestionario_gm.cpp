// The grado medio interest questionnaire on the fixture of entorno_medio.h.
#include "entorno_medio.h"

#include "datos_cuestionarios.h"
#include "grados/vistas_grado.h"
#include "imagen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace fp_prueba;
using namespace medio_prueba;

namespace {

using Cuestionario = VentanaMedio;

TEST_F(Cuestionario, AperturaYDeslizamientoDeLaAyuda)
{
    AbrirCuestionario();
    EXPECT_EQ(Filas(f->ListGM).size(), 11);
    EXPECT_EQ(f->ListGM->item(10)->text(), QStringLiteral("Por lugares"));
    for (QWidget *w : std::initializer_list<QWidget *>{f->ListGM, f->BitFleGMde, f->BotSalirCues})
        EXPECT_FALSE(w->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{f->BitFleGMiz, f->ListGM2, f->botTit2, f->botLug2, f->botSalir,
                                                       f->PanelSelec, f->BotImprimirCuesGM})
        EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(f->LabAyuGM->text(), Texto[163]);
    EXPECT_EQ(f->LabAyuGM->pos(), QPoint(1024 - 30, f->ListGM->y() - 30));
    EXPECT_EQ(f->HeliPeque->y(), f->LabAyuGM->y() - 5);
    EXPECT_TRUE(f->HeliPeque->TieneImagen());
    EXPECT_TRUE(f->TimerAyu->isActive());
    // 40 pixels a tick; it stops once below left 300: 994 - 40 x 18 = 274.
    int ticks = 0;
    while (f->TimerAyu->isActive() && ticks < 100) {
        f->TimerAyuTimer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 18);
    EXPECT_EQ(f->LabAyuGM->x(), 274);
    EXPECT_EQ(f->HeliPeque->x(), 274 - 85);
    EXPECT_EQ(f->LabAyuGM->width(), (1024 - 80) - 314);
    EXPECT_FALSE(f->HeliPeque->isHidden());
}

TEST_F(Cuestionario, ClicsEnLosEnunciados)
{
    AbrirCuestionario();
    ClicGM(2);
    ClicGM(4);
    EXPECT_FALSE(f->TimerAyu->isActive());
    EXPECT_EQ(Seleccionadas(f->ListGM), QList<int>({2, 4}));
    ClicGM(2);
    EXPECT_EQ(Seleccionadas(f->ListGM), QList<int>({4}));
    // Below the last row: nothing changes.
    f->ListGM->resize(600, 420);
    const QPoint fuera(5, f->ListGM->viewport()->height() - 2);
    ASSERT_FALSE(f->ListGM->indexAt(fuera).isValid());
    f->ListGMMouseUp(fuera.x(), fuera.y());
    EXPECT_EQ(Seleccionadas(f->ListGM), QList<int>({4}));
    // Forward with nothing chosen does nothing.
    ClicGM(4);
    f->BitFleGMdeClick();
    EXPECT_FALSE(FaseActividadesGM);
    EXPECT_TRUE(f->BitFleGMiz->isHidden());
}

TEST_F(Cuestionario, ActividadesDeLosEnunciados)
{
    struct Caso {
        QList<int> filas;  // statement rows chosen
        QStringList actividades;
    } casos[] = {
        // Statement 10 is digit 0: first digits only, never a second digit 0.
        {{9}, {"Actividad cuatro"}},
        // Statement 1: first pass by first digit, second pass by second digit.
        {{0}, {"Actividad uno", "Actividad dos", "Actividad cuatro"}},
        // An activity of two chosen statements is listed once per pass.
        {{0, 1}, {"Actividad uno", "Actividad dos", "Actividad tres", "Actividad dos", "Actividad cuatro"}},
        {{2, 9}, {"Actividad cuatro", "Actividad cinco"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.filas.first());
        AbrirCuestionario();
        for (int r : c.filas)
            ClicGM(r);
        f->BitFleGMdeClick();
        EXPECT_TRUE(FaseActividadesGM);
        EXPECT_TRUE(f->ListGM->isHidden());
        EXPECT_FALSE(f->ListGM2->isHidden());
        EXPECT_FALSE(f->BitFleGMiz->isHidden());
        EXPECT_EQ(Filas(f->ListGM2), c.actividades);
        EXPECT_EQ(NumEnunciadosElegidos, c.filas.size());
        f->BotSalirCuesClick();
    }
}

TEST_F(Cuestionario, TitulosDeLasActividadesMarcadas)
{
    AbrirCuestionario();
    ClicGM(0);
    ClicGM(1);
    f->BitFleGMdeClick();
    // Step 2 to 3 needs a row of the checklist.
    f->BitFleGMdeClick();
    EXPECT_FALSE(FaseTitulosGM);
    // Activities 1 and 2 (both lead to title 2) and 4.
    Marcar(0);
    Marcar(1);
    Marcar(4);
    f->BitFleGMdeClick();
    EXPECT_TRUE(FaseTitulosGM);
    EXPECT_TRUE(f->BitFleGMde->isHidden());
    EXPECT_TRUE(f->ListGM2->isHidden());
    EXPECT_EQ(Filas(f->ListGM), QStringList({"Jardineria", "Actividades comerciales", "Serigrafia"}));
    EXPECT_EQ(CodigoFila[1], 2);
    EXPECT_EQ(CodigoFila[2], 4);
    EXPECT_EQ(CodigoFila[3], 9);
    EXPECT_EQ(CodigoFila[4], 0);
    EXPECT_EQ(f->LabAyuGM->text(), Texto[189]);
    // The report: the statements, the checked activities, the titles, with bold entries 1 to 3.
    const QStringList esperado = {Texto[594], "", "Enunciado 1", "Enunciado 2", "", Texto[595], "", "Actividad uno",
                                  "Actividad dos", "Actividad cuatro", "", Texto[190], "Jardineria",
                                  "Actividades comerciales", "Serigrafia"};
    EXPECT_EQ(Informe3(), esperado);
    EXPECT_EQ(NegritasImp[1], 1);
    EXPECT_EQ(NegritasImp[2], 6);
    EXPECT_EQ(NegritasImp[3], 12);
}

TEST_F(Cuestionario, UnicoEnunciadoOnceSaleALaBusquedaPorLugar)
{
    AbrirCuestionario();
    ClicGM(3);
    ClicGM(10);
    f->BitFleGMdeClick();
    EXPECT_FALSE(ModoCuesGM);
    EXPECT_TRUE(ModoPorLugar);
    EXPECT_FALSE(ModoPorTitulo);
    for (QWidget *w : std::initializer_list<QWidget *>{f->ListGM, f->BitFleGMde, f->BotSalirCues, f->LabAyuGM, f->HeliPeque})
        EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(f->PanelEstrellas->isHidden());
    EXPECT_FALSE(f->PanelSelec->isHidden());
    EXPECT_FALSE(FaseActividadesGM);
}

TEST_F(Cuestionario, AtrasPasoAPasoYElInformeNoSeRepite)
{
    // The straight run.
    auto hastaTitulos = [this] {
        ClicGM(0);
        f->BitFleGMdeClick();
        Marcar(0);
        Marcar(2);
        f->BitFleGMdeClick();
    };
    AbrirCuestionario();
    hastaTitulos();
    const QStringList recto = Informe3();
    // A title picked, then back to the results, the checklist with its checks, the statements.
    ClicGM(1);
    EXPECT_TRUE(TituloCuesVisible);
    EXPECT_EQ(TituloSelGM, CodigoFila[2]);
    EXPECT_TRUE(f->TimerReduce->isActive());
    f->BitFleGMizClick();
    EXPECT_FALSE(TituloCuesVisible);
    EXPECT_FALSE(f->TimerReduce->isActive()) << "back mid-shrink stops the shrinking";
    EXPECT_FALSE(f->ListGM->isHidden());
    EXPECT_EQ(f->ListGM->geometry(), QRect(72, 150, 600, 340));
    for (QWidget *w : std::initializer_list<QWidget *>{f->PanelSelec, f->PanelEstrellas, f->ListPeque, f->LabelPeque, f->reja})
        EXPECT_TRUE(w->isHidden());
    f->BitFleGMizClick();
    EXPECT_FALSE(FaseTitulosGM);
    EXPECT_FALSE(f->ListGM2->isHidden());
    EXPECT_FALSE(f->BitFleGMde->isHidden());
    EXPECT_EQ(Marcadas(f->ListGM2), QStringList({"Actividad uno", "Actividad cuatro"}));
    // Forward again: the report is the same as the straight run.
    f->BitFleGMdeClick();
    EXPECT_EQ(Informe3(), recto);
    f->BitFleGMizClick();
    f->BitFleGMizClick();
    EXPECT_FALSE(FaseActividadesGM);
    EXPECT_TRUE(f->BitFleGMiz->isHidden());
    EXPECT_EQ(Filas(f->ListGM).size(), 11);
    EXPECT_EQ(Seleccionadas(f->ListGM), QList<int>({0}));
    // A click toggles one more statement and keeps the restored one.
    ClicGM(9);
    EXPECT_EQ(Seleccionadas(f->ListGM), QList<int>({0, 9}));
    ClicGM(9);
    f->BitFleGMdeClick();
    Marcar(0);
    Marcar(2);
    f->BitFleGMdeClick();
    EXPECT_EQ(Informe3(), recto);
}

TEST_F(Cuestionario, ClicsEnLaListaDeMarcas)
{
    AbrirCuestionario();
    ClicGM(0);
    f->BitFleGMdeClick();
    f->ListGM2->show();
    QWidget *vp = f->ListGM2->viewport();
    const QRect fila0 = f->ListGM2->visualItemRect(f->ListGM2->item(0));
    const QRect fila1 = f->ListGM2->visualItemRect(f->ListGM2->item(1));
    // A click on the text checks and unchecks the row.
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(fila0.left() + 150, fila0.center().y()));
    EXPECT_EQ(Marcadas(f->ListGM2), QStringList({"Actividad uno"}));
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(fila0.left() + 150, fila0.center().y()));
    EXPECT_TRUE(Marcadas(f->ListGM2).isEmpty());
    // A click on the box checks it once, not twice.
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(fila1.left() + 10, fila1.center().y()));
    EXPECT_EQ(Marcadas(f->ListGM2), QStringList({"Actividad dos"}));
    EXPECT_FALSE(ClicCasillaGM2);
    // The keyboard moves and never checks, Space included.
    f->ListGM2->setFocus();
    const int fila = f->ListGM2->currentRow();
    QTest::keyClick(f->ListGM2, Qt::Key_Down);
    EXPECT_EQ(f->ListGM2->currentRow(), fila + 1);
    QTest::keyClick(f->ListGM2, Qt::Key_Space);
    EXPECT_EQ(Marcadas(f->ListGM2), QStringList({"Actividad dos"}));
    EXPECT_FALSE(TeclaGM2);
    // The next text click counts again.
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(fila0.left() + 150, fila0.center().y()));
    EXPECT_EQ(Marcadas(f->ListGM2), QStringList({"Actividad uno", "Actividad dos"}));
}

// A student who only ticks the boxes goes on to the titles with the forward arrow: the ticked row is
// the list's current row, as a click on its text makes it.
TEST_F(Cuestionario, SoloCasillasMarcadasYLaFlechaSigue)
{
    AbrirCuestionario();
    ClicGM(0);
    f->BitFleGMdeClick();
    ASSERT_TRUE(f->ListGM2->isVisible());
    ASSERT_EQ(f->ListGM2->currentRow(), -1);
    QWidget *vp = f->ListGM2->viewport();
    const QRect fila0 = f->ListGM2->visualItemRect(f->ListGM2->item(0));
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(fila0.left() + 10, fila0.center().y()));
    ASSERT_EQ(Marcadas(f->ListGM2), QStringList({"Actividad uno"}));
    f->BitFleGMde->click();
    EXPECT_TRUE(FaseTitulosGM);
    EXPECT_TRUE(f->ListGM->isVisible());
    EXPECT_FALSE(f->ListGM2->isVisible());
    EXPECT_EQ(Filas(f->ListGM), QStringList({"Jardineria"}));
}

// A community clicked while the result list is still shrinking keeps its centres on screen when the
// shrinking ends.
TEST_F(Cuestionario, ComunidadPulsadaMientrasSeEncogeLaLista)
{
    // Without a click the shrinking ends on the title's empty section list, whatever grid a listing
    // by place left in the window before the questionnaire.
    f->show();
    f->botLug2Click();
    ASSERT_FALSE(f->reja->isHidden());
    f->hide();
    AbrirCuestionario();
    ClicGM(0);
    f->BitFleGMdeClick();
    Marcar(0);
    f->BitFleGMdeClick();
    ClicGM(0);
    for (int t = 0; t < 100 && f->TimerReduce->isActive(); ++t)
        f->TimerReduceTimer();
    EXPECT_TRUE(f->listSelFP->isVisible());
    EXPECT_FALSE(f->reja->isVisible());
    f->BotSalirCuesClick();
    f->hide();

    AbrirCuestionario();
    ClicGM(0);
    f->BitFleGMdeClick();
    Marcar(0);
    f->BitFleGMdeClick();
    ClicGM(0);
    ASSERT_TRUE(f->TimerReduce->isActive());
    f->TimerReduceTimer();
    ProvinciasDePrueba();
    ComunidadMapa = 1;
    f->mapaClick();
    ASSERT_TRUE(f->reja->isVisible());
    const int filas = f->reja->rowCount();
    ASSERT_GT(filas, 1);
    for (int t = 0; t < 100 && f->TimerReduce->isActive(); ++t)
        f->TimerReduceTimer();
    ASSERT_FALSE(f->TimerReduce->isActive());
    EXPECT_TRUE(f->ListPeque->isVisible());
    EXPECT_TRUE(f->reja->isVisible());
    EXPECT_EQ(f->reja->rowCount(), filas);
    EXPECT_FALSE(f->listSelFP->isVisible());
    EXPECT_EQ(f->PanelSelTit->text(), Texto[323] + QStringLiteral(": Andalucía"));
    EXPECT_TRUE(f->BotImprimirCuesGM->isVisible());
}

// A community clicked while the picked title's name is blinked off: the report's centres block
// still names the title.
TEST_F(Cuestionario, CentrosDelInformeConElNombreApagadoPorElParpadeo)
{
    AbrirCuestionario();
    ClicGM(0);
    f->BitFleGMdeClick();
    Marcar(0);
    f->BitFleGMdeClick();
    ClicGM(0);
    ASSERT_EQ(TituloSelGM, 2);
    ContParpadeo = 0;
    f->TimerParpadeoTimer();
    f->TimerParpadeoTimer();
    ASSERT_TRUE(f->PanelCarSel->text().isEmpty());
    const int antes = ContImpLineas;
    ProvinciasDePrueba();
    ComunidadMapa = 2;
    f->mapaClick();
    ASSERT_GT(ContImpLineas, antes + 3);
    EXPECT_EQ((*ImpLineas3)[antes + 2].q(), Texto[592]);
    EXPECT_EQ((*ImpLineas3)[antes + 3].q(), QStringLiteral("Jardineria"));
    ContParpadeo = 0;
}

TEST_F(Cuestionario, TituloElegidoYListaPequena)
{
    AbrirCuestionario();
    ClicGM(0);
    f->BitFleGMdeClick();
    Marcar(0);
    Marcar(1);
    Marcar(2);
    f->BitFleGMdeClick();
    ASSERT_EQ(f->ListGM->count(), 3);
    ClicGM(0);
    EXPECT_EQ(TituloSelGM, 2);
    EXPECT_TRUE(ModoPorTitulo);
    EXPECT_TRUE(f->LabAyuGM->isHidden());
    EXPECT_FALSE(f->PanelEstrellas->isHidden());
    EXPECT_EQ(f->ListPeque->y(), 150 + 196 + 34);
    EXPECT_EQ(f->LabelPeque->y(), f->ListPeque->y() - 26);
    // Top 150 + 2 + 4 + ... : past 380 after 15 ticks (150 + 240).
    int ticks = 0;
    while (f->TimerReduce->isActive() && ticks < 100) {
        f->TimerReduceTimer();
        ++ticks;
        if (ticks == 5) {
            EXPECT_EQ(f->ListGM->y(), 150 + 30);
            EXPECT_EQ(f->ListGM->height(), 340 - 30);
            EXPECT_EQ(f->ListGM->width(), 600 - 45);
        }
    }
    EXPECT_EQ(ticks, 15);
    EXPECT_EQ(PasoReduce, 0);
    EXPECT_TRUE(f->ListGM->isHidden());
    EXPECT_EQ(f->ListGM->geometry(), QRect(72, 150, 600, 340));
    EXPECT_EQ(Filas(f->ListPeque), Filas(f->ListGM));
    EXPECT_EQ(f->ListPeque->x(), 50);
    EXPECT_EQ(f->LabelPeque->x(), 70);
    EXPECT_FALSE(f->ListPeque->isHidden());
    EXPECT_EQ(f->PanelCarSel->text(), QStringLiteral("Jardineria"));
    EXPECT_TRUE(f->PanelCarSel->isVisible());
    EXPECT_TRUE(f->PanelSelec->isVisible());
    EXPECT_TRUE(f->TimerParpadeo->isActive());
    // The small list: another title; below the rows nothing happens.
    const QPoint p = Punto(f->ListPeque, 1);
    f->ListPequeClick(p.x(), p.y());
    EXPECT_EQ(TituloSelGM, 4);
    EXPECT_EQ(f->PanelCarSel->text(), QStringLiteral("Actividades comerciales"));
    f->ListPeque->resize(330, 110);
    const QPoint fuera(5, f->ListPeque->viewport()->height() - 2);
    ASSERT_FALSE(f->ListPeque->indexAt(fuera).isValid());
    f->ListPequeClick(fuera.x(), fuera.y());
    EXPECT_EQ(TituloSelGM, 4);
    // A community on the map lists the title's centres, adds them to the report and shows the print button.
    const int antes = ContImpLineas;
    ProvinciasDePrueba();
    ComunidadMapa = 2;
    f->mapaClick();
    EXPECT_FALSE(f->BotImprimirCuesGM->isHidden());
    EXPECT_GT(ContImpLineas, antes);
    EXPECT_EQ((*ImpLineas3)[antes + 2].q(), Texto[592]);
    EXPECT_EQ(NegritasImp[4], antes + 2);
}

TEST_F(Cuestionario, InformeImpresoConElNombre)
{
    const QString pdf = QDir::temp().filePath(QStringLiteral("rumbora_cues_gm_%1.pdf").arg(QCoreApplication::applicationPid()));
    AbrirCuestionario();
    ClicGM(0);
    f->BitFleGMdeClick();
    Marcar(0);
    f->BitFleGMdeClick();
    ClicGM(0);
    ProvinciasDePrueba();
    ComunidadMapa = 1;
    f->mapaClick();
    ASSERT_FALSE(f->BotImprimirCuesGM->isHidden());
    // A refused name prompt prints nothing and keeps the name.
    NombreAlumno = QStringLiteral("Antes");
    Impresora::PrepararPrueba(true, pdf);
    AlAbrirseModal([](QWidget *) { Form4->ShadowNo->click(); });
    f->BotImprimirCuesGMClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 0);
    EXPECT_EQ(NombreAlumno, QStringLiteral("Antes"));
    // Asked again every time; the name heads the report.
    AlAbrirseModal([](QWidget *) {
        Form4->EditNombre->setText(QStringLiteral("Ana Pérez"));
        Form4->ShadowSi->click();
    });
    f->BotImprimirCuesGMClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    EXPECT_EQ(NombreAlumno, QStringLiteral("Ana Pérez"));
    EXPECT_EQ((*ImpLineas3)[0].q(), QStringLiteral("Ana Pérez"));
    // A second community block: every block's heading prints bold, the three step headings too.
    // (The print dialog declined: the bold marks stay for a look.)
    ComunidadMapa = 1;
    f->mapaClick();
    Impresora::PrepararPrueba(false);
    AlAbrirseModal([](QWidget *) {
        Form4->EditNombre->setText(QStringLiteral("Ana Pérez"));
        Form4->ShadowSi->click();
    });
    f->BotImprimirCuesGMClick();
    QList<int> bloques;
    for (int i = 1; i <= ContImpLineas; ++i)
        if ((*ImpLineas3)[i].q() == Texto[592])
            bloques << i;
    ASSERT_EQ(bloques.size(), 2);
    EXPECT_EQ(NumNegritas, 5);
    for (int i : bloques + QList<int>{1})
        EXPECT_TRUE(EsNegrita(i)) << i;
    const QString texto = TextoPdf(pdf);
    QFile::remove(pdf);
    for (const QString &s : {QStringLiteral("Ana Pérez"), Texto[594], QStringLiteral("Enunciado 1"),
                             QStringLiteral("Actividad uno"), QStringLiteral("Jardineria"), Texto[592], QStringLiteral("IES Alm1")})
        EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
    // Leaving forgets the name and the questionnaire.
    f->BotSalirCuesClick();
    EXPECT_TRUE(NombreAlumno.isEmpty());
    EXPECT_FALSE(ModoCuesGM);
    EXPECT_FALSE(f->isVisible());
    for (QWidget *w : std::initializer_list<QWidget *>{f->ListGM, f->ListPeque, f->PanelEstrellas, f->PanelSelec,
                                                       f->BotImprimirCuesGM, f->BitFleGMiz})
        EXPECT_TRUE(w->isHidden());
}

TEST_F(Cuestionario, IconosDeLosEnunciados)
{
    const int esperados[12] = {0, 1, 2, 3, 4, 5, 16, 21, 8, 9, 10, 11};
    for (int r = 0; r < 12; ++r)
        EXPECT_EQ(IconoFamiliaCues(r), esperados[r]) << r;
}

} // namespace
