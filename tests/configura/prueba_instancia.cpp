// One configurator per user: a second process shows the message and ends; the first keeps running;
// a lock left by a process that died does not stop the next start.
#include "arranque.h"
#include "ayudas.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {
QString Ayudante() { return QStringLiteral(RUMBORA_AYUDANTE_INSTANCIA); }

TEST(InstanciaUnicaProcesos, ElSegundoProgramaAvisaYTermina)
{
    HogarTemporal hogar;
    QProcess primero;
    primero.start(Ayudante(), {});
    ASSERT_TRUE(primero.waitForStarted(EsperaProceso));
    ASSERT_TRUE(primero.waitForReadyRead(EsperaProceso));
    EXPECT_EQ(primero.readLine().trimmed(), QByteArray("conseguida"));

    QByteArray salida;
    EXPECT_EQ(Ejecutar(Ayudante(), {}, &salida), 3);
    EXPECT_EQ(QString::fromUtf8(salida.trimmed()), QStringLiteral("mensaje:") + TextoYaFunciona());
    EXPECT_TRUE(TextoYaFunciona().startsWith(QStringLiteral("¡¡ El programa de Configuración ya está funcionando !!\r")));
    EXPECT_EQ(primero.state(), QProcess::Running);

    // The first one dies without releasing its lock: the next start still runs.
    primero.kill();
    primero.waitForFinished(EsperaProceso);
    QProcess tercero;
    tercero.start(Ayudante(), {});
    ASSERT_TRUE(tercero.waitForReadyRead(EsperaProceso));
    EXPECT_EQ(tercero.readLine().trimmed(), QByteArray("conseguida"));
    tercero.closeWriteChannel();
    EXPECT_TRUE(tercero.waitForFinished(EsperaProceso));
    EXPECT_EQ(tercero.exitCode(), 0);
}
} // namespace
