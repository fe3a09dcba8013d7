// The print and text buttons of the cross-compliance hub: the selected
// record or all of them, the selection the printout consumes, the buttons of
// an empty list, and the text report of the list shown whatever another
// window left in Seccion.

#include "condicionalidad_prueba.h"

#include "base/textos.h"
#include "platform/rejilla.h"
#include "platform/texto_rico.h"
#include "reports/form_rich.h"
#include "support/ayuda.h"
#include "support/impresion.h"
#include "support/ventana_texto.h"

#include <QDialog>
#include <QPushButton>

namespace prueba_informes_hub_test {

namespace {

struct HubInformes : ConCondicionalidad {
    HubInformes()
    {
        LlenaRegistros();
        for (int k = 1; k <= 2; ++k) {
            m->Residuos.Crece();
            m->Residuos.Ultima().FechaResiduo = DiaOle(QDate(2026, 1, k));
            m->Residuos.Ultima().TipoResiduo = QStringLiteral("Envases %1").arg(k);
        }
        AbreHub();
        Pulsa(*hub, "BotonResiduos");
    }
    // The text of the report window the button `boton` opens, closed at once.
    QString TextoDe(const char* boton) { return TextoDelInforme(*hub, boton); }

    UnaImpresora impresora;
    CapturaImpresion captura;
};

} // namespace

TEST(InformesHubCondicionalidad, ImprimeElSeleccionadoYLaListaMuestraLaSeleccionQuitada)
{
    HubInformes h;
    Rejilla* g = h.Grid("GridResiduos");
    PulsaFila(g, 2);
    ASSERT_EQ(h.m->EdicionResiduo.Seleccion, 2);
    ASSERT_TRUE(h.captura.ImprimeUnDocumento([&] { Pulsa(*h.hub, "ImprimirResiduos"); }));
    const QStringList textos = h.captura.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Envases 2"))) << T(textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("Envases 1"))) << T(textos);
    EXPECT_EQ(h.m->EdicionResiduo.Seleccion, 0);
    EXPECT_EQ(h.m->EdicionResiduo.Imprimiendo, 0);
    EXPECT_TRUE(FilasResaltadas(g).isEmpty());
    EXPECT_FALSE(Boton(h.hub.data(), "EditarResiduos")->isEnabled());

    // Nothing selected: every record.
    ASSERT_TRUE(h.captura.ImprimeUnDocumento([&] { Pulsa(*h.hub, "ImprimirResiduos"); }));
    EXPECT_EQ(h.captura.Textos().filter(QStringLiteral("Envases ")).size(), 2);
}

TEST(InformesHubCondicionalidad, CancelarLaImpresionConservaLaSeleccion)
{
    HubInformes h;
    PulsaFila(h.Grid("GridResiduos"), 1);
    RespondeImpresion("CmdCancel");
    Pulsa(*h.hub, "ImprimirResiduos");
    EXPECT_TRUE(h.captura.documentos.empty());
    EXPECT_EQ(h.m->EdicionResiduo.Seleccion, 1);
    EXPECT_EQ(h.m->EdicionResiduo.Imprimiendo, 0);
    EXPECT_EQ(h.m->ImpresionCancelada, 0);
}

TEST(InformesHubCondicionalidad, UnaListaVaciaNoImprimeNiAbreTexto)
{
    HubInformes h;
    Pulsa(*h.hub, "BotonMantenimiento");
    EXPECT_FALSE(Boton(h.hub.data(), "ImprimirMantenimiento")->isEnabled());
    EXPECT_FALSE(Boton(h.hub.data(), "TextoMantenimiento")->isEnabled());
    Pulsa(*h.hub, "BotonResiduos");
    EXPECT_TRUE(Boton(h.hub.data(), "ImprimirResiduos")->isEnabled());
    EXPECT_TRUE(Boton(h.hub.data(), "TextoResiduos")->isEnabled());
}

TEST(InformesHubCondicionalidad, ElTextoEsElDeLaListaVisibleAunqueOtraVentanaCambieSeccion)
{
    HubInformes h;
    h.m->Seccion = 13;
    h.m->ModoEditorTexto = 3;
    const QString texto = h.TextoDe("TextoResiduos");
    EXPECT_TRUE(texto.contains(QStringLiteral("ACCIONES SOBRE RESIDUOS GENERADOS EN LA EXPLOTACIÓN")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Envases 2"))) << texto.toStdString();
    EXPECT_EQ(h.m->Seccion, 24);
    EXPECT_EQ(h.m->ModoEditorTexto, 0);

    // The selected record alone; closing the window lets go of the selection.
    PulsaFila(h.Grid("GridResiduos"), 1);
    const QString uno = h.TextoDe("TextoResiduos");
    EXPECT_TRUE(uno.contains(QStringLiteral("Envases 1"))) << uno.toStdString();
    EXPECT_FALSE(uno.contains(QStringLiteral("Envases 2"))) << uno.toStdString();
    EXPECT_EQ(h.m->EdicionResiduo.Seleccion, 0);
}

} // namespace prueba_informes_hub_test
