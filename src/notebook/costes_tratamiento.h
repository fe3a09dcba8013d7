#pragma once
// Costing a treatment's product lines, and finding the products the lines
// name, apart from the window so that the rules can be read in one place.

#include <QString>

struct Fertilizante;
struct Fitosanitario;
struct Modelo;
struct Tratamiento;

// What one unit of the line's quantity unit is worth in the product's package
// unit: 1/1000 for the pairs that differ by a thousand ("gr." of a product
// sold by the "Kg.", "cc." of one sold by the "Lt." …), 1 for any other pair,
// an empty package unit included. Texts are compared as written.
double FactorUnidades(const QString& unidad, const QString& envase);

// Quantity × price in the package unit.
float CosteLinea(float cantidad, float precio, const QString& unidad, const QString& envase);

// The sum of the line costs rounded to cents, a half going to the even cent.
float RedondeaCoste(float suma);

// A product of a register by its commercial name, exactly. Costs take the last
// row of that name, the store the first; nullptr when none has it.
const Fitosanitario* UltimoFitosanitario(const Modelo& m, const QString& nombre);
const Fitosanitario* PrimerFitosanitario(const Modelo& m, const QString& nombre);
const Fertilizante* UltimoFertilizante(const Modelo& m, const QString& nombre);
const Fertilizante* PrimerFertilizante(const Modelo& m, const QString& nombre);

// Prices, register values and costs of treatment `t` as its lines stand:
// unlocked lines take the register's current price; plant-protection lines
// the register's dose, dose unit and safety interval; then the products' cost
// and the total.
void CalculaCostesTratamiento(const Modelo& m, Tratamiento& t);
