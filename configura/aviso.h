#pragma once
// The installation-folder dialog.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormAviso : public QDialog {
    Q_OBJECT
public:
    explicit TFormAviso(QWidget *padre = nullptr);

    QLabel *LabelNombre;
    QLineEdit *EditFiche;
    QPushButton *BotSi, *BotNo, *ShadowExaminar;

    void BotSiClick();
    void BotNoClick();
    void ShadowExaminarClick();
};
extern TFormAviso *FormAviso;

// Creates the folder when it does not exist (one level: its parent must exist). True when it exists afterwards.
bool CrearCarpeta(const QString &ruta);
// The desktop's folder picker; empty when cancelled or when the path is longer than 260 characters.
QString ElegirCarpeta();
// Asks for the installation folder; CarpetaDestino takes the edit's text whatever the answer.
// False when cancelled.
bool PedirCarpetaInstalacion();
extern QString CarpetaDestino;
