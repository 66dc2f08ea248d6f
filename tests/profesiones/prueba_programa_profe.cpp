// The professions window in the program started on the shipped data folder: the long phrases show
// the main window's list icons, and a phrase after the fifteenth shows none.
#include "entorno_profe.h"

#include "imagen.h"
#include "principal/arranque.h"
#include "principal/tform0.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

struct ProgramaProfe : ::testing::Test {
    AvisosGrabados avisos;
    void SetUp() override { ASSERT_TRUE(IniciarVentanas(CarpetaBuild(), false)); }
    void TearDown() override
    {
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
    }
    // Row `fila` of the long-phrase list drawn by its handler on a white strip.
    QImage Dibujo(int fila)
    {
        QImage img(600, 30, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        QStyleOptionViewItem o;
        o.rect = QRect(0, 0, 600, 30);
        profe->ListCuesDrawItem(p, o, profe->ListCues->model()->index(fila, 0));
        return img;
    }
};

} // namespace

TEST_F(ProgramaProfe, IconosDeLasFrasesLargas)
{
    ASSERT_NE(profe, nullptr);
    ASSERT_NE(form0, nullptr);
    ASSERT_EQ(NumFrasesLargas, 15);
    // Two more phrases than the icons cover.
    NumFrasesLargas = 17;
    FrasesLargas[16] = std::string_view("Frase diecis\xC3\xA9is");
    FrasesLargas[17] = std::string_view("Frase diecisiete");
    AbrirVentanaPuerta(7);
    profe->botSiClick();
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        const int icono = IconoFraseLarga(i);
        EXPECT_EQ(profe->ImageIcono->isVisibleTo(profe), icono >= 0);
        const QImage fila = Dibujo(i);
        if (icono >= 0) {
            EXPECT_EQ(profe->ImageIcono->ImagenActual(), form0->ImageListIconos.Imagen(icono));
            // The icon over the row's background at its top-left corner.
            QImage esperado(30, 30, QImage::Format_RGB32);
            esperado.fill(fila.pixelColor(599, 1));
            QPainter p(&esperado);
            p.drawImage(0, 0, form0->ImageListIconos.Imagen(icono));
            p.end();
            EXPECT_EQ(fila.copy(0, 0, 30, 30), esperado);
        } else {
            // Nothing but the row's background in the icon's place.
            const QColor fondo = fila.pixelColor(1, 1);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 28; ++x)
                    ASSERT_EQ(fila.pixelColor(x, y), fondo) << x << "," << y;
        }
        profe->BotNoClick();
    }
    profe->hide();
}
