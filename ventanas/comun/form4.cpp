/*
 * One shared dialog serves the exit question, the plain yes/no questions and the name prompts.
 * Each asker sets the label text and shows or hides the edit box and the second label, then runs
 * the dialog modally through MostrarForm4. After every close, done restores the two-button layout
 * with the edit box and second label hidden. NombreAlumno keeps the name given through
 * PeticionNombre, cut to MaxNombreAlumno UTF-8 bytes.
 */
#include "form4.h"

#include "animacion.h"
#include "aplicacion.h"
#include "datos.h"
#include "estilo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm4 *Form4 = nullptr;
QString NombreAlumno;

TForm4::TForm4(QWidget *padre) : QDialog(padre)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(382, 144);
    LabelNombre = new QLabel(this);
    LabelNombre->setTextFormat(Qt::PlainText);
    // LabelNombre2 and EditNombre share the point (40, 56), so each asker shows at most one of
    // them.
    LabelNombre->move(40, 24);
    LabelNombre2 = new QLabel(this);
    LabelNombre2->setTextFormat(Qt::PlainText);
    LabelNombre2->move(40, 56);
    LabelNombre2->hide();
    EditNombre = new QLineEdit(this);
    EditNombre->setGeometry(40, 56, 213, 25);
    // A report's page header has room for a name of this length beside the school year.
    EditNombre->setMaxLength(MaxNombreAlumno);
    EditNombre->hide();
    ShadowSi = new QPushButton(this);
    ShadowSi->setGeometry(40, 100, 89, 33);
    // Yes is the default button, so Enter typed in the name box answers Yes.
    ShadowSi->setDefault(true);
    ShadowSi->setAutoDefault(true);
    ShadowNo = new QPushButton(this);
    ShadowNo->setGeometry(168, 100, 89, 33);
    ShadowNo->setAutoDefault(false);
    connect(ShadowSi, &QPushButton::clicked, this, &TForm4::ShadowSiClick);
    connect(ShadowNo, &QPushButton::clicked, this, &TForm4::ShadowNoClick);
    FormCreate();
}

void TForm4::FormCreate()
{
    PonerColorFondo(this, ColoresTema.ColorFondo);
    for (QWidget *w : {static_cast<QWidget *>(ShadowSi), static_cast<QWidget *>(ShadowNo),
                       static_cast<QWidget *>(LabelNombre), static_cast<QWidget *>(LabelNombre2),
                       static_cast<QWidget *>(EditNombre)}) {
        // Every control except the edit box gets a bold 15-pixel font.
        QFont f = FuentePixeles(NombreFuente, 15, w != EditNombre);
        w->setFont(f);
    }
    setWindowTitle(Centro);
    ShadowSi->setText(Texto[141]);
    ShadowNo->setText(Texto[140]);
    // Centred here at creation; MostrarForm4 centres it again once the question label has taken
    // its size.
    CentrarEnPantalla(this);
}

void TForm4::FormClose()
{
    EditNombre->hide();
    LabelNombre2->hide();
    ShadowNo->show();
}

void TForm4::ShadowSiClick() { done(ResultadoSi); }
void TForm4::ShadowNoClick() { done(ResultadoNo); }

void TForm4::done(int r)
{
    // The result is set and the dialog hidden before the layout is reset. FormClose hides the edit
    // box but keeps its text, so askers still read EditNombre->text() after exec returns.
    QDialog::done(r);
    FormClose();
}

// Escape and the close box come through here, so they give ResultadoNo rather than QDialog's own
// rejected code (0).
void TForm4::reject() { done(ResultadoNo); }

namespace {

// The shared dialog exists from its place in the creation order on; a question asked before
// (only possible outside the normal start) gets it made then.
void AsegurarForm4()
{
    if (!Form4)
        Form4 = new TForm4;
}

int MostrarForm4()
{
    // The label grows to the question's length before centring, so a long question widens it.
    Form4->LabelNombre->adjustSize();
    CentrarEnPantalla(Form4);
    return Form4->exec();
}

// Steps shared by the three name prompts: ask until a non-empty name or a refusal.
bool PreguntarNombre(const QString &inicial, QString &nombre)
{
    AsegurarForm4();
    QString texto = inicial;
    // A Yes with an empty box asks again, starting from that empty text. For example, "" then
    // "abc" returns true with nombre "abc"; No or Escape at any round returns false, leaving
    // nombre untouched.
    for (;;) {
        Form4->LabelNombre->setText(Texto[339]);
        Form4->EditNombre->setText(texto);
        // Closing the dialog hides the edit box: it is shown again at every asking.
        Form4->EditNombre->show();
        Form4->EditNombre->setFocus();
        if (MostrarForm4() != TForm4::ResultadoSi)
            return false;
        texto = Form4->EditNombre->text();
        if (!texto.isEmpty()) {
            nombre = texto;
            return true;
        }
    }
}

// The edit box limits characters, not bytes. For example, 45 characters including one "ñ" make 46
// UTF-8 bytes. Only the byte count that CorteUtf8 reports for MaxNombreAlumno is decoded back.
QString Cortar45(const QString &s)
{
    const QByteArray u = s.toUtf8();
    const std::string_view v(u.constData(), static_cast<std::size_t>(u.size()));
    const std::size_t n = CorteUtf8(v, MaxNombreAlumno);
    return QString::fromUtf8(u.constData(), static_cast<qsizetype>(n));
}

} // namespace

bool PreguntarSalida(QWidget *ventana)
{
    (void)ventana;
    AsegurarForm4();
    Form4->LabelNombre->setText(Texto[49]);
    Form4->EditNombre->hide();
    if (MostrarForm4() != TForm4::ResultadoSi)
        return false;
    // On Yes, ErrorDatos is set before the timers stop and the application is told to end.
    ErrorDatos = true;
    PararTemporizadores();
    TerminarAplicacion();
    return true;
}

bool Preguntar(const QString &pregunta, const QString &segundaLinea)
{
    AsegurarForm4();
    Form4->LabelNombre->setText(pregunta);
    Form4->EditNombre->hide();
    if (!segundaLinea.isEmpty()) {
        Form4->LabelNombre2->setText(segundaLinea);
        Form4->LabelNombre2->adjustSize();
        Form4->LabelNombre2->show();
    }
    const int respuesta = MostrarForm4();
    Form4->LabelNombre2->hide();
    Form4->LabelNombre2->clear();
    return respuesta == TForm4::ResultadoSi;
}

bool PreguntarSalida(QWidget *ventana, std::initializer_list<QTimer *> timers)
{
    TemporizadoresEnPausa pausa(timers);
    // On Yes the paused timers are not resumed, since the exit has already stopped every timer.
    if (PreguntarSalida(ventana))
        return true;
    pausa.Reanudar();
    return false;
}

bool PedirNombreAlumno(PeticionNombre peticion)
{
    // With UnaVez and a name already given, nothing is asked and the result is true.
    if (peticion == PeticionNombre::UnaVez && !NombreAlumno.isEmpty())
        return true;
    QString nombre;
    if (!PreguntarNombre(QString(), nombre))
        return false;
    NombreAlumno = Cortar45(nombre);
    return true;
}

bool PedirNombreAlumno(QString &nombre, bool &abandono)
{
    QString dado;
    // abandono is set only on cancel; on success it keeps the caller's value. The name is stored
    // whole, without Cortar45.
    if (!PreguntarNombre(nombre, dado)) {
        abandono = true;
        return false;
    }
    nombre = dado;
    return true;
}
