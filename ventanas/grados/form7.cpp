/*
 * Shows a separate always-on-top window with a map that plays a timed star animation, kept beside
 * the degrees window and moved with it. The constructor builds the picture, a label for the name
 * of the community under the pointer, and the timer, then calls FormCreate to size and place them.
 * MostrarMapaEstrellas and OcultarMapaEstrellas show and hide the window and start and stop the
 * timer together. A click on a community either scrolls Form1's grid to that community or fills it
 * with the double degrees that pair the selected degree within that community. Closing only hides
 * the window, so the Form7 pointer stays valid.
 */
#include "form7.h"

#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"

#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "imagen.h"
#include "texto.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

#include <string>

// The one map window, null until it is created; each free function below returns early while it is
// null.
TForm7 *Form7 = nullptr;

namespace {

// Where the picture sits inside the window: its left 15 columns and top 8 rows are hidden.
constexpr int MapaEstrellasX = -15;
constexpr int MapaEstrellasY = -8;

} // namespace

TForm7::TForm7(QWidget *padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" "));
    // Shown beside the degrees window's lists, it leaves the keyboard to them.
    setAttribute(Qt::WA_ShowWithoutActivating);

    MapaEstrellas = new Imagen(this);
    MapaEstrellas->move(MapaEstrellasX, MapaEstrellasY);
    MapaEstrellas->setCursor(Qt::PointingHandCursor);

    PanelMapa = new QLabel(this);
    PanelMapa->setGeometry(0, 0, 115, 18);
    EstiloEtiquetaMapa(PanelMapa, 10);

    TimerEstrellas = new QTimer(this);
    TimerEstrellas->setInterval(IntervaloEstrellas);
    connect(TimerEstrellas, &QTimer::timeout, this, &TForm7::TimerEstrellasTimer);

    // The name of the community under the pointer goes when the pointer leaves the map.
    MapaEstrellas->installEventFilter(this);

    ConectarMapa(
        MapaEstrellas, this, [this](int x, int y) { MapaEstrellasMouseMove(x, y); },
        [this] { MapaEstrellasClick(); });

    // Runs last because it sizes and places the picture and label built above.
    FormCreate();
}

void TForm7::FormCreate()
{
    MapaEstrellas->PonerImagen(*BmpMapa);
    // Without a loaded picture, the window is sized from AnchoMapa by AltoMapa instead.
    const QSize tam = MapaEstrellas->TieneImagen() ? MapaEstrellas->ImagenActual().size() : QSize(AnchoMapa, AltoMapa);
    MapaEstrellas->resize(tam);
    // The window is 10 pixels narrower and 20 shorter than the picture; for example, a 400×300
    // picture gives a 390×280 window.
    resize(tam.width() - 10, tam.height() - 20);
    // The window's right edge sits 20 pixels left of x = 1024, so a 400-wide picture starts at x =
    // 604; SeguirDesplazamiento adds its offset to this base.
    posicionBase_ = QPoint(1024 - tam.width() - 20, 0);
    move(posicionBase_);
}

void TForm7::SeguirDesplazamiento(QPoint desplazamiento) { move(posicionBase_ + desplazamiento); }

void TForm7::MapaEstrellasMouseMove(int X, int Y)
{
    MoverSobreMapa(MapaEstrellas, PanelMapa, X, Y, ParametrosMapaEstrellas);
    // The window is no wider than the map: a name pointed at near its eastern edge moves left so
    // that it shows whole.
    const int derecha = width() - PanelMapa->width();
    // Example: a 390-wide window and the 115-wide label give derecha = 275, so a label placed at x
    // = 300 moves back to 275.
    if (PanelMapa->x() > derecha)
        PanelMapa->move(std::max(0, derecha), PanelMapa->y());
}

void TForm7::TimerEstrellasTimer()
{
    // Each tick draws the next pulse on the picture's canvas and then asks for a repaint.
    PulsarEstrellas(MapaEstrellas->Canvas());
    MapaEstrellas->update();
}

void TForm7::closeEvent(QCloseEvent *evento)
{
    // Closing is refused and the window is only hidden, so Form7 and its timer stay alive for the
    // next MostrarMapaEstrellas.
    evento->ignore();
    hide();
}

bool TForm7::eventFilter(QObject *objeto, QEvent *evento)
{
    // The pointer off the map takes the name's box away, not only its text.
    if (objeto == MapaEstrellas && evento->type() == QEvent::Leave) {
        PanelMapa->clear();
        PanelMapa->hide();
    }
    return QWidget::eventFilter(objeto, evento);
}

bool TForm7::event(QEvent *evento)
{
    // The base class handles the event first, so Form1 sees the window's new visibility or
    // position when it moves its title.
    const bool r = QWidget::event(evento);
    const QEvent::Type t = evento->type();
    if ((t == QEvent::Show || t == QEvent::Hide || t == QEvent::Move) && Form1)
        Form1->ApartarTituloDelMapa();
    return r;
}

int ListarDoblesComunidad(int grado, int comunidad)
{
    int n = 0;
    auto linea = [&n](const std::string &texto) {
        if (n < TablaLineas::ultimo)
            Listado2[++n] = texto;  // cut at 60 bytes
    };
    auto lineaPareja = [&linea](int pareja, const Corta<8> &nota) {
        // The partner's name is padded and cut to at most 45 characters, so "+ " plus the name
        // fills columns 1 to 47 and the note starts at column 48, where MapaEstrellasClick reads
        // it.
        const std::string nombre = NombresGrados[pareja].str() + std::string(31, ' ');
        linea("+ " + std::string(PrimerosCaracteres(nombre, 45)) + nota.str());
    };
    for (int g = 1; g <= NumGruposDobles; ++g) {
        if (GruposDobles.codigos[g] != comunidad)
            continue;
        bool cabecera = false;
        auto cabeceraGrupo = [&] {
            if (!cabecera) {
                linea("- " + GruposDobles.nombres[g].str());
                cabecera = true;
            }
        };
        // The count of a group's members is held in the first-degree field of its entry 0.
        const int miembros = MiembrosDobles[g][0].primero;
        for (int j = 1; j <= miembros; ++j) {
            const MiembroDoble &m = MiembrosDobles[g][j];
            if (m.primero == grado) {
                cabeceraGrupo();
                lineaPareja(m.segundo, m.texto);
            }
            if (m.segundo == grado) {
                cabeceraGrupo();
                lineaPareja(m.primero, m.texto);
            }
        }
    }
    return n;
}

void TForm7::MapaEstrellasClick()
{
    if (!EsComunidad(ComunidadMapa))
        return;
    ComunidadSel = ComunidadMapa;
    if (!Form1)
        return;
    QTableWidget *grid = Form1->GridNotas;
    // Outside the doubles view, the click only scrolls the universities grid to the community's
    // first row; row 0 and rows past the end are left alone.
    if (!Form1->EnDobles()) {
        // Universities view of the selected degree: bring the community's first row to the top.
        const int fila = FilaComunidad[ComunidadSel];
        if (fila > 0 && fila < grid->rowCount())
            grid->scrollTo(grid->model()->index(fila, 0), QAbstractItemView::PositionAtTop);
        return;
    }
    const int n = ListarDoblesComunidad(GradoSel, ComunidadSel);
    Form1->detalle.Mostrar(TForm1::Detalle::DoblesGrado);
    grid->clearContents();
    // Three heading rows come first and then one row for each listed line, so n = 4 gives 7 rows.
    grid->setRowCount(n + 3);
    grid->scrollToTop();
    PonerCelda(grid, 0, 0, QStringLiteral("     ") + Texto[242] + QStringLiteral(" de..."));
    PonerCelda(grid, 1, 0, QStringLiteral("- ") + QuitarBlancosDerecha(NombresGrados[GradoSel].q()));
    PonerCelda(grid, 1, 1, QString());
    PonerCelda(grid, 2, 0, QStringLiteral("     ") + Texto[593] + QStringLiteral("..."));
    PonerCelda(grid, 2, 1, QString());
    for (int i = 1; i <= n; ++i) {
        const QString l = Listado2[i].q();
        PonerCelda(grid, i + 2, 0, Caracteres(l, 1, 47));
        // Group heading lines, which start with "-", leave the second column empty; pair lines put
        // the note from characters 48 to 51 there.
        PonerCelda(grid, i + 2, 1, l.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ") + Caracteres(l, 48, 51));
    }
}

void MostrarMapaEstrellas()
{
    if (!Form7)
        return;
    // Follows the degrees window: the base position plus the panel's position less the window's
    // offset.
    if (Form1)
        Form7->SeguirDesplazamiento(Form1->Panelinicio->pos() - DesplazamientoVentana(Form1));
    // The label is also hidden, so no name box shows until the pointer moves over the map again.
    Form7->PanelMapa->clear();  // no name of a community pointed at in an earlier view
    Form7->PanelMapa->hide();
    Form7->show();
    // The clean map is redrawn over the canvas, so no pulse left from an earlier showing remains.
    Form7->MapaEstrellas->Canvas().Dibujar(0, 0, *BmpMapa);
    Form7->MapaEstrellas->update();
    Form7->TimerEstrellas->start();
}

void OcultarMapaEstrellas()
{
    if (!Form7)
        return;
    Form7->hide();
    // The timer stops with the window, so no pulses are drawn while it is hidden.
    Form7->TimerEstrellas->stop();
}
