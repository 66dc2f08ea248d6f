// The grado medio interest questionnaire inside the FP grado medio window: statements (step 1),
// the activities they lead to as a checklist (step 2), the titles that train for the checked
// activities (step 3), a picked title on the map with a small copy of the results, and the report
// the student's choices write into ImpLineas3.
#include "fp/form3.h"

#include "fp/motor_fp.h"

#include "boton_degradado.h"
#include "comun/iconos.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos_cuestionarios.h"
#include "datos.h"
#include "enteros.h"
#include "grados/form1.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"
#include "comun/origen.h"
#include "texto.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

bool FaseActividadesGM = false, FaseTitulosGM = false, TituloCuesVisible = false;
TablaFija<std::uint8_t, 1, 10> EnunciadosElegidos;
int NumEnunciadosElegidos = 0;
TablaFija<std::int32_t, 1, MaxFilasActividad> ActividadFila;
TablaFija<bool, 0, 1100> MarcaFilaGM;
bool TeclaGM2 = false, ClicCasillaGM2 = false;
int PasoReduce = 0;
int FinEnunciadosGM = 0;
int BloquesCentrosGM = 0;

namespace {

constexpr int FilaGM = 30;  // row height of ListGM

// Keys pressed in the checklist: they move the current row and never change a check.
class TeclasLista : public QObject {
public:
    explicit TeclasLista(TForm3 *v) : QObject(v), v_(v) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            v_->ListGM2KeyDown();
            const int k = static_cast<QKeyEvent *>(e)->key();
            return k == Qt::Key_Space || k == Qt::Key_Select;
        }
        if (e->type() == QEvent::KeyRelease)
            TeclaGM2 = false;
        return false;
    }

private:
    TForm3 *v_;
};

// Set while the window itself changes a check, so that only the student's clicks on a box count.
bool CambiandoMarca = false;

void AnadirCues(const QString &linea) { AnadirLinea(*ImpLineas3, ContImpLineas, linea); }

} // namespace

int IconoFamiliaCues(int fila)
{
    if (fila == 6)
        return 16;
    if (fila == 7)
        return 21;
    return fila;
}

void TForm3::ConectarCuestionario()
{
    ListGM->setSelectionMode(QAbstractItemView::MultiSelection);
    ListGM->setFocusPolicy(Qt::NoFocus);
    ListGM->setCursor(Qt::PointingHandCursor);
    PonerDelegado(ListGM, FilaGM, [this](QPainter *p, int i, const QRect &r, bool s) { ListGMDrawItem(p, i, r, s); });
    AlSoltarRaton(ListGM, [this](int x, int y) { ListGMMouseUp(x, y); });
    PonerDelegado(ListPeque, 20, [this](QPainter *p, int i, const QRect &r, bool s) { ListPequeDrawItem(p, i, r, s); });
    ListPeque->setCursor(Qt::PointingHandCursor);
    AlSoltarRaton(ListPeque, [this](int x, int y) { ListPequeClick(x, y); });
    ListGM2->installEventFilter(new TeclasLista(this));
    connect(ListGM2, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (CambiandoMarca)
            return;
        ListGM2ClickCheck();
        // The box's row becomes the current row, as a click on its text makes it: the forward arrow
        // asks for one.
        if (item && ListGM2->currentItem() != item)
            ListGM2->setCurrentItem(item);
    });
    connect(ListGM2, &QListWidget::itemClicked, this, &TForm3::ListGM2Click);
    connect(ListGM2, &QListWidget::currentRowChanged, this, [this] {
        if (TeclaGM2)
            ListGM2Click();
    });
}

// ---- Opening and the hint -----------------------------------------------------------------------------------

void TForm3::RellenarEnunciados()
{
    ListGM->clear();
    for (int i = 1; i <= 11; ++i)
        ListGM->addItem((*EnunciadosGM)[i].q());
}

void TForm3::SeleccionarDesdeMarcas()
{
    for (int r = 0; r < ListGM->count(); ++r)
        ListGM->item(r)->setSelected(MarcaFilaGM[r]);
}

void TForm3::AbrirCuestionario()
{
    // What another entry left on the screen goes first.
    ParaReduccion();
    BotImprimirCuesGM->hide();
    TituloCuesVisible = false;
    // 1.
    FaseActividadesGM = false;
    FaseTitulosGM = false;
    // 2. The statements with the way on and the way out.
    ReiniciarVistas(VistaFP::Cuestionario);
    // 3.
    for (int r = 0; r <= 10; ++r)
        MarcaFilaGM[r] = false;
    RellenarEnunciados();
    // 4.
    LabAyuGM->setText(Texto[163]);
    LabAyuGM->move(AnchoVentana - 30, ListGM->y() - 30);
    HeliPeque->move(AnchoVentana - 30, LabAyuGM->y() - 5);
    TimerAyu->start();
}

void TForm3::TimerAyuTimer()
{
    LabAyuGM->resize((AnchoVentana - 80) - LabAyuGM->x(), LabAyuGM->height());
    LabAyuGM->move(LabAyuGM->x() - 40, LabAyuGM->y());
    HeliPeque->move(LabAyuGM->x() - 85, HeliPeque->y());
    if (LabAyuGM->x() < 300)
        TimerAyu->stop();
}

// ---- Clicks on the statements and on the results ----------------------------------------------------------------

void TForm3::ListGMMouseUp(int x, int y)
{
    const QModelIndex i = ListGM->indexAt(QPoint(x, y));
    if (!i.isValid()) {
        SeleccionarDesdeMarcas();
        return;
    }
    const int fila = i.row();
    MarcaFilaGM[fila] = !MarcaFilaGM[fila];
    TimerAyu->stop();
    if (!FaseTitulosGM) {
        SeleccionarDesdeMarcas();
        return;
    }
    MostrarTituloCuestionario(fila + 1);
}

void TForm3::MostrarTituloCuestionario(int r)
{
    // 2.
    if (CodigoFila[r] == 0)
        return;
    TituloCuesVisible = true;
    TituloSelGM = CodigoFila[r];
    ModoPorTitulo = true;
    ModoPorLugar = false;
    PonerCodProvincia();
    // (The hint goes with the statements' view.)
    TituloDesdeCuestionario = true;
    ListTitMouseUp(0, 0);
    // The work panel comes once the result list has shrunk out of its way.
    CambiarVista(VistaFP::CuestionarioReduccion);
    // 3.
    // The small list right under the map, clear of the arrows and buttons under it on a 600-pixel screen.
    ListPeque->move(ListPeque->x(), PanelEstrellas->y() + PanelEstrellas->height() + 34);
    LabelPeque->move(LabelPeque->x(), ListPeque->y() - 26);
    TimerReduce->start();
    SeleccionarDesdeMarcas();
}

// ---- Forward and back ---------------------------------------------------------------------------------------------

void TForm3::BitFleGMdeClick()
{
    // 1.
    for (int r = 1; r <= 1100; ++r)
        CodigoFila[r] = 0;
    // 2. The eleventh statement leaves for the search by place.
    if (!FaseTitulosGM && ListGM->count() > 10 && ListGM->item(10)->isSelected()) {
        TimerAyu->stop();
        ModoCuesGM = false;
        botLug2Click();
        return;
    }
    if (!FaseActividadesGM) {
        // 3.
        if (ListGM->selectedItems().isEmpty())
            return;
        // 4.1 The report restarts.
        NumNegritas = 0;
        ContImpLineas = 0;
        AnadirCues(Texto[594]);
        NegritasImp[1] = 1;
        AnadirCues(QString());
        // 4.2 The chosen statements.
        NumEnunciadosElegidos = 0;
        for (int r = 1; r <= 10 && r <= ListGM->count(); ++r)
            if (ListGM->item(r - 1)->isSelected()) {
                AnadirCues(ListGM->item(r - 1)->text());
                EnunciadosElegidos[++NumEnunciadosElegidos] = static_cast<std::uint8_t>(r == 10 ? 0 : r);
            }
        FinEnunciadosGM = ContImpLineas;
        FaseActividadesGM = true;
        // 4.3
        LabAyuGM->move(AnchoVentana, LabAyuGM->y());
        LabAyuGM->setText(Texto[164] + QLatin1Char(' ') + Texto[165]);
        if (EsPasoDeCuestionario(vistas.Actual(VistaFP::Fuera)))
            TimerAyu->start();
        // 4.4 The activities of the chosen statements: by their first digit, then by their second.
        auto elegido = [](int d) {
            for (int k = 1; k <= NumEnunciadosElegidos; ++k)
                if (EnunciadosElegidos[k] == d)
                    return true;
            return false;
        };
        QStringList filas;
        int n = 0;
        auto anadir = [&](int a) {
            if (n >= MaxFilasActividad)
                return;
            ActividadFila[++n] = a;
            const std::string_view v = CaracteresDesde((*CuestionarioGM)[a].vista(), 3, 70);
            filas << QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
        };
        for (int a = 1; a <= NumCuestionarioGM; ++a)
            if (elegido(CodigoGM1[a]))
                anadir(a);
        for (int a = 1; a <= NumCuestionarioGM; ++a)
            if (CodigoGM2[a] != 0 && elegido(CodigoGM2[a]))
                anadir(a);
        // 4.5 The checklist in the statements' place, with both arrows.
        CambiarVista(VistaFP::CuestionarioActividades);
        const QSignalBlocker bloqueo(ListGM2);
        ListGM2->clear();
        for (const QString &f : filas) {
            auto *item = new QListWidgetItem(f);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            ListGM2->addItem(item);
        }
        ListGM2->setCurrentRow(-1);
        TeclaGM2 = ClicCasillaGM2 = false;
        return;
    }
    // 5. Step 2 to 3.
    if (ListGM2->currentRow() < 0 && ListGM2->selectedItems().isEmpty())
        return;
    TituloCuesVisible = false;
    FaseTitulosGM = true;
    LabAyuGM->move(AnchoVentana, LabAyuGM->y());
    LabAyuGM->setText(Texto[189]);
    if (EsPasoDeCuestionario(vistas.Actual(VistaFP::Fuera)))
        TimerAyu->start();
    // The activities and titles of an earlier pass through this step go.
    ContImpLineas = std::min(ContImpLineas, FinEnunciadosGM);
    BloquesCentrosGM = 0;
    AnadirCues(QString());
    AnadirCues(Texto[595]);
    NegritasImp[2] = ContImpLineas;
    AnadirCues(QString());
    int n = 0;
    for (int r = 0; r < ListGM2->count(); ++r) {
        if (ListGM2->item(r)->checkState() != Qt::Checked)
            continue;
        AnadirCues(ListGM2->item(r)->text());
        const int actividad = ActividadFila[r + 1];
        for (int t = 1; t <= NumTitulosGM && t <= 200; ++t)
            for (int c = 5; c <= 7; ++c) {
                if (DatosTitulosGM[t][c] != actividad)
                    continue;
                bool ya = false;
                for (int k = 1; k <= n && !ya; ++k)
                    ya = CodigoFila[k] == t;
                if (!ya && n < MaxListado) {
                    ++n;
                    (*Listado2)[n] = (*TitulosGM)[t].q();
                    CodigoFila[n] = t;
                }
            }
    }
    AnadirCues(QString());
    AnadirCues(Texto[190]);
    NegritasImp[3] = ContImpLineas;
    // The titles in the checklist's place; the way on ends here.
    CambiarVista(VistaFP::CuestionarioResultados);
    ListGM->clear();
    for (int k = 0; k <= n && k <= 1100; ++k)
        MarcaFilaGM[k] = false;
    for (int k = 1; k <= n; ++k) {
        ListGM->addItem((*Listado2)[k].q());
        AnadirCues((*Listado2)[k].q());
    }
}

void TForm3::BitFleGMizClick()
{
    BotImprimirCuesGM->hide();
    // 1. From a shown title back to the results.
    if (TituloCuesVisible) {
        TituloCuesVisible = false;
        ParaReduccion();
        TimerEstrellas->stop();
        TimerParpadeo->stop();
        DibujarMapaLimpio();
        VaciarReja();
        PanelCarSel->setText(QString());
        CambiarVista(VistaFP::CuestionarioResultados);
        return;
    }
    // 2. From the results back to the checklist, with its checks.
    if (FaseTitulosGM) {
        FaseTitulosGM = false;
        CambiarVista(VistaFP::CuestionarioActividades);
        return;
    }
    // 3. From the checklist back to the statements, the chosen ones selected.
    FaseActividadesGM = false;
    CambiarVista(VistaFP::Cuestionario);
    RellenarEnunciados();
    for (int r = 0; r <= 10; ++r)
        MarcaFilaGM[r] = false;
    for (int k = 1; k <= NumEnunciadosElegidos; ++k) {
        const int d = EnunciadosElegidos[k];
        MarcaFilaGM[d == 0 ? 9 : d - 1] = true;
    }
    SeleccionarDesdeMarcas();
}

// ---- The checklist --------------------------------------------------------------------------------------------

void TForm3::ListGM2KeyDown() { TeclaGM2 = true; }

void TForm3::ListGM2ClickCheck() { ClicCasillaGM2 = true; }

void TForm3::ListGM2Click()
{
    if (TeclaGM2) {
        TeclaGM2 = false;
        return;
    }
    if (ClicCasillaGM2) {
        ClicCasillaGM2 = false;
        return;
    }
    QListWidgetItem *item = ListGM2->currentItem();
    if (!item)
        return;
    CambiandoMarca = true;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    CambiandoMarca = false;
}

// ---- The shrinking result list and its small copy -------------------------------------------------------------------

void TForm3::ParaReduccion()
{
    TimerReduce->stop();
    PasoReduce = 0;
    ListGM->setGeometry(ListGM2->x(), ListGM2->y(), ListGM2->width(), ListGM2->height() + FilaGM);
}

void TForm3::TimerReduceTimer()
{
    PasoReduce += 2;
    ListGM->setGeometry(ListGM->x(), ListGM->y() + PasoReduce,
                        std::max(1, ListGM->width() - (PasoReduce + PasoReduce / 2)),
                        std::max(1, ListGM->height() - PasoReduce));
    if (ListPeque->y() >= ListGM->y())
        return;
    TimerReduce->stop();
    PasoReduce = 0;
    ListPeque->move(50, ListPeque->y());
    LabelPeque->move(70, LabelPeque->y());
    // The small copy of the results in the list's place, and the work panel that holds the title's
    // name and, once a community is clicked, its centres. A community clicked on the map while the
    // list shrank keeps its centres and caption on screen.
    const bool centros = vistas.Es(VistaFP::CuestionarioReduccionCentros);
    CambiarVista(centros ? VistaFP::CuestionarioCentros : VistaFP::CuestionarioTitulo);
    PanelCarSel->setText(QuitarBlancosDerecha((*TitulosGM)[TituloSelGM].q()));
    listSelFP->clear();
    if (!centros)
        PanelSelTit->setText(QString());
    ListPeque->clear();
    for (int r = 0; r < ListGM->count(); ++r)
        ListPeque->addItem(ListGM->item(r)->text());
    TimerParpadeo->start();
    ListGM->setGeometry(ListGM2->x(), ListGM2->y(), ListGM2->width(), ListGM2->height() + FilaGM);
}

void TForm3::ListPequeClick(int x, int y)
{
    if (!(TituloCuesVisible && FaseTitulosGM))
        return;
    const QModelIndex i = ListPeque->indexAt(QPoint(x, y));
    if (!i.isValid())
        return;
    BotImprimirCuesGM->hide();
    VaciarReja();
    const int r = i.row() + 1;
    if (CodigoFila[r] == 0)
        return;
    TituloSelGM = CodigoFila[r];
    PanelCarSel->setText(QuitarBlancosDerecha((*TitulosGM)[TituloSelGM].q()));
    PanelSelTit->setText(QString());
    listSelFP->clear();
    TimerParpadeo->start();
    TituloDesdeCuestionario = true;
    ListTitMouseUp(0, 0);
}

// ---- Drawing ------------------------------------------------------------------------------------------------

void TForm3::ListGMDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    RellenarFila(p, ListGM, r, seleccionado);
    const QListWidgetItem *i = ListGM->item(indice);
    const QString texto = i ? i->text() : QString();
    if (FaseTitulosGM) {
        IconosLista().Dibujar(*p, r.left() + 2, r.top(), 3);
        Escribir(p, r.left() + 20, r.top(), r, texto);
        return;
    }
    IconosFamilias().Dibujar(*p, r.left() + 2, r.top(), IconoFamiliaCues(indice));
    Escribir(p, r.left() + 35, r.top() + 2, r, texto);
}

void TForm3::ListPequeDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    RellenarFila(p, ListPeque, r, seleccionado);
    IconosLista().Dibujar(*p, r.left() + 2, r.top(), 3);
    const QListWidgetItem *i = ListPeque->item(indice);
    Escribir(p, r.left() + 20, r.top(), r, i ? i->text() : QString());
}

// ---- Print and leave --------------------------------------------------------------------------------------------

void TForm3::BotImprimirCuesGMClick()
{
    if (!PedirNombreAlumno(PeticionNombre::Siempre))
        return;
    (*ImpLineas3)[0] = NombreAlumno;
    NumNegritas = std::min(3 + BloquesCentrosGM, MaxNegritas);
    if (Impresora::Dialogo(this))
        ImprimirTexto(*ImpLineas3, ContImpLineas, true, 10);
}

void TForm3::BotSalirCuesClick()
{
    ModoCuesGM = false;
    NombreAlumno.clear();
    ParaReduccion();
    TimerAyu->stop();
    TimerEstrellas->stop();
    TimerParpadeo->stop();
    ReiniciarVistas(VistaFP::Fuera);
    BotImprimirCuesGM->hide();
    hide();
    // The questionnaire opens from the itineraries window, which stays behind it: back there, or to the
    // guide without it.
    QPointer<QWidget> itinerarios = itinerarios_;
    itinerarios_ = nullptr;
    const QWidget *destino = origen.Ventana(itinerarios);
    origen.Volver(itinerarios);
    if (itinerarios && destino != itinerarios)
        itinerarios->hide();
}
