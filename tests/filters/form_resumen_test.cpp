#include "book/book.h"
#include "filters/form_resumen.h"
#include "filters/libro_filtros.h"
#include "platform/dialogos.h"
#include "printing/frm_prt_dlg.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "shell/form_ges_general.h"
#include "support/hoja_leida.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

#include <limits>

namespace prueba_form_resumen_test {

using namespace libro_filtros;

namespace {

struct Resumen : Libro {
    std::unique_ptr<FormResumen> w;

    using Libro::Libro;
    FormResumen& Abre()
    {
        if (m.SignoMoneda.isEmpty())
            m.SignoMoneda = QStringLiteral("€");
        w = std::make_unique<FormResumen>(m, nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->Carga();
        w->show();
        return *w;
    }
    QStringList Fila(int f) const
    {
        QStringList l;
        for (int c = 0; c < kColumnasResumen; ++c)
            l << w->Grid()->Texto(f, c);
        return l;
    }
    QString Etiqueta(const char* nombre) const { return Hijo<QLabel>(*w, nombre)->text(); }
    // Categories named as given, in that order.
    void Categorias(std::initializer_list<const char*> nombres)
    {
        m.Categorias.Limpia();
        for (const char* n : nombres) {
            m.Categorias.Crece();
            m.Categorias.Ultima().NombreCategoria = QString::fromUtf8(n);
        }
    }
    void EnCategoria(const char* categoria, bool gasto, float precio, float iva = 0, qint16 campaña = 1)
    {
        Apunte a = Movimiento(gasto, 0, campaña);
        a.PrecioApunte = precio;
        a.IvaApunte = iva;
        a.TotalApunte = TotalDeApunte(precio, 1, iva);   // as the entry editor stores it
        a.CategoriaApunte = QString::fromUtf8(categoria);
        Añade(a);
    }
};

const QString kBlancos = QString(5, QLatin1Char(' '));

} // namespace

// By category: each row the member's income, share, expenses, share and
// balance in the "###,###.00" pattern; "--" where a value is 0; a member
// without entries keeps its blank row; other campaigns count nowhere;
// every amount is the entry's total as the book shows it.
TEST(FormResumen, LasFilasDeUnaAgrupacion)
{
    Resumen r;
    r.Categorias({"Abonos", "Vacía", "Ventas", "Mitad", "Iguales"});
    r.EnCategoria("Abonos", true, 10, 21);        // 12,10
    r.EnCategoria("Ventas", false, 1234.5f);
    r.EnCategoria("Mitad", false, 0.5f);
    r.EnCategoria("Iguales", true, 20);
    r.EnCategoria("Iguales", false, 20);
    r.EnCategoria("Ventas", false, 500, 0, 2);    // another campaign
    auto& w = r.Abre();
    Pulsa(w, "OptionCategorias");
    EXPECT_EQ(w.Grid()->Filas(), 6);
    EXPECT_EQ(w.Grid()->Texto(0, 0), QStringLiteral("        Categoría asociada"));
    EXPECT_EQ(r.Fila(1), (QStringList{" Abonos", "--", "  --", "-12,10", "-37,69", "-12,10"}));
    EXPECT_EQ(r.Fila(2), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(r.Fila(3), (QStringList{" Ventas", "1.234,50", "98,37", "--", "  --", "1.234,50"}));
    EXPECT_EQ(r.Fila(4), (QStringList{" Mitad", "0,50", "0,04", "--", "  --", "0,50"}));
    EXPECT_EQ(r.Fila(5), (QStringList{" Iguales", "20,00", "1,59", "-20,00", "-62,31", "0,00"}));
    EXPECT_EQ(w.Grid()->ColorTextoDeCelda(1, 5), RojoResumen());
    EXPECT_EQ(w.Grid()->ColorTextoDeCelda(3, 5), VerdeResumen());
    EXPECT_EQ(w.Grid()->ColorTextoDeCelda(1, 2), VerdeResumen());
    EXPECT_EQ(r.Etiqueta("LabelIn"), QStringLiteral("1.255,00"));
    EXPECT_EQ(r.Etiqueta("LabelGa"), QStringLiteral("-32,10"));
    EXPECT_EQ(r.Etiqueta("LabelSa"), QStringLiteral("1.222,90"));
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("1.255,00 €"));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QStringLiteral("-32,10 €"));
    EXPECT_EQ(r.Etiqueta("LabelSaldo"), QStringLiteral("1.222,90 €"));
    EXPECT_EQ(r.m.TotalIngresos, 1255);
}

// A farm's figures in the hundreds of thousands or millions show whole in
// their columns and in the grouping's totals under them, not cut.
TEST(FormResumen, LasCifrasGrandesSeVenEnteras)
{
    Resumen r;
    r.Categorias({"Aceituna", "Gasóleo"});
    r.EnCategoria("Aceituna", false, 9876543.21f);
    r.EnCategoria("Gasóleo", true, 8765432.1f);
    auto& w = r.Abre();
    Pulsa(w, "OptionCategorias");
    const Rejilla& g = *w.Grid();
    const int margen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    for (int f = 1; f <= 2; ++f)
        for (int c : {1, 3, 5}) {
            const QString texto = g.Texto(f, c);
            EXPECT_GE(g.columnWidth(c) - 2 * margen, g.fontMetrics().horizontalAdvance(texto)) << f << " " << c;
        }
    for (const char* nombre : {"LabelIn", "LabelGa", "LabelSa"}) {
        const QLabel* l = Hijo<QLabel>(w, nombre);
        EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << nombre;
    }
    EXPECT_EQ(r.Etiqueta("LabelGa"), QStringLiteral("-8.765.432,00"));
}

// Sums of ten million or more: a member's amount and the grouping's totals
// show whole, each total under its column as the columns widen; a whole
// share of -100,00 too. The round 9.000.000 ("9e+06" as its shortest text)
// counts whole: every row and label is checked to its text.
TEST(FormResumen, LosTotalesDeDiezMillonesSeVenEnteros)
{
    Resumen r;
    r.Categorias({"Aceituna", "Almendra", "Gasóleo"});
    r.EnCategoria("Aceituna", false, 9876543.21f);
    r.EnCategoria("Almendra", false, 9000000);
    r.EnCategoria("Gasóleo", true, 12345678);
    auto& w = r.Abre();
    Pulsa(w, "OptionCategorias");
    QApplication::processEvents();
    EXPECT_EQ(r.Fila(1), (QStringList{" Aceituna", "9.876.543,00", "52,32", "--", "  --", "9.876.543,00"}));
    EXPECT_EQ(r.Fila(2), (QStringList{" Almendra", "9.000.000,00", "47,68", "--", "  --", "9.000.000,00"}));
    EXPECT_EQ(r.Fila(3), (QStringList{" Gasóleo", "--", "  --", "-12.345.678,00", "-100,00", "-12.345.678,00"}));
    EXPECT_EQ(r.Etiqueta("LabelIn"), QStringLiteral("18.876.543,00"));
    EXPECT_EQ(r.Etiqueta("LabelGa"), QStringLiteral("-12.345.678,00"));
    EXPECT_EQ(r.Etiqueta("LabelSa"), QStringLiteral("6.530.865,00"));
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("18.876.543,00 €"));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QStringLiteral("-12.345.678,00 €"));
    EXPECT_EQ(r.Etiqueta("LabelSaldo"), QStringLiteral("6.530.865,00 €"));
    const Rejilla& g = *w.Grid();
    const int margen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    for (int c = 1; c < kColumnasResumen; ++c)
        for (int f = 1; f <= 3; ++f)
            EXPECT_GE(g.columnWidth(c) - 2 * margen, g.fontMetrics().horizontalAdvance(g.Texto(f, c))) << f << " " << c;
    const char* totales[] = {"LabelIn", "LabelGa", "LabelSa"};
    for (int k = 0; k < 3; ++k) {
        const int c = 1 + 2 * k;
        const QLabel* l = Hijo<QLabel>(w, totales[k]);
        EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << totales[k];
        const int columna = g.viewport()->mapTo(&w, QPoint(g.columnViewportPosition(c), 0)).x();
        EXPECT_NEAR(l->mapTo(&w, QPoint(0, 0)).x(), columna, 2) << totales[k];
        EXPECT_EQ(l->width(), g.columnWidth(c)) << totales[k];
    }
}

// Income and expenses with cents that cancel: the balance reads ,00 and
// takes the colour of zero in the row and in both balance labels.
TEST(FormResumen, UnSaldoQueSeLeeCeroNoTomaColor)
{
    Resumen r;
    r.Categorias({"Abonos"});
    r.EnCategoria("Abonos", true, 69.12f);
    r.EnCategoria("Abonos", false, 12.34f);
    r.EnCategoria("Abonos", false, 56.78f);
    auto& w = r.Abre();
    Pulsa(w, "OptionCategorias");
    EXPECT_EQ(r.Fila(1)[5], QStringLiteral("0,00"));
    EXPECT_FALSE(w.Grid()->ColorTextoDeCelda(1, 5).isValid());
    for (const char* nombre : {"LabelSa", "LabelSaldo"}) {
        EXPECT_EQ(r.Etiqueta(nombre).left(4), QStringLiteral("0,00")) << nombre;
        EXPECT_EQ(Hijo<QLabel>(w, nombre)->palette().color(QPalette::WindowText), QColor(Qt::black)) << nombre;
    }
}

// Sums ending in half a cent: every total is rounded to the cent once, a
// half away from zero, and each balance is what its income and expenses
// show added, in the row (grid, printout and export) and in both sets of
// labels. An expense of 87,50 at 21 % is 105,875: with 937,75 more and an
// income of 3.360, 3.360,00 - 1.043,63 = 2.316,37 (the unrounded 2.316,375
// showed 2.316,38); an income of 0,25 naming no category counts in the
// campaign's labels alone.
TEST(FormResumen, LosSaldosCuadranConLoMostrado)
{
    Resumen r;
    r.Categorias({"Abonos"});
    r.EnCategoria("Abonos", true, 87.5f, 21);
    r.EnCategoria("Abonos", true, 937.75f);
    r.EnCategoria("Abonos", false, 3360);
    r.EnCategoria("Otra", false, 0.25f);
    UnaImpresora impresora;
    CapturaImpresion captura;
    auto& w = r.Abre();
    Pulsa(w, "OptionCategorias");
    const QStringList fila = r.Fila(1);
    EXPECT_EQ((QStringList{fila[1], fila[3], fila[5]}), (QStringList{"3.360,00", "-1.043,63", "2.316,37"}));
    EXPECT_EQ((QStringList{r.Etiqueta("LabelIn"), r.Etiqueta("LabelGa"), r.Etiqueta("LabelSa")}),
              (QStringList{"3.360,00", "-1.043,63", "2.316,37"}));
    EXPECT_EQ((QStringList{r.Etiqueta("LabelIngresos"), r.Etiqueta("LabelGastos"), r.Etiqueta("LabelSaldo")}),
              (QStringList{"3.360,25 €", "-1.043,63 €", "2.316,62 €"}));

    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(w, "Imprimir"); }));
    const QStringList textos = captura.Textos();
    for (const char* cifra : {"3.360,00", "-1.043,63", "2.316,37"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(cifra))) << cifra << T(textos);

    const QStringList abiertos = DocumentosAbiertos([&] { Pulsa(w, "Exportar"); });
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_EQ(LeeHojaLeida(abiertos[0]).textos.value(QStringLiteral("F2")), QStringLiteral("2.316,37"));
}

// Entries naming no member count in the campaign's totals and in the
// shares' denominators only; two members of one name are summed once.
TEST(FormResumen, NombresSinMiembroYRepetidos)
{
    Resumen r;
    r.Categorias({"Abonos", "Abonos"});
    r.EnCategoria("Abonos", false, 100);
    r.EnCategoria("Otra", false, 300);
    auto& w = r.Abre();
    Pulsa(w, "OptionCategorias");
    EXPECT_EQ(r.Fila(1), (QStringList{" Abonos", "100,00", "25,00", "--", "  --", "100,00"}));
    EXPECT_EQ(r.Fila(2), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(r.Etiqueta("LabelIn"), QStringLiteral("100,00"));
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("400,00 €"));
    // No entry at all: formatted zeros.
    r.m.Apuntes.Limpia();
    Pulsa(w, "OptionFincas");
    EXPECT_EQ(r.Fila(1), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(r.Etiqueta("LabelSa"), QStringLiteral("0,00"));
    EXPECT_EQ(r.Etiqueta("LabelSaldo"), QStringLiteral("0,00 €"));
}

// Each option shows its grouping: farms at load, plots by the place, crops,
// recipients, subcategories; general entries in no farm or crop row.
TEST(FormResumen, CadaOpcionSuAgrupacion)
{
    Apunte sector = Gasto(10);
    sector.FincaApunte = QStringLiteral("S2");
    Apunte general = Gasto(7);
    general.FincaApunte = QStringLiteral("Explotación");
    general.CultivoApunte = QStringLiteral("Explotación");
    Resumen r({Ingreso(100), sector, general});
    auto& w = r.Abre();
    EXPECT_TRUE(Hijo<QRadioButton>(w, "OptionFincas")->isChecked());
    EXPECT_EQ(w.Grid()->Texto(0, 0), QStringLiteral("           Finca asociada"));
    EXPECT_EQ(w.Grid()->Texto(1, 0), QStringLiteral(" Finca Norte"));
    EXPECT_EQ(w.Grid()->Texto(2, 0), QString());
    const struct {
        const char* opcion;
        int fila;
        QStringList texto;
    } casos[] = {
        {"OptionParcelas", 2, {" S2", "--", "  --", "-10,00", "-58,82", "-10,00"}},
        {"OptionCultivos", 1, {" Olivo", "100,00", "100,00", "-10,00", "-58,82", "90,00"}},
        {"OptionDestinatario", 1, {" Agro SL", "100,00", "100,00", "-17,00", "-100,00", "83,00"}},
        {"OptionSubcategoria", 1, {" Nitrato", "--", "  --", "-17,00", "-100,00", "-17,00"}},
    };
    for (const auto& c : casos) {
        Pulsa(w, c.opcion);
        EXPECT_EQ(r.Fila(c.fila), c.texto) << c.opcion;
    }
}

// Recipients of one name, told apart by the number closing each: a name as
// long as the generator makes shows whole; one too long for the smallest
// screen is cut in the middle, its number shown. The window still fits that
// screen, and the totals stay under their columns.
TEST(FormResumen, LosNombresLargosSeVenConSuNumero)
{
    const QString medio = QStringLiteral("Cooperativa Nuestra Señora de los Remedios, S.C.A. (1)");
    const QString largo = QStringLiteral("Cooperativa Nuestra Señora de los Remedios de la Vega Alta del "
                                         "Guadalquivir y Comarcas Limítrofes, S.C.A. (2)");
    Apunte uno = Ingreso(100);
    uno.DestinatarioApunte = medio;
    Apunte dos = Gasto(40);
    dos.DestinatarioApunte = largo;
    Resumen r({uno, dos});
    AñadeDestinatarios(r.m, {"Cooperativa Nuestra Señora de los Remedios, S.C.A. (1)",
                             "Cooperativa Nuestra Señora de los Remedios de la Vega Alta del Guadalquivir y "
                             "Comarcas Limítrofes, S.C.A. (2)"});
    auto& w = r.Abre();
    const Rejilla& g = *w.Grid();
    const int diseño = g.columnWidth(0);
    Pulsa(w, "OptionDestinatario");
    ASSERT_EQ(g.Texto(2, 0), QLatin1Char(' ') + medio);
    ASSERT_EQ(g.Texto(3, 0), QLatin1Char(' ') + largo);
    const int margen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    const int sitio = g.columnWidth(0) - 2 * margen;
    EXPECT_GE(sitio, g.fontMetrics().horizontalAdvance(g.Texto(2, 0)));
    EXPECT_EQ(g.textElideMode(), Qt::ElideMiddle);
    const QString visto = g.fontMetrics().elidedText(g.Texto(3, 0), g.textElideMode(), sitio);
    EXPECT_TRUE(visto.endsWith(QStringLiteral("S.C.A. (2)"))) << visto.toStdString();
    EXPECT_LE(w.minimumSizeHint().width(), 1024 - 16);
    w.resize(1024 - 16, 700);
    QApplication::processEvents();
    EXPECT_GE(g.columnWidth(0), diseño);
    const QLabel* in = Hijo<QLabel>(w, "LabelIn");
    const int columna = g.viewport()->mapTo(&w, QPoint(g.columnViewportPosition(1), 0)).x();
    EXPECT_NEAR(in->mapTo(&w, QPoint(0, 0)).x(), columna, 2);
    EXPECT_LE(g.mapTo(&w, QPoint(g.width(), 0)).x(), w.width());
    // Back to short names, the column is as designed again.
    Pulsa(w, "OptionFincas");
    EXPECT_EQ(g.columnWidth(0), diseño);
}

// A stored amount that is no number adds 0.
TEST(FormResumen, UnImporteQueNoEsNumeroSuma0)
{
    Resumen r;
    r.Categorias({"Abonos"});
    r.EnCategoria("Abonos", false, std::numeric_limits<float>::quiet_NaN());
    r.EnCategoria("Abonos", false, 5);
    r.Abre();
    Pulsa(*r.w, "OptionCategorias");
    EXPECT_EQ(r.Fila(1)[1], QStringLiteral("5,00"));
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("5,00 €"));
}

// With no currency sign "€" is offered: an empty answer keeps it for this
// run and writes nothing; an answer is stored.
TEST(FormResumen, ElSignoDeMoneda)
{
    Resumen r({Ingreso(10)});
    const QString general = r.m.RutaPrograma + QStringLiteral("General .Ges");
    QFile::remove(general);
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Entrada,
                 QStringLiteral("Todavía no ha configurado el signo de moneda, introduce un signo de Moneda válido"),
                 Dialogo::Respuesta::Cancelar);
        FormResumen w(r.m, nullptr);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.Carga();
        EXPECT_EQ(Hijo<QLabel>(w, "LabelExplotacion")->text(), QStringLiteral("RESUMEN DE GASTOS E INGRESOS EN €"));
        EXPECT_EQ(Hijo<QLabel>(w, "Label4")->text(), QStringLiteral("Explotación: Granja   Campaña: 2025"));
    }
    EXPECT_EQ(r.m.SignoMoneda, QStringLiteral("€"));
    EXPECT_FALSE(QFile::exists(general));
    r.m.SignoMoneda.clear();
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Entrada,
                 QStringLiteral("Todavía no ha configurado el signo de moneda, introduce un signo de Moneda válido"),
                 Dialogo::Respuesta::Aceptar, QStringLiteral("$"));
        FormResumen w(r.m, nullptr);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.Carga();
        EXPECT_EQ(Hijo<QLabel>(w, "LabelIngresos")->text(), QStringLiteral("10,00 $"));
    }
    EXPECT_TRUE(QFile::exists(general));
}

// An entry changed elsewhere while the window is open shows when it is
// active again; an activation with nothing changed computes nothing.
TEST(FormResumen, LaActivacionTrasUnCambioRecalcula)
{
    Resumen r({Ingreso(100)});
    auto& w = r.Abre();
    Pulsa(w, "OptionCultivos");
    const int antes = w.Calculos();
    w.Activa();
    EXPECT_EQ(w.Calculos(), antes);
    r.m.Apuntes[1].PrecioApunte = 250;
    r.m.Apuntes[1].TotalApunte = 250;
    r.m.Apuntes.AnotaCambio();
    w.Activa();
    EXPECT_EQ(r.Fila(1)[1], QStringLiteral("250,00"));
    EXPECT_TRUE(Hijo<QRadioButton>(w, "OptionCultivos")->isChecked());
}

// The export by plots with 20 plots: the header and 20 member rows, blank
// ones included, the body ranges down to row 21.
TEST(FormResumen, LaExportacionPorParcelas)
{
    Resumen r;
    r.m.Parcelas.Limpia();
    for (int k = 1; k <= 20; ++k) {
        r.m.Parcelas.Crece();
        r.m.Parcelas.Ultima().NombreParcela = QStringLiteral("P%1").arg(k);
    }
    for (int k : {3, 20}) {
        Apunte a = Ingreso(float(k));
        a.FincaApunte = QStringLiteral("P%1").arg(k);
        r.Añade(a);
    }
    auto& w = r.Abre();
    Pulsa(w, "OptionParcelas");
    const QStringList abiertos = DocumentosAbiertos([&] { Pulsa(w, "Exportar"); });
    ASSERT_EQ(abiertos.size(), 1);
    const HojaLeida h = LeeHojaLeida(abiertos[0]);
    EXPECT_EQ(h.textos.value(QStringLiteral("A1")), QStringLiteral("          Parcela asociada"));
    EXPECT_EQ(h.textos.value(QStringLiteral("A4")), QStringLiteral(" P3"));
    EXPECT_EQ(h.textos.value(QStringLiteral("C4")), QStringLiteral("13,04"));
    EXPECT_EQ(h.textos.value(QStringLiteral("A21")), QStringLiteral(" P20"));
    EXPECT_FALSE(h.textos.contains(QStringLiteral("A2")));
    EXPECT_EQ(h.ultimaFila, 21);
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("A1")), QStringLiteral("center"));
    EXPECT_TRUE(h.alineaciones.value(QStringLiteral("F1")).isEmpty());
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("B21")), QStringLiteral("right"));
    EXPECT_EQ(h.alineaciones.value(QStringLiteral("E2")), QStringLiteral("center"));
    EXPECT_EQ(h.anchos.size(), 6);
}

namespace {

// 120 categories, each with an income of 10 and, every third, an expense
// of 5.
void CientoVeinte(Resumen& r)
{
    r.m.Categorias.Limpia();
    for (int k = 1; k <= 120; ++k) {
        const QString nombre = QStringLiteral("C%1").arg(k, 3, 10, QLatin1Char('0'));
        r.m.Categorias.Crece();
        r.m.Categorias.Ultima().NombreCategoria = nombre;
        const QByteArray n = nombre.toUtf8();
        r.EnCategoria(n.constData(), false, 10);
        if (k % 3 == 0)
            r.EnCategoria(n.constData(), true, 5);
    }
}

} // namespace

// The printout: title, header, one line per member with entries, values
// ending before their columns and "--" at 60, 70, 84, 94, 108; the pages
// break by position in portrait and landscape, each with the header.
TEST(FormResumen, ElResumenImpresoPasaDePaginaEnAmbasOrientaciones)
{
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        Resumen r;
        CientoVeinte(r);
        UnaImpresora impresora;
        CapturaImpresion captura;
        auto& w = r.Abre();
        Pulsa(w, "OptionCategorias");
        // Landscape is chosen in the printer's own dialog.
        frmPrtDlg::SustituyePropiedades([](QWidget*, AjustesImpresora& a) {
            a.Orientacion = QPageLayout::Landscape;
            return frmPrtDlg::ResultadoPropiedades::Aceptadas;
        });
        RespondeImpresion("CmdOk", [horizontal](QDialog* d) {
            if (horizontal)
                Pulsa(*d, "cmdPropert");
        });
        Pulsa(w, "Imprimir");
        frmPrtDlg::SustituyePropiedades(nullptr);
        ASSERT_EQ(captura.documentos.size(), 1u);
        const DocumentoImpreso& doc = captura.documentos[0];
        EXPECT_EQ(doc.ajustes.Orientacion, horizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
        ASSERT_GE(doc.paginas.size(), horizontal ? 3u : 2u);
        const double alto = AreaImprimible(doc.ajustes).height();
        int miembros = 0;
        for (size_t p = 0; p < doc.paginas.size(); ++p) {
            const auto textos = TextosDePagina(doc.paginas[p]);
            bool cabecera = false;
            for (const OperacionImpresa& o : textos) {
                EXPECT_LE(o.y + 4, alto) << o.texto.toStdString();
                if (o.texto == QStringLiteral("Categoría asociada")) {
                    cabecera = true;
                    EXPECT_NEAR(o.x, 14 * 2.0, 1e-6);
                    // A new page: the header one line under 20 mm.
                    if (p > 0) {
                        EXPECT_NEAR(o.y, 20 + 4, 1e-6);
                    }
                }
                if (o.texto.startsWith(QLatin1Char('C')) && o.texto.size() == 4)
                    ++miembros;
            }
            EXPECT_TRUE(cabecera) << p;
        }
        EXPECT_EQ(miembros, 120);
        EXPECT_TRUE(captura.Textos().contains(QStringLiteral("RESUMEN DE GASTOS E INGRESOS EN €")));
        // C001: income only; C003: both.
        const OperacionImpresa* nombre = Busca(doc, QStringLiteral("C001"));
        ASSERT_NE(nombre, nullptr);
        EXPECT_NEAR(nombre->x, 9 * 2.0, 1e-6);
        const auto linea = [&](const OperacionImpresa* o) {
            std::vector<std::pair<double, QString>> l;
            for (const OperacionImpresa& t : TextosDePagina(doc.paginas[0]))
                if (std::abs(t.y - o->y) < 1e-6)
                    l.emplace_back(t.x / 2.0 + 1, t.texto);
            return l;
        };
        const std::vector<std::pair<double, QString>> esperada = {
            {10, QStringLiteral("C001")}, {63 - 5, QStringLiteral("10,00")}, {73 - 4, QStringLiteral("0,83")},
            {84, QStringLiteral("--")},   {94, QStringLiteral("--")},        {111 - 5, QStringLiteral("10,00")}};
        EXPECT_EQ(linea(nombre), esperada);
    }
}

// A member whose income equals its expenses prints "--" for its balance;
// a campaign without income prints "--" for every income and share.
TEST(FormResumen, LosGuionesImpresos)
{
    Resumen r;
    r.Categorias({"Abonos"});
    r.EnCategoria("Abonos", true, 20);
    UnaImpresora impresora;
    CapturaImpresion captura;
    auto& w = r.Abre();
    Pulsa(w, "OptionCategorias");
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(w, "Imprimir"); }));
    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.count(QStringLiteral("--")), 2) << T(textos);
    const OperacionImpresa* guiones = Busca(captura.documentos[0], QStringLiteral("--"));
    ASSERT_NE(guiones, nullptr);
    EXPECT_NEAR(guiones->x, 59 * 2.0, 1e-6);
    const OperacionImpresa* parte = Busca(captura.documentos[0], QStringLiteral("--"), 1);
    ASSERT_NE(parte, nullptr);
    EXPECT_NEAR(parte->x, 69 * 2.0, 1e-6);
    EXPECT_NE(Busca(captura.documentos[0], QStringLiteral("-20,00")), nullptr);
    EXPECT_NE(Busca(captura.documentos[0], QStringLiteral("-100,00")), nullptr);

    r.EnCategoria("Abonos", false, 20);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(w, "Imprimir"); }));
    const OperacionImpresa* saldo = Busca(captura.documentos[1], QStringLiteral("--"));
    ASSERT_NE(saldo, nullptr);
    EXPECT_NEAR(saldo->x, 107 * 2.0, 1e-6);
    // The window shows what was printed.
    EXPECT_EQ(r.Fila(1)[5], QStringLiteral("0,00"));
}

// Cancel prints nothing; a printer that fails says so and sends nothing.
TEST(FormResumen, CancelarYFalloDeImpresora)
{
    Resumen r({Ingreso(10)});
    UnaImpresora impresora;
    CapturaImpresion captura;
    auto& w = r.Abre();
    RespondeImpresion("CmdCancel");
    Pulsa(w, "Imprimir");
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(r.m.ImpresionCancelada, 0);
    SustituyeSalidaImpresion([](const DocumentoImpreso&) { return false; });
    RespondeImpresion("CmdOk");
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("No se pudo imprimir el documento en la impresora Oficina"));
        Pulsa(w, "Imprimir");
    }
    EXPECT_TRUE(captura.documentos.empty());
}

// A book of 32767 entries, each of its own recipient: the summary by
// recipients has a line for each.
void UnDestinatarioPorApunte(Libro& l)
{
    const int n = Tabla<Apunte>::MaxFilas;
    l.m.Destinatarios.Redimensiona(n);
    l.m.Apuntes.Redimensiona(n);
    for (int k = 1; k <= n; ++k) {
        const QString nombre = QStringLiteral("Destinatario %1").arg(k);
        l.m.Destinatarios[k].NombreDestinatario = nombre;
        Apunte a = Gasto(float(k % 90) + 1);
        a.DestinatarioApunte = nombre;
        l.m.Apuntes[k] = a;
    }
}

// A summary of 32767 lines is laid out with the progress dialog;
// cancelled there, nothing is printed and nothing is said. Not cancelled,
// every line is printed.
TEST(FormResumen, UnResumenAlLimiteSeCancelaOSaleEntero)
{
    Libro l;
    UnDestinatarioPorApunte(l);
    l.m.SignoMoneda = QStringLiteral("€");
    UnaImpresora impresora;
    CapturaImpresion captura;
    const ProgresoInmediato inmediato;
    QString texto;
    {
        MaquetacionRetenida retenida;
        RespondeImpresion("CmdOk", [&](QDialog*) { CancelaProgresoAlAbrirse(&texto, &retenida); });
        GuionTest sinAvisos;
        EXPECT_FALSE(ImprimeResumenCampaña(nullptr, l.m, TipoResumen::Destinatarios));
    }
    EXPECT_EQ(texto, QStringLiteral("Preparando el resumen..."));
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(l.m.ImpresionCancelada, 0);

    RespondeImpresion("CmdOk");
    EXPECT_TRUE(ImprimeResumenCampaña(nullptr, l.m, TipoResumen::Destinatarios));
    ASSERT_EQ(captura.documentos.size(), 1u);
    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.filter(QRegularExpression(QStringLiteral("^Destinatario \\d+$"))).size(),
              Tabla<Apunte>::MaxFilas);
    EXPECT_TRUE(textos.contains(QStringLiteral("Destinatario %1").arg(Tabla<Apunte>::MaxFilas)));
}

// The main window's "Resumen de gastos e ingresos" opens the window; asked
// again, the same one comes forward.
TEST(FormResumen, SeAbreDesdeLaVentanaPrincipal)
{
    Resumen r({Ingreso(10)});
    r.m.SignoMoneda = QStringLiteral("€");
    FormGesGeneral principal(r.m);
    auto* entrada = principal.findChild<QAction*>(QStringLiteral("MenuResumen"));
    ASSERT_TRUE(entrada);
    ASSERT_TRUE(entrada->isEnabled());
    entrada->trigger();
    QPointer<QWidget> w = Ventanas::Busca(QStringLiteral("FormResumen"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    principal.findChild<QAction*>(QStringLiteral("BarraBotonesInformes"))->trigger();
    EXPECT_EQ(Ventanas::Busca(QStringLiteral("FormResumen")), w.data());
    Pulsa(*w, "SalirUsuario");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

} // namespace prueba_form_resumen_test
