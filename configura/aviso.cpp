/*
 * Holds the dialog that asks for the installation folder, along with its helpers.
 * PedirCarpetaInstalacion fills the shared FormAviso, centres it, runs it modally and then copies
 * the edit's text into CarpetaDestino. Si accepts and creates the folder, and Examinar replaces
 * the edit's text with the picker's choice. CrearCarpeta refuses the same kinds of names the
 * installation refuses.
 */
#include "aviso.h"

#include "acceso_directo.h"
#include "carpetas.h"
#include "configura.h"
#include "modal.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TFormAviso *FormAviso = nullptr;
QString CarpetaDestino;

TFormAviso::TFormAviso(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormAviso"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The size is fixed because every child is placed with absolute geometry inside 410 by 186
    // pixels.
    setFixedSize(410, 186);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 184, 141));
    setPalette(p);
    QFont fuente(QStringLiteral("Verdana"));
    // 9 points become 12 pixels (9 × 96 / 72).
    fuente.setPixelSize(PuntosAPixeles(9));
    setFont(fuente);

    LabelNombre = new QLabel(this);
    // The label shows the text exactly as given and never reads it as rich text.
    LabelNombre->setTextFormat(Qt::PlainText);
    LabelNombre->setWordWrap(true);
    LabelNombre->setGeometry(12, 10, 386, 52);
    QFont negrita = LabelNombre->font();
    negrita.setBold(true);
    LabelNombre->setFont(negrita);

    EditFiche = new QLineEdit(this);
    EditFiche->setGeometry(12, 74, 386, 26);

    BotSi = new QPushButton(QStringLiteral("Si"), this);
    BotSi->setGeometry(30, 130, 100, 32);
    BotSi->setDefault(true);
    BotNo = new QPushButton(QStringLiteral("No"), this);
    BotNo->setGeometry(146, 130, 100, 32);
    // Without auto-default, focusing No or Examinar does not move the Enter key away from Si.
    BotNo->setAutoDefault(false);
    ShadowExaminar = new QPushButton(QStringLiteral("Examinar..."), this);
    ShadowExaminar->setGeometry(262, 130, 118, 32);
    ShadowExaminar->setAutoDefault(false);
    for (QPushButton *b : {BotSi, BotNo, ShadowExaminar})
        b->setCursor(Qt::PointingHandCursor);
    connect(BotSi, &QPushButton::clicked, this, &TFormAviso::BotSiClick);
    connect(BotNo, &QPushButton::clicked, this, &TFormAviso::BotNoClick);
    connect(ShadowExaminar, &QPushButton::clicked, this, &TFormAviso::ShadowExaminarClick);
}

void TFormAviso::BotSiClick()
{
    accept();
    // The result is not used here; the installation afterwards checks that the folder exists.
    CrearCarpeta(EditFiche->text().trimmed());
}

void TFormAviso::BotNoClick() { reject(); }

void TFormAviso::ShadowExaminarClick()
{
    const QString r = ElegirCarpeta();
    if (!r.isEmpty())
        EditFiche->setText(r);
}

// "/home/u/Nuevo/" is cleaned to "/home/u/Nuevo", and "Nuevo" is made inside "/home/u". A missing
// parent, or a file already at that path, makes mkdir fail and gives false.
bool CrearCarpeta(const QString &escrita)
{
    // "/a/b/" and "/a//b" name the folder b of /a, as the installation reads them.
    const QString ruta = QDir::cleanPath(escrita);
    // The names the installation refuses are not created either.
    if (ruta.isEmpty() || !QDir::isAbsolutePath(ruta) || AccesoDirecto::TieneControles(ruta) ||
        ruta.contains(QLatin1Char('%')))
        return false;
    if (QFileInfo(ruta).isDir())
        return true;
    const QFileInfo fi(ruta);
    return QDir(fi.absolutePath()).mkdir(fi.fileName());
}

QString ElegirCarpeta()
{
    const QString r = Carpetas::ElegirCarpeta(QStringLiteral("Seleciona el directorio donde instalar Rumbora"));
    // A longer path is not given back at all: cut, it would name another folder.
    return r.size() <= 260 ? r : QString();
}

bool PedirCarpetaInstalacion()
{
    TFormAviso *a = FormAviso;
    a->LabelNombre->setText(
        QStringLiteral("Rumbora se instalará en Mis documentos. Puedes pulsar Examinar para elegir otro lugar"));
    // CarpetaDocumentos ends with "/", so the name is appended directly.
    a->EditFiche->setText(CarpetaDocumentos + QStringLiteral("ProgramaRumbora18_19"));
    a->EditFiche->show();
    a->ShadowExaminar->show();
    a->setWindowTitle(QStringLiteral("Instalación del Programa Rumbora"));
    if (auto *s = a->screen())
        a->move(s->geometry().center() - QPoint(a->width() / 2, a->height() / 2));
    const int r = Modal::Ejecutar(*a);
    // This is read whatever the answer, so a cancelled dialog still leaves the typed text here.
    CarpetaDestino = a->EditFiche->text();
    return r == QDialog::Accepted;
}
