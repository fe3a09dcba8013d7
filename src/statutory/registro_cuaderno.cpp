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
}

void CeldaRegistroCuaderno(Impresora& p, const ColumnaRegistro& c, const LineaRegistro& l)
{
    if (!c.Texto)
        return;
    if (c.SoloPrimera && !l.Primera) {
        if (!c.Guion.isEmpty())
            p.Imprime(c.ColumnaGuion > 0 ? c.ColumnaGuion : c.Columna, c.Guion, false);
        return;
    }
    const QString texto = c.Texto(l);
    if (texto.isEmpty())
        return;
    p.Imprime(c.Posicion ? c.Posicion(l, texto) : c.Columna, texto, false);
}

void LineasRegistroCuaderno(Impresora& p, const DescripcionRegistro& d)
{
    for (int fila = 1; fila <= d.Filas; ++fila) {
        bool primera = true;
        for (int parte = 1; parte <= d.Partes; ++parte) {
            if (d.Filtro && !d.Filtro(fila, parte))
                continue;
            const LineaRegistro l{fila, parte, primera};
            for (const ColumnaRegistro& c : d.Columnas)
                CeldaRegistroCuaderno(p, c, l);
            FilaTablaCuaderno(p, d.Rejilla);
            primera = false;
        }
    }
}

bool HayValorLargoRegistro(const NotasRegistro& n, int filas)
{
    for (int fila = 1; fila <= filas; ++fila)
        if (n.Valor(fila).size() > n.Ancho)
            return true;
    return false;
}

void NotasTalCualRegistro(Impresora& p, const QStringList& lista, int ancho)
{
    for (const QString& valor : lista) {
        if (valor.size() > ancho)
            p.Imprime(kColumnaNotasRegistro, QStringLiteral("Nota: ") + valor.left(ancho) + QStringLiteral("...  = ") + valor,
                      true);
        CompruebaSaltoPaginaFuente8(p);
    }
}

void NotasRegistroCuaderno(Impresora& p, const NotasRegistro& n, int filas)
{
    if (n.Lista) {
        ImprimeNotasRegistro(p, *n.Lista, n.Ancho);
        return;
    }
    if (n.PruebaPrevia && !HayValorLargoRegistro(n, filas))
        return;
    const QStringList lista = PreparaNotas(filas, n.Valor);
    if (n.TalCual)
        NotasTalCualRegistro(p, lista, n.Ancho);
    else
        ImprimeNotasRegistro(p, lista, n.Ancho);
}

void LineasFilaCuaderno(Modelo& m, Impresora& p, const LineasFilaRegistro& l, int filas)
{
    for (int fila = 1; fila <= filas; ++fila) {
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
    for (const TrasTablaRegistro& paso : d.TrasTabla) {
        if (const auto* notas = std::get_if<NotasRegistro>(&paso))
            NotasRegistroCuaderno(p, *notas, d.Filas);
        else
            LineasFilaCuaderno(m, p, std::get<LineasFilaRegistro>(paso), d.Filas);
    }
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
    c.SoloPrimera = soloPrimera;
    return c;
}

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
