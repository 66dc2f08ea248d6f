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
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>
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

enum class Dano {
    Mitad, Vacio, Azar, Carpeta, Ilegible, Fifo, LineasMitad, Idioma9,
    UltimaLinea, // the last line missing
    LineaDeMas,  // the last line twice
    LineaEnorme, // one line of 8 MB
    Nul,         // a NUL byte in the middle
    Utf8,        // the text saved as UTF-8
    Cambio,      // one value changed (Caso::linea, de, a)
    LineaBlanca, // line Caso::linea made empty
    LineaUtf8,   // one line saved as UTF-8 in the Latin-1 file (LineaConAcentos)
};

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
    case Dano::UltimaLinea: return "UltimaLinea";
    case Dano::LineaDeMas: return "LineaDeMas";
    case Dano::LineaEnorme: return "LineaEnorme";
    case Dano::Nul: return "Nul";
    case Dano::Utf8: return "Utf8";
    case Dano::Cambio: return "Cambio";
    case Dano::LineaBlanca: return "LineaBlanca";
    case Dano::LineaUtf8: return "LineaUtf8";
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
    // Dano::Cambio: in line `linea` (1-based), the first `de` becomes `a` (an empty `de`: the whole
    // line becomes `a`); the test's name says what. Dano::LineaBlanca: the line made empty.
    int linea = 0;
    const char *de = nullptr, *a = nullptr, *nombre = nullptr;
    // Further files the start names (each once) besides `fichero`.
    std::vector<const char *> tambien = {};
};

std::ostream &operator<<(std::ostream &o, const Caso &c)
{
    return o << c.fichero << " " << (c.nombre ? c.nombre : NombreDano(c.dano));
}

// The line (1-based) that Dano::LineaUtf8 re-encodes: the first from the middle of the file on that
// holds a letter outside ASCII.
int LineaConAcentos(const QByteArray &contenido)
{
    const QList<QByteArray> l = contenido.split('\n');
    for (qsizetype i = l.size() / 2; i < l.size(); ++i)
        for (const char c : l[i])
            if (static_cast<unsigned char>(c) >= 0x80)
                return static_cast<int>(i) + 1;
    return 0;
}

QByteArray Original(const Caso &c)
{
    QFile f(Enviada().datos + QLatin1String(c.fichero));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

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
    const QByteArray contenido = Original(c);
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
    case Dano::UltimaLinea:
    case Dano::LineaDeMas: {
        QList<QByteArray> l = contenido.split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        if (c.dano == Dano::UltimaLinea)
            l.removeLast();
        else
            l.append(l.last());
        escribir(l.join('\n') + '\n');
        break;
    }
    case Dano::LineaEnorme: escribir(QByteArray(8 << 20, 'a')); break;
    case Dano::Nul: {
        QByteArray b = contenido;
        b.insert(b.size() / 2, '\0');
        escribir(b);
        break;
    }
    case Dano::Utf8: escribir(QString::fromLatin1(contenido).toUtf8()); break;
    case Dano::Cambio: {
        QList<QByteArray> l = contenido.split('\n');
        QByteArray &linea = l[c.linea - 1];
        const qsizetype p = linea.indexOf(c.de);
        if (*c.de == '\0')
            linea = QByteArray(c.a) + (linea.endsWith('\r') ? "\r" : "");
        else if (p >= 0)
            linea.replace(p, static_cast<qsizetype>(std::strlen(c.de)), c.a);
        escribir(l.join('\n'));
        break;
    }
    case Dano::LineaBlanca:
    case Dano::LineaUtf8: {
        QList<QByteArray> l = contenido.split('\n');
        QByteArray &linea = l[(c.dano == Dano::LineaBlanca ? c.linea : LineaConAcentos(contenido)) - 1];
        linea = c.dano == Dano::LineaBlanca ? QByteArray(linea.endsWith('\r') ? "\r" : "")
                                            : QString::fromLatin1(linea).toUtf8();
        escribir(l.join('\n'));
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
    const bool termino = p.waitForFinished(EsperaProceso);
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
    const QString esperado = c.mensaje             ? QString::fromUtf8(c.mensaje)
                             : c.dano == Dano::LineaUtf8 ? TextoLineaUtf8(datos + QLatin1String(c.fichero),
                                                                          LineaConAcentos(Original(c)))
                                                         : TextoFaltanFicheros(datos + QLatin1String(c.fichero));
    // The file is named, and no other: every message of the start (and of the walk) is about it. The
    // comarca readers first say which line stopped them ("mal " + line); the charts say
    // "problema decimales" for each percentage they cannot read.
    const QString fichero = QString::fromLatin1(c.fichero);
    auto propio = [&fichero](const QString &a) {
        return (fichero.startsWith(QLatin1String("comarcas")) && a.startsWith(QLatin1String("mal "))) ||
               (fichero == QLatin1String("fami_estad.txt") && a == QLatin1String("problema decimales"));
    };
    QStringList esperados{esperado};
    for (const char *t : c.tambien)
        esperados << TextoFaltanFicheros(datos + QLatin1String(t));
    ASSERT_FALSE(avisos.isEmpty()) << salida.toStdString();
    // Each file is named once, however many readers meet it.
    for (const QString &e : esperados)
        EXPECT_EQ(avisos.count(e), 1) << e.toStdString() << "\n" << salida.toStdString();
    for (const QString &a : avisos) {
        if (!propio(a)) {
            EXPECT_TRUE(esperados.contains(a)) << a.toStdString() << "\n" << salida.toStdString();
        }
    }
    if (c.recorrido && c.sigue) {
        EXPECT_TRUE(salida.contains(QStringLiteral("recorrido:1"))) << salida.toStdString();
        // Every door of the walk still shows its window.
        const QStringList puertas = QString::fromLatin1(c.recorrido) == QLatin1String("fp")
                                        ? QStringList{"Form8", "Form3", "FIniPro", "FormCat", "Certifica"}
                                        : QStringList{"Form2", "profe", "FormCon"};
        for (const QString &v : puertas)
            EXPECT_TRUE(salida.contains(QStringLiteral("puerta:") + v + QLatin1Char('\n'))) << v.toStdString();
        EXPECT_FALSE(salida.contains(QStringLiteral("puerta:cerrada:"))) << salida.toStdString();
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
    // The requirement texts of grado superior (per language: the program ends) and the communities'
    // admissions sites (data folder: the exit question), one line per community.
    for (Dano d : {Dano::Vacio, Dano::Mitad, Dano::Azar, Dano::Nul, Dano::LineaEnorme, Dano::LineasMitad,
                   Dano::UltimaLinea})
        v.push_back({"cas/reqfp", d, false, nullptr});
    for (Dano d : {Dano::Vacio, Dano::Mitad, Dano::Azar, Dano::LineasMitad, Dano::UltimaLinea, Dano::LineaDeMas})
        v.push_back({"comuint", d, true, nullptr, "fp"});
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
        {"cas/fralargas", {Dano::Vacio, Dano::Azar, Dano::UltimaLinea, Dano::LineasMitad}, "cuestionarios"},
        {"cuestioeso", {Dano::Azar}, "cuestionarios"},
    };
    for (const auto &f : ventanas)
        for (Dano d : f.danos)
            v.push_back({f.fichero, d, true, nullptr, f.recorrido});

    // The place lists and the three place x title tables pair line by line. A list that breaks its
    // own rule is named; when the three tables agree with each other and the lists' lines do not
    // add up to theirs, the lists cannot say which of them is off: the four are named.
    for (const auto &[f, d] : {std::pair{"lu2", Dano::LineasMitad}, {"lu1", Dano::Vacio}, {"lu3", Dano::Azar},
                               {"lu2", Dano::LineaEnorme}, {"lu1", Dano::Nul}})
        v.push_back({f, d, true, nullptr, "fp"});
    for (const auto &[f, d] : {std::pair{"lu3", Dano::UltimaLinea}, {"lu2", Dano::LineaDeMas}}) {
        Caso c{"lu1", d, true, nullptr, "fp"};
        c.fichero = f;
        for (const char *otro : {"lu1", "lu2", "lu3", "lu4"})
            if (std::strcmp(otro, f) != 0)
                c.tambien.push_back(otro);
        v.push_back(c);
    }
    for (const char *f : {"datluggsphp", "datluggmphp", "datlugbasphp"})
        for (Dano d : {Dano::UltimaLinea, Dano::LineaDeMas})
            v.push_back({f, d, true, nullptr, "fp"});
    // The itinerary and questionnaire tables, the activities and professions.
    for (Dano d : {Dano::Vacio, Dano::Azar, Dano::LineaEnorme, Dano::Nul, Dano::LineasMitad})
        v.push_back({"cas/itinerar", d, false, nullptr});
    for (const char *f : {"cuestioeso", "cuestiocua", "cuestioint"})
        for (Dano d : {Dano::Vacio, Dano::LineasMitad, Dano::UltimaLinea})
            v.push_back({f, d, true, nullptr, "cuestionarios"});
    for (const char *f : {"cas/activida", "cas/profesio"}) {
        for (Dano d : {Dano::Vacio, Dano::Azar, Dano::LineaEnorme, Dano::Nul})
            v.push_back({f, d, false, nullptr});
        // Lines lost: the professions window finds codes or phrases that nothing names.
        v.push_back({f, Dano::LineasMitad, true, nullptr, "cuestionarios"});
    }
    // Certificates: "certificah" pairs with "certifica" line by line from line 10.
    v.push_back({"cas/certificah", Dano::UltimaLinea, true, nullptr, "fp"});
    v.push_back({"cas/certifica", Dano::UltimaLinea, true, nullptr, "fp"});
    v.push_back({"cas/certificah", Dano::LineasMitad, true, nullptr, "fp"});
    v.push_back({"cas/certifica", Dano::LineasMitad, true, nullptr, "fp"});
    v.push_back({"cas/certificah", Dano::LineaDeMas, true, nullptr, "fp"});
    v.push_back({"cas/certifica", Dano::LineaDeMas, true, nullptr, "fp"});
    // A phrase added after the last one the professions name: "fracortas" is off, not "profesio".
    v.push_back({"cas/fracortas", Dano::LineaDeMas, true, nullptr, "cuestionarios"});
    // A line lost or doubled at the end where the count is fixed: by another file (the last
    // profession is one a grado medio title names), by the maps' geography (comarcas, Madrid
    // zones), by the rows the advice test reads (12) or by the capacity of the advice texts
    // ("itinerar", whose last lines are blank); a line doubled in a list of distinct entries. A
    // blank line (`linea`) in the middle of a list (a row without its text), where the list's rule
    // allows none: each file's own lines, in a title's jobs or modules of the subject blocks, among
    // the certificates, the questions, the phrases or the itineraries' advice. And one line saved as
    // UTF-8 in a Latin-1 file: the file and the line are named. Per-language files the degrees window
    // checks, and the interface texts, end the program.
    const struct {
        const char *fichero;
        Dano dano;
        int linea;
        bool sigue;
        const char *recorrido;
    } lineas[] = {
        {"cas/profesio", Dano::UltimaLinea, 0, true, "cuestionarios"},
        {"comarcas", Dano::UltimaLinea, 0, true, "fp"},
        {"comarcasm", Dano::UltimaLinea, 0, true, "fp"},
        {"cas/profesio", Dano::LineaDeMas, 0, false, nullptr},
        {"cas/itinerar", Dano::LineaDeMas, 0, false, nullptr},
        {"comarcas", Dano::LineaDeMas, 0, true, "fp"},
        {"comarcasm", Dano::LineaDeMas, 0, true, "fp"},
        {"cuestiocua", Dano::LineaDeMas, 0, true, "cuestionarios"},
        {"cuestioint", Dano::LineaDeMas, 0, true, "cuestionarios"},
        {"cas/cuestion", Dano::LineaDeMas, 0, true, "cuestionarios"},
        {"cas/cuesgm", Dano::LineaDeMas, 0, true, "cuestionarios"},
        {"cas/cualidad", Dano::LineaDeMas, 0, true, "cuestionarios"},
        {"cas/interes", Dano::LineaDeMas, 0, true, "cuestionarios"},
        {"cas/fralargas", Dano::LineaDeMas, 0, true, "cuestionarios"},
        {"cas/cualidad", Dano::LineaBlanca, 5, true, "cuestionarios"},
        {"cas/interes", Dano::LineaBlanca, 28, true, "cuestionarios"},
        {"cas/cuestion", Dano::LineaBlanca, 63, true, "cuestionarios"},
        {"cas/cuesgm", Dano::LineaBlanca, 46, true, "cuestionarios"},
        {"cas/fracortas", Dano::LineaBlanca, 40, true, "cuestionarios"},
        {"cas/itinerar", Dano::LineaBlanca, 40, false, nullptr},
        {"cas/fp2", Dano::LineaBlanca, 52, true, "fp"},
        {"cas/fp", Dano::LineaBlanca, 68, false, nullptr},
        {"cas/asignagm", Dano::LineaBlanca, 1360, true, "fp"},
        {"cas/asignaba", Dano::LineaBlanca, 762, true, "fp"},
        {"cas/asignafp", Dano::LineaBlanca, 1750, false, nullptr},
        {"cas/certifica", Dano::LineaBlanca, 100, true, "fp"},
        {"cas/certificah", Dano::LineaBlanca, 100, true, "fp"},
        {"cas/cualidad", Dano::LineaUtf8, 0, true, "cuestionarios"},
        {"cas/fp2", Dano::LineaUtf8, 0, true, "fp"},
        {"cas/certificah", Dano::LineaUtf8, 0, true, "fp"},
        {"comarcas", Dano::LineaUtf8, 0, true, "fp"},
        {"lu1", Dano::LineaUtf8, 0, true, "fp"},
        {"cas/itinerar", Dano::LineaUtf8, 0, false, nullptr},
        {"cas/textos", Dano::LineaUtf8, 0, false, nullptr},
    };
    for (const auto &l : lineas) {
        Caso c{l.fichero, l.dano, l.sigue, nullptr, l.recorrido};
        c.linea = l.linea;
        v.push_back(c);
    }
    // The file named is the one that holds the bad value.
    struct Valor {
        const char *fichero;
        int linea;
        const char *de, *a, *nombre;
        bool sigue;
        const char *recorrido;
    };
    for (const Valor &x : std::initializer_list<Valor>{
             {"cas/certifica", 1, "", "", "GrupoEnBlanco", true, "fp"},
             {"cas/profesio", 1, " 13 14", " 99 14", "FraseFueraDeFracortas", true, "cuestionarios"},
             {"cuestiocua", 1, "12;2;", "12;200;", "ItemFueraDeCualidad", true, "cuestionarios"},
             {"cuestioeso", 1, "7;36;", "7;250;", "PreguntaFueraDeCuestion", true, "cuestionarios"},
             {"comarcasm", 1, "8A01", "8A00", "Zona0", true, "fp"},
             {"comarcasm", 1, "8A01", "8A99", "Zona99", true, "fp"},
             {"datlugbasphp", 1, "2;6;27", "2;6;999", "Titulo999", true, "fp"},
             {"datluggsphp", 1, "6;20;26;", "6;1;26;", "TituloCabecera", true, "fp"},
             {"datfpsphp", 2, "7;11;", "70;11;", "Itinerario70", true, "fp"},
             {"datfpsphp", 2, "0;0;1;2;5;", "0;0;1;2;99;", "RequisitoFueraDeReqfp", true, "fp"},
             {"comuint", 6, "", "Castilla-La Ma", "SinDireccion", true, "fp"},
             {"datfpmphp", 2, "57;133;0;1;", "57;133;0;99;", "Familia99", true, "fp"},
             {"datgradosphp", 1, "3;10;12;11;111;", "3;10;12;11;200;", "ProfesionFueraDeProfesio", true,
              "cuestionarios"},
         }) {
        Caso c{x.fichero, Dano::Cambio, x.sigue, nullptr, x.recorrido};
        c.linea = x.linea;
        c.de = x.de;
        c.a = x.a;
        c.nombre = x.nombre;
        v.push_back(c);
    }
    // Smaller files: halves, lost last lines, a file saved as UTF-8.
    v.push_back({"comarcasm", Dano::LineasMitad, true, nullptr, "fp"});
    // "fpba" without its last title: "asignaba" and the place x title table agree on one more.
    v.push_back({"cas/fpba", Dano::UltimaLinea, true, nullptr, "fp"});
    v.push_back({"cas/cuesgm", Dano::UltimaLinea, true, nullptr, "cuestionarios"});
    v.push_back({"cas/familias", Dano::Mitad, false, nullptr});
    v.push_back({"cas/familias", Dano::Carpeta, false, nullptr});
    v.push_back({"cas/familias", Dano::LineaDeMas, false, nullptr});
    v.push_back({"cas/cualidad", Dano::Utf8, true, nullptr, "cuestionarios"});
    v.push_back({"cas/itinerar", Dano::Utf8, false, nullptr});
    // The charts window is made before the degrees window, whose start then ends the program, as
    // for a missing "fami_estad.txt".
    for (Dano d : {Dano::Vacio, Dano::LineasMitad, Dano::Azar, Dano::Fifo})
        v.push_back({"fami_estad.txt", d, false, nullptr, "fp"});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Casos, DatosDanados, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso> &i) {
                             QString n = QString::fromLatin1(i.param.fichero) +
                                         QLatin1String(i.param.nombre ? i.param.nombre : NombreDano(i.param.dano));
                             n.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('.'), QLatin1Char('_'));
                             return n.toStdString();
                         });

// ---- The readers on their own ---------------------------------------------------------------

// Every reader of a data-folder file treats a FIFO as a missing file, at once (one that waited for a
// writer would hang here).
TEST(LectoresFifo, UnaFifoSeLeeComoFicheroQueFalta)
{
    CarpetaTemporal dir;
    const QString fifo = dir.ruta("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    AvisosGrabados avisos;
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
        const QString ruta = dir.escribir("datgradosphp", "1;" + c.campo + ";3;4;5;6;7;8;9;10;11;12;13;14\r\n");
        CargarDatosGrados(ruta);
        EXPECT_EQ(DatosGrados[1][1], 1);
        EXPECT_EQ(DatosGrados[1][3], 3);
        EXPECT_EQ(DatosGrados[1][2], c.bueno ? c.campo.toInt() : 0);
        EXPECT_EQ(avisos.mensajes().size(), c.bueno ? 0 : 1);
        EXPECT_EQ(ErrorDatos, !c.bueno);
    }
    ErrorDatos = false;
}

} // namespace
