#include "platform/iconos.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace prueba_iconos_test {

namespace {

// The theme's name where the installed theme has it; a lettered tile (no
// name) otherwise.
QString NombreEsperado(const char* tema)
{
    const QString nombre = QString::fromLatin1(tema);
    return QIcon::hasThemeIcon(nombre) ? nombre : QString();
}

} // namespace

// Every button without a caption shows the theme's icon for what it does,
// through one choice by role; letters that stand for no role keep their tile.
TEST(Iconos, CadaPapelSuIconoDelTema)
{
    const struct {
        const char* siglas;
        PapelBoton papel;
        const char* tema;
    } casos[] = {
        {"Ne", PapelBoton::Nuevo, "document-new"},
        {"Nu", PapelBoton::Nuevo, "document-new"},
        {"Mo", PapelBoton::Modificar, "document-edit"},
        {"Co", PapelBoton::Copiar, "edit-copy"},
        {"El", PapelBoton::Eliminar, "edit-delete"},
        {"Im", PapelBoton::Imprimir, "document-print"},
        {"Te", PapelBoton::Texto, "x-office-document"},
        {"Ab", PapelBoton::Abrir, "document-open"},
        {"Or", PapelBoton::Ordenar, "view-sort-ascending"},
        {"Sa", PapelBoton::Salir, "application-exit"},
        {"+", PapelBoton::Agregar, "list-add"},
        {"Ve", PapelBoton::Ver, "document-preview"},
        {"31", PapelBoton::Calendario, "x-office-calendar"},
        {"Ca", PapelBoton::Calendario, "x-office-calendar"},
        {"?", PapelBoton::Ayuda, "help-contents"},
    };
    for (const auto& c : casos) {
        const QString siglas = QString::fromUtf8(c.siglas);
        EXPECT_EQ(PapelDeSiglas(siglas), c.papel) << c.siglas;
        const QIcon icono = IconoBoton(siglas, QColor(150, 180, 120), 24);
        EXPECT_EQ(icono.name(), NombreEsperado(c.tema)) << c.siglas;
        EXPECT_FALSE(icono.pixmap(24, 24).isNull()) << c.siglas;
        QPushButton* b = BotonIcono(nullptr, "Boton", siglas, QStringLiteral("Ayuda"));
        EXPECT_EQ(b->icon().name(), NombreEsperado(c.tema)) << c.siglas;
        delete b;
    }
    for (const char* otras : {"€", "X", "...", "SP"}) {
        EXPECT_EQ(PapelDeSiglas(QString::fromUtf8(otras)), PapelBoton::Ninguno) << otras;
        const QIcon tile = IconoBoton(QString::fromUtf8(otras), QColor(150, 180, 120), 24);
        EXPECT_TRUE(tile.name().isEmpty()) << otras;
        EXPECT_FALSE(tile.pixmap(24, 24).isNull()) << otras;
    }
}

} // namespace prueba_iconos_test
