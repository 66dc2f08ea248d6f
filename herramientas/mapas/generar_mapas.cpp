// Generator of the three map pictures of the data folder ("mapa" 281 x 196, "mapac" and "mapam" 281 x 220)
// and of their hit file "puntos3".
//
// Every map is a list of figures (hit code, outline, colour). The same outlines are filled twice: once without
// antialiasing into a code image, which becomes the hit table, and once with antialiasing and borders into the
// picture. So the code under a pixel is the region drawn there; the thin borders between regions may read 0.
//
// Sources: the community outlines of the npm package @svg-maps/spain (fetched into node_modules by
// generar.sh), the comarca and zone tables of herramientas/fuentes and the cell centres semillas_*.tsv.
//
// Usage: generar_mapas <index.js of @svg-maps/spain> <repository root>
// Writes <root>/rumbora18_19/{mapa,mapac,mapam,puntos3}; ends with status 1 and a message when a check fails.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kAncho = 281;
constexpr int kAltoEspana = 196;
constexpr int kAltoRegion = 220;
constexpr int kValoresColumna = 636;  // 196 + 220 + 220
constexpr int kTamanoPuntos = kAncho * kValoresColumna * 4;
static_assert(kTamanoPuntos == 714864);

// Star centres of the communities 1..19 on the map of Spain (fixed by the program).
constexpr int kEstrellaX[20] = {0, 102, 156, 82, 221, 204, 111, 128, 100, 188, 77,
                                58, 131, 114, 148, 143, 160, 130, 83, 136};
constexpr int kEstrellaY[20] = {0, 141, 73, 41, 100, 162, 42, 108, 68, 64, 111,
                                49, 60, 89, 133, 52, 107, 47, 171, 174};

// The program's community numbers of the package's outlines.
const QMap<QString, int> kComunidadDeId = {
    {"andalusia", 1},       {"aragon", 2},         {"asturias", 3},        {"balearic-islands", 4},
    {"canary-islands", 5},  {"cantabria", 6},      {"castile-la-mancha", 7}, {"castile-and-leon", 8},
    {"catalonia", 9},       {"extremadura", 10},   {"galicia", 11},        {"la-rioja", 12},
    {"madrid", 13},         {"murcia", 14},        {"navarre", 15},        {"valencia", 16},
    {"basque-country", 17},
};

// Friendly pastel fills; neighbours never share a hue.
const QColor kColorComunidad[20] = {
    QColor(),           QColor("#f7d488"), QColor("#f4b59b"), QColor("#8fd0b4"), QColor("#c7b4ea"),
    QColor("#f8c276"), QColor("#f5a7bb"), QColor("#bfdc8c"), QColor("#f8e6a6"), QColor("#e9b0d6"),
    QColor("#f3c49f"), QColor("#c9e6a4"), QColor("#dcc49c"), QColor("#ef8f86"), QColor("#c9a4dc"),
    QColor("#a9d58f"), QColor("#f7b27c"), QColor("#b3c6f0"), QColor("#ef8f86"), QColor("#ef8f86"),
};

const QColor kMar("#d3ebf8");
const QColor kMarRecuadro("#c4e2f4");
const QColor kBorde("#5d7286");
const QColor kFondoRegion("#eef5fa");

struct Figura {
    int codigo;
    QPainterPath camino;
    QColor color;
};

[[noreturn]] void fallar(const QString &mensaje) {
    std::fprintf(stderr, "generar_mapas: %s\n", qPrintable(mensaje));
    std::exit(1);
}

// SVG path data (M, m, L, l, H, h, V, v, Z, z) into a painter path.
QPainterPath leerCaminoSvg(const QString &datos) {
    static const QRegularExpression token(R"([MmLlHhVvZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
    QStringList t;
    for (auto it = token.globalMatch(datos); it.hasNext();) t << it.next().captured(0);
    QPainterPath camino;
    camino.setFillRule(Qt::OddEvenFill);
    QPointF actual(0, 0), inicio(0, 0);
    QChar orden;
    int i = 0;
    auto numero = [&]() {
        if (i >= t.size()) fallar("path data ends inside a command");
        bool ok = false;
        double v = t[i++].toDouble(&ok);
        if (!ok) fallar("bad number in path data");
        return v;
    };
    while (i < t.size()) {
        if (t[i].size() == 1 && t[i][0].isLetter()) {
            orden = t[i][0];
            ++i;
            if (orden == 'Z' || orden == 'z') {
                camino.closeSubpath();
                actual = inicio;
            }
            continue;
        }
        const bool relativo = orden.isLower();
        switch (orden.toUpper().unicode()) {
        case 'M': {
            double x = numero(), y = numero();
            actual = relativo ? actual + QPointF(x, y) : QPointF(x, y);
            inicio = actual;
            camino.moveTo(actual);
            orden = relativo ? 'l' : 'L';  // further pairs are line-tos
            break;
        }
        case 'L': {
            double x = numero(), y = numero();
            actual = relativo ? actual + QPointF(x, y) : QPointF(x, y);
            camino.lineTo(actual);
            break;
        }
        case 'H': {
            double x = numero();
            actual.setX(relativo ? actual.x() + x : x);
            camino.lineTo(actual);
            break;
        }
        case 'V': {
            double y = numero();
            actual.setY(relativo ? actual.y() + y : y);
            camino.lineTo(actual);
            break;
        }
        default:
            fallar(QString("unsupported path command '%1'").arg(orden));
        }
    }
    return camino;
}

QMap<QString, QPainterPath> leerFuente(const QString &ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) fallar("cannot read " + ruta + " (run generar.sh, it fetches it)");
    QByteArray texto = f.readAll();
    const qsizetype desde = texto.indexOf('{');
    const qsizetype hasta = texto.lastIndexOf('}');
    if (desde < 0 || hasta < desde) fallar(ruta + " holds no object");
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(texto.mid(desde, hasta - desde + 1), &error);
    if (doc.isNull()) fallar(ruta + ": " + error.errorString());
    QMap<QString, QPainterPath> caminos;
    for (const QJsonValue &v : doc.object().value("locations").toArray()) {
        const QJsonObject o = v.toObject();
        caminos.insert(o.value("id").toString(), leerCaminoSvg(o.value("path").toString()));
    }
    for (auto it = kComunidadDeId.begin(); it != kComunidadDeId.end(); ++it)
        if (!caminos.contains(it.key())) fallar("the outline source has no '" + it.key() + "'");
    return caminos;
}

// Rows of a tab-separated table; '#' lines are comments.
QList<QStringList> leerTabla(const QString &ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) fallar("cannot read " + ruta);
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QList<QStringList> filas;
    while (!in.atEnd()) {
        const QString linea = in.readLine();
        if (linea.trimmed().isEmpty() || linea.startsWith('#')) continue;
        filas << linea.split('\t');
    }
    return filas;
}

// Fills the figures without antialiasing; the red channel carries the code.
QImage imagenCodigos(const std::vector<Figura> &figuras, int alto) {
    QImage img(kAncho, alto, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const Figura &f : figuras) p.fillPath(f.camino, QColor(f.codigo, 0, 0));
    return img;
}

int codigoEn(const QImage &codigos, int x, int y) {
    if (x < 0 || y < 0 || x >= codigos.width() || y >= codigos.height()) return 0;
    return qRed(codigos.pixel(x, y));
}

// Number of pixels of each code 0..255.
std::vector<int> contarCodigos(const QImage &codigos) {
    std::vector<int> n(256, 0);
    for (int y = 0; y < codigos.height(); ++y)
        for (int x = 0; x < codigos.width(); ++x) ++n[codigoEn(codigos, x, y)];
    return n;
}

void comprobarPresentes(const QImage &codigos, int primero, int ultimo, int minimo, const QString &mapa) {
    const std::vector<int> n = contarCodigos(codigos);
    for (int c = 0; c < 256; ++c) {
        if (c >= primero && c <= ultimo) {
            if (n[c] < minimo)
                fallar(QString("%1: region %2 has %3 pixels (at least %4 wanted)").arg(mapa).arg(c).arg(n[c]).arg(minimo));
        } else if (c != 0 && n[c] > 0) {
            fallar(QString("%1: unexpected code %2").arg(mapa).arg(c));
        }
    }
}

// --- Map of Spain ---------------------------------------------------------------------------------------

// Scale and offset of the mainland and the Balearic Islands; the Canary Islands go into an inset box at the
// bottom right at the same scale.
constexpr double kEscala = 0.513;
constexpr double kDesplX = -86.2, kDesplY = 28.0;
constexpr double kMargenRecuadro = 3.5;
const QPointF kSitioCanarias(169, 145);  // wished top left corner of the islands

QTransform transformacionPeninsula() { return QTransform(kEscala, 0, 0, kEscala, kDesplX, kDesplY); }

QRectF recuadro(const QPainterPath &islas) {
    return islas.boundingRect().adjusted(-kMargenRecuadro, -kMargenRecuadro, kMargenRecuadro, kMargenRecuadro);
}

// The inset is placed nearest to the wished corner such that the star of the Canaries falls inside an island
// (its 3 x 3 pixels are all land), the box touches no other land, and the box stays in the part of the picture
// that the floating star map shows.
QTransform transformacionCanarias(const QPainterPath &canarias, const QImage &codigosPeninsula) {
    const QRectF caja = QTransform::fromScale(kEscala, kEscala).map(canarias).boundingRect();
    QTransform mejor;
    double mejorDistancia = 1e9;
    for (int dy = -30; dy <= 30; ++dy) {
        for (int dx = -40; dx <= 40; ++dx) {
            const QPointF esquina = kSitioCanarias + QPointF(dx, dy);
            QTransform t(kEscala, 0, 0, kEscala, esquina.x() - caja.left(), esquina.y() - caja.top());
            const QPainterPath islas = t.map(canarias);
            const QRect r = recuadro(islas).toAlignedRect();
            if (r.left() < 15 || r.top() < 8 || r.right() >= kAncho || r.bottom() > 183) continue;
            bool libre = true;
            for (int y = r.top(); y <= r.bottom() && libre; ++y)
                for (int x = r.left(); x <= r.right() && libre; ++x) libre = codigoEn(codigosPeninsula, x, y) == 0;
            if (!libre) continue;
            std::vector<Figura> f{{5, islas, {}}};
            const QImage c = imagenCodigos(f, kAltoEspana);
            bool dentro = true;
            for (int yy = kEstrellaY[5] - 1; yy <= kEstrellaY[5] + 1 && dentro; ++yy)
                for (int xx = kEstrellaX[5] - 1; xx <= kEstrellaX[5] + 1 && dentro; ++xx)
                    dentro = codigoEn(c, xx, yy) == 5;
            const double d = std::hypot(dx, dy);
            if (dentro && d < mejorDistancia) {
                mejorDistancia = d;
                mejor = t;
            }
        }
    }
    if (mejorDistancia > 1e8) fallar("no place for the Canary Islands inset puts the star on an island");
    return mejor;
}

std::vector<Figura> figurasEspana(const QMap<QString, QPainterPath> &fuente) {
    std::vector<Figura> figuras;
    const QTransform t = transformacionPeninsula();
    for (auto it = kComunidadDeId.begin(); it != kComunidadDeId.end(); ++it)
        if (it.value() != 5) figuras.push_back({it.value(), t.map(fuente[it.key()]), kColorComunidad[it.value()]});
    const QImage codigosPeninsula = imagenCodigos(figuras, kAltoEspana);
    const QPainterPath &canarias = fuente["canary-islands"];
    figuras.push_back({5, transformacionCanarias(canarias, codigosPeninsula).map(canarias), kColorComunidad[5]});
    // Ceuta and Melilla: small marks at their stars, drawn last so that they stay whole.
    for (int c : {18, 19}) {
        QPainterPath marca;
        marca.addEllipse(QPointF(kEstrellaX[c], kEstrellaY[c]), 3.2, 3.2);
        figuras.push_back({c, marca, kColorComunidad[c]});
    }
    return figuras;
}

QImage dibujarEspana(const std::vector<Figura> &figuras) {
    QImage img(kAncho, kAltoEspana, QImage::Format_RGB32);
    img.fill(kMar);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The Canary Islands inset: a rounded box with a slightly deeper sea.
    for (const Figura &f : figuras) {
        if (f.codigo != 5) continue;
        p.setPen(QPen(QColor("#8ea7bb"), 1.0));
        p.setBrush(kMarRecuadro);
        p.drawRoundedRect(recuadro(f.camino), 4, 4);
    }
    // A soft shadow under the land, then the regions and their borders.
    QPainterPath tierra;
    for (const Figura &f : figuras) tierra.addPath(f.camino);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 90, 120, 45));
    p.drawPath(tierra.translated(1.2, 1.4));
    for (const Figura &f : figuras) {
        p.setBrush(f.color);
        p.setPen(QPen(kBorde, 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(f.camino);
    }
    return img;
}

void comprobarEspana(const QImage &codigos) {
    comprobarPresentes(codigos, 1, 19, 9, "mapa");
    for (int c = 1; c <= 19; ++c) {
        // The star's centre pixel carries the community (the hit table is read at the pointer's pixel).
        for (QPoint d : {QPoint(0, 0)}) {
            const int x = kEstrellaX[c] + d.x(), y = kEstrellaY[c] + d.y();
            if (codigoEn(codigos, x, y) != c)
                fallar(QString("mapa: the star of community %1 at (%2, %3) lies on code %4")
                           .arg(c).arg(x).arg(y).arg(codigoEn(codigos, x, y)));
        }
    }
    // What the floating star map shows: nothing may lie outside x 15..280, y 8..183.
    for (int y = 0; y < codigos.height(); ++y)
        for (int x = 0; x < codigos.width(); ++x)
            if (codigoEn(codigos, x, y) != 0 && (x < 15 || y < 8 || y > 183))
                fallar(QString("mapa: land at (%1, %2) is outside the part the star map shows").arg(x).arg(y));
}

// --- Partitions of Catalonia and of the Community of Madrid ----------------------------------------------

struct Celda {
    int codigo;
    QString grupo;   // province key: regions of one key share a hue
    QPointF semilla; // in picture coordinates
};

// Part of the half-plane of points nearer to a than to b, of a convex polygon.
QPolygonF recortar(const QPolygonF &poligono, QPointF a, QPointF b) {
    const QPointF m = (a + b) / 2, n = b - a;
    auto lado = [&](QPointF p) { return (p.x() - m.x()) * n.x() + (p.y() - m.y()) * n.y(); };
    QPolygonF salida;
    for (qsizetype i = 0; i < poligono.size(); ++i) {
        const QPointF p = poligono[i], q = poligono[(i + 1) % poligono.size()];
        const double lp = lado(p), lq = lado(q);
        if (lp <= 0) salida << p;
        if ((lp < 0 && lq > 0) || (lp > 0 && lq < 0)) salida << p + (q - p) * (lp / (lp - lq));
    }
    return salida;
}

// The outline shape placed in the middle of the picture with a margin.
QPainterPath encajar(const QPainterPath &camino, int alto, double margen) {
    const QRectF caja = camino.boundingRect();
    const double escala = std::min((kAncho - 2 * margen) / caja.width(), (alto - 2 * margen) / caja.height());
    QTransform t;
    t.translate(kAncho / 2.0, alto / 2.0);
    t.scale(escala, escala);
    t.translate(-caja.center().x(), -caja.center().y());
    return t.map(camino);
}

// Colour of the i-th region of a group of n regions with the group's hue.
QColor tono(int tonoGrupo, int i, int saturacion) {
    const int luz = 168 + ((i * 37) % 5) * 12;  // five steps of lightness, neighbours in the table differ
    return QColor::fromHsl(tonoGrupo, saturacion, luz);
}

std::vector<Figura> particion(const QPainterPath &contorno, const std::vector<Celda> &celdas,
                              const QMap<QString, int> &tonoDeGrupo) {
    std::vector<Figura> figuras;
    QMap<QString, int> vistosGrupo;
    const QRectF caja = contorno.boundingRect().adjusted(-50, -50, 50, 50);
    QPainterPath limite = contorno.simplified();
    for (const Celda &c : celdas) {
        QPolygonF poligono(caja);
        if (poligono.isClosed()) poligono.removeLast();
        for (const Celda &otra : celdas)
            if (otra.codigo != c.codigo) poligono = recortar(poligono, c.semilla, otra.semilla);
        QPainterPath celda;
        celda.addPolygon(poligono);
        celda.closeSubpath();
        const int i = vistosGrupo[c.grupo]++;
        figuras.push_back({c.codigo, limite.intersected(celda), tono(tonoDeGrupo.value(c.grupo), i, 150)});
    }
    return figuras;
}

QImage dibujarParticion(const QPainterPath &contorno, const std::vector<Figura> &figuras,
                        const std::vector<Celda> &celdas) {
    QImage img(kAncho, kAltoRegion, QImage::Format_RGB32);
    img.fill(kFondoRegion);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 90, 120, 50));
    p.drawPath(contorno.translated(2, 2.5));
    for (const Figura &f : figuras) {
        p.setBrush(f.color);
        p.setPen(QPen(QColor(255, 255, 255, 230), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(f.camino);
    }
    // Borders between groups (provinces, areas) a little stronger, and the outline.
    QMap<QString, QPainterPath> grupos;
    for (size_t i = 0; i < figuras.size(); ++i)
        grupos[celdas[i].grupo] = grupos[celdas[i].grupo].united(figuras[i].camino);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#7d8fa3"), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPainterPath &g : grupos) p.drawPath(g);
    p.setPen(QPen(kBorde, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(contorno);
    // A dot at the middle of every region helps to aim at the small ones.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 85, 105, 150));
    for (const Celda &c : celdas) p.drawEllipse(c.semilla, 1.1, 1.1);
    return img;
}

// Seeds from the geographic tables: latitude and longitude mapped linearly from the community's geographic
// box onto the box of its outline (the outline's projection is close to linear at this size).
struct CajaGeografica {
    double latMin, latMax, lonMin, lonMax;
};

std::vector<Celda> leerSemillas(const QString &rutaSemillas, const QString &rutaTabla, int claveColumna,
                                const QPainterPath &contorno, CajaGeografica geo,
                                const std::function<QPointF(QPointF)> &deformar, int cuantas) {
    QMap<int, QString> grupo;
    for (const QStringList &f : leerTabla(rutaTabla)) grupo.insert(f.value(0).toInt(), f.value(claveColumna));
    const QRectF caja = contorno.boundingRect();
    std::vector<Celda> celdas;
    for (const QStringList &f : leerTabla(rutaSemillas)) {
        if (f.size() != 3) fallar(rutaSemillas + ": a line without three fields");
        const int n = f[0].toInt();
        QPointF geoPunto = deformar(QPointF(f[2].toDouble(), f[1].toDouble()));
        const double x = caja.left() + (geoPunto.x() - geo.lonMin) / (geo.lonMax - geo.lonMin) * caja.width();
        const double y = caja.top() + (geo.latMax - geoPunto.y()) / (geo.latMax - geo.latMin) * caja.height();
        if (!grupo.contains(n)) fallar(QString("%1: number %2 is not in %3").arg(rutaSemillas).arg(n).arg(rutaTabla));
        celdas.push_back({n, grupo[n], QPointF(x, y)});
    }
    if (int(celdas.size()) != cuantas)
        fallar(QString("%1: %2 lines, %3 wanted").arg(rutaSemillas).arg(celdas.size()).arg(cuantas));
    for (int i = 0; i < cuantas; ++i)
        if (celdas[i].codigo != i + 1) fallar(rutaSemillas + ": numbers are not 1, 2, 3, ... in order");
    return celdas;
}

// Enlarges the city of Madrid: points near its middle are pushed outward, with the push fading away at about
// 25 km, so that the order of the points around the middle never changes.
QPointF lupaMadrid(QPointF lonLat) {
    const QPointF centro(-3.69, 40.42);
    const double kmLon = 111.3 * std::cos(40.42 * M_PI / 180), kmLat = 111.1;
    const double dx = (lonLat.x() - centro.x()) * kmLon, dy = (lonLat.y() - centro.y()) * kmLat;
    const double r = std::hypot(dx, dy);
    const double sigma = 13.0, a = 2.2;
    const double factor = 1 + a * std::exp(-(r / sigma) * (r / sigma));
    return {centro.x() + dx * factor / kmLon, centro.y() + dy * factor / kmLat};
}

void guardarBmp(const QImage &img, const QString &ruta) {
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, "BMP") || !f.commit()) fallar("cannot write " + ruta);
}

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: generar_mapas <index.js of @svg-maps/spain> <repository root>\n");
        return 2;
    }
    const QString raiz = QString::fromLocal8Bit(argv[2]) + "/";
    const QString fuentes = raiz + "herramientas/fuentes/";
    const QString mapas = raiz + "herramientas/mapas/";
    const QString salida = raiz + "rumbora18_19/";
    const QMap<QString, QPainterPath> fuente = leerFuente(QString::fromLocal8Bit(argv[1]));

    // Spain.
    const std::vector<Figura> espana = figurasEspana(fuente);
    const QImage codigosEspana = imagenCodigos(espana, kAltoEspana);
    comprobarEspana(codigosEspana);

    // Catalonia: 41 comarcas, hues by province.
    const QPainterPath cataluna = encajar(fuente["catalonia"], kAltoRegion, 8);
    const std::vector<Celda> celdasCat =
        leerSemillas(mapas + "semillas_comarcas.tsv", fuentes + "comarcas.tsv", 2, cataluna,
                     {40.52, 42.86, 0.16, 3.33}, [](QPointF p) { return p; }, 41);
    const QMap<QString, int> tonosCat = {{"5", 28}, {"6", 110}, {"7", 48}, {"8", 345}, {"9", 270}};
    const std::vector<Figura> comarcas = particion(cataluna, celdasCat, tonosCat);
    const QImage codigosCat = imagenCodigos(comarcas, kAltoRegion);
    comprobarPresentes(codigosCat, 1, 41, 40, "mapac");

    // Madrid: 28 zones, hues by area.
    const QPainterPath madrid = encajar(fuente["madrid"], kAltoRegion, 8);
    const std::vector<Celda> celdasMad =
        leerSemillas(mapas + "semillas_madrid.tsv", fuentes + "zonas_madrid.tsv", 2, madrid,
                     {39.885, 41.166, -4.579, -3.053}, lupaMadrid, 28);
    const QMap<QString, int> tonosMad = {{"8", 8}, {"H", 120}, {"B", 190}, {"9", 42}, {"A", 280}, {"C", 75}};
    const std::vector<Figura> zonas = particion(madrid, celdasMad, tonosMad);
    const QImage codigosMad = imagenCodigos(zonas, kAltoRegion);
    comprobarPresentes(codigosMad, 1, 28, 40, "mapam");

    // The hit file: column after column (x = 1..281), 196 + 220 + 220 little-endian 32-bit codes (y = 1..).
    // Entry (x, y) is the code of the picture's pixel (x, y), the one a pointer at picture position (x, y) is
    // over; the hover reads the tables with the pointer position, and x = 0 or y = 0 is never read.
    QByteArray puntos(kTamanoPuntos, '\0');
    for (int x = 1; x <= kAncho; ++x) {
        for (int k = 1; k <= kValoresColumna; ++k) {
            int codigo;
            if (k <= kAltoEspana) codigo = codigoEn(codigosEspana, x, k);
            else if (k <= kAltoEspana + kAltoRegion) codigo = codigoEn(codigosCat, x, k - kAltoEspana);
            else codigo = codigoEn(codigosMad, x, k - kAltoEspana - kAltoRegion);
            const qsizetype o = (qsizetype(x - 1) * kValoresColumna + (k - 1)) * 4;
            puntos[o] = char(codigo & 0xFF);  // codes are 0..255: the three high bytes stay 0
        }
    }
    QSaveFile f(salida + "puntos3");
    if (!f.open(QIODevice::WriteOnly) || f.write(puntos) != kTamanoPuntos || !f.commit())
        fallar("cannot write " + salida + "puntos3");

    guardarBmp(dibujarEspana(espana), salida + "mapa");
    guardarBmp(dibujarParticion(cataluna, comarcas, celdasCat), salida + "mapac");
    guardarBmp(dibujarParticion(madrid, zonas, celdasMad), salida + "mapam");

    auto informe = [](const char *nombre, const QImage &c, int n) {
        const std::vector<int> cuenta = contarCodigos(c);
        int menor = 1 << 30, cual = 0;
        for (int i = 1; i <= n; ++i)
            if (cuenta[i] < menor) menor = cuenta[i], cual = i;
        std::printf("%s: %d regions, smallest %d (%d pixels)\n", nombre, n, cual, menor);
    };
    informe("mapa", codigosEspana, 19);
    informe("mapac", codigosCat, 41);
    informe("mapam", codigosMad, 28);
    return 0;
}
