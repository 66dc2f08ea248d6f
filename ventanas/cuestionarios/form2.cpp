#include "form2.h"

#include "datos_cuestionarios.h"
#include "cuestionarios/flomce.h"
#include "cuestionarios/un_clic.h"

#include "boton_degradado.h"
#include "comun/animacion.h"
#include "comun/controles.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "comun/entradas.h"
#include "comun/form4.h"
#include "comun/iconos.h"
#include "comun/origen.h"
#include "datos.h"
#include "imagen.h"
#include "lista_resultados.h"
#include "texto.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

TForm2 *Form2 = nullptr;

namespace {

using controles::Panel;
using controles::Rotulo;
using controles::Boton;
using controles::Pulsador;

// Size of the centre's name by its length in characters.
int PuntosNombreCentro(int caracteres)
{
    if (caracteres > 45)
        return 16;
    if (caracteres >= 36)
        return 18;
    if (caracteres >= 26)
        return 20;
    if (caracteres >= 1)
        return 22;
    return 14;
}

constexpr int AltoBoton = 35;
constexpr int AnchoColumnaPregunta = 335, AnchoColumnaRespuesta = 95, AnchoColumnaNota = 35;

} // namespace

static void IniciarRecursosCuestionarios() { Q_INIT_RESOURCE(cuestionarios); }

TForm2::TForm2(QWidget *padre) : QWidget(padre)
{
    IniciarRecursosCuestionarios();
    Disenar();
    FormCreate();
}

// The controls at their design places on the 1024 x 768 client area.
void TForm2::Disenar()
{
    setObjectName(QStringLiteral("Form2"));
    resize(AnchoVentana, AltoVentana);

    PanelItiner = new QFrame(this);
    PanelItiner->setGeometry(0, 0, AnchoVentana, AltoVentana);
    degradeIti = new Imagen(PanelItiner);
    degradeIti->setGeometry(0, 0, AnchoVentana, AltoVentana);
    degradeIti->setMouseTracking(true);
    CrearMarco(PanelItiner, TilArr, TilIzq, TilDer);

    LabelAno = Rotulo(PanelItiner, 40, 44, 420, 104);
    LabelNom = Rotulo(PanelItiner, 40, 150, 550, 40);

    // The help balloon: the eight lines first, then the picture.
    payuda = Panel(PanelItiner, 596, 40, 404, 182, false);
    QLabel **lineas[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4,
                         &LabelAyu5, &LabelAyu6, &LabelAyu7, &LabelAyu8};
    for (int i = 0; i < 8; ++i)
        *lineas[i] = Rotulo(payuda, 10, 6 + 21 * i, 320, 20);
    chica = new Imagen(payuda);
    chica->setGeometry(338, 7, 56, 168);

    // The hover notice sits below the pointer and never takes it from the list.
    LabelAviso = Rotulo(PanelItiner, 40, 0, 300, 20);
    LabelAviso->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelAviso->hide();

    // Menu; the sub-menu is placed beside it at creation.
    PanelMenu = Panel(PanelItiner, 40, 236, 280, 176, true);
    // The buttons end left of where the sub-menu starts, so that it leaves the arrow part in view.
    botCuestio = Boton(PanelMenu, 15, 16, 240, AltoBoton);
    botCuestio->PonerFlecha(true);
    BotLOMCE = Boton(PanelMenu, 15, 66, 240, AltoBoton);
    BitAcabarLogse = Boton(PanelMenu, 15, 124, 240, AltoBoton);
    PanelMenu2 = Panel(PanelItiner, 300, 252, 340, 150, false);
    BotCuestio1 = Boton(PanelMenu2, 15, 12, 310, AltoBoton);
    BotCuestio2 = Boton(PanelMenu2, 15, 57, 310, AltoBoton);
    BotCuestio3 = Boton(PanelMenu2, 15, 102, 310, AltoBoton);

    // Questionnaire: the grid and, in its place, the result list.
    // Wide enough for the result list's 60-character lines.
    PanelCuestio = Panel(PanelItiner, 340, 232, 660, 524, false);
    Gcuestio = new QTableWidget(0, 3, PanelCuestio);
    Gcuestio->setGeometry(10, 10, 540, 456);
    Gcuestio->verticalHeader()->hide();
    Gcuestio->verticalHeader()->setDefaultSectionSize(20);
    Gcuestio->verticalHeader()->setMinimumSectionSize(1);
    Gcuestio->horizontalHeader()->setMinimumSectionSize(1);
    Gcuestio->horizontalHeader()->setSectionsClickable(false);
    Gcuestio->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Gcuestio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Gcuestio->setSelectionBehavior(QAbstractItemView::SelectRows);
    Gcuestio->setSelectionMode(QAbstractItemView::SingleSelection);
    Gcuestio->setWordWrap(false);
    Gcuestio->setTextElideMode(Qt::ElideNone);
    Gcuestio->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Gcuestio->setColumnWidth(0, AnchoColumnaPregunta);
    Gcuestio->setColumnWidth(1, AnchoColumnaRespuesta);
    Gcuestio->setColumnWidth(2, AnchoColumnaNota);
    // As wide as its three columns and the vertical scroll bar.
    Gcuestio->resize(AnchoColumnaPregunta + AnchoColumnaRespuesta + AnchoColumnaNota +
                         Gcuestio->verticalScrollBar()->sizeHint().width() + 2 * Gcuestio->frameWidth(),
                     Gcuestio->height());
    auto *lista = new ListaResultados(PanelCuestio);
    lista->dibujarLinea = [this](QPainter &p, int fila, const QRect &r, bool sel) {
        ListresCuesDrawItem(p, fila, r, sel);
    };
    lista->dibujarEncima = [this](QPainter &p) { DibujarMarcoResultados(p); };
    lista->ratonMovido = [this](int y) { ListresCuesMouseMove(y); };
    lista->ratonFuera = [this] { LabelAviso->hide(); };
    ListresCues = lista;
    ListresCues->setGeometry(10, 10, 640, 456);
    ListresCues->hide();
    // The wheel moves the lines under a still pointer: the hover notice goes with the line it spoke
    // of, and the next movement of the pointer shows it again where it belongs.
    connect(ListresCues->verticalScrollBar(), &QScrollBar::valueChanged, LabelAviso, &QWidget::hide);
    // The test's buttons at the left, under the menu (which a test's results put away): there they
    // show on a 600-pixel screen under a title bar and over the window's scroll bar, while the grid
    // and the result list keep their height.
    BotResCues = Pulsador(PanelItiner, 40, 424, 160, 33, false);
    // It goes from the grid to the results and back.
    SoloUnClic(BotResCues);
    AcabarCues = Pulsador(PanelItiner, 40, 462, 110, 33, false);
    ImpResul = Pulsador(PanelItiner, 40, 500, 160, 33, false);
    grabar = Pulsador(PanelItiner, 210, 500, 100, 33, false);
    BotContinuar = new QToolButton(PanelItiner);
    BotContinuar->setGeometry(160, 458, 56, 41);
    BotContinuar->setIcon(IconoDiferido(QStringLiteral(":/cuestionarios/imagenes/continuar.png")));
    BotContinuar->setIconSize(QSize(48, 32));
    BotContinuar->setAutoRaise(true);
    BotContinuar->hide();

    // Area detail.
    // Its buttons at its top, where they show on a 600-pixel screen; its list under them reaches down
    // over the ranked lines.
    PanelCar = Panel(PanelItiner, 600, 232, 400, 480, false);
    ListCar = new QListWidget(PanelCar);
    ListCar->setGeometry(8, 48, 384, 424);
    // The detail opens over the right part of the ranked lines: a double click on one opens it and
    // does not close it at once.
    SinDobleClicAjeno(ListCar);
    BotCerrar = Pulsador(PanelCar, 8, 8, 120, 33);
    BotImpTit = Pulsador(PanelCar, 152, 8, 240, 33);

    TimerAyuda = new QTimer(this);
    TimerAyuda->setInterval(200);

    // The pointer over the background hides the hover notice.
    connect(degradeIti, &Imagen::ratonMovido, this, [this](QMouseEvent *) { degradeItiMouseMove(); });
    connect(degradeIti, &Imagen::pulsada, this, &TForm2::FormClick);
    connect(TimerAyuda, &QTimer::timeout, this, &TForm2::TimerAyudaTimer);
    GloboAyuda = new PasoAnimado({{TimerAyuda, [this]() { TimerAyudaTimer(); }}}, this);
    connect(botCuestio, &QAbstractButton::clicked, this, &TForm2::botCuestioClick);
    connect(botCuestio, &BotonDegradado::flechaPulsada, this, &TForm2::botCuestioClick);
    connect(BotCuestio1, &QAbstractButton::clicked, this, &TForm2::BotCuestio1Click);
    connect(BotCuestio2, &QAbstractButton::clicked, this, &TForm2::BotCuestio2Click);
    connect(BotCuestio3, &QAbstractButton::clicked, this, &TForm2::BotCuestio3Click);
    connect(BotLOMCE, &QAbstractButton::clicked, this, &TForm2::BotLOMCEClick);
    connect(BitAcabarLogse, &QAbstractButton::clicked, this, &TForm2::BitAcabarLogseClick);
    connect(Gcuestio, &QTableWidget::cellClicked, this, [this](int, int) { GcuestioClick(); });
    connect(AcabarCues, &QAbstractButton::clicked, this, &TForm2::acabarCuesClick);
    connect(BotResCues, &QAbstractButton::clicked, this, &TForm2::BotResCuesClick);
    connect(ImpResul, &QAbstractButton::clicked, this, &TForm2::ImpResulClick);
    connect(grabar, &QAbstractButton::clicked, this, &TForm2::grabarClick);
    connect(ListresCues, &QListWidget::itemClicked, this, [this](QListWidgetItem *) { ListresCuesClick(); });
    connect(BotImpTit, &QAbstractButton::released, this, &TForm2::BotImpTitMouseUp);
    connect(BotContinuar, &QAbstractButton::clicked, this, &TForm2::BotContinuarClick);
    connect(ListCar, &QListWidget::itemClicked, this, [this](QListWidgetItem *) { ListCarClick(); });
    connect(BotCerrar, &QAbstractButton::released, this, &TForm2::BotCerrarMouseUp);
    // Key preview: the grid and the lists pass their keys through the window first.
    for (QWidget *w : std::initializer_list<QWidget *>{Gcuestio, ListresCues, ListCar})
        w->installEventFilter(this);
    // Each press on a row moves its answer one step, however fast the student clicks to reach the
    // answer he wants. The grid takes the place of the sub-menu and shows behind the restart question:
    // a double click begun on their buttons answers nothing.
    CadaPulsacionUnClic(Gcuestio);
    // Answered with the keys, the grid's lower rows come into view on a low screen.
    FilaActualALaVista(Gcuestio);
    DefinirVistas();
}

void TForm2::DefinirVistas()
{
    auto mas = [](std::vector<QWidget *> v, std::initializer_list<QWidget *> otros) {
        v.insert(v.end(), otros);
        return v;
    };
    // Every view of a test: its panel, the balloon that speaks of it and its two buttons.
    const std::vector<QWidget *> prueba{payuda, PanelCuestio, BotResCues, AcabarCues};
    const auto completos = mas(prueba, {ListresCues, ImpResul, grabar});
    vistas.Definir(VistaIti::Menu, {PanelMenu});
    vistas.Definir(VistaIti::SubMenu, {PanelMenu, PanelMenu2});
    vistas.Definir(VistaIti::Cuestionario, mas(prueba, {PanelMenu, Gcuestio}));
    vistas.Definir(VistaIti::ResultadosCortos, mas(prueba, {ListresCues, BotContinuar}));
    vistas.Definir(VistaIti::ResultadosCompletos, completos);
    vistas.Definir(VistaIti::SinContestar, mas(prueba, {ListresCues}));
    vistas.Definir(VistaIti::Detalle, mas(completos, {PanelCar}));
    EmpezarEn(VistaIti::Menu);
}

void TForm2::EmpezarEn(VistaIti v)
{
    LabelAviso->hide();
    vistas.Reiniciar(v);
}

void TForm2::IrA(VistaIti v)
{
    LabelAviso->hide();
    vistas.Entrar(v);
}

void TForm2::VolverAtras()
{
    LabelAviso->hide();
    vistas.Volver();
}

bool TForm2::ConAreas() const { return vistas.Es(VistaIti::ResultadosCompletos) || vistas.Es(VistaIti::Detalle); }

void TForm2::FormCreate()
{
    // 1. House style with this window's values.
    EstiloVentana(this);
    degradeIti->setGeometry(degradeIti->x(), degradeIti->y(), 1024, 768);
    AjustarMarco(TilArr, TilIzq, TilDer);
    EstiloPorClase e;
    e.etiquetas = EstiloClase(10);
    e.botones = EstiloClase(10);
    e.botones.mano = true;
    e.botonesBit = EstiloClase::SoloNombre();
    e.botonesBit.mano = true;
    e.listas = EstiloClase(10);
    e.listas.fondo = ColoresTema.ColorFondo;
    e.rejillas = EstiloClase(10);
    e.rejillas.fondo = ColoresTema.ColorFondo;
    e.paneles = EstiloClase::SoloNombre();
    e.paneles.fondo = ColoresTema.ColorFondo;
    RestilarPorClase(this, e);
    PonerFuentePuntos(LabelAno, 33);
    PonerFuentePuntos(LabelNom, 14);
    ListresCues->setFont(FuentePuntos(QStringLiteral("Courier New"), 10));
    PintarMosaico(degradeIti, *BmpSuelo);
    PintarMarco(TilArr, TilIzq, *BmpMarcoDer, TilDer, *BmpMarcoIzq);

    // 2. School year and the centre's name.
    LabelAno->setText(Texto[175] + QLatin1Char('\n') + QStringLiteral("2018/19"));
    const QString nombre = QuitarBlancosDerecha(Centro);
    LabelNom->setText(nombre);
    PonerFuentePuntos(LabelNom, PuntosNombreCentro(static_cast<int>(nombre.size())));

    // 3. The per-language loads, the grado medio tables and the test flags.
    CuadriculaCreada = false;
    CargarDatosCuestionarios();
    CargarTablasGM();
    CuestionarioIniciado = false;
    CuestionarioCerrado = false;
    Repesca = true;
    PonerMenu(menu_);
}

void TForm2::CargarDatosCuestionarios()
{
    ModoCuesGM = false;
    PanelMenu2->move(PanelMenu->x() + PanelMenu->width() - 20, PanelMenu2->y());
    PanelItiner->setGeometry(0, 0, AnchoVentana, AltoVentana);
    degradeIti->setGeometry(0, 0, PanelItiner->width(), PanelItiner->height());
    PonerColorFondo(this, ColoresTema.ColorFondo);
    PonerColorFondo(payuda, ColoresTema.ColorFondo);
    QPalette paleta = Gcuestio->palette();
    paleta.setColor(QPalette::Base, ColoresTema.ColorResalte);
    paleta.setColor(QPalette::Window, ColoresTema.ColorResalte);
    Gcuestio->setPalette(paleta);
    PonerColorTexto(LabelAno, ColoresTema.ColorAzulMarino);
    PonerColorTexto(LabelNom, ColoresTema.ColorAzulMarino);

    CargarListasCuestionarios();

    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);
    BotLOMCE->setText(Texto[437]);
    botCuestio->setText(Texto[52]);
    BitAcabarLogse->setText(Texto[82]);
    BotCuestio1->setText(Texto[76]);
    PonerAyuda(BotCuestio1, Texto[3]);
    BotCuestio2->setText(Texto[77]);
    PonerAyuda(BotCuestio2, Texto[4]);
    BotCuestio3->setText(Texto[91]);
    PonerAyuda(BotCuestio3, Texto[75]);
    LabelAviso->setText(Texto[283]);
    // The hover notice shows over the result lines: a small box of its own colour, as wide as its text.
    PonerColorFondo(LabelAviso, QColor(255, 255, 225));
    LabelAviso->setFrameShape(QFrame::Box);
    LabelAviso->setMargin(2);
    LabelAviso->adjustSize();
}

// The view the window was left in, and nothing of another.
void TForm2::FormActivate()
{
    LabelAviso->hide();
    vistas.Mostrar(vistas.Actual(VistaIti::Menu));
}

void TForm2::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormActivate();
}

// The exit question; this window stops none of its timers first.
bool TForm2::FormCloseQuery() { return PreguntarSalida(this); }

// Only reached when the exit was confirmed: the application frees the window when it ends.
void TForm2::FormClose() { hide(); }

void TForm2::closeEvent(QCloseEvent *e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

void TForm2::FormKeyDown(int tecla)
{
    if (tecla != Qt::Key_Escape)
        return;
    if (vistas.Es(VistaIti::Detalle)) {
        VolverAtras();
        return;
    }
    // AcabarCues is the window's cancel button in the views of a test.
    if (vistas.Pertenece(vistas.Actual(VistaIti::Menu), AcabarCues))
        acabarCuesClick();
}

void TForm2::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        FormKeyDown(e->key());
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TForm2::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Escape) {
            FormKeyDown(k->key());
            return true;
        }
        if (o == Gcuestio && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            GcuestioKeyPress('\r');
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TForm2::PonerMenu(const Menu &m)
{
    menu_ = m;
    botCuestio->setVisible(m.cuestionario);
    BotLOMCE->setVisible(m.lomce);
    BitAcabarLogse->setVisible(m.acabar);
    int y = 16;
    for (auto [b, visible] : {std::pair{botCuestio, m.cuestionario}, std::pair{BotLOMCE, m.lomce}}) {
        b->move(b->x(), y);
        if (visible)
            y += 50;
    }
    BitAcabarLogse->move(BitAcabarLogse->x(), y + 8);
    const QWidget *ultimo = m.acabar ? BitAcabarLogse : m.lomce ? BotLOMCE : botCuestio;
    PanelMenu->resize(PanelMenu->width(), ultimo->y() + ultimo->height() + 16);
    PanelMenu2->move(PanelMenu2->x(), PanelMenu->y() + botCuestio->y());
    // The sub-menu of a hidden questionnaire button (door 4 after door 9) is not left on the screen.
    if (!m.cuestionario && vistas.Es(VistaIti::SubMenu))
        EmpezarEn(VistaIti::Menu);
}

void TForm2::Abrir(Entrada entrada)
{
    Menu m = menu_;
    switch (entrada) {
    case Entrada::PuertaLomce:
        origen.Fijar(VentanaPrincipal());
        m.lomce = true;
        m.cuestionario = false;
        break;
    case Entrada::PuertaCuestionario:
        origen.Fijar(VentanaPrincipal());
        m.lomce = false;
        m.cuestionario = true;
        degradeIti->setGeometry(0, 0, PanelItiner->width(), PanelItiner->height());
        break;
    case Entrada::GuiaItinerarios:
        origen.Fijar(VentanaGuia());
        break;
    case Entrada::GuiaBachillerato:
        origen.Fijar(VentanaGuia());
        m.cuestionario = true;
        break;
    }
    PonerMenu(m);
    MostrarAlPrincipio(this);
    if (entrada == Entrada::GuiaItinerarios)
        BotItinerariosClick();
}

void TForm2::FormClick() {}

// ---- Menu ---------------------------------------------------------------------------------------

void TForm2::botCuestioClick()
{
    EmpezarEn(VistaIti::SubMenu);
    PanelMenu2->raise();
}

namespace {
void EmpezarTest(TForm2 *f, bool completo)
{
    CuestionarioIniciado = true;
    f->botCuestio->setEnabled(false);
    f->PonerMenu({f->MenuActual().cuestionario, false, false});
    PreguntasBloque = PreguntasBloqueCorto;
    PuedeContinuar = false;
    if (completo) {
        NumPreguntasMostradas = NumCuestiones;
        ModoCorto = false;
    } else {
        NumPreguntasMostradas = PreguntasBloqueCorto;
        ModoCorto = true;
    }
    f->MostrarCuestionario();
}
} // namespace

void TForm2::BotCuestio1Click() { EmpezarTest(this, true); }
void TForm2::BotCuestio3Click() { EmpezarTest(this, false); }

// The grado medio questionnaire of the FP grado medio window: the name is forgotten and that window
// opens on its questionnaire.
void TForm2::BotCuestio2Click()
{
    NombreAlumno.clear();
    if (!HayEntrada(Destino::CuestionarioGM))
        return;
    hide();
    AbrirEntrada(Destino::CuestionarioGM, this);
}

// The LOMCE pathway diagram takes this window's place; its back button returns here.
void TForm2::BotLOMCEClick()
{
    if (!Flomce)
        return;
    hide();
    Flomce->show();
}

void TForm2::BotItinerariosClick() {}

void TForm2::VolverAlOrigen()
{
    // The program never ends up without a window on the screen.
    const bool guia = origen.DesdeGuia();
    QWidget *destino = origen.Ventana();
    if (!origen.Volver())
        return;
    hide();
    if (guia)
        destino->repaint();
}

void TForm2::BitAcabarLogseClick()
{
    // The panel fills the client area from where the scroll bars of a low screen have put it.
    PanelItiner->resize(AnchoVentana, AltoVentana);
    // The next visit starts on the menu alone.
    EmpezarEn(VistaIti::Menu);
    VolverAlOrigen();
}

// ---- Help balloon -------------------------------------------------------------------------------

QList<QWidget *> TForm2::ControlesAyuda() const
{
    QList<QWidget *> l;
    for (QObject *o : payuda->children())
        if (o->isWidgetType())
            l << static_cast<QWidget *>(o);
    return l;
}

void TForm2::SeleccionarAyuda(int codigo)
{
    int primero = 0, n = 0;
    switch (codigo) {
    case 20: primero = 22; n = 7; break;
    case 31: primero = 207; n = 6; break;
    case 32: primero = 213; n = 8; break;
    default: return;  // 30 and codes not in use: the lines stay as they are
    }
    for (int i = 1; i <= 8; ++i) {
        if (i <= n)
            LineasAyuda[i] = Texto[primero + i - 1];
        else
            LineasAyuda[i].vaciar();
    }
}

void TForm2::VaciarAyuda()
{
    GloboAyuda->Completar();
    for (QWidget *w : ControlesAyuda()) {
        if (auto *l = qobject_cast<QLabel *>(w)) {
            l->clear();
            PonerColorTexto(l, Qt::black);
            PonerFuentePuntos(l, AjusteFuente + 10);
        }
    }
}

void TForm2::ReiniciarAyuda(int codigo)
{
    VaciarAyuda();
    SeleccionarAyuda(codigo);
    TimerAyuda->start();
    // The balloon shows in the views of a test (the view table).
}

void TForm2::TimerAyudaTimer()
{
    ++ContAyuda;
    if (ContAyuda > 8) {
        TimerAyuda->stop();
        ContAyuda = 0;
        ContLineaAyuda = 0;
        return;
    }
    const QList<QWidget *> controles = ControlesAyuda();
    if (ContAyuda > controles.size())
        return;
    auto *l = qobject_cast<QLabel *>(controles[ContAyuda - 1]);
    if (!l)
        return;
    // The step counter is shared with the other windows' balloons, which may have restarted it
    // meanwhile: this balloon's lines still end at its last one.
    if (ContLineaAyuda >= LineasAyuda.ultimo) {
        TimerAyuda->stop();
        ContAyuda = 0;
        ContLineaAyuda = 0;
        return;
    }
    ++ContLineaAyuda;
    const QImage cuadro = FigurasAndando().Imagen(ContLineaAyuda - 1);
    if (BmpAyuda)
        *BmpAyuda = cuadro;
    chica->PonerImagen(cuadro);
    l->setText(LineasAyuda[ContLineaAyuda].q());
}

// ---- The questionnaire --------------------------------------------------------------------------

void TForm2::LlenarFila(int q)
{
    const std::string_view linea = (*Cuestiones)[q].vista();
    TipoPregunta[q] = linea.size() >= 2 ? ValorDigito(linea[1]) : 0;
    PesoPregunta[q] = linea.size() >= 1 ? ValorDigito(linea[0]) : 0;
    const std::string_view resto = linea.size() > 2 ? linea.substr(2) : std::string_view();
    TextosPregunta[q] = PrimerosCaracteres(resto, 49);
    Gcuestio->setItem(q - 1, 0, new QTableWidgetItem(TextosPregunta[q].q()));
    Gcuestio->setItem(q - 1, 1, new QTableWidgetItem(QString()));
    Gcuestio->setItem(q - 1, 2, new QTableWidgetItem(QString()));
    Respuestas[q] = 1;
    RespuestaElegida[q] = false;
}

void TForm2::MostrarCuestionario()
{
    // 1. The grid and its buttons.
    EmpezarEn(VistaIti::Cuestionario);
    BotResCues->setText(Texto[45]);
    grabar->setText(Texto[20]);
    BotCerrar->setText(Texto[13]);
    BotImpTit->setText(Texto[274]);
    AcabarCues->setText(Texto[222]);
    ResultadosVisibles = false;

    // 2. A closed test with its grid: start again, or go on with it as the full test. The question
    // is asked once the window shows the test's view, the last student's balloon gone.
    if (CuestionarioCerrado && CuadriculaCreada) {
        VaciarAyuda();
        TrasPintar(this, [this]() {
            if (Preguntar(Texto[329])) {
                CuestionarioCerrado = false;
                CuadriculaCreada = false;
                NombreAlumno.clear();
                Repesca = true;
            } else {
                NumPreguntasMostradas = NumCuestiones;
                ModoCorto = false;
            }
            SeguirCuestionario();
        });
        return;
    }
    SeguirCuestionario();
}

void TForm2::SeguirCuestionario()
{
    // 3. The balloon.
    ReiniciarAyuda(PuedeContinuar ? 30 : 31);

    // 4. One row a question, the first one current.
    Gcuestio->setRowCount(NumPreguntasMostradas);
    filasLlenas_ = std::min(filasLlenas_, NumPreguntasMostradas);
    Gcuestio->setCurrentCell(0, 0);

    // 5. The grid kept: rows it did not hold yet (a short test gone on as the full test) get their
    // questions, the others keep their answers.
    if (CuadriculaCreada) {
        for (int q = filasLlenas_ + 1; q <= NumPreguntasMostradas; ++q)
            LlenarFila(q);
        filasLlenas_ = std::max(filasLlenas_, NumPreguntasMostradas);
        return;
    }

    // 6. A new grid.
    CuadriculaCreada = true;
    if (!DesdeAsistente)
        Gcuestio->setFocus();
    Gcuestio->setHorizontalHeaderLabels({Texto[52], Texto[37], QStringLiteral("Not")});

    // 7. Its rows: after a short test passed, the rest of the full test below the 35 answered ones.
    if (PuedeContinuar) {
        for (int q = PreguntasBloque + 1; q <= NumCuestiones; ++q)
            LlenarFila(q);
        filasLlenas_ = NumCuestiones;
        Gcuestio->setCurrentCell(PreguntasBloque, 0);
    } else {
        for (int q = 1; q <= NumPreguntasMostradas; ++q)
            LlenarFila(q);
        filasLlenas_ = NumPreguntasMostradas;
        Gcuestio->setCurrentCell(0, 0);
    }
}

void TForm2::GcuestioClick()
{
    const int q = Gcuestio->currentRow() + 1;
    if (q < 1 || q > filasLlenas_ || !Gcuestio->item(q - 1, 1))
        return;
    CambiarRespuesta(q, TipoPregunta[q]);
    PonerEtiquetasRespuesta(TipoPregunta[q]);
    Gcuestio->item(q - 1, 1)->setText(EtiquetasRespuesta[Respuestas[q]].q());
    Gcuestio->item(q - 1, 2)->setText(EstrellasRespuesta[Respuestas[q]].q());
}

void TForm2::GcuestioKeyPress(char tecla)
{
    if (tecla != '\r')
        return;
    const int q = Gcuestio->currentRow() + 1;
    if (q < 1 || q > filasLlenas_ || !Gcuestio->item(q - 1, 1))
        return;
    CambiarRespuesta(q, TipoPregunta[q]);
    PonerEtiquetasRespuesta(TipoPregunta[q]);
    Gcuestio->item(q - 1, 1)->setText(EtiquetasRespuesta[Respuestas[q]].q());
}

void TForm2::BotContinuarClick()
{
    if (PuedeContinuar) {
        CuestionarioCerrado = false;
        CuadriculaCreada = false;
        ModoCorto = false;
        NumPreguntasMostradas = NumCuestiones;
        MostrarCuestionario();
    } else {
        // Towards the grado medio questionnaire of the FP grado medio window, shown over this one.
        CerrarCuestionario();
        AbrirEntrada(Destino::CuestionarioGM, this);
    }
}

// ---- Closing and back ---------------------------------------------------------------------------

void TForm2::CerrarCuestionario()
{
    botCuestio->setEnabled(true);
    PonerMenu({true, menu_.lomce, true});
    // The menu with the tests beside it; nothing of the test, its balloon included.
    EmpezarEn(VistaIti::SubMenu);
    CuestionarioIniciado = false;
    CuestionarioCerrado = true;
}

void TForm2::acabarCuesClick()
{
    CerrarCuestionario();
    if (origen.DesdeGuia() && origen.Volver())
        hide();
}

void TForm2::degradeItiMouseMove() { LabelAviso->hide(); }
// Closing the detail goes back to the results it was opened from.
void TForm2::ListCarClick()
{
    if (vistas.Es(VistaIti::Detalle))
        VolverAtras();
}
void TForm2::BotCerrarMouseUp() { ListCarClick(); }
