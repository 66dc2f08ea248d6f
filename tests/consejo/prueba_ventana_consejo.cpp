// The advice test window: creation, tests and ticks, rankings, details, mean, balloon and ways out.
#include "pintado_prueba.h"
#include "ventana_consejo_prueba.h"

#include "boton_degradado.h"
#include "pantalla_pequena.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <optional>
#include <utility>

using namespace consejo_prueba;

namespace {

QStringList Marcados(const ListaMarcas *l)
{
    // Ticked rows are listed by 1-based number, as the student counts them: ticking row index 2
    // gives {"3"}.
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (l->Marcado(i))
            r << QString::number(i + 1);
    return r;
}

// A double click as the platform sends it: press, release, double click, release; the second
// click may land elsewhere (quick clicks on two rows).
void DobleClic(QWidget *w, QPoint p, std::optional<QPoint> segundo = std::nullopt)
{
    // With no second point given, both clicks land on the same spot.
    const QPoint q = segundo.value_or(p);
    // The second press arrives only as MouseButtonDblClick, never as a plain press, which is the
    // case the list's handlers must get right.
    const std::pair<QEvent::Type, QPoint> pasos[] = {{QEvent::MouseButtonPress, p},
                                                     {QEvent::MouseButtonRelease, p},
                                                     {QEvent::MouseButtonDblClick, q},
                                                     {QEvent::MouseButtonRelease, q}};
    for (const auto &[t, punto] : pasos) {
        // The left button is reported as held on press and double click, and as released on the
        // two releases.
        const Qt::MouseButtons botones = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // Local and global positions are both derived from the same point, so a widget that maps
        // either one sees the same place.
        QMouseEvent e(t, QPointF(punto), w->mapToGlobal(QPointF(punto)), Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

QRect CajaDe(ListaMarcas *l, int fila)
{
    // The option is built the way the list paints a checkable row, so the style returns the box
    // where it is drawn and a click at its centre hits the box rather than the text.
    QStyleOptionViewItem o;
    o.initFrom(l);
    o.rect = l->visualItemRect(l->item(fila));
    // The check indicator and the text are both declared so the style places the box beside text,
    // as in the painted row.
    o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    o.text = l->item(fila)->text();
    return l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, l);
}

} // namespace

TEST_F(VentanaConsejo, Creacion)
{
    // Each text is the bare key of the interface's strings, so the test checks which key each
    // control uses.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("T338  IES Prueba"));
    EXPECT_EQ(f->Menucua->text(), QStringLiteral("T301"));
    EXPECT_EQ(f->MenuGus->text(), QStringLiteral("T302"));
    EXPECT_EQ(f->MenuMedia->text(), QStringLiteral("T303"));
    EXPECT_EQ(f->MenuRetroCon->text(), QStringLiteral("T82"));
    EXPECT_EQ(f->acabarCua->text(), QStringLiteral("T511"));
    EXPECT_EQ(f->revisa->text(), QStringLiteral("T328"));
    EXPECT_EQ(f->VerResul->text(), QStringLiteral("T287"));
    EXPECT_EQ(f->ImpResul->text(), QStringLiteral("T36")) << "the interface's word for printing";
    EXPECT_EQ(f->LabelAviso->text(), QStringLiteral("T747"));
    // At creation every control of the test screens is hidden; they appear only when a screen asks
    // for them.
    for (QWidget *w : std::initializer_list<QWidget *>{f->revisa, f->VerResul, f->acabarCua, f->ImpResul, f->grabar,
                                                       f->ListResul, f->ListCua, f->Listint, f->ListCarreras,
                                                       f->PanelResCon, f->LabelAviso, f->payuda})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // Only the four menu buttons are up, each 30 pixels high.
    for (BotonDegradado *b : {f->Menucua, f->MenuGus, f->MenuMedia, f->MenuRetroCon}) {
        EXPECT_FALSE(b->isHidden());
        EXPECT_EQ(b->height(), 30);
    }
    // The lists of the test folder were read with width 60.
    EXPECT_GE(NumCualidades, 3);
    // The balloon timer ticks every 200 ms but stays stopped until a balloon is started.
    EXPECT_EQ(f->TimerAyuda->interval(), 200);
    EXPECT_FALSE(f->TimerAyuda->isActive());
    // House style: lists, check lists and grid 11 points; labels and buttons 10.
    for (QWidget *w : std::initializer_list<QWidget *>{f->ListCua, f->Listint, f->ListResul, f->ListCarreras})
        EXPECT_EQ(PuntosDeFuente(w->font()), 11);
    EXPECT_EQ(PuntosDeFuente(f->VerResul->font()), 10);
    EXPECT_EQ(f->VerResul->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(f->ListResul->columnWidth(0), 360);
    EXPECT_EQ(f->ListResul->columnWidth(1), 60);
    EXPECT_EQ(f->ListResul->verticalHeader()->defaultSectionSize(), 32);
    // The school's line: navy over its white shadow, 2 pixels apart.
    EXPECT_EQ(f->labelCentro->text(), QStringLiteral("IES Prueba - 2018/19"));
    EXPECT_EQ(f->labelCentro1->text(), f->labelCentro->text());
    EXPECT_EQ(ColorTextoDe(f->labelCentro), ColoresTema.ColorAzulMarino);
    EXPECT_EQ(ColorTextoDe(f->labelCentro1), QColor(Qt::white));
    // The white shadow label sits 2 pixels to the right of the navy line and 2 pixels below it.
    EXPECT_EQ(f->labelCentro1->pos() - f->labelCentro->pos(), QPoint(2, 2));
    EXPECT_EQ(PuntosDeFuente(f->labelCentro->font()), 15);
    EXPECT_EQ(ColorFondoDe(f->PanelMenuCon), ColoresTema.ColorResalte);
    EXPECT_EQ(ColorFondoDe(f->PanelResCon), ColoresTema.ColorVerde);
    EXPECT_EQ(f->ListCarreras->palette().color(QPalette::Base), ColoresTema.ColorResalte3);
    EXPECT_EQ(f->ListResul->palette().color(QPalette::Base), ColoresTema.ColorFondo);
}

TEST_F(VentanaConsejo, EmpezarUnTest)
{
    f->show();
    f->MenucuaClick();
    EXPECT_TRUE(ModoCualidades);
    EXPECT_FALSE(ModoIntereses);
    EXPECT_TRUE(CualidadesPreparadas);
    // A started test marks its menu button with this colour and italics.
    EXPECT_EQ(f->Menucua->ColorTexto(), ColorDesdeBGR(0x00800080));
    EXPECT_TRUE(f->Menucua->font().italic());
    for (QWidget *w : std::initializer_list<QWidget *>{f->MenuGus, f->MenuMedia, f->MenuRetroCon, f->revisa,
                                                       f->ListResul, f->PanelResCon, f->Listint})
        EXPECT_FALSE(Mostrado(w));
    EXPECT_TRUE(Mostrado(f->VerResul));
    EXPECT_TRUE(Mostrado(f->ListCua));
    // The test folder's qualities list gives 10 rows; row 0 shows Cualidades[1], so the widget is
    // 0-based over a 1-based table.
    ASSERT_EQ(f->ListCua->count(), 10);
    EXPECT_EQ(f->ListCua->item(0)->text(), Cualidades[1].q());
    EXPECT_TRUE(Marcados(f->ListCua).isEmpty());
    // The balloon of code 4 starts typing.
    EXPECT_TRUE(f->TimerAyuda->isActive());
    EXPECT_TRUE(Mostrado(f->payuda));
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T355"));

    // A prepared list keeps its ticks when the test starts again.
    f->ListCua->item(2)->setCheckState(Qt::Checked);
    f->VerResulClick();
    f->acabarCuaClick();
    // The list is already prepared, so reopening the test does not rebuild it and the tick
    // survives.
    f->MenucuaClick();
    EXPECT_EQ(Marcados(f->ListCua), QStringList{QStringLiteral("3")});
    f->VerResulClick();
    f->acabarCuaClick();
    f->MenuGusClick();
    EXPECT_TRUE(ModoIntereses);
    EXPECT_FALSE(Mostrado(f->ListCua));
    EXPECT_TRUE(Mostrado(f->Listint));
    // The interests list of the test folder has 6 rows, and the balloon switches to the interests'
    // first line.
    EXPECT_EQ(f->Listint->count(), 6);
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T356"));
}

TEST_F(VentanaConsejo, MarcasConEventosReales)
{
    f->show();
    f->MenucuaClick();
    ListaMarcas *l = f->ListCua;
    // Real events sent through QTest run the list's own press, click and key handling, not just
    // its slots.
    const QRect fila2 = l->visualItemRect(l->item(2));
    // A click on the row's text ticks it, a second one unticks it.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(fila2.left() + 120, fila2.center().y()));
    EXPECT_EQ(Marcados(l), QStringList{QStringLiteral("3")});
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(fila2.left() + 120, fila2.center().y()));
    EXPECT_TRUE(Marcados(l).isEmpty());
    // A click on the box is toggled once, not twice.
    const QRect caja = CajaDe(l, 4);
    ASSERT_TRUE(caja.isValid());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, caja.center());
    EXPECT_EQ(Marcados(l), QStringList{QStringLiteral("5")});
    // A press on the box toggles it and sets a flag so the click handler skips its own toggle;
    // after the click the flag must be cleared again.
    EXPECT_FALSE(ClicCasilla) << "the box's click used its flag";
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, caja.center());
    EXPECT_TRUE(Marcados(l).isEmpty());
    // Moving with the keyboard changes no tick; the next click ticks as usual.
    const int actual = l->currentRow();
    // Moving with the arrow key makes the list report a click, which the key flag tells the
    // handler to ignore.
    QTest::keyClick(l, Qt::Key_Down);
    EXPECT_EQ(l->currentRow(), actual + 1);
    EXPECT_TRUE(Marcados(l).isEmpty()) << "the click the key reports is ignored";
    EXPECT_FALSE(TeclaLista);
    const QRect fila7 = l->visualItemRect(l->item(7));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(fila7.left() + 120, fila7.center().y()));
    EXPECT_EQ(Marcados(l), QStringList{QStringLiteral("8")});
    // Space changes the current row's tick once.
    QTest::keyClick(l, Qt::Key_Space);
    EXPECT_TRUE(Marcados(l).isEmpty()) << "space on the ticked row 8 unticks it";
    QTest::keyClick(l, Qt::Key_Space);
    EXPECT_EQ(Marcados(l), QStringList{QStringLiteral("8")});
    EXPECT_FALSE(TeclaLista || ClicCasilla) << "no flag is left for a later click";
}

TEST_F(VentanaConsejo, ClicsRapidosYDoblesClics)
{
    f->show();
    f->MenucuaClick();
    ListaMarcas *l = f->ListCua;
    // The point 120 pixels into the row, the same text spot used in the test above.
    auto texto = [l](int fila) {
        const QRect r = l->visualItemRect(l->item(fila));
        return QPoint(r.left() + 120, r.center().y());
    };
    // Two quick clicks on two rows, which the platform reports as a double click: two ticks.
    DobleClic(l->viewport(), texto(1), texto(3));
    EXPECT_EQ(Marcados(l), (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
    // A double click on one row's text changes its tick once.
    DobleClic(l->viewport(), texto(5));
    EXPECT_EQ(Marcados(l), (QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6")}));
    // A double click on a box changes its tick once too, and leaves no flag behind.
    const QPoint caja = CajaDe(l, 7).center();
    l->setCurrentRow(7);
    DobleClic(l->viewport(), caja);
    EXPECT_EQ(Marcados(l).size(), 4);
    EXPECT_TRUE(l->Marcado(7));
    EXPECT_FALSE(TeclaLista || ClicCasilla);
    // A plain click after the double click must find no flag left and tick row index 8.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, texto(8));
    EXPECT_TRUE(l->Marcado(8)) << "the next click ticks as usual";
}

// A double click on "see the results" shows the ranking: its second click lands on the back button
// that takes the place of the first, and must not take the student back to the list at once; the
// same the other way.
TEST_F(VentanaConsejo, DobleClicEnVerResultadosYEnVolver)
{
    f->show();
    // Qualities 1 and 2 are ticked, so the ranking has something to show.
    Test(true, {1, 2});
    const auto dobleClic = [this](QPushButton *primero) {
        // The first button's centre in the panel's coordinates, used after the first click to find
        // what now sits there.
        const QPoint enPanel = primero->geometry().center();
        const QPoint p = primero->rect().center();
        // The first press and release go to the first button; that click swaps the screen and the
        // button under the pointer.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, QPointF(p), primero->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(primero, &e);
        }
        // The second click goes to what is under the pointer now.
        QWidget *debajo = f->PanelListCon->childAt(enPanel);
        // The button that replaced the first one must be under the same point, or the second half
        // has nowhere to go.
        ASSERT_NE(debajo, nullptr);
        for (QEvent::Type t : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, QPointF(p), debajo->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          t == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(debajo, &e);
        }
    };
    // The first click shows the ranking and puts revisa where VerResul was; the double click then
    // falls on revisa and must not go back.
    dobleClic(f->VerResul);
    ASSERT_FALSE(f->revisa->isHidden()) << "the back button took the place of the results button";
    EXPECT_FALSE(f->ListResul->isHidden()) << "the ranking stays on the screen";
    EXPECT_TRUE(f->ListCua->isHidden());
    // The same the other way: revisa's click brings back the list and VerResul, whose double click
    // must not open the ranking.
    dobleClic(f->revisa);
    EXPECT_FALSE(f->VerResul->isHidden());
    EXPECT_FALSE(f->ListCua->isHidden()) << "the check list stays on the screen";
    EXPECT_TRUE(f->ListResul->isHidden());
    // Single clicks act as before.
    f->VerResul->click();
    EXPECT_FALSE(f->ListResul->isHidden());
}

TEST_F(VentanaConsejo, ReglasDeLasBanderas)
{
    f->MenucuaClick();
    // Row index 1 is current, so the handler called directly acts on that row.
    f->ListCua->setCurrentRow(1);
    struct Caso {
        bool tecla, casilla, cambia;
    } casos[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const auto &c : casos) {
        TeclaLista = c.tecla;
        ClicCasilla = c.casilla;
        const bool antes = f->ListCua->Marcado(1);
        // The handler is called directly, with the flags set by hand for each case.
        f->ListCuaClick();
        EXPECT_EQ(f->ListCua->Marcado(1) != antes, c.cambia) << c.tecla << c.casilla;
        EXPECT_FALSE(TeclaLista && !c.casilla && c.tecla) << "the key's flag is used first";
        // With both flags set, one click clears only the key's flag, so the box flag still
        // swallows the next click.
        EXPECT_EQ(ClicCasilla, c.tecla && c.casilla) << "with both set, one click clears the key's flag only";
        // The flags are cleared between cases so none leaks into the next.
        TeclaLista = ClicCasilla = false;
    }
}

TEST_F(VentanaConsejo, RankingDeCualidades)
{
    f->show();
    // Quality 6 brings in itineraries 5 and 4 as well, so they rank right after 6, and the rest
    // keep itinerary order.
    Test(true, {6});
    f->VerResulClick();
    EXPECT_EQ(Ranking(), (std::vector<int>{6, 5, 4, 1, 2, 3, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(MarcasCualidades[6]);
    EXPECT_FALSE(MarcasCualidades[5]);
    // 10 × 4.01 / 5 = 8.02, shown in the grid as " 8.0".
    EXPECT_DOUBLE_EQ(ResultadoCualidades[6], 10 * 4.01 / 5);
    // An unticked itinerary keeps only its small share: 10 × 0.01 / 2 = 0.05.
    EXPECT_DOUBLE_EQ(ResultadoCualidades[1], 10 * 0.01 / 2);
    EXPECT_EQ(f->PanelResCon->text(), QStringLiteral("T286    T279"));
    EXPECT_TRUE(Mostrado(f->PanelResCon));
    EXPECT_TRUE(Mostrado(f->ListResul));
    EXPECT_TRUE(Mostrado(f->revisa));
    EXPECT_TRUE(Mostrado(f->acabarCua));
    EXPECT_FALSE(Mostrado(f->VerResul));
    EXPECT_FALSE(Mostrado(f->ListCua));
    ASSERT_EQ(f->ListResul->rowCount(), 12);
    // Names fill a 53-character column, and the index follows in a field of 4.
    EXPECT_EQ(Rejilla(0)[0], QStringLiteral("Itinerario 6").leftJustified(53));
    EXPECT_EQ(Rejilla(1)[0], QStringLiteral(" 8.0"));
    // The accented name keeps 53 characters and its whole index.
    EXPECT_EQ(Rejilla(0)[2], QStringLiteral("Diseño 4").leftJustified(53));
    EXPECT_EQ(Rejilla(1)[2], UnDecimalAncho4(ResultadoCualidades[4]));
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T364"));

    // revisa goes back to the ticks.
    f->revisaClick();
    EXPECT_TRUE(Mostrado(f->ListCua));
    EXPECT_TRUE(Mostrado(f->VerResul));
    for (QWidget *w : std::initializer_list<QWidget *>{f->revisa, f->PanelResCon, f->acabarCua, f->ListResul})
        EXPECT_FALSE(Mostrado(w));
    EXPECT_EQ(Marcados(f->ListCua), QStringList{QStringLiteral("6")});
}

TEST_F(VentanaConsejo, IconosDeLaRejilla)
{
    f->show();
    Test(false, {});
    f->VerResulClick();
    // Nothing ticked: every index reads the same and the rows keep the itinerary order.
    EXPECT_EQ(Ranking(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // With nothing ticked each interests index is 10 × 0.01 / 1 = 0.1.
    for (const QString &s : Rejilla(1))
        EXPECT_EQ(s, QStringLiteral(" 0.1"));
    // Pending layout and paint events are run so the grab shows the finished grid.
    QApplication::processEvents();
    const QImage img = f->ListResul->viewport()->grab().toImage();
    // Icon numbers by itinerary, slot 0 unused; with the ranking in itinerary order, row fila
    // shows itinerary fila + 1.
    const int iconos[13] = {0, 9, 23, 20, 36, 16, 1, 31, 27, 12, 13, 29, 25};
    for (int fila = 0; fila < 12; ++fila) {
        const QRect r = f->ListResul->visualRect(f->ListResul->model()->index(fila, 0));
        // Rows below the viewport are not in the grabbed image, so the check stops at the first of
        // them.
        if (r.bottom() >= img.height())
            break;
        // (15, 15) falls inside the icon; (32, 2) lies beside it and must show the cell's
        // background, not a gap.
        EXPECT_EQ(img.pixelColor(r.left() + 15, r.top() + 15), ColorIcono(iconos[fila + 1])) << "row " << fila;
        EXPECT_EQ(img.pixelColor(r.left() + 32, r.top() + 2), ColoresTema.ColorFondo) << "the cell is filled";
    }
    // Numbers outside 1..12 have no icon.
    EXPECT_EQ(IconoItinerario(0), -1);
    EXPECT_EQ(IconoItinerario(13), -1);
}

TEST_F(VentanaConsejo, AvisoAlPasarPorLaRejilla)
{
    f->show();
    Test(true, {1});
    f->VerResulClick();
    // The move sent to the grid's viewport is what the grid's own hover handling receives.
    QMouseEvent mover(QEvent::MouseMove, QPointF(50, 70), QPointF(50, 70), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f->ListResul->viewport(), &mover);
    EXPECT_TRUE(Mostrado(f->LabelAviso));
    // The notice sits 80 pixels below the pointer's y inside the grid: 70 + 80.
    EXPECT_EQ(f->LabelAviso->y(), f->ListResul->y() + 70 + 80);
    // Moving over the panel around the list hides the notice.
    f->PanelListConMouseMove();
    EXPECT_FALSE(Mostrado(f->LabelAviso));
    // The same rule with y 10 gives ListResul's y + 90.
    f->ListResulMouseMove(10);
    EXPECT_EQ(f->LabelAviso->y(), f->ListResul->y() + 90);
    // Moving over the background gradient hides it as well.
    f->degradeconMouseMove();
    EXPECT_FALSE(Mostrado(f->LabelAviso));
}

TEST_F(VentanaConsejo, DetalleDeUnItinerario)
{
    // The width sets the padding of the blank line and the headings.
    AnchoLista = 60;
    // Itinerary 11 lists degrees 1 and 2 under the degrees' heading, then the three lines on where
    // else to look, then the titles' heading and the line about its few titles.
    const QStringList once = TFormCon::DetalleItinerario(11);
    EXPECT_EQ(once, (QStringList{NombresItinerarios[11].q(), QString(60, QLatin1Char(' ')),
                                 QStringLiteral("T327").leftJustified(60), NombresGrados[1].q(), NombresGrados[2].q(),
                                 QString(), QStringLiteral("T387"), QStringLiteral("T388"), QStringLiteral("T389"),
                                 QString(), QStringLiteral("T326").leftJustified(60), QStringLiteral("T386")}))
        << "where else to look, then the titles' heading before the line about how few they are";
    // A title whose row holds the itinerary twice is listed twice.
    const QStringList dos = TFormCon::DetalleItinerario(2);
    EXPECT_EQ(dos, (QStringList{NombresItinerarios[2].q(), QString(60, QLatin1Char(' ')),
                                QStringLiteral("T327").leftJustified(60), NombresGrados[1].q(), QString(),
                                QStringLiteral("T326").leftJustified(60), TitulosGS[1].q(), TitulosGS[1].q(),
                                TitulosGS[2].q()}));
}

TEST_F(VentanaConsejo, DobleClicAbreElDetalle)
{
    f->show();
    // Ticking quality 2 makes itinerary 2 the first row, which the detail check relies on.
    Test(true, {2});
    f->VerResulClick();
    ASSERT_EQ(IndiceFilaConsejo[1], 2);
    QApplication::processEvents();
    // A double click with no row does nothing.
    f->ListResul->setCurrentIndex(QModelIndex());
    f->ListResulClick();
    EXPECT_TRUE(Mostrado(f->ListResul));
    EXPECT_FALSE(Mostrado(f->ListCarreras));
    EXPECT_TRUE(LineasDetalleConsejo.isEmpty());
    const QRect primera = f->ListResul->visualRect(f->ListResul->model()->index(0, 0));
    // A real double click on the first row opens the detail of the itinerary in that row.
    DobleClic(f->ListResul->viewport(), primera.center());
    EXPECT_TRUE(Mostrado(f->ListCarreras));
    EXPECT_FALSE(Mostrado(f->ListResul));
    EXPECT_FALSE(Mostrado(f->VerResul));
    EXPECT_EQ(Filas(f->ListCarreras), TFormCon::DetalleItinerario(2));
    // acabarCua first closes the detail, then ends the test.
    f->acabarCuaClick();
    EXPECT_FALSE(Mostrado(f->ListCarreras));
    EXPECT_TRUE(Mostrado(f->ListResul));
    // A click with a current cell opens the detail again, and ListCarrerasClick closes it back to
    // the ranking.
    f->ListResul->setCurrentCell(0, 0);
    f->ListResulClick();
    f->ListCarrerasClick();
    EXPECT_FALSE(Mostrado(f->ListCarreras));
    EXPECT_TRUE(Mostrado(f->ListResul));
    // The second acabarCua leaves the ranking for the menu, and every control of the test screen
    // goes.
    f->acabarCuaClick();
    for (QWidget *w : std::initializer_list<QWidget *>{f->revisa, f->VerResul, f->ListResul, f->PanelResCon,
                                                       f->acabarCua, f->ListCarreras, f->ImpResul, f->grabar})
        EXPECT_FALSE(Mostrado(w));
    for (QWidget *w : std::initializer_list<QWidget *>{f->Menucua, f->MenuGus, f->MenuMedia, f->MenuRetroCon})
        EXPECT_TRUE(Mostrado(w));
    EXPECT_TRUE(MarcasCualidades[2]) << "the ticks and results stay";
}

TEST_F(VentanaConsejo, Media)
{
    f->show();
    // Without both tests prepared: balloon 18 and nothing else.
    Test(true, {1});
    f->VerResulClick();
    f->acabarCuaClick();
    f->MenuMediaClick();
    EXPECT_EQ(LineasAyuda[3].q(), QStringLiteral("T415"));
    EXPECT_TRUE(LineasAyuda[1].vacia());
    EXPECT_FALSE(Mostrado(f->ListResul));
    EXPECT_TRUE(Mostrado(f->MenuRetroCon));

    // The interests opened but never computed count 0.
    f->MenuGusClick();
    // The interests are computed once here, so the list is opened and prepared.
    f->VerResulClick();  // computes the interests once, nothing ticked
    // Their results are wiped, so the mean sees an interests test that was opened but has no
    // results.
    ResultadoIntereses.limpiar();
    f->acabarCuaClick();
    f->MenuMediaClick();
    // Quality 1 ticked: itinerary 1 (row 1, 41) gets 10 x 1.01 / 2 = 5.05, every other 10 x 0.01 / 2
    // = 0.05; the interests count 0. Means: 2.525 and 0.025.
    EXPECT_EQ(Ranking(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // 2.525 shows as " 2.5"; 0.025 as " 0.0".
    EXPECT_EQ(LineasMedia[1].q(), QStringLiteral("Itinerario 1").leftJustified(53) + QStringLiteral(" 2.5"));
    EXPECT_EQ(LineasMedia[4].q(), QStringLiteral("Diseño 4").leftJustified(53) + QStringLiteral(" 0.0"));
    for (int i = 2; i <= 12; ++i)
        EXPECT_TRUE(LineasMedia[i].q().endsWith(QStringLiteral(" 0.0"))) << i;
    EXPECT_EQ(f->PanelResCon->text(), QStringLiteral("T288"));
    EXPECT_EQ(f->grabar->text(), QStringLiteral("T330"));
    for (QWidget *w : std::initializer_list<QWidget *>{f->MenuMedia, f->acabarCua, f->ImpResul, f->grabar,
                                                       f->ListResul, f->PanelResCon})
        EXPECT_TRUE(Mostrado(w));
    for (QWidget *w : std::initializer_list<QWidget *>{f->Menucua, f->MenuGus, f->MenuRetroCon, f->revisa})
        EXPECT_FALSE(Mostrado(w));
    // The mean's menu button is marked in italics like a started test.
    EXPECT_TRUE(f->MenuMedia->font().italic());
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T378"));
    EXPECT_TRUE(LineasAyuda[8].vacia());
    // The grid's name column holds the first 53 characters, that is the name without its index.
    EXPECT_EQ(Rejilla(0)[0], LineasMedia[1].q().left(53));
}

TEST_F(VentanaConsejo, MediaDeLosDosTests)
{
    f->show();
    // Qualities 6 (bringing in 5 and 4): itinerary 6 gets 10 x (0.01 + 1 + 3) / (2 + 3) = 8.02,
    // itinerary 5 10 x (0.01 + 1 + 2) / (2 + 2) = 7.525, itinerary 4 10 x 1.01 / 2 = 5.05, the rest
    // 0.05. Interest 2 is asked by itineraries 1 and 7 (i % 6 + 1 = 2): 10 x 1.01 / 1 = 10.1, the
    // rest 0.1.
    MediaDeCualidad6EInteres2();
    // Means: 1 and 7 5.075 (equal: itinerary order), 6 4.06, 5 3.8125, 4 2.575, the rest 0.075.
    EXPECT_EQ(Ranking(), (std::vector<int>{1, 7, 6, 5, 4, 2, 3, 8, 9, 10, 11, 12}));
    // Rounded to one decimal: 5.075 gives " 5.1", 4.06 gives " 4.1", 3.8125 gives " 3.8", 2.575
    // gives " 2.6"; rows 6 to 12 take the default " 0.1" for 0.075.
    const QStringList indices = {QStringLiteral(" 5.1"), QStringLiteral(" 5.1"), QStringLiteral(" 4.1"),
                                 QStringLiteral(" 3.8"), QStringLiteral(" 2.6")};
    for (int r = 1; r <= 12; ++r) {
        const int t = IndiceFilaConsejo[r];
        // In the fixture itinerary 4 is named "Diseño 4" and the others "Itinerario n".
        const QString nombre = t == 4 ? QStringLiteral("Diseño 4") : QStringLiteral("Itinerario %1").arg(t);
        EXPECT_EQ(LineasMedia[r].q(), nombre.leftJustified(53) + indices.value(r - 1, QStringLiteral(" 0.1"))) << r;
    }
    EXPECT_EQ(Rejilla(1).mid(0, 5), indices);
}

// Each screen shows only its own controls; back at the menu the balloon of the step before is put
// away, while a refused mean still explains itself over the menu; a restart opens at the menu.
TEST_F(VentanaConsejo, CadaPantallaSusControlesYElMenuSinGloboAnterior)
{
    f->show();
    // Checks the current screen, that no control of another screen is up, that this screen's own
    // controls show, and that the grid notice is gone.
    auto pantalla = [&](VistaCon v, std::initializer_list<QWidget *> propios, const char *que) {
        SCOPED_TRACE(que);
        EXPECT_TRUE(f->vistas.Es(v));
        EXPECT_TRUE(f->vistas.Ajenos().empty());
        for (QWidget *w : propios)
            EXPECT_TRUE(Mostrado(w)) << w->objectName().toStdString() << w->metaObject()->className();
        EXPECT_FALSE(Mostrado(f->LabelAviso));
    };
    // The casts give the braced list one element type, so auto deduces an initializer_list of
    // QWidget pointers.
    const auto menu = {static_cast<QWidget *>(f->Menucua), static_cast<QWidget *>(f->MenuGus),
                       static_cast<QWidget *>(f->MenuMedia), static_cast<QWidget *>(f->MenuRetroCon)};
    pantalla(VistaCon::Menu, menu, "menu");
    Test(true, {2});
    pantalla(VistaCon::TestCua, {f->Menucua, f->ListCua, f->VerResul}, "qualities");
    f->VerResulClick();
    pantalla(VistaCon::RankingCua, {f->ListResul, f->PanelResCon, f->revisa, f->acabarCua}, "ranking");
    // The notice is put up on purpose so the next screen is seen to take it away.
    f->ListResulMouseMove(10);
    ASSERT_TRUE(Mostrado(f->LabelAviso));
    f->ListResul->setCurrentCell(0, 0);
    f->ListResulClick();
    pantalla(VistaCon::DetalleCua, {f->ListCarreras, f->revisa, f->acabarCua}, "detail");
    f->ListCarrerasClick();
    pantalla(VistaCon::RankingCua, {f->ListResul}, "detail closed");
    f->revisaClick();
    pantalla(VistaCon::TestCua, {f->ListCua}, "back to the ticks");
    f->VerResulClick();
    // A balloon is up before leaving, so the menu check below means the menu put it away.
    ASSERT_TRUE(Mostrado(f->payuda));
    f->acabarCuaClick();
    pantalla(VistaCon::Menu, menu, "menu after a ranking");
    EXPECT_FALSE(Mostrado(f->payuda)) << "no balloon of the ranking over the menu";
    // Only the qualities test is done, so the mean is refused: the menu stays and balloon 18
    // explains why.
    f->MenuMediaClick();
    pantalla(VistaCon::Menu, menu, "mean refused");
    EXPECT_TRUE(Mostrado(f->payuda));
    EXPECT_EQ(LineasAyuda[3].q(), QStringLiteral("T415"));
    Test(false, {1});
    pantalla(VistaCon::TestInt, {f->MenuGus, f->Listint, f->VerResul}, "interests");
    f->VerResulClick();
    pantalla(VistaCon::RankingInt, {f->MenuGus, f->ListResul}, "interests ranking");
    f->acabarCuaClick();
    f->MenuMediaClick();
    pantalla(VistaCon::Media, {f->MenuMedia, f->ListResul, f->acabarCua, f->ImpResul, f->grabar}, "mean");
    // Row 1 is opened so the mean's detail is reached by a click.
    f->ListResul->setCurrentCell(1, 0);
    f->ListResulClick();
    pantalla(VistaCon::DetalleMedia, {f->ListCarreras, f->ImpResul, f->grabar}, "mean detail");
    f->acabarCuaClick();
    pantalla(VistaCon::Media, {f->ListResul}, "mean detail closed");

    // Shown again in the middle of a test and started afresh: the menu, nothing of the test.
    f->MenucuaClick();
    f->hide();
    // Answering yes to starting again when shown.
    ResponderForm4({{std::nullopt, true}});
    f->show();
    EXPECT_TRUE(EsperarTrasPintar(f));
    pantalla(VistaCon::Menu, menu, "restart");
    EXPECT_FALSE(Mostrado(f->ListCua));
}

// A school name of 50 characters, the most the settings hold, shows whole on every screen: nothing
// of the window covers the school's line or its shadow.
TEST_F(VentanaConsejo, NombreLargoDelCentroEnteroEnCadaPantalla)
{
    const QString linea = QStringLiteral("IES Nuestra Señora de la Consolación de Guadaíra") + QStringLiteral(" 2") +
                          QStringLiteral(" - 2018/19");
    // The school name is 50 characters; " - 2018/19" makes up the other 10.
    ASSERT_EQ(linea.size() - 10, 50);
    for (QLabel *l : {f->labelCentro, f->labelCentro1})
        l->setText(linea);
    f->show();
    const auto entero = [&](const char *que) {
        SCOPED_TRACE(que);
        for (QLabel *l : {f->labelCentro, f->labelCentro1}) {
            const QFontMetrics fm(l->font());
            // Where the line is drawn: its size from the font, placed in the label's contents by
            // its alignment, then moved into window coordinates by the label's position.
            const QRect texto =
                QStyle::alignedRect(l->layoutDirection(), l->alignment(), fm.size(0, l->text()), l->contentsRect())
                    .translated(l->pos());
            EXPECT_TRUE(l->geometry().contains(texto)) << "the line fits its label";
            // Only the window's direct children are compared; the two labels, hidden widgets and
            // degradecon are skipped.
            for (QWidget *w : f->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (w == f->labelCentro || w == f->labelCentro1 || !w->isVisible() || w == f->degradecon)
                    continue;
                // Only what is stacked above the label can hide it.
                const auto hijos = f->children();
                // Siblings earlier in children() are stacked below the label, so they cannot cover
                // it.
                if (hijos.indexOf(w) < hijos.indexOf(l))
                    continue;
                EXPECT_FALSE(w->geometry().intersects(texto))
                    << w->objectName().toStdString() << " " << w->metaObject()->className() << " covers the school";
            }
        }
    };
    entero("menu");
    // The check runs again on the qualities, ranking, detail and mean screens.
    Test(true, {2});
    entero("qualities");
    f->VerResulClick();
    entero("ranking");
    f->ListResul->setCurrentCell(0, 0);
    f->ListResulClick();
    entero("detail");
    f->ListCarrerasClick();
    f->acabarCuaClick();
    Test(false, {1});
    f->VerResulClick();
    f->acabarCuaClick();
    f->MenuMediaClick();
    entero("mean");
}

TEST_F(VentanaConsejo, GloboPorCodigos)
{
    struct Caso {
        int codigo;
        QStringList lineas;
    } casos[] = {
        {4, {"T355", "T357", "T358", "T359", "T360", "T361", "T362", "T363"}},
        {5, {"T356", "T357", "T358", "T359", "T360", "T361", "T362", "T363"}},
        {6, {"T364", "T365", "T366", "T367", "T368", "T369", "T370", "T371"}},
        {8, {"T378", "T379", "T380", "T381", "T382", "T383", "T384", ""}},
        {17, {"", "T410", "T411", "T412", "T413", "", "", ""}},
        {18, {"", "", "T415", "T416", "T417", "", "", ""}},
        {19, {"T22", "T23", "T24", "T25", "T26", "T27", "T28", ""}},
    };
    for (const auto &c : casos) {
        // Each code fills all eight balloon lines; a code's unused lines come out empty.
        f->SeleccionarAyudaConsejo(c.codigo);
        QStringList l;
        for (int n = 1; n <= 8; ++n)
            l << LineasAyuda[n].q();
        EXPECT_EQ(l, c.lineas) << c.codigo;
    }
    // A code without lines leaves them as they are.
    f->SeleccionarAyudaConsejo(20);
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T22"));
}

TEST_F(VentanaConsejo, GloboEscribeYCuentaCompartida)
{
    // Code 6 uses keys T364 to T371; restarting empties the eight labels and starts the timer.
    f->ReiniciarAyudaConsejo(6);
    EXPECT_TRUE(f->TimerAyuda->isActive());
    for (int n = 1; n <= 8; ++n) {
        EXPECT_TRUE(f->EtiquetaAyuda(n)->text().isEmpty());
        // Each balloon label uses the shared font adjustment on a base of 10 points.
        EXPECT_EQ(PuntosDeFuente(f->EtiquetaAyuda(n)->font()), AjusteFuente + 10);
    }
    for (int n = 1; n <= 8; ++n) {
        // Each tick shows one more line: after n ticks the counter is n and line n reads T(363 +
        // n), while the next line is still empty.
        f->TimerAyudaTimer();
        EXPECT_EQ(ContAyuda, n);
        EXPECT_EQ(f->EtiquetaAyuda(n)->text(), QStringLiteral("T%1").arg(363 + n));
        // The walker's frame n - 1, on the window's colour.
        EXPECT_EQ(f->chica->ImagenActual().pixelColor(20, 60), ColorCuadro(n - 1));
        EXPECT_EQ(f->chica->ImagenActual().pixelColor(2, 2), ColoresTema.ColorFondo);
        if (n < 8) {
            EXPECT_TRUE(f->EtiquetaAyuda(n + 1)->text().isEmpty());
        }
    }
    // A ninth tick stops the timer and sets the counter back to 0.
    f->TimerAyudaTimer();
    EXPECT_FALSE(f->TimerAyuda->isActive());
    EXPECT_EQ(ContAyuda, 0);
    // The counter is shared: another balloon's step moves this one on.
    f->ReiniciarAyudaConsejo(4);
    ContAyuda = 5;
    f->TimerAyudaTimer();
    EXPECT_EQ(f->LabelAyu6->text(), QStringLiteral("T361"));
    EXPECT_TRUE(f->LabelAyu1->text().isEmpty());
}

TEST_F(VentanaConsejo, PreguntaDeEmpezarDeNuevo)
{
    f->show();
    Test(true, {3});
    f->VerResulClick();
    f->acabarCuaClick();
    // Going back to the main window hides this one and puts the balloon away.
    f->MenuRetroConClick();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(form0->isVisible());
    EXPECT_FALSE(Mostrado(f->payuda));

    // No keeps everything.
    NombreConsejo = QStringLiteral("Ana");
    // Answering No to the question of starting again.
    ResponderForm4({{std::nullopt, false}});
    f->show();
    EXPECT_TRUE(EsperarTrasPintar(f));
    // Showing the window asked the question, since a test had been prepared.
    EXPECT_EQ(Form4->LabelNombre->text(), QStringLiteral("T329"));
    EXPECT_TRUE(NombreConsejo.isEmpty()) << "emptied at every showing";
    EXPECT_TRUE(CualidadesPreparadas);
    EXPECT_TRUE(f->Menucua->font().italic());
    f->MenucuaClick();
    EXPECT_EQ(Marcados(f->ListCua), QStringList{QStringLiteral("3")});
    f->VerResulClick();
    f->acabarCuaClick();
    // The result kept from before must be more than a bare share, since quality 3 was ticked.
    const double antes = ResultadoCualidades[3];
    EXPECT_GT(antes, 1.0);

    // Yes starts again with empty ticks.
    f->hide();
    // Answering Yes this time.
    ResponderForm4({{std::nullopt, true}});
    f->show();
    EXPECT_TRUE(EsperarTrasPintar(f));
    EXPECT_FALSE(CualidadesPreparadas);
    EXPECT_FALSE(InteresesPreparadas);
    for (BotonDegradado *b : {f->Menucua, f->MenuGus, f->MenuMedia}) {
        EXPECT_EQ(b->ColorTexto(), QColor(Qt::black));
        EXPECT_FALSE(b->font().italic());
    }
    // The saved results and ranking lines are cleared along with the ticks.
    EXPECT_EQ(ResultadoCualidades[3], 0.0) << "the last student's results go too";
    EXPECT_TRUE(LineasCualidades[1].vacia());
    f->MenucuaClick();
    EXPECT_TRUE(Marcados(f->ListCua).isEmpty());

    // Without a prepared test no question is asked.
    f->hide();
    // With no test prepared, showing the window must ask nothing.
    CualidadesPreparadas = InteresesPreparadas = false;
    // The label is emptied so any question asked would show in it.
    Form4->LabelNombre->setText(QString());
    f->show();
    EXPECT_TRUE(EsperarTrasPintar(f));
    EXPECT_TRUE(Form4->LabelNombre->text().isEmpty());
}

TEST_F(VentanaConsejo, DesdeLaGuiaSiOcultaLasListas)
{
    // Opened from the guide, going back leads to Form5 instead of form0.
    DesdeAsistente = true;
    Test(true, {1});
    Test(false, {1});
    // The list is shown by hand so its hiding proves that showing the window puts the lists away.
    f->ListCua->show();
    ResponderForm4({{std::nullopt, true}});
    f->show();
    EXPECT_TRUE(EsperarTrasPintar(f));
    EXPECT_TRUE(f->ListCua->isHidden());
    EXPECT_TRUE(f->Listint->isHidden());
    // Back to the guide, raised.
    Form5->hide();
    f->MenuRetroConClick();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_FALSE(form0->isVisible());
}

TEST_F(VentanaConsejo, CierreParaElGloboYPregunta)
{
    f->show();
    // The balloon is typing when the window is asked to close.
    f->ReiniciarAyudaConsejo(4);
    bool paradoAlPreguntar = false;
    // While the exit question is open, the hook notes whether the timer is stopped, then answers
    // No.
    AlAbrirseModal([&](QWidget *) {
        paradoAlPreguntar = !f->TimerAyuda->isActive();
        Form4->ShadowNoClick();
    });
    // No refuses the close, so close() returns false and the window stays.
    EXPECT_FALSE(f->close());
    // The question asked is the one keyed T49.
    EXPECT_EQ(Form4->LabelNombre->text(), QStringLiteral("T49"));
    EXPECT_TRUE(paradoAlPreguntar) << "the balloon stops before the exit question";
    EXPECT_TRUE(f->TimerAyuda->isActive()) << "and goes on after No";
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(ErrorDatos);
}

TEST_F(VentanaConsejo, TablasPropiasTrasLosGrados)
{
    f->show();
    MediaDeCualidad6EInteres2();
    // The ranking, grid, quality lines and first row's detail are saved before the degrees window
    // runs.
    const std::vector<int> ranking = Ranking();
    const QStringList col0 = Rejilla(0);
    QStringList cualidades;
    for (int i = 1; i <= 12; ++i)
        cualidades << LineasCualidades[i].q();
    f->ListResul->setCurrentCell(0, 0);
    f->ListResulClick();
    const QStringList detalle = Filas(f->ListCarreras);
    // The first acabarCua closes the detail and the second goes back to the menu.
    f->acabarCuaClick();
    f->acabarCuaClick();
    f->MenuRetroConClick();

    // The degrees window builds a grid of its own, which rewrites its row map and Listado2.
    GradosDeLaPrimeraRama();

    // No keeps the results, so the same tables must come back untouched.
    ResponderForm4({{std::nullopt, false}});
    f->show();
    EXPECT_TRUE(EsperarTrasPintar(f));
    EXPECT_EQ(Ranking(), ranking);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(LineasCualidades[i].q(), cualidades[i - 1]);
    f->MenuMediaClick();
    EXPECT_EQ(Rejilla(0), col0);
    f->ListResul->setCurrentCell(0, 0);
    f->ListResulClick();
    EXPECT_EQ(Filas(f->ListCarreras), detalle);
}

// On a 600-pixel screen the window scrolls, under a window manager's title bar and over its own
// horizontal scroll bar. On every screen of the advice test its buttons (the results, back to the
// ticks, print, save, finish; the menu) show without scrolling, and cover no other control.
TEST_F(VentanaConsejo, LosBotonesSeVenEnSeiscientosPixeles)
{
    f->show();
    // The lowest y that shows without scrolling; each shown button's bottom must stay above it.
    const int visible = pantalla_pequena::BordeVisible(f);
    const std::vector<QWidget *> todos = {f->Menucua, f->MenuGus,  f->MenuMedia, f->MenuRetroCon, f->VerResul,
                                          f->revisa,  f->ImpResul, f->grabar,    f->acabarCua};
    auto pantalla = [&](VistaCon v, std::initializer_list<QWidget *> botones, const char *que) {
        SCOPED_TRACE(que);
        ASSERT_TRUE(f->vistas.Es(v));
        for (QWidget *b : botones)
            EXPECT_TRUE(Mostrado(b)) << static_cast<QAbstractButton *>(b)->text().toStdString();
        for (QWidget *b : todos) {
            if (!Mostrado(b))
                continue;
            const std::string nombre = static_cast<QAbstractButton *>(b)->text().toStdString();
            EXPECT_LT(pantalla_pequena::EnVentana(b, f).bottom(), visible) << nombre;
            // Tapados lists what covers the button, degradecon excepted; an empty joined string
            // means nothing does.
            EXPECT_EQ(pantalla_pequena::Tapados(b, f, {f->degradecon}).join(u'|').toStdString(), "") << nombre;
        }
    };
    pantalla(VistaCon::Menu, {f->Menucua, f->MenuGus, f->MenuMedia, f->MenuRetroCon}, "menu");
    Test(true, {2});
    pantalla(VistaCon::TestCua, {f->VerResul}, "qualities");
    f->VerResulClick();
    pantalla(VistaCon::RankingCua, {f->revisa, f->acabarCua}, "ranking");
    // Opening the detail keeps revisa and acabarCua on screen.
    f->ListResul->setCurrentCell(0, 0);
    f->ListResulClick();
    pantalla(VistaCon::DetalleCua, {f->revisa, f->acabarCua}, "detail");
    f->ListCarrerasClick();
    f->revisaClick();
    f->acabarCuaClick();
    Test(false, {1});
    pantalla(VistaCon::TestInt, {f->VerResul}, "interests");
    f->VerResulClick();
    pantalla(VistaCon::RankingInt, {f->revisa, f->acabarCua}, "interests ranking");
    f->acabarCuaClick();
    f->MenuMediaClick();
    pantalla(VistaCon::Media, {f->acabarCua, f->ImpResul, f->grabar}, "mean");
    // The mean's detail must keep print and save within view.
    f->ListResul->setCurrentCell(1, 0);
    f->ListResulClick();
    pantalla(VistaCon::DetalleMedia, {f->ImpResul, f->grabar}, "mean detail");
}
