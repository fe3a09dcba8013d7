#!/usr/bin/env bash
# bibliotecas_arranque.sh PROGRAMA BIBLIOTECA... [--solo-enlace BIBLIOTECA...]:
# the program's start loads none of the given libraries (each loaded by the
# first command that needs it): none is among the libraries the program
# names for the loader, and a whole start in an empty folder (to the end of
# its loading, as --salir-tras-pintar runs it) loads none of them by another
# way, such as a module opened by something the start asks for. Those after
# --solo-enlace are only kept out of the program's links: the start may use
# them (the news of an update server the build names).
set -u
programa=$1
shift
al_arrancar=()
solo_enlace=()
lista=al_arrancar
for biblioteca in "$@"; do
    if [ "$biblioteca" = --solo-enlace ]; then
        lista=solo_enlace
    elif [ $lista = al_arrancar ]; then
        al_arrancar+=("$biblioteca")
    else
        solo_enlace+=("$biblioteca")
    fi
done
necesarias=$(objdump -p "$programa" | awk '$1 == "NEEDED" { print $2 }')
if [ -z "$necesarias" ]; then
    echo "bibliotecas_arranque: no libraries read from $programa"
    exit 1
fi
fallos=0
for biblioteca in "${al_arrancar[@]}" "${solo_enlace[@]}"; do
    if grep -qxF "$biblioteca" <<<"$necesarias"; then
        echo "bibliotecas_arranque: $programa loads $biblioteca at start"
        fallos=1
    fi
done

# The program writes its users file and access log beside itself: it runs
# as a copy in a folder of its own.
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
cp "$programa" "$carpeta/labrantis"
mkdir -m 700 "$carpeta/xdg"
if ! (cd "$carpeta" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$carpeta/xdg" LD_DEBUG=files \
      timeout 120 ./labrantis --salir-tras-pintar >salida.txt 2>cargadas.txt); then
    echo "bibliotecas_arranque: the start of $programa did not end well"
    cat "$carpeta/salida.txt"
    exit 1
fi
if ! grep -q "file=.*libQt6Widgets" "$carpeta/cargadas.txt"; then
    echo "bibliotecas_arranque: the loader told nothing of the start of $programa"
    exit 1
fi
for biblioteca in "${al_arrancar[@]}"; do
    if grep -qE "file=([^ ]*/)?${biblioteca//./\\.} \[" "$carpeta/cargadas.txt"; then
        echo "bibliotecas_arranque: the start of $programa loads $biblioteca:"
        grep -E "file=([^ ]*/)?${biblioteca//./\\.} \[" "$carpeta/cargadas.txt" | head -3
        fallos=1
    fi
done
exit $fallos
