#pragma once
// Reading back what a window shows or prints: the rows of a list, a grid's column, the report's lines
// and bold lines, and the text of a printed PDF file; and the fixed-width fields of fixture lines.
#include "impresion.h"
#include "soporte.h"

#include <QList>
#include <QListWidget>
#include <QTableWidget>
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

// The texts of a grid's column, an empty text for a cell without an item.
inline QStringList Columna(const QTableWidget *g, int columna)
{
    QStringList l;
    for (int r = 0; r < g->rowCount(); ++r) {
        const QTableWidgetItem *i = g->item(r, columna);
        l << (i ? i->text() : QString());
    }
    return l;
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
    p.waitForFinished(EsperaProceso);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A fixed-width field: the text padded with blanks to n characters, or cut there.
inline QString Relleno(const QString &t, int n = 60) { return t.leftJustified(n, QLatin1Char(' '), true); }
