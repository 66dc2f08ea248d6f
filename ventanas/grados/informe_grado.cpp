// The report of the detail panel's print button: for a degree, its universities with their cut-off
// marks, its requirements and advice and its profile; in the artistic-education views, the text of
// the art shown with the places where it is taught.
#include "grados/artes.h"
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

} // namespace

void TForm1::BotImprimirNClick()
{
    DejarSinNotas();
    if (EnArtes())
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
    AnadirLinea(i, QString(13, QLatin1Char(' ')) + Texto[278]);
    for (QTextBlock b = RichSalidas->document()->begin(); b.isValid(); b = b.next())
        AnadirLinea(i, b.text());
    NumImpLineas = i;
    ModoImpresion = false;

    // 6.
    if (Impresora::Dialogo(this))
        ImprimirTresColumnas(*ImpLineas, i, false);
}

void TForm1::InformeArtes()
{
    // 1. The art shown; its file is the one the arts view loaded into Listado.
    const bool plasticas = EnPlasticas();
    const bool dramatico = vistas.Es(Vista::Dramatico);
    const bool musica = vistas.Es(Vista::Musica);
    const int titulo = plasticas ? 529 : musica ? 530 : vistas.Es(Vista::Danza) ? 531 : dramatico ? 532 : 0;
    if (titulo == 0)
        return;

    ModoImpresion = true;
    (*ImpLineas)[0] = Texto[titulo];
    (*ImpLineas)[1] = QString();
    int i = 1;
    const int n = std::min(NumLineasArtes(), TablaLineas::ultimo);

    // 2. The text of the art; for plastic arts and drama, the places of the arts views in print mode.
    bool segundaParte = false;
    for (int l = 1; l <= n; ++l) {
        const QString linea = (*Listado)[l].q();
        const bool f1 = linea.startsWith(QStringLiteral("f1"));
        const bool f2 = linea.startsWith(QStringLiteral("f2"));
        if (plasticas) {
            if (f1) {
                NumImpLineas = i;
                mapaClick();
                i = NumImpLineas;
                break;
            }
        } else if (dramatico) {
            if (f1)
                continue;
            if (f2) {
                NumImpLineas = i;
                BotArtesLugClick();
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
            if (musica && segundaParte) {
                AnadirLinea(i, QuitarBlancosDerecha(linea.mid(2, AnchoLista)));
                continue;
            }
        }
        AnadirLinea(i, QuitarBlancosDerecha(linea));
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
