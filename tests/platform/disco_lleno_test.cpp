// The full disk of the tests: a child process forked from a test run that has
// already drawn large pictures, as every test that opens a window has when
// all the tests run in one process.

#include "support/disco_lleno.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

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

// The pool's threads, idle after a large drawing, are not in the child: the
// child's own drawing waited for them for ever, and the test run with it.
// The child draws, and writes up to the limit, all the same.
TEST(DiscoLleno, ElHijoDibujaTrasUnDibujoEnVariosHilos)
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

} // namespace prueba_disco_lleno_test
