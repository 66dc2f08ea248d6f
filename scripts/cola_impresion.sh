#!/usr/bin/env bash
# A print server of the tests' own for the printing tests: a cupsd with its configuration, spool,
# logs and socket in BUILD/cups (BUILD is the first argument, "build" by default), reached through
# CUPS_SERVER, with one queue "RumboraPDF" that writes each job, as it comes, into BUILD/cups/salida.
# The machine's own print system (its queues, /etc/cups, /etc/printcap, its scheduler) is neither
# read nor changed. Prints the variables the tests read; prints nothing when no server can be had.
#   eval "$(bash scripts/cola_impresion.sh [BUILD])"   starts it (or finds it running)
#   bash scripts/cola_impresion.sh --parar [BUILD]      stops it
set -u
parar=0
if [ "${1:-}" = "--parar" ]; then parar=1; shift; fi
construccion=$(cd "${1:-build}" 2>/dev/null && pwd) || exit 0
dir="$construccion/cups"
socket="$dir/cups.sock"
pidfile="$dir/estado/cupsd.pid"

if [ "$parar" = 1 ]; then
  [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
  exit 0
fi

command -v cupsd >/dev/null 2>&1 && command -v lpadmin >/dev/null 2>&1 || exit 0
en_marcha() { CUPS_SERVER="$socket" lpstat -r 2>/dev/null | grep -q "is running"; }

if ! en_marcha; then
  rm -rf "$dir"
  mkdir -p "$dir"/{estado,cache,spool/tmp,registros,salida,ppd,ssl} || exit 0
  # The backend that writes a job into salida/; it runs as root (mode 0700) so that the folder needs
  # no other owner. The filters and the other backends are the system's, reached by links.
  mkdir -p "$dir/bin/backend"
  for d in /usr/lib/cups/*; do
    [ "$(basename "$d")" = backend ] || ln -s "$d" "$dir/bin/"
  done
  cat > "$dir/bin/backend/carpeta" <<'FIN'
#!/bin/sh
# carpeta:/FOLDER - each job into FOLDER/trabajo-<job id>.pdf, whole, under a temporary name first.
[ $# -eq 0 ] && { echo 'direct carpeta "Unknown" "Folder"'; exit 0; }
destino=${DEVICE_URI#carpeta:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$destino/.trabajo-$1" || exit 1
chmod 0644 "$destino/.trabajo-$1" && mv "$destino/.trabajo-$1" "$destino/trabajo-$1.pdf"
FIN
  chmod 0700 "$dir/bin/backend/carpeta"
  chmod -R go-w "$dir"
  cat > "$dir/cups-files.conf" <<FIN
SystemGroup root
ServerRoot $dir
ServerBin $dir/bin
StateDir $dir/estado
CacheDir $dir/cache
RequestRoot $dir/spool
TempDir $dir/spool/tmp
AccessLog $dir/registros/access_log
ErrorLog $dir/registros/error_log
PageLog $dir/registros/page_log
Printcap $dir/printcap
FileDevice No
FIN
  cat > "$dir/cupsd.conf" <<FIN
Listen $socket
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
FIN
  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >/dev/null 2>&1 &
  echo $! > "$pidfile"
  for _ in $(seq 1 300); do en_marcha && break; sleep 0.1; done
  en_marcha || exit 0
  CUPS_SERVER="$socket" lpadmin -p RumboraPDF -v "carpeta:$dir/salida" -E >/dev/null 2>&1 || exit 0
fi
echo "export CUPS_SERVER=$socket RUMBORA_COLA_PDF=RumboraPDF RUMBORA_COLA_PDF_SALIDA=$dir/salida"
