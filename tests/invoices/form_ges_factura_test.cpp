// The harvest sales invoice window opened from the stores window's third
// tab: its lists, what Accept and Cancel leave in memory and in "Almacen ",
// the totals from the lines' own rates, the paid lock, the logo, and a
// holding switch while it is open.

#include "base/textos.h"
#include "book/book.h"
#include "book/form_ges_gasto_ingreso.h"
#include "core/ficheros/almacen.h"
#include "core/ficheros/libro.h"
#include "core/importes.h"
#include "core/rutas.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/form_ges_grupos.h"
#include "invoices/almacen_movimientos.h"
#include "invoices/apoyo_facturas.h"
#include "invoices/form_desglose_facturas.h"
#include "invoices/form_ges_almacen.h"
#include "invoices/form_ges_desglose.h"
#include "invoices/form_ges_factura.h"
#include "invoices/invoices.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/ventanas.h"
#include "ventanas/sesion.h"
#include "ventanas/ventanas.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace prueba_form_ges_factura_test {

namespace {

using Tipo = Dialogo::Tipo;

const char* const kBloqueadosCobrada[] = {"BotonDesglose", "TextFecha",      "BotonFecha", "ComboSerie", "TextNumero",
                                          "ComboGrupos",   "ComboPerceptor", "ComboPago",  "TextNotas"};

} // namespace

class FacturaCosechaVentana : public ConVentanaFacturas<FormGesAlmacen, AbreAlmacen> {
protected:
    FacturaCosechaVentana()
    {
        m.SignoMoneda = QStringLiteral("€");
        m.NombreImpuesto = QStringLiteral("Iva");
        m.TipoIvaCompras = 21;
        m.TipoIvaVentas = 10;
        m.PestañaAlmacen = 3;
        AñadeGrupos(m, {"Clientes"});
        AñadeDestinatarios(m, {"Cooperativa", "Frutas SA"}, "Clientes");
    }
    ~FacturaCosechaVentana() override
    {
        // The invoice window goes before the stores window it belongs to.
        if (FormGesFactura* f = FacturaCosechaAbierta())
            delete f;
    }
    FacturaCosecha& Factura(const char* numero, const char* comprador, qint16 cobrada, float base,
                            std::initializer_list<LineaCosechaPrueba> lineas)
    {
        FacturaCosecha& f = AñadeFacturaCosecha(m, " B", numero, comprador, cobrada, base, lineas);
        f.FechaFacturaCosecha = DiaOle(QDate(2026, 2, 10));
        f.FormaPagoFacturaCosecha = QStringLiteral("Cheque");
        f.NotasFacturaCosecha = QStringLiteral("Entrega en muelle");
        return f;
    }
    FormGesAlmacen& Almacen() { return almacen ? *almacen : Abre(); }
    Rejilla* Grid() { return Hijo<Rejilla>(almacen.data(), "GridAlmacen"); }
    QPushButton* B(const char* nombre) { return Boton(almacen.data(), nombre); }
    // The invoice window that a button of the tab opened.
    FormGesFactura& Ventana()
    {
        FormGesFactura* f = FacturaCosechaAbierta();
        EXPECT_TRUE(f);
        return *f;
    }
    FormGesFactura& Nueva()
    {
        Almacen();
        Pulsa(B("NewFactura"));
        return Ventana();
    }
    FormGesFactura& Edita(int fila)
    {
        Almacen();
        PulsaFila(Grid(), fila);
        Pulsa(B("EditaAlmacenCosecha"));
        return Ventana();
    }
    QString Fichero() const { return m.RutaExplotacion + QStringLiteral("Almacen ") + m.SufijoExplotacion; }
    // The tab's Eliminar on the second invoice: written when the stores
    // window is left.
    void EliminaSegunda()
    {
        Almacen();
        PulsaFila(Grid(), 2);
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion,
                     QStringLiteral("Confirmar la eliminación de este apunte de factura  ¿Esta seguro?"),
                     Dialogo::Respuesta::Aceptar);
        Pulsa(B("EliminarAlmacenCosecha"));
        ASSERT_EQ(m.FacturasCosecha.Num(), 1);
        ASSERT_EQ(m.EdicionFacturaCosecha.Modificado, -1);
    }
    // The invoices as another run of the program reads them.
    std::unique_ptr<Modelo> Releido() const
    {
        auto otro = OtraEjecucion(m);
        LeeFicheroAlmacen(*otro);
        return otro;
    }

    // The stores window, whose tab opens the invoice windows.
    QPointer<FormGesAlmacen>& almacen = ventana;
};

TEST_F(FacturaCosechaVentana, UnaFacturaNuevaTecleadaSeGuardaEnAlmacen)
{
    FormGesFactura& w = Nueva();
    ASSERT_EQ(m.FacturasCosecha.Num(), 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Gestión de facturas"));
    EXPECT_EQ(Hijo<QLabel>(w, "LabelFila")->text(), QStringLiteral("Nº 1"));
    const QStringList series = Entradas(Hijo<QComboBox>(w, "ComboSerie"));
    ASSERT_EQ(series.size(), 27);
    EXPECT_EQ(series.mid(13, 3), (QStringList{" N", " Ñ", " O"}));
    EXPECT_EQ(series.last(), QStringLiteral(" Z"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboSerie")->currentText(), QStringLiteral(" A"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(w, "ComboPago")), FormGesFactura::FormasPago());
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboPago")->currentText(), QStringLiteral("Efectivo"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboGrupos")->currentText(), QStringLiteral("Selecciona un Grupo"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboPerceptor")->currentText(), QStringLiteral("Selecciona el destinatario"));
    EXPECT_FALSE(B("NewFactura")->isEnabled()) << "one invoice window at a time";

    Elige(w, "ComboSerie", QStringLiteral(" Ñ"));
    Teclea(w, "TextNumero", QStringLiteral("2026-7"));
    EligeFecha(w, "BotonFecha", QDate(2026, 3, 5));
    Elige(w, "ComboPerceptor", QStringLiteral("Frutas SA"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboGrupos")->currentText(), QStringLiteral("Clientes"));
    Elige(w, "ComboPago", QStringLiteral("Pagaré a 60 días"));
    Teclea(w, "TextNotas", QStringLiteral("Camion 2"));
    Pulsa(w, "BotonAceptar");

    EXPECT_FALSE(FacturaCosechaAbierta());
    EXPECT_EQ(m.EdicionFacturaCosecha.Seleccion, 1);
    EXPECT_EQ(m.EdicionFacturaCosecha.Nuevo, 0);
    EXPECT_TRUE(B("NewFactura")->isEnabled());
    EXPECT_EQ(Grid()->Texto(1, 3), QStringLiteral("2026-7"));
    auto otro = Releido();
    ASSERT_EQ(otro->FacturasCosecha.Num(), 1);
    const FacturaCosecha& f = otro->FacturasCosecha[1];
    EXPECT_EQ(f.SerieFacturaCosecha, QStringLiteral(" Ñ"));
    EXPECT_EQ(f.NumeroFacturaCosecha, QStringLiteral("2026-7"));
    EXPECT_EQ(f.FechaFacturaCosecha, DiaOle(QDate(2026, 3, 5)));
    EXPECT_EQ(f.PerceptorFacturaCosecha, QStringLiteral("Frutas SA"));
    EXPECT_EQ(f.FormaPagoFacturaCosecha, QStringLiteral("Pagaré a 60 días"));
    EXPECT_EQ(f.NotasFacturaCosecha, QStringLiteral("Camion 2"));
    EXPECT_EQ(f.CobradaFacturaCosecha, 0);
    // The series as the file holds it: two characters, " " and "Ñ" (0xD1).
    EXPECT_TRUE(LeeBytes(Fichero()).contains(Hex("02 00 20 00 D1 00"))) << HexDe(LeeBytes(Fichero()));
}

TEST_F(FacturaCosechaVentana, UnaNuevaAceptadaSinCambiosDesapareceYLaSiguienteEmpiezaVacia)
{
    Factura("1", "Cooperativa", 0, 20, {{"Trigo", 10, 2, 10}});
    FormGesFactura& w = Nueva();
    ASSERT_EQ(m.FacturasCosecha.Num(), 2);
    // What a lines window would have left in the row without marking it.
    m.FacturasCosecha[2].NumeroFacturaCosecha = QStringLiteral("resto");
    m.FacturasCosecha[2].NumLineasFacturaCosecha = 1;
    m.FacturasCosecha[2].LineasFacturaCosecha[1].CantidadLineaFacturaCosecha = 3;
    Pulsa(w, "BotonAceptar");
    EXPECT_EQ(m.FacturasCosecha.Num(), 1);
    EXPECT_FALSE(QFileInfo::exists(Fichero())) << "nothing to write";
    EXPECT_FALSE(B("EditaAlmacenCosecha")->isEnabled());

    Nueva();
    const FacturaCosecha& f = m.FacturasCosecha[2];
    EXPECT_TRUE(f.NumeroFacturaCosecha.isEmpty());
    EXPECT_EQ(f.NumLineasFacturaCosecha, 0);
    EXPECT_EQ(f.LineasFacturaCosecha[1].CantidadLineaFacturaCosecha, 0);
    EXPECT_EQ(f.BaseFacturaCosecha, 0);
    EXPECT_EQ(f.SerieFacturaCosecha, QStringLiteral(" A"));
}

// The lines window writes "Almacen " itself: after Cancel the file agrees
// with what memory keeps, for a new invoice (dropped) and an existing one
// (its header given back, its lines kept).
TEST_F(FacturaCosechaVentana, CancelarTrasGrabarseAlmacenDejaFicheroYMemoriaDeAcuerdo)
{
    for (const bool nueva : {true, false}) {
        SCOPED_TRACE(nueva ? "nueva" : "existente");
        m.FacturasCosecha.Limpia();
        Factura("1", "Cooperativa", 0, 20, {{"Trigo", 10, 2, 10}});
        ASSERT_TRUE(GrabaAlmacen(m));
        FormGesFactura& w = nueva ? Nueva() : Edita(1);
        const int fila = m.EdicionFacturaCosecha.Fila;
        Escribe(Caja(w, "TextNumero"), QStringLiteral("99"));
        // The lines window adds a line and writes the file.
        FacturaCosecha& f = m.FacturasCosecha[fila];
        LineaFacturaCosecha& l = f.LineasFacturaCosecha[++f.NumLineasFacturaCosecha];
        l.ProductoLineaFacturaCosecha = QStringLiteral("Uva");
        l.CantidadLineaFacturaCosecha = 5;
        l.PrecioLineaFacturaCosecha = 4;
        ASSERT_TRUE(GrabaAlmacen(m));
        Pulsa(w, "BotonCancelar");
        EXPECT_FALSE(FacturaCosechaAbierta());

        auto otro = Releido();
        ASSERT_EQ(m.FacturasCosecha.Num(), 1);
        ASSERT_EQ(otro->FacturasCosecha.Num(), 1);
        const FacturaCosecha& enMemoria = m.FacturasCosecha[1];
        const FacturaCosecha& enFichero = otro->FacturasCosecha[1];
        EXPECT_EQ(enMemoria.NumeroFacturaCosecha, QStringLiteral("1"));
        EXPECT_EQ(enFichero.NumeroFacturaCosecha, QStringLiteral("1"));
        EXPECT_EQ(enFichero.NumLineasFacturaCosecha, enMemoria.NumLineasFacturaCosecha);
        EXPECT_EQ(enMemoria.NumLineasFacturaCosecha, nueva ? 1 : 2) << "the lines window's line stays";
        delete almacen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Desglose" opens the lines of this invoice: a line booked out of the store
// shows in the totals at once; Cancel of the new invoice then drops it from
// memory and file alike, while the exit stays in the store.
TEST_F(FacturaCosechaVentana, DesgloseYCancelarDejanLaSalidaYQuitanLaFactura)
{
    m.MovimientosCosecha.Crece();
    m.MovimientosCosecha.Ultima().ProductoMovimientoCosecha = QStringLiteral("Uva");
    m.MovimientosCosecha.Ultima().CantidadMovimientoCosecha = 50;
    m.MovimientosCosecha.Ultima().EntradaMovimientoCosecha = -1;
    FormGesFactura& w = Nueva();
    EnModal<FormGesDesglose>([&](FormGesDesglose& d) {
        Pulsa(d, "CheckDescontar");
        Escribe(Caja(d, "TextNombreProductosCosecha"), QStringLiteral("Uva"));
        Escribe(Caja(d, "TextCantidad"), QStringLiteral("5"));
        Escribe(Caja(d, "TextPrecio"), QStringLiteral("4"));
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Producto descontado de almacén de cosechas"));
        Pulsa(d, "BotonAgregar");
        Pulsa(d, "BotonAceptar");
    });
    Pulsa(w, "BotonDesglose");
    EXPECT_EQ(Caja(w, "TextBase")->text(), QStringLiteral("20,00"));
    EXPECT_EQ(Caja(w, "TextImporte")->text(), QStringLiteral("22,00"));
    Pulsa(w, "BotonCancelar");
    EXPECT_EQ(m.FacturasCosecha.Num(), 0);
    auto otro = Releido();
    EXPECT_EQ(otro->FacturasCosecha.Num(), 0);
    ASSERT_EQ(otro->MovimientosCosecha.Num(), 2);
    EXPECT_EQ(otro->MovimientosCosecha[2].CantidadMovimientoCosecha, 5.0f);
}

// A lines window whose "Almacen " cannot be written says so once and lets
// Cancel leave it; after that Cancel and the invoice window's, memory holds
// what the file holds, for a new invoice and an existing one alike: no line
// and no store exit that only memory kept, to be written later under
// another change or lost without a word.
TEST_F(FacturaCosechaVentana, DesgloseQueNoSeGrabaYDosCancelarDejanMemoriaComoElFichero)
{
    for (const bool nueva : {true, false}) {
        SCOPED_TRACE(nueva ? "nueva" : "existente");
        m.FacturasCosecha.Limpia();
        m.MovimientosCosecha.Limpia();
        e.errores.clear();
        m.MovimientosCosecha.Crece();
        m.MovimientosCosecha.Ultima().ProductoMovimientoCosecha = QStringLiteral("Uva");
        m.MovimientosCosecha.Ultima().CantidadMovimientoCosecha = 50;
        m.MovimientosCosecha.Ultima().EntradaMovimientoCosecha = -1;
        Factura("1", "Cooperativa", 0, 20, {{"Trigo", 10, 2, 10}});
        ASSERT_TRUE(GrabaAlmacen(m));
        const QByteArray antes = LeeBytes(Fichero());
        FormGesFactura& w = nueva ? Nueva() : Edita(1);
        // A folder where the file goes: every write fails.
        ASSERT_TRUE(QFile::remove(Fichero()));
        ASSERT_TRUE(QDir().mkpath(Fichero() + QStringLiteral("/dentro")));
        EnModal<FormGesDesglose>([&](FormGesDesglose& d) {
            Pulsa(d, "CheckDescontar");
            Escribe(Caja(d, "TextNombreProductosCosecha"), QStringLiteral("Uva"));
            Escribe(Caja(d, "TextCantidad"), QStringLiteral("5"));
            Escribe(Caja(d, "TextPrecio"), QStringLiteral("4"));
            {
                GuionTest guion;
                guion.Espera(Tipo::Aviso, QStringLiteral("Producto descontado de almacén de cosechas"));
                Pulsa(d, "BotonAgregar");
            }
            Pulsa(d, "BotonAceptar");
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(e.errores.size(), 1) << "the failed write is told";
            Pulsa(d, "CancelarProductosCosecha");
            EXPECT_FALSE(d.isVisible());
        });
        Pulsa(w, "BotonDesglose");
        Pulsa(w, "BotonCancelar");
        EXPECT_FALSE(FacturaCosechaAbierta());
        EXPECT_EQ(e.errores.size(), 1);

        ASSERT_TRUE(QDir(Fichero()).removeRecursively());
        EscribeBytes(Fichero(), antes);
        EXPECT_EQ(m.MovimientosCosecha.Num(), 1);
        ASSERT_EQ(m.FacturasCosecha.Num(), 1);
        EXPECT_EQ(m.FacturasCosecha[1].NumLineasFacturaCosecha, 1);
        // Memory written out is the file as it stayed, byte for byte.
        ASSERT_TRUE(GrabaAlmacen(m));
        EXPECT_EQ(HexDe(LeeBytes(Fichero())), HexDe(antes));
        delete almacen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Imprimir" prints the invoice the window shows.
TEST_F(FacturaCosechaVentana, ImprimirImprimeLaFacturaDeLaVentana)
{
    Factura("1", "Cooperativa", 0, 20, {{"Trigo", 10, 2, 10}});
    Factura("2", "Frutas SA", 0, 8, {{"Uva", 2, 4, 10}});
    UnaImpresora impresora;
    CapturaImpresion captura;
    FormGesFactura& w = Edita(2);
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(w, "BotonImprimir"); }));
    const QStringList textos = captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Frutas SA"))) << T(textos);
    EXPECT_TRUE(textos.contains(QStringLiteral("Uva"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("Trigo"))) << T(textos);
    Pulsa(w, "BotonCancelar");
}


// The tax is each line's base at the line's own rate, as the tab's total:
// the program-wide sales rate changes nothing of an invoice.
TEST_F(FacturaCosechaVentana, ElTipoDeVentasNoCambiaElImpuestoDeUnaFactura)
{
    Factura("7", "Cooperativa", 0, 40, {{"Trigo", 10, 2, 10}, {"Cebada", 5, 4, 4}});
    m.NombreImpuesto = QStringLiteral("Igic");
    FormGesFactura& w = Edita(1);
    EXPECT_EQ(Hijo<QLabel>(w, "LabelIva")->text(), QStringLiteral("Igic"));
    auto totales = [&] {
        return QStringList{Caja(w, "TextBase")->text(), Caja(w, "TextIva")->text(), Caja(w, "TextImporte")->text()};
    };
    EXPECT_EQ(totales(), (QStringList{"40,00", "2,80", "42,80"}));
    m.TipoIvaVentas = 21;
    Activa(*almacen);
    Activa(w);
    EXPECT_EQ(totales(), (QStringList{"40,00", "2,80", "42,80"}));
    EXPECT_EQ(Hijo<QLineEdit>(almacen.data(), "TextSaldo")->text(), QStringLiteral("Importe total = 42,80 €"))
        << "the tab's total agrees";
}

// The window shows the figures its printout prints, the total the sum of
// the base and the tax shown, and the tab's total agrees: 5 847,7 kg at
// 5,81 and 12 % showed 33.975,14 + 4.077,02 = 38.052,15.
TEST_F(FacturaCosechaVentana, ElTotalEsLaBaseMasElImpuestoMostrados)
{
    Factura("9", "Cooperativa", 0, 0, {{"Aceituna", 5847.7f, 5.81f, 12}});
    FormGesFactura& w = Edita(1);
    EXPECT_EQ((QStringList{Caja(w, "TextBase")->text(), Caja(w, "TextIva")->text(), Caja(w, "TextImporte")->text()}),
              (QStringList{"33.975,14", "4.077,02", "38.052,16"}));
    EXPECT_FLOAT_EQ(m.FacturasCosecha[1].BaseFacturaCosecha, 33975.14f) << "the base shown is stored";
    EXPECT_EQ(Hijo<QLineEdit>(almacen.data(), "TextSaldo")->text(), QStringLiteral("Importe total = 38.052,16 €"));
    Pulsa(w, "BotonCancelar");
}

// A stored base of 0 takes the sum of the lines; another stale base is
// shown as the sum all the same.
TEST_F(FacturaCosechaVentana, LaBaseMostradaEsSiempreLaSumaDeLasLineas)
{
    Factura("1", "A", 0, 0, {{"Trigo", 10, 3, 0}});
    Factura("2", "B", 0, 7, {{"Trigo", 10, 5, 0}});
    for (const auto& [fila, guardada, mostrada] : {std::tuple{1, 30.f, "30,00"}, std::tuple{2, 7.f, "50,00"}}) {
        FormGesFactura& w = Edita(fila);
        EXPECT_EQ(Caja(w, "TextBase")->text(), QString::fromUtf8(mostrada)) << fila;
        EXPECT_FLOAT_EQ(m.FacturasCosecha[fila].BaseFacturaCosecha, guardada) << fila;
        Pulsa(w, "BotonCancelar");
    }
}

TEST_F(FacturaCosechaVentana, LaFacturaCobradaBloqueaSusNueveControles)
{
    Factura("1", "Cooperativa", 1, 20, {{"Trigo", 10, 2, 10}});
    FormGesFactura& w = Edita(1);
    EXPECT_TRUE(Hijo<QCheckBox>(w, "CheckCobrada")->isChecked());
    EXPECT_TRUE(w.Modificado()) << "a paid invoice opens marked";
    for (const char* nombre : kBloqueadosCobrada)
        EXPECT_FALSE(Hijo<QWidget>(w, nombre)->isEnabled()) << nombre;
    for (const char* nombre : {"CheckCobrada", "BotonApunteIngreso", "BotonInsertar", "BotonQuitar", "BotonPerceptor",
                               "BotonGrupos", "BotonAceptar", "BotonCancelar"})
        EXPECT_TRUE(Hijo<QWidget>(w, nombre)->isEnabled()) << nombre;

    Pulsa(w, "CheckCobrada");
    EXPECT_EQ(m.FacturasCosecha[1].CobradaFacturaCosecha, 0);
    for (const char* nombre : kBloqueadosCobrada)
        EXPECT_TRUE(Hijo<QWidget>(w, nombre)->isEnabled()) << nombre;
    Pulsa(w, "BotonCancelar");
    EXPECT_EQ(m.FacturasCosecha[1].CobradaFacturaCosecha, 1) << "Cancel keeps it paid";

    // Ticked again and accepted, the flag stores 1.
    FormGesFactura& otra = Edita(1);
    Pulsa(otra, "CheckCobrada");
    Pulsa(otra, "CheckCobrada");
    Pulsa(otra, "BotonAceptar");
    EXPECT_EQ(Releido()->FacturasCosecha[1].CobradaFacturaCosecha, 1);
}

// A group lists its recipients and puts the prompt in the buyer box; a
// prompt is no buyer.
TEST_F(FacturaCosechaVentana, ElDestinatarioDeAvisoSeGuardaVacio)
{
    Factura("1", "Cooperativa", 0, 20, {{"Trigo", 10, 2, 10}});
    AñadeGrupos(m, {"Otros"});
    FormGesFactura& w = Edita(1);
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboPerceptor")->currentText(), QStringLiteral("Cooperativa"));
    Elige(w, "ComboGrupos", QStringLiteral("Otros"));
    EXPECT_EQ(Hijo<QComboBox>(w, "ComboPerceptor")->currentText(), QStringLiteral("Selecciona el destinatario"));
    EXPECT_TRUE(Entradas(Hijo<QComboBox>(w, "ComboPerceptor")).isEmpty());
    Teclea(w, "TextNumero", QStringLiteral("b"));
    Pulsa(w, "BotonAceptar");
    EXPECT_TRUE(m.FacturasCosecha[1].PerceptorFacturaCosecha.isEmpty());
    EXPECT_TRUE(Releido()->FacturasCosecha[1].PerceptorFacturaCosecha.isEmpty());
}

TEST_F(FacturaCosechaVentana, ElAnagramaSeEligeSeQuitaYUnoIlegibleDejaLaCajaVacia)
{
    Factura("1", "Cooperativa", 0, 20, {{"Trigo", 10, 2, 10}});
    const QString bmp = m.RutaPrograma + QStringLiteral("logo.bmp");
    QImage imagen(60, 40, QImage::Format_RGB32);
    imagen.fill(Qt::darkGreen);
    ASSERT_TRUE(imagen.save(bmp, "BMP"));
    const QString wmf = m.RutaPrograma + QStringLiteral("logo.wmf");
    EscribeBytes(wmf, QByteArray("\xD7\xCD\xC6\x9A metafile", 14));

    FormGesFactura& w = Edita(1);
    auto* caja = Hijo<QLabel>(w, "ImagenAnagrama");
    EXPECT_TRUE(caja->pixmap().isNull());
    {
        GuionTest guion;
        guion.Espera(Tipo::AbrirFichero, QStringLiteral("Abrir Archivo de dibujo"), Dialogo::Respuesta::Cancelar);
        Pulsa(w, "BotonInsertar");
    }
    EXPECT_TRUE(m.RutaAnagrama.isEmpty());
    EXPECT_EQ(m.EdicionFacturaCosecha.Modificado, 0) << "a cancelled dialog changes nothing";
    {
        GuionTest guion;
        guion.Espera(Tipo::AbrirFichero, QStringLiteral("Abrir Archivo de dibujo"), Dialogo::Respuesta::Aceptar, bmp);
        Pulsa(w, "BotonInsertar");
    }
    EXPECT_EQ(m.RutaAnagrama, bmp);
    EXPECT_FALSE(caja->pixmap().isNull());
    EXPECT_EQ(m.EdicionFacturaCosecha.Modificado, -1);
    {
        GuionTest guion;
        guion.Espera(Tipo::AbrirFichero, QStringLiteral("Abrir Archivo de dibujo"), Dialogo::Respuesta::Aceptar, wmf);
        Pulsa(w, "BotonInsertar");
    }
    EXPECT_EQ(m.RutaAnagrama, wmf);
    EXPECT_TRUE(caja->pixmap().isNull());
    Pulsa(w, "BotonQuitar");
    EXPECT_TRUE(m.RutaAnagrama.isEmpty());
    Pulsa(w, "BotonAceptar");
    EXPECT_TRUE(Releido()->RutaAnagrama.isEmpty());
}

// The "+" buttons: the new recipient joins its list and is picked as the
// buyer; the new group joins the filter and shows there without filtering,
// so the buyer stays.
TEST_F(FacturaCosechaVentana, LosMasRellenanSusListasConSusAvisos)
{
    FormGesFactura& w = Nueva();
    EnModal<FormGesDestinatarios1>([](FormGesDestinatarios1& f) {
        Teclea(f, "TextNombreDestinatario", QStringLiteral("Hortalizas SL"));
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"));
        Pulsa(f, "AceptarDestinatario");
    });
    Pulsa(w, "BotonPerceptor");
    auto* perceptor = Hijo<QComboBox>(w, "ComboPerceptor");
    EXPECT_EQ(Entradas(perceptor), (QStringList{"Cooperativa", "Frutas SA", "Hortalizas SL"}));
    EXPECT_EQ(perceptor->currentText(), QStringLiteral("Hortalizas SL"));

    EnModal<FormGesGrupos>([](FormGesGrupos& f) {
        Escribe(Caja(f, "TextNombreGrupos"), QStringLiteral("Mayoristas"));
        Pulsa(f, "BotonNuevo");
        Pulsa(f, "BotonAgregar");
    });
    Pulsa(w, "BotonGrupos");
    auto* grupos = Hijo<QComboBox>(w, "ComboGrupos");
    EXPECT_EQ(Entradas(grupos), (QStringList{"Clientes", "Mayoristas"}));
    EXPECT_EQ(grupos->currentText(), QStringLiteral("Mayoristas"));
    EXPECT_EQ(perceptor->currentText(), QStringLiteral("Hortalizas SL"));

    Teclea(w, "TextNumero", QStringLiteral("8"));
    Pulsa(w, "BotonAceptar");
    ASSERT_EQ(m.FacturasCosecha.Num(), 1);
    EXPECT_EQ(m.FacturasCosecha[1].PerceptorFacturaCosecha, QStringLiteral("Hortalizas SL"));
}

// Enter walks the header from the series to "Desglose"; from the notes it
// goes back to the buyer.
TEST_F(FacturaCosechaVentana, IntroRecorreLaCabecera)
{
    FormGesFactura& w = Nueva();
    Activa(w);
    auto enFoco = [] {
        QWidget* foco = QApplication::focusWidget();
        while (foco && foco->objectName().isEmpty())
            foco = foco->parentWidget();
        return foco ? foco->objectName() : QString();
    };
    Hijo<QWidget>(w, "ComboSerie")->setFocus();
    for (const char* siguiente : {"TextNumero", "ComboPerceptor", "ComboPago", "BotonDesglose"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(enFoco(), QString::fromUtf8(siguiente));
    }
    Hijo<QWidget>(w, "TextNotas")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(enFoco(), QStringLiteral("ComboPerceptor"));
}

// In the unpaid list a row stands for the invoice of its column 0; the
// tab's commands wait while an invoice window is open.
TEST_F(FacturaCosechaVentana, EnLaListaDeNoCobradasModificarAbreLaFacturaDeLaColumna0)
{
    Factura("1", "A", 1, 1, {});
    Factura("2", "B", 0, 1, {});
    Factura("3", "C", 0, 1, {});
    Almacen();
    Pulsa(B("ResumenProductos"));
    Pulsa(B("ResumenProductos"));
    ASSERT_EQ(Grid()->Texto(2, 0), QStringLiteral("3"));
    FormGesFactura& w = Edita(2);
    EXPECT_EQ(Hijo<QLabel>(w, "LabelFila")->text(), QStringLiteral("Nº 3"));
    EXPECT_EQ(Caja(w, "TextNumero")->text(), QStringLiteral("3"));
    for (const char* b : {"NewFactura", "EditaAlmacenCosecha", "EliminarAlmacenCosecha"})
        EXPECT_FALSE(B(b)->isEnabled()) << b;
    Pulsa(w, "BotonCancelar");
    for (const char* b : {"NewFactura", "EditaAlmacenCosecha", "EliminarAlmacenCosecha"})
        EXPECT_TRUE(B(b)->isEnabled()) << b;

    // A double click on a row opens its invoice too (each invoice here is
    // numbered as its position).
    const QString primera = Grid()->Texto(1, 0);
    PulsaFila(Grid(), 1, true);
    EXPECT_EQ(Caja(Ventana(), "TextNumero")->text(), primera);
}

// Leaving the stores window, by "Salir" or by its close box, closes the
// invoice window first, as its Cancel: what was typed there goes only when
// the user says so, and kept, both windows stay.
TEST_F(FacturaCosechaVentana, SalirDelAlmacenCancelaLaFacturaAbierta)
{
    Factura("1", "A", 0, 1, {});
    for (bool conCaja : {false, true}) {
        SCOPED_TRACE(conCaja ? "close box" : "Salir");
        FormGesFactura& w = Nueva();
        Teclea(w, "TextNumero", QStringLiteral("nueva"));
        const auto sal = [&](Dialogo::Respuesta respuesta) {
            GuionTest guion;
            guion.Espera(Dialogo::Tipo::Mensaje, kSalirSinGuardarCambios, respuesta);
            if (conCaja)
                CierraConLaCaja(*almacen);
            else
                Pulsa(B("SalirAlmacen"));
            EXPECT_TRUE(guion.Completo()) << "the question before the invoice's changes go";
        };
        sal(Dialogo::Respuesta::Cancelar);
        ASSERT_TRUE(almacen && almacen->isVisible());
        ASSERT_EQ(FacturaCosechaAbierta(), &w);
        EXPECT_EQ(Caja(w, "TextNumero")->text(), QStringLiteral("nueva"));

        sal(Dialogo::Respuesta::Aceptar);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(FacturaCosechaAbierta());
        EXPECT_FALSE(almacen);
        EXPECT_EQ(m.FacturasCosecha.Num(), 1);
        EXPECT_EQ(m.EdicionFacturaCosecha.Nuevo, 0);
    }
}

// A paid invoice opens marked changed, but nothing the user did: "Salir" and
// the close box of the stores window close it as its Cancel without asking,
// and the file stays as it was. Its paid box unticked is the user's change,
// asked about.
TEST_F(FacturaCosechaVentana, SalirDelAlmacenConUnaFacturaCobradaSinTocarNoPregunta)
{
    Factura("1", "Cooperativa", 1, 20, {{"Trigo", 10, 2, 10}});
    ASSERT_TRUE(GrabaAlmacen(m));
    const QByteArray guardado = LeeBytes(Fichero());
    ASSERT_FALSE(guardado.isEmpty());
    for (bool conCaja : {false, true}) {
        SCOPED_TRACE(conCaja ? "close box" : "Salir");
        FormGesFactura& w = Edita(1);
        ASSERT_TRUE(w.Modificado()) << "a paid invoice opens marked";
        {
            GuionTest sinPreguntas;
            if (conCaja)
                CierraConLaCaja(*almacen);
            else
                Pulsa(B("SalirAlmacen"));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(FacturaCosechaAbierta());
        EXPECT_FALSE(almacen);
        EXPECT_EQ(LeeBytes(Fichero()), guardado);
        EXPECT_EQ(m.FacturasCosecha[1].CobradaFacturaCosecha, 1);
    }
    FormGesFactura& w = Edita(1);
    Pulsa(w, "CheckCobrada");
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Mensaje, kSalirSinGuardarCambios, Dialogo::Respuesta::Cancelar);
    Pulsa(B("SalirAlmacen"));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(FacturaCosechaAbierta(), &w);
    Pulsa(w, "BotonCancelar");
}

// An invoice deleted in the tab is written when the stores window is left,
// though another invoice was opened and cancelled meanwhile.
TEST_F(FacturaCosechaVentana, UnBorradoDeLaPestañaSeGrabaAunqueSeCanceleOtraFactura)
{
    Factura("1", "Cooperativa", 0, 20, {{"Trigo", 10, 2, 10}});
    Factura("2", "Frutas SA", 0, 8, {{"Uva", 2, 4, 10}});
    EliminaSegunda();
    FormGesFactura& w = Edita(1);
    Pulsa(w, "BotonCancelar");
    Pulsa(B("SalirAlmacen"));
    EXPECT_FALSE(almacen && almacen->isVisible());
    auto otro = Releido();
    ASSERT_EQ(otro->FacturasCosecha.Num(), 1);
    EXPECT_EQ(otro->FacturasCosecha[1].NumeroFacturaCosecha, QStringLiteral("1"));
}

// ------------------------------------------------------------ income entry

class ApunteIngresoFactura : public FacturaCosechaVentana {
protected:
    ApunteIngresoFactura()
    {
        LlenaSectoresFincasCultivos(m, 2.5f);
        m.Subcategorias.Crece();
        m.Subcategorias.Ultima().NombreSubcategoria = QStringLiteral("Venta de trigo");
        m.Subcategorias.Ultima().TipoSubcategoria = 1;
        Factura("1", "Cooperativa", 0, 20, {{"Trigo", 10, 2, 10}});
        Factura("2", "Frutas SA", 0, 8, {{"Uva", 2, 4, 10}});
    }
    // The entry editor the invoice's button opened.
    FormGesGastoIngreso* Editor()
    {
        auto* e = Ventanas::Busca<FormGesGastoIngreso>(QStringLiteral("FormGesGastoIngreso"));
        EXPECT_TRUE(e && e->isVisible());
        return e;
    }
    QString Libro() const { return m.RutaExplotacion + QStringLiteral("GI ") + m.SufijoExplotacion; }
};

TEST_F(ApunteIngresoFactura, ElApunteEsUnIngresoConLaFechaElTipoDeVentasLasNotasYElComprador)
{
    FormGesFactura& w = Edita(1);
    Pulsa(w, "BotonApunteIngreso");
    ASSERT_EQ(m.Apuntes.Num(), 1);
    const Apunte& a = m.Apuntes[1];
    EXPECT_EQ(a.FechaApunte, DiaOle(QDate(2026, 2, 10)));
    EXPECT_EQ(a.GastoApunte, 0);
    EXPECT_FLOAT_EQ(a.IvaApunte, 10);
    EXPECT_EQ(QString(a.AnotacionesApunte), QStringLiteral("Entrega en muelle"));
    EXPECT_EQ(QString(a.DestinatarioApunte), QStringLiteral("Cooperativa"));
    // The invoice's figures: one unit at its base, at its rate.
    EXPECT_EQ(a.CantidadApunte, 1);
    EXPECT_EQ(a.PrecioApunte, 20);
    FormGesGastoIngreso* e = Editor();
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->isModal());
    EXPECT_TRUE(Hijo<QRadioButton>(e, "OptionIngreso")->isChecked());
    EXPECT_EQ(Caja(e, "TextIva")->text(), QStringLiteral("10"));
    EXPECT_EQ(Caja(e, "TextFechaGI")->text(), QStringLiteral("10/02/2026"));
    EXPECT_EQ(Caja(e, "TextAnotaciones")->text(), QStringLiteral("Entrega en muelle"));
    EXPECT_EQ(Hijo<QComboBox>(e, "ComboDestinatarioGI")->currentText(), QStringLiteral("Cooperativa"));
    EXPECT_EQ(Hijo<QComboBox>(e, "ComboGruposGI")->currentText(), QStringLiteral("Clientes"));

    // Meanwhile the invoice stays: no Accept, no Cancel, no close box.
    for (const char* b : {"BotonAceptar", "BotonCancelar", "BotonApunteIngreso"})
        EXPECT_FALSE(Boton(w, b)->isEnabled()) << b;
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(FacturaCosechaAbierta(), &w);
    almacen->close();
    EXPECT_TRUE(almacen->isVisible()) << "the stores window waits for it too";
    e->reject();
}

// The income entry opens by sectors: its place list holds the sectors and
// asks for one; by farms it asks for a farm; choosing "Gasto" or "Ingreso"
// again asks for the kind of place the list holds.
TEST_F(ApunteIngresoFactura, ElLugarDelIngresoPideLaClaseDeLugarQueLista)
{
    FormGesFactura& w = Edita(1);
    Pulsa(w, "BotonApunteIngreso");
    FormGesGastoIngreso* e = Editor();
    ASSERT_TRUE(e);
    auto* lugar = Hijo<QComboBox>(e, "ComboFincaGI");
    ASSERT_TRUE(Hijo<QRadioButton>(e, "OptionParcela")->isChecked());
    QStringList sectores;
    for (const Parcela& p : m.Parcelas)
        sectores << p.NombreParcela;
    EXPECT_EQ(Entradas(lugar), sectores);
    EXPECT_EQ(lugar->currentText(), QStringLiteral("SELECCIÓN DE SECTOR"));
    const struct {
        const char* clase;
        const char* tipo;
        const char* aviso;
    } casos[] = {{"OptionFinca", "OptionGasto", "SELECCIÓN DE FINCA"},
                 {"OptionParcela", "OptionIngreso", "SELECCIÓN DE SECTOR"},
                 {"OptionParcela", "OptionGasto", "SELECCIÓN DE SECTOR"}};
    for (const auto& c : casos) {
        Pulsa(Hijo<QRadioButton>(e, c.clase));
        Pulsa(Hijo<QRadioButton>(e, c.tipo));
        EXPECT_EQ(lugar->currentText(), QString::fromUtf8(c.aviso)) << c.clase << " " << c.tipo;
    }
    e->reject();
}

// The income entry shows the invoice's base, tax and total, and stores
// them: one unit at the invoice's base, at its lines' rate; lines at two
// rates, each rate's tax to the cent, make the rate whose tax of the base
// is the invoice's. The entry had no price and no quantity: it showed 0.
TEST_F(ApunteIngresoFactura, ElIngresoTieneLasCifrasDeLaFactura)
{
    const struct {
        std::initializer_list<LineaCosechaPrueba> lineas;
        Centimos base, impuesto, total;
    } casos[] = {
        {{{"Trigo", 3, 33333.33f, 21}}, 9999999, 2100000, 12099999},
        {{{"Trigo", 3, 10.205f, 21}, {"Uva", 1, 0.15f, 21}}, 3077, 646, 3723},
        {{{"Trigo", 10, 2, 10}, {"Uva", 3, 10.205f, 21}}, 5062, 843, 5905},
        {{{"Trigo", 1, 0.15f, 10}, {"Uva", 1, 0.15f, 21}, {"Uva", 1, 102.05f, 10}}, 10235, 1025, 11260},
    };
    const QLocale local;
    const auto Leido = [&](QWidget* w, const char* caja) {
        return Centimos(std::llround(local.toDouble(Caja(w, caja)->text()) * 100));
    };
    int factura = m.FacturasCosecha.Num();
    for (const auto& c : casos)
        Factura("9", "Cooperativa", 0, 0, c.lineas);
    for (const auto& c : casos) {
        SCOPED_TRACE(++factura);
        FormGesFactura& w = Edita(factura);
        EXPECT_EQ((QStringList{Caja(w, "TextBase")->text(), Caja(w, "TextIva")->text(), Caja(w, "TextImporte")->text()}),
                  (QStringList{TextoImporte(EnEuros(c.base)), TextoImporte(EnEuros(c.impuesto)),
                               TextoImporte(EnEuros(c.total))}));
        Pulsa(w, "BotonApunteIngreso");
        FormGesGastoIngreso* e = Editor();
        ASSERT_TRUE(e);
        EXPECT_EQ((std::array{Leido(e, "TextImporte"), Leido(e, "TextImporteIva"), Leido(e, "TextTotal")}),
                  (std::array{c.base, c.impuesto, c.total}));
        Elige(*e, "ComboFincaGI", QStringLiteral("S1"));
        Elige(*e, "ComboSubcategoriaGI", QStringLiteral("Venta de trigo"));
        Pulsa(*e, "BotonAceptar");
        EXPECT_FALSE(e->isVisible());
        auto otro = OtraEjecucion(m);
        LeeFicheroApuntes(*otro);
        ASSERT_EQ(otro->Apuntes.Num(), factura - 2);
        const Cifras f = CifrasDeApunte(std::as_const(otro->Apuntes)[factura - 2]);
        EXPECT_EQ((std::array{f.base, f.impuesto, f.total}), (std::array{c.base, c.impuesto, c.total}));
        Pulsa(w, "BotonCancelar");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Cancel, and Accept with no quantity, take the entry out of the book and
// leave the invoice as it was; then the invoice window closes as ever.
TEST_F(ApunteIngresoFactura, SinCantidadOCanceladoElApunteSeQuitaYLaFacturaQuedaSinMarcar)
{
    for (const char* cierre : {"BotonCancelar", "BotonAceptar"}) {
        SCOPED_TRACE(cierre);
        FormGesFactura& w = Edita(1);
        Pulsa(w, "BotonApunteIngreso");
        FormGesGastoIngreso* e = Editor();
        ASSERT_TRUE(e);
        Escribe(Caja(e, "TextCantidad"), QStringLiteral("0"));
        Pulsa(*e, cierre);
        EXPECT_FALSE(e->isVisible());
        EXPECT_EQ(m.Apuntes.Num(), 0);
        EXPECT_EQ(m.FacturasCosecha[1].ApunteIngresoFacturaCosecha, 0);
        EXPECT_EQ(Boton(w, "BotonApunteIngreso")->text(), QStringLiteral("Realizar el apunte de ingreso en caja"));
        for (const char* b : {"BotonAceptar", "BotonCancelar", "BotonApunteIngreso"})
            EXPECT_TRUE(Boton(w, b)->isEnabled()) << b;
        Pulsa(w, "BotonCancelar");
        EXPECT_FALSE(FacturaCosechaAbierta());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(QFileInfo::exists(Libro()));
}

// The entry marks the invoice it was made for, whatever the stores window
// selected meanwhile; the mark reaches "Almacen " with the invoice.
TEST_F(ApunteIngresoFactura, AceptarMarcaLaFacturaQueLoAbrio)
{
    FormGesFactura& w = Edita(1);
    Pulsa(w, "BotonApunteIngreso");
    FormGesGastoIngreso* e = Editor();
    ASSERT_TRUE(e);
    // Another invoice selected in the tab; none can be opened meanwhile.
    PulsaFila(Grid(), 2);
    ASSERT_EQ(m.EdicionFacturaCosecha.Seleccion, 2);
    EXPECT_FALSE(B("EditaAlmacenCosecha")->isEnabled());
    EXPECT_EQ(AbreFacturaCosecha(m, false, almacen.data()), &w);

    Elige(*e, "ComboFincaGI", QStringLiteral("S1"));
    Elige(*e, "ComboSubcategoriaGI", QStringLiteral("Venta de trigo"));
    Escribe(Caja(e, "TextCantidad"), QStringLiteral("10"));
    Escribe(Caja(e, "TextPrecio"), QStringLiteral("2"));
    Pulsa(*e, "BotonAceptar");
    EXPECT_FALSE(e->isVisible());
    ASSERT_EQ(m.Apuntes.Num(), 1);
    EXPECT_FLOAT_EQ(m.Apuntes[1].TotalApunte, 22);
    EXPECT_EQ(m.FacturasCosecha[1].ApunteIngresoFacturaCosecha, -1);
    EXPECT_EQ(m.FacturasCosecha[2].ApunteIngresoFacturaCosecha, 0);
    EXPECT_EQ(m.EdicionFacturaCosecha.Modificado, -1);
    QPushButton* boton = Boton(w, "BotonApunteIngreso");
    EXPECT_EQ(boton->text(), QStringLiteral("Apunte de ingreso en caja realizado"));
    EXPECT_FALSE(boton->isEnabled());

    auto otro = OtraEjecucion(m);
    LeeFicheroApuntes(*otro);
    ASSERT_EQ(otro->Apuntes.Num(), 1);
    EXPECT_EQ(QString(otro->Apuntes[1].DestinatarioApunte), QStringLiteral("Cooperativa"));

    // Cancel keeps the mark, in memory and in the file.
    Pulsa(w, "BotonCancelar");
    EXPECT_EQ(m.FacturasCosecha[1].ApunteIngresoFacturaCosecha, -1);
    EXPECT_EQ(Releido()->FacturasCosecha[1].ApunteIngresoFacturaCosecha, -1);
}

// Entries added to the book while the income entry is open stay when it is
// cancelled: only its own row goes.
TEST_F(ApunteIngresoFactura, CancelarQuitaSoloSuApunteAunqueElLibroCrecieraDespues)
{
    FormGesFactura& w = Edita(1);
    Pulsa(w, "BotonApunteIngreso");
    FormGesGastoIngreso* e = Editor();
    ASSERT_TRUE(e);
    const int otra = AñadeApunte(m);
    ASSERT_TRUE(otra);
    m.Apuntes[otra].AnotacionesApunte = QStringLiteral("otra ventana");
    m.Apuntes[otra].NumeroApunte = 2;
    Pulsa(*e, "BotonCancelar");
    ASSERT_EQ(m.Apuntes.Num(), 1);
    EXPECT_EQ(QString(m.Apuntes[1].AnotacionesApunte), QStringLiteral("otra ventana"));
    EXPECT_EQ(m.FacturasCosecha[1].ApunteIngresoFacturaCosecha, 0);
}

// The income entry keeps its own row while the account-book invoice lines
// window takes out the entry of an earlier line: Accept stores the income
// there and marks the invoice; Cancel takes that row out of the book and of
// "GI ", which the lines window had written with it, and leaves the invoice
// unmarked. The other line's entry stays as it was either way.
TEST_F(ApunteIngresoFactura, ElApunteSigueSuFilaSiOtraVentanaQuitaUnaAnterior)
{
    for (const char* cierre : {"BotonAceptar", "BotonCancelar"}) {
        SCOPED_TRACE(cierre);
        m.Apuntes.Limpia();
        m.FacturasCompra.Limpia();
        m.FacturasCosecha[1].ApunteIngresoFacturaCosecha = 0;
        m.FacturasCompra.Crece();
        FacturaCompra& compra = m.FacturasCompra.Ultima();
        compra.DestinatarioFacturaCompra = QStringLiteral("Frutas SA");
        compra.NumLineasFacturaCompra = 2;
        for (int l = 1; l <= 2; ++l) {
            LineaFacturaCompra& linea = compra.LineasFacturaCompra[size_t(l)];
            linea.CantidadLineaFacturaCompra = float(l);
            linea.PrecioLineaFacturaCompra = 3;
            linea.IvaLineaFacturaCompra = 21;
            linea.TotalLineaFacturaCompra = TotalDeApunte(3, float(l), 21);
            linea.SubcategoriaLineaFacturaCompra = QStringLiteral("Venta de trigo");
            ASSERT_TRUE(CreaApunteLinea(m, TipoFactura::Compra, 1, l).Hecho());
        }
        FormGesFactura& w = Edita(1);
        Pulsa(w, "BotonApunteIngreso");
        FormGesGastoIngreso* e = Editor();
        ASSERT_TRUE(e);
        ASSERT_EQ(e->Fila(), 3);
        Elige(*e, "ComboFincaGI", QStringLiteral("S1"));
        Elige(*e, "ComboSubcategoriaGI", QStringLiteral("Venta de trigo"));
        Escribe(Caja(e, "TextCantidad"), QStringLiteral("10"));
        Escribe(Caja(e, "TextPrecio"), QStringLiteral("2"));
        {
            FormDesgloseFacturas lineas(m, TipoFactura::Compra, 1);
            Activa(lineas);
            PulsaFila(Hijo<Rejilla>(lineas, "GridDesglose"), 1);
            PulsaConfirmando(lineas, "BotonEliminar",
                             QStringLiteral("Confirmar la eliminación de este desglose de factura  ¿Esta seguro?"));
            Pulsa(lineas, "BotonAceptar");
        }
        ASSERT_EQ(e->Fila(), 2);
        Pulsa(*e, cierre);
        EXPECT_FALSE(e->isVisible());

        const bool acepta = QByteArray(cierre) == "BotonAceptar";
        auto otro = OtraEjecucion(m);
        LeeFicheroApuntes(*otro);
        for (const Modelo* libro : {static_cast<const Modelo*>(&m), static_cast<const Modelo*>(otro.get())}) {
            ASSERT_EQ(libro->Apuntes.Num(), acepta ? 2 : 1);
            EXPECT_FLOAT_EQ(libro->Apuntes[1].CantidadApunte, 2);
            EXPECT_EQ(libro->Apuntes[1].FacturaApunte, -1);
            if (acepta) {
                EXPECT_FLOAT_EQ(libro->Apuntes[2].TotalApunte, 22);
                EXPECT_EQ(QString(libro->Apuntes[2].DestinatarioApunte), QStringLiteral("Cooperativa"));
            }
        }
        EXPECT_EQ(std::as_const(m.FacturasCompra)[1].LineasFacturaCompra[1].ApunteLineaFacturaCompra, 1);
        EXPECT_EQ(m.FacturasCosecha[1].ApunteIngresoFacturaCosecha, acepta ? -1 : 0);
        Pulsa(w, "BotonCancelar");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Another campaign: the income entry is dropped, the invoice stays open
// and unmarked.
TEST_F(ApunteIngresoFactura, OtraCampañaQuitaElApunteYDejaLaFactura)
{
    FormGesFactura& w = Edita(1);
    Pulsa(w, "BotonApunteIngreso");
    ASSERT_TRUE(Editor());
    Sesion::SueltaCampaña(m);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesGastoIngreso")));
    EXPECT_EQ(m.Apuntes.Num(), 0);
    EXPECT_EQ(FacturaCosechaAbierta(), &w);
    EXPECT_TRUE(Boton(w, "BotonApunteIngreso")->isEnabled());
    EXPECT_EQ(m.FacturasCosecha[1].ApunteIngresoFacturaCosecha, 0);
    Pulsa(w, "BotonCancelar");
}

// One entry editor at a time: with the register's own open, the invoice's
// button says so and the book keeps its rows.
TEST_F(ApunteIngresoFactura, ConOtroApunteAbiertoNoSeAbreElDeIngreso)
{
    auto registro = EditorNuevo<FormGesGastoIngreso>(m, m.Apuntes, m.EdicionApunte);
    FormGesFactura& w = Edita(1);
    PulsaConAviso(w, "BotonApunteIngreso",
                  QStringLiteral("Ya hay un apunte de gastos e ingresos abierto. Acéptelo o "
                                 "cancélelo antes de realizar el apunte de ingreso en caja."));
    EXPECT_EQ(m.Apuntes.Num(), 1);
    EXPECT_FALSE(w.ApunteAbierto());
    EXPECT_TRUE(Boton(w, "BotonAceptar")->isEnabled());
    registro->reject();
}

// The current holding deleted while its invoice is open, after its file was
// written: the holding that takes its number keeps its own files.
TEST_F(ApunteIngresoFactura, UnaExplotacionBorradaNoDejaSuFacturaEnOtra)
{
    PreparaExplotacion(m, QStringLiteral("Norte"));
    const QString almacenNorte = Fichero();
    const QString libroNorte = Libro();
    m.ExplotacionActual = 1;
    PreparaRutaExplotacion(m);
    FormGesFactura& w = Edita(1);
    Escribe(Caja(w, "TextNumero"), QStringLiteral("99"));
    ASSERT_TRUE(GrabaAlmacen(m));
    Pulsa(w, "BotonApunteIngreso");
    ASSERT_TRUE(Editor());
    // An entry another window added after the income entry.
    ASSERT_TRUE(AñadeApunte(m));

    // What deleting the current holding does: its row goes, then the
    // holding that took its number is opened.
    m.Explotaciones.Borra(1);
    Sesion::AbreExplotacion(m, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FacturaCosechaAbierta());
    EXPECT_FALSE(QFileInfo::exists(almacenNorte));
    EXPECT_FALSE(QFileInfo::exists(libroNorte));
}

// Another holding: the income entry goes first, then the invoice as its
// Cancel, and only then the stores window stores its table; nothing that
// was being typed reaches the files.
TEST_F(ApunteIngresoFactura, OtraExplotacionCierraElApunteLaFacturaYElAlmacenPorEseOrden)
{
    FormGesFactura& w = Edita(1);
    Escribe(Caja(w, "TextNumero"), QStringLiteral("cambiado"));
    Pulsa(w, "BotonApunteIngreso");
    ASSERT_TRUE(Editor());
    Teclea(*Editor(), "TextCantidad", QStringLiteral("3"));
    // A pending change of the stores, which the stores window writes as it
    // lets go.
    m.EdicionMovimientoCosecha.Modificado = -1;
    const QString almacenSur = Fichero();
    const QString libroSur = Libro();

    Sesion::CierraExplotacion(m);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FacturaCosechaAbierta());
    EXPECT_FALSE(almacen);
    EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesGastoIngreso")));

    m.ExplotacionActual = 1;
    PreparaRutaExplotacion(m);
    LeeFicheroAlmacen(m);
    ASSERT_EQ(m.FacturasCosecha.Num(), 2);
    EXPECT_EQ(m.FacturasCosecha[1].NumeroFacturaCosecha, QStringLiteral("1"));
    EXPECT_EQ(m.FacturasCosecha[1].ApunteIngresoFacturaCosecha, 0);
    EXPECT_EQ(almacenSur, Fichero());
    EXPECT_FALSE(QFileInfo::exists(libroSur)) << "the entry never reached the book's file";
}

// Leaving the program with an invoice's income entry open: the entry goes
// first, then the invoice as its Cancel, and then the stores window writes
// the deletion it held, whatever order the windows were opened in.
TEST_F(ApunteIngresoFactura, SalirDelProgramaCierraElApunteLaFacturaYGrabaElAlmacen)
{
    FormGesGeneral principal(m);
    principal.show();
    EliminaSegunda();
    FormGesFactura& w = Edita(1);
    Pulsa(w, "BotonApunteIngreso");
    ASSERT_TRUE(Editor());
    Teclea(*Editor(), "TextCantidad", QStringLiteral("3"));

    principal.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(principal.isVisible());
    EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormGesGastoIngreso")));
    EXPECT_FALSE(FacturaCosechaAbierta());
    EXPECT_FALSE(almacen && almacen->isVisible());
    EXPECT_EQ(m.Apuntes.Num(), 0);
    auto otro = Releido();
    ASSERT_EQ(otro->FacturasCosecha.Num(), 1);
    EXPECT_EQ(otro->FacturasCosecha[1].NumeroFacturaCosecha, QStringLiteral("1"));
}

// A stores window that cannot write what it holds stays open, and the
// program with it: its deletion is still there to be written.
TEST_F(ApunteIngresoFactura, SiElAlmacenNoSePuedeGrabarElProgramaSigueAbierto)
{
    FormGesGeneral principal(m);
    principal.show();
    EliminaSegunda();
    // A folder where the file goes: the write fails.
    ASSERT_TRUE(QDir().mkpath(Fichero()));

    principal.close();
    EXPECT_TRUE(principal.isVisible());
    ASSERT_TRUE(almacen);
    EXPECT_TRUE(almacen->isVisible());
    EXPECT_FALSE(e.errores.isEmpty());
    EXPECT_EQ(m.FacturasCosecha.Num(), 1);
    EXPECT_EQ(m.EdicionFacturaCosecha.Modificado, -1);
    EXPECT_FALSE(QFileInfo::exists(m.RutaPrograma + QStringLiteral("General .Ges")))
        << "the settings are stored only once the program really ends";

    // With the folder gone, leaving stores the deletion and ends.
    ASSERT_TRUE(QDir(Fichero()).removeRecursively());
    principal.close();
    EXPECT_FALSE(principal.isVisible());
    ASSERT_EQ(Releido()->FacturasCosecha.Num(), 1);
}

} // namespace prueba_form_ges_factura_test
