// The itineraries window's results: the switch between grid and results, the short and full test
// lists, the list's drawing (maroon lines, icons, frame), the hover notice, the area details, the
// results and detail reports printed to PDF, and the saved text file.
#include "entorno_eso.h"

#include "carpetas.h"
#include "dialogo_guardar.h"
#include "texto.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QPaintEvent>
#include <QRegion>
#include <QWheelEvent>

#include <unistd.h>

using namespace eso;

namespace {

QString Recortada(const QString &s) { return QuitarBlancosDerecha(s); }

bool Granate(QColor c) { return c.red() > c.green() + 50 && c.red() > c.blue() + 50; }

int PixelesGranates(const QImage &img, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Granate(img.pixelColor(x, y)) ? 1 : 0;
    return n;
}

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class ResultadosEso : public Eso {
protected:
    // A full test from the menu with questions 3, 38 and 40 at their second answer: area 3 leads
    // both rankings, area 5 follows.
    void TestCompleto()
    {
        f->BotCuestio1Click();
        for (int q : {3, 38, 40})
            Responder(q);
        f->BotResCuesClick();
    }
    QImage Lista() const
    {
        QCoreApplication::processEvents();
        return f->ListresCues->viewport()->grab().toImage();
    }
    QRect Fila(int i) const
    {
        QCoreApplication::processEvents();
        return f->ListresCues->visualItemRect(f->ListresCues->item(i));
    }
    void Clic(int fila)
    {
        f->ListresCues->setCurrentRow(fila);
        f->ListresCuesClick();
    }
    QStringList Detalle() const
    {
        QStringList l;
        for (int i = 0; i < f->ListCar->count(); ++i)
            l << Recortada(f->ListCar->item(i)->text());
        return l;
    }
};

TEST_F(ResultadosEso, TestCompletoMuestraResultadosYVuelveALaRejilla)
{
    TestCompleto();
    EXPECT_TRUE(ResultadosVisibles);
    EXPECT_FALSE(f->ListresCues->isHidden());
    EXPECT_TRUE(f->Gcuestio->isHidden());
    EXPECT_TRUE(f->PanelMenu->isHidden());
    EXPECT_TRUE(f->PanelCar->isHidden());
    EXPECT_EQ(f->BotResCues->text(), QStringLiteral("T328"));
    EXPECT_EQ(f->ImpResul->text(), QStringLiteral("T273"));
    EXPECT_FALSE(f->ImpResul->isHidden());
    EXPECT_FALSE(f->grabar->isHidden());
    EXPECT_TRUE(f->BotContinuar->isHidden());
    // The balloon types the results' help.
    EXPECT_TRUE(f->TimerAyuda->isActive());
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T213"));
    EXPECT_EQ(LineasAyuda[8].q(), QStringLiteral("T220"));
    // The list holds the result lines, in a fixed-pitch font, from its first line.
    EXPECT_EQ(NumLineasResultado, 48);
    EXPECT_EQ(FilasLista(), Resultado(NumLineasResultado));
    EXPECT_EQ(PuntosDeFuente(f->ListresCues->font()), AjusteFuente + 11);
    EXPECT_TRUE(f->ListresCues->font().fixedPitch() || QFontInfo(f->ListresCues->font()).fixedPitch());
    EXPECT_EQ(f->ListresCues->verticalScrollBar()->value(), 0);
    EXPECT_EQ(FilasLista()[16], Nombre(3).left(45) + QStringLiteral(" 9.9"));

    // The same button goes back to the grid with the answers kept.
    f->BotResCuesClick();
    EXPECT_FALSE(ResultadosVisibles);
    EXPECT_TRUE(f->ListresCues->isHidden());
    EXPECT_FALSE(f->Gcuestio->isHidden());
    EXPECT_EQ(f->BotResCues->text(), QStringLiteral("T45"));
    EXPECT_TRUE(f->ImpResul->isHidden());
    EXPECT_TRUE(f->grabar->isHidden());
    EXPECT_EQ(Respuestas[38], 2);
    // And to the results again, built anew.
    Responder(3);
    Responder(5);
    f->BotResCuesClick();
    EXPECT_EQ(OrdenAreas[1], 5);
}

TEST_F(ResultadosEso, TestCortoMensajesFlechaYListaQueNoReacciona)
{
    f->BotCuestio3Click();
    // Question 1 set to its first answer on purpose: answered, with an index of 0.
    Responder(1, 2);
    LineasAyuda[1] = std::string_view("antes");
    f->TimerAyuda->stop();
    f->BotResCuesClick();
    EXPECT_FALSE(f->TimerAyuda->isActive()) << "the short test does not restart the balloon";
    EXPECT_EQ(FilasLista().size(), 13);
    EXPECT_EQ(FilasLista().mid(3, 2), (QStringList{"T150", "T151"}));
    EXPECT_EQ(PuntosDeFuente(f->ListresCues->font()), AjusteFuente + 13);
    EXPECT_TRUE(f->ImpResul->isHidden());
    EXPECT_TRUE(f->grabar->isHidden());
    ASSERT_FALSE(f->BotContinuar->isHidden());
    EXPECT_EQ(f->BotContinuar->y(), f->AcabarCues->y() - 4);
    EXPECT_EQ(f->BotContinuar->x(), f->AcabarCues->x() + f->AcabarCues->width() + 10);
    EXPECT_FALSE(PuedeContinuar);
    // Neither hover nor clicks react after a short test.
    for (int y : {5, 170, 250}) {
        f->ListresCuesMouseMove(y);
        EXPECT_TRUE(f->LabelAviso->isHidden());
    }
    for (int r = 0; r < 13; ++r) {
        Clic(r);
        EXPECT_TRUE(f->PanelCar->isHidden()) << r;
    }
    // Back to the grid: the arrow goes with the results.
    f->BotResCuesClick();
    EXPECT_TRUE(f->BotContinuar->isHidden());
}

TEST_F(ResultadosEso, TestCortoAprobadoSigueConElCompleto)
{
    f->BotCuestio3Click();
    for (int q = 1; q <= 35; ++q)
        Responder(q);
    f->BotResCuesClick();
    EXPECT_TRUE(PuedeContinuar);
    EXPECT_EQ(FilasLista().mid(3, 2), (QStringList{"T142", "T143"}));
    f->BotContinuarClick();
    EXPECT_EQ(f->Gcuestio->rowCount(), Preguntas);
    EXPECT_FALSE(ModoCorto);
    // The full test's results count the 35 answers already given.
    f->BotResCuesClick();
    EXPECT_EQ(FilasLista()[5], QStringLiteral("T152 10.0"));
    EXPECT_FALSE(f->grabar->isHidden());
}

// A double click on the results button shows the results: its second click (a press, the double-click
// event and a release, on the same button, which now reads "back to the questionnaire") does not take
// the student back to the grid at once.
TEST_F(ResultadosEso, DobleClicEnResultadosLosMuestra)
{
    f->BotCuestio1Click();
    Responder(3);
    QPushButton *b = f->BotResCues;
    const QPoint p = b->rect().center();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                           QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons botones = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, QPointF(p), b->mapToGlobal(QPointF(p)), Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
    }
    EXPECT_TRUE(ResultadosVisibles);
    EXPECT_FALSE(f->ListresCues->isHidden());
    EXPECT_TRUE(f->Gcuestio->isHidden());
    EXPECT_FALSE(b->isDown());
    // A single click later goes back to the grid.
    b->click();
    EXPECT_FALSE(ResultadosVisibles);
    EXPECT_FALSE(f->Gcuestio->isHidden());
}

TEST_F(ResultadosEso, ListaDibujadaConGranatesIconosYMarcoArriba)
{
    TestCompleto();
    const QImage img = Lista();
    // Lines that start with two spaces are maroon; others are not.
    const auto texto = [&](int fila) { return QRect(24, Fila(fila).top(), 200, Fila(fila).height()); };
    for (int fila : {0, 9, 13, 15})
        EXPECT_GT(PixelesGranates(img, texto(fila)), 0) << fila;
    for (int fila : {2, 8, 16, 17})
        EXPECT_EQ(PixelesGranates(img, texto(fila)), 0) << fila;
    // Icons: the first recommendation's beside its line, the six ranked areas' at the left.
    const auto icono = [&](int area) { return ColorIcono(IconoArea(area)).rgb(); };
    EXPECT_EQ(img.pixel(62, Fila(9).center().y()), icono(ModalidadArea1));
    EXPECT_EQ(ModalidadArea1, 3);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(img.pixel(10, Fila(15 + k).center().y()), icono(OrdenAreas[k])) << k;
    const QRgb fondo = f->ListresCues->palette().color(QPalette::Base).rgb();
    EXPECT_EQ(img.pixel(10, Fila(15).center().y()), fondo);
    EXPECT_EQ(img.pixel(10, Fila(9).center().y()), fondo);
    // The rounded frame while the first line is at the top, on both sides between y 20 and 140.
    const int derecha = f->ListresCues->width() - 22 - 2;
    EXPECT_TRUE(Granate(img.pixelColor(2, 80)));
    EXPECT_TRUE(Granate(img.pixelColor(derecha, 80)));
    EXPECT_FALSE(Granate(img.pixelColor(derecha, 200)));
    // Scrolled down: no frame; the best line of the second ranking shows the first area's icon
    // when there is no second recommendation.
    f->ListresCues->verticalScrollBar()->setValue(10);
    ASSERT_GT(f->ListresCues->verticalScrollBar()->value(), 0);
    const QImage abajo = Lista();
    EXPECT_FALSE(Granate(abajo.pixelColor(derecha, 80)));
    ASSERT_EQ(ModalidadArea2, 3);
    EXPECT_EQ(abajo.pixel(10, Fila(24).center().y()), icono(3));
}

// The frame belongs to no line: a scroll by the wheel repaints the whole list, so that no shifted copy
// of the frame stays below the first lines and, back at the top, the frame is drawn whole again.
TEST_F(ResultadosEso, LaRuedaRepintaLaListaEntera)
{
    TestCompleto();
    QWidget *vista = f->ListresCues->viewport();
    struct Pintadas : QObject {
        QRegion region;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    } pintadas;
    vista->installEventFilter(&pintadas);
    QCoreApplication::processEvents();
    const auto rueda = [&](int pasos) {
        pintadas.region = QRegion();
        const QPointF p(100, 100);
        QWheelEvent e(p, vista->mapToGlobal(p), QPoint(), QPoint(0, 120 * pasos), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(vista, &e);
        QCoreApplication::processEvents();
        return pintadas.region;
    };
    const int antes = f->ListresCues->verticalScrollBar()->value();
    const QRegion abajo = rueda(-1);
    ASSERT_GT(f->ListresCues->verticalScrollBar()->value(), antes);
    EXPECT_EQ(abajo.intersected(vista->rect()), QRegion(vista->rect())) << "one notch down";
    EXPECT_FALSE(Granate(Lista().pixelColor(f->ListresCues->width() - 24, 80))) << "no frame below the top";
    const QRegion arriba = rueda(1);
    ASSERT_EQ(f->ListresCues->verticalScrollBar()->value(), 0);
    EXPECT_EQ(arriba.intersected(vista->rect()), QRegion(vista->rect())) << "back up";
    vista->removeEventFilter(&pintadas);
}

TEST_F(ResultadosEso, AvisoAlPasarSobreLasAreasClasificadas)
{
    TestCompleto();
    const struct {
        int desplazamiento, y;
        bool visible;
    } casos[] = {
        {0, 319, false}, {0, 320, true}, {0, 400, true}, {0, 440, true}, {0, 441, false}, {0, 10, false},
        {2, 279, false}, {2, 280, true}, {2, 400, true}, {2, 401, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.desplazamiento << " " << c.y);
        f->ListresCues->verticalScrollBar()->setValue(c.desplazamiento);
        f->ListresCuesMouseMove(c.y);
        EXPECT_EQ(!f->LabelAviso->isHidden(), c.visible);
        if (c.visible) {
            const QPoint p = f->ListresCues->viewport()->mapTo(f->LabelAviso->parentWidget(), QPoint(0, c.y));
            EXPECT_EQ(f->LabelAviso->y(), p.y() + 17);
        }
    }
    f->ListresCues->verticalScrollBar()->setValue(0);
    f->ListresCuesMouseMove(330);
    ASSERT_FALSE(f->LabelAviso->isHidden());
    f->degradeItiMouseMove();
    EXPECT_TRUE(f->LabelAviso->isHidden());
    // The wheel under a still pointer moves the ranked lines away: the notice does not stay over
    // the advice lines that come under it.
    f->ListresCuesMouseMove(330);
    ASSERT_FALSE(f->LabelAviso->isHidden());
    QWheelEvent rueda(QPointF(100, 330), f->ListresCues->viewport()->mapToGlobal(QPointF(100, 330)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->ListresCues->viewport(), &rueda);
    ASSERT_GT(f->ListresCues->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(f->LabelAviso->isHidden());
    f->ListresCues->verticalScrollBar()->setValue(0);
    // The pointer leaving the list takes the notice with it, and the notice never takes the pointer.
    f->ListresCuesMouseMove(330);
    ASSERT_FALSE(f->LabelAviso->isHidden());
    EXPECT_TRUE(f->LabelAviso->testAttribute(Qt::WA_TransparentForMouseEvents));
    QEvent fuera(QEvent::Leave);
    QApplication::sendEvent(f->ListresCues->viewport(), &fuera);
    EXPECT_TRUE(f->LabelAviso->isHidden());
    // Back to the grid leaves no notice behind.
    f->ListresCuesMouseMove(330);
    f->BotResCuesClick();
    EXPECT_TRUE(f->LabelAviso->isHidden());
}

// A double click on the right part of a ranked line: the first click opens the detail over it, the
// second reaches the detail's list as a lone double-click event and does not close it again.
TEST_F(ResultadosEso, DobleClicEnUnAreaDejaSuDetalleAbierto)
{
    TestCompleto();
    QListWidget *lista = f->ListresCues;
    const QRect fila = Fila(16);
    const QPoint enLista(fila.right() - 40, fila.center().y());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, enLista);
    ASSERT_FALSE(f->PanelCar->isHidden());
    // What is under the pointer now: the detail's list.
    const QPoint global = lista->viewport()->mapToGlobal(enLista);
    QWidget *v = f->ListCar->viewport();
    const QPoint p = v->mapFromGlobal(global);
    ASSERT_TRUE(v->rect().contains(p));
    // A detail as long as the shipped ones (the test data's are short): a row under the pointer.
    while (!f->ListCar->itemAt(p) && f->ListCar->count() < 100)
        f->ListCar->addItem(QStringLiteral("Grado"));
    ASSERT_NE(f->ListCar->itemAt(p), nullptr);
    for (QEvent::Type t : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons botones = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, QPointF(p), QPointF(global), Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    }
    EXPECT_FALSE(f->PanelCar->isHidden());
    // A click on the detail's list still closes it.
    QTest::mouseClick(v, Qt::LeftButton, {}, p);
    EXPECT_TRUE(f->PanelCar->isHidden());
}

TEST_F(ResultadosEso, ClicEnCadaAreaClasificadaAbreSuDetalle)
{
    TestCompleto();
    for (int fila = 16; fila <= 21; ++fila) {
        SCOPED_TRACE(fila);
        f->PanelCar->hide();
        Clic(fila);
        ASSERT_FALSE(f->PanelCar->isHidden());
        const int area = OrdenAreas[fila - 15];
        EXPECT_TRUE(FilasLista()[fila].startsWith(Recortada(Nombre(area))));
        EXPECT_EQ(LineasDetalle[1].q(), QStringLiteral("   ") + Nombre(area));
        EXPECT_EQ(f->ListCar->count(), NumLineasDetalle);
    }
    // Other lines open nothing.
    for (int fila : {0, 9, 14, 15, 22, 24}) {
        f->PanelCar->hide();
        Clic(fila);
        EXPECT_TRUE(f->PanelCar->isHidden()) << fila;
    }
    // The list, the close button and Escape close the detail; a later detail shows again.
    Clic(16);
    f->ListCarClick();
    EXPECT_TRUE(f->PanelCar->isHidden());
    Clic(16);
    f->BotCerrarMouseUp();
    EXPECT_TRUE(f->PanelCar->isHidden());
    Clic(17);
    f->FormKeyDown(Qt::Key_Escape);
    EXPECT_TRUE(f->PanelCar->isHidden());
    EXPECT_FALSE(f->ListresCues->isHidden()) << "Escape closes only the detail";
    Clic(17);
    EXPECT_FALSE(f->PanelCar->isHidden());
}

TEST_F(ResultadosEso, DetalleDeAreas)
{
    TestCompleto();
    const int areas[6] = {11, 12, 13, 5, 3, 1};
    for (int k = 1; k <= 6; ++k)
        OrdenAreas[k] = areas[k - 1];
    const auto nombre = [](int a) { return QStringLiteral("   ") + Recortada(Nombre(a)); };
    const QString fp = QStringLiteral("- T80"), grados = QStringLiteral("- T84 T46");
    const QList<QStringList> esperado = {
        {nombre(11), "", grados, "carreran 3", "", "T387", "T388", "T389", "", "T386"},
        {nombre(12), "", grados, "carreran 2"},
        {nombre(13), "", fp, "fp 3", "fp 5"},
        {nombre(5), "", fp, "fp 2", "fp 3", "", grados},
        {nombre(3), "", fp, "fp 7", "", grados, "carreran 2"},
        {nombre(1), "", fp, "", grados, "carreran 1"},
    };
    for (int k = 0; k < 6; ++k) {
        Clic(16 + k);
        EXPECT_EQ(Detalle(), esperado[k]) << areas[k];
    }
}

TEST_F(ResultadosEso, InformeDeResultadosEnPdf)
{
    TestCompleto();
    NombreAlumno = QStringLiteral("Ana Prueba");
    const QString pdf = dir.ruta(QStringLiteral("resultados.pdf"));
    Impresora::PrepararPrueba(true, pdf);
    f->ImpResulClick();
    QStringList esperado = {"Ana Prueba", ""};
    esperado += Resultado(NumLineasResultado);
    EXPECT_EQ(Informe(NumLineasResultado + 1), esperado);
    const QString texto = TextoPdf(pdf);
    for (const char *t : {"Ana Prueba", "T124", "T152 0.3", "Area 03 nombre", "Consejo 23", "IES Prueba"})
        EXPECT_TRUE(texto.simplified().contains(QLatin1String(t))) << t << "\n" << texto.toStdString();
    EXPECT_TRUE(FuentesPdf(pdf).contains(QStringLiteral("Bold")));
}

TEST_F(ResultadosEso, InformeAjenoODetalleEntreMedias)
{
    TestCompleto();
    NombreAlumno = QStringLiteral("Ana");
    int n = 0;
    ASSERT_TRUE(f->PrepararImpresion(n));
    const QStringList antes = Informe(n);
    const QList<int> negritas = Negritas();
    const QImage lista = Lista();

    // Another window's report rewrites the print buffer, its bold lines and the scratch lists; a
    // detail is shown.
    NumNegritas = 0;
    for (int i = 0; i <= 60; ++i)
        (*ImpLineas)[i] = QStringLiteral("otro informe %1").arg(i);
    for (int l : {3, 4, 5, 6, 7})
        AnotarNegrita(l);
    for (int i = 1; i <= 13; ++i) {
        (*Listado)[i] = std::string_view("ajeno");
        (*Listado2)[i] = std::string_view("ajeno");
    }
    Clic(16);
    f->PanelCar->hide();
    f->ListresCues->setCurrentRow(-1);
    f->ListresCues->clearSelection();

    int m = 0;
    ASSERT_TRUE(f->PrepararImpresion(m));
    EXPECT_EQ(m, n);
    EXPECT_EQ(Informe(m), antes);
    EXPECT_EQ(Negritas(), negritas);
    EXPECT_EQ(Lista(), lista) << "icons, frame and lines stay where they were";
}

TEST_F(ResultadosEso, ImprimirPideElNombreUnaVez)
{
    TestCompleto();
    Impresora::PrepararPrueba(false);
    const int dialogos = Impresora::DialogosPedidos();
    // Declined: nothing printed, the name stays empty.
    AlAbrirseModal([](QWidget *) { Form4->ShadowNo->click(); });
    f->ImpResulClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), dialogos);
    EXPECT_TRUE(NombreAlumno.isEmpty());
    // Given: the print dialog follows.
    bool preguntado = false;
    AlAbrirseModal([&](QWidget *) {
        preguntado = Form4->LabelNombre->text() == QStringLiteral("T339") && !Form4->EditNombre->isHidden();
        Form4->EditNombre->setText(QStringLiteral("Luis"));
        Form4->ShadowSi->click();
    });
    f->ImpResulClick();
    EXPECT_TRUE(preguntado);
    EXPECT_EQ(NombreAlumno, QStringLiteral("Luis"));
    EXPECT_EQ(Impresora::DialogosPedidos(), dialogos + 1);
    // Not asked again.
    f->ImpResulClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), dialogos + 2);
}

TEST_F(ResultadosEso, InformeDelDetalleEnPdf)
{
    TestCompleto();
    ASSERT_EQ(OrdenAreas[1], 3);
    Clic(16);
    const QString pdf = dir.ruta(QStringLiteral("detalle.pdf"));
    Impresora::PrepararPrueba(true, pdf);
    NumNegritas = 3;
    f->BotImpTitMouseUp();
    EXPECT_TRUE(NombreAlumno.isEmpty()) << "no name is asked";
    EXPECT_EQ(NumNegritas, 0);
    EXPECT_EQ((*ImpLineas)[0].q(), LineasDetalle[1].q());
    EXPECT_EQ((*ImpLineas)[1].q(), QString(13, QLatin1Char(' ')) + QStringLiteral("T190"));
    EXPECT_EQ(Recortada((*ImpLineas)[4].q()), QStringLiteral("fp 7"));
    const QString texto = TextoPdf(pdf);
    for (const char *t : {"Area 03 nombre", "T190", "- T80", "fp 7", "carreran 2"})
        EXPECT_TRUE(texto.contains(QLatin1String(t))) << t << "\n" << texto.toStdString();
    // A later results report is untouched by the detail.
    NombreAlumno = QStringLiteral("Ana");
    int n = 0;
    f->PrepararImpresion(n);
    EXPECT_EQ((*ImpLineas)[2].q(), LineasResultado[1].q());
}

// ---- Saving --------------------------------------------------------------------------------------

TEST_F(ResultadosEso, GrabarEscribeNombreLineaVaciaYResultados)
{
    TestCompleto();
    NombreAlumno = QStringLiteral("José Núñez");
    DialogoGuardarGrabado g;
    const QString ruta = dir.ruta(QStringLiteral("res.TXT"));
    g.g.respuestas.push_back(ruta);
    f->TimerAyuda->stop();
    f->grabarClick();
    ASSERT_EQ(g.g.peticiones.size(), 1);
    EXPECT_EQ(g.g.peticiones[0].sufijo, QStringLiteral("TXT"));
    EXPECT_EQ(g.g.peticiones[0].carpeta, Carpetas::Documentos());
    EXPECT_EQ(g.g.peticiones[0].nombre, QStringLiteral("José Núñez"));
    QByteArray esperado = "Jos\xC3\xA9 N\xC3\xBA\xC3\xB1" "ez\n\n";
    for (const QString &l : Resultado(NumLineasResultado))
        esperado += l.toUtf8() + '\n';
    EXPECT_EQ(Leer(ruta), esperado);
    // The detail list carries the lines and stays hidden; the balloon says the file is saved.
    EXPECT_TRUE(f->PanelCar->isHidden());
    EXPECT_EQ(f->ListCar->count(), NumLineasResultado + 2);
    EXPECT_TRUE(f->TimerAyuda->isActive());
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T22"));
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(ResultadosEso, GrabarCanceladoONombreNegadoNoEscribe)
{
    TestCompleto();
    DialogoGuardarGrabado g;
    // The name prompt declined: no dialog.
    AlAbrirseModal([](QWidget *) { Form4->ShadowNo->click(); });
    f->grabarClick();
    EXPECT_TRUE(g.g.peticiones.isEmpty());
    // The dialog cancelled: no file, the balloon keeps its lines.
    NombreAlumno = QStringLiteral("Ana");
    f->TimerAyuda->stop();
    LineasAyuda[1] = std::string_view("antes");
    f->grabarClick();
    EXPECT_EQ(g.g.peticiones.size(), 1);
    EXPECT_FALSE(f->TimerAyuda->isActive());
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("antes"));
    EXPECT_TRUE(QDir(dir.ruta()).entryList({QStringLiteral("*.TXT")}).isEmpty());
}

TEST_F(ResultadosEso, NombrePropuestoSaneado)
{
    TestCompleto();
    NombreAlumno = QStringLiteral(".a/b\\c");
    DialogoGuardarGrabado g;
    f->grabarClick();
    ASSERT_EQ(g.g.peticiones.size(), 1);
    EXPECT_EQ(g.g.peticiones[0].nombre, QStringLiteral("_a_b_c"));
    EXPECT_EQ(NombreAlumno, QStringLiteral(".a/b\\c")) << "the report keeps the name as given";
}

TEST_F(ResultadosEso, CarpetaSinPermisoAvisaYNoDejaFichero)
{
    TestCompleto();
    NombreAlumno = QStringLiteral("Ana");
    DialogoGuardarGrabado g;
    // A folder that does not exist fails for every user.
    const QString ruta = dir.ruta(QStringLiteral("no/existe/res.TXT"));
    g.g.respuestas.push_back(ruta);
    f->TimerAyuda->stop();
    f->grabarClick();
    ASSERT_EQ(avisos.mensajes().size(), 1);
    EXPECT_TRUE(avisos.mensajes()[0].startsWith(QStringLiteral("Lo siento. No puedo grabar.")));
    EXPECT_TRUE(avisos.mensajes()[0].contains(QStringLiteral("res.TXT")));
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_FALSE(f->TimerAyuda->isActive()) << "nothing was saved";

    if (geteuid() == 0) {
        // Root writes into a write-protected folder: this test runs again as an unprivileged user.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), QDir::tempPath());
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QDir::tempPath());
        p.start(QStringLiteral("runuser"),
                {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                 QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                 QStringLiteral("--gtest_filter=ResultadosEso.CarpetaSinPermisoAvisaYNoDejaFichero")});
        if (!p.waitForFinished(EsperaProceso) || p.exitStatus() != QProcess::NormalExit)
            GTEST_SKIP() << "running as root and no unprivileged user could run the test";
        const QString salida = QString::fromUtf8(p.readAllStandardOutput());
        if (salida.contains(QStringLiteral("Skipped")) || !salida.contains(QStringLiteral("[  PASSED  ] 1 test")))
            GTEST_SKIP() << "running as root and the unprivileged run did not take place:\n" << salida.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << salida.toStdString();
        return;
    }
    const QString protegida = dir.ruta(QStringLiteral("protegida"));
    QDir().mkpath(protegida);
    QFile::setPermissions(protegida, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    g.g.respuestas.push_back(protegida + QStringLiteral("/res.TXT"));
    f->grabarClick();
    EXPECT_EQ(avisos.mensajes().size(), 2);
    EXPECT_TRUE(QDir(protegida).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QFile::setPermissions(protegida, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(ResultadosEso, AcabarConDetalleYAvisoDejaElMenuLimpioYVolverRecalcula)
{
    TestCompleto();
    Clic(16);
    f->ListresCuesMouseMove(330);
    ASSERT_FALSE(f->PanelCar->isHidden());
    ASSERT_FALSE(f->LabelAviso->isHidden());
    f->acabarCuesClick();
    for (QWidget *w : std::initializer_list<QWidget *>{f->PanelCar, f->LabelAviso, f->ListresCues, f->ImpResul,
                                                       f->grabar, f->BotContinuar, f->PanelCuestio})
        EXPECT_TRUE(w->isHidden()) << w->metaObject()->className();
    EXPECT_FALSE(f->PanelMenu->isHidden());
    // Going on with the same answers: the grid, then the same results again.
    AlAbrirseModal([](QWidget *) { Form4->ShadowNo->click(); });
    f->BotCuestio1Click();
    EXPECT_FALSE(ResultadosVisibles);
    EXPECT_FALSE(f->Gcuestio->isHidden());
    EXPECT_TRUE(f->ListresCues->isHidden());
    const QStringList antes = Resultado(NumLineasResultado);
    f->BotResCuesClick();
    EXPECT_EQ(Resultado(NumLineasResultado), antes);
    EXPECT_EQ(FilasLista(), antes);
    // Escape with the results shown and no detail closes the test.
    f->FormKeyDown(Qt::Key_Escape);
    EXPECT_TRUE(f->PanelCuestio->isHidden());
}

// A full test with only study-habit questions answered: the list says that the areas' questions were
// not answered (no heading, no ranking, no icon), nothing reacts to the pointer, nothing is offered to
// print or save, and the balloon keeps the grid's help.
TEST_F(ResultadosEso, TestCompletoSinContestarLoDiceYNoRecomiendaNada)
{
    f->BotCuestio1Click();
    // Questions 14 and 15 belong to study-habit areas only.
    Responder(14);
    Responder(15);
    f->BotResCuesClick();
    EXPECT_TRUE(f->vistas.Es(VistaIti::SinContestar));
    EXPECT_EQ(FilasLista(), (QStringList{"", "", "T124", "T745", "T746"}));
    EXPECT_TRUE(f->ImpResul->isHidden());
    EXPECT_TRUE(f->grabar->isHidden());
    EXPECT_TRUE(f->BotContinuar->isHidden());
    EXPECT_FALSE(f->payuda->isHidden());
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T207")) << "no help about ranked areas";
    const QImage img = Lista();
    const QRgb fondo = f->ListresCues->palette().color(QPalette::Base).rgb();
    for (int fila = 0; fila < f->ListresCues->count(); ++fila) {
        EXPECT_EQ(img.pixel(10, Fila(fila).center().y()), fondo) << fila;
        EXPECT_EQ(img.pixel(62, Fila(fila).center().y()), fondo) << fila;
        f->ListresCuesMouseMove(Fila(fila).center().y());
        EXPECT_TRUE(f->LabelAviso->isHidden()) << fila;
        Clic(fila);
        EXPECT_TRUE(f->PanelCar->isHidden()) << fila;
    }
    // Back to the grid, an area's question changed and back to its first answer on purpose: the
    // test is answered, and the results rank the areas.
    f->BotResCuesClick();
    Responder(3, 2);
    ASSERT_EQ(Respuestas[3], 1);
    f->BotResCuesClick();
    EXPECT_TRUE(f->vistas.Es(VistaIti::ResultadosCompletos));
    EXPECT_EQ(OrdenAreas[1], 1) << "every area at 0: the area order";
    EXPECT_FALSE(f->ImpResul->isHidden());
}

// The short test untouched or with only study habits: no band, no arrow on, the second chance kept.
TEST_F(ResultadosEso, TestCortoSinContestarNoMandaANingunSitio)
{
    f->BotCuestio3Click();
    ASSERT_TRUE(ModoCorto);
    Repesca = true;
    Responder(14);
    f->BotResCuesClick();
    EXPECT_TRUE(f->vistas.Es(VistaIti::SinContestar));
    EXPECT_EQ(FilasLista(), (QStringList{"", "", "T124", "T745", "T746"}));
    EXPECT_TRUE(f->BotContinuar->isHidden());
    EXPECT_FALSE(PuedeContinuar);
    EXPECT_TRUE(Repesca);
    // One area question set on purpose: the bands as usual.
    f->BotResCuesClick();
    Responder(1, 2);
    f->BotResCuesClick();
    EXPECT_TRUE(f->vistas.Es(VistaIti::ResultadosCortos));
    EXPECT_FALSE(f->BotContinuar->isHidden());
}

// Each view shows its own controls and nothing of another: the balloon of a test does not stay over
// the menu, the detail and the arrow go with their results, the way back leads where the student came
// from.
TEST_F(ResultadosEso, CadaVistaMuestraSoloLoSuyo)
{
    const auto esperar = [this](VistaIti v, const char *paso) {
        SCOPED_TRACE(paso);
        EXPECT_TRUE(f->vistas.Es(v));
        for (QWidget *c : f->vistas.Controles())
            EXPECT_EQ(!c->isHidden(), f->vistas.Pertenece(v, c)) << c->metaObject()->className() << " "
                                                                  << c->geometry().x() << "," << c->geometry().y();
        EXPECT_EQ(!f->payuda->isHidden(), v != VistaIti::Menu && v != VistaIti::SubMenu);
        EXPECT_TRUE(f->LabelAviso->isHidden());
    };
    esperar(VistaIti::Menu, "opened");
    f->botCuestioClick();
    esperar(VistaIti::SubMenu, "sub-menu");
    f->BotCuestio1Click();
    esperar(VistaIti::Cuestionario, "full test");
    for (int q : {3, 38, 40})
        Responder(q);
    f->BotResCuesClick();
    esperar(VistaIti::ResultadosCompletos, "results");
    f->ListresCuesMouseMove(330);
    ASSERT_FALSE(f->LabelAviso->isHidden());
    Clic(16);
    esperar(VistaIti::Detalle, "detail");
    Clic(17);
    esperar(VistaIti::Detalle, "another detail");
    f->BotCerrarMouseUp();
    esperar(VistaIti::ResultadosCompletos, "detail closed");
    Clic(16);
    f->FormKeyDown(Qt::Key_Escape);
    esperar(VistaIti::ResultadosCompletos, "detail closed with Escape");
    Clic(16);
    f->BotResCuesClick();
    esperar(VistaIti::Cuestionario, "from the detail back to the grid");
    f->BotResCuesClick();
    f->ListresCuesMouseMove(330);
    f->acabarCuesClick();
    esperar(VistaIti::SubMenu, "test closed");
    AlAbrirseModal([](QWidget *) { Form4->ShadowSi->click(); });
    f->BotCuestio3Click();
    esperar(VistaIti::Cuestionario, "short test");
    Responder(1);
    f->BotResCuesClick();
    esperar(VistaIti::ResultadosCortos, "short results");
    f->BotResCuesClick();
    esperar(VistaIti::Cuestionario, "back to the short test");
    f->BotResCuesClick();
    f->FormKeyDown(Qt::Key_Escape);
    esperar(VistaIti::SubMenu, "short test closed with Escape");
    f->BitAcabarLogseClick();
    esperar(VistaIti::Menu, "left");
    // Shown again, it opens on the menu alone.
    f->show();
    esperar(VistaIti::Menu, "shown again");
}
