#!/bin/sh
# Contact sheet of every generated picture, enlarged, for looking at them.
# Usage: herramientas/iconos/hoja.sh [output.png]   (needs ImageMagick's montage)
set -e
raiz=$(cd "$(dirname "$0")/../.." && pwd)
salida=${1:-/tmp/hoja_iconos.png}
p="$raiz/ventanas/principal/imagenes"
g="$raiz/ventanas/grados/imagenes"
m="$raiz/ventanas/comun/imagenes"
c="$raiz/ventanas/cuestionarios/imagenes"
i="$raiz/plataforma/imagenes/rumbora.png"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
montage -background '#FFEFCE' -filter point -resize 300% -geometry +6+6 -tile 13x \
    "$m"/anda?.png "$p"/puerta?.png "$tmp/figuras.png"
montage -background '#FFEFCE' -filter point -resize 400% -label '%t' -pointsize 13 -geometry +4+4 -tile 11x \
    "$m"/icono??.png "$tmp/iconos.png"
montage -background '#FFEFCE' -filter point -resize 300% -label '%t' -pointsize 13 -geometry +6+6 -tile 13x \
    "$g"/rama?.png "$m"/lista?.png "$c"/continuar.png "$c"/profe_atras.png "$c"/profe_adelante.png "$tmp/grados.png"
montage -background '#FFEFCE' -filter point -resize 300% -label '%t' -pointsize 13 -geometry +6+6 -tile 10x \
    $(ls "$c"/lomce_*.png | grep -v muro) "$tmp/lomce.png"
convert "$i" -resize 48x48 "$tmp/icono48.png"
montage -background '#FFEFCE' -geometry +8+8 -tile 4x "$p"/bienvenida.png "$p"/bocadillo.png "$i" "$tmp/icono48.png" "$tmp/grandes.png"
convert "$tmp/grandes.png" "$tmp/figuras.png" "$tmp/iconos.png" "$tmp/grados.png" "$tmp/lomce.png" "$c/lomce_muro.png" \
    -background '#FFEFCE' -gravity west -append "$salida"
echo "$salida"
