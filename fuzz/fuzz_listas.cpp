// Every list reader of the data layer and of the degrees window over one input file.
#include "soporte_fuzz.h"

#include "datos.h"
#include "grados/datos_grados.h"
#include "lectores.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    // The static initializer creates the tables once per process. Later inputs reuse them, so each
    // reader overwrites what the previous input left.
    static const bool tablas = [] {
        PrepararFuzz();
        for (auto *t : {&NombresGrados, &FamiliasGS, &ListaFamilias})
            t->crear();
        ListaAux75.crear();
        TextosInterfaz.crear();
        DetallesCertificados.crear();
        AsignaturasGS.crear();
        AsignaturasOtros.crear();
        return true;
    }();
    (void)tablas;
    const QString ruta = EscribirEntrada(QStringLiteral("lista"), datos, tam);
    int n = 0;
    // The widths run from zero up to beyond 60. The same count n is reused by every reader below.
    for (int ancho : {0, 1, 55, 60, 90})
        CargarLista(ruta, *NombresGrados, n, ancho);
    CargarLista75(ruta, *ListaAux75, n, 75);
    CargarListaSimple(ruta, *ListaFamilias, n, 60);
    CargarLista90(ruta, *DetallesCertificados, n, 90);
    TablaCabeceras cabeceras;
    CargarCabeceras(ruta, *FamiliasGS, n, 60, cabeceras);
    CargarTexto100(ruta, TextosInforma, n, 60);
    CargarCarrerasNuevas(ruta, n);
    // An expected count of 0 and a number of 0 drive both subject readers at their smallest sizes.
    CargarAsignaturas(ruta, *AsignaturasGS, 0);
    CargarAsignaturasOtras(ruta, 0);
    CargarTextos(ruta, *TextosInterfaz);
    AsignarTextos();
    CargarMaterias(ruta, Materias, NumMaterias);
    CargarProfesiones(ruta, NumProfesiones);
    // Warnings and the error flag are cleared so that the next input starts from the same state.
    OlvidarAvisos();
    ErrorDatos = false;
    return 0;
}
