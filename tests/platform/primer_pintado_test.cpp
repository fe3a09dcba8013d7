// The first paint: what the start leaves for after it runs once, right
// after the window has been painted, or late when no paint comes; the
// measuring switch.

#include "platform/primer_pintado.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace prueba_primer_pintado_test {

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

// Runs the event loop until `hecho`, at most 10 s: a loop that never ends
// would hang the suite.
void EsperaA(const bool& hecho)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho && reloj.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

} // namespace

TEST(PrimerPintado, LaAccionCorreUnaVezTrasElPrimerPintado)
{
    VentanaContada ventana;
    ventana.resize(200, 100);
    int llamadas = 0, pintadosAlCorrer = -1;
    bool hecho = false;
    TrasPrimerPintado(ventana, [&] {
        ++llamadas;
        pintadosAlCorrer = ventana.pintados;
        hecho = true;
    });
    ventana.show();
    EsperaA(hecho);
    EXPECT_EQ(pintadosAlCorrer, 1);
    // Later paints do not run it again.
    ventana.repaint();
    ventana.update();
    QApplication::processEvents();
    EXPECT_EQ(llamadas, 1);
}

TEST(PrimerPintado, SinPintadoCorreAlCaboDeLaEspera)
{
    VentanaContada ventana;   // never shown, so never painted
    bool hecho = false;
    QElapsedTimer reloj;
    reloj.start();
    TrasPrimerPintado(ventana, [&] { hecho = true; }, 100);
    EsperaA(hecho);
    EXPECT_TRUE(hecho);
    EXPECT_GE(reloj.elapsed(), 100);
    EXPECT_EQ(ventana.pintados, 0);
}

TEST(PrimerPintado, ElBucleTerminaTrasElPrimerPintado)
{
    VentanaContada ventana;
    ventana.resize(200, 100);
    bool caducado = false;
    // The time limit ends with the test: a quit left to come would reach a
    // later test, where every event loop would then end at once.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&] {
        caducado = true;
        QCoreApplication::quit();
    });
    limite.start(10000);
    SaleTrasPrimerPintado(ventana);
    ventana.show();
    QApplication::exec();
    // Ending the loop closed the window, the last one shown, and that queued
    // one more quit: delivered in a later test, it would end every event
    // loop that test or any after it runs (a dialog's, a progress wait's) at
    // once. This binary goes on, so it is dropped.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    EXPECT_FALSE(caducado);
    EXPECT_EQ(ventana.pintados, 1);
}

TEST(PrimerPintado, SoloConElInterruptor)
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

} // namespace prueba_primer_pintado_test
