// Damaged data folders. The browser is started (data layer and every window, as before its event
// loop) in a helper program on a copy of the shipped data folder in which one file is damaged; the
// messages it would show and whether it goes on are compared with the failure rule of that file.
// The file readers themselves on a FIFO, and the integer field reader on a field of 19 or more digits.
#include "soporte.h"

#include "actualizacion.h"
#include "avisos.h"
#include "centro.h"
#include "datos.h"
#include "direcciones_web.h"
#include "enteros.h"
#include "fichero.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto Todos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                       QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                       QFileDevice::ExeOther;

// One copy of the shipped data folder and of the helper per test program, readable by every user
// (an unreadable-file case runs the helper as "nobody").
struct Base {
    CarpetaTemporal dir;
    QString datos;    // the copied data folder, ending in "/"
    QString ayudante; // the copied helper
    Base()
    {
        datos = dir.ruta("enviada/rumbora18_19/");
        CopiarArbol(CarpetaDatosFuente(), datos);
        ayudante = dir.ruta("ayudante_danados");
        QFile::copy(QStringLiteral(RUMBORA_AYUDANTE_DANADOS), ayudante);
        QDirIterator it(dir.ruta(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QFile::setPermissions(dir.ruta(), Todos);
        while (it.hasNext()) {
            const QString r = it.next();
            QFile::setPermissions(r, it.fileInfo().isDir() || r == ayudante ? Todos
                                                                             : Todos & ~QFileDevice::ExeOther &
                                                                                   ~QFileDevice::ExeGroup &
                                                                                   ~QFileDevice::ExeOwner);
        }
    }
};
Base &Enviada()
{
    static Base b;
    return b;
}

enum class Dano { Mitad, Vacio, Azar, Carpeta, Ilegible, Fifo, LineasMitad, Idioma9 };

const char *NombreDano(Dano d)
{
    switch (d) {
    case Dano::Mitad: return "Mitad";
    case Dano::Vacio: return "Vacio";
    case Dano::Azar: return "Azar";
    case Dano::Carpeta: return "Carpeta";
    case Dano::Ilegible: return "Ilegible";
    case Dano::Fifo: return "Fifo";
    case Dano::LineasMitad: return "LineasMitad";
    case Dano::Idioma9: return "Idioma9";
    }
    return "";
}

struct Caso {
    const char *fichero; // relative to the data folder
    Dano dano;
    bool sigue;          // the program goes on to its main window (which then asks the exit question)
    const char *mensaje; // nullptr: the readers' message naming the file
    // Doors walked through after a start that goes on ("fp", "cuestionarios"; see recorrido_puertas.h),
    // as a user who answered "no" to the exit question.
    const char *recorrido = nullptr;
};

std::ostream &operator<<(std::ostream &o, const Caso &c) { return o << c.fichero << " " << NombreDano(c.dano); }

// A program folder whose data folder links every file of the shipped copy but the damaged one.
QString PrepararCaso(const CarpetaTemporal &dir, const Caso &c)
{
    const QString base = Enviada().datos;
    const QString datos = dir.ruta("rumbora18_19/");
    QDir().mkpath(datos);
    QDirIterator it(base, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origen = it.next();
        const QString destino = datos + QDir(base).relativeFilePath(origen);
        if (it.fileInfo().isDir())
            QDir().mkpath(destino);
        else
            QFile::link(origen, destino);
    }
    QFile::setPermissions(dir.ruta(), Todos);
    QDirIterator carpetas(dir.ruta(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (carpetas.hasNext())
        QFile::setPermissions(carpetas.next(), Todos);

    const QString ruta = datos + QLatin1String(c.fichero);
    QFile original(base + QLatin1String(c.fichero));
    original.open(QIODevice::ReadOnly);
    const QByteArray contenido = original.readAll();
    QFile::remove(ruta);
    auto escribir = [&](const QByteArray &b) {
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(b);
        f.close();
        QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                        QFileDevice::ReadGroup);
    };
    switch (c.dano) {
    case Dano::Mitad: escribir(contenido.left(contenido.size() / 2)); break;
    case Dano::Vacio: escribir(QByteArray()); break;
    case Dano::Azar: {
        std::mt19937 azar(29);
        QByteArray b(std::max<qsizetype>(contenido.size(), 64), '\0');
        for (char &x : b)
            x = static_cast<char>(azar() & 0xFF);
        escribir(b);
        break;
    }
    case Dano::Carpeta: QDir().mkpath(ruta); break;
    case Dano::Ilegible:
        escribir(contenido);
        QFile::setPermissions(ruta, QFileDevice::Permissions());
        break;
    case Dano::Fifo: ::mkfifo(QFile::encodeName(ruta).constData(), 0644); break;
    case Dano::LineasMitad: {
        const QList<QByteArray> l = contenido.split('\n');
        escribir(l.mid(0, l.size() / 2).join('\n') + '\n');
        break;
    }
    case Dano::Idioma9: {
        QByteArray b = contenido;
        b[centro::PosIdioma] = 9;
        escribir(b);
        break;
    }
    }
    return datos;
}

class DatosDanados : public ::testing::TestWithParam<Caso> {};

TEST_P(DatosDanados, AvisaDelFicheroYSigueOTerminaSegunSuRegla)
{
    const Caso c = GetParam();
    QString programa = Enviada().ayudante;
    QStringList argumentos;
    if (c.dano == Dano::Ilegible && ::geteuid() == 0) {
        // Root reads every file: the helper runs as an unprivileged user.
        const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"),
                                                               {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (runuser.isEmpty())
            GTEST_SKIP() << "running as root without runuser: an unreadable file cannot be tested";
        argumentos << QStringLiteral("-u") << QStringLiteral("nobody") << QStringLiteral("--") << programa;
        programa = runuser;
    }
    CarpetaTemporal dir;
    const QString datos = PrepararCaso(dir, c);
    argumentos << dir.ruta();
    if (c.recorrido)
        argumentos << QString::fromLatin1(c.recorrido);

    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("TMPDIR"), Enviada().dir.ruta());
    p.setProcessEnvironment(entorno);
    p.start(programa, argumentos);
    // A reader that waits on the file would leave the helper running: no case may take long.
    const bool termino = p.waitForFinished(90000);
    if (!termino) {
        p.kill();
        p.waitForFinished();
    }
    ASSERT_TRUE(termino) << "the start hangs";
    const QString salida = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_EQ(p.exitCode(), 0) << salida.toStdString() << p.readAllStandardError().toStdString();
    QStringList avisos;
    for (const QString &l : salida.split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("aviso:")))
            avisos << l.mid(6);
    const QString esperado = c.mensaje ? QString::fromUtf8(c.mensaje)
                                       : TextoFaltanFicheros(datos + QLatin1String(c.fichero));
    // The file is named, and no other: every message of the start (and of the walk) is about it. The
    // comarca readers first say which line stopped them ("mal " + line); the charts say
    // "problema decimales" for each percentage they cannot read.
    const QString fichero = QString::fromLatin1(c.fichero);
    auto propio = [&fichero](const QString &a) {
        return (fichero.startsWith(QLatin1String("comarcas")) && a.startsWith(QLatin1String("mal "))) ||
               (fichero == QLatin1String("fami_estad.txt") && a == QLatin1String("problema decimales"));
    };
    ASSERT_FALSE(avisos.isEmpty()) << salida.toStdString();
    EXPECT_TRUE(avisos.contains(esperado)) << salida.toStdString();
    for (const QString &a : avisos) {
        if (!propio(a)) {
            EXPECT_EQ(a, esperado) << salida.toStdString();
        }
    }
    if (c.recorrido && c.sigue) {
        EXPECT_TRUE(salida.contains(QStringLiteral("recorrido:1"))) << salida.toStdString();
    }
    EXPECT_TRUE(salida.contains(QStringLiteral("error:1")));
    EXPECT_TRUE(salida.contains(c.sigue ? QStringLiteral("sigue:1") : QStringLiteral("sigue:0")))
        << salida.toStdString();
}

std::vector<Caso> Casos()
{
    std::vector<Caso> v;
    const Dano danos[] = {Dano::Mitad, Dano::Vacio, Dano::Azar, Dano::Carpeta, Dano::Ilegible, Dano::Fifo};
    // Start-up and per-language files end the program; the data folder's tables leave it to the main
    // window's exit question.
    for (const char *f : {"cas/textos", "cas/carreran", "cas/fp", "cas/asignafp"})
        for (Dano d : danos)
            v.push_back({f, d, false, nullptr});
    for (Dano d : danos)
        v.push_back({"lugar", d, true, nullptr});
    v.push_back({"datgradosphp", Dano::Vacio, true, nullptr});
    v.push_back({"datgradosphp", Dano::Azar, true, nullptr});
    v.push_back({"datcarnphp", Dano::Mitad, true, nullptr});
    v.push_back({"dobles", Dano::LineasMitad, true, nullptr});
    v.push_back({"dobles", Dano::Fifo, true, nullptr});
    v.push_back({"opega92", Dano::Idioma9, false, nullptr});
    const char *sinRegistro = "El programa no funcionará correctamente. Faltan ficheros. Vuelva a instalarlo.";
    for (Dano d : {Dano::Mitad, Dano::Vacio, Dano::Carpeta, Dano::Fifo})
        v.push_back({"opega92", d, false, sinRegistro});
    // The files that the FP and questionnaire windows read while they are made: reported, the
    // program goes on to the exit question, and a user who stays can open every door of those windows.
    const struct {
        const char *fichero;
        std::initializer_list<Dano> danos;
        const char *recorrido;
    } ventanas[] = {
        {"cas/fpba", {Dano::Vacio, Dano::LineasMitad, Dano::Azar, Dano::Fifo}, "fp"},
        {"cas/asignaba", {Dano::Vacio, Dano::LineasMitad, Dano::Fifo}, "fp"},
        {"datlugbasphp", {Dano::Azar}, "fp"},
        {"cas/fp2", {Dano::Vacio, Dano::LineasMitad, Dano::Azar}, "fp"},
        {"cas/asignagm", {Dano::LineasMitad}, "fp"},
        {"datfpmphp", {Dano::Vacio, Dano::LineasMitad}, "fp"},
        {"comarcas", {Dano::Vacio, Dano::LineasMitad, Dano::Azar, Dano::Fifo}, "fp"},
        {"comarcasm", {Dano::Vacio, Dano::Azar}, "fp"},
        {"cas/certifica", {Dano::Vacio, Dano::Azar}, "fp"},
        {"cas/certificah", {Dano::Azar, Dano::Carpeta}, "fp"},
        {"cas/cuestion", {Dano::Vacio, Dano::LineasMitad, Dano::Azar, Dano::Fifo}, "cuestionarios"},
        {"cas/cuesgm", {Dano::Vacio, Dano::Azar}, "cuestionarios"},
        {"cas/cualidad", {Dano::Vacio, Dano::LineasMitad, Dano::Azar, Dano::Fifo}, "cuestionarios"},
        {"cas/interes", {Dano::Vacio, Dano::Azar}, "cuestionarios"},
        {"cas/fracortas", {Dano::Vacio, Dano::LineasMitad, Dano::Azar, Dano::Carpeta}, "cuestionarios"},
        {"cas/fralargas", {Dano::Vacio, Dano::Azar}, "cuestionarios"},
        {"cuestioeso", {Dano::Azar}, "cuestionarios"},
    };
    for (const auto &f : ventanas)
        for (Dano d : f.danos)
            v.push_back({f.fichero, d, true, nullptr, f.recorrido});
    // The charts window is made before the degrees window, whose start then ends the program, as
    // for a missing "fami_estad.txt".
    for (Dano d : {Dano::Vacio, Dano::LineasMitad, Dano::Azar, Dano::Fifo})
        v.push_back({"fami_estad.txt", d, false, nullptr, "fp"});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Casos, DatosDanados, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso> &i) {
                             QString n = QString::fromLatin1(i.param.fichero) + QLatin1String(NombreDano(i.param.dano));
                             n.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('.'), QLatin1Char('_'));
                             return n.toStdString();
                         });

// ---- The readers on their own ---------------------------------------------------------------

// Every reader of a data-folder file treats a FIFO as a missing file, at once.
TEST(LectoresFifo, UnaFifoSeLeeComoFicheroQueFalta)
{
    CarpetaTemporal dir;
    const QString fifo = dir.ruta("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    AvisosGrabados avisos;
    QElapsedTimer reloj;
    reloj.start();
    QByteArray b;
    EXPECT_FALSE(LeerFichero(fifo, b));
    centro::Registro r{};
    EXPECT_FALSE(centro::Leer(fifo, r));
    EXPECT_EQ(LeerDireccion(fifo, QStringLiteral("SitioFabricante")), QString());
    EXPECT_EQ(LeerNumeroActualizacion(fifo), std::optional<qint64>(0));
    EXPECT_FALSE(LeerInicio(fifo).has_value());
    EXPECT_EQ(avisos.mensajes(), QStringList{TextoFaltanFicheros()});
    ErrorDatos = false;
    FicherosSoloLectura = false;
    EXPECT_FALSE(ExisteFichero(fifo));
    EXPECT_TRUE(FicherosSoloLectura);
    LeerDatosCentro(fifo);
    EXPECT_TRUE(ErrorDatos);
    ErrorDatos = false;
    FicherosSoloLectura = false;
    EXPECT_LT(reloj.elapsed(), 5000);
}

// A field of 19 or more digits is a bad field: the line keeps its other values and the file is
// reported once (with the sanitizers, the sum of its digits must not overflow on the way).
TEST(CampoLargo, DiecinueveCifrasOMasSonUnCampoMalo)
{
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    struct {
        QByteArray campo;
        bool bueno;
    } casos[] = {
        {"999999999999999999", false},   // 18 digits: a number, but outside 32 bits
        {"66666666666666666666", false}, // 20 digits
        {"-9999999999999999999999999999999", false},
        {"2147483647", true},
        {"-2147483648", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo.toStdString());
        avisos.g.mensajes.clear();
        ErrorDatos = false;
        const QString ruta = dir.escribir("datfpmphp", "1;" + c.campo + ";3;4;5;6;7\r\n");
        CargarDatosFPM(ruta);
        EXPECT_EQ(DatosTitulosGM[1][1], 1);
        EXPECT_EQ(DatosTitulosGM[1][3], 3);
        EXPECT_EQ(DatosTitulosGM[1][2], c.bueno ? c.campo.toInt() : 0);
        EXPECT_EQ(avisos.mensajes().size(), c.bueno ? 0 : 1);
        EXPECT_EQ(ErrorDatos, !c.bueno);
    }
    ErrorDatos = false;
}

} // namespace
