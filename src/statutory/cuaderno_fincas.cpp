// The notebook's farm and crop tables.

#include "statutory/registros_cuaderno.h"

#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/cuaderno.h"

void ImprimeFincasCuaderno(Modelo&, Impresora& p) { CierraPaginaCuaderno(p, 282); }

void ImprimeCultivosCuaderno(Modelo&, Impresora& p) { CierraPaginaCuaderno(p, 282); }
