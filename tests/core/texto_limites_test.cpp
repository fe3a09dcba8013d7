#include "core/ficheros.h"
#include "core/items.h"
#include "core/texto.h"
#include "support/ventana_lector.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace prueba_texto_limites_test {

namespace {

// Row texts between QString columns holding the same values, so that the
// two kinds share the reader's recent strings and blocks.
struct Fila {
    QString antes;
    TextoFila texto;
    TextoFila otro;
    QString despues;
};

template <class A>
void Columnas(A& a, Tabla<Fila>& t)
{
    a.Cuenta(t);
    a.Columnas(t, &Fila::antes, &Fila::texto, &Fila::otro, &Fila::despues);
}

// n characters c; with `ceros`, every third one is the zero character,
// which a file holds like any other code.
QString Cadena(int n, char16_t c, bool ceros)
{
    QString s(n, QChar(c));
    for (int k = 0; ceros && k < n; k += 3)
        s[k] = QChar(0);
    return s;
}

// Lengths about the limit of the strings the reader shares (128) and of
// the longest a file holds, in every column, each length three times
// (repeated, then another value); the third row's `otro` goes through the
// code page (the euro sign is code 0x80).
Tabla<Fila> Ejemplo(bool ceros)
{
    const int largos[] = {1, 3, 4, 5, 8, 9, 64, 65, 127, 128, 129, 2000, 32767};
    Tabla<Fila> t;
    t.Redimensiona(int(std::size(largos)) * 3);
    int i = 0;
    for (const int n : largos)
        for (int k = 0; k < 3; ++k) {
            Fila& f = t[++i];
            f.antes = Cadena(n, k < 2 ? u'a' : u'b', ceros);
            f.texto = f.antes;
            f.otro = Cadena(n, k < 2 ? u'a' : u'\u20AC', ceros);
            f.despues = f.otro;
        }
    return t;
}

bool Iguales(const Fila& a, const Fila& b)
{
    return a.antes == b.antes && a.texto == b.texto && a.otro == b.otro && a.despues == b.despues;
}

} // namespace

// Texts of every length, zero characters included, read as they were
// written through windows of any size, also over a table that holds them.
// QStrings made from a row's texts and changed once the row lets go of its
// texts (alone in the reader's block, they grow in its spare room) leave
// every other text of the block as it was, and a read over the table gives
// back the same bytes.
TEST(TextoFilaLimites, LargosCerosYQStringsQueCrecen)
{
    for (const bool ceros : {false, true}) {
        Tabla<Fila> ejemplo = Ejemplo(ceros);
        const QByteArray datos = CodificaItems([&](EscritorBinario& a) { Columnas(a, ejemplo); });
        for (const qsizetype ventana : {0, 16, 300}) {
            const VentanaLectorDePrueba v(ventana);
            Tabla<Fila> t;
            ASSERT_FALSE(LeeItems(datos, [&](LectorBinario& a) { Columnas(a, t); }));
            ASSERT_FALSE(LeeItems(datos, [&](LectorBinario& a) { Columnas(a, t); }));
            ASSERT_EQ(t.Num(), ejemplo.Num());
            for (int i = 1; i <= t.Num(); ++i)
                ASSERT_TRUE(Iguales(t[i], ejemplo[i])) << "ceros " << ceros << ", ventana " << ventana << ", fila " << i;

            std::vector<QString> copias;
            for (Fila& f : t) {
                copias.push_back(f.otro);
                f.antes = f.texto;
                f.texto.clear();
            }
            for (Fila& f : t)
                f.antes.append(QStringLiteral("+")).prepend(QStringLiteral("-"));
            for (QString& c : copias)
                c.append(QStringLiteral("++")).prepend(QStringLiteral("--"));
            for (int i = 1; i <= t.Num(); ++i) {
                ASSERT_TRUE(t[i].otro == ejemplo[i].otro && t[i].despues == ejemplo[i].despues)
                    << "ceros " << ceros << ", ventana " << ventana << ", fila " << i;
                ASSERT_EQ(t[i].antes, QLatin1Char('-') + ejemplo[i].antes + QLatin1Char('+'));
            }

            ASSERT_FALSE(LeeItems(datos, [&](LectorBinario& a) { Columnas(a, t); }));
            for (int i = 1; i <= t.Num(); ++i)
                ASSERT_TRUE(Iguales(t[i], ejemplo[i])) << "ceros " << ceros << ", ventana " << ventana << ", fila " << i;
            EXPECT_TRUE(CodificaItems([&](EscritorBinario& a) { Columnas(a, t); }) == datos);
        }
    }
}

} // namespace prueba_texto_limites_test
