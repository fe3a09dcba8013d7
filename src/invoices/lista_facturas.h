#pragma once
// The harvest sales invoices as the stores window's third tab lists them:
// the invoice list (all, paid or unpaid), the lines of one invoice, the
// invoice's figures and the deletion of an invoice.

#include "core/importes.h"

#include <QString>

class MapaFilas;
class Rejilla;
struct Apunte;
struct FacturaCosecha;
struct LineaFacturaCosecha;
struct Modelo;

// The invoices a list shows.
enum class FiltroFacturas { Todas, Cobradas, NoCobradas };

// A line's amount, quantity × price, to the cent: what its row shows.
Centimos BaseLineaFactura(const LineaFacturaCosecha& l);
// The invoice's figures to the cent, as every window and the printout show
// them: the base the sum of its lines' amounts; the tax, for each rate, the
// sum of the amounts of the lines at that rate taxed at it, to the cent; the
// total the base plus the tax.
Cifras CifrasFacturaCosecha(const FacturaCosecha& f);
// The common tax rate of the lines; false when they differ (or there is no line).
bool TipoComunFactura(const FacturaCosecha& f, float& tipo);

// The price, quantity and tax rate of the income entry the invoice makes,
// whose figures (core/importes.h) are then the invoice's: one unit at the
// invoice's base, at its lines' rate. Lines at several rates make one rate
// for the entry, the one whose tax of the base is the invoice's tax (the
// sum of each rate's). An invoice without a base leaves the amount to be
// typed (price and quantity 0) at `tipoVentas`.
void PonImporteIngreso(const FacturaCosecha& f, float tipoVentas, Apunte& a);

// Every invoice whose stored base is 0 stores the sum of its own lines.
void RecalculaBasesCero(Modelo& m);

// Clears the grid's texts and colours and writes the seven titles, widths
// and alignments of the invoice list; the tax title follows NombreImpuesto.
void PreparaGridFacturasCosecha(Rejilla& g, const Modelo& m);
void PreparaGridDetalleAlmacen(Rejilla& g, const Modelo& m);

// The invoices of `filtro`, one grid row each in table order (column 0 the
// invoice's position): the map says which invoice each row shows. The grid
// grows to the list, then shows its last row.
MapaFilas RellenaGridFacturasCosecha(Rejilla& g, const Modelo& m, FiltroFacturas filtro);

// The lines of invoice `k`.
void RellenaGridDetalleFactura(Rejilla& g, const Modelo& m, int k);

// "Importe total = " and the invoice's base plus tax, the currency after.
QString TextoTotalFactura(const Modelo& m, int k);

// Deletes invoice `k`: the later ones move up with all their lines.
void BorraFacturaCosecha(Modelo& m, int k);
