// The loads of the itineraries window: the ESO and grado medio questionnaires, the itineraries
// texts, the grado medio titles with their marks, on a small folder and on the shipped one.
#include "avisos.h"
#include "carpeta_grados.h"
#include "carpeta_prueba.h"
#include "comun/aplicacion.h"
#include "datos_cuestionarios.h"
#include "cuestionarios/form2.h"
#include "datos.h"
#include "enteros.h"
#include "grados/datos_grados.h"
#include "lectores.h"
#include "principal/arranque.h"
#include "soporte.h"
#include "texto.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cctype>

// Readable QStrings in failure messages.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QByteArray Numeradas(const QByteArray &nombre, int desde, int hasta)
{
    QByteArray b;
    for (int k = desde; k <= hasta; ++k)
        b += nombre + " " + QByteArray::number(k) + "\r\n";
    return b;
}

struct CargaCuestionarios : ::testing::Test {
    CarpetaTemporal dir;
    CarpetaGrados carpeta;
    AvisosGrabados avisos;

    void SetUp() override
    {
        ErrorDatos = false;
        AnchoLista = AnchoListaFP = 60;
        CrearTablasGrados();
        for (int n = PrimerTexto; n <= UltimoTexto; ++n)
            Texto[n] = QStringLiteral("T%1").arg(n);
        // "itinerar": 20 areas, a heading and six modality names (line 22 longer than 35 bytes with
        // accented letters across the cut), two empty lines, then 33 advice lines.
        QByteArray itinerar = Numeradas("area", 1, 20) + "Modalidad recomendada:\r\n" +
                              "Ciencias: opci\xF3n Tecnol\xF3gica y m\xE1s\xE1\r\n" + Numeradas("modalidad", 23, 27) +
                              "\r\n\r\n" + Numeradas("consejo", 30, 62);
        carpeta.ficheros["cas/itinerar"] = itinerar;
        carpeta.ficheros["cas/cuestion"] = Lineas({"24primera pregunta", "3xsegunda", "9"});
        carpeta.escribir(dir.ruta());
        NumItinerarios = 0;
    }
    void Escribir(const QString &nombre, const QByteArray &b) { dir.escribir("rumbora18_19/" + nombre, b); }
};

} // namespace

TEST_F(CargaCuestionarios, CadaTablaConSuFicheroYSusValoresDerivados)
{
    CargarListasCuestionarios();
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
    EXPECT_FALSE(ErrorDatos);

    // "cuestion", 50 characters a line.
    EXPECT_EQ(NumCuestiones, 3);
    EXPECT_EQ((*Cuestiones)[1].q(), QStringLiteral("24primera pregunta").leftJustified(50));
    EXPECT_EQ((*Cuestiones)[3].q(), QStringLiteral("9").leftJustified(50));

    // "cuesgm": 11 statements, then the items moved to entry 1 with their two digits.
    EXPECT_EQ(NumCuestionarioGM, 3);
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ((*EnunciadosGM)[k].q().trimmed(), QStringLiteral("cuesgm enunciado %1").arg(k));
    const struct {
        QString texto;
        int c1, c2;
    } items[] = {{"10cuesgm item 1", 1, 0}, {"25cuesgm item 2", 2, 5}, {"x7cuesgm item 3", 0, 7}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ((*CuestionarioGM)[i].q().trimmed(), items[i - 1].texto);
        EXPECT_EQ(CodigoGM1[i], items[i - 1].c1) << i;
        EXPECT_EQ(CodigoGM2[i], items[i - 1].c2) << i;
    }
    EXPECT_TRUE((*CuestionarioGM)[4].vacia()) << "the moved items leave nothing behind";

    // "itinerar", 54 characters: areas, modality texts of 35 bytes, advice from line 30, 30 at most.
    EXPECT_EQ(NumItinerarios, 12) << "the advice test relies on it";
    EXPECT_EQ((*NombresItinerarios)[1].q(), QStringLiteral("area 1").leftJustified(54));
    EXPECT_EQ(TextosModalidad[1].q(), QStringLiteral("Modalidad recomendada:").leftJustified(35));
    // 34 bytes of "Ciencias: opción Tecnológica y má" then a two-byte letter: cut before it.
    EXPECT_EQ(TextosModalidad[2].q(), QStringLiteral("Ciencias: opción Tecnológica y m"));
    EXPECT_LE(TextosModalidad[2].size(), 35u);
    EXPECT_EQ(TextosModalidad[7].q().trimmed(), QStringLiteral("modalidad 27"));
    EXPECT_EQ(ConsejosItinerar[1].q().trimmed(), QStringLiteral("consejo 30"));
    EXPECT_EQ(ConsejosItinerar[30].q().trimmed(), QStringLiteral("consejo 59"));
    EXPECT_EQ(ConsejosItinerar[1].size(), 54u);

    // "fp2": titles, family headers and the marks of the "|" and "!" blocks.
    EXPECT_EQ(NumTitulosGM, 7);
    EXPECT_EQ(NumFamiliasGM, 3);
    EXPECT_EQ((*FamiliasGM)[2].q().trimmed(), QStringLiteral("|fp2 familia 2"));
    EXPECT_EQ(LineaFamiliaGM[1], 1);
    EXPECT_EQ(LineaFamiliaGM[2], 4);
    EXPECT_EQ(LineaFamiliaGM[3], 6);
    EXPECT_EQ(LineaFamiliaGM[4], 8) << "closes the last family";
    EXPECT_EQ(UltimaFamiliaGM, 1);
    EXPECT_EQ(InicioTitulosBarraGM, 4);
    EXPECT_EQ(InicioTitulosExclamGM, 6);
    // "asignagm": one block per title, the block's first line dropped.
    EXPECT_EQ((*AsignaturasGM)[7][1].q().trimmed(), QStringLiteral("asignagm 7.1"));
}

TEST_F(CargaCuestionarios, MarcasAusentesYCuestionarioLargo)
{
    // No "|" or "!" block; 115 activity items, the last ones beyond the codes' capacity.
    Escribir("cas/fp2", Lineas({"-familia", "titulo uno", "titulo dos"}));
    QByteArray cuesgm = Numeradas("enunciado", 1, 11);
    for (int i = 1; i <= 115; ++i)
        cuesgm += QByteArray::number(10 + i % 90) + "item " + QByteArray::number(i) + "\r\n";
    Escribir("cas/cuesgm", cuesgm);
    UltimaFamiliaGM = InicioTitulosBarraGM = InicioTitulosExclamGM = 99;
    CargarListasCuestionarios();
    EXPECT_EQ(UltimaFamiliaGM, 0);
    EXPECT_EQ(InicioTitulosBarraGM, 0);
    EXPECT_EQ(InicioTitulosExclamGM, 0);
    EXPECT_EQ(LineaFamiliaGM[2], 4);
    EXPECT_EQ(NumCuestionarioGM, 100);
    EXPECT_EQ((*CuestionarioGM)[100].q().trimmed(), QStringLiteral("20item 100"));
    EXPECT_TRUE((*CuestionarioGM)[101].vacia()) << "items beyond 100 are not kept";
    EXPECT_EQ(CodigoGM1[100], 2);
    EXPECT_EQ(CodigoGM2[100], 0);
    EXPECT_EQ(CodigoGM1[99], 1);
    EXPECT_EQ(CodigoGM2[99], 9);
}

TEST_F(CargaCuestionarios, FicherosQueFaltan)
{
    // The degrees window's "itinerar" was loaded before; this load finds none and keeps it.
    CargarLista(CarpetaDatos + "cas/itinerar", NombresItinerarios, NumItinerarios, 60);
    const QString area1 = (*NombresItinerarios)[1].q();
    QFile::remove(CarpetaDatos + "cas/cuesgm");
    QFile::remove(CarpetaDatos + "cas/itinerar");
    NumCuestionarioGM = 0;
    CargarListasCuestionarios();
    EXPECT_EQ(avisos.mensajes(),
              QStringList({"Faltan ficheros (" + CarpetaDatos + "cas/cuesgm). Vuelva a instalar el programa",
                           "Faltan ficheros (" + CarpetaDatos + "cas/itinerar). Vuelva a instalar el programa"}));
    EXPECT_TRUE(ErrorDatos);
    EXPECT_EQ(NumCuestionarioGM, 0) << "no statements to take away from an empty list";
    EXPECT_EQ((*NombresItinerarios)[1].q(), area1);
    EXPECT_EQ(NumItinerarios, 12);
    EXPECT_TRUE(ConsejosItinerar[1].vacia());
    EXPECT_EQ(NumTitulosGM, 7) << "the other files are still read";
}

TEST(CargaCuestionariosEnviada, CuatroIdiomasSinAvisos)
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
        EXPECT_FALSE(ErrorDatos);
        ASSERT_NE(Form2, nullptr);
        // Every question and every activity item starts with two digits.
        EXPECT_GT(NumCuestiones, 35);
        for (int q = 1; q <= NumCuestiones; ++q) {
            const std::string_view l = (*Cuestiones)[q].vista();
            EXPECT_TRUE(l.size() > 2 && std::isdigit(l[0]) && std::isdigit(l[1])) << q;
        }
        EXPECT_GT(NumCuestionarioGM, 0);
        EXPECT_LE(NumCuestionarioGM, 100);
        for (int i = 1; i <= NumCuestionarioGM; ++i) {
            const std::string_view l = (*CuestionarioGM)[i].vista();
            EXPECT_TRUE(l.size() > 2 && std::isdigit(l[0]) && std::isdigit(l[1])) << i;
        }
        for (int k = 1; k <= 11; ++k)
            EXPECT_FALSE(EsBlanco((*EnunciadosGM)[k].vista())) << k;
        for (int k = 1; k <= 7; ++k)
            EXPECT_FALSE(EsBlanco(TextosModalidad[k].vista())) << k;
        EXPECT_FALSE(EsBlanco(ConsejosItinerar[1].vista()));
        EXPECT_EQ(NumItinerarios, 12);
        // The 26 families, then the "|" and "!" blocks.
        EXPECT_EQ(UltimaFamiliaGM, 26);
        EXPECT_EQ(NumFamiliasGM, 28);
        EXPECT_GT(InicioTitulosBarraGM, LineaFamiliaGM[26]);
        EXPECT_GT(InicioTitulosExclamGM, InicioTitulosBarraGM);
        EXPECT_EQ(LineaFamiliaGM[NumFamiliasGM + 1], NumTitulosGM + 1);
        EXPECT_FALSE(EsBlanco((*AsignaturasGM)[NumTitulosGM][1].vista()));
        TerminarVentanas();
        AnularTerminacion();
    }
}
