// The certificates of professionalism window: loading of its two files, the groups, families and
// certificates views, the details, the print, the link, the help animation and the ways out.
#include "lecturas_prueba.h"
#include "abridor.h"
#include "avisos.h"
#include "comun/direcciones.h"
#include "boton_degradado.h"
#include "carpeta_prueba.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "datos.h"
#include "fp/certifica.h"
#include "fp/certifica_lista.h"
#include "grados/datos_grados.h"
#include "grados/vistas_grado.h"
#include "imagen.h"
#include "impresion.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "principal/bienvenida.h"
#include "principal/form5.h"
#include "principal/tform0.h"
#include "soporte.h"
#include "texto.h"
#include "pantalla_pequena.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <map>
#include <vector>

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QByteArray Lineas(const QList<QByteArray> &l)
{
    QByteArray b;
    for (const QByteArray &x : l)
        b += x + "\r\n";
    return b;
}

// Nine groups: the first holds families 1 and 2, the second family 3, the third family 4.
const QList<QByteArray> GruposPrueba = {
    "12      Grupo uno", "3       Grupo tres", "4       Grupo cuatro", "        Grupo 4", "        Grupo 5",
    "        Grupo 6",   "        Grupo 7",    "        Grupo 8",      "        Grupo 9"};
// The legend: code "E" twice.
const QList<QByteArray> LeyendaPrueba = {"0Sin requisitos",  "EGraduado en ESO", "BBachiller",
                                         "CCertificado inferior", "2Competencias 2", "3Competencias 3",
                                         "MPrueba medio",    "SPrueba superior", "EOtra forma de ESO"};

QByteArray CertificaPrueba()
{
    QList<QByteArray> l = GruposPrueba;
    l << "1-Familia uno" << "1Cert A" << "1Cert B" << "2-Familia dos" << "2Cert C" << "3-Familia tres";
    return Lineas(l);
}

QByteArray CertificahPrueba()
{
    QList<QByteArray> l = LeyendaPrueba;
    l << "         -Familia uno" << "E2C350 Descripci\xF3n A" << "X  200 Descripci\xF3n B"
      << "         -Familia dos" << "0  100 Descripci\xF3n C" << "         -Familia tres";
    return Lineas(l);
}

// Shown within its window, whether or not the window itself is on the screen.
bool Mostrado(const QWidget *w) { return w->isVisibleTo(w->window()); }

QList<QWidget *> VentanasVisibles()
{
    QList<QWidget *> r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            r << w;
    return r;
}

// The whole program started on the small test folder with its own certificate files.
class Certificados : public ::testing::Test {
protected:
    void SetUp() override { Arrancar(CertificaPrueba(), CertificahPrueba()); }
    void Arrancar(const QByteArray &certifica, const QByteArray &certificah)
    {
        prog = dir.ruta(QStringLiteral("prog"));
        EscribirCarpetaPrueba(prog);
        for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"}) {
            const QString d = prog + QStringLiteral("/rumbora18_19/") + QLatin1String(idioma);
            if (!certifica.isNull())
                EscribirFicheroPrueba(d + QStringLiteral("certifica"), certifica);
            else
                QFile::remove(d + QStringLiteral("certifica"));
            EscribirFicheroPrueba(d + QStringLiteral("certificah"), certificah);
        }
        iniciado = IniciarVentanas(prog, false);
        ASSERT_NE(Certifica, nullptr);
        f = Certifica;
        if (Bienvenida)
            Bienvenida->hide();
    }
    void TearDown() override
    {
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
        SeleccionFija = false;
        Impresora::QuitarPrueba();
    }
    // Pointer heights of row r (1-based) of a list.
    static int Y(const ListaDibujada *l, int r) { return (r - 1) * l->AltoElemento() + l->AltoElemento() / 2; }
    void Grupo(int g) { f->ListSelFpMouseUp(5, Y(f->ListSelFp, g)); }
    void Familia(int r) { f->ListTitFPMouseMove(5, Y(f->ListTitFP, r)); }
    void Certificado(int r) { f->ListFPExpliMouseUp(5, Y(f->ListFPExpli, r)); }

    CarpetaTemporal dir;
    AvisosGrabados avisos;
    QString prog;
    bool iniciado = false;
    TCertifica *f = nullptr;
};

} // namespace

// ---- Loading ---------------------------------------------------------------------------------------------

TEST_F(Certificados, CargaDesplazaAmbasTablasNueveLineas)
{
    ASSERT_TRUE(iniciado);
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('|').toStdString();
    EXPECT_EQ(NumCertificados, 6);
    EXPECT_EQ(NumDetallesCertificados, 6);
    EXPECT_EQ(QuitarBlancosDerecha((*LineasCertificados)[1].q()), QStringLiteral("1-Familia uno"));
    EXPECT_EQ((*LineasCertificados)[1].q().size(), 60) << "the list width";
    EXPECT_EQ((*DetallesCertificados)[2].q(), QStringLiteral("E2C350 Descripción A"));
    EXPECT_EQ(QuitarBlancosDerecha((*LineasCertificados)[6].q()), QStringLiteral("3-Familia tres"));
    for (int i = 7; i <= 15; ++i) {
        EXPECT_TRUE((*LineasCertificados)[i].vacia()) << i << ": nothing is left behind the shift";
        EXPECT_TRUE((*DetallesCertificados)[i].vacia()) << i;
    }
    EXPECT_EQ(LeyendaCertificados[1].q(), QStringLiteral("0Sin requisitos"));
    EXPECT_EQ(LeyendaCertificados[9].q(), QStringLiteral("EOtra forma de ESO"));
    EXPECT_EQ(CodigosGrupoCert[1].q(), QStringLiteral("12      "));
    EXPECT_EQ(QuitarBlancosDerecha(NombresGrupoCert[3].q()), QStringLiteral("Grupo cuatro"));
    ASSERT_EQ(f->ListSelFp->count(), 9);
    EXPECT_EQ(QuitarBlancosDerecha(f->ListSelFp->item(0)->text()), QStringLiteral("Grupo uno"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("T338  IES Prueba"));
}

TEST_F(Certificados, LeyendaCortadaATreintaBytesSinPartirUnCaracter)
{
    TerminarVentanas();
    QList<QByteArray> l = LeyendaPrueba;
    l[4] = "2Competencias clave: \xE1\xE9\xED\xF3\xFA\xF1\xE1\xE9\xED\xF3";  // 21 ASCII bytes, then two-byte characters
    // Then the details of the certificates of CertificaPrueba, line by line.
    l << "         -Familia uno" << "E2C350 Descripci\xF3n A" << "X  200 Descripci\xF3n B"
      << "         -Familia dos" << "0  100 Descripci\xF3n C" << "         -Familia tres";
    Arrancar(CertificaPrueba(), Lineas(l));
    const QByteArray u = LeyendaCertificados[5].q().toUtf8();
    EXPECT_EQ(u.size(), 29) << "21 bytes and four whole two-byte characters";
    EXPECT_EQ(LeyendaCertificados[5].q(), QStringLiteral("2Competencias clave: áéíó"));
}

TEST_F(Certificados, FicherosCortosOAusentesSeAvisanYDejanLasTablasVacias)
{
    struct Caso {
        const char *nombre;
        QByteArray certifica, certificah;
        QString fichero;
    } casos[] = {
        {"certificah de ocho líneas", CertificaPrueba(), Lineas(LeyendaPrueba.mid(0, 8)), "certificah"},
        {"certifica de ocho líneas", Lineas(GruposPrueba.mid(0, 8)), CertificahPrueba(), "certifica"},
        {"sin certifica", QByteArray(), CertificahPrueba(), "certifica"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        TerminarVentanas();
        ErrorDatos = false;
        avisos.g.mensajes.clear();
        Arrancar(c.certifica, c.certificah);
        EXPECT_TRUE(ErrorDatos);
        ASSERT_EQ(avisos.mensajes().size(), 1);
        EXPECT_TRUE(avisos.mensajes()[0].startsWith(QStringLiteral("Faltan ficheros (")));
        EXPECT_TRUE(avisos.mensajes()[0].contains(QStringLiteral("cas/") + c.fichero + QStringLiteral(")")));
        EXPECT_EQ(NumCertificados, 0);
        EXPECT_EQ(NumDetallesCertificados, 0);
        EXPECT_TRUE((*LineasCertificados)[1].vacia());
        EXPECT_TRUE((*DetallesCertificados)[1].vacia());
        // The window still works: a group lists no family.
        Grupo(1);
        EXPECT_EQ(f->ListTitFP->count(), 0);
    }
}

// ---- Groups, families, certificates -------------------------------------------------------------------------

TEST_F(Certificados, GrupoListaSusFamiliasEnOrdenDelFichero)
{
    f->show();
    Grupo(1);
    EXPECT_EQ(FilaElegidaCert, 1);
    // The rows name the families without the header's code and "-".
    EXPECT_EQ(Filas(f->ListTitFP), (QStringList{"Familia uno", "Familia dos"}));
    EXPECT_EQ(LineaFamiliaCert[1], 1);
    EXPECT_EQ(LineaFamiliaCert[2], 4);
    EXPECT_EQ(f->ListTitFP->height(), 2 * (16 + 4) + 25);
    EXPECT_FALSE(Mostrado(f->ListSelFp));
    EXPECT_FALSE(Mostrado(f->PanelSelTit0));
    EXPECT_TRUE(Mostrado(f->ListTitFP));
    EXPECT_TRUE(Mostrado(f->PanelSelTit1));
    EXPECT_EQ(f->ListFPExpli->count(), 0);
    EXPECT_FALSE(SeleccionFija);

    // Back to the groups; another group.
    f->BotRetrocederFPClick();
    EXPECT_TRUE(Mostrado(f->ListSelFp));
    EXPECT_TRUE(Mostrado(f->PanelSelTit0));
    EXPECT_FALSE(Mostrado(f->ListTitFP));
    Grupo(2);
    EXPECT_EQ(Filas(f->ListTitFP), QStringList{"Familia tres"});
}

// ---- Views: paths of clicks -------------------------------------------------------------------------------

TEST_F(Certificados, RecorridosDejanCadaVistaConSusControles)
{
    // Steps: "g<n>" a group clicked, "h<n>" a family under the pointer, "c<n>" a family clicked,
    // "d<n>" a certificate clicked, "b" the back button.
    const std::map<VistaCert, QList<QWidget *>> controles = {
        {VistaCert::Grupos, {f->PanelSelTit0, f->ListSelFp, f->BotRetrocederFP}},
        {VistaCert::Familias, {f->PanelSelTit1, f->ListTitFP, f->BotRetrocederFP}},
        {VistaCert::Certificados, {f->PanelSelTit1, f->ListTitFP, f->PanelSelTit2, f->ListFPExpli, f->BotRetrocederFP}},
        {VistaCert::FamiliaElegida,
         {f->PanelSelTit1, f->ListTitFP, f->PanelSelTit2, f->ListFPExpli, f->BotRetrocederFP, f->BotImprimir,
          f->BotInternet}},
        {VistaCert::Detalle,
         {f->PanelSelTit1, f->ListTitFP, f->PanelSelTit2, f->ListFPExpli, f->BotRetrocederFP, f->BotImprimir,
          f->BotInternet, f->PanelResul}},
    };
    // By name, so that a control left over shows as which one.
#define CONTROL(w) std::pair<QWidget *, QString>(f->w, QStringLiteral(#w))
    const std::vector<std::pair<QWidget *, QString>> todos = {
        CONTROL(PanelSelTit0), CONTROL(ListSelFp),       CONTROL(PanelSelTit1), CONTROL(ListTitFP),
        CONTROL(PanelSelTit2), CONTROL(ListFPExpli),     CONTROL(BotRetrocederFP), CONTROL(BotImprimir),
        CONTROL(BotInternet),  CONTROL(PanelResul)};
#undef CONTROL
    struct Caso {
        QStringList pasos;
        VistaCert vista;
        QStringList familias, certificados;
        QString titulo;  // the details' caption, when they show
    } casos[] = {
        {{}, VistaCert::Grupos, {}, {}, {}},
        {{"g1"}, VistaCert::Familias, {"Familia uno", "Familia dos"}, {}, {}},
        {{"g1", "h1"}, VistaCert::Certificados, {"Familia uno", "Familia dos"}, {"Cert A", "Cert B"}, {}},
        {{"g1", "h2", "c2"}, VistaCert::FamiliaElegida, {"Familia uno", "Familia dos"}, {"Cert C"}, {}},
        {{"g1", "h1", "d2"}, VistaCert::Detalle, {"Familia uno", "Familia dos"}, {"Cert A", "Cert B"}, "Cert B"},
        // The details of family one go when family two comes under the pointer; print stays.
        {{"g1", "h1", "d2", "h2"}, VistaCert::FamiliaElegida, {"Familia uno", "Familia dos"}, {"Cert C"}, {}},
        // A click on the family whose certificate is shown keeps the details.
        {{"g1", "h1", "d1", "c1"}, VistaCert::Detalle, {"Familia uno", "Familia dos"}, {"Cert A", "Cert B"},
         "Cert A"},
        // One back step from any state of the family level returns to the groups.
        {{"g1", "h1", "d1", "b"}, VistaCert::Grupos, {}, {}, {}},
        {{"g1", "h1", "c1", "b"}, VistaCert::Grupos, {}, {}, {}},
        // Another group after going back: its families alone, nothing of the earlier family.
        {{"g1", "h1", "d1", "b", "g2"}, VistaCert::Familias, {"Familia tres"}, {}, {}},
        {{"g1", "h1", "c1", "b", "g1", "h2"}, VistaCert::Certificados, {"Familia uno", "Familia dos"}, {"Cert C"}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pasos.join(' ').toStdString());
        f->hide();
        f->vistas.Reiniciar(VistaCert::Grupos);
        SeleccionFija = false;
        FilaGrupoHoverCert = FilaFamiliaHoverCert = 0;
        f->show();
        for (const QString &p : c.pasos) {
            const int n = p.mid(1).toInt();
            switch (p[0].toLatin1()) {
            case 'g': Grupo(n); break;
            case 'h': Familia(n); break;
            case 'c': f->ListTitFPMouseUp(5, Y(f->ListTitFP, n)); break;
            case 'd': Certificado(n); break;
            case 'b': f->BotRetrocederFPClick(); break;
            }
        }
        ASSERT_TRUE(f->isVisible());
        EXPECT_EQ(f->vistas.Actual(), c.vista);
        QStringList visibles, esperados;
        for (const auto &[w, nombre] : todos) {
            if (Mostrado(w))
                visibles << nombre;
            if (controles.at(c.vista).contains(w))
                esperados << nombre;
        }
        EXPECT_EQ(visibles, esperados);
        EXPECT_TRUE(f->vistas.Ajenos().empty());
        if (c.vista != VistaCert::Grupos) {
            EXPECT_EQ(Filas(f->ListTitFP), c.familias);
            EXPECT_EQ(Filas(f->ListFPExpli), c.certificados);
            EXPECT_EQ(f->vistas.Anterior(), VistaCert::Grupos) << "back leads to the groups";
        } else {
            EXPECT_EQ(f->vistas.Profundidad(), 0);
        }
        if (!c.titulo.isEmpty()) {
            EXPECT_EQ(QuitarBlancosDerecha(f->LabelTitulo->text()), c.titulo);
        }
        EXPECT_EQ(f->LabelTit1->text(), QStringLiteral("T577"));
        EXPECT_EQ(f->LabelTit2->text(), QStringLiteral("T578"));
        EXPECT_EQ(f->LabelTit3->text(), QStringLiteral("T579"));
        // On a 600-pixel screen (under a title bar, over the window's scroll bar) the buttons show
        // without scrolling, over no other control.
        for (QWidget *b : {static_cast<QWidget *>(f->BotRetrocederFP), static_cast<QWidget *>(f->BotImprimir),
                           static_cast<QWidget *>(f->BotInternet)}) {
            if (!Mostrado(b))
                continue;
            EXPECT_LT(pantalla_pequena::EnVentana(b, f).bottom(), pantalla_pequena::BordeVisible(f));
            EXPECT_EQ(pantalla_pequena::Tapados(b, f, {f->Fondo}).join(u'|').toStdString(), "");
        }
    }
}

TEST_F(Certificados, ClicSinFilaBajoElPunteroNoHaceNada)
{
    f->show();
    f->ListSelFpMouseUp(5, 9 * f->ListSelFp->AltoElemento() + 1);
    EXPECT_TRUE(Mostrado(f->ListSelFp)) << "below the nine groups";
    Grupo(1);
    f->ListTitFPMouseUp(5, Y(f->ListTitFP, 3));
    EXPECT_FALSE(SeleccionFija) << "below the two families";
    EXPECT_FALSE(Mostrado(f->BotImprimir));
    Familia(1);
    f->ListFPExpliMouseUp(5, Y(f->ListFPExpli, 3));
    EXPECT_FALSE(Mostrado(f->PanelResul)) << "below the two certificates";
}

TEST_F(Certificados, PasarFijarYLiberarUnaFamilia)
{
    f->show();
    Grupo(1);
    Familia(2);
    EXPECT_EQ(FilaFamiliaHoverCert, 2);
    EXPECT_EQ(Filas(f->ListFPExpli), QStringList{"Cert C"});
    EXPECT_EQ(LineaCertificado[1], 5);
    EXPECT_EQ(f->ListFPExpli->y(), f->ListTitFP->y() + 16) << "beside the family's row";
    EXPECT_EQ(f->PanelSelTit2->y(), f->ListFPExpli->y() - f->PanelSelTit2->height() + 1);
    EXPECT_EQ(f->ListFPExpli->height(), 1 * TCertifica::AltoFila(f->ListFPExpli) + 25);
    EXPECT_TRUE(Mostrado(f->ListFPExpli));
    EXPECT_TRUE(Mostrado(f->PanelSelTit2));

    // A click fixes the family: the pointer over another family changes nothing.
    f->ListTitFPMouseUp(5, Y(f->ListTitFP, 2));
    EXPECT_TRUE(SeleccionFija);
    EXPECT_TRUE(Mostrado(f->BotImprimir));
    EXPECT_TRUE(Mostrado(f->BotInternet));
    Familia(1);
    EXPECT_EQ(FilaFamiliaHoverCert, 2);
    EXPECT_EQ(Filas(f->ListFPExpli), QStringList{"Cert C"});
    EXPECT_EQ(f->ListTitFP->currentRow(), 1);

    // A second click frees it.
    f->ListTitFPMouseUp(5, Y(f->ListTitFP, 2));
    EXPECT_FALSE(SeleccionFija);
    Familia(1);
    EXPECT_EQ(FilaFamiliaHoverCert, 1);
    EXPECT_EQ(Filas(f->ListFPExpli), (QStringList{"Cert A", "Cert B"}));
    EXPECT_EQ(f->ListFPExpli->y(), f->ListTitFP->y());
    EXPECT_EQ(f->ListTitFP->currentRow(), 0);
}

TEST_F(Certificados, GruposSiguenAlPunteroSalvoConSeleccionFija)
{
    f->show();
    f->ListSelFpMouseMove(5, Y(f->ListSelFp, 3));
    EXPECT_EQ(FilaGrupoHoverCert, 3);
    EXPECT_EQ(f->ListSelFp->currentRow(), 2);
    EXPECT_EQ(f->ListSelFp->selectedItems().size(), 1);
    f->ListSelFpMouseMove(5, 9 * f->ListSelFp->AltoElemento() + 3);
    EXPECT_EQ(FilaGrupoHoverCert, 3) << "below the last row";
    SeleccionFija = true;
    f->ListSelFpMouseMove(5, Y(f->ListSelFp, 5));
    EXPECT_EQ(FilaGrupoHoverCert, 3);
}

TEST_F(Certificados, FamiliaFijadaNoSobreviveASuVista)
{
    // A family fixed by a click belongs to the family view: back in the groups, and on the next
    // opening after another window fixed a row of its own, the groups follow the pointer.
    struct Caso {
        const char *nombre;
        bool volver;  // fix a family and go back; else another window left the flag set
    } casos[] = {{"back from a fixed family", true}, {"opened with the shared flag set", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        FilaGrupoHoverCert = 0;
        if (c.volver) {
            f->show();
            Grupo(2);
            f->ListTitFPMouseUp(5, Y(f->ListTitFP, 1));
            ASSERT_TRUE(SeleccionFija);
            f->BotRetrocederFPClick();
            ASSERT_TRUE(Mostrado(f->ListSelFp));
        } else {
            f->hide();
            SeleccionFija = true;
            f->show();
        }
        f->ListSelFpMouseMove(5, Y(f->ListSelFp, 4));
        EXPECT_EQ(FilaGrupoHoverCert, 4);
        EXPECT_EQ(f->ListSelFp->currentRow(), 3);
        EXPECT_FALSE(SeleccionFija);
    }
}

TEST_F(Certificados, DetallesDeUnCertificado)
{
    f->show();
    Grupo(1);
    Familia(1);
    struct Caso {
        int fila;
        QString requisitos, horas, descripcion;
    } casos[] = {
        // "E" matches two legend entries: both are shown, in legend order.
        {1, "Graduado en ESO\nOtra forma de ESO\nCompetencias 2\nCertificado inferior", "350", "Descripción A"},
        // No legend entry for "X" nor for the blanks.
        {2, "", "200", "Descripción B"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fila);
        SeleccionFija = true;
        Certificado(c.fila);
        EXPECT_FALSE(SeleccionFija);
        EXPECT_EQ(FilaElegidaCert, c.fila);
        EXPECT_EQ(f->ListFPExpli->currentRow(), c.fila - 1);
        EXPECT_TRUE(Mostrado(f->PanelResul));
        EXPECT_TRUE(Mostrado(f->BotImprimir));
        EXPECT_EQ(QuitarBlancosDerecha(f->LabelTitulo->text()), c.fila == 1 ? QStringLiteral("Cert A") : QStringLiteral("Cert B"));
        EXPECT_EQ(f->LabelRequisitos->text(), c.requisitos);
        EXPECT_EQ(f->LabelHoras->text(), c.horas);
        EXPECT_EQ(f->LabelDes->text(), c.descripcion);
    }
    EXPECT_EQ(f->LabelReq->text(), QStringLiteral("T581"));
    EXPECT_EQ(f->LabelHor->text(), QStringLiteral("T582"));
    // Back to the groups: the details of the family view go with it.
    f->BotRetrocederFPClick();
    EXPECT_FALSE(Mostrado(f->PanelResul));
    EXPECT_FALSE(Mostrado(f->BotImprimir));
    EXPECT_FALSE(Mostrado(f->BotInternet));
}

// On a low screen: the help that types as the window opens shows whole at its top; a certificate's
// details, below the lists, come into view when chosen, wherever the student had scrolled; and
// "Retroceder" from them brings the groups back at the window's top ("Sectores" and the first groups
// in view).
TEST_F(Certificados, DetallesYAyudaALaVistaYLosGruposArribaAlRetroceder)
{
    if (!VentanaDesplazable(f))
        GTEST_SKIP() << "the screen is " << AltoPantalla << " pixels high: no window scrolls";
    f->show();
    auto enArea = [&](QWidget *w) { return QRect(w->mapTo(AreaCliente(f), QPoint(0, 0)), w->size()); };
    pantalla_pequena::VentanaBajaDesplazada(f, false);
    EXPECT_TRUE(ZonaVisible(f).contains(enArea(f->PanelAyuda))) << "the help at the top";
    for (bool alFinal : {false, true}) {
        SCOPED_TRACE(alFinal ? "scrolled down" : "at the top");
        pantalla_pequena::VentanaBajaDesplazada(f, alFinal);
        Grupo(1);
        Familia(1);
        Certificado(1);
        EXPECT_TRUE(ZonaVisible(f).contains(enArea(f->PanelResul))) << "the details show whole";
        pantalla_pequena::VentanaBajaDesplazada(f, true);
        f->BotRetrocederFPClick();
        ASSERT_TRUE(f->vistas.Es(VistaCert::Grupos));
        EXPECT_EQ(DesplazamientoVentana(f), QPoint(0, 0));
        EXPECT_TRUE(ZonaVisible(f).contains(enArea(f->PanelSelTit0)));
    }
}

// ---- Print ----------------------------------------------------------------------------------------------

TEST_F(Certificados, InformeDeLaFamiliaLeidoDelPdf)
{
    f->show();
    Grupo(1);
    Familia(1);
    f->ListTitFPMouseUp(5, Y(f->ListTitFP, 1));
    // A refused dialog leaves the report and its bold marks.
    Impresora::PrepararPrueba(false);
    NumNegritas = 7;  // left by an earlier report
    f->BotImprimir->click();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    const QStringList esperado = {
        "T580", "T583:", "Familia uno", "",
        "Cert A", "Descripción A", "T581", "       Otra forma de ESO", "       Competencias 2",
        "       Certificado inferior", "T582: 350", "",
        "Cert B", "Descripción B", "T581", "T582: 200", ""};
    EXPECT_EQ(NumImpLineas, esperado.size() - 1);
    EXPECT_EQ(Informe(NumImpLineas), esperado);
    EXPECT_EQ(Negritas(), (QList<int>{2, 4, 12})) << "the header and the certificate names";

    const QString pdf = dir.ruta(QStringLiteral("cert.pdf"));
    Impresora::PrepararPrueba(true, pdf);
    f->BotImprimir->click();
    const QString texto = TextoPdf(pdf);
    EXPECT_FALSE(texto.contains(QStringLiteral("-Familia"))) << "the family without its header's dash";
    for (const char *t : {"T580", "Familia uno", "Cert A", "Otra forma de ESO", "T582: 200", "IES Prueba"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Graduado en ESO"))) << "the later of two matching entries";
    QProcess fuentes;
    fuentes.start(QStringLiteral("pdffonts"), {pdf});
    fuentes.waitForFinished(EsperaProceso);
    EXPECT_TRUE(QString::fromUtf8(fuentes.readAllStandardOutput()).contains(QStringLiteral("Bold")));
}

TEST(PartirEnLineas, CortaEnLosBlancos)
{
    const struct {
        QString texto;
        int ancho;
        QStringList lineas;
    } casos[] = {
        {"", 60, {}},
        {"    ", 60, {}},
        {"uno dos", 60, {"uno dos"}},
        {"abcde fghij", 11, {"abcde fghij"}},           // exactly the width
        {"abcde fghij", 5, {"abcde", "fghij"}},         // the blank right after the width
        {"abcde fghij", 8, {"abcde", "fghij"}},         // never inside a word
        {"abcdefghijkl mn", 5, {"abcde", "fghij", "kl mn"}},  // a word longer than a line
        {"ab   cd  ef", 4, {"ab", "cd", "ef"}},         // runs of blanks dropped at the cuts
        {"  al principio", 60, {"al principio"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PartirEnLineas(c.texto, c.ancho), c.lineas) << c.texto.toStdString() << " / " << c.ancho;
}

TEST_F(Certificados, InformeSigueLaDescripcionEnLasLineasSiguientes)
{
    // 81 characters: cut at 60 it would end inside "piscifactoria".
    const QByteArray larga = "Alimentacion y cuidado de los peces de cultivo en una piscifactoria de agua dulce";
    QList<QByteArray> d = LeyendaPrueba;
    d << "         -Familia uno" << "E  350 " + larga << "X  200 Descripci\xF3n B"
      << "         -Familia dos" << "0  100 Descripci\xF3n C" << "         -Familia tres";
    TerminarVentanas();
    Arrancar(CertificaPrueba(), Lineas(d));
    f->show();
    Grupo(1);
    Familia(1);
    Certificado(1);
    EXPECT_EQ(f->LabelDes->text(), QString::fromLatin1(larga)) << "the screen shows it whole";
    Impresora::PrepararPrueba(false);
    f->BotImprimirClick();
    const QStringList informe = Informe(NumImpLineas);
    ASSERT_GE(informe.size(), 8);
    EXPECT_EQ(informe.mid(4, 4), (QStringList{"Cert A", "Alimentacion y cuidado de los peces de cultivo en una",
                                             "piscifactoria de agua dulce", "T581"}));
    EXPECT_EQ(Negritas(), (QList<int>{2, 4, 11})) << "the next certificate's name after the longer block";

    const QString pdf = dir.ruta(QStringLiteral("larga.pdf"));
    Impresora::PrepararPrueba(true, pdf);
    f->BotImprimirClick();
    const QStringList lineas = TextoPdf(pdf).split(QLatin1Char('\n'));
    const qsizetype k = lineas.indexOf(QStringLiteral("Alimentacion y cuidado de los peces de cultivo en una"));
    ASSERT_GE(k, 0) << TextoPdf(pdf).toStdString();
    EXPECT_EQ(lineas.value(k + 1), QStringLiteral("piscifactoria de agua dulce"));
}

TEST_F(Certificados, InformeDeUnaFamiliaSinCertificadosTomaSuCabecera)
{
    f->show();
    Grupo(1);
    Familia(1);
    Certificado(1);
    f->BotRetrocederFPClick();
    Grupo(2);
    Familia(1);
    f->ListTitFPMouseUp(5, Y(f->ListTitFP, 1));
    Impresora::PrepararPrueba(false);
    f->BotImprimirClick();
    EXPECT_EQ(Informe(NumImpLineas), (QStringList{"T580", "T583:", "Familia tres", ""}));
    EXPECT_EQ(Negritas(), QList<int>{2});
}

TEST_F(Certificados, CertificadoCercaDeLaLinea250YTopeDelInforme)
{
    // Family 4 with 232 certificates: the last sits on line 250 of "certificah".
    QList<QByteArray> l = GruposPrueba, d = LeyendaPrueba;
    l << "4-Familia cuatro";
    d << "         -Familia cuatro";
    for (int k = 1; k <= 240; ++k) {
        l << "4Cert " + QByteArray::number(k);
        d << "E2C" + QByteArray::number(100 + k).right(3) + " Descripci\xF3n " + QByteArray::number(k);
    }
    TerminarVentanas();
    Arrancar(Lineas(l), Lineas(d));
    EXPECT_EQ(NumDetallesCertificados, 241) << "the 250 lines of the details table";
    EXPECT_EQ(NumCertificados, 241);
    f->show();
    Grupo(3);
    Familia(1);
    ASSERT_EQ(f->ListFPExpli->count(), 240);
    EXPECT_EQ(LineaCertificado[240], 241) << "every row is kept";
    f->ListFPExpli->scrollToBottom();
    const int ultima = f->ListFPExpli->count();
    f->ListFPExpli->SeleccionarSolo(ultima - 1);
    f->ListFPExpli->scrollToItem(f->ListFPExpli->item(ultima - 1));
    const QRect r = f->ListFPExpli->visualItemRect(f->ListFPExpli->item(ultima - 1));
    f->ListFPExpliMouseUp(5, r.center().y());
    EXPECT_EQ(FilaElegidaCert, ultima);
    EXPECT_EQ(QuitarBlancosDerecha(f->LabelTitulo->text()), QStringLiteral("Cert 240"));
    EXPECT_EQ(f->LabelHoras->text(), QStringLiteral("340"));
    EXPECT_EQ(f->LabelDes->text(), QStringLiteral("Descripción 240"));

    // Eight lines a certificate: the report stops at the buffer's last line, and only the names
    // that fit are bold.
    Impresora::PrepararPrueba(false);
    f->BotImprimirClick();
    EXPECT_EQ(NumImpLineas, MaxLineasImpresion);
    const QList<int> negritas = Negritas();
    EXPECT_EQ(negritas.size(), 1 + (MaxLineasImpresion - 4) / 8 + 1);
    EXPECT_EQ(negritas.last(), 4 + 8 * ((MaxLineasImpresion - 4) / 8));
    EXPECT_EQ((*ImpLineas)[4].q(), QStringLiteral("Cert 1"));
}

// ---- Link --------------------------------------------------------------------------------------------------

TEST_F(Certificados, EnlaceDelServicioDeEmpleo)
{
    AbridorGrabado abridor;
    const QString ruta = QLatin1String(RutaPaginaCertificados);
    // A missing address, or a page the desktop does not open, is told in one message naming the link.
    struct Caso {
        QByteArray ajuste;
        bool abre;
        QStringList urls;
        bool aviso;
    } casos[] = {
        {"PaginaCertificados=\n", true, {}, true},
        {"", true, {}, true},
        {"PaginaCertificados=www.sepe.es\n", true, {"https://www.sepe.es" + ruta}, false},
        {"PaginaCertificados=https://www.sepe.es/\n", true, {"https://www.sepe.es" + ruta}, false},
        {"PaginaCertificados=https://www.sepe.es/\n", false, {"https://www.sepe.es" + ruta}, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ajuste.toStdString() + (c.abre ? "" : " (not opened)"));
        abridor.g.urls.clear();
        abridor.g.resultados = {c.abre};
        avisos.g.mensajes.clear();
        EscribirFicheroPrueba(CarpetaDatos + QStringLiteral("direcciones"), "SitioFabricante=\n" + c.ajuste);
        f->BotInternetMouseUp();
        EXPECT_EQ(abridor.g.urls, c.urls);
        EXPECT_EQ(avisos.mensajes(), c.aviso ? QStringList{TextoNoSePuedeAbrirPagina(QStringLiteral("T173"))} : QStringList());
    }
    EXPECT_EQ(f->BotInternet->text(), QStringLiteral("T173"));
}

// ---- Help animation ---------------------------------------------------------------------------------------

TEST_F(Certificados, AnimacionDeAyuda)
{
    ASSERT_NE(form0, nullptr);
    form0->ImageList1.Vaciar();
    for (int i = 0; i < 8; ++i) {
        QImage img(56, 168, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor::fromHsv(i * 40, 255, 200));
        form0->ImageList1.Anadir(img);
    }
    ContAyuda = 0;
    form0->LabelDejarClick();
    ASSERT_TRUE(f->isVisible());
    f->TimerAyuda->stop();  // ticks are driven here
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(f->LabelAyu(n)->text().isEmpty());
    for (int c = 1; c <= 15; ++c) {
        SCOPED_TRACE(c);
        f->TimerAyuda->start();
        f->TimerAyudaTimer();
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(f->LabelAyu(n)->text(), n <= c ? QStringLiteral("T%1").arg(561 + n) : QString()) << n;
        const int frame = std::min(c, 8) - 1;
        EXPECT_EQ(f->chica->ImagenActual().pixelColor(28, 84).rgb(), QColor::fromHsv(frame * 40, 255, 200).rgb());
        EXPECT_EQ(f->TimerAyuda->isActive(), c < 15);
        EXPECT_TRUE(f->TimerAyu->isActive()) << "the captions slide from the opening on";
        EXPECT_EQ(ContAyuda, c < 15 ? c : 0);
    }

    // The caption slide: LabelTit1 to 30 or less; it runs on while the certificates bar is hidden.
    EXPECT_EQ(f->LabelTit1->x(), f->PanelSelTit0->width());
    for (int i = 0; i < 200; ++i)
        f->TimerAyuTimer();
    EXPECT_LE(f->LabelTit1->x(), 30);
    EXPECT_GT(f->LabelTit1->x(), 26);
    EXPECT_TRUE(f->TimerAyu->isActive());
    Grupo(1);
    Familia(1);
    EXPECT_EQ(f->LabelTit2->x(), f->PanelSelTit1->width());
    // The certificates' caption starts at its bar's edge: one step of the slide and it is in its bar.
    EXPECT_EQ(f->LabelTit3->x(), f->PanelSelTit2->width());
    f->TimerAyuTimer();
    EXPECT_LT(f->LabelTit3->x(), f->PanelSelTit2->width());
    EXPECT_TRUE(f->PanelSelTit2->isVisible());
    int ticks = 0;
    while (f->TimerAyu->isActive() && ticks < 1000) {
        f->TimerAyuTimer();
        ++ticks;
    }
    EXPECT_FALSE(f->TimerAyu->isActive());
    EXPECT_LE(f->LabelTit3->x(), 80);
    EXPECT_GT(f->LabelTit3->x(), 76);
    EXPECT_LE(f->LabelTit2->x(), 50);
}

TEST_F(Certificados, CabeceraDeSectoresDesdeLaApertura)
{
    // The groups' caption slides into its bar from the opening on, while the help is still typed.
    ContAyuda = 0;
    form0->LabelDejarClick();
    ASSERT_TRUE(f->isVisible());
    EXPECT_TRUE(f->TimerAyu->isActive());
    for (int i = 0; i < 120 && f->LabelTit1->x() > 30; ++i)
        f->TimerAyuTimer();
    EXPECT_LE(f->LabelTit1->x(), 30);
    EXPECT_TRUE(f->TimerAyuda->isActive()) << "before the help's end";
    EXPECT_TRUE(f->PanelSelTit0->rect().contains(f->LabelTit1->geometry().topLeft()));
    EXPECT_EQ(f->LabelTit1->text(), QStringLiteral("T577"));

    // Another balloon that shares the step counter carried it past the help's last step: the help
    // still ends and gives the counter back.
    ContAyuda = 20;
    f->TimerAyudaTimer();
    EXPECT_FALSE(f->TimerAyuda->isActive());
    EXPECT_TRUE(f->TimerAyu->isActive());
    EXPECT_EQ(ContAyuda, 0);
}

TEST_F(Certificados, ActivarSinMostrarseNoReiniciaLaAyuda)
{
    f->show();
    for (int c = 1; c <= 15; ++c)
        f->TimerAyudaTimer();
    ASSERT_FALSE(f->TimerAyuda->isActive());
    // The focus given back by a closed dialog activates the window; it is not shown again.
    QEvent activar(QEvent::WindowActivate);
    QApplication::sendEvent(f, &activar);
    EXPECT_FALSE(f->TimerAyuda->isActive());
    EXPECT_EQ(f->LabelAyu(1)->text(), QStringLiteral("T562"));
    // Shown again: the help restarts.
    f->hide();
    f->show();
    EXPECT_TRUE(f->TimerAyuda->isActive());
    EXPECT_TRUE(f->LabelAyu(1)->text().isEmpty());
}

TEST_F(Certificados, ClicEnOtraFamiliaMuestraSusCertificadosYLaFija)
{
    f->show();
    Grupo(1);
    Familia(1);
    f->ListTitFPMouseUp(5, Y(f->ListTitFP, 1));
    ASSERT_TRUE(SeleccionFija);
    // The pointer goes to the second family, fixed out, and clicks it without moving again.
    Familia(2);
    f->ListTitFPMouseUp(5, Y(f->ListTitFP, 2));
    EXPECT_EQ(f->ListTitFP->currentRow(), 1);
    EXPECT_EQ(FilaFamiliaHoverCert, 2);
    EXPECT_EQ(Filas(f->ListFPExpli), QStringList{"Cert C"}) << "the clicked family's certificates";
    EXPECT_TRUE(SeleccionFija) << "the clicked family stays";
    Familia(1);
    EXPECT_EQ(Filas(f->ListFPExpli), QStringList{"Cert C"});
}

TEST_F(Certificados, OtraFamiliaBajoElPunteroQuitaLosDetallesAnteriores)
{
    f->show();
    Grupo(1);
    Familia(1);
    Certificado(2);
    ASSERT_TRUE(Mostrado(f->PanelResul));
    Familia(1);
    EXPECT_TRUE(Mostrado(f->PanelResul)) << "the same family: its certificate stays";
    Familia(2);
    EXPECT_FALSE(Mostrado(f->PanelResul)) << "Cert B is not among the rows of family two";
}

TEST_F(Certificados, TitulosEntranAunqueSuBarraSeOcultaraDuranteElDeslizamiento)
{
    // The student chooses a group before the captions slide, hovers a family until the
    // certificates' caption is in place, and comes back to the groups.
    f->show();
    Grupo(1);
    Familia(1);
    f->TimerAyu->start();
    for (int i = 0; i < 300 && f->TimerAyu->isActive(); ++i)
        f->TimerAyuTimer();
    EXPECT_LE(f->LabelTit3->x(), 80);
    f->BotRetrocederFPClick();
    ASSERT_TRUE(Mostrado(f->PanelSelTit0));
    for (int i = 0; i < 300 && f->TimerAyu->isActive(); ++i)
        f->TimerAyuTimer();
    EXPECT_LE(f->LabelTit1->x(), 30) << "the groups' caption inside its bar";
    EXPECT_FALSE(f->TimerAyu->isActive());
}

TEST_F(Certificados, SalirAMitadDeLaAyudaNoLaDejaCorriendo)
{
    ASSERT_NE(Form5, nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    DesdeAsistente = true;
    ContAyuda = 0;
    Form5->BDejarClick();
    ASSERT_TRUE(f->isVisible());
    for (int c = 1; c <= 3; ++c)
        f->TimerAyudaTimer();
    // Back to the guide at once.
    f->BotRetrocederFPClick();
    ASSERT_FALSE(f->isVisible());
    EXPECT_FALSE(f->TimerAyuda->isActive());
    EXPECT_FALSE(f->TimerAyu->isActive());
    EXPECT_EQ(ContAyuda, 0) << "the shared step counter is free for the other balloons";
    // In again from the guide: the help starts from its first line.
    Form5->BDejarClick();
    ASSERT_TRUE(f->isVisible());
    EXPECT_TRUE(f->TimerAyuda->isActive());
    f->TimerAyudaTimer();
    EXPECT_EQ(f->LabelAyu(1)->text(), QStringLiteral("T562"));
}

// ---- Ways out -------------------------------------------------------------------------------------------

TEST_F(Certificados, CierreDejaUnaSolaVentana)
{
    enum Nivel { Grupos, Familias, Detalles };
    struct Caso {
        Nivel nivel;
        bool asistente;
        bool guia;  // the guide is the window left; else the main window
    } casos[] = {
        // From the guide the close box returns to the guide from every view.
        {Grupos, false, false}, {Grupos, true, true},      {Familias, false, false},
        {Familias, true, true}, {Detalles, false, false}, {Detalles, true, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(static_cast<int>(c.nivel) * 10 + c.asistente);
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        DesdeAsistente = c.asistente;
        f->show();
        f->TimerAyu->start();
        if (c.nivel != Grupos) {
            Grupo(1);
            Familia(1);
        }
        if (c.nivel == Detalles)
            Certificado(1);
        EXPECT_TRUE(f->close());
        EXPECT_FALSE(f->TimerAyu->isActive());
        EXPECT_FALSE(f->TimerAyuda->isActive());
        EXPECT_EQ(VentanasVisibles(), QList<QWidget *>{c.guia ? static_cast<QWidget *>(Form5) : form0});
        EXPECT_TRUE(Mostrado(f->ListSelFp)) << "the groups wait for the next opening";
        EXPECT_TRUE(f->vistas.Es(VistaCert::Grupos));
        EXPECT_TRUE(f->vistas.Ajenos().empty());
        EXPECT_EQ(f->vistas.Profundidad(), 0) << "no way back left from the visit";
    }
}
