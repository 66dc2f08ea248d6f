#pragma once
// The itineraries window over a small data folder made for the ESO questionnaire's results:
// 60 questions of weight class 2 and answer type 2 ("22"), thirteen study areas each with one
// question of the first block (question k) and one of the rest (question 35 + k), six study-habit
// areas among questions 14..25, area names that differ in their first characters, short modality
// names and numbered advice lines, and FP grado superior titles linked to known areas.
#include "lecturas_prueba.h"
#include "avisos.h"
#include "carpeta_prueba.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos_cuestionarios.h"
#include "cuestionarios/form2.h"
#include "cuestionarios/puntos_eso.h"
#include "datos.h"
#include "impresion.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "principal/tform0.h"
#include "soporte.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QProcess>
#include <QTableWidget>

void PrintTo(const QString &s, std::ostream *os);

namespace eso {

using ::TextoPdf;

constexpr int Preguntas = 60;

// Area names: "Area NN <word>", the word making some names longer; area 7's name has accents.
inline QByteArray NombreArea(int k)
{
    if (k == 7)
        return "\xC1rea 07 " + QByteArray(40, '\xF1');
    return "Area " + QByteArray::number(k).rightJustified(2, '0') + " nombre";
}

// Modality names 2..7 and the list heading (line 21).
inline const QList<QByteArray> &Modalidades()
{
    static const QList<QByteArray> m = {"Modalidad recomendada:", "Humanidades",     "Ciencias Tecnologia",
                                        "Ciencias Salud",         "Sociales",        "Artes Escenicas",
                                        "Artes Plasticas"};
    return m;
}

inline QByteArray Itinerar()
{
    QByteArray b;
    for (int k = 1; k <= 20; ++k)
        b += NombreArea(k) + "\r\n";
    for (const QByteArray &m : Modalidades())
        b += m + "\r\n";
    b += "\r\n\r\n";  // 28, 29
    for (int c = 1; c <= 30; ++c)
        b += "Consejo " + QByteArray::number(c) + "\r\n";
    return b;
}

inline QByteArray Cuestion()
{
    QByteArray b;
    for (int q = 1; q <= Preguntas; ++q)
        b += "22pregunta " + QByteArray::number(q) + "\r\n";
    return b;
}

// Area k (1..13): questions k and 35 + k; areas 14..19: two questions each from 14 on; area 20: 26.
inline QByteArray Cuestioeso()
{
    QByteArray b;
    for (int k = 1; k <= 13; ++k)
        b += "2;" + QByteArray::number(k) + ";" + QByteArray::number(35 + k) + "\r\n";
    for (int k = 14; k <= 19; ++k)
        b += "2;" + QByteArray::number(14 + 2 * (k - 14)) + ";" + QByteArray::number(15 + 2 * (k - 14)) + "\r\n";
    b += "1;26\r\n";
    return b;
}

// FP grado superior titles (the fixture's "fp": titles 2, 3, 5 and 7) and their areas: title 2 in
// area 5, title 3 in areas 5 and 13, title 5 in area 13, title 7 in area 3.
inline QByteArray DatosFPS()
{
    auto fila = [](std::initializer_list<int> areas) {
        QByteArray b;
        int n = 0;
        for (int a : areas) {
            b += QByteArray::number(a) + ";";
            ++n;
        }
        for (; n < 24; ++n)
            b += n < 23 ? "0;" : "0";
        return b;
    };
    return fila({}) + "\r\n" + fila({5}) + "\r\n" + fila({0, 5, 13}) + "\r\n" + fila({}) + "\r\n" + fila({13}) +
           "\r\n" + fila({}) + "\r\n" + fila({3}) + "\r\n";
}

inline QString FuentesPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {ruta});
    p.waitForFinished(EsperaProceso);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Distinct colours of the stand-in icons of the main window's image list.
inline QColor ColorIcono(int i) { return QColor::fromHsv((i * 47) % 360, 200, 90 + (i * 13) % 120).toRgb(); }

class Eso : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString prog = dir.ruta(QStringLiteral("prog"));
        EscribirCarpetaPrueba(prog);
        const QString d = prog + QStringLiteral("/rumbora18_19/");
        for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"}) {
            EscribirFicheroPrueba(d + QLatin1String(idioma) + QStringLiteral("itinerar"), Itinerar());
            EscribirFicheroPrueba(d + QLatin1String(idioma) + QStringLiteral("cuestion"), Cuestion());
        }
        EscribirFicheroPrueba(d + QStringLiteral("cuestioeso"), Cuestioeso());
        EscribirFicheroPrueba(d + QStringLiteral("datfpsphp"), DatosFPS());
        ASSERT_TRUE(IniciarVentanas(prog, false));
        ASSERT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        ASSERT_NE(Form2, nullptr);
        ASSERT_EQ(NumCuestiones, Preguntas);
        f = Form2;
        form0->ImageListIconos.Vaciar();
        for (int i = 0; i < 44; ++i) {
            QImage c(30, 30, QImage::Format_ARGB32_Premultiplied);
            c.fill(ColorIcono(i));
            form0->ImageListIconos.Anadir(c);
        }
        NombreAlumno.clear();
        DesdeAsistente = false;
        f->show();
    }
    void TearDown() override
    {
        Impresora::QuitarPrueba();
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
        NombreAlumno.clear();
        ModoCuesGM = false;
    }

    // Clicks the grid row of question q `veces` times.
    void Responder(int q, int veces = 1)
    {
        f->Gcuestio->setCurrentCell(q - 1, 0);
        for (int i = 0; i < veces; ++i)
            f->GcuestioClick();
    }
public:
    // Sets a question's class, type and answer directly, as not set by the student.
    static void Fijar(int q, int peso, int tipo, int respuesta)
    {
        PesoPregunta[q] = peso;
        TipoPregunta[q] = tipo;
        Respuestas[q] = respuesta;
        RespuestaElegida[q] = false;
    }
    // Sets an area's row of questions.
    static void Area(int k, std::initializer_list<int> preguntas)
    {
        auto &fila = (*PreguntasArea)[k];
        fila.limpiar();
        fila[0] = static_cast<std::uint8_t>(preguntas.size());
        int j = 0;
        for (int q : preguntas)
            fila[++j] = static_cast<std::uint8_t>(q);
    }
    static QStringList Resultado(int n)
    {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << LineasResultado[i].q();
        return l;
    }
    QStringList FilasLista() const
    {
        QStringList l;
        for (int i = 0; i < f->ListresCues->count(); ++i)
            l << f->ListresCues->item(i)->text();
        return l;
    }
protected:
    static QString Nombre(int k) { return (*NombresItinerarios)[k].q(); }

    CarpetaTemporal dir;
    AvisosGrabados avisos;
    TForm2 *f = nullptr;
};

} // namespace eso
