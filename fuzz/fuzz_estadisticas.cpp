// The three files of the studies-versus-jobs charts ("fp" up to its end marker, "familias",
// "fami_estad.txt": trimmed text lines, percentages in fixed columns) read by the charts window's
// readers over the input, then every chart drawn, grown and scrolled. The input's first byte picks
// the file; the rest is its content. The other two files stay as shipped.
#include "puertas_fuzz.h"
#include "soporte_fuzz.h"

#include "datos.h"
#include "fp/estadisticas.h"
#include "fp/motor_fp.h"

#include <QScrollBar>
#include <QTimer>

#include <cstddef>
#include <cstdint>

namespace {

void Leer(int cual, const QString &ruta)
{
    switch (cual) {
    case 0: LeerListaFamilias(ruta); break;
    case 1: LeerLineasEstad(ruta, FamiliasEstad, NumLineasFamiliasEstad); break;
    default: LeerLineasEstad(ruta, FamiEstad, NumLineasFamiEstad); break;
    }
}

// "cas/fp", "cas/familias", "fami_estad.txt", in this order.
const char *const Ficheros[] = {RUMBORA_FICHEROS_FUZZ};

void Crecer()
{
    for (int k = 0; k < 40 && (Estadisticas->Timer1->isActive() || Estadisticas->Timer2->isActive()); ++k) {
        Estadisticas->Timer1Timer();
        Estadisticas->Timer2Timer();
    }
}

} // namespace

// The browser is started before the first input (see puertas_fuzz.h).
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    IniciarUnaVez();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    if (!IniciarUnaVez() || !Estadisticas || tam == 0)
        return 0;
    const int cual = datos[0] % 3;
    Leer(cual, EscribirEntrada(QStringLiteral("estad"), datos + 1, tam - 1));

    TEstadisticas &e = *Estadisticas;
    for (int titulo : {2, 200}) {
        TituloSelGS = titulo;
        FamiliaEstad = FamiliaEstadDeTitulo(titulo);
        e.labelEstad1Click();
        Crecer();
        e.ScrollBar1->setValue(e.ScrollBar1->maximum());
        e.FormMouseWheel(-240);
        e.FormMouseWheel(360);
    }
    for (int familia : {5, 26}) {
        FamiliaEstad = familia;
        e.labelEstad3Click();
        Crecer();
        e.ScrollBar1->setValue(e.ScrollBar1->maximum());
        e.labelEstad4Click();
        Crecer();
        e.ScrollBar2->setValue(e.ScrollBar2->maximum());
        e.FormMouseWheel(-120);
        e.FormPaint();
    }
    e.Timer1->stop();
    e.Timer2->stop();

    // The shipped file back, for the next input.
    Leer(cual, RutaCopia(Ficheros[cual]));
    OlvidarAvisos();
    ErrorDatos = false;
    return 0;
}
