// The print buttons of the notebook hub: each prints its section through the
// print dialog, the selected entry or all of them, and the list shows the
// selection cleared afterwards; once, a real PDF.

#include "cuaderno.h"

#include "notebook/seccion_campo.h"
#include "platform/escritorio.h"
#include "platform/rejilla.h"
#include "support/impresion.h"

#include <QPushButton>

namespace prueba_impresion_cuaderno_test {

namespace {

void AgregaTratamientosImpresos(Modelo& m, int n)
{
    for (int k = 1; k <= n; ++k) {
        m.Tratamientos.Crece();
        m.Tratamientos.Ultima() = TratamientoDistinto(k);
    }
}

} // namespace

TEST(ImpresionCuaderno, ImprimirTratamientosSacaElSeleccionadoYLoDeselecciona)
{
    ConCampaña e;
    UnaImpresora impresora;
    CapturaImpresion captura;
    AgregaTratamientosImpresos(*e.m, 3);
    FormGesCampo* hub = e.AbreCuaderno(13);
    Rejilla* g = Hijo<Rejilla>(hub, "GridTratamientos");
    PulsaFila(g, 2);
    ASSERT_TRUE(Boton(hub, "ImprimirTratamientos")->isEnabled());
    ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(*hub, "ImprimirTratamientos"); }));
    const QStringList textos = captura.Textos();
    EXPECT_EQ(textos.value(0), QStringLiteral("INFORME DE TRATAMIENTOS REALIZADOS"));
    EXPECT_TRUE(textos.value(1).startsWith(QStringLiteral("Nº:  2   "))) << T(textos);
    EXPECT_EQ(textos.filter(QStringLiteral("Nº: ")).size(), 1) << T(textos);
    EXPECT_EQ(e.m->EdicionTratamiento.Seleccion, 0);
    EXPECT_EQ(e.m->EdicionTratamiento.Imprimiendo, 0);
    EXPECT_TRUE(FilasResaltadas(g).isEmpty());
}

TEST(ImpresionCuaderno, CadaBotonDeImprimirSacaElInformeDeSuSeccion)
{
    const struct {
        int seccion;
        const char* boton;
        const char* titulo;
        void (*fila)(Modelo&);
    } casos[] = {
        {12, "ImprimirLaboreo", "INFORME SOBRE LABOREO", [](Modelo& m) { m.Labores.Crece(); }},
        {14, "ImprimirAnalisis", "INFORME DE ANALÍTICA REALIZADA", [](Modelo& m) { m.Analisis.Crece(); }},
        {15, "ImprimirNitrogeno", "INFORME SOBRE APLICACIÓN DE NITRÓGENO", [](Modelo& m) { m.Abonados.Crece(); }},
        {16, "ImprimirRiego", "INFORME SOBRE RIEGO", [](Modelo& m) { m.Riegos.Crece(); }},
        {17, "ImprimirCosecha", "INFORME DE COSECHA RECOLECTADA", [](Modelo& m) { m.Cosechas.Crece(); }},
        {18, "ImprimirRevision", "INFORME DE REVISIÓN DE MAQUINARIA Y EQUIPOS",
         [](Modelo& m) { m.Revisiones.Crece(); }},
    };
    for (const auto& c : casos) {
        ConCampaña e;
        UnaImpresora impresora;
        CapturaImpresion captura;
        // Harvest and inspections would ask for it first.
        e.m->SignoMoneda = QStringLiteral("€");
        c.fila(*e.m);
        FormGesCampo* hub = e.AbreCuaderno(c.seccion);
        ASSERT_TRUE(Boton(hub, c.boton)->isEnabled()) << c.boton;
        ASSERT_TRUE(captura.ImprimeUnDocumento([&] { Pulsa(*hub, c.boton); })) << c.boton;
        EXPECT_EQ(captura.Textos().value(0), QString::fromUtf8(c.titulo));
        for (int k = 1; k <= kNumSeccionesCampo; ++k)
            if (SeccionCampo* s = hub->Seccion(k)) {
                EXPECT_EQ(s->Edicion().Imprimiendo, 0) << c.boton;
            }
    }
}

TEST(ImpresionCuaderno, LosTratamientosDeUnaCampañaEnUnPdf)
{
    SALTA_SIN_PDFTOTEXT();
    ConCampaña e;
    UnaImpresora impresora;
    AgregaTratamientosImpresos(*e.m, 2);
    FormGesCampo* hub = e.AbreCuaderno(13);
    const QString fichero = e.m->RutaPrograma + QStringLiteral("Tratamientos.pdf");
    ImprimeEnPdf(fichero, [&](GuionTest&) { Pulsa(*hub, "ImprimirTratamientos"); });
    const QString texto = TextoDePdf(fichero);
    for (const char* buscado : {"INFORME DE TRATAMIENTOS REALIZADOS", "Producto 6: ", "P6-2"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(buscado))) << buscado << "\n" << texto.toStdString();
}

} // namespace prueba_impresion_cuaderno_test
