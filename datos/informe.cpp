#include "informe.h"

#include <algorithm>
#include <array>

Compartida<BufferImpresion> ImpLineas, ImpLineas2, ImpLineas3;
int NumImpLineas = 0;
int ContImpLineas = 0;
TablaFija<std::int32_t, 1, MaxNegritas> NegritasImp;
int NumNegritas = 0;

bool AnadirLinea(BufferImpresion &b, int &i, const QString &linea)
{
    if (i < 0)
        i = 0;
    if (i >= MaxLineasImpresion)
        return false;
    b[++i] = linea;
    return true;
}

bool AnadirLinea(int &i, const QString &linea) { return AnadirLinea(*ImpLineas, i, linea); }

namespace {
// The whole titles of the buffers whose line 0 was set through PonerTituloInforme.
struct TituloGuardado {
    const BufferImpresion *buffer = nullptr;
    QString titulo;
};
// Four slots keyed by buffer address.
std::array<TituloGuardado, 4> titulosGuardados;
} // namespace

void PonerTituloInforme(BufferImpresion &b, const QString &titulo)
{
    b[0] = titulo;
    // The buffer's own slot or the first free one is taken; when all four belong to other buffers,
    // the last slot is reused.
    TituloGuardado *hueco = &titulosGuardados.back();
    for (auto &t : titulosGuardados)
        if (t.buffer == &b || !t.buffer) {
            hueco = &t;
            break;
        }
    hueco->buffer = &b;
    hueco->titulo = titulo;
}

QString TituloInforme(const BufferImpresion &b)
{
    for (const auto &t : titulosGuardados)
        if (t.buffer == &b) {
            Corta<BufferImpresion::Elemento::capacidad> inicio;
            inicio = t.titulo;
            if (inicio == b[0].vista())
                return t.titulo;
        }
    return b[0].q();
}

void AnotarNegrita(int linea)
{
    if (NumNegritas >= MaxNegritas)
        return;
    NegritasImp[++NumNegritas] = linea;
}

bool EsNegrita(int linea)
{
    int n = std::min(NumNegritas, MaxNegritas);
    for (int i = 1; i <= n; ++i)
        if (NegritasImp[i] == linea)
            return true;
    return false;
}
