#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the main job need; skips what is there.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6svg6
  libgl-dev
  libcups2-dev
  libzip-dev libpugixml-dev libfreexl-dev libgsf-1-dev zlib1g-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  poppler-utils zbar-tools zint
  python3-openpyxl
  libreoffice-calc-nogui
  fonts-dejavu-core
  fonts-liberation2
  fonts-urw-base35  # fonts without TrueType outlines, which the PDF tests print with
  locales
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Some tests read numbers under a German locale; it and a British one must exist.
need_locales=()
for l in en_GB.UTF-8 de_DE.UTF-8; do
  locale -a 2>/dev/null | grep -qi "^${l%%.*}\.utf-\?8$" || need_locales+=("$l")
done
if [ ${#need_locales[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  for l in "${need_locales[@]}"; do
    $SUDO sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
  done
  $SUDO locale-gen
fi
