#include "base/textos.h"
#include "book/form_ges_gastos_ingresos.h"
#include "filters/form_ges_filtro.h"
#include "filters/libro_filtros.h"
#include "platform/escritorio.h"
#include "platform/hoja_calculo.h"
#include "platform/rejilla.h"
#include "support/hoja_leida.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <limits>
#include <vector>

namespace prueba_form_ges_filtro_test {

using namespace libro_filtros;

namespace {

struct Filtro : Libro {
    std::unique_ptr<FormGesFiltro> w;

    using Libro::Libro;
    FormGesFiltro& Abre() { return AbreFiltro(m, w); }
    QStringList Columna(int c) const
    {
        QStringList l;
        for (int f = 1; f <= w->Listado().mapa.Num(); ++f)
            l << w->Grid()->Texto(f, c);
        return l;
    }
    QStringList Numeros() const { return Columna(0); }
    QString Etiqueta(const char* nombre) const { return Hijo<QLabel>(*w, nombre)->text(); }
    QColor ColorEtiqueta(const char* nombre) const
    {
        return Hijo<QLabel>(*w, nombre)->palette().color(QPalette::WindowText);
    }
    QStringList Totales() const
    {
        return {Etiqueta("LabelIngresos"), Etiqueta("LabelGastos"), Etiqueta("LabelSaldoInicial"),
                Etiqueta("LabelSaldo")};
    }
};

const QColor kRojo(255, 0, 0);
const QColor kVerde(0, 192, 0);
const QColor kNegro(Qt::black);

} // namespace

// The first showing lists the current campaign: amounts signed and
// coloured by kind, the running balance red below 0 and black otherwise,
// the totals with no opening balance, "Saldo:" green above 0.
TEST(FormGesFiltro, ElListadoDeLaCampañaActual)
{
    Filtro f({Gasto(100), Ingreso(250), Ingreso(999, 2)});
    f.Cuenta("Reserva", 500);
    auto& w = f.Abre();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Filtrado Gastos e ingresos"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCampaña")->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(f.Numeros(), (QStringList{" 1", " 2"}));
    EXPECT_EQ(f.Columna(7), (QStringList{"-100,00", "250,00"}));
    EXPECT_EQ(f.Columna(8), (QStringList{"-100,00", "150,00"}));
    EXPECT_EQ(w.Grid()->ColorTextoDeCelda(1, 7), kRojo);
    EXPECT_EQ(w.Grid()->ColorTextoDeCelda(2, 7), kVerde);
    EXPECT_EQ(w.Grid()->ColorTextoDeCelda(1, 8), kRojo);
    EXPECT_EQ(w.Grid()->ColorTextoDeCelda(2, 8), kNegro);
    EXPECT_EQ(f.Totales(), (QStringList{"250,00", "-100,00", "", "150,00"}));
    EXPECT_EQ(f.ColorEtiqueta("LabelSaldo"), kVerde);
    EXPECT_EQ(f.m.TotalIngresos, 250);
    EXPECT_EQ(f.m.TotalGastos, 100);
    EXPECT_EQ(Fila(w.Grid(), 0),
              (QStringList{"    Nº", "     Fecha", "                 Subategoría", "  Cantidad", "    Precio",
                           "   Importe", "       Iva", "     Total", "     Saldo", "                 Cultivo",
                           "                  Destinatario", "           Categoría", "         Finca asociada",
                           "                            Anotaciones"}));
}

// With no current campaign the first listing shows the entries saved under
// none; an account, mode or dimension pick then lists every campaign, as
// "Todas" does, and the campaign list says so.
TEST(FormGesFiltro, SinCampañaActualUnaEleccionListaTodas)
{
    const struct {
        const char* lista;   // a list picked from, or an option clicked
        const char* texto;
    } elecciones[] = {{"ComboCuentas", "Caja"}, {"OptionTodos", nullptr}, {"ComboFincaGI", "Finca Norte"}};
    for (const auto& eleccion : elecciones) {
        SCOPED_TRACE(eleccion.lista);
        Filtro f({Gasto(5, 0), Gasto(10), Ingreso(20, 2)});
        f.m.CampañaActual = 0;
        auto& w = f.Abre();
        EXPECT_EQ(Hijo<QComboBox>(w, "ComboCampaña")->currentIndex(), -1);
        EXPECT_EQ(f.Numeros(), (QStringList{" 1"}));
        if (eleccion.texto)
            Elige(w, eleccion.lista, QString::fromUtf8(eleccion.texto));
        else
            Pulsa(w, eleccion.lista);
        EXPECT_EQ(f.Numeros(), (QStringList{" 1", " 2", " 3"}));
        EXPECT_EQ(Hijo<QComboBox>(w, "ComboCampaña")->currentText(), QStringLiteral("Todas"));
        EXPECT_FALSE(w.Seleccion().campaña.has_value());
    }
}

// "Todas" lists every campaign with the opening balance of every account,
// hidden ones included, since their entries are listed and counted too.
TEST(FormGesFiltro, ElSaldoInicialDeTodasLasCuentasCuentaLasOcultas)
{
    Filtro f({Gasto(100), Ingreso(250, 2)});
    f.m.Cuentas[1].SaldoInicialCuenta = 1000;
    f.Cuenta("Vieja", 40, true);
    Apunte oculta = Gasto(10);
    oculta.CuentaOrigenApunte = QStringLiteral("Vieja");
    f.Añade(oculta);
    auto& w = f.Abre();
    Elige(w, "ComboCampaña", QStringLiteral("Todas"));
    EXPECT_EQ(f.Numeros(), (QStringList{" 1", " 2", " 3"}));
    EXPECT_EQ(f.Totales(), (QStringList{"250,00", "-110,00", "1.040,00", "1.180,00"}));
    // Listed again, the sum is the same.
    Pulsa(w, "OptionTodos");
    Elige(w, "ComboCampaña", QStringLiteral("Todas"));
    EXPECT_EQ(f.Etiqueta("LabelSaldoInicial"), QStringLiteral("1.040,00"));
    // One account: its own opening balance; one campaign: none.
    Elige(w, "ComboCuentas", QStringLiteral("Caja"));
    EXPECT_EQ(f.Totales(), (QStringList{"250,00", "-100,00", "1.000,00", "1.150,00"}));
    Elige(w, "ComboCampaña", QStringLiteral("2026"));
    Elige(w, "ComboCuentas", QStringLiteral("Banco"));
    EXPECT_EQ(f.Totales(), (QStringList{"0,00", "0,00", "", "0,00"}));
    EXPECT_EQ(f.ColorEtiqueta("LabelSaldo"), kNegro);
}

// The k-th account after "Todas las cuentas" is the k-th one not hidden.
TEST(FormGesFiltro, LaCuentaKEsLaKNoOculta)
{
    Filtro f({Gasto(10), Pierna(1, 30), Pierna(2, 30)});
    f.m.Cuentas[1].OcultaCuenta = -1;   // "Caja" hidden, before "Banco"
    f.Cuenta("Reserva");
    auto& w = f.Abre();
    EXPECT_EQ(Entradas(Hijo<QComboBox>(w, "ComboCuentas")),
              (QStringList{"Todas las cuentas", "Banco", "Reserva"}));
    Elige(w, "ComboCuentas", QStringLiteral("Banco"));
    EXPECT_EQ(w.Seleccion().cuenta, 2);
    EXPECT_EQ(f.Numeros(), (QStringList{" 3"}));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCuentas")->toolTip(), QStringLiteral("Banco"));
    Elige(w, "ComboCuentas", QStringLiteral("Reserva"));
    EXPECT_EQ(w.Seleccion().cuenta, 3);
    EXPECT_TRUE(f.Numeros().isEmpty());
}

// A transfer: both legs in "Todas las cuentas", cancelling in the balance
// and raising both totals; each leg in its own account's listing, with its
// amount and balance only (the origin leg keeps a quantity of 1 from an
// older file).
TEST(FormGesFiltro, UnaTransferencia)
{
    Filtro f({Gasto(100), Pierna(1, 30), Pierna(2, 30)});
    auto& w = f.Abre();
    for (int columna : {3, 4, 5, 6})
        EXPECT_EQ(f.Columna(columna).mid(1), (QStringList{"", ""})) << columna;
    EXPECT_EQ(f.Columna(3).first(), QStringLiteral("1,00"));
    EXPECT_EQ(f.Columna(7), (QStringList{"-100,00", "-30,00", "30,00"}));
    EXPECT_EQ(f.Columna(8), (QStringList{"-100,00", "-130,00", "-100,00"}));
    EXPECT_EQ(w.Grid()->ColorTextoDeCelda(2, 7), kRojo);
    EXPECT_EQ(w.Grid()->ColorTextoDeCelda(3, 7), kVerde);
    EXPECT_EQ(f.Totales(), (QStringList{"30,00", "-130,00", "", "-100,00"}));
    Elige(w, "ComboCuentas", QStringLiteral("Caja"));
    EXPECT_EQ(f.Numeros(), (QStringList{" 1", " 2"}));
    Elige(w, "ComboCuentas", QStringLiteral("Banco"));
    EXPECT_EQ(f.Numeros(), (QStringList{" 3"}));
    EXPECT_EQ(f.Columna(7), (QStringList{"30,00"}));
    // The pending and general listings never show a leg.
    Pulsa(w, "OptionPendiente");
    EXPECT_TRUE(f.Numeros().isEmpty());
}

// Pending entries: listed and counted, the balance never moved by them.
TEST(FormGesFiltro, LosPendientes)
{
    Filtro f({Gasto(100), Movimiento(true, 40, 1, true), Movimiento(false, 90, 1, true)});
    auto& w = f.Abre();
    EXPECT_EQ(f.Columna(8), (QStringList{"-100,00", "-100,00", "-100,00"}));
    Pulsa(w, "OptionPendiente");
    EXPECT_EQ(f.Numeros(), (QStringList{" 2", " 3"}));
    EXPECT_EQ(f.Columna(8), (QStringList{"0,00", "0,00"}));
    EXPECT_EQ(f.Totales(), (QStringList{"90,00", "-40,00", "", "50,00"}));
    EXPECT_EQ(w.Grid()->ColorDeFila(1), QColor(255, 255, 192));
    // A dimension pick keeps the mode and counts the rows without it.
    Elige(w, "ComboFincaGI", QStringLiteral("Finca Norte"));
    EXPECT_EQ(f.Numeros(), (QStringList{" 2", " 3"}));
    EXPECT_EQ(w.Listado().necesarias, 3);
    EXPECT_GE(w.Grid()->Filas(), 4);
}

// Which entries a dimension lists: the exact name in its own column, a
// quantity above 0, the mode's condition; as a table of cases.
TEST(FormGesFiltro, LaDimensionEsExacta)
{
    struct Caso {
        const char* lista;
        const char* eleccion;
        const char* opcion;
        QStringList numeros;
    };
    Apunte sector = Gasto(1);
    sector.FincaApunte = QStringLiteral("S1");   // a sector of "Finca Norte"
    Apunte renombrada = Gasto(2);
    renombrada.CategoriaApunte = QStringLiteral("Abono");   // the old name
    Apunte sinCantidad = Gasto(3);
    sinCantidad.CantidadApunte = 0;
    Apunte negativa = Gasto(4);
    negativa.CantidadApunte = -1;
    Apunte general = Gasto(5);
    general.GeneralApunte = -1;
    general.FincaApunte = QStringLiteral("Explotación");
    general.CultivoApunte = QStringLiteral("Explotación");
    Apunte otroDestinatario = Ingreso(6);
    otroDestinatario.DestinatarioApunte = QStringLiteral("agro sl");
    // Places whose names begin with another place's name, booked with
    // nothing else the other picks look for.
    const auto enLugar = [](const char* lugar, float total) {
        Apunte a = Gasto(total);
        a.FincaApunte = QString::fromUtf8(lugar);
        a.CultivoApunte = QStringLiteral("Almendro");
        a.CategoriaApunte.clear();
        a.DestinatarioApunte.clear();
        return a;
    };
    const Caso casos[] = {
        {"ComboFincaGI", "Finca Norte", "OptionTodos", {" 2", " 6"}},
        {"ComboParcelas", "S1", "OptionTodos", {" 1"}},
        {"ComboFincaGI", "Finca Norte 2", "OptionTodos", {" 7"}},
        {"ComboParcelas", "S10", "OptionTodos", {" 8"}},
        {"ComboCategoriaGI", "Abonos", "OptionTodos", {" 1", " 5", " 6"}},
        {"ComboCultivoGI", "Olivo", "OptionTodos", {" 1", " 2", " 6"}},
        {"ComboDestinatarioGI", "Agro SL", "OptionGenerales", {" 5"}},
        {"ComboSubcategoriaGI", "Venta", "OptionTodos", {" 6"}},
        {"ComboSubcategoriaGI", "Nitrato", "OptionGenerales", {" 5"}},
    };
    Filtro f({sector, renombrada, sinCantidad, negativa, general, otroDestinatario, enLugar("Finca Norte 2", 7),
              enLugar("S10", 8)});
    f.m.Fincas.Crece();
    f.m.Fincas.Ultima().NombreFinca = QStringLiteral("Finca Norte 2");
    f.m.Parcelas.Crece();
    f.m.Parcelas.Ultima().NombreParcela = QStringLiteral("S10");
    auto& w = f.Abre();
    for (const Caso& c : casos) {
        Pulsa(w, c.opcion);
        Elige(w, c.lista, QString::fromUtf8(c.eleccion));
        EXPECT_EQ(f.Numeros(), c.numeros) << c.lista << " " << c.eleccion;
        EXPECT_EQ(f.Etiqueta("LabelSaldoInicial"), QString()) << c.lista;
    }
}

// A pick clears what it must: a dimension the other dimensions and the
// account, an account or a mode every dimension, a campaign also the
// account and the mode; the lists show their prompts again.
TEST(FormGesFiltro, CadaEleccionDejaUnaSolaDimension)
{
    Filtro f({Gasto(100), Ingreso(50, 2)});
    auto& w = f.Abre();
    Pulsa(w, "OptionPendiente");
    Elige(w, "ComboCuentas", QStringLiteral("Caja"));
    Elige(w, "ComboCultivoGI", QStringLiteral("Olivo"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCuentas")->currentText(), QStringLiteral("Todas las cuentas"));
    EXPECT_EQ(w.Seleccion().cuenta, 0);
    Elige(w, "ComboFincaGI", QStringLiteral("Finca Norte"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCultivoGI")->currentText(), QStringLiteral("SELECCIONA CULTIVO"));
    EXPECT_EQ(w.Seleccion().dimension, DimensionFiltro::Finca);
    Elige(w, "ComboCampaña", QStringLiteral("Todas"));
    EXPECT_EQ(w.Seleccion().dimension, DimensionFiltro::Ninguna);
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboFincaGI")->currentText(), QStringLiteral("SELECCIONA FINCA"));
    EXPECT_TRUE(Hijo<QRadioButton>(w, "OptionTodos")->isChecked());
    EXPECT_EQ(f.Numeros(), (QStringList{" 1", " 2"}));
    // Typing in a list puts its pick back.
    Elige(w, "ComboSubcategoriaGI", QStringLiteral("Venta"));
    Teclea(Hijo<QComboBox>(w, "ComboSubcategoriaGI"), QStringLiteral("x"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboSubcategoriaGI")->currentText(), QStringLiteral("Venta"));
    EXPECT_EQ(f.Numeros(), (QStringList{" 2"}));
}

// Coming back to the window keeps what the controls show: unchanged book,
// nothing listed; a changed book, the same selection listed again.
TEST(FormGesFiltro, LaActivacionRepiteLaSeleccionVisible)
{
    Filtro f({Gasto(100), Ingreso(50, 2)});
    auto& w = f.Abre();
    Elige(w, "ComboCampaña", QStringLiteral("Todas"));
    Elige(w, "ComboSubcategoriaGI", QStringLiteral("Venta"));
    const int antes = w.Listados();
    w.Activa();
    EXPECT_EQ(w.Listados(), antes);
    EXPECT_EQ(f.Numeros(), (QStringList{" 2"}));
    f.Añade(Ingreso(70, 1));
    w.Activa();
    EXPECT_EQ(w.Listados(), antes + 1);
    EXPECT_EQ(f.Numeros(), (QStringList{" 2", " 3"}));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboSubcategoriaGI")->currentText(), QStringLiteral("Venta"));
}

// A stored total or transfer amount that is no number adds 0 and shows 0
// (a stored total is read for an entry without price × quantity).
TEST(FormGesFiltro, UnTotalQueNoEsNumeroSuma0)
{
    Apunte roto = Gasto(1);
    roto.PrecioApunte = 0;
    roto.TotalApunte = std::numeric_limits<float>::quiet_NaN();
    Apunte pierna = Pierna(1, std::numeric_limits<float>::infinity());
    Filtro f({roto, pierna, Ingreso(20)});
    f.Abre();
    EXPECT_EQ(f.Columna(7), (QStringList{"0,00", "0,00", "20,00"}));
    EXPECT_EQ(f.Totales(), (QStringList{"20,00", "0,00", "", "20,00"}));
}

// Amounts, quantities and balances of a large farm show whole in their
// columns, not cut.
TEST(FormGesFiltro, LasCifrasGrandesSeVenEnteras)
{
    Apunte venta = Ingreso(1);
    venta.CantidadApunte = 3456789.5f;
    venta.PrecioApunte = 2.5f;
    venta.IvaApunte = 10;
    venta.TotalApunte = 9506171.f;
    Apunte gasto = Gasto(4999999.f);
    Filtro f({gasto, gasto, venta});
    auto& w = f.Abre();
    const Rejilla& g = *w.Grid();
    const int margen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    for (int fila = 1; fila <= 3; ++fila)
        for (int c = 3; c <= 8; ++c) {
            const QString texto = g.Texto(fila, c);
            EXPECT_GE(g.columnWidth(c) - 2 * margen, g.fontMetrics().horizontalAdvance(texto)) << fila << " " << c;
        }
    EXPECT_EQ(g.Texto(2, 8), QStringLiteral("-9.999.998,00"));
}

// Past ten million too: a running balance of eight figures and a quantity
// of as many show whole, each column as wide as its largest figure needs.
TEST(FormGesFiltro, LasCifrasDeOchoFigurasSeVenEnteras)
{
    Apunte venta = Ingreso(60000000);
    venta.CantidadApunte = 12000000;
    venta.PrecioApunte = 5;
    Filtro f({venta, Gasto(30000000), Gasto(0.5f)});
    auto& w = f.Abre();
    const Rejilla& g = *w.Grid();
    ASSERT_EQ(f.Columna(8), (QStringList{"60.000.000,00", "30.000.000,00", "29.999.999,50"}));
    const int margen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    for (int fila = 1; fila <= 3; ++fila)
        for (int c = 3; c <= 8; ++c)
            EXPECT_GE(g.columnWidth(c) - 2 * margen, g.fontMetrics().horizontalAdvance(g.Texto(fila, c)))
                << fila << " " << c << " " << g.Texto(fila, c).toStdString();
}

// A large book's entry numbers and dates show whole: the number is what
// the user looks the entry up by in the register.
TEST(FormGesFiltro, ElNumeroYLaFechaSeVenEnteros)
{
    Filtro f;
    std::vector<Apunte> libro(12345, Gasto(1));
    libro.back().FechaApunte = DiaOle(QDate(2026, 12, 31));
    for (const Apunte& a : libro)
        f.Añade(a);
    auto& w = f.Abre();
    const Rejilla& g = *w.Grid();
    const int margen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    ASSERT_EQ(g.Texto(12345, 0), QStringLiteral(" 12345"));
    for (int c : {0, 1})
        EXPECT_GE(g.columnWidth(c) - 2 * margen, g.fontMetrics().horizontalAdvance(g.Texto(12345, c))) << c;
}

// Amounts with cents that cancel leave a residue far below a cent: the
// balance reads 0,00 and is black, in the grid and in "Saldo:".
TEST(FormGesFiltro, UnSaldoQueSeLeeCeroEsNegro)
{
    Filtro f({Gasto(69.12f), Ingreso(12.34f), Ingreso(56.78f)});
    auto& w = f.Abre();
    EXPECT_EQ(f.Columna(8), (QStringList{"-69,12", "-56,78", "0,00"}));
    EXPECT_EQ(w.Grid()->ColorTextoDeCelda(3, 8), kNegro);
    EXPECT_EQ(f.Etiqueta("LabelSaldo"), QStringLiteral("0,00"));
    EXPECT_EQ(f.ColorEtiqueta("LabelSaldo"), kNegro);
}

// Totals ending in half a cent: each label is the sum of its rows' amounts,
// each rounded to the cent once, a half away from zero, and "Saldo:" is
// what the labels show added, the opening balance with them. An invoice line of 10 × 8,75 at
// 21 % stores 105,875: with 937,75 more of expenses and 3.360 of income,
// 3.360,00 - 1.043,63 = 2.316,37 (the unrounded 2.316,375 showed 2.316,38).
TEST(FormGesFiltro, LasEtiquetasDeTotalesCuadran)
{
    const struct {
        const char* caso;
        std::vector<Apunte> libro;
        float saldoInicial;
        QStringList todas;      // every campaign, with the opening balance
        QStringList campaña;    // the current one, without it
    } casos[] = {
        {"mitad de céntimo en los gastos", {Gasto(105.875f), Gasto(937.75f), Ingreso(3360)}, 1000,
         {"3.360,00", "-1.043,63", "1.000,00", "3.316,37"}, {"3.360,00", "-1.043,63", "", "2.316,37"}},
        {"mitad de céntimo en el saldo inicial", {Ingreso(0.125f)}, 0.125f, {"0,13", "0,00", "0,13", "0,26"},
         {"0,13", "0,00", "", "0,13"}},
        {"mitad de céntimo en ambos totales", {Ingreso(0.125f), Gasto(0.375f)}, 0, {"0,13", "-0,38", "0,00", "-0,25"},
         {"0,13", "-0,38", "", "-0,25"}},
        // Rows of 45,38 and 0,13, each twice: the labels add the rows'
        // cents (90,76 and 0,26), not the totals' sums rounded once (90,75
        // and 0,25).
        {"mitades de céntimo que suman un céntimo",
         {Gasto(45.375f), Ingreso(0.125f), Gasto(45.375f), Ingreso(0.125f)}, 0, {"0,26", "-90,76", "0,00", "-90,50"},
         {"0,26", "-90,76", "", "-90,50"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Filtro f;
        for (const Apunte& a : c.libro)
            f.Añade(a);
        f.m.Cuentas[2].SaldoInicialCuenta = c.saldoInicial;
        auto& w = f.Abre();
        EXPECT_EQ(f.Totales(), c.campaña);
        Elige(w, "ComboCampaña", QStringLiteral("Todas"));
        EXPECT_EQ(f.Totales(), c.todas);
    }
}

// A tax other than "Iva" or "Igic" leaves its column untitled, filled.
TEST(FormGesFiltro, ElTituloDelImpuesto)
{
    const std::pair<const char*, const char*> casos[] = {
        {"IVA", "       Iva"}, {"igic", "      Igic"}, {"Tasa", ""}};
    for (const auto& [nombre, titulo] : casos) {
        Filtro f({Gasto(100)});
        f.m.Apuntes[1].IvaApunte = 21;
        f.m.Apuntes[1].TotalApunte = 121;
        f.m.NombreImpuesto = QString::fromUtf8(nombre);
        auto& w = f.Abre();
        EXPECT_EQ(w.Grid()->Texto(0, 6), QString::fromUtf8(titulo)) << nombre;
        EXPECT_EQ(w.Grid()->Texto(1, 6), QStringLiteral("21,00")) << nombre;
    }
}

// The export read back: the grid's rows, the body ranges down to the
// listing's last row, the widths of the 14 columns.
TEST(FormGesFiltro, LaExportacionAlineaLasFilasListadas)
{
    Filtro f({Gasto(100), Ingreso(250), Gasto(5)});
    auto& w = f.Abre();
    ASSERT_EQ(w.FilaFinalFiltro(), 4);
    const QStringList abiertos = DocumentosAbiertos([&] { Pulsa(w, "Exportar"); });
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_TRUE(abiertos[0].startsWith(f.m.RutaPrograma + QStringLiteral("Exportaciones/Filtrado gastos e ingresos ")));
    const HojaLeida h = LeeHojaLeida(abiertos[0]);
    EXPECT_EQ(h.textos.value(QStringLiteral("A2")), QStringLiteral(" 1"));
    EXPECT_EQ(h.textos.value(QStringLiteral("H3")), QStringLiteral("250,00"));
    EXPECT_EQ(h.textos.value(QStringLiteral("C1")), QStringLiteral("                 Subategoría"));
    for (const char* celda : {"A2", "A4", "B4", "D2", "I4"})
        EXPECT_FALSE(h.alineaciones.value(QString::fromUtf8(celda)).isEmpty()) << celda;
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("A2")), QStringLiteral("center"));
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("I4")), QStringLiteral("right"));
    EXPECT_TRUE(h.alineaciones.value(QStringLiteral("A5")).isEmpty());
    EXPECT_TRUE(h.alineaciones.value(QStringLiteral("N1")).isEmpty());
    EXPECT_EQ(h.anchos.size(), 14);
}

// The register's "Filtrar" opens the window modally, on the current
// campaign's listing.
TEST(FormGesFiltro, SeAbreDesdeElRegistro)
{
    Filtro f({Gasto(100), Ingreso(50, 2)});
    FormGesGastosIngresos registro(f.m, nullptr);
    registro.setAttribute(Qt::WA_DeleteOnClose, false);
    registro.Carga();
    registro.show();
    registro.Activa();
    bool visto = false;
    EnModal<FormGesFiltro>([&](FormGesFiltro& w) {
        visto = true;
        EXPECT_EQ(w.Listado().mapa.Num(), 1);
        Pulsa(w, "SalirGI");
    });
    Pulsa(registro, "Filtrar");
    EXPECT_TRUE(visto);
}

// Enter walks the lists: farm → plot → crop → recipient → category →
// subcategory → "Salir", and from the account list to "Salir".
TEST(FormGesFiltro, IntroRecorreLasListas)
{
    Filtro f({Gasto(100)});
    auto& w = f.Abre();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QStringList orden = {"ComboFincaGI",     "ComboParcelas",       "ComboCultivoGI", "ComboDestinatarioGI",
                               "ComboCategoriaGI", "ComboSubcategoriaGI", "SalirGI"};
    for (int k = 0; k + 1 < orden.size(); ++k) {
        Hijo<QWidget>(w, orden[k])->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>(w, orden[k + 1])) << orden[k].toStdString();
    }
    Hijo<QWidget>(w, "ComboCuentas")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Hijo<QWidget>(w, "SalirGI"));
    EXPECT_TRUE(w.isVisible());
}

} // namespace prueba_form_ges_filtro_test
