// The professions window driven through its handlers: the three phases, the results and their
// hovering, the report and leaving.
#include "lecturas_prueba.h"
#include "entorno_profe.h"
#include "pantalla_pequena.h"

#include "principal/form5.h"
#include "fichero.h"
#include "texto.h"

#include <QApplication>
#include <functional>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "boton_degradado.h"
#include "imagen.h"

namespace {

QString Frase(int n) { return QuitarBlancosDerecha(FrasesCortas[n].q()); }

} // namespace

TEST_F(VentanaProfe, CreacionYPresentacion)
{
    EXPECT_EQ(f->windowTitle(), QStringLiteral("T338  IES Prueba"));
    EXPECT_EQ(f->LabelActi->text(), QStringLiteral("T642 T643"));
    EXPECT_EQ(f->LabelTitExpli->text(), QStringLiteral("T646\nT647"));
    EXPECT_EQ(f->BotAcabar->text(), QStringLiteral("T54"));
    EXPECT_EQ(ColorTextoDe(f->LabelFrase), ColorDesdeBGR(0x00800000));
    EXPECT_EQ(f->LabelFrase->font().family(), QStringLiteral("Comic Sans MS"));
    for (QWidget *w : {static_cast<QWidget *>(f->PanelFrase), static_cast<QWidget *>(f->PanelResul),
                       static_cast<QWidget *>(f->PanelSelTit0), static_cast<QWidget *>(f->ListCues),
                       static_cast<QWidget *>(f->ListSel)})
        EXPECT_TRUE(w->isHidden()) << w->metaObject()->className();
    EXPECT_FALSE(f->TimerFrase->isActive() || f->TimerAyu->isActive() || f->TimerAyu0->isActive());

    NombreAlumno = QStringLiteral("Ana");
    f->BotCuestioClick();
    EXPECT_TRUE(NombreAlumno.isEmpty());
    EXPECT_EQ(IndiceFrase, -1);
    EXPECT_EQ(f->ListCues->count(), FrasesLargasConIcono);
    EXPECT_EQ(f->ListCues->item(2)->text(), QStringLiteral("Oficina t\u00e9cnica"));
    EXPECT_FALSE(f->ListCues->isEnabled());
    EXPECT_FALSE(f->BotFraSig->isEnabled());
    EXPECT_EQ(f->BotFraSig->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(f->LabelFrase0->text(), QStringLiteral("T631"));
    EXPECT_EQ(f->LabelFrase->text(), QStringLiteral("T632\nT635\nT633"));
    EXPECT_TRUE(f->BotSi->isVisibleTo(f.get()));
    EXPECT_FALSE(f->BotNo->isVisibleTo(f.get())) << "the introduction is answered only Yes";
    EXPECT_TRUE(f->ImageIcono->isHidden());

    // The panel unrolls from its middle, 10 pixels and 5 up a tick, and the timer stops on arrival.
    EXPECT_EQ(f->PanelFrase->height(), 10);
    EXPECT_EQ(f->PanelFrase->y(), TopPanelFrase + AltoPanelFrase / 2);
    EXPECT_TRUE(f->TimerFrase->isActive());
    f->TimerFraseTimer();
    EXPECT_EQ(f->PanelFrase->height(), 20);
    EXPECT_EQ(f->PanelFrase->y(), TopPanelFrase + AltoPanelFrase / 2 - 5);
    for (int t = 0; t < 40 && f->TimerFrase->isActive(); ++t)
        f->TimerFraseTimer();
    EXPECT_FALSE(f->TimerFrase->isActive()) << "the timer stops once the panel has arrived";
    EXPECT_EQ(f->PanelFrase->height(), AltoPanelFrase);
    EXPECT_EQ(f->PanelFrase->y(), TopPanelFrase);

    f->botSiClick();
    EXPECT_EQ(IndiceFrase, 0);
    EXPECT_EQ(f->LabelFrase0->text(), QStringLiteral("T626"));
    EXPECT_EQ(f->LabelFrase->text(), QStringLiteral("Oficina"));
    EXPECT_TRUE(f->BotNo->isVisibleTo(f.get()));
}

// A "fralargas" that lost its last phrase leaves an icon without one: the window names the file
// once, as damaged, when it is made.
TEST(VentanaProfeDanada, FralargasSinSuUltimaFraseSeNombraUnaVez)
{
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    PrepararEntornoProfe(dir);
    const QString ruta = CarpetaDatos + QStringLiteral("cas/fralargas");
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    QList<QByteArray> l = fichero.readAll().split('\n');
    fichero.close();
    l.removeLast();
    l.removeLast();
    dir.escribir("rumbora18_19/cas/fralargas", l.join('\n') + '\n');
    auto f = std::make_unique<Tprofe>();
    EXPECT_TRUE(ErrorDatos);
    EXPECT_EQ(avisos.mensajes(), QStringList{TextoFaltanFicheros(ruta)});
    f.reset();
    ErrorDatos = false;
}

TEST_F(VentanaProfe, RespuestasSiNoYTextoFinal)
{
    const struct {
        std::initializer_list<bool> respuestas;
        QList<int> elegidas;
        QString texto;
        bool avanza;
    } casos[] = {
        {{true, false, true, false}, {0, 2}, "T637 T636", true},
        {{false, false, false, false}, {}, "T637 T636", false},
        {{false, false, false, true}, {3}, "T637 T636", true},
        {{true, true, true, true}, {0, 1, 2, 3}, "T634 T635 T636", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString() + " " + QString::number(c.elegidas.size()).toStdString());
        Responder(c.respuestas);
        EXPECT_EQ(IndiceFrase, NumFrasesLargas);
        EXPECT_EQ(Seleccionadas(f->ListCues), c.elegidas);
        EXPECT_EQ(f->LabelFrase0->text(), QStringLiteral("T639"));
        EXPECT_EQ(f->LabelFrase->text(), c.texto);
        EXPECT_TRUE(f->ListCues->isEnabled() && f->BotFraSig->isEnabled());
        EXPECT_FALSE(f->BotNo->isVisibleTo(f.get()));
        f->BotFraSigClick();
        EXPECT_EQ(GrupoActual, c.avanza ? 1 : 0);
        EXPECT_EQ(f->ListSel->isVisibleTo(f.get()), c.avanza);
        if (!c.avanza) {
            // Refused: the closing text again, the panel unrolling.
            EXPECT_EQ(IndiceFrase, NumFrasesLargas);
            EXPECT_EQ(f->LabelFrase->text(), c.texto);
            EXPECT_TRUE(f->PanelFrase->isVisibleTo(f.get()));
        }
    }
    // A Yes on the closing text puts the panel away.
    Responder({true, false, false, false});
    f->botSiClick();
    EXPECT_TRUE(f->PanelFrase->isHidden());
    EXPECT_FALSE(f->TimerFrase->isActive());
}

// A hurried double click on the Yes that puts the closing text away: its second click reaches the long
// phrases under the panel as a lone double-click event and selects nothing; a double click begun on a
// phrase changes its selection as a click does.
TEST_F(VentanaProfe, DobleClicEnElSiDelTextoFinalNoEligeFrase)
{
    f->show();
    Responder({true, false, false, false});
    f->BotSi->click();
    ASSERT_TRUE(f->PanelFrase->isHidden());
    QWidget *v = f->ListCues->viewport();
    const auto enviar = [&](std::initializer_list<QEvent::Type> tipos, int fila) {
        const QPoint p = f->ListCues->visualItemRect(f->ListCues->item(fila)).center();
        for (QEvent::Type t : tipos) {
            const Qt::MouseButtons botones = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(t, QPointF(p), v->mapToGlobal(QPointF(p)), Qt::LeftButton, botones, Qt::NoModifier);
            QApplication::sendEvent(v, &e);
        }
    };
    enviar({QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}, 2);
    EXPECT_EQ(Seleccionadas(f->ListCues), QList<int>{0});
    enviar({QEvent::MouseButtonPress, QEvent::MouseButtonRelease}, 3);
    EXPECT_EQ(Seleccionadas(f->ListCues), (QList<int>{0, 3})) << "a click still picks";
}

TEST_F(VentanaProfe, GruposElecionesYVueltaAtras)
{
    Responder({true, false, true, false});
    f->BotFraSigClick();
    // Codes ADMI, TECN: candidates 1, 5 (first phrases), 2 (second phrase), 3 (second code).
    EXPECT_EQ(NumGrupos, 1);
    EXPECT_EQ(GrupoActual, 1);
    EXPECT_EQ(Filas(f->ListSel), (QStringList{Frase(1), Frase(5), Frase(2), Frase(3)}));
    EXPECT_TRUE(f->ListCues->isHidden());
    EXPECT_EQ(f->LabelTit0->text(), QStringLiteral("T629"));
    // The heading slides in from 80 pixels left of the panel's right edge to 80.
    EXPECT_EQ(f->LabelTit0->x(), f->PanelSelTit0->width() - 80);
    f->TimerAyu0Timer();
    EXPECT_EQ(f->LabelTit0->x(), f->PanelSelTit0->width() - 84);
    for (int t = 0; t < 400 && f->TimerAyu0->isActive(); ++t)
        f->TimerAyu0Timer();
    EXPECT_EQ(f->LabelTit0->x(), 80);
    EXPECT_FALSE(f->TimerAyu0->isActive());

    // A third pick drops the first.
    Elegir({0, 1, 3});
    EXPECT_EQ(Seleccionadas(f->ListSel), (QList<int>{1, 3}));
    Elegir({1});
    EXPECT_EQ(Seleccionadas(f->ListSel), (QList<int>{3}));
    Elegir({0});
    f->BotFraSigClick();
    EXPECT_TRUE(FaseFinal);
    EXPECT_EQ(GrupoActual, 2);
    EXPECT_EQ(f->LabelTit0->text(), QStringLiteral("T630"));
    EXPECT_EQ(Filas(f->ListSel), (QStringList{Frase(1), Frase(3)}));
    EXPECT_TRUE(Seleccionadas(f->ListSel).isEmpty());
    // The final list keeps one choice.
    Elegir({0, 1});
    EXPECT_EQ(Seleccionadas(f->ListSel), (QList<int>{1}));

    // Back to the group: its picks again; back from group 1: the long phrases with their selection.
    f->BotFraRetClick();
    EXPECT_FALSE(FaseFinal);
    EXPECT_EQ(GrupoActual, 1);
    EXPECT_EQ(Filas(f->ListSel).size(), 4);
    EXPECT_EQ(Seleccionadas(f->ListSel), (QList<int>{0, 3}));
    f->BotFraRetClick();
    EXPECT_EQ(GrupoActual, 0);
    EXPECT_TRUE(f->ListSel->isHidden() && f->PanelSelTit0->isHidden());
    EXPECT_TRUE(f->ListCues->isVisibleTo(f.get()));
    EXPECT_EQ(Seleccionadas(f->ListCues), (QList<int>{0, 2}));
    // Forward again with the same long phrases: the same group, its picks kept.
    f->BotFraSigClick();
    EXPECT_EQ(GrupoActual, 1);
    EXPECT_EQ(Seleccionadas(f->ListSel), (QList<int>{0, 3}));
    // Other long phrases build the groups afresh.
    f->BotFraRetClick();
    f->ListCues->item(3)->setSelected(true);
    f->BotFraSigClick();
    EXPECT_EQ(GrupoActual, 1);
    EXPECT_TRUE(Seleccionadas(f->ListSel).isEmpty());
}

// Long phrases 2 and 3 (codes ARTE, SANI, ADMI, TECN) give six candidates, 1, 3, 4, 5, 6 and 2,
// dealt into two groups: group 1 phrases 1, 4, 6; group 2 phrases 3, 5, 2.
TEST_F(VentanaProfe, LasEleccionesDeCadaGrupoSeGuardanAlIrYVolver)
{
    Responder({false, true, true, false});
    f->BotFraSigClick();
    ASSERT_EQ(NumGrupos, 2);
    ASSERT_EQ(Filas(f->ListSel), (QStringList{Frase(1), Frase(4), Frase(6)}));
    Elegir({1});
    f->BotFraSigClick();
    ASSERT_EQ(Filas(f->ListSel), (QStringList{Frase(3), Frase(5), Frase(2)}));
    Elegir({2, 0});
    // Back a group and forward: each group shows its own picks.
    f->BotFraRetClick();
    EXPECT_EQ(Seleccionadas(f->ListSel), QList<int>{1});
    f->BotFraSigClick();
    EXPECT_EQ(GrupoActual, 2);
    EXPECT_EQ(Seleccionadas(f->ListSel), (QList<int>{0, 2}));
    // Changed on the way back, the change is what stays.
    Elegir({0});
    f->BotFraRetClick();
    f->BotFraRetClick();
    ASSERT_EQ(GrupoActual, 0);
    f->BotFraSigClick();
    EXPECT_EQ(Seleccionadas(f->ListSel), QList<int>{1});
    f->BotFraSigClick();
    EXPECT_EQ(Seleccionadas(f->ListSel), QList<int>{2});
    // The final list: the picks of group 1, then group 2.
    f->BotFraSigClick();
    ASSERT_TRUE(FaseFinal);
    EXPECT_EQ(Filas(f->ListSel), (QStringList{Frase(4), Frase(2)}));
    // A new questionnaire remembers nothing of this one.
    Responder({false, true, true, false});
    f->BotFraSigClick();
    EXPECT_TRUE(Seleccionadas(f->ListSel).isEmpty());
    f->BotFraSigClick();
    EXPECT_TRUE(Seleccionadas(f->ListSel).isEmpty());
}

// A group keeps two picks: a further pick stays and the older of the two before it goes, wherever
// the rows lie in the list.
TEST_F(VentanaProfe, UnaTerceraEleccionQuitaLaMasAntigua)
{
    const struct {
        std::initializer_list<int> clics;
        QList<int> quedan;
    } casos[] = {
        {{3, 1, 0}, {0, 1}},     // the click above both stays
        {{1, 3, 0}, {0, 3}},
        {{0, 1, 3}, {1, 3}},
        {{2, 0, 1, 3}, {1, 3}},  // 2 goes, then 0
        {{1, 1, 0, 2}, {0, 2}},  // a pick taken back is no longer the oldest
        {{3, 2, 3, 1}, {1, 2}},  // 3 taken back and picked again is the newest
    };
    for (const auto &c : casos) {
        Responder({true, false, true, false});
        f->BotFraSigClick();
        ASSERT_EQ(f->ListSel->count(), 4);
        Elegir(c.clics);
        EXPECT_EQ(Seleccionadas(f->ListSel), c.quedan) << "clicks " << QList<int>(c.clics).size();
    }
}

// Each view shows only its own controls; phase 1 has no back arrow, the results no next arrow; the
// arrows, "Salir" and the results' print button stand right under the phrase lists or the results
// panel, within a 600-pixel screen (under a title bar and over the window's scroll bar), over no
// other control.
TEST_F(VentanaProfe, CadaVistaSusControlesYFlechasALaVista)
{
    f->show();
    auto vista = [&](VistaProfe v, const char *que) {
        SCOPED_TRACE(que);
        EXPECT_TRUE(f->vistas.Es(v));
        EXPECT_TRUE(f->vistas.Ajenos().empty());
        for (QWidget *w : f->vistas.Controles())
            EXPECT_EQ(w->isVisibleTo(f.get()), f->vistas.Pertenece(v, w)) << w->metaObject()->className();
        QWidget *lista = v == VistaProfe::Frases || v == VistaProfe::Frase || v == VistaProfe::Largas
                             ? static_cast<QWidget *>(f->ListCues)
                             : static_cast<QWidget *>(f->ListSel);
        if (v == VistaProfe::Resultados)
            lista = f->PanelResul;
        for (QWidget *b : {static_cast<QWidget *>(f->BotFraRet), static_cast<QWidget *>(f->BotFraSig),
                           static_cast<QWidget *>(f->BotAcabar), static_cast<QWidget *>(f->BotImp)}) {
            if (!b->isVisibleTo(f.get()))
                continue;
            EXPECT_GT(b->y(), lista->geometry().bottom()) << "below the list, not over it";
            EXPECT_LT(b->geometry().bottom(), pantalla_pequena::BordeVisible(f.get()))
                << "on a 600-pixel screen with the list";
            EXPECT_EQ(pantalla_pequena::Tapados(b, f.get(), {f->degradeMapa2}).join(u'|').toStdString(), "");
        }
    };
    f->BotCuestioClick();
    vista(VistaProfe::Frases, "introduction, answered Yes only");
    EXPECT_FALSE(f->BotFraRet->isVisibleTo(f.get()));
    f->botSiClick();
    vista(VistaProfe::Frase, "a phrase, answered Yes or No");
    f->BotNoClick();
    vista(VistaProfe::Frase, "the next phrase");
    f->BotCuestioClick();
    f->botSiClick();
    for (int i = 0; i < NumFrasesLargas; ++i)
        i == 0 || i == 2 ? f->botSiClick() : f->BotNoClick();
    vista(VistaProfe::Frases, "closing text");
    f->botSiClick();
    vista(VistaProfe::Largas, "long phrases, the panel put away");
    EXPECT_FALSE(f->BotFraRet->isVisibleTo(f.get()));
    f->BotFraSigClick();
    vista(VistaProfe::Grupo, "group");
    EXPECT_TRUE(f->BotFraRet->isVisibleTo(f.get()));
    Elegir({0});
    f->BotFraSigClick();
    vista(VistaProfe::Final, "final list");
    Elegir({0});
    f->BotFraSigClick();
    vista(VistaProfe::Resultados, "results");
    EXPECT_FALSE(f->BotFraSig->isVisibleTo(f.get()));
    EXPECT_TRUE(f->BotImp->isVisibleTo(f.get()));
    f->BotFraRetClick();
    vista(VistaProfe::Final, "back to the final list");
    f->BotFraRetClick();
    vista(VistaProfe::Grupo, "back to the group");
    f->BotFraRetClick();
    vista(VistaProfe::Largas, "back to the long phrases");
    // Every list ends above the arrows in every view.
    EXPECT_LT(f->ListCues->geometry().bottom(), f->BotFraSig->y());
    EXPECT_LT(f->ListSel->geometry().bottom(), f->BotFraSig->y());
    EXPECT_LT(f->PanelFrase->geometry().bottom(), f->BotFraSig->y());
}

namespace {

// The student's own input on the short-phrase list: a key, or a press, an optional drag and a
// release on list rows.
void Tecla(QListWidget *l, int fila, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    if (fila >= 0)
        l->setCurrentRow(fila, QItemSelectionModel::NoUpdate);
    QKeyEvent e(QEvent::KeyPress, tecla, mod, tecla == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(l, &e);
}

void Raton(QListWidget *l, QEvent::Type tipo, int fila, Qt::MouseButtons botones)
{
    const QPointF p = l->visualItemRect(l->item(fila)).center();
    QMouseEvent e(tipo, p, l->viewport()->mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  botones, Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &e);
}

void Arrastrar(QListWidget *l, int desde, int hasta)
{
    Raton(l, QEvent::MouseButtonPress, desde, Qt::LeftButton);
    for (int r = desde + 1; r <= hasta; ++r)
        Raton(l, QEvent::MouseMove, r, Qt::LeftButton);
    Raton(l, QEvent::MouseButtonRelease, hasta, Qt::NoButton);
}

} // namespace

// However the student changes the short-phrase list (a click, the space bar, a drag over several
// rows, "select all"), a group keeps at most two picks and the final list one choice.
TEST_F(VentanaProfe, ElegirConTecladoOArrastrandoSigueLasReglas)
{
    f->show();
    Responder({true, false, true, false});
    f->BotFraSigClick();
    ASSERT_EQ(f->ListSel->count(), 4);
    QListWidget *l = f->ListSel;
    l->setFocus();

    // The space bar picks like a click: a third pick drops the first.
    for (int r : {0, 1, 3})
        Tecla(l, r, Qt::Key_Space);
    EXPECT_EQ(Seleccionadas(l), (QList<int>{1, 3}));
    // "Select all" picks nothing more.
    Tecla(l, -1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Seleccionadas(l), (QList<int>{1, 3}));
    // Dragging over the rows toggles only the row pressed, and the rule holds.
    l->clearSelection();
    Arrastrar(l, 0, 3);
    EXPECT_EQ(Seleccionadas(l), (QList<int>{0}));
    Arrastrar(l, 1, 2);
    Arrastrar(l, 2, 3);
    EXPECT_EQ(Seleccionadas(l), (QList<int>{1, 2}));

    // The final list keeps one choice whatever picks it.
    f->BotFraSigClick();
    ASSERT_TRUE(FaseFinal);
    ASSERT_EQ(l->count(), 2);
    Tecla(l, 0, Qt::Key_Space);
    Tecla(l, 1, Qt::Key_Space);
    EXPECT_EQ(Seleccionadas(l), (QList<int>{1}));
    Tecla(l, -1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Seleccionadas(l), (QList<int>{1}));
    Arrastrar(l, 0, 1);
    EXPECT_EQ(Seleccionadas(l), (QList<int>{0}));
}

TEST_F(VentanaProfe, SinFrasesCandidatasElGrupoQuedaVacio)
{
    // Only "Solo salud" with the codes of professions whose phrases are beyond the list.
    for (int p = 1; p <= NumProfesiones; ++p)
        if (CodigoProfesion1[p].vista() == "SANI")
            FraseProfesion1[p] = FraseProfesion2[p] = 0;
    Responder({false, false, false, true});
    f->BotFraSigClick();
    EXPECT_EQ(NumGrupos, 0);
    EXPECT_EQ(f->ListSel->count(), 0);
    f->BotFraSigClick();
    EXPECT_EQ(GrupoActual, 1);
    EXPECT_EQ(f->ListSel->count(), 0);
    f->BotFraRetClick();
    EXPECT_EQ(GrupoActual, 0);
    EXPECT_TRUE(f->ListCues->isVisibleTo(f.get()));
}

TEST_F(VentanaProfe, ResultadosYPasoDelPuntero)
{
    HastaResultados();
    EXPECT_TRUE(f->PanelResul->isVisibleTo(f.get()));
    EXPECT_TRUE(f->BotImp->isVisibleTo(f.get()));
    EXPECT_TRUE(f->TimerAyu->isActive());
    // Final list 1, 2 with 1 chosen: ADMI 2.5 + 1.0, ARTE 0.5.
    EXPECT_EQ(Filas(f->ListResulAct),
              (QStringList{QString(9, ' ') + "T625", QStringLiteral("1. Administraci\u00f3n y oficina"),
                           QStringLiteral("2. Arte y dise\u00f1o")}));
    EXPECT_EQ(Filas(f->ListResulProf),
              (QStringList{QString(), "- Contable", "- Oficinista", "- Funcionario/a"}));
    EXPECT_EQ(f->ListResulAct->currentRow(), 1);
    EXPECT_EQ(f->ListResulProf->currentRow(), 1);
    // Nothing in the detail lists until the pointer moves over a row.
    EXPECT_FALSE(RellenarDetalle);
    EXPECT_TRUE(f->ListTit->toPlainText().isEmpty());
    EXPECT_EQ(f->ListResProf->count(), 0);
    EXPECT_TRUE(f->LabelTit3->text().isEmpty());

    // Row 1 is the heading: nothing happens.
    f->ListResulProfMouseMove(AltoFilaProf / 2);
    EXPECT_TRUE(f->ListTit->toPlainText().isEmpty());
    // Row 2: the first profession's studies, blocks with items only.
    f->ListResulProfMouseMove(AltoFilaProf + 2);
    EXPECT_EQ(f->LabelTit3->text(), QStringLiteral("- Contable"));
    EXPECT_EQ(f->ListTit->toPlainText().split('\n'),
              (QStringList{"      T627:", QStringLiteral("Grado en Econom\u00eda"), "Grado en Empresa", "      T47:",
                           QStringLiteral("Administraci\u00f3n y Finanzas"), "      T113:",
                           QStringLiteral("Gesti\u00f3n Administrativa")}));
    // Row 4: entry 49 shows as on screen.
    f->ListResulProfMouseMove(3 * AltoFilaProf + 2);
    EXPECT_EQ(f->ListTit->toPlainText().split('\n'),
              (QStringList{"      T627:", QStringLiteral("Grado en Econom\u00eda"), "      T113:",
                           QStringLiteral("Gesti\u00f3n Administrativa"), "      T628:", "T609"}));
    EXPECT_EQ(Seleccionadas(f->ListResulProf), (QList<int>{3}));

    // The activities: the professions of the hovered one.
    f->ListResulActMouseMove(2 * AltoFilaAct + 2);
    EXPECT_EQ(Filas(f->ListResProf),
              (QStringList{"     T624 2.", QStringLiteral("- Dise\u00f1ador/a")}));
    f->ListResulActMouseMove(AltoFilaAct + 2);
    EXPECT_EQ(Filas(f->ListResProf), (QStringList{"     T624 1.", "- Contable", QStringLiteral("- Dise\u00f1ador/a"),
                                                  "- Oficinista", "- Funcionario/a"}));

    // A click fixes the highlight; the pointer over the panel releases it.
    f->ListResulProfMouseUp(AltoFilaProf + 2);
    EXPECT_TRUE(SeleccionFija);
    EXPECT_EQ(Seleccionadas(f->ListResulProf), (QList<int>{1}));
    f->ListResulProfMouseMove(2 * AltoFilaProf + 2);
    EXPECT_EQ(Seleccionadas(f->ListResulProf), (QList<int>{1}));
    EXPECT_EQ(f->LabelTit3->text(), QStringLiteral("- Funcionario/a")) << "unchanged since the last move";
    f->PanelResulMouseMove();
    EXPECT_FALSE(SeleccionFija);
    f->ListResulProfMouseMove(2 * AltoFilaProf + 2);
    EXPECT_EQ(f->LabelTit3->text(), QStringLiteral("- Oficinista"));
    // The background hides both detail lists.
    f->degradeMapa2MouseMove();
    EXPECT_TRUE(f->ListTit->isHidden() && f->ListResProf->isHidden());

    // The headings slide in: the professions' at once, the activities' after 70 ticks.
    const int x1 = f->LabelTit1->x(), x2 = f->LabelActi->x();
    EXPECT_EQ(x1, f->PanelResul->width() / 3);
    EXPECT_EQ(x2, f->PanelResul->width() / 2);
    for (int t = 0; t < 70; ++t)
        f->TimerAyuTimer();
    EXPECT_EQ(f->LabelActi->x(), x2);
    EXPECT_EQ(f->LabelTit1->x(), x1 - 280);
    for (int t = 0; t < 400 && f->TimerAyu->isActive(); ++t)
        f->TimerAyuTimer();
    EXPECT_FALSE(f->TimerAyu->isActive());
    EXPECT_LE(f->LabelActi->x(), 20);

    // Back from the results: the final list again; forward recomputes.
    f->BotFraRetClick();
    EXPECT_TRUE(f->PanelResul->isHidden() && f->BotImp->isHidden());
    EXPECT_TRUE(FaseFinal);
    f->BotFraSigClick();
    EXPECT_TRUE(f->PanelResul->isVisibleTo(f.get()));
    EXPECT_FALSE(RellenarDetalle);
}

TEST_F(VentanaProfe, SinFraseElegidaNoQuedaElResultadoAnterior)
{
    HastaResultados();
    f->ListResulProfMouseMove(AltoFilaProf + 2);
    ASSERT_FALSE(f->ListTit->toPlainText().isEmpty());
    const QStringList profesiones = Filas(f->ListResulProf);
    // A second run whose final list has no chosen phrase: the student is told to choose one, the
    // final list stays as it was and nothing of the results is touched.
    Responder({true, false, true, false});
    f->BotFraSigClick();
    Elegir({0, 2});
    f->BotFraSigClick();
    ASSERT_TRUE(avisos.mensajes().isEmpty());
    f->BotFraSigClick();
    EXPECT_EQ(avisos.mensajes(), QStringList{QStringLiteral("T630")});
    EXPECT_TRUE(FaseFinal);
    EXPECT_TRUE(f->vistas.Es(VistaProfe::Final));
    EXPECT_TRUE(f->PanelResul->isHidden());
    EXPECT_EQ(Filas(f->ListSel), (QStringList{Frase(1), Frase(2)}));
    EXPECT_EQ(Filas(f->ListResulProf), profesiones);

    // A chosen phrase that leads to no profession after one that did.
    Elegir({0});
    f->BotFraSigClick();
    EXPECT_EQ(avisos.mensajes().size(), 1) << "a chosen phrase: no word";
    ASSERT_EQ(f->ListResulProf->count(), 4);
    f->ListResulProfMouseMove(AltoFilaProf + 2);
    f->ListResulActMouseMove(AltoFilaAct + 2);
    ASSERT_GT(f->ListResProf->count(), 0);
    FraseProfesion2[1] = FraseProfesion2[2] = 0;
    Elegir({1});
    f->BotFraSigClick();
    EXPECT_EQ(Filas(f->ListResulProf), QStringList{QString()});
    EXPECT_TRUE(f->ListTit->toPlainText().isEmpty());
    EXPECT_EQ(f->ListResProf->count(), 0);
}

// Through every group without a pick: the final list is empty, and the student is sent back to the
// groups rather than asked for a choice he cannot make.
TEST_F(VentanaProfe, ListaFinalVaciaMandaVolverALosGrupos)
{
    Responder({true, false, true, false});
    f->BotFraSigClick();
    ASSERT_EQ(GrupoActual, 1);
    f->BotFraSigClick();
    ASSERT_TRUE(FaseFinal);
    ASSERT_EQ(f->ListSel->count(), 0);
    f->BotFraSigClick();
    EXPECT_EQ(avisos.mensajes(), QStringList{QStringLiteral("T638")});
    EXPECT_TRUE(f->PanelResul->isHidden());
    // Back in the group, a pick fills the final list, and an unchosen phrase there asks for one.
    f->BotFraRetClick();
    Elegir({0});
    f->BotFraSigClick();
    ASSERT_EQ(f->ListSel->count(), 1);
    f->BotFraSigClick();
    EXPECT_EQ(avisos.mensajes().last(), QStringLiteral("T630"));
}

TEST_F(VentanaProfe, SinActividadPuntuada)
{
    HastaResultados();
    f->ListResulActMouseMove(AltoFilaAct + 2);
    ASSERT_GT(f->ListResProf->count(), 0);
    for (int a = 1; a <= NumActividades; ++a)
        CodigosActividades[a] = std::string_view("ZZZZ");
    f->BotFraSigClick();
    EXPECT_EQ(Filas(f->ListResulAct), QStringList{QString(9, ' ') + "T625"});
    EXPECT_EQ(f->ListResulProf->count(), 4);
    f->ListResulActMouseMove(AltoFilaAct + 2);
    EXPECT_EQ(f->ListResProf->count(), 0) << "nothing left from the run before";
    NombreAlumno = QStringLiteral("Luis");
    Impresora::PrepararPrueba(false);
    f->BotImpClick();
    const QStringList l = Informe(f->ContImpLineas);
    EXPECT_EQ(l.last(), QString(9, ' ') + "T625") << "no best-activity lines";
}

TEST_F(VentanaProfe, InformeImpreso)
{
    HastaResultados();
    // The student's name is asked once.
    AlAbrirseModal([](QWidget *) {
        Form4->EditNombre->setText(QStringLiteral("Ana P\u00e9rez"));
        Form4->ShadowSi->click();
    });
    // The bold marks, before printing uses them up; a cancelled dialog prints nothing.
    Impresora::PrepararPrueba(false);
    NumNegritas = 7;
    f->BotImpClick();
    EXPECT_EQ(NombreAlumno, QStringLiteral("Ana P\u00e9rez"));
    const QStringList esperado = {
        QStringLiteral("Ana P\u00e9rez"),
        "T648",
        "",
        "T124",
        "T644",
        "      - T645",
        "- Contable",
        "          T627:",
        QStringLiteral("    - Grado en Econom\u00eda"),
        "    - Grado en Empresa",
        "          T47:",
        QStringLiteral("    - Administraci\u00f3n y Finanzas"),
        "          T113:",
        QStringLiteral("    - Gesti\u00f3n Administrativa"),
        "- Oficinista",
        "- Funcionario/a",
        "          T627:",
        QStringLiteral("    - Grado en Econom\u00eda"),
        "          T113:",
        QStringLiteral("    - Gesti\u00f3n Administrativa"),
        "          T628:",
        "    - T609",
        "",
        "T642",
        QString(9, ' ') + "T625",
        QStringLiteral("1. Administraci\u00f3n y oficina"),
        QStringLiteral("2. Arte y dise\u00f1o"),
        "",
        "     T624 1.:",
        " - Contable",
        QStringLiteral(" - Dise\u00f1ador/a"),
        " - Oficinista",
        " - Funcionario/a",
    };
    EXPECT_EQ(Informe(f->ContImpLineas), esperado);
    EXPECT_EQ(Negritas(), (QList<int>{1, 4, 6, 14, 15, 23}));
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);

    // Printed: the name is not asked again.
    const QString pdf = dir.ruta(QStringLiteral("informe.pdf"));
    Impresora::PrepararPrueba(true, pdf);
    f->BotImpClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    const QString texto = TextoPdf(pdf);
    for (const QString &l : {QStringLiteral("Ana P\u00e9rez"), QStringLiteral("- Funcionario/a"), QStringLiteral("- T609"),
                             QStringLiteral("1. Administraci\u00f3n y oficina"), QStringLiteral("IES Prueba")})
        EXPECT_TRUE(texto.contains(l)) << l.toStdString();
}

TEST_F(VentanaProfe, InformeCortadoALineasDe65BytesYA1500Lineas)
{
    HastaResultados();
    NombreAlumno = QStringLiteral("Ana");
    NombresProfesiones[1] = std::string(40, 'x');
    for (int g = 1; g <= 2; ++g)
        NombresGrados[g] = QString(58, QChar(0x00e9)).toStdString();
    // A profession with 50 degrees of each kind: the study lines of many professions exceed 1500.
    for (int p = 1; p <= NumProfesiones; ++p) {
        FraseProfesion1[p] = 1;
        GradosPorProfesion[p][0] = 50;
        for (int k = 1; k <= 50; ++k)
            GradosPorProfesion[p][k] = 1 + k % 2;
    }
    Elegir({0});
    f->BotFraSigClick();
    Impresora::PrepararPrueba(false);
    f->BotImpClick();
    EXPECT_EQ(f->ContImpLineas, MaxLineasImpresion);
    // "    - " + 58 two-byte letters: cut at the last whole letter within 65 bytes.
    EXPECT_EQ((*ImpLineas)[8].q(), QStringLiteral("    - ") + QString(29, QChar(0x00e9)));
    EXPECT_LE((*ImpLineas)[8].size(), 65u);
}

TEST_F(VentanaProfe, SalirConLaPregunta)
{
    auto responder = [](bool si, QString *linea2 = nullptr) {
        AlAbrirseModal([=](QWidget *) {
            EXPECT_EQ(Form4->LabelNombre->text(), QStringLiteral("T649"));
            EXPECT_FALSE(Form4->EditNombre->isVisible());
            if (linea2)
                *linea2 = Form4->LabelNombre2->isVisible() ? Form4->LabelNombre2->text() : QString();
            si ? Form4->ShadowSi->click() : Form4->ShadowNo->click();
        });
    };
    HastaResultados();
    f->show();
    QString linea2 = QStringLiteral("?");
    responder(false, &linea2);
    f->BotAcabarClick();
    EXPECT_TRUE(linea2.isEmpty()) << "one line";
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->PanelResul->isVisible());

    // The studies memo: the question with its second line; Yes leaves and clears the panels.
    responder(true, &linea2);
    f->ListTitMouseDown();
    EXPECT_EQ(linea2, QStringLiteral("T650"));
    EXPECT_FALSE(EstudioPulsado);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Form4->LabelNombre2->text().isEmpty());
    for (QWidget *w : {static_cast<QWidget *>(f->PanelResul), static_cast<QWidget *>(f->BotImp),
                       static_cast<QWidget *>(f->ListSel), static_cast<QWidget *>(f->PanelSelTit0),
                       static_cast<QWidget *>(f->ListCues), static_cast<QWidget *>(f->ListResProf)})
        EXPECT_TRUE(w->isHidden());

    // The close request: a No keeps the window open, its timers going on.
    f->show();
    f->TimerAyu->start();
    responder(false);
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->TimerAyu->isActive());
    responder(true);
    f->close();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(VentanaProfe, SalirDesdeLaGuia)
{
    auto guia = std::make_unique<TForm5>();
    Form5 = guia.get();
    DesdeAsistente = true;
    f->BotCuestioClick();
    f->show();
    // No question: back to the guide.
    f->BotAcabarClick();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Form5->isVisible());

    // With the studies memo the question is asked; Yes returns to the guide as well.
    Form5->hide();
    HastaResultados();
    f->show();
    AlAbrirseModal([](QWidget *) { Form4->ShadowSi->click(); });
    f->ListTitMouseDown();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_TRUE(DesdeAsistente);
    Form5 = nullptr;
}

// On a low screen the window scrolls as one: the phrase panel unrolls to its own place, over the
// list and above the arrows, wherever the student had scrolled, and comes into view; the arrows and
// "Salir" stand where they stand at the top, also after the student left scrolled and came back.
TEST_F(VentanaProfe, PanelDeFrasesYFlechasEnSuSitioConLaVentanaDesplazada)
{
    f.reset();
    AltoPantalla = 600;
    f = std::make_unique<Tprofe>();
    profe = f.get();
    ASSERT_TRUE(VentanaDesplazable(f.get()));
    f->show();
    auto terminarFrase = [&] {
        for (int i = 0; i < 200 && f->TimerFrase->isActive(); ++i)
            f->TimerFraseTimer();
    };
    const struct {
        const char *nombre;
        std::function<void()> paso;
    } casos[] = {
        {"a No", [&] { f->BotCuestioClick(); f->botSiClick(); terminarFrase(); f->BotNoClick(); terminarFrase(); }},
        {"a Yes half unrolled",
         [&] {
             f->BotCuestioClick();
             f->botSiClick();
             terminarFrase();
             f->botSiClick();
             for (int i = 0; i < 5; ++i)
                 f->TimerFraseTimer();
         }},
        {"left scrolled and opened again",
         [&] {
             f->hide();
             MostrarAlPrincipio(f.get());
             f->BotCuestioClick();
             terminarFrase();
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = pantalla_pequena::LugaresArribaYAbajo(f.get(), c.paso, {f->PanelFrase, f->BotFraSig, f->BotAcabar});
        EXPECT_EQ(r.arriba, r.abajo);
        EXPECT_TRUE(r.aLaVista[0]) << "the phrase panel's place shows";
    }
    // Unrolled whole, its top is the panel's own.
    EXPECT_EQ(f->PanelFrase->y(), TopPanelFrase);
    AltoPantalla = 768;
}
