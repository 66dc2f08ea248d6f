#pragma once
// The titles catalogue: for one of the 26 professional families, everything that can be studied in
// it at five levels at once (university degrees, FP grado superior, grado medio and básica titles,
// certificates of professionalism). A click on an entry opens a small panel with its access
// requirements and what it prepares for; the whole family can be printed.
//
// The window reads the tables that the degrees, itineraries, FP and certificates windows filled
// before it; it only reads "fpba" again itself. A degree's panel is the degrees window's
// requirements view in catalogue mode.
#include "comun/origen.h"
#include "comun/vistas.h"
#include "tablas.h"

#include <QWidget>

#include <cstdint>

class Imagen;
class ListaDibujada;
class QFrame;
class QLabel;
class QPainter;
class QPushButton;
class QTimer;

// ---- State of the window ---------------------------------------------------------------------------
extern QString FamiliaCat;      // the chosen family's code character
extern int NumFamiliaCat;       // its number 1..26
// [0] = number of family headers of the catalogue's load of "fpba"; [k] = line of header k.
extern TablaFija<int, 0, 26> LineaFamiliaCat;
// List position (1-based) -> source line of each of the five lists.
constexpr int MaxEntradasCat = 600;
extern TablaFija<std::int32_t, 1, MaxEntradasCat> IndiceGradosCat, IndiceGSCat, IndiceGMCat, IndiceBasCat,
    IndiceCertCat;
extern int AnchoLeyendaCat;

// "A".."Q" give 10..26; any other character 0.
int CodigoFamilia(QChar c);
// A certificate description as the detail panel shows it: one line up to 30 characters; a longer
// one split at the first blank after character 30 (the blank dropped); none when it has no such blank.
QStringList LineasDescripcionCat(const QString &descripcion);

// The views of the window: the family with its five lists, and the same with an entry's detail
// panel over them.
enum class VistaCat { Familia, Detalle };

class TFormCat : public QWidget {
    Q_OBJECT
public:
    explicit TFormCat(QWidget *padre = nullptr);

    Imagen *degradeMapa2, *TilArr, *TilIzq, *TilDer;
    QLabel *LabelAyu0, *LabelFami;
    ListaDibujada *ListFam;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    ListaDibujada *ListCat1, *ListCat2, *ListCat3, *ListCat4, *ListCat5;
    QFrame *PanListSel;
    ListaDibujada *ListSel;
    QPushButton *botcerrar;
    QPushButton *BotRetroceder, *BotImprimir;
    QTimer *TimerAyu;

    // The controls of each view and the view shown.
    Vistas<VistaCat> vistas;
    // Where the way out leads: set by the entry, cleared by every way out.
    Origen origen;

    // The entry: door 2 or the guide's catalogue buttons. Shows the window at its top.
    void Abrir(Entrada entrada);

    void FormCreate();
    void FormActivate();
    bool FormCloseQuery();
    void TimerAyuTimer();
    void ListFamClick();
    void ListFamDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void ListCat1MouseUp(int x, int y);
    void ListCat2MouseUp(int x, int y);
    void ListCat3MouseUp(int x, int y);
    void ListCat4MouseUp(int x, int y);
    void ListCat5MouseUp(int x, int y);
    void ListSelDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void botcerrarClick();
    void degradeMapa2Click();
    void BotImprimirMouseUp();
    void BotRetrocederMouseUp();
    // Builds the básica (mode 3) or certificate (mode 4) entries of the chosen family into
    // Listado2[1..n] and the matching index table.
    void ListarCatalogo(int modo, const TablaLineas &fuente, int cuenta, int &n);

    // The report of the chosen family into ImpLineas; its last line.
    int InformeCatalogo();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Disenar();
    // The family list's highlight was moved without a click on a row (the keys, or a drag that
    // ended off the rows): the lists and the report follow the highlighted family, as after a click.
    void SeguirFamiliaResaltada();
    // Shows the detail panel below (or above) the clicked list with the given lines.
    void MostrarDetalle(ListaDibujada *lista, bool encima, const QStringList &lineas);
    // The index value at the clicked position of a list, or 0 when no row is under the pointer.
    int Clicado(ListaDibujada *lista, int y, const TablaFija<std::int32_t, 1, MaxEntradasCat> &indice);
    // A family's lists filled since the window was made (the highlighted family shows its lists).
    bool FamiliaListada = false;
};

extern TFormCat *FormCat;
