// The addresses file "direcciones" and the check of the maker's site.
#include "soporte_fuzz.h"

#include "direcciones_web.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    PrepararFuzz();
    const QString ruta = EscribirEntrada(QStringLiteral("direcciones"), datos, tam);
    // Each of the seven keys is looked up in the same input file, and whatever LeerDireccion
    // returns goes through SitioSeguro, so the reader and the site check both see every input.
    for (const char *nombre : {"SitioFabricante", "RegistroTitulos", "DirectorioEstudios", "PaginasEstadisticas",
                               "PaginaCertificados", "PaginaObservatorio", "ClaveActualizador"})
        SitioSeguro(LeerDireccion(ruta, QString::fromLatin1(nombre)));
    return 0;
}
