#pragma once
// The campaign summary: the current campaign's income and expenses shared
// among the members of one master table (farms, plots, crops, recipients,
// categories or subcategories), each member's share of the campaign's
// totals, and the grid's texts. Amounts are the entries' totals as the book
// shows them, in cents (core/importes.h), and every sum is the sum of
// those. The window, its printout and its export read the same sums.

#include "core/importes.h"
#include "platform/rejilla.h"

#include <QColor>
#include <QString>

#include <vector>

struct HojaCalculo;
struct Modelo;

// The grouping shown: 1 farms, 2 plots, 3 crops, 4 recipients, 5
// categories, 6 subcategories.
enum class TipoResumen { Fincas = 1, Parcelas, Cultivos, Destinatarios, Categorias, Subcategorias };

// One member's row. A member without entries in the campaign leaves its
// row blank; so does a later member with the name of an earlier one, whose
// entries are summed once, on the first.
struct MiembroResumen {
    bool conApuntes = false;
    QString nombre;
    Centimos ingresos = 0;
    Centimos gastos = 0;   // negative
    // The balance the row shows, grid and printout alike.
    Centimos Saldo() const { return ingresos + gastos; }
};

struct ResumenCampaña {
    TipoResumen tipo = TipoResumen::Fincas;
    std::vector<MiembroResumen> miembros;   // member i is miembros[i - 1]
    // The members' sums (the expenses as a positive sum).
    Centimos ingresosGrupo = 0;
    Centimos gastosGrupo = 0;
    // The whole campaign's, whatever member the entries name.
    Centimos totalIngresos = 0;
    Centimos totalGastos = 0;
};

ResumenCampaña ResumeCampaña(const Modelo& m, TipoResumen tipo);

constexpr int kColumnasResumen = 6;
QString TituloColumnaResumen(TipoResumen tipo, int columna);
int AnchoColumnaResumen(int columna);
Qt::Alignment AlineacionColumnaResumen(int columna);
// The grouping's name as the printed header writes it ("Finca asociada").
QString NombreGrupoResumen(TipoResumen tipo);

// A member's share of a total, in percent.
double ParteResumen(Centimos valor, Centimos total);

// The texts of a member's income, share, expenses, share and balance as
// the grid shows them (columns 1 to 5); "--" and "  --" where a value is
// 0, nothing where a share has no total to be taken of.
QString TextoCeldaResumen(const ResumenCampaña& r, int fila, int columna);
Rejilla::ColoresCelda ColoresCeldaResumen(const ResumenCampaña& r, int fila, int columna);

// The labels: the grouping's three values under the grid, the campaign's
// three with the currency sign. Each balance is the difference of its two
// totals as shown.
struct TotalesResumen {
    QString ingresosGrupo, gastosGrupo, saldoGrupo;
    QColor colorSaldoGrupo;
    QString ingresos, gastos, saldo;
    QColor colorSaldo;
};
TotalesResumen TextosTotalesResumen(const ResumenCampaña& r, const QString& moneda);

// The sheet of the summary's export: the grid's cells, the widths and the
// alignments down to `filaFinal`, the members' count + 1.
HojaCalculo HojaDelResumen(const Rejilla& grid, int filaFinal);

QColor RojoResumen();
QColor VerdeResumen();

// The printed summary of grouping `tipo`, through the print dialog; its
// pages break by position whatever the orientation, each with the column
// header. False when nothing was printed.
class QWidget;
bool ImprimeResumenCampaña(QWidget* padre, Modelo& m, TipoResumen tipo);
