#include "core/ficheros/estructura.h"
#include "core/rutas.h"
#include "platform/archivo_zip.h"
#include "ventanas/copia_seguridad.h"
#include "ventanas/form_drive.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace prueba_copia_seguridad_test {

namespace {

// Holdings "E1" … "En", the first one `campañas` campaigns "C1" … of its own.
void Explotaciones(Modelo& m, int n, int campañas)
{
    m.Explotaciones.Redimensiona(n);
    for (int k = 1; k <= n; ++k)
        m.Explotaciones[k].NombreExplotacion = QStringLiteral("E%1").arg(k);
    m.ExplotacionActual = n > 0 ? 1 : 0;
    m.Campañas.NumCampañas[1] = qint16(campañas);
    for (int j = 1; j <= campañas; ++j)
        m.Campañas.Fila(1, j).NombreCampaña = QStringLiteral("C%1").arg(j);
}

QString ToStd(const QStringList& l) { return l.join(QStringLiteral(" | ")); }

} // namespace

TEST(CopiaSeguridadNombre, OfreceFechaYVersionConSuBlancoDelante)
{
    Entorno e;
    EXPECT_EQ(NombrePropuestoCopiaSeguridad(*e.m, QDate(2026, 3, 7)), QStringLiteral("Labrantis  7- 3- 2026 V 3.53"));
    EXPECT_EQ(NombrePropuestoCopiaSeguridad(*e.m, QDate(2025, 12, 31)),
              QStringLiteral("Labrantis  31- 12- 2025 V 3.53"));
}

TEST(CopiaSeguridadNombre, SoloNombresQueQuedanEnLaCarpeta)
{
    struct Caso {
        const char* nombre;
        bool valido;
    };
    const Caso casos[] = {
        {"Labrantis  7- 3- 2026 V 3.53", true}, {"...", true}, {"copia", true},
        {"a/b", false}, {"../fuera", false}, {"/tmp/x", false}, {"..", false}, {"", false}, {"   ", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NombreCopiaSeguridadValido(QString::fromUtf8(c.nombre)), c.valido) << c.nombre;
}

TEST(CopiaSeguridadLista, CuentaYLimiteDe998)
{
    struct Caso {
        int explotaciones;
        int campañas;
        qsizetype nombres;   // names listed (up to the stop when too many)
        bool excesivo;
    };
    const Caso casos[] = {
        {0, 0, 13, false},
        {1, 0, 24, false},
        {75, 5, 948, false},
        {89, 0, 992, false},         // one more name group would be 1003
        {90, 0, 992, true},
        {80, 5, 13 + 880 + 22 * 4, true},  // stops when the fifth campaign is due
        {79, 5, 13 + 869 + 110, false},    // exactly 992
    };
    for (const Caso& c : casos) {
        Entorno e;
        Explotaciones(*e.m, c.explotaciones, c.campañas);
        bool excesivo = !c.excesivo;
        const QStringList l = NombresCopiaSeguridad(*e.m, &excesivo);
        EXPECT_EQ(l.size(), c.nombres) << c.explotaciones << " " << c.campañas;
        EXPECT_EQ(excesivo, c.excesivo) << c.explotaciones << " " << c.campañas;
    }
}

TEST(CopiaSeguridadLista, OrdenYNombresRelativos)
{
    Entorno e;
    e.m->Explotaciones.Redimensiona(2);
    e.m->Explotaciones[1].NombreExplotacion = QStringLiteral("Viña Norte");
    e.m->Explotaciones[2].NombreExplotacion = QStringLiteral("Sur");
    // Only the current holding's slice is filled; its campaigns are listed
    // after every holding's own files, each campaign with its own suffix.
    e.m->Campañas.NumCampañas[2] = 2;
    e.m->Campañas.Fila(2, 1).NombreCampaña = QStringLiteral("2024");
    e.m->Campañas.Fila(2, 2).NombreCampaña = QStringLiteral("2025/26");
    e.m->ExplotacionActual = 2;
    const QStringList l = NombresCopiaSeguridad(*e.m);
    ASSERT_EQ(l.size(), 13 + 22 + 44);
    EXPECT_EQ(l.mid(0, 3), (QStringList{"Version.Ver", "Accesos.Acc", "General .Ges"}));
    EXPECT_EQ(l[12], QStringLiteral("Cultivos .Ges"));
    EXPECT_EQ(l[13], QStringLiteral("Viña Norte/Finca Vi_a Norte.Exp"));
    EXPECT_EQ(l[21], QStringLiteral("Viña Norte/Campan\u00CC\u0192as Vi_a Norte.Exp"));
    EXPECT_EQ(l[23], QStringLiteral("Viña Norte/Facturas Ventas Vi_a Norte.Exp"));
    EXPECT_EQ(l[24], QStringLiteral("Sur/Finca Sur.Exp"));
    EXPECT_EQ(l[35], QStringLiteral("Sur/Programacion Sur Ejercicio 2024.Cam"));
    EXPECT_EQ(l[56], QStringLiteral("Sur/Operaciones Sur Ejercicio 2024.Cam"));
    EXPECT_EQ(l[57], QStringLiteral("Sur/Programacion Sur Ejercicio 2025_26.Cam"));
    EXPECT_EQ(l[67], QStringLiteral("Sur/Riego Sur Ejercicio 2025_26.Cam"));
}

TEST(CopiaSeguridad, ArchivaCadaFicheroPresenteConSusBytes)
{
    Entorno e;
    e.m->Explotaciones.Redimensiona(2);
    e.m->Explotaciones[1].NombreExplotacion = QStringLiteral("Viña Norte");
    e.m->Explotaciones[2].NombreExplotacion = QStringLiteral("Sur");
    e.m->Campañas.NumCampañas[1] = 1;
    e.m->Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("2025");
    e.m->ExplotacionActual = 1;
    e.m->SufijoExplotacion = QStringLiteral("antes.Exp");
    e.m->SufijoCampaña = QStringLiteral("antes.Cam");

    const QList<QPair<QString, QByteArray>> presentes = {
        {"Version.ver", Hex("01 00 00 00 00 00")},
        {"Accesos.Acc", Hex("00 00")},
        {"Cuentas .Ges", Hex("02 00 03 00 41 00 42 00 80 00")},
        {"Viña Norte/Finca Vi_a Norte.Exp", Hex("01 00 05 00 56 00 69 00 F1 00 61 00 20 00")},
        {"Sur/Personal Sur.Exp", QByteArray(70000, '\x5A')},
        {"Viña Norte/Riego Vi_a Norte Ejercicio 2025.Cam", Hex("00 00 FF FF")},
    };
    for (const auto& [nombre, datos] : presentes)
        EscribeBytes(e.Ruta(nombre), datos);
    // Not listed: must stay out of the archive.
    EscribeBytes(e.Ruta(QStringLiteral("Parcelas.Ges")), Hex("00 00"));
    EscribeBytes(e.Ruta(QStringLiteral("Sur/otro.txt")), Hex("00"));

    QTemporaryDir destino;
    CopiaSeguridad c;
    c.ModoCopiaSeguridad = -1;
    c.CopiaSeguridadAbortada = -1;
    c.CarpetaCopiaSeguridad = destino.path();
    c.NombreCopiaSeguridad = QStringLiteral("Labrantis  7- 3- 2026 V 3.53");
    GuionTest guion;
    ASSERT_TRUE(CreaCopiaSeguridad(*e.m, c));
    EXPECT_EQ(c.ModoCopiaSeguridad, 0);
    EXPECT_EQ(c.CopiaSeguridadAbortada, 0);
    EXPECT_EQ(e.m->SufijoExplotacion, QStringLiteral("antes.Exp"));
    EXPECT_EQ(e.m->SufijoCampaña, QStringLiteral("antes.Cam"));

    const QString zip = destino.path() + QStringLiteral("/Labrantis  7- 3- 2026 V 3.53.Zip");
    QStringList esperados;
    for (const auto& p : presentes)
        esperados << p.first;
    const QStringList entradas = ArchivoZip::Entradas(zip);
    EXPECT_EQ(ToStd(entradas).toStdString(), ToStd(esperados).toStdString());
    for (const auto& [nombre, datos] : presentes)
        EXPECT_EQ(ArchivoZip::LeeEntrada(zip, nombre), datos) << nombre.toStdString();
}

TEST(CopiaSeguridad, SetentaYCincoExplotacionesYCincoCampañas)
{
    Entorno e;
    Explotaciones(*e.m, 75, 5);
    QStringList nombres = NombresCopiaSeguridad(*e.m);
    ASSERT_EQ(nombres.size(), 948);
    nombres[0] = QStringLiteral("Version.ver");
    for (int i = 0; i < nombres.size(); ++i)
        EscribeBytes(e.Ruta(nombres[i]), QByteArray::number(i));

    CopiaSeguridad c{-1, 0, e.m->RutaPrograma, QStringLiteral("copia")};
    GuionTest guion;
    ASSERT_TRUE(CreaCopiaSeguridad(*e.m, c));
    const QString zip = e.Ruta(QStringLiteral("copia.Zip"));
    const QStringList entradas = ArchivoZip::Entradas(zip);
    EXPECT_EQ(entradas.size(), 948);
    EXPECT_TRUE(entradas == nombres);
    EXPECT_EQ(ArchivoZip::LeeEntrada(zip, nombres[947]), QByteArray("947"));
}

TEST(CopiaSeguridad, DemasiadosNombresAvisaYNoEscribeNada)
{
    Entorno e;
    Explotaciones(*e.m, 80, 5);
    EscribeBytes(e.Ruta(QStringLiteral("General .Ges")), Hex("00"));
    QTemporaryDir destino;
    CopiaSeguridad c{-1, 0, destino.path(), QStringLiteral("copia")};
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, kMensajeCopiaExcesiva);
        EXPECT_FALSE(CreaCopiaSeguridad(*e.m, c));
    }
    EXPECT_EQ(c.CopiaSeguridadAbortada, -1);
    EXPECT_EQ(c.ModoCopiaSeguridad, -1);
    EXPECT_TRUE(QDir(destino.path()).isEmpty());

    // With room again the next backup completes and says so.
    Explotaciones(*e.m, 75, 5);
    GuionTest guion;
    EXPECT_TRUE(CreaCopiaSeguridad(*e.m, c));
    EXPECT_EQ(c.CopiaSeguridadAbortada, 0);
    EXPECT_EQ(ArchivoZip::Entradas(destino.path() + QStringLiteral("/copia.Zip")),
              QStringList{QStringLiteral("General .Ges")});
}

TEST(CopiaSeguridad, SinPeticionNoHaceNada)
{
    Entorno e;
    EscribeBytes(e.Ruta(QStringLiteral("General .Ges")), Hex("00"));
    CopiaSeguridad c{0, -1, e.m->RutaPrograma, QStringLiteral("copia")};
    GuionTest guion;
    EXPECT_FALSE(CreaCopiaSeguridad(*e.m, c));
    EXPECT_EQ(c.CopiaSeguridadAbortada, -1);
    EXPECT_FALSE(QFile::exists(e.Ruta(QStringLiteral("copia.Zip"))));
}

TEST(CopiaSeguridad, NombreQueSaleDeLaCarpetaSeRechaza)
{
    for (const char* nombre : {"../fuera", "..", "sub/copia"}) {
        Entorno e;
        QDir(e.m->RutaPrograma).mkdir(QStringLiteral("sub"));
        EscribeBytes(e.Ruta(QStringLiteral("General .Ges")), Hex("00"));
        QTemporaryDir destino;
        QDir(destino.path()).mkdir(QStringLiteral("dentro"));
        CopiaSeguridad c{-1, 0, destino.path() + QStringLiteral("/dentro"), QString::fromUtf8(nombre)};
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, kMensajeNombreCopiaNoValido);
        EXPECT_FALSE(CreaCopiaSeguridad(*e.m, c)) << nombre;
        EXPECT_EQ(c.CopiaSeguridadAbortada, -1);
        EXPECT_EQ(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("dentro")});
        EXPECT_TRUE(QDir(destino.path() + QStringLiteral("/dentro")).isEmpty());
    }
}

TEST(CopiaSeguridad, SinFicherosQuedaUnArchivoVacio)
{
    Entorno e;
    CopiaSeguridad c{-1, 0, e.m->RutaPrograma, QStringLiteral("vacia")};
    GuionTest guion;
    ASSERT_TRUE(CreaCopiaSeguridad(*e.m, c));
    // An empty ZIP archive is its end-of-central-directory record alone.
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(QStringLiteral("vacia.Zip")))),
              HexDe(Hex("50 4B 05 06 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")));
}

TEST(CopiaSeguridad, ReemplazaUnArchivoDelMismoNombre)
{
    Entorno e;
    EscribeBytes(e.Ruta(QStringLiteral("Cultivos .Ges")), Hex("07 00"));
    EscribeBytes(e.Ruta(QStringLiteral("copia.Zip")), Hex("00 01 02 03"));
    CopiaSeguridad c{-1, 0, e.m->RutaPrograma, QStringLiteral("copia")};
    GuionTest guion;
    ASSERT_TRUE(CreaCopiaSeguridad(*e.m, c));
    EXPECT_EQ(ArchivoZip::Entradas(e.Ruta(QStringLiteral("copia.Zip"))), QStringList{"Cultivos .Ges"});
}

// A holding folder copied through a system that stores names decomposed
// has its campaign list only as "Campan" + a combining tilde + "as ": the
// program reads its campaigns from that file, so the backup keeps it too,
// under its name on disk, instead of leaving the holding without campaigns.
TEST(CopiaSeguridad, GuardaLaListaDeCampañasDeNombreDescompuesto)
{
    Entorno e;
    Explotaciones(*e.m, 1, 0);
    const QString descompuesto = QStringLiteral("E1/Campan\u0303as E1.Exp");
    const QByteArray lista = Hex("01 00  02 00 43 00 31 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00");
    EscribeBytes(e.Ruta(descompuesto), lista);
    PreparaRutaExplotacion(*e.m);
    LeeFicheroCampañas(*e.m);
    ASSERT_EQ(e.m->Campañas.Num(1), 1);

    CopiaSeguridad c{-1, 0, e.m->RutaPrograma, QStringLiteral("copia")};
    GuionTest guion;
    ASSERT_TRUE(CreaCopiaSeguridad(*e.m, c));
    const QString zip = e.Ruta(QStringLiteral("copia.Zip"));
    EXPECT_EQ(ArchivoZip::Entradas(zip), QStringList{descompuesto});
    EXPECT_EQ(ArchivoZip::LeeEntrada(zip, descompuesto), lista);
}

TEST(CopiaSeguridad, CarpetaQueNoExisteSeAvisa)
{
    Entorno e;
    EscribeBytes(e.Ruta(QStringLiteral("Cultivos .Ges")), Hex("07 00"));
    CopiaSeguridad c{-1, 0, e.m->RutaPrograma + QStringLiteral("no/existe"), QStringLiteral("copia")};
    GuionTest guion;
    guion.EsperaQueEmpiece(Dialogo::Tipo::Aviso, kMensajeCopiaFallida);
    EXPECT_FALSE(CreaCopiaSeguridad(*e.m, c));
    EXPECT_EQ(c.CopiaSeguridadAbortada, -1);
}

// On a full disk the archive is not written, the one of the same name that
// was there keeps its bytes and the user is told; an archive of files and an
// empty one are written by different means.
class CopiaEnDiscoLleno : public ::testing::TestWithParam<int> {};

TEST_P(CopiaEnDiscoLleno, AvisaYDejaElArchivoAnterior)
{
    Entorno e;
    if (GetParam() > 0) {
        QByteArray datos(GetParam(), '\0');
        quint32 x = 12345;
        for (char& c : datos)
            c = char((x = x * 1103515245u + 12345u) >> 24);   // nothing to compress
        EscribeBytes(e.Ruta(QStringLiteral("Cultivos .Ges")), datos);
    }
    const QString archivo = e.Ruta(QStringLiteral("copia.Zip"));
    EscribeBytes(archivo, Hex("00 01 02 03"));
    const QString resultado = EnDiscoLleno(GetParam() > 0 ? 1000 : 10, [&] {
        CopiaSeguridad c{-1, 0, e.m->RutaPrograma, QStringLiteral("copia")};
        QStringList fallos;
        Dialogo::Guion guion([&](const QString& f) { fallos << f; });
        guion.EsperaQueEmpiece(Dialogo::Tipo::Aviso, kMensajeCopiaFallida + archivo);
        const bool hecha = CreaCopiaSeguridad(*e.m, c);
        return QStringLiteral("%1 %2 %3").arg(int(hecha)).arg(c.CopiaSeguridadAbortada).arg(int(guion.Completo()))
               + fallos.join(QLatin1Char(' '));
    });
    EXPECT_EQ(resultado, QStringLiteral("0 -1 1"));
    EXPECT_EQ(HexDe(LeeBytes(archivo)), "00 01 02 03");
    EXPECT_FALSE(QDir(e.m->RutaPrograma).entryList(QDir::Files).join(QLatin1Char(' ')).contains(QStringLiteral("copia.Zip.")));
}

INSTANTIATE_TEST_SUITE_P(CopiaSeguridad, CopiaEnDiscoLleno, ::testing::Values(0, 5000, 300000));

// An archive that comes out damaged is found by the check before it takes
// the place of the old one: the old archive keeps its bytes, no temporary
// file stays, and the user is told why.
TEST(CopiaSeguridad, UnArchivoDañadoDejaElAnteriorYDiceElMotivo)
{
    const struct {
        const char* daño;
        QByteArray (*daña)(const QByteArray&);
        const char* motivo;
    } casos[] = {
        // A byte of the stored data (after the 30-byte header and the name).
        {"un byte cambiado",
         [](const QByteArray& a) {
             QByteArray b = a;
             b[30 + 13 + 20] = char(b[30 + 13 + 20] ^ 0x55);
             return b;
         },
         "la entrada «Cultivos .Ges» no coincide con su fichero"},
        {"cortado", [](const QByteArray& a) { return a.left(a.size() / 2); }, "no es un archivo zip"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.daño);
        Entorno e;
        QByteArray datos;
        for (int i = 0; i < 4000; ++i)
            datos.append(char((i * 7919) >> 3));
        EscribeBytes(e.Ruta(QStringLiteral("Cultivos .Ges")), datos);
        const QString archivo = e.Ruta(QStringLiteral("copia.Zip"));
        EscribeBytes(archivo, Hex("00 01 02 03"));
        TrasEscribirArchivoZip([&](const QString& temporal) { EscribeBytes(temporal, c.daña(LeeBytes(temporal))); });
        CopiaSeguridad copia{-1, 0, e.m->RutaPrograma, QStringLiteral("copia")};
        {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::Aviso, kMensajeCopiaFallida + archivo
                                                   + QStringLiteral(" (el archivo escrito no es correcto: ")
                                                   + QString::fromUtf8(c.motivo) + QLatin1Char(')'));
            EXPECT_FALSE(CreaCopiaSeguridad(*e.m, copia));
        }
        TrasEscribirArchivoZip({});
        EXPECT_EQ(copia.CopiaSeguridadAbortada, -1);
        EXPECT_EQ(HexDe(LeeBytes(archivo)), "00 01 02 03");
        EXPECT_EQ(QDir(e.m->RutaPrograma).entryList({QStringLiteral("copia.Zip*")}, QDir::Files),
                  QStringList{"copia.Zip"});
    }
}

// The backup dialog.

namespace {

struct Ventana {
    Entorno e;
    CopiaSeguridad c;
    QLabel novedades{QStringLiteral("antes")};
    QTemporaryDir destino;
    std::unique_ptr<FormDrive> f;

    Ventana()
    {
        EscribeBytes(e.Ruta(QStringLiteral("General .Ges")), Hex("01 00"));
        c.ModoCopiaSeguridad = -1;
        f = std::make_unique<FormDrive>(*e.m, c, &novedades);
        f->show();
        f->EstableceCarpeta(destino.path());
    }
    template <class W>
    W* Control(const char* nombre)
    {
        return Hijo<W>(f.get(), nombre);
    }
    void Nombre(const QString& texto)
    {
        auto* caja = Control<QLineEdit>("TxtNombreZip");
        caja->clear();
        QTest::keyClicks(caja, texto);
    }
};

} // namespace

TEST(FormDrive, ModoCopiaMuestraCarpetaYNombre)
{
    Ventana v;
    EXPECT_EQ(v.f->windowTitle(), QStringLiteral("Copia seguridad"));
    EXPECT_EQ(v.Control<QLineEdit>("TxtNombreZip")->text(),
              NombrePropuestoCopiaSeguridad(*v.e.m, QDate::currentDate()));
    EXPECT_TRUE(v.Control<QLabel>("Label1")->isVisible());
    EXPECT_TRUE(v.Control<QLabel>("Label2")->isVisible());
    EXPECT_TRUE(v.Control<QTreeView>("Dir1")->isVisible());
    EXPECT_FALSE(v.Control<QListWidget>("File1")->isVisible());
    EXPECT_EQ(v.f->Carpeta(), QDir(v.destino.path()).absolutePath());
}

TEST(FormDrive, EmpiezaEnLaCarpetaPersonalOEnLaUltimaUsada)
{
    Entorno e;
    CopiaSeguridad c;
    c.ModoCopiaSeguridad = -1;
    const QString antes = QDir::currentPath();
    QDir::setCurrent(QStringLiteral("/"));
    {
        FormDrive f(*e.m, c, nullptr);
        EXPECT_EQ(f.Carpeta(), QDir::cleanPath(QDir::homePath()));
    }
    QTemporaryDir ultima;
    c.CarpetaCopiaSeguridad = ultima.path();
    {
        FormDrive f(*e.m, c, nullptr);
        EXPECT_EQ(f.Carpeta(), QDir::cleanPath(ultima.path()));
    }
    c.CarpetaCopiaSeguridad = ultima.path() + QStringLiteral("/ya no está");
    {
        FormDrive f(*e.m, c, nullptr);
        EXPECT_EQ(f.Carpeta(), QDir::cleanPath(QDir::homePath()));
    }
    QDir::setCurrent(antes);
}

TEST(FormDrive, AceptarHaceLaCopiaYLoDiceEnLasNovedades)
{
    Ventana v;
    v.Nombre(QStringLiteral("copia 1"));
    GuionTest guion;
    v.Control<QPushButton>("Aceptar")->click();
    EXPECT_FALSE(v.f->isVisible());
    EXPECT_EQ(v.c.ModoCopiaSeguridad, 0);
    EXPECT_EQ(v.c.CarpetaCopiaSeguridad, QDir(v.destino.path()).absolutePath());
    EXPECT_EQ(v.c.NombreCopiaSeguridad, QStringLiteral("copia 1"));
    EXPECT_EQ(v.novedades.text(), QStringLiteral("Se ha realizado con éxito la copia de seguridad"));
    const QString zip = v.destino.path() + QStringLiteral("/copia 1.Zip");
    EXPECT_EQ(ArchivoZip::LeeEntrada(zip, QStringLiteral("General .Ges")), Hex("01 00"));
}

TEST(FormDrive, CopiaAbortadaNoTocaLasNovedades)
{
    Ventana v;
    Explotaciones(*v.e.m, 90, 0);
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, kMensajeCopiaExcesiva);
    v.Control<QPushButton>("Aceptar")->click();
    EXPECT_FALSE(v.f->isVisible());
    EXPECT_EQ(v.novedades.text(), QStringLiteral("antes"));
    EXPECT_EQ(v.c.CopiaSeguridadAbortada, -1);
    EXPECT_EQ(v.c.ModoCopiaSeguridad, 0);
    EXPECT_TRUE(QDir(v.destino.path()).isEmpty());
}

TEST(FormDrive, NombreNoValidoSeRechazaYLaVentanaSigue)
{
    Ventana v;
    v.Nombre(QStringLiteral("../fuera"));
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Aviso, kMensajeNombreCopiaNoValido);
        v.Control<QPushButton>("Aceptar")->click();
    }
    EXPECT_TRUE(v.f->isVisible());
    EXPECT_EQ(v.c.ModoCopiaSeguridad, -1);
    EXPECT_TRUE(QDir(v.destino.path()).isEmpty());
    EXPECT_EQ(v.novedades.text(), QStringLiteral("antes"));

    v.Nombre(QStringLiteral("bien"));
    GuionTest guion;
    v.Control<QPushButton>("Aceptar")->click();
    EXPECT_TRUE(QFile::exists(v.destino.path() + QStringLiteral("/bien.Zip")));
}

TEST(FormDrive, CancelarYCerrarNoCopianYLimpianElModo)
{
    for (bool cerrar : {false, true}) {
        Ventana v;
        GuionTest guion;
        if (cerrar)
            v.f->close();
        else
            v.Control<QPushButton>("Cancelar")->click();
        EXPECT_FALSE(v.f->isVisible());
        EXPECT_EQ(v.c.ModoCopiaSeguridad, 0);
        EXPECT_TRUE(QDir(v.destino.path()).isEmpty());
        EXPECT_EQ(v.novedades.text(), QStringLiteral("antes"));
    }
}

TEST(ArchivoZip, VerificaDescubreUnArchivoDañado)
{
    QTemporaryDir carpeta;
    const QString fuente = carpeta.path() + QStringLiteral("/datos");
    QByteArray datos;
    for (int i = 0; i < 4000; ++i)
        datos.append(char((i * 7919) >> 3));
    EscribeBytes(fuente, datos);
    const QString ruta = carpeta.path() + QStringLiteral("/a.Zip");
    ArchivoZip zip;
    ASSERT_TRUE(zip.Crea(ruta));
    ASSERT_TRUE(zip.Agrega(fuente, QStringLiteral("d/datos")));
    ASSERT_TRUE(zip.Cierra());
    ASSERT_TRUE(zip.Verifica(ruta));
    const QByteArray sano = LeeBytes(ruta);

    // A byte changed inside the stored data (after the 30-byte local header
    // and the 7-byte name), and an archive cut short.
    QByteArray cambiado = sano;
    cambiado[30 + 7 + 20] = char(cambiado[30 + 7 + 20] ^ 0x55);
    EscribeBytes(ruta, cambiado);
    EXPECT_FALSE(zip.Verifica(ruta));
    EscribeBytes(ruta, sano.left(sano.size() / 2));
    EXPECT_FALSE(zip.Verifica(ruta));
}

}  // namespace prueba_copia_seguridad_test
