#pragma once
// "Tratamientos ": the plant-protection treatments of a campaign.

#include "core/estado.h"
#include "core/tabla.h"

#include "core/texto.h"

#include <memory>

struct Modelo;
class LecturaAparte;

// One treatment of the field notebook. Its six product lines are parallel
// members numbered 1 to 6 (quantity, register flag, dose, safety interval,
// product, unit, dose unit, price); an unused line holds 0 and empty texts.
// Members stand in file order.
struct Tratamiento {
    double FechaTratamiento = 0;
    // Spray volume in litres; for the special registers the seed quantity,
    // the quantity of produce or the volume treated.
    float VolumenCaldoTratamiento = 0;
    float Cantidad1Tratamiento = 0;
    float Cantidad2Tratamiento = 0;
    float Cantidad3Tratamiento = 0;
    float Cantidad4Tratamiento = 0;
    float Cantidad5Tratamiento = 0;
    float Cantidad6Tratamiento = 0;
    // -1: the product comes from the fertiliser register; 0: plant protection.
    qint16 Fertilizante1Tratamiento = 0;
    qint16 Fertilizante2Tratamiento = 0;
    qint16 Fertilizante3Tratamiento = 0;
    qint16 Fertilizante4Tratamiento = 0;
    qint16 Fertilizante5Tratamiento = 0;
    qint16 Fertilizante6Tratamiento = 0;
    float Dosis1Tratamiento = 0;
    float Dosis2Tratamiento = 0;
    float Dosis3Tratamiento = 0;
    float Dosis4Tratamiento = 0;
    float Dosis5Tratamiento = 0;
    float Dosis6Tratamiento = 0;
    // Days.
    qint16 PlazoSeguridad1Tratamiento = 0;
    qint16 PlazoSeguridad2Tratamiento = 0;
    qint16 PlazoSeguridad3Tratamiento = 0;
    qint16 PlazoSeguridad4Tratamiento = 0;
    qint16 PlazoSeguridad5Tratamiento = 0;
    qint16 PlazoSeguridad6Tratamiento = 0;
    float CosteProductosTratamiento = 0;
    float CosteMOTratamiento = 0;
    // -1: FincaTratamiento names a sector; 0: a farm.
    qint16 PorParcelaTratamiento = 0;
    float CosteTratamiento = 0;
    qint16 Trampas1Tratamiento = 0;
    qint16 Trampas2Tratamiento = 0;
    qint16 SemillaTratamiento = 0;
    qint16 PostcosechaTratamiento = 0;
    qint16 LocalesTratamiento = 0;
    qint16 VehiculosTratamiento = 0;
    // -1 once the products have been booked out of the raw-material store.
    qint16 DescontadoTratamiento = 0;

    TextoFila FincaTratamiento;
    TextoFila TecnicoTratamiento;
    TextoFila AplicadorTratamiento;
    TextoFila Producto1Tratamiento;
    TextoFila Producto2Tratamiento;
    TextoFila Producto3Tratamiento;
    TextoFila Producto4Tratamiento;
    TextoFila Producto5Tratamiento;
    TextoFila Producto6Tratamiento;
    TextoFila AlternativasTratamiento;
    TextoFila PlagaTratamiento;
    TextoFila MaquinariaTratamiento;
    TextoFila ObservacionesTratamiento;
    TextoFila CultivoTratamiento;
    TextoFila EficaciaTratamiento;
    TextoFila DistanciaTratamiento;
    TextoFila Unidad1Tratamiento;
    TextoFila Unidad2Tratamiento;
    TextoFila Unidad3Tratamiento;
    TextoFila Unidad4Tratamiento;
    TextoFila Unidad5Tratamiento;
    TextoFila Unidad6Tratamiento;
    TextoFila UnidadDosis1Tratamiento;
    TextoFila UnidadDosis2Tratamiento;
    TextoFila UnidadDosis3Tratamiento;
    TextoFila UnidadDosis4Tratamiento;
    TextoFila UnidadDosis5Tratamiento;
    TextoFila UnidadDosis6Tratamiento;
    TextoFila JustificacionTratamiento;
    TextoFila ClimaTratamiento;
    TextoFila Fauna1Tratamiento;
    TextoFila Fauna2Tratamiento;

    // -1: prices, doses and safety intervals are the typed ones, not the
    // registers'.
    qint16 BloquearPrecioTratamiento = 0;
    float Precio1Tratamiento = 0;
    float Precio2Tratamiento = 0;
    float Precio3Tratamiento = 0;
    float Precio4Tratamiento = 0;
    float Precio5Tratamiento = 0;
    float Precio6Tratamiento = 0;

    bool operator==(const Tratamiento&) const = default;
};

struct DatosTratamientos {
    Tabla<Tratamiento> Tratamientos;
    EstadoEdicion EdicionTratamiento;
};

// The campaign file RutaExplotacion + "Tratamientos " + SufijoCampaña. A
// missing file leaves the table as it is.
void LeeFicheroTratamientos(Modelo& m);
bool GrabaFicheroTratamientos(Modelo& m);
// The same read on a thread of its own: it touches only m.Tratamientos.
std::unique_ptr<LecturaAparte> LeeAparteFicheroTratamientos(Modelo& m);

// The columns of product line n (1 to 6) of a treatment, so that the six
// lines are handled by one piece of code.
struct ColumnasLineaTratamiento {
    TextoFila Tratamiento::*Producto;
    qint16 Tratamiento::*Fertilizante;
    float Tratamiento::*Cantidad;
    TextoFila Tratamiento::*Unidad;
    float Tratamiento::*Precio;
    float Tratamiento::*Dosis;
    TextoFila Tratamiento::*UnidadDosis;
    qint16 Tratamiento::*PlazoSeguridad;
};
inline constexpr int kLineasTratamiento = 6;
const ColumnasLineaTratamiento& LineaTratamiento(int n);
