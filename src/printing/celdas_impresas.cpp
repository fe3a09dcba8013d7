#include "printing/celdas_impresas.h"

#include "platform/impresora.h"

namespace {

// Sums of measured widths: a hair past the room is rounding, not ink.
constexpr double kRedondeoCelda = 1e-9;

bool EsSeparadorIdentificador(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char(' ') ||
           c == QLatin1Char('_');
}

} // namespace

bool CabeLegible(const Impresora& p, const QString& texto, double fin)
{
    return p.CurrentX + p.TextWidthEstrecho(texto, kAnchoLegible) <= fin + kRedondeoCelda;
}

QStringList PartesIdentificador(const Impresora& p, const QString& id, double fin)
{
    const double hueco = fin - p.CurrentX;
    // Without room (a column past the paper's edge) it stands as it is, as
    // the page model leaves a text that starts there.
    if (hueco <= 0 || CabeLegible(p, id, fin))
        return {id};
    QStringList partes;
    QString resto = id;
    while (!resto.isEmpty()) {
        // The longest start of the rest that fits legibly; one character at
        // least, so that the pieces always move on.
        qsizetype n = 1;
        while (n < resto.size() && p.TextWidthEstrecho(resto.left(n + 1), kAnchoLegible) <= hueco + kRedondeoCelda)
            ++n;
        if (n < resto.size())
            for (qsizetype k = n; k > n / 2; --k)
                if (EsSeparadorIdentificador(resto.at(k - 1))) {
                    n = k;
                    break;
                }
        partes << resto.left(n);
        resto = resto.mid(n);
    }
    return partes;
}

int ImprimeIdentificador(Impresora& p, const QString& id, double fin)
{
    const QStringList partes = PartesIdentificador(p, id, fin);
    const double x = p.CurrentX;
    const double y = p.CurrentY;
    double trasPrimera = x;
    for (qsizetype k = 0; k < partes.size(); ++k) {
        p.CurrentX = x;
        p.CurrentY = y + double(k) * p.TextHeight();
        p.TextoHasta(partes[k], fin);
        if (k == 0)
            trasPrimera = p.CurrentX;
    }
    p.CurrentX = trasPrimera;
    p.CurrentY = y;
    return int(partes.size());
}

QString CorteValor(const QString& valor, int n)
{
    return n < 1 ? QString() : valor.left(n);
}

QString LineaCorte(const CorteCelda& corte)
{
    return QStringLiteral("Nota: ") + corte.Celda + QStringLiteral("...  = ") + corte.Valor;
}

QString LeyendaCortes::Corta(const QString& valor, int n)
{
    const QString celda = CorteValor(valor, n);
    Anota(celda, valor);
    return celda;
}

void LeyendaCortes::Anota(const QString& celda, const QString& valor)
{
    if (celda.size() >= valor.size())
        return;
    // A long table cuts thousands of values: each is looked up, not compared
    // with every cut before it.
    const QString clave = valor + QChar(0) + celda;
    if (vistos_.contains(clave))
        return;
    vistos_.insert(clave);
    cortes_.push_back({celda, valor});
}

QString ImprimeCortadoLegible(Impresora& p, const QString& texto, double fin, LeyendaCortes& leyenda, int maximo,
                              const QString& tras)
{
    qsizetype n = maximo >= 0 ? qMin<qsizetype>(texto.size(), maximo) : texto.size();
    while (n > 1 && !CabeLegible(p, texto.left(n), fin))
        --n;
    // A cut ends on a character, not after a blank the cell would not show.
    while (n > 1 && n < texto.size() && texto.at(n - 1) == QLatin1Char(' '))
        --n;
    const QString celda = texto.left(n);
    leyenda.Anota(celda, texto);
    p.TextoHasta(celda + tras, fin);
    return celda;
}

void ImprimeLeyendaCortes(Impresora& p, const LeyendaCortes& leyenda, int columna,
                          const std::function<void()>& salto)
{
    for (const CorteCelda& corte : leyenda.Cortes()) {
        QString resto = LineaCorte(corte);
        while (!resto.isEmpty()) {
            p.Tab(columna);
            const double hueco = p.ScaleWidth() - p.CurrentX;
            // The longest start that fits, ended after its last blank when
            // it has one; a word longer than the line is cut.
            qsizetype n = resto.size();
            if (p.TextWidth(resto) > hueco) {
                n = 1;
                while (n < resto.size() && p.TextWidth(resto.left(n + 1)) <= hueco)
                    ++n;
                const qsizetype blanco = resto.left(n).lastIndexOf(QLatin1Char(' '));
                if (blanco > 0)
                    n = blanco + 1;
            }
            p.Texto(resto.left(n));
            p.FinLinea();
            resto = resto.mid(n);
            if (salto)
                salto();
        }
    }
}
