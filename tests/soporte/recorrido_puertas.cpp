/*
 * Drives a scripted walk through the FP and questionnaire windows by calling their handlers
 * directly rather than sending input events. Each walk opens its window, through a door number or,
 * for the certificates, through AbrirCertificados, and returns false at once if the window is not
 * then visible. Otherwise it clicks list rows at the points Centro finds, presses buttons through
 * Pulsar, ticks the window's timers by hand, draws the window and hides it before the next walk.
 * The two public entries keep a SinEfectos alive for their whole run, so modal dialogs, printing,
 * opening and saving are answered without a user.
 */
#include "recorrido_puertas.h"

#include "abridor.h"
#include "boton_degradado.h"
#include "comun/form4.h"
#include "cuestionarios/flomce.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/formcon.h"
#include "cuestionarios/profe.h"
#include "cuestionarios/profe_datos.h"
#include "datos.h"
#include "dialogo_guardar.h"
#include "fp/catalogo.h"
#include "fp/certifica.h"
#include "fp/certifica_lista.h"
#include "fp/estadisticas.h"
#include "fp/fini_pro.h"
#include "fp/form3.h"
#include "fp/form8.h"
#include "fp/motor_fp.h"
#include "impresora.h"
#include "principal/tform0.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// Rows a walk clicks in one list at most (enough to reach every kind of row of the shipped files).
constexpr int MaxFilas = 30;

// The centre of 0-based row r of a list, in its viewport; (-1, -1) when the row is not there.
QPoint Centro(QListWidget *l, int r)
{
    // A null list, a negative row or a row past the end gives (-1, -1) instead of touching a
    // missing item.
    if (!l || r < 0 || r >= l->count())
        return {-1, -1};
    // Scrolling first puts the row inside the viewport, so the centre handed to a mouse handler
    // lies on the visible row.
    l->scrollToItem(l->item(r));
    return l->visualItemRect(l->item(r)).center();
}

// Clicks every row of a list (its count read again after each click) through a handler taking the
// pointer's position.
void CadaFila(QListWidget *l, const std::function<void(int, int)> &soltar, const std::function<void()> &despues = {})
{
    // The count is read again on every pass because a click can rebuild the list; MaxFilas stops a
    // list that grows with each click. A list of 50 rows gets rows 0 to 29 clicked.
    for (int r = 0; l && r < l->count() && r < MaxFilas; ++r) {
        const QPoint p = Centro(l, r);
        soltar(p.x(), p.y());
        // `despues`, when given, runs after every click, before the next row's position is taken.
        if (despues)
            despues();
    }
}

// Selects every row in turn and runs the handler that reacts to the selection.
void CadaSeleccion(QListWidget *l, const std::function<void()> &clic, int max = MaxFilas)
{
    // Only the current row is set before the handler runs; no mouse position is involved. With max
    // 2, rows 0 and 1 are selected in turn.
    for (int r = 0; l && r < l->count() && r < max; ++r) {
        l->setCurrentRow(r);
        clic();
    }
}

// The window's running animations (unrolling panels, blinks, help balloons) move on a few ticks, as
// they would while the user reaches for the next control.
void Animar(QWidget *w)
{
    if (!w)
        return;
    // findChildren also reaches the timers of nested controls. Invoking `timeout` with a direct
    // connection runs its slots at once; each timer gets at most 8 ticks, and fewer when it stops
    // itself.
    for (QTimer *t : w->findChildren<QTimer *>())
        for (int k = 0; k < 8 && t->isActive(); ++k)
            QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}

// A button's handler runs only while a user could press it.
void Pulsar(QWidget *b, const std::function<void()> &f)
{
    if (!b)
        return;
    // Animations run first so that a button uncovered by an unrolling panel counts as visible.
    Animar(b->window());
    // Visibility is judged against the window rather than the screen, so the test does not depend
    // on the window being on screen.
    if (b->isVisibleTo(b->window()) && b->isEnabled())
        f();
}

// The window drawn whole (its owner-drawn rows and cells included).
void Dibujar(QWidget *w)
{
    // grab() paints the widget into a pixmap, which runs its drawing code; the picture itself is
    // thrown away.
    if (w)
        (void)w->grab();
}

void Anotar(void (*anotar)(const char *), const char *nombre)
{
    // Both public entries default `anotar` to null, in which case nothing is recorded.
    if (anotar)
        anotar(nombre);
}

// Every community on a window's map; for each, its provinces and the first localities.
void PorLugar(TVentanaFP *v, const std::function<void()> &volver)
{
    // Communities 1 to 19 are chosen through the global ComunidadMapa before each map click. The
    // second selection pass runs on whatever rows the first pass's clicks left in the list.
    for (int c = 1; c <= 19; ++c) {
        ComunidadMapa = c;
        v->mapaClick();
        CadaSeleccion(v->ListSelLugFP, [v] { v->ListSelLugFPClick(); }, 2);
        CadaSeleccion(v->ListSelLugFP, [v] { v->ListSelLugFPClick(); }, 2);
        // Both callers pass an empty `volver`, so nothing runs here for them.
        if (volver)
            volver();
    }
}

bool RecorrerForm8()
{
    TForm8 *f = Form8;
    if (!f)
        return false;
    // A window that does not show after its door is opened returns false, which Recorrer reports
    // under "cerrada:".
    AbrirVentanaPuerta(3);
    if (!f->isVisible())
        return false;
    // By title: every group and family, the first titles, each section of a title.
    Pulsar(f->MenuFP1, [f] { f->MenuFP1Click(); });
    // The same list holds groups first and, after a group is clicked, its families, so the inner
    // loop reads its count after that click. At most 12 groups × 8 families × 3 titles.
    for (int g = 0; g < f->ListPreFam->count() && g < 12; ++g) {
        const QPoint p = Centro(f->ListPreFam, g);
        f->ListPreFamMouseUp(p.x(), p.y());
        for (int fam = 0; fam < f->ListPreFam->count() && fam < 8; ++fam) {
            const QPoint q = Centro(f->ListPreFam, fam);
            f->ListPreFamMouseUp(q.x(), q.y());
            for (int t = 0; t < f->ListTitFP->count() && t < 3; ++t) {
                const QPoint s = Centro(f->ListTitFP, t);
                f->ListTitFPMouseUp(s.x(), s.y());
                // The section buttons are pressed in turn; `h = h` copies the structured binding
                // into the lambda's own capture.
                for (auto [b, h] : {std::pair{f->MenuFpTit1, &TForm8::MenuFpTit1Click},
                                    std::pair{f->MenuFpTit2, &TForm8::MenuFpTit2Click},
                                    std::pair{f->MenuFpTit3, &TForm8::MenuFpTit3Click},
                                    std::pair{f->MenuFpTit4, &TForm8::MenuFpTit4Click},
                                    std::pair{f->MenuFpTit6, &TForm8::MenuFpTit6Click}})
                    Pulsar(b, [f, h = h] { (f->*h)(); });
                // The blink handler is called directly, three ticks per title.
                for (int k = 0; k < 3; ++k)
                    f->TimerParpadeoTimer();
                Pulsar(f->MenuFPTitEst, [f] { f->MenuFPTitEstClick(); });
                // The charts window is reached through a global that may be null. Each chart runs
                // its two timers until both stop or 60 rounds have passed, then scrolls both bars
                // to the end.
                if (Estadisticas) {
                    for (auto [b, h] : {std::pair{f->ButtonEstad1, &TForm8::ButtonEstad1Click},
                                        std::pair{f->ButtonEstad2, &TForm8::ButtonEstad2Click},
                                        std::pair{f->ButtonEstad3, &TForm8::ButtonEstad3Click}}) {
                        Pulsar(b, [f, h = h] { (f->*h)(); });
                        for (int k = 0; k < 60 && (Estadisticas->Timer1->isActive() || Estadisticas->Timer2->isActive()); ++k) {
                            Estadisticas->Timer1Timer();
                            Estadisticas->Timer2Timer();
                        }
                        Estadisticas->ScrollBar1->setValue(Estadisticas->ScrollBar1->maximum());
                        Estadisticas->ScrollBar2->setValue(Estadisticas->ScrollBar2->maximum());
                        // A delta of -120 is one wheel notch toward the user in Qt's units.
                        Estadisticas->FormMouseWheel(-120);
                        Dibujar(Estadisticas);
                        // Going back after each chart leaves the title's sections in place for the
                        // next chart button.
                        Estadisticas->ButtonRetroEstaClick();
                    }
                }
                // Section 5 and the report come last, then section 1 again, so the next title
                // starts from the first section.
                Pulsar(f->MenuFpTit5, [f] { f->MenuFpTit5Click(); });
                Pulsar(f->BotImprimir, [f] { f->BotImprimirClick(); });
                Pulsar(f->MenuFpTit1, [f] { f->MenuFpTit1Click(); });
            }
            Dibujar(f);
            // One step back per family, and another per group below, climbs back to the group
            // level for the next iteration.
            f->BotRetrocederFPClick();
        }
        f->BotRetrocederFPClick();
    }
    // By place: every community, the comarcas and Madrid zones, the all-levels toggle.
    Pulsar(f->MenuFP2, [f] { f->MenuFP2Click(); });
    // Place mode is set before the map walk. PorLugar runs both before and after the all-levels
    // toggle, so the lists are built in both states.
    ModoLugarGS = true;
    PorLugar(f, {});
    Pulsar(f->botTodaFP, [f] { f->botTodaFPMouseUp(); });
    PorLugar(f, {});
    // Each regional flag is set only while its own numbers are walked (comarcas 1 to 60, zones 1
    // to 28) and is cleared before the next.
    EsCataluna = true;
    for (ComarcaSel = 1; ComarcaSel <= 60; ++ComarcaSel)
        f->ListSelLugFPClick();
    EsCataluna = false;
    EsMadrid = true;
    for (ZonaSel = 1; ZonaSel <= 28; ++ZonaSel)
        f->ListSelLugFPClick();
    EsMadrid = false;
    // Steps of 25 from 0 to 275 on both axes give 144 points, each handed to both map click
    // handlers and to the move handler.
    for (int x = 0; x < 300; x += 25)
        for (int y = 0; y < 300; y += 25) {
            f->mapacClick(x, y);
            f->mapamClick(x, y);
            f->mapaMouseMove(x, y);
        }
    Pulsar(f->BotImprimir, [f] { f->BotImprimirClick(); });
    Dibujar(f);
    f->BotRetrocederFPClick();
    // Hiding leaves the next door to start without this window still shown.
    f->hide();
    return true;
}

bool RecorrerForm3()
{
    TForm3 *f = Form3;
    if (!f)
        return false;
    AbrirVentanaPuerta(5);
    if (!f->isVisible())
        return false;
    // The interest questionnaire: statements, activities, titles.
    f->AbrirCuestionario();
    // Only the first three statements are clicked before the questionnaire moves on.
    for (int r = 0; r < f->ListGM->count() && r < 3; ++r) {
        const QPoint p = Centro(f->ListGM, r);
        f->ListGMMouseUp(p.x(), p.y());
    }
    // The forward arrow is pressed before and after the activities (up to 4) are checked.
    Pulsar(f->BitFleGMde, [f] { f->BitFleGMdeClick(); });
    CadaSeleccion(f->ListGM2, [f] { f->ListGM2ClickCheck(); }, 4);
    Pulsar(f->BitFleGMde, [f] { f->BitFleGMdeClick(); });
    // Forty ticks let the shrinking animation run its course, since its timer is not running here.
    for (int k = 0; k < 40; ++k)
        f->TimerReduceTimer();
    CadaFila(f->ListPeque, [f](int x, int y) { f->ListPequeClick(x, y); });
    Dibujar(f);
    Pulsar(f->BotImprimirCuesGM, [f] { f->BotImprimirCuesGMClick(); });
    Pulsar(f->BitFleGMiz, [f] { f->BitFleGMizClick(); });
    // Leaving the questionnaire returns the window to its menu, where the title and place buttons
    // are pressed.
    Pulsar(f->BotSalirCues, [f] { f->BotSalirCuesClick(); });

    // By title.
    Pulsar(f->botTit2, [f] { f->botTit2Click(); });
    for (int g = 0; g < f->ListPreFam->count() && g < 12; ++g) {
        const QPoint p = Centro(f->ListPreFam, g);
        f->ListPreFamMouseUp(p.x(), p.y());
        for (int fam = 0; fam < f->ListPreFam->count() && fam < 8; ++fam) {
            const QPoint q = Centro(f->ListPreFam, fam);
            f->ListPreFamMouseUp(q.x(), q.y());
            for (int t = 0; t < f->ListTit->count() && t < 3; ++t) {
                const QPoint s = Centro(f->ListTit, t);
                f->ListTitMouseUp(s.x(), s.y());
                Pulsar(f->botRequisitos, [f] { f->BotRequisitosClick(); });
                Pulsar(f->BotPuesto, [f] { f->BotPuestoClick(); });
                Pulsar(f->botAsig, [f] { f->botAsigClick(); });
                for (int k = 0; k < 3; ++k)
                    f->TimerParpadeoTimer();
                // Steps of 6 pick communities 1, 7, 13 and 19.
                for (int c = 1; c <= 19; c += 6) {
                    ComunidadMapa = c;
                    f->mapaClick();
                }
                Pulsar(f->BotImprimir, [f] { f->BotImprimirClick(); });
            }
            Dibujar(f);
            f->BotRetrocederFPClick();
        }
        f->BotRetrocederFPClick();
    }
    // By place.
    Pulsar(f->botLug2, [f] { f->botLug2Click(); });
    PorLugar(f, {});
    Pulsar(f->BotTodoFP, [f] { f->BotTodoFPClick(); });
    PorLugar(f, {});
    Pulsar(f->BotImprimir, [f] { f->BotImprimirClick(); });
    Dibujar(f);
    f->hide();
    return true;
}

bool RecorrerBasica()
{
    TFIniPro *f = FIniPro;
    if (!f)
        return false;
    AbrirVentanaPuerta(6);
    if (!f->isVisible())
        return false;
    // A mouse move comes before each release, as under a real pointer. At most 9 entries × 6
    // families × 3 titles.
    for (int s = 0; s < f->ListSelFp->count() && s < 9; ++s) {
        const QPoint p = Centro(f->ListSelFp, s);
        f->ListSelFpMouseMove(p.x(), p.y());
        f->ListSelFpMouseUp(p.x(), p.y());
        for (int fam = 0; fam < f->ListPreFam->count() && fam < 6; ++fam) {
            const QPoint q = Centro(f->ListPreFam, fam);
            f->ListPreFamMouseUp(q.x(), q.y());
            for (int t = 0; t < f->ListTitFP->count() && t < 3; ++t) {
                const QPoint r = Centro(f->ListTitFP, t);
                f->ListTitFPMouseMove(r.x(), r.y());
                f->ListTitFPMouseUp(r.x(), r.y());
                Pulsar(f->BotRequisitos, [f] { f->BotRequisitosClick(); });
                Pulsar(f->BotAsig, [f] { f->botAsigClick(); });
                Pulsar(f->BotTra, [f] { f->BotTraClick(); });
                for (int k = 0; k < 3; ++k)
                    f->TimerParpadeoTimer();
                for (int c = 1; c <= 19; c += 6) {
                    ComunidadMapa = c;
                    f->mapaClick();
                }
                Pulsar(f->BotImprimir, [f] { f->BotImprimirClick(); });
            }
            Dibujar(f);
        }
        // Two steps back after each entry, because the walk went two levels down into families and
        // titles.
        f->BotRetrocederFPClick();
        f->BotRetrocederFPClick();
    }
    Pulsar(f->BotLug, [f] { f->BotLugClick(); });
    PorLugar(f, {});
    Pulsar(f->BotImprimir, [f] { f->BotImprimirClick(); });
    Dibujar(f);
    f->hide();
    return true;
}

bool RecorrerCatalogo()
{
    TFormCat *f = FormCat;
    if (!f)
        return false;
    AbrirVentanaPuerta(2);
    if (!f->isVisible())
        return false;
    // At most 30 families; SeleccionarSolo makes the family the only selected row before the click
    // handler reads it.
    for (int fam = 0; fam < f->ListFam->count() && fam < 30; ++fam) {
        f->ListFam->SeleccionarSolo(fam);
        f->ListFamClick();
        // Each of the five lists is paired with its own release handler, so one loop drives them
        // all.
        const std::pair<ListaDibujada *, void (TFormCat::*)(int, int)> listas[] = {
            {f->ListCat1, &TFormCat::ListCat1MouseUp}, {f->ListCat2, &TFormCat::ListCat2MouseUp},
            {f->ListCat3, &TFormCat::ListCat3MouseUp}, {f->ListCat4, &TFormCat::ListCat4MouseUp},
            {f->ListCat5, &TFormCat::ListCat5MouseUp}};
        for (auto [l, h] : listas)
            for (int r = 0; r < l->count() && r < 4; ++r) {
                const QPoint p = Centro(l, r);
                (f->*h)(p.x(), p.y());
                // Back is pressed after each row so the next row is clicked from the family's
                // lists.
                Pulsar(f->BotRetroceder, [f] { f->BotRetrocederMouseUp(); });
            }
        Pulsar(f->BotImprimir, [f] { f->BotImprimirMouseUp(); });
        Dibujar(f);
    }
    f->hide();
    return true;
}

bool RecorrerCertificados()
{
    TCertifica *c = Certifica;
    if (!c)
        return false;
    // The certificates are opened through their own call rather than a door number.
    AbrirCertificados();
    if (!c->isVisible())
        return false;
    for (int g = 0; g < c->ListSelFp->count() && g < 12; ++g) {
        const QPoint p = Centro(c->ListSelFp, g);
        c->ListSelFpMouseMove(p.x(), p.y());
        c->ListSelFpMouseUp(p.x(), p.y());
        for (int r = 0; r < c->ListTitFP->count() && r < 6; ++r) {
            const QPoint q = Centro(c->ListTitFP, r);
            c->ListTitFPMouseMove(q.x(), q.y());
            c->ListTitFPMouseUp(q.x(), q.y());
            // Every explanation row of the chosen title is clicked, up to MaxFilas.
            CadaFila(c->ListFPExpli, [c](int x, int y) { c->ListFPExpliMouseUp(x, y); });
            Pulsar(c->BotImprimir, [c] { c->BotImprimirClick(); });
        }
        Dibujar(c);
        c->BotRetrocederFPClick();
    }
    c->hide();
    return true;
}

// `puerta` is 4 or 9; both doors open the same itineraries window.
bool RecorrerItinerarios(int puerta)
{
    TForm2 *f = Form2;
    if (!f)
        return false;
    AbrirVentanaPuerta(puerta);
    if (!f->isVisible())
        return false;
    // The short and the full test, answered through the grid, their results and reports.
    for (auto [b, h] : {std::pair{f->BotCuestio1, &TForm2::BotCuestio1Click},
                        std::pair{f->BotCuestio2, &TForm2::BotCuestio2Click},
                        std::pair{f->BotCuestio3, &TForm2::BotCuestio3Click}}) {
        // The questionnaire menu is pressed before each of the three tests so that each starts
        // from the menu.
        Pulsar(f->botCuestio, [f] { f->botCuestioClick(); });
        Pulsar(b, [f, h = h] { (f->*h)(); });
        // The grid may be null. Row q, column 1, gets q % 4 + 1 clicks: row 0 one, row 5 two, row
        // 7 four, so the answers vary along the test.
        for (int q = 0; f->Gcuestio && q < f->Gcuestio->rowCount() && q < 200; ++q) {
            f->Gcuestio->setCurrentCell(q, 1);
            for (int k = 0; k <= q % 4; ++k)
                f->GcuestioClick();
        }
        Pulsar(f->BotContinuar, [f] { f->BotContinuarClick(); });
        // Finishing and printing are called directly, whether or not their buttons show.
        f->acabarCuesClick();
        for (int r = 0; r < f->ListresCues->count() && r < MaxFilas; ++r) {
            const QPoint p = Centro(f->ListresCues, r);
            // The move handler takes only the vertical position; the row is then made current
            // before the click handler runs.
            f->ListresCuesMouseMove(p.y());
            f->ListresCues->setCurrentRow(r);
            f->ListresCuesClick();
        }
        f->ImpResulClick();
        Dibujar(f);
        for (int k = 0; k < 5; ++k)
            f->TimerAyudaTimer();
    }
    CadaSeleccion(f->ListCar, [f] { f->ListCarClick(); }, 6);
    // The LOMCE diagram: every step both ways, every box.
    Pulsar(f->BotLOMCE, [f] { f->BotLOMCEClick(); });
    // The diagram window is reached through a global that may be null. Twelve forward steps, each
    // followed by both of its timers, then twelve steps back.
    if (TFlomce *l = Flomce) {
        for (int k = 0; k < 12; ++k) {
            l->BitFleDeClick();
            l->TimerfleTimer();
            l->TimerSlideTimer();
        }
        for (int k = 0; k < 12; ++k)
            l->BitFleIzClick();
        // Every box visible within the diagram is passed to the same handler.
        for (QToolButton *b : l->findChildren<QToolButton *>())
            if (b->isVisibleTo(l))
                l->BitFleESO1Click(b);
        l->BitImplantaClick();
        for (int k = 0; k < 5; ++k)
            l->TimerParTimer();
        Dibujar(l);
        l->BotCerrarClick();
        l->hide();
    }
    f->hide();
    return true;
}

bool RecorrerProfesiones()
{
    Tprofe *f = profe;
    if (!f)
        return false;
    AbrirVentanaPuerta(7);
    if (!f->isVisible())
        return false;
    // Keep every other long phrase, then the groups and the final list.
    for (int k = 0; k < 30 && f->BotSi->isVisibleTo(f); ++k) {
        if (k % 2)
            f->botSiClick();
        else
            f->BotNoClick();
        f->TimerFraseTimer();
    }
    // Eight groups, each with up to 3 selected rows before moving to the next.
    for (int g = 0; g < 8; ++g) {
        CadaSeleccion(f->ListSel, [f] { f->ListSelClick(); }, 3);
        Pulsar(f->BotFraSig, [f] { f->BotFraSigClick(); });
    }
    Pulsar(f->BotFraRet, [f] { f->BotFraRetClick(); });
    Pulsar(f->BotFraSig, [f] { f->BotFraSigClick(); });
    Pulsar(f->BotAcabar, [f] { f->BotAcabarClick(); });
    for (int r = 0; r < 12; ++r) {
        // Row r is hit at y = r × row height + 2; max(1, …) keeps the step at least 1 when a
        // height is zero. With a height of 18: 2, 20, 38, …
        f->ListResulActMouseMove(r * std::max(1, AltoFilaAct) + 2);
        f->ListResulActMouseUp(r * std::max(1, AltoFilaAct) + 2);
        f->ListResulProfMouseMove(r * std::max(1, AltoFilaProf) + 2);
        f->ListResulProfMouseUp(r * std::max(1, AltoFilaProf) + 2);
    }
    Pulsar(f->BotImp, [f] { f->BotImpClick(); });
    for (int k = 0; k < 5; ++k) {
        f->TimerAyuTimer();
        f->TimerAyu0Timer();
    }
    Dibujar(f);
    f->hide();
    return true;
}

bool RecorrerConsejo()
{
    TFormCon *f = FormCon;
    if (!f)
        return false;
    AbrirVentanaPuerta(8);
    if (!f->isVisible())
        return false;
    // Each pass pairs a menu button and its handler with the list it fills; the list's pointer
    // chooses which check handler runs.
    for (auto [b, h, lista] : {std::tuple{f->Menucua, &TFormCon::MenucuaClick, static_cast<QListWidget *>(f->ListCua)},
                               std::tuple{f->MenuGus, &TFormCon::MenuGusClick, static_cast<QListWidget *>(f->Listint)}}) {
        Pulsar(b, [f, h = h] { (f->*h)(); });
        // Every second row up to 60 is checked: 0, 2, …, 58.
        for (int r = 0; r < lista->count() && r < 60; r += 2) {
            lista->setCurrentRow(r);
            if (lista == f->ListCua)
                f->ListCuaClickCheck();
            else
                f->ListintClickCheck();
        }
        f->VerResulClick();
        for (int r = 0; f->ListResul && r < f->ListResul->rowCount() && r < MaxFilas; ++r) {
            f->ListResul->setCurrentCell(r, 0);
            f->ListResulClick();
            f->ListResulMouseMove(r * 20 + 2);
        }
        CadaSeleccion(f->ListCarreras, [f] { f->ListCarrerasClick(); }, 4);
        // Finishing one questionnaire returns to the menu for the next pass.
        f->acabarCuaClick();
    }
    Pulsar(f->MenuMedia, [f] { f->MenuMediaClick(); });
    f->ImpResulClick();
    // Saving goes through the installed save-dialog recorder, which the timer below or the
    // recorder answers.
    f->grabarClick();
    for (int k = 0; k < 5; ++k)
        f->TimerAyudaTimer();
    Dibujar(f);
    Pulsar(f->MenuRetroCon, [f] { f->MenuRetroConClick(); });
    f->hide();
    return true;
}

// The outside effects of the walk answered without a window: every print dialog is cancelled, no
// document or page is opened, every save dialog is cancelled; the name prompt gets a name and the
// exit question a "no".
struct SinEfectos {
    // Recorders installed for the opener and the save dialog while this object lives.
    Abridor::Grabadora abridor;
    DialogoGuardar::Grabadora guardar;
    QTimer modales;
    SinEfectos()
    {
        // A zero interval fires whenever an event loop runs, including a modal dialog's own loop,
        // so each modal is answered soon after it opens.
        modales.setInterval(0);
        QObject::connect(&modales, &QTimer::timeout, [] {
            QWidget *m = QApplication::activeModalWidget();
            if (auto *f = qobject_cast<TForm4 *>(m)) {
                // The name prompt shows its name field; that case gets a name and "yes", the other
                // case of this form gets "no".
                if (f->EditNombre->isVisibleTo(f)) {
                    f->EditNombre->setText(QStringLiteral("Alumna"));
                    f->ShadowSiClick();
                } else {
                    f->ShadowNoClick();
                }
            } else if (auto *d = qobject_cast<QDialog *>(m)) {
                // Other dialogs are rejected as if cancelled; any other modal widget is closed.
                d->reject();
            } else if (m) {
                m->close();
            }
        });
        modales.start();
        // The printer's test mode and both recorders are set up after the timer starts; the
        // destructor removes them.
        Impresora::PrepararPrueba(false);
        Abridor::Instalar(&abridor);
        DialogoGuardar::Instalar(&guardar);
    }
    ~SinEfectos()
    {
        // The timer member stops when it is destroyed after this body, so no modal is answered
        // once the walk is over.
        Impresora::QuitarPrueba();
        Abridor::Instalar(nullptr);
        DialogoGuardar::Instalar(nullptr);
    }
};

} // namespace

namespace {
// Each window is named as its door is walked through; a door that does not show its window is named
// again after "cerrada:".
void Recorrer(void (*anotar)(const char *), const char *nombre, const char *cerrada, const std::function<bool()> &paseo)
{
    // The name is recorded before the walk, so a crash inside it leaves the last name as the
    // window being walked.
    Anotar(anotar, nombre);
    if (!paseo())
        Anotar(anotar, cerrada);
}
} // namespace

void RecorrerPuertasFP(void (*anotar)(const char *))
{
    // One SinEfectos covers all five walks and is undone when the function returns.
    SinEfectos sin;
    Recorrer(anotar, "Form8", "cerrada:Form8", RecorrerForm8);
    Recorrer(anotar, "Form3", "cerrada:Form3", RecorrerForm3);
    Recorrer(anotar, "FIniPro", "cerrada:FIniPro", RecorrerBasica);
    Recorrer(anotar, "FormCat", "cerrada:FormCat", RecorrerCatalogo);
    Recorrer(anotar, "Certifica", "cerrada:Certifica", RecorrerCertificados);
}

void RecorrerPuertasCuestionarios(void (*anotar)(const char *))
{
    SinEfectos sin;
    // Doors 4 and 9 both record "Form2", so that name appears twice.
    Recorrer(anotar, "Form2", "cerrada:Form2", [] { return RecorrerItinerarios(4); });
    Recorrer(anotar, "Form2", "cerrada:Form2", [] { return RecorrerItinerarios(9); });
    Recorrer(anotar, "profe", "cerrada:profe", RecorrerProfesiones);
    Recorrer(anotar, "FormCon", "cerrada:FormCon", RecorrerConsejo);
}
