// The program's lookup of the icon theme chooses, for every size, the file
// Qt's own lookup chooses: a small theme of fixed, scalable and threshold
// folders, a parent theme and a picture in PNG, each file of its own colour,
// drawn at every size by both.

#include "platform/busqueda_iconos.h"
#include "platform/icono_tema.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

namespace prueba_busqueda_iconos_test {

namespace {

void Escribe(const QString& ruta, const QByteArray& texto)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

// A square (or, with `alto`, oblong) SVG of one colour.
QByteArray Svg(const char* color, int ancho, int alto = 0)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect x=\"1\" y=\"1\" width=\"%3\" height=\"%4\" fill=\"%5\"/></svg>")
        .arg(ancho)
        .arg(alto ? alto : ancho)
        .arg(ancho - 2)
        .arg((alto ? alto : ancho) - 2)
        .arg(QLatin1String(color))
        .toUtf8();
}

// Two themes in one search folder: "prueba", which inherits "padre".
void CreaTemas(const QString& raiz)
{
    Escribe(raiz + QStringLiteral("/prueba/index.theme"),
            "[Icon Theme]\nName=Prueba\nComment=Un tema, de prueba\nInherits=padre\n"
            "Directories=a/16,a/22,a/32,a/16@2x,b/escalable,c/umbral\n\n"
            "[a/16]\nSize=16\nType=Fixed\n\n[a/22]\nSize=22\nType=Fixed\n\n"
            "[a/32]\nSize=32\nType=Fixed\n\n[a/16@2x]\nSize=16\nScale=2\nType=Fixed\n\n"
            "[b/escalable]\nSize=48\nMinSize=40\nMaxSize=72\nType=Scalable\n\n"
            "[c/umbral]\nSize=64\nThreshold=4\n");
    Escribe(raiz + QStringLiteral("/padre/index.theme"),
            "[Icon Theme]\nName=Padre\nDirectories=p/24\n\n[p/24]\nSize=24\nType=Fixed\n");
    const QString t = raiz + QStringLiteral("/prueba/");
    Escribe(t + QStringLiteral("a/16/uno.svg"), Svg("#ff0000", 16));
    Escribe(t + QStringLiteral("a/22/uno.svg"), Svg("#00ff00", 22));
    Escribe(t + QStringLiteral("a/32/uno.svg"), Svg("#0000ff", 32));
    Escribe(t + QStringLiteral("b/escalable/uno.svg"), Svg("#ffff00", 48, 24));
    Escribe(t + QStringLiteral("a/16@2x/dos.svg"), Svg("#00ffff", 32));
    Escribe(t + QStringLiteral("c/umbral/dos.svg"), Svg("#ff00ff", 64));
    Escribe(t + QStringLiteral("a/22/tres.svg"), Svg("#808080", 22));
    Escribe(raiz + QStringLiteral("/padre/p/24/cinco.svg"), Svg("#804000", 24));
    Escribe(t + QStringLiteral("a/32/seis.svg"), Svg("#004080", 32));
    QImage png(22, 22, QImage::Format_ARGB32);
    png.fill(QColor(10, 200, 30));
    ASSERT_TRUE(png.save(t + QStringLiteral("a/22/seis.png")));
}

// The icon theme and its search folders, put back as they were.
struct TemaDePrueba {
    QTemporaryDir carpeta;
    const QStringList rutas = QIcon::themeSearchPaths();
    const QString tema = QIcon::themeName();

    TemaDePrueba()
    {
        CreaTemas(carpeta.path());
        QIcon::setThemeSearchPaths({carpeta.path()});
        QIcon::setThemeName(QStringLiteral("prueba"));
    }
    ~TemaDePrueba()
    {
        QIcon::setThemeSearchPaths(rutas);
        QIcon::setThemeName(tema);
    }
};

} // namespace

TEST(BusquedaIconos, CadaTamañoTomaElFicheroQueTomaQt)
{
    TemaDePrueba t;
    for (const char* nombre : {"uno", "dos", "cinco", "seis"}) {
        const QString n = QString::fromLatin1(nombre);
        const QIcon nuestro = IconoDelTema(n);
        const QIcon deQt = QIcon::fromTheme(n);
        ASSERT_TRUE(QIcon::hasThemeIcon(n)) << nombre;
        ASSERT_FALSE(nuestro.isNull()) << nombre;
        EXPECT_EQ(nuestro.name(), n);
        EXPECT_EQ(nuestro.availableSizes(), deQt.availableSizes()) << nombre;
        for (int lado = 8; lado <= 90; ++lado) {
            const QSize tamaño(lado, lado);
            EXPECT_EQ(nuestro.actualSize(tamaño), deQt.actualSize(tamaño)) << nombre << " " << lado;
            EXPECT_TRUE(nuestro.pixmap(tamaño).toImage() == deQt.pixmap(tamaño).toImage()) << nombre << " " << lado;
            EXPECT_TRUE(nuestro.pixmap(tamaño, 2.0).toImage() == deQt.pixmap(tamaño, 2.0).toImage())
                << nombre << " " << lado << " a escala 2";
        }
        EXPECT_TRUE(nuestro.pixmap(QSize(22, 22), 1.0, QIcon::Disabled).toImage()
                    == deQt.pixmap(QSize(22, 22), 1.0, QIcon::Disabled).toImage())
            << nombre;
    }
    // The folder chosen, in the lookup's own terms.
    const IconoEncontrado& uno = BuscaIcono(QStringLiteral("uno"));
    ASSERT_EQ(uno.ficheros.size(), 4);
    EXPECT_TRUE(FicheroParaTamaño(uno.ficheros, 22)->ruta.endsWith(QLatin1String("a/22/uno.svg")));
    EXPECT_TRUE(FicheroParaTamaño(uno.ficheros, 27)->ruta.endsWith(QLatin1String("a/22/uno.svg")));
    // Equally near 32 and the scalable folder's 40: the first in the index's
    // sorted order.
    EXPECT_TRUE(FicheroParaTamaño(uno.ficheros, 36)->ruta.endsWith(QLatin1String("a/32/uno.svg")));
    EXPECT_TRUE(FicheroParaTamaño(uno.ficheros, 41)->ruta.endsWith(QLatin1String("b/escalable/uno.svg")));
    EXPECT_TRUE(BuscaIcono(QStringLiteral("seis")).preguntaQt);
}

// "tres-cuatro" falls back to "tres" in Qt's lookup, which then says the
// theme has no "tres-cuatro": no picture, as for a name nowhere.
TEST(BusquedaIconos, NombreHalladoSoloSinSuUltimaParteNoEsDelTema)
{
    TemaDePrueba t;
    for (const char* nombre : {"tres-cuatro", "siete"}) {
        const QString n = QString::fromLatin1(nombre);
        EXPECT_FALSE(QIcon::hasThemeIcon(n)) << nombre;
        EXPECT_TRUE(IconoDelTema(n).isNull()) << nombre;
        EXPECT_FALSE(BuscaIcono(n).tieneNombre) << nombre;
    }
    EXPECT_FALSE(IconoDelTema(QStringLiteral("tres")).isNull());
}

// What a thread of its own looked up and drew before the window asked is
// what the window would have drawn itself; names anticipated but missing
// stay missing.
TEST(BusquedaIconos, LoAnticipadoEsLoQueDibujaQt)
{
    TemaDePrueba t;
    AnticipaIconos({{QStringLiteral("uno"), 22},
                    {QStringLiteral("uno"), 36},
                    {QStringLiteral("dos"), 36},
                    {QStringLiteral("cinco"), 24},
                    {QStringLiteral("seis"), 22},
                    {QStringLiteral("siete"), 16},
                    {QStringLiteral("tres-cuatro"), 22}});
    EXPECT_TRUE(IconoDelTema(QStringLiteral("siete")).isNull());
    EXPECT_TRUE(IconoDelTema(QStringLiteral("tres-cuatro")).isNull());
    for (const char* nombre : {"uno", "dos", "cinco", "seis"}) {
        const QString n = QString::fromLatin1(nombre);
        const QIcon nuestro = IconoDelTema(n);
        const QIcon deQt = QIcon::fromTheme(n);
        ASSERT_FALSE(nuestro.isNull()) << nombre;
        for (int lado : {22, 24, 36}) {
            for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled}) {
                const QSize tamaño(lado, lado);
                EXPECT_TRUE(nuestro.pixmap(tamaño, 1.0, modo).toImage() == deQt.pixmap(tamaño, 1.0, modo).toImage())
                    << nombre << " " << lado << " modo " << modo;
            }
        }
    }
}

} // namespace prueba_busqueda_iconos_test
