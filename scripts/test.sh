#!/usr/bin/env bash
# Installs what is missing, builds Labrantis and its tests, and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The file readers under libFuzzer, briefly, seeded with the test fixtures.
if command -v clang++ >/dev/null; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DLABRANTIS_FUZZ=ON -DLABRANTIS_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_lectores
  corpus=$(mktemp -d)
  cp -r tests/fixtures/. "$corpus"/ 2>/dev/null || true
  ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/fuzz_lectores -max_total_time="${FUZZ_SECONDS:-20}" \
      -max_len=65536 -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
fi
