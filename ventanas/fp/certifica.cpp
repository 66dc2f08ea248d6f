#include "certifica.h"

#include "certifica_lista.h"

#include "avisos.h"
#include "boton_degradado.h"
#include "comun/controles.h"
#include "comun/iconos.h"
#include "comun/dibujo.h"
#include "comun/direcciones.h"
#include "comun/estilo.h"
#include "datos.h"
#include "fichero.h"
#include "grados/datos_grados.h"
#include "comun/origen.h"
#include "grados/vistas_grado.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"
#include "lectores.h"
#include "texto.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

TCertifica *Certifica = nullptr;

TablaFija<Corta<30>, 1, NumGruposCert> LeyendaCertificados;
TablaFija<Corta<8>, 1, NumGruposCert> CodigosGrupoCert;
TablaFija<Corta<60>, 1, NumGruposCert> NombresGrupoCert;
int NumCertificados = 0;
int NumDetallesCertificados = 0;
int AnchoLeyendaCert = 28;
int FilaGrupoHoverCert = 0;
int FilaFamiliaHoverCert = 0;
int FilaElegidaCert = 0;
TablaFija<int, 1, TablaLineas::ultimo> LineaFamiliaCert;
TablaFija<int, 1, TablaLineas::ultimo> LineaCertificado;

const int IconoGrupoCert[NumGruposCert] = {1, 2, 9, 8, 19, 5, 0, 12, 18};
const char *const RutaPaginaCertificados =
    "/contenidos/personas/formacion/certificados_de_profesionalidad/certificados_profesionalidad.html";

namespace {

using controles::Boton;
using controles::Panel;
using controles::RotuloArriba;

constexpr int AltoFilaGrupo = 32;
constexpr int AltoFilaFamilia = 16;
constexpr int AltoFilaCertificado = 17;
constexpr int CortePeticionImpresion = 25;

QChar Caracter(const QString &texto, int n) { return n >= 1 && n <= texto.size() ? texto[n - 1] : QChar(); }

QString Linea(int i) { return LineasCertificados[i].q(); }
QString Detalles(int i) { return DetallesCertificados[i].q(); }

// The texts of the legend entries that start with `codigo`, each cut to `ancho` characters.
QStringList TextosLeyenda(QChar codigo, int ancho)
{
    QStringList r;
    if (codigo.isNull())
        return r;
    for (int k = 1; k <= NumGruposCert; ++k) {
        const QString e = LeyendaCertificados[k].q();
        if (!e.isEmpty() && e[0] == codigo)
            r << Caracteres(e, 2, 1 + ancho);
    }
    return r;
}

// Shifts the entries of a table down by nine lines and clears what is left behind.
template <class Tabla>
void Desplazar(Tabla &t, int n)
{
    for (int i = 1; i + NumGruposCert <= n; ++i)
        t[i] = t[i + NumGruposCert];
    for (int i = std::max(1, n - NumGruposCert + 1); i <= n; ++i)
        t[i].vaciar();
}

void Rellenar(ListaDibujada *l, const QStringList &filas)
{
    l->clear();
    l->addItems(filas);
}

} // namespace

// ---- Loading ----------------------------------------------------------------------------------------

namespace {

// Per line of a text: true for the lines `cabecera` says are family headings. Every line (a group,
// a legend entry, a heading or a certificate) must hold something; `bien` turns false when one is
// blank.
template <class Cabecera>
std::vector<bool> Cabeceras(const QByteArray &contenido, Cabecera cabecera, bool &bien)
{
    std::vector<bool> v;
    RecorrerLineas lineas(contenido);
    std::string_view l;
    while (lineas.siguiente(l)) {
        if (EsBlanco(l))
            bien = false;
        v.push_back(cabecera(l));
    }
    return v;
}

// True when the text's last line is the one before it again (a line doubled at the end).
bool UltimaRepetida(const QByteArray &contenido)
{
    RecorrerLineas lineas(contenido);
    std::string_view l, anterior, ultima;
    int n = 0;
    while (lineas.siguiente(l)) {
        anterior = ultima;
        ultima = l;
        ++n;
    }
    return n >= 2 && ultima == anterior;
}

} // namespace

void CargarCertificados(const QString &carpetaIdioma)
{
    const QString rutaLineas = carpetaIdioma + QStringLiteral("certifica");
    const QString rutaDetalles = carpetaIdioma + QStringLiteral("certificah");
    int numLineas = -1, numDetalles = -1;
    // "certifica": the nine group lines (codes in columns 1-8 and the group's name), then a line per
    // family heading ("-" in column 2) or certificate. "certificah": the nine legend lines, then a
    // line per line of "certifica" from line 10: a heading's line is blank up to its "-" in column 10.
    // No line of either is blank.
    bool gruposBien = true, leyendaBien = true;
    CargarLista(rutaLineas, *LineasCertificados, numLineas, AnchoListaFP);
    const bool lineasDobladas = UltimaRepetida(BufferLectura());
    const bool lineasLegibles = TextoLegible(std::string_view(BufferLectura().constData(), BufferLectura().size()));
    const std::vector<bool> cabecerasLineas = Cabeceras(
        BufferLectura(), [](std::string_view l) { return Columnas(l, 2, 2) == "-"; }, gruposBien);
    CargarLista90(rutaDetalles, *DetallesCertificados, numDetalles, AnchoListaLarga);
    const bool detallesDoblados = UltimaRepetida(BufferLectura());
    const bool detallesLegibles = TextoLegible(std::string_view(BufferLectura().constData(), BufferLectura().size()));
    const std::vector<bool> cabecerasDetalles = Cabeceras(
        BufferLectura(), [](std::string_view l) { return EsBlanco(Columnas(l, 1, 9)) && Columnas(l, 10, 10) == "-"; },
        leyendaBien);
    NumCertificados = NumDetallesCertificados = 0;
    for (int k = 1; k <= NumGruposCert; ++k) {
        LeyendaCertificados[k].vaciar();
        CodigosGrupoCert[k].vaciar();
        NombresGrupoCert[k].vaciar();
    }
    // A file that was read but is not legible text, holds fewer lines than the nine groups or the
    // nine legend entries, or a blank line, is damaged (datos/fichero.h); then both tables
    // stay empty. From line 10 the two pair line by line: when the counts differ, the shorter one
    // is off; when a heading of one is not a heading of the other, "certificah" is.
    bool corto = false;
    for (auto [num, ruta, bien] : {std::tuple{numLineas, rutaLineas, lineasLegibles && gruposBien},
                                   std::tuple{numDetalles, rutaDetalles, detallesLegibles && leyendaBien}})
        if (num >= 0 && (num < NumGruposCert || !bien)) {
            AvisarFicheroDanado(ruta);
            corto = true;
        }
    if (!corto && numLineas >= 0 && numDetalles >= 0 && !FicheroAvisado(rutaLineas) && !FicheroAvisado(rutaDetalles)) {
        if (numLineas != numDetalles) {
            // The shorter one lost lines, unless the longer one ends with a line doubled.
            const bool largoDoblado = numLineas > numDetalles ? lineasDobladas : detallesDoblados;
            AvisarFicheroDanado((numLineas < numDetalles) != largoDoblado ? rutaLineas : rutaDetalles);
            corto = true;
        } else if (cabecerasLineas != cabecerasDetalles) {
            AvisarFicheroDanado(rutaDetalles);
            corto = true;
        }
    }
    if (numLineas < NumGruposCert || numDetalles < NumGruposCert || corto) {
        for (int i = 1; i <= TablaLineas::ultimo; ++i)
            (*LineasCertificados)[i].vaciar();
        for (int i = 1; i <= TablaLineas90::ultimo; ++i)
            (*DetallesCertificados)[i].vaciar();
        return;
    }

    for (int k = 1; k <= NumGruposCert; ++k) {
        LeyendaCertificados[k] = Caracteres(Detalles(k), 1, 30);
        const QString g = Linea(k);
        CodigosGrupoCert[k] = Caracteres(g, 1, 8);
        NombresGrupoCert[k] = Caracteres(g, 9, 8 + AnchoListaFP);
    }
    Desplazar(*LineasCertificados, numLineas);
    Desplazar(*DetallesCertificados, numDetalles);
    NumCertificados = numLineas - NumGruposCert;
    NumDetallesCertificados = numDetalles - NumGruposCert;
}

QString NombreFamiliaCert(const QString &cabecera)
{
    return QuitarBlancosDerecha(Caracteres(cabecera, 3, 1 + AnchoListaFP));
}

QStringList PartirEnLineas(const QString &texto, int ancho)
{
    QStringList r;
    if (ancho < 1)
        return r;
    QString resto = texto.trimmed();
    while (!resto.isEmpty()) {
        if (resto.size() <= ancho) {
            r << resto;
            break;
        }
        // The last blank at or before the line's width ends the line; the blank itself is dropped.
        const qsizetype corte = resto.lastIndexOf(QLatin1Char(' '), ancho);
        if (corte <= 0) {
            r << resto.left(ancho);
            resto = resto.mid(ancho).trimmed();
        } else {
            r << resto.left(corte).trimmed();
            resto = resto.mid(corte + 1).trimmed();
        }
    }
    return r;
}

QStringList RequisitosCertificado(const QString &detalles)
{
    QStringList r;
    for (int c = 1; c <= 3; ++c)
        r << TextosLeyenda(Caracter(detalles, c), AnchoLeyendaCert);
    return r;
}

// ---- The window ----------------------------------------------------------------------------------------

TCertifica::TCertifica(QWidget *padre) : QWidget(padre)
{
    Disenar();
    FormCreate();
}

void TCertifica::Disenar()
{
    setObjectName(QStringLiteral("Certifica"));
    resize(AnchoVentana, AltoVentana);

    Fondo = new Imagen(this);
    Fondo->setGeometry(0, 0, AnchoVentana, AltoVentana);
    CrearMarco(this, TilArr, TilIzq, TilDer);

    // The groups, then the families of a group, in the same place; the certificates of a family beside.
    PanelSelTit0 = Panel(this, 40, 56, 420, 30);
    LabelTit1 = RotuloArriba(PanelSelTit0, 420, 6, 380, 20);
    PanelSelTit1 = Panel(this, 40, 56, 420, 30);
    LabelTit2 = RotuloArriba(PanelSelTit1, 420, 6, 360, 20);
    ListSelFp = ListaDibujadaEn(this, 40, 86, 420, NumGruposCert * AltoFilaGrupo + 4, AltoFilaGrupo);
    ListTitFP = ListaDibujadaEn(this, 40, 86, 420, 200, AltoFilaFamilia);
    PanelSelTit2 = Panel(this, 480, 56, 504, 30);
    LabelTit3 = RotuloArriba(PanelSelTit2, 754, 6, 400, 20);
    ListFPExpli = ListaDibujadaEn(this, 480, 86, 504, 200, AltoFilaCertificado);

    // A certificate's details, and the help with the walker, below the lists.
    PanelResul = Panel(this, 40, 486, 560, 210);
    LabelTitulo = RotuloArriba(PanelResul, 12, 10, 536, 20);
    LabelReq = RotuloArriba(PanelResul, 12, 40, 130, 20);
    LabelRequisitos = RotuloArriba(PanelResul, 150, 40, 398, 58);
    LabelHor = RotuloArriba(PanelResul, 12, 104, 130, 20);
    LabelHoras = RotuloArriba(PanelResul, 150, 104, 80, 20);
    LabelDes = RotuloArriba(PanelResul, 12, 132, 536, 70);
    LabelDes->setWordWrap(true);

    PanelAyuda = Panel(this, 620, 486, 364, 210);
    chica = new Imagen(PanelAyuda);
    chica->setGeometry(10, 20, 56, 168);
    LabelAyu1 = RotuloArriba(PanelAyuda, 76, 18, 280, 20);
    LabelAyu2 = RotuloArriba(PanelAyuda, 76, 42, 280, 20);
    LabelAyu3 = RotuloArriba(PanelAyuda, 76, 66, 280, 20);
    LabelAyu4 = RotuloArriba(PanelAyuda, 76, 90, 280, 20);
    LabelAyu5 = RotuloArriba(PanelAyuda, 76, 114, 280, 20);
    LabelAyu6 = RotuloArriba(PanelAyuda, 76, 138, 280, 20);
    LabelAyu7 = RotuloArriba(PanelAyuda, 76, 166, 280, 20);

    // The buttons under the lists, over the panels: there they show on a 600-pixel screen under a
    // title bar and over the window's scroll bar (the longest certificate list ends above them).
    BotRetrocederFP = Boton(this, 40, 444, 153, 33);
    BotImprimir = Boton(this, 206, 444, 153, 33);
    BotInternet = Boton(this, 372, 444, 228, 33);

    // The views. The help panel and the frame belong to every view and are left out of the table.
    const std::vector<QWidget *> familias{PanelSelTit1, ListTitFP, BotRetrocederFP};
    auto mas = [](std::vector<QWidget *> v, std::initializer_list<QWidget *> otros) {
        v.insert(v.end(), otros);
        return v;
    };
    const auto certificados = mas(familias, {PanelSelTit2, ListFPExpli});
    const auto elegida = mas(certificados, {BotImprimir, BotInternet});
    vistas.Definir(VistaCert::Grupos, {PanelSelTit0, ListSelFp, BotRetrocederFP});
    vistas.Definir(VistaCert::Familias, familias);
    vistas.Definir(VistaCert::Certificados, certificados);
    vistas.Definir(VistaCert::FamiliaElegida, elegida);
    vistas.Definir(VistaCert::Detalle, mas(elegida, {PanelResul}));
    vistas.Reiniciar(VistaCert::Grupos);

    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(50);
    TimerAyuda = new QTimer(this);
    TimerAyuda->setInterval(300);

    ListSelFp->PonerDibujo([this](QPainter *p, int i, const QRect &r, bool s) { ListSelFpDrawItem(p, i, r, s); });
    connect(ListSelFp, &ListaDibujada::ratonMovido, this, &TCertifica::ListSelFpMouseMove);
    connect(ListSelFp, &ListaDibujada::ratonSoltado, this, &TCertifica::ListSelFpMouseUp);
    connect(ListTitFP, &ListaDibujada::ratonMovido, this, &TCertifica::ListTitFPMouseMove);
    connect(ListTitFP, &ListaDibujada::ratonSoltado, this, &TCertifica::ListTitFPMouseUp);
    connect(ListFPExpli, &ListaDibujada::ratonSoltado, this, &TCertifica::ListFPExpliMouseUp);
    connect(BotImprimir, &QAbstractButton::clicked, this, &TCertifica::BotImprimirClick);
    connect(BotInternet, &QAbstractButton::clicked, this, &TCertifica::BotInternetMouseUp);
    connect(BotRetrocederFP, &QAbstractButton::clicked, this, &TCertifica::BotRetrocederFPClick);
    connect(TimerAyu, &QTimer::timeout, this, &TCertifica::TimerAyuTimer);
    connect(TimerAyuda, &QTimer::timeout, this, &TCertifica::TimerAyudaTimer);
}

QLabel *TCertifica::LabelAyu(int n) const
{
    const std::array<QLabel *, 7> l{LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7};
    return n >= 1 && n <= 7 ? l[static_cast<std::size_t>(n - 1)] : nullptr;
}

void TCertifica::FormCreate()
{
    // 1. House style and the frame pictures.
    EstiloVentana(this);
    PintarMosaico(Fondo, *BmpSuelo);
    PintarMarco(TilArr, TilIzq, *BmpMarcoIzq, TilDer, *BmpMarcoDer);
    // On a window that scrolls, the help that the window types as it opens stands in the free right
    // half beside the groups, where it shows whole on a 600-pixel screen (a family's certificates
    // later open over it).
    if (VentanaDesplazable(this))
        PanelAyuda->move(PanelAyuda->x(), 236);

    // 2. The two files.
    AnchoLeyendaCert = 28;
    CargarCertificados(CarpetaDatos + SubcarpetaIdioma);

    // 3. Captions. The link button has no designed caption: it takes the degrees window's
    // "more on the Internet" caption and hint.
    LabelTit1->setText(Texto[577]);
    LabelTit2->setText(Texto[578]);
    LabelTit3->setText(Texto[579]);
    LabelReq->setText(Texto[581]);
    LabelHor->setText(Texto[582]);
    BotRetrocederFP->setText(Texto[82]);
    BotImprimir->setText(Texto[36]);
    BotInternet->setText(Texto[173]);
    PonerAyuda(BotInternet, Texto[174]);

    // 4-5. The groups.
    QStringList grupos;
    for (int g = 1; g <= NumGruposCert; ++g)
        grupos << NombresGrupoCert[g].q();
    Rellenar(ListSelFp, grupos);

    // 6. Restyling by class.
    EstiloPorClase e;
    e.etiquetas = EstiloClase(10);
    e.botones = EstiloClase(10);
    e.botones.mano = true;
    e.listas = EstiloClase(10);
    e.listas.fondo = ColoresTema.ColorFondo;
    e.paneles = EstiloClase(10);
    e.paneles.fondo = ColoresTema.ColorResalte;
    RestilarPorClase(this, e);
    for (QLabel *l : {LabelTit1, LabelTit2, LabelTit3, LabelTitulo})
        PonerColorTexto(l, ColoresTema.ColorGranate);
    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);

    FilaGrupoHoverCert = FilaFamiliaHoverCert = FilaElegidaCert = 0;
}

void TCertifica::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormActivate();
}

void TCertifica::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous())
        return;
    // Left mid-animation, the help would go on advancing the step counter the other windows'
    // balloons share, and start again half-way on the next opening.
    if (TimerAyuda->isActive())
        ContAyuda = 0;
    TimerAyuda->stop();
    TimerAyu->stop();
}

void TCertifica::FormActivate()
{
    // The groups follow the pointer, whatever another window left in the shared flag.
    SeleccionFija = false;
    vistas.Mostrar(vistas.Actual(VistaCert::Grupos));
    LabelTit1->move(PanelSelTit0->width(), LabelTit1->y());
    LabelTit2->move(PanelSelTit1->width(), LabelTit2->y());
    // Each caption starts at its bar's edge: from the first step of its slide it shows.
    LabelTit3->move(PanelSelTit2->width(), LabelTit3->y());
    for (int n = 1; n <= 7; ++n)
        LabelAyu(n)->setText(QString());
    TimerAyuda->start();
    // The captions slide into their bars from the opening on, beside the help: waiting for the
    // help's end left the groups' bar empty for its first seconds.
    TimerAyu->start();
}

void TCertifica::TimerAyudaTimer()
{
    const int c = ++ContAyuda;
    if (c >= 1 && c <= 7)
        LabelAyu(c)->setText(Texto[561 + c]);
    if (c >= 1 && c <= 8) {
        *BmpAyuda = FigurasAndando().Imagen(c - 1);
        chica->PonerImagen(*BmpAyuda);
    }
    // The step counter is shared with the other windows' balloons: one that ticked meanwhile may
    // have carried it past the last step.
    if (c >= 15) {
        TimerAyuda->stop();
        TimerAyu->start();
        ContAyuda = 0;
    }
}

void TCertifica::TimerAyuTimer()
{
    // A caption slides while the view shown has its bar.
    const VistaCert v = vistas.Actual(VistaCert::Grupos);
    if (vistas.Pertenece(v, PanelSelTit0) && LabelTit1->x() > 30)
        LabelTit1->move(LabelTit1->x() - 4, LabelTit1->y());
    if (vistas.Pertenece(v, PanelSelTit1) && LabelTit2->x() > 50)
        LabelTit2->move(LabelTit2->x() - 4, LabelTit2->y());
    if (vistas.Pertenece(v, PanelSelTit2) && LabelTit3->x() >= 81)
        LabelTit3->move(LabelTit3->x() - 4, LabelTit3->y());
    // A caption whose bar was hidden while the others slid in still waits outside its bar: the
    // slide ends only when all three are in place.
    if (LabelTit3->x() <= 80 && LabelTit1->x() <= 30 && LabelTit2->x() <= 50)
        TimerAyu->stop();
}

int TCertifica::AltoFila(const ListaDibujada *lista)
{
    if (lista->AltoElemento() >= 5)
        return lista->AltoElemento();
    return std::abs(lista->font().pixelSize() > 0 ? lista->font().pixelSize() : lista->fontMetrics().height()) + 4;
}

// ---- Groups ----------------------------------------------------------------------------------------------

void TCertifica::ListSelFpDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    FondoFila(p, ListSelFp, r, seleccionado);
    TextoFila(p, r.left() + 35, r.top() + 2, r, ListSelFp->item(indice) ? ListSelFp->item(indice)->text() : QString());
    if (indice >= 0 && indice < NumGruposCert)
        IconosFamilias().Dibujar(*p, r.left() + 2, r.top(), IconoGrupoCert[indice]);
}

void TCertifica::ListSelFpMouseMove(int, int y)
{
    if (SeleccionFija)
        return;
    const int fila = ListSelFp->FilaEnY(y);
    if (fila == FilaGrupoHoverCert || fila < 1 || fila > ListSelFp->count())
        return;
    ListSelFp->SeleccionarSolo(fila - 1);
    FilaGrupoHoverCert = fila;
}

void TCertifica::ListSelFpMouseUp(int, int y)
{
    const int g = ListSelFp->FilaEnY(y);
    if (g < 1 || g > ListSelFp->count() || g > NumGruposCert)
        return;
    FilaElegidaCert = g;
    ListSelFp->SeleccionarSolo(g - 1);
    SeleccionFija = false;
    FilaFamiliaHoverCert = 0;

    // The family headers of the group's codes, in file order.
    const QString codigos = QuitarBlancosDerecha(CodigosGrupoCert[g].q());
    QStringList filas;
    int n = 0;
    for (int i = 1; i <= NumCertificados; ++i) {
        const QString l = Linea(i);
        if (l.size() < 2 || l[1] != QLatin1Char('-'))
            continue;
        for (QChar c : codigos) {
            if (c != l[0])
                continue;
            filas << NombreFamiliaCert(l);
            LineaFamiliaCert[++n] = i;
        }
    }
    vistas.Entrar(VistaCert::Familias);
    ListTitFP->resize(ListTitFP->width(), n * (AltoFila(ListTitFP) + 4) + 25);
    Rellenar(ListTitFP, filas);
    ListFPExpli->clear();
}

// ---- Families and their certificates ------------------------------------------------------------------------

void TCertifica::ListTitFPMouseMove(int, int y)
{
    if (SeleccionFija)
        return;
    const int fila = ListTitFP->FilaEnY(y);
    if (fila < 1 || fila > ListTitFP->count() || fila == FilaFamiliaHoverCert)
        return;
    // The details of a certificate of the family shown before are not among the new rows; a
    // family chosen before keeps print and link, which now serve this family.
    const bool elegida = vistas.Es(VistaCert::FamiliaElegida) || vistas.Es(VistaCert::Detalle);
    MostrarNivelFamilia(elegida ? VistaCert::FamiliaElegida : VistaCert::Certificados);
    const int arriba = ListTitFP->y() + (y / ListTitFP->AltoElemento()) * ListTitFP->AltoElemento();
    ListFPExpli->move(ListFPExpli->x(), arriba);
    PanelSelTit2->move(PanelSelTit2->x(), arriba - PanelSelTit2->height() + 1);
    ListTitFP->SeleccionarSolo(fila - 1);
    FilaFamiliaHoverCert = fila;

    const QString cabecera = Linea(LineaFamiliaCert[fila]);
    const QChar clave = Caracter(cabecera, 1);
    QStringList filas;
    int n = 0;
    for (int i = 1; i <= NumCertificados; ++i) {
        const QString l = Linea(i);
        if (l.isEmpty() || l[0] != clave || (l.size() >= 2 && l[1] == QLatin1Char('-')))
            continue;
        filas << QuitarBlancosDerecha(Caracteres(l, 2, 1 + AnchoListaFP));
        LineaCertificado[++n] = i;
    }
    ListFPExpli->resize(ListFPExpli->width(), n * AltoFila(ListFPExpli) + 25);
    Rellenar(ListFPExpli, filas);
    ListFPExpli->raise();
    PanelSelTit2->raise();
}

void TCertifica::ListTitFPMouseUp(int, int y)
{
    const int fila = ListTitFP->FilaEnY(y);
    if (fila < 1 || fila > ListTitFP->count())
        return;
    // A click on a family other than the one shown shows its certificates and fixes it; a click
    // on the family shown fixes or frees it.
    if (fila != FilaFamiliaHoverCert) {
        SeleccionFija = false;
        ListTitFPMouseMove(0, y);
        SeleccionFija = true;
    } else {
        SeleccionFija = !SeleccionFija;
    }
    if (!vistas.Es(VistaCert::Detalle))
        MostrarNivelFamilia(VistaCert::FamiliaElegida);
    ListTitFP->SeleccionarSolo(fila - 1);
}

void TCertifica::ListFPExpliMouseUp(int, int y)
{
    const int r = ListFPExpli->FilaEnY(y);
    if (r < 1 || r > ListFPExpli->count())
        return;
    SeleccionFija = false;
    FilaElegidaCert = r;
    ListFPExpli->SeleccionarSolo(r - 1);
    const QString d = Detalles(LineaCertificado[r]);
    MostrarNivelFamilia(VistaCert::Detalle);
    LabelTitulo->setText(Caracteres(Linea(LineaCertificado[r]), 2, 1 + AnchoListaFP));
    LabelRequisitos->setText(RequisitosCertificado(d).join(QLatin1Char('\n')));
    LabelHoras->setText(Caracteres(d, 4, 6));
    LabelDes->setText(Caracteres(d, 8, 7 + AnchoListaLarga));
    // Below the lists: on a window that scrolls, the details come into view.
    MostrarControl(PanelResul);
}

void TCertifica::MostrarNivelFamilia(VistaCert v)
{
    // Within the family level the way back stays the groups: these states are not steps of it.
    if (vistas.Es(VistaCert::Grupos))
        vistas.Entrar(v);
    else
        vistas.Mostrar(v);
}

// ---- Print, link, back ----------------------------------------------------------------------------------------

int TCertifica::InformeCertificados()
{
    const int n = ListFPExpli->count();
    // 1. The requirement texts of each row: the last legend entry matching each code.
    std::vector<std::array<QString, 3>> requisitos(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        const QString d = Detalles(LineaCertificado[r]);
        for (int c = 1; c <= 3; ++c) {
            const QStringList t = TextosLeyenda(Caracter(d, c), AnchoLeyendaCert);
            if (!t.isEmpty())
                requisitos[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
                    t.last().left(CortePeticionImpresion);
        }
    }

    // 2. The report. Its header is the family's: the line before its first certificate, or the
    // family row itself when the family has none.
    NumNegritas = 0;
    (*ImpLineas)[0] = Texto[580];
    int i = 0;
    AnadirLinea(i, Texto[583] + QStringLiteral(":"));
    const int cabecera = n > 0 ? LineaCertificado[1] - 1 : LineaFamiliaCert[FilaFamiliaHoverCert];
    if (AnadirLinea(i, NombreFamiliaCert(Linea(cabecera))))
        AnotarNegrita(i);
    AnadirLinea(i, QString());
    for (int r = 1; r <= n; ++r) {
        const QString d = Detalles(LineaCertificado[r]);
        if (AnadirLinea(i, ListFPExpli->item(r - 1)->text()))
            AnotarNegrita(i);
        // The whole description, on as many lines of the list's width as it takes.
        for (const QString &l : PartirEnLineas(Caracteres(d, 8, 7 + AnchoListaLarga), AnchoListaFP))
            AnadirLinea(i, l);
        AnadirLinea(i, Texto[581]);
        for (const QString &t : requisitos[static_cast<std::size_t>(r - 1)])
            if (!t.isEmpty())
                AnadirLinea(i, QStringLiteral("       ") + t);
        AnadirLinea(i, Texto[582] + QStringLiteral(": ") + Caracteres(d, 4, 6));
        AnadirLinea(i, QString());
    }
    return i;
}

void TCertifica::BotImprimirClick()
{
    NumImpLineas = InformeCertificados();
    if (Impresora::Dialogo(this))
        ImprimirTexto(*ImpLineas, NumImpLineas, false, 12);
}

void TCertifica::BotInternetMouseUp()
{
    const QString direccion =
        DireccionEnSitio(QStringLiteral("PaginaCertificados"), QLatin1String(RutaPaginaCertificados));
    // A page without an address, or one the desktop cannot open, is told in one message.
    AbrirPagina(direccion, BotInternet->text());
}

void TCertifica::BotRetrocederFPClick()
{
    // A family fixed in the family level is fixed no more: the group list follows the pointer
    // again, and the shared flag does not freeze the lists of the window shown next.
    SeleccionFija = false;
    if (vistas.Volver())
        return;
    // From the groups the student leaves for the window he came from.
    vistas.Reiniciar(VistaCert::Grupos);
    hide();
    origen.Volver();
}

void TCertifica::Abrir(Entrada entrada)
{
    origen.Fijar(VentanaDeEntrada(entrada));
    MostrarAlPrincipio(this);
}

bool TCertifica::FormCloseQuery()
{
    TimerAyu->stop();
    TimerAyuda->stop();
    // The close box leaves the window from any view for the window the student came from: the
    // guide while he goes through it, else the main window. The groups wait for the next opening.
    SeleccionFija = false;
    vistas.Reiniciar(VistaCert::Grupos);
    hide();
    origen.Volver();
    return true;
}

void TCertifica::closeEvent(QCloseEvent *e)
{
    FormCloseQuery();
    e->accept();
}
