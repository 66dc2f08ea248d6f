#pragma once
// Shared by the door targets: the browser started on a copy of the shipped data folder in which
// one file is replaced by the input, then a walk through the windows behind some doors.
#include <QString>

#include <cstddef>
#include <cstdint>

// The input's first byte picks the file (its position in `ficheros`, modulo their number); the rest
// is the file's content. When the start goes on (the user answered "no" to the exit question),
// `recorrer` walks the windows; the windows and the shared tables are then freed and the file put
// back as shipped.
int ProbarPuertas(const char *const *ficheros, std::size_t num, const std::uint8_t *datos, std::size_t tam,
                  void (*recorrer)(void (*)(const char *)));

// One start and end of the browser on the shipped copy, from LLVMFuzzerInitialize: what the libraries
// set up once for good (Qt's font database, fontconfig) is in place before the first input, which is
// then timed and checked like the others.
void CalentarPuertas();
// The browser started once on the shipped copy and left running, for targets that replace one
// table's file at a time; false when that start failed.
bool IniciarUnaVez();
// The path of a file of that copy (relative to the data folder).
QString RutaCopia(const char *fichero);
