#include "core/ficheros/catalogo_agronomico.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

namespace prueba_catalogo_agronomico_test {

namespace {

const QString kFenologia = QStringLiteral("Fenologia .Ges");
const QString kPlagas = QStringLiteral("Plagas .Ges");
const QString kCultivos = QStringLiteral("Cultivos .Ges");

const char* const kDosFenologias =
    "02 00"
    "01 00 41 00  01 00 42 00"       // NombreFenologia "A", "B"
    "03 00 56 00 69 00 64 00  00 00" // CultivoFenologia "Vid", ""
    "00 00  02 00 E1 00 E9 00";      // ObservacionesFenologia "", "áé"

const char* const kUnaPlaga =
    "01 00"
    "02 00"                                  // TipoPlaga 2 "Enfermedad"
    "06 00 50 00 75 00 6C 00 67 00 F3 00 6E 00" // NombreComunPlaga "Pulgón"
    "05 00 41 00 70 00 68 00 69 00 73 00"    // NombreCientificoPlaga "Aphis"
    "00 00"                                  // FichaPlaga
    "01 00 66 00"                            // FotoPlaga "f"
    "00 00";                                 // ObservacionesPlaga

// Two crops: the first with agents A and B, A with products P1 and P2, B with
// none; the second with no agents.
const char* const kDosCultivos =
    "02 00"                          // NumCultivos
    "01 00"                          // CultivoActualProductos 1
    "02 00"                          // PlagaActualProductos 2
    "01 00 02 00"                    // SistemaCultivo
    "01 00 02 00"                    // ModalidadCultivo
    "02 00 01 00"                    // IntensidadCultivo
    "01 00 02 00"                    // TipoCultivo
    "00 00 80 3F  00 00 00 40"       // SuperficieCultivo 1, 2
    "00 00 C8 42  00 00 00 00"       // PlantasCultivo 100, 0
    "00 00 A0 40  00 00 00 00"       // EdadCultivo 5, 0
    "00 00 00 00 60 27 E4 40  00 00 00 00 00 00 00 00" // FechaPlantacionCultivo 41275, 0
    "02 00 00 00"                    // NumPlagasCultivo a(1) = 2, a(2) = 0
    "02 00 00 00"                    // NumProductosPlagaCultivo p(1,1) = 2, p(1,2) = 0
    "03 00 56 00 69 00 64 00  05 00 4F 00 6C 00 69 00 76 00 6F 00" // NombreCultivo "Vid", "Olivo"
    "00 00  00 00"                   // VariedadCultivo
    "0A 00 41 00 69 00 72 00 65 00 20 00 6C 00 69 00 62 00 72 00 65 00  00 00" // ProteccionCultivo "Aire libre", ""
    "00 00  00 00"                   // SistemaRiegoCultivo
    "00 00  00 00"                   // MarcoCultivo
    "01 00 41 00  01 00 42 00"       // NombrePlagaCultivo "A", "B"
    "02 00 50 00 31 00  02 00 50 00 32 00" // NombreProductoPlagaCultivo "P1", "P2"
    "00 00  01 00 78 00";            // ObservacionesCultivo "", "x"

// Small encoders for the files too long to write out byte by byte.
QByteArray Entero(int v)
{
    QByteArray b;
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
    return b;
}

QByteArray Cadena(const QString& texto)
{
    QByteArray b = Entero(int(texto.size()));
    for (QChar c : texto)
        b += Entero(c.unicode());
    return b;
}

// The numbers of one crop with nothing in them: four Integers, three Singles
// and a Date.
QByteArray NumerosCultivoVacios(int cultivos)
{
    return QByteArray((4 * 2 + 3 * 4 + 8) * cultivos, '\0');
}

} // namespace

TEST(CatalogoFenologia, DosEstadosSeLeenYSeReescribenIgual)
{
    Entorno e;
    LeeYRegrabaEn<&Modelo::Fenologias>(e, e.Ruta(kFenologia), Hex(kDosFenologias), LeeFicheroFenologia,
                                       GrabaFicheroFenologia, 2, [](const auto& t) {
        EXPECT_EQ(t[1].NombreFenologia, QStringLiteral("A"));
        EXPECT_EQ(t[1].CultivoFenologia, QStringLiteral("Vid"));
        EXPECT_TRUE(t[2].CultivoFenologia.isEmpty());
        EXPECT_EQ(t[2].ObservacionesFenologia, QStringLiteral("áé"));
    });
}

TEST(CatalogoFenologia, BorrarElUltimoEstadoDejaSoloLaCuenta)
{
    Entorno e;
    EscribeBytes(e.Ruta(kFenologia), Hex(kDosFenologias));
    LeeFicheroFenologia(*e.m);
    e.m->Fenologias.Borra(2);
    e.m->Fenologias.Borra(1);
    ASSERT_TRUE(GrabaFicheroFenologia(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFenologia))), "00 00");
    e.m->Fenologias.Redimensiona(3);
    LeeFicheroFenologia(*e.m);
    EXPECT_EQ(e.m->Fenologias.Num(), 0);
}

TEST(CatalogoPlagas, UnAgenteSeLeeYSeReescribeIgual)
{
    Entorno e;
    LeeYRegrabaEn<&Modelo::Plagas>(e, e.Ruta(kPlagas), Hex(kUnaPlaga), LeeFicheroPlagas, GrabaFicheroPlagas, 1,
                                   [](const auto& t) {
        const Plaga& p = t[1];
        EXPECT_EQ(p.TipoPlaga, 2);
        EXPECT_EQ(p.NombreComunPlaga, QStringLiteral("Pulgón"));
        EXPECT_EQ(p.NombreCientificoPlaga, QStringLiteral("Aphis"));
        EXPECT_TRUE(p.FichaPlaga.isEmpty());
        EXPECT_EQ(p.FotoPlaga, QStringLiteral("f"));
    });
}

TEST(CatalogoPlagas, EtiquetasDelArbol)
{
    const struct {
        const char* nombre;
        const char* detalle;
        const char* plaga;
        const char* producto;
    } casos[] = {
        {"Pulgón", "Aphis gossypii", "Pulgón (Aphis gossypii)", "Pulgón (Aphis gossypii)"},
        {"Oídio", "", "Oídio", "Oídio"},
    };
    for (const auto& c : casos) {
        const QString nombre = QString::fromUtf8(c.nombre);
        const QString detalle = QString::fromUtf8(c.detalle);
        EXPECT_EQ(EtiquetaPlagaCultivo(nombre, detalle), QString::fromUtf8(c.plaga));
        EXPECT_EQ(EtiquetaProductoPlagaCultivo(nombre, detalle), QString::fromUtf8(c.producto));
    }
}

TEST(CatalogoCultivos, DosCultivosConSuArbol)
{
    Entorno e;
    LeeYRegrabaEn<&Modelo::Cultivos>(e, e.Ruta(kCultivos), Hex(kDosCultivos), LeeFicheroCultivos,
                                     GrabaFicheroCultivos, 2, [&e](const auto& t) {
        EXPECT_EQ(e.m->CultivoActualProductos, 1);
        EXPECT_EQ(e.m->PlagaActualProductos, 2);
        const Cultivo& vid = t[1];
        const Cultivo& olivo = t[2];
        EXPECT_EQ(vid.SistemaCultivo, 1);
        EXPECT_EQ(olivo.ModalidadCultivo, 2);
        EXPECT_EQ(vid.IntensidadCultivo, 2);
        EXPECT_EQ(olivo.TipoCultivo, 2);
        EXPECT_EQ(olivo.SuperficieCultivo, 2.0f);
        EXPECT_EQ(vid.PlantasCultivo, 100.0f);
        EXPECT_EQ(vid.EdadCultivo, 5.0f);
        EXPECT_EQ(vid.FechaPlantacionCultivo, 41275.0);
        EXPECT_EQ(vid.NombreCultivo, QStringLiteral("Vid"));
        EXPECT_EQ(olivo.NombreCultivo, QStringLiteral("Olivo"));
        EXPECT_EQ(vid.ProteccionCultivo, QStringLiteral("Aire libre"));
        EXPECT_EQ(olivo.ObservacionesCultivo, QStringLiteral("x"));

        ASSERT_EQ(vid.NumPlagasCultivo, 2);
        EXPECT_EQ(vid.PlagasCultivo[1].NombrePlagaCultivo, QStringLiteral("A"));
        EXPECT_EQ(vid.PlagasCultivo[2].NombrePlagaCultivo, QStringLiteral("B"));
        ASSERT_EQ(vid.PlagasCultivo[1].NumProductosPlagaCultivo, 2);
        EXPECT_EQ(vid.PlagasCultivo[1].NombreProductoPlagaCultivo[1], QStringLiteral("P1"));
        EXPECT_EQ(vid.PlagasCultivo[1].NombreProductoPlagaCultivo[2], QStringLiteral("P2"));
        EXPECT_EQ(vid.PlagasCultivo[2].NumProductosPlagaCultivo, 0);
        EXPECT_EQ(olivo.NumPlagasCultivo, 0);
    });
}

TEST(CatalogoCultivos, SinCultivosSonTresEnteros)
{
    Entorno e;
    e.m->CultivoActualProductos = 3;
    e.m->PlagaActualProductos = 4;
    ASSERT_TRUE(GrabaFicheroCultivos(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kCultivos))), "00 00 03 00 04 00");
}

// Only crops 1 to 50 keep a tree, of at most 50 agents of at most 50
// products: whatever memory holds beyond that is not written.
TEST(CatalogoCultivos, ElArbolSeEscribeDentroDeSuCapacidad)
{
    const qsizetype cultivoVacio = 42;
    const struct {
        const char* caso;
        int cultivos;
        int fila;          // crop given agents
        int plagas;        // its NumPlagasCultivo in memory
        int productos;     // NumProductosPlagaCultivo of its first agent
        qsizetype bytes;
    } casos[] = {
        {"crop 50, one agent", 50, 50, 1, 0, 6 + 50 * cultivoVacio + 2 + 2},
        {"crop 51 keeps no agents", 51, 51, 1, 1, 6 + 51 * cultivoVacio},
        {"60 agents written as 50", 1, 1, 60, 0, 6 + cultivoVacio + 50 * (2 + 2)},
        {"70 products written as 50", 1, 1, 1, 70, 6 + cultivoVacio + 2 + 2 + 50 * 2},
        {"a negative count writes none", 1, 1, -3, 0, 6 + cultivoVacio},
    };
    for (const auto& c : casos) {
        Entorno e;
        e.m->Cultivos.Redimensiona(c.cultivos);
        Cultivo& r = e.m->Cultivos[c.fila];
        r.NumPlagasCultivo = qint16(c.plagas);
        r.PlagasCultivo[1].NumProductosPlagaCultivo = qint16(c.productos);
        ASSERT_TRUE(GrabaFicheroCultivos(*e.m));
        const QByteArray escrito = LeeBytes(e.Ruta(kCultivos));
        EXPECT_EQ(escrito.size(), c.bytes) << c.caso;

        // What was written reads back whole, the notes after the tree included.
        e.m->Cultivos[c.cultivos].ObservacionesCultivo = QStringLiteral("fin");
        ASSERT_TRUE(GrabaFicheroCultivos(*e.m));
        auto otro = std::make_unique<Modelo>();
        otro->RutaPrograma = e.m->RutaPrograma;
        LeeFicheroCultivos(*otro);
        ASSERT_EQ(otro->Cultivos.Num(), c.cultivos) << c.caso;
        EXPECT_EQ(otro->Cultivos[c.cultivos].ObservacionesCultivo, QStringLiteral("fin")) << c.caso;
        EXPECT_EQ(otro->Cultivos[c.fila].NumPlagasCultivo, c.fila > 50 ? 0 : qBound(0, c.plagas, 50)) << c.caso;
    }
}

// One crop listing 51 agents: agent 50 has one product, agent 51 two. The
// 51st agent, its count and its products are read and dropped, and the notes
// after them are still found.
TEST(CatalogoCultivos, AgentesDeMasSeDescartan)
{
    QByteArray fichero = Hex("01 00 00 00 00 00") + NumerosCultivoVacios(1) + Entero(51);
    for (int j = 1; j <= 49; ++j)
        fichero += Entero(0);
    fichero += Entero(1) + Entero(2);
    fichero += Cadena(QStringLiteral("V")) + QByteArray(4 * 2, '\0');
    for (int j = 1; j <= 51; ++j)
        fichero += Cadena(QStringLiteral("A%1").arg(j));
    fichero += Cadena(QStringLiteral("Q")) + Cadena(QStringLiteral("X")) + Cadena(QStringLiteral("Y"));
    fichero += Cadena(QStringLiteral("n"));

    Entorno e;
    EscribeBytes(e.Ruta(kCultivos), fichero);
    LeeFicheroCultivos(*e.m);
    ASSERT_EQ(e.m->Cultivos.Num(), 1);
    const Cultivo& r = e.m->Cultivos[1];
    EXPECT_EQ(r.NombreCultivo, QStringLiteral("V"));
    ASSERT_EQ(r.NumPlagasCultivo, 50);
    EXPECT_EQ(r.PlagasCultivo[50].NombrePlagaCultivo, QStringLiteral("A50"));
    ASSERT_EQ(r.PlagasCultivo[50].NumProductosPlagaCultivo, 1);
    EXPECT_EQ(r.PlagasCultivo[50].NombreProductoPlagaCultivo[1], QStringLiteral("Q"));
    EXPECT_EQ(r.ObservacionesCultivo, QStringLiteral("n"));
    EXPECT_TRUE(r.PlagasCultivo[0].NombrePlagaCultivo.isEmpty());
    EXPECT_EQ(r.PlagasCultivo[0].NumProductosPlagaCultivo, 0);
}

TEST(CatalogoCultivos, ProductosDeMasSeDescartan)
{
    QByteArray fichero = Hex("01 00 00 00 00 00") + NumerosCultivoVacios(1) + Entero(1) + Entero(52);
    fichero += Cadena(QStringLiteral("V")) + QByteArray(4 * 2, '\0') + Cadena(QStringLiteral("A"));
    for (int k = 1; k <= 52; ++k)
        fichero += Cadena(QStringLiteral("P%1").arg(k));
    fichero += Cadena(QStringLiteral("n"));

    Entorno e;
    EscribeBytes(e.Ruta(kCultivos), fichero);
    LeeFicheroCultivos(*e.m);
    ASSERT_EQ(e.m->Cultivos.Num(), 1);
    const PlagaCultivo& a = e.m->Cultivos[1].PlagasCultivo[1];
    ASSERT_EQ(a.NumProductosPlagaCultivo, 50);
    EXPECT_EQ(a.NombreProductoPlagaCultivo[50], QStringLiteral("P50"));
    EXPECT_TRUE(a.NombreProductoPlagaCultivo[0].isEmpty());
    EXPECT_EQ(e.m->Cultivos[1].ObservacionesCultivo, QStringLiteral("n"));
}

// Crop 51 has no tree: the agents a file lists for it are read and dropped.
TEST(CatalogoCultivos, ElCultivo51NoGuardaAgentes)
{
    QByteArray fichero = Entero(51) + Hex("00 00 00 00") + NumerosCultivoVacios(51);
    for (int i = 1; i <= 50; ++i)
        fichero += Entero(0);
    fichero += Entero(2);              // a(51)
    fichero += Entero(1) + Entero(0);  // p(51,1), p(51,2)
    for (int i = 1; i <= 51; ++i)
        fichero += Cadena(QStringLiteral("C%1").arg(i));
    fichero += QByteArray(4 * 51 * 2, '\0');
    fichero += Cadena(QStringLiteral("Z1")) + Cadena(QStringLiteral("Z2")) + Cadena(QStringLiteral("W"));
    fichero += QByteArray(50 * 2, '\0') + Cadena(QStringLiteral("n"));

    Entorno e;
    EscribeBytes(e.Ruta(kCultivos), fichero);
    LeeFicheroCultivos(*e.m);
    ASSERT_EQ(e.m->Cultivos.Num(), 51);
    const Cultivo& r = e.m->Cultivos[51];
    EXPECT_EQ(r.NombreCultivo, QStringLiteral("C51"));
    EXPECT_EQ(r.NumPlagasCultivo, 0);
    EXPECT_TRUE(r.PlagasCultivo[0].NombrePlagaCultivo.isEmpty());
    EXPECT_TRUE(e.m->Cultivos[50].ObservacionesCultivo.isEmpty());
    EXPECT_EQ(r.ObservacionesCultivo, QStringLiteral("n"));
}

TEST(CatalogoCultivos, FicheroCortadoDentroDelArbol)
{
    // Up to and including the crop names: the tree counts are known, every
    // name after the cut is empty.
    const QByteArray completo = Hex(kDosCultivos);
    const QByteArray cortado = completo.left(completo.indexOf(Hex("00 00 00 00 0A 00")));
    Entorno e;
    EscribeBytes(e.Ruta(kCultivos), cortado);
    LeeFicheroCultivos(*e.m);
    ASSERT_EQ(e.m->Cultivos.Num(), 2);
    const Cultivo& vid = e.m->Cultivos[1];
    EXPECT_EQ(e.m->Cultivos[2].NombreCultivo, QStringLiteral("Olivo"));
    EXPECT_TRUE(vid.ProteccionCultivo.isEmpty());
    EXPECT_EQ(vid.NumPlagasCultivo, 2);
    EXPECT_TRUE(vid.PlagasCultivo[1].NombrePlagaCultivo.isEmpty());
    EXPECT_TRUE(vid.PlagasCultivo[1].NombreProductoPlagaCultivo[1].isEmpty());
}

TEST(CatalogoCultivos, CuentasEstropeadas)
{
    const struct {
        const char* caso;
        QByteArray fichero;
        int cultivos;
    } casos[] = {
        // A negative agent count reads as none; the crop's name follows.
        {"negative agents", Hex("01 00 00 00 00 00") + NumerosCultivoVacios(1) + Hex("FF FF") + Cadena(QStringLiteral("V")), 1},
        // A huge crop count over a short file makes no more rows than the
        // crops that have a tree, or than the bytes could hold.
        {"huge count, few bytes", Hex("FF 7F 00 00 00 00") + QByteArray(200, '\0'), 50},
        {"huge count, more bytes", Hex("FF 7F 00 00 00 00") + QByteArray(42 * 60, '\0'), 60},
        {"negative count", Hex("80 FF 01 00 02 00"), 0},
    };
    for (const auto& c : casos) {
        Entorno e;
        EscribeBytes(e.Ruta(kCultivos), c.fichero);
        LeeFicheroCultivos(*e.m);
        EXPECT_LE(e.m->Cultivos.Num(), c.cultivos) << c.caso;
        if (c.cultivos == 1) {
            ASSERT_EQ(e.m->Cultivos.Num(), 1);
            EXPECT_EQ(e.m->Cultivos[1].NumPlagasCultivo, 0) << c.caso;
            EXPECT_EQ(e.m->Cultivos[1].NombreCultivo, QStringLiteral("V")) << c.caso;
        }
    }
}

TEST(CatalogoCultivos, FicheroQueFaltaNoTocaNadaDelCatalogo)
{
    Entorno e;
    Modelo& m = *e.m;
    m.Fenologias.Redimensiona(1);
    m.Plagas.Redimensiona(2);
    m.Cultivos.Redimensiona(1);
    m.Cultivos[1].NumPlagasCultivo = 1;
    m.Cultivos[1].PlagasCultivo[1].NombrePlagaCultivo = QStringLiteral("A");
    m.CultivoActualProductos = 1;
    m.PlagaActualProductos = 1;
    LeeFicheroFenologia(m);
    LeeFicheroPlagas(m);
    LeeFicheroCultivos(m);
    EXPECT_EQ(m.Fenologias.Num(), 1);
    EXPECT_EQ(m.Plagas.Num(), 2);
    ASSERT_EQ(m.Cultivos.Num(), 1);
    EXPECT_EQ(m.Cultivos[1].NumPlagasCultivo, 1);
    EXPECT_EQ(m.Cultivos[1].PlagasCultivo[1].NombrePlagaCultivo, QStringLiteral("A"));
    EXPECT_EQ(m.CultivoActualProductos, 1);
    EXPECT_EQ(m.PlagaActualProductos, 1);
}

}  // namespace prueba_catalogo_agronomico_test
