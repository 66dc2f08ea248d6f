// Helper of the single-instance test: takes the configurator's lock as the program does at start,
// prints what the program would show, and holds the lock until its standard input closes.
#include "arranque.h"
#include "avisos.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    AvisosGrabados avisos;
    const bool conseguida = ComprobarInstanciaUnica();
    for (const QString &m : avisos.mensajes())
        std::printf("mensaje:%s\n", m.toUtf8().constData());
    if (!conseguida)
        return 3;
    std::printf("conseguida\n");
    std::fflush(stdout);
    std::string linea;
    std::getline(std::cin, linea);
    return 0;
}
