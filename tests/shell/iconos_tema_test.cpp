// The main window's and the buttons' theme pictures come from the program's
// own lookup of the icon theme: every name it shows gives the pictures Qt's
// theme lookup gives, pixel for pixel, at every size and in every mode.

#include "core/arranque.h"
#include "platform/icono_tema.h"
#include "platform/iconos.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

namespace prueba_iconos_tema_test {

namespace {

// The names of the pictures of the main window's toolbar keys and side
// buttons, as the window sets them.
QStringList NombresVentanaPrincipal()
{
    Entorno e;
    Main(*e.m, e.carpeta.path());
    FormGesGeneral w(*e.m);
    QStringList nombres;
    for (const QAction* a : w.findChild<QToolBar*>(QStringLiteral("BarraBotones"))->actions())
        nombres << a->icon().name();
    for (const QToolButton* b : w.findChild<QWidget*>(QStringLiteral("PanelLateral"))->findChildren<QToolButton*>())
        nombres << b->icon().name();
    return nombres;
}

// The names of the role pictures of the buttons without a caption.
QStringList NombresDePapeles()
{
    QStringList nombres;
    for (const char* siglas : {"Nu", "Mo", "Co", "El", "Im", "Te", "Ab", "Or", "Sa", "+", "Ve", "31", "?"})
        nombres << IconoBoton(QString::fromUtf8(siglas), QColor(150, 180, 120)).name();
    return nombres;
}

} // namespace

TEST(IconosTema, CadaNombreDelProgramaDaLosMismosDibujosQueQt)
{
    QStringList nombres = NombresVentanaPrincipal() + NombresDePapeles();
    nombres.removeAll(QString());
    nombres.removeDuplicates();
    // With the theme installed every toolbar key, side button and role has
    // its picture (a lettered tile has no name).
    if (QIcon::themeName() == QLatin1String("breeze")) {
        EXPECT_EQ(nombres.size(), 15 + 21 + 6) << nombres.join(QLatin1Char(' ')).toStdString();
    }

    const QIcon::Mode modos[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (const QString& nombre : nombres) {
        const QIcon nuestro = IconoDelTema(nombre);
        const QIcon deQt = QIcon::fromTheme(nombre);
        ASSERT_TRUE(QIcon::hasThemeIcon(nombre)) << nombre.toStdString();
        ASSERT_FALSE(nuestro.isNull()) << nombre.toStdString();
        EXPECT_EQ(nuestro.name(), deQt.name());
        EXPECT_EQ(nuestro.availableSizes(), deQt.availableSizes()) << nombre.toStdString();
        for (int lado : {12, 16, 18, 20, 22, 24, 28, 32, 36, 40, 48, 64, 96}) {
            const QSize tamaño(lado, lado);
            EXPECT_EQ(nuestro.actualSize(tamaño), deQt.actualSize(tamaño)) << nombre.toStdString() << " " << lado;
            for (QIcon::Mode modo : modos) {
                const QImage a = nuestro.pixmap(tamaño, 1.0, modo).toImage();
                const QImage b = deQt.pixmap(tamaño, 1.0, modo).toImage();
                EXPECT_TRUE(a == b) << nombre.toStdString() << " " << lado << " modo " << modo;
            }
            // At twice the scale, as on a high-density screen.
            EXPECT_TRUE(nuestro.pixmap(tamaño, 2.0).toImage() == deQt.pixmap(tamaño, 2.0).toImage())
                << nombre.toStdString() << " " << lado << " a escala 2";
        }
    }
}

// A name the theme lacks is no picture, also where the theme has a
// shorter name it would fall back to, as Qt says.
TEST(IconosTema, NombreQueElTemaNoTieneNoDaDibujo)
{
    for (const char* nombre : {"labrantis-no-existe", "document-new-labrantis", "edit-delete-todo-ya"}) {
        const QString n = QString::fromLatin1(nombre);
        EXPECT_FALSE(QIcon::hasThemeIcon(n)) << nombre;
        EXPECT_TRUE(IconoDelTema(n).isNull()) << nombre;
    }
}

} // namespace prueba_iconos_tema_test
