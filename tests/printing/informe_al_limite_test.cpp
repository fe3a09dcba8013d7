// The per-record report frame at the row limit with every record picked:
// each row's key is looked up among the picks once, so that the run of the
// picked records costs about what the run of all the records costs, instead
// of every row's key being compared with every pick. Its output on a small
// set is held to what it was by the end-to-end test of the picked outputs.

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/claves_impresion.h"
#include "printing/informe_registros.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/impresion.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace prueba_informe_al_limite_test {

namespace {

QString LineaFila(int fila)
{
    return QStringLiteral("fila %1").arg(fila);
}

// Every work report picked, the last first and row 7 twice: within twice
// the run of all the reports, each printed in the table's order, row 7's
// twice.
TEST(InformeAlLimite, TodosElegidosComoTodos)
{
    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    const int n = Tabla<Parte>::MaxFilas;
    m.Partes.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        m.Partes[k].FechaParte = 45000 + k % 365;
        m.Partes[k].TrabajadorParte = QStringLiteral("Trabajador %1").arg(k);
    }
    InformeRegistros informe;
    informe.Titulo = QStringLiteral("INFORME");
    informe.Edicion = &Modelo::EdicionParte;
    informe.Filas = [](const Modelo& mm) { return mm.Partes.Num(); };
    informe.Clave = ClaveParte;
    informe.Bloque = [](BloqueRegistro& b, int fila, bool) {
        b.p.Imprime(10, LineaFila(fila));
        b.Fin();
    };
    const auto imprime = [&](const QStringList& elegidos) {
        return MejorTiempoDeTrabajo(2, [&] {
            m.EdicionParte.Imprimiendo = -1;
            RespondeImpresion("CmdOk", [&](QDialog*) { m.ElegidoImpresion = elegidos; });
            ImprimeInformeRegistros(nullptr, m, informe);
        });
    };
    const qint64 todos = imprime({});

    QStringList elegidos;
    for (int k = n; k >= 1; --k)
        elegidos << ClaveParte(m, k);
    elegidos << ClaveParte(m, 7);
    const qint64 conElegidos = imprime(elegidos);
    EXPECT_LE(conElegidos, 2 * todos + 50) << conElegidos << " ms con elegidos, " << todos << " ms todos";

    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.count(LineaFila(7)), 2);
    EXPECT_EQ(textos.count(LineaFila(8)), 1);
    EXPECT_LT(textos.indexOf(LineaFila(1)), textos.indexOf(LineaFila(7)));
    EXPECT_LT(textos.lastIndexOf(LineaFila(7)), textos.indexOf(LineaFila(n)));
}

} // namespace

} // namespace prueba_informe_al_limite_test
