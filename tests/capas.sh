#!/usr/bin/env bash
# The layers of src/ and the faces of its folders. Fails, naming each line,
# on an include a folder may not make:
#   base      only itself (QtCore)
#   core      base
#   platform  base (never the data model)
#   ventanas  base, core, platform (the kit never reaches into a window)
#   printing  the layers under it and the faces of printing and reports
#   reports   the same, and a subsystem's face for what its window shows
#             (never the shell)
#   any other folder    the layers under it, the printing and report
#                       frames, and other folders' faces (masters/masters.h),
#                       never their inner headers
#   app       anything: it is the start procedure
set -u
src="${1:-$(dirname "$0")/../src}"
capas='^(base|core|platform|ventanas)$'

permitido() {
    local carpeta=$1 inc=$2
    local destino=${inc%%/*}
    [[ $destino == "$carpeta" ]] && return 0
    case $carpeta in
    app) return 0 ;;
    base) return 1 ;;
    core) [[ $destino == base ]] ;;
    platform) [[ $destino == base ]] ;;
    ventanas) [[ $destino =~ ^(base|core|platform)$ ]] ;;
    printing)
        [[ $destino =~ $capas ]] && return 0
        [[ $destino =~ ^(printing|reports)$ && $inc == "$destino/$destino.h" ]] ;;
    reports)
        [[ $destino =~ $capas ]] && return 0
        [[ $destino != shell && $inc == "$destino/$destino.h" ]] ;;
    *)
        [[ $destino =~ $capas || $destino =~ ^(printing|reports)$ ]] && return 0
        [[ $inc == "$destino/$destino.h" ]] ;;
    esac
}

fallos=0
while IFS= read -r linea; do
    fichero=${linea%%:*}
    resto=${linea#*:}
    relativo=${fichero#"$src"/}
    carpeta=${relativo%%/*}
    [[ $resto =~ \"([^\"]+)\" ]] || continue
    inc=${BASH_REMATCH[1]}
    [[ $inc == */* ]] || continue
    if ! permitido "$carpeta" "$inc"; then
        echo "capas: $relativo:${resto%%:*}: $carpeta may not include \"$inc\""
        fallos=$((fallos + 1))
    fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src")

if ((fallos > 0)); then
    echo "capas: $fallos forbidden include(s)"
    exit 1
fi
echo "capas: every include keeps to its layer"
