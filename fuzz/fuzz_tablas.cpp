// The ";" integer tables and the fixed-column files over one input file, with the counts of the
// files they depend on both small and at their capacities.
#include "soporte_fuzz.h"

#include "datos.h"
#include "enteros.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    static const bool tablas = [] {
        PrepararFuzz();
        for (auto *t : {&NombresLugar, &WebLugar, &WebComunidad})
            t->crear();
        for (auto *t : {&CualidadesItinerario, &InteresesItinerario, &PreguntasArea})
            t->crear();
        UnivGrado.crear();
        NotasCorte.crear();
        return true;
    }();
    (void)tablas;
    const QString ruta = EscribirEntrada(QStringLiteral("tabla"), datos, tam);
    int n = 0;
    LeerLineas(ruta, n);
    for (int lugares : {3, 1100}) {
        for (int g = 1; g <= 4; ++g)
            NumLugares[g] = lugares;
        CargarLugTit(ruta, LugTitGS);
    }
    CargarDatosFPS(ruta);
    CargarDatosFPM(ruta);
    CargarDatosGrados(ruta);
    for (int grados : {3, 350}) {
        NumGrados = grados;
        CargarDatosCarreras(ruta);
    }
    CargarCuestionario(ruta, *PreguntasArea);
    CargarComarcas(ruta, n, 20);
    CargarComarcasM(ruta, n, 25);
    CargarLugares(ruta, n);
    CargarComuInt(ruta, n);
    CargarDobles(ruta, n);
    OlvidarAvisos();
    ErrorDatos = false;
    return 0;
}
