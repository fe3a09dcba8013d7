// The book entries that mirror invoice lines: appended, updated and removed
// with their lines, the header copied into exactly the invoice's mirrors,
// and the transfer legs recorded from the invoice windows.

#include "support/ayuda.h"

#include "book/book.h"
#include "invoices/invoices.h"

#include <gtest/gtest.h>

namespace prueba_espejo_facturas_test {

namespace {

struct EntornoEspejo : Entorno {
    EntornoEspejo() { PreparaExplotacion(*m, QStringLiteral("Granja"), {QStringLiteral("2025"), QStringLiteral("2026")}, 2); }

    // Plain entries of the book's own, each with a distinct date.
    void Libro(int n)
    {
        for (int k = 1; k <= n; ++k) {
            ASSERT_TRUE(AñadeApunte(*m));
            Apunte& a = m->Apuntes.Ultima();
            a.FechaApunte = 40000 + k;
            a.PrecioApunte = float(k);
            a.CantidadApunte = 1;
            a.CategoriaApunte = QStringLiteral("Propio %1").arg(k);
            a.NumeroApunte = qint16(m->Apuntes.Num());
        }
    }

    // A purchase invoice from "Agrosur" with `lineas` lines, each mirrored.
    int Compra(int lineas)
    {
        EXPECT_TRUE(DimensionaFacturaCompra(*m));
        const int k = m->FacturasCompra.Num();
        FacturaCompra& f = m->FacturasCompra[k];
        f.FechaFacturaCompra = 46000;
        f.VencimientoFacturaCompra = 46030;
        f.DiasFacturaCompra = 30;
        f.AutomaticoFacturaCompra = -1;
        f.PendienteFacturaCompra = -1;
        f.DestinatarioFacturaCompra = QStringLiteral("Agrosur");
        f.CuentaFacturaCompra = QStringLiteral("Caja");
        f.FormaPagoFacturaCompra = QStringLiteral("Pagaré");
        f.SerieFacturaCompra = QStringLiteral("A");
        f.NumeroFacturaCompra = QStringLiteral("17");
        f.FicheroFacturaCompra = QStringLiteral("/doc/f17.pdf");
        f.AnotacionesFacturaCompra = QStringLiteral("abono");
        for (int l = 1; l <= lineas; ++l) {
            f.NumLineasFacturaCompra = float(l);
            LineaFacturaCompra& x = f.LineasFacturaCompra[size_t(l)];
            x.PrecioLineaFacturaCompra = 2.5f * float(l);
            x.CantidadLineaFacturaCompra = 4;
            x.IvaLineaFacturaCompra = 21;
            x.TotalLineaFacturaCompra = 12.1f * float(l);
            x.CategoriaLineaFacturaCompra = QStringLiteral("Abonos");
            x.SubcategoriaLineaFacturaCompra = QStringLiteral("Urea %1").arg(l);
            x.FincaLineaFacturaCompra = QStringLiteral("Norte");
            x.CultivoLineaFacturaCompra = QStringLiteral("Trigo");
            x.OpcionParcelaLineaFacturaCompra = -1;
            x.AgregadoAlmacenLineaFacturaCompra = l == 1 ? -1 : 0;
            EXPECT_TRUE(CreaApunteLinea(*m, TipoFactura::Compra, k, l).Hecho());
        }
        return k;
    }

    const LineaFacturaCompra& Linea(int factura, int l) const
    {
        return std::as_const(m->FacturasCompra)[factura].LineasFacturaCompra[size_t(l)];
    }

    // Every line's link names an invoice entry showing that line's values.
    void EnlacesCorrectos(int factura) const
    {
        const FacturaCompra& f = std::as_const(m->FacturasCompra)[factura];
        for (int l = 1; l <= LineasDeCuenta(f.NumLineasFacturaCompra); ++l) {
            const LineaFacturaCompra& x = f.LineasFacturaCompra[size_t(l)];
            const int fila = x.ApunteLineaFacturaCompra;
            ASSERT_TRUE(fila >= 1 && fila <= m->Apuntes.Num()) << "line " << l;
            const Apunte& a = m->Apuntes[fila];
            EXPECT_EQ(a.FacturaApunte, -1) << "line " << l;
            EXPECT_EQ(a.PrecioApunte, x.PrecioLineaFacturaCompra) << "line " << l;
            EXPECT_EQ(QString(a.SubcategoriaApunte), x.SubcategoriaLineaFacturaCompra) << "line " << l;
        }
    }
};

} // namespace

TEST(EspejoFacturas, TresLineasDanTresApuntesConLaCabeceraYSuLinea)
{
    EntornoEspejo e;
    e.Libro(2);
    const int k = e.Compra(3);
    ASSERT_EQ(e.m->Apuntes.Num(), 5);
    for (int l = 1; l <= 3; ++l) {
        const int fila = e.Linea(k, l).ApunteLineaFacturaCompra;
        ASSERT_EQ(fila, 2 + l);
        const Apunte& a = e.m->Apuntes[fila];
        EXPECT_EQ(a.FacturaApunte, -1);
        EXPECT_EQ(a.GastoApunte, -1);
        EXPECT_EQ(a.CampañaApunte, 2);
        EXPECT_EQ(a.NumeroApunte, fila);
        EXPECT_EQ(a.FechaApunte, 46000);
        EXPECT_EQ(a.VencimientoApunte, 46030);
        EXPECT_EQ(a.DiasApunte, 30);
        EXPECT_EQ(a.AutomaticoApunte, -1);
        EXPECT_EQ(a.PendienteApunte, -1);
        EXPECT_EQ(QString(a.DestinatarioApunte), QStringLiteral("Agrosur"));
        EXPECT_EQ(QString(a.CuentaOrigenApunte), QStringLiteral("Caja"));
        EXPECT_EQ(QString(a.FormaPagoApunte), QStringLiteral("Pagaré"));
        EXPECT_EQ(QString(a.LoteApunte), QStringLiteral("A"));
        EXPECT_EQ(QString(a.AlbaranApunte), QStringLiteral("17"));
        EXPECT_EQ(QString(a.FicheroApunte), QStringLiteral("/doc/f17.pdf"));
        EXPECT_EQ(QString(a.AnotacionesApunte), QStringLiteral("abono"));
        EXPECT_EQ(a.PrecioApunte, 2.5f * float(l));
        EXPECT_EQ(a.CantidadApunte, 4);
        EXPECT_EQ(a.IvaApunte, 21);
        EXPECT_EQ(a.TotalApunte, 12.1f * float(l));
        EXPECT_EQ(QString(a.SubcategoriaApunte), QStringLiteral("Urea %1").arg(l));
        EXPECT_EQ(QString(a.CultivoApunte), QStringLiteral("Trigo"));
        EXPECT_EQ(a.OpcionParcelaApunte, -1);
        EXPECT_EQ(a.AgregadoAlmacenApunte, l == 1 ? -1 : 0);
        EXPECT_EQ(a.TransferenciaApunte, 0);
        EXPECT_TRUE(QString(a.CuentaFinalApunte).isEmpty());
    }

    // A sales line gives an income.
    ASSERT_TRUE(DimensionaFacturaVenta(*e.m));
    e.m->FacturasVenta[1].NumLineasFacturaVenta = 1;
    e.m->FacturasVenta[1].LineasFacturaVenta[1].PrecioLineaFacturaVenta = 3;
    ASSERT_TRUE(CreaApunteLinea(*e.m, TipoFactura::Venta, 1, 1).Hecho());
    EXPECT_EQ(e.m->Apuntes.Ultima().GastoApunte, 0);
    EXPECT_EQ(e.m->FacturasVenta[1].LineasFacturaVenta[1].ApunteLineaFacturaVenta, 6);
    // A line not in use gets no mirror.
    EXPECT_FALSE(CreaApunteLinea(*e.m, TipoFactura::Venta, 1, 2).Hecho());
    EXPECT_EQ(e.m->Apuntes.Num(), 6);
}

TEST(EspejoFacturas, QuitarUnaLineaOUnApunteAnteriorDejaCadaEnlaceEnSuApunte)
{
    {
        EntornoEspejo e;
        e.Libro(2);
        const int k = e.Compra(3);
        ASSERT_TRUE(QuitaLineaFactura(*e.m, TipoFactura::Compra, k, 2).Hecho());
        EXPECT_EQ(e.m->Apuntes.Num(), 4);
        EXPECT_EQ(LineasDeCuenta(e.m->FacturasCompra[k].NumLineasFacturaCompra), 2);
        EXPECT_EQ(e.Linea(k, 2).SubcategoriaLineaFacturaCompra, QStringLiteral("Urea 3"));
        EXPECT_TRUE(e.Linea(k, 3).SubcategoriaLineaFacturaCompra.isEmpty());
        e.EnlacesCorrectos(k);
        // What another run reads: the book and the invoice file were written.
        const auto otra = OtraEjecucion(*e.m);
        LeeFicheroApuntes(*otra);
        LeeFicheroFacturasCompra(*otra);
        EXPECT_EQ(otra->Apuntes.Num(), 4);
        ASSERT_EQ(otra->FacturasCompra.Num(), 1);
        const FacturaCompra& leida = std::as_const(otra->FacturasCompra)[1];
        EXPECT_EQ(LineasDeCuenta(leida.NumLineasFacturaCompra), 2);
        EXPECT_EQ(leida.LineasFacturaCompra[2].ApunteLineaFacturaCompra, 4);
        EXPECT_EQ(QString(otra->Apuntes[4].SubcategoriaApunte), QStringLiteral("Urea 3"));
    }
    {
        EntornoEspejo e;
        e.Libro(2);
        const int k = e.Compra(3);
        ASSERT_EQ(QuitaApunte(*e.m, 1).filas, 1);
        e.EnlacesCorrectos(k);
        // The lines still reach their mirrors through the engine.
        ASSERT_TRUE(QuitaLineaFactura(*e.m, TipoFactura::Compra, k, 1).Hecho());
        e.EnlacesCorrectos(k);
        EXPECT_EQ(e.m->Apuntes.Num(), 3);
        EXPECT_EQ(QString(e.m->Apuntes[1].CategoriaApunte), QStringLiteral("Propio 2"));
    }
}

TEST(EspejoFacturas, UnEnlaceCuyoApunteCambioSeRechazaSinCambiarNada)
{
    struct Caso {
        const char* nombre;
        std::function<void(Apunte&)> cambio;
    };
    const Caso casos[] = {
        {"not an invoice entry", [](Apunte& a) { a.FacturaApunte = 0; }},
        {"other price", [](Apunte& a) { a.PrecioApunte = 99; }},
        {"other subcategory", [](Apunte& a) { a.SubcategoriaApunte = QStringLiteral("Otra"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntornoEspejo e;
        e.Libro(1);
        const int k = e.Compra(2);
        c.cambio(e.m->Apuntes[e.Linea(k, 1).ApunteLineaFacturaCompra]);
        const QList<Apunte> antes(e.m->Apuntes.begin(), e.m->Apuntes.end());

        const LineaFacturaCompra previa = e.Linea(k, 1);
        e.m->FacturasCompra[k].LineasFacturaCompra[1].PrecioLineaFacturaCompra = 7;
        EXPECT_FALSE(ActualizaApunteLinea(*e.m, k, 1, previa).Hecho());
        e.m->FacturasCompra[k].LineasFacturaCompra[1] = previa;
        EXPECT_FALSE(QuitaLineaFactura(*e.m, TipoFactura::Compra, k, 1).Hecho());

        ASSERT_EQ(e.m->Apuntes.Num(), antes.size());
        for (int f = 1; f <= e.m->Apuntes.Num(); ++f)
            EXPECT_EQ(e.m->Apuntes[f].PrecioApunte, antes[f - 1].PrecioApunte);
        EXPECT_EQ(LineasDeCuenta(e.m->FacturasCompra[k].NumLineasFacturaCompra), 2);
    }
}

TEST(EspejoFacturas, ModificarUnaLineaLlevaSusValoresASuApunteYNoLaCabecera)
{
    EntornoEspejo e;
    const int k = e.Compra(2);
    const LineaFacturaCompra previa = e.Linea(k, 2);
    LineaFacturaCompra& x = e.m->FacturasCompra[k].LineasFacturaCompra[2];
    x.PrecioLineaFacturaCompra = 9;
    x.CultivoLineaFacturaCompra = QStringLiteral("Maíz");
    x.AgregadoAlmacenLineaFacturaCompra = -1;
    e.m->FacturasCompra[k].DestinatarioFacturaCompra = QStringLiteral("Otro");
    ASSERT_TRUE(ActualizaApunteLinea(*e.m, k, 2, previa).Hecho());
    const Apunte& a = e.m->Apuntes[2];
    EXPECT_EQ(a.PrecioApunte, 9);
    EXPECT_EQ(QString(a.CultivoApunte), QStringLiteral("Maíz"));
    EXPECT_EQ(a.AgregadoAlmacenApunte, 0);
    EXPECT_EQ(QString(a.DestinatarioApunte), QStringLiteral("Agrosur"));
}

TEST(EspejoFacturas, LaCabeceraVaATodosLosApuntesDeSusLineasYANingunOtro)
{
    EntornoEspejo e;
    e.Libro(1);
    const int k = e.Compra(3);
    e.Libro(1);
    const int sinLineas = e.Compra(0);
    const QList<Apunte> antes(e.m->Apuntes.begin(), e.m->Apuntes.end());

    FacturaCompra& f = e.m->FacturasCompra[k];
    f.FechaFacturaCompra = 46100;
    f.DestinatarioFacturaCompra = QStringLiteral("Semillas Sur");
    f.CuentaFacturaCompra = QStringLiteral("Banco");
    f.PendienteFacturaCompra = 0;
    ASSERT_TRUE(CopiaCabeceraFactura(*e.m, TipoFactura::Compra, k).Hecho());
    for (int fila = 2; fila <= 4; ++fila) {
        const Apunte& a = e.m->Apuntes[fila];
        EXPECT_EQ(a.FechaApunte, 46100);
        EXPECT_EQ(QString(a.DestinatarioApunte), QStringLiteral("Semillas Sur"));
        EXPECT_EQ(QString(a.CuentaOrigenApunte), QStringLiteral("Banco"));
        EXPECT_EQ(a.PendienteApunte, 0);
    }
    for (const int fila : {1, 5}) {
        EXPECT_EQ(e.m->Apuntes[fila].FechaApunte, antes[fila - 1].FechaApunte);
        EXPECT_EQ(QString(e.m->Apuntes[fila].DestinatarioApunte), QString(antes[fila - 1].DestinatarioApunte));
    }

    e.m->FacturasCompra[sinLineas].DestinatarioFacturaCompra = QStringLiteral("Nadie");
    const quint64 cambios = e.m->Apuntes.Cambios();
    EXPECT_TRUE(CopiaCabeceraFactura(*e.m, TipoFactura::Compra, sinLineas).Hecho());
    EXPECT_EQ(e.m->Apuntes.Cambios(), cambios);
    EXPECT_EQ(QString(e.m->Apuntes[5].DestinatarioApunte), QString());
}

TEST(EspejoFacturas, LaFacturaDeUnApunteEsLaUltimaConUnaLineaEnlazadaAEl)
{
    EntornoEspejo e;
    e.Libro(1);
    e.Compra(2);
    e.Compra(1);
    EXPECT_EQ(FacturaDeApunte(*e.m, TipoFactura::Compra, 1), 0);
    EXPECT_EQ(FacturaDeApunte(*e.m, TipoFactura::Compra, 3), 1);
    EXPECT_EQ(FacturaDeApunte(*e.m, TipoFactura::Compra, 4), 2);
    EXPECT_EQ(FacturaDeApunte(*e.m, TipoFactura::Venta, 4), 0);
    EXPECT_EQ(FacturaDeApunte(*e.m, TipoFactura::Compra, 0), 0);
}

TEST(EspejoFacturas, UnaTransferenciaNuevaDaDosPiernasContrarias)
{
    EntornoEspejo e;
    e.Libro(1);
    ASSERT_TRUE(RegistraTransferencia(*e.m, 46005, QStringLiteral("A"), QStringLiteral("B"), 100,
                                      QStringLiteral("traspaso"))
                    .Hecho());
    ASSERT_EQ(e.m->Apuntes.Num(), 3);
    for (const int sentido : {1, 2}) {
        const Apunte& a = e.m->Apuntes[1 + sentido];
        EXPECT_EQ(a.SentidoTransferenciaApunte, sentido);
        EXPECT_EQ(a.GastoApunte, sentido == 1 ? -1 : 0);
        EXPECT_EQ(a.TransferenciaApunte, -1);
        EXPECT_EQ(a.ImporteTransferenciaApunte, 100);
        EXPECT_EQ(a.FechaApunte, 46005);
        EXPECT_EQ(QString(a.CuentaOrigenApunte), QStringLiteral("A"));
        EXPECT_EQ(QString(a.CuentaFinalApunte), QStringLiteral("B"));
        EXPECT_EQ(QString(a.SubcategoriaApunte), QStringLiteral("Transferencia"));
        EXPECT_EQ(QString(a.AnotacionesApunte), QStringLiteral("traspaso"));
        EXPECT_EQ(a.FacturaApunte, 0);
        EXPECT_EQ(a.CampañaApunte, 2);
        EXPECT_EQ(a.NumeroApunte, 1 + sentido);
        EXPECT_EQ(a.PrecioApunte, 0);
    }
    EXPECT_EQ(OtraPierna(*e.m, 2), 3);
}

TEST(EspejoFacturas, UnaTransferenciaSinDosCuentasDistintasOSinImporteSeRechaza)
{
    struct Caso {
        const char* origen;
        const char* destino;
        float importe;
    };
    const Caso casos[] = {
        {"A", "SELECC. DE CUENTA", 100}, {"SELECC. DE CUENTA", "B", 100}, {"A", "", 100},
        {"A", "A", 100},                 {"A", "B", 0},                   {"A", "B", -5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origen) + " -> " + c.destino);
        EntornoEspejo e;
        EXPECT_FALSE(RegistraTransferencia(*e.m, 46005, QString::fromUtf8(c.origen), QString::fromUtf8(c.destino),
                                           c.importe, QString())
                         .Hecho());
        EXPECT_EQ(e.m->Apuntes.Num(), 0);
    }
}

TEST(EspejoFacturas, ModificarUnaPiernaCambiaLaOtraSoloSiSigueJuntoAElla)
{
    {
        EntornoEspejo e;
        ASSERT_TRUE(
            RegistraTransferencia(*e.m, 46005, QStringLiteral("A"), QStringLiteral("B"), 100, QString()).Hecho());
        const ResultadoEspejo r =
            ModificaTransferencia(*e.m, 2, 46006, QStringLiteral("C"), QStringLiteral("B"), 80, QStringLiteral("nota"));
        EXPECT_TRUE(r.Hecho());
        EXPECT_TRUE(r.aviso.isEmpty());
        for (const int fila : {1, 2}) {
            EXPECT_EQ(e.m->Apuntes[fila].ImporteTransferenciaApunte, 80);
            EXPECT_EQ(QString(e.m->Apuntes[fila].CuentaOrigenApunte), QStringLiteral("C"));
            EXPECT_EQ(e.m->Apuntes[fila].FechaApunte, 46006);
            EXPECT_EQ(QString(e.m->Apuntes[fila].AnotacionesApunte), QStringLiteral("nota"));
        }
        EXPECT_EQ(e.m->Apuntes[2].FacturaApunte, -1);
    }
    {
        // The destination leg was moved away from its origin leg.
        EntornoEspejo e;
        ASSERT_TRUE(
            RegistraTransferencia(*e.m, 46005, QStringLiteral("A"), QStringLiteral("B"), 100, QString()).Hecho());
        e.Libro(1);
        std::swap(e.m->Apuntes[2], e.m->Apuntes[3]);
        const ResultadoEspejo r =
            ModificaTransferencia(*e.m, 3, 46006, QStringLiteral("A"), QStringLiteral("B"), 50, QString());
        EXPECT_TRUE(r.Hecho());
        EXPECT_FALSE(r.aviso.isEmpty());
        EXPECT_EQ(e.m->Apuntes[3].ImporteTransferenciaApunte, 50);
        EXPECT_EQ(e.m->Apuntes[1].ImporteTransferenciaApunte, 100);
        EXPECT_EQ(e.m->Apuntes[2].ImporteTransferenciaApunte, 0);
        EXPECT_EQ(e.m->Apuntes[2].PrecioApunte, 1);
    }
}

} // namespace prueba_espejo_facturas_test
