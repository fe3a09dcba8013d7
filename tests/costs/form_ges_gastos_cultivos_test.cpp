// The crop cost sheet and its final listing driven through their controls:
// totals, crop and campaign picks, rows struck out and put back, the marks
// stored or put back on leaving and before another holding loads, the
// listing's grids, its export read back and its printout.

#include "base/textos.h"
#include "book/book.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "costs/costs.h"
#include "costs/form_ges_gastos_cultivos.h"
#include "costs/form_ges_gastos_resumen.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/disco_lleno.h"
#include "support/hoja_leida.h"
#include "support/impresion.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace prueba_form_ges_gastos_cultivos_test {

namespace {

double Dia(int y, int mes, int d) { return DiaOle(QDate(y, mes, d)); }

} // namespace

class GastosCultivos : public ::testing::Test {
protected:
    GastosCultivos()
    {
        PreparaExplotacion(m, QStringLiteral("Sur"), {QStringLiteral("2025"), QStringLiteral("2026")}, 2);
        m.SignoMoneda = QStringLiteral("€");
        m.Campañas.Fila(1, 2).FechaInicioCampaña = Dia(2026, 1, 1);
        m.Campañas.Fila(1, 2).FechaFinCampaña = Dia(2027, 1, 1);
        for (const auto& [nombre, superficie] : {std::pair{"Olivo", 1.0f}, std::pair{"Vid", 7.0f}}) {
            m.CultivosCampaña.Crece();
            m.CultivosCampaña.Ultima().NombreCultivoCampaña = QString::fromUtf8(nombre);
            m.CultivosCampaña.Ultima().SuperficieCultivoCampaña = superficie;
        }
        Apunte_(100, "Explotación", -1);
        Apunte_(300, "Explotación", -1);
        Apunte_(80, "Olivo");
        Apunte_(60, "Vid");
        m.Labores.Crece();
        m.Labores.Ultima().CultivoLabor = QStringLiteral("Olivo");
        m.Labores.Ultima().CosteLabor = 20;
        m.Labores.Ultima().FechaLabor = Dia(2026, 4, 1);
    }
    ~GastosCultivos() override { delete f.data(); }
    void Apunte_(float importe, const char* cultivo, qint16 general = 0)
    {
        m.Apuntes.Crece();
        Apunte& a = m.Apuntes.Ultima();
        a.FechaApunte = Dia(2026, 3, 1);
        a.GastoApunte = -1;
        a.PrecioApunte = importe;
        a.CantidadApunte = 1;
        a.GeneralApunte = general;
        a.CampañaApunte = 2;
        a.CultivoApunte = QString::fromUtf8(cultivo);
        a.SubcategoriaApunte = QStringLiteral("Gasoil");
        a.CategoriaApunte = QStringLiteral("Combustible");
        a.FincaApunte = QStringLiteral("Finca Norte");
    }
    // A general investment "Nave" of `valor`, ten yearly instalments from
    // 1 February 2026.
    void Nave(float valor)
    {
        m.Amortizaciones.Crece();
        Amortizacion& a = m.Amortizaciones.Ultima();
        a.NombreAmortizacion = QStringLiteral("Nave");
        a.ValorAmortizacion = valor;
        a.AñosAmortizacion = 10;
        a.PeriodoAmortizacion = 1;
        a.GeneralAmortizacion = -1;
        a.FechaInicioAmortizacion = Dia(2026, 2, 1);
    }
    void Abre()
    {
        f = qobject_cast<FormGesGastosCultivos*>(AbreGastosCultivos(m, nullptr));
        ASSERT_TRUE(f);
    }
    QString L(const char* etiqueta) const { return Hijo<QLabel>(*f, etiqueta)->text(); }
    Rejilla* G(const char* nombre) const { return Hijo<Rejilla>(*f, nombre); }
    QString Operaciones() const { return RutaFicheroCampaña(m, QStringLiteral("Operaciones ")); }

    Entorno e;
    Modelo& m = *e.m;
    QPointer<FormGesGastosCultivos> f;
};

// A crop area that is not a number (a damaged or foreign file) leaves a
// share that is not one either: it shows as 0 in the box, as in the
// caption, never "nan".
TEST_F(GastosCultivos, UnaParteQueNoEsNumeroSeMuestraComoCero)
{
    m.CultivosCampaña[1].SuperficieCultivoCampaña = std::numeric_limits<float>::infinity();
    Abre();
    EXPECT_EQ(L("Label2"), QStringLiteral("% de superficie ( 0 %):"));
    EXPECT_EQ(Caja(*f, "TextPorcentaje")->text(), QStringLiteral("0.00"));
}

// The crop bears its share of the general expenses: 12.5 % of 400 is 50,
// and the grand total adds the share.
TEST_F(GastosCultivos, TotalesConLaParteDeLaSuperficie)
{
    Abre();
    EXPECT_EQ(L("Label2"), QStringLiteral("% de superficie ( 12.5 %):"));
    EXPECT_EQ(Caja(*f, "TextPorcentaje")->text(), QStringLiteral("12.50"));
    EXPECT_EQ(L("Label5"), QStringLiteral("GASTOS GENERALES DE LA EXPLOTACIÓN PARA EL CULTIVO: Olivo"));
    EXPECT_EQ(L("LabelGastos"), QStringLiteral("400.00"));
    EXPECT_EQ(L("LabelSaldo"), QStringLiteral("50.00"));
    EXPECT_EQ(L("LabelSaldoComunes"), QStringLiteral("80.00"));
    EXPECT_EQ(L("LabelOperaciones"), QStringLiteral("20.00"));
    EXPECT_EQ(L("LabelTotal"), QStringLiteral("150.00"));
    EXPECT_EQ(L("Label11"), QStringLiteral("€"));
    const QString fecha = TextoFechaLocalOVacia(Dia(2026, 3, 1));
    EXPECT_EQ(Fila(G("GridComunes"), 1),
              (QStringList{"3", fecha, "Gasoil ", "Combustible ", "Finca Norte ", "-80.00"}));
    EXPECT_EQ(Fila(G("GridOperaciones"), 1),
              (QStringList{"1", TextoFechaLocalOVacia(Dia(2026, 4, 1)), "Operaciones de labores ", " ", "-20.00"}));
    // A share typed and applied.
    Escribe(Caja(*f, "TextPorcentaje"), QStringLiteral("25"));
    Pulsa(*f, "Aceptar");
    EXPECT_EQ(L("LabelSaldo"), QStringLiteral("100.00"));
    EXPECT_EQ(L("LabelTotal"), QStringLiteral("200.00"));
    // Another crop: its own share and rows.
    Elige(*f, "ComboCultivo", QStringLiteral("Vid"));
    EXPECT_EQ(Caja(*f, "TextPorcentaje")->text(), QStringLiteral("87.50"));
    EXPECT_EQ(L("LabelSaldoComunes"), QStringLiteral("60.00"));
    EXPECT_EQ(L("LabelOperaciones"), QStringLiteral("0.00"));
}

// The sheet's share and grand total are the sums of the final listing's
// lines: at 25 %, general expenses of 45.38 and 123.42 are lines of -11.35
// and -30.86, so the sheet bears 42.21, not 42.20 (the share of their sum),
// and both show a grand total of 142.21.
TEST_F(GastosCultivos, LaHojaSumaLasLineasDelListado)
{
    m.Apuntes.Limpia();
    Apunte_(45.38f, "Explotación", -1);
    Apunte_(123.42f, "Explotación", -1);
    Apunte_(80, "Olivo");
    Abre();
    Escribe(Caja(*f, "TextPorcentaje"), QStringLiteral("25"));
    Pulsa(*f, "Aceptar");
    EXPECT_EQ(L("LabelGastos"), QStringLiteral("168.80"));
    EXPECT_EQ(L("LabelSaldo"), QStringLiteral("42.21"));
    EXPECT_EQ(L("LabelTotal"), QStringLiteral("142.21"));
    EnModal<FormGesGastosResumen>([&](FormGesGastosResumen& r) {
        Rejilla* g = Hijo<Rejilla>(r, "GridGenerales");
        EXPECT_EQ(Columna(g, 5, 6), (QStringList{"", "", "-11.35", "-30.86", "-80.00", "-20.00"}));
        EXPECT_EQ(Hijo<QLabel>(r, "LabelSaldo")->text(), QStringLiteral("142.21"));
        Pulsa(r, "SalirUsuario");
    });
    Pulsa(*f, "VerListado");
}

// A mark struck on crop A's entry does not strike crop B's row at the same
// place; "Guardar cambios y salir" stores it with the lists' room as counts.
TEST_F(GastosCultivos, ExcluirUnApunteYGuardar)
{
    Abre();
    PulsaFila(G("GridComunes"), 1);
    EXPECT_TRUE(Boton(*f, "BotonExcluirComunes")->isEnabled());
    EXPECT_FALSE(Boton(*f, "BotonIncluirComunes")->isEnabled());
    Pulsa(*f, "BotonExcluirComunes");
    EXPECT_TRUE(G("GridComunes")->Tachada(1, 2));
    EXPECT_FALSE(Boton(*f, "BotonExcluirComunes")->isEnabled());
    EXPECT_EQ(L("LabelSaldoComunes"), QStringLiteral("0.00"));
    Elige(*f, "ComboCultivo", QStringLiteral("Vid"));
    EXPECT_FALSE(G("GridComunes")->Tachada(1, 2));
    EXPECT_EQ(L("LabelSaldoComunes"), QStringLiteral("60.00"));
    Pulsa(*f, "AceptarCambios");
    EXPECT_EQ(HexDe(LeeBytes(Operaciones())),
              HexDe(Hex("04 00 04 00 01 00  00 00 00 00 00 00 00 00  00 00 00 00 FF FF 00 00  00 00")));
    // Opened again, the entry is still struck.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Abre();
    EXPECT_TRUE(G("GridComunes")->Tachada(1, 2));
    PulsaFila(G("GridComunes"), 1);
    EXPECT_TRUE(Boton(*f, "BotonIncluirComunes")->isEnabled());
}

// Leaving without saving puts the marks back; opening and leaving with
// "Guardar" writes nothing when nothing changed.
TEST_F(GastosCultivos, SalirSinGuardarYGuardarSinCambios)
{
    Abre();
    Pulsa(*f, "AceptarCambios");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFile::exists(Operaciones()));
    Abre();
    PulsaFila(G("GridExplotaciones"), 2);
    Pulsa(*f, "BotonExcluirGenerales");
    EXPECT_EQ(m.ExcluidoGastoGeneralOperacion[2], -1);
    EXPECT_EQ(L("LabelGastos"), QStringLiteral("100.00"));
    Pulsa(*f, "SalirUsuario");
    EXPECT_EQ(m.ExcluidoGastoGeneralOperacion[2], 0);
    EXPECT_FALSE(QFile::exists(Operaciones()));
}

// A notebook row added or dropped while the sheet is open moves the marks
// of the rows after it, in memory and in the file. A mark struck out on the
// sheet and not kept is never stored by that move, and "Salir sin guardar
// cambios" puts back the kept marks where their rows now stand.
TEST_F(GastosCultivos, SalirSinGuardarTrasUnaFilaNuevaDelCuaderno)
{
    m.Partes.Crece();
    m.Partes.Ultima().CultivoParte = QStringLiteral("Olivo");
    m.Partes.Ultima().CosteManoObraParte = 30;
    m.Partes.Ultima().FechaParte = Dia(2026, 5, 1);
    // The work report (row 2 of the operations, after the tillage) struck
    // out and kept.
    Abre();
    PulsaFila(G("GridOperaciones"), 2);
    Pulsa(*f, "BotonExcluirOperaciones");
    Pulsa(*f, "AceptarCambios");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The tillage struck out and not kept; meanwhile a treatment is opened
    // in the notebook and dropped, then one is added.
    Abre();
    PulsaFila(G("GridOperaciones"), 1);
    Pulsa(*f, "BotonExcluirOperaciones");
    m.Tratamientos.Crece();
    ASSERT_TRUE(MarcasTrasCambioCuaderno(m, &m.Tratamientos, 1, 1));
    m.Tratamientos.Borra(1);
    ASSERT_TRUE(MarcasTrasCambioCuaderno(m, &m.Tratamientos, 1, -1));
    m.Tratamientos.Crece();
    ASSERT_TRUE(MarcasTrasCambioCuaderno(m, &m.Tratamientos, 1, 1));
    EXPECT_EQ(m.ExcluidoGastoCultivoOperacion[1], -1);
    EXPECT_EQ(m.ExcluidoGastoCultivoOperacion[3], -1);
    Pulsa(*f, "SalirUsuario");
    const auto marcas = [&] {
        QStringList t;
        for (int k = 1; k <= m.ExcluidoGastoCultivoOperacion.Num(); ++k)
            t << QString::number(m.ExcluidoGastoCultivoOperacion[k]);
        return t.join(QLatin1Char(' '));
    };
    EXPECT_EQ(marcas(), QStringLiteral("0 0 -1"));
    LeeFicheroOperaciones(m);
    EXPECT_EQ(marcas(), QStringLiteral("0 0 -1"));
}

// "Guardar cambios y salir" on a full disk: the writer says why and the
// sheet stays open with the mark, so that a later try stores it.
TEST_F(GastosCultivos, GuardarQueFallaNoCierra)
{
    const QString r = EnDiscoLleno(16, [&] {
        Abre();
        PulsaFila(G("GridComunes"), 1);
        Pulsa(*f, "BotonExcluirComunes");
        Pulsa(*f, "AceptarCambios");
        QStringList r{QString::number(e.errores.size()), QString::number(f->isVisible()),
                      QString::number(m.ExcluidoGastoComunOperacion[3])};
        LiberaDisco();
        Pulsa(*f, "AceptarCambios");
        r << QString::number(f->isVisible());
        return r.join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "1|1|-1|0");
    EXPECT_EQ(HexDe(LeeBytes(Operaciones())),
              HexDe(Hex("04 00 04 00 01 00  00 00 00 00 00 00 00 00  00 00 00 00 FF FF 00 00  00 00")));
}

// Escape leaves as "Salir sin guardar cambios" (and the close box) does: the
// marks as they were at opening, nothing written.
TEST_F(GastosCultivos, EscapeNoGuardaNiDejaLasMarcas)
{
    Abre();
    PulsaFila(G("GridComunes"), 1);
    Pulsa(*f, "BotonExcluirComunes");
    ASSERT_EQ(m.ExcluidoGastoComunOperacion[3], -1);
    QTest::keyClick(f.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_EQ(m.ExcluidoGastoComunOperacion[3], 0);
    EXPECT_FALSE(QFile::exists(Operaciones()));
}

// The program ending closes the sheet as another holding does: the changed
// marks are stored first; one that cannot be stored keeps the sheet open,
// and the program with it, until the disk has room.
TEST_F(GastosCultivos, AlTerminarElProgramaGuardaLasMarcas)
{
    const QString r = EnDiscoLleno(16, [&] {
        Abre();
        PulsaFila(G("GridComunes"), 1);
        Pulsa(*f, "BotonExcluirComunes");
        QStringList r{QString::number(Ventanas::CierraPorTurnos()), QString::number(!e.errores.isEmpty()),
                      QString::number(f && f->isVisible())};
        LiberaDisco();
        r << QString::number(Ventanas::CierraPorTurnos());
        return r.join(QLatin1Char('|'));
    });
    EXPECT_EQ(r.toStdString(), "0|1|1|1");
    EXPECT_EQ(HexDe(LeeBytes(Operaciones())),
              HexDe(Hex("04 00 04 00 01 00  00 00 00 00 00 00 00 00  00 00 00 00 FF FF 00 00  00 00")));
}

// A click on an instalment row, or below the list, takes the last book row.
TEST_F(GastosCultivos, ClicBajoLasFilasDelLibro)
{
    Nave(1000);
    Abre();
    f->FijaHoy([] { return Dia(2026, 6, 1); });
    Elige(*f, "ComboCampaña", QStringLiteral("2026"));
    EXPECT_EQ(Columna(G("GridExplotaciones"), 0, 3), (QStringList{"1", "2", "5"}));
    EXPECT_EQ(L("LabelGastos"), QStringLiteral("500.00"));
    PulsaFila(G("GridExplotaciones"), 3);
    Pulsa(*f, "BotonExcluirGenerales");
    EXPECT_EQ(m.ExcluidoGastoGeneralOperacion[2], -1);
    EXPECT_EQ(L("LabelGastos"), QStringLiteral("200.00"));
}

// The amounts of a large holding, of eight and nine figures, show whole in
// the three lists, an instalment's among them, and in the final listing's
// expenses and income: each amount's column takes the width its largest
// figure needs.
TEST_F(GastosCultivos, LasCifrasGrandesSeVenEnteras)
{
    Apunte_(98765432, "Explotación", -1);
    Apunte_(12345678, "Olivo");
    Apunte_(87654320, "Olivo");
    m.Apuntes.Ultima().GastoApunte = 0;
    m.Labores.Ultima().CosteLabor = 23456788;
    Nave(1e9f);
    Abre();
    f->FijaHoy([] { return Dia(2026, 6, 1); });
    Elige(*f, "ComboCampaña", QStringLiteral("2026"));
    ASSERT_EQ(Columna(G("GridExplotaciones"), 5, 4).join(QLatin1Char(' ')).toStdString(),
              "-100.00 -300.00 -98,765,432.00 -100,000,000.00");
    ASSERT_EQ(G("GridComunes")->Texto(2, 5), QStringLiteral("-12,345,678.00"));
    ASSERT_EQ(G("GridOperaciones")->Texto(1, 4), QStringLiteral("-23,456,788.00"));
    EXPECT_TRUE(SeVenEnteras(G("GridExplotaciones"), {5}, 4));
    EXPECT_TRUE(SeVenEnteras(G("GridComunes"), {5}, 2));
    EXPECT_TRUE(SeVenEnteras(G("GridOperaciones"), {4}, 1));
    EnModal<FormGesGastosResumen>([&](FormGesGastosResumen& r) {
        Rejilla* gastos = Hijo<Rejilla>(r, "GridGenerales");
        Rejilla* ingresos = Hijo<Rejilla>(r, "GridIngresos");
        EXPECT_EQ(gastos->Texto(6, 5), QStringLiteral("-12,500,000.00"));
        EXPECT_EQ(ingresos->Texto(3, 5), QStringLiteral("87,654,320.00"));
        EXPECT_TRUE(SeVenEnteras(gastos, {5}, gastos->Filas() - 1));
        EXPECT_TRUE(SeVenEnteras(ingresos, {5}, ingresos->Filas() - 1));
        Pulsa(r, "SalirUsuario");
    });
    Pulsa(*f, "VerListado");
}

// Past the first 32767 rows of the ten notebook tables a row has no room
// for its mark: clicking it leaves both buttons off instead of offering an
// "Excluir apunte" that strikes nothing.
TEST_F(GastosCultivos, FilaDelCuadernoSinSitioParaSuMarca)
{
    m.Labores.Redimensiona(Tabla<Labor>::MaxFilas);
    m.Partes.Crece();
    m.Partes.Ultima().CultivoParte = QStringLiteral("Olivo");
    m.Partes.Ultima().CosteManoObraParte = 30;
    m.Partes.Ultima().FechaParte = Dia(2026, 5, 1);
    Abre();
    EXPECT_EQ(Columna(G("GridOperaciones"), 4, 2), (QStringList{"-20.00", "-30.00"}));
    PulsaFila(G("GridOperaciones"), 2);
    EXPECT_FALSE(Boton(*f, "BotonExcluirOperaciones")->isEnabled());
    EXPECT_FALSE(Boton(*f, "BotonIncluirOperaciones")->isEnabled());
    // The first row has its mark and is struck as before.
    PulsaFila(G("GridOperaciones"), 1);
    EXPECT_TRUE(Boton(*f, "BotonExcluirOperaciones")->isEnabled());
    Pulsa(*f, "BotonExcluirOperaciones");
    EXPECT_EQ(m.ExcluidoGastoCultivoOperacion[1], -1);
    EXPECT_EQ(L("LabelOperaciones"), QStringLiteral("30.00"));
}

// The crop plan changed in its own window while the sheet was open: back on
// the sheet, the crop list is the plan's, the crop shown stays with its
// share of the new surface, and a crop taken out of the plan cannot be
// picked.
TEST_F(GastosCultivos, ElPlanDeCultivosCambiadoMientrasEstaAbierta)
{
    Abre();
    Activa(*f);
    QWidget otra;
    Activa(otra);
    m.CultivosCampaña.Borra(2);
    m.CultivosCampaña.Crece();
    m.CultivosCampaña.Ultima().NombreCultivoCampaña = QStringLiteral("Almendro");
    m.CultivosCampaña.Ultima().SuperficieCultivoCampaña = 3;
    Activa(*f);
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*f, "ComboCultivo")), (QStringList{"Olivo", "Almendro"}));
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboCultivo")->currentText(), QStringLiteral("Olivo"));
    EXPECT_EQ(Caja(*f, "TextPorcentaje")->text(), QStringLiteral("25.00"));
    EXPECT_EQ(L("LabelSaldo"), QStringLiteral("100.00"));
    Elige(*f, "ComboCultivo", QStringLiteral("Almendro"));
    EXPECT_EQ(L("Label7"), QStringLiteral("GASTOS COMUNES AL CULTIVO: Almendro"));
    EXPECT_EQ(Caja(*f, "TextPorcentaje")->text(), QStringLiteral("75.00"));
    EXPECT_EQ(L("LabelSaldoComunes"), QStringLiteral("0.00"));
}

// An entry taken out of the book while the sheet was open: back on the
// sheet the lists are made again, and the row struck out is the entry it
// shows, not the one that moved up to its old place.
TEST_F(GastosCultivos, VolverTrasQuitarUnApunteExcluyeElQueSeVe)
{
    Abre();
    Activa(*f);
    QWidget otra;
    Activa(otra);
    ASSERT_TRUE(QuitaApunte(m, 1).grabado);
    Activa(*f);
    EXPECT_EQ(Columna(G("GridExplotaciones"), 0, 2), (QStringList{"1", ""}));
    EXPECT_EQ(Fila(G("GridComunes"), 1)[0], QStringLiteral("2"));
    EXPECT_FALSE(Boton(*f, "BotonExcluirComunes")->isEnabled());
    PulsaFila(G("GridComunes"), 1);
    Pulsa(*f, "BotonExcluirComunes");
    EXPECT_EQ(m.ExcluidoGastoComunOperacion[2], -1);
    EXPECT_EQ(m.ExcluidoGastoComunOperacion[3], 0);
    EXPECT_EQ(L("LabelSaldoComunes"), QStringLiteral("0.00"));
}

// Every crop taken out of the plan: the headings name none.
TEST_F(GastosCultivos, SinCultivosLasCabecerasNoNombranNinguno)
{
    Abre();
    Activa(*f);
    QWidget otra;
    Activa(otra);
    m.CultivosCampaña.Redimensiona(0);
    Activa(*f);
    EXPECT_EQ(Hijo<QComboBox>(*f, "ComboCultivo")->count(), 0);
    EXPECT_EQ(L("Label5"), QStringLiteral("GASTOS GENERALES DE LA EXPLOTACIÓN PARA EL CULTIVO: "));
    EXPECT_EQ(L("Label7"), QStringLiteral("GASTOS COMUNES AL CULTIVO: "));
    EXPECT_EQ(L("Label9"), QStringLiteral("GASTOS POR OPERACIONES AL CULTIVO: "));
}

// A transfer is no cost: with no crop chosen, its legs (which carry no
// crop) stand in "GASTOS COMUNES AL CULTIVO:" at 0, keeping their marks'
// places, and add nothing to its "Total gastos", to "Gastos totales" or to
// the final listing. The origin leg showed -50.00 and counted 50.00.
TEST_F(GastosCultivos, UnaTransferenciaNoEsUnGasto)
{
    m.Apuntes.Limpia();
    Apunte_(30, "");
    for (int sentido : {1, 2})
        AñadeApuntes(m, {PiernaTransferencia(sentido, 50, 2, Dia(2026, 3, 2))});
    m.CultivosCampaña.Redimensiona(0);
    Abre();
    EXPECT_EQ(L("Label7"), QStringLiteral("GASTOS COMUNES AL CULTIVO: "));
    const QString fecha = TextoFechaLocalOVacia(Dia(2026, 3, 1));
    EXPECT_EQ(Fila(G("GridComunes"), 1), (QStringList{"1", fecha, "Gasoil ", "Combustible ", "Finca Norte ", "-30.00"}));
    EXPECT_EQ(Fila(G("GridComunes"), 2),
              (QStringList{"2", TextoFechaLocalOVacia(Dia(2026, 3, 2)), "Transferencia ", " ", " ", "0.00"}));
    EXPECT_EQ(L("LabelSaldoComunes"), QStringLiteral("30.00"));
    EXPECT_EQ(L("LabelTotal"), QStringLiteral("30.00"));
    EnModal<FormGesGastosResumen>([&](FormGesGastosResumen& r) {
        Rejilla* g = Hijo<Rejilla>(r, "GridGenerales");
        EXPECT_EQ(Columna(g, 5, 4), (QStringList{"", "", "-30.00", "0.00"}));
        EXPECT_EQ(Hijo<QLabel>(r, "LabelSaldo")->text(), QStringLiteral("30.00"));
        Pulsa(r, "SalirUsuario");
    });
    Pulsa(*f, "VerListado");
}

// Another holding about to load: the changed marks are stored, the sheet
// closes.
TEST_F(GastosCultivos, OtraExplotacionGuardaLasMarcasAntes)
{
    Abre();
    PulsaFila(G("GridOperaciones"), 1);
    Pulsa(*f, "BotonExcluirOperaciones");
    LimpiaGridsExplotacion();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_EQ(HexDe(LeeBytes(Operaciones())),
              HexDe(Hex("04 00 04 00 01 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  FF FF")));
}

// The final listing: the struck line is missing and the numbers close up,
// the general lines weighted by the share; its export carries the export
// headings and the grid keeps its own.
TEST_F(GastosCultivos, ListadoDefinitivoYSuExportacion)
{
    Abre();
    PulsaFila(G("GridExplotaciones"), 1);
    Pulsa(*f, "BotonExcluirGenerales");
    EnModal<FormGesGastosResumen>([&](FormGesGastosResumen& r) {
        Rejilla* g = Hijo<Rejilla>(r, "GridGenerales");
        EXPECT_EQ(Fila(g, 1)[2], QStringLiteral("           TOTAL GASTOS PARA EL CULTIVO:"));
        EXPECT_EQ(Fila(g, 1)[3], QStringLiteral("Olivo"));
        EXPECT_EQ(Columna(g, 0, 5), (QStringList{"", "", "1", "2", "3"}));
        EXPECT_EQ(Columna(g, 5, 5), (QStringList{"", "", "-37.50", "-80.00", "-20.00"}));
        EXPECT_EQ(Hijo<QLabel>(r, "LabelSaldo")->text(), QStringLiteral("137.50"));
        const QStringList abiertos = DocumentosAbiertos([&] { Pulsa(r, "ExportarGastos"); });
        ASSERT_EQ(abiertos.size(), 1);
        const auto celdas = LeeHojaLeida(abiertos[0]).textos;
        EXPECT_EQ(celdas.value(QStringLiteral("B1")), QStringLiteral("  Fecha"));
        EXPECT_EQ(celdas.value(QStringLiteral("F1")), QStringLiteral("          Gastos"));
        EXPECT_EQ(celdas.value(QStringLiteral("C2")), QStringLiteral("           TOTAL GASTOS PARA EL CULTIVO:"));
        EXPECT_EQ(celdas.value(QStringLiteral("F4")), QStringLiteral("-37.50"));
        EXPECT_EQ(Fila(g, 0)[1], QStringLiteral("     Fecha"));
        EXPECT_EQ(Fila(g, 0)[5], QStringLiteral("    Gastos"));
        Pulsa(r, "SalirUsuario");
    });
    Pulsa(*f, "VerListado");
}

// "Todas" with half a million instalment rows (450 monthly investments of
// a hundred years) refills in well under a second: the rows are made when
// shown, the first and the last as the grid asks for them.
TEST_F(GastosCultivos, TodasConMedioMillonDeCuotasSeRellenaPronto)
{
    for (int k = 0; k < 450; ++k) {
        m.Amortizaciones.Crece();
        Amortizacion& a = m.Amortizaciones.Ultima();
        a.NombreAmortizacion = QStringLiteral("Nave %1").arg(k + 1);
        a.FincaAmortizacion = QStringLiteral("Explotación");
        a.ValorAmortizacion = 120000;
        a.AñosAmortizacion = 100;
        a.PeriodoAmortizacion = 2;
        a.FechaInicioAmortizacion = Dia(1926, 1, 15);
        a.GeneralAmortizacion = -1;
    }
    Abre();
    f->FijaHoy([] { return Dia(2026, 12, 15); });
    const qint64 ms = MejorTiempoDeTrabajo(3, [&] {
        EligeConTeclado(*f, "ComboCampaña", QStringLiteral("Todas"));
        f->repaint();
    });
    Rejilla* g = G("GridExplotaciones");
    ASSERT_EQ(g->Filas(), 1 + 2 + 450 * 1200);
    EXPECT_EQ(Fila(g, 3), (QStringList{"5", TextoFechaLocalOVacia(Dia(1926, 1, 15)), "Nave 1 ", "Amortizaciones ",
                                       "Explotación ", "-100.00"}));
    EXPECT_EQ(Fila(g, g->Filas() - 1), (QStringList{QString::number(4 + 1200), TextoFechaLocalOVacia(Dia(2025, 12, 15)),
                                                     "Nave 450 ", "Amortizaciones ", "Explotación ", "-100.00"}));
    EXPECT_EQ(L("LabelGastos"), QStringLiteral("54,000,400.00"));
    // Every row's texts made at the refill, the fault this is for, takes
    // 2.7 s against 2 ms, measured with the machine loaded.
    EXPECT_LT(ms, 300) << "Todas";
}

// Many small amounts add up as a person adds them: in single precision a
// thousand expenses of 12.34 made 12,339.91 and five hundred of 99.99 made
// 49,994.77. Each list's total, the grand total and the final listing's.
TEST_F(GastosCultivos, MuchosImportesSumanSinDerivar)
{
    const struct {
        const char* caso;
        const char* cultivo;   // the book's crop; empty: notebook costs
        qint16 general;
        float importe;
        int veces;
        const char* etiqueta;
        const char* total;
    } casos[] = {
        {"general", "Explotación", -1, 12.34f, 1000, "LabelGastos", "12,340.00"},
        {"common", "Olivo", 0, 99.99f, 500, "LabelSaldoComunes", "49,995.00"},
        {"operations", "", 0, 0.1f, 10000, "LabelOperaciones", "1,000.00"},
    };
    for (const auto& c : casos) {
        m.Apuntes.Limpia();
        m.Labores.Limpia();
        for (int k = 0; k < c.veces; ++k) {
            if (*c.cultivo) {
                Apunte_(c.importe, c.cultivo, c.general);
            } else {
                m.Labores.Crece();
                m.Labores.Ultima().CultivoLabor = QStringLiteral("Olivo");
                m.Labores.Ultima().CosteLabor = c.importe;
            }
        }
        Abre();
        EXPECT_EQ(L(c.etiqueta), QString::fromUtf8(c.total)) << c.caso;
        if (!c.general) {
            EXPECT_EQ(L("LabelTotal"), QString::fromUtf8(c.total)) << c.caso;
            EnModal<FormGesGastosResumen>([&](FormGesGastosResumen& r) {
                EXPECT_EQ(Hijo<QLabel>(r, "LabelSaldo")->text(), QString::fromUtf8(c.total)) << c.caso;
                Pulsa(r, "SalirUsuario");
            });
            Pulsa(*f, "VerListado");
        }
        delete f.data();
    }
    // The income of the listing likewise.
    m.Apuntes.Limpia();
    for (int k = 0; k < 1000; ++k) {
        Apunte_(12.34f, "Olivo");
        m.Apuntes.Ultima().GastoApunte = 0;
    }
    Abre();
    EnModal<FormGesGastosResumen>([&](FormGesGastosResumen& r) {
        EXPECT_EQ(Hijo<QLabel>(r, "LabelIngresos")->text(), QStringLiteral("12,340.00"));
        Pulsa(r, "SalirUsuario");
    });
    Pulsa(*f, "VerListado");
}

// 120 lines break by the page's height, upright and lying; the expense
// printout cuts its texts; the running number stands at 10, 9 or 8.
TEST(ImpresionListadoCultivo, SaltosPorPosicionEnAmbasOrientaciones)
{
    Entorno e;
    CapturaImpresion captura;
    UnaImpresora impresora;
    ListadoCultivo l;
    l.cultivo = QStringLiteral("Olivo");
    for (int k = 1; k <= 120; ++k)
        l.lineas.push_back({k, Dia(2026, 3, 1), QString(40, QLatin1Char('c')), QString(30, QLatin1Char('k')),
                            QString(30, QLatin1Char('f')), -1});
    l.total = 120;
    for (const bool apaisado : {false, true}) {
        RespondeImpresion("CmdOk", [apaisado](QDialog* d) {
            auto* horizontal = Hijo<QRadioButton>(d, "OptionHorizontal");
            horizontal->setEnabled(true);
            if (apaisado)
                horizontal->click();
        });
        ASSERT_TRUE(ImprimeListadoCultivo(nullptr, *e.m, l));
        ASSERT_FALSE(captura.documentos.empty());
        const DocumentoImpreso& doc = captura.documentos.back();
        EXPECT_EQ(doc.ajustes.Orientacion == QPageLayout::Landscape, apaisado);
        const double pie = AreaImprimible(doc.ajustes).height() - 20;
        EXPECT_GE(doc.paginas.size(), 3u) << apaisado;
        int lineas = 0;
        for (const PaginaImpresa& p : doc.paginas) {
            for (const OperacionImpresa& t : TextosDePagina(p)) {
                EXPECT_LE(t.y, pie) << t.texto.toStdString();
                lineas += t.texto == QString(30, QLatin1Char('c')) ? 1 : 0;
            }
        }
        EXPECT_EQ(lineas, 120);
        EXPECT_FALSE(Busca(doc, QString(40, QLatin1Char('c'))));
        EXPECT_TRUE(Busca(doc, QString(19, QLatin1Char('k'))));
        EXPECT_TRUE(Busca(doc, QString(22, QLatin1Char('f'))));
        for (const auto& [numero, columna] : {std::pair{" 5", 10}, std::pair{" 50", 9}, std::pair{" 120", 8}}) {
            const OperacionImpresa* op = Busca(doc, QString::fromUtf8(numero));
            ASSERT_TRUE(op) << numero;
            EXPECT_NEAR(op->x, (columna - 1) * 2.0, 1e-6) << numero;
        }
    }
}

// Once through the real printer into a PDF file: the title is in its text.
TEST(ImpresionListadoCultivo, LosGastosEnUnPdf)
{
    SALTA_SIN_PDFTOTEXT();
    Entorno e;
    UnaImpresora impresora;
    ListadoCultivo l;
    l.cultivo = QStringLiteral("Olivo");
    l.lineas.push_back({1, Dia(2026, 3, 1), QStringLiteral("Gasoil"), QStringLiteral("Combustible"),
                        QStringLiteral("Finca Norte"), -80});
    l.total = 80;
    const QString fichero = e.Ruta(QStringLiteral("Listado.pdf"));
    ImprimeEnPdf(fichero, [&](GuionTest&) { ImprimeListadoCultivo(nullptr, *e.m, l); });
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL GASTOS PARA EL CULTIVO: Olivo"))) << texto.toStdString();
}

} // namespace prueba_form_ges_gastos_cultivos_test
