/*
 * Builds the single modal question window and provides two entry points that fill it, either with
 * a title and three lines or with a scrolling text. Each entry point then places the buttons,
 * centres the window on its screen and runs it through Modal::Ejecutar. Both reuse the global
 * FormVentana, so it must be created before either is called. "Si" ends the dialog with 1 and "No"
 * with 2, and only a result of 1 counts as yes.
 */
#include "ventana.h"

#include "configura.h"
#include "modal.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

TFormVentana *FormVentana = nullptr;

namespace {
constexpr int Ancho = 460;
constexpr int Alto = 280;
const QColor Granate(128, 0, 0);

// Replaces "\r\n" before lone "\r", so each Windows line end becomes one break and not two. For
// example, "a\r\nb\rc" shows as three lines.
QString LineasDeTexto(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
} // namespace

TFormVentana::TFormVentana(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormVentana"));
    setWindowTitle(QStringLiteral("Rumbora"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(Ancho, Alto);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(196, 255, 212));
    setPalette(p);

    QFont fuente(QStringLiteral("Verdana"));
    fuente.setPixelSize(PuntosAPixeles(10));
    setFont(fuente);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(10, 10, Ancho - 20, 200);
    Panel1->setFrameShape(QFrame::StyledPanel);
    // Makes one label in Panel1 at height y, spanning the panel less its margins. Plain-text
    // format shows any markup in the texts literally. Title labels are bold and maroon.
    auto etiqueta = [this](int y, bool titulo) {
        auto *l = new QLabel(Panel1);
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(12, y, Ancho - 44, 30);
        if (titulo) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            QPalette pl = l->palette();
            pl.setColor(QPalette::WindowText, Granate);
            l->setPalette(pl);
        }
        return l;
    };
    l0 = etiqueta(14, true);
    l1 = etiqueta(64, false);
    l2 = etiqueta(104, false);
    l3 = etiqueta(144, false);

    // Occupies the same rectangle as Panel1. The two entry points show one of them and hide the
    // other.
    explica = new QTextEdit(this);
    explica->setGeometry(10, 10, Ancho - 20, 200);
    explica->setReadOnly(true);
    explica->setAcceptRichText(false);
    explica->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pe = explica->palette();
    pe.setColor(QPalette::Text, Granate);
    explica->setPalette(pe);
    explica->hide();

    BotSi = new QPushButton(QStringLiteral("Si"), this);
    BotSi->setGeometry(120, 228, 100, 34);
    // As the default button, "Si" answers Enter. "No" is set not to become the default when
    // focused.
    BotSi->setDefault(true);
    BotSi->setAutoDefault(true);
    BotSi->setCursor(Qt::PointingHandCursor);
    BotNo = new QPushButton(QStringLiteral("No"), this);
    BotNo->setGeometry(240, 228, 100, 34);
    BotNo->setAutoDefault(false);
    BotNo->setCursor(Qt::PointingHandCursor);
    connect(BotSi, &QPushButton::clicked, this, &TFormVentana::BotSiClick);
    connect(BotNo, &QPushButton::clicked, this, &TFormVentana::BotNoClick);
}

void TFormVentana::BotSiClick() { done(1); }
void TFormVentana::BotNoClick() { done(2); }

namespace {
// "Si" alone stands in the middle; with "No" the two share the middle.
void MostrarBotones(TFormVentana *v, bool conNo)
{
    v->BotNo->setVisible(conNo);
    const int y = v->BotSi->y();
    if (conNo) {
        // Worked example with buttons 100 wide: with "No" shown, "Si" sits at 460/2-10-100 = 120
        // and "No" at 240. Alone, "Si" sits at (460-100)/2 = 180.
        v->BotSi->move(Ancho / 2 - 10 - v->BotSi->width(), y);
        v->BotNo->move(Ancho / 2 + 10, y);
    } else {
        v->BotSi->move((Ancho - v->BotSi->width()) / 2, y);
    }
}

void Centrar(QWidget *w)
{
    // When the window has no screen, it is left where it was.
    if (auto *s = w->screen())
        w->move(s->geometry().center() - QPoint(w->width() / 2, w->height() / 2));
}
} // namespace

bool VentanaLineas(const QString &titulo, const std::array<QString, 3> &lineas, bool conNo)
{
    TFormVentana *v = FormVentana;
    v->Panel1->show();
    v->explica->hide();
    v->l0->setText(titulo);
    v->l1->setText(lineas[0]);
    v->l2->setText(lineas[1]);
    v->l3->setText(lineas[2]);
    MostrarBotones(v, conNo);
    Centrar(v);
    v->raise();
    // Only the result 1, which comes from "Si", counts as yes.
    return Modal::Ejecutar(*v) == 1;
}

bool VentanaTexto(const QString &texto, bool conNo)
{
    TFormVentana *v = FormVentana;
    v->Panel1->hide();
    v->explica->show();
    v->explica->clear();
    // The old text is cleared first, and line endings are normalised before the text is shown.
    v->explica->setPlainText(LineasDeTexto(texto));
    MostrarBotones(v, conNo);
    Centrar(v);
    return Modal::Ejecutar(*v) == 1;
}
