/*
 * Lays out and prints reports held in line buffers onto the printer's canvas. A Documento opens a
 * painter on the shared printer and publishes it through a file-level pointer that every drawing
 * helper checks, so drawing outside a report does nothing. IniciaImpresion measures the page and
 * sets the inch-to-pixel scale and a grid of columns by rows. Positioning calls then move a shared
 * position (ImpPosX, ImpPosY) that the write functions draw at. ImprimirTexto prints one column
 * per portrait page, ImprimirTresColumnas three columns per landscape page, and bold lines are the
 * line numbers recorded through AnotarNegrita.
 */
#include "impresion.h"

#include "datos.h"
#include "impresora.h"
#include "texto.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <cmath>

Compartida<BufferImpresion> ImpLineas, ImpLineas2, ImpLineas3;
TablaFija<std::int32_t, 1, MaxNegritas> NegritasImp;
// Counts the marks in NegritasImp, numbered from 1; a Documento resets it to 0 when it ends, so
// marks last for one printed report.
int NumNegritas = 0;

// Printable area in device pixels and the printer's dots per inch; the scales are pixels per inch,
// the grid is columns by rows, and ImpPosX/ImpPosY is the current position in pixels.
int ImpAnchoPagina = 0, ImpAltoPagina = 0, ImpPuntosX = 0, ImpPuntosY = 0;
double ImpEscalaX = 1, ImpEscalaY = 1;
int ImpColumnas = 1, ImpFilas = 1, ImpPosX = 0, ImpPosY = 0;

namespace {

// The painter of the open Documento, null at any other time.
QPainter *lienzo = nullptr;

int Redondear(double v) { return static_cast<int>(std::nearbyint(v)); }

// The document being printed: the printer's canvas from the start to the end of a report.
class Documento {
public:
    // The job is named and oriented before painting begins, since both must be set on the printer
    // before the painter starts.
    explicit Documento(QPageLayout::Orientation orientacion)
    {
        QPrinter &p = Impresora::Printer();
        p.setDocName(QString::fromLatin1(TituloTrabajoImpresion));
        p.setPageOrientation(orientacion);
        pintor_.begin(&p);
        lienzo = &pintor_;
    }
    // Ending the painter finishes the job; clearing lienzo makes later drawing calls do nothing.
    ~Documento()
    {
        pintor_.end();
        lienzo = nullptr;
        NumNegritas = 0;
    }
    void nuevaPagina() { Impresora::Printer().newPage(); }
    QPainter &pintor() { return pintor_; }

private:
    QPainter pintor_;
};

void Fuente(const QString &familia, int puntos, bool negrita)
{
    if (!lienzo)
        return;
    QFont f(familia);
    f.setPointSize(puntos);
    f.setBold(negrita);
    lienzo->setFont(f);
}

// Keeps the current family and changes only size and weight, so Fuente must have set the family
// first.
void TamanoFuente(int puntos, bool negrita)
{
    if (!lienzo)
        return;
    QFont f = lienzo->font();
    f.setPointSize(puntos);
    f.setBold(negrita);
    lienzo->setFont(f);
}

// The title of a header: without blanks or control characters at either end.
QString TituloLimpio(const QString &t)
{
    // Codes below 33 are the space and control characters: "  Notas\n" gives "Notas".
    qsizetype a = 0, b = t.size();
    while (a < b && t.at(a).unicode() < 33)
        ++a;
    while (b > a && t.at(b - 1).unicode() < 33)
        --b;
    return t.mid(a, b - a);
}

void VaciarDesde(BufferImpresion &b, int n)
{
    for (int i = std::max(n + 1, 1); i <= MaxLineasImpresion; ++i)
        b[i].vaciar();
}

} // namespace

// `i` is the last line written; a negative `i` counts as an empty buffer. From i = 0 the line goes
// to 1 and `i` becomes 1; at i = 1500 the buffer is full.
bool AnadirLinea(BufferImpresion &b, int &i, const QString &linea)
{
    if (i < 0)
        i = 0;
    if (i >= MaxLineasImpresion)
        return false;
    b[++i] = linea;
    return true;
}

bool AnadirLinea(int &i, const QString &linea) { return AnadirLinea(*ImpLineas, i, linea); }

void AnotarNegrita(int linea)
{
    if (NumNegritas >= MaxNegritas)
        return;
    NegritasImp[++NumNegritas] = linea;
}

bool EsNegrita(int linea)
{
    // At most 200 marks are searched one by one; the min keeps the loop inside the table whatever
    // NumNegritas holds.
    int n = std::min(NumNegritas, MaxNegritas);
    for (int i = 1; i <= n; ++i)
        if (NegritasImp[i] == linea)
            return true;
    return false;
}

QPainter *LienzoImpresion() { return lienzo; }

void IniciaImpresion(int columnas, int filas, double escala)
{
    QPrinter &p = Impresora::Printer();
    // The printable area, not the whole sheet, in device pixels.
    QRect r = p.pageRect(QPrinter::DevicePixel).toRect();
    ImpAnchoPagina = r.width();
    ImpAltoPagina = r.height();
    ImpPuntosX = p.logicalDpiX();
    ImpPuntosY = p.logicalDpiY();
    // A non-positive scale is taken as 1, so the divisions below never divide by zero or flip the
    // page.
    if (escala <= 0)
        escala = 1.0;
    // With scale 1 the factor is the dpi: at 600 dpi, 0.5 inch becomes 300 pixels.
    ImpEscalaX = ImpPuntosX / escala;
    ImpEscalaY = ImpPuntosY / escala;
    // A grid of at least 1 by 1 keeps ImpVeACelda from dividing by zero.
    ImpColumnas = columnas > 0 ? columnas : 1;
    ImpFilas = filas > 0 ? filas : 1;
    ImpPosX = 0;
    ImpPosY = 0;
    if (lienzo) {
        // A line of about one screen pixel.
        QPen pluma(Qt::black);
        // At 600 dpi the pen is 6 pixels wide; under 192 dpi it stays at 1.
        pluma.setWidth(std::max(1, ImpPuntosX / 96));
        lienzo->setPen(pluma);
        lienzo->setBrush(Qt::white);
    }
}

void ImpPulgadasAPixels(double x, double y, int &px, int &py)
{
    px = Redondear(x * ImpEscalaX);
    py = Redondear(y * ImpEscalaY);
}

void ImpMueveA(double x, double y) { ImpPulgadasAPixels(x, y, ImpPosX, ImpPosY); }

void ImpVeACelda(int columna, int fila)
{
    // Column c of N starts at c/N of the width: 4800 pixels, 50 columns, column 5 gives 480.
    ImpPosX = Redondear(static_cast<double>(ImpAnchoPagina) * columna / ImpColumnas);
    ImpPosY = Redondear(static_cast<double>(ImpAltoPagina) * fila / ImpFilas);
}

namespace {

// The box from (x1, y1) to (x2, y2) inches in pixels, without its right and bottom edges; the
// position moves to its top-left corner.
QRect ImpCaja(double x1, double y1, double x2, double y2)
{
    int ax, ay, bx, by;
    ImpPulgadasAPixels(x1, y1, ax, ay);
    ImpPulgadasAPixels(x2, y2, bx, by);
    ImpPosX = ax;
    ImpPosY = ay;
    // QRect built from two points includes both corners, so subtracting 1 leaves a box exactly bx
    // - ax pixels wide.
    return QRect(QPoint(ax, ay), QPoint(bx - 1, by - 1));
}

} // namespace

void ImpRectangulo(double x1, double y1, double x2, double y2)
{
    const QRect caja = ImpCaja(x1, y1, x2, y2);
    if (lienzo)
        lienzo->drawRect(caja);
}

void ImpElipse(double x1, double y1, double x2, double y2)
{
    const QRect caja = ImpCaja(x1, y1, x2, y2);
    if (lienzo)
        lienzo->drawEllipse(caja);
}

namespace {
void EscribirEn(int x, const QString &texto)
{
    if (!lienzo || texto.isEmpty())
        return;
    // Metrics are taken on the printer device so the ascent is in printer pixels; drawText places
    // text by its baseline.
    QFontMetrics fm(lienzo->font(), lienzo->device());
    // Text is placed by the top of its cell.
    lienzo->drawText(x, ImpPosY + fm.ascent(), texto);
}

int AnchoTexto(const QString &texto)
{
    if (!lienzo)
        return 0;
    return QFontMetrics(lienzo->font(), lienzo->device()).horizontalAdvance(texto);
}
} // namespace

void ImpEscribe(const QString &texto) { EscribirEn(ImpPosX, texto); }
// Centring moves left by half the text's advance; right alignment moves left by the whole of it,
// so the text ends at ImpPosX.
void ImpEscribeCentrado(const QString &texto) { EscribirEn(ImpPosX - AnchoTexto(texto) / 2, texto); }
void ImpEscribeDerecha(const QString &texto) { EscribirEn(ImpPosX - AnchoTexto(texto), texto); }

void ImpDibujaImagen(const QImage &imagen, double x, double y, double w, double h)
{
    if (!lienzo || imagen.isNull())
        return;
    // Position and size are fractions of the printable page rather than inches, so the image
    // ignores ImpEscalaX and ImpEscalaY.
    QRect r(Redondear(ImpAnchoPagina * x / 14.0), Redondear(ImpAltoPagina * y / 8.0),
            Redondear(ImpAnchoPagina * w / 23.0), Redondear(ImpAltoPagina * h / 9.0));
    lienzo->drawImage(r, imagen);
}

namespace {
// What both page headers share: the frame from 0.5 inch to `derecha`, the logo stretched into its box
// and, right-aligned 0.05 inch inside the frame, Texto175 and the school year.
void MarcoCabecera(double derecha, double logoX, double logoY, double logoW, double logoH)
{
    // The white brush fills the rectangle, so the frame and logo are drawn before the texts that
    // sit on them.
    TamanoFuente(10, true);
    ImpRectangulo(0.5, 0.1, derecha, 0.8);
    ImpDibujaImagen(*BmpChica, logoX, logoY, logoW, logoH);
    lienzo->setBrush(Qt::white);
    TamanoFuente(10, true);
    ImpMueveA(derecha - 0.05, 0.2);
    ImpEscribeDerecha(Texto[175]);
    ImpMueveA(derecha - 0.05, 0.5);
    ImpEscribeDerecha(QStringLiteral("2018/19"));
}
} // namespace

void CabeceraImpresion(const QString &centro, const QString &titulo)
{
    if (!lienzo)
        return;
    // Portrait header: frame to 7.3 inches, the centre's name centred at 3.9 inches, the trimmed
    // title from 1 inch.
    MarcoCabecera(7.3, 0.8, 0.0, 0.99, 0.66);
    TamanoFuente(12, true);
    ImpMueveA(3.9, 0.2);
    ImpEscribeCentrado(centro);
    TamanoFuente(12, true);
    ImpMueveA(1.0, 0.5);
    ImpEscribe(TituloLimpio(titulo));
}

void CabeceraImpresionPagina(const QString &centro, const QString &titulo, int pagina)
{
    if (!lienzo)
        return;
    // Landscape header: an ellipse right of the frame holds the page number; page 0 leaves it
    // empty.
    MarcoCabecera(10.2, 0.6, 0.13, 0.95, 0.68);
    ImpElipse(10.4, 0.1, 11.1, 0.8);
    TamanoFuente(16, true);
    ImpMueveA(10.7, 0.3);
    ImpEscribe(pagina == 0 ? QString() : QString::number(pagina));
    TamanoFuente(12, true);
    ImpMueveA(5.35, 0.2);
    ImpEscribeCentrado(centro);
    TamanoFuente(11, true);
    ImpMueveA(1.0, 0.5);
    ImpEscribe(titulo);
}

void ImprimirTexto(BufferImpresion &b, int n, bool fija, int tamano)
{
    if (n > MaxLineasImpresion)
        n = MaxLineasImpresion;
    VaciarDesde(b, n);
    // A page holds p + 1 lines: 51 at 12 points, 71 otherwise.
    const int p = (tamano == 12) ? 50 : 70;
    Documento doc(QPageLayout::Portrait);
    const QString familia = fija ? QStringLiteral("Courier New") : QStringLiteral("Arial");
    Fuente(familia, tamano, false);
    // The grid is 50 columns by p + 8 rows; lines go at column 5 in rows 6 to p + 6, below the
    // header.
    IniciaImpresion(50, p + 8, 1.0);
    CabeceraImpresion(Centro, b[0].q());
    Fuente(familia, tamano, false);
    int c = 0;
    for (int i = 1; i <= n; ++i) {
        ++c;
        TamanoFuente(tamano, EsNegrita(i));
        // `c` counts lines on the current page; with p = 50 it runs 1 to 51, rows 6 to 56 of 58.
        ImpVeACelda(5, c + 5);
        ImpEscribe(b[i].q());
        // A page holds p + 1 lines; the next page starts only when another line follows.
        if (c > p && i < n) {
            c = 0;
            doc.nuevaPagina();
        }
    }
}

void ImprimirTresColumnas(BufferImpresion &b, int n, bool fija)
{
    // Fewer than 75 lines print as one column in fixed font at 10 points, whatever `fija` says.
    if (n < 75) {
        ImprimirTexto(b, n, true, 10);
        return;
    }
    if (n > MaxLineasImpresion)
        n = MaxLineasImpresion;
    VaciarDesde(b, n);
    const bool unaPagina = n <= 150;
    const int columnasRejilla = fija ? 150 : 130;
    const int W = fija ? 50 : 40;
    const int M = fija ? 0 : 2;
    int R, paginas;
    // One page: n = 100 gives R = 34. Fixed font: 150 lines per page, so n = 400 gives 3 pages.
    // Proportional: C columns of up to 50, n = 400 gives C = 8, R = 50, 3 pages.
    if (unaPagina) {
        R = (n + 2) / 3;
        paginas = 1;
    } else if (fija) {
        R = 50;
        paginas = (n + 149) / 150;
    } else {
        int C = (n + 49) / 50;
        R = (n + C - 1) / C;
        paginas = (C + 2) / 3;
    }
    Documento doc(QPageLayout::Landscape);
    const QString familia = fija ? QStringLiteral("Courier New") : QStringLiteral("Arial");
    Fuente(familia, 8, false);
    IniciaImpresion(columnasRejilla, R + 8, 1.0);
    // The page number in the header; 0 on a single page leaves the ellipse empty.
    int q = unaPagina ? 0 : 1;
    for (;;) {
        CabeceraImpresionPagina(Centro, b[0].q(), q);
        Fuente(familia, 8, false);
        int k = unaPagina ? 1 : (q - 1) * 3 * R + 1;
        // Grid columns of the three text columns: 2, 50, 100 on the fixed grid, 4, 44, 86 on the
        // proportional one.
        const int columnas[3] = {M + 2, W + 2 * M, 2 * W + 3 * M};
        for (int r = 1; r <= R; ++r, ++k) {
            for (int col = 0; col < 3; ++col) {
                int linea = k + col * R;
                // Lines past the buffer do not exist: they print as empty.
                QString t = linea <= MaxLineasImpresion ? QuitarBlancosDerecha(b[linea].q()) : QString();
                // Bold marks match buffer line numbers, so a mark applies wherever its line lands
                // on the page.
                TamanoFuente(8, EsNegrita(linea));
                ImpVeACelda(columnas[col], r + 5);
                ImpEscribe(t);
            }
        }
        // A single page ends after one pass; otherwise pages run until q reaches paginas.
        if (unaPagina || q >= paginas)
            break;
        ++q;
        doc.nuevaPagina();
    }
}
