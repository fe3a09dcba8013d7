// The start's warm-ups: the plugin libraries and the font list made ready on
// threads of their own leave the plugins loaded, and what a window draws
// while they run is what it draws without them.

#include "platform/precarga.h"
#include "platform/presentacion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <dlfcn.h>

namespace prueba_precarga_test {

namespace {

// A small window of texts and themed pictures, drawn into an image.
QImage Dibujo()
{
    QWidget w;
    auto* capa = new QVBoxLayout(&w);
    capa->addWidget(new QLabel(QStringLiteral("Gestión de explotaciones agrícolas"), &w));
    auto* boton = new QPushButton(QStringLiteral("Abrir"), &w);
    boton->setIcon(IconoTema(QStringLiteral("document-open"), QStringLiteral("Ab"), QColor(70, 130, 90), 24));
    boton->setIconSize(QSize(24, 24));
    capa->addWidget(boton);
    auto* apagado = new QPushButton(QStringLiteral("Salir"), &w);
    apagado->setIcon(IconoTema(QStringLiteral("application-exit"), QStringLiteral("Sa"), QColor(70, 130, 90), 24));
    apagado->setEnabled(false);
    capa->addWidget(apagado);
    w.resize(240, 120);
    QImage imagen(w.size(), QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    w.render(&imagen);
    return imagen;
}

} // namespace

TEST(Precarga, LoQueSeDibujaMientrasCorreEsLoMismoYLosPluginsQuedanCargados)
{
    EstableceTemaIconos();
    QImage durante;
    QStringList familias;
    {
        PrecargaBibliotecas bibliotecas;
        PrecargaFuentes fuentes;
        durante = Dibujo();
        familias = QFontDatabase::families();
    }
    EXPECT_EQ(Dibujo(), durante);
    EXPECT_EQ(QFontDatabase::families(), familias);

    const QDir dir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
    for (const QString& nombre : dir.entryList({QStringLiteral("*.so")}, QDir::Files))
        EXPECT_TRUE(dlopen(QFile::encodeName(dir.filePath(nombre)).constData(), RTLD_LAZY | RTLD_NOLOAD))
            << nombre.toStdString();
}

} // namespace prueba_precarga_test
