// The recipients' sheets of the names picked in the print dialog at the row
// limit: the picks are counted by name once, so that printing the sheets of
// one group with every recipient picked costs about what printing the same
// sheets without picks costs, instead of every recipient being compared with
// every pick. Their output on a small set is held to what it was by the
// end-to-end test of the picked outputs.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/impresion_maestros.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/impresion.h"

#include <gtest/gtest.h>

#include <QDialog>

namespace prueba_fichas_al_limite_test {

namespace {

constexpr int kGruposFichas = 8;

// 32767 recipients in 8 groups, each group's over the whole table: group 1
// holds the rows 1, 9, 17, …
struct DestinatariosAlLimite {
    DestinatariosAlLimite()
    {
        const int n = Tabla<Destinatario>::MaxFilas;
        m.Destinatarios.Redimensiona(n);
        for (int j = 1; j <= n; ++j) {
            Destinatario& d = m.Destinatarios[j];
            d.NombreDestinatario = QStringLiteral("Dest %1").arg(j);
            d.GrupoDestinatario = QStringLiteral("Grupo %1").arg((j - 1) % kGruposFichas + 1);
            d.CifDestinatario = QStringLiteral("B%1").arg(j, 8, 10, QLatin1Char('0'));
        }
    }

    // The best of two printouts' times of group 1's sheets, `elegidos` left
    // as the dialog's picks before its OK (none: the sheets of the group).
    qint64 Fichas(const QStringList& elegidos)
    {
        return MejorTiempoDeTrabajo(2, [&] {
            RespondeImpresion("CmdOk", [&](QDialog*) { m.ElegidoImpresion = elegidos; });
            ImprimeDestinatarios(nullptr, m, 2, QStringLiteral("Grupo 1"), 1);
        });
    }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

QString Ficha(int fila)
{
    return QStringLiteral("Destinatario nº: ") + TextoNumero(fila);
}

// Every name picked, last row first and row 9 twice: the group's 4096
// sheets within a few times their printout without picks, in the table's
// order, row 9's twice. Each record's key compared with every pick, the
// fault this is for, takes 3.7 s against 0.15 s, the sheets without picks
// 0.07 to 0.1 s, measured with the machine loaded.
TEST(FichasAlLimite, TodosElegidosComoLasDelGrupo)
{
    DestinatariosAlLimite d;
    const int n = d.m.Destinatarios.Num();
    const qint64 delGrupo = d.Fichas({});
    EXPECT_EQ(d.captura.Textos().count(Ficha(9)), 1);

    QStringList elegidos;
    for (int j = n; j >= 1; --j)
        elegidos << d.m.Destinatarios[j].NombreDestinatario;
    elegidos << QStringLiteral("Dest 9");
    const qint64 conElegidos = d.Fichas(elegidos);
    EXPECT_LE(conElegidos, 4 * delGrupo + 300) << conElegidos << " ms con elegidos, " << delGrupo << " ms sin ellos";

    const QStringList textos = d.captura.Textos();
    EXPECT_EQ(textos.count(Ficha(9)), 2);
    EXPECT_EQ(textos.count(Ficha(2)), 0) << "another group's recipient";
    const qsizetype primera = textos.indexOf(Ficha(1));
    const qsizetype ultima = textos.indexOf(Ficha(n - (n - 1) % kGruposFichas));
    EXPECT_GE(primera, 0);
    EXPECT_LT(primera, textos.indexOf(Ficha(9)));
    EXPECT_LT(textos.lastIndexOf(Ficha(9)), ultima);
}

} // namespace

} // namespace prueba_fichas_al_limite_test
