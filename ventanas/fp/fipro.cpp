// The FP basica window's own part: its creation and loads, the three sections of a chosen title,
// the by-place entry, the report and the close request. Title browsing, the map views and the back
// button are the FP engine's (motor_fp, navegacion_fp and the map views).
#include "fp/fini_pro.h"

#include "fp/motor_fp.h"

#include "avisos.h"
#include "boton_degradado.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "fichero.h"
#include "grados/datos_grados.h"
#include "grados/vistas_grado.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"
#include "lectores.h"
#include "comun/origen.h"
#include "texto.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace {

QString Ruta(const char *nombre) { return CarpetaDatos + QLatin1String(nombre); }
QString RutaIdiomaBasica(const char *nombre) { return CarpetaDatos + SubcarpetaIdioma + QLatin1String(nombre); }

// Lines a..b of the text block of title t.
QStringList LineasBloque(int t, int a, int b)
{
    QStringList l;
    for (int k = a; k <= b; ++k)
        l << (*AsignaturasBasica)[t][k].q();
    return l;
}

// The sideways scroll of the sections' list.
constexpr int AnchoScrollSecciones = 400;

QString Cabecera(int texto) { return QStringLiteral("** ") + Texto[texto] + QStringLiteral(" **"); }

// A part of a section in the report, without its blank lines at the end: the report puts one empty
// line between the parts and between the sections itself.
void AnadirParte(QStringList lineas)
{
    while (!lineas.isEmpty() && EsBlanco(lineas.back()))
        lineas.removeLast();
    for (const QString &l : lineas)
        AnadirLinea(NumImpLineas, l);
}

} // namespace

QStringList LineasInforma(const char *codigo)
{
    QStringList l;
    const std::string_view clave(codigo);
    const int n = std::min(NumTextosInforma, TablaTextos100::ultimo);
    for (int i = 1; i <= n; ++i) {
        const std::string_view linea = TextosInforma[i].vista();
        if (linea.size() < 2 || linea.substr(0, 2) != clave)
            continue;
        l << QString::fromUtf8(linea.data() + 2, static_cast<qsizetype>(linea.size() - 2)).left(std::max(0, AnchoLista));
    }
    return l;
}

void BlanquearZonasBasica()
{
    TablaLineas &l = *LugaresBasica;
    const int n = std::min(NumLugares[2], TablaLineas::ultimo);
    int ini = 0, fin = 0;
    for (int i = 1; i <= n; ++i) {
        const std::string_view v = l[i].vista();
        const char c = v.empty() ? '\0' : v[0];
        if (!ini && c == '8')
            ini = i;
        if (!fin && c == 'D')
            fin = i;
    }
    // Without either line there is no zone run (as for the zone codes of the shared list).
    if (!ini || !fin)
        return;
    for (int i = ini; i < fin; ++i) {
        QString q = l[i].q();
        if (q.size() >= 45) {
            q[44] = QLatin1Char(' ');
            l[i] = q;
        }
    }
}

void CargarDatosBasica()
{
    // 4. The place x title table, the title list and its text blocks.
    LineasLugTitBas = CargarLugTit(Ruta("datlugbasphp"), LugTitBas);
    NumTitulosBasica = 0;
    CargarLista(RutaIdiomaBasica("fpba"), *TitulosBasica, NumTitulosBasica, AnchoListaFP);
    // 6. The family headers.
    LineaFamiliaBas.limpiar();
    int cabeceras = 0;
    for (int t = 1; t <= NumTitulosBasica && t <= TablaLineas::ultimo; ++t)
        if ((*TitulosBasica)[t].vista().substr(0, 1) == "-") {
            ++cabeceras;
            if (LineaFamiliaBas[0] < 26)
                LineaFamiliaBas[++LineaFamiliaBas[0]] = t;
        }
    // "fpba": a heading first, 1..200 lines (a subjects block a title), the headers of the 26
    // professional families. "asignaba": one block of 26 lines a title, without a hole in a title's
    // lists (AsignaturasSinHuecos).
    const QString fpba = RutaIdiomaBasica("fpba");
    const bool fpbaLeido = !FicheroAvisado(fpba);
    if (fpbaLeido)
        ComprobarFichero(fpba, ListaConCabeceras(BufferLectura(), TablaAsignaturas::ultimo) && cabeceras == 26);
    CargarAsignaturas(RutaIdiomaBasica("asignaba"), *AsignaturasBasica, NumTitulosBasica);
    const QString asignaba = RutaIdiomaBasica("asignaba");
    // More whole blocks in "asignaba" than lines in "fpba", and the place x title table naming every
    // title past its end: "fpba" lost its last lines, the other two agree.
    const int lineasAsignaba = FicheroAvisado(asignaba) ? -1 : ContarLineas(BufferLectura());
    if (fpbaLeido && !FicheroAvisado(fpba) && lineasAsignaba % 26 == 0 && lineasAsignaba / 26 > NumTitulosBasica &&
        ListaCortaParaItems(CodigosDeLasTablas(LugTitBas), NumTitulosBasica))
        AvisarFicheroDanado(fpba);
    if (fpbaLeido && !FicheroAvisado(fpba) && !FicheroAvisado(asignaba))
        ComprobarFichero(asignaba, LineasLegibles(BufferLectura(), 26 * NumTitulosBasica, 26 * NumTitulosBasica) &&
                                       AsignaturasSinHuecos(BufferLectura(), *TitulosBasica, NumTitulosBasica));
    // 5. The sector groups.
    FormarGruposFamilias(40, GruposFamiliasBas);
    // 8. The window's own copy of "lu2" (the shared one is rewritten by the grado superior window).
    CargarLista(Ruta("lu2"), *LugaresBasica, NumLugares[2], AnchoLista);
    BlanquearZonasBasica();
    // Every title code of the place x title table is a title of "fpba"; the three levels' tables
    // are read now, and pair with the place lists line by line.
    if (fpbaLeido && !FicheroAvisado(fpba))
        ComprobarFichero(Ruta("datlugbasphp"), CodigosDeTitulos(LugTitBas, *TitulosBasica, NumTitulosBasica));
    ComprobarLugaresYTablas();
}

void TFIniPro::ConectarBotones()
{
    connect(BotLug, &QAbstractButton::clicked, this, [this] { BotLugClick(); });
    connect(BotRequisitos, &QAbstractButton::clicked, this, &TFIniPro::BotRequisitosClick);
    connect(BotAsig, &QAbstractButton::clicked, this, &TFIniPro::botAsigClick);
    connect(BotTra, &QAbstractButton::clicked, this, &TFIniPro::BotTraClick);
    connect(BotImprimir, &QAbstractButton::clicked, this, &TFIniPro::BotImprimirClick);
    connect(BotRetrocederFP, &QAbstractButton::clicked, this, [this] { BotRetrocederFPClick(); });
}

void TFIniPro::FormCreate()
{
    // No close box; a close request from the window manager still runs FormCloseQuery.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint);

    // 1. House style.
    EstiloVentana(this);
    degradeMapa2->setGeometry(0, 0, AnchoVentana, AltoVentana);
    AjustarMarco(TilArr, TilIzq, TilDer);

    // 2. Pictures.
    DibujarMapaLimpio();
    PintarMosaico(degradeMapa2, *BmpSuelo);
    PintarMarco(TilArr, TilIzq, *BmpMarcoDer, TilDer, *BmpMarcoIzq);

    // 3. Captions.
    ModoImpresionBas = false;
    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);
    LabelAno->setText(Texto[175] + QStringLiteral("  ") + QStringLiteral("2018/19"));
    PanelSelTit0->setText(Texto[577]);
    BotLug->setText(Texto[584]);
    BotRetrocederFP->setText(Texto[82]);
    BotRequisitos->setText(Texto[277]);
    BotAsig->setText(Texto[30]);
    BotTra->setText(Texto[278]);
    BotImprimir->setText(Texto[36]);
    FilaSectorRaton = 0;
    LabelFPIp1->setText(NumTextosInforma >= 54
                            ? QuitarBlancosDerecha(TextosInforma[54].q().mid(3).left(std::max(0, AnchoLista))).trimmed()
                            : QString());

    // 4 - 6, 8. The loads.
    CargarDatosBasica();

    // 7. The sector list: always the nine groups.
    ListSelFp->clear();
    for (int g = 1; g <= 9; ++g)
        ListSelFp->addItem(QuitarBlancosDerecha(GruposFamiliasBas[g].nombre.q()));
    SeleccionFija = false;
    PanelSelTit0->show();

    // 9. Restyling by class.
    EstiloPorClase e;
    e.etiquetas = EstiloClase(9);
    e.paneles = EstiloClase(9, true);
    e.paneles.fondo = ColoresTema.ColorResalte;
    e.botones = EstiloClase(10);
    e.botones.mano = true;
    e.listas = EstiloClase(9);
    e.listas.fondo = ColoresTema.ColorFondo;
    e.rejillas = EstiloClase(9);
    e.rejillas.fondo = ColoresTema.ColorFondo;
    e.altoBotonesDegradado = 35;
    RestilarPorClase(this, e);
    for (BotonDegradado *b : findChildren<BotonDegradado *>())
        PonerColorTexto(b, Qt::black);

    // 10. Colours and the last settings.
    QFont f = Labeltitulo->font();
    f.setBold(true);
    Labeltitulo->setFont(f);
    PonerColorTexto(Labeltitulo, ColorDesdeBGR(0x00000080));
    for (QLabel *l : {LabelFPIp1, LabelAno}) {
        QFont g = l->font();
        g.setPixelSize(PixelesDePuntos(22));
        l->setFont(g);
    }
    PonerColorFondo(this, ColoresTema.ColorFondo);
    PonerColorTexto(LabelFPIp1, ColorDesdeBGR(0x00800000));
    Listsel->setProperty("anchoScroll", AnchoScrollSecciones);
    PonerColorTexto(LabelAno, ColoresTema.ColorAzulMarino);
    for (QLabel *l : {PanelSelTit0, PanelSelTit, PanelCarSel})
        PonerColorTexto(l, ColoresTema.ColorGranate);
    Listsel->setProperty("fuenteSecciones", Listsel->font());
    ContParpadeo = 0;
    PonerCodProvincia();
}

// ---- Sections of the chosen title -------------------------------------------------------------------------

void TFIniPro::MostrarSeccion(const QString &titulo, const QStringList &lineas, bool alPrincipio)
{
    PanelSelTit->setText(titulo);
    // The section list in place of a community's centres.
    if (vistas.Es(VistaFP::TituloCentros))
        CambiarVista(VistaFP::TituloMapa);
    Listsel->clear();
    // A report's preview leaves the list in "Courier New"; a section shows in the list's own font.
    Listsel->setFont(Listsel->property("fuenteSecciones").value<QFont>());
    Listsel->setProperty("anchoScroll", AnchoScrollSecciones);
    Listsel->addItems(lineas);
    if (alPrincipio)
        Listsel->scrollToTop();
}

void TFIniPro::BotRequisitosClick()
{
    const QStringList codigo = LineasInforma(" 8");
    if (ModoImpresionBas) {
        AnadirLinea(NumImpLineas, Cabecera(29));
        NegritasImp[1] = NumImpLineas;
        AnadirParte(codigo);
        return;
    }
    MostrarSeccion(Texto[29], codigo, false);
}

void TFIniPro::botAsigClick()
{
    const int t = TituloSelBas;
    const QStringList codigo = LineasInforma(" 9");
    const QStringList bloque = LineasBloque(t, 6, 25);
    if (ModoImpresionBas) {
        AnadirLinea(NumImpLineas, Cabecera(312));
        NegritasImp[2] = NumImpLineas;
        AnadirParte(codigo);
        AnadirLinea(NumImpLineas, QString());
        AnadirParte(bloque);
        return;
    }
    MostrarSeccion(Texto[312], codigo + QStringList{QString()} + bloque, true);
}

void TFIniPro::BotTraClick()
{
    const int t = TituloSelBas;
    const QStringList bloque = LineasBloque(t, 1, 5);
    const QStringList codigo = LineasInforma("10");
    if (ModoImpresionBas) {
        AnadirLinea(NumImpLineas, Cabecera(199));
        NegritasImp[3] = NumImpLineas;
        AnadirParte(bloque);
        AnadirLinea(NumImpLineas, QString());
        AnadirParte(codigo);
        return;
    }
    MostrarSeccion(Texto[199],
                   QStringList{QString(), QStringLiteral("  ") + Texto[199]} + bloque + QStringList{QString()} + codigo,
                   true);
}

// ---- By place ----------------------------------------------------------------------------------------------

void TFIniPro::BotLugClick()
{
    SectorDeLugar = false;
    // 1.
    ModoPorLugar = true;
    ModoPorTitulo = false;
    // 2, 3. The map in place of the sector list; back returns where it was entered.
    IrAVista(VistaFP::Mapa);
    // 4.
    DibujarMapaLimpio();
    TimerEstrellas->stop();
    PonerCodProvincia();
    MostrarMapaPorLugar();
}

// ---- Report ------------------------------------------------------------------------------------------------

void TFIniPro::BotImprimirClick()
{
    ModoImpresionBas = true;
    NumImpLineas = 0;
    NumNegritas = 0;
    if (ModoPorLugar) {
        // 1. By place: the centres of the picked province or locality; with the localities shown and
        // none picked yet, of the whole province (as the report of a locality lists them).
        if ((!ListSelLugFP->currentItem() || ListSelLugFP->currentRow() < 0) && !CentrosListados) {
            ModoImpresionBas = false;
            return;
        }
        PonerTituloInforme(*ImpLineas, Texto[289] + QStringLiteral(": ") + QuitarBlancosDerecha(NombreLugarSel) +
                                           QStringLiteral(" - ") + Texto[263]);
        ListSelLugFPClick();
        // 3.
        NumNegritas = 0;
        UnirColumnasInforme(NumImpLineas);
    } else {
        // 2. By title: the sections and the centres of the community last clicked on the map.
        if (!ComunidadElegidaBas) {
            Avisos::Mensaje(Texto[585]);
            ModoImpresionBas = false;
            return;
        }
        // The heading takes the title's name, which the caption shows once its blink is over.
        PonerTituloInforme(*ImpLineas, QuitarBlancosDerecha((*TitulosBasica)[TituloSelBas].q()) +
                                           QStringLiteral(" (") + Texto[263] + QStringLiteral(")"));
        BotRequisitosClick();
        AnadirLinea(NumImpLineas, QString());
        botAsigClick();
        AnadirLinea(NumImpLineas, QString());
        BotTraClick();
        AnadirLinea(NumImpLineas, QString());
        AnadirLinea(NumImpLineas, Texto[323]);
        NegritasImp[4] = NumImpLineas;
        AnadirLinea(NumImpLineas, CabeceraComunidad(NivelBasica, ComunidadSel));
        for (int r = 0; r < reja->rowCount(); ++r) {
            const QTableWidgetItem *c0 = reja->item(r, 0), *c1 = reja->item(r, 1);
            AnadirLinea(NumImpLineas,
                        (c0 ? c0->text() : QString()) + QStringLiteral("  ") + (c1 ? c1->text() : QString()));
        }
        // Preview, with the community headings in bold (under no section's caption).
        PanelSelTit->setText(QString());
        if (vistas.Es(VistaFP::TituloCentros))
            CambiarVista(VistaFP::TituloMapa);
        Listsel->clear();
        QFont f = Listsel->font();
        f.setFamily(QStringLiteral("Courier New"));
        Listsel->setFont(f);
        NumNegritas = 4;
        for (int i = 1; i <= NumImpLineas; ++i) {
            const QString l = (*ImpLineas)[i].q();
            Listsel->addItem(l);
            if (l.startsWith(QLatin1String("***")))
                AnotarNegrita(i);
        }
        // Every line can be read whole: the list scrolls sideways to the end of the longest.
        AnchoParaFilas(Listsel, 18, AnchoScrollSecciones);
    }
    // 4.
    if (Impresora::Dialogo(this))
        ImprimirTexto(*ImpLineas, NumImpLineas, true, 10);
    ModoImpresionBas = false;
}

// ---- Opening and closing -------------------------------------------------------------------------------------

void TFIniPro::Abrir(Entrada entrada)
{
    PrepararApertura();
    if (entrada == Entrada::Puerta)
        ContAyuda = 0;
    origen.Fijar(VentanaDeEntrada(entrada));
    MostrarAlPrincipio(this);
}

void TFIniPro::PrepararApertura()
{
    ModoPorTitulo = true;
    ModoPorLugar = false;
    ModoImpresionBas = false;
    CentrosListados = false;
    SeleccionFija = false;
    TimerParpadeo->stop();
    TimerEstrellas->stop();
    ListSelFp->clearSelection();
    FilaSectorRaton = 0;
    SectorDeLugar = false;
    // A visit left by a close request may have left its map, listing or title view behind (the
    // views' restart below hides the map's label too).
    VaciarReja();
    PanelSelTit->setText(QString());
    PanelCarSel->setText(QString());
    ReiniciarVistas(VistaFP::Grupos);
}

void TFIniPro::FormCloseQuery()
{
    TimerParpadeo->stop();
    // The back step out of the window has already shown the guide or the main window.
    if (PasoAtras())
        return;
    hide();
    origen.Olvidar();
    MostrarVentana(VentanaPrincipal());
}

void TFIniPro::closeEvent(QCloseEvent *e)
{
    FormCloseQuery();
    e->accept();
}
