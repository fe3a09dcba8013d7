#include "masters/form_ges_fenologia.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "support/ayuda.h"
#include "support/filas.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace prueba_form_ges_fenologia_test {

namespace {

const QString kFicheroFenologia = QStringLiteral("Fenologia .Ges");

// Crops Vid and Olivo, and a stage of the vine with notes.
struct ConFenologia : Entorno {
    ConFenologia()
    {
        FilasConTexto(m->Cultivos, &Cultivo::NombreCultivo, {"Vid", "Olivo"});
        m->Fenologias.Crece();
        m->Fenologias[1] = {QStringLiteral("Brotación"), QStringLiteral("Vid"), QStringLiteral("Notas")};
    }
    std::unique_ptr<FormGesFenologia> Nueva()
    {
        return EditorNuevo<FormGesFenologia>(*m, m->Fenologias, m->EdicionFenologia);
    }
    std::unique_ptr<FormGesFenologia> Primera() { return EditorEnFila<FormGesFenologia>(*m, m->EdicionFenologia, 1); }
};

} // namespace

TEST(FormGesFenologia, NuevaSinCambiosSeDescartaYNadaSeGraba)
{
    ConFenologia e;
    auto v = e.Nueva();
    EXPECT_EQ(Hijo<QComboBox>(*v, "ComboFenologia")->currentText(), QStringLiteral("Selecciona un cultivo"));
    EXPECT_EQ(Entradas(Hijo<QComboBox>(*v, "ComboFenologia")), QStringList({"Vid", "Olivo"}));
    Pulsa(*v, "AceptarFenologia");
    EXPECT_EQ(e.m->NumFenologias(), 1);
    EXPECT_FALSE(QFileInfo::exists(e.Ruta(kFicheroFenologia)));
}

// A name alone is stored, without a crop: the prompt is never a crop.
TEST(FormGesFenologia, SoloConNombreQuedaSinCultivo)
{
    ConFenologia e;
    auto v = e.Nueva();
    Escribe(Caja(*v, "TextNombreFenologia"), QStringLiteral("Cuajado"));
    Pulsa(*v, "AceptarFenologia");
    auto otra = OtraEjecucion(*e.m);
    LeeFicheroFenologia(*otra);
    ASSERT_EQ(otra->NumFenologias(), 2);
    EXPECT_EQ(otra->Fenologias[2].NombreFenologia, QStringLiteral("Cuajado"));
    EXPECT_TRUE(otra->Fenologias[2].CultivoFenologia.isEmpty());
}

// Typing in the crop list does not name a crop; a pick does.
TEST(FormGesFenologia, ElCultivoSoloSeElige)
{
    ConFenologia e;
    auto v = e.Primera();
    auto* combo = Hijo<QComboBox>(*v, "ComboFenologia");
    Teclea(combo, QStringLiteral("x"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Vid"));
    EXPECT_EQ(e.m->Fenologias[1].CultivoFenologia, QStringLiteral("Vid"));
    Elige(*v, "ComboFenologia", QStringLiteral("Olivo"));
    EXPECT_EQ(e.m->Fenologias[1].CultivoFenologia, QStringLiteral("Olivo"));
    // Cancel puts back name, crop and notes.
    Escribe(Caja(*v, "TextNombreFenologia"), QStringLiteral("Otro"));
    Pulsa(*v, "Cancelar");
    EXPECT_EQ(e.m->Fenologias[1].NombreFenologia, QStringLiteral("Brotación"));
    EXPECT_EQ(e.m->Fenologias[1].CultivoFenologia, QStringLiteral("Vid"));
    EXPECT_EQ(e.m->Fenologias[1].ObservacionesFenologia, QStringLiteral("Notas"));
}

// A crop added through "+" is listed and chosen, as the user would choose it.
TEST(FormGesFenologia, ElCultivoNuevoQuedaElegido)
{
    ConFenologia e;
    auto v = e.Primera();
    EnModal<QDialog>([](QDialog& cultivo) {
        Escribe(Caja(cultivo, "TextNombre"), QStringLiteral("Almendro"));
        Pulsa(cultivo, "Aceptar");
    });
    Pulsa(*v, "BotonFenologia");
    auto* combo = Hijo<QComboBox>(*v, "ComboFenologia");
    EXPECT_EQ(Entradas(combo), QStringList({"Vid", "Olivo", "Almendro"}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Almendro"));
    EXPECT_EQ(e.m->Fenologias[1].CultivoFenologia, QStringLiteral("Almendro"));
}

// Accept and Cancel refill the stage list of the caller the number names;
// the number stays for the next opening. The list showed the stage edited:
// it shows it under the name accepted, or the one it kept.
TEST(FormGesFenologia, RellenaLaListaDelLlamador)
{
    const struct {
        int origen;
        const char* ventana;
        const char* boton;
    } casos[] = {{1, "FormGesJustificacion", "AceptarFenologia"}, {2, "FormGesOrden", "Cancelar"}};
    for (const auto& c : casos) {
        ConFenologia e;
        const VentanaSuplente<ComboElegir, QDialog> llamador(c.ventana, {QStringLiteral("ComboFenologia")},
                                                             QStringLiteral("Brotación"));
        ComboElegir* combo = llamador.Lista();
        e.m->EdicionFenologia.Origen = c.origen;
        auto v = e.Primera();
        Escribe(Caja(*v, "TextNombreFenologia"), QStringLiteral("Envero"));
        Pulsa(*v, c.boton);
        const QString nombre = QString::fromUtf8(c.boton) == QLatin1String("Cancelar") ? QStringLiteral("Brotación")
                                                                                        : QStringLiteral("Envero");
        EXPECT_EQ(Entradas(combo), QStringList{nombre}) << c.ventana;
        EXPECT_EQ(combo->currentText(), nombre) << c.ventana;
        EXPECT_EQ(e.m->EdicionFenologia.Origen, c.origen);
    }
}

// A text of a data file holds at most 32767 characters. Notes pasted past
// that are cut in the box, where the user sees them end, and the file stores
// exactly the box's text: its length 7F FF and every code, the stage's row
// whole after it (nothing of the notes cut again at the write).
TEST(FormGesFenologia, NotasPegadasLargasQuedanEnElFicheroComoEnLaCaja)
{
    ConFenologia e;
    e.m->Fenologias.Limpia();
    auto v = e.Nueva();
    Escribe(Caja(*v, "TextNombreFenologia"), QStringLiteral("B"));
    auto* notas = Hijo<QPlainTextEdit>(*v, "TextObservaciones");
    QGuiApplication::clipboard()->setText(QString(32766, QLatin1Char('a')) + QStringLiteral("ñ") + QString(9000, u'€'));
    notas->setFocus();
    QTest::keyClick(notas, Qt::Key_V, Qt::ControlModifier);
    const QString caben = QString(32766, QLatin1Char('a')) + QStringLiteral("ñ");
    ASSERT_TRUE(notas->toPlainText() == caben) << notas->toPlainText().size();
    Pulsa(*v, "AceptarFenologia");

    QByteArray esperado = Hex("01 00  01 00 42 00  00 00  FF 7F");
    for (int k = 0; k < 32766; ++k)
        esperado += Hex("61 00");
    esperado += Hex("F1 00");
    const QByteArray leidos = LeeBytes(e.Ruta(kFicheroFenologia));
    EXPECT_EQ(leidos.size(), esperado.size());
    EXPECT_TRUE(leidos == esperado) << HexDe(leidos.left(16)) << " ... " << HexDe(leidos.right(8));
    EXPECT_TRUE(e.m->Fenologias[1].ObservacionesFenologia == caben);
}

} // namespace prueba_form_ges_fenologia_test
