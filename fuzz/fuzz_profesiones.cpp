// The files of the professions questionnaire: the phrase files "fracortas" and "fralargas", the
// activities "activida" (fixed columns of Latin-1 lines) and "profesio", read by the professions
// window's readers over the input, then the studies of each profession, the dealing of the short
// phrases into groups, the final list, the scores and the result lines. The input's first byte
// picks the file; the rest is its content. The other files stay as shipped.
#include "puertas_fuzz.h"
#include "soporte_fuzz.h"

#include "cuestionarios/profe_datos.h"
#include "datos.h"
#include "grados/datos_grados.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// "cas/fracortas", "cas/fralargas", "cas/activida", "cas/profesio", in this order.
const char *const Ficheros[] = {RUMBORA_FICHEROS_FUZZ};

void Leer(int cual, const QString &ruta)
{
    switch (cual) {
    case 0: LeerFicheroProfe(ruta, NumFrasesCortas, 1); break;
    case 1: LeerFicheroProfe(ruta, NumFrasesLargas, 2); break;
    case 2: LeerFicheroProfe(ruta, NumActividades, 3); break;
    default: LeerProfesiones(ruta, NumProfesiones); break;
    }
    IndiceActividades();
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
    if (!IniciarUnaVez() || tam == 0)
        return 0;
    const int cual = datos[0] % 4;
    Leer(cual, EscribirEntrada(QStringLiteral("profe"), datos + 1, tam - 1));

    // Every long phrase kept, then the first, then the first three.
    for (const std::vector<int> &largas : {std::vector<int>{}, std::vector<int>{0}, std::vector<int>{0, 1, 2},
                                           std::vector<int>{NumFrasesLargas - 1, NumFrasesLargas, 40}}) {
        ElegirCodigosYRepartir(largas);
        for (int g = 1; g <= NumGrupos; ++g) {
            const int n = FrasesDelGrupo(g);
            ElegidasGrupo[g][0] = 0;
            for (int k = 1; k <= n && k <= HuecosGrupo; k += 2)
                ElegidasGrupo[g][++ElegidasGrupo[g][0]] = k;
        }
        FormarListaFinal();
        std::vector<int> frases;
        std::vector<bool> elegida;
        for (int k = 1; k <= NumFrasesFinales; ++k) {
            frases.push_back(FrasesFinales[k]);
            elegida.push_back(k % 2 == 1);
        }
        PuntuarActividades(frases, elegida);
        for (int a = 1; a <= NumActividadesOrdenadas && a <= 10; ++a)
            (void)ProfesionesDeActividad(ActividadesOrdenadas[a].actividad);
        for (int k = 1; k <= NumFrasesFinales && k <= 4; ++k) {
            const int n = ProfesionesDeFrase(FrasesFinales[k]);
            for (int p = 1; p <= n && p <= 5; ++p) {
                (void)LineasEstudios(IndiceProfesionResultado[p], true);
                (void)LineasEstudios(IndiceProfesionResultado[p], false);
            }
        }
    }
    for (int p : {0, 1, NumProfesiones, NumProfesiones + 1, 251})
        (void)LineasEstudios(p, true);

    Leer(cual, RutaCopia(Ficheros[cual]));
    OlvidarAvisos();
    ErrorDatos = false;
    return 0;
}
