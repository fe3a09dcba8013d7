#pragma once
// What the parts of the treatments register share: the values looked up
// for a treatment or one of its products (made once per register, so that a
// campaign of many treatments does not search the masters for each row) and
// the product slots as parts of a row.

#include "core/modelo.h"
#include "statutory/compras_cuaderno.h"

#include <QHash>
#include <QString>

class Impresora;

// Looked up with exact names, letter case included; the first matching row
// of the master wins, and a name that no row matches gives an empty value
// (or no number), never the value of another row.
class BusquedasTratamientos {
public:
    explicit BusquedasTratamientos(const Modelo& m);

    const Tratamiento& Fila(int i) const { return m_.Tratamientos[i]; }
    // Product slot s (1 to 6) of treatment i.
    QString Producto(int i, int s) const;
    bool TieneProducto(int i, int s) const;
    bool TieneProductos(int i) const;

    QString Variedad(int i) const;
    // The certification label of the treatment's crop in the crop plan.
    QString Certificacion(int i) const;
    QString Registro(const QString& producto) const;
    QString Formulado(const QString& producto) const;
    const PrimerasComprasCuaderno& Compras() const { return compras_; }
    // Order numbers of the notebook's staff and machinery tables; 0: none.
    int Asesor(int i) const;
    int Aplicador(int i) const;
    int Maquina(int i) const;

private:
    const Modelo& m_;
    QHash<QString, int> fitosanitarios_;   // commercial name -> first row
    // The staff and machinery by the names a treatment gives, each name
    // keeping the first row that bears it (an adviser's before an
    // association's).
    QHash<QString, int> asesores_;
    QHash<QString, int> aplicadores_;
    QHash<QString, int> maquinas_;
    PrimerasComprasCuaderno compras_;
};

// The four marks of a special entry (seed, post-harvest, premises,
// transport); a treatment is ordinary when none is set.
bool TratamientoOrdinario(const Tratamiento& t);

// The special registers, after tables (1) to (4): each when some treatment
// carries its mark.
void ImprimeRegistrosEspeciales(Modelo& m, Impresora& p, const BusquedasTratamientos& b);
// How many of them print for the campaign as it is.
int RegistrosEspecialesImpresos(const Modelo& m);
