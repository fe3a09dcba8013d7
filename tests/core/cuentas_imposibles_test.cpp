#include "core/ficheros.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

namespace prueba_cuentas_imposibles_test {

namespace {

// A harvest entry without texts takes 44 bytes, the fewest a row of the
// harvest file can take.
constexpr int kBytesCosecha = 44;

QByteArray Cuenta(int n)
{
    QByteArray b(2, '\0');
    b[0] = char(n & 0xFF);
    b[1] = char((n >> 8) & 0xFF);
    return b;
}

} // namespace

// A count is damage when the bytes after it cannot hold that many rows at
// the fewest bytes a row takes: the rows they hold are read (the last of
// them in part), the file is reported as damaged and its copy kept. A count
// they can hold is read as ever.
TEST(CuentasImposibles, LasFilasQueCabenEnLosBytes)
{
    const struct {
        int cuenta;
        int bytes;   // after the count, all zero: entries without texts
        int filas;
        bool dañado;
    } casos[] = {
        {0, 0, 0, false},
        {3, 3 * kBytesCosecha, 3, false},
        {4, 3 * kBytesCosecha, 3, true},
        {32767, 3 * kBytesCosecha, 3, true},
        {3, 2 * kBytesCosecha, 2, true},
        {3, 2 * kBytesCosecha + 1, 3, true},
        {2, 3 * kBytesCosecha, 2, true},   // bytes left over: damaged as ever, rows as counted
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.cuenta << " rows counted, " << c.bytes << " bytes");
        Entorno e;
        PreparaExplotacion(*e.m, QStringLiteral("Olivar"), {QStringLiteral("2013")}, 1);
        const QString ruta = RutaFicheroCampaña(*e.m, QStringLiteral("Cosecha "));
        EscribeBytes(ruta, Cuenta(c.cuenta) + QByteArray(c.bytes, '\0'));
        LeeFicheroCosechas(*e.m);
        EXPECT_EQ(e.m->Cosechas.Num(), c.filas);
        ASSERT_EQ(e.m->FicherosDañadosPorAvisar.size(), c.dañado ? 1 : 0);
        if (c.dañado) {
            EXPECT_EQ(LeeBytes(e.m->FicherosDañadosPorAvisar[0].Copia), LeeBytes(ruta));
        }
    }
}

// A short farms file whose count claims the most rows a file can hold: a
// farm takes at least 12 bytes (its member count, area and three empty
// texts), so no more farms than that are made, and the file written back
// stays small (each farm may still count up to its 100 members).
TEST(CuentasImposibles, UnFicheroCortoNoCreceAlGrabarse)
{
    Entorno e;
    PreparaExplotacion(*e.m, QStringLiteral("Olivar"));
    const QString ruta = RutaFicheroExplotacion(*e.m, QStringLiteral("Finca "));
    QByteArray dañado = Cuenta(32767) + QByteArray(2253, '\0');
    for (int i = 2; i < dañado.size(); i += 7)
        dañado[i] = char(i * 31);
    EscribeBytes(ruta, dañado);
    LeeFicheroFincas(*e.m);
    EXPECT_LE(e.m->Fincas.Num(), (2253 + 11) / 12);
    EXPECT_EQ(e.m->FicherosDañadosPorAvisar.size(), 1);
    ASSERT_TRUE(GrabaFicheroFincas(*e.m));
    EXPECT_LE(LeeBytes(ruta).size(), 64 * 1024);
}

}  // namespace prueba_cuentas_imposibles_test
