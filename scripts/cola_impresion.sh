#!/usr/bin/env bash
# Starts the print system with a PDF printer queue for the printing tests, when it can.
# Prints the two variables the tests read; prints nothing when no queue can be had.
command -v cupsd >/dev/null 2>&1 && command -v lpadmin >/dev/null 2>&1 || exit 0
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || exit 0
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  cupsd >/dev/null 2>&1 || exit 0
  for _ in $(seq 1 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
fi
lpstat -r 2>/dev/null | grep -q "is running" || exit 0
lpstat -p RumboraPDF >/dev/null 2>&1 || lpadmin -p RumboraPDF -v cups-pdf:/ -E -P "$ppd" >/dev/null 2>&1 || exit 0
salida=$(awk '$1 == "Out" { print $2 }' /etc/cups/cups-pdf.conf 2>/dev/null | head -1)
salida=${salida:-\$\{HOME\}/PDF}
salida=${salida//\$\{HOME\}/$HOME}
mkdir -p "$salida"
echo "export RUMBORA_COLA_PDF=RumboraPDF RUMBORA_COLA_PDF_SALIDA=$salida"
