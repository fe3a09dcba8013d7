#pragma once
// Booking the products an entry used out of the holding's raw-material store:
// one exit movement per line that the stock covers, the store file written at
// once. The treatment and fertilisation editors share it. The harvest editor
// enters its produce into the harvested-products store the same way.

#include <QString>

#include <vector>

class QWidget;
struct Modelo;

// One line to book: the product's name, the quantity in the line's unit, and
// whether the product is a fertiliser (else a plant-protection product).
struct LineaAlmacen {
    QString producto;
    float cantidad = 0;
    QString unidad;
    bool fertilizante = false;
};

// Entries less exits of the product over all its movements.
float ExistenciasAlmacen(const Modelo& m, const QString& producto);

// Books the lines in turn (line k of the list is "nº k" in the messages). A
// line of quantity 0 or less is skipped; one short of stock is reported and
// skipped; the others become exits dated `fecha`, their quantity turned into
// the product's package unit, priced and unitised from the first register row
// of the name. When some line was booked the store file is written. Returns
// whether any line was booked and written; a store file that could not be
// written keeps none of them.
bool DescuentaAlmacen(Modelo& m, QWidget* ventana, double fecha, const std::vector<LineaAlmacen>& lineas);

// One entry into the harvested-products store, appended and written at once
// to the store file. False, after saying so, when the store is full or its
// file could not be written (the entry then left out).
bool IngresaCosecha(Modelo& m, QWidget* ventana, double fecha, const QString& producto, float cantidad, float precio,
                    const QString& unidad);
