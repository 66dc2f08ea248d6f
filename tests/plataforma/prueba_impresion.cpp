#include "avisos.h"
#include "datos.h"
#include "fuentes.h"
#include "impresion.h"
#include "impresora.h"
#include "soporte.h"

#include <QFile>
#include <QPrinter>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString Ejecutar(const QString &programa, const QStringList &args)
{
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(EsperaProceso);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Pdf {
    int paginas = 0;
    QString orientacion; // "landscape" or "portrait"
    QStringList textoPaginas;
    QString fuentes;
};

Pdf LeerPdf(const QString &ruta)
{
    Pdf r;
    QString info = Ejecutar("pdfinfo", {ruta});
    QRegularExpression pags("Pages:\\s+(\\d+)");
    auto m = pags.match(info);
    if (m.hasMatch())
        r.paginas = m.captured(1).toInt();
    QRegularExpression tam("Page size:\\s+([\\d.]+) x ([\\d.]+)");
    auto t = tam.match(info);
    if (t.hasMatch())
        r.orientacion = t.captured(1).toDouble() > t.captured(2).toDouble() ? "landscape" : "portrait";
    for (int i = 1; i <= r.paginas; ++i)
        r.textoPaginas << Ejecutar("pdftotext", {"-layout", "-f", QString::number(i), "-l", QString::number(i), ruta, "-"});
    r.fuentes = Ejecutar("pdffonts", {ruta});
    return r;
}

struct Impresion : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    QString pdf;
    void SetUp() override
    {
        SustituirFuentes();
        CrearCarpetaDatosMinima(dir.ruta(), "IES Rio Ebro");
        IniciarDatos(dir.ruta());
        ASSERT_FALSE(ErrorDatos);
        pdf = dir.ruta("informe.pdf");
        Impresora::PrepararPrueba(true, pdf);
        ASSERT_TRUE(Impresora::Dialogo());
        NumNegritas = 0;
    }
    void TearDown() override
    {
        // RUMBORA_PDF_DIR keeps the last report of each test, to look at.
        QString guardar = qEnvironmentVariable("RUMBORA_PDF_DIR");
        if (!guardar.isEmpty())
            QFile::copy(pdf, guardar + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf");
        Impresora::QuitarPrueba();
        LiberarDatos();
    }
    void llenar(int n, const QString &prefijo = "Linea")
    {
        (*ImpLineas)[0] = std::string_view("Listado de prueba");
        for (int i = 1; i <= n; ++i)
            (*ImpLineas)[i] = QString("%1 %2").arg(prefijo).arg(i, 4, 10, QChar('0'));
    }
};

// A word of a PDF page and its box in points from the top left of the paper.
struct Palabra {
    QString texto;
    double x0, y0, x1, y1;
};

QList<Palabra> Palabras(const QString &pdf, int pagina)
{
    const QString html = Ejecutar("pdftotext", {"-bbox", "-f", QString::number(pagina), "-l",
                                                QString::number(pagina), pdf, "-"});
    static const QRegularExpression re(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    QList<Palabra> r;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        r.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                  m.captured(4).toDouble()});
    }
    return r;
}

Palabra Buscar(const QList<Palabra> &palabras, const QString &texto)
{
    for (const auto &p : palabras)
        if (p.texto == texto)
            return p;
    return {texto, -1000, -1000, -1000, -1000};
}

// True when the rendered page has a dark run along the given horizontal or vertical segment (or one
// up to two pixels beside it).
bool Linea(const QImage &img, int x0, int y0, int x1, int y1)
{
    for (int d = -2; d <= 2; ++d) {
        bool toda = true;
        for (int x = x0, y = y0; toda && (x <= x1 && y <= y1); x0 == x1 ? ++y : ++x)
            toda = qGray(img.pixel(x0 == x1 ? x + d : x, y0 == y1 ? y + d : y)) < 160;
        if (toda)
            return true;
    }
    return false;
}

} // namespace

TEST_F(Impresion, SetentaYCuatroLineasVanEnUnaColumnaDe71)
{
    llenar(74);
    ImprimirTresColumnas(*ImpLineas, 74, false);
    Pdf p = LeerPdf(pdf);
    ASSERT_EQ(p.paginas, 2);
    EXPECT_EQ(p.orientacion, "portrait");
    EXPECT_TRUE(p.textoPaginas[0].contains("Linea 0071"));
    EXPECT_FALSE(p.textoPaginas[0].contains("Linea 0072"));
    EXPECT_TRUE(p.textoPaginas[1].contains("Linea 0072"));
    EXPECT_TRUE(p.textoPaginas[1].contains("Linea 0074"));
    EXPECT_TRUE(p.fuentes.contains("LiberationMono")) << p.fuentes.toStdString();
    // The header only on the first page of a one-column report.
    EXPECT_TRUE(p.textoPaginas[0].contains("Listado de prueba"));
    EXPECT_FALSE(p.textoPaginas[1].contains("Listado de prueba"));
    EXPECT_TRUE(p.textoPaginas[0].contains("IES Rio Ebro"));
    EXPECT_TRUE(p.textoPaginas[0].contains("2018/19"));
    EXPECT_TRUE(p.textoPaginas[0].contains("T175"));
}

TEST_F(Impresion, InformeQueLlenaLaPaginaNoAcabaEnBlanco)
{
    llenar(71);
    ImprimirTexto(*ImpLineas, 71, false, 10);
    EXPECT_EQ(LeerPdf(pdf).paginas, 1);
    Impresora::PrepararPrueba(true, pdf);
    Impresora::Dialogo();
    llenar(51);
    ImprimirTexto(*ImpLineas, 51, false, 12);
    EXPECT_EQ(LeerPdf(pdf).paginas, 1);
    Impresora::Dialogo();
    llenar(52);
    ImprimirTexto(*ImpLineas, 52, false, 12);
    EXPECT_EQ(LeerPdf(pdf).paginas, 2);
}

TEST_F(Impresion, LineasVaciasAlFinalNoAbrenPagina)
{
    // A report whose text fills one page exactly, with empty lines (blanks only, too) after it.
    const struct {
        const char *que;
        int texto, total, tamano;
        bool tresColumnas;
        int paginas;
    } casos[] = {
        {"71 lines of 10 points and 3 empty ones", 71, 74, 10, false, 1},
        {"51 lines of 12 points and 2 empty ones", 51, 53, 12, false, 1},
        {"a degree report of 71 lines and 3 empty ones", 71, 74, 10, true, 1},
        {"150 lines in three columns and 10 empty ones", 150, 160, 0, true, 1},
        {"72 lines of 10 points: the 72nd opens page 2", 72, 72, 10, false, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        Impresora::Dialogo();
        llenar(c.texto);
        for (int i = c.texto + 1; i <= c.total; ++i)
            (*ImpLineas)[i] = QString(i % 2 ? 0 : 5, QLatin1Char(' '));
        if (c.tresColumnas)
            EXPECT_TRUE(ImprimirTresColumnas(*ImpLineas, c.total, true));
        else
            EXPECT_TRUE(ImprimirTexto(*ImpLineas, c.total, true, c.tamano));
        const Pdf p = LeerPdf(pdf);
        EXPECT_EQ(p.paginas, c.paginas);
        EXPECT_TRUE(p.textoPaginas.join(QString()).contains(QString("Linea %1").arg(c.texto, 4, 10, QChar('0'))));
    }
}

TEST_F(Impresion, EncabezadoNegritaNoQuedaSoloAlPieDePagina)
{
    // Pages of 51 lines (12 points). `encabezado` is the line of the bold heading; an empty line or a
    // second heading may stand between it and its first entry.
    const struct {
        const char *que;
        int encabezado;
        QList<int> negritas;
        int primeraEntrada;
        int paginaEncabezado;  // page where the heading prints
    } casos[] = {
        {"heading on the last line", 51, {51}, 52, 2},
        {"heading and an empty line at the foot", 50, {50}, 52, 2},
        {"two headings at the foot", 50, {50, 51}, 52, 2},
        {"heading with its entry on the page", 50, {50}, 51, 1},
        {"heading at the top of page 2 stays", 52, {52}, 53, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        Impresora::Dialogo();
        llenar(80, "Entrada");
        for (int i = c.encabezado; i < c.primeraEntrada; ++i)
            (*ImpLineas)[i] = c.negritas.contains(i) ? QString("Familia %1").arg(i) : QString();
        for (int i : c.negritas)
            AnotarNegrita(i);
        ASSERT_TRUE(ImprimirTexto(*ImpLineas, 80, false, 12));
        const Pdf p = LeerPdf(pdf);
        ASSERT_EQ(p.paginas, 2);
        const QString encabezado = QString("Familia %1").arg(c.encabezado);
        const QString entrada = QString("Entrada %1").arg(c.primeraEntrada, 4, 10, QChar('0'));
        EXPECT_TRUE(p.textoPaginas[c.paginaEncabezado - 1].contains(encabezado));
        EXPECT_TRUE(p.textoPaginas[c.paginaEncabezado - 1].contains(entrada)) << "the heading's first line";
        // Nothing is lost: every entry prints once.
        const QString todo = p.textoPaginas.join(QString());
        for (int i = 1; i <= 80; ++i)
            if (i < c.encabezado || i >= c.primeraEntrada) {
                EXPECT_EQ(todo.count(QString("Entrada %1").arg(i, 4, 10, QChar('0'))), 1) << i;
            }
    }
}

TEST_F(Impresion, SinDondeImprimirLoDice)
{
    const QString inexistente = dir.ruta("no/existe/informe.pdf");
    Impresora::PrepararPrueba(true, inexistente);
    ASSERT_TRUE(Impresora::Dialogo());
    llenar(100);
    AnotarNegrita(2);
    EXPECT_FALSE(ImprimirTexto(*ImpLineas, 10, false, 10));
    EXPECT_FALSE(ImprimirTresColumnas(*ImpLineas, 100, true));
    EXPECT_EQ(NumNegritas, 0);
    const QString mensaje = QStringLiteral("Lo siento. No puedo imprimir.\r") + QDir::toNativeSeparators(inexistente);
    EXPECT_EQ(avisos.mensajes(), (QStringList{mensaje, mensaje}));
    EXPECT_FALSE(QFile::exists(inexistente));
    // Back to a folder that exists: printed, and nothing more said.
    Impresora::PrepararPrueba(true, pdf);
    ASSERT_TRUE(Impresora::Dialogo());
    EXPECT_TRUE(ImprimirTexto(*ImpLineas, 10, false, 10));
    EXPECT_EQ(LeerPdf(pdf).paginas, 1);
    EXPECT_EQ(avisos.mensajes().size(), 2);
}

TEST_F(Impresion, CientoVeinteLineasFijasEnTresColumnasDe40)
{
    llenar(120);
    ImprimirTresColumnas(*ImpLineas, 120, true);
    Pdf p = LeerPdf(pdf);
    ASSERT_EQ(p.paginas, 1);
    EXPECT_EQ(p.orientacion, "landscape");
    // Line 1, 41 and 81 start the three columns and share a row.
    QStringList filas = p.textoPaginas[0].split('\n');
    auto fila = [&](const QString &t) {
        for (const auto &f : filas)
            if (f.contains(t))
                return f;
        return QString();
    };
    QString primera = fila("Linea 0001");
    EXPECT_TRUE(primera.contains("Linea 0041"));
    EXPECT_TRUE(primera.contains("Linea 0081"));
    EXPECT_TRUE(fila("Linea 0040").contains("Linea 0120"));
    EXPECT_LT(primera.indexOf("Linea 0001"), primera.indexOf("Linea 0041"));
    // The page circle holds no number on a one-page report: the header has no number but the year.
    QString cabecera = p.textoPaginas[0].left(p.textoPaginas[0].indexOf("Linea 0001"));
    cabecera.remove("2018/19");
    EXPECT_FALSE(cabecera.contains(QRegularExpression("\\b\\d+\\b"))) << cabecera.toStdString();
    EXPECT_TRUE(p.textoPaginas[0].contains("Listado de prueba"));
}

TEST_F(Impresion, CuatrocientasLineasProporcionalesEnTresPaginasNumeradas)
{
    llenar(400);
    ImprimirTresColumnas(*ImpLineas, 400, false);
    Pdf p = LeerPdf(pdf);
    ASSERT_EQ(p.paginas, 3);
    EXPECT_EQ(p.orientacion, "landscape");
    EXPECT_TRUE(p.fuentes.contains("LiberationSans")) << p.fuentes.toStdString();
    // 8 columns of 50 lines: page 1 holds 1..150, page 3 holds 301..400.
    EXPECT_TRUE(p.textoPaginas[0].contains("Linea 0150"));
    EXPECT_FALSE(p.textoPaginas[0].contains("Linea 0151"));
    EXPECT_TRUE(p.textoPaginas[2].contains("Linea 0301"));
    EXPECT_TRUE(p.textoPaginas[2].contains("Linea 0400"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(p.textoPaginas[i].contains("Listado de prueba")) << i;
        // The page number stands in the header, right of the school year.
        QStringList cab = p.textoPaginas[i].split('\n').mid(0, 6);
        EXPECT_TRUE(cab.join('\n').contains(QRegularExpression(QString("\\b%1\\b").arg(i + 1)))) << i;
    }
}

TEST_F(Impresion, NegritasUnaVezYSeReinician)
{
    llenar(10);
    AnotarNegrita(3);
    AnotarNegrita(3);
    AnotarNegrita(5);
    EXPECT_TRUE(EsNegrita(3));
    EXPECT_FALSE(EsNegrita(4));
    ImprimirTexto(*ImpLineas, 10, false, 10);
    EXPECT_EQ(NumNegritas, 0);
    EXPECT_TRUE(LeerPdf(pdf).fuentes.contains("LiberationSans-Bold"));
    for (int i = 0; i < 250; ++i)
        AnotarNegrita(i);
    EXPECT_EQ(NumNegritas, MaxNegritas);
    EXPECT_FALSE(EsNegrita(220));
    NumNegritas = 0;
}

TEST_F(Impresion, InformeMuyLargoNoLeeFueraDelBuffer)
{
    llenar(1500);
    ImprimirTresColumnas(*ImpLineas, 1500, true);
    Pdf p = LeerPdf(pdf);
    EXPECT_EQ(p.paginas, 10);
    EXPECT_TRUE(p.textoPaginas[9].contains("Linea 1500"));
    // A proportional report of 1500 lines: 30 columns of 50, the last page ends with empty rows.
    Impresora::Dialogo();
    ImprimirTresColumnas(*ImpLineas, 1500, false);
    EXPECT_EQ(LeerPdf(pdf).paginas, 10);
}

TEST_F(Impresion, LineasSobrantesSeVacian)
{
    llenar(100);
    ImprimirTresColumnas(*ImpLineas, 80, true);
    EXPECT_TRUE((*ImpLineas)[81].vacia());
    EXPECT_TRUE((*ImpLineas)[100].vacia());
    EXPECT_FALSE((*ImpLineas)[80].vacia());
}

TEST(ImpresoraSeam, DialogoCanceladoNoImprime)
{
    Impresora::PrepararPrueba(false);
    EXPECT_FALSE(Impresora::Dialogo());
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    Impresora::QuitarPrueba();
}

// Through a real printer queue: the PDF queue of the print system, set up by the test command.
TEST(ImpresionCola, InformeLlegaALaColaPdf)
{
    const QString cola = qEnvironmentVariable("RUMBORA_COLA_PDF");
    const QString salida = qEnvironmentVariable("RUMBORA_COLA_PDF_SALIDA");
    if (cola.isEmpty() || salida.isEmpty())
        GTEST_SKIP() << "no printer queue set up (RUMBORA_COLA_PDF, RUMBORA_COLA_PDF_SALIDA)";
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    SustituirFuentes();
    CrearCarpetaDatosMinima(dir.ruta(), "IES Cola");
    IniciarDatos(dir.ruta());
    ASSERT_FALSE(ErrorDatos);
    QDir destino(salida);
    const QStringList antes = destino.entryList({"*.pdf"}, QDir::Files);
    Impresora::PrepararPruebaCola(true, cola);
    ASSERT_TRUE(Impresora::Dialogo());
    (*ImpLineas)[0] = std::string_view("Informe por la cola");
    for (int i = 1; i <= 200; ++i)
        (*ImpLineas)[i] = QString("Centro %1").arg(i);
    ImprimirTresColumnas(*ImpLineas, 200, false);
    Impresora::QuitarPrueba();
    // The queue writes the job a moment later, whole under its final name; the limit is one that
    // only a queue that never delivers reaches.
    QString nuevo;
    QDeadlineTimer limite(std::chrono::minutes(5));
    while (nuevo.isEmpty() && !limite.hasExpired()) {
        QThread::msleep(100);
        for (const QString &f : destino.entryList({"*.pdf"}, QDir::Files))
            if (!antes.contains(f))
                nuevo = destino.filePath(f);
    }
    ASSERT_FALSE(nuevo.isEmpty()) << "no PDF arrived in " << salida.toStdString();
    // What the queue received: the report's two pages, its title and its last line.
    const Pdf p = LeerPdf(nuevo);
    EXPECT_EQ(p.paginas, 2);
    ASSERT_FALSE(p.textoPaginas.isEmpty());
    EXPECT_TRUE(p.textoPaginas.first().contains(QStringLiteral("Informe por la cola")));
    EXPECT_TRUE(p.textoPaginas.join(QLatin1Char('\n')).contains(QStringLiteral("Centro 200")));
    QFile::remove(nuevo);
    LiberarDatos();
}

// Where the header and the grid put things, in inches from the printable area's corner: read back
// from the PDF (text boxes in points, frame lines from the page drawn at 100 dots per inch).
TEST_F(Impresion, GeometriaDeLaCabeceraYDeLaRejilla)
{
    struct Columna {
        int primeraLinea;
        double x; // left edge, as a fraction of the page width (grid cell / grid columns)
    };
    struct Caso {
        const char *nombre;
        int lineas;
        bool fija;
        double derechaMarco; // right edge of the frame
        double derechaCurso; // where "T175" and "2018/19" end
        double centroNombre; // centre of the school's name
        QList<Columna> columnas;
        int filasRejilla;
        QString numero; // the page number in the circle
    } casos[] = {
        {"una_columna", 74, false, 7.3, 7.25, 3.9, {{1, 5.0 / 50}}, 78, {}},
        {"fija", 120, true, 10.2, 10.15, 5.35, {{1, 2.0 / 150}, {41, 50.0 / 150}, {81, 100.0 / 150}}, 48, {}},
        {"proporcional", 400, false, 10.2, 10.15, 5.35, {{1, 4.0 / 130}, {51, 44.0 / 130}, {101, 86.0 / 130}}, 58, "1"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        Impresora::Dialogo();
        llenar(c.lineas);
        (*ImpLineas)[0] = std::string_view("Titulo");
        ImprimirTresColumnas(*ImpLineas, c.lineas, c.fija);
        const QRectF area = Impresora::Printer().pageRect(QPrinter::Point);
        const double mx = area.left(), my = area.top(), ancho = area.width(), alto = area.height();
        const QList<Palabra> w = Palabras(pdf, 1);
        const double tol = 1.0; // points
        EXPECT_NEAR(Buscar(w, "Titulo").x0, mx + 1.0 * 72, tol);
        EXPECT_NEAR(Buscar(w, "2018/19").x1, mx + c.derechaCurso * 72, tol);
        EXPECT_NEAR(Buscar(w, "T175").x1, mx + c.derechaCurso * 72, tol);
        EXPECT_NEAR((Buscar(w, "IES").x0 + Buscar(w, "Ebro").x1) / 2, mx + c.centroNombre * 72, tol);
        for (const auto &col : c.columnas) {
            // "Linea" and its number: the word left of the number on the same row starts the column.
            const Palabra n = Buscar(w, QString("%1").arg(col.primeraLinea, 4, 10, QChar('0')));
            double x = -1000;
            for (const auto &q : w)
                if (q.texto == "Linea" && std::abs(q.y0 - n.y0) < 0.5 && q.x1 < n.x0 && q.x0 > x)
                    x = q.x0;
            EXPECT_NEAR(x, mx + ancho * col.x, tol) << col.primeraLinea;
            // Row 6 of the grid holds the first row (the font box starts a little below the cell's top).
            EXPECT_NEAR(n.y0, my + alto * 6 / c.filasRejilla, 2.5) << col.primeraLinea;
        }
        if (!c.numero.isEmpty()) {
            EXPECT_NEAR(Buscar(w, c.numero).x0, mx + 10.7 * 72, tol);
        }
        // The frame: top edge at 0.1 inch, bottom at 0.8, right edge as given.
        const QString png = dir.ruta(c.nombre);
        Ejecutar("pdftoppm", {"-r", "100", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, png});
        QImage img(png + ".png");
        ASSERT_FALSE(img.isNull());
        auto px = [](double puntos) { return static_cast<int>(std::lround(puntos * 100 / 72)); };
        const int arriba = px(my + 0.1 * 72), abajo = px(my + 0.8 * 72), derecha = px(mx + c.derechaMarco * 72);
        EXPECT_TRUE(Linea(img, px(mx + 2 * 72), arriba, px(mx + 3 * 72), arriba));
        EXPECT_TRUE(Linea(img, px(mx + 2 * 72), abajo - 1, px(mx + 3 * 72), abajo - 1));
        EXPECT_TRUE(Linea(img, derecha - 1, arriba + 10, derecha - 1, abajo - 10));
        // The logo, stretched into its box: (0.8, 0) / (0.6, 0.13) and 0.99 x 0.66 / 0.95 x 0.68 of the
        // page's fourteenths, eighths, twenty-thirds and ninths.
        const bool apaisada = c.lineas >= 75;
        const double lx = ancho * (apaisada ? 0.6 : 0.8) / 14, ly = alto * (apaisada ? 0.13 : 0.0) / 8;
        const double lw = ancho * (apaisada ? 0.95 : 0.99) / 23, lh = alto * (apaisada ? 0.68 : 0.66) / 9;
        const QRgb blanco = qRgb(255, 255, 255);
        const int izq = px(mx + lx), der = px(mx + lx + lw), abajoLogo = px(my + ly + lh), medioLogo = px(my + ly + lh / 2);
        EXPECT_NE(img.pixel(izq + 2, medioLogo), blanco);
        EXPECT_EQ(img.pixel(izq - 2, medioLogo), blanco);
        EXPECT_NE(img.pixel(der - 2, medioLogo), blanco);
        EXPECT_EQ(img.pixel(der + 2, medioLogo), blanco);
        EXPECT_NE(img.pixel((izq + der) / 2, abajoLogo - 2), blanco);
        EXPECT_EQ(img.pixel((izq + der) / 2, abajoLogo + 2), blanco);
        if (apaisada) {
            // The page circle right of the frame: its left and right ends at mid height.
            const int medio = px(my + 0.45 * 72);
            auto tinta = [&](int x) {
                int minimo = 255;
                for (int d = -2; d <= 2; ++d)
                    minimo = std::min(minimo, qGray(img.pixel(x + d, medio)));
                return minimo < 160;
            };
            EXPECT_TRUE(tinta(px(mx + 10.4 * 72)));
            EXPECT_TRUE(tinta(px(mx + 11.1 * 72) - 1));
            EXPECT_FALSE(tinta(px(mx + 10.75 * 72) - 10)); // inside the circle, left of the number
        }
    }
}

// A line of 65 characters, the longest a buffer holds: the three columns of a landscape page keep each
// line inside its own column (a long line is narrowed, never cut nor run into the next column).
TEST_F(Impresion, LineasLargasNoInvadenLaColumnaSiguiente)
{
    struct Caso {
        const char *nombre;
        bool fija;
        int lineas;
        int primera[3]; // first line of each column
    } casos[] = {
        {"fija", true, 120, {1, 41, 81}},
        {"proporcional", false, 120, {1, 41, 81}},
    };
    // Wide letters, so that the proportional font is at its widest too.
    auto linea = [](int i) {
        QString t = QString("A%1 MANTENIMIENTO AEROMECANICO DE AVIONES CON MOTOR WWW").arg(i, 3, 10, QChar('0'));
        return t + QString(" Z%1").arg(i, 3, 10, QChar('0')).rightJustified(65 - t.size(), QChar('M'));
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        Impresora::Dialogo();
        (*ImpLineas)[0] = std::string_view("Columnas");
        for (int i = 1; i <= c.lineas; ++i)
            (*ImpLineas)[i] = linea(i);
        ASSERT_EQ((*ImpLineas)[1].q().size(), 65);
        AnotarNegrita(2);
        AnotarNegrita(42);
        ImprimirTresColumnas(*ImpLineas, c.lineas, c.fija);
        const QString guardar = qEnvironmentVariable("RUMBORA_PDF_DIR");
        if (!guardar.isEmpty())
            QFile::copy(pdf, guardar + "/columnas " + c.nombre + ".pdf");
        const QList<Palabra> w = Palabras(pdf, 1);
        const double derechaPapel = Impresora::Printer().pageRect(QPrinter::Point).right();
        const int R = c.lineas / 3;
        for (int r = 0; r < R; ++r) {
            for (int col = 0; col < 3; ++col) {
                const int i = c.primera[col] + r;
                const QString fin = QString("Z%1").arg(i, 3, 10, QChar('0'));
                const Palabra ultima = Buscar(w, fin);
                // Every word of the line is still there.
                ASSERT_GT(ultima.x1, 0) << fin.toStdString();
                const Palabra inicio = Buscar(w, QString("A%1").arg(i, 3, 10, QChar('0')));
                EXPECT_NEAR(inicio.y0, ultima.y0, 0.5) << i;
                const double limite =
                    col < 2 ? Buscar(w, QString("A%1").arg(c.primera[col + 1] + r, 3, 10, QChar('0'))).x0 : derechaPapel;
                EXPECT_LT(ultima.x1, limite) << "line " << i;
            }
        }
        // The text stays readable: a line is narrowed by a fifth at most.
        const Palabra a = Buscar(w, "A001"), z = Buscar(w, "Z001");
        const double anchoColumna = Buscar(w, "A041").x0 - a.x0;
        EXPECT_GT(z.x1 - a.x0, anchoColumna * 0.8);
    }
}

// The title of a report prints whole in the header, inside the frame and left of the school year: on
// one line while it fits, else smaller or on two lines.
TEST_F(Impresion, TituloLargoEnteroEnLaCabecera)
{
    const QString medio = QString::fromUtf8("Diseño y Edición de Publicaciones Impresas y Multimedia (FP Grado Superior)");
    const QString largo =
        QString::fromUtf8("Mantenimiento Aeromecánico de Aviones con Motor de Turbina y de Pistón (FP Grado Superior)");
    struct Caso {
        const char *nombre;
        QString titulo;
        bool directo; // written straight into line 0, cut to its 65 bytes
        int lineas;   // 10: one portrait column, 120: three landscape columns
        int filasTitulo;
    } casos[] = {
        {"65 bytes, portrait", QString::fromUtf8("Diseño y Edición de Publicaciones Impresas y Multimedia (FP Gr"),
         true, 10, 1},
        {"medium, portrait", medio, false, 10, 2},
        {"medium, landscape", medio, false, 120, 1},
        {"long, portrait", largo, false, 10, 2},
        {"long, landscape", largo, false, 120, 1},
        {"one word", QString(90, QChar('W')), false, 10, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        Impresora::Dialogo();
        llenar(c.lineas);
        if (c.directo)
            (*ImpLineas)[0] = c.titulo;
        else
            PonerTituloInforme(*ImpLineas, c.titulo);
        ImprimirTresColumnas(*ImpLineas, c.lineas, true);
        const QString guardar = qEnvironmentVariable("RUMBORA_PDF_DIR");
        if (!guardar.isEmpty())
            QFile::copy(pdf, guardar + "/titulo " + c.nombre + ".pdf");
        const QRectF area = Impresora::Printer().pageRect(QPrinter::Point);
        const QList<Palabra> w = Palabras(pdf, 1);
        const Palabra curso = Buscar(w, "2018/19");
        const double arriba = area.top() + 0.1 * 72, abajo = area.top() + 0.8 * 72;
        QSet<int> filas;
        QString leido;
        for (const QString &palabra : c.titulo.split(' ')) {
            const Palabra p = Buscar(w, palabra);
            ASSERT_GT(p.x1, 0) << palabra.toStdString();
            EXPECT_GE(p.x0, area.left() + 1.0 * 72 - 1) << palabra.toStdString();
            EXPECT_LT(p.x1, curso.x0) << palabra.toStdString();
            EXPECT_GT(p.y0, arriba) << palabra.toStdString();
            EXPECT_LT(p.y1, abajo) << palabra.toStdString();
            filas.insert(qRound(p.y0));
        }
        EXPECT_EQ(filas.size(), c.filasTitulo);
    }
    // A line 0 written after the title prints as it stands.
    PonerTituloInforme(*ImpLineas, largo);
    EXPECT_EQ(TituloInforme(*ImpLineas), largo);
    EXPECT_EQ((*ImpLineas)[0].size(), 65u);
    (*ImpLineas)[0] = std::string_view("Otro");
    EXPECT_EQ(TituloInforme(*ImpLineas), "Otro");
    EXPECT_EQ(TituloInforme(*ImpLineas2), (*ImpLineas2)[0].q());
}
