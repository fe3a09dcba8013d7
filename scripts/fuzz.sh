#!/usr/bin/env bash
# Long fuzzing runs outside CI: scripts/fuzz.sh MINUTES fuzzes the file
# readers in memory, the same readers through real files, the readers of the
# authorised-products list and the catalogues, and the RTF reader, one after
# another, on every core (FUZZ_JOBS to change it). The corpus is
# kept in build-fuzz/corpus/ between runs; inputs that crash are saved in
# build-fuzz/hallazgos/ and listed at the end, each with the command that
# reproduces it.
set -euo pipefail
cd "$(dirname "$0")/.."

minutos=${1:-}
if ! [[ "$minutos" =~ ^[0-9]+$ ]] || [ "$minutos" -lt 1 ]; then
  echo "Uso: scripts/fuzz.sh MINUTOS" >&2
  exit 2
fi
bash scripts/deps.sh
jobs=${FUZZ_JOBS:-$(nproc)}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DLABRANTIS_FUZZ=ON -DLABRANTIS_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_lectores fuzz_lectores_ficheros fuzz_catalogos fuzz_rtf \
      semillas_lectores genera_datos

corpus=build-fuzz/corpus
hallazgos=build-fuzz/hallazgos
mkdir -p "$corpus/lectores" "$corpus/catalogos" "$corpus/rtf" "$hallazgos"
# Seeds are added at every run; what the fuzzer found stays with them.
datos=$(mktemp -d)
trap 'rm -rf "$datos"' EXIT
build-fuzz/tools/genera_datos --pequeno "$datos/programa" >/dev/null
build-fuzz/fuzz/semillas_lectores "$datos/programa" "$corpus/lectores" >/dev/null
cp fuzz/semillas_catalogos/* "$corpus/catalogos"/
cp fuzz/semillas_rtf/*.rtf "$corpus/rtf"/
# Seeds of a few hundred bytes alone left the catalogue and RTF inputs below
# 9 KB after ten minutes: larger ones too, the catalogues the generator
# writes, each behind the byte that chooses its reader, a products list of
# some hundred lines, and the program's help document.
for par in 1:Cultivos 2:Plagas 3:Notas 4:Formulados 4:FormuladosP; do
  { printf "\x0${par%%:*}"; head -c 65535 "$datos/programa/${par#*:}.Plg"; } > "$corpus/catalogos/generado-${par#*:}"
done
{
  printf '\x00'
  cat data/Productos.csv
  for n in $(seq 1 300); do
    printf '"%d","Producto %d","SC","Empresa %d, S.A.","%02d/%02d/20%02d"\r\n' \
      "$n" "$n" $((n % 17)) $((n % 28 + 1)) $((n % 12 + 1)) $((n % 25))
  done
} > "$corpus/catalogos/generado-Productos"
cp "data/Ayuda Labrantis.rtf" "$corpus/rtf/ayuda.rtf"

# Share of the time: most to the fast in-memory readers.
segundos=$((minutos * 60))
declare -A tiempo=(
  [fuzz_lectores]=$((segundos * 5 / 10))
  [fuzz_rtf]=$((segundos * 2 / 10))
  [fuzz_catalogos]=$((segundos * 1 / 10))
  [fuzz_lectores_ficheros]=$((segundos - segundos * 8 / 10))
)
declare -A semillas=([fuzz_lectores]=lectores [fuzz_rtf]=rtf [fuzz_catalogos]=catalogos
                     [fuzz_lectores_ficheros]=lectores)

# Leaks are not looked for (Qt keeps some memory to the end on purpose):
# -detect_leaks=0 also spares libFuzzer running again every input that ended
# with more allocations than frees, as each reader input does, since the
# model read into lives on to the next.
# Each reader input touches tens of thousands of coverage features; the
# entropic schedule's bookkeeping over them cost the readers most of their
# speed, so they run without it.
# The catalogue and RTF readers take their inputs at any length from the
# start (-len_control=0): libFuzzer's slow growth of the length kept their
# inputs at a few kilobytes for the whole run.
declare -A opciones=([fuzz_lectores]=-entropic=0 [fuzz_rtf]=-len_control=0 [fuzz_catalogos]=-len_control=0
                     [fuzz_lectores_ficheros]=-entropic=0)

for objetivo in fuzz_lectores fuzz_rtf fuzz_catalogos fuzz_lectores_ficheros; do
  echo "== $objetivo: ${tiempo[$objetivo]} s en $jobs procesos"
  ASAN_OPTIONS=detect_leaks=0 "build-fuzz/fuzz/$objetivo" ${opciones[$objetivo]} -detect_leaks=0 -fork="$jobs" -ignore_crashes=1 \
      -ignore_timeouts=1 -ignore_ooms=1 -max_total_time="${tiempo[$objetivo]}" -max_len=65536 \
      -artifact_prefix="$hallazgos/$objetivo-" "$corpus/${semillas[$objetivo]}" 2>&1 \
      | grep -E '^#[0-9]+.*DONE|^#[0-9]+: cov|INFO: fuzzed|==ERROR|SUMMARY' | tail -n 3 || true
done

echo "== Hallazgos"
encontrados=0
for f in "$hallazgos"/*; do
  [ -e "$f" ] || continue
  encontrados=1
  objetivo=$(basename "$f" | sed -E 's/^(fuzz_[a-z_]+)-.*/\1/')
  echo "ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/$objetivo $f"
done
[ "$encontrados" = 1 ] || echo "ninguno"
