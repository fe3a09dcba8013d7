#pragma once
// "Orden ": treatment orders.

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

struct Modelo;

// One treatment order issued by the adviser. Like a treatment it has six
// product lines as parallel members numbered 1 to 6. Members stand in file
// order.
struct Orden {
    double FechaOrden = 0;
    float Dosis1Orden = 0;
    float Dosis2Orden = 0;
    float Dosis3Orden = 0;
    float Dosis4Orden = 0;
    float Dosis5Orden = 0;
    float Dosis6Orden = 0;
    float Cantidad1Orden = 0;
    float Cantidad2Orden = 0;
    float Cantidad3Orden = 0;
    float Cantidad4Orden = 0;
    float Cantidad5Orden = 0;
    float Cantidad6Orden = 0;
    // Days. Lines 1 to 4 hold fractions of a day, lines 5 and 6 whole days
    // only: each keeps the type it has in the file.
    float PlazoSeguridad1Orden = 0;
    float PlazoSeguridad2Orden = 0;
    float PlazoSeguridad3Orden = 0;
    float PlazoSeguridad4Orden = 0;
    qint16 PlazoSeguridad5Orden = 0;
    qint16 PlazoSeguridad6Orden = 0;
    // -1 "Orden terminada": the editor stores no more changes; 0 in process.
    qint16 TerminadaOrden = 0;
    // -1: the product comes from the fertiliser register; 0: plant protection.
    qint16 Fertilizante1Orden = 0;
    qint16 Fertilizante2Orden = 0;
    qint16 Fertilizante3Orden = 0;
    qint16 Fertilizante4Orden = 0;
    qint16 Fertilizante5Orden = 0;
    qint16 Fertilizante6Orden = 0;
    qint16 Trampas1Orden = 0;
    qint16 Trampas2Orden = 0;
    // -1: FincaOrden names a sector; 0: a farm.
    qint16 PorParcelaOrden = 0;
    float VolumenCaldoOrden = 0;

    QString FincaOrden;
    QString CultivoOrden;
    QString VariedadOrden;
    QString FenologiaOrden;
    QString PlagaOrden;
    QString Producto1Orden;
    QString Producto2Orden;
    QString Producto3Orden;
    QString Producto4Orden;
    QString Producto5Orden;
    QString Producto6Orden;
    QString TecnicoOrden;
    QString RecibidorOrden;
    QString AplicadorOrden;
    QString MaquinariaOrden;
    QString TecnicaAplicacionOrden;
    QString ClimaOrden;
    QString JustificacionOrden;
    QString ObservacionesOrden;
    QString AlternativasOrden;
    QString Fauna1Orden;
    QString Fauna2Orden;
    QString UnidadDosis1Orden;
    QString UnidadDosis2Orden;
    QString UnidadDosis3Orden;
    QString UnidadDosis4Orden;
    QString UnidadDosis5Orden;
    QString UnidadDosis6Orden;
    QString Unidad1Orden;
    QString Unidad2Orden;
    QString Unidad3Orden;
    QString Unidad4Orden;
    QString Unidad5Orden;
    QString Unidad6Orden;
};

struct DatosOrdenes {
    Tabla<Orden> Ordenes;
    EstadoEdicion EdicionOrden;
    // The row the order editor works on; the treatment editor sets it too when
    // it starts an order from a treatment.
    int FilaOrden = 0;
};

// The campaign file RutaExplotacion + "Orden " + SufijoCampaña. A missing file
// leaves the table as it is.
void LeeFicheroOrdenes(Modelo& m);
bool GrabaFicheroOrdenes(Modelo& m);

// The columns of product line n (1 to 6) of an order. The safety interval
// is a Single on lines 1 to 4 (PsDecimal) and a whole number on lines 5 and
// 6 (PsEntero), as in the file; the other of the two is null.
struct ColumnasLineaOrden {
    QString Orden::*Producto;
    qint16 Orden::*Fertilizante;
    float Orden::*Cantidad;
    QString Orden::*Unidad;
    float Orden::*Dosis;
    QString Orden::*UnidadDosis;
    float Orden::*PsDecimal;
    qint16 Orden::*PsEntero;
};
inline constexpr int kLineasOrden = 6;
const ColumnasLineaOrden& LineaOrden(int n);
// The safety interval of line n, whichever its type.
double PlazoSeguridadOrden(const Orden& o, int n);
