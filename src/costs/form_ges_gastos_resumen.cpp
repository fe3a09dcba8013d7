#include "costs/form_ges_gastos_resumen.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/ancho_cifras.h"
#include "platform/hoja_calculo.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>


namespace {

const char* const kCabecerasResumen[] = {"    Nº", "     Fecha", "                     Subategoría",
                                         "                 Categoría", "             Finca asociada"};
const int kAnchosResumen[] = {700, 1200, 4000, 3000, 3000, 1030};
// The total line, a blank row, then the lines.
constexpr int kPrimeraLineaResumen = 3;
constexpr int kColumnaImporteResumen = 5;

} // namespace

int AnchoFechaCostes(const Rejilla& grid)
{
    const QString muestra = TextoFechaLocalOVacia(DiaOle(QDate(2026, 12, 28)));
    return qMax(1200, (grid.fontMetrics().horizontalAdvance(muestra) + 16) * 15);
}

FormGesGastosResumen::FormGesGastosResumen(Modelo& m, const HojaCostes& hoja, const SeleccionCostes& s,
                                           QWidget* padre)
    : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormGesGastosResumen"));
    setWindowTitle(QStringLiteral("Listado de gastos e ingresos"));
    gastos_.gastos = true;
    gastos_.cultivo = s.cultivo;
    gastos_.lineas = ListadoGastos(m, hoja, s.porcentaje, &gastos_.total);
    int n = 0;
    for (const ListaCostes& l : hoja.listas)
        n += l.NumFilas();
    gastos_.conTotal = n > 0;
    ingresos_.gastos = false;
    ingresos_.cultivo = s.cultivo;
    ingresos_.lineas = ListadoIngresos(m, s, &ingresos_.total);
    ingresos_.conTotal = CuentaIngresos(m, s.cultivo) > 0;

    auto* salir = Boton(this, "SalirUsuario", QStringLiteral("Salir"));
    connect(salir, &QPushButton::clicked, this, &QDialog::accept);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(CreaBloque(gastos_, gridGastos_, saldo_, "GridGenerales", "LabelSaldo", "ExportarGastos",
                               "ImprimirGastos"),
                    1);
    todo->addWidget(CreaBloque(ingresos_, gridIngresos_, labelIngresos_, "GridIngresos", "LabelIngresos",
                               "ExportarIngresos", "ImprimirIngresos"),
                    1);
    todo->addLayout(FilaPartida({}, {salir}));
    resize(980, 640);
    CentraEnPantalla(this);
    for (Rejilla* g : {gridGastos_, gridIngresos_}) {
        const Qt::Alignment a[6] = {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft,
                                    Qt::AlignLeft,    Qt::AlignLeft,    Qt::AlignRight};
        for (int c = 0; c < 6; ++c)
            g->AlineaColumna(c, a[c] | Qt::AlignVCenter);
    }
    Cabecera(gridGastos_, true);
    Rellena(gridGastos_, gastos_);
    Cabecera(gridIngresos_, false);
    Rellena(gridIngresos_, ingresos_);
}

QWidget* FormGesGastosResumen::CreaBloque(ListadoCultivo& l, Rejilla*& grid, QLabel*& total, const char* nombreGrid,
                                          const char* nombreTotal, const char* exportar, const char* imprimir)
{
    auto* bloque = new QWidget(this);
    grid = new Rejilla(bloque);
    grid->setObjectName(QString::fromUtf8(nombreGrid));
    grid->EstableceColumnas(6);
    total = Etiqueta(bloque, nombreTotal);
    total->setMinimumWidth(110);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* botonExportar = BotonIcono(bloque, exportar, QStringLiteral("Ex"),
                                     QStringLiteral("Exportar a hoja de cálculo"));
    auto* botonImprimir = BotonIcono(bloque, imprimir, QStringLiteral("Im"), QStringLiteral("Imprimir"));
    Rejilla* g = grid;
    connect(botonExportar, &QPushButton::clicked, this, [this, g, &l] { Exporta(g, l); });
    connect(botonImprimir, &QPushButton::clicked, this, [this, &l] { ImprimeListadoCultivo(this, m_, l); });
    auto* pie = new QHBoxLayout;
    pie->addWidget(botonExportar);
    pie->addWidget(botonImprimir);
    pie->addStretch();
    pie->addWidget(new QLabel(l.gastos ? QStringLiteral("Total gastos:") : QStringLiteral("Total ingresos:"), bloque));
    pie->addWidget(total);
    auto* capa = new QVBoxLayout(bloque);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(grid, 1);
    capa->addLayout(pie);
    return bloque;
}

void FormGesGastosResumen::Cabecera(Rejilla* grid, bool gastos)
{
    grid->LimpiaTextos();
    for (int c = 0; c < 5; ++c)
        grid->EstableceTexto(0, c, QString::fromUtf8(kCabecerasResumen[c]));
    grid->EstableceTexto(0, 5, gastos ? QStringLiteral("    Gastos") : QStringLiteral("   Ingreso"));
    for (int c = 0; c < 6; ++c)
        grid->AnchoColumna(c, kAnchosResumen[c]);
    grid->AnchoColumna(1, AnchoFechaCostes(*grid));
    // The total line's caption whole, in bold.
    QFont negrita = grid->font();
    negrita.setBold(true);
    const int total = QFontMetrics(negrita).horizontalAdvance(QStringLiteral("           TOTAL INGRESOS PARA EL CULTIVO:"));
    grid->AnchoColumna(2, qMax(kAnchosResumen[2], (total + 16) * 15));
}

// Row 1 the total line in bold, row 2 blank, the lines from row 3.
void FormGesGastosResumen::Rellena(Rejilla* grid, const ListadoCultivo& l)
{
    const std::vector<LineaListado>* lineas = &l.lineas;
    const int n = int(lineas->size());
    grid->setUpdatesEnabled(false);
    grid->EstableceTextos(n + kPrimeraLineaResumen - 1, [lineas](int fila, int columna) {
        const int k = fila - kPrimeraLineaResumen;
        return k >= 0 && k < int(lineas->size()) ? TextoColumnaLinea((*lineas)[size_t(k)], columna) : QString();
    });
    if (l.conTotal) {
        grid->NegritaFila(1, true);
        grid->EstableceTexto(1, 2, l.gastos ? QStringLiteral("           TOTAL GASTOS PARA EL CULTIVO:")
                                            : QStringLiteral("         TOTAL INGRESOS PARA EL CULTIVO:"));
        grid->EstableceTexto(1, 3, l.cultivo);
    }
    // An amount is never cut: its column takes the width its widest figure
    // needs, found from the lines' figures without writing each.
    ExtremosImporte importes;
    for (const LineaListado& linea : l.lineas)
        importes.Anota(linea.importe);
    grid->AnchoColumna(kColumnaImporteResumen,
                       AnchoTextosVisible(*grid, kAnchosResumen[kColumnaImporteResumen], importes.Textos()));
    grid->setUpdatesEnabled(true);
    grid->DesplazaArriba();
    (l.gastos ? saldo_ : labelIngresos_)->setText(TextoImporte(l.total));
}

// The sheet gets its own headings for the export; the grid's come back.
void FormGesGastosResumen::Exporta(Rejilla* grid, const ListadoCultivo& l)
{
    const QString fin = QString::number(int(l.lineas.size()) + kPrimeraLineaResumen);
    HojaCalculo hoja;
    hoja.Anchos = {10, 15, 40, 30, 30, 15};
    using A = HojaCalculo::Alineacion;
    hoja.Alineaciones = {{QStringLiteral("A1:F1"), A::Centro},        {QStringLiteral("A2:A") + fin, A::Centro},
                         {QStringLiteral("B2:B") + fin, A::Centro},   {QStringLiteral("C2:C") + fin, A::General},
                         {QStringLiteral("D2:D") + fin, A::General},  {QStringLiteral("E2:E") + fin, A::General},
                         {QStringLiteral("F2:F") + fin, A::Derecha}};
    const QStringList propias = {QStringLiteral("    Nº"), QStringLiteral("  Fecha"), QStringLiteral("  Subategoría"),
                                 QStringLiteral("  Categoría"), QStringLiteral("  Finca asociada")};
    QStringList antes;
    for (int c = 0; c < 6; ++c)
        antes << grid->Texto(0, c);
    for (int c = 0; c < 5; ++c)
        grid->EstableceTexto(0, c, propias[c]);
    if (l.gastos)
        grid->EstableceTexto(0, 5, QStringLiteral("          Gastos"));
    hoja.DeRejilla = grid->Textos();
    for (int c = 0; c < 6; ++c)
        grid->EstableceTexto(0, c, antes[c]);
    ExportaHojaCalculo(this, hoja, m_.RutaPrograma + QStringLiteral("Exportaciones"),
                       l.gastos ? QStringLiteral("Gastos por cultivo") : QStringLiteral("Ingresos por cultivo"));
}
