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
  cmake --build build-fuzz -j "$jobs" --target fuzz_lectores fuzz_rtf
  corpus=$(mktemp -d)
  cp -r tests/fixtures/. "$corpus"/ 2>/dev/null || true
  ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/fuzz_lectores -max_total_time="${FUZZ_SECONDS:-20}" \
      -max_len=65536 -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"

  # The RTF reader, seeded with what the program writes and what word
  # processors save.
  corpus=$(mktemp -d)
  cat > "$corpus/informe.rtf" <<'RTF'
{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fmodern Courier New;}{\f1\fswiss Arial;}}
{\colortbl;\red0\green0\blue0;\red255\green0\blue0;}
\pard\qc\f0\fs24\b A\'f1o \{1\}\fs20\i  y\\ \f1\b0\ul\cf2 \'80\u8594?\par
\pard\ql\tab ok\line fin}
RTF
  cat > "$corpus/procesador.rtf" <<'RTF'
{\rtf1\ansi\uc1\deff3{\fonttbl{\f3\fswiss{\*\panose 020b0604}Arial{\*\falt Helvetica};}}
{\*\generator x}{\stylesheet{\s0 Normal;}}{\info{\title t}}\pard\plain {\uc2\u8364\'80\'80 x}
{\field{\*\fldinst HYPERLINK}{\fldrslt y}}{\pict\bin3 {}\}\~\-\_\emdash\cell\row}
RTF
  ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/fuzz_rtf -max_total_time="${FUZZ_SECONDS:-15}" \
      -max_len=65536 -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
fi
