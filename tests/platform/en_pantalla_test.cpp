#include "platform/en_pantalla.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace prueba_en_pantalla_test {

// A window larger than its screen, or placed past its edge, comes back onto
// the available area when it shows or grows: narrowed as far as its minimum
// allows, then moved.
TEST(EnPantalla, VentanaGrandeSeEstrechaYSeMueveDentro)
{
    MantieneVentanasEnPantalla();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog d;
    d.setMinimumSize(300, 200);
    d.resize(area.width() + 400, area.height() + 300);
    d.move(area.right() - 100, area.bottom() - 100);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::qWait(20);
    EXPECT_TRUE(area.contains(d.frameGeometry())) << d.frameGeometry().x() << "," << d.frameGeometry().width();

    // Grown later past the screen, and its minimum past it too: as narrow
    // as it may be, from the screen's left edge.
    d.setMinimumWidth(area.width() + 50);
    QTest::qWait(20);
    EXPECT_EQ(d.frameGeometry().left(), area.left());
    EXPECT_EQ(d.width(), area.width() + 50);
}

} // namespace prueba_en_pantalla_test
