#include "base/textos.h"
#include "book/form_ges_gastos_ingresos.h"
#include "book/grafico_mensual.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QValueAxis>

namespace prueba_grafico_mensual_test {

namespace {

Apunte Fechado(bool gasto, float importe, QDate fecha, qint16 campaña = 1)
{
    Apunte a;
    a.FechaApunte = DiaOle(fecha);
    a.GastoApunte = gasto ? -1 : 0;
    a.PrecioApunte = importe;
    a.CantidadApunte = 1;
    a.TotalApunte = importe;
    a.CampañaApunte = campaña;
    a.CuentaOrigenApunte = QStringLiteral("Caja");
    return a;
}

// A holding whose current campaign (the first) starts on `inicio`, with the
// register open and today fixed at `hoy`.
struct Grafico {
    Entorno e;
    Modelo& m = *e.m;
    std::unique_ptr<FormGesGastosIngresos> w;

    Grafico(QDate inicio, QDate hoy, const QList<Apunte>& libro = {})
    {
        PreparaExplotacion(m, QStringLiteral("Granja"), {QStringLiteral("2025"), QStringLiteral("2026")}, 1);
        m.Campañas.Fila(m.ExplotacionActual, 1).FechaInicioCampaña = DiaOle(inicio);
        AñadeCuentas(m, {"Caja"});
        AñadeApuntes(m, libro);
        w = std::make_unique<FormGesGastosIngresos>(m, nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->EstableceHoy(hoy);
        w->Carga();
        w->show();
        w->Activa();
    }
    QChartView* Vista() const { return Hijo<QChartView>(*w, "Grafico"); }
    bool Dibujado() const { return Vista()->isVisible() && !w->Grid()->isVisible(); }
    // The bars of one series ("Gastos" or "Ingresos").
    QList<qreal> Barras(const char* serie) const
    {
        const auto series = Vista()->chart()->series();
        if (series.isEmpty())
            return {};
        for (QBarSet* s : static_cast<QBarSeries*>(series.first())->barSets())
            if (s->label() == QString::fromUtf8(serie)) {
                QList<qreal> v;
                for (int k = 0; k < s->count(); ++k)
                    v << s->at(k);
                return v;
            }
        return {};
    }
    QString TituloEje() const
    {
        const auto ejes = Vista()->chart()->axes(Qt::Horizontal);
        return ejes.isEmpty() ? QString() : ejes.first()->titleText();
    }
    qreal MaximoEje() const
    {
        const auto ejes = Vista()->chart()->axes(Qt::Vertical);
        return ejes.isEmpty() ? -1 : static_cast<QValueAxis*>(ejes.first())->max();
    }
};

QList<qreal> Meses(int n, std::initializer_list<std::pair<int, qreal>> valores)
{
    QList<qreal> v(n, 0);
    for (const auto& [slot, valor] : valores)
        v[slot] = valor;
    return v;
}

} // namespace

TEST(GraficoMensual, EscalaYNumerosConBlanco)
{
    const struct {
        double mayor, maximo;
    } casos[] = {{0, 500}, {499.5, 500}, {500, 1000}, {999999, 1000000}, {1000000, 1500000}, {5e9, 1500000}};
    for (const auto& c : casos)
        EXPECT_EQ(MaximoEscalaGrafico(c.mayor), c.maximo) << c.mayor;
    EXPECT_EQ(NumeroConBlanco(2024), QStringLiteral(" 2024"));
}

// The campaign began in March 2025; today is May 2026. Expenses of 31
// December and income of 1 January fall in their own months; an entry of the
// next year, of another campaign, or of the type left out counts nowhere.
TEST(GraficoMensual, LasBarrasDeUnLibroPequeño)
{
    Grafico g(QDate(2025, 3, 1), QDate(2026, 5, 10),
              {Fechado(true, 100, QDate(2025, 12, 31)), Fechado(false, 50, QDate(2025, 1, 1)),
               Fechado(true, 30, QDate(2025, 12, 5), 2), Fechado(true, 20, QDate(2026, 1, 1)),
               Fechado(false, 700, QDate(2024, 12, 31))});
    Pulsa(*g.w, "GraficoGI");
    ASSERT_TRUE(g.Dibujado());
    EXPECT_TRUE(Hijo<QWidget>(*g.w, "Picture1")->isVisible());
    EXPECT_EQ(Hijo<QLabel>(*g.w, "Periodo")->text(), QStringLiteral("Periodo: Enero a Diciembre de 2025"));
    EXPECT_EQ(g.TituloEje(), QStringLiteral("AÑO:  2025"));
    // The register opens on the current campaign: the other one's entry
    // is left out.
    EXPECT_EQ(g.Barras("Gastos"), Meses(12, {{11, 100}}));
    EXPECT_EQ(g.Barras("Ingresos"), Meses(12, {{0, 50}}));
    EXPECT_EQ(g.MaximoEje(), 500);

    // Every campaign, and "Solo gastos" leaves the income out.
    Elige(*g.w, "ComboCampaña", QStringLiteral("Todas"));
    Pulsa(*g.w, "OptionGastos");
    Pulsa(*g.w, "GraficoGI");
    EXPECT_EQ(g.Barras("Gastos"), Meses(12, {{11, 130}}));
    EXPECT_EQ(g.Barras("Ingresos"), Meses(12, {}));

    // A click on the chart shows the grid again; the period box stays.
    QTest::mouseClick(g.Vista()->viewport(), Qt::LeftButton);
    EXPECT_FALSE(g.Vista()->isVisible());
    EXPECT_TRUE(g.w->Grid()->isVisible());
    EXPECT_TRUE(Hijo<QWidget>(*g.w, "Picture1")->isVisible());
}

// Two years: slot 12 is December of the first, slot 13 January of the
// second; the arrows stay between the campaign's start year and today's.
TEST(GraficoMensual, VeinticuatroBarrasYLasFlechas)
{
    Grafico g(QDate(2025, 3, 1), QDate(2026, 5, 10),
              {Fechado(true, 100, QDate(2025, 12, 31)), Fechado(false, 2500, QDate(2026, 1, 1))});
    Pulsa(*g.w, "GraficoGI");
    Pulsa(*g.w, "OptionBianual");
    ASSERT_TRUE(g.Dibujado());
    EXPECT_EQ(g.Barras("Gastos"), Meses(24, {{11, 100}}));
    EXPECT_EQ(g.Barras("Ingresos"), Meses(24, {{12, 2500}}));
    EXPECT_EQ(g.MaximoEje(), 3000);
    EXPECT_EQ(Hijo<QLabel>(*g.w, "Periodo")->text(),
              QStringLiteral("Periodo: Enero de 2025 a Diciembre de 2026"));
    EXPECT_EQ(g.TituloEje(), QStringLiteral("AÑO:  2025 -  2026"));

    Pulsa(*g.w, "FlechaAdelante");
    Pulsa(*g.w, "FlechaAdelante");
    EXPECT_EQ(g.TituloEje(), QStringLiteral("AÑO:  2026 -  2027"));
    EXPECT_EQ(g.Barras("Ingresos"), Meses(24, {{0, 2500}}));
    Pulsa(*g.w, "OptionAnual");
    Pulsa(*g.w, "FlechaAtras");
    Pulsa(*g.w, "FlechaAtras");
    EXPECT_EQ(g.TituloEje(), QStringLiteral("AÑO:  2025"));

    // Any listing shows the grid again and hides the chart and its box.
    Pulsa(*g.w, "ResumenCat");
    EXPECT_FALSE(g.Vista()->isVisible());
    EXPECT_FALSE(Hijo<QWidget>(*g.w, "Picture1")->isVisible());
    EXPECT_TRUE(g.w->Grid()->isVisible());
}

// A campaign that began 48, 49 or 50 months before this month: the chart
// counts up to 50 months; past that the user is told and the grid stays.
TEST(GraficoMensual, CampañaExcesiva)
{
    const QDate hoy(2026, 5, 10);
    for (int atras : {48, 49, 50}) {
        SCOPED_TRACE(atras);
        Grafico g(hoy.addMonths(-atras), hoy, {Fechado(true, 10, hoy.addMonths(-atras))});
        {
            GuionTest guion;
            if (atras == 50)
                guion.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Campaña excesiva"));
            Pulsa(*g.w, "GraficoGI");
        }
        EXPECT_EQ(g.Dibujado(), atras < 50);
        EXPECT_EQ(g.w->Grid()->isVisible(), atras == 50);
    }
}

// With no current campaign, or one without a start date, there is no year
// to count from: the user is told so (not that the campaign is too long),
// and the grid stays with neither the chart nor its box over it.
TEST(GraficoMensual, SinCampañaActualNoHayGrafico)
{
    const QDate hoy(2026, 5, 10);
    for (const bool sinCampaña : {true, false}) {
        SCOPED_TRACE(sinCampaña);
        Grafico g(QDate(2025, 3, 1), hoy, {Fechado(true, 10, QDate(2026, 1, 5))});
        if (sinCampaña)
            g.m.CampañaActual = 0;
        else
            g.m.Campañas.Fila(g.m.ExplotacionActual, 1).FechaInicioCampaña = 0;
        PulsaConAviso(*g.w, "GraficoGI",
                      QStringLiteral("Para ver el gráfico debe haber una campaña actual con fecha de inicio"));
        EXPECT_FALSE(g.Vista()->isVisible());
        EXPECT_FALSE(Hijo<QWidget>(*g.w, "Picture1")->isVisible());
        EXPECT_TRUE(g.w->Grid()->isVisible());
    }
}

// The years follow the current campaign at each drawing: another campaign
// that starts later does not pull the year back until the forward arrow;
// one that starts after this month leaves the chart as it was, over the
// grid.
TEST(GraficoMensual, OtraCampañaActual)
{
    Grafico g(QDate(2024, 1, 1), QDate(2026, 5, 10));
    Pulsa(*g.w, "GraficoGI");
    Pulsa(*g.w, "FlechaAdelante");
    Pulsa(*g.w, "FlechaAdelante");
    Pulsa(*g.w, "FlechaAdelante");
    EXPECT_EQ(g.TituloEje(), QStringLiteral("AÑO:  2026"));

    g.m.Campañas.Fila(g.m.ExplotacionActual, 2).FechaInicioCampaña = DiaOle(QDate(2026, 5, 1));
    g.m.CampañaActual = 2;
    Pulsa(*g.w, "GraficoGI");
    EXPECT_EQ(g.TituloEje(), QStringLiteral("AÑO:  2028"));
    Pulsa(*g.w, "FlechaAdelante");
    EXPECT_EQ(g.TituloEje(), QStringLiteral("AÑO:  2026"));

    g.m.Campañas.Fila(g.m.ExplotacionActual, 2).FechaInicioCampaña = DiaOle(QDate(2026, 7, 1));
    QTest::mouseClick(g.Vista()->viewport(), Qt::LeftButton);
    Pulsa(*g.w, "GraficoGI");
    EXPECT_TRUE(g.Vista()->isVisible());
    EXPECT_TRUE(g.w->Grid()->isVisible());
    EXPECT_EQ(g.TituloEje(), QStringLiteral("AÑO:  2026"));
}

// The print button while the chart shows saves the window's picture under
// a name with a blank before each number; a folder that cannot take it is
// reported and nothing is said to be saved.
TEST(GraficoMensual, LaImagenDelGrafico)
{
    Grafico g(QDate(2023, 9, 1), QDate(2024, 3, 5), {Fechado(true, 10, QDate(2023, 10, 2))});
    Pulsa(*g.w, "GraficoGI");
    const QString nombre = QStringLiteral("Gráfico Gastos - ingresos 5- 3- 2024");
    {
        GuionTest guion;
        guion.Espera(Dialogo::Tipo::Mensaje,
                     QStringLiteral("La pantalla se guardó como archivo de imagen en la carpeta del programa con el "
                                    "nombre: ")
                         + nombre + QStringLiteral(".jpg"));
        Pulsa(*g.w, "ImprimirGI");
    }
    EXPECT_FALSE(QImage(g.m.RutaPrograma + nombre + QStringLiteral(".bmp")).isNull());
    const QImage jpeg(g.m.RutaPrograma + nombre + QStringLiteral(".jpg"));
    EXPECT_EQ(jpeg.size(), g.w->size());

    g.m.RutaPrograma = g.e.carpeta.filePath(QStringLiteral("no existe/"));
    PulsaConAviso(*g.w, "ImprimirGI",
                  QStringLiteral("No se pudo guardar la imagen del gráfico en la carpeta del programa: ")
                      + g.m.RutaPrograma);
    EXPECT_FALSE(QFileInfo::exists(g.m.RutaPrograma + nombre + QStringLiteral(".jpg")));
}

} // namespace prueba_grafico_mensual_test
