#pragma once
// The image lists that windows of several folders draw from. Each is made once, on first use (and loaded again by RecargarIconos); its
// pictures are decoded when first drawn. The main window's `ImageList1` and `ImageListIconos` and the
// degrees window's `ImageList1` are these lists.
#include "lista_imagenes.h"

// The walking figure's eight frames, 56 x 168: the main window's walker, and the figure beside the
// help balloons of the certificates, itineraries and advice windows.
ListaImagenes &FigurasAndando();
// The 44 icons of 30 x 30: professional families, study areas and itineraries.
ListaImagenes &IconosFamilias();
// The six small list icons of 16 x 16 (3 is the bullet, 5 the place pin).
ListaImagenes &IconosLista();
// Loads one of these lists afresh from the program's pictures (the window that owns its name does
// it when it is made, so that every new window starts from the shipped pictures).
void RecargarIconos(ListaImagenes &lista);
