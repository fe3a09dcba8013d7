#include "book/book.h"
#include "book/form_ges_gasto_ingreso.h"
#include "book/form_ges_gastos_ingresos.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>

namespace prueba_form_ges_gastos_ingresos_test {

namespace {

struct LocaleRegistro {
    LocaleRegistro() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    ~LocaleRegistro() { QLocale::setDefault(QLocale::c()); }
};

Apunte Plano(bool gasto, float total, qint16 campaña = 1, const char* cuenta = "Caja", bool pendiente = false)
{
    Apunte a;
    a.FechaApunte = 46000;
    a.GastoApunte = gasto ? -1 : 0;
    a.PrecioApunte = total;
    a.CantidadApunte = 1;
    a.TotalApunte = total;
    a.CampañaApunte = campaña;
    a.PendienteApunte = pendiente ? -1 : 0;
    a.CuentaOrigenApunte = QString::fromUtf8(cuenta);
    a.FincaApunte = QStringLiteral("S1");
    a.DestinatarioApunte = QStringLiteral("Agro SL");
    a.SubcategoriaApunte = gasto ? QStringLiteral("Nitrato") : QStringLiteral("Venta");
    return a;
}

Apunte Pierna(int sentido, float importe)
{
    Apunte a;
    a.FechaApunte = 46000;
    a.TransferenciaApunte = -1;
    a.GastoApunte = sentido == 1 ? -1 : 0;
    a.SentidoTransferenciaApunte = qint16(sentido);
    a.ImporteTransferenciaApunte = importe;
    a.CampañaApunte = 1;
    a.SubcategoriaApunte = QStringLiteral("Transferencia");
    a.CuentaOrigenApunte = QStringLiteral("Caja");
    a.CuentaFinalApunte = QStringLiteral("Banco");
    return a;
}

struct Registro {
    LocaleRegistro locale;
    Entorno e;
    Modelo& m = *e.m;
    std::unique_ptr<FormGesGastosIngresos> w;

    explicit Registro(const QList<Apunte>& libro = {})
    {
        PreparaExplotacion(m, QStringLiteral("Granja"), {QStringLiteral("2025"), QStringLiteral("2026")}, 1);
        LlenaSectoresFincasCultivos(m, 2.5f);
        m.TipoIvaCompras = 21;
        m.TipoIvaVentas = 12;
        m.NombreImpuesto = QStringLiteral("Iva");
        for (const char* nombre : {"Caja", "Banco"}) {
            m.Cuentas.Crece();
            m.Cuentas.Ultima().NombreCuenta = QString::fromUtf8(nombre);
        }
        m.Subcategorias.Crece();
        m.Subcategorias.Ultima().NombreSubcategoria = QStringLiteral("Nitrato");
        m.Destinatarios.Crece();
        m.Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Agro SL");
        for (const Apunte& a : libro) {
            m.Apuntes.Crece();
            m.Apuntes.Ultima() = a;
        }
    }
    FormGesGastosIngresos& Abre()
    {
        w = std::make_unique<FormGesGastosIngresos>(m, nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->Carga();
        w->show();
        w->Activa();
        return *w;
    }
    QString Fichero(const char* prefijo) const
    {
        return m.RutaExplotacion + QString::fromUtf8(prefijo) + m.SufijoExplotacion;
    }
    QStringList Columna(int c) const
    {
        QStringList l;
        for (int f = 1; f <= w->ListadoMostrado().mapa.Num(); ++f)
            l << w->Grid()->Texto(f, c);
        return l;
    }
    QString Etiqueta(const char* nombre) const { return Hijo<QLabel>(*w, nombre)->text(); }
};

} // namespace

// Expense 100, pending income 250 and income 50: the running balance leaves
// the pending income out, the totals take it in, and the balance label
// subtracts the totals.
TEST(FormGesGastosIngresos, SaldoYTotalesDelLibro)
{
    Registro r({Plano(true, 100), Plano(false, 250, 1, "Caja", true), Plano(false, 50)});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    EXPECT_EQ(r.Columna(8), (QStringList{"-100,00", "-100,00", "-50,00"}));
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("300,00"));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QStringLiteral("-100,00"));
    EXPECT_EQ(r.Etiqueta("LabelSaldo"), QStringLiteral("200,00"));
    EXPECT_EQ(Hijo<QLabel>(w, "LabelSaldo")->palette().color(QPalette::WindowText), VerdeListado());
    EXPECT_EQ(w.Grid()->Texto(0, 2), QStringLiteral("                 Subategoría"));
    EXPECT_EQ(w.Grid()->Filas(), 30);
    EXPECT_EQ(w.Grid()->ColorDeFila(2), FondoPendiente());
    EXPECT_EQ(r.m.TotalIngresos, 300);
}

// The campaign chosen at load is the current one: its twin lists only that
// campaign's entries; "Listado completo" lists every campaign.
TEST(FormGesGastosIngresos, LaCampañaActualYElListadoCompleto)
{
    Registro r({Plano(true, 10, 1), Plano(true, 20, 2), Plano(false, 30, 1)});
    auto& w = r.Abre();
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCampaña")->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "3"}));
    Pulsa(w, "ListadoCompleto");
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCampaña")->currentText(), QStringLiteral("Todas"));
    Elige(w, "ComboCampaña", QStringLiteral("2026"));
    EXPECT_EQ(r.Columna(0), QStringList{"2"});
}

// An account's listing takes the transfer leg that leaves or reaches it;
// the all-accounts listing shows both legs and their totals cancel.
TEST(FormGesGastosIngresos, UnaTransferenciaEnLosListadosDeCuenta)
{
    Registro r({Plano(true, 10), Pierna(1, 100), Pierna(2, 100)});
    auto& w = r.Abre();
    EXPECT_EQ(r.Columna(7), (QStringList{"-10,00", "-100,00", "100,00"}));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QStringLiteral("-10,00"));
    Elige(w, "ComboCuentas", QStringLiteral("Banco"));
    EXPECT_EQ(r.Columna(0), QStringList{"3"});
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("100,00"));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QString());
    Elige(w, "ComboCuentas", QStringLiteral("Caja"));
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "2"}));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QStringLiteral("-110,00"));
    // "Sin transferencias" leaves the legs out of the account's listing.
    Pulsa(w, "CheckTransferencias");
    EXPECT_EQ(r.Columna(0), QStringList{"1"});
}

// What the bar ends with: a pick of an account while "Solo gastos" is
// chosen goes back to "Ambos" and every account; "Ambos" hides the legs.
TEST(FormGesGastosIngresos, LaBarraDeFiltrosTerminaEnSuListado)
{
    Registro r({Plano(true, 10), Pierna(1, 100), Pierna(2, 100), Plano(false, 5, 1, "Banco")});
    auto& w = r.Abre();
    Pulsa(w, "OptionGastos");
    EXPECT_EQ(r.Columna(0), QStringList{"1"});
    Elige(w, "ComboCuentas", QStringLiteral("Banco"));
    EXPECT_TRUE(Hijo<QRadioButton>(w, "OptionAmbos")->isChecked());
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCuentas")->currentText(), QStringLiteral("Todas"));
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "2", "3", "4"}));
    Pulsa(w, "OptionIngresos");
    EXPECT_EQ(r.Columna(0), QStringList{"4"});
    Pulsa(w, "OptionAmbos");
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "4"}));
}

// An activation with nothing changed lists nothing and keeps the selection;
// a change of the book relists, and a relisting clears the selection and
// greys Edit, Copy and Delete.
TEST(FormGesGastosIngresos, ActivarSinCambiosNoListaYUnRelistadoQuitaLaSeleccion)
{
    Registro r({Plano(true, 10), Plano(true, 20)});
    auto& w = r.Abre();
    const int listados = w.Listados();
    PulsaFila(w.Grid(), 2);
    EXPECT_EQ(w.ApunteSeleccionado(), 2);
    EXPECT_TRUE(Boton(w, "EditaGI")->isEnabled());
    EXPECT_EQ(FilasResaltadas(w.Grid()), QList<int>{2});
    w.Activa();
    EXPECT_EQ(w.Listados(), listados);
    EXPECT_TRUE(Boton(w, "EditaGI")->isEnabled());

    r.m.Apuntes.AnotaCambio();
    w.Activa();
    EXPECT_EQ(w.Listados(), listados + 1);
    EXPECT_EQ(r.m.FilaGridApunte, 0);
    EXPECT_EQ(w.ApunteSeleccionado(), 0);
    for (const char* b : {"EditaGI", "CopiarTodo", "EliminarGI"})
        EXPECT_FALSE(Boton(w, b)->isEnabled()) << b;
    EXPECT_TRUE(FilasResaltadas(w.Grid()).isEmpty());
}

// A long book makes texts only for the rows the grid shows.
TEST(FormGesGastosIngresos, UnLibroLargoSoloHaceLosTextosQueSeVen)
{
    QList<Apunte> libro;
    for (int k = 0; k < 3000; ++k)
        libro << Plano(k % 2, 1 + k % 7);
    Registro r(libro);
    auto& w = r.Abre();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.ListadoMostrado().mapa.Num(), 3000);
    EXPECT_LT(w.Grid()->TextosPedidos(3), 200);
    const qint64 antes = w.Grid()->TextosPedidos(3);
    w.Activa();
    EXPECT_EQ(w.Grid()->TextosPedidos(3), antes);
}

// New opens the editor modeless on a new row, with the commands that move
// rows greyed while it is open; its Accept stores the entry, and the
// register lists it.
TEST(FormGesGastosIngresos, NuevoTecleadoYAceptadoSeListaYSeGraba)
{
    Registro r({Plano(true, 10)});
    auto& w = r.Abre();
    Pulsa(w, "NewGI");
    QPointer<FormGesGastoIngreso> editor =
        Ventanas::Busca<FormGesGastoIngreso>(QStringLiteral("FormGesGastoIngreso"));
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(r.m.Apuntes.Num(), 2);
    EXPECT_FALSE(Boton(w, "NewGI")->isEnabled());
    Elige(*editor, "ComboFincaGI", QStringLiteral("S2"));
    Elige(*editor, "ComboDestinatarioGI", QStringLiteral("Agro SL"));
    Elige(*editor, "ComboSubcategoriaGI", QStringLiteral("Nitrato"));
    Teclea(*editor, "TextCantidad", QStringLiteral("2"));
    Teclea(*editor, "TextPrecio", QStringLiteral("5"));
    Pulsa(*editor, "BotonAceptar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Boton(w, "NewGI")->isEnabled(); }));
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "2"}));
    EXPECT_EQ(w.Grid()->Texto(2, 7), QStringLiteral("-12,10"));
    auto otro = OtraEjecucion(r.m);
    LeeFicheroApuntes(*otro);
    ASSERT_EQ(otro->Apuntes.Num(), 2);
    EXPECT_FLOAT_EQ(otro->Apuntes[2].TotalApunte, 12.1f);
}

// Delete asks first: Cancel leaves the book as it is, OK removes the entry
// and its other leg and writes the book.
TEST(FormGesGastosIngresos, EliminarPreguntaYQuitaLaTransferenciaEntera)
{
    Registro r({Plano(true, 10), Pierna(1, 100), Pierna(2, 100), Plano(true, 20)});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    const QString pregunta = QStringLiteral("Confirmar la eliminación de este apunte de gasto o ingreso  ¿Esta seguro?");
    PulsaFila(w.Grid(), 3);
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Confirmacion, pregunta, Dialogo::Respuesta::Cancelar);
        Pulsa(w, "EliminarGI");
    }
    EXPECT_EQ(r.m.Apuntes.Num(), 4);
    EXPECT_FALSE(QFileInfo::exists(r.Fichero("GI ")));
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Confirmacion, pregunta, Dialogo::Respuesta::Aceptar);
        Pulsa(w, "EliminarGI");
    }
    ASSERT_EQ(r.m.Apuntes.Num(), 2);
    EXPECT_FLOAT_EQ(r.m.Apuntes[2].TotalApunte, 20);
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "2"}));
    EXPECT_FALSE(Boton(w, "EliminarGI")->isEnabled());
    auto otro = OtraEjecucion(r.m);
    LeeFicheroApuntes(*otro);
    EXPECT_EQ(otro->Apuntes.Num(), 2);
}

// Edit opens the selected entry modally; what it stores shows on return.
TEST(FormGesGastosIngresos, EditarAbreLaEntradaDeLaFilaElegida)
{
    Registro r({Plano(true, 10, 1), Plano(true, 20, 2), Plano(true, 30, 1)});
    auto& w = r.Abre();
    ASSERT_EQ(r.Columna(0), (QStringList{"1", "3"}));
    PulsaFila(w.Grid(), 2);
    EnModal<FormGesGastoIngreso>([](FormGesGastoIngreso& e) {
        EXPECT_EQ(e.Fila(), 3);
        auto* precio = Caja(e, "TextPrecio");
        Borra(precio);
        Teclea(precio, QStringLiteral("40"));
        Pulsa(e, "BotonAceptar");
    });
    Pulsa(w, "EditaGI");
    EXPECT_FLOAT_EQ(r.m.Apuntes[3].PrecioApunte, 40);
    EXPECT_EQ(r.m.Apuntes[3].CampañaApunte, 1);
    EXPECT_EQ(w.Grid()->Texto(2, 4), QStringLiteral("40,00"));
    EXPECT_FALSE(Boton(w, "EditaGI")->isEnabled());
}

// An entry of the invoice windows is not edited or deleted here.
TEST(FormGesGastosIngresos, LosApuntesDeFacturasNoSeEditanAqui)
{
    Apunte factura = Plano(true, 10);
    factura.FacturaApunte = -1;
    Registro r({factura, Plano(true, 20)});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    PulsaFila(w.Grid(), 1);
    EXPECT_FALSE(Boton(w, "EditaGI")->isEnabled());
    EXPECT_FALSE(Boton(w, "EliminarGI")->isEnabled());
    EXPECT_TRUE(Boton(w, "CopiarTodo")->isEnabled());
    EXPECT_FALSE(Hijo<QRadioButton>(w, "OptionEntradaFacturas")->isEnabled());
    PulsaFila(w.Grid(), 2);
    EXPECT_TRUE(Boton(w, "EditaGI")->isEnabled());
}

// Leaving after a delete stores the book and makes the operations history
// again.
TEST(FormGesGastosIngresos, SalirTrasEliminarGrabaElLibroYElHistorial)
{
    Registro r({Plano(true, 10), Plano(true, 20)});
    r.m.CampañaActual = 1;
    auto& w = r.Abre();
    PulsaFila(w.Grid(), 1);
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Confirmacion,
                 QStringLiteral("Confirmar la eliminación de este apunte de gasto o ingreso  ¿Esta seguro?"));
        Pulsa(w, "EliminarGI");
    }
    QFile::remove(r.Fichero("GI "));
    Pulsa(w, "SalirGI");
    EXPECT_TRUE(QFileInfo::exists(r.Fichero("GI ")));
    EXPECT_FALSE(w.isVisible());
}

// Another holding opened while a new entry is being typed: the entry is
// dropped and the register leaves before the tables change.
TEST(FormGesGastosIngresos, OtraExplotacionCancelaElEditorYCierraElRegistro)
{
    Registro r({Plano(true, 10)});
    auto& w = r.Abre();
    Pulsa(w, "NewGI");
    QPointer<FormGesGastoIngreso> editor =
        Ventanas::Busca<FormGesGastoIngreso>(QStringLiteral("FormGesGastoIngreso"));
    ASSERT_TRUE(editor);
    ASSERT_EQ(r.m.Apuntes.Num(), 2);
    LimpiaGridsExplotacion();
    EXPECT_EQ(r.m.Apuntes.Num(), 1);
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }));
}

// Another campaign loaded while a new entry is being typed: the entry is
// dropped, the register stays and is told again at the next change.
TEST(FormGesGastosIngresos, OtraCampañaCancelaElEditorYElRegistroQueda)
{
    Registro r({Plano(true, 10)});
    auto& w = r.Abre();
    for (int vez = 0; vez < 2; ++vez) {
        Pulsa(w, "NewGI");
        QPointer<FormGesGastoIngreso> editor =
            Ventanas::Busca<FormGesGastoIngreso>(QStringLiteral("FormGesGastoIngreso"));
        ASSERT_TRUE(editor) << vez;
        LimpiaGridsCampaña();
        EXPECT_EQ(r.m.Apuntes.Num(), 1) << vez;
        EXPECT_TRUE(w.isVisible()) << vez;
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull() && Boton(w, "NewGI")->isEnabled(); })) << vez;
    }
}

} // namespace prueba_form_ges_gastos_ingresos_test
