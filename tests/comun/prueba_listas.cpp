// What every list and every scrolling window shares: a list emptied and filled again opens at its top,
// the owner-drawn rows of the FP windows never bring a sideways bar of their own, and a scrolling
// window opened from a door or the guide starts at its top.
#include "pantalla_pequena.h"
#include "comun/estilo.h"
#include "datos.h"
#include "fp/ventana_fp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>

#include <functional>

namespace {

void Llenar(QListWidget *l, int n, const QString &prefijo)
{
    for (int i = 1; i <= n; ++i)
        l->addItem(prefijo + QString::number(i));
}

// The rows the list shows now (laid out as it would be on the screen).
bool FilaALaVista(QListWidget *l, int fila)
{
    QApplication::processEvents();
    return l->viewport()->rect().intersects(l->visualItemRect(l->item(fila)));
}

// A window with one list and one grid, restyled as every window's creation handler does.
struct VentanaConLista {
    QWidget ventana;
    QListWidget *lista = new QListWidget(&ventana);
    QTableWidget *rejilla = new QTableWidget(&ventana);
    VentanaConLista()
    {
        ventana.resize(400, 300);
        lista->setGeometry(0, 0, 200, 120);
        rejilla->setGeometry(200, 0, 200, 120);
        rejilla->setColumnCount(1);
        RestilarPorClase(&ventana, EstiloPorClase{});
        ventana.show();
    }
};

} // namespace

TEST(ListaRellenada, SeAbreArribaComoSeaQueSeVaciara)
{
    const struct {
        const char *como;
        std::function<void(QListWidget *)> vaciar;
    } casos[] = {
        {"clear", [](QListWidget *l) { l->clear(); }},
        {"row by row", [](QListWidget *l) { while (l->count() > 0) delete l->takeItem(l->count() - 1); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.como);
        VentanaConLista v;
        Llenar(v.lista, 60, QStringLiteral("Antes "));
        v.lista->scrollToBottom();
        ASSERT_FALSE(FilaALaVista(v.lista, 0));
        // Emptied and filled in one go, as a handler does it: the new first row shows.
        c.vaciar(v.lista);
        Llenar(v.lista, 60, QStringLiteral("Despues "));
        EXPECT_TRUE(FilaALaVista(v.lista, 0));
        EXPECT_EQ(v.lista->verticalScrollBar()->value(), 0);
    }
}

TEST(ListaRellenada, UnaFilaElegidaAdrede)
{
    VentanaConLista v;
    Llenar(v.lista, 60, QStringLiteral("Antes "));
    v.lista->scrollToBottom();
    v.lista->clear();
    Llenar(v.lista, 60, QStringLiteral("Despues "));
    v.lista->setCurrentRow(45);
    EXPECT_TRUE(FilaALaVista(v.lista, 45)) << "a row made current scrolls into view";
    // A list that only grows keeps its place.
    v.lista->scrollToBottom();
    const int abajo = v.lista->verticalScrollBar()->value();
    ASSERT_GT(abajo, 0);
    Llenar(v.lista, 5, QStringLiteral("Mas "));
    QApplication::processEvents();
    EXPECT_EQ(v.lista->verticalScrollBar()->value(), abajo);
}

TEST(ListaRellenada, RejillaYListaHechaDespues)
{
    VentanaConLista v;
    v.rejilla->setRowCount(60);
    QApplication::processEvents();
    v.rejilla->scrollToBottom();
    ASSERT_GT(v.rejilla->verticalScrollBar()->value(), 0);
    v.rejilla->setRowCount(0);
    v.rejilla->setRowCount(60);
    QApplication::processEvents();
    EXPECT_EQ(v.rejilla->verticalScrollBar()->value(), 0) << "grid";

    // A list made after the window was restyled gets it from the application style as it shows.
    PrepararAplicacion();
    auto *tarde = new QListWidget(&v.ventana);
    tarde->setGeometry(0, 150, 200, 120);
    tarde->show();
    Llenar(tarde, 60, QStringLiteral("Antes "));
    tarde->scrollToBottom();
    ASSERT_FALSE(FilaALaVista(tarde, 0));
    tarde->clear();
    Llenar(tarde, 60, QStringLiteral("Despues "));
    EXPECT_TRUE(FilaALaVista(tarde, 0)) << "list made later";
}

TEST(FilasDibujadas, SinBarraHorizontalBajoLaVertical)
{
    QWidget ventana;
    ventana.resize(300, 200);
    auto *l = new QListWidget(&ventana);
    l->setGeometry(0, 0, 200, 100);
    QList<int> anchos;
    PonerDelegado(l, 18, [&](QPainter *, int, const QRect &r, bool) { anchos << r.width(); });
    Llenar(l, 20, QStringLiteral("Fila "));
    ventana.show();
    QApplication::processEvents();
    l->viewport()->grab();
    EXPECT_TRUE(l->verticalScrollBar()->isVisible());
    EXPECT_FALSE(l->horizontalScrollBar()->isVisible()) << "nothing is wider than the list";
    EXPECT_TRUE(l->rect().contains(l->visualItemRect(l->item(4)).bottomLeft()));
    ASSERT_FALSE(anchos.isEmpty());
    for (int a : anchos)
        EXPECT_EQ(a, l->viewport()->width()) << "each row is drawn across the list";

    // A scroll width wider than the list does bring the bar.
    l->setProperty("anchoScroll", 400);
    l->doItemsLayout();
    QApplication::processEvents();
    EXPECT_TRUE(l->horizontalScrollBar()->isVisible());
}

namespace {
QScrollBar *BarraDe(QWidget *ventana, Qt::Orientation o) { return pantalla_pequena::BarraVentana(ventana, o); }
} // namespace

TEST(EstiloCasa, VentanaAbiertaDesdeUnaEntradaEmpiezaArriba)
{
    const int alto = AltoPantalla;
    AltoPantalla = 600;
    QWidget v;
    auto *arriba = new QLabel(QStringLiteral("arriba"), &v);
    arriba->move(900, 10);
    EstiloVentana(&v);
    v.resize(800, 500);
    v.show();
    QScrollBar *vertical = BarraDe(&v, Qt::Vertical), *horizontal = BarraDe(&v, Qt::Horizontal);
    ASSERT_TRUE(vertical && horizontal);
    vertical->setValue(120);
    horizontal->setValue(100);
    auto enVentana = [&] { return arriba->mapTo(&v, QPoint(0, 0)); };
    ASSERT_EQ(enVentana(), QPoint(800, -110));
    // Back from a window it opened: where it was.
    v.hide();
    v.show();
    EXPECT_EQ(enVentana(), QPoint(800, -110));
    // Opened again from a door or the guide: at its top.
    v.hide();
    MostrarAlPrincipio(&v);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(enVentana(), QPoint(900, 10));
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(horizontal->value(), 0);
    // The bars still work from there.
    vertical->setValue(50);
    EXPECT_EQ(enVentana(), QPoint(900, -40));
    EXPECT_EQ(arriba->pos(), QPoint(900, 10)) << "its client-area place never changed";
    AltoPantalla = alto;

    // A window that does not scroll is only shown.
    QWidget fija;
    AltoPantalla = 768;
    EstiloVentana(&fija);
    MostrarAlPrincipio(&fija);
    EXPECT_TRUE(fija.isVisible());
    AltoPantalla = alto;
}
