#pragma once
// "Categorias .Ges", "Subcategorias .Ges", "Cuentas .Ges": the masters of the
// income and expense book, shared by every holding. Rows refer to one another
// by name only.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

struct Categoria {
    QString NombreCategoria;
};

// An article of the book; the commercial names of products are subcategories too.
struct Subcategoria {
    qint16 TipoSubcategoria = 0;   // 0 purchase or expense, 1 sale or income; above 1 shows as expense
    QString UnidadSubcategoria;    // "Nada", "Ud.", "Tn.", "Kg.", "Gr.", "M3.", "Lt." or "Cc."
    QString NombreSubcategoria;
    QString CategoriaSubcategoria; // the NombreCategoria it belongs to
    QString ObservacionesSubcategoria;
};

// A bank or cash account.
struct Cuenta {
    float SaldoInicialCuenta = 0;
    // Income minus expenses of its entries, opening balance excluded; kept
    // up to date by the accounts window.
    float SaldoCuenta = 0;
    qint16 OcultaCuenta = 0;       // -1 = left out of the entry windows' lists
    QString NombreCuenta;
    QString ComentarioCuenta;
};

struct DatosMaestrosContables {
    Tabla<Categoria> Categorias;
    Tabla<Subcategoria> Subcategorias;
    Tabla<Cuenta> Cuentas;

    EstadoEdicion EdicionCategoria;
    EstadoEdicion EdicionSubcategoria;
    EstadoEdicion EdicionCuenta;
};

// All three live in the program folder; a missing file leaves its table as it is.
void LeeFicheroCategorias(Modelo& m);
bool GrabaFicheroCategorias(Modelo& m);
void LeeFicheroSubcategorias(Modelo& m);
bool GrabaFicheroSubcategorias(Modelo& m);
void LeeFicheroCuentas(Modelo& m);
bool GrabaFicheroCuentas(Modelo& m);
