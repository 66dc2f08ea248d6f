// The itineraries window over the small test folder: creation, the menu, the answer grid and its
// restart question, the way on after the short test, the help balloon, the ways back and out.
#include "pintado_prueba.h"
#include "avisos.h"
#include "boton_degradado.h"
#include "carpeta_prueba.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos_cuestionarios.h"
#include "cuestionarios/flomce.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/puntos_eso.h"
#include "datos.h"
#include "imagen.h"
#include "principal/arranque.h"
#include "principal/form5.h"
#include "principal/tform0.h"
#include "pantalla_pequena.h"
#include "soporte.h"

#include "fp/form3.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QStyleHints>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

void PrintTo(const QString &s, std::ostream *os);

namespace {

QColor ColorCuadro(int i) { return QColor(QColor::fromHsv(i * 40, 255, 200).rgb()); }

// The fixture's questions: weight classes 2 3 4 5 8 9 and answer types 2 3 4 5 6, in turn.
int TipoFixture(int q) { return "23456"[(q - 1) % 5] - '0'; }
int PesoFixture(int q) { return "234589"[(q - 1) % 6] - '0'; }

class Itinerarios : public ::testing::Test {
protected:
    void SetUp() override
    {
        EscribirCarpetaPrueba(dir.ruta(QStringLiteral("prog")));
        ASSERT_TRUE(IniciarVentanas(dir.ruta(QStringLiteral("prog")), false));
        ASSERT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        ASSERT_NE(Form2, nullptr);
        f = Form2;
        // Stand-in walker frames of distinct colours make each frame recognisable.
        form0->ImageList1.Vaciar();
        for (int i = 0; i < 8; ++i) {
            QImage c(56, 168, QImage::Format_ARGB32_Premultiplied);
            c.fill(ColorCuadro(i));
            form0->ImageList1.Anadir(c);
        }
        ContAyuda = ContLineaAyuda = 0;
        NombreAlumno.clear();
        DesdeAsistente = false;
    }
    void TearDown() override
    {
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
        NombreAlumno.clear();
        ModoCuesGM = false;
    }
    QString Celda(int q, int columna) const
    {
        const QTableWidgetItem *i = f->Gcuestio->item(q - 1, columna);
        return i ? i->text() : QStringLiteral("<none>");
    }
    void Responder(int q, int veces = 1)
    {
        f->Gcuestio->setCurrentCell(q - 1, 0);
        for (int i = 0; i < veces; ++i)
            f->GcuestioClick();
    }
    // Starts a test again after a closed one, answering the restart question.
    void EmpezarDeNuevo(bool completo, bool si)
    {
        bool preguntado = false;
        AlAbrirseModal([&](QWidget *m) {
            preguntado = m == Form4 && Form4->LabelNombre->text() == Texto[329] && Form4->EditNombre->isHidden();
            (si ? Form4->ShadowSi : Form4->ShadowNo)->click();
        });
        completo ? f->BotCuestio1Click() : f->BotCuestio3Click();
        // Asked once the window has been painted.
        EXPECT_TRUE(EsperarTrasPintar(f));
        EXPECT_TRUE(preguntado) << "the restart question Texto329, without the name field";
    }
    // The menu state after a test is closed.
    void EsperarMenu()
    {
        EXPECT_TRUE(f->PanelCuestio->isHidden());
        EXPECT_TRUE(f->PanelCar->isHidden());
        EXPECT_TRUE(f->AcabarCues->isHidden());
        EXPECT_TRUE(f->BotContinuar->isHidden());
        EXPECT_FALSE(f->PanelMenu->isHidden());
        EXPECT_FALSE(f->PanelMenu2->isHidden());
        EXPECT_FALSE(f->botCuestio->isHidden());
        EXPECT_TRUE(f->botCuestio->isEnabled());
        EXPECT_FALSE(f->BitAcabarLogse->isHidden());
        EXPECT_FALSE(CuestionarioIniciado);
        EXPECT_TRUE(CuestionarioCerrado);
    }
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    TForm2 *f = nullptr;
};

} // namespace

// ---- Creation ------------------------------------------------------------------------------------

TEST_F(Itinerarios, CreacionTextosColoresYControles)
{
    EXPECT_EQ(f->size(), QSize(1024, 768));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("T338  IES Prueba"));
    EXPECT_EQ(f->LabelAno->text(), QStringLiteral("T175\n2018/19"));
    EXPECT_EQ(PuntosDeFuente(f->LabelAno->font()), 33);
    EXPECT_EQ(f->LabelNom->text(), QStringLiteral("IES Prueba"));
    for (QLabel *l : {f->LabelAno, f->LabelNom})
        EXPECT_EQ(ColorTextoDe(l), ColoresTema.ColorAzulMarino);
    EXPECT_EQ(ColorFondoDe(f), ColoresTema.ColorFondo);
    EXPECT_EQ(ColorFondoDe(f->payuda), ColoresTema.ColorFondo);
    EXPECT_EQ(f->Gcuestio->palette().color(QPalette::Base), ColoresTema.ColorResalte);
    EXPECT_EQ(f->degradeIti->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(f->degradeIti->ImagenActual().pixelColor(3, 3), BmpSuelo->pixelColor(3, 3));
    struct Caso {
        QAbstractButton *b;
        QString texto, ayuda;
    } casos[] = {
        {f->BotLOMCE, "T437", ""}, {f->botCuestio, "T52", ""},   {f->BitAcabarLogse, "T82", ""},
        {f->BotCuestio1, "T76", "T3"}, {f->BotCuestio2, "T77", "T4"}, {f->BotCuestio3, "T91", "T75"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(c.b->text(), c.texto);
        EXPECT_EQ(Ayuda(c.b), c.ayuda) << c.texto.toStdString();
    }
    EXPECT_EQ(f->LabelAviso->text(), QStringLiteral("T283"));
    EXPECT_TRUE(f->botCuestio->TieneFlecha());
    EXPECT_FALSE(f->BotContinuar->icon().isNull());
    EXPECT_EQ(f->PanelMenu2->x(), f->PanelMenu->x() + f->PanelMenu->width() - 20);
    // The grid: three columns, whole rows selected, cells not editable.
    EXPECT_EQ(f->Gcuestio->columnCount(), 3);
    EXPECT_EQ(f->Gcuestio->columnWidth(0), 335);
    EXPECT_EQ(f->Gcuestio->columnWidth(1), 95);
    EXPECT_EQ(f->Gcuestio->columnWidth(2), 35);
    EXPECT_EQ(f->Gcuestio->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(f->Gcuestio->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The balloon: eight labels, then the picture; its timer ticks every 200 ms and is off.
    const QList<QWidget *> controles = f->ControlesAyuda();
    ASSERT_EQ(controles.size(), 9);
    const QLabel *etiquetas[] = {f->LabelAyu1, f->LabelAyu2, f->LabelAyu3, f->LabelAyu4,
                                 f->LabelAyu5, f->LabelAyu6, f->LabelAyu7, f->LabelAyu8};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(controles[i], etiquetas[i]);
    EXPECT_EQ(controles[8], f->chica);
    EXPECT_EQ(f->TimerAyuda->interval(), 200);
    EXPECT_FALSE(f->TimerAyuda->isActive());
    // Menu state and flags.
    EXPECT_TRUE(f->PanelCuestio->isHidden());
    EXPECT_TRUE(f->PanelCar->isHidden());
    EXPECT_TRUE(f->PanelMenu2->isHidden());
    EXPECT_TRUE(Repesca);
    EXPECT_FALSE(ModoCuesGM);
    EXPECT_FALSE(CuadriculaCreada || CuestionarioIniciado || CuestionarioCerrado);
}

TEST_F(Itinerarios, TamanoDelNombreDelCentro)
{
    const struct {
        int caracteres, puntos;
    } casos[] = {{0, 14}, {25, 22}, {26, 20}, {35, 20}, {36, 18}, {45, 18}, {46, 16}};
    for (const auto &c : casos) {
        // Trailing spaces do not count.
        Centro = QString(c.caracteres, QLatin1Char('n')) + QStringLiteral("   ");
        TForm2 otra;
        EXPECT_EQ(otra.LabelNom->text().size(), c.caracteres);
        EXPECT_EQ(PuntosDeFuente(otra.LabelNom->font()), c.puntos) << c.caracteres;
    }
}

// ---- Answers -------------------------------------------------------------------------------------

TEST(Respuestas, CicloEtiquetasYEstrellasPorTipo)
{
    for (int n = PrimerTexto; n <= UltimoTexto; ++n)
        Texto[n] = QStringLiteral("T%1").arg(n);
    Texto[128] = QStringLiteral("una etiqueta de más de doce");
    const struct {
        int tipo, clics, respuesta;
        const char *etiqueta, *estrellas;
    } casos[] = {
        {2, 1, 2, "T141", "***"}, {2, 2, 1, "T140", ""},
        {3, 1, 2, "T137", "*"},   {3, 3, 4, "T139", "***"}, {3, 4, 1, "T136", ""},
        {4, 2, 3, "T134", "**"},  {4, 4, 1, "T132", ""},
        {5, 1, 2, "una etiqueta", "*"}, {5, 2, 3, "T129", "*"}, {5, 3, 4, "T130", "**"},
        {5, 4, 5, "T131", "***"}, {5, 5, 1, "T127", ""},
        {6, 3, 1, "T127", ""},
        // Types that never change keep the labels of the type prepared last (here type 2).
        {0, 2, 1, "T140", ""},    {7, 1, 1, "T140", ""},    {9, 3, 1, "T140", ""},
    };
    for (const auto &c : casos) {
        Respuestas[7] = 1;
        PonerEtiquetasRespuesta(2);
        for (int i = 0; i < c.clics; ++i) {
            CambiarRespuesta(7, c.tipo);
            PonerEtiquetasRespuesta(c.tipo);
        }
        SCOPED_TRACE(testing::Message() << "type " << c.tipo << ", " << c.clics << " clicks");
        EXPECT_EQ(Respuestas[7], c.respuesta);
        EXPECT_EQ(EtiquetasRespuesta[Respuestas[7]].q(), QString::fromUtf8(c.etiqueta));
        EXPECT_EQ(EstrellasRespuesta[Respuestas[7]].q(), QString::fromUtf8(c.estrellas));
    }
}

TEST_F(Itinerarios, ClicCambiaEtiquetaYEstrellasIntroSoloLaEtiqueta)
{
    f->show();
    f->BotCuestio1Click();
    // A real click on question 3 (type 4): answer 2.
    const QRect r = f->Gcuestio->visualRect(f->Gcuestio->model()->index(2, 0));
    QTest::mouseClick(f->Gcuestio->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(f->Gcuestio->currentRow(), 2);
    EXPECT_EQ(Respuestas[3], 2);
    EXPECT_EQ(Celda(3, 1), QStringLiteral("T133"));
    EXPECT_EQ(Celda(3, 2), QStringLiteral("*"));
    // Enter, through the window's key handling: the label follows, the stars stay.
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(f->Gcuestio, &intro);
    EXPECT_EQ(Respuestas[3], 3);
    EXPECT_EQ(Celda(3, 1), QStringLiteral("T134"));
    EXPECT_EQ(Celda(3, 2), QStringLiteral("*"));
    // A row never clicked shows empty answers and counts as answer 1.
    EXPECT_EQ(Celda(4, 1), QString());
    EXPECT_EQ(Respuestas[4], 1);
}

// A hurried double click on a test button of the sub-menu: its second click lands on the grid that
// took the sub-menu's place, as a lone double-click event. It answers nothing. A double click begun on
// a row is two clicks on it.
TEST_F(Itinerarios, DobleClicQueEmpiezaFueraDeLaRejillaNoResponde)
{
    f->show();
    f->botCuestioClick();
    const auto enviar = [this](std::initializer_list<QEvent::Type> tipos, int fila) {
        QWidget *v = f->Gcuestio->viewport();
        const QPoint p = f->Gcuestio->visualRect(f->Gcuestio->model()->index(fila, 0)).center();
        for (QEvent::Type t : tipos) {
            const Qt::MouseButtons botones = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(t, QPointF(p), v->mapToGlobal(QPointF(p)), Qt::LeftButton, botones, Qt::NoModifier);
            QApplication::sendEvent(v, &e);
        }
    };
    // The first click starts the full test; the sub-menu goes and the grid is under the pointer.
    f->BotCuestio1->click();
    ASSERT_FALSE(f->Gcuestio->isHidden());
    enviar({QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}, 1);
    EXPECT_EQ(Respuestas[2], 1);
    EXPECT_EQ(Celda(2, 1), QString());
    // A double click on a row, as the platform sends it: press, release, double click, release.
    enviar({QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
            QEvent::MouseButtonRelease},
           2);
    EXPECT_EQ(Respuestas[3], 3);
    EXPECT_EQ(Celda(3, 1), QStringLiteral("T134"));
}

// A student clicks a row again and again to reach the answer he wants. The platform turns a press
// that comes within the double-click time of the one before (and does not follow a double click) into
// a double-click event without its press; every click still moves the answer one step.
TEST_F(Itinerarios, ClicsRapidosCuentanTodos)
{
    f->show();
    f->BotCuestio1Click();
    const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    ASSERT_GT(intervalo, 250);
    ASSERT_LT(intervalo, 450);
    // Question 4 has five answers (type 5): labels T127..T131.
    const int q = 4;
    ASSERT_EQ(TipoPregunta[q], 5);
    QWidget *v = f->Gcuestio->viewport();
    const QPoint p = f->Gcuestio->visualRect(f->Gcuestio->model()->index(q - 1, 0)).center();
    ulong reloj = 100000;
    auto enviar = [&](QEvent::Type t) {
        const Qt::MouseButtons botones = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, QPointF(p), v->mapToGlobal(QPointF(p)), Qt::LeftButton, botones, Qt::NoModifier);
        e.setTimestamp(reloj);
        QApplication::sendEvent(v, &e);
    };
    const struct {
        int hueco, clics, respuesta;
        const char *etiqueta;
    } casos[] = {
        {80, 2, 3, "T129"},  {80, 3, 4, "T130"},  {80, 5, 1, "T127"}, {250, 2, 3, "T129"},
        {250, 3, 4, "T130"}, {450, 2, 3, "T129"}, {450, 3, 4, "T130"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.clics << " clicks " << c.hueco << " ms apart");
        Respuestas[q] = 1;
        reloj += 10000;
        qint64 anterior = -1000000;
        bool anteriorDoble = false;
        for (int i = 0; i < c.clics; ++i) {
            if (i > 0)
                reloj += static_cast<ulong>(c.hueco - 20);
            const bool doble = !anteriorDoble && qint64(reloj) - anterior < intervalo;
            anterior = qint64(reloj);
            anteriorDoble = doble;
            enviar(doble ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress);
            reloj += 20;
            enviar(QEvent::MouseButtonRelease);
        }
        EXPECT_EQ(Respuestas[q], c.respuesta);
        EXPECT_EQ(Celda(q, 1), QString::fromLatin1(c.etiqueta));
    }
}

// ---- The test's life -----------------------------------------------------------------------------

TEST_F(Itinerarios, EmpezarUnTestLlenaLaRejilla)
{
    const struct {
        bool completo;
        int filas;
    } casos[] = {{true, 40}, {false, 35}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.completo);
        CuadriculaCreada = CuestionarioCerrado = false;
        f->botCuestioClick();
        EXPECT_FALSE(f->PanelMenu2->isHidden());
        c.completo ? f->BotCuestio1Click() : f->BotCuestio3Click();
        EXPECT_TRUE(CuestionarioIniciado);
        EXPECT_EQ(ModoCorto, !c.completo);
        EXPECT_EQ(NumPreguntasMostradas, c.filas);
        EXPECT_EQ(PreguntasBloque, 35);
        EXPECT_FALSE(PuedeContinuar);
        EXPECT_FALSE(f->botCuestio->isEnabled());
        for (QWidget *w : std::initializer_list<QWidget *>{f->BotLOMCE, f->PanelMenu2, f->BitAcabarLogse,
                                                           f->ListresCues, f->BotContinuar})
            EXPECT_TRUE(w->isHidden());
        for (QWidget *w : std::initializer_list<QWidget *>{f->PanelCuestio, f->Gcuestio, f->BotResCues, f->AcabarCues})
            EXPECT_FALSE(w->isHidden());
        EXPECT_EQ(f->BotResCues->text(), QStringLiteral("T45"));
        EXPECT_EQ(f->AcabarCues->text(), QStringLiteral("T222"));
        EXPECT_EQ(f->grabar->text(), QStringLiteral("T20"));
        EXPECT_FALSE(ResultadosVisibles);
        EXPECT_EQ(f->Gcuestio->rowCount(), c.filas);
        EXPECT_EQ(f->Gcuestio->horizontalHeaderItem(0)->text(), QStringLiteral("T52"));
        EXPECT_EQ(f->Gcuestio->horizontalHeaderItem(1)->text(), QStringLiteral("T37"));
        EXPECT_EQ(f->Gcuestio->horizontalHeaderItem(2)->text(), QStringLiteral("Not"));
        EXPECT_EQ(f->Gcuestio->currentRow(), 0);
        for (int q = 1; q <= c.filas; ++q) {
            EXPECT_EQ(Celda(q, 0).trimmed(), QStringLiteral("cuestion %1").arg(q));
            EXPECT_EQ(Celda(q, 1), QString());
            EXPECT_EQ(TipoPregunta[q], TipoFixture(q)) << q;
            EXPECT_EQ(PesoPregunta[q], PesoFixture(q)) << q;
            EXPECT_EQ(Respuestas[q], 1);
        }
        // The balloon types the grid's instructions.
        EXPECT_TRUE(f->TimerAyuda->isActive());
        EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T207"));
        EXPECT_EQ(LineasAyuda[6].q(), QStringLiteral("T212"));
        EXPECT_TRUE(LineasAyuda[7].vacia());
        f->acabarCuesClick();
        EsperarMenu();
    }
}

TEST_F(Itinerarios, EmpezarOtraVezPreguntaSiReiniciar)
{
    for (bool si : {true, false}) {
        SCOPED_TRACE(si);
        CuadriculaCreada = CuestionarioCerrado = false;
        f->BotCuestio1Click();
        Responder(2, 2);
        ASSERT_EQ(Respuestas[2], 3);
        f->acabarCuesClick();
        NombreAlumno = QStringLiteral("Ana");
        Repesca = false;
        EmpezarDeNuevo(true, si);
        EXPECT_EQ(f->Gcuestio->rowCount(), 40);
        EXPECT_EQ(Respuestas[2], si ? 1 : 3);
        EXPECT_EQ(Celda(2, 1), si ? QString() : QStringLiteral("T138"));
        EXPECT_EQ(NombreAlumno, si ? QString() : QStringLiteral("Ana"));
        EXPECT_EQ(Repesca, si);
        EXPECT_TRUE(CuadriculaCreada);
        EXPECT_FALSE(CuestionarioCerrado && si);
        f->acabarCuesClick();
    }
}

TEST_F(Itinerarios, NoReiniciarTrasElCortoSigueConElCompleto)
{
    f->BotCuestio3Click();
    Responder(1);
    Responder(34, 3);
    f->acabarCuesClick();
    // Rows 36.. last held a question of an earlier grid; none of it may score now.
    for (int q = 36; q <= 40; ++q) {
        TipoPregunta[q] = 9;
        PesoPregunta[q] = 9;
        Respuestas[q] = 4;
    }
    EmpezarDeNuevo(false, false);
    EXPECT_FALSE(ModoCorto);
    EXPECT_EQ(NumPreguntasMostradas, 40);
    EXPECT_EQ(f->Gcuestio->rowCount(), 40);
    EXPECT_EQ(f->FilasLlenas(), 40);
    EXPECT_EQ(Respuestas[1], 2);
    EXPECT_EQ(Respuestas[34], 4);
    EXPECT_EQ(Celda(1, 1), QStringLiteral("T141"));
    for (int q = 36; q <= 40; ++q) {
        EXPECT_EQ(Celda(q, 0).trimmed(), QStringLiteral("cuestion %1").arg(q));
        EXPECT_EQ(Celda(q, 1), QString());
        EXPECT_EQ(TipoPregunta[q], TipoFixture(q));
        EXPECT_EQ(PesoPregunta[q], PesoFixture(q));
        EXPECT_EQ(Respuestas[q], 1);
    }
    // The new rows answer like any other.
    Responder(36);
    EXPECT_EQ(Respuestas[36], 2);
}

TEST_F(Itinerarios, ContinuarTrasElCorto)
{
    // An index of at least 5: the questions from 36 on join below the 35 answered ones.
    f->show();
    f->BotCuestio3Click();
    Responder(1);
    Responder(4, 2);
    PuedeContinuar = true;
    f->BotContinuar->show();
    f->BotContinuarClick();
    EXPECT_TRUE(f->BotContinuar->isHidden());
    EXPECT_FALSE(ModoCorto);
    EXPECT_EQ(NumPreguntasMostradas, 40);
    EXPECT_EQ(f->Gcuestio->rowCount(), 40);
    EXPECT_EQ(f->Gcuestio->currentRow(), 35) << "question 36 is current";
    EXPECT_EQ(Respuestas[1], 2);
    EXPECT_EQ(Respuestas[4], 3);
    EXPECT_EQ(Celda(4, 1), QStringLiteral("T129"));
    EXPECT_EQ(Celda(4, 2), QStringLiteral("*"));
    EXPECT_EQ(Celda(1, 0).trimmed(), QStringLiteral("cuestion 1"));
    for (int q = 36; q <= 40; ++q) {
        EXPECT_EQ(Celda(q, 0).trimmed(), QStringLiteral("cuestion %1").arg(q));
        EXPECT_EQ(Respuestas[q], 1);
    }
    EXPECT_FALSE(f->AcabarCues->isHidden());

    // Below 5: towards the grado medio questionnaire, shown over this window, which stays on the
    // screen behind it, on its menu.
    CuadriculaCreada = CuestionarioCerrado = false;
    f->BotCuestio3Click();
    PuedeContinuar = false;
    f->BotContinuar->show();
    f->BotContinuarClick();
    EXPECT_TRUE(ModoCuesGM);
    EXPECT_TRUE(f->isVisible());
    ASSERT_NE(Form3, nullptr);
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form3->ListGM->isHidden());
    EsperarMenu();
    Form3->BotSalirCuesClick();
}

// ---- Help balloon --------------------------------------------------------------------------------

TEST_F(Itinerarios, GloboEscribeOchoLineasYVuelveACero)
{
    const QList<QWidget *> controles = f->ControlesAyuda();
    f->BotCuestio1Click();
    f->ReiniciarAyuda(32);
    EXPECT_TRUE(f->TimerAyuda->isActive());
    EXPECT_FALSE(f->payuda->isHidden());
    for (int k = 1; k <= 8; ++k) {
        auto *l = static_cast<QLabel *>(controles[k - 1]);
        EXPECT_TRUE(l->text().isEmpty());
        EXPECT_EQ(PuntosDeFuente(l->font()), AjusteFuente + 10);
        EXPECT_EQ(ColorTextoDe(l), QColor(Qt::black));
    }
    for (int k = 1; k <= 8; ++k) {
        f->TimerAyudaTimer();
        SCOPED_TRACE(k);
        EXPECT_EQ(ContAyuda, k);
        EXPECT_EQ(ContLineaAyuda, k);
        EXPECT_EQ(static_cast<QLabel *>(controles[k - 1])->text(), QStringLiteral("T%1").arg(212 + k));
        if (k < 8) {
            EXPECT_TRUE(static_cast<QLabel *>(controles[k])->text().isEmpty()) << "one line a tick";
        }
        EXPECT_EQ(f->chica->ImagenActual().pixelColor(28, 84), ColorCuadro(k - 1));
    }
    f->TimerAyudaTimer();
    EXPECT_FALSE(f->TimerAyuda->isActive());
    EXPECT_EQ(ContAyuda, 0);
    EXPECT_EQ(ContLineaAyuda, 0);
}

// A balloon restarted while it is still typing (a press that moves on) completes the one under way
// first: the new one types from its first line, none left blank.
TEST_F(Itinerarios, GloboReiniciadoAMitadEmpiezaPorSuPrimeraLinea)
{
    f->ReiniciarAyuda(31);
    for (int k = 0; k < 3; ++k)
        f->TimerAyudaTimer();
    f->ReiniciarAyuda(20);
    EXPECT_TRUE(f->LabelAyu1->text().isEmpty()) << "the labels are cleared";
    EXPECT_EQ(ContAyuda, 0) << "and so are the counters";
    EXPECT_EQ(ContLineaAyuda, 0);
    f->TimerAyudaTimer();
    EXPECT_EQ(f->LabelAyu1->text(), QStringLiteral("T22"));
    EXPECT_TRUE(f->LabelAyu2->text().isEmpty());
    for (int k = 0; k < 6; ++k)
        f->TimerAyudaTimer();
    EXPECT_EQ(f->LabelAyu4->text(), QStringLiteral("T25"));
    EXPECT_EQ(f->LabelAyu7->text(), QStringLiteral("T28"));
    EXPECT_TRUE(f->LabelAyu8->text().isEmpty()) << "line 8 of code 20 is empty";
    // Code 30 types the last lines again.
    f->ReiniciarAyuda(30);
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T22"));
    EXPECT_TRUE(f->TimerAyuda->isActive());
}

// ---- Ways back and out ---------------------------------------------------------------------------

TEST_F(Itinerarios, VueltasConYSinGuia)
{
    const struct {
        bool guia, atras, sigueVisible;
    } casos[] = {{false, true, false}, {true, true, false}, {false, false, true}, {true, false, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "guide " << c.guia << ", back " << c.atras);
        DesdeAsistente = c.guia;
        form0->hide();
        Form5->hide();
        f->show();
        CuadriculaCreada = CuestionarioCerrado = false;
        if (c.atras) {
            f->BitAcabarLogseClick();
        } else {
            f->BotCuestio1Click();
            f->acabarCuesClick();
            EsperarMenu();
        }
        EXPECT_EQ(f->isVisible(), c.sigueVisible);
        EXPECT_EQ(form0->isVisible(), !c.sigueVisible && !c.guia);
        EXPECT_EQ(Form5->isVisible(), !c.sigueVisible && c.guia);
        // The balloon speaks of the test: it does not stay over the menu, nor greet the next visit.
        EXPECT_TRUE(f->payuda->isHidden());
    }
}

TEST_F(Itinerarios, CuestionarioDeGradoMedioYVuelta)
{
    // BotCuestio2 forgets the name and gives this window's place to the grado medio window, open on
    // its questionnaire; leaving the questionnaire comes back here.
    ASSERT_NE(Form3, nullptr);
    DesdeAsistente = false;
    f->show();
    NombreAlumno = QStringLiteral("Ana");
    f->BotCuestio2Click();
    EXPECT_TRUE(NombreAlumno.isEmpty());
    EXPECT_TRUE(ModoCuesGM);
    EXPECT_FALSE(f->isVisible());
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form3->ListGM->isHidden());
    EXPECT_EQ(Form3->ListGM->count(), 11);
    EXPECT_TRUE(Form3->botTit2->isHidden());
    Form3->BotSalirCues->click();
    EXPECT_FALSE(ModoCuesGM);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Itinerarios, LOMCEYVuelta)
{
    // BotLOMCE gives this window's place to the LOMCE diagram, at the start texts of the step it
    // was left at; its back button and its close box come back here.
    for (int via = 0; via < 2; ++via) {
        f->show();
        f->BotLOMCE->click();
        EXPECT_FALSE(f->isVisible()) << via;
        ASSERT_TRUE(Flomce->isVisible()) << via;
        QStringList inicio = FilasCodigo(TextosInforma, NumTextosInforma, 50);
        inicio << QString() << QString(7, QLatin1Char(' ')) + TextoContinuar;
        QStringList filas;
        for (int i = 0; i < Flomce->ListExplica->count(); ++i)
            filas << Flomce->ListExplica->item(i)->text();
        EXPECT_EQ(filas, inicio) << via;
        EXPECT_EQ(PasoActual, via);
        Flomce->BitFleDeClick();
        const int paso = PasoActual;
        if (via == 0)
            Flomce->BitRetro->click();
        else
            Flomce->close();
        EXPECT_FALSE(Flomce->isVisible()) << via;
        EXPECT_TRUE(f->isVisible()) << via;
        EXPECT_EQ(PasoActual, paso) << "the step is kept";
    }
    EXPECT_EQ(PasoActual, 2);
}

TEST_F(Itinerarios, MenuSegunLaPuerta)
{
    // Whichever of botCuestio and BotLOMCE the door shows sits at the top of the menu, the back button
    // right below.
    form0->hide();
    AbrirVentanaPuerta(4);
    EXPECT_FALSE(f->BotLOMCE->isHidden());
    EXPECT_TRUE(f->botCuestio->isHidden());
    EXPECT_EQ(f->BotLOMCE->y(), 16);
    EXPECT_EQ(f->BitAcabarLogse->y(), 74) << "the back button right below, no gap";
    f->hide();
    AbrirVentanaPuerta(9);
    EXPECT_TRUE(f->BotLOMCE->isHidden());
    EXPECT_FALSE(f->botCuestio->isHidden());
    EXPECT_EQ(f->botCuestio->y(), 16);
    EXPECT_EQ(f->BitAcabarLogse->y(), 74);
    EXPECT_EQ(f->PanelMenu->height(), 74 + f->BitAcabarLogse->height() + 16);
    // Both shown (the guide's Bachillerato button after door 4): one below the other.
    f->PonerMenu({true, true, true});
    EXPECT_EQ(f->BotLOMCE->y(), 66);
    EXPECT_EQ(f->BitAcabarLogse->y(), 124);
    f->botCuestioClick();
    EXPECT_EQ(f->PanelMenu2->y(), f->PanelMenu->y() + f->botCuestio->y());
    // Back with the sub-menu open, then door 4: no sub-menu of a button that is not there.
    f->BitAcabarLogseClick();
    AbrirVentanaPuerta(4);
    EXPECT_TRUE(f->PanelMenu2->isHidden());
}

TEST_F(Itinerarios, PreguntaDeSalida)
{
    for (bool si : {false, true}) {
        SCOPED_TRACE(si);
        f->show();
        f->ReiniciarAyuda(31);
        AlAbrirseModal([&](QWidget *m) {
            EXPECT_EQ(m, Form4);
            EXPECT_EQ(Form4->LabelNombre->text(), Texto[49]);
            (si ? Form4->ShadowSi : Form4->ShadowNo)->click();
        });
        f->close();
        EXPECT_EQ(f->isVisible(), !si);
        EXPECT_EQ(TerminacionPedida(), si);
        if (!si) {
            EXPECT_TRUE(f->TimerAyuda->isActive()) << "no timer is stopped before asking";
        }
    }
}

TEST_F(Itinerarios, EscapeCierraElDetalleYLuegoElTest)
{
    f->show();
    f->BotCuestio1Click();
    Responder(4);  // a question of area 1
    f->BotResCuesClick();
    // The detail of the best-ranked area.
    f->ListresCues->setCurrentRow(NegritasResultado[3] + 1);
    f->ListresCuesClick();
    ASSERT_FALSE(f->PanelCar->isHidden());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f->ListresCues, &escape);
    EXPECT_TRUE(f->PanelCar->isHidden());
    EXPECT_FALSE(f->ListresCues->isHidden()) << "only the detail closes";
    EXPECT_TRUE(CuestionarioIniciado);
    QApplication::sendEvent(f->ListresCues, &escape);
    EsperarMenu();
    // On the menu Escape does nothing more.
    f->FormKeyDown(Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
}

// On a 600-pixel screen the window scrolls, under a window manager's title bar and over its own
// horizontal scroll bar. On every screen of the window its buttons (the menu, the results and back to
// the grid, finish, print, save, the arrow on, the detail's close and print) show without scrolling,
// and cover no other control (the sub-menu's and the detail's own, in panels that open over the menu
// and the result list, only show).
TEST_F(Itinerarios, LosBotonesSeVenEnSeiscientosPixeles)
{
    f->show();
    const int visible = pantalla_pequena::BordeVisible(f);
    const std::vector<QWidget *> todos = {f->botCuestio, f->BotLOMCE,   f->BitAcabarLogse, f->BotCuestio1,
                                          f->BotCuestio2, f->BotCuestio3, f->BotResCues,    f->AcabarCues,
                                          f->ImpResul,    f->grabar,      f->BotContinuar,  f->BotCerrar,
                                          f->BotImpTit};
    auto pantalla = [&](VistaIti v, std::initializer_list<QWidget *> botones, const char *que) {
        SCOPED_TRACE(que);
        ASSERT_TRUE(f->vistas.Es(v));
        for (QWidget *b : botones)
            EXPECT_TRUE(b->isVisible()) << b->metaObject()->className();
        for (QWidget *b : todos) {
            if (!b->isVisible())
                continue;
            const std::string nombre = static_cast<QAbstractButton *>(b)->text().toStdString();
            EXPECT_LT(pantalla_pequena::EnVentana(b, f).bottom(), visible) << nombre;
            // The sub-menu and the detail open over the menu and the result list.
            if (b->parentWidget() != f->PanelMenu2 && b->parentWidget() != f->PanelCar) {
                EXPECT_EQ(pantalla_pequena::Tapados(b, f, {f->PanelItiner, f->degradeIti}).join(u'|').toStdString(),
                          "")
                    << nombre;
            }
        }
    };
    pantalla(VistaIti::Menu, {f->botCuestio, f->BotLOMCE, f->BitAcabarLogse}, "menu");
    f->botCuestioClick();
    pantalla(VistaIti::SubMenu, {f->BotCuestio1, f->BotCuestio2, f->BotCuestio3}, "sub-menu");
    f->BotCuestio1Click();
    pantalla(VistaIti::Cuestionario, {f->BotResCues, f->AcabarCues}, "full test");
    Responder(4);  // a question of area 1
    f->BotResCuesClick();
    pantalla(VistaIti::ResultadosCompletos, {f->BotResCues, f->AcabarCues, f->ImpResul, f->grabar}, "results");
    f->ListresCues->setCurrentRow(NegritasResultado[3] + 1);
    f->ListresCuesClick();
    pantalla(VistaIti::Detalle, {f->BotCerrar, f->BotImpTit, f->BotResCues, f->AcabarCues, f->ImpResul, f->grabar},
             "an area's detail");
    f->BotCerrar->click();
    f->BotCuestio3Click();
    Responder(1);
    Responder(4, 2);
    f->BotResCuesClick();
    pantalla(VistaIti::ResultadosCortos, {f->BotResCues, f->AcabarCues, f->BotContinuar}, "short test's results");
}

namespace {

// On a low screen the window scrolls its client area. Going back after scrolling down and coming in
// again keeps the content where the scroll bars say it is: scrolled back to the top, the top strip
// and the panel start at the window's top edge, with no empty band above them.
// Answering with the keys on a low screen, the grid's current row stays in view down to the last
// question: the window follows it.
TEST_F(Itinerarios, ConLasTeclasLaFilaActualSigueALaVista)
{
    if (!VentanaDesplazable(f))
        GTEST_SKIP() << "the screen is " << AltoPantalla << " pixels high: no window scrolls";
    f->show();
    pantalla_pequena::VentanaBajaDesplazada(f, false);
    f->botCuestioClick();
    f->BotCuestio1Click();
    ASSERT_EQ(f->Gcuestio->rowCount(), 40);
    ASSERT_EQ(f->Gcuestio->currentRow(), 0);
    QWidget *area = AreaCliente(f);
    for (int fila = 1; fila < 40; ++fila) {
        QKeyEvent abajo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(f->Gcuestio, &abajo);
        ASSERT_EQ(f->Gcuestio->currentRow(), fila);
        const QRect r = f->Gcuestio->visualRect(f->Gcuestio->currentIndex());
        const QRect enArea(f->Gcuestio->viewport()->mapTo(area, r.topLeft()), r.size());
        EXPECT_TRUE(ZonaVisible(f).contains(enArea)) << "row " << fila;
    }
    EXPECT_GT(DesplazamientoVentana(f).y(), 0) << "the window followed the grid down";
}

TEST_F(Itinerarios, VolverConLaVentanaDesplazadaNoDejaHuecoArriba)
{
    AltoPantalla = 600;
    TForm2 *pequena = new TForm2;
    ASSERT_TRUE(VentanaDesplazable(pequena));
    pequena->show();
    QScrollBar *vertical = nullptr;
    for (QScrollBar *b : pequena->findChildren<QScrollBar *>(Qt::FindDirectChildrenOnly))
        if (b->orientation() == Qt::Vertical)
            vertical = b;
    ASSERT_NE(vertical, nullptr);
    ASSERT_GT(vertical->maximum(), 0);
    vertical->setValue(vertical->maximum());
    auto enVentana = [&] { return pequena->PanelItiner->mapTo(pequena, QPoint(0, 0)); };
    EXPECT_EQ(enVentana().y(), -vertical->maximum());

    pequena->BitAcabarLogseClick();
    pequena->show();
    EXPECT_EQ(enVentana().y(), -vertical->value()) << "the content follows the scroll bar";
    vertical->setValue(0);
    EXPECT_EQ(enVentana(), QPoint(0, 0));
    EXPECT_EQ(pequena->PanelItiner->pos(), QPoint(0, 0));
    EXPECT_EQ(pequena->PanelItiner->size(), QSize(AnchoVentana, AltoVentana));
    delete pequena;
    AltoPantalla = 768;
}

} // namespace
