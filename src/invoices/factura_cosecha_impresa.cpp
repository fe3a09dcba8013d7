// "FACTURA DE VENTA EMITIDA": one harvest sales invoice on A4, 210 units
// wide and 296 high: the title, series, number and date, the holding as
// seller, the buyer, the table of articles, the totals with the tax, the
// payment method, the notes, the frames and the holding's logo. Labels print
// in Perpetua (the buyer's in Courier New), values in Tahoma, the articles
// in Courier New one line apart. Articles that do not fit in the table go
// on to a following page under the same title and headings; the totals,
// payment and notes print once, on the last page.

#include "invoices/invoices.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "invoices/lista_facturas.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"

#include <QImage>

#include <cmath>

#include <utility>
#include <vector>

namespace {

const QString kTituloFacturaImpresa = QStringLiteral("Arial");
const QString kEtiquetaFacturaImpresa = QStringLiteral("perpetua");
const QString kValorFacturaImpresa = QStringLiteral("tahoma");
const QString kFilasFacturaImpresa = QStringLiteral("courier new");
const QString kTotalesFacturaImpresa = QStringLiteral("times new roman");

// How much lower than its line a label prints beside its value.
constexpr double kBajaEtiquetaFactura = 0.4;
// Where the first article row stands, and the foot of the article table.
constexpr double kPrimeraFilaFactura = 113.7;
constexpr double kFondoTablaFactura = 232;

using ItemsFilaFactura = std::vector<std::pair<int, QString>>;

// A label and its value on one line: the label a little lower than the
// value. Column 0 continues the line where it stands.
void CampoFactura(Impresora& p, int columna, const QString& etiqueta, const QString& fuente, const QString& valor,
                  bool finLinea)
{
    p.CurrentY += kBajaEtiquetaFactura;
    p.FontName = fuente;
    if (columna > 0)
        p.Tab(columna);
    p.Texto(etiqueta);
    p.CurrentY -= kBajaEtiquetaFactura;
    p.FontName = kValorFacturaImpresa;
    p.Texto(valor);
    if (finLinea)
        p.FinLinea();
}

// A label on the line and its value `subida` higher, at `columnaValor`
// (0: right after the label).
void ValorAltoFactura(Impresora& p, int columna, const QString& etiqueta, const QString& fuente, const QString& valor,
                      double subida, int columnaValor = 0)
{
    p.FontName = fuente;
    p.Imprime(columna, etiqueta, false);
    p.CurrentY -= subida;
    p.FontName = kValorFacturaImpresa;
    if (columnaValor > 0)
        p.Tab(columnaValor);
    p.Texto(valor);
}

// "###,###": the nearest whole number grouped by threes, nothing below 1.
QString EnteroFactura(double valor)
{
    const QString texto = TextoImporte(RedondeaPar(valor));
    return texto.left(texto.size() - 3);
}

// A whole quantity as a whole number; one with a fraction keeps two
// decimals, so that the amount beside it can be followed.
QString CantidadFactura(float cantidad)
{
    const double c = double(cantidad);
    return c == std::floor(c) ? EnteroFactura(c) : TextoImporte(c);
}

// The title, series, number and date: the head of every page.
void TituloFactura(const Modelo& m, Impresora& p, const FacturaCosecha& f)
{
    p.FontName = kTituloFacturaImpresa;
    p.CurrentY = 11;
    p.FontItalic = false;
    p.FontSize = 12;
    p.FontUnderline = true;
    const QString titulo = QStringLiteral("FACTURA DE VENTA EMITIDA");
    if (m.ExplotacionActual > 0 && m.CampañaActual > 0)
        p.Imprime(30, titulo + QStringLiteral("  Campaña: ") + m.Campañas.Nombre(m.ExplotacionActual, m.CampañaActual));
    else
        p.Imprime(35, titulo);
    p.FontUnderline = false;
    p.FontSize = 10;
    p.CurrentY += 8;
    CampoFactura(p, 95, QStringLiteral("Factura de Serie: "), kEtiquetaFacturaImpresa, f.SerieFacturaCosecha, false);
    CampoFactura(p, 0, QStringLiteral("   Número: "), kEtiquetaFacturaImpresa, f.NumeroFacturaCosecha, true);
    p.CurrentY += 1;
    ValorAltoFactura(p, 95, QStringLiteral("Fecha: "), kEtiquetaFacturaImpresa,
                     TextoFechaOVacia(f.FechaFacturaCosecha), kBajaEtiquetaFactura);
    p.FinLinea();
}

// The holding as seller, beside the invoice lines; an empty field leaves
// its line out.
void VendedorFactura(const Modelo& m, Impresora& p)
{
    p.FontSize = 11;
    p.CurrentY -= 9;
    const bool hay = m.ExplotacionActual >= 1 && m.ExplotacionActual <= m.Explotaciones.Num();
    const Explotacion e = hay ? m.Explotaciones[m.ExplotacionActual] : Explotacion{};
    const auto campo = [&p](const QString& etiqueta, const QString& valor, bool finLinea = true) {
        if (!valor.isEmpty())
            CampoFactura(p, 18, etiqueta, kEtiquetaFacturaImpresa, valor, finLinea);
    };
    CampoFactura(p, 18, QStringLiteral("Explotación: "), kEtiquetaFacturaImpresa, e.NombreExplotacion, true);
    campo(QStringLiteral("Dirección: "), e.DomicilioExplotacion);
    campo(QStringLiteral("Cp: "), e.CodigoPostalExplotacion, false);
    campo(QStringLiteral("Población: "), e.PoblacionExplotacion);
    campo(QStringLiteral("Provincia: "), e.ProvinciaExplotacion);
    campo(QStringLiteral("NIF o CIF: "), e.CifExplotacion);
    const QString& tel1 = e.Telefono1Explotacion;
    const QString& tel2 = e.Telefono2Explotacion;
    if (!tel1.isEmpty())
        CampoFactura(p, 18, QStringLiteral("Teléfonos: "), kEtiquetaFacturaImpresa,
                     tel2.isEmpty() ? QStringLiteral("   ") + tel1 : tel1, tel2.isEmpty());
    if (!tel2.isEmpty()) {
        p.FontName = kValorFacturaImpresa;
        p.Texto(QStringLiteral("   ") + tel2);
        p.FinLinea();
    }
    campo(QStringLiteral("Página web: "), e.WebExplotacion);
    campo(QStringLiteral("E-mail: "), e.CorreoExplotacion);
}

// The buyer: the stored name always, the other fields from the first
// recipient of that name, empty when there is none.
void CompradorFactura(const Modelo& m, Impresora& p, const FacturaCosecha& f)
{
    Destinatario d;
    for (const Destinatario& r : m.Destinatarios) {
        if (r.NombreDestinatario == f.PerceptorFacturaCosecha) {
            d = r;
            break;
        }
    }
    p.CurrentY = 74.5;
    p.FontSize = 11;
    p.FontName = kValorFacturaImpresa;
    p.Imprime(56, QStringLiteral("CLIENTE"));
    p.FontSize = 10;
    p.CurrentY += 1.6;
    ValorAltoFactura(p, 12, QStringLiteral("Nombre: "), kFilasFacturaImpresa, f.PerceptorFacturaCosecha,
                     kBajaEtiquetaFactura);
    const auto campo = [&p](int columna, const QString& etiqueta, const QString& valor, bool finLinea) {
        if (!valor.isEmpty())
            CampoFactura(p, columna, etiqueta, kFilasFacturaImpresa, valor, finLinea);
    };
    campo(65, QStringLiteral("Nif o Cif: "), d.CifDestinatario, true);
    p.CurrentY += 0.5;
    campo(12, QStringLiteral("Dirección: "), d.DireccionDestinatario, true);
    p.CurrentY += 0.6;
    campo(12, QStringLiteral("Cp: "), d.CodigoPostalDestinatario, false);
    campo(30, QStringLiteral("Población: "), d.PoblacionDestinatario, false);
    campo(65, QStringLiteral("Provincia: "), d.ProvinciaDestinatario, true);
}

// "ARTÍCULOS" and the column headings; the rows start below them. The
// buyer's last line may be left open (no province): the head starts a line
// of its own all the same, not one line lower over the first row.
void CabeceraArticulosFactura(Impresora& p)
{
    p.FontName = kValorFacturaImpresa;
    p.FontSize = 11;
    p.CurrentX = 0;
    p.CurrentY = 102.5;
    p.Imprime(55, QStringLiteral("ARTÍCULOS"));
    p.FontSize = 10;
    p.CurrentY += 1;
    const std::pair<int, const char*> titulos[] = {{30, "PRODUCTO"}, {58, "CALIDAD"}, {70, "CANTIDAD"},
                                                   {83, "UNIDAD"},   {94, "PRECIO"},  {107, "  IMPORTE  "}};
    for (const auto& [columna, titulo] : titulos)
        p.Imprime(columna, QString::fromUtf8(titulo), false);
    p.FinLinea();
    p.FontName = kFilasFacturaImpresa;
    p.CurrentY = kPrimeraFilaFactura;
}

// The texts of an article row and where each starts: the quantity and the
// amount end before their columns, the price is centred on ten columns.
ItemsFilaFactura ItemsArticuloFactura(const LineaFacturaCosecha& l)
{
    const QString cantidad = CantidadFactura(l.CantidadLineaFacturaCosecha);
    const QString precio = TextoDecimalesFijos(double(l.PrecioLineaFacturaCosecha));
    const QString importe =
        TextoImporte(double(l.CantidadLineaFacturaCosecha) * double(l.PrecioLineaFacturaCosecha));
    return {{12, l.ProductoLineaFacturaCosecha},
            {45, l.CalidadLineaFacturaCosecha},
            {59 - int(cantidad.size()), cantidad},
            {62, l.UnidadLineaFacturaCosecha},
            {69 + (10 - int(precio.size())) / 2, precio},
            {89 - int(importe.size()), importe}};
}

// How many print lines a row takes: an item that starts left of where the
// line has reached goes to the next one.
int LineasArticuloFactura(const Impresora& p, const ItemsFilaFactura& items)
{
    int lineas = 1;
    double x = 0;
    for (const auto& [columna, texto] : items) {
        const double inicio = p.XColumna(columna);
        if (x > inicio + 1e-6)
            ++lineas;
        x = inicio + p.TextWidth(texto);
    }
    return lineas;
}

void MarcoArticulosFactura(Impresora& p)
{
    p.Linea(20, 107.5, 190, 107.5);
    p.Linea(190, 107.5, 190, kFondoTablaFactura);
    p.Linea(190, kFondoTablaFactura, 20, kFondoTablaFactura);
    p.Linea(20, kFondoTablaFactura, 20, 107);
    for (double y : {113.3, 117.0, 120.7})
        p.Linea(20, y, 190, y);
    for (int k = 0; k <= 28; ++k) {
        const double y = 124.7 + 3.7 * k;
        p.Linea(20, y, 190, y);
    }
    for (double x : {88.0, 107.0, 126.0, 145.0, 166.0})
        p.Linea(x, 107.5, x, kFondoTablaFactura);
}

void MarcosCabeceraFactura(Impresora& p)
{
    p.Linea(20, 25, 110, 25);
    p.Linea(110, 25, 110, 69);
    p.Linea(110, 69, 20, 69);
    p.Linea(20, 69, 20, 25);
    p.Linea(20, 80, 190, 80);
    p.Linea(190, 80, 190, 95);
    p.Linea(190, 95, 20, 95);
    p.Linea(20, 95, 20, 80);
    p.Linea(20, 85, 190, 85);
    p.Linea(20, 90, 190, 90);
}

// The article rows, a new page under the same head whenever the next row
// would run below the table.
void ArticulosFactura(const Modelo& m, Impresora& p, const FacturaCosecha& f)
{
    CabeceraArticulosFactura(p);
    const int n = qBound(0, int(f.NumLineasFacturaCosecha), FacturaCosecha::MaxLineas);
    bool filaEnPagina = false;
    for (int i = 1; i <= n; ++i) {
        const ItemsFilaFactura items = ItemsArticuloFactura(f.LineasFacturaCosecha[i]);
        if (filaEnPagina && p.CurrentY + LineasArticuloFactura(p, items) * p.TextHeight() > kFondoTablaFactura) {
            MarcoArticulosFactura(p);
            p.NewPage();
            TituloFactura(m, p, f);
            CabeceraArticulosFactura(p);
        }
        for (const auto& [columna, texto] : items)
            p.Imprime(columna, texto, false);
        p.FinLinea();
        filaEnPagina = true;
    }
    MarcoArticulosFactura(p);
}

// Base, rate, tax and total, each line at its own rate; the rate printed is
// the lines' common one, none when they differ.
void TotalesFactura(const Modelo& m, Impresora& p, const FacturaCosecha& f)
{
    p.CurrentY = 235;
    p.FontName = kTotalesFacturaImpresa;
    p.FontSize = 10;
    const QString clase = CabeceraImpuesto(m.NombreImpuesto);
    const bool iva = clase == QLatin1String("Iva");
    const bool igic = clase == QLatin1String("Igic");
    if (iva || igic) {
        p.Imprime(65, QStringLiteral("Base imponible"), false);
        p.Imprime(85, iva ? QStringLiteral("% de Iva") : QStringLiteral("% de Igic"), false);
        p.Imprime(101, iva ? QStringLiteral(" Iva") : QStringLiteral("Igic"), false);
        p.Imprime(113, QStringLiteral("Total factura"));
    }
    p.CurrentY += 3;
    p.FontName = kValorFacturaImpresa;
    p.FontSize = 11;
    const double base = BaseLineasFactura(f);
    const double impuesto = ImpuestoLineasFactura(f);
    const QString textoBase = TextoImporte(base);
    p.Imprime(67 - int(textoBase.size()), textoBase, false);
    float tipo = 0;
    if (TipoComunFactura(f, tipo))
        p.Imprime(75, TextoNumero(tipo) + QLatin1Char(' '), false);
    const QString textoImpuesto = TextoImporte(impuesto);
    p.Imprime(89 - int(textoImpuesto.size()), textoImpuesto, false);
    const QString textoTotal = TextoImporte(base + impuesto);
    p.Imprime(105 - int(textoTotal.size()), textoTotal, false);

    p.FontSize = 10;
    p.CurrentY += 6;
    ValorAltoFactura(p, 65, QStringLiteral("Forma de pago:"), kTotalesFacturaImpresa, f.FormaPagoFacturaCosecha,
                     kBajaEtiquetaFactura, 76);
    p.FinLinea();
    p.CurrentY += 5;
    QString notas = f.NotasFacturaCosecha;
    notas.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    notas.replace(QLatin1Char('\r'), QLatin1Char(' '));
    ValorAltoFactura(p, 15, QStringLiteral("Notas:"), kTotalesFacturaImpresa, notas, 0.2, 22);
    p.FinLinea();

    p.Linea(88, 248, 190, 248);
    p.Linea(88, kFondoTablaFactura, 88, 248);
    p.Linea(190, kFondoTablaFactura, 190, 248);
}

void AnagramaFactura(const Modelo& m, Impresora& p)
{
    if (m.RutaAnagrama.isEmpty())
        return;
    const QImage imagen(m.RutaAnagrama);
    if (!imagen.isNull())
        p.Imagen(135, 40, 180, 70, imagen);
}

} // namespace

void ImprimeFacturaCosecha(Modelo& m, QWidget* padre, int factura)
{
    if (factura < 1 || factura > m.FacturasCosecha.Num())
        return;
    if (!PideImpresion(padre, m))
        return;
    const FacturaCosecha& f = m.FacturasCosecha[factura];
    Impresora p;
    // Laid out for an upright A4 sheet: on a smaller one (A5, Executive, a
    // turned sheet) the whole invoice shrinks, its text with its frames.
    p.EscalaFormulario(210, 296, {kAnchoAreaVertical, kAltoAreaVertical});
    TituloFactura(m, p, f);
    VendedorFactura(m, p);
    CompradorFactura(m, p, f);
    MarcosCabeceraFactura(p);
    AnagramaFactura(m, p);
    ArticulosFactura(m, p, f);
    TotalesFactura(m, p, f);
    TerminaDocumento(padre, m, p, false);
}
