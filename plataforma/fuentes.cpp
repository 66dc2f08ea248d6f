/*
 * Registers a Qt font substitution for each listed pair, so asking for the first family of a pair
 * can fall back to the second.
 */
#include "fuentes.h"

#include <QFont>

void SustituirFuentes()
{
    static const char *const pares[][2] = {
        {"Arial", "Liberation Sans"},          {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},    {"MS Sans Serif", "Liberation Sans"},
        {"Comic Sans MS", "Comic Neue"},       {"Verdana", "DejaVu Sans"},
    };
    for (const auto &p : pares)
        QFont::insertSubstitution(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));
}
