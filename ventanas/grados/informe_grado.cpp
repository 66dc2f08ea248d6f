// The report of the detail panel's print button: for a degree, its universities with their cut-off
// marks, its requirements and advice and its profile; in the artistic-education views, the text of
// the art shown with the places where it is taught.
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "grados/vistas_grado.h"

#include "datos.h"
#include "enteros.h"
#include "impresion.h"
#include "impresora.h"
#include "lectores.h"
#include "texto.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

constexpr int BytesTituloSolo = 50;
constexpr int UltimaEspecialidadPlasticas = 16;

// Appends a report line after line `i` while the print buffer has room.
void Anadir(int &i, const QString &linea)
{
    if (i < MaxLineasImpresion)
        (*ImpLineas)[++i] = linea;
}

// Characters a..b (from 1) of a line.
QString Tramo(const QString &l, int a, int b) { return l.mid(a - 1, std::max(0, b - a + 1)); }

bool EsNumero(const QString &t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    return true;
}

QString NombreComunidad(int c)
{
    if (c < 1 || c > 19)
        return {};
    return QuitarBlancosDerecha(Comunidades[c].q().mid(2, 60));
}

// The places of plastic arts for the report: every centre of the file, community by community.
// Centre lines begin with the community number; each is followed by its address line.
void LugaresPlasticas(const TablaLineas &l, int n, int &i)
{
    int f1 = 0;
    for (int k = 1; k <= n && f1 == 0; ++k)
        if (l[k].q().startsWith(QStringLiteral("f1")))
            f1 = k;
    if (f1 == 0)
        return;
    QString leyenda[18];
    for (int k = 0; k <= 17; ++k)
        if (f1 + 1 + k <= n)
            leyenda[k] = l[f1 + 1 + k].q().mid(2);
    int anterior = 0;
    for (int k = f1 + 18; k <= n - 1; ++k) {
        const QString centro = l[k].q();
        const QString numero = Tramo(centro, 1, 2).trimmed();
        if (!EsNumero(numero))
            continue;
        const int c = numero.toInt();
        if (c != anterior)
            Anadir(i, QStringLiteral("- ") + NombreComunidad(c));
        anterior = c;
        Anadir(i, QStringLiteral("  ") + QuitarBlancosDerecha(Tramo(centro, 3, 24)) + QStringLiteral("  -  Tel. ") +
                      Tramo(centro, 25, 33));
        for (int g = 0; g < 5; ++g) {
            const QString codigo = Tramo(centro, 35 + 2 * g, 36 + 2 * g).trimmed();
            if (!EsNumero(codigo))
                continue;
            const int e = codigo.toInt();
            if (e >= 0 && e <= UltimaEspecialidadPlasticas)
                Anadir(i, leyenda[e]);
        }
        Anadir(i, QStringLiteral("     ") + l[k + 1].q());
    }
}

// The places of dramatic art for the report: after "f2" the line "f2" + 1 is skipped, the next
// eight are the legend (a suffix for centre names, then specialties 1..7); from "f2" + 8 on, "-"
// lines are centres and "http" lines their web addresses.
void LugaresDramatico(const TablaLineas &l, int n, int &i)
{
    int f2 = 0;
    for (int k = 1; k <= n && f2 == 0; ++k)
        if (l[k].q().startsWith(QStringLiteral("f2")))
            f2 = k;
    if (f2 == 0)
        return;
    QString leyenda[8];
    for (int k = 0; k <= 7; ++k)
        if (f2 + 2 + k <= n)
            leyenda[k] = l[f2 + 2 + k].q().mid(1);
    for (int k = f2 + 8; k <= n; ++k) {
        const QString linea = l[k].q();
        if (linea.startsWith(QLatin1Char('-'))) {
            Anadir(i, Tramo(linea, 1, 25) + leyenda[0]);
            const QString codigos = Tramo(linea, 41, 47);
            for (QChar c : codigos) {
                if (!c.isDigit())
                    break;
                const int e = c.digitValue();
                if (e >= 1 && e <= 7)
                    Anadir(i, QStringLiteral("   ") + leyenda[e]);
            }
            Anadir(i, QStringLiteral("Tel. ") + Tramo(linea, 26, 34));
        } else if (linea.startsWith(QStringLiteral("http"))) {
            Anadir(i, linea);
            Anadir(i, QString());
        }
    }
}

} // namespace

void TForm1::BotImprimirNClick()
{
    GridNotas->hide();
    if (ModoArtes)
        InformeArtes();
    else
        InformeGrado();
}

void TForm1::InformeGrado()
{
    const int d = GradoSel;
    if (d <= 0 || d > NumGrados)
        return;

    // 1. The title: a long name stands alone.
    NumImpLineas = 0;
    NumNegritas = 0;
    ModoImpresion = true;
    const QString nombre = NombresGrados[d].q().trimmed();
    Listado[0] = nombre.toUtf8().size() >= BytesTituloSolo ? nombre
                                                           : CortarBytes(Texto[522] + QStringLiteral(": ") + nombre, 60);

    // 2-3. The universities and the requirements add their lines to Listado; the profile fills RichSalidas.
    BotUniClick();
    BotReqClick();
    BotSalClick();

    // 4-5.
    int i = std::min(NumImpLineas, static_cast<int>(TablaLineas::ultimo));
    for (int l = 0; l <= i; ++l)
        (*ImpLineas)[l] = Listado[l].q();
    Anadir(i, QString(13, QLatin1Char(' ')) + Texto[278]);
    for (QTextBlock b = RichSalidas->document()->begin(); b.isValid(); b = b.next())
        Anadir(i, b.text());
    NumImpLineas = i;
    ModoImpresion = false;

    // 6.
    if (Impresora::Dialogo(this))
        ImprimirTresColumnas(*ImpLineas, i, false);
}

void TForm1::InformeArtes()
{
    // 1. The art shown and its file.
    struct Arte {
        bool *modo;
        int titulo;
        const char *fichero;
    };
    const Arte artes[] = {{&ModoPlasticas, 529, "artesplas"},
                          {&ModoMusica, 530, "musica"},
                          {&ModoDanza, 531, "danza"},
                          {&ModoDramatico, 532, "dramatico"}};
    const Arte *arte = nullptr;
    for (const Arte &a : artes)
        if (*a.modo) {
            arte = &a;
            break;
        }
    if (!arte)
        return;

    ModoImpresion = true;
    (*ImpLineas)[0] = Texto[arte->titulo];
    (*ImpLineas)[1] = QString();
    int i = 1;
    auto lineas = std::make_unique<TablaLineas>();
    int n = 0;
    CargarLista(CarpetaDatos + SubcarpetaIdioma + QString::fromLatin1(arte->fichero), *lineas, n, AnchoListaLarga);

    // 2. The text of the art, then, for plastic arts and drama, the places.
    bool segundaParte = false;
    for (int l = 1; l <= n; ++l) {
        const QString linea = (*lineas)[l].q();
        const bool f1 = linea.startsWith(QStringLiteral("f1"));
        const bool f2 = linea.startsWith(QStringLiteral("f2"));
        if (ModoPlasticas) {
            if (f1) {
                NumImpLineas = i;
                PanelSelTit->clear();
                LugaresPlasticas(*lineas, n, NumImpLineas);
                i = NumImpLineas;
                break;
            }
        } else if (ModoDramatico) {
            if (f1)
                continue;
            if (f2) {
                NumImpLineas = i;
                LugaresDramatico(*lineas, n, NumImpLineas);
                i = NumImpLineas;
                break;
            }
        } else {
            if (f1)
                continue;
            if (f2) {
                segundaParte = true;
                continue;
            }
            if (ModoMusica && segundaParte) {
                Anadir(i, QuitarBlancosDerecha(linea.mid(2, AnchoLista)));
                continue;
            }
        }
        Anadir(i, QuitarBlancosDerecha(linea));
    }

    // 3. The report's lines take the panel's list.
    ModoImpresion = false;
    ListSel->clear();
    NumNegritas = 0;
    for (int l = 0; l <= i; ++l) {
        const QString linea = (*ImpLineas)[l].q();
        if (linea.startsWith(QLatin1Char('-')))
            AnotarNegrita(l);
        ListSel->addItem(linea);
    }
    ListSel->scrollToTop();
    NumImpLineas = i;

    // 4.
    if (Impresora::Dialogo(this))
        ImprimirTresColumnas(*ImpLineas, i, false);
}
