#!/usr/bin/env bash
# Signs the updater program for the configurator's download.
#
#   firmar_actualizador.sh CLAVE_PRIVADA PROGRAMA SALIDA
#
# CLAVE_PRIVADA is an Ed25519 private key in PEM form (make one, and keep it out of every repository and
# data folder, with: openssl genpkey -algorithm ed25519 -out clave_privada.pem). SALIDA is written as the
# program followed by its 64-byte Ed25519 signature; publish it on the maker's site as "actua".
# The script prints the line that trusts this key, for the data folder's "direcciones" file:
#   ClaveActualizador=<public key, base64 of its DER form>
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 CLAVE_PRIVADA PROGRAMA SALIDA" >&2
  exit 2
fi
clave=$1
programa=$2
salida=$3

if [ "$(openssl pkey -in "$clave" -noout -text 2>/dev/null | head -n 1)" != "ED25519 Private-Key:" ]; then
  echo "$clave: not an Ed25519 private key" >&2
  exit 1
fi
[ -f "$programa" ] || { echo "$programa: no such file" >&2; exit 1; }
[ -s "$programa" ] || { echo "$programa: empty file" >&2; exit 1; }

temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
openssl pkeyutl -sign -rawin -inkey "$clave" -in "$programa" -out "$temporal/firma"
if [ "$(stat -c %s "$temporal/firma")" -ne 64 ]; then
  echo "unexpected signature size" >&2
  exit 1
fi
cat "$programa" "$temporal/firma" > "$temporal/firmado"
mv "$temporal/firmado" "$salida"
echo "ClaveActualizador=$(openssl pkey -in "$clave" -pubout -outform DER | base64 -w 0)"
