// The degrees window's views of fixed texts: other studies (the "otros" menu with the text block of
// each item, outside pages and the sports-centres document), the master's degrees page, and the
// new-degrees explainer, whose diagram is uncovered step by step while its phrases are typed out.
#include "grados/datos_grados.h"
#include "grados/documentos.h"
#include "grados/form1.h"
#include "grados/vistas_grado.h"

#include "abridor.h"
#include "boton_degradado.h"
#include "comun/animacion.h"
#include "comun/dibujo.h"
#include "comun/direcciones.h"
#include "comun/estilo.h"
#include "avisos.h"
#include "datos.h"
#include "fichero.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"
#include "texto.h"

#include <QFrame>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextCursor>
#include <QUrl>
#include <QTextEdit>
#include <QTimer>

#include <functional>

std::int32_t PasoGrado = 0;

namespace {

constexpr int LineasBloqueOtros = 50;
constexpr int AnchoFraseMaximo = 600;

// A line of an "asignaot" block is blank when its first 16 characters are spaces (a shorter line
// counts as padded with spaces).
bool LineaEnBlanco(const QString &linea)
{
    const QString inicio = linea.left(16);
    for (QChar c : inicio)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// An outside address setting followed by a fixed path; empty when the setting is empty. A setting
// that already names a page (an address with a path, as the label beside the link shows it) is
// opened as it stands.
QString DireccionConRuta(const QString &ajuste, const QString &ruta)
{
    QString base = Direccion(ajuste);
    if (base.isEmpty())
        return {};
    if (!base.contains(QStringLiteral("://")))
        base.prepend(QStringLiteral("http://"));
    const QString camino = QUrl(base).path();
    if (!camino.isEmpty() && camino != QStringLiteral("/"))
        return base;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + ruta;
}

QLabel *RotuloDiagrama(QWidget *padre, int x, int y, int w, int h, int pixeles, bool negrita,
                       Qt::Alignment alineacion = Qt::AlignCenter)
{
    auto *l = new QLabel(padre);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alineacion);
    l->setGeometry(x, y, w, h);
    l->setProperty("pixelesDiagrama", pixeles);
    l->setProperty("negritaDiagrama", negrita);
    return l;
}

// The diagram's own font sizes, over the window's label style.
void FuentesDiagrama(QWidget *diagrama)
{
    for (QLabel *l : diagrama->findChildren<QLabel *>()) {
        const QVariant pixeles = l->property("pixelesDiagrama");
        if (!pixeles.isValid())
            continue;
        QFont f = l->font();
        f.setPixelSize(pixeles.toInt());
        f.setBold(l->property("negritaDiagrama").toBool());
        l->setFont(f);
    }
}

// A box of the diagram.
QFrame *Caja(QWidget *padre, int x, int y, int w, int h, const char *estilo)
{
    auto *c = new QFrame(padre);
    c->setGeometry(x, y, w, h);
    c->setStyleSheet(QString::fromLatin1(estilo));
    return c;
}

// A white panel that hides part of the diagram until its step.
QFrame *Tapa(QWidget *padre, int x, int y, int w, int h)
{
    auto *t = new QFrame(padre);
    t->setGeometry(x, y, w, h);
    t->setAutoFillBackground(true);
    QPalette p = t->palette();
    p.setColor(QPalette::Window, Qt::white);
    t->setPalette(p);
    return t;
}

// An arrow from (x1, y1) to (x2, y2) on a transparent picture of w x h.
Imagen *Flecha(QWidget *padre, int x, int y, int w, int h, QPointF desde, QPointF hasta)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor verde(0, 110, 0);
    p.setPen(QPen(verde, 4, Qt::SolidLine, Qt::RoundCap));
    const QLineF linea(desde, hasta);
    QLineF cuerpo = linea;
    cuerpo.setLength(std::max(0.0, linea.length() - 10));
    p.drawLine(cuerpo);
    QLineF punta(hasta, desde);
    punta.setLength(14);
    QLineF a = punta, b = punta;
    a.setAngle(punta.angle() + 28);
    b.setAngle(punta.angle() - 28);
    QPainterPath triangulo;
    triangulo.moveTo(hasta);
    triangulo.lineTo(a.p2());
    triangulo.lineTo(b.p2());
    triangulo.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    p.drawPath(triangulo);
    p.end();
    auto *i = new Imagen(padre);
    i->setGeometry(x, y, w, h);
    i->PonerTransparente(true);
    i->PonerImagen(img);
    return i;
}

// The doctorate: a bound thesis with a ribbon.
Imagen *Tesis(QWidget *padre, int x, int y, int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tapa(w * 0.22, h * 0.08, w * 0.56, h * 0.84);
    p.setPen(QPen(QColor(0, 80, 0), 3));
    p.setBrush(QColor(0, 128, 0));
    p.drawRoundedRect(tapa, 6, 6);
    p.setBrush(QColor(235, 245, 235));
    p.drawRect(QRectF(tapa.left() + 10, tapa.top() + 14, tapa.width() - 20, tapa.height() * 0.3));
    p.setPen(QPen(QColor(200, 30, 30), 5));
    p.drawLine(QPointF(tapa.right() - 14, tapa.top()), QPointF(tapa.right() - 14, tapa.bottom() + 6));
    p.end();
    auto *i = new Imagen(padre);
    i->setGeometry(x, y, w, h);
    i->PonerTransparente(true);
    i->PonerImagen(img);
    return i;
}

// Runs a function when the left mouse button is released over the watched control.
class AlSoltar : public QObject {
public:
    AlSoltar(QObject *padre, std::function<void()> f) : QObject(padre), f_(std::move(f)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            f_();
        return false;
    }

private:
    std::function<void()> f_;
};

// The typed phrase: laid out once for the full width the label reaches, so that widening the label
// uncovers it from left to right without moving its words.
class RotuloFrase : public QLabel {
public:
    explicit RotuloFrase(QWidget *padre) : QLabel(padre) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(QColor(0, 48, 0));
        p.drawText(QRect(0, 0, AnchoFraseMaximo + 2, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   text());
    }
};

constexpr const char *EstiloCaja =
    "QFrame { background: #EAF6EA; border: 2px solid #008000; border-radius: 10px; }";
constexpr const char *EstiloExtension =
    "QFrame { background: #F4FBF4; border: 2px dashed #008000; border-radius: 6px; }";

} // namespace

// ---- Controls of the explainer -------------------------------------------------------------------------

// The diagram: school studies lead to the degree; the degree to work or to a master's degree; the
// master's degree to work or to the doctorate. White panels cover the parts that later steps show.
void TForm1::DisenarExplicacion()
{
    ImageGrados = new Imagen(PanelGradosT);
    ImageGrados->setGeometry(0, 0, PanelGradosT->width(), PanelGradosT->height());
    ImageGrados->lower();

    PanelGrado = new QFrame(PanelGradosT);
    PanelGrado->setGeometry(62, 60, 900, 470);
    PanelGrado->setFrameShape(QFrame::Box);
    PanelGrado->setAutoFillBackground(true);
    QPalette blanco = PanelGrado->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    PanelGrado->setPalette(blanco);

    LabelGT = RotuloDiagrama(PanelGrado, 10, 8, 880, 32, 22, true);
    LabelG0 = RotuloDiagrama(PanelGrado, 215, 52, 670, 26, 16, true);

    Caja(PanelGrado, 20, 135, 150, 70, EstiloCaja);
    LabelG6 = RotuloDiagrama(PanelGrado, 24, 139, 142, 62, 13, true);
    LabelG6->setWordWrap(true);
    ImageG2 = Flecha(PanelGrado, 172, 155, 40, 30, {2, 15}, {38, 15});

    Caja(PanelGrado, 215, 95, 220, 150, EstiloCaja);
    LabelG1 = RotuloDiagrama(PanelGrado, 220, 100, 210, 28, 18, true);
    LabelG2 = RotuloDiagrama(PanelGrado, 220, 130, 210, 22, 13, false);
    LabelG3 = RotuloDiagrama(PanelGrado, 220, 154, 210, 22, 13, false);
    LabelG12 = RotuloDiagrama(PanelGrado, 220, 178, 210, 22, 13, false);
    LabelG5 = RotuloDiagrama(PanelGrado, 220, 210, 210, 24, 13, true);
    ImageG7 = new Imagen(PanelGrado);
    ImageG7->setGeometry(215, 250, 290, 26);
    Caja(PanelGrado, 215, 250, 290, 26, EstiloExtension);
    LabelGLargos = RotuloDiagrama(PanelGrado, 217, 251, 286, 24, 13, true);

    ImageG3 = Flecha(PanelGrado, 440, 155, 55, 30, {2, 15}, {53, 15});
    Caja(PanelGrado, 500, 95, 200, 150, EstiloCaja);
    LabelG8 = RotuloDiagrama(PanelGrado, 505, 100, 190, 28, 18, true);
    LabelG11 = RotuloDiagrama(PanelGrado, 505, 134, 190, 22, 13, false);
    LabelG7 = RotuloDiagrama(PanelGrado, 505, 160, 190, 22, 13, false);
    LabelG10 = RotuloDiagrama(PanelGrado, 505, 210, 190, 24, 13, true);

    ImageG4 = Flecha(PanelGrado, 705, 155, 45, 30, {2, 15}, {43, 15});
    ImageG8 = Tesis(PanelGrado, 752, 96, 130, 118);
    LabelGDoctorado = RotuloDiagrama(PanelGrado, 724, 216, 166, 26, 18, true);

    ImageG5 = Flecha(PanelGrado, 310, 282, 30, 76, {15, 2}, {15, 74});
    ImageG6 = Flecha(PanelGrado, 500, 250, 110, 110, {105, 2}, {12, 106});
    Caja(PanelGrado, 215, 360, 290, 34, EstiloCaja);
    LabelG9 = RotuloDiagrama(PanelGrado, 219, 364, 282, 26, 14, true);

    LabelG4->setParent(PanelGrado);
    LabelG4->setGeometry(215, 420, 520, 28);
    LabelG4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelG4->show();

    // The covering panels, in the order of the steps that remove them.
    PanelMueve1 = Tapa(PanelGrado, 212, 280, 296, 118);
    panelmueve2 = Tapa(PanelGrado, 438, 150, 60, 40);
    Panelmueve3 = Tapa(PanelGrado, 497, 92, 206, 156);
    Panelmueve4 = Tapa(PanelGrado, 510, 249, 102, 108);
    Panelmueve5 = Tapa(PanelGrado, 704, 92, 190, 156);
    Panelmueve6 = Tapa(PanelGrado, 212, 414, 530, 40);
    Panelmueve7 = Tapa(PanelGrado, 212, 248, 296, 31);

    LabelGTexto = new RotuloFrase(PanelGradosT);
    LabelGTexto->setTextFormat(Qt::PlainText);
    LabelGTexto->setGeometry(62, 545, 0, 80);
    LabelGTexto->setProperty("pixelesDiagrama", 20);
    LabelGTexto->setProperty("negritaDiagrama", true);

    BotAvanza = new BotonDegradado(PanelGradosT);
    BotAvanza->setGeometry(770, 640, 120, 36);
    BotAvanza->setText(QStringLiteral(">>"));
    BotAcabarG = new BotonDegradado(PanelGradosT);
    BotAcabarG->setGeometry(62, 640, 153, 36);
}

void TForm1::ConectarOtrosEstudios()
{
    connect(BotMenuDepor, &QAbstractButton::clicked, this, &TForm1::BotMenuDeporClick);
    connect(BotMaster, &QAbstractButton::clicked, this, &TForm1::BotMasterClick);
    LabelMaster2->installEventFilter(new AlSoltar(this, [this] { LabelMaster2MouseUp(); }));
    connect(botinfo1, &QAbstractButton::clicked, this, &TForm1::botinfo1Click);
    connect(Timergrado, &QTimer::timeout, this, &TForm1::TimergradoTimer);
    connect(Timerfrase, &QTimer::timeout, this, &TForm1::TimerfraseTimer);
    PasoGradoAnimado = new PasoAnimado({{Timergrado, [this]() { TimergradoTimer(); }},
                                      {Timerfrase, [this]() { TimerfraseTimer(); }}},
                                     this);
    connect(BotAvanza, &QAbstractButton::clicked, this, &TForm1::BotAvanzaClick);
    connect(BotAcabarG, &QAbstractButton::clicked, this, &TForm1::BotAcabarGClick);
    connect(BotImprimirN, &QAbstractButton::clicked, this, &TForm1::BotImprimirNClick);
}

// ---- Other studies -----------------------------------------------------------------------------------

bool EsCabeceraOtros(const QString &linea)
{
    return linea.size() >= 2 && linea[0] == QLatin1Char('-') && linea[1] != QLatin1Char(' ');
}

QString TextoFilaOtros(const QString &linea)
{
    static const QRegularExpression codigo(QStringLiteral("^  [1-3]"));
    if (codigo.match(linea).hasMatch())
        return linea.mid(3);
    return EsCabeceraOtros(linea) ? linea.mid(1) : linea;
}

namespace {
// A row of "otros" or of a text block: its text without the file's code, a heading in bold.
QListWidgetItem *FilaOtros(const QString &linea, QListWidget *lista)
{
    auto *fila = new QListWidgetItem(TextoFilaOtros(linea), lista);
    if (EsCabeceraOtros(linea)) {
        QFont f = lista->font();
        f.setBold(true);
        fila->setFont(f);
    }
    return fila;
}
} // namespace

void TForm1::BotMenuDeporClick()
{
    VaciarPanelDetalle();
    MostrarVista(Vista::Otros);
    detalle.Mostrar(Detalle::Texto);
    ListComunidad->clear();

    // A row of a page of the outside directory starts with two blanks and the page's code digit, a
    // heading with "-": the row shows its text without the code, and keeps the file's line for the
    // click.
    for (int i = 1; i <= NumOtrosEstudios; ++i) {
        const QString linea = OtrosEstudios[i].q();
        FilaOtros(linea, ListComunidad)->setData(Qt::UserRole, linea);
    }
}


void TForm1::OtrosEstudiosClick(int fila)
{
    vistas.Mostrar(Vista::Otros);
    const QListWidgetItem *item = ListComunidad->item(fila);
    const QVariant linea = item->data(Qt::UserRole);
    const QString texto = linea.isValid() ? linea.toString() : item->text();
    const QString t = texto.left(3);

    // 1. The third row is the sports-centres document, whatever it says.
    if (fila == 2) {
        AbrirDocumentoDatos(QStringLiteral("pdf/est/"), QStringLiteral("DeportesCentros.pdf"),
                            QStringLiteral("/materiales/est/"));
        return;
    }
    // 2. A text row.
    if (t == QStringLiteral("   "))
        return;
    // 3. Pages of the outside directory of studies.
    static const struct {
        const char *clave;
        const char *ruta;
    } paginas[] = {{"  1", "/cursos-superiores/"},
                   {"  2", "/cursos-formacion/"},
                   {"  3", "/centros/centros-estudios-no-reglados/"}};
    for (const auto &p : paginas) {
        if (t == QLatin1String(p.clave)) {
            AbrirPagina(DireccionConRuta(QStringLiteral("DirectorioEstudios"), QString::fromLatin1(p.ruta)),
                        texto.mid(3));
            return;
        }
    }
    // 4. An item with a text block.
    PanelSelTit->setText(TextoFilaOtros(texto).trimmed());
    GradoSel = fila + 1;
    vistas.Mostrar(Vista::OtrosBloque);
    MostrarOtrosEstudios(false);
}

void TForm1::MostrarOtrosEstudios(bool imprimir)
{
    // 1. The block ends before its first pair of blank lines. Items beyond the blocks of the file
    // have no text.
    QStringList lineas;
    if (GradoSel >= TablaAsignaturasOtros::primero && GradoSel <= TablaAsignaturasOtros::ultimo) {
        const auto &bloque = (*AsignaturasOtros)[GradoSel];
        for (int k = 1; k <= LineasBloqueOtros; ++k)
            lineas << bloque[k].q();
        for (int k = 1; k < LineasBloqueOtros; ++k) {
            if (LineaEnBlanco(lineas[k - 1]) && LineaEnBlanco(lineas[k])) {
                lineas = lineas.mid(0, k - 1);
                break;
            }
        }
    }

    if (!imprimir) {
        ListSel->clear();
        for (const QString &l : lineas)
            FilaOtros(l, ListSel);
        ListSel->scrollToTop();
        return;
    }

    if (GradoSel < 1 || GradoSel > NumOtrosEstudios)
        return;
    NumNegritas = 0;
    PonerTituloInforme(*ImpLineas, Texto[290] + QStringLiteral(": ") + TextoFilaOtros(OtrosEstudios[GradoSel].q()).trimmed());
    const int n = static_cast<int>(lineas.size());
    for (int i = 1; i <= n; ++i) {
        (*ImpLineas)[i] = TextoFilaOtros(lineas[i - 1]);
        if (lineas[i - 1].startsWith(QLatin1Char('-')))
            AnotarNegrita(i);
    }
    if (Impresora::Dialogo(this))
        ImprimirTexto(*ImpLineas, n, true, 10);
}

// ---- Master's degrees ----------------------------------------------------------------------------------

void TForm1::BotMasterClick()
{
    // 1.
    if (!ModoImpresion)
        VaciarPanelDetalle();
    MostrarVista(Vista::Master);
    detalle.Mostrar(Detalle::Master);
    PonerAyuda(LabelMaster2, QStringLiteral("Clic~Clic - ") + Texto[174]);
    PanelSelTit->setText(Texto[551]);

    // 2.
    RichSalidas->move(RichSalidas->x(), LabelMaster2->y() + LabelMaster2->height() + 5);
    RichSalidas->clear();

    // 3. Without the file the page stays empty.
    const QString ruta = CarpetaDatos + SubcarpetaIdioma + QStringLiteral("master.txt");
    QByteArray contenido;
    QStringList lineas;
    if (LeerFichero(ruta, contenido)) {
        QString texto = QString::fromStdString(AnsiAUtf8(std::string_view(contenido.constData(), static_cast<std::size_t>(contenido.size()))));
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lineas = texto.split(QLatin1Char('\n'));
        if (!lineas.isEmpty() && lineas.last().isEmpty())
            lineas.removeLast();
    } else {
        Avisos::Mensaje(TextoFaltanFicheros(ruta));
    }
    QFont f = RichSalidas->font();
    f.setPixelSize(PixelesDePuntos(10));
    f.setBold(false);
    QTextCharFormat formato;
    formato.setFont(f);
    formato.setForeground(QColor(Qt::black));
    QTextCursor c(RichSalidas->document());
    c.movePosition(QTextCursor::Start);
    for (int i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            c.insertBlock(QTextBlockFormat(), formato);
        c.insertText(lineas[i], formato);
    }
    QTextCursor inicio(RichSalidas->document());
    inicio.movePosition(QTextCursor::Start);
    RichSalidas->setTextCursor(inicio);

    // 4.
    if (ModoImpresion) {
        NumNegritas = 0;
        (*ImpLineas)[0] = Texto[551];
        const int n = std::min(static_cast<int>(lineas.size()), MaxLineasImpresion);
        for (int i = 1; i <= n; ++i) {
            (*ImpLineas)[i] = lineas[i - 1];
            if (lineas[i - 1].startsWith(QLatin1Char('-')))
                AnotarNegrita(i);
        }
        NumImpLineas = n;
        if (Impresora::Dialogo(this))
            ImprimirTexto(*ImpLineas, n, true, 10);
        ModoImpresion = false;
    }
}

void TForm1::LabelMaster2MouseUp()
{
    AbrirPagina(DireccionConRuta(QStringLiteral("RegistroTitulos"), QStringLiteral("/ListadoTitulos/")), Texto[173]);
}

// ---- New-degrees explainer ---------------------------------------------------------------------------

void TForm1::botinfo1Click()
{
    // The whole 1024 x 768 client area, also on a low screen where the window scrolls over it.
    PanelGradosT->setGeometry(0, 0, Panelinicio->width(), Panelinicio->height());
    MostrarVista(Vista::Explicacion);
    PanelGradosT->raise();
    ImageGrados->setGeometry(0, 0, PanelGradosT->width(), PanelGradosT->height());
    // On a window that scrolls, the diagram, its phrase and its two buttons stand closer, so that the
    // whole explainer shows at once from the window's top.
    const bool bajo = VentanaDesplazable(this);
    PanelGrado->move(PanelGrado->x(), bajo ? 8 : 60);
    LabelGTexto->move(LabelGTexto->x(), bajo ? 486 : 545);
    BotAvanza->move(bajo ? 690 : 770, bajo ? 508 : 640);
    BotAcabarG->move(bajo ? 822 : 62, bajo ? 508 : 640);
    VentanaAlPrincipio(this);
    QImage fondo(ImageGrados->size(), QImage::Format_RGB32);
    {
        QPainter p(&fondo);
        Degradado(p, fondo.rect(), ColorDesdeBGR(0x00FFFFFF), ColoresTema.ColorVerdeOscuro);
    }
    ImageGrados->PonerImagen(fondo);
    FuentesDiagrama(PanelGradosT);
    BotAvanza->setEnabled(true);

    BotAcabarG->setText(Texto[222]);
    LabelG6->setText(Texto[466]);
    LabelG4->setText(Texto[552]);
    LabelG9->setText(Texto[485]);
    LabelG5->setText(Texto[550]);
    LabelG7->setText(Texto[666] + QStringLiteral(" ") + Texto[665]);
    LabelG10->setText(Texto[550]);
    LabelG1->setText(Texto[522]);
    LabelG2->setText(Texto[670] + QStringLiteral(" ") + Texto[664]);
    LabelG3->setText(Texto[667] + QStringLiteral(" ") + Texto[665]);
    LabelG8->setText(Texto[551]);
    LabelG11->setText(Texto[668] + QStringLiteral(" ") + Texto[664]);
    LabelG12->setText(Texto[669] + QStringLiteral(" ") + Texto[665]);
    LabelG0->setText(Texto[502]);
    LabelGT->setText(Texto[671]);
    // The longer degrees (the phrase of step 8): five or six years, 300 or 360 credits.
    LabelGLargos->setText(QStringLiteral("5-6 ") + Texto[664] + QStringLiteral(", 300-360 ") + Texto[665]);
    LabelGDoctorado->setText(Texto[733]);
    PasoGrado = 0;
    LabelGTexto->setText(Texto[539]);
    Timergrado->start();
}

void TForm1::TimergradoTimer()
{
    auto cerrar = [](QFrame *panel) { panel->resize(0, panel->height()); };
    switch (PasoGrado) {
    case 0:
        EscribirFrase(Texto[539], PanelMueve1, false);
        break;
    case 1:
        EscribirFrase(Texto[540], PanelMueve1, false);
        break;
    case 2:
        EscribirFrase(Texto[541] + QStringLiteral(" ") + Texto[542], PanelMueve1, false);
        break;
    case 3:
        EscribirFrase(Texto[543], PanelMueve1, true);
        break;
    case 4:
        cerrar(PanelMueve1);
        cerrar(panelmueve2);
        EscribirFrase(Texto[544], Panelmueve3, true);
        break;
    case 5:
        cerrar(Panelmueve3);
        EscribirFrase(Texto[545], Panelmueve4, true);
        break;
    case 6:
        cerrar(Panelmueve4);
        EscribirFrase(Texto[546], Panelmueve5, true);
        break;
    case 7:
        cerrar(Panelmueve5);
        EscribirFrase(Texto[547], Panelmueve6, true);
        break;
    case 8:
        cerrar(Panelmueve6);
        EscribirFrase(Texto[548] + QStringLiteral(" ") + Texto[549], Panelmueve7, true);
        break;
    case 9:
        // The last step has no phrase: the diagram is whole and the timer rests.
        cerrar(Panelmueve7);
        BotAvanza->setEnabled(false);
        Timergrado->stop();
        break;
    default:
        break;
    }
}

void TForm1::EscribirFrase(const QString &texto, QFrame *panel, bool deslizar)
{
    if (!deslizar || panel->width() == 0) {
        Timergrado->stop();
        LabelGTexto->setText(texto);
        LabelGTexto->resize(0, LabelGTexto->height());
        Timerfrase->start();
    }
    const int d = PasoGrado == 7 ? 3 : 1;
    panel->setGeometry(panel->x() + d, panel->y(), std::max(0, panel->width() - d), panel->height());
}

void TForm1::TimerfraseTimer()
{
    LabelGTexto->resize(LabelGTexto->width() + 2, LabelGTexto->height());
    if (LabelGTexto->width() > AnchoFraseMaximo)
        Timerfrase->stop();
}

// A slide runs to its end (each tick moves its panel; the last one starts the phrase), then the
// phrase shows whole.
void TForm1::AcabarPasoGrado() { PasoGradoAnimado->Completar(); }

void TForm1::BotAvanzaClick()
{
    // A hurried click first completes the step under way, so that no phrase is skipped or left
    // half typed, and then goes on.
    AcabarPasoGrado();
    if (!BotAvanza->isEnabled() || PasoGrado >= 9)
        return;
    Timergrado->start();
    PasoGrado += 1;
}

void TForm1::BotAcabarGClick()
{
    MostrarVista(Vista::Menu);
    BotAvanza->setEnabled(true);
    // Back in the degrees window, at its top.
    VentanaAlPrincipio(this);
}
