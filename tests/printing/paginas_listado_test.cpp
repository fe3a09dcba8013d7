// The page frame of the entry listings on recorded documents with fixed
// metrics: at 10 pt a column is 2 mm and a line 4 mm, at 8 pt 1.6 and 3.2.

#include "printing/paginas_listado.h"

#include "platform/impresora.h"
#include "support/impresion.h"

#include <gtest/gtest.h>

namespace prueba_paginas_listado_test {

namespace {

constexpr double kColumnaListado10 = 2.0;

double XDeColumna(int columna, double ancho = kColumnaListado10)
{
    return (columna - 1) * ancho;
}

} // namespace

// Each check past its limit: the number at its foot and column, a new page
// at 20 mm, the heading when one is given; at the limit itself nothing. The
// row before ended right of the number's column without ending its line:
// the number stays at the foot all the same, not a line lower.
TEST(PaginasListado, LosCuatroSaltosDePagina)
{
    struct Caso {
        SaltoListado salto;
        double limite;
        double pie;
        int columna;
    };
    const Caso casos[] = {
        {SaltoListado::Listado, 265, 282, 68},
        {SaltoListado::ListadoHorizontal, 190, 196, 98},
        {SaltoListado::Horizontal, 180, 196, 98},
        {SaltoListado::ListadoFuente10, 265, 282, 68},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.limite);
        CapturaImpresion captura;
        Impresora p;
        p.EscalaMilimetros();
        p.Imprime(120, QStringLiteral("fila"), false);
        int cabeceras = 0;
        const auto cabecera = [&] { ++cabeceras; };
        p.CurrentY = c.limite;
        EXPECT_FALSE(CompruebaSaltoListado(p, c.salto, cabecera));
        EXPECT_EQ(p.Page(), 1);
        p.CurrentY = c.limite + 0.5;
        EXPECT_TRUE(CompruebaSaltoListado(p, c.salto, cabecera));
        EXPECT_EQ(p.Page(), 2);
        EXPECT_DOUBLE_EQ(p.CurrentY, 20);
        EXPECT_EQ(cabeceras, 1);
        p.EndDoc();
        const OperacionImpresa* numero = Busca(captura.documentos.at(0), QStringLiteral(" 1 "));
        ASSERT_TRUE(numero);
        EXPECT_DOUBLE_EQ(numero->y, c.pie);
        EXPECT_DOUBLE_EQ(numero->x, XDeColumna(c.columna));
    }
}

// The legends' check prints its number in 10 points and leaves the font
// there, so a legend that goes on after the break prints at 10 points.
TEST(PaginasListado, ElSaltoDeLeyendasDejaDiezPuntos)
{
    CapturaImpresion captura;
    Impresora p;
    p.EscalaMilimetros();
    p.FontSize = 8;
    p.CurrentY = 266;
    CompruebaSaltoListado(p, SaltoListado::ListadoFuente10);
    EXPECT_EQ(p.FontSize, 10);
    p.EndDoc();
    const OperacionImpresa* numero = Busca(captura.documentos.at(0), QStringLiteral(" 1 "));
    ASSERT_TRUE(numero);
    EXPECT_EQ(numero->fuente.Puntos, 10);
}

// Every chosen field takes 15 columns from 119, the account too, so a field
// after "Cuenta" never prints over it; "Finca afectada" is headed "Finca";
// another tax name leaves its heading out and the rest in place.
TEST(PaginasListado, CabeceraDeLosCamposElegidos)
{
    CapturaImpresion captura;
    Impresora p;
    p.EscalaMilimetros();
    p.CurrentY = 40;
    ImprimeCabeceraCamposApuntes(p, QStringLiteral("TVA"),
                                 {QStringLiteral("Cuenta"), QStringLiteral("Finca afectada"), QStringLiteral("Cultivo")});
    EXPECT_FALSE(p.FontUnderline);
    EXPECT_DOUBLE_EQ(p.CurrentY, 41);
    p.EndDoc();
    const auto textos = TextosDePagina(captura.documentos.at(0).paginas.at(0));
    QStringList vistos;
    for (const auto& op : textos) {
        vistos << op.texto;
        EXPECT_TRUE(op.fuente.Subrayada) << op.texto.toStdString();
        EXPECT_DOUBLE_EQ(op.y, 40);
    }
    EXPECT_EQ(vistos, (QStringList{"Nº", "Fecha", "G/I", "Cantidad", "Precio", "Importe", "Total", "Saldo", "Cuenta",
                                   "Finca", "Cultivo"}))
        << T(vistos);
    const std::pair<const char*, int> columnas[] = {{"Total", 93}, {"Cuenta", 119}, {"Finca", 134}, {"Cultivo", 149}};
    for (const auto& [texto, columna] : columnas) {
        const OperacionImpresa* op = Busca(captura.documentos.at(0), QString::fromUtf8(texto));
        ASSERT_TRUE(op) << texto;
        EXPECT_DOUBLE_EQ(op->x, XDeColumna(columna)) << texto;
    }
}

TEST(PaginasListado, CabecerasDeLasDosPartes)
{
    CapturaImpresion captura;
    Impresora p;
    p.EscalaMilimetros();
    ImprimeCabeceraImportesApuntes(p, QStringLiteral("igic"));
    ImprimeCabeceraApuntes(p);
    p.EndDoc();
    const DocumentoImpreso& doc = captura.documentos.at(0);
    const std::tuple<const char*, int, int> columnas[] = {
        {"Igic", 0, 98}, {"Saldo", 0, 127}, {"Subcategoría", 0, 31},
        {"Subcategoría", 1, 28}, {"Destinatario", 0, 91}, {"Cuenta", 0, 117},
    };
    for (const auto& [texto, vez, columna] : columnas) {
        const OperacionImpresa* op = Busca(doc, QString::fromUtf8(texto), vez);
        ASSERT_TRUE(op) << texto;
        EXPECT_DOUBLE_EQ(op->x, XDeColumna(columna)) << texto;
    }
    // Each heading line ends 1 mm lower, on the same line otherwise.
    EXPECT_DOUBLE_EQ(Busca(doc, QStringLiteral("Cuenta"))->y, 1);
}

// Each distinct name stays once, at its first position; names compare
// exactly, so a change of case is another name.
TEST(PaginasListado, NombresDistintosPorSuPrimeraAparicion)
{
    const std::vector<QString> nombres = {"", "Abonos", "abonos", "Abonos", "", "Semilla", "abonos", "Abonos"};
    const std::vector<QString> esperados = {"", "Abonos", "abonos", "", "", "Semilla", "", ""};
    EXPECT_EQ(RecogeNombresDistintos(nombres), esperados);
}

// A cut keeps a name's first characters as they were typed: an official
// number or a place's name prints with its capitals, never as another
// string ("ITEAF-AN-041" was printed "Iteaf-an-04").
TEST(PaginasListado, NombreAbreviadoComoSeTecleo)
{
    const struct {
        const char* nombre;
        int corte;
        const char* celda;
    } casos[] = {
        {"ITEAF-AN-041", 11, "ITEAF-AN-04"},
        {"ITEAF-AN-041", 16, "ITEAF-AN-041"},
        {"Finca La NORIA 2", 11, "Finca La NO"},
        {"Finca La NORIA 2", 16, "Finca La NORIA 2"},
        {"ÁRBOLES FRUTALES", 11, "ÁRBOLES FRU"},
        {"aBC", 11, "aBC"},
        {"Olivar", 0, ""},
        {"", 11, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NombreAbreviado(QString::fromUtf8(c.nombre), c.corte), QString::fromUtf8(c.celda))
            << c.nombre << " " << c.corte;
}

// A name of 11 characters fits a cut of 11 and gets no line; one of 12 is
// cut and spelt out, the cut part as the cell shows it and the whole name as
// it was typed.
TEST(PaginasListado, LineasDeLeyenda)
{
    CapturaImpresion captura;
    Impresora p;
    p.EscalaMilimetros();
    ImprimeTituloLeyenda(p, QStringLiteral("Nombre de categorías"));
    EXPECT_EQ(p.FontSize, 8);
    ImprimeLineasLeyenda(p,
                         RecogeNombresDistintos({"ITEAF-AN-04", "ITEAF-AN-041", "", "ITEAF-AN-041", "Semillas",
                                                 "Finca La NORIA 2"}),
                         11, SaltoListado::ListadoFuente10);
    p.EndDoc();
    EXPECT_EQ(captura.Textos(), (QStringList{"Nombre de categorías", "Nota: ITEAF-AN-04...  = ITEAF-AN-041",
                                             "Nota: Finca La NO...  = Finca La NORIA 2"}))
        << T(captura.Textos());
    const OperacionImpresa* linea = Busca(captura.documentos.at(0), QStringLiteral("Nota: ITEAF-AN-04...  = ITEAF-AN-041"));
    ASSERT_TRUE(linea);
    EXPECT_DOUBLE_EQ(linea->x, XDeColumna(12, 1.6));
    EXPECT_EQ(linea->fuente.Puntos, 8);
    EXPECT_FALSE(linea->fuente.Subrayada);
    EXPECT_TRUE(Busca(captura.documentos.at(0), QStringLiteral("Nombre de categorías"))->fuente.Subrayada);
}

// A legend that fills its page goes on at 20 mm on the next one, in 10
// points and without a heading.
TEST(PaginasListado, UnaLeyendaLargaPasaDePagina)
{
    CapturaImpresion captura;
    Impresora p;
    p.EscalaMilimetros();
    p.CurrentY = 20;
    ImprimeTituloLeyenda(p, QStringLiteral("Nombre de finca"));
    std::vector<QString> nombres;
    for (int k = 0; k < 90; ++k)
        nombres.push_back(QStringLiteral("Finca de regadío número %1").arg(k));
    ImprimeLineasLeyenda(p, nombres, 16, SaltoListado::ListadoFuente10);
    p.EndDoc();
    const DocumentoImpreso& doc = captura.documentos.at(0);
    ASSERT_EQ(doc.paginas.size(), 2u);
    const auto segunda = TextosDePagina(doc.paginas[1]);
    ASSERT_FALSE(segunda.empty());
    EXPECT_TRUE(segunda.front().texto.startsWith(QStringLiteral("Nota: Finca de regadío"))) << segunda.front().texto.toStdString();
    EXPECT_DOUBLE_EQ(segunda.front().y, 20);
    EXPECT_EQ(segunda.front().fuente.Puntos, 10);
    const OperacionImpresa* numero = Busca(doc, QStringLiteral(" 1 "));
    ASSERT_TRUE(numero);
    EXPECT_DOUBLE_EQ(numero->y, 282);
}

} // namespace prueba_paginas_listado_test
