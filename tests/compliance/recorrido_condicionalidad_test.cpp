// A new user's road through "Condicionalidad": a planting by sector with
// seedlings, a maintenance with its person picked through a group, a waste
// record with its invoice attached and opened, a structural action by farm
// with its cost; a copy, an edit, a cancelled edit and a deletion; and what
// another run of the program finds in the campaign's files.

#include "condicionalidad_prueba.h"

#include "compliance/form_ges_estructurales.h"
#include "compliance/form_ges_mantenimiento.h"
#include "compliance/form_ges_plantacion.h"
#include "compliance/form_ges_residuos.h"
#include "core/cargas.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "ventanas/form_drive.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

namespace prueba_recorrido_condicionalidad_test {

TEST(RecorridoCondicionalidad, LoAnotadoSigueTrasVolverAEntrar)
{
    ConCondicionalidad b;
    b.LlenaRegistros();
    Escritorio escritorio;
    QTemporaryDir facturas;
    const QString factura = QDir(facturas.path()).filePath(QStringLiteral("factura.pdf"));
    EscribeBytes(factura, QByteArray("%PDF-1.4\n"));
    b.m->ModoParcela = 0;
    b.AbreHub();

    EnModal<FormGesPlantacion>([](FormGesPlantacion& w) {
        Pulsa(w, "OptionParcela");
        Elige(w, "ComboFinca", QStringLiteral("S1"));
        Escribe(Caja(w, "TextPlantones"), QStringLiteral("500"));
        Pulsa(w, "AceptarPlantacion");
    });
    Pulsa(*b.hub, "NewPlantacion");

    Pulsa(*b.hub, "BotonMantenimiento");
    EnModal<FormGesMantenimiento>([](FormGesMantenimiento& w) {
        Teclea(Caja(w, "TextInstalacionMantenimiento"), QStringLiteral("Tractor"));
        Elige(w, "ComboGrupos", QStringLiteral("Talleres"));
        Pulsa(w, "AceptarMantenimiento");
    });
    Pulsa(*b.hub, "NewMantenimiento");

    Pulsa(*b.hub, "BotonResiduos");
    EnModal<FormGesResiduos>([&](FormGesResiduos& w) {
        Teclea(Caja(w, "TextTipoResiduos"), QStringLiteral("Envases"));
        EnModal<FormDrive>([&](FormDrive& picker) {
            picker.EstableceCarpeta(facturas.path());
            auto* lista = Hijo<QListWidget>(&picker, "File1");
            const auto items = lista->findItems(QStringLiteral("factura.pdf"), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            lista->setCurrentItem(items.first());
            Boton(picker, "Aceptar")->click();
        });
        Pulsa(w, "AgregarArchivo");
        EXPECT_EQ(Caja(w, "TextFichaResiduos")->text(), QStringLiteral("factura.pdf"));
        Pulsa(w, "VerFicha");
        Pulsa(w, "AceptarResiduos");
    });
    Pulsa(*b.hub, "NewResiduos");
    EXPECT_EQ(escritorio.abiertos, QStringList{factura});

    Pulsa(*b.hub, "BotonEstructurales");
    EnModal<FormGesEstructurales>([](FormGesEstructurales& w) {
        Pulsa(w, "OptionFinca");
        Elige(w, "ComboFinca", QStringLiteral("Finca Este"));
        Escribe(Caja(w, "TextCoste"), QStringLiteral("12,5"));
        Pulsa(w, "AceptarEstructurales");
    });
    Pulsa(*b.hub, "NewEstructurales");
    Rejilla* g = b.Grid("GridEstructurales");
    PulsaFila(g, 1);
    EnModal<FormGesEstructurales>([](FormGesEstructurales& w) { Pulsa(w, "AceptarEstructurales"); });
    Pulsa(*b.hub, "CopiarEstructurales");
    PulsaFila(g, 2);
    EnModal<FormGesEstructurales>([](FormGesEstructurales& w) {
        Teclea(Caja(w, "TextNombreEstructurales"), QStringLiteral("Seto"));
        Pulsa(w, "AceptarEstructurales");
    });
    Pulsa(*b.hub, "EditarEstructurales");
    PulsaFila(g, 1);
    EnModal<FormGesEstructurales>([](FormGesEstructurales& w) {
        Teclea(Caja(w, "TextNombreEstructurales"), QStringLiteral("Muro"));
        Pulsa(w, "Cancelar");
    });
    Pulsa(*b.hub, "EditarEstructurales");
    EXPECT_EQ(Columna(g, 5, 2), (QStringList{QString(), QStringLiteral("Seto")}));
    PulsaFila(g, 1);
    PulsaConfirmando(*b.hub, "EliminarEstructurales",
                     QStringLiteral("Confirmar la eliminación de este apunte sobre limpieza o Estructurales  ¿Esta "
                                    "seguro?"));

    auto otra = OtraEjecucion(*b.m);
    CargaFicherosCampaña(*otra);
    ASSERT_EQ(otra->Plantaciones.Num(), 1);
    EXPECT_EQ(otra->Plantaciones[1].FincaPlantacion, QStringLiteral("S1"));
    EXPECT_EQ(otra->Plantaciones[1].PorParcelaPlantacion, -1);
    EXPECT_EQ(otra->Plantaciones[1].CultivoPlantacion, QStringLiteral("Olivo"));
    EXPECT_EQ(otra->Plantaciones[1].PlantonesPlantacion, 500.0f);
    ASSERT_EQ(otra->Mantenimientos.Num(), 1);
    EXPECT_EQ(otra->Mantenimientos[1].PersonaMantenimiento, QStringLiteral("Taller Sur"));
    EXPECT_EQ(otra->Mantenimientos[1].GrupoPersonaMantenimiento, QStringLiteral("Talleres"));
    ASSERT_EQ(otra->Residuos.Num(), 1);
    EXPECT_EQ(otra->Residuos[1].FichaResiduo, factura);
    ASSERT_EQ(otra->Estructurales.Num(), 1);
    EXPECT_EQ(otra->Estructurales[1].NombreEstructural, QStringLiteral("Seto"));
    EXPECT_EQ(otra->Estructurales[1].FincaEstructural, QStringLiteral("Finca Este"));
    EXPECT_EQ(otra->Estructurales[1].PorParcelaEstructural, 0);
    EXPECT_EQ(otra->Estructurales[1].CosteEstructural, 12.5f);
    EXPECT_EQ(otra->Estructurales[1].CultivoEstructural, QStringLiteral("Almendro"));
}

} // namespace prueba_recorrido_condicionalidad_test
