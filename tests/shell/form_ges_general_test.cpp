#include "core/arranque.h"
#include "shell/avisos.h"
#include "shell/form_ges_general.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>

TEST(FormGesGeneral, TituloYVersion)
{
    Entorno e;
    FormGesGeneral w(*e.m);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Gestión explotaciones agrícolas"));
    auto* version = w.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text(), QStringLiteral(" 3.53"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Labrantis"));

    auto* salir = w.findChild<QAction*>(QStringLiteral("MenuSalir"));
    ASSERT_TRUE(salir);
    salir->trigger();
    EXPECT_FALSE(w.isVisible());
}

TEST(FormGesGeneral, UnaEscrituraFallidaSeAvisaConUnMensaje)
{
    Entorno e;
    // A program folder that is a file cannot take the users file.
    const QString carpeta = e.Ruta(QStringLiteral("no es carpeta"));
    EscribeBytes(carpeta, "x");
    auto m = std::make_unique<Modelo>();
    InstalaAvisoErrores(*m);
    GuionTest guion;
    guion.EsperaQueEmpiece(Dialogo::Tipo::Mensaje, QStringLiteral("No se ha podido grabar el fichero \"Version.ver\".\n"));
    m->RutaPrograma = carpeta + QLatin1Char('/');
    LeeFicheroUsuarios(*m);
    ASSERT_EQ(guion.Vistas().size(), 1);
    EXPECT_EQ(guion.Vistas()[0].titulo, Dialogo::kTituloAviso);
}
