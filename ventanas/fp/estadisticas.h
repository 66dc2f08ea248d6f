#pragma once
// The studies-versus-jobs charts, opened by the grado superior window's three statistics buttons:
// - the titles chart: how many places teach each grado superior title (counted over the four
//   grado superior place x title tables);
// - the family chart: the share of FP students in each professional family;
// - the comparison chart: per family, the share of FP students beside the share of jobs.
// The row of the selected title or family is centred in view and its bar grows in a short
// animation. The window reads its own copies of "fp", "familias" and "fami_estad.txt" when it is made.
//
// Drawing: every chart handler, scroll bar change and animation tick draws into the paint box's
// canvas and asks for an update; a repaint of the window only shows that canvas again, so it never
// starts a timer or moves a control.
#include "comun/vistas.h"
#include "tablas.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class Imagen;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

// ---- Tables read at creation -------------------------------------------------------------------------
constexpr int MaxLineasEstad = 200;
using TablaEstad = TablaFija<QString, 1, MaxLineasEstad>;
// "fp" up to its "-!" line or its first empty line: line i is the grado superior title of code i.
extern TablaEstad ListaEstadFP;
extern int NumListaEstadFP;
// Number of family headers ("-" lines) met up to and including line i of ListaEstadFP.
extern TablaFija<std::int32_t, 1, MaxLineasEstad> FamiliaDeLineaEstad;
// "familias" of the language folder (line f: code character, then the name) and "fami_estad.txt"
// of the data folder (line f: studies percentage in characters 1-5, jobs percentage in 6-10).
extern TablaEstad FamiliasEstad, FamiEstad;
extern int NumLineasFamiliasEstad, NumLineasFamiEstad;
// Number of families the family charts show.
extern int NumFamiEstad;

// Reads "fp": every line trimmed and converted to UTF-8; stops at an empty line or at a line that
// begins "-!"; "-|" loses its "|"; "-" lines are family headers. At most 200 lines are kept; a longer
// file is reported once with the readers' message. A file that cannot be read gets the readers'
// message and leaves the table and its count as they were.
void LeerListaFamilias(const QString &ruta);
// Reads a file's lines trimmed and converted to UTF-8 until its end or an empty line, at most 200
// (a longer file is reported once); the same report as above for a file that cannot be read. The
// window's creation then reports a "fami_estad.txt" without a line of two readable percentages for
// each of the 26 families as damaged (datos/fichero.h).
void LeerLineasEstad(const QString &ruta, TablaEstad &tabla, int &num);
// A percentage of "fami_estad.txt": a decimal number 0..100 with "." as separator. False when it is
// not one.
bool LeerPorcentajeEstad(const QString &texto, double &valor);
// The row of the titles chart for a grado superior title: the title's own row, or title 2 (the first
// title of the first family) for a title the chart does not list, such as the sports titles after
// the "-!" line. The grado superior window's selection is never changed by a chart.
int FilaTituloEstad(int titulo);
// The icon of a chart row's family (the count of headers up to the row in the titles chart): the
// family icon of the 26 professional families; the headings after them, the artistic "Artes
// Plásticas y Diseño" blocks, take the arts icon.
int IconoFilaEstad(int familia);

// ---- Chart state ---------------------------------------------------------------------------------------
extern TablaEstad NombresGrafico;
extern TablaFija<std::int32_t, 1, MaxLineasEstad> ValorBarra;
extern TablaEstad PorcentajeTextoEstad;
extern TablaFija<double, 1, MaxLineasEstad> PorcentajeEstudios, PorcentajeTrabajo;
// The family charts centre on FamiliaEstad, which the grado superior window sets (fp/motor_fp.h).
extern bool ModoFamiliasEstad, ModoComparativa, Grafico1Activo, Grafico2Activo;
extern int FilaSelEstad, BarraSelEstad, ContBarras, LargoAnimado;
// Names end at this x; 450 in the titles chart, 350 in the family chart, 400 in the comparison chart.
extern int OrigenBarras;
// The selected bar as last drawn: end x, top y, bottom y, value and row.
struct BarraDibujada {
    int fin = 0, arriba = 0, abajo = 0, valor = 0, fila = 0;
};
extern BarraDibujada BarraAnimada;

class TEstadisticas : public QWidget {
    Q_OBJECT
public:
    // Geometry of the charts, in pixels.
    static constexpr int MargenBarra = 10;   // gap between OrigenBarras and a bar's start
    static constexpr int AltoBarra = 20;
    static constexpr int SumaBarra = 40;     // added to a value before it is scaled to a length
    static constexpr int HuecoCaja = 15;     // gap between a bar's end and its value box; tick line
    static constexpr int FilasVisibles = 14; // a view draws FilasVisibles + 1 rows
    static constexpr int PasoFilas = 30, PasoFilasComparativa = 50;
    static constexpr int AnchoCaja = 50;

    explicit TEstadisticas(QWidget *padre = nullptr);

    QLabel *LabelEst1;
    QPushButton *ButtonRetroEsta;
    QFrame *PanelEst1;
    Imagen *chart1;
    QScrollBar *ScrollBar1;
    QLabel *LabelEst2, *LabelInfo2;
    QFrame *PanelEst2;
    Imagen *Chart2;
    QScrollBar *ScrollBar2;
    QWidget *Shape1, *Shape2;
    QLabel *LabelVerde, *LabelRojo, *LabelExplica1, *LabelExplica2, *LabelExplica3;
    QTimer *Timer1, *Timer2;

    // The chart shown: none before the first, the single-bar chart (titles and families) or the
    // comparison chart; each with its panel, declared once.
    enum class Vista { Ninguna, Barras, Comparativa };
    Vistas<Vista> vistas;

    void FormCreate();
    // The three charts: places per grado superior title, share of FP students per family, studies
    // beside jobs per family.
    void labelEstad1Click();
    void labelEstad3Click();
    void labelEstad4Click();
    // Draw the visible rows of the single-bar and of the comparison chart.
    void ScrollBar1Change();
    void ScrollBar2Change();
    void DibujarBarra(const QString &nombre, int valor, int fila);
    void DibujarParBarras(const QString &nombre, int estudios, int trabajo, int fila);
    // Draws the chart of the current mode again.
    void FormPaint();
    void Timer1Timer();
    void Timer2Timer();
    // The wheel moves the active chart one row a notch (delta in eighths of a degree, 120 a notch).
    void FormMouseWheel(int delta);
    void ButtonRetroEstaClick();
    void LabelInfoClick();
    void LabelInfo2MouseMove();
    void PanelEst2MouseMove();
    void Button1Click();

protected:
    void wheelEvent(QWheelEvent *evento) override;
    // The close box leaves the window as the back button does: the bar stops growing and the
    // grado superior window is shown.
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Disenar();
    void CrecerBarra(QTimer *timer, int exceso, bool comparativa);
    void PonerPosicion(QScrollBar *barra, int maximo, int posicion);
};

extern TEstadisticas *Estadisticas;
