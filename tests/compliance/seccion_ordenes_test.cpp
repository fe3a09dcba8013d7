// The orders list of the integrated-production hub: its columns, New and
// Copy through the order editor, Delete renumbering and writing the file.

#include "compliance/form_ges_orden.h"
#include "compliance/form_ges_pi.h"
#include "core/ficheros/ordenes.h"
#include "core/modelo.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace prueba_seccion_ordenes_test {

struct HubOrdenes : ConExplotacion {
    HubOrdenes() : ConExplotacion(QStringLiteral("Sur"), {QStringLiteral("2026")}, 1) {}
    ~HubOrdenes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete hub.data();
    }
    // Orders 1 … n: weather "Clima i", technician "Técnico i", products on
    // lines 1 and 5.
    void Ordenes(int n)
    {
        for (int i = 1; i <= n; ++i) {
            m->Ordenes.Crece();
            Orden& o = m->Ordenes.Ultima();
            o.ClimaOrden = QStringLiteral("Clima %1").arg(i);
            o.TecnicoOrden = QStringLiteral("Técnico %1").arg(i);
            o.Producto1Orden = QStringLiteral("Cobre");
            o.Cantidad1Orden = 2.5f;
            o.Producto5Orden = QStringLiteral("Quinto");
        }
        ASSERT_TRUE(GrabaFicheroOrdenes(*m));
    }
    void Abre()
    {
        hub = new FormGesPI(*m, nullptr);
        hub->Carga();
        hub->resize(1200, 700);
        hub->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(hub));
        QApplication::processEvents();
        Pulsa(*hub, "BotonOrden");
        EXPECT_EQ(m->Seccion, 30);
    }
    Rejilla* Grid() { return Hijo<Rejilla>(hub.data(), "GridOrden"); }
    QPointer<FormGesPI> hub;
};

TEST(SeccionOrdenes, ListaLasOrdenesSinLasLineasCincoYSeis)
{
    HubOrdenes h;
    h.Ordenes(2);
    h.Abre();
    EXPECT_EQ(Hijo<QLabel>(h.hub.data(), "Label1")->text(), QStringLiteral("ÓRDENES DE TRATAMIENTOS"));
    const QStringList cabecera = Fila(h.Grid(), 0);
    ASSERT_EQ(cabecera.size(), 45);
    EXPECT_EQ(cabecera[8], QStringLiteral("        Nombre producto 1"));
    EXPECT_EQ(cabecera[44], QStringLiteral(" Nº trampas 2"));
    const QStringList fila = Fila(h.Grid(), 2);
    EXPECT_EQ(fila[0], QStringLiteral("2"));
    EXPECT_EQ(fila[8], QStringLiteral("Cobre"));
    EXPECT_EQ(fila[9], TextoNumeroSistema(2.5));
    EXPECT_EQ(fila[32], QStringLiteral("Técnico 2"));
    EXPECT_EQ(fila[37], QStringLiteral("Clima 2"));
    EXPECT_FALSE(fila.contains(QStringLiteral("Quinto")));
    EXPECT_TRUE(Boton(h.hub.data(), "NewOrden")->isEnabled());
    EXPECT_FALSE(Boton(h.hub.data(), "EditaOrden")->isEnabled());
    PulsaFila(h.Grid(), 2);
    EXPECT_TRUE(Boton(h.hub.data(), "CopiarOrden")->isEnabled());
}

// New opens the editor on a new last row; what it accepts shows in the list.
TEST(SeccionOrdenes, NuevaYCopiaPorElEditor)
{
    HubOrdenes h;
    h.Ordenes(1);
    h.Abre();
    EnModal<FormGesOrden>([](FormGesOrden& w) {
        EXPECT_EQ(Hijo<QLabel>(w, "Label10")->text(), QStringLiteral("Nº2"));
        Escribe(Caja(w, "TextClima"), QStringLiteral("Lluvia"));
        GuionTest g;
        g.Espera(Dialogo::Tipo::Aviso, QStringLiteral("Es conveniente asignar un nombre de finca"));
        Pulsa(w, "AceptarOrden");
    });
    Pulsa(*h.hub, "NewOrden");
    QApplication::processEvents();
    ASSERT_EQ(h.m->Ordenes.Num(), 2);
    EXPECT_EQ(h.Grid()->Texto(2, 37), QStringLiteral("Lluvia"));

    PulsaFila(h.Grid(), 1);
    EnModal<FormGesOrden>([](FormGesOrden& w) { Pulsa(w, "Cancelar"); });
    Pulsa(*h.hub, "CopiarOrden");
    EXPECT_EQ(h.m->Ordenes.Num(), 2);
}

// Deleting order 2 of 3 renumbers order 3 and rewrites the file at once.
TEST(SeccionOrdenes, EliminarRenumeraYGraba)
{
    HubOrdenes h;
    h.Ordenes(3);
    h.Abre();
    PulsaFila(h.Grid(), 2);
    {
        GuionTest g;
        g.Espera(Dialogo::Tipo::Confirmacion,
                 QStringLiteral("Confirmar la eliminación de este apunte de orden de tratamiento  ¿Esta seguro?"));
        Pulsa(*h.hub, "EliminarOrden");
    }
    auto otra = OtraEjecucion(*h.m);
    LeeFicheroOrdenes(*otra);
    ASSERT_EQ(otra->Ordenes.Num(), 2);
    EXPECT_EQ(otra->Ordenes[2].ClimaOrden, QStringLiteral("Clima 3"));
    EXPECT_EQ(h.Grid()->Texto(2, 0), QStringLiteral("2"));
    EXPECT_EQ(h.Grid()->Texto(2, 37), QStringLiteral("Clima 3"));
    EXPECT_EQ(h.m->EdicionOrden.Seleccion, 0);
}

} // namespace prueba_seccion_ordenes_test
