#!/bin/sh
# Regenerates the maps of the data folder ("mapa", "mapac", "mapam", "puntos3") and the lists "comarcas" and
# "comarcasm". Fetches the outline package @svg-maps/spain into node_modules first (generation time only; the
# program's build and tests never need it). Needs Qt 6 (qt6-base-dev), cmake, ninja, npm and python3.
set -eu
aqui=$(cd "$(dirname "$0")" && pwd)
raiz=$(cd "$aqui/../.." && pwd)
construccion=${CONSTRUCCION:-/tmp/build-mapas}
(cd "$aqui" && npm ci --no-audit --no-fund --silent)
cmake -S "$aqui" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$construccion"
"$construccion/generar_mapas" "$aqui/node_modules/@svg-maps/spain/index.js" "$raiz"
python3 "$aqui/generar_comarcas.py" "$raiz"
