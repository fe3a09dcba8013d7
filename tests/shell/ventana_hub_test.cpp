// Every hub, opened by the main window's commands, lies over the main window
// below its band of large buttons and stays above it while the user works in
// the main window's menus.

#include "core/arranque.h"
#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/ventanas.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventana_hub.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>

namespace ventana_hub_test {

namespace {

// A started program whose folder holds one holding with one campaign.
struct Programa {
    Entorno e;
    std::unique_ptr<Modelo> m;
    std::unique_ptr<FormGesGeneral> w;

    Programa()
    {
        PreparaExplotacion(*e.m, QStringLiteral("Olivar"), {QStringLiteral("2025")}, 1);
        EXPECT_TRUE(GrabaFicheroExplotaciones(*e.m));
        EXPECT_TRUE(GrabaFicheroCampañas(*e.m));
        EXPECT_TRUE(GrabaFicheroGeneral(*e.m));
        m = std::make_unique<Modelo>();
        Main(*m, e.carpeta.path());
        w = std::make_unique<FormGesGeneral>(*m);
        EXPECT_TRUE(w->Carga());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    ~Programa()
    {
        for (const char* hub : {"FormGesExplotacion", "FormGesDestinatarios", "FormGesCampo", "FormGesCondicionalidad",
                                "FormGesPI"})
            delete Ventanas::Busca(QString::fromUtf8(hub));
    }
    void Menu(const char* nombre)
    {
        auto* a = w->findChild<QAction*>(QString::fromUtf8(nombre));
        ASSERT_TRUE(a && a->isEnabled()) << nombre;
        a->trigger();
    }
    QRect Global(const QWidget* control) const { return QRect(control->mapToGlobal(QPoint(0, 0)), control->size()); }
};

// The hubs and the menu entries that open them.
struct HubDelMenu {
    const char* menu;
    const char* hub;
    int seccion;   // the list its first section button shows
};
const HubDelMenu kHubs[] = {
    {"MenuIrExplotaciones", "FormGesExplotacion", 1},
    {"MenuIrMaestros", "FormGesDestinatarios", 7},
    {"MenuIrCuadernos", "FormGesCampo", 12},
    {"MenuIrCondicionalidad", "FormGesCondicionalidad", 19},
    {"MenuIrProduccionIntegrada", "FormGesPI", 26},
    {"MenuOpcionesOrdenTratamiento", "FormGesPI", 30},
};

} // namespace

TEST(VentanaHub, CadaHubSeAbreBajoLaBandaYQuedaEncimaDeLaPrincipal)
{
    for (const QSize pantalla : {QSize(1440, 900), QSize(1024, 768)}) {
        for (const HubDelMenu& c : kHubs) {
            SCOPED_TRACE(std::to_string(pantalla.width()) + " " + c.hub);
            Programa p;
            const QSize marco = p.w->frameGeometry().size();
            p.w->move(qMax(0, (pantalla.width() - marco.width()) / 2), qMax(0, (pantalla.height() - marco.height()) / 2));
            QApplication::processEvents();
            p.Menu(c.menu);
            auto* hub = Ventanas::Busca<VentanaHub>(QString::fromUtf8(c.hub));
            ASSERT_NE(hub, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(hub));
            EXPECT_EQ(p.m->Seccion, c.seccion);
            ASSERT_NE(hub->Seccion(hub->SeccionMostrada()), nullptr);
            EXPECT_EQ(hub->Seccion(hub->SeccionMostrada())->Datos().seccion, c.seccion);

            // The menus, the toolbar, the band and the campaign list stay in
            // reach; the hub is the main window's width and ends with it.
            const QRect h = hub->frameGeometry();
            const QWidget* banda = p.w->findChild<QWidget*>(QStringLiteral("boton"));
            for (const QWidget* control :
                 {static_cast<const QWidget*>(p.w->menuBar()),
                  static_cast<const QWidget*>(p.w->findChild<QToolBar*>(QStringLiteral("BarraBotones"))), banda,
                  static_cast<const QWidget*>(p.w->ComboCampaña())}) {
                ASSERT_NE(control, nullptr);
                EXPECT_LE(p.Global(control).bottom(), h.top()) << control->objectName().toStdString();
            }
            EXPECT_LE(h.top(), p.Global(banda).bottom() + 40) << "close under the band";
            EXPECT_EQ(h.left(), p.w->frameGeometry().left());
            EXPECT_EQ(hub->width(), p.w->width());
            EXPECT_LE(h.bottom(), p.w->frameGeometry().bottom());
            EXPECT_LE(h.bottom(), pantalla.height()) << "it stays on the screen";

            // A menu entry of the main window leaves the hub where it is,
            // above the main window: a window of the main window's, of a kind
            // the window manager never puts behind it.
            p.Menu("MenuBotonesMaestrosInvisible");
            QApplication::processEvents();
            ASSERT_EQ(Ventanas::Busca<VentanaHub>(QString::fromUtf8(c.hub)), hub);
            EXPECT_TRUE(hub->isVisible());
            EXPECT_FALSE(hub->isMinimized());
            EXPECT_EQ(hub->frameGeometry(), h);
            EXPECT_EQ(hub->windowType(), Qt::Dialog);
            EXPECT_TRUE(hub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            EXPECT_TRUE(hub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            ASSERT_NE(hub->windowHandle(), nullptr);
            EXPECT_EQ(hub->windowHandle()->transientParent(), p.w->windowHandle());
        }
    }
}

// "Ordenes de tratamiento" opens a closed hub on the orders and clears the
// request; an open hub showing another list only comes forward.
TEST(VentanaHub, OrdenesDeTratamientoAbreLaListaDeOrdenes)
{
    Programa p;
    p.Menu("MenuOpcionesOrdenTratamiento");
    auto* hub = Ventanas::Busca<VentanaHub>(QStringLiteral("FormGesPI"));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->Seccion(hub->SeccionMostrada())->Datos().seccion, 30);
    EXPECT_EQ(p.m->AbrirOrdenes, 0);
    Pulsa(*hub, "BotonFenologia");
    p.Menu("MenuOpcionesOrdenTratamiento");
    EXPECT_EQ(Ventanas::Busca<VentanaHub>(QStringLiteral("FormGesPI")), hub);
    EXPECT_EQ(hub->Seccion(hub->SeccionMostrada())->Datos().seccion, 26);
    EXPECT_EQ(p.m->AbrirOrdenes, -1) << "read when the hub next loads";
}

} // namespace ventana_hub_test
