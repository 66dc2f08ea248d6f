#pragma once
// Addresses of outside web sites, kept as settings in the data folder's "direcciones" file:
// one "Name=value" line each (SitioFabricante, RegistroTitulos, DirectorioEstudios,
// PaginasEstadisticas, PaginaCertificados, PaginaObservatorio). A missing or empty value means
// that the link does nothing.
#include <QString>

// The value of one setting, without surrounding blanks; empty when the file or the line is missing.
QString Direccion(const QString &nombre);
// The maker's web site without a final "/"; empty unless it is an https address.
QString SitioFabricante();
