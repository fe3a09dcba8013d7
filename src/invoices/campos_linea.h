#pragma once
// The lines of an account-book invoice, read and written alike for both
// kinds: one line of either kind, an invoice's lines, how many of them are
// in use and their sums. The lines module, the book mirrors and the invoice lists all
// read a line through here.

#include "core/ficheros/facturas.h"
#include "core/importes.h"

#include <QString>

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <utility>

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

// The fields of a line of each kind, in the order of LineaDesglose's.
template <class L>
inline constexpr auto kCamposLinea = nullptr;

template <>
inline constexpr auto kCamposLinea<LineaFacturaCompra> = std::tuple{
    &LineaFacturaCompra::GeneralLineaFacturaCompra,      &LineaFacturaCompra::OpcionParcelaLineaFacturaCompra,
    &LineaFacturaCompra::AgregadoAlmacenLineaFacturaCompra, &LineaFacturaCompra::CategoriaLineaFacturaCompra,
    &LineaFacturaCompra::SubcategoriaLineaFacturaCompra, &LineaFacturaCompra::FincaLineaFacturaCompra,
    &LineaFacturaCompra::CultivoLineaFacturaCompra,      &LineaFacturaCompra::CantidadLineaFacturaCompra,
    &LineaFacturaCompra::PrecioLineaFacturaCompra,       &LineaFacturaCompra::ImporteLineaFacturaCompra,
    &LineaFacturaCompra::IvaLineaFacturaCompra,          &LineaFacturaCompra::ImporteIvaLineaFacturaCompra,
    &LineaFacturaCompra::TotalLineaFacturaCompra,        &LineaFacturaCompra::IndiceFacturaLineaFacturaCompra,
    &LineaFacturaCompra::ApunteLineaFacturaCompra};

template <>
inline constexpr auto kCamposLinea<LineaFacturaVenta> = std::tuple{
    &LineaFacturaVenta::GeneralLineaFacturaVenta,      &LineaFacturaVenta::OpcionParcelaLineaFacturaVenta,
    &LineaFacturaVenta::AgregadoAlmacenLineaFacturaVenta, &LineaFacturaVenta::CategoriaLineaFacturaVenta,
    &LineaFacturaVenta::SubcategoriaLineaFacturaVenta, &LineaFacturaVenta::FincaLineaFacturaVenta,
    &LineaFacturaVenta::CultivoLineaFacturaVenta,      &LineaFacturaVenta::CantidadLineaFacturaVenta,
    &LineaFacturaVenta::PrecioLineaFacturaVenta,       &LineaFacturaVenta::ImporteLineaFacturaVenta,
    &LineaFacturaVenta::IvaLineaFacturaVenta,          &LineaFacturaVenta::ImporteIvaLineaFacturaVenta,
    &LineaFacturaVenta::TotalLineaFacturaVenta,        &LineaFacturaVenta::IndiceFacturaLineaFacturaVenta,
    &LineaFacturaVenta::ApunteLineaFacturaVenta};

// LineaDesglose's fields, in that order.
template <class D>
auto CamposDesglose(D& d)
{
    return std::tie(d.general, d.opcionParcela, d.agregado, d.categoria, d.subcategoria, d.finca, d.cultivo,
                    d.cantidad, d.precio, d.importe, d.iva, d.importeIva, d.total, d.indiceFactura, d.apunte);
}

// `copia(field of the line, field of the neutral line)` on each pair of
// fields, in order.
template <class L, class D, class Copia>
void EmparejaCamposLinea(L& l, D& d, Copia copia)
{
    std::apply(
        [&](auto... campo) { std::apply([&](auto&... suyo) { (copia(l.*campo, suyo), ...); }, CamposDesglose(d)); },
        kCamposLinea<std::remove_const_t<L>>);
}

// The line of either kind as a neutral line, and back.
template <class L>
LineaDesglose DesgloseDe(const L& l)
{
    LineaDesglose d;
    EmparejaCamposLinea(l, d, [](const auto& campo, auto& suyo) { suyo = campo; });
    return d;
}

template <class L>
void PonDesglose(L& l, const LineaDesglose& d)
{
    EmparejaCamposLinea(l, d, [](auto& campo, const auto& suyo) { campo = suyo; });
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

// A line's figures as every window shows them: those of the book entry
// that mirrors it (core/importes.h).
inline Cifras CifrasDeLinea(const LineaDesglose& l)
{
    return CifrasDeImporte(l.precio, l.cantidad, l.iva, l.total);
}

// The invoice's amount, tax amount and total as its Singles: the sums of
// its lines' figures as shown.
inline void PonSumas(FacturaCompra& f, const Cifras& s)
{
    f.ImporteFacturaCompra = float(EnEuros(s.base));
    f.ImporteIvaFacturaCompra = float(EnEuros(s.impuesto));
    f.TotalFacturaCompra = float(EnEuros(s.total));
}

inline void PonSumas(FacturaVenta& f, const Cifras& s)
{
    f.ImporteFacturaVenta = float(EnEuros(s.base));
    f.ImporteIvaFacturaVenta = float(EnEuros(s.impuesto));
    f.TotalFacturaVenta = float(EnEuros(s.total));
}

// The same figures read straight from a stored line of either kind,
// without copying its texts: an invoice's sums read every line, and a list
// of invoices every invoice.
template <class L>
Cifras CifrasDeLineaGuardada(const L& l)
{
    constexpr auto campos = kCamposLinea<L>;
    return CifrasDeImporte(l.*std::get<8>(campos), l.*std::get<7>(campos), l.*std::get<10>(campos),
                           l.*std::get<12>(campos));
}

// The sums of the figures of an invoice's lines in use, as shown.
template <class Factura>
Cifras CifrasDeLineas(const Factura& f)
{
    Cifras s;
    const auto& lineas = LineasDe(f);
    for (int k = 1; k <= LineasEnUso(f); ++k) {
        const Cifras c = CifrasDeLineaGuardada(lineas[size_t(k)]);
        s.base += c.base;
        s.impuesto += c.impuesto;
        s.total += c.total;
    }
    return s;
}

// The invoice's amount, tax amount and total become the sums of its lines'
// figures as shown, stored as its Singles: whatever writes the invoice
// file after its lines changed writes the sums of the lines it writes.
template <class Factura>
Cifras SumaLineas(Factura& f)
{
    const Cifras s = CifrasDeLineas(std::as_const(f));
    PonSumas(f, s);
    return s;
}
