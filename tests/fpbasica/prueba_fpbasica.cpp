// The FP basica window started with the whole program: its creation and loads, the sector list,
// the sections of a title on screen and in a report, the reports by title and by place (printed to
// PDF and read back), the back steps and the close request from every view, door 6 and the guide.
#include "lecturas_prueba.h"
#include "avisos.h"
#include "boton_degradado.h"
#include "comun/aplicacion.h"
#include "comun/estilo.h"
#include "datos.h"
#include "enteros.h"
#include "fp/fini_pro.h"
#include "fp/motor_fp.h"
#include "grados/datos_grados.h"
#include "comun/mapa_espana.h"
#include "grados/vistas_grado.h"
#include "impresion.h"
#include "impresora.h"
#include "imagen.h"
#include "principal/arranque.h"
#include "principal/creacion.h"
#include "principal/form5.h"
#include "principal/tform0.h"
#include "soporte.h"
#include "texto.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

void AbrirVentanaPuerta(int numPuerta);

// Texts in failure messages as they read.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The texts without their trailing spaces (the tables keep lines filled with spaces to their width).
QStringList SinRelleno(const QStringList &l)
{
    QStringList r;
    for (const QString &s : l)
        r << QuitarBlancosDerecha(s);
    return r;
}

// The lines of a Latin-1 data file, without their line ends.
QStringList LineasFichero(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    for (QString &s : l)
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
    if (!l.isEmpty() && l.back().isEmpty())
        l.pop_back();
    return l;
}

// The reference-text lines of a code, read from the file itself, from their third character.
QStringList LineasCodigo(const QString &codigo)
{
    QStringList r;
    for (const QString &l : LineasFichero(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("informa_l")))
        if (l.left(2) == codigo)
            r << l.mid(2).left(AnchoLista);
    return r;
}

QStringList Bloque(int t, int a, int b)
{
    QStringList r;
    for (int k = a; k <= b; ++k)
        r << (*AsignaturasBasica)[t][k].q();
    return r;
}

// A part of a section as the report writes it: without its blank lines at the end.
QStringList Parte(QStringList l)
{
    while (!l.isEmpty() && EsBlanco(l.back()))
        l.removeLast();
    return l;
}

QPoint Fila(QListWidget *l, int fila) { return l->visualItemRect(l->item(fila)).center(); }

class Basica : public ::testing::Test {
protected:
    void SetUp() override { Arrancar(CarpetaBuild()); }
    void Arrancar(const QString &prog)
    {
        ASSERT_TRUE(IniciarVentanas(prog, false));
        ASSERT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        ASSERT_NE(FIniPro, nullptr);
        f = FIniPro;
        DesdeAsistente = false;
    }
    void TearDown() override
    {
        Impresora::QuitarPrueba();
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
        DesdeAsistente = false;
    }
    void Abrir()
    {
        form0->show();
        AbrirVentanaPuerta(6);
    }
    void Sector(int fila)
    {
        const QPoint p = Fila(f->ListSelFp, fila);
        f->ListSelFpMouseUp(p.x(), p.y());
    }
    void Familia(int fila)
    {
        const QPoint p = Fila(f->ListPreFam, fila);
        f->ListPreFamMouseUp(p.x(), p.y());
    }
    void Titulo(int fila)
    {
        const QPoint p = Fila(f->ListTitFP, fila);
        f->ListTitFPMouseUp(p.x(), p.y());
    }
    void Comunidad(int c)
    {
        ComunidadMapa = c;
        f->mapaClick();
    }
    // A title of the first sector's first family taught in community c (its row in the title list);
    // -1 when none.
    int TituloEn(int c)
    {
        Sector(0);
        Familia(0);
        const int n = f->ListTitFP->count();
        for (int r = 0; r < n; ++r) {
            if (r > 0) {
                f->BotRetrocederFPClick();
            }
            Titulo(r);
            if (EstrellaOn[c])
                return r;
        }
        return -1;
    }
    // The windows of the program shown now.
    static QStringList Mostradas()
    {
        QStringList r;
        if (form0 && form0->isVisible())
            r << QStringLiteral("form0");
        if (Form5 && Form5->isVisible())
            r << QStringLiteral("Form5");
        if (FIniPro && FIniPro->isVisible())
            r << QStringLiteral("FIniPro");
        return r;
    }
    AvisosGrabados avisos;
    TFIniPro *f = nullptr;
};

TEST_F(Basica, CreacionSobreLaCarpetaEnviada)
{
    // The loads: "fpba" whole with its 26 headers, a text block per line, "lu2" into the own copy.
    const QStringList fpba = LineasFichero(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("fpba"));
    EXPECT_EQ(NumTitulosBasica, fpba.size());
    EXPECT_EQ(LineaFamiliaBas[0], 26);
    for (int k = 1; k <= 26; ++k)
        EXPECT_TRUE((*TitulosBasica)[LineaFamiliaBas[k]].q().startsWith(QLatin1Char('-'))) << k;
    EXPECT_FALSE((*AsignaturasBasica)[NumTitulosBasica][1].q().trimmed().isEmpty());
    const QStringList lu2 = LineasFichero(CarpetaDatos + QStringLiteral("lu2"));
    EXPECT_EQ(NumLugares[2], lu2.size());
    // The level's title from line 54 of "informa_l", the sector list from "familias" 40..48.
    const QStringList informa = LineasFichero(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("informa_l"));
    ASSERT_GE(informa.size(), 54);
    EXPECT_EQ(f->LabelFPIp1->text(), informa[53].mid(3).trimmed());
    const QStringList familias = LineasFichero(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("familias"));
    QStringList sectores;
    for (int l = 40; l <= 48; ++l)
        sectores << familias[l - 1].mid(6).trimmed();
    EXPECT_EQ(Filas(f->ListSelFp), sectores);
    EXPECT_EQ(f->windowTitle(), Texto[338] + "  " + Centro);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(f->BotLug->height(), 35);
    EXPECT_EQ(f->BotLug->text(), Texto[584]);
    EXPECT_TRUE(f->PanelAyuda->isHidden());
    EXPECT_EQ(ContParpadeo, 0);
}

TEST_F(Basica, ColumnaDeZonasBlanqueadaSoloEnLaTiradaDeMadrid)
{
    // On the shipped "lu2": the Madrid run loses column 45, every other line is as in the file.
    const QStringList lu2 = LineasFichero(CarpetaDatos + QStringLiteral("lu2"));
    int ini = 0, fin = 0;
    for (int i = 1; i <= lu2.size(); ++i) {
        if (!ini && lu2[i - 1].startsWith('8'))
            ini = i;
        if (!fin && lu2[i - 1].startsWith('D'))
            fin = i;
    }
    ASSERT_TRUE(ini > 0 && fin > ini);
    int conZona = 0;
    for (int i = 1; i <= lu2.size(); ++i) {
        // The stored line holds at most 60 bytes: it may lose its last padding characters.
        const QString copia = (*LugaresBasica)[i].q();
        ASSERT_GE(copia.size(), 54) << i;
        const QString fichero = lu2[i - 1].leftJustified(60).left(static_cast<int>(copia.size()));
        if (i >= ini && i < fin) {
            EXPECT_EQ(copia[44], QLatin1Char(' ')) << i;
            conZona += fichero[44] != QLatin1Char(' ');
            EXPECT_EQ(copia.left(44) + copia.mid(45), fichero.left(44) + fichero.mid(45)) << i;
        } else {
            EXPECT_EQ(copia, fichero) << i;
        }
    }
    EXPECT_GT(conZona, 0) << "the shipped Madrid lines carry zone characters";

    // Small lists: no key "8" line or no key "D" line leaves every line as it was.
    struct Caso {
        QString claves;   // first character of each line
        QString blancas;  // 'x' where column 45 is blanked
    } casos[] = {
        {"E18H9D8D", "..xxx..."},
        {"E1H9D", "....."},
        {"E18H9", "....."},
        {"D18H", "...."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.claves.toStdString());
        NumLugares[2] = static_cast<int>(c.claves.size());
        for (int i = 1; i <= NumLugares[2]; ++i)
            (*LugaresBasica)[i] = QString(c.claves[i - 1]) + QString(43, 'a') + "Z" + QString(15, 'b');
        BlanquearZonasBasica();
        for (int i = 1; i <= NumLugares[2]; ++i)
            EXPECT_EQ((*LugaresBasica)[i].q()[44], c.blancas[i - 1] == 'x' ? QLatin1Char(' ') : QLatin1Char('Z')) << i;
    }
}

TEST_F(Basica, SinFpbaUnAvisoListasVaciasYLaVentanaFunciona)
{
    CarpetaTemporal dir;
    const QString prog = dir.ruta(QStringLiteral("prog"));
    ASSERT_TRUE(CopiarCarpetaEnviada(prog));
    const QString ruta = prog + QStringLiteral("/rumbora18_19/cas/fpba");
    ASSERT_TRUE(QFile::remove(ruta));
    CarpetaDatos = prog + QStringLiteral("/rumbora18_19/");
    // A fresh window over the folder without "fpba".
    OrdenCreacion[12].destruir();
    ErrorDatos = false;
    TitulosBasica->limpiar();
    f = new TFIniPro;
    FIniPro = f;
    f->FormCreate();
    EXPECT_EQ(avisos.mensajes(), QStringList{"Faltan ficheros (" + ruta + "). Vuelva a instalar el programa"});
    EXPECT_TRUE(ErrorDatos);
    EXPECT_EQ(NumTitulosBasica, 0);
    EXPECT_EQ(LineaFamiliaBas[0], 0);
    // Nine sectors still; a sector with families lists none of them, the by-place view works.
    Abrir();
    ASSERT_EQ(f->ListSelFp->count(), 9);
    Sector(0);
    EXPECT_EQ(f->ListPreFam->count(), 0);
    Sector(8);
    EXPECT_TRUE(ModoPorLugar);
    Comunidad(13);
    EXPECT_GT(f->ListSelLugFP->count(), 0);
}

TEST_F(Basica, SectorSinFamiliasAbreLaVistaPorLugar)
{
    Abrir();
    // The ninth sector line of the shipped "familias" begins "00".
    ASSERT_EQ(GruposFamiliasBas[9].familias[1], 0);
    Sector(8);
    EXPECT_TRUE(ModoPorLugar);
    EXPECT_FALSE(ModoPorTitulo);
    EXPECT_TRUE(f->mapa->isVisibleTo(f));
    EXPECT_TRUE(f->ListSelFp->isHidden());
    EXPECT_TRUE(f->PanelSelTit0->isHidden());
    EXPECT_EQ(f->PanelSelTit->text(), Texto[190]);
    EXPECT_TRUE(f->PanelCarSel->text().isEmpty());
    EXPECT_TRUE(f->PanelMapa->isHidden()) << "the map's label waits for the pointer";
    EXPECT_EQ(f->reja->rowCount(), 1);
    for (QWidget *w : {static_cast<QWidget *>(f->BotLug), static_cast<QWidget *>(f->BotTra),
                       static_cast<QWidget *>(f->BotAsig), static_cast<QWidget *>(f->BotRequisitos)})
        EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(f->BotRetrocederFP->isHidden());
}

TEST_F(Basica, NumeroDeFamiliaFueraDeLasCabecerasNoDaFila)
{
    Abrir();
    GruposFamiliasBas[1].familias[2] = 27;
    GruposFamiliasBas[1].familias[3] = 40;
    Sector(0);
    EXPECT_EQ(f->ListPreFam->count(), 1);
    EXPECT_EQ(f->ListPreFam->item(0)->text(),
              (*TitulosBasica)[LineaFamiliaBas[GruposFamiliasBas[1].familias[1]]].q().mid(1, AnchoListaFP));
}

TEST_F(Basica, SeccionesEnPantallaYEnElInforme)
{
    Abrir();
    Sector(0);
    Familia(0);
    Titulo(0);
    const int t = TituloSelBas;
    ASSERT_GT(t, 0);
    struct Caso {
        void (TFIniPro::*clic)();
        int caption;
        QStringList pantalla, informe;
        int negrita;
    } casos[] = {
        {&TFIniPro::BotRequisitosClick, 29, LineasCodigo(" 8"), QStringList{"** " + Texto[29] + " **"} + Parte(LineasCodigo(" 8")), 1},
        {&TFIniPro::botAsigClick, 312, LineasCodigo(" 9") + QStringList{""} + Bloque(t, 6, 25),
         QStringList{"** " + Texto[312] + " **"} + Parte(LineasCodigo(" 9")) + QStringList{""} + Parte(Bloque(t, 6, 25)), 2},
        {&TFIniPro::BotTraClick, 199,
         QStringList{"", "  " + Texto[199]} + Bloque(t, 1, 5) + QStringList{""} + LineasCodigo("10"),
         QStringList{"** " + Texto[199] + " **"} + Parte(Bloque(t, 1, 5)) + QStringList{""} + Parte(LineasCodigo("10")), 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caption);
        ASSERT_FALSE(c.pantalla.join("").trimmed().isEmpty());
        // On screen, in place of a community's centres; modules and jobs from their first row.
        Comunidad(1);
        ASSERT_FALSE(f->reja->isHidden());
        f->Listsel->scrollToBottom();
        (f->*c.clic)();
        if (c.caption != 29) {
            EXPECT_EQ(f->Listsel->verticalScrollBar()->value(), 0);
        }
        EXPECT_EQ(f->PanelSelTit->text(), Texto[c.caption]);
        EXPECT_TRUE(f->reja->isHidden());
        EXPECT_FALSE(f->Listsel->isHidden());
        EXPECT_EQ(SinRelleno(Filas(f->Listsel)), SinRelleno(c.pantalla));
        // In the report: appended after what is there, each part without its blank end, nothing on screen.
        ModoImpresionBas = true;
        NumImpLineas = 7;
        (f->*c.clic)();
        ModoImpresionBas = false;
        QStringList informe;
        for (int i = 8; i <= NumImpLineas; ++i)
            informe << (*ImpLineas)[i].q();
        QStringList esperado;
        for (const QString &l : c.informe)
            esperado << l.left(65);
        EXPECT_EQ(SinRelleno(informe), SinRelleno(esperado));
        EXPECT_EQ(NegritasImp[c.negrita], 8);
        EXPECT_EQ(SinRelleno(Filas(f->Listsel)), SinRelleno(c.pantalla)) << "the report leaves the screen alone";
    }
}

TEST_F(Basica, InformePorTituloSinComunidadYConAndalucia)
{
    Abrir();
    const int fila = TituloEn(1);
    ASSERT_GE(fila, 0) << "some title of the first family is taught in Andalucia";
    // No community clicked since the title was chosen: the box, nothing printed.
    Impresora::PrepararPrueba(true, QString());
    f->BotImprimirClick();
    EXPECT_EQ(avisos.mensajes(), QStringList{Texto[585]});
    EXPECT_EQ(Impresora::DialogosPedidos(), 0);
    EXPECT_FALSE(ModoImpresionBas);

    // After a click on Andalucia: the sections, the heading with the ASCII letters upper-cased and
    // the centres of the grid.
    Comunidad(1);
    ASSERT_FALSE(f->reja->isHidden());
    const int filas = f->reja->rowCount();
    ASSERT_GT(filas, 0);
    QStringList centros;
    for (int r = 0; r < filas; ++r)
        centros << f->reja->item(r, 0)->text() + "  " + f->reja->item(r, 1)->text();
    // The title's name blinks in its caption; the report's heading takes the name all the same.
    f->TimerParpadeoTimer();
    f->TimerParpadeoTimer();
    // The report built and previewed; the print dialog declined.
    Impresora::PrepararPrueba(false);
    f->BotImprimirClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    EXPECT_FALSE(ModoImpresionBas);
    const QString titulo = QuitarBlancosDerecha((*TitulosBasica)[TituloSelBas].q());
    EXPECT_EQ((*ImpLineas)[0].q(), titulo + " (" + Texto[263] + ")");
    const QString cabecera = QStringLiteral("***  ANDALUCÍA") + QString(21, ' ') + QStringLiteral("  ***");
    QStringList lineas;
    for (int i = 1; i <= NumImpLineas; ++i)
        lineas << (*ImpLineas)[i].q();
    const int k = lineas.indexOf(Texto[323]);
    ASSERT_GE(k, 0);
    EXPECT_EQ(lineas.mid(k + 1, 1), QStringList{cabecera});
    QStringList esperados;
    for (const QString &c : centros)
        esperados << c.left(65);
    EXPECT_EQ(lineas.mid(k + 2), esperados);
    // Each section ends on its last written line (the block's empty module lines and the blank end of
    // the jobs' reference lines do not print): one empty line between sections, never two.
    ASSERT_TRUE(EsBlanco(Bloque(TituloSelBas, 25, 25).value(0))) << "the title's module block ends in empty lines";
    for (int i = 1; i < k; ++i)
        EXPECT_FALSE(EsBlanco(lineas[i - 1]) && EsBlanco(lineas[i])) << "blank lines " << i << " and " << i + 1;
    EXPECT_TRUE(EsBlanco(lineas[k - 1]));
    // Bold: the three section headings, the caption of the centres and the community heading.
    EXPECT_EQ(NumNegritas, 5);
    EXPECT_EQ(NegritasImp[1], lineas.indexOf("** " + Texto[29] + " **") + 1);
    EXPECT_EQ(NegritasImp[4], k + 1);
    EXPECT_EQ(NegritasImp[5], k + 2);
    // The preview shows the report in the section list.
    EXPECT_TRUE(f->reja->isHidden());
    EXPECT_TRUE(f->PanelSelTit->text().isEmpty());
    EXPECT_EQ(Filas(f->Listsel), lineas);
    EXPECT_EQ(f->Listsel->font().family(), QStringLiteral("Courier New"));
    // The next section shows in the list's own font again.
    const QFont preliminar = f->Listsel->font();
    f->BotRequisitosClick();
    EXPECT_NE(f->Listsel->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(f->Listsel->font().pointSize(), preliminar.pointSize());
    f->reja->show();
    f->Listsel->hide();
    // Printed: the PDF read back, with its bold lines.
    CarpetaTemporal dir;
    const QString pdf = dir.ruta(QStringLiteral("titulo.pdf"));
    Impresora::PrepararPrueba(true, pdf);
    f->BotImprimirClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    QProcess fuentes;
    fuentes.start(QStringLiteral("pdffonts"), {pdf});
    fuentes.waitForFinished(EsperaProceso);
    const QString listaFuentes = QString::fromUtf8(fuentes.readAllStandardOutput());
    EXPECT_TRUE(listaFuentes.contains(QStringLiteral("Mono-Bold"))) << listaFuentes.toStdString();
    const QString texto = TextoPdf(pdf);
    for (const QString &s : {titulo, QStringLiteral("ANDALUCÍA"), Texto[323], f->reja->item(0, 0)->text().trimmed()})
        EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();

    // A new title forgets the community.
    avisos.g.mensajes.clear();
    f->BotRetrocederFPClick();
    Titulo(fila);
    f->BotImprimirClick();
    EXPECT_EQ(avisos.mensajes(), QStringList{Texto[585]});
    EXPECT_EQ(Impresora::DialogosPedidos(), 1) << "no further print dialog";
}

TEST_F(Basica, InformePorLugar)
{
    Abrir();
    f->BotLugClick();
    // Nothing picked in the place list: nothing happens.
    Impresora::PrepararPrueba(true, QString());
    Comunidad(1);
    ASSERT_GT(f->ListSelLugFP->count(), 1);
    const QStringList provincias = Filas(f->ListSelLugFP);
    f->BotImprimirClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 0);
    EXPECT_FALSE(ModoImpresionBas);
    EXPECT_EQ(Filas(f->ListSelLugFP), provincias);

    // A province, then one of its localities: the report lists every centre of the province.
    int p = 0;
    for (; p < f->ListSelLugFP->count(); ++p) {
        f->ListSelLugFP->setCurrentRow(p);
        f->ListSelLugFPClick();
        if (f->ListSelLugFP->count() > 0 && CentrosListados)
            break;
        Comunidad(1);
    }
    ASSERT_TRUE(CentrosListados);
    // The localities shown, none picked yet: "Imprimir" prints the province's report, which lists
    // every centre of the province as a locality's report does.
    ASSERT_EQ(f->ListSelLugFP->currentRow(), -1);
    ASSERT_TRUE(f->BotImprimir->isVisibleTo(f));
    Impresora::PrepararPrueba(false);
    f->BotImprimirClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    EXPECT_EQ((*ImpLineas)[0].q(), Texto[289] + ": " + QuitarBlancosDerecha(NombreLugarSel) + " - " + Texto[263]);
    const int provincia = NumImpLineas;
    EXPECT_GT(provincia, 0);
    f->ListSelLugFP->setCurrentRow(f->ListSelLugFP->count() - 1);
    f->ListSelLugFPClick();
    const int enPantalla = f->reja->rowCount();
    EXPECT_EQ(enPantalla, provincia);
    ASSERT_GT(enPantalla, 0);
    const QString primera = f->reja->item(0, 0)->text();
    CarpetaTemporal dir;
    const QString pdf = dir.ruta(QStringLiteral("lugar.pdf"));
    Impresora::PrepararPrueba(true, pdf);
    f->BotImprimirClick();
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    EXPECT_FALSE(ModoImpresionBas);
    EXPECT_EQ((*ImpLineas)[0].q(),
              Texto[289] + ": " + QuitarBlancosDerecha(NombreLugarSel) + " - " + Texto[263]);
    EXPECT_EQ(NumImpLineas, enPantalla);
    EXPECT_EQ(NumNegritas, 0);
    EXPECT_EQ((*ImpLineas)[1].q(), (primera.left(44) + (*ImpLineas2)[1].q()).left(65));
    // The title rows (no second column) print whole, as the grid shows them.
    int largos = 0;
    for (int i = 1; i <= NumImpLineas; ++i) {
        const QString celda = f->reja->item(i - 1, 0) ? f->reja->item(i - 1, 0)->text() : QString();
        if (celda.startsWith(QLatin1Char('-')) || QuitarBlancosDerecha(celda).size() <= 44)
            continue;
        ++largos;
        EXPECT_EQ(QuitarBlancosDerecha((*ImpLineas)[i].q()), QuitarBlancosDerecha(celda.left(65))) << i;
    }
    EXPECT_GT(largos, 0);
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(primera.mid(1).left(20).trimmed())) << texto.toStdString();
}

// The close request from each view, from the main window and from the guide: exactly one window
// is shown afterwards.
TEST_F(Basica, CierreDesdeCadaVistaDejaUnaVentana)
{
    enum Vista { Sectores, Familias, TituloConMapa, CentrosDelTitulo, Mapa, Provincias, Localidades };
    struct Caso {
        Vista vista;
        bool sale;  // the back step itself leaves the window
    } casos[] = {{Sectores, true},  {Familias, true},    {TituloConMapa, false}, {CentrosDelTitulo, false},
                 {Mapa, false},     {Provincias, false}, {Localidades, false}};
    for (bool guia : {false, true}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(testing::Message() << "view " << c.vista << (guia ? " from the guide" : ""));
            form0->hide();
            Form5->hide();
            DesdeAsistente = guia;
            if (guia) {
                Form5->show();
                Form5->BGarantia->click();
            } else {
                Abrir();
            }
            ASSERT_EQ(Mostradas(), QStringList{"FIniPro"});
            switch (c.vista) {
            case Sectores:
                break;
            case Familias:
                Sector(0);
                break;
            case TituloConMapa:
            case CentrosDelTitulo:
                Sector(0);
                Familia(0);
                Titulo(0);
                if (c.vista == CentrosDelTitulo)
                    Comunidad(1);
                break;
            case Mapa:
            case Provincias:
            case Localidades:
                f->BotLugClick();
                if (c.vista != Mapa)
                    Comunidad(1);
                if (c.vista == Localidades) {
                    f->ListSelLugFP->setCurrentRow(0);
                    f->ListSelLugFPClick();
                    ASSERT_TRUE(CentrosListados);
                }
                break;
            }
            f->TimerParpadeo->start();
            EXPECT_TRUE(f->close());
            EXPECT_FALSE(f->TimerParpadeo->isActive());
            const QString origen = guia && c.sale ? QStringLiteral("Form5") : QStringLiteral("form0");
            EXPECT_EQ(Mostradas(), QStringList{origen});
        }
    }
}

// Paths of clicks and back presses, and what the student sees at their end: the controls shown
// (inside the window and its work panel), the two caption bars, the window still open.
TEST_F(Basica, CaminosYLoQueQuedaEnPantalla)
{
    const std::vector<std::pair<QString, QWidget *>> controles = {
        {"PanelSelTit0", f->PanelSelTit0}, {"ListSelFp", f->ListSelFp},       {"BotLug", f->BotLug},
        {"BotRetrocederFP", f->BotRetrocederFP}, {"mapa", f->mapa},           {"PanelMapa", f->PanelMapa},
        {"ListSelLugFP", f->ListSelLugFP}, {"PanelSelTit", f->PanelSelTit},   {"PanelCarSel", f->PanelCarSel},
        {"PanelSel", f->PanelSel},         {"Listsel", f->Listsel},           {"reja", f->reja},
        {"ListPreFam", f->ListPreFam},     {"ListTitFP", f->ListTitFP},       {"ListFPExpli", f->ListFPExpli},
        {"Labeltitulo", f->Labeltitulo},   {"BotRequisitos", f->BotRequisitos}, {"BotAsig", f->BotAsig},
        {"BotTra", f->BotTra},             {"BotImprimir", f->BotImprimir},   {"PanelAyuda", f->PanelAyuda}};
    auto visibles = [&] {
        QStringList r;
        for (const auto &[nombre, w] : controles)
            if (w->isVisibleTo(f))
                r << nombre;
        r.sort();
        return r;
    };
    auto ordenada = [](QStringList l) {
        l.sort();
        return l;
    };
    auto atras = [&] { f->BotRetrocederFP->click(); };
    auto provincia = [&](int fila) {
        f->ListSelLugFP->setCurrentRow(fila);
        f->ListSelLugFPClick();
    };
    const QStringList sectores = {"PanelSelTit0", "ListSelFp", "BotLug", "BotRetrocederFP"};
    const QStringList mapaPorLugar = {"mapa", "PanelSelTit", "PanelCarSel", "BotRetrocederFP"};
    const QStringList provincias = {"ListSelLugFP", "PanelSelTit", "PanelCarSel", "BotRetrocederFP"};
    const QStringList familias = {"PanelSelTit0", "ListSelFp", "BotLug", "BotRetrocederFP", "PanelSelTit", "PanelSel",
                                  "ListPreFam", "ListTitFP", "ListFPExpli", "Labeltitulo"};
    struct Camino {
        const char *nombre;
        std::function<void()> pasos;
        QStringList vista;
        QString selTit, carSel;
        std::function<void()> ademas = {};  // what else the end of the path must offer the student
    } caminos[] = {
        // Back from the sectors leaves the window with nothing of its views; the door opens it on
        // the sectors again.
        {"a sector, a family, back out, the door again",
         [&] {
             Sector(0);
             Familia(0);
             atras();
             atras();
             atras();
             EXPECT_FALSE(f->isVisible());
             EXPECT_TRUE(f->vistas.Es(VistaFP::Fuera));
             EXPECT_TRUE(f->vistas.Ajenos().empty());
             EXPECT_TRUE(f->ListSelFp->isHidden());
             Abrir();
         },
         sectores, QString(), QString()},
        // Back from the by-place map returns to the sectors the student came from.
        {"by place from the sectors, back", [&] { f->BotLugClick(); atras(); }, sectores, QString(), QString()},
        // ... or to the group's families when it was entered from there.
        {"a sector, by place, back",
         [&] {
             Sector(0);
             f->BotLugClick();
             atras();
         },
         {"PanelSelTit0", "ListSelFp", "BotLug", "BotRetrocederFP", "PanelSelTit", "PanelSel", "ListPreFam"}, Texto[578],
         QString()},
        // The by-place sector from a family's titles, and back: the titles are the family's again, the
        // sector list highlights the family's sector, and a title opens itself with its own jobs.
        {"a family, the by-place sector, back",
         [&] {
             Sector(0);
             Familia(0);
             Sector(8);
             atras();
         },
         familias, Texto[578], QString(),
         [&] {
             const int linea = LineaFamiliaBas[FamiliaItemBas[1]];
             ASSERT_GT(f->ListTitFP->count(), 1);
             EXPECT_EQ(SinRelleno(Filas(f->ListTitFP)).front(), QuitarBlancosDerecha((*TitulosBasica)[linea + 1].q()));
             ASSERT_EQ(f->ListSelFp->selectedItems().size(), 1);
             EXPECT_EQ(f->ListSelFp->row(f->ListSelFp->selectedItems().front()), 0);
             // The pointer over the second title: its own jobs.
             f->ListTitFPMouseMove(0, Fila(f->ListTitFP, 1).y());
             ASSERT_GT(f->ListFPExpli->count(), 1);
             EXPECT_EQ(f->ListFPExpli->item(1)->text(), (*AsignaturasBasica)[linea + 2][1].q());
             Titulo(1);
             EXPECT_EQ(TituloSelBas, linea + 2);
             EXPECT_EQ(f->PanelCarSel->text(), QuitarBlancosDerecha((*TitulosBasica)[linea + 2].q()));
             f->TimerParpadeo->stop();
         }},
        // Back from the provinces to the map: the map as the entry showed it, no hover label left.
        {"by place, a community, back",
         [&] {
             f->BotLugClick();
             Comunidad(1);
             atras();
         },
         mapaPorLugar, Texto[190], QString()},
        // Back from the localities to the provinces: no place heading, nothing to print.
        {"by place, a province, back",
         [&] {
             f->BotLugClick();
             Comunidad(1);
             provincia(0);
             provincia(0);
             ASSERT_FALSE(f->PanelCarSel->text().isEmpty());
             atras();
         },
         provincias, Texto[190], QString()},
        // Back from a title's centres to the families: the title's name goes with its view.
        {"a title, a community, back",
         [&] {
             Sector(0);
             Familia(0);
             Titulo(0);
             Comunidad(1);
             atras();
         },
         familias, Texto[578], QString()},
    };
    for (const Camino &c : caminos) {
        SCOPED_TRACE(c.nombre);
        Abrir();
        c.pasos();
        EXPECT_FALSE(f->TimerParpadeo->isActive());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(visibles(), ordenada(c.vista));
        EXPECT_TRUE(f->vistas.Ajenos().empty()) << "a control shown outside the current view";
        EXPECT_EQ(f->PanelSelTit->text(), c.selTit);
        EXPECT_EQ(f->PanelCarSel->text(), c.carSel);
        if (c.ademas)
            c.ademas();
        f->close();
    }
}

TEST_F(Basica, VolverDelTituloALaFamiliaSinLosBotonesDelTitulo)
{
    Abrir();
    Sector(0);
    Familia(0);
    Titulo(0);
    Comunidad(1);
    f->BotRetrocederFPClick();
    EXPECT_EQ(f->PanelSelTit->text(), Texto[578]);
    for (QWidget *w : {static_cast<QWidget *>(f->BotRequisitos), static_cast<QWidget *>(f->BotAsig),
                       static_cast<QWidget *>(f->BotTra), static_cast<QWidget *>(f->BotImprimir),
                       static_cast<QWidget *>(f->reja), static_cast<QWidget *>(f->Listsel)})
        EXPECT_FALSE(w->isVisibleTo(f));
    for (QWidget *w : {static_cast<QWidget *>(f->ListSelFp), static_cast<QWidget *>(f->ListPreFam),
                       static_cast<QWidget *>(f->ListTitFP), static_cast<QWidget *>(f->BotLug)})
        EXPECT_TRUE(w->isVisibleTo(f));
}

// The back button pressed as the student presses it: one press, one step back.
TEST_F(Basica, UnaPulsacionDelBotonRetrocederEsUnPaso)
{
    Abrir();
    // From a title's centres to the titles of its family, in the window.
    Sector(0);
    Familia(0);
    Titulo(0);
    Comunidad(1);
    f->BotRetrocederFP->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->ListTitFP->isVisibleTo(f));
    EXPECT_TRUE(f->ListSelFp->isVisibleTo(f));
    EXPECT_FALSE(form0->isVisible());

    // From the localities of a province to the provinces, the map still hidden.
    f->close();
    Abrir();
    f->BotLugClick();
    Comunidad(1);
    const QStringList provincias = SinRelleno(Filas(f->ListSelLugFP));
    ASSERT_GT(provincias.size(), 1);
    f->ListSelLugFP->setCurrentRow(0);
    f->ListSelLugFPClick();
    ASSERT_TRUE(CentrosListados);
    f->BotRetrocederFP->click();
    EXPECT_FALSE(CentrosListados);
    EXPECT_EQ(SinRelleno(Filas(f->ListSelLugFP)), provincias);
    EXPECT_TRUE(f->ListSelLugFP->isVisibleTo(f));
    EXPECT_FALSE(f->mapa->isVisibleTo(f));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Basica, LaPuertaAbreEnLosSectoresSinRestosDeLaVisitaAnterior)
{
    Abrir();
    f->BotLugClick();
    Comunidad(1);
    f->ListSelLugFP->setCurrentRow(0);
    f->ListSelLugFPClick();
    f->close();
    ContAyuda = 4;
    Abrir();
    EXPECT_EQ(ContAyuda, 0);
    EXPECT_TRUE(ModoPorTitulo);
    EXPECT_FALSE(ModoPorLugar);
    EXPECT_FALSE(CentrosListados);
    for (QWidget *w : {static_cast<QWidget *>(f->ListSelFp), static_cast<QWidget *>(f->PanelSelTit0),
                       static_cast<QWidget *>(f->BotLug), static_cast<QWidget *>(f->BotRetrocederFP)})
        EXPECT_TRUE(w->isVisibleTo(f));
    for (QWidget *w : {static_cast<QWidget *>(f->mapa), static_cast<QWidget *>(f->PanelMapa),
                       static_cast<QWidget *>(f->ListSelLugFP), static_cast<QWidget *>(f->PanelSel),
                       static_cast<QWidget *>(f->PanelCarSel), static_cast<QWidget *>(f->BotImprimir)})
        EXPECT_FALSE(w->isVisibleTo(f));
    // And the sector path works from there.
    Sector(0);
    EXPECT_GT(f->ListPreFam->count(), 0);
}

// The window in the four languages of the shipped folder: sectors, a title with its stars and
// centres, and the by-place listing of a province.
TEST(BasicaIdiomas, CuatroIdiomas)
{
    AvisosGrabados avisos;
    CarpetaTemporal dir;
    const QString prog = dir.ruta(QStringLiteral("prog"));
    ASSERT_TRUE(CopiarCarpetaEnviada(prog));
    for (int idioma = 0; idioma < 4; ++idioma) {
        SCOPED_TRACE(idioma);
        ASSERT_TRUE(EscribirIdiomaCentro(prog, idioma));
        ASSERT_TRUE(IniciarVentanas(prog, false));
        EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        // The rules of the shipped files that the window relies on.
        const QString idiomaDir = CarpetaDatos + SubcarpetaIdioma;
        const QStringList fpba = LineasFichero(idiomaDir + "fpba");
        const QStringList familias = LineasFichero(idiomaDir + "familias");
        QStringList cabeceras, nombres;
        for (const QString &l : fpba)
            if (l.startsWith('-'))
                cabeceras << l.mid(1).trimmed();
        // A family line: a one-character code, then the family's name.
        for (int k = 1; k <= 26; ++k)
            nombres << familias[k - 1].mid(1).trimmed();
        EXPECT_EQ(cabeceras, nombres) << "the 26 headers in the order of the families";
        EXPECT_EQ(LineasFichero(idiomaDir + "asignaba").size(), 26 * fpba.size());
        int lugares = 0;
        for (const char *lu : {"lu1", "lu2", "lu3", "lu4"})
            lugares += static_cast<int>(LineasFichero(CarpetaDatos + lu).size());
        EXPECT_EQ(LineasFichero(CarpetaDatos + "datlugbasphp").size(), lugares);
        EXPECT_TRUE(familias[47].startsWith("00"));
        const QStringList informa = LineasFichero(idiomaDir + "informa_l");
        EXPECT_GE(informa.size(), 54);
        for (const char *codigo : {" 8", " 9", "10"})
            EXPECT_FALSE(LineasCodigo(QLatin1String(codigo)).isEmpty()) << codigo;
        TFIniPro *f = FIniPro;
        ASSERT_NE(f, nullptr);
        AbrirVentanaPuerta(6);
        EXPECT_EQ(f->ListSelFp->count(), 9);
        EXPECT_FALSE(f->LabelFPIp1->text().isEmpty());
        int conCentros = 0;
        for (int s = 0; s < 8; ++s) {
            f->ListSelFpMouseUp(5, 27 * s + 5);
            ASSERT_GT(f->ListPreFam->count(), 0) << s;
            // The first family of the sector with titles (some families have none).
            for (int r = 0; r < f->ListPreFam->count() && f->ListTitFP->count() == 0; ++r)
                f->ListPreFamMouseUp(5, 33 * r + 5);
            ASSERT_GT(f->ListTitFP->count(), 0) << s;
            f->ListTitFPMouseUp(5, 5);
            EXPECT_FALSE(f->PanelCarSel->text().isEmpty());
            for (int c = 1; c <= 19; ++c)
                if (EstrellaOn[c]) {
                    ComunidadMapa = c;
                    f->mapaClick();
                    EXPECT_FALSE(f->reja->item(0, 0)->text().isEmpty());
                    ++conCentros;
                    break;
                }
            f->BotTraClick();
            EXPECT_GT(f->Listsel->count(), 3);
            f->BotRetrocederFPClick();
            f->ListSelFp->clearSelection();
        }
        EXPECT_GT(conCentros, 4);
        f->BotRetrocederFPClick();
        // By place: Madrid, its first province, its first locality, the centres.
        AbrirVentanaPuerta(6);
        f->BotLugClick();
        ComunidadMapa = 13;
        f->mapaClick();
        for (int paso = 0; paso < 2; ++paso) {
            ASSERT_GT(f->ListSelLugFP->count(), 0) << paso;
            f->ListSelLugFP->setCurrentRow(0);
            f->ListSelLugFPClick();
        }
        EXPECT_GT(f->reja->rowCount(), 1);
        EXPECT_TRUE(f->reja->item(0, 0)->text().startsWith('-'));
        TerminarVentanas();
        AnularTerminacion();
    }
}

} // namespace
