#pragma once
// The book entries that mirror the account-book invoices: one entry per
// invoice line, the header's fields copied into the mirrors of its lines,
// and the two legs of a transfer recorded from the invoice windows. A link
// from a line names its mirror by book row; the book's removal routine keeps
// the links following their entries, and every update or removal here
// first checks that the linked entry is still the line's mirror.

#include "core/modelo.h"

#include <QString>

// 1 purchase invoices, 2 sales invoices (3, a transfer, is no invoice).
enum class TipoFactura { Compra = 1, Venta = 2 };

// Adds one empty invoice at the end of the kind's table; false, adding
// nothing, when the table holds as many as its file can.
bool DimensionaFacturaCompra(Modelo& m);
bool DimensionaFacturaVenta(Modelo& m);

// The invoice of the kind that has a line linked to book row `fila`; the
// last such invoice in table order, 0 when none has.
int FacturaDeApunte(const Modelo& m, TipoFactura tipo, int fila);

// What an operation on a mirror did: an empty message when it did it,
// otherwise why nothing was changed.
struct ResultadoEspejo {
    QString error;
    QString aviso;   // done, but not all of it: what to tell the user
    bool Hecho() const { return error.isEmpty(); }
};

// Appends the mirror of line `linea` of invoice `factura` and links the
// line to it. Refused when the book is full or the line is not in use.
ResultadoEspejo CreaApunteLinea(Modelo& m, TipoFactura tipo, int factura, int linea);

// Copies line `linea` (already changed) into its mirror; `antes` is the line
// as it stood before the change, which the mirror must still show.
ResultadoEspejo ActualizaApunteLinea(Modelo& m, int factura, int linea, const LineaFacturaCompra& antes);
ResultadoEspejo ActualizaApunteLinea(Modelo& m, int factura, int linea, const LineaFacturaVenta& antes);

// Removes the mirror of line `linea` through the book's removal routine,
// and the line itself: later lines move up one and the invoice's line
// count shrinks. The book and the kind's invoice file are written.
ResultadoEspejo QuitaLineaFactura(Modelo& m, TipoFactura tipo, int factura, int linea);

// Copies the invoice's header fields into the mirrors of its lines, and
// nowhere else: an invoice without lines touches no entry. A line whose
// link no longer names its mirror is left alone and reported.
ResultadoEspejo CopiaCabeceraFactura(Modelo& m, TipoFactura tipo, int factura);

// The checks of a transfer's acceptance: two different real accounts
// (the combo's placeholder is none) and an amount above 0.
QString ErrorTransferencia(const QString& origen, const QString& destino, double importe);

// Appends the two legs of a new transfer, origin leg first, both with the
// notes typed for it.
ResultadoEspejo RegistraTransferencia(Modelo& m, double fecha, const QString& origen, const QString& destino,
                                      float importe, const QString& anotaciones);

// Gives the transfer leg at book row `fila` the five values and, when its
// other leg still stands beside it, that leg too. A leg left alone is
// changed alone and `aviso` says so. The leg becomes an invoice-window entry.
ResultadoEspejo ModificaTransferencia(Modelo& m, int fila, double fecha, const QString& origen,
                                      const QString& destino, float importe, const QString& anotaciones);
