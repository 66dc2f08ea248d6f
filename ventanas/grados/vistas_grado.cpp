// The views of the selected degree in the degrees window's detail panel: the universities that
// offer it with their cut-off marks, its double degrees, its profile and its requirements; the
// drawing of the marks grid and of the selection list; the jump from a university's degree list
// to a degree.
#include "grados/vistas_grado.h"

#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "grados/form7.h"
#include "grados/form_corte.h"
#include "comun/mapa_espana.h"

#include "abridor.h"
#include "avisos.h"
#include "boton_degradado.h"
#include "comun/direcciones.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "fichero.h"
#include "impresion.h"
#include "imagen.h"
#include "lectores.h"
#include "texto.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

// Place number of each university row of ListComunidad, indexed from 1 and stored as a byte.
TablaFija<std::uint8_t, 1, MaxUniversidadesComunidad> LugarFila;
// How many rows of ListComunidad hold a place; a row past this count is the no-universities
// message.
int NumFilasLugar = 0;
// Place of the university last opened from the list, or 0 when none; the web button uses it.
int UniversidadSel = 0;
// Degree code of each row of the double-degrees list, indexed from 1; 0 marks a branch heading.
TablaFija<std::int32_t, 1, 350> GradoFilaDobles;
// Degree code of each GridNotas row in a university's view, indexed as row plus one. It is 0 for
// headings, blanks and double-degree rows.
TablaFija<std::int32_t, 1, MaxFilasNotas> CodigoFila;
// Degree picked by double click in a university's grid. While GradoDesdeRejilla is set, the degree
// buttons copy it into GradoSel.
int CodigoRejilla = 0;

// ---- Helpers ------------------------------------------------------------------------------------

QString AjustarCaracteres(const QString &texto, int n)
{
    // Pads with spaces or cuts to exactly n UTF-16 units; for example, "Derecho" with 10 gives
    // "Derecho   ". Widths here count characters, not bytes.
    if (texto.size() >= n)
        return texto.left(n);
    return texto + QString(n - texto.size(), QLatin1Char(' '));
}

// Writes a whole number three wide with a comma before its last digit: 75 gives " 7,5" and 125
// gives "12,5". The value 10 alone gives "  - ".
QString TextoNota(int nota)
{
    if (nota == 10)
        return QStringLiteral("  - ");
    QString t = QStringLiteral("%1").arg(nota, 3, 10, QLatin1Char(' '));
    t.insert(t.size() - 1, QLatin1Char(','));
    return t;
}

// Cuts by UTF-8 bytes, not characters, at the length CorteUtf8 gives; an accented letter counts as
// two bytes. Text within the budget comes back unchanged.
QString CortarBytes(const QString &texto, int bytes)
{
    const QByteArray u = texto.toUtf8();
    if (u.size() <= bytes)
        return texto;
    const std::size_t n = CorteUtf8(std::string_view(u.constData(), static_cast<std::size_t>(u.size())),
                                    static_cast<std::size_t>(bytes));
    return QString::fromUtf8(u.constData(), static_cast<int>(n));
}

// Reuses the cell's item when there is one; otherwise a new item is handed to the table, which
// owns it after setItem.
void PonerCelda(QTableWidget *g, int fila, int columna, const QString &texto)
{
    if (auto *item = g->item(fila, columna))
        item->setText(texto);
    else
        g->setItem(fila, columna, new QTableWidgetItem(texto));
}

// Finds the university among the degree's universities and returns the local-name index stored at
// the same position. It returns 0 when the degree is not offered there.
int NombreLocal(int grado, int universidad)
{
    const int k = UnivGrado[grado][0];
    for (int i = 1; i <= k; ++i)
        if (UnivGrado[grado][i] == universidad)
            return NombreEnUniv[grado][i];
    return 0;
}

namespace {

// Byte width of the mark and double-degree lines built here.
constexpr int BytesLinea = 60;

QString Recortado(const QString &t) { return t.trimmed(); }
QString NombreGrado(int d) { return QuitarBlancosDerecha(NombresGrados[d].q()); }

// Appends a line to the report lines of Listado (print mode of the views).
void LineaListado(int n, const QString &texto) { Listado[n] = texto; }

// Hands the painting of every GridNotas cell to GridNotasDrawCell along with the selection state.
// The form is the parent, so the delegate lives as long as the form.
class DelegadoNotas : public QStyledItemDelegate {
public:
    explicit DelegadoNotas(TForm1 *f) : QStyledItemDelegate(f), f_(f) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        f_->GridNotasDrawCell(p, i.row(), i.column(), o.rect, o.state & QStyle::State_Selected);
    }

private:
    TForm1 *f_;
};

// Hands each ListSel row to ListSelDrawItem in the same way.
class DelegadoSeleccion : public QStyledItemDelegate {
public:
    explicit DelegadoSeleccion(TForm1 *f) : QStyledItemDelegate(f), f_(f) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        f_->ListSelDrawItem(p, i.row(), o.rect, o.state & QStyle::State_Selected);
    }

private:
    TForm1 *f_;
};

// Hands each ListComunidad row to ListComunidadDrawItem in the same way.
class DelegadoComunidad : public QStyledItemDelegate {
public:
    explicit DelegadoComunidad(TForm1 *f) : QStyledItemDelegate(f), f_(f) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        f_->ListComunidadDrawItem(p, i.row(), o.rect, o.state & QStyle::State_Selected);
    }

private:
    TForm1 *f_;
};

// Calls a function when the pointer moves over a widget.
class AlMoverse : public QObject {
public:
    AlMoverse(QObject *padre, std::function<void()> f) : QObject(padre), f_(std::move(f)) {}
    // Returns false, so the move still reaches the widget after the callback.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseMove)
            f_();
        return false;
    }

private:
    std::function<void()> f_;
};

// Fills a cell or a row: the highlight colours while selected, else the control's own.
void Fondo(QPainter *p, const QWidget *w, const QRect &r, bool seleccionado)
{
    const QPalette &pal = w->palette();
    p->fillRect(r, seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    p->setPen(seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
}

// Writes one top-aligned line from x to the right edge of r, with a negative width held at 0.
void Escribir(QPainter *p, int x, int y, const QRect &r, const QString &texto)
{
    p->drawText(QRect(x, y, std::max(0, r.right() - x + 1), r.height()),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
}

} // namespace

// Builds "<", then the place name cut so that name and mark fit BytesLinea, then the mark.
// Example: a mark of " 7,5" is 4 bytes, leaving 55 bytes for the name. Names are not padded, so
// the mark sits at the end of a line of varying length.
QString LineaUniversidad(int universidad, int nota)
{
    const QString marca = TextoNota(nota);
    const int bytesMarca = static_cast<int>(marca.toUtf8().size());
    return QStringLiteral("<") + CortarBytes(NombresLugar[universidad].q(), BytesLinea - 1 - bytesMarca) + marca;
}

// Counts only marks above 11 and averages them. alta is set when the mean is at least 60 and baja
// otherwise; algunasAltas is set for a low mean with at least one mark above 60 and more than a
// fifth above 50. Example: 55, 62, 48 and 50 give a mean of 53.75, low, with 2 of 4 above 50.
AnalisisNotas AnalizarNotasCorte(int grado)
{
    AnalisisNotas a;
    const int k = NotasCorte[grado][0];
    int suma = 0, sobre50 = 0, sobre60 = 0;
    for (int i = 1; i <= k; ++i) {
        const int m = NotasCorte[grado][i];
        if (m <= 11)
            continue;
        ++a.contadas;
        suma += m;
        if (m > 50)
            ++sobre50;
        if (m > 60)
            ++sobre60;
    }
    // Without counted marks, the analysis is returned before the division.
    if (a.contadas == 0)
        return a;
    a.media = double(suma) / a.contadas;
    a.alta = a.media >= 60;
    a.baja = !a.alta;
    a.algunasAltas = a.baja && sobre60 >= 1 && double(sobre50) / a.contadas > 0.2;
    return a;
}

// Starts at the beginning of the memo's current selection. Each later match of the word, found by
// QTextDocument::find (case-insensitive by default), gets bold and the given colour merged in. The
// memo cursor is left after the last match.
void ResaltarPalabra(QTextEdit *memo, const QString &palabra)
{
    if (palabra.isEmpty())
        return;
    QTextDocument *doc = memo->document();
    QTextCursor seleccion = memo->textCursor();
    int inicio = seleccion.selectionStart();
    QTextCursor en(doc);
    en.setPosition(inicio);
    // The format starts from the character at the start position, so its other properties carry
    // over to every match.
    QTextCharFormat formato = en.charFormat();
    formato.setForeground(ColorDesdeBGR(0x000000FF));
    formato.setFontWeight(QFont::Bold);
    for (;;) {
        const QTextCursor hallado = doc->find(palabra, inicio);
        if (hallado.isNull())
            break;
        QTextCursor c(doc);
        c.setPosition(hallado.selectionStart());
        c.setPosition(hallado.selectionStart() + static_cast<int>(palabra.size()), QTextCursor::KeepAnchor);
        c.mergeCharFormat(formato);
        // The next search starts after this match, so the loop ends once no further match is
        // found.
        inicio = hallado.selectionStart() + static_cast<int>(palabra.size());
        QTextCursor s(doc);
        s.setPosition(inicio);
        memo->setTextCursor(s);
    }
}

// Finds the first line containing "<<" plus the code right-justified to three digits ("<<  7" for
// code 7). The block starts two lines below that line and ends just before the next line
// containing "<<", with lines converted from ANSI to UTF-8. An absent key, or no later "<<" line,
// gives an empty list.
QStringList BloquePerfil(const QList<QByteArray> &lineas, int codigo)
{
    const QByteArray clave = "<<" + QByteArray::number(codigo).rightJustified(3, ' ');
    int linea = -1;
    for (int i = 0; i < lineas.size(); ++i)
        if (lineas[i].contains(clave)) {
            linea = i;
            break;
        }
    if (linea < 0)
        return {};
    const int inicio = linea + 2;
    int fin = -1;
    for (int i = inicio; i < lineas.size(); ++i)
        if (lineas[i].contains("<<")) {
            fin = i - 1;
            break;
        }
    if (fin < 0)
        return {};
    QStringList bloque;
    for (int i = inicio; i <= fin; ++i) {
        if (lineas[i].startsWith("<<"))
            continue;
        const std::string u = AnsiAUtf8(std::string_view(lineas[i].constData(), static_cast<std::size_t>(lineas[i].size())));
        bloque << QString::fromStdString(u);
    }
    return bloque;
}

// ---- Wiring ---------------------------------------------------------------------------------------

void TForm1::ConectarVistas()
{
    // Delegates draw the grid and both lists row by row through the form's drawing methods.
    GridNotas->setItemDelegate(new DelegadoNotas(this));
    ListSel->setItemDelegate(new DelegadoSeleccion(this));
    ListComunidad->setItemDelegate(new DelegadoComunidad(this));

    // The hover label keeps its own look whatever the window's restyling does to panels.
    PanelMapa->setProperty("sinEstilo", true);
    EstiloEtiquetaMapa(PanelMapa, 12);
    ConectarMapa(
        mapa, this, [this](int x, int y) { mapaMouseMove(x, y); }, [this] { mapaClick(); });

    connect(BotMenuUni, &QAbstractButton::clicked, this, &TForm1::BotMenuUniClick);
    connect(BotMenuDobles, &QAbstractButton::clicked, this, &TForm1::BotMenuDoblesClick);
    // The clicked item itself is ignored; ListComunidadClick reads the current row.
    connect(ListComunidad, &QListWidget::itemClicked, this, [this] { ListComunidadClick(); });
    connect(BotIntUni, &QAbstractButton::released, this, &TForm1::BotIntUniMouseUp);
    connect(BotImprimir, &QAbstractButton::clicked, this, &TForm1::BotImprimirClick);

    connect(BotUni, &QAbstractButton::clicked, this, &TForm1::BotUniClick);
    connect(BotDoblesCar, &QAbstractButton::released, this, &TForm1::BotDoblesCarMouseUp);
    connect(BotSal, &QAbstractButton::clicked, this, &TForm1::BotSalClick);
    connect(BotReq, &QAbstractButton::clicked, this, &TForm1::BotReqClick);
    connect(BotCorte, &QAbstractButton::released, this, &TForm1::BotCorteMouseUp);
    connect(BotPonde, &QAbstractButton::released, this, &TForm1::BotPondeMouseUp);
    connect(GridNotas, &QTableWidget::cellDoubleClicked, this, [this] { GridNotasDblClick(); });
    connect(ListSel, &QListWidget::itemDoubleClicked, this, [this] { ListSelDblClick(); });
    // Tracking lets move events arrive with no button pressed. The filter sits on the viewport,
    // which receives the list's mouse events.
    ListSel->setMouseTracking(true);
    ListSel->viewport()->installEventFilter(new AlMoverse(this, [this] { ListSelMouseMove(); }));
}

// ---- Universities view ------------------------------------------------------------------------------

void TForm1::BotUniClick()
{
    // A degree picked in a university's grid replaces GradoSel.
    if (GradoDesdeRejilla)
        GradoSel = CodigoRejilla;
    const int d = GradoSel;

    // 2-3.
    PanelSelTit->setText(Recortado(NombresGrados[d].q()));
    // With no degree, the list is emptied and the map's stars are hidden.
    if (d == 0) {
        ListSel->clear();
        detalle.Mostrar(Detalle::Grado);
        ::OcultarMapaEstrellas();
        return;
    }
    // The marks view: the degree's universities grouped by community.
    detalle.Mostrar(Detalle::Notas);

    // 4-5. University lines grouped by community.
    struct Linea {
        QString texto;
        int comunidad;
    };
    QList<Linea> universidades;
    const int k = UnivGrado[d][0];
    // At most 300 universities are taken.
    for (int i = 1; i <= k && universidades.size() < 300; ++i) {
        const int u = UnivGrado[d][i];
        universidades.append({LineaUniversidad(u, NotasCorte[d][i]), ComunidadLugar[u]});
    }
    QStringList lineas;
    lineas << QStringLiteral("-") + QString(17, QLatin1Char(' ')) + Texto[593];
    lineas << QStringLiteral("Not.");
    for (int c = PrimeraComunidad; c <= UltimaComunidad; ++c) {
        EstrellaOn[c] = false;
        FilaComunidad[c] = 0;
        const int cabecera = static_cast<int>(lineas.size()) + 1;  // its line number
        bool alguna = false;
        for (const Linea &l : universidades) {
            if (l.comunidad != c)
                continue;
            if (!alguna) {
                // Takes the community's name from its third character, at most AnchoLista
                // characters.
                lineas << QStringLiteral("- ") + Comunidades[c].q().mid(2, AnchoLista);
                alguna = true;
            }
            lineas << l.texto;
        }
        if (alguna) {
            EstrellaOn[c] = true;
            FilaComunidad[c] = cabecera - 1;  // line i goes to grid row i - 1
        }
    }
    const int n = static_cast<int>(lineas.size());

    // 1. In print mode the lines follow the report's lines after an empty one.
    int ultima = 0;
    // In print mode the lines follow the report after one blank line, and the first of them, the
    // heading, is marked bold.
    if (ModoImpresion) {
        ultima = NumImpLineas + 1;
        LineaListado(ultima, QString());
        AnotarNegrita(ultima + 1);
    }
    // Outside print mode the lines go into Listado from index 1.
    for (const QString &l : lineas)
        LineaListado(++ultima, l);

    // 7.
    MostrarMapaEstrellas();
    if (!DesdeAsistente)
        GridNotas->setFocus();

    // 8.
    if (ModoImpresion) {
        NumImpLineas = ultima;
        return;
    }

    // 9.
    DesplegarPanel(PanelSel, 0);
    GridNotas->clearContents();
    GridNotas->setRowCount(n);
    GridNotas->setCurrentCell(-1, -1);
    GridNotas->clearSelection();
    // Row 0 holds the heading whole. From grid row 2 on, each line splits like a university's
    // rows: all but its last four characters on the left, and a space with those four, the mark,
    // on the right.
    PonerCelda(GridNotas, 0, 0, lineas[0]);
    if (n >= 2) {
        PonerCelda(GridNotas, 1, 0, QString());
        PonerCelda(GridNotas, 1, 1, lineas[1]);
    }
    for (int i = 3; i <= n; ++i) {
        const QString &l = lineas[i - 1];
        const int largo = static_cast<int>(l.size());
        PonerCelda(GridNotas, i - 1, 0, l.left(std::max(0, largo - 4)));
        PonerCelda(GridNotas, i - 1, 1, QStringLiteral(" ") + l.right(std::min(4, largo)));
    }
    GridNotas->scrollToTop();
    DesplegarPanel(PanelSel, 1);
}

// ---- Double degrees of the degree ----------------------------------------------------------------------

void TForm1::BotDoblesCarMouseUp()
{
    if (GradoDesdeRejilla)
        GradoSel = CodigoRejilla;
    const int d = GradoSel;
    // Without a valid degree nothing changes, not even the title.
    if (d <= 0 || d > NumGrados)
        return;
    detalle.Mostrar(Detalle::DoblesGrado);
    PanelSelTit->setText(Texto[242]);

    // Stars are cleared, then set again only for groups that include the degree, indexed by the
    // group's code.
    for (int c = PrimeraComunidad; c <= UltimaComunidad; ++c)
        EstrellaOn[c] = false;
    QStringList lineas;
    for (int g = 1; g <= NumGruposDobles; ++g) {
        bool cabecera = false;
        const int miembros = MiembrosDobles[g][0].primero;
        for (int j = 1; j <= miembros; ++j) {
            const MiembroDoble &m = MiembrosDobles[g][j];
            if (m.primero != d && m.segundo != d)
                continue;
            const int otro = (m.primero == d) ? m.segundo : m.primero;
            if (!cabecera) {
                // Each group gets one "-" heading, cut to BytesLinea bytes.
                lineas << CortarBytes(QStringLiteral("- ") + GruposDobles.nombres[g].q(), BytesLinea);
                cabecera = true;
                EstrellaOn[GruposDobles.codigos[g]] = true;
            }
            // Each pair's line is "+ ", the other degree padded to 45 characters and the pair's
            // note, all cut to 60 bytes.
            lineas << CortarBytes(QStringLiteral("+ ") + AjustarCaracteres(NombresGrados[otro].q(), 45) + m.texto.q(),
                                  BytesLinea);
        }
    }
    // At most TablaLineas::ultimo lines go into Listado from index 1.
    const int r = std::min(static_cast<int>(lineas.size()), TablaLineas::ultimo);
    for (int i = 1; i <= r; ++i)
        LineaListado(i, lineas[i - 1]);

    GridNotas->clearContents();
    if (r > 0) {
        DesplegarPanel(PanelSel, 0);
        // Three heading rows come first, so Listado line i lands in grid row i + 2. The split at
        // 47 is the 2 characters of "+ " plus the 45 of the padded name, so the second column
        // begins where the note does.
        GridNotas->setRowCount(r + 3);
        PonerCelda(GridNotas, 0, 0, QStringLiteral("- ") + NombreGrado(d));
        PonerCelda(GridNotas, 1, 0, QStringLiteral("     ") + Texto[593] + QStringLiteral("..."));
        PonerCelda(GridNotas, 2, 0, QString());
        for (int i = 1; i <= r; ++i) {
            const QString l = Listado[i].q();
            PonerCelda(GridNotas, i + 2, 0, Caracteres(l, 1, 47));
            PonerCelda(GridNotas, i + 2, 1, QStringLiteral(" ") + Caracteres(l, 48, 51));
        }
        DesplegarPanel(PanelSel, 1);
    } else {
        GridNotas->setRowCount(4);
        PonerCelda(GridNotas, 0, 0, QStringLiteral("     ") + Texto[242] + QStringLiteral(" de..."));
        PonerCelda(GridNotas, 1, 0, QStringLiteral("- ") + NombreGrado(d));
        PonerCelda(GridNotas, 2, 0, QString());
        PonerCelda(GridNotas, 3, 0, QStringLiteral("     ") + Texto[393]);
    }
    GridNotas->scrollToTop();
    MostrarMapaEstrellas();
}

// ---- Profile -------------------------------------------------------------------------------------------

void TForm1::BotSalClick()
{
    const int d = GradoSel;
    if (d <= 0 || d > NumGrados)
        return;
    detalle.Mostrar(Detalle::Perfil);
    ::OcultarMapaEstrellas();
    PanelSelTit->setText(Recortado(NombresGrados[d].q()));

    // 2. The language folder's file, else the data folder's.
    QString ruta = CarpetaDatos + SubcarpetaIdioma + QStringLiteral("grados.txt");
    if (!QFile::exists(ruta))
        ruta = CarpetaDatos + QStringLiteral("grados.txt");
    QByteArray contenido;
    QList<QByteArray> lineas;
    if (LeerFichero(ruta, contenido)) {
        RecorrerLineas recorrer(contenido);
        std::string_view l;
        while (recorrer.siguiente(l))
            lineas.append(QByteArray(l.data(), static_cast<qsizetype>(l.size())));
    } else {
        // When the file is missing a message is shown; with no lines read, the block below comes
        // out empty.
        Avisos::Mensaje(TextoFaltanFicheros(ruta));
    }

    // 3-4.
    QStringList bloque = BloquePerfil(lineas, DatosGrados[d][10]);
    if (bloque.isEmpty())
        for (int i = 0; i < 101; ++i)
            bloque << QStringLiteral("  ");

    // 5. The text goes in as plain text; the first line in bold red.
    DesplegarPanel(PanelSel, 0);
    RichSalidas->clear();
    QTextCharFormat normal;
    QFont f = RichSalidas->font();
    f.setPixelSize(PixelesDePuntos(9));
    f.setBold(false);
    normal.setFont(f);
    normal.setForeground(QColor(Qt::black));
    QTextCharFormat primera = normal;
    primera.setForeground(ColorDesdeBGR(0x000000FF));
    primera.setFontWeight(QFont::Bold);
    QTextCursor c(RichSalidas->document());
    c.movePosition(QTextCursor::Start);
    // The block format is set first, so an empty first line is formatted too.
    c.setBlockCharFormat(primera);
    c.insertText(bloque[0], primera);
    for (int i = 1; i < bloque.size(); ++i) {
        // Each further line opens a new block in the normal format.
        c.insertBlock(QTextBlockFormat(), normal);
        c.insertText(bloque[i], normal);
    }

    // 6. The section headings.
    static const char *const titulos[] = {
        "Salidas Profesionales", "Qu\xC3\xA9 estudiar\xC3\xA9", "Plan de Estudios", "Perfil del Alumno", "Perfil",
        "Sortides professionals", "Asignaturas", "Sa\u00EDdas profesionais", "Pla d'estudis", "Salidas",
    };
    // Each heading is searched from the start, since ResaltarPalabra begins at the memo cursor and
    // leaves it after its last match.
    for (const char *t : titulos) {
        QTextCursor inicio(RichSalidas->document());
        inicio.movePosition(QTextCursor::Start);
        RichSalidas->setTextCursor(inicio);
        ResaltarPalabra(RichSalidas, QString::fromUtf8(t));
    }

    // 7.
    DesplegarPanel(PanelSel, 1);
    // The cursor is left at the start of the text.
    QTextCursor inicio(RichSalidas->document());
    inicio.movePosition(QTextCursor::Start);
    RichSalidas->setTextCursor(inicio);
}

// ---- Requirements and advice ------------------------------------------------------------------------------

QStringList RequisitosGrado(int d)
{
    QStringList lineas;
    // Codes outside 1..MaxGrados give no lines.
    if (d < 1 || d > MaxGrados)
        return lineas;
    // Each line as a list line holds it (cut to its capacity).
    auto linea = [&lineas](const QString &t) {
        Corta<60> c;
        c = t;
        lineas << c.q();
    };
    linea(QStringLiteral("-     ") + Texto[277]);
    linea(QString());
    linea(Texto[674]);
    // Once any mark is counted, exactly one of baja and alta is set; algunasAltas can add a line
    // after the low one.
    const AnalisisNotas a = AnalizarNotasCorte(d);
    if (a.baja)
        linea(Texto[720]);
    if (a.alta)
        linea(Texto[721] + QStringLiteral(" ") +
              QString::number(a.media / 10, 'f', 1).rightJustified(3, QLatin1Char(' ')));
    if (a.algunasAltas)
        linea(Texto[722]);
    linea(QString());
    linea(Texto[723]);
    linea(Texto[724]);
    const int rama = RamaGrado[d];
    if (rama >= 1 && rama <= 5)
        linea(NombresRamas[rama].q());
    linea(QString());
    linea(QStringLiteral("-  ") + Texto[725]);
    linea(Texto[726]);
    TablaFija<bool, 1, MaxMaterias> nombrada;
    // DatosGrados[d][11..14] hold four subject slots. A value of 50 writes Texto[55] and ends the
    // slots; any other positive value names that subject and marks it.
    for (int k = 1; k <= 4; ++k) {
        const int s = DatosGrados[d][10 + k];
        if (s == 50) {
            linea(QStringLiteral("    ") + Texto[55]);
            break;
        }
        if (s > 0) {
            linea(QStringLiteral("<  ") + Materias[s].q());
            nombrada[s] = true;
        }
    }
    linea(QString());
    // Recommended subjects by branch, with index 0 unused. Branch 1 has none of its own and gets
    // Texto[728] instead. A subject already named as required is not repeated.
    static const std::initializer_list<int> recomendadas[6] = {
        {}, {}, {3, 21, 11, 19}, {9, 20, 12, 18}, {19, 21, 11, 7, 9}, {3, 21, 19, 11},
    };
    if (rama >= 1 && rama <= 5) {
        linea(Texto[727]);
        if (rama == 1)
            linea(QStringLiteral("<  ") + Texto[728]);
        for (int s : recomendadas[rama])
            if (!nombrada[s])
                linea(QStringLiteral("<  ") + Materias[s].q());
    }
    linea(QString());
    linea(Texto[730]);
    return lineas;
}

// Writes the requirements into Listado from i + 1 and, when asked and the degree is not 0, the
// advice lines after them. Returns the index of the last line written.
int LineasRequisitos(int d, int i, bool consejos)
{
    for (const QString &t : RequisitosGrado(d))
        LineaListado(++i, t);
    if (consejos && d != 0)
        for (const QString &t : {Texto[731], Texto[732], QString(), QStringLiteral("- ") + Texto[717], Texto[711],
                                 Texto[712], Texto[713], Texto[714], Texto[715]})
            LineaListado(++i, t);
    return i;
}

void TForm1::BotReqClick()
{
    if (GradoDesdeRejilla)
        GradoSel = CodigoRejilla;
    const int d = GradoSel;

    // 1.
    ::OcultarMapaEstrellas();
    PanelSelTit->setText(Recortado(NombresGrados[d].q()));
    int i = 0;
    // In print mode a blank line follows the report and the first new line is marked bold; on
    // screen the lines start at Listado[1].
    if (ModoImpresion) {
        NumImpLineas += 1;
        LineaListado(NumImpLineas, QString());
        i = NumImpLineas;
        AnotarNegrita(i + 1);
    }
    // Index just before the first requirement line, used to copy the lines back into the list.
    const int primera = i;

    // 2.
    i = LineasRequisitos(d, i, true);

    // 4-5.
    if (ModoImpresion) {
        // In print mode the panel shows the degree alone, and the report grows by the lines
        // written.
        detalle.Mostrar(Detalle::Grado);
        NumImpLineas = i;
    } else {
        DesplegarPanel(PanelSel, 0);
        detalle.Mostrar(Detalle::Requisitos);
        ListSel->clear();
        for (int l = primera + 1; l <= i; ++l)
            ListSel->addItem(Listado[l].q());
    }
    ListSel->scrollToTop();
    DesplegarPanel(PanelSel, 1);
}

// ---- Cut-off and weighting --------------------------------------------------------------------------------

// The cut-off and weighting window opens over this one on its cut-off panel (BotCorte) or its
// weighting panel (BotPonde).
namespace {
void AbrirVentanaCorte(bool ponderacion)
{
    // Nothing opens when the cut-off window does not exist.
    if (!Form6)
        return;
    Form6->show();
    if (ponderacion)
        Form6->MostrarPonderacion();
    else
        Form6->MostrarCorte();
    // Brings the window to the front and gives it focus over this one.
    Form6->raise();
    Form6->activateWindow();
}
} // namespace

// The cut-off and weighting window takes the place of the marks grid: the degree's buttons stay,
// and a profile or requirements list stays under it.
void TForm1::DejarSinNotas()
{
    // Only the marks and double-degree views give way; a profile or requirements view stays.
    if (detalle.Es(Detalle::Notas) || detalle.Es(Detalle::DoblesGrado))
        detalle.Mostrar(Detalle::Grado);
}

void TForm1::BotCorteMouseUp()
{
    DejarSinNotas();
    ::OcultarMapaEstrellas();
    AbrirVentanaCorte(false);
}

void TForm1::BotPondeMouseUp()
{
    DejarSinNotas();
    ::OcultarMapaEstrellas();
    AbrirVentanaCorte(true);
}

void TForm1::VolverDeVentanaCorte()
{
    // Only a degree's panel that the cut-off or weighting button left with its buttons alone.
    if (ModoImpresion || !detalle.Es(Detalle::Grado) || GradoSel < 1 || GradoSel > NumGrados)
        return;
    // Goes back to the degree's universities and marks.
    BotUniClick();
}

// ---- Drawing ---------------------------------------------------------------------------------------------

void TForm1::GridNotasDrawCell(QPainter *p, int fila, int columna, const QRect &r, bool seleccionada)
{
    // Draws one GridNotas cell according to its leading character. "-" is drawn bold in a fixed
    // colour, and "<" gets an icon in the first 20 pixels with the "<" dropped; anything else is
    // plain.
    const QTableWidgetItem *item = GridNotas->item(fila, columna);
    const QString texto = item ? item->text() : QString();
    // Fondo also sets the pen, which the heading branch then overrides.
    Fondo(p, GridNotas, r, seleccionada);
    QFont f = GridNotas->font();
    if (texto.startsWith(QLatin1Char('-'))) {
        f.setBold(true);
        p->setFont(f);
        p->setPen(ColorDesdeBGR(0x00000080));
        Escribir(p, r.left() + 2, r.top(), r, texto);
    } else if (texto.startsWith(QLatin1Char('<'))) {
        p->setFont(f);
        ImageList1.Dibujar(*p, r.left() + 2, r.top(), 3);
        Escribir(p, r.left() + 20, r.top(), r, texto.mid(1));
    } else {
        p->setFont(f);
        Escribir(p, r.left() + 2, r.top(), r, texto);
    }
}

// Works like the grid cells, except that headings keep the normal weight and plain rows start at
// the left edge.
void TForm1::ListSelDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    const QListWidgetItem *item = ListSel->item(indice);
    const QString texto = item ? item->text() : QString();
    Fondo(p, ListSel, r, seleccionado);
    p->setFont(ListSel->font());
    if (texto.startsWith(QLatin1Char('-'))) {
        p->setPen(ColorDesdeBGR(0x00000080));
        Escribir(p, r.left(), r.top(), r, texto);
    } else if (texto.startsWith(QLatin1Char('<'))) {
        ImageList1.Dibujar(*p, r.left() + 2, r.top(), 3);
        Escribir(p, r.left() + 20, r.top(), r, texto.mid(1));
    } else {
        Escribir(p, r.left(), r.top(), r, texto);
    }
}

// ---- Jump from a university's degrees to a degree ---------------------------------------------------------------

void TForm1::GridNotasDblClick()
{
    // Only a university's degree list fills CodigoFila for its rows.
    if (!vistas.Es(Vista::Universidad))
        return;
    // Rows count from 1 in CodigoFila, and headings, blanks and double-degree rows hold 0 there.
    const int r = GridNotas->currentRow() + 1;
    if (r < 1 || CodigoFila[r] == 0)
        return;
    CodigoRejilla = CodigoFila[r];
    // The flag makes BotUniClick, BotDoblesCarMouseUp and BotReqClick take CodigoRejilla as the
    // degree.
    GradoDesdeRejilla = true;
    // Through the menu into the degree browser, with the degree's universities.
    ModoImpresion = false;
    // With this cursor, ListSelMouseMove passes false to MostrarAyuda; BotMenuUniClick sets the
    // pointing hand again.
    ListSel->setCursor(Qt::ForbiddenCursor);
    SubirAlMenu();
    BotMenuGradosClick();
    MostrarGrado(CodigoRejilla);
}

// ---- Web lines of the arts views --------------------------------------------------------------------------------

void TForm1::ListSelDblClick()
{
    // Only the arts views hold web lines.
    if (!EnArtes())
        return;
    const QListWidgetItem *item = ListSel->currentItem();
    if (!item)
        return;
    const QString t = item->text().trimmed();
    // A line that starts with "http" after trimming opens as a page, with itself as the title.
    if (t.startsWith(QStringLiteral("http")))
        AbrirPagina(t, t);
}

void TForm1::ListSelMouseMove()
{
    if (!EnArtes())
        return;
    // The help is shown only while the list has the pointing hand cursor.
    MostrarAyuda(ListSel, ListSel->cursor().shape() == Qt::PointingHandCursor);
}
