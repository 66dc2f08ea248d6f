// The questionnaire windows (itineraries with the LOMCE diagram, professions, advice test)
// started on the shipped data folder with one of the files they read replaced by the
// input, then walked through as a user who goes on after the exit question.
#include "puertas_fuzz.h"

#include "recorrido_puertas.h"

namespace {
// The files, in the order of the seeds (semillas_ficheros.py is given the same list).
const char *const Ficheros[] = {RUMBORA_FICHEROS_FUZZ};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    CalentarPuertas();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    return ProbarPuertas(Ficheros, sizeof(Ficheros) / sizeof(Ficheros[0]), datos, tam, &RecorrerPuertasCuestionarios);
}
