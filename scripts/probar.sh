#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/preparar.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
# A print server of the tests' own, in build/cups, with a PDF queue for the printing tests (they
# are skipped when it cannot start); it is stopped when this script ends, however it ends.
eval "$(bash scripts/cola_impresion.sh build)"
trap 'bash scripts/cola_impresion.sh --parar build' EXIT
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")

# The same suite again, built with clang in build-san/ with AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer, together with the fuzz targets of fuzz/, each replaying its corpus as
# a test. Any report ends the program that meets it, so its test fails.
CC=clang CXX=clang++ cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRUMBORA_SANITIZADORES=ON -DRUMBORA_BENCH=OFF
cmake --build build-san -j "$(nproc)"
# intercept_tls_get_addr=0: the leak checker of clang 14 misreads glibc 2.36's dynamic TLS blocks
# (of libraries that Qt loads at run time) and crashes while scanning them at exit; without the
# interception those blocks are not scanned, and every other leak is still reported.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$PWD/scripts/ub.supp"
export LSAN_OPTIONS="suppressions=$PWD/scripts/fugas.supp"
(cd build-san && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
