#include "arranque.h"
#include "configura.h"
#include "fuentes.h"

#include "avisos.h"
#include "aviso.h"
#include "install.h"
#include "icono_programa.h"
#include "instancia_unica.h"
#include "traducciones.h"
#include "ventana.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStyleFactory>

#include <memory>

namespace {
std::unique_ptr<InstanciaUnica> instancia;

// Fusion with hints shown at once.
class EstiloConfigura : public QProxyStyle {
public:
    EstiloConfigura() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint h, const QStyleOption *o, const QWidget *w, QStyleHintReturn *r) const override
    {
        if (h == SH_ToolTip_WakeUpDelay || h == SH_ToolTip_FallAsleepDelay)
            return 0;
        return QProxyStyle::styleHint(h, o, w, r);
    }
};
} // namespace

QString TextoYaFunciona()
{
    return QStringLiteral("¡¡ El programa de Configuración ya está funcionando !!\r Mira en la barra de tareas...");
}

bool ComprobarInstanciaUnica()
{
    instancia = std::make_unique<InstanciaUnica>(QStringLiteral("ConfiguraRumbora"));
    if (instancia->Conseguida())
        return true;
    Avisos::Mensaje(TextoYaFunciona());
    instancia.reset();
    return false;
}

void SoltarInstanciaUnica() { instancia.reset(); }

void AplicarPiel()
{
    QApplication::setStyle(new EstiloConfigura);
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Window, QColor(236, 242, 230));
    p.setColor(QPalette::Button, QColor(214, 230, 204));
    p.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Highlight, QColor(76, 117, 57));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // A button that is off looks off: paler body, grey text (the colours above were set for every state).
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(232, 236, 229));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
    QApplication::setPalette(p);
    QApplication::setWindowIcon(IconoPrograma::Icono());
}

bool CrearVentanas(const QStringList &argumentos, const QString &carpetaPrograma)
{
    auto *f1 = new Tform1(argumentos, carpetaPrograma);
    if (f1->TerminarPrograma)
        return false;
    FormAviso = new TFormAviso(f1);
    FormVentana = new TFormVentana(f1);
    return true;
}

void DestruirVentanas()
{
    delete form1; // owns the two dialogs
    FormAviso = nullptr;
    FormVentana = nullptr;
}

int ArrancarConfigura(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ConfiguraRumbora"));
    app.setQuitOnLastWindowClosed(false);
    // Fonts of the window designs and their metric twins.
    SustituirFuentes();
    if (!ComprobarInstanciaUnica())
        return 0;
    // The application's title names the message boxes; window captions stay exactly as given.
    Avisos::PonerTitulo(QStringLiteral("Configura Rumbora"));
    AplicarPiel();
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    const bool seguir = CrearVentanas(argumentos);
    // Qt's own dialogs (the folder picker) in the language the settings record holds.
    CargarTraduccionesQt(Idioma);
    int r = 0;
    if (seguir) {
        form1->show();
        r = app.exec();
    }
    DestruirVentanas();
    return r;
}
