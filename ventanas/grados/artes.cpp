// The degrees window's artistic education views: the general text, the specialties and the places
// of each of the four branches; the plastic-arts centres by community (map) and by specialty.
#include "grados/artes.h"

#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"

#include "boton_degradado.h"
#include "datos.h"
#include "impresion.h"
#include "lectores.h"
#include "texto.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <optional>

int NumArtesPlas = 0, NumMusica = 0, NumDanza = 0, NumDramatico = 0;
int UltimaEspecialidad = 16;
TablaFija<Corta<60>, 0, 17> LeyendaArtes;

namespace {

constexpr int AnchoFilaArtes = 60;  // bytes of a row of Listado2

QString LineaArtes(int i, int num)
{
    return i >= 1 && i <= num && i <= TablaLineas::ultimo ? (*Listado)[i].q() : QString();
}

// A number written in the text (blanks around it allowed); none for blanks or other text.
std::optional<int> Numero(const QString &texto)
{
    long long v = 0;
    if (texto.trimmed().isEmpty() || !LeerEntero(texto.toStdString(), v))
        return std::nullopt;
    return static_cast<int>(v);
}

// The community of a place line (its first two characters): 1..19, or none.
std::optional<int> ComunidadLinea(const QString &linea)
{
    const std::optional<int> c = Numero(linea.left(2));
    if (!c || !EsComunidad(*c))
        return std::nullopt;
    return c;
}

// A community's name as the lists write it: its "comunida" line from the third character.
QString NombreComunidadArtes(int c) { return (*Comunidades)[c].q().mid(2, AnchoLista); }

// ---- Plastic arts centre lines ----

struct CentroPlasticas {
    int comunidad;
    QString nombre;    // trailing blanks removed
    QString telefono;
    QList<int> codigos;
};

// "  -  Tel. " + the telephone, or nothing when the centre's telephone field is blank: a label with
// nothing after it would only send the reader looking for a number that is not there.
QString ConTelefono(const QString &telefono)
{
    const QString t = telefono.trimmed();
    return t.isEmpty() ? QString() : QStringLiteral("  -  Tel. ") + t;
}

std::optional<CentroPlasticas> LeerCentroPlasticas(const QString &linea)
{
    const std::optional<int> c = ComunidadLinea(linea);
    if (!c)
        return std::nullopt;
    CentroPlasticas centro{*c, QuitarBlancosDerecha(linea.mid(2, 22)), linea.mid(24, 9), {}};
    // Five two-digit groups in characters 35-44; those that do not read as a specialty are ignored.
    for (int g = 0; g < 5; ++g) {
        const std::optional<int> k = Numero(linea.mid(34 + 2 * g, 2));
        if (k && *k >= 0 && *k <= UltimaEspecialidad)
            centro.codigos.append(*k);
    }
    return centro;
}

// LeyendaArtes[k] := line "f1" + 1 + k from its third character, k = 0..ultimo.
void LeerLeyendasPlasticas(int f1, int num, int ultimo)
{
    for (int k = 0; k <= ultimo; ++k)
        LeyendaArtes[k] = LineaArtes(f1 + 1 + k, num).mid(2, AnchoFilaArtes);
}

// The centre pairs of the plastic-arts file: from line "f1" + 18 to the second-to-last line.
template <class F>
void RecorrerCentrosPlasticas(int num, F &&f)
{
    const int f1 = LineaMarcaArtes("f1", num);
    if (f1 == 0)
        return;
    for (int i = f1 + UltimaEspecialidad + 2; i <= num - 1; ++i) {
        const std::optional<CentroPlasticas> centro = LeerCentroPlasticas(LineaArtes(i, num));
        if (centro)
            f(*centro, LineaArtes(i + 1, num));
    }
}

} // namespace

int NumLineasArtes()
{
    if (!Form1)
        return 0;
    if (Form1->EnPlasticas())
        return NumArtesPlas;
    if (Form1->vistas.Es(TForm1::Vista::Musica))
        return NumMusica;
    if (Form1->vistas.Es(TForm1::Vista::Danza))
        return NumDanza;
    if (Form1->vistas.Es(TForm1::Vista::Dramatico))
        return NumDramatico;
    return 0;
}

int LineaMarcaArtes(const char *marca, int num)
{
    const QString m = QString::fromLatin1(marca);
    for (int i = 1; i <= num && i <= TablaLineas::ultimo; ++i)
        if ((*Listado)[i].q().startsWith(m))
            return i;
    return 0;
}

// ---- Rows of the places views ------------------------------------------------------------------

QStringList FilasLugaresMusica(int num)
{
    QStringList filas;
    const int f2 = LineaMarcaArtes("f2", num);
    if (f2 == 0)
        return filas;
    for (int i = f2 + 1; i <= num; ++i) {
        const QString linea = LineaArtes(i, num);
        const std::optional<int> c = ComunidadLinea(linea);
        if (!c)
            continue;
        filas << QStringLiteral("- ") + NombreComunidadArtes(*c);
        // The web address begins at character 4 or later; the description runs up to it.
        const int web = linea.indexOf(QStringLiteral("http"), 3);
        if (web > 0) {
            filas << QStringLiteral("  ") + linea.mid(2, web - 2);
            filas << linea.mid(web, AnchoLista);
        }
    }
    return filas;
}

QStringList FilasLugaresDanza(int num)
{
    QStringList filas;
    const int f2 = LineaMarcaArtes("f2", num);
    if (f2 == 0)
        return filas;
    for (int i = f2 + 1; i <= num; ++i)
        filas << LineaArtes(i, num);
    return filas;
}

QStringList FilasLugaresDramatico(int num)
{
    QStringList filas;
    const int f2 = LineaMarcaArtes("f2", num);
    if (f2 == 0)
        return filas;
    // The line after "f2" is a heading of the file; the next eight are the legend.
    for (int k = 0; k <= 7; ++k)
        LeyendaArtes[k] = LineaArtes(f2 + 2 + k, num).mid(1, AnchoFilaArtes);
    for (int i = f2 + 8; i <= num; ++i) {
        const QString linea = LineaArtes(i, num);
        if (linea.startsWith(QLatin1Char('-'))) {
            filas << linea.left(25) + LeyendaArtes[0].q();
            // Up to seven one-digit codes from character 41; the first non-digit ends them.
            const QString codigos = linea.mid(40, 7);
            for (const QChar ch : codigos) {
                if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                    break;
                const int k = ch.unicode() - '0';
                if (k >= 1 && k <= 7)
                    filas << QStringLiteral("   ") + LeyendaArtes[k].q();
            }
            // A blank telephone field gives no "Tel." row.
            const QString telefono = linea.mid(25, 9).trimmed();
            if (!telefono.isEmpty())
                filas << QStringLiteral("Tel. ") + telefono;
        } else if (linea.startsWith(QStringLiteral("http"))) {
            filas << linea << QString();
        }
    }
    return filas;
}

QStringList FilasCentrosPlasticas(int comunidad, int num)
{
    QStringList filas;
    const int f1 = LineaMarcaArtes("f1", num);
    if (f1 == 0)
        return filas;
    LeerLeyendasPlasticas(f1, num, 17);
    RecorrerCentrosPlasticas(num, [&](const CentroPlasticas &c, const QString &direccion) {
        if (c.comunidad != comunidad)
            return;
        filas << QStringLiteral("-  ") + c.nombre + ConTelefono(c.telefono);
        for (int k : c.codigos)
            filas << LeyendaArtes[k].q();
        filas << QStringLiteral("     ") + direccion << QString();
    });
    return filas;
}

QStringList FilasCentrosPlasticasImpresion(int num)
{
    QStringList filas;
    const int f1 = LineaMarcaArtes("f1", num);
    if (f1 == 0)
        return filas;
    LeerLeyendasPlasticas(f1, num, 17);
    int anterior = 0;
    RecorrerCentrosPlasticas(num, [&](const CentroPlasticas &c, const QString &direccion) {
        if (c.comunidad != anterior)
            filas << QStringLiteral("- ") + NombreComunidadArtes(c.comunidad);
        anterior = c.comunidad;
        filas << QStringLiteral("  ") + c.nombre + ConTelefono(c.telefono);
        for (int k : c.codigos)
            filas << LeyendaArtes[k].q();
        filas << QStringLiteral("     ") + direccion;
    });
    return filas;
}

QStringList FilasEspecialidadPlasticas(int codigo, int num)
{
    QStringList filas;
    int anterior = 0;
    RecorrerCentrosPlasticas(num, [&](const CentroPlasticas &c, const QString &direccion) {
        // A centre that gives the specialty twice is listed twice.
        for (int k : c.codigos) {
            if (k != codigo)
                continue;
            if (c.comunidad != anterior)
                filas << QStringLiteral("- ") + NombreComunidadArtes(c.comunidad);
            anterior = c.comunidad;
            filas << QStringLiteral("   ") + c.nombre + ConTelefono(c.telefono);
            filas << QStringLiteral("     ") + direccion << QString();
        }
    });
    return filas;
}

// ---- The window's handlers -------------------------------------------------------------------------

void TForm1::ConectarArtes()
{
    connect(BotArtesPlas, &QAbstractButton::clicked, this, &TForm1::BotArtesPlasClick);
    connect(BotMusica, &QAbstractButton::clicked, this, &TForm1::BotMusicaClick);
    connect(BotDanza, &QAbstractButton::clicked, this, &TForm1::BotDanzaClick);
    connect(BotDramatico, &QAbstractButton::clicked, this, &TForm1::BotDramaticoClick);
    connect(BotArtesTit, &QAbstractButton::clicked, this, &TForm1::BotArtesTitClick);
    connect(BotArtesEsp, &QAbstractButton::clicked, this, &TForm1::BotArtesEspClick);
    connect(BotArtesLug, &QAbstractButton::clicked, this, &TForm1::BotArtesLugClick);
}

void TForm1::AbrirArte(Vista vista, const char *fichero, int &num, int titulo)
{
    // 1-2.
    MostrarVista(vista);
    detalle.Mostrar(Detalle::Artes);
    PanelSelTit->setText(QString());
    PanelCarSel->setText(Texto[titulo]);
    // 3. A file that cannot be read leaves the branch empty, not with the previous branch's lines.
    num = 0;
    CargarLista(CarpetaDatos + SubcarpetaIdioma + QString::fromLatin1(fichero), *Listado, num, AnchoListaLarga);
    // 4.
    MostrarPresentacionArte();
}

// The lines before the first "f1" (the whole file when it has none).
void TForm1::MostrarPresentacionArte()
{
    const int num = NumLineasArtes();
    const int f1 = LineaMarcaArtes("f1", num);
    const int ultima = f1 > 0 ? f1 - 1 : num;
    ListSel->clear();
    for (int i = 1; i <= ultima; ++i)
        ListSel->addItem((*Listado)[i].q());
    ListSel->scrollToTop();
}

void TForm1::BotArtesPlasClick()
{
    ModoFPSuperior = false;
    UltimaEspecialidad = 16;
    AbrirArte(Vista::Plasticas, "artesplas", NumArtesPlas, 529);
}

void TForm1::BotMusicaClick() { AbrirArte(Vista::Musica, "musica", NumMusica, 530); }

void TForm1::BotDanzaClick() { AbrirArte(Vista::Danza, "danza", NumDanza, 531); }

void TForm1::BotDramaticoClick() { AbrirArte(Vista::Dramatico, "dramatico", NumDramatico, 532); }

void TForm1::BotArtesTitClick()
{
    // The plastic arts' presentation leaves their map and specialty list.
    if (EnPlasticas())
        vistas.Mostrar(Vista::Plasticas);
    ListSel->setCursor(Qt::ForbiddenCursor);
    MostrarPresentacionArte();
}

void TForm1::BotArtesEspClick()
{
    ListSel->setCursor(Qt::ForbiddenCursor);
    const int num = NumLineasArtes();
    const int f1 = LineaMarcaArtes("f1", num);
    if (EnPlasticas()) {
        vistas.Mostrar(Vista::PlasticasEspecialidades);
        ListComunidad->clear();
        if (f1 == 0)
            return;
        LeerLeyendasPlasticas(f1, num, UltimaEspecialidad);
        for (int k = 0; k <= UltimaEspecialidad; ++k)
            ListComunidad->addItem(LeyendaArtes[k].q());
        return;
    }
    // The specialties text: from "f1" to "f2" (to the end of the file when "f2" is missing).
    ListSel->clear();
    if (f1 > 0) {
        for (int i = f1 + 1; i <= num; ++i) {
            const QString linea = (*Listado)[i].q();
            if (linea.startsWith(QStringLiteral("f2")))
                break;
            ListSel->addItem(linea);
        }
    }
    ListSel->scrollToTop();
}

void TForm1::BotArtesLugClick()
{
    if (EnPlasticas()) {
        // The places view starts empty: a community chosen on the map fills it.
        PanelSelTit->setText(QString());
        ListSel->clear();
        vistas.Mostrar(Vista::PlasticasLugares);
        detalle.Mostrar(Detalle::Artes);
        ListSel->setCursor(Qt::ForbiddenCursor);
        return;
    }
    const int num = NumLineasArtes();
    if (vistas.Es(Vista::Musica))
        MostrarFilasArtes(FilasLugaresMusica(num));
    else if (vistas.Es(Vista::Danza))
        MostrarFilasArtes(FilasLugaresDanza(num));
    else if (vistas.Es(Vista::Dramatico))
        MostrarFilasArtes(FilasLugaresDramatico(num));
}

void TForm1::ListarCentrosPlasticas()
{
    const int num = NumArtesPlas;
    if (ModoImpresion) {
        PanelSelTit->setText(QString());
        MostrarFilasArtes(FilasCentrosPlasticasImpresion(num));
        return;
    }
    PanelSelTit->setText(NombreComunidadMapa(ComunidadSel));
    MostrarFilasArtes(FilasCentrosPlasticas(ComunidadSel, num));
}

void TForm1::ListarEspecialidadPlasticas()
{
    const int fila = ListComunidad->currentRow();
    if (fila < 0)
        return;
    GradoSel = fila;
    PanelSelTit->setText(QuitarBlancosDerecha(ListComunidad->item(fila)->text()));
    const QStringList filas = FilasEspecialidadPlasticas(fila, NumArtesPlas);
    if (filas.isEmpty()) {
        ListSel->clear();
        return;
    }
    // The unrolling starts again; one still under way keeps its target, so a quick second click
    // does not take the half-grown height for the panel's own.
    MostrarFilasArtes(filas);
    DesplegarPanel(PanelSel, 1);
}

// The rows go to Listado2 and then to the report being built (print mode) or to ListSel, which
// takes the hand cursor: its web lines open with a double click.
void TForm1::MostrarFilasArtes(const QStringList &filas)
{
    int n = 0;
    QStringList cortadas;
    for (const QString &f : filas) {
        const QString fila = CortarBytes(f, AnchoFilaArtes);
        cortadas << fila;
        if (n < TablaLineas::ultimo)
            (*Listado2)[++n] = fila;
    }
    if (ModoImpresion) {
        // Rows beyond the capacity of the print buffer are left out.
        for (const QString &fila : cortadas) {
            if (NumImpLineas >= MaxLineasImpresion)
                break;
            (*ImpLineas)[++NumImpLineas] = fila;
        }
        return;
    }
    ListSel->clear();
    ListSel->addItems(cortadas);
    ListSel->scrollToTop();
    ListSel->setCursor(Qt::PointingHandCursor);
}
