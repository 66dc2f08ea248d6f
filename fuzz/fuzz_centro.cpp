// The settings record "opega92": reading it, the school's name and the language it picks.
#include "soporte_fuzz.h"

#include "centro.h"
#include "datos.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    const QString carpeta = PrepararFuzz();
    const QString ruta = EscribirEntrada(QStringLiteral("opega92"), datos, tam);
    ExisteFichero(ruta);
    LeerDatosCentro(ruta);
    if (!ErrorDatos)
        IdiomaCorrecto(carpeta);
    centro::Registro r{};
    if (centro::Leer(ruta, r))
        centro::NombreVisible(r);
    OlvidarAvisos();
    ErrorDatos = false;
    return 0;
}
