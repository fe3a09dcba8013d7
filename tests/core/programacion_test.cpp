#include "core/ficheros/programacion.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <numeric>
#include <vector>

namespace prueba_programacion_test {

namespace {

const QString kSufijo = QStringLiteral("Granja Ejercicio 2024.Cam");

QString RutaProgramacion(const Entorno& e)
{
    return e.Ruta(QStringLiteral("Programacion ") + kSufijo);
}

// A model with `p` campaign plots and `f` farms and the campaign suffix set.
void Prepara(Entorno& e, int p, int f)
{
    e.m->SufijoCampaña = kSufijo;
    e.m->Parcelas.Redimensiona(p);
    e.m->Fincas.Redimensiona(f);
}

QByteArray Ceros(qsizetype n)
{
    return QByteArray(n, '\0');
}

// A block of `tamaño` bytes that starts with `inicio` and is zero after it.
QByteArray Bloque(const char* inicio, qsizetype tamaño)
{
    const QByteArray b = Hex(inicio);
    return b + QByteArray(tamaño - b.size(), '\0');
}

// Puts `bytes` at `posicion` of `datos`.
void Pon(QByteArray& datos, qsizetype posicion, const char* bytes)
{
    const QByteArray b = Hex(bytes);
    datos.replace(posicion, b.size(), b);
}

} // namespace

// Sizes per place from the item table: block 1 52 × 14, block 3 52 × 22,
// block 4 520 empty names, block 5 520 × 4, block 9 52 × 2, block 11 52 × 12.
TEST(Programacion, TamañoSegunParcelasYFincas)
{
    const struct {
        int parcelas;
        int fincas;
        int filasEnMemoria;
        qsizetype bytes;
    } casos[] = {
        {2, 0, 0, 11440},   // a campaign that never had a programme: zeros all the same
        {2, 0, 1, 11440},   // the table does not reach the second plot yet
        {0, 3, 0, 17160},
        {1, 1, 5, 11440},   // rows beyond the plots are not written
        {0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        Entorno e;
        Prepara(e, c.parcelas, c.fincas);
        e.m->ProgramasParcelas.Redimensiona(c.filasEnMemoria);
        ASSERT_TRUE(GrabaFicheroProgramacion(*e.m));
        const QByteArray escrito = LeeBytes(RutaProgramacion(e));
        EXPECT_EQ(escrito.size(), c.bytes) << c.parcelas << " " << c.fincas;
        EXPECT_EQ(escrito, Ceros(c.bytes)) << c.parcelas << " " << c.fincas;
    }
}

// Two plots, no farms: within each block the week is the outer loop. The
// offsets are those of the item table: block 1 at 0 (14 bytes a place and
// week), block 3 at 1456 (22 bytes), block 4 at 3744 (1040 empty names),
// block 5 at 5824, block 9 at 9984, block 11 at 10192.
TEST(Programacion, DosParcelasSemanaASemana)
{
    QByteArray fichero = Ceros(11440);
    Pon(fichero, 14, "01 00");            // plot 2, week 0: HorasParcelaProgramaRiego 1
    Pon(fichero, 14 + 2, "1E 00");        //   MinutosParcelaProgramaRiego 30
    Pon(fichero, 14 + 4, "00 00 48 42");  //   VolumenParcelaProgramaRiego 50
    Pon(fichero, 14 + 8, "00 00 20 41");  //   LitrosParcelaProgramaRiego 10
    Pon(fichero, 51 * 2 * 14 + 12, "FF FF"); // plot 1, week 51: TerminadoParcelaProgramaRiego
    Pon(fichero, 1456, "03 00");          // plot 1, week 1: NumAbonosParcelaProgramaAbonado 3
    Pon(fichero, 1456 + 2, "00 00 80 3F"); //  NitrogenoParcelaProgramaAbonado 1
    Pon(fichero, 1456 + 14, "00 00 00 40"); // CosteParcelaProgramaAbonado 2
    Pon(fichero, 1456 + (51 * 2 + 1) * 22 + 18, "FF FF"); // plot 2, week 52: TerminadoParcelaProgramaAbonado
    Pon(fichero, 1456 + (51 * 2 + 1) * 22 + 20, "FF FF"); //   ProgramadoParcelaProgramaAbonado
    Pon(fichero, 9980, "00 00 20 40");    // plot 2, week 52, slot 10: KilosParcelaProgramaAbonado 2.5
    Pon(fichero, 9984, "07 00");          // plot 1, week 0: RiegosParcelaProgramaRiego 7
    Pon(fichero, 10192 + 4, "00 00 40 40"); // plot 1, week 1: CalcioParcelaProgramaAbonado 3
    Pon(fichero, 11436, "00 00 80 3F");   // plot 2, week 52: MagnesioParcelaProgramaAbonado 1

    Entorno e;
    Prepara(e, 2, 0);
    EscribeBytes(RutaProgramacion(e), fichero);
    LeeFicheroProgramacion(*e.m);
    const Modelo& m = *e.m;
    ASSERT_EQ(m.ProgramasParcelas.Num(), 2);
    EXPECT_EQ(m.ProgramasFincas.Num(), 0);
    const ProgramaParcela& p1 = m.ProgramasParcelas[1];
    const ProgramaParcela& p2 = m.ProgramasParcelas[2];
    EXPECT_EQ(p2.ProgramaRiego[0].HorasParcelaProgramaRiego, 1);
    EXPECT_EQ(p2.ProgramaRiego[0].MinutosParcelaProgramaRiego, 30);
    EXPECT_EQ(p2.ProgramaRiego[0].VolumenParcelaProgramaRiego, 50.0f);
    EXPECT_EQ(p2.ProgramaRiego[0].LitrosParcelaProgramaRiego, 10.0f);
    EXPECT_EQ(p1.ProgramaRiego[0].HorasParcelaProgramaRiego, 0);
    EXPECT_EQ(p1.ProgramaRiego[51].TerminadoParcelaProgramaRiego, -1);
    EXPECT_EQ(p1.ProgramaAbonado[1].NumAbonosParcelaProgramaAbonado, 3);
    EXPECT_EQ(p1.ProgramaAbonado[1].NitrogenoParcelaProgramaAbonado, 1.0f);
    EXPECT_EQ(p1.ProgramaAbonado[1].CosteParcelaProgramaAbonado, 2.0f);
    EXPECT_EQ(p2.ProgramaAbonado[52].TerminadoParcelaProgramaAbonado, -1);
    EXPECT_EQ(p2.ProgramaAbonado[52].ProgramadoParcelaProgramaAbonado, -1);
    EXPECT_EQ(p2.ProgramaAbonado[52].KilosParcelaProgramaAbonado[10], 2.5f);
    EXPECT_EQ(p1.ProgramaRiego[0].RiegosParcelaProgramaRiego, 7);
    EXPECT_EQ(p1.ProgramaAbonado[1].CalcioParcelaProgramaAbonado, 3.0f);
    EXPECT_EQ(p2.ProgramaAbonado[52].MagnesioParcelaProgramaAbonado, 1.0f);

    // Week 0 exists only for irrigation: the spare fertiliser week is not stored.
    e.m->ProgramasParcelas[1].ProgramaAbonado[0].NitrogenoParcelaProgramaAbonado = 9;
    e.m->ProgramasParcelas[1].ProgramaAbonado[0].AbonoParcelaProgramaAbonado[1] = QStringLiteral("no");
    e.m->ProgramasParcelas[1].ProgramaAbonado[1].AbonoParcelaProgramaAbonado[0] = QStringLiteral("no");
    CompruebaRegrabado(e, RutaProgramacion(e), GrabaFicheroProgramacion, fichero);
}

// One plot and one farm: the twelve blocks alternate between them in the
// order of the item table. The first item of each block is set.
TEST(Programacion, BloquesDeParcelasYFincasEnSuOrden)
{
    const QByteArray fichero = Bloque("01 00", 728)               // 1: plot, week 0, hours
                               + Bloque("02 00", 728)             // 2: farm, week 0, hours
                               + Bloque("03 00", 1144)            // 3: plot, week 1, number of fertilisers
                               + Bloque("01 00 41 00", 1040 + 2)  // 4: plot, slot 1, week 1, "A"
                               + Bloque("00 00 80 3F", 2080)      // 5: plot, slot 1, week 1, 1 kg
                               + Bloque("04 00", 1144)            // 6: farm, week 1, number of fertilisers
                               + Bloque("01 00 42 00", 1040 + 2)  // 7: farm, slot 1, week 1, "B"
                               + Bloque("00 00 00 40", 2080)      // 8: farm, slot 1, week 1, 2 kg
                               + Bloque("05 00", 104)             // 9: plot, week 0, irrigations
                               + Bloque("06 00", 104)             // 10: farm, week 0, irrigations
                               + Bloque("00 00 40 40", 624)       // 11: plot, week 1, S 3
                               + Bloque("00 00 80 40", 624);      // 12: farm, week 1, S 4
    ASSERT_EQ(fichero.size(), 5720 * 2 + 4);

    Entorno e;
    Prepara(e, 1, 1);
    EscribeBytes(RutaProgramacion(e), fichero);
    LeeFicheroProgramacion(*e.m);
    const Modelo& m = *e.m;
    ASSERT_EQ(m.ProgramasParcelas.Num(), 1);
    ASSERT_EQ(m.ProgramasFincas.Num(), 1);
    const ProgramaParcela& p = m.ProgramasParcelas[1];
    const ProgramaFinca& f = m.ProgramasFincas[1];
    EXPECT_EQ(p.ProgramaRiego[0].HorasParcelaProgramaRiego, 1);
    EXPECT_EQ(f.ProgramaRiego[0].HorasFincaProgramaRiego, 2);
    EXPECT_EQ(p.ProgramaAbonado[1].NumAbonosParcelaProgramaAbonado, 3);
    EXPECT_EQ(p.ProgramaAbonado[1].AbonoParcelaProgramaAbonado[1], QStringLiteral("A"));
    EXPECT_EQ(p.ProgramaAbonado[1].KilosParcelaProgramaAbonado[1], 1.0f);
    EXPECT_EQ(f.ProgramaAbonado[1].NumAbonosFincaProgramaAbonado, 4);
    EXPECT_EQ(f.ProgramaAbonado[1].AbonoFincaProgramaAbonado[1], QStringLiteral("B"));
    EXPECT_EQ(f.ProgramaAbonado[1].KilosFincaProgramaAbonado[1], 2.0f);
    EXPECT_EQ(p.ProgramaRiego[0].RiegosParcelaProgramaRiego, 5);
    EXPECT_EQ(f.ProgramaRiego[0].RiegosFincaProgramaRiego, 6);
    EXPECT_EQ(p.ProgramaAbonado[1].AzufreParcelaProgramaAbonado, 3.0f);
    EXPECT_EQ(f.ProgramaAbonado[1].AzufreFincaProgramaAbonado, 4.0f);

    CompruebaRegrabado(e, RutaProgramacion(e), GrabaFicheroProgramacion, fichero);
}

// The slot is the outermost loop of the names: slot 1 of every week comes
// before any name of slot 2.
TEST(Programacion, NombresHuecoAHueco)
{
    const QByteArray fichero = Ceros(728 + 1144)   // blocks 1 and 3 of one plot
                               + Ceros(51 * 2) + Hex("01 00 41 00")   // slot 1, week 52: "A"
                               + Hex("01 00 42 00") + Ceros(467 * 2)  // slot 2, week 1: "B"
                               + Ceros(2080 + 104 + 624);
    Entorno e;
    Prepara(e, 1, 0);
    e.m->ProgramasParcelas.Redimensiona(1);
    ProgramaParcela& p = e.m->ProgramasParcelas[1];
    p.ProgramaAbonado[1].AbonoParcelaProgramaAbonado[2] = QStringLiteral("B");
    p.ProgramaAbonado[52].AbonoParcelaProgramaAbonado[1] = QStringLiteral("A");
    ASSERT_TRUE(GrabaFicheroProgramacion(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(RutaProgramacion(e))), HexDe(fichero));
}

namespace {

// Every week of every place holds figures of its own, and names in the
// slots in use.
void LlenaProgramas(Modelo& m)
{
    DimensionaProgramacion(m);
    for (int k = 1; k <= m.ProgramasParcelas.Num(); ++k) {
        ProgramaParcela& p = m.ProgramasParcelas[k];
        for (int s = PrimeraSemanaRiego; s <= UltimaSemanaRiego; ++s) {
            ProgramaRiegoParcela& w = p.ProgramaRiego[size_t(s)];
            w.HorasParcelaProgramaRiego = qint16(k * 100 + s);
            w.VolumenParcelaProgramaRiego = float(k) + float(s) / 4;
            w.TerminadoParcelaProgramaRiego = (k + s) % 2 ? qint16(-1) : qint16(0);
            w.RiegosParcelaProgramaRiego = qint16(k);
        }
        for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s) {
            ProgramaAbonadoParcela& w = p.ProgramaAbonado[size_t(s)];
            w.NumAbonosParcelaProgramaAbonado = qint16((k + s) % 4);
            for (int h = 1; h <= w.NumAbonosParcelaProgramaAbonado; ++h)
                w.AbonoParcelaProgramaAbonado[size_t(h)] = QStringLiteral("Abono %1-%2").arg(k).arg(h);
            w.KilosParcelaProgramaAbonado[size_t(1 + s % MaxAbonosProgramaAbonado)] = float(k * s);
            w.CosteParcelaProgramaAbonado = float(k) / 2;
            w.MagnesioParcelaProgramaAbonado = float(s);
        }
    }
    for (int k = 1; k <= m.ProgramasFincas.Num(); ++k) {
        ProgramaFinca& f = m.ProgramasFincas[k];
        for (int s = PrimeraSemanaRiego; s <= UltimaSemanaRiego; ++s)
            f.ProgramaRiego[size_t(s)].HorasFincaProgramaRiego = qint16(-k * 100 - s);
        for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s) {
            ProgramaAbonadoFinca& w = f.ProgramaAbonado[size_t(s)];
            w.NumAbonosFincaProgramaAbonado = 1;
            w.AbonoFincaProgramaAbonado[1] = QStringLiteral("Finca %1").arg(k);
            w.AzufreFincaProgramaAbonado = float(k + s);
        }
    }
}

// The places prepared, every programme filled and the file written: its
// bytes.
QByteArray ProgramasGrabados(Entorno& e, int parcelas, int fincas)
{
    Prepara(e, parcelas, fincas);
    LlenaProgramas(*e.m);
    EXPECT_TRUE(GrabaFicheroProgramacion(*e.m));
    return LeeBytes(RutaProgramacion(e));
}

qint16 Corto(const QByteArray& datos, qsizetype posicion)
{
    qint16 v;
    std::memcpy(&v, datos.constData() + posicion, sizeof v);
    return v;
}

} // namespace

// Many sectors and farms: every figure stands where the layout puts it,
// the week (or the slot, then the week) outside the places, and the file
// read back is the programme written: written again, the same bytes.
TEST(Programacion, MuchosLugaresIdaYVuelta)
{
    const int P = 70;
    const int F = 66;
    Entorno e;
    const QByteArray escrito = ProgramasGrabados(e, P, F);
    ASSERT_FALSE(HasFailure());

    // Block 1: 14 bytes a sector and week; block 2 after it, 14 a farm and
    // week; block 3 after that, 22 a sector and week from week 1.
    EXPECT_EQ(Corto(escrito, (51 * P + 69) * 14), 70 * 100 + 51);
    EXPECT_EQ(Corto(escrito, (0 * P + 64) * 14), 65 * 100);
    EXPECT_EQ(Corto(escrito, 728 * P + (30 * F + 65) * 14), -66 * 100 - 30);
    EXPECT_EQ(Corto(escrito, 728 * (P + F) + (51 * P + 69) * 22), (70 + 52) % 4);
    // Block 4 starts with slot 1 of week 1 for every sector: sector 1 has
    // two fertilisers that week, sector 2 three, sector 3 none.
    const qsizetype nombres = 728 * (P + F) + 1144 * P;
    const QString primero = QStringLiteral("Abono 1-1");
    EXPECT_EQ(Corto(escrito, nombres), primero.size());
    EXPECT_EQ(escrito.at(nombres + 2), 'A');
    EXPECT_EQ(Corto(escrito, nombres + 2 + 2 * primero.size()), QStringLiteral("Abono 2-1").size());
    EXPECT_EQ(Corto(escrito, nombres + 2 * (2 + 2 * primero.size())), 0);

    Modelo& m = *e.m;
    DatosProgramacion d;
    ASSERT_EQ(LeeProgramacionExacta(m, RutaProgramacion(e), P, F, d), LecturaProgramacion::Exacta);
    ASSERT_EQ(d.ProgramasParcelas.Num(), P);
    ASSERT_EQ(d.ProgramasFincas.Num(), F);
    EXPECT_EQ(d.ProgramasParcelas[70].ProgramaRiego[51].HorasParcelaProgramaRiego, 70 * 100 + 51);
    EXPECT_EQ(d.ProgramasParcelas[69].ProgramaRiego[3].RiegosParcelaProgramaRiego, 69);
    EXPECT_EQ(d.ProgramasParcelas[66].ProgramaAbonado[52].AbonoParcelaProgramaAbonado[2], QStringLiteral("Abono 66-2"));
    EXPECT_EQ(d.ProgramasParcelas[66].ProgramaAbonado[52].KilosParcelaProgramaAbonado[3], float(66 * 52));
    EXPECT_EQ(d.ProgramasParcelas[1].ProgramaAbonado[52].MagnesioParcelaProgramaAbonado, 52.0f);
    EXPECT_EQ(d.ProgramasFincas[66].ProgramaRiego[0].HorasFincaProgramaRiego, -66 * 100);
    EXPECT_EQ(d.ProgramasFincas[65].ProgramaAbonado[1].AbonoFincaProgramaAbonado[1], QStringLiteral("Finca 65"));
    EXPECT_EQ(d.ProgramasFincas[66].ProgramaAbonado[52].AzufreFincaProgramaAbonado, float(66 + 52));

    const QString otra = e.Ruta(QStringLiteral("otra"));
    ASSERT_TRUE(GrabaProgramacionDe(m, otra, P, F, d));
    EXPECT_TRUE(LeeBytes(otra) == escrito);
}

// A save that fails halfway (the disk fills up) leaves the programme
// stored before as it was, whole, and says so.
TEST(Programacion, GrabacionQueFallaDejaLaAnterior)
{
    Entorno e;
    Prepara(e, 70, 66);
    LlenaProgramas(*e.m);
    ASSERT_TRUE(GrabaFicheroProgramacion(*e.m));
    const QByteArray antes = LeeBytes(RutaProgramacion(e));
    ASSERT_GT(antes.size(), 600000);

    const QString r = EnDiscoLleno(300000, [&] {
        e.m->ProgramasParcelas[70].ProgramaRiego[51].HorasParcelaProgramaRiego = 1;
        const bool grabado = GrabaFicheroProgramacion(*e.m);
        return QStringList{QString::number(grabado), QString::number(e.errores.size())}.join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "0|1");
    EXPECT_TRUE(LeeBytes(RutaProgramacion(e)) == antes);
}

// The programme windows hold both programmes of every place of the
// campaign, read whole from the file: 2200 places in a large campaign, up to
// 32767 sectors and as many farms. At 19 KB a place, mostly empty names, a
// large campaign took 42 MB and the row limits more than a gigabyte.
TEST(Programacion, UnLugarOcupaMenosDeDiezKilobytes)
{
    EXPECT_LE(sizeof(ProgramaParcela), 10u * 1024);
    EXPECT_LE(sizeof(ProgramaFinca), 10u * 1024);
}

// An older file ends after block 8: the irrigation counts and S, CaO, MgO
// read as 0, whatever memory held.
TEST(Programacion, FicheroSinLosBloquesNuevos)
{
    QByteArray fichero = Ceros(728 + 1144 + 1040 + 2080);
    Pon(fichero, 0, "02 00");
    Entorno e;
    Prepara(e, 1, 0);
    e.m->ProgramasParcelas.Redimensiona(1);
    e.m->ProgramasParcelas[1].ProgramaRiego[0].RiegosParcelaProgramaRiego = 4;
    e.m->ProgramasParcelas[1].ProgramaAbonado[5].AzufreParcelaProgramaAbonado = 1;
    EscribeBytes(RutaProgramacion(e), fichero);
    LeeFicheroProgramacion(*e.m);
    const ProgramaParcela& p = e.m->ProgramasParcelas[1];
    EXPECT_EQ(p.ProgramaRiego[0].HorasParcelaProgramaRiego, 2);
    EXPECT_EQ(p.ProgramaRiego[0].RiegosParcelaProgramaRiego, 0);
    EXPECT_EQ(p.ProgramaAbonado[5].AzufreParcelaProgramaAbonado, 0.0f);
}

// The number of fertilisers of a week indexes its ten slots.
TEST(Programacion, NumeroDeAbonosDentroDeLosDiezHuecos)
{
    const struct {
        const char* valor;
        int leido;
    } casos[] = {{"0A 00", 10}, {"0B 00", 10}, {"2C 01", 10}, {"FF FF", 0}, {"00 80", 0}, {"04 00", 4}};
    for (const auto& c : casos) {
        QByteArray fichero = Ceros(11440);
        Pon(fichero, 1456, c.valor);   // farm 1, week 1
        Entorno e;
        Prepara(e, 0, 2);
        EscribeBytes(RutaProgramacion(e), fichero);
        LeeFicheroProgramacion(*e.m);
        EXPECT_EQ(e.m->ProgramasFincas[1].ProgramaAbonado[1].NumAbonosFincaProgramaAbonado, c.leido) << c.valor;
    }
}

TEST(Programacion, LectorAjustaLasFilasYFicheroQueFaltaNoTocaNada)
{
    Entorno e;
    Prepara(e, 2, 1);
    e.m->ProgramasParcelas.Redimensiona(3);
    e.m->ProgramasParcelas[1].ProgramaRiego[3].HorasParcelaProgramaRiego = 8;
    LeeFicheroProgramacion(*e.m);
    EXPECT_EQ(e.m->ProgramasParcelas.Num(), 3);
    EXPECT_EQ(e.m->ProgramasFincas.Num(), 0);
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaRiego[3].HorasParcelaProgramaRiego, 8);

    // With no plots and no farms a file is read as nothing at all.
    EscribeBytes(RutaProgramacion(e), Hex("05 00 05 00"));
    Prepara(e, 0, 0);
    LeeFicheroProgramacion(*e.m);
    EXPECT_EQ(e.m->ProgramasParcelas.Num(), 0);
    EXPECT_EQ(e.m->ProgramasFincas.Num(), 0);
}

TEST(Programacion, VaciarUnProgramaDejaElOtro)
{
    Entorno e;
    Prepara(e, 1, 1);
    DimensionaProgramacion(*e.m);
    ASSERT_EQ(e.m->ProgramasParcelas.Num(), 1);
    ASSERT_EQ(e.m->ProgramasFincas.Num(), 1);
    e.m->ProgramasParcelas[1].ProgramaRiego[0].HorasParcelaProgramaRiego = 1;
    e.m->ProgramasParcelas[1].ProgramaAbonado[1].CosteParcelaProgramaAbonado = 2;
    e.m->ProgramasFincas[1].ProgramaRiego[0].HorasFincaProgramaRiego = 3;
    e.m->ProgramasFincas[1].ProgramaAbonado[1].AbonoFincaProgramaAbonado[1] = QStringLiteral("N");

    VaciaProgramaRiego(*e.m);
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaRiego[0].HorasParcelaProgramaRiego, 0);
    EXPECT_EQ(e.m->ProgramasFincas[1].ProgramaRiego[0].HorasFincaProgramaRiego, 0);
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaAbonado[1].CosteParcelaProgramaAbonado, 2.0f);
    EXPECT_EQ(e.m->ProgramasFincas[1].ProgramaAbonado[1].AbonoFincaProgramaAbonado[1], QStringLiteral("N"));

    VaciaProgramaAbonado(*e.m);
    EXPECT_EQ(e.m->ProgramasParcelas[1].ProgramaAbonado[1].CosteParcelaProgramaAbonado, 0.0f);
    EXPECT_TRUE(e.m->ProgramasFincas[1].ProgramaAbonado[1].AbonoFincaProgramaAbonado[1].isEmpty());

    BorraProgramacion(*e.m);
    EXPECT_EQ(e.m->ProgramasParcelas.Num(), 0);
    EXPECT_EQ(e.m->ProgramasFincas.Num(), 0);
}

// A window reads and writes the file away from its thread, told of each
// week's places as they are done: the steps add up to the total it
// announces, the bytes are those of the plain write, and the read gives
// the same programmes back.
TEST(Programacion, PasoAPasoLosMismosBytesYTodosLosPasos)
{
    const int P = 70;
    const int F = 66;
    Entorno e;
    const QByteArray escrito = ProgramasGrabados(e, P, F);
    ASSERT_FALSE(HasFailure());
    QFile::remove(RutaProgramacion(e));

    qint64 pasos = 0;
    const AvanceProgramacion cuenta = [&](int n) {
        pasos += n;
        return true;
    };
    QString error = QStringLiteral("sin tocar");
    ASSERT_TRUE(EscribeFicheroProgramacion(*e.m, cuenta, &error));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(LeeBytes(RutaProgramacion(e)) == escrito);
    EXPECT_EQ(pasos, PasosProgramacion(P, F));

    pasos = 0;
    DatosProgramacion d;
    ASSERT_EQ(LeeProgramacionExacta(*e.m, RutaProgramacion(e), P, F, d, cuenta), LecturaProgramacion::Exacta);
    EXPECT_EQ(pasos, PasosProgramacion(P, F));
    EXPECT_EQ(d.ProgramasParcelas[66].ProgramaAbonado[52].AbonoParcelaProgramaAbonado[2], QStringLiteral("Abono 66-2"));
    EXPECT_EQ(d.ProgramasFincas[66].ProgramaAbonado[52].AzufreFincaProgramaAbonado, float(66 + 52));
    EXPECT_TRUE(e.errores.isEmpty());
}

// Stopped at its first step, halfway or at its very last, a write leaves
// the file stored before whole and no other file beside it, and tells
// nothing; a read leaves no programme behind.
TEST(Programacion, DetenidaNoDejaNadaAMedias)
{
    const int P = 7;
    const int F = 5;
    Entorno e;
    const QByteArray antes = ProgramasGrabados(e, P, F);
    ASSERT_FALSE(HasFailure());
    const QDir carpeta = QFileInfo(RutaProgramacion(e)).dir();
    const QStringList ficheros = carpeta.entryList(QDir::Files);
    e.m->ProgramasParcelas[P].ProgramaRiego[51].HorasParcelaProgramaRiego = 1;

    // Each step is one week (or one slot of a week) of one table's places:
    // a table takes as many as a single place.
    const int llamadas = int(2 * PasosProgramacion(1, 0));
    for (const int paraEn : {1, llamadas / 2, llamadas}) {
        SCOPED_TRACE(paraEn);
        int vistas = 0;
        const AvanceProgramacion para = [&](int) { return ++vistas < paraEn; };
        QString error = QStringLiteral("sin tocar");
        EXPECT_FALSE(EscribeFicheroProgramacion(*e.m, para, &error));
        EXPECT_EQ(vistas, paraEn);
        EXPECT_EQ(error, QString());
        EXPECT_TRUE(LeeBytes(RutaProgramacion(e)) == antes);
        EXPECT_EQ(carpeta.entryList(QDir::Files), ficheros);

        vistas = 0;
        DatosProgramacion d;
        EXPECT_EQ(LeeProgramacionExacta(*e.m, RutaProgramacion(e), P, F, d, para), LecturaProgramacion::Detenida);
        EXPECT_EQ(vistas, paraEn);
        EXPECT_EQ(d.ProgramasParcelas.Num(), 0);
        EXPECT_EQ(d.ProgramasFincas.Num(), 0);
    }
    // One step more runs to the end.
    int vistas = 0;
    QString error;
    EXPECT_TRUE(EscribeFicheroProgramacion(*e.m, [&](int) { return ++vistas <= llamadas; }, &error));
    EXPECT_EQ(vistas, llamadas);
    EXPECT_FALSE(LeeBytes(RutaProgramacion(e)) == antes);
    EXPECT_TRUE(e.errores.isEmpty());
}

// The write away from the windows' thread gives its reason instead of
// telling it.
TEST(Programacion, EscrituraApartadaQueFallaDaElMotivo)
{
    Entorno e;
    Prepara(e, 1, 0);
    e.m->RutaExplotacion = e.m->RutaPrograma + QStringLiteral("no existe/");
    QString error;
    EXPECT_FALSE(EscribeFicheroProgramacion(*e.m, [](int) { return true; }, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(e.errores.isEmpty());
}

TEST(Programacion, EscrituraQueFallaSeAvisa)
{
    Entorno e;
    Prepara(e, 1, 0);
    e.m->RutaExplotacion = e.m->RutaPrograma + QStringLiteral("no existe/");
    EXPECT_FALSE(GrabaFicheroProgramacion(*e.m));
    ASSERT_EQ(e.errores.size(), 1);
    EXPECT_TRUE(e.errores[0].contains(QStringLiteral("Programacion ") + kSufijo));
}

namespace {

// The bytes CambiaLugaresProgramacion gives for `ruta`, laid out for (P, F).
LecturaProgramacion Cambia(const QString& ruta, int P, int F, const CambioFilasProgramacion& enParcelas,
                           const CambioFilasProgramacion& enFincas, QByteArray& dados,
                           const AvanceProgramacion& avance = {})
{
    dados.clear();
    return CambiaLugaresProgramacion(
        ruta, P, F, enParcelas, enFincas,
        [&dados](const char* datos, qsizetype n) {
            dados.append(datos, n);
            return true;
        },
        avance);
}

} // namespace

// A sector or farm added or removed: the file given again is, byte for
// byte, the one the programmes with that row inserted or removed would
// write, and the walk counts the steps it announced.
TEST(Programacion, CambioDeLugaresComoElProgramaMovido)
{
    const int P = 70;
    const int F = 66;
    std::vector<int> todas(F);
    std::iota(todas.begin(), todas.end(), 1);
    const struct {
        const char* caso;
        CambioFilasProgramacion enParcelas;
        CambioFilasProgramacion enFincas;
    } casos[] = {
        {"nada", {}, {}},
        {"primer sector", {{1}, 0}, {}},
        {"último sector", {{P}, 0}, {}},
        {"un sector y las fincas que deja vacías", {{35}, 0}, {{1, 40, F}, 0}},
        {"sector nuevo", {{}, 1}, {}},
        {"finca nueva", {}, {{}, 1}},
        {"todas las fincas", {}, {todas, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Entorno e;
        ProgramasGrabados(e, P, F);
        ASSERT_FALSE(HasFailure());
        const CambioFilasProgramacion& enFincas = c.enFincas;
        Modelo& m = *e.m;
        for (auto k = c.enParcelas.quitadas.rbegin(); k != c.enParcelas.quitadas.rend(); ++k)
            m.ProgramasParcelas.Borra(*k);
        for (auto k = enFincas.quitadas.rbegin(); k != enFincas.quitadas.rend(); ++k)
            m.ProgramasFincas.Borra(*k);
        for (int k = 0; k < c.enParcelas.añadidas; ++k)
            m.ProgramasParcelas.Crece();
        for (int k = 0; k < enFincas.añadidas; ++k)
            m.ProgramasFincas.Crece();
        const QString movido = e.Ruta(QStringLiteral("movido"));
        ASSERT_TRUE(GrabaProgramacionDe(m, movido, m.ProgramasParcelas.Num(), m.ProgramasFincas.Num(), m));

        qint64 pasos = 0;
        QByteArray dados;
        EXPECT_EQ(Cambia(RutaProgramacion(e), P, F, c.enParcelas, enFincas, dados,
                         [&](int n) {
                             pasos += n;
                             return true;
                         }),
                  LecturaProgramacion::Exacta);
        EXPECT_TRUE(dados == LeeBytes(movido)) << dados.size() << " " << LeeBytes(movido).size();
        EXPECT_EQ(pasos, PasosCambioProgramacion(P, F, c.enParcelas, enFincas));
    }
}

// A file of other numbers, or one that would read as damaged, is not given
// again (Desigual), nor a missing one (Falta); a walk stopped by its
// progress or by a write that failed is Detenida. None of them changes the
// file or tells anything.
TEST(Programacion, CambioDeLugaresSoloSobreElFicheroExacto)
{
    const int P = 7;
    const int F = 5;
    Entorno e;
    const QByteArray antes = ProgramasGrabados(e, P, F);
    ASSERT_FALSE(HasFailure());
    const QString ruta = RutaProgramacion(e);
    const CambioFilasProgramacion quitaUno{{2}, 0};
    QByteArray dados;
    EXPECT_EQ(Cambia(ruta, P + 1, F, quitaUno, {}, dados), LecturaProgramacion::Desigual);
    EXPECT_EQ(Cambia(ruta, P, F - 1, quitaUno, {}, dados), LecturaProgramacion::Desigual);
    EXPECT_EQ(Cambia(e.Ruta(QStringLiteral("no está")), P, F, quitaUno, {}, dados), LecturaProgramacion::Falta);

    int vistas = 0;
    EXPECT_EQ(Cambia(ruta, P, F, quitaUno, {}, dados, [&](int) { return ++vistas < 3; }),
              LecturaProgramacion::Detenida);
    EXPECT_EQ(vistas, 3);
    int escrituras = 0;
    EXPECT_EQ(CambiaLugaresProgramacion(ruta, P, F, quitaUno, {}, [&](const char*, qsizetype) { return ++escrituras < 2; }),
              LecturaProgramacion::Detenida);
    EXPECT_EQ(escrituras, 2);

    // A fertiliser count of sector 1, week 1, beyond the ten slots.
    QByteArray dañado = antes;
    Pon(dañado, 728 * (P + F), "0B 00");
    EscribeBytes(ruta, dañado);
    EXPECT_EQ(Cambia(ruta, P, F, quitaUno, {}, dados), LecturaProgramacion::Desigual);
    // A byte left over.
    EscribeBytes(ruta, antes + Hex("00"));
    EXPECT_EQ(Cambia(ruta, P, F, quitaUno, {}, dados), LecturaProgramacion::Desigual);
    EscribeBytes(ruta, antes);
    EXPECT_EQ(Cambia(ruta, P, F, quitaUno, {}, dados), LecturaProgramacion::Exacta);
    EXPECT_TRUE(LeeBytes(ruta) == antes);
    EXPECT_TRUE(e.errores.isEmpty());
}

}  // namespace prueba_programacion_test
