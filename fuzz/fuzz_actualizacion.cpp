// The update check's files: the server's "inicio" and the data folder's "actualiza", read and judged
// as the configurator does after a download.
#include "soporte_fuzz.h"

#include "actualizacion.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    PrepararFuzz();
    const QString actualiza = EscribirEntrada(QStringLiteral("actualiza"), datos, tam);
    LeerNumeroActualizacion(actualiza);
    const QString inicio = EscribirEntrada(QStringLiteral("inicio"), datos, tam);
    if (const auto lineas = LeerInicio(inicio))
        NumeroServidorValido((*lineas)[1]);
    // The whole judgement, which also deletes "inicio".
    ModoComprar = false;
    EvaluarInicio(inicio, actualiza, QStringLiteral("opega92"));
    OlvidarAvisos();
    return 0;
}
