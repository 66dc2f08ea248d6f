/*
 * Shows message boxes, yes/no questions and beeps, or, while a recorder is installed through
 * Instalar, records them there instead. The recorder pointer and the set title are file-level
 * state shared by every call.
 */
#include "avisos.h"

#include <QApplication>
#include <QMessageBox>

namespace {
Avisos::Grabadora *grabadora = nullptr;

// Turns "\r\n" and lone "\r" into "\n", so "a\rb" shows as two lines.
QString LineasDeTexto(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A function-local static, so the set title is initialised on first use whichever function reaches
// it first.
QString &TituloPuesto()
{
    static QString t;
    return t;
}

} // namespace

QString Avisos::Titulo()
{
    if (!TituloPuesto().isEmpty())
        return TituloPuesto();
    QString t = QApplication::applicationDisplayName();
    return t.isEmpty() ? QApplication::applicationName() : t;
}

void Avisos::Instalar(Grabadora *g) { grabadora = g; }
void Avisos::PonerTitulo(const QString &titulo) { TituloPuesto() = titulo; }
Avisos::Grabadora *Avisos::Actual() { return grabadora; }

void Avisos::Mensaje(const QString &texto)
{
    if (grabadora) {
        grabadora->mensajes.append(texto);
        if (grabadora->alMostrar)
            grabadora->alMostrar();
        return;
    }
    QMessageBox caja(QMessageBox::Information, Titulo(), LineasDeTexto(texto), QMessageBox::Ok);
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

void Avisos::Pitido()
{
    if (grabadora) {
        ++grabadora->pitidos;
        return;
    }
    QApplication::beep();
}

bool Avisos::Pregunta(const QString &texto)
{
    if (grabadora) {
        grabadora->preguntas.append(texto);
        // Prepared answers are used in order; once they run out every question answers no without
        // showing anything.
        if (grabadora->respuestas.empty())
            return false;
        bool r = grabadora->respuestas.front();
        grabadora->respuestas.pop_front();
        return r;
    }
    QMessageBox caja(QMessageBox::Question, Titulo(), LineasDeTexto(texto),
                     QMessageBox::Yes | QMessageBox::No);
    caja.setTextFormat(Qt::PlainText);
    return caja.exec() == QMessageBox::Yes;
}
