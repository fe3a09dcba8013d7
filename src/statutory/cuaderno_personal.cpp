// The notebook's page of the people and equipment that take part in the
// plant-protection treatments.

#include "statutory/registros_cuaderno.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/cuaderno.h"

void ImprimePersonalCuaderno(Modelo&, Impresora& p) { CierraPaginaCuaderno(p, 282); }
