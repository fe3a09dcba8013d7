#include "book/book.h"
#include "core/modelo.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cmath>
#include <limits>
#include <memory>

namespace prueba_reglas_libro_test {

namespace {

// A plain entry whose every field differs from row to row, so that a row
// moved to the wrong place or a column left behind changes the file.
Apunte ApunteDistinto(int k)
{
    Apunte a;
    a.FechaApunte = 45000 + k;
    a.PrecioApunte = 1.5f * float(k);
    a.CantidadApunte = float(k + 1);
    a.IvaApunte = float(k % 3 * 5);
    a.GastoApunte = k % 2 ? -1 : 0;
    a.PendienteApunte = k % 3 ? 0 : -1;
    a.CampañaApunte = qint16(k % 4);
    a.NumeroApunte = qint16(k);
    a.GeneralApunte = k % 5 ? 0 : -1;
    a.OpcionParcelaApunte = k % 2 ? 0 : -1;
    a.Valor16Apunte = qint16(-(k % 2));
    a.Valor17Apunte = qint16(100 + k);
    a.Valor18Apunte = qint16(200 + k);
    a.AgregadoAlmacenApunte = k % 4 ? 0 : -1;
    a.TotalApunte = 10.25f * float(k);
    const QString n = QString::number(k);
    a.FincaApunte = QStringLiteral("Finca ") + n;
    a.DestinatarioApunte = QStringLiteral("Destinatario ") + n;
    a.CategoriaApunte = QStringLiteral("Categoría ") + n;
    a.SubcategoriaApunte = QStringLiteral("Subcategoría ") + n;
    a.AnotacionesApunte = QStringLiteral("Notas ") + n;
    a.CuentaOrigenApunte = QStringLiteral("Caja ") + n;
    a.CuentaFinalApunte = QStringLiteral("Banco ") + n;
    a.FormaPagoApunte = QStringLiteral("Efectivo");
    a.CultivoApunte = QStringLiteral("Cultivo ") + n;
    a.LoteApunte = QStringLiteral("L") + n;
    a.AlbaranApunte = QStringLiteral("A") + n;
    a.FicheroApunte = QStringLiteral("C:\\doc") + n;
    a.VencimientoApunte = 46000 + k;
    a.DiasApunte = qint16(k);
    a.AutomaticoApunte = k % 2 ? -1 : 0;
    a.FacturaApunte = k % 3 ? 0 : -1;
    return a;
}

// A transfer leg of 100 from "Caja" to "Banco" on day 45010.
Apunte Pierna(int sentido, float importe = 100)
{
    return PiernaTransferencia(sentido, importe, 0, 45010);
}

struct EntornoReglas : Entorno {
    EntornoReglas() { PreparaExplotacion(*m, QStringLiteral("Granja"), {QStringLiteral("2026")}, 1); }

    void Libro(const QList<Apunte>& filas)
    {
        m->Apuntes.Limpia();
        for (const Apunte& a : filas) {
            ASSERT_TRUE(AñadeApunte(*m));
            m->Apuntes.Ultima() = a;
        }
    }
    QString Fichero(const QString& prefijo) const { return m->RutaExplotacion + prefijo + m->SufijoExplotacion; }
    QByteArray BytesLibro()
    {
        EXPECT_TRUE(GrabaFicheroApuntes(*m));
        return LeeBytes(Fichero(QStringLiteral("GI ")));
    }
};

QList<Apunte> Distintos(int n)
{
    QList<Apunte> filas;
    for (int k = 1; k <= n; ++k)
        filas << ApunteDistinto(k);
    return filas;
}

} // namespace

TEST(ReglasLibro, QuitarUnaFilaSubeLasSiguientesEnCadaColumna)
{
    EntornoReglas e;
    QList<Apunte> sin3 = Distintos(10);
    sin3.removeAt(2);
    e.Libro(sin3);
    const QByteArray esperado = e.BytesLibro();

    e.Libro(Distintos(10));
    const ApuntesQuitados r = QuitaApunte(*e.m, 3);
    EXPECT_EQ(r.filas, 1);
    EXPECT_TRUE(r.grabado);
    ASSERT_EQ(e.m->Apuntes.Num(), 9);
    // The file written by the removal is the book that never had row 3.
    EXPECT_EQ(HexDe(LeeBytes(e.Fichero(QStringLiteral("GI ")))), HexDe(esperado));
    // The old last row is empty again, as a new row must be.
    ASSERT_TRUE(AñadeApunte(*e.m));
    EXPECT_EQ(e.m->Apuntes[10].FechaApunte, 0);
    EXPECT_TRUE(QString(e.m->Apuntes[10].FincaApunte).isEmpty());
}

TEST(ReglasLibro, UnaTransferenciaSeQuitaConSuOtraPiernaYUnaPiernaSolaSeQuitaSola)
{
    struct Caso {
        const char* nombre;
        QList<int> sentidos;   // 0 plain, 1 origin, 2 destination; rows 1..n
        float importeFila6;    // amount of row 6 when it is a leg
        int fila;              // row removed
        int quedan;
        QList<qint16> valores17;   // Valor17Apunte of the rows left, naming them
    };
    const QList<Caso> casos = {
        {"origen en 5", {0, 0, 0, 0, 1, 2, 0, 0, 0, 0}, 100, 5, 8, {101, 102, 103, 104, 107, 108, 109, 110}},
        {"destino en 6", {0, 0, 0, 0, 1, 2, 0, 0, 0, 0}, 100, 6, 8, {101, 102, 103, 104, 107, 108, 109, 110}},
        {"otro importe: origen solo", {0, 0, 0, 0, 1, 2, 0, 0, 0, 0}, 250, 5, 9,
         {101, 102, 103, 104, 106, 107, 108, 109, 110}},
        {"otro importe: destino solo", {0, 0, 0, 0, 1, 2, 0, 0, 0, 0}, 250, 6, 9,
         {101, 102, 103, 104, 105, 107, 108, 109, 110}},
        {"destino sin origen delante", {0, 0, 0, 0, 0, 2, 0, 0, 0, 0}, 100, 6, 9,
         {101, 102, 103, 104, 105, 107, 108, 109, 110}},
        {"origen seguido de otro origen", {0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 100, 5, 9,
         {101, 102, 103, 104, 106, 107, 108, 109, 110}},
        {"destino en la fila 1", {2, 0, 0}, 100, 1, 2, {102, 103}},
        {"origen en la última fila", {0, 0, 1}, 100, 3, 2, {101, 102}},
        {"fila fuera del libro", {0, 0, 0}, 100, 4, 3, {101, 102, 103}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntornoReglas e;
        QList<Apunte> filas;
        for (int k = 1; k <= c.sentidos.size(); ++k) {
            const int s = c.sentidos[k - 1];
            Apunte a = s ? Pierna(s, k == 6 ? c.importeFila6 : 100) : ApunteDistinto(k);
            a.Valor17Apunte = qint16(100 + k);
            filas << a;
        }
        e.Libro(filas);
        QuitaApunte(*e.m, c.fila);
        ASSERT_EQ(e.m->Apuntes.Num(), c.quedan);
        QList<qint16> valores;
        for (const Apunte& a : e.m->Apuntes)
            valores << a.Valor17Apunte;
        EXPECT_EQ(valores, c.valores17);
    }
}

TEST(ReglasLibro, QuitarBajaLosEnlacesDeLasFacturasYElLimiteDeLosAntiguos)
{
    EntornoReglas e;
    e.Libro(Distintos(6));
    e.m->UltimoApunteAntiguo = 3;
    e.m->FacturasCompra.Crece();
    FacturaCompra& compra = e.m->FacturasCompra[1];
    compra.NumLineasFacturaCompra = 2;
    compra.LineasFacturaCompra[1].ApunteLineaFacturaCompra = 5;
    compra.LineasFacturaCompra[2].ApunteLineaFacturaCompra = 1;
    e.m->FacturasVenta.Crece();
    FacturaVenta& venta = e.m->FacturasVenta[1];
    venta.NumLineasFacturaVenta = 1;
    venta.LineasFacturaVenta[1].ApunteLineaFacturaVenta = 2;

    const ApuntesQuitados r = QuitaApunte(*e.m, 2);
    EXPECT_TRUE(r.grabado);
    EXPECT_EQ(e.m->FacturasCompra[1].LineasFacturaCompra[1].ApunteLineaFacturaCompra, 4);
    EXPECT_EQ(e.m->FacturasCompra[1].LineasFacturaCompra[2].ApunteLineaFacturaCompra, 1);
    EXPECT_EQ(e.m->FacturasVenta[1].LineasFacturaVenta[1].ApunteLineaFacturaVenta, 0);
    EXPECT_EQ(e.m->UltimoApunteAntiguo, 2);

    // The four files hold the new state: another run of the program reads it.
    const auto otra = OtraEjecucion(*e.m);
    LeeFicheroApuntes(*otra);
    LeeFicheroFacturasCompra(*otra);
    LeeFicheroFacturasVenta(*otra);
    LeeFicheroGeneral(*otra);
    EXPECT_EQ(otra->Apuntes.Num(), 5);
    EXPECT_EQ(otra->Apuntes[2].Valor17Apunte, 103);
    ASSERT_EQ(otra->FacturasCompra.Num(), 1);
    EXPECT_EQ(otra->FacturasCompra[1].LineasFacturaCompra[1].ApunteLineaFacturaCompra, 4);
    ASSERT_EQ(otra->FacturasVenta.Num(), 1);
    EXPECT_EQ(otra->FacturasVenta[1].LineasFacturaVenta[1].ApunteLineaFacturaVenta, 0);
    EXPECT_EQ(otra->UltimoApunteAntiguo, 2);
}

TEST(ReglasLibro, SinEnlacesNiAntiguosAfectadosSoloSeGrabaElLibro)
{
    EntornoReglas e;
    e.Libro(Distintos(4));
    e.m->UltimoApunteAntiguo = 1;
    QuitaApunte(*e.m, 3);
    EXPECT_EQ(e.m->UltimoApunteAntiguo, 1);
    EXPECT_TRUE(QFileInfo::exists(e.Fichero(QStringLiteral("GI "))));
    EXPECT_FALSE(QFileInfo::exists(e.Fichero(QStringLiteral("Facturas compras "))));
    EXPECT_FALSE(QFileInfo::exists(e.Fichero(QStringLiteral("Facturas Ventas "))));
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(QStringLiteral("General .Ges"))));
}

TEST(ReglasLibro, ElLibroNoPasaDeLasFilasQueSuFicheroCuenta)
{
    EntornoReglas e;
    e.m->Apuntes.Redimensiona(Tabla<Apunte>::MaxFilas - 1);
    EXPECT_TRUE(CabenApuntes(*e.m, 1));
    // A transfer needs room for both legs before either is added.
    EXPECT_FALSE(CabenApuntes(*e.m, 2));
    EXPECT_TRUE(AñadeApunte(*e.m));
    EXPECT_FALSE(AñadeApunte(*e.m));
    EXPECT_EQ(e.m->Apuntes.Num(), Tabla<Apunte>::MaxFilas);
}

// The rows an entry editor holds at the end of the book for a new entry
// stay out of "GI " while it is open on them, and an entry added meanwhile
// goes in before them; a hold with no new-entry editor open keeps nothing
// out, so that no real entry is ever left out of the file.
TEST(ReglasLibro, LasFilasRetenidasQuedanAlFinalYFueraDelFichero)
{
    struct Caso {
        const char* nombre;
        qint16 nuevo, copiando;
        int retenidas;
        int escritas;   // rows of "GI ", of the four
    };
    const Caso casos[] = {
        {"sin editor", 0, 0, 0, 4},
        {"nuevo", -1, 0, 1, 3},
        {"copia", 0, -1, 1, 3},
        {"piernas de una transferencia", -1, 0, 2, 2},
        {"retención sin editor abierto", 0, 0, 1, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntornoReglas e;
        e.Libro(Distintos(c.escritas));
        const QByteArray esperado = e.BytesLibro();
        e.Libro(Distintos(4));
        auto editor = std::make_shared<int>(4);
        e.m->Apuntes.Sigue(editor);
        e.m->FilaApunte = 4;
        e.m->EdicionApunte.Nuevo = c.nuevo;
        e.m->EdicionApunte.Copiando = c.copiando;
        e.m->ApuntesPorAceptar = c.retenidas;
        EXPECT_EQ(HexDe(e.BytesLibro()), HexDe(esperado));

        const int fila = AñadeApunte(*e.m);
        ASSERT_EQ(e.m->Apuntes.Num(), 5);
        EXPECT_EQ(fila, c.escritas + 1);
        EXPECT_EQ(e.m->Apuntes[fila].FechaApunte, 0);
        // The rows held are still the last ones, as they were.
        const bool retenida = c.escritas < 4;
        EXPECT_EQ(*editor, retenida ? 5 : 4);
        EXPECT_EQ(e.m->FilaApunte, retenida ? 5 : 4);
        for (int k = c.escritas + 1; k <= 4; ++k)
            EXPECT_EQ(e.m->Apuntes[k + 1].FechaApunte, ApunteDistinto(k).FechaApunte) << k;
    }
}

TEST(ReglasLibro, ClasesDeApunteYOtraPierna)
{
    Apunte gasto;
    gasto.GastoApunte = -1;
    EXPECT_EQ(ClaseDe(gasto), ClaseApunte::Gasto);
    EXPECT_EQ(ClaseDe(Apunte{}), ClaseApunte::Ingreso);
    EXPECT_EQ(ClaseDe(Pierna(1)), ClaseApunte::Origen);
    EXPECT_EQ(ClaseDe(Pierna(2)), ClaseApunte::Destino);

    EntornoReglas e;
    e.Libro({Pierna(2), Pierna(1), Pierna(2)});
    EXPECT_EQ(OtraPierna(*e.m, 1), 0);   // nothing before row 1, never row 0
    EXPECT_EQ(OtraPierna(*e.m, 2), 3);
    EXPECT_EQ(OtraPierna(*e.m, 3), 2);
    // The legs are matched on the leg as it was before an edit.
    Apunte cambiado = e.m->Apuntes[3];
    cambiado.CuentaFinalApunte = QStringLiteral("Otra");
    EXPECT_EQ(OtraPierna(*e.m, 3, cambiado), 0);
}

TEST(ReglasLibro, ApuntesDeLasVentanasDeFacturas)
{
    struct Caso {
        int fila;
        qint16 entradaPorFacturas;
        qint16 facturaApunte;
        bool esperado;
    };
    const Caso casos[] = {
        {2, -1, 0, true}, {2, 0, -1, false}, {3, -1, 0, true},
        {4, -1, 0, false}, {4, 0, -1, true}, {4, -1, -1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila * 100 + c.entradaPorFacturas * 10 + c.facturaApunte);
        EntornoReglas e;
        e.Libro(QList<Apunte>(5));
        e.m->UltimoApunteAntiguo = 3;
        e.m->EntradaPorFacturas = c.entradaPorFacturas;
        e.m->Apuntes[c.fila].FacturaApunte = c.facturaApunte;
        EXPECT_EQ(ApunteDeFacturas(*e.m, c.fila), c.esperado);
    }
}

TEST(ReglasLibro, ImportesEnCentimosYUnImporteNoFinitoCuentaCero)
{
    // 59,97 + 12,59: the total the figures make, to the cent.
    EXPECT_EQ(TotalDeApunte(19.99f, 3, 21), 72.56f);

    Apunte a;
    a.PrecioApunte = 2;
    a.CantidadApunte = 5;
    a.IvaApunte = 10;
    EXPECT_EQ(ImporteConSigno(a), 1100);
    a.GastoApunte = -1;
    EXPECT_EQ(ImporteConSigno(a), -1100);
    a.PrecioApunte = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ImporteConSigno(a), 0);
    Apunte pierna = Pierna(1, std::numeric_limits<float>::infinity());
    EXPECT_EQ(ImporteConSigno(pierna), 0);
    pierna.ImporteTransferenciaApunte = 75;
    EXPECT_EQ(ImporteConSigno(pierna), -7500) << "the origin leg goes out";
    pierna.SentidoTransferenciaApunte = 2;
    pierna.GastoApunte = 0;
    EXPECT_EQ(ImporteConSigno(pierna), 7500);

    // An amount near the top of a Single is beyond any account: it counts 0.
    a.PrecioApunte = 3e38f;
    a.CantidadApunte = 1;
    a.IvaApunte = 0;
    EXPECT_EQ(ImporteConSigno(a), 0);
}

TEST(ReglasLibro, UnPagareAutomaticoVencidoDejaDeEstarPendiente)
{
    const double hoy = 46000;
    struct Caso {
        const char* nombre;
        double vencimiento;
        qint16 automatico;
        qint16 dias;
        qint16 pendiente;
    };
    const Caso casos[] = {
        {"vencido ayer", hoy - 1, -1, 30, 0},
        {"vence hoy", hoy, -1, 30, -1},
        {"sin marca automática", hoy - 1, 0, 30, -1},
        {"sin días", hoy - 1, -1, 0, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntornoReglas e;
        Apunte a;
        a.PendienteApunte = -1;
        a.VencimientoApunte = c.vencimiento;
        a.AutomaticoApunte = c.automatico;
        a.DiasApunte = c.dias;
        e.Libro({a});
        const quint64 antes = e.m->Apuntes.Cambios();
        VenceApuntesAutomaticos(*e.m, hoy);
        EXPECT_EQ(e.m->Apuntes[1].PendienteApunte, c.pendiente);
        EXPECT_EQ(e.m->Apuntes.Cambios() != antes, c.pendiente == 0);
    }
}

} // namespace prueba_reglas_libro_test
