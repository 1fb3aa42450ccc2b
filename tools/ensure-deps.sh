#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, once. Quiet when all are present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsimdjson-dev libcsv-dev libpcre2-dev libboost-dev libisal-dev
  clang libclang-rt-14-dev clang-format
  libx11-dev
  xvfb xauth imagemagick x11-utils lrzsz python3
  openbox xdotool
  dbus at-spi2-core python3-pyatspi
  libcli11-dev libpugixml-dev
  desktop-file-utils appstream man-db file bash-completion lintian
  libreoffice-calc-nogui gnumeric
  poppler-utils fonts-dejavu-core
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
