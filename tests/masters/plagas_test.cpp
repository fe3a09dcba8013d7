#include "masters/form_ges_plagas.h"
#include "masters/masters.h"
#include "platform/escritorio.h"
#include "support/ayuda.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace prueba_plagas_test {

using Dialogo::Tipo;

const QString kFicheroPlagas = QStringLiteral("Plagas .Ges");

struct EscenaPlagas : Entorno {
    EscenaPlagas()
    {
        AñadePlaga(*m, 1, "Pulgón", "Aphis");
        AñadePlaga(*m, 2, "Oídio", "");
        AñadePlaga(*m, 4, "Grama", "");
        AñadePlaga(*m, 5, "Mariquita", "Coccinella");
    }
};

// A new fauna agent "Crisopa (Chrysoperla)" added through caller `origen`:
// what each caller's lists hold afterwards, each list keeping its kinds and
// naming agents by their labels. The list whose "+" added it picks it, when
// it takes fauna; every other list keeps what it showed.
TEST(EditorPlagas, LlamadoresRellenanSusListasConEtiquetas)
{
    const QString fauna = QStringLiteral("Mariquita (Coccinella)");
    const QString nueva = QStringLiteral("Crisopa (Chrysoperla)");
    const QString antes = QStringLiteral("antes");
    const QStringList dañinas{QStringLiteral("Pulgón (Aphis)"), QStringLiteral("Oídio"), QStringLiteral("Grama")};
    const struct {
        int origen;
        qint16 tipo;
        const char* ventana;
        QStringList listas;
        QStringList entradas;
        QStringList textos;
    } casos[] = {
        {1, 5, "FormGesPlagasCultivo", {QStringLiteral("ComboPlagas")}, dañinas + QStringList{fauna, nueva}, {nueva}},
        {2, 4, "FormGesJustificacion", {QStringLiteral("ComboPerjudicial")}, {QStringLiteral("Pulgón (Aphis)")},
         {antes}},
        {3, 5, "FormGesJustificacion", {QStringLiteral("ComboUtil")}, {fauna, nueva}, {nueva}},
        {4, 5, "FormGesOrden", {QStringLiteral("ComboPlaga")}, dañinas, {antes}},
        {5, 5, "FormGesOrden", {QStringLiteral("ComboFauna1"), QStringLiteral("ComboFauna2")}, {fauna, nueva},
         {nueva, antes}},
        {6, 5, "FormGesOrden", {QStringLiteral("ComboFauna1"), QStringLiteral("ComboFauna2")}, {fauna, nueva},
         {antes, nueva}},
        {7, 5, "FormGesFitosanitarios", {QStringLiteral("ComboPlagas")}, dañinas, {antes}},
        {8, 5, "FormGesTratamientos", {QStringLiteral("ComboPlaga")}, dañinas + QStringList{fauna, nueva}, {nueva}},
        {9, 5, "FormGesTratamientos", {QStringLiteral("ComboFauna1"), QStringLiteral("ComboFauna2")}, {fauna, nueva},
         {nueva, antes}},
        {10, 5, "FormGesTratamientos", {QStringLiteral("ComboFauna1"), QStringLiteral("ComboFauna2")}, {fauna, nueva},
         {antes, nueva}},
    };
    for (const auto& c : casos) {
        EscenaPlagas e;
        const VentanaSuplente<> llamador(c.ventana, c.listas, QStringLiteral("antes"), true);
        // The other window of the same lists, closed or open, is left alone.
        const VentanaSuplente<> otra(c.origen >= 8 ? "FormGesOrden" : "FormGesTratamientos", c.listas,
                                     QStringLiteral("antes"), true);
        EnModal<FormGesPlagas>([tipo = c.tipo](FormGesPlagas& p) {
            Teclea(p, "TextNombreComun", QStringLiteral("Crisopa"));
            Teclea(p, "TextNombreCientifico", QStringLiteral("Chrysoperla"));
            Pulsa(p, tipo == 5 ? "OptionFaunaAuxiliar" : "OptionMalaHierba");
            Pulsa(p, "Aceptar");
        });
        NuevaPlaga(*e.m, c.origen, nullptr);
        ASSERT_EQ(e.m->Plagas.Num(), 5) << c.origen;
        for (int k = 0; k < c.listas.size(); ++k) {
            QComboBox* lista = llamador.Lista(c.listas[k]);
            EXPECT_EQ(Entradas(lista), c.entradas) << c.origen;
            EXPECT_EQ(lista->currentText(), c.textos[k]) << c.origen;
            EXPECT_EQ(Entradas(otra.Lista(c.listas[k])), QStringList{QStringLiteral("antes")}) << c.origen;
        }
    }
}

// Only a common name typed: kind 1 ("Plaga"), stored byte for byte; the
// caption and the number show the row.
TEST(EditorPlagas, NuevaConSoloNombreComunEsPlaga)
{
    Entorno e;
    EnModal<FormGesPlagas>([](FormGesPlagas& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Agentes dañinos (nº 1)"));
        EXPECT_EQ(Hijo<QLabel>(p, "Label5")->text(), QStringLiteral("Nº 1"));
        EXPECT_TRUE(Hijo<QRadioButton>(p, "OptionPlaga")->isChecked());
        Teclea(p, "TextNombreComun", QStringLiteral("Trips"));
        Pulsa(p, "Aceptar");
    });
    NuevaPlaga(*e.m, 0, nullptr);
    ASSERT_EQ(e.m->Plagas.Num(), 1);
    EXPECT_EQ(HexDe(LeeBytes(e.Ruta(kFicheroPlagas))),
              HexDe(Hex("01 00  01 00  05 00 54 00 72 00 69 00 70 00 73 00  00 00  00 00  00 00  00 00")));
}

TEST(EditorPlagas, SinCambiosNoQuedaYSinNombreSoloAconseja)
{
    EscenaPlagas e;
    EnModal<FormGesPlagas>([](FormGesPlagas& p) { Pulsa(p, "Aceptar"); });
    NuevaPlaga(*e.m, 0, nullptr);
    EXPECT_EQ(e.m->Plagas.Num(), 4);
    EXPECT_FALSE(QFile::exists(e.Ruta(kFicheroPlagas)));

    EnModal<FormGesPlagas>([](FormGesPlagas& p) {
        Pulsa(p, "OptionEnfermedad");
        GuionTest guion;
        guion.Espera(Tipo::Aviso, QStringLiteral("Es conveniente introducir el nombre común del agente externo del cultivo"));
        Pulsa(p, "Aceptar");
    });
    NuevaPlaga(*e.m, 0, nullptr);
    ASSERT_EQ(e.m->Plagas.Num(), 5);
    EXPECT_EQ(e.m->Plagas[5].TipoPlaga, 2);
}

TEST(EditorPlagas, CancelarDevuelveLaFila)
{
    EscenaPlagas e;
    auto p = EditorEnFila<FormGesPlagas>(*e.m, e.m->EdicionPlaga, 1);
    EXPECT_EQ(Caja(*p, "TextNombreCientifico")->text(), QStringLiteral("Aphis"));
    Escribe(Caja(*p, "TextNombreComun"), QStringLiteral("Pulgón verde"));
    Pulsa(*p, "OptionFisiopatia");
    Pulsa(*p, "Cancelar");
    EXPECT_EQ(e.m->Plagas[1].NombreComunPlaga, QStringLiteral("Pulgón"));
    EXPECT_EQ(e.m->Plagas[1].TipoPlaga, 1);
}

// The sheet and the photo open through the document opener: a document
// opens, a program is refused with a message, a bare name does nothing.
TEST(EditorPlagas, VerFichaYFoto)
{
    EscenaPlagas e;
    const QString documento = e.Ruta(QStringLiteral("ficha.pdf"));
    EscribeBytes(documento, QByteArray("%PDF-1.4\n"));
    const QString programa = e.Ruta(QStringLiteral("foto.sh"));
    EscribeBytes(programa, QByteArray("#!/bin/sh\necho\n"));
    QFile(programa).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Plaga& p = e.m->Plagas[1];
    p.FichaPlaga = documento;
    p.FotoPlaga = programa;
    e.m->Plagas[2].FichaPlaga = QStringLiteral("suelta.pdf");

    const VisorFalso visor;
    const QStringList& abiertos = visor.abiertos;
    {
        auto f = EditorEnFila<FormGesPlagas>(*e.m, e.m->EdicionPlaga, 1);
        EXPECT_EQ(Caja(*f, "TextFicha")->text(), QStringLiteral("ficha.pdf"));
        EXPECT_EQ(Caja(*f, "TextFoto")->text(), QStringLiteral("foto.sh"));
        Pulsa(*f, "VerFicha");
        EXPECT_EQ(abiertos, QStringList{QFileInfo(documento).canonicalFilePath()});
        {
            GuionTest guion;
            guion.EsperaQueEmpiece(Tipo::Aviso, QStringLiteral("Por seguridad no se abre"));
            Pulsa(*f, "VerFoto");
        }
        EXPECT_EQ(abiertos.size(), 1);
        Pulsa(*f, "Cancelar");
    }
    {
        auto f = EditorEnFila<FormGesPlagas>(*e.m, e.m->EdicionPlaga, 2);
        EXPECT_EQ(Caja(*f, "TextFicha")->text(), QStringLiteral("suelta.pdf"));
        // Nothing said either: a message would fail the script.
        GuionTest guion;
        Pulsa(*f, "VerFicha");
        Pulsa(*f, "Cancelar");
    }
    EXPECT_EQ(abiertos.size(), 1);
}

} // namespace prueba_plagas_test
