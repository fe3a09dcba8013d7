// The article lines of a harvest sales invoice: lines added, modified and
// deleted, the exits booked out of the harvested-product store under the
// article picked, the limits (a short stock, the 52nd line), the sales rate
// asked for once, and what Accept and Cancel leave in memory and on disk.

#include "core/ficheros/almacen.h"
#include "core/ficheros/general.h"
#include "invoices/apoyo_facturas.h"
#include "invoices/form_ges_desglose.h"
#include "invoices/invoices.h"
#include "platform/cajas.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace prueba_desglose_cosecha_test {

namespace {

using Tipo = Dialogo::Tipo;
using Respuesta = Dialogo::Respuesta;

const QString kCorta = QStringLiteral("Esta retirando de almacén mas cantidad de producto de la que existe, revise la operación");
const QString kDescontado = QStringLiteral("Producto descontado de almacén de cosechas");

} // namespace

class DesgloseCosecha : public ::testing::Test {
protected:
    DesgloseCosecha()
    {
        PreparaExplotacion(m, QStringLiteral("Sur"));
        m.NombreImpuesto = QStringLiteral("Iva");
        m.TipoIvaVentas = 10;
        AñadeCategorias(m, {"Insumos", "Fruta", "Hortaliza"});
        AñadeSubcategoria(m, "Abono", "Insumos", "Kg.", 0);
        AñadeSubcategoria(m, "Naranja", "Fruta", "Kg.", 1);
        AñadeSubcategoria(m, "Caja vacía", "Fruta", "Ud.", 0);
        AñadeSubcategoria(m, "Limón", "Fruta", "Tn.", 1);
        Entrada("Naranja", 100);
        Entrada("Naranja Extra", 5);
        m.FacturasCosecha.Crece();
        m.FacturasCosecha.Ultima().FechaFacturaCosecha = 46100;
    }
    ~DesgloseCosecha() override
    {
        ventana.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Entrada(const char* producto, float cantidad)
    {
        m.MovimientosCosecha.Crece();
        auto& mov = m.MovimientosCosecha.Ultima();
        mov.ProductoMovimientoCosecha = QString::fromUtf8(producto);
        mov.CantidadMovimientoCosecha = cantidad;
        mov.PrecioMovimientoCosecha = 1;
        mov.EntradaMovimientoCosecha = -1;
    }
    void Linea(const char* producto, float cantidad, float precio, qint16 descontado = 0)
    {
        FacturaCosecha& f = m.FacturasCosecha[1];
        LineaFacturaCosecha& l = f.LineasFacturaCosecha[++f.NumLineasFacturaCosecha];
        l.ProductoLineaFacturaCosecha = QString::fromUtf8(producto);
        l.CalidadLineaFacturaCosecha = QStringLiteral("Extra");
        l.CantidadLineaFacturaCosecha = cantidad;
        l.UnidadLineaFacturaCosecha = QStringLiteral("Kilos");
        l.PrecioLineaFacturaCosecha = precio;
        l.IvaLineaFacturaCosecha = 10;
        l.DescontadoLineaFacturaCosecha = descontado;
    }
    FormGesDesglose& Abre()
    {
        ventana = std::make_unique<FormGesDesglose>(m, 1);
        ventana->show();
        return *ventana;
    }
    FacturaCosecha& F() { return m.FacturasCosecha[1]; }
    QLineEdit* C(const char* nombre) { return Caja(ventana.get(), nombre); }
    QPushButton* B(const char* nombre) { return Boton(ventana.get(), nombre); }
    QCheckBox* Descontar() { return Hijo<QCheckBox>(ventana.get(), "CheckDescontar"); }
    Rejilla* Grid() { return Hijo<Rejilla>(ventana.get(), "GridDesglose"); }
    // Description, quantity and price typed as a user does.
    void Escribe3(const QString& descripcion, const QString& cantidad, const QString& precio)
    {
        ::Escribe(C("TextNombreProductosCosecha"), descripcion);
        ::Escribe(C("TextCantidad"), cantidad);
        ::Escribe(C("TextPrecio"), precio);
    }
    QString Almacen() const { return m.RutaExplotacion + QStringLiteral("Almacen ") + m.SufijoExplotacion; }
    // The invoices and the harvest store as another run reads them back.
    std::unique_ptr<Modelo> Releido() const
    {
        auto otro = OtraEjecucion(m);
        LeeFicheroAlmacen(*otro);
        return otro;
    }

    Entorno e;
    Modelo& m = *e.m;
    std::unique_ptr<FormGesDesglose> ventana;
};

// The stock checked is that of the article picked, and the exit goes under
// it, whatever the description then says: "Naranja Extra" describes the
// article Naranja, of which there are 100, while a product of that very
// name holds only 5. The line keeps its description.
TEST_F(DesgloseCosecha, LaSalidaSeCompruebaYSeApuntaBajoElArticuloElegido)
{
    Abre();
    Pulsa(Descontar());
    Elige(*ventana, "ComboArticulo", QStringLiteral("Naranja"));
    EXPECT_EQ(C("TextNombreProductosCosecha")->text(), QStringLiteral("Naranja"));
    Escribe3(QStringLiteral("Naranja Extra"), QStringLiteral("101"), QStringLiteral("2"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kCorta);
        Pulsa(B("BotonAgregar"));
    }
    EXPECT_EQ(F().NumLineasFacturaCosecha, 0);
    EXPECT_EQ(m.MovimientosCosecha.Num(), 2);
    EXPECT_TRUE(B("CancelarProductosCosecha")->isEnabled());

    ::Escribe(C("TextCantidad"), QStringLiteral("10"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kDescontado);
        Pulsa(B("BotonAgregar"));
    }
    ASSERT_EQ(F().NumLineasFacturaCosecha, 1);
    const LineaFacturaCosecha& l = F().LineasFacturaCosecha[1];
    EXPECT_EQ(l.ProductoLineaFacturaCosecha, QStringLiteral("Naranja Extra"));
    EXPECT_EQ(l.CantidadLineaFacturaCosecha, 10.0f);
    EXPECT_EQ(l.UnidadLineaFacturaCosecha, QStringLiteral("Kg."));
    EXPECT_EQ(l.IvaLineaFacturaCosecha, 10.0f);
    EXPECT_EQ(l.DescontadoLineaFacturaCosecha, -1);
    ASSERT_EQ(m.MovimientosCosecha.Num(), 3);
    const MovimientoCosecha& s = m.MovimientosCosecha[3];
    EXPECT_EQ(s.ProductoMovimientoCosecha, QStringLiteral("Naranja"));
    EXPECT_EQ(s.CantidadMovimientoCosecha, 10.0f);
    EXPECT_EQ(s.PrecioMovimientoCosecha, 2.0f);
    EXPECT_EQ(s.EntradaMovimientoCosecha, 0);
    EXPECT_EQ(s.FechaMovimientoCosecha, 46100.0);
    EXPECT_EQ(s.UnidadMovimientoCosecha, QStringLiteral("Kg."));
    EXPECT_EQ(m.EdicionFacturaCosecha.Modificado, -1);
    // Only Accept leaves the window now, and it writes the exit.
    EXPECT_FALSE(B("CancelarProductosCosecha")->isEnabled());
    EXPECT_TRUE(Descontar()->isChecked());
    EXPECT_EQ(Fila(Grid(), 1), (QStringList{"Naranja Extra", "Media", "10", "Kg.", "2", "10"}));
    EXPECT_TRUE(C("TextNombreProductosCosecha")->text().isEmpty());
    EXPECT_EQ(Hijo<QComboBox>(ventana.get(), "ComboArticulo")->currentText(),
              QStringLiteral("SELECCIÓN DE SUBCATEGORÍA"))
        << "the next line has no article picked yet";

    Pulsa(B("BotonAceptar"));
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_TRUE(ventana->AlmacenGrabado());
    EXPECT_EQ(F().BaseFacturaCosecha, 20.0f);
    const auto otro = Releido();
    ASSERT_EQ(otro->MovimientosCosecha.Num(), 3);
    EXPECT_EQ(otro->MovimientosCosecha[3].ProductoMovimientoCosecha, QStringLiteral("Naranja"));
    ASSERT_EQ(otro->FacturasCosecha.Num(), 1);
    EXPECT_EQ(otro->FacturasCosecha[1].NumLineasFacturaCosecha, 1);
    EXPECT_EQ(otro->FacturasCosecha[1].BaseFacturaCosecha, 20.0f);
}

// With no article picked for the line, its exit is checked and booked under
// its description; an article picked for an earlier line does not stay
// picked for the next.
TEST_F(DesgloseCosecha, SinArticuloElegidoLaSalidaVaBajoLaDescripcion)
{
    Abre();
    Pulsa(Descontar());
    Elige(*ventana, "ComboArticulo", QStringLiteral("Naranja"));
    Escribe3(QStringLiteral("Naranja"), QStringLiteral("1"), QStringLiteral("2"));
    PulsaConAviso(*ventana, "BotonAgregar", kDescontado);
    Escribe3(QStringLiteral("Naranja Extra"), QStringLiteral("6"), QStringLiteral("2"));
    PulsaConAviso(*ventana, "BotonAgregar", kCorta);
    EXPECT_EQ(F().NumLineasFacturaCosecha, 1);
    ::Escribe(C("TextCantidad"), QStringLiteral("5"));
    PulsaConAviso(*ventana, "BotonAgregar", kDescontado);
    ASSERT_EQ(m.MovimientosCosecha.Num(), 4);
    EXPECT_EQ(m.MovimientosCosecha[3].ProductoMovimientoCosecha, QStringLiteral("Naranja"));
    EXPECT_EQ(m.MovimientosCosecha[4].ProductoMovimientoCosecha, QStringLiteral("Naranja Extra"));
    EXPECT_EQ(m.MovimientosCosecha[4].CantidadMovimientoCosecha, 5.0f);
}

// Ticking the box checks the typed quantity at once; it stays ticked.
TEST_F(DesgloseCosecha, MarcarDescontarCompruebaLaCantidad)
{
    Abre();
    Escribe3(QStringLiteral("Naranja Extra"), QStringLiteral("6"), QStringLiteral("1"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kCorta);
        Pulsa(Descontar());
    }
    EXPECT_TRUE(Descontar()->isChecked());
    EXPECT_EQ(ventana->focusWidget(), C("TextCantidad"));
}

// A quantity of 0 adds the line without an exit; Cancel stays available.
TEST_F(DesgloseCosecha, CantidadCeroNoDescuenta)
{
    Abre();
    Pulsa(Descontar());
    Escribe3(QStringLiteral("Naranja"), QStringLiteral("0"), QStringLiteral("2"));
    Pulsa(B("BotonAgregar"));
    ASSERT_EQ(F().NumLineasFacturaCosecha, 1);
    EXPECT_EQ(F().LineasFacturaCosecha[1].DescontadoLineaFacturaCosecha, 0);
    EXPECT_EQ(m.MovimientosCosecha.Num(), 2);
    EXPECT_TRUE(B("CancelarProductosCosecha")->isEnabled());
}

// The 52nd line has no slot: refused, and nothing booked out for it.
// A line's quantity and price of eight figures, and a negative price,
// show whole: their columns take the width their largest figure needs.
TEST_F(DesgloseCosecha, LasCifrasGrandesSeVenEnteras)
{
    Linea("Naranja", 12345678, 23456789);
    Linea("Naranja", 1, -23456789);
    Abre();
    ASSERT_EQ(Fila(Grid(), 2).join(QLatin1Char('|')).toStdString(), "Naranja|Extra|1|Kilos|-2.345679E+07|10");
    EXPECT_TRUE(SeVenEnteras(Grid(), {2, 4}, 2));
}

TEST_F(DesgloseCosecha, LaLinea52SeRechaza)
{
    for (int i = 0; i < FacturaCosecha::MaxLineas; ++i)
        Linea("Limón", 1, 1);
    Abre();
    Pulsa(Descontar());
    Escribe3(QStringLiteral("Naranja"), QStringLiteral("1"), QStringLiteral("1"));
    {
        GuionTest guion;
        guion.EsperaQueEmpiece(Tipo::Aviso, QStringLiteral("Una factura no admite más de 51 artículos"));
        Pulsa(B("BotonAgregar"));
    }
    EXPECT_EQ(F().NumLineasFacturaCosecha, 51);
    EXPECT_EQ(m.MovimientosCosecha.Num(), 2);
    EXPECT_EQ(Grid()->Filas(), 52);
}

TEST_F(DesgloseCosecha, FaltaUnDato)
{
    Abre();
    const struct {
        const char* descripcion;
        const char* cantidad;
        const char* precio;
    } casos[] = {{"", "1", "1"}, {"Naranja", "", "1"}, {"Naranja", "1", ""}};
    for (const auto& c : casos) {
        Escribe3(QString::fromUtf8(c.descripcion), QString::fromUtf8(c.cantidad), QString::fromUtf8(c.precio));
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Falta rellenar algún dato"));
        Pulsa(B("BotonAgregar"));
    }
    EXPECT_EQ(F().NumLineasFacturaCosecha, 0);
}

// The quantity box takes the comma and the keypad's point, not the main
// keyboard's; the price box takes both.
TEST_F(DesgloseCosecha, PuntoDelTecladoPrincipalEnLaCantidad)
{
    Abre();
    const struct {
        const char* caja;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char* texto;
        const char* queda;
    } casos[] = {
        {"TextCantidad", Qt::Key_Period, Qt::NoModifier, ".", "2"},
        {"TextCantidad", Qt::Key_Period, Qt::KeypadModifier, ".", "2."},
        {"TextCantidad", Qt::Key_Comma, Qt::NoModifier, ",", "2,"},
        {"TextCantidad", Qt::Key_A, Qt::NoModifier, "a", "2"},
        {"TextPrecio", Qt::Key_Period, Qt::NoModifier, ".", "2."},
        {"TextPrecio", Qt::Key_Minus, Qt::NoModifier, "-", "2-"},
    };
    for (const auto& c : casos) {
        QLineEdit* caja = C(c.caja);
        static_cast<CajaDecimal*>(caja)->EstableceTexto(QStringLiteral("2"));
        caja->setFocus();
        caja->end(false);
        QTest::keyClick(caja, c.tecla, c.modificadores);
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.queda)) << c.caja << " " << c.texto;
    }
    EXPECT_TRUE(C("TextNombreProductosCosecha")->text().isEmpty());
}

// "7,5" answered to the rate prompt is 7.5, stored in "General .Ges".
TEST_F(DesgloseCosecha, TipoDeImpuestoPreguntadoUnaVez)
{
    const QString pregunta = QStringLiteral(
        "Todavía no ha configurado el impuesto para sus facturas de venta, introduce el tipo de impuesto válido en %");
    const struct {
        Respuesta respuesta;
        const char* texto;
        float tipo;
        bool grabado;
    } casos[] = {{Respuesta::Aceptar, "7,5", 7.5f, true}, {Respuesta::Cancelar, "", 12.0f, false}};
    const QString general = m.RutaPrograma + QStringLiteral("General .Ges");
    for (const auto& c : casos) {
        QFile::remove(general);
        m.TipoIvaVentas = 0;
        {
            GuionTest guion;
            guion.Espera(Tipo::Entrada, pregunta, c.respuesta, QString::fromUtf8(c.texto));
            Abre();
        }
        EXPECT_EQ(m.TipoIvaVentas, c.tipo) << c.texto;
        EXPECT_EQ(C("TextIva")->text(), QString::number(double(c.tipo))) << c.texto;
        EXPECT_EQ(QFile::exists(general), c.grabado) << c.texto;
        if (c.grabado) {
            auto otro = OtraEjecucion(m);
            LeeFicheroGeneral(*otro);
            EXPECT_EQ(otro->TipoIvaVentas, 7.5f);
        }
    }
    // Set once, it is not asked again.
    Abre();
}

// Categories with a sales article; a category shows all its articles, an
// article gives its name and unit to the line.
TEST_F(DesgloseCosecha, CategoriasYArticulos)
{
    Abre();
    EXPECT_EQ(Entradas(Hijo<QComboBox>(ventana.get(), "ComboCategoria")), QStringList{"Fruta"});
    EXPECT_EQ(Hijo<QComboBox>(ventana.get(), "ComboCategoria")->currentText(), QStringLiteral("SELECC. DE CATEGORÍA"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(ventana.get(), "ComboArticulo")), (QStringList{"Naranja", "Limón"}));
    Elige(*ventana, "ComboCategoria", QStringLiteral("Fruta"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(ventana.get(), "ComboArticulo")),
              (QStringList{"Naranja", "Caja vacía", "Limón"}));
    EXPECT_EQ(Hijo<QComboBox>(ventana.get(), "ComboArticulo")->currentText(),
              QStringLiteral("SELECCIÓN DE SUBCATEGORÍA"));
    Elige(*ventana, "ComboArticulo", QStringLiteral("Limón"));
    EXPECT_EQ(C("TextNombreProductosCosecha")->text(), QStringLiteral("Limón"));
    EXPECT_EQ(Hijo<QComboBox>(ventana.get(), "ComboUnidadesProducto")->currentText(), QStringLiteral("Tn."));
    EXPECT_TRUE(Hijo<QLabel>(ventana.get(), "LabelInformacion")->text().startsWith(QStringLiteral("A continuación")));
}

// A booked line cannot be booked again; modifying it keeps its flag and its
// exit as they were, and so does deleting it.
TEST_F(DesgloseCosecha, ModificarYEliminarDejanLasSalidas)
{
    Linea("Naranja", 4, 2, -1);
    Linea("Limón", 1, 3);
    Linea("Pomelo", 2, 5);
    Abre();
    EXPECT_FALSE(B("BotonModificar")->isEnabled());
    PulsaFila(Grid(), 1);
    EXPECT_FALSE(Descontar()->isEnabled());
    EXPECT_TRUE(B("BotonModificar")->isEnabled());
    EXPECT_FALSE(B("BotonAgregar")->isEnabled());
    EXPECT_EQ(C("TextCantidad")->text(), QStringLiteral("4"));
    EXPECT_EQ(FilasResaltadas(Grid()), QList<int>{1});
    ::Escribe(C("TextCantidad"), QStringLiteral("9"));
    Pulsa(B("BotonModificar"));
    EXPECT_EQ(F().LineasFacturaCosecha[1].CantidadLineaFacturaCosecha, 9.0f);
    EXPECT_EQ(F().LineasFacturaCosecha[1].DescontadoLineaFacturaCosecha, -1);
    EXPECT_EQ(m.MovimientosCosecha.Num(), 2);
    EXPECT_FALSE(B("BotonModificar")->isEnabled());
    EXPECT_TRUE(Descontar()->isEnabled()) << "the next line may be booked";
    EXPECT_EQ(Grid()->ColorDeFila(1), QColor(179, 255, 179));

    PulsaFila(Grid(), 2);
    EXPECT_TRUE(Descontar()->isEnabled());
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de este artículo  ¿Esta seguro?"),
                     Respuesta::Cancelar);
        Pulsa(B("BotonEliminar"));
    }
    EXPECT_EQ(F().NumLineasFacturaCosecha, 3);
    PulsaFila(Grid(), 1);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, QStringLiteral("Confirmar la eliminación de este artículo  ¿Esta seguro?"));
        Pulsa(B("BotonEliminar"));
    }
    ASSERT_EQ(F().NumLineasFacturaCosecha, 2);
    EXPECT_EQ(F().LineasFacturaCosecha[1].ProductoLineaFacturaCosecha, QStringLiteral("Limón"));
    EXPECT_EQ(F().LineasFacturaCosecha[2].ProductoLineaFacturaCosecha, QStringLiteral("Pomelo"));
    EXPECT_EQ(F().LineasFacturaCosecha[3].CalidadLineaFacturaCosecha, QStringLiteral("Media"));
    EXPECT_EQ(F().LineasFacturaCosecha[3].CantidadLineaFacturaCosecha, 0.0f);
    EXPECT_EQ(m.MovimientosCosecha.Num(), 2);
    EXPECT_EQ(Fila(Grid(), 3), (QStringList{"", "", "", "", "", ""}));
    // A click below the lines is the place of a new one.
    PulsaFila(Grid(), 6);
    EXPECT_TRUE(B("BotonAgregar")->isEnabled());
    EXPECT_FALSE(B("BotonEliminar")->isEnabled());
    EXPECT_EQ(FilasResaltadas(Grid()), QList<int>{3});

    Pulsa(B("BotonAceptar"));
    EXPECT_EQ(F().BaseFacturaCosecha, 13.0f);
    EXPECT_EQ(Releido()->FacturasCosecha[1].NumLineasFacturaCosecha, 2);
}

// Accept without a change of the lines stores the base and writes nothing;
// Cancel keeps the lines added and leaves the base as it was.
TEST_F(DesgloseCosecha, AceptarSinCambiosYCancelar)
{
    Linea("Naranja", 4, 2);
    F().BaseFacturaCosecha = 99;
    Abre();
    PulsaFila(Grid(), 1);
    Pulsa(B("BotonAceptar"));
    EXPECT_EQ(F().BaseFacturaCosecha, 8.0f);
    EXPECT_FALSE(ventana->AlmacenGrabado());
    EXPECT_FALSE(QFile::exists(Almacen()));

    F().BaseFacturaCosecha = 99;
    Abre();
    Escribe3(QStringLiteral("Limón"), QStringLiteral("1"), QStringLiteral("3"));
    Pulsa(B("BotonAgregar"));
    Pulsa(B("CancelarProductosCosecha"));
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(F().NumLineasFacturaCosecha, 2);
    EXPECT_EQ(F().BaseFacturaCosecha, 99.0f);
    EXPECT_FALSE(QFile::exists(Almacen()));
}

// After an exit neither Escape nor the close box leaves the window.
TEST_F(DesgloseCosecha, TrasUnaSalidaSoloAceptarCierra)
{
    Abre();
    Pulsa(Descontar());
    Escribe3(QStringLiteral("Naranja"), QStringLiteral("1"), QStringLiteral("1"));
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kDescontado);
        Pulsa(B("BotonAgregar"));
    }
    QTest::keyClick(ventana.get(), Qt::Key_Escape);
    EXPECT_TRUE(ventana->isVisible());
    ventana->close();
    EXPECT_TRUE(ventana->isVisible());
    Pulsa(B("BotonAceptar"));
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(Releido()->MovimientosCosecha.Num(), 3);
}

// Enter walks the line's boxes to the add button.
TEST_F(DesgloseCosecha, IntroRecorreLasCajas)
{
    Activa(Abre());
    QWidget* w = C("TextNombreProductosCosecha");
    w->setFocus();
    for (const char* siguiente :
         {"ComboCalidad", "TextCantidad", "ComboUnidadesProducto", "TextPrecio", "TextIva", "BotonAgregar"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* foco = QApplication::focusWidget();
        while (foco && foco->objectName().isEmpty())
            foco = foco->parentWidget();
        ASSERT_TRUE(foco);
        EXPECT_EQ(foco->objectName(), QString::fromUtf8(siguiente));
    }
}

// The "+" buttons open the category and subcategory editors; their Accept
// refills this window's lists with every category, every subcategory, and
// picks the one made.
TEST_F(DesgloseCosecha, LosMasRellenanCategoriasYArticulos)
{
    Abre();
    EnModal<QDialog>([](QDialog& d) {
        Escribe(Caja(d, "TextNombreCategoria"), QStringLiteral("Cereal"));
        Pulsa(d, "AceptarCategoria");
    });
    Pulsa(B("BotonCategoria"));
    auto* categorias = Hijo<QComboBox>(ventana.get(), "ComboCategoria");
    EXPECT_EQ(Entradas(categorias), (QStringList{"Insumos", "Fruta", "Hortaliza", "Cereal"}));
    EXPECT_EQ(categorias->currentText(), QStringLiteral("Cereal"));

    EnModal<QDialog>([](QDialog& d) {
        Escribe(Caja(d, "TextNombreSubcategoria"), QStringLiteral("Trigo"));
        Elige(d, "ComboSubcategoria", QStringLiteral("Cereal"));
        Pulsa(d, "OptionIngreso");
        Pulsa(d, "AceptarSubcategoria");
    });
    Pulsa(B("BotonSubcategoria"));
    auto* articulos = Hijo<QComboBox>(ventana.get(), "ComboArticulo");
    EXPECT_EQ(Entradas(articulos), (QStringList{"Abono", "Naranja", "Caja vacía", "Limón", "Trigo"}));
    EXPECT_EQ(articulos->currentText(), QStringLiteral("Trigo"));
}

// The invoice window's opener: modal, and nothing for an invoice that is
// not there.
TEST_F(DesgloseCosecha, AbridorDeLaVentana)
{
    EXPECT_FALSE(AbreDesgloseCosecha(m, nullptr, 2));
    EnModal<FormGesDesglose>([&](FormGesDesglose& v) {
        Escribe(Caja(v, "TextNombreProductosCosecha"), QStringLiteral("Limón"));
        Escribe(Caja(v, "TextCantidad"), QStringLiteral("2"));
        Escribe(Caja(v, "TextPrecio"), QStringLiteral("3"));
        Pulsa(v, "BotonAgregar");
        Pulsa(v, "BotonAceptar");
    });
    EXPECT_TRUE(AbreDesgloseCosecha(m, nullptr, 1));
    EXPECT_EQ(F().BaseFacturaCosecha, 6.0f);
}

} // namespace prueba_desglose_cosecha_test
