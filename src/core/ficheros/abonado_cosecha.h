#pragma once
// "Fertilizantes " (campaign) and "Cosecha ".

#include "core/estado.h"
#include "core/tabla.h"

#include <QString>

#include <array>

struct Modelo;

// One fertiliser application of the campaign. Members stand in file order.
struct Abonado {
    // Product slots of an application: 1 to 10 (element 0 is spare).
    static constexpr int MaxProductos = 10;

    // -1 once the products have been booked out of the raw-material store.
    qint16 DescontadoAbonado = 0;
    double FechaAbonado = 0;
    // An older list of four products that no window fills any more; it keeps
    // its place in the file and the reports still print a product it names.
    float Cantidad1Abonado = 0;
    float Cantidad2Abonado = 0;
    float Cantidad3Abonado = 0;
    float Cantidad4Abonado = 0;
    float CosteAbonado = 0;
    // -1: FincaAbonado names a sector; 0: a farm.
    qint16 PorParcelaAbonado = 0;
    // The week of the sector or farm fertiliser programme that made the
    // application; 0 for one entered in the notebook.
    qint16 SemanaParcelaAbonado = 0;
    qint16 SemanaFincaAbonado = 0;
    // Kg or litres of the product in each slot.
    std::array<float, MaxProductos + 1> CantidadAbonado{};
    QString FincaAbonado;
    QString CultivoAbonado;
    QString Producto1Abonado;
    QString Producto2Abonado;
    QString Producto3Abonado;
    QString Producto4Abonado;
    QString ObservacionesAbonado;
    // The fertiliser in each slot, a name of the fertiliser register.
    std::array<QString, MaxProductos + 1> ProductoAbonado;
    // -1: the cost is the typed one, not recomputed from the register prices.
    qint16 BloquearPrecioAbonado = 0;
};

// One harvest-sold entry of the campaign. Members stand in file order.
struct Cosecha {
    double FechaCosecha = 0;
    float CantidadCosecha = 0;   // in UnidadesCosecha
    float PrecioCosecha = 0;
    // -1 once the product has been added to the harvested-products store.
    qint16 AñadidoAlmacenCosecha = 0;
    // -1: FincaCosecha names a sector; 0: a farm.
    qint16 PorParcelaCosecha = 0;
    float CosteCosecha = 0;
    QString FincaCosecha;
    QString ReceptorCosecha;
    QString ProductoCosecha;
    QString UnidadesCosecha;
    QString CalidadCosecha;
    QString ObservacionesCosecha;
    QString CultivoCosecha;
    QString LoteCosecha;
    QString AlbaranCosecha;
    // The recipient group that filtered the recipient list.
    QString GrupoReceptorCosecha;
};

// The fertiliser applications are `Abonados`: the name "Fertilizantes" is the
// program-wide fertiliser register.
struct DatosAbonadoCosecha {
    Tabla<Abonado> Abonados;
    EstadoEdicion EdicionAbonado;

    Tabla<Cosecha> Cosechas;
    EstadoEdicion EdicionCosecha;
};

// The campaign file RutaExplotacion + "Fertilizantes " + SufijoCampaña (not the
// register "Fertilizantes .Ges" of the program folder). A missing file leaves
// the table as it is.
void LeeFicheroAbonados(Modelo& m);
bool GrabaFicheroAbonados(Modelo& m);

// The campaign file RutaExplotacion + "Cosecha " + SufijoCampaña. A missing
// file leaves the table as it is.
void LeeFicheroCosechas(Modelo& m);
bool GrabaFicheroCosechas(Modelo& m);
