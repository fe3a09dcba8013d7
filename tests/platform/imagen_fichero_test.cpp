// The one loader of the pictures the data files name: a regular file of a
// sensible size, or no picture, never a wait.

#include "platform/imagen_fichero.h"
#include "support/ayuda.h"
#include "support/aperturas_vigiladas.h"
#include "support/tuberia_vigilada.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
// a missing one. Neither the pipe nor the device is even opened: an open
// may wait for a writer, or act on a device, and a read may never end.
TEST(CargaImagen, SoloDeUnFicheroRegularDeTamañoRazonable)
{
    QTemporaryDir d;
    const QString png = d.filePath(QStringLiteral("logo.png"));
    EscribeBytes(png, Png(7, 5));
    EscribeBytes(d.filePath(QStringLiteral("logo.jpg")), Png(7, 5));
    ASSERT_TRUE(QFile::link(png, d.filePath(QStringLiteral("enlace.bmp"))));
    // A device of the test's own, the same as /dev/zero, whose opens no
    // other program makes; where devices cannot be made (not as root), the
    // system's.
    QString cero = d.filePath(QStringLiteral("cero"));
    if (::mknod(QFile::encodeName(cero).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
        cero = QStringLiteral("/dev/zero");
    ASSERT_TRUE(QFile::link(cero, d.filePath(QStringLiteral("cero.jpg"))));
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
    AperturasVigiladas dispositivo(cero);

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
        {"dispositivo", cero, {}},
        {"enlace a un dispositivo", d.filePath(QStringLiteral("cero.jpg")), {}},
        {"socket", socket, {}},
        {"carpeta", d.filePath(QStringLiteral("carpeta.jpg")), {}},
        {"más grande que el límite", d.filePath(QStringLiteral("grande.png")), {}},
        {"no existe", d.filePath(QStringLiteral("falta.png")), {}},
        {"ninguno", QString(), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QImage imagen = CargaImagen(c.ruta);
        EXPECT_EQ(imagen.isNull(), c.tamaño.isEmpty());
        if (!c.tamaño.isEmpty()) {
            EXPECT_EQ(imagen.size(), c.tamaño);
        }
    }
    EXPECT_FALSE(tuberia.Abierta()) << "the pipe was opened";
    if (cero != QStringLiteral("/dev/zero")) {
        EXPECT_FALSE(dispositivo.Abierta()) << "the device was opened";
    }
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
