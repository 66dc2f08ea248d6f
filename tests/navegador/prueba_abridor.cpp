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
            "sleep 0.4\n"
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
        QFile::remove(dir_.ruta(QStringLiteral("bin/fin")));
    }
    // Runs the event loop until the stand-in has ended and its end has been handled.
    void EsperarFin()
    {
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(dir_.ruta(QStringLiteral("bin/fin"))) && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const qint64 fin = t.elapsed();
        while (avisos.mensajes().isEmpty() && t.elapsed() < fin + 1500) {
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
            QElapsedTimer t;
            t.start();
            c.abrir();
            EXPECT_LT(t.elapsed(), 300) << "the window does not wait for the opener";
            EXPECT_TRUE(avisos.mensajes().isEmpty()) << "nothing is known yet";
            EsperarFin();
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
