// The LOMCE window on the shipped reference texts of the four languages: every step, explanation,
// caption and calendar cell that the window relies on finds its lines.
#include "ventana_lomce_prueba.h"

#include "lectores.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace lomce_prueba;

namespace {

// Parameter is the name of one language folder, so each TEST_P below runs once for each folder
// that the instantiation at the end lists.
class LomceDatosEnviados : public ::testing::TestWithParam<const char *> {};

TEST_P(LomceDatosEnviados, TodoLoQueLaVentanaLeeTieneSusLineas)
{
    PrepararEntornoLomce({}, {});
    // The folder path ends with a slash so file names can be appended directly, e.g. "cas" gives
    // CarpetaDatosFuente() + "/cas/".
    const QString carpeta = CarpetaDatosFuente() + QLatin1Char('/') + QLatin1String(GetParam()) + QLatin1Char('/');
    CargarTexto100(carpeta + QStringLiteral("informa_l"), TextosInforma, NumTextosInforma, AnchoLista);
    CargarTexto100(carpeta + QStringLiteral("materias_l"), TextosMaterias, NumTextosMaterias, AnchoLista);
    // Stops the test before the window is built if loading either text file set the error flag.
    ASSERT_FALSE(ErrorDatos);
    std::unique_ptr<TFlomce> f;
    CrearVentanaLomce(f);

    // Hints are indexed from 1, so the loop covers TextosBoton[1] to TextosBoton[40].
    for (int i = 1; i <= 40; ++i)
        EXPECT_FALSE(TextosBoton[i].isEmpty()) << "hint " << i;
    EXPECT_FALSE(TextoContinuar.isEmpty());
    EXPECT_FALSE(TituloMaterias.isEmpty());
    for (QWidget *w : std::initializer_list<QWidget *>{f->LabelLOMCE, f->LabelFle, f->Label30, f->LabelBach2, f->LabelEva1,
                                                       f->LabelEnsAca, f->LabelEnsApli, f->LabelMej1, f->LabelMej2,
                                                       f->LabelFPB1})
        EXPECT_FALSE(qobject_cast<QLabel *>(w)->text().isEmpty()) << w->objectName().toStdString();
    EXPECT_FALSE(f->BitImplanta->text().isEmpty());

    // Each step has its own texts besides the empty and continue rows.
    for (int paso = 0; paso <= 9; ++paso) {
        // PasoActual is set before MostrarPasoLomce is called with 50 + paso. Step 9 only needs
        // two rows and every other step needs three. It is put back to 0 after the loop.
        PasoActual = paso;
        f->MostrarPasoLomce(50 + paso);
        EXPECT_GE(f->ListExplica->count(), paso == 9 ? 2 : 3) << "step " << paso;
    }
    PasoActual = 0;

    // Every explanation has lines of its own (below the subjects' title for the subjects).
    for (const BotonLomce &b : BotonesLomce) {
        // The pointer to member picks each entry's button on the window and passes it to the
        // shared click handler as the sender.
        f->BitFleESO1Click(f.get()->*b.miembro);
        const QStringList filas = Filas(f->ListBit);
        EXPECT_GE(filas.size(), b.fuente == FuenteExplicacion::Materias ? 2 : 1) << b.nombre;
        // An entry with a second code must show a blank row somewhere in its lines.
        if (b.codigo2 > 0) {
            EXPECT_TRUE(filas.contains(QString())) << b.nombre << ": the row between the two codes";
        }
        // Each row must fit within AnchoLista, the same width passed when the texts were loaded.
        for (const QString &fila : filas)
            EXPECT_LE(fila.size(), AnchoLista) << b.nombre;
    }

    // The calendar fills its 13 rows.
    f->BitImplantaClick();
    // A missing item counts as a failure, as does a cell whose text is only whitespace.
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 2; ++c) {
            const QTableWidgetItem *i = f->grid->item(r, c);
            EXPECT_TRUE(i && !i->text().trimmed().isEmpty()) << GetParam() << " cell " << r << "," << c;
        }
    DestruirVentanaLomce(f);
}

// The whole diagram in each language: no red line runs through a caption's text.
TEST_P(LomceDatosEnviados, NingunaLineaCruzaUnRotulo)
{
    PrepararEntornoLomce({}, {});
    const QString carpeta = CarpetaDatosFuente() + QLatin1Char('/') + QLatin1String(GetParam()) + QLatin1Char('/');
    CargarTexto100(carpeta + QStringLiteral("informa_l"), TextosInforma, NumTextosInforma, AnchoLista);
    TextosInterfaz.crear();
    // CargarTextos must report more than zero texts loaded.
    ASSERT_GT(CargarTextos(carpeta + QStringLiteral("textos"), *TextosInterfaz), 0);
    AsignarTextos();
    ASSERT_FALSE(ErrorDatos);
    std::unique_ptr<TFlomce> f;
    CrearVentanaLomce(f);
    f->BotCerrarClick();  // every element of the diagram
    int rotulos = 0;
    for (QLabel *l : f->Paneliti->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (l->isHidden() || l->text().isEmpty())
            continue;
        ++rotulos;
        // Measures the caption's text and places that size inside the label's contents rect by its
        // alignment and layout direction. It then shifts the result by the label's position, so it
        // uses Paneliti's coordinates.
        const QSize tam = QFontMetrics(l->font()).size(0, l->text());
        const QRect texto = QStyle::alignedRect(l->layoutDirection(), l->alignment(), tam, l->contentsRect())
                                .translated(l->pos());
        // Shapes are indexed 1 to 8, and a hidden shape never counts as crossing.
        for (int i = 1; i <= 8; ++i)
            EXPECT_FALSE(!f->Shape[i]->isHidden() && f->Shape[i]->geometry().intersects(texto))
                << GetParam() << ": line " << i << " crosses \"" << l->text().toStdString() << "\"";
    }
    // Only visible labels with text are counted, and exactly 29 are required.
    EXPECT_EQ(rotulos, 29) << "every caption of the diagram";
    DestruirVentanaLomce(f);
    // The interface texts are released only after the window has been destroyed.
    TextosInterfaz.liberar();
}

INSTANTIATE_TEST_SUITE_P(CuatroIdiomas, LomceDatosEnviados, ::testing::Values("cas", "catVal", "galego", "euskera"));

} // namespace
