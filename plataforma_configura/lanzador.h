#pragma once
// Starting another program: by absolute path, with an argument list, detached (never through a shell).
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class Lanzador {
public:
    // Starts the program and does not wait for it. False when it could not be started
    // (missing, not executable, or a path that is not absolute).
    static bool Iniciar(const QString &programa, const QStringList &argumentos);

    // Test seam: while a recorder is installed nothing is started; every call is recorded
    // and answered with the next prepared result (true when none is left).
    struct Llamada {
        QString programa;
        QStringList argumentos;
    };
    struct Grabadora {
        std::vector<Llamada> llamadas;
        std::deque<bool> resultados;
    };
    static void Instalar(Grabadora *g);
};

class LanzadorGrabado {
public:
    LanzadorGrabado() { Lanzador::Instalar(&g); }
    ~LanzadorGrabado() { Lanzador::Instalar(nullptr); }
    Lanzador::Grabadora g;
};
