#pragma once
// Addresses of outside web sites and the updater's trusted key, kept as settings in the data folder's
// "direcciones" file: one "Name=value" line each. Shared by both programs.
#include <QString>

// The value of one setting of the file, without surrounding blanks; empty when the file or the line is missing.
QString LeerDireccion(const QString &ruta, const QString &nombre);
// The address without a final "/" when it is a plain https address (no user, query or fragment); else empty.
QString SitioSeguro(const QString &direccion);
