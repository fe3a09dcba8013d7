#pragma once
// "Almacen ": the two stores and the harvest sales invoices.

#include "core/estado.h"
#include "core/arreglo_fijo.h"
#include "core/tabla.h"

#include <QString>

#include <array>

struct Modelo;

// A movement of the harvested-products store.
struct MovimientoCosecha {
    double FechaMovimientoCosecha = 0;
    QString ProductoMovimientoCosecha;
    float CantidadMovimientoCosecha = 0;
    float PrecioMovimientoCosecha = 0;
    qint16 EntradaMovimientoCosecha = 0;   // -1 entry, 0 exit (sale)
    QString UnidadMovimientoCosecha;
};

// A movement of the raw-material store.
struct MovimientoAlmacen {
    double FechaMovimientoAlmacen = 0;
    QString ProductoMovimientoAlmacen;
    float CantidadMovimientoAlmacen = 0;
    float PrecioMovimientoAlmacen = 0;
    qint16 EntradaMovimientoAlmacen = 0;   // -1 entry (purchase), 0 exit
    QString UnidadMovimientoAlmacen;
};

struct LineaFacturaCosecha {
    qint16 DescontadoLineaFacturaCosecha = 0;
    QString ProductoLineaFacturaCosecha;
    QString CalidadLineaFacturaCosecha;
    float CantidadLineaFacturaCosecha = 0;
    QString UnidadLineaFacturaCosecha;
    float PrecioLineaFacturaCosecha = 0;
    float IvaLineaFacturaCosecha = 0;
};

// A sales invoice issued to a buyer of harvested products.
struct FacturaCosecha {
    static constexpr int MaxLineas = 51;

    double FechaFacturaCosecha = 0;
    QString SerieFacturaCosecha;
    QString NumeroFacturaCosecha;
    QString PerceptorFacturaCosecha;
    QString FormaPagoFacturaCosecha;
    QString NotasFacturaCosecha;
    qint16 CobradaFacturaCosecha = 0;        // a code: 1 paid (locked), 0 not paid
    float BaseFacturaCosecha = 0;
    qint16 ApunteIngresoFacturaCosecha = 0;
    qint16 NumLineasFacturaCosecha = 0;
    // Lines 1..NumLineasFacturaCosecha; element 0 is spare.
    ArregloFijo<LineaFacturaCosecha, MaxLineas + 1> LineasFacturaCosecha;
};

struct DatosAlmacen {
    Tabla<MovimientoCosecha> MovimientosCosecha;
    Tabla<MovimientoAlmacen> MovimientosAlmacen;
    Tabla<FacturaCosecha> FacturasCosecha;
    // Logo printed on the harvest sales invoices; empty for none.
    QString RutaAnagrama;
    // Tab last shown in the store window: 1 raw material, 2 harvest, 3 sales.
    qint16 PestañaAlmacen = 0;

    // Editor state of the two stores (not stored): EdicionMovimientoAlmacen
    // is the program's NuevoMovimientoAlmacen, SeleccionMovimientoAlmacen …
    EstadoEdicion EdicionMovimientoAlmacen;
    EstadoEdicion EdicionMovimientoCosecha;
    // The harvest sales invoices' editor state: Seleccion is the invoice
    // selected in the stores window's third tab.
    EstadoEdicion EdicionFacturaCosecha;
    // The direction the stores window's last "Entrada" (1) or "Salida" (2)
    // chose for a movement entered by hand; 0 before either.
    qint16 SentidoMovimiento = 0;
};

// Holding file "Almacen ".
void LeeFicheroAlmacen(Modelo& m);
bool GrabaFicheroAlmacen(Modelo& m);
