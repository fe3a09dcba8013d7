// The register of harvest sold of the statutory field notebook: the product
// table, then on the same page the table of the customers with their tax
// number, address and registration from the recipients.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/importes.h"
#include "core/busca_cultivo.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/destinatarios_cuaderno.h"
#include "statutory/registro_cuaderno.h"

namespace {

const QString kTituloCosechas = QStringLiteral("REGISTRO DE COSECHA COMERCIALIZADA PRODUCIDA EN LA EXPLOTACIÓN");
constexpr int kCeldaCosechas = 13;
constexpr int kCeldaVariedadCosechas = 15;
constexpr int kCeldaProductoCosechas = 18;
constexpr int kCeldaReceptorCosechas = 22;
constexpr int kCeldaDireccionCosechas = 26;

// An identifier printed whole, centred on its length in `ancho` columns
// from `columna`.
ColumnaRegistro ColumnaCentradaCosechas(int cabecera, const QString& titulo, int columna, double ancho,
                                        std::function<QString(int fila)> valor)
{
    ColumnaRegistro c;
    c.Cabecera = titulo;
    c.ColumnaCabecera = cabecera;
    c.Texto = [valor = std::move(valor)](const LineaRegistro& l) { return valor(l.Fila); };
    c.Posicion = [columna, ancho](const LineaRegistro&, const QString& t) {
        return ColumnaCentrada(columna, ancho, double(t.size()));
    };
    c.Ancla = int(columna + ancho / 2);
    return IdentificadorRegistro(c);
}

// The quantity with its unit, and the unit price (two decimals at least,
// as an amount) with the currency sign placed by the length of the price
// alone.
std::vector<ColumnaRegistro> ColumnasImporteCosechas(const Modelo& m)
{
    const auto& cosechas = m.Cosechas;
    ColumnaRegistro cantidad;
    cantidad.Cabecera = QStringLiteral("Cantidad");
    cantidad.ColumnaCabecera = cantidad.Columna = 106;
    cantidad.Texto = [&cosechas](const LineaRegistro& l) {
        return TextoNumero(cosechas[l.Fila].CantidadCosecha) + QLatin1Char(' ') +
               cosechas[l.Fila].UnidadesCosecha;
    };
    ColumnaRegistro precio;
    precio.Cabecera = QStringLiteral("precio");
    precio.ColumnaCabecera = 121;
    const QString moneda = m.MonedaMostrada();
    precio.Texto = [&cosechas, moneda](const LineaRegistro& l) {
        return TextoPrecio(cosechas[l.Fila].PrecioCosecha) + QLatin1Char(' ') + moneda;
    };
    precio.Posicion = [&cosechas](const LineaRegistro& l, const QString&) {
        return ColumnaCentrada(120, 6, double(TextoPrecio(cosechas[l.Fila].PrecioCosecha).size()));
    };
    precio.Ancla = 123;
    return {cantidad, precio};
}

LineasFilaRegistro ObservacionesCosechas(const Tabla<Cosecha>& cosechas)
{
    LineasFilaRegistro l = ObservacionesRegistro([&cosechas](int fila) { return cosechas[fila].ObservacionesCosecha; });
    // Only rows with a product count, and only those with an observation
    // get a page check.
    l.Cuenta = [&cosechas](int fila) {
        return !cosechas[fila].ProductoCosecha.isEmpty() && !cosechas[fila].ObservacionesCosecha.isEmpty();
    };
    return l;
}

DescripcionRegistro ProductosCosechas(const Modelo& m)
{
    const auto& cosechas = m.Cosechas;
    const auto finca = [&cosechas](int fila) { return cosechas[fila].FincaCosecha; };
    const auto cultivo = [&cosechas](int fila) { return cosechas[fila].CultivoCosecha; };
    const auto variedad = [&m, &cosechas](int fila) { return PrimeraVariedadCultivo(m, cosechas[fila].CultivoCosecha); };
    const auto producto = [&cosechas](int fila) { return cosechas[fila].ProductoCosecha; };

    DescripcionRegistro d;
    d.Titulo = {.Columna = 21, .Texto = kTituloCosechas, .ColumnaSubtitulo = 43,
                .Subtitulo = QStringLiteral("DATOS DEL PRODUCTO COSECHADO")};
    d.Filas = cosechas.Num();
    d.Filtro = [&cosechas](int fila, int) { return !cosechas[fila].ProductoCosecha.isEmpty(); };
    d.Columnas = {ColumnaNumeroRegistro(),
                  ColumnaFechaRegistro(22, QStringLiteral("Fecha venta"),
                                       [&cosechas](int fila) { return cosechas[fila].FechaCosecha; }),
                  ColumnaTextoRegistro(36, QStringLiteral("Sector/finca"), kCeldaCosechas, finca),
                  ColumnaTextoRegistro(51, QStringLiteral("Cultivo"), kCeldaCosechas, cultivo),
                  ColumnaTextoRegistro(67, QStringLiteral("Variedad"), kCeldaVariedadCosechas, variedad),
                  ColumnaTextoRegistro(83, QStringLiteral("Producto cosechado"), kCeldaProductoCosechas, producto)};
    for (ColumnaRegistro& c : ColumnasImporteCosechas(m))
        d.Columnas.push_back(std::move(c));
    d.Rejilla = {199, {32, 53.5, 76.5, 102.5, 127, 161, 186}};
    d.Leyendas = {QStringLiteral("Nota: La cantidad será según las unidades"),
                  QStringLiteral("Nota: En precio poner el precio unitario")};
    d.TrasTabla = {NotasRegistro{.Ancho = kCeldaCosechas, .Valor = finca},
                   NotasRegistro{.Ancho = kCeldaCosechas, .Valor = cultivo},
                   NotasRegistro{.Ancho = kCeldaVariedadCosechas, .Valor = variedad, .PruebaPrevia = false},
                   NotasRegistro{.Ancho = kCeldaProductoCosechas, .Valor = producto}};
    // The customers' table follows on the same page.
    d.CierraPagina = false;
    return d;
}

DescripcionRegistro ClientesCosechas(const Modelo& m, const DestinatariosCuaderno& destinatarios)
{
    const auto& cosechas = m.Cosechas;
    const auto receptor = [&cosechas](int fila) { return cosechas[fila].ReceptorCosecha; };
    // Each row's customer data are looked up and the address composed
    // afresh: an unknown customer or an empty street prints nothing of
    // another row's customer.
    const auto direccion = [&cosechas, &destinatarios](int fila) {
        return destinatarios.Direccion(cosechas[fila].ReceptorCosecha);
    };
    const auto identificacion = [&cosechas, &destinatarios](int fila) {
        return destinatarios.Identificacion(cosechas[fila].ReceptorCosecha);
    };

    DescripcionRegistro d;
    d.Titulo = {.Columna = 21, .Texto = kTituloCosechas, .ColumnaSubtitulo = 40,
                .Subtitulo = QStringLiteral("DATOS DEL CLIENTE O RECEPTOR DE LA COSECHA"), .Baja = 0, .LineasAntes = 1,
                .SaltoForzado = true};
    d.Filas = cosechas.Num();
    d.Filtro = [&cosechas](int fila, int) { return !cosechas[fila].ProductoCosecha.isEmpty(); };
    ColumnaRegistro identificacionCelda =
        ColumnaIdentificadorRegistro(114, QStringLiteral("Identificación"), identificacion);
    identificacionCelda.Columna = 115;
    d.Columnas = {ColumnaNumeroRegistro(),
                  ColumnaCentradaCosechas(22, QStringLiteral("Nº Lote"), 22, 7,
                                          [&cosechas](int fila) { return cosechas[fila].LoteCosecha; }),
                  ColumnaCentradaCosechas(31, QStringLiteral("Nº Fact./albarán"), 31, 16,
                                          [&cosechas](int fila) { return cosechas[fila].AlbaranCosecha; }),
                  ColumnaTextoRegistro(49, QStringLiteral("Receptor de la cosecha"), kCeldaReceptorCosechas, receptor),
                  ColumnaCentradaCosechas(74, QStringLiteral("NIF/CIF"), 73, 10,
                                          [&cosechas, &destinatarios](int fila) {
                                              return destinatarios.Cif(cosechas[fila].ReceptorCosecha);
                                          }),
                  ColumnaTextoRegistro(87, QStringLiteral("Dirección del receptor"), kCeldaDireccionCosechas,
                                       direccion),
                  identificacionCelda};
    d.Rejilla = {199, {32, 46, 74, 114, 134, 176}};
    d.Leyendas = {QStringLiteral("Nota: Indentificación obtenido de la casilla Nº Registro o identificación (ROPO, "
                                 "RIA, RGSEAA, etc.) en Destinatarios")};
    d.TrasTabla = {NotasRegistro{.Ancho = kCeldaReceptorCosechas, .Valor = receptor, .PruebaPrevia = false},
                   NotasRegistro{.Ancho = kCeldaDireccionCosechas, .Valor = direccion, .PruebaPrevia = false},
                   ObservacionesCosechas(cosechas)};
    d.Cierre = 282;
    return d;
}

} // namespace

void ImprimeRegistroCosechas(Modelo& m, Impresora& p)
{
    if (m.Cosechas.Num() < 1)
        return;
    const DestinatariosCuaderno destinatarios(m);
    ImprimeRegistroCuaderno(m, p, ProductosCosechas(m));
    ImprimeRegistroCuaderno(m, p, ClientesCosechas(m, destinatarios));
}
