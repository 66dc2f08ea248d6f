// The degree browser of the degrees window: branch list, degree grid of a branch, and the four
// trees of the grouping selector.
#include "form1.h"

#include "grados/datos_grados.h"

#include "boton_degradado.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "lectores.h"
#include "texto.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>
#include <memory>

TablaFija<std::int32_t, 1, MaxFilasLista> IndiceFila;
TablaFija<bool, 1, MaxFilasLista> FilaCabecera;
bool ArbolPorGrupos = false;
int FilaPista = -1;

namespace {

constexpr int RolIconoSeleccion = Qt::UserRole + 1;

// Branch list: item index -> icon of ImageListRamas.
constexpr int IconoRama[6] = {0, 5, 1, 4, 2, 3};

class DelegadoRamas : public QStyledItemDelegate {
public:
    DelegadoRamas(TForm1 *f) : QStyledItemDelegate(f), f_(f) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        f_->ListramasDrawItem(p, i.row(), o.rect, o.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &) const override
    {
        return QSize(o.rect.width(), 40);
    }

private:
    TForm1 *f_;
};

class DelegadoRejilla : public QStyledItemDelegate {
public:
    DelegadoRejilla(TForm1 *f) : QStyledItemDelegate(f), f_(f) {}
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        f_->listgradosDrawCell(p, i.row(), i.column(), o.rect, o.state & QStyle::State_Selected);
    }

private:
    TForm1 *f_;
};

class DelegadoArbol : public QStyledItemDelegate {
public:
    DelegadoArbol(TForm1 *f) : QStyledItemDelegate(f), f_(f) {}
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        const QTreeWidgetItem *nodo = f_->Tree->itemFromIndex(i);
        if (!nodo)
            return;
        QColor c = f_->TreeCustomDrawItem(nodo, o->state & QStyle::State_MouseOver,
                                          (o->state & QStyle::State_Selected) != 0);
        o->palette.setColor(QPalette::Text, c);
        o->palette.setColor(QPalette::HighlightedText, c);
    }

private:
    TForm1 *f_;
};

QString Recortado(const Corta<60> &c) { return c.q().trimmed(); }

} // namespace

void OrdenarNombres(TablaLineas &nombres, TablaFija<std::int32_t, 1, MaxFilasLista> &indices, int n)
{
    if (n > MaxFilasLista)
        n = MaxFilasLista;
    for (int k = 1; k <= n; ++k)
        indices[k] = k;
    auto prefijo = [&nombres](int k) {
        std::string_view v = nombres[k].vista();
        return v.substr(0, std::min<std::size_t>(v.size(), 10));
    };
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = n; j >= i + 1; --j) {
            if (prefijo(j - 1).compare(prefijo(j)) > 0) {
                std::swap(nombres[j - 1], nombres[j]);
                std::swap(indices[j - 1], indices[j]);
            }
        }
    }
}

void TForm1::ConectarNavegador()
{
    Listramas->setItemDelegate(new DelegadoRamas(this));
    listgrados->setItemDelegate(new DelegadoRejilla(this));
    Tree->setItemDelegate(new DelegadoArbol(this));
    listgrados->setMouseTracking(true);
    listgrados->viewport()->setMouseTracking(true);
    listgrados->viewport()->installEventFilter(this);
    connect(Listramas, &QListWidget::itemClicked, this, [this] { ListramasClick(); });
    connect(ComboAgru, &QComboBox::activated, this, &TForm1::ComboAgruChange);
    connect(Tree, &QTreeWidget::itemClicked, this, [this] { TreeClick(); });
}

bool TForm1::FiltrarNavegador(QObject *objeto, QEvent *evento)
{
    if (objeto != listgrados->viewport())
        return false;
    if (evento->type() == QEvent::MouseMove) {
        auto *m = static_cast<QMouseEvent *>(evento);
        listgradosMouseMove(m->position().toPoint().x(), m->position().toPoint().y());
    } else if (evento->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(evento);
        listgradosMouseUp(m->position().toPoint().x(), m->position().toPoint().y());
    }
    return false;
}

void TForm1::RellenarComboAgru()
{
    ComboAgru->clear();
    ComboAgru->setPlaceholderText(Texto[373]);
    for (int n : {375, 374, 377, 376, 372})
        ComboAgru->addItem(Texto[n]);
    ComboAgru->setCurrentIndex(-1);
}

void TForm1::BotMenuGradosClick()
{
    // 1.
    PanelSel->move(PanelSel->x(), TopPanelSel[1] + 100);
    PanelSelTit->move(PanelSelTit->x(), TopPanelSel[2] + 100);
    PanelCarSel->move(PanelCarSel->x(), TopPanelSel[3] + 100);
    RichSalidas->move(RichSalidas->x(), LabelMaster->y());
    // 2. Entered from the menu, no degree is chosen yet; from inside the browser, the degree
    // shown stays.
    if (EnNavegador())
        vistas.Mostrar(Vista::Ramas);
    else {
        VaciarPanelDetalle();
        MostrarVista(Vista::Ramas);
    }
    Labelgrados->setText(Texto[375]);
    // 3.
    RellenarComboAgru();
    // 4.
    Listramas->clear();
    for (int r = 1; r <= 5; ++r)
        Listramas->addItem(NombresRamas[r].q());
    Listramas->addItem(Texto[523]);
}

void TForm1::ListramasDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado)
{
    const QPalette &pal = Listramas->palette();
    p->fillRect(r, seleccionado ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    p->setPen(seleccionado ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    p->setFont(Listramas->font());
    QListWidgetItem *item = Listramas->item(indice);
    const QString texto = item ? item->text() : QString();
    p->drawText(QRect(r.left() + 65, r.top() + 10, r.width() - 65, r.height() - 10), Qt::AlignLeft | Qt::AlignTop,
                texto);
    if (indice >= 0 && indice < 6)
        ImageListRamas.Dibujar(*p, r.left() + 10, r.top(), IconoRama[indice]);
}

void TForm1::ListramasClick()
{
    const int b = Listramas->currentRow() + 1;
    if (b < 1 || b > 6)
        return;
    // 1.
    vistas.Mostrar(Vista::Rejilla);
    listgrados->clearContents();
    listgrados->setRowCount(1);
    for (int i = 1; i <= MaxFilasLista; ++i)
        FilaCabecera[i] = false;

    auto &col0 = *Listado2;
    auto &col1 = *ListaAux[0];
    int r = 0;
    auto entradaGrado = [&](int d) {
        if (r >= MaxFilasLista)
            return;
        ++r;
        col0[r] = NombresGrados[d].vista();
        col1[r] = VariantesGrado[d][0] >= 1 ? std::string_view("+") : std::string_view();
        IndiceFila[r] = d;
    };
    const int grados = std::min(NumGrados, MaxGrados);
    if (b == 1 || b == 3 || b == 4 || b == 6) {
        // 2. Grouped branches: each degree group with its degrees; empty groups are taken back.
        for (int g = 1; g <= NumAgrupaciones; ++g) {
            if (r >= MaxFilasLista)
                break;
            ++r;
            const int cabecera = r;
            col0[r] = Recortado(NombresAgrupaciones[g]);
            col1[r].vaciar();
            FilaCabecera[r] = true;
            IndiceFila[r] = 0;
            for (int d = 1; d <= grados; ++d)
                if (DatosGrados[d][2] == g && (b == 6 || DatosGrados[d][1] == b))
                    entradaGrado(d);
            if (r == cabecera) {
                FilaCabecera[r] = false;
                --r;
            }
        }
    } else {
        // 3. Flat branches.
        for (int d = 1; d <= grados; ++d)
            if (DatosGrados[d][1] == b)
                entradaGrado(d);
    }
    // 4.
    listgrados->setRowCount(std::max(r, 1));
    for (int i = 1; i <= r; ++i) {
        listgrados->setItem(i - 1, 0, new QTableWidgetItem(col0[i].q()));
        listgrados->setItem(i - 1, 1, new QTableWidgetItem(col1[i].q()));
    }
    listgrados->setFocus();
}

void TForm1::listgradosDrawCell(QPainter *p, int fila, int columna, const QRect &r, bool seleccionada)
{
    const QTableWidgetItem *item = listgrados->item(fila, columna);
    const QString texto = item ? item->text() : QString();
    QFont f = listgrados->font();
    const QPalette &pal = listgrados->palette();
    // The narrow column marks its own rows only: the "+" of a degree with other names in blue; a
    // heading's band goes on across it; any other row is drawn as the degree beside it.
    if (columna == 1 && !texto.trimmed().isEmpty() && !FilaCabecera[fila + 1]) {
        p->fillRect(r, ColorDesdeBGR(0x00FF0000));
        p->setPen(ColorDesdeBGR(0x00FFFFFF));
        p->setFont(f);
        p->drawText(r, Qt::AlignLeft | Qt::AlignTop, texto);
        return;
    }
    if (FilaCabecera[fila + 1]) {
        p->fillRect(r, ColorDesdeBGR(0x005E5AE7));
        p->setPen(ColorDesdeBGR(0x00FFFFFF));
        f.setBold(true);
        p->setFont(f);
        p->drawText(r, Qt::AlignLeft | Qt::AlignTop, texto);
        return;
    }
    p->fillRect(r, seleccionada ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    p->setPen(seleccionada ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    p->setFont(f);
    if (columna == 1)
        return;
    ImageList1.Dibujar(*p, r.left() + 2, r.top(), 3);
    p->drawText(QRect(r.left() + 20, r.top(), r.width() - 20, r.height()), Qt::AlignLeft | Qt::AlignTop, texto);
}

void TForm1::listgradosMouseMove(int x, int y)
{
    const QModelIndex celda = listgrados->indexAt(QPoint(x, y));
    const int fila = celda.isValid() ? celda.row() : -1;
    const int d = fila >= 0 ? IndiceFila[fila + 1] : 0;
    if (fila < 0 || FilaCabecera[fila + 1] || d < 1 || d > MaxGrados || VariantesGrado[d][0] < 1) {
        // Cancelled: no hint is shown until the pointer is over a degree with other names.
        QToolTip::hideText();
        PonerAyuda(listgrados, QString());
        return;
    }
    QString pista = QStringLiteral("    ") + Texto[538] + QStringLiteral("\r\n");
    const int n = std::min<int>(VariantesGrado[d][0], 15);
    for (int k = 1; k <= n; ++k)
        pista += QStringLiteral("-") + QuitarBlancosDerecha(NombresLocalesGrado[VariantesGrado[d][k]].q()) +
                 QStringLiteral("\r\n");
    PonerAyuda(listgrados, pista);
    if (fila != FilaPista) {
        QToolTip::hideText();
        FilaPista = fila;
    }
}

void TForm1::listgradosMouseUp(int x, int y)
{
    const QModelIndex celda = listgrados->indexAt(QPoint(x, y));
    if (!celda.isValid())
        return;
    SeleccionarGrado(IndiceFila[celda.row() + 1]);
}

void TForm1::SeleccionarGrado(int grado)
{
    GradoSel = grado;
    GradoDesdeRejilla = false;
    MostrarGrado(grado);
}

void TForm1::MostrarGrado(int grado)
{
    detalle.Mostrar(Detalle::Grado);
    PanelSelTit->setText(Recortado(NombresGrados[grado]));
    BotUniClick();
}

void TForm1::ComboAgruChange(int indice)
{
    if (indice >= 1 && indice <= 4)
        vistas.Mostrar(Vista::Arbol);
    switch (indice) {
    case 0: BotMenuGradosClick(); break;
    case 1: ArbolAgrupaciones(); break;
    case 2: ArbolActividades(); break;
    case 3: ArbolItinerarios(); break;
    case 4: ArbolAlfabetico(); break;
    default: break;
    }
}

QTreeWidgetItem *TForm1::NuevoNodo(QTreeWidgetItem *padre, const QString &texto, int icono, int grado,
                                   int &contador)
{
    auto *nodo = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(Tree);
    nodo->setText(0, texto);
    nodo->setIcon(0, QIcon(QPixmap::fromImage(ImageList1.Imagen(icono))));
    nodo->setData(0, Qt::UserRole, icono);
    ++contador;
    IndiceFila[contador] = grado;
    return nodo;
}

void TForm1::ArbolAgrupaciones()
{
    Labelgrados->setText(Texto[374]);
    Tree->clear();
    ArbolPorGrupos = true;
    int i = 0;
    bool mostrado[101] = {};
    const int grados = std::min(NumGrados, MaxGrados);
    for (int d = 1; d <= grados; ++d) {
        const int g = DatosGrados[d][2];
        if (g >= 1 && g <= 100) {
            if (mostrado[g])
                continue;
            mostrado[g] = true;
            const QString nombre = Recortado(NombresAgrupaciones[g]);
            QTreeWidgetItem *cabecera = NuevoNodo(nullptr, nombre, 4, 0, i);
            int j = 0;
            for (int e = d; e <= grados; ++e) {
                if (DatosGrados[e][2] == g) {
                    NuevoNodo(cabecera, Recortado(NombresGrados[e]), 1, e, i);
                    ++j;
                }
            }
            cabecera->setText(0, nombre + QStringLiteral(" (") + QString::number(j) + QStringLiteral(")"));
        } else if (g == 0) {
            NuevoNodo(nullptr, Recortado(NombresGrados[d]), 1, d, i);
        }
    }
}

void TForm1::ArbolActividades()
{
    Labelgrados->setText(Texto[377]);
    Tree->clear();
    ArbolPorGrupos = false;
    int i = 0;
    const int grados = std::min(NumGrados, MaxGrados);
    const int actividades = std::min(NumActividades, MaxActividades);
    const int profesiones = std::min(NumProfesiones, MaxProfesiones);
    for (int a = 1; a <= actividades; ++a) {
        if (a == 23 || a == 24)
            continue;
        QTreeWidgetItem *cabecera = NuevoNodo(nullptr, Recortado(ListaActividades[a]), 4, 0, i);
        bool delaActividad[MaxProfesiones + 1] = {};
        for (int p = 1; p <= profesiones; ++p)
            delaActividad[p] = CodigoProfesion1[p].vista() == CodigosActividades[a].vista() ||
                               CodigoProfesion2[p].vista() == CodigosActividades[a].vista();
        for (int d = 1; d <= grados; ++d) {
            bool pertenece = false;
            for (int c = 5; c <= 8; ++c) {
                const int p = DatosGrados[d][c];
                if (p >= 1 && p <= profesiones && delaActividad[p])
                    pertenece = true;
            }
            if (pertenece)
                NuevoNodo(cabecera, Recortado(NombresGrados[d]), 1, d, i);
        }
    }
}

void TForm1::ArbolItinerarios()
{
    Labelgrados->setText(Texto[376]);
    Tree->clear();
    ArbolPorGrupos = false;
    int i = 0;
    const int grados = std::min(NumGrados, MaxGrados);
    QTreeWidgetItem *cabecera = nullptr;
    for (int k = 1; k <= NumItinerarios; ++k) {
        if (k != 12)
            cabecera = NuevoNodo(nullptr, Recortado(NombresItinerarios[k]), 4, 0, i);
        for (int c : {3, 4})
            for (int d = 1; d <= grados; ++d)
                if (DatosGrados[d][c] == k)
                    NuevoNodo(cabecera, Recortado(NombresGrados[d]), 1, d, i);
    }
}

void TForm1::ArbolAlfabetico()
{
    Labelgrados->setText(Texto[372]);
    Tree->clear();
    ArbolPorGrupos = false;
    const int grados = std::min(NumGrados, MaxGrados);
    auto nombres = std::make_unique<TablaLineas>();
    for (int k = 1; k <= grados; ++k) {
        (*nombres)[k] = NombresGrados[k];
        IndiceFila[k] = k;
    }
    if (IdiomaNoCas)
        OrdenarNombres(*nombres, IndiceFila, grados);
    int i = 0;
    for (int k = 1; k <= grados; ++k)
        NuevoNodo(nullptr, Recortado((*nombres)[k]), 1, IndiceFila[k], i);
}

int TForm1::IndiceAbsoluto(const QTreeWidgetItem *nodo) const
{
    int indice = 0;
    std::function<bool(QTreeWidgetItem *)> recorrer = [&](QTreeWidgetItem *n) {
        if (n == nodo)
            return true;
        ++indice;
        for (int c = 0; c < n->childCount(); ++c)
            if (recorrer(n->child(c)))
                return true;
        return false;
    };
    for (int t = 0; t < Tree->topLevelItemCount(); ++t)
        if (recorrer(Tree->topLevelItem(t)))
            return indice;
    return -1;
}

void TForm1::TreeClick()
{
    QTreeWidgetItem *nodo = Tree->currentItem();
    if (!nodo)
        return;
    // 1. The icon shown while the node is selected.
    const bool nivel1 = nodo->parent() && !nodo->parent()->parent();
    const bool superior = !nodo->parent();
    int iconoSel = -1;
    if (ArbolPorGrupos) {
        if (nivel1 || (superior && nodo->childCount() == 0))
            iconoSel = 2;
    } else if (nivel1) {
        iconoSel = 2;
    } else if (superior) {
        iconoSel = 0;
    }
    if (iconoSel >= 0) {
        QIcon icono(QPixmap::fromImage(ImageList1.Imagen(nodo->data(0, Qt::UserRole).toInt())));
        icono.addPixmap(QPixmap::fromImage(ImageList1.Imagen(iconoSel)), QIcon::Selected);
        nodo->setIcon(0, icono);
        nodo->setData(0, RolIconoSeleccion, iconoSel);
    }
    // 2.
    GradoDesdeRejilla = false;
    vistas.Mostrar(Vista::Arbol);
    // 3.
    const int d = IndiceFila[IndiceAbsoluto(nodo) + 1];
    if (d == 0) {
        ListSel->clear();
        RichSalidas->clear();
        GridNotas->clearContents();
        GridNotas->setRowCount(1);
        OcultarMapaEstrellas();
        PanelSelTit->setText(QString());
        return;
    }
    SeleccionarGrado(d);
}

QColor TForm1::TreeCustomDrawItem(const QTreeWidgetItem *nodo, bool encima, bool foco) const
{
    if (!nodo->parent() && nodo->childCount() > 0)
        return ColorDesdeBGR(0x00FF0000);
    if (foco)
        return ColorDesdeBGR(0x00FFFFFF);
    return encima ? ColorDesdeBGR(0x000000FF) : ColorDesdeBGR(0x00800000);
}
