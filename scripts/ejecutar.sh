#!/usr/bin/env bash
# Sets up the machine, builds the browser and starts it on the shipped data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/preparar.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target RumboraWindows18_19 carpeta_datos
exec ./build/RumboraWindows18_19 "$@"
