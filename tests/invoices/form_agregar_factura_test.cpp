// The invoice header window: a new invoice typed and stored, an invoice
// edited with its header reaching exactly its lines' book entries, the close
// box, the promissory note that falls due by itself, the transfers, and the
// register's routes into the window.

#include "base/textos.h"
#include "book/book.h"
#include "book/form_ges_gastos_ingresos.h"
#include "core/ficheros/general.h"
#include "core/ficheros/libro.h"
#include "core/rutas.h"
#include "invoices/form_agregar_factura.h"
#include "invoices/form_desglose_facturas.h"
#include "invoices/form_facturas_gastos.h"
#include "invoices/invoices.h"
#include "masters/form_ges_cuentas.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/form_ges_grupos.h"
#include "platform/rejilla.h"
#include "invoices/apoyo_facturas.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "ventanas/sesion.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

#include <gtest/gtest.h>

namespace prueba_form_agregar_factura_test {

namespace {

using Tipo = Dialogo::Tipo;
using Compras = FormAgregarFactura<FacturaCompra>;
using Ventas = FormAgregarFactura<FacturaVenta>;

const QString kAvisoDestinatario = QStringLiteral("Es conveniente asignar un nombre de destinatario");
const QString kSinFactura = QStringLiteral(
    "Factura sin desglose o apunte creado por conceptos. Intente eliminar el apunte mediante la opción de Entrada "
    "por conceptos");

double Hoy() { return DiaOle(QDate::currentDate()); }

} // namespace

class CabeceraFactura : public ::testing::Test {
protected:
    CabeceraFactura()
    {
        PreparaExplotacion(m, QStringLiteral("Granja"), {QStringLiteral("2026")}, 1);
        m.TipoIvaCompras = 21;
        m.TipoIvaVentas = 12;
        m.SignoMoneda = QStringLiteral("€");
        AñadeCuentas(m, {"Caja", "Banco"});
        AñadeGrupos(m, {"Proveedores", "Clientes"});
        const std::pair<const char*, const char*> personas[] = {
            {"Agrosur", "Proveedores"}, {"Semillas Norte", "Proveedores"}, {"Cooperativa", "Clientes"}};
        for (const auto& [nombre, grupo] : personas) {
            m.Destinatarios.Crece();
            m.Destinatarios.Ultima().NombreDestinatario = QString::fromUtf8(nombre);
            m.Destinatarios.Ultima().GrupoDestinatario = QString::fromUtf8(grupo);
        }
    }
    ~CabeceraFactura() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QPointer<QWidget>> abiertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("FormAgregarFactura")
                || w->objectName() == QStringLiteral("FormFacturasGastos"))
                abiertas << w;
        for (const QPointer<QWidget>& w : abiertas)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An entry of the book's own.
    void Propio(float importe)
    {
        ASSERT_TRUE(AñadeApunte(m));
        Apunte& a = m.Apuntes.Ultima();
        a.FechaApunte = 45000;
        a.GastoApunte = -1;
        a.PrecioApunte = importe;
        a.CantidadApunte = 1;
        a.CategoriaApunte = QStringLiteral("Propio");
        a.DestinatarioApunte = QStringLiteral("Otro");
        a.CuentaOrigenApunte = QStringLiteral("Banco");
        a.NumeroApunte = qint16(m.Apuntes.Num());
    }

    // A purchase invoice of last year from "Agrosur", `lineas` lines, each
    // with its book entry.
    int Compra(int lineas)
    {
        EXPECT_TRUE(DimensionaFacturaCompra(m));
        const int k = m.FacturasCompra.Num();
        FacturaCompra& f = m.FacturasCompra[k];
        f.FechaFacturaCompra = Hoy() - 365;
        f.DestinatarioFacturaCompra = QStringLiteral("Agrosur");
        f.CuentaFacturaCompra = QStringLiteral("Caja");
        f.FormaPagoFacturaCompra = QStringLiteral("Efectivo");
        f.SerieFacturaCompra = QStringLiteral("A");
        f.NumeroFacturaCompra = QStringLiteral("17");
        for (int l = 1; l <= lineas; ++l) {
            f.NumLineasFacturaCompra = float(l);
            LineaFacturaCompra& x = f.LineasFacturaCompra[size_t(l)];
            x.PrecioLineaFacturaCompra = 2.5f;
            x.CantidadLineaFacturaCompra = float(l);
            x.IvaLineaFacturaCompra = 21;
            x.TotalLineaFacturaCompra = 3.025f * float(l);
            x.SubcategoriaLineaFacturaCompra = QStringLiteral("Urea %1").arg(l);
            EXPECT_TRUE(CreaApunteLinea(m, TipoFactura::Compra, k, l).Hecho());
        }
        f.ImporteFacturaCompra = 2.5f * float(lineas * (lineas + 1) / 2);
        f.ImporteIvaFacturaCompra = f.ImporteFacturaCompra * 0.21f;
        f.TotalFacturaCompra = f.ImporteFacturaCompra + f.ImporteIvaFacturaCompra;
        return k;
    }

    template <class W>
    W& Abre(ModoCabecera modo, int objetivo = 0)
    {
        auto* w = new W(m, modo, objetivo);
        w->setAttribute(Qt::WA_DeleteOnClose);
        ventana = w;
        w->show();
        return *w;
    }

    QString Fichero(const char* palabra) const
    {
        return m.RutaExplotacion + QString::fromUtf8(palabra) + m.SufijoExplotacion;
    }
    ComboElegir* Combo(const char* nombre) { return Hijo<ComboElegir>(ventana.data(), nombre); }
    QString Texto(const char* nombre) { return Hijo<QLineEdit>(ventana.data(), nombre)->text(); }
    QString Etiqueta(const char* nombre) { return Hijo<QLabel>(ventana.data(), nombre)->text(); }
    void Cierra() { ventana->close(); }

    EnEspañol español;
    Entorno e;
    Modelo& m = *e.m;
    QPointer<QDialog> ventana;
};

// A new purchase: today's date, the prompts, the typed fields and picks
// stored on acceptance, the advice about the recipient first, the invoice
// file written; a new invoice without lines touches no book entry.
TEST_F(CabeceraFactura, NuevaCompraSeGrabaSinTocarElLibro)
{
    Propio(10);
    const Apunte antes = m.Apuntes[1];
    ASSERT_TRUE(DimensionaFacturaCompra(m));
    auto& w = Abre<Compras>(ModoCabecera::Nueva);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Agregar factura"));
    EXPECT_EQ(Etiqueta("Label19"), QStringLiteral("Factura de compras nº: 1"));
    EXPECT_EQ(Etiqueta("LabelExplotacion"), QStringLiteral("Explotación: Granja   Campaña: 2026"));
    EXPECT_EQ(Texto("TextFechaGI"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(Combo("ComboCuentaOrigen")->currentText(), QStringLiteral("SELECC. DE CUENTA"));
    EXPECT_EQ(Combo("ComboGruposGI")->currentText(), QStringLiteral("FILTRA GRUPO DE DESTINATARIO"));
    EXPECT_EQ(Combo("ComboDestinatarioGI")->currentText(), QStringLiteral("SELECCIÓN DE DESTINATARIO"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboPago")->currentText(), QStringLiteral("Efectivo"));
    EXPECT_FALSE(Hijo<QWidget>(w, "ComboCuentaFinal")->isVisible());

    // The group lists its recipients; the recipient shows its group.
    Elige(w, "ComboGruposGI", QStringLiteral("Proveedores"));
    EXPECT_EQ(Entradas(Combo("ComboDestinatarioGI")), (QStringList{"Agrosur", "Semillas Norte"}));
    Elige(w, "ComboDestinatarioGI", QStringLiteral("Semillas Norte"));
    Elige(w, "ComboCuentaOrigen", QStringLiteral("Banco"));
    EXPECT_EQ(m.IndiceCuentaOrigen, 1);
    Elige(w, "ComboPago", QStringLiteral("Cheque"));
    Escribe(Caja(w, "TextLote"), QStringLiteral("B"));
    Escribe(Caja(w, "TextAlbaran"), QStringLiteral("2026-8"));
    Escribe(Caja(w, "TextAnotaciones"), QStringLiteral("gasoil"));
    Pulsa(w, "BotonAceptar");

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(ventana);
    ASSERT_EQ(m.FacturasCompra.Num(), 1);
    const FacturaCompra& f = std::as_const(m.FacturasCompra)[1];
    EXPECT_EQ(f.FechaFacturaCompra, Hoy());
    EXPECT_EQ(f.DestinatarioFacturaCompra, QStringLiteral("Semillas Norte"));
    EXPECT_EQ(f.CuentaFacturaCompra, QStringLiteral("Banco"));
    EXPECT_EQ(f.FormaPagoFacturaCompra, QStringLiteral("Cheque"));
    EXPECT_EQ(f.SerieFacturaCompra, QStringLiteral("B"));
    EXPECT_EQ(f.NumeroFacturaCompra, QStringLiteral("2026-8"));
    EXPECT_EQ(f.AnotacionesFacturaCompra, QStringLiteral("gasoil"));
    ASSERT_EQ(m.Apuntes.Num(), 1);
    EXPECT_EQ(QString(m.Apuntes[1].DestinatarioApunte), QString(antes.DestinatarioApunte));
    EXPECT_EQ(QString(m.Apuntes[1].CuentaOrigenApunte), QStringLiteral("Banco"));
    EXPECT_EQ(m.Apuntes[1].FechaApunte, antes.FechaApunte);

    auto otra = OtraEjecucion(m);
    LeeFicheroFacturasCompra(*otra);
    ASSERT_EQ(otra->FacturasCompra.Num(), 1);
    EXPECT_EQ(otra->FacturasCompra[1].NumeroFacturaCompra, QStringLiteral("2026-8"));
    EXPECT_EQ(otra->FacturasCompra[1].FechaFacturaCompra, Hoy());
}

// The placeholder left in the recipient box gets the advice and is stored
// as no recipient.
TEST_F(CabeceraFactura, SinDestinatarioSeAvisaYSeGrabaVacio)
{
    ASSERT_TRUE(DimensionaFacturaVenta(m));
    auto& w = Abre<Ventas>(ModoCabecera::Nueva);
    EXPECT_EQ(Etiqueta("Label19"), QStringLiteral("Factura de ventas nº: 1"));
    Escribe(Caja(w, "TextAlbaran"), QStringLiteral("V-1"));
    GuionTest g;
    g.Espera(Tipo::Aviso, kAvisoDestinatario);
    Pulsa(w, "BotonAceptar");
    ASSERT_EQ(m.FacturasVenta.Num(), 1);
    EXPECT_EQ(m.FacturasVenta[1].DestinatarioFacturaVenta, QString());
    EXPECT_EQ(m.FacturasVenta[1].CuentaFacturaVenta, QString()) << "the account's prompt is no account";
    EXPECT_EQ(m.FacturasVenta[1].NumeroFacturaVenta, QStringLiteral("V-1"));
}

// Edited: the header reaches every entry of the invoice's lines and nothing
// else; last year's invoice keeps its date.
TEST_F(CabeceraFactura, EditarLlevaLaCabeceraATodosSusApuntesYSoloAEllos)
{
    Propio(5);
    const int k = Compra(3);
    Propio(7);
    const double fecha = m.FacturasCompra[k].FechaFacturaCompra;
    auto& w = Abre<Compras>(ModoCabecera::Edita, k);
    EXPECT_EQ(Texto("TextFechaGI"), FechaDeDiaOle(fecha).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(Combo("ComboDestinatarioGI")->currentText(), QStringLiteral("Agrosur"));
    EXPECT_EQ(Combo("ComboGruposGI")->currentText(), QStringLiteral("Proveedores"));
    EXPECT_EQ(Combo("ComboCuentaOrigen")->currentText(), QStringLiteral("Caja"));

    Elige(w, "ComboDestinatarioGI", QStringLiteral("Semillas Norte"));
    Elige(w, "ComboCuentaOrigen", QStringLiteral("Banco"));
    Escribe(Caja(w, "TextAlbaran"), QStringLiteral("18"));
    Pulsa(w, "BotonAceptar");

    EXPECT_EQ(m.FacturasCompra[k].FechaFacturaCompra, fecha);
    for (int l = 1; l <= 3; ++l) {
        const Apunte& a = m.Apuntes[m.FacturasCompra[k].LineasFacturaCompra[size_t(l)].ApunteLineaFacturaCompra];
        EXPECT_EQ(QString(a.DestinatarioApunte), QStringLiteral("Semillas Norte")) << l;
        EXPECT_EQ(QString(a.CuentaOrigenApunte), QStringLiteral("Banco")) << l;
        EXPECT_EQ(QString(a.AlbaranApunte), QStringLiteral("18")) << l;
        EXPECT_EQ(a.FechaApunte, fecha) << l;
    }
    for (int fila : {1, m.Apuntes.Num()}) {
        EXPECT_EQ(QString(m.Apuntes[fila].DestinatarioApunte), QStringLiteral("Otro")) << fila;
        EXPECT_EQ(QString(m.Apuntes[fila].CuentaOrigenApunte), QStringLiteral("Banco")) << fila;
        EXPECT_EQ(QString(m.Apuntes[fila].AlbaranApunte), QString()) << fila;
    }
    auto otra = OtraEjecucion(m);
    LeeFicheroApuntes(*otra);
    ASSERT_EQ(otra->Apuntes.Num(), 5);
    EXPECT_EQ(QString(otra->Apuntes[3].AlbaranApunte), QStringLiteral("18"));
}

// The close box puts back what was typed and keeps the lines and their
// entries; a new invoice closed so is dropped.
TEST_F(CabeceraFactura, LaCruzDevuelveLaCabeceraYConservaLasLineas)
{
    const int k = Compra(2);
    const FacturaCompra antes = m.FacturasCompra[k];
    auto& w = Abre<Compras>(ModoCabecera::Edita, k);
    Elige(w, "ComboDestinatarioGI", QStringLiteral("Cooperativa"));
    Escribe(Caja(w, "TextLote"), QStringLiteral("Z"));
    EXPECT_EQ(m.FacturasCompra[k].SerieFacturaCompra, QStringLiteral("Z"));
    Cierra();
    const FacturaCompra& f = std::as_const(m.FacturasCompra)[k];
    EXPECT_EQ(f.DestinatarioFacturaCompra, QStringLiteral("Agrosur"));
    EXPECT_EQ(f.SerieFacturaCompra, QStringLiteral("A"));
    EXPECT_EQ(LineasDeCuenta(f.NumLineasFacturaCompra), 2);
    EXPECT_EQ(f.LineasFacturaCompra[2].ApunteLineaFacturaCompra, antes.LineasFacturaCompra[2].ApunteLineaFacturaCompra);
    EXPECT_EQ(m.Apuntes.Num(), 2);
    EXPECT_EQ(m.EdicionFactura.Editando, 0);

    ASSERT_TRUE(DimensionaFacturaCompra(m));
    auto& nueva = Abre<Compras>(ModoCabecera::Nueva);
    Escribe(Caja(nueva, "TextLote"), QStringLiteral("N"));
    Cierra();
    EXPECT_EQ(m.FacturasCompra.Num(), 1);
    EXPECT_EQ(m.EdicionFactura.Nuevo, 0);
}

// Showing an invoice leaves in it what its boxes show: amount and tax to
// the cent, the total their sum. A "." typed at the end is the decimal
// comma, and the total follows.
TEST_F(CabeceraFactura, LosImportesSonLosQueMuestranLasCajas)
{
    const int k = Compra(0);
    FacturaCompra& f = m.FacturasCompra[k];
    f.ImporteFacturaCompra = 1234.5678f;
    f.ImporteIvaFacturaCompra = 259.2f;
    f.TotalFacturaCompra = 1.0f;
    auto& w = Abre<Compras>(ModoCabecera::Edita, k);
    EXPECT_EQ(Texto("TextImporte"), QStringLiteral("1.234,57"));
    EXPECT_FLOAT_EQ(m.FacturasCompra[k].ImporteFacturaCompra, 1234.57f);
    EXPECT_FLOAT_EQ(m.FacturasCompra[k].TotalFacturaCompra, 1234.57f + 259.2f);
    EXPECT_EQ(Texto("TextTotal"), QStringLiteral("1.493,77"));

    QLineEdit* importe = Caja(w, "TextImporte");
    Borra(importe);
    Teclea(importe, QStringLiteral("12."));
    EXPECT_EQ(importe->text(), QStringLiteral("12,"));
    EXPECT_FLOAT_EQ(m.FacturasCompra[k].ImporteFacturaCompra, 12.0f);
    Teclea(importe, QStringLiteral("5"));
    EXPECT_FLOAT_EQ(m.FacturasCompra[k].ImporteFacturaCompra, 12.5f);
    EXPECT_EQ(Texto("TextTotal"), QStringLiteral("271,70"));
    EXPECT_EQ(Hijo<QLabel>(w, "LabelMoneda1")->text(), QStringLiteral("€"));
}

// Lines adding up to a round figure, one of them priced at a figure whose
// shortest text has an exponent (100000 is "1e+05") read after a quantity
// of many digits: the header stores the sums of the lines as shown, whole,
// in memory and in the file's bytes (the first invoice's amount, tax and
// total follow its count, date and pending flag). Read past its end, the
// exponent took the digits the quantity left behind: 0,123456 at 100.000,00
// counted 0, and the header of lines adding up to 100.000,00 stored
// 87.654,40. A line whose stored total is 100000 keeps its tax apart.
TEST_F(CabeceraFactura, UnaCifraRedondaSeGuardaEntera)
{
    struct LineaRedonda {
        float cantidad, precio, iva;
    };
    const struct {
        const char* caso;
        std::vector<LineaRedonda> lineas;
        const char* importes;   // the header's amount, tax and total
        float total;
    } casos[] = {
        {"lines adding up to 100.000,00",
         {{0.123456f, 100000, 0}, {1, 87654.4f, 0}},
         "00 50 C3 47  00 00 00 00  00 50 C3 47",
         100000},
        {"a line of 100.000,00 with its tax", {{10, 8264.463f, 21}}, "51 6A A1 47  BD 96 87 46  00 50 C3 47", 100000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        m.FacturasCompra.Limpia();
        m.Apuntes.Limpia();
        const int k = Compra(0);
        for (const LineaRedonda& l : c.lineas) {
            FacturaCompra& f = m.FacturasCompra[k];
            const int n = LineasDeCuenta(f.NumLineasFacturaCompra) + 1;
            f.NumLineasFacturaCompra = float(n);
            LineaFacturaCompra& x = f.LineasFacturaCompra[size_t(n)];
            x.CantidadLineaFacturaCompra = l.cantidad;
            x.PrecioLineaFacturaCompra = l.precio;
            x.IvaLineaFacturaCompra = l.iva;
            x.TotalLineaFacturaCompra = float(double(l.cantidad) * double(l.precio) * (100 + double(l.iva)) / 100);
            x.SubcategoriaLineaFacturaCompra = QStringLiteral("Urea");
            ASSERT_TRUE(CreaApunteLinea(m, TipoFactura::Compra, k, n).Hecho());
        }
        auto& w = Abre<Compras>(ModoCabecera::Edita, k);
        EXPECT_EQ(Texto("TextTotal"), TextoImporte(c.total));
        Escribe(Caja(w, "TextAlbaran"), QStringLiteral("18"));
        Pulsa(w, "BotonAceptar");
        EXPECT_FLOAT_EQ(m.FacturasCompra[k].TotalFacturaCompra, c.total);
        const QByteArray bytes = LeeBytes(Fichero("Facturas compras "));
        EXPECT_EQ(HexDe(bytes.mid(2 + 8 + 2, 12)), HexDe(Hex(c.importes)));
        auto otra = OtraEjecucion(m);
        LeeFicheroFacturasCompra(*otra);
        ASSERT_EQ(otra->FacturasCompra.Num(), 1);
        EXPECT_FLOAT_EQ(otra->FacturasCompra[1].TotalFacturaCompra, c.total);
    }
}

// The rule of an automatic promissory note, on a given day.
TEST(PagareFactura, VenceElDiaDespuesDeSuVencimiento)
{
    const double hoy = 46100;
    struct Caso {
        qint16 pendiente, automatico, dias;
        double vencimiento;
        bool vencido;
    } casos[] = {
        {-1, -1, 30, hoy - 1, true},   // due yesterday: paid
        {-1, -1, 30, hoy, false},      // due today: still pending
        {-1, 0, 30, hoy - 1, false},   // not automatic
        {-1, -1, 0, hoy - 1, false},   // no promissory note
        {0, -1, 30, hoy - 1, false},   // already paid
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PagareVencido(c.pendiente, c.automatico, c.dias, c.vencimiento, hoy), c.vencido)
            << c.pendiente << " " << c.automatico << " " << c.dias << " " << c.vencimiento - hoy;
}

// Opened after its due date, an automatic note shows paid and is stored so;
// one due today opens pending.
TEST_F(CabeceraFactura, ElPagareVencidoSeAbrePagado)
{
    for (const double vencimiento : {Hoy() - 1, Hoy()}) {
        const int k = Compra(1);
        FacturaCompra& f = m.FacturasCompra[k];
        f.FormaPagoFacturaCompra = QStringLiteral("Pagaré");
        f.DiasFacturaCompra = 30;
        f.VencimientoFacturaCompra = vencimiento;
        f.AutomaticoFacturaCompra = -1;
        f.PendienteFacturaCompra = -1;
        ASSERT_TRUE(CopiaCabeceraFactura(m, TipoFactura::Compra, k).Hecho());
        auto& w = Abre<Compras>(ModoCabecera::Edita, k);
        const bool vencido = vencimiento < Hoy();
        EXPECT_EQ(Hijo<QCheckBox>(w, "CheckPendiente")->isChecked(), !vencido);
        EXPECT_TRUE(Hijo<QWidget>(w, "TextDias")->isVisible());
        Pulsa(w, "BotonAceptar");
        EXPECT_EQ(m.FacturasCompra[k].PendienteFacturaCompra, vencido ? 0 : -1);
        const Apunte& a = m.Apuntes[f.LineasFacturaCompra[1].ApunteLineaFacturaCompra];
        EXPECT_EQ(a.PendienteApunte, vencido ? 0 : -1);
    }
}

// Typing days after picking "Pagaré" gives the due date from today; the
// automatic box then marks the invoice pending.
TEST_F(CabeceraFactura, ElPagareDaSuVencimientoDesdeHoy)
{
    const int k = Compra(0);
    auto& w = Abre<Compras>(ModoCabecera::Edita, k);
    EXPECT_FALSE(Hijo<QWidget>(w, "TextDias")->isVisible());
    Elige(w, "ComboPago", QStringLiteral("Pagaré"));
    EXPECT_TRUE(Hijo<QWidget>(w, "TextDias")->isVisible());
    Escribe(Caja(w, "TextDias"), QStringLiteral("30"));
    EXPECT_EQ(m.FacturasCompra[k].DiasFacturaCompra, 30);
    EXPECT_EQ(m.FacturasCompra[k].VencimientoFacturaCompra, Hoy() + 30);
    EXPECT_EQ(Etiqueta("Label5"), TextoFechaOVacia(Hoy() + 30));
    Pulsa(w, "CheckApunte");
    EXPECT_TRUE(Hijo<QCheckBox>(w, "CheckPendiente")->isChecked());
    Pulsa(w, "BotonAceptar");
    EXPECT_EQ(m.FacturasCompra[k].PendienteFacturaCompra, -1);
    EXPECT_EQ(m.FacturasCompra[k].AutomaticoFacturaCompra, -1);
    EXPECT_EQ(m.FacturasCompra[k].FormaPagoFacturaCompra, QStringLiteral("Pagaré"));
}

// With no purchase tax rate set, the window asks for one: an answer is
// read as a rate, as every number box reads it, and stored; no answer keeps
// 21 unstored.
TEST_F(CabeceraFactura, SinTipoDeImpuestoLoPregunta)
{
    const QString pregunta =
        QStringLiteral("Todavía no ha configurado el impuesto, introduce el tipo de impuesto válido en %");
    for (const auto& [respuesta, tipo] : {std::pair<QString, float>{QStringLiteral("10,5 %"), 10.5f},
                                         std::pair<QString, float>{QStringLiteral("1.234,5"), 1234.5f},
                                         std::pair<QString, float>{QStringLiteral("1,234.5"), 1234.5f},
                                         std::pair<QString, float>{QStringLiteral("1.234"), 1.234f},
                                         std::pair<QString, float>{QString(), 21.0f}}) {
        SCOPED_TRACE(respuesta.toStdString());
        m.TipoIvaCompras = 0;
        QFile::remove(m.RutaPrograma + QStringLiteral("General .Ges"));
        ASSERT_TRUE(DimensionaFacturaCompra(m));
        GuionTest g;
        g.Espera(Tipo::Entrada, pregunta, respuesta.isEmpty() ? Dialogo::Respuesta::Cancelar
                                                               : Dialogo::Respuesta::Aceptar,
                 respuesta);
        Abre<Compras>(ModoCabecera::Nueva);
        EXPECT_FLOAT_EQ(m.TipoIvaCompras, tipo);
        EXPECT_EQ(QFile::exists(m.RutaPrograma + QStringLiteral("General .Ges")), !respuesta.isEmpty());
        Cierra();
    }
}

// A transfer from the list: 100 from Caja to Banco gives two legs; the
// window and the list close.
TEST_F(CabeceraFactura, TransferenciaDesdeLaListaDaDosPiernas)
{
    Propio(3);
    auto* lista = AbreFacturasGastos(m, nullptr);
    QPointer<QWidget> guarda = lista;
    Pulsa(Hijo<QRadioButton>(lista, "OptionTransferencia"));
    auto* w = dynamic_cast<Compras*>(Ventanas::Busca(QStringLiteral("FormAgregarFactura")));
    ASSERT_TRUE(w);
    ventana = w;
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(Etiqueta("Label19"), QStringLiteral("Transferencia"));
    for (const char* apagado : {"ComboDestinatarioGI", "ComboGruposGI", "TextLote", "BotonDesglose", "CheckPendiente"})
        EXPECT_FALSE(Hijo<QWidget>(w, apagado)->isEnabled()) << apagado;
    EXPECT_FALSE(Hijo<QWidget>(w, "ComboPago")->isVisible());
    EXPECT_TRUE(Hijo<QWidget>(w, "ComboCuentaFinal")->isVisible());
    Elige(*w, "ComboCuentaOrigen", QStringLiteral("Caja"));
    Elige(*w, "ComboCuentaFinal", QStringLiteral("Banco"));
    Escribe(Caja(w, "TextImporte"), QStringLiteral("100"));
    Pulsa(*w, "BotonAceptar");

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ventana);
    EXPECT_FALSE(guarda && guarda->isVisible());
    ASSERT_EQ(m.Apuntes.Num(), 3);
    for (int k : {2, 3}) {
        const Apunte& a = m.Apuntes[k];
        EXPECT_EQ(a.TransferenciaApunte, -1);
        EXPECT_EQ(a.SentidoTransferenciaApunte, k - 1);
        EXPECT_EQ(a.GastoApunte, k == 2 ? -1 : 0);
        EXPECT_FLOAT_EQ(a.ImporteTransferenciaApunte, 100);
        EXPECT_EQ(QString(a.CuentaOrigenApunte), QStringLiteral("Caja"));
        EXPECT_EQ(QString(a.CuentaFinalApunte), QStringLiteral("Banco"));
        EXPECT_EQ(QString(a.SubcategoriaApunte), QStringLiteral("Transferencia"));
        EXPECT_EQ(a.FechaApunte, Hoy());
        EXPECT_EQ(a.NumeroApunte, k);
    }
    auto otra = OtraEjecucion(m);
    LeeFicheroApuntes(*otra);
    EXPECT_EQ(otra->Apuntes.Num(), 3);
}

// A transfer needs two different accounts and an amount above 0; a refused
// one records nothing and the window stays.
TEST_F(CabeceraFactura, TransferenciaIncompletaSeRechaza)
{
    struct Caso {
        const char* origen;
        const char* destino;
        const char* importe;
        const char* mensaje;
    } casos[] = {
        {"Caja", nullptr, "100", "Elija la cuenta de origen y la de destino de la transferencia."},
        {"Caja", "Caja", "100", "La cuenta de origen y la de destino deben ser distintas."},
        {"Caja", "Banco", "0", "El importe de la transferencia debe ser mayor que 0."},
    };
    for (const Caso& c : casos) {
        auto& w = Abre<Compras>(ModoCabecera::TransferenciaNueva);
        Elige(w, "ComboCuentaOrigen", QString::fromUtf8(c.origen));
        if (c.destino)
            Elige(w, "ComboCuentaFinal", QString::fromUtf8(c.destino));
        Escribe(Caja(w, "TextImporte"), QString::fromUtf8(c.importe));
        PulsaConAviso(w, "BotonAceptar", QString::fromUtf8(c.mensaje));
        EXPECT_TRUE(w.isVisible()) << c.mensaje;
        EXPECT_EQ(m.Apuntes.Num(), 0) << c.mensaje;
        Cierra();
    }
}

// Editing a leg from the book: with its partner beside it both legs change;
// a leg left alone changes alone, and the user is told.
TEST_F(CabeceraFactura, TransferenciaEditadaDesdeElLibro)
{
    ASSERT_TRUE(
        RegistraTransferencia(m, 46000, QStringLiteral("Caja"), QStringLiteral("Banco"), 50, QString()).Hecho());
    EnModal<Compras>([&](Compras& w) {
        EXPECT_EQ(Hijo<QLineEdit>(w, "TextImporte")->text(), QStringLiteral("50,00"));
        EXPECT_EQ(Hijo<ComboElegir>(w, "ComboCuentaFinal")->currentText(), QStringLiteral("Banco"));
        Escribe(Caja(w, "TextImporte"), QStringLiteral("75"));
        Pulsa(w, "BotonAceptar");
    });
    EXPECT_TRUE(AbreFacturaDeApunte(m, 2, nullptr));
    for (int k : {1, 2})
        EXPECT_FLOAT_EQ(m.Apuntes[k].ImporteTransferenciaApunte, 75) << k;
    EXPECT_EQ(m.Apuntes[2].FacturaApunte, -1);

    // Its partner displaced by an entry between them.
    Propio(1);
    std::swap(m.Apuntes[2], m.Apuntes[3]);
    GuionTest g;
    g.Espera(Tipo::Aviso, QStringLiteral("La otra parte de esta transferencia no está junto a ella en el libro: "
                                               "se ha modificado solo este apunte."));
    EnModal<Compras>([&](Compras& w) {
        Escribe(Caja(w, "TextImporte"), QStringLiteral("80"));
        Pulsa(w, "BotonAceptar");
    });
    EXPECT_TRUE(AbreFacturaDeApunte(m, 3, nullptr));
    EXPECT_FLOAT_EQ(m.Apuntes[3].ImporteTransferenciaApunte, 80);
    EXPECT_FLOAT_EQ(m.Apuntes[1].ImporteTransferenciaApunte, 75);
}

// The notes typed for a transfer go to both its legs: a new one from the
// list, and a leg edited from the book, which shows its notes first; both
// reach "GI ".
TEST_F(CabeceraFactura, LasAnotacionesDeUnaTransferenciaVanASusDosPiernas)
{
    auto* lista = AbreFacturasGastos(m, nullptr);
    Pulsa(Hijo<QRadioButton>(lista, "OptionTransferencia"));
    auto* w = dynamic_cast<Compras*>(Ventanas::Busca(QStringLiteral("FormAgregarFactura")));
    ASSERT_TRUE(w);
    ventana = w;
    Elige(*w, "ComboCuentaOrigen", QStringLiteral("Caja"));
    Elige(*w, "ComboCuentaFinal", QStringLiteral("Banco"));
    Escribe(Caja(w, "TextImporte"), QStringLiteral("100"));
    Teclea(*w, "TextAnotaciones", QStringLiteral("Traspaso a la cuenta del banco"));
    Pulsa(*w, "BotonAceptar");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m.Apuntes.Num(), 2);
    auto leido = OtraEjecucion(m);
    LeeFicheroApuntes(*leido);
    for (const Modelo* libro : {&m, leido.get()}) {
        ASSERT_EQ(libro->Apuntes.Num(), 2);
        for (int k : {1, 2})
            EXPECT_EQ(QString(libro->Apuntes[k].AnotacionesApunte), QStringLiteral("Traspaso a la cuenta del banco"))
                << k;
    }

    EnModal<Compras>([&](Compras& v) {
        EXPECT_EQ(Hijo<QLineEdit>(v, "TextAnotaciones")->text(), QStringLiteral("Traspaso a la cuenta del banco"));
        Escribe(Caja(v, "TextAnotaciones"), QStringLiteral("Devuelto"));
        Pulsa(v, "BotonAceptar");
    });
    EXPECT_TRUE(AbreFacturaDeApunte(m, 2, nullptr));
    auto releido = OtraEjecucion(m);
    LeeFicheroApuntes(*releido);
    for (const Modelo* libro : {&m, releido.get()})
        for (int k : {1, 2})
            EXPECT_EQ(QString(libro->Apuntes[k].AnotacionesApunte), QStringLiteral("Devuelto")) << k;
}

// From the book, an invoice line's entry opens its invoice: the index the
// register passes is the entry's row, whatever number it was given.
TEST_F(CabeceraFactura, DesdeElLibroSeAbreLaFacturaDeSuApunte)
{
    Propio(1);
    Compra(1);
    const int k = Compra(2);
    QuitaApunte(m, 1);
    ASSERT_EQ(m.Apuntes[3].NumeroApunte, 4);
    EnModal<Compras>([&](Compras& w) {
        EXPECT_EQ(Hijo<QLabel>(w, "Label19")->text(), QStringLiteral("Factura de compras nº: %1").arg(k));
        // Its lines open on the line the entry mirrors.
        EnModal<FormDesgloseFacturas>([](FormDesgloseFacturas& d) {
            EXPECT_EQ(d.LineaActual(), 2);
            d.Acepta();
        });
        Pulsa(w, "BotonDesglose");
        w.close();
    });
    EXPECT_TRUE(AbreFacturaDeApunte(m, 3, nullptr));

    // An entry that no invoice line names.
    Propio(9);
    m.Apuntes.Ultima().FacturaApunte = -1;
    GuionTest g;
    g.Espera(Tipo::Aviso, kSinFactura);
    EXPECT_FALSE(AbreFacturaDeApunte(m, m.Apuntes.Num(), nullptr));
}

// The list's Añadir and Modificar open the header on the invoice they name,
// whatever flags an earlier window left set.
TEST_F(CabeceraFactura, LaListaAbreLaCabeceraQueNombra)
{
    Compra(1);
    Compra(1);
    m.EdicionFactura.Editando = -1;   // left by nobody knows what
    m.EdicionFactura.Seleccion = 1;
    auto* lista = AbreFacturasGastos(m, nullptr);
    PulsaFila(Hijo<Rejilla>(lista, "GridFacturas"), 2);
    EnModal<Compras>([&](Compras& w) {
        EXPECT_EQ(w.Modo(), ModoCabecera::Nueva);
        EXPECT_EQ(Hijo<QLabel>(w, "Label19")->text(), QStringLiteral("Factura de compras nº: 3"));
        Escribe(Caja(w, "TextAlbaran"), QStringLiteral("99"));
        Elige(w, "ComboDestinatarioGI", QStringLiteral("Agrosur"));
        Pulsa(w, "BotonAceptar");
    });
    Pulsa(*lista, "NewGI");
    ASSERT_EQ(m.FacturasCompra.Num(), 3);
    EXPECT_EQ(m.EdicionFactura.Seleccion, 3) << "the new invoice is the selection";
    EXPECT_EQ(Hijo<Rejilla>(lista, "GridFacturas")->Texto(3, 3), QStringLiteral("99"));

    PulsaFila(Hijo<Rejilla>(lista, "GridFacturas"), 2);
    EnModal<Compras>([&](Compras& w) {
        EXPECT_EQ(w.Modo(), ModoCabecera::Edita);
        EXPECT_EQ(Hijo<QLabel>(w, "Label19")->text(), QStringLiteral("Factura de compras nº: 2"));
        w.close();
    });
    Pulsa(*lista, "EditaGI");
}

// The register in invoice mode: New opens the invoice list; Delete of an
// invoice line's entry says where lines are deleted and opens its invoice.
TEST_F(CabeceraFactura, ElLibroPorFacturasLlevaALasFacturas)
{
    m.EntradaPorFacturas = -1;
    Compra(1);
    auto libro = std::make_unique<FormGesGastosIngresos>(m, nullptr);
    libro->setAttribute(Qt::WA_DeleteOnClose, false);
    libro->Carga();
    libro->show();
    libro->Activa();
    EXPECT_TRUE(Hijo<QRadioButton>(*libro, "OptionEntradaFacturas")->isChecked());
    Pulsa(*libro, "NewGI");
    EXPECT_TRUE(Ventanas::Busca(QStringLiteral("FormFacturasGastos")));
    EXPECT_EQ(m.Apuntes.Num(), 1) << "no entry of the book's own";

    PulsaFila(libro->Grid(), 1);
    GuionTest g;
    g.Espera(Tipo::Aviso, QStringLiteral("Ejecute la función eliminar en la pantalla de desglose de facturas"));
    EnModal<Compras>([&](Compras& w) {
        EXPECT_EQ(Hijo<QLabel>(w, "Label19")->text(), QStringLiteral("Factura de compras nº: 1"));
        w.close();
    });
    Pulsa(*libro, "EliminarGI");
    EXPECT_EQ(m.Apuntes.Num(), 1);

    // Back to entry by concepts, and by invoices again: the choice is stored.
    Pulsa(Hijo<QRadioButton>(*libro, "OptionEntradaConceptos"));
    EXPECT_EQ(m.EntradaPorFacturas, 0);
    Pulsa(Hijo<QRadioButton>(*libro, "OptionEntradaFacturas"));
    EXPECT_EQ(m.EntradaPorFacturas, -1);
    auto otra = OtraEjecucion(m);
    LeeFicheroGeneral(*otra);
    EXPECT_EQ(otra->EntradaPorFacturas, -1);
    libro->close();
}

// Another holding chosen while a transfer is being typed: the window lets
// go first, as Cancel, and nothing reaches the files of the holding that
// becomes current. Its emptied invoice tables are not written over its
// files until they are read.
TEST_F(CabeceraFactura, OtraExplotacionCierraLaCabeceraSinTocarSusFicheros)
{
    m.Explotaciones.Crece();
    m.Explotaciones[2].NombreExplotacion = QStringLiteral("Vega");
    auto vega = OtraEjecucion(m);
    vega->Explotaciones = m.Explotaciones;
    vega->ExplotacionActual = 2;
    PreparaRutaExplotacion(*vega);
    QDir().mkpath(vega->RutaExplotacion);
    ASSERT_TRUE(DimensionaFacturaCompra(*vega));
    vega->FacturasCompra[1].NumeroFacturaCompra = QStringLiteral("V-7");
    ASSERT_TRUE(AñadeApunte(*vega));
    ASSERT_TRUE(GrabaFicheroFacturasCompra(*vega) && GrabaFicheroApuntes(*vega));
    const QString compras = vega->RutaExplotacion + QStringLiteral("Facturas compras ") + vega->SufijoExplotacion;
    const QString libro = vega->RutaExplotacion + QStringLiteral("GI ") + vega->SufijoExplotacion;
    const QByteArray antesCompras = LeeBytes(compras);
    const QByteArray antesLibro = LeeBytes(libro);

    Compra(1);
    AbreFacturasGastos(m, nullptr);
    QPointer<QWidget> w = AbreTransferenciaNueva(m, nullptr);
    ASSERT_TRUE(w);
    Elige(*w, "ComboCuentaOrigen", QStringLiteral("Caja"));
    Elige(*w, "ComboCuentaFinal", QStringLiteral("Banco"));
    Escribe(Caja(w, "TextImporte"), QStringLiteral("100"));
    Sesion::AbreExplotacion(m, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(w);
    EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormFacturasGastos")));
    EXPECT_EQ(LeeBytes(compras), antesCompras);
    EXPECT_EQ(LeeBytes(libro), antesLibro);
    ASSERT_EQ(m.FacturasCompra.Num(), 0);
    EXPECT_FALSE(GrabaFicheroFacturasCompra(m));
    EXPECT_EQ(LeeBytes(compras), antesCompras);
    ASSERT_EQ(e.errores.size(), 1);
    EXPECT_TRUE(e.errores[0].contains(QStringLiteral("no son de la explotación actual")));
    LeeFicheroFacturasCompra(m);
    EXPECT_EQ(m.FacturasCompra[1].NumeroFacturaCompra, QStringLiteral("V-7"));
    EXPECT_TRUE(GrabaFicheroFacturasCompra(m));
    EXPECT_EQ(LeeBytes(compras), antesCompras);
}

// An acceptance whose invoice file is written but whose book ("GI ") is
// not keeps the window open; its Cancel then leaves the invoice file as it
// was before the edit, and memory with it: the header and the lines' book
// entries the old ones, a new invoice gone. When the invoice file cannot be
// written back either, the user is told that it keeps what was accepted.
TEST_F(CabeceraFactura, CancelarTrasUnLibroQueNoSeGrabaDevuelveElFicheroDeFacturas)
{
    const struct {
        const char* caso;
        bool nueva;
        bool sinVuelta;   // the invoice file cannot be written again either
    } casos[] = {{"editada", false, false}, {"nueva", true, false}, {"editada sin vuelta", false, true}};
    const QString compras = Fichero("Facturas compras ");
    const QString libro = Fichero("GI ");
    const auto avisa = m.AvisoErrorGrabacion;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        m.FacturasCompra.Limpia();
        m.Apuntes.Limpia();
        e.errores.clear();
        const int k = Compra(2);
        ASSERT_TRUE(GrabaFicheroFacturasCompra(m) && GrabaFicheroApuntes(m));
        const QByteArray antes = LeeBytes(compras);
        const int espejo = m.FacturasCompra[k].LineasFacturaCompra[1].ApunteLineaFacturaCompra;
        // A folder where the book goes: its write fails. Without a way back,
        // another folder then takes the invoice file's name.
        ASSERT_TRUE(QFile::remove(libro));
        ASSERT_TRUE(QDir().mkpath(libro + QStringLiteral("/dentro")));
        m.AvisoErrorGrabacion = [&, avisa, sinVuelta = c.sinVuelta](const QString& texto) {
            avisa(texto);
            if (sinVuelta && QFile::remove(compras))
                QDir().mkpath(compras + QStringLiteral("/dentro"));
        };

        if (c.nueva) {
            ASSERT_TRUE(DimensionaFacturaCompra(m));
            Abre<Compras>(ModoCabecera::Nueva);
        } else {
            Abre<Compras>(ModoCabecera::Edita, k);
        }
        Elige(*ventana, "ComboDestinatarioGI", QStringLiteral("Semillas Norte"));
        Escribe(Caja(ventana, "TextLote"), QStringLiteral("Z"));
        Pulsa(*ventana, "BotonAceptar");
        ASSERT_TRUE(ventana && ventana->isVisible()) << "the book was not written";
        EXPECT_EQ(e.errores.size(), 1);
        {
            GuionTest guion;
            if (c.sinVuelta)
                guion.Espera(Tipo::Aviso, QStringLiteral("La factura se ha cancelado, pero el fichero de facturas no "
                                                         "se ha podido grabar de nuevo: conserva la factura tal como "
                                                         "se grabó al aceptarla."));
            Cierra();
            EXPECT_TRUE(guion.Pendientes().isEmpty());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ventana);

        ASSERT_EQ(m.FacturasCompra.Num(), 1);
        EXPECT_EQ(m.FacturasCompra[1].SerieFacturaCompra, QStringLiteral("A"));
        EXPECT_EQ(m.FacturasCompra[1].DestinatarioFacturaCompra, QStringLiteral("Agrosur"));
        EXPECT_EQ(QString(m.Apuntes[espejo].DestinatarioApunte), QStringLiteral("Agrosur"))
            << "the entry takes back the header";
        if (c.sinVuelta) {
            EXPECT_EQ(e.errores.size(), 2);
        } else {
            EXPECT_EQ(e.errores.size(), 1);
            EXPECT_EQ(HexDe(LeeBytes(compras)), HexDe(antes)) << "the invoice file as before the edit";
        }
        m.AvisoErrorGrabacion = avisa;
        ASSERT_TRUE(QDir(libro).removeRecursively());
        QDir(compras).removeRecursively();
    }
}

// "Desglose" stores the header first, so the lines' entries carry it; the
// sums the lines leave are shown back; the close box afterwards keeps the
// new invoice with its lines and their entries.
TEST_F(CabeceraFactura, TrasElDesgloseLaCruzConservaLasLineas)
{
    ASSERT_TRUE(DimensionaFacturaCompra(m));
    auto& w = Abre<Compras>(ModoCabecera::Nueva);
    EXPECT_TRUE(Hijo<QPushButton>(w, "BotonDesglose")->isEnabled());
    Elige(w, "ComboDestinatarioGI", QStringLiteral("Agrosur"));
    Escribe(Caja(w, "TextAlbaran"), QStringLiteral("F-3"));
    EnModal<FormDesgloseFacturas>([&](FormDesgloseFacturas& d) {
        for (int k = 1; k <= 3; ++k) {
            LineaDesglose l;
            l.subcategoria = QStringLiteral("Urea %1").arg(k);
            l.cantidad = 4;
            l.precio = 2.5f;
            l.iva = 21;
            ASSERT_TRUE(AgregaLineaFactura(m, TipoFactura::Compra, 1, l).Hecho());
        }
        SumaTotalesFactura(m, TipoFactura::Compra, 1);
        d.Acepta();
    });
    Pulsa(w, "BotonDesglose");
    EXPECT_EQ(Texto("TextImporte"), QStringLiteral("30,00"));
    EXPECT_EQ(Texto("TextImporteIva"), QStringLiteral("6,30"));
    EXPECT_EQ(Texto("TextTotal"), QStringLiteral("36,30"));
    Escribe(Caja(w, "TextAlbaran"), QStringLiteral("cambiado"));
    Cierra();

    ASSERT_EQ(m.FacturasCompra.Num(), 1);
    const FacturaCompra& f = std::as_const(m.FacturasCompra)[1];
    EXPECT_EQ(LineasDeCuenta(f.NumLineasFacturaCompra), 3);
    EXPECT_EQ(f.NumeroFacturaCompra, QStringLiteral("F-3")) << "as the lines window was opened with it";
    ASSERT_EQ(m.Apuntes.Num(), 3);
    for (int l = 1; l <= 3; ++l) {
        const Apunte& a = m.Apuntes[f.LineasFacturaCompra[size_t(l)].ApunteLineaFacturaCompra];
        EXPECT_EQ(a.FacturaApunte, -1) << l;
        EXPECT_EQ(QString(a.DestinatarioApunte), QStringLiteral("Agrosur")) << l;
        EXPECT_EQ(QString(a.SubcategoriaApunte), QStringLiteral("Urea %1").arg(l));
    }
}

// The "+" buttons open the master editors, whose acceptance refills this
// window's lists by name: the recipient and the account made are picked,
// the group made shows in the filter without filtering.
TEST_F(CabeceraFactura, LosMasRellenanSusListas)
{
    ASSERT_TRUE(DimensionaFacturaCompra(m));
    auto& w = Abre<Compras>(ModoCabecera::Nueva);
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        Teclea(f, "TextNombreDestinatario", QStringLiteral("Gasóleos Vega"));
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
        Pulsa(f, "AceptarDestinatario");
    });
    Pulsa(w, "BotonReceptor");
    EXPECT_TRUE(Entradas(Combo("ComboDestinatarioGI")).contains(QStringLiteral("Gasóleos Vega")));
    EXPECT_EQ(Combo("ComboDestinatarioGI")->currentText(), QStringLiteral("Gasóleos Vega"));

    EnModal<FormGesGrupos>([](FormGesGrupos& f) {
        Escribe(Caja(f, "TextNombreGrupos"), QStringLiteral("Talleres"));
        Pulsa(f, "BotonNuevo");
        Pulsa(f, "BotonAgregar");
    });
    Pulsa(w, "BotonGrupos");
    EXPECT_EQ(Entradas(Combo("ComboGruposGI")), (QStringList{"Proveedores", "Clientes", "Talleres"}));
    EXPECT_EQ(Combo("ComboGruposGI")->currentText(), QStringLiteral("Talleres"));
    EXPECT_EQ(Combo("ComboDestinatarioGI")->currentText(), QStringLiteral("Gasóleos Vega"));

    EnModal<FormGesCuentas>([](FormGesCuentas& f) {
        Escribe(Caja(f, "TextNombreCuentas"), QStringLiteral("Caja rural"));
        Pulsa(f, "BotonNuevo");
        Pulsa(f, "BotonAgregar");
    });
    Pulsa(w, "BotonCuenta");
    EXPECT_EQ(Entradas(Combo("ComboCuentaOrigen")), (QStringList{"Caja", "Banco", "Caja rural"}));
    EXPECT_EQ(Combo("ComboCuentaOrigen")->currentText(), QStringLiteral("Caja rural"));
}

// The attached document opens with the desktop's program; a stored name
// without a folder opens nothing.
TEST_F(CabeceraFactura, ElDocumentoSeAbreConElEscritorio)
{
    const int k = Compra(0);
    const QString ruta = m.RutaExplotacion + QStringLiteral("factura 17.pdf");
    EscribeBytes(ruta, QByteArray("%PDF-1.4"));
    Escritorio escritorio;
    for (const QString& fichero : {QStringLiteral("factura 17.pdf"), ruta}) {
        m.FacturasCompra[k].FicheroFacturaCompra = fichero;
        auto& w = Abre<Compras>(ModoCabecera::Edita, k);
        EXPECT_EQ(Etiqueta("LabelNombreFichero"), QStringLiteral("Nombre fichero: factura 17.pdf"));
        Pulsa(w, "VerArchivo");
        Cierra();
    }
    EXPECT_EQ(escritorio.abiertos, QStringList{QFileInfo(ruta).canonicalFilePath()});
}

} // namespace prueba_form_agregar_factura_test
