#pragma once
// The openings of the invoice header window ("Agregar factura"): each says
// what the window shows, so that no flag left by another window chooses it.
// One header window at a time: while one is open (a transfer being typed)
// it comes forward instead and nothing else opens.

#include "invoices/espejo_facturas.h"

class QWidget;

// A new invoice of the kind at the end of its table, modal. False, with the
// table unchanged, when the table is full or another header is open.
bool AbreFacturaNueva(Modelo& m, TipoFactura tipo, QWidget* padre);

// Invoice `factura` of the kind, modal. False when there is no such invoice.
bool AbreFactura(Modelo& m, TipoFactura tipo, int factura, QWidget* padre);

// A new transfer between two accounts, modeless; its acceptance closes the
// invoice list too.
QWidget* AbreTransferenciaNueva(Modelo& m, QWidget* padre);

// The book's entry at row `fila`, made by the invoice windows: a transfer
// leg opens as a transfer, modal; an expense or income opens the invoice
// whose line it mirrors ("Desglose" showing that line first), or, when no
// invoice has it, says so and opens nothing (false).
bool AbreFacturaDeApunte(Modelo& m, int fila, QWidget* padre);
