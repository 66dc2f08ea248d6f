// The degrees window: creation, menus, ways back, panel unrolling and the degree browser.
#include "carpeta_grados.h"
#include "soporte.h"
#include "carpeta_prueba.h"
#include "principal/arranque.h"
#include "principal/form5.h"
#include "principal/tform0.h"

#include "abridor.h"
#include "avisos.h"
#include "boton_degradado.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos.h"
#include "enteros.h"
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "imagen.h"
#include "lectores.h"
#include "texto.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

// A control's own visible flag (shown or hidden), whether or not its window is on screen.
static bool Visible(const QWidget *w) { return !w->isHidden(); }

#include <memory>

namespace {

// Fills every text slot from PrimerTexto to UltimoTexto with "T" followed by its number, so a
// caption can be checked against a fixed string without real language files: slot 82 becomes
// "T82", and a caption built from slots 111 and 178 reads "T111  T178".
void PonerTextos()
{
    for (int n = PrimerTexto; n <= UltimoTexto; ++n)
        Texto[n] = QStringLiteral("T%1").arg(n);
}

// Fixture for one degrees window per test. SetUp resets the shared globals, crear writes the data
// folder and then builds the window, and TearDown releases it. Tests that need a different folder
// change `carpeta` before calling crear.
struct VentanaGrados : ::testing::Test {
    CarpetaTemporal dir;
    CarpetaGrados carpeta;
    AvisosGrabados avisos;
    // Owns the window. The global Form1 points at the same object, so TearDown clears Form1 before
    // the window is freed.
    std::unique_ptr<TForm1> f;

    // Puts back every global that a test or the window may have changed, so each test starts from
    // the same state whatever ran before it.
    void SetUp() override
    {
        ErrorDatos = false;
        AnularTerminacion();
        AnchoLista = AnchoListaFP = 60;
        AnchoListaCorta = 55;
        AltoPantalla = 768;
        // The trailing spaces are kept on purpose. The title test expects them ("T338  IES Prueba
        // "), while the centre labels are expected to show the trimmed name followed by " -
        // 2018/19".
        Centro = QStringLiteral("IES Prueba   ");
        IdiomaNoCas = false;
        DesdeAsistente = false;
        CrearTablasGrados();
        PonerColoresTema();
        PonerTextos();
        // Starts at zero so a test can tell whether the data-folder tables were read. The
        // missing-language-file test expects it to stay 0.
        NumLineasComunidades = 0;
    }
    void TearDown() override
    {
        // Cleared before the reset so the global never points at a freed window, even for an
        // instant.
        Form1 = nullptr;
        f.reset();
    }

    // The folder is written first because building TForm1 reads it, as the load counts checked
    // right after crear show. Each call rewrites the folder and replaces the window, so a loop can
    // try several folder contents in one test.
    void crear()
    {
        carpeta.escribir(dir.ruta());
        f = std::make_unique<TForm1>();
        Form1 = f.get();
    }
};

// Creation ------------------------------------------------------------------------------------

TEST_F(VentanaGrados, CreacionCargaTodoSinAvisos)
{
    crear();
    // The recorded warnings are printed on failure, so a broken load shows which file it
    // complained about.
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
    EXPECT_FALSE(ErrorDatos);
    EXPECT_FALSE(TerminacionPedida());
    // Per-language part and data-folder part both ran.
    EXPECT_EQ(NumGrados, 3);
    EXPECT_EQ(NumLineasComunidades, 2);
    EXPECT_EQ(NumGruposDobles, 2);
    EXPECT_EQ(RamaGrado[3], 4);
    // "T48" comes from PonerTextos, so degree slot 0 holds a text-table entry rather than data
    // from the folder.
    EXPECT_EQ(NombresGrados[0].q(), "T48");
    // Window state.
    EXPECT_FALSE(f->vistas.HayActual()) << "no view until a door or the guide opens the window";
    EXPECT_EQ(GradoSel, 0);
    EXPECT_FALSE(ModoImpresion || CentrosListados);
    // TopPanelSel keeps the starting y of the three selection panels. The ways back later restore
    // the panels to these positions, and the browser opens them 100 px lower.
    EXPECT_EQ(TopPanelSel[1], f->PanelSel->y());
    EXPECT_EQ(TopPanelSel[2], f->PanelSelTit->y());
    EXPECT_EQ(TopPanelSel[3], f->PanelCarSel->y());
    // Both centre labels join the trimmed centre name with the course. The first label also gets a
    // 15-point pixel size.
    EXPECT_EQ(f->labelCentro->text(), "IES Prueba - 2018/19");
    EXPECT_EQ(f->labelCentro1->text(), "IES Prueba - 2018/19");
    EXPECT_EQ(f->labelCentro->font().pixelSize(), PixelesDePuntos(15));
    EXPECT_TRUE(Visible(f->Panelinicio));
    EXPECT_FALSE(Visible(f->PanelMenu));
    EXPECT_EQ(NombresRamas[1].q(), "T515");
    EXPECT_EQ(NombresRamas[5].q(), "T519");
}

TEST_F(VentanaGrados, TamanosYPosicionesDeDiseno)
{
    crear();
    EXPECT_EQ(f->size(), QSize(1024, 768));
    EXPECT_EQ(f->TilArr->size(), QSize(1024, 33));
    EXPECT_EQ(f->TilIzq->geometry(), QRect(0, f->TilIzq->y(), f->TilIzq->width(), 768));
    EXPECT_EQ(f->TilDer->x() + f->TilDer->width(), 1024);
    EXPECT_EQ(f->degradeini->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(f->PanelMenu->size(), QSize(265, 366));
    EXPECT_EQ(f->PanelMenu2->size(), QSize(257, 206));
    EXPECT_EQ(f->PanelMenu4->size(), QSize(257, 130));
    EXPECT_EQ(f->PanelSel->size(), QSize(492, 505));
    // Menu buttons 240 wide, 50 px apart, 30 high after the house style.
    QList<BotonDegradado *> menu{f->BotMenuGrados, f->BotMenuUni, f->BotMenuDobles,
                                f->BotMenuInfo,    f->BotMenuArtes, f->BotMenuDepor};
    // The six menu buttons are checked in screen order. Each one sits 50 px below the previous
    // one, giving offsets 0, 50, ..., 250 from the first button.
    for (int i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i]->width(), 240);
        EXPECT_EQ(menu[i]->height(), 30);
        EXPECT_EQ(menu[i]->y() - menu[0]->y(), 50 * i);
    }
    EXPECT_EQ(f->BotMenuRetro->width(), 153);
    EXPECT_TRUE(f->BotMenuInfo->TieneFlecha());
    EXPECT_TRUE(f->BotMenuArtes->TieneFlecha());
    // The drop-down menus stand beside the menu, level with their buttons.
    EXPECT_EQ(f->PanelMenu2->x(), f->PanelMenu->x() + 265);
    // Each drop-down is placed 30 px above its button's position inside the menu. For example,
    // with the menu at y 100 and the info button 150 px down, menu 2 sits at y 220.
    EXPECT_EQ(f->PanelMenu2->y(), f->PanelMenu->y() + f->BotMenuInfo->y() - 30);
    EXPECT_EQ(f->PanelMenu4->y(), f->PanelMenu->y() + f->BotMenuArtes->y() - 30);
    EXPECT_EQ(f->listgrados->columnWidth(0), 375);
    EXPECT_EQ(f->listgrados->columnWidth(1), 12);
    EXPECT_EQ(f->GridNotas->columnWidth(0), 360);
    EXPECT_EQ(f->GridNotas->columnWidth(1), 60);
    EXPECT_EQ(f->TimerSlide->interval(), 30);
    // Every icon is there (a missing one would be fully transparent).
    ASSERT_EQ(f->ImageListRamas.Cuenta(), 7);
    ASSERT_EQ(f->ImageList1.Cuenta(), 6);
    // Returns true at the first pixel with any alpha. An icon that failed to load stays fully
    // transparent and therefore returns false.
    auto dibujada = [](const QImage &i) {
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                if (qAlpha(i.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(dibujada(f->ImageListRamas.Imagen(i))) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(dibujada(f->ImageList1.Imagen(i))) << i;
    EXPECT_EQ(f->ImageListRamas.Imagen(0).size(), QSize(40, 40));
}

TEST_F(VentanaGrados, RotulosYAyudas)
{
    // The registration address in this file is what LabelMaster2 is expected to show, and the hint
    // for that label reuses text 174.
    carpeta.ficheros["direcciones"] = "SitioFabricante=https://rumbora.example\nRegistroTitulos=https://registro.example/t\n";
    crear();
    struct Caso {
        QString actual, esperado;
    };
    // Pairs each actual caption with the expected one; the table is built after crear, so it reads
    // the constructed window. Captions with two numbers show a text made from two table entries
    // joined by two spaces.
    const Caso casos[] = {
        {f->windowTitle(), "T338  IES Prueba   "},
        {f->BotRetroceder->text(), "T82"},
        {f->BotMenuRetro->text(), "T82"},
        {f->ButtonRetroN->text(), "T82"},
        {f->BotImprimir->text(), "T36"},
        {f->BotImprimirN->text(), "T36"},
        {f->BotMenuGrados->text(), "T523"},
        {f->BotMenuUni->text(), "T503"},
        {f->BotMenuDobles->text(), "T242"},
        {f->BotDoblesCar->text(), "T242"},
        {f->BotMenuInfo->text(), "T79"},
        {f->BotMenuArtes->text(), "T524"},
        {f->BotMenuDepor->text(), "T300"},
        {f->BotMaster->text(), "T551"},
        {f->botinfo1->text(), "T553"},
        {f->ButEstadisticas->text(), "T227"},
        {f->botinfo2->text(), "T111  T178"},
        {f->botinfo3->text(), "T346  T347"},
        {f->BotArtesPlas->text(), "T525"},
        {f->BotMusica->text(), "T526"},
        {f->BotDanza->text(), "T527"},
        {f->BotDramatico->text(), "T528"},
        {f->BotArtesTit->text(), "T533"},
        {f->BotArtesEsp->text(), "T534"},
        {f->BotArtesLug->text(), "T535"},
        {f->BotUni->text(), "T276"},
        {f->BotReq->text(), "T277"},
        {f->BotSal->text(), "T311"},
        {f->BotCorte->text(), "T296"},
        {f->BotPonde->text(), "T719"},
        {f->BotIntUni->text(), "T173"},
        {Ayuda(f->BotIntUni), "T174"},
        {Ayuda(f->ListSel), "Clic~Clic - T173"},
        {f->LabelMaster->text(), "T535 ?"},
        {f->LabelMaster2->text(), "https://registro.example/t"},
        {Ayuda(f->LabelMaster2), "T174"},
        {f->ComboAgru->placeholderText(), "T373"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.actual, c.esperado);
    // The selector items come in this fixed order. Later tests show that index 1 gives the groups
    // tree (T374), 2 the activities (T377), 3 the itineraries (T376) and 4 the alphabetical list
    // (T372).
    QStringList items;
    for (int i = 0; i < f->ComboAgru->count(); ++i)
        items << f->ComboAgru->itemText(i);
    EXPECT_EQ(items, QStringList({"T375", "T374", "T377", "T376", "T372"}));
    // Nothing is chosen at start, so the placeholder text is what shows.
    EXPECT_EQ(f->ComboAgru->currentIndex(), -1);
    EXPECT_EQ(ColorTextoDe(f->labelCentro), ColoresTema.ColorAzulMarino);
    EXPECT_EQ(ColorTextoDe(f->labelCentro1), QColor(Qt::white));
    // ColorDesdeBGR reads its argument as $00BBGGRR, the same layout the grid colour cases use
    // further down.
    EXPECT_EQ(ColorTextoDe(f->PanelSelTit), ColorDesdeBGR(0x00000080));
    EXPECT_EQ(ColorFondoDe(f->PanelSel), ColoresTema.ColorResalte);
    EXPECT_EQ(f->Listramas->palette().color(QPalette::Base), ColoresTema.ColorFondo);
    EXPECT_EQ(f->Tree->font().pixelSize(), PixelesDePuntos(9));
    EXPECT_EQ(f->LabelG4->font().pixelSize(), PixelesDePuntos(9));
    EXPECT_TRUE(f->Labelgrados->font().bold());
}

TEST_F(VentanaGrados, FaltaUnFicheroDeIdiomaTerminaElArranqueSinCargarLaCarpeta)
{
    // Removes one per-language file. Its path is relative to the data folder, as the expected
    // message shows.
    carpeta.ficheros.remove("cas/materiasp");
    crear();
    ASSERT_EQ(avisos.mensajes().size(), 1);
    // The message names the full path under CarpetaDatos. Losing a language file counts as fatal:
    // it sets both the data error and the request to end the program.
    EXPECT_EQ(avisos.mensajes()[0], "Faltan ficheros (" + CarpetaDatos + "cas/materiasp). Vuelva a instalar el programa");
    EXPECT_TRUE(ErrorDatos);
    EXPECT_TRUE(TerminacionPedida());
    // The lists after it were read, the data-folder tables were not.
    EXPECT_EQ(NumProfesiones, 3);
    EXPECT_EQ(NumLineasComunidades, 0);
}

TEST_F(VentanaGrados, FaltaUnFicheroDeLaCarpetaSeAvisaYElArranqueSigue)
{
    // A data-folder file, unlike a language file, produces only a warning. Its path is checked by
    // substring because the rest of the message is not pinned here.
    carpeta.ficheros.remove("lugar");
    crear();
    ASSERT_EQ(avisos.mensajes().size(), 1);
    EXPECT_TRUE(avisos.mensajes()[0].contains(CarpetaDatos + "lugar)"));
    EXPECT_TRUE(ErrorDatos);
    EXPECT_FALSE(TerminacionPedida()); // the main window asks the exit question when first shown
    EXPECT_EQ(NumGruposDobles, 2);     // the loads after it went on
}

TEST_F(VentanaGrados, ActivarLaVentanaSueltaLaSeleccionFija)
{
    crear();
    SeleccionFija = true;
    // Activating the window clears the fixed-selection flag.
    f->FormActivate();
    EXPECT_FALSE(SeleccionFija);
}

TEST_F(VentanaGrados, PreguntaDeSalidaParaTemporizadoresYSeRechaza)
{
    crear();
    // The shared prompt, made for this test and freed with it (a later start of the program makes its own).
    std::unique_ptr<TForm4> propio;
    // The shared prompt is created here only when no other window has made one. `propio` then owns
    // it and frees it when the test ends.
    if (!Form4) {
        propio = std::make_unique<TForm4>();
        Form4 = propio.get();
    }
    f->Timergrado->start();
    f->Timerfrase->start();
    bool parados = false;
    // Runs while the exit question is open: it records whether both timers were stopped at that
    // moment, then answers No so the modal call returns.
    AlAbrirseModal([&](QWidget *) {
        parados = !f->Timergrado->isActive() && !f->Timerfrase->isActive();
        Form4->ShadowNo->click();
    });
    // A false result means the close was refused. Afterwards the timers must be running again and
    // no data error may be set.
    EXPECT_FALSE(f->FormCloseQuery());
    EXPECT_EQ(Form4->LabelNombre->text(), "T49");
    EXPECT_TRUE(parados) << "stopped while the question is open";
    EXPECT_TRUE(f->Timergrado->isActive() && f->Timerfrase->isActive()) << "going on after No";
    EXPECT_FALSE(ErrorDatos);
    // The global is cleared before `propio` frees the prompt at the end of the scope, so Form4
    // never points at a deleted prompt.
    if (propio)
        Form4 = nullptr;
}

// Menus -----------------------------------------------------------------------------------------

TEST_F(VentanaGrados, MenusDesplegablesSiguenAlPuntero)
{
    crear();
    // Shows the main menu, which must be visible before the drop-downs can follow the pointer.
    f->botinformacionClick();
    EXPECT_TRUE(Visible(f->PanelMenu));
    struct Caso {
        const char *nombre;
        // Pointer to the move handler under test, called through the window below.
        void (TForm1::*movimiento)();
        bool menu2, menu4;
    };
    const Caso casos[] = {
        {"BotMenuInfo", &TForm1::BotMenuInfoMouseMove, true, false},
        {"PanelMenu2", &TForm1::PanelMenu2MouseMove, true, false},
        {"BotMenuArtes", &TForm1::BotMenuArtesMouseMove, false, true},
        {"BotMenuUni", &TForm1::BotMenuUniMouseMove, false, false},
        {"BotMenuDepor", &TForm1::BotMenuDeporMouseMove, false, false},
        {"degradeini", &TForm1::degradeiniMouseMove, false, false},
    };
    for (const auto &c : casos) {
        // Each handler is run from both starting states, so the expected visibility cannot depend
        // on which drop-down happened to be open.
        for (bool antes2 : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (antes2 ? " from menu 2 open" : " from menu 4 open"));
            f->PanelMenu2->setVisible(antes2);
            f->PanelMenu4->setVisible(!antes2);
            (f.get()->*c.movimiento)();
            EXPECT_EQ(Visible(f->PanelMenu2), c.menu2);
            EXPECT_EQ(Visible(f->PanelMenu4), c.menu4);
        }
    }
    // Moving over other controls leaves them as they are.
    f->PanelMenu2->show();
    // Moving over the start panel leaves the drop-downs alone, but it still hides the map label,
    // as checked next.
    f->PanelinicioMouseMove();
    EXPECT_TRUE(Visible(f->PanelMenu2));
    // The map label goes on the background and on the client panel.
    f->PanelMapa->show();
    f->PanelinicioMouseMove();
    EXPECT_FALSE(Visible(f->PanelMapa));
    f->PanelMapa->show();
    f->degradeiniMouseMove();
    EXPECT_FALSE(Visible(f->PanelMapa));
}

TEST_F(VentanaGrados, ElPunteroYLasFlechasLleganALosManejadores)
{
    crear();
    // The window is shown so that the real mouse events sent below go to on-screen controls with
    // valid global positions.
    f->show();
    f->botinformacionClick();
    auto mover = [](QWidget *w) {
        // A button-less move at (5, 5) inside the control, sent synchronously, so the handler has
        // already run when the next line checks the menus.
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    mover(f->BotMenuArtes);
    EXPECT_TRUE(Visible(f->PanelMenu4));
    mover(f->BotMenuInfo);
    EXPECT_TRUE(Visible(f->PanelMenu2));
    EXPECT_FALSE(Visible(f->PanelMenu4));
    mover(f->BotMenuUni);
    EXPECT_FALSE(Visible(f->PanelMenu2));
    // The arrow signal opens the same drop-downs as moving over the button. Opening menu 2 this
    // way also closes menu 4.
    emit f->BotMenuArtes->flechaPulsada();
    EXPECT_TRUE(Visible(f->PanelMenu4));
    emit f->BotMenuInfo->flechaPulsada();
    EXPECT_TRUE(Visible(f->PanelMenu2));
    EXPECT_FALSE(Visible(f->PanelMenu4));
}

TEST_F(VentanaGrados, EnlacesAlSitioDelFabricante)
{
    struct Caso {
        QByteArray direcciones;
        QStringList urls;
    };
    // Links open only when the site address is set and uses https. An empty site, a missing key or
    // an http site all produce no link. The first case also shows that the site's trailing slash
    // is not doubled.
    const Caso casos[] = {
        {"SitioFabricante=https://rumbora.example/\n",
         {"https://rumbora.example/vialdo/static.php?page=Selectividad",
          "https://rumbora.example/vialdo/static.php?page=BecasUniversitarias"}},
        {"SitioFabricante=\n", {}},
        {"RegistroTitulos=https://otro.example\n", {}},
        {"SitioFabricante=http://sin-cifrar.example\n", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.direcciones.toStdString());
        carpeta.ficheros["direcciones"] = c.direcciones;
        crear();
        // Made fresh for each case, so `g.urls` holds only the addresses asked for by the two
        // clicks that follow.
        AbridorGrabado abridor;
        f->botinfo2->click();
        f->botinfo3->click();
        EXPECT_EQ(abridor.g.urls, c.urls);
    }
}

// The whole program started on a data folder, without the pauses of the welcome window.
struct ProgramaGrados : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    void TearDown() override
    {
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
    }
};

TEST_F(ProgramaGrados, SalirVuelveAlAsistenteOALaVentanaPrincipal)
{
    EscribirCarpetaPrueba(dir.ruta(QStringLiteral("prog")));
    ASSERT_TRUE(IniciarVentanas(dir.ruta(QStringLiteral("prog")), false));
    ASSERT_NE(Form1, nullptr);
    ASSERT_NE(Form5, nullptr);
    // The assistant is taken as a plain QWidget because only its visibility is checked.
    QWidget &asistente = *Form5;
    // Runs once as if opened from the main window and once as if opened from the assistant. Both
    // are hidden first, so only the way back can make one of them visible.
    for (bool desdeAsistente : {false, true}) {
        SCOPED_TRACE(desdeAsistente);
        form0->hide();
        asistente.hide();
        DesdeAsistente = desdeAsistente;
        Form1->botinformacionClick();
        Form1->show();
        Form1->BotMenuRetro->click();
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_FALSE(Visible(Form1->PanelMenu));
        // Exactly one of the two is shown again: the main window when DesdeAsistente is false, the
        // assistant when it is true.
        EXPECT_EQ(form0->isVisible(), !desdeAsistente);
        EXPECT_EQ(asistente.isVisible(), desdeAsistente);
    }
}

TEST_F(ProgramaGrados, SinMateriasElProgramaTerminaAlArrancar)
{
    const QString prog = dir.ruta(QStringLiteral("prog"));
    EscribirCarpetaPrueba(prog);
    // Removes the language file from the copied folder. The expected message then carries the full
    // path under `prog`.
    QFile::remove(prog + QStringLiteral("/rumbora18_19/cas/materiasp"));
    EXPECT_FALSE(IniciarVentanas(prog, false));
    EXPECT_EQ(avisos.mensajes(), QStringList({"Faltan ficheros (" + prog +
                                              "/rumbora18_19/cas/materiasp). Vuelva a instalar el programa"}));
    EXPECT_TRUE(TerminacionPedida());
}

TEST_F(ProgramaGrados, ArranqueConLaCarpetaDeDatosDelPrograma)
{
    const QString prog = dir.ruta(QStringLiteral("prog"));
    // Uses the data folder that ships with the program instead of the small one written by the
    // other tests.
    ASSERT_TRUE(CopiarCarpetaEnviada(prog));
    // One full start per language value 0 to 3. TerminarVentanas at the end of each pass lets the
    // next start build fresh windows.
    for (int idioma = 0; idioma < 4; ++idioma) {
        SCOPED_TRACE(idioma);
        // The language is a byte of the settings record.
        ASSERT_TRUE(EscribirIdiomaCentro(prog, idioma));
        ASSERT_TRUE(IniciarVentanas(prog, false));
        EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        EXPECT_FALSE(ErrorDatos);
        ASSERT_NE(Form1, nullptr);
        EXPECT_EQ(Idioma, idioma);
        // Every table of the degrees window holds data.
        EXPECT_GT(NumGrados, 0);
        EXPECT_LE(NumGrados, MaxGrados);
        EXPECT_GT(NumAgrupaciones, 0);
        EXPECT_GT(NumMaterias, 0);
        EXPECT_GT(NumNombresLocales, 0);
        EXPECT_GT(NumOtrosEstudios, 0);
        EXPECT_GT(NumTitulosGS, 0);
        EXPECT_GT(NumFamiliasGS, 0);
        EXPECT_GT(NumRequisitosFP, 0);
        EXPECT_GT(NumActividades, 0);
        EXPECT_GT(NumProfesiones, 0);
        EXPECT_GT(NumLineasComunidades, 19);
        EXPECT_GT(NumNombresLugar, 0);
        EXPECT_GT(NumWebComunidad, 0);
        EXPECT_GT(NumGruposDobles, 0);
        for (int g = 1; g <= 4; ++g)
            EXPECT_GT(NumLugares[g], 0) << g;
        EXPECT_EQ(NumItinerarios, 12);
        EXPECT_EQ(NumFamilias, 26);
        EXPECT_EQ(NumGruposFamilias, 9);
        // Degree tables are indexed from 1. Every degree needs a branch from 1 to 5, and its group
        // number may not exceed the number of groups.
        for (int d = 1; d <= NumGrados; ++d) {
            EXPECT_GE(RamaGrado[d], 1) << d;
            EXPECT_LE(RamaGrado[d], 5) << d;
            EXPECT_LE(DatosGrados[d][2], NumAgrupaciones) << d;
        }
        // Each of the 9 family groups lists three family numbers, and none may exceed the 26
        // families.
        for (int g = 1; g <= 9; ++g)
            for (int k = 1; k <= 3; ++k)
                EXPECT_LE(GruposFamilias[g].familias[k], 26) << g;
        // The browser opens on every view.
        Form1->BotMenuGradosClick();
        for (int item = 0; item < 6; ++item) {
            Form1->Listramas->setCurrentRow(item);
            Form1->ListramasClick();
        }
        for (int i = 1; i <= 4; ++i) {
            Form1->ComboAgruChange(i);
            EXPECT_GT(Form1->Tree->topLevelItemCount(), 0) << i;
        }
        TerminarVentanas();
    }
}

// Panel unrolling ---------------------------------------------------------------------------------

TEST_F(VentanaGrados, DesplegarPanelCreceDeDiezEnDiez)
{
    crear();
    ASSERT_EQ(f->PanelSel->height(), 505);
    // Mode 1 shows the panel and starts the 30 ms timer. The height then grows from zero, 10 px
    // per tick, instead of appearing at once.
    f->DesplegarPanel(f->PanelSel, 1);
    EXPECT_TRUE(Visible(f->PanelSel));
    EXPECT_TRUE(f->TimerSlide->isActive());
    EXPECT_EQ(f->TimerSlide->interval(), 30);
    QList<int> alturas;
    // The cap of 60 ticks keeps a timer that never stops from hanging the test.
    for (int t = 0; t < 60 && f->TimerSlide->isActive(); ++t) {
        f->TimerSlideTimer();
        alturas << f->PanelSel->height();
    }
    EXPECT_FALSE(f->TimerSlide->isActive());
    // Trace: the ticks give 0, 10, ..., 500 (51 heights). The next tick reaches 510, which passes
    // the 505 design height, and stops the timer. That makes 52 heights in all.
    ASSERT_EQ(alturas.size(), 52); // 0, 10, ..., 500, then 510 at the tick that stops
    for (int t = 0; t < 51; ++t)
        EXPECT_EQ(alturas[t], 10 * t);
    EXPECT_EQ(alturas.last(), 510);
    // The running height is reset to zero when unrolling ends, so the next unrolling starts from
    // the top.
    EXPECT_EQ(f->Despliegue.AltoPanelActual, 0);

    // 510 is now the starting height of the next unrolling, which ends at 510 again.
    f->DesplegarPanel(f->PanelSel, 1);
    // The final height is taken from the panel's current height, which is now 510, so the panel
    // ends at 510 again instead of 505.
    EXPECT_EQ(f->Despliegue.AltoPanelFinal, 510);
    while (f->TimerSlide->isActive())
        f->TimerSlideTimer();
    EXPECT_EQ(f->PanelSel->height(), 510);

    // Mode 0 hides the panel and leaves the timer alone.
    f->DesplegarPanel(f->PanelSel, 1);
    // Mode 0 only hides the panel. The unrolling started on the line before keeps its timer
    // running.
    f->DesplegarPanel(f->PanelSel, 0);
    EXPECT_FALSE(Visible(f->PanelSel));
    EXPECT_TRUE(f->TimerSlide->isActive());

    // A view filled again while the panel is still unrolling (hidden, then shown) unrolls it to
    // its full height again, not to the height it had reached.
    for (int t = 0; t < 20; ++t)
        f->TimerSlideTimer();
    // Twenty ticks from zero give 0, 10, ..., 190. The panel has reached 190 of its 510.
    ASSERT_EQ(f->PanelSel->height(), 190);
    f->DesplegarPanel(f->PanelSel, 1);
    // Calling mode 1 again resets the running height to zero. The unrolling restarts from the top
    // and ends at the full 510, not at 190.
    EXPECT_EQ(f->Despliegue.AltoPanelActual, 0);
    while (f->TimerSlide->isActive())
        f->TimerSlideTimer();
    EXPECT_EQ(f->PanelSel->height(), 510);
}

// Ways back ---------------------------------------------------------------------------------------

TEST_F(VentanaGrados, RetrocederUnNivelEnCadaCaso)
{
    crear();
    using Preparar = std::function<void(TForm1 &)>;
    using Comprobar = std::function<void(TForm1 &)>;
    // Each case sets the window up as one view, then presses the back button, then checks where it
    // landed. All cases share one window.
    struct Caso {
        const char *nombre;
        Preparar preparar;
        Comprobar comprobar;
    };
    const Caso casos[] = {
        {"master's view",
         [](TForm1 &f) {
             // In the master's view the back button returns to the menu straight away. Print mode
             // is left set, as the check below expects.
             f.vistas.Mostrar(TForm1::Vista::Master);
             ModoImpresion = true;
             for (QWidget *w : std::initializer_list<QWidget *>{f.LabelMaster, f.LabelMaster2, f.PanelSel,
                                                                f.PanelSelTit, f.RichSalidas, f.BotRetroceder,
                                                                f.BotImprimir})
                 w->show();
         },
         [](TForm1 &f) {
             EXPECT_TRUE(f.vistas.Es(TForm1::Vista::Menu));
             EXPECT_TRUE(ModoImpresion) << "the master's case ends at once";
             for (QWidget *w : std::initializer_list<QWidget *>{f.LabelMaster, f.LabelMaster2, f.PanelSel,
                                                                f.PanelSelTit, f.RichSalidas, f.BotRetroceder,
                                                                f.BotImprimir})
                 EXPECT_FALSE(Visible(w));
             EXPECT_TRUE(Visible(f.PanelMenu));
         }},
        {"arts view",
         [](TForm1 &f) {
             // In the arts view print mode is set and the list and title are filled. The panel is
             // also moved, so the check can see them all reset.
             f.vistas.Mostrar(TForm1::Vista::PlasticasEspecialidades);
             ModoImpresion = true;
             for (QWidget *w : std::initializer_list<QWidget *>{f.BotImprimirN, f.BotRetroceder, f.ListComunidad,
                                                                f.BotArtesTit, f.BotArtesEsp, f.BotArtesLug,
                                                                f.PanelSel, f.PanelSelTit, f.PanelCarSel, f.ListSel})
                 w->show();
             f.ListSel->addItem("x");
             f.PanelSelTit->setText("titulo");
             f.PanelSel->move(f.PanelSel->x(), 400);
         },
         [](TForm1 &f) {
             EXPECT_FALSE(f.EnArtes());
             EXPECT_FALSE(ModoImpresion);
             for (QWidget *w : std::initializer_list<QWidget *>{f.BotImprimirN, f.BotRetroceder, f.ListComunidad,
                                                                f.BotArtesTit, f.BotArtesEsp, f.BotArtesLug,
                                                                f.PanelSel, f.PanelSelTit, f.PanelCarSel, f.ListSel})
                 EXPECT_FALSE(Visible(w));
             EXPECT_EQ(f.ListSel->count(), 0);
             EXPECT_EQ(f.PanelSelTit->text(), "");
             // Going back moves the panel to its saved starting y.
             EXPECT_EQ(f.PanelSel->y(), TopPanelSel[1]);
             EXPECT_TRUE(Visible(f.PanelMenu));
             // The arts case falls through to the other views, which forbid the list again.
             EXPECT_EQ(f.ListSel->cursor().shape(), Qt::ForbiddenCursor);
         }},
        {"a community's universities",
         [](TForm1 &f) {
             // Going back from one university lands on the map: the stars panel stays and the menu
             // does not appear.
             f.vistas.Mostrar(TForm1::Vista::Universidad);
         },
         [](TForm1 &f) {
             EXPECT_TRUE(f.vistas.Es(TForm1::Vista::Mapa));
             EXPECT_FALSE(Visible(f.ListComunidad));
             EXPECT_TRUE(Visible(f.PanelEstrellas));
             EXPECT_FALSE(Visible(f.PanelMenu));
         }},
        {"degree browser",
         [](TForm1 &f) {
             // Opens the real browser, then shows every detail control, so the check can see that
             // going back hides them all.
             f.BotMenuGradosClick();
             for (QWidget *w : std::initializer_list<QWidget *>{f.BotIntUni, f.BotImprimir, f.BotUni, f.BotReq,
                                                                f.BotSal, f.BotDoblesCar, f.BotPonde, f.BotCorte,
                                                                f.BotImprimirN, f.PanelCarSel, f.ListSel,
                                                                f.GridNotas, f.RichSalidas, f.BotRetroceder,
                                                                f.ListComunidad, f.PanelEstrellas})
                 w->show();
             f.ListSel->addItem("x");
         },
         [](TForm1 &f) {
             EXPECT_FALSE(f.EnNavegador() || f.EnUniversidades());
             for (QWidget *w : std::initializer_list<QWidget *>{f.BotIntUni, f.BotImprimir, f.BotUni, f.BotReq,
                                                                f.BotSal, f.BotDoblesCar, f.BotPonde, f.BotCorte,
                                                                f.BotImprimirN, f.PanelSel, f.PanelSelTit,
                                                                f.PanelCarSel, f.ListSel, f.GridNotas,
                                                                f.RichSalidas, f.BotRetroceder, f.ListComunidad,
                                                                f.PanelEstrellas})
                 EXPECT_FALSE(Visible(w));
             EXPECT_EQ(f.ListSel->count(), 0);
             EXPECT_TRUE(Visible(f.PanelMenu));
             // All three selection panels return to their saved positions, undoing the 100 px
             // shift the browser applied.
             EXPECT_EQ(f.PanelSel->y(), TopPanelSel[1]);
             EXPECT_EQ(f.PanelSelTit->y(), TopPanelSel[2]);
             EXPECT_EQ(f.PanelCarSel->y(), TopPanelSel[3]);
         }},
        {"double degrees",
         [](TForm1 &f) {
             f.vistas.Mostrar(TForm1::Vista::DoblesGrado);
             for (QWidget *w : std::initializer_list<QWidget *>{f.PanelEstrellas, f.ListComunidad, f.listSel2,
                                                                f.BotRetroceder, f.PanelSel, f.GridNotas})
                 w->show();
         },
         [](TForm1 &f) {
             EXPECT_FALSE(f.EnDobles());
             for (QWidget *w : std::initializer_list<QWidget *>{f.PanelEstrellas, f.ListComunidad, f.listSel2,
                                                                f.BotRetroceder, f.PanelSel, f.GridNotas})
                 EXPECT_FALSE(Visible(w));
             EXPECT_TRUE(Visible(f.PanelMenu));
         }},
        {"other studies",
         [](TForm1 &f) {
             f.vistas.Mostrar(TForm1::Vista::OtrosBloque);
             for (QWidget *w : std::initializer_list<QWidget *>{f.ListComunidad, f.BotRetroceder, f.ListSel})
                 w->show();
             f.ListSel->addItem("x");
         },
         [](TForm1 &f) {
             EXPECT_FALSE(f.EnOtros());
             EXPECT_FALSE(Visible(f.ListComunidad));
             EXPECT_FALSE(Visible(f.BotRetroceder));
             EXPECT_EQ(f.ListSel->count(), 0);
             EXPECT_TRUE(Visible(f.PanelMenu));
         }},
        {"map with a community's list",
         [](TForm1 &f) {
             f.vistas.Mostrar(TForm1::Vista::Mapa);
             f.ListComunidad->show();
         },
         [](TForm1 &f) {
             // Back to the menu, alone: neither the map nor the list stays beside it.
             EXPECT_TRUE(Visible(f.PanelMenu));
             EXPECT_FALSE(Visible(f.BotRetroceder));
             EXPECT_FALSE(Visible(f.ListComunidad));
             EXPECT_FALSE(Visible(f.PanelEstrellas));
         }},
        {"a community's universities without one chosen",
         [](TForm1 &f) {
             // A community's university list with none chosen goes back to the map, keeping the
             // stars panel but not the print button.
             f.vistas.Mostrar(TForm1::Vista::Universidades);
             f.PanelEstrellas->show();
         },
         [](TForm1 &f) {
             EXPECT_FALSE(Visible(f.ListComunidad));
             EXPECT_TRUE(Visible(f.PanelEstrellas));
             EXPECT_FALSE(Visible(f.PanelMenu));
             EXPECT_FALSE(Visible(f.BotImprimir)) << "the map prints nothing";
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Print mode and every control a case touches are reset before each case, so no case
        // depends on what the previous one left behind.
        ModoImpresion = false;
        for (QWidget *w : std::initializer_list<QWidget *>{
                 f->PanelMenu, f->PanelTree, f->PanelSel, f->PanelSelTit, f->PanelCarSel, f->PanelEstrellas,
                 f->ListComunidad, f->ListSel, f->listSel2, f->GridNotas, f->RichSalidas, f->LabelMaster,
                 f->LabelMaster2, f->BotRetroceder, f->BotImprimir, f->BotImprimirN, f->BotIntUni, f->BotUni,
                 f->BotReq, f->BotSal, f->BotDoblesCar, f->BotPonde, f->BotCorte, f->BotArtesTit, f->BotArtesEsp,
                 f->BotArtesLug})
            w->hide();
        c.preparar(*f);
        f->BotRetrocederClick();
        c.comprobar(*f);
    }
}

// Degree browser --------------------------------------------------------------------------------

// The lines of a hint as they are laid out in a box `ancho` pixels wide.
QStringList LineasMostradas(const QString &pista, int ancho)
{
    QTextDocument d;
    d.setHtml(pista);
    d.setTextWidth(ancho);
    d.size(); // lays the text out
    QStringList lineas;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        for (int i = 0; i < l->lineCount(); ++i) {
            QString t = b.text().mid(l->lineAt(i).textStart(), l->lineAt(i).textLength());
            // Qt keeps a `<br>` as a line-separator character inside the block. It is dropped, and
            // non-breaking spaces become plain spaces, so lines compare as ordinary strings.
            t.remove(QChar::LineSeparator);
            t.replace(QChar::Nbsp, QLatin1Char(' '));
            lineas << t;
        }
    }
    return lineas;
}

// Six degrees over three groups (group 3 empty):
//   degree: 1    2    3    4    5    6
//   branch: 1    2    3    1    4    2
//   group:  1    0    2    0    1    2
struct Navegador : VentanaGrados {
    void SetUp() override
    {
        VentanaGrados::SetUp();
        crear();
        f->show();
        // Slot 0 of each array is unused because the degree tables count from 1.
        const int rama[7] = {0, 1, 2, 3, 1, 4, 2};
        const int grupo[7] = {0, 1, 0, 2, 0, 1, 2};
        // The two itinerary numbers of each degree go into columns 3 and 4. Degree 3 has the same
        // itinerary in both, and degrees 2 and 5 use itinerary 12.
        const int itin[7][2] = {{0, 0}, {1, 2}, {12, 3}, {11, 11}, {4, 5}, {3, 12}, {2, 1}};
        NumGrados = 6;
        for (int d = 1; d <= 6; ++d) {
            // All 14 columns are cleared first, so only branch, group and the two itineraries come
            // from this table.
            for (int c = 1; c <= 14; ++c)
                DatosGrados[d][c] = 0;
            DatosGrados[d][1] = rama[d];
            DatosGrados[d][2] = grupo[d];
            DatosGrados[d][3] = itin[d][0];
            DatosGrados[d][4] = itin[d][1];
            VariantesGrado[d].limpiar();
            nombrar(d, QStringLiteral("Grado %1").arg(d));
        }
        // Degree 1 is offered under two other names, in this order of first use.
        VariantesGrado[1][0] = 2;
        VariantesGrado[1][1] = 2;
        VariantesGrado[1][2] = 1;
        NumAgrupaciones = 3;
        for (int g = 1; g <= 3; ++g)
            (*NombresAgrupaciones)[g] = AjustarAncho(QStringLiteral("  Grupo %1").arg(g).toStdString(), 60);
        for (int k = 1; k <= 11; ++k)
            (*NombresItinerarios)[k] = AjustarAncho(QStringLiteral("Itinerario %1").arg(k).toStdString(), 60);
        f->BotMenuGradosClick();
    }
    static void nombrar(int d, const QString &nombre)
    {
        (*NombresGrados)[d] = AjustarAncho(nombre.toStdString(), 60);
    }
    // The grid as "text" rows, headings marked "#".
    QStringList rejilla() const
    {
        // FilaCabecera counts rows from 1 while the grid counts from 0, hence `r + 1`. Column 1
        // carries the "+" marker, which is appended to the trimmed name.
        QStringList l;
        for (int r = 0; r < f->listgrados->rowCount(); ++r) {
            auto *i0 = f->listgrados->item(r, 0);
            auto *i1 = f->listgrados->item(r, 1);
            QString t = (i0 ? i0->text().trimmed() : QString()) + (i1 ? i1->text() : QString());
            l << (FilaCabecera[r + 1] ? "#" + t : t);
        }
        return l;
    }
    // The tree in display order: "text" for top-level nodes, "  text" for children.
    QStringList arbol() const
    {
        QStringList l;
        for (int t = 0; t < f->Tree->topLevelItemCount(); ++t) {
            auto *n = f->Tree->topLevelItem(t);
            l << n->text(0);
            for (int c = 0; c < n->childCount(); ++c)
                l << "  " + n->child(c)->text(0);
        }
        return l;
    }
    // IndiceFila maps 1-based display rows to degree numbers, with 0 for a heading row.
    QList<int> indices(int n) const
    {
        QList<int> l;
        for (int i = 1; i <= n; ++i)
            l << IndiceFila[i];
        return l;
    }
    void elegirRama(int item)
    {
        f->Listramas->setCurrentRow(item);
        f->ListramasClick();
    }
    // Pixel centre of a grid cell, used to feed the mouse handlers real coordinates.
    QPoint centro(int fila, int columna = 0) const
    {
        return f->listgrados->visualRect(f->listgrados->model()->index(fila, columna)).center();
    }
};

TEST_F(Navegador, AbrirMuestraLaListaDeRamas)
{
    // Opening the browser starts a fresh view history, with nothing from the menu carried over.
    EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Ramas));
    EXPECT_TRUE(f->vistas.Ajenos().empty());
    EXPECT_FALSE(Visible(f->PanelMenu));
    for (QWidget *w : std::initializer_list<QWidget *>{f->PanelSel, f->PanelSelTit, f->PanelTree, f->Listramas})
        EXPECT_TRUE(Visible(w));
    EXPECT_FALSE(Visible(f->listgrados));
    EXPECT_FALSE(Visible(f->Tree));
    EXPECT_EQ(f->Labelgrados->text(), "T375");
    // The browser opens the three selection panels 100 px below their saved positions.
    EXPECT_EQ(f->PanelSel->y(), TopPanelSel[1] + 100);
    EXPECT_EQ(f->PanelSelTit->y(), TopPanelSel[2] + 100);
    EXPECT_EQ(f->PanelCarSel->y(), TopPanelSel[3] + 100);
    EXPECT_EQ(f->RichSalidas->y(), f->LabelMaster->y());
    QStringList items;
    for (int i = 0; i < f->Listramas->count(); ++i)
        items << f->Listramas->item(i)->text();
    // Five branch names (texts 515 to 519) followed by the entry for all degrees (text 523).
    EXPECT_EQ(items, QStringList({"T515", "T516", "T517", "T518", "T519", "T523"}));
    EXPECT_EQ(f->Listramas->visualItemRect(f->Listramas->item(1)).height(), 40);
}

TEST_F(Navegador, RejillaDeCadaRama)
{
    struct Caso {
        int item;
        QStringList filas;
    };
    // Items 0 to 4 are branches 1 to 5, and item 5 is all degrees. Grouped branches show a heading
    // per group and leave out degrees of group 0. Branch 2 is listed flat, so both its degrees
    // appear.
    const Caso casos[] = {
        {0, {"#Grupo 1", "Grado 1+"}},                     // grouped; degree 4 has no group
        {1, {"Grado 2", "Grado 6"}},                       // flat
        {2, {"#Grupo 2", "Grado 3"}},
        {3, {"#Grupo 1", "Grado 5"}},
        {4, {""}},                                         // no degree: one empty row
        {5, {"#Grupo 1", "Grado 1+", "Grado 5", "#Grupo 2", "Grado 3", "Grado 6"}}, // every grouped degree
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        // The browser is reopened for each case, so every branch choice starts from the branch
        // list.
        f->BotMenuGradosClick();
        elegirRama(c.item);
        EXPECT_EQ(rejilla(), c.filas);
        EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Rejilla));
        EXPECT_TRUE(Visible(f->listgrados));
        EXPECT_FALSE(Visible(f->Listramas));
    }
    // After the last case (all degrees) rows 1 to 6 are: heading, degree 1, degree 5, heading,
    // degree 3, degree 6.
    EXPECT_EQ(indices(6), QList<int>({0, 1, 5, 0, 3, 6}));
}

TEST_F(Navegador, DibujoDeLasRamasYDeLaRejilla)
{
    // What a drawing leaves in a box: `dibujar` paints into a fresh picture of the box's size.
    auto pintar = [](QSize tam, const std::function<void(QPainter &)> &dibujar) {
        // A transparent picture of the box's size, so the comparison only sees what the drawing
        // painted.
        QImage i(tam, QImage::Format_ARGB32);
        i.fill(Qt::transparent);
        QPainter p(&i);
        dibujar(p);
        return i;
    };
    // A list icon drawn at (x, y) over a plain background.
    auto icono = [&](const ListaImagenes &lista, int n, QSize tam, QColor fondo, QPoint en) {
        return pintar(tam, [&](QPainter &p) {
            p.fillRect(QRect(QPoint(0, 0), tam), fondo);
            lista.Dibujar(p, en.x(), en.y(), n);
        });
    };
    // Branch list: item i shows the branch icon of its place at (left + 10, top).
    const int iconoRama[6] = {0, 5, 1, 4, 2, 3};
    const QColor base = f->Listramas->palette().color(QPalette::Base);
    for (int item = 0; item < 6; ++item) {
        SCOPED_TRACE(item);
        QImage i = pintar(QSize(300, 40), [&](QPainter &p) { f->ListramasDrawItem(&p, item, QRect(0, 0, 300, 40), false); });
        // Only the 40 by 40 icon area at x 10 is compared, so the item's text does not affect the
        // result.
        EXPECT_EQ(i.copy(10, 0, 40, 40), icono(f->ImageListRamas, iconoRama[item], QSize(300, 40), base, QPoint(10, 0))
                                             .copy(10, 0, 40, 40));
    }
    // Degree grid of every grouped degree: heading, degree with the "+" marker.
    elegirRama(5);
    ASSERT_TRUE(FilaCabecera[1]);
    const QSize celda(375, 19);
    auto dibujarCelda = [&](int fila, int columna) {
        return pintar(celda, [&](QPainter &p) { f->listgradosDrawCell(&p, fila, columna, QRect(QPoint(0, 0), celda), false); });
    };
    struct Caso {
        int fila, columna;
        std::uint32_t fondo; // $00BBGGRR, at the bottom right of the cell
    };
    ASSERT_EQ(f->listgrados->item(1, 1)->text().trimmed(), QStringLiteral("+"));
    // Looks for the first degree row whose marker column is blank. The assert makes sure the data
    // has one.
    int sinMarca = -1;  // a degree row without the marker
    for (int r = 0; r < f->listgrados->rowCount() && sinMarca < 0; ++r)
        if (!FilaCabecera[r + 1] && f->listgrados->item(r, 1)->text().trimmed().isEmpty())
            sinMarca = r;
    ASSERT_GE(sinMarca, 0);
    const std::uint32_t baseRGB = f->listgrados->palette().color(QPalette::Base).rgb();
    // Qt's rgb() is 0xAARRGGBB. Swapping the red and blue bytes and dropping alpha gives the
    // $00BBGGRR form the cases use. For example, 0xFF102030 becomes 0x00302010.
    const std::uint32_t baseBGR = ((baseRGB & 0xFF) << 16) | (baseRGB & 0xFF00) | ((baseRGB >> 16) & 0xFF);
    // The narrow column is blue on a "+" row only; the heading's band goes on across it.
    const Caso casos[] = {{0, 0, 0x005E5AE7}, {0, 1, 0x005E5AE7}, {1, 1, 0x00FF0000}, {sinMarca, 1, baseBGR}};
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(c.fila).arg(c.columna).toStdString());
        // The bottom-right pixel is read because it lies away from the icon and the text at the
        // left of the cell.
        EXPECT_EQ(QColor(dibujarCelda(c.fila, c.columna).pixel(celda.width() - 1, celda.height() - 1)),
                  ColorDesdeBGR(c.fondo));
    }
    // A degree row: default background and the bullet icon at (left + 2, top).
    QImage grado = dibujarCelda(1, 0);
    const QColor fondoRejilla = f->listgrados->palette().color(QPalette::Base);
    EXPECT_EQ(QColor(grado.pixel(celda.width() - 1, celda.height() - 1)), fondoRejilla);
    // A degree row draws bullet icon 3 at two pixels from the left, on the grid's normal
    // background.
    EXPECT_EQ(grado.copy(2, 0, 16, 16), icono(f->ImageList1, 3, celda, fondoRejilla, QPoint(2, 0)).copy(2, 0, 16, 16));
}

TEST_F(Navegador, RamaAgrupadaSinGradosEnSusGruposDaUnaFilaVacia)
{
    // Takes degree 3 out of its group, leaving branch 3 with no grouped degree.
    DatosGrados[3][2] = 0;
    elegirRama(2);
    EXPECT_EQ(f->listgrados->rowCount(), 1);
    EXPECT_EQ(rejilla(), QStringList({""}));
    // The single empty row is not marked as a heading.
    EXPECT_FALSE(FilaCabecera[1]);
}

TEST_F(Navegador, TodosLosGradosEnMasDe400Filas)
{
    // Every degree in a group of its own: 350 headings and 350 degrees in the list of all degrees.
    NumGrados = MaxGrados;
    NumAgrupaciones = MaxGrados;
    for (int d = 1; d <= MaxGrados; ++d) {
        for (int c = 1; c <= 14; ++c)
            DatosGrados[d][c] = 0;
        // `1 + d % 5` keeps every branch between 1 and 5. Only the all-degrees view is used here,
        // so the branch itself does not matter.
        DatosGrados[d][1] = 1 + d % 5;
        DatosGrados[d][2] = d;
        VariantesGrado[d].limpiar();
        nombrar(d, QStringLiteral("Grado %1").arg(d));
        (*NombresAgrupaciones)[d] = AjustarAncho(QStringLiteral("Grupo %1").arg(d).toStdString(), 60);
    }
    elegirRama(5);
    ASSERT_EQ(f->listgrados->rowCount(), 2 * MaxGrados);
    // Degree d has its heading at row 2d-1 and itself at row 2d, both counted from 1. For d = 201
    // the heading is table row 400 and should read "Grupo 201".
    for (int d : {1, 200, 201, MaxGrados}) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(FilaCabecera[2 * d - 1]);
        EXPECT_FALSE(FilaCabecera[2 * d]);
        EXPECT_EQ(IndiceFila[2 * d - 1], 0);
        EXPECT_EQ(IndiceFila[2 * d], d);
        EXPECT_EQ(f->listgrados->item(2 * d - 2, 0)->text(), QStringLiteral("Grupo %1").arg(d));
    }
}

TEST_F(Navegador, MarcaYPistaDeLosOtrosNombres)
{
    elegirRama(0);
    // Over degree 1: the names under which universities offer it.
    QPoint p = centro(1);
    // Row 1 of branch 1 is degree 1. Its hint is an indented title followed by one line per other
    // name, and FilaPista records the row it belongs to.
    f->listgradosMouseMove(p.x(), p.y());
    EXPECT_EQ(Ayuda(f->listgrados), "    T538\r\n-carrenue 2\r\n-carrenue 1\r\n");
    EXPECT_EQ(FilaPista, 1);
    // As it shows: one name a line, whole, under the indented title, however narrow the hint.
    EXPECT_EQ(LineasMostradas(f->listgrados->toolTip(), 40), QStringList({"    T538", "-carrenue 2", "-carrenue 1"}));
    // Over a heading and outside any cell: no hint.
    p = centro(0);
    f->listgradosMouseMove(p.x(), p.y());
    EXPECT_EQ(Ayuda(f->listgrados), "");
    // A y far below the last row hits no cell, so the hint is cleared.
    f->listgradosMouseMove(p.x(), 5000);
    EXPECT_EQ(Ayuda(f->listgrados), "");
    // A degree without other names has no marker and no hint.
    elegirRama(3);
    // Degree 5, in branch 4, has no other names, so its marker cell is empty.
    EXPECT_EQ(f->listgrados->item(1, 1)->text(), "");
    p = centro(1);
    f->listgradosMouseMove(p.x(), p.y());
    EXPECT_EQ(Ayuda(f->listgrados), "");
}

TEST_F(Navegador, ElegirEnLaRejilla)
{
    elegirRama(5);
    f->detalle.Mostrar(TForm1::Detalle::DoblesGrado);
    // Both the doubles detail and the grid flag are set beforehand, so the check can see that
    // choosing a degree clears them.
    GradoDesdeRejilla = true;
    // Row 2 of the all-degrees grid is degree 5.
    QPoint p = centro(2);
    f->listgradosMouseUp(p.x(), p.y());
    EXPECT_EQ(GradoSel, 5);
    EXPECT_FALSE(f->EnDobles());
    EXPECT_FALSE(GradoDesdeRejilla);
    EXPECT_EQ(f->PanelSelTit->text(), "Grado 5");
    for (QWidget *w : std::initializer_list<QWidget *>{f->BotUni, f->BotReq, f->BotSal, f->BotDoblesCar, f->BotPonde,
                                                       f->BotCorte, f->BotImprimirN})
        EXPECT_TRUE(Visible(w));
    // A heading row selects no degree.
    p = centro(3);
    f->listgradosMouseUp(p.x(), p.y());
    // Clicking a heading clears the selection, and the title falls back to text 48.
    EXPECT_EQ(GradoSel, 0);
    EXPECT_EQ(f->PanelSelTit->text(), "T48");
    // Outside the cells nothing happens.
    GradoSel = 6;
    f->listgradosMouseUp(p.x(), 5000);
    EXPECT_EQ(GradoSel, 6);
}

TEST_F(Navegador, ArbolDeAgrupaciones)
{
    f->ComboAgru->setCurrentIndex(1);
    f->ComboAgruChange(1);
    EXPECT_TRUE(ArbolPorGrupos);
    EXPECT_EQ(f->Labelgrados->text(), "T374");
    EXPECT_TRUE(Visible(f->Tree));
    EXPECT_FALSE(Visible(f->Listramas));
    // Groups in the order of their first degree; ungrouped degrees at their own place.
    EXPECT_EQ(arbol(), QStringList({"Grupo 1 (2)", "  Grado 1", "  Grado 5", "Grado 2", "Grupo 2 (2)", "  Grado 3",
                                    "  Grado 6", "Grado 4"}));
    EXPECT_EQ(indices(8), QList<int>({0, 1, 5, 2, 0, 3, 6, 4}));
    EXPECT_EQ(f->Tree->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 4);
    EXPECT_EQ(f->Tree->topLevelItem(1)->data(0, Qt::UserRole).toInt(), 1);
}

TEST_F(Navegador, ArbolDeActividades)
{
    NumActividades = 25;
    for (int a = 1; a <= 25; ++a) {
        (*ListaActividades)[a] = AjustarAncho(QStringLiteral("Actividad %1").arg(a).toStdString(), 60);
        // Codes A001 to A025, zero-padded to three digits so they match the profession codes
        // below.
        CodigosActividades[a] = QStringLiteral("A%1").arg(a, 3, 10, QLatin1Char('0')).toStdString();
    }
    NumProfesiones = 3;
    CodigoProfesion1[1] = std::string_view("A001");
    // A blank second code is used to stand for no second activity.
    CodigoProfesion2[1] = std::string_view("    ");
    CodigoProfesion1[2] = std::string_view("A002");
    CodigoProfesion2[2] = std::string_view("A001");
    CodigoProfesion1[3] = std::string_view("A025");
    CodigoProfesion2[3] = std::string_view("A023");
    // Degree 1 points at profession 1 (A001). Degree 2 points at professions 2 and 3. Degree 3
    // points at profession 3 through column 8.
    DatosGrados[1][5] = 1;
    DatosGrados[2][5] = 2;
    DatosGrados[2][6] = 3;
    DatosGrados[3][8] = 3;
    f->ComboAgruChange(2);
    EXPECT_FALSE(ArbolPorGrupos);
    EXPECT_EQ(f->Labelgrados->text(), "T377");
    QStringList a = arbol();
    EXPECT_EQ(f->Tree->topLevelItemCount(), 23);
    // Activity 1 lists degree 1 through profession 1 and degree 2 through profession 2's second
    // code.
    EXPECT_EQ(a.mid(0, 6), QStringList({"Actividad 1", "  Grado 1", "  Grado 2", "Actividad 2", "  Grado 2",
                                        "Actividad 3"}));
    EXPECT_FALSE(a.contains("Actividad 23"));
    EXPECT_FALSE(a.contains("Actividad 24"));
    EXPECT_EQ(a.mid(a.indexOf("Actividad 25")), QStringList({"Actividad 25", "  Grado 2", "  Grado 3"}));
}

TEST_F(Navegador, ArbolDeItinerarios)
{
    f->ComboAgruChange(3);
    EXPECT_EQ(f->Labelgrados->text(), "T376");
    QStringList a = arbol();
    // Only eleven itineraries have names, so there are eleven top-level nodes.
    EXPECT_EQ(f->Tree->topLevelItemCount(), 11);
    // Degrees matching in column 3 come before those matching in column 4. Itinerary 1 gives
    // degree 1 (column 3), then degree 6 (column 4).
    EXPECT_EQ(a.mid(0, 3), QStringList({"Itinerario 1", "  Grado 1", "  Grado 6"}));
    EXPECT_EQ(a.mid(3, 3), QStringList({"Itinerario 2", "  Grado 6", "  Grado 1"}));
    // Itinerary 11 lists degree 3 twice (both columns), then the degrees of itinerary 12.
    EXPECT_EQ(a.mid(a.indexOf("Itinerario 11")),
              QStringList({"Itinerario 11", "  Grado 3", "  Grado 3", "  Grado 2", "  Grado 5"}));
}

TEST_F(Navegador, ArbolAlfabetico)
{
    // These names are stored through AjustarAncho, so the tree shows them trimmed.
    const char *nombres[7] = {"", "Zoologia", "Arte", "Ingenieria Zeta", "Ingenieria Alfa", "\u00C9bano",
                              "Biologia"};
    for (int d = 1; d <= 6; ++d)
        nombrar(d, QString::fromUtf8(nombres[d]));
    // Castilian: the file's order.
    IdiomaNoCas = false;
    f->ComboAgruChange(4);
    EXPECT_EQ(f->Labelgrados->text(), "T372");
    EXPECT_EQ(arbol(), QStringList({"Zoologia", "Arte", "Ingenieria Zeta", "Ingenieria Alfa", "Ébano", "Biologia"}));
    EXPECT_EQ(indices(6), QList<int>({1, 2, 3, 4, 5, 6}));
    // Other languages: sorted on the first 10 bytes; equal prefixes keep their order and an
    // accented initial sorts after the plain letters.
    IdiomaNoCas = true;
    f->ComboAgruChange(4);
    // "Ingenieria" is exactly ten bytes, so both engineering names compare equal and keep their
    // order. The UTF-8 lead byte of É is above every ASCII letter, so "Ébano" ends up last.
    EXPECT_EQ(arbol(), QStringList({"Arte", "Biologia", "Ingenieria Zeta", "Ingenieria Alfa", "Zoologia", "Ébano"}));
    // Display row k holds degree IndiceFila[k]. Row 1 is degree 2 ("Arte") and row 6 is degree 5
    // ("Ébano").
    EXPECT_EQ(indices(6), QList<int>({2, 6, 3, 4, 1, 5}));
    // The names themselves are not reordered.
    EXPECT_EQ(NombresGrados[1].q().trimmed(), "Zoologia");
}

TEST_F(Navegador, ElegirEnElArbol)
{
    f->ComboAgruChange(1);
    // A heading selects nothing and empties the detail.
    GradoSel = 0;
    // Each detail control gets some content, so the check can see that clicking a heading empties
    // all of them.
    f->ListSel->addItem("x");
    f->RichSalidas->setPlainText("x");
    f->GridNotas->setRowCount(5);
    f->PanelSelTit->setText("x");
    f->Tree->setCurrentItem(f->Tree->topLevelItem(0));
    f->TreeClick();
    EXPECT_EQ(GradoSel, 0);
    EXPECT_EQ(f->ListSel->count(), 0);
    EXPECT_TRUE(f->RichSalidas->toPlainText().isEmpty());
    // Emptying the marks grid leaves one row, not zero.
    EXPECT_EQ(f->GridNotas->rowCount(), 1);
    EXPECT_EQ(f->PanelSelTit->text(), "");
    // A degree (absolute index 6: "Grado 6" under "Grupo 2").
    QTreeWidgetItem *g6 = f->Tree->topLevelItem(2)->child(1);
    EXPECT_EQ(f->IndiceAbsoluto(g6), 6);
    f->Tree->setCurrentItem(g6);
    f->TreeClick();
    EXPECT_EQ(GradoSel, 6);
    EXPECT_EQ(f->PanelSelTit->text(), "Grado 6");
    EXPECT_TRUE(Visible(f->BotUni));
    EXPECT_TRUE(Visible(f->Tree));
}

TEST_F(Navegador, IconoDelNodoElegido)
{
    const int Rol = Qt::UserRole + 1;
    f->ComboAgruChange(1); // degree groups
    struct Caso {
        QTreeWidgetItem *nodo;
        int icono;
    };
    auto elegir = [&](QTreeWidgetItem *n) {
        f->Tree->setCurrentItem(n);
        f->TreeClick();
        // Returns what the click stored in the node's icon role. An invalid value means the click
        // did not touch it.
        return n->data(0, Rol);
    };
    EXPECT_EQ(elegir(f->Tree->topLevelItem(0)->child(0)).toInt(), 2); // level 1
    EXPECT_EQ(elegir(f->Tree->topLevelItem(1)).toInt(), 2);           // top level without children
    // In the groups tree a click on a heading leaves its icon role unset.
    EXPECT_FALSE(elegir(f->Tree->topLevelItem(0)).isValid());          // heading: unchanged
    f->ComboAgruChange(3); // itineraries
    EXPECT_EQ(elegir(f->Tree->topLevelItem(0)->child(0)).toInt(), 2);
    // In the itineraries tree a click on a heading does set the icon role, to 0.
    EXPECT_EQ(elegir(f->Tree->topLevelItem(0)).toInt(), 0);
}

TEST_F(Navegador, ColoresDeLosNodos)
{
    f->ComboAgruChange(1);
    QTreeWidgetItem *cabecera = f->Tree->topLevelItem(0), *hijo = cabecera->child(0),
                    *suelto = f->Tree->topLevelItem(1);
    struct Caso {
        QTreeWidgetItem *nodo;
        bool encima, foco;
        std::uint32_t color;
    };
    // A heading keeps the same colour whether or not it is under the pointer or has focus. A
    // degree node changes colour with pointer and focus, and a degree without a group is drawn
    // like a child.
    const Caso casos[] = {
        {cabecera, false, false, 0x00FF0000}, {cabecera, true, true, 0x00FF0000},
        {hijo, false, false, 0x00800000},     {hijo, true, false, 0x000000FF},
        {hijo, false, true, 0x00FFFFFF},      {suelto, false, false, 0x00800000},
    };
    for (const auto &c : casos)
        EXPECT_EQ(f->TreeCustomDrawItem(c.nodo, c.encima, c.foco), ColorDesdeBGR(c.color));
}

TEST_F(Navegador, RetrocederDentroDelNavegador)
{
    // From a grid back to the branch list.
    elegirRama(1);
    // Clicking the button goes through the same handler that is called directly below.
    f->ButtonRetroN->click();
    EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Ramas));
    EXPECT_TRUE(Visible(f->Listramas));
    EXPECT_FALSE(Visible(f->listgrados));
    EXPECT_TRUE(Visible(f->PanelTree));
    // From a tree back to the branch list (the selector keeps the flag set).
    f->ComboAgruChange(4);
    EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Arbol));
    f->ButtonRetroNClick();
    EXPECT_TRUE(Visible(f->Listramas));
    EXPECT_FALSE(Visible(f->Tree));
    // From the branch list out to the menu.
    GradoDesdeRejilla = true;
    f->ButtonRetroNClick();
    EXPECT_FALSE(GradoDesdeRejilla);
    EXPECT_FALSE(Visible(f->PanelTree));
    EXPECT_TRUE(f->vistas.Es(TForm1::Vista::Menu));
    EXPECT_TRUE(Visible(f->PanelMenu));
    // Leaving the browser hides the selection panel and returns to the menu.
    EXPECT_FALSE(Visible(f->PanelSel));
}

TEST(OrdenarNombres, PrimerosDiezBytes)
{
    auto t = std::make_unique<TablaLineas>();
    // Table of 1-based positions, filled by the sort.
    TablaFija<std::int32_t, 1, MaxFilasLista> ind;
    const char *nombres[] = {"b", "abcdefghijZ", "a", "abcdefghijA", ""};
    for (int i = 0; i < 5; ++i)
        (*t)[i + 1] = std::string_view(nombres[i]);
    // Sorts the first five names in place, comparing only their first ten bytes. A stable order
    // keeps "abcdefghijZ" ahead of "abcdefghijA", since both begin with the same ten bytes.
    OrdenarNombres(*t, ind, 5);
    QStringList orden;
    for (int i = 1; i <= 5; ++i)
        orden << (*t)[i].q();
    EXPECT_EQ(orden, QStringList({"", "a", "abcdefghijZ", "abcdefghijA", "b"}));
    // ind[k] holds the original 1-based position of the k-th sorted name. For example, "a" came
    // from slot 3.
    EXPECT_EQ(QList<int>({ind[1], ind[2], ind[3], ind[4], ind[5]}), QList<int>({5, 3, 2, 4, 1}));
}

} // namespace
