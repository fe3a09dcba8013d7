#!/usr/bin/env bash
# capas.sh on small planted trees: a clean tree passes, and each forbidden
# form fails naming its file and line, alone in a tree that is otherwise
# clean.
set -u
capas="$(dirname "$0")/capas.sh"
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
fallos=0

# A tree with the given file (path relative to src, then its text) added to
# the clean one.
planta() {
    local arbol=$1
    rm -rf "$arbol"
    mkdir -p "$arbol"/{base,core,platform,ventanas,shell,masters,app}
    printf '#include <QString>\n' >"$arbol/base/textos.h"
    printf '#include "base/textos.h"\n#include <vector>\n' >"$arbol/core/modelo.h"
    printf '#include "base/textos.h"\n#include <QtWidgets/QWidget>\n' >"$arbol/platform/rejilla.h"
    cat >"$arbol/ventanas/ventanas.cpp" <<'EOF'
#include "platform/rejilla.h"
QWidget* Control(QWidget* w) { return w->findChild<QWidget*>(QStringLiteral("boton")); }
EOF
    cat >"$arbol/shell/principal.cpp" <<'EOF'
#include "masters/masters.h"
#include "ventanas/ventanas.h"
void Conecta()
{
    if (QAction* a = findChild<QAction*>(QStringLiteral("MenuSalir")))
        a->trigger();
    auto* b = this->findChild<QWidget*>(QStringLiteral("boton"));
    for (QWidget* w : zona->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
}
EOF
    printf '#include "ventanas/ventanas.h"\n' >"$arbol/masters/masters.h"
    if (($# == 3)); then
        mkdir -p "$(dirname "$arbol/$2")"
        printf '%s\n' "$3" >>"$arbol/$2"
    fi
}

# Runs capas.sh on a tree; `espera` is 0 for a pass, else the line it must print.
comprueba() {
    local nombre=$1 espera=$2 salida estado
    salida=$(bash "$capas" "$raiz/src" 2>&1)
    estado=$?
    if [[ $espera == 0 ]]; then
        if ((estado != 0)); then
            echo "FALLO $nombre: should pass, gave: $salida"
            fallos=$((fallos + 1))
        fi
    elif ((estado == 0)) || [[ $salida != *"$espera"* ]]; then
        echo "FALLO $nombre: should fail with \"$espera\", gave ($estado): $salida"
        fallos=$((fallos + 1))
    fi
}

planta "$raiz/src"
comprueba "clean tree" 0

# name | file | planted line | what capas.sh must say (0: it passes)
while IFS='|' read -r nombre fichero linea espera; do
    planta "$raiz/src" "$fichero" "$linea"
    comprueba "$nombre" "$espera"
done <<'EOF'
angle include of a layer|shell/principal.cpp|#include <platform/rejilla.h>|shell/principal.cpp:11: include "platform/..." with quotes
angle include spaced|masters/masters.h|#  include   <core/modelo.h>|masters/masters.h:2: include "core/..." with quotes
angle include of a folder to come|masters/masters.h|#include <compliance/compliance.h>|masters/masters.h:2: include "compliance/..." with quotes
angle include of the kit in base|base/textos.h|#include <ventanas/ventanas.h>|base/textos.h:2: include "ventanas/..." with quotes
angle include of Qt|shell/principal.cpp|#include <QtWidgets/QLabel>|0
findChild of the main window's band|masters/masters.h|const QWidget* banda = principal_->findChild<QWidget*>(QStringLiteral("boton"));|masters/masters.h:2: findChild on another window
findChild of another window's list|shell/principal.cpp|auto* f = libro ? libro->findChild<QComboBox*>(QStringLiteral("ComboCuentas")) : nullptr;|shell/principal.cpp:11: findChild on another window
findChild through a reference|shell/principal.cpp|QLabel* l = principal.findChild<QLabel*>("LabelNovedades");|shell/principal.cpp:11: findChild on another window
findChild as template member|shell/principal.cpp|auto* w = e->template findChild<QWidget*>(nombre);|shell/principal.cpp:11: findChild on another window
findChild in the kit|ventanas/ventanas.cpp|QLabel* l = principal->findChild<QLabel*>(QStringLiteral("LabelNovedades"));|0
findChild of the window's own|shell/principal.cpp|auto* c = findChild<QComboBox*>(QStringLiteral("ComboCampaña"));|0
quoted include across layers still fails|platform/rejilla.h|#include "core/modelo.h"|platform may not include "core/modelo.h"
print frame from a subsystem|masters/masters.h|#include "printing/frm_prt_dlg.h"|0
list frame from a subsystem|holding/impresiones.cpp|#include "printing/listas_explotacion.h"|0
report grammar from a subsystem|notebook/informe.cpp|#include "reports/informes_texto.h"|0
inner print header from a subsystem|masters/masters.h|#include "printing/periodo_impresion.h"|masters may not include "printing/periodo_impresion.h"
inner report header from a subsystem|holding/hub.cpp|#include "reports/form_rich.h"|holding may not include "reports/form_rich.h"
another subsystem's printout|shell/principal.cpp|#include "notebook/informes_cuaderno.h"|shell may not include "notebook/informes_cuaderno.h"
a subsystem's face from the print frames|printing/frm_prt_dlg.h|#include "masters/masters.h"|printing may not include "masters/masters.h"
a subsystem's face from the reports|reports/reports.h|#include "notebook/notebook.h"|0
the shell's face from the reports|reports/reports.h|#include "shell/shell.h"|reports may not include "shell/shell.h"
EOF

if ((fallos > 0)); then
    echo "capas_test: $fallos case(s) failed"
    exit 1
fi
echo "capas_test: every case as expected"
