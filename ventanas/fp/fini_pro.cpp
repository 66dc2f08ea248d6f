#include "fp/fini_pro.h"

#include "fp/motor_fp.h"

#include "boton_degradado.h"
#include "comun/estilo.h"
#include "datos.h"
#include "imagen.h"
#include "comun/origen.h"
#include "comun/mapa_espana.h"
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
    DefinirVistas();
}

// The views of the window and their controls: the sector list stays on the left while a group's
// families and titles show beside it; a title, and the by-place path, take its place with the map.
void TFIniPro::DefinirVistas()
{
    using V = VistaFP;
    using Lista = std::vector<QWidget *>;
    const auto con = ConControles;
    vistas.Definir(V::Fuera, {});
    const Lista sectores{PanelSelTit0, ListSelFp, BotLug, BotRetrocederFP};
    vistas.Definir(V::Grupos, sectores);
    const Lista familias = con(sectores, {PanelSel, PanelSelTit, ListPreFam});
    vistas.Definir(V::Familias, familias);
    vistas.Definir(V::FamiliaTitulos, con(familias, {ListTitFP, Labeltitulo, ListFPExpli}));
    const Lista titulo{mapa,   PanelSelTit, PanelCarSel, PanelSel,   BotRequisitos,
                       BotAsig, BotTra,     BotImprimir, BotRetrocederFP};
    vistas.Definir(V::TituloMapa, con(titulo, {Listsel}));
    vistas.Definir(V::TituloCentros, con(titulo, {reja}));
    const Lista lugar{PanelSelTit, PanelCarSel, BotRetrocederFP};
    vistas.Definir(V::Mapa, con(lugar, {mapa}));
    vistas.Definir(V::Provincias, con(lugar, {ListSelLugFP}));
    vistas.Definir(V::Localidades, con(lugar, {ListSelLugFP, PanelSel, reja, BotImprimir}));
    vistas.Reiniciar(V::Grupos);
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
    PanelSelTit0 = PanelConTexto(this, 130, 120, 303, 32, false);
    ListSelFp = Lista(this, 130, 158, 303, 9 * 27 + 6, false);
    ListSelFp->setCursor(Qt::PointingHandCursor);
    BotLug = Boton(this, 130, 430, 147, 33, false);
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
    PanelSel = Panel(this, 480, 162, 439, 345, false);
    Listsel = Lista(PanelSel, 0, 0, 439, 345, false);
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
    ListTitFP = Lista(PanelSel, 5, 144, 429, 88, false);
    ListTitFP->setCursor(Qt::PointingHandCursor);
    ListFPExpli = Lista(PanelSel, 20, 242, 405, 98, false);
    BotRequisitos = Boton(this, 480, 520, 105, 33, false);
    BotAsig = Boton(this, 591, 520, 105, 33, false);
    BotTra = Boton(this, 702, 520, 105, 33, false);
    BotImprimir->setGeometry(813, 520, 105, 33);
    PanelAyuda = Panel(this, 480, 570, 439, 150, false);

    mapa->PonerImagen(*BmpMapa);
}

void TFIniPro::ListSelFpMouseUp(int x, int y)
{
    const QModelIndex i = ListSelFp->indexAt(QPoint(x, y));
    if (!i.isValid())
        return;
    // The sector list as it is, given back by the way back from a sector that opens the by-place view.
    const QList<QListWidgetItem *> marcado = ListSelFp->selectedItems();
    SectorAntesDeLugar = marcado.isEmpty() ? -1 : ListSelFp->row(marcado.front());
    SeleccionFijaAntesDeLugar = SeleccionFija;
    // 1.
    PanelSelTit->setText(Texto[578]);
    // 2.
    ListSelFp->setCurrentRow(i.row());
    // 3, 4. (A group without families opens the by-place view.)
    if (!ElegirSector(NivelBasica, i.row())) {
        BotLugClick();
        SectorDeLugar = true;
        return;
    }
    CambiarVista(VistaFP::Familias);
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
    IrAVista(VistaFP::TituloMapa);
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
    int g = 0;
    if (!ElegirComunidadMapa(g))
        return;
    ModoImpresionBas = false;
    ComunidadElegidaBas = true;
    if (ModoPorTitulo) {
        ListadoTituloBas = true;
        if (g)
            ListarCentrosTitulo(NivelBasica, LugTitBas[g], g == 2 ? *LugaresBasica : **Lugares[g], NumLugares[g],
                                NumProvincias, PrimeraProvincia);
        return;
    }
    if (ModoPorLugar) {
        CentrosListados = false;
        EsCataluna = EsMadrid = false;
        MostrarProvincias(true);
    }
}

void TFIniPro::BotRetrocederFPClick() { PasoAtras(); }

bool TFIniPro::PasoAtras()
{
    switch (vistas.Actual(VistaFP::Grupos)) {
    case VistaFP::Localidades:
        // 1. From the localities back to the provinces: no place heading, nothing to print yet.
        if (NumProvincias > 1) {
            VolverAProvincias();
            PanelCarSel->setText(QString());
            return false;
        }
        [[fallthrough]];
    case VistaFP::Provincias:
        // 2, 3. Back to the map, as the by-place entry shows it (the one-province shortcut took the
        // map's place).
        CentrosListados = false;
        VaciarReja();
        if (vistas.Anterior() == VistaFP::Mapa)
            VolverVista();
        else
            CambiarVista(VistaFP::Mapa);
        MostrarMapaPorLugar();
        return false;
    case VistaFP::Mapa:
        // Back where the by-place view was entered: the sectors, or a group's families.
        DibujarMapaLimpio();
        TimerEstrellas->stop();
        VaciarReja();
        PanelCarSel->setText(QString());
        ModoPorTitulo = true;
        ModoPorLugar = false;
        if (!VolverVista())
            ReiniciarVistas(VistaFP::Grupos);
        PanelSelTit->setText(vistas.Es(VistaFP::Grupos) ? QString() : Texto[578]);
        // Entered by a sector: the sector list highlights again what it did before.
        if (SectorDeLugar) {
            SectorDeLugar = false;
            ListSelFp->clearSelection();
            ListSelFp->setCurrentRow(SectorAntesDeLugar);
            SeleccionFija = SeleccionFijaAntesDeLugar;
            FilaSectorRaton = SectorAntesDeLugar + 1;
        }
        return false;
    case VistaFP::TituloMapa:
    case VistaFP::TituloCentros:
        // 4. Back to the titles of the family, as the family step left them: its caption, not the
        // title's name (whose blink stops).
        TimerParpadeo->stop();
        TimerEstrellas->stop();
        DibujarMapaLimpio();
        reja->setRowCount(0);
        PanelCarSel->setText(QString());
        PanelSelTit->setText(Texto[578]);
        if (!VolverVista() || !vistas.Es(VistaFP::FamiliaTitulos))
            CambiarVista(VistaFP::FamiliaTitulos);
        return false;
    default:
        // 5. Out of the window (its next opening starts afresh at the sectors).
        TimerParpadeo->stop();
        TimerEstrellas->stop();
        reja->setRowCount(0);
        CambiarVista(VistaFP::Fuera);
        hide();
        origen.Volver();
        return true;
    }
}

void TFIniPro::MostrarMapaPorLugar()
{
    // The map's label shows when the pointer is over a community; until then it carries nothing
    // over from the last hover.
    PanelMapa->setText(QString());
    PanelMapa->hide();
    PanelSelTit->setText(Texto[190]);
    PanelCarSel->setText(QString());
    VaciarReja();
}
