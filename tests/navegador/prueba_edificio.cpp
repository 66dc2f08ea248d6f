// The building as a student uses it, on a copy of the shipped data folder in the four languages:
// each door opens its own window, the window's way back brings the building back as it was, and a
// hurried student (clicks during an opening, the language panel, the certificates sign) does not
// leave two windows on the screen or a panel over the building.
#include "avisos.h"
#include "boton_degradado.h"
#include "comun/entradas.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "comun/origen.h"
#include "cuestionarios/flomce.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/formcon.h"
#include "cuestionarios/profe.h"
#include "datos.h"
#include "etiqueta.h"
#include "fp/catalogo.h"
#include "fp/certifica.h"
#include "fp/estadisticas.h"
#include "fp/fini_pro.h"
#include "fp/form3.h"
#include "fp/form8.h"
#include "grados/form1.h"
#include "grados/form_est_gra.h"
#include "grados/form7.h"
#include "grados/form_corte.h"
#include "imagen.h"
#include "principal/arranque.h"
#include "principal/form5.h"
#include "principal/tform0.h"
#include "soporte.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {

const int Puertas[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};

// The window behind door n.
QWidget *VentanaDePuerta(int n)
{
    switch (n) {
    case 1: return Form1;
    case 2: return FormCat;
    case 3: return Form8;
    case 4:
    case 9: return Form2;
    case 5: return Form3;
    case 6: return FIniPro;
    case 7: return profe;
    case 8: return FormCon;
    case 11: return Form5;
    }
    return nullptr;
}

// Each window's own way back to the building, as its back control does it.
void Volver(int n)
{
    switch (n) {
    case 1: Form1->BotMenuRetroClick(); break;
    case 2: FormCat->BotRetrocederMouseUp(); break;
    case 3: Form8->menuFP3Click(); break;
    case 4:
    case 9: Form2->BitAcabarLogseClick(); break;
    case 5: Form3->botSalirClick(); break;
    case 6: FIniPro->BotRetrocederFPClick(); break;
    case 7: profe->BotAcabarClick(); break;
    case 8: FormCon->MenuRetroConClick(); break;
    case 11: Form5->BotRetroAsisClick(); break;
    }
}

// The classes of the windows on the screen, in alphabetical order.
std::string VentanasVisibles()
{
    QStringList v;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            v << w->metaObject()->className();
    v.sort();
    return v.join(QLatin1Char(',')).toStdString();
}

// The door's frames and zoom, tick by tick, as the timers would run them.
void TerminarApertura(Tform0 *f)
{
    for (int i = 0; i < 50 && (f->TimerPuerta->isActive() || f->TimerZoom->isActive()); ++i) {
        if (f->TimerPuerta->isActive())
            f->TimerPuertaTimer();
        if (f->TimerZoom->isActive())
            f->TimerZoomTimer();
    }
}

bool CapaVacia(const Tform0 *f)
{
    for (int y = 0; y < AltoVentana; y += 7)
        for (int x = 0; x < AnchoVentana; x += 7)
            if (f->CapaZoom.ColorPixel(x, y).alpha() != 0)
                return false;
    return true;
}

// The building as a student finds it on coming back.
void ComprobarEdificio(Tform0 *f, const std::string &donde)
{
    EXPECT_EQ(VentanasVisibles(), "Tform0") << donde;
    EXPECT_FALSE(f->TimerPuerta->isActive()) << donde;
    EXPECT_FALSE(f->TimerZoom->isActive()) << donde;
    EXPECT_TRUE(f->PanelConfig->isHidden()) << donde << ": no language panel left over";
    EXPECT_TRUE(CapaVacia(f)) << donde << ": no zoom left over the building";
    EXPECT_TRUE(f->anda->isHidden() || f->rect().contains(f->anda->geometry())) << donde;
    EXPECT_TRUE(f->Bocadillo1->isHidden() || !f->piloto->isActive()) << donde;
}

class EdificioEnviado : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new CarpetaTemporal;
        prog = dir->ruta(QStringLiteral("prog"));
        ASSERT_TRUE(CopiarCarpetaEnviada(prog));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    // Starts the program in a language, or (-1) in the one its settings record keeps.
    void Iniciar(int idioma)
    {
        if (idioma >= 0) {
            ASSERT_TRUE(EscribirIdiomaCentro(prog, idioma));
        }
        AnularTerminacion();
        ASSERT_TRUE(IniciarVentanas(prog, false));
        ASSERT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        form0->show();
        // The walker reaches its place and speaks.
        for (int i = 0; i < 40 && form0->piloto->isActive(); ++i)
            form0->pilotoTimer();
    }
    void Terminar()
    {
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
    }
    void TearDown() override { Terminar(); }
    void Abrir(int n)
    {
        Etiqueta *e = form0->EtiquetaPuerta(n);
        ASSERT_NE(e, nullptr);
        emit e->pulsada();
        TerminarApertura(form0);
    }
    static CarpetaTemporal *dir;
    static QString prog;
    AvisosGrabados avisos;
};

CarpetaTemporal *EdificioEnviado::dir = nullptr;
QString EdificioEnviado::prog;

} // namespace

TEST_F(EdificioEnviado, CadaPuertaAbreSuVentanaYElEdificioVuelveEnLosCuatroIdiomas)
{
    for (int idioma = 0; idioma < 4; ++idioma) {
        SCOPED_TRACE(idioma);
        Iniciar(idioma);
        ASSERT_NE(form0, nullptr);
        for (int n : Puertas) {
            const std::string donde = "language " + std::to_string(idioma) + " door " + std::to_string(n);
            Abrir(n);
            QWidget *v = VentanaDePuerta(n);
            ASSERT_NE(v, nullptr) << donde;
            EXPECT_EQ(VentanasVisibles(), v->metaObject()->className()) << donde;
            AlAbrirseModal([](QWidget *) { Form4->ShadowSi->click(); });
            Volver(n);
            ComprobarEdificio(form0, donde);
            EXPECT_FALSE(TerminacionPedida()) << donde;
        }
        // The certificates sign.
        form0->LabelDejarClick();
        EXPECT_EQ(VentanasVisibles(), "TCertifica");
        Certifica->BotRetrocederFPClick();
        ComprobarEdificio(form0, "certificates");
        Terminar();
    }
}

TEST_F(EdificioEnviado, UnEstudianteConPrisa)
{
    Iniciar(0);
    Tform0 *f = form0;
    // A first door, part of its opening, then a second click: on a door, on the certificates sign (0)
    // or on the language panel (-1).
    struct Caso {
        const char *nombre;
        int primera, pasosPuerta, pasosZoom, segunda;
    } casos[] = {
        {"two doors during the frames", 1, 2, 0, 3},
        {"two doors during the zoom", 1, 5, 4, 3},
        {"the same door twice during the zoom", 5, 5, 3, 5},
        {"the sign during the frames", 2, 2, 0, 0},
        {"the sign during the zoom", 2, 5, 3, 0},
        {"the language panel during the zoom", 8, 5, 3, -1},
        {"the language panel during the frames", 7, 1, 0, -1},
        {"a door with the language panel open", 0, 0, 0, 6},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.primera > 0)
            emit f->EtiquetaPuerta(c.primera)->pulsada();
        else
            f->LabelConfigClick();
        for (int i = 0; i < c.pasosPuerta; ++i)
            f->TimerPuertaTimer();
        for (int i = 0; i < c.pasosZoom; ++i)
            f->TimerZoomTimer();
        QWidget *esperada = nullptr;
        if (c.segunda > 0) {
            emit f->EtiquetaPuerta(c.segunda)->pulsada();
            // One opening at a time, starting on the bare building.
            EXPECT_TRUE(f->TimerPuerta->isActive());
            EXPECT_FALSE(f->TimerZoom->isActive());
            EXPECT_TRUE(CapaVacia(f)) << "no zoom of the first door under the second";
            EXPECT_EQ(NumPuerta, c.segunda);
            esperada = VentanaDePuerta(c.segunda);
        } else if (c.segunda == 0) {
            f->LabelDejarClick();
            EXPECT_FALSE(f->TimerPuerta->isActive() || f->TimerZoom->isActive()) << "the opening stops";
            EXPECT_TRUE(f->anda->isHidden());
            EXPECT_TRUE(CapaVacia(f));
            EXPECT_TRUE(AyudaActiva(f->EtiquetaPuerta(c.primera)));
            esperada = Certifica;
        } else {
            f->LabelConfigClick();
            esperada = VentanaDePuerta(c.primera);
        }
        TerminarApertura(f);
        EXPECT_EQ(VentanasVisibles(), esperada->metaObject()->className());
        EXPECT_TRUE(f->PanelConfig->isHidden()) << "the panel goes with the building";
        if (esperada == Certifica) {
            Certifica->BotRetrocederFPClick();
        } else {
            for (int n : Puertas)
                if (VentanaDePuerta(n) == esperada) {
                    AlAbrirseModal([](QWidget *) { Form4->ShadowSi->click(); });
                    Volver(n);
                    break;
                }
        }
        ComprobarEdificio(f, c.nombre);
    }
}

namespace {
// A scrolling window's own bars (the window's direct children).
QScrollBar *BarraVentana(QWidget *v, Qt::Orientation o)
{
    for (auto *b : v->findChildren<QScrollBar *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->orientation() == o)
            return b;
    return nullptr;
}

// Scrolls a window as far down and right as it goes; false when it does not scroll.
bool DesplazarAlFinal(QWidget *v)
{
    QScrollBar *h = BarraVentana(v, Qt::Horizontal), *w = BarraVentana(v, Qt::Vertical);
    if (!h || !w || w->maximum() == 0)
        return false;
    h->setValue(h->maximum());
    w->setValue(w->maximum());
    return true;
}

QPoint Desplazamiento(QWidget *v)
{
    QScrollBar *h = BarraVentana(v, Qt::Horizontal), *w = BarraVentana(v, Qt::Vertical);
    return h && w ? QPoint(h->value(), w->value()) : QPoint(-1, -1);
}
} // namespace

// On a low screen each window scrolls: opened again from its door or from the guide it starts at its
// top, wherever the student left it; coming back to the guide from a window it opened keeps the guide
// where it was.
TEST_F(EdificioEnviado, CadaVentanaSeAbreArribaDesdeSuPuertaYDesdeLaGuia)
{
    Iniciar(3);
    if (AltoPantalla >= LimiteAltoPantalla)
        GTEST_SKIP() << "the screen is " << AltoPantalla << " pixels high: no window scrolls";
    for (int n : Puertas) {
        const std::string donde = "door " + std::to_string(n);
        Abrir(n);
        QWidget *v = VentanaDePuerta(n);
        ASSERT_TRUE(DesplazarAlFinal(v)) << donde;
        AlAbrirseModal([](QWidget *) { Form4->ShadowSi->click(); });
        Volver(n);
        ComprobarEdificio(form0, donde);
        Abrir(n);
        ASSERT_TRUE(v->isVisible()) << donde;
        EXPECT_EQ(Desplazamiento(v), QPoint(0, 0)) << donde;
        AlAbrirseModal([](QWidget *) { Form4->ShadowSi->click(); });
        Volver(n);
    }
    ASSERT_TRUE(DesplazarAlFinal(Certifica));
    form0->LabelDejarClick();
    EXPECT_EQ(Desplazamiento(Certifica), QPoint(0, 0)) << "the certificates sign";
    Certifica->BotRetrocederFPClick();

    const struct {
        const char *boton;
        void (TForm5::*abrir)();
        QWidget *ventana;
        std::function<void()> volver;
    } botones[] = {
        {"BGarantia", &TForm5::BGarantiaClick, FIniPro, [] { FIniPro->BotRetrocederFPClick(); }},
        {"BDejar", &TForm5::BDejarClick, Certifica, [] { Certifica->BotRetrocederFPClick(); }},
        {"BtGM", &TForm5::BtGMClick, Form3, [] { Form3->botSalirClick(); }},
        {"CatTit", &TForm5::CatTitClick, FormCat, [] { FormCat->BotRetrocederMouseUp(); }},
        {"BotProfe", &TForm5::BotProfeClick, profe, [] { profe->BotAcabarClick(); }},
        {"BFpTitGsAsis", &TForm5::BFpTitGsAsisClick, Form8, [] { Form8->menuFP3Click(); }},
        {"Biti", &TForm5::BitiClick, Form2, [] { Form2->BitAcabarLogseClick(); }},
        {"BcBachi", &TForm5::BcBachiClick, Form2, [] { Form2->BitAcabarLogseClick(); }},
        {"BiCar", &TForm5::BiCarClick, Form1, [] { Form1->BotMenuRetroClick(); }},
        {"BConsejoAsis", &TForm5::BConsejoAsisClick, FormCon, [] { FormCon->MenuRetroConClick(); }},
    };
    Abrir(11);
    ASSERT_TRUE(Form5->isVisible());
    for (const auto &b : botones) {
        SCOPED_TRACE(b.boton);
        ASSERT_NE(b.ventana, nullptr);
        ASSERT_TRUE(DesplazarAlFinal(b.ventana));
        ASSERT_TRUE(DesplazarAlFinal(Form5));
        const QPoint guia = Desplazamiento(Form5);
        (Form5->*b.abrir)();
        ASSERT_TRUE(b.ventana->isVisible());
        EXPECT_EQ(Desplazamiento(b.ventana), QPoint(0, 0));
        b.volver();
        EXPECT_EQ(VentanasVisibles(), "TForm5");
        EXPECT_EQ(Desplazamiento(Form5), guia) << "back from a window the guide opened";
    }
    Form5->BotRetroAsisClick();
    ComprobarEdificio(form0, "out of the guide");
}

// Every back control leads through one routine: to the guide while the student comes from it, else
// to the main window, or to the window that alone opens this one.
TEST_F(EdificioEnviado, UnaSolaVueltaAlOrigen)
{
    Iniciar(0);
    const struct {
        bool desdeAsistente;
        QWidget *otra;
        QWidget *origen;
    } casos[] = {{false, nullptr, form0}, {false, Form2, Form2}, {true, nullptr, Form5}, {true, Form2, Form5}};
    form0->hide();
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.desdeAsistente ? "from the guide" : "from the building") +
                     (c.otra ? ", opened by the itineraries window" : ""));
        DesdeAsistente = c.desdeAsistente;
        EXPECT_EQ(VentanaOrigen(c.otra), c.origen);
        EXPECT_TRUE(MostrarVentanaOrigen(c.otra));
        EXPECT_EQ(VentanasVisibles(), c.origen->metaObject()->className());
        c.origen->hide();
    }
    // The grado medio questionnaire opens over the itineraries window, which stays behind it. Its
    // leave button goes back there, or to the guide without it; the window's own way out leads to
    // the guide or the building, never leaving the itineraries window behind.
    for (bool guia : {false, true}) {
        SCOPED_TRACE(guia ? "questionnaire from the guide" : "questionnaire from the itineraries");
        DesdeAsistente = guia;
        Form2->show();
        ASSERT_TRUE(AbrirEntrada(Destino::CuestionarioGM, Form2));
        Form3->BotSalirCuesClick();
        EXPECT_EQ(VentanasVisibles(), guia ? "TForm5" : "TForm2");
        Form2->show();
        ASSERT_TRUE(AbrirEntrada(Destino::CuestionarioGM, Form2));
        Form3->botSalirClick();
        EXPECT_EQ(VentanasVisibles(), guia ? "TForm5" : "Tform0");
        (guia ? static_cast<QWidget *>(Form5) : form0)->hide();
    }
    DesdeAsistente = false;
    form0->show();
}

// Twenty times in a row every window, as a class uses the program all morning (the sanitizer build
// runs it too: a window that frees or keeps something wrongly on closing shows on its reopening).
TEST_F(EdificioEnviado, CadaVentanaVeinteVecesSeguidas)
{
    for (int idioma : {0, 3}) {
        SCOPED_TRACE(idioma);
        Iniciar(idioma);
        for (int vez = 1; vez <= 20; ++vez) {
            for (int n : Puertas) {
                const std::string donde = "time " + std::to_string(vez) + " door " + std::to_string(n);
                Abrir(n);
                ASSERT_EQ(VentanasVisibles(), VentanaDePuerta(n)->metaObject()->className()) << donde;
                if (n == 1) {
                    // A degree of the health branch with its star map, then back out step by step.
                    Form1->BotMenuGradosClick();
                    Form1->Listramas->setCurrentRow(4);
                    Form1->ListramasClick();
                    ASSERT_GT(Form1->listgrados->rowCount(), 1) << donde;
                    const QRect celda = Form1->listgrados->visualRect(Form1->listgrados->model()->index(1, 0));
                    Form1->listgradosMouseUp(celda.center().x(), celda.center().y());
                    EXPECT_EQ(VentanasVisibles(), "TForm1,TForm7") << donde << ": the degree's star map";
                    Form1->ButtonRetroNClick();
                    Form1->ButtonRetroNClick();
                    EXPECT_EQ(VentanasVisibles(), "TForm1") << donde << ": the menu without the star map";
                    EXPECT_FALSE(Form1->PanelMenu->isHidden()) << donde;
                    // The university statistics and back.
                    Form1->ButEstadisticasClick();
                    EXPECT_EQ(VentanasVisibles(), "TFormEstGra") << donde;
                    FormEstGra->ButtonRetroEstaClick();
                    EXPECT_EQ(VentanasVisibles(), "TForm1") << donde;
                } else if (n == 11) {
                    // The guide's ESO route up to a step's buttons, left halfway through the flight.
                    Form5->L41Click();
                    for (int i = 0; i < 400 && Form5->TimerComienzo->isActive(); ++i)
                        Form5->TimerComienzoTimer();
                    Form5->Image3Click();
                    for (int i = 0; i < 10; ++i)
                        Form5->TimerVuelaTimer();
                } else if (n == 5) {
                    // The grado medio titles by family group, and back to its start menu.
                    Form3->botTit2Click();
                    EXPECT_EQ(Form3->ListPreFam->count(), 9) << donde;
                    Form3->BotRetrocederFPClick();
                } else if (n == 4) {
                    // The LOMCE diagram and back.
                    Form2->BotLOMCEClick();
                    EXPECT_EQ(VentanasVisibles(), "TFlomce") << donde;
                    Flomce->BitRetroClick();
                    EXPECT_EQ(VentanasVisibles(), "TForm2") << donde;
                } else if (n == 3) {
                    // The studies-versus-jobs chart over the grado superior window, and back.
                    Form8->ButtonEstad1Click();
                    EXPECT_EQ(VentanasVisibles(), "TEstadisticas,TForm8") << donde;
                    Estadisticas->ButtonRetroEstaClick();
                    EXPECT_EQ(VentanasVisibles(), "TForm8") << donde;
                }
                AlAbrirseModal([](QWidget *) { Form4->ShadowSi->click(); });
                Volver(n);
                ComprobarEdificio(form0, donde);
                ASSERT_FALSE(TerminacionPedida()) << donde;
            }
            form0->LabelDejarClick();
            ASSERT_EQ(VentanasVisibles(), "TCertifica");
            Certifica->BotRetrocederFPClick();
            ComprobarEdificio(form0, "certificates, time " + std::to_string(vez));
        }
        Terminar();
    }
}

// The language panel, then the doors: the choice is saved for the next start, the running program
// keeps its language; a choice that cannot be saved is not the language the panel opens on next.
TEST_F(EdificioEnviado, CambioDeIdiomaYLuegoLasPuertas)
{
    Iniciar(2);
    Tform0 *f = form0;
    const QString antes = f->LabelCarreras->text();
    // A save that fails.
    FicherosSoloLectura = true;
    f->LabelConfigClick();
    f->eus->setChecked(true);
    f->ButtonGrabarClick();
    FicherosSoloLectura = false;
    EXPECT_EQ(avisos.mensajes(), QStringList{QStringLiteral("Lo siento. No puedo grabar.")});
    EXPECT_EQ(Idioma, 2) << "nothing was saved";
    f->LabelConfigClick();
    EXPECT_TRUE(f->gal->isChecked()) << "the panel opens on the language the record keeps";
    f->ButtonRetroConfClick();
    // A save that works, then every door.
    avisos.g.mensajes.clear();
    f->LabelConfigClick();
    f->cat->setChecked(true);
    f->ButtonGrabarClick();
    EXPECT_EQ(avisos.mensajes(), QStringList{QStringLiteral("Recuerda que hay que reiniciar el Rumbora")});
    avisos.g.mensajes.clear();
    for (int n : Puertas) {
        const std::string donde = "door " + std::to_string(n);
        Abrir(n);
        EXPECT_EQ(VentanasVisibles(), VentanaDePuerta(n)->metaObject()->className()) << donde;
        AlAbrirseModal([](QWidget *) { Form4->ShadowSi->click(); });
        Volver(n);
        ComprobarEdificio(f, donde);
    }
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
    EXPECT_EQ(f->LabelCarreras->text(), antes) << "the running program keeps its language";
    Terminar();
    // The next start speaks the saved language.
    Iniciar(-1);
    EXPECT_EQ(Idioma, 1);
    EXPECT_NE(form0->LabelCarreras->text(), antes);
}

namespace {
// Number of pixels that differ between two grabs of one window.
int PixelesDistintos(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int fila = 0; fila < x.height(); ++fila) {
        const auto *px = reinterpret_cast<const QRgb *>(x.constScanLine(fila));
        const auto *py = reinterpret_cast<const QRgb *>(y.constScanLine(fila));
        for (int c = 0; c < x.width(); ++c)
            n += px[c] != py[c];
    }
    return n;
}
} // namespace

// The full-window backgrounds, gradients and blank charts are painted from their recipe until
// something reads or draws on them: a window shown straight after the start, before any use, shows
// the same pixels as once every picture in it has been made.
TEST_F(EdificioEnviado, CadaVentanaMostradaAntesDeUsarsePintaComoConSusDibujosHechos)
{
    Iniciar(0);
    QWidget *ventanas[] = {form0, Form6, Estadisticas, FormEstGra, Form7, Form1, Form8, FormCon, Form2,
                           Form5, Form3, FIniPro, Certifica, profe, FormCat, Flomce};
    int conReceta = 0;
    for (QWidget *v : ventanas) {
        ASSERT_NE(v, nullptr);
        const std::string nombre = v->metaObject()->className();
        v->show();
        for (Imagen *i : v->findChildren<Imagen *>())
            conReceta += i->isVisibleTo(v) && i->ImagenPendiente();
        const QImage conRecetas = v->grab().toImage();
        for (Imagen *i : v->findChildren<Imagen *>())
            i->ImagenActual();
        form0->CapaZoom.Imagen();
        const QImage hechos = v->grab().toImage();
        EXPECT_EQ(PixelesDistintos(conRecetas, hechos), 0) << nombre;
        v->hide();
    }
    EXPECT_GT(conReceta, 0) << "some picture is still a recipe when its window is first shown";
}

// On a low screen every full-size window keeps its controls on its client area, which leaves room
// for the vertical bar: no horizontal bar at the screen's full width, and no control reaches under
// the vertical bar (a background as wide as the window is cut there, as intended).
TEST_F(EdificioEnviado, CadaVentanaCabeJuntoASuBarraSinBarraHorizontal)
{
    Iniciar(3);
    if (AltoPantalla >= LimiteAltoPantalla)
        GTEST_SKIP() << "the screen is " << AltoPantalla << " pixels high: no window scrolls";
    QWidget *ventanas[] = {form0, Form6, Estadisticas, FormEstGra, Form1, Form8, FormCon, Form2,
                           Form5, Form3, FIniPro, Certifica, profe, FormCat, Flomce};
    for (QWidget *v : ventanas) {
        const std::string nombre = v->metaObject()->className();
        ASSERT_TRUE(VentanaDesplazable(v)) << nombre;
        QWidget *area = AreaCliente(v);
        ASSERT_NE(area, v) << nombre;
        const int ancho = AnchoJuntoABarra(v);
        EXPECT_LT(ancho, AnchoVentana) << nombre;
        v->show();
        EXPECT_FALSE(BarraVentana(v, Qt::Horizontal)->isVisible()) << nombre;
        EXPECT_TRUE(BarraVentana(v, Qt::Vertical)->isVisible()) << nombre;
        // The controls on the client area and on the panels as wide as the window.
        QStringList fuera;
        std::function<void(QWidget *)> revisar = [&](QWidget *padre) {
            for (QWidget *c : padre->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                const QRect r = c->geometry();
                if (r.x() <= 0 && r.right() >= AnchoVentana - 1)
                    revisar(c);
                else if (r.right() >= ancho && r.width() > 0 && r.height() > 0)
                    fuera << QStringLiteral("%1 '%2' %3..%4")
                                 .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName())
                                 .arg(r.x())
                                 .arg(r.right());
            }
        };
        revisar(area);
        EXPECT_EQ(fuera.join(u'|').toStdString(), "") << nombre;
        v->hide();
    }
    form0->show();
}

// Each window opens through its own entry: a door, the certificates sign or a guide button sets the
// controls of the window's first view and where its way out leads. The way out goes back to the
// window the entry came from, even when the guide's flag is still set from an earlier visit (a door
// opened after a close box had led to the building).
TEST_F(EdificioEnviado, CadaEntradaMuestraSusControlesYVuelveASuOrigen)
{
    Iniciar(0);
    struct Caso {
        const char *entrada;
        std::function<void()> abrir;
        bool guia;
        QWidget *ventana;
        std::vector<QWidget *> visibles, ocultos;
        std::function<bool()> vista;  // the first view, where the window keeps one
        std::function<void()> salir;
    };
    auto puerta = [this](int n) { return [this, n] { Abrir(n); }; };
    auto boton = [](void (TForm5::*b)()) { return [b] { (Form5->*b)(); }; };
    auto siempre = [] { return true; };
    const Caso casos[] = {
        {"door 2", puerta(2), false, FormCat, {}, {FormCat->PanListSel}, [] { return FormCat->vistas.Es(VistaCat::Familia); },
         [] { FormCat->BotRetrocederMouseUp(); }},
        {"CatTit", boton(&TForm5::CatTitClick), true, FormCat, {}, {FormCat->PanListSel}, siempre,
         [] { FormCat->BotRetrocederMouseUp(); }},
        {"door 2, close box", puerta(2), false, FormCat, {}, {}, siempre, [] { FormCat->close(); }},
        {"CatTit, close box", boton(&TForm5::CatTitClick), true, FormCat, {}, {}, siempre, [] { FormCat->close(); }},
        {"door 3", puerta(3), false, Form8, {Form8->LabelFP1, Form8->PanelFP}, {}, siempre, [] { Form8->menuFP3Click(); }},
        {"BFpTitGsAsis", boton(&TForm5::BFpTitGsAsisClick), true, Form8, {Form8->PanelFP}, {Form8->LabelFP1}, siempre,
         [] { Form8->menuFP3Click(); }},
        {"door 4", puerta(4), false, Form2, {Form2->BotLOMCE, Form2->BitAcabarLogse}, {Form2->botCuestio}, siempre,
         [] { Form2->BitAcabarLogseClick(); }},
        {"door 9", puerta(9), false, Form2, {Form2->botCuestio, Form2->BitAcabarLogse}, {Form2->BotLOMCE}, siempre,
         [] { Form2->BitAcabarLogseClick(); }},
        {"Biti after door 9", boton(&TForm5::BitiClick), true, Form2, {Form2->botCuestio}, {Form2->BotLOMCE}, siempre,
         [] { Form2->BitAcabarLogseClick(); }},
        {"door 4 again", puerta(4), false, Form2, {Form2->BotLOMCE}, {Form2->botCuestio}, siempre,
         [] { Form2->BitAcabarLogseClick(); }},
        {"BcBachi after door 4", boton(&TForm5::BcBachiClick), true, Form2, {Form2->botCuestio, Form2->BotLOMCE}, {},
         siempre, [] { Form2->BitAcabarLogseClick(); }},
        {"door 5", puerta(5), false, Form3, {Form3->botTit2, Form3->botLug2, Form3->botSalir}, {Form3->ListGM},
         [] { return !Form3->heli->isActive(); }, [] { Form3->botSalirClick(); }},
        {"BtGM", boton(&TForm5::BtGMClick), true, Form3, {}, {Form3->botTit2, Form3->botLug2, Form3->ListGM},
         [] { return Form3->heli->isActive(); }, [] { Form3->botSalirClick(); }},
        {"door 6", puerta(6), false, FIniPro, {FIniPro->ListSelFp, FIniPro->BotLug, FIniPro->BotRetrocederFP}, {}, siempre,
         [] { FIniPro->BotRetrocederFPClick(); }},
        {"BGarantia", boton(&TForm5::BGarantiaClick), true, FIniPro,
         {FIniPro->ListSelFp, FIniPro->BotLug, FIniPro->BotRetrocederFP}, {}, siempre,
         [] { FIniPro->BotRetrocederFPClick(); }},
        {"door 7", puerta(7), false, profe, {}, {}, [] { return profe->vistas.Es(VistaProfe::Frases); },
         [] { profe->BotAcabarClick(); }},
        {"BotProfe", boton(&TForm5::BotProfeClick), true, profe, {}, {}, [] { return profe->vistas.Es(VistaProfe::Frases); },
         [] { profe->BotAcabarClick(); }},
        {"door 8", puerta(8), false, FormCon, {}, {}, siempre, [] { FormCon->MenuRetroConClick(); }},
        {"BConsejoAsis", boton(&TForm5::BConsejoAsisClick), true, FormCon, {}, {}, siempre,
         [] { FormCon->MenuRetroConClick(); }},
        {"certificates sign", [] { form0->LabelDejarClick(); }, false, Certifica, {}, {}, siempre,
         [] { Certifica->BotRetrocederFPClick(); }},
        {"BDejar", boton(&TForm5::BDejarClick), true, Certifica, {}, {}, siempre, [] { Certifica->BotRetrocederFPClick(); }},
        {"certificates sign, close box", [] { form0->LabelDejarClick(); }, false, Certifica, {}, {}, siempre,
         [] { Certifica->close(); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.entrada);
        ASSERT_NE(c.ventana, nullptr);
        if (c.guia) {
            Abrir(11);
            ASSERT_TRUE(Form5->isVisible());
        } else {
            // The guide's flag left set: only the entry says where the way out leads.
            DesdeAsistente = true;
        }
        c.abrir();
        EXPECT_EQ(VentanasVisibles(), c.ventana->metaObject()->className());
        for (QWidget *w : c.visibles)
            EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
        for (QWidget *w : c.ocultos)
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_TRUE(c.vista());
        AlAbrirseModal([](QWidget *) { Form4->ShadowSi->click(); });
        c.salir();
        if (c.guia) {
            EXPECT_EQ(VentanasVisibles(), "TForm5");
            Form5->BotRetroAsisClick();
        }
        ComprobarEdificio(form0, c.entrada);
        DesdeAsistente = false;
    }
}

// The catalogue opened from the guide and left through its close box goes back to the guide; the
// guide left, the next door's way out must lead to the building, not into the guide again.
TEST_F(EdificioEnviado, TrasCerrarElCatalogoDeLaGuiaLaSiguientePuertaVuelveAlEdificio)
{
    Iniciar(0);
    const struct {
        const char *entrada;
        std::function<void()> abrir, salir;
        QWidget *ventana;
    } siguientes[] = {
        {"door 2", [this] { Abrir(2); }, [] { FormCat->BotRetrocederMouseUp(); }, FormCat},
        {"certificates sign", [] { form0->LabelDejarClick(); }, [] { Certifica->BotRetrocederFPClick(); }, Certifica},
    };
    for (const auto &s : siguientes) {
        SCOPED_TRACE(s.entrada);
        Abrir(11);
        Form5->CatTitClick();
        ASSERT_EQ(VentanasVisibles(), "TFormCat");
        FormCat->close();
        ASSERT_EQ(VentanasVisibles(), "TForm5");
        Form5->BotRetroAsisClick();
        ComprobarEdificio(form0, "the guide left");
        s.abrir();
        ASSERT_EQ(VentanasVisibles(), s.ventana->metaObject()->className());
        s.salir();
        ComprobarEdificio(form0, s.entrada);
    }
}
