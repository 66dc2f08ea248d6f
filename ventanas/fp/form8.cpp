#include "fp/form8.h"

#include "fp/motor_fp.h"

#include "boton_degradado.h"
#include "comun/estilo.h"
#include "datos.h"
#include "imagen.h"
#include "grados/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "texto.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

TForm8 *Form8 = nullptr;

using namespace controles_fp;

TForm8::TForm8(QWidget *padre) : TVentanaFPMapas(NivelGS, padre)
{
    Disenar();
    NivelGS.panel = PanelSel;
    NivelGS.listaOculta = listSelFP;
    NivelGS.listaTitulos = ListTitFP;
    NivelGS.botonTodoFP = botTodaFP;
    ConectarComunes();
    PonerDelegado(ListTitFP, 23, [this](QPainter *p, int i, const QRect &r, bool s) { ListTitFPDrawItem(p, i, r, s); });
    PonerDelegado(listSelFP, 18, [this](QPainter *p, int i, const QRect &r, bool s) { listSelFPDrawItem(p, i, r, s); });
    AlSoltarRaton(ListTitFP, [this](int x, int y) { ListTitFPMouseUp(x, y); });
    connect(MenuFpTit1, &QAbstractButton::clicked, this, &TForm8::MenuFpTit1Click);
    NivelGS.parametrosMapa = &ParametrosMapaFP;
    EstiloEtiquetaMapa(PanelMapa, 12);
    PanelMapa->resize(115, 17);
    ConectarMapas();
    AlMoverSobre(degradeini, [this](int, int) { OcultarEtiquetaMapa(); });
}

// The controls at their design places on the 1024 x 768 client area.
void TForm8::Disenar()
{
    setObjectName(QStringLiteral("Form8"));
    resize(AnchoVentana, AltoVentana);
    degradeini = Dibujo(this, 0, 0, 1024, 768);
    CrearControlesComunes();
    degradeini->lower();

    LabelFP1 = Rotulo(this, 38, 38, 700, 48);
    LabelFP0 = Rotulo(this, 40, 40, 700, 48);
    labelCentro1 = Rotulo(this, 30, 4, 900, 24);
    labelCentro = Rotulo(this, 31, 5, 900, 24);

    // Start menu and the section menu of a chosen title, under the map.
    PanelFP = Panel(this, 88, 158, 340, 180, true);
    MenuFP1 = Boton(PanelFP, 10, 10, 320, 40, true);
    MenuFP2 = Boton(PanelFP, 10, 68, 320, 40, true);
    MenuFP3 = Boton(PanelFP, 10, 126, 320, 40, true);
    PanelFpTit = Panel(this, 88, 370, 340, 300);
    MenuFpTit1 = Boton(PanelFpTit, 10, 8, 320, 33, true);
    MenuFpTit2 = Boton(PanelFpTit, 10, 49, 320, 33, true);
    MenuFpTit3 = Boton(PanelFpTit, 10, 90, 320, 33, true);
    MenuFpTit4 = Boton(PanelFpTit, 10, 131, 320, 33, true);
    MenuFpTit5 = Boton(PanelFpTit, 10, 172, 320, 33, true);
    MenuFpTit6 = Boton(PanelFpTit, 10, 213, 320, 33, true);
    MenuFPTitEst = Boton(PanelFpTit, 10, 254, 320, 33, true);
    PanelEstadistica = Panel(this, 88, 680, 860, 70);
    ButtonEstad1 = new QPushButton(PanelEstadistica);
    ButtonEstad1->setGeometry(8, 6, 205, 56);
    ButtonEstad2 = new QPushButton(PanelEstadistica);
    ButtonEstad2->setGeometry(221, 6, 205, 56);
    ButtonEstad3 = new QPushButton(PanelEstadistica);
    ButtonEstad3->setGeometry(434, 6, 205, 56);
    ButtonEstadTrabajo = new QPushButton(PanelEstadistica);
    ButtonEstadTrabajo->setGeometry(647, 6, 205, 56);

    // Map views.
    PanelEstrellas = Panel(this, 88, 158, 281, 196);
    mapa->setParent(PanelEstrellas);
    mapa->setGeometry(0, 0, 281, 196);
    mapa->setCursor(Qt::PointingHandCursor);
    mapa->show();
    PanelMapa->setGeometry(88, 158, 115, 17);
    mapac = Dibujo(this, 89, 157, 281, 220, false);
    mapam = Dibujo(this, 89, 157, 281, 220, false);
    mapac->setCursor(Qt::PointingHandCursor);
    mapam->setCursor(Qt::PointingHandCursor);
    ListSelLugFP->setGeometry(87, 158, 282, 251);
    listBarcelona = Lista(this, 230, 124, 180, 257);
    BotCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    BotCerrar->setGeometry(276, 387, 59, 25);
    BotCerrar->hide();

    // Caption bars and the work panel.
    PanelSelTit->setGeometry(458, 56, 492, 34);
    PanelCarSel->setGeometry(458, 92, 492, 30);
    PanelSel = Panel(this, 458, 126, 492, 505);
    reja->setParent(PanelSel);
    reja->setGeometry(6, 6, 480, 400);
    reja->setColumnWidth(0, 367);
    reja->setColumnWidth(1, 80);
    listSelFP = Lista(PanelSel, 6, 6, 480, 450);
    ListPreFam->setParent(PanelSel);
    ListPreFam->setGeometry(6, 6, 480, 301);
    Labeltitulo->setParent(PanelSel);
    Labeltitulo->setGeometry(6, 218, 480, 22);
    ListTitFP = Lista(PanelSel, 6, 243, 480, 212);
    for (QWidget *w : std::initializer_list<QWidget *>{reja, ListPreFam, Labeltitulo})
        w->hide();
    botTodaFP = Boton(PanelSel, 6, 464, 117, 33);
    BotInternetC = Boton(PanelSel, 127, 464, 117, 33);
    BotImprimir->setParent(PanelSel);
    BotImprimir->setGeometry(248, 464, 117, 33);
    BotImprimir->hide();
    BotRetrocederFP->setParent(PanelSel);
    BotRetrocederFP->setGeometry(369, 464, 117, 33);
    BotRetrocederFP->hide();

    // Community picker of a long title report.
    PanelImp = Panel(this, 377, 152, 193, 460);
    LabelSelCom1 = Rotulo(PanelImp, 6, 6, 181, 60);
    LabelSelCom1->setWordWrap(true);
    LabelSelCom1->setText(QStringLiteral("Selecciona las comunidades que deseas imprimir"));
    ListImp = Lista(PanelImp, 6, 70, 181, 300, true);
    LabelSelCom2 = Rotulo(PanelImp, 6, 375, 181, 40);
    LabelSelCom2->setWordWrap(true);
    LabelSelCom2->setText(QStringLiteral("Pincha en la comunidad si te has equivocado"));
    BotAceptar = new QPushButton(QStringLiteral("Aceptar"), PanelImp);
    BotAceptar->setGeometry(56, 422, 80, 28);

    mapa->PonerImagen(*BmpMapa);
    mapac->PonerImagen(*BmpMapaCat);
    mapam->PonerImagen(*BmpMapaMad);
    ListPreFam->setCursor(Qt::PointingHandCursor);
    ListTitFP->setCursor(Qt::PointingHandCursor);
}

void TForm8::ListPreFamMouseUp(int x, int y)
{
    const QModelIndex i = ListPreFam->indexAt(QPoint(x, y));
    if (!i.isValid())
        return;
    if (ListaGruposVisible) {
        PanelFP->hide();
        ElegirGrupo(NivelGS, i.row());
    } else {
        ElegirFamilia(NivelGS, i.row());
    }
}

void TForm8::ListTitFPMouseUp(int x, int y)
{
    const QModelIndex i = ListTitFP->indexAt(QPoint(x, y));
    if (i.isValid())
        ListTitFP->setCurrentRow(i.row());
    else
        ListTitFP->setCurrentRow(-1);
    ElegirTitulo();
}

void TForm8::ElegirTitulo()
{
    const int fila = ListTitFP->currentRow();
    if (fila < 0 && !TituloDesdeRejilla)
        return;
    // 1.
    for (QWidget *w : std::initializer_list<QWidget *>{ListPreFam, ListTitFP, Labeltitulo})
        w->hide();
    listSelFP->show();
    BotRetrocederFP->show();
    // 2.
    TituloSelGS = TituloElegido(NivelGS, fila);
    TituloDesdeRejilla = false;
    // 3.
    PanelCarSel->show();
    PanelCarSel->setText(QuitarBlancosDerecha((*TitulosGS)[TituloSelGS].q()));
    PanelSelTit->setText(QString());
    TimerParpadeo->start();
    listSelFP->clear();
    // 4.
    PanelFpTit->show();
    MenuFpTit1->setText(Texto[317]);
    MenuFpTit2->setText(Texto[277]);
    MenuFpTit3->setText(Texto[319]);
    MenuFpTit4->setText(Texto[298] + QLatin1Char(' ') + Texto[46]);
    MenuFpTit5->setText(Texto[321]);
    MenuFpTit6->setText(Texto[322]);
    MenuFPTitEst->setText(Texto[227]);
}

void TForm8::ResaltarBotonMenu(BotonDegradado *boton)
{
    PanelEstadistica->hide();
    PonerColorTexto(boton, ColorDesdeBGR(0x00800080));
    QFont f = boton->font();
    f.setItalic(true);
    boton->setFont(f);
}

void TForm8::MenuFpTit1Click()
{
    ResaltarBotonMenu(MenuFpTit1);
    ModoImpresion = false;
    listSelFP->clear();
    PanelEstrellas->show();
    PruebaEstrellas(NivelGS);
    DibujarMapaLimpio();
    TimerEstrellas->start();
    // Section 1: the section menu gives way to the map and the back button.
    PanelFpTit->hide();
    BotRetrocederFP->show();
}

void TForm8::ListTitFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    RellenarFila(p, ListTitFP, r, seleccionado);
    const QListWidgetItem *i = ListTitFP->item(indice);
    DibujarFilaTitulo(p, r, i ? i->text() : QString());
}

void TForm8::listSelFPDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    const QPalette &pal = listSelFP->palette();
    const QListWidgetItem *i = listSelFP->item(indice);
    DibujarFilaSeccion(NivelGS, p, indice, r, i ? i->text() : QString(),
                       seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base),
                       seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
}

// ---- Map views, place navigation, back button --------------------------------------------------------

void TForm8::mapaClick()
{
    const int c = ComunidadMapa;
    if (!EsComunidad(c))
        return;
    PanelMapa->hide();
    ComunidadSel = c;
    if (PulsarParaInforme(c))
        return;
    ProvinciasComunidad(c);
    const int g = GrupoPrimeraProvincia();
    GrupoLugar = QString::number(g);
    if (!ModoLugarGS) {
        if (g)
            ListarCentrosTitulo(NivelGS, LugTitGS[g], **Lugares[g], NumLugares[g], NumProvincias, PrimeraProvincia);
        return;
    }
    CentrosListados = false;
    for (QWidget *w : std::initializer_list<QWidget *>{PanelEstrellas, mapac, mapam})
        w->hide();
    BotInternetC->show();
    botTodaFP->show();
    EsCataluna = c == 9;
    EsMadrid = c == 13;
    // Grado superior always shows the province list, also for a one-province community.
    MostrarProvincias(false);
}

void TForm8::TituloDesdeReja()
{
    PanelSelTit->setText(QString());
    BotImprimir->hide();
    CentrosListados = false;
    for (QWidget *w : std::initializer_list<QWidget *>{ListSelLugFP, BotInternetC, botTodaFP, mapac, mapam, PanelEstrellas})
        w->hide();
    DibujarMapaLimpio();
    for (QWidget *w : std::initializer_list<QWidget *>{PanelSel, PanelSelTit, reja, BotRetrocederFP, PanelFP})
        w->hide();
    ModoLugarGS = false;
    for (QWidget *w : std::initializer_list<QWidget *>{PanelSel, PanelSelTit, listSelFP})
        w->show();
    ModoFPSuperior = true;
    SeleccionImpresion = false;
    reja->unsetCursor();
    RejaConTitulos = false;
    ElegirTitulo();
}

void TForm8::RepetirInformeTitulo()
{
    PanelFpTit->show();
    MenuFpTit5Click();
}

void TForm8::BotRetrocederFPClick()
{
    ModoImpresion = false;
    PanelSelTit->setText(QString());
    BotImprimir->hide();
    const bool mapaVisible = !PanelEstrellas->isHidden();
    // 1. From the localities back to the provinces.
    if (CentrosListados) {
        VolverAProvincias();
        return;
    }
    if (ModoLugarGS && !mapaVisible) {
        // 2. Back to the map of Spain.
        reja->hide();
        PanelEstrellas->show();
        for (QWidget *w : std::initializer_list<QWidget *>{mapac, mapam, ListSelLugFP, listBarcelona, BotCerrar})
            w->hide();
        VaciarReja();
        PanelCarSel->setText(QString());
        PanelSelTit->setText(QString());
        BotInternetC->hide();
        botTodaFP->hide();
        TodoFPGS = false;
        return;
    }
    if (ModoLugarGS) {
        // 3. Back to the start menu.
        RejaConTitulos = false;
        reja->unsetCursor();
        for (QWidget *w : std::initializer_list<QWidget *>{mapac, mapam, listBarcelona, BotCerrar, PanelEstrellas})
            w->hide();
        DibujarMapaLimpio();
        TimerEstrellas->stop();
        for (QWidget *w : std::initializer_list<QWidget *>{PanelSel, PanelSelTit, PanelCarSel})
            w->hide();
        PanelSelTit->setText(QString());
        PanelCarSel->setText(QString());
        reja->hide();
        PanelFP->show();
        BotRetrocederFP->hide();
        ModoLugarGS = false;
        return;
    }
    // 4. By title.
    reja->hide();
    PanelEstadistica->hide();
    VaciarReja();
    if (mapaVisible) {
        PanelEstrellas->hide();
        DibujarMapaLimpio();
        TimerEstrellas->stop();
        for (QWidget *w : std::initializer_list<QWidget *>{mapam, mapac, listBarcelona})
            w->hide();
        PanelFpTit->show();
        listSelFP->show();
        return;
    }
    ListPreFam->resize(ListPreFam->width(), 301);
    // The family list goes with the titles: the start menu shows alone.
    for (QWidget *w : std::initializer_list<QWidget *>{listSelFP, ListTitFP, Labeltitulo, ListPreFam})
        w->hide();
    PanelSelTit->setText(QString());
    PanelCarSel->setText(QString());
    PanelFpTit->hide();
    BotRetrocederFP->hide();
    PanelFP->show();
}
