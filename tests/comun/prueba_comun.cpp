// House style, drawing helpers and the shared dialog with its exit question and name prompts.
#include "boton_degradado.h"
#include "comun/aplicacion.h"
#include "comun/dibujo.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos.h"
#include "imagen.h"
#include "lienzo.h"
#include "pantalla_pequena.h"
#include "soporte.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <memory>

TEST(Dibujo, DegradadoLineaALinea)
{
    Lienzo l(QSize(8, 12), Qt::black);
    const QColor inicio(255, 255, 255), fin(0x61, 0xB0, 0xF1);
    Degradado(l, QRect(2, 1, 4, 10), inicio, fin);
    for (int y = 1; y < 11; ++y) {
        const int i = y - 1;
        auto canal = [&](int a, int b) { return int(a + std::nearbyint(double(i) * (b - a) / 10)); };
        const QColor esperado(canal(255, 0x61), canal(255, 0xB0), canal(255, 0xF1));
        EXPECT_EQ(l.ColorPixel(2, y), esperado) << "line " << y;
        EXPECT_EQ(l.ColorPixel(5, y), esperado) << "line " << y;
        EXPECT_EQ(l.ColorPixel(6, y), QColor(Qt::black)) << "right edge excluded";
    }
    EXPECT_EQ(l.ColorPixel(2, 0), QColor(Qt::black));
    EXPECT_EQ(l.ColorPixel(2, 11), QColor(Qt::black)) << "bottom edge excluded";
    EXPECT_EQ(l.ColorPixel(3, 1), inicio);

    // Same colours through a painter.
    QImage img(8, 12, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        Degradado(p, QRect(2, 1, 4, 10), inicio, fin);
    }
    for (int y = 0; y < 12; ++y)
        EXPECT_EQ(img.pixelColor(3, y), l.ColorPixel(3, y)) << "line " << y;
}

TEST(Dibujo, MosaicoCubreYRecorta)
{
    QImage tesela(10, 6, QImage::Format_RGB32);
    tesela.fill(Qt::blue);
    tesela.setPixelColor(0, 0, Qt::red);  // marks the corner of each copy
    Imagen control;
    control.resize(25, 13);
    PintarMosaico(&control, tesela);
    const Lienzo &l = control.Canvas();
    ASSERT_EQ(l.Tam(), QSize(25, 13));
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 25; ++x) {
            const bool esquina = x % 10 == 0 && y % 6 == 0;
            EXPECT_EQ(l.ColorPixel(x, y), esquina ? QColor(Qt::red) : QColor(Qt::blue)) << x << "," << y;
        }
}

// An icon made from a picture file only when first drawn answers as the icon read at once: sizes,
// pixmaps in every mode and state, painting and a button showing it. A file that cannot be read gives
// no icon.
TEST(Dibujo, IconoDiferidoComoElLeidoAlMomento)
{
    CarpetaTemporal dir;
    auto guardar = [&](const QString &nombre, QSize tam) {
        QImage img(tam, QImage::Format_ARGB32);
        for (int y = 0; y < tam.height(); ++y)
            for (int x = 0; x < tam.width(); ++x)
                img.setPixel(x, y, qRgba(x * 7 % 256, y * 11 % 256, (x + y) * 3 % 256, (x * y) % 256));
        const QString ruta = dir.ruta(nombre);
        EXPECT_TRUE(img.save(ruta, "PNG")) << nombre.toStdString();
        return ruta;
    };
    const QString rutas[] = {guardar(QStringLiteral("cuadrado.png"), QSize(36, 36)),
                             guardar(QStringLiteral("ancho.png"), QSize(54, 46))};
    const QSize tams[] = {{16, 16}, {36, 36}, {64, 64}, {20, 40}, {54, 46}, {0, 0}};
    for (const QString &ruta : rutas) {
        const std::string nombre = ruta.toStdString();
        const QIcon diferido = IconoDiferido(ruta), leido(ruta);
        ASSERT_FALSE(diferido.isNull()) << nombre;
        for (QSize t : tams)
            for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                for (QIcon::State estado : {QIcon::Off, QIcon::On}) {
                    const auto caso = nombre + " " + std::to_string(t.width()) + "x" + std::to_string(t.height()) +
                                      " mode " + std::to_string(modo) + " state " + std::to_string(estado);
                    EXPECT_EQ(diferido.actualSize(t, modo, estado), leido.actualSize(t, modo, estado)) << caso;
                    EXPECT_EQ(diferido.pixmap(t, modo, estado).toImage(), leido.pixmap(t, modo, estado).toImage())
                        << caso;
                }
        EXPECT_EQ(diferido.availableSizes(), leido.availableSizes()) << nombre;
        auto pintado = [](const QIcon &icono) {
            QImage img(70, 50, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::white);
            QPainter p(&img);
            icono.paint(&p, QRect(3, 2, 60, 40));
            icono.paint(&p, QRect(0, 0, 20, 20), Qt::AlignRight, QIcon::Disabled);
            return img;
        };
        EXPECT_EQ(pintado(diferido), pintado(leido)) << nombre;
        auto boton = [](const QIcon &icono) {
            QPushButton b(QStringLiteral("Botón"));
            b.resize(120, 40);
            b.setIconSize(QSize(30, 30));
            b.setIcon(icono);
            return b.grab().toImage();
        };
        EXPECT_EQ(boton(diferido), boton(leido)) << nombre;
    }
    EXPECT_TRUE(IconoDiferido(dir.ruta(QStringLiteral("no_existe.png"))).isNull());
    EXPECT_TRUE(IconoDiferido(dir.escribir(QStringLiteral("roto.png"), "no es un PNG")).isNull());
}

TEST(EstiloCasa, VentanaFijaOCentradaODesplazable)
{
    const int alto = AltoPantalla;
    struct Caso {
        int altoPantalla;
        bool desplazable;
    } casos[] = {{768, false}, {700, false}, {699, true}, {600, true}};
    for (const auto &c : casos) {
        AltoPantalla = c.altoPantalla;
        QWidget v;
        auto *abajo = new QLabel(QStringLiteral("abajo"), &v);
        abajo->move(10, 740);
        EstiloVentana(&v);
        EXPECT_EQ(VentanaDesplazable(&v), c.desplazable) << c.altoPantalla;
        if (!c.desplazable) {
            EXPECT_EQ(v.size(), QSize(1024, 768));
            EXPECT_EQ(v.minimumSize(), v.maximumSize()) << "fixed border";
            continue;
        }
        EXPECT_NE(v.minimumSize(), v.maximumSize()) << "sizeable border";
        EXPECT_EQ(v.maximumSize(), QSize(1024, 768));
        v.resize(800, 500);
        v.show();
        QScrollBar *vertical = nullptr, *horizontal = nullptr;
        for (auto *b : v.findChildren<QScrollBar *>(QString(), Qt::FindDirectChildrenOnly))
            (b->orientation() == Qt::Vertical ? vertical : horizontal) = b;
        ASSERT_TRUE(vertical && horizontal);
        EXPECT_TRUE(vertical->isVisible());
        EXPECT_TRUE(horizontal->isVisible());
        EXPECT_EQ(vertical->maximum(), 768 - (500 - horizontal->height()));
        // The bars move the client area as one: the control keeps its place in it.
        auto enVentana = [&] { return abajo->mapTo(&v, QPoint(0, 0)); };
        vertical->setValue(100);
        EXPECT_EQ(abajo->pos(), QPoint(10, 740)) << "a control's place does not depend on the scroll";
        EXPECT_EQ(enVentana().y(), 640) << "the client area moves with the bar";
        EXPECT_EQ(DesplazamientoVentana(&v), QPoint(0, 100));
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(enVentana().y(), 632) << "one click on the arrow moves 8 pixels";
        {
            // A wheel turn that no control used reaches the window and scrolls it down.
            const QPoint dentro(50, 50);
            QWheelEvent rueda(dentro, v.mapToGlobal(dentro), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&v, &rueda);
            EXPECT_GT(vertical->value(), 108);
            EXPECT_EQ(enVentana().y(), 740 - vertical->value());
        }
        vertical->setValue(100);
        EXPECT_EQ(vertical->geometry().right(), v.width() - 1) << "the bar stays at the edge";
        v.resize(1024, 768);
        EXPECT_EQ(enVentana().y(), 740) << "a window that shows everything is back at the top";
        EXPECT_FALSE(vertical->isVisible());
    }
    AltoPantalla = alto;
}

namespace {
// A window as the house style makes it on a screen 600 pixels high, 1024 x 570 as under a title bar,
// with a control at the top, one at the bottom and the right edge of its client area.
struct VentanaBaja {
    QWidget v;
    QLabel *arriba, *abajo;
    explicit VentanaBaja(bool mostrar = true)
    {
        AltoPantalla = 600;
        arriba = new QLabel(QStringLiteral("arriba"), &v);
        arriba->setGeometry(40, 10, 100, 20);
        abajo = new QLabel(QStringLiteral("abajo"), &v);
        abajo->setGeometry(40, 700, 100, 40);
        EstiloVentana(&v);
        v.resize(1024, 570);
        if (mostrar)
            v.show();
    }
    QScrollBar *Barra(Qt::Orientation o) { return pantalla_pequena::BarraVentana(&v, o); }
};
} // namespace

// The client area leaves room for the vertical bar: a window as wide as the screen needs no
// horizontal bar, and the client area ends at the bar.
TEST(EstiloCasa, VentanaTanAnchaComoLaPantallaSinBarraHorizontal)
{
    const int alto = AltoPantalla;
    {
        VentanaBaja b;
        QScrollBar *vertical = b.Barra(Qt::Vertical), *horizontal = b.Barra(Qt::Horizontal);
        ASSERT_TRUE(vertical && horizontal);
        EXPECT_TRUE(vertical->isVisible());
        EXPECT_FALSE(horizontal->isVisible()) << "no horizontal bar at the full width of 1024";
        EXPECT_EQ(AnchoJuntoABarra(&b.v), 1024 - vertical->width());
        EXPECT_EQ(AreaCliente(&b.v)->width(), AnchoJuntoABarra(&b.v));
        EXPECT_EQ(vertical->x(), AnchoJuntoABarra(&b.v)) << "the bar stands right of the client area";
        EXPECT_EQ(vertical->maximum(), 768 - 570);
        // Narrower than the client area, the horizontal bar appears.
        b.v.resize(900, 570);
        EXPECT_TRUE(horizontal->isVisible());
        EXPECT_EQ(horizontal->maximum(), AnchoJuntoABarra(&b.v) - (900 - vertical->width()));
    }
    AltoPantalla = 768;
    QWidget fija;
    EstiloVentana(&fija);
    EXPECT_EQ(AnchoJuntoABarra(&fija), 1024);
    EXPECT_EQ(AreaCliente(&fija), &fija);
    AltoPantalla = alto;
}

// Whatever the scroll, what code sets and reads is a client-area place: controls made before the
// house style, made later with the window as their parent, moved while the window is scrolled, and
// on a hidden window.
TEST(EstiloCasa, LugarEnElAreaClienteSinImportarElDesplazamiento)
{
    const int alto = AltoPantalla;
    struct Caso {
        const char *nombre;
        bool mostrada;
        QPoint desplazamiento;
    } casos[] = {{"shown, at the top", true, {0, 0}},
                 {"shown, at the bottom", true, {0, 198}},
                 {"hidden, at the bottom", false, {0, 198}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        VentanaBaja b(c.mostrada);
        // Scrolled as far down as a zone at the bottom takes it, also while the window is hidden.
        if (c.desplazamiento.y() > 0)
            MostrarZona(&b.v, QRect(0, AltoVentana - 1, 1, 1));
        EXPECT_EQ(DesplazamientoVentana(&b.v), c.desplazamiento);
        // A panel that unrolls to a fixed top, moved while the window is scrolled.
        b.abajo->move(40, 300);
        EXPECT_EQ(b.abajo->mapTo(AreaCliente(&b.v), QPoint(0, 0)), QPoint(40, 300));
        EXPECT_EQ(b.abajo->mapTo(&b.v, QPoint(0, 0)), QPoint(40, 300) - c.desplazamiento);
        EXPECT_EQ(b.arriba->mapTo(&b.v, QPoint(0, 0)), QPoint(40, 10) - c.desplazamiento);
        // A control made now with the window as its parent joins the client area before it shows.
        auto *nuevo = new QLabel(QStringLiteral("nuevo"), &b.v);
        nuevo->move(200, 250);
        nuevo->show();
        QApplication::processEvents();
        EXPECT_EQ(nuevo->parentWidget(), AreaCliente(&b.v));
        EXPECT_EQ(nuevo->pos(), QPoint(200, 250));
        EXPECT_EQ(nuevo->mapTo(&b.v, QPoint(0, 0)), QPoint(200, 250) - c.desplazamiento);
        EXPECT_EQ(nuevo->isVisible(), c.mostrada);
        EXPECT_FALSE(nuevo->isHidden());
        // One made hidden stays hidden there.
        auto *oculto = new QLabel(&b.v);
        oculto->hide();
        QApplication::processEvents();
        EXPECT_EQ(oculto->parentWidget(), AreaCliente(&b.v));
        EXPECT_TRUE(oculto->isHidden());
        // One made and lowered under the others (a background) stays under them.
        auto *fondo = new QLabel(&b.v);
        fondo->setGeometry(0, 0, 200, 200);
        fondo->lower();
        QApplication::processEvents();
        fondo->show();
        ASSERT_EQ(fondo->parentWidget(), AreaCliente(&b.v));
        EXPECT_EQ(AreaCliente(&b.v)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).first(), fondo);
        EXPECT_EQ(AreaCliente(&b.v)->childAt(45, 15), b.arriba) << "the others stay above it";
    }
    AltoPantalla = alto;
}

// What a click opens is scrolled into view, moving as little as brings it in; a zone taller than the
// view shows its top; the window's top is where a new entry starts.
TEST(EstiloCasa, MostrarZonaTraeLoAbiertoALaVista)
{
    const int alto = AltoPantalla;
    VentanaBaja b;
    QScrollBar *vertical = b.Barra(Qt::Vertical);
    ASSERT_TRUE(vertical);
    const struct {
        const char *nombre;
        int antes;
        QRect zona;
        int despues;
    } casos[] = {
        {"already in view", 50, QRect(40, 100, 100, 100), 50},
        {"below: its bottom at the view's bottom", 0, QRect(40, 600, 100, 100), 700 - 570},
        {"above: its top at the view's top", 198, QRect(40, 30, 100, 100), 30},
        {"taller than the view: its top", 0, QRect(40, 100, 100, 600), 100},
        {"as far as the bar goes", 0, QRect(40, 740, 100, 28), 198},
    };
    for (const auto &c : casos) {
        vertical->setValue(c.antes);
        MostrarZona(&b.v, c.zona);
        EXPECT_EQ(vertical->value(), c.despues) << c.nombre;
    }
    // A control: at the height it unrolls to.
    vertical->setValue(0);
    b.abajo->resize(100, 0);
    MostrarControl(b.abajo, 60);
    EXPECT_EQ(vertical->value(), 760 - 570);
    VentanaAlPrincipio(&b.v);
    EXPECT_EQ(DesplazamientoVentana(&b.v), QPoint(0, 0));
    AltoPantalla = alto;
}

TEST(EstiloCasa, RestilarPorClase)
{
    PonerColoresTema();
    NombreFuente = QStringLiteral("Arial");
    QWidget v;
    auto *etiqueta = new QLabel(&v);
    auto *boton = new QPushButton(&v);
    auto *lista = new QListWidget(&v);
    auto *rejilla = new QTableWidget(&v);
    auto *panel = new QFrame(&v);
    auto *dentro = new QLabel(panel);  // controls inside panels are restyled too
    auto *degradado = new BotonDegradado(&v);
    degradado->resize(145, 33);
    EstiloPorClase e;
    e.etiquetas = EstiloClase(10, true);
    e.botones = EstiloClase(10);
    e.botones.mano = true;
    e.botones.colorTexto = Qt::black;
    e.listas = EstiloClase(10);
    e.listas.fondo = ColoresTema.ColorFondo;
    e.paneles.restilar = true;
    e.paneles.fondo = ColoresTema.ColorResalte;
    e.altoBotonesDegradado = 30;
    RestilarPorClase(&v, e);

    for (QLabel *l : {etiqueta, dentro}) {
        EXPECT_EQ(l->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(PuntosDeFuente(l->font()), 10);
        EXPECT_EQ(l->font().pixelSize(), 13);
        EXPECT_TRUE(l->font().bold());
    }
    EXPECT_FALSE(boton->font().bold());
    EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(boton->palette().color(QPalette::ButtonText), QColor(Qt::black));
    EXPECT_EQ(lista->palette().color(QPalette::Base), ColoresTema.ColorFondo);
    EXPECT_EQ(lista->cursor().shape(), Qt::ArrowCursor);
    EXPECT_NE(rejilla->palette().color(QPalette::Base), ColoresTema.ColorFondo) << "a dash leaves the class alone";
    EXPECT_EQ(ColorFondoDe(panel), ColoresTema.ColorResalte);
    EXPECT_EQ(degradado->height(), 30);
    EXPECT_EQ(degradado->width(), 145);
}

TEST(EstiloCasa, AspectoBotonDegradado)
{
    BotonDegradado b;
    b.resize(80, 40);
    EstiloBotonDegradado(&b);
    using E = BotonDegradado::Estado;
    const auto &pulsado = b.CuerpoDe(E::Pulsado), &encima = b.CuerpoDe(E::Encima), &normal = b.CuerpoDe(E::Normal);
    EXPECT_EQ(pulsado.porcentajeG1, 100);
    EXPECT_EQ(pulsado.g1.inicio, QColor(0xD2, 0xE6, 0xEF));
    EXPECT_EQ(pulsado.g1.fin, QColor(0x61, 0xB0, 0xF1));
    EXPECT_EQ(encima.porcentajeG1, 0);
    EXPECT_EQ(encima.g2.inicio, QColor(0x11, 0x75, 0xC8));
    EXPECT_EQ(encima.g2.fin, QColor(0xD2, 0xE6, 0xEF));
    EXPECT_EQ(normal.porcentajeG1, 0);
    EXPECT_EQ(normal.g2.inicio, QColor(0x61, 0xB0, 0xF1));
    EXPECT_EQ(normal.g2.fin, QColor(0xD2, 0xE6, 0xEF));
    EXPECT_EQ(b.RadioX(), 4);
    EXPECT_EQ(b.RadioY(), 4);
    EXPECT_EQ(b.ColorSombra(), QColor(200, 200, 200));
    EXPECT_EQ(b.DesplazamientoSombra(), QPoint(1, 1));
    EXPECT_EQ(b.RadioSombra(), 1);
    EXPECT_EQ(PuntosDeFuente(b.font()), 8);
    EXPECT_EQ(b.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(b.height(), 40) << "designed height kept without a house height";
    // The normal body is drawn light at the bottom, the pressed one light at the top.
    QImage normalImg = b.grab().toImage();
    EXPECT_GT(normalImg.pixelColor(40, 37).lightness(), normalImg.pixelColor(40, 2).lightness());
    b.setDown(true);
    QImage pulsadoImg = b.grab().toImage();
    EXPECT_LT(pulsadoImg.pixelColor(40, 37).lightness(), pulsadoImg.pixelColor(40, 2).lightness());
}

TEST(EstiloCasa, FuentesSustituidas)
{
    PrepararAplicacion();
    struct Caso {
        const char *pedida, *dada;
    } casos[] = {{"Arial", "Liberation Sans"},    {"Times New Roman", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"}, {"MS Sans Serif", "Liberation Sans"},
                 {"Comic Sans MS", "Comic Neue"},    {"Verdana", "DejaVu Sans"}};
    for (const auto &c : casos)
        EXPECT_EQ(QFont::substitute(QString::fromLatin1(c.pedida)).compare(QString::fromLatin1(c.dada), Qt::CaseInsensitive), 0)
            << c.pedida;
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"))
        << "the installed twin is the font used";
    struct Tam {
        int puntos, pixeles;
    } tams[] = {{8, 11}, {9, 12}, {10, 13}, {11, 15}, {15, 20}};
    for (const auto &t : tams) {
        EXPECT_EQ(PixelesDePuntos(t.puntos), t.pixeles);
        EXPECT_EQ(PuntosDeFuente(FuentePuntos(QStringLiteral("Arial"), t.puntos)), t.puntos);
    }
}

TEST(EstiloCasa, LaBarraDeDesplazamientoMuestraSuAsaDondeEsta)
{
    PrepararAplicacion();
    PonerColoresTema();
    // The handle stands out from its groove and from the light lists it sits beside.
    EXPECT_LT(ColorAsaScroll().lightness() + 40, ColorCanalScroll().lightness());
    EXPECT_LT(ColorAsaScroll().lightness() + 40, ColoresTema.ColorFondo.lightness());
    auto parecido = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
    };
    // A bar of 200 pixels whose handle is a third of the groove: at the top of the list the handle
    // is at the top, at the end at the bottom; the other end shows the groove.
    struct Caso {
        Qt::Orientation o;
        bool enLista;
    } casos[] = {{Qt::Vertical, false}, {Qt::Horizontal, false}, {Qt::Vertical, true}, {Qt::Horizontal, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << (c.o == Qt::Vertical ? "vertical" : "horizontal") << " " << c.enLista);
        QScrollBar barra(c.o);
        QScrollBar *b = &barra;
        if (c.enLista) {
            // The colours of a list in the house colours, as the bars of the degrees window's lists get them.
            QPalette pal = b->palette();
            for (QPalette::ColorRole r : {QPalette::Base, QPalette::Window, QPalette::Button})
                pal.setColor(r, ColoresTema.ColorFondo);
            b->setPalette(pal);
        }
        b->setRange(0, 100);
        b->setPageStep(50);
        b->resize(c.o == Qt::Vertical ? QSize(16, 200) : QSize(200, 16));
        auto pixel = [&](int a) {
            const QImage i = b->grab().toImage();
            return c.o == Qt::Vertical ? QColor(i.pixel(8, a)) : QColor(i.pixel(a, 8));
        };
        b->setValue(0);
        EXPECT_TRUE(parecido(pixel(40), ColorAsaScroll())) << pixel(40).name().toStdString();
        EXPECT_TRUE(parecido(pixel(165), ColorCanalScroll())) << pixel(165).name().toStdString();
        b->setValue(100);
        EXPECT_TRUE(parecido(pixel(40), ColorCanalScroll())) << pixel(40).name().toStdString();
        EXPECT_TRUE(parecido(pixel(165), ColorAsaScroll())) << pixel(165).name().toStdString();
    }
}

TEST(EstiloCasa, AyudasYSuRetardo)
{
    PonerRetardoAyudas(30000);
    EXPECT_EQ(RetardoAyudas(), 30000);
    QLabel l;
    EXPECT_EQ(l.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 30000) << "widgets see the delay";
    PonerRetardoAyudas(0);
    EXPECT_EQ(RetardoAyudas(), 0);

    PonerAyuda(&l, QStringLiteral("Primera <b>línea</b>\r\nSegunda\r\n"));
    EXPECT_TRUE(AyudaActiva(&l));
    EXPECT_TRUE(l.toolTip().contains(QStringLiteral("&lt;b&gt;"))) << "hints are plain text";
    EXPECT_TRUE(l.toolTip().contains(QStringLiteral("Segunda")));
    MostrarAyuda(&l, false);
    EXPECT_FALSE(AyudaActiva(&l));
    EXPECT_TRUE(l.toolTip().isEmpty());
    EXPECT_EQ(Ayuda(&l), QStringLiteral("Primera <b>línea</b>\r\nSegunda\r\n")) << "the text is kept";
    MostrarAyuda(&l, true);
    EXPECT_TRUE(AyudaActiva(&l));
}

// ---- The shared dialog -------------------------------------------------------------------------

class Dialogo : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonerColoresTema();
        Texto[49] = QStringLiteral("¿Quieres salir del programa?");
        Texto[339] = QStringLiteral("Escribe tu nombre");
        Texto[140] = QStringLiteral("No");
        Texto[141] = QStringLiteral("Sí");
        Centro = QStringLiteral("IES Ejemplo");
        form = std::make_unique<TForm4>();
        Form4 = form.get();
        ErrorDatos = false;
        AnularTerminacion();
        NombreAlumno.clear();
    }
    void TearDown() override
    {
        Form4 = nullptr;
        AnularTerminacion();
        ErrorDatos = false;
    }
    // Answers the next showing of the dialog.
    enum class Accion { Si, No, Cierre, Escape, Intro };
    void Responder(Accion a, const QString &nombre = QString(), QString *visto = nullptr, bool *editVisible = nullptr)
    {
        AlAbrirseModal([=](QWidget *m) {
            ASSERT_EQ(m, Form4);
            if (visto)
                *visto = Form4->EditNombre->text();
            if (editVisible)
                *editVisible = Form4->EditNombre->isVisible();
            if (!nombre.isNull())
                Form4->EditNombre->setText(nombre);
            switch (a) {
            case Accion::Si: Form4->ShadowSi->click(); break;
            case Accion::No: Form4->ShadowNo->click(); break;
            case Accion::Cierre: Form4->close(); break;
            case Accion::Escape:
            case Accion::Intro: {
                QKeyEvent k(QEvent::KeyPress, a == Accion::Escape ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
                QWidget *foco = Form4->focusWidget() ? Form4->focusWidget() : Form4;
                QApplication::sendEvent(foco, &k);
                break;
            }
            }
        });
    }
    std::unique_ptr<TForm4> form;
};

TEST_F(Dialogo, Creacion)
{
    EXPECT_EQ(Form4->size(), QSize(382, 144));
    EXPECT_EQ(Form4->windowTitle(), QStringLiteral("IES Ejemplo"));
    EXPECT_EQ(Form4->ShadowSi->text(), QStringLiteral("Sí"));
    EXPECT_EQ(Form4->ShadowNo->text(), QStringLiteral("No"));
    EXPECT_EQ(Form4->ShadowSi->geometry(), QRect(40, 100, 89, 33));
    EXPECT_EQ(Form4->ShadowNo->geometry(), QRect(168, 100, 89, 33));
    EXPECT_EQ(Form4->EditNombre->geometry(), QRect(40, 56, 213, 25));
    EXPECT_TRUE(Form4->ShadowSi->isDefault());
    EXPECT_TRUE(Form4->LabelNombre->font().bold());
    EXPECT_EQ(Form4->LabelNombre->font().pixelSize(), 15);
    EXPECT_EQ(ColorFondoDe(Form4), ColoresTema.ColorFondo);
    EXPECT_FALSE(Form4->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(Dialogo, PreguntaDeSalida)
{
    struct Caso {
        Accion a;
        bool sale;
    } casos[] = {{Accion::Si, true}, {Accion::Intro, true}, {Accion::No, false}, {Accion::Cierre, false},
                 {Accion::Escape, false}};
    for (const auto &c : casos) {
        ErrorDatos = false;
        AnularTerminacion();
        QWidget ventana;
        QTimer reloj(&ventana);
        reloj.start(1000);
        Responder(c.a);
        EXPECT_EQ(PreguntarSalida(&ventana), c.sale) << int(c.a);
        EXPECT_EQ(Form4->LabelNombre->text(), Texto[49]);
        EXPECT_EQ(ErrorDatos, c.sale);
        EXPECT_EQ(TerminacionPedida(), c.sale);
        EXPECT_EQ(Form4->result(), c.sale ? 6 : 2);
        EXPECT_FALSE(Form4->isVisible());
        EXPECT_EQ(reloj.isActive(), !c.sale) << "a confirmed exit stops every timer";
    }
}

TEST_F(Dialogo, NombreUnaVez)
{
    // Empty name asks again; then a name of 60 characters keeps its first 45 bytes.
    const QString largo = QString(60, QLatin1Char('x'));
    bool editVisible = false;
    Responder(Accion::Si, QStringLiteral(""));
    AlAbrirseModal([&](QWidget *) {
        editVisible = Form4->EditNombre->isVisible();
        Form4->EditNombre->setText(largo);
        Form4->ShadowSi->click();
    });
    EXPECT_TRUE(PedirNombreAlumno(PeticionNombre::UnaVez));
    EXPECT_TRUE(editVisible) << "the edit box is back when asking again";
    EXPECT_EQ(NombreAlumno, QString(45, QLatin1Char('x')));
    EXPECT_FALSE(Form4->EditNombre->isVisible()) << "the next use starts from the question layout";

    // A second print does not ask again: no answer is prepared and none is needed.
    EXPECT_TRUE(PedirNombreAlumno(PeticionNombre::UnaVez));
    EXPECT_EQ(NombreAlumno, QString(45, QLatin1Char('x')));
}

TEST_F(Dialogo, NombreCanceladoYSiempre)
{
    for (Accion a : {Accion::No, Accion::Cierre, Accion::Escape}) {
        NombreAlumno.clear();
        Responder(a, QStringLiteral("Ana"));
        EXPECT_FALSE(PedirNombreAlumno(PeticionNombre::UnaVez)) << int(a);
        EXPECT_TRUE(NombreAlumno.isEmpty());
    }
    // "Always" asks even with a name, starting from an empty box; the cut is at a whole character.
    NombreAlumno = QStringLiteral("Ana");
    QString visto = QStringLiteral("?");
    const QString acentos = QString(22, QLatin1Char('a')) + QString(2, QChar(0x00E9)) + QStringLiteral("zz");
    Responder(Accion::Si, acentos, &visto);  // 22 + 4 bytes + 2 = 28 bytes: kept whole
    EXPECT_TRUE(PedirNombreAlumno(PeticionNombre::Siempre));
    EXPECT_TRUE(visto.isEmpty());
    EXPECT_EQ(NombreAlumno, acentos);
    const QString corte = QString(44, QLatin1Char('a')) + QChar(0x00E9);  // 46 bytes: the é does not fit
    Responder(Accion::Si, corte);
    EXPECT_TRUE(PedirNombreAlumno(PeticionNombre::Siempre));
    EXPECT_EQ(NombreAlumno, QString(44, QLatin1Char('a')));
}

TEST_F(Dialogo, NombreDelTestDeConsejo)
{
    QString nombre = QStringLiteral("Luis");
    bool abandono = false;
    QString visto;
    const QString largo = QString(60, QLatin1Char('y'));
    Responder(Accion::Si, largo, &visto);
    EXPECT_TRUE(PedirNombreAlumno(nombre, abandono));
    EXPECT_EQ(visto, QStringLiteral("Luis")) << "the box starts with the last name";
    // Whole as typed; the box takes at most 45 characters, so that the report's page header has
    // room for the name beside the school year.
    EXPECT_EQ(nombre, largo.left(MaxNombreAlumno));
    EXPECT_FALSE(abandono);
    EXPECT_TRUE(NombreAlumno.isEmpty()) << "the shared name is not touched";

    Responder(Accion::No);
    EXPECT_FALSE(PedirNombreAlumno(nombre, abandono));
    EXPECT_TRUE(abandono);
    EXPECT_EQ(nombre, largo.left(MaxNombreAlumno));
}
