// Boxes that cannot be typed into, through the windows that have them: each
// looks read-only (the window's colour, not an entry box's white) and takes
// no typing focus; a date box opens its month view when clicked, on the day
// it shows; and what is typed after a click on a read-only box lands in no
// other box.

#include "base/textos.h"
#include "book/form_ges_gasto_ingreso.h"
#include "compliance/form_ges_orden.h"
#include "core/modelo.h"
#include "holding/form_ges_maquinaria.h"
#include "holding/form_ges_personal.h"
#include "invoices/form_agregar_factura.h"
#include "invoices/form_ges_factura.h"
#include "invoices/form_ges_inventario.h"
#include "notebook/form_ges_riego.h"
#include "notebook/form_ges_tratamientos.h"
#include "printing/frm_prt_dlg.h"
#include "shell/form_campana.h"
#include "support/datos_generados.h"
#include "support/ventanas.h"
#include "work/form_ges_partes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace prueba_cajas_solo_lectura_test {

namespace {

struct Generado {
    Entorno e;
    Modelo& m = *e.m;
    Generado()
    {
        GeneraEnEntorno(e);
        EXPECT_TRUE(e.errores.isEmpty()) << e.errores.join(QLatin1Char('\n')).toStdString();
        CargaComoAlEmpezar(m);
        m.SignoMoneda = QStringLiteral("€");
        m.TipoIvaCompras = 21;
        m.TipoIvaVentas = 12;
    }
};

// An editor on row 1 of its table, as its hub opens it.
template <class W>
std::function<std::unique_ptr<QWidget>(Modelo&)> EnFila1(EstadoEdicion Modelo::*edicion)
{
    return [edicion](Modelo& m) -> std::unique_ptr<QWidget> { return EditorEnFila<W>(m, m.*edicion, 1); };
}

template <class W>
std::unique_ptr<QWidget> Mostrada(std::unique_ptr<W> w)
{
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
}

// The colour an entry box has where it can be typed into.
QColor BlancoDeCaja()
{
    QLineEdit caja;
    return caja.palette().color(QPalette::Base);
}

// Whether the box looks and acts read-only.
void SoloLectura(const QLineEdit* caja)
{
    EXPECT_TRUE(caja->isReadOnly());
    EXPECT_EQ(caja->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(caja->palette().color(QPalette::Base), caja->palette().color(QPalette::Window));
    EXPECT_NE(caja->palette().color(QPalette::Base), BlancoDeCaja());
}

QCalendarWidget* MesVisible(const QWidget& ventana)
{
    for (QCalendarWidget* mes : ventana.findChildren<QCalendarWidget*>())
        if (mes->isVisible())
            return mes;
    return nullptr;
}

// The day a box shows, in one of the two date texts the program writes.
bool MuestraElDia(const QString& texto, const QDate& dia)
{
    return texto == TextoFechaCorta(DiaOle(dia)) || texto == QLocale().toString(dia, QLocale::ShortFormat);
}

} // namespace

// Every kind of date box the windows have: the entry editors' one (the
// notebook, the book, invoices, the store, work reports, orders) and those
// of the machines, the staff, the print dialog and a new campaign. A click
// on the box opens the month view on the box's day, or on today when it
// shows none.
TEST(CajasSoloLectura, CadaCajaDeFechaAbreSuMesEnSuDia)
{
    Generado g;
    struct Caso {
        const char* ventana;
        const char* caja;
        std::function<std::unique_ptr<QWidget>(Modelo&)> abre;
    };
    const Caso casos[] = {
        {"FormGesPartes", "TextFechaPartes", EnFila1<FormGesPartes>(&Modelo::EdicionParte)},
        {"FormGesRiego", "TextFechaRiego", EnFila1<FormGesRiego>(&Modelo::EdicionRiego)},
        {"FormGesTratamientos", "TextFechaTratamiento", EnFila1<FormGesTratamientos>(&Modelo::EdicionTratamiento)},
        {"FormGesGastoIngreso", "TextFechaGI", EnFila1<FormGesGastoIngreso>(&Modelo::EdicionApunte)},
        {"FormGesInventario", "TextFecha",
         EnFila1<FormGesInventario<MovimientoAlmacen>>(&Modelo::EdicionMovimientoAlmacen)},
        // An invoice not paid yet: a paid one keeps its date.
        {"FormGesFactura", "TextFecha",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.FacturasCosecha[1].CobradaFacturaCosecha = 0;
             return EditorEnFila<FormGesFactura>(m, m.EdicionFacturaCosecha, 1);
         }},
        {"FormGesOrden", "TextFechaOrden", EnFila1<FormGesOrden>(&Modelo::EdicionOrden)},
        {"FormGesMaquinaria", "TextFechaCompra", EnFila1<FormGesMaquinaria>(&Modelo::EdicionMaquina)},
        {"FormGesMaquinaria", "TextFechaInspeccion", EnFila1<FormGesMaquinaria>(&Modelo::EdicionMaquina)},
        {"FormGesPersonal", "FechaPersonal", EnFila1<FormGesPersonal>(&Modelo::EdicionPersona)},
        {"FormAgregarFactura", "TextFechaGI",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             return Mostrada(std::make_unique<FormAgregarFactura<FacturaCompra>>(m, ModoCabecera::Edita, 1));
         }},
        // The print dialog of the book, which asks for a period, its start
        // kept from the last printout.
        {"frmPrtDlg", "TextFecha1",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             m.EdicionApunte.Imprimiendo = -1;
             m.FechaDesdeImpresion = DiaOle(QDate(2021, 3, 5));
             return Mostrada(std::make_unique<frmPrtDlg>(m));
         }},
        {"FormCampaña", "TextFecha1",
         [](Modelo& m) -> std::unique_ptr<QWidget> { return Mostrada(std::make_unique<FormCampaña>(m)); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ventana) + "." + c.caja);
        std::unique_ptr<QWidget> ventana = c.abre(g.m);
        ASSERT_TRUE(ventana);
        auto* caja = Hijo<QLineEdit>(*ventana, c.caja);
        ASSERT_TRUE(caja);
        ASSERT_TRUE(caja->isVisible());
        SoloLectura(caja);
        ASSERT_FALSE(MesVisible(*ventana));
        const QString texto = caja->text();
        QTest::mouseClick(caja, Qt::LeftButton);
        QCalendarWidget* mes = MesVisible(*ventana);
        ASSERT_TRUE(mes) << "un clic en la caja no abre el calendario";
        if (texto.isEmpty())
            EXPECT_EQ(mes->selectedDate(), QDate::currentDate());
        else
            EXPECT_TRUE(MuestraElDia(texto, mes->selectedDate()))
                << texto.toStdString() << " / " << mes->selectedDate().toString(Qt::ISODate).toStdString();
        EXPECT_EQ(mes->yearShown(), mes->selectedDate().year());
        EXPECT_EQ(mes->monthShown(), mes->selectedDate().month());
        EXPECT_EQ(caja->text(), texto);
        ventana->close();
    }
}

// A transfer in the book's entry editor and in the invoice window: the
// boxes worked out for it (the book's amount and total, and its price and
// rate, which a transfer has not; the invoice's tax and total) look
// read-only, and a click on one of them and what is typed next leave the
// notes as they were typed.
TEST(CajasSoloLectura, LoTecleadoTrasUnClicEnUnaCajaDeSoloLecturaNoVaAOtra)
{
    Generado g;
    struct Caso {
        const char* ventana;
        std::function<std::unique_ptr<QWidget>(Modelo&)> abre;
        std::vector<const char*> cajas;
    };
    const Caso casos[] = {
        {"FormGesGastoIngreso",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             auto w = EditorNuevo<FormGesGastoIngreso>(m, m.Apuntes, m.EdicionApunte);
             Pulsa(*w, "OptionTransferir");
             return w;
         },
         {"TextImporte", "TextTotal", "TextPrecio", "TextIva"}},
        {"FormAgregarFactura",
         [](Modelo& m) -> std::unique_ptr<QWidget> {
             return Mostrada(
                 std::make_unique<FormAgregarFactura<FacturaCompra>>(m, ModoCabecera::TransferenciaNueva, 0));
         },
         {"TextImporteIva", "TextTotal"}},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<QWidget> w = c.abre(g.m);
        Activa(*w);
        auto* notas = Caja(*w, "TextAnotaciones");
        for (const char* nombre : c.cajas) {
            SCOPED_TRACE(std::string(c.ventana) + "." + nombre);
            auto* caja = Caja(*w, nombre);
            SoloLectura(caja);
            const QString antes = caja->text();
            notas->clear();
            QTest::mouseClick(notas, Qt::LeftButton);
            QTest::keyClicks(notas, "jornales");
            QTest::mouseClick(caja, Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), "300");
            EXPECT_EQ(notas->text(), QStringLiteral("jornales"));
            EXPECT_FALSE(caja->hasFocus());
            EXPECT_EQ(caja->text(), antes);
        }
        w->close();
    }
}

// A box made read-only and editable again (the book's price box of a
// transfer turned into an expense) is white and takes what is typed again.
TEST(CajasSoloLectura, UnaCajaEditableDeNuevoSeEscribeDeNuevo)
{
    Generado g;
    auto w = EditorNuevo<FormGesGastoIngreso>(g.m, g.m.Apuntes, g.m.EdicionApunte);
    Activa(*w);
    auto* precio = Caja(*w, "TextPrecio");
    Pulsa(*w, "OptionTransferir");
    SoloLectura(precio);
    Pulsa(*w, "OptionGasto");
    EXPECT_FALSE(precio->isReadOnly());
    EXPECT_EQ(precio->palette().color(QPalette::Base), BlancoDeCaja());
    EXPECT_NE(precio->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(precio, Qt::LeftButton);
    EXPECT_TRUE(precio->hasFocus());
    QTest::keyClicks(precio, "12");
    EXPECT_TRUE(precio->text().endsWith(QStringLiteral("12"))) << precio->text().toStdString();
}

} // namespace prueba_cajas_solo_lectura_test
