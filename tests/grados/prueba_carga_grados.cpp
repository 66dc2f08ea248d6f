// Loading of the degrees section's tables: order, derived tables, bad and missing files.
#include "carpeta_grados.h"
#include "soporte.h"

#include "avisos.h"
#include "datos.h"
#include "enteros.h"
#include "grados/datos_grados.h"
#include "lectores.h"

#include <gtest/gtest.h>

namespace {

// Strips the padding around the text of a fixed-width cell, so the checks compare only the content
// whatever width the loader padded it to.
QString Recortado(const Corta<60> &c) { return c.q().trimmed(); }

// Each test gets a fresh temporary folder, the default set of section files and a recorder of
// warnings. The loaded tables and counters are globals, so SetUp must clear whatever an earlier
// test left in them.
struct CargaGrados : ::testing::Test {
    CarpetaTemporal dir;
    // Files keyed by relative path, such as "cas/fp". Tests edit this map before cargarTodo writes
    // it to disk, so any change must come before that call.
    CarpetaGrados carpeta;
    // Collects the warnings the loaders raise; the tests read them back through mensajes().
    AvisosGrabados avisos;

    void SetUp() override
    {
        // The loaders raise this flag on any fault, and cargarTodo runs CompletarListasIdioma only
        // while it is false. A flag left over from another test would silently skip the derived
        // tables.
        ErrorDatos = false;
        // These widths set the padded length of the loaded names: NombresGrados entries come out
        // 60 long and OtrosEstudios entries 55, as the first test checks.
        AnchoLista = AnchoListaFP = 60;
        AnchoListaCorta = 55;
        CrearTablasGrados();
        // The FP block markers start at zero so that a file without a second block can show they
        // stay zero.
        UltimaFamiliaGS = InicioTitulosBarraGS = 0;
        NumGrados = NumMaterias = NumProfesiones = NumActividades = 0;
        // The place groups are numbered 1 to 4; each count must start at zero before the data
        // folder is read.
        for (int g = 1; g <= 4; ++g)
            NumLugares[g] = 0;
        // Texts 48, 294 and 277 become entry 0 of the degree, FP title and FP requirement lists,
        // as TablasDerivadas checks at its end.
        Texto[48] = QStringLiteral("ninguno");
        Texto[294] = QStringLiteral("ningun titulo");
        Texto[277] = QStringLiteral("requisitos");
    }

    // Writes the files first, then runs the loaders in the order the program needs. The language
    // lists come first, and their derived tables are built only when nothing failed. The
    // data-folder tables come last because some are read in blocks whose size is a count the lists
    // set.
    void cargarTodo()
    {
        carpeta.escribir(dir.ruta());
        CargarListasIdioma();
        if (!ErrorDatos)
            CompletarListasIdioma();
        CargarDatosCarpeta();
    }
};

} // namespace

TEST_F(CargaGrados, CadaTablaTieneLosDatosDeSuFichero)
{
    cargarTodo();
    // The streamed text joins every warning, so a failure shows which file complained.
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
    EXPECT_FALSE(ErrorDatos);

    // Per-language lists.
    EXPECT_EQ(NumMaterias, 2);
    // Materias is compared without trimming: its entries keep the line as read, with no padding
    // added.
    EXPECT_EQ(Materias[1].q(), QStringLiteral("materiasp 1 Física"));
    EXPECT_EQ(NumGrados, 3);
    EXPECT_EQ(Recortado(NombresGrados[3]), "carreran 3");
    EXPECT_EQ(NombresGrados[3].size(), 60u);
    EXPECT_EQ(NumNombresLocales, 2);
    EXPECT_EQ(NombresLocalesGrado[2].q().trimmed(), "carrenue 2");
    EXPECT_EQ(NumAgrupaciones, 2);
    EXPECT_EQ(Recortado(NombresAgrupaciones[2]), "carreranb 2");
    EXPECT_EQ(NumOtrosEstudios, 2);
    EXPECT_EQ(OtrosEstudios[1].size(), 55u);
    EXPECT_EQ(Recortado(OtrosEstudios[2]), "otros 2");
    EXPECT_EQ(Recortado(NombresItinerarios[2]), "itinerar 2");
    EXPECT_EQ(NumTitulosGS, 7);
    EXPECT_EQ(Recortado(TitulosGS[2]), "fp 2");
    EXPECT_EQ(NumFamiliasGS, 3);
    // The family name keeps the bar of its line; the bar is what marks the start of the second
    // block of titles.
    EXPECT_EQ(Recortado(FamiliasGS[2]), "|fp familia 2");
    // LineaFamiliaGS gives the position in the title list at which each family starts: families 1,
    // 2 and 3 begin at 1, 4 and 6.
    EXPECT_EQ(LineaFamiliaGS[1], 1);
    EXPECT_EQ(LineaFamiliaGS[2], 4);
    EXPECT_EQ(LineaFamiliaGS[3], 6);
    EXPECT_EQ(NumRequisitosFP, 17);
    EXPECT_EQ(Recortado(RequisitosFP[1]), "reqfp 1");
    EXPECT_EQ(Recortado(AsignaturasGS[2][25]), "asignafp 2.25");
    // AsignaturasOtros is reached through a pointer, unlike AsignaturasGS.
    EXPECT_EQ(Recortado((*AsignaturasOtros)[2][50]), "asignaot 2.50");
    EXPECT_EQ(Recortado(ListaFamilias[26]), "Qfamilias 26");
    EXPECT_EQ(NumProfesiones, 3);
    EXPECT_EQ(NombresProfesiones[2].q().trimmed(), "profesio 2");

    // Data-folder tables.
    EXPECT_EQ(NumLineasComunidades, 2);
    EXPECT_EQ(Recortado(Comunidades[2]), "02comunida 2");
    EXPECT_EQ(NumNombresLugar, 2);
    EXPECT_EQ(Recortado(NombresLugar[2]), "lugar 2");
    EXPECT_EQ(WebLugar[1].q(), "www.lugar1.es");
    EXPECT_EQ(ComunidadLugar[2], 2);
    EXPECT_EQ(NumWebComunidad, 19);
    EXPECT_EQ(WebComunidad[1].q(), "www.comuint1.es");
    EXPECT_EQ(NumLugares[1], 19);
    EXPECT_EQ(NumLugares[2], 20);
    EXPECT_EQ(NumLugares[3], 15);
    EXPECT_EQ(NumLugares[4], 10);
    // Lugares[g] points to the table of place group g.
    EXPECT_EQ(Recortado((*Lugares[1])[2]), "Ilu1 2");
    EXPECT_EQ(Recortado((*Lugares[4])[1]), "5lu4 1");
    EXPECT_EQ(CualidadesItinerario[1][2], 2);
    EXPECT_EQ(InteresesItinerario[1][1], 3);
    EXPECT_EQ(PreguntasArea[2][2], 6);
    EXPECT_EQ(DatosTitulosGS[1][24], 24);

    // "datcarnphp" is read in blocks of NumGrados lines: it needs "carreran" first.
    EXPECT_EQ(UnivGrado[1][0], 3);
    EXPECT_EQ(UnivGrado[2][1], 2);
    EXPECT_EQ(UnivGrado[3][0], 0);
    EXPECT_EQ(NotasCorte[1][2], 10);
    EXPECT_EQ(NotasCorte[2][1], 60);
    EXPECT_EQ(NombreEnUniv[1][1], 2);
    // "datluggsphp" is read in blocks of NumLugares lines: it needs "lu1".."lu4" first.
    EXPECT_EQ(LugTitGS[1][2][0], 2);
    EXPECT_EQ(LugTitGS[1][2][2], 5);
    EXPECT_EQ(LugTitGS[2][1][1], 7);
    EXPECT_EQ(LugTitGS[4][1][1], 2);
    // "dobles" names degrees by their code in column 10: it needs "datgradosphp" first.
    EXPECT_EQ(NumGruposDobles, 2);
    EXPECT_EQ(GruposDobles.codigos[1], 9);
    EXPECT_EQ(MiembrosDobles[1][1].primero, 1);
    EXPECT_EQ(MiembrosDobles[1][1].segundo, 3);
}

TEST_F(CargaGrados, TablasDerivadas)
{
    cargarTodo();
    ASSERT_FALSE(ErrorDatos);
    // Branch of each degree.
    EXPECT_EQ(RamaGrado[1], 1);
    EXPECT_EQ(RamaGrado[2], 2);
    // RamaGrado holds each degree's branch number, which need not follow the degree's order:
    // degree 3 is in branch 4.
    EXPECT_EQ(RamaGrado[3], 4);
    // Local names in the order the universities first use them (2, 1, 2 -> 2, 1).
    EXPECT_EQ(VariantesGrado[1][0], 2);
    EXPECT_EQ(VariantesGrado[1][1], 2);
    EXPECT_EQ(VariantesGrado[1][2], 1);
    EXPECT_EQ(VariantesGrado[2][0], 0);
    EXPECT_EQ(VariantesGrado[3][0], 0);
    // Fixed counts whatever the files hold.
    EXPECT_EQ(NumItinerarios, 12);
    EXPECT_EQ(NumFamilias, 26);
    // Family groups from lines 30..38.
    EXPECT_EQ(NumGruposFamilias, 9);
    EXPECT_EQ(GruposFamilias[1].nombre.q(), "familias grupo 1");
    EXPECT_EQ(GruposFamilias[1].familias[1], 1);
    EXPECT_EQ(GruposFamilias[1].familias[2], 2);
    EXPECT_EQ(GruposFamilias[1].familias[3], 3);
    EXPECT_EQ(GruposFamilias[9].nombre.q(), "familias grupo 9");
    EXPECT_EQ(GruposFamilias[9].familias[2], 26);
    // Unused family slots stay 0: group 9 names only two families.
    EXPECT_EQ(GruposFamilias[9].familias[3], 0);
    // Activities: code and name apart.
    EXPECT_EQ(NumActividades, 3);
    EXPECT_EQ(CodigosActividades[2].str(), "AC02");
    EXPECT_EQ(ListaActividades[2].q(), "activida 2");
    // Professions: fixed columns.
    QString linea1 = QString::fromLatin1(carpeta.ficheros["cas/profesio"].split('\r').first());
    EXPECT_EQ(NombresProfesiones[1].q(), linea1.mid(10, 40));
    EXPECT_EQ(CodigoProfesion1[1].str(), "AC01");
    // A line without a second code gives four blanks, not an empty code.
    EXPECT_EQ(CodigoProfesion2[1].str(), "    ");
    EXPECT_EQ(CodigoProfesion2[3].str(), "AC02");
    // Blocks of the FP title list.
    EXPECT_EQ(UltimaFamiliaGS, 1);
    EXPECT_EQ(InicioTitulosBarraGS, 4);
    // Entries 0: what the lists show with nothing selected.
    EXPECT_EQ(NombresGrados[0].q(), "ninguno");
    EXPECT_EQ(TitulosGS[0].q(), "ningun titulo");
    EXPECT_EQ(RequisitosFP[0].q(), "requisitos");
}

TEST_F(CargaGrados, SinSegundoBloqueDeFamiliasLasMarcasQuedanEnCero)
{
    // "-!" only marks the end for the statistics window: it opens no block.
    carpeta.ficheros["cas/fp"] = Lineas({"-familia 1", "fp 2", "-!fin", "fp 4", "-familia 3"});
    cargarTodo();
    // Every line that starts with a dash counts as a family, the "-!" line included, which gives
    // 3.
    EXPECT_EQ(NumFamiliasGS, 3);
    EXPECT_EQ(UltimaFamiliaGS, 0);
    EXPECT_EQ(InicioTitulosBarraGS, 0);
}

TEST_F(CargaGrados, ElSegundoBloqueEmpiezaEnLaPrimeraLineaConBarraDeSegundoCaracter)
{
    // The bar is looked for as the second character, also after a letter written in two bytes.
    carpeta.ficheros["cas/fp"] = Lineas({"-familia 1", "fp 2", "\xC9|fp 3", "-|familia 2", "fp 5"});
    cargarTodo();
    // Only lines that start with a dash are families, so the third line is a title even though it
    // has the bar; that leaves 2 families.
    EXPECT_EQ(NumFamiliasGS, 2);
    EXPECT_EQ(UltimaFamiliaGS, 1);
    EXPECT_EQ(InicioTitulosBarraGS, 3);
}

TEST_F(CargaGrados, FicheroDeIdiomaQueFaltaSeAvisaYLaCargaSigue)
{
    // The thirteen files the language loader reads; each pass removes one of them.
    const char *const nombres[] = {"materiasp", "carreran", "carrenue", "carreranb", "otros",    "itinerar",
                                   "fp",        "reqfp",    "asignafp", "asignaot",  "activida", "familias",
                                   "profesio"};
    for (const char *nombre : nombres) {
        SCOPED_TRACE(nombre);
        // A new folder and file set for each pass, so only the named file is absent.
        CarpetaTemporal d;
        CarpetaGrados c;
        c.ficheros.remove(QStringLiteral("cas/") + nombre);
        c.escribir(d.ruta());
        // Warnings, the error flag and the last profession are reset, so each pass shows only what
        // its own load did.
        avisos.g.mensajes.clear();
        ErrorDatos = false;
        NumProfesiones = 0;
        NombresProfesiones[3].vaciar();
        CargarListasIdioma();
        EXPECT_TRUE(ErrorDatos);
        // The warning names the full path, built from CarpetaDatos.
        QString ruta = CarpetaDatos + "cas/" + nombre;
        // "fp" is read twice: a file is named once however many readers meet it.
        const int veces = 1;
        EXPECT_EQ(avisos.mensajes().count("Faltan ficheros (" + ruta + "). Vuelva a instalar el programa"), veces);
        EXPECT_EQ(avisos.mensajes().size(), veces);
        // The files after it were still read.
        if (QString(nombre) != "profesio") {
            EXPECT_EQ(NumProfesiones, 3);
            EXPECT_EQ(NombresProfesiones[3].q().trimmed(), "profesio 3");
        }
    }
}

TEST_F(CargaGrados, LineasDeMasSeIgnoranYSeAvisaUnaVez)
{
    // One file, its capacity, and a pointer to the counter that its loader fills.
    struct Caso {
        const char *fichero;
        int capacidad;
        int *cuenta;
    };
    const Caso casos[] = {
        {"materiasp", MaxMaterias, &NumMaterias},
        {"profesio", MaxProfesiones, &NumProfesiones},
        {"activida", MaxActividades, &NumActividades},
        {"carreran", MaxGrados, &NumGrados},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fichero);
        CarpetaTemporal d;
        CarpetaGrados cg;
        QByteArray b;
        for (int i = 1; i <= c.capacidad + 5; ++i)
            b += "AB" + QByteArray::number(i % 100).rightJustified(2, '0') + " linea " + QByteArray::number(i) +
                 "\r\n";
        cg.ficheros[QStringLiteral("cas/") + c.fichero] = b;
        cg.escribir(d.ruta());
        avisos.g.mensajes.clear();
        ErrorDatos = false;
        CargarListasIdioma();
        // The counter stops at the capacity instead of counting the extra lines.
        EXPECT_EQ(*c.cuenta, c.capacidad);
        // There is only one warning, although five lines overflow.
        ASSERT_EQ(avisos.mensajes().size(), 1);
        EXPECT_TRUE(avisos.mensajes()[0].contains(CarpetaDatos + "cas/" + c.fichero + ")"));
        EXPECT_TRUE(ErrorDatos);
    }
    // The last line kept is the one at the capacity.
    EXPECT_EQ(NombresGrados[MaxGrados].q().trimmed(), "AB50 linea 350");
    EXPECT_EQ(Materias[MaxMaterias].q(), "AB00 linea 100");
}

TEST_F(CargaGrados, GrupoDeFamiliasSinSusTresNumeros)
{
    QByteArray f = carpeta.ficheros["cas/familias"];
    QList<QByteArray> l = f.split('\n');
    l[30] = "01  xxotro grupo\r";     // line 31: second number blank, third not a number
    l[32] = "abcdefsin numeros\r";    // line 33: no number at all
    carpeta.ficheros["cas/familias"] = l.join('\n');
    cargarTodo();
    EXPECT_EQ(GruposFamilias[2].familias[1], 1);
    EXPECT_EQ(GruposFamilias[2].familias[2], 0);
    EXPECT_EQ(GruposFamilias[2].familias[3], 0);
    EXPECT_EQ(GruposFamilias[2].nombre.q(), "otro grupo");
    // With no number at all, every slot stays 0 and the name is still read from column 6.
    EXPECT_EQ(GruposFamilias[4].familias[1], 0);
    EXPECT_EQ(GruposFamilias[4].nombre.q(), "sin numeros");
    EXPECT_EQ(GruposFamilias[5].familias[1], 13); // the others are read
    // Both bad lines together give a single warning, naming the familias file.
    ASSERT_EQ(avisos.mensajes().size(), 1);
    EXPECT_TRUE(avisos.mensajes()[0].contains("familias)"));
}

TEST_F(CargaGrados, MateriasYProfesionesQueFaltanNoTocanSusTablas)
{
    // Values filled in beforehand, which a failed load must leave as they were.
    Materias[1] = std::string_view("antes");
    NumMaterias = 7;
    CargarMaterias(dir.ruta("no_existe"), Materias, NumMaterias);
    EXPECT_EQ(NumMaterias, 7);
    EXPECT_EQ(Materias[1].str(), "antes");
    NumProfesiones = 4;
    CargarProfesiones(dir.ruta("tampoco"), NumProfesiones);
    EXPECT_EQ(NumProfesiones, 4);
    // One warning for each file that does not exist.
    EXPECT_EQ(avisos.mensajes().size(), 2);
}

TEST_F(CargaGrados, ProfesionCortaSeRellenaYNombreLargoSeCortaA50Bytes)
{
    // A short line is filled with 22 spaces before its columns are taken; a name of accented
    // letters is two bytes a letter in UTF-8.
    QString ruta = dir.escribir("profesio", "AB\r\nAC01 AC02 " + QByteArray(45, '\xE9') + "\r\n");
    int n = 0;
    CargarProfesiones(ruta, n);
    // Both lines count, the short one included.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(CodigoProfesion1[1].str(), "AB  ");
    // "AB" filled with 22 spaces is 24 characters long, so the name column starting at 10 holds 14
    // spaces.
    EXPECT_EQ(NombresProfesiones[1].str(), std::string(2 + 22 - 10, ' '));
    // The 45 letters after the two codes would take 90 bytes; the name is cut at 50 bytes, which
    // is 25 whole letters.
    EXPECT_EQ(NombresProfesiones[2].size(), 50u);
    EXPECT_EQ(NombresProfesiones[2].q(), QString(25, QChar(0xE9)));
}
