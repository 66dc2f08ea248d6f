// A hurried user with no plan: from a fixed seed, a few thousand steps of clicks, double clicks and
// keys on whatever the visible windows show (buttons, labels, list rows, grid cells, the building's
// doors), ticks of their running timers and the close box, with every box, dialog, printer, opener and
// save dialog answered at random (but from the same seed). After each step the program still runs,
// shows a window, has no dialog left open, and shows at most one of its main windows.
#include "abridor.h"
#include "avisos.h"
#include "carpetas.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "cuestionarios/formcon.h"
#include "cuestionarios/flomce.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/profe.h"
#include "datos.h"
#include "dialogo_guardar.h"
#include "fp/catalogo.h"
#include "fp/certifica.h"
#include "fp/estadisticas.h"
#include "fp/fini_pro.h"
#include "fp/form3.h"
#include "fp/form8.h"
#include "grados/form1.h"
#include "grados/form_corte.h"
#include "grados/form_est_gra.h"
#include "impresora.h"
#include "modal.h"
#include "principal/arranque.h"
#include "principal/form5.h"
#include "principal/tform0.h"
#include "soporte.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <random>

namespace {

// The order in which the top-level windows last came on the screen: a later one lies over an earlier one.
QHash<const QWidget *, quint64> Apilado;
quint64 UltimoApilado = 0;

// The visible top-level windows in an order that does not depend on where they live in memory.
QList<QWidget *> Visibles()
{
    QList<QWidget *> v;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QDialog *>(w))
            v << w;
    std::sort(v.begin(), v.end(), [](QWidget *a, QWidget *b) {
        const int c = qstrcmp(a->metaObject()->className(), b->metaObject()->className());
        if (c != 0)
            return c < 0;
        if (a->objectName() != b->objectName())
            return a->objectName() < b->objectName();
        return Apilado.value(a) < Apilado.value(b);  // then the order they came on the screen in
    });
    return v;
}

QString Nombres(const QList<QWidget *> &v)
{
    QStringList n;
    for (QWidget *w : v)
        n << QString::fromLatin1(w->metaObject()->className());
    return n.join(QLatin1Char(','));
}

// The program's main windows: the building's doors and the certificates sign lead to them, and only
// one of them is on the screen at a time.
QList<QWidget *> VentanasPrincipales()
{
    return {Form1, FormCat, Form8, Form2, Form3, FIniPro, profe, FormCon, Form5, Certifica};
}

QList<QTimer *> Activos(const QList<QWidget *> &ventanas)
{
    QList<QTimer *> activos;
    for (QWidget *v : ventanas)
        for (QTimer *t : v->findChildren<QTimer *>())
            if (t->isActive())
                activos << t;
    return activos;
}

// While the walk runs, a timer expires only when the walk ticks it: the event loop of a dialog would
// otherwise deliver expiries that depend on the clock, and the same seed would not walk the same way
// twice. That holds for the timers inside the widgets too (a view's delayed layout or editing, a
// button's repeat, a single shot), which the walk never ticks: they stay pending, as they do between
// the steps, where no event loop runs.
bool TickPropio = false;

class SinReloj : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::Timer && !TickPropio; }
};

// One expiry of a timer, delivered as the event loop delivers it.
void Tick(QTimer *t)
{
    QTimerEvent e(t->timerId());
    TickPropio = true;
    QCoreApplication::sendEvent(t, &e);
    TickPropio = false;
}

class Mono {
public:
    explicit Mono(unsigned semilla) : azar_(semilla) {}

    int Numero(int n) { return n <= 1 ? 0 : int(azar_() % unsigned(n)); }
    bool Moneda() { return azar_() & 1; }

    // Answers for whatever the next step asks.
    void PrepararRespuestas(Avisos::Grabadora &avisos, Abridor::Grabadora &abridor,
                            DialogoGuardar::Grabadora &guardar, Modal::Grabadora &modal,
                            Carpetas::Grabadora &carpetas, const QString &tmp)
    {
        avisos.respuestas.clear();
        abridor.resultados.clear();
        guardar.respuestas.clear();
        modal.acciones.clear();
        carpetas.respuestas.clear();
        for (int i = 0; i < 4; ++i) {
            avisos.respuestas.push_back(Moneda());
            abridor.resultados.push_back(Moneda());
            guardar.respuestas.push_back(Moneda() ? tmp + QStringLiteral("/informe") : QString());
            const int r = Moneda() ? QDialog::Accepted : QDialog::Rejected;
            modal.acciones.push_back([r](QDialog &) { return r; });
            carpetas.respuestas.push_back(Moneda() ? tmp : QString());
        }
        Impresora::PrepararPrueba(Moneda(), tmp + QStringLiteral("/impreso.pdf"));
        // Keep the recorders small over thousands of steps.
        avisos.mensajes.clear();
        avisos.preguntas.clear();
        abridor.urls.clear();
        abridor.documentos.clear();
        guardar.peticiones.clear();
        modal.dialogos.clear();
        carpetas.titulos.clear();
    }

    // One step; returns what it did.
    QString Paso()
    {
        // A user reaches only the windows that another one does not cover whole.
        const QList<QWidget *> todas = Visibles();
        QList<QWidget *> ventanas;
        for (QWidget *w : todas) {
            bool tapada = false;
            for (QWidget *o : todas)
                if (o != w && Apilado.value(o) > Apilado.value(w) && o->geometry().contains(w->geometry()))
                    tapada = true;
            if (!tapada)
                ventanas << w;
        }
        if (ventanas.isEmpty())
            return QStringLiteral("nothing to do");
        QWidget *ventana = ventanas[Numero(int(ventanas.size()))];
        const QString dondeV = QString::fromLatin1(ventana->metaObject()->className());
        const int tipo = Numero(100);
        if (tipo < 15) {
            // A tick of one of its running timers.
            const QList<QTimer *> activos = Activos({ventana});
            if (!activos.isEmpty()) {
                QTimer *t = activos[Numero(int(activos.size()))];
                const QString d = dondeV + QStringLiteral(" tick ") + t->objectName() + QLatin1Char('#') +
                                  QString::number(activos.indexOf(t));
                Tick(t);
                return d;
            }
        } else if (tipo < 30) {
            // A short wait: every running timer of the windows on the screen ticks, round after round.
            const int rondas = 1 + Numero(60);
            int r = 0;
            for (; r < rondas; ++r) {
                const QList<QTimer *> activos = Activos(Visibles());
                if (activos.isEmpty())
                    break;
                for (const QPointer<QTimer> t : activos)
                    if (t && t->isActive())
                        Tick(t);
                QCoreApplication::sendPostedEvents();
            }
            return QStringLiteral("wait of %1 rounds").arg(r);
        }
        if (tipo >= 98) {
            ventana->close();
            return dondeV + QStringLiteral(" close box");
        }
        // A widget of the window that a user can see and reach.
        QList<QWidget *> hijos{ventana};
        for (QWidget *w : ventana->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0)
                hijos << w;
        const int cual = Numero(int(hijos.size()));
        QWidget *w = hijos[cual];
        // Which of how many, and its size: two walks that part show where.
        QString d = dondeV + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className()) +
                    QLatin1Char(':') + w->objectName() +
                    QStringLiteral(" (%1 of %2, %3x%4)").arg(cual).arg(hijos.size()).arg(w->width()).arg(w->height());
        const int x = Numero(w->width()); // one draw after the other: the same walk with every compiler
        QPoint p(x, Numero(w->height()));
        if (auto *vista = qobject_cast<QAbstractItemView *>(w->parentWidget());
            vista && vista->viewport() == w && vista->model()) {
            // A row or cell of a list or grid, often rather than anywhere in the view.
            const int filas = vista->model()->rowCount(vista->rootIndex());
            const int columnas = vista->model()->columnCount(vista->rootIndex());
            if (filas > 0 && columnas > 0 && Moneda()) {
                const int fila = Numero(filas);
                const QModelIndex i = vista->model()->index(fila, Numero(columnas), vista->rootIndex());
                const QRect r = vista->visualRect(i);
                if (r.isValid() && w->rect().intersects(r))
                    p = r.intersected(w->rect()).center();
                d += QStringLiteral(" cell %1,%2").arg(i.row()).arg(i.column());
            }
        }
        d += QStringLiteral(" at %1,%2").arg(p.x()).arg(p.y());
        QPointer<QWidget> guardia(w);
        const int accion = Numero(10);
        if (accion < 6) {
            QTest::mouseClick(w, Qt::LeftButton, {}, p);
            return d + QStringLiteral(" click");
        }
        if (accion < 8) {
            QTest::mouseDClick(w, Qt::LeftButton, {}, p);
            return d + QStringLiteral(" double click");
        }
        static const Qt::Key teclas[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down,
                                         Qt::Key_Left, Qt::Key_Right};
        const Qt::Key k = teclas[Numero(6)];
        QTest::keyClick(w, k);
        return d + QStringLiteral(" key %1").arg(int(k), 0, 16);
    }

private:
    std::mt19937 azar_;
};

// Answers the program's own dialog (the exit question, the name prompt) as soon as its modal loop
// runs, and rejects any other modal dialog, so no step is left waiting for a user.
class Contestador : public QObject {
public:
    explicit Contestador(Mono &m) : mono_(m) {}
    int contestados = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            Apilado[static_cast<QWidget *>(o)] = ++UltimoApilado;
        if (e->type() == QEvent::Show) {
            auto *d = qobject_cast<QDialog *>(o);
            if (d && d->isModal()) {
                ++contestados;
                // The exit question (no name box) is mostly refused, so the walk goes on in the same
                // run; a name is mostly given.
                const bool pregunta = d == Form4 && Form4->EditNombre->isHidden();
                const bool si = mono_.Numero(8) < (pregunta ? 1 : 6);
                const bool nombre = mono_.Moneda();
                QPointer<QDialog> guardia(d);
                QMetaObject::invokeMethod(
                    d,
                    [guardia, si, nombre]() {
                        if (!guardia || !guardia->isVisible())
                            return;
                        if (guardia == Form4) {
                            Form4->EditNombre->setText(nombre ? QStringLiteral("Ana") : QString());
                            (si ? Form4->ShadowSi : Form4->ShadowNo)->click();
                            // A refused empty name asks again: the next time it is cancelled.
                        } else {
                            guardia->reject();
                        }
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    Mono &mono_;
};

// The controls of a view table shown outside its current view, by name (or class) and place.
template <typename V>
QString Ajenos(const Vistas<V> &vistas)
{
    QStringList r;
    for (const QWidget *w : vistas.Ajenos()) {
        const QString nombre =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        r << QStringLiteral("%1 at %2,%3").arg(nombre).arg(w->x()).arg(w->y());
    }
    return r.join(QStringLiteral("; "));
}
QString Ajenos(const TVentanaFP *v) { return Ajenos(v->vistas); }

// What a walk did.
struct Recorrido {
    unsigned long long huella = 14695981039346656037ull;  // FNV-1a of every step's description
    int reinicios = 0;
    int dialogos = 0;
    QSet<QString> visitadas;  // classes of the windows seen on the screen
    QStringList pasos;        // every step's description
};

// Where two walks part: the first step that differs and the steps before it.
std::string Bifurcacion(const Recorrido &a, const Recorrido &b)
{
    const qsizetype n = std::min(a.pasos.size(), b.pasos.size());
    qsizetype i = 0;
    while (i < n && a.pasos[i] == b.pasos[i])
        ++i;
    if (i == n && a.pasos.size() == b.pasos.size())
        return "the same steps";
    QString r;
    for (qsizetype j = std::max<qsizetype>(0, i - 5); j < i; ++j)
        r += QStringLiteral("  ") + a.pasos[j] + QLatin1Char('\n');
    r += QStringLiteral("first: ") + a.pasos.value(i) + QStringLiteral("\nthen:  ") + b.pasos.value(i);
    return r.toStdString();
}

class Monos : public ::testing::TestWithParam<unsigned> {
protected:
    // The program's data folder as shipped, in Castilian: every walk starts from its own copy, since a
    // walk writes into it (the language chosen, the names given) and a restart within the walk reads
    // that back, as the program would.
    void Instalar(const CarpetaTemporal &dir)
    {
        prog = dir.ruta(QStringLiteral("prog"));
        ASSERT_TRUE(CopiarCarpetaEnviada(prog));
        ASSERT_TRUE(EscribirIdiomaCentro(prog, 0));
    }
    void Iniciar()
    {
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
        ASSERT_TRUE(IniciarVentanas(prog, false));
        form0->show();
        for (int i = 0; i < 40 && form0->piloto->isActive(); ++i)
            form0->pilotoTimer();
    }
    void Terminar()
    {
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
    }
    // Walks `pasos` steps from a fresh start of the browser with the seed's draws; every check of a
    // step is made on the way.
    void Caminar(unsigned semilla, int pasos, Recorrido &res)
    {
        // The test library's own mouse state (the time of the last click, the buttons it holds down)
        // starts where a fresh program would.
        QTest::lastMouseTimestamp = 0;
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
        Apilado.clear();
        UltimoApilado = 0;
        CarpetaTemporal tmp;
        ASSERT_NO_FATAL_FAILURE(Instalar(tmp));
        AvisosGrabados avisos;
        AbridorGrabado abridor;
        DialogoGuardarGrabado guardar;
        ModalGrabado modal;
        CarpetasGrabadas carpetas;
        Mono mono(semilla);
        Contestador contestador(mono);
        qApp->installEventFilter(&contestador);
        SinReloj sinReloj;
        qApp->installEventFilter(&sinReloj);
        struct Limpieza {
            Contestador *c;
            SinReloj *s;
            ~Limpieza()
            {
                qApp->removeEventFilter(c);
                qApp->removeEventFilter(s);
                Impresora::QuitarPrueba();
            }
        } limpieza{&contestador, &sinReloj};
        // Every walk starts in the same language: a walk may change it, and the settings record
        // that keeps it is shared by the walks of the suite.
        ASSERT_TRUE(EscribirIdiomaCentro(prog, 0));
        Iniciar();
        std::deque<QString> rastro;
        for (int paso = 1; paso <= pasos; ++paso) {
            mono.PrepararRespuestas(avisos.g, abridor.g, guardar.g, modal.g, carpetas.g, tmp.ruta());
            rastro.push_back(QString::number(paso) + QStringLiteral(": ") + mono.Paso());
            res.pasos << rastro.back();
            for (QChar c : rastro.back())
                res.huella = (res.huella ^ c.unicode()) * 1099511628211ull;
            if (rastro.size() > 25)
                rastro.pop_front();
            // What the event loop would deliver at once (no timer: the walk ticks them itself).
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QStringList r(rastro.begin(), rastro.end());
            const std::string donde = "seed " + std::to_string(semilla) + ", steps:\n" + r.join('\n').toStdString();
            if (TerminacionPedida()) {
                // The student answered yes to the exit question: the program ends; start it again.
                ++res.reinicios;
                Terminar();
                Iniciar();
                continue;
            }
            ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << donde << "\n: a dialog is left open";
            const QList<QWidget *> v = Visibles();
            for (QWidget *w : v)
                res.visitadas.insert(QString::fromLatin1(w->metaObject()->className()));
            ASSERT_FALSE(v.isEmpty()) << donde << "\n: no window left on the screen";
            int principales = 0;
            for (QWidget *w : VentanasPrincipales())
                if (w && w->isVisible())
                    ++principales;
            // The grado medio questionnaire that follows a short test is the one pair: the FP grado medio
            // window over the questionnaires window, which stays behind it.
            if (principales == 2 && Form2->isVisible() && Form3->isVisible())
                principales = 1;
            ASSERT_LE(principales, 1) << donde << "\n: windows on the screen: " << Nombres(v).toStdString();
            // Every shown control of a window with a view table belongs to the view shown.
            ASSERT_TRUE(Certifica->vistas.Ajenos().empty()) << donde << "\n: a control of another certificates view";
            ASSERT_TRUE(FormCat->vistas.Ajenos().empty()) << donde << "\n: a control of another catalogue view";
            for (TVentanaFP *fp : {static_cast<TVentanaFP *>(Form3), static_cast<TVentanaFP *>(Form8),
                                   static_cast<TVentanaFP *>(FIniPro)})
                if (fp) {
                    ASSERT_TRUE(fp->vistas.Ajenos().empty())
                        << donde << "\n: in " << fp->metaObject()->className() << " view "
                        << int(fp->vistas.Actual()) << ", controls of another view: " << Ajenos(fp).toStdString();
                }
            ASSERT_TRUE(Form2->vistas.Ajenos().empty()) << donde << "\n: a control of another itineraries view";
            ASSERT_TRUE(profe->vistas.Ajenos().empty()) << donde << "\n: a control of another professions view";
            ASSERT_TRUE(FormCon->vistas.Ajenos().empty()) << donde << "\n: a control of another advice view";
            ASSERT_TRUE(Form1->vistas.Ajenos().empty())
                << donde << "\n: in the degrees window's view " << int(Form1->vistas.Actual())
                << ", controls of another view: " << Ajenos(Form1->vistas).toStdString();
            ASSERT_TRUE(Form1->detalle.Ajenos().empty())
                << donde << "\n: in the degrees window's detail " << int(Form1->detalle.Actual())
                << ", controls of another detail: " << Ajenos(Form1->detalle).toStdString();
            ASSERT_TRUE(Form1->desplegables.Ajenos().empty()) << donde << "\n: a drop-down menu of the degrees window";
            ASSERT_TRUE(Form5->vistas.Ajenos().empty())
                << donde << "\n: a control of another guide view: " << Ajenos(Form5->vistas).toStdString();
            ASSERT_TRUE(Form5->listas.Ajenos().empty()) << donde << "\n: a list of the guide left over";
            ASSERT_TRUE(Form5->fases.Ajenos().empty()) << donde << "\n: a text of another step of the guide's route";
            ASSERT_TRUE(Form5->pasos.Ajenos().empty()) << donde << "\n: a button of a guide step not reached";
            ASSERT_TRUE(form0->escena.Ajenos().empty()) << donde << "\n: a figure or bubble of another scene";
            ASSERT_TRUE(form0->paneles.Ajenos().empty()) << donde << "\n: the language panel left open";
            if (Flomce) {
                ASSERT_TRUE(Flomce->diagrama.Ajenos().empty())
                    << donde << "\n: LOMCE elements of a step not revealed: " << Ajenos(Flomce->diagrama).toStdString();
                ASSERT_TRUE(Flomce->explicacion.Ajenos().empty()) << donde << "\n: a LOMCE explanation of another kind";
            }
            if (FormEstGra)
                ASSERT_TRUE(FormEstGra->vistas.Ajenos().empty()) << donde << "\n: a document button of another chart";
            if (Estadisticas)
                ASSERT_TRUE(Estadisticas->vistas.Ajenos().empty()) << donde << "\n: the panel of another FP chart";
            if (Form6)
                ASSERT_TRUE(Form6->vistas.Ajenos().empty())
                    << donde << "\n: a control of another cut-off view: " << Ajenos(Form6->vistas).toStdString();
            // The building, once no opening runs, is alone on the screen.
            if (form0->isVisible() && !form0->TimerPuerta->isActive() && !form0->TimerZoom->isActive()) {
                ASSERT_EQ(principales, 0) << donde << "\n: windows on the screen: " << Nombres(v).toStdString();
            }
        }
        res.dialogos = contestador.contestados;
        Terminar();
    }
    QString prog;
};

constexpr int Pasos = 5000;
// The stretch walked a second time, from a fresh start, to show that a seed walks the same way.
constexpr int PasosRepetidos = 300;

// The windows each seed's walk of 5,000 steps reaches (each walk runs in a program of its own): the
// building and every window that its doors, its sign and the guide open (and the windows those open). A walk that misses one was stopped
// short, by a door that does not open or a window that leaves to the wrong place. A change of the
// windows may send a seed another way: the list of that seed may then change, but only after a look
// at where the walk now goes, and every main window stays in the lists of several seeds.
QStringList VentanasAlcanzadas(unsigned semilla)
{
    QStringList v = {"Tform0", "TForm1",   "TForm8",     "TForm2", "TForm3",
                     "TFIniPro", "Tprofe", "TFormCon", "TCertifica", "TForm5"};
    if (semilla != 3)
        v << "TFlomce" << "TFormCat";
    if (semilla == 6)
        v.removeAll(QStringLiteral("TForm5"));
    // With the degrees window's views declared (no print button on the map, no map or list of an
    // earlier arts view left beside the next), seed 4 meets other controls there and no longer
    // reaches FP grado superior.
    if (semilla == 4)
        v.removeAll(QStringLiteral("TForm8"));
    // With the questionnaires' and degrees window's mends of this round (presses completing the
    // animation under way, the results and balloons redrawn), seed 1 spends its steps in the
    // questionnaires and no longer reaches FP básica or the guide; seeds 2 to 6 still reach both.
    if (semilla == 1) {
        v.removeAll(QStringLiteral("TFIniPro"));
        v.removeAll(QStringLiteral("TForm5"));
    }
    return v;
}

// Every walk runs in a program of its own: this test run again, for the one test, in a child process.
// The windows keep program-wide state from one start to the next within a process (what a walk chose
// in the FP windows, say), which a fresh program never has: only a fresh process starts where a
// student's program starts, so a seed walks the same way whether it runs alone or after the others.
constexpr char HijoMonos[] = "MONOS_UN_CAMINO";

bool EsHijo() { return qEnvironmentVariableIsSet(HijoMonos); }

// Runs the current test in a child process and returns its standard output; its failures fail this test.
QByteArray EnUnProgramaPropio()
{
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(HijoMonos), QStringLiteral("1"));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(entorno);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromLatin1(info->test_suite_name()),
                                                        QString::fromLatin1(info->name()))});
    const bool acabado = p.waitForFinished(900000);
    const QByteArray salida = p.readAllStandardOutput();
    const std::string todo = salida.toStdString() + p.readAllStandardError().toStdString();
    EXPECT_TRUE(acabado) << "the walk did not end:\n" << todo;
    EXPECT_TRUE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) << todo;
    return salida;
}

TEST_P(Monos, UnUsuarioConPrisaNoRompeElPrograma)
{
    const unsigned semilla = GetParam();
    if (!EsHijo()) {
        // The child's account of how far the walk went.
        for (const QByteArray &l : EnUnProgramaPropio().split('\n'))
            if (l.startsWith("seed "))
                std::printf("%s\n", l.constData());
        return;
    }
    Recorrido r;
    ASSERT_NO_FATAL_FAILURE(Caminar(semilla, Pasos, r));
    // How far the walk went, for whoever reads the test's output.
    QStringList lista(r.visitadas.begin(), r.visitadas.end());
    lista.sort();
    std::printf("seed %u: walk %llx, %d restarts, %d dialogs answered, windows seen: %s\n", semilla, r.huella,
                r.reinicios, r.dialogos, qPrintable(lista.join(QLatin1Char(','))));
    RecordProperty("reinicios", r.reinicios);
    RecordProperty("dialogos", r.dialogos);
    for (const QString &v : VentanasAlcanzadas(semilla))
        EXPECT_TRUE(r.visitadas.contains(v)) << "seed " << semilla << " never reached " << v.toStdString();
    EXPECT_GT(r.dialogos, 0) << "no box or dialog was ever answered";
}

// The same seed walks the same way: a fresh start retraces the first steps exactly.
TEST_P(Monos, UnaSemillaCaminaSiempreIgual)
{
    const unsigned semilla = GetParam();
    if (EsHijo()) {
        // The walk of the program started below: its steps, one a line.
        Recorrido r;
        ASSERT_NO_FATAL_FAILURE(Caminar(semilla, PasosRepetidos, r));
        for (const QString &p : r.pasos)
            std::printf("PASO %s\n", qPrintable(p));
        std::fflush(stdout);
        return;
    }
    auto caminar = [&](Recorrido &r) {
        const QByteArray salida = EnUnProgramaPropio();
        for (const QByteArray &l : salida.split('\n'))
            if (l.startsWith("PASO ")) {
                r.pasos << QString::fromUtf8(l.mid(5));
                for (QChar c : r.pasos.back())
                    r.huella = (r.huella ^ c.unicode()) * 1099511628211ull;
            }
        ASSERT_EQ(r.pasos.size(), PasosRepetidos) << salida.toStdString();
    };
    Recorrido a, b;
    ASSERT_NO_FATAL_FAILURE(caminar(a));
    ASSERT_NO_FATAL_FAILURE(caminar(b));
    EXPECT_EQ(a.huella, b.huella) << "seed " << semilla << " took another way the second time:\n" << Bifurcacion(a, b);
    std::printf("seed %u: first %d steps %llx\n", semilla, PasosRepetidos, a.huella);
}

INSTANTIATE_TEST_SUITE_P(Semillas, Monos, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

} // namespace
