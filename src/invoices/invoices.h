#pragma once
// What the rest of the program uses of the invoices and stores.

#include "invoices/almacen_movimientos.h"
#include "invoices/espejo_facturas.h"

class QWidget;

// The stores window of the current holding, modeless over `padre`; one that
// is open only comes forward. With no current holding (none, or a number
// past the holdings) it says so and opens nothing: nullptr then.
QWidget* AbreAlmacen(Modelo& m, QWidget* padre);

// The account-book invoice list, modeless over `padre`; one that is open
// comes forward.
QWidget* AbreFacturasGastos(Modelo& m, QWidget* padre);
