#include "book/book.h"
#include "book/form_ges_gasto_ingreso.h"
#include "book/form_ges_gastos_ingresos.h"
#include "core/ficheros/facturas.h"
#include "core/ficheros/libro.h"
#include "core/modelo.h"
#include "invoices/invoices.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/hoja_calculo.h"
#include "platform/progreso.h"
#include "platform/rejilla.h"
#include "printing/frm_prt_dlg.h"
#include "support/ayuda.h"
#include "support/hoja_leida.h"
#include "support/impresion.h"
#include "support/progreso.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <QStyle>

namespace prueba_form_ges_gastos_ingresos_test {

namespace {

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
    return PiernaTransferencia(sentido, importe);
}

// New pressed: the entry editor it opened, if any.
QPointer<FormGesGastoIngreso> PulsaNuevo(FormGesGastosIngresos& w)
{
    Pulsa(w, "NewGI");
    return Ventanas::Busca<FormGesGastoIngreso>(QStringLiteral("FormGesGastoIngreso"));
}

// Delete pressed, its question answered.
void Elimina(FormGesGastosIngresos& w, Dialogo::Respuesta respuesta = Dialogo::Respuesta::Aceptar)
{
    PulsaConfirmando(w, "EliminarGI",
                     QStringLiteral("Confirmar la eliminación de este apunte de gasto o ingreso  ¿Esta seguro?"),
                     respuesta);
}

struct Registro {
    EnEspañol locale;
    Entorno e;
    Modelo& m = *e.m;
    std::unique_ptr<FormGesGastosIngresos> w;

    explicit Registro(const QList<Apunte>& libro = {})
    {
        PreparaLibro(m, 1);
        AñadeSubcategorias(m, {"Nitrato"});
        AñadeApuntes(m, libro);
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

// An entry of 10 × 8,75 at 21 % is 87,50 + 18,38 = 105,88, the total it
// stores: with another expense of 937,75 and an income of 3.360, the labels
// read 3.360,00, -1.043,63 and 3.360,00 - 1.043,63 = 2.316,37.
TEST(FormGesGastosIngresos, LasEtiquetasDeTotalesCuadran)
{
    Apunte linea = Plano(true, TotalDeApunte(8.75f, 10, 21));
    linea.PrecioApunte = 8.75f;
    linea.CantidadApunte = 10;
    linea.IvaApunte = 21;
    ASSERT_EQ(linea.TotalApunte, 105.88f);
    Registro r({linea, Plano(true, 937.75f), Plano(false, 3360)});
    r.Abre();
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("3.360,00"));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QStringLiteral("-1.043,63"));
    EXPECT_EQ(r.Etiqueta("LabelSaldo"), QStringLiteral("2.316,37"));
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
// chosen goes back to "Ambos" and every account; "Ambos" shows the legs
// while "Sin transferencias" is unticked.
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
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "2", "3", "4"}));
}

// Whatever view comes after a sorted one, its listing honours "Sin
// transferencias" as the box shows it: unticked, both legs are listed,
// ticked, neither; a reactivation too.
TEST(FormGesGastosIngresos, LasTransferenciasSiguenLaMarcaTrasUnaVistaOrdenada)
{
    Registro r({Plano(true, 10), Pierna(1, 100), Pierna(2, 100), Plano(false, 5, 1, "Banco")});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    const std::function<void()> reactiva = [&] {
        r.m.Apuntes.AnotaCambio();
        w.Activa();
    };
    auto pulsa = [&](const char* nombre) { return std::function<void()>([&w, nombre] { Pulsa(w, nombre); }); };
    struct Paso {
        const char* nombre;
        std::function<void()> accion;
        bool marcada;
        QStringList filas;
    };
    const Paso pasos[] = {
        {"al abrir", [] {}, false, {"1", "2", "3", "4"}},
        {"por fecha", pulsa("OptionFecha"), false, {"4", "3", "2", "1"}},
        {"por orden", pulsa("OptionOrden"), false, {"1", "2", "3", "4"}},
        {"por destinatario", pulsa("OptionDestinatario"), false, {"3", "2", "4", "1"}},
        {"ambos", pulsa("OptionAmbos"), false, {"1", "2", "3", "4"}},
        {"solo gastos", pulsa("OptionGastos"), false, {"1"}},
        {"reactivada", reactiva, false, {"1", "2", "3", "4"}},
        {"marcada", pulsa("CheckTransferencias"), true, {"1", "4"}},
        {"marcada por fecha", pulsa("OptionFecha"), true, {"4", "1"}},
        {"marcada por orden", pulsa("OptionOrden"), true, {"1", "4"}},
        {"marcada ambos", pulsa("OptionAmbos"), true, {"1", "4"}},
        {"marcada reactivada", reactiva, true, {"1", "4"}},
        {"desmarcada", pulsa("CheckTransferencias"), false, {"1", "2", "3", "4"}},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.accion();
        EXPECT_EQ(Hijo<QCheckBox>(w, "CheckTransferencias")->isChecked(), p.marcada);
        EXPECT_EQ(r.Columna(0), p.filas);
    }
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

// The figures of a large holding, a running balance of eight figures
// among them, show whole in the listing, a sorted view and a summary: an
// amount's column takes the width its largest figure needs instead of
// showing "…".
TEST(FormGesGastosIngresos, LasCifrasGrandesSeVenEnteras)
{
    Apunte compra = Plano(true, 36000000);
    compra.CantidadApunte = 12000000;
    compra.PrecioApunte = 3;
    Registro r({Plano(false, 60000000), Plano(false, 30000000), compra, Plano(true, 0.5f)});
    auto& w = r.Abre();
    const Rejilla& g = *w.Grid();
    const int margen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    const auto enteras = [&](int filas) {
        for (int fila = 1; fila <= filas; ++fila)
            for (int c = 3; c <= 8; ++c)
                EXPECT_GE(g.columnWidth(c) - 2 * margen, g.fontMetrics().horizontalAdvance(g.Texto(fila, c)))
                    << fila << " " << c << " " << g.Texto(fila, c).toStdString();
    };
    ASSERT_EQ(r.Columna(8), (QStringList{"60.000.000,00", "90.000.000,00", "54.000.000,00", "53.999.999,50"}));
    EXPECT_EQ(g.Texto(3, 3), QStringLiteral("12.000.000,00"));
    enteras(4);
    Pulsa(w, "OptionFecha");
    enteras(4);
    // The summary's row of the expenses' subcategory.
    Pulsa(w, "ResumenSub");
    ASSERT_EQ(g.Texto(1, 7), QStringLiteral("-36.000.000,50")) << T(Fila(&g, 1));
    enteras(1);
}

// A listing, sorted view or summary shorter than the grid's view shows its
// rows from the first, not the blank rows under them; a longer one ends with
// its last row at the foot.
TEST(FormGesGastosIngresos, CadaListadoTerminaConSuUltimaFilaALaVista)
{
    Apunte general = Plano(true, 7);
    general.GeneralApunte = -1;
    Registro r({Plano(true, 10), Plano(false, 20), general});
    auto& w = r.Abre();
    Rejilla& grid = *w.Grid();
    // The grid's row at the top of its view (1 …), and whether a row is
    // wholly in view.
    const auto arriba = [&grid] { return grid.rowAt(0) + 1; };
    const auto aLaVista = [&grid](int fila) {
        const QRect celda = grid.RectanguloCelda(fila, 0);
        return celda.top() >= 0 && celda.bottom() < grid.viewport()->height();
    };
    EXPECT_EQ(arriba(), 1);
    for (const char* boton : {"OptionFecha", "OptionIngresos", "ResumenGenerales", "ResumenCat", "ListadoCompleto"}) {
        Pulsa(w, boton);
        EXPECT_EQ(arriba(), 1) << boton;
        EXPECT_TRUE(aLaVista(1)) << boton;
    }
    const int caben = grid.FilasQueCaben();
    for (int k = 0; k < caben + 20; ++k) {
        r.m.Apuntes.Crece();
        r.m.Apuntes.Ultima() = Plano(k % 2, 1);
    }
    Pulsa(w, "ListadoCompleto");
    const int filas = w.ListadoMostrado().mapa.Num();
    ASSERT_EQ(filas, caben + 23);
    EXPECT_TRUE(aLaVista(filas));
    EXPECT_GT(arriba(), 1);
    Pulsa(w, "OptionFecha");
    EXPECT_TRUE(aLaVista(filas));
}

// New opens the editor modeless on a new row, with the commands that move
// rows greyed while it is open; its Accept stores the entry, and the
// register lists it.
TEST(FormGesGastosIngresos, NuevoTecleadoYAceptadoSeListaYSeGraba)
{
    Registro r({Plano(true, 10)});
    auto& w = r.Abre();
    QPointer<FormGesGastoIngreso> editor = PulsaNuevo(w);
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

// While New's editor is open an account-book invoice line adds its entry
// after the new row: Cancel takes out the new row, not the last one, and
// the line's link follows its entry down, in memory and in the files.
TEST(FormGesGastosIngresos, CancelarNuevoQuitaSuFilaYNoElApunteAñadidoDespues)
{
    Registro r({Plano(true, 10)});
    auto& w = r.Abre();
    QPointer<FormGesGastoIngreso> editor = PulsaNuevo(w);
    ASSERT_TRUE(editor);
    Teclea(*editor, "TextCantidad", QStringLiteral("3"));
    r.m.FacturasCompra.Crece();
    FacturaCompra& f = r.m.FacturasCompra.Ultima();
    f.NumLineasFacturaCompra = 1;
    f.LineasFacturaCompra[1].CantidadLineaFacturaCompra = 4;
    f.LineasFacturaCompra[1].SubcategoriaLineaFacturaCompra = QStringLiteral("Nitrato");
    ASSERT_TRUE(CreaApunteLinea(r.m, TipoFactura::Compra, 1, 1).Hecho());
    ASSERT_EQ(r.m.Apuntes.Num(), 3);
    ASSERT_TRUE(GrabaFicheroApuntes(r.m));
    ASSERT_TRUE(GrabaFicheroFacturasCompra(r.m));
    Pulsa(*editor, "BotonCancelar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }));
    ASSERT_EQ(r.m.Apuntes.Num(), 2);
    EXPECT_EQ(r.m.Apuntes[2].FacturaApunte, -1);
    EXPECT_FLOAT_EQ(r.m.Apuntes[2].CantidadApunte, 4);
    EXPECT_EQ(r.m.FacturasCompra[1].LineasFacturaCompra[1].ApunteLineaFacturaCompra, 2);
    auto otro = OtraEjecucion(r.m);
    LeeFicheroApuntes(*otro);
    LeeFicheroFacturasCompra(*otro);
    ASSERT_EQ(otro->Apuntes.Num(), 2);
    EXPECT_EQ(otro->Apuntes[2].FacturaApunte, -1);
    ASSERT_EQ(otro->FacturasCompra.Num(), 1);
    EXPECT_EQ(otro->FacturasCompra[1].LineasFacturaCompra[1].ApunteLineaFacturaCompra, 2);
}

// Delete asks first: Cancel leaves the book as it is, OK removes the entry
// and its other leg and writes the book.
TEST(FormGesGastosIngresos, EliminarPreguntaYQuitaLaTransferenciaEntera)
{
    Registro r({Plano(true, 10), Pierna(1, 100), Pierna(2, 100), Plano(true, 20)});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    PulsaFila(w.Grid(), 3);
    Elimina(w, Dialogo::Respuesta::Cancelar);
    EXPECT_EQ(r.m.Apuntes.Num(), 4);
    EXPECT_FALSE(QFileInfo::exists(r.Fichero("GI ")));
    Elimina(w);
    ASSERT_EQ(r.m.Apuntes.Num(), 2);
    EXPECT_FLOAT_EQ(r.m.Apuntes[2].TotalApunte, 20);
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "2"}));
    EXPECT_FALSE(Boton(w, "EliminarGI")->isEnabled());
    auto otro = OtraEjecucion(r.m);
    LeeFicheroApuntes(*otro);
    EXPECT_EQ(otro->Apuntes.Num(), 2);
}

// Listing, filtering, sorting and summing write nothing into the book: the
// number each entry holds is stored as it was when an entry is deleted and
// the register left, for every other entry.
TEST(FormGesGastosIngresos, ListarNoCambiaLosNumerosGuardadosDeLosApuntes)
{
    QList<Apunte> libro = {Plano(true, 10, 1), Plano(false, 20, 2, "Banco"), Pierna(1, 100), Pierna(2, 100),
                           Plano(false, 30, 1), Plano(true, 40, 2, "Banco")};
    libro[4].GeneralApunte = -1;
    for (int k = 0; k < libro.size(); ++k)
        libro[k].NumeroApunte = qint16(41 + k);
    Registro r(libro);
    auto& w = r.Abre();
    Elige(w, "ComboCuentas", QStringLiteral("Banco"));
    Pulsa(w, "CheckTransferencias");
    Pulsa(w, "OptionFecha");
    Pulsa(w, "OptionOrden");
    Pulsa(w, "OptionGastos");
    Pulsa(w, "ResumenCultivos");
    Pulsa(w, "ResumenGenerales");
    Elige(w, "ComboCampaña", QStringLiteral("2026"));
    Pulsa(w, "ListadoCompleto");
    ASSERT_EQ(r.Columna(0), (QStringList{"1", "2", "3", "4", "5", "6"}));
    PulsaFila(w.Grid(), 2);
    Elimina(w);
    const QList<qint16> quedan = {41, 43, 44, 45, 46};
    auto numeros = [](const Modelo& m) {
        QList<qint16> l;
        for (const Apunte& a : m.Apuntes)
            l << a.NumeroApunte;
        return l;
    };
    auto leidos = [&] {
        auto otro = OtraEjecucion(r.m);
        LeeFicheroApuntes(*otro);
        return numeros(*otro);
    };
    EXPECT_EQ(numeros(r.m), quedan);
    EXPECT_EQ(leidos(), quedan);
    Pulsa(w, "SalirGI");
    EXPECT_EQ(leidos(), quedan);
}

// Print and export are offered while the book has entries: not on an
// empty book, nor for the row a new entry's editor holds; the first entry
// accepted brings them, deleting the last one takes them away.
TEST(FormGesGastosIngresos, ImprimirYExportarSoloConApuntes)
{
    Registro r;
    auto& w = r.Abre();
    const auto ofrecidos = [&w](bool si) {
        for (const char* b : {"ImprimirGI", "Exportar"})
            EXPECT_EQ(Boton(w, b)->isEnabled(), si) << b;
    };
    ofrecidos(false);
    Pulsa(w, "ResumenCat");
    ofrecidos(false);
    QPointer<FormGesGastoIngreso> editor = PulsaNuevo(w);
    ASSERT_TRUE(editor);
    ASSERT_EQ(r.m.Apuntes.Num(), 1);
    ofrecidos(false);
    Elige(*editor, "ComboFincaGI", QStringLiteral("S2"));
    Elige(*editor, "ComboDestinatarioGI", QStringLiteral("Agro SL"));
    Elige(*editor, "ComboSubcategoriaGI", QStringLiteral("Nitrato"));
    Teclea(*editor, "TextCantidad", QStringLiteral("2"));
    Teclea(*editor, "TextPrecio", QStringLiteral("5"));
    Pulsa(*editor, "BotonAceptar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull() && Boton(w, "NewGI")->isEnabled(); }));
    ofrecidos(true);

    Pulsa(w, "ListadoCompleto");
    PulsaFila(w.Grid(), 1);
    Elimina(w);
    ASSERT_EQ(r.m.Apuntes.Num(), 0);
    ofrecidos(false);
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
TEST(FormGesGastosIngresos, LosApuntesDeFacturasSeEditanYEliminanDesdeLasFacturas)
{
    Apunte factura = Plano(true, 10);
    factura.FacturaApunte = -1;
    Registro r({factura, Plano(true, 20)});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    PulsaFila(w.Grid(), 1);
    // The invoice windows take them: both commands are there for them.
    EXPECT_TRUE(Boton(w, "EditaGI")->isEnabled());
    EXPECT_TRUE(Boton(w, "EliminarGI")->isEnabled());
    EXPECT_TRUE(Boton(w, "CopiarTodo")->isEnabled());
    EXPECT_TRUE(Hijo<QRadioButton>(w, "OptionEntradaFacturas")->isEnabled());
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
    Elimina(w);
    QFile::remove(r.Fichero("GI "));
    Pulsa(w, "SalirGI");
    EXPECT_TRUE(QFileInfo::exists(r.Fichero("GI ")));
    EXPECT_FALSE(w.isVisible());
}

// A book that cannot be written keeps the register open with its changes,
// by Salir and by the close box alike; once it can, leaving writes it and
// closes. Another holding closes it all the same: the book is not its own.
TEST(FormGesGastosIngresos, SiElLibroNoSePuedeGrabarElRegistroSigueAbierto)
{
    Registro r({Plano(true, 10), Plano(true, 20)});
    r.m.CampañaActual = 1;
    auto& w = r.Abre();
    // A folder where the book's file goes: every write fails.
    ASSERT_TRUE(QDir().mkpath(r.Fichero("GI ")));
    PulsaFila(w.Grid(), 1);
    Elimina(w);
    ASSERT_EQ(r.m.Apuntes.Num(), 1);
    const qsizetype errores = r.e.errores.size();
    EXPECT_GE(errores, 1);
    Pulsa(w, "SalirGI");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(r.e.errores.size(), errores + 1);
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(r.e.errores.size(), errores + 2);
    EXPECT_TRUE(Boton(w, "NewGI")->isEnabled());

    ASSERT_TRUE(QDir(r.Fichero("GI ")).removeRecursively());
    Pulsa(w, "SalirGI");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(r.e.errores.size(), errores + 2);
    auto otro = OtraEjecucion(r.m);
    LeeFicheroApuntes(*otro);
    ASSERT_EQ(otro->Apuntes.Num(), 1);
    EXPECT_FLOAT_EQ(std::as_const(otro->Apuntes)[1].TotalApunte, 20);

    r.Abre();
    QFile::remove(r.Fichero("GI "));
    ASSERT_TRUE(QDir().mkpath(r.Fichero("GI ")));
    PulsaFila(r.w->Grid(), 1);
    Elimina(*r.w);
    LimpiaGridsExplotacion();
    EXPECT_FALSE(r.w->isVisible());
}

// Another holding opened while a new entry is being typed: the entry is
// dropped and the register leaves before the tables change.
TEST(FormGesGastosIngresos, OtraExplotacionCancelaElEditorYCierraElRegistro)
{
    Registro r({Plano(true, 10)});
    auto& w = r.Abre();
    QPointer<FormGesGastoIngreso> editor = PulsaNuevo(w);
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
        QPointer<FormGesGastoIngreso> editor = PulsaNuevo(w);
        ASSERT_TRUE(editor) << vez;
        LimpiaGridsCampaña();
        EXPECT_EQ(r.m.Apuntes.Num(), 1) << vez;
        EXPECT_TRUE(w.isVisible()) << vez;
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull() && Boton(w, "NewGI")->isEnabled(); })) << vez;
    }
}

namespace {

Apunte Fechado(double fecha, float total, const char* cultivo = "")
{
    Apunte a = Plano(true, total);
    a.FechaApunte = fecha;
    a.CultivoApunte = QString::fromUtf8(cultivo);
    return a;
}

} // namespace

// Equal dates come out from the latest entry of the book to the earliest;
// the Nº column shows the book row and a sort clears the selection.
TEST(FormGesGastosIngresos, FechasIgualesEnOrdenInversoDelLibro)
{
    Registro r({Fechado(46010, 1), Fechado(46000, 2), Fechado(46010, 3), Fechado(46005, 4), Fechado(46010, 5)});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    PulsaFila(w.Grid(), 2);
    ASSERT_EQ(w.ApunteSeleccionado(), 2);
    Pulsa(w, "OptionFecha");
    EXPECT_EQ(r.Columna(0), (QStringList{"2", "4", "5", "3", "1"}));
    EXPECT_EQ(w.ApunteSeleccionado(), 0);
    EXPECT_EQ(r.m.EdicionApunte.Seleccion, 0);
    EXPECT_FALSE(Boton(w, "EditaGI")->isEnabled());
    EXPECT_FALSE(Hijo<QRadioButton>(w, "OptionOrden")->isChecked());
    // Twice in a row: the same entries, none twice.
    Pulsa(w, "OptionFecha");
    EXPECT_EQ(r.Columna(0), (QStringList{"2", "4", "5", "3", "1"}));
    Pulsa(w, "OptionOrden");
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "2", "3", "4", "5"}));
}

// Texts sort by their stored codes: the empty text first, capitals before
// small letters, accented letters and ñ after every plain letter.
TEST(FormGesGastosIngresos, LosTextosSeOrdenanPorSusCodigos)
{
    Registro r({Fechado(46000, 1, "ñame"), Fechado(46000, 2, "alfa"), Fechado(46000, 3, ""),
                Fechado(46000, 4, "Árbol"), Fechado(46000, 5, "Zeta")});
    r.m.CampañaActual = 0;
    r.Abre();
    Pulsa(*r.w, "OptionCultivo");
    EXPECT_EQ(r.Columna(10), (QStringList{" ", " Zeta", " alfa", " Árbol", " ñame"}));
    EXPECT_EQ(r.Columna(0), (QStringList{"3", "5", "2", "4", "1"}));
}

// A sorted "Ambos" view: a transfer leg's quantity, price, amount and tax
// are blank, as in book order (a leg moves an amount and has none of
// them); an entry stored without its total shows it worked out, as in book
// order, and counts; a pending entry counts in the totals but not in the
// balance; the export's last row is the copy's rows + 2.
TEST(FormGesGastosIngresos, LaVistaOrdenadaConTransferenciasYPendientes)
{
    Apunte cero = Plano(true, 0);
    cero.PrecioApunte = 10;
    Registro r({Plano(false, 50, 1, "Caja", true), Pierna(1, 100), Pierna(2, 100), cero});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    Pulsa(w, "OptionSubcategoria");
    EXPECT_EQ(r.Columna(0), (QStringList{"4", "3", "2", "1"}));
    EXPECT_EQ(r.Columna(3), (QStringList{"1,00", "", "", "1,00"}));
    EXPECT_EQ(r.Columna(4), (QStringList{"10,00", "", "", "50,00"}));
    EXPECT_EQ(r.Columna(5), (QStringList{"10,00", "", "", "50,00"}));
    EXPECT_EQ(r.Columna(6), (QStringList{"0,00", "", "", "0,00"}));
    EXPECT_EQ(r.Columna(7), (QStringList{"-10,00", "100,00", "-100,00", "50,00"}));
    EXPECT_EQ(r.Columna(8), (QStringList{"-10,00", "90,00", "-10,00", "-10,00"}));
    EXPECT_EQ(r.Columna(9), (QStringList{" Caja", " Banco", " Caja", " Caja"}));
    EXPECT_EQ(w.Grid()->ColorDeFila(4), FondoPendiente());
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("50,00"));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QStringLiteral("-10,00"));
    EXPECT_EQ(w.FilaFinalRegistro(), 6);
}

// "Solo ingresos" then a sort: incomes with a quantity and no leg only, each
// with its total as the book shows it (2 × 100 at 10 % is 220, whatever
// total it stored), no expense total, no selection.
TEST(FormGesGastosIngresos, SoloIngresosOrdenados)
{
    Apunte venta = Plano(false, 999);
    venta.PrecioApunte = 100;
    venta.CantidadApunte = 2;
    venta.IvaApunte = 10;
    Apunte sinCantidad = Plano(false, 30);
    sinCantidad.CantidadApunte = 0;
    Registro r({Plano(true, 10), venta, Pierna(2, 100), sinCantidad, Plano(false, 5)});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    Pulsa(w, "OptionIngresos");
    Pulsa(w, "OptionFecha");
    EXPECT_EQ(r.Columna(0), (QStringList{"5", "2"}));
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("225,00"));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QString());
    EXPECT_EQ(w.FilaFinalRegistro(), 3);
    PulsaFila(w.Grid(), 1);
    EXPECT_EQ(w.ApunteSeleccionado(), 0);
}

// In a sorted view a row leads to the entry its Nº shows: Delete on row 3
// removes that entry; an empty row below selects nothing.
TEST(FormGesGastosIngresos, EliminarEnLaVistaOrdenadaQuitaElApunteDeLaFila)
{
    Registro r({Fechado(46004, 1), Fechado(46001, 2), Fechado(46003, 3), Fechado(46002, 4)});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    Pulsa(w, "OptionFecha");
    ASSERT_EQ(r.Columna(0), (QStringList{"2", "4", "3", "1"}));
    PulsaFila(w.Grid(), 6);
    EXPECT_EQ(w.ApunteSeleccionado(), 0);
    PulsaFila(w.Grid(), 3);
    ASSERT_EQ(w.CopiaOrdenada().ApunteCopia(3), 3);
    EXPECT_EQ(w.ApunteSeleccionado(), 3);
    Elimina(w);
    ASSERT_EQ(r.m.Apuntes.Num(), 3);
    EXPECT_EQ(r.Columna(7), (QStringList{"-1,00", "-2,00", "-4,00"}));
}

// An account picked first and then a sort: the account's own entries and,
// of its transfer, only the leg on its side; a pick while sorted is refused.
TEST(FormGesGastosIngresos, LaCuentaElegidaAntesDeOrdenar)
{
    Registro r({Plano(true, 10), Pierna(1, 100), Pierna(2, 100), Plano(false, 5, 1, "Banco")});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    Elige(w, "ComboCuentas", QStringLiteral("Banco"));
    Pulsa(w, "OptionFinca");
    // The leg has no farm: the empty text comes first.
    EXPECT_EQ(r.Columna(0), (QStringList{"3", "4"}));
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Elige la cuenta sin tener activado el ordenamiento"));
        Elige(w, "ComboCuentas", QStringLiteral("Caja"));
    }
    EXPECT_EQ(r.Columna(0), (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(Hijo<QRadioButton>(w, "OptionOrden")->isChecked());
}


// One account's labels in every order are the sums of the rows shown, its
// transfer leg included: Caja takes in 115,29 and 200,00 from Banco and
// spends 90,76; Banco spends 123,42 and the 200,00. The last row's balance
// is the balance label in each order.
TEST(FormGesGastosIngresos, LasEtiquetasDeUnaCuentaEnCadaOrden)
{
    Apunte sale = Pierna(1, 200);
    Apunte entra = Pierna(2, 200);
    for (Apunte* a : {&sale, &entra}) {
        a->FechaApunte = 46003;
        a->CuentaOrigenApunte = QStringLiteral("Banco");
        a->CuentaFinalApunte = QStringLiteral("Caja");
    }
    Registro r({Fechado(46005, 90.76f), Plano(false, 115.29f), sale, entra, Plano(true, 123.42f, 1, "Banco")});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    struct Caso {
        const char* cuenta;
        QStringList filas;
        QString ingresos, gastos, saldo;
    };
    const Caso casos[] = {
        {"Caja", {"1", "2", "4"}, "315,29", "-90,76", "224,53"},
        {"Banco", {"3", "5"}, "", "-323,42", "-323,42"},
    };
    for (const Caso& c : casos) {
        // Book order is the account's listing itself ("Ordenar por orden"
        // goes back to every account); a sort option comes after the pick.
        for (const char* orden : {"", "OptionFecha", "OptionCultivo", "OptionSubcategoria", "OptionFinca",
                                  "OptionDestinatario"}) {
            const QString vez = QString::fromUtf8(c.cuenta) + QLatin1Char(' ') + QString::fromUtf8(orden);
            Pulsa(w, "OptionOrden");
            Elige(w, "ComboCuentas", QString::fromUtf8(c.cuenta));
            if (*orden)
                Pulsa(w, orden);
            QStringList filas = r.Columna(0);
            filas.sort();
            EXPECT_EQ(filas, c.filas) << vez.toStdString();
            EXPECT_EQ(r.Etiqueta("LabelIngresos"), c.ingresos) << vez.toStdString();
            EXPECT_EQ(r.Etiqueta("LabelGastos"), c.gastos) << vez.toStdString();
            EXPECT_EQ(r.Etiqueta("LabelSaldo"), c.saldo) << vez.toStdString();
            EXPECT_EQ(r.Columna(8).value(c.filas.size() - 1), c.saldo) << vez.toStdString();
        }
    }
}

// Round figures whose shortest text has an exponent (100.000 is "1e+05",
// 9.000.000 "9e+06"), each read right after a figure of many digits, the
// price after the quantity or the quantity after the price: every one
// counts whole in the rows, the labels and the summary.
TEST(FormGesGastosIngresos, LasCifrasRedondasCuentanEnteras)
{
    const auto porCantidad = [](bool gasto, float precio, float cantidad) {
        Apunte a = Plano(gasto, TotalDeApunte(precio, cantidad, 0));
        a.PrecioApunte = precio;
        a.CantidadApunte = cantidad;
        return a;
    };
    Registro r({Plano(false, 1234567.5f), porCantidad(false, 100000, 1.234375f), Plano(true, 9000000),
                porCantidad(true, 1.234375f, 9000000)});
    AñadeSubcategorias(r.m, {"Venta"});
    auto& w = r.Abre();
    EXPECT_EQ(r.Columna(3), (QStringList{"1,00", "1,23", "1,00", "9.000.000,00"}));
    EXPECT_EQ(r.Columna(4), (QStringList{"1.234.567,50", "100.000,00", "9.000.000,00", "1,23"}));
    EXPECT_EQ(r.Columna(5), (QStringList{"1.234.567,50", "123.437,50", "9.000.000,00", "11.109.375,00"}));
    EXPECT_EQ(r.Columna(6), (QStringList{"0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(r.Columna(7), (QStringList{"1.234.567,50", "123.437,50", "-9.000.000,00", "-11.109.375,00"}));
    EXPECT_EQ(r.Columna(8), (QStringList{"1.234.567,50", "1.358.005,00", "-7.641.995,00", "-18.751.370,00"}));
    const QStringList etiquetas{"1.358.005,00", "-20.109.375,00", "-18.751.370,00"};
    EXPECT_EQ((QStringList{r.Etiqueta("LabelIngresos"), r.Etiqueta("LabelGastos"), r.Etiqueta("LabelSaldo")}),
              etiquetas);
    Pulsa(w, "ResumenSub");
    const auto fila = [&](int f) {
        QStringList l;
        for (int c : {2, 5, 6, 7})
            l << w.Grid()->Texto(f, c);
        return l;
    };
    EXPECT_EQ(fila(1), (QStringList{" Nitrato", "-20.109.375,00", "0,00", "-20.109.375,00"}));
    EXPECT_EQ(fila(2), (QStringList{" Venta", "1.358.005,00", "0,00", "1.358.005,00"}));
    EXPECT_EQ((QStringList{r.Etiqueta("LabelIngresos"), r.Etiqueta("LabelGastos"), r.Etiqueta("LabelSaldo")}),
              etiquetas);
}


// A grouping summary: the title over column 2, one row per crop of the open
// campaign, the net signed; the account list back to "Todas", the campaign
// kept, and a click selects nothing. "Resumen por G/I generales" lists the
// general entries of every campaign.
TEST(FormGesGastosIngresos, LosResumenesEnLaRejilla)
{
    Apunte olivo = Plano(true, 121);
    olivo.PrecioApunte = 100;
    olivo.IvaApunte = 21;
    olivo.CultivoApunte = QStringLiteral("Olivo");
    Apunte venta = Plano(false, 55, 1, "Banco");
    venta.PrecioApunte = 50;
    venta.IvaApunte = 10;
    venta.CultivoApunte = QStringLiteral("Olivo");
    venta.GeneralApunte = -1;
    Apunte otra = Plano(true, 10, 2);
    otra.CultivoApunte = QStringLiteral("Almendro");
    otra.GeneralApunte = -1;
    Registro r({olivo, venta, otra});
    auto& w = r.Abre();
    ASSERT_EQ(Hijo<QComboBox>(w, "ComboCampaña")->currentText(), QStringLiteral("2025"));
    Elige(w, "ComboCuentas", QStringLiteral("Banco"));
    const int campañas = Hijo<QComboBox>(w, "ComboCampaña")->count();
    Pulsa(w, "ResumenCultivos");
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCuentas")->currentText(), QStringLiteral("Todas"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCampaña")->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCampaña")->count(), campañas);
    EXPECT_EQ(w.Grid()->Texto(0, 2), QStringLiteral("                   Cultivo"));
    EXPECT_EQ(w.Grid()->Texto(1, 2), QStringLiteral(" Olivo"));
    EXPECT_EQ(w.Grid()->Texto(1, 5), QStringLiteral("-50,00"));
    EXPECT_EQ(w.Grid()->Texto(1, 7), QStringLiteral("-66,00"));
    EXPECT_EQ(w.Grid()->Texto(2, 2), QString());
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("55,00"));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QStringLiteral("-121,00"));
    EXPECT_EQ(w.FilaFinalRegistro(), 2);
    PulsaFila(w.Grid(), 1);
    EXPECT_EQ(w.ApunteSeleccionado(), 0);
    EXPECT_FALSE(Boton(w, "EditaGI")->isEnabled());

    // The subcategories keep the listing's title.
    Pulsa(w, "ResumenSub");
    EXPECT_EQ(w.Grid()->Texto(0, 2), QStringLiteral("                 Subategoría"));
    EXPECT_EQ(w.Grid()->Texto(1, 2), QStringLiteral(" Nitrato"));

    Pulsa(w, "ResumenGenerales");
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboCampaña")->currentText(), QStringLiteral("Todas"));
    EXPECT_EQ(r.Columna(0), (QStringList{"2", "3"}));
    EXPECT_EQ(r.Etiqueta("LabelGastos"), QStringLiteral("-10,00"));
    // A sort now takes the general entries only.
    Pulsa(w, "OptionFecha");
    EXPECT_EQ(r.Columna(0), (QStringList{"3", "2"}));
}


// The export read back: every grid cell as text at (row + 1, column + 1),
// leading blanks kept, a text like a formula stays text, the widths of A … N,
// the header centred and the ranges down to the listing's row mark.
TEST(FormGesGastosIngresos, ExportarLaRejillaComoSeVe)
{
    Apunte formula = Plano(true, 10);
    formula.AnotacionesApunte = QStringLiteral("=1+1");
    Registro r({formula, Plano(false, 20), Plano(true, 5)});
    r.m.CampañaActual = 0;
    auto& w = r.Abre();
    ASSERT_EQ(w.FilaFinalRegistro(), 5);
    const HojaCalculo hoja = HojaDelRegistro(*w.Grid(), w.FilaFinalRegistro());
    ASSERT_GE(hoja.Alineaciones.size(), 3u);
    EXPECT_EQ(hoja.Alineaciones[0].direccion, QStringLiteral("A1:M1"));
    EXPECT_EQ(hoja.Alineaciones[1].direccion, QStringLiteral("A2:A5"));
    EXPECT_EQ(hoja.Alineaciones.back().direccion, QStringLiteral("H2:H5"));

    const QStringList abiertos = DocumentosAbiertos([&] { Pulsa(w, "Exportar"); });
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_TRUE(abiertos[0].startsWith(r.m.RutaPrograma + QStringLiteral("Exportaciones/Gastos e ingresos ")));
    const HojaLeida leida = LeeHojaLeida(abiertos[0]);
    const QByteArray& xml = leida.hojaXml;
    const QByteArray& cadenas = leida.cadenasXml;
    EXPECT_TRUE(cadenas.contains("<t xml:space=\"preserve\"> =1+1</t>")) << cadenas.toStdString();
    EXPECT_TRUE(cadenas.contains("<t xml:space=\"preserve\">                 Subategoría</t>"));
    EXPECT_TRUE(cadenas.contains("<t>-10,00</t>")) << cadenas.toStdString();
    EXPECT_FALSE(xml.contains("<f>"));
    EXPECT_TRUE(xml.contains("<col min=\"1\" max=\"1\" width=\"8.7")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<col min=\"14\" max=\"14\" width=\"30.7")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("min=\"15\""));
    // Row 5 is empty but inside the ranges; row 6 is outside them.
    EXPECT_TRUE(xml.contains("<c r=\"A5\" s=")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<c r=\"H5\" s=")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("<c r=\"A6\""));
    EXPECT_FALSE(xml.contains("<c r=\"N1\" s="));
}

// A long sorted view exported: its rows are made while the progress shows,
// and an activation meanwhile (the user back from another program) lists
// nothing under them; the workbook holds every entry.
TEST(FormGesGastosIngresos, UnaActivacionDuranteLaExportacionNoLista)
{
    QList<Apunte> libro;
    for (int k = 0; k < 10000; ++k)
        libro << Plano(k % 2, 1 + k % 7);
    Registro r(libro);
    auto& w = r.Abre();
    Pulsa(w, "OptionFecha");
    const int listados = w.Listados();
    QString ruta;
    SustituyeAbreDocumento([&ruta](const QString& r) {
        ruta = r;
        return true;
    });
    int activaciones = 0;
    {
        const ProgresoInmediato inmediato;
        const InicioRetenido retenido;
        DuranteElTrabajo(
            [&](QDialog*) {
                w.Activa();
                ++activaciones;
            },
            retenido);
        Pulsa(w, "Exportar");
    }
    SustituyeAbreDocumento(nullptr);
    EXPECT_EQ(activaciones, 1);
    EXPECT_EQ(w.Listados(), listados);
    ASSERT_FALSE(ruta.isEmpty());
    const HojaLeida leida = LeeHojaLeida(ruta);
    EXPECT_EQ(leida.textos.value(QStringLiteral("C10001")), w.Grid()->Texto(10000, 2));
    EXPECT_EQ(leida.textos.value(QStringLiteral("A10001")), w.Grid()->Texto(10000, 0));
    // Once it has ended, an activation lists the view again.
    w.Activa();
    EXPECT_EQ(w.Listados(), listados + 1);
}


namespace {

Apunte DeCultivo(bool gasto, float precio, float cantidad, float iva, const QString& cultivo)
{
    Apunte a = Plano(gasto, precio * cantidad * (100 + iva) / 100);
    a.PrecioApunte = precio;
    a.CantidadApunte = cantidad;
    a.IvaApunte = iva;
    a.CultivoApunte = cultivo;
    return a;
}

} // namespace

// A printed summary: the title, the headings and one line per grid row with
// the grid's number and figures, each number ending before its heading's
// column; portrait even after a landscape printout; the shared totals left
// at 0; the print button in every view (a listing prints as the book
// listing).
TEST(FormGesGastosIngresos, ElResumenImpresoEsElDeLaRejilla)
{
    Registro r({DeCultivo(true, 100, 1, 21, QStringLiteral("Olivo")), DeCultivo(false, 50, 1, 10, QStringLiteral("Olivo")),
                DeCultivo(false, 1000, 2, 10, QStringLiteral("Almendro"))});
    UnaImpresora impresora;
    CapturaImpresion captura;
    ImpresoraActual().Orientacion = QPageLayout::Landscape;
    auto& w = r.Abre();
    EXPECT_TRUE(Boton(w, "ImprimirGI")->isEnabled());
    Pulsa(w, "ResumenCultivos");
    ASSERT_TRUE(Boton(w, "ImprimirGI")->isEnabled());
    Pulsa(w, "ImprimirGI");
    ASSERT_EQ(captura.documentos.size(), 1u);
    const DocumentoImpreso& doc = captura.documentos[0];
    EXPECT_EQ(doc.ajustes.Orientacion, QPageLayout::Portrait);
    ASSERT_EQ(doc.paginas.size(), 1u);
    const QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("RESUMEN POR CULTIVOS DE LA CAMPAÑA: 2025"))) << T(textos);
    for (const char* cabecera : {"Nº", "Cultivo", "Cantidad", "Precio", "Importe", "Iva", "Total"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(cabecera))) << cabecera << T(textos);
    // The crop plan's order: Olivo first, then Almendro, as in the grid.
    for (int fila = 1; fila <= 2; ++fila) {
        EXPECT_NE(Busca(doc, w.Grid()->Texto(fila, 2).mid(1) + QStringLiteral("   ")), nullptr) << fila << T(textos);
        for (int c = 3; c <= 7; ++c)
            EXPECT_NE(Busca(doc, w.Grid()->Texto(fila, c) + QStringLiteral("   ")), nullptr)
                << fila << " " << c << T(textos);
    }
    // 10 points: 2 mm a column. "-66,00" ends before column 125.
    const OperacionImpresa* total = Busca(doc, QStringLiteral("-66,00   "));
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->x, (125 - 6 - 1) * 2.0, 1e-6);
    const OperacionImpresa* numero = Busca(doc, QStringLiteral(" 1 "));
    ASSERT_NE(numero, nullptr);
    EXPECT_NEAR(numero->y, 282, 1e-6);
    EXPECT_EQ(r.m.TotalIngresos, 0);
    EXPECT_EQ(r.m.TotalGastos, 0);
    EXPECT_EQ(r.m.EdicionApunte.Imprimiendo, 0);
    EXPECT_EQ(r.Etiqueta("LabelIngresos"), QStringLiteral("2.255,00"));
    Pulsa(w, "ListadoCompleto");
    EXPECT_TRUE(Boton(w, "ImprimirGI")->isEnabled());
}

// Every grouping summary nets each column alike: a group with an income
// of 3.000 at 12 % and an expense of 225 at 21 % shows an amount of
// 2.775,00 and a tax of 312,75, which add up to its total of 3.087,75; an
// expense alone of 10 x 8,75 at 21 % shows -87,50, -18,38 and -105,88. The
// rows' totals add up to the balance under the grid, and the printout
// shows the grid's figures.
TEST(FormGesGastosIngresos, CadaResumenFirmaSusColumnasIgual)
{
    using Campo = TextoFila Apunte::*;
    struct Caso {
        const char* boton;
        Campo campo;
        const char* grupos[2];
    };
    const Caso casos[] = {
        {"ResumenCat", &Apunte::CategoriaApunte, {"Abonos", "Semillas"}},
        {"ResumenSub", &Apunte::SubcategoriaApunte, {"Nitrato", "Urea"}},
        {"ResumenFincas", &Apunte::FincaApunte, {"Finca Norte", "Finca Este"}},
        {"ResumenParcelas", &Apunte::FincaApunte, {"S1", "S2"}},
        {"ResumenCultivos", &Apunte::CultivoApunte, {"Olivo", "Almendro"}},
        {"ResumenDest", &Apunte::DestinatarioApunte, {"Agro SL", "Coop"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        QList<Apunte> libro = {DeCultivo(false, 3000, 1, 12, {}), DeCultivo(true, 225, 1, 21, {}),
                               DeCultivo(true, 8.75f, 10, 21, {})};
        for (int k = 0; k < libro.size(); ++k)
            libro[k].*c.campo = QString::fromUtf8(c.grupos[k < 2 ? 0 : 1]);
        Registro r(libro);
        AñadeCategorias(r.m, {"Abonos", "Semillas"});
        AñadeSubcategorias(r.m, {"Urea"});
        AñadeDestinatarios(r.m, {"Coop"});
        UnaImpresora impresora;
        CapturaImpresion captura;
        auto& w = r.Abre();
        Pulsa(w, c.boton);
        EXPECT_EQ(Fila(w.Grid(), 1).mid(2, 6), (QStringList{QStringLiteral(" ") + QString::fromUtf8(c.grupos[0]),
                                                            "2,00", "1.387,50", "2.775,00", "312,75", "3.087,75"}));
        EXPECT_EQ(Fila(w.Grid(), 2).mid(2, 6), (QStringList{QStringLiteral(" ") + QString::fromUtf8(c.grupos[1]),
                                                            "10,00", "-8,75", "-87,50", "-18,38", "-105,88"}));
        EXPECT_EQ(w.Grid()->ColorTextoDeCelda(1, 7), VerdeListado());
        EXPECT_EQ(w.Grid()->ColorTextoDeCelda(2, 7), RojoListado());
        EXPECT_EQ(r.Etiqueta("LabelSaldo"), QStringLiteral("2.981,87"));
        Pulsa(w, "ImprimirGI");
        ASSERT_EQ(captura.documentos.size(), 1u);
        const QStringList textos = captura.Textos();
        for (const char* cifra : {"2.775,00   ", "312,75   ", "3.087,75   ", "-87,50   ", "-18,38   ", "-105,88   "})
            EXPECT_TRUE(textos.contains(QString::fromUtf8(cifra))) << cifra << T(textos);
    }
}

// A long summary breaks past 265 mm: the number at 282 mm, column 68, and
// the lines go on at 20 mm without a heading.
TEST(FormGesGastosIngresos, UnResumenLargoPasaDePagina)
{
    Registro r;
    for (int k = 1; k <= 60; ++k) {
        const QString nombre = QStringLiteral("Cat %1").arg(k, 2, 10, QLatin1Char('0'));
        r.m.Categorias.Crece();
        r.m.Categorias.Ultima().NombreCategoria = nombre;
        Apunte a = Plano(true, 10);
        a.CategoriaApunte = nombre;
        r.m.Apuntes.Crece();
        r.m.Apuntes.Ultima() = a;
    }
    UnaImpresora impresora;
    CapturaImpresion captura;
    auto& w = r.Abre();
    Pulsa(w, "ResumenCat");
    Pulsa(w, "ImprimirGI");
    ASSERT_EQ(captura.documentos.size(), 1u);
    const DocumentoImpreso& doc = captura.documentos[0];
    ASSERT_GE(doc.paginas.size(), 2u);
    const auto primera = TextosDePagina(doc.paginas[0]);
    ASSERT_FALSE(primera.empty());
    EXPECT_EQ(primera.back().texto, QStringLiteral(" 1 "));
    EXPECT_NEAR(primera.back().y, 282, 1e-6);
    EXPECT_NEAR(primera.back().x, 67 * 2.0, 1e-6);
    const auto segunda = TextosDePagina(doc.paginas[1]);
    ASSERT_FALSE(segunda.empty());
    // 20 mm, and the 1 mm after every line.
    EXPECT_NEAR(segunda.front().y, 21, 1e-6);
    for (const OperacionImpresa& o : segunda)
        EXPECT_NE(o.texto, QStringLiteral("Cantidad"));
    EXPECT_EQ(TextosDePagina(doc.paginas.back()).back().texto, QStringLiteral(" %1 ").arg(doc.paginas.size()));
}

// After a PDF printout the summary asks for its file (Cancel prints
// nothing); a printer that fails says so and nothing went out.
TEST(FormGesGastosIngresos, ElResumenPreguntaElPdfYAvisaDelFallo)
{
    Registro r({DeCultivo(true, 100, 1, 21, QStringLiteral("Olivo"))});
    UnaImpresora impresora;
    CapturaImpresion captura;
    auto& w = r.Abre();
    Pulsa(w, "ResumenCultivos");
    ImpresoraActual().Pdf = true;
    ImpresoraActual().FicheroPdf = r.m.RutaPrograma + QStringLiteral("antes.pdf");
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Cancelar);
        Pulsa(w, "ImprimirGI");
    }
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(r.m.EdicionApunte.Imprimiendo, 0);

    ImpresoraActual().Pdf = false;
    ImpresoraActual().Impresora = QStringLiteral("Oficina");
    ImpresoraQueFalla falla;
    PulsaConAviso(w, "ImprimirGI", QStringLiteral("No se pudo imprimir el documento en la impresora Oficina"));
    EXPECT_EQ(falla.entregas, 1);
    EXPECT_TRUE(captura.documentos.empty());
    EXPECT_EQ(r.m.EdicionApunte.Imprimiendo, 0);
}

// The first printout of a run that goes without the print dialog, a
// summary's, goes where the dialog would show chosen: the system's default
// printer, the first printer when the system names none, and the PDF file
// (asked for first) when the system has no printer. The dialog opened
// afterwards on fresh settings shows that entry chosen as the default.
TEST(FormGesGastosIngresos, ElPrimerResumenVaDondeMuestraElDialogo)
{
    const struct {
        const char* nombre;
        QStringList impresoras;
        const char* predeterminada;
        const char* elegida;   // the dialog's entry
    } casos[] = {
        {"la predeterminada del sistema", {QStringLiteral("Oficina"), QStringLiteral("Almacén")}, "Almacén", "Almacén"},
        {"sin predeterminada, la primera", {QStringLiteral("Oficina"), QStringLiteral("Almacén")}, "", "Oficina"},
        {"sin impresoras, el fichero", {}, "", "Fichero PDF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Registro r({DeCultivo(true, 100, 1, 21, QStringLiteral("Olivo"))});
        UnaImpresora impresora;
        frmPrtDlg::SustituyeImpresoras([&c] {
            frmPrtDlg::ImpresorasSistema s;
            for (const QString& nombre : c.impresoras)
                s.Equipos.append({nombre, QString()});
            s.Predeterminada = QString::fromUtf8(c.predeterminada);
            return s;
        });
        CapturaImpresion captura;
        auto& w = r.Abre();
        Pulsa(w, "ResumenCultivos");
        const QString pdf = r.m.RutaPrograma + QStringLiteral("resumen.pdf");
        {
            GuionTest g;
            if (c.impresoras.isEmpty())
                g.Espera(Dialogo::Tipo::GuardarFichero, QStringLiteral("Guardar como PDF"), Dialogo::Respuesta::Aceptar,
                         pdf);
            Pulsa(w, "ImprimirGI");
            EXPECT_TRUE(g.Completo()) << g.Pendientes().join(QStringLiteral(" | ")).toStdString();
        }
        ASSERT_EQ(captura.documentos.size(), 1u);
        const AjustesImpresora& a = captura.documentos[0].ajustes;
        EXPECT_EQ(a.Pdf ? frmPrtDlg::kEntradaPdf : a.Impresora, QString::fromUtf8(c.elegida));
        if (a.Pdf) {
            EXPECT_EQ(a.FicheroPdf, pdf);
        }

        ImpresoraActual() = AjustesImpresora{};
        frmPrtDlg d(r.m);
        EXPECT_EQ(Hijo<QComboBox>(d, QStringLiteral("cbxPrinters"))->currentText(), QString::fromUtf8(c.elegida));
        EXPECT_EQ(Hijo<QLabel>(d, QStringLiteral("lblStatus"))->text(),
                  QStringLiteral("Impresora predeterminada; preparada"));
    }
}

} // namespace prueba_form_ges_gastos_ingresos_test
