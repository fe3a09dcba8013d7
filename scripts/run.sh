#!/usr/bin/env bash
# Installs what is missing, builds Labrantis, installs it into the program
# folder ($LABRANTIS_HOME, else $HOME/Labrantis) and starts it there.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

carpeta="${LABRANTIS_HOME:-$HOME/Labrantis}"
# Qt wants a private runtime folder; a session without one gets ours, so no
# warning is printed.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/labrantis-runtime-$(id -u)"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
fi
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DLABRANTIS_TESTS=OFF -DLABRANTIS_BENCH=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target labrantis

mkdir -p "$carpeta"
install -m 755 build-release/src/labrantis "$carpeta/labrantis"
# The network's, the charts' and the printers' modules, loaded by their
# first use.
install -m 644 build-release/src/liblabrantis_red.so "$carpeta/liblabrantis_red.so"
install -m 644 build-release/src/liblabrantis_graficos.so "$carpeta/liblabrantis_graficos.so"
install -m 644 build-release/src/liblabrantis_impresion.so "$carpeta/liblabrantis_impresion.so"
if [ -d data ]; then
  # Shipped files are copied only where the user has none yet.
  cp -rn data/. "$carpeta"/
fi
exec "$carpeta/labrantis" "$@"
