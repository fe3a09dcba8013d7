#include "ventanas/fecha_campo.h"

#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace prueba_fecha_campo_test {

// The month view floats under its box and goes at a click elsewhere in the
// window; a day clicked fills the box and closes it too.
TEST(FechaCampo, UnClicFueraCierraElMesYUnDiaLoRellena)
{
    QDialog ventana;
    FechaCampo fecha(&ventana, "TextFecha");
    auto* capa = new QVBoxLayout(&ventana);
    capa->addWidget(fecha.Caja());
    capa->addWidget(fecha.Boton());
    capa->addStretch();
    ventana.resize(400, 400);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    auto* mes = Hijo<QCalendarWidget>(ventana, "calendario");

    Pulsa(fecha.Boton());
    ASSERT_TRUE(mes->isVisible());
    EXPECT_GT(mes->y(), fecha.Caja()->y()) << "under its box";
    QTest::mouseClick(&ventana, Qt::LeftButton, {}, QPoint(ventana.width() - 5, ventana.height() - 5));
    EXPECT_FALSE(mes->isVisible());

    Pulsa(fecha.Boton());
    PulsaFecha(ventana, QDate(2026, 3, 5));
    EXPECT_FALSE(mes->isVisible());
    EXPECT_EQ(fecha.Caja()->text(), QStringLiteral("05/03/2026"));
}

} // namespace prueba_fecha_campo_test
