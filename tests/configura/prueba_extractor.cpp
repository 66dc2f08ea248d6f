// The self-extractor against damaged and hostile archives: whatever is refused leaves the target
// folder exactly as it was; a good archive still unpacks.
#include "ayudas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Extractor : ::testing::Test {
    CarpetaTemporal dir;
    QString destino;

    void SetUp() override
    {
        destino = dir.ruta(QStringLiteral("destino"));
        ASSERT_TRUE(QDir().mkpath(destino));
    }
    // The stub followed by the archive of a case of archivos_hostiles.py.
    QString Copia(const char *caso)
    {
        const QString salida = dir.ruta(QStringLiteral("copia_") + QLatin1String(caso));
        QByteArray texto;
        const int r = Ejecutar(QStringLiteral(RUMBORA_PYTHON),
                               {QStringLiteral(RUMBORA_FUENTE "/tests/configura/archivos_hostiles.py"), RutaStub(),
                                salida, QLatin1String(caso)},
                               &texto);
        EXPECT_EQ(r, 0) << texto.toStdString();
        QFile::setPermissions(salida, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return salida;
    }
    int Extraer(const QString &copia, QByteArray *salida)
    {
        return Ejecutar(copia, {QStringLiteral("--destino"), destino}, salida);
    }
};

TEST_F(Extractor, UnArchivoDanadoOImposibleNoTocaLaCarpeta)
{
    struct Caso {
        const char *caso;
        const char *motivo;
    };
    const Caso casos[] = {
        {"danado", "rumbora18_19/grande: archivo dañado"},
        {"mas_declarado", "rumbora18_19/grande: archivo dañado"},
        {"menos_declarado", "rumbora18_19/grande: archivo dañado"},
        {"bomba", "rumbora18_19/ceros: tamaño declarado imposible"},
        {"enorme", "el archivo ocupa demasiado una vez extraído"},
        {"cuenta_menor", "archivo dañado (el directorio tiene más entradas de las 2 que declara)"},
        {"ceros_500", "tamaño declarado imposible (500 MB en"},
        {"suma_grande", "el archivo ocupa demasiado una vez extraído (más de 512 MB)"},
        {"solapadas", "archivo dañado (entradas que comparten sus datos)"},
        {"vacias", "demasiadas entradas (más de 10000)"},
    };
    // An earlier copy in the target: it must survive untouched.
    ASSERT_TRUE(QDir().mkpath(destino + QStringLiteral("/rumbora18_19")));
    {
        QFile f(destino + QStringLiteral("/rumbora18_19/textos"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("texto de antes\r\n");
    }
    const auto antes = Arbol(destino);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        QByteArray salida;
        EXPECT_EQ(Extraer(Copia(c.caso), &salida), 1);
        EXPECT_TRUE(salida.contains("No se ha podido copiar el Rumbora.")) << salida.toStdString();
        EXPECT_TRUE(QString::fromUtf8(salida).contains(QString::fromUtf8(c.motivo))) << salida.toStdString();
        EXPECT_FALSE(salida.contains("El Rumbora está en la carpeta"));
        EXPECT_EQ(Arbol(destino), antes);
    }
    // A good archive still unpacks over the earlier copy.
    QByteArray salida;
    EXPECT_EQ(Extraer(Copia("bueno"), &salida), 0) << salida.toStdString();
    const auto despues = Arbol(destino);
    EXPECT_EQ(despues.at(QStringLiteral("rumbora18_19/textos")), QByteArray("texto nuevo\r\n"));
    EXPECT_EQ(despues.at(QStringLiteral("RumboraWindows18_19")), QByteArray("#!/bin/sh\nexit 0\n+x"));
    EXPECT_EQ(despues.size(), 3u);
}

// What the target cannot hold is told as such, before anything is written: a name longer than its file
// system takes, and (on a small file system, where one can be mounted) files that need more blocks than
// it has, though their bytes would fit.
TEST_F(Extractor, LoQueElDestinoNoAdmiteSeDiceAntesDeEscribir)
{
    ASSERT_TRUE(QDir().mkpath(destino + QStringLiteral("/rumbora18_19")));
    {
        QFile f(destino + QStringLiteral("/rumbora18_19/textos"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("texto de antes\r\n");
    }
    QByteArray salida;
    auto antes = Arbol(destino);
    EXPECT_EQ(Extraer(Copia("nombre_largo"), &salida), 1);
    EXPECT_TRUE(salida.contains(".pdf: nombre demasiado largo para la carpeta de destino")) << salida.toStdString();
    EXPECT_FALSE(salida.contains("dañado")) << salida.toStdString();
    EXPECT_EQ(Arbol(destino), antes);

    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString copia = Copia("dos_mil");
    QProcess montar;
    montar.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=4m"), QStringLiteral("none"), destino});
    if (!montar.waitForFinished(EsperaProceso) || montar.exitStatus() != QProcess::NormalExit || montar.exitCode() != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    struct Desmontar {
        QString ruta;
        ~Desmontar() { QProcess::execute(QStringLiteral("umount"), {ruta}); }
    } desmontar{destino};
    antes = Arbol(destino);
    EXPECT_EQ(Extraer(copia, &salida), 1);
    EXPECT_TRUE(salida.contains("no hay espacio suficiente")) << salida.toStdString();
    EXPECT_FALSE(salida.contains("dañado")) << salida.toStdString();
    EXPECT_EQ(Arbol(destino), antes);
}

TEST_F(Extractor, UnNombreQueChocaNoCambiaNada)
{
    // A folder where the archive has the program file, and an older data file: refused before any move.
    ASSERT_TRUE(QDir().mkpath(destino + QStringLiteral("/RumboraWindows18_19/dentro")));
    ASSERT_TRUE(QDir().mkpath(destino + QStringLiteral("/rumbora18_19")));
    {
        QFile f(destino + QStringLiteral("/rumbora18_19/textos"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("texto de antes\r\n");
    }
    const QString copia = Copia("conflicto");
    const auto antes = Arbol(destino);
    QByteArray salida;
    EXPECT_EQ(Extraer(copia, &salida), 1);
    EXPECT_TRUE(salida.contains("RumboraWindows18_19: ya existe una carpeta con ese nombre")) << salida.toStdString();
    EXPECT_TRUE(salida.contains("No se ha copiado nada")) << salida.toStdString();
    EXPECT_EQ(Arbol(destino), antes);

    // A link in the way is not followed either.
    CarpetaTemporal otra;
    ASSERT_TRUE(QDir(destino).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(destino));
    ASSERT_TRUE(QFile::link(otra.ruta(), destino + QStringLiteral("/rumbora18_19")));
    EXPECT_EQ(Extraer(copia, &salida), 1);
    EXPECT_TRUE(salida.contains("rumbora18_19: es un enlace")) << salida.toStdString();
    EXPECT_TRUE(QDir(otra.ruta()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(Arbol(destino).size(), 1u);
}

// A folder of the target that is not writable or cannot be entered is found before anything moves: the
// target keeps its earlier copy whole. Root writes and enters every folder: then the test runs itself
// again as "nobody".
TEST_F(Extractor, UnaCarpetaDelDestinoQueNoSeEscribeNoDejaMediaCopia)
{
    // The copy is made by root (the test's Python may be out of nobody's reach) and handed over.
    const char *const Variable = "RUMBORA_COPIA_CON_CAS";
    if (::geteuid() == 0) {
        const QString hecha = Copia("con_cas");
        ASSERT_EQ(::chmod(QFile::encodeName(dir.ruta()).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(hecha).constData(), 0755), 0);
        qputenv(Variable, QFile::encodeName(hecha));
        RepetirComoNadie(QStringLiteral("Extractor.UnaCarpetaDelDestinoQueNoSeEscribeNoDejaMediaCopia"),
                         "a write-protected folder cannot be tested");
        qunsetenv(Variable);
        return;
    }
    struct Caso {
        const char *nombre;
        unsigned modo; // of the target's rumbora18_19/cas
        const char *motivo;
    };
    const Caso casos[] = {
        {"read-only", 0555, "rumbora18_19/cas: no se puede escribir en la carpeta"},
        {"cannot be entered", 0, "rumbora18_19/cas/textos: Permission denied"},
    };
    const QString copia = qEnvironmentVariableIsSet(Variable) ? QFile::decodeName(qgetenv(Variable)) : Copia("con_cas");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QDir(destino).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(destino + QStringLiteral("/rumbora18_19/cas")));
        {
            QFile f(destino + QStringLiteral("/rumbora18_19/textos"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("texto de antes\r\n");
            QFile g(destino + QStringLiteral("/rumbora18_19/cas/textos"));
            ASSERT_TRUE(g.open(QIODevice::WriteOnly));
            g.write("cas de antes\r\n");
        }
        const QString cas = destino + QStringLiteral("/rumbora18_19/cas");
        ASSERT_EQ(::chmod(QFile::encodeName(cas).constData(), 0755), 0);
        const auto antes = Arbol(destino);
        ASSERT_EQ(::chmod(QFile::encodeName(cas).constData(), c.modo), 0);
        QByteArray salida;
        EXPECT_EQ(Extraer(copia, &salida), 1);
        ::chmod(QFile::encodeName(cas).constData(), 0755);
        EXPECT_TRUE(salida.contains(c.motivo)) << salida.toStdString();
        EXPECT_TRUE(salida.contains("No se ha copiado nada")) << salida.toStdString();
        EXPECT_EQ(Arbol(destino), antes);
    }
}

// Should a move still fail after the checks (here a target sub-folder on another filesystem, which no
// rename reaches), the moves already made are undone: a replaced file comes back, a new one goes.
TEST_F(Extractor, UnMovimientoQueFallaSeDeshace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a filesystem needs root";
    const QString cas = destino + QStringLiteral("/rumbora18_19/cas");
    ASSERT_TRUE(QDir().mkpath(cas));
    QProcess montar;
    montar.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("none"), cas});
    if (!montar.waitForFinished(EsperaProceso) || montar.exitStatus() != QProcess::NormalExit || montar.exitCode() != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    struct Desmontar {
        QString ruta;
        ~Desmontar() { QProcess::execute(QStringLiteral("umount"), {ruta}); }
    } desmontar{cas};
    const std::pair<const char *, const char *> antiguos[] = {
        {"/RumboraWindows18_19", "programa de antes\n"},
        {"/rumbora18_19/cas/textos", "cas de antes\r\n"},
    };
    for (const auto &[nombre, texto] : antiguos) {
        QFile f(destino + QLatin1String(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    const auto antes = Arbol(destino);
    QByteArray salida;
    EXPECT_EQ(Extraer(Copia("con_cas"), &salida), 1);
    EXPECT_TRUE(salida.contains("rumbora18_19/cas/textos: ")) << salida.toStdString();
    EXPECT_TRUE(salida.contains("No se ha copiado nada")) << salida.toStdString();
    EXPECT_EQ(Arbol(destino), antes);
}

TEST_F(Extractor, LosPermisosDelArchivoSeSanean)
{
    QByteArray salida;
    ASSERT_EQ(Extraer(Copia("modos"), &salida), 0) << salida.toStdString();
    struct Caso {
        const char *nombre;
        unsigned modo;
    };
    const Caso casos[] = {
        {"rumbora18_19", 0755}, {"rumbora18_19/todos", 0644}, {"rumbora18_19/ejecutable", 0755},
        {"rumbora18_19/setuid", 0755}, {"rumbora18_19/pegajoso", 0755}, {"rumbora18_19/privado", 0600},
    };
    for (const Caso &c : casos) {
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(destino + QLatin1Char('/') + QLatin1String(c.nombre)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777u, c.modo) << c.nombre;
    }
}

} // namespace
