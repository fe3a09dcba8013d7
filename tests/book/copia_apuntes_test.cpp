#include "book/copia_apuntes.h"
#include "core/modelo.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace prueba_copia_apuntes_test {

namespace {

Apunte Entrada(bool gasto, qint16 campaña, const char* cuenta, float cantidad, bool general = false)
{
    Apunte a;
    a.GastoApunte = gasto ? -1 : 0;
    a.CampañaApunte = campaña;
    a.CuentaOrigenApunte = QString::fromUtf8(cuenta);
    a.CantidadApunte = cantidad;
    a.GeneralApunte = general ? -1 : 0;
    return a;
}

Apunte PiernaCopia(int sentido)
{
    Apunte a = Entrada(sentido == 1, 1, "Caja", 0);
    a.TransferenciaApunte = -1;
    a.SentidoTransferenciaApunte = qint16(sentido);
    a.CuentaFinalApunte = QStringLiteral("Banco");
    return a;
}

std::vector<int> Filas(const CopiaApuntes& c)
{
    return c.Filas();
}

} // namespace

// Which builder the register's state selects and which entries it takes:
// the general entries whatever the rest says; a campaign, an account (the
// leg on its side of a transfer) and "Sin transferencias" combined.
TEST(CopiaApuntes, ElConstructorYLosApuntesQueToma)
{
    Entorno e;
    Modelo& m = *e.m;
    AñadeApuntes(m, {Entrada(true, 1, "Caja", 1), Entrada(false, 2, "Banco", 1), PiernaCopia(1), PiernaCopia(2),
                     Entrada(true, 2, "Caja", 0, true), Entrada(true, 2, "Caja", 0)});
    const struct {
        bool generales;
        int campaña;
        int cuenta;
        const char* nombre;
        bool sin;
        ConstructorCopia constructor;
        std::vector<int> filas;
    } casos[] = {
        {false, 0, 0, "", false, ConstructorCopia::Todos, {1, 2, 3, 4, 5, 6}},
        {false, 0, 0, "", true, ConstructorCopia::Todos, {1, 2}},
        {false, 1, 0, "", false, ConstructorCopia::Campaña, {1, 3, 4}},
        {false, 1, 0, "", true, ConstructorCopia::Campaña, {1}},
        {false, 0, 2, "Banco", false, ConstructorCopia::Cuenta, {2, 4}},
        {false, 0, 1, "Caja", false, ConstructorCopia::Cuenta, {1, 3, 5, 6}},
        {false, 0, 2, "Banco", true, ConstructorCopia::Cuenta, {2}},
        {false, 2, 1, "Caja", false, ConstructorCopia::CuentaCampaña, {5, 6}},
        {false, 1, 1, "Caja", true, ConstructorCopia::CuentaCampaña, {1}},
        {true, 0, 0, "", true, ConstructorCopia::Generales, {5}},
        {true, 0, 2, "Banco", false, ConstructorCopia::Generales, {5}},
    };
    for (const auto& c : casos) {
        const EstadoCopia estado{c.generales, c.campaña, c.cuenta, QString::fromUtf8(c.nombre), c.sin};
        EXPECT_EQ(EligeConstructor(estado), c.constructor) << c.campaña << " " << c.nombre << " " << c.sin;
        EXPECT_EQ(Filas(EligeCopiaApuntes(m, estado)), c.filas) << c.campaña << " " << c.nombre << " " << c.sin;
    }
}

// The sort by text: codes decide, the empty text first, a beginning before
// the longer text; equal texts from the latest entry to the earliest.
TEST(CopiaApuntes, OrdenDeTextosPorCodigos)
{
    Entorno e;
    Modelo& m = *e.m;
    const char* destinatarios[] = {"ñame", "Zeta", "alfa", "", "Árbol", "alfa", "Zet", "9"};
    for (const char* d : destinatarios) {
        m.Apuntes.Crece();
        m.Apuntes.Ultima().DestinatarioApunte = QString::fromUtf8(d);
    }
    CopiaApuntes copia = EligeCopiaApuntes(m, {});
    OrdenaCopiaApuntes(m, copia, ClaveOrden::Destinatario);
    EXPECT_EQ(Filas(copia), (std::vector<int>{4, 8, 7, 2, 6, 3, 5, 1}));
    EXPECT_EQ(copia.ApunteCopia(1), 4);
    EXPECT_EQ(copia.ApunteCopia(9), 0);
}

// The sort by date over a damaged book whose dates are partly not numbers:
// those rows come first, as entries without a date, latest first, and the
// dated ones follow in order, equal days latest first.
TEST(CopiaApuntes, FechasQueNoSonNumerosSeOrdenanComoSinFecha)
{
    Entorno e;
    Modelo& m = *e.m;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<int> sinFecha;
    std::vector<std::pair<double, int>> fechadas;
    for (int k = 1; k <= 200; ++k) {
        m.Apuntes.Crece();
        const double fecha = k % 3 == 0 ? nan : 46000 + (k * 37) % 50;
        m.Apuntes.Ultima().FechaApunte = fecha;
        if (std::isnan(fecha))
            sinFecha.insert(sinFecha.begin(), k);
        else
            fechadas.push_back({fecha, -k});
    }
    std::sort(fechadas.begin(), fechadas.end());
    std::vector<int> esperadas = sinFecha;
    for (const auto& [fecha, fila] : fechadas)
        esperadas.push_back(-fila);
    CopiaApuntes copia = EligeCopiaApuntes(m, {});
    OrdenaCopiaApuntes(m, copia, ClaveOrden::Fecha);
    EXPECT_EQ(Filas(copia), esperadas);
}

} // namespace prueba_copia_apuntes_test
