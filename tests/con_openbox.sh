#!/usr/bin/env bash
# con_openbox.sh ANCHOxALTO ORDEN...: runs ORDEN on a virtual X screen of
# that size (Xvfb) managed by a real window manager (openbox, with the
# configuration beside the tests' fixtures), through Qt's X11 platform. The
# order starts once openbox manages windows; its exit status is the script's.
set -euo pipefail
medida=$1
shift
for orden in Xvfb openbox; do
    command -v "$orden" >/dev/null || { echo "con_openbox: $orden is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done
carpeta=$(mktemp -d)
pids=()
termina() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$carpeta"
}
trap termina EXIT

# espera FICHERO PID NOMBRE: waits up to ten seconds for FICHERO to be
# written by the process PID has started (NOMBRE), which must stay alive.
espera() {
    for _ in $(seq 200); do
        [ -s "$1" ] && return 0
        kill -0 "$2" 2>/dev/null || { cat "$carpeta/$3.log" >&2; exit 1; }
        sleep 0.05
    done
    echo "con_openbox: $3 did not start" >&2
    exit 1
}

# Xvfb chooses a free display itself and writes its number once it takes
# connections, so that several runs side by side never race for one.
Xvfb -displayfd 3 -screen 0 "${medida}x24" -nolisten tcp 3>"$carpeta/pantalla" 2>"$carpeta/Xvfb.log" &
pids+=($!)
espera "$carpeta/pantalla" "${pids[0]}" Xvfb
export DISPLAY=":$(head -n1 "$carpeta/pantalla")"

# openbox runs its start-up order once it manages the screen.
openbox --config-file "$(dirname "$0")/fixtures/openbox/rc.xml" --startup "sh -c 'echo 1 > $carpeta/listo'" \
    >"$carpeta/openbox.log" 2>&1 &
pids+=($!)
espera "$carpeta/listo" "${pids[1]}" openbox

QT_QPA_PLATFORM=xcb "$@"
