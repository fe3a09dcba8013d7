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

# Xvfb chooses a free display itself and writes its number once it takes
# connections, so that several runs side by side never race for one.
Xvfb -displayfd 3 -screen 0 "${medida}x24" -nolisten tcp 3>"$carpeta/pantalla" 2>"$carpeta/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do
    [ -s "$carpeta/pantalla" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || { cat "$carpeta/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[ -s "$carpeta/pantalla" ] || { echo "con_openbox: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$carpeta/pantalla")"

# openbox runs its start-up order once it manages the screen.
openbox --config-file "$(dirname "$0")/fixtures/openbox/rc.xml" --startup "touch $carpeta/listo" \
    >"$carpeta/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    [ -e "$carpeta/listo" ] && break
    kill -0 "${pids[1]}" 2>/dev/null || { cat "$carpeta/openbox.log" >&2; exit 1; }
    sleep 0.05
done
[ -e "$carpeta/listo" ] || { echo "con_openbox: openbox did not start" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
