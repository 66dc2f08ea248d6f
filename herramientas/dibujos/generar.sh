#!/bin/sh
# Regenerates the pictures of the data folder. Needs Qt 6 (qt6-base-dev), cmake and ninja.
# With a folder as argument it also writes PNG copies and two window mock-ups there, to look at them.
set -eu
aqui=$(cd "$(dirname "$0")" && pwd)
raiz=$(cd "$aqui/../.." && pwd)
construccion=${CONSTRUCCION:-/tmp/build-dibujos}
cmake -S "$aqui" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$construccion"
"$construccion/generar_dibujos" "$raiz" "$@"
