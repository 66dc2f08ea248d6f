#pragma once
// The professions questionnaire window. Door 7 of the main window and the guide's two professions
// buttons run BotCuestioClick and then show it. Three phases: the long phrases, shown one at a
// time in an unrolling panel and answered Yes or No (one to three are kept); the groups of short
// phrases reached through the kept phrases' activity codes (one or two picks a group); the final
// list of picks, from which one is chosen. The next arrow then scores the activities and shows the
// two best, the professions of the chosen phrase and, under the pointer, the professions of an
// activity or the studies of a profession; the results can be printed.
//
// Tables, state and the plain procedures behind the handlers live in profe_datos.h.
//
// Views (`vistas`): the long phrases with the phrase panel over them, the long phrases alone (the
// panel put away, or back from the groups), a group, the final list, the results, and nothing (the
// questionnaire left). Each shows only its own controls; phase 1 has no back arrow and the results
// no next arrow. The arrows and "Salir" stand right under the phrase lists, so that on a short
// screen they show together with the list; in the results they stand under the result panel.
#include "comun/origen.h"
#include "comun/vistas.h"

#include <QWidget>

#include <array>
#include <vector>

class PasoAnimado;
class BotonDegradado;
class Imagen;
class QFrame;
class QLabel;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QTimer;
class QToolButton;
class QStyleOptionViewItem;
class QModelIndex;

// The views: the phrase panel over the long phrases with its introduction or closing text (answered
// Yes only) or with a phrase (Yes or No), the long phrases alone, a group of short phrases, the final
// list, the results, and none (the window left).
enum class VistaProfe { Frases, Frase, Largas, Grupo, Final, Resultados, Fuera };

class Tprofe : public QWidget {
    Q_OBJECT
public:
    explicit Tprofe(QWidget *padre = nullptr);

    // Background and frame strips.
    Imagen *degradeMapa2, *TilArr, *TilIzq, *TilDer;
    // Phase 1.
    QListWidget *ListCues;
    QFrame *PanelFrase;
    QLabel *LabelFrase0, *LabelFrase;
    Imagen *ImageIcono;
    BotonDegradado *BotSi, *BotNo;
    // Phases 2 and 3.
    QFrame *PanelSelTit0;
    QLabel *LabelTit0;
    QListWidget *ListSel;
    QToolButton *BotFraRet, *BotFraSig;
    // Results.
    QFrame *PanelResul;
    QLabel *LabelTitulo, *LabelActi, *LabelTit1, *Labeltit2, *LabelTit3, *LabelTitExpli;
    QListWidget *ListResulAct, *ListResulProf, *ListResProf;
    QPlainTextEdit *ListTit;
    BotonDegradado *BotAcabar, *BotImp;
    QTimer *TimerFrase, *TimerAyu, *TimerAyu0;
    // The phrase panel's unrolling (TimerFrase), completed by a press that answers.
    PasoAnimado *DespliegueFrase = nullptr;

    // Last line of the report in ImpLineas.
    int ContImpLineas = 0;

    // The window's views and the controls of each.
    Vistas<VistaProfe> vistas;
    // Where the way out leads: set by the entry, cleared by every way out.
    Origen origen;

    // The entry: door 7 or the guide's professions buttons. The long phrases afresh, at the window's top.
    void Abrir(Entrada entrada);

    void FormCreate();
    void FormCloseQuery();
    void BotCuestioClick();
    void botSiClick();
    void BotNoClick();
    void AvanzarFrase(bool si);
    void TimerFraseTimer();
    void ListCuesDrawItem(QPainter &p, const QStyleOptionViewItem &opcion, const QModelIndex &indice);
    void ListCuesMouseUp() {}
    void ListSelMouseUp() {}
    void BotFraSigClick();
    void ConstruirGrupos();
    void ListSelClick();
    void TimerAyu0Timer();
    void GuardarGrupo();
    void BotFraRetClick();
    void BotAcabarClick();

    void CalcularActividades();
    void MostrarProfesionesActividad(int k);
    void MostrarEstudios(int k);
    void ListResulActMouseMove(int Y);
    void ListResulProfMouseMove(int Y);
    void ListResulActMouseUp(int Y);
    void ListResulProfMouseUp(int Y);
    void PanelResulMouseMove();
    void degradeMapa2MouseMove();
    void ListTitMouseDown();
    void TimerAyuTimer();
    void BotImpClick();

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Disenar();
    void LlenarGrupo(int g, bool conElegidas);
    void ColocarLabelTit0(const QString &texto);
    void Colapsar();
    int FilaBajoPuntero(QListWidget *lista, int Y, int alto) const;
    void SoloSeleccionada(QListWidget *lista, int fila);
    // Shows view `v` with the arrows and "Salir" in their place for it.
    void MostrarVista(VistaProfe v);
    // Stores the picks of group g from the list on screen (list order).
    void GuardarElegidas(int g);

    // Per group 1..4, the rows picked in the order they were picked (oldest first).
    std::array<std::vector<int>, 5> ordenElegidas_;
};

extern Tprofe *profe;
