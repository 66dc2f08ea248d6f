#pragma once
// The professions window over a small fixture: four activities, six short phrases, fifteen long
// phrases (the first four lead the questionnaire's cases; the other eleven, one per icon left,
// are answered No), 53 professions (52 and 53 carry the fixed links to the other-studies entries 49 and 50),
// two degrees, one FP grado superior title and a grado medio title list read with the data layer's
// readers. Interface texts read "T<N>".
#include "lecturas_prueba.h"
#include "carpeta_grados.h"
#include "soporte.h"

#include "avisos.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos_cuestionarios.h"
#include "cuestionarios/profe.h"
#include "cuestionarios/profe_datos.h"
#include "datos.h"
#include "enteros.h"
#include "grados/datos_grados.h"
#include "impresion.h"
#include "impresora.h"
#include "lectores.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

// Readable QStrings in failure messages.
void PrintTo(const QString &s, std::ostream *os);

inline QByteArray LineaProfesion(const QByteArray &c1, const QByteArray &c2, const QByteArray &nombre,
                                 const QByteArray &f1, const QByteArray &f2)
{
    return c1.leftJustified(4, ' ') + " " + c2.leftJustified(4, ' ') + " " + nombre.leftJustified(40, ' ') +
           f1.rightJustified(3, ' ') + f2.rightJustified(3, ' ');
}

inline QByteArray LineaLarga(const QByteArray &frase, const QByteArray &codigos)
{
    return frase.leftJustified(115, ' ') + codigos;
}

// The files of the professions window and the grado medio tables, under "<carpeta>/rumbora18_19/".
inline void EscribirFicherosProfe(const CarpetaTemporal &dir)
{
    dir.escribir("rumbora18_19/cas/activida", Lineas({"ADMI Administraci\xF3n y oficina", "ARTE Arte y dise\xF1o",
                                                      "SANI Sanidad", "TECN T\xE9" "cnica"}));
    dir.escribir("rumbora18_19/cas/fracortas",
                 Lineas({"ADMI      Ordenar papeles", "ADMI ARTE Llevar las cuentas", "ARTE      Dibujar",
                         "SANI ADMI Curar", "TECN      Arreglar m\xE1quinas", "SANI      Cuidar"}));
    QByteArray largas = Lineas({LineaLarga("Oficina", "ADMI"), LineaLarga("Arte y salud", "ARTE SANI"),
                                LineaLarga("Oficina t\xE9" "cnica", "ADMI TECN"), LineaLarga("Solo salud", "SANI")});
    for (int j = 5; j <= FrasesLargasConIcono; ++j)
        largas += LineaLarga("M\xE1quinas " + QByteArray::number(j), "TECN") + "\r\n";
    dir.escribir("rumbora18_19/cas/fralargas", largas);
    QByteArray profesio = Lineas({LineaProfesion("ADMI", "", "Contable", "1", "2"),
                                  LineaProfesion("ARTE", "ADMI", "Dise\xF1" "ador/a", "3", "2"),
                                  LineaProfesion("SANI", "", "M\xE9" "dico/a", "4", "6"),
                                  LineaProfesion("TECN", "", "Mec\xE1nico/a", "5", "0"),
                                  LineaProfesion("ADMI", "", "Oficinista", "1", "ab"),
                                  LineaProfesion("SANI", "", "Enfermero/a", "6", "4")});
    for (int p = 7; p <= 51; ++p)
        profesio += LineaProfesion("XXXX", "", "Relleno " + QByteArray::number(p), "", "") + "\r\n";
    profesio += Lineas({LineaProfesion("ADMI", "", "Funcionario/a", "1", ""),
                        LineaProfesion("TECN", "", "Profesor/a de academia", "", "")});
    dir.escribir("rumbora18_19/cas/profesio", profesio);
    dir.escribir("rumbora18_19/cas/fp2", Lineas({"-Administraci\xF3n", "Gesti\xF3n Administrativa", "Otro t\xEDtulo"}));
    dir.escribir("rumbora18_19/datfpmphp", Lineas({"0;0;0;0;0;0;0", "1;52;0;1;0;0;0", "0;0;0;1;0;0;0"}));
}

inline QString Relleno60(const QString &t) { return (t + QString(60, QLatin1Char(' '))).left(60); }

// Program-wide state a professions-window test starts from, with the window's files written.
inline void PrepararEntornoProfe(const CarpetaTemporal &dir)
{
    ErrorDatos = false;
    AnularTerminacion();
    AnchoLista = AnchoListaFP = 60;
    AnchoListaCorta = 55;
    AltoPantalla = 768;
    Centro = QStringLiteral("IES Prueba");
    DesdeAsistente = false;
    SeleccionFija = false;
    NombreAlumno.clear();
    CrearTablasGrados();
    TitulosGM.crear();
    ImpLineas.crear();
    for (auto *b : {&BmpSuelo, &BmpMarcoIzq, &BmpMarcoDer, &BmpMarcoAr}) {
        b->crear();
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Qt::gray);
        **b = i;
    }
    PonerColoresTema();
    for (int n = PrimerTexto; n <= UltimoTexto; ++n)
        Texto[n] = QStringLiteral("T%1").arg(n);
    EscribirFicherosProfe(dir);
    // No degrees window has read "profesio" yet: no phrase numbers of an earlier test's professions.
    NumProfesiones = 0;
    CarpetaDatos = dir.ruta(QStringLiteral("rumbora18_19/"));
    SubcarpetaIdioma = QStringLiteral("cas/");

    // Degrees 1 and 2, one FP grado superior title, the grado medio titles through the data layer's
    // readers, other studies.
    NumGrados = 2;
    NombresGrados[1] = Relleno60(QStringLiteral("Grado en Econom\u00eda"));
    NombresGrados[2] = Relleno60(QStringLiteral("Grado en Empresa"));
    for (int g = 1; g <= 2; ++g)
        for (int c = 1; c <= 14; ++c)
            DatosGrados[g][c] = 0;
    DatosGrados[1][5] = 1;
    DatosGrados[1][6] = 52;
    DatosGrados[2][7] = 1;
    NumTitulosGS = 1;
    TitulosGS[1] = Relleno60(QStringLiteral("Administraci\u00f3n y Finanzas"));
    for (int c = 1; c <= 25; ++c)
        DatosTitulosGS[1][c] = 0;
    DatosTitulosGS[1][23] = 1;
    CargarLista(CarpetaDatos + QStringLiteral("cas/fp2"), *TitulosGM, NumTitulosGM, AnchoListaFP);
    CargarDatosFPM(CarpetaDatos + QStringLiteral("datfpmphp"));
    NumOtrosEstudios = 9;
    for (int e = 1; e <= 9; ++e)
        OtrosEstudios[e] = Relleno60(QStringLiteral("Otro %1").arg(e));
}

inline QList<int> Seleccionadas(const QListWidget *l)
{
    QList<int> r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected())
            r << i;
    return r;
}

struct VentanaProfe : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    std::unique_ptr<Tprofe> f;

    void SetUp() override
    {
        PrepararEntornoProfe(dir);
        f = std::make_unique<Tprofe>();
        profe = f.get();
        ASSERT_FALSE(ErrorDatos) << avisos.mensajes().join('\n').toStdString();
    }
    void TearDown() override
    {
        profe = nullptr;
        f.reset();
        delete Form4;
        Form4 = nullptr;
        Impresora::QuitarPrueba();
        DesdeAsistente = false;
        SeleccionFija = false;
    }
    // Answers the introduction and then the long phrases: true = Yes; the phrases after the answers
    // given, No. The closing text is then shown.
    void Responder(std::initializer_list<bool> respuestas)
    {
        f->BotCuestioClick();
        f->botSiClick();
        for (bool si : respuestas)
            si ? f->botSiClick() : f->BotNoClick();
        for (int i = static_cast<int>(respuestas.size()); i < NumFrasesLargas; ++i)
            f->BotNoClick();
    }
    // Picks the rows of the shown short-phrase list as clicks do.
    void Elegir(std::initializer_list<int> filas)
    {
        for (int r : filas) {
            QListWidgetItem *i = f->ListSel->item(r);
            i->setSelected(!i->isSelected());
            f->ListSel->setCurrentRow(r, QItemSelectionModel::NoUpdate);
            f->ListSelClick();
        }
    }
    // Long phrases 1 and 3, the first and third phrase of the one group, phrase 1 chosen.
    void HastaResultados()
    {
        Responder({true, false, true, false});
        f->BotFraSigClick();
        Elegir({0, 2});
        f->BotFraSigClick();
        Elegir({0});
        f->BotFraSigClick();
    }
};
