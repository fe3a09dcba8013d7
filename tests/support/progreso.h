#pragma once
// The progress dialog in tests: shown at once, and cancelled as it opens.

#include "platform/progreso.h"

#include <QString>

#include <functional>

// While it lives, the progress dialog shows at once instead of after its
// wait; the wait is put back afterwards.
struct ProgresoInmediato {
    ProgresoInmediato() { EstableceEsperaDialogoProgreso(0); }
    ~ProgresoInmediato() { EstableceEsperaDialogoProgreso(antes); }
    int antes = EsperaDialogoProgreso();
};

// The progress dialog, when it opens as the next modal dialog: its text kept
// in `*texto` when one is given, and its Cancelar pressed; then
// `trasCancelar`, when given (a work held until the cancel has come let go:
// MaquetacionRetenida).
void CancelaProgresoAlAbrirse(QString* texto = nullptr, std::function<void()> trasCancelar = {});

// The progress dialog, when it opens as the next modal dialog: its text kept
// in `texto`, the work left to run to its end.
void LeeProgresoAlAbrirse(QString& texto);

// The progress dialog, when it opens as the next modal dialog: its Cancelar
// pressed once it shows a first step done (waited for up to 20 seconds), so
// that the cancel comes in the middle of the work; `avanzado` says whether
// it had.
void CancelaProgresoTrasAvanzar(bool& avanzado);
