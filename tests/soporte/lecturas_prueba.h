#pragma once
// Reading back what a window shows or prints: the rows of a list, the report's lines and bold
// lines, and the text of a printed PDF file.
#include "impresion.h"

#include <QList>
#include <QListWidget>
#include <QProcess>
#include <QString>
#include <QStringList>

// The texts of a list's rows.
inline QStringList Filas(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Lines 0..n of the report's line table.
inline QStringList Informe(int n)
{
    QStringList l;
    for (int i = 0; i <= n; ++i)
        l << (*ImpLineas)[i].q();
    return l;
}

// The report's lines marked bold.
inline QList<int> Negritas()
{
    QList<int> l;
    for (int i = 1; i <= NumNegritas; ++i)
        l << NegritasImp[i];
    return l;
}

// The text of a PDF file, laid out as on its pages.
inline QString TextoPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
