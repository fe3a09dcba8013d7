#pragma once
// A small holding for the filter and summary tests: campaigns "2025" and
// "2026" (the first current), the sectors, farms and crops of the shared
// structure, accounts "Caja" and "Banco", a recipient, a category and two
// subcategories, and the entries given.

#include "core/modelo.h"
#include "filters/form_ges_filtro.h"
#include "support/ayuda.h"

#include <QLocale>
#include <QString>

#include <initializer_list>
#include <memory>

namespace libro_filtros {

// An expense or income of price `total` × 1 without tax, booked on "Caja"
// in campaign 1, on farm "Finca Norte", crop "Olivo", recipient "Agro SL",
// category "Abonos".
inline Apunte Movimiento(bool gasto, float total, qint16 campaña = 1, bool pendiente = false)
{
    Apunte a;
    a.FechaApunte = 46000;
    a.GastoApunte = gasto ? -1 : 0;
    a.PrecioApunte = total;
    a.CantidadApunte = 1;
    a.TotalApunte = total;
    a.CampañaApunte = campaña;
    a.PendienteApunte = pendiente ? -1 : 0;
    a.CuentaOrigenApunte = QStringLiteral("Caja");
    a.FincaApunte = QStringLiteral("Finca Norte");
    a.CultivoApunte = QStringLiteral("Olivo");
    a.DestinatarioApunte = QStringLiteral("Agro SL");
    a.CategoriaApunte = QStringLiteral("Abonos");
    a.SubcategoriaApunte = gasto ? QStringLiteral("Nitrato") : QStringLiteral("Venta");
    return a;
}

inline Apunte Gasto(float total, qint16 campaña = 1) { return Movimiento(true, total, campaña); }
inline Apunte Ingreso(float total, qint16 campaña = 1) { return Movimiento(false, total, campaña); }

// A leg of a transfer of `importe` from "Caja" to "Banco": 1 the origin
// leg, 2 the destination leg.
inline Apunte Pierna(int sentido, float importe, qint16 campaña = 1)
{
    Apunte a = PiernaTransferencia(sentido, importe, campaña);
    a.CantidadApunte = sentido == 1 ? 1 : 0;
    return a;
}

struct Libro {
    EnEspañol locale;
    Entorno e;
    Modelo& m = *e.m;

    explicit Libro(std::initializer_list<Apunte> libro = {})
    {
        PreparaExplotacion(m, QStringLiteral("Granja"), {QStringLiteral("2025"), QStringLiteral("2026")}, 1);
        LlenaSectoresFincasCultivos(m, 2.5f);
        m.NombreImpuesto = QStringLiteral("Iva");
        for (const char* nombre : {"Caja", "Banco"})
            Cuenta(nombre);
        AñadeDestinatarios(m, {"Agro SL"});
        AñadeCategorias(m, {"Abonos"});
        AñadeSubcategorias(m, {"Nitrato", "Venta"});
        AñadeApuntes(m, libro);
    }
    ::Cuenta& Cuenta(const char* nombre, float saldoInicial = 0, bool oculta = false)
    {
        m.Cuentas.Crece();
        ::Cuenta& c = m.Cuentas.Ultima();
        c.NombreCuenta = QString::fromUtf8(nombre);
        c.SaldoInicialCuenta = saldoInicial;
        c.OcultaCuenta = oculta ? -1 : 0;
        return c;
    }
    void Añade(const Apunte& a) { AñadeApuntes(m, {a}); }
};

// The movement filter over `m` as the main window opens it (loaded, shown and
// activated), kept in `w`.
inline FormGesFiltro& AbreFiltro(Modelo& m, std::unique_ptr<FormGesFiltro>& w)
{
    w = std::make_unique<FormGesFiltro>(m, nullptr);
    w->Carga();
    w->show();
    w->Activa();
    return *w;
}

} // namespace libro_filtros
