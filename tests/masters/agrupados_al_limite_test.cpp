// The masters' printouts and text reports grouped by category or group at
// the row limit: each group's records are found by name once, so that a
// grouped report costs about what the flat one of the same records costs,
// instead of every group being compared with every record. Their output on
// a small set is held to what it was by the end-to-end outputs test.

#include "core/modelo.h"
#include "masters/impresion_maestros.h"
#include "platform/texto_compacto.h"
#include "reports/informes_texto.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/impresion.h"

#include <gtest/gtest.h>

#include <QTextCharFormat>

namespace prueba_agrupados_al_limite_test {

namespace {

constexpr int kGrupos = 4096;

// 32767 subcategories and recipients spread over the first `usados` of
// 4096 categories and groups, each group's records over the whole table, as
// a holding's are; or, `usados` 0, belonging to none (an empty name).
struct MaestrosAlLimite {
    explicit MaestrosAlLimite(int usados = kGrupos)
    {
        const int n = Tabla<Subcategoria>::MaxFilas;
        m.Categorias.Redimensiona(kGrupos);
        m.Grupos.Redimensiona(kGrupos);
        for (int k = 1; k <= kGrupos; ++k) {
            m.Categorias[k].NombreCategoria = QStringLiteral("Categoría %1").arg(k);
            m.Grupos[k].NombreGrupo = QStringLiteral("Grupo %1").arg(k);
        }
        m.Subcategorias.Redimensiona(n);
        m.Destinatarios.Redimensiona(n);
        for (int j = 1; j <= n; ++j) {
            const int g = usados - (j - 1) % qMax(usados, 1);
            m.Subcategorias[j].NombreSubcategoria = QStringLiteral("Sub %1").arg(j);
            m.Destinatarios[j].NombreDestinatario = QStringLiteral("Dest %1").arg(j);
            if (g > 0) {
                m.Subcategorias[j].CategoriaSubcategoria = QStringLiteral("Categoría %1").arg(g);
                m.Destinatarios[j].GrupoDestinatario = QStringLiteral("Grupo %1").arg(g);
            }
        }
    }

    // The best of three printouts' times, each through the dialog's OK: a
    // loaded machine only ever adds time, and once in a full parallel run it
    // added more than the margin to one side.
    qint64 Impresion(const std::function<void()>& imprime)
    {
        return MejorTiempoDeTrabajo(3, [&] {
            RespondeImpresion("CmdOk");
            imprime();
        });
    }

    // The best of two text reports' times, written as the report window
    // writes them, away from any window.
    qint64 Informe(int seccion, int modo)
    {
        return MejorTiempoDeTrabajo(2, [&] {
            TextoCompacto texto{QTextCharFormat()};
            ContextoInforme c{m, texto};
            m.Seccion = qint16(seccion);
            m.ModoListado = qint16(modo);
            EscribeInformeSeccion(c);
            parrafos = texto.NumParrafos();
        });
    }

    UnaImpresora impresora;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
    qint64 parrafos = 0;
};

// Grouped under 4096 headings, within a few times the printout of the same
// records in one group; group 1's members are the table's rows 4096, 8192,
// … in that order. Each record asked of every group, the fault this is for
// (some 134 million comparisons a list), takes 2.1 to 2.3 s a list against
// 0.2 s, with one group's list 0.08 to 0.19 s, all measured with the
// machine loaded.
TEST(AgrupadosAlLimite, ImpresosComoLosDeUnGrupo)
{
    MaestrosAlLimite uno(1);
    const qint64 deUna =
        uno.Impresion([&] { ImprimeSubcategorias(nullptr, uno.m, 3, QStringLiteral("Categoría 1")); });
    const qint64 deUno =
        uno.Impresion([&] { ImprimeDestinatarios(nullptr, uno.m, 3, QStringLiteral("Grupo 1"), 1); });
    MaestrosAlLimite e;
    const qint64 agrupadas = e.Impresion([&] { ImprimeSubcategorias(nullptr, e.m, 1, {}); });
    EXPECT_LE(agrupadas, 4 * deUna + 300) << agrupadas << " ms agrupadas, " << deUna << " ms de una categoría";
    const QStringList subcategorias = e.captura.Textos();
    const qsizetype grupo1 = subcategorias.indexOf(QStringLiteral("Categoría 1"));
    ASSERT_GE(grupo1, 0);
    EXPECT_EQ(subcategorias.mid(grupo1 + 1, 2),
              (QStringList{QStringLiteral("Sub-Categoría nº 1"), QStringLiteral("Sub 4096")}));
    EXPECT_EQ(subcategorias.count(QStringLiteral("Sub-Categoría nº 8")), kGrupos - 1);
    EXPECT_TRUE(subcategorias.contains(QStringLiteral("Sub 32767")));

    const qint64 agrupados = e.Impresion([&] { ImprimeDestinatarios(nullptr, e.m, 1, QString(), -1); });
    EXPECT_LE(agrupados, 4 * deUno + 300) << agrupados << " ms agrupados, " << deUno << " ms de un grupo";
    const QStringList destinatarios = e.captura.Textos();
    EXPECT_EQ(destinatarios.count(QStringLiteral("Dest. nº 1")), kGrupos);
    EXPECT_TRUE(destinatarios.contains(QStringLiteral("Dest 32767")));
}

// The text reports the same, against the report of the records of one
// category or group (without the masters' window, the filter names none: the
// records of no category). With the fault, 1.9 to 2.0 s a report against
// 0.05 to 0.11 s, one group's 0.04 to 0.06 s.
TEST(AgrupadosAlLimite, InformesDeTextoComoLosDeUnGrupo)
{
    MaestrosAlLimite ninguno(0);
    const qint64 deUna = ninguno.Informe(8, 3);
    const qint64 parrafosDeUna = ninguno.parrafos;
    const qint64 deUno = ninguno.Informe(9, 3);
    const qint64 parrafosDeUno = ninguno.parrafos;
    EXPECT_GT(parrafosDeUna, Tabla<Subcategoria>::MaxFilas);
    MaestrosAlLimite e;
    const qint64 agrupadas = e.Informe(8, 1);
    EXPECT_LE(agrupadas, 4 * deUna + 300) << agrupadas << " ms agrupadas, " << deUna << " ms de una categoría";
    EXPECT_GT(e.parrafos, parrafosDeUna);
    const qint64 agrupados = e.Informe(9, 1);
    EXPECT_LE(agrupados, 4 * deUno + 300) << agrupados << " ms agrupados, " << deUno << " ms de un grupo";
    EXPECT_GT(e.parrafos, parrafosDeUno);
}

} // namespace

} // namespace prueba_agrupados_al_limite_test
