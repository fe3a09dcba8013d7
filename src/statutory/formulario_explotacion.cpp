// The notebook's holding form: the holding's identification in a frame of
// ten fixed rows (the administrator's address in the last three, and three
// more under them for each other recipient of the administrator's name),
// its observations under the frame and the signature box under them.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "statutory/cuaderno.h"

#include <functional>
#include <vector>

namespace {

// The tops of the form's ten rows and the frame's foot, and its sides (mm
// of the layout); the rows of further address blocks are as high as the
// last ones.
constexpr double kFilasFormulario[] = {28.5, 34.5, 40.1, 45.7, 51.3, 56.9, 62.5, 68.1, 73.7, 79.3, 84.9};
constexpr int kFilasFijasFormulario = 10;
constexpr int kFilasDireccionFormulario = 3;
constexpr double kAltoFilaFormulario = 5.6;
constexpr double kIzquierdaFormulario = 22.5;
constexpr double kDerechaFormulario = 190;
// A label stands this far under the top of its row, its value 0.4 mm
// higher.
constexpr double kBajadaFormulario = 0.8;
// How far a text keeps from a rule, and how much of a later item's value a
// row keeps room for when an earlier value is long.
constexpr double kHolguraFormulario = 0.8;
constexpr double kValorMinimoFormulario = 22;

// One item of a row: a label and its value (the label alone when the value
// is empty), the label at `columna`. `raya` gives the place of the rule
// after it (mm on the sheet) from where its value ends as printed whole.
struct ItemFormulario {
    QString etiqueta;
    QString valor;
    int columna = 16;
    std::function<double(double finValor)> raya = {};
};

double AnchoA(Impresora& p, double puntos, const QString& texto)
{
    const double antes = p.FontSize;
    p.FontSize = puntos;
    const double ancho = p.TextWidth(texto);
    p.FontSize = antes;
    return ancho;
}

// What a later item needs of the row: its label and some of its value.
double SitioDeItem(Impresora& p, const ItemFormulario& item)
{
    return AnchoA(p, 10, item.etiqueta) + qMin(AnchoA(p, 12, item.valor), kValorMinimoFormulario)
           + 2 * kHolguraFormulario;
}

// The top of row `fila` (from 1) of the form; the frame's foot under the
// last of `n` rows is the top of row n + 1.
double TechoFormulario(int fila)
{
    if (fila <= kFilasFijasFormulario + 1)
        return kFilasFormulario[fila - 1];
    return kFilasFormulario[kFilasFijasFormulario] + kAltoFilaFormulario * (fila - kFilasFijasFormulario - 1);
}

// Row `fila` (from 1) of the form at its place: the items side by side from
// column 16, each label at 10 pt and its value at 12 pt 0.4 mm higher, a
// rule between one item and the next. A rule stands where the layout puts
// it, unless the value before it is wider than that leaves room for: then
// it follows the value, though no further right than leaves each later item
// its label and some of its value. A value that does not fit its part of
// the row is narrowed to it; the last one ends before the frame.
void FilaFormulario(Impresora& p, int fila, const std::vector<ItemFormulario>& items)
{
    const double arriba = TechoFormulario(fila);
    const double abajo = TechoFormulario(fila + 1);
    const double derecha = XEnPagina(p, kDerechaFormulario);
    double raya = XEnPagina(p, kIzquierdaFormulario);
    double rayaPrevista = raya;
    for (size_t k = 0; k < items.size(); ++k) {
        const ItemFormulario& item = items[k];
        p.FontSize = 10;
        // A label keeps its distance from the rule before it as the layout
        // has it, that rule moved or not.
        const double inicio =
            k == 0 ? p.XColumna(item.columna)
                   : raya + qBound(kHolguraFormulario, p.XColumna(item.columna) - rayaPrevista, 3.0);
        const double finValor = inicio + AnchoA(p, 10, item.etiqueta) + AnchoA(p, 12, item.valor);
        double fin = derecha;
        if (k + 1 < items.size()) {
            double resto = 0;
            for (size_t j = k + 1; j < items.size(); ++j)
                resto += SitioDeItem(p, items[j]);
            rayaPrevista = item.raya(finValor);
            raya = qMin(qMax(rayaPrevista, finValor + kHolguraFormulario), derecha - resto);
            RayaCuaderno(p, raya, arriba, raya, abajo);
            fin = raya;
        }
        p.CurrentY = arriba + kBajadaFormulario;
        p.CurrentX = inicio;
        p.TextoHasta(item.etiqueta, fin - kHolguraFormulario);
        if (!item.valor.isEmpty()) {
            p.FontSize = 12;
            p.CurrentY -= 0.4;
            p.TextoHasta(item.valor, fin - kHolguraFormulario);
        }
    }
    p.FontSize = 10;
    p.CurrentX = 0;
    p.CurrentY = abajo;
}

// The rule after an item where the layout counts it in characters: at 1.5
// mm for each column the next label stands at.
std::function<double(double)> RayaEnColumna(const Impresora& p, int columna)
{
    const double x = XEnPagina(p, 1.5 * columna);
    return [x](double) { return x; };
}

// The column after an item: past its label and one blank, and past its
// value and `margen` when it has one.
int ColumnaTras(int columna, const QString& etiqueta, const QString& valor, int margen, int extra = 1)
{
    return columna + int(etiqueta.size()) + extra + (valor.isEmpty() ? 0 : int(valor.size()) + margen);
}

// The row of two items whose rule the layout puts by their characters.
std::vector<ItemFormulario> DosItems(const Impresora& p, const QString& etiqueta1, const QString& valor1, int margen,
                                     const QString& etiqueta2, const QString& valor2, int extra = 1)
{
    const int segunda = ColumnaTras(16, etiqueta1, valor1, margen, extra);
    return {{etiqueta1, valor1, 16, RayaEnColumna(p, segunda)}, {etiqueta2, valor2, segunda}};
}

// The recipients named as the administrator, in table order.
std::vector<const Destinatario*> DestinatariosFormulario(const Modelo& m, const QString& nombre)
{
    std::vector<const Destinatario*> destinatarios;
    for (const Destinatario& d : m.Destinatarios)
        if (d.NombreDestinatario == nombre)
            destinatarios.push_back(&d);
    return destinatarios;
}

// Three rows from `primera`: the address block of recipient `d`. A part
// without a value is left out, the rule after a value standing a tenth
// further right than it ends.
void DireccionFormulario(Impresora& p, const Destinatario* d, int primera)
{
    if (!d->DireccionDestinatario.isEmpty())
        FilaFormulario(p, primera, {{QStringLiteral("Dirección:  "), d->DireccionDestinatario}});
    const auto trasValor = [](double factor) { return [factor](double fin) { return factor * fin; }; };
    const auto fila = [&](int n, std::vector<std::pair<QString, QString>> partes, int margen,
                          std::vector<double> factores) {
        std::vector<ItemFormulario> items;
        int columna = 16;
        for (size_t k = 0; k < partes.size(); ++k) {
            const auto& [etiqueta, valor] = partes[k];
            if (valor.isEmpty())
                continue;
            if (!items.empty())
                items.back().raya = trasValor(factores[k]);
            items.push_back({etiqueta, valor, columna});
            columna += int(etiqueta.size() + valor.size()) + (k == 0 ? margen : 10);
        }
        if (!items.empty())
            FilaFormulario(p, n, items);
    };
    fila(primera + 1,
         {{QStringLiteral("Código postal:  "), d->CodigoPostalDestinatario},
          {QStringLiteral("Población:  "), d->PoblacionDestinatario},
          {QStringLiteral("Provincia:  "), d->ProvinciaDestinatario}},
         8, {1.1, 1.1, 1.05});
    fila(primera + 2,
         {{QStringLiteral("N.I.F:  "), d->CifDestinatario},
          {QStringLiteral("Tlf. 1:  "), d->Tlf1Destinatario},
          {QStringLiteral("Tlf. 2:  "), d->Tlf2Destinatario}},
         10, {1.1, 1.1, 1.1});
}

// The frame of the form's `filas` rows.
void MarcoFormulario(Impresora& p, int filas)
{
    const double izquierda = XEnPagina(p, kIzquierdaFormulario);
    const double derecha = XEnPagina(p, kDerechaFormulario);
    p.Caja(izquierda, TechoFormulario(1), derecha, TechoFormulario(filas + 1));
    for (int k = 2; k <= filas; ++k)
        RayaCuaderno(p, izquierda, TechoFormulario(k), derecha, TechoFormulario(k));
}

// Under the frame: the label, and the observations at 12 pt after it when
// short, else wrapped in lines under it that begin where it begins; either
// way narrowed where they would pass the frame's right-hand side. Returns
// where they end.
double ObservacionesFormulario(Modelo& m, const Explotacion& h, Impresora& p, double pie)
{
    p.CurrentX = 0;
    p.CurrentY = pie + 1.5;
    const QString& observaciones = h.ObservacionesExplotacion;
    if (observaciones.isEmpty())
        return p.CurrentY;
    p.FontSize = 10;
    const double inicio = p.XColumna(16);
    const double fin = XEnPagina(p, kDerechaFormulario) - kHolguraFormulario;
    p.Imprime(16, QStringLiteral("Observaciones: "), false);
    p.FontSize = 12;
    p.CurrentY -= 0.4;
    if (observaciones.size() < 85) {
        p.TextoHasta(observaciones, fin);
        p.FinLinea();
    } else {
        m.TextoImpresion = observaciones;
        LimpiaTexto(m.TextoImpresion);
        m.TabTextoImpresion = 16;
        m.AnchoTextoImpresion = qMax(2, 1 + int((fin - inicio) / p.AnchoColumna()));
        ImprimeLineasTextoLargo(m, p, LineasTextoLargo(m, p), inicio, fin);
    }
    p.CurrentY += 1;
    return p.CurrentY;
}

// The signature box: its heading at 95 mm, or under the observations when
// they end further down (at `finObservaciones`), and the box under the
// heading's line, clear of its descenders, down to 29 mm under it.
void FirmaFormulario(Impresora& p, double finObservaciones)
{
    const double arriba = qMax(95.0, finObservaciones + 2);
    p.CurrentX = 0;
    p.CurrentY = arriba;
    p.FontSize = 10;
    p.Imprime(70, QStringLiteral("Firma del representante o titular de la explotación"), true);
    const double techo = p.CurrentY + 0.5;
    for (int k = 0; k < 4; ++k)
        p.LineaVacia();
    p.Imprime(70, QStringLiteral("Fecha: ") + TextoFechaLocalOVacia(HoyOle()), true);
    p.Caja(XEnPagina(p, 105), techo, XEnPagina(p, kDerechaFormulario), arriba + 29);
}

} // namespace

void ImprimeDatosExplotacionCuaderno(Modelo& m, Impresora& p)
{
    const Explotacion& h = ExplotacionCuaderno(m);
    TituloPortada(p, 43, QStringLiteral("DATOS GENERALES DE LA EXPLOTACIÓN"));
    FilaFormulario(p, 1, {{QStringLiteral("Nombre físico o jurídico: "), h.NombreExplotacion}});
    FilaFormulario(p, 2, DosItems(p, QStringLiteral("Nº de Registro:  "), h.RegistroExplotacion, 8,
                                  QStringLiteral("NIF ó CIF:  "), h.CifExplotacion));
    FilaFormulario(p, 3, {{QStringLiteral("Dirección:  "), h.DomicilioExplotacion}});
    {
        const QString cp = QStringLiteral("Código postal:  ");
        const QString poblacion = QStringLiteral("Población:  ");
        const int segunda = ColumnaTras(16, cp, h.CodigoPostalExplotacion, 8);
        const int tercera = ColumnaTras(segunda, poblacion, h.PoblacionExplotacion, 9);
        FilaFormulario(p, 4,
                       {{cp, h.CodigoPostalExplotacion, 16, RayaEnColumna(p, segunda)},
                        {poblacion, h.PoblacionExplotacion, segunda, RayaEnColumna(p, tercera)},
                        {QStringLiteral("Provincia:  "), h.ProvinciaExplotacion, tercera}});
    }
    FilaFormulario(p, 5, DosItems(p, QStringLiteral("Teléfono 1:  "), h.Telefono1Explotacion, 8,
                                  QStringLiteral("Teléfono 2:  "), h.Telefono2Explotacion));
    FilaFormulario(p, 6, DosItems(p, QStringLiteral("E-mail:  "), h.CorreoExplotacion, 12,
                                  QStringLiteral("Página web:  "), h.WebExplotacion, 2));
    FilaFormulario(p, 7, {{QStringLiteral("Nombre y datos del administrador:  "), h.RepresentanteExplotacion}});
    m.DestinatarioBloqueDatos = h.RepresentanteExplotacion;
    // One address block for each recipient of the administrator's name, one
    // under another, as every address block of the printouts.
    const std::vector<const Destinatario*> destinatarios = DestinatariosFormulario(m, h.RepresentanteExplotacion);
    int filas = kFilasFijasFormulario;
    for (size_t k = 0; k < destinatarios.size(); ++k) {
        const int primera = kFilasFijasFormulario - kFilasDireccionFormulario + 1 + int(k) * kFilasDireccionFormulario;
        DireccionFormulario(p, destinatarios[k], primera);
        filas = primera + kFilasDireccionFormulario - 1;
    }

    // The frame on the form's page, before observations long enough to go
    // on to the next one.
    MarcoFormulario(p, filas);
    FirmaFormulario(p, ObservacionesFormulario(m, h, p, TechoFormulario(filas + 1)));
    CierraPaginaCuaderno(p, 285);
}
