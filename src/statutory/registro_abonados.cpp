// The fertilisation register of the statutory field notebook: a line for
// each product of an entry, with the batch and the delivery note or invoice
// of its purchase from the book.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/busca_cultivo.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/compras_cuaderno.h"
#include "statutory/registro_cuaderno.h"

namespace {

constexpr int kCeldaAbonados = 13;
constexpr int kCeldaProductoAbonados = 17;

// The entry's own cells stand on its first printed line; its later product
// lines show a dash in their place.
ColumnaRegistro ColumnaEntradaAbonados(ColumnaRegistro c, const QString& guion)
{
    c.SoloPrimera = true;
    c.Guion = guion;
    return c;
}

// The products of every entry, every first product before any second one,
// an empty slot keeping its place; each name kept at its first place.
QStringList NotasProductosAbonados(const Tabla<Abonado>& abonados)
{
    QStringList lista;
    lista.reserve(qsizetype(Abonado::MaxProductos) * abonados.Num());
    for (int k = 1; k <= Abonado::MaxProductos; ++k)
        for (int fila = 1; fila <= abonados.Num(); ++fila)
            lista.append(abonados[fila].ProductoAbonado[k]);
    QuitaRepetidas(lista);
    return lista;
}

bool HayProductosLargosAbonados(const Tabla<Abonado>& abonados)
{
    for (int fila = 1; fila <= abonados.Num(); ++fila)
        for (int k = 1; k <= Abonado::MaxProductos; ++k)
            if (abonados[fila].ProductoAbonado[k].size() > kCeldaProductoAbonados)
                return true;
    return false;
}

} // namespace

void ImprimeRegistroAbonados(Modelo& m, Impresora& p)
{
    const auto& abonados = m.Abonados;
    if (abonados.Num() < 1)
        return;
    const PrimerasComprasCuaderno compras(m);
    const auto finca = [&abonados](int fila) { return abonados[fila].FincaAbonado; };
    const auto cultivo = [&abonados](int fila) { return abonados[fila].CultivoAbonado; };
    const auto variedad = [&m, &abonados](int fila) { return PrimeraVariedadCultivo(m, abonados[fila].CultivoAbonado); };
    const auto producto = [&abonados](const LineaRegistro& l) { return abonados[l.Fila].ProductoAbonado[l.Parte]; };
    const QStringList notasProductos =
        HayProductosLargosAbonados(abonados) ? NotasProductosAbonados(abonados) : QStringList();

    DescripcionRegistro d;
    d.Titulo.Columna = 25;
    d.Titulo.Texto = QStringLiteral("REGISTRO DE FERTILIZACIÓN EN LOS CULTIVOS DE LA EXPLOTACIÓN");
    d.Filas = abonados.Num();
    d.Partes = Abonado::MaxProductos;
    d.Filtro = [&abonados](int fila, int parte) { return !abonados[fila].ProductoAbonado[parte].isEmpty(); };

    const QString guion = GuionRegistro(10);
    ColumnaRegistro nombre;
    nombre.Cabecera = QStringLiteral("Nombre producto");
    nombre.ColumnaCabecera = nombre.Columna = 79;
    nombre.Texto = [producto](const LineaRegistro& l) { return CeldaCuaderno(producto(l), kCeldaProductoAbonados); };
    ColumnaRegistro cantidad;
    cantidad.Cabecera = QStringLiteral("Cantidad");
    cantidad.ColumnaCabecera = 98;
    cantidad.Columna = 101;
    cantidad.Texto = [&abonados](const LineaRegistro& l) {
        return TextoNumero(abonados[l.Fila].CantidadAbonado[size_t(l.Parte)]);
    };
    d.Columnas = {
        ColumnaNumeroRegistro(),
        ColumnaEntradaAbonados(ColumnaFechaRegistro(22, QStringLiteral("Fecha trat."),
                                                    [&abonados](int fila) { return abonados[fila].FechaAbonado; }),
                               GuionRegistro(9)),
        ColumnaEntradaAbonados(ColumnaTextoRegistro(35, QStringLiteral("Sector/finca"), kCeldaAbonados, finca), guion),
        ColumnaEntradaAbonados(ColumnaTextoRegistro(50, QStringLiteral("Cultivo"), kCeldaAbonados, cultivo), guion),
        ColumnaEntradaAbonados(ColumnaTextoRegistro(65, QStringLiteral("Variedad"), kCeldaAbonados, variedad), guion),
        nombre,
        cantidad,
        IdentificadorRegistro(ColumnaDerechaRegistro(
            108, QStringLiteral("Nº del lote"), 116,
            [&compras, producto](const LineaRegistro& l) { return compras.Lote(producto(l)); })),
        IdentificadorRegistro(ColumnaDerechaRegistro(
            119, QStringLiteral("Nº alb/fact"), 128,
            [&compras, producto](const LineaRegistro& l) { return compras.Albaran(producto(l)); }))};
    d.Rejilla = {203, {32, 52, 75, 99, 121, 151, 167, 184.5}};
    d.TrasTabla = {NotasRegistro{.Ancho = kCeldaAbonados, .Valor = finca},
                   NotasRegistro{.Ancho = kCeldaAbonados, .Valor = cultivo},
                   NotasRegistro{.Ancho = kCeldaAbonados, .Valor = variedad, .PruebaPrevia = false},
                   NotasRegistro{.Ancho = kCeldaProductoAbonados, .Valor = {}, .PruebaPrevia = true, .Lista = [&notasProductos] { return notasProductos; }},
                   ObservacionesRegistro([&abonados](int fila) { return abonados[fila].ObservacionesAbonado; })};
    d.Cierre = 280;
    ImprimeRegistroCuaderno(m, p, d);
}
