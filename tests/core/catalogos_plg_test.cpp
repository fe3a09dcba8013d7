#include "core/catalogos_plg.h"
#include "core/modelo.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

namespace prueba_catalogos_plg_test {

namespace {

QStringList Cultivos(const CatalogosPlg& c)
{
    QStringList r;
    for (const CultivoPlg& x : c.CultivosPlg)
        r << x.NombreCultivoPlg + QLatin1Char('/') + x.SistemaCultivoPlg;
    return r;
}

QStringList Plagas(const CatalogosPlg& c)
{
    QStringList r;
    for (const PlagaPlg& x : c.PlagasPlg)
        r << QStringList{x.NombreComunPlagaPlg, x.NombreCientificoPlagaPlg, QString::number(x.Valor4PlagaPlg),
                         x.CultivoPlagaPlg}
                 .join(QLatin1Char('/'));
    return r;
}

QStringList Notas(const CatalogosPlg& c)
{
    QStringList r;
    for (const NotaPlg& x : c.NotasPlg)
        r << x.Valor2NotaPlg + QLatin1Char('/') + x.Valor3NotaPlg;
    return r;
}

QStringList Formulados(const Tabla<Formulado>& t)
{
    QStringList r;
    for (const Formulado& x : t)
        r << QStringList{QString::number(x.Valor1Formulado), x.CultivoFormulado, x.SustanciaFormulado,
                         x.FisiopatiaFormulado, x.EnlaceFormulado, x.ObservacionesFormulado,
                         QString::number(x.Valor7Formulado)}
                 .join(QLatin1Char('/'));
    return r;
}

// Reads `fichero` under `nombre` into fresh catalogues and gives the rows.
QStringList Lee(const QString& nombre, const QByteArray& fichero)
{
    Entorno e;
    EscribeBytes(e.Ruta(nombre), fichero);
    CatalogosPlg c;
    LeeFicheroCultivosPlg(*e.m, c);
    LeeFicheroPlagasPlg(*e.m, c);
    LeeFicheroNotasPlg(*e.m, c);
    LeeFicheroFormulados(*e.m, c);
    LeeFicheroFormuladosP(*e.m, c);
    if (nombre == QLatin1String("Cultivos.Plg"))
        return Cultivos(c);
    if (nombre == QLatin1String("Plagas.Plg"))
        return Plagas(c);
    if (nombre == QLatin1String("Notas.Plg"))
        return Notas(c);
    return Formulados(nombre == QLatin1String("Formulados.Plg") ? c.Formulados : c.FormuladosP);
}

} // namespace

// The binary catalogues, whole, cut and with damaged counts: only what the
// file holds is listed, and nothing crashes or grows without bound.
TEST(CatalogosPlg, FicherosBinarios)
{
    const struct {
        const char* caso;
        const char* nombre;
        const char* hex;
        QStringList filas;
    } casos[] = {
        {"dos cultivos", "Cultivos.Plg",
         "02 00  01 00 41 00  02 00 42 00 F1 00"   // "A", "Bñ"
         "01 00 78 00  00 00",                     // "x", ""
         {"A/x", "Bñ/"}},
        {"cortado tras el primer nombre", "Cultivos.Plg", "03 00  01 00 41 00", {"A/"}},
        {"cuenta negativa", "Cultivos.Plg", "FF FF  01 00 41 00  01 00 78 00", {}},
        {"cuenta enorme con un cultivo", "Cultivos.Plg", "FF 7F  01 00 41 00", {"A/"}},
        {"longitud de texto enorme", "Cultivos.Plg", "01 00  FF 7F 41 00", {"A/"}},
        {"longitud de texto negativa", "Cultivos.Plg", "01 00  00 80 41 00", {}},
        {"vacío", "Cultivos.Plg", "", {}},
        {"una plaga", "Plagas.Plg",
         "01 00  01 00 50 00  01 00 53 00  07 00  01 00 43 00",   // "P", "S", 7, "C"
         {"P/S/7/C"}},
        {"plagas cortadas en los números", "Plagas.Plg",
         "02 00  01 00 50 00  01 00 51 00  00 00  01 00 53 00  03 00",
         {"P//3/", "Q/S/0/"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Lee(QString::fromUtf8(c.nombre), Hex(c.hex)), c.filas) << c.caso;
}

// The text catalogues: a count, then the records; the count is believed only
// as far as records follow it.
TEST(CatalogosPlg, FicherosDeTexto)
{
    const QByteArray formulado = "1,\"Tomate\",\"Azufre\",\"O\xED" "dio (E. sp)\",\"https://x.es/a.pdf\",\"Nota, 1\",#TRUE#\r\n";
    const struct {
        const char* caso;
        const char* nombre;
        QByteArray fichero;
        QStringList filas;
    } casos[] = {
        {"dos notas", "Notas.Plg", "2\r\n1,\"a\",\"b\"\r\n2,\"c, d\",\"\"\r\n", {"a/b", "c, d/"}},
        {"cuenta negativa", "Notas.Plg", "-5\r\n1,\"a\",\"b\"\r\n", {}},
        {"cuenta que no es un número", "Notas.Plg", "\"x\"\r\n1,\"a\",\"b\"\r\n", {}},
        {"cuenta enorme con una nota", "Notas.Plg", "99999\r\n1,\"a\",\"b\"\r\n", {"a/b"}},
        {"nota cortada", "Notas.Plg", "3\r\n1,\"a\"", {"a/"}},
        {"un formulado al aire libre", "Formulados.Plg", "1\r\n" + formulado,
         {"1/Tomate/Azufre/Oídio (E. sp)/https://x.es/a.pdf/Nota, 1/-1"}},
        {"un formulado protegido", "FormuladosP.Plg", "1\r\n" + formulado,
         {"1/Tomate/Azufre/Oídio (E. sp)/https://x.es/a.pdf/Nota, 1/-1"}},
        {"formulado cortado", "Formulados.Plg", "4\r\n2,\"Pimiento\",\"Cobre\"", {"2/Pimiento/Cobre////0"}},
        {"vacío", "Formulados.Plg", QByteArray(), {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Lee(QString::fromUtf8(c.nombre), c.fichero), c.filas) << c.caso;
}

TEST(CatalogosPlg, FicherosQueFaltanDanTablasVacias)
{
    Entorno e;
    CatalogosPlg c;
    c.CultivosPlg.Crece();
    LeeFicheroCultivosPlg(*e.m, c);
    LeeFicheroFormuladosP(*e.m, c);
    EXPECT_EQ(c.CultivosPlg.Num(), 0);
    EXPECT_EQ(c.FormuladosP.Num(), 0);
}

} // namespace prueba_catalogos_plg_test
