/*
 * Builds the degrees window, groups its controls into views, detail contents and drop-down menus,
 * and switches between them as the user moves around. The constructor runs Disenar (controls,
 * timers, event filters, connections) and then FormCreate (view tables, style, pictures, captions,
 * data), which ends the application when the per-language or data-folder data fail to load. Every
 * view change through MostrarVista first closes any drop-down and empties the detail panel. The
 * back button picks the map, SubirAlMenu or VolverAlMenu from the current view. eventFilter sends
 * pointer moves to the drop-down handlers, keeps the floating star map in step with the page, and
 * hands the rest to the browser's filter.
 */
#include "form1.h"

#include "grados/datos_grados.h"
#include "grados/form7.h"
#include "grados/form_est_gra.h"

#include "abridor.h"
#include "boton_degradado.h"
#include "comun/aplicacion.h"
#include "comun/controles.h"
#include "comun/dibujo.h"
#include "comun/direcciones.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "comun/origen.h"
#include "datos.h"
#include "imagen.h"
#include "texto.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

// Global pointer to the window; it is null until something assigns it.
TForm1 *Form1 = nullptr;

namespace {

using controles::Panel;
using controles::PanelConTexto;
using controles::Rotulo;

using controles::Boton;
using controles::Lista;

// The window's grids: the shared grid factory with the grid lines turned off, used for listgrados
// and GridNotas.
QTableWidget *Rejilla(QWidget *padre, int x, int y, int w, int h)
{
    QTableWidget *g = controles::Rejilla(padre, x, y, w, h, 1, 19);
    g->setShowGrid(false);
    return g;
}

} // namespace

// Q_INIT_RESOURCE has to be expanded outside any namespace, hence this helper outside the
// anonymous one; it registers the grados resources that the branch icons load from.
static void IniciarRecursosGrados() { Q_INIT_RESOURCE(grados); }

TForm1::TForm1(QWidget *padre) : QWidget(padre)
{
    // Registered before Disenar, which loads the ":/grados/..." branch pictures.
    IniciarRecursosGrados();
    Disenar();
    FormCreate();
}

// The controls at their design places; every panel but Panelinicio starts hidden.
void TForm1::Disenar()
{
    setObjectName(QStringLiteral("Form1"));
    resize(AnchoVentana, AltoVentana);

    // Stays hidden until CargarDatosIdioma shows it, once the captions are in place.
    Panelinicio = new QFrame(this);
    Panelinicio->setGeometry(0, 0, AnchoVentana, AltoVentana);
    Panelinicio->setMouseTracking(true);
    Panelinicio->hide();

    degradeini = new Imagen(Panelinicio);
    degradeini->setGeometry(0, 0, AnchoVentana, AltoVentana);
    CrearMarco(Panelinicio, TilArr, TilIzq, TilDer);
    // Created first and one pixel right and down from labelCentro, so it sits behind it as a
    // shadow; both get the same text in FormCreate and different colours in CargarDatosIdioma.
    labelCentro1 = Rotulo(Panelinicio, 31, 5, 900, 24);
    labelCentro = Rotulo(Panelinicio, 30, 4, 900, 24);

    // Main menu and its drop-down menus.
    PanelMenu = Panel(Panelinicio, 240, 190, 265, 366, false);
    // Button i sits 50 px below button i - 1: i = 5 gives top 15 + 250 = 265, and the way back at
    // 315 takes the next step.
    auto botonMenu = [this](int i) { return Boton(PanelMenu, 12, 15 + 50 * i, 240, 33); };
    BotMenuGrados = botonMenu(0);
    BotMenuUni = botonMenu(1);
    BotMenuDobles = botonMenu(2);
    BotMenuInfo = botonMenu(3);
    // The arrow's flechaPulsada signal opens the Info drop-down (connected below); the Artes
    // button gets the same.
    BotMenuInfo->PonerFlecha(true);
    BotMenuArtes = botonMenu(4);
    BotMenuArtes->PonerFlecha(true);
    BotMenuDepor = botonMenu(5);
    // Narrower and centred: (265 - 153) / 2 = 56 px each side of the 265-px menu.
    BotMenuRetro = Boton(PanelMenu, 56, 315, 153, 33);

    // Design place only; CargarDatosIdioma moves it beside the button that opens it.
    PanelMenu2 = Panel(Panelinicio, 505, 325, 257, 206, false);
    PanelMenu2->setMouseTracking(true);
    auto botonMenu2 = [this](int i) { return Boton(PanelMenu2, 8, 8 + 40 * i, 240, 33); };
    BotMaster = botonMenu2(0);
    botinfo1 = botonMenu2(1);
    ButEstadisticas = botonMenu2(2);
    botinfo2 = botonMenu2(3);
    botinfo3 = botonMenu2(4);

    PanelMenu4 = Panel(Panelinicio, 505, 375, 257, 130, false);
    auto botonMenu4 = [this](int i) { return Boton(PanelMenu4, 8, 4 + 31 * i, 240, 33); };
    BotArtesPlas = botonMenu4(0);
    BotMusica = botonMenu4(1);
    BotDanza = botonMenu4(2);
    BotDramatico = botonMenu4(3);

    // Degree browser.
    PanelTree = Panel(Panelinicio, 24, 90, 440, 660, false);
    Labelgrados = Rotulo(PanelTree, 10, 6, 420, 20);
    ComboAgru = new QComboBox(PanelTree);
    ComboAgru->setGeometry(10, 32, 270, 26);
    ButtonRetroN = new QPushButton(PanelTree);
    ButtonRetroN->setGeometry(292, 30, 138, 30);
    // The branch list, the degree grid and the tree share one rectangle; each browser view names
    // just one of them, so only that one shows.
    Listramas = Lista(PanelTree, 10, 68, 420, 582, false);
    listgrados = Rejilla(PanelTree, 10, 68, 420, 582);
    Tree = new QTreeWidget(PanelTree);
    Tree->setGeometry(10, 68, 420, 582);
    Tree->setHeaderHidden(true);
    Tree->setRootIsDecorated(true);
    Tree->setMouseTracking(true);
    Tree->hide();

    // Title lines and detail panel (design tops; the degree browser moves them 100 px down).
    PanelSelTit = PanelConTexto(Panelinicio, 490, 40, 492, 36, false);
    PanelCarSel = PanelConTexto(Panelinicio, 490, 78, 492, 28, false);
    PanelSel = Panel(Panelinicio, 490, 110, 492, 505, false);
    // Two rows of four 117-px buttons at left 6, 127, 248 and 369; the arts buttons below reuse
    // the first row as three 157-px buttons, and the detail table decides which set shows.
    BotUni = Boton(PanelSel, 6, 6, 117, 33, false);
    BotReq = Boton(PanelSel, 127, 6, 117, 33, false);
    BotSal = Boton(PanelSel, 248, 6, 117, 33, false);
    BotDoblesCar = Boton(PanelSel, 369, 6, 117, 33, false);
    BotCorte = Boton(PanelSel, 6, 42, 117, 33, false);
    BotPonde = Boton(PanelSel, 127, 42, 117, 33, false);
    BotImprimirN = Boton(PanelSel, 369, 42, 117, 33, false);
    BotIntUni = Boton(PanelSel, 248, 42, 117, 33, false);
    BotArtesTit = Boton(PanelSel, 6, 6, 157, 33, false);
    BotArtesEsp = Boton(PanelSel, 167, 6, 157, 33, false);
    BotArtesLug = Boton(PanelSel, 328, 6, 157, 33, false);
    // The two master labels take tops 82 and 104 (20 px high), so RichSalidas starts at 130 to sit
    // below them.
    LabelMaster = Rotulo(PanelSel, 10, 82, 470, 20);
    LabelMaster->hide();
    LabelMaster2 = Rotulo(PanelSel, 10, 104, 470, 20);
    LabelMaster2->hide();
    // ListSel, listSel2 and GridNotas share the area under the buttons; the detail table shows one
    // at a time.
    ListSel = Lista(PanelSel, 6, 82, 480, 416, false);
    listSel2 = Lista(PanelSel, 6, 82, 480, 416, false);
    GridNotas = Rejilla(PanelSel, 6, 82, 480, 416);
    RichSalidas = new QTextEdit(PanelSel);
    RichSalidas->setGeometry(6, 130, 480, 368);
    RichSalidas->setReadOnly(true);
    RichSalidas->hide();

    // Map of Spain, ways back, explainer.
    // The map panel and the community's list end at 500, the way back and print right under them,
    // so both show whole on a 600-pixel screen (the list scrolls its rows).
    PanelEstrellas = Panel(Panelinicio, 24, 90, 440, 410, false);
    mapa = new Imagen(PanelEstrellas);
    mapa->setGeometry(80, 110, 281, 196);
    // The community caption over the map; pointer moves over the background or the page hide it
    // again.
    PanelMapa = PanelConTexto(PanelEstrellas, 80, 210, 115, 22, false);
    // The community's list takes the map's place while the map panel is hidden.
    ListComunidad = Lista(Panelinicio, 24, 90, 440, 410, false);
    BotRetroceder = Boton(Panelinicio, 24, 508, 153, 33, false);
    BotImprimir = Boton(Panelinicio, 190, 508, 153, 33, false);
    PanelGradosT = Panel(Panelinicio, 24, 90, 960, 620, false);
    LabelG4 = Rotulo(PanelGradosT, 10, 10, 940, 20);

    // Drives the step-by-step slide of PanelSel through TimerSlideTimer.
    TimerSlide = new QTimer(this);
    TimerSlide->setInterval(IntervaloSlide);
    // 10 ms timers: desktop timers tick every 16 ms at best.
    Timergrado = new QTimer(this);
    Timergrado->setInterval(16);
    Timerfrase = new QTimer(this);
    Timerfrase->setInterval(16);

    // ImageList1 is the icon list shared with other windows; the branch icons are loaded as a
    // numbered series of seven pictures.
    RecargarIconos(ImageList1);
    ImageListRamas.CargarSerie(QStringLiteral(":/grados/imagenes/rama%1.png"), 7);

    // Drop-down menus follow the pointer.
    for (QWidget *w : std::initializer_list<QWidget *>{BotMenuInfo, PanelMenu2, BotMenuArtes, BotMenuUni,
                                                       BotMenuDepor, degradeini, Panelinicio}) {
        // Mouse tracking makes moves arrive with no button held; the filter then routes them to
        // the *MouseMove handlers.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // The selected degree's caption keeps clear of the floating star map wherever it moves.
    PanelSelTit->installEventFilter(this);

    connect(TimerSlide, &QTimer::timeout, this, &TForm1::TimerSlideTimer);
    connect(BotMenuGrados, &QAbstractButton::clicked, this, &TForm1::BotMenuGradosClick);
    connect(BotMenuInfo, &BotonDegradado::flechaPulsada, this, &TForm1::BotMenuInfoButtonClick);
    connect(BotMenuArtes, &BotonDegradado::flechaPulsada, this, &TForm1::BotMenuArtesButtonClick);
    connect(ButEstadisticas, &QAbstractButton::clicked, this, &TForm1::ButEstadisticasClick);
    connect(botinfo2, &QAbstractButton::clicked, this, &TForm1::botinfo2Click);
    connect(botinfo3, &QAbstractButton::clicked, this, &TForm1::botinfo3Click);
    connect(BotMenuRetro, &QAbstractButton::clicked, this, &TForm1::BotMenuRetroClick);
    connect(BotRetroceder, &QAbstractButton::clicked, this, &TForm1::BotRetrocederClick);
    connect(ButtonRetroN, &QAbstractButton::clicked, this, &TForm1::ButtonRetroNClick);
    // The handlers of the browser, the degree's views, the arts and the other studies are
    // connected by these calls.
    ConectarNavegador();
    ConectarVistas();
    ConectarArtes();
    DisenarExplicacion();
    ConectarOtrosEstudios();
}

void TForm1::FormCreate()
{
    // 1. House style and the frame pictures.
    // The views with their controls. The detail panel's own controls are in their own table, and
    // each view starts with an empty detail panel.
    const auto seleccion = {static_cast<QWidget *>(PanelSel), static_cast<QWidget *>(PanelSelTit)};
    // Adds the selection panel and its caption to a view's own controls, so every view built with
    // con shows PanelSel and PanelSelTit.
    auto con = [&seleccion](std::initializer_list<QWidget *> propios) {
        std::vector<QWidget *> v(seleccion);
        v.insert(v.end(), propios);
        return v;
    };
    // No controls: showing Ninguna hides every control of every view.
    vistas.Definir(Vista::Ninguna, {});
    vistas.Definir(Vista::Menu, {PanelMenu});
    vistas.Definir(Vista::Ramas, con({PanelTree, Listramas}));
    vistas.Definir(Vista::Rejilla, con({PanelTree, listgrados}));
    vistas.Definir(Vista::Arbol, con({PanelTree, Tree}));
    vistas.Definir(Vista::Mapa, con({PanelEstrellas, BotRetroceder}));
    vistas.Definir(Vista::Universidades, con({ListComunidad, BotRetroceder}));
    vistas.Definir(Vista::Universidad, con({ListComunidad, BotRetroceder, BotImprimir}));
    vistas.Definir(Vista::Dobles, con({ListComunidad, BotRetroceder}));
    vistas.Definir(Vista::DoblesGrado, con({ListComunidad, BotRetroceder, BotImprimir}));
    vistas.Definir(Vista::Otros, con({ListComunidad, BotRetroceder}));
    vistas.Definir(Vista::OtrosBloque, con({ListComunidad, BotRetroceder, BotImprimir}));
    vistas.Definir(Vista::Master, con({BotRetroceder, BotImprimir}));
    // The four arts share one layout: the career caption and the way back.
    for (Vista v : {Vista::Plasticas, Vista::Musica, Vista::Danza, Vista::Dramatico})
        vistas.Definir(v, con({PanelCarSel, BotRetroceder}));
    vistas.Definir(Vista::PlasticasEspecialidades, con({PanelCarSel, BotRetroceder, ListComunidad}));
    vistas.Definir(Vista::PlasticasLugares, con({PanelCarSel, BotRetroceder, PanelEstrellas}));
    // The explainer keeps the main menu in sight and has no selection panel.
    vistas.Definir(Vista::Explicacion, {PanelMenu, PanelGradosT});

    const auto botonesGrado = {static_cast<QWidget *>(BotUni), static_cast<QWidget *>(BotReq),
                               static_cast<QWidget *>(BotSal), static_cast<QWidget *>(BotDoblesCar),
                               static_cast<QWidget *>(BotPonde), static_cast<QWidget *>(BotCorte),
                               static_cast<QWidget *>(BotImprimirN)};
    // The degree's seven buttons plus an optional list; with nullptr (Detalle::Grado) the buttons
    // show alone.
    auto delGrado = [&botonesGrado](QWidget *lista) {
        std::vector<QWidget *> v(botonesGrado);
        if (lista)
            v.push_back(lista);
        return v;
    };
    detalle.Definir(Detalle::Vacio, {});
    detalle.Definir(Detalle::Grado, delGrado(nullptr));
    detalle.Definir(Detalle::Notas, delGrado(GridNotas));
    detalle.Definir(Detalle::DoblesGrado, delGrado(GridNotas));
    detalle.Definir(Detalle::Perfil, delGrado(RichSalidas));
    detalle.Definir(Detalle::Requisitos, delGrado(ListSel));
    // A university's degrees show BotIntUni and the marks grid, without the degree's buttons.
    detalle.Definir(Detalle::NotasUniversidad, {BotIntUni, GridNotas});
    detalle.Definir(Detalle::DoblesLista, {listSel2});
    detalle.Definir(Detalle::Texto, {ListSel});
    detalle.Definir(Detalle::Artes, {ListSel, BotImprimirN, BotArtesTit, BotArtesEsp, BotArtesLug});
    detalle.Definir(Detalle::Master, {LabelMaster, LabelMaster2, RichSalidas});

    desplegables.Definir(Desplegable::Ninguno, {});
    desplegables.Definir(Desplegable::Info, {PanelMenu2});
    desplegables.Definir(Desplegable::Artes, {PanelMenu4});
    EstiloVentana(this);
    // The client area of a window that scrolls moves with the bars: the star map follows it.
    if (AreaCliente(this) != this)
        AreaCliente(this)->installEventFilter(this);
    AjustarMarco(TilArr, TilIzq, TilDer);
    // The background covers 1024 x 768 for the tiling in step 3; CargarDatosIdioma sets it back to
    // the window's size.
    degradeini->setGeometry(0, degradeini->y(), 1024, 768);

    // 2. Design tops for the way back, and the window state.
    TopPanelSel[1] = PanelSel->y();
    TopPanelSel[2] = PanelSelTit->y();
    TopPanelSel[3] = PanelCarSel->y();
    ModoImpresion = ModoFPSuperior = CentrosListados = false;
    GradoSel = 0;

    // 3. Pictures.
    mapa->PonerImagen(*BmpMapa);
    PintarMosaico(degradeini, *BmpSuelo);
    PintarMarco(TilArr, TilIzq, *BmpMarcoIzq, TilDer, *BmpMarcoIzq);

    // 4. Captions and the per-language lists.
    CargarDatosIdioma();

    // 5. Restyling by class.
    EstiloPorClase e;
    // The bold 10-point labels, black-text buttons with a hand cursor, and lists, grids and trees
    // on the theme's background, applied to every control of the window by class.
    e.etiquetas = EstiloClase(10, true);
    e.botones = EstiloClase(10);
    e.botones.colorTexto = Qt::black;
    e.botones.mano = true;
    e.botonesBit = EstiloClase(10);
    e.botonesBit.mano = true;
    e.listas = EstiloClase(10);
    e.listas.anchoScroll = 300;
    e.listas.fondo = ColoresTema.ColorFondo;
    e.rejillas = EstiloClase(10);
    e.rejillas.fondo = ColoresTema.ColorFondo;
    e.arboles = EstiloClase(9);
    e.arboles.fondo = ColoresTema.ColorFondo;
    e.paneles = EstiloClase::SoloNombre();
    e.paneles.fondo = ColoresTema.ColorResalte;
    e.altoBotonesDegradado = 30;
    RestilarPorClase(this, e);
    PonerFuentePuntos(LabelG4, 9, true);
    // 375 + 12 = 387 px of the browser's 420-px grid; 360 + 60 = 420 px of the marks grid's 480.
    listgrados->setColumnWidth(0, 375);
    listgrados->setColumnWidth(1, 12);
    GridNotas->setColumnWidth(0, 360);
    GridNotas->setColumnWidth(1, 60);

    // 6. A per-language file missing: the program ends once start-up is over.
    if (ErrorDatos) {
        // The return leaves the data folder and the centre's caption unloaded.
        TerminarAplicacion();
        return;
    }

    // 7. The data-folder tables. A per-language list that they show to be damaged ends the program
    // as a missing one does.
    if (!CargarDatosCarpeta()) {
        TerminarAplicacion();
        return;
    }

    // 8.
    ImprimirDobles = false;
    // The centre's name loses its trailing blanks so the separator follows it directly.
    const QString centro = QuitarBlancosDerecha(Centro) + QStringLiteral(" - ") + QStringLiteral("2018/19");
    for (QLabel *l : {labelCentro, labelCentro1}) {
        PonerFuentePuntos(l, 15, true);
        l->setText(centro);
    }
    PanelSelTit->setText(QString());
    CentrosListados = false;
}

void TForm1::CargarDatosIdioma()
{
    // 1. The drop-down menus beside the main menu.
    PanelMenu2->move(PanelMenu->x() + PanelMenu->width(), PanelMenu->y() + BotMenuInfo->y() - 30);
    PanelMenu4->move(PanelMenu->x() + PanelMenu->width(), PanelMenu->y() + BotMenuArtes->y() - 30);
    // First time the page is visible; the geometry is reset after the show.
    Panelinicio->show();
    Panelinicio->setGeometry(0, 0, AnchoVentana, AltoVentana);
    degradeini->setGeometry(0, 0, AnchoVentana, AltoVentana);

    // 2. Captions, hints and colours.
    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);
    for (BotonDegradado *b : {BotRetroceder, BotMenuRetro})
        b->setText(Texto[82]);
    ButtonRetroN->setText(Texto[82]);
    BotImprimir->setText(Texto[36]);
    BotImprimirN->setText(Texto[36]);
    BotMenuGrados->setText(Texto[523]);
    BotMenuUni->setText(Texto[503]);
    BotMenuDobles->setText(Texto[242]);
    BotDoblesCar->setText(Texto[242]);
    BotMenuInfo->setText(Texto[79]);
    BotMenuArtes->setText(Texto[524]);
    BotMenuDepor->setText(Texto[300]);
    BotMaster->setText(Texto[551]);
    botinfo1->setText(Texto[553]);
    ButEstadisticas->setText(Texto[227]);
    botinfo2->setText(Texto[111] + QStringLiteral("  ") + Texto[178]);
    botinfo3->setText(Texto[346] + QStringLiteral("  ") + Texto[347]);
    BotArtesPlas->setText(Texto[525]);
    BotMusica->setText(Texto[526]);
    BotDanza->setText(Texto[527]);
    BotDramatico->setText(Texto[528]);
    BotArtesTit->setText(Texto[533]);
    BotArtesEsp->setText(Texto[534]);
    BotArtesLug->setText(Texto[535]);
    BotUni->setText(Texto[276]);
    BotReq->setText(Texto[277]);
    BotSal->setText(Texto[311]);
    BotCorte->setText(Texto[296]);
    BotPonde->setText(Texto[719]);
    BotIntUni->setText(Texto[173]);
    PonerAyuda(BotIntUni, Texto[174]);
    PonerAyuda(ListSel, QStringLiteral("Clic~Clic - ") + Texto[173]);
    LabelMaster->setText(Texto[535] + QStringLiteral(" ?"));
    LabelMaster2->setText(Direccion(QStringLiteral("RegistroTitulos")));
    PonerAyuda(LabelMaster2, Texto[174]);
    PonerColorTexto(labelCentro, ColoresTema.ColorAzulMarino);
    PonerColorTexto(labelCentro1, ColorDesdeBGR(0x00FFFFFF));
    PonerColorFondo(this, ColoresTema.ColorFondo);
    for (QWidget *w : std::initializer_list<QWidget *>{PanelSelTit, PanelCarSel, PanelSel})
        PonerColorTexto(w, ColorDesdeBGR(0x00000080));
    // NombresRamas[1..5] take five consecutive texts: r = 1 reads 514 + 1, r = 5 reads 519.
    for (int r = 1; r <= 5; ++r)
        NombresRamas[r] = Texto[514 + r];

    // 3-7. The per-language lists.
    CargarListasIdioma();

    // 8. The grouping selector.
    RellenarComboAgru();

    // 9.
    if (!ErrorDatos)
        CompletarListasIdioma();
    else
        TerminarAplicacion();
}

// Each activation of the window clears SeleccionFija.
void TForm1::FormActivate() { SeleccionFija = false; }

bool TForm1::event(QEvent *evento)
{
    // Activation is handled on top of, not instead of, the default event handling.
    if (evento->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(evento);
}

bool TForm1::FormCloseQuery()
{
    // The close goes ahead only when PreguntarSalida agrees; it is given the explainer's two
    // timers.
    return PreguntarSalida(this, {Timergrado, Timerfrase});
}

// The window stays alive to the end of the program: the application frees it when it ends.
void TForm1::FormClose() { hide(); }

void TForm1::closeEvent(QCloseEvent *evento)
{
    if (!FormCloseQuery()) {
        // Ignoring the event keeps the window open.
        evento->ignore();
        return;
    }
    FormClose();
    evento->accept();
}

// ---- Menu and navigation ---------------------------------------------------------------------

void TForm1::botinformacionClick() { VolverAlMenu(); }

void TForm1::Abrir(Entrada entrada)
{
    // Kept for EntradaActual and Abierta until Salir resets both.
    entrada_ = entrada;
    abierta_ = true;
    // Nothing of the last visit: the menu alone, whatever view the window was left in.
    Timergrado->stop();
    Timerfrase->stop();
    // Undo any downward shift left by the browser, from the tops saved in FormCreate.
    PanelSel->move(PanelSel->x(), TopPanelSel[1]);
    PanelSelTit->move(PanelSelTit->x(), TopPanelSel[2]);
    PanelCarSel->move(PanelCarSel->x(), TopPanelSel[3]);
    botinformacionClick();
    MostrarAlPrincipio(this);
}

// The view path is forgotten and Ninguna shown before the origin window comes back, so the next
// Abrir starts from a bare window.
void TForm1::Salir()
{
    // The origin was set by the entry: the guide while the student goes through the program from
    // it, else the main window. It is used once.
    abierta_ = false;
    entrada_ = Entrada::Puerta;
    vistas.OlvidarCamino();
    MostrarVista(Vista::Ninguna);
    MostrarVentanaOrigen();
    hide();
}

void TForm1::BotMenuInfoButtonClick() { desplegables.Mostrar(Desplegable::Info); }

void TForm1::BotMenuArtesButtonClick() { desplegables.Mostrar(Desplegable::Artes); }

// When FormEstGra is null the window still hides and nothing else shows.
void TForm1::ButEstadisticasClick()
{
    // The drop-down menu it was chosen from is closed on the way back.
    desplegables.Mostrar(Desplegable::Ninguno);
    hide();
    if (FormEstGra)
        FormEstGra->show();
}

void TForm1::botinfo2Click()
{
    // Without a maker's site an empty address goes to AbrirPagina, with the button's caption.
    const QString sitio = SitioFabricante();
    AbrirPagina(sitio.isEmpty() ? QString() : sitio + QStringLiteral("/vialdo/static.php?page=Selectividad"),
                botinfo2->text());
}

void TForm1::botinfo3Click()
{
    const QString sitio = SitioFabricante();
    AbrirPagina(sitio.isEmpty() ? QString() : sitio + QStringLiteral("/vialdo/static.php?page=BecasUniversitarias"),
                botinfo3->text());
}

void TForm1::BotMenuInfoMouseMove() { desplegables.Mostrar(Desplegable::Info); }

void TForm1::PanelMenu2MouseMove() { desplegables.Mostrar(Desplegable::Info); }

void TForm1::BotMenuArtesMouseMove() { desplegables.Mostrar(Desplegable::Artes); }

// Hovering the buttons next to Info and Artes closes any open drop-down.
void TForm1::BotMenuUniMouseMove() { desplegables.Mostrar(Desplegable::Ninguno); }

void TForm1::BotMenuDeporMouseMove() { desplegables.Mostrar(Desplegable::Ninguno); }

void TForm1::degradeiniMouseMove()
{
    desplegables.Mostrar(Desplegable::Ninguno);
    PanelMapa->hide();
}

void TForm1::PanelinicioMouseMove() { PanelMapa->hide(); }

bool TForm1::eventFilter(QObject *objeto, QEvent *evento)
{
    // True only when the scrolling client area is a widget of its own.
    const bool area = objeto == AreaCliente(this) && objeto != this;
    if ((objeto == PanelSelTit || objeto == Panelinicio || area) &&
        (evento->type() == QEvent::Move || evento->type() == QEvent::Show)) {
        // The whole page moves when the window scrolls: the star map goes with it, so that it
        // covers the same place (never the degree's buttons).
        if ((objeto == Panelinicio || area) && evento->type() == QEvent::Move && Form7)
            Form7->SeguirDesplazamiento(Panelinicio->pos() - DesplazamientoVentana(this));
        // On every move or show of these widgets the caption is laid out again around the star
        // map.
        ApartarTituloDelMapa();
    }
    if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter) {
        if (objeto == BotMenuInfo)
            BotMenuInfoMouseMove();
        else if (objeto == PanelMenu2)
            PanelMenu2MouseMove();
        else if (objeto == BotMenuArtes)
            BotMenuArtesMouseMove();
        else if (objeto == BotMenuUni)
            BotMenuUniMouseMove();
        else if (objeto == BotMenuDepor)
            BotMenuDeporMouseMove();
        else if (objeto == degradeini)
            degradeiniMouseMove();
        else if (objeto == Panelinicio)
            PanelinicioMouseMove();
    }
    // The browser's filter sees every event after the menu handlers, which never consume one; the
    // default filter runs only when it declines.
    return FiltrarNavegador(objeto, evento) || QWidget::eventFilter(objeto, evento);
}

// The forbidden cursor on ListSel stays until a view sets another.
void TForm1::LimpiarPaneles()
{
    ListSel->setCursor(Qt::ForbiddenCursor);
    VolverAlMenu();
}

// Forgetting the path makes the menu the root, so a later back step cannot return to the views
// before it; the global OcultarMapaEstrellas is called with :: because the class has a member of
// that name.
void TForm1::VolverAlMenu()
{
    vistas.OlvidarCamino();
    MostrarVista(Vista::Menu);
    VentanaAlPrincipio(this);
    PanelSelTit->setText(QString());
    PanelCarSel->setText(QString());
    ListSel->clear();
    ::OcultarMapaEstrellas();
}

// The drop-down is closed and the detail emptied first, so no control of the previous detail stays
// visible in the new view.
void TForm1::MostrarVista(Vista v)
{
    desplegables.Mostrar(Desplegable::Ninguno);
    detalle.Mostrar(Detalle::Vacio);
    vistas.Mostrar(v);
}

bool TForm1::EnNavegador() const { return vistas.Es(Vista::Ramas) || vistas.Es(Vista::Rejilla) || vistas.Es(Vista::Arbol); }

bool TForm1::EnUniversidades() const
{
    return vistas.Es(Vista::Mapa) || vistas.Es(Vista::Universidades) || vistas.Es(Vista::Universidad);
}

bool TForm1::EnDobles() const
{
    // Also true when a degree's double degrees fill the detail panel of another view.
    return vistas.Es(Vista::Dobles) || vistas.Es(Vista::DoblesGrado) || detalle.Es(Detalle::DoblesGrado);
}

bool TForm1::EnOtros() const { return vistas.Es(Vista::Otros) || vistas.Es(Vista::OtrosBloque); }

bool TForm1::EnPlasticas() const
{
    return vistas.Es(Vista::Plasticas) || vistas.Es(Vista::PlasticasEspecialidades) ||
           vistas.Es(Vista::PlasticasLugares);
}

bool TForm1::EnArtes() const
{
    return EnPlasticas() || vistas.Es(Vista::Musica) || vistas.Es(Vista::Danza) || vistas.Es(Vista::Dramatico);
}

// The margin is the overlap plus 6 px: a caption from screen x 490 to 981 and a star map starting
// at 900 give 981 - 900 + 1 + 6 = 88 px kept free at the right, with wrapping on; with no overlap,
// or the map starting left of the caption, the margin goes back to 0 and wrapping off.
void TForm1::ApartarTituloDelMapa()
{
    int margen = 0;
    // The caption shows in every view that shows the selection panel (the current view says so).
    if (Form7 && Form7->isVisible() && vistas.Pertenece(vistas.Actual(Vista::Ninguna), PanelSelTit)) {
        const QRect titulo(PanelSelTit->mapToGlobal(QPoint(0, 0)), PanelSelTit->size());
        const QRect mapaEstrellas = Form7->frameGeometry();
        if (titulo.intersects(mapaEstrellas) && mapaEstrellas.left() > titulo.left())
            margen = titulo.right() - mapaEstrellas.left() + 1 + 6;
    }
    PanelSelTit->setWordWrap(margen > 0);
    PanelSelTit->setContentsMargins(0, 0, margen, 0);
}

void TForm1::VaciarPanelDetalle()
{
    PanelSelTit->setText(QString());
    ListSel->clear();
    listSel2->clear();
    // clearContents keeps the rows, so the row count is also set to 0.
    GridNotas->clearContents();
    GridNotas->setRowCount(0);
    RichSalidas->clear();
    detalle.Mostrar(Detalle::Vacio);
    ::OcultarMapaEstrellas();
}

void TForm1::DesplegarPanel(QWidget *panel, int modo) { ::DesplegarPanel(Despliegue, TimerSlide, panel, modo); }

// Each tick slides PanelSel, using the state kept in Despliegue.
void TForm1::TimerSlideTimer() { ::TimerSlideTimer(Despliegue, TimerSlide, PanelSel); }

void TForm1::BotMenuRetroClick() { Salir(); }

void TForm1::BotRetrocederClick()
{
    // 1. The master's degrees view.
    if (vistas.Es(Vista::Master)) {
        VolverAlMenu();
        return;
    }
    // 2.
    ModoImpresion = false;
    ListSel->setCursor(Qt::ForbiddenCursor);
    // The panels go back to their design tops before any of the returns below.
    PanelSel->move(PanelSel->x(), TopPanelSel[1]);
    PanelSelTit->move(PanelSelTit->x(), TopPanelSel[2]);
    PanelCarSel->move(PanelCarSel->x(), TopPanelSel[3]);
    // 3. A university's degrees go back to the map; the rest of the degree browser and of the
    // universities view to the menu.
    if (vistas.Es(Vista::Universidades) || vistas.Es(Vista::Universidad)) {
        // vistas.Mostrar rather than MostrarVista, so the detail panel is not emptied on this
        // step.
        vistas.Mostrar(Vista::Mapa);
        VentanaAlPrincipio(this);
        return;
    }
    if (EnNavegador() || EnUniversidades()) {
        // Unlike VolverAlMenu, SubirAlMenu leaves both captions and the star map as they are.
        SubirAlMenu();
        return;
    }
    // 4. The other views.
    PanelSelTit->setText(QString());
    VolverAlMenu();
}

// The menu again from the degree browser or the universities view: the degree's star map is the
// business of the way that led here (ButtonRetroN hides it, a jump from a university shows it
// again).
void TForm1::SubirAlMenu()
{
    // The path is forgotten, so the menu becomes the root as in VolverAlMenu.
    vistas.OlvidarCamino();
    MostrarVista(Vista::Menu);
    VentanaAlPrincipio(this);
    ListSel->clear();
}

void TForm1::OcultarMapaEstrellas() { ::OcultarMapaEstrellas(); }

// From the branch list it hides the star map and goes back as BotRetroceder does, which reaches
// SubirAlMenu; from the degree grid or the tree it runs BotMenuGradosClick again.
void TForm1::ButtonRetroNClick()
{
    if (vistas.Es(Vista::Ramas)) {
        GradoDesdeRejilla = false;
        OcultarMapaEstrellas();
        BotRetrocederClick();
    } else {
        BotMenuGradosClick();
    }
}
