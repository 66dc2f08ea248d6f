/*
 * Three image series from the program's resources, each kept in a function-local list and loaded
 * the first time it is asked for while empty. RecargarIconos reloads whichever of the three lists
 * it is given.
 */
#include "comun/iconos.h"

#include <QtGlobal>

// Kept outside the anonymous namespace, because Qt's Q_INIT_RESOURCE cannot be used inside a
// namespace.
static void IniciarRecursosComun() { Q_INIT_RESOURCE(comun); }

namespace {
struct Serie {
    QSize tam;
    const char *patron;
    int n, digitos;
};
constexpr Serie Figuras{QSize(56, 168), ":/comun/imagenes/anda%1.png", 8, 1};
constexpr Serie Familias{QSize(30, 30), ":/comun/imagenes/icono%1.png", 44, 2};
constexpr Serie Lista{QSize(16, 16), ":/comun/imagenes/lista%1.png", 6, 1};

void Cargar(ListaImagenes &lista, const Serie &s)
{
    IniciarRecursosComun();
    lista.Vaciar();
    lista.CargarSerie(QString::fromLatin1(s.patron), s.n, s.digitos);
}

ListaImagenes &Hecha(const Serie &s)
{
    // One list per series, made the first time it is asked for.
    static ListaImagenes figuras(Figuras.tam), familias(Familias.tam), lista(Lista.tam);
    // The series is told by the address of its constant; any other Serie falls through to the
    // small list icons.
    ListaImagenes &l = &s == &Figuras ? figuras : &s == &Familias ? familias : lista;
    if (l.Cuenta() == 0)
        Cargar(l, s);
    return l;
}
} // namespace

ListaImagenes &FigurasAndando() { return Hecha(Figuras); }
ListaImagenes &IconosFamilias() { return Hecha(Familias); }
ListaImagenes &IconosLista() { return Hecha(Lista); }

void RecargarIconos(ListaImagenes &lista)
{
    // A list that is none of the three is left unchanged.
    for (const Serie *s : {&Figuras, &Familias, &Lista})
        if (&lista == &Hecha(*s))
            Cargar(lista, *s);
}
