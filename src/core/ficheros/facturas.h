#pragma once
// "Facturas compras " and "Facturas Ventas ": the account-book invoices. Both
// files have the same layout; every line is mirrored by one book entry.

#include "core/estado.h"
#include "core/arreglo_fijo.h"
#include "core/tabla.h"

#include <QString>

#include <array>

struct Modelo;

struct LineaFacturaCompra {
    qint16 GeneralLineaFacturaCompra = 0;
    float CantidadLineaFacturaCompra = 0;
    float PrecioLineaFacturaCompra = 0;
    float ImporteLineaFacturaCompra = 0;
    float IvaLineaFacturaCompra = 0;
    float ImporteIvaLineaFacturaCompra = 0;
    float TotalLineaFacturaCompra = 0;
    qint16 IndiceFacturaLineaFacturaCompra = 0;
    qint16 ApunteLineaFacturaCompra = 0;
    qint16 OpcionParcelaLineaFacturaCompra = 0;
    qint16 AgregadoAlmacenLineaFacturaCompra = 0;
    QString CategoriaLineaFacturaCompra;
    QString SubcategoriaLineaFacturaCompra;
    QString FincaLineaFacturaCompra;
    QString CultivoLineaFacturaCompra;
};

struct FacturaCompra {
    static constexpr int MaxLineas = 51;

    double FechaFacturaCompra = 0;
    qint16 PendienteFacturaCompra = 0;
    float ImporteFacturaCompra = 0;
    float ImporteIvaFacturaCompra = 0;
    float TotalFacturaCompra = 0;
    QString SerieFacturaCompra;
    QString NumeroFacturaCompra;
    QString DestinatarioFacturaCompra;
    QString FormaPagoFacturaCompra;
    QString CuentaFacturaCompra;
    QString FicheroFacturaCompra;
    QString AnotacionesFacturaCompra;
    // Stored as a Single; as a bound it is the nearest whole number, 0..51.
    float NumLineasFacturaCompra = 0;
    // Lines 1..NumLineasFacturaCompra; element 0 is spare.
    ArregloFijo<LineaFacturaCompra, MaxLineas + 1> LineasFacturaCompra;
    double VencimientoFacturaCompra = 0;
    qint16 AutomaticoFacturaCompra = 0;
    qint16 DiasFacturaCompra = 0;
};

struct LineaFacturaVenta {
    qint16 GeneralLineaFacturaVenta = 0;
    float CantidadLineaFacturaVenta = 0;
    float PrecioLineaFacturaVenta = 0;
    float ImporteLineaFacturaVenta = 0;
    float IvaLineaFacturaVenta = 0;
    float ImporteIvaLineaFacturaVenta = 0;
    float TotalLineaFacturaVenta = 0;
    qint16 IndiceFacturaLineaFacturaVenta = 0;
    qint16 ApunteLineaFacturaVenta = 0;
    qint16 OpcionParcelaLineaFacturaVenta = 0;
    qint16 AgregadoAlmacenLineaFacturaVenta = 0;
    QString CategoriaLineaFacturaVenta;
    QString SubcategoriaLineaFacturaVenta;
    QString FincaLineaFacturaVenta;
    QString CultivoLineaFacturaVenta;
};

struct FacturaVenta {
    static constexpr int MaxLineas = 51;

    double FechaFacturaVenta = 0;
    qint16 PendienteFacturaVenta = 0;
    float ImporteFacturaVenta = 0;
    float ImporteIvaFacturaVenta = 0;
    float TotalFacturaVenta = 0;
    QString SerieFacturaVenta;
    QString NumeroFacturaVenta;
    QString DestinatarioFacturaVenta;
    QString FormaPagoFacturaVenta;
    QString CuentaFacturaVenta;
    QString FicheroFacturaVenta;
    QString AnotacionesFacturaVenta;
    // Stored as a Single; as a bound it is the nearest whole number, 0..51.
    float NumLineasFacturaVenta = 0;
    // Lines 1..NumLineasFacturaVenta; element 0 is spare.
    ArregloFijo<LineaFacturaVenta, MaxLineas + 1> LineasFacturaVenta;
    double VencimientoFacturaVenta = 0;
    qint16 AutomaticoFacturaVenta = 0;
    qint16 DiasFacturaVenta = 0;
};

struct DatosFacturas {
    Tabla<FacturaCompra> FacturasCompra;
    Tabla<FacturaVenta> FacturasVenta;

    // State of the invoice windows (one for purchases and sales), not stored.
    EstadoEdicion EdicionFactura;
    int FilaFactura = 0;
    qint16 EligiendoFicheroFacturaCompra = 0;
    qint16 EligiendoFicheroFacturaVenta = 0;

    // Another holding was chosen (the session let go of the old one) and
    // the tables emptied: until its files are read they stand for no
    // holding, and writing them would empty the files of the holding now
    // current. The writers refuse them.
    bool FacturasCompraPorLeer = false;
    bool FacturasVentaPorLeer = false;
};

// The number of lines a stored line count stands for: the nearest whole
// number, a half going to the even neighbour; a negative or NaN count is
// damage and stands for none. Not bounded by the 51 lines an invoice holds.
int LineasDeCuenta(float cuenta);

// Holding files "Facturas compras " and "Facturas Ventas ". They are not read
// with the holding: the book reads both each time it opens. A table emptied
// by a holding switch and not read since is not written (false, told as a
// failed write).
void LeeFicheroFacturasCompra(Modelo& m);
bool GrabaFicheroFacturasCompra(Modelo& m);
void LeeFicheroFacturasVenta(Modelo& m);
bool GrabaFicheroFacturasVenta(Modelo& m);
