// The account-book invoice list: both kinds with their titles and headers,
// the selection and its lines, the find box, and the deletion of an invoice
// (refused while it has lines; the later ones renumbered and the file written).

#include "core/ficheros/facturas.h"
#include "core/rutas.h"
#include "invoices/apoyo_facturas.h"
#include "invoices/form_facturas_gastos.h"
#include "invoices/invoices.h"
#include "platform/escritorio.h"
#include "platform/impresora.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/cronometro.h"
#include "support/ventanas.h"
#include "ventanas/ventanas.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace prueba_form_facturas_gastos_test {

namespace {

using Tipo = Dialogo::Tipo;
using Respuesta = Dialogo::Respuesta;

const QString kConfirma = QStringLiteral("Confirmar la eliminación de esta factura  ¿Esta seguro?");
const QString kConLineas = QStringLiteral("Eliminar primero el desglose de facturas");
const QString kDestinatario = QStringLiteral("                  Destinatario (comprador)               ");

QString FicheroCompras(const Modelo& m)
{
    return m.RutaExplotacion + QStringLiteral("Facturas compras ") + m.SufijoExplotacion;
}

} // namespace

class ListaFacturasGastos : public ConVentanaFacturas<FormFacturasGastos, AbreFacturasGastos> {
protected:
    ListaFacturasGastos() { m.NombreImpuesto = QStringLiteral("IVA"); }
    FacturaCompra& Compra(const char* proveedor, const char* numero, float importe, qint16 pendiente = 0)
    {
        m.FacturasCompra.Crece();
        FacturaCompra& f = m.FacturasCompra.Ultima();
        f.DestinatarioFacturaCompra = QString::fromUtf8(proveedor);
        f.NumeroFacturaCompra = QString::fromUtf8(numero);
        f.SerieFacturaCompra = QStringLiteral("A");
        f.ImporteFacturaCompra = importe;
        f.ImporteIvaFacturaCompra = importe * 0.21f;
        f.TotalFacturaCompra = importe * 1.21f;
        f.PendienteFacturaCompra = pendiente;
        f.FormaPagoFacturaCompra = QStringLiteral("Efectivo");
        f.CuentaFacturaCompra = QStringLiteral("Caja");
        return f;
    }
    static void Linea(FacturaCompra& f, const char* subcategoria, float cantidad, float precio)
    {
        const int n = LineasDeCuenta(f.NumLineasFacturaCompra) + 1;
        LineaFacturaCompra& l = f.LineasFacturaCompra[size_t(n)];
        l.CategoriaLineaFacturaCompra = QStringLiteral("Abonos");
        l.SubcategoriaLineaFacturaCompra = QString::fromUtf8(subcategoria);
        l.FincaLineaFacturaCompra = QStringLiteral("Explotación");
        l.CultivoLineaFacturaCompra = QStringLiteral("Explotación");
        l.CantidadLineaFacturaCompra = cantidad;
        l.PrecioLineaFacturaCompra = precio;
        l.ImporteLineaFacturaCompra = cantidad * precio;
        l.IvaLineaFacturaCompra = 21;
        l.ImporteIvaLineaFacturaCompra = cantidad * precio * 0.21f;
        l.TotalLineaFacturaCompra = cantidad * precio * 1.21f;
        f.NumLineasFacturaCompra = float(n);
    }
    Rejilla* Facturas() { return Hijo<Rejilla>(ventana.data(), "GridFacturas"); }
    Rejilla* Desglose() { return Hijo<Rejilla>(ventana.data(), "GridDesglose"); }
    QString Titulo(const char* nombre) { return Hijo<QLabel>(ventana.data(), nombre)->text(); }
};

TEST_F(ListaFacturasGastos, AbreEnComprasConLaUltimaElegidaYSusLineas)
{
    Compra("Abonos del Sur", "F-1", 1000, -1);
    Linea(Compra("Semillas Norte", "F-2", 1234.5f), "Urea", 4, 2.5f);
    m.FacturasVenta.Crece();
    m.FacturasVenta.Ultima().DestinatarioFacturaVenta = QStringLiteral("Cooperativa");
    Abre();

    EXPECT_TRUE(Hijo<QRadioButton>(ventana.data(), "OptionFacturasCompra")->isChecked());
    EXPECT_EQ(Titulo("LabelExplotaciones"), QStringLiteral("FACTURAS DE GASTOS O COMPRAS"));
    EXPECT_EQ(Titulo("Label1"), QStringLiteral("DESGLOSE DE FACTURAS DE COMPRAS"));
    EXPECT_EQ(Fila(Facturas(), 0),
              (QStringList{"    Nº", "     Fecha", " Serie", "      Número", kDestinatario, "Pagada", "   Importe",
                           "  Impuesto", "     Total", " Forma de pago", "      Cuenta asociada"}));
    EXPECT_EQ(Fila(Facturas(), 1), (QStringList{"1", "", "A", "F-1", "Abonos del Sur", "No", "1.000,00", "210,00",
                                                "1.210,00", "Efectivo", "Caja"}));
    // An invoice with lines shows the sums of its lines as they show.
    EXPECT_EQ(Fila(Facturas(), 2).mid(4, 5), (QStringList{"Semillas Norte", "Si", "10,00", "2,10", "12,10"}));
    EXPECT_EQ(m.EdicionFactura.Seleccion, 2);
    EXPECT_EQ(FilasResaltadas(Facturas()), QList<int>{2});
    EXPECT_EQ(Fila(Desglose(), 0),
              (QStringList{"           Categoría", "                 Subategoría", "         Finca asociada",
                           "                 Cultivo", "  Cantidad", "    Precio", "   Importe", "       Iva",
                           "     Total"}));
    EXPECT_EQ(Fila(Desglose(), 1), (QStringList{"Abonos", "Urea", "Explotación", "Explotación", "4,00", "2,50",
                                                "10,00", "2,10", "12,10"}));
    EXPECT_TRUE(B("EliminarGI")->isEnabled());
    EXPECT_TRUE(B("NewGI")->isEnabled());
    EXPECT_TRUE(B("EditaGI")->isEnabled());

    // A click on the first invoice shows it has no lines.
    PulsaFila(Facturas(), 1);
    EXPECT_EQ(m.FilaFactura, 1);
    EXPECT_EQ(FilasResaltadas(Facturas()), QList<int>{1});
    EXPECT_EQ(Desglose()->Texto(1, 1), QString());

    // Sales: same headers, their own titles, the last sale selected.
    Pulsa(Hijo<QRadioButton>(ventana.data(), "OptionFacturasVenta"));
    EXPECT_EQ(ventana->Tipo(), TipoFactura::Venta);
    EXPECT_EQ(Titulo("LabelExplotaciones"), QStringLiteral("FACTURAS DE VENTAS O INGRESOS"));
    EXPECT_EQ(Titulo("Label1"), QStringLiteral("DESGLOSE DE FACTURAS DE VENTAS"));
    EXPECT_EQ(Facturas()->Texto(0, 4), kDestinatario);
    EXPECT_EQ(Facturas()->Texto(1, 4), QStringLiteral("Cooperativa"));
    EXPECT_EQ(Facturas()->Texto(2, 4), QString()) << "the purchases are gone from the grid";
    EXPECT_EQ(m.EdicionFactura.Seleccion, 1);
}

TEST_F(ListaFacturasGastos, SinFacturasNadaQueEliminarNiImprimir)
{
    Abre();
    PulsaFila(Facturas(), 1);
    EXPECT_EQ(m.EdicionFactura.Seleccion, 0);
    for (const char* b : {"EditaGI", "EliminarGI", "ImprimirAlmacenCosecha"})
        EXPECT_FALSE(B(b)->isEnabled()) << b;
}

TEST_F(ListaFacturasGastos, UnaFacturaConLineasNoSeElimina)
{
    Linea(Compra("Abonos del Sur", "F-1", 10), "Urea", 4, 2.5f);
    Abre();
    {
        GuionTest guion;
        guion.Espera(Tipo::Aviso, kConLineas);
        Pulsa(B("EliminarGI"));
    }
    EXPECT_EQ(m.FacturasCompra.Num(), 1);
    EXPECT_FALSE(QFile::exists(FicheroCompras(m)));
}

TEST_F(ListaFacturasGastos, EliminarLaSegundaRenumeraLaTerceraConSusLineasYPlazos)
{
    Compra("Uno", "F-1", 1);
    Compra("Dos", "F-2", 2);
    FacturaCompra& tercera = Compra("Tres", "F-3", 3);
    Linea(tercera, "Urea", 4, 2.5f);
    Linea(tercera, "Azufre", 1, 7);
    tercera.DiasFacturaCompra = 30;
    tercera.VencimientoFacturaCompra = 46000;
    tercera.AutomaticoFacturaCompra = -1;
    tercera.LineasFacturaCompra[1].ApunteLineaFacturaCompra = 5;
    tercera.LineasFacturaCompra[2].ApunteLineaFacturaCompra = 6;
    Abre();
    PulsaFila(Facturas(), 2);
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirma, Respuesta::Cancelar);
        Pulsa(B("EliminarGI"));
    }
    EXPECT_EQ(m.FacturasCompra.Num(), 3);
    EXPECT_FALSE(QFile::exists(FicheroCompras(m)));
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirma);
        Pulsa(B("EliminarGI"));
    }
    ASSERT_EQ(m.FacturasCompra.Num(), 2);
    EXPECT_EQ(Fila(Facturas(), 2).mid(0, 5), (QStringList{"2", "", "A", "F-3", "Tres"}));
    EXPECT_EQ(Fila(Facturas(), 3), QStringList(11, QString())) << "the grid keeps a blank row";
    EXPECT_EQ(m.EdicionFactura.Seleccion, 2) << "the invoice that followed";
    EXPECT_EQ(Desglose()->Texto(2, 1), QStringLiteral("Azufre"));

    // What another run reads back: two invoices, the third now second with
    // its lines, their links and its terms.
    ASSERT_TRUE(QFile::exists(FicheroCompras(m)));
    auto otra = OtraEjecucion(m);
    LeeFicheroFacturasCompra(*otra);
    ASSERT_EQ(otra->FacturasCompra.Num(), 2);
    const FacturaCompra& f = otra->FacturasCompra[2];
    EXPECT_EQ(f.NumeroFacturaCompra, QStringLiteral("F-3"));
    EXPECT_EQ(LineasDeCuenta(f.NumLineasFacturaCompra), 2);
    EXPECT_EQ(f.LineasFacturaCompra[2].SubcategoriaLineaFacturaCompra, QStringLiteral("Azufre"));
    EXPECT_EQ(f.LineasFacturaCompra[1].ApunteLineaFacturaCompra, 5);
    EXPECT_EQ(f.LineasFacturaCompra[2].ApunteLineaFacturaCompra, 6);
    EXPECT_EQ(f.DiasFacturaCompra, 30);
    EXPECT_EQ(f.VencimientoFacturaCompra, 46000);
    EXPECT_EQ(f.AutomaticoFacturaCompra, -1);
    EXPECT_EQ(otra->FacturasCompra[1].NumeroFacturaCompra, QStringLiteral("F-1"));

    // The file is exactly what the table writes: nothing of the old third row left.
    QFile fichero(FicheroCompras(m));
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray escritos = fichero.readAll();
    fichero.close();
    otra->RutaExplotacion = e.carpeta.path() + QStringLiteral("/copia/");
    QDir().mkpath(otra->RutaExplotacion);
    ASSERT_TRUE(GrabaFicheroFacturasCompra(*otra));
    QFile copia(FicheroCompras(*otra));
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), escritos);
}

// A deletion the file could not take is put back: the list, memory and the
// file keep the invoice, and a later write of the table does not store the
// deletion the user was told had failed.
TEST_F(ListaFacturasGastos, UnBorradoQueNoSeGrabaDevuelveLaFactura)
{
    Compra("Uno", "F-1", 1);
    Compra("Dos", "F-2", 2);
    Compra("Tres", "F-3", 3);
    Abre();
    PulsaFila(Facturas(), 2);
    // A folder where the invoice file goes: the write fails.
    ASSERT_TRUE(QDir().mkpath(FicheroCompras(m)));
    {
        GuionTest guion;
        guion.Espera(Tipo::Confirmacion, kConfirma);
        guion.Espera(Tipo::Aviso, QStringLiteral("No se ha podido grabar el fichero de facturas: la factura no se ha "
                                                 "eliminado."));
        Pulsa(B("EliminarGI"));
    }
    EXPECT_EQ(e.errores.size(), 1);
    ASSERT_EQ(m.FacturasCompra.Num(), 3);
    EXPECT_EQ(m.FacturasCompra[2].NumeroFacturaCompra, QStringLiteral("F-2"));
    EXPECT_EQ(Fila(Facturas(), 2).mid(3, 2), (QStringList{"F-2", "Dos"}));
    EXPECT_EQ(Fila(Facturas(), 3).mid(3, 2), (QStringList{"F-3", "Tres"}));
    EXPECT_EQ(m.EdicionFactura.Seleccion, 2);

    ASSERT_TRUE(QDir(FicheroCompras(m)).removeRecursively());
    PreparaRutaExplotacion(m);
    ASSERT_TRUE(GrabaFicheroFacturasCompra(m));
    auto otra = OtraEjecucion(m);
    LeeFicheroFacturasCompra(*otra);
    ASSERT_EQ(otra->FacturasCompra.Num(), 3);
    EXPECT_EQ(otra->FacturasCompra[2].NumeroFacturaCompra, QStringLiteral("F-2"));
}

TEST_F(ListaFacturasGastos, BuscaPorPrincipioSinMayusculasYNuncaEnElNumero)
{
    Compra("Abonos del Sur", "21", 1000);
    Compra("Semillas Norte", "F-2", 1000);
    Compra("semillas del este", "F-3", 1000);
    Abre();
    const QColor amarillo(255, 255, 192), gris(210, 210, 210);
    struct Caso {
        const char* texto;
        int fila, columna;
        QColor color;
    };
    const Caso casos[] = {
        {"SEm", 2, 4, amarillo},   // any case; "Si" of row 1 matched "S" only
        {"3", 3, 0, QColor()},     // only the number column begins with "3": never searched
        {"f-3", 3, 3, amarillo},
        {"zz", 3, 3, gris},        // nothing found: the last find stays, in grey
    };
    for (const Caso& c : casos) {
        Escribe(Caja(ventana.data(), "TextFiltro"), QString::fromUtf8(c.texto));
        if (c.color.isValid())
            EXPECT_EQ(Facturas()->ColorDeCelda(c.fila, c.columna), c.color) << c.texto;
        else
            EXPECT_NE(Facturas()->ColorDeCelda(c.fila, c.columna), amarillo) << c.texto;
    }
    EXPECT_EQ(Facturas()->ColorDeCelda(2, 4), gris) << "an earlier find goes back to grey";
}

// The purchases at their row limit: a supplier's name typed in the find box,
// found only in the last row, or a text found nowhere, without a pause the
// user would feel.
TEST_F(ListaFacturasGastos, BuscaAlLimiteDeFilasSinPausa)
{
    Compra("Abonos del Sur", "F-1", 1000, -1);
    const FacturaCompra modelo = m.FacturasCompra[1];
    while (m.FacturasCompra.Crece())
        m.FacturasCompra.Ultima() = modelo;
    m.FacturasCompra.Ultima().DestinatarioFacturaCompra = QStringLiteral("Zumos del Norte");
    Abre();
    ventana->show();
    QLineEdit* filtro = Caja(ventana.data(), "TextFiltro");
    TecleoDeUnaPasada(filtro, QStringLiteral("Zanahorias"));
    TecleoDeUnaPasada(filtro, QStringLiteral("Zumos del Norte"));
    EXPECT_EQ(Facturas()->ColorDeCelda(32767, 4), QColor(255, 255, 192));
    EXPECT_EQ(Facturas()->FilaActual(), 32767);
}

// The list goes to a PDF file asked for first, an earlier printout left alone.
TEST_F(ListaFacturasGastos, LaListaImpresaEnPdf)
{
    SALTA_SIN_PDFTOTEXT();
    Compra("Abonos del Sur", "F-1", 1000, -1);
    Abre();
    const QString fichero = m.RutaPrograma + QStringLiteral("Facturas.pdf");
    ImprimeListaEnPdf(fichero);
    EXPECT_FALSE(QFile::exists(m.RutaPrograma + QStringLiteral("Anterior.pdf")));
    const QString texto = TextoDePdf(fichero);
    EXPECT_TRUE(texto.contains(QStringLiteral("Abonos del Sur"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Pagada"))) << texto.toStdString();
}

// The list holds nothing unwritten: another holding or campaign closes it,
// and no invoice file is written for the holding being left.
TEST_F(ListaFacturasGastos, OtraExplotacionOCampañaLaCierra)
{
    for (void (*suelta)() : {&LimpiaGridsExplotacion, &LimpiaGridsCampaña}) {
        Compra("Uno", "F-1", 1);
        Abre();
        ASSERT_TRUE(ventana->isVisible());
        suelta();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(ventana.isNull() || !ventana->isVisible());
        EXPECT_FALSE(Ventanas::Busca(QStringLiteral("FormFacturasGastos")));
        EXPECT_FALSE(QFile::exists(FicheroCompras(m)));
    }
}

// The amounts of a large holding, of nine figures, and their negatives (a
// credit note) show whole in the invoices and in the lines: each amount's
// column takes the width its largest figure needs instead of showing "…".
TEST_F(ListaFacturasGastos, LasCifrasGrandesSeVenEnteras)
{
    Compra("Abonos del Sur", "F-1", -80000000);
    FacturaCompra& f = Compra("Semillas Norte", "F-2", 0);
    Linea(f, "Urea", 10000000, 8);
    Linea(f, "Urea", 10000000, -8);
    Abre();
    const auto cifras = [](const Rejilla* g, int fila, int desde, int n) {
        return Fila(g, fila).mid(desde, n).join(QLatin1Char(' ')).toStdString();
    };
    ASSERT_EQ(cifras(Facturas(), 1, 6, 3), "-80.000.000,00 -16.800.000,00 -96.800.000,00");
    ASSERT_EQ(cifras(Desglose(), 1, 4, 5), "10.000.000,00 8,00 80.000.000,00 16.800.000,00 96.800.000,00");
    ASSERT_EQ(cifras(Desglose(), 2, 4, 5), "10.000.000,00 -8,00 -80.000.000,00 -16.800.000,00 -96.800.000,00");
    EXPECT_TRUE(SeVenEnteras(Facturas(), {6, 7, 8}, 2));
    EXPECT_TRUE(SeVenEnteras(Desglose(), {4, 5, 6, 7, 8}, 2));
}

// At the row limit, 32767 purchase invoices: the list is made in a tenth
// of a second, and an activation with nothing changed repaints it without
// making it again.
TEST_F(ListaFacturasGastos, AlLimiteLaListaSeMuestraPronto)
{
    Linea(Compra("Abonos del Sur", "F-1", 1000, -1), "Urea", 4, 2.5f);
    const FacturaCompra modelo = m.FacturasCompra[1];
    while (m.FacturasCompra.Crece())
        m.FacturasCompra.Ultima() = modelo;
    ASSERT_EQ(m.FacturasCompra.Num(), 32767);
    m.FacturasVenta.Crece();
    auto& w = Abre();
    Activa(w);
    const qint64 lista = MejorTiempoDeTrabajo(3, [&] {
        Pulsa(Hijo<QRadioButton>(ventana.data(), "OptionFacturasVenta"));
        Pulsa(Hijo<QRadioButton>(ventana.data(), "OptionFacturasCompra"));
        w.repaint();
    });
    EXPECT_LE(lista, 100);
    EXPECT_EQ(Facturas()->Texto(32767, 4), QStringLiteral("Abonos del Sur"));
    EXPECT_EQ(Desglose()->Texto(1, 1), QStringLiteral("Urea"));
    // Ten activations with nothing changed: the list made again at each,
    // the fault this is for, takes ten times the list's making (15 ms here
    // with the machine loaded, 150 ms in all); without it they take under
    // a millisecond.
    const qint64 activacion = MejorTiempoDeTrabajo(5, [&] {
        for (int vez = 0; vez < 10; ++vez)
            w.Activa();
    });
    EXPECT_LE(activacion, 30);
    w.repaint();
}

} // namespace prueba_form_facturas_gastos_test
