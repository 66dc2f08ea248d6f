#pragma once
// The university statistics window, entered from the degrees window's information menu: three
// horizontal bar charts of fixed figures by branch of knowledge (enrolment, success rate, employment
// beside the population's unemployment by level of studies), each with buttons that open documents
// of the data folder, and links to the ministry's statistics pages.
#include "comun/vistas.h"
#include "tablas.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>

class Imagen;
class QFrame;
class QLabel;
class QPushButton;

// Rows of the chart being drawn: name, value in percent, text of the value box and branch id
// (1..5 the branches, 0 or 7 other rows drawn with the neutral icon, -1 a heading drawn as text).
constexpr int MaxBarras = 20;
constexpr int RamaCabecera = -1;

// Geometry of the charts in the paint box, in pixels.
constexpr int FinNombresGrafico = 340;  // row names are right-aligned to it
constexpr int InicioBarras = 350;
constexpr int PrimeraFilaGrafico = 10;  // top of row 1
constexpr int PasoFilasGrafico = 35;
constexpr int AltoBarra = 20;
constexpr int LargoMarca = 15;          // tick line, and gap from a bar's end to its value box
constexpr int AnchoCajaValor = 60;

// The icon of ImageListRamas (degrees window) that stands for a branch id.
int PosicionRama(int id);

class TFormEstGra : public QWidget {
    Q_OBJECT
public:
    explicit TFormEstGra(QWidget *padre = nullptr);

    QPushButton *ButtonRetroEsta, *ButtonMatricula, *ButtonDific, *ButtonTrabajo, *ButtonMas32;
    QLabel *LabelWeb;
    QFrame *PanelEst1;
    Imagen *chart1;
    QLabel *LabelEst1, *LabelEst2, *LabelWeb2;
    QPushButton *ButtonMas1, *ButtonMas21, *ButtonMas31, *ButtonMas2, *ButtonMas22, *ButtonMas3;

    // Which chart is shown; each chart button sets its own flag and clears the other two.
    bool ModoMatricula = false, ModoDific = false, ModoTrabajo = false;
    // The document buttons of each chart (none before a chart is chosen), declared once.
    enum class Vista { Inicio, Matricula, Dific, Trabajo };
    Vistas<Vista> vistas;
    TablaFija<QString, 1, MaxBarras> NombresBarras;
    TablaFija<double, 1, MaxBarras> ValoresBarras;
    TablaFija<QString, 1, MaxBarras> EtiquetasBarras;
    TablaFija<std::int32_t, 1, MaxBarras> RamasBarras;
    int FilaGrafico = 0;  // row being drawn, 1 for the first row of a chart
    int ExtraBarra = 0;   // pixels added to every bar

    void FormCreate();
    void ButtonMatriculaClick();
    void ButtonDificClick();
    void ButtonTrabajoClick();
    // Draws again the chart whose flag is set (enrolment, success, employment, tested in that
    // order); nothing while none is. Runs when the window is shown.
    void FormPaint();
    void ButtonRetroEstaClick();
    void FormClose();
    void LabelWebClick();
    void LabelWebMouseMove();
    void FormMouseMove();
    void PanelEst1MouseLeave();
    void ButtonMas1Click();
    void ButtonMas2Click();
    void ButtonMas3Click();
    void ButtonMas21Click();
    void ButtonMas22Click();
    void ButtonMas31Click();
    void ButtonMas32Click();

    // Draws row FilaGrafico of the current chart.
    void DibujarGrafico(const QString &nombre, const QString &caja, int id, double valor);

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Fila;
    struct Grafico;
    void Disenar();
    void DibujarTabla(const Grafico &g);
};

extern TFormEstGra *FormEstGra;

// Sorts rows 1..n of the series by value, largest first, moving name, value, box text and id
// together; rows of equal value keep their order.
void OrdenarBarras(TablaFija<QString, 1, MaxBarras> &nombres, TablaFija<double, 1, MaxBarras> &valores,
                   TablaFija<QString, 1, MaxBarras> &cajas, int n, TablaFija<std::int32_t, 1, MaxBarras> &ramas);

// Page 1 or 2 of the PaginasEstadisticas setting (two addresses separated by blanks); empty when
// it is missing.
QString PaginaEstadisticas(int n);
