#include "platform/en_pantalla.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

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

QWidget* Ventana(QWidget* padre, QRect sitio)
{
    auto* w = new QWidget(padre, Qt::Window);
    w->setGeometry(sitio);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
}

// A dialog of `tamaño` that nothing placed, shown.
std::unique_ptr<QDialog> Dialogo(QWidget* padre, QSize tamaño)
{
    auto d = std::make_unique<QDialog>(padre);
    d->setFixedSize(tamaño);
    d->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    return d;
}

// Where a frame stands against another: the difference of their centres.
QPoint Desvio(const QRect& marco, const QRect& sobre)
{
    return marco.center() - sobre.center();
}

// A dialog the program does not place opens centred over the window it
// opens from, and moves no further from there than it takes to lie on the
// screen (the tests' screen is 1440×900).
TEST(EnPantalla, DialogoSeAbreCentradoSobreSuVentana)
{
    MantieneVentanasEnPantalla();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area, QRect(0, 0, 1440, 900));
    enum class Donde { Centrado, EnLaEsquinaDeAbajo, EnLaEsquinaDeArriba };
    struct Caso {
        const char* que;
        QRect padre;
        QSize dialogo;
        Donde donde;
    };
    const Caso casos[] = {
        {"sobre su ventana, lejos del centro de la pantalla", {100, 80, 400, 300}, {200, 100}, Donde::Centrado},
        {"más grande que su ventana", {300, 250, 200, 100}, {600, 400}, Donde::Centrado},
        {"su ventana en la esquina de abajo a la derecha", {1200, 700, 240, 200}, {400, 300},
         Donde::EnLaEsquinaDeAbajo},
        {"su ventana en la esquina de arriba a la izquierda", {0, 0, 100, 80}, {500, 300},
         Donde::EnLaEsquinaDeArriba},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::unique_ptr<QWidget> padre(Ventana(nullptr, c.padre));
        std::unique_ptr<QDialog> d = Dialogo(padre.get(), c.dialogo);
        const QRect marco = d->frameGeometry();
        switch (c.donde) {
        case Donde::Centrado:
            EXPECT_EQ(Desvio(marco, padre->frameGeometry()), QPoint(0, 0));
            break;
        case Donde::EnLaEsquinaDeAbajo:
            EXPECT_EQ(marco.bottomRight(), area.bottomRight());
            break;
        case Donde::EnLaEsquinaDeArriba:
            EXPECT_EQ(marco.topLeft(), area.topLeft());
            break;
        }
    }
}

// A dialog made without a parent opens over the active window; with none,
// centred on the screen.
TEST(EnPantalla, DialogoSinPadreSeAbreSobreLaVentanaActiva)
{
    MantieneVentanasEnPantalla();
    std::unique_ptr<QWidget> activa(Ventana(nullptr, {800, 500, 400, 300}));
    QApplication::setActiveWindow(activa.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(activa.get()));
    std::unique_ptr<QDialog> d = Dialogo(nullptr, {200, 100});
    EXPECT_EQ(Desvio(d->frameGeometry(), activa->frameGeometry()), QPoint(0, 0));
    d.reset();

    activa.reset();
    QApplication::setActiveWindow(nullptr);
    d = Dialogo(nullptr, {200, 100});
    EXPECT_EQ(Desvio(d->frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry()), QPoint(0, 0));
}

// A dialog whose window is made before its contents opens centred by the
// size it shows at, not the size it was made with.
TEST(EnPantalla, DialogoSeCentraConSuTamañoAlMostrarse)
{
    MantieneVentanasEnPantalla();
    std::unique_ptr<QWidget> padre(Ventana(nullptr, {100, 100, 800, 600}));
    QDialog d(padre.get());
    d.winId();
    auto* capa = new QVBoxLayout(&d);
    auto* texto = new QLabel(QStringLiteral("Un texto que da al diálogo su tamaño"), &d);
    texto->setFixedSize(400, 200);
    capa->addWidget(texto);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(Desvio(d.frameGeometry(), padre->frameGeometry()), QPoint(0, 0)) << d.width() << "×" << d.height();
}

// A window the program placed itself stays there; a dialog moved and shown
// again stays where it was moved.
TEST(EnPantalla, VentanaColocadaSeQuedaDondeSePuso)
{
    MantieneVentanasEnPantalla();
    std::unique_ptr<QWidget> padre(Ventana(nullptr, {100, 100, 800, 600}));
    QDialog colocada(padre.get());
    colocada.setFixedSize(200, 100);
    colocada.move(1100, 20);
    colocada.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&colocada));
    EXPECT_EQ(colocada.frameGeometry().topLeft(), QPoint(1100, 20));

    std::unique_ptr<QDialog> d = Dialogo(padre.get(), {200, 100});
    ASSERT_EQ(Desvio(d->frameGeometry(), padre->frameGeometry()), QPoint(0, 0));
    d->move(30, 40);
    d->hide();
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    EXPECT_EQ(d->frameGeometry().topLeft(), QPoint(30, 40));
}

} // namespace prueba_en_pantalla_test
