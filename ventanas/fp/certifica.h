#pragma once
// The certificates of professionalism window, for students who leave school: nine sector groups,
// the professional families of a group, the certificates of a family beside them (the family
// under the pointer, or the one fixed by a click), one certificate's requirements, hours and
// description, the printed list of a family's certificates and the employment service's page.
//
// Its creation loads "certifica" and "certificah" and shifts both tables down by the nine group
// and legend lines, so that line i of LineasCertificados and of DetallesCertificados describe the
// same family header or certificate. The titles catalogue, created later, reads these tables.
#include "comun/origen.h"
#include "comun/vistas.h"
#include "tablas.h"

#include <QWidget>

#include <cstdint>

class BotonDegradado;
class Imagen;
class ListaDibujada;
class QFrame;
class QLabel;
class QPainter;
class QTimer;

// ---- Tables filled by the window's creation ----------------------------------------------------
constexpr int NumGruposCert = 9;
// Requirement legend: code in character 1, its text from character 2 (first 30 bytes of the line).
extern TablaFija<Corta<30>, 1, NumGruposCert> LeyendaCertificados;
// The family codes (one character each, padded with blanks) and the name of each sector group.
extern TablaFija<Corta<8>, 1, NumGruposCert> CodigosGrupoCert;
extern TablaFija<Corta<60>, 1, NumGruposCert> NombresGrupoCert;
// Lines of LineasCertificados and of DetallesCertificados after the shift.
extern int NumCertificados;
extern int NumDetallesCertificados;
// Characters of a legend text that are shown.
extern int AnchoLeyendaCert;

// ---- View state --------------------------------------------------------------------------------
extern int FilaGrupoHoverCert;    // group row under the pointer
extern int FilaFamiliaHoverCert;  // family row whose certificates are shown
extern int FilaElegidaCert;       // the row last clicked: first the group, then the certificate
// The LineasCertificados line of each family row and of each certificate row (1-based rows).
extern TablaFija<int, 1, TablaLineas::ultimo> LineaFamiliaCert;
extern TablaFija<int, 1, TablaLineas::ultimo> LineaCertificado;

// Icon of IconosFamilias (the main window's ImageListIconos) for each group row 0..8.
extern const int IconoGrupoCert[NumGruposCert];
// Path of the employment service's page on certificates; its host is the setting PaginaCertificados.
extern const char *const RutaPaginaCertificados;

// Reads the two files and builds the legend, the group tables and the shifted tables. A missing
// file, or one of fewer than nine lines, is reported ("Faltan ficheros (...)", ErrorDatos) and
// leaves both tables empty.
void CargarCertificados(const QString &carpetaIdioma);
// The requirement texts of the codes in characters 1-3 of a details line: for each code and each
// legend entry that starts with it, characters 2 .. 1 + AnchoLeyendaCert of the entry.
QStringList RequisitosCertificado(const QString &detalles);
// A family as its row and report show it: the header line from character 3 (its code and the "-"
// that marks it as a header left out), without trailing blanks.
QString NombreFamiliaCert(const QString &cabecera);
// A text on lines of at most `ancho` characters, each cut at the last blank that lets it fit (blanks
// at the cut dropped); a word longer than a line is cut at the line's width. An empty or blank text
// gives no line.
QStringList PartirEnLineas(const QString &texto, int ancho);

// The views of the window. The family level has four states, all left in one back step: the
// families alone; with the certificates of the family under the pointer; a family chosen by a
// click (print and link); a certificate's details.
enum class VistaCert { Grupos, Familias, Certificados, FamiliaElegida, Detalle };

class TCertifica : public QWidget {
    Q_OBJECT
public:
    explicit TCertifica(QWidget *padre = nullptr);

    // ---- Frame -------------------------------------------------------------------------------
    Imagen *Fondo, *TilArr, *TilIzq, *TilDer;

    // ---- Lists and their caption bars --------------------------------------------------------
    QFrame *PanelSelTit0, *PanelSelTit1, *PanelSelTit2;
    QLabel *LabelTit1, *LabelTit2, *LabelTit3;
    ListaDibujada *ListSelFp, *ListTitFP, *ListFPExpli;

    // ---- A certificate's details -------------------------------------------------------------
    QFrame *PanelResul;
    QLabel *LabelTitulo, *LabelReq, *LabelRequisitos, *LabelHor, *LabelHoras, *LabelDes;

    // ---- Help --------------------------------------------------------------------------------
    QFrame *PanelAyuda;
    Imagen *chica;
    QLabel *LabelAyu1, *LabelAyu2, *LabelAyu3, *LabelAyu4, *LabelAyu5, *LabelAyu6, *LabelAyu7;
    // LabelAyu1..LabelAyu7 by number; null outside 1..7.
    QLabel *LabelAyu(int n) const;

    BotonDegradado *BotRetrocederFP, *BotImprimir, *BotInternet;
    QTimer *TimerAyu, *TimerAyuda;

    // The controls of each view, the view shown and the way back.
    Vistas<VistaCert> vistas;
    // Where the way out leads: set by the entry, cleared by every way out.
    Origen origen;

    // The entry: the building's "¿Dejas de estudiar?" sign (Entrada::Puerta) or the guide's button.
    // Shows the window at its top.
    void Abrir(Entrada entrada);

    // ---- Handlers ----------------------------------------------------------------------------
    void FormCreate();
    void FormActivate();
    bool FormCloseQuery();
    void TimerAyudaTimer();
    void TimerAyuTimer();
    void ListSelFpMouseMove(int x, int y);
    void ListSelFpDrawItem(QPainter *p, int indice, const QRect &r, bool seleccionado);
    void ListSelFpMouseUp(int x, int y);
    void ListTitFPMouseMove(int x, int y);
    void ListTitFPMouseUp(int x, int y);
    void ListFPExpliMouseUp(int x, int y);
    void BotImprimirClick();
    void BotInternetMouseUp();
    void BotRetrocederFPClick();

    // Height of a row of a list for the heights the views give it: its row height, or the font's
    // pixel height + 4 when the row height is under 5.
    static int AltoFila(const ListaDibujada *lista);

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Disenar();
    // Shows a state of the family level, keeping the way back to the groups.
    void MostrarNivelFamilia(VistaCert v);
    // The report of the certificates listed in ListFPExpli into ImpLineas; its last line.
    int InformeCertificados();
};

extern TCertifica *Certifica;
