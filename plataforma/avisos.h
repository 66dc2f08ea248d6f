#pragma once
// Information boxes and yes/no questions of both programs.
// Everything the programs tell the user in a box goes through here, so that tests can
// record the messages and answer the questions instead of showing them.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class Avisos {
public:
    // A plain modal information box with the application's title. "\r" breaks lines.
    static void Mensaje(const QString &texto);
    // A yes/no question; true for yes.
    static bool Pregunta(const QString &texto);
    // The system beep.
    static void Pitido();
    // The title of the boxes (the application's title); the application's name while none is set. Kept
    // apart from Qt's display name, which Qt would append to every window's caption.
    static void PonerTitulo(const QString &titulo);
    static QString Titulo();

    // Test seam: while a recorder is installed, no box is shown; messages are recorded
    // and questions take the next prepared answer (false when none is left).
    struct Grabadora {
        QStringList mensajes;
        QStringList preguntas;
        std::deque<bool> respuestas;
        int pitidos = 0;
        std::function<void()> alMostrar; // called as each message is recorded (what shows under it)
    };
    static void Instalar(Grabadora *g);
    static Grabadora *Actual();
};

// Installs a recorder for the life of a scope.
class AvisosGrabados {
public:
    AvisosGrabados() { Avisos::Instalar(&g); }
    ~AvisosGrabados() { Avisos::Instalar(nullptr); }
    Avisos::Grabadora g;
    const QStringList &mensajes() const { return g.mensajes; }
};
