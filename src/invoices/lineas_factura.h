#pragma once
// The lines of one account-book invoice as the lines window works on them:
// one reading of both kinds, the line's amounts and the invoice's sums, and
// the add, change and hand-over to a store of a line, each with its book
// mirror kept (espejo_facturas.h). Nothing here writes the invoice file or
// the book: the window writes them when it is left; a hand-over writes the
// store at once.

#include "invoices/campos_linea.h"
#include "invoices/espejo_facturas.h"

#include <QString>
#include <QStringList>

struct Modelo;

// The most lines an invoice holds.
int MaxLineasFactura();

// Line `linea` of the invoice; an empty line outside 1..NumLineasFactura.
LineaDesglose LeeLinea(const Modelo& m, TipoFactura tipo, int factura, int linea);
// The invoice's date, the day its store movements take.
double FechaFactura(const Modelo& m, TipoFactura tipo, int factura);

// Amount, tax amount and total from quantity, price and rate: the figures
// the line shows (CifrasDeLinea), each to the cent, stored as Singles.
void CalculaImportesLinea(LineaDesglose& l);

// The invoice's amount, tax amount and total become the sums of its lines'
// figures as shown, stored as the invoice's Singles (SumaLineas).
Cifras SumaTotalesFactura(Modelo& m, TipoFactura tipo, int factura);

// The message that refuses a line past the invoice's last one.
QString TextoFacturaLlena();

// Appends `l` (its amounts worked out here) as the invoice's new last line,
// owned by the invoice, and its mirror at the end of the book. Refused, with
// nothing changed, when the invoice already has all its lines or the book is
// full.
ResultadoEspejo AgregaLineaFactura(Modelo& m, TipoFactura tipo, int factura, LineaDesglose l);

// Line `linea` takes the category, subcategory, place, crop, flags, quantity,
// price and rate of `l` (its link and store flag stay) and its mirror
// follows. Refused, with the line as it was, when the mirror is not the
// line's any more.
ResultadoEspejo ModificaLineaFactura(Modelo& m, TipoFactura tipo, int factura, int linea, LineaDesglose l);

// What a hand-over to the store did: `error` when it was refused (nothing
// changed), else the messages to show in order.
struct EntregaAlmacen {
    QString error;
    QStringList avisos;
    bool Hecho() const { return error.isEmpty(); }
};

// Hands line `linea` to a store, once: a purchase line enters the
// raw-material store; a sales line leaves the harvested-product store, only
// when that stock of its subcategory covers it. The movement takes the
// invoice's date, the line's subcategory, quantity and price and the unit of
// the first subcategory of that name. The line is marked handed over and
// "Almacen " is written.
EntregaAlmacen EntregaLineaAlmacen(Modelo& m, TipoFactura tipo, int factura, int linea);
