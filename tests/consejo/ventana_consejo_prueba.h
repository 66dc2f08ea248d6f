#pragma once
// The whole browser started on the small test folder, with the advice window's data replaced by a
// known set: 12 itineraries, 10 qualities, 6 interests, a few degrees and FP titles, and solid
// stand-in pictures for the icons and the walker's frames.
#include "lecturas_prueba.h"
#include "avisos.h"
#include "carpetas.h"
#include "carpeta_prueba.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "comun/form4.h"
#include "datos_cuestionarios.h"
#include "cuestionarios/formcon.h"
#include "datos.h"
#include "dialogo_guardar.h"
#include "enteros.h"
#include "grados/datos_grados.h"
#include "grados/form1.h"
#include "grados/vistas_grado.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "principal/form5.h"
#include "principal/tform0.h"
#include "soporte.h"
#include "texto.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>

// Readable QStrings in failure messages.
void PrintTo(const QString &s, std::ostream *os);

namespace consejo_prueba {

inline QColor ColorIcono(int k) { return QColor(QColor::fromHsv((k * 8) % 360, 255, 255).rgb()); }
inline QColor ColorCuadro(int k) { return QColor(QColor::fromHsv(k * 40, 200, 120).rgb()); }

// Answers the next openings of the shared prompt in order: the name typed (if any) and yes or no.
struct RespuestaForm4 {
    std::optional<QString> nombre;
    bool si = true;
};
inline void ResponderForm4(std::shared_ptr<std::deque<RespuestaForm4>> cola)
{
    if (cola->empty())
        return;
    AlAbrirseModal([cola](QWidget *) {
        const RespuestaForm4 r = cola->front();
        cola->pop_front();
        if (r.nombre)
            Form4->EditNombre->setText(*r.nombre);
        r.si ? Form4->ShadowSiClick() : Form4->ShadowNoClick();
        ResponderForm4(cola);
    });
}
inline void ResponderForm4(std::initializer_list<RespuestaForm4> l)
{
    ResponderForm4(std::make_shared<std::deque<RespuestaForm4>>(l));
}

// The advice test's program-wide state as at the start of the program.
inline void EstadoInicialConsejo()
{
    ModoCualidades = ModoIntereses = CualidadesPreparadas = InteresesPreparadas = false;
    OlvidarResultadosConsejo();
    IndiceFilaConsejo.limpiar();
    LineasDetalleConsejo.clear();
    NombreConsejo.clear();
    GrabandoInforme = ClicCasilla = TeclaLista = false;
    ContAyuda = 0;
    DesdeAsistente = false;
}

// The degrees window lists the degrees of its first branch in its grid, then hides.
inline void GradosDeLaPrimeraRama()
{
    Form1->show();
    Form1->BotMenuGradosClick();
    Form1->Listramas->setCurrentRow(0);
    Form1->ListramasClick();
    Form1->hide();
}

inline QStringList Buffer(int desde, int hasta)
{
    QStringList l;
    for (int i = desde; i <= hasta; ++i)
        l << (*ImpLineas)[i].q();
    return l;
}

class VentanaConsejo : public ::testing::Test {
protected:
    void SetUp() override
    {
        EstadoInicialConsejo();
        const QString prog = dir.ruta(QStringLiteral("prog"));
        EscribirCarpetaPrueba(prog);
        ASSERT_TRUE(IniciarVentanas(prog, false));
        ASSERT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('|').toStdString();
        ASSERT_NE(FormCon, nullptr);
        f = FormCon;
        DatosDePrueba();
        form0->ImageListIconos.Vaciar();
        for (int k = 0; k < 44; ++k) {
            QImage i(30, 30, QImage::Format_ARGB32_Premultiplied);
            i.fill(ColorIcono(k));
            form0->ImageListIconos.Anadir(i);
        }
        form0->ImageList1.Vaciar();
        for (int k = 0; k < 8; ++k) {
            QImage i(56, 168, QImage::Format_ARGB32_Premultiplied);
            i.fill(Qt::transparent);
            for (int y = 40; y < 120; ++y)
                for (int x = 10; x < 40; ++x)
                    i.setPixelColor(x, y, ColorCuadro(k));
            form0->ImageList1.Anadir(i);
        }
    }
    void TearDown() override
    {
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        Impresora::QuitarPrueba();
        EstadoInicialConsejo();
    }

    // Itinerary i is named "Itinerario i"; itinerary 4 carries an accent. Quality rows: itinerary i
    // asks for quality i (1..10); interest rows: itinerary i asks for interest (i % 6) + 1.
    void DatosDePrueba()
    {
        NumItinerarios = 12;
        for (int i = 1; i <= 12; ++i)
            NombresItinerarios[i] = (i == 4 ? QStringLiteral("Diseño %1").arg(i) : QStringLiteral("Itinerario %1").arg(i))
                                        .leftJustified(60);
        NumCualidades = 10;
        for (int k = 1; k <= 10; ++k)
            Cualidades[k] = QStringLiteral("Cualidad %1").arg(k).leftJustified(60);
        NumIntereses = 6;
        for (int k = 1; k <= 6; ++k)
            Intereses[k] = QStringLiteral("Interés %1").arg(k).leftJustified(60);
        CualidadesItinerario->limpiar();
        InteresesItinerario->limpiar();
        for (int i = 1; i <= 12; ++i) {
            auto &c = (*CualidadesItinerario)[i];
            c[0] = 2;
            c[1] = static_cast<std::uint8_t>(i <= 10 ? i : 40);
            c[2] = 41;
            auto &n = (*InteresesItinerario)[i];
            n[0] = 1;
            n[1] = static_cast<std::uint8_t>(i % 6 + 1);
        }
        // Degrees: 1 in itineraries 2 and 11, 2 in 11 twice, 3 in 5.
        NumGrados = 3;
        const int grados[3][2] = {{2, 11}, {11, 11}, {5, 0}};
        for (int d = 1; d <= 3; ++d) {
            NombresGrados[d] = QStringLiteral("Grado %1").arg(d).leftJustified(60);
            DatosGrados[d][3] = grados[d - 1][0];
            DatosGrados[d][4] = grados[d - 1][1];
        }
        // FP titles: 1 in itinerary 2 twice, 2 in 2 and 5, 3 in none.
        NumTitulosGS = 3;
        const int titulos[3][4] = {{2, 0, 2, 0}, {5, 2, 0, 0}, {0, 0, 0, 0}};
        for (int g = 1; g <= 3; ++g) {
            TitulosGS[g] = QStringLiteral("Título %1").arg(g).leftJustified(60);
            for (int j = 1; j <= 4; ++j)
                DatosTitulosGS[g][j] = titulos[g - 1][j - 1];
        }
    }

    // Starts a test and ticks the given items through the list.
    void Test(bool cualidades, std::initializer_list<int> marcas)
    {
        cualidades ? f->MenucuaClick() : f->MenuGusClick();
        ListaMarcas *l = cualidades ? f->ListCua : f->Listint;
        for (int k : marcas)
            l->item(k - 1)->setCheckState(Qt::Checked);
    }
    // Qualities 6 ticked and interest 2 ticked, each test seen through to its end, then the mean.
    void MediaDeCualidad6EInteres2()
    {
        Test(true, {6});
        f->VerResulClick();
        f->acabarCuaClick();
        Test(false, {2});
        f->VerResulClick();
        f->acabarCuaClick();
        f->MenuMediaClick();
    }
    QStringList Rejilla(int columna) const
    {
        QStringList r;
        for (int i = 0; i < f->ListResul->rowCount(); ++i) {
            const QTableWidgetItem *it = f->ListResul->item(i, columna);
            r << (it ? it->text() : QString());
        }
        return r;
    }
    std::vector<int> Ranking() const
    {
        std::vector<int> r;
        for (int i = 1; i <= 12; ++i)
            r.push_back(IndiceFilaConsejo[i]);
        return r;
    }
    static bool Mostrado(const QWidget *w) { return w->isVisibleTo(w->window()); }

    CarpetaTemporal dir;
    AvisosGrabados avisos;
    DialogoGuardarGrabado dialogo;
    TFormCon *f = nullptr;
};

} // namespace consejo_prueba
