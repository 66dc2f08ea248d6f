// The per-view control table: what a view shows, and the way back.
#include "comun/vistas.h"
#include "comun/estilo.h"
#include "datos.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

enum class V { Inicio, Lista, Ficha, Mapa };

struct Ventana
{
    QWidget marco;
    QLabel* titulo = new QLabel(&marco);  // no view names it: always left alone
    QLabel* menu = new QLabel(&marco);
    QLabel* lista = new QLabel(&marco);
    QLabel* atras = new QLabel(&marco);   // in two views
    QLabel* ficha = new QLabel(&marco);
    QLabel* mapa = new QLabel(&marco);
    Vistas<V> vistas;
    Ventana()
    {
        vistas.Definir(V::Inicio, {menu});
        vistas.Definir(V::Lista, {lista, atras});
        vistas.Definir(V::Ficha, {ficha, atras});
        vistas.Definir(V::Mapa, {mapa, atras});
    }
    std::vector<QWidget*> Visibles() const
    {
        std::vector<QWidget*> r;
        for (QWidget* w : {static_cast<QWidget*>(menu), static_cast<QWidget*>(lista), static_cast<QWidget*>(atras),
                           static_cast<QWidget*>(ficha), static_cast<QWidget*>(mapa)})
            if (!w->isHidden()) r.push_back(w);
        return r;
    }
};

}  // namespace

TEST(Vistas, MostrarDejaVisiblesSoloLosControlesDeLaVista)
{
    Ventana v;
    // Every control starts visible, as a window's designer layout leaves them.
    const struct { V vista; std::vector<QWidget*> esperados; } casos[] = {
        {V::Lista, {v.lista, v.atras}},
        {V::Inicio, {v.menu}},
        {V::Ficha, {v.atras, v.ficha}},
        {V::Mapa, {v.atras, v.mapa}},
        {V::Ficha, {v.atras, v.ficha}},
    };
    for (const auto& c : casos) {
        v.vistas.Mostrar(c.vista);
        EXPECT_EQ(v.Visibles(), c.esperados) << int(c.vista);
        EXPECT_TRUE(v.vistas.Es(c.vista));
        EXPECT_TRUE(v.vistas.Ajenos().empty());
    }
    EXPECT_FALSE(v.titulo->isHidden()) << "a control no view names is left alone";
}

TEST(Vistas, VolverRecorreElCaminoConSaltos)
{
    Ventana v;
    EXPECT_FALSE(v.vistas.Volver()) << "nothing to go back to before any view";
    v.vistas.Reiniciar(V::Inicio);
    v.vistas.Entrar(V::Mapa);
    v.vistas.Entrar(V::Lista);
    v.vistas.Entrar(V::Lista);  // the same view again remembers nothing
    v.vistas.Entrar(V::Ficha);  // a jump from the listing
    EXPECT_EQ(v.vistas.Profundidad(), 3);
    EXPECT_EQ(v.vistas.Anterior(), V::Lista);
    for (V esperada : {V::Lista, V::Mapa, V::Inicio}) {
        ASSERT_TRUE(v.vistas.Volver());
        EXPECT_EQ(v.vistas.Actual(), esperada);
        EXPECT_TRUE(v.vistas.Ajenos().empty());
    }
    EXPECT_FALSE(v.vistas.Volver());
    EXPECT_EQ(v.vistas.Actual(), V::Inicio);

    v.vistas.Entrar(V::Ficha);
    v.vistas.Reiniciar(V::Mapa);
    EXPECT_EQ(v.vistas.Profundidad(), 0) << "starting afresh forgets the way";
}

TEST(Vistas, AjenosSenalaUnControlMostradoAMano)
{
    Ventana v;
    v.vistas.Mostrar(V::Inicio);
    v.mapa->show();
    ASSERT_EQ(v.vistas.Ajenos().size(), 1u);
    EXPECT_EQ(v.vistas.Ajenos().front(), v.mapa);
    delete v.mapa;  // a deleted control is skipped, never touched
    v.mapa = nullptr;
    v.vistas.Mostrar(V::Mapa);
    EXPECT_TRUE(v.vistas.Ajenos().empty());
    EXPECT_FALSE(v.atras->isHidden());
}

// On a low screen, a view reached by a back step or by starting afresh shows the window's top; a step
// on keeps the scroll (the window brings into view what it opens).
TEST(Vistas, VolverYReiniciarMuestranLaParteDeArriba)
{
    const int alto = AltoPantalla;
    AltoPantalla = 600;
    Ventana v;
    EstiloVentana(&v.marco);
    v.marco.resize(1024, 570);
    v.marco.show();
    v.vistas.Reiniciar(V::Inicio);
    const struct {
        const char* nombre;
        std::function<void()> paso;
        QPoint despues;
    } casos[] = {
        {"a step on", [&] { v.vistas.Entrar(V::Lista); }, QPoint(0, 150)},
        {"a step back", [&] { v.vistas.Volver(); }, QPoint(0, 0)},
        {"starting afresh", [&] { v.vistas.Reiniciar(V::Mapa); }, QPoint(0, 0)},
    };
    for (const auto& c : casos) {
        MostrarZona(&v.marco, QRect(0, 570, 10, 150));
        ASSERT_EQ(DesplazamientoVentana(&v.marco), QPoint(0, 150));
        c.paso();
        EXPECT_EQ(DesplazamientoVentana(&v.marco), c.despues) << c.nombre;
    }
    AltoPantalla = alto;
}
