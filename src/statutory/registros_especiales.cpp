// The special registers that close the treatments register: treated seed,
// post-harvest, storage premises and means of transport. Each lists the
// treatments carrying its mark, one line per product.

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/registro_cuaderno.h"
#include "statutory/tratamientos_cuaderno.h"

namespace {

constexpr int kCeldaEspeciales = 15;

ColumnaRegistro PrimeraEspeciales(ColumnaRegistro c, int blancos, int columnaGuion = 0)
{
    c.SoloPrimera = true;
    c.Guion = blancos > 0 ? GuionRegistro(blancos) : QString();
    c.ColumnaGuion = columnaGuion;
    return c;
}

// A special register is printed when some treatment carries its mark.
bool HayEspecial(const Modelo& m, qint16 Tratamiento::*marca)
{
    for (const Tratamiento& t : m.Tratamientos)
        if (t.*marca == -1)
            return true;
    return false;
}

// The lines of a register: the marked treatments, one per product slot.
void FilasEspeciales(DescripcionRegistro& d, const Modelo& m, const BusquedasTratamientos& b,
                     qint16 Tratamiento::*marca)
{
    d.Partes = kLineasTratamiento;
    d.Filtro = [&b, marca](int i, int s) { return b.Fila(i).*marca == -1 && b.TieneProducto(i, s); };
    d.Condicion = [&m, marca] { return HayEspecial(m, marca); };
}

ColumnaRegistro FechaEspeciales(const BusquedasTratamientos& b)
{
    return PrimeraEspeciales(
        ColumnaFechaRegistro(22, QStringLiteral("Fecha trat."), [&b](int i) { return b.Fila(i).FechaTratamiento; }),
        10);
}

ColumnaRegistro ProductoEspeciales(const BusquedasTratamientos& b, int columna, int ancho)
{
    return ColumnaCeldaRegistro(columna, QStringLiteral("Producto empleado"), columna, [&b, ancho](const LineaRegistro& l) {
        return CeldaCuaderno(b.Producto(l.Fila, l.Parte), ancho);
    });
}

ColumnaRegistro RegistroEspeciales(const BusquedasTratamientos& b, int columna)
{
    return IdentificadorRegistro(
        ColumnaCeldaRegistro(columna, QStringLiteral("Registro"), columna, [&b](const LineaRegistro& l) {
            return b.Registro(b.Producto(l.Fila, l.Parte));
        }));
}

void SemillaEspeciales(Modelo& m, Impresora& p, const BusquedasTratamientos& b)
{
    const auto finca = [&b](int i) { return QString(b.Fila(i).FincaTratamiento); };
    const auto cultivo = [&b](int i) { return QString(b.Fila(i).CultivoTratamiento); };
    const auto variedad = [&b](int i) { return b.Variedad(i); };
    DescripcionRegistro d;
    d.Titulo.Columna = 40;
    d.Titulo.Texto = QStringLiteral("REGISTRO DE USO DE SEMILLA TRATADA");
    d.Filas = m.Tratamientos.Num();
    FilasEspeciales(d, m, b, &Tratamiento::SemillaTratamiento);
    d.Columnas = {
        ColumnaNumeroRegistro(true),
        FechaEspeciales(b),
        PrimeraEspeciales(ColumnaTextoRegistro(35, QStringLiteral("Sector/finca"), kCeldaEspeciales, finca), 12),
        PrimeraEspeciales(ColumnaTextoRegistro(51, QStringLiteral("Cultivo"), kCeldaEspeciales, cultivo), 12),
        PrimeraEspeciales(ColumnaTextoRegistro(67, QStringLiteral("Variedad"), kCeldaEspeciales, variedad), 12),
        ProductoEspeciales(b, 83, 19),
        RegistroEspeciales(b, 105),
        PrimeraEspeciales(ColumnaCeldaRegistro(116, QStringLiteral("Cant.semilla"), 118,
                                               [&b](const LineaRegistro& l) {
                                                   return TextoNumero(b.Fila(l.Fila).VolumenCaldoTratamiento) +
                                                          QStringLiteral(" Kg");
                                               }),
                          5, 121),
    };
    d.Rejilla = {202, {32, 52, 77, 102, 127, 161.5, 180}};
    // The product cell holds 19 characters here: every longer name has its
    // note, one of exactly 20 included. The list is the driver's when it
    // made one (some name above 20), and is made here otherwise.
    NotasRegistro productos;
    productos.Ancho = 19;
    productos.Lista = [&m] {
        if (m.NotasProductosTratamientoRegistro.isEmpty())
            PreparaNotasProductosTratamiento(m);
        return m.NotasProductosTratamientoRegistro;
    };
    d.TrasTabla = {NotasRegistro{.Ancho = kCeldaEspeciales, .Valor = finca},
                   NotasRegistro{.Ancho = kCeldaEspeciales, .Valor = cultivo},
                   NotasRegistro{.Ancho = kCeldaEspeciales, .Valor = variedad, .PruebaPrevia = false}, productos};
    ImprimeRegistroCuaderno(m, p, d);
}

// The post-harvest, premises and transport registers share one layout.
struct Especial {
    const char* titulo;
    int columnaTitulo;
    qint16 Tratamiento::*marca;
    const char* objeto;     // header at 52: the treated item
    const char* cantidad;   // header at 71: the treated amount
    const char* unidad;     // after the treated amount
    int columnaProducto;
    int columnaRegistro;
    std::vector<double> interiores;
};

std::vector<ColumnaRegistro> ColumnasEspeciales(const BusquedasTratamientos& b, const Especial& e)
{
    const QString unidad = QString::fromUtf8(e.unidad);
    return {
        ColumnaNumeroRegistro(true),
        FechaEspeciales(b),
        PrimeraEspeciales(ColumnaTextoRegistro(35, QStringLiteral("Problema fitos."), kCeldaEspeciales,
                                               [&b](int i) { return QString(b.Fila(i).PlagaTratamiento); }),
                          12),
        PrimeraEspeciales(ColumnaTextoRegistro(52, QString::fromUtf8(e.objeto), 16,
                                               [&b](int i) { return QString(b.Fila(i).ClimaTratamiento); }),
                          12),
        PrimeraEspeciales(ColumnaCeldaRegistro(71, QString::fromUtf8(e.cantidad), 71,
                                               [&b, unidad](const LineaRegistro& l) {
                                                   return TextoNumero(b.Fila(l.Fila).VolumenCaldoTratamiento) + unidad;
                                               }),
                          12),
        ProductoEspeciales(b, e.columnaProducto, 20),
        RegistroEspeciales(b, e.columnaRegistro),
        ColumnaCeldaRegistro(119, QStringLiteral("Cantidad"), 122,
                             [&b](const LineaRegistro& l) {
                                 const auto& c = LineaTratamiento(l.Parte);
                                 const Tratamiento& t = b.Fila(l.Fila);
                                 return TextoNumero(t.*c.Cantidad) + QLatin1Char(' ') + QString(t.*c.Unidad);
                             }),
    };
}

void OtroEspecial(Modelo& m, Impresora& p, const BusquedasTratamientos& b, const Especial& e)
{
    DescripcionRegistro d;
    d.Titulo.Columna = e.columnaTitulo;
    d.Titulo.Texto = QString::fromUtf8(e.titulo);
    d.Filas = m.Tratamientos.Num();
    FilasEspeciales(d, m, b, e.marca);
    d.Columnas = ColumnasEspeciales(b, e);
    d.Rejilla = {201, e.interiores};
    NotasRegistro plaga;
    plaga.Ancho = kCeldaEspeciales;
    plaga.Valor = [&b](int i) { return QString(b.Fila(i).PlagaTratamiento); };
    // The treated items of the register's own lines: a value cut in the
    // table always has its note here, whichever treatment used it first.
    NotasRegistro objeto;
    objeto.Ancho = 16;
    objeto.Valor = [&b, marca = e.marca](int i) {
        return b.Fila(i).*marca == -1 && b.TieneProductos(i) ? QString(b.Fila(i).ClimaTratamiento) : QString();
    };
    NotasRegistro productos;
    productos.Ancho = 20;
    productos.Lista = [&m] { return m.NotasProductosTratamientoRegistro; };
    d.TrasTabla = {plaga, objeto, productos};
    ImprimeRegistroCuaderno(m, p, d);
}

const Especial kOtrosEspeciales[] = {
    {"REGISTRO DE TRATAMIENTOS POSTCOSECHA (en producto vegetal)", 28, &Tratamiento::PostcosechaTratamiento,
     "Producto tratado", "Cant. producto", " Kg/Lt", 88, 109, {32, 52.5, 78.5, 108, 134, 168.5, 184}},
    {"REGISTRO DE TRATAMIENTOS DE LOS LOCALES DE ALMACENAMIENTO", 25, &Tratamiento::LocalesTratamiento,
     "Almacén tratado", "Vol. tratado", " m3", 88, 109, {32, 52.5, 78.5, 108.5, 135, 168.5, 184}},
    {"REGISTRO DE TRATAMIENTOS DE LOS MEDIOS DE TRANSPORTE", 26, &Tratamiento::VehiculosTratamiento,
     "Vehículo tratado", "Vol. tratado", " m3", 86, 108, {32, 52.5, 78.5, 108.5, 132, 166, 184}},
};

} // namespace

void ImprimeRegistrosEspeciales(Modelo& m, Impresora& p, const BusquedasTratamientos& b)
{
    SemillaEspeciales(m, p, b);
    for (const Especial& e : kOtrosEspeciales)
        OtroEspecial(m, p, b, e);
}

int RegistrosEspecialesImpresos(const Modelo& m)
{
    int n = HayEspecial(m, &Tratamiento::SemillaTratamiento) ? 1 : 0;
    for (const Especial& e : kOtrosEspeciales)
        n += HayEspecial(m, e.marca) ? 1 : 0;
    return n;
}
