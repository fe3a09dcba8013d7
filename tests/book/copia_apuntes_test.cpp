#include "book/copia_apuntes.h"
#include "core/modelo.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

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
    for (const Apunte& a : {Entrada(true, 1, "Caja", 1), Entrada(false, 2, "Banco", 1), PiernaCopia(1), PiernaCopia(2),
                            Entrada(true, 2, "Caja", 0, true), Entrada(true, 2, "Caja", 0)}) {
        m.Apuntes.Crece();
        m.Apuntes.Ultima() = a;
    }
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

} // namespace prueba_copia_apuntes_test
