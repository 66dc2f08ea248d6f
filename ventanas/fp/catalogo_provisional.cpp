// Stand-ins for two declarations of the FP engine, until it joins this branch.
#include <array>

int NumTitulosBasica = 0;

int IconoFamilia(int familia)
{
    static const std::array<int, 26> iconos{31, 2, 1, 32, 9, 3, 28, 33, 34, 0, 18, 37, 36,
                                            19, 7, 12, 35, 38, 39, 21, 16, 40, 14, 41, 8, 42};
    return familia >= 1 && familia <= 26 ? iconos[static_cast<std::size_t>(familia - 1)] : 1;
}
