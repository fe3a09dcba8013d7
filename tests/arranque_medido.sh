#!/usr/bin/env bash
# arranque_medido.sh PROGRAMA: the measured start (--salir-tras-pintar) in
# an empty program folder tells its first paint, ends by itself and stores
# what every start stores there, and nothing else: the users file
# "Version.ver", the settings "General .Ges" with their defaults, and the
# access log "Accesos.Acc" with a row for the run; a second start adds its
# own row.
set -u
source "$(dirname "$0")/carpeta_programa.sh"
filas_accesos() { od -An -tu2 -N2 "$carpeta/Accesos.Acc" | tr -d ' '; }
fallos=0
for vez in 1 2; do
    if ! (cd "$carpeta" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$carpeta/xdg" \
          timeout 120 ./labrantis --salir-tras-pintar >"$carpeta/xdg/salida.txt" 2>/dev/null); then
        echo "arranque_medido: the start did not end well"
        exit 1
    fi
    if ! grep -qx pintado "$carpeta/xdg/salida.txt"; then
        echo "arranque_medido: the start did not tell its first paint"
        fallos=1
    fi
    dejados=$(dejados)
    if [ "$dejados" != "./Accesos.Acc|./General .Ges|./Version.ver|./labrantis|" ]; then
        echo "arranque_medido: start $vez left: $dejados"
        fallos=1
    fi
    if [ "$(filas_accesos)" != "$vez" ]; then
        echo "arranque_medido: after start $vez the access log has $(filas_accesos) rows"
        fallos=1
    fi
done
exit $fallos
