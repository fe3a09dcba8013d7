#include "core/ficheros.h"
#include "core/items.h"
#include "core/texto.h"

#include <gtest/gtest.h>

#include <QString>

#include <atomic>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace prueba_lote_textos_test {

namespace {

struct Asiento {
    qint16 numero = 0;
    TextoFila cultivo;
    float importe = 0;
    TextoFila notas;
    QString cuenta;

    bool operator==(const Asiento&) const = default;
};

template <class A>
void Asientos(A& a, Tabla<Asiento>& t)
{
    a.Cuenta(t);
    a.Columnas(t, &Asiento::numero, &Asiento::cultivo, &Asiento::importe, &Asiento::notas, &Asiento::cuenta);
}

// Rows whose texts repeat (a read shares them), with empty ones, long ones
// (an allocation of their own) and every row's own.
Tabla<Asiento> Ejemplo(int filas)
{
    static const QString cultivos[] = {QStringLiteral("Olivar"), QStringLiteral("Viñedo"), QString(),
                                       QStringLiteral("Almendro"), QStringLiteral("Cebada")};
    Tabla<Asiento> t;
    t.Redimensiona(filas);
    for (int i = 1; i <= filas; ++i) {
        Asiento& a = t[i];
        a.numero = qint16(i);
        a.cultivo = cultivos[i % 5];
        a.importe = float(i) / 8;
        a.notas = i % 40 == 0 ? QString(200, QLatin1Char('x')) : QStringLiteral("Factura %1").arg(i);
        a.cuenta = QStringLiteral("Caja %1").arg(i % 3);
    }
    return t;
}

} // namespace

// Emptying many rows gives their texts' references back in one batch;
// copies kept elsewhere (another table, QStrings made from the texts, and a
// thread that drops its own copies meanwhile) keep their texts, the rows
// come back empty, and the same bytes read again give the same table.
// Under the address sanitizer nothing is freed too early or left behind.
TEST(LoteTextos, VaciarFilasDejaIntactasLasCopias)
{
    const int filas = 3000;
    Tabla<Asiento> ejemplo = Ejemplo(filas);
    const QByteArray datos = CodificaItems([&](EscritorBinario& a) { Asientos(a, ejemplo); });

    struct Caso {
        const char* nombre;
        std::function<void(Tabla<Asiento>&)> vacia;
        int quedan;   // rows left
    };
    const std::vector<Caso> casos = {
        {"limpia", [](Tabla<Asiento>& t) { t.Limpia(); }, 0},
        {"tabla vacía asignada", [](Tabla<Asiento>& t) { t = Tabla<Asiento>(); }, 0},
        {"redimensiona a menos", [](Tabla<Asiento>& t) { t.Redimensiona(100); }, 100},
        {"borra una", [](Tabla<Asiento>& t) { t.Borra(filas); }, filas - 1},
    };
    for (const Caso& c : casos) {
        Tabla<Asiento> t;
        ASSERT_FALSE(LeeItems(datos, [&](LectorBinario& a) { Asientos(a, t); })) << c.nombre;
        ASSERT_EQ(t.Num(), filas) << c.nombre;
        // Some texts set by the program: allocations of their own.
        for (int i = 1; i <= filas; i += 2)
            t[i].cultivo = QStringLiteral("Cultivo %1").arg(i);
        const Tabla<Asiento> copia = t;
        std::vector<QString> comoQString;
        for (int i = 1; i <= filas; i += 7)
            comoQString.push_back(t[i].notas);
        std::vector<TextoFila> delHilo;
        for (const Asiento& a : t)
            delHilo.insert(delHilo.end(), {a.cultivo, a.notas});
        std::atomic<bool> empieza{false};
        std::thread hilo([&] {
            while (!empieza)
                std::this_thread::yield();
            delHilo.clear();
        });
        empieza = true;
        c.vacia(t);
        hilo.join();

        ASSERT_EQ(t.Num(), c.quedan) << c.nombre;
        for (int i = 1; i <= c.quedan; ++i)
            ASSERT_EQ(t[i], copia[i]) << c.nombre << " " << i;
        ASSERT_TRUE(t.Crece()) << c.nombre;
        EXPECT_EQ(t[c.quedan + 1], Asiento{}) << c.nombre;
        for (int i = 1; i <= filas; ++i) {
            Asiento esperado = ejemplo[i];
            if (i % 2)
                esperado.cultivo = QStringLiteral("Cultivo %1").arg(i);
            ASSERT_EQ(copia[i], esperado) << c.nombre << " " << i;
        }
        for (size_t k = 0; k < comoQString.size(); ++k)
            ASSERT_EQ(comoQString[k], ejemplo[int(k) * 7 + 1].notas) << c.nombre << " " << k;

        // Read again over the emptied table.
        ASSERT_FALSE(LeeItems(datos, [&](LectorBinario& a) { Asientos(a, t); })) << c.nombre;
        ASSERT_EQ(t.Num(), filas) << c.nombre;
        for (int i = 1; i <= filas; ++i)
            ASSERT_EQ(t[i], ejemplo[i]) << c.nombre << " " << i;
    }
}

// Texts over few or over many more allocations than the batch has places,
// let go in any order while a batch is alive (and a second one made inside
// it), some copied elsewhere: each copy keeps its text, and every
// allocation left without texts is freed once (the sanitizers check).
TEST(LoteTextos, CadaReferenciaVuelveUnaVez)
{
    struct Caso {
        int distintas;   // allocations
        int textos;      // texts over them
        int copiaCada;   // a copy is kept of every so many texts (0: none)
    };
    const Caso casos[] = {{1, 5000, 0}, {1, 5000, 999}, {300, 20000, 3}, {5000, 20000, 0}, {5000, 20000, 7},
                          {20000, 20000, 2}};
    std::mt19937 azar(19);
    for (const Caso& c : casos) {
        std::vector<TextoFila> originales;
        for (int k = 0; k < c.distintas; ++k)
            originales.emplace_back(QStringLiteral("texto %1").arg(k));
        std::vector<TextoFila> textos;
        for (int k = 0; k < c.textos; ++k)
            textos.push_back(originales[azar() % originales.size()]);
        textos.emplace_back();
        originales.clear();
        // The copy (as a QString, sharing the allocation) and its text
        // written apart.
        std::vector<std::pair<QString, QString>> copias;
        if (c.copiaCada > 0)
            for (size_t k = 0; k < textos.size(); k += size_t(c.copiaCada))
                copias.emplace_back(textos[k], textos[k].Vista().toString());
        {
            const LoteTextosFila lote;
            const LoteTextosFila dentro;
            for (size_t k = 0; k < textos.size() / 2; ++k)
                textos[k].clear();
            textos.clear();
        }
        for (auto& [copia, texto] : copias) {
            ASSERT_EQ(copia, texto) << c.distintas;
            copia.append(QLatin1Char('!'));
            ASSERT_EQ(copia, texto + QLatin1Char('!')) << c.distintas;
        }
    }
}

} // namespace prueba_lote_textos_test
