// Links and documents on a machine whose opener finds no browser or viewer: the desktop's opener
// ("xdg-open") is replaced on the PATH by a stand-in that records what it was given, takes a moment
// and ends with the exit status the test chose. Its failure is told to the user in the house message;
// the window is never held while it runs.
#include "abridor.h"
#include "avisos.h"
#include "comun/direcciones.h"
#include "datos.h"
#include "grados/documentos.h"
#include "soporte.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <functional>

namespace {

class AbridorFalso : public ::testing::Test {
protected:
    void SetUp() override
    {
        pathAntes_ = qgetenv("PATH");
        carpetaDatosAntes_ = CarpetaDatos;
        idiomaAntes_ = Idioma;
        Idioma = 0;
        const QString script = QStringLiteral(
            "#!/bin/sh\n"
            "d=$(dirname \"$0\")\n"
            "printf '%s\\n' \"$1\" >> \"$d/llamadas\"\n"
            // Holds on until the test lets it go (or for ten minutes, should a test hang).
            "n=0; while [ ! -e \"$d/seguir\" ] && [ $n -lt 12000 ]; do sleep 0.05; n=$((n+1)); done\n"
            ": > \"$d/fin\"\n"
            "exit $(cat \"$d/codigo\")\n");
        const QString ruta = dir_.escribir(QStringLiteral("bin/xdg-open"), script.toUtf8());
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther);
        qputenv("PATH", (dir_.ruta(QStringLiteral("bin")) + QLatin1Char(':')).toUtf8() + pathAntes_);
        CarpetaDatos = dir_.ruta(QStringLiteral("datos")) + QLatin1Char('/');
        dir_.escribir(QStringLiteral("datos/pdf/Ponderacion.pdf"), "%PDF-1.4\n");
    }
    void TearDown() override
    {
        qputenv("PATH", pathAntes_);
        CarpetaDatos = carpetaDatosAntes_;
        Idioma = idiomaAntes_;
    }
    void Codigo(int c)
    {
        dir_.escribir(QStringLiteral("bin/codigo"), QByteArray::number(c));
        dir_.escribir(QStringLiteral("bin/seguir"), ""); // the stand-in ends at once unless a test holds it
        QFile::remove(dir_.ruta(QStringLiteral("bin/fin")));
    }
    // Lets the stand-in end and runs the event loop until it has ended and, when a message is due, until
    // the message has come (limits only a hang reaches); when none is due, a while more, in which a wrong
    // one would show.
    void EsperarFin(bool mensajeDebido)
    {
        dir_.escribir(QStringLiteral("bin/seguir"), "");
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(dir_.ruta(QStringLiteral("bin/fin"))) && t.elapsed() < EsperaProceso)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const qint64 fin = t.elapsed();
        while (avisos.mensajes().isEmpty() && t.elapsed() < (mensajeDebido ? EsperaProceso : fin + 1000)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }
    QStringList Llamadas() const
    {
        QFile f(dir_.ruta(QStringLiteral("bin/llamadas")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    CarpetaTemporal dir_;
    QByteArray pathAntes_;
    QString carpetaDatosAntes_;
    int idiomaAntes_ = 0;
    AvisosGrabados avisos;
};

} // namespace

TEST_F(AbridorFalso, SinNavegadorNiVisorLoDiceSinDetenerLaVentana)
{
    const QString pdf = dir_.ruta(QStringLiteral("datos/pdf/Ponderacion.pdf"));
    const struct {
        const char *que;
        std::function<void()> abrir;
        QString argumento;  // what the opener is given
        QString mensaje;    // what the student reads when it fails
    } casos[] = {
        {"page", [] { AbrirPagina(QStringLiteral("https://www.example.org/grados?rama=2"), QStringLiteral("Registro")); },
         QStringLiteral("https://www.example.org/grados?rama=2"), TextoNoSePuedeAbrirPagina(QStringLiteral("Registro"))},
        {"document", [] { AbrirDocumentoDatos(QStringLiteral("pdf/"), QStringLiteral("Ponderacion.pdf"), {}); }, pdf,
         TextoNoSePuedeAbrirDocumento(QStringLiteral("Ponderacion.pdf"))},
    };
    for (const auto &c : casos) {
        for (int codigo : {3, 0}) {
            SCOPED_TRACE(std::string(c.que) + " exit " + std::to_string(codigo));
            avisos.g.mensajes.clear();
            QFile::remove(dir_.ruta(QStringLiteral("bin/llamadas")));
            Codigo(codigo);
            QFile::remove(dir_.ruta(QStringLiteral("bin/seguir")));
            // The opener holds on until it is let go: the window returns without waiting for it.
            c.abrir();
            EXPECT_TRUE(avisos.mensajes().isEmpty()) << "nothing is known yet";
            EsperarFin(codigo != 0);
            EXPECT_EQ(Llamadas(), QStringList{c.argumento});
            if (codigo == 0)
                EXPECT_TRUE(avisos.mensajes().isEmpty());
            else
                EXPECT_EQ(avisos.mensajes(), QStringList{c.mensaje});
        }
    }
}

// An opener that is slow to fail (held until the test lets it go), as xdg-open probing one browser
// after another: the click gets the busy pointer at once (checked as the call returns, without
// waiting), two more clicks on the same link start nothing and add no message, and the failure is
// told once, the pointer back.
TEST_F(AbridorFalso, UnaRafagaDeClicsEsperaUnaVezYDaUnMensaje)
{
    const QString pdf = dir_.ruta(QStringLiteral("datos/pdf/Ponderacion.pdf"));
    const QString direccion = QStringLiteral("https://www.example.org/grados?rama=2");
    const struct {
        const char *que;
        std::function<void()> abrir;
        QString argumento;
        QString mensaje;
    } casos[] = {
        {"page", [&] { AbrirPagina(direccion, QStringLiteral("Registro")); }, direccion,
         TextoNoSePuedeAbrirPagina(QStringLiteral("Registro"))},
        {"document", [] { AbrirDocumentoDatos(QStringLiteral("pdf/"), QStringLiteral("Ponderacion.pdf"), {}); }, pdf,
         TextoNoSePuedeAbrirDocumento(QStringLiteral("Ponderacion.pdf"))},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        avisos.g.mensajes.clear();
        QFile::remove(dir_.ruta(QStringLiteral("bin/llamadas")));
        Codigo(3);
        QFile::remove(dir_.ruta(QStringLiteral("bin/seguir"))); // held until the test lets it go
        ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
        c.abrir();
        const QCursor *puntero = QGuiApplication::overrideCursor();
        ASSERT_NE(puntero, nullptr) << "the busy pointer shows as the click returns";
        EXPECT_EQ(puntero->shape(), Qt::BusyCursor);
        EXPECT_EQ(Abridor::AperturasEnCurso(), 1);
        EXPECT_TRUE(Abridor::EnCurso(c.argumento));
        c.abrir();
        c.abrir();
        EXPECT_EQ(Abridor::AperturasEnCurso(), 1) << "the later clicks join the opening under way";
        EsperarFin(true);
        // Any further opener of the burst would have ended by now too.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(Llamadas(), QStringList{c.argumento}) << "one opener for the burst";
        EXPECT_EQ(avisos.mensajes(), QStringList{c.mensaje}) << "one message for the burst";
        EXPECT_EQ(Abridor::AperturasEnCurso(), 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer is back";
    }
    // Once the burst has been answered, a new click opens again.
    Codigo(0);
    AbrirPagina(direccion, QStringLiteral("Registro"));
    EXPECT_EQ(Abridor::AperturasEnCurso(), 1);
    EsperarFin(false);
    EXPECT_EQ(Llamadas().size(), 2);
}

TEST_F(AbridorFalso, SinDireccionNoSeLlamaAlAbridor)
{
    Codigo(0);
    EXPECT_FALSE(AbrirPagina(QString(), QStringLiteral("Registro")));
    EXPECT_FALSE(AbrirPagina(QStringLiteral("ftp://example.org/x"), QString()));
    EXPECT_EQ(avisos.mensajes(), (QStringList{TextoNoSePuedeAbrirPagina(QStringLiteral("Registro")),
                                              TextoNoSePuedeAbrirPagina(QStringLiteral("ftp://example.org/x"))}));
    EXPECT_TRUE(Llamadas().isEmpty());
}
