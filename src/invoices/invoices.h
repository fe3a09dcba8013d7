#pragma once
// What the rest of the program uses of the invoices and stores.

#include "invoices/almacen_movimientos.h"
