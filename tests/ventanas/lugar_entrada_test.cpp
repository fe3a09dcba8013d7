#include "ventanas/lugar_entrada.h"

#include "core/modelo.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/filas.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>

namespace prueba_lugar_entrada_test {

// The term filter offers each municipal term once, in the order of the
// first sector that has it, and no empty term.
TEST(LugarEntrada, CadaTerminoUnaVezEnElOrdenDeSuPrimerSector)
{
    Entorno e;
    FilasConTexto(e.m->Parcelas, &Parcela::TerminoParcela, {"Baza", "", "Caniles", "Baza", "Zújar", "Caniles"});
    QDialog ventana;
    LugarEntrada lugar(*e.m, &ventana);
    lugar.RellenaTerminos();
    EXPECT_EQ(Entradas(lugar.ComboTermino()),
              (QStringList{QStringLiteral("Baza"), QStringLiteral("Caniles"), QStringLiteral("Zújar")}));
}

// At the row limit of the sectors, each in a term of its own, the list is
// made in one pass: every entry editor fills it as it opens.
TEST(LugarEntrada, LosTerminosAlLimiteDeFilasSeListanDeUnaVez)
{
    Entorno e;
    const int n = 32767;
    e.m->Parcelas.Redimensiona(n);
    for (int k = 1; k <= n; ++k)
        e.m->Parcelas[k].TerminoParcela = QStringLiteral("Término %1").arg(k);
    QDialog ventana;
    LugarEntrada lugar(*e.m, &ventana);
    const qint64 ms = MejorTiempoDeTrabajo(3, [&] { lugar.RellenaTerminos(); });
    // Each term compared with every one listed before it, the fault this is
    // for, takes 1.6 s against 0.05 s, measured with the machine loaded.
    EXPECT_LT(ms, 400);
    ASSERT_EQ(lugar.ComboTermino()->count(), n);
    EXPECT_EQ(lugar.ComboTermino()->itemText(n - 1), QStringLiteral("Término 32767"));
}

} // namespace prueba_lugar_entrada_test
