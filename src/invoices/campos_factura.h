#pragma once
// The header fields of an account-book invoice, named alike for both kinds,
// so that one window template serves purchases and sales.

#include "core/modelo.h"
#include "invoices/espejo_facturas.h"
#include "ventanas/servicios.h"

template <class F>
struct CamposFactura;

template <>
struct CamposFactura<FacturaCompra> {
    using F = FacturaCompra;
    static constexpr TipoFactura kTipo = TipoFactura::Compra;
    static constexpr DestinoFichero kDocumento = DestinoFichero::FicheroFacturaCompra;
    static constexpr auto Fecha = &F::FechaFacturaCompra;
    static constexpr auto Pendiente = &F::PendienteFacturaCompra;
    static constexpr auto Importe = &F::ImporteFacturaCompra;
    static constexpr auto ImporteIva = &F::ImporteIvaFacturaCompra;
    static constexpr auto Total = &F::TotalFacturaCompra;
    static constexpr auto Serie = &F::SerieFacturaCompra;
    static constexpr auto Numero = &F::NumeroFacturaCompra;
    static constexpr auto Destinatario = &F::DestinatarioFacturaCompra;
    static constexpr auto FormaPago = &F::FormaPagoFacturaCompra;
    static constexpr auto Cuenta = &F::CuentaFacturaCompra;
    static constexpr auto Fichero = &F::FicheroFacturaCompra;
    static constexpr auto Anotaciones = &F::AnotacionesFacturaCompra;
    static constexpr auto NumLineas = &F::NumLineasFacturaCompra;
    static constexpr auto Vencimiento = &F::VencimientoFacturaCompra;
    static constexpr auto Automatico = &F::AutomaticoFacturaCompra;
    static constexpr auto Dias = &F::DiasFacturaCompra;
    static Tabla<F>& TablaDe(Modelo& m) { return m.FacturasCompra; }
    static bool Graba(Modelo& m) { return GrabaFicheroFacturasCompra(m); }
};

template <>
struct CamposFactura<FacturaVenta> {
    using F = FacturaVenta;
    static constexpr TipoFactura kTipo = TipoFactura::Venta;
    static constexpr DestinoFichero kDocumento = DestinoFichero::FicheroFacturaVenta;
    static constexpr auto Fecha = &F::FechaFacturaVenta;
    static constexpr auto Pendiente = &F::PendienteFacturaVenta;
    static constexpr auto Importe = &F::ImporteFacturaVenta;
    static constexpr auto ImporteIva = &F::ImporteIvaFacturaVenta;
    static constexpr auto Total = &F::TotalFacturaVenta;
    static constexpr auto Serie = &F::SerieFacturaVenta;
    static constexpr auto Numero = &F::NumeroFacturaVenta;
    static constexpr auto Destinatario = &F::DestinatarioFacturaVenta;
    static constexpr auto FormaPago = &F::FormaPagoFacturaVenta;
    static constexpr auto Cuenta = &F::CuentaFacturaVenta;
    static constexpr auto Fichero = &F::FicheroFacturaVenta;
    static constexpr auto Anotaciones = &F::AnotacionesFacturaVenta;
    static constexpr auto NumLineas = &F::NumLineasFacturaVenta;
    static constexpr auto Vencimiento = &F::VencimientoFacturaVenta;
    static constexpr auto Automatico = &F::AutomaticoFacturaVenta;
    static constexpr auto Dias = &F::DiasFacturaVenta;
    static Tabla<F>& TablaDe(Modelo& m) { return m.FacturasVenta; }
    static bool Graba(Modelo& m) { return GrabaFicheroFacturasVenta(m); }
};
