// The full disk of the tests, in a test run that has already drawn large
// pictures on Qt's threads, as every test that opens a window has when all
// the tests run in one process, and whose other threads hold locks.

#include "support/disco_lleno.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace prueba_disco_lleno_test {

namespace {

// A picture large enough for Qt to convert it on the threads of its global
// pool; whether it came out whole.
QString ConvierteImagenGrande()
{
    QImage imagen(3000, 2000, QImage::Format_ARGB32);
    imagen.fill(QColor(10, 200, 30));
    const QImage convertida = imagen.convertToFormat(QImage::Format_RGB888);
    return convertida.pixelColor(2999, 1999) == QColor(10, 200, 30) ? QStringLiteral("entera") : QStringLiteral("mal");
}

} // namespace

// The pool's threads, idle after a large drawing, draw again on the full
// disk, and the body writes up to the limit.
TEST(DiscoLleno, DibujaTrasUnDibujoEnVariosHilos)
{
    ASSERT_EQ(ConvierteImagenGrande(), QStringLiteral("entera"));
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString resultado = EnDiscoLleno(100, [&] {
        QFile f(carpeta.filePath(QStringLiteral("grande")));
        const bool abierto = f.open(QIODevice::WriteOnly);
        const bool escrito = f.write(QByteArray(1000, 'x')) == 1000 && f.flush();
        return ConvierteImagenGrande() + QLatin1Char(' ') + QString::number(abierto) + QString::number(escrito);
    });
    EXPECT_EQ(resultado.toStdString(), "entera 10");
}

// A lock that another thread holds when the disk fills, as Qt's threads and
// the system library's hold theirs for a moment now and then, is taken by
// the body once that thread lets it go: the body does not wait for ever
// on a lock whose holder it does not have (a forked child would).
TEST(DiscoLleno, UnCerrojoDeOtroHiloSeLibera)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    std::mutex cerrojo;
    std::promise<void> tomado;
    std::promise<void> suelta;
    bool soltado = false;
    std::thread otro([&] {
        const std::lock_guard<std::mutex> tenido(cerrojo);
        tomado.set_value();
        suelta.get_future().wait();
    });
    tomado.get_future().wait();
    const QString resultado = EnDiscoLleno(100, [&] {
        suelta.set_value();
        soltado = true;
        const std::lock_guard<std::mutex> tenido(cerrojo);
        QFile f(carpeta.filePath(QStringLiteral("grande")));
        const bool abierto = f.open(QIODevice::WriteOnly);
        const bool escrito = f.write(QByteArray(1000, 'x')) == 1000 && f.flush();
        return QStringLiteral("tomado %1%2").arg(int(abierto)).arg(int(escrito));
    });
    if (!soltado)
        suelta.set_value();
    otro.join();
    EXPECT_EQ(resultado.toStdString(), "tomado 10");
    // The disk has room again.
    QFile f(carpeta.filePath(QStringLiteral("grande")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.write(QByteArray(1000, 'x')) == 1000 && f.flush());
}

// A body that ends by an exception leaves the disk with room as well: a
// limit left behind would fail every write of the tests after it.
TEST(DiscoLleno, UnaExcepcionDevuelveElSitio)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    EXPECT_THROW(EnDiscoLleno(100, []() -> QString { throw std::runtime_error("cuerpo"); }), std::runtime_error);
    QFile f(carpeta.filePath(QStringLiteral("grande")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.write(QByteArray(1000, 'x')) == 1000 && f.flush());
}

} // namespace prueba_disco_lleno_test
