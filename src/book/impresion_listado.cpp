// The printed book listing: the title, the one-part listing of the chosen
// fields or the two-part listing of all six, and the legends.

#include "book/impresion_listado.h"

#include "base/textos.h"
#include "book/book.h"
#include "book/copia_apuntes.h"
#include "book/listado_libro.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/impresora.h"
#include "printing/ayudas_impresion.h"
#include "printing/celdas_impresas.h"
#include "printing/frm_prt_dlg.h"
#include "printing/informe_registros.h"
#include "printing/paginas_listado.h"

#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

const QString kDosBlancos = QStringLiteral("  ");

// The six fields the dialog offers, with the column each prints and the
// title of its legend.
enum class CampoListado { Categoria, Subcategoria, Finca, Cultivo, Destinatario, Cuenta, Ninguno };

CampoListado CampoDeNombre(const QString& nombre)
{
    static const char* const nombres[] = {"Categoría", "Subcategoría", "Finca afectada",
                                          "Cultivo",   "Destinatario", "Cuenta"};
    for (int k = 0; k < 6; ++k)
        if (nombre == QString::fromUtf8(nombres[k]))
            return CampoListado(k);
    return CampoListado::Ninguno;
}

QString TextoCampoListado(const Apunte& a, CampoListado campo)
{
    switch (campo) {
    case CampoListado::Categoria:
        return a.CategoriaApunte;
    case CampoListado::Subcategoria:
        return a.SubcategoriaApunte;
    case CampoListado::Finca:
        return a.FincaApunte;
    case CampoListado::Cultivo:
        return a.CultivoApunte;
    case CampoListado::Destinatario:
        return a.DestinatarioApunte;
    case CampoListado::Cuenta:
        return CuentaDeApunte(a);
    case CampoListado::Ninguno:
        break;
    }
    return {};
}

QString TituloLeyendaCampo(CampoListado campo)
{
    switch (campo) {
    case CampoListado::Categoria:
        return QStringLiteral("Nombre de categorías");
    case CampoListado::Subcategoria:
        return QStringLiteral("Nombre de subcategorías");
    case CampoListado::Finca:
        return QStringLiteral("Nombre de finca");
    case CampoListado::Cultivo:
        return QStringLiteral("Nombre de cultivo");
    case CampoListado::Destinatario:
        return QStringLiteral("Nombre de destinatario");
    case CampoListado::Cuenta:
        return QStringLiteral("Nombre de cuenta");
    case CampoListado::Ninguno:
        break;
    }
    return {};
}

// The printout under way: the printer, the rows of the period and the
// running balance.
class ListadoImpreso {
public:
    ListadoImpreso(const Modelo& m, Impresora& p, const CopiaApuntes& copia)
        : m_(m), p_(p)
    {
        for (int j : copia.Filas()) {
            const double dia = std::floor(m.Apuntes[j].FechaApunte);
            if (dia >= m.FechaDesdeImpresion && dia <= m.FechaHastaImpresion)
                periodo_.push_back(j);
        }
    }

    void Titulo(bool horizontal, const QString& cuenta);
    void UnaParte(bool horizontal, const QStringList& campos);
    // The two-part listing: the amounts, then (`segunda`: when confirmed)
    // the names, and the legends.
    void ImportesDosPartes();
    void NombresDosPartes(bool segunda);
    int FilasPeriodo() const { return int(periodo_.size()); }

private:
    // The text forms of the row items.
    void Numero(int columna, int fila);
    void Fecha(int columna, double dia);
    void FormaA(int columna, double valor);
    void FormaB(int columna, double valor);
    // A name cut to `corte` at `columna`, the cut remembered for the
    // legend of its field.
    void Nombre(int columna, CampoListado campo, const QString& nombre, int corte);
    // The running balance after row `a`: a pending entry leaves it.
    Centimos Saldo(const Apunte& a, Centimos importe);

    void FilaCampos(const Apunte& a, int fila, const std::vector<CampoListado>& campos);
    void FilaImportes(const Apunte& a, int fila);
    void FilaNombres(const Apunte& a, int fila);
    // One legend, when the field's cells cut a name: its title and a line
    // for each cut made. True when it printed.
    bool Leyenda(CampoListado campo, SaltoListado salto);

    const Modelo& m_;
    Impresora& p_;
    std::vector<int> periodo_;   // the book rows of the period, in the copy's order
    Centimos saldo_ = 0;
    int lineasFila_ = 1;   // the text lines of the row being printed
    // The names each field's cells cut, for its legend: a name cut to other
    // lengths in the two parts has a line for each cut.
    std::array<LeyendaCortes, size_t(CampoListado::Ninguno)> cortes_;
};

void ListadoImpreso::Numero(int columna, int fila)
{
    ImprimeHastaColumna(p_, columna, QLatin1Char(' ') + QString::number(fila), kDosBlancos);
}

void ListadoImpreso::Fecha(int columna, double dia)
{
    if (dia != 0)
        p_.Imprime(columna, TextoFechaLocalOVacia(dia) + kDosBlancos, false);
}

// Form A ends one column before form B; a text of 9 characters or more
// starts one column further left in both.
void ListadoImpreso::FormaA(int columna, double valor)
{
    const QString t = TextoImporte(valor);
    const int l = int(t.size());
    p_.Imprime(columna - (l >= 9 ? l + 2 : l + 1), t, false);
}

void ListadoImpreso::FormaB(int columna, double valor)
{
    const QString t = TextoImporte(valor);
    const int l = int(t.size());
    p_.Imprime(columna - (l >= 9 ? l + 1 : l), t + kDosBlancos, false);
}

void ListadoImpreso::Nombre(int columna, CampoListado campo, const QString& nombre, int corte)
{
    if (!nombre.isEmpty())
        p_.Imprime(columna, cortes_[size_t(campo)].Corta(nombre, corte) + kDosBlancos, false);
}

Centimos ListadoImpreso::Saldo(const Apunte& a, Centimos importe)
{
    if (a.PendienteApunte == 0)
        saldo_ += importe;
    return saldo_;
}

void ListadoImpreso::Titulo(bool horizontal, const QString& cuenta)
{
    const QString titulo = QStringLiteral("INFORME DE GASTOS E INGRESOS");
    p_.FontUnderline = true;
    p_.FontSize = 12;
    p_.FinLinea();
    p_.LineaVacia();
    if (horizontal) {
        p_.Imprime(60, titulo);
    } else {
        p_.Imprime(40, titulo);
        if (!cuenta.isEmpty())
            p_.Imprime(20, QStringLiteral("LISTADO DE GASTOS E INGRESOS DE LA CUENTA: ") + cuenta);
    }
    p_.LineaVacia();
    // Underlined still: the first heading line turns it off.
    p_.FontSize = 10;
}

// ------------------------------------------------------------ one part

void ListadoImpreso::FilaCampos(const Apunte& a, int fila, const std::vector<CampoListado>& campos)
{
    const bool pierna = a.TransferenciaApunte == -1;
    const bool gasto = a.GastoApunte == -1;
    Numero(8, fila);
    Fecha(12, a.FechaApunte);
    p_.Imprime(27, pierna ? (gasto ? QStringLiteral("-") : QStringLiteral("+"))
                          : (gasto ? QStringLiteral("G") : QStringLiteral("I")),
               false);
    if (!pierna) {
        const Cifras c = CifrasDeApunte(a);
        FormaA(43, AlCentimo(a.CantidadApunte));
        FormaA(57, AlCentimo(a.PrecioApunte));
        FormaA(71, EnEuros(c.base));
        FormaA(84, EnEuros(c.impuesto));
    }
    const Centimos importe = ImporteConSigno(a);
    const Centimos saldo = Saldo(a, importe);
    FormaA(99, EnEuros(importe));
    FormaA(115, EnEuros(saldo));
    // Every field takes its 15 columns, the account too, so none prints
    // over another whatever their order. The account is never cut, as its
    // first characters name another account: it is narrowed to end a
    // blank before the next field, or in pieces under its start.
    for (size_t k = 0; k < campos.size(); ++k) {
        const QString texto = TextoCampoListado(a, campos[k]);
        if (campos[k] != CampoListado::Cuenta) {
            Nombre(ColumnaCampoListado(int(k)), campos[k], texto, 11);
        } else if (!texto.isEmpty()) {
            p_.Tab(ColumnaCampoListado(int(k)));
            const double fin = k + 1 < campos.size()
                                   ? p_.XColumna(ColumnaCampoListado(int(k) + 1)) - p_.TextWidth(kDosBlancos)
                                   : p_.ScaleWidth();
            lineasFila_ = qMax(lineasFila_, ImprimeIdentificador(p_, texto + kDosBlancos, fin));
        }
    }
}

void ListadoImpreso::UnaParte(bool horizontal, const QStringList& nombres)
{
    std::vector<CampoListado> campos;
    for (const QString& n : nombres)
        campos.push_back(CampoDeNombre(n));
    // An upright sheet has room for the first field only: with more, the
    // heading and the rows are laid out for a turned sheet and come closer,
    // as on narrower paper, so that every field starts on the paper. The
    // title, the page numbers and the legends keep the sheet's layout.
    // A large amount (hundreds of millions, on any sheet), or a heading
    // brought closer, may run past the start of the next item: it is
    // fitted to end a blank before it, so that the row keeps to its line
    // instead of going down in steps. What fits prints as it is.
    const double anchoFilas = campos.size() > 1 ? qMax(p_.AnchoDiseño, kAnchoAreaHorizontal) : p_.AnchoDiseño;
    const auto enFilas = [&](const std::function<void()>& imprime) {
        const double hoja = std::exchange(p_.AnchoDiseño, anchoFilas);
        const bool celdas = std::exchange(p_.CeldasEnLinea, true);
        imprime();
        p_.AnchoDiseño = hoja;
        p_.CeldasEnLinea = celdas;
    };
    const auto cabecera = [&] { enFilas([&] { ImprimeCabeceraCamposApuntes(p_, m_.NombreImpuesto, nombres); }); };
    const SaltoListado salto = horizontal ? SaltoListado::ListadoHorizontal : SaltoListado::Listado;
    cabecera();
    for (int j : periodo_) {
        p_.Cuenta();
        lineasFila_ = 1;
        enFilas([&] { FilaCampos(m_.Apuntes[j], j, campos); });
        // A row whose account went on in pieces ends under the last.
        p_.CurrentY += double(lineasFila_ - 1) * p_.TextHeight();
        CompruebaSaltoListado(p_, salto, cabecera);
    }
    PiePaginaListado(p_, salto);
    if (campos.empty())
        return;
    p_.NewPage();
    p_.CurrentY = kInicioPagina;
    const SaltoListado saltoLeyenda = horizontal ? SaltoListado::Horizontal : SaltoListado::ListadoFuente10;
    bool ultima = false;
    for (CampoListado campo : campos)
        ultima = campo != CampoListado::Cuenta && Leyenda(campo, saltoLeyenda);
    // The last legend page is numbered when the last legend was needed.
    if (ultima) {
        p_.FontSize = 10;
        PiePaginaListado(p_, saltoLeyenda);
    }
}

// ------------------------------------------------------------ two parts

void ListadoImpreso::FilaImportes(const Apunte& a, int fila)
{
    Numero(8, fila);
    Fecha(11, a.FechaApunte);
    p_.Imprime(26, (a.GastoApunte == -1 ? QStringLiteral("G") : QStringLiteral("I")) + kDosBlancos, false);
    Nombre(31, CampoListado::Subcategoria, a.SubcategoriaApunte, 16);
    // A transfer leg moves an amount: it has no quantity, price, base or tax.
    if (!EsPierna(a)) {
        const Cifras c = CifrasDeApunte(a);
        FormaB(61, AlCentimo(a.CantidadApunte));
        FormaB(75, AlCentimo(a.PrecioApunte));
        FormaB(89, EnEuros(c.base));
        FormaB(101, EnEuros(c.impuesto));
    }
    const Centimos importe = ImporteConSigno(a);
    const Centimos saldo = Saldo(a, importe);
    FormaA(116, EnEuros(importe));
    ImprimeHastaColumna(p_, 132, TextoImporte(EnEuros(saldo)), kDosBlancos);
}

void ListadoImpreso::FilaNombres(const Apunte& a, int fila)
{
    Numero(10, fila);
    Fecha(14, a.FechaApunte);
    Nombre(28, CampoListado::Subcategoria, a.SubcategoriaApunte, 21);
    Nombre(53, CampoListado::Finca, a.FincaApunte, 16);
    Nombre(72, CampoListado::Cultivo, a.CultivoApunte, 16);
    // The account whole: its first characters would name another account.
    // Where it needs the room, it starts earlier and the recipient before
    // it is cut shorter, its cut in the legend.
    QString cuenta = CuentaDeApunte(a);
    while (cuenta.endsWith(QLatin1Char(' ')))
        cuenta.chop(1);
    const double desde = (p_.XColumna(91) + p_.XColumna(117)) / 2;
    const double inicioCuenta =
        cuenta.isEmpty() ? p_.ScaleWidth() : InicioIdentificadorListado(p_, 117, cuenta, desde);
    if (!a.DestinatarioApunte.isEmpty()) {
        p_.Tab(91);
        ImprimeCortadoLegible(p_, a.DestinatarioApunte, inicioCuenta - p_.TextWidth(kDosBlancos),
                              cortes_[size_t(CampoListado::Destinatario)], 22, kDosBlancos);
    }
    if (!cuenta.isEmpty())
        ImprimeIdentificadorListado(p_, inicioCuenta, cuenta);
}

// The heading and the rows of a part keep to their line: an amount of
// hundreds of millions, or a name on a sheet narrower than A4, that runs
// past the start of the next item is fitted to end a blank before it,
// instead of taking the rest of its row a line lower, step after step.
// What fits prints as it is.
void ListadoImpreso::ImportesDosPartes()
{
    const bool celdas = std::exchange(p_.CeldasEnLinea, true);
    const auto importes = [&] { ImprimeCabeceraImportesApuntes(p_, m_.NombreImpuesto); };
    importes();
    for (int j : periodo_) {
        p_.Cuenta();
        FilaImportes(m_.Apuntes[j], j);
        CompruebaSaltoListado(p_, SaltoListado::Listado, importes);
        p_.CurrentY += 1;
    }
    p_.CeldasEnLinea = celdas;
}

void ListadoImpreso::NombresDosPartes(bool segunda)
{
    if (segunda) {
        PiePaginaListado(p_, SaltoListado::Listado);
        p_.NewPage();
        p_.CurrentY = kInicioPagina;
        const bool celdas = std::exchange(p_.CeldasEnLinea, true);
        const auto nombres = [&] { ImprimeCabeceraApuntes(p_); };
        nombres();
        for (int j : periodo_) {
            p_.Cuenta();
            FilaNombres(m_.Apuntes[j], j);
            CompruebaSaltoListado(p_, SaltoListado::Listado, nombres);
            p_.CurrentY += 1;
        }
        p_.CeldasEnLinea = celdas;
    }
    PiePaginaListado(p_, SaltoListado::Listado);
    p_.NewPage();
    p_.CurrentY = kInicioPagina;
    const SaltoListado salto = SaltoListado::ListadoFuente10;
    bool ultima = Leyenda(CampoListado::Subcategoria, salto);
    if (segunda) {
        Leyenda(CampoListado::Finca, salto);
        Leyenda(CampoListado::Cultivo, salto);
        ultima = Leyenda(CampoListado::Destinatario, salto);
    }
    if (ultima)
        PiePaginaListado(p_, salto);
}

// ------------------------------------------------------------ legends

// The legend follows the cuts the cells made, in both parts, and not the
// length of the names: a recipient cut short of its 22 characters to leave
// the account whole has its line, and a long name outside the period none.
// Each line spells out what its cells show.
bool ListadoImpreso::Leyenda(CampoListado campo, SaltoListado salto)
{
    const LeyendaCortes& cortes = cortes_[size_t(campo)];
    if (cortes.Vacia())
        return false;
    ImprimeTituloLeyenda(p_, TituloLeyendaCampo(campo));
    ImprimeLineasLeyenda(p_, cortes, salto);
    return true;
}

} // namespace

bool ImprimeListadoApuntes(QWidget* padre, Modelo& m, const CopiaApuntes& copia, const QString& cuenta)
{
    return PideImpresion(padre, m) && ImprimeListadoPedido(padre, m, copia, cuenta);
}

bool ImprimeListadoPedido(QWidget* padre, Modelo& m, const CopiaApuntes& copia, const QString& cuenta)
{
    Impresora p;
    const bool horizontal = p.Ajustes().Orientacion == QPageLayout::Landscape;
    const QStringList campos = m.CampoElegidoImpresion;
    // Fewer fields are laid out for a turned A4 sheet when the sheet is
    // turned, six always for an upright one.
    EscalaListado(p, horizontal && campos.size() != 6 ? kAnchoAreaHorizontal : kAnchoAreaVertical);
    ListadoImpreso listado(m, p, copia);
    const int filas = listado.FilasPeriodo();
    // Six fields print in two parts, always in the portrait positions (the
    // dialog allows no other orientation for them); the second part is
    // asked for once the first is laid out.
    if (campos.size() == 6) {
        if (!PreparaPaginasListado(padre, p, filas, [&] {
                listado.Titulo(horizontal, cuenta);
                listado.ImportesDosPartes();
            }))
            return false;
        const bool segunda = Dialogo::Confirma(
            padre, QStringLiteral("Confirmar imprimir la segunda parte de datos, donde podrá imprimir nº orden, fecha, "
                                  "subcategoría, finca, cultivo, destinatario y cuenta "));
        if (!PreparaPaginasListado(padre, p, segunda ? filas : 0, [&] { listado.NombresDosPartes(segunda); }))
            return false;
    } else if (!PreparaPaginasListado(padre, p, filas, [&] {
                   listado.Titulo(horizontal, cuenta);
                   listado.UnaParte(horizontal, campos);
               })) {
        return false;
    }
    return TerminaDocumento(padre, m, p, false);
}
