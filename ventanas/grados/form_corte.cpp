/*
 * Builds and runs the cut-off and weighting window. Disenar lays out two panels that each fill the
 * window, and FormCreate ties them to the views of `vistas`, then styles them and sets their
 * captions. A threshold button goes through BotonUmbral to ListarNotasCorte, which scans
 * NotasCorte degree by degree and fills grid L together with the shared tables UnivCorteAlto and
 * NotaCorteAlta. LClick reads those tables back, so row r of the tables must match row r-1 of L
 * from the last listing. corte_ remembers the last cut-off view for MostrarCorte, and every way of
 * closing hides the window and hands back to Form1.
 */
#include "form_corte.h"

#include "grados/documentos.h"
#include "grados/form1.h"
#include "grados/vistas_grado.h"

#include "comun/controles.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "imagen.h"

#include <QCloseEvent>
#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

TForm6 *Form6 = nullptr;
// Written only by ListarNotasCorte and read only by LClick. Table row r belongs to grid row r-1 of
// L, and rows past the last listed degree keep stale data.
TablaFija<FilaCorte, 1, MaxFilasCorte> UnivCorteAlto, NotaCorteAlta;

namespace {

using controles::Rotulo;

// Each panel covers the whole window, so the view shown by `vistas` decides which panel is seen.
QFrame *PanelVentana(QWidget *padre)
{
    auto *p = new QFrame(padre);
    p->setProperty("panel", true);
    p->setGeometry(0, 0, AnchoVentana, AltoVentana);
    return p;
}

using controles::Pulsador;

// A two-column grid with fixed column widths. With wrapping off, a long degree or university name
// stays on one line.
QTableWidget *Rejilla(QWidget *padre, int x, int y, int w, int h, int ancho0, int ancho1)
{
    QTableWidget *g = controles::Rejilla(padre, x, y, w, h, 0, 22);
    g->setWordWrap(false);
    g->setColumnWidth(0, ancho0);
    g->setColumnWidth(1, ancho1);
    g->setFont(FuentePuntos(NombreFuente, 10));
    return g;
}

// A picture that fills its panel, painted with the window's gradient from white to dark green.
Imagen *FondoDegradado(QWidget *panel)
{
    auto *i = new Imagen(panel);
    i->setGeometry(0, 0, AnchoVentana, AltoVentana);
    return i;
}

// The canvas is resized to the picture first, so the gradient covers it all. FormCreate calls this
// only after the geometry is final.
void PintarDegradado(Imagen *imagen)
{
    Lienzo &l = imagen->Canvas();
    l.Redimensionar(imagen->size());
    Degradado(l, QRect(QPoint(0, 0), imagen->size()), ColorDesdeBGR(0x00FFFFFF), ColoresTema.ColorVerdeOscuro);
    imagen->update();
}

// A number right-aligned in `ancho` characters.
QString Alineado(int n, int ancho) { return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char(' ')); }

} // namespace

// QString::arg pads but never cuts, so a count above 99 takes 3 characters and widens the text
// instead of being cut.
QString TextoCuentaCorte(int alcanzan, int conNota)
{
    return Alineado(alcanzan, 2) + QStringLiteral("  (") + Alineado(conNota, 2) + QStringLiteral(")");
}

// Disenar must run first, because FormCreate styles and captions the widgets it creates.
TForm6::TForm6(QWidget *padre) : QWidget(padre)
{
    Disenar();
    FormCreate();
}

void TForm6::Disenar()
{
    setObjectName(QStringLiteral("Form6"));
    resize(AnchoVentana, AltoVentana);

    // Cut-off marks.
    PanelCorte = PanelVentana(this);
    Imagecorte = FondoDegradado(PanelCorte);
    LabelCorteSelecti = Rotulo(PanelCorte, 40, 24, 700, 24);
    LabelCorte1 = Rotulo(PanelCorte, 40, 58, 700, 20);
    Buttoncorte6 = Pulsador(PanelCorte, 40, 88, 121, 28);
    Buttoncorte7 = Pulsador(PanelCorte, 171, 88, 121, 28);
    ButtonCorte8 = Pulsador(PanelCorte, 302, 88, 121, 28);
    LabelMasde = Rotulo(PanelCorte, 40, 128, 330, 20);
    LabelTotal = Rotulo(PanelCorte, 380, 128, 100, 20);
    L = Rejilla(PanelCorte, 40, 150, 442, 560, 340, 80);
    LabelCorte2 = Rotulo(PanelCorte, 520, 94, 440, 20);
    LabelCorte3 = Rotulo(PanelCorte, 520, 128, 440, 20);
    listCalc = Rejilla(PanelCorte, 520, 150, 362, 560, 300, 40);
    BotCerrar3 = Pulsador(PanelCorte, 862, 24, 120, 28);

    // Weighting of subjects.
    PanelPonderacion = PanelVentana(this);
    PanelPonderacion->hide();
    ImagePonderacion = FondoDegradado(PanelPonderacion);
    LabelUnis = Rotulo(PanelPonderacion, 40, 24, 700, 24);
    LabelPondera1 = Rotulo(PanelPonderacion, 40, 58, 700, 20);
    ListUnis = new QListWidget(PanelPonderacion);
    ListUnis->setGeometry(40, 90, 520, 620);
    Botcerrar4 = Pulsador(PanelPonderacion, 862, 24, 120, 28);

    connect(Buttoncorte6, &QPushButton::clicked, this, &TForm6::Buttoncorte6Click);
    connect(Buttoncorte7, &QPushButton::clicked, this, &TForm6::Buttoncorte7Click);
    connect(ButtonCorte8, &QPushButton::clicked, this, &TForm6::ButtonCorte8Click);
    // Both grids go to LClick, which reads L's current row, so a click on listCalc lists the
    // current degree's universities again.
    connect(L, &QTableWidget::cellClicked, this, [this] { LClick(); });
    connect(listCalc, &QTableWidget::cellClicked, this, [this] { LClick(); });
    connect(ListUnis, &QListWidget::itemDoubleClicked, this, [this] { ListUnisDblClick(); });
    connect(BotCerrar3, &QPushButton::clicked, this, &TForm6::BotCerrar3Click);
    connect(Botcerrar4, &QPushButton::clicked, this, &TForm6::Botcerrar4Click);
}

void TForm6::FormCreate()
{
    // Each view names the widgets it shows. Corte is the bare panel, CorteGrados adds L, and
    // CorteUniversidades adds both grids.
    vistas.Definir(Vista::Ninguna, {});
    vistas.Definir(Vista::Corte, {PanelCorte});
    vistas.Definir(Vista::CorteGrados, {PanelCorte, L});
    vistas.Definir(Vista::CorteUniversidades, {PanelCorte, L, listCalc});
    vistas.Definir(Vista::Ponderacion, {PanelPonderacion});
    vistas.Mostrar(corte_);

    EstiloVentana(this);
    EstiloPorClase e;
    e.etiquetas = EstiloClase(10);
    e.botones = EstiloClase(10);
    e.botones.mano = true;
    e.botonesBit = EstiloClase(10);
    e.botonesBit.mano = true;
    e.listas = EstiloClase(10);
    e.listas.fondo = ColoresTema.ColorFondo;
    RestilarPorClase(this, e);

    setWindowTitle(QStringLiteral("Rumbora"));
    LabelUnis->setText(Texto[678] + QStringLiteral(" ") + Texto[239]);
    LabelPondera1->setText(Texto[689]);
    Buttoncorte6->setText(Texto[690]);
    Buttoncorte7->setText(Texto[691]);
    ButtonCorte8->setText(Texto[692]);
    LabelTotal->setText(Texto[693]);
    LabelCorte2->setText(Texto[694]);
    LabelCorte1->setText(Texto[695]);
    LabelCorteSelecti->setText(Texto[696] + QStringLiteral("  ") + QStringLiteral("2018/19"));
    BotCerrar3->setText(Texto[13]);
    Botcerrar4->setText(Texto[13]);

    // Sizes are set again after restyling and before painting, so the gradients are drawn at the
    // final size.
    for (QFrame *p : {PanelCorte, PanelPonderacion})
        p->setGeometry(0, 0, AnchoVentana, AltoVentana);
    Imagecorte->setGeometry(0, 0, 1024, 768);
    ImagePonderacion->setGeometry(0, 0, AnchoVentana, AltoVentana);
    PintarDegradado(Imagecorte);
    PintarDegradado(ImagePonderacion);
}

// Reopens the cut-off panel in its last view, with the grids still holding the last listing.
void TForm6::MostrarCorte() { vistas.Mostrar(corte_); }

void TForm6::MostrarPonderacion()
{
    vistas.Mostrar(Vista::Ponderacion);
    ListUnis->clear();
    // The folder is read on each opening, so a PDF added since the last opening shows up.
    ListarPDF(CarpetaDatos + QStringLiteral("pdf/"));
}

// Starting a new threshold empties the university grid and its caption, and LabelMasde takes the
// pressed button's caption.
void TForm6::BotonUmbral(QPushButton *boton, int umbral)
{
    listCalc->setRowCount(0);
    LabelCorte3->setText(QString());
    LabelMasde->setText(boton->text());
    ListarNotasCorte(umbral);
}

void TForm6::Buttoncorte6Click() { BotonUmbral(Buttoncorte6, UmbralCorte6); }
void TForm6::Buttoncorte7Click() { BotonUmbral(Buttoncorte7, UmbralCorte7); }
void TForm6::ButtonCorte8Click() { BotonUmbral(ButtonCorte8, UmbralCorte8); }

// For degree d, NotasCorte[d][0] is the count k and entries 1..k are marks in tenths, each paired
// with UnivGrado[d][i]. For example, at threshold 80 the marks 85, 10, 72, 90 give t=3 and h=2, so
// the row reads " 2  ( 3)". Listing stops after MaxFilasCorte rows.
void TForm6::ListarNotasCorte(int umbral)
{
    // A new listing starts from an empty grid, so that a threshold that no degree reaches shows none;
    // the universities of a degree of the last listing go with it.
    corte_ = Vista::CorteGrados;
    vistas.Mostrar(corte_);
    L->setRowCount(0);
    listCalc->setRowCount(0);
    int r = 1;
    for (int d = 1; d <= NumGrados && r <= MaxFilasCorte; ++d) {
        int h = 0, t = 0;
        const int k = NotasCorte[d][0];
        for (int i = 1; i <= k; ++i) {
            const int nota = NotasCorte[d][i];
            // A mark of exactly 10 counts neither as published nor as reaching the threshold.
            if (nota == 10)
                continue;
            ++t;
            if (nota >= umbral) {
                ++h;
                // Only the first universities that fit the row are kept for the second grid.
                if (h <= MaxUnivCorte) {
                    UnivCorteAlto[r][h] = UnivGrado[d][i];
                    NotaCorteAlta[r][h] = nota;
                }
            }
        }
        // Only a degree with at least one university at the threshold gets a row, and r advances
        // only then, which keeps the table rows in step with L.
        if (h > 0) {
            L->setRowCount(r);
            PonerCelda(L, r - 1, 0, CortarBytes(NombresGrados[d].q(), 60));
            PonerCelda(L, r - 1, 1, TextoCuentaCorte(h, t));
            // Entry 0 is capped to the number actually stored, while L's text still shows the full
            // h.
            UnivCorteAlto[r][0] = std::min(h, MaxUnivCorte);
            NotaCorteAlta[r][0] = std::min(h, MaxUnivCorte);
            ++r;
        }
    }
}

void TForm6::LClick()
{
    // currentRow() is -1 with no selection, which gives r=0 and an early return.
    const int r = L->currentRow() + 1;
    if (r < 1 || r > L->rowCount() || r > MaxFilasCorte)
        return;
    const QTableWidgetItem *nombre = L->item(r - 1, 0);
    LabelCorte3->setText(nombre ? nombre->text() : QString());
    corte_ = Vista::CorteUniversidades;
    vistas.Mostrar(corte_);
    listCalc->setRowCount(0);
    listCalc->setRowCount(1);
    listCalc->setColumnWidth(0, 300);
    listCalc->setColumnWidth(1, 40);
    // The count comes from the last listing, so it stays valid only while L is unchanged.
    const int h = UnivCorteAlto[r][0];
    listCalc->setRowCount(h);
    for (int k = 1; k <= h; ++k) {
        PonerCelda(listCalc, k - 1, 0, NombresLugar[UnivCorteAlto[r][k]].q());
        QString nota = Alineado(NotaCorteAlta[r][k], 3);
        // A mark in tenths gets a decimal comma before its last digit: 85 gives " 85" and then "
        // 8,5", and 100 gives "10,0".
        nota.insert(nota.size() - 1, QLatin1Char(','));
        PonerCelda(listCalc, k - 1, 1, nota);
    }
}

// Reads only the folder itself, not subfolders, and includes hidden and system files. The
// extension test ignores case, so ".pdf" and ".PDF" both pass. A missing folder leaves the list
// empty.
void TForm6::ListarPDF(const QString &carpeta)
{
    ListUnis->clear();
    QStringList nombres;
    const QDir dir(carpeta);
    const QFileInfoList entradas =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &fi : entradas) {
        if (fi.isDir())
            continue;
        if (fi.fileName().endsWith(QStringLiteral(".PDF"), Qt::CaseInsensitive))
            nombres << fi.fileName();
    }
    // In alphabetical order, capitals and small letters alike.
    QCollator orden(QLocale(QLocale::Spanish, QLocale::Spain));
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    // The comparison is strict and the sort is stable, so names the collator ranks equal keep the
    // order the directory gave them.
    std::stable_sort(nombres.begin(), nombres.end(),
                     [&orden](const QString &a, const QString &b) { return orden.compare(a, b) < 0; });
    ListUnis->addItems(nombres);
}

void TForm6::ListUnisDblClick()
{
    // Acts only on an item that is both current and selected, and its text is trimmed before it is
    // used as the file name.
    const QListWidgetItem *item = ListUnis->currentItem();
    if (!item || !item->isSelected())
        return;
    AbrirDocumentoDatos(QStringLiteral("pdf/"), item->text().trimmed(), QStringLiteral("/materiales/Ponderacion/"));
}

void TForm6::BotCerrar3Click()
{
    // Both close buttons leave the window with no panel shown. corte_ is untouched, so
    // MostrarCorte later restores the cut-off view.
    vistas.Mostrar(Vista::Ninguna);
    Cerrar();
}

void TForm6::Botcerrar4Click()
{
    vistas.Mostrar(Vista::Ninguna);
    Cerrar();
}

void TForm6::closeEvent(QCloseEvent *evento)
{
    // Ignoring the event keeps the widget alive, and Cerrar only hides it.
    evento->ignore();
    Cerrar();
}

void TForm6::Cerrar()
{
    hide();
    // Form1 may be null, so the return to the degrees window is skipped then.
    if (Form1)
        Form1->VolverDeVentanaCorte();
}
