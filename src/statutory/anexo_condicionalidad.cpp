// The cross-compliance annex of the statutory field notebook.

#include "statutory/registros_cuaderno.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/cuaderno.h"

// Not drawn yet: the notebook goes on without it.
void ImprimeAnexoCondicionalidad(Modelo&, Impresora&) {}
