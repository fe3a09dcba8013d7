// The register printer of the statutory notebook: one description per
// register or annex table, drawn in the same steps.

#include "statutory/registro_cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"

namespace {

constexpr int kColumnaNotasRegistro = 12;
// A line of 125 characters or more is wrapped in lines of at most 124.
constexpr int kAnchoLineasRegistro = 125;

void TituloRegistroCuaderno(Impresora& p, const TituloRegistro& t)
{
    for (int i = 0; i < t.LineasAntes; ++i)
        p.LineaVacia();
    if (t.SaltoForzado)
        SaltoForzadoCuaderno(p);
    if (t.Texto.isEmpty()) {
        p.FontSize = 10;
        return;
    }
    p.FontUnderline = true;
    p.FontSize = 11;
    p.Imprime(t.Columna, t.Texto, true);
    p.LineaVacia();
    p.FontSize = 10;
    if (!t.Subtitulo.isEmpty()) {
        p.Imprime(t.ColumnaSubtitulo, t.Subtitulo, true);
        p.LineaVacia();
    }
    p.FontUnderline = false;
    p.CurrentY += t.Baja;
}

void CabeceraRegistroCuaderno(Impresora& p, const DescripcionRegistro& d)
{
    for (const ColumnaRegistro& c : d.Columnas)
        if (!c.Cabecera.isEmpty())
            p.Imprime(c.ColumnaCabecera, c.Cabecera, false);
    BajaTrasCabeceraCuaderno(p);
}

// A cell at its column, inside its cell of the row (FilaCuaderno).
void CeldaRegistroCuaderno(FilaCuaderno& fila, const ColumnaRegistro& c, const LineaRegistro& l)
{
    if (!c.Texto)
        return;
    if (c.SoloPrimera && !l.Primera) {
        fila.Celda(c.ColumnaGuion > 0 ? c.ColumnaGuion : c.Columna, c.Guion, 0, c.PasaDeLinea);
        return;
    }
    const QString texto = c.Texto(l);
    if (texto.isEmpty())
        return;
    const int columna = c.Posicion ? c.Posicion(l, texto) : c.Columna;
    if (c.Identificador)
        fila.Identificador(columna, texto, c.Ancla);
    else
        fila.Celda(columna, texto, c.Ancla, c.PasaDeLinea);
}

void LineasRegistroCuaderno(Impresora& p, const DescripcionRegistro& d)
{
    for (int fila = 1; fila <= d.Filas; ++fila) {
        bool primera = true;
        for (int parte = 1; parte <= d.Partes; ++parte) {
            if (d.Filtro && !d.Filtro(fila, parte))
                continue;
            const LineaRegistro l{fila, parte, primera};
            FilaCuaderno celdas(p, d.Rejilla);
            for (const ColumnaRegistro& c : d.Columnas)
                CeldaRegistroCuaderno(celdas, c, l);
            celdas.Enmarca();
            primera = false;
        }
        p.Cuenta();
    }
}

bool HayValorLargoRegistro(const NotasRegistro& n, int filas)
{
    for (int fila = 1; fila <= filas; ++fila)
        if (n.Valor(fila).size() > n.Ancho)
            return true;
    return false;
}

void NotasRegistroCuaderno(Impresora& p, const NotasRegistro& n, int filas, QSet<QString>& impresas)
{
    if (!n.Lista && n.PruebaPrevia && !HayValorLargoRegistro(n, filas))
        return;
    ImprimeNotasRegistro(p, n.Lista ? n.Lista() : PreparaNotas(filas, n.Valor), n.Ancho, &impresas);
}

void LineasFilaCuaderno(Modelo& m, Impresora& p, const LineasFilaRegistro& l, int filas)
{
    for (int fila = 1; fila <= filas; ++fila) {
        if (l.Cuenta && !l.Cuenta(fila))
            continue;
        const QString texto = l.Texto(fila);
        if (!texto.isEmpty()) {
            if (!l.Envuelve || texto.size() < kAnchoLineasRegistro) {
                p.Imprime(kColumnaNotasRegistro, texto, true);
            } else {
                m.TextoImpresion = texto;
                m.TabTextoImpresion = kColumnaNotasRegistro;
                m.AnchoTextoImpresion = kAnchoLineasRegistro;
                LimpiaTexto(m.TextoImpresion);
                ImprimeTextoCuaderno(m, p);
            }
        }
        CompruebaSaltoPaginaFuente8(p);
    }
}

} // namespace

bool ImprimeRegistroCuaderno(Modelo& m, Impresora& p, const DescripcionRegistro& d)
{
    if (d.Condicion ? !d.Condicion() : d.Filas < 1)
        return false;
    TituloRegistroCuaderno(p, d.Titulo);
    CabeceraRegistroCuaderno(p, d);
    LineasRegistroCuaderno(p, d);
    CierraTablaCuaderno(p, d.Rejilla.Derecha);
    for (const QString& leyenda : d.Leyendas)
        p.Imprime(kColumnaNotasRegistro, leyenda, true);
    // A value cut alike in two columns (a farm and its crop of one name)
    // has one note.
    QSet<QString> notasImpresas;
    for (const TrasTablaRegistro& paso : d.TrasTabla) {
        if (const auto* notas = std::get_if<NotasRegistro>(&paso))
            NotasRegistroCuaderno(p, *notas, d.Filas, notasImpresas);
        else
            LineasFilaCuaderno(m, p, std::get<LineasFilaRegistro>(paso), d.Filas);
    }
    if (d.CierraPagina)
        CierraPaginaCuaderno(p, d.Cierre);
    return true;
}

ColumnaRegistro ColumnaNumeroRegistro(bool soloPrimera)
{
    ColumnaRegistro c;
    c.Cabecera = QStringLiteral("Nº Orden");
    c.ColumnaCabecera = 11;
    c.Texto = [](const LineaRegistro& l) { return TextoNumero(l.Fila); };
    c.Posicion = [](const LineaRegistro&, const QString& texto) {
        return ColumnaCentrada(11, 8, double(texto.size()));
    };
    c.Ancla = 15;
    c.SoloPrimera = soloPrimera;
    return c;
}

ColumnaRegistro ColumnaCeldaRegistro(int columnaCabecera, const QString& cabecera, int columna,
                                     std::function<QString(const LineaRegistro&)> texto)
{
    ColumnaRegistro c;
    c.Cabecera = cabecera;
    c.ColumnaCabecera = columnaCabecera;
    c.Columna = columna;
    c.Texto = std::move(texto);
    return c;
}

ColumnaRegistro ColumnaDerechaRegistro(int columnaCabecera, const QString& cabecera, int fin,
                                       std::function<QString(const LineaRegistro&)> texto)
{
    ColumnaRegistro c = ColumnaCeldaRegistro(columnaCabecera, cabecera, fin, std::move(texto));
    c.Posicion = [fin](const LineaRegistro&, const QString& t) { return ColumnaDerecha(fin, double(t.size())); };
    c.Ancla = fin - 1;
    return c;
}

QString GuionRegistro(int blancos) { return QString(blancos, QLatin1Char(' ')) + QLatin1Char('-'); }

ColumnaRegistro ColumnaTextoRegistro(int columna, const QString& cabecera, int ancho,
                                     std::function<QString(int fila)> valor)
{
    ColumnaRegistro c;
    c.Cabecera = cabecera;
    c.ColumnaCabecera = columna;
    c.Columna = columna;
    c.Texto = [valor = std::move(valor), ancho](const LineaRegistro& l) { return CeldaCuaderno(valor(l.Fila), ancho); };
    return c;
}

ColumnaRegistro ColumnaIdentificadorRegistro(int columna, const QString& cabecera,
                                             std::function<QString(int fila)> valor)
{
    return IdentificadorRegistro(ColumnaCeldaRegistro(
        columna, cabecera, columna, [valor = std::move(valor)](const LineaRegistro& l) { return valor(l.Fila); }));
}

ColumnaRegistro IdentificadorRegistro(ColumnaRegistro c)
{
    c.Identificador = true;
    return c;
}

ColumnaRegistro ColumnaFechaRegistro(int columna, const QString& cabecera, std::function<double(int fila)> fecha)
{
    ColumnaRegistro c;
    c.Cabecera = cabecera;
    c.ColumnaCabecera = columna;
    c.Columna = columna;
    c.Texto = [fecha = std::move(fecha)](const LineaRegistro& l) { return TextoFechaLocalOVacia(fecha(l.Fila)); };
    return c;
}

LineasFilaRegistro ObservacionesRegistro(std::function<QString(int fila)> observacion)
{
    LineasFilaRegistro l;
    l.Texto = [observacion = std::move(observacion)](int fila) {
        const QString texto = observacion(fila);
        if (texto.isEmpty())
            return QString();
        return QStringLiteral("Observaciones de nº orden: ") + TextoNumero(fila) + QLatin1Char(' ') + texto;
    };
    return l;
}
