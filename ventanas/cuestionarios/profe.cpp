#include "profe.h"

#include "cuestionarios/profe_datos.h"
#include "cuestionarios/un_clic.h"

#include "avisos.h"
#include "comun/controles.h"
#include "boton_degradado.h"
#include "comun/iconos.h"
#include "comun/animacion.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos.h"
#include "fichero.h"
#include "grados/datos_grados.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"
#include "comun/origen.h"
#include "texto.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <QToolButton>

#include <functional>

Tprofe *profe = nullptr;

namespace {

constexpr int AltoFilaCues = 30;
// The arrows and "Salir": right under the phrase lists (which end at 470), so that a 600-pixel
// screen shows them with the list; under the result panel (which ends at 684) in the results.
constexpr int ArribaFlechasFrases = 478;
constexpr int ArribaFlechasResultados = 498;  // right under the results panel, within a 600-pixel screen
constexpr int BajadaBotones = 8;  // the 36-pixel buttons beside the 52-pixel arrows
constexpr int IntervaloFrase = 16;   // a desktop timer ticks every 16 ms at best
constexpr int IntervaloAyuda = 50;

// The long-phrase list draws its rows through the window's handler.
class DelegadoCues : public QStyledItemDelegate {
public:
    explicit DelegadoCues(Tprofe *ventana) : QStyledItemDelegate(ventana), ventana_(ventana) {}
    void paint(QPainter *p, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override
    {
        ventana_->ListCuesDrawItem(*p, opcion, indice);
    }
    QSize sizeHint(const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override
    {
        return {QStyledItemDelegate::sizeHint(opcion, indice).width() + 30, AltoFilaCues};
    }

private:
    Tprofe *ventana_;
};

// The short-phrase list. The student changes its selection one phrase at a time: a click or the
// space bar toggles the phrase under it, while dragging over rows and "select all" change nothing.
// Every change the student makes is reported as a click, so that the window's rules on the picks
// hold whichever way they were made.
class ListaFrases : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> alCambiar;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        antes_ = Seleccion();
        QListWidget::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        antes_ = Seleccion();
        QListWidget::mouseDoubleClickEvent(e);
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (e->buttons() == Qt::NoButton)
            QListWidget::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QListWidget::mouseReleaseEvent(e);
        Avisar();
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->matches(QKeySequence::SelectAll)) {
            e->accept();
            return;
        }
        antes_ = Seleccion();
        QListWidget::keyPressEvent(e);
        Avisar();
    }

private:
    QList<int> Seleccion() const
    {
        QList<int> filas;
        for (int i = 0; i < count(); ++i)
            if (item(i)->isSelected())
                filas << i;
        return filas;
    }
    void Avisar()
    {
        if (Seleccion() != antes_ && alCambiar)
            alCambiar();
        antes_ = Seleccion();
    }
    QList<int> antes_;
};

using controles::Boton;
using controles::RotuloArriba;

// A raised panel with its own background, hidden.
QFrame *PanelOpaco(QWidget *padre, int x, int y, int w, int h)
{
    QFrame *p = controles::Panel(padre, x, y, w, h, false);
    p->setAutoFillBackground(true);
    return p;
}

// A hidden list of class L with its selection mode.
template <class L = QListWidget>
L *ListaSeleccion(QWidget *padre, int x, int y, int w, int h, QAbstractItemView::SelectionMode modo)
{
    L *l = controles::Lista<L>(padre, x, y, w, h, false);
    l->setSelectionMode(modo);
    return l;
}

QToolButton *Flecha(QWidget *padre, int x, int y, const QString &dibujo)
{
    auto *b = new QToolButton(padre);
    b->setGeometry(x, y, 52, 52);
    b->setIcon(IconoDiferido(dibujo));
    b->setIconSize(QSize(40, 40));
    b->setAutoRaise(true);
    b->hide();
    return b;
}

// A row of a result list: every row has the height the pointer arithmetic uses.
void Fila(QListWidget *l, const QString &texto, int alto)
{
    auto *i = new QListWidgetItem(texto, l);
    i->setSizeHint(QSize(0, alto));
}

QString Recortada(const QString &s) { return QuitarBlancosDerecha(s); }

} // namespace

static void IniciarRecursosProfe() { Q_INIT_RESOURCE(profe); }

Tprofe::Tprofe(QWidget *padre) : QWidget(padre)
{
    IniciarRecursosProfe();
    Disenar();
    FormCreate();
}

void Tprofe::Disenar()
{
    setObjectName(QStringLiteral("profe"));
    resize(AnchoVentana, AltoVentana);

    degradeMapa2 = new Imagen(this);
    degradeMapa2->setGeometry(0, 0, AnchoVentana, AltoVentana);
    degradeMapa2->setMouseTracking(true);
    CrearMarco(this, TilArr, TilIzq, TilDer);

    // Phase 1: the long phrases and the unrolling panel over them.
    ListCues = ListaSeleccion(this, 40, 50, 944, 420, QAbstractItemView::MultiSelection);
    ListCues->setItemDelegate(new DelegadoCues(this));
    ListCues->setUniformItemSizes(true);
    PanelFrase = PanelOpaco(this, 162, 190, 700, 280);
    LabelFrase0 = RotuloArriba(PanelFrase, 20, 12, 610, 30);
    ImageIcono = new Imagen(PanelFrase);
    ImageIcono->setGeometry(650, 12, 30, 30);
    LabelFrase = RotuloArriba(PanelFrase, 20, 52, 660, 160, true);
    BotSi = Boton(PanelFrase, 190, 226, 130, 36);
    BotNo = Boton(PanelFrase, 380, 226, 130, 36);

    // Phases 2 and 3: the group heading and the short-phrase list.
    PanelSelTit0 = PanelOpaco(this, 40, 50, 944, 40);
    LabelTit0 = RotuloArriba(PanelSelTit0, 864, 8, 780, 26);
    auto *frases = ListaSeleccion<ListaFrases>(this, 40, 96, 944, 374, QAbstractItemView::MultiSelection);
    frases->alCambiar = [this] { ListSelClick(); };
    ListSel = frases;
    BotFraRet = Flecha(this, 40, ArribaFlechasFrases, QStringLiteral(":/cuestionarios/imagenes/profe_atras.png"));
    BotFraSig = Flecha(this, 104, ArribaFlechasFrases, QStringLiteral(":/cuestionarios/imagenes/profe_adelante.png"));

    // Results: the panel ends at 494 so that the arrows and buttons under it show with it on a
    // 600-pixel screen under a title bar and over the window's scroll bar.
    PanelResul = PanelOpaco(this, 24, 40, 976, 454);
    PanelResul->setMouseTracking(true);
    LabelTitulo = RotuloArriba(PanelResul, 20, 8, 936, 30);
    LabelTit1 = RotuloArriba(PanelResul, 20, 44, 460, 24);
    Labeltit2 = RotuloArriba(PanelResul, 20, 68, 460, 20);
    ListResulProf = ListaSeleccion(PanelResul, 20, 92, 460, 180, QAbstractItemView::SingleSelection);
    ListResulProf->show();
    LabelActi = RotuloArriba(PanelResul, 20, 278, 460, 44, true);
    ListResulAct = ListaSeleccion(PanelResul, 20, 322, 460, 74, QAbstractItemView::SingleSelection);
    ListResulAct->show();
    LabelTitExpli = RotuloArriba(PanelResul, 20, 400, 460, 48, true);
    LabelTit3 = RotuloArriba(PanelResul, 500, 44, 456, 44, true);
    ListTit = new QPlainTextEdit(PanelResul);
    ListTit->setGeometry(500, 92, 456, 180);
    ListTit->setReadOnly(true);
    ListTit->setLineWrapMode(QPlainTextEdit::NoWrap);
    ListTit->hide();
    // Below the band where the activities heading waits before it slides in.
    ListResProf = ListaSeleccion(PanelResul, 500, 322, 456, 126, QAbstractItemView::NoSelection);

    BotImp = Boton(this, 720, ArribaFlechasResultados + BajadaBotones, 130, 36);
    BotImp->hide();
    BotAcabar = Boton(this, 864, ArribaFlechasFrases + BajadaBotones, 130, 36);

    // The views. The phrase panel holds the Yes and No buttons; the result panel its lists.
    vistas.Definir(VistaProfe::Frases, {ListCues, PanelFrase, BotFraSig, BotAcabar});
    vistas.Definir(VistaProfe::Frase, {ListCues, PanelFrase, BotNo, BotFraSig, BotAcabar});
    vistas.Definir(VistaProfe::Largas, {ListCues, BotFraSig, BotAcabar});
    vistas.Definir(VistaProfe::Grupo, {PanelSelTit0, ListSel, BotFraRet, BotFraSig, BotAcabar});
    vistas.Definir(VistaProfe::Final, {PanelSelTit0, ListSel, BotFraRet, BotFraSig, BotAcabar});
    vistas.Definir(VistaProfe::Resultados, {PanelResul, BotFraRet, BotImp, BotAcabar});
    vistas.Definir(VistaProfe::Fuera, {});
    vistas.Mostrar(VistaProfe::Fuera);  // every start goes through BotCuestioClick

    TimerFrase = new QTimer(this);
    TimerFrase->setInterval(IntervaloFrase);
    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(IntervaloAyuda);
    TimerAyu0 = new QTimer(this);
    TimerAyu0->setInterval(IntervaloAyuda);

    // The pointer over the result lists, the panel, the background and the studies memo.
    for (QWidget *w : {ListResulAct->viewport(), ListResulProf->viewport(), ListTit->viewport(),
                       static_cast<QWidget *>(PanelResul), static_cast<QWidget *>(degradeMapa2)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    ListCues->viewport()->installEventFilter(this);
    ListSel->viewport()->installEventFilter(this);
    // The long phrases lie under the phrase panel: a double click on its Yes that closes the panel
    // selects no phrase.
    SinDobleClicAjeno(ListCues);

    connect(BotSi, &QAbstractButton::clicked, this, &Tprofe::botSiClick);
    connect(BotNo, &QAbstractButton::clicked, this, &Tprofe::BotNoClick);
    connect(BotFraSig, &QAbstractButton::clicked, this, &Tprofe::BotFraSigClick);
    connect(BotFraRet, &QAbstractButton::clicked, this, &Tprofe::BotFraRetClick);
    connect(BotAcabar, &QAbstractButton::clicked, this, &Tprofe::BotAcabarClick);
    connect(BotImp, &QAbstractButton::clicked, this, &Tprofe::BotImpClick);
    connect(TimerFrase, &QTimer::timeout, this, &Tprofe::TimerFraseTimer);
    connect(TimerAyu, &QTimer::timeout, this, &Tprofe::TimerAyuTimer);
    connect(TimerAyu0, &QTimer::timeout, this, &Tprofe::TimerAyu0Timer);
    // The panel folds and unrolls after every answer, taking its buttons away for a moment: a press
    // where they stand when unrolled completes the unrolling first and then answers, so that quick
    // answers are neither lost nor given to the next phrase.
    DespliegueFrase = new PasoAnimado({{TimerFrase, [this]() { TimerFraseTimer(); }}}, this);
    DespliegueFrase->CompletarAlPulsarEn(PanelFrase, [this]() {
        return QRect(PanelFrase->x(), TopPanelFrase, PanelFrase->width(), AltoPanelFrase);
    });
}

void Tprofe::FormCreate()
{
    // House style: the background tiled with the floor picture and the three strips.
    EstiloVentana(this);
    PintarMosaico(degradeMapa2, *BmpSuelo);
    PintarMarco(TilArr, TilIzq, *BmpMarcoDer, TilDer, *BmpMarcoIzq);
    PonerColorFondo(this, ColoresTema.ColorFondo);

    EstiloPorClase e;
    e.etiquetas = EstiloClase(10, true);
    e.botones = EstiloClase(10);
    e.botones.mano = true;
    e.botonesBit = EstiloClase(10);
    e.botonesBit.mano = true;
    e.listas = EstiloClase(10);
    e.listas.fondo = ColoresTema.ColorFondo;
    e.memos = EstiloClase(10);
    e.memos.fondo = ColoresTema.ColorFondo;
    e.paneles = EstiloClase::SoloNombre();
    e.paneles.fondo = ColoresTema.ColorResalte;
    e.altoBotonesDegradado = 36;
    RestilarPorClase(this, e);

    // Captions.
    LabelTitulo->setText(Texto[648]);
    LabelActi->setText(Texto[642] + QStringLiteral(" ") + Texto[643]);
    LabelTit1->setText(Texto[644]);
    Labeltit2->setText(Texto[645]);
    BotSi->setText(Texto[141]);
    BotNo->setText(Texto[140]);
    BotImp->setText(Texto[36]);
    BotAcabar->setText(Texto[54]);
    LabelTitExpli->setText(Texto[646] + QStringLiteral("\n") + Texto[647]);
    PonerFuentePuntos(LabelTitulo, 14, true);
    PonerFuentePuntos(LabelFrase0, 14, true);
    LabelFrase->setFont(FuentePuntos(QStringLiteral("Comic Sans MS"), 15, true));
    PonerColorTexto(LabelFrase, ColorDesdeBGR(0x000000FF));
    PonerFuentePuntos(Labeltit2, 9, false);
    PonerFuentePuntos(ListCues, 10, true);
    PonerFuentePuntos(ListSel, 12, false);

    // The data files and the studies of each profession.
    const QString carpeta = CarpetaDatos + SubcarpetaIdioma;
    // The phrase files, then the activities and professions (whose rules the degrees window checked
    // on its first reading). Each phrase file is legible, every line with its phrase
    // (FrasesCortasCorrectas, FrasesLargasCorrectas), and "fralargas" holds a phrase for every icon;
    // every profession a study names is a line of "profesio" (AvisarProfesionesFueraDeLista); every
    // short phrase a profession names is a line of "fracortas" (when one is past it, the file that
    // is off is named: AvisarItemsFueraDeLista).
    const QString fracortas = carpeta + QStringLiteral("fracortas");
    const QString fralargas = carpeta + QStringLiteral("fralargas");
    const QString activida = carpeta + QStringLiteral("activida");
    const QString profesio = carpeta + QStringLiteral("profesio");
    LeerFicheroProfe(fracortas, NumFrasesCortas, 1);
    const bool cortasLegibles =
        !FicheroAvisado(fracortas) && ComprobarFichero(fracortas, FrasesCortasCorrectas(BufferLectura()));
    LeerFicheroProfe(fralargas, NumFrasesLargas, 2);
    const bool largasLegibles =
        !FicheroAvisado(fralargas) && ComprobarFichero(fralargas, FrasesLargasCorrectas(BufferLectura()));
    LeerFicheroProfe(activida, NumActividades, 3);
    LeerProfesiones(profesio, NumProfesiones);
    if (!FicheroAvisado(profesio))
        AvisarProfesionesFueraDeLista(profesio);
    // The activity codes of the professions and of both phrase files are activities of "activida":
    // when two of them name codes it lacks, "activida" lost its lines. (A stray code in one file
    // only leaves its entry out of the matching, as the questionnaire has always done.)
    if (!FicheroAvisado(activida) && !FicheroAvisado(profesio) && cortasLegibles && largasLegibles) {
        const int sinActividad = !CodigosProfesiones() + !CodigosFrasesCortas() + !CodigosFrasesLargas();
        if (sinActividad >= 2)
            AvisarFicheroDanado(activida);
    }
    // Every short phrase a profession names is a line of "fracortas", and every line of "fracortas"
    // is a phrase some profession names (a phrase no profession names is never offered: the
    // professions lost their lines).
    if (!FicheroAvisado(fracortas) && !FicheroAvisado(profesio) && !FicheroAvisado(activida)) {
        std::vector<int> frases;
        std::vector<bool> nombrada(static_cast<std::size_t>(std::max(NumFrasesCortas, 0)) + 1, false);
        for (int p = 1; p <= NumProfesiones && p <= MaxProfesiones; ++p)
            for (int f : {FraseProfesion1[p], FraseProfesion2[p]})
                if (f > 0) {
                    frases.push_back(f);
                    if (f <= NumFrasesCortas)
                        nombrada[static_cast<std::size_t>(f)] = true;
                }
        AvisarItemsFueraDeLista(profesio, frases, fracortas, NumFrasesCortas);
        const auto sinNombrar = std::find(nombrada.begin() + 1, nombrada.end(), false);
        // Unnamed phrases only after the last one named: "fracortas" has lines too many.
        if (!FicheroAvisado(fracortas) && !FicheroAvisado(profesio) && sinNombrar != nombrada.end())
            AvisarFicheroDanado(std::find(sinNombrar, nombrada.end(), true) == nombrada.end() ? fracortas : profesio);
    }
    IndiceActividades();

    PonerColorTexto(LabelFrase, ColorDesdeBGR(0x00800000));
    PonerFuentePuntos(LabelTitExpli, 9, false);
    PonerColorTexto(LabelTit0, ColorDesdeBGR(0x00000080));
    AltoPanelFrase = PanelFrase->height();
    TopPanelFrase = PanelFrase->y();
    // Row heights of the two result lists: every row is added with this height.
    AltoFilaAct = QFontMetrics(ListResulAct->font()).height() + 4;
    AltoFilaProf = QFontMetrics(ListResulProf->font()).height() + 4;

    for (int g = 1; g <= MaxGrupos; ++g)
        ElegidasGrupo[g].limpiar();
    NumLargasElegidas = 0;
    NumGrupos = 1;
    FaseFinal = false;
    EstudioPulsado = false;
    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);
}

// ---- Phase 1 ------------------------------------------------------------------------------------

void Tprofe::Abrir(Entrada entrada)
{
    BotCuestioClick();
    origen.Fijar(VentanaDeEntrada(entrada));
    MostrarAlPrincipio(this);
}

void Tprofe::BotCuestioClick()
{
    // A new questionnaire starts from a clean screen, with no pick of an earlier student.
    MostrarVista(VistaProfe::Frases);
    for (QWidget *w : {static_cast<QWidget *>(ListCues), static_cast<QWidget *>(BotFraSig)}) {
        w->setEnabled(false);
        w->setCursor(Qt::ForbiddenCursor);
    }
    ListCues->clear();
    for (int i = 1; i <= NumFrasesLargas; ++i)
        ListCues->addItem(Recortada(FrasesLargas[i].q()));
    ListCues->clearSelection();
    ListCues->scrollToTop();
    for (int g = 1; g <= MaxGrupos; ++g)
        ElegidasGrupo[g].limpiar();
    for (auto &orden : ordenElegidas_)
        orden.clear();
    NumLargasElegidas = 0;
    TimerAyu->stop();
    TimerAyu0->stop();
    IndiceFrase = -2;
    PanelFrase->raise();
    AvanzarFrase(true);
    GrupoActual = 0;
    NumGrupos = 1;
    FaseFinal = false;
    NombreAlumno.clear();
}

void Tprofe::botSiClick()
{
    DespliegueFrase->Completar();
    AvanzarFrase(true);
}

void Tprofe::BotNoClick()
{
    DespliegueFrase->Completar();
    AvanzarFrase(false);
}

void Tprofe::Colapsar()
{
    PanelFrase->setGeometry(PanelFrase->x(), AltoPanelFrase / 2 + TopPanelFrase, PanelFrase->width(), 10);
    // The panel unrolls from its middle to its place: on a window that scrolls, that place shows.
    MostrarZona(this, QRect(PanelFrase->x(), TopPanelFrase, PanelFrase->width(), AltoPanelFrase));
}

void Tprofe::AvanzarFrase(bool si)
{
    ++IndiceFrase;
    const int n = ListCues->count();
    if (IndiceFrase > n) {
        TimerFrase->stop();
        MostrarVista(VistaProfe::Largas);
        return;
    }
    if (IndiceFrase == n) {
        if (si && n > 0)
            ListCues->item(n - 1)->setSelected(true);
        Colapsar();
        const int c = static_cast<int>(ListCues->selectedItems().size());
        LabelFrase0->setText(Texto[639]);
        for (QWidget *w : {static_cast<QWidget *>(ListCues), static_cast<QWidget *>(BotFraSig)}) {
            w->setEnabled(true);
            w->setCursor(Qt::PointingHandCursor);
        }
        ImageIcono->hide();
        LabelFrase->setText(c >= 4 ? Texto[634] + QStringLiteral(" ") + Texto[635] + QStringLiteral(" ") + Texto[636]
                                   : Texto[637] + QStringLiteral(" ") + Texto[636]);
        MostrarVista(VistaProfe::Frases);
        PanelFrase->raise();
        TimerFrase->start();
        return;
    }
    Colapsar();
    // The introduction is answered Yes only; each phrase Yes or No.
    MostrarVista(IndiceFrase == -1 ? VistaProfe::Frases : VistaProfe::Frase);
    if (IndiceFrase >= 0 && IndiceFrase < n) {
        LabelFrase->setText(ListCues->item(IndiceFrase)->text());
        const int icono = IconoFraseLarga(IndiceFrase);
        // A phrase without an icon of its own shows none.
        if (icono >= 0) {
            ImageIcono->PonerImagen(IconosFamilias().Imagen(icono));
            ImageIcono->show();
        } else {
            ImageIcono->hide();
        }
        LabelFrase0->setText(Texto[626]);
    }
    if (IndiceFrase == -1) {
        ImageIcono->hide();
        LabelFrase0->setText(Texto[631]);
        LabelFrase->setText(Texto[632] + QStringLiteral("\n") + Texto[635] + QStringLiteral("\n") + Texto[633]);
    }
    TimerFrase->start();
    if (si && IndiceFrase >= 1)
        ListCues->item(IndiceFrase - 1)->setSelected(true);
}

void Tprofe::TimerFraseTimer()
{
    if (PanelFrase->height() < AltoPanelFrase)
        PanelFrase->resize(PanelFrase->width(), PanelFrase->height() + 10);
    if (PanelFrase->y() > TopPanelFrase)
        PanelFrase->move(PanelFrase->x(), PanelFrase->y() - 5);
    // Arrived: its full height, at its top.
    if (PanelFrase->height() >= AltoPanelFrase && PanelFrase->y() <= TopPanelFrase)
        TimerFrase->stop();
}

void Tprofe::ListCuesDrawItem(QPainter &p, const QStyleOptionViewItem &opcion, const QModelIndex &indice)
{
    const QRect r = opcion.rect;
    const bool elegida = opcion.state & QStyle::State_Selected;
    // A kept phrase stands out as the selected rows of the other lists do.
    const QPalette &paleta = ListCues->palette();
    p.fillRect(r, elegida ? paleta.color(QPalette::Active, QPalette::Highlight) : ColorFondoDe(ListCues));
    p.setFont(ListCues->font());
    p.setPen(elegida ? paleta.color(QPalette::Active, QPalette::HighlightedText)
                     : paleta.color(ListCues->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QFontMetrics fm(p.font());
    p.drawText(r.left() + 30, r.top() + 5 + fm.ascent(), indice.data().toString());
    const int icono = IconoFraseLarga(indice.row());
    if (icono >= 0)
        IconosFamilias().Dibujar(p, r.left(), r.top(), icono);
}

namespace {
// The final list is empty: go back and pick phrases in the groups.
constexpr int TextoListaFinalVacia = 638;
} // namespace

// ---- Phases 2 and 3 -----------------------------------------------------------------------------

void Tprofe::BotFraSigClick()
{
    if (FaseFinal) {
        // The professions come from the phrase chosen: without one there is nothing to show yet. A
        // list left empty (no phrase picked in any group) has nothing to choose: the student goes back.
        if (ListSel->selectedItems().isEmpty()) {
            Avisos::Mensaje(ListSel->count() == 0 ? Texto[TextoListaFinalVacia] : Texto[630]);
            return;
        }
        CalcularActividades();
        UltimaFilaProf = 1;
        UltimaFilaAct = 1;
        return;
    }
    const int c = static_cast<int>(ListCues->selectedItems().size());
    if (c > 3 || c == 0) {
        IndiceFrase = ListCues->count() - 1;
        AvanzarFrase(false);
        return;
    }
    TimerFrase->stop();
    if (GrupoActual < NumGrupos + 1)
        ++GrupoActual;
    if (GrupoActual == 1)
        ConstruirGrupos();
    else
        GuardarGrupo();
}

void Tprofe::ColocarLabelTit0(const QString &texto)
{
    LabelTit0->setText(texto);
    LabelTit0->move(PanelSelTit0->width() - 80, LabelTit0->y());
    TimerAyu0->start();
}

void Tprofe::LlenarGrupo(int g, bool conElegidas)
{
    ListSel->clear();
    const int n = FrasesDelGrupo(g);
    for (int k = 1; k <= n; ++k)
        ListSel->addItem(Recortada(FrasesCortas[GruposFrases[g][k]].q()));
    if (conElegidas)
        for (int k = 1; k <= ElegidasGrupo[g][0]; ++k) {
            const int fila = ElegidasGrupo[g][k] - 1;
            if (fila >= 0 && fila < ListSel->count())
                ListSel->item(fila)->setSelected(true);
        }
    // The order of the picks shown: as they were made, those not known in list order.
    if (g >= 1 && g < static_cast<int>(ordenElegidas_.size())) {
        auto &orden = ordenElegidas_[g];
        std::erase_if(orden, [this](int fila) { return fila >= ListSel->count() || !ListSel->item(fila)->isSelected(); });
        for (int fila = 0; fila < ListSel->count(); ++fila)
            if (ListSel->item(fila)->isSelected() && std::find(orden.begin(), orden.end(), fila) == orden.end())
                orden.push_back(fila);
    }
    ListSel->scrollToTop();
}

void Tprofe::GuardarElegidas(int g)
{
    if (g < 1 || g > MaxGrupos)
        return;
    int n = 0;
    for (int i = 0; i < ListSel->count() && n < HuecosGrupo; ++i)
        if (ListSel->item(i)->isSelected())
            ElegidasGrupo[g][++n] = i + 1;
    ElegidasGrupo[g][0] = n;
}

void Tprofe::MostrarVista(VistaProfe v)
{
    const int arriba = v == VistaProfe::Resultados ? ArribaFlechasResultados : ArribaFlechasFrases;
    BotFraRet->move(BotFraRet->x(), arriba);
    BotFraSig->move(BotFraSig->x(), arriba);
    BotAcabar->move(BotAcabar->x(), arriba + BajadaBotones);
    vistas.Mostrar(v);
}

void Tprofe::ConstruirGrupos()
{
    LabelTit0->move(PanelSelTit0->width(), LabelTit0->y());
    std::vector<int> largas;
    for (int j = 0; j < ListCues->count(); ++j)
        if (ListCues->item(j)->isSelected())
            largas.push_back(j);
    // The same long phrases give the same groups: their picks are kept.
    std::vector<int> antes;
    for (int k = 1; k <= NumLargasElegidas; ++k)
        antes.push_back(LargasElegidas[k]);
    const bool mismas = !antes.empty() && antes == largas;
    const auto elegidas = ElegidasGrupo;
    ElegirCodigosYRepartir(largas);
    if (mismas)
        ElegidasGrupo = elegidas;
    else
        for (auto &orden : ordenElegidas_)
            orden.clear();
    MostrarVista(VistaProfe::Grupo);
    ColocarLabelTit0(Texto[629]);
    LlenarGrupo(GrupoActual, mismas);
}

void Tprofe::ListSelClick()
{
    if (FaseFinal) {
        SoloSeleccionada(ListSel, ListSel->currentRow());
        return;
    }
    // At most two picks a group: a third pick stays, and the older of the other two goes.
    if (GrupoActual < 1 || GrupoActual >= static_cast<int>(ordenElegidas_.size()))
        return;
    auto &orden = ordenElegidas_[GrupoActual];
    auto elegida = [this](int fila) { return fila >= 0 && fila < ListSel->count() && ListSel->item(fila)->isSelected(); };
    std::erase_if(orden, [&](int fila) { return !elegida(fila); });
    const int nueva = ListSel->currentRow();
    for (int fila = 0; fila < ListSel->count(); ++fila)
        if (fila != nueva && elegida(fila) && std::find(orden.begin(), orden.end(), fila) == orden.end())
            orden.push_back(fila);
    if (elegida(nueva) && std::find(orden.begin(), orden.end(), nueva) == orden.end())
        orden.push_back(nueva);
    while (orden.size() > 2) {
        ListSel->item(orden.front())->setSelected(false);
        orden.erase(orden.begin());
    }
}

void Tprofe::TimerAyu0Timer()
{
    if (!vistas.Pertenece(vistas.Actual(VistaProfe::Fuera), PanelSelTit0)) {
        TimerAyu0->stop();
        return;
    }
    if (LabelTit0->x() > 80)
        LabelTit0->move(std::max(80, LabelTit0->x() - 4), LabelTit0->y());
    else
        TimerAyu0->stop();
}

void Tprofe::GuardarGrupo()
{
    LabelActi->move(PanelResul->width() / 2, LabelActi->y());
    LabelTit1->move(PanelResul->width() / 3, LabelTit1->y());
    GuardarElegidas(GrupoActual - 1);
    MostrarVista(GrupoActual > NumGrupos ? VistaProfe::Final : VistaProfe::Grupo);
    ListSel->clear();
    if (GrupoActual > NumGrupos) {
        ColocarLabelTit0(Texto[630]);
        FormarListaFinal();
        for (int k = 1; k <= NumFrasesFinales; ++k)
            ListSel->addItem(Recortada(FrasesCortas[FrasesFinales[k]].q()));
        FaseFinal = true;
    } else {
        ColocarLabelTit0(Texto[629]);
        LlenarGrupo(GrupoActual, true);
    }
}

void Tprofe::BotFraRetClick()
{
    if (GrupoActual == NumGrupos + 1 && vistas.Es(VistaProfe::Resultados)) {
        // Back to the final list: the detail lists of the results go with them.
        ListResProf->hide();
        ListTit->hide();
        TimerAyu->stop();
        MostrarVista(VistaProfe::Final);
        return;
    }
    // The picks of the group left are kept for when the student comes forward again.
    if (!FaseFinal && GrupoActual >= 1 && GrupoActual <= NumGrupos)
        GuardarElegidas(GrupoActual);
    FaseFinal = false;
    if (GrupoActual > 0)
        --GrupoActual;
    if (GrupoActual > 0) {
        MostrarVista(VistaProfe::Grupo);
        ColocarLabelTit0(Texto[629]);
        LlenarGrupo(GrupoActual, true);
    } else {
        TimerAyu0->stop();
        MostrarVista(VistaProfe::Largas);
    }
}

void Tprofe::BotAcabarClick()
{
    QString segundaLinea;
    if (EstudioPulsado) {
        EstudioPulsado = false;
        segundaLinea = Texto[650];
    } else if (origen.DesdeGuia()) {
        hide();
        origen.Volver();
        return;
    }
    if (!Preguntar(Texto[649], segundaLinea))
        return;
    TimerFrase->stop();
    TimerAyu->stop();
    TimerAyu0->stop();
    hide();
    origen.Volver();
    MostrarVista(VistaProfe::Fuera);
    ListResProf->hide();
}

void Tprofe::FormCloseQuery()
{
    TemporizadoresEnPausa pausa({TimerFrase, TimerAyu, TimerAyu0});
    BotAcabarClick();
    // A No keeps the window as it was, its animations going on.
    if (!isHidden())
        pausa.Reanudar();
}

void Tprofe::closeEvent(QCloseEvent *evento)
{
    // The window closes only when the leave question (or the guide) has hidden it.
    evento->ignore();
    FormCloseQuery();
}

// ---- Results ------------------------------------------------------------------------------------

void Tprofe::CalcularActividades()
{
    std::vector<int> frases;
    std::vector<bool> elegida;
    int ultimaElegida = -1;
    const int n = std::min(ListSel->count(), NumFrasesFinales);
    for (int k = 1; k <= n; ++k) {
        frases.push_back(FrasesFinales[k]);
        const bool sel = ListSel->item(k - 1)->isSelected();
        elegida.push_back(sel);
        if (sel)
            ultimaElegida = k;
    }
    PuntuarActividades(frases, elegida);

    MostrarVista(VistaProfe::Resultados);
    PanelResul->raise();
    // A new computation: nothing of the previous one stays in the detail lists.
    LabelTit3->clear();
    ListTit->clear();
    ListResProf->clear();
    ContAnimResultados = 0;
    TimerAyu->start();
    ListResulAct->clear();
    Fila(ListResulAct, QString(9, QLatin1Char(' ')) + Texto[625], AltoFilaAct);
    for (int k = 1; k <= std::min(2, NumActividadesOrdenadas); ++k)
        Fila(ListResulAct, QString::number(k) + QStringLiteral(". ") + Recortada(ActividadesOrdenadas[k].nombre.q()),
             AltoFilaAct);

    // The professions of the chosen phrase; with none, no earlier result stays on screen.
    const int encontradas = ultimaElegida > 0 ? ProfesionesDeFrase(FrasesFinales[ultimaElegida]) : 0;
    if (ultimaElegida <= 0)
        NumProfesionesResultado = 0;
    ListResulProf->clear();
    Fila(ListResulProf, QString(), AltoFilaProf);
    RellenarDetalle = false;
    if (encontradas > 0) {
        for (int k = 1; k <= encontradas; ++k)
            Fila(ListResulProf, QStringLiteral("- ") + Recortada(ProfesionesResultado[k].q()), AltoFilaProf);
        MostrarEstudios(2);
        if (ListResulAct->count() > 1)
            ListResulAct->setCurrentRow(1);
        MostrarProfesionesActividad(2);
        ListResulProf->setCurrentRow(1);
    }
}

void Tprofe::MostrarProfesionesActividad(int k)
{
    // No scored activity in that row: nothing to show.
    if (k - 1 < 1 || k - 1 > NumActividadesOrdenadas)
        return;
    const int a = ActividadesOrdenadas[k - 1].actividad;
    ListResProf->show();
    ListResProf->clear();
    if (!RellenarDetalle)
        return;
    Fila(ListResProf, QStringLiteral("     ") + Texto[624] + (k == 2 ? QStringLiteral(" 1.") : QStringLiteral(" 2.")),
         AltoFilaAct);
    for (const QString &nombre : ProfesionesDeActividad(a))
        Fila(ListResProf, QStringLiteral("- ") + nombre, AltoFilaAct);
}

void Tprofe::MostrarEstudios(int k)
{
    const int p = IndiceProfesionResultado[k - 1];
    LabelTit3->setText(RellenarDetalle && k - 1 < ListResulProf->count() ? ListResulProf->item(k - 1)->text()
                                                                          : QString());
    ListTit->show();
    ListTit->clear();
    if (RellenarDetalle && k - 1 >= 1 && k - 1 <= NumProfesionesResultado)
        ListTit->setPlainText(LineasEstudios(p, false).join(QLatin1Char('\n')));
}

int Tprofe::FilaBajoPuntero(QListWidget *lista, int Y, int alto) const
{
    const QModelIndex arriba = lista->indexAt(QPoint(1, 1));
    const int primera = arriba.isValid() ? arriba.row() : 0;
    return Y / std::max(1, alto) + primera + 1;
}

void Tprofe::SoloSeleccionada(QListWidget *lista, int fila)
{
    lista->clearSelection();
    if (fila >= 0 && fila < lista->count()) {
        lista->setCurrentRow(fila, QItemSelectionModel::NoUpdate);
        lista->item(fila)->setSelected(true);
    }
}

void Tprofe::ListResulActMouseMove(int Y)
{
    RellenarDetalle = true;
    ListResProf->show();
    if (SeleccionFija)
        return;
    const int r = FilaBajoPuntero(ListResulAct, Y, AltoFilaAct);
    if (r > 1 && r <= ListResulAct->count() && r != UltimaFilaAct) {
        SoloSeleccionada(ListResulAct, r - 1);
        UltimaFilaAct = r;
        MostrarProfesionesActividad(r);
    }
}

void Tprofe::ListResulProfMouseMove(int Y)
{
    RellenarDetalle = true;
    ListTit->show();
    if (SeleccionFija)
        return;
    const int r = FilaBajoPuntero(ListResulProf, Y, AltoFilaProf);
    if (r > 1 && r <= ListResulProf->count() && r != UltimaFilaProf) {
        SoloSeleccionada(ListResulProf, r - 1);
        UltimaFilaProf = r;
        MostrarEstudios(r);
    }
}

void Tprofe::ListResulActMouseUp(int Y)
{
    SeleccionFija = !SeleccionFija;
    SoloSeleccionada(ListResulAct, FilaBajoPuntero(ListResulAct, Y, AltoFilaAct) - 1);
}

void Tprofe::ListResulProfMouseUp(int Y)
{
    SeleccionFija = !SeleccionFija;
    SoloSeleccionada(ListResulProf, FilaBajoPuntero(ListResulProf, Y, AltoFilaProf) - 1);
}

void Tprofe::PanelResulMouseMove() { SeleccionFija = false; }

void Tprofe::degradeMapa2MouseMove()
{
    ListTit->hide();
    ListResProf->hide();
}

void Tprofe::ListTitMouseDown()
{
    EstudioPulsado = true;
    BotAcabarClick();
}

void Tprofe::TimerAyuTimer()
{
    ++ContAnimResultados;
    if (LabelTit1->x() > 20)
        LabelTit1->move(LabelTit1->x() - 4, LabelTit1->y());
    if (ContAnimResultados > 70) {
        if (LabelActi->x() > 20)
            LabelActi->move(LabelActi->x() - 4, LabelActi->y());
        else
            TimerAyu->stop();
    }
}

void Tprofe::BotImpClick()
{
    if (NombreAlumno.isEmpty() && !PedirNombreAlumno(PeticionNombre::UnaVez))
        return;
    NumNegritas = 0;
    (*ImpLineas)[0] = NombreAlumno;
    int i = 0;
    AnadirLinea(i, LabelTitulo->text());
    AnotarNegrita(i);
    AnadirLinea(i, QString());
    AnadirLinea(i, Texto[124]);
    AnadirLinea(i, LabelTit1->text());
    AnotarNegrita(i);
    AnadirLinea(i, QStringLiteral("      - ") + Labeltit2->text());
    for (int fila = 2; fila <= ListResulProf->count(); ++fila) {
        AnadirLinea(i, ListResulProf->item(fila - 1)->text());
        AnotarNegrita(i);
        for (const QString &l : LineasEstudios(IndiceProfesionResultado[fila - 1], true))
            AnadirLinea(i, QStringLiteral("    ") + l);
    }
    AnadirLinea(i, QString());
    AnadirLinea(i, Texto[642]);
    AnotarNegrita(i);
    for (int fila = 0; fila < ListResulAct->count(); ++fila)
        AnadirLinea(i, ListResulAct->item(fila)->text());
    // The professions of the best activity, when there is one.
    if (NumActividadesOrdenadas > 0) {
        AnadirLinea(i, QString());
        AnadirLinea(i, QStringLiteral("     ") + Texto[624] + QStringLiteral(" 1.:"));
        for (const QString &nombre : ProfesionesDeActividad(ActividadesOrdenadas[1].actividad))
            AnadirLinea(i, QStringLiteral(" - ") + nombre);
    }
    ContImpLineas = i;
    if (Impresora::Dialogo(this))
        ImprimirTexto(*ImpLineas, ContImpLineas, false, 12);
}

bool Tprofe::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type t = evento->type();
    auto y = [evento] { return static_cast<int>(static_cast<QMouseEvent *>(evento)->position().y()); };
    if (t == QEvent::MouseMove) {
        if (objeto == ListResulAct->viewport())
            ListResulActMouseMove(y());
        else if (objeto == ListResulProf->viewport())
            ListResulProfMouseMove(y());
        else if (objeto == PanelResul)
            PanelResulMouseMove();
        else if (objeto == degradeMapa2)
            degradeMapa2MouseMove();
    } else if (t == QEvent::MouseButtonRelease) {
        if (objeto == ListResulAct->viewport())
            ListResulActMouseUp(y());
        else if (objeto == ListResulProf->viewport())
            ListResulProfMouseUp(y());
        else if (objeto == ListCues->viewport())
            ListCuesMouseUp();
        else if (objeto == ListSel->viewport())
            ListSelMouseUp();
    } else if (t == QEvent::MouseButtonPress && objeto == ListTit->viewport()) {
        ListTitMouseDown();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
