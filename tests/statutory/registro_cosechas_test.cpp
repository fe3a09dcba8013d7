// The harvest register of the notebook: the product table and, on the same
// page or a new one, the customers' table with the tax number, composed
// address and identification of each row's own customer.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "statutory/cuaderno.h"
#include "support/filas.h"
#include "support/registro_impreso.h"

#include <gtest/gtest.h>

namespace registro_cosechas_test {

namespace {

const QString kClientes = QStringLiteral("DATOS DEL CLIENTE O RECEPTOR DE LA COSECHA");

class RegistroCosechas : public ::testing::Test, public RegistroImpreso {
protected:
    RegistroCosechas() { m.SignoMoneda = QStringLiteral("€"); }
    Cosecha& Venta(const QString& producto, const QString& receptor)
    {
        Cosecha& c = NuevaFila(m.Cosechas);
        c.FechaCosecha = 45000;
        c.FincaCosecha = QStringLiteral("Norte");
        c.CultivoCosecha = QStringLiteral("Olivo");
        c.ProductoCosecha = producto;
        c.CantidadCosecha = 1500;
        c.UnidadesCosecha = QStringLiteral("Kilos");
        c.PrecioCosecha = 0.45f;
        c.ReceptorCosecha = receptor;
        c.LoteCosecha = QStringLiteral("L%1").arg(m.Cosechas.Num());
        return c;
    }
    Destinatario& Cliente(const QString& nombre, const QString& calle, const QString& cp, const QString& poblacion,
                          const QString& provincia)
    {
        Destinatario& d = NuevaFila(m.Destinatarios);
        d.NombreDestinatario = nombre;
        d.CifDestinatario = QStringLiteral("CIF-") + nombre.left(1);
        d.IdentificacionDestinatario = QStringLiteral("RGS-") + nombre.left(1);
        d.DireccionDestinatario = calle;
        d.CodigoPostalDestinatario = cp;
        d.PoblacionDestinatario = poblacion;
        d.ProvinciaDestinatario = provincia;
        return d;
    }
};

TEST_F(RegistroCosechas, SinProductoEnNingunaTablaNiSuObservacion)
{
    Cliente(QStringLiteral("Almazara"), QStringLiteral("Calle Mayor 1"), QString(), QString(), QString());
    Venta(QStringLiteral("Aceituna"), QStringLiteral("Almazara")).ObservacionesCosecha = QStringLiteral("Buena");
    Venta(QString(), QStringLiteral("Almazara")).ObservacionesCosecha = QStringLiteral("Sin producto");
    ImprimeRegistroCosechas(m, p);

    EXPECT_EQ(T(Linea(QStringLiteral("Aceituna"))),
              T({" 1", TextoFechaLocalOVacia(45000), "Norte", "Olivo", "Aceituna", " 1500 Kilos", " 0.45 €"}));
    EXPECT_EQ(Columna(QStringLiteral(" 1500 Kilos")), 106);
    EXPECT_EQ(Columna(QStringLiteral(" 0.45 €")), 120);
    EXPECT_EQ(T(Linea(QStringLiteral("L1"))), T({" 1", "L1", "Almazara", "CIF-A", "Calle Mayor 1", "RGS-A"}));
    EXPECT_EQ(Cuenta(QStringLiteral(" 2")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("L2")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("Observaciones de nº orden:  1 Buena")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("Observaciones de nº orden:  2 Sin producto")), 0);
    // The identification one column right of its header.
    EXPECT_EQ(Columna(QStringLiteral("Identificación")), 114);
    EXPECT_EQ(Columna(QStringLiteral("RGS-A")), 115);
    EXPECT_EQ(Pagina(kClientes), 0);
    const OperacionImpresa* numero = Busca(Doc(), QStringLiteral(" 1 "));
    ASSERT_TRUE(numero);
    EXPECT_DOUBLE_EQ(numero->y, 282);
    EXPECT_EQ(Cuenta(QStringLiteral(
                  "Nota: Indentificación obtenido de la casilla Nº Registro o identificación (ROPO, RIA, RGSEAA, "
                  "etc.) en Destinatarios")),
              1);
    EXPECT_DOUBLE_EQ(p.CurrentY, kInicioCuaderno);
}

// A price per unit prints as typed with two decimals at least, as an
// amount ("1.70 €", not "1.7 €"), centred by the length of the price alone.
TEST_F(RegistroCosechas, PrecioConSusDosDecimales)
{
    const struct {
        float precio;
        const char* texto;
    } casos[] = {{1.7f, " 1.70 €"}, {142, " 142.00 €"}, {0.425f, " 0.425 €"}};
    for (const auto& c : casos)
        Venta(QStringLiteral("Aceituna %1").arg(m.Cosechas.Num() + 1), QString()).PrecioCosecha = c.precio;
    ImprimeRegistroCosechas(m, p);
    for (const auto& c : casos)
        EXPECT_EQ(Cuenta(QString::fromUtf8(c.texto)), 1) << c.texto << T(Textos());
    EXPECT_EQ(Columna(QStringLiteral(" 1.70 €")), 120);
}

TEST_F(RegistroCosechas, CadaFilaConLaDireccionYDatosDeSuCliente)
{
    struct Caso {
        QString nombre, calle, cp, poblacion, provincia, direccion;
    };
    const Caso casos[] = {
        {"Completo", "Calle Real 3", "23001", "Jaén", "Jaén", "Calle Real 3, 23001 Jaén ("},
        {"Provincia", "Camino 2", "", "", "Granada", "Camino 2 (Granada)"},
        {"Calle", "Plaza 9", "", "", "", "Plaza 9"},
        {"Vacia", "", "", "Baeza", "", " Baeza"},
    };
    for (const Caso& c : casos) {
        Cliente(c.nombre, c.calle, c.cp, c.poblacion, c.provincia);
        Venta(QStringLiteral("Aceite"), c.nombre);
    }
    Venta(QStringLiteral("Aceite"), QStringLiteral("Desconocido"));
    ImprimeRegistroCosechas(m, p);

    for (int i = 0; i < 4; ++i) {
        const Caso& c = casos[i];
        const QString lote = QStringLiteral("L%1").arg(i + 1);
        EXPECT_EQ(T(Linea(lote)), T({TextoNumero(i + 1), lote, c.nombre, "CIF-" + c.nombre.left(1), c.direccion,
                                     "RGS-" + c.nombre.left(1)}))
            << c.nombre.toStdString();
    }
    // An unknown customer: nothing of the customer printed before it.
    EXPECT_EQ(T(Linea(QStringLiteral("L5"))), T({" 5", "L5", "Desconocido"}));
    // The whole composed address in its note.
    EXPECT_EQ(Cuenta(QStringLiteral("Nota: Calle Real 3, 23001 Jaén (...  = Calle Real 3, 23001 Jaén (Jaén)")), 1) << T(Textos());
}

TEST(RegistroCosechasSalto, TablaDeClientesEnPaginaNuevaSiLaPrimeraAcabaBajo255)
{
    // The register started high on its page and low on it: the product
    // table's legends end above 255 mm in the first case, below in the
    // second.
    for (const double inicio : {20.0, 228.0}) {
        RegistroImpreso r;
        Cosecha& c = NuevaFila(r.m.Cosechas);
        c.ProductoCosecha = QStringLiteral("Aceite");
        c.LoteCosecha = QStringLiteral("L1");
        r.p.CurrentY = inicio;
        ImprimeRegistroCosechas(r.m, r.p);

        const OperacionImpresa* leyenda = Busca(r.Doc(), QStringLiteral("Nota: En precio poner el precio unitario"));
        ASSERT_TRUE(leyenda);
        const double trasLinea = leyenda->y + 2 * 3.2;   // the legend's line and an empty one at 8 pt
        const bool abajo = trasLinea > 255;
        // No page break of its own before the customers' table.
        EXPECT_LE(leyenda->y + 3.2, kLimiteCuaderno);
        EXPECT_EQ(abajo, inicio > 200) << leyenda->y;
        EXPECT_EQ(r.Pagina(kClientes), abajo ? 1 : 0) << inicio;
        // One empty line under the product table, or the top of a new page.
        const OperacionImpresa* titulo = Busca(r.Doc(), QStringLiteral("REGISTRO DE COSECHA COMERCIALIZADA PRODUCIDA EN LA EXPLOTACIÓN"), 1);
        ASSERT_TRUE(titulo);
        EXPECT_DOUBLE_EQ(titulo->y, abajo ? kInicioCuaderno : trasLinea) << inicio;
    }
}

} // namespace

} // namespace registro_cosechas_test
