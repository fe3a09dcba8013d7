#include "platform/dialogos.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

#include <functional>

namespace prueba_dialogos_test {

using namespace Dialogo;

TEST(Dialogos, ElGuionRespondeEnOrdenYComprueba)
{
    QStringList fallos;
    Guion g([&](const QString& e) { fallos << e; });
    g.Espera(Tipo::Confirmacion, QStringLiteral("Borrar ¿Esta seguro?"), Respuesta::Aceptar)
        .Espera(Tipo::Confirmacion, QStringLiteral("Otra vez ¿Esta seguro?"), Respuesta::Cancelar)
        .Espera(Tipo::Entrada, QStringLiteral("Nombre"), Respuesta::Aceptar, QStringLiteral("Iva"))
        .Espera(Tipo::Entrada, QStringLiteral("Tipo"), Respuesta::Cancelar, QStringLiteral("no"));
    EXPECT_TRUE(Confirma(nullptr, QStringLiteral("Borrar")));
    EXPECT_FALSE(Confirma(nullptr, QStringLiteral("Otra vez")));
    EXPECT_EQ(Entrada(nullptr, QStringLiteral("Nombre"), QStringLiteral("t")), QStringLiteral("Iva"));
    EXPECT_EQ(Entrada(nullptr, QStringLiteral("Tipo"), QStringLiteral("t")), QString());
    EXPECT_TRUE(g.Completo());
    EXPECT_TRUE(fallos.isEmpty());
    EXPECT_EQ(g.Vistas()[0].titulo, QStringLiteral("¡Aviso de Labrantis!"));
}

TEST(Dialogos, UnDialogoInesperadoFallaConSuTexto)
{
    QStringList fallos;
    Guion g([&](const QString& e) { fallos << e; });
    Aviso(nullptr, QStringLiteral("Hola"));
    ASSERT_EQ(fallos.size(), 1);
    EXPECT_TRUE(fallos[0].contains(QStringLiteral("\"Hola\"")));

    g.Espera(Tipo::Aviso, QStringLiteral("Uno"));
    Aviso(nullptr, QStringLiteral("Dos"));
    ASSERT_EQ(fallos.size(), 2);
    EXPECT_TRUE(fallos[1].contains(QStringLiteral("\"Uno\"")));
    EXPECT_FALSE(g.Completo());
}

TEST(Dialogos, LasRutasLargasSePuedenPartirEnLaCaja)
{
    const QChar partible(0x200B);
    const QString ruta =
        QStringLiteral("Documento guardado en /home/agricultor/Labrantis/Cooperativa del Valle/Listado.pdf");
    const QString partido = TextoPartible(ruta);
    EXPECT_TRUE(partido.contains(QStringLiteral("/") + partible + QStringLiteral("Labrantis/")));
    EXPECT_EQ(QString(partido).remove(partible), ruta) << "nothing but break points is added";
    EXPECT_EQ(TextoPartible(QStringLiteral("Debe entrar una campaña primero")),
              QStringLiteral("Debe entrar una campaña primero"));
    const QString palabra(100, QLatin1Char('x'));
    EXPECT_EQ(TextoPartible(palabra).count(partible), 2);
}

// A message shows its text as written: names typed by the user that look
// like markup ("<b>", "<img ...>") are not read as formatting or pictures.
TEST(Dialogos, UnMensajeMuestraSuTextoTalCual)
{
    const QString texto = QStringLiteral("Se eliminará <b>Finca Norte</b> & <img src=\"x.png\">");
    const std::function<void()> cajas[] = {
        [&] { Aviso(nullptr, texto); },
        [&] { Mensaje(nullptr, texto, kTituloAviso, Icono::Advertencia); },
        [&] { Confirma(nullptr, texto); },
    };
    for (const auto& caja : cajas) {
        Qt::TextFormat formato = Qt::AutoText;
        QString mostrado;
        AlAbrirseModal([&](QDialog* d) {
            if (const QLabel* l = d->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                formato = l->textFormat();
                mostrado = l->text();
            }
            d->reject();
        });
        caja();
        EXPECT_EQ(formato, Qt::PlainText);
        EXPECT_EQ(mostrado.remove(QChar(0x200B)).left(texto.size()), texto);
    }
}

}  // namespace prueba_dialogos_test
