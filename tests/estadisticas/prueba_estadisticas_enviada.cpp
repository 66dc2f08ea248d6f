// The charts window on the shipped data folder in the four languages: the rules of "fp",
// "familias" and "fami_estad.txt" it relies on, and every chart opened for every title and family,
// drawn inside its paint box with the family icons beside the names, grown to its end without a message.
#include "avisos.h"
#include "datos.h"
#include "lecturas_prueba.h"
#include "enteros.h"
#include "fichero.h"
#include "fp/estadisticas.h"
#include "fp/form8.h"
#include "fp/motor_fp.h"
#include "grados/datos_grados.h"
#include "imagen.h"
#include "principal/arranque.h"
#include "principal/tform0.h"
#include "soporte.h"
#include "texto.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QList<QByteArray> LineasCrudas(const QString &ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    QList<QByteArray> l = f.readAll().split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    for (QByteArray &x : l)
        if (x.endsWith('\r'))
            x.chop(1);
    return l;
}

// Whether some pixel of the rectangle differs from the colour.
bool Tinta(const QImage &img, const QRect &r, const QColor &fondo)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.valid(x, y) && img.pixelColor(x, y) != fondo)
                return true;
    return false;
}

// The leftmost column with ink in the row band.
int PrimeraTinta(const QImage &img, int y0, int y1, const QColor &fondo)
{
    for (int x = 0; x < img.width(); ++x)
        for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y)
            if (img.pixelColor(x, y) != fondo)
                return x;
    return -1;
}

void Animar(void (TEstadisticas::*tic)(), QTimer *t)
{
    for (int n = 0; n < 100 && t->isActive(); ++n)
        (Estadisticas->*tic)();
    EXPECT_FALSE(t->isActive());
}

TEST(EstadisticasEnviadas, CuatroIdiomas)
{
    AvisosGrabados avisos;
    CarpetaTemporal dir;
    const QString prog = dir.ruta(QStringLiteral("prog"));
    ASSERT_TRUE(CopiarCarpetaEnviada(prog));
    for (int idioma = 0; idioma < 4; ++idioma) {
        SCOPED_TRACE(idioma);
        ASSERT_TRUE(EscribirIdiomaCentro(prog, idioma));
        ASSERT_TRUE(IniciarVentanas(prog, false));
        ASSERT_NE(Estadisticas, nullptr);
        ASSERT_NE(form0, nullptr);
        ASSERT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();

        // "fp": its "-!" header comes last and no empty line comes before it.
        const QList<QByteArray> fp = LineasCrudas(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("fp"));
        int fin = -1, cabeceras = 0;
        for (int i = 0; i < fp.size(); ++i) {
            const QByteArray l = fp[i].trimmed();
            EXPECT_FALSE(l.isEmpty() && fin < 0) << "empty line " << i + 1;
            if (l.startsWith("-!")) {
                EXPECT_EQ(fin, -1) << "one -! header";
                fin = i;
            } else if (l.startsWith('-')) {
                EXPECT_EQ(fin, -1) << "a header after -!";
                ++cabeceras;
            }
        }
        ASSERT_GT(fin, 0);
        EXPECT_EQ(NumListaEstadFP, fin);
        EXPECT_EQ(FamiliaDeLineaEstad[NumListaEstadFP], cabeceras);
        EXPECT_EQ(NumTitulosGS >= NumListaEstadFP, true);
        for (int i = 1; i <= NumListaEstadFP; ++i)
            EXPECT_EQ(ListaEstadFP[i].startsWith('-'), (*TitulosGS)[i].vista().substr(0, 1) == "-") << i;

        // "familias": the 26 families first, then an empty line.
        EXPECT_EQ(NumLineasFamiliasEstad, 26);
        // "fami_estad.txt": 26 lines of two five-character decimal fields, none above 23.1.
        const QList<QByteArray> estad = LineasCrudas(CarpetaDatos + QStringLiteral("fami_estad.txt"));
        ASSERT_EQ(estad.size(), 26);
        EXPECT_EQ(NumLineasFamiEstad, 26);
        for (int l = 0; l < 26; ++l)
            for (int c : {0, 5}) {
                double v = -1;
                const QString campo = QString::fromLatin1(estad[l].mid(c, 5)).remove(QLatin1Char(' '));
                EXPECT_TRUE(LeerPorcentajeEstad(campo, v)) << l + 1;
                EXPECT_GE(v, 0) << l + 1;
                EXPECT_LE(v, 23.1) << l + 1;
            }

        const QColor fondo = ColoresTema.ColorResalte;
        Estadisticas->show();
        // Every title: the selected row is in view, the names and header icons inside the paint box.
        for (int t = 1; t <= NumListaEstadFP; ++t) {
            if (ListaEstadFP[t].startsWith('-'))
                continue;
            TituloSelGS = t;
            Estadisticas->labelEstad1Click();
            ASSERT_EQ(TituloSelGS, t);
            ASSERT_GE(BarraSelEstad, 1) << t;
            ASSERT_LE(BarraSelEstad, 15) << t;
            const int p = Estadisticas->ScrollBar1->value();
            EXPECT_EQ(p + BarraSelEstad - 1, t);
            const QImage &img = Estadisticas->chart1->ImagenActual();
            for (int k = 1; k <= 15; ++k) {
                const int i = p + k - 1;
                const int w = Estadisticas->chart1->Canvas().AnchoTexto(ListaEstadFP[i]);
                const bool cabecera = ListaEstadFP[i].startsWith('-');
                EXPECT_GE(450 - w - (cabecera ? 33 : 0), 0) << "row " << i << " fits";
                if (cabecera) {
                    EXPECT_TRUE(Tinta(img, QRect(450 - w - 33, 30 * k - 10, 30, 30), fondo)) << "icon of " << i;
                }
            }
            Animar(&TEstadisticas::Timer1Timer, Estadisticas->Timer1);
        }
        // Every family in both family charts: icons beside every name, boxes inside the paint box.
        for (int fam = 1; fam <= 26; ++fam) {
            FamiliaEstad = fam;
            Estadisticas->labelEstad3Click();
            const QImage &img1 = Estadisticas->chart1->ImagenActual();
            EXPECT_EQ(Estadisticas->ScrollBar1->value() + BarraSelEstad - 1, fam);
            EXPECT_LT(BarraAnimada.fin + 65, img1.width());
            for (int k = 1; k <= 15; ++k) {
                const int w = Estadisticas->chart1->Canvas().AnchoTexto(NombresGrafico[Estadisticas->ScrollBar1->value() + k - 1]);
                EXPECT_GE(350 - w - 33, 0);
                EXPECT_TRUE(Tinta(img1, QRect(350 - w - 33, 30 * k - 10, 30, 30), fondo)) << "icon row " << k;
            }
            Animar(&TEstadisticas::Timer1Timer, Estadisticas->Timer1);

            Estadisticas->labelEstad4Click();
            const QImage &img2 = Estadisticas->Chart2->ImagenActual();
            EXPECT_EQ(Estadisticas->ScrollBar2->value() + BarraSelEstad - 1, fam);
            EXPECT_LE(BarraSelEstad, 10) << "the selected family is inside the paint box";
            for (int k = 1; k <= 10; ++k) {
                const int i = Estadisticas->ScrollBar2->value() + k - 1;
                const int w = Estadisticas->Chart2->Canvas().AnchoTexto(NombresGrafico[i]);
                EXPECT_GE(PrimeraTinta(img2, 50 * k - 30, 50 * k + 10, fondo), 0);
                EXPECT_GE(400 - w - 33, 0) << i;
                EXPECT_TRUE(Tinta(img2, QRect(400 - w - 33, 50 * k - 30, 30, 30), fondo)) << "icon row " << k;
                EXPECT_LE(400 + std::lround(std::max(PorcentajeEstudios[i], PorcentajeTrabajo[i]) * 10) + 11 + 65,
                          Estadisticas->Chart2->width())
                    << "the boxes of family " << i << " inside the paint box";
            }
            Animar(&TEstadisticas::Timer2Timer, Estadisticas->Timer2);
        }
        Estadisticas->ButtonRetroEstaClick();
        EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        // The windows of each language are freed before the next start makes them again.
        TerminarVentanas();
    }
}

} // namespace

namespace {

// The grado superior window's three statistics buttons open their charts above it; back returns.
TEST(EstadisticasDesdeForm8, TresBotonesYVuelta)
{
    AvisosGrabados avisos;
    ASSERT_TRUE(IniciarVentanas(CarpetaBuild(), false));
    ASSERT_NE(Form8, nullptr);
    ASSERT_NE(Estadisticas, nullptr);
    // A title whose family column names a family other than the default 5.
    int t = 0;
    for (int i = 1; i <= NumListaEstadFP && !t; ++i)
        if (!ListaEstadFP[i].startsWith('-') && FamiliaEstadDeTitulo(i) != 5 && FamiliaEstadDeTitulo(i) > 1)
            t = i;
    ASSERT_GT(t, 0);
    const int familia = FamiliaEstadDeTitulo(t);
    Form8->show();
    Form8->MenuFPTitEstClick();
    struct Caso {
        QPushButton *boton;
        bool familias, comparativa;
        int fila;
        QTimer *timer;
        QWidget *panel;
    } casos[] = {{Form8->ButtonEstad1, false, false, t, Estadisticas->Timer1, Estadisticas->PanelEst1},
                 {Form8->ButtonEstad2, true, false, familia, Estadisticas->Timer1, Estadisticas->PanelEst1},
                 {Form8->ButtonEstad3, false, true, familia, Estadisticas->Timer2, Estadisticas->PanelEst2}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.boton->text().toStdString());
        TituloSelGS = t;
        FamiliaEstad = 0;
        c.boton->click();
        EXPECT_TRUE(Estadisticas->isVisible());
        EXPECT_TRUE(Form8->isVisible()) << "the grado superior window stays beneath";
        // The button shows its question on as many lines as it needs; the chart heads it on one.
        EXPECT_EQ(Estadisticas->LabelEst1->text(), c.boton->text().replace(QLatin1Char('\n'), QLatin1Char(' ')))
            << "the chart of the question";
        EXPECT_EQ(ModoFamiliasEstad, c.familias);
        EXPECT_EQ(ModoComparativa, c.comparativa);
        EXPECT_EQ(FilaSelEstad, c.fila);
        EXPECT_FALSE(c.panel->isHidden());
        EXPECT_TRUE(c.timer->isActive());
        // Some ticks, then back.
        for (int k = 0; k < 3; ++k)
            (c.comparativa ? Estadisticas->Timer2Timer() : Estadisticas->Timer1Timer());
        Estadisticas->ButtonRetroEsta->click();
        EXPECT_FALSE(Estadisticas->isVisible());
        EXPECT_TRUE(Form8->isVisible());
        EXPECT_FALSE(Estadisticas->Timer1->isActive() || Estadisticas->Timer2->isActive());
    }
    // The close box leaves a growing chart as the back button does.
    Form8->ButtonEstad3->click();
    ASSERT_TRUE(Estadisticas->Timer2->isActive());
    EXPECT_TRUE(Estadisticas->close());
    EXPECT_FALSE(Estadisticas->isVisible());
    EXPECT_TRUE(Form8->isVisible());
    EXPECT_FALSE(Estadisticas->Timer1->isActive() || Estadisticas->Timer2->isActive());
    // A title past the statistics list (the sports titles after "-!"): the titles chart names the
    // student's title and says it is not in the chart, with no bar picked out; the family charts
    // pick out the family of its header (sports: "Actividades Fisicas y Deportivas"); back in the
    // grado superior window the title, its heading and its sections are still the student's.
    int deporte = 0;
    for (int i = NumListaEstadFP + 1; i <= NumTitulosGS && !deporte; ++i)
        if ((*TitulosGS)[i].vista().substr(0, 1) != "-")
            deporte = i;
    ASSERT_GT(deporte, 0);
    TituloSelGS = 2;
    Form8->MenuFpTit2Click();
    const QStringList requisitosDelDos = Filas(Form8->listSelFP);
    TituloSelGS = deporte;
    const QString cabecera = QuitarBlancosDerecha((*TitulosGS)[deporte].q());
    Form8->PanelCarSel->setText(cabecera);
    Form8->MenuFpTit2Click();
    const QStringList requisitos = Filas(Form8->listSelFP);
    ASSERT_NE(requisitos, requisitosDelDos) << "the fixture tells the two titles apart";
    Form8->MenuFPTitEstClick();
    Form8->ButtonEstad1->click();
    EXPECT_EQ(FilaSelEstad, 0);
    EXPECT_EQ(BarraSelEstad, 0);
    EXPECT_FALSE(Estadisticas->Timer1->isActive()) << "no bar grows";
    EXPECT_EQ(Estadisticas->LabelEst2->text(), Texto[325] + QStringLiteral(": ") + cabecera + QStringLiteral(" (") +
                                                    Texto[225] + QStringLiteral(")"));
    EXPECT_FALSE(Texto[225].isEmpty());
    // The family of the sports header: the first one (whose titles are the sports ones of the list).
    const int familiaDeporte = 1;
    ASSERT_EQ(DatosTitulosGS[deporte][24], familiaDeporte);
    Form8->ButtonEstad2->click();
    EXPECT_EQ(FilaSelEstad, familiaDeporte);
    EXPECT_EQ(Estadisticas->LabelEst2->text(),
              Texto[583] + QStringLiteral(": ") + FamiliasEstad[familiaDeporte].mid(1, AnchoLista));
    Form8->ButtonEstad3->click();
    EXPECT_EQ(FilaSelEstad, familiaDeporte);
    Estadisticas->ButtonRetroEstaClick();
    EXPECT_EQ(TituloSelGS, deporte);
    EXPECT_EQ(Form8->PanelCarSel->text(), cabecera);
    Form8->MenuFpTit2Click();
    EXPECT_EQ(Filas(Form8->listSelFP), requisitos) << "the requirements of the title in the heading";
    Form8->hide();
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
}

} // namespace
