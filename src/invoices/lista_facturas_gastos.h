#pragma once
// The account-book invoices as their list shows them: the invoice grid of
// one kind, the lines of one invoice, and the deletion of an invoice that
// has no lines left.

#include "invoices/espejo_facturas.h"

#include <QString>

class Rejilla;
struct Modelo;

// The number of invoices of the kind.
int NumFacturas(const Modelo& m, TipoFactura tipo);
// The lines in use of invoice `k` of the kind; 0 when there is no such invoice.
int NumLineasFactura(const Modelo& m, TipoFactura tipo, int k);

// The header of the lines' tax column: "       Iva" or "      Igic" by the
// tax's name, empty for another name.
QString CabeceraImpuestoLineas(const Modelo& m);

// The titles above the two grids.
QString TituloFacturas(TipoFactura tipo);
QString TituloDesglose(TipoFactura tipo);

// Clears the grid's texts and colours and writes the headers, widths and
// alignments of the list; the line grid's tax header follows NombreImpuesto.
void PreparaGridFacturas(Rejilla& g);
void PreparaGridDesglose(Rejilla& g, const Modelo& m);

// The invoices of the kind, row n showing invoice n. The grid grows to the
// list (then shows its last row) and never shrinks: rows past the list are blank.
void RellenaGridFacturas(Rejilla& g, const Modelo& m, TipoFactura tipo);
// The lines of invoice `k`; none when it is 0.
void RellenaGridDesglose(Rejilla& g, const Modelo& m, TipoFactura tipo, int k);

// Deletes invoice `k`: refused while it has lines (their book entries go
// with them, one by one, in the line window); the later invoices move up
// with their lines and terms, and the kind's file is written.
ResultadoEspejo QuitaFactura(Modelo& m, TipoFactura tipo, int k);
