// The hubs left open in the background as a user leaves them: "Maestros" on
// its recipients behind the field notebook, where a harvest's buyer is added
// with its "+". The recipients' list shows the new buyer as soon as it is
// stored, while the harvest is still being entered, without "Maestros" being
// brought forward.

#include "masters/form_ges_destinatarios1.h"
#include "notebook/form_ges_cosecha.h"
#include "platform/rejilla.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"
#include "support/datos_generados.h"
#include "support/ventanas.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventana_hub.h"
#include "ventanas/ventanas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace prueba_hubs_al_dia_test {

namespace {

// The texts of every cell of the list a hub shows.
QStringList TextosLista(const VentanaHub& hub)
{
    const Rejilla* grid = hub.Seccion(hub.SeccionMostrada())->Grid();
    QStringList textos;
    for (int fila = 1; fila < grid->Filas(); ++fila)
        textos << Fila(grid, fila);
    return textos;
}

} // namespace

TEST(HubsAlDia, MaestrosDeFondoMuestraElDestinatarioQueAñadeElMasDeOtroEditor)
{
    Entorno e;
    ASSERT_NO_FATAL_FAILURE(GeneraYCargaComoAlEmpezar(e));
    FormGesGeneral principal(*e.m);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    principal.GrupoVisible(FormGesGeneral::GrupoLateral::Maestros, true);
    principal.GrupoVisible(FormGesGeneral::GrupoLateral::Campo, true);

    Pulsa(principal, "BotonDestinatarios");
    auto* maestros = Ventanas::Busca<VentanaHub>(QStringLiteral("FormGesDestinatarios"));
    ASSERT_TRUE(maestros);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(maestros));
    ASSERT_EQ(maestros->Seccion(maestros->SeccionMostrada())->Datos().boton, QByteArray("BotonDestinatarios"));
    const QString nuevo = QStringLiteral("Cooperativa Nueva del Valle");
    ASSERT_FALSE(TextosLista(*maestros).contains(nuevo));

    Pulsa(principal, "BotonCosecha");
    auto* cuaderno = Ventanas::Busca<VentanaHub>(QStringLiteral("FormGesCampo"));
    ASSERT_TRUE(cuaderno);
    Activa(*cuaderno);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == cuaderno; }));

    bool visto = false;
    EnModal<QDialog>([&](QDialog& cosecha) {
        ASSERT_TRUE(qobject_cast<FormGesCosecha*>(&cosecha));
        EnModal<FormGesDestinatarios1>([&](FormGesDestinatarios1& ficha) {
            Teclea(ficha, "TextNombreDestinatario", nuevo);
            Elige(ficha, "ComboGrupos", 1);
            Pulsa(ficha, "AceptarDestinatario");
        });
        Pulsa(cosecha, "BotonDestinatario");
        // Stored: the list behind shows it once the event loop runs, with
        // the harvest still open over the notebook.
        QApplication::processEvents();
        visto = TextosLista(*maestros).contains(nuevo);
        Pulsa(cosecha, "Cancelar");
    });
    Pulsa(*cuaderno, "NewCosecha");
    EXPECT_TRUE(visto) << TextosLista(*maestros).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(TextosLista(*maestros).contains(nuevo));
    Pulsa(*maestros, "Salir");
    Pulsa(*cuaderno, "Salir");
}

} // namespace prueba_hubs_al_dia_test
