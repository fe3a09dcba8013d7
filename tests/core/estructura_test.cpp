#include "core/ficheros.h"
#include "core/ficheros/estructura.h"
#include "support/ayuda.h"
#include "support/ficheros_campana.h"

#include <gtest/gtest.h>

#include <cstring>

namespace prueba_estructura_test {

namespace {

// A holding "X" whose files lie in the program folder.
struct CarpetaExplotacion : Entorno {
    explicit CarpetaExplotacion(int actual = 1)
    {
        m->SufijoExplotacion = QStringLiteral("X.Exp");
        m->ExplotacionActual = actual;
    }
    QString Fichero(const QString& palabra) const { return Ruta(palabra + QStringLiteral("X.Exp")); }
};

const QString kCampañas = QStringLiteral("Campa\u00F1as ");

// Two campaigns, "2012" and "Año", with their dates.
const char* const kDosCampañas =
    "02 00"
    "04 00 32 00 30 00 31 00 32 00"   // "2012"
    "03 00 41 00 F1 00 6F 00"         // "Año"
    "00 00 00 00 60 27 E4 40"         // start of the first: 41275, 1 January 2013
    "00 00 00 00 E0 54 E4 40"         // end of the first: 41639
    "00 00 00 00 00 55 E4 40"         // start of the second: 41640
    "00 00 00 00 80 82 E4 40";        // end of the second: 42004

QByteArray Cadena(const char* ascii)
{
    QByteArray b;
    const int n = int(qstrlen(ascii));
    b.append(char(n & 0xFF)).append(char(n >> 8));
    for (int k = 0; k < n; ++k)
        b.append(ascii[k]).append('\0');
    return b;
}

// The eight little-endian bytes of a date.
QByteArray Fecha(double dia)
{
    quint64 bits;
    std::memcpy(&bits, &dia, sizeof bits);
    QByteArray b;
    for (int k = 0; k < 8; ++k)
        b.append(char((bits >> (8 * k)) & 0xFF));
    return b;
}

QByteArray Veces(const char* hex, int n)
{
    return Hex(hex).repeated(n);
}

} // namespace

TEST(Campañas, NombresYDespuesParesDeFechas)
{
    CarpetaExplotacion e(3);
    EscribeBytes(e.Fichero(kCampañas), Hex(kDosCampañas));
    LeeFicheroCampañas(*e.m);
    ASSERT_EQ(e.m->Campañas.Num(3), 2);
    EXPECT_EQ(e.m->Campañas.Num(1), 0) << "only the current holding's slice is filled";
    EXPECT_EQ(e.m->Campañas.Nombre(3, 1), QStringLiteral("2012"));
    EXPECT_EQ(e.m->Campañas.Nombre(3, 2), QStringLiteral("Año"));
    EXPECT_EQ(e.m->Campañas.Fila(3, 1).FechaInicioCampaña, 41275);
    EXPECT_EQ(e.m->Campañas.Fila(3, 1).FechaFinCampaña, 41639);
    EXPECT_EQ(e.m->Campañas.Fila(3, 2).FechaInicioCampaña, 41640);
    EXPECT_EQ(e.m->Campañas.Fila(3, 2).FechaFinCampaña, 42004);

    CompruebaRegrabado(e, e.Fichero(kCampañas), GrabaFicheroCampañas, Hex(kDosCampañas));
}

TEST(Campañas, SegundosNombresCuandoFaltaElPrimero)
{
    const QString descompuesto = QStringLiteral("Campan\u0303as ");
    const QString malCodificado = QStringLiteral("Campan\u00CC\u0192as ");
    const QByteArray una = Hex("01 00 01 00 42 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    const struct {
        QStringList presentes;   // each holds a different single campaign name
        QString leido;
    } casos[] = {
        {{descompuesto}, QStringLiteral("B")},
        {{malCodificado}, QStringLiteral("C")},
        {{kCampañas, descompuesto, malCodificado}, QStringLiteral("A")},
        {{descompuesto, malCodificado}, QStringLiteral("B")},
    };
    for (const auto& c : casos) {
        CarpetaExplotacion e;
        for (const QString& palabra : c.presentes) {
            QByteArray bytes = una;
            bytes[4] = palabra == kCampañas ? 'A' : palabra == descompuesto ? 'B' : 'C';
            EscribeBytes(e.Fichero(palabra), bytes);
        }
        LeeFicheroCampañas(*e.m);
        ASSERT_EQ(e.m->Campañas.Num(1), 1) << c.presentes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(e.m->Campañas.Nombre(1, 1), c.leido) << c.presentes.join(QLatin1Char('|')).toStdString();
    }

    // The writer always uses the first name and leaves the second file alone;
    // from then on the first one is read.
    CarpetaExplotacion e;
    EscribeBytes(e.Fichero(descompuesto), Hex(kDosCampañas));
    LeeFicheroCampañas(*e.m);
    e.m->Campañas.Fila(1, 2).NombreCampaña = QStringLiteral("N");
    ASSERT_TRUE(GrabaFicheroCampañas(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero(descompuesto))), HexDe(Hex(kDosCampañas)));
    e.m->Campañas.Limpia();
    LeeFicheroCampañas(*e.m);
    EXPECT_EQ(e.m->Campañas.Nombre(1, 2), QStringLiteral("N"));
}

TEST(Campañas, ExplotacionMasAllaDeLaCienNoTieneCampañas)
{
    CarpetaExplotacion e(101);
    EscribeBytes(e.Fichero(kCampañas), Hex(kDosCampañas));
    LeeFicheroCampañas(*e.m);
    EXPECT_EQ(e.m->Campañas.Num(101), 0);
    for (int h = 0; h <= ListaCampañas::MaxExplotaciones; ++h)
        ASSERT_EQ(e.m->Campañas.NumCampañas[size_t(h)], 0) << h;

    EXPECT_FALSE(GrabaFicheroCampañas(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero(kCampañas))), HexDe(Hex(kDosCampañas)));
}

TEST(Campañas, MasDeCienCampañasSeQuedanEnCien)
{
    // 101 names "C", then 101 date pairs; the 100th campaign's pair must still
    // be its own after the surplus name has been passed over.
    QByteArray bytes = Hex("65 00") + Veces("01 00 43 00", 101);
    for (int k = 1; k <= 101; ++k)
        bytes += Fecha(40000 + k) + Fecha(50000 + k);
    CarpetaExplotacion e(100);
    EscribeBytes(e.Fichero(kCampañas), bytes);
    LeeFicheroCampañas(*e.m);
    ASSERT_EQ(e.m->Campañas.Num(100), 100);
    EXPECT_EQ(e.m->Campañas.Nombre(100, 100), QStringLiteral("C"));
    EXPECT_EQ(e.m->Campañas.Fila(100, 100).FechaInicioCampaña, 40100);
    EXPECT_EQ(e.m->Campañas.Fila(100, 100).FechaFinCampaña, 50100);
    EXPECT_TRUE(e.m->Campañas.Nombre(100, 0).isEmpty()) << "the spare element holds no campaign";
    EXPECT_EQ(e.m->Campañas.Fila(100, 0).FechaInicioCampaña, 0);
}

TEST(Campañas, FicheroQueFaltaDejaLaListaComoEstaba)
{
    CarpetaExplotacion e;
    e.m->Campañas.NumCampañas[1] = 1;
    e.m->Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("previa");
    LeeFicheroCampañas(*e.m);
    EXPECT_EQ(e.m->ExisteFichero, 1);
    EXPECT_EQ(e.m->Campañas.Num(1), 1);
    EXPECT_EQ(e.m->Campañas.Nombre(1, 1), QStringLiteral("previa"));
}

TEST(Campañas, FicheroCortadoTrasLosNombres)
{
    // Count 2 with both names but no dates: the names stay, the dates read 0.
    CarpetaExplotacion e;
    EscribeBytes(e.Fichero(kCampañas), Hex("02 00 01 00 41 00 01 00 42 00 00 00 00 00 60 27 E4 40"));
    LeeFicheroCampañas(*e.m);
    ASSERT_EQ(e.m->Campañas.Num(1), 2);
    EXPECT_EQ(e.m->Campañas.Nombre(1, 2), QStringLiteral("B"));
    EXPECT_EQ(e.m->Campañas.Fila(1, 1).FechaInicioCampaña, 41275);
    EXPECT_EQ(e.m->Campañas.Fila(1, 1).FechaFinCampaña, 0);
    EXPECT_EQ(e.m->Campañas.Fila(1, 2).FechaInicioCampaña, 0);
}

namespace {

// Two farms: "Norte" with no members, then "Sur" with three; prices 0.25 and
// 1.5.
const char* const kDosFincas =
    "02 00"
    "00 00 80 3E"                    // CosteFijoRiego 0.25
    "00 00 C0 3F"                    // ConsumoUnitarioRiego 1.5
    "00 00 03 00"                    // NumParcelasFinca
    "00 00 00 00  00 00 80 40"       // SuperficieFinca 0, 4
    "00 00 80 3F  00 00 00 3F  00 00 20 40"   // member areas of "Sur" only: 1, 0.5, 2.5
    "02 00 50 00 31 00  02 00 50 00 32 00  02 00 50 00 33 00"   // member names
    "00 00  03 00 56 00 69 00 64 00"                           // CultivoFinca "", "Vid"
    "05 00 4E 00 6F 00 72 00 74 00 65 00  03 00 53 00 75 00 72 00"   // "Norte", "Sur"
    "01 00 58 00  01 00 58 00"                                 // ExplotacionFinca "X"
    "03 00 52 00 2D 00 31 00  03 00 52 00 2D 00 32 00  03 00 52 00 2D 00 33 00";   // references

} // namespace

TEST(Fincas, FincaSinMiembrosNoAportaNadaALasColumnasDeMiembros)
{
    CarpetaExplotacion e;
    EscribeBytes(e.Fichero(QStringLiteral("Finca ")), Hex(kDosFincas));
    LeeFicheroFincas(*e.m);
    ASSERT_EQ(e.m->Fincas.Num(), 2);
    EXPECT_EQ(e.m->CosteFijoRiego, 0.25f);
    EXPECT_EQ(e.m->ConsumoUnitarioRiego, 1.5f);
    const Finca& norte = e.m->Fincas[1];
    const Finca& sur = e.m->Fincas[2];
    EXPECT_EQ(norte.NombreFinca, QStringLiteral("Norte"));
    EXPECT_EQ(norte.NumParcelasFinca, 0);
    EXPECT_TRUE(norte.CultivoFinca.isEmpty());
    EXPECT_EQ(sur.NombreFinca, QStringLiteral("Sur"));
    EXPECT_EQ(sur.CultivoFinca, QStringLiteral("Vid"));
    EXPECT_EQ(sur.ExplotacionFinca, QStringLiteral("X"));
    EXPECT_EQ(sur.SuperficieFinca, 4.0f);
    ASSERT_EQ(sur.NumParcelasFinca, 3);
    EXPECT_EQ(sur.ParcelasFinca[1].SuperficieParcelaFinca, 1.0f);
    EXPECT_EQ(sur.ParcelasFinca[3].SuperficieParcelaFinca, 2.5f);
    EXPECT_EQ(sur.ParcelasFinca[2].NombreParcelaFinca, QStringLiteral("P2"));
    EXPECT_EQ(sur.ParcelasFinca[3].ReferenciaParcelaFinca, QStringLiteral("R-3"));

    CompruebaRegrabado(e, e.Fichero(QStringLiteral("Finca ")), GrabaFicheroFincas, Hex(kDosFincas));
}

TEST(Fincas, SinFincasSonDiezBytesConLosDosPrecios)
{
    CarpetaExplotacion e;
    e.m->CosteFijoRiego = 0.75f;
    e.m->ConsumoUnitarioRiego = 12.0f;
    ASSERT_TRUE(GrabaFicheroFincas(*e.m));
    const QByteArray esperado = Hex("00 00 00 00 40 3F 00 00 40 41");
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero(QStringLiteral("Finca ")))), HexDe(esperado));

    CarpetaExplotacion otra;
    otra.m->Fincas.Crece();
    EscribeBytes(otra.Fichero(QStringLiteral("Finca ")), esperado);
    LeeFicheroFincas(*otra.m);
    EXPECT_EQ(otra.m->Fincas.Num(), 0);
    EXPECT_EQ(otra.m->CosteFijoRiego, 0.75f);
    EXPECT_EQ(otra.m->ConsumoUnitarioRiego, 12.0f);
}

TEST(Fincas, MasDeCienMiembrosSeQuedanEnCienYLoDemasSigueEnSuSitio)
{
    // One farm that claims 101 members, each item of the 101st present.
    const QByteArray bytes = Hex("01 00  00 00 00 00  00 00 00 00  65 00  00 00 80 3F")
                             + Veces("00 00 00 40", 101)           // member areas, 2 each
                             + Veces("01 00 4D 00", 101)           // member names "M"
                             + Cadena("Olivo") + Cadena("Alta") + Cadena("X")
                             + Veces("01 00 52 00", 100) + Cadena("ultima");
    CarpetaExplotacion e;
    EscribeBytes(e.Fichero(QStringLiteral("Finca ")), bytes);
    LeeFicheroFincas(*e.m);
    ASSERT_EQ(e.m->Fincas.Num(), 1);
    const Finca& f = e.m->Fincas[1];
    EXPECT_EQ(f.NumParcelasFinca, 100);
    EXPECT_EQ(f.ParcelasFinca[100].SuperficieParcelaFinca, 2.0f);
    EXPECT_EQ(f.ParcelasFinca[100].NombreParcelaFinca, QStringLiteral("M"));
    EXPECT_EQ(f.CultivoFinca, QStringLiteral("Olivo"));
    EXPECT_EQ(f.NombreFinca, QStringLiteral("Alta"));
    EXPECT_EQ(f.ExplotacionFinca, QStringLiteral("X"));
    EXPECT_EQ(f.ParcelasFinca[100].ReferenciaParcelaFinca, QStringLiteral("R"));
    EXPECT_TRUE(f.ParcelasFinca[0].NombreParcelaFinca.isEmpty()) << "the spare element holds no member";

    // What is written back is the farm as it is kept: 100 members.
    ASSERT_TRUE(GrabaFicheroFincas(*e.m));
    const QByteArray escrito = LeeBytes(e.Fichero(QStringLiteral("Finca ")));
    EXPECT_EQ(HexDe(escrito.mid(10, 2)), "64 00");
    EXPECT_EQ(escrito.size(), bytes.size() - 4 - 4 - 14);
}

TEST(Fincas, FicheroCortadoDejaLoQueFaltaVacio)
{
    // The farm's member count and area, then the file ends inside the
    // member areas.
    CarpetaExplotacion e;
    EscribeBytes(e.Fichero(QStringLiteral("Finca ")),
                 Hex("01 00  00 00 80 3E 00 00 C0 3F  02 00  00 00 80 40  00 00 80 3F"));
    LeeFicheroFincas(*e.m);
    ASSERT_EQ(e.m->Fincas.Num(), 1);
    const Finca& f = e.m->Fincas[1];
    EXPECT_EQ(f.SuperficieFinca, 4.0f);
    EXPECT_EQ(f.ParcelasFinca[1].SuperficieParcelaFinca, 1.0f);
    EXPECT_EQ(f.ParcelasFinca[2].SuperficieParcelaFinca, 0.0f);
    EXPECT_TRUE(f.NombreFinca.isEmpty());
    EXPECT_TRUE(f.ParcelasFinca[1].NombreParcelaFinca.isEmpty());
}

namespace {

const char* const kUnaMaquina =
    "01 00"
    "00 00 00 00 60 27 E4 40"   // FechaAdquisicionMaquina 41275
    "00 00 00 00 00 05 E4 40"   // FechaInspeccionMaquina 41000
    "02 00"                     // PropiedadMaquina: "Alquilada"
    "00 00 40 41"               // CosteMaquina 12
    "07 00 54 00 72 00 61 00 63 00 74 00 6F 00 72 00"   // "Tractor"
    "04 00 4E 00 BA 00 20 00 37 00"               // "Nº 7"
    "04 00 41 00 72 00 61 00 72 00"               // "Arar"
    "00 00";

const char* const kUnaPersona =
    "01 00"
    "00 00 00 00 60 27 E4 40"   // FechaContratoPersona 41275
    "01 00"                     // ContratacionPersona: hired
    "00 00 20 41 00 00 40 41 00 00 00 40"   // normal 10, overtime 12, social 2
    "05 00 49 00 F1 00 69 00 67 00 6F 00"   // "Iñigo"
    "07 00 43 00 61 00 70 00 61 00 74 00 61 00 7A 00"   // "Capataz"
    "11 00 43 00 6F 00 6E 00 74 00 72 00 61 00 74 00 6F 00 20 00"
    "74 00 65 00 6D 00 70 00 6F 00 72 00 61 00 6C 00"   // "Contrato temporal"
    "05 00 42 00 61 00 6E 00 63 00 6F 00"   // "Banco"
    "02 00 45 00 53 00"                     // "ES"
    "00 00";

} // namespace

TEST(Maquinaria, FicheroConUnaMaquina)
{
    CarpetaExplotacion e;
    EscribeBytes(e.Fichero(QStringLiteral("Maquinaria ")), Hex(kUnaMaquina));
    LeeFicheroMaquinaria(*e.m);
    ASSERT_EQ(e.m->Maquinas.Num(), 1);
    const Maquina& q = e.m->Maquinas[1];
    EXPECT_EQ(q.FechaAdquisicionMaquina, 41275);
    EXPECT_EQ(q.FechaInspeccionMaquina, 41000);
    EXPECT_EQ(q.PropiedadMaquina, 2);
    EXPECT_EQ(q.CosteMaquina, 12.0f);
    EXPECT_EQ(q.NombreMaquina, QStringLiteral("Tractor"));
    EXPECT_EQ(q.ReferenciaMaquina, QStringLiteral("Nº 7"));
    EXPECT_EQ(q.UtilidadMaquina, QStringLiteral("Arar"));
    EXPECT_TRUE(q.ObservacionesMaquina.isEmpty());

    CompruebaRegrabado(e, e.Fichero(QStringLiteral("Maquinaria ")), GrabaFicheroMaquinaria, Hex(kUnaMaquina));
}

TEST(Maquinaria, CuentaCeroConRestosDeUnFicheroAnteriorNoDaMaquinas)
{
    // An older writer left the previous content behind the new count 0.
    CarpetaExplotacion e;
    EscribeBytes(e.Fichero(QStringLiteral("Maquinaria ")), Hex("00 00") + Hex(kUnaMaquina).mid(2));
    e.m->Maquinas.Crece();
    LeeFicheroMaquinaria(*e.m);
    EXPECT_EQ(e.m->Maquinas.Num(), 0);

    // Deleting the last machine leaves a file that reads as no machines.
    ASSERT_TRUE(GrabaFicheroMaquinaria(*e.m));
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero(QStringLiteral("Maquinaria ")))), "00 00");
}

TEST(Maquinaria, FicheroCortadoDejaLaSegundaMaquinaVacia)
{
    // Two machines; the file ends after the first purchase date.
    CarpetaExplotacion e;
    EscribeBytes(e.Fichero(QStringLiteral("Maquinaria ")), Hex("02 00 00 00 00 00 60 27 E4 40"));
    LeeFicheroMaquinaria(*e.m);
    // The count claims more rows than the bytes left can hold at the fewest
    // bytes a row takes: only the rows they hold are kept, the last in part,
    // each column still read from its own place.
    ASSERT_EQ(e.m->Maquinas.Num(), 1);
    EXPECT_EQ(e.m->Maquinas[1].FechaAdquisicionMaquina, 41275);
    EXPECT_EQ(e.m->Maquinas[1].PropiedadMaquina, 0);
}

TEST(Personal, FicheroConUnaPersona)
{
    CarpetaExplotacion e;
    EscribeBytes(e.Fichero(QStringLiteral("Personal ")), Hex(kUnaPersona));
    LeeFicheroPersonal(*e.m);
    ASSERT_EQ(e.m->Personas.Num(), 1);
    const Persona& p = e.m->Personas[1];
    EXPECT_EQ(p.FechaContratoPersona, 41275);
    EXPECT_EQ(p.ContratacionPersona, 1);
    EXPECT_EQ(p.CostoNormalPersona, 10.0f);
    EXPECT_EQ(p.CostoExtraPersona, 12.0f);
    EXPECT_EQ(p.CostoSocialPersona, 2.0f);
    EXPECT_EQ(p.NombrePersona, QStringLiteral("Iñigo"));
    EXPECT_EQ(p.CargoPersona, QStringLiteral("Capataz"));
    EXPECT_EQ(p.TipoContratoPersona, QStringLiteral("Contrato temporal"));
    EXPECT_EQ(p.EntidadPersona, QStringLiteral("Banco"));
    EXPECT_EQ(p.CuentaPersona, QStringLiteral("ES"));
    EXPECT_TRUE(p.ObservacionesPersona.isEmpty());

    CompruebaRegrabado(e, e.Fichero(QStringLiteral("Personal ")), GrabaFicheroPersonal, Hex(kUnaPersona));
}

TEST(EstructuraExplotacion, FicheroQueFaltaDejaLasTablasComoEstaban)
{
    CarpetaExplotacion e;
    e.m->Fincas.Crece();
    e.m->Fincas[1].NombreFinca = QStringLiteral("F");
    e.m->CosteFijoRiego = 3.0f;
    e.m->Maquinas.Crece();
    e.m->Maquinas.Crece();
    e.m->Personas.Crece();
    e.m->Personas[1].NombrePersona = QStringLiteral("P");
    LeeFicheroFincas(*e.m);
    LeeFicheroMaquinaria(*e.m);
    LeeFicheroPersonal(*e.m);
    EXPECT_EQ(e.m->ExisteFichero, 1);
    ASSERT_EQ(e.m->Fincas.Num(), 1);
    EXPECT_EQ(e.m->Fincas[1].NombreFinca, QStringLiteral("F"));
    EXPECT_EQ(e.m->CosteFijoRiego, 3.0f);
    EXPECT_EQ(e.m->Maquinas.Num(), 2);
    ASSERT_EQ(e.m->Personas.Num(), 1);
    EXPECT_EQ(e.m->Personas[1].NombrePersona, QStringLiteral("P"));
}

TEST(EstructuraExplotacion, FicheroVacioNoDejaFilas)
{
    CarpetaExplotacion e;
    for (const char* palabra : {"Finca ", "Maquinaria ", "Personal "})
        EscribeBytes(e.Fichero(QString::fromLatin1(palabra)), QByteArray());
    e.m->Fincas.Crece();
    e.m->CosteFijoRiego = 3.0f;
    e.m->Maquinas.Crece();
    e.m->Personas.Crece();
    LeeFicheroFincas(*e.m);
    LeeFicheroMaquinaria(*e.m);
    LeeFicheroPersonal(*e.m);
    EXPECT_EQ(e.m->Fincas.Num(), 0);
    EXPECT_EQ(e.m->CosteFijoRiego, 0.0f);
    EXPECT_EQ(e.m->Maquinas.Num(), 0);
    EXPECT_EQ(e.m->Personas.Num(), 0);
}

}  // namespace prueba_estructura_test
