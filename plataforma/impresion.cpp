#include "impresion.h"

#include "avisos.h"
#include "datos.h"
#include "impresora.h"
#include "texto.h"

#include <QFontMetrics>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <array>
#include <cmath>

int ImpAnchoPagina = 0, ImpAltoPagina = 0, ImpPuntosX = 0, ImpPuntosY = 0;
double ImpEscalaX = 1, ImpEscalaY = 1;
int ImpColumnas = 1, ImpFilas = 1, ImpPosX = 0, ImpPosY = 0;

namespace {

QPainter *lienzo = nullptr;

int Redondear(double v) { return static_cast<int>(std::nearbyint(v)); }

// The document being printed: the printer's canvas from the start to the end of a report. A document
// that cannot be begun (no such printer, a PDF file in a folder that does not exist) is told to the
// user at once; nothing is drawn then.
class Documento {
public:
    explicit Documento(QPageLayout::Orientation orientacion)
    {
        QPrinter &p = Impresora::Printer();
        p.setDocName(QString::fromLatin1(TituloTrabajoImpresion));
        p.setPageOrientation(orientacion);
        abierto_ = pintor_.begin(&p);
        if (!abierto_) {
            QString texto = QStringLiteral("Lo siento. No puedo imprimir.");
            if (!p.outputFileName().isEmpty())
                texto += QLatin1Char('\r') + QDir::toNativeSeparators(p.outputFileName());
            Avisos::Mensaje(texto);
            return;
        }
        lienzo = &pintor_;
    }
    ~Documento()
    {
        if (abierto_)
            pintor_.end();
        lienzo = nullptr;
        NumNegritas = 0;
    }
    bool abierto() const { return abierto_; }
    void nuevaPagina() { Impresora::Printer().newPage(); }
    QPainter &pintor() { return pintor_; }

private:
    QPainter pintor_;
    bool abierto_ = false;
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

bool LineaVacia(const BufferImpresion &b, int i) { return QuitarBlancosDerecha(b[i].q()).isEmpty(); }

// The last line of 1..n with something to print: empty lines at the end of a report print nothing,
// and so never open a page of their own.
int UltimaLineaConTexto(const BufferImpresion &b, int n)
{
    while (n > 0 && LineaVacia(b, n))
        --n;
    return n;
}

bool Encabezado(const BufferImpresion &b, int i) { return i >= 1 && EsNegrita(i) && !LineaVacia(b, i); }

// The lines from heading `i` to the first line under it (the first line with text that is not itself a
// heading: a run of headings and the empty lines between them go along): 0 when `i` does not start a
// heading or nothing follows it up to line `n`.
int BloqueEncabezado(const BufferImpresion &b, int i, int n)
{
    if (!Encabezado(b, i) || Encabezado(b, i - 1))
        return 0;
    for (int j = i + 1; j <= n; ++j)
        if (!LineaVacia(b, j) && !EsNegrita(j))
            return j - i + 1;
    return 0;
}

} // namespace

QPainter *LienzoImpresion() { return lienzo; }

void IniciaImpresion(int columnas, int filas, double escala)
{
    QPrinter &p = Impresora::Printer();
    QRect r = p.pageRect(QPrinter::DevicePixel).toRect();
    ImpAnchoPagina = r.width();
    ImpAltoPagina = r.height();
    ImpPuntosX = p.logicalDpiX();
    ImpPuntosY = p.logicalDpiY();
    if (escala <= 0)
        escala = 1.0;
    ImpEscalaX = ImpPuntosX / escala;
    ImpEscalaY = ImpPuntosY / escala;
    ImpColumnas = columnas > 0 ? columnas : 1;
    ImpFilas = filas > 0 ? filas : 1;
    ImpPosX = 0;
    ImpPosY = 0;
    if (lienzo) {
        // A line of about one screen pixel.
        QPen pluma(Qt::black);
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

namespace {
// Writes `texto` at the position; a text wider than `ancho` pixels is narrowed to that width (its
// height and baseline stay), so that it never reaches past its room.
void EscribirAjustado(const QString &texto, int ancho)
{
    const int w = AnchoTexto(texto);
    if (!lienzo || w <= ancho || ancho <= 0) {
        EscribirEn(ImpPosX, texto);
        return;
    }
    QFontMetrics fm(lienzo->font(), lienzo->device());
    lienzo->save();
    lienzo->translate(ImpPosX, ImpPosY + fm.ascent());
    lienzo->scale(static_cast<double>(ancho) / w, 1.0);
    lienzo->drawText(0, 0, texto);
    lienzo->restore();
}

// The longest start of `texto` ending before a blank that is at most `ancho` pixels wide, and the rest
// without its leading blanks. Without such a blank the first word makes the start.
QStringList PartirEnDos(const QString &texto, int ancho)
{
    qsizetype corte = -1;
    for (qsizetype i = texto.indexOf(QLatin1Char(' ')); i > 0; i = texto.indexOf(QLatin1Char(' '), i + 1)) {
        if (corte >= 0 && AnchoTexto(texto.left(i)) > ancho)
            break;
        corte = i;
    }
    if (corte < 0)
        return {texto, QString()};
    return {texto.left(corte).trimmed(), texto.mid(corte).trimmed()};
}
} // namespace

void ImpEscribe(const QString &texto) { EscribirEn(ImpPosX, texto); }
void ImpEscribeCentrado(const QString &texto) { EscribirEn(ImpPosX - AnchoTexto(texto) / 2, texto); }
void ImpEscribeDerecha(const QString &texto) { EscribirEn(ImpPosX - AnchoTexto(texto), texto); }

void ImpDibujaImagen(const QImage &imagen, double x, double y, double w, double h)
{
    if (!lienzo || imagen.isNull())
        return;
    QRect r(Redondear(ImpAnchoPagina * x / 14.0), Redondear(ImpAltoPagina * y / 8.0),
            Redondear(ImpAnchoPagina * w / 23.0), Redondear(ImpAltoPagina * h / 9.0));
    lienzo->drawImage(r, imagen);
}

namespace {
// What both page headers share: the frame from 0.5 inch to `derecha`, the logo stretched into its box
// and, right-aligned 0.05 inch inside the frame, Texto175 and the school year.
void MarcoCabecera(double derecha, double logoX, double logoY, double logoW, double logoH)
{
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

namespace {
// The title of a header, bold, from 1.0 inch to the left of the school year (whose right end is at
// `derecha`): on one line at `puntos` points, or smaller down to 10 points; when it does not fit at 10,
// on two lines broken between words, at the largest size from 10 down to 7 that holds both. What still
// does not fit at 7 points is narrowed to the room. A title is thus never cut.
void EscribirTituloCabecera(const QString &titulo, double derecha, int puntos)
{
    TamanoFuente(10, true);
    int izq, y, der, nada;
    ImpPulgadasAPixels(1.0, 0.5, izq, y);
    ImpPulgadasAPixels(derecha - 0.15, 0.5, der, nada);
    const int ancho = der - AnchoTexto(QStringLiteral("2018/19")) - izq;
    for (int p = puntos; p >= 10; --p) {
        TamanoFuente(p, true);
        if (AnchoTexto(titulo) <= ancho) {
            ImpMueveA(1.0, 0.5);
            ImpEscribe(titulo);
            return;
        }
    }
    QStringList partes;
    for (int p = 10; p >= 7; --p) {
        TamanoFuente(p, true);
        partes = PartirEnDos(titulo, ancho);
        if (AnchoTexto(partes[0]) <= ancho && AnchoTexto(partes[1]) <= ancho)
            break;
    }
    const int salto = QFontMetrics(lienzo->font(), lienzo->device()).lineSpacing();
    ImpMueveA(1.0, 0.42);
    EscribirAjustado(partes[0], ancho);
    ImpPosY += salto;
    EscribirAjustado(partes[1], ancho);
}
} // namespace

void CabeceraImpresion(const QString &centro, const QString &titulo)
{
    if (!lienzo)
        return;
    MarcoCabecera(7.3, 0.8, 0.0, 0.99, 0.66);
    TamanoFuente(12, true);
    ImpMueveA(3.9, 0.2);
    ImpEscribeCentrado(centro);
    EscribirTituloCabecera(TituloLimpio(titulo), 7.25, 12);
}

void CabeceraImpresionPagina(const QString &centro, const QString &titulo, int pagina)
{
    if (!lienzo)
        return;
    MarcoCabecera(10.2, 0.6, 0.13, 0.95, 0.68);
    ImpElipse(10.4, 0.1, 11.1, 0.8);
    TamanoFuente(16, true);
    ImpMueveA(10.7, 0.3);
    ImpEscribe(pagina == 0 ? QString() : QString::number(pagina));
    TamanoFuente(12, true);
    ImpMueveA(5.35, 0.2);
    ImpEscribeCentrado(centro);
    EscribirTituloCabecera(titulo, 10.15, 11);
}

bool ImprimirTexto(BufferImpresion &b, int n, bool fija, int tamano)
{
    if (n > MaxLineasImpresion)
        n = MaxLineasImpresion;
    VaciarDesde(b, n);
    n = UltimaLineaConTexto(b, n);
    const int p = (tamano == 12) ? 50 : 70;
    Documento doc(QPageLayout::Portrait);
    if (!doc.abierto())
        return false;
    const QString familia = fija ? QStringLiteral("Courier New") : QStringLiteral("Arial");
    Fuente(familia, tamano, false);
    IniciaImpresion(50, p + 8, 1.0);
    CabeceraImpresion(Centro, TituloInforme(b));
    Fuente(familia, tamano, false);
    int c = 0;
    for (int i = 1; i <= n; ++i) {
        // A heading that would end the page away from the first line under it opens the next page
        // instead (unless even a whole page could not hold them together).
        const int bloque = BloqueEncabezado(b, i, n);
        if (c > 0 && bloque > 0 && c + bloque > p + 1 && bloque <= p + 1) {
            c = 0;
            doc.nuevaPagina();
        }
        ++c;
        TamanoFuente(tamano, EsNegrita(i));
        ImpVeACelda(5, c + 5);
        ImpEscribe(b[i].q());
        // A page holds p + 1 lines; the next page starts only when another line follows.
        if (c > p && i < n) {
            c = 0;
            doc.nuevaPagina();
        }
    }
    return true;
}

bool ImprimirTresColumnas(BufferImpresion &b, int n, bool fija)
{
    if (n > MaxLineasImpresion)
        n = MaxLineasImpresion;
    VaciarDesde(b, n);
    n = UltimaLineaConTexto(b, n);
    if (n < 75)
        return ImprimirTexto(b, n, true, 10);
    const bool unaPagina = n <= 150;
    const int columnasRejilla = fija ? 150 : 130;
    const int W = fija ? 50 : 40;
    const int M = fija ? 0 : 2;
    int R, paginas;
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
    if (!doc.abierto())
        return false;
    const QString familia = fija ? QStringLiteral("Courier New") : QStringLiteral("Arial");
    Fuente(familia, 8, false);
    IniciaImpresion(columnasRejilla, R + 8, 1.0);
    int q = unaPagina ? 0 : 1;
    for (;;) {
        CabeceraImpresionPagina(Centro, TituloInforme(b), q);
        Fuente(familia, 8, false);
        int k = unaPagina ? 1 : (q - 1) * 3 * R + 1;
        const int columnas[3] = {M + 2, W + 2 * M, 2 * W + 3 * M};
        // Each column's room: up to one grid cell before the next column (the last one: before the
        // page's right edge). A longer line is narrowed into it rather than run into its neighbour.
        auto celdaX = [](int celda) { return Redondear(static_cast<double>(ImpAnchoPagina) * celda / ImpColumnas); };
        const int anchos[3] = {celdaX(columnas[1] - 1) - celdaX(columnas[0]),
                               celdaX(columnas[2] - 1) - celdaX(columnas[1]),
                               celdaX(columnasRejilla - 1) - celdaX(columnas[2])};
        for (int r = 1; r <= R; ++r, ++k) {
            for (int col = 0; col < 3; ++col) {
                int linea = k + col * R;
                // Lines past the buffer do not exist: they print as empty.
                QString t = linea <= MaxLineasImpresion ? QuitarBlancosDerecha(b[linea].q()) : QString();
                TamanoFuente(8, EsNegrita(linea));
                ImpVeACelda(columnas[col], r + 5);
                EscribirAjustado(t, anchos[col]);
            }
        }
        if (unaPagina || q >= paginas)
            break;
        ++q;
        doc.nuevaPagina();
    }
    return true;
}
