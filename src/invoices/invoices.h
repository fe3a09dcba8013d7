#pragma once
// What the rest of the program uses of the invoices and stores.

#include "invoices/almacen_movimientos.h"
#include "invoices/aperturas_cabecera.h"
#include "invoices/espejo_facturas.h"
#include "invoices/lineas_factura.h"

class QWidget;

// The stores window of the current holding, modeless over `padre`; one that
// is open only comes forward. With no current holding (none, or a number
// past the holdings) it says so and opens nothing: nullptr then.
QWidget* AbreAlmacen(Modelo& m, QWidget* padre);

// The account-book invoice list, modeless over `padre`; one that is open
// comes forward.
QWidget* AbreFacturasGastos(Modelo& m, QWidget* padre);

// The lines of invoice `factura` of the kind, modal over `padre` until it
// is left (the header's "Desglose"); with `linea`, that line shown. True
// when lines, their book entries or their store marks changed (the book
// and the invoice file are then written). An invoice that does not exist
// opens nothing.
bool AbreDesgloseFacturas(Modelo& m, QWidget* padre, TipoFactura tipo, int factura, int linea = 0);

// The article lines of harvest invoice `factura` (1..NumFacturasCosecha),
// modal over `padre` (the invoice window's "Desglose"). Lines added,
// modified or deleted stay in the invoice whatever way the window is left;
// its Accept stores the invoice's base and writes "Almacen " when the lines
// changed. True when "Almacen " was written; false too for an invoice that
// is not there (nothing opens).
bool AbreDesgloseCosecha(Modelo& m, QWidget* padre, int factura);

// The printed harvest invoice `factura` (the invoice window's "Imprimir"):
// the print dialog, then the invoice on A4, its articles going on to
// further pages when they do not fit in one table.
void ImprimeFacturaCosecha(Modelo& m, QWidget* padre, int factura);
