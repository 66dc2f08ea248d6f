#pragma once
// Documents that the degrees section ships in its data folder (the weighting of subjects by
// university, the university statistics): opened from the data folder, or else from the same
// place on the maker's web site.
#include <QString>

// Opens CarpetaDatos + carpeta + nombre with the desktop's document opener; when that fails, opens
// the maker's web site + rutaWeb + nombre (the name percent-encoded) with the URL opener (not tried
// without a maker's site). When neither opens, or the opener finds no viewer (or browser) for it,
// one message box names the document.
void AbrirDocumentoDatos(const QString &carpeta, const QString &nombre, const QString &rutaWeb);
