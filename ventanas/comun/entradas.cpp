/*
 * Keeps at most one entry for each Destino: the window that registered it and the function that
 * opens it. Registering replaces any earlier entry, only the registering window can remove it, and
 * opening calls a copy of the stored function.
 */
#include "comun/entradas.h"

#include <map>
#include <utility>

namespace {
struct EntradaRegistrada {
    const QWidget *dueno;
    std::function<void(QWidget *)> abrir;
};

std::map<Destino, EntradaRegistrada> &Entradas()
{
    // A function-local static, so the map is made on first use.
    static std::map<Destino, EntradaRegistrada> entradas;
    return entradas;
}
} // namespace

void RegistrarEntrada(Destino destino, const QWidget *dueno, std::function<void(QWidget *desde)> abrir)
{
    // The newest registration for a destination wins.
    Entradas()[destino] = EntradaRegistrada{dueno, std::move(abrir)};
}

void OlvidarEntrada(Destino destino, const QWidget *dueno)
{
    const auto it = Entradas().find(destino);
    // An older window going away leaves a newer window's entry in place.
    if (it != Entradas().end() && it->second.dueno == dueno)
        Entradas().erase(it);
}

bool HayEntrada(Destino destino)
{
    const auto it = Entradas().find(destino);
    // An entry whose function is empty counts as no entry.
    return it != Entradas().end() && it->second.abrir;
}

bool AbrirEntrada(Destino destino, QWidget *desde)
{
    const auto it = Entradas().find(destino);
    if (it == Entradas().end() || !it->second.abrir)
        return false;
    // A copy: the entry may register again while it runs.
    const auto abrir = it->second.abrir;
    abrir(desde);
    return true;
}
