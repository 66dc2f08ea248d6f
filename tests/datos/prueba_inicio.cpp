/*
 * Tests IniciarDatos and GrabarDatosCentro against a small data folder that
 * CrearCarpetaDatosMinima builds in a temporary directory. Most tests remove, corrupt or rewrite
 * one file, start the loader, then check the globals it fills (ErrorDatos, Centro,
 * SubcarpetaIdioma, Texto, NumTextosInforma, FicherosSoloLectura) and the messages AvisosGrabados
 * recorded. The loader keeps its results in globals, so a test that starts it more than once calls
 * LiberarDatos between starts. The last tests cover the letter swap of TraducirLetras and how
 * ExisteFichero switches to read-only mode.
 */
#include "avisos.h"
#include "centro.h"
#include "datos.h"
#include "enteros.h"
#include "soporte.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QProcess>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {
// Each test gets its own folder; datos is the data subfolder path that file names such as opega92
// are appended to, and TearDown frees whatever the start loaded.
struct Inicio : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    QString datos;
    void SetUp() override { datos = CrearCarpetaDatosMinima(dir.ruta()); }
    void TearDown() override { LiberarDatos(); }
    void quitar(const QString &nombre) { QFile::remove(datos + nombre); }
};

// Reads a whole file so a test can compare a record's bytes before and after the program touches
// it.
QByteArray LeerTodo(const QString &ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

// A complete folder must load with no message; the checks take one sample from each kind of data:
// the settings record, the texts, the map image, EstrellaX, the informa texts and the theme
// colour.
TEST_F(Inicio, CarpetaCompletaCargaSinAvisos)
{
    IniciarDatos(dir.ruta());
    EXPECT_FALSE(ErrorDatos);
    EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join("|").toStdString();
    EXPECT_EQ(CarpetaDatos, dir.ruta() + "rumbora18_19/");
    EXPECT_EQ(Centro, "IES Prueba");
    EXPECT_EQ(SubcarpetaIdioma, "cas/");
    EXPECT_EQ(Texto[2], "T2");
    EXPECT_EQ(Texto[749], "T749");
    EXPECT_TRUE(Texto[172].isEmpty()); // a line without a variable
    EXPECT_EQ(BmpMapa->width(), 281);
    EXPECT_EQ(EstrellaX[9], 188);
    EXPECT_EQ(NumTextosInforma, 1);
    EXPECT_EQ(ColoresTema.ColorFondo, QColor(0xFF, 0xEF, 0xCE));
}

TEST_F(Inicio, TablaDeFallos)
{
    // One case per removed file: the messages expected, and whether loading got as far as the
    // informa texts.
    struct Caso {
        const char *quitar;
        QStringList mensajes; // "%1" stands for the data folder
        bool informaLeido;
    } casos[] = {
        {"opega92", {"El programa no funcionará correctamente. Faltan ficheros. Vuelva a instalarlo."}, false},
        {"cas/textos", {"Faltan ficheros (%1cas/textos). Vuelva a instalar el programa"}, false},
        {"mapa", {"Faltan ficheros"}, true},
        {"mapam", {"Faltan ficheros"}, true},
        {"suelo", {}, true},
        {"chica.bmp", {}, true},
        {"marcoar", {}, true},
        {"puntos3", {"Faltan ficheros"}, false},
        {"cas/informa_l", {"Faltan ficheros (%1cas/informa_l). Vuelva a instalar el programa"}, true},
    };
    // Each case builds a fresh folder, so a file removed in one case is present again in the next.
    for (const auto &c : casos) {
        CarpetaTemporal d;
        QString datosCaso = CrearCarpetaDatosMinima(d.ruta());
        QFile::remove(datosCaso + c.quitar);
        // The fixture's recorder keeps every message, so it is emptied to compare only this case's
        // messages.
        avisos.g.mensajes.clear();
        // -1 is a sentinel: if it is still -1 after the start, the informa texts were never read.
        NumTextosInforma = -1;
        IniciarDatos(d.ruta());
        QStringList esperados;
        for (const auto &m : c.mensajes)
            esperados << QString(m).replace("%1", datosCaso);
        EXPECT_TRUE(ErrorDatos) << c.quitar;
        EXPECT_EQ(avisos.mensajes(), esperados) << c.quitar;
        // When the removed file is informa_l itself, whether NumTextosInforma changes is not
        // checked.
        if (QString(c.quitar) != "cas/informa_l") {
            EXPECT_EQ(NumTextosInforma != -1, c.informaLeido) << c.quitar;
        }
        // Frees this case's data before the next start.
        LiberarDatos();
    }
}

// An image file that exists but cannot be decoded must give the same single message as a missing
// one.
TEST_F(Inicio, ImagenQueNoSeDecodificaCuentaComoQueFalta)
{
    QFile f(datos + "mapac");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("esto no es una imagen");
    f.close();
    IniciarDatos(dir.ruta());
    EXPECT_TRUE(ErrorDatos);
    EXPECT_EQ(avisos.mensajes(), QStringList{"Faltan ficheros"});
}

// Resizing by name changes the file without opening it; a puntos3 of 1000 bytes must count as
// missing.
TEST_F(Inicio, PuntosCortoCuentaComoQueFalta)
{
    QFile f(datos + "puntos3");
    f.resize(1000);
    IniciarDatos(dir.ruta());
    EXPECT_TRUE(ErrorDatos);
    EXPECT_EQ(avisos.mensajes(), QStringList{"Faltan ficheros"});
}

TEST_F(Inicio, PuntosConUnCodigoQueNoEsDeRegionCuentaComoQueFalta)
{
    QFile f(datos + "puntos3");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Offset 4 * 100 = 400 is the start of the 101st four-byte entry, written in little-endian
    // order.
    f.seek(4 * 100);
    const char codigo[4] = {0x2C, 0x01, 0, 0}; // 300
    f.write(codigo, 4);
    f.close();
    NumTextosInforma = -1;
    IniciarDatos(dir.ruta());
    EXPECT_TRUE(ErrorDatos);
    EXPECT_EQ(avisos.mensajes(), QStringList{"Faltan ficheros"});
    EXPECT_EQ(NumTextosInforma, -1); // loading stopped there
}

// A language value of 4 is outside the range tested below, so SubcarpetaIdioma stays empty and the
// texts are looked for directly in the data folder.
TEST_F(Inicio, IdiomaFueraDeRangoBuscaLosTextosEnLaCarpetaDeDatos)
{
    QFile f(datos + "opega92");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(RegistroCentroPrueba("IES Prueba", 4));
    f.close();
    IniciarDatos(dir.ruta());
    EXPECT_TRUE(ErrorDatos);
    EXPECT_EQ(SubcarpetaIdioma, "");
    // Without a "textos" in the data folder itself, the settings record is the damaged file.
    EXPECT_EQ(avisos.mensajes(),
              QStringList{"Faltan ficheros (" + datos + "opega92). Vuelva a instalar el programa"});
    // With a "textos" in the data folder itself the start goes on.
    LiberarDatos();
    // The second start must begin with no messages from the first.
    avisos.g.mensajes.clear();
    // Copies the three text files the start reads into the data folder itself, which the empty
    // language subfolder now points to.
    QFile::copy(datos + "cas/textos", datos + "textos");
    QFile::copy(datos + "cas/informa_l", datos + "informa_l");
    QFile::copy(datos + "cas/materias_l", datos + "materias_l");
    IniciarDatos(dir.ruta());
    EXPECT_FALSE(ErrorDatos);
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

// Language values 0 to 3 each pick their own text subfolder, and only value 0 leaves IdiomaNoCas
// false.
TEST_F(Inicio, IdiomasEligenSuCarpeta)
{
    const char *carpetas[] = {"cas/", "catVal/", "galego/", "euskera/"};
    for (int i = 0; i < 4; ++i) {
        QFile f(datos + "opega92");
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(RegistroCentroPrueba("IES", i));
        f.close();
        IniciarDatos(dir.ruta());
        EXPECT_EQ(SubcarpetaIdioma, carpetas[i]);
        EXPECT_EQ(IdiomaNoCas, i > 0);
        LiberarDatos();
    }
}

// The stored name starts with a 0x01 byte and spaces and ends with a space and a tab; the loaded
// name has none of them, and the Latin-1 é becomes a proper character.
TEST_F(Inicio, NombreDelCentroDecodificadoYRecortado)
{
    QFile f(datos + "opega92");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(RegistroCentroPrueba(QByteArray("\x01  IES Jos\xE9 Saramago \t"), 0));
    f.close();
    IniciarDatos(dir.ruta());
    EXPECT_EQ(Centro, "IES José Saramago");
    // The stored bytes are encoded: the name is not readable in the file as it is shown.
    EXPECT_FALSE(LeerTodo(datos + "opega92").contains("Saramago"));
}

// Every text line is 90 bytes, so each Texto entry shows how many bytes its slot keeps: for
// example text 2 is cut to 6 and text 749 to 45.
TEST_F(Inicio, CapacidadesDeLosTextos)
{
    QByteArray textos;
    for (int n = 1; n <= 749; ++n)
        textos += QByteArray(90, 'x') + "\r\n";
    textos.replace(0, 0, ""); // line 1 stays long too
    QFile f(datos + "cas/textos");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(textos);
    f.close();
    IniciarDatos(dir.ruta());
    struct { int n, cap; } casos[] = {{2, 6}, {188, 2}, {670, 2}, {234, 75}, {163, 75}, {749, 45}, {583, 12}};
    for (auto c : casos)
        EXPECT_EQ(Texto[c.n].size(), c.cap) << c.n;   // 234 holds 80 but the line table keeps 75 bytes
    // CapacidadTexto can report more than the slot stores: 80 for text 234, whose stored line is
    // cut to 75, and 0 for text 554.
    EXPECT_EQ(CapacidadTexto(234), 80);
    EXPECT_EQ(CapacidadTexto(554), 0);
}

// Text 2 holds 6 bytes; "Atr" plus two two-byte "á" needs 7, so only the first "á" fits and the
// text is 5 bytes.
TEST_F(Inicio, TextoConAcentosSeCortaEnCaracterEntero)
{
    QByteArray textos;
    for (int n = 1; n <= 749; ++n)
        textos += (n == 2 ? QByteArray("Atr\xE1\xE1") : QByteArray("x")) + "\r\n";
    QFile f(datos + "cas/textos");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(textos);
    f.close();
    IniciarDatos(dir.ruta());
    EXPECT_EQ(Texto[2], "Atrá"); // the second "á" would need bytes 6 and 7
}

// GrabarDatosCentro must rewrite only the language byte of the 86-byte record, keeping every other
// byte as it is on disk at write time, not as it was loaded.
TEST_F(Inicio, GrabarIdiomaSoloCambiaElByte58)
{
    QByteArray original = RegistroCentroPrueba("IES Prueba", 0);
    // Marks bytes at both ends and in the middle so any byte moved or cleared shows up in the
    // comparison.
    for (int i : {0, 53, 54, 59, 70, 85})
        original[i] = static_cast<char>(0x40 + i); // reserved bytes carried unchanged
    QFile f(datos + "opega92");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(original);
    f.close();
    IniciarDatos(dir.ruta());
    ASSERT_FALSE(ErrorDatos);
    // The configurator changes the animation byte meanwhile: the browser must not undo it.
    QByteArray cambiado = LeerTodo(datos + "opega92");
    // Simulates another program changing byte 52 after the start.
    cambiado[52] = 0;
    QFile g(datos + "opega92");
    g.open(QIODevice::WriteOnly | QIODevice::Truncate);
    g.write(cambiado);
    g.close();

    // Language 2 must end up as the value of byte 58.
    Idioma = 2;
    EXPECT_TRUE(GrabarDatosCentro(datos + "opega92"));
    QByteArray despues = LeerTodo(datos + "opega92");
    // The record keeps its 86 bytes after the write.
    ASSERT_EQ(despues.size(), 86);
    for (int i = 0; i < 86; ++i) {
        if (i == 58)
            EXPECT_EQ(despues[i], 2);
        else
            EXPECT_EQ(despues[i], cambiado[i]) << i;
    }
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    // No temporary file is left behind.
    EXPECT_EQ(QDir(datos).entryList({"opega92*"}, QDir::Files | QDir::Hidden).size(), 1);
}

// A write-protected record still reads, and writing it fails with the message. Root ignores file
// permissions, so as root the check runs again as an unprivileged user.
TEST(InicioSoloLectura, FicheroProtegidoSeLeePeroNoSeGraba)
{
    // Set only in the child process started below, where it holds the prepared temporary folder.
    const QByteArray carpeta = qgetenv("RUMBORA_PRUEBA_SOLO_LECTURA");
    // As root the check would pass whatever the permissions, so the test copies itself, a data
    // folder and a read-only record into a temporary folder, runs only this suite again as the
    // user nobody, and checks that run's exit code.
    if (carpeta.isEmpty() && geteuid() == 0) {
        if (QFileInfo("/usr/sbin/runuser").exists() == false)
            GTEST_SKIP() << "running as root without runuser: permissions cannot be checked";
        QTemporaryDir tmp(QDir::tempPath() + "/rumbora-sl-XXXXXX");
        // 0x7777 sets every read, write and execute flag, so the user nobody can enter the folder
        // and write in it.
        QFile::setPermissions(tmp.path(), QFile::Permissions(0x7777));
        QString bin = tmp.path() + "/prueba";
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), bin));
        // Owner and user keep every flag, group and others can read and run the copied test
        // program.
        QFile::setPermissions(bin, QFile::Permissions(0x7755));
        QString datosSL = CrearCarpetaDatosMinima(tmp.path());
        QFile::setPermissions(datosSL + "opega92", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("RUMBORA_PRUEBA_SOLO_LECTURA", tmp.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", tmp.path());
        env.insert("XDG_RUNTIME_DIR", tmp.path());
        p.setProcessEnvironment(env);
        // runuser starts the copy as the user nobody, and the filter limits that run to this one
        // suite.
        p.start("/usr/sbin/runuser", {"-u", "nobody", "--", bin, "--gtest_filter=InicioSoloLectura.*"});
        ASSERT_TRUE(p.waitForFinished(EsperaProceso));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();
        return;
    }
    AvisosGrabados avisos;
    // Without the variable (not root), the test builds its own folder with a read-only record.
    QString prog = carpeta.isEmpty() ? QString() : QString::fromLocal8Bit(carpeta);
    CarpetaTemporal propia;
    if (prog.isEmpty()) {
        prog = propia.ruta();
        QString d = CrearCarpetaDatosMinima(prog);
        QFile::setPermissions(d + "opega92", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    QString registro = prog + "/rumbora18_19/opega92";
    QByteArray antes = LeerTodo(registro);
    IniciarDatos(prog);
    EXPECT_FALSE(ErrorDatos);
    EXPECT_EQ(Centro, "IES Prueba");
    // The start opened the protected record anyway and switched to read-only mode.
    EXPECT_TRUE(FicherosSoloLectura);
    Idioma = 3;
    // Writing in read-only mode must fail, give the message and leave the record byte for byte as
    // it was.
    EXPECT_FALSE(GrabarDatosCentro(registro));
    EXPECT_EQ(avisos.mensajes(), QStringList{"Lo siento. No puedo grabar."});
    EXPECT_EQ(LeerTodo(registro), antes);
    LiberarDatos();
}

TEST(TraducirLetras, EsSuPropiaInversaYCoincideConLaTablaDeFuentes)
{
    QByteArray todo;
    for (int c = 0; c < 256; ++c)
        todo += static_cast<char>(c);
    // Applying the swap twice to all 256 byte values must give them back, so the swap is its own
    // inverse.
    EXPECT_EQ(TraducirLetras(TraducirLetras(todo)), todo);
    EXPECT_EQ(TraducirLetras("IES"), "EIL");
    // The table the data generators use to store the shipped name.
    QFile f(QStringLiteral(RUMBORA_FUENTE "/herramientas/fuentes/traducir_letras.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int pares = 0;
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.isEmpty() || l.startsWith('#'))
            continue;
        QList<QByteArray> c = l.split('\t');
        ASSERT_EQ(c.size(), 2);
        // The table file is UTF-8, so each letter is turned to its Latin-1 byte before it is
        // compared.
        QByteArray a = QString::fromUtf8(c[0]).toLatin1(), b = QString::fromUtf8(c[1]).toLatin1();
        EXPECT_EQ(TraducirLetras(a), b);
        ++pares;
    }
    // Letters not in the table stay.
    QByteArray resto;
    for (int c = 0; c < 256; ++c)
        resto += static_cast<char>(c);
    int cambiadas = 0;
    QByteArray t = TraducirLetras(resto);
    for (int i = 0; i < 256; ++i)
        cambiadas += t[i] != resto[i];
    // Each table line swaps two letters, so exactly twice as many bytes change as there are pairs;
    // any byte beyond them would show a letter the table does not list.
    EXPECT_EQ(cambiadas, pares * 2);
}

// In normal mode a missing file switches FicherosSoloLectura on; once on, the flag stays on
// whether or not the file exists.
TEST(ExisteFichero, ProbarEnElModoActual)
{
    CarpetaTemporal d;
    const QString hay = d.escribir("opega92", QByteArray(86, '\0'));
    const QString falta = d.ruta("no_esta");
    struct Caso {
        bool soloLecturaAntes;
        QString ruta;
        bool resultado, soloLecturaDespues;
    } casos[] = {
        {false, hay, true, false},
        {false, falta, false, true},
        // Once binary files are opened read-only, an existing file still opens.
        {true, hay, true, true},
        {true, falta, false, true},
    };
    for (const auto &c : casos) {
        FicherosSoloLectura = c.soloLecturaAntes;
        EXPECT_EQ(ExisteFichero(c.ruta), c.resultado) << c.soloLecturaAntes << " " << c.ruta.toStdString();
        EXPECT_EQ(FicherosSoloLectura, c.soloLecturaDespues) << c.soloLecturaAntes << " " << c.ruta.toStdString();
    }
    // Resets the global so later tests start in normal mode.
    FicherosSoloLectura = false;
}
