// The fertilisation register of the notebook: a line per product with the
// row number on each, the entry's own cells on its first printed line and
// dashes on the others, the batch and invoice of each product's first
// purchase, and the product notes in slot order.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "statutory/cuaderno.h"
#include "support/filas.h"
#include "support/registro_impreso.h"

#include <gtest/gtest.h>

namespace registro_abonados_test {

namespace {

const QString kGuionFecha = QStringLiteral("         -");
const QString kGuion = QStringLiteral("          -");

class RegistroAbonados : public ::testing::Test, public RegistroImpreso {
protected:
    RegistroAbonados()
    {
        Cultivo& c = NuevaFila(m.Cultivos);
        c.NombreCultivo = QStringLiteral("Olivo");
        c.VariedadCultivo = QStringLiteral("Picual");
    }
    // An entry with these products in slots 1, 2… (an empty name leaves its
    // slot empty), 10 of each.
    Abonado& Entrada(const QStringList& productos)
    {
        Abonado& a = NuevaFila(m.Abonados);
        a.FechaAbonado = 45000;
        a.FincaAbonado = QStringLiteral("Norte");
        a.CultivoAbonado = QStringLiteral("Olivo");
        for (int k = 1; k <= productos.size(); ++k) {
            a.ProductoAbonado[size_t(k)] = productos[k - 1];
            a.CantidadAbonado[size_t(k)] = 10;
        }
        return a;
    }
    void Compra(const QString& articulo, const QString& lote, const QString& albaran)
    {
        Apunte& a = NuevaFila(m.Apuntes);
        a.SubcategoriaApunte = articulo;
        a.LoteApunte = lote;
        a.AlbaranApunte = albaran;
    }
};

TEST_F(RegistroAbonados, TresProductosTresLineasNumeradasConGuiones)
{
    Compra(QStringLiteral("Urea"), QStringLiteral("L7"), QStringLiteral("F-100"));
    Compra(QStringLiteral("Urea"), QStringLiteral("L8"), QStringLiteral("F-200"));
    Compra(QStringLiteral("Potasa"), QStringLiteral("P1"), QStringLiteral("F-300"));
    Entrada({QStringLiteral("Urea"), QStringLiteral("Potasa"), QStringLiteral("Nunca comprado")});
    ImprimeRegistroAbonados(m, p);

    const QString fecha = TextoFechaLocalOVacia(45000);
    EXPECT_EQ(T(Linea(QStringLiteral(" 1"), 0)), T({" 1", fecha, "Norte", "Olivo", "Picual", "Urea", " 10", "L7", "F-100"}));
    EXPECT_EQ(T(Linea(QStringLiteral(" 1"), 1)),
              T({" 1", kGuionFecha, kGuion, kGuion, kGuion, "Potasa", " 10", "P1", "F-300"}));
    // A product never bought after ones that were: no batch, no invoice.
    EXPECT_EQ(T(Linea(QStringLiteral(" 1"), 2)), T({" 1", kGuionFecha, kGuion, kGuion, kGuion, "Nunca comprado", " 10"}));
    EXPECT_EQ(Cuenta(QStringLiteral(" 1")), 3);
    // Batch and invoice end at columns 116 and 128; the quantity at 101.
    EXPECT_EQ(Columna(QStringLiteral("L7")), 114);
    EXPECT_EQ(Columna(QStringLiteral("F-100")), 123);
    EXPECT_EQ(Columna(QStringLiteral(" 10")), 101);
    EXPECT_EQ(Columna(kGuionFecha), 22);
    EXPECT_EQ(Columna(kGuion, 2), 65);
    EXPECT_EQ(Cuenta(QStringLiteral("L8")), 0);
    EXPECT_DOUBLE_EQ(p.CurrentY, kInicioCuaderno);
}

TEST_F(RegistroAbonados, PrimerHuecoVacioLlevaLaFechaEnSuPrimeraLinea)
{
    Entrada({QString(), QStringLiteral("Urea"), QStringLiteral("Potasa")});
    ImprimeRegistroAbonados(m, p);

    EXPECT_EQ(T(Linea(QStringLiteral("Urea"))),
              T({" 1", TextoFechaLocalOVacia(45000), "Norte", "Olivo", "Picual", "Urea", " 10"}));
    EXPECT_EQ(T(Linea(QStringLiteral("Potasa"))), T({" 1", kGuionFecha, kGuion, kGuion, kGuion, "Potasa", " 10"}));
}

TEST_F(RegistroAbonados, NotasDeProductosEnOrdenDeHuecoUnaVezCadaNombre)
{
    const QString largoA = QStringLiteral("Abono foliar de algas marinas");
    const QString largoB = QStringLiteral("Quelato de hierro al seis por ciento");
    const QString largoC = QStringLiteral("Sulfato amónico granulado");
    Entrada({QStringLiteral("Urea"), largoB});
    Entrada({largoA, largoC});
    Entrada({largoA, largoB, largoC});
    ImprimeRegistroAbonados(m, p);

    // Every first product before any second one: A (slot 1), then B and C
    // (slot 2); each name once.
    const QStringList t = Textos();
    const QString notaA = QStringLiteral("Nota: Abono foliar de a...  = ") + largoA;
    const QString notaB = QStringLiteral("Nota: Quelato de hierro...  = ") + largoB;
    const QString notaC = QStringLiteral("Nota: Sulfato amónico g...  = ") + largoC;
    EXPECT_EQ(Cuenta(notaA), 1) << T(t);
    EXPECT_EQ(Cuenta(notaB), 1) << T(t);
    EXPECT_EQ(Cuenta(notaC), 1) << T(t);
    EXPECT_LT(t.indexOf(notaA), t.indexOf(notaB));
    EXPECT_LT(t.indexOf(notaB), t.indexOf(notaC));
    EXPECT_EQ(Cuenta(QStringLiteral("Abono foliar de a")), 2);
}

} // namespace

} // namespace registro_abonados_test
