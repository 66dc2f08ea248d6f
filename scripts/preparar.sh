#!/usr/bin/env bash
# Installs what the project needs on a fresh Debian 12 machine (only what is missing).
set -euo pipefail
paquetes=(g++ clang libclang-rt-14-dev cmake ninja-build pkg-config qt6-base-dev libgl-dev libssl-dev libminizip-dev zlib1g-dev
  libgtest-dev googletest libbenchmark-dev fonts-liberation2 fonts-dejavu-core fonts-comic-neue
  qt6-translations-l10n xdg-utils desktop-file-utils unzip xvfb xauth imagemagick poppler-utils python3 openssl cups-daemon cups-client)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Installing: ${faltan[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
