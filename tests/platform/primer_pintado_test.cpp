// The first paint: what the start leaves for after it runs once, right
// after the window has been painted, or late when no paint comes; the
// measuring switch.

#include "platform/primer_pintado.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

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

// The wait for the user's first input runs its action once, before that
// input reaches the control it is for; a program's own event, a mouse move
// or a wait deleted first do not run it.
TEST(PrimerPintado, LaPrimeraEntradaCorreLaAccionAntesDeLlegar)
{
    QWidget ventana;
    auto* boton = new QPushButton(QStringLiteral("Abrir"), &ventana);
    auto* texto = new QLineEdit(&ventana);
    auto* capa = new QVBoxLayout(&ventana);
    capa->addWidget(boton);
    capa->addWidget(texto);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    using Paso = std::function<void()>;
    const struct {
        const char* caso;
        Paso entrada;
    } casos[] = {
        {"clic", [&] { QTest::mouseClick(boton, Qt::LeftButton); }},
        {"tecla", [&] { QTest::keyClick(texto, Qt::Key_A); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        int llamadas = 0, clicsAlCorrer = -1, clics = 0;
        QString textoAlCorrer = QStringLiteral("-");
        texto->clear();
        const auto conexion = QObject::connect(boton, &QPushButton::clicked, [&] { ++clics; });
        AntesDeLaPrimeraEntrada(ventana, [&] {
            ++llamadas;
            clicsAlCorrer = clics;
            textoAlCorrer = texto->text();
        });
        // Not input: a move, and the program's own click.
        QTest::mouseMove(boton);
        boton->click();
        EXPECT_EQ(llamadas, 0);
        c.entrada();
        EXPECT_EQ(llamadas, 1);
        EXPECT_EQ(clicsAlCorrer, 1) << "only the program's own click before it";
        EXPECT_TRUE(textoAlCorrer.isEmpty());
        c.entrada();
        QApplication::processEvents();
        EXPECT_EQ(llamadas, 1);
        QObject::disconnect(conexion);
    }
    EXPECT_EQ(texto->text(), QStringLiteral("aa")) << "the keys reached the box";

    int llamadas = 0;
    delete AntesDeLaPrimeraEntrada(ventana, [&] { ++llamadas; });
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(llamadas, 0);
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
