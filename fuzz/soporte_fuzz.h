#pragma once
// Shared by the fuzz targets: a scratch folder of the process, the input written as a file there (the
// readers take paths), and messages recorded instead of shown.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Once per process: a Qt application object on the offscreen platform, a message recorder, the scratch
// folder. Returns the scratch folder (ending in "/").
const QString &PrepararFuzz();
// Frees the application object (once; also run by an exit handler). A target whose windows fill Qt's
// font caches frees its windows and then the application from an exit handler of its own, registered
// after those caches exist: Qt's caches are destroyed before handlers registered earlier run.
void LiberarAplicacionFuzz();
// Writes the input to `nombre` in the scratch folder and gives its path.
QString EscribirEntrada(const QString &nombre, const std::uint8_t *datos, std::size_t tam);
// Forgets the recorded messages (they would grow for good over millions of inputs).
void OlvidarAvisos();
