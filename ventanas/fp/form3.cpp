#include "fp/form3.h"

#include "comun/entradas.h"

#include "fp/motor_fp.h"

#include "boton_degradado.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "datos_cuestionarios.h"
#include "datos.h"
#include "imagen.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "texto.h"

#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

TForm3 *Form3 = nullptr;
bool EntradaAnimadaGM = true;

static void IniciarRecursosMedio() { Q_INIT_RESOURCE(form3); }

using namespace controles_fp;

TForm3::TForm3(QWidget *padre) : TVentanaFPMapas(NivelGM, padre)
{
    IniciarRecursosMedio();
    Disenar();
    NivelGM.panel = PanelSelec;
    NivelGM.listaOculta = listSelFP;
    NivelGM.listaTitulos = ListTit;
    NivelGM.botonTodoFP = BotTodoFP;
    ConectarComunes();
    PonerDelegado(ListTit, 23, [this](QPainter *p, int i, const QRect &r, bool s) { ListTitDrawItem(p, i, r, s); });
    PonerDelegado(listSelFP, 18, [this](QPainter *p, int i, const QRect &r, bool s) { listSelFPDrawItem(p, i, r, s); });
    AlSoltarRaton(ListTit, [this](int x, int y) { ListTitMouseUp(x, y); });
    NivelGM.parametrosMapa = &ParametrosMapaFPMedio;
    EstiloEtiquetaMapa(PanelMapa, 11, QStringLiteral("Arial"));
    PanelMapa->resize(114, 16);
    ConectarMapas();
    AlMoverSobre(degradeMapa2, [this](int, int) { FormMouseMove(); });
    connect(BotRetrocederFP, &QAbstractButton::clicked, this, &TForm3::BotRetrocederFPClick);
    AlMoverRaton(reja, [this](int, int) { OcultarEtiquetaMapa(); });
    Conectar();
    FormCreate();
    DefinirVistas();
    RegistrarEntrada(Destino::CuestionarioGM, this, [this](QWidget *desde) { Abrir(EntradaGM::Itinerarios, desde); });
}

TForm3::~TForm3() { OlvidarEntrada(Destino::CuestionarioGM, this); }

// The views of the window and their controls, the questionnaire's steps included. Its print button
// is not a view's: it shows once the report holds a title's centres (and goes with them).
void TForm3::DefinirVistas()
{
    using V = VistaFP;
    using Lista = std::vector<QWidget *>;
    vistas.Definir(V::Fuera, {});
    vistas.Definir(V::Inicio, {botTit2, botLug2, botSalir});
    vistas.Definir(V::InicioLlegada, {botTit2});
    vistas.Definir(V::InicioGuia, {botTit2, botSalir});
    const Lista trabajo{PanelSelec, PanelSelTit, BotRetrocederFP};
    vistas.Definir(V::Grupos, ConControles(trabajo, {ListPreFam}));
    vistas.Definir(V::Familias, ConControles(trabajo, {ListPreFam}));
    vistas.Definir(V::FamiliaTitulos, ConControles(trabajo, {ListPreFam, Labeltitulo, ListTit}));
    const Lista titulo =
        ConControles(trabajo, {PanelCarSel, PanelEstrellas, botRequisitos, BotPuesto, botAsig, BotImprimir});
    vistas.Definir(V::TituloMapa, ConControles(titulo, {listSelFP}));
    vistas.Definir(V::TituloCentros, ConControles(titulo, {reja}));
    vistas.Definir(V::SelectorInforme, {PanelEstrellas, PanelImp});
    const Lista lugar = ConControles(trabajo, {PanelCarSel, reja});
    vistas.Definir(V::Mapa, ConControles(lugar, {PanelEstrellas}));
    DefinirVistasDeLugar(lugar, {BotImprimir, BotTodoFP});
    // The questionnaire's steps, each with its hint balloon and the way out.
    const Lista pasos{LabAyuGM, HeliPeque, BotSalirCues};
    vistas.Definir(V::Cuestionario, ConControles(pasos, {ListGM, BitFleGMde}));
    vistas.Definir(V::CuestionarioActividades, ConControles(pasos, {ListGM2, BitFleGMiz, BitFleGMde}));
    vistas.Definir(V::CuestionarioResultados, ConControles(pasos, {ListGM, BitFleGMiz}));
    // A title picked in the results: its map, while the result list shrinks out of the work panel's
    // way (the panel comes after it, with the small copy of the results); the hint goes meanwhile.
    const Lista cuestionario{PanelSelTit, PanelCarSel, PanelEstrellas, BitFleGMiz, BotSalirCues};
    const Lista reduccion = ConControles(cuestionario, {ListGM});
    vistas.Definir(V::CuestionarioReduccion, ConControles(reduccion, {listSelFP}));
    vistas.Definir(V::CuestionarioReduccionCentros, ConControles(reduccion, {PanelSelec, reja}));
    const Lista elegido = ConControles(cuestionario, {PanelSelec, ListPeque, LabelPeque});
    vistas.Definir(V::CuestionarioTitulo, ConControles(elegido, {listSelFP}));
    vistas.Definir(V::CuestionarioCentros, ConControles(elegido, {reja}));
    vistas.Reiniciar(V::Inicio);
}

// The controls at their design places on the 1024 x 768 client area.
void TForm3::Disenar()
{
    setObjectName(QStringLiteral("Form3"));
    resize(AnchoVentana, AltoVentana);
    degradeMapa2 = Dibujo(this, 0, 0, 1024, 768);
    CrearControlesComunes();
    degradeMapa2->lower();

    LabelFP1 = Rotulo(this, 38, 38, 700, 48);
    LabelFP = Rotulo(this, 40, 40, 700, 48);
    LabelFPGM1 = Rotulo(this, 38, 88, 600, 24);
    LabelFPGM = Rotulo(this, 40, 90, 600, 24);
    // The by-title button's place is where its slide-in from the guide ends.
    botTit2 = Boton(this, XBotTit2, YBotTit2, 300, 40, true);
    botLug2 = Boton(this, 240, 190, 300, 40, true);
    botSalir = Boton(this, 240, 250, 300, 40, true);

    // Map views.
    PanelEstrellas = Panel(this, 72, 150, 281, 196, false);
    mapa->setParent(PanelEstrellas);
    mapa->setGeometry(0, 0, 281, 196);
    mapa->setCursor(Qt::PointingHandCursor);
    mapa->show();
    PanelMapa->setGeometry(72, 150, 114, 16);
    mapac = Dibujo(this, 79, 143, 281, 220, false);
    mapam = Dibujo(this, 79, 143, 281, 220, false);
    mapac->setCursor(Qt::PointingHandCursor);
    mapam->setCursor(Qt::PointingHandCursor);
    ListSelLugFP->setGeometry(100, 144, 245, 217);
    listBarcelona = Lista(this, 224, 143, 180, 257, false);
    BotCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    BotCerrar->setGeometry(312, 400, 59, 25);
    BotCerrar->hide();

    // Work panel. Its lists end at 366 and the two button rows sit right under the panel, high
    // enough to show with it on a 600-pixel screen under a title bar and over the window's scroll
    // bar (the rows end at 548).
    PanelSelec = Panel(this, 408, 96, 489, 374, false);
    PanelSelTit->setParent(PanelSelec);
    PanelSelTit->setGeometry(6, 6, 477, 30);
    PanelCarSel->setParent(PanelSelec);
    PanelCarSel->setGeometry(6, 40, 477, 30);
    reja->setParent(PanelSelec);
    reja->setGeometry(6, 80, 476, 286);
    reja->setColumnWidth(0, 360);
    reja->setColumnWidth(1, 85);
    listSelFP = Lista(PanelSelec, 6, 80, 476, 286, false);
    ListPreFam->setParent(PanelSelec);
    ListPreFam->setGeometry(6, 40, 477, 301);
    Labeltitulo->setParent(PanelSelec);
    Labeltitulo->setGeometry(6, 215, 477, 22);
    ListTit = Lista(PanelSelec, 6, 240, 477, 126, false);
    for (QWidget *w : std::initializer_list<QWidget *>{PanelSelTit, PanelCarSel, reja, ListPreFam, Labeltitulo})
        w->hide();

    botRequisitos = Boton(this, 408, 477, 157, 33, false);
    BotPuesto = Boton(this, 574, 477, 157, 33, false);
    botAsig = Boton(this, 740, 477, 157, 33, false);
    BotImprimir->setGeometry(408, 516, 157, 33);
    BotTodoFP = Boton(this, 574, 516, 157, 33, false);
    BotRetrocederFP->setGeometry(740, 516, 157, 33);

    // Community picker of a long title report, between the school line and the section buttons (the
    // work panel gives it its room while it is shown).
    CrearSelectorComunidades(377, 118, 418);

    // Interest questionnaire. ListGM is one row taller than the checklist it is put back over, and
    // holds the eleven statements whole; the arrows and the buttons sit right under it, within a
    // 600-pixel screen.
    ListGM = Lista(this, 72, 150, 600, 340, false);
    ListGM2 = Lista(this, 72, 150, 600, 310, false);
    ListGM2->setProperty("listaMarcas", true);
    auto flecha = [this](int x, const QString &dibujo) {
        auto *b = new QToolButton(this);
        b->setGeometry(x, 498, 44, 44);
        b->setIcon(IconoDiferido(dibujo));
        b->setIconSize(QSize(32, 32));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->hide();
        return b;
    };
    BitFleGMiz = flecha(72, QStringLiteral(":/fp/imagenes/gm_flecha_izquierda.png"));
    BitFleGMde = flecha(628, QStringLiteral(":/fp/imagenes/gm_flecha_derecha.png"));
    BotSalirCues = Boton(this, 240, 504, 157, 33, false);
    BotImprimirCuesGM = Boton(this, 408, 504, 157, 33, false);
    LabAyuGM = Rotulo(this, 700, 120, 300, 28, false);
    HeliPeque = Dibujo(this, 760, 115, 80, 35, false);
    HeliPeque->PonerImagen(QImage(QStringLiteral(":/fp/imagenes/heli_peque.png")));
    LabelPeque = Rotulo(this, 70, 354, 300, 24, false);
    ListPeque = Lista(this, 50, 380, 330, 110, false);

    heli = Temporizador(this, 1);
    TimerAyu = Temporizador(this, 100);
    TimerReduce = Temporizador(this, 100);
    piloto = Temporizador(this, 200);
    TimerVuela = Temporizador(this, 500);

    mapa->PonerImagen(*BmpMapa);
    mapac->PonerImagen(*BmpMapaCat);
    mapam->PonerImagen(*BmpMapaMad);
    ListPreFam->setCursor(Qt::PointingHandCursor);
    ListTit->setCursor(Qt::PointingHandCursor);
}

void TForm3::ListPreFamMouseUp(int x, int y)
{
    const QModelIndex i = ListPreFam->indexAt(QPoint(x, y));
    if (!i.isValid())
        return;
    if (ListaGruposVisible)
        ElegirGrupo(NivelGM, i.row());
    else
        ElegirFamilia(NivelGM, i.row());
}

void TForm3::BotRetroFamiClick() { VolverAGrupos(NivelGM); }

void TForm3::ListTitMouseUp(int x, int y)
{
    const QModelIndex i = ListTit->indexAt(QPoint(x, y));
    if (!i.isValid() && !TituloDesdeRejilla && !TituloDesdeCuestionario)
        return;
    // 1.
    SeleccionFija = false;
    // 2. The title's view (a title of the questionnaire's results keeps the questionnaire's buttons).
    if (TituloDesdeCuestionario) {
        CambiarVista(VistaFP::CuestionarioTitulo);
    } else {
        TituloSelGM = TituloElegido(NivelGM, i.isValid() ? i.row() : 0);
        TituloDesdeRejilla = false;
        IrAVista(VistaFP::TituloMapa);
    }
    // 3.
    TituloDesdeCuestionario = false;
    PanelSelTit->setText(QString());
    PanelCarSel->setText(QuitarBlancosDerecha((*TitulosGM)[TituloSelGM].q()));
    listSelFP->clear();
    VaciarReja();
    // 4.
    PruebaEstrellas(NivelGM);
    DibujarMapaLimpio();
    TimerEstrellas->start();
    TimerParpadeo->start();
}

void TForm3::ListTitDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    RellenarFila(p, ListTit, r, seleccionado);
    const QListWidgetItem *i = ListTit->item(indice);
    DibujarFilaTitulo(p, r, i ? i->text() : QString());
}

void TForm3::listSelFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    const QPalette &pal = listSelFP->palette();
    const QListWidgetItem *i = listSelFP->item(indice);
    DibujarFilaSeccion(NivelGM, p, indice, r, i ? i->text() : QString(),
                       seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base),
                       seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
}

void TForm3::TrasListarCentrosTitulo(int filas)
{
    if (!ModoCuesGM)
        return;
    BotImprimirCuesGM->show();
    AnadirLinea(*ImpLineas3, ContImpLineas, QString());
    AnadirLinea(*ImpLineas3, ContImpLineas, Texto[592]);
    // Every block's heading is bold, not only the last one.
    if (3 + BloquesCentrosGM < MaxNegritas)
        NegritasImp[3 + ++BloquesCentrosGM] = ContImpLineas;
    // The title's name, not the caption, whose blink may have it blank at this moment.
    AnadirLinea(*ImpLineas3, ContImpLineas, QuitarBlancosDerecha((*TitulosGM)[TituloSelGM].q()));
    AnadirLinea(*ImpLineas3, ContImpLineas, QString());
    AnadirLinea(*ImpLineas3, ContImpLineas, Texto[593] + QLatin1Char(':'));
    AnadirLinea(*ImpLineas3, ContImpLineas, QString());
    for (int k = 1; k <= filas; ++k) {
        const QString c1 = (*Listado)[k].q().left(44);
        AnadirLinea(*ImpLineas3, ContImpLineas, c1 + (*ImpLineas2)[k].q());
    }
}

// ---- Map views, place navigation, back button --------------------------------------------------------

void TForm3::mapaClick()
{
    // 1-5. (The work panel is part of every view with a map but the picker's, which has its room.)
    int g = 0;
    if (!ElegirComunidadMapa(g))
        return;
    const int c = ComunidadSel;
    // 6.
    if (ModoPorTitulo) {
        if (g)
            ListarCentrosTitulo(NivelGM, LugTitGM[g], **Lugares[g], NumLugares[g], NumProvincias, PrimeraProvincia);
    }
    // 7.
    if (ModoPorLugar) {
        CentrosListados = false;
        EsCataluna = c == 9;
        EsMadrid = c == 13;
        MostrarProvincias(true);
    }
}

void TForm3::TituloDesdeReja()
{
    // The listing stays one step back (the back button returns to it).
    CentrosListados = false;
    ModoPorLugar = false;
    ModoPorTitulo = true;
    reja->unsetCursor();
    RejaConTitulos = false;
    ListTitMouseUp(0, 0);
}

void TForm3::BotRetrocederFPClick()
{
    // A report's community pick in progress: the back button ends it, nothing printed.
    if (DejarSeleccionInforme()) {
        ImprimiendoLugaresGM = false;
        return;
    }
    const VistaFP v = vistas.Actual(VistaFP::Inicio);
    if (v == VistaFP::Localidades && NumProvincias > 1) {
        // 1. From the localities back to the provinces.
        VolverAProvincias();
        return;
    }
    if (EsVistaDeLugar(v)) {
        // 2, 3. Back to the map of Spain, as the by-place entry shows it (its caption bar included).
        CentrosListados = false;
        ReiniciarVistas(VistaFP::Inicio);
        IrAVista(VistaFP::Mapa);
        MostrarMapaPorLugar();
        return;
    }
    if (v == VistaFP::TituloMapa || v == VistaFP::TituloCentros) {
        VaciarReja();
        DibujarMapaLimpio();
        TimerEstrellas->stop();
        TimerParpadeo->stop();
        PanelCarSel->setText(QString());
        // A title reached from a place listing: back to that listing.
        if (VolverAlListado()) {
            ModoPorTitulo = !ModoPorLugar;
            return;
        }
        // 5. Back to the titles of the family, as the family step left them.
        if (VolverVista() && vistas.Es(VistaFP::FamiliaTitulos)) {
            ListaGruposVisible = false;
            PanelSelTit->setText(Texto[578]);
            return;
        }
    }
    // 4. From the map, and 6. from the groups, families and titles: back to the start menu (the
    // questionnaire's views have their own arrows).
    if (v != VistaFP::Inicio && v != VistaFP::InicioGuia && v != VistaFP::InicioLlegada && v != VistaFP::Fuera &&
        !EsVistaDeCuestionario(v)) {
        BotonPorTituloEnSuSitio();
        VolverAlInicio();
    }
}

void TForm3::BotonPorTituloEnSuSitio()
{
    heli->stop();
    botTit2->move(XBotTit2, YBotTit2);
}
