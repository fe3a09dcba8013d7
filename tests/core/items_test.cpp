#include "base/cp1252.h"
#include "core/ficheros.h"
#include "core/items.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <array>

namespace prueba_items_test {

namespace {

struct Fila {
    qint16 a = 0;
    qint16 b = 0;
    qint16 c = 0;
    QString texto;
    qint16 numSub = 0;
    std::array<float, 4> sub{};   // sub-rows 1..3, element 0 spare
};

template <class A>
void ItemsPrueba(A& a, Tabla<Fila>& t)
{
    a.Cuenta(t);
    a.Filas(t, [&](Fila& f) { a.item(f.a); a.item(f.b); a.item(f.c); });
    a.Filas(t, [&](Fila& f) { a.Subcuenta(f.numSub, 3); });
    a.Filas(t, [&](Fila& f) { a.Subfilas(f.numSub, [&](int j) { a.item(f.sub[size_t(j)]); }); });
    a.Columna(t, &Fila::texto);
}

QByteArray Escribe(Tabla<Fila>& t)
{
    return CodificaItems([&](EscritorBinario& a) { ItemsPrueba(a, t); });
}

void Lee(const QByteArray& datos, Tabla<Fila>& t)
{
    LeeItems(datos, [&](LectorBinario& a) { ItemsPrueba(a, t); });
}

QByteArray Cadena(const QString& s)
{
    EscritorBinario e;
    e.item(s);
    return e.Datos();
}

} // namespace

TEST(Items, CadenasComoCodigosDeLaPaginaDeCodigos)
{
    const struct {
        QString texto;
        const char* hex;
    } casos[] = {
        {QStringLiteral("Año"), "03 00 41 00 F1 00 6F 00"},
        {QString(), "00 00"},
        {QStringLiteral("€"), "01 00 80 00"},
        {QStringLiteral("º"), "01 00 BA 00"},
        {QStringLiteral("Ç"), "01 00 C7 00"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(HexDe(Cadena(c.texto)), HexDe(Hex(c.hex))) << c.texto.toStdString();
        QString leido = QStringLiteral("basura");
        LectorBinario l(Hex(c.hex));
        l.item(leido);
        EXPECT_EQ(leido, c.texto);
    }
}

TEST(Items, LosDoscientosCincuentaYSeisCodigosVanYVuelven)
{
    QByteArray bytes = Hex("00 01");
    for (int k = 0; k < 256; ++k) {
        bytes.append(char(k));
        bytes.append('\0');
    }
    QString texto;
    LectorBinario l(bytes);
    l.item(texto);
    ASSERT_EQ(texto.size(), 256);
    for (int k = 0; k < 256; ++k)
        EXPECT_EQ(CodigoDeCaracter(texto[k]), k) << k;
    EXPECT_EQ(Cadena(texto), bytes);
    EXPECT_EQ(CaracterDeCodigo(0x80), QChar(0x20AC));
    EXPECT_EQ(CaracterDeCodigo(0x81), QChar(0x0081));
    EXPECT_EQ(CaracterDeCodigo(0x9F), QChar(0x0178));
}

// Every one of the 256 codes against the code page as published: the 27
// codes of 0x80..0x9F that differ from Latin-1, the five unassigned ones
// kept as their own control characters, every other code its Latin-1
// character; and each character back to its code.
TEST(Items, LasDoscientasCincuentaYSeisClavesDeWindows1252)
{
    static const char16_t kDistintos[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,   // 80..87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,   // 88..8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // 90..97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,   // 98..9F
    };
    for (int k = 0; k < 256; ++k) {
        const char16_t esperado = k >= 0x80 && k <= 0x9F ? kDistintos[k - 0x80] : char16_t(k);
        EXPECT_EQ(CaracterDeCodigo(quint8(k)).unicode(), esperado) << std::hex << k;
        EXPECT_EQ(CodigoDeCaracter(QChar(esperado)), k) << std::hex << k;
    }
}

// Strings are written four characters at a time when all are their own
// codes: a character that is not, wherever it falls among the four and in
// the last four that overlap, still gets its code.
TEST(Items, CaracterAjenoEnCualquierPosicionLlevaSuCodigo)
{
    const struct {
        char16_t caracter;
        uchar codigo;
    } ajenos[] = {{u'\u20AC', 0x80}, {u'\u0081', 0x81}, {u'\u00E9', 0xE9}, {u'\u4E2D', '?'}, {u'\u0178', 0x9F}};
    for (const auto& a : ajenos)
        for (int n = 1; n <= 9; ++n)
            for (int k = 0; k < n; ++k) {
                QString texto(n, QLatin1Char('a'));
                texto[k] = QChar(a.caracter);
                QByteArray esperado = Hex("00 00");
                esperado[0] = char(n);
                for (int j = 0; j < n; ++j)
                    esperado.append(char(j == k ? a.codigo : 'a')).append('\0');
                EXPECT_EQ(HexDe(Cadena(texto)), HexDe(esperado)) << int(a.caracter) << " " << n << " " << k;
            }
}

// Columns of numbers go into the writer's pieces in runs: a run stops where
// a piece has no room for one more number, whether a number would have fit
// in part or not, and the file is the same as written into memory.
TEST(Items, ColumnasDeNumerosCruzanLasPiezasDelEscritor)
{
    struct FilaNumeros {
        double x = 0;
        double y = 0;
        qint16 z = 0;
    };
    Tabla<FilaNumeros> t;
    t.Redimensiona(Tabla<FilaNumeros>::MaxFilas);
    QByteArray esperado;
    const auto anade = [&](auto v) {
        const auto le = qToLittleEndian(v);
        esperado.append(reinterpret_cast<const char*>(&le), sizeof le);
    };
    anade(qint16(t.Num()));
    for (int i = 1; i <= t.Num(); ++i)
        t[i] = {i + 0.5, -i * 0.25, qint16(i)};
    for (int i = 1; i <= t.Num(); ++i)
        anade(t[i].x);
    for (int i = 1; i <= t.Num(); ++i)
        anade(t[i].y);
    for (int i = 1; i <= t.Num(); ++i)
        anade(t[i].z);
    const auto escribe = [&](EscritorBinario& a) {
        a.Cuenta(t);
        a.Columnas(t, &FilaNumeros::x, &FilaNumeros::y, &FilaNumeros::z);
    };

    QByteArray porPiezas;
    int piezas = 0;
    EscritorBinario e([&](const char* p, qsizetype n) {
        porPiezas.append(p, n);
        ++piezas;
        return true;
    });
    escribe(e);
    ASSERT_TRUE(e.Termina());
    EXPECT_GT(piezas, 1);
    EXPECT_TRUE(porPiezas == esperado);
    EXPECT_TRUE(CodificaItems(escribe) == esperado);
}

TEST(Items, CaracterFueraDeLaPaginaSeGuardaComoInterrogacion)
{
    EXPECT_EQ(HexDe(Cadena(QStringLiteral("a\u4e2d"))), HexDe(Hex("02 00 61 00 3F 00")));
}

TEST(Items, NumerosEnLittleEndian)
{
    EscritorBinario e;
    e.item(qint16(-1));
    e.item(qint32(0x01020304));
    e.item(1.0f);
    e.item(41275.0);
    e.item(quint8(1));
    EXPECT_EQ(HexDe(e.Datos()), HexDe(Hex("FF FF  04 03 02 01  00 00 80 3F  00 00 00 00 60 27 E4 40  01")));

    LectorBinario l(e.Datos());
    qint16 i;
    qint32 g;
    float s;
    double d;
    quint8 b;
    l.item(i);
    l.item(g);
    l.item(s);
    l.item(d);
    l.item(b);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(g, 0x01020304);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(d, 41275.0);
    EXPECT_EQ(b, 1);
}

TEST(Items, TablaVaciaEsSoloSuCuenta)
{
    Tabla<Fila> t;
    EXPECT_EQ(HexDe(Escribe(t)), "00 00");
}

TEST(Items, BloqueIntercaladoFilaAFilaYSubtablaSinBytesParaCero)
{
    Tabla<Fila> t;
    t.Crece();
    t.Crece();
    t[1] = Fila{1, 2, 3, QStringLiteral("A"), 0, {}};
    t[2] = Fila{4, 5, 6, QString(), 2, {0, 1.0f, 2.0f, 0}};
    const QByteArray esperado = Hex(
        "02 00"                          // count
        "01 00 02 00 03 00 04 00 05 00 06 00" // r1a r1b r1c r2a r2b r2c
        "00 00 02 00"                    // sub-row counts
        "00 00 80 3F 00 00 00 40"        // row 2's two values; row 1 adds nothing
        "01 00 41 00 00 00");            // strings
    EXPECT_EQ(HexDe(Escribe(t)), HexDe(esperado));

    Tabla<Fila> leida;
    Lee(esperado, leida);
    ASSERT_EQ(leida.Num(), 2);
    EXPECT_EQ(leida[2].c, 6);
    EXPECT_EQ(leida[2].numSub, 2);
    EXPECT_EQ(leida[2].sub[2], 2.0f);
    EXPECT_EQ(leida[1].texto, QStringLiteral("A"));
    EXPECT_EQ(Escribe(leida), esperado);
}

TEST(Items, FicheroVacioLeeTodoACero)
{
    Tabla<Fila> t;
    t.Crece();
    Lee(QByteArray(), t);
    EXPECT_EQ(t.Num(), 0);
}

TEST(Items, FicheroCortadoDejaLoQueSigueACero)
{
    // Two rows; the file ends inside row 2's block.
    Tabla<Fila> t;
    Lee(Hex("02 00 01 00 02 00 03 00 04 00"), t);
    ASSERT_EQ(t.Num(), 2);
    EXPECT_EQ(t[1].c, 3);
    EXPECT_EQ(t[2].a, 4);
    EXPECT_EQ(t[2].b, 0);
    EXPECT_EQ(t[2].texto, QString());
}

TEST(Items, CuentaNegativaEsDaño)
{
    Tabla<Fila> t;
    Lee(Hex("FF FF 01 00 02 00"), t);
    EXPECT_EQ(t.Num(), 0);
}

TEST(Items, CuentaMayorQueLosBytesNoReservaSinLimite)
{
    Tabla<Fila> t;
    Lee(Hex("FF 7F 01 00"), t);   // 32767 rows announced, two bytes left
    EXPECT_LE(t.Num(), 2);
}

TEST(Items, LongitudDeCadenaDañada)
{
    QString s = QStringLiteral("x");
    LectorBinario negativa(Hex("FE FF 41 00"));
    negativa.item(s);
    EXPECT_EQ(s, QString());

    LectorBinario larga(Hex("10 00 41 00 42 00"));
    larga.item(s);
    EXPECT_EQ(s, QStringLiteral("AB"));
    EXPECT_EQ(larga.Restantes(), 0);
}

TEST(Items, SubcuentaPorEncimaDeLaCapacidadSeDescartaYLoDemasSigueAlineado)
{
    // One row with 5 sub-rows stored while only 3 fit: the two surplus values
    // are read and dropped, and the string after them still reads right.
    const QByteArray datos = Hex(
        "01 00  01 00 02 00 03 00  05 00"
        "00 00 80 3F  00 00 00 40  00 00 40 40  00 00 80 40  00 00 A0 40"
        "02 00 4F 00 4B 00");
    Tabla<Fila> t;
    Lee(datos, t);
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].numSub, 3);
    EXPECT_EQ(t[1].sub[3], 3.0f);
    EXPECT_EQ(t[1].texto, QStringLiteral("OK"));
    // Written back, the row holds what fits.
    Tabla<Fila> copia = t;
    EXPECT_EQ(HexDe(Escribe(copia)),
              HexDe(Hex("01 00 01 00 02 00 03 00 03 00 00 00 80 3F 00 00 00 40 00 00 40 40 02 00 4F 00 4B 00")));
}

TEST(Items, SubfilasSobrantesQueElFicheroCortadoNoTraeSonDaño)
{
    // Five sub-rows stored while three fit, the file cut before or among the
    // surplus: the kept sub-rows hold what the bytes have (zero past them),
    // the string after them reads empty and the file is damaged.
    const struct {
        const char* caso;
        const char* hex;
        std::array<float, 3> sub;
    } casos[] = {
        {"cut after the kept ones", "01 00 01 00 02 00 03 00 05 00 00 00 80 3F 00 00 00 40 00 00 40 40", {1, 2, 3}},
        {"cut in the first surplus",
         "01 00 01 00 02 00 03 00 05 00 00 00 80 3F 00 00 00 40 00 00 40 40 00 00", {1, 2, 3}},
        {"cut after one surplus",
         "01 00 01 00 02 00 03 00 05 00 00 00 80 3F 00 00 00 40 00 00 40 40 00 00 80 40", {1, 2, 3}},
        {"cut among the kept ones", "01 00 01 00 02 00 03 00 05 00 00 00 80 3F 00 00", {1, 0, 0}},
        {"a count far beyond the bytes", "01 00 01 00 02 00 03 00 FF 7F 00 00 80 3F 00 00 00 40", {1, 2, 0}},
    };
    for (const auto& c : casos) {
        Tabla<Fila> t;
        EXPECT_TRUE(LeeItems(Hex(c.hex), [&](LectorBinario& a) { ItemsPrueba(a, t); })) << c.caso;
        ASSERT_EQ(t.Num(), 1) << c.caso;
        EXPECT_EQ(t[1].c, 3) << c.caso;
        EXPECT_EQ(t[1].numSub, 3) << c.caso;
        for (size_t j = 1; j <= 3; ++j)
            EXPECT_EQ(t[1].sub[j], c.sub[j - 1]) << c.caso << ", sub-row " << j;
        EXPECT_EQ(t[1].texto, QString()) << c.caso;
    }
}

TEST(Items, CapacidadDeTablaDescartaFilasSobrantes)
{
    struct Tabla2 {
        static void Items(LectorBinario& a, Tabla<Fila>& t)
        {
            a.Cuenta(t, 1);
            a.Columna(t, &Fila::a);
            a.Columna(t, &Fila::texto);
        }
    };
    Tabla<Fila> t;
    LectorBinario l(Hex("02 00 07 00 08 00 01 00 41 00 01 00 42 00"));
    Tabla2::Items(l, t);
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].a, 7);
    EXPECT_EQ(t[1].texto, QStringLiteral("A"));
    EXPECT_EQ(t[0].a, 0) << "the spare row is left blank";
    EXPECT_EQ(l.Restantes(), 0);
}

TEST(Ficheros, EscrituraMasCortaNoDejaCola)
{
    Entorno e;
    const QString ruta = e.Ruta(QStringLiteral("prueba.bin"));
    EscribeBytes(ruta, QByteArray(100, 'x'));
    ASSERT_TRUE(GrabaFicheroItems(*e.m, ruta, [](EscritorBinario& a) { a.item(qint16(0)); }));
    EXPECT_EQ(HexDe(LeeBytes(ruta)), "00 00");
}

TEST(Ficheros, EscrituraFallidaSeInformaNombrandoElFichero)
{
    Entorno e;
    const QString ruta = e.Ruta(QStringLiteral("no existe/General .Ges"));
    EXPECT_FALSE(GrabaFicheroItems(*e.m, ruta, [](EscritorBinario& a) { a.item(qint16(5)); }));
    ASSERT_EQ(e.errores.size(), 1);
    EXPECT_TRUE(e.errores[0].startsWith(QStringLiteral("No se ha podido grabar el fichero \"General .Ges\".")))
        << e.errores[0].toStdString();
}

// A full disk: the new bytes do not fit. Small files stay in the writer's
// buffer until the last flush, large ones are written at once; either way the
// old file keeps its bytes, no temporary file is left and the user is told
// which file was not written.
class DiscoLleno : public ::testing::TestWithParam<int> {};

TEST_P(DiscoLleno, EscrituraQueNoCabeDejaElFicheroAnteriorYLoDice)
{
    Entorno e;
    const QString ruta = e.Ruta(QStringLiteral("General .Ges"));
    EscribeBytes(ruta, Hex("01 00 02 00"));
    const QByteArray nuevos(GetParam(), 'n');
    const QString errores = EnDiscoLleno(16, [&] {
        const bool grabado = GrabaBytes(*e.m, ruta, nuevos);
        return (grabado ? QStringLiteral("grabado\n") : QString()) + e.errores.join(QLatin1Char('\n'));
    });
    EXPECT_EQ(HexDe(LeeBytes(ruta)), "01 00 02 00");
    EXPECT_TRUE(errores.startsWith(QStringLiteral("No se ha podido grabar el fichero \"General .Ges\".\n")))
        << errores.toStdString();
    EXPECT_EQ(QDir(e.m->RutaPrograma).entryList(QDir::Files), QStringList{"General .Ges"});
}

INSTANTIATE_TEST_SUITE_P(Ficheros, DiscoLleno, ::testing::Values(17, 4096, 300000));

TEST(Ficheros, EscrituraQueCabeJustoEnElLimiteSeGraba)
{
    Entorno e;
    const QString ruta = e.Ruta(QStringLiteral("General .Ges"));
    EscribeBytes(ruta, Hex("01 00 02 00"));
    const QString resultado = EnDiscoLleno(16, [&] {
        return GrabaBytes(*e.m, ruta, QByteArray(16, 'n')) ? QStringLiteral("grabado") : e.errores.join(QLatin1Char(' '));
    });
    EXPECT_EQ(resultado, QStringLiteral("grabado"));
    EXPECT_EQ(LeeBytes(ruta), QByteArray(16, 'n'));
}

TEST(Ficheros, FicheroQueFaltaNoCambiaLasTablas)
{
    Entorno e;
    Tabla<Fila> t;
    t.Crece();
    t[1].a = 9;
    EXPECT_FALSE(LeeFicheroItems(*e.m, e.Ruta(QStringLiteral("no está")),
                                 [&](LectorBinario& a) { ItemsPrueba(a, t); }));
    EXPECT_EQ(e.m->ExisteFichero, 1);
    ASSERT_EQ(t.Num(), 1);
    EXPECT_EQ(t[1].a, 9);
}

TEST(Items, ElLectorRecuerdaElDañoQueRemedia)
{
    // What a writer produces reads clean; every kind of mending is remembered.
    Tabla<Fila> escrita;
    escrita.Crece();
    escrita[1].a = 1;
    escrita[1].numSub = 2;
    escrita[1].texto = QStringLiteral("AB");
    const QByteArray sana = Escribe(escrita);
    const struct {
        const char* caso;
        QByteArray datos;
        bool dañado;
    } casos[] = {
        {"as written", sana, false},
        {"no rows", Hex("00 00"), false},
        {"empty file", QByteArray(), true},
        {"cut inside a row", sana.left(sana.size() - 3), true},
        {"cut inside a string", sana.left(sana.size() - 1), true},
        {"bytes left over", sana + Hex("00"), true},
        {"negative count", Hex("FF FF"), true},
        {"count beyond the bytes", Hex("FF 7F 01 00"), true},
        {"sub-count beyond capacity",
         Hex("01 00 00 00 00 00 00 00 04 00" "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00" "00 00"), true},
        {"negative sub-count", Hex("01 00 00 00 00 00 00 00 FF FF 00 00"), true},
        {"negative string length", Hex("01 00 00 00 00 00 00 00 00 00 FE FF"), true},
    };
    for (const auto& c : casos) {
        Tabla<Fila> t;
        EXPECT_EQ(LeeItems(c.datos, [&](LectorBinario& a) { ItemsPrueba(a, t); }), c.dañado) << c.caso;
    }
}

TEST(Items, CapacidadSuperadaEsDañoYLaLongitudSegunMemoriaNo)
{
    Tabla<Fila> t;
    LectorBinario l(Hex("02 00 07 00 08 00"));
    l.Cuenta(t, 1);
    l.Columna(t, &Fila::a);
    EXPECT_TRUE(l.Dañado());

    // A file laid out by tables in memory may be longer or shorter than what
    // is read now; only its own clamped values are damage.
    LectorBinario corta(Hex("01"));
    corta.LongitudSegunMemoria();
    qint32 v = 0;
    corta.item(v);
    EXPECT_FALSE(corta.Dañado());
    LectorBinario larga(Hex("01 00 02 00"));
    larga.LongitudSegunMemoria();
    qint16 w = 0;
    larga.item(w);
    EXPECT_FALSE(larga.Dañado());
    larga.MarcaDaño();
    EXPECT_TRUE(larga.Dañado());
}

namespace {

QStringList CopiasDe(const QString& ruta)
{
    const QFileInfo info(ruta);
    return info.dir().entryList({info.fileName() + QStringLiteral(".dañado-*")}, QDir::Files);
}

} // namespace

TEST(Ficheros, FicheroDañadoSeCopiaYSeAnotaUnaVezPorEjecucion)
{
    Entorno e;
    const QString ruta = e.Ruta(QStringLiteral("Prueba .Ges"));
    const QByteArray dañado = Hex("02 00 01 00 02 00 03 00 04 00");
    EscribeBytes(ruta, dañado);
    int avisos = 0;
    e.m->AvisoFicheroDañado = [&] { ++avisos; };

    Tabla<Fila> t;
    ASSERT_TRUE(LeeFicheroItems(*e.m, ruta, [&](LectorBinario& a) { ItemsPrueba(a, t); }));
    // Read as tolerantly as ever.
    ASSERT_EQ(t.Num(), 2);
    EXPECT_EQ(t[2].a, 4);
    ASSERT_EQ(e.m->FicherosDañadosPorAvisar.size(), 1);
    const auto anotado = e.m->FicherosDañadosPorAvisar[0];
    EXPECT_EQ(anotado.Ruta, ruta);
    EXPECT_TRUE(QFileInfo(anotado.Copia).fileName().startsWith(QStringLiteral("Prueba .Ges.dañado-")));
    EXPECT_EQ(QFileInfo(anotado.Copia).dir(), QFileInfo(ruta).dir());
    EXPECT_EQ(HexDe(LeeBytes(anotado.Copia)), HexDe(dañado));
    EXPECT_EQ(avisos, 1);

    // Read again in the same run: neither a second copy nor a second notice.
    e.m->FicherosDañadosPorAvisar.clear();
    LeeFicheroItems(*e.m, ruta, [&](LectorBinario& a) { ItemsPrueba(a, t); });
    EXPECT_TRUE(e.m->FicherosDañadosPorAvisar.isEmpty());
    EXPECT_EQ(avisos, 1);

    // A later run finds the file as damaged as before: it is told again and
    // the copy already kept serves.
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroItems(*otra, ruta, [&](LectorBinario& a) { ItemsPrueba(a, t); });
    ASSERT_EQ(otra->FicherosDañadosPorAvisar.size(), 1);
    EXPECT_EQ(otra->FicherosDañadosPorAvisar[0].Copia, anotado.Copia);
    EXPECT_EQ(CopiasDe(ruta).size(), 1);

    // Rewritten whole, it reads clean.
    ASSERT_TRUE(GrabaFicheroItems(*e.m, ruta, [&](EscritorBinario& a) { ItemsPrueba(a, t); }));
    auto tercera = OtraEjecucion(*e.m);
    LeeFicheroItems(*tercera, ruta, [&](LectorBinario& a) { ItemsPrueba(a, t); });
    EXPECT_TRUE(tercera->FicherosDañadosPorAvisar.isEmpty());
}

// A name with "[" (a holding called "Finca [Norte]") finds its copy by its
// name as it is: a later run keeps using the one copy, as for any name.
TEST(Ficheros, CopiaDeNombreConCorcheteSirveEnOtraEjecucion)
{
    Entorno e;
    const QString ruta = e.Ruta(QStringLiteral("Finca Finca [Norte].Exp"));
    EscribeBytes(ruta, Hex("02 00 01 00 02 00 03 00 04 00"));
    Tabla<Fila> t;
    LeeFicheroItems(*e.m, ruta, [&](LectorBinario& a) { ItemsPrueba(a, t); });
    ASSERT_EQ(e.m->FicherosDañadosPorAvisar.size(), 1);
    const QString copia = e.m->FicherosDañadosPorAvisar[0].Copia;
    ASSERT_FALSE(copia.isEmpty());
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroItems(*otra, ruta, [&](LectorBinario& a) { ItemsPrueba(a, t); });
    ASSERT_EQ(otra->FicherosDañadosPorAvisar.size(), 1);
    EXPECT_EQ(otra->FicherosDañadosPorAvisar[0].Copia, copia);
    const QStringList todos = QFileInfo(ruta).dir().entryList(QDir::Files);
    EXPECT_EQ(todos.filter(QStringLiteral("Finca Finca [Norte].Exp.dañado-")).size(), 1)
        << todos.join(QStringLiteral(" | ")).toStdString();
}

// Damaged again, differently but at the same size, within the same second:
// the second damage gets a copy of its own, the first one stays.
TEST(Ficheros, DosDañosDelMismoTamañoGuardanDosCopias)
{
    Entorno e;
    const QString ruta = e.Ruta(QStringLiteral("Prueba .Ges"));
    const QByteArray primero = Hex("02 00 01 00 02 00 03 00 04 00");
    const QByteArray segundo = Hex("02 00 07 00 08 00 09 00 0A 00");
    Tabla<Fila> t;
    EscribeBytes(ruta, primero);
    LeeFicheroItems(*e.m, ruta, [&](LectorBinario& a) { ItemsPrueba(a, t); });
    EscribeBytes(ruta, segundo);
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroItems(*otra, ruta, [&](LectorBinario& a) { ItemsPrueba(a, t); });
    ASSERT_EQ(otra->FicherosDañadosPorAvisar.size(), 1);
    const QStringList copias = CopiasDe(ruta);
    ASSERT_EQ(copias.size(), 2);
    QList<QByteArray> guardados;
    for (const QString& c : copias)
        guardados << LeeBytes(QFileInfo(ruta).dir().filePath(c));
    EXPECT_TRUE(guardados.contains(primero));
    EXPECT_TRUE(guardados.contains(segundo));
    EXPECT_EQ(LeeBytes(otra->FicherosDañadosPorAvisar[0].Copia), segundo);
}

TEST(Ficheros, FicheroSanoNoSeAnota)
{
    Entorno e;
    const QString ruta = e.Ruta(QStringLiteral("Prueba .Ges"));
    Tabla<Fila> t;
    t.Crece();
    t[1].texto = QStringLiteral("x");
    ASSERT_TRUE(GrabaFicheroItems(*e.m, ruta, [&](EscritorBinario& a) { ItemsPrueba(a, t); }));
    LeeFicheroItems(*e.m, ruta, [&](LectorBinario& a) { ItemsPrueba(a, t); });
    EXPECT_TRUE(e.m->FicherosDañadosPorAvisar.isEmpty());
    EXPECT_TRUE(CopiasDe(ruta).isEmpty());
}

}  // namespace prueba_items_test
