#pragma once
// The lines of an account-book invoice, read and written alike for both
// kinds: one line of either kind, an invoice's lines and how many of them
// are in use. The lines module, the book mirrors and the invoice lists all
// read a line through here.

#include "core/ficheros/facturas.h"

#include <QString>

#include <algorithm>

// One line of either kind: the fields of `LineaFacturaCompra` without the
// kind in their names.
struct LineaDesglose {
    qint16 general = 0;
    qint16 opcionParcela = 0;
    qint16 agregado = 0;
    QString categoria;
    QString subcategoria;
    QString finca;
    QString cultivo;
    float cantidad = 0;
    float precio = 0;
    float importe = 0;
    float iva = 0;
    float importeIva = 0;
    float total = 0;
    qint16 indiceFactura = 0;
    qint16 apunte = 0;
};

inline LineaDesglose DesgloseDe(const LineaFacturaCompra& l)
{
    return {l.GeneralLineaFacturaCompra, l.OpcionParcelaLineaFacturaCompra, l.AgregadoAlmacenLineaFacturaCompra,
            l.CategoriaLineaFacturaCompra, l.SubcategoriaLineaFacturaCompra, l.FincaLineaFacturaCompra,
            l.CultivoLineaFacturaCompra, l.CantidadLineaFacturaCompra, l.PrecioLineaFacturaCompra,
            l.ImporteLineaFacturaCompra, l.IvaLineaFacturaCompra, l.ImporteIvaLineaFacturaCompra,
            l.TotalLineaFacturaCompra, l.IndiceFacturaLineaFacturaCompra, l.ApunteLineaFacturaCompra};
}

inline LineaDesglose DesgloseDe(const LineaFacturaVenta& l)
{
    return {l.GeneralLineaFacturaVenta, l.OpcionParcelaLineaFacturaVenta, l.AgregadoAlmacenLineaFacturaVenta,
            l.CategoriaLineaFacturaVenta, l.SubcategoriaLineaFacturaVenta, l.FincaLineaFacturaVenta,
            l.CultivoLineaFacturaVenta, l.CantidadLineaFacturaVenta, l.PrecioLineaFacturaVenta,
            l.ImporteLineaFacturaVenta, l.IvaLineaFacturaVenta, l.ImporteIvaLineaFacturaVenta,
            l.TotalLineaFacturaVenta, l.IndiceFacturaLineaFacturaVenta, l.ApunteLineaFacturaVenta};
}

inline void PonDesglose(LineaFacturaCompra& l, const LineaDesglose& d)
{
    l.GeneralLineaFacturaCompra = d.general;
    l.OpcionParcelaLineaFacturaCompra = d.opcionParcela;
    l.AgregadoAlmacenLineaFacturaCompra = d.agregado;
    l.CategoriaLineaFacturaCompra = d.categoria;
    l.SubcategoriaLineaFacturaCompra = d.subcategoria;
    l.FincaLineaFacturaCompra = d.finca;
    l.CultivoLineaFacturaCompra = d.cultivo;
    l.CantidadLineaFacturaCompra = d.cantidad;
    l.PrecioLineaFacturaCompra = d.precio;
    l.ImporteLineaFacturaCompra = d.importe;
    l.IvaLineaFacturaCompra = d.iva;
    l.ImporteIvaLineaFacturaCompra = d.importeIva;
    l.TotalLineaFacturaCompra = d.total;
    l.IndiceFacturaLineaFacturaCompra = d.indiceFactura;
    l.ApunteLineaFacturaCompra = d.apunte;
}

inline void PonDesglose(LineaFacturaVenta& l, const LineaDesglose& d)
{
    l.GeneralLineaFacturaVenta = d.general;
    l.OpcionParcelaLineaFacturaVenta = d.opcionParcela;
    l.AgregadoAlmacenLineaFacturaVenta = d.agregado;
    l.CategoriaLineaFacturaVenta = d.categoria;
    l.SubcategoriaLineaFacturaVenta = d.subcategoria;
    l.FincaLineaFacturaVenta = d.finca;
    l.CultivoLineaFacturaVenta = d.cultivo;
    l.CantidadLineaFacturaVenta = d.cantidad;
    l.PrecioLineaFacturaVenta = d.precio;
    l.ImporteLineaFacturaVenta = d.importe;
    l.IvaLineaFacturaVenta = d.iva;
    l.ImporteIvaLineaFacturaVenta = d.importeIva;
    l.TotalLineaFacturaVenta = d.total;
    l.IndiceFacturaLineaFacturaVenta = d.indiceFactura;
    l.ApunteLineaFacturaVenta = d.apunte;
}

// The book row of the line's mirror.
inline qint16& EnlaceDe(LineaFacturaCompra& l) { return l.ApunteLineaFacturaCompra; }
inline qint16& EnlaceDe(LineaFacturaVenta& l) { return l.ApunteLineaFacturaVenta; }
inline qint16 EnlaceDe(const LineaFacturaCompra& l) { return l.ApunteLineaFacturaCompra; }
inline qint16 EnlaceDe(const LineaFacturaVenta& l) { return l.ApunteLineaFacturaVenta; }

// The stored line count, and the lines 1..count (element 0 is spare).
inline float& CuentaLineas(FacturaCompra& f) { return f.NumLineasFacturaCompra; }
inline float& CuentaLineas(FacturaVenta& f) { return f.NumLineasFacturaVenta; }
inline float CuentaLineas(const FacturaCompra& f) { return f.NumLineasFacturaCompra; }
inline float CuentaLineas(const FacturaVenta& f) { return f.NumLineasFacturaVenta; }
inline auto& LineasDe(FacturaCompra& f) { return f.LineasFacturaCompra; }
inline auto& LineasDe(FacturaVenta& f) { return f.LineasFacturaVenta; }
inline const auto& LineasDe(const FacturaCompra& f) { return f.LineasFacturaCompra; }
inline const auto& LineasDe(const FacturaVenta& f) { return f.LineasFacturaVenta; }

// The lines in use: the stored count, within what an invoice holds.
template <class Factura>
int LineasEnUso(const Factura& f)
{
    return std::clamp(LineasDeCuenta(CuentaLineas(f)), 0, Factura::MaxLineas);
}
