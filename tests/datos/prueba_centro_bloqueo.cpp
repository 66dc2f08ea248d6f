// The settings record under two writers at once (the configurator's byte 52, the browser's byte 58),
// and a lock that cannot be taken.
#include "centro.h"
#include "soporte.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString CrearRegistro(const CarpetaTemporal &dir)
{
    QByteArray r(centro::Tam, '\0');
    for (int i = 0; i < centro::Tam; ++i)
        r[i] = static_cast<char>(0x30 + i % 40); // every byte known, so that a lost one shows
    const QString ruta = dir.ruta(QStringLiteral("opega92"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(r);
    return ruta;
}

// Run by the race below in two processes of this program: writes values 1..N into one byte, checking
// before each write that its previous value is still there. Exits with the number of lost writes.
TEST(CentroBloqueo, AyudanteEscritor)
{
    const QByteArray orden = qgetenv("RUMBORA_ESCRITOR_CENTRO"); // "path;position;count"
    if (orden.isEmpty())
        GTEST_SKIP() << "only run by CentroBloqueo.DosEscritoresNoSeDeshacen";
    const QList<QByteArray> partes = orden.split(';');
    const QString ruta = QString::fromLocal8Bit(partes.value(0));
    const int posicion = partes.value(1).toInt();
    const int veces = partes.value(2).toInt();
    int perdidas = 0, fallos = 0;
    for (int i = 1; i <= veces; ++i) {
        centro::Registro r{};
        if (i > 1 && centro::Leer(ruta, r) && r[static_cast<std::size_t>(posicion)] != i - 1)
            ++perdidas;
        // A lock not taken in time is a failed write, told to the user, who tries again: so does this.
        int intentos = 0;
        while (!centro::CambiarByte(ruta, posicion, static_cast<std::uint8_t>(i), r) && ++intentos < 10)
            QThread::msleep(5);
        if (intentos == 10)
            ++fallos;
        QThread::usleep(500);
    }
    std::exit(perdidas + fallos > 0 ? 10 + std::min(perdidas + fallos, 100) : 0);
}

TEST(CentroBloqueo, DosEscritoresNoSeDeshacen)
{
    CarpetaTemporal dir;
    const QString ruta = CrearRegistro(dir);
    const QByteArray antes = Leer(ruta);
    constexpr int Veces = 250;
    QProcess escritores[2];
    const int posiciones[2] = {centro::PosAnimacion, centro::PosIdioma};
    for (int k = 0; k < 2; ++k) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RUMBORA_ESCRITOR_CENTRO"),
                   ruta + QStringLiteral(";%1;%2").arg(posiciones[k]).arg(Veces));
        escritores[k].setProcessEnvironment(env);
        escritores[k].setProcessChannelMode(QProcess::MergedChannels);
        escritores[k].start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--gtest_filter=CentroBloqueo.AyudanteEscritor")});
    }
    for (QProcess &p : escritores) {
        ASSERT_TRUE(p.waitForFinished(EsperaProceso));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    }
    QByteArray esperado = antes;
    esperado[centro::PosAnimacion] = static_cast<char>(Veces);
    esperado[centro::PosIdioma] = static_cast<char>(Veces);
    EXPECT_EQ(Leer(ruta), esperado);
    EXPECT_FALSE(QFile::exists(ruta + QStringLiteral(".lock")));
}

// The folder made read-only for as long as the object lives.
struct SoloLectura {
    QString ruta;
    explicit SoloLectura(const QString &r) : ruta(r) { EXPECT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0555), 0); }
    ~SoloLectura() { ::chmod(QFile::encodeName(ruta).constData(), 0755); }
};

// Writes two bytes in one replacement of the record; then, while another writer holds a lock (taken by
// `tomar`, dropped by `soltar`), a write fails and leaves the record as it was, and goes through after.
void DosBytesYUnBloqueoOcupado(const QString &ruta, const std::function<void()> &tomar,
                               const std::function<void()> &soltar)
{
    QByteArray esperado = Leer(ruta);
    centro::Registro respaldo{};
    ASSERT_TRUE(centro::CambiarBytes(ruta, {{centro::PosAnimacion, 0}, {centro::PosIdioma, 3}}, respaldo));
    esperado[centro::PosAnimacion] = 0;
    esperado[centro::PosIdioma] = 3;
    EXPECT_EQ(Leer(ruta), esperado);
    // A position outside the record changes nothing.
    EXPECT_FALSE(centro::CambiarBytes(ruta, {{centro::PosIdioma, 1}, {centro::Tam, 1}}, respaldo));
    EXPECT_EQ(Leer(ruta), esperado);

    tomar();
    EXPECT_FALSE(centro::CambiarByte(ruta, centro::PosIdioma, 1, respaldo));
    EXPECT_EQ(Leer(ruta), esperado);
    soltar();
    EXPECT_TRUE(centro::CambiarByte(ruta, centro::PosIdioma, 1, respaldo));
    esperado[centro::PosIdioma] = 1;
    EXPECT_EQ(Leer(ruta), esperado);
}

TEST(CentroBloqueo, VariosBytesEnUnaSolaEscrituraYBloqueoOcupado)
{
    CarpetaTemporal dir;
    const QString ruta = CrearRegistro(dir);
    // Another writer holds the lock file (a live one: never taken as stale).
    QLockFile otro(ruta + QStringLiteral(".lock"));
    QProcess p; // the lock must belong to another live process for the wait to run out
    Q_UNUSED(p);
    DosBytesYUnBloqueoOcupado(ruta, [&] { ASSERT_TRUE(otro.lock()); }, [&] { otro.unlock(); });
}

// A data folder this user may not write (installed by another user) with the record left writable: no
// lock file can be made beside it, so the record is locked itself and written in place. Root writes any
// folder: then the test runs itself again as "nobody".
TEST(CentroBloqueo, CarpetaDeSoloLecturaConRegistroEscribible)
{
    if (::geteuid() == 0) {
        RepetirComoNadie(QStringLiteral("CentroBloqueo.CarpetaDeSoloLecturaConRegistroEscribible"),
                         "a read-only folder cannot be tested");
        return;
    }
    CarpetaTemporal dir;
    const QString ruta = CrearRegistro(dir);
    const SoloLectura soloLectura(dir.ruta());
    // Another writer holds the lock on the record itself.
    int otro = -1;
    DosBytesYUnBloqueoOcupado(
        ruta,
        [&] {
            otro = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(otro, 0);
            ASSERT_EQ(::flock(otro, LOCK_EX), 0);
        },
        [&] { ::close(otro); });
    EXPECT_FALSE(QFile::exists(ruta + QStringLiteral(".lock")));

    // A record that is not writable is still a failed write.
    const QByteArray antes = Leer(ruta);
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0444), 0);
    EXPECT_FALSE(centro::CambiarByte(ruta, centro::PosIdioma, 2, centro::Registro{}));
    EXPECT_EQ(Leer(ruta), antes);
}

// In the same read-only folder, one process writes the record over and over while this one reads it:
// no read ever finds it short (a reader takes no lock), and the file keeps what follows the record.
TEST(CentroBloqueo, CarpetaDeSoloLecturaUnLectorNuncaLoEncuentraCorto)
{
    if (::geteuid() == 0) {
        RepetirComoNadie(QStringLiteral("CentroBloqueo.CarpetaDeSoloLecturaUnLectorNuncaLoEncuentraCorto"),
                         "a read-only folder cannot be tested");
        return;
    }
    CarpetaTemporal dir;
    const QString ruta = CrearRegistro(dir);
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("resto tras el registro");
    }
    const QByteArray antes = Leer(ruta);
    const SoloLectura soloLectura(dir.ruta());
    constexpr int Veces = 200;
    QProcess escritor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RUMBORA_ESCRITOR_CENTRO"), ruta + QStringLiteral(";%1;%2").arg(centro::PosIdioma).arg(Veces));
    escritor.setProcessEnvironment(env);
    escritor.setProcessChannelMode(QProcess::MergedChannels);
    escritor.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=CentroBloqueo.AyudanteEscritor")});
    ASSERT_TRUE(escritor.waitForStarted(EsperaProceso));
    int lecturas = 0, cortas = 0;
    const QDeadlineTimer limite(EsperaProceso);
    while (escritor.state() != QProcess::NotRunning && !limite.hasExpired()) {
        centro::Registro r{};
        ++lecturas;
        if (!centro::Leer(ruta, r))
            ++cortas;
        escritor.waitForFinished(0);
    }
    ASSERT_EQ(escritor.state(), QProcess::NotRunning);
    EXPECT_EQ(escritor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(escritor.exitCode(), 0) << escritor.readAll().toStdString();
    EXPECT_GT(lecturas, 0);
    EXPECT_EQ(cortas, 0) << "of " << lecturas << " reads";
    QByteArray esperado = antes;
    esperado[centro::PosIdioma] = static_cast<char>(Veces);
    EXPECT_EQ(Leer(ruta), esperado);
}

} // namespace
