#include "masters/apoyo_maestros.h"
#include "masters/impresion_maestros.h"
#include "platform/escritorio.h"
#include "support/hoja_leida.h"
#include "support/impresion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>

namespace prueba_impresion_productos_test {

using Dialogo::Respuesta;
using Dialogo::Tipo;

// The texts of the printed lines, by line: texts whose tops are within a
// tenth of a millimetre make one line, left to right.
QStringList Lineas(const DocumentoImpreso& doc)
{
    QStringList lineas;
    for (const PaginaImpresa& p : doc.paginas) {
        std::vector<OperacionImpresa> ops = TextosDePagina(p);
        std::stable_sort(ops.begin(), ops.end(), [](const OperacionImpresa& a, const OperacionImpresa& b) {
            return a.y < b.y - 0.1 || (qAbs(a.y - b.y) <= 0.1 && a.x < b.x);
        });
        double y = -1;
        for (const OperacionImpresa& o : ops) {
            if (qAbs(o.y - y) > 0.1)
                lineas << QString();
            y = o.y;
            lineas.last() += (lineas.last().isEmpty() ? QString() : QStringLiteral("|")) + o.texto;
        }
    }
    return lineas;
}

// Column n of the fixed metrics at 10 points: (n - 1) × 2 mm.
double Columna10(int n)
{
    return (n - 1) * 2.0;
}

// One selected product prints alone in the three blocks, the notes cut in
// lines of 60 and 120 characters up to the 420th, no price when it is 0;
// afterwards nothing is selected.
TEST(ImprimirFitosanitarios, ElElegidoSoloEnLosTresBloques)
{
    ConProductos e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    e.Producto(QStringLiteral("Azufre")).PrecioFitosanitario = 3.5f;
    Fitosanitario& cobre = e.Producto(QStringLiteral("Cobre"));
    cobre.TitularFitosanitario = QStringLiteral("Titular SA");
    QString notas;
    for (int k = 0; k < 420; ++k)
        notas += QChar(QLatin1Char('a' + k % 26));
    notas += QString(80, QLatin1Char('Z'));
    cobre.ObservacionesFitosanitario = notas;
    e.Abre(10);
    PulsaFila(e.Grid("GridFitosanitarios"), 2);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirFitosanitarios")); }));
    const QStringList textos = captura.Textos();
    EXPECT_FALSE(textos.contains(QStringLiteral("Azufre"))) << T(textos);
    EXPECT_EQ(textos.count(QStringLiteral(" 2 ")), 3) << T(textos);
    EXPECT_FALSE(textos.filter(QStringLiteral("Kg./Lt.")).size()) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Titular SA"))) << T(textos);
    EXPECT_TRUE(textos.contains(notas.left(60))) << T(textos);
    EXPECT_TRUE(textos.contains(notas.mid(60, 120))) << T(textos);
    EXPECT_TRUE(textos.contains(notas.mid(180, 120))) << T(textos);
    EXPECT_TRUE(textos.contains(notas.mid(300, 120))) << T(textos);
    EXPECT_FALSE(textos.join(QString()).contains(QLatin1Char('Z'))) << T(textos);
    const OperacionImpresa* titulo = Busca(captura.documentos[0], QStringLiteral("RELACIÓN DE FITOSANITARIOS"));
    ASSERT_TRUE(titulo);
    EXPECT_DOUBLE_EQ(titulo->x, Columna10(10));
    EXPECT_DOUBLE_EQ(titulo->y, 20);
    EXPECT_EQ(e.m->EdicionFitosanitario.Seleccion, 0);
}

// Without a selection every product prints; the headings of the first
// block follow the widths the texts need, and a price prints with its unit.
TEST(ImprimirFitosanitarios, TodosConSusColumnas)
{
    ConProductos e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    e.Producto(QStringLiteral("Azufre")).PrecioFitosanitario = 3.5f;
    e.Producto(QString(30, QLatin1Char('n')));
    e.Abre(10);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirFitosanitarios")); }));
    const DocumentoImpreso& doc = captura.documentos[0];
    const QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Azufre")));
    EXPECT_TRUE(textos.contains(QStringLiteral(" 3.5  Kg./Lt."))) << T(textos);
    // Number 5, registration 11, a 30-character name widens to 36.
    const OperacionImpresa* nombre = Busca(doc, QStringLiteral("Nombre comercial"));
    const OperacionImpresa* materia = Busca(doc, QStringLiteral("Materia activa"));
    ASSERT_TRUE(nombre && materia);
    EXPECT_DOUBLE_EQ(nombre->x, Columna10(26));
    EXPECT_DOUBLE_EQ(materia->x, Columna10(62));
    EXPECT_TRUE(textos.contains(QStringLiteral("Dosis máxima en %")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Plazo de seguridad en días")));
}

// The nutrient headings with the starting widths stand at columns 10, 15,
// 26, 44, 56, 66, 75, 84, 95, 106 and 116.
TEST(ImprimirFertilizantes, ColumnasDeLosNutrientes)
{
    ConProductos e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    e.Abono(QStringLiteral("Urea")).NitrogenoFertilizante = 46;
    e.Abre(11);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirFertilizantes")); }));
    const DocumentoImpreso& doc = captura.documentos[0];
    const struct {
        const char* texto;
        int columna;
    } cabeceras[] = {{"Registro", 15}, {"Nombre común", 26}, {"Nítrógeno", 44}, {"Fósforo", 56},
                     {"Potasa", 66},   {"Calcio", 75},       {"Magnesio", 84},  {"Azufre", 95},
                     {"Otros F.", 106}, {"Precio", 116}};
    for (const auto& c : cabeceras) {
        const OperacionImpresa* o = Busca(doc, QString::fromUtf8(c.texto));
        ASSERT_TRUE(o) << c.texto;
        EXPECT_DOUBLE_EQ(o->x, Columna10(c.columna)) << c.texto;
    }
    const OperacionImpresa* nitrogeno = Busca(doc, QStringLiteral(" 46 "));
    ASSERT_TRUE(nitrogeno);
    EXPECT_DOUBLE_EQ(nitrogeno->x, Columna10(48));
}

// The kinds block names the application by the first description that
// holds; a selected fertiliser prints no notes block, every fertiliser
// prints its notes.
TEST(ImprimirFertilizantes, FormaImpresaYObservaciones)
{
    ConProductos e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    Fertilizante& a = e.Abono(QStringLiteral("Enmienda foliar"));
    a.EnmiendaFertilizante = -1;
    a.FoliarFertilizante = -1;
    a.ObservacionesFertilizante = QStringLiteral("Nota corta");
    Fertilizante& b = e.Abono(QStringLiteral("Completo"));
    b.FertirrigacionFertilizante = -1;
    b.VoleoFertilizante = -1;
    b.FoliarFertilizante = -1;
    b.PrecioFertilizante = 0.45f;
    e.Abre(11);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirFertilizantes")); }));
    QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Enmienda"))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Fertirrigación,foliar y a voleo"))) << T(textos);
    // A Single prints its own digits.
    EXPECT_TRUE(textos.contains(QStringLiteral(" 0.45  Kg./Lt."))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Nota corta"))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Observaciones"))) << T(textos);
    EXPECT_EQ(textos.count(QStringLiteral("RELACIÓN DE FERTILIZANTES")), 2);

    PulsaFila(e.Grid("GridFertilizantes"), 1);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(e.B("ImprimirFertilizantes")); }));
    textos = captura.Textos();
    EXPECT_FALSE(textos.contains(QStringLiteral("Nota corta"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("Completo"))) << T(textos);
    EXPECT_EQ(e.m->EdicionFertilizante.Seleccion, 0);
}

// Once, the list as a PDF holds its title and a product's name.
TEST(ImprimirFitosanitarios, EnPdf)
{
    SALTA_SIN_PDFTOTEXT();
    ConProductos e;
    e.Producto(QStringLiteral("Azufre mojable"));
    UnaImpresora impresora;
    const QString fichero = e.Ruta(QStringLiteral("Fitosanitarios.pdf"));
    ImprimeEnPdf(fichero, [&](GuionTest&) {
        ImprimeRelacionFitosanitarios(nullptr, *e.m);
    });
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(QStringLiteral("RELACIÓN DE FITOSANITARIOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Azufre mojable"))) << texto.toStdString();
}

// ------------------------------------------------------------ export

// The export of a list read back: every grid cell at (row + 1, column + 1),
// the headings with their blanks, a text that looks like a formula kept as
// text, the empty rows empty, the widths of A … M; a second export is a
// second file.
TEST(ExportarFitosanitarios, HojaLeidaDeVuelta)
{
    ConProductos e;
    e.Producto(QStringLiteral("=1+1")).RegistroFitosanitario = QStringLiteral("25.123");
    const QStringList abiertos = DocumentosAbiertos([&] {
        e.Abre(10);
        Pulsa(e.B("BotonExcelFito"));
        Pulsa(e.B("BotonExcelFito"));
    });
    ASSERT_EQ(abiertos.size(), 2);
    EXPECT_NE(abiertos[0], abiertos[1]);
    EXPECT_TRUE(abiertos[0].startsWith(e.Ruta(QStringLiteral("Exportaciones/Fitosanitarios "))));
    const HojaLeida leida = LeeHojaLeida(abiertos[0]);
    const QByteArray& hoja = leida.hojaXml;
    const QByteArray& cadenas = leida.cadenasXml;
    EXPECT_TRUE(cadenas.contains("<t xml:space=\"preserve\">         Nombre comercial</t>")) << cadenas.toStdString();
    EXPECT_TRUE(cadenas.contains("<t>=1+1</t>")) << cadenas.toStdString();
    EXPECT_FALSE(hoja.contains("<f>")) << hoja.toStdString();
    EXPECT_TRUE(hoja.contains("<c r=\"C2\"")) << hoja.toStdString();
    EXPECT_TRUE(hoja.contains("<col min=\"1\" max=\"1\" width=\"8.7")) << hoja.toStdString();
    EXPECT_TRUE(hoja.contains("<col min=\"13\" max=\"13\" width=\"30.7")) << hoja.toStdString();
    EXPECT_FALSE(hoja.contains("min=\"14\"")) << hoja.toStdString();
    // The grid's third row is empty: no text there.
    EXPECT_FALSE(hoja.contains("<c r=\"C3\" s=\"0\" t=\"s\"")) << hoja.toStdString();
}

TEST(ExportarFertilizantes, DestinoImposibleSeAvisa)
{
    ConProductos e;
    e.Abono(QStringLiteral("Urea"));
    EscribeBytes(e.Ruta(QStringLiteral("Exportaciones")), QByteArray("x"));
    e.Abre(11);
    {
        GuionTest guion;
        guion.EsperaQueEmpiece(Tipo::Aviso, QStringLiteral("No se pudo guardar la hoja de cálculo en "));
        Pulsa(e.B("BotonExcelFert"));
    }
    EXPECT_EQ(QDir(e.m->RutaPrograma).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".xlsx")),
              QStringList());
}

// ------------------------------------------------------------ text reports

// The Text buttons open the report of their list, the selected product
// alone.
TEST(TextoProductos, ElDeLaListaMostrada)
{
    ConProductos e;
    e.Producto(QStringLiteral("Azufre"));
    e.Producto(QStringLiteral("Cobre"));
    e.Abono(QStringLiteral("Urea"));
    e.Abre(10);
    PulsaFila(e.Grid("GridFitosanitarios"), 2);
    InformeVisto productos;
    LeeInforme(*e.m, productos);
    Pulsa(e.B("TextoFitosanitarios"));
    EXPECT_EQ(productos.seccion, 10);
    EXPECT_TRUE(productos.texto.contains(QStringLiteral("Cobre"))) << productos.texto.toStdString();
    EXPECT_FALSE(productos.texto.contains(QStringLiteral("Azufre"))) << productos.texto.toStdString();

    Pulsa(*e.v, "BotonFertilizantes");
    InformeVisto abonos;
    LeeInforme(*e.m, abonos);
    Pulsa(e.B("TextoFertilizantes"));
    EXPECT_EQ(abonos.seccion, 11);
    EXPECT_TRUE(abonos.texto.contains(QStringLiteral("PRODUCTOS DE FERTILIZACIÓN"))) << abonos.texto.toStdString();
    EXPECT_TRUE(abonos.texto.contains(QStringLiteral("Urea"))) << abonos.texto.toStdString();
}

} // namespace prueba_impresion_productos_test
