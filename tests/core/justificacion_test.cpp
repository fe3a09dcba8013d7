#include "core/ficheros.h"
#include "core/ficheros/justificacion.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

#include <vector>

namespace prueba_justificacion_test {

namespace {

const CampañaDePrueba kCampaña{QStringLiteral("Olivar Ejercicio 2013.Cam")};

const QString kFichero = QStringLiteral("Justificacion Olivar Ejercicio 2013.Cam");

// Two pest counts with 2 and 1 insect lines. Line 1 of row 1 was opened for a
// harmful insect, line 2 for a useful one; row 2's only line for a harmful one.
const char* const kDosConteos =
    "02 00"
    "00 00 00 00 60 27 E4 40  00 00 00 00 80 27 E4 40"   // Fecha 41275 | 41276
    "00 00  FF FF"                                       // PorParcela 0 | -1
    "02 00  01 00"                                       // NumInsectos 2 | 1
    "01 00 00 00  07 00"                                 // PerjudicialHuevos  r1: 1 0 | r2: 7
    "02 00 00 00  08 00"                                 // PerjudicialLarvas  r1: 2 0 | r2: 8
    "03 00 00 00  09 00"                                 // PerjudicialAdultos r1: 3 0 | r2: 9
    "00 00 04 00  00 00"                                 // UtilHuevos         r1: 0 4 | r2: 0
    "00 00 05 00  00 00"                                 // UtilLarvas         r1: 0 5 | r2: 0
    "00 00 06 00  00 00"                                 // UtilAdultos        r1: 0 6 | r2: 0
    "01 00 46 00  01 00 47 00"                           // Finca "F" | "G"
    "01 00 63 00  01 00 64 00"                           // Cultivo "c" | "d"
    "01 00 65 00  00 00"                                 // Fenologia "e" | ""
    "00 00  03 00 41 00 F1 00 6F 00"                     // Observaciones "" | "Año"
    "05 00 54 00 20 00 28 00 75 00 29 00  00 00  01 00 58 00"   // Perjudicial "T (u)" "" | "X"
    "00 00  01 00 D1 00  00 00";                         // Util "" "Ñ" | ""

// Little-endian Integers and strings, appended by hand.
class Bytes {
public:
    void Entero(int v)
    {
        datos.append(char(v & 0xFF));
        datos.append(char((v >> 8) & 0xFF));
    }
    void Texto(const QString& s)
    {
        Entero(int(s.size()));
        for (QChar c : s)
            Entero(c.unicode());
    }
    QByteArray datos;
};

// A file laid out as the item table says, for more lines than are comfortable
// to write as hex: n = lineas.size() rows with zero dates and flags, row i
// named i, line j of row i counting ValorLinea(item, i, j) for items 1 to 6 and
// named "p" + j (harmful) and "u" + j (useful).
int ValorLinea(int item, int fila, int linea) { return 1000 * item + 60 * fila + linea; }

QByteArray FicheroConLineas(const std::vector<int>& lineas)
{
    Bytes b;
    const int n = int(lineas.size());
    b.Entero(n);
    b.datos.append(QByteArray(n * 8 + n * 2, '\0'));   // dates and flags
    for (int m : lineas)
        b.Entero(m);
    for (int item = 1; item <= 6; ++item)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= lineas[size_t(i - 1)]; ++j)
                b.Entero(ValorLinea(item, i, j));
    for (int i = 1; i <= n; ++i)
        b.Texto(QString::number(i));
    b.datos.append(QByteArray(3 * n * 2, '\0'));   // crop, stage, notes
    for (const char* prefijo : {"p", "u"})
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= lineas[size_t(i - 1)]; ++j)
                b.Texto(QLatin1String(prefijo) + QString::number(j));
    return b.datos;
}

} // namespace

TEST(Justificaciones, DosConteosConDosYUnaLineasYDeVuelta)
{
    Entorno e;
    kCampaña.Prepara(e);
    const QByteArray fichero = Hex(kDosConteos);
    EscribeBytes(e.Ruta(kFichero), fichero);
    LeeFicheroJustificaciones(*e.m);

    ASSERT_EQ(e.m->Justificaciones.Num(), 2);
    const Justificacion& r1 = e.m->Justificaciones[1];
    const Justificacion& r2 = e.m->Justificaciones[2];
    EXPECT_EQ(r1.FechaJustificacion, 41275);
    EXPECT_EQ(r2.FechaJustificacion, 41276);
    EXPECT_EQ(r1.PorParcelaJustificacion, 0);
    EXPECT_EQ(r2.PorParcelaJustificacion, -1);
    ASSERT_EQ(r1.NumInsectosJustificacion, 2);
    ASSERT_EQ(r2.NumInsectosJustificacion, 1);
    EXPECT_EQ(r1.FincaJustificacion, QStringLiteral("F"));
    EXPECT_EQ(r2.FincaJustificacion, QStringLiteral("G"));
    EXPECT_EQ(r1.CultivoJustificacion, QStringLiteral("c"));
    EXPECT_EQ(r2.CultivoJustificacion, QStringLiteral("d"));
    EXPECT_EQ(r1.FenologiaJustificacion, QStringLiteral("e"));
    EXPECT_TRUE(r1.ObservacionesJustificacion.isEmpty());
    EXPECT_EQ(r2.ObservacionesJustificacion, QStringLiteral("Año"));

    const struct {
        int fila, linea;
        qint16 ph, pl, pa, uh, ul, ua;
        const char* perjudicial;
        const char* util;
    } lineas[] = {
        {1, 1, 1, 2, 3, 0, 0, 0, "T (u)", ""},
        {1, 2, 0, 0, 0, 4, 5, 6, "", "Ñ"},
        {2, 1, 7, 8, 9, 0, 0, 0, "X", ""},
    };
    for (const auto& l : lineas) {
        const InsectoJustificacion& i = e.m->Justificaciones[l.fila].InsectosJustificacion[size_t(l.linea)];
        SCOPED_TRACE(testing::Message() << l.fila << "/" << l.linea);
        EXPECT_EQ(i.PerjudicialHuevosInsectoJustificacion, l.ph);
        EXPECT_EQ(i.PerjudicialLarvasInsectoJustificacion, l.pl);
        EXPECT_EQ(i.PerjudicialAdultosInsectoJustificacion, l.pa);
        EXPECT_EQ(i.UtilHuevosInsectoJustificacion, l.uh);
        EXPECT_EQ(i.UtilLarvasInsectoJustificacion, l.ul);
        EXPECT_EQ(i.UtilAdultosInsectoJustificacion, l.ua);
        EXPECT_EQ(i.PerjudicialInsectoJustificacion, QString::fromUtf8(l.perjudicial));
        EXPECT_EQ(i.UtilInsectoJustificacion, QString::fromUtf8(l.util));
    }

    CompruebaRegrabado(e, e.Ruta(kFichero), GrabaFicheroJustificaciones, fichero);
}

TEST(Justificaciones, UnConteoSinLineasOcupaVeinteBytesMasSusTextos)
{
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Justificaciones.Crece();
    Justificacion& j = e.m->Justificaciones[1];
    j.FechaJustificacion = 41275;
    j.FincaJustificacion = QStringLiteral("Año");
    // A line beyond the count holds nothing the file keeps.
    j.InsectosJustificacion[1].PerjudicialInsectoJustificacion = QStringLiteral("no");
    ASSERT_TRUE(GrabaFicheroJustificaciones(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFichero))),
              HexDe(Hex("01 00"
                        "00 00 00 00 60 27 E4 40"
                        "00 00"
                        "00 00"
                        "03 00 41 00 F1 00 6F 00"
                        "00 00 00 00 00 00")));
}

TEST(Justificaciones, ConteoDeCincuentaLineasYLineaCincuentaYUnoQueNoCabe)
{
    Entorno e;
    kCampaña.Prepara(e);
    EscribeBytes(e.Ruta(kFichero), FicheroConLineas({51, 1}));
    LeeFicheroJustificaciones(*e.m);

    ASSERT_EQ(e.m->Justificaciones.Num(), 2);
    const Justificacion& r1 = e.m->Justificaciones[1];
    const Justificacion& r2 = e.m->Justificaciones[2];
    ASSERT_EQ(r1.NumInsectosJustificacion, 50);
    const InsectoJustificacion& l50 = r1.InsectosJustificacion[50];
    EXPECT_EQ(l50.PerjudicialHuevosInsectoJustificacion, ValorLinea(1, 1, 50));
    EXPECT_EQ(l50.UtilAdultosInsectoJustificacion, ValorLinea(6, 1, 50));
    EXPECT_EQ(l50.PerjudicialInsectoJustificacion, QStringLiteral("p50"));
    EXPECT_EQ(l50.UtilInsectoJustificacion, QStringLiteral("u50"));
    // The 51st line is passed over, so row 2 reads in place.
    ASSERT_EQ(r2.NumInsectosJustificacion, 1);
    const InsectoJustificacion& l1 = r2.InsectosJustificacion[1];
    EXPECT_EQ(l1.PerjudicialHuevosInsectoJustificacion, ValorLinea(1, 2, 1));
    EXPECT_EQ(l1.UtilAdultosInsectoJustificacion, ValorLinea(6, 2, 1));
    EXPECT_EQ(l1.PerjudicialInsectoJustificacion, QStringLiteral("p1"));
    EXPECT_EQ(l1.UtilInsectoJustificacion, QStringLiteral("u1"));
    EXPECT_EQ(r2.FincaJustificacion, QStringLiteral("2"));

    EscribeBytes(e.Ruta(kFichero), QByteArray());
    ASSERT_TRUE(GrabaFicheroJustificaciones(*e.m));
    EXPECT_EQ(LeeBytes(e.Ruta(kFichero)), FicheroConLineas({50, 1}));
}

TEST(Justificaciones, SoloLosCincuentaPrimerosConteosGuardanLineas)
{
    std::vector<int> lineas(50, 0);
    lineas.push_back(2);
    Entorno e;
    kCampaña.Prepara(e);
    EscribeBytes(e.Ruta(kFichero), FicheroConLineas(lineas));
    LeeFicheroJustificaciones(*e.m);

    ASSERT_EQ(e.m->Justificaciones.Num(), 51);
    const Justificacion& r51 = e.m->Justificaciones[51];
    EXPECT_EQ(r51.NumInsectosJustificacion, 0);
    EXPECT_EQ(r51.FincaJustificacion, QStringLiteral("51"));
    EXPECT_EQ(r51.InsectosJustificacion[1].PerjudicialHuevosInsectoJustificacion, 0);
    EXPECT_TRUE(r51.InsectosJustificacion[1].PerjudicialInsectoJustificacion.isEmpty());

    // Lines that row 51 has in memory have no room in the file either.
    e.m->Justificaciones[51].NumInsectosJustificacion = 3;
    EscribeBytes(e.Ruta(kFichero), QByteArray());
    ASSERT_TRUE(GrabaFicheroJustificaciones(*e.m));
    lineas.back() = 0;
    EXPECT_EQ(LeeBytes(e.Ruta(kFichero)), FicheroConLineas(lineas));
}

TEST(Justificaciones, CuentaDeLineasNegativaSeLeeComoNinguna)
{
    Entorno e;
    kCampaña.Prepara(e);
    EscribeBytes(e.Ruta(kFichero), Hex("01 00"
                                      "00 00 00 00 60 27 E4 40"
                                      "FF FF"
                                      "F6 FF"             // -10 lines
                                      "01 00 46 00"       // Finca "F"
                                      "00 00 00 00 00 00"));
    LeeFicheroJustificaciones(*e.m);
    ASSERT_EQ(e.m->Justificaciones.Num(), 1);
    EXPECT_EQ(e.m->Justificaciones[1].NumInsectosJustificacion, 0);
    EXPECT_EQ(e.m->Justificaciones[1].PorParcelaJustificacion, -1);
    EXPECT_EQ(e.m->Justificaciones[1].FincaJustificacion, QStringLiteral("F"));
}

TEST(Justificaciones, FicheroCortadoDejaLoQueFaltaACeroOVacio)
{
    Entorno e;
    kCampaña.Prepara(e);
    // Count, dates, flags, line counts and the harmful egg counts.
    EscribeBytes(e.Ruta(kFichero), Hex(kDosConteos).left(2 + 16 + 4 + 4 + 6));
    LeeFicheroJustificaciones(*e.m);
    ASSERT_EQ(e.m->Justificaciones.Num(), 2);
    EXPECT_EQ(e.m->Justificaciones[2].NumInsectosJustificacion, 1);
    EXPECT_EQ(e.m->Justificaciones[2].InsectosJustificacion[1].PerjudicialHuevosInsectoJustificacion, 7);
    EXPECT_EQ(e.m->Justificaciones[2].InsectosJustificacion[1].PerjudicialLarvasInsectoJustificacion, 0);
    EXPECT_TRUE(e.m->Justificaciones[1].FincaJustificacion.isEmpty());
    EXPECT_TRUE(e.m->Justificaciones[1].InsectosJustificacion[1].PerjudicialInsectoJustificacion.isEmpty());
}

TEST(Justificaciones, FicheroQueFaltaDejaLaTablaComoEstaba)
{
    Entorno e;
    kCampaña.Prepara(e);
    e.m->Justificaciones.Crece();
    e.m->Justificaciones[1].NumInsectosJustificacion = 1;
    e.m->Justificaciones[1].InsectosJustificacion[1].UtilInsectoJustificacion = QStringLiteral("Crisopa");
    LeeFicheroJustificaciones(*e.m);
    ASSERT_EQ(e.m->Justificaciones.Num(), 1);
    EXPECT_EQ(e.m->Justificaciones[1].NumInsectosJustificacion, 1);
    EXPECT_EQ(e.m->Justificaciones[1].InsectosJustificacion[1].UtilInsectoJustificacion, QStringLiteral("Crisopa"));
}

}  // namespace prueba_justificacion_test
