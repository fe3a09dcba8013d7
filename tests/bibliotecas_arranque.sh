#!/usr/bin/env bash
# bibliotecas_arranque.sh PROGRAMA BIBLIOTECA...: the program's start loads
# none of the given libraries (each loaded by the first command that needs
# it): none is among the libraries the program names for the loader.
set -u
programa=$1
shift
necesarias=$(objdump -p "$programa" | awk '$1 == "NEEDED" { print $2 }')
if [ -z "$necesarias" ]; then
    echo "bibliotecas_arranque: no libraries read from $programa"
    exit 1
fi
fallos=0
for biblioteca in "$@"; do
    if grep -qxF "$biblioteca" <<<"$necesarias"; then
        echo "bibliotecas_arranque: $programa loads $biblioteca at start"
        fallos=1
    fi
done
exit $fallos
