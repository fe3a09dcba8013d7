#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Labrantis need.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev
  libzip-dev libxlsxwriter-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  cmake ninja-build g++ pkg-config ccache clang
  fonts-liberation2 fonts-liberation poppler-utils xvfb xauth openbox libxcb1-dev valgrind
  qt6-translations-l10n breeze-icon-theme libqt6svg6 qt6-svg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
