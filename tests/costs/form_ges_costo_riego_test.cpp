// The irrigation cost calculator, opened from the irrigation editor: volume
// and cost from flow, area, time and the holding's prices; only "Aceptar"
// writes into the entry and the farm file.

#include "base/textos.h"
#include "core/ficheros/entradas_cuaderno.h"
#include "core/rutas.h"
#include "costs/costs.h"
#include "costs/form_ges_costo_riego.h"
#include "notebook/form_ges_riego.h"
#include "notebook/notebook.h"
#include "holding/form_ges_parcelas.h"
#include "ventanas/form_sugerencia.h"
#include "platform/cajas.h"
#include "support/ayuda.h"
#include "support/disco_lleno.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QTest>
#include <QPushButton>
#include <QDate>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace prueba_form_ges_costo_riego_test {

// A holding with sectors S1 (4 l/m²·h, 0.5 ha), P3 (3, 1 ha) and P4 (4,
// 2 ha), farm "Finca Alta" of P3 and P4, and one stored irrigation.
class CostoRiego : public ::testing::Test {
protected:
    CostoRiego()
    {
        MemoriaCostoRiegoActual() = {};
        InstalaCalculadoraRiego();
        m.SignoMoneda = QStringLiteral("€");
        PreparaExplotacion(m, QStringLiteral("Sur"), {QStringLiteral("2026")}, 1);
        const struct {
            const char* nombre;
            float caudal, superficie;
        } parcelas[] = {{"S1", 4, 0.5f}, {"P3", 3, 1}, {"P4", 4, 2}};
        for (const auto& p : parcelas) {
            m.Parcelas.Crece();
            m.Parcelas.Ultima().NombreParcela = QString::fromUtf8(p.nombre);
            m.Parcelas.Ultima().CaudalParcela = p.caudal;
            m.Parcelas.Ultima().SuperficieUtilParcela = p.superficie;
        }
        m.Fincas.Crece();
        Finca& f = m.Fincas.Ultima();
        f.NombreFinca = QStringLiteral("Finca Alta");
        f.NumParcelasFinca = 2;
        f.ParcelasFinca[1].NombreParcelaFinca = QStringLiteral("P3");
        f.ParcelasFinca[2].NombreParcelaFinca = QStringLiteral("P4");
    }
    ~CostoRiego() override { VentanasPendientes().costoRiego = nullptr; }
    void Riego_(const char* lugar, qint16 porParcela)
    {
        m.Riegos.Crece();
        Riego& r = m.Riegos.Ultima();
        r.FechaRiego = DiaOle(QDate(2026, 6, 9));
        r.FincaRiego = QString::fromUtf8(lugar);
        r.PorParcelaRiego = porParcela;
        r.DosisRiego = 7;
        r.CosteRiego = 3;
        PreparaRutaCampaña(m);
        ASSERT_TRUE(GrabaFicheroRiegos(m));
    }
    // The calculator from the editor of row 1, driven by `accion`.
    std::unique_ptr<FormGesRiego> Calcula(std::function<void(QDialog*)> accion)
    {
        auto w = EditorEnFila<FormGesRiego>(m, m.EdicionRiego, 1);
        AlAbrirseModal(std::move(accion));
        Pulsa(*w, "BotonCosto");
        return w;
    }
    // A box of the window by its name (the kit's Caja would make one).
    static QLineEdit* CajaDe(QWidget* w, const char* nombre) { return Hijo<QLineEdit>(w, nombre); }
    static QString Texto(QDialog* d, const char* etiqueta) { return Hijo<QLabel>(d, etiqueta)->text(); }

    Entorno e;
    Modelo& m = *e.m;
};

TEST(CalculaRiego, VolumenYCoste)
{
    const struct {
        float caudal, superficie, horas, minutos, fijo, unitario, otros;
        float volumen, coste;
    } casos[] = {
        {4, 0.5f, 1, 30, 0.2f, 1, 5, 30, 41},   // 30 × 0.2 + 4 × 0.5 × 10 × 1 × 1.5 + 5
        {4, 0.5f, 0, 90, 0, 0, 0, 30, 0},       // 90 minutes are an hour and a half
        {3.5f, 3, 2, 0, 0, 0, 0, 210, 0},
        {4, 0.5f, 0, 0, 0.2f, 1, 5, 0, 5},      // no time: only the other costs
    };
    for (const auto& c : casos) {
        const ResultadoRiego r = CalculaRiego(c.caudal, c.superficie, c.horas, c.minutos, c.fijo, c.unitario, c.otros);
        EXPECT_FLOAT_EQ(r.volumen, c.volumen);
        EXPECT_FLOAT_EQ(r.coste, c.coste);
    }
}

TEST_F(CostoRiego, UnSectorConSusPreciosYAceptarLoGuardaTodo)
{
    Riego_("S1", -1);
    auto w = Calcula([this](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Calculo costo del riego"));
        EXPECT_TRUE(Hijo<QRadioButton>(d, "OptionParcela")->isChecked());
        EXPECT_EQ(Texto(d, "Label12"), QStringLiteral("Sector afectado"));
        Escribe(CajaDe(d, "TextTiempoHoras"), QStringLiteral("1"));
        Escribe(CajaDe(d, "TextTiempoMinutos"), QStringLiteral("30"));
        EXPECT_EQ(Texto(d, "TextCaudal"), QStringLiteral(" 4"));
        EXPECT_EQ(Texto(d, "Label8"), QStringLiteral("Consumo (m3)=  30"));
        Escribe(CajaDe(d, "TextCosteFijo"), QStringLiteral("0,2"));
        EXPECT_EQ(CajaDe(d, "TextCosteFijo")->text(), QStringLiteral("0.2"));
        Escribe(CajaDe(d, "TextConsumoUnitario"), QStringLiteral("1"));
        Escribe(CajaDe(d, "TextOtros"), QStringLiteral("5"));
        EXPECT_EQ(Texto(d, "Label13"), QStringLiteral("Coste del consumo =  41 €"));
        EXPECT_FLOAT_EQ(m.Riegos[1].DosisRiego, 7) << "nothing reaches the entry before Aceptar";
        EXPECT_FLOAT_EQ(m.CosteFijoRiego, 0);
        Pulsa(*d, "AceptarCosto");
    });
    EXPECT_EQ(CajaDe(w.get(), "TextDosisRiego")->text(), QStringLiteral("30"));
    EXPECT_EQ(CajaDe(w.get(), "TextCoste")->text(), QStringLiteral("41"));
    Pulsa(*w, "AceptarRiego");
    auto otra = OtraEjecucion(m);
    LeeFicheroRiegos(*otra);
    ASSERT_EQ(otra->Riegos.Num(), 1);
    EXPECT_FLOAT_EQ(otra->Riegos[1].DosisRiego, 30);
    EXPECT_FLOAT_EQ(otra->Riegos[1].CosteRiego, 41);
    LeeFicheroFincas(*otra);
    EXPECT_FLOAT_EQ(otra->CosteFijoRiego, 0.2f);
    EXPECT_FLOAT_EQ(otra->ConsumoUnitarioRiego, 1);
}

// A key the time boxes refuse leaves the box as it was, and the time it
// stands for is the one calculated and written into the entry, whatever
// the refused text was.
TEST_F(CostoRiego, UnaTeclaRechazadaEnElTiempoNoLoCambia)
{
    const struct {
        const char* caja;
        const char* previo;
        bool alPrincipio;   // the key typed before the figures instead of after them
        char tecla;
        const char* texto;
        float volumen;      // S1: 4 l/m²·h × 0.5 ha × 10 × hours
    } casos[] = {
        {"TextTiempoHoras", "2", true, '-', "2", 40},     {"TextTiempoHoras", "2", true, 'a', "2", 40},
        {"TextTiempoHoras", "2", false, 'x', "2", 40},    {"TextTiempoHoras", "2", false, ',', "2", 40},
        {"TextTiempoMinutos", "30", true, '-', "30", 10}, {"TextTiempoMinutos", "30", true, 'b', "30", 10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " " + c.tecla + (c.alPrincipio ? " first" : " last"));
        MemoriaCostoRiegoActual() = {};
        m.Riegos.Borra(1);
        Riego_("S1", -1);
        auto w = Calcula([&](QDialog* d) {
            QLineEdit* caja = CajaDe(d, c.caja);
            Escribe(caja, QString::fromUtf8(c.previo));
            caja->setFocus();
            QTest::keyClick(caja, c.alPrincipio ? Qt::Key_Home : Qt::Key_End);
            QTest::keyClick(caja, c.tecla);
            EXPECT_EQ(caja->text(), QString::fromUtf8(c.texto));
            EXPECT_EQ(Texto(d, "Label8"), QStringLiteral("Consumo (m3)= ") + TextoNumero(c.volumen));
            Pulsa(*d, "AceptarCosto");
        });
        EXPECT_FLOAT_EQ(m.Riegos[1].DosisRiego, c.volumen);
        Pulsa(*w, "Cancelar");
    }
}

TEST_F(CostoRiego, UnaFincaDeDosParcelasAunqueElModoSeaPorSectores)
{
    Riego_("Finca Alta", 0);
    m.ModoParcela = -1;
    auto w = Calcula([this](QDialog* d) {
        EXPECT_TRUE(Hijo<QRadioButton>(d, "OptionFinca")->isChecked()) << "the entry's own kind";
        Escribe(CajaDe(d, "TextTiempoHoras"), QStringLiteral("2"));
        EXPECT_EQ(Texto(d, "TextCaudal"), QStringLiteral(" 3.5"));
        EXPECT_EQ(Texto(d, "Label8"), QStringLiteral("Consumo (m3)=  210"));
        Pulsa(*d, "AceptarCosto");
    });
    EXPECT_FLOAT_EQ(m.Riegos[1].DosisRiego, 210);
}

TEST_F(CostoRiego, CancelarDejaLaEntradaYLosPreciosYLaSiguienteRecuerdaElTiempo)
{
    Riego_("S1", -1);
    m.CosteFijoRiego = 0.5f;
    PreparaRutaExplotacion(m);
    ASSERT_TRUE(GrabaFicheroFincas(m));
    const QByteArray antes = LeeBytes(RutaFicheroExplotacion(m, QStringLiteral("Finca ")));
    auto w = Calcula([](QDialog* d) {
        Escribe(CajaDe(d, "TextTiempoHoras"), QStringLiteral("3"));
        Escribe(CajaDe(d, "TextCosteFijo"), QStringLiteral("9"));
        Escribe(CajaDe(d, "TextOtros"), QStringLiteral("6"));
        Pulsa(*d, "Cancelar");
    });
    EXPECT_EQ(CajaDe(w.get(), "TextDosisRiego")->text(), QStringLiteral("7"));
    EXPECT_FLOAT_EQ(m.Riegos[1].CosteRiego, 3);
    EXPECT_FLOAT_EQ(m.CosteFijoRiego, 0.5f);
    EXPECT_EQ(LeeBytes(RutaFicheroExplotacion(m, QStringLiteral("Finca "))), antes);
    AlAbrirseModal([](QDialog* d) {
        EXPECT_EQ(CajaDe(d, "TextTiempoHoras")->text(), QStringLiteral("3"));
        EXPECT_EQ(CajaDe(d, "TextOtros")->text(), QStringLiteral("6"));
        EXPECT_EQ(CajaDe(d, "TextCosteFijo")->text(), QStringLiteral("0.5"));
        Pulsa(*d, "Cancelar");
    });
    Pulsa(*w, "BotonCosto");
    Pulsa(*w, "Cancelar");
}

// On a full disk "Aceptar" cannot store the prices: the writer says why and
// the calculator stays open with what was typed, the entry and the prices
// untouched, so that a later "Aceptar" stores them or "Cancelar" drops them.
TEST_F(CostoRiego, AceptarQueNoGuardaLosPreciosNoCierra)
{
    Riego_("S1", -1);
    const QString r = EnDiscoLleno(16, [&] {
        QStringList r;
        auto w = Calcula([&](QDialog* d) {
            Escribe(CajaDe(d, "TextTiempoHoras"), QStringLiteral("1"));
            Escribe(CajaDe(d, "TextCosteFijo"), QStringLiteral("0,2"));
            Pulsa(*d, "AceptarCosto");
            r << QString::number(!e.errores.isEmpty()) << QString::number(d->isVisible())
              << CajaDe(d, "TextCosteFijo")->text() << QString::number(m.CosteFijoRiego)
              << QString::number(m.Riegos[1].DosisRiego);
            LiberaDisco();
            Pulsa(*d, "AceptarCosto");
            r << QString::number(d->isVisible());
        });
        r << QString::number(m.CosteFijoRiego) << QString::number(m.Riegos[1].DosisRiego);
        return r.join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "1|1|0.2|0|7|0|0.2|20");
    auto otra = OtraEjecucion(m);
    LeeFicheroFincas(*otra);
    EXPECT_FLOAT_EQ(otra->CosteFijoRiego, 0.2f);
}

// Enter walks hours, minutes, the three money boxes and "Aceptar", a box
// entered with its whole text chosen; Enter on "Aceptar" accepts.
TEST_F(CostoRiego, IntroRecorreLasCajasHastaAceptar)
{
    Riego_("S1", -1);
    auto w = Calcula([this](QDialog* d) {
        // The keys go where the focus is, which a busy machine gives the
        // dialog some time after it shows.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        Borra(CajaDe(d, "TextTiempoHoras"));
        Teclea(CajaDe(d, "TextTiempoHoras"), QStringLiteral("1"));
        const char* orden[] = {"TextTiempoMinutos", "TextCosteFijo", "TextConsumoUnitario", "TextOtros"};
        for (const char* nombre : orden) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), CajaDe(d, nombre)) << nombre;
            EXPECT_EQ(CajaDe(d, nombre)->selectedText(), CajaDe(d, nombre)->text()) << nombre;
            if (QByteArrayView(nombre) == "TextCosteFijo")
                Teclea(CajaDe(d, nombre), QStringLiteral("0.2"));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Hijo<QPushButton>(d, "AceptarCosto"));
        EXPECT_EQ(Texto(d, "Label13"), QStringLiteral("Coste del consumo =  4 €"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_FLOAT_EQ(m.Riegos[1].DosisRiego, 20);
    EXPECT_FLOAT_EQ(m.CosteFijoRiego, 0.2f);
}

TEST_F(CostoRiego, SinMonedaLaPreguntaYLaGuarda)
{
    Riego_("S1", -1);
    m.SignoMoneda.clear();
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Entrada,
                 QStringLiteral("Todavía no ha configurado el signo de moneda, introduce un signo de Moneda válido"),
                 Dialogo::Respuesta::Aceptar, QStringLiteral("$"));
    auto w = Calcula([](QDialog* d) {
        EXPECT_TRUE(Texto(d, "Label13").endsWith(QStringLiteral(" $")));
        Pulsa(*d, "Cancelar");
    });
    EXPECT_EQ(m.SignoMoneda, QStringLiteral("$"));
}

// "+" of the flow opens the plot the place names; the flow entered there is
// taken at the next calculation, not on return. A place that names no plot
// opens nothing.
TEST_F(CostoRiego, AgregarCaudalAbreLaParcelaYElCaudalNuevoCuentaDespues)
{
    Riego_("S1", -1);
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso,
                 QStringLiteral("Revise la superficie cultivada que no puede ser mayor que la superficie SigPac"));
    auto w = Calcula([this](QDialog* d) {
        Escribe(CajaDe(d, "TextTiempoHoras"), QStringLiteral("1"));
        EnModal<FormGesParcelas>([](FormGesParcelas& f) {
            EXPECT_EQ(Hijo<QLineEdit>(f, "TextTabla")->text(), QStringLiteral("S1"));
            Escribe(Hijo<QLineEdit>(f, "TextCaudal"), QStringLiteral("5"));
            Pulsa(f, "AceptarParcelas");
        });
        Pulsa(*d, "AgregarCaudal");
        EXPECT_FLOAT_EQ(m.Parcelas[1].CaudalParcela, 5);
        EXPECT_EQ(Texto(d, "TextCaudal"), QStringLiteral(" 4")) << "nothing is worked out on return";
        Escribe(CajaDe(d, "TextTiempoMinutos"), QStringLiteral("0"));
        EXPECT_EQ(Texto(d, "TextCaudal"), QStringLiteral(" 5"));
        EXPECT_EQ(Texto(d, "Label8"), QStringLiteral("Consumo (m3)=  25"));

        Pulsa(*d, "OptionFinca");
        Elige(*d, "ComboFinca", QStringLiteral("Finca Alta"));
        // Whatever opened over the calculator would be found at once.
        bool otra = false;
        QTimer::singleShot(0, d, [d, &otra] {
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget()); w && w != d) {
                otra = true;
                w->reject();
            }
        });
        Pulsa(*d, "AgregarCaudal");
        QApplication::processEvents();
        EXPECT_FALSE(otra);
        Pulsa(*d, "Cancelar");
    });
    EXPECT_TRUE(guion.Completo());
}

// Switching the kind lists the other kind's places, with the flow back at 0
// until the next calculation; neither the program's kind nor the entry's
// changes.
TEST_F(CostoRiego, CambiarElTipoDeLugarPoneElCaudalACero)
{
    Riego_("S1", -1);
    m.ModoParcela = -1;
    auto w = Calcula([this](QDialog* d) {
        EXPECT_EQ(Texto(d, "TextCaudal"), QStringLiteral(" 4"));
        Pulsa(*d, "OptionFinca");
        EXPECT_EQ(Texto(d, "TextCaudal"), QStringLiteral(" 0"));
        EXPECT_EQ(Texto(d, "Label12"), QStringLiteral("Finca o grupos de parcelas afectado"));
        EXPECT_EQ(Entradas(Hijo<QComboBox>(d, "ComboFinca")), QStringList{QStringLiteral("Finca Alta")});
        EXPECT_EQ(m.ModoParcela, -1);
        Elige(*d, "ComboFinca", QStringLiteral("Finca Alta"));
        EXPECT_EQ(Texto(d, "TextCaudal"), QStringLiteral(" 3.5"));
        Pulsa(*d, "OptionParcela");
        EXPECT_EQ(Texto(d, "TextCaudal"), QStringLiteral(" 0"));
        EXPECT_EQ(Texto(d, "Label12"), QStringLiteral("Sector afectado"));
        Pulsa(*d, "Cancelar");
    });
    EXPECT_EQ(m.Riegos[1].PorParcelaRiego, -1);
    EXPECT_EQ(m.Riegos[1].FincaRiego, QStringLiteral("S1"));
}

TEST_F(CostoRiego, LaAyudaMuestraElTema22)
{
    Riego_("S1", -1);
    int tema = 0;
    auto w = Calcula([&](QDialog* d) {
        EnModal<FormSugerencia>([&](FormSugerencia& f) {
            tema = m.TemaAyuda;
            f.reject();
        });
        Pulsa(*d, "BotonAyuda");
        Pulsa(*d, "Cancelar");
    });
    EXPECT_EQ(tema, 22);
    EXPECT_EQ(m.TemaAyuda, 0);
}

} // namespace prueba_form_ges_costo_riego_test
