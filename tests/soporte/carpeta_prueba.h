#pragma once
// A small complete data folder for starting the browser in tests and benchmarks:
// "<programa>/rumbora18_19/" with the settings record, the interface texts of the four languages
// (line N reads "T<N>"), small pictures and an empty map hit file.
#include "carpeta_grados.h"
#include "centro.h"
#include "enteros.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

struct OpcionesCarpetaPrueba {
    QString centro = QStringLiteral("IES Prueba");
    int idioma = 0;
    bool conRotulo = true;   // "rotulon.bmp"
    bool conImagen = true;   // "imagen"
    bool conCentro = true;   // "opega92"
    QSize parte = QSize(173, 305);
};

inline void EscribirFicheroPrueba(const QString &ruta, const QByteArray &b)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(b);
}

inline void EscribirImagenPrueba(const QString &ruta, QSize tam, QColor color)
{
    QImage img(tam, QImage::Format_RGB32);
    img.fill(color);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(0, 0, tam.width() - 1, tam.height() - 1);
    p.end();
    QDir().mkpath(QFileInfo(ruta).path());
    img.save(ruta, "PNG");
}

// The settings record with the school's name, animation and language.
inline QByteArray RegistroCentroPrueba(const QString &centro, int idioma)
{
    QByteArray r(centro::Tam, '\0');
    const QByteArray nombre = TraducirLetras(centro.toLatin1()).left(centro::MaxNombre);
    r[centro::PosNombre] = static_cast<char>(nombre.size());
    for (int i = 0; i < nombre.size(); ++i)
        r[centro::PosNombre + 1 + i] = nombre[i];
    r[centro::PosAnimacion] = 1;
    r[centro::PosIdioma] = static_cast<char>(idioma);
    return r;
}

// Writes the small set of lists and tables of the degrees window (carpeta_grados.h) into a data folder.
void EscribirFicherosGrados(const QString &carpetaDatos);

// The two certificate files of every language folder: nine groups (the first holds family "1"),
// one family with one certificate, the nine legend lines and the certificate's details.
inline void EscribirFicherosCertificados(const QString &carpetaDatos)
{
    QByteArray lineas = "1       Grupo 1\r\n";
    QByteArray detalles = "0Sin requisitos\r\n";
    for (int g = 2; g <= 9; ++g) {
        lineas += "        Grupo " + QByteArray::number(g) + "\r\n";
        detalles += QByteArray::number(g) + "Requisito " + QByteArray::number(g) + "\r\n";
    }
    lineas += "1-Familia 1\r\n1Certificado 1\r\n";
    detalles += "         -Familia 1\r\n0  300 Descripci\xF3n del certificado 1.\r\n";
    for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"}) {
        EscribirFicheroPrueba(carpetaDatos + QLatin1String(idioma) + QStringLiteral("certifica"), lineas);
        EscribirFicheroPrueba(carpetaDatos + QLatin1String(idioma) + QStringLiteral("certificah"), detalles);
    }
}

// "fpba" of every language folder: the 26 family headers, each followed by one title; "asignaba"
// with a 26-line block per "fpba" line; "datlugbasphp" with one row per line of "lu1".."lu4"
// (carpeta_grados.h).
inline void EscribirFpBasicaPrueba(const QString &carpetaDatos)
{
    QByteArray fpba, asignaba;
    for (int f = 1; f <= 26; ++f)
        fpba += "-Familia " + QByteArray::number(f) + "\r\nB\xE1sico " + QByteArray::number(f) + "\r\n";
    for (int t = 1; t <= 52; ++t)
        for (int l = 0; l < 26; ++l)
            asignaba += "asignaba " + QByteArray::number(t) + "." + QByteArray::number(l) + "\r\n";
    for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"}) {
        EscribirFicheroPrueba(carpetaDatos + QLatin1String(idioma) + QStringLiteral("fpba"), fpba);
        EscribirFicheroPrueba(carpetaDatos + QLatin1String(idioma) + QStringLiteral("asignaba"), asignaba);
    }
    EscribirFicheroPrueba(carpetaDatos + QStringLiteral("datlugbasphp"), TablaLugares({"1;2"}, {"1;2"}, {}, {}));
}

inline void EscribirCarpetaPrueba(const QString &programa, const OpcionesCarpetaPrueba &o = {})
{
    const QString d = programa + QStringLiteral("/rumbora18_19/");
    QDir().mkpath(d);
    if (o.conCentro)
        EscribirFicheroPrueba(d + QStringLiteral("opega92"), RegistroCentroPrueba(o.centro, o.idioma));
    QByteArray textos;
    for (int n = 1; n <= 750; ++n)
        textos += "T" + QByteArray::number(n) + "\r\n";
    QByteArray lineas;
    for (int n = 1; n <= 5; ++n)
        lineas += "L\xEDnea " + QByteArray::number(n) + "\r\n";
    for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"}) {
        EscribirFicheroPrueba(d + QLatin1String(idioma) + QStringLiteral("textos"), textos);
        EscribirFicheroPrueba(d + QLatin1String(idioma) + QStringLiteral("informa_l"), lineas);
        EscribirFicheroPrueba(d + QLatin1String(idioma) + QStringLiteral("materias_l"), lineas);
    }
    struct Dibujo {
        const char *nombre;
        QSize tam;
        QColor color;
    } dibujos[] = {
        {"parte", o.parte, QColor(200, 170, 120)}, {"suelo", {16, 16}, Qt::gray},
        {"marco", {8, 16}, Qt::darkGray},          {"marcoar", {16, 8}, Qt::darkGray},
        {"mapa", {281, 196}, Qt::green},           {"mapac", {100, 100}, Qt::green},
        {"mapam", {100, 100}, Qt::green},          {"chica.bmp", {40, 60}, Qt::magenta},
        {"heli.bmp", {40, 20}, Qt::cyan},
    };
    for (const auto &b : dibujos)
        EscribirImagenPrueba(d + QLatin1String(b.nombre), b.tam, b.color);
    if (o.conRotulo)
        EscribirImagenPrueba(d + QStringLiteral("rotulon.bmp"), {110, 60}, QColor(240, 220, 160));
    if (o.conImagen)
        EscribirImagenPrueba(d + QStringLiteral("imagen"), {90, 120}, QColor(90, 60, 30));
    EscribirFicheroPrueba(d + QStringLiteral("puntos3"), QByteArray(BytesPuntos, '\0'));
    // The lists and tables that the degrees window loads when it is created.
    EscribirFicherosGrados(d);
    EscribirFicherosCertificados(d);
    EscribirFpBasicaPrueba(d);
}
