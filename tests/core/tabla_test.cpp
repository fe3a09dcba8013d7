#include "core/tabla.h"
#include "support/paginas_proceso.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <iterator>
#include <memory>

namespace prueba_tabla_test {

namespace {
struct Fila {
    qint16 n = 0;
    QString s;
    float x = 0;
};
} // namespace

TEST(Tabla, CreceConFilaVaciaYBorraSubiendoLasSiguientes)
{
    Tabla<Fila> t;
    EXPECT_EQ(t.Num(), 0);
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(t.Crece());
        EXPECT_EQ(t[k].n, 0);
        EXPECT_TRUE(t[k].s.isEmpty());
        t[k] = Fila{qint16(k), QString::number(k), float(k)};
    }
    t.Borra(2);
    ASSERT_EQ(t.Num(), 2);
    EXPECT_EQ(t[1].n, 1);
    EXPECT_EQ(t[2].n, 3);
    EXPECT_EQ(t[2].s, QStringLiteral("3"));
    t.Borra(0);
    t.Borra(3);
    EXPECT_EQ(t.Num(), 2);
    ASSERT_TRUE(t.Crece());
    EXPECT_EQ(t[3].n, 0) << "a row grown after a delete starts empty";
    t.Limpia();
    EXPECT_EQ(t.Num(), 0);
}

TEST(Tabla, NoCreceMasAllaDeLaCuentaDeUnFichero)
{
    Tabla<Fila> t;
    t.Redimensiona(Tabla<Fila>::MaxFilas);
    EXPECT_EQ(t.Num(), 32767);
    EXPECT_FALSE(t.Crece());
    EXPECT_EQ(t.Num(), 32767);
}

TEST(Tabla, RedimensionaConservaLasFilasQueQuedan)
{
    Tabla<Fila> t;
    t.Redimensiona(3);
    t[2].n = 7;
    t.Redimensiona(2);
    EXPECT_EQ(t[2].n, 7);
    t.Redimensiona(-5);
    EXPECT_EQ(t.Num(), 0);
}

namespace {

// A table of `n` rows with something in every column.
void Llena(Tabla<Fila>& t, int n)
{
    t.Redimensiona(n);
    for (int k = 0; k <= n; ++k)
        t[k] = Fila{qint16(k + 1), QStringLiteral("fila %1").arg(k), float(k) + 0.5f};
}

bool Vacia(const Fila& f) { return f.n == 0 && f.s.isNull() && f.x == 0; }

} // namespace

// Every way rows leave a table and come back: the rows that come back are
// empty in every column, the stamp has changed at each step, and iteration
// covers exactly Num() rows.
TEST(Tabla, LasFilasQueVuelvenLleganVaciasYElSelloCambia)
{
    struct Caso {
        const char* nombre;
        std::function<void(Tabla<Fila>&)> quita;
        std::function<void(Tabla<Fila>&)> vuelve;
        int primeraVacia;  // the first row that must come back empty
    };
    const Caso casos[] = {
        {"clear, resize", [](Tabla<Fila>& t) { t.Limpia(); }, [](Tabla<Fila>& t) { t.Redimensiona(5); }, 0},
        {"clear, grow", [](Tabla<Fila>& t) { t.Limpia(); },
         [](Tabla<Fila>& t) { for (int k = 0; k < 5; ++k) ASSERT_TRUE(t.Crece()); }, 0},
        {"fresh table moved in", [](Tabla<Fila>& t) { t = Tabla<Fila>{}; },
         [](Tabla<Fila>& t) { t.Redimensiona(5); }, 0},
        {"shrink, grow", [](Tabla<Fila>& t) { t.Redimensiona(2); }, [](Tabla<Fila>& t) { t.Redimensiona(5); }, 3},
        {"delete, grow", [](Tabla<Fila>& t) { t.Borra(1); t.Borra(4); t.Borra(3); },
         [](Tabla<Fila>& t) { while (t.Num() < 5) ASSERT_TRUE(t.Crece()); }, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Tabla<Fila> t;
        Llena(t, 5);
        const quint64 lleno = t.Cambios();
        c.quita(t);
        const quint64 quitado = t.Cambios();
        EXPECT_NE(quitado, lleno);
        EXPECT_EQ(std::distance(t.begin(), t.end()), t.Num());
        c.vuelve(t);
        EXPECT_NE(t.Cambios(), quitado);
        ASSERT_EQ(t.Num(), 5);
        EXPECT_EQ(std::distance(t.begin(), t.end()), 5);
        for (int k = c.primeraVacia; k <= 5; ++k)
            EXPECT_TRUE(Vacia(t[k])) << "row " << k;
    }
}

// Row k removed and put back where it was, as a deletion that could not be
// stored is undone.
void PoneDeNuevo(Tabla<Fila>& t, int k)
{
    Fila borrada = t[k];
    t.Borra(k);
    t.Inserta(k, std::move(borrada));
}

TEST(Tabla, UnaFilaPuestaDeNuevoVuelveASuSitio)
{
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Tabla<Fila> t;
        Llena(t, 3);
        const quint64 antes = t.Cambios();
        PoneDeNuevo(t, k);
        ASSERT_EQ(t.Num(), 3);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(t[i].s, QStringLiteral("fila %1").arg(i));
        EXPECT_NE(t.Cambios(), antes);
    }
}

// A followed row number keeps naming its record: a row removed before it
// lowers it, one after it or a row grown leaves it, and its own row gone
// (removed, cut off, the table cleared or replaced by a shorter one) makes
// it 0. A copy of the table follows nothing, and a number let go is no
// longer touched.
TEST(Tabla, UnaFilaSeguidaSigueASuRegistro)
{
    struct Caso {
        const char* nombre;
        std::function<void(Tabla<Fila>&)> cambio;
        int queda;
    };
    const Caso casos[] = {
        {"an earlier row removed", [](Tabla<Fila>& t) { t.Borra(1); }, 2},
        {"two earlier rows removed", [](Tabla<Fila>& t) { t.Borra(2); t.Borra(1); }, 1},
        {"a later row removed", [](Tabla<Fila>& t) { t.Borra(4); }, 3},
        {"a row grown", [](Tabla<Fila>& t) { ASSERT_TRUE(t.Crece()); }, 3},
        {"its own row removed", [](Tabla<Fila>& t) { t.Borra(3); }, 0},
        {"its own row removed, then an earlier one", [](Tabla<Fila>& t) { t.Borra(3); t.Borra(1); }, 0},
        {"cut before it", [](Tabla<Fila>& t) { t.Redimensiona(2); }, 0},
        {"cut after it", [](Tabla<Fila>& t) { t.Redimensiona(4); }, 3},
        {"cleared", [](Tabla<Fila>& t) { t.Limpia(); }, 0},
        {"a fresh table moved in", [](Tabla<Fila>& t) { t = Tabla<Fila>{}; }, 0},
        {"a shorter table copied in",
         [](Tabla<Fila>& t) {
             Tabla<Fila> corta;
             Llena(corta, 2);
             t = corta;
         },
         0},
        {"a copy changed", [](Tabla<Fila>& t) { Tabla<Fila> copia(t); copia.Borra(1); copia.Limpia(); }, 3},
        {"an earlier row removed and put back", [](Tabla<Fila>& t) { PoneDeNuevo(t, 2); }, 3},
        {"a later row removed and put back", [](Tabla<Fila>& t) { PoneDeNuevo(t, 5); }, 3},
        {"its own row removed and put back", [](Tabla<Fila>& t) { PoneDeNuevo(t, 3); }, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Tabla<Fila> t;
        Llena(t, 5);
        auto fila = std::make_shared<int>(3);
        t.Sigue(fila);
        c.cambio(t);
        EXPECT_EQ(*fila, c.queda);
        if (*fila) {
            EXPECT_EQ(t[*fila].s, QStringLiteral("fila 3"));
        }
    }
    Tabla<Fila> t;
    Llena(t, 5);
    auto fila = std::make_shared<int>(3);
    t.Sigue(fila);
    std::weak_ptr<int> suelta = fila;
    fila.reset();
    t.Borra(1);
    EXPECT_TRUE(suelta.expired());
    EXPECT_EQ(t.Num(), 4);
}

TEST(Tabla, BorrarSubeLasFilasYLaUltimaVuelveVacia)
{
    Tabla<Fila> t;
    Llena(t, 4);
    t.Borra(2);
    ASSERT_EQ(t.Num(), 3);
    EXPECT_EQ(t[1].s, QStringLiteral("fila 1"));
    EXPECT_EQ(t[2].s, QStringLiteral("fila 3"));
    EXPECT_EQ(t[3].s, QStringLiteral("fila 4"));
    EXPECT_EQ(t.Ultima().s, QStringLiteral("fila 4"));
    ASSERT_TRUE(t.Crece());
    EXPECT_TRUE(Vacia(t.Ultima()));
}

// A cleared table keeps its room: read again to as many rows it takes no new
// memory, and its rows stay where they were.
TEST(Tabla, LimpiaConservaElSitio)
{
    for (bool conTablaNueva : {false, true}) {
        Tabla<Fila> t;
        Llena(t, 100);
        const Fila* antes = &t[1];
        if (conTablaNueva)
            t = Tabla<Fila>{};
        else
            t.Limpia();
        EXPECT_EQ(t.Num(), 0);
        EXPECT_TRUE(Vacia(t[0]));
        t.Redimensiona(100);
        EXPECT_EQ(&t[1], antes) << conTablaNueva;
        EXPECT_TRUE(Vacia(t[100]));
    }
}

// A copy holds the rows, not the room: grown, it grows with empty rows.
TEST(Tabla, LaCopiaTieneLasFilasYCreceVacia)
{
    Tabla<Fila> t;
    Llena(t, 6);
    t.Redimensiona(2);
    for (Tabla<Fila> copia : {Tabla<Fila>(t), [&] { Tabla<Fila> c; Llena(c, 9); c = t; return c; }()}) {
        ASSERT_EQ(copia.Num(), 2);
        EXPECT_EQ(copia[2].s, QStringLiteral("fila 2"));
        EXPECT_EQ(std::distance(copia.begin(), copia.end()), 2);
        copia.Redimensiona(4);
        EXPECT_TRUE(Vacia(copia[3]));
        EXPECT_TRUE(Vacia(copia[4]));
    }
}

// A table at the row limit holds megabytes of rows: they lie in memory
// advised for 2 MiB pages, and the rows read back what was written, in the
// table and in its copy.
TEST(Tabla, AlLimiteSusFilasVanEnPaginasGrandes)
{
    if (!SistemaConPaginasGrandes())
        GTEST_SKIP() << "este sistema no da páginas de 2 MiB";
    struct FilaAncha {
        qint32 n = 0;
        char relleno[252] = {};
    };
    Tabla<FilaAncha> t;
    t.Redimensiona(Tabla<FilaAncha>::MaxFilas);
    ASSERT_EQ(t.Num(), Tabla<FilaAncha>::MaxFilas);
    EXPECT_TRUE(EnPaginasGrandes(&t[t.Num() / 2])) << FlagsDeLaRegion(&t[t.Num() / 2]).toStdString();
    for (int k = 1; k <= t.Num(); ++k)
        t[k].n = k;
    const Tabla<FilaAncha> copia = t;
    EXPECT_TRUE(EnPaginasGrandes(&copia[copia.Num() / 2]));
    for (int k : {1, 2, 16384, 32766, 32767}) {
        EXPECT_EQ(t[k].n, k);
        EXPECT_EQ(copia[k].n, k);
    }
}

}  // namespace prueba_tabla_test
