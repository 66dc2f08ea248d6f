#pragma once
// Fixed-capacity texts and tables shared by every window.
//
// Every table has fixed index bounds. An index outside them never reaches memory outside the
// table: writes go to a scratch entry that is cleared at every such access, reads see an empty
// value. That is the shipped program's safety net, not a behaviour to rely on: in the sanitizer
// build (RUMBORA_INDICES_ESTRICTOS) such an access prints the index, the bounds and the stack and
// ends the program, so that every test and fuzz input that reaches one fails. Texts are UTF-8 with a capacity in bytes; a text longer than its capacity is cut at the
// last whole character that fits.
#include <QString>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#ifdef RUMBORA_INDICES_ESTRICTOS
#include <cstdio>
#include <cstdlib>
#include <sanitizer/common_interface_defs.h>

// An index outside a table's bounds, in the sanitizer build: reported loudly, never passed over.
[[noreturn]] inline void IndiceFueraDeTabla(int i, int primero, int ultimo)
{
    std::fprintf(stderr, "TablaFija: index %d outside %d..%d\n", i, primero, ultimo);
    __sanitizer_print_stack_trace();
    std::abort();
}
#endif

// Length in bytes of the longest prefix of s that fits in cap bytes without splitting a UTF-8 character.
inline std::size_t CorteUtf8(std::string_view s, std::size_t cap)
{
    if (s.size() <= cap)
        return s.size();
    std::size_t n = cap;
    // Step back over continuation bytes so that the cut falls before a lead byte.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

template <std::size_t Cap>
struct Corta {
    static_assert(Cap < 256);
    static constexpr std::size_t capacidad = Cap;

    std::uint8_t n = 0;
    char b[Cap];

    Corta() = default;
    Corta(std::string_view s) { asignar(s); }
    Corta &operator=(std::string_view s) { asignar(s); return *this; }
    Corta &operator=(const QString &s) { asignar(s.toStdString()); return *this; }

    void asignar(std::string_view s)
    {
        n = static_cast<std::uint8_t>(CorteUtf8(s, Cap));
        if (n)
            std::memcpy(b, s.data(), n);
    }
    void vaciar() { n = 0; }
    std::string_view vista() const { return {b, n}; }
    std::string str() const { return std::string(b, n); }
    QString q() const { return QString::fromUtf8(b, n); }
    bool vacia() const { return n == 0; }
    std::size_t size() const { return n; }
    bool operator==(std::string_view o) const { return vista() == o; }
};

template <class E, int Primero, int Ultimo>
class TablaFija {
public:
    static constexpr int primero = Primero;
    static constexpr int ultimo = Ultimo;
    using Elemento = E;

    static constexpr bool dentro(int i) { return i >= Primero && i <= Ultimo; }

    E &operator[](int i)
    {
        if (!dentro(i)) {
#ifdef RUMBORA_INDICES_ESTRICTOS
            IndiceFueraDeTabla(i, Primero, Ultimo);
#endif
            sumidero_ = E{};
            return sumidero_;
        }
        return d_[static_cast<std::size_t>(i - Primero)];
    }
    const E &operator[](int i) const
    {
        if (!dentro(i)) {
#ifdef RUMBORA_INDICES_ESTRICTOS
            IndiceFueraDeTabla(i, Primero, Ultimo);
#endif
            static const E vacio{};
            return vacio;
        }
        return d_[static_cast<std::size_t>(i - Primero)];
    }
    void limpiar() { d_.fill(E{}); }

private:
    std::array<E, static_cast<std::size_t>(Ultimo - Primero + 1)> d_{};
    E sumidero_{};
};

// Line tables: entry 0 holds the path of the file read (where the reader says so).
using TablaLineas = TablaFija<Corta<60>, 0, 1100>;
using TablaLineas75 = TablaFija<Corta<75>, 0, 1100>;
using TablaLineas90 = TablaFija<Corta<90>, 0, 250>;
using TablaTextos100 = TablaFija<Corta<100>, 1, 600>;
// One block of 25 lines per FP title.
using TablaAsignaturas = TablaFija<TablaFija<Corta<60>, 1, 25>, 1, 200>;
// One block of 50 lines (60 allocated) per item of the other-studies list.
using TablaAsignaturasOtros = TablaFija<TablaFija<Corta<60>, 1, 60>, 1, 50>;
using TablaNombresLocales = TablaFija<Corta<120>, 1, 350>;
using TablaCabeceras = TablaFija<std::int32_t, 1, 1100>;

// Place x title table: row r = place r of its place list; [r][0] = k, [r][1..k] = title codes.
using FilaLugTit = TablaFija<std::int32_t, 0, 25>;
using TablaLugTit = TablaFija<FilaLugTit, 1, 1100>;
// Questionnaire rows: [i][0] = count, [i][1..k] = item numbers.
using TablaCuestionario = TablaFija<TablaFija<std::uint8_t, 0, 50>, 1, 20>;
// Per-degree byte rows: [d][0] = count, [d][1..k] = values.
using TablaBytesGrado = TablaFija<TablaFija<std::uint8_t, 0, 100>, 1, 350>;
