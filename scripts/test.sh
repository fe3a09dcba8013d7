#!/usr/bin/env bash
# Installs what is missing, builds Labrantis and its tests, and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

# scripts/test.sh --sanitize: the tests of the core, the notebook and the
# newer folders (book, invoices, costs, work, filters, compliance, statutory)
# built with the address and undefined-behaviour sanitizers, a float turned
# into an integer it does not fit included, in a tree of their own
# (build-sanitize), instead of the usual run.
if [ "${1:-}" = "--sanitize" ]; then
  carpetas="core notebook book invoices costs work filters compliance statutory"
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
        -DLABRANTIS_SANITIZE=address,undefined,float-cast-overflow -DLABRANTIS_BENCH=OFF >/dev/null
  cmake --build build-sanitize -j "$jobs" --target $(printf 'tests_%s ' $carpetas)
  # Qt and the system libraries keep some memory to the end on purpose.
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
  # The screen ctest gives the tests (tests/CMakeLists.txt), not the
  # offscreen platform's 800×600.
  export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/fixtures/pantallas/1440x900.json"
  for carpeta in $carpetas; do
    build-sanitize/tests/tests_$carpeta --gtest_brief=1
  done
  echo "The tests of $carpetas passed under the sanitizers."
  exit 0
fi

# Line tables only: enough for a failing test's backtrace, far cheaper to
# compile than full debug information.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# The core tests once more with the file reader's window 16 bytes long (bytes
# in memory too), which must change nothing.
LABRANTIS_VENTANA_LECTOR=16 build/tests/tests_core --gtest_brief=1

# The core tests under valgrind's memcheck, each suite in a process of its
# own, as many at a time as there are cores (a few seconds to a minute each):
# a read of memory that nothing wrote (a number read past the characters
# written for it) fails the run, also where what that memory happened to
# hold let the assertions pass. tests/memcheck.supp silences Qt's and the
# system's noise, nothing of ours.
memcheck=$(mktemp -d)
build/tests/tests_core --gtest_list_tests | sed -n 's/^\([^ ].*\)\.$/\1/p' >"$memcheck/suites"
xargs -P "$jobs" -I{} bash -c '
    log="$0/$(printf %s "$1" | tr / _).log"
    valgrind --tool=memcheck --error-exitcode=1 -q --suppressions=tests/memcheck.supp \
        build/tests/tests_core --gtest_filter="$1.*" --gtest_brief=1 >"$log" 2>&1 && exit 0
    echo "The core suite $1 failed under memcheck:"
    cat "$log"
    exit 1' "$memcheck" {} <"$memcheck/suites"
rm -rf "$memcheck"

# The file readers under libFuzzer, briefly, seeded with a small generated
# program folder (scripts/fuzz.sh runs them for longer, and says why the
# readers run without the entropic schedule).
resumen="All tests and the fuzzers passed."
if ! command -v clang++ >/dev/null; then
  resumen="All tests passed; the fuzzers were skipped (clang++ is missing)."
else
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DLABRANTIS_FUZZ=ON -DLABRANTIS_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_lectores fuzz_lectores_ficheros fuzz_catalogos fuzz_rtf \
        semillas_lectores genera_datos
  corpus=$(mktemp -d)
  build-fuzz/tools/genera_datos --pequeno "$corpus/programa" >/dev/null
  build-fuzz/fuzz/semillas_lectores "$corpus/programa" "$corpus/semillas" >/dev/null
  ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/fuzz_lectores -entropic=0 -max_total_time="${FUZZ_SECONDS:-15}" \
      -max_len=65536 -detect_leaks=0 -print_final_stats=0 "$corpus/semillas" 2>&1 | tail -n 3
  # The same readers through real files and the atomic save, a few seconds.
  ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/fuzz_lectores_ficheros -entropic=0 -max_total_time=5 \
      -max_len=65536 -detect_leaks=0 -print_final_stats=0 "$corpus/semillas" 2>&1 | tail -n 3
  rm -rf "$corpus"

  # The authorised-products list and the catalogue files, seeded with small
  # hand-made files (the first byte chooses the reader).
  corpus=$(mktemp -d)
  cp fuzz/semillas_catalogos/* "$corpus"/
  ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/fuzz_catalogos -max_total_time=5 \
      -max_len=65536 -detect_leaks=0 -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"

  # The RTF reader, seeded with what the program writes and what word
  # processors save.
  corpus=$(mktemp -d)
  cp fuzz/semillas_rtf/*.rtf "$corpus"/
  ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/fuzz_rtf -max_total_time=10 \
      -max_len=65536 -detect_leaks=0 -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
fi

echo "$resumen"
