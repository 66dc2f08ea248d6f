/*
 * The FP catalogue window: a list of professional families on the left and, for the family chosen,
 * five lists on the right with its university degrees, grado superior titles, grado medio titles,
 * Básica titles and certificates. Choosing a family, by releasing the mouse on it, moving with the
 * keyboard or the first showing, runs ListFamClick, which sets FamiliaCat and NumFamiliaCat and
 * refills the five lists. Each list has an index table that maps its rows back to lines of the
 * source data. Releasing the mouse on an entry goes through Clicado and MostrarDetalle, which open
 * the detail panel with that entry's requirements and subjects. Print writes the filled lists into
 * the report lines, and the back button or the close box returns to the window that Abrir
 * recorded.
 */
#include "catalogo.h"

#include "certifica.h"
#include "certifica_lista.h"

#include "comun/iconos.h"
#include "comun/controles.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "datos_cuestionarios.h"
#include "fp/motor_fp.h"
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "comun/origen.h"
#include "grados/vistas_grado.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"
#include "lectores.h"
#include "texto.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <array>

TFormCat *FormCat = nullptr;

// The chosen family's code, the first character of its ListaFamilias line; NumFamiliaCat is that
// code as a number: digits as themselves, letters A..Q as 10..26.
QString FamiliaCat;
int NumFamiliaCat = 0;
// Entry 0 holds how many family headers the Básica titles have (at most 26); entries 1.. hold the
// line of each header, in file order.
TablaFija<int, 0, 26> LineaFamiliaCat;
// Entry k is the source line of the entry at row k-1 of the matching list; a family's note gets
// the value 1.
TablaFija<std::int32_t, 1, MaxEntradasCat> IndiceGradosCat, IndiceGSCat, IndiceGMCat, IndiceBasCat, IndiceCertCat;
// The width of a certificate group's name in the detail panel; FormCreate sets it to 28 again.
int AnchoLeyendaCat = 28;

namespace {

using controles::Pulsador;
using controles::Rotulo;

constexpr int AltoFilaFamilia = 30;
constexpr int AltoPanelDetalle = 250;
// A certificate description longer than this many characters is split in two at a blank.
constexpr int CorteDescripcion = 30;

using IndiceCat = TablaFija<std::int32_t, 1, MaxEntradasCat>;

// Characters are counted from 1, as in the data files; a position outside 1..size, for example any
// position of an empty string, gives a null QChar.
QChar Caracter(const QString &texto, int n) { return n >= 1 && n <= texto.size() ? texto[n - 1] : QChar(); }

// The TextosInforma lines whose characters 1-2 are `codigo`, from character 3 for `ancho` characters.
QStringList LineasInforma(const char *codigo, int ancho)
{
    QStringList r;
    const QString c = QLatin1String(codigo);
    for (int k = 1; k <= NumTextosInforma; ++k) {
        const QString l = TextosInforma[k].q();
        // Both characters are compared, so a code such as " 8" with its leading blank matches only
        // lines that begin with that blank.
        if (l.left(2) == c)
            r << Caracteres(l, 3, 2 + ancho);
    }
    return r;
}

// Lines 1..5 of a title's block.
QStringList Bloque(const TablaAsignaturas &tabla, int titulo)
{
    QStringList r;
    if (!tabla.dentro(titulo))
        return r;  // a row past the table's titles has no block
    // A title's block is the five lines of its table row.
    for (int l = 1; l <= 5; ++l)
        r << tabla[titulo][l].q();
    return r;
}

// Adds the entries of one of the first three lists: every source line whose membership value is
// the family's number, trimmed, with its line number in the index table.
template <class Miembro>
void LlenarPorColumna(ListaDibujada *lista, IndiceCat &indice, const TablaLineas &fuente, int cuenta, Miembro miembro)
{
    int n = 0;
    // Listing stops at MaxEntradasCat entries so that the index table is never written past its
    // end; further members of the family are not listed.
    for (int i = 1; i <= cuenta && n < MaxEntradasCat; ++i) {
        if (miembro(i) != NumFamiliaCat)
            continue;
        lista->addItem(fuente[i].q().trimmed());
        // The index is 1-based, so row 0 of the list is indice[1].
        indice[++n] = i;
    }
    // The first entry is highlighted only when the family has any entry.
    if (n > 0)
        lista->setCurrentRow(0);
}

// Appends a family's note to a list; its index value 1 marks it as inert.
void AnadirNota(ListaDibujada *lista, IndiceCat &indice, const QString &nota)
{
    // A full list takes no note.
    if (lista->count() >= MaxEntradasCat)
        return;
    lista->addItem(nota);
    // The new note is at row count-1, so its index slot is count. The value 1 is what Clicado and
    // the MouseUp handlers of lists 2 and 3 test for to ignore a click on it.
    indice[lista->count()] = 1;
}

// Only families "1" and "5" have notes in their grado superior and grado medio lists.
bool FamiliaConNotas() { return FamiliaCat == QLatin1String("1") || FamiliaCat == QLatin1String("5"); }

} // namespace

// For example 'C' gives 12 and 'Q' gives 26; any other character, a digit included, gives 0.
int CodigoFamilia(QChar c)
{
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Q'))
        return c.unicode() - 'A' + 10;
    return 0;
}

// Text of up to 30 characters is one line. Longer text is cut at the first blank at index 30 or
// later. For example, 40 characters with a blank at index 33 give left(33) and the text after the
// blank. With no such blank the result is no lines at all.
QStringList LineasDescripcionCat(const QString &e)
{
    if (e.size() <= CorteDescripcion)
        return {e};
    const int blanco = e.indexOf(QLatin1Char(' '), CorteDescripcion);
    if (blanco < 0)
        return {};
    return {e.left(blanco), e.mid(blanco + 1)};
}

TFormCat::TFormCat(QWidget *padre) : QWidget(padre)
{
    // FormCreate styles and fills the widgets, so it must run after Disenar has created them.
    Disenar();
    FormCreate();
}

void TFormCat::Disenar()
{
    setObjectName(QStringLiteral("FormCat"));
    resize(AnchoVentana, AltoVentana);

    degradeMapa2 = new Imagen(this);
    degradeMapa2->setGeometry(0, 0, AnchoVentana, AltoVentana);
    CrearMarco(this, TilArr, TilIzq, TilDer);

    // The help caption starts at x = 300; TimerAyu slides it to the left.
    LabelAyu0 = Rotulo(this, 300, 38, 680, 22);
    LabelFami = Rotulo(this, 24, 64, 300, 22);
    // The family list shows 14 rows, so that the buttons under it show with it on a 600-pixel
    // screen under a title bar and over the window's scroll bar.
    ListFam = ListaDibujadaEn(this, 24, 86, 300, 14 * AltoFilaFamilia + 4, AltoFilaFamilia);

    // The five lists, one under the other, each under its caption.
    const std::array<QLabel **, 5> rotulos{&Label1, &Label2, &Label3, &Label4, &Label5};
    const std::array<ListaDibujada **, 5> listas{&ListCat1, &ListCat2, &ListCat3, &ListCat4, &ListCat5};
    for (int k = 0; k < 5; ++k) {
        // The lists are 124 pixels apart: a 20-pixel caption, a 100-pixel list and a 4-pixel gap.
        const int y = 64 + 124 * k;
        *rotulos[static_cast<std::size_t>(k)] = Rotulo(this, 340, y, 650, 20);
        *listas[static_cast<std::size_t>(k)] = ListaDibujadaEn(this, 340, y + 20, 650, 100, 14);
    }

    PanListSel = new QFrame(this);
    PanListSel->setProperty("panel", true);
    PanListSel->setFrameShape(QFrame::Panel);
    PanListSel->setFrameShadow(QFrame::Raised);
    // FormCreate later moves the panel horizontally to stand 10 pixels right of the family list;
    // its vertical place is set by MostrarDetalle.
    PanListSel->setGeometry(334, 184, 660, AltoPanelDetalle);
    // The list leaves 42 pixels at the bottom of the panel for the close button.
    ListSel = ListaDibujadaEn(PanListSel, 4, 4, 652, AltoPanelDetalle - 42, 17);
    // The close button sits 4 pixels in from the panel's right edge and 34 pixels above its
    // bottom.
    botcerrar = Pulsador(PanListSel, 660 - 4 - 110, AltoPanelDetalle - 34, 110, 28);

    BotRetroceder = Pulsador(this, 24, 516, 145, 33);
    BotImprimir = Pulsador(this, 179, 516, 145, 33);

    // The views: the detail panel opens over the family's lists, which stay.
    std::vector<QWidget *> familia{LabelAyu0, LabelFami, ListFam, BotRetroceder, BotImprimir};
    for (int k = 0; k < 5; ++k) {
        familia.push_back(*rotulos[static_cast<std::size_t>(k)]);
        familia.push_back(*listas[static_cast<std::size_t>(k)]);
    }
    // The detail view is the family view plus the panel, so opening a detail hides nothing;
    // Reiniciar starts in the family view.
    vistas.Definir(VistaCat::Familia, familia);
    familia.push_back(PanListSel);
    vistas.Definir(VistaCat::Detalle, familia);
    vistas.Reiniciar(VistaCat::Familia);

    TimerAyu = new QTimer(this);
    TimerAyu->setInterval(50);

    ListFam->PonerDibujo([this](QPainter *p, int i, const QRect &r, bool s) { ListFamDrawItem(p, i, r, s); });
    ListSel->PonerDibujo([this](QPainter *p, int i, const QRect &r, bool s) { ListSelDrawItem(p, i, r, s); });
    // The row is found from the release point rather than from the press, so a drag across the
    // rows chooses the row where the mouse was let go.
    connect(ListFam, &ListaDibujada::ratonSoltado, this, [this](int, int y) {
        const int fila = ListFam->FilaEnY(y);
        if (fila < 1 || fila > ListFam->count()) {
            // A drag that ended off the rows left another family highlighted.
            SeguirFamiliaResaltada();
            return;
        }
        // ListFamClick reads currentRow, so the row must be selected first.
        ListFam->SeleccionarSolo(fila - 1);
        ListFamClick();
    });
    // A keyboard move refills the lists only when it lands on another family.
    connect(ListFam, &ListaDibujada::filaCambiadaConTeclado, this, &TFormCat::SeguirFamiliaResaltada);
    connect(ListCat1, &ListaDibujada::ratonSoltado, this, &TFormCat::ListCat1MouseUp);
    connect(ListCat2, &ListaDibujada::ratonSoltado, this, &TFormCat::ListCat2MouseUp);
    connect(ListCat3, &ListaDibujada::ratonSoltado, this, &TFormCat::ListCat3MouseUp);
    connect(ListCat4, &ListaDibujada::ratonSoltado, this, &TFormCat::ListCat4MouseUp);
    connect(ListCat5, &ListaDibujada::ratonSoltado, this, &TFormCat::ListCat5MouseUp);
    connect(botcerrar, &QPushButton::clicked, this, &TFormCat::botcerrarClick);
    connect(degradeMapa2, &Imagen::pulsada, this, &TFormCat::degradeMapa2Click);
    connect(BotImprimir, &QPushButton::clicked, this, &TFormCat::BotImprimirMouseUp);
    connect(BotRetroceder, &QPushButton::clicked, this, &TFormCat::BotRetrocederMouseUp);
    connect(TimerAyu, &QTimer::timeout, this, &TFormCat::TimerAyuTimer);
}

void TFormCat::FormCreate()
{
    // 1. House style and the window's own sizes and fonts.
    EstiloVentana(this);
    // The background and the top bar always take the full 1024x768 design size, whatever size
    // resize gave the window.
    degradeMapa2->setGeometry(0, 0, 1024, 768);
    TilArr->setGeometry(0, 0, 1024, 33);
    // On a window that scrolls, the five lists stand closer and lower by two rows each, so that the
    // last one, the certificates, shows with the others on a 600-pixel screen.
    if (VentanaDesplazable(this)) {
        const std::array<QLabel *, 5> rotulos{Label1, Label2, Label3, Label4, Label5};
        const std::array<ListaDibujada *, 5> listas{ListCat1, ListCat2, ListCat3, ListCat4, ListCat5};
        for (std::size_t k = 0; k < rotulos.size(); ++k) {
            // The lists are 98 pixels apart here: an 18-pixel caption, a 78-pixel list and a
            // 2-pixel gap.
            const int y = 64 + 98 * static_cast<int>(k);
            rotulos[k]->setGeometry(rotulos[k]->x(), y, rotulos[k]->width(), 18);
            listas[k]->setGeometry(listas[k]->x(), y + 18, listas[k]->width(), 78);
        }
    }
    EstiloPorClase e;
    e.listas = EstiloClase(8);
    e.listas.anchoScroll = 300;
    e.listas.fondo = ColoresTema.ColorFondo;
    e.etiquetas = EstiloClase(11);
    e.botones = EstiloClase(10);
    RestilarPorClase(this, e);
    PonerFuentePuntos(ListFam, 10);
    PonerFuentePuntos(ListSel, 10);
    for (QWidget *w : {static_cast<QWidget *>(ListSel), static_cast<QWidget *>(PanListSel)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, ColoresTema.ColorResalte);
        pal.setColor(QPalette::Window, ColoresTema.ColorResalte);
        w->setPalette(pal);
        // Without autofill the highlight colour set in the palette would not be painted behind the
        // panel and its list.
        w->setAutoFillBackground(true);
    }
    PanListSel->move(ListFam->x() + ListFam->width() + 10, PanListSel->y());

    // 2.
    AnchoLeyendaCat = 28;

    // 3. The families.
    QStringList familias;
    // Character 1 of a ListaFamilias line is the family code; the name starts at character 2.
    for (int f = 1; f <= NumFamilias; ++f)
        familias << Caracteres(ListaFamilias[f].q(), 2, 1 + AnchoLista);
    ListFam->clear();
    ListFam->addItems(familias);

    // 4. "fpba" again, and the line of each family header.
    CargarLista(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("fpba"), *TitulosBasica, NumTitulosBasica, AnchoListaFP);
    // Family f's Básica titles lie between header f and header f+1, so the headers must appear in
    // the order of the family numbers.
    LineaFamiliaCat.limpiar();
    int cabeceras = 0;
    for (int i = 1; i <= NumTitulosBasica && cabeceras < 26; ++i)
        if (Caracter((*TitulosBasica)[i].q(), 1) == QLatin1Char('-'))
            LineaFamiliaCat[++cabeceras] = i;
    // Entry 0 stores the count, which ListarCatalogo uses to bound the family number.
    LineaFamiliaCat[0] = cabeceras;

    // 5.
    if (ListFam->count() > 0)
        ListFam->SeleccionarSolo(0);

    // 6. Pictures.
    PintarMosaico(degradeMapa2, *BmpSuelo);
    PintarMarco(TilArr, TilIzq, *BmpMarcoIzq, TilDer, *BmpMarcoDer);

    // 7. Captions.
    for (QLabel *l : {Label1, Label2, Label3, Label4, Label5, LabelFami}) {
        l->setIndent(4);
        PonerColorTexto(l, ColorDesdeBGR(0x00FFFFFF));
        PonerColorFondo(l, ColorDesdeBGR(0x00000080));
    }
    botcerrar->setText(Texto[13]);
    LabelAyu0->setText(Texto[578] + QStringLiteral(" ") + Texto[442]);
    Label1->setText(Texto[299]);
    Label2->setText(Texto[47]);
    Label3->setText(Texto[113]);
    Label4->setText(Texto[263]);
    Label5->setText(Texto[580]);
    LabelFami->setText(Texto[575]);
    BotRetroceder->setText(QStringLiteral("Retroceder"));
    BotImprimir->setText(QStringLiteral("Imprimir"));
    // The help caption starts sliding as soon as the window is built.
    TimerAyu->start();
    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);
}

void TFormCat::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Shows that the window system raises by itself, such as a restore, do not refill the lists or
    // restart the slide; only shows asked for by code do.
    if (!e->spontaneous())
        FormActivate();
}

void TFormCat::FormActivate()
{
    // The family highlighted at the first opening shows its lists, as a chosen one does.
    if (!FamiliaListada && ListFam->currentRow() >= 0)
        ListFamClick();
    // Each activation puts the help caption back at x = 300 so that it slides in again.
    LabelAyu0->move(300, LabelAyu0->y());
    TimerAyu->start();
}

void TFormCat::TimerAyuTimer()
{
    // The caption moves 4 pixels every 50 ms until x is no more than 100. From 300 that is 50
    // moves, about two and a half seconds, and then the timer stops.
    if (LabelAyu0->x() > 100)
        LabelAyu0->move(LabelAyu0->x() - 4, LabelAyu0->y());
    else
        TimerAyu->stop();
}

// ---- A family --------------------------------------------------------------------------------------------

void TFormCat::ListFamClick()
{
    const int s = ListFam->currentRow() + 1;
    // With no current row, currentRow is -1 and s is 0, so nothing changes.
    if (s < 1 || s > ListFam->count())
        return;

    // 1-2.
    FamiliaListada = true;
    FamiliaCat = Caracter(ListaFamilias[s].q(), 1);
    // Showing the family view hides a detail panel left open for an earlier entry.
    vistas.Mostrar(VistaCat::Familia);
    for (ListaDibujada *l : {ListCat1, ListCat2, ListCat3, ListCat4, ListCat5})
        l->clear();
    const QChar c = Caracter(FamiliaCat, 1);
    // For example "7" gives 7 and "B" gives 11. A character above '9' that is not a letter A..Q
    // gives 0.
    NumFamiliaCat = c > QLatin1Char('9') ? CodigoFamilia(c) : (c.isDigit() ? c.digitValue() : 0);

    // 3. Degrees, grado superior, grado medio.
    LlenarPorColumna(ListCat1, IndiceGradosCat, *NombresGrados, NumGrados, [](int i) { return DatosGrados[i][9]; });
    // The arts and sports titles (from the first "-|" header on) carry their family for the statistics;
    // the catalogue presents them through the notes of their families.
    LlenarPorColumna(ListCat2, IndiceGSCat, *TitulosGS, NumTitulosGS, [](int i) {
        // Titles from InicioTitulosBarraGS on get membership 0, so they are listed for no family
        // numbered 1 or more.
        return InicioTitulosBarraGS > 0 && i >= InicioTitulosBarraGS ? 0 : DatosTitulosGS[i][24];
    });
    LlenarPorColumna(ListCat3, IndiceGMCat, *TitulosGM, NumTitulosGM, [](int i) { return DatosTitulosGM[i][4]; });

    // 4. The notes of two families, inert at their own positions.
    if (FamiliaCat == QLatin1String("1")) {
        AnadirNota(ListCat2, IndiceGSCat, Texto[181]);
        AnadirNota(ListCat3, IndiceGMCat, Texto[182]);
    } else if (FamiliaCat == QLatin1String("5")) {
        AnadirNota(ListCat2, IndiceGSCat, Texto[176]);
        AnadirNota(ListCat3, IndiceGMCat, Texto[177]);
    }

    // 5-6. Básica and certificates.
    int n = 0;
    // ListarCatalogo writes into the shared Listado2, so the Básica titles are copied into
    // ListCat4 before the certificate call overwrites them.
    ListarCatalogo(3, *TitulosBasica, NumTitulosBasica, n);
    for (int k = 1; k <= n; ++k)
        ListCat4->addItem(Listado2[k].q().trimmed());
    if (n > 0)
        ListCat4->setCurrentRow(0);
    n = 0;
    ListarCatalogo(4, *LineasCertificados, NumCertificados, n);
    for (int k = 1; k <= n; ++k)
        ListCat5->addItem(Listado2[k].q().trimmed());
    if (n > 0)
        ListCat5->setCurrentRow(0);
}

void TFormCat::SeguirFamiliaResaltada()
{
    const int s = ListFam->currentRow() + 1;
    // The lists are refilled only when the highlighted row's family differs from the one shown, so
    // repeated moves on the same family keep the lists and any highlighted entries.
    if (s < 1 || s > ListFam->count() || Caracter(ListaFamilias[s].q(), 1) == FamiliaCat)
        return;
    ListFam->SeleccionarSolo(s - 1);
    ListFamClick();
}

void TFormCat::ListarCatalogo(int modo, const TablaLineas &fuente, int cuenta, int &n)
{
    n = 0;
    // Listado2 is a TablaLineas, so the count is also bounded by that table's last index.
    const int limite = std::min(MaxEntradasCat, static_cast<int>(TablaLineas::ultimo));
    if (modo == 3) {
        // The lines after the family's header up to the next header; the last header runs to the
        // end. A family whose header the file lacks has none.
        const int f = NumFamiliaCat;
        // A family number of 0, or one above the number of headers found, lists no Básica title.
        if (f < 1 || f > LineaFamiliaCat[0])
            return;
        const int desde = LineaFamiliaCat[f] + 1;
        const int hasta = f < LineaFamiliaCat[0] ? LineaFamiliaCat[f + 1] - 1 : cuenta;
        for (int i = desde; i <= hasta && n < limite; ++i) {
            Listado2[++n] = fuente[i];
            IndiceBasCat[n] = i;
        }
    } else if (modo == 4) {
        const QChar clave = Caracter(FamiliaCat, 1);
        for (int i = 1; i <= cuenta && n < limite; ++i) {
            const QString l = fuente[i].q();
            // Only lines whose first character is the family code are taken, and those whose
            // second character is '-' are skipped.
            if (l.isEmpty() || l[0] != clave || Caracter(l, 2) == QLatin1Char('-'))
                continue;
            // The certificate's name starts at character 2, after the family code.
            Listado2[++n] = Caracteres(l, 2, 1 + AnchoLista);
            IndiceCertCat[n] = i;
        }
    }
}

void TFormCat::ListFamDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    FondoFila(p, ListFam, r, seleccionado);
    // The text starts 32 pixels in to leave room for the family icon drawn at the row's left edge.
    TextoFila(p, r.left() + 32, r.top() + 5, r, ListFam->item(indice) ? ListFam->item(indice)->text() : QString());
    // The icon is chosen by the 1-based row number.
    IconosFamilias().Dibujar(*p, r.left(), r.top(), IconoFamilia(indice + 1));
}

// ---- Detail panel ------------------------------------------------------------------------------------------

int TFormCat::Clicado(ListaDibujada *lista, int y, const IndiceCat &indice)
{
    // Gives the source line of the entry under the release point, or 0 when the point is off the
    // rows or on a note; a 0 tells the caller to show nothing.
    const int fila = lista->FilaEnY(y);
    if (fila < 1 || fila > lista->count())
        return 0;
    // A family's note (grado superior and grado medio of families 1 and 5) is inert: it takes no
    // highlight from the entry whose detail shows.
    if (FamiliaConNotas() && indice[fila] == 1 && (lista == ListCat2 || lista == ListCat3))
        return 0;
    // Only the clicked entry stays highlighted while its detail shows.
    lista->SeleccionarSolo(fila - 1);
    return indice[fila];
}

void TFormCat::MostrarDetalle(ListaDibujada *lista, bool encima, const QStringList &lineas)
{
    // Above a list the panel leaves the list's caption in view.
    const QLabel *rotulo = lista == ListCat3   ? Label3
                           : lista == ListCat4 ? Label4
                           : lista == ListCat5 ? Label5
                                               : nullptr;
    const int techo = rotulo ? std::min(rotulo->y(), lista->y()) : lista->y();
    // For example, list 3's caption is at y = 312 (64 + 124 * 2), so with the 250-pixel panel it
    // opens at y = 60. Below a list, the panel starts at the list's bottom edge.
    const int arriba = encima ? techo - PanListSel->height() - 2 : lista->y() + lista->height();
    PanListSel->move(PanListSel->x(), arriba);
    // The view is switched first, then the panel is raised over the lists that it covers.
    vistas.Mostrar(VistaCat::Detalle);
    PanListSel->raise();
    MostrarControl(PanListSel);
    ListSel->clear();
    ListSel->addItems(lineas);
    // The panel list may still be scrolled from an earlier detail, so it starts at the top again.
    ListSel->scrollToTop();
}

void TFormCat::ListCat1MouseUp(int, int y)
{
    const int c = Clicado(ListCat1, y, IndiceGradosCat);
    if (c == 0)
        return;
    MostrarDetalle(ListCat1, false, RequisitosGrado(c));
}

void TFormCat::ListCat2MouseUp(int, int y)
{
    const int c = Clicado(ListCat2, y, IndiceGSCat);
    // Value 1 is a note's index in these families, so it opens no detail.
    if (c == 0 || (FamiliaConNotas() && c == 1))
        return;
    QStringList l;
    l << QStringLiteral(" ") + Texto[277];
    for (int j = 5; j <= 17; ++j)
        if (const int v = DatosTitulosGS[c][j]; v >= 1 && v <= NumRequisitosFP) // past "reqfp": reported at start
            l << RequisitosFP[v].q();
    l << QString();
    // The LOMCE heading and its text are shown only for titles before the arts and sports titles.
    if (c < InicioTitulosBarraGS) {
        l << QStringLiteral("      **  ") + Texto[438] + QStringLiteral(" LOMCE **");
        l << LineasInforma("18", AnchoLista);
    }
    l << QString() << QStringLiteral(" ") + Texto[271];
    l << Bloque(*AsignaturasGS, c);
    MostrarDetalle(ListCat2, false, l);
}

void TFormCat::ListCat3MouseUp(int, int y)
{
    const int c = Clicado(ListCat3, y, IndiceGMCat);
    if (c == 0 || (FamiliaConNotas() && c == 1))
        return;
    QStringList l;
    l << QStringLiteral(" ") + Texto[277];
    // The text code depends on the title's place in the file: before InicioTitulosBarraGM "13",
    // before InicioTitulosExclamGM "22", otherwise "23"; these lines are two characters narrower.
    const char *codigo = c < InicioTitulosBarraGM ? "13" : c < InicioTitulosExclamGM ? "22" : "23";
    l << LineasInforma(codigo, AnchoLista - 2);
    l << QString();
    // Family 5 shows no subjects block for grado medio.
    if (FamiliaCat != QLatin1String("5")) {
        l << QStringLiteral(" ") + Texto[271];
        l << Bloque(*AsignaturasGM, c);
    }
    // Above the list: under it the panel's close button would not show on a 600-pixel screen.
    MostrarDetalle(ListCat3, true, l);
}

void TFormCat::ListCat4MouseUp(int, int y)
{
    const int c = Clicado(ListCat4, y, IndiceBasCat);
    if (c == 0)
        return;
    QStringList l;
    l << QStringLiteral(" ") + Texto[277];
    l << LineasInforma(" 8", AnchoLista);
    l << QString() << QStringLiteral(" ") + Texto[271];
    for (const QString &b : Bloque(*AsignaturasBasica, c))
        if (b.left(5) != QStringLiteral("     "))
            l << b;
    MostrarDetalle(ListCat4, true, l);
}

void TFormCat::ListCat5MouseUp(int, int y)
{
    const int c = Clicado(ListCat5, y, IndiceCertCat);
    if (c == 0)
        return;
    // Characters 1..3 of the detail line are group codes, characters 4..6 follow the Texto[582]
    // heading and the description starts at character 8.
    const QString d = (*DetallesCertificados)[c].q();
    QStringList l;
    l << QStringLiteral(" ") + Texto[29];
    QString requisitos;
    for (int k = 1; k <= 3; ++k) {
        const QChar codigo = Caracter(d, k);
        // A detail line shorter than k characters has no code at k.
        if (codigo.isNull())
            continue;
        for (int e = 1; e <= NumGruposCert; ++e) {
            const QString entrada = LeyendaCertificados[e].q();
            // Every legend entry that starts with the code adds its name, so one code may add
            // several names; the names are joined on one line with three blanks between them.
            if (!entrada.isEmpty() && entrada[0] == codigo)
                requisitos += Caracteres(entrada, 2, 1 + AnchoLeyendaCat) + QStringLiteral("   ");
        }
    }
    l << requisitos;
    l << QStringLiteral(" ") + Texto[582];
    l << Caracteres(d, 4, 6);
    l << QStringLiteral(" ") + Texto[271];
    // At most AnchoListaLarga characters of the description are shown, on one or two lines.
    l << LineasDescripcionCat(Caracteres(d, 8, 7 + AnchoListaLarga));
    MostrarDetalle(ListCat5, true, l);
}

void TFormCat::ListSelDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    const QString t = ListSel->item(indice) ? ListSel->item(indice)->text() : QString();
    FondoFila(p, ListSel, r, seleccionado);
    // Lines that begin with two blanks get a blue pen, except on the highlighted row.
    if (t.startsWith(QStringLiteral("  ")) && !seleccionado)
        p->setPen(ColoresTema.ColorAzul);
    // A line that begins with '-' shows icon 3 and its text from character 2, trimmed.
    if (t.startsWith(QLatin1Char('-'))) {
        IconosLista().Dibujar(*p, r.left(), r.top(), 3);
        TextoFila(p, r.left() + 18, r.top(), r, Caracteres(t, 2, 1 + AnchoListaFP).trimmed());
    } else {
        TextoFila(p, r.left() + 18, r.top(), r, t);
    }
}

void TFormCat::botcerrarClick() { vistas.Mostrar(VistaCat::Familia); }
// A click on the background closes the detail panel, as the close button does.
void TFormCat::degradeMapa2Click() { vistas.Mostrar(VistaCat::Familia); }

// ---- Print and ways out -------------------------------------------------------------------------------------

int TFormCat::InformeCatalogo()
{
    // The report restarts the shared bold count; the caller prints the lines that this writes into
    // ImpLineas.
    NumNegritas = 0;
    const int s = ListFam->currentRow() + 1;
    // The title is Texto[103] followed by the current family's name, both with their trailing
    // blanks removed.
    PonerTituloInforme(*ImpLineas, QuitarBlancosDerecha(Texto[103]) + QStringLiteral(": ") +
                                       QuitarBlancosDerecha(Caracteres(ListaFamilias[s].q(), 2, 1 + AnchoLista)));
    int i = 0;
    const std::array<std::pair<QLabel *, ListaDibujada *>, 5> listas{
        {{Label1, ListCat1}, {Label2, ListCat2}, {Label3, ListCat3}, {Label4, ListCat4}, {Label5, ListCat5}}};
    for (const auto &[rotulo, lista] : listas) {
        // An empty list adds neither a caption nor a blank line to the report.
        if (lista->count() == 0)
            continue;
        AnadirLinea(i, QString());
        // The caption is marked bold only when AnadirLinea reports that it wrote the line.
        if (AnadirLinea(i, rotulo->text()))
            AnotarNegrita(i);
        for (int k = 0; k < lista->count(); ++k)
            AnadirLinea(i, QStringLiteral(" -") + lista->item(k)->text());
    }
    return i;
}

void TFormCat::BotImprimirMouseUp()
{
    // No family listed: nothing to print.
    if (!FamiliaListada)
        return;
    // The report is built before the printer dialog, and it is printed only when the dialog is
    // accepted.
    const int n = InformeCatalogo();
    if (Impresora::Dialogo(this))
        ImprimirTexto(*ImpLineas, n, false, 12);
}

void TFormCat::Abrir(Entrada entrada)
{
    // The window the student came from is recorded so that the back button and the close box can
    // return to it.
    origen.Fijar(VentanaDeEntrada(entrada));
    MostrarAlPrincipio(this);
}

void TFormCat::BotRetrocederMouseUp()
{
    hide();
    origen.Volver();
}

// The close box leaves for the window the student came from, as the back button does.
bool TFormCat::FormCloseQuery()
{
    // The timer stops so that the help caption no longer slides while the window is hidden.
    TimerAyu->stop();
    hide();
    origen.Volver();
    return true;
}

void TFormCat::closeEvent(QCloseEvent *e)
{
    // A close from the window system does the same as the back button and then accepts the event.
    FormCloseQuery();
    e->accept();
}
