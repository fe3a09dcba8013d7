#!/usr/bin/env bash
# The layers of src/ and the faces of its folders. Fails, naming each line,
# on an include a folder may not make:
#   base      only itself (QtCore)
#   core      base
#   platform  base (never the data model)
#   ventanas  base, core, platform (the kit never reaches into a window)
#   printing  the layers under it: it holds the shared print frames
#   reports   the layers under it, the print frames, and a subsystem's face
#             for what its window shows (never the shell)
#   any other folder    the layers under it, the print frames and the report
#                       frames named below, and other folders' faces
#                       (masters/masters.h), never their inner headers: a
#                       subsystem's own printouts live in its own folder
#   app       anything: it is the start procedure
# and on two forms that hide a crossing from that check:
#   #include <platform/...>   a folder of ours is included with quotes
#   w->findChild<...>(name)   outside ventanas/, no window looks up the
#                             controls of another window by name: the kit
#                             does it (Ventanas::BuscaControl, RellenaLista),
#                             and a window finds its own with findChild(...)
set -u
src="${1:-$(dirname "$0")/../src}"
capas='^(base|core|platform|ventanas)$'
# The frames a printout of any folder stands on: the print dialog, the
# per-record report frame, the print keys, the helpers, the printed cells,
# the list frame and the page frame of the entry listings;
# the text-report window's face, the field table and the report grammar.
marcos='^(printing/(frm_prt_dlg|informe_registros|claves_impresion|ayudas_impresion|celdas_impresas|listas_explotacion|paginas_listado)|reports/(reports|informe_registro|informes_texto))\.h$'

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
    printing) [[ $destino =~ $capas ]] ;;
    reports)
        [[ $destino =~ $capas || $inc =~ $marcos ]] && return 0
        [[ $destino != shell && $inc == "$destino/$destino.h" ]] ;;
    *)
        [[ $destino =~ $capas || $inc =~ $marcos ]] && return 0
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

# A folder of ours, or one still to come.
carpeta_nuestra() {
    [[ -d $src/$1 || $1 =~ ^(compliance|statutory|book|filters|invoices|costs|work)$ ]]
}

while IFS= read -r linea; do
    fichero=${linea%%:*}
    resto=${linea#*:}
    relativo=${fichero#"$src"/}
    [[ $resto =~ [\<]([^\>/]+)/ ]] || continue
    if carpeta_nuestra "${BASH_REMATCH[1]}"; then
        echo "capas: $relativo:${resto%%:*}: include \"${BASH_REMATCH[1]}/...\" with quotes, not <...>"
        fallos=$((fallos + 1))
    fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' "$src")

while IFS= read -r linea; do
    fichero=${linea%%:*}
    resto=${linea#*:}
    relativo=${fichero#"$src"/}
    [[ $relativo == ventanas/* ]] && continue
    [[ $resto =~ (^|[^[:alnum:]_])this[[:space:]]*(->|\.)[[:space:]]*findChild ]] && continue
    echo "capas: $relativo:${resto%%:*}: findChild on another window; ask the kit (Ventanas::BuscaControl)"
    fallos=$((fallos + 1))
done < <(grep -rnE --include='*.h' --include='*.cpp' \
    '(->|\.)[[:space:]]*(template[[:space:]]+)?findChild[[:space:]]*<[^>]*>[[:space:]]*\([[:space:]]*[^)[:space:]]' "$src")

if ((fallos > 0)); then
    echo "capas: $fallos forbidden include(s) or lookup(s)"
    exit 1
fi
echo "capas: every include keeps to its layer"
