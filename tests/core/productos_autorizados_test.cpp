#include "core/ficheros/productos_autorizados.h"
#include "core/modelo.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"

#include <gtest/gtest.h>

#include <QDir>

namespace prueba_productos_autorizados_test {

namespace {

const QString kProductos = QStringLiteral("Productos.csv");

// The heading as the writer writes it, "ú" as its one Windows-1252 byte.
const QByteArray kCabecera =
    "\"* N\xFAmero\",\"* Nombre Comercial\",\"* Formulado\",\"* Empresa\",\"* Fecha Inscr.\"\r\n";

QStringList Campos(const ProductoAutorizado& p)
{
    return {p.RegistroProductoAutorizado, p.NombreProductoAutorizado, p.FormuladoProductoAutorizado,
            p.EmpresaProductoAutorizado, p.FechaInscripcionProductoAutorizado};
}

} // namespace

// Each file is read as the list window reads it: the heading left out, five
// values per entry, line ends separating values as commas do.
TEST(ProductosAutorizados, LecturaPorLasReglasDelFichero)
{
    const struct {
        const char* caso;
        QByteArray fichero;
        QList<QStringList> entradas;
    } casos[] = {
        {"una coma dentro de un nombre entre comillas",
         kCabecera + "\"12\",\"Abono, plus\",\"WG\",\"Agro S.A.\",\"01/02/2003\"\r\n",
         {{"12", "Abono, plus", "WG", "Agro S.A.", "01/02/2003"}}},
        {"blancos delante de un valor sin comillas",
         "a,b,c,d,e\r\n   7,  Cobre ,SC,  X, 1/1/2001\r\n",
         {{"7", "Cobre ", "SC", "X", "1/1/2001"}}},
        {"el último registro corto",
         kCabecera + "\"1\",\"A\",\"B\",\"C\",\"D\"\r\n\"2\",\"E\"\r\n",
         {{"1", "A", "B", "C", "D"}, {"2", "E", "", "", ""}}},
        {"un registro partido en dos líneas",
         kCabecera + "\"3\",\"F\"\r\n\"G\",\"H\",\"I\"\r\n",
         {{"3", "F", "G", "H", "I"}}},
        {"solo la cabecera", kCabecera, {}},
        {"un fichero vacío", QByteArray(), {}},
    };
    for (const auto& c : casos) {
        Entorno e;
        EscribeBytes(e.Ruta(kProductos), c.fichero);
        ASSERT_TRUE(LeeFicheroProductos(*e.m)) << c.caso;
        QList<QStringList> leidas;
        for (const ProductoAutorizado& p : e.m->ProductosAutorizados)
            leidas << Campos(p);
        EXPECT_EQ(leidas, c.entradas) << c.caso;
    }
}

// Every value quoted, a comma without blank, CR LF, one byte per character
// in Windows-1252; the same bytes read back give the same entries.
TEST(ProductosAutorizados, GrabaEnWindows1252YSeLeeIgual)
{
    Entorno e;
    e.m->ProductosAutorizados.Crece();
    e.m->ProductosAutorizados[1] = {QStringLiteral("25.123"), QStringLiteral("Piñón, 20"), QStringLiteral("€"),
                                    QString(), QStringLiteral("15/03/2009")};
    ASSERT_TRUE(GrabaFicheroProductos(*e.m));
    const QByteArray esperado = kCabecera + "\"25.123\",\"Pi\xF1\xF3n, 20\",\"\x80\",\"\",\"15/03/2009\"\r\n";
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kProductos))), HexDe(esperado));

    auto otra = OtraEjecucion(*e.m);
    ASSERT_TRUE(LeeFicheroProductos(*otra));
    ASSERT_EQ(otra->NumProductosAutorizados(), 1);
    EXPECT_EQ(Campos(otra->ProductosAutorizados[1]), Campos(e.m->ProductosAutorizados[1]));
}

// A double quote typed in a value would close it early: the words after it,
// up to a comma, would be read as the next value and every later entry one
// place out, which the next rewrite would store. It is written as a single
// quote, and the entries after it read back as they were.
TEST(ProductosAutorizados, ComillasDentroDeUnValorNoDescuadranLasEntradas)
{
    Entorno e;
    auto& lista = e.m->ProductosAutorizados;
    lista.Crece();
    lista[1] = {QStringLiteral("1"), QStringLiteral("Aceite \"verano, plus\""), QStringLiteral("EC"),
                QStringLiteral("Agro"), QStringLiteral("01/02/2003")};
    lista.Crece();
    lista[2] = {QStringLiteral("2"), QStringLiteral("Cobre"), QStringLiteral("WP"), QStringLiteral("Cupro"),
                QStringLiteral("04/05/2006")};
    ASSERT_TRUE(GrabaFicheroProductos(*e.m));
    EXPECT_EQ(LeeBytes(e.Ruta(kProductos)),
              kCabecera + "\"1\",\"Aceite 'verano, plus'\",\"EC\",\"Agro\",\"01/02/2003\"\r\n"
                          "\"2\",\"Cobre\",\"WP\",\"Cupro\",\"04/05/2006\"\r\n");

    auto otra = OtraEjecucion(*e.m);
    ASSERT_TRUE(LeeFicheroProductos(*otra));
    ASSERT_EQ(otra->NumProductosAutorizados(), 2);
    EXPECT_EQ(Campos(otra->ProductosAutorizados[1]),
              (QStringList{"1", "Aceite 'verano, plus'", "EC", "Agro", "01/02/2003"}));
    EXPECT_EQ(Campos(otra->ProductosAutorizados[2]), Campos(lista[2]));
}

// An empty list still writes the heading; a new entry follows it.
TEST(ProductosAutorizados, ListaVaciaMasUnaEntrada)
{
    Entorno e;
    EscribeBytes(e.Ruta(kProductos), QByteArray());
    ASSERT_TRUE(LeeFicheroProductos(*e.m));
    e.m->ProductosAutorizados.Crece();
    e.m->ProductosAutorizados[1].NombreProductoAutorizado = QStringLiteral("N");
    ASSERT_TRUE(GrabaFicheroProductos(*e.m));
    EXPECT_EQ(LeeBytes(e.Ruta(kProductos)), kCabecera + "\"\",\"N\",\"\",\"\",\"\"\r\n");
}

TEST(ProductosAutorizados, FicheroQueFaltaNoSeLee)
{
    Entorno e;
    e.m->ProductosAutorizados.Crece();
    EXPECT_FALSE(LeeFicheroProductos(*e.m));
    EXPECT_EQ(e.m->ExisteFichero, 1);
    EXPECT_EQ(e.m->NumProductosAutorizados(), 1);
}

// A write that does not fit leaves the old list whole and is told.
TEST(ProductosAutorizados, GrabacionFallidaDejaElFicheroYLoDice)
{
    Entorno e;
    EscribeBytes(e.Ruta(kProductos), kCabecera);
    e.m->ProductosAutorizados.Crece();
    e.m->ProductosAutorizados[1].NombreProductoAutorizado = QStringLiteral("Nuevo");
    const QString errores = EnDiscoLleno(16, [&] {
        const bool grabado = GrabaFicheroProductos(*e.m);
        return (grabado ? QStringLiteral("grabado\n") : QString()) + e.errores.join(QLatin1Char('\n'));
    });
    EXPECT_EQ(LeeBytes(e.Ruta(kProductos)), kCabecera);
    EXPECT_TRUE(errores.startsWith(QStringLiteral("No se ha podido grabar el fichero \"Productos.csv\".")))
        << errores.toStdString();
}

// A folder where the file should be: nothing is written and the user is told.
TEST(ProductosAutorizados, CarpetaEnLugarDelFicheroSeDice)
{
    Entorno e;
    ASSERT_TRUE(QDir(e.m->RutaPrograma).mkdir(kProductos));
    EXPECT_FALSE(GrabaFicheroProductos(*e.m));
    ASSERT_EQ(e.errores.size(), 1);
    EXPECT_TRUE(e.errores[0].contains(kProductos));
    EXPECT_TRUE(QFileInfo(e.Ruta(kProductos)).isDir());
}

} // namespace prueba_productos_autorizados_test
