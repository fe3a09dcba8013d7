// The printouts limited to the records picked in the print dialog, on the
// generator's small data set, held byte for byte to the outputs they gave
// before each report looked its rows' keys up among the picks once instead
// of comparing every row with every pick: each record picked prints once, in
// the table's order whatever the order of the picks; one picked twice is
// picked once.

#include "core/modelo.h"
#include "masters/impresion_maestros.h"
#include "platform/cajas.h"
#include "support/datos_generados.h"
#include "support/impresion.h"
#include "support/volcado.h"
#include "work/impresion_partes.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <vector>

namespace prueba_salidas_elegidas_test {

namespace {

class SalidasElegidas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GeneraYCargaComoAlEmpezar(e));
    }

    // A printout through the print dialog, the entries at `elegidas` of its
    // record list picked in that order before its OK; its document written
    // out.
    QString Impreso(const std::vector<int>& elegidas, const std::function<void()>& imprime)
    {
        const size_t antes = captura.documentos.size();
        RespondeImpresion("CmdOk", [elegidas](QDialog* d) {
            auto* combo = d->findChild<ComboElegir*>(QStringLiteral("ComboElementos"));
            ASSERT_TRUE(combo);
            for (int i : elegidas) {
                ASSERT_LT(i, combo->count());
                emit combo->Elegido(i, combo->itemText(i));
            }
        });
        imprime();
        EXPECT_EQ(captura.documentos.size(), antes + 1);
        return captura.documentos.size() > antes ? VolcadoDocumento(captura.documentos.back()) : QString();
    }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

// The recipients' sheets of the picked names: two recipients of one name
// each print once, the name picked twice.
TEST_F(SalidasElegidas, FichasDeDestinatarios)
{
    ASSERT_GE(m.Destinatarios.Num(), 6);
    m.Destinatarios[5].NombreDestinatario = m.Destinatarios[2].NombreDestinatario;
    const QString fichas = Impreso({4, 1, 3, 1, 0}, [&] { ImprimeDestinatarios(nullptr, m, 2, QString(), -1); });
    ComparaConSalida(fichas, QStringLiteral("fichas_destinatarios_elegidos"));
}

// The work reports' information report of the picked reports, one picked
// twice and printed once, the frame every per-record report prints through.
TEST_F(SalidasElegidas, InformeDePartes)
{
    ASSERT_GE(m.Partes.Num(), 6);
    const QString informe = Impreso({5, 2, 0, 2}, [&] { ImprimeInformePartes(nullptr, m, RangoPartes{}); });
    ComparaConSalida(informe, QStringLiteral("informe_partes_elegidos"));
}

} // namespace

} // namespace prueba_salidas_elegidas_test
