#pragma once
// The small shared dialog window through which the exit question and the student's name prompt
// are asked, and the two procedures that use it.
#include <QDialog>
#include <QString>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    // Modal results of the two buttons.
    static constexpr int ResultadoSi = 6;
    static constexpr int ResultadoNo = 2;

    explicit TForm4(QWidget *padre = nullptr);

    QLabel *LabelNombre;
    QLabel *LabelNombre2;
    QLineEdit *EditNombre;
    QPushButton *ShadowSi;
    QPushButton *ShadowNo;

    void FormCreate();
    void FormClose();
    void ShadowSiClick();
    void ShadowNoClick();

    // Every way of closing ends through here: the close box and Escape give ResultadoNo.
    void done(int r) override;
    void reject() override;
};

extern TForm4 *Form4;

// The student's name printed in reports: at most 45 bytes, empty at start.
constexpr int MaxNombreAlumno = 45;
extern QString NombreAlumno;

// The exit question. The calling window has stopped its own timers first. True when the user
// answered yes: ErrorDatos is set, every timer stops and the program ends once control returns to
// the event loop (the shared tables are freed after it). False: the close is refused.
bool PreguntarSalida(QWidget *ventana);
// The same question from a window that stops its running `timers` while it asks: a No leaves the
// window as it was, with exactly those timers going on.
bool PreguntarSalida(QWidget *ventana, std::initializer_list<QTimer *> timers);

// A yes/no question through the shared prompt, without the name field: `pregunta` on the first line
// and, when not empty, `segundaLinea` below it. True for yes. The prompt is left in its two-button
// layout, with no second line, for the next use.
bool Preguntar(const QString &pregunta, const QString &segundaLinea = QString());

// The name prompt before a print or save. Asks until a non-empty name is given; false when the
// user cancels (the caller then prints or saves nothing).
enum class PeticionNombre {
    UnaVez,  // only when NombreAlumno is empty; the name goes to NombreAlumno, cut to 45 bytes
    Siempre  // every time; the name goes to NombreAlumno, cut to 45 bytes
};
bool PedirNombreAlumno(PeticionNombre peticion);
// The advice test's variant: every time, the edit box starting with `nombre`; the name goes whole
// into `nombre`; cancelling also sets `abandono`. The edit box takes at most MaxNombreAlumno
// characters in every variant.
bool PedirNombreAlumno(QString &nombre, bool &abandono);
