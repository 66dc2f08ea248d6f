/*
 * Declares the modal question window: four labels or a scrolling text in one place, answered by
 * "Si" (1) or "No" (2).
 */
#pragma once
// The configurator's modal message and question window.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

class TFormVentana : public QDialog {
    Q_OBJECT
public:
    explicit TFormVentana(QWidget *padre = nullptr);

    QFrame *Panel1;
    QLabel *l0, *l1, *l2, *l3;
    QTextEdit *explica;
    QPushButton *BotSi, *BotNo;

    void BotSiClick();
    void BotNoClick();
};
extern TFormVentana *FormVentana;
