#include "fp/form8.h"

#include "fp/motor_fp.h"
#include "fp/estadisticas.h"

#include "comun/direcciones.h"
#include "boton_degradado.h"
#include "comun/dibujo.h"
#include "comun/form4.h"
#include "enteros.h"
#include "fichero.h"
#include "impresora.h"
#include "comun/origen.h"
#include "comun/estilo.h"
#include "datos.h"
#include "imagen.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "texto.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QCloseEvent>
#include <QTimer>
#include <QUrl>

TForm8 *Form8 = nullptr;

using namespace controles_fp;

namespace {
// A question too long for one line of its button, broken at spaces into lines that fit the button.
QString CaptionEnLineas(const QString &texto, const QPushButton *boton)
{
    const QFontMetrics fm(boton->font());
    const int ancho = boton->width() - 16;
    QStringList lineas;
    QString linea;
    for (const QString &palabra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString prueba = linea.isEmpty() ? palabra : linea + QLatin1Char(' ') + palabra;
        if (!linea.isEmpty() && fm.horizontalAdvance(prueba) > ancho) {
            lineas << linea;
            linea = palabra;
        } else {
            linea = prueba;
        }
    }
    if (!linea.isEmpty())
        lineas << linea;
    return lineas.join(QLatin1Char('\n'));
}
} // namespace

TForm8::TForm8(QWidget *padre) : TVentanaFPMapas(NivelGS, padre)
{
    Disenar();
    NivelGS.panel = PanelSel;
    NivelGS.listaOculta = listSelFP;
    NivelGS.listaTitulos = ListTitFP;
    NivelGS.botonTodoFP = botTodaFP;
    ConectarComunes();
    PonerDelegado(ListTitFP, 23, [this](QPainter *p, int i, const QRect &r, bool s) { ListTitFPDrawItem(p, i, r, s); });
    PonerDelegado(listSelFP, 18, [this](QPainter *p, int i, const QRect &r, bool s) { listSelFPDrawItem(p, i, r, s); });
    AlSoltarRaton(ListTitFP, [this](int x, int y) { ListTitFPMouseUp(x, y); });
    connect(MenuFpTit1, &QAbstractButton::clicked, this, &TForm8::MenuFpTit1Click);
    connect(MenuFpTit2, &QAbstractButton::clicked, this, &TForm8::MenuFpTit2Click);
    connect(MenuFpTit3, &QAbstractButton::clicked, this, &TForm8::MenuFpTit3Click);
    connect(MenuFpTit4, &QAbstractButton::clicked, this, &TForm8::MenuFpTit4Click);
    connect(MenuFpTit5, &QAbstractButton::clicked, this, [this] { MenuFpTit5Click(); });
    connect(MenuFpTit6, &QAbstractButton::clicked, this, &TForm8::MenuFpTit6Click);
    connect(MenuFPTitEst, &QAbstractButton::clicked, this, &TForm8::MenuFPTitEstClick);
    connect(MenuFP1, &QAbstractButton::clicked, this, &TForm8::MenuFP1Click);
    connect(MenuFP2, &QAbstractButton::clicked, this, &TForm8::MenuFP2Click);
    connect(MenuFP3, &QAbstractButton::clicked, this, &TForm8::menuFP3Click);
    connect(ButtonEstad1, &QAbstractButton::clicked, this, &TForm8::ButtonEstad1Click);
    connect(ButtonEstad2, &QAbstractButton::clicked, this, &TForm8::ButtonEstad2Click);
    connect(ButtonEstad3, &QAbstractButton::clicked, this, &TForm8::ButtonEstad3Click);
    connect(ButtonEstadTrabajo, &QAbstractButton::clicked, this, &TForm8::ButtonEstadTrabajoClick);
    connect(BotImprimir, &QAbstractButton::clicked, this, &TForm8::BotImprimirClick);
    connect(botTodaFP, &QAbstractButton::released, this, &TForm8::botTodaFPMouseUp);
    connect(BotInternetC, &QAbstractButton::released, this, &TForm8::BotInternetCMouseUp);
    connect(BotRetrocederFP, &QAbstractButton::clicked, this, &TForm8::BotRetrocederFPClick);
    NivelGS.parametrosMapa = &ParametrosMapaFP;
    EstiloEtiquetaMapa(PanelMapa, 12);
    PanelMapa->resize(115, 17);
    ConectarMapas();
    AlMoverSobre(degradeini, [this](int, int) { OcultarEtiquetaMapa(); });
    FormCreate();
}

// The controls at their design places on the 1024 x 768 client area.
void TForm8::Disenar()
{
    setObjectName(QStringLiteral("Form8"));
    resize(AnchoVentana, AltoVentana);
    degradeini = Dibujo(this, 0, 0, 1024, 768);
    CrearControlesComunes();
    degradeini->lower();

    LabelFP1 = Rotulo(this, 38, 38, 700, 48);
    LabelFP0 = Rotulo(this, 40, 40, 700, 48);
    labelCentro1 = Rotulo(this, 30, 4, 900, 24);
    labelCentro = Rotulo(this, 31, 5, 900, 24);

    // The start menu and the section menu of a chosen title in the left column, under the map's
    // place: the section menu takes the start menu's place, free while a title shows, and reaches
    // up into the map's, free too, so that it shows whole on a 600-pixel screen under a title bar
    // and over the window's scroll bar. The statistics questions in the work panel (below).
    PanelFP = Panel(this, 88, 372, 281, 160, true);
    MenuFP1 = Boton(PanelFP, 8, 10, 265, 40, true);
    MenuFP2 = Boton(PanelFP, 8, 60, 265, 40, true);
    MenuFP3 = Boton(PanelFP, 8, 110, 265, 40, true);
    PanelFpTit = Panel(this, 88, 330, 281, 218, false);
    BotonDegradado **menu[] = {&MenuFpTit1, &MenuFpTit2, &MenuFpTit3, &MenuFpTit4, &MenuFpTit5, &MenuFpTit6,
                               &MenuFPTitEst};
    for (int i = 0; i < 7; ++i)
        *menu[i] = Boton(PanelFpTit, 8, 4 + 30 * i, 265, 30, true);
    PanelEstadistica = Panel(this, 0, 0, 492, 128, false);
    ButtonEstad1 = new QPushButton(PanelEstadistica);
    ButtonEstad1->setGeometry(6, 6, 237, 56);
    ButtonEstad2 = new QPushButton(PanelEstadistica);
    ButtonEstad2->setGeometry(249, 6, 237, 56);
    ButtonEstad3 = new QPushButton(PanelEstadistica);
    ButtonEstad3->setGeometry(6, 66, 237, 56);
    ButtonEstadTrabajo = new QPushButton(PanelEstadistica);
    ButtonEstadTrabajo->setGeometry(249, 66, 237, 56);
    // A question without a caption and without a chart: not shown.
    ButtonEstadTrabajo->hide();

    // Map views.
    PanelEstrellas = Panel(this, 88, 158, 281, 196, false);
    mapa->setParent(PanelEstrellas);
    mapa->setGeometry(0, 0, 281, 196);
    mapa->setCursor(Qt::PointingHandCursor);
    mapa->show();
    PanelMapa->setGeometry(88, 158, 115, 17);
    mapac = Dibujo(this, 89, 157, 281, 220, false);
    mapam = Dibujo(this, 89, 157, 281, 220, false);
    mapac->setCursor(Qt::PointingHandCursor);
    mapam->setCursor(Qt::PointingHandCursor);
    ListSelLugFP->setGeometry(87, 158, 282, 251);
    listBarcelona = Lista(this, 230, 124, 180, 257, false);
    BotCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    BotCerrar->setGeometry(276, 387, 59, 25);
    BotCerrar->hide();

    // Caption bars and the work panel. The panel's buttons (back, print, all levels, the link) sit
    // under its lists, high enough to show with them on a 600-pixel screen: the lists end at 384.
    PanelSelTit->setGeometry(458, 56, 492, 34);
    PanelCarSel->setGeometry(458, 92, 492, 30);
    PanelSel = Panel(this, 458, 126, 492, 431, false);
    reja->setParent(PanelSel);
    reja->setGeometry(6, 6, 480, 378);
    reja->setColumnWidth(0, 367);
    reja->setColumnWidth(1, 80);
    listSelFP = Lista(PanelSel, 6, 6, 480, 378, false);
    ListPreFam->setParent(PanelSel);
    ListPreFam->setGeometry(6, 6, 480, 301);
    Labeltitulo->setParent(PanelSel);
    Labeltitulo->setGeometry(6, 218, 480, 22);
    ListTitFP = Lista(PanelSel, 6, 243, 480, 141, false);
    for (QWidget *w : std::initializer_list<QWidget *>{reja, ListPreFam, Labeltitulo})
        w->hide();
    botTodaFP = Boton(PanelSel, 6, 390, 117, 33, false);
    BotInternetC = Boton(PanelSel, 127, 390, 117, 33, false);
    BotImprimir->setParent(PanelSel);
    BotImprimir->setGeometry(248, 390, 117, 33);
    BotImprimir->hide();
    BotRetrocederFP->setParent(PanelSel);
    BotRetrocederFP->setGeometry(369, 390, 117, 33);
    BotRetrocederFP->hide();
    // The statistics questions take the place of the section's list, above the back button.
    PanelEstadistica->setParent(PanelSel);
    PanelEstadistica->move(0, 0);
    PanelEstadistica->hide();

    // Community picker of a long title report, short enough to show whole on a 600-pixel screen.
    CrearSelectorComunidades(377, 152, 418);

    mapa->PonerImagen(*BmpMapa);
    mapac->PonerImagen(*BmpMapaCat);
    mapam->PonerImagen(*BmpMapaMad);
    ListPreFam->setCursor(Qt::PointingHandCursor);
    ListTitFP->setCursor(Qt::PointingHandCursor);
    DefinirVistas();
}

// The views of the window and their controls. The work panel's back button shows in every view
// under the start menu but the picker's, which has its own.
void TForm8::DefinirVistas()
{
    using V = VistaFP;
    using Lista = std::vector<QWidget *>;
    auto con = [](Lista a, std::initializer_list<QWidget *> b) {
        a.insert(a.end(), b);
        return a;
    };
    const Lista trabajo{PanelSel, PanelSelTit, BotRetrocederFP};
    vistas.Definir(V::Fuera, {});
    // The white title shows with the start menu, but not when the guide opens it.
    vistas.Definir(V::Inicio, {PanelFP, LabelFP1});
    vistas.Definir(V::InicioGuia, {PanelFP});
    vistas.Definir(V::Grupos, con(trabajo, {ListPreFam}));
    vistas.Definir(V::Familias, con(trabajo, {ListPreFam}));
    vistas.Definir(V::FamiliaTitulos, con(trabajo, {ListPreFam, Labeltitulo, ListTitFP}));
    const Lista titulo = con(trabajo, {PanelCarSel, listSelFP, PanelFpTit});
    vistas.Definir(V::Titulo, titulo);
    vistas.Definir(V::Estadisticas, con(trabajo, {PanelCarSel, PanelFpTit, PanelEstadistica}));
    const Lista estrellas = con(trabajo, {PanelCarSel, PanelEstrellas});
    vistas.Definir(V::TituloMapa, estrellas);
    vistas.Definir(V::TituloCentros, con(estrellas, {reja}));
    vistas.Definir(V::SelectorInforme, {PanelSelTit, PanelCarSel, PanelEstrellas, PanelImp});
    vistas.Definir(V::Mapa, con(trabajo, {PanelEstrellas}));
    const Lista lugar = con(trabajo, {botTodaFP, BotInternetC});
    const std::initializer_list<QWidget *> listado{PanelCarSel, reja, BotImprimir};
    vistas.Definir(V::Provincias, con(lugar, {ListSelLugFP}));
    vistas.Definir(V::Localidades, con(con(lugar, {ListSelLugFP}), listado));
    vistas.Definir(V::Comarcas, con(lugar, {mapac}));
    vistas.Definir(V::ComarcasListado, con(con(lugar, {mapac}), listado));
    vistas.Definir(V::Barcelona, con(lugar, {mapac, listBarcelona, BotCerrar}));
    vistas.Definir(V::BarcelonaListado, con(con(lugar, {mapac, listBarcelona, BotCerrar}), listado));
    vistas.Definir(V::Zonas, con(lugar, {mapam}));
    vistas.Definir(V::ZonasListado, con(con(lugar, {mapam}), listado));
    vistas.Reiniciar(V::Inicio);
}

void TForm8::ListPreFamMouseUp(int x, int y)
{
    const QModelIndex i = ListPreFam->indexAt(QPoint(x, y));
    if (!i.isValid())
        return;
    if (ListaGruposVisible) {
        ElegirGrupo(NivelGS, i.row());
    } else {
        ElegirFamilia(NivelGS, i.row());
    }
}

void TForm8::ListTitFPMouseUp(int x, int y)
{
    const QModelIndex i = ListTitFP->indexAt(QPoint(x, y));
    if (i.isValid())
        ListTitFP->setCurrentRow(i.row());
    else
        ListTitFP->setCurrentRow(-1);
    ElegirTitulo();
}

void TForm8::ElegirTitulo()
{
    const int fila = ListTitFP->currentRow();
    if (fila < 0 && !TituloDesdeRejilla)
        return;
    // 2. A title from the grid leaves the lists as they were: "Volver a la lista" lays them out for it.
    TituloSelGS = TituloElegido(NivelGS, fila);
    ListasDelTitulo = !TituloDesdeRejilla;
    TituloDesdeRejilla = false;
    // 1, 3. The title's view, headed by its name; nothing of the previous title's sections stays.
    IrAVista(VistaFP::Titulo);
    PanelCarSel->setText(QuitarBlancosDerecha((*TitulosGS)[TituloSelGS].q()));
    PanelSelTit->setText(QString());
    TimerParpadeo->start();
    listSelFP->clear();
    listSelFP->setFont(FuenteListaSel);
    listSelFP->setProperty("anchoScroll", 0);
    // 4.
    MenuFpTit1->setText(Texto[317]);
    MenuFpTit2->setText(Texto[277]);
    MenuFpTit3->setText(Texto[319]);
    MenuFpTit4->setText(Texto[298] + QLatin1Char(' ') + Texto[46]);
    MenuFpTit5->setText(Texto[321]);
    MenuFpTit6->setText(Texto[322]);
    MenuFPTitEst->setText(Texto[227]);
    for (BotonDegradado *b : {MenuFpTit1, MenuFpTit2, MenuFpTit3, MenuFpTit4, MenuFpTit5, MenuFpTit6, MenuFPTitEst}) {
        PonerColorTexto(b, ColorTextoMenu);
        QFont f = b->font();
        f.setItalic(false);
        b->setFont(f);
    }
}

void TForm8::ResaltarBotonMenu(BotonDegradado *boton)
{
    if (vistas.Es(VistaFP::Estadisticas))
        CambiarVista(VistaFP::Titulo);
    PonerColorTexto(boton, ColorDesdeBGR(0x00800080));
    QFont f = boton->font();
    f.setItalic(true);
    boton->setFont(f);
}

void TForm8::MenuFpTit1Click()
{
    ResaltarBotonMenu(MenuFpTit1);
    ModoImpresion = false;
    listSelFP->clear();
    PruebaEstrellas(NivelGS);
    DibujarMapaLimpio();
    TimerEstrellas->start();
    // Section 1: the map with its stars under the section's name, and the back button.
    MostrarSeccionTitulo(*RequisitosFP, false, 1);
}

void TForm8::ListTitFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    RellenarFila(p, ListTitFP, r, seleccionado);
    const QListWidgetItem *i = ListTitFP->item(indice);
    DibujarFilaTitulo(p, r, i ? i->text() : QString());
}

void TForm8::listSelFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    const QPalette &pal = listSelFP->palette();
    const QListWidgetItem *i = listSelFP->item(indice);
    DibujarFilaSeccion(NivelGS, p, indice, r, i ? i->text() : QString(),
                       seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base),
                       seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
}

// ---- Map views, place navigation, back button --------------------------------------------------------

void TForm8::mapaClick()
{
    int g = 0;
    if (!ElegirComunidadMapa(g))
        return;
    const int c = ComunidadSel;
    if (!ModoLugarGS) {
        if (g)
            ListarCentrosTitulo(NivelGS, LugTitGS[g], **Lugares[g], NumLugares[g], NumProvincias, PrimeraProvincia);
        return;
    }
    CentrosListados = false;
    EsCataluna = c == 9;
    EsMadrid = c == 13;
    // A new community: no comarca or zone of an earlier visit is listed again.
    ComarcaSel = 0;
    ZonaSel = 0;
    // Grado superior always shows the province list, also for a one-province community.
    MostrarProvincias(false);
}

void TForm8::TituloDesdeReja()
{
    CentrosListados = false;
    DibujarMapaLimpio();
    ModoLugarGS = false;
    ModoFPSuperior = true;
    SeleccionImpresion = false;
    reja->unsetCursor();
    RejaConTitulos = false;
    ElegirTitulo();
}

void TForm8::RepetirInformeTitulo() { MenuFpTit5Click(); }

void TForm8::BotRetrocederFPClick()
{
    // A report's community pick in progress: the back button ends it, nothing printed.
    if (DejarSeleccionInforme())
        return;
    ModoImpresion = false;
    PanelSelTit->setText(QString());
    const VistaFP actual = vistas.Actual(VistaFP::Inicio);
    if (actual == VistaFP::Localidades) {
        // 1. From the localities back to the provinces.
        VolverAProvincias();
        return;
    }
    if (EsVistaDeLugar(actual)) {
        // 2. From any other place view back to the map of Spain.
        CentrosListados = false;
        VaciarReja();
        PanelCarSel->setText(QString());
        TodoFPGS = false;
        ReiniciarVistas(VistaFP::Inicio);
        IrAVista(VistaFP::Mapa);
        return;
    }
    switch (actual) {
    case VistaFP::Mapa:
        // 3. Back to the start menu.
        VolverAlInicio();
        return;
    case VistaFP::TituloMapa:
    case VistaFP::TituloCentros:
        // 4. From the map of the title's communities back to its sections.
        VaciarReja();
        DibujarMapaLimpio();
        TimerEstrellas->stop();
        if (!VolverVista() || !vistas.Es(VistaFP::Titulo))
            CambiarVista(VistaFP::Titulo);
        return;
    case VistaFP::Titulo:
    case VistaFP::Estadisticas:
        // A title reached from a place listing: back to that listing.
        if (VolverAlListado())
            return;
        VolverAlInicio();
        return;
    case VistaFP::Grupos:
    case VistaFP::Familias:
    case VistaFP::FamiliaTitulos:
        VolverAlInicio();
        return;
    default:
        return;
    }
}

// ---- Creation and leaving ----------------------------------------------------------------------------

void TForm8::FormCreate()
{
    // 1. House style and the frame.
    EstiloVentana(this);
    AjustarMarco(TilArr, TilIzq, TilDer);
    degradeini->setGeometry(0, 0, 1024, 768);

    // 2-5. The comarcas with the Barcelona-area list, and the place groups rewritten with their
    // comarca and Madrid zone codes.
    // "comarcas": the 41 comarcas, each numbered 1..60, and the Barcelona-area lines after them,
    // legible, as many as the maps' geography has (LineasComarcas): one lost drops a place from its
    // list, one more is a line added or doubled.
    const QString comarcas = CarpetaDatos + QStringLiteral("comarcas");
    NombresComarcas.num = 0;
    NombresComarcas.NumeroComarcaLinea.limpiar();
    CargarComarcas(comarcas, NombresComarcas.num, 20);
    if (!FicheroAvisado(comarcas)) {
        bool numeradas = NombresComarcas.num >= 41;
        for (int l = 1; l <= 41; ++l)
            numeradas = numeradas && NombresComarcas.NumeroComarcaLinea[l] >= 1;
        ComprobarFichero(comarcas, numeradas && LineasLegibles(BufferLectura(), LineasComarcas, LineasComarcas));
    }
    listBarcelona->clear();
    for (int k = 42; k <= NombresComarcas.num && k <= 60; ++k)
        listBarcelona->addItem(QuitarBlancosDerecha(NombresComarcas.nombres[k].q()));
    RecodificarComarcas();
    // "comarcasm": every line with its zone number 1..28, every zone of the Madrid map with a line
    // (its first one gives the zone's code), legible, as many lines as the zones have members
    // (LineasZonasMadrid).
    const QString comarcasm = CarpetaDatos + QStringLiteral("comarcasm");
    ZonasMadrid.num = 0;
    CargarComarcasM(comarcasm, ZonasMadrid.num, 25);
    if (!FicheroAvisado(comarcasm)) {
        bool zonas = LineasLegibles(BufferLectura(), LineasZonasMadrid, LineasZonasMadrid);
        for (int l = 1; l <= ZonasMadrid.num && l <= 100; ++l)
            zonas = zonas && ZonasMadrid.grupo[l] >= 1 && ZonasMadrid.grupo[l] <= 28;
        for (int z = 1; z <= 28; ++z)
            zonas = zonas && ZonasMadrid.miembros[z][1] >= 1;
        ComprobarFichero(comarcasm, zonas);
    }
    RecodificarZonas();

    // 6. Restyling by class.
    EstiloPorClase e;
    e.etiquetas = EstiloClase(10);
    e.botones = EstiloClase(10);
    e.botones.mano = true;
    e.listas = EstiloClase(10);
    e.listas.fondo = ColoresTema.ColorFondo;
    e.rejillas = EstiloClase(10, true);
    e.rejillas.fondo = QColor(Qt::cyan);
    e.paneles = EstiloClase(10);
    e.paneles.fondo = ColoresTema.ColorResalte;
    e.altoBotonesDegradado = 30;
    RestilarPorClase(this, e);
    reja->setFont(FuentePixeles(QStringLiteral("Times New Roman"), 13, true));
    ListSelLugFP->setFont(FuentePixeles(QStringLiteral("MS Sans Serif"), 12, true));
    listBarcelona->setFont(FuentePixeles(QStringLiteral("Times New Roman"), 13));

    // 7. Font sizes.
    PonerFuentePuntos(Labeltitulo, 10);
    PonerFuentePuntos(LabelSelCom1, 9);
    PonerFuentePuntos(LabelSelCom2, 9);
    PanelMapa->setFont(FuentePuntos(QStringLiteral("Times New Roman"), 8, true));
    AlturaListaSel = listSelFP->height();
    FuenteListaSel = listSelFP->font();
    ColorTextoMenu = MenuFpTit1->ColorTexto();

    // 8. Pictures.
    mapa->PonerImagen(*BmpMapa);
    mapac->PonerImagen(*BmpMapaCat);
    mapam->PonerImagen(*BmpMapaMad);
    PintarMosaico(degradeini, *BmpSuelo);
    PintarMarco(TilArr, TilIzq, *BmpMarcoDer, TilDer, *BmpMarcoIzq);

    // 9. The big title.
    for (QLabel *l : {LabelFP0, LabelFP1}) {
        PonerFuentePuntos(l, 31, true);
        l->setText(Texto[513]);
    }
    PonerColorTexto(LabelFP0, ColoresTema.ColorAzulMarino);
    PonerColorTexto(LabelFP1, ColorDesdeBGR(0x00FFFFFF));

    // 10. Captions.
    MenuFP1->setText(Texto[316]);
    MenuFP2->setText(Texto[317]);
    MenuFP3->setText(Texto[82]);
    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);
    BotRetrocederFP->setText(Texto[82]);
    BotImprimir->setText(Texto[36]);
    BotCerrar->setText(Texto[13]);
    botTodaFP->setText(Texto[391]);
    BotInternetC->setText(Texto[173]);
    PonerAyuda(BotInternetC, Texto[174]);
    LabelSelCom1->setText(Texto[558] + QLatin1Char(' ') + Texto[559]);
    LabelSelCom2->setText(Texto[560] + QLatin1Char(' ') + Texto[561]);
    BotAceptar->setText(Texto[19]);
    Labeltitulo->setText(Texto[307]);
    ButtonEstad1->setText(CaptionEnLineas(Texto[228], ButtonEstad1));
    ButtonEstad2->setText(CaptionEnLineas(Texto[231], ButtonEstad2));
    ButtonEstad3->setText(CaptionEnLineas(Texto[232], ButtonEstad3));

    // 11. Colours.
    PonerColorTexto(labelCentro, ColoresTema.ColorAzulMarino);
    PonerColorTexto(labelCentro1, ColorDesdeBGR(0x00FFFFFF));
    PonerColorFondo(this, ColoresTema.ColorFondo);
    for (QWidget *w : std::initializer_list<QWidget *>{PanelSelTit, PanelCarSel, Labeltitulo})
        PonerColorTexto(w, ColoresTema.ColorGranate);

    // 12.
    ModoFPSuperior = false;
    ModoImpresion = false;
    const QString centro = QuitarBlancosDerecha(Centro) + QStringLiteral(" - ") + QStringLiteral("2018/19");
    for (QLabel *l : {labelCentro, labelCentro1}) {
        PonerFuentePuntos(l, 15, true);
        l->setText(centro);
    }
    PanelSelTit->setText(QString());
}

bool TForm8::FormCloseQuery()
{
    return PreguntarSalida(this, {TimerParpadeo, TimerEstrellas});
}

// The window lives to the end of the program: closing frees nothing.
void TForm8::FormClose() { hide(); }

void TForm8::closeEvent(QCloseEvent *evento)
{
    if (!FormCloseQuery()) {
        evento->ignore();
        return;
    }
    FormClose();
    evento->accept();
}

void TForm8::Abrir(Entrada entrada)
{
    origen.Fijar(VentanaDeEntrada(entrada));
    ReiniciarVistas(entrada == Entrada::Puerta ? VistaFP::Inicio : VistaFP::InicioGuia);
    MostrarAlPrincipio(this);
}

void TForm8::menuFP3Click()
{
    CambiarVista(VistaFP::Fuera);
    ModoFPSuperior = false;
    origen.Volver();
    hide();
}

void TForm8::MenuFP1Click()
{
    ListaGruposVisible = true;
    RejaConTitulos = ModoLugarGS = SeleccionImpresion = false;
    PanelSelTit->setText(Texto[595]);
    ModoFPSuperior = true;
    PonerCodProvincia();
    ListPreFam->resize(ListPreFam->width(), 301);
    LlenarGrupos(NivelGS);
    listSelFP->clear();
    listSelFP->setCursor(Qt::PointingHandCursor);
    // The group list with the way back to the start menu.
    IrAVista(VistaFP::Grupos);
}

void TForm8::MenuFP2Click()
{
    ModoFPSuperior = true;
    ModoLugarGS = true;
    PanelSelTit->setText(QString());
    PanelCarSel->setText(QString());
    PonerCodProvincia();
    DibujarMapaLimpio();
    reja->setCursor(Qt::PointingHandCursor);
    RejaConTitulos = true;
    IrAVista(VistaFP::Mapa);
}

// ---- Sections of the chosen title ----------------------------------------------------------------------

void TForm8::MostrarSeccionTitulo(const TablaLineas &fuente, bool imprimir, int seccion)
{
    const int t = TituloSelGS;
    int n = 0;
    // The section's name heads it on the screen; a report's sections leave the caption alone.
    QString titulo;
    auto linea = [&n](const QString &texto) {
        if (n < MaxListado)
            (*Listado)[++n] = texto;
    };
    switch (seccion) {
    case 1:
        // The section's name heads the map of the title's communities.
        PanelSelTit->setText(Texto[317]);
        if (!vistas.Es(VistaFP::TituloMapa) && !vistas.Es(VistaFP::TituloCentros))
            IrAVista(VistaFP::TituloMapa);
        return;
    case 2:
        MarcaCabecera = 1001;
        titulo = Texto[277];
        for (int j = 5; j <= 17; ++j) {
            const int v = DatosTitulosGS[t][j];
            // A requirement number that names no line of "reqfp" is left out.
            if (v >= 1 && v <= NumRequisitosFP)
                linea(fuente[v].q());
        }
        if (t < InicioTitulosBarraGS) {
            linea(QString());
            linea(QStringLiteral("      **  ") + Texto[438] + QStringLiteral(" LOMCE **"));
            for (int l = 1; l <= NumTextosInforma && l <= TablaTextos100::ultimo; ++l) {
                const std::string_view v = TextosInforma[l].vista();
                if (v.substr(0, 2) != "18")
                    continue;
                const std::string_view resto = CaracteresDesde(v, 3, AnchoLista);
                linea(QStringLiteral(" ") + QString::fromUtf8(resto.data(), static_cast<qsizetype>(resto.size())));
            }
        }
        break;
    case 3: {
        MarcaCabecera = 100;
        titulo = Texto[312];
        linea(QStringLiteral("     ") + Texto[271]);
        for (int k = 1; k <= 25; ++k) {
            if (k == 6 && !EsBlanco((*Listado)[6].vista()))
                linea(QString());
            linea((*AsignaturasGS)[t][k].q());
        }
        while (n >= 15 && EsBlanco((*Listado)[n].vista()))
            --n;
        break;
    }
    case 4:
        MarcaCabecera = 1001;
        titulo = Texto[717];
        for (int k = 711; k <= 715; ++k)
            linea(Texto[k]);
        break;
    default:
        return;
    }
    if (imprimir) {
        AnadirImpresion(n);
        return;
    }
    CambiarVista(VistaFP::Titulo);
    PanelSelTit->setText(titulo);
    ::DesplegarPanel(Despliegue, TimerSlide, PanelSel, 0);
    listSelFP->clear();
    // A section after a report's preview is shown in the list's own font.
    listSelFP->setFont(FuenteListaSel);
    listSelFP->setProperty("anchoScroll", 0);
    listSelFP->setCursor(Qt::ArrowCursor);
    for (int l = 1; l <= n; ++l)
        listSelFP->addItem((*Listado)[l].q());
    ::DesplegarPanel(Despliegue, TimerSlide, PanelSel, 1);
}

void TForm8::AnadirImpresion(int n)
{
    for (int l = 1; l <= n; ++l)
        AnadirLinea(NumImpLineas, (*Listado)[l].q());
}

void TForm8::MenuFpTit2Click()
{
    ResaltarBotonMenu(MenuFpTit2);
    ModoImpresion = false;
    MostrarSeccionTitulo(*RequisitosFP, false, 2);
}

void TForm8::MenuFpTit3Click()
{
    ResaltarBotonMenu(MenuFpTit3);
    ModoImpresion = false;
    MostrarSeccionTitulo(*RequisitosFP, false, 3);
}

void TForm8::MenuFpTit4Click()
{
    ResaltarBotonMenu(MenuFpTit4);
    ModoImpresion = false;
    MostrarSeccionTitulo(*RequisitosFP, false, 4);
}

void TForm8::MenuFpTit6Click()
{
    ResaltarBotonMenu(MenuFpTit6);
    TimerParpadeo->stop();
    // A title reached from a place listing: the lists are laid out for its group and family first.
    if (!ListasDelTitulo)
        SituarTitulo(NivelGS, TituloSelGS);
    ListasDelTitulo = true;
    ListaGruposVisible = false;
    CambiarVista(VistaFP::FamiliaTitulos);
    PanelCarSel->setText(QString());
    PanelSelTit->setText(Texto[578]);
}

void TForm8::MenuFPTitEstClick()
{
    ResaltarBotonMenu(MenuFPTitEst);
    CambiarVista(VistaFP::Estadisticas);
    // The bar names the view shown, not the section shown before it.
    PanelSelTit->setText(Texto[227]);
}

// The statistics questions open their chart in the charts window, shown above this one.
namespace {
void MostrarEstadisticas()
{
    Estadisticas->show();
    Estadisticas->raise();
    Estadisticas->activateWindow();
}
} // namespace

void TForm8::ButtonEstad1Click()
{
    if (!Estadisticas)
        return;
    Estadisticas->labelEstad1Click();
    MostrarEstadisticas();
}

void TForm8::ButtonEstad2Click()
{
    FamiliaEstad = FamiliaEstadDeTitulo(TituloSelGS);
    if (!Estadisticas)
        return;
    Estadisticas->labelEstad3Click();
    MostrarEstadisticas();
}

void TForm8::ButtonEstad3Click()
{
    FamiliaEstad = FamiliaEstadDeTitulo(TituloSelGS);
    if (!Estadisticas)
        return;
    Estadisticas->labelEstad4Click();
    MostrarEstadisticas();
}

// ---- Reports -------------------------------------------------------------------------------------------

void TForm8::MenuFpTit5Click()
{
    // 1-2.
    ResaltarBotonMenu(MenuFpTit5);
    ModoFPSuperior = true;
    ModoImpresion = true;
    NumImpLineas = 0;
    NumNegritas = 0;
    PonerTituloInforme(*ImpLineas, QuitarBlancosDerecha((*TitulosGS)[TituloSelGS].q()) + QStringLiteral(" (") +
                                       Texto[47] + QStringLiteral(")"));
    // 3-4. The three sections under their bold headings.
    const struct {
        int texto, seccion;
    } secciones[] = {{277, 2}, {312, 3}, {717, 4}};
    for (const auto &s : secciones) {
        if (s.seccion > 2)
            AnadirLinea(NumImpLineas, QString());
        if (AnadirLinea(NumImpLineas, QStringLiteral("- ") + Texto[s.texto]))
            AnotarNegrita(NumImpLineas);
        MostrarSeccionTitulo(*RequisitosFP, true, s.seccion);
    }
    // 5.
    AnadirLinea(NumImpLineas, QString());
    AnadirLinea(NumImpLineas, QStringLiteral("      ") + QString(24, QLatin1Char('_')));
    AnadirLinea(NumImpLineas, QString());
    if (AnadirLinea(NumImpLineas, QStringLiteral("-") + Texto[317].toUpper()))
        AnotarNegrita(NumImpLineas);
    AnadirLinea(NumImpLineas, QString());
    // 6-7. The communities: all 19, or those picked on the map in their order; a long report over
    // all 19 waits for the student's pick.
    if (!InformeComunidadesTitulo(NumImpLineas))
        return;
    // 8. The preview, then the print dialog.
    VistaPreviaInforme(NumImpLineas, AlturaListaSel);
    PanelSelTit->setText(Texto[321]);
    ModoImpresion = false;
    if (Impresora::Dialogo(this))
        ImprimirTresColumnas(*ImpLineas, NumImpLineas, true);
}

void TForm8::BotImprimirClick()
{
    // 1.
    if (!EsCataluna && !EsMadrid && ListSelLugFP->currentRow() < 0 && !CentrosListados)
        return;
    // 2.
    QString clave = ClaveProvinciaSel;
    GrupoLugar = GrupoProvinciaSel;
    // The report is named as the listing's caption names the place.
    const QString nombre = NombreLugarListado(NivelGS);
    if (EsCataluna) {
        GrupoLugar = QStringLiteral("4");
        ComunidadMapa = ComarcaSel;
    } else if (EsMadrid) {
        GrupoLugar = QStringLiteral("2");
    }
    PonerTituloInforme(*ImpLineas, Texto[289] + QStringLiteral(": ") + QuitarBlancosDerecha(nombre));
    // 3.
    NumImpLineas = 0;
    NumNegritas = 0;
    const int g = GrupoLugar.toInt();
    if (g >= 1 && g <= 4)
        ListarCentrosLugar(NivelGS, &LugTitGM[g], &LugTitGS[g], LugTitBas[g], **Lugares[g], NumLugares[g],
                           clave.isEmpty() ? QChar() : clave[0], true);
    // 4. The two columns of the place rows, the place rows in bold.
    UnirColumnasInforme(NumImpLineas);
    for (int i = 1; i <= NumImpLineas; ++i)
        if ((*ImpLineas)[i].vista().substr(0, 1) == "-")
            AnotarNegrita(i);
    // 5.
    if (Impresora::Dialogo(this))
        ImprimirTresColumnas(*ImpLineas, NumImpLineas, true);
}

void TForm8::botTodaFPMouseUp()
{
    CambioTodoFPGS = true;
    TodoFPGS = !TodoFPGS;
    VaciarReja();
    ListSelLugFPClick();
}

void TForm8::BotInternetCMouseUp()
{
    const int c = ComunidadSel;
    if (!EsComunidad(c))
        return;
    // Only a plain http address with a host: an empty or damaged "comuint" text opens nothing.
    const QUrl url(QStringLiteral("http://") + (*WebComunidad)[c].q(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return;
    AbrirPagina(url.toString(), QString());
}
