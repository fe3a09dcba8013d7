// A label made a link by the kit: its colours as the pointer comes and goes,
// and a click that follows it and goes no further.

#include "ventanas/enlace.h"

#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

namespace prueba_enlace_test {

namespace {

const QColor kColorPrueba(255, 0, 0);
const QColor kResaltadoPrueba(0, 0, 255);

// A window that counts the clicks that reach it.
class VentanaPrueba : public QDialog {
public:
    int pulsaciones = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        ++pulsaciones;
        QDialog::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        ++pulsaciones;
        QDialog::mouseReleaseEvent(e);
    }
};

struct DosEnlaces {
    VentanaPrueba ventana;
    int seguidosA = 0;
    int seguidosB = 0;
    QLabel* a = Enlace(&ventana, "LabelA", QStringLiteral("<b>Ir a la página</b>"), kColorPrueba, kResaltadoPrueba,
                       [this] { ++seguidosA; });
    QLabel* b = Enlace(&ventana, "LabelB", QStringLiteral("Escribir al fabricante"), kColorPrueba, kResaltadoPrueba,
                       [this] { ++seguidosB; });

    DosEnlaces()
    {
        auto* capa = new QVBoxLayout(&ventana);
        capa->addWidget(a);
        capa->addWidget(b);
        ventana.show();
    }
};

} // namespace

TEST(Enlace, EtiquetaConNombreTextoTalCualYMano)
{
    DosEnlaces d;
    EXPECT_EQ(d.a->objectName(), QStringLiteral("LabelA"));
    EXPECT_EQ(d.a->textFormat(), Qt::PlainText);
    EXPECT_EQ(d.a->text(), QStringLiteral("<b>Ir a la página</b>"));
    EXPECT_EQ(d.a->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(d.a->textInteractionFlags(), Qt::NoTextInteraction);
}

// One link lit at a time; leaving it, or moving over the window, puts its
// colour back.
TEST(Enlace, SeIluminaBajoElPunteroYSeApagaAlSalir)
{
    DosEnlaces d;
    EXPECT_EQ(ColorDe(d.a), kColorPrueba);
    EXPECT_EQ(ColorDe(d.b), kColorPrueba);
    Entra(d.a);
    EXPECT_EQ(ColorDe(d.a), kResaltadoPrueba);
    EXPECT_EQ(ColorDe(d.b), kColorPrueba);
    // A leave that went unreported: entering the other link still leaves
    // only that one lit.
    Entra(d.b);
    EXPECT_EQ(ColorDe(d.a), kColorPrueba);
    EXPECT_EQ(ColorDe(d.b), kResaltadoPrueba);
    Sale(d.b);
    EXPECT_EQ(ColorDe(d.b), kColorPrueba);
    Entra(d.a);
    ApagaEnlaces(&d.ventana);
    EXPECT_EQ(ColorDe(d.a), kColorPrueba);
}

// A left click follows the link it was on, once, and the window under it
// sees no click; another button follows nothing.
TEST(Enlace, ElClicIzquierdoLoSigueYNoLlegaALaVentana)
{
    DosEnlaces d;
    QTest::mouseClick(d.a, Qt::LeftButton);
    EXPECT_EQ(d.seguidosA, 1);
    EXPECT_EQ(d.seguidosB, 0);
    EXPECT_EQ(d.ventana.pulsaciones, 0);
    QTest::mouseClick(d.b, Qt::RightButton);
    EXPECT_EQ(d.seguidosB, 0);
    EXPECT_EQ(d.ventana.pulsaciones, 0);
    QTest::mouseClick(&d.ventana, Qt::LeftButton);
    EXPECT_EQ(d.ventana.pulsaciones, 2);
}

} // namespace prueba_enlace_test
