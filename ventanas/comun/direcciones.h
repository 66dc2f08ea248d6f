#pragma once
// Addresses of outside web sites, kept as settings in the data folder's "direcciones" file:
// one "Name=value" line each (SitioFabricante, RegistroTitulos, DirectorioEstudios,
// PaginasEstadisticas, PaginaCertificados, PaginaObservatorio). A missing or empty value means
// that the link cannot be followed: the user is told so in one message.
#include <QString>

// The value of one setting, without surrounding blanks; empty when the file or the line is missing.
QString Direccion(const QString &nombre);
// The page `ruta` (from its "/") on the site of setting `nombre`: the site without its final "/"
// characters, "https://" before a site given without a scheme. Empty when the setting is empty.
QString DireccionEnSitio(const QString &nombre, const QString &ruta);
// The maker's web site without a final "/"; empty unless it is an https address.
QString SitioFabricante();

// What the user reads when a page or a document cannot be opened (no address set, no web browser,
// no document viewer), in the interface language; `que` names the page or the document.
QString TextoNoSePuedeAbrirPagina(const QString &que);
QString TextoNoSePuedeAbrirDocumento(const QString &que);
// Opens a web address with the desktop's opener; an empty address or an opener that fails is told
// in one message box naming `que` (the link's caption or, without one, the address). True when
// the opener took it; when the opener then finds no browser, the message comes as it ends.
bool AbrirPagina(const QString &direccion, const QString &que);
