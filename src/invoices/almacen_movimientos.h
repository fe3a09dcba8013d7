#pragma once
// The holding's two stores: movements in and out, and the stock, its value
// at weighted average cost and that cost worked out from them (never
// stored). Every window that adds or checks movements goes through here, so
// the program has one stock rule.

#include "core/importes.h"
#include <QString>

#include <vector>

struct Modelo;

// The store a movement belongs to; the numbers are those of the stores
// window's tabs.
enum class TipoAlmacen { MateriasPrimas = 1, Cosechas = 2 };

// One movement of either store, its direction in `entrada`.
struct Movimiento {
    double fecha = 0;
    QString producto;
    float cantidad = 0;
    float precio = 0;
    bool entrada = false;
    QString unidad;
};

int NumMovimientos(const Modelo& m, TipoAlmacen a);
// Row `fila` (1..NumMovimientos) of the store.
Movimiento LeeMovimiento(const Modelo& m, TipoAlmacen a, int fila);
// Puts `mov` in row `fila` (1..NumMovimientos) of the store.
void PonMovimiento(Modelo& m, TipoAlmacen a, int fila, const Movimiento& mov);

// Appends `mov` at the end of the store; false when the store is full.
bool AgregaMovimiento(Modelo& m, TipoAlmacen a, const Movimiento& mov);
// Deletes row `fila`: later rows move up one place.
void BorraMovimiento(Modelo& m, TipoAlmacen a, int fila);
// Drops the empty rows at the end of the two stores and of the harvest sales
// invoices; an empty row before a filled one stays.
void RecortaAlmacen(Modelo& m);
// Writes "Almacen " of the current holding; false when it could not be written.
bool GrabaAlmacen(Modelo& m);
// How often "Almacen " was written in this run: a window that compares the
// count knows whether the file took what it holds in memory meanwhile.
int NumGrabacionesAlmacen();

// Entries less exits of the product (exact name) over the whole store.
float Existencias(const Modelo& m, TipoAlmacen a, const QString& producto);
// The value of the product's stock at weighted average cost: the movements
// in the order they were added, each entry at its own price, each exit at
// the average cost of the stock it leaves (a sale's price is not its cost).
float ValorProducto(const Modelo& m, TipoAlmacen a, const QString& producto);
// The sum of every product's value, each to the cent: the sum of the
// movements' values as the store lists them (ValoresMovimientos).
Centimos ValorAlmacen(const Modelo& m, TipoAlmacen a);

// Each movement's value as the store lists it, the value the stock is
// valued at: the change it makes to its product's value, to the cent, an
// entry's at its own price, an exit's at the average cost of the stock it
// leaves (its stored price, a sale's or the one typed, aside). The rows of a
// product add up to its value, and the rows of the store to ValorAlmacen.
// Row k of the store is element k - 1.
std::vector<Centimos> ValoresMovimientos(const Modelo& m, TipoAlmacen a);
// The average cost of the product's stock, value ÷ quantity: the price an
// exit is offered at. With no stock held, the average cost it last had; 0
// for a product without movements.
float PrecioMedio(const Modelo& m, TipoAlmacen a, const QString& producto);

// The withdrawal rule. An exit of `cantidad` fits when it leaves the product
// at 0 or above; the sums are single-precision, so a shortfall within their
// rounding counts as 0.
bool CabeSalida(const Modelo& m, TipoAlmacen a, const QString& producto, float cantidad);
// Whether the product's stock, every movement already in the store, is 0 or
// above (the check of a movement entered or corrected by hand).
bool ExistenciasAdmisibles(const Modelo& m, TipoAlmacen a, const QString& producto);
// The message of a refused withdrawal: that of the movement dialog, and that
// of the harvest sales-invoice lines.
QString TextoRetiradaExcesiva();
QString TextoRetiradaExcesivaFactura();

// A line of a stock list: a product (subcategory) or a category.
struct LineaExistencias {
    int numero = 0;
    QString nombre;
    QString unidad;
    float existencias = 0;
    float precioMedio = 0;
    double valor = 0;   // to the cent
};

// The subcategories in their order whose stock is above 0, with the
// subcategory's unit, the stock, its value and their quotient as the price.
// Movements of other names are left out.
std::vector<LineaExistencias> ExistenciasPorProducto(const Modelo& m, TipoAlmacen a);
// The categories in their order whose stock is above 0, summing their
// subcategories' stocks and values (the price is their quotient); the unit
// is that of the last subcategory that had movements.
std::vector<LineaExistencias> ExistenciasPorCategoria(const Modelo& m, TipoAlmacen a);
