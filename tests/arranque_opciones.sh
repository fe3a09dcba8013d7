#!/usr/bin/env bash
# arranque_opciones.sh PROGRAMA: "--help" and "-h" list the program's
# options on the standard output, the measuring switch among them with what
# it stores, and end at once with success, as Qt programs do: no window, no
# message on the error output, and nothing written in the program folder.
set -u
source "$(dirname "$0")/carpeta_programa.sh"
fallos=0
for opcion in --help -h; do
    # Started instead, the program would wait for its user until the limit.
    (cd "$carpeta" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$carpeta/xdg" \
        timeout 30 ./labrantis "$opcion" >"$carpeta/xdg/salida.txt" 2>"$carpeta/xdg/errores.txt")
    estado=$?
    if [ "$estado" != 0 ]; then
        echo "arranque_opciones: $opcion ended with status $estado"
        fallos=1
    fi
    for linea in "Uso: labrantis [opciones]" "-h, --help" "--salir-tras-pintar" \
                 "Version.ver" "Accesos.Acc" "General .Ges"; do
        if ! grep -qF -- "$linea" "$carpeta/xdg/salida.txt"; then
            echo "arranque_opciones: $opcion does not print «$linea»"
            fallos=1
        fi
    done
    if [ -s "$carpeta/xdg/errores.txt" ]; then
        echo "arranque_opciones: $opcion wrote on the error output:"
        cat "$carpeta/xdg/errores.txt"
        fallos=1
    fi
    dejados=$(dejados)
    if [ "$dejados" != "./labrantis|" ]; then
        echo "arranque_opciones: $opcion left: $dejados"
        fallos=1
    fi
done
exit $fallos
