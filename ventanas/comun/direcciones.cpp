#include "direcciones.h"

#include "datos.h"
#include "direcciones_web.h"

QString Direccion(const QString &nombre)
{
    return LeerDireccion(CarpetaDatos + QStringLiteral("direcciones"), nombre);
}

QString SitioFabricante() { return SitioSeguro(Direccion(QStringLiteral("SitioFabricante"))); }
