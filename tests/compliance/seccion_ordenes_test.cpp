// The orders list of the integrated-production hub: its columns, New and
// Copy through the order editor, Delete renumbering and writing the file.

#include "compliance/form_ges_orden.h"
#include "compliance/form_ges_pi.h"
#include "condicionalidad_prueba.h"
#include "core/ficheros/ordenes.h"
#include "core/modelo.h"
#include "platform/rejilla.h"
#include "reports/form_rich.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/ventana_texto.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace prueba_seccion_ordenes_test {

struct HubOrdenes : ConExplotacion {
    HubOrdenes() : ConExplotacion(QStringLiteral("Sur"), {QStringLiteral("2026")}, 1) {}
    ~HubOrdenes() { CierraHub(hub); }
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
        AbreHubCumplimiento(*m, hub);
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
    PulsaConfirmando(*h.hub, "EliminarOrden",
                     QStringLiteral("Confirmar la eliminación de este apunte de orden de tratamiento  ¿Esta seguro?"));
    auto otra = OtraEjecucion(*h.m);
    LeeFicheroOrdenes(*otra);
    ASSERT_EQ(otra->Ordenes.Num(), 2);
    EXPECT_EQ(otra->Ordenes[2].ClimaOrden, QStringLiteral("Clima 3"));
    EXPECT_EQ(h.Grid()->Texto(2, 0), QStringLiteral("2"));
    EXPECT_EQ(h.Grid()->Texto(2, 37), QStringLiteral("Clima 3"));
    EXPECT_EQ(h.m->EdicionOrden.Seleccion, 0);
}

// The order's print button prints the selected order as its form, only
// with a selection, and keeps it; the list's print button prints the list
// of the selected order and lets go of the selection.
TEST(SeccionOrdenes, ImprimirLaOrdenYLaFicha)
{
    UnaImpresora impresora;
    CapturaImpresion captura;
    HubOrdenes h;
    h.Ordenes(3);
    h.Abre();
    QPushButton* orden = Boton(h.hub.data(), "ImprimirOrden");
    QPushButton* ficha = Boton(h.hub.data(), "ImprimirFicha");
    EXPECT_FALSE(orden->isEnabled()) << "no order selected";
    EXPECT_TRUE(ficha->isEnabled());
    EXPECT_TRUE(Boton(h.hub.data(), "TextoOrden")->isEnabled());
    EXPECT_EQ(orden->toolTip(), QStringLiteral("Imprimir la orden de tratamiento"));
    EXPECT_EQ(ficha->toolTip(), QStringLiteral("Imprimir ficha"));

    PulsaFila(h.Grid(), 2);
    ASSERT_TRUE(orden->isEnabled());
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(orden); }));
    EXPECT_TRUE(captura.Textos().contains(QStringLiteral("ORDEN DE TRATAMIENTO FITOSANITARIO  Campaña: 2026")));
    EXPECT_TRUE(captura.Textos().contains(QStringLiteral("Nº de orden: ")));
    EXPECT_TRUE(captura.Textos().contains(QStringLiteral("2")));
    EXPECT_EQ(h.m->EdicionOrden.Seleccion, 2);

    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(ficha); }));
    const QStringList lista = captura.Textos();
    EXPECT_TRUE(lista.contains(QStringLiteral("ÓRDENES DE TRATAMIENTOS")));
    EXPECT_EQ(lista.filter(QStringLiteral("Persona que asesora")).size(), 1) << T(lista);
    EXPECT_TRUE(lista.contains(QStringLiteral("Técnico 2")));
    EXPECT_EQ(h.m->EdicionOrden.Seleccion, 0);
    EXPECT_FALSE(orden->isEnabled()) << "the list shows the selection let go";
}

// The text button opens the orders' report, whatever another window left
// in Seccion.
TEST(SeccionOrdenes, TextoDeLasOrdenes)
{
    HubOrdenes h;
    h.Ordenes(2);
    h.Abre();
    h.m->Seccion = 12;
    const QString texto = TextoDelInforme(*h.hub, "TextoOrden");
    EXPECT_TRUE(texto.contains(QStringLiteral("ORDEN DE TRATAMIENTO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Producto 5: "))) << texto.toStdString();
    EXPECT_EQ(h.m->Seccion, 30);
}

// The editor's print button prints the order being edited as it stands in
// memory, also a new one, which is the last row.
TEST(SeccionOrdenes, ElEditorImprimeSuOrden)
{
    UnaImpresora impresora;
    CapturaImpresion captura;
    HubOrdenes h;
    h.Ordenes(1);
    h.Abre();
    EnModal<FormGesOrden>([&](FormGesOrden& w) {
        Escribe(Caja(w, "TextClima"), QStringLiteral("Niebla"));
        RespondeImpresion("CmdOk");
        Pulsa(w, "ImprimirOrden");
        Pulsa(w, "Cancelar");
    });
    Pulsa(*h.hub, "NewOrden");
    ASSERT_EQ(captura.documentos.size(), 1u);
    EXPECT_TRUE(captura.Textos().contains(QStringLiteral("Niebla"))) << T(captura.Textos());
    EXPECT_EQ(h.m->Ordenes.Num(), 1) << "the cancelled order is gone";
}

// Opened from the menu entry on the orders, their button takes the focus
// first.
TEST(SeccionOrdenes, AbiertoEnLasOrdenesSuBotonEsElPrimero)
{
    HubOrdenes h;
    h.m->AbrirOrdenes = -1;
    h.hub = new FormGesPI(*h.m, nullptr);
    h.hub->Carga();
    EXPECT_EQ(h.m->AbrirOrdenes, 0);
    EXPECT_EQ(h.hub->focusWidget(), Boton(h.hub.data(), "BotonOrden"));
    EXPECT_EQ(Boton(h.hub.data(), "BotonOrden")->nextInFocusChain(), Boton(h.hub.data(), "BotonFenologia"));
}

} // namespace prueba_seccion_ordenes_test
