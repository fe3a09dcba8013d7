#include "printing/paginas_listado.h"

#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/celdas_impresas.h"

#include <QSet>
#include <QStringList>

namespace {

struct PieListado {
    double limite;   // a line ending below it ends the page
    double pie;      // the page number's position on the sheet drawn for
    double alto;     // that sheet's printable height
    int columna;     // the number's column
};

// The foot of a listing on the page being printed: the portrait checks are
// drawn for an upright A4 page, the landscape ones for a turned one.
PieListado PieDe(const Impresora& p, SaltoListado salto)
{
    const auto en = [&p](double limite, double pie, int columna, double alto) {
        return PieListado{AlturaEnPagina(p, limite, alto), pie, alto, columna};
    };
    switch (salto) {
    case SaltoListado::Listado:
    case SaltoListado::ListadoFuente10:
        break;
    case SaltoListado::ListadoHorizontal:
        return en(190, 196, 98, kAltoAreaHorizontal);
    case SaltoListado::Horizontal:
        return en(180, 196, 98, kAltoAreaHorizontal);
    }
    return en(265, 282, 68, kAltoAreaVertical);
}

} // namespace

void PiePaginaListado(Impresora& p, SaltoListado salto)
{
    const PieListado pie = PieDe(p, salto);
    if (salto == SaltoListado::ListadoFuente10)
        p.FontSize = 10;
    // From the left edge: after a row that did not end its line, the number
    // would go one line lower, past the foot of the printable area.
    p.CurrentX = 0;
    // A turned A4 sheet leaves the number's line no room under 196 mm:
    // it ends at the foot of the printable area instead of past it.
    p.CurrentY = AlturaPie(p, pie.pie, pie.alto);
    p.Tab(pie.columna);
    p.Numero(p.Page());
    p.FinLinea();
}

bool CompruebaSaltoListado(Impresora& p, SaltoListado salto, const std::function<void()>& cabecera)
{
    if (p.CurrentY <= PieDe(p, salto).limite)
        return false;
    PiePaginaListado(p, salto);
    p.NewPage();
    p.CurrentY = kInicioPagina;
    if (cabecera)
        cabecera();
    return true;
}

void ImprimeCabeceraListado(Impresora& p, const std::vector<CabeceraColumna>& cabeceras)
{
    p.CurrentX = 0;
    p.FontUnderline = true;
    for (const CabeceraColumna& c : cabeceras)
        if (!c.texto.isEmpty())
            p.Imprime(c.columna, c.texto, false);
    p.FontUnderline = false;
    p.CurrentY += 1;
}

void ImprimeCabeceraImportesApuntes(Impresora& p, const QString& nombreImpuesto)
{
    ImprimeCabeceraListado(p, {{6, QStringLiteral("Nº")},
                               {15, QStringLiteral("Fecha")},
                               {25, QStringLiteral("G/I")},
                               {31, QStringLiteral("Subcategoría")},
                               {52, QStringLiteral("Cantidad")},
                               {69, QStringLiteral("Precio")},
                               {82, QStringLiteral("Importe")},
                               {98, CabeceraImpuesto(nombreImpuesto)},
                               {110, QStringLiteral("Total")},
                               {127, QStringLiteral("Saldo")}});
}

void ImprimeCabeceraApuntes(Impresora& p)
{
    ImprimeCabeceraListado(p, {{8, QStringLiteral("Nº")},
                               {16, QStringLiteral("Fecha")},
                               {28, QStringLiteral("Subcategoría")},
                               {53, QStringLiteral("Finca")},
                               {72, QStringLiteral("Cultivo")},
                               {91, QStringLiteral("Destinatario")},
                               {117, QStringLiteral("Cuenta")}});
}

int ColumnaCampoListado(int k)
{
    return 119 + 15 * k;
}

void ImprimeCabeceraCamposApuntes(Impresora& p, const QString& nombreImpuesto, const QStringList& campos)
{
    std::vector<CabeceraColumna> c = {{6, QStringLiteral("Nº")},       {16, QStringLiteral("Fecha")},
                                      {26, QStringLiteral("G/I")},     {33, QStringLiteral("Cantidad")},
                                      {50, QStringLiteral("Precio")},  {63, QStringLiteral("Importe")},
                                      {80, CabeceraImpuesto(nombreImpuesto)},
                                      {93, QStringLiteral("Total")},   {109, QStringLiteral("Saldo")}};
    for (int k = 0; k < campos.size(); ++k) {
        const QString& campo = campos[k];
        c.push_back({ColumnaCampoListado(k), campo == QStringLiteral("Finca afectada") ? QStringLiteral("Finca") : campo});
    }
    ImprimeCabeceraListado(p, c);
}

void ImprimeHastaColumna(Impresora& p, int columna, const QString& texto, const QString& tras)
{
    p.Imprime(columna - int(texto.size()), texto + tras, false);
}

bool PreparaImpresoraVertical(QWidget* padre, const Modelo& m)
{
    if (!PideFicheroPdfActual(padre, m))
        return false;
    ImpresoraActual().Orientacion = QPageLayout::Portrait;
    return true;
}

QString NombreAbreviado(const QString& nombre, int n)
{
    return CorteValor(nombre, n);
}

std::vector<QString> RecogeNombresDistintos(std::vector<QString> nombres)
{
    QSet<QString> vistos;
    for (QString& nombre : nombres) {
        if (nombre.isEmpty())
            continue;
        if (vistos.contains(nombre))
            nombre.clear();
        else
            vistos.insert(nombre);
    }
    return nombres;
}

bool HayNombresLargos(const std::vector<QString>& nombres, int corte)
{
    for (const QString& nombre : nombres)
        if (nombre.size() > corte)
            return true;
    return false;
}

void ImprimeTituloLeyenda(Impresora& p, const QString& titulo)
{
    p.CurrentY += 1;
    p.FontSize = 10;
    p.FontUnderline = true;
    p.Imprime(12, titulo);
    p.FontUnderline = false;
    p.FontSize = 8;
}

QString LineaLeyenda(const QString& nombre, int corte)
{
    return LineaCorte({CorteValor(nombre, corte), nombre});
}

void ImprimeLineasLeyenda(Impresora& p, const std::vector<QString>& nombres, int corte, SaltoListado salto)
{
    for (const QString& nombre : nombres) {
        if (nombre.size() > corte)
            p.Imprime(12, LineaLeyenda(nombre, corte));
        CompruebaSaltoListado(p, salto);
    }
}

void ImprimeLineasLeyenda(Impresora& p, const LeyendaCortes& cortes, SaltoListado salto)
{
    for (const CorteCelda& corte : cortes.Cortes()) {
        p.Imprime(12, LineaCorte(corte));
        CompruebaSaltoListado(p, salto);
    }
}

double InicioIdentificadorListado(const Impresora& p, int columna, const QString& id, double desde)
{
    const double x = p.XColumna(columna);
    const double borde = p.ScaleWidth();
    if (x >= borde)
        return x;
    return qMax(qMin(x, borde - p.TextWidthEstrecho(id, kAnchoLegible)), qMin(x, desde));
}

void ImprimeIdentificadorListado(Impresora& p, double x, const QString& id)
{
    p.CurrentX = x;
    const int lineas = ImprimeIdentificador(p, id, p.ScaleWidth());
    p.CurrentY += double(lineas - 1) * p.TextHeight();
    p.FinLinea();
}

bool PreparaPaginasListado(QWidget* padre, Impresora& p, qint64 filas, const std::function<void()>& parte)
{
    return PreparaPaginas(padre, p, QStringLiteral("Preparando el listado de gastos e ingresos..."), filas, parte);
}
