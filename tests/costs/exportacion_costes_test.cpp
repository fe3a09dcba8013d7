// The export of a report's grid, read back from the workbook: every grid
// row as text, the widths, and the ranges that end at the list's last row.

#include "costs/costs.h"
#include "costs/form_ges_coste.h"
#include "platform/escritorio.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/hoja_leida.h"
#include "support/ventanas.h"

#include <QCheckBox>
#include <QMap>
#include <QPointer>

#include <gtest/gtest.h>

namespace prueba_exportacion_costes_test {

class ExportacionCostes : public ::testing::Test {
protected:
    ExportacionCostes()
    {
        PreparaExplotacion(m, QStringLiteral("Sur"), {QStringLiteral("2026")}, 1);
        FilasConTexto(m.Fincas, &Finca::NombreFinca, {"Finca Norte", "Finca Este", "Finca Oeste"});
        // Four treatments on two of the farms.
        const char* lugares[] = {"Finca Norte", "Finca Este", "Finca Norte", "=1+1"};
        for (const char* l : lugares) {
            m.Tratamientos.Crece();
            m.Tratamientos.Ultima().FincaTratamiento = QString::fromUtf8(l);
            m.Tratamientos.Ultima().CosteTratamiento = 2;
        }
        ventana = qobject_cast<FormGesCoste*>(AbreInformeCostes(m, InformeCostes::Tratamientos, nullptr));
    }
    ~ExportacionCostes() override
    {
        delete ventana.data();
    }
    HojaLeida Exporta()
    {
        const QStringList abiertos = DocumentosAbiertos([this] {
            GuionTest sinAvisos;
            Pulsa(*ventana, "ExportarTratamientos");
        });
        EXPECT_EQ(abiertos.size(), 1);
        if (abiertos.isEmpty())
            return {};
        EXPECT_TRUE(abiertos[0].startsWith(e.Ruta(QStringLiteral("Exportaciones/Costes de tratamientos 20"))));
        return LeeHojaLeida(abiertos[0]);
    }

    EnEspañol español;
    Entorno e;
    Modelo& m = *e.m;
    QPointer<FormGesCoste> ventana;
};

TEST_F(ExportacionCostes, ListaDeApuntesConTodasLasFilasComoTexto)
{
    const HojaLeida h = Exporta();
    EXPECT_EQ(h.anchos.value(1), 12 + 0.7109375) << "12 characters, with the sheet's padding";
    EXPECT_EQ(h.textos.value(QStringLiteral("A1")), QStringLiteral("     Fecha"));
    EXPECT_EQ(h.textos.value(QStringLiteral("B5")), QStringLiteral("=1+1"));
    EXPECT_EQ(h.textos.value(QStringLiteral("C2")), QStringLiteral("2,00"));
    for (const char* celda : {"A1", "B5", "C2"})
        EXPECT_EQ(h.tipos.value(QString::fromUtf8(celda)), QStringLiteral("s")) << celda;
    // n = 4 entries + 1: C2:C5 right-aligned.
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("C5")), QStringLiteral("right"));
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("A3")), QStringLiteral("center"));
    EXPECT_TRUE(h.textos.value(QStringLiteral("B6")).isEmpty()) << "the grid's blank rows stay blank";
    EXPECT_NE(h.alineaciones.value(QStringLiteral("C6")), QStringLiteral("right"));
}

TEST_F(ExportacionCostes, SumasHastaLaUltimaClaveConSuma)
{
    Pulsa(Hijo<QCheckBox>(ventana.data(), "CheckSumarTratamientos"));
    const HojaLeida h = Exporta();
    EXPECT_EQ(h.textos.value(QStringLiteral("B2")), QStringLiteral("Finca Norte"));
    EXPECT_EQ(h.textos.value(QStringLiteral("C2")), QStringLiteral("4,00"));
    EXPECT_EQ(h.textos.value(QStringLiteral("B3")), QStringLiteral("Finca Este"));
    // n = 2 keys with a sum + 1.
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("C3")), QStringLiteral("right"));
    EXPECT_NE(h.alineaciones.value(QStringLiteral("C4")), QStringLiteral("right"));
}

} // namespace prueba_exportacion_costes_test
