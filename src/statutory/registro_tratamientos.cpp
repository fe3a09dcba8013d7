// The plant-protection treatments register of the statutory field notebook:
// parts (1) to (4), then the special registers. The parts that list products
// give one line per non-empty product slot; the first line printed for a
// treatment carries the treatment's own cells and the later ones dashes, so
// that every product can be traced to its treatment's number and date.

#include "statutory/registros_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "statutory/registro_cuaderno.h"
#include "statutory/tratamientos_cuaderno.h"

namespace {

constexpr int kCeldaTratamientos = 15;
constexpr int kCeldaProductoTratamientos = 20;
const QString kTituloTratamientos = QStringLiteral("REGISTRO DE TRATAMIENTOS FITOSANITARIOS EN LA EXPLOTACIÓN (%1)");

ColumnaRegistro SoloPrimeraTratamientos(ColumnaRegistro c, int blancos, int columnaGuion = 0)
{
    c.SoloPrimera = true;
    c.Guion = blancos > 0 ? GuionRegistro(blancos) : QString();
    c.ColumnaGuion = columnaGuion;
    return c;
}

// A number of the staff or machinery tables, as the printer prints a number.
QString NumeroOrdenTratamientos(int n) { return n > 0 ? TextoNumeroCelda(n) : QString(); }

NotasRegistro NotasProductosTratamientos(const Modelo& m)
{
    NotasRegistro n;
    n.Ancho = kCeldaProductoTratamientos;
    n.Lista = [&m] { return m.NotasProductosTratamientoRegistro; };
    return n;
}

// The formulations of every product slot, slot by slot, each at its first
// entry only: the notes of part (2).
QStringList PreparaNotasFormuladosTratamiento(const BusquedasTratamientos& b, int n)
{
    QStringList lista;
    lista.reserve(qsizetype(kLineasTratamiento) * n);
    for (int s = 1; s <= kLineasTratamiento; ++s)
        for (int i = 1; i <= n; ++i)
            lista.append(b.TieneProducto(i, s) ? b.Formulado(b.Producto(i, s)) : QString());
    QuitaRepetidas(lista);
    return lista;
}

void ParteUnoTratamientos(Modelo& m, Impresora& p, const BusquedasTratamientos& b)
{
    const auto finca = [&b](int i) { return QString(b.Fila(i).FincaTratamiento); };
    const auto cultivo = [&b](int i) { return QString(b.Fila(i).CultivoTratamiento); };
    const auto variedad = [&b](int i) { return b.Variedad(i); };
    const auto certificacion = [&b](int i) { return b.Certificacion(i); };
    DescripcionRegistro d;
    d.Titulo.Columna = 25;
    d.Titulo.Texto = kTituloTratamientos.arg(1);
    d.Filas = m.Tratamientos.Num();
    d.Condicion = [] { return true; };
    d.Filtro = [&b](int i, int) { return b.TieneProductos(i); };
    d.Columnas = {
        ColumnaNumeroRegistro(),
        ColumnaFechaRegistro(22, QStringLiteral("Fecha trat."), [&b](int i) { return b.Fila(i).FechaTratamiento; }),
        ColumnaTextoRegistro(35, QStringLiteral("Sector/finca"), kCeldaTratamientos, finca),
        ColumnaTextoRegistro(51, QStringLiteral("Cultivo"), kCeldaTratamientos, cultivo),
        ColumnaTextoRegistro(67, QStringLiteral("Variedad"), kCeldaTratamientos, variedad),
        ColumnaTextoRegistro(83, QStringLiteral("Certificación"), kCeldaTratamientos, certificacion),
        ColumnaCeldaRegistro(101, QStringLiteral("Asesor"), 103,
                             [&b](const LineaRegistro& l) { return NumeroOrdenTratamientos(b.Asesor(l.Fila)); }),
        ColumnaCeldaRegistro(109, QStringLiteral("Aplicador"), 113,
                             [&b](const LineaRegistro& l) { return NumeroOrdenTratamientos(b.Aplicador(l.Fila)); }),
        ColumnaCeldaRegistro(120, QStringLiteral("Equipo"), 123,
                             [&b](const LineaRegistro& l) { return NumeroOrdenTratamientos(b.Maquina(l.Fila)); }),
    };
    d.Rejilla = {200, {32, 52, 77, 102, 127, 156, 169, 185}};
    d.Leyendas = {QStringLiteral("Nota: Asesor = Nº de orden de asesores técnicos o certificadoras"),
                  QStringLiteral("Nota: Aplicador = Nº de orden de personal con carné que realiza el tratamiento"),
                  QStringLiteral("Nota: Equipo = Nº de orden de la maquinaria utilizada")};
    d.TrasTabla = {NotasRegistro{.Ancho = kCeldaTratamientos, .Valor = finca},
                   NotasRegistro{.Ancho = kCeldaTratamientos, .Valor = cultivo},
                   NotasRegistro{.Ancho = kCeldaTratamientos, .Valor = variedad, .PruebaPrevia = false},
                   NotasRegistro{.Ancho = kCeldaTratamientos, .Valor = certificacion, .PruebaPrevia = false}};
    ImprimeRegistroCuaderno(m, p, d);
}

void ParteDosTratamientos(Modelo& m, Impresora& p, const BusquedasTratamientos& b)
{
    const auto producto = [&b](const LineaRegistro& l) { return b.Producto(l.Fila, l.Parte); };
    DescripcionRegistro d;
    d.Titulo.Columna = 25;
    d.Titulo.Texto = kTituloTratamientos.arg(2);
    d.Titulo.ColumnaSubtitulo = 46;
    d.Titulo.Subtitulo = QStringLiteral("TRAZABILIDAD DEL PRODUCTO UTILIZADO");
    d.Filas = m.Tratamientos.Num();
    d.Condicion = [] { return true; };
    d.Partes = kLineasTratamiento;
    d.Filtro = [&b](int i, int s) { return b.TieneProducto(i, s); };
    d.Columnas = {
        ColumnaNumeroRegistro(),
        SoloPrimeraTratamientos(ColumnaFechaRegistro(22, QStringLiteral("Fecha trat."),
                                                     [&b](int i) { return b.Fila(i).FechaTratamiento; }),
                                13),
        ColumnaCeldaRegistro(35, QStringLiteral("Nombre del Producto"), 35,
                             [producto](const LineaRegistro& l) {
                                 return CeldaCuaderno(producto(l), kCeldaProductoTratamientos);
                             }),
        ColumnaCeldaRegistro(58, QStringLiteral("Formulado químico"), 58,
                             [&b, producto](const LineaRegistro& l) {
                                 return CeldaCuaderno(b.Formulado(producto(l)), 25);
                             }),
        IdentificadorRegistro(ColumnaDerechaRegistro(
            85, QStringLiteral("Nº registro"), 93,
            [&b, producto](const LineaRegistro& l) { return b.Registro(producto(l)); })),
        IdentificadorRegistro(ColumnaDerechaRegistro(
            97, QStringLiteral("Nº del lote"), 105,
            [&b, producto](const LineaRegistro& l) { return b.Compras().Lote(producto(l)); })),
        IdentificadorRegistro(ColumnaDerechaRegistro(
            109, QStringLiteral("Nº albarán/factura"), 122,
            [&b, producto](const LineaRegistro& l) { return b.Compras().Albaran(producto(l)); })),
    };
    d.Rejilla = {200, {32, 52, 87, 130.5, 149, 169}};
    NotasRegistro formulados;
    formulados.Ancho = 25;
    formulados.Lista = [&b, n = d.Filas] { return PreparaNotasFormuladosTratamiento(b, n); };
    d.TrasTabla = {NotasProductosTratamientos(m), formulados};
    ImprimeRegistroCuaderno(m, p, d);
}

// Part (3)'s quantity and dose: the Str form, then the unit, after a blank
// on the lines of slots 1 and 2 and straight after it on the others.
QString CantidadParteTresTratamientos(float cantidad, const QString& unidad, int parte)
{
    return TextoNumero(cantidad) + (parte <= 2 ? QStringLiteral(" ") : QString()) + unidad;
}

std::vector<ColumnaRegistro> ColumnasParteTresTratamientos(const BusquedasTratamientos& b)
{
    const auto producto = [&b](const LineaRegistro& l) { return b.Producto(l.Fila, l.Parte); };
    ColumnaRegistro plazo = ColumnaCeldaRegistro(114, QStringLiteral("P. S."), 114, [&b](const LineaRegistro& l) {
        const qint16 dias = b.Fila(l.Fila).*LineaTratamiento(l.Parte).PlazoSeguridad;
        return l.Parte == 1 ? TextoNumero(int(dias)) : TextoNumeroCelda(dias);
    });
    plazo.Posicion = [](const LineaRegistro& l, const QString&) { return l.Parte <= 2 ? 114 : 116; };
    return {
        ColumnaNumeroRegistro(true),
        SoloPrimeraTratamientos(ColumnaTextoRegistro(22, QStringLiteral("Problema fitos."), 16,
                                                     [&b](int i) { return QString(b.Fila(i).PlagaTratamiento); }),
                                13),
        SoloPrimeraTratamientos(
            ColumnaTextoRegistro(39, QStringLiteral("Justificación"), 21,
                                 [&b](int i) { return QString(b.Fila(i).JustificacionTratamiento); }),
            15),
        ColumnaCeldaRegistro(64, QStringLiteral("Producto empleado"), 64,
                             [producto](const LineaRegistro& l) {
                                 return CeldaCuaderno(producto(l), kCeldaProductoTratamientos);
                             }),
        IdentificadorRegistro(ColumnaCeldaRegistro(
            86, QStringLiteral("Registro"), 86,
            [&b, producto](const LineaRegistro& l) { return b.Registro(producto(l)); })),
        ColumnaCeldaRegistro(96, QStringLiteral("Cantidad"), 97,
                             [&b](const LineaRegistro& l) {
                                 const auto& c = LineaTratamiento(l.Parte);
                                 const Tratamiento& t = b.Fila(l.Fila);
                                 return CantidadParteTresTratamientos(t.*c.Cantidad, t.*c.Unidad, l.Parte);
                             }),
        ColumnaCeldaRegistro(107, QStringLiteral("Dosis"), 107,
                             [&b](const LineaRegistro& l) {
                                 const auto& c = LineaTratamiento(l.Parte);
                                 const Tratamiento& t = b.Fila(l.Fila);
                                 return CantidadParteTresTratamientos(t.*c.Dosis, t.*c.UnidadDosis, l.Parte);
                             }),
        plazo,
        SoloPrimeraTratamientos(ColumnaCeldaRegistro(120, QStringLiteral("Vol. caldo"), 122,
                                                     [&b](const LineaRegistro& l) {
                                                         return TextoNumero(b.Fila(l.Fila).VolumenCaldoTratamiento);
                                                     }),
                                6, 121),
    };
}

void ParteTresTratamientos(Modelo& m, Impresora& p, const BusquedasTratamientos& b)
{
    DescripcionRegistro d;
    d.Titulo.Columna = 25;
    d.Titulo.Texto = kTituloTratamientos.arg(3);
    d.Titulo.ColumnaSubtitulo = 42;
    d.Titulo.Subtitulo = QStringLiteral("LISTADO DE PRODUCTOS QUÍMICOS UTILIZADOS");
    d.Filas = m.Tratamientos.Num();
    d.Condicion = [] { return true; };
    d.Partes = kLineasTratamiento;
    d.Filtro = [&b](int i, int s) { return b.TieneProducto(i, s); };
    d.Columnas = ColumnasParteTresTratamientos(b);
    d.Rejilla = {203, {32, 58, 97, 131, 148, 164, 175, 186}};
    LineasFilaRegistro eficacia;
    eficacia.Envuelve = false;
    eficacia.Texto = [&b](int i) {
        const QString texto = b.Fila(i).EficaciaTratamiento;
        return texto.isEmpty() ? texto : QStringLiteral("Eficacia: ") + texto;
    };
    d.TrasTabla = {
        NotasRegistro{.Ancho = 16, .Valor = [&b](int i) { return QString(b.Fila(i).PlagaTratamiento); }},
        NotasRegistro{.Ancho = 21, .Valor = [&b](int i) { return QString(b.Fila(i).JustificacionTratamiento); }},
        NotasProductosTratamientos(m),
        eficacia,
        ObservacionesRegistro([&b](int i) { return QString(b.Fila(i).ObservacionesTratamiento); }),
    };
    ImprimeRegistroCuaderno(m, p, d);
}

bool TieneAlternativasTratamientos(const Tratamiento& t)
{
    return !t.Fauna1Tratamiento.isEmpty() || !t.Fauna2Tratamiento.isEmpty() || !t.AlternativasTratamiento.isEmpty();
}

// Part (4) lists the ordinary treatments only, while its condition, its
// weather lines and its long alternatives take every treatment: a special
// entry keeps its treated produce, premises or vehicle where the weather
// goes, and so prints after "Climatología: ".
void ParteCuatroTratamientos(Modelo& m, Impresora& p, const BusquedasTratamientos& b)
{
    constexpr int kCeldaAlternativas = 28;
    const auto fauna1 = [&b](int i) { return QString(b.Fila(i).Fauna1Tratamiento); };
    const auto fauna2 = [&b](int i) { return QString(b.Fila(i).Fauna2Tratamiento); };
    DescripcionRegistro d;
    d.Titulo.Columna = 25;
    d.Titulo.Texto = kTituloTratamientos.arg(4);
    d.Titulo.ColumnaSubtitulo = 40;
    d.Titulo.Subtitulo = QStringLiteral("ALTERNATIVAS NO QUÍMICAS DE INTERVENCIÓN");
    d.Titulo.Baja = 0.5;
    d.Filas = m.Tratamientos.Num();
    d.Filtro = [&b](int i, int) { return TratamientoOrdinario(b.Fila(i)) && TieneAlternativasTratamientos(b.Fila(i)); };
    d.Columnas = {
        ColumnaNumeroRegistro(),
        ColumnaTextoRegistro(22, QStringLiteral("Suelta beneficioso 1"), 19, fauna1),
        ColumnaCeldaRegistro(45, QStringLiteral("Nº trampas"), 49,
                             [&b](const LineaRegistro& l) { return TextoNumeroCelda(b.Fila(l.Fila).Trampas1Tratamiento); }),
        ColumnaTextoRegistro(58, QStringLiteral("Suelta beneficioso 2"), 19, fauna2),
        ColumnaCeldaRegistro(81, QStringLiteral("Nº trampas"), 85,
                             [&b](const LineaRegistro& l) { return TextoNumeroCelda(b.Fila(l.Fila).Trampas2Tratamiento); }),
        ColumnaTextoRegistro(95, QStringLiteral("Otras alternativas no químicas"), kCeldaAlternativas,
                             [&b](int i) { return QString(b.Fila(i).AlternativasTratamiento); }),
    };
    d.Rejilla = {198, {32, 67, 88, 124, 145}};
    LineasFilaRegistro clima;
    clima.Envuelve = false;
    clima.Texto = [&b](int i) {
        const QString texto = b.Fila(i).ClimaTratamiento;
        return texto.isEmpty() ? texto : QStringLiteral("Climatología: ") + texto;
    };
    LineasFilaRegistro alternativas;
    alternativas.Texto = [&b](int i) {
        const QString texto = b.Fila(i).AlternativasTratamiento;
        if (texto.size() <= kCeldaAlternativas)
            return QString();
        return QStringLiteral("Alternativas nº orden ") + TextoNumero(i) + QStringLiteral(" = ") + texto;
    };
    d.TrasTabla = {NotasRegistro{.Ancho = 19, .Valor = fauna1}, NotasRegistro{.Ancho = 19, .Valor = fauna2}, clima,
                   alternativas};
    ImprimeRegistroCuaderno(m, p, d);
}

// Parts (1) to (3) print when some treatment is ordinary; part (4) with
// them when some treatment, of any kind, has an alternative.
struct PartesTratamientos {
    bool ordinarias = false;
    bool cuarta = false;
};

PartesTratamientos PartesDelRegistro(const Modelo& m)
{
    bool ordinario = false;
    bool alternativas = false;
    for (const Tratamiento& t : m.Tratamientos) {
        ordinario = ordinario || TratamientoOrdinario(t);
        alternativas = alternativas || TieneAlternativasTratamientos(t);
    }
    return {ordinario, ordinario && alternativas};
}

} // namespace

void ImprimeRegistroTratamientos(Modelo& m, Impresora& p)
{
    if (m.Tratamientos.Num() >= 1) {
        const BusquedasTratamientos b(m);
        const PartesTratamientos partes = PartesDelRegistro(m);
        if (partes.ordinarias) {
            ParteUnoTratamientos(m, p, b);
            ParteDosTratamientos(m, p, b);
            ParteTresTratamientos(m, p, b);
            if (partes.cuarta)
                ParteCuatroTratamientos(m, p, b);
        }
        ImprimeRegistrosEspeciales(m, p, b);
    }
    m.NotasProductosTratamientoRegistro.clear();
}

int TablasRegistroTratamientos(const Modelo& m)
{
    const PartesTratamientos partes = PartesDelRegistro(m);
    return (partes.ordinarias ? 3 : 0) + (partes.cuarta ? 1 : 0) + RegistrosEspecialesImpresos(m);
}
