// The FP grado medio window's own part: its creation, the three entries, the start menu and its
// slide-in, leaving, the three sections of a title, the all-levels toggle, the report by place or
// by title, and the close request.
#include "fp/form3.h"

#include "fp/motor_fp.h"

#include "boton_degradado.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos_cuestionarios.h"
#include "datos.h"
#include "grados/datos_grados.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"
#include "comun/origen.h"
#include "texto.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Characters desde.. (1-based) of a stored line, at most n.
QString Trozo(std::string_view linea, int desde, int n)
{
    const std::string_view v = CaracteresDesde(linea, desde, n);
    return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
}

// Appends a line of the report being built in ImpLineas, with the same line of ImpLineas2 emptied.
bool AnadirInforme(const QString &linea)
{
    if (!AnadirLinea(*ImpLineas, ContImpLineas, linea))
        return false;
    (*ImpLineas2)[ContImpLineas].vaciar();
    return true;
}

// A bold heading of the report, recorded as bold entry `entrada`.
void CabeceraInforme(const QString &texto, int entrada)
{
    if (AnadirInforme(QStringLiteral("** ") + texto + QStringLiteral(" **")))
        NegritasImp[entrada] = ContImpLineas;
}

} // namespace

QString CodigoRequisitosGM(int t)
{
    if (t < InicioTitulosBarraGM)
        return QStringLiteral("13");
    if (t < InicioTitulosExclamGM)
        return QStringLiteral("22");
    return QStringLiteral("23");
}

// ---- Creation ------------------------------------------------------------------------------------------

void TForm3::Conectar()
{
    connect(heli, &QTimer::timeout, this, &TForm3::heliTimer);
    connect(TimerAyu, &QTimer::timeout, this, &TForm3::TimerAyuTimer);
    connect(TimerReduce, &QTimer::timeout, this, &TForm3::TimerReduceTimer);
    // piloto and TimerVuela stay disabled timers without a handler.
    connect(botTit2, &QAbstractButton::clicked, this, &TForm3::botTit2Click);
    connect(botLug2, &QAbstractButton::clicked, this, &TForm3::botLug2Click);
    connect(botSalir, &QAbstractButton::clicked, this, &TForm3::botSalirClick);
    connect(botRequisitos, &QAbstractButton::clicked, this, &TForm3::BotRequisitosClick);
    connect(BotPuesto, &QAbstractButton::clicked, this, &TForm3::BotPuestoClick);
    connect(botAsig, &QAbstractButton::clicked, this, &TForm3::botAsigClick);
    connect(BotTodoFP, &QAbstractButton::clicked, this, &TForm3::BotTodoFPClick);
    connect(BotImprimir, &QAbstractButton::clicked, this, &TForm3::BotImprimirClick);
    connect(BitFleGMde, &QAbstractButton::clicked, this, &TForm3::BitFleGMdeClick);
    connect(BitFleGMiz, &QAbstractButton::clicked, this, &TForm3::BitFleGMizClick);
    connect(BotSalirCues, &QAbstractButton::clicked, this, &TForm3::BotSalirCuesClick);
    connect(BotImprimirCuesGM, &QAbstractButton::clicked, this, &TForm3::BotImprimirCuesGMClick);
    ConectarCuestionario();
}

void TForm3::FormCreate()
{
    // 1. House style.
    EstiloVentana(this);
    // 2.
    LabelFP->setText(Texto[512]);
    LabelFP1->setText(Texto[512]);
    // 3. Restyling by class.
    EstiloPorClase e;
    e.etiquetas = EstiloClase(10);
    e.botones = EstiloClase(10);
    e.botones.mano = true;
    e.botonesBit = EstiloClase::SoloNombre();
    e.botonesBit.mano = true;
    e.paneles = EstiloClase(10);
    e.paneles.fondo = ColoresTema.ColorResalte;
    e.listas = EstiloClase(10);
    e.listas.fondo = ColoresTema.ColorFondo;
    e.listasMarcas = EstiloClase(11);
    e.listasMarcas.fondo = ColoresTema.ColorFondo;
    e.rejillas = EstiloClase(10);
    e.rejillas.fondo = ColoresTema.ColorFondo;
    RestilarPorClase(this, e);
    // 4. Font sizes and list widths.
    PonerFuentePuntos(Labeltitulo, 12);
    PonerFuentePuntos(ListTit, 10);
    PonerFuentePuntos(LabelSelCom1, 9);
    PonerFuentePuntos(LabelSelCom2, 9);
    PonerFuentePuntos(LabAyuGM, 12);
    ListPreFam->resize(ListPreFam->width(), 301);
    PonerFuentePuntos(LabelFPGM, 15);
    PonerFuentePuntos(LabelFPGM1, 15);
    PonerFuentePuntos(LabelFP, 31);
    PonerFuentePuntos(LabelFP1, 31);
    PonerFuentePuntos(ListGM, 11);
    PonerFuentePuntos(ListGM2, 11);
    // 5. The grado medio copy of the family groups.
    FormarGruposFamilias(NivelGM.primeraLineaGrupos, GruposFamiliasGM);
    NumGruposFamilias = 9;
    // 6. The Barcelona area's entries, after the 41 comarcas.
    listBarcelona->clear();
    for (int k = 42; k <= NombresComarcas.num && k <= decltype(NombresComarcas.nombres)::ultimo; ++k)
        listBarcelona->addItem(NombresComarcas.nombres[k].q());
    // 7. Captions.
    BotImprimir->setText(Texto[36]);
    BotRetrocederFP->setText(Texto[82]);
    botLug2->setText(Texto[276]);
    botTit2->setText(Texto[190]);
    const QString escuela = Centro.trimmed() + QStringLiteral("  ") + QStringLiteral("2018/19");
    LabelFPGM->setText(escuela);
    LabelFPGM1->setText(escuela);
    botSalir->setText(Texto[54]);
    BotSalirCues->setText(Texto[54]);
    BotPuesto->setText(Texto[191]);
    botRequisitos->setText(Texto[29]);
    botAsig->setText(Texto[30]);
    LabelSelCom1->setText(Texto[558] + QLatin1Char(' ') + Texto[559]);
    LabelSelCom2->setText(Texto[560] + QLatin1Char(' ') + Texto[561]);
    BotAceptar->setText(Texto[19]);
    BotTodoFP->setText(Texto[391]);
    BotCerrar->setText(Texto[13]);
    Labeltitulo->setText(Texto[307]);
    LabelPeque->setText(Texto[395]);
    BotImprimirCuesGM->setText(Texto[36]);
    // 8. Font colours.
    for (QLabel *l : {LabelFP, LabelFPGM, LabAyuGM, Labeltitulo})
        PonerColorTexto(l, ColoresTema.ColorAzulMarino);
    PonerColorTexto(LabelFP1, Qt::white);
    PonerColorTexto(LabelFPGM1, Qt::white);
    // 9.
    AlturaListaSelGM = listSelFP->height();
    PonerColorFondo(this, ColoresTema.ColorFondo);
    // 10. Pictures.
    mapa->PonerImagen(*BmpMapa);
    mapac->PonerImagen(*BmpMapaCat);
    mapam->PonerImagen(*BmpMapaMad);
    PintarMosaico(degradeMapa2, *BmpSuelo);
    PintarMarco(TilArr, TilIzq, *BmpMarcoDer, TilDer, *BmpMarcoIzq);
    // 11.
    ImprimiendoLugaresGM = false;
    setWindowTitle(Texto[338] + QStringLiteral("  ") + Centro);
    TicksHeli = 0;
    FaseHeli = 1;
    DesvioHeli = 0;
    TeclaGM2 = ClicCasillaGM2 = false;
}

// ---- Entries ---------------------------------------------------------------------------------------------

void TForm3::Abrir(EntradaGM entrada, QWidget *itinerarios)
{
    switch (entrada) {
    case EntradaGM::Puerta:
        origen.Fijar(VentanaPrincipal());
        itinerarios_ = nullptr;
        EntradaAnimadaGM = false;
        heli->stop();
        MostrarAlPrincipio(this);
        return;
    case EntradaGM::Guia:
        origen.Fijar(VentanaGuia());
        itinerarios_ = nullptr;
        ModoCuesGM = false;
        EntradaAnimadaGM = true;
        heli->start();
        MostrarAlPrincipio(this);
        return;
    case EntradaGM::Itinerarios:
        // Shown over the itineraries window, which stays behind it.
        origen.Fijar(VentanaOrigen(itinerarios));
        itinerarios_ = itinerarios;
        ModoCuesGM = true;
        show();
        return;
    }
}

void TForm3::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormActivate();
}

void TForm3::FormActivate()
{
    // 1.
    SeleccionFija = false;
    // 2.
    if (ModoCuesGM) {
        AbrirCuestionario();
        return;
    }
    // 3. The start menu, nothing of an earlier visit beside it; the animated entry starts with none
    // of its buttons and slides its by-title button in.
    BotImprimirCuesGM->hide();
    // An entry without the slide finds the by-title button at its place, wherever an earlier slide
    // cut short by a press left it.
    if (!EntradaAnimadaGM)
        BotonPorTituloEnSuSitio();
    ReiniciarVistas(EntradaAnimadaGM ? VistaFP::Fuera : VistaFP::Inicio);
    EntradaAnimadaGM = false;
    // 4.
    TicksHeli = 0;
    FaseHeli = 1;
    DesvioHeli = 0;
}

void TForm3::heliTimer()
{
    ++TicksHeli;
    const int x = 15 * TicksHeli;
    const int y = 150 + 6 * DesvioHeli;
    if (FaseHeli == 1) {
        botTit2->move(x - 300, y);
        if (vistas.Es(VistaFP::Fuera))
            CambiarVista(VistaFP::InicioLlegada);
    }
    if (TicksHeli > 35) {
        if (FaseHeli == 1)
            botTit2->move(botTit2->x(), y - 20);
        heli->stop();
        // The slide is over: the way out shows beside the by-title button.
        if (vistas.Es(VistaFP::Fuera) || vistas.Es(VistaFP::InicioLlegada))
            CambiarVista(VistaFP::InicioGuia);
        DesvioHeli += 20;
        TicksHeli = 0;
        FaseHeli = 2;
    }
}

void TForm3::botTit2Click()
{
    // 1.
    IrAVista(VistaFP::Grupos);
    piloto->stop();
    heli->stop();
    // 2.
    ModoPorTitulo = true;
    ModoPorLugar = false;
    RejaConTitulos = false;
    SeleccionImpresion = false;
    ModoImpresion = false;
    // 3.
    PonerCodProvincia();
    PanelSelTit->setText(Texto[595]);
    // 4.
    listSelFP->clear();
    listSelFP->setCursor(Qt::PointingHandCursor);
    ListaGruposVisible = true;
    LlenarGrupos(NivelGM);
}

void TForm3::botLug2Click()
{
    // 1.
    ModoPorTitulo = false;
    ModoPorLugar = true;
    // 2, 3.
    IrAVista(VistaFP::Mapa);
    MostrarMapaPorLugar();
    piloto->stop();
    heli->stop();
    PonerCodProvincia();
    reja->setCursor(Qt::PointingHandCursor);
    // 4.
    RejaConTitulos = true;
}

void TForm3::MostrarMapaPorLugar()
{
    TodoFPGM = false;
    PanelSelTit->setText(Texto[190] + QStringLiteral(" - ") + Texto[390]);
    VaciarReja();
    PanelCarSel->setText(QString());
}

void TForm3::botSalirClick()
{
    piloto->stop();
    heli->stop();
    TimerEstrellas->stop();
    TimerParpadeo->stop();
    // Nothing of the window's views is left for the next visit.
    ReiniciarVistas(VistaFP::Fuera);
    hide();
    // After the grado medio questionnaire the itineraries window that opened it is still behind: it
    // goes too, and the way out leads where its own would (the guide or the main window).
    if (itinerarios_) {
        origen.Olvidar();
        MostrarVentanaOrigen();
        itinerarios_->hide();
        itinerarios_ = nullptr;
    } else {
        origen.Volver();
    }
}

// ---- All FP levels ---------------------------------------------------------------------------------------

void TForm3::BotTodoFPClick()
{
    CambioTodoFPGM = true;
    TodoFPGM = !TodoFPGM;
    VaciarReja();
    ListSelLugFPClick();
}

// ---- Sections of the chosen title ---------------------------------------------------------------------------

void TForm3::MostrarSeccion(const QStringList &lineas, const QString &titulo, int marca)
{
    // While the communities of a report are picked, the title's sections wait.
    if (vistas.Es(VistaFP::SelectorInforme))
        return;
    MarcaCabecera = marca;
    PanelSelTit->setText(titulo);
    // The section list in place of a community's centres.
    if (vistas.Es(VistaFP::TituloCentros))
        CambiarVista(VistaFP::TituloMapa);
    // A print preview leaves its fixed-pitch font behind; the sections are in the list's own font.
    listSelFP->setFont(ListTit->font());
    listSelFP->setProperty("anchoScroll", 0);
    DesplegarPanel(Despliegue, TimerSlide, PanelSelec, 0);
    listSelFP->clear();
    listSelFP->unsetCursor();
    listSelFP->addItems(lineas);
    DesplegarPanel(Despliegue, TimerSlide, PanelSelec, 1);
}

void TForm3::BotRequisitosClick()
{
    const QString codigo = CodigoRequisitosGM(TituloSelGM);
    QStringList lineas;
    for (int i = 1; i <= NumTextosInforma && i <= TablaTextos100::ultimo; ++i) {
        const std::string_view l = TextosInforma[i].vista();
        if (Trozo(l, 1, 2) == codigo)
            lineas << Trozo(l, 3, AnchoLista - 2);
    }
    if (ImprimiendoLugaresGM) {
        CabeceraInforme(Texto[29], 1);
        for (const QString &l : lineas)
            AnadirInforme(l);
        return;
    }
    MostrarSeccion(lineas, QString(), 1001);
}

void TForm3::BotPuestoClick()
{
    const int t = TituloSelGM;
    QStringList lineas;
    for (int k = 1; k <= 5; ++k)
        lineas << (t >= 1 && t <= 200 ? (*AsignaturasGM)[t][k].q() : QString());
    if (ImprimiendoLugaresGM) {
        AnadirInforme(QString());
        CabeceraInforme(Texto[199], 2);
        for (const QString &l : lineas)
            AnadirInforme(l);
        return;
    }
    MostrarSeccion(lineas, Texto[199], 1001);
}

void TForm3::botAsigClick()
{
    const int t = TituloSelGM;
    QStringList lineas;
    for (int k = 6; k <= 25; ++k)
        lineas << (t >= 1 && t <= 200 ? (*AsignaturasGM)[t][k].q() : QString());
    if (ImprimiendoLugaresGM) {
        AnadirInforme(QString());
        CabeceraInforme(Texto[312], 3);
        for (const QString &l : lineas)
            AnadirInforme(l);
        // Up to eleven trailing blank lines go.
        const int ultima = ContImpLineas;
        for (int i = ultima; i >= ultima - 10 && i >= 1; --i) {
            if (!EsBlanco((*ImpLineas)[i].vista()))
                break;
            --ContImpLineas;
        }
        return;
    }
    if (!EsBlanco(lineas.value(1)))
        lineas.insert(1, QString());
    MostrarSeccion(lineas, Texto[312], 100);
}

// ---- Report -----------------------------------------------------------------------------------------------

void TForm3::BotImprimirClick()
{
    // While the communities of a report are picked the button waits: the picker's Accept goes on.
    if (vistas.Es(VistaFP::SelectorInforme))
        return;
    // 1.
    ImprimiendoLugaresGM = true;
    ModoImpresion = true;
    ContImpLineas = 0;
    NumNegritas = 0;
    if (ModoPorLugar) {
        // 2. The comarca and zone views list their place at once; a province needs a row of the list,
        // or its localities shown (before one is picked, the report lists the whole province, as the
        // report of a locality does).
        if (EsCataluna)
            ComunidadMapa = ComarcaSel;
        if (ListSelLugFP->currentRow() < 0 && !CentrosListados && !EsCataluna && !EsMadrid) {
            ImprimiendoLugaresGM = false;
            ModoImpresion = false;
            return;
        }
        // The report is named as the listing's caption names the place (a Madrid zone by its name).
        PonerTituloInforme(*ImpLineas, Texto[289] + QStringLiteral(": ") + NombreLugarListado(NivelGM) +
                                           QStringLiteral(" - ") + Texto[113]);
        (*ImpLineas2)[0].vaciar();
        ListSelLugFPClick();
        // 4.
        NumNegritas = 0;
        UnirColumnasInforme(ContImpLineas);
    } else if (ModoPorTitulo) {
        // 3.1 - 3.3
        // The title's name as its caption shows it once the blink is over.
        PonerTituloInforme(*ImpLineas, QuitarBlancosDerecha((*TitulosGM)[TituloSelGM].q()) + QStringLiteral(" (") +
                                           Texto[113] + QLatin1Char(')'));
        (*ImpLineas2)[0].vaciar();
        BotRequisitosClick();
        BotPuestoClick();
        botAsigClick();
        AnadirInforme(QString::fromStdString(Espacios(35, '_')));
        AnadirInforme(QString());
        AnadirInforme(QStringLiteral("-") + Texto[317].toUpper());
        AnadirInforme(QString());
        // 3.4 - 3.5 The communities; a long report over all 19 waits for the student's pick.
        if (!InformeComunidadesTitulo(ContImpLineas)) {
            ImprimiendoLugaresGM = false;
            return;
        }
        // 3.6 The preview, drawn plain (no header rows), whatever section was shown before, and under
        // no section's caption.
        NumNegritas = 3;
        MarcaCabecera = 1001;
        PanelSelTit->setText(QString());
        if (vistas.Es(VistaFP::TituloCentros))
            CambiarVista(VistaFP::TituloMapa);
        VistaPreviaInforme(ContImpLineas, AlturaListaSelGM);
    }
    // 5.
    ModoImpresion = false;
    ImprimiendoLugaresGM = false;
    if (Impresora::Dialogo(this))
        ImprimirTresColumnas(*ImpLineas, ContImpLineas, true);
}

// ---- Closing ----------------------------------------------------------------------------------------------

bool TForm3::FormCloseQuery()
{
    return PreguntarSalida(this, {TimerEstrellas, TimerReduce, TimerParpadeo, heli, TimerVuela, TimerAyu, piloto});
}

// The window lives until the program ends: nothing is freed here.
void TForm3::FormClose() { hide(); }

void TForm3::closeEvent(QCloseEvent *e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

void TForm3::FormMouseMove() { PanelMapa->hide(); }
