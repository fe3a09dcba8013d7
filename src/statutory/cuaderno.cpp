#include "statutory/cuaderno.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/celdas_impresas.h"

#include <QLocale>
#include <QSet>

#include <utility>

namespace {

constexpr int kColumnaNumeroPaginaCuaderno = 58;
constexpr int kColumnaNotasCuaderno = 12;
constexpr double kAltoFilaCuaderno = 5;
// The registers' product cell holds 20 characters.
constexpr int kProductoCeldaCuaderno = 20;

void SaltoPaginaCuaderno(Impresora& p, double puntosDespues)
{
    if (p.CurrentY <= AlturaEnPagina(p, kLimiteCuaderno))
        return;
    CierraPaginaCuaderno(p, kNumeroPaginaCuaderno);
    p.FontSize = puntosDespues;
}

} // namespace

void RayaCuaderno(Impresora& p, double x1, double y1, double x2, double y2)
{
    p.Linea(x1, y1, x2, y2);
    p.CurrentX = x2;
    p.CurrentY = y2;
}

void CierraPaginaCuaderno(Impresora& p, double posicion, double puntos)
{
    p.FontSize = puntos;
    // The number stands at the close position whatever the row drawn last
    // left behind: a grid leaves the position at its right-hand rules, from
    // where column 58 would fall a line lower, below the paper.
    p.CurrentX = 0;
    p.CurrentY = AlturaPie(p, posicion);
    p.Tab(kColumnaNumeroPaginaCuaderno);
    p.Numero(p.Page());
    p.FinLinea();
    p.NewPage();
    p.CurrentY = kInicioCuaderno;
}

void CompruebaSaltoPaginaFuente10(Impresora& p) { SaltoPaginaCuaderno(p, 10); }

void CompruebaSaltoPaginaFuente8(Impresora& p) { SaltoPaginaCuaderno(p, 8); }

void SaltoForzadoCuaderno(Impresora& p)
{
    if (p.CurrentY <= AlturaEnPagina(p, kSaltoForzadoCuaderno))
        return;
    p.CurrentY = AlturaEnPagina(p, 280);
    CompruebaSaltoPaginaFuente10(p);
}

void ImprimeTextoCuaderno(Modelo& m, Impresora& p)
{
    m.LineasTextoImpresion = 0;
    const QString texto = m.TextoImpresion;
    const int ancho = AnchoEnPapel(p, m.TabTextoImpresion, m.AnchoTextoImpresion);
    for (qsizetype inicio = 0; inicio < texto.size();) {
        const qsizetype n = LongitudLineaEnvuelta(texto.mid(inicio), ancho);
        p.Imprime(m.TabTextoImpresion, texto.mid(inicio, n), true);
        CompruebaSaltoPaginaFuente10(p);
        ++m.LineasTextoImpresion;
        inicio += n;
    }
}

const Explotacion& ExplotacionCuaderno(const Modelo& m)
{
    const int h = m.ExplotacionActual;
    return m.Explotaciones[h >= 1 && h <= m.NumExplotaciones() ? h : 0];
}

void TituloPortada(Impresora& p, int columna, const QString& titulo)
{
    p.FontUnderline = true;
    p.Imprime(columna, titulo, true);
    p.FontUnderline = false;
}

QString CeldaCuaderno(const QString& valor, int n)
{
    return CorteValor(valor, n);
}

QString TextoNumeroCelda(double valor)
{
    QString texto = TextoNumero(valor);
    texto.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return texto + QLatin1Char(' ');
}

QString TextoNumeroCeldaSimple(float valor)
{
    QString texto = TextoNumero(valor);
    texto.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return texto + QLatin1Char(' ');
}

int ColumnaCentrada(double inicio, double ancho, double longitud)
{
    return int(RedondeaPar(inicio + (ancho - longitud) / 2));
}

int ColumnaDerecha(double fin, double longitud) { return int(RedondeaPar(fin - longitud)); }

void ImprimeNumeroFila(FilaCuaderno& f, int fila, int inicio, int ancho)
{
    f.Centrada(inicio, ancho, TextoNumero(fila));
}

void ImprimeParCuaderno(Impresora& p, int columna, const QString& etiqueta, const QString& valor, bool finLinea,
                        bool baja)
{
    p.FontSize = 10;
    p.Imprime(columna, etiqueta, false);
    p.FontSize = 12;
    p.CurrentY -= 0.4;
    p.Texto(valor);
    if (finLinea)
        p.FinLinea();
    if (baja)
        p.CurrentY += 0.4;
}

namespace {

// A table's right edge on the sheet: where the layout puts it, but never
// past the printable width (some registers' grids end 1 to 3 mm beyond it,
// where nothing is printed).
double DerechaTablaCuaderno(const Impresora& p, double derecha)
{
    return qMin(XEnPagina(p, derecha), p.ScaleWidth());
}

// How far a cell's text keeps from the rules on either side of it.
constexpr double kHolguraCeldaCuaderno = 0.6;

// The rules left and right of the place `x` (mm on the sheet) in a row of
// `rejilla`: its cell. A place left of the table is in its first cell, one
// right of it in its last.
std::pair<double, double> CeldaDeRejilla(const Impresora& p, const RejillaCuaderno& rejilla, double x)
{
    double izquierda = XEnPagina(p, rejilla.Izquierda);
    double derecha = DerechaTablaCuaderno(p, rejilla.Derecha);
    for (double interior : rejilla.Interiores) {
        const double raya = XEnPagina(p, interior);
        if (raya <= x)
            izquierda = qMax(izquierda, raya);
        else
            derecha = qMin(derecha, raya);
    }
    return {izquierda, derecha};
}

} // namespace

std::pair<double, double> FilaCuaderno::Coloca(int columna, const QString& texto, int ancla, bool pasaDeLinea)
{
    const double x = p_.XColumna(columna);
    // A later cell keeps to the row's line however far the one before ran,
    // and however many lines an identifier before it took.
    if (!primera_ && !pasaDeLinea && !p_.CeldasEnLinea && p_.CurrentX > x)
        p_.CurrentX = x;
    p_.Tab(columna);
    if (primera_)
        arriba_ = p_.CurrentY;
    primera_ = false;
    abajo_ = qMax(abajo_, p_.CurrentY);
    const auto [izquierda, derecha] = CeldaDeRejilla(p_, rejilla_, ancla > 0 ? p_.XColumna(ancla) : x);
    // A text that would run past the cell's right rule starts earlier in
    // its cell, as far as its left rule; only what is wider than the cell is
    // narrowed.
    QString tinta = texto;
    while (tinta.endsWith(QLatin1Char(' ')))
        tinta.chop(1);
    const double inicio = izquierda + kHolguraCeldaCuaderno;
    const double fin = derecha - kHolguraCeldaCuaderno;
    p_.CurrentX = qMax(inicio, qMin(p_.CurrentX, fin - p_.TextWidth(tinta)));
    return {inicio, fin};
}

void FilaCuaderno::Celda(int columna, const QString& texto, int ancla, bool pasaDeLinea)
{
    if (texto.isEmpty())
        return;
    const double fin = Coloca(columna, texto, ancla, pasaDeLinea).second;
    p_.TextoHasta(texto, fin);
}

void FilaCuaderno::Derecha(int fin, const QString& texto)
{
    Celda(ColumnaDerecha(fin, double(texto.size())), texto, fin - 1);
}

void FilaCuaderno::Centrada(double inicio, double ancho, const QString& texto)
{
    Celda(ColumnaCentrada(inicio, ancho, double(texto.size())), texto, int(inicio + ancho / 2));
}

void FilaCuaderno::Identificador(int columna, const QString& id, int ancla)
{
    if (id.isEmpty())
        return;
    const auto [inicio, fin] = Coloca(columna, id, ancla, false);
    // What does not fit legibly where the layout starts it starts at the
    // cell's left, and goes on in pieces under it only when even so.
    if (!CabeLegible(p_, id, fin))
        p_.CurrentX = inicio;
    const double y = p_.CurrentY;
    const int lineas = ImprimeIdentificador(p_, id, fin);
    abajo_ = qMax(abajo_, y + double(lineas - 1) * p_.TextHeight());
}

void FilaCuaderno::IdentificadorCentrado(double inicio, double ancho, const QString& id)
{
    Identificador(ColumnaCentrada(inicio, ancho, double(id.size())), id, int(inicio + ancho / 2));
}

void FilaCuaderno::IdentificadorDerecha(int fin, const QString& id)
{
    Identificador(ColumnaDerecha(fin, double(id.size())), id, fin - 1);
}

double FilaCuaderno::Abajo() const
{
    return abajo_;
}

void FilaCuaderno::Enmarca()
{
    if (abajo_ > p_.CurrentY)
        p_.CurrentY = abajo_;
    FilaTablaCuaderno(p_, rejilla_, arriba_);
}

void BajaTrasCabeceraCuaderno(Impresora& p)
{
    p.CurrentY += 1;
}

void DibujaFila(Impresora& p, const RejillaCuaderno& rejilla, double alto)
{
    const double y = p.CurrentY;
    const double r = DerechaTablaCuaderno(p, rejilla.Derecha);
    const double x0 = XEnPagina(p, rejilla.Izquierda);
    RayaCuaderno(p, x0, y, r, y);
    RayaCuaderno(p, r, y, r, y + alto);
    RayaCuaderno(p, x0, y + alto, x0, y);
    for (double x : rejilla.Interiores) {
        const double xp = XEnPagina(p, x);
        RayaCuaderno(p, xp, y, xp, y + alto);
    }
    p.CurrentY = y;
    CompruebaSaltoPaginaFuente10(p);
}

void FilaTablaCuaderno(Impresora& p, const RejillaCuaderno& rejilla, double arriba)
{
    const double lineas = arriba >= 0 && arriba < p.CurrentY ? p.CurrentY - arriba : 0;
    p.CurrentY -= lineas + 0.5;
    DibujaFila(p, rejilla, kAltoFilaCuaderno + lineas);
    p.CurrentY += lineas + 1.5;
}

void CierraTablaCuaderno(Impresora& p, double derecha)
{
    const double y = p.CurrentY + 3.5;
    RayaCuaderno(p, XEnPagina(p, kBordeTablaCuaderno), y, DerechaTablaCuaderno(p, derecha), y);
    p.CurrentY -= 2.5;
    p.FontSize = 8;
}

const RejillaCuaderno kFilaParcelas{197, {32, 75, 100, 120, 141, 161, 182}};
const RejillaCuaderno kFilaRecintos{197, {32, 79, 96, 113.5, 130, 146, 160, 179}};
const RejillaCuaderno kFilaCaptaciones{197, {32, 79, 114, 130, 142, 154, 165, 181}};
const RejillaCuaderno kFilaFincas{197, {32, 75, 114, 149, 166, 182}};
const RejillaCuaderno kFilaCultivos{200, {32, 74, 95, 111, 152, 185}};

void QuitaRepetidas(QStringList& lista)
{
    // One pass with the values met so far: the first position of each value
    // stays, as comparing every pair would leave it, without the pairs.
    QSet<QString> vistos;
    vistos.reserve(lista.size());
    for (QString& valor : lista) {
        if (valor.isEmpty())
            continue;
        if (vistos.contains(valor))
            valor.clear();
        else
            vistos.insert(valor);
    }
}

QStringList PreparaNotas(int filas, const std::function<QString(int fila)>& valor)
{
    QStringList lista;
    lista.reserve(qMax(0, filas) + 1);
    lista.append(QString());
    for (int i = 1; i <= filas; ++i)
        lista.append(valor(i));
    QuitaRepetidas(lista);
    return lista;
}

void ImprimeNotasRegistro(Impresora& p, const QStringList& lista, int n, QSet<QString>* impresas)
{
    p.FontSize = 8;
    for (const QString& valor : lista) {
        if (valor.size() > n) {
            const QString linea = LineaCorte({CorteValor(valor, n), valor});
            if (!impresas || !impresas->contains(linea))
                p.Imprime(kColumnaNotasCuaderno, linea, true);
            if (impresas)
                impresas->insert(linea);
        }
        CompruebaSaltoPaginaFuente8(p);
    }
}

void ImprimeNotaExplotacion(Impresora& p, const QString& corto, const QString& entero)
{
    p.Imprime(kColumnaNotasCuaderno, corto + QStringLiteral(" = ") + entero, true);
    // A holding with many long names has more notes than a page holds: they
    // go on to the next page rather than below the foot of the paper.
    CompruebaSaltoPaginaFuente8(p);
}

void ImprimeNotasExplotacion(Impresora& p, const LeyendaCortes& notas)
{
    for (const CorteCelda& c : notas.Cortes())
        ImprimeNotaExplotacion(p, c.Celda, c.Valor);
}

bool HayProductosLargos(const Modelo& m)
{
    for (int i = 1; i <= m.Tratamientos.Num(); ++i)
        for (int s = 1; s <= kLineasTratamiento; ++s)
            if ((m.Tratamientos[i].*LineaTratamiento(s).Producto).size() > kProductoCeldaCuaderno)
                return true;
    return false;
}

void PreparaNotasProductosTratamiento(Modelo& m)
{
    const int n = m.Tratamientos.Num();
    QStringList& lista = m.NotasProductosTratamientoRegistro;
    lista.clear();
    lista.reserve(qsizetype(kLineasTratamiento) * n);
    for (int s = 1; s <= kLineasTratamiento; ++s) {
        const auto producto = LineaTratamiento(s).Producto;
        for (int i = 1; i <= n; ++i)
            lista.append(m.Tratamientos[i].*producto);
    }
    QuitaRepetidas(lista);
}
