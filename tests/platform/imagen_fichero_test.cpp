// The one loader of the pictures the data files name: a regular file of a
// sensible size, or no picture, never a wait.

#include "platform/imagen_fichero.h"
#include "support/ayuda.h"
#include "support/tuberia_vigilada.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace prueba_imagen_fichero_test {

namespace {

QByteArray Png(int ancho, int alto)
{
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::darkGreen);
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    imagen.save(&b, "PNG");
    return datos;
}

} // namespace

// What a path may name, and what the loader makes of it: a picture from a
// regular file (through a link too, whatever its suffix says), nothing
// from a pipe, a device, a socket, a folder, a file past the size limit or
// a missing one, and never a wait on any of them.
TEST(CargaImagen, SoloDeUnFicheroRegularDeTamañoRazonable)
{
    QTemporaryDir d;
    const QString png = d.filePath(QStringLiteral("logo.png"));
    EscribeBytes(png, Png(7, 5));
    EscribeBytes(d.filePath(QStringLiteral("logo.jpg")), Png(7, 5));
    ASSERT_TRUE(QFile::link(png, d.filePath(QStringLiteral("enlace.bmp"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), d.filePath(QStringLiteral("cero.jpg"))));
    {
        // Past the limit by one byte, with a picture at its start; sparse, so
        // it takes no room.
        QFile grande(d.filePath(QStringLiteral("grande.png")));
        ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
        grande.write(Png(7, 5));
        ASSERT_TRUE(grande.resize(kTamañoMaximoImagen + 1));
    }
    {
        QFile justo(d.filePath(QStringLiteral("justo.png")));
        ASSERT_TRUE(justo.open(QIODevice::WriteOnly));
        justo.write(Png(7, 5));
        ASSERT_TRUE(justo.resize(kTamañoMaximoImagen));
    }
    ASSERT_TRUE(QDir().mkpath(d.filePath(QStringLiteral("carpeta.jpg"))));
    const QString socket = d.filePath(QStringLiteral("socket.png"));
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un dir{};
    dir.sun_family = AF_UNIX;
    qstrncpy(dir.sun_path, QFile::encodeName(socket).constData(), sizeof dir.sun_path);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir), 0);
    TuberiaVigilada tuberia(d.filePath(QStringLiteral("tuberia.jpg")));
    ASSERT_TRUE(tuberia.Creada());

    const struct {
        const char* caso;
        QString ruta;
        QSize tamaño;   // empty: no picture
    } casos[] = {
        {"fichero", png, {7, 5}},
        {"sufijo de otro formato", d.filePath(QStringLiteral("logo.jpg")), {7, 5}},
        {"enlace a un fichero", d.filePath(QStringLiteral("enlace.bmp")), {7, 5}},
        {"en el límite", d.filePath(QStringLiteral("justo.png")), {7, 5}},
        {"tubería", d.filePath(QStringLiteral("tuberia.jpg")), {}},
        {"dispositivo", QStringLiteral("/dev/zero"), {}},
        {"enlace a un dispositivo", d.filePath(QStringLiteral("cero.jpg")), {}},
        {"socket", socket, {}},
        {"carpeta", d.filePath(QStringLiteral("carpeta.jpg")), {}},
        {"más grande que el límite", d.filePath(QStringLiteral("grande.png")), {}},
        {"no existe", d.filePath(QStringLiteral("falta.png")), {}},
        {"ninguno", QString(), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QElapsedTimer reloj;
        reloj.start();
        const QImage imagen = CargaImagen(c.ruta);
        EXPECT_LT(reloj.elapsed(), 5000);
        EXPECT_EQ(imagen.isNull(), c.tamaño.isEmpty());
        if (!c.tamaño.isEmpty()) {
            EXPECT_EQ(imagen.size(), c.tamaño);
        }
    }
    EXPECT_FALSE(tuberia.Abierta()) << "the pipe was opened";
    ::close(s);
}

// A picture saved goes through the atomic writer: a pipe of that name is
// replaced by the picture, never written to (which would wait for a reader).
TEST(CargaImagen, GuardarSustituyeUnaTuberiaSinEsperar)
{
    QTemporaryDir d;
    const QString ruta = d.filePath(QStringLiteral("grafico.bmp"));
    TuberiaVigilada tuberia(ruta);
    ASSERT_TRUE(tuberia.Creada());
    QImage imagen(4, 3, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(GuardaImagen(imagen, ruta, "BMP"));
    EXPECT_EQ(CargaImagen(ruta).size(), QSize(4, 3));
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{QStringLiteral("grafico.bmp")});
}

} // namespace prueba_imagen_fichero_test
