// The network through its module: a download brings the reply's bytes, and a
// reply too large or missing fails, each told once from the event loop.

#include "platform/red.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>


namespace prueba_red_test {

namespace {

struct Resultado {
    bool bien = false;
    QByteArray datos;
    int veces = 0;
};

Resultado Descarga(const QUrl& direccion, qint64 maxBytes)
{
    QObject contexto;
    Resultado r;
    DescargaRed(direccion, 4000, maxBytes, &contexto, [&r](bool bien, const QByteArray& datos) {
        r.bien = bien;
        r.datos = datos;
        ++r.veces;
    });
    // Never told before the caller is back in its event loop.
    EXPECT_EQ(r.veces, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.veces > 0; }, 5000));
    QTest::qWait(50);
    return r;
}

} // namespace

TEST(Red, UnaDescargaTraeLosBytesYLaQueSePasaONoExisteFalla)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("VersionLabrantisPac.txt"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("3.54\r\nNovedades\r\n");
    f.close();

    const Resultado bien = Descarga(QUrl::fromLocalFile(ruta), 1024);
    EXPECT_TRUE(bien.bien);
    EXPECT_EQ(bien.datos, QByteArray("3.54\r\nNovedades\r\n"));
    EXPECT_EQ(bien.veces, 1);

    const Resultado grande = Descarga(QUrl::fromLocalFile(ruta), 8);
    EXPECT_FALSE(grande.bien);
    EXPECT_TRUE(grande.datos.isEmpty());
    EXPECT_EQ(grande.veces, 1);

    const Resultado falta = Descarga(QUrl::fromLocalFile(dir.filePath(QStringLiteral("no-existe.txt"))), 1024);
    EXPECT_FALSE(falta.bien);
    EXPECT_EQ(falta.veces, 1);
}

} // namespace prueba_red_test
