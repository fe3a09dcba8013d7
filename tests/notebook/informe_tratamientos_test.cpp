// The treatments report: its fields, the adviser's and applicator's data,
// the product lines in their pieces (all six products), the cost with the
// currency sign, and the key the dialog lists a treatment under.

#include "informes_prueba.h"

#include "base/textos.h"
#include "notebook/informes_cuaderno.h"

#include <QDate>

#include <limits>

namespace prueba_informe_tratamientos_test {

using namespace prueba_informes_prueba;

namespace {

const QString kTituloTratamientos = QStringLiteral("INFORME DE TRATAMIENTOS REALIZADOS");

Tratamiento TratamientoBase()
{
    Tratamiento t;
    t.FechaTratamiento = DiaOle(QDate(2026, 3, 5));
    t.FincaTratamiento = QStringLiteral("Norte");
    t.CultivoTratamiento = QStringLiteral("Olivo");
    t.AlternativasTratamiento = QStringLiteral("Trampas");
    return t;
}

class InformeTratamientos : public InformeCuaderno {
protected:
    QStringList Imprime(const Tratamiento& t, std::vector<int> elegidas = {})
    {
        m.Tratamientos.Redimensiona(1);
        m.Tratamientos[1] = t;
        return InformeCuaderno::Imprime(ImprimeInformeTratamientos, m.EdicionTratamiento, std::move(elegidas));
    }
};

TEST_F(InformeTratamientos, UnTratamientoCompletoConSeisProductosYLosDatosDelTecnico)
{
    m.Destinatarios.Redimensiona(1);
    m.Destinatarios[1].NombreDestinatario = QStringLiteral("Ana");
    m.Destinatarios[1].DireccionDestinatario = QStringLiteral("C/ Mayor 1");
    m.SignoMoneda = QStringLiteral("$");
    Tratamiento t = TratamientoBase();
    t.PorParcelaTratamiento = -1;
    t.TecnicoTratamiento = QStringLiteral("Ana");
    t.AplicadorTratamiento = QStringLiteral("Luis");   // no recipient of that name
    t.Producto1Tratamiento = QStringLiteral("Cobre");
    t.Cantidad1Tratamiento = 2;
    t.Unidad1Tratamiento = QStringLiteral("l");
    t.Dosis1Tratamiento = 1.5f;
    t.UnidadDosis1Tratamiento = QStringLiteral("l/ha");
    t.PlazoSeguridad1Tratamiento = 15;
    t.Producto5Tratamiento = QStringLiteral("Aceite");
    t.Cantidad5Tratamiento = 4;
    t.Unidad5Tratamiento = QStringLiteral("l");
    t.PlazoSeguridad5Tratamiento = 7;
    t.Producto6Tratamiento = QStringLiteral("Azufre");
    t.Cantidad6Tratamiento = 3;
    t.Unidad6Tratamiento = QStringLiteral("kg");
    t.PlagaTratamiento = QStringLiteral("Repilo");
    t.MaquinariaTratamiento = QStringLiteral("Atomizador");
    t.VolumenCaldoTratamiento = 1000;
    t.CosteTratamiento = 80;
    t.DistanciaTratamiento = QStringLiteral("50 m");
    t.EficaciaTratamiento = QStringLiteral("Buena");
    t.ObservacionesTratamiento = QStringLiteral("Sin viento");
    const QStringList textos = Imprime(t);
    EXPECT_EQ(T(textos),
              T({kTituloTratamientos, "Nº:  1   05/03/2026", "Parcela afectada: ", "Norte",
                 "Técnico responsable: ", "Ana", " ", "Datos: ", "Dirección: ", "C/ Mayor 1", "Aplicador: ", "Luis",
                 "Producto 1: ", " 2 l de Cobre al  1.5 l/ha  P.S.:  15 días", "Producto 5: ",
                 " 4 l de Aceite  P.S.:  7 días", "Producto 6: ", " 3 kg de Azufre", "Cultivo a tratar:  ", "Olivo",
                 "Plaga a tratar:  ", "Repilo", "Maquinaria utilizada:  ", "Atomizador", "Volumen caldo: ", " 1000",
                 "Coste del tratamiento: ", " 80.00 $", "Distancia de seguridad a pozos o masas de agua potable: ",
                 "50 m", "Eficacia:  ", "Buena", "Observaciones:  ", "Sin viento", " 1 "}));
    // Measured one blank short: 15 + "Atomizador" + "Maquinaria utilizada: " + 8.
    EXPECT_DOUBLE_EQ(Busca(Doc(), QStringLiteral("Volumen caldo: "))->x, 54 * kCol8);
    // 15 + "Olivo" + "Cultivo a tratar:  " + 8.
    EXPECT_DOUBLE_EQ(Busca(Doc(), QStringLiteral("Plaga a tratar:  "))->x, 46 * kCol8);
    // Product 6 without a safety interval leaves its line open: the crop's
    // label goes down by the column rule.
    EXPECT_GT(Busca(Doc(), QStringLiteral("Cultivo a tratar:  "))->y, Busca(Doc(), QStringLiteral(" 3 kg de Azufre"))->y);
}

TEST_F(InformeTratamientos, LasPiezasDeUnaLineaDeProducto)
{
    const struct {
        float cantidad;
        float dosis;
        qint16 plazo;
        QStringList linea;   // what the product prints
    } casos[] = {
        {2, 1.5f, 10, {"Producto 1: ", " 2 l de Cobre al  1.5 l/ha  P.S.:  10 días"}},
        {2, 0, 0, {"Producto 1: ", " 2 l de Cobre"}},
        // A negative quantity, or one that is not a number (a damaged or
        // foreign file): the name and the positive pieces, never the
        // interval alone.
        {-2, 1.5f, 10, {"Producto 1: ", "Cobre al  1.5 l/ha  P.S.:  10 días"}},
        {-2, 0, 10, {"Producto 1: ", "Cobre  P.S.:  10 días"}},
        {-2, 0, 0, {"Producto 1: ", "Cobre"}},
        {std::numeric_limits<float>::quiet_NaN(), 0, 15, {"Producto 1: ", "Cobre  P.S.:  15 días"}},
        {-std::numeric_limits<float>::infinity(), 0, 15, {"Producto 1: ", "Cobre  P.S.:  15 días"}},
        // An infinite one shows as 0, as every number that is not one.
        {std::numeric_limits<float>::infinity(), 0, 15, {"Producto 1: ", " 0 l de Cobre  P.S.:  15 días"}},
        // Quantity 0: nothing at all.
        {0, 1.5f, 10, {}},
    };
    double ySinProducto = 0;
    {
        Imprime(TratamientoBase());
        ySinProducto = Busca(Doc(), QStringLiteral("Cultivo a tratar:  "))->y;
    }
    for (const auto& c : casos) {
        Tratamiento t = TratamientoBase();
        t.Producto1Tratamiento = QStringLiteral("Cobre");
        t.Cantidad1Tratamiento = c.cantidad;
        t.Unidad1Tratamiento = QStringLiteral("l");
        t.Dosis1Tratamiento = c.dosis;
        t.UnidadDosis1Tratamiento = QStringLiteral("l/ha");
        t.PlazoSeguridad1Tratamiento = c.plazo;
        const QStringList textos = Imprime(t);
        EXPECT_EQ(T(Entre(textos, QStringLiteral("Norte"), QStringLiteral("Cultivo a tratar:  ")).mid(1)), T(c.linea))
            << c.cantidad << " " << c.dosis << " " << c.plazo;
        if (c.linea.isEmpty()) {
            EXPECT_DOUBLE_EQ(Busca(Doc(), QStringLiteral("Cultivo a tratar:  "))->y, ySinProducto) << "no gap";
        }
    }
}

TEST_F(InformeTratamientos, ElCosteLlevaElSignoDeMonedaTalComoEste)
{
    for (const char* signo : {"€", ""}) {
        m.SignoMoneda = QString::fromUtf8(signo);
        Tratamiento t = TratamientoBase();
        t.CosteTratamiento = 12.5f;
        const QStringList textos = Imprime(t);
        EXPECT_EQ(T(Entre(textos, QStringLiteral("Coste del tratamiento: "))),
                  T({"Coste del tratamiento: ", QStringLiteral(" 12.50 ") + m.SignoMoneda, " 1 "}));
    }
}

// A cost prints to the cent, taken as typed and rounded once, a half away
// from zero: never the three decimals of a figure worked out unrounded.
TEST_F(InformeTratamientos, ElCosteAlCentimo)
{
    const struct {
        float coste;
        const char* texto;
    } casos[] = {
        {4087.436f, " 4087.44 €"},
        {87.5f, " 87.50 €"},
        {12.005f, " 12.01 €"},
        {-3.335f, "-3.34 €"},
        {0.004f, " 0.00 €"},
    };
    m.SignoMoneda = QStringLiteral("€");
    for (const auto& c : casos) {
        Tratamiento t = TratamientoBase();
        t.CosteTratamiento = c.coste;
        const QStringList textos = Imprime(t);
        EXPECT_EQ(T(Entre(textos, QStringLiteral("Coste del tratamiento: "))),
                  T({"Coste del tratamiento: ", QString::fromUtf8(c.texto), " 1 "}))
            << c.coste;
    }
}

TEST_F(InformeTratamientos, UnTecnicoSinDestinatarioSoloSuLinea)
{
    Tratamiento t = TratamientoBase();
    t.TecnicoTratamiento = QStringLiteral("Pedro");
    m.Destinatarios.Redimensiona(1);
    m.Destinatarios[1].NombreDestinatario = QStringLiteral("Ana");
    m.Destinatarios[1].DireccionDestinatario = QStringLiteral("C/ Mayor 1");
    const QStringList textos = Imprime(t);
    EXPECT_EQ(T(Entre(textos, QStringLiteral("Técnico responsable: "), QStringLiteral("Cultivo a tratar:  "))),
              T({"Técnico responsable: ", "Pedro"}));
}

TEST_F(InformeTratamientos, LaClaveDeLaListaEsPosicionFechaYAlternativas)
{
    const QStringList textos = Imprime(TratamientoBase(), {0});
    EXPECT_EQ(T(lista), T({" 1   05/03/2026   Trampas"}));
    EXPECT_TRUE(textos.contains(QStringLiteral("Nº:  1   05/03/2026")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Finca afectada: ")));
}

} // namespace

} // namespace prueba_informe_tratamientos_test
