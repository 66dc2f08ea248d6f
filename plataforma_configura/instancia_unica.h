#pragma once
// One running instance of a program per user: a lock file in the user's runtime folder.
#include <QString>

#include <memory>

class QLockFile;

class InstanciaUnica {
public:
    // Tries to take the lock "nombre.lock". A lock left by a program that no longer runs is taken over.
    explicit InstanciaUnica(const QString &nombre);
    ~InstanciaUnica();
    // False when another running instance holds the lock.
    bool Conseguida() const { return conseguida_; }
    QString Ruta() const { return ruta_; }

private:
    std::unique_ptr<QLockFile> bloqueo_;
    QString ruta_;
    bool conseguida_ = false;
};
