// The printed harvest sales invoice: its title with and without a campaign,
// the seller's telephones, a postal code that keeps its zero, quantities
// with a fraction, a buyer no longer in the master, the tax from each line's
// rate, the logo, a long invoice going on to a second page, a printer that
// fails, and one invoice printed to a real PDF file.

#include "base/textos.h"
#include "core/modelo.h"
#include "invoices/invoices.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/tuberia_vigilada.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace prueba_factura_cosecha_impresa_test {

namespace {

// Fixed metrics: at 10 pt a column is 2 mm and a line 4 mm; the page is
// 210 units wide and 296 high over the printable area.
constexpr double kCol10Factura = 2.0;
constexpr double kLinea10Factura = 4.0;

} // namespace

class FacturaImpresa : public ::testing::Test {
protected:
    FacturaImpresa()
    {
        PreparaExplotacion(m, QStringLiteral("Sur"), {QStringLiteral("2026")}, 1);
        m.NombreImpuesto = QStringLiteral("Iva");
        m.TipoIvaVentas = 21;
        m.Destinatarios.Crece();
        Destinatario& d = m.Destinatarios.Ultima();
        d.NombreDestinatario = QStringLiteral("Cooperativa");
        d.CifDestinatario = QStringLiteral("F04000000");
        d.DireccionDestinatario = QStringLiteral("Ctra. Níjar km 3");
        d.CodigoPostalDestinatario = QStringLiteral("04120");
        d.PoblacionDestinatario = QStringLiteral("La Cañada");
        d.ProvinciaDestinatario = QStringLiteral("Almería");
        m.FacturasCosecha.Crece();
        FacturaCosecha& f = F();
        f.SerieFacturaCosecha = QStringLiteral(" B");
        f.NumeroFacturaCosecha = QStringLiteral("2026/17");
        f.FechaFacturaCosecha = DiaOle(QDate(2026, 3, 19));
        f.PerceptorFacturaCosecha = QStringLiteral("Cooperativa");
        f.FormaPagoFacturaCosecha = QStringLiteral("Cheque");
        f.NotasFacturaCosecha = QStringLiteral("Entrega en muelle");
    }
    FacturaCosecha& F() { return m.FacturasCosecha[1]; }
    void Linea(const QString& producto, float cantidad, float precio, float iva)
    {
        LineaFacturaCosecha& l = F().LineasFacturaCosecha[++F().NumLineasFacturaCosecha];
        l.ProductoLineaFacturaCosecha = producto;
        l.CalidadLineaFacturaCosecha = QStringLiteral("Extra");
        l.CantidadLineaFacturaCosecha = cantidad;
        l.UnidadLineaFacturaCosecha = QStringLiteral("Kilos");
        l.PrecioLineaFacturaCosecha = precio;
        l.IvaLineaFacturaCosecha = iva;
    }
    // Prints through the dialog's "&Imprimir"; false when no document went out.
    bool Imprime()
    {
        const size_t antes = captura.documentos.size();
        RespondeImpresion("CmdOk");
        ImprimeFacturaCosecha(m, nullptr, 1);
        return captura.documentos.size() > antes;
    }
    const DocumentoImpreso& Doc() const { return captura.documentos.back(); }
    QStringList Textos() const { return captura.Textos(); }
    const OperacionImpresa& Op(const QString& texto, int vez = 0) const
    {
        static const OperacionImpresa ninguna;
        const OperacionImpresa* op = Busca(Doc(), texto, vez);
        EXPECT_TRUE(op) << texto.toStdString() << " en " << T(Textos());
        return op ? *op : ninguna;
    }
    // Millimetres per unit of the 210 × 296 page.
    double EscalaX() const { return AreaImprimible(Doc().ajustes).width() / 210; }
    double EscalaY() const { return AreaImprimible(Doc().ajustes).height() / 296; }
    // The print column (from 1) where a text of `puntos` points starts.
    double Columna(const OperacionImpresa& op, double puntos) const
    {
        return op.x / (kCol10Factura * puntos / 10) + 1;
    }
    int Pagina(const QString& texto) const
    {
        for (size_t p = 0; p < Doc().paginas.size(); ++p)
            if (Doc().paginas[p].Textos().contains(texto))
                return int(p) + 1;
        return 0;
    }

    UnaImpresora impresora;
    EnEspañol español;
    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura;
};

TEST_F(FacturaImpresa, TituloConYSinCampaña)
{
    const struct {
        int campaña;
        const char* titulo;
        int columna;
    } casos[] = {{1, "FACTURA DE VENTA EMITIDA  Campaña: 2026", 30}, {0, "FACTURA DE VENTA EMITIDA", 35}};
    for (const auto& c : casos) {
        m.CampañaActual = c.campaña;
        ASSERT_TRUE(Imprime());
        const OperacionImpresa& op = Op(QString::fromUtf8(c.titulo));
        EXPECT_NEAR(Columna(op, 12), c.columna, 1e-9) << c.titulo;
        EXPECT_NEAR(op.y / EscalaY(), 11, 1e-9);
        EXPECT_TRUE(op.fuente.Subrayada);
        EXPECT_EQ(Doc().paginas.size(), 1u);
    }
}

// The series, number and date of the invoice, each value 0.4 above its label.
TEST_F(FacturaImpresa, SerieNumeroYFecha)
{
    ASSERT_TRUE(Imprime());
    const OperacionImpresa& serie = Op(QStringLiteral("Factura de Serie: "));
    EXPECT_EQ(serie.fuente.Familia, FamiliaImpresa(QStringLiteral("perpetua")));
    EXPECT_NEAR(Op(QStringLiteral(" B")).y / EscalaY(), serie.y / EscalaY() - 0.4, 1e-9);
    EXPECT_EQ(Op(QStringLiteral(" B")).fuente.Familia, FamiliaImpresa(QStringLiteral("tahoma")));
    EXPECT_NEAR(Op(QStringLiteral("2026/17")).y, Op(QStringLiteral(" B")).y, 1e-9);
    EXPECT_NEAR(Op(QStringLiteral("19/03/2026")).y / EscalaY(), Op(QStringLiteral("Fecha: ")).y / EscalaY() - 0.4,
                1e-9);
}

// Both telephones, only the first, only the second (unlabelled, at the
// start of its line).
TEST_F(FacturaImpresa, LosTresCasosDeTelefonos)
{
    const struct {
        const char* tel1;
        const char* tel2;
        QStringList esperados;
        QStringList ausentes;
    } casos[] = {
        {"950111222", "600333444", {"Teléfonos: ", "950111222", "   600333444"}, {"   950111222"}},
        {"950111222", "", {"Teléfonos: ", "   950111222"}, {"950111222"}},
        {"", "600333444", {"   600333444"}, {"Teléfonos: "}},
    };
    for (const auto& c : casos) {
        m.Explotaciones[1].Telefono1Explotacion = QString::fromUtf8(c.tel1);
        m.Explotaciones[1].Telefono2Explotacion = QString::fromUtf8(c.tel2);
        ASSERT_TRUE(Imprime());
        for (const QString& t : c.esperados)
            EXPECT_TRUE(Textos().contains(t)) << t.toStdString() << " en " << T(Textos());
        for (const QString& t : c.ausentes)
            EXPECT_FALSE(Textos().contains(t)) << t.toStdString() << " en " << T(Textos());
        if (!*c.tel1) {
            EXPECT_EQ(Op(QStringLiteral("   600333444")).x, 0.0);
        } else if (*c.tel2) {
            // The second follows the first on its line.
            EXPECT_NEAR(Op(QStringLiteral("   600333444")).y, Op(QStringLiteral("950111222")).y, 1e-9);
            EXPECT_GT(Op(QStringLiteral("   600333444")).x, Op(QStringLiteral("950111222")).x);
        }
    }
}

TEST_F(FacturaImpresa, CodigoPostalConSuCero)
{
    m.Explotaciones[1].CodigoPostalExplotacion = QStringLiteral("04001");
    m.Explotaciones[1].PoblacionExplotacion = QStringLiteral("Almería");
    ASSERT_TRUE(Imprime());
    const OperacionImpresa& cp = Op(QStringLiteral("04001"));
    // The town goes on the next line.
    EXPECT_NEAR(Op(QStringLiteral("Almería")).y - cp.y, 11 * 0.4 * 1.0, 1e-6);
}

// A quantity with a fraction keeps two decimals and ends where a whole one
// does; prices with two decimals and no grouping, amounts with both. Each
// stands where its column puts it while that lies in its cell; an amount
// too long for its cell fills the cell instead of running past the table's
// right-hand side.
TEST_F(FacturaImpresa, CantidadesPreciosEImportes)
{
    Linea(QStringLiteral("Naranja"), 2.5f, 2.2f, 10);
    Linea(QStringLiteral("Limón"), 1234, 1234.5f, 10);
    Linea(QStringLiteral("Uva"), 3, 0.45f, 10);
    ASSERT_TRUE(Imprime());
    const QString punto = QLocale().groupSeparator();
    const struct {
        const char* cantidad;
        const char* precio;
        const char* importe;
        bool enSusColumnas;
    } casos[] = {{"2,50", "2,20", "5,50", true},
                 {"1.234", "1234,50", "1.523.373,00", false},
                 {"3", "0,45", "1,35", true}};
    for (const auto& c : casos) {
        const QString cantidad = QString::fromUtf8(c.cantidad).replace(QLatin1Char('.'), punto);
        const QString importe = QString::fromUtf8(c.importe).replace(QLatin1Char('.'), punto);
        const QString precio = QString::fromUtf8(c.precio);
        const OperacionImpresa& q = Op(cantidad);
        EXPECT_EQ(q.fuente.Familia, FamiliaImpresa(QStringLiteral("courier new")));
        EXPECT_NEAR(Columna(q, 10) + cantidad.size(), 59, 1e-9) << c.cantidad;
        if (c.enSusColumnas) {
            EXPECT_NEAR(Columna(Op(importe), 10) + importe.size(), 89, 1e-9) << c.importe;
            EXPECT_NEAR(Columna(Op(precio), 10), 69 + (10 - int(precio.size())) / 2, 1e-9) << c.precio;
        } else {
            // The amount's cell lies between the rules at 166 and 190:
            // the amount starts there, squeezed to end before 190.
            const OperacionImpresa& a = Op(importe);
            EXPECT_GT(a.x, 166 * EscalaX()) << c.importe;
            EXPECT_LT(a.fuente.Ancho, 100) << c.importe;
            EXPECT_LT(a.x + kCol10Factura * double(importe.size()) * a.fuente.Ancho / 100, 190 * EscalaX())
                << c.importe;
        }
    }
    // Each in a ruled row of its own, halfway between its two rules.
    const double medio = (Op(QStringLiteral("Naranja")).y + kLinea10Factura / 2) / EscalaY();
    EXPECT_NEAR(medio, (113.3 + 117) / 2, 1e-9);
    EXPECT_NEAR((Op(QStringLiteral("Limón")).y - Op(QStringLiteral("Naranja")).y) / EscalaY(), 117 - 113.3, 1e-9);
    EXPECT_NEAR((Op(QStringLiteral("Uva")).y + kLinea10Factura / 2) / EscalaY(), (120.7 + 124.7) / 2, 1e-9);
}

// A price that is not a number (a damaged or foreign file) prints as 0 in
// the PRECIO column, centred as any price: never "nan" or "inf".
TEST_F(FacturaImpresa, PrecioQueNoEsNumeroSeImprimeComoCero)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (const float precio : {std::numeric_limits<float>::quiet_NaN(), inf, -inf})
        Linea(QStringLiteral("Naranja"), 2, precio, 10);
    ASSERT_TRUE(Imprime());
    const QString cero = QStringLiteral("0,00");
    // Each line's price, then its amount.
    for (int vez = 0; vez < 3; ++vez)
        EXPECT_NEAR(Columna(Op(cero, 2 * vez), 10), 69 + (10 - int(cero.size())) / 2, 1e-9) << vez;
    static const QRegularExpression noNumero(QStringLiteral("\\b(nan|inf)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    EXPECT_TRUE(Textos().filter(noNumero).isEmpty()) << T(Textos().filter(noNumero));
}

// The stored name always prints; the rest comes from the master, when the
// recipient is still there.
TEST_F(FacturaImpresa, ElCompradorGuardadoSiempreSeImprime)
{
    ASSERT_TRUE(Imprime());
    for (const char* t : {"Nombre: ", "Cooperativa", "Nif o Cif: ", "F04000000", "Dirección: ", "Ctra. Níjar km 3",
                          "Cp: ", "04120", "Población: ", "La Cañada", "Provincia: ", "Almería"})
        EXPECT_TRUE(Textos().contains(QString::fromUtf8(t))) << t << " en " << T(Textos());
    EXPECT_NEAR(Op(QStringLiteral("Cooperativa")).y / EscalaY(), Op(QStringLiteral("Nombre: ")).y / EscalaY() - 0.4,
                1e-9);

    F().PerceptorFacturaCosecha = QStringLiteral("Antiguo cliente");
    ASSERT_TRUE(Imprime());
    EXPECT_TRUE(Textos().contains(QStringLiteral("Antiguo cliente"))) << T(Textos());
    for (const char* t : {"Nif o Cif: ", "Dirección: ", "Cp: ", "Población: ", "Provincia: "})
        EXPECT_FALSE(Textos().contains(QString::fromUtf8(t))) << t;
}

// Each line at its own rate: the sales rate of the program changes nothing,
// and a rate prints only when every line has it.
TEST_F(FacturaImpresa, ImpuestoDeCadaLineaYTipoComun)
{
    Linea(QStringLiteral("Trigo"), 10, 2, 10);
    Linea(QStringLiteral("Cebada"), 5, 4, 4);
    F().BaseFacturaCosecha = 7;   // an old base: the lines' sum prints
    ASSERT_TRUE(Imprime());
    for (const char* t : {"Base imponible", "% de Iva", " Iva", "Total factura", "40,00", "2,80", "42,80", "Cheque",
                          "Entrega en muelle"})
        EXPECT_TRUE(Textos().contains(QString::fromUtf8(t))) << t << " en " << T(Textos());
    EXPECT_FALSE(Textos().contains(QStringLiteral(" 21 ")));
    EXPECT_FALSE(Textos().contains(QStringLiteral(" 10 ")));
    EXPECT_NEAR(Op(QStringLiteral("Base imponible")).y / EscalaY(), 235, 1e-9);

    F().LineasFacturaCosecha[2].IvaLineaFacturaCosecha = 10;
    m.NombreImpuesto = QStringLiteral("Igic");
    ASSERT_TRUE(Imprime());
    for (const char* t : {"% de Igic", "Igic", " 10 ", "4,00", "44,00"})
        EXPECT_TRUE(Textos().contains(QString::fromUtf8(t))) << t << " en " << T(Textos());
    // Base, rate, tax and total in their order inside the totals box, from
    // 88 to 190, none running into the next, however wide the letters.
    double desde = 88 * EscalaX();
    // Kept while the texts found in it are looked at.
    const auto textos = TextosDePagina(Doc().paginas[0]);
    for (const char* t : {"40,00", " 10 ", "4,00", "44,00"}) {
        const OperacionImpresa* op = nullptr;
        for (const OperacionImpresa& o : textos)
            if (o.texto == QString::fromUtf8(t) && o.y > 232 * EscalaY())
                op = &o;
        ASSERT_TRUE(op) << t;
        EXPECT_GE(op->x, desde) << t;
        QString tinta = op->texto;
        while (tinta.endsWith(QLatin1Char(' ')))
            tinta.chop(1);
        desde = op->x + 0.2 * 11 * double(tinta.size()) * op->fuente.Ancho / 100;
    }
    EXPECT_LE(desde, 190 * EscalaX());

    m.NombreImpuesto = QStringLiteral("Tasa");
    ASSERT_TRUE(Imprime());
    EXPECT_FALSE(Textos().contains(QStringLiteral("Base imponible")));
    EXPECT_TRUE(Textos().contains(QStringLiteral("44,00")));
}

// The printed figures add up as printed: each line's amount to the cent,
// the base their sum, the tax that of the base at the rate, the total the
// base plus the tax. 5 847,7 kg at 5,81 and 12 % printed 33.975,14 +
// 4.077,02 = 38.052,15, the unrounded sum; two lines of 2,5 kg at 0,05
// printed 0,13 each under a base of 0,25. A rate of 4,7 % is 4,7, not the
// Single just below it: 5,00 bears 0,24.
TEST_F(FacturaImpresa, LasCifrasImpresasSumanComoSeVen)
{
    const struct {
        const char* caso;
        std::vector<std::tuple<float, float, float>> lineas;   // quantity, price, rate
        // Each printed text and how many times it prints: the lines'
        // amounts, the base, the tax and the total.
        std::vector<std::pair<const char*, int>> impresos;
        const char* mal;   // the unrounded sum's figure
    } casos[] = {
        {"one line", {{5847.7f, 5.81f, 12}}, {{"33.975,14", 2}, {"4.077,02", 1}, {"38.052,16", 1}}, "38.052,15"},
        {"half cents",
         {{2.5f, 0.05f, 10}, {2.5f, 0.05f, 10}},
         {{"0,13", 2}, {"0,26", 1}, {"0,03", 1}, {"0,29", 1}},
         "0,25"},
        {"a rate as typed", {{2, 2.5f, 4.7f}}, {{"5,00", 2}, {"0,24", 1}, {"5,24", 1}}, "0,23"},
    };
    const QString punto = QLocale().groupSeparator();
    const auto texto = [&](const char* t) { return QString::fromUtf8(t).replace(QLatin1Char('.'), punto); };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        F().NumLineasFacturaCosecha = 0;
        for (const auto& [cantidad, precio, iva] : c.lineas)
            Linea(QStringLiteral("Aceituna"), cantidad, precio, iva);
        ASSERT_TRUE(Imprime());
        const QStringList textos = Textos();
        for (const auto& [impreso, veces] : c.impresos)
            EXPECT_EQ(textos.count(texto(impreso)), veces) << impreso << " en " << T(textos);
        EXPECT_FALSE(textos.contains(texto(c.mal))) << T(textos);
    }
}

// 40 lines: those that do not fit above the totals go on to a second page
// under the same head; the totals print once, on the last page.
TEST_F(FacturaImpresa, CuarentaLineasSiguenEnOtraPagina)
{
    for (int i = 1; i <= 40; ++i)
        Linea(QStringLiteral("Artículo %1").arg(i), 1, 1, 10);
    ASSERT_TRUE(Imprime());
    ASSERT_EQ(Doc().paginas.size(), 2u);
    const double fondo = 232 * EscalaY();
    int enPrimera = 0;
    for (int i = 1; i <= 40; ++i) {
        const OperacionImpresa& op = Op(QStringLiteral("Artículo %1").arg(i));
        EXPECT_LE(op.y + kLinea10Factura / 2, fondo - 3.7 / 2 * EscalaY() + 1e-9) << i;
        enPrimera += Pagina(op.texto) == 1;
    }
    // One article in each of the table's 32 ruled rows.
    EXPECT_EQ(enPrimera, 32);
    EXPECT_EQ(Pagina(QStringLiteral("Artículo 33")), 2);
    EXPECT_NEAR((Op(QStringLiteral("Artículo 33")).y + kLinea10Factura / 2) / EscalaY(), (113.3 + 117) / 2, 1e-9);
    for (const char* t : {"FACTURA DE VENTA EMITIDA  Campaña: 2026", "ARTÍCULOS", "PRODUCTO", "2026/17"})
        EXPECT_TRUE(Busca(Doc(), QString::fromUtf8(t), 1)) << t << " en las dos páginas";
    for (const char* t : {"Base imponible", "Forma de pago:", "Notas:", "40,00"}) {
        EXPECT_EQ(Pagina(QString::fromUtf8(t)), 2) << t;
        EXPECT_FALSE(Busca(Doc(), QString::fromUtf8(t), 1)) << t << " una vez";
    }
    // The seller and the buyer stand on the first page only.
    EXPECT_EQ(Pagina(QStringLiteral("Cooperativa")), 1);
    EXPECT_FALSE(Busca(Doc(), QStringLiteral("CLIENTE"), 1));
}

// The table's head stands where it belongs whatever the buyer's last line
// holds: a buyer without a province leaves no heading over the first row.
TEST_F(FacturaImpresa, LaCabeceraDeArticulosNoBajaSinProvincia)
{
    Linea(QStringLiteral("Naranja"), 10, 2, 21);
    m.Destinatarios[1].PoblacionDestinatario = QStringLiteral("San Isidro de Níjar y Campohermoso");
    for (const char* provincia : {"Almería", ""}) {
        SCOPED_TRACE(provincia);
        m.Destinatarios[1].ProvinciaDestinatario = QString::fromUtf8(provincia);
        ASSERT_TRUE(Imprime());
        EXPECT_NEAR(Op(QStringLiteral("ARTÍCULOS")).y / EscalaY(), 102.5, 1e-9);
        EXPECT_LE(Op(QStringLiteral("PRODUCTO")).y + kLinea10Factura, Op(QStringLiteral("Naranja")).y + 1e-9);
    }
}

// The logo of the holding fills (135, 40) to (180, 70); none without a path,
// with a picture that cannot be read, or with a pipe in its place.
TEST_F(FacturaImpresa, Anagrama)
{
    const QString logo = e.Ruta(QStringLiteral("logo.png"));
    QImage imagen(60, 40, QImage::Format_RGB32);
    imagen.fill(Qt::darkGreen);
    ASSERT_TRUE(imagen.save(logo));
    QFile roto(e.Ruta(QStringLiteral("roto.bmp")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("no es una imagen");
    roto.close();
    // A pipe named as the logo prints no logo and never waits for a writer.
    TuberiaVigilada tuberia(e.Ruta(QStringLiteral("tuberia.jpg")));
    ASSERT_TRUE(tuberia.Creada());
    const struct {
        QString ruta;
        bool dibujada;
    } casos[] = {{logo, true}, {QString(), false}, {roto.fileName(), false}, {e.Ruta(QStringLiteral("tuberia.jpg")), false}};
    for (const auto& c : casos) {
        m.RutaAnagrama = c.ruta;
        ASSERT_TRUE(Imprime());
        const OperacionImpresa* dibujo = nullptr;
        for (const auto& op : Doc().paginas[0].operaciones)
            if (op.tipo == OperacionImpresa::Tipo::Imagen)
                dibujo = &op;
        ASSERT_EQ(dibujo != nullptr, c.dibujada) << c.ruta.toStdString();
        if (dibujo) {
            EXPECT_NEAR(dibujo->x / EscalaX(), 135, 1e-9);
            EXPECT_NEAR(dibujo->y / EscalaY(), 40, 1e-9);
            EXPECT_NEAR(dibujo->x2 / EscalaX(), 180, 1e-9);
            EXPECT_NEAR(dibujo->y2 / EscalaY(), 70, 1e-9);
        }
    }
    EXPECT_FALSE(tuberia.Abierta());
}

// The table's frame: 32 rules across it, five columns, and the totals box.
TEST_F(FacturaImpresa, MarcosDeLaPagina)
{
    ASSERT_TRUE(Imprime());
    int horizontales = 0;
    int verticales = 0;
    for (const auto& op : Doc().paginas[0].operaciones) {
        if (op.tipo != OperacionImpresa::Tipo::Linea)
            continue;
        const double y = op.y / EscalaY();
        if (op.y == op.y2 && std::abs(op.x / EscalaX() - 20) < 1e-9 && std::abs(op.x2 / EscalaX() - 190) < 1e-9 && y > 113
            && y < 229)
            ++horizontales;
        if (op.x == op.x2 && std::abs(op.y / EscalaY() - 107.5) < 1e-9 && std::abs(op.y2 / EscalaY() - 232) < 1e-9)
            ++verticales;
    }
    EXPECT_EQ(horizontales, 32);
    EXPECT_EQ(verticales, 6);   // the right edge and the five columns
}

// A cancelled dialog prints nothing; a printer that fails says so and sends
// no page.
TEST_F(FacturaImpresa, CanceladoOImpresoraQueFalla)
{
    RespondeImpresion("CmdCancel");
    ImprimeFacturaCosecha(m, nullptr, 1);
    EXPECT_TRUE(captura.documentos.empty());

    ImpresoraQueFalla falla;
    {
        GuionTest guion;
        guion.EsperaQueEmpiece(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo imprimir el documento en la impresora"));
        RespondeImpresion("CmdOk");
        ImprimeFacturaCosecha(m, nullptr, 1);
    }
    EXPECT_EQ(falla.entregas, 1);
    EXPECT_EQ(m.ImpresionCancelada, 0);
    EXPECT_TRUE(captura.documentos.empty());
}

// A user's printout: the invoice in a PDF file, read back.
TEST_F(FacturaImpresa, FacturaEnUnPdfDeVerdad)
{
    SALTA_SIN_PDFTOTEXT();
    Linea(QStringLiteral("Naranja navelina"), 1500, 0.45f, 10);
    const QString fichero = e.Ruta(QStringLiteral("Factura.pdf"));
    ImprimeEnPdf(fichero, [&](GuionTest&) {
        ImprimeFacturaCosecha(m, nullptr, 1);
    });
    const QString texto = TextoDePdf(fichero);
    for (const char* esperado : {"FACTURA DE VENTA EMITIDA", "Factura de Serie:", "B", "2026/17", "Cooperativa",
                                 "Naranja navelina"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

} // namespace prueba_factura_cosecha_impresa_test
