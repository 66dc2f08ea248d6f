// The windows' animations against what a hurried student does meanwhile, on the shipped data
// folder: a close request answered No leaves every window's animations going on; the questions a
// window asks as it opens are asked over the painted window, with no balloon of the last student;
// presses during an animation complete it and then act, none lost.
#include "lecturas_prueba.h"
#include "pintado_prueba.h"

#include "avisos.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos_cuestionarios.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/formcon.h"
#include "cuestionarios/profe.h"
#include "cuestionarios/profe_datos.h"
#include "datos.h"
#include "fp/form3.h"
#include "fp/form8.h"
#include "grados/form1.h"
#include "principal/arranque.h"
#include "principal/tform0.h"
#include "soporte.h"
#include "texto.h"

#include "boton_degradado.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <set>

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class Animaciones : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(IniciarVentanas(CarpetaBuild(), false));
        ASSERT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        ContAyuda = 0;
        DesdeAsistente = false;
    }
    void TearDown() override
    {
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
    }
    AvisosGrabados avisos;
};

std::set<QTimer *> Activos(QWidget *ventana)
{
    std::set<QTimer *> s;
    for (QTimer *t : ventana->findChildren<QTimer *>())
        if (t->isActive())
            s.insert(t);
    return s;
}

// Ticks `tic` until `timer` stops (a bound only a fault reaches).
int HastaParar(QTimer *timer, const std::function<void()> &tic)
{
    int n = 0;
    while (timer->isActive() && n < 5000) {
        tic();
        ++n;
    }
    return n;
}

} // namespace

// Every window whose close request asks the exit (or leave) question: the request during an
// animation, answered No, keeps the window with exactly the timers that ran going on, and the
// animation then ends as it would have.
TEST_F(Animaciones, CierreRespondidoNoDejaLaVentanaComoEstaba)
{
    const struct Caso {
        const char *ventana;
        std::function<QWidget *()> animar;                 // shows the window and starts an animation
        std::function<void(QWidget *)> acabada = nullptr;  // ticks it to its end and checks the end
    } casos[] = {
        {"main window: walker and bubble",
         [] {
             form0->show();
             form0->piloto->start();
             form0->TimerTexto->start();
             return static_cast<QWidget *>(form0);
         }},
        {"degrees: new-degrees explainer",
         [] {
             Form1->show();
             Form1->botinfo1Click();
             Form1->TimergradoTimer();
             Form1->TimerfraseTimer();
             return static_cast<QWidget *>(Form1);
         },
         [](QWidget *) {
             HastaParar(Form1->Timerfrase, [] { Form1->TimerfraseTimer(); });
             EXPECT_GT(Form1->LabelGTexto->width(), 600);
         }},
        {"FP grado superior: blinking title, pulsing stars",
         [] {
             Form8->show();
             Form8->TimerParpadeo->start();
             Form8->TimerEstrellas->start();
             return static_cast<QWidget *>(Form8);
         }},
        {"FP grado medio: blinking title, pulsing stars",
         [] {
             AbrirVentanaPuerta(5);
             Form3->TimerParpadeo->start();
             Form3->TimerEstrellas->start();
             return static_cast<QWidget *>(Form3);
         }},
        {"advice test: balloon after 3 of its 8 lines",
         [] {
             AbrirVentanaPuerta(8);
             FormCon->MenucuaClick();
             for (int i = 0; i < 3; ++i)
                 FormCon->TimerAyudaTimer();
             return static_cast<QWidget *>(FormCon);
         },
         [](QWidget *) {
             HastaParar(FormCon->TimerAyuda, [] { FormCon->TimerAyudaTimer(); });
             for (int n = 1; n <= 8; ++n)
                 EXPECT_EQ(FormCon->EtiquetaAyuda(n)->text(), LineasAyuda[n].q()) << "line " << n;
             EXPECT_FALSE(FormCon->EtiquetaAyuda(8)->text().isEmpty());
         }},
        {"professions: phrase panel half unrolled",
         [] {
             AbrirVentanaPuerta(7);
             HastaParar(profe->TimerFrase, [] { profe->TimerFraseTimer(); });
             profe->botSiClick();
             for (int i = 0; i < 4; ++i)
                 profe->TimerFraseTimer();
             return static_cast<QWidget *>(profe);
         },
         [](QWidget *) {
             HastaParar(profe->TimerFrase, [] { profe->TimerFraseTimer(); });
             EXPECT_EQ(profe->PanelFrase->geometry(),
                       QRect(profe->PanelFrase->x(), TopPanelFrase, profe->PanelFrase->width(), AltoPanelFrase));
             EXPECT_TRUE(profe->BotSi->isVisibleTo(profe));
             EXPECT_TRUE(profe->BotNo->isVisibleTo(profe));
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ventana);
        QWidget *v = c.animar();
        ASSERT_TRUE(v->isVisible());
        const std::set<QTimer *> antes = Activos(v);
        ASSERT_FALSE(antes.empty());
        bool preguntado = false;
        AlAbrirseModal([&](QWidget *m) {
            preguntado = m == Form4;
            Form4->ShadowNo->click();
        });
        v->close();
        EXPECT_TRUE(preguntado);
        EXPECT_TRUE(v->isVisible());
        EXPECT_FALSE(TerminacionPedida());
        EXPECT_EQ(Activos(v), antes) << "the animations stopped for the question go on";
        if (c.acabada)
            c.acabada(v);
        for (QTimer *t : Activos(v))
            t->stop();
        v->hide();
    }
}

// The advice test opened again for a new student asks whether to start again over its painted
// window, not before it is shown.
TEST_F(Animaciones, ConsejoPreguntaEmpezarDeNuevoTrasPintarse)
{
    AbrirVentanaPuerta(8);
    FormCon->MenucuaClick();
    ASSERT_TRUE(CualidadesPreparadas);
    FormCon->hide();
    form0->show();

    int pintados = 0;
    struct Contador : QObject {
        int *n;
        QWidget *v;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType() &&
                (o == v || v->isAncestorOf(static_cast<QWidget *>(o))))
                ++*n;
            return false;
        }
    } contador;
    contador.n = &pintados;
    contador.v = FormCon;
    qApp->installEventFilter(&contador);
    int pintadosAlPreguntar = -1;
    AlAbrirseModal([&](QWidget *m) {
        if (m == Form4 && Form4->LabelNombre->text() == Texto[329])
            pintadosAlPreguntar = pintados;
        Form4->ShadowNo->click();
    });
    AbrirVentanaPuerta(8);
    EXPECT_EQ(pintadosAlPreguntar, -1) << "not asked while the window is being shown";
    EXPECT_TRUE(EsperaPintado(FormCon));
    EXPECT_TRUE(EsperarTrasPintar(FormCon));
    qApp->removeEventFilter(&contador);
    EXPECT_GT(pintadosAlPreguntar, 0) << "asked once the window has been painted";
    EXPECT_TRUE(CualidadesPreparadas) << "No goes on with the same student";
}

// The itineraries window asks whether to start a closed test again with the balloon of the last
// student (its saved-results lines) gone, over the painted test view.
TEST_F(Animaciones, ItinerariosPreguntaSinElGloboDelAlumnoAnterior)
{
    TForm2 *f = Form2;
    AbrirVentanaPuerta(9);
    f->BotCuestio1Click();
    EXPECT_TRUE(EsperarTrasPintar(f));
    f->acabarCuesClick();
    ASSERT_TRUE(CuestionarioCerrado && CuadriculaCreada);
    // The last student's "saved" balloon, typed whole.
    f->ReiniciarAyuda(32);
    HastaParar(f->TimerAyuda, [f] { f->TimerAyudaTimer(); });
    const auto globo = [f] {
        QStringList l;
        for (QWidget *w : f->ControlesAyuda())
            if (auto *e = qobject_cast<QLabel *>(w); e && !e->text().isEmpty())
                l << e->text();
        return l;
    };
    ASSERT_TRUE(globo().contains(Texto[213])) << "the saved balloon shows";

    QStringList vistoAlPreguntar;
    bool preguntado = false;
    AlAbrirseModal([&](QWidget *m) {
        preguntado = m == Form4 && Form4->LabelNombre->text() == Texto[329];
        vistoAlPreguntar = globo();
        Form4->ShadowSi->click();
    });
    f->BotCuestio1Click();
    EXPECT_FALSE(preguntado) << "asked once the window has been painted";
    EXPECT_TRUE(EsperarTrasPintar(f));
    EXPECT_TRUE(preguntado);
    EXPECT_TRUE(vistoAlPreguntar.isEmpty()) << vistoAlPreguntar.join('|').toStdString();
    EXPECT_FALSE(CuestionarioCerrado) << "Yes starts afresh";
    EXPECT_TRUE(f->TimerAyuda->isActive()) << "the new balloon types";
}

// Door 7, answered with the mouse faster than the phrase panel unrolls: every press on Yes or No
// answers one phrase, in order, the phrase on the screen when the student chose to press.
TEST_F(Animaciones, ProfesionesUnaRespuestaPorPulsacion)
{
    AbrirVentanaPuerta(7);
    Tprofe *f = profe;
    QWindow *ventana = f->windowHandle();
    ASSERT_NE(ventana, nullptr);
    HastaParar(f->TimerFrase, [f] { f->TimerFraseTimer(); });
    // Where the buttons stand once the panel has unrolled.
    const QPoint si = f->BotSi->mapTo(f, f->BotSi->rect().center());
    const QPoint no = f->BotNo->mapTo(f, f->BotNo->rect().center());
    ASSERT_TRUE(QRect(QPoint(0, 0), f->size()).contains(si));

    QTest::mouseClick(ventana, Qt::LeftButton, {}, si);  // the introduction
    ASSERT_EQ(IndiceFrase, 0);
    ASSERT_EQ(f->PanelFrase->height(), 10) << "the panel folds for the next phrase";

    const struct {
        bool si;
        int tics;  // ticks of the panel before the press
    } pulsaciones[] = {{true, 0}, {false, 1}, {true, 3}, {false, 0}, {true, 7}, {true, 2}, {false, 60}, {true, 0}};
    QList<int> esperadas;
    int frase = 0;
    for (const auto &p : pulsaciones) {
        SCOPED_TRACE(frase);
        for (int t = 0; t < p.tics && f->TimerFrase->isActive(); ++t)
            f->TimerFraseTimer();
        QTest::mouseClick(ventana, Qt::LeftButton, {}, p.si ? si : no);
        if (p.si)
            esperadas << frase;
        ++frase;
        EXPECT_EQ(IndiceFrase, frase) << "one phrase a press";
    }
    QList<int> elegidas;
    for (int i = 0; i < f->ListCues->count(); ++i)
        if (f->ListCues->item(i)->isSelected())
            elegidas << i;
    EXPECT_EQ(elegidas, esperadas) << "each answer recorded for its phrase";
    EXPECT_EQ(f->LabelFrase->text(), f->ListCues->item(frase)->text());
}

// The advice test: "Ver resultados" pressed while the test's balloon is still typing shows the
// results' balloon whole, from its first line.
TEST_F(Animaciones, ConsejoVerResultadosDuranteElGlobo)
{
    AbrirVentanaPuerta(8);
    for (int tics : {0, 1, 3, 7}) {
        SCOPED_TRACE(tics);
        FormCon->MenucuaClick();
        for (int t = 0; t < tics; ++t)
            FormCon->TimerAyudaTimer();
        FormCon->VerResulClick();
        HastaParar(FormCon->TimerAyuda, [] { FormCon->TimerAyudaTimer(); });
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(FormCon->EtiquetaAyuda(n)->text(), Texto[363 + n]) << "line " << n;
        FormCon->acabarCuaClick();
    }
}
