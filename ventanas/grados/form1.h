#pragma once
// The degrees window: menu of the degrees section, its drop-down menus, the ways back, and the
// degree browser (branches, degree groups, activities, itineraries, alphabetical order).
// Its creation loads the degree tables and most of the lists that later windows share.
#include "comun/despliegue.h"
#include "comun/iconos.h"
#include "comun/vistas.h"
#include "lista_imagenes.h"
#include "tablas.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <cstdint>

class PasoAnimado;
class BotonDegradado;
class Imagen;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QStyleOptionViewItem;
class QTableWidget;
class QTextEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// Rows and nodes of the degree browser: IndiceFila[i] is the degree of grid row i - 1 or of the tree
// node whose absolute index is i - 1 (0 for a heading); FilaCabecera[i] marks a heading of the grid.
constexpr int MaxFilasLista = 1100;
extern TablaFija<std::int32_t, 1, MaxFilasLista> IndiceFila;
extern TablaFija<bool, 1, MaxFilasLista> FilaCabecera;
extern bool ArbolPorGrupos;
extern int FilaPista;
// The step of the new-degrees explainer, 0..9.
extern std::int32_t PasoGrado;

// Sorts names[1..n] by their first 10 bytes, carrying indices[1..n] (set to 1..n first) along.
void OrdenarNombres(TablaLineas &nombres, TablaFija<std::int32_t, 1, MaxFilasLista> &indices, int n);

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *padre = nullptr);

    // ---- Frame -----------------------------------------------------------------------------
    QFrame *Panelinicio;
    Imagen *degradeini, *TilArr, *TilIzq, *TilDer;
    QLabel *labelCentro1, *labelCentro;

    // ---- Menu and drop-down menus ----------------------------------------------------------
    QFrame *PanelMenu;
    BotonDegradado *BotMenuGrados, *BotMenuUni, *BotMenuDobles, *BotMenuInfo, *BotMenuArtes, *BotMenuDepor,
        *BotMenuRetro;
    QFrame *PanelMenu2;
    BotonDegradado *BotMaster, *botinfo1, *ButEstadisticas, *botinfo2, *botinfo3;
    QFrame *PanelMenu4;
    BotonDegradado *BotArtesPlas, *BotMusica, *BotDanza, *BotDramatico;

    // ---- Degree browser --------------------------------------------------------------------
    QFrame *PanelTree;
    QLabel *Labelgrados;
    QComboBox *ComboAgru;
    QPushButton *ButtonRetroN;
    QListWidget *Listramas;
    QTableWidget *listgrados;
    QTreeWidget *Tree;

    // ---- Detail panels ---------------------------------------------------------------------
    QLabel *PanelSelTit, *PanelCarSel;
    QFrame *PanelSel;
    QListWidget *ListSel, *listSel2;
    QTableWidget *GridNotas;
    QTextEdit *RichSalidas;
    BotonDegradado *BotUni, *BotReq, *BotSal, *BotDoblesCar, *BotCorte, *BotPonde, *BotImprimirN, *BotIntUni,
        *BotArtesTit, *BotArtesEsp, *BotArtesLug;
    QLabel *LabelMaster, *LabelMaster2;

    // ---- Map, ways back, explainer ---------------------------------------------------------
    QFrame *PanelEstrellas;
    Imagen *mapa;
    QLabel *PanelMapa;
    QListWidget *ListComunidad;
    BotonDegradado *BotRetroceder, *BotImprimir;
    QFrame *PanelGradosT;
    QLabel *LabelG4;

    // ---- New-degrees explainer (otros_estudios.cpp) --------------------------------------------
    Imagen *ImageGrados, *ImageG2, *ImageG3, *ImageG4, *ImageG5, *ImageG6, *ImageG7, *ImageG8;
    QFrame *PanelGrado;
    QLabel *LabelG0, *LabelG1, *LabelG2, *LabelG3, *LabelG5, *LabelG6, *LabelG7, *LabelG8, *LabelG9, *LabelG10,
        *LabelG11, *LabelG12, *LabelGT, *LabelGTexto;
    // The captions of the longer degrees' box and of the doctorate's picture.
    QLabel *LabelGLargos, *LabelGDoctorado;
    QFrame *PanelMueve1, *panelmueve2, *Panelmueve3, *Panelmueve4, *Panelmueve5, *Panelmueve6, *Panelmueve7;
    BotonDegradado *BotAvanza, *BotAcabarG;

    QTimer *TimerSlide, *Timergrado, *Timerfrase;
    // The explainer's step under way: its slide (Timergrado), then its phrase typed (Timerfrase).
    PasoAnimado *PasoGradoAnimado = nullptr;
    // Small list icons (0 selected top node, 1 degree, 2 selected level-1 node, 3 bullet,
    // 4 heading, 5 place) and the 40 x 40 branch icons.
    ListaImagenes &ImageList1 = IconosLista();  // shared with other windows (comun/iconos.h)
    ListaImagenes ImageListRamas{QSize(40, 40)};

    EstadoDespliegue Despliegue;

    // ---- Creation --------------------------------------------------------------------------
    void FormCreate();
    void CargarDatosIdioma();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();

    // ---- Menu and navigation ---------------------------------------------------------------
    void botinformacionClick();
    void BotMenuInfoButtonClick();
    void BotMenuArtesButtonClick();
    void ButEstadisticasClick();
    void botinfo2Click();
    void botinfo3Click();
    void BotMenuRetroClick();
    void BotRetrocederClick();
    void ButtonRetroNClick();
    void LimpiarPaneles();
    // What a view opened from the menu finds in the detail panel: no caption, no list, no
    // degree's buttons and no star map left over from the view before; each view then shows
    // what it fills.
    void VaciarPanelDetalle();
    // The floating star map sits over the top right of this window: while it covers part of
    // PanelSelTit, the caption is laid out (wrapped) in the part that stays in sight.
    void ApartarTituloDelMapa();
    void DesplegarPanel(QWidget *panel, int modo);
    void TimerSlideTimer();
    // Drop-down menus following the pointer.
    void BotMenuInfoMouseMove();
    void PanelMenu2MouseMove();
    void BotMenuArtesMouseMove();
    void BotMenuUniMouseMove();
    void BotMenuDeporMouseMove();
    void degradeiniMouseMove();
    void PanelinicioMouseMove();

    // ---- Degree browser --------------------------------------------------------------------
    void BotMenuGradosClick();
    void ListramasDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void ListramasClick();
    void listgradosDrawCell(QPainter *p, int fila, int columna, const QRect &r, bool seleccionada);
    void listgradosMouseMove(int x, int y);
    void listgradosMouseUp(int x, int y);
    void ComboAgruChange(int indice);
    void ArbolAgrupaciones();
    void ArbolActividades();
    void ArbolItinerarios();
    void ArbolAlfabetico();
    void TreeClick();
    // Text colour of a node: blue for a top-level node with children; navy, red under the pointer
    // and white with the focus for the others.
    QColor TreeCustomDrawItem(const QTreeWidgetItem *nodo, bool encima, bool foco) const;

    // The absolute index of a node: counted from 0 in display order, children right after their parent.
    int IndiceAbsoluto(const QTreeWidgetItem *nodo) const;

    // ---- Map of Spain and the lists by community (universidades.cpp) -------------------------
    void mapaMouseMove(int X, int Y);
    void mapaClick();
    void BotMenuUniClick();
    void BotMenuDoblesClick();
    void ListarUniversidadesComunidad();
    void ListComunidadClick();
    void ListComunidadDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void BotIntUniMouseUp();
    void BotImprimirClick();
    void ImprimirUniversidad();

    // ---- Views of the selected degree (vistas_grado.cpp) -----------------------------------
    void BotUniClick();
    void BotDoblesCarMouseUp();
    void BotSalClick();
    void BotReqClick();
    void BotCorteMouseUp();
    void BotPondeMouseUp();
    // The cut-off and weighting window has closed over this one: a degree panel that those buttons
    // left empty shows the degree's universities again, with its caption and star map.
    void VolverDeVentanaCorte();
    void GridNotasDrawCell(QPainter *p, int fila, int columna, const QRect &r, bool seleccionada);
    void ListSelDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void GridNotasDblClick();
    void ListSelDblClick();
    void ListSelMouseMove();

    // ---- Artistic education (artes.cpp) ------------------------------------------------------
    void BotArtesPlasClick();
    void BotMusicaClick();
    void BotDanzaClick();
    void BotDramaticoClick();
    void BotArtesTitClick();
    void BotArtesEspClick();
    void BotArtesLugClick();
    // The plastic-arts centres of ComunidadSel (the map's click), or all of them for the report.
    void ListarCentrosPlasticas();
    // The plastic-arts centres of the specialty clicked in ListComunidad.
    void ListarEspecialidadPlasticas();

    // ---- Other studies, master's degrees, new-degrees explainer (otros_estudios.cpp) --------
    void BotMenuDeporClick();
    void MostrarOtrosEstudios(bool imprimir);
    void BotMasterClick();
    void LabelMaster2MouseUp();
    void botinfo1Click();
    void TimergradoTimer();
    void BotAvanzaClick();
    void TimerfraseTimer();
    void BotAcabarGClick();
    // One tick of an explainer step: slides `panel` away (when `deslizar`) and then types `texto`.
    void EscribirFrase(const QString &texto, QFrame *panel, bool deslizar);
    // Completes the explainer's step under way: its slide, then its phrase shown whole.
    void AcabarPasoGrado();

    // ---- Reports of the detail panel (informe_grado.cpp) -------------------------------------
    void BotImprimirNClick();

    // ---- Views -----------------------------------------------------------------------------------
    // The window's views, each declared once with its controls (FormCreate); the view shown is the
    // window's state. The degree browser has three (branch list, a branch's degrees, a grouping
    // tree); the universities by community three (map, a community's universities, a university's
    // degrees); the double degrees, the other studies, the master's degrees and the arts theirs.
    enum class Vista {
        Ninguna,  // the window closed: nothing of a view left for the next opening
        Menu,
        Ramas, Rejilla, Arbol,
        Mapa, Universidades, Universidad,
        Dobles, DoblesGrado,
        Otros, OtrosBloque,
        Master,
        Plasticas, PlasticasEspecialidades, PlasticasLugares, Musica, Danza, Dramatico,
        Explicacion,
    };
    Vistas<Vista> vistas;
    // What the detail panel (PanelSel) shows inside the view: a degree's buttons with its
    // universities, double degrees, profile or requirements; a university's degrees; the double
    // degrees of a degree of the double-degrees list; a text list (other studies, arts); the
    // master's degrees page.
    enum class Detalle {
        Vacio, Grado, Notas, DoblesGrado, Perfil, Requisitos, NotasUniversidad, DoblesLista, Texto, Artes, Master,
    };
    Vistas<Detalle> detalle;
    // The drop-down menus beside the main menu.
    enum class Desplegable { Ninguno, Info, Artes };
    Vistas<Desplegable> desplegables;

    // Where the window is opened from: a door of the main window, the guide, or another window.
    enum class Entrada { Puerta, Asistente, Ventana };
    // Opens the window on its menu, with nothing of the last visit left, and shows it.
    void Abrir(Entrada entrada);
    Entrada EntradaActual() const { return entrada_; }
    bool Abierta() const { return abierta_; }

    // Shows view v afresh: no drop-down menu and an empty detail panel; the back stack is kept.
    void MostrarVista(Vista v);
    // The views as the window's handlers ask for them.
    bool EnNavegador() const;      // Ramas, Rejilla, Arbol
    bool EnUniversidades() const;  // Mapa, Universidades, Universidad
    bool EnDobles() const;         // the double-degrees list, or a degree's double degrees
    bool EnOtros() const;          // Otros, OtrosBloque
    bool EnArtes() const;          // the four arts, with the plastic arts' specialties and places
    bool EnPlasticas() const;
    // Back to the main menu: the menu alone, no detail, no caption, no list.
    void VolverAlMenu();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool event(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void Disenar();
    void ConectarNavegador();
    void ConectarVistas();
    void ConectarArtes();
    void AbrirArte(Vista vista, const char *fichero, int &num, int titulo);
    // The degree's buttons and its universities (SeleccionarGrado, the jump from a university).
    void MostrarGrado(int grado);
    // The way out of the window: to the window it was opened from.
    void Salir();
    void SubirAlMenu();
    void DejarSinNotas();
    Entrada entrada_ = Entrada::Puerta;
    bool abierta_ = false;
    void MostrarPresentacionArte();
    void MostrarFilasArtes(const QStringList &filas);

    void DisenarExplicacion();
    void ConectarOtrosEstudios();
    void OtrosEstudiosClick(int fila);
    void InformeGrado();
    void InformeArtes();
    void OcultarMapaEstrellas();
    bool FiltrarNavegador(QObject *objeto, QEvent *evento);
    void RellenarComboAgru();
    void SeleccionarGrado(int grado);
    QTreeWidgetItem *NuevoNodo(QTreeWidgetItem *padre, const QString &texto, int icono, int grado, int &contador);
};

extern TForm1 *Form1;
