// Links and documents on a machine whose opener finds no browser or viewer: the desktop's opener
// ("xdg-open") is replaced on the PATH by a stand-in that records what it was given, takes a moment
// and ends with the exit status the test chose. Its failure is told to the user in the house message;
// the window is never held while it runs.
#include "avisos.h"
#include "comun/direcciones.h"
#include "datos.h"
#include "grados/documentos.h"
#include "soporte.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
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

TEST_F(AbridorFalso, SinDireccionNoSeLlamaAlAbridor)
{
    Codigo(0);
    EXPECT_FALSE(AbrirPagina(QString(), QStringLiteral("Registro")));
    EXPECT_FALSE(AbrirPagina(QStringLiteral("ftp://example.org/x"), QString()));
    EXPECT_EQ(avisos.mensajes(), (QStringList{TextoNoSePuedeAbrirPagina(QStringLiteral("Registro")),
                                              TextoNoSePuedeAbrirPagina(QStringLiteral("ftp://example.org/x"))}));
    EXPECT_TRUE(Llamadas().isEmpty());
}
