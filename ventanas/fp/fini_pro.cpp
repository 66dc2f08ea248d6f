#include "fp/fini_pro.h"

#include "fp/motor_fp.h"

#include "boton_degradado.h"
#include "comun/estilo.h"
#include "datos.h"
#include "imagen.h"
#include "comun/origen.h"
#include "grados/mapa_espana.h"
#include "texto.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTableWidget>
#include <QTimer>

TFIniPro *FIniPro = nullptr;

using namespace controles_fp;

TFIniPro::TFIniPro(QWidget *padre) : TVentanaFP(NivelBasica, padre)
{
    Disenar();
    NivelBasica.panel = PanelSel;
    NivelBasica.listaOculta = Listsel;
    NivelBasica.listaTitulos = ListTitFP;
    NivelBasica.botonTodoFP = nullptr;
    ConectarComunes();
    ConectarBotones();
    PonerDelegado(ListPreFam, 33, [this](QPainter *p, int i, const QRect &r, bool s) { ListPreFamDrawItem(p, i, r, s); });
    PonerDelegado(ListSelFp, 27, [this](QPainter *p, int i, const QRect &r, bool s) { ListSelFpDrawItem(p, i, r, s); });
    PonerDelegado(ListTitFP, 22, [this](QPainter *p, int i, const QRect &r, bool s) { ListTitFPDrawItem(p, i, r, s); });
    PonerDelegado(Listsel, 18, [this](QPainter *p, int i, const QRect &r, bool s) { ListselDrawItem(p, i, r, s); });
    AlSoltarRaton(ListSelFp, [this](int x, int y) { ListSelFpMouseUp(x, y); });
    AlMoverRaton(ListSelFp, [this](int x, int y) { ListSelFpMouseMove(x, y); });
    AlSoltarRaton(ListTitFP, [this](int x, int y) { ListTitFPMouseUp(x, y); });
    AlMoverRaton(ListTitFP, [this](int x, int y) { ListTitFPMouseMove(x, y); });
    NivelBasica.parametrosMapa = &ParametrosMapaFPBasica;
    EstiloEtiquetaMapa(PanelMapa, 15, QStringLiteral("Arial"));
    PanelMapa->resize(114, 16);
    AlMoverSobre(degradeMapa2, [this](int, int) { OcultarEtiquetaMapa(); });
}

// The controls at their design places on the 1024 x 768 client area.
void TFIniPro::Disenar()
{
    setObjectName(QStringLiteral("FIniPro"));
    resize(AnchoVentana, AltoVentana);
    degradeMapa2 = Dibujo(this, 0, 0, 1024, 768);
    CrearControlesComunes();
    degradeMapa2->lower();

    LabelFPIp1 = Rotulo(this, 40, 40, 640, 36);
    LabelAno = Rotulo(this, 690, 40, 300, 36);

    // Sector groups and the by-place entry on the left.
    PanelSelTit0 = PanelConTexto(this, 130, 120, 303, 32);
    ListSelFp = Lista(this, 130, 158, 303, 9 * 27 + 6);
    ListSelFp->setCursor(Qt::PointingHandCursor);
    BotLug = Boton(this, 130, 430, 147, 33);
    BotRetrocederFP->setGeometry(286, 430, 147, 33);

    // Map view (it takes the sector list's place once a title is chosen).
    mapa->setGeometry(130, 158, 303, 223);
    mapa->setCursor(Qt::PointingHandCursor);
    mapa->hide();
    PanelMapa->setGeometry(130, 158, 114, 16);
    ListSelLugFP->setGeometry(152, 162, 245, 217);

    // Caption bars and the work panel.
    PanelSelTit->setGeometry(480, 88, 439, 34);
    PanelCarSel->setGeometry(480, 124, 439, 32);
    PanelSel = Panel(this, 480, 162, 439, 345);
    Listsel = Lista(PanelSel, 0, 0, 439, 345);
    reja->setParent(PanelSel);
    reja->setGeometry(0, 0, 440, 327);
    reja->setColumnWidth(0, 320);
    reja->setColumnWidth(1, 80);
    reja->hide();
    ListPreFam->setParent(PanelSel);
    ListPreFam->setGeometry(5, 5, 429, 115);
    ListPreFam->hide();
    Labeltitulo->setParent(PanelSel);
    Labeltitulo->setGeometry(5, 128, 429, 16);
    Labeltitulo->hide();
    ListTitFP = Lista(PanelSel, 5, 144, 429, 88);
    ListTitFP->setCursor(Qt::PointingHandCursor);
    ListFPExpli = Lista(PanelSel, 20, 242, 405, 98);
    BotRequisitos = Boton(this, 480, 520, 105, 33);
    BotAsig = Boton(this, 591, 520, 105, 33);
    BotTra = Boton(this, 702, 520, 105, 33);
    BotImprimir->setGeometry(813, 520, 105, 33);
    PanelAyuda = Panel(this, 480, 570, 439, 150);

    mapa->PonerImagen(*BmpMapa);
}

void TFIniPro::ListSelFpMouseUp(int x, int y)
{
    const QModelIndex i = ListSelFp->indexAt(QPoint(x, y));
    if (!i.isValid())
        return;
    // 1.
    for (QWidget *w : std::initializer_list<QWidget *>{PanelSel, ListPreFam, PanelSelTit})
        w->show();
    PanelSelTit->setText(Texto[578]);
    for (QWidget *w : std::initializer_list<QWidget *>{ListTitFP, ListFPExpli, Labeltitulo})
        w->hide();
    // 2.
    ListSelFp->setCurrentRow(i.row());
    // 3, 4.
    if (!ElegirSector(NivelBasica, i.row()))
        BotLugClick();
}

void TFIniPro::ListSelFpMouseMove(int, int y) { MoverSobreSectores(ListSelFp, y); }

void TFIniPro::ListPreFamMouseUp(int x, int y)
{
    const QModelIndex i = ListPreFam->indexAt(QPoint(x, y));
    if (!i.isValid())
        return;
    ElegirFamilia(NivelBasica, i.row(), ListFPExpli);
}

void TFIniPro::ListTitFPMouseMove(int, int y) { MoverSobreTitulos(NivelBasica, ListFPExpli, y); }

void TFIniPro::ListTitFPMouseUp(int x, int y)
{
    const QModelIndex i = ListTitFP->indexAt(QPoint(x, y));
    if (!i.isValid())
        return;
    // 1.
    TituloSelBas = LineaDeFamilia(NivelBasica, FamiliaItemBas[FilaPreFamBas]) + i.row() + 1;
    SeleccionFija = false;
    ComunidadElegidaBas = false;
    // 2.
    for (QWidget *w : std::initializer_list<QWidget *>{PanelSelTit0, ListSelFp, ListPreFam, ListTitFP, ListFPExpli,
                                                       Labeltitulo, BotLug})
        w->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{mapa, PanelSelTit, PanelCarSel, PanelSel, Listsel, BotRequisitos,
                                                       BotAsig, BotTra, BotImprimir, BotRetrocederFP})
        w->show();
    // 3.
    Listsel->clear();
    PanelSelTit->setText(QString());
    PanelCarSel->setText(QuitarBlancosDerecha((*TitulosBasica)[TituloSelBas].q()));
    TimerParpadeo->start();
    ModoPorTitulo = true;
    ModoPorLugar = false;
    // 4.
    PruebaEstrellas(NivelBasica);
    DibujarMapaLimpio();
    TimerEstrellas->start();
}

void TFIniPro::ListSelFpDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    RellenarFila(p, ListSelFp, r, seleccionado);
    const QListWidgetItem *i = ListSelFp->item(indice);
    DibujarFilaSector(p, indice, r, i ? i->text() : QString());
}

void TFIniPro::ListTitFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    RellenarFila(p, ListTitFP, r, seleccionado);
    const QListWidgetItem *i = ListTitFP->item(indice);
    DibujarFilaTitulo(p, r, i ? i->text() : QString());
}

void TFIniPro::ListselDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    const QPalette &pal = Listsel->palette();
    const QListWidgetItem *i = Listsel->item(indice);
    DibujarFilaSeccion(NivelBasica, p, indice, r, i ? i->text() : QString(),
                       seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base),
                       seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
}

// ---- Map views, place navigation, back button --------------------------------------------------------

void TFIniPro::mapaClick()
{
    const int c = ComunidadMapa;
    if (!EsComunidad(c))
        return;
    ComunidadSel = c;
    ModoImpresionBas = false;
    PanelMapa->hide();
    ComunidadElegidaBas = true;
    ProvinciasComunidad(c);
    const int g = GrupoPrimeraProvincia();
    GrupoLugar = QString::number(g);
    if (ModoPorTitulo) {
        ListadoTituloBas = true;
        PanelSelTit->setText(Texto[323]);
        if (g)
            ListarCentrosTitulo(NivelBasica, LugTitBas[g], g == 2 ? *LugaresBasica : **Lugares[g], NumLugares[g],
                                NumProvincias, PrimeraProvincia);
        return;
    }
    if (ModoPorLugar) {
        CentrosListados = false;
        mapa->hide();
        EsCataluna = EsMadrid = false;
        MostrarProvincias(true);
    }
}

void TFIniPro::BotRetrocederFPClick()
{
    // 1. From the localities back to the provinces.
    if (CentrosListados && NumProvincias > 1) {
        VolverAProvincias();
        // The provinces as the community's click showed them: no place heading, nothing to print yet.
        PanelCarSel->setText(QString());
        BotImprimir->hide();
        return;
    }
    // 2.
    if (NumProvincias == 1)
        CentrosListados = false;
    const bool mapaVisible = !mapa->isHidden();
    if (ModoPorLugar) {
        // 3.
        reja->setRowCount(0);
        for (QWidget *w : std::initializer_list<QWidget *>{reja, PanelSelTit, PanelCarSel, BotImprimir, ListSelFp,
                                                           PanelSelTit0, ListFPExpli, ListSelLugFP, Listsel})
            w->hide();
        DibujarMapaLimpio();
        TimerEstrellas->stop();
        if (!mapaVisible) {
            // The map as the by-place entry shows it: its label comes with the pointer over a community.
            mapa->show();
            PanelMapa->setText(QString());
            PanelMapa->hide();
            PanelSelTit->setText(Texto[190]);
            PanelSelTit->show();
            PanelCarSel->setText(QString());
            PanelCarSel->show();
            VaciarReja();
            reja->show();
            return;
        }
        // The by-place view was entered from the sectors: back there, the window stays.
        PrepararApertura();
        return;
    }
    if (ListSelFp->isHidden()) {
        // 4. Back to the titles of the family; the map gives the sector list its place again.
        Listsel->hide();
        reja->setRowCount(0);
        reja->hide();
        for (QWidget *w : std::initializer_list<QWidget *>{ListSelFp, PanelSelTit0, PanelSelTit, PanelCarSel, PanelSel,
                                                           ListPreFam, ListFPExpli, ListTitFP, Labeltitulo})
            w->show();
        for (QWidget *w : std::initializer_list<QWidget *>{mapa, PanelMapa, ListSelLugFP})
            w->hide();
        // The family view as the title step found it: its caption and buttons, not the title's (nor its
        // name in the caption bar, whose blink stops).
        TimerParpadeo->stop();
        PanelCarSel->setText(QString());
        PanelCarSel->hide();
        PanelSelTit->setText(Texto[578]);
        for (QWidget *w : std::initializer_list<QWidget *>{BotRequisitos, BotAsig, BotTra, BotImprimir})
            w->hide();
        BotLug->show();
        DibujarMapaLimpio();
        TimerEstrellas->stop();
        return;
    }
    // 5. Out of the window.
    for (QWidget *w : std::initializer_list<QWidget *>{PanelSelTit0, ListSelLugFP, mapa, PanelMapa, PanelCarSel, PanelSelTit})
        w->hide();
    reja->setRowCount(0);
    reja->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{PanelSel, Listsel, ListPreFam, ListFPExpli, ListTitFP, Labeltitulo,
                                                       ListSelFp, BotImprimir, BotTra, BotAsig, BotLug, BotRequisitos,
                                                       BotRetrocederFP, PanelAyuda})
        w->hide();
    hide();
    MostrarVentanaOrigen();
}
