// The map views and place navigation shared by the three FP windows: hovers over the maps of
// Spain, Catalonia and Madrid, the comarca and zone clicks, the place list click, the drawing of the
// place list and of the grid, the grid's double-click and the report's community picker.
#include "fp/motor_fp.h"
#include "fp/ventana_fp.h"

#include "avisos.h"
#include "boton_degradado.h"
#include "comun/iconos.h"
#include "comun/estilo.h"
#include "grados/form1.h"
#include "grados/vistas_grado.h"
#include "imagen.h"
#include "impresion.h"
#include "texto.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

// Shared map and place navigation for the FP windows. Hovers over the Catalonia and Madrid maps
// fill and move the floating label PanelMapa. A click on a comarca, a zone, a Barcelona area or a
// province row sets ComarcaSel, ZonaSel or the chosen row, and then ListSelLugFPClick works out
// the place's group and key and calls ListarCentrosLugar for the window's level. A title report
// goes through InformeComunidadesTitulo: past 150 lines it opens the community picker, communities
// chosen on the map are collected in ListImp while SeleccionImpresion is set, and BotAceptarClick
// runs the report again over them. A grid double-click saves the whole listing in listadoGuardado
// before opening the title, so VolverAlListado can rebuild it.
bool SeleccionImpresion = false;
// Communities picked for the report, stored by the 1-based position of their row in ListImp.
// ElegirComunidadInforme and QuitarComunidadInforme keep it in step with the list, with 0 past the
// last pick.
TablaFija<int, 1, 19> ComunidadesImp;
// Whether each community number is already in the picker list, so the same community is never
// added twice.
TablaFija<bool, 1, 19> ComunidadMarcadaImp;
// Set from ListImp's count on Aceptar; InformeComunidadesTitulo reads it clamped to 0..19.
int NumComunidadesImp = 0;
bool ListadoTituloBas = false;

namespace {

// Comarcas are 1..41 on the Catalonia map. Barcelona's areas are numbered above this value (41 +
// list row, see listBarcelonaClick).
constexpr int UltimaComarca = 41;
// Zones are 1..28 on the Madrid map.
constexpr int UltimaZona = 28;

} // namespace

// ---- Engine helpers -----------------------------------------------------------------------------------------

int GrupoPrimeraProvincia()
{
    // The group is the first digit of the code of the community's first province, so a code
    // starting with '3' gives 3. An empty code or a digit outside 1..4 gives 0, and callers then
    // list nothing.
    const std::string_view cod = CodProvincia[PrimeraProvincia].vista();
    const int g = cod.empty() ? 0 : cod[0] - '0';
    return g >= 1 && g <= 4 ? g : 0;
}

void ElegirComunidadInforme(int c, QListWidget *lista)
{
    // A non-community, a community already picked, a null list or a full list of 19 rows is
    // ignored, so the row position used as the index below never passes 19.
    if (!EsComunidad(c) || ComunidadMarcadaImp[c] || !lista || lista->count() >= 19)
        return;
    ComunidadMarcadaImp[c] = true;
    const std::string_view nombre = CaracteresDesde((*Comunidades)[c].vista(), 3, AnchoLista);
    lista->addItem(QuitarBlancosDerecha(QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size()))));
    // After addItem the count is the new row's 1-based position, so the third pick is stored in
    // ComunidadesImp[3].
    ComunidadesImp[lista->count()] = c;
}

// Removes the 0-based row fila and closes the gap: slot fila+1 is unmarked, later slots shift down
// one and the old last slot becomes 0. With 3 rows and fila 0, slots 2 and 3 move to 1 and 2, and
// slot 3 is zeroed.
void QuitarComunidadInforme(int fila, QListWidget *lista)
{
    if (!lista || fila < 0 || fila >= lista->count())
        return;
    // The count is taken before takeItem, so it still includes the row being removed.
    const int n = lista->count();
    delete lista->takeItem(fila);
    ComunidadMarcadaImp[ComunidadesImp[fila + 1]] = false;
    for (int k = fila + 1; k < n; ++k)
        ComunidadesImp[k] = ComunidadesImp[k + 1];
    ComunidadesImp[n] = 0;
}

// Joins with " - " up to three member names of the zone, using only members numbered 1..100 that
// have a name, each trimmed on the right. A zone outside 1..28 gives an empty string.
QString NombreZonaMadrid(int z)
{
    if (z < 1 || z > UltimaZona)
        return {};
    QStringList nombres;
    for (int k = 1; k <= 3; ++k) {
        const int l = ZonasMadrid.miembros[z][k];
        if (l >= 1 && l <= 100 && !ZonasMadrid.nombres[l].vacia())
            nombres << QuitarBlancosDerecha(ZonasMadrid.nombres[l].q());
    }
    return nombres.join(QStringLiteral(" - "));
}

// ---- Handlers of the three windows ----------------------------------------------------------------------

void TVentanaFP::mapaMouseMove(int X, int Y)
{
    // Uses the level's own map parameters when it has them, otherwise ParametrosMapaFP.
    MoverSobreMapa(mapa, PanelMapa, X, Y, nivel_.parametrosMapa ? *nivel_.parametrosMapa : ParametrosMapaFP);
}

void TVentanaFP::OcultarEtiquetaMapa() { PanelMapa->hide(); }

// Leaves one empty row rather than none.
void TVentanaFP::VaciarReja()
{
    reja->clearSpans();
    reja->clearContents();
    reja->setRowCount(1);
}

// A row with text in its first cell and nothing in its second gets its first cell spread over both
// columns. Spans are cleared first so that a row which now has a second cell does not stay merged.
void TVentanaFP::UnirCeldasSinSegunda()
{
    reja->clearSpans();
    for (int f = 0; f < reja->rowCount(); ++f) {
        const QTableWidgetItem *a = reja->item(f, 0), *b = reja->item(f, 1);
        if (a && !EsBlanco(a->text()) && (!b || EsBlanco(b->text())))
            reja->setSpan(f, 0, 1, 2);
    }
}

// Lists the provinces afresh with no row chosen. ListSelLugFPClick then runs with row 0; see its
// step 2 for when a level takes the first province instead.
void TVentanaFP::VolverAProvincias()
{
    // With CentrosListados false, ListSelLugFPClick takes the group and key from the province
    // codes rather than from the stored province.
    CentrosListados = false;
    VaciarReja();
    // The province list names no place of its own: the caption of the localities goes with them.
    PanelCarSel->setText(QString());
    CambiarVista(VistaFP::Provincias);
    ListSelLugFP->clear();
    for (int p = 1; p <= NumProvincias; ++p)
        ListSelLugFP->addItem(NombresProvincias[p].q());
    ListSelLugFP->setCurrentRow(-1);
    ListSelLugFPClick();
}

// Works on the community last hovered. While the report picker is open the community goes to
// ListImp and false is returned, so the caller does not list it. Otherwise the community's
// provinces are loaded and grupo gets the first digit of its first province, also kept as text in
// GrupoLugar.
bool TVentanaFP::ElegirComunidadMapa(int &grupo)
{
    const int c = ComunidadMapa;
    if (!EsComunidad(c))
        return false;
    PanelMapa->hide();
    ComunidadSel = c;
    if (PulsarParaInforme(c))
        return false;
    ProvinciasComunidad(c);
    grupo = GrupoPrimeraProvincia();
    GrupoLugar = QString::number(grupo);
    return true;
}

// With atajo, a single province and a provinciaUnica slot, the province's name is stored, the
// place list is left empty and ListSelLugFPClick runs with no row chosen.
void TVentanaFP::MostrarProvincias(bool atajo)
{
    const bool mapas = nivel_.nivel != ::Nivel::Basica;
    if (atajo && NumProvincias == 1 && nivel_.provinciaUnica) {
        *nivel_.provinciaUnica = QuitarBlancosDerecha((*Listado2)[1].q());
        ListSelLugFP->clear();
        ListSelLugFPClick();
        return;
    }
    (*Listado2)[0] = NombreComunidadMapa(ComunidadSel, AnchoLista);
    // Grado medio and superior show the comarca map for Catalonia and the zone map for Madrid.
    // Basica and every other community get the province list.
    IrAVista(mapas && EsCataluna ? VistaFP::Comarcas : mapas && EsMadrid ? VistaFP::Zonas : VistaFP::Provincias);
    // The bar says which levels the place's listing will show, as it does when the student comes back here.
    RotulosTodoFP();
    ListSelLugFP->clear();
    for (int p = 1; p <= NumProvincias; ++p)
        ListSelLugFP->addItem((*Listado2)[p].q());
    ListSelLugFP->setCurrentRow(-1);
}

void TVentanaFP::RotulosTodoFP()
{
    if (nivel_.nivel == ::Nivel::Basica || !nivel_.botonTodoFP)
        return;
    const int apagado = nivel_.textoTodoFPApagado;
    const bool todo = *nivel_.todoFP;
    PanelSelTit->setText(Texto[todo ? 391 : apagado]);
    nivel_.botonTodoFP->setText(Texto[todo ? apagado : 391]);
}

void TVentanaFP::ListSelLugFPClick()
{
    const ::Nivel nv = nivel_.nivel;
    const int elegido = ListSelLugFP->currentRow() + 1;
    const bool mapas = nv != ::Nivel::Basica;
    const bool cataluna = mapas && EsCataluna, madrid = mapas && EsMadrid;
    // 1. (The level's buttons show with the view of the listing.)
    // 2.
    int p = elegido;
    // Medio and basica take the first province whenever the community has a single province or
    // they are printing, whatever row was clicked.
    if (nv == ::Nivel::Medio)
        p = NumProvincias > 1 && !ImprimiendoLugaresGM ? elegido : 1;
    else if (nv == ::Nivel::Basica)
        p = NumProvincias > 1 && !ModoImpresionBas ? elegido : 1;
    // 3.
    RotulosTodoFP();
    // 4.
    if (nv == ::Nivel::Basica) {
        // p 0 means no row was chosen. Basica stops here. Other levels stop too, except Catalonia
        // and Madrid, which instead need a comarca or zone picked on their map.
        if (p == 0)
            return;
    } else if ((p == 0 && !cataluna && !madrid) || (cataluna && ComarcaSel == 0) || (madrid && ZonaSel == 0)) {
        return;
    }
    // 5, 6.
    p = PrimeraProvincia + p - 1;
    QString clave;
    // Before localities are listed, the row names a province, index PrimeraProvincia + row - 1,
    // and its code's first two characters give the group and key. For example, row 2 with first
    // province 10 gives province 11, and a code "31" gives group "3" and key "1". Once localities
    // are listed, the row is a locality and the stored province key and group are used.
    if (!CentrosListados) {
        // No province before the community's first one is known (nothing entered yet): no key.
        const std::string_view cod = CodProvincia.dentro(p) ? CodProvincia[p].vista() : std::string_view();
        GrupoLugar = cod.size() >= 1 ? QString(QLatin1Char(cod[0])) : QString();
        clave = cod.size() >= 2 ? QString(QLatin1Char(cod[1])) : QString();
    } else {
        LocalidadSel = elegido;
        clave = ClaveProvinciaSel;
        GrupoLugar = GrupoProvinciaSel;
    }
    // 7, 8.
    NombreLocalidadLargo = EsCodigoLargo(nivel_, GrupoLugar + clave);
    // Catalonia's places are read from group 4 and Madrid's from group 2, whatever the code says.
    // The long-name check above still used the code's group.
    if (cataluna)
        GrupoLugar = QStringLiteral("4");
    if (madrid)
        GrupoLugar = QStringLiteral("2");
    const int g = GrupoLugar.toInt();
    // A group outside 1..4, as from an empty code, lists nothing.
    if (g < 1 || g > 4)
        return;
    const QChar c = clave.isEmpty() ? QChar() : clave[0];
    // 9.
    switch (nv) {
    // Medio passes its printing flag, superior never prints from here, and basica gets no medio or
    // superior tables and reads LugaresBasica for group 2.
    case ::Nivel::Medio:
        ListarCentrosLugar(nivel_, &LugTitGM[g], &LugTitGS[g], LugTitBas[g], **Lugares[g], NumLugares[g], c,
                           ImprimiendoLugaresGM);
        break;
    case ::Nivel::Superior:
        ListarCentrosLugar(nivel_, &LugTitGM[g], &LugTitGS[g], LugTitBas[g], **Lugares[g], NumLugares[g], c, false);
        break;
    case ::Nivel::Basica:
        ListarCentrosLugar(nivel_, nullptr, nullptr, LugTitBas[g], g == 2 ? *LugaresBasica : **Lugares[g],
                           NumLugares[g], c, ModoImpresionBas);
        break;
    }
}

// Row background, icon 5 at the left edge, text 20 pixels in.
void TVentanaFP::ListSelLugFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    RellenarFila(p, ListSelLugFP, r, seleccionado);
    IconosLista().Dibujar(*p, r.left() + 2, r.top(), 5);
    const QListWidgetItem *i = ListSelLugFP->item(indice);
    Escribir(p, r.left() + 20, r.top(), r, i ? i->text() : QString());
}

// The text always comes from column 0 of the row. Rows starting with '-' are drawn as a filled
// band with white text and no icon. Other rows get icon 3 only when the text is not blank.
void TVentanaFP::rejaDrawCell(QPainter *p, int fila, int columna, const QRect &r, bool seleccionado)
{
    Q_UNUSED(columna);
    const QTableWidgetItem *i = reja->item(fila, 0);
    const QString texto = i ? i->text() : QString();
    if (texto.startsWith(QLatin1Char('-'))) {
        p->fillRect(r, ColorDesdeBGR(0x00000080));
        p->setPen(Qt::white);
        Escribir(p, r.left() + 2, r.top() + 2, r, texto);
        return;
    }
    RellenarFila(p, reja, r, seleccionado);
    if (!EsBlanco(texto))
        IconosLista().Dibujar(*p, r.left(), r.top() + 3, 3);
    Escribir(p, r.left() + 20, r.top() + 2, r, texto);
}

// ---- Grado medio and grado superior ---------------------------------------------------------------------

void TVentanaFPMapas::mapacMouseMove(int X, int Y)
{
    // A point outside 1..AnchoMapa by 1..AltoMapaCat is ignored and the label stays as it was.
    // Otherwise the label follows the pointer, 220 pixels lower.
    if (X < 1 || X > AnchoMapa || Y < 1 || Y > AltoMapaCat)
        return;
    PanelMapa->show();
    PanelMapa->resize(AnchoEtiquetaMapa, PanelMapa->height());
    // Kept so that ElegirComunidadMapa and other readers see the last number hovered.
    ComunidadMapa = ZonaMapaCat[X][Y];
    PanelMapa->move(X, Y + 220);
    PanelMapa->raise();
    // Only numbers 1..41 name a comarca and get the hand cursor; any other value empties the
    // label.
    if (ComunidadMapa >= 1 && ComunidadMapa <= UltimaComarca) {
        PanelMapa->setText(QuitarBlancosDerecha(NombresComarcas.nombres[ComunidadMapa].q()));
        mapac->setCursor(Qt::PointingHandCursor);
    } else {
        PanelMapa->setText(QString());
        mapac->setCursor(Qt::ArrowCursor);
    }
}

// Same as the Catalonia hover, but it reads the Madrid table and widens the label to 250 for the
// joined zone names.
void TVentanaFPMapas::mapamMouseMove(int X, int Y)
{
    if (X < 1 || X > AnchoMapa || Y < 1 || Y > AltoMapaCat)
        return;
    PanelMapa->show();
    ComunidadMapa = ZonaMapaMad[X][Y];
    PanelMapa->move(X, Y + 220);
    PanelMapa->raise();
    if (ComunidadMapa >= 1 && ComunidadMapa <= UltimaZona) {
        PanelMapa->resize(250, PanelMapa->height());
        PanelMapa->setText(NombreZonaMadrid(ComunidadMapa));
        mapam->setCursor(Qt::PointingHandCursor);
    } else {
        PanelMapa->setText(QString());
        mapam->setCursor(Qt::ArrowCursor);
    }
}

// A click outside the map or on a number outside 1..41 does nothing.
void TVentanaFPMapas::mapacClick(int X, int Y)
{
    // The comarca under the click point, not the one the last hover over another map left.
    ComunidadMapa = X >= 1 && X <= AnchoMapa && Y >= 1 && Y <= AltoMapaCat ? ZonaMapaCat[X][Y] : 0;
    if (ComunidadMapa < 1 || ComunidadMapa > UltimaComarca)
        return;
    PanelMapa->hide();
    if (ComunidadMapa == 37) {
        // Barcelones is listed by the areas of its list. A list already open stays as it is; opened
        // afresh, no place is listed until an area is picked: no grid, caption or report of the
        // comarca listed before, and no area of an earlier visit marked.
        if (vistas.Es(VistaFP::Barcelona) || vistas.Es(VistaFP::BarcelonaListado))
            return;
        ComarcaSel = 0;
        VaciarReja();
        PanelCarSel->setText(QString());
        RotulosTodoFP();
        listBarcelona->clearSelection();
        listBarcelona->setCurrentRow(-1);
        CambiarVista(VistaFP::Barcelona);
        return;
    }
    // A non-zero ComarcaSel is what lets ListSelLugFPClick's step 4 pass for Catalonia.
    ComarcaSel = ComunidadMapa;
    ListSelLugFPClick();
}

void TVentanaFPMapas::mapamClick(int X, int Y)
{
    ComunidadMapa = X >= 1 && X <= AnchoMapa && Y >= 1 && Y <= AltoMapaCat ? ZonaMapaMad[X][Y] : 0;
    if (ComunidadMapa < 1 || ComunidadMapa > UltimaZona)
        return;
    PanelMapa->hide();
    // A non-zero ZonaSel is what lets ListSelLugFPClick's step 4 pass for Madrid.
    ZonaSel = ComunidadMapa;
    ListSelLugFPClick();
}

void TVentanaFPMapas::listBarcelonaClick()
{
    // Row k (1-based) becomes comarca 41 + k, so row 2 gives 43. Row 5 and no selection (k 0) do
    // nothing.
    const int k = listBarcelona->currentRow() + 1;
    if (k < 1 || k == 5)
        return;
    ComunidadMapa = ComarcaSel = UltimaComarca + k;
    ListSelLugFPClick();
}

void TVentanaFPMapas::BotCerrarClick()
{
    // Leaves the Barcelona list for the comarca map, keeping the listing form if the listing was
    // shown.
    CambiarVista(vistas.Es(VistaFP::BarcelonaListado) ? VistaFP::ComarcasListado : VistaFP::Comarcas);
}

// True means the picker took the community and the caller must not list it.
bool TVentanaFPMapas::PulsarParaInforme(int c)
{
    if (!SeleccionImpresion)
        return false;
    ElegirComunidadInforme(c, ListImp);
    return true;
}

void TVentanaFPMapas::VolverAlInicio()
{
    DibujarMapaLimpio();
    TimerEstrellas->stop();
    TimerParpadeo->stop();
    VaciarReja();
    reja->unsetCursor();
    // With RejaConTitulos false, a double-click on the emptied grid does nothing.
    RejaConTitulos = false;
    *nivel_.modoPorLugar = false;
    ListPreFam->resize(ListPreFam->width(), nivel_.altoListaAmplia);
    PanelSelTit->setText(QString());
    PanelCarSel->setText(QString());
    ReiniciarVistas(VistaFP::Inicio);
}

bool TVentanaFPMapas::VolverAlListado()
{
    // Only when the view before was a place view, that is when the title came from a place
    // listing. Otherwise false is returned so the caller handles back some other way.
    if (!vistas.Anterior() || !EsVistaDeLugar(*vistas.Anterior()))
        return false;
    TimerParpadeo->stop();
    VolverVista();
    RestaurarListado();
    // The grid offers its titles again.
    reja->setCursor(Qt::PointingHandCursor);
    return true;
}

bool TVentanaFPMapas::InformeComunidadesTitulo(int &lineas)
{
    const bool elegidas = SeleccionImpresion;
    // Without a pick, every community 1..19 is listed; with one, only the picked slots, clamped to
    // the array's 19.
    const int num = elegidas ? std::clamp(NumComunidadesImp, 0, 19) : 19;
    for (int k = 1; k <= num; ++k) {
        const int c = elegidas ? ComunidadesImp[k] : k;
        if (!EsComunidad(c))
            continue;
        ComunidadSel = c;
        ProvinciasComunidad(c);
        const int g = GrupoPrimeraProvincia();
        // A community whose first province gives no group is skipped.
        if (g)
            ListarCentrosTitulo(nivel_, (*nivel_.lugTit)[g], **Lugares[g], NumLugares[g], NumProvincias,
                                PrimeraProvincia);
    }
    // A report of 120 lines, or any report after a pick, goes ahead. With 200 lines and no pick,
    // the picker opens and false stops the report.
    if (lineas <= 150 || elegidas)
        return true;
    // The picker's own view over the map; its back button returns to the view left. The bar says
    // what the map is for while picking.
    CaptionAntesDeElegir = PanelSelTit->text();
    IrAVista(VistaFP::SelectorInforme);
    PanelSelTit->setText(Texto[321] + QStringLiteral(": ") + Texto[558] + QLatin1Char(' ') + Texto[559]);
    // The picker names the title whose report it picks for (grado medio's title bar is under it).
    LabelSelCom1->setText(QuitarBlancosDerecha(LineaTitulo(nivel_, *nivel_.tituloSel)) + QLatin1Char('\n') + Texto[558] +
                          QLatin1Char(' ') + Texto[559]);
    DibujarMapaLimpio();
    PanelImp->raise();
    // The previous pick is cleared so the picker starts empty.
    for (int c = 1; c <= 19; ++c) {
        ComunidadesImp[c] = 0;
        ComunidadMarcadaImp[c] = false;
    }
    ListImp->clear();
    // From here, communities chosen on the map go to ListImp through PulsarParaInforme.
    SeleccionImpresion = true;
    return false;
}

// Shows ImpLineas 1..lineas in listSelFP in a fixed-width font, marks lines starting "***" bold by
// their line number and sets the list's height to alto.
void TVentanaFPMapas::VistaPreviaInforme(int lineas, int alto)
{
    listSelFP->clear();
    listSelFP->setFont(FuentePuntos(QStringLiteral("Courier New"), AjusteFuente + 10));
    listSelFP->setCursor(Qt::ArrowCursor);
    for (int l = 1; l <= lineas; ++l) {
        const QString linea = (*ImpLineas)[l].q();
        listSelFP->addItem(linea);
        if (linea.startsWith(QLatin1String("***")))
            AnotarNegrita(l);
    }
    listSelFP->resize(listSelFP->width(), alto);
    // Every line can be read whole: the list scrolls sideways to the end of the longest.
    AnchoParaFilas(listSelFP, 20);
    // Cleared so that map clicks list places again and the next report lists every community until
    // the picker is used.
    SeleccionImpresion = false;
}

// A click below the last row hits no index and removes nothing.
void TVentanaFPMapas::ListImpClick(int x, int y)
{
    const QModelIndex i = ListImp->indexAt(QPoint(x, y));
    if (i.isValid())
        QuitarComunidadInforme(i.row(), ListImp);
}

void TVentanaFPMapas::BotAceptarClick()
{
    // Nothing picked: nothing to print; the student is told what the map is for.
    if (ListImp->count() == 0) {
        Avisos::Mensaje(Texto[585]);
        return;
    }
    // The count is taken before the list is cleared; ComunidadesImp keeps the picks for the rerun.
    NumComunidadesImp = ListImp->count();
    ListImp->clear();
    VolverVista();
    PanelSelTit->setText(CaptionAntesDeElegir);
    DibujarMapaLimpio();
    // The rerun finds SeleccionImpresion still set and lists only the picked communities.
    RepetirInformeTitulo();
}

// Leaves the picker without printing and drops the pick and print mode. Returns false when the
// picker is not open.
bool TVentanaFPMapas::DejarSeleccionInforme()
{
    if (!vistas.Es(VistaFP::SelectorInforme))
        return false;
    ListImp->clear();
    for (int c = 1; c <= 19; ++c) {
        ComunidadesImp[c] = 0;
        ComunidadMarcadaImp[c] = false;
    }
    NumComunidadesImp = 0;
    SeleccionImpresion = false;
    *nivel_.modoImpresion = false;
    VolverVista();
    PanelSelTit->setText(CaptionAntesDeElegir);
    DibujarMapaLimpio();
    return true;
}

void TVentanaFPMapas::rejaDblClick()
{
    if (!RejaConTitulos)
        return;
    const int fila = reja->currentRow();
    if (fila < 0)
        return;
    // Grid row f maps to CodigoFila[f + 1]. A code of 0, as on a heading or blank row, is ignored.
    CodigoRejilla = CodigoFila[fila + 1];
    if (CodigoRejilla == 0)
        return;
    // The listing is saved before the title opens so that back can rebuild it. TituloDesdeRejilla
    // is set only for the length of the call, which reads CodigoRejilla.
    GuardarListado();
    TituloDesdeRejilla = true;
    TituloDesdeReja();
    TituloDesdeRejilla = false;
}

void TVentanaFPMapas::CrearSelectorComunidades(int x, int y, int alto)
{
    using namespace controles_fp;
    // The list's height of alto - 190 leaves room for the caption above it and for the hint and
    // buttons below. With alto 500, the list runs from y 100 to 410, the hint starts at 415 and
    // the buttons at 462.
    PanelImp = Panel(this, x, y, 193, alto, false);
    LabelSelCom1 = Rotulo(PanelImp, 6, 6, 181, 90);
    LabelSelCom1->setWordWrap(true);
    LabelSelCom1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelSelCom1->setText(QStringLiteral("Selecciona las comunidades que deseas imprimir"));
    ListImp = Lista(PanelImp, 6, 100, 181, alto - 190, true);
    LabelSelCom2 = Rotulo(PanelImp, 6, alto - 85, 181, 40);
    LabelSelCom2->setWordWrap(true);
    LabelSelCom2->setText(QStringLiteral("Pincha en la comunidad si te has equivocado"));
    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), PanelImp);
    BotAceptar->setGeometry(8, alto - 38, 85, 28);
    BotVolverImp = new QPushButton(Texto[82], PanelImp);
    BotVolverImp->setGeometry(100, alto - 38, 85, 28);
}

void TVentanaFPMapas::DefinirVistasDeLugar(const std::vector<QWidget *> &lugar, std::initializer_list<QWidget *> listado)
{
    using V = VistaFP;
    // Each place view has a plain form made of the shared place controls plus its own controls,
    // and a Listado form that also shows the listing widgets.
    auto conListado = [&](std::initializer_list<QWidget *> propios) {
        std::vector<QWidget *> v = ConControles(lugar, propios);
        v.insert(v.end(), listado);
        return v;
    };
    vistas.Definir(V::Provincias, ConControles(lugar, {ListSelLugFP}));
    vistas.Definir(V::Localidades, conListado({ListSelLugFP}));
    vistas.Definir(V::Comarcas, ConControles(lugar, {mapac}));
    vistas.Definir(V::ComarcasListado, conListado({mapac}));
    vistas.Definir(V::Barcelona, ConControles(lugar, {mapac, listBarcelona, BotCerrar}));
    vistas.Definir(V::BarcelonaListado, conListado({mapac, listBarcelona, BotCerrar}));
    vistas.Definir(V::Zonas, ConControles(lugar, {mapam}));
    vistas.Definir(V::ZonasListado, conListado({mapam}));
}

void TVentanaFPMapas::ConectarMapas()
{
    connect(mapac, &Imagen::ratonMovido, this, [this](QMouseEvent *e) {
        mapacMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
    });
    connect(mapam, &Imagen::ratonMovido, this, [this](QMouseEvent *e) {
        mapamMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
    });
    connect(mapac, &Imagen::ratonSoltado, this, [this](QMouseEvent *e) {
        // A release outside the map's rect is ignored.
        if (mapac->rect().contains(e->position().toPoint()))
            mapacClick(e->position().toPoint().x(), e->position().toPoint().y());
    });
    connect(mapam, &Imagen::ratonSoltado, this, [this](QMouseEvent *e) {
        if (mapam->rect().contains(e->position().toPoint()))
            mapamClick(e->position().toPoint().x(), e->position().toPoint().y());
    });
    // Mouse tracking lets the hovers arrive with no button held.
    mapac->setMouseTracking(true);
    mapam->setMouseTracking(true);
    connect(listBarcelona, &QListWidget::itemClicked, this, [this] { listBarcelonaClick(); });
    connect(BotCerrar, &QAbstractButton::clicked, this, &TVentanaFPMapas::BotCerrarClick);
    AlSoltarRaton(ListImp, [this](int x, int y) { ListImpClick(x, y); });
    connect(BotAceptar, &QAbstractButton::clicked, this, &TVentanaFPMapas::BotAceptarClick);
    connect(BotVolverImp, &QAbstractButton::clicked, this, [this] { BotRetrocederFPClick(); });
    connect(reja, &QTableWidget::cellDoubleClicked, this, [this] { rejaDblClick(); });
}

// ---- The listing left by a double-click ---------------------------------------------------------------------

void TVentanaFPMapas::GuardarListado()
{
    ListadoGuardado &g = listadoGuardado;
    // The reset comes first, so a save from a non-place view leaves hay false and RestaurarListado
    // does nothing.
    g = ListadoGuardado{};
    if (!EsVistaDeLugar(vistas.Actual(VistaFP::Mapa)))
        return;
    g.hay = true;
    g.vista = vistas.Actual(VistaFP::Mapa);
    for (int f = 0; f < reja->rowCount(); ++f) {
        const QTableWidgetItem *a = reja->item(f, 0), *b = reja->item(f, 1);
        g.filas.emplace_back(a ? a->text() : QString(), b ? b->text() : QString());
        // A grid row past CodigoFila's last index is saved with code 0.
        g.codigos.push_back(f + 1 <= CodigoFila.ultimo ? CodigoFila[f + 1] : 0);
    }
    for (int i = 0; i < ListSelLugFP->count(); ++i)
        g.lugares << ListSelLugFP->item(i)->text();
    g.lugarElegido = ListSelLugFP->currentRow();
    // Both scroll positions are saved so the restore shows the same rows.
    g.filaArriba = reja->verticalScrollBar()->value();
    g.lugarArriba = ListSelLugFP->verticalScrollBar()->value();
    g.titulo = PanelSelTit->text();
    g.lugar = PanelCarSel->text();
    g.centrosListados = CentrosListados;
    g.modoLugar = *nivel_.modoPorLugar;
    g.todoFP = nivel_.todoFP && *nivel_.todoFP;
    g.cataluna = EsCataluna;
    g.madrid = EsMadrid;
    g.comunidad = ComunidadSel;
    g.comarca = ComarcaSel;
    g.zona = ZonaSel;
    g.localidad = LocalidadSel;
    g.clave = ClaveProvinciaSel;
    g.grupo = GrupoProvinciaSel;
    g.nombreLugar = NombreLugarSel;
}

bool TVentanaFPMapas::RestaurarListado()
{
    ListadoGuardado &g = listadoGuardado;
    // Works once: hay is cleared at once. The place state goes back before the view, lists and
    // grid, and ProvinciasComunidad reloads the saved community's provinces.
    if (!g.hay)
        return false;
    g.hay = false;
    ComunidadSel = g.comunidad;
    ProvinciasComunidad(g.comunidad);
    CentrosListados = g.centrosListados;
    *nivel_.modoPorLugar = g.modoLugar;
    if (nivel_.todoFP)
        *nivel_.todoFP = g.todoFP;
    EsCataluna = g.cataluna;
    EsMadrid = g.madrid;
    ComarcaSel = g.comarca;
    ZonaSel = g.zona;
    LocalidadSel = g.localidad;
    ClaveProvinciaSel = g.clave;
    GrupoProvinciaSel = g.grupo;
    NombreLugarSel = g.nombreLugar;
    // The rebuilt grid takes double-clicks again.
    RejaConTitulos = true;
    CambiarVista(g.vista);
    ListSelLugFP->clear();
    ListSelLugFP->addItems(g.lugares);
    ListSelLugFP->setCurrentRow(g.lugarElegido);
    reja->clearSpans();
    reja->clearContents();
    // At least one row, as VaciarReja leaves.
    reja->setRowCount(std::max<int>(1, static_cast<int>(g.filas.size())));
    CodigoFila.limpiar();
    for (std::size_t f = 0; f < g.filas.size(); ++f) {
        PonerCelda(reja, static_cast<int>(f), 0, g.filas[f].first);
        PonerCelda(reja, static_cast<int>(f), 1, g.filas[f].second);
        // Codes beyond CodigoFila's size are dropped.
        if (static_cast<int>(f) + 1 <= CodigoFila.ultimo)
            CodigoFila[static_cast<int>(f) + 1] = g.codigos[f];
    }
    UnirCeldasSinSegunda();
    reja->clearSelection();
    // The listing scrolled as it was left: its top row, and the place list to the picked place.
    reja->doItemsLayout();
    reja->verticalScrollBar()->setValue(g.filaArriba);
    ListSelLugFP->doItemsLayout();
    ListSelLugFP->verticalScrollBar()->setValue(g.lugarArriba);
    PanelSelTit->setText(g.titulo);
    PanelCarSel->setText(g.lugar);
    if (nivel_.botonTodoFP)
        nivel_.botonTodoFP->setText(Texto[g.todoFP ? nivel_.textoTodoFPApagado : 391]);
    return true;
}
