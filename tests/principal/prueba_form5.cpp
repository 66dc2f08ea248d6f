// The guide window: its start panel, the two routes with their animated step texts, the
// helicopter flights, the lists it shows and the ways in and out of it.
#include "avisos.h"
#include "carpeta_prueba.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "cuestionarios/formcon.h"
#include "cuestionarios/profe.h"
#include "cuestionarios/profe_datos.h"
#include "datos.h"
#include "etiqueta.h"
#include "boton_degradado.h"
#include "cuestionarios/form2.h"
#include "fp/catalogo.h"
#include "fp/certifica.h"
#include "fp/fini_pro.h"
#include "fp/motor_fp.h"
#include "comun/mapa_espana.h"
#include "fp/form8.h"
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "grados/form7.h"
#include "imagen.h"
#include "principal/arranque.h"
#include "principal/form5.h"
#include "principal/tform0.h"
#include "pantalla_pequena.h"
#include "soporte.h"
#include "vistas_prueba.h"

#include "fp/form3.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Shown within its window, whether or not the window itself is on the screen.
bool Mostrado(const QWidget *w) { return w->isVisibleTo(w->window()); }

// Item texts in list order, so a whole list is compared at once.
QStringList Elementos(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Pads with spaces to the given width and, with the third argument true, cuts a longer string to
// it.
QString Relleno(const QString &s, int ancho) { return s.leftJustified(ancho, QLatin1Char(' '), true); }

// The whole program started on a small data folder whose "informa_l" holds a few coded lines.
class Guia : public ::testing::Test {
protected:
    // Writes the data folder, then the same informa_l in each of the four language folders. The
    // list tests show that lines coded " 5" feed the improvement list and lines coded "17" follow
    // the FP-to-university entries, while the "01", " 6" and "5 " lines appear in neither; the
    // 70-character line tests the cut.
    void SetUp() override
    {
        const QString prog = dir.ruta(QStringLiteral("prog"));
        EscribirCarpetaPrueba(prog);
        const QByteArray informa = "01Otra cosa\r\n"
                                   " 5Primera l\xEDnea\r\n"
                                   "17Segunda\r\n"
                                   " 6No\r\n"
                                   " 5" + QByteArray(70, 'x') + "\r\n"
                                   "17Tercera\r\n"
                                   "5 no\r\n";
        for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"})
            EscribirFicheroPrueba(prog + QStringLiteral("/rumbora18_19/") + QLatin1String(idioma) +
                                      QStringLiteral("informa_l"),
                                  informa);
        // Creates the program's windows from that folder; Form5 is the guide every test here
        // drives.
        ASSERT_TRUE(IniciarVentanas(prog, false));
        ASSERT_NE(Form5, nullptr);
        f = Form5;
    }
    // Closes the windows and clears the global flags the tests set, so no state leaks into the
    // next test.
    void TearDown() override
    {
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
    }
    // Runs the start of a route until its step texts are running.
    void ElegirRuta(bool eso)
    {
        eso ? f->L41Click() : f->Lb1Click();
        f->TimerComienzoTimer();
        f->TimerComienzoTimer();
    }
    // The six guide timers; tests use it to check that leaving the guide stops every one of them.
    bool AlgunTemporizadorActivo() const
    {
        for (QTimer *t : {f->TimerVuela, f->TimerVuela2, f->TimerComienzo, f->TimerMueTexFleESO,
                          f->TimerMueTexFleBACHI, f->TimerMueTexBotBACHI})
            if (t->isActive())
                return true;
        return false;
    }
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    TForm5 *f = nullptr;
};

} // namespace

// ---- Creation ------------------------------------------------------------------------------------

TEST_F(Guia, CreacionVentanaColoresYSitios)
{
    // Starting on the test folder must raise no warnings; any recorded ones are printed on
    // failure.
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
    EXPECT_EQ(f->windowTitle(), "T338  IES Prueba");
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f->size(), QSize(1024, 768));
    EXPECT_EQ(f->Fondo->geometry(), QRect(0, 0, 1024, 768));
    // The background is the floor picture tiled: a pixel 16 further right repeats the same tile
    // pixel.
    EXPECT_EQ(f->Fondo->ImagenActual().pixelColor(3, 3), BmpSuelo->pixelColor(3, 3));
    EXPECT_EQ(f->Fondo->ImagenActual().pixelColor(16 + 3, 3), BmpSuelo->pixelColor(3, 3)) << "tiled";
    EXPECT_EQ(ColorFondoDe(f), ColoresTema.ColorResalte);
    for (QWidget *w : {f->PInicio, f->PanelEso, f->PanelBachi})
        EXPECT_EQ(ColorFondoDe(w), ColorDesdeBGR(0x00C0D9F1));
    for (QWidget *w : std::initializer_list<QWidget *>{f->LabelT1, f->LabelT2, f->LabelT3, f->LabelT5, f->LabelT6,
                                                       f->LabelT7, f->Panel1, f->Panel5, f->Panel9, f->Panel2,
                                                       f->Panel3, f->LabelCentro, f->LabelCentroB})
        EXPECT_EQ(ColorFondoDe(w), ColorDesdeBGR(0x009DFFFF)) << w->objectName().toStdString();
    // Centred across, and down in the part a 600-pixel screen shows.
    EXPECT_EQ(f->PInicio->geometry(), QRect((1024 - 425) / 2, (554 - 481) / 2, 425, 481));
    for (QFrame *p : {f->PanelEso, f->PanelBachi})
        EXPECT_EQ(p->geometry(), QRect((1024 - 705) / 2, (554 - 513) / 2, 705, 513));
    EXPECT_EQ(f->Panel1->size(), QSize(161, 57));
    for (QLabel *l : {f->LabelT1, f->LabelT2, f->LabelT3, f->LabelT5, f->LabelT6, f->LabelT7}) {
        EXPECT_EQ(l->size(), f->Panel1->size());
        EXPECT_FALSE(Mostrado(l));
        EXPECT_TRUE(l->wordWrap());
    }
    EXPECT_EQ(f->p4->size(), QSize(409, 345));
    // The back button's last row is the ESO panel's last row: bottom 20 + 513 - 1 = 532 gives y
    // 500 for a 33-pixel button.
    EXPECT_EQ(f->BotRetroAsis->pos(), QPoint(8, f->PanelEso->geometry().bottom() + 1 - 33));
    for (Imagen *h : {f->he, f->HeB}) {
        EXPECT_EQ(h->size(), BmpHeli->size());
        EXPECT_EQ(h->ImagenActual().pixelColor(5, 5), BmpHeli->pixelColor(5, 5));
        EXPECT_FALSE(Mostrado(h));
    }
    // The strips repeat the part picture across, so a pixel one picture width further on matches.
    for (Imagen *t : {f->TiledBitmap8, f->TiledBitmap2, f->TiledBitmap1})
        EXPECT_EQ(t->ImagenActual().pixelColor(BmpParte->width() + 4, 4), BmpParte->pixelColor(4, 4));
    EXPECT_EQ(RetardoAyudas(), 0) << "the guide is created after the main window";
    // Fonts of the house style.
    EXPECT_EQ(f->L41->font().pixelSize(), PixelesDePuntos(10));
    EXPECT_EQ(f->BtGM->font().pixelSize(), PixelesDePuntos(10));
    EXPECT_EQ(f->BtGM->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(f->ListBox1->font().pixelSize(), PixelesDePuntos(10));
    // Timers, all stopped at creation.
    const std::pair<QTimer *, int> timers[] = {{f->TimerVuela, 100},         {f->TimerVuela2, 100},
                                               {f->TimerComienzo, 50},       {f->TimerMueTexFleESO, 100},
                                               {f->TimerMueTexFleBACHI, 100}, {f->TimerMueTexBotBACHI, 70}};
    for (const auto &[t, ms] : timers) {
        EXPECT_EQ(t->interval(), ms);
        EXPECT_FALSE(t->isActive());
    }
    // Start state: at the guide's start, no flight ticks, text step 1, text top 57 and the yellow
    // panel's design x remembered.
    EXPECT_TRUE(EnInicioAsistente);
    EXPECT_EQ(TicksVuelo, 0);
    EXPECT_EQ(f->PasoTexto, 1);
    EXPECT_EQ(f->TopInicioTexto, 57);
    EXPECT_EQ(f->IzquierdaPanel1, f->Panel1->x());
    EXPECT_FALSE(f->isVisible());
}

// Each expectation names the text entries that make up the caption; tooltips join entries with CR
// LF, and BDejar's caption joins two with a space.
TEST_F(Guia, TextosDeCreacion)
{
    const std::pair<QAbstractButton *, QString> botones[] = {
        {f->BotEso, "T12"},        {f->BotBachi, "T33"},          {f->BotRetroAsis, "T82"},
        {f->BGarantia, "T263"},    {f->BDejar, "T587 T588"},      {f->BotDiversi, "T555"},
        {f->BtGM, "T113"},         {f->Biti, "T21"},              {f->BitiB, "T21"},
        {f->CatTit, "T103"},       {f->CatTitB, "T103"},          {f->BcBachi, "T600"},
        {f->BotProfe, "T623"},     {f->BotProfeB, "T623"},        {f->BiCar, "T46"},
        {f->BFpTitGsAsis, "T47"},  {f->BConsejoAsis, "T52"},      {f->BotFP, "T320"},
        {f->BotFP2, "T743"},       {f->BotCerrar, "T13"},         {f->BotCerrar2, "T13"},
    };
    for (const auto &[b, texto] : botones)
        EXPECT_EQ(b->text(), texto);
    const std::pair<QWidget *, QString> rotulos[] = {
        {f->L41, "T601"}, {f->Lb1, "T602"}, {f->LabelCentro, "T493"}, {f->LabelCentroB, "T493"},
        {f->Panel2, "T12"}, {f->Panel3, "T33"},
    };
    for (const auto &[w, texto] : rotulos)
        EXPECT_EQ(static_cast<QLabel *>(w)->text(), texto);
    const std::pair<QWidget *, QString> ayudas[] = {
        {f->CatTit, "T224"},
        {f->CatTitB, "T224"},
        {f->BotProfe, "T641"},
        {f->BotProfeB, "T641"},
        {f->BotFP, "T320"},
        {f->Image2, "T587 T588\r\nT263\r\nT555"},
        {f->Image3, "T21\r\nT113\r\nT103"},
        {f->Image7, "T46\r\nT47\r\nT21\r\nT103"},
        {f->Image8, "T52"},
    };
    for (const auto &[w, texto] : ayudas)
        EXPECT_EQ(Ayuda(w), texto) << w->objectName().toStdString();
}

// The start tiles name the two stages in the language's words, and a long name gets a smaller font
// so that it shows whole on one line.
TEST_F(Guia, LasBaldosasDeInicioCabenEnteras)
{
    for (const char *nombre : {"ESO", "BACHILLERATO", "BATXILERGOA", "BACHARELATO"}) {
        SCOPED_TRACE(nombre);
        Texto[33] = QString::fromLatin1(nombre);
        Texto[12] = QStringLiteral("DBH");
        // FormCreate runs again so the tile captions and fonts are rebuilt from the changed texts.
        f->FormCreate();
        for (QLabel *l : {static_cast<QLabel *>(f->Panel2), static_cast<QLabel *>(f->Panel3)}) {
            // The caption must fit the label's inner width at the font chosen for it, staying bold
            // and at least 10 pixels high.
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width());
            EXPECT_TRUE(l->font().bold());
            EXPECT_GE(l->font().pixelSize(), 10);
        }
        EXPECT_EQ(f->Panel3->text(), QString::fromLatin1(nombre));
        EXPECT_EQ(f->Panel2->font().pixelSize(), 24) << "a short name keeps the large font";
    }
}

TEST_F(Guia, TextosAlActivarse)
{
    // Activation fills the step labels, joining entries with a bare line feed unlike the CR LF of
    // the tooltips, and builds the scrolling start text with blank lines between its parts.
    f->FormActivate();
    const std::pair<QLabel *, QString> rotulos[] = {
        {f->LabelT1, "T498\nT499"}, {f->LabelT5, "T498\nT499"}, {f->LabelT2, "T492"},
        {f->LabelT6, "T492"},       {f->LabelT3, "T485\nT486"}, {f->LabelT7, "T484"},
    };
    for (const auto &[l, texto] : rotulos)
        EXPECT_EQ(l->text(), texto);
    EXPECT_EQ(f->TextoComienzo, "T457\n\nT458\nT459\nT460\n\nT461\nT462\nT463\nT464\nT465");
    const std::pair<QWidget *, QString> ayudas[] = {
        {f->Image6, "T484"},
        {f->Image4, "T466\r\nT467\r\nT468\r\nT469\r\nT470\r\nT471"},
        {f->BFpTitGsAsis, "T472\r\nT473\r\nT474\r\nT475"},
        {f->BiCar, "T476\r\nT477\r\nT478\r\nT479"},
        {f->BtGM, "T494\r\nT495\r\nT496\r\nT497"},
        {f->Biti, "T504\r\nT505\r\nT506\r\nT507\r\nT508"},
        {f->BitiB, "T504\r\nT505\r\nT506\r\nT507\r\nT508"},
        {f->BcBachi, "T509\r\nT510"},
        {f->BConsejoAsis, "T557"},
    };
    for (const auto &[w, texto] : ayudas)
        EXPECT_EQ(Ayuda(w), texto) << w->objectName().toStdString();
}

// ---- The start panel -----------------------------------------------------------------------------

TEST_F(Guia, PanelDeInicioYTextoQueSubeSinFin)
{
    // The wrong panels are set up first, so activation has to restore the start panel and hide
    // both lists.
    f->PInicio->hide();
    f->PanelFP2->show();
    f->PanelDiversifi->show();
    f->FormActivate();
    EXPECT_TRUE(Mostrado(f->PInicio));
    EXPECT_FALSE(Mostrado(f->PanelFP2));
    EXPECT_FALSE(Mostrado(f->PanelDiversifi));
    // Activation at the start sets the guide step to 9 and the text step to 6 and starts the
    // scrolling start text.
    EXPECT_EQ(PasoAsistente, 9);
    EXPECT_EQ(f->PasoTexto, 6);
    EXPECT_TRUE(f->TimerMueTexBotBACHI->isActive());

    QLabel *t = f->Textoinicio;
    const int inicio = t->y();
    // The first tick loads the text, sizes the label to its wrapped height and moves it up 2.
    f->TimerMueTexBotBACHITimer();
    EXPECT_EQ(t->text(), f->TextoComienzo);
    EXPECT_EQ(t->height(), t->heightForWidth(t->width())) << "the label takes the height of its text";
    EXPECT_EQ(t->y(), inicio - 2);
    ASSERT_GT(t->height(), 100);
    // Up 2 pixels a tick until the whole text has left the top, then again from the start top.
    int tope = t->y(), vueltas = 0;
    for (int i = 0; i < 1000; ++i) {
        f->TimerMueTexBotBACHITimer();
        if (t->y() == f->TopInicioTexto) {
            EXPECT_EQ(tope - 2, -t->height()) << "back once the text is its height above the top";
            ++vueltas;
        } else {
            EXPECT_EQ(t->y(), tope - 2);
        }
        // Whenever the text top is at or above the panel top, ContTexto must read 0.
        if (t->y() <= 0) {
            EXPECT_EQ(f->ContTexto, 0);
        }
        tope = t->y();
    }
    EXPECT_GE(vueltas, 3);
    EXPECT_TRUE(f->TimerMueTexBotBACHI->isActive());

    // Choosing a route stops it; a late tick leaves the text step idle.
    f->L41Click();
    EXPECT_FALSE(f->TimerMueTexBotBACHI->isActive());
    f->PasoTexto = 1;
    f->TimerMueTexBotBACHITimer();
    EXPECT_EQ(f->PasoTexto, 0);
    EXPECT_FALSE(f->TimerMueTexBotBACHI->isActive());
}

// Three ways into each route, the tiled strip, the caption label's pulsada signal and the button,
// must lead to the same state.
TEST_F(Guia, ElegirRuta)
{
    struct Caso {
        const char *nombre;
        std::function<void()> eleccion;
        QFrame *panel, *otro, *area, *amarillo;
        QLabel *texto;
        QTimer *timerTexto;
    };
    const Caso casos[] = {
        {"ESO with its panel", [this] { f->TiledBitmap2Click(); }, f->PanelEso, f->PanelBachi, f->p4, f->Panel1,
         f->texto4, f->TimerMueTexFleESO},
        {"ESO with its label", [this] { f->Panel2->pulsada(); }, f->PanelEso, f->PanelBachi, f->p4, f->Panel1,
         f->texto4, f->TimerMueTexFleESO},
        {"ESO with its button", [this] { f->BotEso->click(); }, f->PanelEso, f->PanelBachi, f->p4, f->Panel1,
         f->texto4, f->TimerMueTexFleESO},
        {"Bachillerato with its panel", [this] { f->TiledBitmap1Click(); }, f->PanelBachi, f->PanelEso, f->Pb,
         f->Panel5, f->TextoBa, f->TimerMueTexFleBACHI},
        {"Bachillerato with its label", [this] { f->Panel3->pulsada(); }, f->PanelBachi, f->PanelEso, f->Pb,
         f->Panel5, f->TextoBa, f->TimerMueTexFleBACHI},
        {"Bachillerato with its button", [this] { f->BotBachi->click(); }, f->PanelBachi, f->PanelEso, f->Pb,
         f->Panel5, f->TextoBa, f->TimerMueTexFleBACHI},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from a start-like state: flag set, other route shown, this route's
        // parts hidden and the yellow panel back at its design x.
        EnInicioAsistente = true;
        c.otro->show();
        c.panel->hide();
        c.area->hide();
        c.amarillo->hide();
        c.texto->hide();
        c.amarillo->move(f->IzquierdaPanel1, c.amarillo->y());
        f->FormActivate();
        c.eleccion();
        EXPECT_TRUE(Mostrado(c.panel));
        EXPECT_FALSE(Mostrado(c.otro));
        EXPECT_FALSE(Mostrado(f->PInicio));
        EXPECT_FALSE(EnInicioAsistente);
        EXPECT_FALSE(f->TimerMueTexBotBACHI->isActive());
        // Its own hidden flag is checked, as its picture area is still hidden at this point.
        EXPECT_FALSE(c.amarillo->isHidden()) << "shown, within its picture area";
        EXPECT_TRUE(f->TimerComienzo->isActive());
        // A panel at its design place moves once, 4 pixels; the text timer starts at the second tick.
        f->TimerComienzoTimer();
        EXPECT_TRUE(Mostrado(c.area));
        // Worked: from IzquierdaPanel1 the first tick moves it to IzquierdaPanel1 - 4 and the
        // second leaves it there.
        EXPECT_EQ(c.amarillo->x(), f->IzquierdaPanel1 - 4);
        EXPECT_TRUE(f->TimerComienzo->isActive());
        EXPECT_FALSE(Mostrado(c.texto));
        f->TimerComienzoTimer();
        EXPECT_EQ(c.amarillo->x(), f->IzquierdaPanel1 - 4);
        EXPECT_FALSE(f->TimerComienzo->isActive());
        EXPECT_TRUE(Mostrado(c.texto));
        EXPECT_EQ(f->PasoTexto, 1);
        EXPECT_TRUE(c.timerTexto->isActive());
        // Stops the started timers so the next case starts clean.
        f->PararTemporizadores();
    }
    // Once a route is chosen the start panel does not come back.
    f->FormActivate();
    EXPECT_FALSE(Mostrado(f->PInicio));
    EXPECT_FALSE(f->TimerMueTexBotBACHI->isActive());
}

// ---- The step texts ------------------------------------------------------------------------------

TEST_F(Guia, TextosDePasoDeAbajoArriba)
{
    struct Caso {
        bool eso;
        std::array<Imagen *, 3> flechas;
        std::array<QLabel *, 3> etiquetas;
        QFrame *amarillo;
        QLabel *texto;
        QTimer *timer;
        // The tick handler is a member pointer so one loop serves both routes.
        void (TForm5::*tick)();
    };
    const Caso casos[] = {
        {true, {f->Image4, f->Image3, f->Image2}, {f->LabelT1, f->LabelT2, f->LabelT3}, f->Panel1, f->texto4,
         f->TimerMueTexFleESO, &TForm5::TimerMueTexFleESOTimer},
        {false, {f->Image8, f->Image7, f->Image6}, {f->LabelT5, f->LabelT6, f->LabelT7}, f->Panel5, f->TextoBa,
         f->TimerMueTexFleBACHI, &TForm5::TimerMueTexFleBACHITimer},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.eso ? "ESO" : "Bachillerato");
        f->FormActivate();
        ElegirRuta(c.eso);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k + 1);
            // The labels of the later steps are still hidden; the earlier ones stay shown.
            for (int j = 0; j < 3; ++j)
                if (j != k) {
                    EXPECT_EQ(Mostrado(c.etiquetas[j]), j < k);
                }
            int ticks = 0;
            QList<bool> flecha;
            // Ticks until the step changes, capped at 500 so a stuck step fails instead of
            // hanging.
            while (f->PasoTexto == k + 1 && ticks < 500) {
                const int y = c.texto->y();
                (f->*c.tick)();
                ++ticks;
                flecha << Mostrado(c.flechas[k]);
                if (f->PasoTexto == k + 1) {
                    // The text holds still for the first 5 ticks of a step, then rises 2 pixels a
                    // tick.
                    EXPECT_EQ(c.texto->y(), ticks > 5 ? y - 2 : y) << "tick " << ticks;
                    EXPECT_EQ(c.texto->text(), c.etiquetas[k]->text());
                }
                // The yellow panel sits over the current step's label.
                EXPECT_EQ(c.amarillo->pos(), c.etiquetas[k]->pos());
                EXPECT_TRUE(Mostrado(c.etiquetas[k]));
            }
            // The step moved on by exactly one. Worked for the tick count below with
            // TopInicioTexto 57: 5 + (57 + 2) / 2 = 5 + 29 = 34 ticks.
            ASSERT_EQ(f->PasoTexto, k + 2);
            // Pause of 5 ticks, then 2 pixels a tick until the text is above the top.
            EXPECT_EQ(ticks, 5 + (f->TopInicioTexto + 2) / 2);
            // The arrow blinks every third tick from the first, and is shown once its step ends.
            for (int i = 0; i + 1 < flecha.size(); ++i)
                EXPECT_EQ(flecha[i], ((i + 1) / 3) % 2 == 0) << "tick " << i + 1;
            // Blink worked: with i from 0, (i + 1) / 3 is 0 for i 0 and 1, so the arrow shows; 1
            // for i 2 to 4, hidden; 2 for i 5 to 7, shown again. The final tick, left out of that
            // pattern, must show it.
            EXPECT_TRUE(flecha.last());
            // The text is back at its start top, carrying the next step's caption.
            EXPECT_EQ(c.texto->y(), f->TopInicioTexto);
            if (k < 2) {
                EXPECT_EQ(c.texto->text(), c.etiquetas[k + 1]->text());
            }
            EXPECT_TRUE(Mostrado(c.amarillo));
        }
        // After the third text the timer stops and the yellow panel goes.
        (f->*c.tick)();
        // One tick past the third step ends the texts: step 0, timer stopped, yellow panel hidden,
        // all three labels and arrows shown.
        EXPECT_EQ(f->PasoTexto, 0);
        EXPECT_FALSE(c.timer->isActive());
        EXPECT_FALSE(Mostrado(c.amarillo));
        for (QLabel *l : c.etiquetas)
            EXPECT_TRUE(Mostrado(l));
        for (Imagen *i : c.flechas)
            EXPECT_TRUE(Mostrado(i));
    }
}

// ---- Arrows, flights and step buttons ------------------------------------------------------------

TEST_F(Guia, FlechasVuelosYBotones)
{
    struct Caso {
        void (TForm5::*clic)();
        int paso;
        bool eso;
        QPoint inicio;
        QPoint movimiento;
        QList<QPushButton *> botones;
    };
    const QFrame *p4 = f->p4, *pb = f->Pb;
    const Caso casos[] = {
        {&TForm5::Image2Click, 2, true, {p4->width(), p4->y()}, {4, 0}, {f->BGarantia, f->BDejar, f->BotDiversi}},
        {&TForm5::Image3Click, 3, true, {p4->width(), p4->y() + p4->height() / 2}, {4, 0},
         {f->BtGM, f->Biti, f->CatTit}},
        {&TForm5::Image4Click, 4, true, {p4->width(), p4->y() + p4->height() - 25}, {4, 2},
         {f->BcBachi, f->BotProfe}},
        {&TForm5::Image6Click, 6, false, {pb->width(), f->Image6->y() + 10}, {4, 0}, {f->BotFP, f->BotFP2}},
        {&TForm5::Image7Click, 7, false, {pb->width(), f->Image7->y()}, {4, 2},
         {f->BFpTitGsAsis, f->BiCar, f->CatTitB, f->BitiB}},
        {&TForm5::Image8Click, 8, false, {pb->width(), f->Image8->y()}, {4, 2}, {f->BConsejoAsis, f->BotProfeB}},
    };
    // The picture area is 409 wide, so the ESO helicopter starts at its right edge.
    EXPECT_EQ(casos[0].inicio, QPoint(409, p4->y()));
    // All step buttons of both routes, so the check after each flight can tell that only the
    // clicked step's buttons were added.
    QList<QPushButton *> todos;
    for (const Caso &c : casos)
        todos << c.botones;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.paso);
        // Cases run on without reset, so the buttons already shown are recorded before each click.
        ElegirRuta(c.eso);
        QTimer *vuelo = c.eso ? f->TimerVuela : f->TimerVuela2;
        Imagen *heli = c.eso ? f->he : f->HeB;
        QList<Imagen *> flechas = c.eso ? QList<Imagen *>{f->Image2, f->Image3, f->Image4}
                                        : QList<Imagen *>{f->Image6, f->Image7, f->Image8};
        flechas[1]->hide();  // caught in mid-blink
        QList<bool> antes;
        for (QPushButton *b : todos)
            antes << Mostrado(b);
        (f->*c.clic)();
        EXPECT_EQ(PasoAsistente, c.paso);
        EXPECT_EQ(heli->pos(), c.inicio);
        // DxVuelo and DyVuelo hold the per-tick move the click chose.
        EXPECT_EQ(QPoint(DxVuelo, DyVuelo), c.movimiento);
        EXPECT_TRUE(vuelo->isActive());
        EXPECT_FALSE(f->TimerMueTexFleESO->isActive() || f->TimerMueTexFleBACHI->isActive());
        for (Imagen *i : flechas)
            EXPECT_TRUE(Mostrado(i));
        // Buttons stay as they were during the flight; the timer stops on tick 26 with the
        // helicopter at its start plus 26 moves, for example x 409 + 104 for step 2.
        for (int tick = 1; tick <= 26; ++tick) {
            for (QPushButton *b : c.botones)
                EXPECT_EQ(Mostrado(b), antes[todos.indexOf(b)]);
            c.eso ? f->TimerVuelaTimer() : f->TimerVuela2Timer();
            EXPECT_TRUE(Mostrado(heli));
            EXPECT_EQ(heli->pos(), c.inicio + c.movimiento * tick);
            EXPECT_EQ(vuelo->isActive(), tick < 26);
        }
        // The tick count is reset once the flight ends.
        EXPECT_EQ(TicksVuelo, 0);
        // Its buttons are revealed, and only those join the ones already shown.
        for (int i = 0; i < todos.size(); ++i)
            EXPECT_EQ(Mostrado(todos[i]), antes[i] || c.botones.contains(todos[i]))
                << todos[i]->text().toStdString();
    }
}

// Every way through the guide leaves each of its tables on the view it names (the route, the route's
// start and texts, the helicopter and the buttons of the steps reached, the list), each showing its
// controls and no other's.
TEST_F(Guia, CadaEntradaMuestraSusControles)
{
    using V = TForm5::Vista;
    using F = TForm5::Fase;
    using L = TForm5::Lista;
    // Flags combined with |: the helicopter bit plus one bit per reached step.
    const int heli = TForm5::HeliVolado;
    auto paso = [](int p) { return TForm5::PasoAlcanzado(p); };
    struct Caso {
        const char *entrada;
        std::function<void()> hacer;
        V vista;
        F fase;
        int alcanzados;
        L lista;
        QList<QWidget *> visibles;
    };
    // The step texts run until the given one starts (its first tick, its arrow lit).
    auto textoHasta = [this](void (TForm5::*tick)(), int k) {
        for (int i = 0; i < 500 && f->PasoTexto < k; ++i)
            (f->*tick)();
        (f->*tick)();
    };
    // An arrow's flight: so many ticks, or (-1) until it arrives.
    auto volar = [this](void (TForm5::*flecha)(), void (TForm5::*tick)(), int ticks) {
        (f->*flecha)();
        // The timer that goes with the tick function, so the loop stops when that flight ends.
        QTimer *t = tick == &TForm5::TimerVuelaTimer ? f->TimerVuela : f->TimerVuela2;
        // -1 allows up to 100 ticks; the loop also stops as soon as the flight's timer does.
        for (int i = 0; i < (ticks < 0 ? 100 : ticks) && t->isActive(); ++i)
            (f->*tick)();
    };
    const auto eso = &TForm5::TimerMueTexFleESOTimer, bachi = &TForm5::TimerMueTexFleBACHITimer;
    const auto vuelaEso = &TForm5::TimerVuelaTimer, vuelaBachi = &TForm5::TimerVuela2Timer;
    // Cases build on one another: each acts on the state the previous one left, and vistas, fases,
    // pasos and listas must each match the expected entry.
    const Caso casos[] = {
        {"created", [] {}, V::Inicio, F::Ninguna, 0, L::Ninguna, {f->PInicio}},
        {"ESO chosen: the yellow panel comes", [this] { f->BotEso->click(); }, V::Eso, F::Llegada, 0, L::Ninguna,
         {f->PanelEso, f->Image2}},
        {"its picture area", [this] { f->TimerComienzoTimer(); }, V::Eso, F::Area, 0, L::Ninguna, {f->p4}},
        {"its moving text", [this] { f->TimerComienzoTimer(); }, V::Eso, F::Texto, 0, L::Ninguna, {f->texto4}},
        {"the first step's text", [&] { textoHasta(eso, 1); }, V::Eso, F::Paso1, 0, L::Ninguna, {f->LabelT1}},
        {"the second's", [&] { textoHasta(eso, 2); }, V::Eso, F::Paso2, 0, L::Ninguna, {f->LabelT2}},
        {"the third's", [&] { textoHasta(eso, 3); }, V::Eso, F::Paso3, 0, L::Ninguna, {f->LabelT3}},
        {"the texts ended", [&] { textoHasta(eso, 4); }, V::Eso, F::Hecha, 0, L::Ninguna,
         {f->LabelT1, f->LabelT3, f->Image4}},
        {"an arrow: the flight", [&] { volar(&TForm5::Image3Click, vuelaEso, 1); }, V::Eso, F::Hecha, heli,
         L::Ninguna, {f->he}},
        {"arrived: its buttons", [&] { volar(&TForm5::Image3Click, vuelaEso, -1); }, V::Eso, F::Hecha,
         heli | paso(3), L::Ninguna, {f->BtGM, f->Biti, f->CatTit}},
        {"another step's buttons join them", [&] { volar(&TForm5::Image2Click, vuelaEso, -1); }, V::Eso, F::Hecha,
         heli | paso(2) | paso(3), L::Ninguna, {f->BGarantia, f->BtGM}},
        {"the improvement list", [this] { f->BotDiversiClick(); }, V::Eso, F::Hecha, heli | paso(2) | paso(3),
         L::Diversificacion, {f->PanelDiversifi}},
        {"closed", [this] { f->BotCerrarClick(); }, V::Eso, F::Hecha, heli | paso(2) | paso(3), L::Ninguna, {}},
        {"a window of the program and back", [this] {
             // Opening the catalogue and coming back by its back control must leave the route as
             // it was.
             f->CatTitClick();
             FormCat->BotRetrocederMouseUp();
         },
         V::Eso, F::Hecha, heli | paso(2) | paso(3), L::Ninguna, {f->BGarantia, f->BtGM}},
        {"Bachillerato chosen, its steps cut short by an arrow",
         [&] {
             // An arrow clicked during step 2's text leaves the phase at Paso2, with step 8
             // reached.
             f->Lb1Click();
             f->TimerComienzoTimer();
             f->TimerComienzoTimer();
             textoHasta(bachi, 2);
             volar(&TForm5::Image8Click, vuelaBachi, -1);
         },
         V::Bachi, F::Paso2, heli | paso(8), L::Ninguna, {f->Panel5, f->LabelT6, f->Image7, f->BConsejoAsis}},
        {"the FP list", [this] { f->BotFPClick(); }, V::Bachi, F::Paso2, heli | paso(8), L::FP, {f->PanelFP2}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.entrada);
        c.hacer();
        // Diferencias returns an empty string when the table's shown controls match the named
        // view; any mismatch is named in the failure.
        EXPECT_EQ(vistas_prueba::Diferencias(f->vistas, c.vista).toStdString(), "");
        EXPECT_EQ(vistas_prueba::Diferencias(f->fases, std::pair{c.vista, c.fase}).toStdString(), "");
        EXPECT_EQ(vistas_prueba::Diferencias(f->pasos, std::pair{c.vista, c.alcanzados}).toStdString(), "");
        EXPECT_EQ(vistas_prueba::Diferencias(f->listas, c.lista).toStdString(), "");
        for (QWidget *w : c.visibles)
            EXPECT_TRUE(Mostrado(w)) << vistas_prueba::Nombre(w).toStdString();
    }
}

// On a 1024 x 600 screen the start's two ways, every step button once revealed and the way back
// show without scrolling, over no other control.
TEST_F(Guia, LosBotonesSeVenEnSeiscientosPixeles)
{
    struct Vista {
        const char *nombre;
        std::function<void()> camino;
        QList<QPushButton *> botones;
    };
    // Chooses a route, then clicks each step's arrow in turn and ticks its flight until the timer
    // stops, so every step button is revealed.
    auto recorrer = [this](bool eso) {
        ElegirRuta(eso);
        const QList<void (TForm5::*)()> pasos = eso ? QList<void (TForm5::*)()>{&TForm5::Image2Click,
                                                                                 &TForm5::Image3Click,
                                                                                 &TForm5::Image4Click}
                                                     : QList<void (TForm5::*)()>{&TForm5::Image6Click,
                                                                                 &TForm5::Image7Click,
                                                                                 &TForm5::Image8Click};
        for (auto paso : pasos) {
            (f->*paso)();
            for (QTimer *t = eso ? f->TimerVuela : f->TimerVuela2; t->isActive();)
                eso ? f->TimerVuelaTimer() : f->TimerVuela2Timer();
        }
    };
    const Vista vistas[] = {
        {"start", [] {}, {f->BotEso, f->BotBachi, f->BotRetroAsis}},
        {"ESO",
         [&] { recorrer(true); },
         {f->BGarantia, f->BDejar, f->BotDiversi, f->BtGM, f->Biti, f->CatTit, f->BcBachi, f->BotProfe,
          f->BotRetroAsis}},
        {"Bachillerato",
         [&] { recorrer(false); },
         {f->BotFP, f->BotFP2, f->BFpTitGsAsis, f->BiCar, f->CatTitB, f->BitiB, f->BConsejoAsis, f->BotProfeB,
          f->BotRetroAsis}},
    };
    // The views run in order on one window, so the Bachillerato walk follows the ESO one.
    for (const Vista &v : vistas) {
        SCOPED_TRACE(v.nombre);
        // Shown so visibility and places are those on screen.
        f->show();
        v.camino();
        for (QPushButton *b : v.botones) {
            SCOPED_TRACE(b->objectName().toStdString() + " " + b->text().toStdString());
            ASSERT_TRUE(b->isVisible());
            // The button's bottom, in window coordinates, must lie above the edge a 600-pixel
            // screen shows.
            EXPECT_LT(pantalla_pequena::EnVentana(b, f).bottom(), pantalla_pequena::BordeVisible(f));
            // Tapados names the controls lying over the button, leaving out the background and the
            // tiled strip; none may be listed.
            EXPECT_EQ(pantalla_pequena::Tapados(b, f, {f->Fondo, f->TiledBitmap8}).join(u'|').toStdString(), "");
        }
    }
}

// Interrupting a flight keeps its tick count: after 10 ticks a new arrow restarts the helicopter
// at the new step's start, and only 16 more ticks come before arrival, 10 + 16 = 26, so it ends 64
// pixels from that start.
TEST_F(Guia, VueloInterrumpidoSigueContando)
{
    ElegirRuta(true);
    f->Image2Click();
    for (int i = 0; i < 10; ++i)
        f->TimerVuelaTimer();
    EXPECT_EQ(TicksVuelo, 10);
    f->Image3Click();
    EXPECT_FALSE(Mostrado(f->BGarantia)) << "the first flight did not arrive";
    const QPoint inicio(f->p4->width(), f->p4->y() + f->p4->height() / 2);
    EXPECT_EQ(f->he->pos(), inicio);
    int movimientos = 0;
    while (f->TimerVuela->isActive() && movimientos < 100) {
        f->TimerVuelaTimer();
        ++movimientos;
    }
    EXPECT_EQ(movimientos, 16);
    EXPECT_EQ(f->he->pos(), inicio + QPoint(4 * 16, 0));
    EXPECT_TRUE(Mostrado(f->BtGM));
    EXPECT_FALSE(Mostrado(f->BGarantia));
    EXPECT_EQ(TicksVuelo, 0);
}

// The six guide timers are started, then one call must stop them all.
TEST_F(Guia, PararTemporizadoresLosParaTodos)
{
    for (QTimer *t : {f->TimerVuela, f->TimerVuela2, f->TimerComienzo, f->TimerMueTexFleESO, f->TimerMueTexFleBACHI,
                      f->TimerMueTexBotBACHI})
        t->start();
    f->PararTemporizadores();
    EXPECT_FALSE(AlgunTemporizadorActivo());
}

// ---- Lists inside the guide ----------------------------------------------------------------------

TEST_F(Guia, ListaDeProgramasDeMejora)
{
    ElegirRuta(true);
    f->BotDiversiClick();
    // The stored lines are 60 bytes long ("í" takes two); a longer line is cut to 58 characters.
    // The list shows them without their padding.
    const QStringList esperado = {QStringLiteral("Primera línea"), QString(58, QLatin1Char('x'))};
    // Only the " 5" lines reach the list, the first without its padding and the long one cut.
    EXPECT_EQ(Elementos(f->ListBox1), esperado);
    EXPECT_EQ(Listado2[1].q(), Relleno(QStringLiteral("Primera línea"), 57));
    EXPECT_EQ(Listado2[2].q(), esperado[1]);
    EXPECT_TRUE(Mostrado(f->PanelDiversifi));
    // The panel sits at x 410 with the close button inside it, below the list.
    EXPECT_EQ(f->PanelDiversifi->geometry(), QRect(410, 0, 280, 200));
    EXPECT_EQ(f->BotCerrar->pos(), QPoint(208, 174));
    EXPECT_EQ(f->ListBox1->geometry(), QRect(0, 0, 280, 174)) << "the close button below the list, not over it";
    // Shown again, the list is not repeated.
    f->BotDiversiClick();
    EXPECT_EQ(Elementos(f->ListBox1), esperado);
    f->BotCerrar->click();
    EXPECT_FALSE(Mostrado(f->PanelDiversifi));
    // The cut follows the list width.
    const int ancho = AnchoLista;
    // A list width of 12 cuts to 10 characters, two under it as 60 gives 58; the old width is put
    // back before the check so later tests keep it.
    AnchoLista = 12;
    f->BotDiversiClick();
    AnchoLista = ancho;
    EXPECT_EQ(Elementos(f->ListBox1), (QStringList{"Primera lí", "xxxxxxxxxx"}));
}

TEST_F(Guia, ListasDeLaFPALaUniversidad)
{
    ElegirRuta(false);
    f->BotFP2->click();
    // The FP list is four text entries followed by the "17" lines.
    EXPECT_EQ(Elementos(f->ListFP2), (QStringList{"T480", "T481", "T482", "T483", "Segunda", "Tercera"}));
    EXPECT_TRUE(Mostrado(f->PanelFP2));
    EXPECT_EQ(f->PanelFP2->pos(), QPoint(400, 0));
    EXPECT_EQ(f->PanelFP2->height(), 240);
    // The close button's place is relative to the panel, so it is moved by the panel's position
    // before the containment check.
    EXPECT_TRUE(f->PanelFP2->geometry().contains(f->BotCerrar2->geometry().translated(f->PanelFP2->pos())));
    const int ancho = AnchoLista;
    // Width 6 cuts the data lines to 4 characters and leaves the text entries whole.
    AnchoLista = 6;
    f->BotFP2->click();
    AnchoLista = ancho;
    EXPECT_EQ(Elementos(f->ListFP2), (QStringList{"T480", "T481", "T482", "T483", "Segu", "Terc"}));
    // The other list replaces it.
    f->BotFP->click();
    // The other FP list shows five text entries and moves and shortens the panel.
    EXPECT_EQ(Elementos(f->ListFP2), (QStringList{"T711", "T712", "T713", "T714", "T715"}));
    EXPECT_EQ(f->PanelFP2->pos(), QPoint(360, 0));
    EXPECT_EQ(f->PanelFP2->height(), 190);
    EXPECT_TRUE(f->PanelFP2->geometry().contains(f->BotCerrar2->geometry().translated(f->PanelFP2->pos())));
    f->BotCerrar2->click();
    EXPECT_FALSE(Mostrado(f->PanelFP2));
    // Activation hides an open list.
    f->BotFP->click();
    // Activation closes a list left open.
    f->FormActivate();
    EXPECT_FALSE(Mostrado(f->PanelFP2));
}

TEST_F(Guia, ListasSinDesplazamientoLateralNiFlechasTapadas)
{
    ElegirRuta(false);
    Imagen *const flechas[] = {f->Image6, f->Image7, f->Image8};
    // Member pointers let one loop open each list panel and close it again.
    struct Caso {
        QPushButton *TForm5::*boton;
        QFrame *TForm5::*panel;
        QListWidget *TForm5::*lista;
        QPushButton *TForm5::*cerrar;
        bool eso;
    } casos[] = {{&TForm5::BotFP, &TForm5::PanelFP2, &TForm5::ListFP2, &TForm5::BotCerrar2, false},
                 {&TForm5::BotFP2, &TForm5::PanelFP2, &TForm5::ListFP2, &TForm5::BotCerrar2, false},
                 {&TForm5::BotDiversi, &TForm5::PanelDiversifi, &TForm5::ListBox1, &TForm5::BotCerrar, true}};
    for (const auto &c : casos) {
        // The improvement list belongs to the ESO route, so that route is chosen first.
        if (c.eso)
            ElegirRuta(true);
        (f->*c.boton)->click();
        QFrame *panel = f->*c.panel;
        QListWidget *lista = f->*c.lista;
        ASSERT_TRUE(Mostrado(panel));
        EXPECT_EQ(lista->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_TRUE(lista->wordWrap()) << "long lines wrap instead of being cut";
        // The list ends at or above the close button's top.
        EXPECT_LE(lista->geometry().bottom(), (f->*c.cerrar)->y()) << "the close button covers no item";
        for (int i = 0; i < lista->count(); ++i)
            EXPECT_FALSE(lista->item(i)->text().endsWith(QLatin1Char(' '))) << i;
        // The FP panels must not lie over the Bachillerato arrows.
        if (!c.eso) {
            for (Imagen *fl : flechas)
                EXPECT_FALSE(panel->geometry().intersects(fl->geometry())) << "an arrow under the list panel";
        }
        (f->*c.cerrar)->click();
    }
    // The ESO arrows stay clear of their list panel too.
    f->BotDiversiClick();
    for (Imagen *fl : {f->Image2, f->Image3, f->Image4})
        EXPECT_FALSE(f->PanelDiversifi->geometry().intersects(fl->geometry()));
}

TEST_F(Guia, VolverDeOtroProgramaNoCierraLaLista)
{
    ElegirRuta(false);
    f->show();
    f->activateWindow();
    // Events are processed so the activation takes place before the checks.
    QApplication::processEvents();
    f->BotFP->click();
    ASSERT_TRUE(Mostrado(f->PanelFP2));
    // Another program takes the focus, then the student comes back.
    QWidget otra;
    otra.show();
    otra.activateWindow();
    QApplication::processEvents();
    f->activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(f->isActiveWindow());
    EXPECT_TRUE(Mostrado(f->PanelFP2)) << "activation alone does not run FormActivate";
    // A new showing does.
    f->hide();
    f->show();
    EXPECT_FALSE(Mostrado(f->PanelFP2));
    f->hide();
}

// ---- Ways in and out -----------------------------------------------------------------------------

TEST_F(Guia, PuertaOnceAbreLaGuiaYAcabarVuelve)
{
    form0->show();
    // Door 11 opens the guide: the main window is hidden, the flag set and the start panel shown
    // with its scroll running.
    AbrirVentanaPuerta(11);
    EXPECT_TRUE(DesdeAsistente);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(form0->isVisible());
    EXPECT_TRUE(Mostrado(f->PInicio));
    EXPECT_TRUE(f->TimerMueTexBotBACHI->isActive()) << "activated when shown";

    f->BotEso->click();
    // The back button ends the guide: flag cleared, timers stopped, main window shown.
    f->BotRetroAsis->click();
    EXPECT_FALSE(DesdeAsistente);
    EXPECT_FALSE(AlgunTemporizadorActivo());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(form0->isVisible());
    // After "Acabar", a back control leads to the main window.
    form0->hide();
    // With the flag cleared, the degrees window's back control goes to the main window, not the
    // guide.
    Form1->botinformacionClick();
    Form1->show();
    Form1->BotMenuRetroClick();
    EXPECT_TRUE(form0->isVisible());
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Guia, GradosDesdeLaGuiaYVueltaConLaRutaComoEstaba)
{
    form0->show();
    AbrirVentanaPuerta(11);
    // Bachillerato route started and arrow 7 flown for its 26 ticks, which reveals BiCar.
    f->BotBachi->click();
    f->TimerComienzoTimer();
    f->TimerComienzoTimer();
    f->Image7Click();
    for (int i = 0; i < 26; ++i)
        f->TimerVuela2Timer();
    ASSERT_TRUE(Mostrado(f->BiCar));
    // BiCar opens the degrees window on its information menu, with the guide as the way back.
    f->BiCar->click();
    EXPECT_FALSE(AlgunTemporizadorActivo());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(DesdeAsistente);
    EXPECT_TRUE(Mostrado(Form1->PanelMenu)) << "the information menu was opened first";
    // Back leads to the guide with the Bachillerato route and its revealed buttons as they were,
    // not to the start panel.
    Form1->BotMenuRetroClick();
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(form0->isVisible());
    EXPECT_TRUE(DesdeAsistente);
    EXPECT_TRUE(Mostrado(f->PanelBachi));
    EXPECT_FALSE(Mostrado(f->PInicio));
    for (QPushButton *b : {f->BFpTitGsAsis, f->BiCar, f->CatTitB, f->BitiB})
        EXPECT_TRUE(Mostrado(b));
}

// The degrees window opens through its entry: from the door or from the guide's button, on its menu
// alone whatever view it was left in, and its way out leads back to where it was opened from.
TEST_F(Guia, EntradasDeLaVentanaDeGrados)
{
    const struct {
        const char *entrada;
        std::function<void()> abrir;
        TForm1::Entrada esperada;
        QWidget *origen;
    } casos[] = {
        {"door 1", [] { AbrirVentanaPuerta(1); }, TForm1::Entrada::Puerta, form0},
        {"the guide's degrees button",
         [this] {
             AbrirVentanaPuerta(11);
             EXPECT_TRUE(f->vistas.Es(TForm5::Vista::Inicio));
             ElegirRuta(false);
             EXPECT_TRUE(f->vistas.Es(TForm5::Vista::Bachi));
             f->Image7Click();
             // Ticks until BiCar is revealed, capped at 40.
             for (int i = 0; i < 40 && !Mostrado(f->BiCar); ++i)
                 f->TimerVuela2Timer();
             ASSERT_TRUE(Mostrado(f->BiCar));
             f->BiCar->click();
         },
         TForm1::Entrada::Asistente, f},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada);
        form0->show();
        // The window was left in a view of its own, with a degree and a drop-down menu on.
        Form1->BotMenuInfoButtonClick();
        Form1->BotMenuGradosClick();
        GradoSel = 1;
        Form1->BotUniClick();
        Form1->hide();
        c.abrir();
        ASSERT_TRUE(Form1->isVisible());
        // The entry records where it came from: the door or the guide.
        EXPECT_EQ(Form1->EntradaActual(), c.esperada);
        EXPECT_TRUE(Form1->vistas.Es(TForm1::Vista::Menu));
        EXPECT_TRUE(Form1->detalle.Es(TForm1::Detalle::Vacio));
        EXPECT_TRUE(Form1->desplegables.Es(TForm1::Desplegable::Ninguno));
        for (QWidget *w : Form1->vistas.Controles())
            EXPECT_EQ(Mostrado(w), w == Form1->PanelMenu) << w->objectName().toStdString();
        EXPECT_TRUE(Form1->detalle.Ajenos().empty());
        EXPECT_EQ(Form1->PanelSel->y(), TopPanelSel[1]) << "the detail column at its menu place";
        EXPECT_TRUE(Form7->isHidden()) << "no star map of the last visit";
        // Only the degrees window remains shown.
        for (QWidget *w : {static_cast<QWidget *>(form0), static_cast<QWidget *>(f)})
            EXPECT_EQ(w->isVisible(), false) << "one window on the screen";
        // The way out: to the window of origin, the window closed on no view.
        Form1->BotMenuRetro->click();
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_TRUE(c.origen->isVisible());
        EXPECT_FALSE(Form1->Abierta());
        EXPECT_TRUE(Form1->vistas.Es(TForm1::Vista::Ninguna));
        EXPECT_FALSE(Mostrado(Form1->PanelMenu));
        // When the guide is the origin it is left too, which clears the flag.
        if (c.origen == f) {
            f->BotRetroAsis->click();
            EXPECT_FALSE(DesdeAsistente);
        }
    }
}

TEST_F(Guia, CertificadosDesdeLaGuiaYVueltaConLaRutaComoEstaba)
{
    form0->hide();
    AbrirVentanaPuerta(11);
    ElegirRuta(true);
    // Arrow 2 reveals BDejar, which opens the certificates window.
    f->Image2Click();
    for (int i = 0; i < 40 && !Mostrado(f->BDejar); ++i)
        f->TimerVuelaTimer();
    ASSERT_TRUE(Mostrado(f->BDejar));
    f->BDejar->click();
    EXPECT_FALSE(AlgunTemporizadorActivo());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(form0->isVisible());
    ASSERT_TRUE(Certifica->isVisible());
    EXPECT_TRUE(DesdeAsistente);
    // Back from a group's families to the groups, then out of the window: the guide again.
    Certifica->ListSelFpMouseUp(5, 5);
    Certifica->BotRetrocederFPClick();
    EXPECT_TRUE(Certifica->isVisible());
    Certifica->BotRetrocederFPClick();
    EXPECT_FALSE(Certifica->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(form0->isVisible());
    // The guide comes back on the ESO route with BDejar still shown.
    EXPECT_TRUE(Mostrado(f->PanelEso));
    EXPECT_TRUE(Mostrado(f->BDejar));
}

TEST_F(Guia, CatalogoDesdeLaGuiaVuelveALaGuiaTambienPorSuCierre)
{
    form0->hide();
    AbrirVentanaPuerta(11);
    ElegirRuta(false);
    // Both catalogue buttons are tried; a running text timer checks that opening stops the guide's
    // timers.
    for (QPushButton *b : {f->CatTit, f->CatTitB}) {
        SCOPED_TRACE(b == f->CatTit ? "CatTit" : "CatTitB");
        f->show();
        f->TimerMueTexFleBACHI->start();
        b->show();
        b->click();
        EXPECT_FALSE(AlgunTemporizadorActivo());
        EXPECT_FALSE(f->isVisible());
        ASSERT_TRUE(FormCat->isVisible());
        EXPECT_TRUE(DesdeAsistente);
        FormCat->BotRetroceder->click();
        EXPECT_FALSE(FormCat->isVisible());
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(form0->isVisible());
    }
    // The close box leads back to the guide too.
    f->CatTit->click();
    ASSERT_TRUE(FormCat->isVisible());
    // The close box is accepted and leads to the guide, with the catalogue's help timer stopped.
    EXPECT_TRUE(FormCat->close());
    EXPECT_FALSE(form0->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(FormCat->TimerAyu->isActive());
}

TEST_F(Guia, FpBasicaDesdeLaGuiaVuelveALaGuiaYSuCierreALaPrincipal)
{
    ASSERT_NE(FIniPro, nullptr);
    form0->hide();
    AbrirVentanaPuerta(11);
    ElegirRuta(true);
    // Set to 3 to check that the guide's button leaves it unchanged.
    ContAyuda = 3;
    f->TimerMueTexFleESO->start();
    f->BGarantia->show();
    f->BGarantia->click();
    EXPECT_FALSE(AlgunTemporizadorActivo());
    EXPECT_FALSE(f->isVisible());
    ASSERT_TRUE(FIniPro->isVisible());
    EXPECT_TRUE(DesdeAsistente);
    // BGarantia opens the window in its by-title mode, not the by-place one.
    EXPECT_TRUE(ModoPorTitulo);
    EXPECT_FALSE(ModoPorLugar);
    EXPECT_EQ(ContAyuda, 3) << "the guide's button leaves the help counter alone";
    for (QWidget *w : {static_cast<QWidget *>(FIniPro->ListSelFp), static_cast<QWidget *>(FIniPro->BotLug),
                       static_cast<QWidget *>(FIniPro->BotRetrocederFP)})
        EXPECT_TRUE(w->isVisibleTo(FIniPro));
    // Back from the sector list: out of the window, to the guide.
    FIniPro->BotRetrocederFP->click();
    EXPECT_FALSE(FIniPro->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(form0->isVisible());
    // A close request from a community's places steps back to the map and returns to the main
    // window alone.
    f->BGarantia->click();
    ASSERT_TRUE(FIniPro->isVisible());
    // Going to the map and choosing community 1 hides the map, moving to that community's places.
    FIniPro->BotLugClick();
    ComunidadMapa = 1;
    FIniPro->mapaClick();
    EXPECT_TRUE(FIniPro->mapa->isHidden());
    // Closing from there is accepted and leads to the main window, not the guide.
    EXPECT_TRUE(FIniPro->close());
    EXPECT_FALSE(FIniPro->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(form0->isVisible());
}

TEST_F(Guia, GradoMedioConEntradaAnimadaYVuelta)
{
    // BtGM opens the grado medio window with the by-title button sliding in, twice in a row; its
    // leave button comes back to the guide.
    form0->hide();
    AbrirVentanaPuerta(11);
    ASSERT_NE(Form3, nullptr);
    // Two rounds check that the slide starts again on a second opening.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // Set true to check that BtGM clears it.
        ModoCuesGM = true;
        f->TimerMueTexFleESO->start();
        f->BtGM->show();
        f->BtGM->click();
        EXPECT_FALSE(ModoCuesGM);
        EXPECT_FALSE(f->isVisible());
        ASSERT_TRUE(Form3->isVisible());
        EXPECT_TRUE(Form3->heli->isActive());
        EXPECT_TRUE(Form3->ListGM->isHidden());
        // 36 ticks of the window's helicopter timer end the slide with the by-title button at
        // (240,130).
        for (int t = 0; t < 36; ++t)
            Form3->heliTimer();
        EXPECT_FALSE(Form3->heli->isActive());
        EXPECT_EQ(Form3->botTit2->pos(), QPoint(240, 130));
        EXPECT_FALSE(Form3->botTit2->isHidden());
        EXPECT_TRUE(Form3->botLug2->isHidden());
        // The one way out of the first view shows beside the by-title button.
        EXPECT_FALSE(Form3->botSalir->isHidden());
        Form3->botSalirClick();
        EXPECT_FALSE(Form3->isVisible());
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(form0->isVisible());
    }
}

TEST_F(Guia, GradoSuperiorDesdeLaGuiaYVuelta)
{
    form0->hide();
    AbrirVentanaPuerta(11);
    ElegirRuta(false);
    ASSERT_NE(Form8, nullptr);
    // Hidden first, so the check shows that the guide's button opens the FP panel.
    Form8->PanelFP->hide();
    f->BFpTitGsAsis->show();
    f->BFpTitGsAsis->click();
    EXPECT_FALSE(AlgunTemporizadorActivo());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Form8->isVisible());
    EXPECT_FALSE(Form8->PanelFP->isHidden());
    EXPECT_TRUE(DesdeAsistente);
    // Leaving the window goes back to the guide while the guide is active, else to the main window.
    Form8->menuFP3Click();
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(form0->isVisible());
    EXPECT_TRUE(Form8->PanelFP->isHidden());
    // With the flag cleared and the guide hidden, the same exit leads to the main window.
    DesdeAsistente = false;
    f->hide();
    Form8->show();
    Form8->menuFP3Click();
    EXPECT_TRUE(form0->isVisible());
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Guia, ConsejoDesdeLaGuiaYVuelta)
{
    form0->hide();
    AbrirVentanaPuerta(11);
    f->BotBachi->click();
    f->TimerComienzoTimer();
    f->TimerComienzoTimer();
    // Arrow 8's 26-tick flight reveals BConsejoAsis.
    f->Image8Click();
    for (int i = 0; i < 26; ++i)
        f->TimerVuela2Timer();
    ASSERT_TRUE(Mostrado(f->BConsejoAsis));
    f->BConsejoAsis->click();
    EXPECT_FALSE(AlgunTemporizadorActivo());
    EXPECT_FALSE(f->isVisible());
    ASSERT_NE(FormCon, nullptr);
    EXPECT_TRUE(FormCon->isVisible());
    EXPECT_TRUE(DesdeAsistente);
    // The advice window's back control leads to the guide on the Bachillerato route.
    FormCon->MenuRetroConClick();
    EXPECT_FALSE(FormCon->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(form0->isVisible());
    EXPECT_TRUE(Mostrado(f->PanelBachi));
    EXPECT_TRUE(Mostrado(f->BConsejoAsis));
}

TEST_F(Guia, BotonesDeItinerariosYVuelta)
{
    form0->hide();
    AbrirVentanaPuerta(11);
    ASSERT_NE(Form2, nullptr);
    // Biti and BitiB leave the menu buttons as the last opening left them; BcBachi shows botCuestio.
    struct Caso {
        QPushButton *TForm5::*boton;
        bool eso, cuestioAntes, lomceAntes, cuestioDespues;
    } casos[] = {
        {&TForm5::Biti, true, false, true, false},
        {&TForm5::BitiB, false, true, false, true},
        {&TForm5::BcBachi, true, false, true, true},
    };
    for (const auto &c : casos) {
        QPushButton *b = f->*c.boton;
        SCOPED_TRACE(b->text().toStdString());
        ElegirRuta(c.eso);
        // The menu buttons are set before each opening, so the case table fixes what each button
        // must change.
        Form2->PonerMenu({c.cuestioAntes, c.lomceAntes, true});
        b->show();
        b->click();
        EXPECT_FALSE(AlgunTemporizadorActivo());
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(Form2->isVisible());
        EXPECT_TRUE(DesdeAsistente);
        // botCuestio ends as each case expects, while BotLOMCE keeps its state from before.
        EXPECT_EQ(Form2->botCuestio->isHidden(), !c.cuestioDespues);
        EXPECT_EQ(Form2->BotLOMCE->isHidden(), !c.lomceAntes);
        // Back goes to the guide while the guide is active.
        Form2->BitAcabarLogseClick();
        EXPECT_FALSE(Form2->isVisible());
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(form0->isVisible());
    }
}

TEST_F(Guia, BotonesDeProfesionesAbrenElCuestionarioYVuelvenALaGuia)
{
    ASSERT_NE(profe, nullptr);
    form0->hide();
    AvisosGrabados avisos;
    for (bool eso : {true, false}) {
        AbrirVentanaPuerta(11);
        ElegirRuta(eso);
        QPushButton *b = eso ? f->BotProfe : f->BotProfeB;
        SCOPED_TRACE(eso ? "ESO" : "Bachillerato");
        f->TimerMueTexFleESO->start();
        b->show();
        // Either profession button opens the questionnaire on its introduction, IndiceFrase -1,
        // with the guide's timers stopped.
        b->click();
        EXPECT_FALSE(AlgunTemporizadorActivo());
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(profe->isVisible());
        EXPECT_EQ(IndiceFrase, -1) << "the questionnaire starts on its introduction";
        EXPECT_TRUE(DesdeAsistente);
        // Leaving from the guide asks nothing and returns to it.
        profe->BotAcabarClick();
        EXPECT_FALSE(profe->isVisible());
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(form0->isVisible());
    }
}

// The guide refuses a close request: close() returns false and it stays shown.
TEST_F(Guia, SinCajaDeCierreNoSeCierra)
{
    AbrirVentanaPuerta(11);
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
}
