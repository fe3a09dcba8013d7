// "FACTURA DE VENTA EMITIDA": one harvest sales invoice on A4, 210 units
// wide and 296 high: the title, series, number and date, the holding as
// seller, the buyer, the table of articles, the totals with the tax, the
// payment method, the notes, the frames and the holding's logo. Labels print
// in Perpetua (the buyer's in Courier New), values in Tahoma, the articles
// in Courier New, one in each ruled row of the table. Every text keeps to
// its frame: a value that would run past a rule moves left within its
// cell and is narrowed when even so it would. Articles that do not fit in
// the table go on to a following page under the same title and headings;
// the totals, payment and notes print once, on the last page.

#include "invoices/invoices.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "invoices/lista_facturas.h"
#include "platform/imagen_fichero.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"

#include <QImage>
#include <QRectF>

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
// The room kept between a text and the rule beside it.
constexpr double kHolguraFactura = 0.8;
// The room kept above and below the ink of an article between the rules
// of its row, and the smallest size an article shrinks to for it.
constexpr double kHolguraFilaFactura = 0.45;
constexpr double kMenorPuntosFactura = 7;
// The frames: the seller's box, the buyer's, the article table (its
// columns' rules from left to right, its top and foot) and the totals box.
constexpr double kTechoVendedorFactura = 25;
constexpr double kDerechaVendedorFactura = 110;
constexpr double kIzquierdaFactura = 20;
constexpr double kDerechaFactura = 190;
constexpr double kRayasArticulosFactura[] = {kIzquierdaFactura, 88, 107, 126, 145, 166, kDerechaFactura};
constexpr double kTechoTablaFactura = 107.5;
constexpr double kFondoTablaFactura = 232;
constexpr double kIzquierdaTotalesFactura = 88;
constexpr double kFondoTotalesFactura = 248;
// The rules across the table under its heading row: three, then one every
// 3.7 from 124.7 to 228.3; each article stands between two of them.
constexpr int kFilasTablaFactura = 32;

double RayaFilaFactura(int k)
{
    constexpr double primeras[] = {113.3, 117.0, 120.7};
    if (k < 3)
        return primeras[qMax(k, 0)];
    return k < kFilasTablaFactura ? 124.7 + 3.7 * (k - 3) : kFondoTablaFactura;
}

// An item of an article row: the cell it belongs to (from 0, left to
// right) and where the layout starts it.
struct ItemFilaFactura {
    int celda;
    double x;
    QString texto;
};
using ItemsFilaFactura = std::vector<ItemFilaFactura>;

// A text in cell `celda` of the article table, at `x`.
void CeldaArticulosFactura(Impresora& p, int celda, double x, const QString& texto)
{
    TextoEnCelda(p, x, kRayasArticulosFactura[celda] + kHolguraFactura,
                 kRayasArticulosFactura[celda + 1] - kHolguraFactura, texto);
}

// A label and its value on one line: the label a little lower than the
// value. Column 0 continues the line where it stands. The value ends by
// `fin` (0: the paper's edge), narrowed when it would not.
void CampoFactura(Impresora& p, int columna, const QString& etiqueta, const QString& fuente, const QString& valor,
                  bool finLinea, double fin = 0)
{
    p.CurrentY += kBajaEtiquetaFactura;
    p.FontName = fuente;
    if (columna > 0)
        p.Tab(columna);
    p.Texto(etiqueta);
    p.CurrentY -= kBajaEtiquetaFactura;
    p.FontName = kValorFacturaImpresa;
    p.TextoHasta(valor, fin > 0 ? fin : p.ScaleWidth());
    if (finLinea)
        p.FinLinea();
}

// A label on the line and its value `subida` higher, at `columnaValor`
// (0: right after the label), ending by `fin` (0: the paper's edge).
void ValorAltoFactura(Impresora& p, int columna, const QString& etiqueta, const QString& fuente, const QString& valor,
                      double subida, int columnaValor = 0, double fin = 0)
{
    p.FontName = fuente;
    p.Imprime(columna, etiqueta, false);
    p.CurrentY -= subida;
    p.FontName = kValorFacturaImpresa;
    if (columnaValor > 0)
        p.Tab(columnaValor);
    p.TextoHasta(valor, fin > 0 ? fin : p.ScaleWidth());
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

// The holding as seller, beside the invoice lines, inside its box: its
// first line no higher than the box's top, each value ending before the
// box's right-hand side. An empty field leaves its line out.
void VendedorFactura(const Modelo& m, Impresora& p)
{
    p.FontSize = 11;
    p.CurrentY = qMax(p.CurrentY - 9, kTechoVendedorFactura);
    const double fin = kDerechaVendedorFactura - kHolguraFactura;
    const bool hay = m.ExplotacionActual >= 1 && m.ExplotacionActual <= m.Explotaciones.Num();
    const Explotacion e = hay ? m.Explotaciones[m.ExplotacionActual] : Explotacion{};
    const auto campo = [&p, fin](const QString& etiqueta, const QString& valor, bool finLinea = true) {
        if (!valor.isEmpty())
            CampoFactura(p, 18, etiqueta, kEtiquetaFacturaImpresa, valor, finLinea, fin);
    };
    CampoFactura(p, 18, QStringLiteral("Explotación: "), kEtiquetaFacturaImpresa, e.NombreExplotacion, true, fin);
    campo(QStringLiteral("Dirección: "), e.DomicilioExplotacion);
    campo(QStringLiteral("Cp: "), e.CodigoPostalExplotacion, false);
    campo(QStringLiteral("Población: "), e.PoblacionExplotacion);
    campo(QStringLiteral("Provincia: "), e.ProvinciaExplotacion);
    campo(QStringLiteral("NIF o CIF: "), e.CifExplotacion);
    const QString& tel1 = e.Telefono1Explotacion;
    const QString& tel2 = e.Telefono2Explotacion;
    if (!tel1.isEmpty())
        CampoFactura(p, 18, QStringLiteral("Teléfonos: "), kEtiquetaFacturaImpresa,
                     tel2.isEmpty() ? QStringLiteral("   ") + tel1 : tel1, tel2.isEmpty(), fin);
    if (!tel2.isEmpty()) {
        p.FontName = kValorFacturaImpresa;
        p.TextoHasta(QStringLiteral("   ") + tel2, fin);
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
    // Each value ends a blank short of the next field of its line, or
    // before the box's right-hand side, so that the line keeps its fields
    // side by side inside the box.
    p.FontName = kFilasFacturaImpresa;
    const double blanco = p.TextWidth(QStringLiteral(" "));
    const auto antesDe = [&p, blanco](int columna, const QString& siguiente) {
        return siguiente.isEmpty() ? kDerechaFactura - kHolguraFactura : p.XColumna(columna) - blanco;
    };
    const double finNombre = antesDe(65, d.CifDestinatario);
    const double finCp = antesDe(d.PoblacionDestinatario.isEmpty() ? 65 : 30,
                                 d.PoblacionDestinatario + d.ProvinciaDestinatario);
    const double finPoblacion = antesDe(65, d.ProvinciaDestinatario);
    ValorAltoFactura(p, 12, QStringLiteral("Nombre: "), kFilasFacturaImpresa, f.PerceptorFacturaCosecha,
                     kBajaEtiquetaFactura, 0, finNombre);
    const auto campo = [&p](int columna, const QString& etiqueta, const QString& valor, bool finLinea,
                            double fin = kDerechaFactura - kHolguraFactura) {
        if (!valor.isEmpty())
            CampoFactura(p, columna, etiqueta, kFilasFacturaImpresa, valor, finLinea, fin);
    };
    campo(65, QStringLiteral("Nif o Cif: "), d.CifDestinatario, true);
    p.CurrentY += 0.5;
    campo(12, QStringLiteral("Dirección: "), d.DireccionDestinatario, true);
    // The last row's values clear of the rule above them.
    p.CurrentY += 0.8;
    campo(12, QStringLiteral("Cp: "), d.CodigoPostalDestinatario, false, finCp);
    campo(30, QStringLiteral("Población: "), d.PoblacionDestinatario, false, finPoblacion);
    campo(65, QStringLiteral("Provincia: "), d.ProvinciaDestinatario, true);
}

// "ARTÍCULOS" and the column headings, each heading in its column's cell.
// The buyer's last line may be left open (no province): the head starts a
// line of its own all the same, not one line lower over the first row.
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
    int celda = 0;
    for (const auto& [columna, titulo] : titulos)
        CeldaArticulosFactura(p, celda++, p.XColumna(columna), QString::fromUtf8(titulo));
    p.FinLinea();
    p.FontName = kFilasFacturaImpresa;
}

// The texts of an article row, each in its cell and where the layout
// starts it: the quantity and the amount end before their columns, the
// price is centred on ten columns. The columns are those of the size
// `puntosColumnas` the table was laid out in, the texts measured in the
// size in force.
ItemsFilaFactura ItemsArticuloFactura(Impresora& p, const LineaFacturaCosecha& l, double puntosColumnas)
{
    const double puntos = p.FontSize;
    const auto columna = [&p, puntos, puntosColumnas](int n) {
        p.FontSize = puntosColumnas;
        const double x = p.XColumna(n);
        p.FontSize = puntos;
        return x;
    };
    const QString cantidad = CantidadFactura(l.CantidadLineaFacturaCosecha);
    const QString precio = TextoDecimalesFijos(double(l.PrecioLineaFacturaCosecha));
    const QString importe = TextoImporte(EnEuros(BaseLineaFactura(l)));
    return {{0, columna(12), l.ProductoLineaFacturaCosecha},
            {1, columna(45), l.CalidadLineaFacturaCosecha},
            {2, columna(59) - p.TextWidth(cantidad), cantidad},
            {3, columna(62), l.UnidadLineaFacturaCosecha},
            {4, columna(69 + (10 - int(precio.size())) / 2), precio},
            {5, columna(89) - p.TextWidth(importe), importe}};
}

// An article between the rules at `arriba` and `abajo`: the ink of its
// texts, descenders and accents included, centred between them; where the
// row is too low for it with a margin above and below, in a smaller size.
void FilaArticuloFactura(Impresora& p, double arriba, double abajo, const LineaFacturaCosecha& l)
{
    const double puntos = p.FontSize;
    ItemsFilaFactura items;
    QRectF tinta;
    for (;;) {
        items = ItemsArticuloFactura(p, l, puntos);
        tinta = QRectF();
        for (const ItemFilaFactura& item : items)
            tinta = tinta.united(p.CajaTinta(item.texto));
        if (tinta.height() + 2 * kHolguraFilaFactura <= abajo - arriba || p.FontSize <= kMenorPuntosFactura)
            break;
        p.FontSize -= 0.5;
    }
    p.CurrentY = (arriba + abajo) / 2 - (tinta.isEmpty() ? p.TextHeight() / 2 : tinta.center().y());
    for (const ItemFilaFactura& item : items)
        CeldaArticulosFactura(p, item.celda, item.x, item.texto);
    p.CurrentX = 0;
    p.FontSize = puntos;
}

void MarcoArticulosFactura(Impresora& p)
{
    p.Linea(kIzquierdaFactura, kTechoTablaFactura, kDerechaFactura, kTechoTablaFactura);
    p.Linea(kDerechaFactura, kTechoTablaFactura, kDerechaFactura, kFondoTablaFactura);
    p.Linea(kDerechaFactura, kFondoTablaFactura, kIzquierdaFactura, kFondoTablaFactura);
    p.Linea(kIzquierdaFactura, kFondoTablaFactura, kIzquierdaFactura, 107);
    for (int k = 0; k < kFilasTablaFactura; ++k)
        p.Linea(kIzquierdaFactura, RayaFilaFactura(k), kDerechaFactura, RayaFilaFactura(k));
    for (size_t c = 1; c + 1 < std::size(kRayasArticulosFactura); ++c)
        p.Linea(kRayasArticulosFactura[c], kTechoTablaFactura, kRayasArticulosFactura[c], kFondoTablaFactura);
}

void MarcosCabeceraFactura(Impresora& p)
{
    p.Linea(kIzquierdaFactura, kTechoVendedorFactura, kDerechaVendedorFactura, kTechoVendedorFactura);
    p.Linea(kDerechaVendedorFactura, kTechoVendedorFactura, kDerechaVendedorFactura, 69);
    p.Linea(kDerechaVendedorFactura, 69, kIzquierdaFactura, 69);
    p.Linea(kIzquierdaFactura, 69, kIzquierdaFactura, kTechoVendedorFactura);
    p.Linea(kIzquierdaFactura, 80, kDerechaFactura, 80);
    p.Linea(kDerechaFactura, 80, kDerechaFactura, 95);
    p.Linea(kDerechaFactura, 95, kIzquierdaFactura, 95);
    p.Linea(kIzquierdaFactura, 95, kIzquierdaFactura, 80);
    p.Linea(kIzquierdaFactura, 85, kDerechaFactura, 85);
    p.Linea(kIzquierdaFactura, 90, kDerechaFactura, 90);
}

// The article rows, each centred between two rules of the table, its
// texts each in its cell; a new page under the same head when the table
// is full.
void ArticulosFactura(const Modelo& m, Impresora& p, const FacturaCosecha& f)
{
    CabeceraArticulosFactura(p);
    const int n = qBound(0, int(f.NumLineasFacturaCosecha), FacturaCosecha::MaxLineas);
    int fila = 0;
    for (int i = 1; i <= n; ++i, ++fila) {
        if (fila == kFilasTablaFactura) {
            MarcoArticulosFactura(p);
            p.NewPage();
            TituloFactura(m, p, f);
            CabeceraArticulosFactura(p);
            fila = 0;
        }
        FilaArticuloFactura(p, RayaFilaFactura(fila), RayaFilaFactura(fila + 1), f.LineasFacturaCosecha[i]);
    }
    MarcoArticulosFactura(p);
}

// Texts side by side on one line of a box without inner rules, from
// `izquierda` to `derecha`: each where the layout starts it, but after the
// one before it, a blank short of where the next one starts and leaving
// room for those that follow; moved left, or narrowed when even so it
// would not fit. When the line cannot hold them all, each keeps at least
// an even share of the room left.
void LineaEnCajaFactura(Impresora& p, const std::vector<std::pair<double, QString>>& textos, double izquierda,
                        double derecha)
{
    const double blanco = p.TextWidth(QStringLiteral(" "));
    const auto ancho = [&p](const QString& texto) {
        QString tinta = texto;
        while (tinta.endsWith(QLatin1Char(' ')))
            tinta.chop(1);
        return p.TextWidth(tinta);
    };
    // What the texts after each one need, read from the right.
    std::vector<double> siguen(textos.size() + 1, 0);
    for (size_t k = textos.size(); k-- > 1;)
        siguen[k - 1] = siguen[k] + blanco + ancho(textos[k].second);
    double desde = izquierda;
    for (size_t k = 0; k < textos.size(); ++k) {
        double hasta = derecha - siguen[k];
        if (k + 1 < textos.size())
            hasta = qMin(hasta, qMax(textos[k + 1].first - blanco, desde + ancho(textos[k].second)));
        hasta = qMax(hasta, desde + (derecha - desde) / double(textos.size() - k));
        TextoEnCelda(p, qMax(textos[k].first, desde), desde, qMin(hasta, derecha), textos[k].second);
        desde = p.CurrentX + blanco;
    }
}

// Base, rate, tax and total, each line at its own rate; the rate printed is
// the lines' common one, none when they differ. Headings and figures keep
// to the totals box and to their order in it.
void TotalesFactura(const Modelo& m, Impresora& p, const FacturaCosecha& f)
{
    const double izquierda = kIzquierdaTotalesFactura + kHolguraFactura;
    const double derecha = kDerechaFactura - kHolguraFactura;
    p.CurrentY = 235;
    p.FontName = kTotalesFacturaImpresa;
    p.FontSize = 10;
    const QString clase = CabeceraImpuesto(m.NombreImpuesto);
    const bool iva = clase == QLatin1String("Iva");
    const bool igic = clase == QLatin1String("Igic");
    if (iva || igic) {
        LineaEnCajaFactura(p,
                           {{p.XColumna(65), QStringLiteral("Base imponible")},
                            {p.XColumna(85), iva ? QStringLiteral("% de Iva") : QStringLiteral("% de Igic")},
                            {p.XColumna(101), iva ? QStringLiteral(" Iva") : QStringLiteral("Igic")},
                            {p.XColumna(113), QStringLiteral("Total factura")}},
                           izquierda, derecha);
        p.FinLinea();
    }
    p.CurrentY += 3;
    p.FontName = kValorFacturaImpresa;
    p.FontSize = 11;
    // The figures the invoice window shows: the total the sum of the base
    // and the tax printed.
    const Cifras importes = CifrasFacturaCosecha(f);
    // The figures end before their columns, the rate starts at its own.
    const auto hasta = [&p](int columna, const QString& texto) {
        return std::pair(p.XColumna(columna) - p.TextWidth(texto), texto);
    };
    std::vector<std::pair<double, QString>> cifras{hasta(67, TextoImporte(EnEuros(importes.base)))};
    float tipo = 0;
    if (TipoComunFactura(f, tipo))
        cifras.emplace_back(p.XColumna(75), TextoNumero(tipo) + QLatin1Char(' '));
    cifras.push_back(hasta(89, TextoImporte(EnEuros(importes.impuesto))));
    cifras.push_back(hasta(105, TextoImporte(EnEuros(importes.total))));
    LineaEnCajaFactura(p, cifras, izquierda, derecha);

    p.FontSize = 10;
    // Under the totals box, clear of its bottom rule.
    p.CurrentY += 7;
    ValorAltoFactura(p, 65, QStringLiteral("Forma de pago:"), kTotalesFacturaImpresa, f.FormaPagoFacturaCosecha,
                     kBajaEtiquetaFactura, 76);
    p.FinLinea();
    p.CurrentY += 5;
    QString notas = f.NotasFacturaCosecha;
    notas.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    notas.replace(QLatin1Char('\r'), QLatin1Char(' '));
    ValorAltoFactura(p, 15, QStringLiteral("Notas:"), kTotalesFacturaImpresa, notas, 0.2, 22);
    p.FinLinea();

    p.Linea(kIzquierdaTotalesFactura, kFondoTotalesFactura, kDerechaFactura, kFondoTotalesFactura);
    p.Linea(kIzquierdaTotalesFactura, kFondoTablaFactura, kIzquierdaTotalesFactura, kFondoTotalesFactura);
    p.Linea(kDerechaFactura, kFondoTablaFactura, kDerechaFactura, kFondoTotalesFactura);
}

void AnagramaFactura(const Modelo& m, Impresora& p)
{
    const QImage imagen = CargaImagen(m.RutaAnagrama);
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
