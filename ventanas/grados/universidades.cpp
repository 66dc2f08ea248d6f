// The degrees window's views that start from places: the map of Spain with the universities of a
// community and the degrees taught at a university, and the list of the degrees that take part in
// double degrees with the double degrees of each; their printing.
#include "grados/vistas_grado.h"

#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "comun/mapa_espana.h"

#include "abridor.h"
#include "comun/estilo.h"
#include "comun/direcciones.h"
#include "boton_degradado.h"
#include "datos.h"
#include "enteros.h"
#include "impresion.h"
#include "impresora.h"
#include "imagen.h"
#include "lectores.h"
#include "texto.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTableWidget>

namespace {

// Characters to which a degree name is padded or cut in a university's rows; the first GridNotas
// column also keeps at most this many characters of a row.
constexpr int AnchoNombreFila = 52;  // AnchoListaCorta - 3
// Cap on the lines of one degree's double-degree list, on screen or printed. The collecting loop
// checks it only before each group, so the list is trimmed to it afterwards.
constexpr int MaxLineasDobles = 1100;

// Reads a cell that PonerCelda may never have filled: a missing item gives an empty string.
QString CeldaTexto(const QTableWidget *g, int fila, int columna)
{
    const QTableWidgetItem *item = g->item(fila, columna);
    return item ? item->text() : QString();
}

// The name under which a university offers a degree: its "carrenue" name when it has one.
QString NombreEnUniversidad(int grado, int universidad)
{
    // NombreLocal gives 0 both when the university has no local name for the degree and when it
    // does not offer it. In either case the general degree name is used.
    const int v = NombreLocal(grado, universidad);
    return v != 0 ? NombresLocalesGrado[v].q() : NombresGrados[grado].q();
}

// One row of a university's list with the degree it stands for. grado stays 0 for headings, blanks
// and double-degree rows, so CodigoFila gives them no degree to jump to.
struct FilaNotas {
    QString texto;
    int grado;
};

} // namespace

// ---- Map of the degrees window ----------------------------------------------------------------------

void TForm1::mapaMouseMove(int X, int Y)
{
    // The label's top left corner at the pointer, over the map where it sits in PanelEstrellas.
    ParametrosMapa p = ParametrosMapaGrados;
    // Works on a copy, so the shared ParametrosMapaGrados keep their own label position.
    p.etiquetaX = mapa->x();
    p.etiquetaY = mapa->y();
    MoverSobreMapa(mapa, PanelMapa, X, Y, p);
}

void TForm1::mapaClick()
{
    // A print of the plastic-arts centres starts from community 1.
    if (EnPlasticas() && ModoImpresion)
        ComunidadMapa = 1;
    // A click outside any community changes nothing: neither the selection nor the hover label.
    if (!EsComunidad(ComunidadMapa))
        return;
    // The community is recorded and the label hidden even in the higher-vocational mode, which
    // lists nothing from here.
    ComunidadSel = ComunidadMapa;
    PanelMapa->hide();
    if (ModoFPSuperior)
        return;
    // Ceuta and Melilla are listed with community 1.
    if (ComunidadSel == 18 || ComunidadSel == 19)
        ComunidadSel = 1;
    // The list shown depends on the view. The plastic-arts view lists arts centres, and the
    // browser and universities views list universities; other views only record the community.
    if (EnPlasticas())
        ListarCentrosPlasticas();
    else if (EnNavegador() || EnUniversidades())
        ListarUniversidadesComunidad();
}

// ---- Universities by community ------------------------------------------------------------------------

void TForm1::BotMenuUniClick()
{
    // Both flags are cleared so that later degree buttons read GradoSel rather than a code picked
    // in the grid, and so that a map click goes on to list universities.
    GradoDesdeRejilla = ModoFPSuperior = false;
    VaciarPanelDetalle();
    MostrarVista(Vista::Mapa);
    // ListSelMouseMove shows its help only while this cursor is set; GridNotasDblClick switches it
    // to the forbidden one.
    ListSel->setCursor(Qt::PointingHandCursor);
}

// Lists every place of ComunidadSel in ListComunidad. For each 1-based row it keeps the place
// number in LugarFila, and it keeps the row count in NumFilasLugar; ListComunidadClick and
// ImprimirUniversidad map a clicked row back through these.
void TForm1::ListarUniversidadesComunidad()
{
    int n = 0;
    // Only place numbers up to the smaller of the name count and MaxNumeroLugar are scanned.
    const int ultimo = std::min(NumNombresLugar, MaxNumeroLugar);
    // Places past MaxUniversidadesComunidad in the community are left out, since LugarFila has no
    // more rows.
    for (int j = 1; j <= ultimo && n < MaxUniversidadesComunidad; ++j) {
        if (ComunidadLugar[j] != ComunidadSel)
            continue;
        ++n;
        Listado2[n] = NombresLugar[j].vista();
        LugarFila[n] = static_cast<std::uint8_t>(j);
    }
    NumFilasLugar = n;
    // Another community: the last university's degrees go with it.
    PanelSelTit->setText(QString());
    GridNotas->clearContents();
    GridNotas->setRowCount(0);
    detalle.Mostrar(Detalle::Vacio);
    vistas.Mostrar(Vista::Universidades);
    // With no university opened, BotIntUniMouseUp has nothing to open.
    UniversidadSel = 0;
    PanelMapa->hide();
    ListComunidad->clear();
    // An empty community shows one message row. NumFilasLugar is 0, so a click on that row is
    // ignored.
    if (n > 0)
        for (int i = 1; i <= n; ++i)
            ListComunidad->addItem(Listado2[i].q());
    else
        ListComunidad->addItem(Texto[292]);
}

// Acts on a ListComunidad click according to the current mode and view. It opens plastic-arts
// specialities, other studies, a university's degrees or a degree's double degrees; in the browser
// it shows the universities of the clicked degree.
void TForm1::ListComunidadClick()
{
    const int fila = ListComunidad->currentRow();
    // A click can leave no current row, and then there is nothing to act on.
    if (fila < 0)
        return;
    if (EnPlasticas()) {
        ListarEspecialidadPlasticas();
        return;
    }
    if (EnOtros()) {
        OtrosEstudiosClick(fila);
        return;
    }
    if (vistas.Es(Vista::Universidades) || vistas.Es(Vista::Universidad)) {
        // A university: the degrees taught there. The no-universities row carries none.
        if (fila + 1 > NumFilasLugar)
            return;
        PanelSelTit->setText(ListComunidad->item(fila)->text());
        // Widget rows count from 0, LugarFila from 1.
        const int u = LugarFila[fila + 1];

        // 2-3.
        CodigoFila.limpiar();
        QList<FilaNotas> filas;
        // UnivGrado[d][0] holds how many universities offer degree d, and entries 1..k name them.
        // Every entry equal to u gives a row, with NombreEnUniv and NotasCorte read at the same
        // index.
        for (int d = 1; d <= NumGrados; ++d) {
            const int k = UnivGrado[d][0];
            for (int i = 1; i <= k; ++i) {
                if (UnivGrado[d][i] != u)
                    continue;
                const int v = NombreEnUniv[d][i];
                const QString nombre = v != 0 ? NombresLocalesGrado[v].q() : NombresGrados[d].q();
                const QString marca = TextoNota(NotasCorte[d][i]);
                // The name is cut so that the mark always fits the 60 bytes of the line.
                const QString cabe = CortarBytes(AjustarCaracteres(nombre, AnchoNombreFila), 60 - 1 - 4);
                // The leading "<" makes the row drawer put an icon before the text and drop the
                // "<". Example: "<", a 52-character padded name and " 7,5" give a 57-character row
                // for an ASCII name.
                filas.append({QStringLiteral("<") + cabe + marca, d});
            }
        }
        // 4. Many degrees: grouped by branch.
        if (filas.size() > 15) {
            // Rows are rebuilt from a copy, branch 1 to 5 in turn, each branch's degrees under one
            // "-" heading with degree 0. A degree whose RamaGrado is outside 1..5 is not put back.
            const QList<FilaNotas> aparte = filas;
            filas.clear();
            for (int b = 1; b <= 5; ++b) {
                bool cabecera = false;
                for (const FilaNotas &f : aparte) {
                    if (RamaGrado[f.grado] != b)
                        continue;
                    if (!cabecera) {
                        filas.append({QStringLiteral("-   ") + Texto[514 + b] + QStringLiteral("     "), 0});
                        cabecera = true;
                    }
                    filas.append(f);
                }
            }
        }
        // 5. The university's double degrees.
        if (u >= 1 && u <= NumGruposDobles && MiembrosDobles[u][0].primero > 0) {
            // A blank row and then a "-" heading follow, both carrying no degree.
            filas.append({QString(), 0});
            filas.append({QStringLiteral("-") + QString(16, QLatin1Char(' ')) + Texto[242] + QStringLiteral("     "), 0});
            const int miembros = MiembrosDobles[u][0].primero;
            for (int j = 1; j <= miembros; ++j) {
                const MiembroDoble &m = MiembrosDobles[u][j];
                // Names are cut so that the note stays within the 60 bytes of the row.
                const QString nota = m.texto.q();
                // The first degree's name is cut by the note's own UTF-8 length, so that name and
                // note together keep to 60 bytes whatever the note's length.
                filas.append({CortarBytes(AjustarCaracteres(NombreEnUniversidad(m.primero, u), AnchoNombreFila),
                                          60 - static_cast<int>(nota.toUtf8().size())) +
                                  nota,
                              0});
                // The partner line ends in four spaces, so its second grid column shows no mark.
                filas.append({CortarBytes(QStringLiteral(" + ") + AjustarCaracteres(NombreEnUniversidad(m.segundo, u), 48),
                                          60 - 4) +
                                  QStringLiteral("    "),
                              0});
                filas.append({QString(17, QLatin1Char(' ')) + QStringLiteral("-----") + QString(5, QLatin1Char(' ')), 0});
            }
        }
        // Rows past MaxFilasNotas are dropped. Listado2 and CodigoFila are filled from index 1, so
        // each index is the grid row plus one.
        const int n = std::min(static_cast<int>(filas.size()), MaxFilasNotas);
        for (int i = 1; i <= n; ++i) {
            Listado2[i] = filas[i - 1].texto;
            CodigoFila[i] = filas[i - 1].grado;
        }

        // 6-7.
        UniversidadSel = u;
        PanelSelTit->setText(ListComunidad->item(fila)->text());
        detalle.Mostrar(Detalle::NotasUniversidad);
        GridNotas->clearContents();
        GridNotas->setRowCount(n);
        for (int i = 1; i <= n; ++i) {
            const QString &t = filas[i - 1].texto;
            const int largo = static_cast<int>(t.size());
            // The first column takes the row without its last four characters, at most 52 of them;
            // the second takes a space and those four, the mark. Example: a 57-character row puts
            // 52 characters left and " 7,5" right, and a row shorter than 4 leaves the first
            // column empty.
            PonerCelda(GridNotas, i - 1, 0, t.left(std::min(AnchoNombreFila, std::max(0, largo - 4))));
            PonerCelda(GridNotas, i - 1, 1, QStringLiteral(" ") + t.right(std::min(4, largo)));
        }
        GridNotas->scrollToTop();

        // 8.
        DesplegarPanel(PanelSel, 1);
        // GridNotasDblClick jumps to a degree only while this view is set.
        vistas.Mostrar(Vista::Universidad);
        return;
    }
    if (vistas.Es(Vista::Dobles) || vistas.Es(Vista::DoblesGrado)) {
        // A degree: its double degrees, university by university, on screen or on paper.
        vistas.Mostrar(Vista::DoblesGrado);
        // Rows map to degrees through GradoFilaDobles, filled by BotMenuDoblesClick. A branch
        // heading gives 0, and the loop guard then leaves the list empty.
        const int d = GradoFilaDobles[fila + 1];
        QStringList lineas;
        // The degree's own name, cut to 20 characters and trimmed, starts each line; for "Derecho"
        // it is " Derecho. + ".
        const QString propio = QStringLiteral(" ") + NombresGrados[d].q().left(20).trimmed() + QStringLiteral(". + ");
        for (int g = 1; d > 0 && g <= NumGruposDobles && lineas.size() < MaxLineasDobles; ++g) {
            bool cabecera = false;
            const int miembros = MiembrosDobles[g][0].primero;
            for (int j = 1; j <= miembros; ++j) {
                const MiembroDoble &m = MiembrosDobles[g][j];
                // Both sides of a pair are checked, so the degree is found whichever slot holds
                // it, and each line names the other side.
                for (int lado = 0; lado < 2; ++lado) {
                    const int yo = lado == 0 ? m.primero : m.segundo;
                    const int pareja = lado == 0 ? m.segundo : m.primero;
                    if (yo != d)
                        continue;
                    if (!cabecera) {
                        // Groups after the first are separated by a blank line, and each group's
                        // name heads its lines once.
                        if (!lineas.isEmpty())
                            lineas << QString();
                        lineas << QString(8, QLatin1Char(' ')) + GruposDobles.nombres[g].q();
                        cabecera = true;
                    }
                    // Each line is cut to 70 characters.
                    lineas << (propio + QuitarBlancosDerecha(NombresGrados[pareja].q())).left(70);
                }
            }
        }
        while (lineas.size() > MaxLineasDobles)
            lineas.removeLast();

        // Set by BotImprimirClick around this one call. It is cleared before the dialog, so a
        // later click shows the list on screen.
        if (ImprimirDobles) {
            ImprimirDobles = false;
            NumNegritas = 0;
            PonerTituloInforme(*ImpLineas,
                               Texto[242] + QStringLiteral(": ") + QuitarBlancosDerecha(NombresGrados[d].q()));
            const int n = static_cast<int>(lineas.size());
            // The lines go into ImpLineas from index 1.
            for (int i = 1; i <= n; ++i)
                (*ImpLineas)[i] = lineas[i - 1];
            if (Impresora::Dialogo(this))
                ImprimirTexto(*ImpLineas, n, false, 10);
            ModoImpresion = false;
            return;
        }
        DesplegarPanel(PanelSel, 0);
        PanelSelTit->setText(Texto[242]);
        detalle.Mostrar(Detalle::DoblesLista);
        listSel2->clear();
        QFont f = listSel2->font();
        // The list is drawn at 9 points, converted to pixels.
        f.setPixelSize(PixelesDePuntos(9));
        listSel2->setFont(f);
        listSel2->addItems(lineas);
        DesplegarPanel(PanelSel, 1);
        return;
    }
    if (EnNavegador()) {
        // The degree opened from a university's list: its universities again.
        detalle.Mostrar(Detalle::Grado);
        PanelSelTit->setText(ListComunidad->item(fila)->text());
        // BotUniClick shows the universities of GradoSel, or of CodigoRejilla after a jump from
        // the grid.
        BotUniClick();
    }
}

void TForm1::BotIntUniMouseUp()
{
    // A page opens only for a place number within the names table; UniversidadSel stays 0 until a
    // university row is clicked.
    if (UniversidadSel < 1 || UniversidadSel > NumNombresLugar)
        return;
    const QString web = WebLugar[UniversidadSel].q().trimmed();
    AbrirPagina(web.isEmpty() ? QString() : QStringLiteral("http://www.") + web,
                QuitarBlancosDerecha(NombresLugar[UniversidadSel].q()));
}

// ---- Double degrees by degree ------------------------------------------------------------------------------

void TForm1::BotMenuDoblesClick()
{

    // Marks, by degree code from 1 to 350, each degree that appears on either side of any double
    // degree; only marked degrees are listed.
    TablaFija<bool, 1, 350> marcado;
    for (int g = 1; g <= NumGruposDobles; ++g) {
        const int miembros = MiembrosDobles[g][0].primero;
        for (int j = 1; j <= miembros; ++j) {
            marcado[MiembrosDobles[g][j].primero] = true;
            marcado[MiembrosDobles[g][j].segundo] = true;
        }
    }

    ModoFPSuperior = false;
    VaciarPanelDetalle();
    MostrarVista(Vista::Dobles);
    PanelSelTit->setText(Texto[242]);
    ListComunidad->clear();

    int fila = 0;
    GradoFilaDobles.limpiar();
    // Each branch gets a "-" heading row, drawn in coral, with degree 0 in GradoFilaDobles,
    // followed by its marked degrees in code order. The 1-based index matches the widget row plus
    // one.
    for (int b = 1; b <= 5; ++b) {
        ListComunidad->addItem(QStringLiteral("- ") + NombresRamas[b].q().trimmed());
        GradoFilaDobles[++fila] = 0;
        for (int d = 1; d <= NumGrados; ++d) {
            // Here the branch is read from DatosGrados[d][1].
            if (!marcado[d] || DatosGrados[d][1] != b)
                continue;
            ListComunidad->addItem(QuitarBlancosDerecha(NombresGrados[d].q()));
            GradoFilaDobles[++fila] = d;
        }
    }
}

// ---- Row drawing ---------------------------------------------------------------------------------------------

void TForm1::ListComunidadDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    const QListWidgetItem *item = ListComunidad->item(indice);
    const QString texto = item ? item->text() : QString();
    p->setFont(ListComunidad->font());
    // Writes the text on one top-aligned line, from x to the right edge of the row, with the width
    // held at 0 or more.
    auto escribir = [&](int x) {
        p->drawText(QRect(x, r.top(), std::max(0, r.right() - x + 1), r.height()),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
    };
    // Heading rows starting with "-" fill the whole row in coral with white text, selected or not,
    // and get no icon.
    if (texto.startsWith(QLatin1Char('-'))) {
        p->fillRect(r, ColoresTema.ColorCoral);
        p->setPen(QColor(Qt::white));
        escribir(r.left());
        return;
    }
    const QPalette &pal = ListComunidad->palette();
    p->fillRect(r, seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    p->setPen(seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    // Other rows use the palette's highlight colours when selected. An image takes the first 20
    // pixels: image 5 in the browser and universities views, image 3 in the double-degrees view.
    if (EnNavegador() || EnUniversidades()) {
        ImageList1.Dibujar(*p, r.left() + 2, r.top(), 5);
        escribir(r.left() + 20);
    } else if (EnDobles()) {
        ImageList1.Dibujar(*p, r.left() + 2, r.top(), 3);
        escribir(r.left() + 20);
    } else if (EnOtros()) {
        // In the other-studies view, rows indented by three spaces are written flush left with no
        // icon.
        if (texto.startsWith(QStringLiteral("   "))) {
            escribir(r.left());
        } else {
            ImageList1.Dibujar(*p, r.left() + 2, r.top(), 3);
            escribir(r.left() + 20);
        }
    } else {
        escribir(r.left());
    }
}

// ---- Printing ------------------------------------------------------------------------------------------------

void TForm1::BotImprimirClick()
{
    // The master view is printed by running its own button in print mode.
    if (vistas.Es(Vista::Master)) {
        ModoImpresion = true;
        BotMasterClick();
        return;
    }
    if (vistas.Es(Vista::Dobles) || vistas.Es(Vista::DoblesGrado)) {
        if (ListComunidad->currentRow() < 0)
            return;
        // The flag makes ListComunidadClick print the selected degree's double degrees instead of
        // showing them. It is cleared again here in case that click returned before using it.
        ImprimirDobles = true;
        ListComunidadClick();
        ImprimirDobles = false;
        return;
    }
    if (EnOtros()) {
        if (ListComunidad->currentRow() >= 0)
            MostrarOtrosEstudios(true);
        return;
    }
    // Any other view prints the selected university.
    ImprimirUniversidad();
}

void TForm1::ImprimirUniversidad()
{
    const int fila = ListComunidad->currentRow();
    // Uses the same guard as a click: no row, or the message row, prints nothing.
    if (fila < 0 || fila + 1 > NumFilasLugar)
        return;
    const int u = LugarFila[fila + 1];
    NumNegritas = 0;
    PonerTituloInforme(*ImpLineas, Texto[289] + QStringLiteral(": ") + QuitarBlancosDerecha(NombresLugar[u].q()));
    (*ImpLineas)[1] = QStringLiteral("    ") + Texto[48] + QString(24, QLatin1Char(' ')) + Texto[296];
    // Row 1 is the column heading line, marked bold.
    AnotarNegrita(1);
    int n = 1;
    // Rows come from GridNotas as last filled. n counts ImpLineas rows from 1 and stops at
    // MaxLineasImpresion.
    for (int r = 0; r < GridNotas->rowCount() && n < MaxLineasImpresion; ++r) {
        // The first column is cut so that the second (the mark) fits the 65 bytes of a print line.
        const QString segunda = CeldaTexto(GridNotas, r, 1);
        // Example: a second column of " 7,5" is 5 bytes, so the first column, padded to 50
        // characters, is cut to 60 bytes.
        const QString linea =
            CortarBytes(AjustarCaracteres(CeldaTexto(GridNotas, r, 0), 50), 65 - static_cast<int>(segunda.toUtf8().size())) +
            segunda;
        (*ImpLineas)[++n] = linea;
        // Headings starting with "-" and rows starting with three spaces are printed bold.
        if (linea.startsWith(QLatin1Char('-')) || linea.startsWith(QStringLiteral("   ")))
            AnotarNegrita(n);
    }
    if (Impresora::Dialogo(this))
        ImprimirTexto(*ImpLineas, n, true, 10);
    // Print mode ends here whether or not the dialog was accepted.
    ModoImpresion = false;
}
