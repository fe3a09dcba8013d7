// The analyses register of the notebook: the object and destination codes
// centred in their cells, their legends once per item and group or once per
// row for a hand-typed text, nothing for an empty value, and the analyses
// without a laboratory left out of the table, the legends and observations.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "statutory/cuaderno.h"
#include "support/filas.h"
#include "support/registro_impreso.h"

#include <gtest/gtest.h>

namespace registro_analisis_test {

namespace {

class RegistroAnalisis : public ::testing::Test, public RegistroImpreso {
protected:
    Analisis& Analiza(const QString& objeto, const QString& destino, const QString& laboratorio = QStringLiteral("Lab Sur"))
    {
        Analisis& a = NuevaFila(m.Analisis);
        a.FechaAnalisis = 45000;
        a.LaboratorioAnalisis = laboratorio;
        a.BoletinAnalisis = QStringLiteral("B%1").arg(m.Analisis.Num());
        a.ObjetoAnalisis = objeto;
        a.DestinoAnalisis = destino;
        return a;
    }
};

const QString kFoliar = QStringLiteral("(Fo) Foliar");
const QString kCosecha = QStringLiteral("(Co) Cosecha");
const QString kIntegrada = QStringLiteral("(Pi) Producción integrada");
const QString kOficial = QStringLiteral("(Co) Control oficial");

// Each legend line spells out the code its cell shows ("(Ot)" for an
// object typed by hand, "(De)" for such a destination) and its text, once
// per code and text in each group, however many rows show them.
TEST_F(RegistroAnalisis, LeyendasUnaVezPorCodigoYTextoEnCadaGrupo)
{
    Analiza(kFoliar, kIntegrada);
    Analiza(kFoliar, kOficial);
    Analiza(QStringLiteral("Raíz de planta"), kIntegrada);
    Analiza(QStringLiteral("Raíz de planta"), QStringLiteral("(Ot) Otros (indicar)"));
    Analiza(kCosecha, kOficial);
    ImprimeRegistroAnalisis(m, p);

    EXPECT_EQ(T(Linea(QStringLiteral("B3"))), T({" 3", TextoFechaLocalOVacia(45000), "Lab Sur", "B3", "(Ot)", "(Pi)"}));
    EXPECT_EQ(T(Linea(QStringLiteral("B4"))), T({" 4", TextoFechaLocalOVacia(45000), "Lab Sur", "B4", "(Ot)", "(De)"}));
    EXPECT_EQ(Columna(QStringLiteral("(Fo)")), 85);
    EXPECT_EQ(Columna(QStringLiteral("(Pi)")), 93);

    const QStringList esperadas = {
        QStringLiteral("Nota: Incluir materia activa y resultado cuando se trata del análisis de un residuo o elemento"),
        QStringLiteral("Nota: (Fo) = (Fo) Foliar"),
        QStringLiteral("Nota: (Ot) = Raíz de planta"),
        QStringLiteral("Nota: (Co) = (Co) Cosecha"),
        QStringLiteral("Nota: (Pi) = (Pi) Producción integrada"),
        QStringLiteral("Nota: (Co) = (Co) Control oficial"),
        QStringLiteral("Nota: (De) = (Ot) Otros (indicar)"),
    };
    const QStringList t = Textos();
    const auto desde = t.indexOf(esperadas.first());
    ASSERT_GE(desde, 0) << T(t);
    EXPECT_EQ(T(t.mid(desde, esperadas.size())), T(esperadas));
    EXPECT_EQ(Cuenta(QStringLiteral("Nota: (Fo) = (Fo) Foliar")), 1);
    EXPECT_EQ(Pagina(esperadas.last()), 0);
    // The page number of its close at 282 mm.
    const OperacionImpresa* numero = Busca(Doc(), QStringLiteral(" 1 "));
    ASSERT_TRUE(numero);
    EXPECT_DOUBLE_EQ(numero->y, 282);
    EXPECT_DOUBLE_EQ(p.CurrentY, kInicioCuaderno);
}

TEST_F(RegistroAnalisis, ObjetoVacioSinCodigoNiLeyenda)
{
    Analiza(kFoliar, kIntegrada);
    Analiza(QString(), QString());
    ImprimeRegistroAnalisis(m, p);

    EXPECT_EQ(T(Linea(QStringLiteral("B2"))), T({" 2", TextoFechaLocalOVacia(45000), "Lab Sur", "B2"}));
    EXPECT_EQ(Cuenta(QStringLiteral("(Fo)")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("(Pi)")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("Nota: (De) = ")), 0);
}

TEST_F(RegistroAnalisis, SinLaboratorioFueraDeTablaLeyendasYObservaciones)
{
    Analiza(kFoliar, kIntegrada).ObservacionesAnalisis = QStringLiteral("Primera");
    Analisis& sin = Analiza(QStringLiteral("A mano"), kOficial, QString());
    sin.ObservacionesAnalisis = QStringLiteral("Nunca enviada");
    Analiza(kFoliar, kIntegrada).ObservacionesAnalisis = QStringLiteral("Tercera");
    ImprimeRegistroAnalisis(m, p);

    EXPECT_EQ(Columna(QStringLiteral(" 2")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("Nota: (Ot) = A mano")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("Nota: (Co) = (Co) Control oficial")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("Observaciones de nº orden:  2 Nunca enviada")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("Observaciones de nº orden:  1 Primera")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("Observaciones de nº orden:  3 Tercera")), 1);
}

TEST_F(RegistroAnalisis, ResultadoCentradoEnDiezDesde117)
{
    Analiza(kFoliar, kIntegrada).ConcentracionAnalisis = QStringLiteral("0,05");
    Analiza(kFoliar, kIntegrada).ConcentracionAnalisis = QStringLiteral("0,125");
    Analiza(kFoliar, kIntegrada).ConcentracionAnalisis = QStringLiteral("Resultado muy largo");
    ImprimeRegistroAnalisis(m, p);

    EXPECT_EQ(Columna(QStringLiteral("0,05")), 120);
    EXPECT_EQ(Columna(QStringLiteral("0,125")), 120);
    EXPECT_EQ(Cuenta(QStringLiteral("Resultado muy largo")), 1);
}

} // namespace

} // namespace registro_analisis_test
