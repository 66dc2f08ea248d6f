// The advice test's report: the buffer for printing and for saving, both prints to PDF, the saved
// file, and what refusing or cancelling does.
#include "pintado_prueba.h"
#include "ventana_consejo_prueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace consejo_prueba;

namespace {

class InformeConsejo : public VentanaConsejo {
protected:
    void SetUp() override
    {
        VentanaConsejo::SetUp();
        if (HasFatalFailure())
            return;
        AnchoLista = 60;
        f->show();
        // Qualities 6 and interests 6: the mean ranks itineraries 5, 11 and 6 first.
        Test(true, {6});
        f->VerResulClick();
        f->acabarCuaClick();
        Test(false, {6});
        f->VerResulClick();
        f->acabarCuaClick();
        f->MenuMediaClick();
    }
    QString Pdf() const { return dir.ruta(QStringLiteral("informe.pdf")); }

    // The expected lines 0..50 of the rankings.
    QStringList Rankings(const QString &nombre) const
    {
        QStringList l{QStringLiteral("T284") + nombre, QStringLiteral("T596 T597"), QString(),
                      QString(26, QLatin1Char(' ')) + QStringLiteral("T279"), QString()};
        for (int r = 1; r <= 12; ++r)
            l << QStringLiteral("     ") + LineasCualidades[r].q();
        l << QString() << QString() << QString(26, QLatin1Char(' ')) + QStringLiteral("T280") << QString();
        for (int r = 1; r <= 12; ++r)
            l << QStringLiteral("     ") + LineasIntereses[r].q();
        l << QString() << QString() << QString(11, QLatin1Char(' ')) + QStringLiteral("T285") << QString();
        for (int r = 1; r <= 12; ++r)
            l << QStringLiteral("     ") + LineasMedia[r].q();
        l << QString() << QString(44, QLatin1Char(' ')) + QStringLiteral("T598");
        return l;
    }
    // The expected studies of the three best itineraries of the fixture's mean.
    QStringList Estudios() const
    {
        QStringList l{QStringLiteral("T340"), QString()};
        for (int r = 1; r <= 3; ++r) {
            const int t = IndiceFilaConsejo[r];
            l << QuitarBlancosDerecha(NombresItinerarios[t].q()) << QString() << QStringLiteral("T327");
            for (int d = 1; d <= 3; ++d)
                if (DatosGrados[d][3] == t || DatosGrados[d][4] == t)
                    l << QStringLiteral(" Grado %1").arg(d);
            // Itinerary 11: where else to look, then the heading of its few titles.
            if (t == 11)
                l << QString() << QStringLiteral("T387") << QStringLiteral("T388") << QStringLiteral("T389")
                  << QString() << QStringLiteral("T326") << QStringLiteral("T386");
            else
                l << QString() << QStringLiteral("T326");
            for (int g = 1; g <= 3; ++g)
                for (int j = 1; j <= 4; ++j)
                    if (DatosTitulosGS[g][j] == t) {
                        l << QStringLiteral(" Título %1").arg(g);
                        break;
                    }
            l << QString() << QString(29, QLatin1Char('_')) << QString();
        }
        return l;
    }
};

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(InformeConsejo, LosTresMejoresSonLosDeLaMedia)
{
    // Means: 5 -> (7.525 + 10.1) / 2, 11 -> (0.05 + 10.1) / 2, 6 -> (8.02 + 0.1) / 2, the rest less.
    EXPECT_EQ(IndiceFilaConsejo[1], 5);
    EXPECT_EQ(IndiceFilaConsejo[2], 11);
    EXPECT_EQ(IndiceFilaConsejo[3], 6);
}

// With nothing ticked in either test the mean names no best itinerary: the report holds the three
// rankings and no studies of "your three best areas", saved or printed.
TEST_F(InformeConsejo, SinMarcasNoHayEstudiosDeLasTresMejores)
{
    f->MenucuaClick();
    ResponderForm4({{std::nullopt, true}});  // start afresh
    f->hide();
    f->show();
    ASSERT_TRUE(EsperarTrasPintar(f));
    Test(true, {});
    f->VerResulClick();
    f->acabarCuaClick();
    Test(false, {});
    f->VerResulClick();
    f->acabarCuaClick();
    f->MenuMediaClick();
    ASSERT_TRUE(f->vistas.Es(VistaCon::Media));
    EXPECT_FALSE(RankingConMarcas);
    // Saved: the rankings alone.
    dialogo.g.respuestas = {dir.ruta(QStringLiteral("Ana"))};
    ResponderForm4({{QStringLiteral("Ana"), true}});
    f->grabarClick();
    EXPECT_EQ(NumImpLineas, 50);
    // The saved average's screen: its list goes, its buttons and the balloon saying where stay.
    EXPECT_TRUE(f->vistas.Es(VistaCon::MediaGrabada));
    EXPECT_TRUE(f->vistas.Ajenos().empty());
    EXPECT_TRUE(f->ListResul->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{f->grabar, f->ImpResul, f->acabarCua, f->payuda})
        EXPECT_FALSE(w->isHidden()) << w->metaObject()->className();
    const QByteArray grabado = Leer(dir.ruta(QStringLiteral("Ana.TXT")));
    EXPECT_FALSE(grabado.contains("T340")) << grabado.toStdString();
    // Printed: the rankings, and no question about a second part.
    Impresora::PrepararPrueba(true, Pdf());
    avisos.g.preguntas.clear();
    ResponderForm4({{QStringLiteral("Ana"), true}});
    f->ImpResulClick();
    EXPECT_TRUE(avisos.g.preguntas.isEmpty());
    EXPECT_FALSE(TextoPdf(Pdf()).contains(QStringLiteral("T340")));
    EXPECT_EQ(NumImpLineas, 0);

    // One tick in one test: the mean's three best and their studies again.
    f->acabarCuaClick();
    Test(true, {6});
    f->VerResulClick();
    f->acabarCuaClick();
    f->MenuMediaClick();
    EXPECT_TRUE(RankingConMarcas);
    dialogo.g.respuestas = {dir.ruta(QStringLiteral("Luis"))};
    ResponderForm4({{QStringLiteral("Luis"), true}});
    f->grabarClick();
    EXPECT_GT(NumImpLineas, 50);
    EXPECT_TRUE(Leer(dir.ruta(QStringLiteral("Luis.TXT"))).contains("T340"));
}

TEST_F(InformeConsejo, RankingsConSusNegritas)
{
    NumNegritas = 7;
    f->RankingsInforme(QStringLiteral("Ana"));
    EXPECT_EQ(NumImpLineas, 50);
    EXPECT_EQ(Buffer(0, 50), Rankings(QStringLiteral("Ana")));
    ASSERT_EQ(NumNegritas, 3);
    EXPECT_EQ((QList<int>{NegritasImp[1], NegritasImp[2], NegritasImp[3]}), (QList<int>{3, 19, 35}));
    for (int l = 0; l <= 50; ++l)
        EXPECT_LE((*ImpLineas)[l].q().toUtf8().size(), 65) << l;
}

TEST_F(InformeConsejo, GrabadoLineaALinea)
{
    const QString fichero = dir.ruta(QStringLiteral("Ana.TXT"));
    dialogo.g.respuestas = {dir.ruta(QStringLiteral("Ana"))};
    ResponderForm4({{QStringLiteral("Ana"), true}});
    f->grabarClick();
    EXPECT_EQ(NombreConsejo, QStringLiteral("Ana"));
    ASSERT_EQ(dialogo.g.peticiones.size(), 1);
    EXPECT_EQ(dialogo.g.peticiones[0].sufijo, QStringLiteral("TXT"));
    EXPECT_EQ(dialogo.g.peticiones[0].carpeta, Carpetas::Documentos());
    EXPECT_EQ(dialogo.g.peticiones[0].nombre, QStringLiteral("Ana"));

    // The buffer: the rankings in lines 0..50, the studies from line 51.
    const QStringList esperado = Rankings(QStringLiteral("Ana")) + Estudios();
    EXPECT_EQ(NumImpLineas, esperado.size() - 1);
    EXPECT_EQ(Buffer(0, NumImpLineas), esperado);
    // Itinerary 5 has degree 3 and title 2; itinerary 11 degrees 1 and 2 (2 once, though both of
    // its columns hold 11) and the lines about its missing FP titles.
    EXPECT_EQ(esperado.count(QStringLiteral(" Grado 3")), 1);
    EXPECT_EQ(esperado.count(QStringLiteral(" Título 2")), 1);
    EXPECT_EQ(esperado.count(QStringLiteral(" Grado 2")), 1);
    EXPECT_EQ(esperado.count(QStringLiteral("T386")), 1);

    // The file: lines 1.. of the buffer, UTF-8, "\n" after each; the name is not in it.
    QByteArray bytes;
    for (int i = 1; i < esperado.size(); ++i)
        bytes += esperado[i].toUtf8() + '\n';
    EXPECT_EQ(Leer(fichero), bytes);
    EXPECT_TRUE(Leer(fichero).startsWith("T596 T597\n"));
    EXPECT_FALSE(Leer(fichero).contains("Ana"));
    EXPECT_TRUE(Leer(fichero).contains("Dise\xC3\xB1o 4"));
    EXPECT_FALSE(Mostrado(f->ListResul));
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("T22"));
    EXPECT_TRUE(f->TimerAyuda->isActive());
}

TEST_F(InformeConsejo, GrabadoCanceladoONombreRehusado)
{
    // A refused name saves nothing and does not restart the balloon.
    LineasAyuda[1] = QStringLiteral("antes");
    f->TimerAyuda->stop();
    ResponderForm4({{QStringLiteral("Ana"), false}});
    f->grabarClick();
    EXPECT_TRUE(dialogo.g.peticiones.isEmpty());
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("antes"));

    // A cancelled dialog writes nothing and never says the results were saved. The proposed name
    // is made safe; an empty name asks again with the last name given.
    ResponderForm4({{QString(), true}, {QStringLiteral(".a/b"), true}});
    f->grabarClick();
    EXPECT_EQ(NombreConsejo, QStringLiteral(".a/b"));
    ASSERT_EQ(dialogo.g.peticiones.size(), 1);
    EXPECT_EQ(dialogo.g.peticiones[0].nombre, QStringLiteral("_a_b"));
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("antes"));
    EXPECT_FALSE(f->TimerAyuda->isActive());
    EXPECT_TRUE(Mostrado(f->ListResul));
    EXPECT_TRUE(QDir(dir.ruta()).entryList({QStringLiteral("*.TXT")}, QDir::Files).isEmpty());

    // The prompt starts with the last name given.
    AlAbrirseModal([](QWidget *) {
        EXPECT_EQ(Form4->EditNombre->text(), QStringLiteral(".a/b"));
        Form4->ShadowNoClick();
    });
    f->grabarClick();

    // A file that cannot be written: the message and no file.
    const QString ruta = dir.ruta(QStringLiteral("falta/Ana.TXT"));
    dialogo.g.respuestas = {ruta};
    ResponderForm4({{QStringLiteral("Ana"), true}});
    f->grabarClick();
    EXPECT_FALSE(QFileInfo::exists(ruta));
    ASSERT_EQ(avisos.mensajes().size(), 1);
    EXPECT_EQ(avisos.mensajes()[0], QStringLiteral("Lo siento. No puedo grabar.\r") + ruta);
    // The failure is the only word on it: no "saved" balloon, and the ranking stays on screen.
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("antes"));
    EXPECT_FALSE(f->TimerAyuda->isActive());
    EXPECT_TRUE(Mostrado(f->ListResul));
}

TEST_F(InformeConsejo, ImpresoEnUnaColumna)
{
    Impresora::PrepararPrueba(true, Pdf());
    avisos.g.respuestas = {false};  // no second print
    ResponderForm4({{QStringLiteral("Ana Pérez"), true}});
    f->ImpResulClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    ASSERT_EQ(avisos.g.preguntas.size(), 1);
    EXPECT_EQ(avisos.g.preguntas[0], QStringLiteral("T274 ??"));
    const QString texto = TextoPdf(Pdf());
    EXPECT_TRUE(texto.contains(QStringLiteral("T284Ana Pérez"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("T596 T597")));
    EXPECT_TRUE(texto.contains(QStringLiteral("T285")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Diseño 4")));
    EXPECT_TRUE(texto.contains(QStringLiteral("T598")));
    EXPECT_FALSE(texto.contains(QStringLiteral("T340"))) << "the studies were not printed";
    // Fixed pitch.
    QProcess fuentes;
    fuentes.start(QStringLiteral("pdffonts"), {Pdf()});
    fuentes.waitForFinished(EsperaProceso);
    const QString listaFuentes = QString::fromUtf8(fuentes.readAllStandardOutput());
    EXPECT_TRUE(listaFuentes.contains(QStringLiteral("Mono"))) << listaFuentes.toStdString();
    // After printing, the buffer starts again at line 0 with the studies.
    const QStringList estudios = Estudios();
    EXPECT_EQ(NumImpLineas, estudios.size() - 1);
    EXPECT_EQ(Buffer(0, NumImpLineas), estudios);
    EXPECT_EQ(LineasAyuda[2].q(), QStringLiteral("T410"));
}

// The balloon that tells what to do in the print dialog is there while the dialog is open; a
// cancelled dialog leaves the balloon that was there before, or none when none was.
TEST_F(InformeConsejo, GloboDeImprimirMientrasElDialogoEstaAbierto)
{
    const struct {
        bool aceptar, globoAntes;
    } casos[] = {{true, true}, {false, true}, {false, false}};
    for (const auto &c : casos) {
        const bool aceptar = c.aceptar;
        SCOPED_TRACE(testing::Message() << aceptar << c.globoAntes);
        f->ReiniciarAyudaConsejo(6);
        if (!c.globoAntes)
            f->acabarCuaClick();  // the menu puts the balloon away
        ASSERT_EQ(f->payuda->isHidden(), !c.globoAntes);
        const QString antes = LineasAyuda[1].q();
        Impresora::PrepararPrueba(aceptar, Pdf());
        QString durante;
        bool visible = false;
        Impresora::AlPedirDialogo([&] {
            durante = LineasAyuda[2].q();
            visible = !f->payuda->isHidden();
        });
        avisos.g.respuestas = {false};
        ResponderForm4({{QStringLiteral("Ana"), true}});
        f->ImpResulClick();
        EXPECT_EQ(durante, QStringLiteral("T410"));
        EXPECT_TRUE(visible);
        EXPECT_EQ(LineasAyuda[aceptar ? 2 : 1].q(), aceptar ? QStringLiteral("T410") : antes);
        if (!aceptar)
            EXPECT_EQ(f->payuda->isHidden(), !c.globoAntes);
        Impresora::QuitarPrueba();
    }
}

TEST_F(InformeConsejo, ImpresoEnTresColumnas)
{
    // Enough degrees for a report of more than 75 lines, so the studies go to three columns.
    NumGrados = 60;
    for (int d = 1; d <= 60; ++d) {
        NombresGrados[d] = QStringLiteral("Grado %1").arg(d).leftJustified(60);
        DatosGrados[d][3] = 5;
        DatosGrados[d][4] = d <= 3 ? 6 : 0;
    }
    Impresora::PrepararPrueba(true, Pdf());
    avisos.g.respuestas = {true};
    ResponderForm4({{QStringLiteral("Ana"), true}});
    f->ImpResulClick();
    EXPECT_GT(NumImpLineas, 75);
    EXPECT_EQ(NumNegritas, 0) << "the print used the bold marks";
    // Printed to a file, the second job has a file of its own beside the first: the rankings stay.
    const QString rankings = TextoPdf(Pdf());
    EXPECT_TRUE(rankings.contains(QStringLiteral("T284Ana"))) << rankings.toStdString();
    EXPECT_TRUE(rankings.contains(QStringLiteral("T285")));
    EXPECT_FALSE(rankings.contains(QStringLiteral("Grado 60")));
    const QString segundo = dir.ruta(QStringLiteral("informe-2.pdf"));
    EXPECT_EQ(avisos.mensajes(), QStringList{QStringLiteral("La segunda parte del informe está en el fichero\r") + segundo});
    const QString texto = TextoPdf(segundo);
    EXPECT_TRUE(texto.contains(QStringLiteral("T340"))) << "the studies' heading is the page title";
    EXPECT_TRUE(texto.contains(QStringLiteral("Grado 60")));
    EXPECT_TRUE(texto.contains(QStringLiteral("_____________________________")));
    EXPECT_EQ(Impresora::Printer().outputFileName(), Pdf()) << "the next print dialog offers the first file";
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {segundo});
    info.waitForFinished(EsperaProceso);
    const QString salida = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(salida);
    ASSERT_TRUE(m.hasMatch()) << salida.toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << "three columns print across the page";
}

// The studies' part printed to a file never replaces what already has its name: a file or a folder
// called "-2" stays as it was and the part takes the next free name.
TEST_F(InformeConsejo, SegundaParteBuscaUnNombreLibre)
{
    struct Caso {
        const char *ocupante; // what is at "informe-2.pdf" before printing
        bool carpeta;
    } casos[] = {{"un fichero", false}, {"una carpeta", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ocupante);
        const QString segundo = dir.ruta(QStringLiteral("informe-2.pdf"));
        const QString tercero = dir.ruta(QStringLiteral("informe-3.pdf"));
        QFile::remove(Pdf());
        QFile::remove(tercero);
        if (c.carpeta) {
            ASSERT_TRUE(QDir().mkpath(segundo));
        } else {
            QFile o(segundo);
            ASSERT_TRUE(o.open(QIODevice::WriteOnly));
            o.write("lo que ya estaba");
        }
        Impresora::PrepararPrueba(true, Pdf());
        avisos.g.respuestas = {true};
        avisos.g.mensajes.clear();
        ResponderForm4({{QStringLiteral("Ana"), true}});
        f->ImpResulClick();
        // The student is told where the second part went.
        EXPECT_EQ(avisos.mensajes(),
                  QStringList{QStringLiteral("La segunda parte del informe está en el fichero\r") + tercero});
        if (c.carpeta) {
            EXPECT_TRUE(QFileInfo(segundo).isDir());
            EXPECT_TRUE(QDir(segundo).isEmpty());
            ASSERT_TRUE(QDir(segundo).removeRecursively());
        } else {
            EXPECT_EQ(Leer(segundo), QByteArray("lo que ya estaba"));
            ASSERT_TRUE(QFile::remove(segundo));
        }
        EXPECT_TRUE(TextoPdf(Pdf()).contains(QStringLiteral("T284Ana")));
        EXPECT_TRUE(TextoPdf(tercero).contains(QStringLiteral("T340"))) << "the studies went to the next free name";
        EXPECT_EQ(Impresora::Printer().outputFileName(), Pdf());
    }
}

// A studies' part that cannot be written beside the first file (here its name would be longer than a
// file name may be) is reported with the name it would have had; the rankings are printed.
TEST_F(InformeConsejo, SegundaParteQueNoSePuedeEscribirSeAvisa)
{
    // 251 + ".pdf" is the longest file name; its "-2" is two bytes too long.
    const QString primero = dir.ruta(QString(251, QLatin1Char('a')) + QStringLiteral(".pdf"));
    const QString segundo = dir.ruta(QString(251, QLatin1Char('a')) + QStringLiteral("-2.pdf"));
    Impresora::PrepararPrueba(true, primero);
    avisos.g.respuestas = {true};
    ResponderForm4({{QStringLiteral("Ana"), true}});
    f->ImpResulClick();
    EXPECT_TRUE(TextoPdf(primero).contains(QStringLiteral("T284Ana")));
    ASSERT_EQ(avisos.mensajes().size(), 1) << avisos.mensajes().join('|').toStdString();
    // One message, the printing layer's, naming the part that was not written.
    EXPECT_EQ(avisos.mensajes()[0], QStringLiteral("Lo siento. No puedo imprimir.\r") + segundo);
    EXPECT_EQ(Impresora::Printer().outputFileName(), primero);
}

// A long name given at the prompt stays clear of the school year at the right of the page header.
TEST_F(InformeConsejo, NombreLargoNoPisaElCursoDeLaCabecera)
{
    // The longest heading of the four languages before the name.
    const QString antes = Texto[284];
    Texto[284] = QStringLiteral("Alumne/a:") + QChar(0x00A0);
    Impresora::PrepararPrueba(true, Pdf());
    avisos.g.respuestas = {false};
    ResponderForm4({{QStringLiteral("Nombre Muy Largo ").repeated(4).trimmed(), true}});
    f->ImpResulClick();
    Texto[284] = antes;
    ASSERT_TRUE(QFileInfo::exists(Pdf()));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), Pdf(), QStringLiteral("-")});
    p.waitForFinished(EsperaProceso);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    struct Palabra {
        double x0, y0, x1;
        QString texto;
    };
    QList<Palabra> palabras;
    const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        palabras.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)});
    }
    const auto curso = std::find_if(palabras.begin(), palabras.end(),
                                    [](const Palabra &w) { return w.texto == QStringLiteral("2018/19"); });
    ASSERT_NE(curso, palabras.end()) << html.toStdString();
    int titulo = 0;
    for (const Palabra &w : palabras) {
        if (w.texto == curso->texto || std::abs(w.y0 - curso->y0) > 4)
            continue;
        ++titulo;
        EXPECT_LT(w.x1, curso->x0) << w.texto.toStdString() << " runs into the school year";
    }
    EXPECT_GE(titulo, 3) << "the title with the name is on the school year's line";
}

TEST_F(InformeConsejo, ImpresionCancelada)
{
    Impresora::PrepararPrueba(false);
    LineasAyuda[1] = QStringLiteral("antes");
    ResponderForm4({{QStringLiteral("Ana"), true}});
    f->ImpResulClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    EXPECT_TRUE(avisos.g.preguntas.isEmpty());
    EXPECT_EQ(LineasAyuda[1].q(), QStringLiteral("antes")) << "no balloon after a refused print";
}

TEST_F(InformeConsejo, TrasLosGradosElInformeNoCambia)
{
    dialogo.g.respuestas = {dir.ruta(QStringLiteral("uno"))};
    ResponderForm4({{QStringLiteral("Ana"), true}});
    f->grabarClick();
    const QByteArray antes = Leer(dir.ruta(QStringLiteral("uno.TXT")));
    ASSERT_FALSE(antes.isEmpty());
    f->acabarCuaClick();
    f->MenuRetroConClick();
    // The degrees window fills its grid, rewriting its row map, Listado2 and the scratch tables.
    GradosDeLaPrimeraRama();
    ResponderForm4({{std::nullopt, false}});
    f->show();
    EXPECT_TRUE(EsperarTrasPintar(f));
    f->MenuMediaClick();
    dialogo.g.respuestas = {dir.ruta(QStringLiteral("dos"))};
    ResponderForm4({{QStringLiteral("Ana"), true}});
    f->grabarClick();
    EXPECT_EQ(Leer(dir.ruta(QStringLiteral("dos.TXT"))), antes);
}
