#include "centro.h"

#include "fichero_normal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Pairs of Latin-1 characters swapped between the stored and the shown name.
constexpr unsigned char Pares[][2] = {
    {'a', 'o'}, {'e', 'i'}, {'A', 'O'}, {'E', 'I'}, {'s', 'l'},
    {'S', 'L'}, {'n', 'r'}, {'N', 'R'}, {0xE1, 0xF3}, {0xE9, 0xED},
};
} // namespace

char TraducirLetra(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    for (const auto &p : Pares) {
        if (u == p[0])
            return static_cast<char>(p[1]);
        if (u == p[1])
            return static_cast<char>(p[0]);
    }
    return c;
}

QByteArray TraducirLetras(const QByteArray &texto)
{
    QByteArray r = texto;
    for (char &c : r)
        c = TraducirLetra(c);
    return r;
}

namespace centro {

bool Leer(const QString &ruta, Registro &r)
{
    QByteArray b;
    if (!LeerFicheroNormal(ruta, b, Tam))
        return false;
    if (b.size() < Tam)
        return false;
    for (int i = 0; i < Tam; ++i)
        r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(b[i]);
    return true;
}

bool CambiarByte(const QString &ruta, int posicion, std::uint8_t valor, const Registro &respaldo)
{
    if (posicion < 0 || posicion >= Tam)
        return false;
    Registro r = respaldo;
    QByteArray resto;
    {
        // Bytes of the file after the record are carried unchanged.
        QByteArray b;
        if (LeerFicheroNormal(ruta, b)) {
            if (b.size() >= Tam) {
                for (int i = 0; i < Tam; ++i)
                    r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(b[i]);
                resto = b.mid(Tam);
            }
        }
    }
    r[static_cast<std::size_t>(posicion)] = valor;
    // A write-protected file or folder must fail even when the folder itself is writable.
    QFileInfo info(ruta);
    if (info.exists() && !info.isWritable())
        return false;
    QSaveFile s(ruta);
    s.setDirectWriteFallback(true);
    if (!s.open(QIODevice::WriteOnly))
        return false;
    QByteArray b(reinterpret_cast<const char *>(r.data()), Tam);
    b += resto;
    if (s.write(b) != b.size())
        return false;
    return s.commit();
}

QByteArray NombreGuardado(const Registro &r)
{
    int n = r[PosNombre];
    if (n > MaxNombre)
        n = MaxNombre;
    return QByteArray(reinterpret_cast<const char *>(r.data()) + PosNombre + 1, n);
}

QString NombreVisible(const Registro &r)
{
    QByteArray t = TraducirLetras(NombreGuardado(r));
    qsizetype a = 0, b = t.size();
    while (a < b && static_cast<unsigned char>(t[a]) < 33)
        ++a;
    while (b > a && static_cast<unsigned char>(t[b - 1]) < 33)
        --b;
    return QString::fromLatin1(t.constData() + a, b - a);
}

} // namespace centro
