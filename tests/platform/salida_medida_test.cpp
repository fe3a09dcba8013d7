// The measuring switch: the event loop ends once the window has painted,
// and only with the switch.

#include "platform/salida_medida.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace prueba_salida_medida_test {

namespace {

class VentanaContada : public QWidget {
public:
    int pintados = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++pintados;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

} // namespace

TEST(SalidaMedida, ElBucleTerminaTrasElPrimerPintado)
{
    VentanaContada ventana;
    ventana.resize(200, 100);
    bool caducado = false;
    // A loop that never ends would hang the suite: a late timer ends it too.
    QTimer::singleShot(10000, qApp, [&] {
        caducado = true;
        QCoreApplication::quit();
    });
    SaleTrasPrimerPintado(ventana);
    ventana.show();
    QApplication::exec();
    EXPECT_FALSE(caducado);
    EXPECT_EQ(ventana.pintados, 1);
}

TEST(SalidaMedida, SoloConElInterruptor)
{
    const struct {
        std::vector<const char*> args;
        bool pide;
    } casos[] = {
        {{"labrantis"}, false},
        {{"labrantis", "--salir-tras-pintar"}, true},
        {{"labrantis", "-platform", "offscreen", "--salir-tras-pintar"}, true},
        {{"labrantis", "--salir"}, false},
    };
    for (const auto& c : casos) {
        std::vector<char*> argv;
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(PideSalirTrasPintar(int(argv.size()), argv.data()), c.pide) << c.args.back();
    }
}

} // namespace prueba_salida_medida_test
