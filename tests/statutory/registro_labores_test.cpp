// The tillage and machinery inspection registers of the notebook: entries
// without a machine left out with their numbers skipped, the columns that
// stand apart from their headers, the delivery note centred on its whole
// length and the inspecting company's identification looked up per row.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "statutory/cuaderno.h"
#include "support/filas.h"
#include "support/registro_impreso.h"

#include <gtest/gtest.h>

#include <limits>

namespace registro_labores_test {

namespace {

class RegistroLabores : public ::testing::Test, public RegistroImpreso {
protected:
    Labor& Trabajo(const QString& maquina, const QString& observacion)
    {
        Labor& l = NuevaFila(m.Labores);
        l.FechaLabor = 45000;
        l.FincaLabor = QStringLiteral("Norte");
        l.CultivoLabor = QStringLiteral("Olivo");
        l.MaquinariaLabor = maquina;
        l.NombreLabor = QStringLiteral("Arado");
        l.DuracionLabor = 3.5f;
        l.ObservacionesLabor = observacion;
        return l;
    }
    Revision& Inspeccion(const QString& empresa, const QString& albaran)
    {
        Revision& r = NuevaFila(m.Revisiones);
        r.FechaRevision = 45000;
        r.MaquinariaRevision = QStringLiteral("Atomizador");
        r.EmpresaRevision = empresa;
        r.AlbaranRevision = albaran;
        return r;
    }
    void Empresa(const QString& nombre, const QString& identificacion)
    {
        Destinatario& d = NuevaFila(m.Destinatarios);
        d.NombreDestinatario = nombre;
        d.IdentificacionDestinatario = identificacion;
    }
};

TEST_F(RegistroLabores, SinMaquinaFaltaDeLaTablaYSuObservacionSale)
{
    Trabajo(QStringLiteral("Tractor"), QString());
    Trabajo(QString(), QStringLiteral("A mano"));
    Trabajo(QStringLiteral("Tractor"), QStringLiteral("Con lluvia"));
    ImprimeRegistroLabores(m, p);

    const QString fecha = TextoFechaLocalOVacia(45000);
    const QString horas = TextoNumeroCeldaSimple(3.5f);
    EXPECT_EQ(T(Linea(QStringLiteral(" 1"))), T({" 1", fecha, "Norte", "Olivo", "Tractor", "Arado", horas}));
    EXPECT_EQ(T(Linea(QStringLiteral(" 3"))), T({" 3", fecha, "Norte", "Olivo", "Tractor", "Arado", horas}));
    EXPECT_EQ(Columna(QStringLiteral(" 2")), 0);
    // The hours two columns right of their header.
    EXPECT_EQ(Columna(QStringLiteral("Duración")), 120);
    EXPECT_EQ(Columna(horas), 122);

    const QStringList t = Textos();
    const auto leyenda = t.indexOf(QStringLiteral("Duración de labor en horas"));
    const auto mano = t.indexOf(QStringLiteral("Observaciones de nº orden:  2 A mano"));
    const auto lluvia = t.indexOf(QStringLiteral("Observaciones de nº orden:  3 Con lluvia"));
    EXPECT_GE(leyenda, 0) << T(t);
    EXPECT_LT(leyenda, mano);
    EXPECT_LT(mano, lluvia);
    EXPECT_EQ(Pagina(QStringLiteral("REGISTRO DE LABORES EN LOS CULTIVOS DE LA EXPLOTACIÓN")), 0);
    const OperacionImpresa* numero = Busca(Doc(), QStringLiteral(" 1 "));
    ASSERT_TRUE(numero);
    EXPECT_DOUBLE_EQ(numero->y, 280);
    EXPECT_DOUBLE_EQ(p.CurrentY, kInicioCuaderno);
}

// Hours stored as NaN or infinity (a damaged or foreign file) print as 0,
// never as "NAN" or "INF".
TEST_F(RegistroLabores, HorasQueNoSonNumeroSeImprimenComoCero)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (float horas : {std::numeric_limits<float>::quiet_NaN(), inf, -inf})
        Trabajo(QStringLiteral("Tractor"), QString()).DuracionLabor = horas;
    ImprimeRegistroLabores(m, p);
    const QString fecha = TextoFechaLocalOVacia(45000);
    for (const char* n : {" 1", " 2", " 3"})
        EXPECT_EQ(T(Linea(QString::fromUtf8(n))), T({n, fecha, "Norte", "Olivo", "Tractor", "Arado", " 0 "}));
}

TEST_F(RegistroLabores, SinEntradasNoHayPagina)
{
    ImprimeRegistroLabores(m, p);
    ImprimeRegistroRevisiones(m, p);
    EXPECT_TRUE(Textos().isEmpty());
    EXPECT_DOUBLE_EQ(p.CurrentY, kInicioCuaderno);
}

// A delivery note is a document's reference: printed whole, never cut, as
// its first characters would name another document, and so with no note.
TEST_F(RegistroLabores, AlbaranCentradoPorSuLongitudYEntero)
{
    struct Caso {
        QString albaran;
        QString celda;
        int columna;
    };
    const Caso casos[] = {
        {QStringLiteral("AB-1234567"), QStringLiteral("AB-1234567"), 115},
        {QStringLiteral("FACTURA-0000016X"), QStringLiteral("FACTURA-0000016X"), 112},
        // Centred on its 20 characters it would start at column 110, left
        // of its cell's rule at 173 mm: it starts after the rule instead,
        // narrowed to its cell.
        {QStringLiteral("ALB-2024-00001-ABCDE"), QStringLiteral("ALB-2024-00001-ABCDE"), 112},
    };
    Empresa(QStringLiteral("Itv Agraria"), QStringLiteral("Itv-7"));
    for (const Caso& c : casos)
        Inspeccion(QStringLiteral("Itv Agraria"), c.albaran);
    ImprimeRegistroRevisiones(m, p);

    for (const Caso& c : casos)
        EXPECT_EQ(Columna(c.celda), c.columna) << c.albaran.toStdString() << T(Textos());
    const QStringList t = Textos();
    for (const QString& texto : t)
        EXPECT_FALSE(texto.startsWith(QStringLiteral("Nota: "))) << T(t);
    // The date one column right of its header, the identification without
    // notes.
    EXPECT_EQ(Columna(QStringLiteral("Fecha revisión")), 22);
    EXPECT_EQ(Columna(TextoFechaLocalOVacia(45000)), 23);
    EXPECT_EQ(Columna(QStringLiteral("Itv-7")), 97);
}

TEST_F(RegistroLabores, EmpresaDesconocidaTrasUnaConocidaSinIdentificacion)
{
    Empresa(QStringLiteral("Itv Agraria"), QStringLiteral("Itv-7"));
    Empresa(QStringLiteral("Itv Agraria"), QStringLiteral("OTRA"));
    Inspeccion(QStringLiteral("Itv Agraria"), QStringLiteral("A1"));
    Inspeccion(QStringLiteral("Talleres Pérez"), QStringLiteral("A2"));
    ImprimeRegistroRevisiones(m, p);

    EXPECT_EQ(T(Linea(QStringLiteral(" 1"))),
              T({" 1", TextoFechaLocalOVacia(45000), "Atomizador", "Itv Agraria", "Itv-7", "A1"}));
    EXPECT_EQ(T(Linea(QStringLiteral(" 2"))),
              T({" 2", TextoFechaLocalOVacia(45000), "Atomizador", "Talleres Pérez", "A2"}));
    EXPECT_EQ(Cuenta(QStringLiteral("Itv-7")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("OTRA")), 0);
}

} // namespace

} // namespace registro_labores_test
