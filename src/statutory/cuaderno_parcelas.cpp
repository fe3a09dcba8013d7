// The notebook's plot pages.

#include "statutory/registros_cuaderno.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/cuaderno.h"

void ImprimeParcelasCuaderno(Modelo&, Impresora& p) { CierraPaginaCuaderno(p, 282); }
