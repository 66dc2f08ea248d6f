// The map hit file "puntos3" and its split into the three hit tables.
#include "soporte_fuzz.h"

#include "enteros.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    PrepararFuzz();
    if (CargarPuntos(EscribirEntrada(QStringLiteral("puntos3"), datos, tam)))
        SepararPuntos();
    return 0;
}
