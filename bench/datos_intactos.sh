#!/usr/bin/env bash
# A benchmark run on a data folder (--datos) leaves the folder as it was,
# every file byte for byte and none added or removed: the benchmarks work on
# a copy of it. Run on a small generated folder, the benchmarks that write:
# every data file of the model (bench_limites), measures made in another
# process (bench_ficheros), printouts into PDF files (bench_cuaderno,
# bench_ordenes) and the program's start, which writes its users file and
# access log (bench_arranque).
# Usage: datos_intactos.sh FOLDER_OF_THE_BENCHMARKS GENERATOR
set -euo pipefail
bancos="$1"
genera="$2"
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
datos="$trabajo/datos"
"$genera" --pequeno "$datos" >/dev/null

huella() { (cd "$datos" && find . -print0 | LC_ALL=C sort -z | xargs -0 stat -c '%n %s %a' && \
            find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum); }
antes=$(huella)

corre() {
  if ! "$@" --datos "$datos" >"$trabajo/salida.txt" 2>&1; then
    echo "falló: $*"; cat "$trabajo/salida.txt"; exit 1
  fi
}
corre "$bancos/bench_limites" --benchmark_filter='^GrabaFichero/'
corre "$bancos/bench_ficheros" --benchmark_filter='^(MemoriaCampaña|PrimeraCarga)'
corre "$bancos/bench_cuaderno" --benchmark_filter='^CuadernoCampoImpreso'
corre "$bancos/bench_ordenes" --benchmark_filter='^ImprimeListaOrdenesBench'
corre "$bancos/bench_arranque" --veces 1

despues=$(huella)
if [ "$antes" != "$despues" ]; then
  echo "La carpeta de datos cambió:"
  diff <(echo "$antes") <(echo "$despues") || true
  exit 1
fi
echo "La carpeta de datos quedó como estaba."
